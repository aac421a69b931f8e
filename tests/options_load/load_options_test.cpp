/*
 * Loads many different options lines and checks what reaches the state of the main form, the
 * options dialog and the controls on the main window. The broad test walks a table: it writes a
 * line, starts the program, compares the listed expectations and unloads the forms. The later
 * tests take single behaviours: an unknown key, a second load during a run, a file that is gone
 * and a port that ends the program. Scripted answers and the end-program hook must be in place
 * before the load that needs them, because the message and the exit happen inside it.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"
#include "platform/process.h"
#include "platform/serial_port.h"
#include "support/scripted_dialogs.h"
#include "texts/string_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using enum In;
using enum Aspect;

class LoadOptionsTest : public OptionsStartTest { };

// One start of the program: the line goes into the options file, and the expectations are compared
// once start() has returned.
struct StartCase {
    const char* behaviour;
    QString line;
    // Each entry reads place, name, aspect, value. The value is text whatever the control holds:
    // "1" for a ticked box or a shown control, "1470" for a position. Nothing outside the list is
    // compared, so a default that matters to a case has to be listed too.
    std::vector<Expect> expects;
};

// The pairs given to lineWith are a field number, counted from 1, and its text. The case on field
// 25 names no print style and so leans on the base line for the brief one. firstFields cuts the
// line short instead, and a field that is absent differs from an empty one: a line of 18 fields
// sets the maximum of locations to 10000, while an empty field 19 leaves 32000 in the box.
const std::vector<StartCase>& startCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Some settings limit each other. With field 19 at 40000 and field 24 at 33000, the
    // maximum becomes 32401, the lowest number lies above it and falls back to 00001, and the
    // number shown at the start follows. With field 29 at 5 the maximum reader power is still
    // 4.00, so the warning appears at the minimum.
    static const std::vector<StartCase> cases = {
        { "the first set-up line gives the keypad and the design settings", firstSetUpLine(),
            {
                { State, "TypeLensmeter", Value, "KEYBOARD INPUT" },
                { Options, "Opt_KeyboardInput", Selected, "1" },
                { Options, "Opt_Comm[1]", Selected, "1" },
                { State, "CommPort", Value, "1" },
                { State, "Filepath", Value, "{docs}{sep}Glasses_Data{sep}" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data{sep}" },
                { Options, "Chk_NOPATH", Ticked, "0" },
                { State, "Printing", Value, "NO" },
                { Options, "Opt_PrintOFF", Selected, "1" },
                { Options, "Opt_AfterOFF", Selected, "1" },
                { Options, "Opt_ShowNO", Selected, "1" },
                { Main, "Cmd_PrintSelection", Visible, "0" },
                { Options, "Chk_AddEqual", Ticked, "1" },
                { Options, "Opt_PrintBrief", Selected, "1" },
                { Options, "Cmb_PrintBrief", Text, "30256 Shipping Label" },
                { Options, "Cmb_PrintBrief", Visible, "1" },
                { Options, "Txt_MaxSphere", Text, "18" },
                { Options, "Chk_AddMinus", Ticked, "1" },
                { Main, "Txt_InventoryNr", Text, "00001" },
                { Options, "Txt_NextNumber", Text, "00000" },
                { State, "InventoryNumber", Value, "1" },
                { Options, "Chk_RightFirst", Ticked, "0" },
                { Main, "Frm_Left", Left, "1920" },
                { Options, "Chk_AddPlus", Ticked, "1" },
                { Options, "Chk_ReadFileIntoMemory", Ticked, "1" },
                { Main, "Cmd_ReWriteInventory", Visible, "1" },
                { Main, "Cmd_RecallLast", Visible, "0" },
                { Options, "Cmb_ChoosePrinter", Text, "Default" },
                { Main, "Lbl_PrinterName", Text, "Default" },
                { State, "CurrentPrinter", Value, "Office" },
                { Options, "Txt_MaxNrLocations", Text, "32000" },
                { Options, "Txt_LastUpdateNr", Text, "00000" },
                { Options, "Txt_MinAdd", Text, ".75" },
                { Options, "Chk_English", Ticked, "1" },
                { Options, "Chk_French", Ticked, "0" },
                { Main, "Txt_Initials", Text, "" },
                { Options, "Txt_LowestAllowedNumber", Text, "00001" },
                { Options, "Chk_AddSE", Ticked, "0" },
                { Options, "Chk_AddSE", Visible, "1" },
                { Main, "Txt_LeftSE", Visible, "0" },
                { Main, "Lbl_AxisL", Top, "1470" },
                { Options, "Chk_Diagnostic", Ticked, "0" },
                { Options, "Txt_MinReader", Text, "1.00" },
                { State, "LanguageNumber", Value, "1" },
                { Options, "Chk_SelectEnglish", Ticked, "1" },
                { Main, "Chk_Lensmeter", Visible, "0" },
                { Main, "Frm_ManualOrBarcode", Height, "1065" },
                { Main, "Lbl_TypeLensmeter", Text, "USING:    MANUAL  ENTRY  PROCEDURE" },
                { Main, "Chk_Enter", Ticked, "1" },
                { Main, "Cmd_BarCapture", Visible, "0" },
                { Main, "Lbl_HelpManual", Visible, "1" },
                { Main, "Txt_Reading", Visible, "0" },
                { Main, "Lbl_HelpLensmeter", Visible, "0" },
                { Main, "Txt_PD", Visible, "1" },
                { Main, "Chk_Male", Visible, "1" },
                { Main, "Lbl_BarcodeHelp", Visible, "0" },
                { Main, "Frm_Vistrel", Text, "Vistrel - Eyeglass Data Collection" },
            } },
        { "a serial row sets its profile, banner, box and reading controls",
            lineWith({ { 1, "REICHERT AL200" }, { 2, " 3" } }),
            {
                { State, "TypeLensmeter", Value, "REICHERT AL200" },
                { Options, "Opt_ReichertAL200", Selected, "1" },
                { Options, "Opt_Comm[3]", Selected, "1" },
                { State, "CommPort", Value, "3" },
                { State, "Settings", Value, "9600,n,8,1" },
                { State, "Handshaking", Value, "0" },
                { Main, "Lbl_TypeLensmeter", Text, "USING:      Reichert AL200 Lensometer" },
                { Main, "Chk_Lensmeter", Visible, "1" },
                { Main, "Chk_Lensmeter", Text, "AL200 Lensmeter" },
                { Main, "Frm_ManualOrBarcode", Height, "1425" },
                { Main, "Txt_Reading", Visible, "1" },
                { Main, "Lbl_Last_Reading", Visible, "1" },
                { Main, "Lbl_HelpLensmeter", Visible, "1" },
                { Main, "Lbl_HelpManual", Visible, "0" },
                { Main, "Chk_Enter", Ticked, "0" },
                { Main, "Txt_PD", Visible, "1" },
            } },
        { "a key in mixed case selects its row", lineWith({ { 1, "Huvitz CLM-3100P" } }),
            {
                { State, "TypeLensmeter", Value, "HUVITZ CLM-3100P" },
                { Options, "Opt_Huvitz_3100P", Selected, "1" },
                { State, "Settings", Value, "19200,n,8,1" },
                { Main, "Chk_Lensmeter", Text, "Huvitz CLM-3100P Lensmeter" },
            } },
        { "a serial row in Spanish", lineWith({ { 1, "REICHERT AL200" }, { 31, "2" } }),
            {
                { State, "LanguageNumber", Value, "2" },
                { Options, "Chk_SelectSpanish", Ticked, "1" },
                { Options, "Chk_SelectEnglish", Ticked, "0" },
                { Main, "Lbl_TypeLensmeter", Text, "USANDO:       Reichert AL200 Lensómetro" },
                { Main, "Chk_Lensmeter", Text, "AL200 Lensómetro" },
            } },
        { "the bar-code row", lineWith({ { 1, "BARCODE INPUT" } }),
            {
                { Options, "Opt_BarReader", Selected, "1" },
                { State, "Settings", Value, "2400,e,7,1" },
                { Main, "Cmd_BarCapture", Visible, "1" },
                { Main, "Lbl_TypeLensmeter", Text, "USING:  BARCODE/OCR ENTRY PROCEDURE." },
                { State, "SavedTypeCaption", Value, "USING:  BARCODE/OCR ENTRY PROCEDURE." },
                { Main, "Chk_Enter", Ticked, "0" },
                { Main, "Txt_Reading", Visible, "0" },
                { Main, "Chk_Lensmeter", Visible, "0" },
                { Main, "Lbl_BarcodeHelp", Visible, "0" },
            } },
        { "the French Humphrey keeps the instrument language it read",
            lineWith({ { 1, "HUMPHREY LA360" }, { 22, "FRENCH" } }),
            {
                { Options, "Opt_HumphreyLA360", Selected, "1" },
                { Options, "Chk_French", Ticked, "1" },
                { Options, "Chk_English", Ticked, "0" },
                { Main, "Chk_Lensmeter", Text, "LA350/LA360 Lensmeter" },
            } },
        { "printing on, with print after measurement and the number",
            lineWith({ { 4, "yes" }, { 5, "yes" }, { 6, "YES" } }),
            {
                { State, "Printing", Value, "YES" },
                { State, "Autoprint", Value, "YES" },
                { State, "PrintInventoryNr", Value, "YES" },
                { Options, "Opt_PrintON", Selected, "1" },
                { Options, "Opt_AfterON", Selected, "1" },
                { Options, "Opt_ShowYES", Selected, "1" },
                { Main, "Cmd_PrintSelection", Visible, "1" },
                { Main, "Lbl_PrinterName", Visible, "1" },
                { Main, "Lbl_PrinterHelp", Visible, "1" },
            } },
        { "printing off shows no number whatever field 6 says", lineWith({ { 4, "NO" }, { 6, "YES" } }),
            {
                { State, "PrintInventoryNr", Value, "NO" },
                { Options, "Opt_ShowNO", Selected, "1" },
            } },
        { "the uncut-lens style takes a quoted stock with a comma",
            lineWith({ { 8, "4" }, { 18, "\"30270 Continuous, Wide\"" } }),
            {
                { Options, "Opt_PrintLens", Selected, "1" },
                { Options, "Cmb_PrintLens", Visible, "1" },
                { Options, "Cmb_PrintLens", Text, "30270 Continuous, Wide" },
                { Options, "Cmb_PrintBrief", Visible, "0" },
                { Options, "Txt_MaxNrLocations", Text, "32000" },
                { Options, "Chk_AddSE", Visible, "1" },
                { Main, "Txt_LeftSE", Visible, "0" },
            } },
        { "spherical equivalents with the brief style", lineWith({ { 25, "1" } }),
            {
                { Options, "Chk_AddSE", Ticked, "1" },
                { Options, "Chk_AddSE", Top, "720" },
                { Main, "Txt_LeftSE", Visible, "1" },
                { Main, "Lbl_RightSE", Visible, "1" },
                { Main, "Lbl_AxisL", Top, "1590" },
                { Main, "Lbl_AxisR", Top, "1590" },
            } },
        { "spherical equivalents with the brief text-only style",
            lineWith({ { 8, "3" }, { 18, "\"30336 Short Address Label\"" }, { 25, "1" } }),
            {
                { Options, "Cmb_PrintBriefOnly", Text, "30336 Short Address Label" },
                { Options, "Chk_AddSE", Top, "1680" },
                { Options, "Chk_AddSE", Visible, "1" },
            } },
        { "an unknown style is the detailed one", lineWith({ { 8, "7" } }),
            {
                { Options, "Opt_PrintDetailed", Selected, "1" },
                { Options, "Cmb_PrintDetailed", Visible, "1" },
                { Options, "Chk_AddSE", Visible, "1" },
            } },
        { "right lens first swaps the frames", lineWith({ { 14, "YES" } }),
            {
                { Options, "Chk_RightFirst", Ticked, "1" },
                { Main, "Frm_Left", Left, "8400" },
                { Main, "Frm_Right", Left, "1920" },
            } },
        { "no reading into memory turns file output off but keeps the folder", lineWith({ { 16, "NO" } }),
            {
                { Options, "Chk_ReadFileIntoMemory", Ticked, "0" },
                { Options, "Chk_NOPATH", Ticked, "1" },
                { Main, "Lbl_NOFILE", Visible, "1" },
                { Main, "Cmd_RecallLast", Visible, "1" },
                { Main, "Cmd_ReWriteInventory", Visible, "0" },
                { Main, "Txt_DateTime", Visible, "0" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data{sep}" },
            } },
        { "file output off", lineWith({ { 3, "NOFILE" } }),
            {
                { State, "Filepath", Value, "NOFILE" },
                { Options, "Txt_FilePath", Text, "NOFILE" },
                { Options, "Chk_NOPATH", Ticked, "1" },
                { Main, "Lbl_NOFILE", Visible, "1" },
            } },
        { "a folder without its closing separator gets one", lineWith({ { 3, "{docs}{sep}Inventory" } }),
            {
                { State, "Filepath", Value, "{docs}{sep}Inventory{sep}" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Inventory{sep}" },
            } },
        { "a blank before the separator after Documents goes",
            lineWith({ { 3, "{docs}{sep}My Documents {sep}Glasses_Data{sep}" } }),
            {
                { State, "Filepath", Value, "{docs}{sep}My Documents{sep}Glasses_Data{sep}" },
            } },
        { "the next number goes to the dialog; the start shows the lowest allowed number",
            lineWith({ { 13, "00150" }, { 24, "00012" } }),
            {
                { Main, "Txt_InventoryNr", Text, "00012" },
                { Options, "Txt_NextNumber", Text, "00150" },
                { State, "InventoryNumber", Value, "12" },
            } },
        { "an empty next number leaves the dialog's design text", lineWith({ { 13, "" } }),
            {
                { Main, "Txt_InventoryNr", Text, "00001" },
                { Options, "Txt_NextNumber", Text, "00000" },
                { State, "InventoryNumber", Value, "1" },
            } },
        { "a lowest allowed number of 0 becomes 00001", lineWith({ { 24, "0" } }),
            { { Options, "Txt_LowestAllowedNumber", Text, "00001" } } },
        { "a negative lowest allowed number becomes 00001", lineWith({ { 24, "-5" } }),
            { { Options, "Txt_LowestAllowedNumber", Text, "00001" } } },
        { "a lowest allowed number without a number becomes 00001", lineWith({ { 24, "abc" } }),
            { { Options, "Txt_LowestAllowedNumber", Text, "00001" } } },
        { "a lowest allowed number of 12 stays", lineWith({ { 24, "12" } }),
            { { Options, "Txt_LowestAllowedNumber", Text, "12" } } },
        // Read by their leading numbers, these would count as 0.
        { "limits edited into what is no number keep the boxes' numbers",
            lineWith({ { 9, "abc" }, { 10, "-8" }, { 11, "\"1,5\"" }, { 19, "lots" }, { 20, "00042" }, { 21, "x" },
                { 22, "FRENCH" }, { 24, "\"1,5\"" }, { 29, "-" }, { 30, "four" } }),
            {
                { Options, "Txt_MaxSphere", Text, "18" },
                { Options, "Txt_MaxCylinder", Text, "8" },
                { Options, "Txt_MaxAdd", Text, "6" },
                { Options, "Txt_MaxNrLocations", Text, "32000" },
                { Options, "Txt_LastUpdateNr", Text, "00042" },
                { Options, "Txt_MinAdd", Text, ".75" },
                { Options, "Chk_French", Ticked, "1" },
                { Options, "Txt_LowestAllowedNumber", Text, "00001" },
                { Options, "Txt_MinReader", Text, "1.00" },
                { Options, "Txt_MaxReader", Text, "4.00" },
            } },
        // Read by their leading numbers, these would give the next number 1
        // and an update load that takes every update again.
        { "a next number and a last update number that are no number read as empty fields",
            lineWith({ { 13, "\"1,250\"" }, { 20, "lots" } }),
            {
                { Main, "Txt_InventoryNr", Text, "00001" },
                { Options, "Txt_NextNumber", Text, "00000" },
                { State, "InventoryNumber", Value, "1" },
                { Options, "Txt_LastUpdateNr", Text, "00000" },
            } },
        { "a lowest allowed number above the table's opens the range", lineWith({ { 19, "40000" }, { 24, "33000" } }),
            {
                { Options, "Txt_LowestAllowedNumber", Text, "00001" },
                { Options, "Txt_MaxNrLocations", Text, "32401" },
                { Main, "Txt_InventoryNr", Text, "00001" },
            } },
        { "the readers' pop-up ticks the detection whatever field 27 says", lineWith({ { 27, "0" }, { 28, "1" } }),
            {
                { Options, "Chk_FlagReaders", Ticked, "1" },
                { Options, "Chk_AutoReadingDetect", Ticked, "1" },
            } },
        { "a minimum reader power over the maximum warns on the minimum", lineWith({ { 29, "5" } }),
            {
                { Options, "Txt_MinReader", Text, "5" },
                { Options, "Lbl_MinError", Visible, "1" },
                { Options, "Lbl_MaxError", Visible, "0" },
            } },
        { "diagnostic recording", lineWith({ { 26, "1" } }), { { Options, "Chk_Diagnostic", Ticked, "1" } } },
        { "limits, initials and last update number",
            lineWith({ { 9, "20" }, { 10, "6" }, { 11, "4" }, { 19, "12000" }, { 20, "00042" }, { 21, ".50" },
                { 23, "JP" }, { 30, "3.50" } }),
            {
                { Options, "Txt_MaxSphere", Text, "20" },
                { Options, "Txt_MaxCylinder", Text, "6" },
                { Options, "Txt_MaxAdd", Text, "4" },
                { Options, "Txt_MaxNrLocations", Text, "12000" },
                { Options, "Txt_LastUpdateNr", Text, "00042" },
                { Options, "Txt_MinAdd", Text, ".50" },
                { Main, "Txt_Initials", Text, "JP" },
                { Options, "Txt_MaxReader", Text, "3.50" },
            } },
        { "an installed printer becomes the current one", lineWith({ { 17, "Label Writer" } }),
            {
                { Options, "Cmb_ChoosePrinter", Text, "Label Writer" },
                { Main, "Lbl_PrinterName", Text, "Label Writer" },
                { State, "CurrentPrinter", Value, "Label Writer" },
            } },
        { "port None selects the button None and the line no port", lineWith({ { 2, "" } }),
            {
                { Options, "Opt_Comm[0]", Selected, "1" },
                { Options, "Opt_Comm[1]", Selected, "0" },
                { State, "CommPort", Value, "0" },
            } },
        { "port 12", lineWith({ { 2, " 12" } }),
            {
                { Options, "Opt_Comm[12]", Selected, "1" },
                { State, "CommPort", Value, "12" },
            } },
        { "keypad entry with bar codes neither checks nor sets the port",
            lineWith({ { 1, "KEYBOARD BARCODE INPUT" }, { 2, "99" } }),
            {
                { State, "TypeLensmeter", Value, "KEYBOARD BARCODE INPUT" },
                { Options, "Opt_Comm[1]", Selected, "1" },
                { State, "CommPort", Value, "1" },
                { Options, "Opt_KeyboardInput", Selected, "1" },
                { Main, "Lbl_TypeLensmeter", Text, "USING:    MANUAL  ENTRY  PROCEDURE" },
            } },
        // An empty field among 17 to 21 touches only its own setting.
        { "an empty printer leaves every later field in its place",
            lineWith({ { 17, "" }, { 19, "12000" }, { 22, "FRENCH" }, { 31, "2" } }),
            {
                { Options, "Cmb_ChoosePrinter", Text, "Default" },
                { Options, "Cmb_PrintBrief", Text, "30256 Shipping Label" },
                { Options, "Txt_MaxNrLocations", Text, "12000" },
                { Options, "Chk_French", Ticked, "1" },
                { State, "LanguageNumber", Value, "2" },
            } },
        { "an empty maximum of locations keeps the box's text", lineWith({ { 19, "" }, { 20, "00042" } }),
            {
                { Options, "Txt_MaxNrLocations", Text, "32000" },
                { Options, "Txt_LastUpdateNr", Text, "00042" },
            } },
        { "an empty minimum add keeps the box's text and reads the instrument language",
            lineWith({ { 21, "" }, { 22, "FRENCH" } }),
            {
                { Options, "Txt_MinAdd", Text, ".75" },
                { Options, "Chk_French", Ticked, "1" },
            } },
        // Files of older versions end early, and read as those versions read them.
        { "a file of 16 fields keeps the boxes after it and speaks English", firstFields(16),
            {
                { Options, "Opt_PrintBrief", Selected, "1" },
                { Options, "Txt_MaxNrLocations", Text, "32000" },
                { Options, "Txt_MinAdd", Text, ".75" },
                { Options, "Txt_LowestAllowedNumber", Text, "00001" },
                { State, "LanguageNumber", Value, "1" },
            } },
        { "a file of 18 fields gives the interim maximum of locations", firstFields(18),
            {
                { Options, "Txt_MaxNrLocations", Text, "10000" },
                { Options, "Txt_LastUpdateNr", Text, "00000" },
            } },
        { "a file of 20 fields gives the interim minimum add", firstFields(20),
            { { Options, "Txt_MinAdd", Text, ".50" } } },
    };
    // Fields that look alike may feed different places. With field 13 at 00150 and field 24 at
    // 00012, the dialog shows 00150 as the next number, while the main window starts at 00012 and
    // InventoryNumber at 12. Other fields overrule each other: field 6 at YES counts only when
    // printing is on, so with field 4 at NO PrintInventoryNr is still NO.
    return cases;
}

// The cases go through start() and not through LoadOptions alone, so they compare what is left
// after the rest of the start has run as well.
TEST_F(LoadOptionsTest, OptionsLineSetsTheControls)
{
    // An inventory to read, so that each start-up runs to its end.
    const QString inventory = expandPlaceholders("{docs}{sep}Glasses_Data{sep}Total_Inventory.txt");
    // Opening a file for writing creates the file but no folder, so the folder has to come first.
    // mkpath also makes missing parents and succeeds when the path is already there.
    QDir().mkpath(QFileInfo(inventory).path());
    // The open alone creates an empty file, and the temporary QFile closes it at the end of the
    // statement.
    QFile(inventory).open(QIODevice::WriteOnly);
    for (const StartCase& c : startCases()) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(c.line);
        // Ends the whole test, later cases included, if the main window did not come up, since the
        // comparisons below rest on a finished start.
        ASSERT_TRUE(start().isVisible());
        // The dialog is filled without being shown: its controls hold the settings even while it
        // is hidden.
        EXPECT_FALSE(options().isVisible());
        checkAll(c.expects);
        // Without this the next start would meet the texts of the last one. The case with an empty
        // printer leaves 12000 in Txt_MaxNrLocations, and the case after it expects an empty field
        // 19 to keep the design text 32000.
        Forms::unloadAll();
    }
}

// The mark is looked for after a load that went through. Code that writes the options file again
// has to reckon with it, since opening a read-only file for writing can fail.
TEST_F(LoadOptionsTest, SuccessfulLoadLeavesTheFileHiddenAndReadOnly)
{
    writeOptions(firstSetUpLine());
    start();
    EXPECT_TRUE(platform::isReadOnly(platform::resolvePath(optionsFile())));
}

// An unknown key does not end the start. The user gets one message, entry goes on by keypad, and
// TypeLensmeter keeps the key just as it was read.
TEST_F(LoadOptionsTest, UnknownKeySaysSoAndFallsBackToTheKeypad)
{
    // A blank at the end of a key survives the reader only within quotes.
    const std::pair<const char*, const char*> keys[]
        = { { "ACME LM-1", "ACME LM-1" }, { "\"REICHERT AL200 \"", "REICHERT AL200 " }, { "", "" } };
    // The second key differs from a known one only by its closing blank, so it shows that keys are
    // matched without trimming. The third shows that an empty key counts as unknown too. The first
    // of each pair is the text in the file, the second what the reader makes of it.
    for (const auto& [written, key] : keys) {
        SCOPED_TRACE(written);
        // Field 31 at 2 makes the message Spanish, so the key must be judged after the language is
        // known. The port is judged earlier, and its message at start-up is English.
        writeOptions(lineWith({ { 1, written }, { 31, "2" } }));
        // Drops the messages of the previous key, as exactly one is expected below. The answer
        // must be queued before start(), because the message asks for it during the load.
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        start();
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
        // The two texts are joined by a carriage return and a line feed on every platform; a bare
        // line feed would not match.
        EXPECT_EQ(message.text, Translate(2, 24) + QStringLiteral("\r\n") + Translate(2, 372));
        EXPECT_EQ(message.title, Translate(2, 371));
        EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
        // The fallback has to reach the options dialog and the main window, while TypeLensmeter
        // still names the unknown key. Code that wants to know whether manual entry is on must
        // therefore look at the button or at Chk_Enter, not at the key.
        checkAll({
            { State, "TypeLensmeter", Value, key },
            // Manual entry's own banner follows; leaving it restores this one.
            { Main, "Lbl_TypeLensmeter", Text, "USANDO: PROCEDIMIENTO DE ENTRADA MANUAL" },
            { Main, "Chk_Enter", Ticked, "1" },
            { Options, "Opt_KeyboardInput", Selected, "1" },
            { Main, "Cmd_BarCapture", Visible, "0" },
        });
        Forms::unloadAll();
    }
}

// Handshaking of one row stays in force for a row that sets none.
TEST_F(LoadOptionsTest, LaterLoadKeepsWhatTheNextRowLeavesAlone)
{
    // This row sets handshaking to 1, unlike REICHERT AL200, which gives 0, so the value can be
    // recognised after the next load.
    writeOptions(lineWith({ { 1, "TOPCON CL-100" } }));
    start();
    EXPECT_EQ(main().MSComm1->Handshaking(), 1);
    writeOptions(lineWith({ { 1, "BARCODE INPUT" } }));
    // The window is the same one, with no unload between the loads, and that lets the old value
    // live on. The new Settings text proves that the second row was applied all the same.
    EXPECT_TRUE(main().LoadOptions());
    checkAll({
        { State, "Settings", Value, "2400,e,7,1" },
        { State, "Handshaking", Value, "1" },
        { Main, "Cmd_BarCapture", Visible, "1" },
    });
}

// Separates what a later load takes from the file from what belongs to the run. The number, the
// initials, the maximum of locations, the last update number, the diagnostic tick and the place of
// the frames stay; the maximum sphere is read again.
TEST_F(LoadOptionsTest, LaterLoadKeepsTheRunValues)
{
    // Every field named here differs from the value the run gets below, so the checks can tell the
    // two apart: 20000 against 25000 for the locations, 00007 against 00009 for the last update.
    writeOptions(lineWith({ { 13, "00150" }, { 14, "NO" }, { 19, "20000" }, { 20, "00007" }, { 23, "JP" } }));
    Frm_Vistrel& window = start();
    // What the run moved on to since the start, and settings never saved.
    window.Txt_InventoryNr->setText(QStringLiteral("00160"));
    // The text and the number are stored apart and have to be moved together; the text keeps its
    // leading zeros, 00160 for 160.
    window.InventoryNumber = 160;
    window.Txt_Initials->setText(QStringLiteral("AB"));
    options().Txt_MaxNrLocations->setText(QStringLiteral("25000"));
    options().Txt_LastUpdateNr->setText(QStringLiteral("00009"));
    // The one change that must be lost: the line leaves field 9 at its usual 18, and the load puts
    // that back over the 20.
    options().Txt_MaxSphere->setText(QStringLiteral("20"));
    options().Chk_Diagnostic->setValue(1);
    options().Chk_RightFirst->setValue(1);
    // Puts the left frame at 8400. Had the load followed field 14, which is NO, the frame would be
    // back at 1920.
    window.placeLensFrames(true);

    EXPECT_TRUE(window.LoadOptions());
    // Txt_NextNumber stays at 00150 although the run has reached 00160, because that box shows the
    // number from the file and not the running one.
    checkAll({
        { Main, "Txt_InventoryNr", Text, "00160" },
        { State, "InventoryNumber", Value, "160" },
        { Options, "Txt_NextNumber", Text, "00150" },
        { Main, "Txt_Initials", Text, "AB" },
        { Options, "Txt_MaxNrLocations", Text, "25000" },
        { Options, "Txt_LastUpdateNr", Text, "00009" },
        { Options, "Txt_MaxSphere", Text, "18" },
        { Options, "Chk_Diagnostic", Ticked, "1" },
        { Main, "Frm_Left", Left, "8400" },
    });
}

// Without a file, a later load must give up before it touches a setting. The caller learns of it
// from the false result and can go on with the old settings.
TEST_F(LoadOptionsTest, LaterLoadWithoutAFileChangesNothing)
{
    writeOptions(lineWith({ { 1, "REICHERT AL200" } }));
    Frm_Vistrel& window = start();
    options().Txt_MaxSphere->setText(QStringLiteral("20"));
    const QString banner = window.Lbl_TypeLensmeter->text();
    // With the file still in place the load would succeed, and the checks below would say nothing
    // about a missing one.
    ASSERT_TRUE(removeOptions());

    EXPECT_FALSE(window.LoadOptions());
    EXPECT_EQ(window.TypeLensmeter, QStringLiteral("REICHERT AL200"));
    EXPECT_EQ(window.Lbl_TypeLensmeter->text(), banner);
    EXPECT_EQ(options().Txt_MaxSphere->text(), QStringLiteral("20"));
}

struct BadPort {
    const char* field;
    const char* behaviour;
};
const BadPort BadPorts[] = {
    { "19", "a port past the highest" },
    { "-1", "a negative port" },
    { "2.5", "a port with decimals" },
};

// The end itself is a death test; here the end is caught to see what came before.
TEST_F(LoadOptionsTest, PortFieldItCannotUseIsReportedAndEndsTheProgram)
{
    for (const BadPort& bad : BadPorts) {
        SCOPED_TRACE(bad.behaviour);
        writeOptions(firstSetUpLine());
        Frm_Vistrel& window = start();
        writeOptions(lineWith({ { 2, bad.field }, { 9, "20" } }));
        int endCode = -1;
        // The hook stands in for the exit, so LoadOptions comes back and the forms can be read. It
        // writes to a local variable by reference and must not outlive this pass.
        platform::setEndProgramHookForTest([&endCode](int code) { endCode = code; });
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        window.LoadOptions();
        // Taken off before the first ASSERT below, which leaves the function when it fails and
        // would otherwise keep a hook that refers to a variable no longer there.
        platform::setEndProgramHookForTest({});

        EXPECT_EQ(endCode, 1);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
        EXPECT_EQ(message.text, QStringLiteral("COM port must be 0-18 in options file! -- Exiting"));
        EXPECT_EQ(message.title, QStringLiteral("Options File Error!"));
        EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
        EXPECT_EQ(options().Txt_MaxSphere->text(), QStringLiteral("18")) << "nothing after the port is read";
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// Field 2 is read before field 31, so the Spanish asked for there is not yet known when the port
// is refused. This holds only for a first load; an earlier one would already have set the
// language.
TEST_F(LoadOptionsTest, PortMessageAtStartUpIsEnglishWhateverTheLanguage)
{
    writeOptions(lineWith({ { 2, "19" }, { 31, "2" } }));
    // The form is used without start(), so the folder of the options file and the highest port
    // have to be set by hand before the load can find the file and judge the field.
    Frm_Vistrel& window = Forms::Vistrel();
    window.OptionsFileLocation = optionsFolder();
    window.MaxCommPortsPub = 18;
    // The empty hook only keeps the process alive. LoadOptions then returns false, as it does for
    // a missing file.
    platform::setEndProgramHookForTest([](int) {});
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    EXPECT_FALSE(window.LoadOptions());
    platform::setEndProgramHookForTest({});
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().text, Translate(1, 370));
}

using LoadOptionsDeathTest = LoadOptionsTest;

// No hook is set here, so the real exit takes place. The alias keeps the fixture and gives the
// suite a name ending in DeathTest, and googletest runs such suites before the others.
TEST_F(LoadOptionsDeathTest, PortFieldItCannotUseEndsTheProgram)
{
    // This style starts the test program again for each child instead of going on from a fork,
    // which copes better with threads that are already running. The child repeats the test from
    // its top, so it also writes the options file again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const BadPort& bad : BadPorts) {
        SCOPED_TRACE(bad.behaviour);
        writeOptions(lineWith({ { 2, bad.field } }));
        // The statement runs in the child, while the parent only looks at how that process ended.
        // The answer is therefore queued inside it, where the message will ask for it. The empty
        // pattern accepts whatever is written to standard error.
        EXPECT_EXIT(
            {
                ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
                start();
            },
            ::testing::ExitedWithCode(1), "");
    }
}

} // namespace
