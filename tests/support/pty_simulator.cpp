#include "pty_simulator.h"

#include "child_helper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QProcess>
#else
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

QByteArray variableName(int portNumber)
{
    return QByteArrayLiteral("VISTREL_COM") + QByteArray::number(portNumber);
}

} // namespace

PtySimulator::PtySimulator(int portNumber, const QString& linkPath)
    : m_portNumber(portNumber)
    , m_link(linkPath)
{
    const QByteArray variable = variableName(portNumber);
    m_hadVariable = qEnvironmentVariableIsSet(variable.constData());
    m_oldVariable = qgetenv(variable.constData());
#ifndef Q_OS_WIN
    if (m_link.isEmpty()) {
        m_linkFolder = std::make_unique<QTemporaryDir>();
        if (!m_linkFolder->isValid())
            return;
        m_link = m_linkFolder->filePath(QStringLiteral("lensmeter"));
    }
#endif
    openTerminal();
}

#ifndef Q_OS_WIN
bool PtySimulator::canOpen()
{
    return true;
}

bool PtySimulator::openTerminal()
{
    char name[256] = {};
    if (openpty(&m_lensmeter, &m_port, name, nullptr, nullptr) != 0) {
        m_lensmeter = m_port = -1;
        return false;
    }
    // Raw from the start: bytes written before the program sets the line up
    // must not be translated (a CR turned into a LF) or echoed.
    termios raw {};
    tcgetattr(m_port, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_port, TCSANOW, &raw);
    // The terminal holds only a few kilobytes: a longer write waits for the
    // program to read, which it does only in the event loop.
    fcntl(m_lensmeter, F_SETFL, fcntl(m_lensmeter, F_GETFL) | O_NONBLOCK);
    m_device = QString::fromLocal8Bit(name);
    QFile::remove(m_link);
    if (!QFile::link(m_device, m_link)) {
        unplug();
        return false;
    }
    qputenv(variableName(m_portNumber).constData(), portDevice().toLocal8Bit());
    return true;
}

void PtySimulator::unplug()
{
    if (m_lensmeter >= 0)
        ::close(m_lensmeter);
    if (m_port >= 0)
        ::close(m_port);
    m_lensmeter = m_port = -1;
    QFile::remove(m_link);
}

#else
// The feeder does what the Linux side does above, asked through files in an
// exchange folder: request <n> ("w" and the bytes, "u" unplug, "p" plug in,
// "s" stop) is renamed into place as `request<n>`, a name never used before;
// `answer` then holds "<n> <ok|failed> <COM port> <device>".
bool PtySimulator::canOpen()
{
    return !qEnvironmentVariableIsEmpty("VISTREL_LENSMETER_FEEDER") && !qEnvironmentVariableIsEmpty("WINEPREFIX");
}

bool PtySimulator::openTerminal()
{
    if (m_exchange)
        return m_open = ask("p");
    m_link.clear();
    if (!canOpen())
        return false;
    m_exchange = std::make_unique<QTemporaryDir>();
    if (!m_exchange->isValid()
        || !QProcess::startDetached(qEnvironmentVariable("VISTREL_LENSMETER_FEEDER"), { m_exchange->path() })) {
        m_exchange.reset();
        return false;
    }
    // Its first answer comes once it has started.
    m_open = awaitAnswer(0, childhelper::kStartMs);
    if (m_exchange)
        qputenv(variableName(m_portNumber).constData(), m_link.toLocal8Bit());
    return m_open;
}

void PtySimulator::unplug()
{
    if (m_open)
        ask("u");
    m_open = false;
}

bool PtySimulator::ask(const QByteArray& request)
{
    if (!m_exchange)
        return false;
    // Written beside and renamed: the feeder sees the whole request or none.
    // Under Wine the rename now and then finds no file while the feeder
    // changes the folder: it is tried again.
    const QString name = m_exchange->filePath(QStringLiteral("request%1").arg(m_requests + 1));
    QFile file(name + QStringLiteral(".part"));
    QDeadlineTimer giveUp(10000);
    while (!QFile::exists(name)) {
        const bool written = file.open(QIODevice::WriteOnly) && file.write(request) == request.size();
        file.close();
        if (written && file.rename(name))
            break;
        if (giveUp.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return awaitAnswer(++m_requests);
}

bool PtySimulator::awaitAnswer(int count, int milliseconds)
{
    const QByteArray lead = QByteArray::number(count) + ' ';
    QFile file(m_exchange->filePath(QStringLiteral("answer")));
    QList<QByteArray> answer;
    const auto whole = [&] {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = file.readAll();
        file.close();
        answer = text.split(' ');
        return text.startsWith(lead) && answer.size() == 4;
    };
    if (!waitFor(whole, milliseconds)) {
        // A feeder that does not answer is of no more use.
        m_exchange.reset();
        return false;
    }
    m_link = QString::fromLatin1(answer[2]);
    m_device = QString::fromLocal8Bit(answer[3]);
    return answer[1] == "ok";
}
#endif

bool PtySimulator::plugIn()
{
    unplug();
    return openTerminal();
}

PtySimulator::~PtySimulator()
{
    const QByteArray variable = variableName(m_portNumber);
    if (m_hadVariable)
        qputenv(variable.constData(), m_oldVariable);
    else
        qunsetenv(variable.constData());
#ifdef Q_OS_WIN
    // The COM port is free again once the feeder has stopped.
    ask("s");
#else
    unplug();
#endif
}

bool PtySimulator::write(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    return m_open && ask('w' + bytes);
#else
    qsizetype written = 0;
    QDeadlineTimer giveUp(10000);
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_lensmeter, bytes.constData() + written, bytes.size() - written);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (giveUp.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
#endif
}

bool PtySimulator::waitFor(const std::function<bool()>& done, int milliseconds)
{
    QDeadlineTimer giveUp(milliseconds);
    while (!done()) {
        if (giveUp.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!done())
            QThread::usleep(200);
    }
    return true;
}

bool PtySimulator::play(const QByteArray& message, const Delivery& delivery, const std::function<qsizetype()>& taken,
    const std::function<void()>& tick)
{
    const qsizetype pieces = std::max(delivery.pieces, 1);
    const qsizetype chunk
        = delivery.chunkSize > 0 ? delivery.chunkSize : std::max<qsizetype>(1, (message.size() + pieces - 1) / pieces);
    const qsizetype before = taken();
    for (qsizetype sent = 0; sent < message.size();) {
        const QByteArray piece = message.mid(sent, chunk);
        if (!write(piece))
            return false;
        sent += piece.size();
        if (!waitFor([&] { return taken() - before >= sent; }))
            return false;
        if (sent < message.size()) {
            for (int i = 0; i < delivery.ticksBetween; ++i)
                tick();
        }
    }
    return true;
}
