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
#include <QProcess>
#include <QTimer>

#include <optional>

#ifdef Q_OS_WIN
#include "support/shell_folders.h"
#endif

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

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
        const QString batch = QDir(tallyraFolder).filePath(QStringLiteral("MoveInventory.bat"));
        writeFile(batch, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(batch, QFile::permissions(batch) | QFileDevice::ExeOwner);
    }

    // Start-up; a notice that comes is cancelled and noted.
    void startWith(const QStringList& arguments)
    {
        platform::setCommandLineForTest(arguments);
        m_noticeShown = false;
        QTimer::singleShot(0, [this] {
            if (Forms::NoticeCopy().isVisible()) {
                m_noticeShown = true;
                Forms::NoticeCopy().Cmd_Cancel->click();
            }
        });
        start();
    }

    std::optional<int> m_exitCode;
    bool m_noticeShown = false;
};

TEST_F(TransferStart, MarkerSetsInventoryChanged)
{
    startWith({});
    EXPECT_FALSE(main().InventoryChanged);
    Forms::unloadAll();
    writeFile(m_root.filePath(QStringLiteral("Documents/Glasses_Data/need_SORT.flg")), "options");
    startWith({});
    EXPECT_TRUE(main().InventoryChanged);
    EXPECT_FALSE(m_exitCode);
}

TEST_F(TransferStart, TransferInAnyCaseHandsOverWithoutTheNoticeAndEnds)
{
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
    writeFile(m_root.filePath(QStringLiteral("Documents/Glasses_Data/Need_sort.flg")), "options");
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
        Forms::unloadAll();
        const QString batch = QDir(folder).filePath(QStringLiteral("MoveInventory.bat"));
        QFile::remove(batch);
        std::optional<UnstartableBatch> unstartable;
        if (c.present)
            unstartable.emplace(batch, "#!/bin/sh\nexit 0\n");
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
    startWith({ QStringLiteral("TRANSFER2") });
    EXPECT_FALSE(m_exitCode);
    EXPECT_FALSE(m_noticeShown);
    EXPECT_EQ(contentOf(tallyraInventory()), "<missing>");
}

// The program itself, started by the batch file of another PC.
TEST_F(TransferStart, ProgramStartedWithTransferEndsOnItsOwnWithCodeZero)
{
    QTemporaryDir home;
    const QString options = home.filePath(QStringLiteral("AllUsers/Application Data/Vistrel/Vistrel-Options.txt"));
    QStringList fields = lineWith({ { 16, "NO" } }).split(u',');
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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VISTREL_PROGRAM), { QStringLiteral("TRANSFER") });
    ASSERT_TRUE(program.waitForStarted());
    // A notice or box would wait for a click that never comes.
    if (!program.waitForFinished(childhelper::kStartMs)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the unattended hand-over waited for the operator";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(contentOf(home.filePath(QStringLiteral("Documents/Tallyra/Total_Inventory.txt"))), kOwn);
    EXPECT_EQ(contentOf(home.filePath(QStringLiteral("Documents/Tallyra/JournalFile.txt"))), QByteArray());
}

} // namespace
