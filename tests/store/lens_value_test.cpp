#include "store/inventory_table.h"
#include "store/lens_value.h"
#include "store/record_lines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

quint64 bitsOf(double value)
{
    return std::bit_cast<quint64>(value);
}

// Whatever a slot is given, it gives back the same double, bit for bit; the
// store holds only what no float holds exactly, each value once.
TEST(LensValue, GivesBackEveryValueBitForBit)
{
    const struct {
        const char* name;
        double value;
        bool stored; // not a float's value, so kept in the store
    } cases[] = {
        { "a quarter step", -2.25, false },
        { "a whole axis", 180, false },
        { "an eighth step", -0.125, false },
        { "zero with its sign", -0.0, false },
        { "a reading of hundredths", -2.12, true },
        { "a tenth", 1.1, true },
        { "a hundredth", 0.07, true },
        { "a double next to a quarter step", std::nextafter(0.25, 1.0), true },
        { "beyond a float's range", 1e300, true },
        { "smaller than any float", 5e-324, true },
        { "infinity", std::numeric_limits<double>::infinity(), false },
        { "not a number", std::numeric_limits<double>::quiet_NaN(), true },
    };
    InventoryTable table;
    int number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = LensValue::storedCount();
        const LensValue value = c.value;
        EXPECT_EQ(bitsOf(value), bitsOf(c.value));
        EXPECT_EQ(LensValue::storedCount(), before + (c.stored ? 1 : 0));
        const LensValue again = c.value;
        EXPECT_EQ(bitsOf(again), bitsOf(c.value));
        EXPECT_EQ(LensValue::storedCount(), before + (c.stored ? 1 : 0)) << "a value is stored once";

        InventorySlot& slot = table[number];
        slot.LeftSphere = c.value;
        slot.RightAdd = -c.value;
        ++number;
    }
    const InventoryTable copy = table;
    number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bitsOf(copy[number].LeftSphere), bitsOf(c.value));
        EXPECT_EQ(bitsOf(copy[number].RightAdd), bitsOf(-c.value));
        EXPECT_EQ(bitsOf(copy[number].LeftAxis), bitsOf(0.0)) << "a value never set is 0";
        ++number;
    }
}

// A record line's readings of any precision reach the slot as the numbers
// its fields spell.
TEST(LensValue, RecordLinesKeepTheirReadingsExactly)
{
    const QByteArray line = "7,-2.12,-0.37,95,1.1,+3.33,-0.06,7,2.624,0,1,0,0,0,M,1,Box,1/17/2022,3:05:09 PM";
    const RecordLine record = classifyLine(line);
    ASSERT_EQ(record.kind, RecordLine::Record);
    const auto slot = slotFromFields(record.fields);
    ASSERT_TRUE(slot);
    const LensValue InventorySlot::*columns[] = { &InventorySlot::LeftSphere, &InventorySlot::LeftCylinder,
        &InventorySlot::LeftAxis, &InventorySlot::LeftAdd, &InventorySlot::RightSphere, &InventorySlot::RightCylinder,
        &InventorySlot::RightAxis, &InventorySlot::RightAdd };
    const double spelled[] = { -2.12, -0.37, 95, 1.1, 3.33, -0.06, 7, 2.624 };
    for (std::size_t i = 0; i < std::size(columns); ++i)
        EXPECT_EQ(bitsOf((*slot).*columns[i]), bitsOf(spelled[i])) << "column " << i;
}

} // namespace
