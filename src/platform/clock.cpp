#include "platform/clock.h"

#include <QRegularExpression>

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

} // namespace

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
