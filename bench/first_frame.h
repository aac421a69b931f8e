#pragma once

class QWidget;

// The children of the start-up benchmark end at their first frame: the next
// time `window` is painted, one turn of the event loop later, this prints
// "frame <processor seconds used>" on the standard output and ends the
// process, which asks nothing. A child that never paints ends by itself.
void endAtFirstFrame(QWidget& window);
