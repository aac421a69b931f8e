#include "platform/single_instance.h"
#include "support/child_helper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SingleInstance : public ::testing::Test {
protected:
    // Another process makes the lock `title` in `folder` (empty: the
    // program's own place) and tells whether it saw a copy running; with
    // `abandon` it ends holding its lock, as a crash would.
    static int inChild(const QString& title, const QString& folder, bool abandon = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VISTREL_LOCK_TITLE"), title);
        environment.insert(QStringLiteral("VISTREL_LOCK_FOLDER"), folder);
        environment.insert(QStringLiteral("VISTREL_LOCK_ABANDON"), abandon ? QStringLiteral("1") : QString());
        const std::unique_ptr<QProcess> child = childhelper::start("LocksOnce", environment);
        if (!child->waitForFinished(childhelper::kStartMs) || child->exitStatus() != QProcess::NormalExit)
            return -1;
        return child->exitCode();
    }
    int anotherSeenByChild() { return inChild(kTitle, m_folder.path()); }

    const QString kTitle = QStringLiteral("Vistrel");
    QTemporaryDir m_folder;
};

VISTREL_CHILD_HELPER(SingleInstance, LocksOnce)
{
    const QString folder = qEnvironmentVariable("VISTREL_LOCK_FOLDER");
    auto* lock = new platform::SingleInstanceLock(qEnvironmentVariable("VISTREL_LOCK_TITLE"), folder);
    const int seen = lock->anotherInstanceRunning() ? 1 : 0;
    if (qEnvironmentVariableIsEmpty("VISTREL_LOCK_ABANDON"))
        delete lock;
    std::fflush(nullptr);
    std::_Exit(seen);
}

TEST_F(SingleInstance, SecondCopySeesTheFirstUntilItEnds)
{
    {
        platform::SingleInstanceLock first(kTitle, m_folder.path());
        EXPECT_FALSE(first.anotherInstanceRunning());
        EXPECT_EQ(anotherSeenByChild(), 1);
        platform::SingleInstanceLock sameProcess(kTitle, m_folder.path());
        EXPECT_TRUE(sameProcess.anotherInstanceRunning());
    }
    EXPECT_EQ(anotherSeenByChild(), 0);

    platform::SingleInstanceLock other(QStringLiteral("Tallyra"), m_folder.path());
    EXPECT_FALSE(other.anotherInstanceRunning());
}

// The program's own lock, made beside its start-up, holds the next copy out
// as a lock made on the spot does, until the program gives it up.
TEST_F(SingleInstance, ProgramsLockKeepsTheNextCopyOutUntilReleased)
{
    const QString title = QStringLiteral("VistrelLock-%1").arg(QCoreApplication::applicationPid());
    const auto anotherSeen = [&title] { return inChild(title, {}); };
    platform::takeSingleInstanceLock(title);
    platform::takeSingleInstanceLock(title);
    EXPECT_FALSE(platform::anotherInstanceRunning());
    EXPECT_EQ(anotherSeen(), 1);
    platform::releaseSingleInstanceLock();
    EXPECT_EQ(anotherSeen(), 0);
    EXPECT_FALSE(platform::anotherInstanceRunning());
}

TEST_F(SingleInstance, ReleaseLetsTheNextCopyIn)
{
    platform::SingleInstanceLock first(kTitle, m_folder.path());
    first.release();
    EXPECT_FALSE(first.anotherInstanceRunning());
    EXPECT_EQ(anotherSeenByChild(), 0);
}

TEST_F(SingleInstance, LockOfACopyThatDiedIsTakenOver)
{
    // The child ends without giving the lock up, as a crash would.
    ASSERT_EQ(inChild(kTitle, m_folder.path(), true), 0);
    platform::SingleInstanceLock next(kTitle, m_folder.path());
    EXPECT_FALSE(next.anotherInstanceRunning());
}

// After a crash or a power cut the system may give the next run the number
// of the one that died: its lock then names a live process of the right
// name, this one, and must not keep it out.
TEST_F(SingleInstance, LockOfAnEarlierRunUnderThisProcesssNumberIsTakenOver)
{
    QFile file(m_folder.filePath(kTitle + QStringLiteral(".lock")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
    file.close();

    platform::SingleInstanceLock next(kTitle, m_folder.path());
    EXPECT_FALSE(next.anotherInstanceRunning());
    EXPECT_EQ(anotherSeenByChild(), 1) << "the lock taken over holds this copy now";
    platform::SingleInstanceLock sameProcess(kTitle, m_folder.path());
    EXPECT_TRUE(sameProcess.anotherInstanceRunning()) << "a lock this process holds still counts";
}

struct LockFileCase {
    const char* behaviour;
    QByteArray content;
    qint64 ageSeconds;
    bool anotherRunning;
};

TEST_F(SingleInstance, OnlyALockNamingALiveOwnerKeepsTheProgramOut)
{
    const LockFileCase cases[] = {
        { "an empty lock of a copy killed before writing it is taken over", "", 60, false },
        { "a lock holding garbage is taken over", "garbage\n\x01\x02 not a lock\n", 60, false },
        { "a lock holding only a blank line is taken over", "\n", 3600, false },
        { "an empty lock just made may be a copy starting now", "", 0, true },
    };
    for (const LockFileCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString path = m_folder.filePath(kTitle + QStringLiteral(".lock"));
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.flush(); // a later flush would set the time anew
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime);
        file.close();

        platform::SingleInstanceLock lock(kTitle, m_folder.path());
        EXPECT_EQ(lock.anotherInstanceRunning(), c.anotherRunning);
        if (!c.anotherRunning) {
            EXPECT_EQ(anotherSeenByChild(), 1) << "the lock taken over holds this copy now";
        }
    }
}

TEST_F(SingleInstance, NoLockCanBeMadeAndTheProgramRuns)
{
    // A file where the lock folder should be: nothing can be created in it.
    const QString notAFolder = m_folder.filePath(QStringLiteral("folder"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    platform::SingleInstanceLock lock(kTitle, notAFolder);
    EXPECT_FALSE(lock.anotherInstanceRunning());
}

} // namespace
