#include "support/test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

// A full inventory, last number first, in the short forms a rewrite lengthens.
QByteArray fullInventory()
{
    QByteArray bytes;
    for (int n = 32401; n >= 1; --n)
        bytes += QByteArray::number(n) + ",-2.5,-.5,90,,-2.5,,,, 0,0,0,0,0,M, 2,kept,1/17/2022,3:05:09 PM\r\n";
    return bytes;
}

TEST(RewriteCrash, KilledRewriteLeavesTheWholeOldOrTheWholeNewFile)
{
    QTemporaryDir dir;
    const QString inventory = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    const QString marker = dir.filePath(QStringLiteral("Need_sort.flg"));
    const QByteArray old = fullInventory();
    const auto reset = [&] {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
        writeFile(inventory, old);
        writeFile(marker, "options");
    };
    const auto start = [&](QProcess& child) {
        child.start(QStringLiteral(REWRITE_CHILD), { dir.path() });
        ASSERT_TRUE(child.waitForStarted());
    };

    // One whole run gives the new file and how long a run takes.
    reset();
    QProcess whole;
    QElapsedTimer clock;
    clock.start();
    start(whole);
    ASSERT_TRUE(whole.waitForFinished(30000));
    ASSERT_EQ(whole.exitCode(), 0);
    const qint64 runMs = std::max<qint64>(clock.elapsed(), 1);
    const QByteArray rewritten = contentOf(inventory);
    ASSERT_NE(rewritten, old);
    EXPECT_FALSE(QFile::exists(marker));

    std::mt19937 random(12345);
    int oldSeen = 0, newSeen = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        reset();
        QProcess child;
        start(child);
        QThread::msleep(random() % (runMs + 1));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished(30000);
        const QByteArray now = contentOf(inventory);
        if (now == old) {
            ++oldSeen;
            EXPECT_TRUE(QFile::exists(marker)) << "the marker went before the new file was in place";
        } else {
            ++newSeen;
            EXPECT_EQ(now, rewritten) << "neither the old nor the new file";
        }
    }
    // Only for the record: both outcomes occur on an ordinary machine.
    RecordProperty("old", oldSeen);
    RecordProperty("new", newSeen);
}

} // namespace
