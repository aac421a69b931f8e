#include "store_fixture.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "store/Frm_Notice.h"
#include "support/c_locale.h"

namespace {

class DecimalCommaTest : public StoreTest { };

// On a PC whose C library reads and writes a decimal comma, the values a
// spreadsheet saved with an exponent or many digits load as stored, the
// sorted rewrite writes them so, and a long value keyed on the keypad reads
// as its point says.
TEST_F(DecimalCommaTest, StoredRewrittenAndKeyedValuesReadTheirPoint)
{
    const ScopedCLocale locale(kCommaDecimalLocale);
    REQUIRE_LOCALE(locale);
    writeFile(inventoryPath(), crlf({ record("1", "2.5E0"), record("2", "-2.2500000000000001") }));
    Frm_Vistrel& window = startWith();
    EXPECT_EQ(window.InventoryTable[1].LeftSphere, 2.5);
    EXPECT_EQ(window.InventoryTable[2].LeftSphere, -2.25);

    whenModal([] { Forms::Notice().Cmd_Continue->click(); });
    window.Cmd_ReWriteInventory_Click();
    EXPECT_EQ(bytesOf(inventoryPath()),
        crlf({ QStringLiteral("1,2.50,-.50,90,,-1.00,.00,0,, 0,0,0,0,0,M, 0,box 1,1/17/2022,3:05:09 PM"),
            QStringLiteral("2,-2.25,-.50,90,,-1.00,.00,0,, 0,0,0,0,0,M, 0,box 2,1/17/2022,3:05:09 PM") }));
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral(" 2 Records written. No errors."));

    Forms::GetOptions().Chk_AddSE->setValue(1);
    const auto key = [](TextBox* box) { emit box->clicked(); };
    // -2.2500000000000001, too many digits for the short way.
    window.Cmd_Minus->click();
    key(window.Txt_2);
    key(window.Txt_25);
    for (int i = 0; i < 13; ++i)
        key(window.Txt_0);
    key(window.Txt_1);
    key(window.Txt_SphereL);
    EXPECT_EQ(window.Txt_SphereL->text(), QStringLiteral("-2.2500000000000001"));
    EXPECT_EQ(window.Txt_LeftSE->text(), QStringLiteral("-2.25"));
}

} // namespace
