#include "platform/single_instance.h"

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

} // namespace
