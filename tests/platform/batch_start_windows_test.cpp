// A batch file started through the command interpreter, for real: the
// batch runs in the folder it lies in and writes its marker there.
#include "platform/launch.h"
#include "support/child_helper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

#ifdef Q_OS_WIN

TEST(BatchStart, TheCommandInterpreterRunsTheBatchInItsFolder)
{
    QTemporaryDir dir;
    // "&" and "%" in a folder name must reach the interpreter as a name.
    const QString folder = dir.filePath(QStringLiteral("Tallyra & Co 100%"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString batch = folder + QStringLiteral("/MoveInventory.bat");
    QFile file(batch);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("@echo off\r\necho moved> marker.txt\r\nexit\r\n");
    file.close();

    ASSERT_TRUE(platform::startBatchFileDetached(batch));
    const QString marker = folder + QStringLiteral("/marker.txt");
    const auto written = [&marker] {
        QFile markerFile(marker);
        return markerFile.open(QIODevice::ReadOnly) ? markerFile.readAll() : QByteArray();
    };
    QDeadlineTimer giveUp(childhelper::kStartMs);
    while (written() != "moved\r\n" && !giveUp.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(written(), QByteArray("moved\r\n")) << "the batch wrote no marker in its folder";
}

#else

TEST(BatchStart, TheCommandInterpreterRunsTheBatchInItsFolder)
{
    GTEST_SKIP() << "the Windows command interpreter; here the batch file runs as a script";
}

#endif

} // namespace
