/*
 * Takes a record line through classifyLine and slotFromFields and checks that each lens reading is
 * the very double the compiler makes of the same spelling.
 */
#include "store/inventory_table.h"
#include "store/record_lines.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Comparing bits allows no rounding error, where EXPECT_DOUBLE_EQ would pass neighbouring doubles.
quint64 bitsOf(double value)
{
    return std::bit_cast<quint64>(value);
}

// A record line's readings of any precision reach the slot as the numbers
// its fields spell.
TEST(SlotLensValues, RecordLinesKeepTheirReadingsExactly)
{
    const QByteArray line = "7,-2.12,-0.37,95,1.1,+3.33,-0.06,7,2.624,0,1,0,0,0,M,1,Box,1/17/2022,3:05:09 PM";
    const RecordLine record = classifyLine(line);
    ASSERT_EQ(record.kind, RecordLine::Record);
    const auto slot = slotFromFields(record.fields);
    ASSERT_TRUE(slot);
    // Kept in the line's field order: columns[i] comes from field i + 1, since field 0 is the
    // number.
    const double InventorySlot::*columns[] = { &InventorySlot::LeftSphere, &InventorySlot::LeftCylinder,
        &InventorySlot::LeftAxis, &InventorySlot::LeftAdd, &InventorySlot::RightSphere, &InventorySlot::RightCylinder,
        &InventorySlot::RightAxis, &InventorySlot::RightAdd };
    const double spelled[] = { -2.12, -0.37, 95, 1.1, 3.33, -0.06, 7, 2.624 };
    for (std::size_t i = 0; i < std::size(columns); ++i)
        EXPECT_EQ(bitsOf((*slot).*columns[i]), bitsOf(spelled[i])) << "column " << i;
}

} // namespace
