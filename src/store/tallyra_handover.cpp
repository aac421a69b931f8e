/*
 * Hands the program's own inventory file over to the folder in `tallyraFolder` and, from there on,
 * to a network folder. The refusal functions change nothing; they look at the settings and files
 * first and give a reason to stop. The writing steps read a source whole into memory before they
 * touch a target, and each reports through a `StepResult` whether it worked, with the path and
 * reason if not. Files replaced in `tallyraFolder` get a dated backup first, while those in the
 * network folder are replaced without one.
 */
#include "store/tallyra_handover.h"

#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "store/dated_backup.h"
#include "store/field_reader.h"
#include "store/file_output.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QStringList>

#include <optional>
#include <utility>

namespace {

const QString kInventoryName = QStringLiteral("Total_Inventory.txt");
const QString kJournalName = QStringLiteral("JournalFile.txt");
const QString kBatchName = QStringLiteral("MoveNetworkInventory.bat");
// Counted from 1: field 45 holds the switch, and the folder is read from the field right after it.
constexpr int kNetworkSwitchField = 45;

// The joined message shows the path with native separators, while the separate path field keeps it
// as passed in. `notRead` tells a failed read from a failed write.
StepResult failed(const QString& path, const QString& reason, bool notRead)
{
    return { false, QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason, path, reason, notRead };
}

// `failure` has meaning only while `bytes` is empty, so callers test `bytes` first.
struct ReadResult {
    std::optional<QByteArray> bytes;
    StepResult failure;
};

ReadResult readWhole(const QString& path)
{
    const QString resolved = platform::resolvePath(path);
    platform::FileRead read = platform::readFile(resolved, RecordLine::LargestFile);
    if (!read.bytes)
        return { std::nullopt, failed(resolved, read.reason(), true) };
    return { std::move(read.bytes), {} };
}

StepResult put(const QString& path, const QByteArray& bytes)
{
    const platform::ReplaceResult written = platform::replaceFile(path, bytes);
    if (!written.ok)
        return failed(path, written.errorText, false);
    StepResult done;
    done.ok = true;
    return done;
}

// A backup of `path` when it exists, then `bytes` in its place.
StepResult backUpAndReplace(const QString& path, const QByteArray& bytes, const QString& stamp)
{
    // A failed backup returns before `put`, so the existing file is not replaced without a copy of
    // it. With no file there, there is nothing to back up and the write goes ahead.
    if (platform::fileExistsAnyCase(path)) {
        const BackupResult backup = makeDatedBackup(path, stamp);
        if (!backup.ok)
            return failed(backup.failedPath, backup.errorText, backup.notRead);
    }
    return put(path, bytes);
}

} // namespace

// The word must be the sole argument, in any letter case: "transfer" matches, "TRANSFER x" does
// not.
bool isTransferCommandLine(const QStringList& arguments)
{
    return arguments.size() == 1 && arguments.front().toUpper() == u"TRANSFER";
}

// The checks run in order and the first that applies is the answer, so a root folder is reported
// even when records have changed too.
HandOverRefusal handOverRefusal(const QString& inventoryFolder, bool inventoryChanged, const HandOverPlaces& places)
{
    const QString folder = inventoryFolder.toUpper();
    // The folder is already in upper case, so "c:\" matches as well; a subfolder such as "C:\DATA"
    // does not.
    if (folder == u"C:" || folder == u"C:\\")
        return HandOverRefusal::RootFolder;
    if (fileOutputOff(folder))
        return HandOverRefusal::NoFileOutput;
    if (inventoryChanged)
        return HandOverRefusal::RecordsChanged;
    if (!platform::fileExistsAnyCase(places.ownInventory))
        return HandOverRefusal::NoInventory;
    // With both paths leading to one file, the hand-over would replace the inventory with itself.
    if (platform::isSameFile(platform::resolvePath(places.ownInventory),
            platform::resolveInFolder(places.tallyraFolder, kInventoryName)))
        return HandOverRefusal::SameFile;
    // The first 256 bytes are enough to judge the encoding. A failed read is no refusal here;
    // `replaceTallyraInventory` reads the file again and reports the failure.
    const platform::FileRead start
        = platform::readFileStart(platform::resolvePath(places.ownInventory), 256, RecordLine::LargestFile);
    if (start.bytes && isUtf16Text(*start.bytes))
        return HandOverRefusal::Utf16Inventory;
    return HandOverRefusal::None;
}

QString handOverFileRefusal(int language, const HandOverPlaces& places)
{
    const struct {
        QString path;
        OwnText tooLarge;
    } files[] = {
        { platform::resolvePath(places.ownInventory), OwnText::LargerThanAnyInventory },
        { platform::resolveInFolder(places.tallyraFolder, kInventoryName), OwnText::LargerThanAnyInventory },
        { platform::resolveInFolder(places.tallyraFolder, kJournalName), OwnText::LargerThanAnyFileRead },
        { platform::resolvePath(places.tallyraOptionsFile), OwnText::LargerThanAnyFileRead },
    };
    // The first file with a refusal ends the loop, so the operator sees one reason at a time, in
    // the order listed.
    for (const auto& file : files) {
        if (QString why = fileThereRefusal(language, file.path, RecordLine::LargestFile, file.tooLarge); !why.isEmpty())
            return why;
    }
    return {};
}

StepResult replaceTallyraInventory(const HandOverPlaces& places, const QString& stamp)
{
    // Read before the backup, so an unreadable source leaves the target folder as it was.
    const ReadResult own = readWhole(places.ownInventory);
    if (!own.bytes)
        return own.failure;
    return backUpAndReplace(platform::resolveInFolder(places.tallyraFolder, kInventoryName), *own.bytes, stamp);
}

// Replaces the journal with a file of no bytes; the earlier entries remain in the dated backup.
StepResult writeNullJournal(const QString& tallyraFolder, const QString& stamp)
{
    return backUpAndReplace(platform::resolveInFolder(tallyraFolder, kJournalName), QByteArray(), stamp);
}

QString GetNetworkInventoryFolder(const QString& optionsFile)
{
    SequentialInput options;
    if (!options.open(optionsFile))
        return {};
    bool endOfFile = false;
    QString field;
    // The fields have no index, so the 44 before the switch are read and dropped. A file that ends
    // on the way gives an empty folder.
    for (int number = 1; number <= kNetworkSwitchField; ++number) {
        field = Get_Record(options, endOfFile);
        if (endOfFile)
            return {};
    }
    QString folder;
    // The match is exact: "Yes" or any other value leaves the folder empty.
    if (field == u"YES")
        folder = Get_Record(options, endOfFile);
    options.close();
    return folder;
}

// The batch copies from a relative path, so it counts on being run from the folder that holds the
// inventory. It ends by starting the installed program with TRANSFER, the word
// `isTransferCommandLine` looks for.
QByteArray moveNetworkInventoryBatch()
{
    // Only fixed text: the variables are expanded by the PC that runs it.
    static const QStringList lines = {
        QStringLiteral("@ECHO OFF"),
        QStringLiteral("CLS"),
        QStringLiteral("ECHO NOTICE:"),
        QStringLiteral("ECHO This will overwrite your local copy of the Tallyra."),
        QStringLiteral("ECHO Close this window if you do not want to do this."),
        QStringLiteral("Pause"),
        QStringLiteral("ECHO Transferring Network Inventory to Local Vistrel..."),
        QStringLiteral("If NOT exist \"%USERPROFILE%\\DOCUMENTS\" GOTO WinXP"),
        QStringLiteral("Copy /Y Total_Inventory.txt \"%USERPROFILE%\\Documents\\Glasses_Data\\Total_Inventory.txt\""),
        QStringLiteral("Goto Transfer"),
        QStringLiteral(":WinXP"),
        QStringLiteral(
            "Copy /Y Total_Inventory.txt \"%USERPROFILE%\\My Documents\\Glasses_Data\\Total_Inventory.txt\""),
        QStringLiteral(":Transfer"),
        QStringLiteral(
            "If Exist \"%ProgramFiles%\\Vistrel\\Vistrel.exe\" \"%ProgramFiles%\\Vistrel\\Vistrel.exe\" TRANSFER"),
        QStringLiteral(
            "If Exist \"%ProgramFiles(x86)%\\Vistrel\\Vistrel.exe\" \"%ProgramFiles(x86)%\\Vistrel\\Vistrel.exe\" "
            "TRANSFER"),
        QStringLiteral("Pause"),
    };
    return platform::encodeLines(lines);
}

NetworkCopyResult copyToNetworkFolder(const HandOverPlaces& places, const QString& networkFolder)
{
    NetworkCopyResult result;
    const QString target = platform::resolveInFolder(networkFolder, kInventoryName);
    // The inventory already lies in the network folder: the step counts as done, and neither
    // journal nor batch is written.
    if (platform::isSameFile(platform::resolvePath(places.ownInventory), target)) {
        result.skipped = true;
        result.step.ok = true;
        return result;
    }
    const ReadResult own = readWhole(places.ownInventory);
    if (!own.bytes) {
        result.step = own.failure;
        return result;
    }
    // Both sources are in memory before the first write, so a missing journal leaves the network
    // folder untouched.
    const ReadResult journal = readWhole(platform::resolveInFolder(places.tallyraFolder, kJournalName));
    if (!journal.bytes) {
        result.step = journal.failure;
        return result;
    }
    // Each write waits for the one before it to succeed. Nothing is rolled back: if the journal
    // fails, the new inventory stays in place and the result names the journal.
    result.step = put(target, *own.bytes);
    if (result.step.ok)
        result.step = put(platform::resolveInFolder(networkFolder, kJournalName), *journal.bytes);
    if (result.step.ok)
        result.step = put(platform::resolveInFolder(networkFolder, kBatchName), moveNetworkInventoryBatch());
    return result;
}
