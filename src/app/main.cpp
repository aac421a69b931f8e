#include "app/forms.h"
#include "entry/Frm_Vistrel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    Frm_Vistrel& window = Forms::Vistrel();
    // English until the start-up reads the language from the options file.
    window.LanguageNumber = 1;
    window.TranslateMainWindow();
    window.show();
    const int code = QApplication::exec();
    Forms::unloadAll();
    return code;
}
