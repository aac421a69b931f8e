/*
 * Tests the fault seam that the file writers' failure tests rest on, first by querying it directly
 * and then through real appends, replaces and reads. A fault is armed for one step and can be
 * narrowed by byte offset, file name and count; a query that matches it uses up one of a limited
 * count. It can also carry a callback, which turns the failure into a pause, or a problem, which
 * picks the words of the error. Armed faults are shared state outside the test's own objects, so
 * the scoped form clears them when its block ends.
 */
#include "platform/file_faults.h"
#include "platform/file_problem.h"
#include "platform/file_replace.h"
#include "platform/line_append.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::FileFault;
using platform::FileStep;

TEST(FileFaults, ArmedStepFailsOnceOnTheNamedFileOnly)
{
    // With no count given the fault fires once. The Open query and the query for Diagnostic.txt
    // leave it armed, the third query spends it, and the last one finds nothing.
    platform::ScopedFileFault fault(FileFault { FileStep::Rename, 0, QStringLiteral("Total_Inventory.txt") });
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Open, QStringLiteral("/d/Total_Inventory.txt")));
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Rename, QStringLiteral("/d/Diagnostic.txt")));
    // The armed name is compared without the folder and without regard to letter case, so this
    // spelling still meets the fault.
    const auto reason = platform::injectedFileFault(FileStep::Rename, QStringLiteral("/d/total_inventory.TXT"));
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Rename, QStringLiteral("/d/Total_Inventory.txt")));
}

TEST(FileFaults, RepeatedAndClearedFaults)
{
    {
        // An empty name matches whatever file is asked about, and a count of -1 does not run out.
        platform::ScopedFileFault always(FileFault { FileStep::Flush, 0, {}, -1 });
        // Armed beside the Flush fault, not in its place: Flush still fails in three rounds, while
        // the count of 2 covers two Truncate queries and lets the third pass.
        platform::armFileFaultForTest(FileFault { FileStep::Truncate, 0, {}, 2 });
        for (int round = 0; round < 3; ++round)
            EXPECT_TRUE(platform::injectedFileFault(FileStep::Flush, QStringLiteral("a")));
        EXPECT_TRUE(platform::injectedFileFault(FileStep::Truncate, QStringLiteral("a")));
        EXPECT_TRUE(platform::injectedFileFault(FileStep::Truncate, QStringLiteral("a")));
        EXPECT_FALSE(platform::injectedFileFault(FileStep::Truncate, QStringLiteral("a")));
    }
    // Flush had no count to use up, so this passes only because the end of the block cleared it.
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Flush, QStringLiteral("a")));
}

TEST(FileFaults, WriteFailsOnceItsByteIsReached)
{
    platform::ScopedFileFault fault(FileFault { FileStep::Write, 10 });
    // Bytes 0..7 lie before the fault: written whole.
    EXPECT_FALSE(platform::injectedWriteFault(QStringLiteral("f"), 0, 8));
    // This write covers bytes 8 to 15 and the fault sits at byte 10, so 10 - 8 = 2 bytes are still
    // allowed before it fails.
    const auto torn = platform::injectedWriteFault(QStringLiteral("f"), 8, 8);
    ASSERT_TRUE(torn);
    EXPECT_EQ(torn->allowed, 2);
    EXPECT_FALSE(torn->reason.isEmpty());
    // These bytes cross offset 10 as well, but the torn write has already spent the fault.
    EXPECT_FALSE(platform::injectedWriteFault(QStringLiteral("f"), 0, 100));

    // A Write fault at byte 0 also answers the plain step query, which has no offset to give.
    platform::armFileFaultForTest(FileFault { FileStep::Write, 0 });
    EXPECT_TRUE(platform::injectedFileFault(FileStep::Write, QStringLiteral("f")));
}

// A file that can't be opened gives a marker instead of empty bytes, so a missing file is not
// mistaken for an emptied one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A stop holds the writer at its step with the file as a kill there would
// find it; when the stop returns the write goes on and succeeds.
TEST(FileFaults, AStopHoldsTheWriterAtItsStepThenLetsItFinish)
{
    // With afterBytes at 3, the append shows "new" after the old line because it writes in place,
    // while the replace still shows only the old line because its bytes go to a separate new file.
    struct Case {
        const char* behaviour;
        bool append;
        FileStep step;
        qint64 afterBytes;
        QByteArray atTheStop;
    } const cases[] = {
        { "a replace before its new file exists", false, FileStep::Open, 0, "old\r\n" },
        { "a replace half through its new file", false, FileStep::Write, 3, "old\r\n" },
        { "a replace before its rename", false, FileStep::Rename, 0, "old\r\n" },
        { "an append before it opens the file", true, FileStep::Open, 0, "old\r\n" },
        { "an append half through its line", true, FileStep::Write, 3, "old\r\nnew" },
        { "an append with its line written, before the sync", true, FileStep::Sync, 0, "old\r\nnew line\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
        }
        int stops = 0;
        QByteArray seen;
        // The callback holds stops, seen and path by reference, so they are declared before the
        // fault and outlive it.
        platform::ScopedFileFault fault(
            FileFault { c.step, c.afterBytes, QStringLiteral("Total_Inventory.txt"), 1, [&] {
                           ++stops;
                           seen = contentOf(path);
                       } });
        const bool ok = c.append ? platform::appendLines(path, { QStringLiteral("new line") }).ok
                                 : platform::replaceFile(path, "new line\r\n").ok;
        EXPECT_TRUE(ok);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(seen, c.atTheStop);
        EXPECT_EQ(contentOf(path), c.append ? QByteArray("old\r\nnew line\r\n") : QByteArray("new line\r\n"));
        // Hidden files are listed too, because a replace's temporary has a name that starts with a
        // dot and would otherwise go unseen.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Total_Inventory.txt") });
    }
}

// A fault given a problem fails its step as the system would: with its own
// words for a file another program holds or a full disk, which read back as
// that problem, after the file's name too, as the writers put it. A Read
// fault fails the whole-file read before it opens the file.
TEST(FileFaults, AFaultSpeaksTheSystemsWordsForItsProblem)
{
    using platform::FileProblem;
    // The cases share this one file, so each must leave it as it was for the next to start from
    // the same bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old\r\n");
    }
    const struct {
        const char* behaviour;
        FileStep step;
        FileProblem problem;
    } cases[] = {
        { "an append held by another program", FileStep::Open, FileProblem::InUse },
        { "an append on a full disk", FileStep::Write, FileProblem::DiskFull },
        { "a read held by another program", FileStep::Read, FileProblem::InUse },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The offset matters only to the Write case: "ne" is let through before the disk is full,
        // so the content check at the end of the loop also shows that the append took those two
        // bytes back.
        platform::ScopedFileFault fault(FileFault {
            .step = c.step, .afterBytes = 2, .fileName = QStringLiteral("Total_Inventory.txt"), .problem = c.problem });
        QString reason;
        if (c.step == FileStep::Read) {
            EXPECT_FALSE(platform::readFileBytes(path, &reason));
            EXPECT_EQ(reason, QDir::toNativeSeparators(path) + QStringLiteral(": ") + platform::systemWordsFor(c.problem));
            EXPECT_TRUE(platform::readFileBytes(path)) << "used up";
        } else {
            const platform::AppendResult appended = platform::appendLines(path, { QStringLiteral("new") });
            EXPECT_FALSE(appended.ok);
            reason = appended.errorText;
            EXPECT_EQ(
                reason, QDir::toNativeSeparators(path) + QStringLiteral(": ") + platform::systemWordsFor(c.problem));
        }
        EXPECT_EQ(platform::fileProblemOf(reason), c.problem) << reason.toStdString();
        EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
    }
}

} // namespace
