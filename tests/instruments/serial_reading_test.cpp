/*
 * Feeds sample lensmeter messages through a pseudo-terminal into the real serial port and checks
 * when, and as what, the line buffers give them to the parsers. The port's OnComm handler appends
 * what arrives to the buffers; tick() moves a test clock on, lets the buffers decide whether a
 * parse is due, runs the instrument's dispatch row and records the outcome. Tests judge those
 * records, the raw buffers and the losses reported through the hooks. Time is counted in ticks, so
 * results do not hang on the real clock.
 */
#include "instruments/lensmeter_dispatch.h"
#include "instruments/lensmeter_line.h"
#include "lensmeter_messages.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "pty_simulator.h"

#include <gtest/gtest.h>

namespace {

// The lensmeter line without the window: the real port on a pseudo-terminal,
// the two buffers and the parsers, ticked by hand.
class SerialReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        VISTREL_NEEDS_PSEUDO_TERMINAL();
        ASSERT_TRUE(m_lensmeter.isOpen());
        platform::setMonotonicForTest(0);
        m_buffers.reset();
        ASSERT_TRUE(m_port.setCommPort(1));
        ASSERT_TRUE(m_port.setRThreshold(1));
        ASSERT_TRUE(m_port.setPortOpen(true));
        // Input() is taken whole at each event. The count rises even when a full buffer keeps
        // nothing, so a sender can wait for its bytes to be consumed.
        QObject::connect(&m_port, &platform::SerialPort::OnComm, [this] {
            const QString characters = m_port.Input();
            m_received += characters.size();
            m_buffers.receive(characters);
        });
    }

    // Gives the clock back, so a later test in the same process does not run on a frozen one.
    void TearDown() override { platform::setMonotonicForTest(std::nullopt); }

    struct Parse {
        int tick;
        bool bothFound;
        bool complete;
        QString text;
    };

    // One 200 ms step of the line. The key must name a row of the dispatch table, since the
    // lookup's result is dereferenced unchecked.
    void tick(QStringView key)
    {
        ++m_ticks;
        platform::advanceMonotonicForTest(200);
        if (m_buffers.tick(m_hooks) != LensmeterLine::Tick::Parse)
            return;
        LensmeterState state;
        state.LeftID = u"LEFT "_qs;
        state.RightID = u"RIGHT"_qs;
        LensmeterParse p(m_buffers.RawReading[m_buffers.ParseIndex], state);
        runDispatchRow(*findDispatchRow(key), p);
        // Recorded before parsed() is called, so complete() describes the buffer as this parse saw
        // it.
        m_parses.push_back({ m_ticks, p.LeftFound && p.RightFound, m_buffers.complete(m_buffers.ParseIndex), p.text });
        m_buffers.parsed();
    }

    PtySimulator m_lensmeter { 1 };
    platform::SerialPort m_port;
    LensmeterLine m_buffers;
    std::vector<qint64> m_discarded; // characters lost by each damaged reading
    LensmeterLine::Hooks m_hooks { [] {}, [] { return false; },
        [this](const QString&, qint64 lost) { m_discarded.push_back(lost); }, nullptr, nullptr, nullptr };
    // Running total for the whole test, not reset between deliveries.
    qsizetype m_received = 0;
    int m_ticks = 0;
    std::vector<Parse> m_parses;
};

// Every instrument and every way of delivery: the pair shows once its buffer
// has been silent on 16 ticks, and no later than the 22nd tick after the last
// character.
TEST_F(SerialReading, EveryInstrumentShowsItsPairInTimeWhateverTheDelivery)
{
    for (const auto& row : dispatchTable()) {
        const QByteArray message = platform::encodeWindows1252(sampleReading(row.key));
        for (const auto& delivery : PtySimulator::deliveries) {
            const std::string why = row.key.toString().toStdString() + ", " + delivery.name;
            // Leaves nothing of the previous delivery to satisfy this one; m_ticks runs on, so
            // delays are taken as differences.
            m_buffers.emptyBoth();
            m_parses.clear();
            ASSERT_TRUE(m_lensmeter.play(
                message, delivery, [this] { return m_received; }, [&] { tick(row.key); }))
                << why;
            const int lastCharacter = m_ticks;
            int shown = 0;
            // Goes past the limit of 22, so a late pair fails with its delay: last character at
            // tick 40, shown at 65, gives 25.
            for (int i = 0; i < 30 && shown == 0; ++i) {
                tick(row.key);
                // Only a parse made by this very tick counts, not one left from the delivery.
                if (!m_parses.empty() && m_parses.back().tick == m_ticks && m_parses.back().bothFound)
                    shown = m_ticks;
            }
            ASSERT_NE(shown, 0) << why;
            EXPECT_LE(shown - lastCharacter, 22) << why;
            QString expected = sampleReading(row.key);
            expected.replace(u'\r', u' ');
            EXPECT_EQ(m_parses.back().text, expected) << why;
            for (const Parse& p : m_parses)
                EXPECT_TRUE(!p.bothFound || p.complete) << why << ": shown at tick " << p.tick << " before complete";
        }
    }
}

TEST_F(SerialReading, TwoBurstsOverThreeSecondsApartAreTwoReadings)
{
    const QStringView key = u"TOMEY TL-900";
    const QString message = sampleReading(key);
    ASSERT_TRUE(m_lensmeter.play(
        platform::encodeWindows1252(message), PtySimulator::splitByLongPause, [this] { return m_received; },
        [&] { tick(key); }));
    // Rounds up, so an odd length puts the extra character in the first burst: 81 splits into 41
    // and 40.
    const qsizetype half = (message.size() + 1) / 2;
    EXPECT_EQ(m_buffers.RawReading[2], message.left(half)) << "the first burst is complete and parsed";
    EXPECT_EQ(m_buffers.RawReading[1], message.mid(half)) << "the second is a reading of its own";
    EXPECT_EQ(m_buffers.ParseIndex, 2);
}

// Noise beyond a full buffer is read from the port all the same, so the port
// never fills; the reading it damaged is thrown away, never parsed.
TEST_F(SerialReading, NoiseBeyondAFullBufferIsReadAndTheDamagedReadingDiscarded)
{
    const QByteArray noise(40000, '\xb0');
    ASSERT_TRUE(m_lensmeter.write(noise));
    // No tick runs during this wait, so the buffers see the noise as one unbroken reading.
    ASSERT_TRUE(PtySimulator::waitFor([&] { return m_received >= noise.size(); }));
    EXPECT_EQ(m_buffers.RawReading[2].size(), LensmeterLine::Capacity);
    // 24 ticks are 4.8 s of silence, past the 22 ticks within which a reading is due.
    for (int i = 0; i < 24; ++i)
        tick(u"TOMEY TL-900");
    ASSERT_EQ(m_discarded.size(), 1u);
    EXPECT_EQ(m_discarded[0], noise.size() - LensmeterLine::Capacity);
    EXPECT_TRUE(m_buffers.RawReading[2].isEmpty());
    for (const Parse& p : m_parses)
        EXPECT_TRUE(p.text.isEmpty()) << "parsed at tick " << p.tick;
}

} // namespace
