#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

class QTemporaryDir;

// A Windows test cannot open a pseudo-terminal itself: the feeder of the
// Linux side opens it, under Wine (see lensmeter_feeder.cpp). Without one
// (on a Windows PC) the test that needs the terminal is skipped.
#ifdef Q_OS_WIN
#define VISTREL_NEEDS_PSEUDO_TERMINAL()                                                                                \
    do {                                                                                                               \
        if (!PtySimulator::canOpen())                                                                                  \
            GTEST_SKIP() << "needs Wine and VISTREL_LENSMETER_FEEDER naming the Linux build's lensmeter_feeder";       \
    } while (false)
#else
#define VISTREL_NEEDS_PSEUDO_TERMINAL() static_cast<void>(0)
#endif

// A lensmeter at the far end of a real pseudo-terminal. The program's own
// serial port opens the terminal through the name VISTREL_COM<N> gives, and
// the simulator writes a model's message to it: whole, byte by byte, or in
// chunks with pauses counted in timer ticks that the test runs by hand.
// On Windows the terminal is the feeder's, mapped as a COM port of the Wine
// prefix that no other test uses, and VISTREL_COM<N> names that COM port:
// it stays while the terminal behind it comes and goes, as a link does.
class PtySimulator {
public:
    // VISTREL_COM<N> names a symbolic link to the terminal's device, never
    // the device: a freed terminal's number is at once another test's, and
    // the port's lock file (/var/lock/LCK..<the name's path>) would be
    // shared with a test still closing its port. The link is `linkPath`,
    // else one in a temporary folder of the simulator's own; it stays while
    // the device behind it comes and goes (as an adapter's name under
    // /dev/serial). On Windows `linkPath` is not used: the COM port is the
    // lasting name.
    explicit PtySimulator(int portNumber = 1, const QString& linkPath = {});
    ~PtySimulator();
    PtySimulator(const PtySimulator&) = delete;
    PtySimulator& operator=(const PtySimulator&) = delete;

    // Whether a terminal can be opened here: always on Linux; on Windows
    // with the feeder.
    static bool canOpen();
#ifdef Q_OS_WIN
    bool isOpen() const
    {
        return m_open;
    }
#else
    bool isOpen() const
    {
        return m_lensmeter >= 0;
    }
#endif
    QString device() const
    {
        return m_device;
    }
    // What VISTREL_COM<N> names.
    QString portDevice() const
    {
        return m_link;
    }

    // The lensmeter goes away: both ends close, so the device (and the
    // link) vanish, as when an adapter is pulled.
    void unplug();
    // A new terminal comes, behind the link when there is one.
    bool plugIn();

    // Writes the bytes to the line at once.
    bool write(const QByteArray& bytes);

    // Runs the event loop until `done` holds: bytes reach the port only
    // through it. Gives up after `milliseconds`, when the test has failed.
    static bool waitFor(const std::function<bool()>& done, int milliseconds = 10000);

    struct Delivery {
        const char* name;
        int chunkSize; // bytes per write; 0: the message cut into `pieces`
        int pieces; // with chunkSize 0; 1 is the whole message at once
        int ticksBetween; // timer ticks run after each chunk but the last
    };
    // The pauses of a reading stay short of completing it: its silent ticks
    // add up, to 9 at most before the last character.
    static constexpr std::array<Delivery, 5> deliveries { {
        { "whole", 0, 1, 0 },
        { "byte by byte", 1, 0, 0 },
        { "chunks within one tick", 7, 0, 0 },
        { "chunks a tick apart", 0, 6, 1 },
        { "chunks whose pauses add up", 0, 4, 4 },
    } };
    // A pause over 3.2 s: the message arrives as two readings.
    static constexpr Delivery splitByLongPause { "two bursts over 3.2 s apart", 0, 2, 17 };

    // Sends `message` as `delivery` says. After each chunk it waits until
    // `taken` reports every byte sent so far received by the program, then
    // runs `tick` the delivery's number of times. False when the line or the wait failed.
    bool play(const QByteArray& message, const Delivery& delivery, const std::function<qsizetype()>& taken,
        const std::function<void()>& tick);

private:
    bool openTerminal();
#ifdef Q_OS_WIN
    bool ask(const QByteArray& request);
    bool awaitAnswer(int count, int milliseconds = 10000);

    std::unique_ptr<QTemporaryDir> m_exchange; // the feeder's folder
    int m_requests = 0;
    bool m_open = false;
#else
    std::unique_ptr<QTemporaryDir> m_linkFolder; // without a `linkPath`
#endif

    int m_portNumber;
    QString m_link;
    int m_lensmeter = -1;
    int m_port = -1; // the program's end, held open so the line never hangs up
    QString m_device;
    QByteArray m_oldVariable;
    bool m_hadVariable = false;
};
