#include "instruments/reading_checks.h"

#include "platform/known_folders.h"
#include "platform/text_file.h"
#include "store/number_forms.h"
#include "texts/text_numbers.h"

#include <QDir>

#include <array>
#include <cmath>

std::optional<ImplausibleValue> firstImplausibleValue(const QString& LeftSphere, const QString& RightSphere,
    const QString& LeftCylinder, const QString& RightCylinder, const QString& MaxSphere, const QString& MaxCylinder)
{
    const double maxSphere = leadingNumber(MaxSphere);
    const double maxCylinder = leadingNumber(MaxCylinder);
    const std::array<std::pair<double, double>, 4> checks { {
        { leadingNumber(LeftSphere), maxSphere },
        { leadingNumber(RightSphere), maxSphere },
        { leadingNumber(LeftCylinder), maxCylinder },
        { leadingNumber(RightCylinder), maxCylinder },
    } };
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(checks[i].first) > checks[i].second)
            return ImplausibleValue { TextNr::ImplausibleLeftSphere + i, TextNr::ImplausibleLeftSphereLog + i };
    }
    return std::nullopt;
}

bool countIncompleteReading(qint16& IncompleteReadingTicks, bool readingShown, bool bothFound)
{
    if (readingShown && !bothFound) {
        if (++IncompleteReadingTicks > 5) {
            IncompleteReadingTicks = 0;
            return true;
        }
        return false;
    }
    IncompleteReadingTicks = 0;
    return false;
}

QString damagedReadingLog(qsizetype kept, qint64 lost)
{
    return QStringLiteral("Reading lost characters: %1 kept, %2 lost for want of room. ").arg(kept).arg(lost);
}

QString logExcerpt(const QString& reading)
{
    constexpr qsizetype kExcerpt = 200;
    QString line = reading.left(kExcerpt);
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return reading.size() > kExcerpt ? line + QStringLiteral("...") : line;
}

QString diagnosticLine(
    const QString& ErrorValue, const QString& initials, const QString& dateTime, const QString& reading)
{
    return ErrorValue + QStringLiteral("By:") + initials + QStringLiteral(" on ") + dateTime + QStringLiteral(" ")
        + QStringLiteral(" Data Received: ") + reading;
}

QString diagnosticLogPath()
{
    return QDir(platform::knownFolder(platform::KnownFolder::MyDocuments))
        .filePath(QStringLiteral("Glasses_Data/DiagnosticFile.txt"));
}

void appendDiagnosticLine(const QString& line)
{
    platform::writeLines(diagnosticLogPath(), { line }, platform::WriteMode::Append);
}
