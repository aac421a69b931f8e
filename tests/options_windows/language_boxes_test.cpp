/*
 * Checks what one click on a language box does to the main window, the options dialog and the
 * About window. Each row of Switches names a starting state, the box to click and the result
 * expected. The fixture reaches the start by clicks, then counters are put on one control of each
 * window, and only then is the box clicked. Main boxes carry the dialog's pair along, while the
 * dialog's boxes leave the main pair as it is; the language in force follows the last click in
 * either case.
 */
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "support/window_test.h"
#include "texts/Frm_About.h"
#include "texts/string_table.h"

#include <QEvent>

#include <string>

namespace {

// Each re-captioning sets its window's last tooltip once, so tooltip changes
// count the runs, also when a run puts back the same text.
class ToolTipChanges : public QObject {
public:
    // The filter goes away with this object at the end of the test, so the control may outlive the
    // counter.
    explicit ToolTipChanges(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            ++count;
        // False lets the event go on to the control, so counting does not alter what it does.
        return false;
    }
};

enum class Start {
    AllEnglish,
    AllSpanish,
    MainEnglishDialogSpanish, // as after a switch in the dialog, or a start-up in Spanish
    MainSpanishDialogEnglish,
};
enum class Box { MainEnglish, MainSpanish, DialogEnglish, DialogSpanish };

struct Switch {
    const char* name;
    Start start;
    Box clicked;
    bool mainEnglishAfter; // the main window's English box ticked (its Spanish box the reverse)
    bool dialogEnglishAfter; // the same for the dialog's pair
    // 1 is English and 2 is Spanish, the numbers LanguageNumber takes.
    int languageAfter;
    // One run for each box whose tick changes. From AllEnglish a click on a main box turns both
    // pairs, four boxes, so 4; when the dialog already has the language only the main pair turns,
    // so 2; a dialog box turns only its own pair, again 2.
    int recaptionings;
};

const Switch Switches[] = {
    { "TickMainSpanish", Start::AllEnglish, Box::MainSpanish, false, false, 2, 4 },
    { "UntickMainEnglish", Start::AllEnglish, Box::MainEnglish, false, false, 2, 4 },
    { "TickMainEnglish", Start::AllSpanish, Box::MainEnglish, true, true, 1, 4 },
    { "UntickMainSpanish", Start::AllSpanish, Box::MainSpanish, true, true, 1, 4 },
    { "TickMainBoxOfSpanishInForce", Start::MainEnglishDialogSpanish, Box::MainSpanish, false, false, 2, 2 },
    { "UntickMainEnglishWhileSpanishInForce", Start::MainEnglishDialogSpanish, Box::MainEnglish, false, false, 2, 2 },
    { "TickMainBoxOfEnglishInForce", Start::MainSpanishDialogEnglish, Box::MainEnglish, true, true, 1, 2 },
    { "UntickMainSpanishWhileEnglishInForce", Start::MainSpanishDialogEnglish, Box::MainSpanish, true, true, 1, 2 },
    { "TickDialogSpanish", Start::AllEnglish, Box::DialogSpanish, true, false, 2, 2 },
    { "UntickDialogEnglish", Start::AllEnglish, Box::DialogEnglish, true, false, 2, 2 },
    { "TickDialogEnglish", Start::MainEnglishDialogSpanish, Box::DialogEnglish, true, true, 1, 2 },
    { "UntickDialogSpanish", Start::MainEnglishDialogSpanish, Box::DialogSpanish, true, true, 1, 2 },
};

// WindowTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LanguageBoxesTest : public WindowTest, public ::testing::WithParamInterface<Switch> {
protected:
    CheckBox* box(Box which)
    {
        switch (which) {
        case Box::MainEnglish:
            return Forms::Vistrel().Chk_SelectEnglish;
        case Box::MainSpanish:
            return Forms::Vistrel().Chk_SelectSpanish;
        case Box::DialogEnglish:
            return Forms::GetOptions().Chk_SelectEnglish;
        case Box::DialogSpanish:
            return Forms::GetOptions().Chk_SelectSpanish;
        }
        // Reached only by a value outside Box; the switch returns for each named one.
        return nullptr;
    }

    // The start as the operator reaches it, by clicks.
    void reach(Start start)
    {
        Frm_Vistrel& main = Forms::Vistrel();
        // Sets the language and the captions without clicking a box, so the AllEnglish start
        // relies on the boxes being at English on entry.
        main.LanguageNumber = 1;
        main.TranslateMainWindow();
        main.TranslateOptionsWindow();
        switch (start) {
        case Start::AllEnglish:
            break;
        case Start::AllSpanish:
            box(Box::MainSpanish)->click();
            break;
        case Start::MainEnglishDialogSpanish:
            box(Box::DialogSpanish)->click();
            break;
        case Start::MainSpanishDialogEnglish:
            // The main box goes first because it turns the dialog's pair as well; the dialog's
            // click then sets only its own pair back to English.
            box(Box::MainSpanish)->click();
            box(Box::DialogEnglish)->click();
            break;
        }
    }
};

TEST_P(LanguageBoxesTest, ClickEndsInOneLanguageWithTheExactNumberOfRecaptionings)
{
    const Switch& expected = GetParam();
    Frm_Vistrel& main = Forms::Vistrel();
    reach(expected.start);
    // The counters must come after reach(), or the captioning done on the way to the start would
    // be counted too.
    ToolTipChanges mainRuns(main.findChild<QWidget*>(QStringLiteral("Txt_Initials")));
    ToolTipChanges optionsRuns(Forms::GetOptions().cmd_ClickAndRebuild);

    box(expected.clicked)->click();

    EXPECT_EQ(optionsRuns.count, expected.recaptionings);
    EXPECT_EQ(mainRuns.count, expected.recaptionings);
    EXPECT_EQ(main.LanguageNumber, expected.languageAfter);
    EXPECT_EQ(box(Box::MainEnglish)->value(), expected.mainEnglishAfter ? 1 : 0);
    EXPECT_EQ(box(Box::MainSpanish)->value(), expected.mainEnglishAfter ? 0 : 1);
    EXPECT_EQ(box(Box::DialogEnglish)->value(), expected.dialogEnglishAfter ? 1 : 0);
    EXPECT_EQ(box(Box::DialogSpanish)->value(), expected.dialogEnglishAfter ? 0 : 1);
    EXPECT_EQ(main.windowTitle(), ::Translate(expected.languageAfter, 1));
    EXPECT_EQ(Forms::GetOptions().windowTitle(), ::Translate(expected.languageAfter, 170));
    EXPECT_EQ(Forms::About().windowTitle(), ::Translate(expected.languageAfter, 241));
}

// The row's name becomes the test's name, so it must be unique and made of letters and digits, as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(Switches, LanguageBoxesTest, ::testing::ValuesIn(Switches),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
