#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/line_append.h"
#include "support/child_helper.h"
#include "support/test_seed.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using platform::FileFault;
using platform::FileStep;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(LineAppend, AddsWholeLinesWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    ASSERT_TRUE(platform::appendLines(path, { QStringLiteral("1,a") }).ok);
    ASSERT_TRUE(platform::appendLines(path, { QStringLiteral("2,b"), QStringLiteral("3,ñ") }).ok);
    EXPECT_EQ(bytesOf(path), QByteArray("1,a\r\n2,b\r\n3,\xF1\r\n"));
}

struct FailurePoint {
    const char* name;
    FileFault fault;
};

// Whatever step fails, the file is byte for byte what it was and the caller
// hears why; a file the append would have created is not left behind.
TEST(LineAppend, AnyFailureLeavesTheFileAsItWas)
{
    const FailurePoint points[] = {
        { "open refused", { FileStep::Open } },
        { "write fails before the first byte", { FileStep::Write, 0 } },
        { "write fails mid-line", { FileStep::Write, 7 } },
        { "flush fails", { FileStep::Flush } },
        { "sync fails", { FileStep::Sync } },
    };
    const QByteArray old("57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually,1/17/2022,3:05:09 PM\r\n");
    for (const FailurePoint& point : points) {
        SCOPED_TRACE(point.name);
        for (const bool existed : { true, false }) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
            if (existed)
                write(path, old);
            platform::ScopedFileFault fault(point.fault);
            const auto result
                = platform::appendLines(path, { QStringLiteral("58,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,,d,t") });
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.errorText.isEmpty());
            EXPECT_EQ(QFile::exists(path), existed);
            if (existed) {
                EXPECT_EQ(bytesOf(path), old);
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), existed ? 1 : 0);
        }
    }
}

// A power cut may lose a new file whose name never reached the device, and
// with it a first pair reported saved: the folder goes to the device too.
TEST(LineAppend, AFileItCreatesHasItsNameOnTheDeviceBeforeSuccess)
{
    struct Case {
        const char* behaviour;
        bool existed;
        int folderSyncs;
    } const cases[] = {
        { "a new file", false, 1 },
        { "a file that was there", true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("Glasses_Data"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("Total_Inventory.txt"));
        if (c.existed)
            write(path, "1,a\r\n");
        int folderSyncs = 0;
        QByteArray onDisk;
        platform::ScopedFileFault fault(FileFault { FileStep::Sync, 0, QStringLiteral("Glasses_Data"), -1, [&] {
                                                       ++folderSyncs;
                                                       onDisk = bytesOf(path);
                                                   } });
        ASSERT_TRUE(platform::appendLines(path, { QStringLiteral("2,b") }).ok);
        EXPECT_EQ(folderSyncs, c.folderSyncs);
        if (c.folderSyncs > 0) {
            EXPECT_EQ(onDisk, QByteArray("2,b\r\n")) << "the line is in the file before its name is synced";
        }
    }
}

TEST(LineAppend, AFragmentThatCannotBeCutBackIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    write(path, "1,a\r\n");
    platform::armFileFaultForTest({ FileStep::Write, 2 });
    platform::armFileFaultForTest({ FileStep::Truncate });
    const auto result = platform::appendLines(path, { QStringLiteral("2,b") });
    platform::clearFileFaultsForTest();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.errorText.contains(QStringLiteral("cut back"))) << result.errorText.toStdString();
}

TEST(LineAppend, ReadOnlyFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    write(path, "1,a\r\n");
    ASSERT_TRUE(platform::setReadOnly(path));
    EXPECT_FALSE(platform::appendLines(path, { QStringLiteral("2,b") }).ok);
    platform::clearReadOnly(path);
    EXPECT_EQ(bytesOf(path), QByteArray("1,a\r\n"));
}

// A process killed at any moment leaves every acknowledged line whole; at
// most the line it was writing is cut short, and only at the very end, where
// the readers and writers of the inventory mend it before use.
TEST(LineAppend, KilledWriterLosesNoAcknowledgedLine)
{
    const unsigned seed = testSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> acknowledgements(0, 40);
    for (int round = 0; round < 15; ++round) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        QProcess child;
        child.start(QStringLiteral(APPEND_CHILD), { path });
        ASSERT_TRUE(child.waitForStarted());
        // Kill it after a random number of finished appends, mid-way through the next.
        const int wanted = acknowledgements(random);
        int seen = 0;
        while (seen < wanted && child.waitForReadyRead(childhelper::kStartMs))
            seen += int(child.readAll().count('\n'));
        child.kill();
        child.waitForFinished();

        QList<QByteArray> lines = bytesOf(path).split('\n');
        lines.removeLast(); // what follows the last line end: empty, or the cut line
        ASSERT_GE(int(lines.size()), seen) << "round " << round;
        for (int n = 0; n < int(lines.size()); ++n)
            ASSERT_TRUE(lines[n].startsWith(QByteArray::number(n + 1) + ',') && lines[n].endsWith(",end\r"))
                << "round " << round << ": " << lines[n].left(40).constData();
    }
}

} // namespace
