/*
 * Checks the entry screen against its design: captions, visibility, colours, positions, menus and
 * the first English texts. Most tests compare the live window with a table of expected values,
 * using object names to find the controls. Two tests deal with geometry: one looks for overlaps
 * through the layout checks, the other shrinks several windows to small screens and scrolls to
 * their controls. Both show their window and let Qt process its events before they measure, since
 * sizes and scroll bars settle only then.
 */
#include "entry/Frm_Vistrel.h"
#include "entry/layout_check.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "support/window_test.h"
#include "texts/string_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <string>

namespace {

// A screen of 1366 x 768 less the title bar that the window system adds.
constexpr int ScreenWidth = 1366;
constexpr int ScreenHeight = 768 - 30;

// Gives the test framework text it can print readably and compare with plain literals, including
// those with accented letters such as "Español".
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The fixture refers to the window that Forms hands out and doesn't own it.
class MainWindowTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();

    // Searches at any depth, so controls inside frames are found too; an unknown name gives
    // nullptr.
    QWidget* control(const char* name) const { return main.findChild<QWidget*>(QString::fromLatin1(name)); }
};

// A caption of nullptr means that the caption isn't checked, while an empty one demands that the
// control has no text.
struct DesignCase {
    const char* name;
    const char* caption;
    bool visible;
};

// The design captions and visibility the entry screen starts from.
const DesignCase DesignCases[] = {
    { "Txt_Status", "NO ERRORS.", true },
    { "Lbl_Status", "Status:", true },
    { "Txt_InventoryNr", "000001", true },
    { "Lbl_TypeLensmeter", "USING:      Reichert LensChek Lensometer", true },
    { "Frm_ManualOrBarcode", "Data Input Selection: ", true },
    { "Chk_Enter", "Manual Data Entry?", true },
    { "Chk_BarcodeDataEntry", "Barcode/OCR Data Entry?", true },
    { "Chk_Lensmeter", "No Lensmeter available", true },
    { "Frm_Left", "Left  (OS)", true },
    { "Frm_Right", "Right  (OD)", true },
    { "Chk_Male", "For Male?", true },
    { "Chk_Either", "Either Male or Female", true },
    { "Lbl_OverPD", "PD", false },
    { "Txt_PD", "", false },
    { "Lbl_MM", "mm", false },
    { "Lbl_Reading", "Current Instrument Reading", true },
    { "Lbl_Last_Reading", "Prior Instrument Reading", true },
    { "Lbl_RejectedNr", "# of Rejections", true },
    { "Lnl_HighestNrRead", "Highest Inventory Nr Read", true },
    { "Cmd_SaveClear", "&Save && Clear", true },
    { "Cmd_ReWriteInventory", "Write Sorted Inventory  and Check for Errors.", true },
    { "Cmd_RecallLast", "&Recall Last Entry", true },
    { "Cmd_Clear", "&Clear current", false },
    { "Cmd_BarCapture", "Click for BarCode/OCR Capture", false },
    { "Cmd_PrintSelection", "  &PRINT Label to:", false },
    { "Lbl_PrinterHelp", "  Printer Help   (Click here)", false },
    { "Lbl_NOFILE", "File Output Disabled.", false },
    { "Lbl_HelpLensmeter", "Lensmeter Help (Click here)", true },
    { "Lbl_HelpManual", "Manual Entry Help (click here)", true },
    { "Lbl_BarcodeHelp", "Click for Barcode Entry Help", true },
    { "Lbl_SaveData", "Save your entries after completing manual entry of data.", true },
    { "Frm_Entry", "", false },
    { "Cmd_ClearL", "Clear Left", false },
    { "Cmd_ClearR", "Clear Right", false },
    { "Cmd_TransposeL", "Transpose Reading", false },
    { "Cmd_TransposeR", "Transpose Reading", false },
    { "Cmd_BothSame", "Both the same (OU)", true },
    { "Cmd_ClearManual", "C", true },
    { "Cmd_Undo", "Undo", true },
    { "Txt_25", ".25", true },
    { "Lbl_LeftAddLow", "Add too low=>", false },
    { "Lbl_RightAddLow", "<=Add too low", false },
    { "Lbl_ReadingInvalid", nullptr, false },
    { "Chk_SelectEnglish", "English", true },
    { "Chk_SelectSpanish", "Español", true },
    { "Cmd_Exit", "E&xit", true },
};

// Captions are compared with their ampersand marks, so a lost or moved shortcut letter fails as
// well. A name that isn't found ends the test at that row, because the lines after it need the
// control.
TEST_F(MainWindowTest, ControlsStartWithTheirDesignCaptionAndVisibility)
{
    for (const DesignCase& expected : DesignCases) {
        SCOPED_TRACE(expected.name);
        QWidget* found = control(expected.name);
        ASSERT_NE(found, nullptr);
        if (expected.caption) {
            EXPECT_EQ(utf8(captionOf(found)), expected.caption);
        }
        EXPECT_EQ(Visible(found), expected.visible);
    }
}

TEST_F(MainWindowTest, DesignValuesColoursAndFonts)
{
    EXPECT_EQ(main.Chk_SelectEnglish->value(), 1);
    EXPECT_EQ(main.Chk_SelectSpanish->value(), 0);
    EXPECT_EQ(main.Chk_Either->value(), 1);
    EXPECT_EQ(main.Chk_Medium->value(), 1);
    // For these check boxes 1 stands for ticked and 0 for unticked; the four checked above are
    // named one by one because their values differ.
    for (CheckBox* unticked :
        { main.Chk_Enter, main.Chk_Male, main.Chk_Female, main.Chk_Child, main.Chk_Small, main.Chk_Large,
            main.Chk_Sunglasses, main.Chk_Reading, main.Chk_Progressive, main.Chk_Bi_Trifocal, main.Chk_Scratched })
        EXPECT_EQ(unticked->value(), 0) << utf8(unticked->objectName());

    EXPECT_EQ(BackColor(main.Txt_Status), platform::colorFromBgr(0x00FFFFFF));
    // The lens boxes start grey and locked, in contrast to the white status box, which is locked
    // too.
    for (TextBox* lens : { main.Txt_SphereL, main.Txt_CylinderL, main.Txt_AxisL, main.Txt_AddL, main.Txt_SphereR,
             main.Txt_CylinderR, main.Txt_AxisR, main.Txt_AddR, main.Txt_Value }) {
        EXPECT_EQ(BackColor(lens), platform::colorFromBgr(0x00E0E0E0)) << utf8(lens->objectName());
        EXPECT_TRUE(lens->Locked());
    }
    // A braced list in a loop needs members of one type, so the first pointer is cast to the
    // common TextBox.
    for (TextBox* locked : { static_cast<TextBox*>(main.Txt_Status), main.Txt_LeftSE, main.Txt_RightSE,
             main.Txt_RejectedNr, main.Txt_PD, main.Txt_HighestNrRead })
        EXPECT_TRUE(locked->Locked()) << utf8(locked->objectName());
    // The inventory number is the box expected to accept typing from the start.
    EXPECT_FALSE(main.Txt_InventoryNr->Locked());
    EXPECT_DOUBLE_EQ(FontSize(main.Lbl_TypeLensmeter), 18);
    EXPECT_TRUE(FontBold(main.Lbl_TypeLensmeter));

    EXPECT_EQ(main.Timer1->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(main.Timer1->interval(), 200);
    // The timer has its interval set but must not run yet; a started timer would fail here.
    EXPECT_FALSE(main.Timer1->isActive());
}

// Positions are given in twips, counted from the parent of each control.
TEST_F(MainWindowTest, PlacesThatTheWindowCodeMoves)
{
    EXPECT_EQ(Left(main.Frm_Left), 1920);
    EXPECT_EQ(Left(main.Frm_Right), 8400);
    EXPECT_EQ(Top(main.Lbl_AxisL), 1590);
    EXPECT_EQ(Top(main.Lbl_AxisR), 1590);
    // height() is in pixels, so it is converted before it is compared with a design value in
    // twips.
    EXPECT_EQ(main.Frm_ManualOrBarcode->height() * platform::TwipsPerPixel, 1425);
    EXPECT_EQ(Top(main.Chk_Lensmeter), 1080);
    // The top of 1080 has its meaning only within this frame, whose height is 1425, so the parent
    // is checked along with it.
    EXPECT_EQ(main.Chk_Lensmeter->parentWidget(), main.Frm_ManualOrBarcode);
}

// The four stars of a side share one object name and differ by their "Index" property, so a search
// by name can't tell them apart and the test goes through the arrays. Index 0 to 3 stand for
// sphere, cylinder, axis and add.
TEST_F(MainWindowTest, StarsAreHiddenArraysBesideTheirLensRows)
{
    for (int index = 0; index < 4; ++index) {
        for (Label* star : { main.Lbl_StarL[index], main.Lbl_StarR[index] }) {
            EXPECT_EQ(star->text(), QStringLiteral("*"));
            EXPECT_EQ(star->property("Index").toInt(), index);
            EXPECT_FALSE(Visible(star));
        }
        EXPECT_EQ(main.Lbl_StarL[index]->objectName(), QStringLiteral("Lbl_StarL"));
        EXPECT_EQ(main.Lbl_StarL[index]->parentWidget(), main.Frm_Left);
        EXPECT_EQ(main.Lbl_StarR[index]->parentWidget(), main.Frm_Right);
    }
    // Each star stands on the row of its field.
    const TextBox* leftRows[] = { main.Txt_SphereL, main.Txt_CylinderL, main.Txt_AxisL, main.Txt_AddL };
    // y() is counted from the parent, so equal values mean the same row only for widgets in the
    // same frame. The order of leftRows has to follow the star index.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(main.Lbl_StarL[index]->y(), leftRows[index]->y());
}

// The window itself must fit into 1366 by 738 pixels, and then its controls are checked for
// overlaps and for sticking out of their containers.
TEST_F(MainWindowTest, NoControlOverlapsAnotherOnA1366By768Screen)
{
    main.show();
    QApplication::processEvents();
    EXPECT_LE(main.width(), ScreenWidth);
    EXPECT_LE(main.height(), ScreenHeight);

    // layoutFaults starts from direct children, so it needs the widget that holds the controls,
    // not the main window around it.
    QWidget* form = main.clientArea();
    // As designed, and with every control shown that any input mode shows.
    EXPECT_EQ(utf8(layoutFaults(form).join(u"; ")), "");
    // This test doesn't hide the controls again, so the state as designed has to be checked before
    // this call.
    showAllControls(form);
    EXPECT_EQ(utf8(layoutFaults(form).join(u"; ")), "");
}

// open runs when the loop reaches its row, not when the table is built. That lets one window
// appear in several rows, each preparing its own state.
struct FitWindowCase {
    const char* window;
    std::function<QWidget*()> open; // the window, hidden, at its design size
};

// With fits set, the window must keep its design size and show no scroll bars. Otherwise its
// visible controls must be reachable by scrolling.
struct FitScreenCase {
    const char* screen;
    QRect area; // free of the desktop's panel
    bool fits;
};

// Takes each window through each screen: back to the design size, to the corner of the area, then
// fitted, then checked. A window must end inside the area in every case.
TEST_F(MainWindowTest, OnAScreenSmallerThanTheDesignEveryControlCanBeScrolledTo)
{
    Frm_BarReader& bar = Forms::BarReader();
    const FitWindowCase windows[] = {
        { "Frm_Vistrel", [this] { return &main; } },
        { "Frm_BarReader, loaded",
            [&bar] {
                bar.Form_Load();
                return &bar;
            } },
        { "Frm_BarReader, normal",
            [&bar] {
                bar.setSizeTwips(17985, 1995);
                return &bar;
            } },
        { "Frm_BarReader, expanded",
            [&bar] {
                // The size is set again so that expanding starts from a known height: the click
                // must take it from 1995 to 3270 twips.
                bar.setSizeTwips(17985, 1995);
                bar.Cmd_ExpandWindow->click();
                // EXPECT is needed here because ASSERT returns without a value, which a lambda
                // returning a window can't do.
                EXPECT_EQ(bar.HeightTwips(), 3270);
                return &bar;
            } },
        { "Frm_GetOptions", [] { return &Forms::GetOptions(); } },
        { "Frm_InventoryAnalysis", [] { return &Forms::InventoryAnalysis(); } },
    };
    // The heights are 30 less than the screens': 768 gives 738 and 1024 gives 994. The last area
    // starts at x 1920, so fitting a window against the origin instead of the area's own corner
    // would fail.
    const FitScreenCase screens[] = {
        { "1024 x 768", QRect(0, 0, 1024, 738), false },
        // Less the title bar too, which windows have none of offscreen.
        { "1024 x 768, under a title bar", QRect(0, 0, 1024, 738 - 30), false },
        { "1280 x 1024", QRect(0, 0, 1280, 994), false },
        { "1366 x 768, as designed for", QRect(0, 0, 1366, 738), true },
        { "1920 x 1080, on a second screen", QRect(1920, 0, 1920, 1050), true },
    };
    for (const FitWindowCase& w : windows) {
        SCOPED_TRACE(w.window);
        QWidget* window = w.open();
        // Taken after open has prepared the window and before anything is fitted, since later rows
        // return to this size.
        const QSize design = window->size();
        window->show();
        QApplication::processEvents();
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
        // The scroll area is used throughout the loop below, so without it the test ends here.
        ASSERT_NE(scroll, nullptr);
        QWidget* client = platform::clientArea(window);
        ASSERT_EQ(scroll->widget(), client);
        // The focus opens on a control, as it did before the scroll area.
        EXPECT_NE(QApplication::focusWidget(), scroll);
        for (const FitScreenCase& c : screens) {
            SCOPED_TRACE(c.screen);
            // The previous screen may have left the window smaller. Without this reset, a row with
            // fits set would compare a shrunken window with the design.
            window->resize(design);
            window->move(c.area.topLeft());
            // Lets the reset take effect before fitting; the second call after fitting does the
            // same for the new size and the scroll bars.
            QApplication::processEvents();
            platform::fitToScreenArea(window, c.area);
            QApplication::processEvents();
            // frameGeometry includes the window's frame, so a frame reaching beyond the area
            // counts as a failure even when the contents fit.
            EXPECT_TRUE(c.area.contains(window->frameGeometry())) << window->width() << "x" << window->height();
            if (c.fits) {
                EXPECT_EQ(window->size(), design);
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
                EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
                continue;
            }
            QList<QWidget*> controls;
            // Collects two levels: the client's own children and those directly inside its group
            // boxes. A control in a frame within a frame would not be tried.
            for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                controls.append(control);
                if (qobject_cast<QGroupBox*>(control))
                    controls.append(control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
            }
            // With an empty list the loop below would pass without checking anything.
            EXPECT_FALSE(controls.isEmpty());
            for (QWidget* control : controls) {
                // Asks whether the control would show if the client did, so a control in a hidden
                // frame is skipped as well as one hidden itself.
                if (!control->isVisibleTo(client))
                    continue;
                // Margins of 0 ask for no space around the control, just for the control itself.
                scroll->ensureWidgetVisible(control, 0, 0);
                const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
                // The control must be in view as a whole, so one wider or taller than the viewport
                // fails too: 900 pixels can't be contained in 880.
                EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << control->objectName().toStdString();
            }
        }
        // The next row may use the same window again and expects to get it hidden.
        window->hide();
    }
}

// Each item pairs the object name of an action with its caption, in the order of the menu.
struct MenuCase {
    const char* menu;
    std::vector<std::pair<const char*, const char*>> items; // name, caption
};

// Checks the bar first and then the three drop-down menus. Options and SpanishMenu are plain
// entries without a menu of their own, so menu() has to be nullptr for them.
TEST_F(MainWindowTest, MenuBarHoldsTheCommandsInOrder)
{
    const QList<QAction*> entries = main.menuBar()->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&Reports"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("&Options"));
    EXPECT_EQ(entries[2]->objectName(), QStringLiteral("Options"));
    EXPECT_EQ(entries[2]->menu(), nullptr);
    EXPECT_EQ(entries[3]->text(), QStringLiteral("&Help"));
    // The 19 leading blanks are part of the caption and are compared with it.
    EXPECT_EQ(entries[4]->text(), QString(19, u' ') + QStringLiteral("&Menú Español"));
    EXPECT_EQ(entries[4]->objectName(), QStringLiteral("SpanishMenu"));
    EXPECT_EQ(entries[4]->menu(), nullptr);

    const MenuCase menus[] = {
        { "File",
            { { "LoadInventoryFile", "&Load Inventory File from Default Location." },
                { "BrouseLoadInventoryFile", "&Browse and load / merge other Inventory Files." },
                { "LoadDeletedInventory", "Load &Deleted && Rejected  inventory from Tallyra program." },
                { "LoadUpdateInventory", "Load &Update inventory into Vacant Locations." },
                { "TransferToTallyra", "&Transfer inventory to Tallyra Program" },
                { "CreateVacancyListFile", "&Create Vacancy List File for Label Generation." },
                { "PrintUpdateAndOrdinaryVacancyLabels", "&Print Update and Ordinary Vacancy Labels" },
                { "RemoveReadersFromInventory", "&Remove all Readers from inventory." } } },
        { "Reports",
            { { "ErrorReport", "&Error Report" }, { "RejectedItemReport", "&Rejected Item Report" },
                { "VacancyReport", "&Vacancy Report" }, { "GenderReport", "&Gender Report" },
                { "InventoryAnalysisReport", "&Inventory Analysis Report" },
                { "ClearGlassReport", "&Clear glass report (Run after above)" },
                { "DisplayListOfReadersInInventory", "&List all Readers" } } },
        { "Help",
            { { "HelpBuildInventory", "&Help me build my inventory" }, { "FileOptionsHelp", "&File Options" },
                { "ReportsOptionHelp", "&Reports Option" }, { "ManualDataEntryHelp", "&Manual Data Entry" },
                { "BarcodeDataEntryHelp", "&Barcode Data Entry" },
                { "LensmeterDataEntryHelp", "&Lensmeter Data Entry" },
                { "PrinterHelp", "&Printer Troubleshooting and Setup" }, { "Help_About", "&About" },
                { "PrintVacancy", "&Print Vacancy Labels" } } },
    };
    for (const MenuCase& expected : menus) {
        SCOPED_TRACE(expected.menu);
        auto* menu = main.findChild<QMenu*>(QString::fromLatin1(expected.menu));
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> items = menu->actions();
        // The equal count makes the indexing below valid. Separators are actions as well, so
        // adding one to a menu changes this count.
        ASSERT_EQ(items.size(), qsizetype(expected.items.size()));
        // Name and caption are compared by position, so two swapped items fail even if both are
        // present.
        for (size_t i = 0; i < expected.items.size(); ++i) {
            EXPECT_EQ(utf8(items[qsizetype(i)]->objectName()), expected.items[i].first);
            EXPECT_EQ(utf8(items[qsizetype(i)]->text()), expected.items[i].second);
        }
    }
}

// Most expected texts are fetched from the string table for language 1 instead of being written
// out, so a new wording there doesn't break the test, while a control given the wrong entry does.
TEST_F(MainWindowTest, StartsShowingEnglishTexts)
{
    // As the program starts until the options file is read.
    main.LanguageNumber = 1;
    main.TranslateMainWindow();
    main.show();

    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), ::Translate(1, 1));
    EXPECT_EQ(main.Lbl_Status->text(), ::Translate(1, 25));
    EXPECT_EQ(main.Cmd_SaveClear->text(), ::Translate(1, 61));
    // This caption is longer than the one in DesignCases, so it shows that the design text was
    // replaced.
    EXPECT_EQ(main.Chk_Lensmeter->text(), QStringLiteral("No Lensmeter available Lensmeter"));
    // Showing the main window must not bring up the bar reader's window with it.
    EXPECT_TRUE(Forms::BarReader().isHidden());
}

} // namespace
