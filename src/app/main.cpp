#include "app/forms.h"
#include "entry/Frm_Vistrel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    Forms::Vistrel().show();
    const int code = QApplication::exec();
    Forms::unloadAll();
    return code;
}
