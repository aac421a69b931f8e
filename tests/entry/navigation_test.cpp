/*
 * Puts texts into the inventory number box of the entry form, runs its step, search, clear and
 * report handlers, and reads back what the form holds. A typed text goes through the box's change
 * handler, which settles both the box text and InventoryNumber; the tests then compare these with
 * the slot table and the status line. Dialogs are scripted, so an answer has to be queued before
 * the click that asks for it.
 */
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

class NavigationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A limit of 1 lets each number of the table through, so a test that wants a refusal has
        // to raise it first.
        Forms::GetOptions().Txt_LowestAllowedNumber->setText(QStringLiteral("00001"));
        // As the start-up leaves the receive state.
        main.ParseIndex = 1;
        main.ReceiveIndex = 2;
    }

    // Bound while the fixture is constructed, after the WindowTest base but before SetUp runs.
    Frm_Vistrel& main = Forms::Vistrel();

    void type(const char* text) { main.Txt_InventoryNr->setText(QString::fromUtf8(text)); }
    std::string box() const { return main.Txt_InventoryNr->text().toStdString(); }
    void occupy(std::initializer_list<int> numbers)
    {
        for (const int n : numbers)
            main.InventoryTable[n].Occupied = true;
    }
};

struct TypedCase {
    const char* behaviour;
    const char* typed;
    const char* box;
    int number;
};

// 12.5 gives 12 and 12.7 gives 13, so rounding halves up would fail here. The limits apply to the
// number and not to the look of the text: 1e999 ends at 32401 like 40000, while 007 keeps its
// zeros in the box and counts as 7.
const TypedCase TypedCases[] = {
    { "zero becomes one", "0", "1", 1 },
    { "a negative number becomes one", "-5", "1", 1 },
    { "text without a number becomes one", "abc", "1", 1 },
    { "above the table is its last number", "40000", "32401", 32401 },
    { "an overflowing exponent is the last number too", "1e999", "32401", 32401 },
    { "leading zeros stay, leading blanks go", "  007", "007", 7 },
    { "a fraction shows the slot's own number", "12.5", "12", 12 },
    { "a fraction rounds to the nearer number", "12.7", "13", 13 },
};

TEST_F(NavigationTest, TypedTextsAreClampedAndTrimmed)
{
    for (const TypedCase& c : TypedCases) {
        SCOPED_TRACE(c.behaviour);
        // Raised before each text, so that finding it down afterwards is the change handler's
        // doing.
        main.ReaderFlagged = true;
        type(c.typed);
        EXPECT_EQ(box(), c.box);
        EXPECT_EQ(main.InventoryNumber, c.number);
        EXPECT_FALSE(main.ReaderFlagged) << "each number's pair is judged afresh, also in keypad entry";
    }
}

TEST_F(NavigationTest, StepsGoThroughTheChangeHandler)
{
    type("12");
    main.Cmd_UpInvNr1_Click();
    EXPECT_EQ(box(), "13") << "the step writes \" 13\"; the handler trims it";
    type("7");
    // 7 - 1000 is below the table, so the step ends at 1; 32000 + 10000 further down ends at 32401
    // in the same way.
    main.Cmd_DownInvNr1000_Click();
    EXPECT_EQ(box(), "1");
    type("32000");
    main.Cmd_UpInvNr10000_Click();
    EXPECT_EQ(box(), "32401");
}

TEST_F(NavigationTest, EmptySlotSearchesStopAtTheirEnds)
{
    // With these taken, the search up from 3 skips 4 and 5 and lands on 6.
    occupy({ 2, 4, 5, 32400 });
    type("2");
    main.Cmd_LastBlank_Click();
    EXPECT_EQ(box(), "2") << "at 2 the search does not look at slot 1";
    type("3");
    main.Cmd_LastBlank_Click();
    EXPECT_EQ(box(), "1") << "slot 2 is occupied";
    type("3");
    main.Cmd_NextBlank_Click();
    EXPECT_EQ(box(), "6");
    type("32400");
    main.Cmd_NextBlank_Click();
    EXPECT_EQ(box(), "32400") << "at 32400 nothing changes";
    type("32399");
    // 32401 can be reached from 32399, past the occupied 32400, though a search begun at 32400
    // itself does not go there.
    main.Cmd_NextBlank_Click();
    EXPECT_EQ(box(), "32401");
}

TEST_F(NavigationTest, ANumberBelowTheLowestAllowedEmptiesTheScreen)
{
    Forms::GetOptions().Txt_LowestAllowedNumber->setText(QStringLiteral("100"));
    // An accepted number comes first, so that the refused 50 has an earlier InventoryNumber to
    // leave in place.
    type("150");
    main.Txt_SphereL->setText(QStringLiteral("-1.25"));
    main.LeftSphere = QStringLiteral("-1.25");
    main.Chk_Male->setValue(1);
    main.Chk_Reading->setValue(1);
    main.ReaderFlagged = true;
    type("50");
    EXPECT_EQ(main.Txt_Status->text(), QStringLiteral("Inventory Number too low!"));
    EXPECT_EQ(main.InventoryNumber, 150) << "the number stays what it was";
    EXPECT_TRUE(main.Txt_SphereL->text().isEmpty());
    EXPECT_TRUE(main.LeftSphere.isEmpty()) << "a save must not write the pair no longer shown";
    // The emptied screen falls back to Either and Medium instead of leaving gender and size
    // without a tick.
    EXPECT_EQ(main.Chk_Either->value(), 1);
    EXPECT_EQ(main.Chk_Male->value(), 0);
    EXPECT_EQ(main.Chk_Medium->value(), 1);
    EXPECT_EQ(main.Chk_Reading->value(), 0);
    EXPECT_FALSE(main.ReaderFlagged);

    // The box shows 50 while InventoryNumber is still 150, so a clear that went by InventoryNumber
    // alone would free slot 150.
    main.InventoryTable[150].Occupied = true;
    main.Cmd_ClearRecord_Click();
    EXPECT_TRUE(main.InventoryTable[150].Occupied) << "no slot is cleared that the screen does not show";

    type("150");
    EXPECT_TRUE(main.Txt_Status->text().isEmpty());
    EXPECT_EQ(main.InventoryNumber, 150);
}

TEST_F(NavigationTest, ClearRecordBelowTheLowestAllowedIsRefusedInTheOperatorsLanguage)
{
    const struct {
        qint16 language;
        const char* status;
    } cases[] = { { 1, "Inventory Number too low!" }, { 2, "¡Número de inventario demasiado bajo!" } };
    Forms::GetOptions().Txt_LowestAllowedNumber->setText(QStringLiteral("100"));
    main.InventoryTable[50].Occupied = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        main.LanguageNumber = qint16(c.language);
        type("50");
        main.Cmd_ClearRecord->click();
        EXPECT_EQ(main.Txt_Status->text(), QString::fromUtf8(c.status));
        EXPECT_TRUE(main.InventoryTable[50].Occupied);
    }
}

TEST_F(NavigationTest, ClearRecordFreesTheSlotShown)
{
    main.InventoryTable[9].Occupied = true;
    main.InventoryChanged = false;
    type("9");
    // Put in after the number is typed, so that its removal is the work of the clear and not of
    // the number change.
    main.RawReading[main.ParseIndex] = QStringLiteral("half a reading");
    main.ReceiveActivity.shown = main.ParseIndex; // a parse showed it
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes); // clear the stored pair
    main.Cmd_ClearRecord_Click();
    ScriptedDialogs::instance().expectAllUsed();
    EXPECT_FALSE(main.InventoryTable[9].Occupied);
    EXPECT_TRUE(main.InventoryTable[9].HeldThisRun) << "the rewrite drops the file's line, loaded or not";
    EXPECT_TRUE(main.InventoryChanged);
    EXPECT_TRUE(main.RawReading[main.ParseIndex].isEmpty());
    EXPECT_FALSE(main.SuppressAddCheck);
    EXPECT_FALSE(Visible(main.Lbl_LeftAddLow));
}

// One click beside Save & Clear must not drop a stored pair unasked.
TEST_F(NavigationTest, ClearRecordAsksBeforeFreeingAStoredPair)
{
    for (const platform::MsgAnswer answer : { platform::MsgAnswer::No, platform::MsgAnswer::Yes }) {
        const bool yes = answer == platform::MsgAnswer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        InventorySlot& slot = main.InventoryTable[9];
        slot.Occupied = true;
        slot.Date = QStringLiteral("1/17/2022");
        slot.Time = QStringLiteral("3:05:09 PM");
        main.InventoryChanged = false;
        type("9");
        ScriptedDialogs::instance().answer(answer);
        QTest::mouseClick(main.Cmd_ClearRecord, Qt::LeftButton);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const auto& box = ScriptedDialogs::instance().messages()[0];
        EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(box.title, u"Clear the stored pair?");
        // The blank after the 9 keeps a longer number such as 90 from matching.
        EXPECT_TRUE(box.text.contains(u"Number 9 ") && box.text.contains(u"1/17/2022 3:05:09 PM"))
            << box.text.toStdString();
        EXPECT_EQ(slot.Occupied, !yes);
        EXPECT_EQ(main.InventoryChanged, yes);
        ScriptedDialogs::instance().reset();
    }
    type("10");
    QTest::mouseClick(main.Cmd_ClearRecord, Qt::LeftButton);
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty()) << "a free slot holds nothing to lose";
    EXPECT_TRUE(main.InventoryChanged);
}

TEST_F(NavigationTest, ClearRecordIsRefusedWhileTheStoreIsBusy)
{
    occupy({ 9 });
    type("9");
    {
        // The guard covers the inner block only, so the checks below run after it has gone.
        platform::BusyGuard loading(main.StoreBusy);
        main.Cmd_ClearRecord_Click();
    }
    EXPECT_TRUE(main.InventoryTable[9].Occupied) << "refused while the store is busy";
    EXPECT_EQ(BackColor(main.Txt_Status), QColor(255, 255, 128));
}

TEST_F(NavigationTest, OptionsAndReportsAreRefusedWhileTheStoreIsBusy)
{
    bool optionsShown = false;
    // If the options did open in a modal loop, this would run inside it, note that they were
    // visible and close them, so the test would fail instead of hanging. When the click is refused
    // no loop runs, and the timer waits for processEvents() at the end, which has to come before
    // optionsShown goes out of scope.
    QTimer::singleShot(0, [&optionsShown] {
        optionsShown = Forms::GetOptions().isVisible();
        Forms::GetOptions().done(0);
    });
    int viewed = 0;
    platform::setViewerForTest([&viewed](platform::ViewerKind, const QString&) {
        ++viewed;
        return platform::OpenResult { true, false, {} };
    });
    {
        platform::BusyGuard loading(main.StoreBusy);
        main.Options_Click();
        main.ErrorReport_Click();
        main.VacancyReport_Click();
    }
    // The stub holds a reference to viewed, so it is taken out before the test returns.
    platform::setViewerForTest({});
    EXPECT_FALSE(optionsShown) << "the settings a load reads stay as they are";
    EXPECT_EQ(viewed, 0) << "no report of a half-made table";
    EXPECT_EQ(BackColor(main.Txt_Status), QColor(255, 255, 128));
    QCoreApplication::processEvents(); // the timer's turn, with nothing to close
}

} // namespace
