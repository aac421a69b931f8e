// The lensmeter for the Windows program's tests under Wine: the Linux end of
// PtySimulator there. It maps a pseudo-terminal as a COM port of the Wine
// prefix that no other feeder holds, and does what the Windows test asks
// through files in its exchange folder.
//   lensmeter_feeder FOLDER
// FOLDER is a Unix path, or a Windows path of the prefix ("C:/users/...").
// Request <n>, which the test renames into place as FOLDER/request<n>, is
// read, removed, done and answered by FOLDER/answer: "<n> <ok|failed> COM<port>
// <terminal>", first with 0 once COM<port> is there. A request is "w" and
// the bytes to write, "u" to unplug (the terminal closed, COM<n> gone), "p" to
// plug in again (a new terminal behind COM<n>) or "s" to stop. The folder gone
// or two minutes without a request stop it too; COM<n> is freed.
#include "pty_simulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// COM1 to COM18 are the ports the program offers, which the harness keeps
// mapped to nothing.
constexpr int kFirstPort = 19;
constexpr int kLastPort = 255;
constexpr int kIdleMs = 120000;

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

// Holds COM<n> for this feeder alone, also while the terminal behind it is
// unplugged: a folder of that number, made by one feeder only.
class PortClaim {
public:
    explicit PortClaim(const QString& prefix)
        : m_claims(prefix + QStringLiteral("/lensmeter-ports"))
    {
        m_claims.mkpath(QStringLiteral("."));
        for (int n = kFirstPort; n <= kLastPort && m_number == 0; ++n) {
            if (m_claims.mkdir(QString::number(n)))
                m_number = n;
        }
    }
    ~PortClaim()
    {
        if (m_number != 0)
            m_claims.rmdir(QString::number(m_number));
    }
    int number() const { return m_number; }

private:
    QDir m_claims;
    int m_number = 0;
};

int feed(const QDir& folder, const QString& prefix, int port)
{
    PtySimulator lensmeter(port, QStringLiteral("%1/dosdevices/com%2").arg(prefix).arg(port));
    int handled = 0;
    const auto answer = [&](bool ok) {
        return writeWhole(folder.filePath(QStringLiteral("answer")),
            QByteArray::number(handled) + (ok ? " ok COM" : " failed COM") + QByteArray::number(port) + ' '
                + (lensmeter.isOpen() ? lensmeter.device().toLocal8Bit() : QByteArrayLiteral("-")));
    };
    if (!answer(lensmeter.isOpen()) || !lensmeter.isOpen())
        return 1;
    QDeadlineTimer idle(kIdleMs);
    while (folder.exists() && !idle.hasExpired()) {
        QFile file(folder.filePath(QStringLiteral("request%1").arg(handled + 1)));
        if (!file.open(QIODevice::ReadOnly)) {
            QThread::usleep(500);
            continue;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        file.remove();
        const char verb = bytes.isEmpty() ? '\0' : bytes[0];
        bool ok = true;
        if (verb == 'w')
            ok = lensmeter.write(bytes.mid(1));
        else if (verb == 'u' || verb == 's')
            lensmeter.unplug();
        else if (verb == 'p')
            ok = lensmeter.plugIn();
        else
            ok = false;
        ++handled;
        answer(ok);
        if (verb == 's')
            break;
        idle.setRemainingTime(kIdleMs);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (argc != 2 || prefix.isEmpty()) {
        std::fprintf(stderr, "usage: WINEPREFIX=... lensmeter_feeder FOLDER\n");
        return 2;
    }
    const QDir folder(unixPathOf(QString::fromLocal8Bit(argv[1]), prefix));
    const PortClaim port(prefix);
    if (port.number() == 0) {
        std::fprintf(stderr, "lensmeter_feeder: no COM port free in %s\n", qPrintable(prefix));
        return 1;
    }
    const int result = feed(folder, prefix, port.number());
    if (result != 0)
        std::fprintf(
            stderr, "lensmeter_feeder: no terminal for COM%d in %s\n", port.number(), qPrintable(folder.path()));
    return result;
}
