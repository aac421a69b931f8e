// The lensmeter on a COM port of the Windows program. Under Wine the port is
// mapped in the prefix to a pseudo-terminal of the Linux side, which the
// simulator's feeder (tests/support/lensmeter_feeder) writes the instrument's
// message to.
#include "../store_windows/store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "lensmeter_messages.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "pty_simulator.h"

#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kPort = 9;

class ComPortTest : public StoreTest {
protected:
    void SetUp() override
    {
#ifndef Q_OS_WIN
        GTEST_SKIP() << "a COM port of the Windows program; the serial tests on a pseudo-terminal cover this line here";
#else
        VISTREL_NEEDS_PSEUDO_TERMINAL();
        StoreTest::SetUp();
        m_setUp = true;
        m_lensmeter = std::make_unique<PtySimulator>(kPort);
        ASSERT_TRUE(m_lensmeter->isOpen()) << "the feeder did not map a COM port";
#endif
    }

    void TearDown() override
    {
        m_lensmeter.reset();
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

    std::unique_ptr<PtySimulator> m_lensmeter;
    bool m_setUp = false;
};

// The reading comes down the COM port, shows in the boxes and is saved.
TEST_F(ComPortTest, LensmeterReadingOnTheComPortIsShownAndSaved)
{
    platform::setClockForTest(QDateTime(QDate(2022, 1, 14), QTime(15, 5, 7)));
    platform::setMonotonicForTest(0);
    Frm_Vistrel& window = startWith({ { 1, "LM-1000" }, { 2, " 9" }, { 13, "57" } });
    window.Timer1->stop();
    ASSERT_TRUE(window.MSComm1->PortOpen())
        << "COM" << kPort << " did not open: " << window.Lbl_ReadingInvalid->text().toStdString();
    window.Txt_InventoryNr->setText(QStringLiteral("57"));
    window.Txt_Initials->setText(QStringLiteral("AB"));

    const QByteArray reading = platform::encodeWindows1252(sampleReading(u"LM-1000"));
    ASSERT_TRUE(m_lensmeter->write(reading));
    ASSERT_TRUE(PtySimulator::waitFor([&] {
        return window.RawReading[1].size() + window.RawReading[2].size() >= reading.size();
    })) << "the program received "
        << window.RawReading[1].size() + window.RawReading[2].size() << " of " << reading.size() << " characters";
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
