/*
 * Checks that starting a batch file runs it in its own folder, that nothing starts when the path
 * is no executable file, and that two paths are known as one file by where they lead. The started
 * script is detached, so the test learns of it only through the file the script writes.
 */
#include "platform/file_lookup.h"
#include "platform/launch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

#ifndef Q_OS_WIN
QString writeScript(const QString& path, const QByteArray& body, bool executable)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    // Closed before it is run, since Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

TEST(StartBatchFile, RunsAnExecutableFileDetachedInItsFolder)
{
    // A folder name the shell would act on, were the path ever pasted into a command line.
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("a b;touch injected&"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString batch
        = writeScript(QDir(folder).filePath(QStringLiteral("MoveInventory.bat")), "pwd > started.txt\n", true);
    ASSERT_TRUE(platform::startBatchFileDetached(batch));

    // The shell creates this file empty before pwd fills it, so the loop waits for a size above 0,
    // not for the file to exist; 500 rounds of 20 ms give it about 10 seconds.
    const QString started = QDir(folder).filePath(QStringLiteral("started.txt"));
    // Bounded rounds: the child only has to be scheduled once.
    for (int round = 0; round < 500 && QFileInfo(started).size() == 0; ++round)
        QThread::msleep(20);
    QFile output(started);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    // Both paths are made canonical because the temporary folder may itself be reached through a
    // link, which pwd can spell differently.
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(output.readAll().trimmed())).canonicalFilePath(),
        QFileInfo(folder).canonicalFilePath());
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("injected&"))));
}

TEST(StartBatchFile, StartsNothingWithoutAnExecutableFile)
{
    QTemporaryDir root;
    const QString plain = writeScript(root.filePath(QStringLiteral("MoveInventory.bat")), "touch ran\n", false);
    // Three refusals: a file without execute permission, a missing file, and a folder, whose
    // execute bits do not make it a program.
    EXPECT_FALSE(platform::startBatchFileDetached(plain));
    EXPECT_FALSE(platform::startBatchFileDetached(root.filePath(QStringLiteral("missing.bat"))));
    EXPECT_FALSE(platform::startBatchFileDetached(root.path()));
}
#endif

TEST(SameFile, KnowsOneFileByAnyPath)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("Total_Inventory.txt"));
    // Opening for writing is enough to create the file. Both files stay empty, so equal content
    // must not make them the same file.
    QFile(file).open(QIODevice::WriteOnly);
    const QString other = root.filePath(QStringLiteral("other.txt"));
    QFile(other).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("sub")));

    EXPECT_TRUE(platform::isSameFile(file, root.filePath(QStringLiteral("sub/../Total_Inventory.txt"))));
#ifdef Q_OS_WIN
    // Windows' file names ignore letter case (its links are shortcut files, no path leads through them).
    EXPECT_TRUE(platform::isSameFile(file, root.filePath(QStringLiteral("TOTAL_inventory.TXT"))));
#else
    // The link leads back to the folder that holds it, so the path through it reaches the same
    // file under another name.
    ASSERT_TRUE(QFile::link(root.path(), root.filePath(QStringLiteral("link"))));
    EXPECT_TRUE(platform::isSameFile(file, root.filePath(QStringLiteral("link/Total_Inventory.txt"))));
#endif
    EXPECT_FALSE(platform::isSameFile(file, other));
    EXPECT_FALSE(platform::isSameFile(file, root.filePath(QStringLiteral("missing.txt"))));
}

} // namespace
