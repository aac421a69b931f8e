#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/file_output.h"
#include "store/inventory_file.h"
#include "store/merge_replacements.h"
#include "texts/own_texts.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)");
const QString kUpdatePlaceholder = QStringLiteral("Browse-to-your-file-to-replace-this");

// The inventory file a load works with once it has switched file input on:
// with "No File Output" ticked the load's own switch puts a folder back.
QString inventoryFileWithFileInput()
{
    return InventoryStore::fileIn(Forms::GetOptions().folderWithFileInput());
}

} // namespace

bool Frm_Vistrel::refuseWhileStoreBusy()
{
    if (!StoreBusy.isSet())
        return false;
    showStatusRefusal(ownText(LanguageNumber, OwnText::StoreBusy));
    return true;
}

void Frm_Vistrel::switchFileInputOn()
{
    Frm_GetOptions& options = Forms::GetOptions();
    const Settings& settings = options.settings();
    options.setReadFileIntoMemory(true);
    // The coupling put a folder back into the options; saves, the vacancy
    // list and the rewrite must use that folder too.
    if (fileOutputOff(Filepath) && !settings.noPath)
        Filepath = settings.filePath;
}

void Frm_Vistrel::mergeAndReport(const QString& file, const QString& mode)
{
    const ::InventoryTable before = InventoryTable;
    ReadInventoryIntoMemory(file, mode);
    if (!InputFileOpenError)
        Txt_Status->setText(
            Txt_Status->text() + replacedPairsNote(replacedPairs(before, InventoryTable), LanguageNumber));
}

bool Frm_Vistrel::refuseUpdateOverUnloadedPairs()
{
    const auto [from, to] = updateSearchRange();
    const QString refusal = m_store.updateRefusal(inventoryFileWithFileInput(), int(from), int(to), languageInForce());
    if (!refusal.isEmpty())
        showStatusRefusal(refusal);
    return !refusal.isEmpty();
}

void Frm_Vistrel::LoadInventoryFile_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // Nothing at all would look like a load that found no pair.
    if (const Frm_GetOptions& options = Forms::GetOptions(); options.settings().noPath) {
        showStatusRefusal(ownText(languageInForce(), OwnText::NothingLoadedNoPath).arg(options.noFileOutputCaption()));
        return;
    }
    // The load ends on the stored slot of the number shown.
    if (!mayLeaveUnsavedPair(LeavingPair::Load))
        return;
    switchFileInputOn();
    mergeAndReport(QString(), QString());
}

void Frm_Vistrel::BrouseLoadInventoryFile_Click()
{
    if (refuseWhileStoreBusy())
        return;
    LoadRangeContinue = true;
    Forms::LoadRange().exec();
    if (!LoadRangeContinue)
        return;
    platform::FileRequest request;
    request.filter = kAllFiles;
    request.folder = Settings::current().filePath;
    const auto chosen = platform::chooseOpenFile(request);
    // The chooser's own box let other commands run meanwhile.
    if (!chosen || refuseWhileStoreBusy() || !mayLeaveUnsavedPair(LeavingPair::Load))
        return;
    switchFileInputOn();
    InventoryChanged = true;
    mergeAndReport(*chosen, QStringLiteral("MERGE"));
}

void Frm_Vistrel::LoadUpdateInventory_Click()
{
    if (refuseWhileStoreBusy())
        return;
    LoadUpdateContinue = true;
    Forms::LoadUpdate().exec();
    if (!LoadUpdateContinue)
        return;
    platform::FileRequest request;
    request.title = QStringLiteral("Load Update Inventory file previously saved. (Click OPEN for default)");
    request.folder = Forms::GetOptions().GetMyDocumentsDirectory();
    request.fileName = request.folder + platform::folderSeparator() + kUpdatePlaceholder + QStringLiteral(".txt");
    request.filter = kAllFiles;
    const auto chosen = platform::chooseOpenFile(request);
    if (!chosen) {
        showStatusRefusal(QStringLiteral("=> Update Operation Cancelled! <="));
        return;
    }
    if (chosen->contains(kUpdatePlaceholder, Qt::CaseSensitive)) {
        showStatusRefusal(QStringLiteral("=> No update file was selected! <="));
        return;
    }
    // Its pairs are stored already: renumbered, each would be stored twice.
    if (platform::isSameFile(*chosen, inventoryFileWithFileInput())) {
        showStatusRefusal(ownText(languageInForce(), OwnText::InventoryIsNoUpdateFile));
        return;
    }
    // Checked again after the question: the pair its Yes saves while the
    // table is not kept is one more that only the file holds.
    if (refuseWhileStoreBusy() || refuseUpdateOverUnloadedPairs() || !mayLeaveUnsavedPair(LeavingPair::Load)
        || refuseUpdateOverUnloadedPairs())
        return;
    switchFileInputOn();
    // The list must name this load's renumberings only; an old list that
    // stays is reported at the end of the load. A file the load refuses
    // leaves the last update's list, whose labels may not be printed yet.
    const QString vacancyList = resolveVacancyList(Settings::current().filePath);
    if (InventoryStore::loadable(*chosen))
        QFile::remove(vacancyList);
    m_store.vacancyListIncomplete = QFileInfo::exists(vacancyList);
    InventoryChanged = true;
    ReadInventoryIntoMemory(*chosen, QStringLiteral("UPDATE"));
}

void Frm_Vistrel::connectStoreCommands()
{
    connect(LoadInventoryFile, &QAction::triggered, this, &Frm_Vistrel::LoadInventoryFile_Click);
    connect(BrouseLoadInventoryFile, &QAction::triggered, this, &Frm_Vistrel::BrouseLoadInventoryFile_Click);
    connect(LoadUpdateInventory, &QAction::triggered, this, &Frm_Vistrel::LoadUpdateInventory_Click);
}
