#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

// The controls the windows are built of, with the behaviour the window code
// relies on:
// - a handler bound to a check box or option button runs whenever its value
//   changes, from code or a click (an option button's only when it becomes
//   selected); setting the value it already has runs nothing;
// - a text box's `changed` runs on every change of its text, from code too;
// - text boxes, labels and pictures report clicks and double-clicks;
// - "visible" is the control's own flag, not its window's: a control of a
//   hidden window that is not itself hidden counts as visible.
// Positions and sizes are given in twips, as window layouts are.

// The control's own visibility flag.
inline bool Visible(const QWidget* control)
{
    return !control->isHidden();
}
inline void setVisible(QWidget* control, bool visible)
{
    control->setVisible(visible);
}

// Position and size in twips.
void place(QWidget* control, int left, int top, int width, int height);
void setLeft(QWidget* control, int left);
void setTop(QWidget* control, int top);
void setWidth(QWidget* control, int width);
void setHeight(QWidget* control, int height);
int Left(const QWidget* control);
int Top(const QWidget* control);
int Height(const QWidget* control);

// A label's or button's text, or a frame's title.
void setCaption(QWidget* control, const QString& caption);

void setBackColor(QWidget* control, const QColor& color);
QColor BackColor(const QWidget* control);
void setFontSize(QWidget* control, double points);
void setFontBold(QWidget* control, bool bold);
// Both at once: each change of font lays the control's text out anew.
void setFontSizeAndBold(QWidget* control, double points, bool bold);
double FontSize(const QWidget* control);
inline bool FontBold(const QWidget* control)
{
    return control->font().bold();
}
// A wrapped label laid out for a narrow design font: its font is `points`,
// or a quarter point smaller at a time down to `smallest`, until its text
// takes no more lines than the label is high.
void fitFontToHeight(QLabel* label, double points, double smallest);
// The same for a button's, check box's or option button's one-line caption
// and the width it leaves its caption.
void fitFontToWidth(QAbstractButton* button, double points, double smallest);
// The width a button's face, or a box beside its mark, leaves its caption.
int captionRoom(const QAbstractButton* button);
// A caption set anew, in a window laid out for a narrow design font: a
// wrapped label as fitFontToHeight, a one-line label or a button as
// fitFontToWidth, each from the font it had when it was first fitted.
void fitCaptionToControl(QWidget* control, double smallest);

// A window drawn at another scale: each control keeps its design place (if
// `placed`, as the layout's controls are) and font size, while all still
// stand at the old scale; then each is shown at the window's new scale.
void keepDesignOf(QWidget* control, bool placed);
void showAtScale(QWidget* control);
// Then a caption that the smaller font still leaves too wide for its button
// or box shrinks on, never under the smallest legible size.
void fitCaptionAtScale(QWidget* control);

// Creates a control named `name` (its objectName) as a child of `parent`.
template <typename Control, typename... Args> Control* makeControl(QWidget* parent, const char* name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A control named `name`, placed in twips.
template <typename Control, typename... Args>
Control* placed(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args)
{
    auto* control = makeControl<Control>(parent, name, std::forward<Args>(args)...);
    place(control, left, top, width, height);
    return control;
}

template <typename Control, typename... Args>
Control* placed(QWidget* parent, const char* name, const QRect& twipsPlace, Args&&... args)
{
    return placed<Control>(parent, name, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height(),
        std::forward<Args>(args)...);
}

// A single-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool Locked() const { return isReadOnly(); }

signals:
    void changed();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A locked text box that shows a text too long for its line whole: on as
// many lines as its height holds, in a smaller font where need be, never
// under the smallest legible size. The status line.
class StatusBox : public TextBox {
    Q_OBJECT
public:
    using TextBox::TextBox;
    // Where and in which font the text is drawn.
    QRect textRoom() const;
    QFont shownFont() const;
    bool onOneLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A text box of several lines: readings, comments, status texts with line breaks.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }

signals:
    void changed();
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A label that shows its text whole as a status box does: the banner.
class BannerLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
    QRect textRoom() const { return contentsRect(); }
    QFont shownFont() const;
    bool onOneLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture: a label that shows a pixmap scaled to its size.
class PictureBox : public Label {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
};

// Value 0 unticked, 1 ticked.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
};

// Exclusive with the other option buttons of its container. Unlike a plain
// radio button it can also be deselected from code.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool selected);

signals:
    // Runs when the button becomes selected, from code or a click.
    void selected();
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);
};

// A frame with a caption that groups controls; option buttons in one frame
// exclude each other.
using Frame = QGroupBox;

// A combo box whose text can be typed as well as chosen from its list.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    QString text() const { return currentText(); }
    void setText(const QString& text);
};

using ListBox = QListWidget;

// A drawn line.
class LineControl : public QFrame {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
};
