// The lensmeter for the Windows program under Wine: a pseudo-terminal that
// COM<port> of the Wine prefix names, fed with the messages the Windows test
// leaves in its exchange folder.
//   lensmeter_feeder PORT FOLDER
// FOLDER is a Unix path, or a Windows path of the prefix ("C:/users/...").
// The feeder writes FOLDER/ready once COM<port> is there; each FOLDER/message
// the test renames into place is written to the line whole, removed, and
// answered by FOLDER/sent holding the count sent so far. FOLDER/stop, the
// folder gone or two minutes without a message end it, the link removed.
#include "pty_simulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <cstdio>

namespace {

QString unixPathOf(const QString& path, const QString& prefix)
{
    if (path.size() < 3 || path[1] != u':' || !path[0].isLetter())
        return path;
    const QString drive = QStringLiteral("%1/dosdevices/%2:").arg(prefix, path[0].toLower());
    return drive + QDir::fromNativeSeparators(path.mid(2));
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    bool isNumber = false;
    const int port = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&isNumber) : 0;
    if (!isNumber || port < 1 || prefix.isEmpty()) {
        std::fprintf(stderr, "usage: WINEPREFIX=... lensmeter_feeder PORT FOLDER\n");
        return 2;
    }
    const QDir folder(unixPathOf(QString::fromLocal8Bit(argv[2]), prefix));
    PtySimulator lensmeter(port, QStringLiteral("%1/dosdevices/com%2").arg(prefix).arg(port));
    if (!lensmeter.isOpen()
        || !writeWhole(folder.filePath(QStringLiteral("ready")), lensmeter.device().toLocal8Bit())) {
        std::fprintf(stderr, "lensmeter_feeder: no terminal for COM%d in %s\n", port, qPrintable(folder.path()));
        return 1;
    }
    const QString message = folder.filePath(QStringLiteral("message"));
    int sent = 0;
    QDeadlineTimer idle(120000);
    while (folder.exists() && !folder.exists(QStringLiteral("stop")) && !idle.hasExpired()) {
        QFile file(message);
        if (!file.open(QIODevice::ReadOnly)) {
            QThread::msleep(10);
            continue;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        file.remove();
        if (!lensmeter.write(bytes))
            return 1;
        writeWhole(folder.filePath(QStringLiteral("sent")), QByteArray::number(++sent));
        idle.setRemainingTime(120000);
    }
    return 0;
}
