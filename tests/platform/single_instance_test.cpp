#include "platform/single_instance.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace {

// Runs `body` in a child process and gives its exit code.
int inChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        std::_Exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SingleInstance : public ::testing::Test {
protected:
    int anotherSeenByChild()
    {
        return inChild(
            [this] { return platform::SingleInstanceLock(kTitle, m_folder.path()).anotherInstanceRunning() ? 1 : 0; });
    }

    const QString kTitle = QStringLiteral("Vistrel");
    QTemporaryDir m_folder;
};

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
    const QString title = QStringLiteral("VistrelLock-%1").arg(getpid());
    const auto anotherSeen = [&title] {
        return inChild([&title] { return platform::SingleInstanceLock(title).anotherInstanceRunning() ? 1 : 0; });
    };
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
    ASSERT_EQ(inChild([this] {
        auto* abandoned = new platform::SingleInstanceLock(kTitle, m_folder.path());
        return abandoned->anotherInstanceRunning() ? 1 : 0;
    }),
        0);
    platform::SingleInstanceLock next(kTitle, m_folder.path());
    EXPECT_FALSE(next.anotherInstanceRunning());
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
