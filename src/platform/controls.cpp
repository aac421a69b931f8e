#include "platform/controls.h"

#include "platform/geometry.h"

#include <QCompleter>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>

bool Visible(const QWidget* control)
{
    return !control->isHidden();
}

void setVisible(QWidget* control, bool visible)
{
    control->setVisible(visible);
}

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(platform::twipsRect(left, top, width, height));
}

void setLeft(QWidget* control, int left)
{
    control->move(platform::twips(left), control->y());
}

void setTop(QWidget* control, int top)
{
    control->move(control->x(), platform::twips(top));
}

void setWidth(QWidget* control, int width)
{
    control->resize(platform::twips(width), control->height());
}

void setHeight(QWidget* control, int height)
{
    control->resize(control->width(), platform::twips(height));
}

int Left(const QWidget* control)
{
    return control->x() * platform::TwipsPerPixel;
}

int Top(const QWidget* control)
{
    return control->y() * platform::TwipsPerPixel;
}

int Height(const QWidget* control)
{
    return control->height() * platform::TwipsPerPixel;
}

void setBackColor(QWidget* control, const QColor& color)
{
    // Applying a palette is costly, and the entry screen sets the same colours
    // over and over while it shows stored records.
    const QPalette& current = control->palette();
    if (control->autoFillBackground() && current.color(QPalette::Base) == color
        && current.color(QPalette::Window) == color && control->property("backColor").value<QColor>() == color)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
    control->setProperty("backColor", color);
}

QColor BackColor(const QWidget* control)
{
    const QVariant stored = control->property("backColor");
    return stored.isValid() ? stored.value<QColor>() : control->palette().color(QPalette::Base);
}

void setFontSize(QWidget* control, double points)
{
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

void setFontBold(QWidget* control, bool bold)
{
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

void setFontSizeAndBold(QWidget* control, double points, bool bold)
{
    QFont font = control->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    control->setFont(font);
}

void fitFontToHeight(QLabel* label, double points, double smallest)
{
    setFontSize(label, points);
    while (label->heightForWidth(label->width()) > label->height() && points > smallest) {
        points -= 0.25;
        setFontSize(label, points);
    }
}

int captionRoom(const QAbstractButton* button)
{
    if (qobject_cast<const QPushButton*>(button))
        return button->contentsRect().width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    return button->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button)
        .width();
}

void fitFontToWidth(QAbstractButton* button, double points, double smallest)
{
    setFontSize(button, points);
    while (button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() > captionRoom(button)
        && points > smallest) {
        points -= 0.25;
        setFontSize(button, points);
    }
}

namespace {

void fitLineToWidth(QLabel* label, double points, double smallest)
{
    setFontSize(label, points);
    while (label->sizeHint().width() > label->width() && points > smallest) {
        points -= 0.25;
        setFontSize(label, points);
    }
}

} // namespace

void fitCaptionToControl(QWidget* control, double smallest)
{
    // The design size is kept on the control, so a caption set in the other
    // language starts again from it.
    const char* const designSize = "designPointSize";
    if (!control->property(designSize).isValid())
        control->setProperty(designSize, control->font().pointSizeF());
    const double points = control->property(designSize).toDouble();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        fitFontToWidth(button, points, smallest);
    else if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap())
        fitFontToHeight(label, points, smallest);
    else if (label)
        fitLineToWidth(label, points, smallest);
}

double FontSize(const QWidget* control)
{
    return control->font().pointSizeF();
}

bool FontBold(const QWidget* control)
{
    return control->font().bold();
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
    // A locked box only shows what code puts there: a text longer than the
    // box (a status with a file path) is to be read from its start.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (isReadOnly())
            setCursorPosition(0);
    });
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &TextArea::changed);
}

void TextArea::setText(const QString& text)
{
    // Setting the same text again is no change and runs no handler.
    if (text != toPlainText())
        setPlainText(text);
}

void TextArea::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

Label::Label(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
}

void Label::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

PictureBox::PictureBox(QWidget* parent)
    : Label(parent)
{
    setScaledContents(true);
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
}

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit selected();
    });
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : OptionButton(parent)
{
    setText(caption);
}

void OptionButton::setValue(bool selected)
{
    if (selected || !isChecked()) {
        setChecked(selected);
        return;
    }
    // An exclusive button refuses to be switched off directly.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

Frame::Frame(QWidget* parent)
    : QGroupBox(parent)
{
}

Frame::Frame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

namespace {

// A completer without a list completes nothing, so the boxes of one window
// share one: each completer makes a model of its own.
QCompleter* listlessCompleter(QWidget* box)
{
    const QString name = QStringLiteral("listlessCompleter");
    QWidget* window = box->window();
    auto* completer = window->findChild<QCompleter*>(name, Qt::FindDirectChildrenOnly);
    if (!completer) {
        completer = new QCompleter(window);
        completer->setObjectName(name);
    }
    return completer;
}

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Editable through a line edit of its own, the list's popup is made
    // when first opened rather than for every box at once. The edit gets a
    // completer without a list before the box would give it one over the
    // box's items: a typed text stays as typed, never completed to an item.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(listlessCompleter(this));
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::setText(const QString& text)
{
    const int index = findText(text, Qt::MatchFixedString);
    if (index >= 0)
        setCurrentIndex(index);
    if (isEditable())
        setEditText(text);
}

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
}

LineControl::LineControl(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
}
