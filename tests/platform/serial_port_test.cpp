#include "platform/serial_port.h"

#include "pty_simulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
// Every case here plays the lensmeter on a pseudo-terminal the test opens
// and reads the line's settings back from it; under Wine the serial tests
// reach the port through the lensmeter simulator.
TEST(SerialLine, OnAPseudoTerminal)
{
    GTEST_SKIP() << "opens a pseudo-terminal and reads its line settings back (Linux only)";
}
#else
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// Runs the event loop a while: for what must not come.
void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

// The lensmeter on serial port 3; the line's settings are read back from
// the terminal itself.
class SerialLine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_lensmeter.isOpen()); }

    void send(const QByteArray& bytes) { ASSERT_TRUE(m_lensmeter.write(bytes)); }

    // The line settings as the terminal holds them.
    termios line() const
    {
        termios settings {};
        const int terminal = ::open(QFile::encodeName(m_lensmeter.device()).constData(), O_RDWR | O_NOCTTY);
        EXPECT_GE(terminal, 0);
        EXPECT_EQ(tcgetattr(terminal, &settings), 0);
        ::close(terminal);
        return settings;
    }

    PtySimulator m_lensmeter { 3 };
};

TEST_F(SerialLine, PortNumberNamesTheDevice)
{
    EXPECT_EQ(platform::serialDeviceName(3), m_lensmeter.portDevice());
    EXPECT_EQ(platform::serialDeviceName(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(platform::serialDeviceName(18), QStringLiteral("/dev/ttyS17"));
}

// "None" is no port: opening it opens nothing, not even the port chosen
// before, and it is no port to report as missing by a device's name.
TEST_F(SerialLine, PortNoneOpensNothing)
{
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setCommPort(platform::SerialPort::NoPort));
    EXPECT_EQ(port.CommPort(), platform::SerialPort::NoPort);
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.failure().kind, platform::SerialFailure::Kind::NoDevice);
    EXPECT_EQ(port.failure().device, QString());

    ASSERT_TRUE(port.setCommPort(3));
    EXPECT_TRUE(port.setPortOpen(true)) << "port 3 is there";
}

// A pseudo-terminal always keeps 8 data bits without parity, so the speed,
// the stop bits and the pacing show what reached the line.
TEST_F(SerialLine, SettingsMadeWhileClosedTakeEffectWhenItOpens)
{
    platform::SerialPort port;
    EXPECT_TRUE(port.setCommPort(3));
    EXPECT_TRUE(port.setSettings(QStringLiteral("2400,e,7,2")));
    EXPECT_TRUE(port.setHandshaking(2));
    EXPECT_TRUE(port.setInBufferSize(1024));
    ASSERT_TRUE(port.setPortOpen(true));
    EXPECT_TRUE(port.PortOpen());

    termios opened = line();
    EXPECT_EQ(cfgetospeed(&opened), speed_t(B2400));
    EXPECT_TRUE(opened.c_cflag & CSTOPB);
    EXPECT_TRUE(opened.c_cflag & CRTSCTS);
    EXPECT_FALSE(opened.c_iflag & IXON);

    // An open port takes new line settings at once.
    EXPECT_TRUE(port.setSettings(QStringLiteral("9600,n,8,1")));
    EXPECT_TRUE(port.setHandshaking(1));
    termios changed = line();
    EXPECT_EQ(cfgetospeed(&changed), speed_t(B9600));
    EXPECT_FALSE(changed.c_cflag & CSTOPB);
    EXPECT_FALSE(changed.c_cflag & CRTSCTS);
    EXPECT_TRUE(changed.c_iflag & IXON);
    EXPECT_EQ(port.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(port.Handshaking(), 1);
}

TEST_F(SerialLine, RefusedChangesLeaveThePropertyAsItWas)
{
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setSettings(QStringLiteral("2400,e,7,1")));

    struct Refusal {
        const char* behaviour;
        std::function<bool()> change;
    };
    const std::vector<Refusal> closedRefusals = {
        { "no port below 0", [&] { return port.setCommPort(-1); } },
        { "an unknown parity", [&] { return port.setSettings(QStringLiteral("2400,x,7,1")); } },
        { "too few data bits", [&] { return port.setSettings(QStringLiteral("2400,n,4,1")); } },
        { "a part missing", [&] { return port.setSettings(QStringLiteral("2400,n,8")); } },
        { "no such handshaking", [&] { return port.setHandshaking(4); } },
        { "a negative threshold", [&] { return port.setRThreshold(-1); } },
        { "an empty buffer", [&] { return port.setInBufferSize(0); } },
    };
    for (const Refusal& refusal : closedRefusals) {
        SCOPED_TRACE(refusal.behaviour);
        EXPECT_FALSE(refusal.change());
    }
    EXPECT_EQ(port.CommPort(), 3);
    EXPECT_EQ(port.Settings(), QStringLiteral("2400,e,7,1"));
    EXPECT_EQ(port.Handshaking(), 0);
    EXPECT_EQ(port.RThreshold(), 0);
    EXPECT_EQ(port.InBufferSize(), 1024);

    ASSERT_TRUE(port.setPortOpen(true));
    EXPECT_FALSE(port.setCommPort(4)); // not while open
    EXPECT_EQ(port.CommPort(), 3);
    EXPECT_FALSE(port.setPortOpen(true)); // already open
    EXPECT_TRUE(port.PortOpen());
    // A pseudo-terminal has no modem lines: the port refuses and keeps DTR off.
    EXPECT_FALSE(port.setDTREnable(true));
    EXPECT_FALSE(port.DTREnable());

    EXPECT_TRUE(port.setPortOpen(false));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_TRUE(port.setCommPort(4));
}

TEST_F(SerialLine, ReceivedCharactersComeThroughOnComm)
{
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setSettings(QStringLiteral("2400,e,7,1")));
    ASSERT_TRUE(port.setPortOpen(true));
    EXPECT_TRUE(port.setRThreshold(1));

    QString received;
    int events = 0;
    QObject::connect(&port, &platform::SerialPort::OnComm, [&] {
        ++events;
        EXPECT_EQ(port.CommEvent(), platform::SerialPort::ComEvReceive);
        received += port.Input();
    });
    send("SPH -1.25\r\nCYL \xB1"
         "0.50\r\n");
    const QString expected = QStringLiteral("SPH -1.25\r\nCYL \u00B1"
                                            "0.50\r\n");
    EXPECT_TRUE(PtySimulator::waitFor([&] { return received == expected; })) << received.toStdString();
    EXPECT_GE(events, 1);
    EXPECT_TRUE(port.Input().isEmpty()); // taken already
}

TEST_F(SerialLine, WithoutThresholdTheCharactersWaitForInput)
{
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setPortOpen(true));
    int events = 0;
    QObject::connect(&port, &platform::SerialPort::OnComm, [&] { ++events; });
    send("AB");
    QString received;
    EXPECT_TRUE(PtySimulator::waitFor([&] { return (received += port.Input()) == QStringLiteral("AB"); }));
    EXPECT_EQ(events, 0);

    port.setPortOpen(false);
    send("CD");
    EXPECT_TRUE(port.Input().isEmpty());
}

TEST_F(SerialLine, MissingDeviceDoesNotOpenAndSaysWhy)
{
    qputenv("VISTREL_COM5", "/dev/vistrel-no-such-port");
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(5));
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.failure().kind, platform::SerialFailure::Kind::NoDevice);
    EXPECT_EQ(port.failure().device, u"/dev/vistrel-no-such-port");
    QSerialPort library(QStringLiteral("/dev/vistrel-no-such-port"));
    EXPECT_FALSE(library.open(QIODevice::ReadWrite));
    EXPECT_EQ(port.failure().systemText, library.errorString()) << "the system's own words";
    qunsetenv("VISTREL_COM5");
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setPortOpen(true));
    EXPECT_EQ(port.failure().kind, platform::SerialFailure::Kind::None);
}

// The device behind an open port vanishes: the port closes by itself, says
// so once, and still gives what it had received before.
TEST_F(SerialLine, DeviceThatGoesAwayClosesThePortOnceAndKeepsWhatCame)
{
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setRThreshold(1));
    ASSERT_TRUE(port.setPortOpen(true));
    int events = 0, lost = 0;
    QObject::connect(&port, &platform::SerialPort::OnComm, [&] { ++events; });
    QObject::connect(&port, &platform::SerialPort::linkLost, [&] { ++lost; });
    send("AB");
    ASSERT_TRUE(PtySimulator::waitFor([&] { return events >= 1; }));
    m_lensmeter.unplug();
    ASSERT_TRUE(PtySimulator::waitFor([&] { return lost > 0; }));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.failure().kind, platform::SerialFailure::Kind::Gone);
    EXPECT_EQ(port.failure().device, m_lensmeter.portDevice());
    EXPECT_EQ(port.Input(), u"AB");
    EXPECT_TRUE(port.Input().isEmpty());
    runEventsFor(200);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(port.setPortOpen(true)) << "the device is gone";
    EXPECT_EQ(port.failure().kind, platform::SerialFailure::Kind::NoDevice);
}

// Tests run side by side, and a freed terminal's number is at once the next
// test's. A test whose port is closing, the terminal gone but the port's
// lock file not yet removed, must not keep the next port from opening.
TEST_F(SerialLine, PortOpensBesideAnotherTestsPortStillClosingOnTheSameNumber)
{
    auto earlier = std::make_unique<PtySimulator>(4);
    ASSERT_TRUE(earlier->isOpen());
    QSerialPort closing(earlier->portDevice());
    ASSERT_TRUE(closing.open(QIODevice::ReadWrite));
    const QString number = earlier->device();
    earlier.reset();
    // The port's descriptor closed as its close does first, the lock file
    // kept: /dev/null in the descriptor's place frees the terminal, and no
    // later open takes the descriptor's number from under the port.
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GE(nothing, 0);
    ASSERT_GE(::dup2(nothing, closing.handle()), 0);
    ::close(nothing);

    PtySimulator next(5);
    ASSERT_TRUE(next.isOpen());
    platform::SerialPort port;
    ASSERT_TRUE(port.setCommPort(5));
    EXPECT_TRUE(port.setPortOpen(true)) << port.failure().systemText.toStdString() << " on "
                                        << next.device().toStdString() << " after " << number.toStdString();
}

// A name that leads to something other than a terminal is said to be no
// serial port, with the system's own words kept beside.
TEST_F(SerialLine, NameOfSomethingElseThanATerminalIsNoSerialPort)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("COM1.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("AB");
    file.close();
    const struct {
        const char* why;
        QString device;
    } cases[] = {
        { "a file", file.fileName() },
        { "a folder", folder.path() },
        { "a device that is no terminal", QStringLiteral("/dev/null") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        qputenv("VISTREL_COM5", c.device.toLocal8Bit());
        platform::SerialPort port;
        ASSERT_TRUE(port.setCommPort(5));
        EXPECT_FALSE(port.setPortOpen(true));
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(port.failure().kind, platform::SerialFailure::Kind::NotSerial);
        EXPECT_EQ(port.failure().device, c.device);
        EXPECT_FALSE(port.failure().systemText.isEmpty());
    }
    qunsetenv("VISTREL_COM5");
}

} // namespace
#endif
