/*
 * Checks the parser for scanned and OCR texts step by step, then as a whole. prepareScan()
 * upper-cases a text and replaces the letter of an uncut code, classifyScan() sorts the result,
 * and splitLensCode() cuts a lens code into fields, whose tail DecodeFlagDigits() or sizeOfTail()
 * can read. OCR lines take the other way, through cleanOcrLine() and then readOcrLine(). The
 * corpus test at the end runs the chain on stored texts and on random changes of them.
 */
#include "instruments/bar_data_parser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <string>

using namespace bardata;

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

struct FieldCase {
    const char* why;
    const char16_t* field;
    const char16_t* quarterStep; // what NextSlashField returns
    const char16_t* dioptre; // then in the two-decimal form
};

TEST(BarDataFields, OneDecimalValuesBecomeQuarterStepsInTheTwoDecimalForm)
{
    // The tenths .3, .5 and .8 stand for quarter steps, so -1.3 becomes -1.25 and 2.8 becomes
    // 2.75. A tenth with no quarter step, as in 1.7, is kept, and the second form writes it as
    // 1.70. Text without a point is not touched by the first step.
    const FieldCase cases[] = {
        { "minus .3 is a quarter", u"-1.3", u"-1.25", u"-1.25" },
        { ".8 is three quarters", u"2.8", u"2.75", u"2.75" },
        { "no whole digits", u".3", u".25", u".25" },
        { "sign without whole digits", u"-.5", u"-.50", u"-.50" },
        { "zero before the point is dropped in the form", u"-0.5", u"-0.50", u"-.50" },
        { "point without fraction", u"2.", u"2.00", u"2.00" },
        { "two decimals stay", u"1.25", u"1.25", u"1.25" },
        { ".05 rounds down to the whole", u"1.05", u"1.00", u"1.00" },
        { "an unmapped tenth stays", u"1.7", u"1.7", u"1.70" },
        { "no point passes unchanged", u"3", u"3", u"3.00" },
        { "plus sign kept, then dropped by the form", u"+2.5", u"+2.50", u"2.50" },
        { "zero", u"0", u"0", u".00" },
        { "zero with a tenth", u"0.0", u"0.00", u".00" },
        { "empty stays empty", u"", u"", u"" },
        { "letters go to the checks unchanged", u"abc", u"abc", u"abc" },
        { "letters around a point", u"a.b", u"a.00", u"a.00" },
        { "a second point", u"1.2.3", u"1.2", u"1.20" },
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The added slash ends the field under test, and rest shows that the slash goes with the
        // field while what follows it is kept.
        QString remaining = QString::fromUtf16(c.field) + QStringLiteral("/rest");
        const QString field = NextSlashField(remaining);
        EXPECT_EQ(utf8(field), utf8(QString::fromUtf16(c.quarterStep)));
        EXPECT_EQ(utf8(remaining), "rest");
        EXPECT_EQ(utf8(dioptreForm(field)), utf8(QString::fromUtf16(c.dioptre)));
    }
}

TEST(BarDataFields, AFieldNeedsItsSlashAndTheAxisIsAWholeNumber)
{
    // Without a slash the field counts as cut short: nothing is returned and the text is used up,
    // so a half-read axis does not pass as a whole one.
    QString remaining = QStringLiteral("180");
    EXPECT_EQ(NextSlashField(remaining), QString());
    EXPECT_EQ(remaining, QString());
    remaining = QStringLiteral("/");
    EXPECT_EQ(NextSlashField(remaining), QString());
    EXPECT_EQ(remaining, QString());

    // The axis form drops leading zeros and rounds, 45.50 to 46; a field that is not a number,
    // such as 9x, comes back unchanged.
    const std::pair<const char16_t*, const char*> axes[] = {
        { u"180", "180" },
        { u"090", "90" },
        { u"0", "0" },
        { u"", "" },
        { u"9x", "9x" },
        { u"45.50", "46" },
    };
    for (const auto& [field, form] : axes)
        EXPECT_EQ(utf8(axisForm(QString::fromUtf16(field))), form) << utf8(QString::fromUtf16(field));
}

struct ScanCase {
    const char* scanned;
    // Decides what the L of an uncut code turns into: D while the right sphere is still empty, S
    // once it is filled.
    bool rightSphereEmpty;
    ScanKind kind;
    const char* prepared;
    bool uncut;
};

TEST(BarDataScan, CommandWordsAreTestedInOrderAfterTheUncutLetterIsReplaced)
{
    // Order matters where words overlap: PRINTLAST is Last and not Print. LEFTCLR counts as uncut
    // because of its first letter and is still found as LeftClear after becoming DEFTCLR or
    // SEFTCLR, while LAST and LARGE keep their L. MALEX is Male but XMALE is not. A text that is
    // no command is a lens code if it has a slash, and otherwise an OCR line, the empty text
    // included.
    const ScanCase cases[] = {
        { "LAST", true, ScanKind::Last, "LAST", false },
        { "large", true, ScanKind::Large, "LARGE", false },
        { "LEFTCLR", true, ScanKind::LeftClear, "DEFTCLR", true },
        { "LEFTCLR", false, ScanKind::LeftClear, "SEFTCLR", true },
        { "RIGHTCLR", true, ScanKind::RightClear, "RIGHTCLR", false },
        { "MALE", true, ScanKind::Male, "MALE", false },
        { "MALEX", true, ScanKind::Male, "MALEX", false },
        { "FEMALE", true, ScanKind::Female, "FEMALE", false },
        { "XMALE", true, ScanKind::OcrLine, "XMALE", false },
        { "PRINTLAST", true, ScanKind::Last, "PRINTLAST", false },
        { "NEXTSAVE", true, ScanKind::Next, "NEXTSAVE", false },
        { "print", true, ScanKind::Print, "PRINT", false },
        { "EITHER", true, ScanKind::Either, "EITHER", false },
        { "CHILD", true, ScanKind::Child, "CHILD", false },
        { "CLEAR", true, ScanKind::Clear, "CLEAR", false },
        { "READGL", true, ScanKind::ReadingGlasses, "READGL", false },
        { "PROGRESSIVE", true, ScanKind::Progressive, "PROGRESSIVE", false },
        { "BIFOCAL", true, ScanKind::Bifocal, "BIFOCAL", false },
        { "MEDIUM", true, ScanKind::Medium, "MEDIUM", false },
        { "RESET", true, ScanKind::Reset, "RESET", false },
        { "SAVE", true, ScanKind::Save, "SAVE", false },
        { "SUNGL", true, ScanKind::Sunglasses, "SUNGL", false },
        { "SCRATCH", true, ScanKind::Scratched, "SCRATCH", false },
        { "SMALL", true, ScanKind::Small, "SMALL", false },
        { "d-1.3/-.5/180/2./8a", true, ScanKind::LensCode, "D-1.3/-.5/180/2./8A", false },
        { "l-1/-.5/90/0/", true, ScanKind::LensCode, "D-1/-.5/90/0/", true },
        { "L-1/-.5/90/0/", false, ScanKind::LensCode, "S-1/-.5/90/0/", true },
        { "X/1", true, ScanKind::LensCode, "X/1", false },
        { "OD: -1.00", true, ScanKind::OcrLine, "OD: -1.00", false },
        { "", true, ScanKind::OcrLine, "", false },
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.scanned);
        const PreparedScan scan = prepareScan(QString::fromLatin1(c.scanned), c.rightSphereEmpty);
        EXPECT_EQ(utf8(scan.text), c.prepared);
        EXPECT_EQ(scan.uncutLensCode, c.uncut);
        EXPECT_EQ(classifyScan(scan.text), c.kind);
    }
}

struct CodeCase {
    const char* scanned;
    Lens lens;
    const char *sphere, *cylinder, *axis, *add, *tail;
};

TEST(BarDataScan, LensCodesSplitIntoTheirValueFormedFields)
{
    // A code cut in the middle of its axis, D-1.3/-.5/18, keeps the sphere and cylinder and leaves
    // the rest empty. Values are formed but not judged here, so the X of Lx stays in the sphere.
    // An uncut right lens gets the tail 00 although ZZ was scanned. The tail is all that follows
    // the fourth slash, so 64/extra stays in one piece.
    const CodeCase cases[] = {
        { "D-1.3/-.5/180/2./8A", Lens::Right, "-1.25", "-.50", "180", "2.00", "8A" },
        { "s-2.8/0/90/0/MD", Lens::Left, "-2.75", ".00", "90", ".00", "MD" },
        { "D-1.3/-.5/180/2./", Lens::Right, "-1.25", "-.50", "180", "2.00", "" },
        { "D-1.3/-.5/18", Lens::Right, "-1.25", "-.50", "", "", "" },
        { "S1/2/3/4/64/extra", Lens::Left, "1.00", "2.00", "3", "4.00", "64/EXTRA" },
        { "Lx/-.5/90/0/ZZ", Lens::Right, "X", "-.50", "90", ".00", "00" },
        { "D/", Lens::Right, "", "", "", "", "" },
        { "X-1/2/3/4/00", Lens::None, "", "", "", "", "" },
        { "/", Lens::None, "", "", "", "", "" },
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.scanned);
        const LensCode code = splitLensCode(prepareScan(QString::fromLatin1(c.scanned), true));
        EXPECT_EQ(code.lens, c.lens);
        EXPECT_EQ(utf8(code.sphere), c.sphere);
        EXPECT_EQ(utf8(code.cylinder), c.cylinder);
        EXPECT_EQ(utf8(code.axis), c.axis);
        EXPECT_EQ(utf8(code.add), c.add);
        EXPECT_EQ(utf8(code.tail), c.tail);
    }
    // An uncut code for the left lens reads its tail as size Medium.
    EXPECT_EQ(splitLensCode(prepareScan(QStringLiteral("L1/0/0/0/SM"), false)).tail, QStringLiteral("MD"));
}

TEST(BarDataFlags, FirstDigitTicksOneBoxPerBit)
{
    const char digits[] = "0123456789ABCDEF";
    // The digit's four bits each tick one box: A is 10 = 8 + 2, so sunglasses and progressive.
    for (int value = 0; value < 16; ++value) {
        SCOPED_TRACE(digits[value]);
        const FlagDigits flags = DecodeFlagDigits(QString(QChar(digits[value])) + u'0');
        EXPECT_TRUE(flags.valid);
        EXPECT_EQ(flags.biTrifocal, (value & 1) != 0);
        EXPECT_EQ(flags.progressive, (value & 2) != 0);
        EXPECT_EQ(flags.reading, (value & 4) != 0);
        EXPECT_EQ(flags.sunglasses, (value & 8) != 0);
        EXPECT_FALSE(flags.scratched);
        EXPECT_EQ(flags.gender, Gender::Either);
    }
}

TEST(BarDataFlags, SecondDigitGivesScratchedAndTheGender)
{
    // Indexed by the digit's lower three bits, so 3, 4 and 5 all give Male, and 0 and 1 give
    // Either. E is 14: the 8 means scratched, and 14 & 7 = 6 gives Child.
    const Gender genders[] = { Gender::Either, Gender::Either, Gender::Female, Gender::Male, Gender::Male, Gender::Male,
        Gender::Child, Gender::None };
    const char digits[] = "0123456789ABCDEF";
    for (int value = 0; value < 16; ++value) {
        SCOPED_TRACE(digits[value]);
        const FlagDigits flags = DecodeFlagDigits(QString(u'0') + QChar(digits[value]));
        EXPECT_TRUE(flags.valid);
        EXPECT_EQ(flags.scratched, value >= 8);
        EXPECT_EQ(flags.gender, genders[value & 7]);
        EXPECT_FALSE(flags.biTrifocal || flags.progressive || flags.reading || flags.sunglasses);
    }
    const FlagDigits label = DecodeFlagDigits(u"8A");
    EXPECT_TRUE(label.sunglasses && label.scratched);
    EXPECT_EQ(label.gender, Gender::Female);
}

TEST(BarDataFlags, ATailThatIsNotTwoHexDigitsIsReportedAndReadsAsNone)
{
    // One good digit is not enough: 8G and G8 set nothing at all. Lower case, a leading blank and
    // a third character are refused too. The flags then look just like those of 00, so valid is
    // what tells the two apart.
    for (const char16_t* tail : { u"", u"Z", u"8", u"8G", u"G8", u"8A5", u"8a", u" 8A" }) {
        SCOPED_TRACE(utf8(QString::fromUtf16(tail)));
        const FlagDigits flags = DecodeFlagDigits(QStringView(tail));
        EXPECT_FALSE(flags.valid);
        EXPECT_FALSE(flags.biTrifocal || flags.progressive || flags.reading || flags.sunglasses || flags.scratched);
        EXPECT_EQ(flags.gender, Gender::Either);
    }
}

TEST(BarDataFlags, LeftTailsNameTheFrameSize)
{
    // The tail has to match in full, so SMALL gives None, as does a number such as 64.
    const std::pair<const char16_t*, FrameSize> tails[] = {
        { u"S", FrameSize::Small },
        { u"SM", FrameSize::Small },
        { u"M", FrameSize::Medium },
        { u"MD", FrameSize::Medium },
        { u"L", FrameSize::Large },
        { u"LG", FrameSize::Large },
        { u"64", FrameSize::None },
        { u"", FrameSize::None },
        { u"SMALL", FrameSize::None },
    };
    for (const auto& [tail, size] : tails)
        EXPECT_EQ(sizeOfTail(tail), size) << utf8(QString::fromUtf16(tail));
}

struct CleanCase {
    const char* why;
    const char* line;
    const char* cleaned;
};

TEST(BarDataOcr, CleanUpFoldsBlanksJoinsSignsAndEndsWithABlank)
{
    // Two blanks are put at the end of each line, even an empty one. Blanks are folded in a single
    // pass, so A and B set three blanks apart end up two apart, not one. 100000 is split before
    // its last three zeros.
    const CleanCase cases[] = {
        { "a plain line gets two blanks at the end", "OD: -1.00", "OD: -1.00  " },
        { "double blanks fold once per pair", "A   B", "A  B  " },
        { "signs join their digits", "+ 2.00 - 0.50", "+2.00 -0.50  " },
        { "a lone point goes", "1 . 5", "15  " },
        { "double colons fold", "OD:: 1", "OD: 1  " },
        { "five zeros split", "100000", "100 000  " },
        { "empty", "", "  " },
    };
    for (const CleanCase& c : cases)
        EXPECT_EQ(utf8(cleanOcrLine(QString::fromLatin1(c.line))), c.cleaned) << c.why;

    EXPECT_EQ(utf8(StripOcrLetters(QStringLiteral("SPH -1.00 CYL PD: MD LG"))), "SP -1.00  L PD: MD LG");
    EXPECT_EQ(utf8(StripOcrLetters(QStringLiteral("AXIS 90 x"))), "  S 90 ");
}

struct OcrCase {
    const char* why;
    const char* line;
    Lens lens;
    QStringList words;
    bool hasPdField;
    FrameSize size;
    const char* pd;
};

TEST(BarDataOcr, LinesAreReadWordByWordUntilTheyRunOut)
{
    // A PD field gives either a number in pd, with size None, or a size; what is neither, such as
    // XX, counts as Medium. A line with both markers is read from OD:, so OS: 1 OD: 2 3 4 gives 2,
    // 3 and 4. Reading stops at the first empty word, which is why OD: -1.00 gives two words and
    // not three.
    const OcrCase cases[] = {
        { "a full right line", "OD: -1.00 -0.50 180 +2.00", Lens::Right, { "-1.00 ", "-0.50 ", "180 ", "+2.00 " },
            false, FrameSize::None, "" },
        { "a sign against the marker is kept", "OD:-1.00 -0.50 180", Lens::Right, { "-1.00 ", "-0.50 ", "180 " }, false,
            FrameSize::None, "" },
        { "letters are blanked out", "OD: -1.00 -0.50 X180", Lens::Right, { "-1.00 ", "-0.50 ", "180 " }, false,
            FrameSize::None, "" },
        { "the right line wins over the left", "OS: 1 OD: 2 3 4", Lens::Right, { "2 ", "3 ", "4 " }, false,
            FrameSize::None, "" },
        { "a line that runs out after the sphere", "OD: -1.00", Lens::Right, { "-1.00 ", "" }, false, FrameSize::None,
            "" },
        { "the marker alone", "OD:", Lens::Right, { " ", "" }, false, FrameSize::None, "" },
        { "left with add and PD", "OS: +1.25 -0.75 90 +2.00 PD: 64", Lens::Left,
            { "+1.25 ", "-0.75 ", "90 ", "+2.00 " }, true, FrameSize::None, "64" },
        { "left with a size", "OS: +1.25 -0.75 90 PD: MD", Lens::Left, { "+1.25 ", "-0.75 ", "90 " }, true,
            FrameSize::Medium, "" },
        { "left with a size against the marker", "OS: 1 2 3 PD:SM", Lens::Left, { "1 ", "2 ", "3 " }, true,
            FrameSize::Small, "" },
        { "left with a large frame", "OS: 1 2 3 PD: LG", Lens::Left, { "1 ", "2 ", "3 " }, true, FrameSize::Large, "" },
        { "an unreadable PD is Medium", "OS: 1 2 3 PD: XX", Lens::Left, { "1 ", "2 ", "3 " }, true, FrameSize::Medium,
            "" },
        { "a left line that ends after the axis reads no add", "OS: +1.25 -0.75 90", Lens::Left,
            { "+1.25 ", "-0.75 ", "90 " }, false, FrameSize::None, "" },
        { "no marker", "SUN SCRATCHED", Lens::None, {}, false, FrameSize::None, "" },
    };
    for (const OcrCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleaning comes first because words are ended by blanks and it puts two at the end;
        // without them the last word would have none.
        const OcrReading reading = readOcrLine(cleanOcrLine(QString::fromLatin1(c.line)));
        EXPECT_EQ(reading.lens, c.lens);
        EXPECT_EQ(utf8(reading.words.join(u'|')), utf8(c.words.join(u'|')));
        EXPECT_EQ(reading.hasPdField, c.hasPdField);
        EXPECT_EQ(reading.size, c.size);
        EXPECT_EQ(utf8(reading.pd), c.pd);
    }
}

// Everything the core gives for one scanned text, as one string, so two runs
// can be compared.
std::string parseAll(const QString& scanned)
{
    QString out;
    // Both settings are run because they change the letter of an uncut code, and with it the lens
    // and the tail.
    for (const bool rightEmpty : { true, false }) {
        const PreparedScan scan = prepareScan(scanned, rightEmpty);
        out += QString::number(static_cast<int>(classifyScan(scan.text))) + u'|';
        const LensCode code = splitLensCode(scan);
        out += QStringList { code.sphere, code.cylinder, code.axis, code.add, code.tail }.join(u'|');
        const FlagDigits flags = DecodeFlagDigits(code.tail);
        out += QString::number(flags.valid) + QString::number(static_cast<int>(flags.gender));
        const QString cleaned = cleanOcrLine(scan.text);
        const OcrReading reading = readOcrLine(cleaned);
        // A rule for any input, not just for well-formed lines: a word is empty or ends with its
        // blank.
        for (const QString& word : reading.words)
            EXPECT_TRUE(word.isEmpty() || word.endsWith(u' ')) << utf8(scanned);
        out += reading.words.join(u'|') + reading.pd + QString::number(static_cast<int>(reading.size));
    }
    return utf8(out);
}

TEST(BarDataCorpus, EveryTextOfTheCorpusAndItsMutationsParsesTheSameTwice)
{
    QDir corpus(QStringLiteral(BAR_DATA_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files);
    // An empty folder would leave the loops nothing to do, and the test would pass without a
    // single check.
    ASSERT_FALSE(names.isEmpty());
    // A fixed seed gives the same changes on each run over the same files, so a failure can be
    // repeated.
    QRandomGenerator random(20261215);
    const QString alphabet = QStringLiteral("DSLdsl/.-+0123456789 :ODSPMGAXZ\xe9");
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll()).trimmed();
        QStringList variants { text };
        for (int round = 0; round < 200; ++round) {
            // Each round changes the result of the round before, so the texts drift further from
            // the file's own; 200 rounds make 201 texts.
            QString mutated = variants.back();
            // bounded() leaves out its upper end, so the + 1 lets the position reach the end of
            // the text, where insert appends and remove does nothing.
            const int at = mutated.isEmpty() ? 0 : random.bounded(int(mutated.size()) + 1);
            switch (random.bounded(3)) {
            case 0:
                mutated.insert(at, alphabet[random.bounded(alphabet.size())]);
                break;
            case 1:
                mutated.remove(at, 1 + random.bounded(3));
                break;
            default:
                mutated = mutated.left(at);
            }
            // A text cut down to nothing starts again from the file's own text.
            variants << (mutated.isEmpty() ? text : mutated);
        }
        for (const QString& variant : variants)
            ASSERT_EQ(parseAll(variant), parseAll(variant)) << utf8(name) << ": " << utf8(variant);
    }
}

} // namespace
