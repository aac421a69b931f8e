/*
 * Builds and runs the part common to the replacement notices. The constructor lays out the
 * heading, instruction and buttons from a table of places, and derived classes add their own
 * controls through the make functions. Once those exist, captionFrom() gives every captioned
 * control its text. Either button ends in answer(), which writes the choice to a main-window flag
 * and hides the dialog.
 */
#include "store/Frm_NoticeDialog.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "entry/window_layout.h"
#include "platform/geometry.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

namespace {

const QColor LightCyan(192, 255, 255);
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

QPixmap stoplight(const QSize& size)
{
    QPixmap picture(size);
    // A new pixmap has undefined contents; without this fill, stray pixels could show beside the
    // housing, which covers only the middle 40% of the width.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    painter.setBrush(QColor(40, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(w * 0.3, 0, w * 0.4, h), w * 0.08, w * 0.08);
    const QColor lamps[] = { Qt::red, Qt::yellow, Qt::green };
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(lamps[i]);
        // The lamps sit at 1/6, 3/6 and 5/6 of the height, but their radius comes from the width.
        // At 32 by 32 pixels the centres are about 10.7 apart and the lamps 8.3 across, so they
        // stay separate; a height below 0.78 of the width would make them overlap.
        painter.drawEllipse(QPointF(w * 0.5, h * (i * 2 + 1) / 6.0), w * 0.13, w * 0.13);
    }
    return picture;
}

void setNoticeFont(QWidget* control, double points, bool bold, bool underline = false)
{
    QFont font = control->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    control->setFont(font);
}

CommandButton* whiteButton(QWidget* parent, const char* name, const QRect& twipsPlace, const QString& caption)
{
    auto* button = placed<CommandButton>(parent, name, twipsPlace, caption);
    setNoticeFont(button, 13.5, true);
    QPalette face = button->palette();
    face.setColor(QPalette::Button, White);
    button->setPalette(face);
    setBackColor(button, White);
    return button;
}

} // namespace

// The answer is a pointer to a member, not to a variable: it picks which flag of the main window
// this notice sets, and is applied to the window only when a button answers.
NoticeDialog::NoticeDialog(
    const char* name, int widthTwips, int heightTwips, const Layout& layout, bool Frm_Vistrel::*answer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_answer(answer)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);
    resize(platform::twips(widthTwips), platform::twips(heightTwips));
    setNoticeFont(this, 8.25, false);
    setBackColor(this, LightCyan);

    Lbl_NoticeHeading = placed<Label>(this, "Lbl_NoticeHeading", layout.heading, QStringLiteral("NOTICE"));
    Lbl_NoticeHeading->setAlignment(Qt::AlignCenter);
    setNoticeFont(Lbl_NoticeHeading, 24, true, true);
    Img_Stoplight1 = placed<PictureBox>(this, "Img_Stoplight1", layout.stoplight1);
    Img_Stoplight2 = placed<PictureBox>(this, "Img_Stoplight2", layout.stoplight2);
    // Drawn at the size the box has now, so the box must be placed first.
    Img_Stoplight1->setPixmap(stoplight(Img_Stoplight1->size()));
    Img_Stoplight2->setPixmap(stoplight(Img_Stoplight2->size()));
    Lbl_SelectOptions = placed<Label>(this, "Lbl_SelectOptions", layout.selectOptions,
        QStringLiteral("Read the information below.  Cancel if necessary."));
    if (layout.centreSelectOptions)
        Lbl_SelectOptions->setAlignment(Qt::AlignCenter);
    setNoticeFont(Lbl_SelectOptions, 13.5, true, true);
    setForeColor(Lbl_SelectOptions, Red);

    Cmd_Continue = whiteButton(this, "Cmd_Continue", layout.continueButton, QStringLiteral("&Continue"));
    Cmd_Cancel = whiteButton(this, "Cmd_Cancel", layout.cancelButton, QStringLiteral("Ca&ncel"));
    connect(Cmd_Continue, &QPushButton::clicked, this, &NoticeDialog::Cmd_Continue_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &NoticeDialog::Cmd_Cancel_Click);
}

void NoticeDialog::answer(bool continueChosen)
{
    // Set before hiding, because hide() ends a running exec(). It does so without setting a result
    // code, so exec() returns the same value for both answers and the flag alone tells them apart.
    Forms::Vistrel().*m_answer = continueChosen;
    hide();
}

// QDialog turns Escape into reject(), which this class treats as Cancel, so the key is dropped
// before it gets there. Other keys keep their usual handling.
void NoticeDialog::keyPressEvent(QKeyEvent* event)
{
    // Only the buttons answer: Escape must not count as either of them.
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

Frame* NoticeDialog::makeFrame(const char* name, const QRect& twipsPlace)
{
    auto* frame = placed<Frame>(this, name, twipsPlace);
    setNoticeFont(frame, 13.5, true);
    setBackColor(frame, LightCyan);
    return frame;
}

CheckBox* NoticeDialog::makeAlwaysTicked(Frame* frame, const char* name, const QRect& twipsPlace)
{
    auto* box = placed<CheckBox>(frame, name, twipsPlace);
    setNoticeFont(box, 12, true);
    box->setValue(1);
    return box;
}

// Called when the box is toggled. Ticking it again may toggle it a second time, but that call
// finds the value 1 and stops.
void NoticeDialog::tickAgain(CheckBox* box)
{
    // For show: the replacement always happens.
    if (box->value() == 0)
        box->setValue(1);
}

Label* NoticeDialog::makeNotice(Frame* frame, const char* name, const QRect& twipsPlace)
{
    auto* label = placed<Label>(frame, name, twipsPlace);
    setNoticeFont(label, 9.75, true);
    label->setWordWrap(true);
    // A label centres its text vertically by default; a short notice should start at the top.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Call it only after the derived constructor is done, since ownCaptioned() returns pointers that
// are null until then.
void NoticeDialog::captionFrom(int firstText, const std::function<QString(int)>& text)
{
    int number = firstText;
    setWindowTitle(text(number++));
    QList<QWidget*> controls { Lbl_NoticeHeading, Lbl_SelectOptions };
    // The order here must match the order of the texts, as one control too many or too few shifts
    // all later captions. With three own controls and firstText 100, the title takes 100, the
    // heading 101, the instruction 102, the own controls 103 to 105, Continue 106 and Cancel 107.
    controls << ownCaptioned() << Cmd_Continue << Cmd_Cancel;
    for (QWidget* control : controls) {
        setCaption(control, text(number++));
        // The Spanish captions run longer than the boxes laid out for English.
        fitCaptionToControl(control, 6);
    }
}
