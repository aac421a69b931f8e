/*
 * Starts the application with various command lines and checks what the TRANSFER argument does:
 * hand the inventory to Tallyra's folder without the notice, then end with an exit code. Code 0
 * stands for a finished hand-over, code 2 for a refused one or one whose batch file did not start.
 * The fixture lays out options and inventory, catches the requested end and cancels a notice that
 * appears, so startWith() can run inside the test process. Parameterized cases put pipes, device
 * links and folders in place of the files involved, and the last test runs the real executable in
 * a home folder of its own.
 */
#include "../options_load/options_start.h"

#include "entry/Frm_Vistrel.h"
#include "platform/command_line.h"
#include "platform/process.h"
#include "store/Frm_NoticeCopy.h"
#include "support/child_helper.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "unstartable_batch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include "support/shell_folders.h"
#endif

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

// One record with its line end. The hand-over copies bytes, so the tests compare Tallyra's file
// with exactly this.
const QByteArray kOwn = "7,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n";

// Start-up with a command line: the end it asks for is caught, so the test
// sees the exit code.
class TransferStart : public OptionsStartTest {
protected:
    void SetUp() override
    {
        OptionsStartTest::SetUp();
        writeOptions(lineWith({ { 16, "NO" } }));
        writeFile(inventory(), kOwn);
        // The hook only notes the code. Start-up runs inside the test process, which a real end
        // would take down with it.
        platform::setEndProgramHookForTest([this](int code) { m_exitCode = code; });
    }

    QString inventory() const { return m_root.filePath(QStringLiteral("Documents/Glasses_Data/Total_Inventory.txt")); }
    QString tallyraInventory() const
    {
        return m_root.filePath(QStringLiteral("Documents/Tallyra/Total_Inventory.txt"));
    }

    // An executable stand-in for Tallyra's batch file in `tallyraFolder`.
    static void fakeBatch(const QString& tallyraFolder)
    {
        // The shebang line and the owner's execute permission let a Unix system run the file
        // directly; the permission is added to those the file already has.
        const QString batch = QDir(tallyraFolder).filePath(QStringLiteral("MoveInventory.bat"));
        writeFile(batch, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(batch, QFile::permissions(batch) | QFileDevice::ExeOwner);
    }

    // Start-up; a notice that comes is cancelled and noted.
    void startWith(const QStringList& arguments)
    {
        platform::setCommandLineForTest(arguments);
        m_noticeShown = false;
        // Queued before start(), because a notice waits in an event loop of its own and the shot
        // has to fire inside that loop. Queued afterwards, it would come too late to close the
        // notice.
        QTimer::singleShot(0, [this] {
            if (Forms::NoticeCopy().isVisible()) {
                m_noticeShown = true;
                Forms::NoticeCopy().Cmd_Cancel->click();
            }
        });
        start();
    }

    // Empty as long as no end was asked for, which is different from a code of 0: the tests for an
    // ordinary start check that it is still empty.
    std::optional<int> m_exitCode;
    bool m_noticeShown = false;
};

TEST_F(TransferStart, MarkerSetsInventoryChanged)
{
    startWith({});
    EXPECT_FALSE(main().InventoryChanged);
    // The second start needs fresh forms, or it would find the state the first one left in them.
    Forms::unloadAll();
    // The marker's name is written here in other letter case than in the refusal test below, and
    // both must be found.
    writeFile(m_root.filePath(QStringLiteral("Documents/Glasses_Data/need_SORT.flg")), "options");
    startWith({});
    EXPECT_TRUE(main().InventoryChanged);
    EXPECT_FALSE(m_exitCode);
}

TEST_F(TransferStart, TransferInAnyCaseHandsOverWithoutTheNoticeAndEnds)
{
    // Without a batch file the run would end with code 2 although the files were copied.
    fakeBatch(m_root.filePath(QStringLiteral("Documents/Tallyra")));
    startWith({ QStringLiteral("transfer") });
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_FALSE(m_noticeShown);
    EXPECT_EQ(contentOf(tallyraInventory()), kOwn);
    // Ended before the rest of the start-up.
    EXPECT_FALSE(main().LowAddPopupFlag);
}

TEST_F(TransferStart, RefusedTransferIsBoxedAndEndsWithItsOwnCode)
{
    // The marker makes start-up take the records as changed, and changed records are not handed
    // over until they are saved.
    writeFile(m_root.filePath(QStringLiteral("Documents/Glasses_Data/Need_sort.flg")), "options");
    // The answer has to be waiting before start-up, since the box opens during it.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    startWith({ QStringLiteral("TRANSFER") });
    EXPECT_EQ(m_exitCode, 2);
    EXPECT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(contentOf(tallyraInventory()), "<missing>");
}

// The files are handed over, but whoever scheduled the run must not take
// it for done; the status line says why, and no box waits for a click.
TEST_F(TransferStart, TransferWhoseBatchFileDidNotStartEndsWithItsOwnCode)
{
    const QString folder = m_root.filePath(QStringLiteral("Documents/Tallyra"));
    const QString shown = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("MoveInventory.bat")));
    const struct {
        const char* name;
        bool present;
        QString ending;
    } cases[] = {
        { "missing", false, QStringLiteral(" is missing and was not started.") },
        { "cannot_run", true, QStringLiteral(" could not be started.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts up anew, so the status line read below comes from its own run.
        Forms::unloadAll();
        const QString batch = QDir(folder).filePath(QStringLiteral("MoveInventory.bat"));
        QFile::remove(batch);
        // Declared outside the condition so that the file that cannot run stays in place until the
        // end of this round, past the start-up.
        std::optional<UnstartableBatch> unstartable;
        if (c.present)
            unstartable.emplace(batch, "#!/bin/sh\nexit 0\n");
        // Both cases expect code 2, so a code left from the first would hide a second run that
        // asked for no end.
        m_exitCode.reset();
        startWith({ QStringLiteral("TRANSFER") });
        EXPECT_EQ(m_exitCode, 2);
        EXPECT_EQ(main().Txt_Status->text(),
            QStringLiteral("Inventory Copied.  Journal written. Tallyra's batch file ") + shown + c.ending);
        EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
        EXPECT_EQ(contentOf(tallyraInventory()), kOwn);
    }
}

TEST_F(TransferStart, OtherArgumentsStartAsUsual)
{
    // The argument must match as a whole: TRANSFER2 begins with the right word but leads to an
    // ordinary start, with no exit code and no copy.
    startWith({ QStringLiteral("TRANSFER2") });
    EXPECT_FALSE(m_exitCode);
    EXPECT_FALSE(m_noticeShown);
    EXPECT_EQ(contentOf(tallyraInventory()), "<missing>");
}

// Tallyra's inventory, journal or options, or the own inventory, as no
// regular file: read half way through the hand-over it would hang it for
// good or fill the memory, with Tallyra's inventory perhaps already replaced.
// The unattended run refuses before any file is touched, says why, and ends.
struct NoTallyraFile {
    const char* name;
    const char* file; // below the temporary root
    testfiles::NoFile kind;
};

void PrintTo(const NoTallyraFile& c, std::ostream* out)
{
    *out << c.file << " as " << testfiles::nameOf(c.kind);
}

class TransferStartNoFile : public TransferStart, public ::testing::WithParamInterface<NoTallyraFile> { };

TEST_P(TransferStartNoFile, IsRefusedBeforeAnyFileIsTouchedAndTheRunEnds)
{
    const NoTallyraFile& c = GetParam();
    const QString tallyra = m_root.filePath(QStringLiteral("Documents/Tallyra"));
    const QString options = m_root.filePath(QStringLiteral("AllUsers/Application Data/Tallyra"));
    const QString network = m_root.filePath(QStringLiteral("Network"));
    // Known contents in Tallyra's files let the comparison at the end notice a replacement, a
    // backup or an emptied journal.
    writeFile(tallyraInventory(), "Tallyra's");
    writeFile(tallyra + QStringLiteral("/JournalFile.txt"), "removed 12");
    // The network switch and folder are the 45th and 46th fields, after 44 fillers. With a network
    // folder set, a copy that went there too early would be seen.
    QStringList fields(44, QStringLiteral("f"));
    fields << QStringLiteral("YES") << network;
    writeFile(options + QStringLiteral("/Tallyra-Options.txt"), fields.join(u',').toLatin1() + "\r\n");
    ASSERT_TRUE(QDir().mkpath(network));
    fakeBatch(tallyra);
    const QString path = m_root.filePath(QString::fromLatin1(c.file));
    // The ordinary file written above, or by SetUp() for the own inventory, must make room before
    // a pipe, link or folder can take its name.
    QFile::remove(path);
    if (!testfiles::makeNoFile(c.kind, path))
        GTEST_SKIP() << testfiles::nameOf(c.kind) << " cannot lie in a Windows folder";
    // The folders are recorded after the odd file is in place, so a difference found later can
    // only come from the run.
    const QString folders[] = { tallyra, options, network, m_root.filePath(QStringLiteral("Documents/Glasses_Data")) };
    std::vector<QMap<QString, QByteArray>> before;
    for (const QString& folder : folders)
        before.push_back(testfiles::treeOf(folder));

    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    startWith({ QStringLiteral("TRANSFER") });

    EXPECT_EQ(m_exitCode, 2);
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    const QString shown = QDir::toNativeSeparators(path);
    // A folder has its own wording; pipes and device links share the other one. The box then reads
    // "Error: ", the path with its reason, and ". Nothing was copied."
    const QString what = c.kind == testfiles::NoFile::Folder
        ? shown + QStringLiteral(" is a folder, not a file")
        : shown + QStringLiteral(" is no ordinary file (a device or a pipe); nothing was read from it");
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().text,
        QStringLiteral("Error: ") + what + QStringLiteral(". Nothing was copied."));
    for (std::size_t i = 0; i < std::size(folders); ++i)
        EXPECT_EQ(testfiles::treeOf(folders[i]), before[i]) << folders[i].toStdString();
}

// Crosses four files with three kinds into twelve cases. The structures keep plain pointers, which
// stay valid because they point to string literals.
std::vector<NoTallyraFile> noTallyraFiles()
{
    const std::pair<const char*, const char*> files[] = {
        { "TallyrasInventory", "Documents/Tallyra/Total_Inventory.txt" },
        { "TallyrasJournal", "Documents/Tallyra/JournalFile.txt" },
        { "TallyrasOptions", "AllUsers/Application Data/Tallyra/Tallyra-Options.txt" },
        { "OwnInventory", "Documents/Glasses_Data/Total_Inventory.txt" },
    };
    std::vector<NoTallyraFile> cases;
    for (const auto& [name, file] : files) {
        for (const auto kind :
            { testfiles::NoFile::NamedPipe, testfiles::NoFile::DeviceLink, testfiles::NoFile::Folder })
            cases.push_back({ name, file, kind });
    }
    return cases;
}

std::string noTallyraFileName(const ::testing::TestParamInfo<NoTallyraFile>& param)
{
    // A new kind needs an entry here, as at() throws for one it does not know.
    static const std::map<testfiles::NoFile, std::string> kinds = { { testfiles::NoFile::NamedPipe, "Pipe" },
        { testfiles::NoFile::DeviceLink, "DeviceLink" }, { testfiles::NoFile::Folder, "Folder" } };
    // The parentheses make '_' join the std::string first. Without them '_' would be added to the
    // const char* as a number and move the pointer. A finished name reads TallyrasInventory_Pipe.
    return param.param.name + ('_' + kinds.at(param.param.kind));
}

INSTANTIATE_TEST_SUITE_P(HandOverFiles, TransferStartNoFile, ::testing::ValuesIn(noTallyraFiles()), noTallyraFileName);

// The program itself, started by the batch file of another PC.
TEST_F(TransferStart, ProgramStartedWithTransferEndsOnItsOwnWithCodeZero)
{
    // A separate process knows nothing of the hooks and folders set for the test process, so it
    // gets a whole home of its own, reached through its environment.
    QTemporaryDir home;
    const QString options = home.filePath(QStringLiteral("AllUsers/Application Data/Vistrel/Vistrel-Options.txt"));
    QStringList fields = lineWith({ { 16, "NO" } }).split(u',');
    // This field holds the inventory folder and must point into the new home before the options
    // are written.
    fields[2] = home.filePath(QStringLiteral("Documents/Glasses_Data/"));
    writeFile(options, (fields.join(u',') + QStringLiteral("\r\n")).toUtf8());
    writeFile(home.filePath(QStringLiteral("Documents/Glasses_Data/Total_Inventory.txt")), kOwn);
    fakeBatch(home.filePath(QStringLiteral("Documents/Tallyra")));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(
        QStringLiteral("ALLUSERSPROFILE"), QDir::toNativeSeparators(home.filePath(QStringLiteral("AllUsers"))));
#ifdef Q_OS_WIN
    // Windows' program finds My Documents through the registry, not the home folder.
    ShellFolders shellFolders;
    ASSERT_TRUE(shellFolders.isOpen());
    shellFolders.set(REG_SZ, QDir::toNativeSeparators(home.filePath(QStringLiteral("Documents"))));
#endif
    // Lets the program run where there is no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VISTREL_PROGRAM), { QStringLiteral("TRANSFER") });
    ASSERT_TRUE(program.waitForStarted());
    // A notice or box would wait for a click that never comes.
    if (!program.waitForFinished(childhelper::kStartMs)) {
        program.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        program.waitForFinished();
        FAIL() << "the unattended hand-over waited for the operator";
    }
    // Checked first because an exit code has no meaning after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(contentOf(home.filePath(QStringLiteral("Documents/Tallyra/Total_Inventory.txt"))), kOwn);
    // An empty result proves that the journal was created, since a file that is not there reads as
    // "<missing>".
    EXPECT_EQ(contentOf(home.filePath(QStringLiteral("Documents/Tallyra/JournalFile.txt"))), QByteArray());
}

} // namespace
