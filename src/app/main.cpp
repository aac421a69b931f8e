#include "entry/Frm_Vistrel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    Frm_Vistrel window;
    window.show();
    return QApplication::exec();
}
