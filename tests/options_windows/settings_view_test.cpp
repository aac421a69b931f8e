/*
 * Drives the options dialog and reads the outcome through Settings::current(). The first test
 * types and clicks as an operator would and watches the changed signal; the second calls the
 * dialog's own methods from a table and checks the settings, and in most rows the control as well.
 * Within a test each step works on the same dialog, so what one step leaves behind is where the
 * next one starts.
 */
#include "options/Frm_GetOptions.h"
#include "options/settings.h"
#include "support/window_test.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

class SettingsViewTest : public WindowTest { };

// The value is renewed in place: what the operator changes in the dialog is
// what a reference held from before reads, and each change is announced.
TEST_F(SettingsViewTest, AHeldValueReadsWhatTheDialogHoldsAfterEachChange)
{
    Frm_GetOptions& dialog = Forms::GetOptions();
    dialog.show();
    const Settings& settings = Settings::current();
    QSignalSpy changes(&dialog, &Frm_GetOptions::changed);

    struct Typed {
        const char* text;
        double number;
    };
    // The number is read from the start of the text: " 7 dioptres" gives 7 in spite of the leading
    // blank and the word after it, and an empty text gives 0. The text itself is kept as typed,
    // blank included.
    for (const Typed typed : { Typed { "12.5", 12.5 }, Typed { " 7 dioptres", 7 }, Typed { "", 0 } }) {
        SCOPED_TRACE(typed.text);
        dialog.Txt_MaxSphere->setFocus();
        dialog.Txt_MaxSphere->selectAll();
        QTest::keyClick(dialog.Txt_MaxSphere, Qt::Key_Delete);
        // Emptying the box may announce a change of its own, so the count starts after it.
        changes.clear();
        QTest::keyClicks(dialog.Txt_MaxSphere, QString::fromLatin1(typed.text));
        EXPECT_EQ(settings.maxSphereText, QString::fromLatin1(typed.text));
        EXPECT_EQ(settings.maxSphere, typed.number);
        // One signal for each key typed: 4 for "12.5", 11 for " 7 dioptres", 0 for the empty text.
        EXPECT_EQ(changes.count(), qsizetype(qstrlen(typed.text)));
    }

    // The starting state is read, not assumed; the second click brings it back.
    const bool diagnostic = settings.diagnostic;
    QTest::mouseClick(dialog.Chk_Diagnostic, Qt::LeftButton);
    EXPECT_EQ(settings.diagnostic, !diagnostic);
    QTest::mouseClick(dialog.Chk_Diagnostic, Qt::LeftButton);
    EXPECT_EQ(settings.diagnostic, diagnostic);

    const bool brief = settings.printBrief;
    // Clicks the option that is not chosen now, since a click on the chosen one would show no
    // change. The two settings must swap: if brief was true, printBrief becomes false and
    // printDetailed true.
    QTest::mouseClick(brief ? dialog.Opt_PrintDetailed : dialog.Opt_PrintBrief, Qt::LeftButton);
    EXPECT_EQ(settings.printBrief, !brief);
    EXPECT_EQ(settings.printDetailed, brief);
}

// The rest of the program changes the options through the dialog's calls:
// each sets its control, whose own handler runs, and the settings follow.
TEST_F(SettingsViewTest, EachCallOnTheDialogReachesTheSettings)
{
    Frm_GetOptions& dialog = Forms::GetOptions();
    const Settings& settings = Settings::current();
    const struct {
        const char* what;
        std::function<void()> call;
        std::function<bool()> holds;
    } cases[] = {
        { "a folder", [&] { dialog.setInventoryFolder(QStringLiteral("/data/")); },
            [&] { return settings.filePath == u"/data/" && !settings.noPath; } },
        { "the word for no file output ticks its box, whose handler unticks reading into memory",
            [&] {
                // Switched on first, so that finding it off afterwards proves the box's handler
                // ran.
                dialog.setReadFileIntoMemory(true);
                dialog.setInventoryFolder(QStringLiteral("NOFILE"));
            },
            [&] { return settings.noPath && !settings.readFileIntoMemory && dialog.Chk_NOPATH->isChecked(); } },
        { "reading into memory", [&] { dialog.setReadFileIntoMemory(true); },
            [&] { return settings.readFileIntoMemory && dialog.Chk_ReadFileIntoMemory->isChecked(); } },
        { "flagging readers off", [&] { dialog.setFlagReaders(false); },
            [&] { return !settings.flagReaders && !dialog.Chk_FlagReaders->isChecked(); } },
        { "the next number", [&] { dialog.setNextNumber(QStringLiteral("00042")); },
            [&] { return settings.nextNumberText == u"00042"; } },
        { "the number of locations", [&] { dialog.setMaxNrLocations(QStringLiteral("500")); },
            [&] { return settings.maxNrLocationsText == u"500" && settings.maxNrLocations == 500; } },
        { "the last update number", [&] { dialog.setLastUpdateNr(QStringLiteral("00017")); },
            [&] { return settings.lastUpdateNrText == u"00017"; } },
        { "an instrument, whose handler sets its language back to English",
            [&] {
                // Moves the language away from English first; otherwise settings.english could
                // hold without the instrument's handler doing anything.
                dialog.Chk_French->setValue(1);
                dialog.Chk_English->setValue(0);
                dialog.selectInstrument(&Frm_GetOptions::Opt_TomeyTL900);
            },
            [&] { return dialog.Opt_TomeyTL900->value() && settings.english; } },
    };
    // The rows run in order on one dialog: the NOFILE row leaves reading into memory off, and the
    // row after it then shows it going on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        EXPECT_TRUE(c.holds());
    }
}

} // namespace
