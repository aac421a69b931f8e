/*
 * Checks the two dialogs that ask for number ranges before a load: how typed text becomes a
 * number, what a showing reads or proposes, whether the texts fit, and how the dialogs are left.
 * The boxes write straight into the main window or the options as their text changes, so the tests
 * set a box and read the result there. Each test needs a started window first, because the dialogs
 * take language and defaults from its options.
 */
#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Adds nothing to the fixture; it gives these tests their own name.
class LoadDialogsTest : public StoreTest { };

// A bad lowest number becomes 1 and a bad highest becomes 32401, and the box is rewritten to
// match. An emptied highest box is the exception: it stays empty and the number stays as it was.
TEST_F(LoadDialogsTest, RangeBoxesTakeNumbersAndReplaceTheRest)
{
    startWith();
    Frm_Vistrel& window = main();
    Frm_LoadRange& dialog = Forms::LoadRange();
    struct Case {
        const char* name;
        // Chooses the box that is typed into; the other box's number must stay as it was.
        bool lowestBox;
        const char* typed;
        qint32 lowest, highest;
        const char* shown;
    };
    // Each case starts from LowestNr 5 and HighestNr 200.
    const Case cases[] = {
        { "a number", true, "100", 100, 200, "100" },
        { "blanks around a number", true, " 7 ", 7, 200, " 7 " },
        { "negative lowest", true, "-5", 1, 200, "1" },
        { "emptied lowest", true, "", 1, 200, "1" },
        { "no number", true, "12a", 1, 200, "1" },
        { "lowest beyond 32 bits", true, "1e12", 1, 200, "1" },
        { "highest above the slots", false, "40000", 5, 40000, "40000" },
        { "negative highest", false, "-5", 5, 32401, " 32401" },
        { "highest not a number", false, "a", 5, 32401, " 32401" },
        { "highest beyond 32 bits", false, "1e12", 5, 32401, " 32401" },
        { "emptied highest keeps its number", false, "", 5, 200, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox* box = c.lowestBox ? dialog.Txt_LowestNr : dialog.Txt_HighestNr;
        // Makes the typed text a change in each case, as setting a box to the text it already
        // holds signals nothing. It comes before the numbers are set because it changes them
        // itself.
        box->setText(QStringLiteral("3"));
        window.LowestNr = 5;
        window.HighestNr = 200;
        window.SkippedCount = 9;
        // With -5 in the lowest box, the change puts 1 into the number and the box at once; the
        // highest number stays 200.
        box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(window.LowestNr, c.lowest);
        EXPECT_EQ(window.HighestNr, c.highest);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(LoadDialogsTest, EachShowingReadsTheBoxesAndCaptionsInTheLanguage)
{
    // Field 31 chooses Spanish, and field 24 is the number the caption below quotes.
    startWith({ { 31, "2" }, { 24, "00001" } });
    Frm_Vistrel& window = main();
    Frm_LoadRange& dialog = Forms::LoadRange();
    dialog.Txt_LowestNr->setText(QStringLiteral("100"));
    dialog.Txt_HighestNr->setText(QString());
    // A count left from an earlier load; the showing must set it back to 0.
    window.SkippedCount = 4;
    dialog.show();
    EXPECT_EQ(window.LowestNr, 100);
    EXPECT_EQ(window.HighestNr, 0); // an emptied box reads as 0 at the next showing
    EXPECT_EQ(window.SkippedCount, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ingrese el rango de carga del número de inventario:"));
    EXPECT_EQ(dialog.Lbl_LowestNrCont->text(), QStringLiteral("Números menores que 00001 se omitirá."));
    EXPECT_EQ(dialog.Cmd_Continue->text(), QStringLiteral("&Continuar && Seleccione Archivo."));
    dialog.hide();
}

// Each note's wrapped text stays within the note and each button's caption
// within the button, in either language.
TEST_F(LoadDialogsTest, EveryNoteAndButtonShowsItsWholeText)
{
    for (const char* language : { "1", "2" }) {
        SCOPED_TRACE(language);
        startWith({ { 31, language } });
        for (QDialog* dialog : std::initializer_list<QDialog*> { &Forms::LoadRange(), &Forms::LoadUpdate() }) {
            dialog->show();
            // Finds the notes by type, so a label added to a dialog later is checked as well.
            for (const Label* note : dialog->findChildren<Label*>()) {
                SCOPED_TRACE(note->objectName().toStdString());
                EXPECT_FALSE(note->text().isEmpty());
                // The height the wrapped text needs at the note's own width must not exceed the
                // height the note has.
                EXPECT_LE(note->heightForWidth(note->width()), note->height());
            }
            for (const CommandButton* button : dialog->findChildren<CommandButton*>()) {
                SCOPED_TRACE(button->text().toStdString());
                // Measured with mnemonics taken into account, so the ampersand that marks the
                // shortcut letter adds no width.
                EXPECT_LE(
                    button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(), captionRoom(button));
            }
            dialog->hide();
        }
        // The forms are made anew for the second language instead of keeping the first one's
        // captions.
        Forms::unloadAll();
    }
}

// Escape does nothing; the window system's close is the Exit button.
TEST_F(LoadDialogsTest, DialogsAreLeftOnlyThroughTheirButtons)
{
    startWith();
    Frm_Vistrel& window = main();
    struct Case {
        // The dialog, and the main window's flag that tells the waiting command whether to go on.
        QDialog* dialog;
        bool* answer;
    };
    for (const Case& c : { Case { &Forms::LoadRange(), &window.LoadRangeContinue },
             Case { &Forms::LoadUpdate(), &window.LoadUpdateContinue } }) {
        SCOPED_TRACE(c.dialog->objectName().toStdString());
        c.dialog->show();
        // Sent straight to the dialog, so the result does not depend on which window has the
        // focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(c.dialog, &escape);
        EXPECT_TRUE(c.dialog->isVisible());
        // A showing sets the answer to true, and Escape must leave it so. Closing turns it to
        // false, which the command takes as a cancel.
        EXPECT_TRUE(*c.answer);
        EXPECT_FALSE(c.dialog->windowFlags() & Qt::WindowCloseButtonHint);
        c.dialog->close();
        EXPECT_FALSE(c.dialog->isVisible());
        EXPECT_FALSE(*c.answer);
    }
}

TEST_F(LoadDialogsTest, UpdateDialogProposesTheNextNumberAndKeepsTheMaximumInRange)
{
    // Field 20 is the last update number, so 250 makes the dialog propose 251. Field 19 is the
    // maximum, shown without its leading blank.
    startWith({ { 20, "00250" }, { 19, " 32000" } });
    Frm_LoadUpdate& dialog = Forms::LoadUpdate();
    // A number left from earlier use, which the showing must replace with its own proposal.
    dialog.Txt_LowestNr->setText(QStringLiteral("7"));
    dialog.show();
    EXPECT_EQ(dialog.Txt_LowestNr->text(), QStringLiteral("251"));
    EXPECT_EQ(dialog.Txt_MaxNrLocations->text(), QStringLiteral("32000"));
    struct Case {
        TextBox* box;
        const char* typed;
        const char* shown;
    };
    // The order matters: the last case leaves 300 in the maximum box, and the check after the loop
    // looks for that 300 in the options.
    for (const Case& c :
        { Case { dialog.Txt_LowestNr, "-12", "12" }, Case { dialog.Txt_LowestNr, "abc", "0" },
            Case { dialog.Txt_MaxNrLocations, "40000", "32401" }, Case { dialog.Txt_MaxNrLocations, "-300", "300" } }) {
        SCOPED_TRACE(c.typed);
        c.box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(options().Txt_MaxNrLocations->text(), QStringLiteral("300"));
    dialog.hide();
}

} // namespace
