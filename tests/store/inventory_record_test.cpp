/*
 * Checks how a pair of lenses and its stamp become one comma-separated record line and how that
 * line is read back. The tests start from the pair and stamp of number 57, change some values and
 * build the record through RecordFields. Where the way back matters, readRecord sends the line
 * through a real file and slotFromRecord turns its fields into a slot. The last tests cover the
 * gender code, numbers that do not fit and the bounds of InventoryTable.
 */
#include "store/inventory_record.h"

#include "platform/text_file.h"
#include "store/field_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The number's leading zeros and the blank before the right sphere must not reach the record,
// which writes 57 and -2.00. Cylinder, axis and ADD stay unset and must come out as empty fields,
// not as 0.
PairValues pairOf57()
{
    PairValues v;
    v.InventoryNr = QStringLiteral("00057");
    v.LeftSphere = QStringLiteral("-2.25");
    v.RightSphere = QStringLiteral(" -2.00");
    v.mark(PairMark::Medium) = true;
    return v;
}

RecordStamp stampOf57()
{
    RecordStamp stamp;
    stamp.Tag = QStringLiteral("Manually by: AB");
    stamp.Date = QStringLiteral("1/17/2022");
    stamp.Time = QStringLiteral("3:05:09 PM");
    return stamp;
}

// The folder is declared before the input, so the input is destroyed first and the folder after
// it. The checks are EXPECT because gtest's ASSERT macros need a function returning void.
InventoryRecord readRecord(const QString& line)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    EXPECT_TRUE(platform::writeLines(path, { line }, platform::WriteMode::Replace));
    SequentialInput in(path);
    bool eof = false;
    InventoryRecord r;
    for (auto& field : r.fields)
        field = Get_Record(in, eof);
    // A comma too many in the line would leave a field unread after the loop, with eof still
    // false.
    EXPECT_TRUE(eof) << "exactly 19 fields";
    return r;
}

TEST(InventoryRecord, LineOfAPairWithoutCylinderOrAdds)
{
    EXPECT_EQ(RecordFields(pairOf57(), stampOf57()).record().line(),
        QStringLiteral("57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM"));
}

TEST(InventoryRecord, RoundTripThroughTheFile)
{
    PairValues v = pairOf57();
    RecordStamp stamp = stampOf57();
    v.LeftCylinder = QStringLiteral("-.75");
    v.LeftAxis = QStringLiteral("90");
    v.LeftADD = QStringLiteral("2.50");
    v.RightADD = QStringLiteral("2.50");
    v.mark(PairMark::Sunglasses) = true;
    v.mark(PairMark::Progressive) = true;
    // The medium mark from pairOf57 is still set, but the PD takes its place in field 14, so Size
    // reads back as 63 and not as M.
    v.PD = QStringLiteral("63");
    stamp.GenderCode = 11;
    v.Comment = QStringLiteral("A,B\\C");
    stamp.Tag = QStringLiteral("Manually");
    const InventoryRecord written = RecordFields(v, stamp).record();
    EXPECT_EQ(written.fields[9], QStringLiteral(" 1"));
    EXPECT_EQ(written.fields[12], QStringLiteral("1"));
    EXPECT_EQ(written.fields[15], QStringLiteral(" 11"));
    EXPECT_EQ(written.fields[16], QStringLiteral("A-B-CManually"));

    const auto slot = slotFromRecord(readRecord(written.line()));
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(recordNumber(written.fields[0]), 57);
    EXPECT_TRUE(slot->Occupied);
    EXPECT_DOUBLE_EQ(slot->LeftSphere, -2.25);
    EXPECT_DOUBLE_EQ(slot->LeftCylinder, -0.75);
    EXPECT_DOUBLE_EQ(slot->LeftAxis, 90);
    EXPECT_DOUBLE_EQ(slot->RightAdd, 2.5);
    EXPECT_DOUBLE_EQ(slot->RightCylinder, 0);
    EXPECT_TRUE(slot->Sunglasses);
    EXPECT_TRUE(slot->Progressive);
    EXPECT_FALSE(slot->Reading);
    EXPECT_EQ(slot->Size, QStringLiteral("63"));
    EXPECT_EQ(slot->Gender, 1);
    EXPECT_EQ(slot->Rejections, 1);
    EXPECT_EQ(slot->Comment, QStringLiteral("A-B-CManually"));
    EXPECT_EQ(slot->Date, QStringLiteral("1/17/2022"));
    EXPECT_EQ(slot->Time, QStringLiteral("3:05:09 PM"));
}

TEST(InventoryRecord, TypedTextCannotShiftTheFields)
{
    // Initials in the tag and a typed pupillary distance are outside input too;
    // a quote would make the reader swallow the fields after it.
    PairValues v = pairOf57();
    RecordStamp stamp = stampOf57();
    v.Comment = QStringLiteral("say \"hi\"");
    stamp.Tag = QStringLiteral("Manually by: J,P");
    v.PD = QStringLiteral("6,3");
    const InventoryRecord written = RecordFields(v, stamp).record();
    const InventoryRecord read = readRecord(written.line());
    // The comma becomes a hyphen, so the PD stays one field; the time still standing in field 18
    // shows that nothing moved.
    EXPECT_EQ(read.fields[14], QStringLiteral("6-3"));
    EXPECT_EQ(read.fields[16], QStringLiteral("say -hi-Manually by: J-P"));
    EXPECT_EQ(read.fields[18], QStringLiteral("3:05:09 PM"));
}

TEST(InventoryRecord, LensTextsFromAnInstrumentCannotBreakTheLine)
{
    // An instrument's text can hold anything; the value keeps its leading number.
    PairValues v = pairOf57();
    RecordStamp stamp = stampOf57();
    v.LeftSphere = QStringLiteral("-1.25,7");
    v.LeftCylinder = QStringLiteral("-0.50\"5\"");
    v.LeftAxis = QStringLiteral("9\t0");
    v.LeftADD = QStringLiteral("2.00\n3");
    v.RightSphere = QStringLiteral("+0.75\r\nX");
    v.RightAxis = QStringLiteral("180\x01,");
    const InventoryRecord written = RecordFields(v, stamp).record();
    // A comma, quote or carriage return ends the value: -0.50"5" is cut to -0.50. A tab or line
    // feed becomes a blank instead, which leadingNumber skips, so "9 0" still reads as 90.
    EXPECT_EQ(written.line(),
        QStringLiteral("57,-1.25,-0.50,9 0,2.00 3,+0.75,,180,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM"));
    const auto slot = slotFromRecord(readRecord(written.line()));
    ASSERT_TRUE(slot.has_value());
    EXPECT_DOUBLE_EQ(slot->LeftSphere, -1.25);
    EXPECT_EQ(slot->Time, QStringLiteral("3:05:09 PM"));
}

TEST(InventoryRecord, GenderCodeSplit)
{
    // In the two-digit codes the tens are the rejections and the units the gender: 13 gives 3 and
    // 1, 20 gives 0 and 2. A negative code stays whole as the gender.
    const struct {
        qint16 code, gender, rejections;
    } cases[] = { { 12, 2, 1 }, { 3, 3, 0 }, { 7, 7, 0 }, { 13, 3, 1 }, { 20, 0, 2 }, { 0, 0, 0 }, { -5, -5, 0 } };
    for (const auto& c : cases) {
        const GenderCode split = splitGenderCode(c.code);
        EXPECT_EQ(split.Gender, c.gender) << c.code;
        EXPECT_EQ(split.Rejections, c.rejections) << c.code;
    }
}

TEST(InventoryRecord, NumbersThatDoNotFitAreRefused)
{
    EXPECT_FALSE(recordNumber(QStringLiteral("99999")).has_value());
    // Text without a number is not refused but gives 0, which isSlot turns down.
    EXPECT_EQ(recordNumber(QStringLiteral("x")), 0);
    InventoryRecord r = RecordFields(pairOf57(), stampOf57()).record();
    r.fields[15] = QStringLiteral("1E9");
    EXPECT_FALSE(slotFromRecord(r).has_value());
}

TEST(InventoryTable, SlotsAreOneToMaxEntries)
{
    InventoryTable table;
    EXPECT_FALSE(InventoryTable::isSlot(0));
    EXPECT_TRUE(InventoryTable::isSlot(1));
    EXPECT_TRUE(InventoryTable::isSlot(32401));
    EXPECT_FALSE(InventoryTable::isSlot(32402));
    table[32401].Occupied = true;
    table[32401].Comment = QStringLiteral("kept");
    table.clear();
    EXPECT_FALSE(table[32401].Occupied);
    EXPECT_EQ(table[32401].Comment, QStringLiteral("kept")) << "freeing changes Occupied alone";
    EXPECT_DEATH(table[0], "outside");
    EXPECT_DEATH(table[32402], "outside");
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be slot 1.
    EXPECT_DEATH(table[4294967297LL], "outside") << "no wrap into a valid slot";
}

} // namespace
