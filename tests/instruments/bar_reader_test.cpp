/*
 * Checks the bar-code window apart from scanning: its captions, hidden and ticked controls and
 * layout as loaded, and the ways it refuses to save or close. The design is compared with a table
 * of control names. The save checks fill the main window's eight lens boxes and then ask
 * CheckBeforeSave, which reads those boxes and reports on the main window's status line, so both
 * windows take part.
 */
#include "entry/Frm_Vistrel.h"
#include "entry/layout_check.h"
#include "instruments/Frm_BarReader.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <string>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

class BarReaderTest : public WindowTest {
protected:
    // Both windows are fetched while the fixture is constructed, the main window first, because
    // members are initialised in the order of their declaration.
    Frm_Vistrel& main = Forms::Vistrel();
    Frm_BarReader& bar = Forms::BarReader();

    std::array<TextBox*, 8> lensBoxes() const
    {
        return { main.Txt_SphereL, main.Txt_CylinderL, main.Txt_AxisL, main.Txt_AddL, main.Txt_SphereR,
            main.Txt_CylinderR, main.Txt_AxisR, main.Txt_AddR };
    }
};

struct DesignCase {
    const char* name;
    const char* caption;
    // The control's own setting, not whether it can be seen on the screen: the FLAGS frame is
    // hidden here while Chk_Reading still counts as visible.
    bool visible;
};

const DesignCase DesignCases[] = {
    { "Lbl_BarData", "BarCode Data:", true },
    { "Lbl_EntryError", "<--------------------------------ENTRY ERROR!----------------------------->", false },
    { "Lbl_LeftOK", "Left OK", false },
    { "Lbl_RightOK", "Right OK", false },
    { "Cmd_ExpandWindow", "&Expand Window", true },
    { "Cmd_Save", "&Save", true },
    { "Cmd_BarReaderHide", "&HIDE", true },
    { "Cmd_ClearRecord", "&Clear Record", true },
    { "Cmd_Print", "&Print", true },
    { "Cmd_SwitchKeyboard", "&To Keyboard", true },
    { "Frm_InvNr", "Inventory Number", true },
    { "Cmd_LastBlank", "<--Last Empty    ", true },
    { "Cmd_NextBlank", " Next Empty -->", true },
    { "Lbl_10000", "10000", true },
    { "Lbl_Minus", "-", true },
    // Not held whole at the loaded height: shown once the window is expanded.
    { "Frm_Flags", "FLAGS? (Change to modify barcode data)", false },
    { "Chk_Reading", "Reading Glasses?", true },
    { "Chk_Either", "Either Male or Female", true },
    { "Frm_Size", "Frame Size? (Change to modify barcode data)", false },
    { "Chk_Medium", "Medium?", true },
    { "Lbl_OverPD", "PD", true },
    { "Lbl_MM", "mm", true },
    { "Txt_PD", "", true },
    { "Txt_BarData", "", true },
    { "Lin_Split", "", true },
};

TEST_F(BarReaderTest, ControlsStartWithTheirDesignCaptionAndVisibility)
{
    EXPECT_EQ(bar.windowTitle(), QStringLiteral("Bar Code Reader Input."));
    for (const DesignCase& expected : DesignCases) {
        SCOPED_TRACE(expected.name);
        auto* found = bar.findChild<QWidget*>(QString::fromLatin1(expected.name));
        // Stops before the pointer is used, so a renamed or missing control fails by name instead
        // of crashing.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(utf8(captionOf(found)), expected.caption);
        EXPECT_EQ(Visible(found), expected.visible);
    }
    EXPECT_EQ(bar.Chk_Either->value(), 1);
    EXPECT_EQ(bar.Chk_Medium->value(), 1);
    for (CheckBox* unticked : { bar.Chk_Male, bar.Chk_Female, bar.Chk_Child, bar.Chk_Small, bar.Chk_Large,
             bar.Chk_Sunglasses, bar.Chk_Progressive, bar.Chk_Reading, bar.Chk_Bi_Trifocal, bar.Chk_Scratched })
        EXPECT_EQ(unticked->value(), 0) << utf8(unticked->objectName());
    // At 200 ms a tick, the four ticks a scan waits for take about 0.8 seconds.
    EXPECT_EQ(bar.Tim_BarCode->interval(), 200);
    EXPECT_FALSE(bar.Tim_BarCode->isActive());
}

TEST_F(BarReaderTest, NoControlOverlapsAnotherAtTheDesignSize)
{
    // Loading leaves it 1900 twips high; the layout is checked at the design size.
    EXPECT_EQ(bar.HeightTwips(), 1900);
    bar.setSizeTwips(17745, 2700);
    // Turning the pixels back into twips gives the exact size only if it falls on whole pixels, so
    // these checks show that the layout is judged without rounding.
    EXPECT_EQ(bar.width() * platform::TwipsPerPixel, 17745);
    EXPECT_EQ(bar.height() * platform::TwipsPerPixel, 2700);
    // Hidden controls such as the banners are shown as well, so that they count in the overlap
    // check.
    showAllControls(platform::clientArea(&bar));
    EXPECT_EQ(utf8(layoutFaults(platform::clientArea(&bar)).join(u"; ")), "");
}

TEST_F(BarReaderTest, ClearGlassIsRefusedOnTheMainStatusLine)
{
    // Empty, zero in any form and non-numeric texts all read as 0.
    const char* zeros[] = { "", "0", ".00", "-0", " 0", "abc" };
    for (const char* zero : zeros) {
        SCOPED_TRACE(zero);
        for (TextBox* box : lensBoxes())
            box->setText(QString::fromLatin1(zero));
        // Text and colour are put back in each round; otherwise the refusal left by the round
        // before would satisfy the checks.
        main.Txt_Status->setText(QStringLiteral("NO ERRORS."));
        setBackColor(main.Txt_Status, platform::colorFromBgr(0x00FFFFFF));

        EXPECT_FALSE(bar.CheckBeforeSave());
        EXPECT_EQ(main.Txt_Status->text(), QStringLiteral("Clear Glass: Check it out!"));
        // The colour is written blue first: 0x80 blue with full green and red, a light yellow.
        EXPECT_EQ(BackColor(main.Txt_Status), platform::colorFromBgr(0x0080FFFF));
    }
    // The refused Save takes away the word of the save before.
    main.Lbl_Success->setText(QStringLiteral("6 saved successfully..."));
    bar.Cmd_Save->click();
    EXPECT_EQ(main.Txt_Status->text(), QStringLiteral("Clear Glass: Check it out!"));
    EXPECT_EQ(main.Lbl_Success->text(), QString());
}

TEST_F(BarReaderTest, AnyLensValueLetsTheSaveGoOn)
{
    for (size_t which = 0; which < 8; ++which) {
        SCOPED_TRACE(which);
        for (TextBox* box : lensBoxes())
            box->clear();
        // One filled box is enough, whichever it is: even an axis or an add alone counts as not
        // clear glass. The status line must stay as it was, since CheckBeforeSave writes there
        // when it refuses.
        lensBoxes()[which]->setText(QStringLiteral("-.25"));
        main.Txt_Status->setText(QStringLiteral("NO ERRORS."));

        EXPECT_TRUE(bar.CheckBeforeSave());
        EXPECT_EQ(main.Txt_Status->text(), QStringLiteral("NO ERRORS."));
    }
}

} // namespace

TEST_F(BarReaderTest, EscapeAndTheWindowCloseLeaveItOpen)
{
    Frm_BarReader& reader = Forms::BarReader();
    reader.show();
    // Qt calls reject when Escape is pressed in a dialog. The close below returns false because
    // the window turns the close event down. Leaving is left to the window's own buttons.
    reader.reject();
    EXPECT_TRUE(reader.isVisible());
    EXPECT_FALSE(reader.close());
    EXPECT_TRUE(reader.isVisible());
}
