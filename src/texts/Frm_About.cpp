/*
 * Builds a fixed-size dialog from positions in twips, with two clickable pictures and a hidden
 * text frame for each. The constructor creates the controls and then calls Form_Load(), which
 * gives the pictures their final places. The image files are read in showEvent(), not at
 * construction. A click shows one frame and hides the other, and closing merely hides the window,
 * so the frame last shown is still there at the next showing.
 */
#include "texts/Frm_About.h"

#include "platform/geometry.h"

#include <QPalette>
#include <QPixmap>

namespace {

// A horizontal rule `thickness` pixels thick, centred on `y` (twips).
LineControl* rule(QWidget* parent, const char* name, int fromX, int toX, int y, int thickness)
{
    // Positions are converted from twips but the thickness is already in pixels. Half of it is
    // taken off the top: a rule 5 thick starts 2 pixels above `y` and so has `y` as its middle
    // row.
    auto* line = makeControl<LineControl>(parent, name);
    line->setLineWidth(thickness);
    line->setGeometry(
        platform::twips(fromX), platform::twips(y) - thickness / 2, platform::twips(toX - fromX), thickness);
    return line;
}

Label* textLabel(QWidget* parent, const char* name, QRect twipsPlace, double points, bool bold)
{
    auto* label = placed<Label>(parent, name, twipsPlace);
    label->setWordWrap(true);
    setFontSizeAndBold(label, points, bold);
    return label;
}

void condense(QWidget* control, QFont::Stretch stretch)
{
    // The font is changed on a copy and set again, which keeps the size and weight given before;
    // call this after setFontSizeAndBold().
    QFont font = control->font();
    font.setStretch(stretch);
    control->setFont(font);
}

// The testimony clicked for, where the man's stands, and the other hidden.
void showTestimony(Frame* shown, Frame* other)
{
    // The lady's frame is built lower and less high, at top 8520 and height 1215, so it is moved
    // here on a click; for the man's these are the values it was built with. Both are 5145 wide,
    // and 6660 + 5145 = 11805 stays inside the window's 11850.
    setLeft(shown, 6660);
    setHeight(shown, 1470);
    setTop(shown, 8265);
    shown->show();
    other->hide();
}

} // namespace

Frm_About::Frm_About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_About"));
    setWindowTitle(QStringLiteral("About this program.."));
    setFixedSize(platform::twips(11850), platform::twips(9780));
    setFontSize(this, 8.25);
    setBackColor(this, QColor(0, 255, 255));

    Lbl_About0 = textLabel(this, "Lbl_About0", QRect(1395, 75, 8475, 525), 24, true);
    Lbl_About0->setAlignment(Qt::AlignCenter);
    Line2 = rule(this, "Line2", 15, 11565, 750, 5);
    Lbl_ClickPictures = textLabel(this, "Lbl_ClickPictures", QRect(2115, 810, 7680, 195), 9.75, true);
    Lbl_ClickPictures->setAlignment(Qt::AlignCenter);
    // Narrower letters let the two headings keep their size and still fit their one line.
    condense(Lbl_About0, QFont::Condensed);
    condense(Lbl_ClickPictures, QFont::SemiCondensed);

    // At these sizes the pictures overlap: the lady's reaches 105 + 6570 = 6675, past the man's
    // left edge at 6105. Form_Load() narrows them before the window is seen.
    Img_Lady = placed<PictureBox>(this, "Img_Lady", 105, 1095, 6570, 6660);
    Img_Man = placed<PictureBox>(this, "Img_Man", 6105, 1095, 6225, 5820);
    Img_Lady->setCursor(Qt::PointingHandCursor);
    Img_Man->setCursor(Qt::PointingHandCursor);

    Line3 = rule(this, "Line3", 0, 11550, 7050, 5);
    Label3 = textLabel(this, "Label3", QRect(345, 7140, 11010, 615), 18, true);
    Label4 = textLabel(this, "Label4", QRect(1650, 7650, 8565, 555), 18, true);
    Label3->setAlignment(Qt::AlignCenter);
    Label4->setAlignment(Qt::AlignCenter);
    Line1 = rule(this, "Line1", 30, 11580, 8235, 5);

    Cmd_AboutClose = placed<CommandButton>(this, "Cmd_AboutClose", 4980, 8280, 1710, 450, QStringLiteral("C L O S E"));
    setFontSizeAndBold(Cmd_AboutClose, 13.5, true);
    const QColor lightOrange(255, 192, 128);
    setBackColor(Cmd_AboutClose, lightOrange);
    // The palette is copied after setBackColor(), so that its changes are kept, and the Button
    // role, which Qt styles paint a push button's face with, is set on top.
    QPalette buttonFace = Cmd_AboutClose->palette();
    buttonFace.setColor(QPalette::Button, lightOrange);
    Cmd_AboutClose->setPalette(buttonFace);

    Frm_Lady = placed<Frame>(this, "Frm_Lady", 0, 8520, 5145, 1215);
    setFontSizeAndBold(Frm_Lady, 12, true);
    // The testimonies keep the window's plain text, not their frame's caption font.
    Lbl_Lady = textLabel(Frm_Lady, "Lbl_Lady", QRect(60, 270, 5040, 825), 8.25, false);
    Frm_Lady->hide();

    Frm_Man = placed<Frame>(this, "Frm_Man", 6660, 8265, 5145, 1470);
    setFontSizeAndBold(Frm_Man, 9.75, true);
    Lbl_Man = textLabel(Frm_Man, "Lbl_Man", QRect(105, 195, 4965, 1200), 8.25, false);
    Frm_Man->hide();

    connect(Img_Lady, &Label::clicked, this, &Frm_About::Img_Lady_Click);
    connect(Img_Man, &Label::clicked, this, &Frm_About::Img_Man_Click);
    connect(Cmd_AboutClose, &QPushButton::clicked, this, &Frm_About::Cmd_AboutClose_Click);

    // Last, because it moves pictures that must exist by now.
    Form_Load();
}

// Sets the pictures side by side: the lady's ends at 100 + 5940 = 6040, before the man's at 6100.
// Its height of 5850 ends it at 1095 + 5850 = 6945, above the rule at 7050, which the 6660 of the
// constructor would have crossed.
void Frm_About::Form_Load()
{
    setLeft(Img_Lady, 100);
    setWidth(Img_Lady, 5940);
    setHeight(Img_Lady, 5850);
    setLeft(Img_Man, 6100);
    setWidth(Img_Man, 5280);
}

// Runs at each showing, so headings whose text changed in between are fitted again. The 24 and
// 9.75 passed here repeat the constructor's font sizes; change them together. A picture already
// loaded is not read again, while one that failed to load is still null and is tried once more.
void Frm_About::showEvent(QShowEvent* event)
{
    // The headings keep their one line in every language, whatever the
    // re-captioning put there.
    fitFontToHeight(Lbl_About0, 24, 12);
    fitFontToHeight(Lbl_ClickPictures, 9.75, 6);
    // Read when first seen: the start-up loads this window hidden, and its
    // first frame need not wait for them.
    if (Img_Lady->pixmap().isNull())
        Img_Lady->setPixmap(QPixmap(QStringLiteral(":/pictures/lady.png")));
    if (Img_Man->pixmap().isNull())
        Img_Man->setPixmap(QPixmap(QStringLiteral(":/pictures/man.png")));
    QDialog::showEvent(event);
}

void Frm_About::Img_Lady_Click()
{
    showTestimony(Frm_Lady, Frm_Man);
}

void Frm_About::Img_Man_Click()
{
    showTestimony(Frm_Man, Frm_Lady);
}

// Hides without destroying anything, so the frames and loaded pictures last. reject() comes here
// too, which gives Escape the same effect as the button.
void Frm_About::Cmd_AboutClose_Click()
{
    hide();
}
