#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "platform/clock.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/known_folders.h"
#include "support/test_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>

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
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StoreTest::crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QString StoreTest::record(const QString& number, const char* leftSphere, const char* gender)
{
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
            if (!QApplication::activeModalWidget() && round < 1000)
                return false;
            action();
            return true;
        },
        1001);
}
