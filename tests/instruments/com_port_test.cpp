// The lensmeter on a COM port of the Windows program. Under Wine the port is
// mapped in the prefix to a pseudo-terminal of the Linux side, which the
// feeder (tests/support/lensmeter_feeder, built by the Linux build and named
// by VISTREL_LENSMETER_FEEDER) writes the instrument's message to.
#include "../store_windows/store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "lensmeter_messages.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

constexpr int kPort = 9;

// Runs the event loop until `done` holds; false after a few seconds, when
// the test has failed.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer giveUp(15000);
    while (!done()) {
        if (giveUp.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// The feeder on the far end of COM<kPort>, talking through files in a folder
// of its own.
class Feeder {
public:
    explicit Feeder(const QString& folder)
        : m_folder(folder)
    {
    }
    ~Feeder() { stop(); }

    bool start(const QString& program)
    {
        m_started = QProcess::startDetached(program, { QString::number(kPort), m_folder.path() });
        return m_started && waitFor([this] { return m_folder.exists(QStringLiteral("ready")); });
    }

    // True once the feeder has written `bytes` to the line.
    bool send(const QByteArray& bytes)
    {
        QSaveFile file(m_folder.filePath(QStringLiteral("message")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
        const QByteArray count = QByteArray::number(++m_sent);
        return waitFor([&] { return contentOf(QStringLiteral("sent")) == count; });
    }

    void stop()
    {
        if (!m_started)
            return;
        m_started = false;
        QFile stopFile(m_folder.filePath(QStringLiteral("stop")));
        stopFile.open(QIODevice::WriteOnly);
    }

private:
    QByteArray contentOf(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QDir m_folder;
    bool m_started = false;
    int m_sent = 0;
};

class ComPortTest : public StoreTest {
protected:
    void SetUp() override
    {
#ifndef Q_OS_WIN
        GTEST_SKIP() << "a COM port of the Windows program; the serial tests on a pseudo-terminal cover this line here";
#else
        const QString feeder = qEnvironmentVariable("VISTREL_LENSMETER_FEEDER");
        if (feeder.isEmpty() || qEnvironmentVariableIsEmpty("WINEPREFIX"))
            GTEST_SKIP() << "needs Wine and VISTREL_LENSMETER_FEEDER naming the Linux build's lensmeter_feeder";
        StoreTest::SetUp();
        m_setUp = true;
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("line")));
        m_feeder = std::make_unique<Feeder>(m_root.filePath(QStringLiteral("line")));
        ASSERT_TRUE(m_feeder->start(feeder)) << "the feeder did not map COM" << kPort;
#endif
    }

    void TearDown() override
    {
        m_feeder.reset();
        if (m_setUp)
            StoreTest::TearDown();
    }

    // One tick of Timer1, the clock moved on by its interval.
    static void tick()
    {
        platform::advanceMonotonicForTest(200);
        main().Timer1_Timer();
    }

    static QString inventoryText()
    {
        QFile file(inventoryPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    std::unique_ptr<Feeder> m_feeder;
    bool m_setUp = false;
};

// The reading comes down the COM port, shows in the boxes and is saved.
TEST_F(ComPortTest, LensmeterReadingOnTheComPortIsShownAndSaved)
{
    platform::setClockForTest(QDateTime(QDate(2022, 1, 14), QTime(15, 5, 7)));
    platform::setMonotonicForTest(0);
    Frm_Vistrel& window = startWith({ { 1, "LM-1000" }, { 2, " 9" }, { 13, "57" } });
    window.Timer1->stop();
    ASSERT_TRUE(window.MSComm1->PortOpen()) << "COM" << kPort << " did not open";
    window.Txt_InventoryNr->setText(QStringLiteral("57"));
    window.Txt_Initials->setText(QStringLiteral("AB"));

    const QByteArray reading = platform::encodeWindows1252(sampleReading(u"LM-1000"));
    ASSERT_TRUE(m_feeder->send(reading));
    ASSERT_TRUE(waitFor([&] { return window.RawReading[1].size() + window.RawReading[2].size() >= reading.size(); }))
        << "the program received " << window.RawReading[1].size() + window.RawReading[2].size() << " of "
        << reading.size() << " characters";
    for (int i = 0; i < 40 && window.Txt_SphereL->text().isEmpty(); ++i)
        tick();
    EXPECT_EQ(window.Txt_SphereL->text(), u"-1.25");
    EXPECT_EQ(window.Txt_CylinderR->text(), u"-1.00");
    EXPECT_EQ(window.Txt_AxisR->text(), u"180");

    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    const QString saved = inventoryText();
    EXPECT_EQ(saved.section(u',', 1, 8), u"-1.25,-.50,90,2.00,.75,-1.00,180,2.00") << saved.toStdString();
    EXPECT_TRUE(window.Txt_SphereL->text().isEmpty());
}

} // namespace
