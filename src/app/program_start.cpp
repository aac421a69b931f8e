#include "app/program_start.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "platform/dialogs.h"
#include "platform/early_loads.h"
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QTimer>

void startProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    // At once, so that a copy started before this one has read its options,
    // or at a first set-up without any, still sees this one.
    platform::takeSingleInstanceLock(QCoreApplication::applicationName());
    platform::awaitFontSetUp();
    platform::useProgramFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    // Qt's buttons and chooser words follow the operator's language.
    platform::setDialogLanguageSource(
        [] { return Forms::Vistrel().LanguageNumber == 2 ? QStringLiteral("es") : QStringLiteral("en"); });
    Forms::Vistrel().Form_Load();
    // The bar-code window's timer runs for the whole run, shown or hidden.
    Forms::BarReader().Tim_BarCode->start();
}
