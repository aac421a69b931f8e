#include "store/field_reader.h"
#include "store/record_lines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList decodedFields(const LineFields& line)
{
    QStringList fields;
    for (int i = 0; i < std::min(line.count, InventoryRecord::FieldCount); ++i)
        fields << QString::fromLatin1(line.fields[i]);
    return fields;
}

// The line reader must cut a line's fields exactly where the field reader
// cuts them, or a file would load differently from what it did before.
TEST(RecordLines, FieldsAreCutAsTheFieldReaderCutsThem)
{
    const char* lines[] = {
        " 12, 345",
        ",,x",
        "\"30252 Address Label\",1",
        "\"a,b\" junk,c",
        "x  ,y",
        "\t a\t,b\t",
        "a,b,",
        "",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.txt"));
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(text) + "\r\n");
        file.close();
        SequentialInput in(path);
        QStringList expected;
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

TEST(RecordLines, ALineIsBlankForeignMalformedOrARecord)
{
    const QByteArray whole = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM";
    struct Case {
        const char* name;
        QByteArray line;
        RecordLine::Kind kind;
        std::optional<int> slot;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordLine line = classifyLine(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(placeableSlot(line), c.slot);
    }
}

// The slot a line gives is the slot its 19 fields gave through the field
// reader, the code page's own letters included.
TEST(RecordLines, ASlotFromALineIsTheSlotFromItsRecord)
{
    const QByteArray lines[] = {
        "57,-2.25,-.50,90,2.5,-2.00,,,, 1,0,1,0,1,63, 12,Caf\xe9 \x80 by: AB,1/17/2022,3:05:09 PM",
        "58, 1e2,abc,  7 ,,.5,,,, 0,2,0,0,0,\"M\", 7,x,17.01.2022,15:05:09",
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
        for (QString& field : record.fields)
            field = Get_Record(in, eof);
        const auto expected = slotFromRecord(record);
        const auto slot = slotFromFields(classifyLine(text).fields);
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
        for (const auto column : numbers)
            EXPECT_EQ((*slot).*column, (*expected).*column);
        EXPECT_EQ(slot->Sunglasses, expected->Sunglasses);
        EXPECT_EQ(slot->Reading, expected->Reading);
        EXPECT_EQ(slot->Scratched, expected->Scratched);
        EXPECT_EQ(slot->Progressive, expected->Progressive);
        EXPECT_EQ(slot->BiTrifocal, expected->BiTrifocal);
    }
}

TEST(RecordLines, TheStatusNamesTheMalformedLinesInTheOperatorsLanguage)
{
    EXPECT_EQ(malformedLinesNote(0, 1), QString());
    EXPECT_EQ(malformedLinesNote(3, 1), QStringLiteral("  Lines without 19 fields, not loaded:  3."));
    EXPECT_EQ(malformedLinesNote(3, 2), QStringLiteral("  Líneas sin 19 campos, no cargadas:  3."));
}

} // namespace
