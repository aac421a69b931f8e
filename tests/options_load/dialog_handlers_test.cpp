/*
 * Drives the controls of the options dialog and checks what the coupled controls, the main window
 * and the program's state show afterwards. Most of it is a table: a row names the steps to run on
 * a new dialog and the values to expect, and one test walks through the rows, unloading the forms
 * after each. The printer tests go through real key and mouse events instead, because they are
 * about a name still being typed. There a scripted answer must be queued before the input that
 * raises the message, since the message comes up inside that input event.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/geometry.h"
#include "platform/printers.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using enum In;
using enum Aspect;

class DialogHandlersTest : public OptionsStartTest { };

// One row of the table: the steps act on the dialog alone, while the expectations may also look at
// the main window and at the program's state.
struct HandlerCase {
    // Shown in the trace of a failed check, so it should tell the row from the others.
    const char* behaviour;
    std::function<void(Frm_GetOptions&)> steps; // on a dialog just loaded
    // Values are written as text: "1" and "0" for yes and no, numbers as digits, and {docs} and
    // {sep} for the parts of a path that differ between machines.
    std::vector<Expect> expects;
};

// The table is a local static, built at the first call, so the reference handed out stays good for
// the rest of the run.
const std::vector<HandlerCase>& handlerCases()
{
    static const std::vector<HandlerCase> cases = {
        { "the load fills the printer list and keeps the text Default", [](Frm_GetOptions&) {},
            {
                { Options, "Cmb_ChoosePrinter", Text, "Default" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data" },
            } },
        { "the printer Default selects no printer", [](Frm_GetOptions& o) { o.Cmb_ChoosePrinter_Click(); },
            {
                { Main, "Lbl_PrinterName", Text, "Default" },
                { State, "CurrentPrinter", Value, "Office" },
            } },
        { "choosing an installed printer makes it the current one",
            [](Frm_GetOptions& o) {
                // The entry is looked up by its text, so the row does not depend on the order of
                // the list.
                o.Cmb_ChoosePrinter->setCurrentIndex(o.Cmb_ChoosePrinter->findText(QStringLiteral("Label Writer")));
                // The signal is emitted by hand because Qt sends activated only for a user's
                // choice, not for setCurrentIndex.
                emit o.Cmb_ChoosePrinter->activated(o.Cmb_ChoosePrinter->currentIndex());
            },
            {
                { Main, "Lbl_PrinterName", Text, "Label Writer" },
                { State, "CurrentPrinter", Value, "Label Writer" },
            } },
        { "no file output unticks reading into memory", [](Frm_GetOptions& o) { o.Chk_NOPATH->setValue(1); },
            {
                { Options, "Txt_FilePath", Text, "NOFILE" },
                { Main, "Lbl_NOFILE", Visible, "1" },
                { Options, "Chk_ReadFileIntoMemory", Ticked, "0" },
                { Main, "Cmd_RecallLast", Visible, "1" },
                { Main, "Txt_DateTime", Visible, "0" },
            } },
        { "no reading into memory turns file output off",
            [](Frm_GetOptions& o) { o.Chk_ReadFileIntoMemory->setValue(0); },
            {
                { Options, "Chk_NOPATH", Ticked, "1" },
                { Options, "Txt_FilePath", Text, "NOFILE" },
                { Main, "Lbl_NOFILE", Visible, "1" },
                { Main, "Lnl_HighestNrRead", Visible, "0" },
            } },
        { "reading into memory turns file output back on under My Documents",
            [](Frm_GetOptions& o) {
                // Turning file output off also unticks the reading, as an earlier row checks, so
                // the next step really changes that box from off to on.
                o.Chk_NOPATH->setValue(1);
                o.Chk_ReadFileIntoMemory->setValue(1);
            },
            {
                { Options, "Chk_NOPATH", Ticked, "0" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data{sep}" },
                { Main, "Lbl_NOFILE", Visible, "0" },
                { Main, "Txt_HighestNrRead", Visible, "1" },
                { Main, "Cmd_RecallLast", Visible, "0" },
            } },
        { "file output back on leaves reading into memory off",
            [](Frm_GetOptions& o) {
                // The coupling is not symmetric: the first step takes the reading off as well, the
                // second brings back the path but must not tick the reading again.
                o.Chk_NOPATH->setValue(1);
                o.Chk_NOPATH->setValue(0);
            },
            {
                { Options, "Chk_ReadFileIntoMemory", Ticked, "0" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data{sep}" },
                { Main, "Lbl_NOFILE", Visible, "0" },
            } },
        { "the design reader powers show no warning",
            [](Frm_GetOptions& o) {
                // The detour over 1.50 makes the last step a change of the text, whatever value
                // the dialog was loaded with.
                o.Txt_MinReader->setText(QStringLiteral("1.50"));
                o.Txt_MinReader->setText(QStringLiteral("1.00"));
            },
            {
                { Options, "Lbl_MinError", Visible, "0" },
                { Options, "Lbl_MaxError", Visible, "0" },
            } },
        { "a maximum reader power of 0 warns on the maximum",
            [](Frm_GetOptions& o) { o.Txt_MaxReader->setText(QStringLiteral("0")); },
            {
                { Options, "Lbl_MaxError", Visible, "1" },
                { Options, "Lbl_MinError", Visible, "0" },
            } },
        { "a minimum over the maximum warns on the minimum alone",
            [](Frm_GetOptions& o) { o.Txt_MinReader->setText(QStringLiteral("5")); },
            {
                { Options, "Lbl_MinError", Visible, "1" },
                { Options, "Lbl_MaxError", Visible, "0" },
            } },
        { "choosing a model sets the instrument language back to English",
            [](Frm_GetOptions& o) {
                // French comes first, so that the model has a language to set back.
                o.Chk_French->setValue(1);
                o.Opt_HumphreyLA360->setValue(true);
            },
            {
                { Options, "Chk_English", Ticked, "1" },
                { Options, "Chk_French", Ticked, "0" },
            } },
        { "choosing the keyboard leaves the instrument language",
            [](Frm_GetOptions& o) {
                // The model has to be chosen before French, since choosing it sets the language to
                // English and would undo the tick. Only the last step is under test.
                o.Opt_ReichertAL200->setValue(true);
                o.Chk_French->setValue(1);
                o.Opt_KeyboardInput->setValue(true);
            },
            {
                { Options, "Chk_English", Ticked, "0" },
                { Options, "Chk_French", Ticked, "1" },
            } },
        { "unticking an instrument language leaves both unticked",
            [](Frm_GetOptions& o) { o.Chk_English->setValue(0); },
            {
                { Options, "Chk_English", Ticked, "0" },
                { Options, "Chk_French", Ticked, "0" },
            } },
        { "the detailed style ticks English and hides the spherical equivalents",
            [](Frm_GetOptions& o) {
                // With French ticked beforehand, an English tick at the end can only come from the
                // choice of style.
                o.Chk_French->setValue(1);
                o.Opt_PrintDetailed->setValue(true);
            },
            {
                { Options, "Chk_English", Ticked, "1" },
                { Options, "Cmb_PrintDetailed", Visible, "1" },
                { Options, "Cmb_PrintBrief", Visible, "0" },
                { Options, "Chk_AddSE", Visible, "0" },
                { Main, "Txt_LeftSE", Visible, "0" },
                { Main, "Lbl_AxisR", Top, "1470" },
            } },
        { "the brief style shows the main window's equivalents while unticked",
            [](Frm_GetOptions& o) {
                // Passing through the lens style makes the brief one a change, and lets the row
                // check that the lens style's own box is hidden again.
                o.Opt_PrintLens->setValue(true);
                o.Opt_PrintBrief->setValue(true);
            },
            {
                { Options, "Chk_AddSE", Ticked, "0" },
                { Options, "Chk_AddSE", Visible, "1" },
                { Options, "Chk_AddSE", Top, "720" },
                { Main, "Txt_LeftSE", Visible, "1" },
                { Main, "Txt_RightSE", Visible, "1" },
                { Main, "Lbl_AxisL", Top, "1590" },
                { Options, "Cmb_PrintLens", Visible, "0" },
            } },
        { "the brief text-only style moves the equivalents box down",
            [](Frm_GetOptions& o) { o.Opt_PrintBriefOnly->setValue(true); },
            {
                { Options, "Cmb_PrintBriefOnly", Visible, "1" },
                { Options, "Chk_AddSE", Top, "1680" },
            } },
        { "the equivalents box shows and hides the main window's boxes",
            [](Frm_GetOptions& o) {
                // Only the state after unticking is checked. The axis labels stand at 1470 while
                // the equivalents are hidden and at 1590 while they show, as the rows for the
                // detailed and the brief style expect.
                o.Chk_AddSE->setValue(1);
                o.Chk_AddSE->setValue(0);
            },
            {
                { Main, "Lbl_LeftSE", Visible, "0" },
                { Main, "Lbl_AxisL", Top, "1470" },
            } },
        { "printing off selects no printing after measurement and no number",
            [](Frm_GetOptions& o) {
                // Both dependent options are first moved away from the values expected below, so
                // the row fails if turning printing off leaves either of them alone.
                o.Opt_PrintON->setValue(true);
                o.Opt_AfterON->setValue(true);
                o.Opt_ShowYES->setValue(true);
                o.Opt_PrintOFF->setValue(true);
            },
            {
                { Options, "Opt_AfterOFF", Selected, "1" },
                { Options, "Opt_ShowNO", Selected, "1" },
            } },
        { "printing on changes neither",
            [](Frm_GetOptions& o) {
                // AfterON is selected before printing is turned on: the row would fail if turning
                // it on reset the choice, as turning it off does.
                o.Opt_AfterON->setValue(true);
                o.Opt_PrintON->setValue(true);
            },
            {
                { Options, "Opt_AfterON", Selected, "1" },
                { Options, "Opt_ShowNO", Selected, "1" },
            } },
        { "the readers' pop-up ticks the detection, unticking it leaves the detection",
            [](Frm_GetOptions& o) {
                // The coupling works one way: ticking the pop-up needs the detection and ticks it,
                // while unticking the pop-up gives no reason to stop detecting.
                o.Chk_FlagReaders->setValue(1);
                o.Chk_FlagReaders->setValue(0);
            },
            { { Options, "Chk_AutoReadingDetect", Ticked, "1" } } },
        { "unprotecting the numbers unlocks them in white",
            [](Frm_GetOptions& o) {
                // Two separate boxes are ticked because the next number and the last update number
                // are unprotected independently.
                o.Chk_Unprotect->setValue(1);
                o.Chk_UnprotectUpdate->setValue(1);
            },
            {
                { Options, "Txt_NextNumber", Locked, "0" },
                { Options, "Txt_LastUpdateNr", Locked, "0" },
            } },
        { "protecting them again locks them",
            [](Frm_GetOptions& o) {
                // Each box is opened first, so the lock found at the end comes from the unticking
                // and not just from the load.
                o.Chk_Unprotect->setValue(1);
                o.Chk_Unprotect->setValue(0);
                o.Chk_UnprotectUpdate->setValue(1);
                o.Chk_UnprotectUpdate->setValue(0);
            },
            {
                { Options, "Txt_NextNumber", Locked, "1" },
                { Options, "Txt_LastUpdateNr", Locked, "1" },
            } },
    };
    return cases;
}

TEST_F(DialogHandlersTest, CoupledSettingsFollowEachOther)
{
    for (const HandlerCase& c : handlerCases()) {
        SCOPED_TRACE(c.behaviour);
        // The steps must run before checkAll reads the controls; the dialog is the one options()
        // loads for this row.
        c.steps(options());
        checkAll(c.expects);
        // Without this the next row would start from the ticks and texts this one left, and its
        // result would depend on the order of the table.
        Forms::unloadAll();
    }
}

// Calling options() is the whole action here: the folder and the list must both come from the
// load, with no click.
TEST_F(DialogHandlersTest, LoadMakesTheDataFolderAndListsThePrinters)
{
    const Frm_GetOptions& dialog = options();
    EXPECT_TRUE(QDir(expandPlaceholders("{docs}{sep}Glasses_Data")).exists());
    // Asserted rather than expected, as the two item checks below need a list of exactly this
    // length.
    ASSERT_EQ(dialog.Cmb_ChoosePrinter->count(), 2);
    EXPECT_EQ(dialog.Cmb_ChoosePrinter->itemText(0), QStringLiteral("Office"));
    EXPECT_EQ(dialog.Cmb_ChoosePrinter->itemText(1), QStringLiteral("Label Writer"));
}

// A name typed into the printer box: an installed printer's name in any letter
// case chooses it as the list does; any other name is refused with a message
// and the box shows the printer in force again.
TEST_F(DialogHandlersTest, ATypedPrinterNameIsTakenOrRefused)
{
    // The rows cover both ways of leaving the box, Enter and Continue, for a name that is taken
    // and for one that is refused.
    const struct {
        const char* behaviour;
        // 1 is English and 2 is Spanish, as the expected messages show.
        int language;
        const char* typed;
        bool enter; // else the box is left by Continue
        // The printer in force afterwards; a refused name must leave it at Office.
        const char* printer;
        // What the box shows afterwards. A refused name brings back "Default", the text the load
        // put there, although the printer in force is called Office.
        const char* box;
        // The start of the expected message, or null when the name is taken without one. The null
        // also decides below whether an answer is scripted and how many messages must come.
        const char* message;
    } cases[] = {
        { "a name in other letters, Enter", 1, "label WRITER", true, "Label Writer", "Label Writer", nullptr },
        { "the exact name, then Continue", 1, "Label Writer", false, "Label Writer", "Label Writer", nullptr },
        { "a name of no printer, Enter", 1, "Labelwriter 450", true, "Office", "Default",
            "No printer named \"Labelwriter 450\" is installed." },
        { "a name of no printer, Continue, in Spanish", 2, "Oficina", false, "Office", "Default",
            "No hay ninguna impresora instalada con el nombre \"Oficina\"." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_GetOptions& dialog = options();
        // Needed in each turn, since a row that takes its name leaves Label Writer as the current
        // printer and the refusals expect Office.
        platform::setCurrentPrinter(QStringLiteral("Office"));
        // Set after the dialog has loaded, so the message has to follow the language in force when
        // it is raised.
        main().LanguageNumber = static_cast<qint16>(c.language);
        ScriptedDialogs::instance().reset();
        // Queued only where a message is due; expectAllUsed then fails if it was not asked for.
        if (c.message)
            ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        dialog.show();
        QLineEdit* box = dialog.Cmb_ChoosePrinter->lineEdit();
        box->setFocus();
        // Selecting the old text lets the typed name replace it. Otherwise "Default" could remain
        // as part of the name.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        if (c.enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(dialog.Cmd_Continue, Qt::LeftButton);
        EXPECT_EQ(platform::currentPrinterName(), QString::fromLatin1(c.printer));
        EXPECT_EQ(dialog.Cmb_ChoosePrinter->text(), QString::fromLatin1(c.box));
        // Only a name that was taken may reach the main window's label; after a refusal it is
        // still empty, which a null QString equals.
        EXPECT_EQ(main().Lbl_PrinterName->text(), c.message ? QString() : QString::fromLatin1(c.printer));
        ScriptedDialogs::instance().expectAllUsed();
        const auto& asked = ScriptedDialogs::instance().messages();
        // Exactly one message: judging the name twice, once for the key and once for the loss of
        // focus, would show here.
        ASSERT_EQ(asked.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(asked.front().text.startsWith(QString::fromUtf8(c.message)))
                << asked.front().text.toStdString();
            if (!c.enter) {
                EXPECT_TRUE(dialog.isVisible()) << "a refused name keeps the dialog open";
            }
        } else if (!c.enter) {
            // A name that was taken must not hold Continue back.
            EXPECT_FALSE(dialog.isVisible());
        }
        Forms::unloadAll();
    }
}

// Closing the program with a name still being typed in the box judges
// nothing: no message, the printer in force stays.
TEST_F(DialogHandlersTest, ANameLeftTypedWhenTheDialogGoesIsNotJudged)
{
    // One name that would be refused and one that would be taken: judging the first would raise a
    // message, judging the second would switch the printer to Label Writer.
    for (const char* typed : { "Labelwriter 450", "label WRITER" }) {
        SCOPED_TRACE(typed);
        Frm_GetOptions& dialog = options();
        platform::setCurrentPrinter(QStringLiteral("Office"));
        ScriptedDialogs::instance().reset();
        dialog.show();
        // Qt gives a widget the focus only inside the active window, so without this the assertion
        // on hasFocus below could fail.
        QApplication::setActiveWindow(&dialog);
        QLineEdit* box = dialog.Cmb_ChoosePrinter->lineEdit();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        ASSERT_TRUE(box->hasFocus()) << "only a box with the focus loses it";
        // This is the step under test: the box still has the focus when its dialog goes. No answer
        // is scripted, because no message may come.
        Forms::unloadAll();
        EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
        EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Office"));
    }
}

// Goes from open to protected, so both colours are set by the box's handler and neither is merely
// left over from the load.
TEST_F(DialogHandlersTest, ProtectedBoxesAreGreyAndOpenOnesWhite)
{
    Frm_GetOptions& dialog = options();
    dialog.Chk_Unprotect->setValue(1);
    EXPECT_EQ(BackColor(dialog.Txt_NextNumber), QColor(255, 255, 255));
    dialog.Chk_Unprotect->setValue(0);
    EXPECT_EQ(BackColor(dialog.Txt_NextNumber), QColor(224, 224, 224));
}

} // namespace
