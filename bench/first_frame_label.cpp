// The floor of the start-up benchmark for a program with text: a Qt widgets
// program that shows one label, and so sets up the fonts as any window with
// text must.
#include "first_frame.h"

#include <QLabel>

int main(int argc, char* argv[])
{
    FirstFrameApplication app(argc, argv);
    QLabel window(QStringLiteral("Inventory"));
    app.endAtFirstFrame();
    window.show();
    return QApplication::exec();
}
