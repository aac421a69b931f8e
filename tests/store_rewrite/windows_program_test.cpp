// The Windows program itself: the unattended hand-over of "TRANSFER" and a
// second copy refused while one runs. Runs on Windows or under Wine
// elsewhere it is skipped. The program is the installed
// %ProgramFiles%\Vistrel\vistrel.exe, or the one VISTREL_PROGRAM_EXE names.
// The test points the registry value "Personal" at its own documents folder
// for the run and puts the value back afterwards.
#include "../options_load/options_start.h"

#include "app/exit_codes.h"
#include "entry/Frm_Vistrel.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "support/child_helper.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include "support/shell_folders.h"

#include <windows.h>
#endif

#include <memory>

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

const QByteArray kOwn = "7,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n";

QString programPath()
{
    const QString named = qEnvironmentVariable("VISTREL_PROGRAM_EXE");
    if (!named.isEmpty())
        return named;
    return qEnvironmentVariable("ProgramFiles") + QStringLiteral("\\Vistrel\\vistrel.exe");
}

// Runs the event loop until `done` holds; false after half a minute.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer giveUp(childhelper::kStartMs);
    while (!done()) {
        if (giveUp.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

class WindowsProgramTest : public OptionsStartTest {
protected:
    void SetUp() override
    {
#ifndef Q_OS_WIN
        GTEST_SKIP() << "the Windows program, run on Windows or under Wine";
#else
        if (!QFileInfo::exists(programPath()))
            GTEST_SKIP() << "no program at " << programPath().toStdString()
                         << ": install the package or name it in VISTREL_PROGRAM_EXE";
        OptionsStartTest::SetUp();
        m_setUp = true;
        m_shellFolders = std::make_unique<ShellFolders>();
        ASSERT_TRUE(m_shellFolders->isOpen());
        m_shellFolders->set(REG_SZ, QDir::toNativeSeparators(m_root.filePath(QStringLiteral("Documents"))));
        // A port named by no device: one mapped to a serial device of the
        // machine under Wine would hold the start in its first wait.
        writeOptions(lineWith({ { 2, "18" }, { 16, "NO" } }));
        writeFile(inventory(), kOwn);
#endif
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
#ifdef Q_OS_WIN
        m_shellFolders.reset();
#endif
        if (m_setUp)
            OptionsStartTest::TearDown();
    }

    void startProgram(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ALLUSERSPROFILE"), QDir::toNativeSeparators(m_root.filePath("AllUsers")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_program.setProcessEnvironment(environment);
        m_program.start(programPath(), arguments);
    }

    QString documents(const char* name) const
    {
        return m_root.filePath(QStringLiteral("Documents/") + name);
    }
    QString inventory() const
    {
        return documents("Glasses_Data/Total_Inventory.txt");
    }

#ifdef Q_OS_WIN
    std::unique_ptr<ShellFolders> m_shellFolders;
#endif
    QProcess m_program;
    bool m_setUp = false;
};

TEST_F(WindowsProgramTest, TransferHandsOverThroughTallyrasBatchFileAndEnds)
{
    // The batch file runs in the command interpreter and leaves a marker.
    writeFile(documents("Tallyra/MoveInventory.bat"), "@echo off\r\necho moved> \"%~dp0moved.txt\"\r\n");
    startProgram({ QStringLiteral("TRANSFER") });
    ASSERT_TRUE(m_program.waitForStarted()) << programPath().toStdString();
    ASSERT_TRUE(waitFor([this] { return m_program.state() == QProcess::NotRunning; }))
        << "the unattended hand-over waited for the operator; Tallyra's folder holds "
        << QDir(documents("Tallyra")).entryList(QDir::Files).join(u' ').toStdString() << "; it said "
        << m_program.readAllStandardError().toStdString();
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0);
    EXPECT_EQ(contentOf(documents("Tallyra/Total_Inventory.txt")), kOwn);
    EXPECT_EQ(contentOf(documents("Tallyra/JournalFile.txt")), QByteArray());
    EXPECT_TRUE(waitFor([this] { return QFileInfo::exists(documents("Tallyra/moved.txt")); }))
        << "Tallyra's batch file did not run";
}

// This test is the second copy; the program started first holds the lock.
TEST_F(WindowsProgramTest, SecondCopyIsRefusedWhileTheProgramRuns)
{
#ifdef Q_OS_WIN
    startProgram({});
    ASSERT_TRUE(m_program.waitForStarted()) << programPath().toStdString();
    // The running copy protects its options file once it is past its own
    // look for another copy, its lock taken.
    const std::wstring options = QDir::toNativeSeparators(optionsFile()).toStdWString();
    ASSERT_TRUE(waitFor([&] {
        const DWORD attributes = GetFileAttributesW(options.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
    })) << "the program did not start";

    std::optional<int> exitCode;
    platform::setEndProgramHookForTest([&exitCode](int code) { exitCode = code; });
    // The caught end returns, and the start-up asks once more.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    platform::takeSingleInstanceLock(QStringLiteral("Vistrel"));
    start();
    platform::releaseSingleInstanceLock();
    platform::setEndProgramHookForTest({});
    EXPECT_EQ(exitCode, kExitRefused);
    ASSERT_FALSE(ScriptedDialogs::instance().messages().empty());
    for (const platform::MessageRequest& message : ScriptedDialogs::instance().messages())
        EXPECT_EQ(message.text, u"Vistrel is already running");
#endif
}

} // namespace
