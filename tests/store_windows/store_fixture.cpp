/*
 * Helpers for tests that run the store window against real files: they build inventory records and
 * file bytes, write the options, then open the window. Options go to disk before start() in both
 * routes, whether built from fields or copied from what a killed child process left behind.
 * Failures are recorded without ending the test, so callers still receive a value and carry on.
 */
#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/known_folders.h"
#include "platform/single_instance.h"
#include "support/child_helper.h"
#include "support/test_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

QString StoreTest::inventoryFolder()
{
    return platform::knownFolder(platform::KnownFolder::MyDocuments) + platform::folderSeparator()
        + QStringLiteral("Glasses_Data") + platform::folderSeparator();
}

QString StoreTest::inventoryPath()
{
    return inventoryFolder() + QStringLiteral("Total_Inventory.txt");
}

void StoreTest::writeFile(const QString& path, const QByteArray& bytes)
{
    testfiles::writeFile(path, bytes);
}

QByteArray StoreTest::bytesOf(const QString& path)
{
    // A file that can't be opened gives the same empty result as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StoreTest::crlf(const QStringList& lines)
{
    QByteArray bytes;
    // The last line gets its CR LF too, while an empty list gives no bytes at all.
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QString StoreTest::record(const QString& number, const char* leftSphere, const char* gender)
{
    // The number appears twice: record("7", "+1.00", "F") starts "7,+1.00,-0.50" and later holds
    // "F,box 7".
    return number
        + QStringLiteral(",%1,-0.50,90,,-1.00,,,, 0,0,0,0,0,M,%2,box %3,1/17/2022,3:05:09 PM")
              .arg(QString::fromLatin1(leftSphere), QString::fromLatin1(gender), number);
}

Frm_Vistrel& StoreTest::startWith(const std::vector<std::pair<int, const char*>>& fields)
{
    writeOptions(lineWith(fields));
    return start();
}

void StoreTest::whenModal(std::function<void()> action)
{
    // Once the modal window is up, or after a fixed number of rounds.
    pollEventLoop(
        [action](int round) {
            // From round 1000 the action runs even with no modal window, so it must cope with
            // activeModalWidget() being null.
            if (!QApplication::activeModalWidget() && round < 1000)
                return false;
            action();
            return true;
        },
        1001);
}

QStringList StoreTest::saidByKilledChild(
    const char* helper, int index, const QString& folder, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("VISTREL_KILL_CASE"), QString::number(index));
    environment.insert(QStringLiteral("VISTREL_KILL_FOLDER"), folder);
    environment.insert(QStringLiteral("VISTREL_KILL_LOCK"), QString::number(QCoreApplication::applicationPid()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const std::unique_ptr<QProcess> child = childhelper::start(helper, environment);
    if (!child->waitForStarted() || !child->waitForFinished(120000)) {
        ADD_FAILURE() << helper << " did not run to its end";
        return {};
    }
    // Windows' C library ends each line the child prints with CR LF.
    const QStringList said = QString::fromLocal8Bit(child->readAllStandardOutput()).remove(u'\r').split(u'\n');
    // Both signs are needed: a whole line reading "stopped" shows the child reached its stopping
    // point, and CrashExit shows it didn't end normally afterwards.
    if (!said.contains(QStringLiteral("stopped")) || child->exitStatus() != QProcess::CrashExit) {
        ADD_FAILURE() << helper << " was not killed where it said so (it ended with code " << child->exitCode()
                      << "):\n"
                      << said.join(u'\n').toStdString() << child->readAllStandardError().toStdString();
        return {};
    }
    return said;
}

Frm_Vistrel& StoreTest::startAgainOn(const QString& childOptions, const QString& lockTitle)
{
    EXPECT_FALSE(platform::SingleInstanceLock(lockTitle).anotherInstanceRunning()) << "the dead copy's lock";
    QDir().mkpath(optionsFolder());
    // QFile::remove fails on a read-only file on Windows, and QFile::copy never overwrites, so a
    // leftover options file would make the copy below fail.
    platform::clearReadOnly(optionsFile());
    QFile::remove(optionsFile());
    EXPECT_TRUE(QFile::copy(childOptions, optionsFile()));
    return start();
}
