/*
 * Runs the rewrite in a child process, kills it at fixed and random moments, and checks that the
 * inventory on disk is then byte for byte the old or the new one. A first run, left to end, gives
 * the bytes to expect and the time a replace takes. Each later round restores the folder, starts a
 * fresh child and kills it. The child waits on its input after each step it names, so a newline
 * written to it lets it go on.
 */
#include "support/child_helper.h"
#include "support/test_files.h"
#include "support/test_seed.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

// A full inventory, last number first, in the short forms a rewrite lengthens.
QByteArray fullInventory()
{
    QByteArray bytes;
    // The numbers run downwards, so sorting alone already makes the rewritten bytes differ from
    // these.
    for (int n = 32401; n >= 1; --n)
        bytes += QByteArray::number(n) + ",-2.5,-.5,90,,-2.5,,,, 0,0,0,0,0,M, 2,kept,1/17/2022,3:05:09 PM\r\n";
    return bytes;
}

// Reads the child's lines until it says `step`; false when it ended first.
bool waitFor(QProcess& child, const QByteArray& step)
{
    for (;;) {
        // Lines already buffered are read first: waitForReadyRead waits for new data and would not
        // report a line that came together with an earlier one.
        while (child.canReadLine()) {
            if (child.readLine().trimmed() == step)
                return true;
        }
        if (!child.waitForReadyRead(childhelper::kStartMs))
            return false;
    }
}

TEST(RewriteCrash, KilledRewriteLeavesTheWholeOldOrTheWholeNewFile)
{
    QTemporaryDir dir;
    const QString inventory = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    const QString marker = dir.filePath(QStringLiteral("Need_sort.flg"));
    const QByteArray old = fullInventory();
    // Hidden files go too, because a killed child can leave a backup or a half-made file that the
    // next round would otherwise start with.
    const auto reset = [&] {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
        writeFile(inventory, old);
        writeFile(marker, "options");
    };
    const auto start = [&](QProcess& child) {
        child.start(QStringLiteral(REWRITE_CHILD), { dir.path() });
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(waitFor(child, "replacing")) << "the child stops before the replace";
    };

    // One whole run gives the new file and how long its replace takes.
    reset();
    QProcess whole;
    start(whole);
    QElapsedTimer clock;
    clock.start();
    whole.write("\n");
    ASSERT_TRUE(waitFor(whole, "replaced"));
    // At least 1 ms, so the random wait keeps a range when the replace is quicker than the clock
    // can show.
    const qint64 replaceMs = std::max<qint64>(clock.elapsed(), 1);
    whole.write("\n");
    ASSERT_TRUE(whole.waitForFinished(30000));
    ASSERT_EQ(whole.exitCode(), 0);
    const QByteArray rewritten = contentOf(inventory);
    // Were both files equal, no round below could tell the old one from the new.
    ASSERT_NE(rewritten, old);
    EXPECT_FALSE(QFile::exists(marker));

    const unsigned seed = testSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> intoTheReplace(0, replaceMs);
    int oldSeen = 0, newSeen = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        reset();
        QProcess child;
        start(child);
        // Every fourth round stops before the replace, the next after it, so
        // both outcomes are proved; the others kill during the replace.
        if (round % 4 == 1) {
            child.write("\n");
            ASSERT_TRUE(waitFor(child, "replaced"));
        } else if (round % 4 != 0) {
            child.write("\n");
            child.waitForBytesWritten();
            QThread::msleep(static_cast<unsigned long>(intoTheReplace(random)));
        }
        child.kill(); // at once: SIGKILL, or TerminateProcess on Windows
        // The child must have ended before the file is read, or the content could still change.
        child.waitForFinished(30000);
        const QByteArray now = contentOf(inventory);
        if (now == old) {
            ++oldSeen;
            EXPECT_TRUE(QFile::exists(marker)) << "the marker went before the new file was in place";
        } else {
            ++newSeen;
            EXPECT_EQ(now, rewritten) << "neither the old nor the new file";
        }
        if (round % 4 == 0) {
            EXPECT_EQ(now, old) << "killed before the replace";
        }
        if (round % 4 == 1) {
            EXPECT_EQ(now, rewritten) << "killed after the replace";
            EXPECT_TRUE(QFile::exists(marker)) << "the marker goes only after the replace";
        }
    }
    // Rounds 0, 4, 8 and 12 give the old file and 1, 5, 9 and 13 the new one, whatever the random
    // waits hit.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

} // namespace
