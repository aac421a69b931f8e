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
