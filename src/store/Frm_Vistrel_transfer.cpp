#include "entry/Frm_Vistrel.h"

#include "app/exit_codes.h"
#include "app/forms.h"
#include "options/settings.h"
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/launch.h"
#include "platform/process.h"
#include "store/Frm_NoticeCopy.h"
#include "store/dated_backup.h"
#include "store/record_lines.h"
#include "store/tallyra_handover.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QDir>
#include <QStringList>

void Frm_Vistrel::TransferToTallyra_Click()
{
    handOverToTallyra();
}

bool Frm_Vistrel::refuseHandOver(const QString& folder, const HandOverPlaces& places)
{
    switch (handOverRefusal(folder, InventoryChanged, places)) {
    case HandOverRefusal::None:
        // Met half way, such a file would leave Tallyra's inventory replaced
        // and its journal not, or hold the hand-over for good.
        if (const QString why = handOverFileRefusal(LanguageNumber, places); !why.isEmpty()) {
            reportHandOverProblem(QStringLiteral("Error: ") + why + ownText(LanguageNumber, OwnText::NothingCopied));
            return true;
        }
        return false;
    case HandOverRefusal::RootFolder: {
        const QString upper = folder.toUpper();
        reportHandOverProblem(
            QStringLiteral("Error: Cannot Xfer from ") + upper + QStringLiteral(" to ") + upper + QStringLiteral(" !"));
        return true;
    }
    case HandOverRefusal::NoFileOutput:
    case HandOverRefusal::NoInventory:
        reportHandOverProblem(Translate(LanguageNumber, TextNr::NoFileToTransfer));
        return true;
    case HandOverRefusal::RecordsChanged: {
        QStringList lines;
        for (int number = TextNr::HandOverRecordsChangedFirstLine; number < TextNr::ReplaceWarningTitle; ++number)
            lines << Translate(LanguageNumber, number);
        platform::messageBox(lines.join(CRLF), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
        return true;
    }
    case HandOverRefusal::SameFile:
        reportHandOverProblem(ownText(LanguageNumber, OwnText::HandOverToOwnInventory));
        return true;
    case HandOverRefusal::Utf16Inventory:
        // Copied as it is, Tallyra would read no record of it.
        reportHandOverProblem(QStringLiteral("Error: ") + utf16FileReason(LanguageNumber, places.ownInventory)
            + ownText(LanguageNumber, OwnText::NothingCopied));
        return true;
    }
    return false;
}

bool Frm_Vistrel::handOverToTallyra()
{
    if (refuseWhileStoreBusy()) {
        if (TransferRun)
            reportHandOverProblem(Txt_Status->text());
        return false;
    }
    // The inventory it copies must not change while its notice is up.
    platform::BusyGuard busy(StoreBusy);
    Frm_NoticeCopy& notice = Forms::NoticeCopy();
    notice.captionFrom(TextNr::HandOverNotice, [this](int number) { return Translate(LanguageNumber, number); });
    InventoryCopyContinue = true;

    const QString folder = Settings::current().filePath;
    const HandOverPlaces places { InventoryStore::fileIn(folder), InventoryDataFileLocation,
        InventoryOptionsFileLocation + platform::folderSeparator() + QStringLiteral("Tallyra-Options.txt") };
    if (refuseHandOver(folder, places))
        return false;

    if (!TransferRun) {
        notice.exec();
        if (!InventoryCopyContinue)
            return false;
    }

    const QString stamp = fixedBackupStamp(platform::now());
    const InventoryStore::HandOverStep inventory = m_store.copyToTallyra(places, stamp, LanguageNumber);
    if (!inventory.ok) {
        reportHandOverProblem(ownText(LanguageNumber, OwnText::HandOverNotReplaced).arg(inventory.reason));
        return false;
    }
    QString status = Translate(LanguageNumber, TextNr::InventoryCopied);
    // The journal is emptied only once the inventory it belongs to is in place.
    const InventoryStore::HandOverStep journal = WriteNullJournalFile(stamp);
    if (!journal.ok) {
        reportHandOverProblem(status + ownText(LanguageNumber, OwnText::JournalNotEmptied).arg(journal.reason));
        return false;
    }
    status += Translate(LanguageNumber, TextNr::JournalWritten);
    // The files are in place whether or not Tallyra's batch runs, but the
    // operator waits for its window and must learn why none came.
    const QString batch = platform::resolveInFolder(InventoryDataFileLocation, QStringLiteral("MoveInventory.bat"));
    const bool batchStarted = platform::startBatchFileDetached(batch);
    if (!batchStarted) {
        const QString shown = QDir::toNativeSeparators(batch);
        status += platform::fileExistsAnyCase(batch) ? ownText(LanguageNumber, OwnText::BatchFileNotStarted).arg(shown)
                                                     : ownText(LanguageNumber, OwnText::BatchFileMissing).arg(shown);
    }

    const QString network = GetNetworkInventoryFolder();
    bool networkSkipped = false;
    // A relative folder would put the copy wherever the program was started.
    if (!network.isEmpty() && !platform::isFullPath(network)) {
        reportHandOverProblem(status + ownText(LanguageNumber, OwnText::NetworkFolderNotFullPath).arg(network));
        return false;
    }
    if (!network.isEmpty()) {
        const InventoryStore::HandOverStep copied = m_store.copyToNetwork(places, network, LanguageNumber);
        if (!copied.ok) {
            reportHandOverProblem(
                status + ownText(LanguageNumber, OwnText::NetworkCopyFailed).arg(network, copied.reason));
            return false;
        }
        // The other PCs find the inventory there, but no journal or batch file.
        networkSkipped = copied.skipped;
        if (networkSkipped)
            status += ownText(LanguageNumber, OwnText::NetworkFolderHoldsOwnInventory).arg(network);
    }
    // No box: an unattended run whose files are all in place must end alone.
    if (batchStarted && !networkSkipped)
        Txt_Status->setText(status);
    else
        showStatusRefusal(status);
    // Whoever started an unattended run must not take a batch that never
    // ran for a finished hand-over; the status line says why.
    return batchStarted;
}

QString Frm_Vistrel::GetNetworkInventoryFolder()
{
    return ::GetNetworkInventoryFolder(
        InventoryOptionsFileLocation + platform::folderSeparator() + QStringLiteral("Tallyra-Options.txt"));
}

InventoryStore::HandOverStep Frm_Vistrel::WriteNullJournalFile(const QString& stamp)
{
    return m_store.emptyTallyraJournal(InventoryDataFileLocation, stamp, LanguageNumber);
}

void Frm_Vistrel::reportHandOverProblem(const QString& text)
{
    showStatusRefusal(text);
    // Nobody watches the status line of a run that ends at once.
    if (TransferRun)
        platform::messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
}

bool Frm_Vistrel::takeSortMarkerAndTransferRequest()
{
    InventoryChanged = platform::fileExistsAnyCase(Settings::current().filePath + QStringLiteral("Need_sort.flg"));
    if (!isTransferCommandLine(platform::commandLineArguments()))
        return false;
    TransferRun = true;
    const bool done = handOverToTallyra();
    platform::endProgram(done ? kExitNormally : kExitTransferNotDone);
    return true;
}
