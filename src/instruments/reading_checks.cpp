/*
 * Judges a lens reading and words what is wrong with it. Two checks return the first bad value or
 * nothing: one holds sizes against set maximums, the other looks for text that is no number and
 * for an impossible axis. The banner and the log share one sentence builder, so both describe a
 * bad value the same way. The rest counts incomplete parses and writes diagnostic lines to one
 * file.
 */
#include "instruments/reading_checks.h"

#include "platform/known_folders.h"
#include "platform/line_append.h"
#include "platform/text_file.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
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
    // The rows above stand in the order of the text numbers, so row i takes the i-th text after
    // ImplausibleLeftSphere; moving a row would name the wrong value. With a maximum of 18, both
    // 18.00 and -18.00 pass and -18.25 is refused.
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(checks[i].first) > checks[i].second)
            return ImplausibleValue { TextNr::ImplausibleLeftSphere + i, TextNr::ImplausibleLeftSphereLog + i };
    }
    return std::nullopt;
}

std::optional<UnreadableValue> firstUnreadableValue(const LensmeterParse& parse)
{
    const auto check = [](bool left, const LensTexts& lens) -> std::optional<UnreadableValue> {
        const QString* const values[] = { &lens.Sphere, &lens.Cylinder, &lens.Axis, &lens.ADD };
        for (int field = 0; field < 4; ++field) {
            const QString& text = *values[field];
            if (unreadableValue(text))
                return UnreadableValue { left, field, text, false };
            const double axis = leadingNumber(text);
            // Both ends count as an axis: 0 and 180 pass, 181 is refused.
            if (field == 2 && (axis < 0 || axis > 180))
                return UnreadableValue { left, field, text, true };
        }
        return std::nullopt;
    };
    if (parse.LeftFound) {
        if (auto found = check(true, parse.state.Left))
            return found;
    }
    if (parse.RightFound)
        return check(false, parse.state.Right);
    return std::nullopt;
}

namespace {

QString fieldName(int language, const UnreadableValue& v)
{
    static const char* const english[] = { "sphere", "cylinder", "axis", "add" };
    static const char* const spanishLeft[]
        = { "La esfera izquierda", "El cilindro izquierdo", "El eje izquierdo", "La adición izquierda" };
    static const char* const spanishRight[]
        = { "La esfera derecha", "El cilindro derecho", "El eje derecho", "La adición derecha" };
    // Spanish needs whole phrases, since article and adjective follow the noun's gender. Any
    // language but 2 falls through to English.
    if (language == 2)
        return QString::fromUtf8((v.left ? spanishLeft : spanishRight)[v.field]);
    return QString::fromLatin1(v.left ? "Left " : "Right ") + QString::fromLatin1(english[v.field]);
}

QString sentence(int language, const UnreadableValue& v)
{
    // Both values go into one arg call, which fills the markers in a single pass, so a percent
    // sign and digit in the reading's own text are not taken for a marker.
    return v.axisOutOfRange ? ownText(language, OwnText::AxisBeyondRange).arg(fieldName(language, v), v.text.trimmed())
                            : ownText(language, OwnText::ValueNotNumber).arg(fieldName(language, v), v.text);
}

} // namespace

QString unreadableValueBanner(int language, const UnreadableValue& v)
{
    return ownText(language, OwnText::ReadingErrorRedo).arg(sentence(language, v));
}

QString unreadableValueLog(const UnreadableValue& v)
{
    // Language 1 keeps the log in English whatever the screen shows. The closing blank parts these
    // words from the "By:" that diagnosticLine joins on directly.
    return QStringLiteral("Unreadable reading: ") + sentence(1, v) + u' ';
}

bool countIncompleteReading(qint16& IncompleteReadingTicks, bool readingShown, bool bothFound)
{
    if (readingShown && !bothFound) {
        // Five such parses count 1 to 5 and return false; the sixth makes 6, resets the count and
        // returns true. Any other parse resets it too, so only an unbroken run adds up.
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
    // Cut before the loop, which then touches at most 200 characters and swaps them one for one. A
    // reading of 201 characters gives 200 and three dots, one of 200 gives no dots.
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

platform::AppendResult appendDiagnosticLine(const QString& line)
{
    return platform::appendLines(diagnosticLogPath(), { line });
}

QString diagnosticLineLostNote(const platform::AppendResult& written, int language)
{
    if (written.ok)
        return {};
    return ownText(language, OwnText::DiagnosticLineLost)
        .arg(fileFailureReason(language, diagnosticLogPath(), written.errorText));
}
