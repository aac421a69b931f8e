/*
 * Pins the string table's content and layout through Translate, the only function under test. The
 * early tests sweep whole ranges of numbers and languages, while the later ones walk tables of
 * cases for line breaks, blanks, document names, repeated entries and messages joined from several
 * pieces. Each table row carries its number or a description into the failure message, so a broken
 * entry can be found without a debugger. A change of wording or spacing in the string table may
 * need the matching row changed here.
 */
#include "texts/string_table.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The language numbers Translate takes; the tests below also pass 0, 3 and -1 as unknown ones.
constexpr int English = 1;
constexpr int Spanish = 2;

// Numbers that no caller fetches and that therefore hold no text.
const std::vector<int> EmptyNumbers = { 145, 236, 237, 238, 239, 240, 242 };

// As UTF-8, so that a failing comparison prints readable texts.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

bool isEmptyNumber(int number)
{
    // A linear search is enough for a list this short, and the list need not be sorted.
    return std::find(EmptyNumbers.begin(), EmptyNumbers.end(), number) != EmptyNumbers.end();
}

// Lengths of the runs of at least four blanks, in order.
std::vector<int> longBlankRuns(const QString& text)
{
    std::vector<int> runs;
    int run = 0;
    // Runs one step past the end so that a run reaching the last character is closed too. In "ab"
    // followed by four blanks, position 6 is the end and stores the 4.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) == u' ') {
            ++run;
            continue;
        }
        // Single blanks between words and indents of up to three are left out, so a row lists just
        // the wide gaps. A line break ends a run as any other character does.
        if (run >= 4)
            runs.push_back(run);
        run = 0;
    }
    return runs;
}

int leadingBlanks(const QString& text)
{
    // The bound on count keeps an empty or all-blank text from being read past its end; an
    // all-blank text counts whole, here and in trailingBlanks.
    int count = 0;
    while (count < text.size() && text.at(count) == u' ')
        ++count;
    return count;
}

int trailingBlanks(const QString& text)
{
    int count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count) == u' ')
        ++count;
    return count;
}

TEST(Translate, NumbersOutsideTheTableGiveTheEmptyText)
{
    // 0 and 471 lie just outside the two ends of the table, and the large values are the limits of
    // a signed 16-bit number.
    for (int number : { 0, 471, -1, -32768, 32767 }) {
        EXPECT_TRUE(Translate(English, number).isEmpty()) << number;
        EXPECT_TRUE(Translate(Spanish, number).isEmpty()) << number;
    }
}

TEST(Translate, NoLanguageOrAnUnknownOneGivesTheEmptyText)
{
    // Sweeps the real numbers, so an unknown language is shown to fall back on neither English nor
    // Spanish.
    for (int language : { 0, 3, -1 })
        for (int number = 1; number <= StringTableSize; ++number)
            EXPECT_TRUE(Translate(language, number).isEmpty()) << language << " " << number;
}

TEST(StringTable, EveryFetchedNumberHasBothTexts)
{
    for (int number = 1; number <= StringTableSize; ++number) {
        // Compared both ways: a missing text fails, and so does a text given to a number listed as
        // empty, which must then leave EmptyNumbers.
        const bool expectEmpty = isEmptyNumber(number);
        EXPECT_EQ(Translate(English, number).isEmpty(), expectEmpty) << number;
        EXPECT_EQ(Translate(Spanish, number).isEmpty(), expectEmpty) << number;
    }
}

TEST(StringTable, LineBreaksAreAlwaysCrLf)
{
    for (int number = 1; number <= StringTableSize; ++number)
        for (int language : { English, Spanish }) {
            const QString text = Translate(language, number);
            // A stray character makes its own count exceed the pairs. "a\r\nb\n" has one pair but
            // two line feeds, so the second check fails.
            const auto pairs = text.count(QStringLiteral("\r\n"));
            EXPECT_EQ(text.count(u'\r'), pairs) << number;
            EXPECT_EQ(text.count(u'\n'), pairs) << number;
        }
}

// Counts breaks and not lines: a question of three lines has two.
struct LineBreakCase {
    const char* behaviour;
    int number;
    int englishBreaks;
    int spanishBreaks;
};

const LineBreakCase LineBreakCases[] = {
    { "exit question: three lines, Spanish adds Yes Medio SI", 125, 2, 3 },
    { "print warning: one line, Spanish adds Yes Medio SI", 127, 0, 1 },
    { "print warning title tail: one line, Spanish adds Yes Medio SI", 128, 0, 1 },
    { "clear-glass question: four lines, Spanish adds Yes Medio SI", 129, 3, 4 },
};

TEST(StringTable, MultiLineQuestions)
{
    for (const LineBreakCase& c : LineBreakCases) {
        const QString english = Translate(English, c.number);
        const QString spanish = Translate(Spanish, c.number);
        EXPECT_EQ(english.count(QStringLiteral("\r\n")), c.englishBreaks) << c.behaviour;
        EXPECT_EQ(spanish.count(QStringLiteral("\r\n")), c.spanishBreaks) << c.behaviour;
        // The break is part of the expected ending, so the added words must stand on a line of
        // their own. That line is the one break by which each Spanish count exceeds the English.
        EXPECT_TRUE(spanish.endsWith(QStringLiteral("\r\nYes Medio SI"))) << c.behaviour;
        EXPECT_FALSE(english.contains(QStringLiteral("Yes Medio SI"))) << c.behaviour;
    }
}

// The blanks one text must hold in one language. A leading indent of four or more appears twice,
// in `leading` and as the first of `longRuns`; an indent of three appears in `leading` alone.
struct BlankCase {
    const char* behaviour;
    int number;
    int language;
    int leading;
    int trailing;
    std::vector<int> longRuns;
    // Set for captions whose total width matters. For number 170, English has 73 blanks and 34
    // other characters, Spanish 57 and 50, and both come to 107.
    int length = -1; // -1: not pinned
};

// A translator who lengthens a caption with a pinned length must take out as many blanks, and
// change the run here to match. Rows with an empty run list are checks as well: they fail if a
// wide gap appears.
const BlankCase BlankCases[] = {
    { "options caption pushes the version to the right", 170, English, 0, 0, { 73 }, 107 },
    { "options caption pushes the version to the right", 170, Spanish, 0, 0, { 57 }, 107 },
    { "vacancy dialog caption pushes the version to the right", 388, English, 0, 0, { 126 }, 171 },
    { "vacancy dialog caption pushes the version to the right", 388, Spanish, 0, 0, { 110 }, 171 },
    { "printout frame caption breaks its line", 195, English, 0, 0, { 5 } },
    { "label entry error sits under the first line", 318, English, 33, 0, { 33 } },
    { "label entry error sits under the first line", 318, Spanish, 25, 0, { 25 } },
    { "flags-field error is indented", 334, English, 17, 0, { 17 } },
    { "flags-field error is indented", 334, Spanish, 0, 0, {} },
    { "manual-check line is indented", 336, English, 4, 0, { 4 } },
    { "manual-check line is indented", 336, Spanish, 0, 0, {} },
    { "hand-over notice puts the backup name on a line of its own", 441, English, 0, 0, { 67, 30 } },
    { "hand-over notice in Spanish runs on", 441, Spanish, 0, 0, {} },
    { "journal notice puts the backup name and the note on lines of their own", 444, English, 0, 0, { 68, 26, 85 } },
    { "journal notice in Spanish runs on", 444, Spanish, 0, 0, {} },
    { "rewrite notice puts the backup name on a line of its own", 452, English, 0, 0, { 10, 10 } },
    { "rewrite notice in Spanish runs on", 452, Spanish, 0, 0, {} },
    { "left-lens prefix ends in a blank", 131, English, 0, 1, {} },
    { "left-lens prefix ends in a blank", 131, Spanish, 0, 1, {} },
    { "right-lens prefix ends in a blank", 133, English, 0, 1, {} },
    { "right-lens prefix ends in a blank", 133, Spanish, 0, 1, {} },
    { "already-entered tail begins with a blank", 146, English, 1, 0, {} },
    { "already-entered tail begins with a blank", 146, Spanish, 1, 0, {} },
    { "hand-over status head ends in a blank", 462, English, 0, 1, {} },
    { "hand-over status head ends in a blank", 462, Spanish, 0, 1, {} },
    { "hand-over status tail begins with a blank", 463, English, 1, 0, {} },
    { "hand-over status tail begins with a blank", 463, Spanish, 1, 0, {} },
    { "refusal box frame is indented by three", 360, English, 3, 1, {} },
    { "refusal box frame is indented by three", 360, Spanish, 3, 0, {} },
    { "refusal box frame is indented by three", 361, English, 3, 0, {} },
    { "refusal box frame is indented by three", 361, Spanish, 3, 0, { 13 } },
    { "refusal box frame is indented by three", 362, English, 3, 0, { 5 } },
    { "refusal box frame is indented by three", 362, Spanish, 3, 0, {} },
    { "refusal box frame is indented by three", 363, English, 3, 0, {} },
    { "refusal box frame is indented by three", 363, Spanish, 3, 0, {} },
};

TEST(StringTable, LayoutBlanks)
{
    for (const BlankCase& c : BlankCases) {
        const QString text = Translate(c.language, c.number);
        EXPECT_EQ(leadingBlanks(text), c.leading) << c.behaviour << " (" << c.number << ")";
        EXPECT_EQ(trailingBlanks(text), c.trailing) << c.behaviour << " (" << c.number << ")";
        // Compares the whole list, so the number of gaps and their order count as well as their
        // widths.
        EXPECT_EQ(longBlankRuns(text), c.longRuns) << c.behaviour << " (" << c.number << ")";
        if (c.length >= 0) {
            EXPECT_EQ(text.size(), c.length) << c.behaviour << " (" << c.number << ")";
        }
    }
}

// The topic is the part of the file name that both languages share, without blank, language number
// or ending.
struct HelpDocument {
    int number;
    const char* topic;
};

const HelpDocument HelpDocuments[] = {
    { 76, "Barcode_Entry_Help" },
    { 77, "Lensmeter_Help" },
    { 78, "Printer_Help" },
    { 83, "Manual_Entry_Help" },
    { 121, "Build_Inventory_Help" },
    { 122, "File_Options_Help" },
    { 123, "Reports_Options_Help" },
    { 124, "Print-Vacancy-Labels" },
    { 194, "Options_Help" },
};

TEST(StringTable, HelpDocumentNamesAreBlankTopicAndLanguageNumber)
{
    // The leading blank separates the name from the quoted folder on the command line.
    for (const HelpDocument& help : HelpDocuments) {
        const QString topic = QString::fromLatin1(help.topic);
        // For number 194 this expects " Options_Help-1.pdf" in English and the same with -2 in
        // Spanish. The topic stays English in both, so only the digit tells the two documents
        // apart.
        EXPECT_EQ(utf8(Translate(English, help.number)), utf8(u' ' + topic + QStringLiteral("-1.pdf")));
        EXPECT_EQ(utf8(Translate(Spanish, help.number)), utf8(u' ' + topic + QStringLiteral("-2.pdf")));
    }
}

// Entries of one group hold the same text under different numbers, so a correction to one has to
// be made to the others as well.
TEST(StringTable, RepeatedEntriesAgreeInBothLanguages)
{
    const std::vector<std::vector<int>> groups = {
        { 27, 225 },
        { 49, 100 },
        { 51, 101 },
        { 53, 104 },
        { 55, 107 },
        { 58, 110 },
        { 60, 112 },
        { 114, 143 },
        { 126, 333, 365 },
        { 437, 448 },
        { 445, 453, 457 },
        { 446, 454 },
        { 468, 469, 470 },
    };
    for (const auto& group : groups)
        for (int number : group) {
            // Each member is held against the first of its group, which is enough to make them
            // equal to one another.
            EXPECT_EQ(utf8(Translate(English, number)), utf8(Translate(English, group.front()))) << number;
            EXPECT_EQ(utf8(Translate(Spanish, number)), utf8(Translate(Spanish, group.front()))) << number;
        }
}

TEST(StringTable, BarCodeInventoryFrameDiffersOnlyInTheCaseOfItsSpanish)
{
    EXPECT_EQ(utf8(Translate(English, 98)), utf8(Translate(English, 225)));
    EXPECT_NE(utf8(Translate(Spanish, 98)), utf8(Translate(Spanish, 225)));
    // The case-blind comparison gives 0 while the exact one above differs. This is why 98 is kept
    // out of the group of 27 and 225.
    EXPECT_EQ(Translate(Spanish, 98).compare(Translate(Spanish, 225), Qt::CaseInsensitive), 0);
}

// A piece of a composed message: a text number, or a literal the caller adds.
struct Piece {
    Piece(int textNumber)
        : number(textNumber)
    {
    }
    Piece(const char8_t* text)
        : literal(QString::fromUtf8(text))
    {
    }
    // 0 marks a literal. It can do so because the table starts at 1, and ComposedMessages chooses
    // between number and literal by this value alone.
    int number = 0;
    QString literal;
};

// The pieces are joined in order with nothing put between them, so each blank in `expected` has to
// come from a table text or a literal.
struct ComposedCase {
    const char* behaviour;
    int language;
    std::vector<Piece> pieces;
    const char8_t* expected;
};

// In the load summary, 382 ends in a blank and the literal " 1234" begins with one, which makes
// the two blanks after "Loaded:". In the deletion summary 386 has no blank at its end, so
// "Deleted: 5" shows one. Trimming a table text would shift the message although its words stay
// right.
const ComposedCase ComposedCases[] = {
    { "load summary", English, { 382, u8" 1234", 383, u8" 0", 384 }, u8"  Loaded:  1234  Skipped:  0 records." },
    { "update load summary", English, { 459, u8" 12", 460, u8" 1234", 461 },
        u8"Updated:  12 of:  1234 total Records." },
    { "lowest-number notice", English, { 302, u8"00001", 303 }, u8"Numbers less than 00001 will be skipped." },
    { "rewrite with errors", English, { u8" 1", 322 }, u8" 1 ERRORS! ... Review Error Report." },
    { "rewrite without errors", English, { u8" 40", 321 }, u8" 40 Records written. No errors." },
    { "deletion progress", English, { 387, u8" 57" }, u8" Deleting...  57" },
    { "deletion summary", English, { 386, u8" 5", 383, u8" 3", u8" -", 131, u8" 1234", 384 },
        u8"Deleted: 5  Skipped:  3 -Left:  1234 records." },
    { "readers removed", English, { u8"12", 251 }, u8"12 Readers removed." },
    { "readers removed", Spanish, { u8"3", 251 }, u8"3 Lectores eliminados." },
    { "hand-over status", English, { 462, 463 }, u8"Inventory Copied.  Journal written." },
    { "date of a shown record", English, { 35, u8"1/17/2022 3:05:09 PM" }, u8"Date/Time: 1/17/2022 3:05:09 PM" },
    { "lens already filled has two blanks after the colon", English, { 131, 146 }, u8"Left:  already Entered!" },
    { "lens already filled has two blanks after the colon", Spanish, { 133, 146 }, u8"Derecha:  ya ingresado!" },
    { "lensmeter box caption", English, { u8"AL200", 74 }, u8"AL200 Lensmeter" },
    { "lensmeter box caption", Spanish, { u8"AL200", 74 }, u8"AL200 Lensómetro" },
    { "print warning title", English, { 126, 128 }, u8"Warning! Glasses may have been measured improperly." },
};

TEST(StringTable, ComposedMessages)
{
    for (const ComposedCase& c : ComposedCases) {
        // Starts afresh for each row, so one failing message does not spoil those after it.
        QString message;
        for (const Piece& piece : c.pieces)
            message += piece.number != 0 ? Translate(c.language, piece.number) : piece.literal;
        EXPECT_EQ(utf8(message), utf8(QString::fromUtf8(c.expected))) << c.behaviour;
    }
}

} // namespace
