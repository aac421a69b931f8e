#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_problem.h"
#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using platform::FileFault;
using platform::FileStep;

class Replace : public ::testing::Test {
protected:
    QString target() const { return m_dir.filePath(QStringLiteral("Total_Inventory.txt")); }
    QString inFolder(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QByteArray content() const
    {
        QFile file(target());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void writeRaw(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

struct FailurePoint {
    const char* behaviour;
    FileFault fault;
};

TEST_F(Replace, EveryFailurePointKeepsTheOldFileOrLeavesNone)
{
    const QByteArray oldBytes = "1,old line\r\n2,old line\r\n";
    const QByteArray newBytes = "1,new line\r\n2,new line\r\n3,new line\r\n";
    const FailurePoint points[] = {
        { "the new file cannot be created", { FileStep::Open } },
        { "the first write fails", { FileStep::Write, 0 } },
        { "the disk fills after 13 bytes", { FileStep::Write, 13 } },
        { "the flush fails", { FileStep::Flush } },
        { "the sync fails", { FileStep::Sync } },
        { "the rename is refused", { FileStep::Rename } },
    };
    for (const FailurePoint& point : points) {
        for (const bool oldPresent : { true, false }) {
            SCOPED_TRACE(std::string(point.behaviour) + (oldPresent ? ", old file present" : ", no old file"));
            QFile::remove(target());
            if (oldPresent)
                writeRaw(target(), oldBytes);
            const QStringList before = entries();

            platform::ScopedFileFault fault(point.fault);
            const platform::ReplaceResult result = platform::replaceFile(target(), newBytes);
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.errorText.isEmpty());
            EXPECT_EQ(content(), oldPresent ? oldBytes : QByteArray("<none>"));
            EXPECT_EQ(entries(), before);
        }
    }
    // Nothing is left armed and the same call now goes through.
    EXPECT_TRUE(platform::replaceFile(target(), newBytes).ok);
    EXPECT_EQ(content(), newBytes);
}

TEST_F(Replace, FaultOnAnotherFileLeavesThisOneAlone)
{
    platform::ScopedFileFault fault(FileFault { FileStep::Rename, 0, QStringLiteral("Vacancies.txt") });
    EXPECT_TRUE(platform::replaceFile(target(), "bytes").ok);
    EXPECT_FALSE(platform::replaceFile(inFolder("vacancies.TXT"), "bytes").ok);
}

// A real write limit, not the seam: the kernel refuses bytes past 64 with
// EFBIG, as a full disk refuses them with ENOSPC.
TEST_F(Replace, RealRefusedWriteIsCaught)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "needs the kernel's limit on a process's file size (Linux only)";
#else
    writeRaw(target(), "old\r\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 64, 64 };
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = platform::replaceFile(target(), QByteArray(4096, 'x')).ok;
        _exit(ok ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the refused write was reported as success";
    EXPECT_EQ(content(), QByteArray("old\r\n"));
    EXPECT_EQ(entries(), QStringList { QStringLiteral("Total_Inventory.txt") });
#endif
}

TEST_F(Replace, LeftoverTemporariesInTheFolderGoOthersStay)
{
    const QStringList ours = {
        QStringLiteral(".Total_Inventory.txt.vistrel-k3f9x0qa.tmp"),
        QStringLiteral(".total_inventory.TXT.vistrel-00000000.tmp"),
        // a dated backup's, a report's and a Tallyra backup's: each has a new
        // name every time, so only a sweep of the folder removes them
        QStringLiteral(".total_Inventory-1-17-2022 3-05-09-PM.txt.vistrel-a1b2c3d4.tmp"),
        QStringLiteral(".ErrorReport 1-17-2022.txt.vistrel-zzzzzzzz.tmp"),
        QStringLiteral(".Other.txt.vistrel-k3f9x0qa.tmp"),
    };
    const QStringList notOurs = {
        QStringLiteral("Total_Inventory.txt.backup"), // the operator's
        QStringLiteral(".Total_Inventory.txt.vistrel-k3f9x0q.tmp"), // not a name we make
        QStringLiteral(".Total_Inventory.txt.vistrel-k3f9x0qa.tmp~"), // not a name we make
        QStringLiteral("Other.txt.vistrel-k3f9x0qa.tmp"), // not a name we make
        QStringLiteral("..vistrel-k3f9x0qa.tmp"), // not a name we make
    };
    for (const QString& name : ours + notOurs)
        writeRaw(m_dir.filePath(name), "x");
    ASSERT_TRUE(platform::setReadOnly(m_dir.filePath(ours[0])));
    // Another folder's leftovers are that folder's business.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    const QString elsewhere = m_dir.filePath(QStringLiteral("sub/.Other.txt.vistrel-k3f9x0qa.tmp"));
    writeRaw(elsewhere, "x");

    ASSERT_TRUE(platform::replaceFile(target(), "new").ok);
    QStringList expected = notOurs;
    expected << QStringLiteral("Total_Inventory.txt") << QStringLiteral("sub");
    expected.sort();
    QStringList left = entries();
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    for (const QString& name : ours)
        EXPECT_TRUE(platform::isReplaceTemporary(name)) << name.toStdString();
}

TEST_F(Replace, MarksComeWithTheNewFile)
{
    writeRaw(target(), "old");
    ASSERT_TRUE(platform::setReadOnly(target()));
    // Unasked, a read-only file is refused; asked to keep the mark, it is replaced.
    EXPECT_FALSE(platform::replaceFile(target(), "new").ok);
    EXPECT_TRUE(platform::replaceFile(target(), "new", { .readOnly = true, .hidden = true }).ok);
    EXPECT_EQ(content(), QByteArray("new"));
    EXPECT_TRUE(platform::isReadOnly(target()));

    // A failure with the marks asked for leaves the read-only old file and no
    // read-only temporary.
    platform::ScopedFileFault fault(FileFault { FileStep::Rename });
    EXPECT_FALSE(platform::replaceFile(target(), "newer", { .readOnly = true }).ok);
    EXPECT_EQ(content(), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList { QStringLiteral("Total_Inventory.txt") });
}

// The inventory may be a symbolic link to a copy kept elsewhere: a replace
// puts the new content where the link leads and leaves the link a link.
TEST_F(Replace, ALinkStaysALinkAndItsFileTakesTheContent)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a symbolic link to a file needs administrator rights on Windows (QFile::link makes a "
                    "shortcut file, which no path leads through)";
#endif
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("kept")));
    const QString kept = inFolder("kept/Total_Inventory.txt");
    const QString between = inFolder("between.txt");
    struct Case {
        const char* behaviour;
        bool oldFile; // the file the link leads to exists
        bool twoLinks; // the link leads to a link that leads to the file
    };
    const Case cases[] = {
        { "a link to a file", true, false },
        { "a link to a link to a file", true, true },
        { "a link to a file not made yet", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QFile::remove(target());
        QFile::remove(between);
        QFile::remove(kept);
        if (c.oldFile)
            writeRaw(kept, "old");
        if (c.twoLinks) {
            ASSERT_TRUE(QFile::link(kept, between));
            ASSERT_TRUE(QFile::link(between, target()));
        } else {
            ASSERT_TRUE(QFile::link(kept, target()));
        }
        ASSERT_TRUE(platform::replaceFile(target(), "new").ok);
        EXPECT_TRUE(QFileInfo(target()).isSymbolicLink());
        if (c.twoLinks) {
            EXPECT_TRUE(QFileInfo(between).isSymbolicLink());
        }
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("new"));
        EXPECT_TRUE(QDir(inFolder("kept")).entryList(QDir::Hidden | QDir::Files).size() == 1);
    }

    // Read-only where it leads: refused, and the file is as it was.
    ASSERT_TRUE(platform::setReadOnly(kept));
    EXPECT_FALSE(platform::replaceFile(target(), "newer").ok);
    EXPECT_EQ(content(), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(target()).isSymbolicLink());
    platform::clearReadOnly(kept);
}

// The reasons a writer passes on are the system's words; what they say went
// wrong is read from them, in whatever language the system speaks.
TEST_F(Replace, TheReasonsKindIsReadFromTheSystemsWords)
{
    using platform::FileProblem;
    const struct {
        const char* behaviour;
        QString reason;
        FileProblem expected;
    } cases[] = {
#ifdef Q_OS_WIN
        { "disk full", qt_error_string(ERROR_DISK_FULL), FileProblem::DiskFull },
        { "disk full at the end of a file", qt_error_string(ERROR_HANDLE_DISK_FULL), FileProblem::DiskFull },
        { "access refused", qt_error_string(ERROR_ACCESS_DENIED), FileProblem::NoPermission },
        { "write-protected disk", qt_error_string(ERROR_WRITE_PROTECT), FileProblem::NoPermission },
        { "held by another program", qt_error_string(ERROR_SHARING_VIOLATION), FileProblem::InUse },
        { "network path not found", qt_error_string(ERROR_BAD_NETPATH), FileProblem::NetworkUnreachable },
        { "server gone", qt_error_string(ERROR_NETNAME_DELETED), FileProblem::NetworkUnreachable },
        { "no such file", qt_error_string(ERROR_FILE_NOT_FOUND), FileProblem::Other },
#else
        { "disk full", qt_error_string(ENOSPC), FileProblem::DiskFull },
        { "quota used up", qt_error_string(EDQUOT), FileProblem::DiskFull },
        { "access refused", qt_error_string(EACCES), FileProblem::NoPermission },
        { "read-only disk", qt_error_string(EROFS), FileProblem::NoPermission },
        { "held by another program", qt_error_string(EBUSY), FileProblem::InUse },
        { "network down", qt_error_string(ENETUNREACH), FileProblem::NetworkUnreachable },
        { "server gone", qt_error_string(EHOSTDOWN), FileProblem::NetworkUnreachable },
        { "no such file", qt_error_string(ENOENT), FileProblem::Other },
#endif
        { "after the file's name, as the writers give them",
            QStringLiteral("C:\\Stock\\Total_Inventory.txt: ") + platform::systemWordsFor(FileProblem::InUse),
            FileProblem::InUse },
        { "the seam's refused rename", QStringLiteral("the new file could not take the place of the old one"),
            FileProblem::Other },
        { "nothing said", QString(), FileProblem::Other },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::fileProblemOf(c.reason), c.expected) << c.behaviour;

    // The failing-file seam's full disk reads as one too.
    platform::ScopedFileFault full(FileFault { FileStep::Write, 3 });
    const platform::ReplaceResult written = platform::replaceFile(target(), "abcdef");
    ASSERT_FALSE(written.ok);
    EXPECT_EQ(platform::fileProblemOf(written.errorText), FileProblem::DiskFull) << written.errorText.toStdString();
}

} // namespace
