#pragma once

#include <QObject>
#include <QString>

class QSerialPort;
class QTimer;

namespace platform {

// The device of serial port `portNumber` (1 and up): the one named by the
// environment variable VISTREL_COM3, else "COM3" on Windows, "/dev/ttyS2"
// elsewhere.
QString serialDeviceName(int portNumber);

// Why the port could not be opened or stopped working.
struct SerialFailure {
    enum class Kind {
        None,
        NoDevice, // nothing by that name
        NoAccess, // not allowed, or another program holds it
        Gone, // it was open and stopped working: unplugged, switched off
        NotSerial, // there, but a file, a folder or a device that is no terminal
        Other,
    };
    Kind kind = Kind::None;
    QString device;
    QString systemText; // the system's own words, for the log and the curious
};

// The lensmeter line, with the properties the program sets on it and their
// meaning as it expects it: what is set while the port is closed is kept and
// takes effect when it opens; the port number cannot change while it is
// open; a change the port refuses leaves the property as it was, and the
// setter says so with false. It only listens: nothing is ever sent.
class SerialPort : public QObject {
    Q_OBJECT

public:
    enum { ComEvReceive = 2 }; // CommEvent: characters received
    // The port number of "None": no device, and opening it opens nothing.
    static constexpr int NoPort = 0;

    explicit SerialPort(QObject* parent = nullptr);

    // 1 and up, or NoPort.
    int CommPort() const { return m_commPort; }
    bool setCommPort(int portNumber);

    // "baud,parity,data bits,stop bits", such as "2400,e,7,1"; parity n, e,
    // o, m or s, data bits 5 to 8, stop bits 1, 1.5 or 2.
    QString Settings() const { return m_settings; }
    bool setSettings(const QString& settings);

    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both; with 3 the line uses RTS/CTS, as
    // one line cannot be paced both ways.
    int Handshaking() const { return m_handshaking; }
    bool setHandshaking(int handshaking);

    bool DTREnable() const { return m_dtrEnable; }
    bool setDTREnable(bool enable);
    // While RTS/CTS paces the line the port drives RTS itself; the setting
    // is kept for when it no longer does.
    bool RTSEnable() const { return m_rtsEnable; }
    bool setRTSEnable(bool enable);

    // Characters the port holds before they are taken with Input().
    int InBufferSize() const { return m_inBufferSize; }
    bool setInBufferSize(int size);

    // OnComm with ComEvReceive while at least this many characters wait;
    // 0 raises no receive event.
    int RThreshold() const { return m_rThreshold; }
    bool setRThreshold(int threshold);

    bool PortOpen() const;
    // A failed open leaves the port closed and says why in failure().
    bool setPortOpen(bool open);
    // Why the last open failed or the open port was lost; Kind::None after
    // an open that worked.
    const SerialFailure& failure() const { return m_failure; }

    // Every character received and not yet taken, as Windows-1252 text, up
    // to InBufferSize of them; the port's buffer is empty afterwards, unless
    // more came than it holds. What came before the port was lost is still
    // given once.
    QString Input();

    // The event that OnComm last reported.
    int CommEvent() const { return m_commEvent; }

signals:
    void OnComm();
    // The open port stopped working and is closed now; failure() says why.
    // The characters it had received were offered with OnComm before.
    void linkLost();

private:
    void dataArrived();
    void errorOccurred(int error);
    void loseLink(const QString& systemText);
    void closeLostPort();
    void keepReadPending();

    QSerialPort* m_port;
    int m_commPort = 1;
    QString m_settings = QStringLiteral("9600,n,8,1");
    int m_handshaking = 0;
    bool m_dtrEnable = false;
    bool m_rtsEnable = false;
    int m_inBufferSize = 1024;
    int m_rThreshold = 0;
    int m_commEvent = 0;
    SerialFailure m_failure;
    QByteArray m_leftOver; // read before the loss, not yet taken
    QString m_device; // of the open port
    bool m_closing = false;
    QTimer* m_readPending = nullptr; // Windows: asks for more while open
};

} // namespace platform
