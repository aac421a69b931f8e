#include "entry/Frm_Vistrel.h"

#include "options/settings.h"
#include "platform/busy_guard.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "store/deleted_list.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <span>

void Frm_Vistrel::LoadDeletedInventory_Click()
{
    // As the loads do: no file is asked for that could not be applied now.
    if (refuseWhileStoreBusy())
        return;
    platform::FileRequest request;
    request.title = QStringLiteral("Load Deleted and Rejected list file from Tallyra. (Click OPEN for default)");
    request.folder = InventoryDataFileLocation;
    // Offered in the spelling it has on disk: the chooser opens no other.
    request.fileName
        = platform::resolveInFolder(InventoryDataFileLocation, QStringLiteral("Total_Inventory_Deleted_Rejected.txt"));
    request.filter = QStringLiteral("Text Files (*.Txt)");
    const std::optional<QString> chosen = platform::chooseOpenFile(request);
    // The chooser let other commands run meanwhile; a refused run changes
    // no setting and no flag.
    if (!chosen || refuseWhileStoreBusy())
        return;
    // Each of its lines matches its own pair: as a list it would delete them all.
    const QString resolved = platform::resolvePath(*chosen);
    if (platform::isSameFile(resolved, InventoryStore::fileIn(Settings::current().filePath))) {
        showStatusRefusal(ownText(languageInForce(), OwnText::InventoryIsNoDeletedList));
        return;
    }
    // Tallyra's copy of the inventory stands beside its list in the folder
    // the chooser opens, and would delete every pair handed over unchanged.
    if (QFileInfo(resolved).fileName().compare(QStringLiteral("Total_Inventory.txt"), Qt::CaseInsensitive) == 0) {
        showStatusRefusal(ownText(languageInForce(), OwnText::FileIsInventoryNoDeletedList)
                              .arg(QDir::toNativeSeparators(QFileInfo(resolved).absoluteFilePath())));
        return;
    }
    // Read before anything is set: a list refused whole changes no setting
    // and no flag, or the exit would rewrite an inventory nothing changed.
    const DeletedListFile list = readDeletedList(*chosen);
    if (list.bytes) {
        // As the loads do: the folder the coupling puts back is the one saved to.
        switchFileInputOn();
        InventoryChanged = true;
    }
    applyDeletedListFile(*chosen, list);
}

void Frm_Vistrel::DeleteInventoryRecords(const QString& Inputfile)
{
    if (refuseWhileStoreBusy())
        return;
    const QString path = Inputfile.isEmpty()
        ? Settings::current().filePath + QStringLiteral("total_Inventory_Deleted.txt")
        : Inputfile;
    applyDeletedListFile(path, readDeletedList(path));
}

void Frm_Vistrel::applyDeletedListFile(const QString& path, const DeletedListFile& list)
{
    if (refuseWhileStoreBusy())
        return;
    // It lets events run after every record: no save, load or rewrite meanwhile.
    platform::BusyGuard busy(StoreBusy);
    Lbl_Status->show();
    Txt_Status->show();
    Txt_Status->setText(Translate(LanguageNumber, TextNr::Deleting));
    QCoreApplication::processEvents();

    const InventoryStore::DeletedRun run = m_store.applyDeleted(list, path, LanguageNumber, [this](int freedSlot) {
        if (freedSlot > 0)
            Txt_Status->setText(Translate(LanguageNumber, TextNr::Deleting) + strForm(freedSlot));
        QCoreApplication::processEvents();
    });
    const DeletedListResult& result = run.result;
    // Every end names the lines passed over, also one without a summary.
    const QString unapplied = countedLinesNote(result.malformed, LanguageNumber, OwnText::MalformedLinesNotApplied)
        + earlyEndNote(result, LanguageNumber);
    if (result.end == DeletedListEnd::Failure) {
        // The fixed English words name no file: the reason does, in the
        // operator's language.
        QString unread = run.refusal;
        if (!unread.isEmpty())
            unread = QStringLiteral("  ") + unread + ownText(LanguageNumber, OwnText::NothingDeleted);
        Txt_Status->setText(QStringLiteral("Input File Open Error.") + unapplied + unread);
        Txt_DateTime->setText(QStringLiteral("Total_Inventory.txt file missing."));
        return;
    }
    if (result.end == DeletedListEnd::Summary) {
        setFontSize(Txt_Status, 10);
        LoadedCount = InventoryTable.occupiedCount();
        Txt_Status->setText(Translate(LanguageNumber, TextNr::Deleted) + strForm(result.deleted)
            + Translate(LanguageNumber, TextNr::Skipped) + strForm(result.skipped) + QStringLiteral(" -")
            + Translate(LanguageNumber, TextNr::LeftPrefix) + strForm(LoadedCount)
            + Translate(LanguageNumber, TextNr::Records) + unapplied);
        QCoreApplication::processEvents();
    } else if (!unapplied.isEmpty()) {
        Txt_Status->setText(Txt_Status->text() + unapplied);
    }
    // A pair keyed but not saved stays on screen: showing the slot anew
    // would drop it unasked.
    if (unsavedPairOnScreen())
        return;
    const QString kept = Txt_Status->text();
    DisplayRecord(toInteger32(leadingNumber(Txt_InventoryNr->text())).value_or(0));
    Txt_Status->setText(kept);
}

void Frm_Vistrel::RemoveReadersFromInventory_Click()
{
    if (refuseWhileStoreBusy())
        return;
    FindReadersInInventory();
    const qint16 count = ReaderCount;
    if (count > 0) {
        InventoryChanged = true;
        m_store.removeReaders(std::span<const qint16>(ReaderList).subspan(1, count));
        Txt_Status->setText(QString::number(count) + Translate(LanguageNumber, TextNr::ReadersRemoved));
    } else {
        Txt_Status->setText(Translate(LanguageNumber, TextNr::NoReadersToRemove));
    }
}
