#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <functional>
#include <optional>

namespace platform {

// The local time; tests set it.
QDateTime now();
void setClockForTest(const QDateTime& fixed); // an invalid value restores the real clock

// The forms the regional settings give a short date and a long time, as a
// Windows machine writes them into a record: the year always with four digits
// ("1/17/2022") and the time without a time zone ("3:05:09 PM") under US English.
QString regionalShortDate(const QDate& date, const QLocale& locale = QLocale::system());
QString regionalLongTime(const QTime& time, const QLocale& locale = QLocale::system());

// Milliseconds on a clock that never goes back, for every wait and time
// slice: a wait counted in timer ticks would never end inside the timer's own
// slot, where Qt does not fire that timer again.
qint64 monotonicMs();
// A test clock starting at `startMs`; nullopt puts the real clock back.
void setMonotonicForTest(std::optional<qint64> startMs);
void advanceMonotonicForTest(qint64 ms);
// While the test clock is set, each reading also moves it on by `ms`, so a
// wait inside a handler ends without the test stepping in.
void setMonotonicStepForTest(qint64 ms);

// A moment `ms` from now on the monotonic clock.
class Deadline {
public:
    explicit Deadline(qint64 ms);
    bool expired() const;
    qint64 remainingMs() const;

private:
    qint64 m_endMs;
};

// Runs the event loop until the deadline passes or `done` says so; true when
// `done` ended it. Callers guard their handler against re-entry first.
bool waitWithEvents(const Deadline& deadline, const std::function<bool()>& done = {});

// For long loops that must keep the window alive: due() is true once a slice
// has passed since the last time it was true (or since construction), so the
// loop yields on time, not on every record.
class TimeSlice {
public:
    explicit TimeSlice(qint64 sliceMs);
    bool due();

private:
    qint64 m_sliceMs;
    qint64 m_startMs;
};

} // namespace platform
