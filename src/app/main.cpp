#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "platform/single_instance.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    // At once, so that a copy started before this one has read its options,
    // or at a first set-up without any, still sees this one.
    platform::takeSingleInstanceLock(QCoreApplication::applicationName());
    Forms::Vistrel().Form_Load();
    const int code = QApplication::exec();
    Forms::unloadAll();
    return code;
}
