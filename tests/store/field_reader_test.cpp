/*
 * Checks Get_Record, which takes one field per call from a SequentialInput and raises a flag
 * passed by reference along with the last field. A line end separates fields just as a comma does,
 * so the caller alone decides how many fields make a record. The tests cover single fields,
 * records of 19 fields read across irregular lines, and reading at or past the end.
 */
#include "store/field_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FieldReaderTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("fields.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // The QFile closes as it goes out of scope, so the bytes are on disk before the caller
        // opens the path.
        return path;
    }

    // Every field until the flag rises, each with the flag it came with.
    std::vector<std::pair<QString, bool>> readAll(const QByteArray& bytes)
    {
        SequentialInput in(write(bytes));
        std::vector<std::pair<QString, bool>> fields;
        bool eof = false;
        // The limit of 100 fields turns a flag that does not rise into a failed comparison instead
        // of an endless loop.
        while (!eof && fields.size() < 100) {
            QString field = Get_Record(in, eof);
            fields.emplace_back(field, eof);
        }
        return fields;
    }

    QTemporaryDir m_dir;
};

using Fields = std::vector<std::pair<QString, bool>>;
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TEST_F(FieldReaderTest, LastFieldComesWithTheFlagThenTheFileIsClosed)
{
    SequentialInput in(write("a,b\r\nc\r\n"));
    bool eof = false;
    EXPECT_EQ(Get_Record(in, eof), s("a"));
    EXPECT_EQ(Get_Record(in, eof), s("b"));
    EXPECT_FALSE(eof);
    EXPECT_EQ(Get_Record(in, eof), s("c"));
    EXPECT_TRUE(eof);
    EXPECT_FALSE(in.isOpen());
    // Lowered by hand to show that a read past the end raises the flag again.
    eof = false;
    EXPECT_EQ(Get_Record(in, eof), QString());
    EXPECT_TRUE(eof);
}

TEST_F(FieldReaderTest, FieldRules)
{
    EXPECT_EQ(readAll(" 12, 345"), (Fields { { s("12"), false }, { s("345"), true } })) << "leading blanks skipped";
    EXPECT_EQ(readAll(",,x"), (Fields { { s(""), false }, { s(""), false }, { s("x"), true } })) << "empty fields";
    // The first line end closes a, and the second closes an empty field that carries the flag. A
    // single line end after the last field adds nothing.
    EXPECT_EQ(readAll("a\r\n\r\n"), (Fields { { s("a"), false }, { s(""), true } })) << "trailing empty line";
    EXPECT_EQ(readAll("a\rb\nc"), (Fields { { s("a"), false }, { s("b"), false }, { s("c"), true } }))
        << "lone CR and LF";
    EXPECT_EQ(readAll("\"30252 Address Label\",1"), (Fields { { s("30252 Address Label"), false }, { s("1"), true } }))
        << "quoted field keeps its comma-free blanks";
    EXPECT_EQ(readAll("\"a,b\" junk,c"), (Fields { { s("a,b"), false }, { s("c"), true } }))
        << "quoted field runs to the next quote; text after it is dropped";
    EXPECT_EQ(readAll("x  ,y"), (Fields { { s("x"), false }, { s("y"), true } })) << "trailing blanks dropped";
    EXPECT_EQ(readAll(""), (Fields { { s(""), true } })) << "empty file";
}

TEST_F(FieldReaderTest, ReaderOfNineteenFieldsKeepsReadingAcrossOddLines)
{
    // A foreign record, an empty line, a quoted field and a short line: line
    // ends carry no meaning, so the short line shifts what follows it.
    const QByteArray file = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM\r\n"
                            "LENS,12,,,,,,,,,,,,,,,,,x\r\n"
                            "\r\n"
                            "58,\"1,5\",,,,,,,, 0,0,0,0,0,S, 1,x,1/17/2022,3:05:10 PM\r\n"
                            "59,-1.00,,,\r\n"
                            "60,-1.00,,,,,,,, 0,0,0,0,0,L, 2,y,1/17/2022,3:05:11 PM\r\n";
    SequentialInput in(write(file));
    bool eof = false;
    std::vector<QStringList> records;
    while (!eof) {
        QStringList record;
        // The loop does not stop when the flag rises inside a record; further calls give empty
        // fields, which fill the record up to 19.
        for (int i = 0; i < 19; ++i)
            record << Get_Record(in, eof);
        records.push_back(record);
    }
    // The lines hold 19 + 19 + 1 + 19 + 5 + 19 = 82 fields: four full records, and a fifth with 6
    // fields of its own.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0][0], s("57"));
    EXPECT_EQ(records[0][16], s("Manually by: AB"));
    EXPECT_EQ(records[1][0], s("LENS")) << "a record of another kind keeps its keyword first";
    EXPECT_EQ(records[1][18], s("x"));
    EXPECT_EQ(records[2][0], QString()) << "the empty line is a field of its own";
    EXPECT_EQ(records[2][1], s("58"));
    EXPECT_EQ(records[2][2], s("1,5"));
    // The empty line took one place, which pushes the time of the line for 58 into the next
    // record.
    EXPECT_EQ(records[3][0], s("3:05:10 PM"));
    EXPECT_EQ(records[3][1], s("59"));
    // The fourth record uses 1 + 5 + 13 fields, so the fifth starts at the 14th field of the last
    // line.
    EXPECT_EQ(records[4][0], s("0"));
    EXPECT_EQ(records[4][2], s("2"));
}

TEST_F(FieldReaderTest, FileThatCannotBeOpenedReadsAsEnded)
{
    SequentialInput in(m_dir.filePath(QStringLiteral("missing.txt")));
    EXPECT_FALSE(in.isOpen());
    bool eof = false;
    // An empty file gives the same field and flag, so only isOpen, asked before the first read,
    // shows that the file could not be opened.
    EXPECT_EQ(Get_Record(in, eof), QString());
    EXPECT_TRUE(eof);
}

} // namespace
