#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/serial_port.h"
#include "support/window_test.h"
#include "texts/string_table.h"

namespace {

class InputSourceTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();
};

TEST_F(InputSourceTest, BarCodeEntryShowsItsControlsAndKeepsItsInstrumentWhenLeft)
{
    main.LanguageNumber = 1;
    main.TypeLensmeter = QStringLiteral("REICHERT AL200");
    for (const int lensmeterTicked : { 0, 1 }) {
        SCOPED_TRACE(lensmeterTicked ? "lensmeter box ticked" : "lensmeter box not ticked");
        {
            const QSignalBlocker held(main.Chk_Lensmeter);
            main.Chk_Lensmeter->setValue(lensmeterTicked);
        }
        main.showReadingControls(true);
        main.Chk_BarcodeDataEntry->setValue(1);
        EXPECT_TRUE(Visible(main.Cmd_BarCapture));
        EXPECT_TRUE(Visible(main.Txt_PD));
        EXPECT_TRUE(Visible(main.Lbl_BarcodeHelp));
        EXPECT_FALSE(Visible(main.Lbl_HelpLensmeter));
        EXPECT_EQ(Visible(main.Txt_Reading), lensmeterTicked == 1);
        EXPECT_EQ(main.TypeLensmeter, QStringLiteral("BARCODE INPUT"));
        EXPECT_EQ(main.MSComm1->Settings(), QStringLiteral("2400,e,7,1"));
        EXPECT_EQ(main.Lbl_TypeLensmeter->text(), Translate(1, 2));

        main.Chk_BarcodeDataEntry->setValue(0);
        EXPECT_FALSE(Visible(main.Cmd_BarCapture));
        EXPECT_FALSE(Visible(main.Lbl_BarcodeHelp));
        EXPECT_TRUE(Visible(main.Lbl_HelpLensmeter));
        EXPECT_EQ(main.TypeLensmeter, QStringLiteral("BARCODE INPUT")) << "stays until the options are applied";
    }
}

} // namespace
