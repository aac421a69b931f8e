// The program as its main starts it, ended at its first frame.
#include "app/forms.h"
#include "app/program_start.h"
#include "entry/Frm_Vistrel.h"
#include "first_frame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    startProgram();
    endAtFirstFrame(Forms::Vistrel());
    return QApplication::exec();
}
