/*
 * Drives the hand-over of the inventory to Tallyra through the main window's menu action and
 * checks files, status line, notice and message boxes. The order under test is: refusals, the
 * notice, replacing Tallyra's inventory with a backup of the old one, emptying the journal,
 * copying to the network folder and starting the batch file. A failure at the first two file steps
 * stops what follows, while later ones leave the local copies standing and add a sentence to the
 * status. TransferTest::transfer() runs one hand-over and answers its notice; the cases differ in
 * how they arrange folders, options, language and faults beforehand.
 */
#include "rewrite_window_test.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "store/Frm_NoticeCopy.h"
#include "store/tallyra_handover.h"
#include "support/scripted_dialogs.h"
#include "unstartable_batch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

const QByteArray kOwn = "7,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n";
// The status of a complete hand-over, with two blanks after the first sentence. Problems after the
// journal step are appended to this text, so several tests build on it.
const QString kDone = QStringLiteral("Inventory Copied.  Journal written.");

class TransferTest : public StoreWindowTest {
protected:
    void SetUp() override
    {
        StoreWindowTest::SetUp();
        writeFile(inventoryFolder() + QStringLiteral("Total_Inventory.txt"), kOwn);
        // A text the hand-over does not write itself, so a test can tell that the status line was
        // left alone.
        main().Txt_Status->setText(QStringLiteral("untouched"));
    }

    // Runs the hand-over; the notice, when it comes, gets `answer` clicked.
    bool transfer(bool continueOnNotice = true)
    {
        m_noticeShown = false;
        // Queued before the action is triggered so that it fires in the event loop of the notice.
        // The notice is also the context object, so the shot is dropped should that form be
        // destroyed first.
        QTimer::singleShot(0, &Forms::NoticeCopy(), [this, continueOnNotice] {
            Frm_NoticeCopy& notice = Forms::NoticeCopy();
            // Without a notice the shot fires in processEvents() below and must click nothing.
            if (!notice.isVisible())
                return;
            m_noticeShown = true;
            (continueOnNotice ? notice.Cmd_Continue : notice.Cmd_Cancel)->click();
        });
        main().TransferToTallyra->trigger();
        // True only for the exact text of a complete hand-over. A run that copied the files but
        // has more to report, such as a batch file that is missing, gives false.
        const bool done = main().Txt_Status->text() == QStringLiteral("Inventory Copied.  Journal written.");
        // A shot left in the queue could fire during a later call and click that call's notice
        // with this call's answer.
        QCoreApplication::processEvents(); // the shot above, when nothing was shown
        return done;
    }

    QString tallyra(const QString& name) const { return tallyraFolder() + QStringLiteral("/") + name; }
    // Lists files but not folders, sorted by name, so a comparison with the full list also reveals
    // an unexpected backup or journal.
    QStringList tallyraFiles() const { return QDir(tallyraFolder()).entryList(QDir::Files, QDir::Name); }

    // Writes Tallyra's options with the network copy switched on: 44 filler fields, then YES as
    // the 45th and the folder as the 46th. The folder is taken as given, so tests can name one
    // that is missing or not a full path.
    void networkOn(const QString& folder)
    {
        QStringList fields;
        for (int i = 1; i <= 44; ++i)
            fields << QStringLiteral("f");
        fields << QStringLiteral("YES") << folder;
        writeFile(
            tallyraOptionsFolder() + QStringLiteral("/Tallyra-Options.txt"), fields.join(u',').toLatin1() + "\r\n");
    }

    // An executable stand-in for Tallyra's batch file that leaves a mark.
    QString fakeMoveInventory()
    {
        // The script writes started.txt by a relative name, so the mark lands in Tallyra's folder
        // only if the batch is started with that as its working folder. The path of the mark is
        // returned for the caller to look for.
        const QString batch = tallyra(QStringLiteral("MoveInventory.bat"));
        writeFile(batch, "#!/bin/sh\necho ran > started.txt\n");
        QFile::setPermissions(batch, QFile::permissions(batch) | QFileDevice::ExeOwner);
        return tallyra(QStringLiteral("started.txt"));
    }

    static bool appears(const QString& file)
    {
        // The batch runs as a process of its own and may still be at work when the hand-over
        // returns. The wait ends as soon as the file is there and gives up after 500 rounds of 20
        // ms, about ten seconds.
        for (int round = 0; round < 500 && !QFileInfo::exists(file); ++round)
            QThread::msleep(20);
        return QFileInfo::exists(file);
    }

    bool m_noticeShown = false;
};

TEST_F(TransferTest, RefusalsComeBeforeTheNoticeAndTouchNoFile)
{
    writeFile(tallyra(QStringLiteral("Total_Inventory.txt")), "Tallyra's");
    // Each case spoils one thing in an otherwise working arrangement, and the status names the
    // refusal it must lead to.
    struct Case {
        const char* name;
        std::function<void(Frm_Vistrel&)> arrange;
        QString status;
    };
    const Case cases[] = {
        { "root_folder", [](Frm_Vistrel&) { Forms::GetOptions().Txt_FilePath->setText(QStringLiteral("c:\\")); },
            QStringLiteral("Error: Cannot Xfer from C:\\ to C:\\ !") },
        { "no_file_output", [](Frm_Vistrel&) { Forms::GetOptions().Txt_FilePath->setText(QStringLiteral("nofile")); },
            QStringLiteral("Error: No file to transfer!") },
        { "no_own_inventory",
            [this](Frm_Vistrel&) { QFile::remove(inventoryFolder() + QStringLiteral("Total_Inventory.txt")); },
            QStringLiteral("Error: No file to transfer!") },
        { "own_folder_as_tallyras", [this](Frm_Vistrel& w) { w.InventoryDataFileLocation = inventoryFolder(); },
            QStringLiteral("Error: Tallyra's inventory is this program's own inventory file. Nothing was copied.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what an earlier case changed: the own inventory may have been removed, and
        // either folder may point elsewhere.
        writeFile(inventoryFolder() + QStringLiteral("Total_Inventory.txt"), kOwn);
        Forms::GetOptions().Txt_FilePath->setText(inventoryFolder());
        main().InventoryDataFileLocation = tallyraFolder();
        c.arrange(main());
        EXPECT_FALSE(transfer());
        EXPECT_FALSE(m_noticeShown);
        EXPECT_EQ(main().Txt_Status->text(), c.status);
        // A single file in the list also rules out a backup, which would show that the replacement
        // had begun.
        EXPECT_EQ(tallyraFiles(), QStringList(QStringLiteral("Total_Inventory.txt")));
        EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), "Tallyra's");
        // Only the case that removed the own inventory may find it gone; a refusal must not create
        // or alter it.
        EXPECT_EQ(contentOf(inventoryFolder() + QStringLiteral("Total_Inventory.txt")),
            QString(c.name) == u"no_own_inventory" ? QByteArray("<missing>") : kOwn);
    }
}

TEST_F(TransferTest, ChangedRecordsGetTheWarningBoxAndTheStatusStays)
{
    main().InventoryChanged = true;
    // The answer is queued first because the box opens while the action runs.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    EXPECT_FALSE(transfer());
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    const platform::MessageRequest& box = ScriptedDialogs::instance().messages().front();
    EXPECT_EQ(box.text,
        QStringLiteral("Records have changed.\r\nYou must save before inventory transfer.\r\n"
                       "By clicking on button identified as:\r\n   .=====================. \r\n"
                       "   | Write Sorted Inventory + Empty   |\r\n   | Journal files & check for errors     |\r\n"
                       "   `====================='\r\non the main window."));
    EXPECT_EQ(box.title, QStringLiteral("Warning!"));
    EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    // This refusal speaks through its box alone, also in an attended run, while the refusals above
    // write to the status line.
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(tallyraFiles().isEmpty());
}

TEST_F(TransferTest, CancelChangesNothing)
{
    writeFile(tallyra(QStringLiteral("Total_Inventory.txt")), "Tallyra's");
    const QString started = fakeMoveInventory();
    EXPECT_FALSE(transfer(false));
    EXPECT_TRUE(m_noticeShown);
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("untouched"));
    // The exact list shows that no backup and no journal was made, and no started.txt either, so
    // the batch did not run.
    EXPECT_EQ(
        tallyraFiles(), QStringList({ QStringLiteral("MoveInventory.bat"), QStringLiteral("Total_Inventory.txt") }));
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), "Tallyra's");
}

TEST_F(TransferTest, ContinueReplacesWithBackupsCopiesToTheNetworkAndStartsTheBatch)
{
    writeFile(tallyra(QStringLiteral("Total_Inventory.txt")), "Tallyra's");
    writeFile(tallyra(QStringLiteral("JournalFile.txt")), "removed 12");
    const QString network = path(QStringLiteral("Network"));
    // The folder must exist, since the hand-over reports a missing network folder instead of
    // creating it.
    QDir().mkpath(network);
    networkOn(network);
    const QString started = fakeMoveInventory();

    EXPECT_TRUE(transfer());
    EXPECT_TRUE(m_noticeShown);
    EXPECT_EQ(main().Txt_Status->text(), kDone);
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), kOwn);
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("JournalFile.txt"))), QByteArray());
    // The backup carries the stopped clock's date and time as month, day, year, hour, minute and
    // second: 7 March 2024, 3:05:09 PM becomes 3-7-2024-3-05-09-PM.
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory-3-7-2024-3-05-09-PM.txt"))), "Tallyra's");
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("JournalFile-3-7-2024-3-05-09-PM.txt"))), "removed 12");
    EXPECT_EQ(contentOf(network + QStringLiteral("/Total_Inventory.txt")), kOwn);
    // The network folder gets an empty journal as well; a file that was not written would read as
    // "<missing>".
    EXPECT_EQ(contentOf(network + QStringLiteral("/JournalFile.txt")), QByteArray());
    EXPECT_EQ(contentOf(network + QStringLiteral("/MoveNetworkInventory.bat")), moveNetworkInventoryBatch());
    // The mark is waited for, as the batch may finish after the hand-over has returned.
    EXPECT_TRUE(appears(started));
    EXPECT_FALSE(main().InventoryChanged);
}

// Three runs, each failing one step later than the one before. They share their files, so the
// second run starts with the journal the first one left untouched, and the third with an inventory
// already replaced.
TEST_F(TransferTest, AFailingStepIsNamedAndWhatFollowsItIsNotDone)
{
    const QString network = path(QStringLiteral("Network"));
    QDir().mkpath(network);
    networkOn(network);
    const QString started = fakeMoveInventory();

    // Tallyra's inventory cannot be replaced: its journal stays too.
    writeFile(tallyra(QStringLiteral("Total_Inventory.txt")), "Tallyra's");
    writeFile(tallyra(QStringLiteral("JournalFile.txt")), "removed 12");
    platform::setReadOnly(tallyra(QStringLiteral("Total_Inventory.txt")));
    EXPECT_FALSE(transfer());
    // Only the fixed beginning and end are compared here; the reason between the brackets is
    // checked word for word in the Spanish test below.
    EXPECT_TRUE(main().Txt_Status->text().startsWith(
        QStringLiteral("Transfer failed: Tallyra's inventory was not replaced (")));
    EXPECT_TRUE(main().Txt_Status->text().endsWith(QStringLiteral("). Tallyra's files are unchanged.")));
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), "Tallyra's");
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("JournalFile.txt"))), "removed 12");

    // The journal cannot be emptied: the inventory is in place, the old journal kept.
    platform::clearReadOnly(tallyra(QStringLiteral("Total_Inventory.txt")));
    // With the inventory writable again the run gets past the first step and stops at the journal.
    platform::setReadOnly(tallyra(QStringLiteral("JournalFile.txt")));
    EXPECT_FALSE(transfer());
    EXPECT_TRUE(
        main().Txt_Status->text().startsWith(QStringLiteral("Inventory Copied. The journal was not emptied (")));
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), kOwn);
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("JournalFile.txt"))), "removed 12");

    // Neither run went on to the batch or the network folder.
    EXPECT_FALSE(QFileInfo::exists(started));
    EXPECT_TRUE(QDir(network).isEmpty());

    // An unreachable network folder: the local hand-over stands and the status says so.
    platform::clearReadOnly(tallyra(QStringLiteral("JournalFile.txt")));
    // The folder is not created, so the network copy fails after both local files are done.
    networkOn(path(QStringLiteral("Unreachable")));
    EXPECT_FALSE(transfer());
    EXPECT_TRUE(main().Txt_Status->text().startsWith(kDone + QStringLiteral(" The copy to the network folder ")));
    EXPECT_EQ(contentOf(tallyra(QStringLiteral("JournalFile.txt"))), QByteArray());
}

// A Spanish session reads why a step failed in Spanish, never in the
// system's English; the fixed texts of what was done come first.
TEST_F(TransferTest, AFailedStepSaysWhyInTheOperatorsLanguage)
{
    using platform::FileFault;
    using platform::FileStep;
    // This folder is named but not created, which is what its case needs.
    const QString missing = path(QStringLiteral("Documents/NoTallyra"));
    const QString unreachable = path(QStringLiteral("Unreachable"));
    const auto native = [](const QString& p) { return QDir::toNativeSeparators(p); };
    const QString inventory = native(tallyra(QStringLiteral("Total_Inventory.txt")));
    const QString journal = native(tallyra(QStringLiteral("JournalFile.txt")));
    const QString notReplaced
        = QStringLiteral("Falló la transferencia: el inventario del Tallyra no fue reemplazado (");
    const QString unchanged = QStringLiteral("). Los archivos del Tallyra no cambiaron.");
    // The arrangement of a case runs just before its hand-over, while the expected texts are
    // already put together here from the paths above.
    const struct {
        const char* behaviour;
        std::function<void()> arrange;
        QString status;
    } cases[] = {
        { "Tallyra's folder missing", [&] { main().InventoryDataFileLocation = missing; },
            notReplaced + native(missing + QStringLiteral("/Total_Inventory.txt")) + QStringLiteral(": la carpeta ")
                + native(missing) + QStringLiteral(" no existe") + unchanged },
        { "Tallyra's inventory read-only",
            [&] {
                writeFile(tallyra(QStringLiteral("Total_Inventory.txt")), "Tallyra's");
                platform::setReadOnly(tallyra(QStringLiteral("Total_Inventory.txt")));
            },
            notReplaced + inventory + QStringLiteral(" es de solo lectura") + unchanged },
        { "disk full under Tallyra's inventory",
            [] {
                // Makes the write to the file of this name fail as if the disk were full. The real
                // disk plays no part in it.
                platform::armFileFaultForTest(FileFault { FileStep::Write, 10, QStringLiteral("Total_Inventory.txt") });
            },
            notReplaced + inventory + QStringLiteral(": no queda espacio en el disco de ") + native(tallyraFolder())
                + unchanged },
        { "disk full under the journal",
            [] {
                platform::armFileFaultForTest(FileFault { FileStep::Write, 0, QStringLiteral("JournalFile.txt") });
            },
            QStringLiteral("Inventario copiado. El diario no fue vaciado (") + journal
                + QStringLiteral(": no queda espacio en el disco de ") + native(tallyraFolder())
                + QStringLiteral("); se conservó el diario anterior del Tallyra.") },
        { "network folder missing", [&] { networkOn(unreachable); },
            QStringLiteral("Inventario copiado.  Diario escrito. Falló la copia a la carpeta de red ") + unreachable
                + QStringLiteral(" (") + native(unreachable + QStringLiteral("/Total_Inventory.txt"))
                + QStringLiteral(": la carpeta ") + native(unreachable) + QStringLiteral(" no existe).") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const QString& name : tallyraFiles()) {
            // The flag must go first, since a read-only file cannot be removed on Windows. The
            // loop runs over a list taken beforehand, so removing files does not disturb it.
            platform::clearReadOnly(tallyra(name));
            QFile::remove(tallyra(name));
        }
        // Without its options Tallyra has no network folder, so that step speaks up only in the
        // case that sets one.
        QFile::remove(tallyraOptionsFolder() + QStringLiteral("/Tallyra-Options.txt"));
        // A batch file that can run keeps the status free of a sentence about a missing one.
        fakeMoveInventory();
        main().InventoryDataFileLocation = tallyraFolder();
        main().LanguageNumber = 2;
        // Comes after the folder and language are set, because a case may put another folder in
        // their place, and after the set-up writes, which an armed fault could otherwise hit.
        c.arrange();
        EXPECT_FALSE(transfer());
        // Disarmed right after the run, so that a fault that was not used up cannot reach the file
        // work of the next case.
        platform::clearFileFaultsForTest();
        EXPECT_EQ(main().Txt_Status->text(), c.status);
    }
}

// Tallyra's options naming the inventory folder itself: the other PCs get
// no journal or batch file there, and the operator hears of it.
TEST_F(TransferTest, ANetworkFolderThatIsTheOwnInventoryFolderIsNamed)
{
    fakeMoveInventory();
    QString folder = inventoryFolder();
    // Drops the final separator, so the options spell the folder differently from the window's own
    // setting. The match has to come from the place named, not from equal text.
    folder.chop(1);
    networkOn(folder);
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        main().LanguageNumber = qint16(language);
        // The result is not looked at: it would be false, as the status says more than that the
        // work is done.
        transfer();
        EXPECT_EQ(main().Txt_Status->text(),
            language == 2 ? QStringLiteral("Inventario copiado.  Diario escrito. La carpeta de red ") + folder
                    + QStringLiteral(" contiene el propio inventario de este programa; el diario y "
                                     "MoveNetworkInventory.bat no se pusieron allí.")
                          : kDone + QStringLiteral(" The network folder ") + folder
                    + QStringLiteral(" holds this program's own inventory; the journal and "
                                     "MoveNetworkInventory.bat were not put there."));
        // A copy to this network folder would have the own inventory as both source and target, so
        // its contents are checked as well as Tallyra's.
        EXPECT_EQ(contentOf(inventoryFolder() + QStringLiteral("Total_Inventory.txt")), kOwn);
        EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), kOwn);
    }
}

// Tallyra's options naming a folder without its drive or root: the copy
// would land wherever the program was started, so none is made.
TEST_F(TransferTest, ANetworkFolderThatIsNoFullPathIsRefusedAndNothingIsCopiedThere)
{
    // Two levels deep, so that a copy to ../x would land in StartedIn, where the test can see it,
    // and not outside the folders it looks into.
    const QString startedIn = path(QStringLiteral("StartedIn/Here"));
    ASSERT_TRUE(QDir().mkpath(startedIn));
    const QString before = QDir::currentPath();
    // A relative folder is resolved against the current folder, which therefore has to be one the
    // test can inspect.
    ASSERT_TRUE(QDir::setCurrent(startedIn));
    const struct {
        QString folder;
        int language;
        QString status;
    } cases[] = {
        { QStringLiteral("Share\\Inventory"), 1,
            kDone
                + QStringLiteral(
                    " The network folder Share\\Inventory is not a full path; nothing was copied there.") },
        { QStringLiteral("..\\x"), 2,
            QStringLiteral(
                "Inventario copiado.  Diario escrito. La carpeta de red ..\\x no es una ruta completa; no se "
                "copió nada allí.") },
        { QStringLiteral("../x"), 1,
            kDone + QStringLiteral(" The network folder ../x is not a full path; nothing was copied there.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        fakeMoveInventory();
        networkOn(c.folder);
        main().LanguageNumber = qint16(c.language);
        EXPECT_FALSE(transfer());
        EXPECT_EQ(main().Txt_Status->text(), c.status);
        EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), kOwn);
        // Here would receive a copy to Share\Inventory, its parent a copy to ../x; the first must
        // be empty and the second hold nothing but Here.
        EXPECT_TRUE(QDir(startedIn).isEmpty());
        EXPECT_EQ(QDir(path(QStringLiteral("StartedIn"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList(QStringLiteral("Here")));
    }
    // The current folder belongs to the whole process, so later tests would otherwise run in this
    // one's.
    QDir::setCurrent(before);
}

// Copied as it is, a UTF-16 inventory would give Tallyra no record.
TEST_F(TransferTest, AUtf16InventoryIsRefusedBeforeTheNoticeAndTouchesNoFile)
{
    writeFile(tallyra(QStringLiteral("Total_Inventory.txt")), "Tallyra's");
    const QString own = inventoryFolder() + QStringLiteral("Total_Inventory.txt");
    const QString record = QString::fromLatin1(kOwn);
    // The length is given because nearly half the bytes are zero: read as a C string, the text
    // would end after its first character. Two bytes per UTF-16 unit make size() * 2, in the byte
    // order of the machine.
    const QByteArray littleEndian(reinterpret_cast<const char*>(record.utf16()), record.size() * 2);
    const QString shown = QDir::toNativeSeparators(own);
    // The text must be recognized both by its leading mark FF FE and, without one, by its bytes
    // alone.
    const struct {
        const char* name;
        QByteArray bytes;
        int language;
        QString status;
    } cases[] = {
        { "with its byte-order mark", QByteArray("\xFF\xFE") + littleEndian, 1,
            QStringLiteral("Error: ") + shown
                + QStringLiteral(" is saved as Unicode (UTF-16) text, not as ANSI (Windows-1252) text, and was left "
                                 "as it is; save it again as ANSI text. Nothing was copied.") },
        { "without one, in Spanish", littleEndian, 2,
            QStringLiteral("Error: ") + shown
                + QStringLiteral(" está guardado como texto Unicode (UTF-16), no como texto ANSI (Windows-1252), y "
                                 "se dejó como está; guárdelo de nuevo como texto ANSI. No se copió nada.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(own, c.bytes);
        main().LanguageNumber = qint16(c.language);
        EXPECT_FALSE(transfer());
        EXPECT_FALSE(m_noticeShown);
        EXPECT_EQ(main().Txt_Status->text(), c.status);
        EXPECT_EQ(tallyraFiles(), QStringList(QStringLiteral("Total_Inventory.txt")));
        EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), "Tallyra's");
        // The refusal leaves the file in its encoding; it is not converted on the way.
        EXPECT_EQ(contentOf(own), c.bytes);
    }
}

TEST_F(TransferTest, ABatchFileNotStartedIsNamedAndTheFilesStayHandedOver)
{
    const QString batch = tallyra(QStringLiteral("MoveInventory.bat"));
    const QString shown = QDir::toNativeSeparators(batch);
    const struct {
        const char* name;
        int language;
        bool present; // a file that cannot run is there
        bool unattended;
        QString status;
    } cases[] = {
        { "missing", 1, false, false,
            kDone + QStringLiteral(" Tallyra's batch file ") + shown
                + QStringLiteral(" is missing and was not started.") },
        { "missing_unattended_needs_no_click", 1, false, true,
            kDone + QStringLiteral(" Tallyra's batch file ") + shown
                + QStringLiteral(" is missing and was not started.") },
        { "cannot_run", 1, true, false,
            kDone + QStringLiteral(" Tallyra's batch file ") + shown + QStringLiteral(" could not be started.") },
        { "cannot_run_in_spanish", 2, true, false,
            QStringLiteral(
                "Inventario copiado.  Diario escrito. No se pudo iniciar el archivo de proceso por lotes del "
                "Tallyra ")
                + shown + u'.' },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left a file under this name, and the cases of a missing batch
        // need it gone.
        QFile::remove(batch);
        // Lives until the end of the round, so the file that cannot run is still there when the
        // hand-over tries to start it.
        std::optional<UnstartableBatch> unstartable;
        if (c.present)
            unstartable.emplace(batch, "#!/bin/sh\necho ran > started.txt\n");
        // Filled anew for each case, so the empty journal found afterwards is the work of this run
        // and not of an earlier one.
        writeFile(tallyra(QStringLiteral("JournalFile.txt")), "removed 12");
        main().LanguageNumber = qint16(c.language);
        main().TransferRun = c.unattended;
        // The result would be false in each of these cases although the files were handed over, so
        // the status and the files are checked instead.
        transfer();
        EXPECT_EQ(main().Txt_Status->text(), c.status);
        EXPECT_EQ(contentOf(tallyra(QStringLiteral("Total_Inventory.txt"))), kOwn);
        EXPECT_EQ(contentOf(tallyra(QStringLiteral("JournalFile.txt"))), QByteArray());
        // The script would leave this mark if it ran after all.
        EXPECT_FALSE(QFileInfo::exists(tallyra(QStringLiteral("started.txt"))));
        // Not even the unattended case opens a box: the files are in place, and a box would hold
        // up the run until someone clicked it.
        EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
    }
}

TEST_F(TransferTest, UnattendedRunShowsNoNoticeAndBoxesEveryRefusal)
{
    fakeMoveInventory();
    // Marks the run as unattended, as the TRANSFER argument does at start-up; the notice is then
    // skipped and the files are copied at once.
    main().TransferRun = true;
    EXPECT_TRUE(transfer());
    EXPECT_FALSE(m_noticeShown);
    EXPECT_EQ(main().Txt_Status->text(), kDone);

    // Written in capitals here and in small letters in the refusal test above; both mean that no
    // file is written.
    Forms::GetOptions().Txt_FilePath->setText(QStringLiteral("NOFILE"));
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    EXPECT_FALSE(transfer());
    // One box in all: the refusal brings it, while the successful run before it showed none.
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().text, QStringLiteral("Error: No file to transfer!"));
}

} // namespace
