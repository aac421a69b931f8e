/*
 * Checks the way from the bytes of an inventory file to a slot: the bytes are cut into lines, a
 * line is split into fields and classified, and the fields of a record fill a slot. Where two
 * routes lead to the same result, the tests run both and compare them, so the slower route
 * supplies the expected values: Get_Record() for the fields, LineSplitter with classifyLine() for
 * the one-pass reader, slotFromRecord() for the slot. The remaining tests state their results
 * outright, such as the kind of a line or the note to the operator.
 */
#include "store/field_reader.h"
#include "store/number_forms.h"
#include "store/record_lines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>

namespace {

// Stops at FieldCount even where the line counts more fields, so the loop never reads past the
// columns a record has. Latin-1 is enough for decoding because the lines compared through it are
// plain ASCII.
QStringList decodedFields(const LineFields& line)
{
    QStringList fields;
    for (int i = 0; i < std::min(line.count, InventoryRecord::FieldCount); ++i)
        fields << QString::fromLatin1(line.fields[i]);
    return fields;
}

// Every column of a slot as text, the numbers bit for bit.
QStringList columnsOf(const InventorySlot& s)
{
    QStringList columns;
    // As doubles, 0.0 and -0.0 compare equal; as bits they give 0 and 8000000000000000, so a
    // changed sign of zero shows too.
    for (const double value : { s.LeftSphere, s.LeftCylinder, s.LeftAxis, s.LeftAdd, s.RightSphere, s.RightCylinder,
             s.RightAxis, s.RightAdd })
        columns << QString::number(std::bit_cast<quint64>(value), 16);
    for (const StoredText& text : { s.Size, s.Comment, s.Date, s.Time })
        columns << text.text();
    // Converted to bool so that the list has a single element type; each flag then adds "0" or
    // "1".
    for (const bool flag :
        { bool(s.Occupied), bool(s.ErrorFlag), bool(s.Sunglasses), bool(s.Reading), bool(s.Scratched),
            bool(s.Progressive), bool(s.BiTrifocal), bool(s.HeldThisRun), bool(s.SavedToFileOnly) })
        columns << QString::number(flag);
    columns << QString::number(s.Gender) << QString::number(s.Rejections);
    return columns;
}

// The line reader must cut a line's fields exactly where the field reader
// cuts them, or a file would load differently from what it did before.
TEST(RecordLines, FieldsAreCutAsTheFieldReaderCutsThem)
{
    // No expected fields are written beside these lines: Get_Record() supplies them. The lines
    // vary the blanks and tabs around a field, quotes with text after them, and empty fields at
    // the start, middle and end.
    const char* lines[] = {
        " 12, 345",
        ",,x",
        "\"30252 Address Label\",1",
        "\"a,b\" junk,c",
        "x  ,y",
        "\t a\t,b\t",
        "a,b,",
        "",
        " ,x",
        "a, ,b",
        "a ,b",
        "ab,c d,e",
        "x, y ,z ",
        "a,\t",
        "0123456789abcde ,  x,0123456789abc, y",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.txt"));
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        QFile file(path);
        // Truncated for each line, or the rest of a longer earlier one would be read as further
        // fields. The file is closed before it is read, so that no bytes are still waiting in its
        // buffer.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(text) + "\r\n");
        file.close();
        SequentialInput in(path);
        QStringList expected;
        // The file holds this one line, so the fields read until the end of the file are exactly
        // the line's own.
        for (bool eof = false; !eof;)
            expected << Get_Record(in, eof);
        const LineFields fields = splitLineFields(text);
        EXPECT_EQ(fields.count, expected.size());
        EXPECT_EQ(decodedFields(fields), expected);
    }
}

TEST(RecordLines, EveryKindOfLineEndEndsALine)
{
    struct Case {
        QByteArray bytes;
        QList<QByteArray> lines;
    };
    // An end closes a line and does not open another: "a\r\n" is one line, and no bytes are no
    // line. In "a\r\r\nb\n\r" the first CR ends a, the CR LF pair ends an empty line, the LF ends
    // b and the last CR ends another empty line, as LF CR is not a pair.
    const Case cases[] = {
        { "a\r\nb\rc\nd", { "a", "b", "c", "d" } },
        { "a\r\n", { "a" } },
        { "\r\n\r\n", { "", "" } },
        { "a\r\r\nb\n\r", { "a", "", "b", "" } },
        { "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        LineSplitter splitter(c.bytes);
        QList<QByteArray> lines;
        for (QByteArrayView line; splitter.next(line);)
            lines << line.toByteArray();
        EXPECT_EQ(lines, c.lines);
    }
}

// The load's reader cuts, splits and classifies in one pass what the line
// splitter and classifyLine() do in several: the same lines, fields and
// kinds, wherever a mark falls against the blocks it looks at.
TEST(RecordLines, TheOnePassReaderReadsWhatTheSplitterAndClassifierRead)
{
    // All 19 fields. Below, mid(3) drops "57," and mid(2) keeps the comma, so that another start
    // can be put before the rest.
    const QByteArray record = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM";
    // The input with NUL bytes gives its length, 8, because a plain literal would be taken to end
    // at its first NUL. Several inputs leave out the last line end or leave a quote open, so the
    // end of the bytes has to close the line.
    const QByteArray inputs[] = {
        "",
        "\r\n",
        "a\r\nb\rc\nd",
        "a\r\r\nb\n\r",
        record + "\r\n" + record + "\r\n",
        record + "\n" + record,
        record + "\r" + record.left(40) + "\r\n" + record + ",x\r\n",
        " \t \r\n,\r\n,,,,,,,,,,,,,,,,,,\r\n,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n",
        "READING,1,2\r\nlens,x\r\nMEASUREMENT," + record + "\r\n",
        "57,\"a,b\" junk," + record.mid(3) + "\r\n" + record + "\r\n",
        "57,\"unclosed," + record.mid(3) + "\r\n" + record,
        record + "\r\n\"",
        "\"" + record,
        "  57  ,\t-2.25\t, 1 ,\t\t,x  " + record.mid(2) + "\r\n",
        QByteArray("57,\0,\0\0,", 8) + record.mid(2) + "\r\n",
        "1234567,123456789,1234567890,12345678901234,123456789012345,1234567890123456\r\n",
    };
    for (const QByteArray& bytes : inputs) {
        // Every start within a block and every cut of the last line.
        for (qsizetype from = 0; from <= std::min<qsizetype>(bytes.size(), 17); ++from) {
            // Dropping one more byte each time moves every comma, quote and line end one place
            // nearer the start. An input shorter than 17 bytes is followed down to an empty tail.
            const QByteArray tail = bytes.mid(from);
            SCOPED_TRACE(tail.toStdString());
            LineSplitter splitter(tail);
            RecordLineReader reader(tail);
            QByteArrayView expectedText;
            QByteArrayView text;
            // Reused from line to line, so anything left over from an earlier, longer line would
            // show in the comparison below.
            RecordLine line;
            // The splitter sets the pace: the reader must give a line for each of its lines, and
            // after the loop must have none left.
            while (splitter.next(expectedText)) {
                ASSERT_TRUE(reader.next(line, text));
                EXPECT_EQ(text, expectedText);
                // Equal positions show that both took the same line end, a CR LF pair as one.
                EXPECT_EQ(reader.position(), splitter.position());
                const RecordLine expected = classifyLine(expectedText);
                EXPECT_EQ(line.kind, expected.kind);
                EXPECT_EQ(line.fields.count, expected.fields.count);
                // Runs to FieldCount and not to the line's own count, so the unused fields must
                // agree as well.
                for (int i = 0; i < InventoryRecord::FieldCount; ++i)
                    EXPECT_EQ(line.fields.fields[i], expected.fields.fields[i]) << i;
            }
            EXPECT_FALSE(reader.next(line, text));
        }
    }
}

TEST(RecordLines, ALineIsBlankForeignMalformedOrARecord)
{
    const QByteArray whole = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM";
    struct Case {
        const char* name;
        QByteArray line;
        // The kind of a record rests on its 19 fields, not on their values: with a number of 40000
        // or a sphere of 1e400 the line is still a Record, but has no slot to go to.
        RecordLine::Kind kind;
        std::optional<int> slot;
    };
    // The two long cases are built to land on the limit: "Manually" has 8 letters, so putting
    // LongestRecord - size + 8 letters in its place makes the line exactly LongestRecord bytes,
    // still a record. With + 9 it is one byte longer, and Overlong.
    const Case cases[] = {
        { "empty", "", RecordLine::Blank, {} },
        { "blanks and tabs", " \t ", RecordLine::Blank, {} },
        { "another kind, any case, any length", "reading,x,y,z", RecordLine::Foreign, {} },
        { "measurement", "MEASUREMENT,1,2,3,4,5,6,7,8,9,10", RecordLine::Foreign, {} },
        { "19 fields", whole, RecordLine::Record, 57 },
        { "18 fields", whole.left(whole.lastIndexOf(',')), RecordLine::Malformed, {} },
        { "20 fields", whole + ",x", RecordLine::Malformed, {} },
        { "NUL bytes", QByteArray(8, '\0'), RecordLine::Malformed, {} },
        { "a quote unclosed on its line", "57,\"" + whole.mid(3), RecordLine::Malformed, {} },
        { "19 fields, empty number", whole.mid(2), RecordLine::Record, {} },
        { "19 fields, number beyond the table", "40000" + whole.mid(2), RecordLine::Record, {} },
        { "19 fields, gender code beyond 16 bits", QByteArray(whole).replace(" 0,Manually", " 99999,Manually"),
            RecordLine::Record, {} },
        { "19 fields, a sphere beyond any number", QByteArray(whole).replace("-2.25", "1e400"), RecordLine::Record,
            {} },
        { "19 fields, an add below any number", QByteArray(whole).replace(",,,, 0", ",,,-1e999, 0"), RecordLine::Record,
            {} },
        { "19 fields at the longest a record may be",
            QByteArray(whole).replace("Manually", QByteArray(RecordLine::LongestRecord - whole.size() + 8, 'x')),
            RecordLine::Record, 57 },
        { "19 fields in a line longer than that",
            QByteArray(whole).replace("Manually", QByteArray(RecordLine::LongestRecord - whole.size() + 9, 'x')),
            RecordLine::Overlong, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordLine line = classifyLine(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(placeableSlot(line), c.slot);
        // What the loader places, the rewrite finds placed.
        const auto number = line.fields.fields[0].isEmpty() ? std::nullopt : recordNumber(line.fields.fields[0]);
        // Lines whose number already keeps them out of the table are passed over. For the others
        // the columns alone decide, so slotFromFields() must refuse just those that
        // placeableSlot() refused, such as the one with the gender code 99999.
        if (line.kind == RecordLine::Record && number && InventoryTable::isSlot(*number)) {
            EXPECT_EQ(slotFromFields(line.fields).has_value(), c.slot.has_value());
        }
    }
}

// The slot a line gives is the slot its 19 fields gave through the field
// reader, the code page's own letters included.
TEST(RecordLines, ASlotFromALineIsTheSlotFromItsRecord)
{
    // The blank after \x80 also ends the escape: a "b" directly behind it would be taken as
    // another hex digit. The later lines hold unusual values, such as a cylinder of abc, a flag of
    // 2, -0 or 1e0, on which both routes must still agree.
    const QByteArray lines[] = {
        "57,-2.25,-.50,90,2.5,-2.00,,,, 1,0,1,0,1,63, 12,Caf\xe9 \x80 by: AB,1/17/2022,3:05:09 PM",
        "58, 1e2,abc,  7 ,,.5,,,, 0,2,0,0,0,\"M\", 7,x,17.01.2022,15:05:09",
        "59,1,2,3,4,5,6,7,8,-0,x, 9 ,0.0,-1,S, 2,y,1/1/2023,1:00:00 AM",
        "60,,,,,,,,,.,+1,1.5,00,1e0,L,3,,,",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.txt"));
    for (const QByteArray& text : lines) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text + "\r\n");
        file.close();
        SequentialInput in(path);
        InventoryRecord record;
        bool eof = false;
        // One call for each column, in file order; with 19 fields in the line, the last call takes
        // the time.
        for (QString& field : record.fields)
            field = Get_Record(in, eof);
        const auto expected = slotFromRecord(record);
        const auto slot = slotFromFields(classifyLine(text).fields);
        // Both must hold a slot before they are dereferenced below; a failed assertion leaves the
        // test.
        ASSERT_TRUE(expected && slot);
        EXPECT_EQ(slot->Comment, expected->Comment);
        EXPECT_EQ(slot->Size, expected->Size);
        EXPECT_EQ(slot->Date, expected->Date);
        EXPECT_EQ(slot->Time, expected->Time);
        EXPECT_EQ(slot->Gender, expected->Gender);
        EXPECT_EQ(slot->Rejections, expected->Rejections);
        const double InventorySlot::*numbers[] = { &InventorySlot::LeftSphere, &InventorySlot::LeftCylinder,
            &InventorySlot::LeftAxis, &InventorySlot::LeftAdd, &InventorySlot::RightSphere,
            &InventorySlot::RightCylinder, &InventorySlot::RightAxis, &InventorySlot::RightAdd };
        // Compared as numbers, so 0 and -0 count as equal here, unlike in columnsOf().
        for (const auto column : numbers)
            EXPECT_EQ(double((*slot).*column), double((*expected).*column));
        EXPECT_EQ(slot->Sunglasses, expected->Sunglasses);
        EXPECT_EQ(slot->Reading, expected->Reading);
        EXPECT_EQ(slot->Scratched, expected->Scratched);
        EXPECT_EQ(slot->Progressive, expected->Progressive);
        EXPECT_EQ(slot->BiTrifocal, expected->BiTrifocal);
    }
}

// The load writes a line's columns straight into the slot it replaces: a
// line it cannot take leaves every byte of the slot as it was, one it takes
// leaves nothing of the old record but the error mark.
TEST(RecordLines, ASlotFilledFromALineChangesWholeOrNotAtAll)
{
    // Holds values the new lines do not have, so a column that was not overwritten shows.
    // HeldThisRun is not set here, while SavedToFileOnly is: a line that is taken must turn both
    // round.
    InventorySlot old;
    old.LeftSphere = old.RightAdd = 7.25;
    old.Size = StoredText(QStringLiteral("L"));
    old.Comment = StoredText(QStringLiteral("old comment"));
    old.Gender = 3;
    old.Rejections = 4;
    old.Occupied = old.ErrorFlag = old.Reading = old.SavedToFileOnly = true;
    struct Case {
        const char* name;
        QByteArray line;
        bool taken;
    };
    // The refused line also has 19 fields and a good sphere before its bad code: 99999 is above
    // 32767, the largest signed 16-bit number. Columns written before the code was checked would
    // show as changes to the slot.
    const Case cases[] = {
        { "a record replaces the old one", "57,-2.25,,,,.50,,,, 0,0,1,0,0,M, 12,Box,1/17/2022,3:05:09 PM", true },
        { "empty fields clear the old values", "57,,,,,,,,,,,,,,,,,,", true },
        { "a gender code beyond 16 bits changes nothing", "57,-2.25,,,,.50,,,, 0,0,1,0,0,M, 99999,Box,1/17/2022,x",
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordLine line = classifyLine(c.line);
        ASSERT_EQ(line.kind, RecordLine::Record);
        InventorySlot slot = old;
        FieldTexts texts;
        EXPECT_EQ(fillSlotFromFields(line.fields, texts, slot), c.taken);
        if (!c.taken) {
            EXPECT_EQ(columnsOf(slot), columnsOf(old));
            continue;
        }
        // slotFromFields() builds its slot without the old record, so the error mark the old one
        // carried has to be added before the two can match.
        InventorySlot expected = *slotFromFields(line.fields);
        expected.ErrorFlag = true;
        EXPECT_EQ(columnsOf(slot), columnsOf(expected));
        // Stated outright as well, because the comparison above would miss a flag that both
        // functions set wrongly.
        EXPECT_TRUE(slot.Occupied && slot.HeldThisRun && !slot.SavedToFileOnly);
    }
}

// A number of one to five digits is read by a shorter way than the others:
// the same number, or none, as the general reading gives.
TEST(RecordLines, ARecordNumberIsTheGeneralReadingRounded)
{
    // Chosen around the edges of the short way: 99999 has five digits but is beyond 16 bits,
    // 123456 has one digit too many, and 2.5 needs rounding. The slash comes just before 0 in
    // ASCII, and \x80 and \xFF are negative where char is signed, so a loose test for digits would
    // let them through.
    const char* fields[] = { "", "0", "7", "00012", "32401", "32767", "32768", "99999", "123456", "-5", "+5", "1.5",
        "2.5", "1e3", " 7", "7 ", "1a", "a1", ".", "-", "\x80", "1/17", "/1234", "12/34", "9999\xFF" };
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        const auto general = toInteger16(generalLeadingNumber(field));
        // The general result is turned into an optional int, so that both sides have one type and
        // a field without a number compares as nullopt.
        EXPECT_EQ(recordNumber(QByteArrayView(field)), general ? std::optional<int>(*general) : std::nullopt);
    }
}

TEST(RecordLines, TheStatusNamesTheMalformedLinesInTheOperatorsLanguage)
{
    // No malformed lines give no note at all, not one that counts 0. The second argument chooses
    // the language, 1 for English and 2 for Spanish, and the note starts with two blanks.
    EXPECT_EQ(malformedLinesNote(0, 1), QString());
    EXPECT_EQ(malformedLinesNote(3, 1), QStringLiteral("  Lines without 19 fields, not loaded:  3."));
    EXPECT_EQ(malformedLinesNote(3, 2), QStringLiteral("  Líneas sin 19 campos, no cargadas:  3."));
}

} // namespace
