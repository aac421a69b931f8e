/*
 * Drives the main form through its own widgets to check the switch to bar code input, then reads
 * back visibility, port settings and options. The first test ticks and unticks the bar code box;
 * the second opens the capture window, whose state has to be sampled while it is still open. Both
 * use the form from Forms::Vistrel() and set the language they rely on.
 */
#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/geometry.h"
#include "platform/serial_port.h"
#include "support/window_test.h"
#include "texts/string_table.h"

#include <QTimer>

namespace {

class InputSourceTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();
};

TEST_F(InputSourceTest, BarCodeEntryShowsItsControlsAndKeepsItsInstrumentWhenLeft)
{
    main.LanguageNumber = 1;
    main.TypeLensmeter = QStringLiteral("REICHERT AL200");
    // The type is set once, before the loop, so the second pass starts with the BARCODE INPUT left
    // by the first.
    for (const int lensmeterTicked : { 0, 1 }) {
        SCOPED_TRACE(lensmeterTicked ? "lensmeter box ticked" : "lensmeter box not ticked");
        {
            // Setting the box must not run its connected slots; the block ends with this scope,
            // before the bar code box is used.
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
        // 2400 baud, even parity, 7 data bits, 1 stop bit.
        EXPECT_EQ(main.MSComm1->Settings(), QStringLiteral("2400,e,7,1"));
        EXPECT_EQ(main.Lbl_TypeLensmeter->text(), Translate(1, 2));

        main.Chk_BarcodeDataEntry->setValue(0);
        EXPECT_FALSE(Visible(main.Cmd_BarCapture));
        EXPECT_FALSE(Visible(main.Lbl_BarcodeHelp));
        EXPECT_TRUE(Visible(main.Lbl_HelpLensmeter));
        EXPECT_EQ(main.TypeLensmeter, QStringLiteral("BARCODE INPUT")) << "stays until the options are applied";
    }
}

TEST_F(InputSourceTest, BarCodeCaptureShowsItsWindowModallyAfterSettingUpTheScreen)
{
    main.LanguageNumber = 2;
    Frm_GetOptions& options = Forms::GetOptions();
    options.Chk_FlagReaders->setValue(1);
    main.Chk_Enter->setValue(1);
    // Each bool starts opposite to the value expected below, so the checks fail if the callback
    // never runs.
    struct Seen {
        bool modal = false, flagReaders = true, showing = false, manual = true, barReader = false;
        QString expandCaption;
    } seen;
    // Queued before the click, because the modal window holds click() until it closes. The timer
    // fires in that window's event loop, and the HIDE click at its end lets the test go on.
    QTimer::singleShot(0, [this, &seen, &options] {
        Frm_BarReader& reader = Forms::BarReader();
        seen.modal = reader.isVisible() && reader.isModal();
        seen.flagReaders = options.Chk_FlagReaders->value() == 1;
        seen.showing = main.BarReaderSbowing;
        seen.manual = main.Chk_Enter->value() == 1;
        seen.barReader = options.Opt_BarReader->value();
        seen.expandCaption = reader.Cmd_ExpandWindow->text();
        reader.Cmd_BarReaderHide->click();
    });
    main.Cmd_BarCapture->show();
    main.Cmd_BarCapture->click();
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.flagReaders) << "no reading-glasses pop-up while scanning, for the rest of the run";
    EXPECT_FALSE(options.Chk_FlagReaders->value());
    EXPECT_TRUE(seen.showing);
    EXPECT_FALSE(main.BarReaderSbowing) << "its HIDE button closed it";
    EXPECT_FALSE(seen.manual);
    EXPECT_TRUE(seen.barReader);
    EXPECT_EQ(seen.expandCaption, Translate(2, 88));
    EXPECT_EQ(Forms::BarReader().width(), platform::twips(17985)) << "its size for the next time";
    EXPECT_EQ(Forms::BarReader().HeightTwips(), 1995) << "Expand Window goes by this height";
}

} // namespace
