// The floor of the start-up benchmark: a Qt widgets program that shows one
// empty window.
#include "first_frame.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    FirstFrameApplication app(argc, argv);
    QWidget window;
    app.endAtFirstFrame();
    window.show();
    return QApplication::exec();
}
