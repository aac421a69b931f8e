#include "platform/serial_port.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <cerrno>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

QString serialDeviceName(int portNumber)
{
    const QString named = qEnvironmentVariable(qPrintable(QStringLiteral("VISTREL_COM%1").arg(portNumber)));
    if (!named.isEmpty())
        return named;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

namespace {

struct LineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

constexpr int kHighestPortNumber = 255;

// QSerialPort on Windows starts a read only when the line's "characters
// received" wait completes, or when it is asked for more than it holds. Under
// Wine that wait ends on a thread of its own that posts nothing to the I/O
// completion port the port listens on (on a pseudo-terminal it ends at once,
// as the modem lines cannot be read): the port would open and never read. So
// the port is asked for more at a steady pace: on Windows the read returns at
// once when the line is quiet, under Wine it stays pending until a byte comes.
[[maybe_unused]] constexpr int kReadPendingMs = 50;

SerialFailure failureOf(QSerialPort::SerialPortError error, const QString& device, const QString& systemText)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return { SerialFailure::Kind::NoDevice, device, systemText };
    case QSerialPort::PermissionError:
        return { SerialFailure::Kind::NoAccess, device, systemText };
    default:
        return { SerialFailure::Kind::Other, device, systemText };
    }
}
constexpr int kLargestCount = 32767;

// Whether a device that would not open as a port is something else: a
// wrongly named file or folder, or a device such as /dev/null.
bool isOtherThanTerminal(const QString& device)
{
#ifdef Q_OS_WIN
    Q_UNUSED(device);
    return false;
#else
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return !terminal;
#endif
}

std::optional<QSerialPort::Parity> parityFromLetter(const QString& letter)
{
    constexpr QSerialPort::Parity parities[] = { QSerialPort::NoParity, QSerialPort::EvenParity, QSerialPort::OddParity,
        QSerialPort::MarkParity, QSerialPort::SpaceParity };
    const qsizetype at = letter.size() == 1 ? QStringLiteral("neoms").indexOf(letter, 0, Qt::CaseInsensitive) : -1;
    return at >= 0 ? std::optional(parities[at]) : std::nullopt;
}

std::optional<QSerialPort::StopBits> stopBitsFromText(const QString& text)
{
    if (text == u"1")
        return QSerialPort::OneStop;
    if (text == u"1.5")
        return QSerialPort::OneAndHalfStop;
    if (text == u"2")
        return QSerialPort::TwoStop;
    return std::nullopt;
}

QSerialPort::FlowControl flowControlOf(int handshaking)
{
    switch (handshaking) {
    case 1:
        return QSerialPort::SoftwareControl;
    case 2:
    case 3:
        return QSerialPort::HardwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

std::optional<LineSettings> parseLineSettings(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings settings;
    bool isNumber = false;
    settings.baudRate = parts[0].trimmed().toInt(&isNumber);
    if (!isNumber || settings.baudRate <= 0)
        return std::nullopt;
    const auto parity = parityFromLetter(parts[1].trimmed());
    const int dataBits = parts[2].trimmed().toInt(&isNumber);
    const auto stopBits = stopBitsFromText(parts[3].trimmed());
    if (!parity || !isNumber || dataBits < 5 || dataBits > 8 || !stopBits)
        return std::nullopt;
    settings.parity = *parity;
    settings.dataBits = static_cast<QSerialPort::DataBits>(dataBits);
    settings.stopBits = *stopBits;
    return settings;
}

// On Windows a limit on QSerialPort's buffer keeps it from starting the reads
// asked for through a buffered read (it counts the chunk being filled as
// held), so there the port buffers freely and Input() takes at most the
// buffer's size: the rest waits, as it waits in the line elsewhere.
void limitReadBuffer([[maybe_unused]] QSerialPort& port, [[maybe_unused]] int size)
{
#ifndef Q_OS_WIN
    port.setReadBufferSize(size);
#endif
}

QByteArray takeHeld(QSerialPort& port, [[maybe_unused]] int bufferSize)
{
#ifdef Q_OS_WIN
    return port.read(bufferSize);
#else
    return port.readAll();
#endif
}

// Whether RTS is the program's to drive: RTS/CTS pacing drives it itself.
bool drivesRts(int handshaking)
{
    return flowControlOf(handshaking) != QSerialPort::HardwareControl;
}

// Whether the port took a setting; a refusal's error is not left standing on
// the port.
bool applied(QSerialPort& port, bool taken)
{
    port.clearError();
    return taken;
}

bool applyLineSettings(QSerialPort& port, const LineSettings& settings)
{
    // A closed QSerialPort keeps these and applies them when it opens.
    return applied(port,
        port.setBaudRate(settings.baudRate) && port.setParity(settings.parity) && port.setDataBits(settings.dataBits)
            && port.setStopBits(settings.stopBits));
}

bool applyHandshaking(QSerialPort& port, int handshaking)
{
    return applied(port, port.setFlowControl(flowControlOf(handshaking)));
}

} // namespace

SerialPort::SerialPort(QObject* parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    applyLineSettings(*m_port, *parseLineSettings(m_settings));
    limitReadBuffer(*m_port, m_inBufferSize);
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::dataArrived);
    connect(m_port, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError error) { errorOccurred(error); });
#ifdef Q_OS_WIN
    m_readPending = new QTimer(this);
    m_readPending->setInterval(kReadPendingMs);
    connect(m_readPending, &QTimer::timeout, this, &SerialPort::keepReadPending);
#endif
}

bool SerialPort::setCommPort(int portNumber)
{
    if (m_port->isOpen() || portNumber < NoPort || portNumber > kHighestPortNumber)
        return false;
    m_commPort = portNumber;
    return true;
}

bool SerialPort::setSettings(const QString& settings)
{
    const auto wanted = parseLineSettings(settings);
    if (!wanted)
        return false;
    if (!applyLineSettings(*m_port, *wanted)) {
        applyLineSettings(*m_port, *parseLineSettings(m_settings));
        return false;
    }
    m_settings = settings;
    return true;
}

bool SerialPort::setHandshaking(int handshaking)
{
    if (handshaking < 0 || handshaking > 3)
        return false;
    if (!applyHandshaking(*m_port, handshaking)) {
        applyHandshaking(*m_port, m_handshaking);
        return false;
    }
    m_handshaking = handshaking;
    if (m_port->isOpen() && drivesRts(handshaking))
        applied(*m_port, m_port->setRequestToSend(m_rtsEnable));
    return true;
}

bool SerialPort::setDTREnable(bool enable)
{
    if (m_port->isOpen() && !applied(*m_port, m_port->setDataTerminalReady(enable)))
        return false;
    m_dtrEnable = enable;
    return true;
}

bool SerialPort::setRTSEnable(bool enable)
{
    if (m_port->isOpen() && drivesRts(m_handshaking) && !applied(*m_port, m_port->setRequestToSend(enable)))
        return false;
    m_rtsEnable = enable;
    return true;
}

bool SerialPort::setInBufferSize(int size)
{
    if (size < 1 || size > kLargestCount)
        return false;
    limitReadBuffer(*m_port, size);
    m_inBufferSize = size;
    return true;
}

bool SerialPort::setRThreshold(int threshold)
{
    if (threshold < 0 || threshold > kLargestCount)
        return false;
    m_rThreshold = threshold;
    return true;
}

bool SerialPort::PortOpen() const
{
    return m_port->isOpen();
}

bool SerialPort::setPortOpen(bool open)
{
    if (!open) {
        m_port->close();
        if (m_readPending)
            m_readPending->stop();
        return true;
    }
    if (m_port->isOpen())
        return false;
    if (m_commPort == NoPort) {
        m_failure = { SerialFailure::Kind::NoDevice, QString(), QString() };
        return false;
    }
    const QString device = serialDeviceName(m_commPort);
#ifndef Q_OS_WIN
    // QSerialPort makes and syncs a lock file before it finds the device
    // missing; the start-up and each retry of a lensmeter that is not
    // plugged in would wait for the disk.
    if (!QFileInfo::exists(device)) {
        m_failure = { SerialFailure::Kind::NoDevice, device, qt_error_string(ENOENT) };
        return false;
    }
#endif
    m_port->setPortName(device);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_failure = failureOf(m_port->error(), device, m_port->errorString());
        if (m_failure.kind == SerialFailure::Kind::Other && isOtherThanTerminal(device))
            m_failure.kind = SerialFailure::Kind::NotSerial;
        m_port->clearError();
        return false;
    }
    m_failure = {};
    m_device = device;
    m_closing = false;
    // The modem lines are not part of what QSerialPort keeps while closed. A
    // line the device cannot drive (a pseudo-terminal has none) does not stop
    // the port from working.
    m_port->setDataTerminalReady(m_dtrEnable);
    if (drivesRts(m_handshaking))
        m_port->setRequestToSend(m_rtsEnable);
    m_port->clearError();
    if (m_readPending)
        m_readPending->start();
    return true;
}

QString SerialPort::Input()
{
    QByteArray bytes = std::exchange(m_leftOver, {});
    if (m_port->isOpen()) {
        bytes += takeHeld(*m_port, m_inBufferSize);
        // On Windows what the port holds beyond the buffer's size raises no
        // event of its own: without this it waits for the next character,
        // which after a burst of noise may never come.
        if (m_readPending && m_rThreshold > 0 && m_port->bytesAvailable() >= m_rThreshold)
            QMetaObject::invokeMethod(this, &SerialPort::dataArrived, Qt::QueuedConnection);
    }
    return decodeWindows1252(bytes);
}

void SerialPort::keepReadPending()
{
    if (!m_port->isOpen() || m_closing)
        return;
#ifdef Q_OS_WIN
    // A device pulled out under the open port: Windows fails the pending
    // read, but Wine leaves it pending on a terminal that hung up. Asking the
    // line's settings fails on both.
    DCB line {};
    line.DCBlength = sizeof(line);
    if (!GetCommState(m_port->handle(), &line)) {
        loseLink(qt_error_string(int(GetLastError())));
        return;
    }
#endif
    // Asking for one character more than the port holds makes it start a
    // read when none is pending; what it holds stays for Input().
    m_port->peek(m_port->bytesAvailable() + 1);
}

void SerialPort::dataArrived()
{
    if (m_rThreshold > 0 && m_port->bytesAvailable() >= m_rThreshold) {
        m_commEvent = ComEvReceive;
        emit OnComm();
    }
}

void SerialPort::errorOccurred(int error)
{
    // A vanished device keeps its descriptor ready with nothing to read: the
    // port must close, or the event loop spins on it. Not from inside the
    // port's own signal, which close() would re-enter.
    if (m_closing || !m_port->isOpen() || (error != QSerialPort::ReadError && error != QSerialPort::ResourceError))
        return;
    loseLink(m_port->errorString());
}

void SerialPort::loseLink(const QString& systemText)
{
    m_closing = true;
    const SerialFailure lost { SerialFailure::Kind::Gone, m_device, systemText };
    QMetaObject::invokeMethod(
        this,
        [this, lost] {
            closeLostPort();
            m_failure = lost;
            emit linkLost();
        },
        Qt::QueuedConnection);
}

void SerialPort::closeLostPort()
{
    m_leftOver += m_port->readAll();
    m_port->clearError();
    m_port->close();
    if (m_readPending)
        m_readPending->stop();
    m_closing = false;
    if (!m_leftOver.isEmpty() && m_rThreshold > 0) {
        m_commEvent = ComEvReceive;
        emit OnComm();
    }
}

} // namespace platform
