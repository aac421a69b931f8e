/*
 * Turns one scanned text into plain values, without touching a window or keeping state between
 * calls. A scan first goes through prepareScan, which upper-cases it and settles the eye of an
 * uncut lens, because classifyScan and the decoders compare upper-case text. A lens code is then
 * cut at its slashes by splitLensCode, whose tail DecodeFlagDigits and sizeOfTail can interpret.
 * An OCR line has to pass cleanOcrLine before readOcrLine, which finds words by the blanks that
 * step repairs and appends.
 */
#include "instruments/bar_data_parser.h"

#include "entry/check_rules.h"
#include "store/number_forms.h"

#include <cmath>

namespace bardata {

namespace {

// The word is upper case and, except for MALE, may stand anywhere in the scan, so a shortened form
// such as "PROGRES" also matches longer spellings.
struct CommandWord {
    const char16_t* word;
    ScanKind kind;
};

// Tested in this order; the first found wins. "RIGHTCLR" comes after
// "CLEAR" and "EFTCLR" still matches a LEFTCLR whose "L" was taken for an
// uncut lens's eye letter.
constexpr CommandWord CommandWords[] = {
    { u"LAST", ScanKind::Last },
    { u"PRINT", ScanKind::Print },
    { u"NEXT", ScanKind::Next },
    { u"MALE", ScanKind::Male },
    { u"FEMALE", ScanKind::Female },
    { u"EITHER", ScanKind::Either },
    { u"CHILD", ScanKind::Child },
    { u"CLEAR", ScanKind::Clear },
    { u"RIGHTCLR", ScanKind::RightClear },
    { u"EFTCLR", ScanKind::LeftClear },
    { u"READGL", ScanKind::ReadingGlasses },
    { u"PROGRES", ScanKind::Progressive },
    { u"BIFOCAL", ScanKind::Bifocal },
    { u"MEDIUM", ScanKind::Medium },
    { u"LARGE", ScanKind::Large },
    { u"RESET", ScanKind::Reset },
    { u"SAVE", ScanKind::Save },
    { u"SUNGL", ScanKind::Sunglasses },
    { u"SCRATCH", ScanKind::Scratched },
    { u"SMALL", ScanKind::Small },
};

// A one-decimal fraction stands for the nearest quarter step.
QString quarterStepFraction(const QString& fraction)
{
    if (fraction.startsWith(u'0') || fraction.startsWith(u".0"))
        return QStringLiteral(".00");
    if (fraction.startsWith(u".3"))
        return QStringLiteral(".25");
    if (fraction.startsWith(u".5"))
        return QStringLiteral(".50");
    if (fraction.startsWith(u".8"))
        return QStringLiteral(".75");
    // Fractions such as .25 and .75 are already quarter steps and pass unchanged.
    return fraction;
}

// Gives -1 for anything but 0-9 and upper-case A-F; DecodeFlagDigits relies on that to reject a
// tail.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

bool isAsciiDigits(QStringView text)
{
    // Without this an empty text would pass the loop and count as a number; readOcrLine would then
    // store an empty PD.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Words of an OCR line: each runs up to and including its blank.
class WordReader {
public:
    explicit WordReader(QString text)
        : m_rest(std::move(text))
    {
    }
    const QString& rest() const { return m_rest; }
    QString next() const
    {
        // A word counts only when a blank ends it, so the last word of a line is found only
        // because cleanOcrLine appends blanks.
        const qsizetype blank = m_rest.indexOf(u' ');
        return blank < 0 ? QString() : m_rest.left(blank + 1);
    }
    // False when there is nothing left to drop: the line ends there.
    bool drop()
    {
        const qsizetype blank = m_rest.indexOf(u' ');
        if (blank < 0) {
            m_rest.clear();
            return false;
        }
        m_rest = m_rest.mid(blank + 1);
        return true;
    }

private:
    QString m_rest;
};

// The rest of the line after a marker such as "OD:". Only a blank after it
// is skipped: a sign written against the marker belongs to the value.
QString afterMarker(const QString& text, qsizetype markerAt)
{
    QString rest = text.mid(markerAt + 3);
    if (rest.startsWith(u' '))
        rest.remove(0, 1);
    return rest;
}

// "OD:" marks a right line, else "OS:" a left one.
Lens ocrLineSide(const QString& cleaned)
{
    if (cleaned.contains(u"OD:"))
        return Lens::Right;
    if (cleaned.contains(u"OS:"))
        return Lens::Left;
    return Lens::None;
}

} // namespace

PreparedScan prepareScan(const QString& scanned, bool rightSphereEmpty)
{
    PreparedScan scan;
    scan.text = scanned;
    // An uncut lens code begins with L and names no eye. It goes to the right lens while the right
    // sphere is empty, else to the left: "L-2.00/" becomes "D-2.00/" or "S-2.00/". LAST and LARGE
    // are commands and must keep their L.
    if (scanned.startsWith(u'L', Qt::CaseInsensitive) && !scanned.startsWith(u"LAST", Qt::CaseInsensitive)
        && !scanned.startsWith(u"LARGE", Qt::CaseInsensitive)) {
        scan.uncutLensCode = true;
        scan.text[0] = rightSphereEmpty ? u'd' : u's';
    }
    scan.text = scan.text.toUpper();
    return scan;
}

ScanKind classifyScan(const QString& prepared)
{
    for (const CommandWord& command : CommandWords) {
        const QStringView word(command.word);
        // "MALE" counts only at the start, so that "FEMALE" is not taken for it.
        const bool found = command.kind == ScanKind::Male ? prepared.startsWith(word) : prepared.contains(word);
        if (found)
            return command.kind;
    }
    // Reached only when no command word matched, so a slash inside a command scan does not make it
    // a lens code. An empty scan ends up as an OCR line.
    return prepared.contains(u'/') ? ScanKind::LensCode : ScanKind::OcrLine;
}

QString NextSlashField(QString& RemainingBarText)
{
    // The field and its slash are removed from the caller's text, so successive calls walk through
    // the code. Text with no slash after it is not a field: it is dropped and an empty field
    // returned.
    const qsizetype slash = RemainingBarText.indexOf(u'/');
    if (slash < 0) {
        RemainingBarText.clear();
        return {};
    }
    const QString field = RemainingBarText.left(slash);
    RemainingBarText.remove(0, slash + 1);
    const qsizetype point = field.indexOf(u'.');
    if (point < 0)
        return field;
    const QString whole = field.left(point);
    // The sign stays in the whole part, so the fraction is taken without one: "-2.5" splits into
    // "-2" and 0.5 and comes back as "-2.50".
    const double fraction = std::fabs(leadingNumber(field) - leadingNumber(whole));
    return whole + quarterStepFraction(strForm(fraction).trimmed());
}

QString dioptreForm(const QString& field)
{
    // Text that is no number is handed back as scanned instead of being turned into a value.
    if (!entry::isNumber(field))
        return field;
    return formatNumber(leadingNumber(field), u"#.00");
}

QString axisForm(const QString& field)
{
    if (!entry::isNumber(field))
        return field;
    return formatNumber(leadingNumber(field), u"##0");
}

LensCode splitLensCode(const PreparedScan& scan)
{
    LensCode code;
    if (scan.text.startsWith(u'D'))
        code.lens = Lens::Right;
    else if (scan.text.startsWith(u'S'))
        code.lens = Lens::Left;
    else
        return code;
    // The calls must keep this order, as each consumes its field: sphere, cylinder, axis, add.
    // What follows the fourth slash is the tail.
    QString rest = scan.text.mid(1);
    code.sphere = dioptreForm(NextSlashField(rest));
    code.cylinder = dioptreForm(NextSlashField(rest));
    code.axis = axisForm(NextSlashField(rest));
    code.add = dioptreForm(NextSlashField(rest));
    // An uncut lens gets a fixed tail in place of its own: "00" decodes to no flags and
    // Gender::Either, "MD" to the medium size.
    if (scan.uncutLensCode)
        code.tail = code.lens == Lens::Right ? QStringLiteral("00") : QStringLiteral("MD");
    else
        code.tail = rest;
    return code;
}

FlagDigits DecodeFlagDigits(QStringView tail)
{
    FlagDigits flags;
    int first = 0;
    int second = 0;
    if (tail.size() == 2 && hexDigit(tail[0]) >= 0 && hexDigit(tail[1]) >= 0) {
        first = hexDigit(tail[0]);
        second = hexDigit(tail[1]);
    } else {
        // Both digits stay 0, so an invalid tail yields no flags and Gender::Either; only valid
        // tells it from a real "00".
        flags.valid = false;
    }
    flags.biTrifocal = first & 1;
    flags.progressive = first & 2;
    flags.reading = first & 4;
    flags.sunglasses = first & 8;
    flags.scratched = second & 8;
    // The low three bits halved, halves to the even neighbour.
    const int gender = static_cast<int>(std::nearbyint((second & 7) / 2.0));
    // Values 0 and 1 give Either, 2 Female, 3 to 5 Male, 6 Child and 7 None, so the index never
    // passes 4. For "5A", the 5 sets bi/trifocal and reading, while A sets scratched and leaves 2,
    // Female.
    constexpr Gender Genders[] = { Gender::Either, Gender::Female, Gender::Male, Gender::Child, Gender::None };
    flags.gender = Genders[gender];
    return flags;
}

FrameSize sizeOfTail(QStringView upperTail)
{
    if (upperTail == u"S" || upperTail == u"SM")
        return FrameSize::Small;
    if (upperTail == u"M" || upperTail == u"MD")
        return FrameSize::Medium;
    if (upperTail == u"L" || upperTail == u"LG")
        return FrameSize::Large;
    return FrameSize::None;
}

QString cleanOcrLine(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("  "), QStringLiteral(" "));
    // A sign read apart from its number would become a word of its own and shift every later value
    // by one place.
    line.replace(QStringLiteral("+ "), QStringLiteral("+"));
    line.remove(QStringLiteral(" . "));
    line.replace(QStringLiteral("- "), QStringLiteral("-"));
    line += u' ';
    line.replace(QStringLiteral("::"), QStringLiteral(":"));
    line += u' ';
    // Splits zeros that ran together across two values: "0.00000" becomes "0.00 000", two words
    // instead of one.
    line.replace(QStringLiteral("00000"), QStringLiteral("00 000"));
    return line;
}

QString StripOcrLetters(const QString& text)
{
    QString stripped = text;
    for (QChar& c : stripped) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        // The letters kept are those needed for "PD:" and the sizes S, M and L, among others. Each
        // other letter becomes a blank and so ends a word.
        if (letter && !QStringView(u"DGLMPS").contains(c))
            c = u' ';
    }
    stripped.replace(QStringLiteral("  "), QStringLiteral(" "));
    return stripped;
}

OcrReading readOcrLine(const QString& cleaned)
{
    OcrReading reading;
    reading.lens = ocrLineSide(cleaned);
    if (reading.lens == Lens::None)
        return reading;
    // The marker is looked up before the letters are stripped, since stripping turns the O of
    // "OD:" or "OS:" into a blank.
    const qsizetype marker = cleaned.indexOf(reading.lens == Lens::Right ? u"OD:" : u"OS:");
    WordReader words(StripOcrLetters(afterMarker(cleaned, marker)));
    for (int value = 0; value < 3; ++value) {
        // Sphere, cylinder and axis, each with its closing blank. A line that breaks off early
        // leaves an empty last word, so fewer than three values may be filled.
        reading.words << words.next();
        if (!words.drop())
            return reading;
    }
    // A line that ends after the axis reads no add, on either side.
    if (words.rest().size() <= 1)
        return reading;
    if (reading.lens == Lens::Right) {
        reading.words << words.next();
        return reading;
    }
    // On a left line the add is optional: when "PD:" follows the axis directly, words keeps three
    // entries instead of four.
    if (!words.rest().startsWith(u"PD:")) {
        reading.words << words.next();
        if (!words.drop())
            return reading;
    }
    if (!words.rest().startsWith(u"PD:"))
        return reading;
    reading.hasPdField = true;
    // Two characters decide: "PD:62" gives the PD 62, "PD:SM" the small size. Anything else, an
    // empty field included, counts as medium.
    const QString field = afterMarker(words.rest(), 0).left(2);
    switch (field.isEmpty() ? u' ' : field[0].unicode()) {
    case u'S':
        reading.size = FrameSize::Small;
        break;
    case u'M':
        reading.size = FrameSize::Medium;
        break;
    case u'L':
        reading.size = FrameSize::Large;
        break;
    default:
        if (isAsciiDigits(QStringView(field).trimmed()))
            reading.pd = field.trimmed();
        else
            reading.size = FrameSize::Medium;
    }
    return reading;
}

} // namespace bardata
