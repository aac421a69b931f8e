#include "options/options_line.h"
#include "platform/file_attributes.h"
#include "platform/file_replace.h"
#include "support/child_helper.h"
#include "support/test_seed.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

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

class OptionsSaveKilled : public ::testing::Test { };

// Saves the two lines in turn until it is killed.
VISTREL_CHILD_HELPER(OptionsSaveKilled, SavesInALoop)
{
    const QString path = qEnvironmentVariable("VISTREL_OPTIONS_CHILD_FILE");
    const OptionsLine lines[2] = { lineWithInitials("AB"), lineWithInitials("a much longer set of initials") };
    childhelper::say("saving");
    for (int save = 0;; ++save)
        writeOptionsFile(path, lines[save % 2]);
}

// A save killed at any moment leaves the whole old or the whole new line,
// still protected; the next save clears what the killed one left.
TEST_F(OptionsSaveKilled, FileIsAlwaysOneWholeLine)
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
    std::uniform_int_distribution<unsigned long> pause(200, 2999);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VISTREL_OPTIONS_CHILD_FILE"), path);
    int roundsWithLeftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<QProcess> child = childhelper::start("SavesInALoop", environment);
        ASSERT_TRUE(child->waitForReadyRead(childhelper::kStartMs)) << "the saving child did not start";
        QThread::usleep(pause(random));
        child->kill();
        ASSERT_TRUE(child->waitForFinished(30000));
        ASSERT_EQ(child->exitStatus(), QProcess::CrashExit);

        const QByteArray found = bytesOf(path);
        ASSERT_TRUE(found == whole[0] || found == whole[1]) << found.constData();
#ifndef Q_OS_WIN
        // Windows moves nothing onto a read-only file: a kill between taking
        // the mark off and the move leaves it off until the next save or start.
        EXPECT_TRUE(platform::isReadOnly(path));
#endif
        const QStringList all = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        roundsWithLeftovers += all.size() > 1 ? 1 : 0;

        ASSERT_TRUE(writeOptionsFile(path, lines[round % 2]).ok);
        EXPECT_TRUE(platform::isReadOnly(path));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Vistrel-Options.txt") });
    }
    RecordProperty("roundsWithLeftovers", roundsWithLeftovers);
}

} // namespace
