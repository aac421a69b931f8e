#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"

namespace {

class EndToEndTest : public StoreTest { };

// The program starts on an inventory, a pair is keyed in and saved with the
// button, and the next start has it.
TEST_F(EndToEndTest, LoadSaveAndLoadAgain)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00"), record("2", "-1.50") }));
    writeOptions(lineWith({ { 13, "3" } }));
    Frm_Vistrel& first = start();
    EXPECT_EQ(first.Txt_Status->text(), QStringLiteral("  Loaded:  2  Skipped:  0 records."));
    EXPECT_EQ(first.Txt_HighestNrRead->text(), QStringLiteral("2"));
    // The start shows the lowest allowed number; the first empty one is 3.
    first.Cmd_NextBlank->click();
    ASSERT_EQ(first.Txt_InventoryNr->text(), QStringLiteral("3"));

    const auto key = [](TextBox* box) { emit box->clicked(); };
    first.Cmd_Minus->click();
    key(first.Txt_2);
    key(first.Txt_25);
    key(first.Txt_SphereL);
    first.Cmd_Minus->click();
    key(first.Txt_2);
    key(first.Txt_00);
    key(first.Txt_SphereR);
    ASSERT_EQ(first.LeftSphere, QStringLiteral("-2.25"));
    ASSERT_EQ(first.RightSphere, QStringLiteral("-2.00"));
    first.Cmd_SaveClear->click();
    EXPECT_EQ(first.Lbl_Success->text(), QStringLiteral("3 saved successfully..."));
    EXPECT_EQ(first.Txt_InventoryNr->text(), QStringLiteral("4"));
    const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
    ASSERT_EQ(lines.size(), 4); // three lines and what follows the last line end
    EXPECT_TRUE(lines[2].startsWith("3,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,")) << lines[2].constData();

    Forms::unloadAll();
    Frm_Vistrel& second = start();
    EXPECT_EQ(second.Txt_Status->text(), QStringLiteral("  Loaded:  3  Skipped:  0 records."));
    EXPECT_EQ(second.InventoryTable[3].LeftSphere, -2.25);
    EXPECT_EQ(second.InventoryTable[3].RightSphere, -2.00);
}

} // namespace
