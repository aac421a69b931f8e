#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace platform {

// The local time; tests set it.
QDateTime now();
void setClockForTest(const QDateTime& fixed);  // an invalid value restores the real clock

// The forms the regional settings give a short date and a long time, as a
// Windows machine writes them into a record: the year always with four digits
// ("1/17/2022") and the time without a time zone ("3:05:09 PM") under US English.
QString regionalShortDate(const QDate& date, const QLocale& locale = QLocale::system());
QString regionalLongTime(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace platform
