#include "platform/controls.h"

#include "platform/geometry.h"
#include "platform/screen_fit.h"

#include <QCompleter>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <functional>

namespace {

// What the code placed a control at, in twips, and the point size it gave
// its font: a window drawn smaller than its design keeps both, so that it
// can be drawn at another size and so that they read back as they were set.
const char* const DesignPlace = "designPlace";
const char* const DesignPoints = "designPoints";

QRect designPlace(const QWidget* control)
{
    if (control->isWindow()) {
        const QSize size = platform::windowDesignSize(control) * platform::TwipsPerPixel;
        return { control->x() * platform::TwipsPerPixel, control->y() * platform::TwipsPerPixel, size.width(),
            size.height() };
    }
    const QVariant kept = control->property(DesignPlace);
    if (kept.isValid())
        return kept.toRect();
    const double scale = platform::layoutScale(control);
    const auto back = [scale](int pixels) { return qRound(pixels * platform::TwipsPerPixel / scale); };
    return { back(control->x()), back(control->y()), back(control->width()), back(control->height()) };
}

void placeAt(QWidget* control, const QRect& twips)
{
    const double scale = platform::layoutScale(control);
    if (control->isWindow()) {
        // A window stands where the desktop puts it; only its size follows the scale.
        const QRect pixels = platform::twipsRect(twips, 1.0);
        if (pixels.topLeft() != control->pos())
            control->move(pixels.topLeft());
        platform::setWindowDesignSize(control, pixels.size());
        return;
    }
    control->setProperty(DesignPlace, twips);
    control->setGeometry(platform::twipsRect(twips, scale));
}

} // namespace

void place(QWidget* control, int left, int top, int width, int height)
{
    placeAt(control, QRect(left, top, width, height));
}

void setLeft(QWidget* control, int left)
{
    QRect twips = designPlace(control);
    twips.moveLeft(left);
    placeAt(control, twips);
}

void setTop(QWidget* control, int top)
{
    QRect twips = designPlace(control);
    twips.moveTop(top);
    placeAt(control, twips);
}

void setWidth(QWidget* control, int width)
{
    QRect twips = designPlace(control);
    twips.setWidth(width);
    placeAt(control, twips);
}

void setHeight(QWidget* control, int height)
{
    QRect twips = designPlace(control);
    twips.setHeight(height);
    placeAt(control, twips);
}

int Left(const QWidget* control)
{
    return designPlace(control).x();
}

int Top(const QWidget* control)
{
    return designPlace(control).y();
}

int Height(const QWidget* control)
{
    return designPlace(control).height();
}

void keepDesignOf(QWidget* control, bool placed)
{
    if (placed && !control->property(DesignPlace).isValid())
        control->setProperty(DesignPlace, designPlace(control));
    if ((control->isWindow() || control->testAttribute(Qt::WA_SetFont)) && !control->property(DesignPoints).isValid())
        control->setProperty(DesignPoints, control->font().pointSizeF() / platform::layoutScale(control));
}

void showAtScale(QWidget* control)
{
    const double scale = platform::layoutScale(control);
    if (const QVariant twips = control->property(DesignPlace); twips.isValid() && !control->isWindow())
        control->setGeometry(platform::twipsRect(twips.toRect(), scale));
    if (const QVariant points = control->property(DesignPoints); points.isValid()) {
        QFont font = control->font();
        font.setPointSizeF(platform::scaledPoints(points.toDouble(), scale));
        control->setFont(font);
    }
}

void fitCaptionAtScale(QWidget* control)
{
    // A check box's mark keeps its size: its caption has less room left
    // than the box shrinks by.
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || button->text().isEmpty() || platform::layoutScale(control) == 1.0)
        return;
    if (!button->property(DesignPoints).isValid())
        button->setProperty(DesignPoints, FontSize(button));
    QFont font = button->font();
    while (button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() > captionRoom(button)
        && font.pointSizeF() - 0.25 >= platform::SmallestLegiblePoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        button->setFont(font);
    }
}

void setCaption(QWidget* control, const QString& caption)
{
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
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
    setFontSizeAndBold(control, points, control->font().bold());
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
    control->setProperty(DesignPoints, points);
    font.setPointSizeF(platform::scaledPoints(points, platform::layoutScale(control)));
    font.setBold(bold);
    control->setFont(font);
}

namespace {

// From `points` down a quarter point at a time to `smallest`, while the text
// is too large for the control.
void shrinkFontWhile(QWidget* control, double points, double smallest, const std::function<bool()>& tooLarge)
{
    setFontSize(control, points);
    while (tooLarge() && points > smallest) {
        points -= 0.25;
        setFontSize(control, points);
    }
}

} // namespace

void fitFontToHeight(QLabel* label, double points, double smallest)
{
    shrinkFontWhile(
        label, points, smallest, [label] { return label->heightForWidth(label->width()) > label->height(); });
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
    shrinkFontWhile(button, points, smallest, [button] {
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() > captionRoom(button);
    });
}

void fitCaptionToControl(QWidget* control, double smallest)
{
    // The design size is kept on the control, so a caption set in the other
    // language starts again from it.
    const char* const designSize = "designPointSize";
    if (!control->property(designSize).isValid())
        control->setProperty(designSize, FontSize(control));
    const double points = control->property(designSize).toDouble();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        fitFontToWidth(button, points, smallest);
    else if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap())
        fitFontToHeight(label, points, smallest);
    else if (label)
        shrinkFontWhile(label, points, smallest, [label] { return label->sizeHint().width() > label->width(); });
}

double FontSize(const QWidget* control)
{
    if (const QVariant kept = control->property(DesignPoints); kept.isValid())
        return kept.toDouble();
    // An inherited font is its container's.
    if (!control->testAttribute(Qt::WA_SetFont) && !control->isWindow() && control->parentWidget())
        return FontSize(control->parentWidget());
    return control->font().pointSizeF() / platform::layoutScale(control);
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

namespace {

// The font, from `font` a quarter point at a time down to the smallest
// legible size, in which `text` wrapped at its words fits `room`.
QFont fontToFill(QFont font, const QRect& room, const QString& text)
{
    const double smallest = std::min(font.pointSizeF(), platform::SmallestLegiblePoints);
    for (double points = font.pointSizeF();; points = std::max(smallest, points - 0.25)) {
        font.setPointSizeF(points);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text);
        if ((needed.width() <= room.width() && needed.height() <= room.height()) || points <= smallest)
            return font;
    }
}

void drawWrapped(QPainter& painter, const QWidget* control, const QFont& font, const QRect& room, const QString& text,
    int alignment, QPalette::ColorRole ink)
{
    painter.setFont(font);
    painter.setPen(control->palette().color(ink));
    painter.drawText(room, alignment | Qt::TextWordWrap, text);
}

} // namespace

QRect StatusBox::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The margin the line edit keeps on each side of its text.
    constexpr int Margin = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(Margin, 0, -Margin, 0);
}

bool StatusBox::onOneLine() const
{
    return fontMetrics().horizontalAdvance(text()) <= textRoom().width();
}

QFont StatusBox::shownFont() const
{
    return onOneLine() ? font() : fontToFill(font(), textRoom(), text());
}

void StatusBox::paintEvent(QPaintEvent* event)
{
    if (onOneLine()) {
        TextBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    drawWrapped(painter, this, shownFont(), textRoom(), text(), Qt::AlignLeft | Qt::AlignVCenter, QPalette::Text);
}

bool BannerLabel::onOneLine() const
{
    return fontMetrics().horizontalAdvance(text()) <= textRoom().width();
}

QFont BannerLabel::shownFont() const
{
    return onOneLine() ? font() : fontToFill(font(), textRoom(), text());
}

void BannerLabel::paintEvent(QPaintEvent* event)
{
    if (onOneLine()) {
        Label::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawWrapped(painter, this, shownFont(), textRoom(), text(), int(alignment()), QPalette::WindowText);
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

void TextArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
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

LineControl::LineControl(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
}
