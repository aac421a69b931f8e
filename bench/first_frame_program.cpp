// The program as its main starts it, ended at its first frame: the main
// window shows before the start-up reads the inventory, and paints while
// the load gives way to events.
#include "app/program_start.h"
#include "first_frame.h"
#include "platform/early_loads.h"

int main(int argc, char* argv[])
{
    platform::beginFontSetUp();
    FirstFrameApplication app(argc, argv);
    app.endAtFirstFrame();
    startProgram();
    return QApplication::exec();
}
