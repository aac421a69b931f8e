#include "entry/Frm_Vistrel.h"

#include "app/exit_codes.h"
#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "store/file_output.h"
#include "store/number_forms.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

constexpr int kRetryExitMs = 100;

// The options keep a plain whole number, whatever else the box holds.
QString nextNumberToKeep(const QString& current, const QString& stored)
{
    const double value = leadingNumber(current);
    if (!(value > leadingNumber(stored)))
        return stored;
    const auto whole = toInteger32(value);
    return whole ? QString::number(*whole) : stored;
}

} // namespace

void Frm_Vistrel::Cmd_Exit_Click()
{
    // Inside a load, a rewrite or a print wait the exit would end the program
    // under a half-made table: it is asked again once that command returned.
    if (StoreBusy.isSet() || saveRunning() || PrintBusy.isSet() || analysisCounting()) {
        if (!m_exitPending) {
            m_exitPending = true;
            QTimer::singleShot(kRetryExitMs, this, [this] {
                m_exitPending = false;
                Cmd_Exit_Click();
            });
        }
        return;
    }
    platform::BusyGuard exiting(m_exitBusy);
    if (!exiting)
        return;

    if (!mayLeaveUnsavedPair(LeavingPair::Exit))
        return;
    // A pair let go stays on screen; only one measured from here on is new.
    notePairShown();

    Frm_GetOptions& options = Forms::GetOptions();
    const Settings& settings = options.settings();
    SuppressAddCheck = true;
    const QString maxLocations = settings.maxNrLocationsText;
    const QString lastUpdate = settings.lastUpdateNrText;
    const QString nextNumber = nextNumberToKeep(Txt_InventoryNr->text(), settings.nextNumberText);
    const QString initials = pairOnScreen().Initials;
    // The file's language comes back with the rest, but the operator who
    // switched languages in this run must understand what the exit asks.
    const qint16 runLanguage = LanguageNumber;
    LoadOptions();
    Txt_Initials->setText(initials);
    options.setNextNumber(nextNumber);
    options.setMaxNrLocations(maxLocations);
    options.setLastUpdateNr(lastUpdate);
    options.Cmd_Save_Click();
    if (LanguageNumber != runLanguage) {
        LanguageNumber = runLanguage;
        TranslateMainWindow();
    }
    // The status line of a window about to close would hide it.
    if (!options.LastSaveError.isEmpty())
        platform::messageBox(
            optionsNotSavedText(languageInForce(), optionsFilePath(OptionsFileLocation), options.LastSaveReason),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);

    if (offerSortBeforeEnd()) {
        Cmd_ReWriteInventory_Click();
        if (!InventoryUpdateContinue)
            remakeSortMarkerBeforeEnd();
    }
    if (!mayEndWithPairMeasuredMeanwhile())
        return;
    platform::endProgram(kExitNormally);
}

bool Frm_Vistrel::mayEndWithPairMeasuredMeanwhile()
{
    // The lensmeter goes on reading while the sort question and the rewrite
    // wait; a pair shown then came after the exit's own question.
    while (unsavedPairOnScreen()) {
        if (!mayLeaveUnsavedPair(LeavingPair::Exit))
            return false;
        // No lets it go; Yes cleared it from the screen once saved.
        if (unsavedPairOnScreen())
            return true;
        // The next start must ask for the sort this save made due.
        if (InventoryChanged && !fileOutputOff(Filepath))
            remakeSortMarkerBeforeEnd();
    }
    return true;
}

void Frm_Vistrel::Form_Unload()
{
    Cmd_Exit_Click();
}

void Frm_Vistrel::closeEvent(QCloseEvent* event)
{
    // The exit sequence ends the program itself, or stays when the operator
    // cancels; the window never just closes.
    event->ignore();
    Form_Unload();
}
