#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

QDateTime& fixedTime()
{
    static QDateTime value;
    return value;
}

// The C locale has no regional forms of its own; Windows would use US English.
QLocale regional(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Newer locale data puts narrow or no-break spaces before AM/PM; a record
// holds the plain blank a Windows machine writes.
QString plainBlanks(QString text)
{
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

struct TestMonotonic {
    std::optional<qint64> nowMs;
    qint64 stepMs = 0;
};

TestMonotonic& testMonotonic()
{
    static TestMonotonic value;
    return value;
}

} // namespace

qint64 monotonicMs()
{
    TestMonotonic& test = testMonotonic();
    if (test.nowMs) {
        const qint64 reading = *test.nowMs;
        *test.nowMs += test.stepMs;
        return reading;
    }
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

void setMonotonicForTest(std::optional<qint64> startMs)
{
    testMonotonic().nowMs = startMs;
    if (!startMs)
        testMonotonic().stepMs = 0;
}

void advanceMonotonicForTest(qint64 ms)
{
    if (testMonotonic().nowMs)
        *testMonotonic().nowMs += ms;
}

void setMonotonicStepForTest(qint64 ms)
{
    testMonotonic().stepMs = ms;
}

Deadline::Deadline(qint64 ms)
    : m_endMs(monotonicMs() + ms)
{
}

bool Deadline::expired() const
{
    return monotonicMs() >= m_endMs;
}

qint64 Deadline::remainingMs() const
{
    return std::max<qint64>(0, m_endMs - monotonicMs());
}

bool waitWithEvents(const Deadline& deadline, const std::function<bool()>& done)
{
    // What ends a wait comes with an event; the wake-up only bounds how late
    // anything else is noticed, and the deadline.
    constexpr qint64 kWakeUpMs = 50;
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (done && done())
            return true;
        if (deadline.expired())
            return false;
        if (!QCoreApplication::instance()) {
            QThread::msleep(static_cast<unsigned long>(std::min(deadline.remainingMs(), kWakeUpMs)));
        } else if (testMonotonic().nowMs) {
            // The test clock moves on with each reading, not while asleep.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } else {
            // Asleep until an event, not polling the clock.
            wakeUp.start(static_cast<int>(std::min(deadline.remainingMs(), kWakeUpMs)));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }
}

TimeSlice::TimeSlice(qint64 sliceMs)
    : m_sliceMs(sliceMs)
    , m_startMs(monotonicMs())
{
}

bool TimeSlice::due()
{
    const qint64 nowMs = monotonicMs();
    if (nowMs - m_startMs < m_sliceMs)
        return false;
    m_startMs = nowMs;
    return true;
}

QDateTime now()
{
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTime();
}

void setClockForTest(const QDateTime& fixed)
{
    fixedTime() = fixed;
}

QString regionalShortDate(const QDate& date, const QLocale& locale)
{
    QString format = regional(locale).dateFormat(QLocale::ShortFormat);
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return plainBlanks(regional(locale).toString(date, format));
}

QString regionalLongTime(const QTime& time, const QLocale& locale)
{
    QString format = regional(locale).timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return plainBlanks(regional(locale).toString(time, format.trimmed()));
}

} // namespace platform
