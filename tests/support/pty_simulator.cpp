#include "pty_simulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>

#ifndef Q_OS_WIN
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
    openTerminal();
}

#ifndef Q_OS_WIN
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
    if (!m_link.isEmpty()) {
        QFile::remove(m_link);
        if (!QFile::link(m_device, m_link))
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
    if (!m_link.isEmpty())
        QFile::remove(m_link);
}

#else
// A Windows test cannot open a pseudo-terminal itself: the simulator stays
// closed and the tests that need one are skipped (VISTREL_NEEDS_PSEUDO_TERMINAL).
bool PtySimulator::openTerminal()
{
    return false;
}

void PtySimulator::unplug()
{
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
    unplug();
}

bool PtySimulator::write(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    Q_UNUSED(bytes);
    return false;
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

bool PtySimulator::waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer giveUp(10000);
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
