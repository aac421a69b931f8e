/*
 * Runs the program from font set-up to exit code, unloading the forms while QApplication still
 * lives.
 */
#include "app/forms.h"
#include "app/program_start.h"
#include "platform/early_loads.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::beginFontSetUp();
    QApplication app(argc, argv);
    startProgram();
    const int code = QApplication::exec();
    Forms::unloadAll();
    return code;
}
