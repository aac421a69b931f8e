// The floor of the start-up benchmark: a Qt widgets program that shows one
// empty window.
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    endAtFirstFrame(window);
    return QApplication::exec();
}
