#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The controls of a window, as containers hold them: the window's own area
// and every frame in it, each with its direct child controls.

// Shows every control of `container` and of the frames in it, as the input
// modes together would.
void showAllControls(QWidget* container);

// "A overlaps B" for each pair of visible sibling controls whose rectangles
// meet, and "A sticks out of B" for a visible control not inside its container.
QStringList layoutFaults(const QWidget* container);

// "A cuts its caption" for each visible control, in `container` and the frames
// in it, whose caption needs more room than the control gives it in its font:
// buttons, check and option boxes, labels and frame titles. A label's text
// needs its ascent, its descenders and its underline inside the label where
// its alignment puts them, and "B covers the text of A" where a control
// stacked above the label stands over them.
QStringList captionFaults(const QWidget* container);

// "A sticks out of B" alone, for windows whose controls stand on one another
// by design (pictures under labels, lines across lists).
QStringList outsideFaults(const QWidget* container);

// Every control inside its container and every caption whole, on a window as
// it stands, at the size it has.
QStringList windowFaults(const QWidget* window);
