/*
 * Measures the controls of a Qt window and returns what is wrong with their places and captions as
 * lists of sentences; an empty list means nothing was found. The fault functions walk a
 * container's direct children and call themselves again for a QGroupBox, so findings from inside a
 * frame follow those about the frame itself. Positions are compared as rectangles in the
 * container's coordinates, while captions are measured with the control's own font and style. No
 * state is kept between calls.
 */
#include "entry/layout_check.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

// Children come in stacking order, lowest first, and controlOverText depends on that.
// Grandchildren are left out because their geometry is counted from another parent.
QList<QWidget*> controlsOf(const QWidget* container)
{
    return container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Turns a caption as written into the one shown: "&Save && Clear" becomes "Save & Clear".
QString withoutMnemonic(QString caption)
{
    // Doubled ampersands are parked as a control character first; otherwise removing the single
    // marks would take them too.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// What the caption needs beyond the room the control's style leaves it, as
// "needs WxH in WxH"; empty when it fits.
QString captionShortfall(const QSize& needed, const QSize& room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("needs %1x%2 in %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Where a label of one line draws its text, in its own coordinates: from
// the top of its ascent to the foot of its descenders or of its underline,
// across the width of the text, placed as its alignment puts it.
QRect textInk(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    int below = metrics.descent();
    if (label.font().underline())
        below = std::max(below, metrics.underlinePos() + metrics.lineWidth());
    // The line is placed by ascent plus descent alone: 12 + 4 rows in a room of 20 start at row 2
    // when centred. An underline deeper than the descent doesn't shift the text, it just extends
    // the foot of the result.
    const int height = metrics.ascent() + metrics.descent();
    int top = room.top() + (room.height() - height) / 2;
    if (label.alignment() & Qt::AlignTop)
        top = room.top();
    else if (label.alignment() & Qt::AlignBottom)
        top = room.top() + room.height() - height;
    // Capped at the room, so that text that is too wide doesn't make textCut report a cut in
    // height; captionFits judges the width through sizeHint.
    const int width = std::min(metrics.horizontalAdvance(label.text()), room.width());
    int left = room.left();
    if (label.alignment() & Qt::AlignHCenter)
        left += (room.width() - width) / 2;
    else if (label.alignment() & Qt::AlignRight)
        left += room.width() - width;
    return QRect(left, top, width, metrics.ascent() + below);
}

// What a label of one line cuts of its text's height, as "needs H rows from
// T in 0 to B"; empty when its letters, descenders and underline are whole.
QString textCut(const QLabel& label)
{
    // textInk places a single line of plain text, so its result would mean nothing for these.
    if (label.text().contains(u'\n') || Qt::mightBeRichText(label.text()))
        return {};
    const QRect ink = textInk(label);
    // QRect edges are inclusive: 20 rows from row 0 end at row 19, so a label of 20 rows holds
    // them and one of 19 doesn't.
    if (label.contentsRect().contains(ink))
        return {};
    return QStringLiteral("needs %1 rows from %2 in %3 to %4")
        .arg(ink.height())
        .arg(ink.top())
        .arg(label.contentsRect().top())
        .arg(label.contentsRect().bottom());
}

// Picks the measure by the control's class. A control that is no button, label or group box comes
// back empty, as does a button or label without text.
QString captionFits(const QWidget* control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const QString caption = withoutMnemonic(button->text());
        if (caption.isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        // Check and option boxes are buttons too, but their indicator takes part of the width, so
        // the style is asked for their own contents rectangle.
        if (qobject_cast<const QCheckBox*>(control))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(control))
            contents = QStyle::SE_RadioButtonContents;
        QRect room = button->style()->subElementRect(contents, &option, button);
        // An icon takes its width and 4 pixels more: beside a 16 pixel icon, a room of 100 leaves
        // 80.
        if (!button->icon().isNull())
            room.setWidth(room.width() - button->iconSize().width() - 4);
        return captionShortfall(metrics.size(Qt::TextShowMnemonic, button->text()), room.size());
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        // A wrapping label is measured at the width it has, so here just the height can fall
        // short.
        if (label->wordWrap())
            return captionShortfall(QSize(label->width(), label->heightForWidth(label->width())), label->size());
        // This goes first because it knows where the alignment puts the line, which the comparison
        // of sizes below does not.
        if (const QString cut = textCut(*label); !cut.isEmpty())
            return cut;
        return captionShortfall(QSize(label->sizeHint().width(), metrics.height()), label->size());
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        // The title stands inset from the frame's corners.
        const int needed = metrics.horizontalAdvance(withoutMnemonic(frame->title())) + 2 * metrics.averageCharWidth();
        // With both heights 0 the width alone decides. A title 80 pixels wide in a font averaging
        // 7 needs 94.
        return captionShortfall(QSize(needed, 0), QSize(frame->width(), 0));
    }
    return {};
}

} // namespace

void showAllControls(QWidget* container)
{
    for (QWidget* control : controlsOf(container)) {
        control->show();
        if (qobject_cast<QGroupBox*>(control))
            showAllControls(control);
    }
}

QStringList layoutFaults(const QWidget* container)
{
    QStringList faults;
    QList<QWidget*> visible;
    for (QWidget* control : controlsOf(container)) {
        // isHidden asks for the control's own state, so a window not yet shown can be checked too.
        // A hidden frame drops out here together with its contents.
        if (!control->isHidden())
            visible.append(control);
    }
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const QWidget* control = visible[i];
        if (!container->rect().contains(control->geometry()))
            faults << control->objectName() + QStringLiteral(" sticks out of ") + container->objectName();
        for (qsizetype j = i + 1; j < visible.size(); ++j) {
            // Neighbours may touch: columns 0 to 9 and 10 to 19 share no pixel.
            if (control->geometry().intersects(visible[j]->geometry()))
                faults << control->objectName() + QStringLiteral(" overlaps ") + visible[j]->objectName();
        }
        if (qobject_cast<const QGroupBox*>(control))
            faults << layoutFaults(control);
    }
    return faults;
}

// The visible sibling drawn over part of a label's text, if any: one that
// comes later among its container's children stands above it.
const QWidget* controlOverText(const QList<QWidget*>& siblings, qsizetype index)
{
    const auto* label = qobject_cast<const QLabel*>(siblings[index]);
    if (!label || label->text().isEmpty() || label->wordWrap())
        return nullptr;
    // Moves the text from the label's coordinates into the container's, in which the siblings'
    // geometry is given.
    const QRect ink = textInk(*label).translated(label->pos());
    for (qsizetype above = index + 1; above < siblings.size(); ++above) {
        if (!siblings[above]->isHidden() && siblings[above]->geometry().intersects(ink))
            return siblings[above];
    }
    return nullptr;
}

QStringList captionFaults(const QWidget* container)
{
    QStringList faults;
    const QList<QWidget*> controls = controlsOf(container);
    // Hidden controls stay in the list so that i keeps its meaning for controlOverText, which
    // skips them itself.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        if (control->isHidden())
            continue;
        if (const QString shortfall = captionFits(control); !shortfall.isEmpty())
            faults << control->objectName() + QStringLiteral(" cuts its caption (") + shortfall + u')';
        if (const QWidget* over = controlOverText(controls, i))
            faults << over->objectName() + QStringLiteral(" covers the text of ") + control->objectName();
        if (qobject_cast<const QGroupBox*>(control))
            faults << captionFaults(control);
    }
    return faults;
}

// Repeats the containment check of layoutFaults without comparing siblings with each other.
QStringList outsideFaults(const QWidget* container)
{
    QStringList faults;
    for (const QWidget* control : controlsOf(container)) {
        if (control->isHidden())
            continue;
        if (!container->rect().contains(control->geometry()))
            faults << control->objectName() + QStringLiteral(" sticks out of ") + container->objectName();
        if (qobject_cast<const QGroupBox*>(control))
            faults << outsideFaults(control);
    }
    return faults;
}

QStringList windowFaults(const QWidget* window)
{
    // Overlaps count here only where they cover a label's text, since layoutFaults isn't used.
    return outsideFaults(window) + captionFaults(window);
}
