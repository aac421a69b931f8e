#include "options/options_line.h"
#include "platform/file_attributes.h"
#include "platform/file_replace.h"
#include "support/test_seed.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

OptionsLine lineWithInitials(const char* initials)
{
    OptionsLine line;
    for (int number = 1; number <= kOptionsFieldCount; ++number)
        line.field(number) = QStringLiteral("field %1").arg(number);
    line.initials = QString::fromLatin1(initials);
    return line;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A save killed at any moment leaves the whole old or the whole new line,
// still protected; the next save clears what the killed one left.
TEST(OptionsSaveKilled, FileIsAlwaysOneWholeLine)
{
    constexpr int kRounds = 100;
    QTemporaryDir dir;
    const QString path = optionsFilePath(dir.path());
    const OptionsLine lines[2] = { lineWithInitials("AB"), lineWithInitials("a much longer set of initials") };
    const QByteArray whole[2] = { lines[0].toText().toLatin1() + "\r\n", lines[1].toText().toLatin1() + "\r\n" };
    ASSERT_TRUE(writeOptionsFile(path, lines[0]).ok);

    const unsigned seed = testSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<useconds_t> pause(200, 2999);
    int roundsWithLeftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int save = 0;; ++save)
                writeOptionsFile(path, lines[save % 2]);
        }
        usleep(pause(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const QByteArray found = bytesOf(path);
        ASSERT_TRUE(found == whole[0] || found == whole[1]) << found.constData();
        EXPECT_TRUE(platform::isReadOnly(path));
        const QStringList all = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        roundsWithLeftovers += all.size() > 1 ? 1 : 0;

        ASSERT_TRUE(writeOptionsFile(path, lines[round % 2]).ok);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Vistrel-Options.txt") });
    }
    RecordProperty("roundsWithLeftovers", roundsWithLeftovers);
}

} // namespace
