/*
 * Checks the hand-over of the inventory file to Tallyra's folder and to a network folder, using
 * real files under a temporary root. The fixture lays out the folders and one inventory record; a
 * test then calls the refusal check or a copy step and compares folder listings and file bytes.
 * The free functions are tried directly, and InventoryStore's steps are run for the reason text
 * they return in a given language. Tests that copy to an existing network folder first write the
 * empty journal into Tallyra's folder. The last test pins the batch file's bytes without any
 * folder.
 */
#include "store/tallyra_handover.h"

#include "platform/file_attributes.h"
#include "platform/text_file.h"
#include "store/inventory_store.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

// Passed in rather than taken from the clock, so backup names can be predicted: JournalFile.txt is
// kept as JournalFile-3-7-2024-3-05-09-PM.txt.
const QString kStamp = QStringLiteral("3-7-2024-3-05-09-PM");

// GoogleTest builds a new fixture object for each test, so files left by one test cannot reach the
// next, and QTemporaryDir removes the folder at the end.
class HandOver : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("Glasses_Data"));
        root.mkpath(QStringLiteral("Tallyra"));
        root.mkpath(QStringLiteral("Network"));
        m_places.ownInventory = path(QStringLiteral("Glasses_Data/Total_Inventory.txt"));
        m_places.tallyraFolder = path(QStringLiteral("Tallyra"));
        // Just the name is set; no options file exists until a test writes one.
        m_places.tallyraOptionsFile = path(QStringLiteral("Tallyra-Options.txt"));
        writeFile(m_places.ownInventory, m_own);
    }

    QString path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    // Sorted by name so the result can be compared with a fixed list. A hyphen sorts before a full
    // stop, which puts a dated backup ahead of the file it was made from.
    QStringList tallyraFiles() const
    {
        return QDir(path(QStringLiteral("Tallyra"))).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir m_root;
    HandOverPlaces m_places;
    // Compared byte for byte after a copy, so the closing CR LF has to survive as well.
    const QByteArray m_own = "1,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n";
};

// Several cases meet more than one ground for refusal, and the expected value tells which one
// wins. "C:" with changed records gives RootFolder, so the folder is judged before the records.
TEST_F(HandOver, RefusalsComeInOrderBeforeAnyFileIsTouched)
{
    struct Case {
        const char* folder;
        bool changed;
        HandOverRefusal expected;
    };
    const Case cases[] = {
        { "c:\\", true, HandOverRefusal::RootFolder },
        { "C:", true, HandOverRefusal::RootFolder },
        { "nofile", true, HandOverRefusal::NoFileOutput },
        { "D:\\", true, HandOverRefusal::RecordsChanged },
        { "D:\\", false, HandOverRefusal::None },
    };
    for (const Case& c : cases)
        EXPECT_EQ(handOverRefusal(QString::fromLatin1(c.folder), c.changed, m_places), c.expected) << c.folder;

    // Removed after the loop because the None case needs the inventory on disk.
    QFile::remove(m_places.ownInventory);
    EXPECT_EQ(handOverRefusal(QStringLiteral("D:\\"), false, m_places), HandOverRefusal::NoInventory);
}

// If both places were one folder, the copy would have the inventory as its own source and target.
// The check has to see this even when the two paths are written differently.
TEST_F(HandOver, OwnFolderAsTallyrasIsRefusedBySpellingOrLink)
{
    writeFile(m_places.ownInventory, m_own);
    HandOverPlaces same = m_places;
    same.tallyraFolder = path(QStringLiteral("Glasses_Data"));
    EXPECT_EQ(handOverRefusal({}, false, same), HandOverRefusal::SameFile);
#ifdef Q_OS_WIN
    // Windows' file names ignore letter case (its links are shortcut files, no path leads through them).
    same.tallyraFolder = path(QStringLiteral("GLASSES_data"));
#else
    // Through the link the path text differs while the folder is the same, so comparing strings
    // would not find it.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("Glasses_Data")), path(QStringLiteral("Link"))));
    same.tallyraFolder = path(QStringLiteral("Link"));
#endif
    EXPECT_EQ(handOverRefusal({}, false, same), HandOverRefusal::SameFile);
    // Where file names tell letter case apart, no file of this spelling exists, yet the answer
    // must still be SameFile and not NoInventory.
    same.ownInventory = path(QStringLiteral("Glasses_Data/total_inventory.TXT"));
    EXPECT_EQ(handOverRefusal({}, false, same), HandOverRefusal::SameFile);
    EXPECT_EQ(contentOf(m_places.ownInventory), m_own);
}

TEST_F(HandOver, FirstHandOverCopiesAndCreatesAnEmptyJournalWithoutBackups)
{
    ASSERT_TRUE(replaceTallyraInventory(m_places, kStamp).ok);
    ASSERT_TRUE(writeNullJournal(m_places.tallyraFolder, kStamp).ok);
    // The list is exact, so a dated backup or a leftover working file would fail here.
    EXPECT_EQ(
        tallyraFiles(), QStringList({ QStringLiteral("JournalFile.txt"), QStringLiteral("Total_Inventory.txt") }));
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/Total_Inventory.txt"))), m_own);
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/JournalFile.txt"))), QByteArray());
}

TEST_F(HandOver, LaterHandOverKeepsDatedBackupsOfBothFiles)
{
    // Spelled in lower case on purpose: both the backup and the new file are expected to keep the
    // spelling found in Tallyra's folder, with no second Total_Inventory.txt beside them.
    writeFile(path(QStringLiteral("Tallyra/total_inventory.txt")), "old inventory");
    writeFile(path(QStringLiteral("Tallyra/JournalFile.txt")), "old journal");
    ASSERT_TRUE(replaceTallyraInventory(m_places, kStamp).ok);
    ASSERT_TRUE(writeNullJournal(m_places.tallyraFolder, kStamp).ok);
    EXPECT_EQ(tallyraFiles(),
        QStringList({ QStringLiteral("JournalFile-3-7-2024-3-05-09-PM.txt"), QStringLiteral("JournalFile.txt"),
            QStringLiteral("total_inventory-3-7-2024-3-05-09-PM.txt"), QStringLiteral("total_inventory.txt") }));
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/total_inventory-3-7-2024-3-05-09-PM.txt"))), "old inventory");
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/JournalFile-3-7-2024-3-05-09-PM.txt"))), "old journal");
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/total_inventory.txt"))), m_own);
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/JournalFile.txt"))), QByteArray());
}

TEST_F(HandOver, FailedReplacementKeepsTallyrasFile)
{
    writeFile(path(QStringLiteral("Tallyra/Total_Inventory.txt")), "old inventory");
    // The switch lasts beyond the call, so it is turned off before the first check; left on, it
    // would make later replacements fail too.
    platform::setReplaceFailureForTest(true);
    const StepResult result = replaceTallyraInventory(m_places, kStamp);
    platform::setReplaceFailureForTest(false);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.errorText.isEmpty());
    EXPECT_EQ(contentOf(path(QStringLiteral("Tallyra/Total_Inventory.txt"))), "old inventory");

    HandOverPlaces missing = m_places;
    missing.tallyraFolder = path(QStringLiteral("NoSuchFolder"));
    EXPECT_FALSE(replaceTallyraInventory(missing, kStamp).ok);
    EXPECT_FALSE(writeNullJournal(missing.tallyraFolder, kStamp).ok);
}

TEST_F(HandOver, StoreStepsSayWhyInTheOperatorsLanguage)
{
    // With inventory and journal both in place, the network case below can fail for its missing
    // folder alone.
    ASSERT_TRUE(writeNullJournal(m_places.tallyraFolder, kStamp).ok);
    InventoryStore store;
    const QString noFolder = path(QStringLiteral("NoSuchFolder"));
    // The reasons show paths with the system's own separators, so the expected texts must be
    // converted the same way.
    const QString noFolderShown = QDir::toNativeSeparators(noFolder);
    HandOverPlaces noTallyra = m_places;
    noTallyra.tallyraFolder = noFolder;
    HandOverPlaces noOwn = m_places;
    noOwn.ownInventory = path(QStringLiteral("Glasses_Data/Gone.txt"));
    struct Case {
        const char* behaviour;
        InventoryStore::HandOverStep step;
        QString says;
    };
    // The steps run while this table is built, in the order of its rows; the loop below just looks
    // at the stored results.
    const Case cases[] = {
        { "Tallyra's folder missing, in Spanish", store.copyToTallyra(noTallyra, kStamp, 2),
            QStringLiteral("la carpeta %1 no existe").arg(noFolderShown) },
        { "Tallyra's folder missing, in English", store.copyToTallyra(noTallyra, kStamp, 1),
            QDir::toNativeSeparators(QDir(noFolder).filePath(QStringLiteral("Total_Inventory.txt"))) },
        { "journal's folder missing, in Spanish", store.emptyTallyraJournal(noFolder, kStamp, 2),
            QStringLiteral("la carpeta %1 no existe").arg(noFolderShown) },
        { "own inventory gone, in Spanish", store.copyToTallyra(noOwn, kStamp, 2),
            QStringLiteral("%1 no existe").arg(QDir::toNativeSeparators(noOwn.ownInventory)) },
        { "network folder missing, in Spanish", store.copyToNetwork(m_places, noFolder, 2),
            QStringLiteral("la carpeta %1 no existe").arg(noFolderShown) },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.step.ok) << c.behaviour;
        EXPECT_TRUE(c.step.reason.contains(c.says)) << c.behaviour << ": " << c.step.reason.toStdString();
    }
    // No failed step may create the folder it did not find.
    EXPECT_FALSE(QFileInfo::exists(noFolder));

    // The target already holds the own inventory, so the step counts as done: ok and skipped are
    // both true and there is no reason to show.
    const InventoryStore::HandOverStep skipped = store.copyToNetwork(m_places, path(QStringLiteral("Glasses_Data")), 2);
    EXPECT_TRUE(skipped.ok && skipped.skipped && skipped.reason.isEmpty());
}

// The first 44 fields are the numbers 1 to 44, and the tail opens with a comma, so YES lands in
// field 45 and the folder in field 46.
TEST_F(HandOver, NetworkFolderComesFromFields45And46)
{
    QStringList first44;
    for (int i = 1; i <= 44; ++i)
        first44 << QString::number(i);
    struct Case {
        const char* name;
        QString tail;
        QString expected;
    };
    // YES must be in capitals. Quotes around a folder are dropped while the blank inside it stays,
    // and a missing field 46 gives an empty folder.
    const Case cases[] = {
        { "on", QStringLiteral(",YES,N:\\Stock,47"), QStringLiteral("N:\\Stock") },
        { "on_with_quoted_folder", QStringLiteral(",YES,\"N:\\My Stock\""), QStringLiteral("N:\\My Stock") },
        { "mixed_case_is_off", QStringLiteral(",Yes,N:\\Stock"), {} },
        { "lower_case_is_off", QStringLiteral(",yes,N:\\Stock"), {} },
        { "field_45_last_is_off", QStringLiteral(",YES"), {} },
        { "only_44_fields", QString(), {} },
    };
    for (const Case& c : cases) {
        const QByteArray text = (first44.join(u',') + c.tail + QStringLiteral("\r\n")).toLatin1();
        writeFile(m_places.tallyraOptionsFile, text);
        EXPECT_EQ(GetNetworkInventoryFolder(m_places.tallyraOptionsFile), c.expected) << c.name;
    }
    EXPECT_EQ(GetNetworkInventoryFolder(path(QStringLiteral("none.txt"))), QString());
}

TEST_F(HandOver, NetworkFolderGetsInventoryJournalAndTheBatchWhole)
{
    ASSERT_TRUE(writeNullJournal(m_places.tallyraFolder, kStamp).ok);
    const QString network = path(QStringLiteral("Network"));
    // Longer than the real batch, so a write that did not cut the old file would leave a tail of x
    // behind.
    writeFile(path(QStringLiteral("Network/MoveNetworkInventory.bat")), QByteArray(5000, 'x'));
    writeFile(path(QStringLiteral("Network/JournalFile.txt")), "old journal");
    const NetworkCopyResult result = copyToNetworkFolder(m_places, network);
    ASSERT_TRUE(result.step.ok) << result.step.errorText.toStdString();
    EXPECT_FALSE(result.skipped);
    EXPECT_EQ(contentOf(path(QStringLiteral("Network/Total_Inventory.txt"))), m_own);
    EXPECT_EQ(contentOf(path(QStringLiteral("Network/JournalFile.txt"))), QByteArray());
    EXPECT_EQ(contentOf(path(QStringLiteral("Network/MoveNetworkInventory.bat"))), moveNetworkInventoryBatch());

    // A network folder that is not there is reported as a failure and not created.
    EXPECT_FALSE(copyToNetworkFolder(m_places, path(QStringLiteral("Unreachable"))).step.ok);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Unreachable"))));
}

TEST_F(HandOver, NetworkFolderThatHoldsTheOwnInventoryIsSkipped)
{
    ASSERT_TRUE(writeNullJournal(m_places.tallyraFolder, kStamp).ok);
    const NetworkCopyResult result = copyToNetworkFolder(m_places, path(QStringLiteral("Glasses_Data")));
    EXPECT_TRUE(result.skipped);
    // Neither journal nor batch may appear beside the own inventory when the copy is skipped.
    EXPECT_EQ(QDir(path(QStringLiteral("Glasses_Data"))).entryList(QDir::Files),
        QStringList(QStringLiteral("Total_Inventory.txt")));
    EXPECT_EQ(contentOf(m_places.ownInventory), m_own);
}

TEST(NetworkBatch, IsTheSixteenFixedLinesWithCrLf)
{
    // The second "If Exist" line is split over two literals that the language joins, so 17
    // literals make 16 lines. Where the Documents folder exists, the first Copy runs and jumps to
    // :Transfer; otherwise the :WinXP branch copies to My Documents.
    const QByteArray expected
        = "@ECHO OFF\r\n"
          "CLS\r\n"
          "ECHO NOTICE:\r\n"
          "ECHO This will overwrite your local copy of the Tallyra.\r\n"
          "ECHO Close this window if you do not want to do this.\r\n"
          "Pause\r\n"
          "ECHO Transferring Network Inventory to Local Vistrel...\r\n"
          "If NOT exist \"%USERPROFILE%\\DOCUMENTS\" GOTO WinXP\r\n"
          "Copy /Y Total_Inventory.txt \"%USERPROFILE%\\Documents\\Glasses_Data\\Total_Inventory.txt\"\r\n"
          "Goto Transfer\r\n"
          ":WinXP\r\n"
          "Copy /Y Total_Inventory.txt \"%USERPROFILE%\\My Documents\\Glasses_Data\\Total_Inventory.txt\"\r\n"
          ":Transfer\r\n"
          "If Exist \"%ProgramFiles%\\Vistrel\\Vistrel.exe\" \"%ProgramFiles%\\Vistrel\\Vistrel.exe\" TRANSFER\r\n"
          "If Exist \"%ProgramFiles(x86)%\\Vistrel\\Vistrel.exe\" \"%ProgramFiles(x86)%\\Vistrel\\Vistrel.exe\" "
          "TRANSFER\r\n"
          "Pause\r\n";
    EXPECT_EQ(moveNetworkInventoryBatch(), expected);
}

} // namespace
