/*
 * Checks how the options file is turned into 31 comma-separated fields and back. writeOptionsFile
 * takes the text of an OptionsLine, encodes it, ends it with CR LF and leaves the file read-only;
 * readOptionsFile splits such a file again and also reports how many fields it held and whether
 * its write stopped early. Many tests compare with one known line, kFirstSetUp, of which withField
 * and firstFields make variants. Tests that need a file share a fixture with a fresh folder; the
 * others check the text, the path and the converters of two fields without one.
 */
#include "options/options_line.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// What a first set-up writes with My Documents at C:\Docs.
const QString kFirstSetUp
    = QStringLiteral("KEYBOARD INPUT, 1,C:\\Docs\\Glasses_Data\\,NO,NO,NO,YES,2,18,8,6,YES,00000,NO,YES,YES,Default,"
                     "\"30256 Shipping Label\",32000,00000,.75,ENGLISH,,00001,0,0,0,0,1.00,4.00,1");

// The values of kFirstSetUp as separate fields. Initials, field 23, are not set and so stay empty,
// like the two commas in a row after ENGLISH. Keep both in step: tests write this line and compare
// the bytes on disk with the text.
OptionsLine firstSetUpFields()
{
    OptionsLine line;
    line.instrumentKey = QStringLiteral("KEYBOARD INPUT");
    // The leading blank is written to the file but skipped on reading, so a test that compares a
    // line read back has to expect 1 without it.
    line.commPort = QStringLiteral(" 1");
    line.dataFolder = QStringLiteral("C:\\Docs\\Glasses_Data\\");
    line.printing = QStringLiteral("NO");
    line.printAfterMeasurement = QStringLiteral("NO");
    line.printInventoryNumber = QStringLiteral("NO");
    line.makeAddsEqual = QStringLiteral("YES");
    line.labelStyle = QStringLiteral("2");
    line.maxSphere = QStringLiteral("18");
    line.maxCylinder = QStringLiteral("8");
    line.maxAdd = QStringLiteral("6");
    line.addMinusToCylinder = QStringLiteral("YES");
    line.nextNumber = QStringLiteral("00000");
    line.rightLensFirst = QStringLiteral("NO");
    line.forceAddsPlus = QStringLiteral("YES");
    line.readIntoMemory = QStringLiteral("YES");
    line.printer = QStringLiteral("Default");
    line.labelStock = QStringLiteral("30256 Shipping Label");
    line.maxLocations = QStringLiteral("32000");
    line.lastUpdateNumber = QStringLiteral("00000");
    line.minAdd = QStringLiteral(".75");
    line.instrumentLanguage = QStringLiteral("ENGLISH");
    line.lowestAllowedNumber = QStringLiteral("00001");
    line.sphericalEquivalent = QStringLiteral("0");
    line.diagnostic = QStringLiteral("0");
    line.autoReadingDetect = QStringLiteral("0");
    line.flagReaders = QStringLiteral("0");
    line.minReader = QStringLiteral("1.00");
    line.maxReader = QStringLiteral("4.00");
    line.language = QStringLiteral("1");
    return line;
}

// The first set-up line with field `number` replaced by `text` as written.
QString withField(int number, const QString& text)
{
    QStringList fields = kFirstSetUp.split(u','); // its quoted stock holds no comma
    // Fields count from 1, so 23 replaces index 22. The text goes in unquoted: a caller whose text
    // holds a comma must bring the quotes, or the later fields move by one place.
    fields[number - 1] = text;
    return fields.join(u',');
}

// The folders joined, each followed by the separator.
QString folderPath(std::initializer_list<const char*> folders)
{
    QString path;
    for (const char* folder : folders)
        path += QString::fromLatin1(folder) + platform::folderSeparator();
    return path;
}

// The first set-up line cut after `count` fields.
QString firstFields(int count)
{
    // No comma follows the last field: firstFields(20) holds 20 fields, and a test that wants an
    // empty 21st adds the comma itself.
    return kFirstSetUp.split(u',').mid(0, count).join(u',');
}

// Gives a test its own temporary folder, removed with the fixture, and raw access to the options
// file in it, so that contents writeOptionsFile would not produce can be read too.
class OptionsFile : public ::testing::Test {
protected:
    QString path() const { return optionsFilePath(m_dir.path()); }

    // Opening for writing empties the file, so a loop can reuse the path. A failed ASSERT leaves
    // this helper, not the test. Call it before writeOptionsFile, which leaves the file read-only
    // and may make this open fail.
    void writeRaw(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytesOnDisk() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Adds the CR LF of a finished write. Latin-1 is enough for the lines passed here; other text
    // needs writeRaw. An unreadable file is recorded as a failure and replaced by a default
    // content, so the remaining cases still run.
    OptionsFileContent readLine(const QString& line)
    {
        writeRaw(line.toLatin1() + "\r\n");
        auto content = readOptionsFile(path());
        EXPECT_TRUE(content.has_value());
        return content.value_or(OptionsFileContent {});
    }

    // Hidden files count, so that a leftover of a write shows whatever its marks; folders do not.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

struct ReadCase {
    const char* behaviour;
    QString line;
    int fieldsInFile;
    std::vector<std::pair<int, QString>> fields;
};

TEST_F(OptionsFile, ReadsEveryFieldByItsPlace)
{
    // The count tells an empty field from a missing one. Field 17 reads as empty text both when
    // two commas meet there and when the line ends after 16 fields, but fieldsInFile is 31 in the
    // first case and 16 in the second.
    const std::vector<ReadCase> cases = {
        { "the first set-up line, blanks before a field skipped", kFirstSetUp, 31,
            { { 1, "KEYBOARD INPUT" }, { 2, "1" }, { 3, "C:\\Docs\\Glasses_Data\\" }, { 17, "Default" },
                { 18, "30256 Shipping Label" }, { 19, "32000" }, { 23, "" }, { 24, "00001" }, { 31, "1" } } },
        { "a quoted stock keeps its comma and the fields after it their places",
            withField(18, "\"30270 Continuous, Wide\""), 31,
            { { 18, "30270 Continuous, Wide" }, { 19, "32000" }, { 22, "ENGLISH" }, { 31, "1" } } },
        { "port None is an empty field", withField(2, ""), 31,
            { { 1, "KEYBOARD INPUT" }, { 2, "" }, { 3, "C:\\Docs\\Glasses_Data\\" } } },
        { "a quoted field other than the stock is read whole", withField(23, "\"J,P\""), 31,
            { { 23, "J,P" }, { 24, "00001" }, { 31, "1" } } },
        { "an empty field 17 leaves field 18 in its place", withField(17, ""), 31,
            { { 17, "" }, { 18, "30256 Shipping Label" }, { 31, "1" } } },
        { "a short file gives empty fields past its end", firstFields(16), 16,
            { { 16, "YES" }, { 17, "" }, { 31, "" } } },
        { "a trailing comma makes one more, empty field", firstFields(20) + ",", 21, { { 20, "00000" }, { 21, "" } } },
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const OptionsFileContent content = readLine(c.line);
        EXPECT_EQ(content.fieldsInFile, c.fieldsInFile);
        for (const auto& [number, text] : c.fields)
            EXPECT_EQ(content.line.field(number), text) << "field " << number;
    }
}

TEST_F(OptionsFile, MissingFileCannotBeRead)
{
    EXPECT_FALSE(readOptionsFile(path()).has_value());
}

// The first set-up line with a folder and initials beyond ASCII, as an editor
// might save it.
QByteArray inEncoding(const char* encoding)
{
    const QString line = withField(23, QString::fromUtf8("JÉ")) + QStringLiteral("\r\n");
    const QString bytes = QString::fromLatin1(encoding);
    if (bytes == u"UTF-8")
        return "\xEF\xBB\xBF" + line.toUtf8();
    if (bytes == u"UTF-8 without its mark")
        return line.toUtf8();
    QByteArray utf16 = bytes == u"UTF-16LE" ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    // Takes the UTF-16 units apart by hand, so the byte order does not depend on the machine: É,
    // U+00C9, becomes C9 00 in UTF-16LE and 00 C9 in UTF-16BE.
    for (const QChar c : line) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        utf16.append(bytes == u"UTF-16LE" ? low : high);
        utf16.append(bytes == u"UTF-16LE" ? high : low);
    }
    return utf16;
}

TEST_F(OptionsFile, AFileSavedByAnEditorInAnotherEncodingReadsAsWritten)
{
    for (const char* encoding : { "UTF-8", "UTF-8 without its mark", "UTF-16LE", "UTF-16BE" }) {
        SCOPED_TRACE(encoding);
        writeRaw(inEncoding(encoding));
        const auto content = readOptionsFile(path());
        ASSERT_TRUE(content.has_value());
        OptionsLine expected = firstSetUpFields();
        expected.commPort = QStringLiteral("1");
        expected.initials = QString::fromUtf8("JÉ");
        EXPECT_EQ(content->line, expected);
        EXPECT_EQ(content->fieldsInFile, kOptionsFieldCount);
    }
    // The code page's own letters stay its own.
    writeRaw(platform::encodeWindows1252(withField(23, QString::fromUtf8("JÉ")) + QStringLiteral("\r\n")));
    // Here É is the single byte C9 followed by a comma, which is not valid UTF-8. That sets this
    // file apart from the UTF-8 one without a mark, where É is C3 89.
    const auto content = readOptionsFile(path());
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->line.initials, QString::fromUtf8("JÉ"));
}

// A write that stopped inside a character leaves bytes that are no UTF-8:
// every one of them is read in the code page, none dropped as the start of a
// character still to come.
TEST_F(OptionsFile, AFileEndingInsideACharacterKeepsItsLastBytes)
{
    const QString encodedInitials = withField(23, QString::fromUtf8("JÉ"));
    const struct {
        const char* behaviour;
        QByteArray bytes;
        int fieldsInFile;
        int field;
        // A UTF-8 literal of the expected text. In the code page F1 is ñ, C3 is Ã and 89 is ‰, so
        // the C3 89 of É comes out as two characters once the file as a whole is not UTF-8.
        const char* value;
        bool cutShort;
    } cases[] = {
        { "one byte alone", "\xF1", 1, 1, "ñ", true },
        { "all fields, the last byte the start of a character", kFirstSetUp.toLatin1() + "\xC3", kOptionsFieldCount,
            kOptionsFieldCount, "1Ã", false },
        { "a character whole before a cut one: the file is one code-page text", encodedInitials.toUtf8() + "\xC3",
            kOptionsFieldCount, 23, "JÃ‰", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeRaw(c.bytes);
        const auto content = readOptionsFile(path());
        ASSERT_TRUE(content.has_value());
        EXPECT_EQ(content->fieldsInFile, c.fieldsInFile);
        EXPECT_EQ(content->line.field(c.field), QString::fromUtf8(c.value));
        EXPECT_EQ(content->cutShort, c.cutShort);
    }
}

TEST_F(OptionsFile, AFileThatHoldsNoFieldIsNoOptionsFile)
{
    // These give no value, the same answer as for a missing file, so they cannot pass for a line
    // of empty settings. The NULs are given by count because a plain literal would end at the
    // first one.
    const std::pair<const char*, QByteArray> cases[] = {
        { "cut to nothing", "" },
        { "a line end alone", "\r\n" },
        { "blanks and line ends", " \t \r\n\r\n  " },
        { "zeroed by a lost write", QByteArray(200, '\0') },
        { "a byte-order mark alone", "\xEF\xBB\xBF\r\n" },
    };
    for (const auto& [behaviour, bytes] : cases) {
        SCOPED_TRACE(behaviour);
        writeRaw(bytes);
        EXPECT_FALSE(readOptionsFile(path()).has_value());
    }
    // One field is a file of an older version, read as such.
    writeRaw("KEYBOARD INPUT\r\n");
    EXPECT_TRUE(readOptionsFile(path()).has_value());
}

TEST_F(OptionsFile, AWriteThatStoppedIsToldFromAShortLineOfAnOlderVersion)
{
    const struct {
        const char* behaviour;
        QByteArray bytes;
        // True needs both a missing line end and fewer than 31 fields: the folder case has 3
        // fields and no end, the last case no end but nothing missing. NULs at the end are passed
        // over and are no line end, so 17 fields with 40 NULs are cut short.
        bool cutShort;
    } cases[] = {
        { "cut within the folder", "KEYBOARD INPUT, 1,C:\\Docs\\Glas", true },
        { "cut, with the NULs of a lost write after it", firstFields(17).toLatin1() + QByteArray(40, '\0'), true },
        { "16 fields and their line end: an older version", firstFields(16).toLatin1() + "\r\n", false },
        { "a line end, then NULs", firstFields(16).toLatin1() + "\r\n" + QByteArray(8, '\0'), false },
        { "all 31 fields saved by an editor without a line end", kFirstSetUp.toLatin1(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeRaw(c.bytes);
        const auto content = readOptionsFile(path());
        ASSERT_TRUE(content.has_value());
        EXPECT_EQ(content->cutShort, c.cutShort);
    }
}

TEST_F(OptionsFile, TextTheCodePageCannotHoldComesBackAsTyped)
{
    OptionsLine line = firstSetUpFields();
    line.dataFolder = QString::fromUtf8("C:\\Χρήστες\\Γιώργος\\Glasses_Data\\");
    line.initials = QString::fromUtf8("ΓΠ😀");
    ASSERT_TRUE(writeOptionsFile(path(), line).ok);
    EXPECT_TRUE(bytesOnDisk().startsWith("\xEF\xBB\xBF"));

    const auto content = readOptionsFile(path());
    ASSERT_TRUE(content.has_value());
    OptionsLine expected = line;
    expected.commPort = QStringLiteral("1");
    EXPECT_EQ(content->line, expected);

    // Text the code page holds stays in it, byte for byte.
    line.initials = QString::fromUtf8("JÉ");
    // The folder has to return to the code page's range as well: one Greek letter left in it would
    // put the whole file in UTF-8 again, with É as two bytes.
    line.dataFolder = QStringLiteral("C:\\Docs\\Glasses_Data\\");
    ASSERT_TRUE(writeOptionsFile(path(), line).ok);
    EXPECT_EQ(
        bytesOnDisk(), platform::encodeWindows1252(withField(23, QString::fromUtf8("JÉ")) + QStringLiteral("\r\n")));
}

// Pairs a field number with what is to be done with that field: take its text, keep the present
// setting, use its empty form, or use an interim default. Fields not listed are not checked.
struct UseCase {
    const char* behaviour;
    QString line;
    std::vector<std::pair<int, OptionsFieldUse>> uses;
};

TEST_F(OptionsFile, EmptyFieldTouchesOnlyItsOwnSettingAndOlderFilesReadAsTheyDid)
{
    using enum OptionsFieldUse;
    // An empty field 17, 19 or 21 keeps its setting, while an empty 23 or 31 takes its empty form.
    // In a short line the place of the end decides: after 18, 19 or 20 fields the next one gets an
    // interim default and the one after that stays, but after 21 the next is empty. Field 31 is
    // empty whether the line ends after 12, 16, 18, 19 or 21 fields.
    const std::vector<UseCase> cases = {
        { "a full line: empty initials take their empty form", kFirstSetUp,
            { { 1, Value }, { 17, Value }, { 23, Empty }, { 31, Value } } },
        { "an empty printer keeps its setting and ends nothing", withField(17, ""),
            { { 17, Keep }, { 18, Value }, { 19, Value }, { 30, Value }, { 31, Value } } },
        { "an empty maximum of locations gets no interim default", withField(19, ""),
            { { 18, Value }, { 19, Keep }, { 20, Value }, { 21, Value }, { 22, Value } } },
        { "an empty minimum add keeps its setting", withField(21, ""), { { 21, Keep }, { 22, Value }, { 24, Value } } },
        { "an empty language takes its empty form", withField(31, ""), { { 30, Value }, { 31, Empty } } },
        { "16 fields: the block and what followed it stay, the language is empty", firstFields(16),
            { { 16, Value }, { 17, Keep }, { 18, Keep }, { 19, Keep }, { 24, Keep }, { 30, Keep }, { 31, Empty } } },
        { "18 fields: the maximum of locations gets its interim default", firstFields(18),
            { { 18, Value }, { 19, InterimDefault }, { 20, Keep }, { 21, Keep }, { 25, Keep }, { 31, Empty } } },
        { "19 fields: the last update number gets its interim default", firstFields(19),
            { { 19, Value }, { 20, InterimDefault }, { 21, Keep }, { 31, Empty } } },
        { "20 fields: the minimum add gets its interim default", firstFields(20),
            { { 21, InterimDefault }, { 22, Keep } } },
        { "21 fields: everything after takes its empty form", firstFields(21),
            { { 21, Value }, { 22, Empty }, { 30, Empty }, { 31, Empty } } },
        { "12 fields: the missing ones before the block take their empty form", firstFields(12),
            { { 12, Value }, { 13, Empty }, { 16, Empty }, { 17, Keep }, { 31, Empty } } },
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const OptionsFileContent content = readLine(c.line);
        for (const auto& [number, use] : c.uses)
            EXPECT_EQ(content.use(number), use) << "field " << number;
    }
    // Interim defaults are not the first set-up's values: 10000 against 32000 for the maximum of
    // locations, .50 against .75 for the minimum add.
    EXPECT_EQ(OptionsFileContent::interimDefault(19), QStringLiteral("10000"));
    EXPECT_EQ(OptionsFileContent::interimDefault(20), QStringLiteral("00000"));
    EXPECT_EQ(OptionsFileContent::interimDefault(21), QStringLiteral(".50"));
}

// Changes one field of the first set-up line and holds the full line expected from toText, so a
// change that spills into another field fails too.
struct WriteCase {
    const char* behaviour;
    int field;
    QString text;
    QString written; // the line as it must be written
};

TEST(OptionsLineText, WritesTheFieldsAsTheFileHoldsThem)
{
    // The two folders differ in what follows the blank: a separator in the first, more of the name
    // in the second. The first blank must go, the second must stay.
    const QString repairable = folderPath({ "C:", "My Documents ", "Glasses_Data" });
    const QString otherFolder = folderPath({ "C:", "My Documents Old" });
    const std::vector<WriteCase> cases = {
        { "the first set-up, byte for byte", 1, "KEYBOARD INPUT", kFirstSetUp },
        { "a stock with a comma stays one field", 18, "30270 Continuous, Wide",
            withField(18, "\"30270 Continuous, Wide\"") },
        { "port None leaves two commas in a row", 2, "", withField(2, "") },
        { "port 12 keeps its leading blank", 2, " 12", withField(2, " 12") },
        { "file output off", 3, "NOFILE", withField(3, "NOFILE") },
        { "the blank before the separator after My Documents goes", 3, repairable,
            withField(3, folderPath({ "C:", "My Documents", "Glasses_Data" })) },
        { "another folder that begins with My Documents stays", 3, otherFolder, withField(3, otherFolder) },
        { "a decimal comma in the minimum add is quoted", 21, "0,75", withField(21, "\"0,75\"") },
        { "initials with a comma are quoted", 23, "J,P", withField(23, "\"J,P\"") },
        { "a quote inside a field becomes a dash", 23, "J\"P", withField(23, "\"J-P\"") },
        { "a typed printer name with a comma is quoted", 17, "Dymo, Office", withField(17, "\"Dymo, Office\"") },
        { "a quote inside the stock becomes a dash", 18, "30256 \"Shipping\"", withField(18, "\"30256 -Shipping-\"") },
        { "pasted initials with CR LF are quoted", 23, "AB\r\n", withField(23, "\"AB\r\n\"") },
        { "a bare LF is quoted", 23, "A\nB", withField(23, "\"A\nB\"") },
        { "a bare CR is quoted", 17, "Dymo\r", withField(17, "\"Dymo\r\"") },
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        OptionsLine line = firstSetUpFields();
        // Assigning through field changes the member itself. Text with a comma, quote, CR or LF is
        // written in quotes, the stock even without one. A quote inside becomes a dash and cannot
        // be recovered: J"P is written as J-P. The result has no line end, as writeOptionsFile
        // adds the CR LF.
        line.field(c.field) = c.text;
        EXPECT_EQ(line.toText(), c.written);
    }
}

TEST_F(OptionsFile, QuotedFieldsReadBackInTheirPlaces)
{
    OptionsLine line = firstSetUpFields();
    line.printer = QStringLiteral("Dymo, Office");
    line.labelStock = QStringLiteral("30270 Continuous, Wide");
    line.minAdd = QStringLiteral("0,75");
    line.initials = QStringLiteral("J,P");
    ASSERT_TRUE(writeOptionsFile(path(), line).ok);

    const auto content = readOptionsFile(path());
    ASSERT_TRUE(content.has_value());
    OptionsLine expected = line;
    expected.commPort = QStringLiteral("1"); // the reader skips the blank
    EXPECT_EQ(content->line, expected);
    // Four of the texts hold a comma; without quotes the line would split into 31 + 4 = 35 fields.
    EXPECT_EQ(content->fieldsInFile, kOptionsFieldCount);
}

TEST_F(OptionsFile, PastedLineEndsKeepEveryFieldInItsPlace)
{
    OptionsLine line = firstSetUpFields();
    line.dataFolder = QStringLiteral("C:\\Docs\\Glasses_Data\\\n");
    line.printer = QStringLiteral("Dymo\rOffice");
    line.minAdd = QStringLiteral("0,75");
    line.initials = QStringLiteral("AB\r\n");
    // Holds a quote, a comma and a line end at once, and follows initials that end in CR LF, so a
    // reader that stopped at the first CR LF would not reach it.
    line.lowestAllowedNumber = QStringLiteral("J\"P,\r\n");
    ASSERT_TRUE(writeOptionsFile(path(), line).ok);

    const auto content = readOptionsFile(path());
    ASSERT_TRUE(content.has_value());
    OptionsLine expected = line;
    expected.commPort = QStringLiteral("1");
    expected.lowestAllowedNumber = QStringLiteral("J-P,\r\n");
    EXPECT_EQ(content->line, expected);
    EXPECT_EQ(content->fieldsInFile, kOptionsFieldCount);
}

TEST_F(OptionsFile, WriteLeavesOneProtectedFileWithTheLine)
{
    const OptionsWriteResult result = writeOptionsFile(path(), firstSetUpFields());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.errorText.isEmpty());
    EXPECT_EQ(bytesOnDisk(), kFirstSetUp.toLatin1() + "\r\n");
    EXPECT_TRUE(platform::isReadOnly(path()));
    // The exact list rules out a file left beside the target by the write, even a hidden one.
    EXPECT_EQ(entries(), QStringList { QStringLiteral("Vistrel-Options.txt") });

    // The next write replaces the protected file.
    OptionsLine changed = firstSetUpFields();
    changed.initials = QStringLiteral("AB");
    EXPECT_TRUE(writeOptionsFile(path(), changed).ok);
    EXPECT_EQ(bytesOnDisk(), withField(23, "AB").toLatin1() + "\r\n");
    EXPECT_TRUE(platform::isReadOnly(path()));
    EXPECT_EQ(entries().size(), 1);
}

TEST_F(OptionsFile, FailedWriteKeepsTheOldFileAndSaysSo)
{
    ASSERT_TRUE(writeOptionsFile(path(), firstSetUpFields()).ok);
    OptionsLine changed = firstSetUpFields();
    changed.initials = QStringLiteral("AB");

    platform::setReplaceFailureForTest(true);
    const OptionsWriteResult result = writeOptionsFile(path(), changed);
    // The switch lives outside the fixture, so it goes back before any check; left on, it would
    // make later writes fail too.
    platform::setReplaceFailureForTest(false);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.errorText.startsWith(QStringLiteral("Options file not saved: ")))
        << result.errorText.toStdString();
    EXPECT_EQ(bytesOnDisk(), kFirstSetUp.toLatin1() + "\r\n");
    EXPECT_TRUE(platform::isReadOnly(path()));
    EXPECT_EQ(entries().size(), 1);
}

TEST_F(OptionsFile, WriteOverAFolderFails)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Vistrel-Options.txt")));
    const OptionsWriteResult result = writeOptionsFile(path(), firstSetUpFields());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.errorText.isEmpty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
    // Folders are not listed, so an empty list means that the failed write left no file behind.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(OptionsFile, DeleteClearsTheMarksFirst)
{
    ASSERT_TRUE(writeOptionsFile(path(), firstSetUpFields()).ok);
    EXPECT_TRUE(deleteOptionsFile(path()));
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(deleteOptionsFile(path())); // already gone
}

TEST(OptionsFilePath, NoDoubledSeparator)
{
    QString folder = folderPath({ "data", "Vistrel" });
    const QString expected = folder + QStringLiteral("Vistrel-Options.txt");
    EXPECT_EQ(optionsFilePath(folder), expected);
    folder.chop(1);
    EXPECT_EQ(optionsFilePath(folder), expected);
}

TEST(OptionsFields, PortFieldAsTheLoaderChecksIt)
{
    // 0 and no value differ: empty text and None give port 0, while text that is no whole number
    // or lies outside the range gives no value. The 18 passed below is the highest port and still
    // counts; 19 does not.
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        { " 3", 3 },
        { "3", 3 },
        { "03", 3 },
        { " 12", 12 },
        { "18", 18 },
        { "", 0 },
        { "None", 0 },
        { "19", std::nullopt },
        { "-1", std::nullopt },
        { "2.5", std::nullopt },
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(portFromOptionsField(text, 18), port) << text.toStdString();
}

TEST(OptionsFields, DataFolderLosesTheBlankBeforeItsSeparator)
{
    const auto folder = [](const char* documents) { return folderPath({ "C:", "Users", documents, "Glasses_Data" }); };
    EXPECT_EQ(dataFolderFromOptionsField(folder("Documents ")), folder("Documents"));
    EXPECT_EQ(dataFolderFromOptionsField(folder("MY DOCUMENTS ")), folder("MY DOCUMENTS"));
    // The match on the name minds case: Documents and MY DOCUMENTS lose the blank, documents keeps
    // it, so this is no general trimming of folder names.
    EXPECT_EQ(dataFolderFromOptionsField(folder("documents ")), folder("documents "));
    EXPECT_EQ(dataFolderFromOptionsField(QStringLiteral("NOFILE")), QStringLiteral("NOFILE"));
}

} // namespace
