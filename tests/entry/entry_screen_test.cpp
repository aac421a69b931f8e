/*
 * Drives the entry window with simulated mouse clicks and key presses, then compares what the
 * operator sees (box text, colours, stars, status line) with the variables and entry state behind
 * it. The usual path is keypad faces building a value, a click on a lens box taking it, and the
 * checks of that box deciding its star and the status text. The fixture makes a new main window
 * before each test, while options are reached through the shared forms and message boxes are
 * answered from a scripted queue. An answer has to be queued before the click that opens its box.
 * Tests that depend on an option set it after the window is made. The last test follows one pair
 * from keypad to inventory file and back through the recall.
 */
#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "instruments/reading_checks.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "store/inventory_file.h"
#include "store/save_outcome.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"
#include "texts/string_table.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>

#include <string>
#include <tuple>

namespace {

// Gives expected and actual text as UTF-8 bytes, so a QString can be compared with a plain
// literal, Spanish characters included, and a failure prints readable text.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

class EntryScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        reload();
    }

    // A main window just made, in English, with its keypad showing.
    void reload(qint16 language = 1)
    {
        // The old forms go first, so m and any control pointer taken before a reload must not be
        // used after it. Options belong to the forms too, which is why the loops that reload set
        // them again afterwards.
        Forms::unloadAll();
        m = &Forms::Vistrel();
        m->LanguageNumber = qint16(language);
        m->show();
        m->Frm_Entry->show();
    }

    Frm_Vistrel* m = nullptr;
    // Looked up on each call instead of being kept like m, so it cannot be left pointing at a form
    // that a reload has replaced.
    Frm_GetOptions& options() { return Forms::GetOptions(); }

    // Keys by face, "U" for Undo and "C" for the clear key.
    void keys(const char* sequence)
    {
        // Faces are separated by spaces, and "1 .25" is two keys, Txt_1 and Txt_25, because the
        // point is dropped from the control name. Empty parts are skipped, so an empty sequence
        // presses nothing.
        for (const QString& face : QString::fromLatin1(sequence).split(u' ', Qt::SkipEmptyParts)) {
            QWidget* key = nullptr;
            if (face == u"-")
                key = m->Cmd_Minus;
            else if (face == u"+")
                key = m->Cmd_Plus;
            else if (face == u"U")
                key = m->Cmd_Undo;
            else if (face == u"C")
                key = m->Cmd_ClearManual;
            else
                key = m->findChild<TextBox*>(QStringLiteral("Txt_") + QString(face).remove(u'.'));
            // A fatal assertion leaves just this helper. The calling test carries on with the keys
            // pressed so far, so a misspelt face can cause further failures below it.
            ASSERT_NE(key, nullptr) << utf8(face);
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // As the window system delivers one: press, release, double-click, release.
    static void doubleClick(QWidget* control)
    {
        // The first press and release act as an ordinary click, so the box's click handler runs
        // before its double-click handler. Tests that look at the keypad afterwards depend on this
        // order.
        QTest::mousePress(control, Qt::LeftButton);
        QTest::mouseRelease(control, Qt::LeftButton);
        QTest::mouseDClick(control, Qt::LeftButton);
        QTest::mouseRelease(control, Qt::LeftButton);
    }
    std::string status() const { return utf8(m->Txt_Status->text()); }
    bool yellowStatus() const { return BackColor(m->Txt_Status) == LightYellow(); }
    // The star as its label shows it, which must be the entry's value.
    bool star(bool left, int field) const
    {
        // The index is 0 for sphere, 1 for cylinder, 2 for axis and 3 for add, the same for both
        // lenses. Each call also checks that the label agrees with the entry state, so asking
        // about a star is itself a test.
        const bool shown = Visible((left ? m->Lbl_StarL : m->Lbl_StarR)[field]);
        const auto& stars = left ? m->entryState().leftStars : m->entryState().rightStars;
        EXPECT_EQ(stars[field], shown) << (left ? "left" : "right") << " star " << field;
        return shown;
    }
    std::string ticked() const
    {
        std::string names;
        // The order of this list fixes the order of the names in the result, with the gender boxes
        // before the sizes. Expected strings must follow it: "Child Medium", not "Medium Child".
        for (CheckBox* box :
            { m->Chk_Male, m->Chk_Female, m->Chk_Either, m->Chk_Child, m->Chk_Small, m->Chk_Medium, m->Chk_Large }) {
            // The first four characters of the object name, "Chk_", are cut off, and a space is
            // put in front of every name but the first.
            if (box->value() == 1)
                names += (names.empty() ? "" : " ") + utf8(box->objectName().mid(4));
        }
        return names;
    }
};

using Box = CheckBox* Frm_Vistrel::*;

TEST_F(EntryScreenTest, GenderAndSizeFollowEveryChange)
{
    // One change to one box, made from code or by mouse, since the two ways go through different
    // paths and both have to keep the groups consistent.
    struct Step {
        Box box;
        int value; // -1: a click that toggles it
    };
    // Steps run in order from Either and Medium. For "unticking Child ticks Male" the first click
    // ticks Child, the second unticks it, and Male has to take over, because the gender group does
    // not stay empty. The size group may: unticking Large leaves just "Either".
    const struct {
        const char* behaviour;
        std::vector<Step> steps;
        const char* ticked;
    } cases[] = {
        { "the design ticks", {}, "Either Medium" },
        { "Child while Female leaves Child alone", { { &Frm_Vistrel::Chk_Female, 1 }, { &Frm_Vistrel::Chk_Child, -1 } },
            "Child Medium" },
        { "unticking Child ticks Male", { { &Frm_Vistrel::Chk_Child, -1 }, { &Frm_Vistrel::Chk_Child, -1 } },
            "Male Medium" },
        { "unticking Either ticks Male", { { &Frm_Vistrel::Chk_Either, -1 } }, "Male Medium" },
        { "then unticking Male ticks Female", { { &Frm_Vistrel::Chk_Either, -1 }, { &Frm_Vistrel::Chk_Male, -1 } },
            "Female Medium" },
        { "then unticking Female ticks Male again",
            { { &Frm_Vistrel::Chk_Either, -1 }, { &Frm_Vistrel::Chk_Male, -1 }, { &Frm_Vistrel::Chk_Female, -1 } },
            "Male Medium" },
        { "Female from code unticks the others", { { &Frm_Vistrel::Chk_Female, 1 } }, "Female Medium" },
        { "Large while Medium leaves Large alone", { { &Frm_Vistrel::Chk_Large, -1 } }, "Either Large" },
        { "unticking Large leaves no size", { { &Frm_Vistrel::Chk_Large, -1 }, { &Frm_Vistrel::Chk_Large, -1 } },
            "Either" },
        { "Small from code", { { &Frm_Vistrel::Chk_Small, 1 } }, "Either Small" },
        { "Child leaves the size alone", { { &Frm_Vistrel::Chk_Small, 1 }, { &Frm_Vistrel::Chk_Child, 1 } },
            "Child Small" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // One window serves all the cases, so these two lines must themselves untick whatever the
        // previous case left behind. If ticking Either or Medium stopped doing that, later cases
        // would fail as well.
        m->Chk_Either->setValue(1);
        m->Chk_Medium->setValue(1);
        for (const Step& step : c.steps) {
            CheckBox* box = m->*step.box;
            if (step.value < 0)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); // on the tick mark
            else
                box->setValue(step.value);
        }
        EXPECT_EQ(ticked(), c.ticked);
    }
}

TEST_F(EntryScreenTest, ThePdBoxTakesTheKeypadValueAndUnticksTheSizes)
{
    m->Txt_PD->show();
    keys("6 2");
    click(m->Txt_PD);
    EXPECT_EQ(m->Txt_PD->text(), u"62");
    // The design ticks are "Either Medium". Taking a PD value removes the size and leaves the
    // gender.
    EXPECT_EQ(ticked(), "Either");
    EXPECT_EQ(m->LastFieldEntered, u"PD");
    // The click consumed 62, so the next digit starts a new value: the keypad shows 5, not 625.
    keys("5");
    EXPECT_EQ(m->Txt_Value->text(), u"5");
}

TEST_F(EntryScreenTest, CommentKeepsOneLineAndItsCaret)
{
    m->Txt_comment->setFocus();
    QTest::keyClicks(m->Txt_comment, QStringLiteral("ab"));
    QTest::keyClick(m->Txt_comment, Qt::Key_Return);
    QTest::keyClicks(m->Txt_comment, QStringLiteral("cd"));
    EXPECT_EQ(m->Txt_comment->text(), u"ab--cd");
    // Return is stored as two dashes, so the caret is at 2 + 2 + 2 = 6, behind "cd". Had the
    // rewrite of the text sent the caret to the start, the letters after Return would have landed
    // there.
    EXPECT_EQ(m->Txt_comment->textCursor().position(), 6);

    QTextCursor cursor = m->Txt_comment->textCursor();
    // With the caret at 1 the dashes go between "a" and "b--cd" and the caret moves to 3, which is
    // where the "x" is then typed.
    cursor.setPosition(1);
    m->Txt_comment->setTextCursor(cursor);
    QTest::keyClick(m->Txt_comment, Qt::Key_Return);
    QTest::keyClicks(m->Txt_comment, QStringLiteral("x"));
    EXPECT_EQ(m->Txt_comment->text(), u"a--xb--cd");

    // A carriage return with line feed becomes two dashes and a lone carriage return becomes one,
    // so the pasted text arrives as "1--2-3" at the caret behind the "x".
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r3"));
    m->Txt_comment->paste();
    EXPECT_EQ(m->Txt_comment->text(), u"a--x1--2-3b--cd");

    // Text set from code goes through the same replacement as typed text; here a lone line feed
    // gives two dashes.
    m->Txt_comment->setText(QStringLiteral("from\ncode"));
    EXPECT_EQ(m->Txt_comment->text(), u"from--code");
    // The comment box is a scrolling editor that receives its mouse events through its viewport,
    // so the double-click is sent there and not to the box itself.
    doubleClick(m->Txt_comment->viewport());
    EXPECT_TRUE(m->Txt_comment->text().isEmpty());
}

TEST_F(EntryScreenTest, InitialsKeepThreeCharacters)
{
    m->Txt_Initials->setFocus();
    // The fourth letter is dropped and the first three stay.
    QTest::keyClicks(m->Txt_Initials, QStringLiteral("abcd"));
    EXPECT_EQ(m->Txt_Initials->text(), u"abc");
    // The limit holds for text set from code as well, not just for typing.
    m->Txt_Initials->setText(QStringLiteral("WXYZ, \"Q\""));
    EXPECT_EQ(m->Txt_Initials->text(), u"WXY");
    doubleClick(m->Txt_Initials);
    EXPECT_TRUE(m->Txt_Initials->text().isEmpty());
}

using Field = TextBox* Frm_Vistrel::*;
using Variable = QString PairValues::*;

TEST_F(EntryScreenTest, ClickPathPerBox)
{
    // The two flags set the options that correct a sign. With the minus rule, "1 .25" in a
    // cylinder becomes -1.25 and passes; without it, 1.25 stays and raises star 1. With the plus
    // rule, "- 2" in an add becomes 2.00; without it, -2 stays and raises star 3.
    const struct {
        const char* behaviour;
        const char* keys;
        Field box;
        Variable variable;
        bool addMinus, addPlus;
        int language;
        const char* shown;
        bool yellow;
        const char* status;
        // Counts boxes from 0: sphere, cylinder, axis, add. The lens side is taken from the box
        // name.
        int star; // the box's star index
        bool starShown;
        bool biTrifocal;
    } cases[] = {
        { "a plus cylinder gets its minus", "1 .25", &Frm_Vistrel::Txt_CylinderL, &PairValues::LeftCylinder, true, true,
            1, "-1.25", true, "NO ERRORS.", 1, false, false },
        { "without the minus rule a plus cylinder is reported", "1 .25", &Frm_Vistrel::Txt_CylinderL,
            &PairValues::LeftCylinder, false, true, 1, "1.25", false, "Left:  Cylinder is Plus! ", 1, true, false },
        { "a minus add becomes plus and ticks Bi-Trifocal", "- 2", &Frm_Vistrel::Txt_AddR, &PairValues::RightADD, true,
            true, 1, "2.00", false, "NO ERRORS.", 3, false, true },
        { "without the plus rule a minus add is reported", "- 2", &Frm_Vistrel::Txt_AddR, &PairValues::RightADD, true,
            false, 1, "-2", true, "Right:  Add too low! ", 3, true, true },
        { "an empty value gives an add of .00", "", &Frm_Vistrel::Txt_AddL, &PairValues::LeftADD, true, true, 1, ".00",
            false, "NO ERRORS.", 3, false, true },
        { "a minus sphere is light yellow", "- 3 .00", &Frm_Vistrel::Txt_SphereL, &PairValues::LeftSphere, true, true,
            1, "-3.00", true, "NO ERRORS.", 0, false, false },
        { "a plus sphere stays grey", "+ 1 .00", &Frm_Vistrel::Txt_SphereL, &PairValues::LeftSphere, true, true, 1,
            "+1.00", false, "NO ERRORS.", 0, false, false },
        { "a lone sign in an axis raises its star", "-", &Frm_Vistrel::Txt_AxisR, &PairValues::RightAxis, true, true, 1,
            "-", false, "Right:  Axis must be numeric! ", 2, true, false },
        { "two points in a sphere", "1 .25 .50", &Frm_Vistrel::Txt_SphereR, &PairValues::RightSphere, true, true, 1,
            "1.25.50", false, "Right:  Double Decimal in Sphere! ", 0, true, false },
        { "the right lens in Spanish", "1 .25", &Frm_Vistrel::Txt_CylinderR, &PairValues::RightCylinder, false, true, 2,
            "1.25", false, "Derecha:  ¡El cilindro es Plus! ", 1, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // A window for each case, so that a star or a Bi-Trifocal tick from the previous row
        // cannot decide this one. The options must come after it.
        reload(qint16(c.language));
        options().Chk_AddMinus->setValue(c.addMinus);
        options().Chk_AddPlus->setValue(c.addPlus);
        keys(c.keys);
        TextBox* box = m->*c.box;
        click(box);
        EXPECT_EQ(utf8(box->text()), c.shown);
        // The box and its variable must hold the same corrected text. The transpose reads the
        // variables, so a difference between the two would give a result that does not match the
        // screen.
        EXPECT_EQ(utf8(m->entryState().pair.*c.variable), c.shown);
        // Yellow in a lens box marks a minus value, not a fault: -1.25 is yellow with no errors,
        // while the faulted plus cylinder 1.25 stays grey.
        EXPECT_EQ(BackColor(box), c.yellow ? LightYellow() : LightGrey());
        EXPECT_EQ(status(), c.status);
        // On the status line yellow does mean a fault, so here it has to follow the star.
        EXPECT_EQ(yellowStatus(), c.starShown);
        // Left boxes end in "L" and right boxes in "R", which saves a separate column in the
        // table.
        const bool left = box->objectName().endsWith(u'L');
        EXPECT_EQ(star(left, c.star), c.starShown);
        EXPECT_EQ(m->Chk_Bi_Trifocal->value(), c.biTrifocal ? 1 : 0);
        // A taken value stays in the keypad and is merely marked as consumed. The next key then
        // starts a new value, while another click can enter the same one again.
        EXPECT_TRUE(m->ValueConsumed);
    }
}

TEST_F(EntryScreenTest, ACylinderCheckKeepsTheOtherLensStar)
{
    // The minus rule is off so that +.50 stays a plus cylinder and raises the right star; with the
    // rule on, the sign would be changed first.
    options().Chk_AddMinus->setValue(0);
    keys("+ .50");
    click(m->Txt_CylinderR);
    ASSERT_TRUE(star(false, 1));
    keys("- 1 .00");
    click(m->Txt_CylinderL);
    // The left value -1.00 is a good cylinder, so its own star is down. The check must lower the
    // star of its own lens and leave the other lens alone.
    EXPECT_FALSE(star(true, 1));
    EXPECT_TRUE(star(false, 1)) << "the plus right cylinder must still block the save";
}

TEST_F(EntryScreenTest, LowAddLabelAndOneBoxPerLensAndNumber)
{
    using platform::MsgAnswer;
    auto& dialogs = ScriptedDialogs::instance();
    // With this option on, an add entered for one lens is copied to the other, and the two lenses
    // could not be made to warn separately.
    options().Chk_AddEqual->setValue(0);
    // This flag, the inventory number and the Bi-Trifocal tick decide together what happens: the
    // tick allows the label, the flag allows the box, and the number limits the box to one per
    // lens.
    m->LowAddPopupFlag = true;
    m->Txt_InventoryNr->setText(QStringLiteral("57"));
    m->Chk_Bi_Trifocal->setValue(1);

    // The answer is queued first because the message box opens, and has to be closed, while the
    // click below is still being handled.
    dialogs.answer(MsgAnswer::Ok);
    keys(".50");
    click(m->Txt_AddR);
    EXPECT_TRUE(Visible(m->Lbl_RightAddLow));
    EXPECT_FALSE(Visible(m->Lbl_LeftAddLow));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const platform::MessageRequest& box = dialogs.messages()[0];
    EXPECT_EQ(utf8(box.title), "Right:  Add too low! ");
    EXPECT_EQ(utf8(box.text),
        "Right:  Add too low! \r\nGlasses aren't BiFocal or Progressive \r\nRemeasure or set pair aside.");
    EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
    // The number is remembered for the right lens by itself. This is what keeps a second box for
    // 57 away while still letting the left lens show its own.
    EXPECT_EQ(m->LastRightFlagNumber, 57);

    // Emptied and entered again for the same number: the label, no box.
    m->Txt_AddR->setText(QString());
    EXPECT_FALSE(Visible(m->Lbl_RightAddLow));
    // No key is pressed here: the consumed .50 is still in the keypad, and the click takes it
    // again.
    click(m->Txt_AddR);
    EXPECT_TRUE(Visible(m->Lbl_RightAddLow));
    EXPECT_EQ(dialogs.messages().size(), 1u);

    // The left lens warns on its own, with its own last line.
    dialogs.answer(MsgAnswer::Ok);
    click(m->Txt_AddL);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    // The left text differs from the right one by a space before "Remeasure". The comparison is
    // exact, so the two expected strings cannot be merged.
    EXPECT_EQ(utf8(dialogs.messages()[1].text),
        "Left:  Add too low! \r\nGlasses aren't BiFocal or Progressive \r\n Remeasure or set pair aside.");

    // An add equal to the minimum, or a pair that is not bi/trifocal: no label.
    keys(".75");
    // The minimum here is .75, and an add that equals it passes. The label needs a value strictly
    // below.
    click(m->Txt_AddR);
    EXPECT_FALSE(Visible(m->Lbl_RightAddLow));
    m->Chk_Bi_Trifocal->setValue(0);
    // .25 is below the minimum, but with Bi-Trifocal unticked the change handler shows no label
    // for it.
    m->Txt_AddL->setText(QStringLiteral(".25"));
    EXPECT_FALSE(Visible(m->Lbl_LeftAddLow));
    dialogs.expectAllUsed();
}

// With diagnostic recording on, the low-add warning of a pair read from a
// lensmeter logs the reading and discards it; a keyed pair has no reading to
// log. Without the recording nothing is logged.
TEST_F(EntryScreenTest, ALowAddIsLoggedWithTheReadingShown)
{
    const struct {
        bool diagnostic;
        const char* reading;
        bool logged;
    } cases[] = {
        { true, "OD -1.00 ADD 0.50", true },
        { true, "", false },
        { false, "OD -1.00 ADD 0.50", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diagnostic ? "recording, " : "no recording, ") + c.reading);
        // The number last warned about is kept in the window. Without a new one, the second case
        // would find 57 already flagged and show no box.
        reload();
        // The log is a file and outlives the reload, so a record from an earlier case would be
        // read as belonging to this one.
        QFile::remove(diagnosticLogPath());
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        options().Chk_AddEqual->setValue(0);
        options().Chk_Diagnostic->setValue(c.diagnostic ? 1 : 0);
        m->LowAddPopupFlag = true;
        m->Txt_InventoryNr->setText(QStringLiteral("57"));
        m->Txt_Initials->setText(QStringLiteral("AB"));
        m->Txt_Reading->setText(QString::fromLatin1(c.reading));
        m->Chk_Bi_Trifocal->setValue(1);
        // An add of .50 is too low in all three cases, so the box appears each time and just the
        // logging differs.
        keys(".50");
        click(m->Txt_AddR);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);

        QFile log(diagnosticLogPath());
        // A log that cannot be opened counts as empty, so "nothing logged" holds whether the file
        // is absent or has no content.
        const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
        if (c.logged) {
            // The record carries the time between its start and its end. Checking the two ends
            // separately keeps the test independent of the clock.
            EXPECT_TRUE(logged.startsWith(u"Right:  Add too low! By:AB on ")) << utf8(logged);
            EXPECT_TRUE(logged.endsWith(u"Data Received: OD -1.00 ADD 0.50\r\n")) << utf8(logged);
            EXPECT_TRUE(m->Txt_Reading->text().isEmpty()) << "the reading is discarded";
        } else {
            EXPECT_TRUE(logged.isEmpty()) << utf8(logged);
            EXPECT_EQ(m->Txt_Reading->text(), QString::fromLatin1(c.reading));
        }
        EXPECT_EQ(m->Txt_AddR->text(), u".50") << "the values stay for the operator to judge";
        // Empties the list of messages seen, so that the next case can again expect exactly one.
        ScriptedDialogs::instance().reset();
    }
}

TEST_F(EntryScreenTest, NoLowAddBoxWhileThePopupFlagIsOffOrTheCheckSuppressed)
{
    options().Chk_AddEqual->setValue(0);
    // With the flag off the label still appears, but no box does. No answer is queued in this
    // test, and the empty message list at the end covers both halves.
    m->LowAddPopupFlag = false;
    m->Chk_Bi_Trifocal->setValue(1);
    keys(".50");
    click(m->Txt_AddR);
    EXPECT_TRUE(Visible(m->Lbl_RightAddLow));

    // Suppressed, the change handler only runs the readers detection.
    m->LowAddPopupFlag = true;
    m->SuppressAddCheck = true;
    // Ticked beforehand so that the change to 0 below proves the detection ran although the add
    // check was suppressed.
    m->Chk_Reading->setValue(1);
    m->Txt_AddL->setText(QStringLiteral(".50"));
    EXPECT_FALSE(Visible(m->Lbl_LeftAddLow));
    // While suppressed, the text set in the box is not carried into the variable.
    EXPECT_TRUE(m->LeftADD.isEmpty());
    EXPECT_EQ(m->Chk_Reading->value(), 0);
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
}

TEST_F(EntryScreenTest, ADoubleClickEndsAsTheDoubleClickAlone)
{
    options().Chk_AddEqual->setValue(0);
    // .50 is too low for an add, which leaves a left star and a status text that the double-click
    // on the other lens must not disturb.
    keys(".50");
    click(m->Txt_AddL);
    ASSERT_TRUE(star(true, 3));
    const QString faultShown = m->Txt_Status->text();

    // The click of the first press takes "2" and ticks Bi-Trifocal; the
    // double-click then empties both adds and unticks it.
    keys("2");
    doubleClick(m->Txt_AddR);
    EXPECT_TRUE(m->Txt_AddL->text().isEmpty());
    EXPECT_TRUE(m->Txt_AddR->text().isEmpty());
    EXPECT_TRUE(m->LeftADD.isEmpty());
    EXPECT_TRUE(m->RightADD.isEmpty());
    EXPECT_EQ(m->Chk_Bi_Trifocal->value(), 0);
    EXPECT_FALSE(star(false, 3));
    EXPECT_TRUE(star(true, 3)) << "only the clicked lens's add star goes";
    EXPECT_EQ(m->Txt_Status->text(), faultShown);
    // The first press consumed the 2, and the double-click gave it back. The 5 is therefore
    // appended and makes 25; had the value stayed consumed, the keypad would show 5.
    keys("5");
    EXPECT_EQ(m->Txt_Value->text(), u"25") << "the double-click leaves the keypad value untaken";

    // The 25 is still waiting to be taken, so the clear key has to come first or the new digits
    // would be added to it.
    keys("C 1 .25");
    click(m->Txt_CylinderL);
    doubleClick(m->Txt_CylinderL);
    EXPECT_TRUE(m->Txt_CylinderL->text().isEmpty());
    EXPECT_TRUE(m->LeftCylinder.isEmpty());
    EXPECT_EQ(BackColor(m->Txt_CylinderL), LightGrey());
    // An emptied cylinder counts as not numeric and raises its star. An emptied sphere does not,
    // as the right sphere below shows.
    EXPECT_TRUE(star(true, 1));
    EXPECT_EQ(status(), "Left: Cylinder must be numeric! ");

    keys("C - 2 .00");
    // No separate click is needed: the first press takes -2.00 and the double-click empties the
    // box again.
    doubleClick(m->Txt_SphereR);
    EXPECT_TRUE(m->Txt_SphereR->text().isEmpty());
    EXPECT_FALSE(star(false, 0));
    EXPECT_EQ(status(), "Left: Cylinder must be numeric! ") << "the left cylinder's star still stands";
    EXPECT_FALSE(m->ValueConsumed);
}

TEST_F(EntryScreenTest, BothButtonsPutOneSignedValueIntoBothLenses)
{
    keys("+ 2 .00");
    click(m->Cmd_BothSphereLeft);
    EXPECT_EQ(m->Txt_SphereL->text(), u"+2.00");
    EXPECT_EQ(m->Txt_SphereR->text(), u"+2.00");
    // The plus is kept in both boxes and in the variable, so the sign must not be dropped after
    // the first box is written.
    EXPECT_EQ(m->RightSphere, u"+2.00");
    EXPECT_FALSE(m->PlusEntered) << "the second box is the first one's twin";

    // 181 is above the allowed axis. The right button writes the right lens first and the left
    // lens second, so the left fault is the one left on the status line.
    keys("1 8 1");
    click(m->Cmd_BothAxisRight);
    EXPECT_EQ(m->Txt_AxisR->text(), u"181");
    EXPECT_EQ(m->Txt_AxisL->text(), u"181");
    EXPECT_EQ(status(), "Left:  Axis Too High! ") << "the status ends with the second box's check";

    keys("2 .50");
    click(m->Cmd_BothAddRight);
    EXPECT_EQ(m->LeftADD, u"2.50");
    EXPECT_EQ(m->RightADD, u"2.50");
    // A valid add ticks Bi-Trifocal through the both-lenses button just as it does through a click
    // on one box.
    EXPECT_EQ(m->Chk_Bi_Trifocal->value(), 1);
}

TEST_F(EntryScreenTest, BothTheSameCopiesALensAndChecksWhatItReceived)
{
    options().Chk_AddMinus->setValue(0);
    keys("- 2 .00");
    click(m->Txt_SphereL);
    keys("1 .25");
    click(m->Txt_CylinderL); // a plus cylinder: faulted
    keys("9 0");
    click(m->Txt_AxisL);
    ASSERT_TRUE(star(true, 1));

    // The left lens has values and the right one is empty, so the copy runs from left to right.
    // The copied values go through the checks again, which raises a star on the right for the plus
    // cylinder 1.25.
    click(m->Cmd_BothSame);
    EXPECT_EQ(m->Txt_SphereR->text(), u"-2.00");
    EXPECT_EQ(m->RightCylinder, u"1.25");
    EXPECT_EQ(m->RightAxis, u"90");
    EXPECT_TRUE(star(false, 1)) << "the faulted value must not reach the right lens unstarred";
    EXPECT_EQ(BackColor(m->Txt_SphereR), LightYellow());

    // Both lenses entered: nothing changes.
    keys("- 1 .00");
    click(m->Txt_SphereR);
    click(m->Cmd_BothSame);
    EXPECT_EQ(m->Txt_SphereL->text(), u"-2.00");
    EXPECT_EQ(m->Txt_SphereR->text(), u"-1.00");
}

TEST_F(EntryScreenTest, ClearRightEmptiesTheLensAndLeavesItsCylinderStar)
{
    // The button is shown explicitly so that the click goes to a visible control.
    m->Cmd_ClearR->show();
    keys("- 2 .00");
    click(m->Cmd_BothSphereLeft);
    keys("- .50");
    click(m->Txt_CylinderR);
    keys("9 0");
    click(m->Txt_AxisR);
    click(m->Cmd_ClearR);
    // All four boxes lose their text and their yellow, including the right sphere that the
    // both-lenses button had filled with -2.00.
    for (TextBox* box : { m->Txt_SphereR, m->Txt_CylinderR, m->Txt_AxisR, m->Txt_AddR }) {
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(BackColor(box), LightGrey());
    }
    EXPECT_TRUE(m->RightSphere.isEmpty());
    EXPECT_TRUE(m->RightCylinder.isEmpty());
    // Clearing behaves like emptying by double-click: the empty cylinder raises its star, while
    // the empty sphere does not.
    EXPECT_TRUE(star(false, 1));
    EXPECT_FALSE(star(false, 0));
    EXPECT_EQ(status(), "Right: Cylinder must be numeric! ") << "the axis and add checks pass beside its star";
    EXPECT_TRUE(yellowStatus());
    EXPECT_EQ(m->Txt_SphereL->text(), u"-2.00");

    // With the adds made equal, the other lens's add comes straight back.
    m->Txt_AddL->setText(QStringLiteral("2.00"));
    click(m->Cmd_ClearR);
    EXPECT_EQ(m->Txt_AddR->text(), u"2.00");
    EXPECT_EQ(m->RightADD, u"2.00");
}

TEST_F(EntryScreenTest, TransposeWorksFromTheVariables)
{
    m->Cmd_TransposeL->show();
    // The minus rule must be off, or the cylinder +1.50 would be changed before it could be
    // transposed.
    options().Chk_AddMinus->setValue(0);
    keys("- 2 .00");
    click(m->Txt_SphereL);
    keys("+ 1 .50");
    click(m->Txt_CylinderL);
    keys("9 0");
    click(m->Txt_AxisL);
    click(m->Cmd_TransposeL);
    // New sphere is old sphere plus cylinder, -2.00 + 1.50 = -.50. The cylinder changes sign to
    // -1.50 and the axis turns by 90 degrees, here from 90 to 0. Values below one are written
    // without a leading zero.
    EXPECT_EQ(m->Txt_SphereL->text(), u"-.50");
    EXPECT_EQ(m->Txt_CylinderL->text(), u"-1.50");
    EXPECT_EQ(m->Txt_AxisL->text(), u"0");
    EXPECT_EQ(m->LeftSphere, u"-.50");
    EXPECT_EQ(m->LeftCylinder, u"-1.50");
    EXPECT_EQ(m->LeftAxis, u"0");
    EXPECT_FALSE(star(true, 1));
    EXPECT_EQ(BackColor(m->Txt_CylinderL), LightYellow());

    // Transposing back gives the cylinder +1.50 with its sign written out. The result is checked
    // like a keyed value, so the plus cylinder raises its star again.
    click(m->Cmd_TransposeL);
    EXPECT_EQ(m->Txt_CylinderL->text(), u"+1.50");
    EXPECT_TRUE(star(true, 1));
    EXPECT_EQ(status(), "Left:  Cylinder is Plus! ") << "the axis check passes, yet the cylinder star stands";
    EXPECT_TRUE(yellowStatus());

    // A keyed axis of any length: transposed, and the axis check reports it.
    QStringList nines;
    // Sixty digits are far more than an integer type can hold, so the transpose has to cope with
    // the size and leave the complaint to the axis star.
    for (int i = 0; i < 60; ++i)
        nines << QStringLiteral("9");
    keys(nines.join(u' ').toLatin1().constData());
    click(m->Txt_AxisL);
    click(m->Cmd_TransposeL);
    EXPECT_TRUE(star(true, 2));

    // Without a sphere variable nothing happens, whatever the boxes show.
    m->LeftSphere.clear();
    const QString axis = m->Txt_AxisL->text();
    click(m->Cmd_TransposeL);
    EXPECT_EQ(m->Txt_AxisL->text(), axis);
}

// A pass never says "NO ERRORS." while a star stands: the status line names
// the first star's fault instead, in the operator's language.
TEST_F(EntryScreenTest, NoErrorsOnlyWhenNoStarShows)
{
    // The Spanish row leaves both texts empty because they are compared for language 1 alone. For
    // Spanish, the fault read from the screen is the reference for the later passes.
    for (const auto& [language, plusCylinder, sphereFault] :
        { std::tuple { 1, "Left: Cylinder must be numeric! ", "Right:  Sphere too high! " },
            std::tuple { 2, "", "" } }) {
        SCOPED_TRACE(language);
        reload(qint16(language));
        options().Chk_AddMinus->setValue(1);
        // The minus rule puts its sign in front of the plus already keyed, giving "-+0.50". That
        // is no number, so the cylinder star goes up and stays until the box is entered again.
        keys("+ 0 .50");
        click(m->Txt_CylinderL);
        ASSERT_EQ(m->Txt_CylinderL->text(), u"-+0.50");
        ASSERT_TRUE(star(true, 1));
        const std::string cylinderFault = status();
        if (language == 1) {
            EXPECT_EQ(cylinderFault, plusCylinder);
        }

        // Each later pass, of this lens or the other, keeps the star's fault.
        keys("C - 2 .00");
        click(m->Txt_SphereR);
        EXPECT_EQ(status(), cylinderFault);
        EXPECT_TRUE(yellowStatus());
        keys("C 9 0");
        click(m->Txt_AxisL);
        EXPECT_EQ(status(), cylinderFault);
        keys("C - 1 .00");
        click(m->Txt_SphereL);
        EXPECT_EQ(status(), cylinderFault);
        EXPECT_TRUE(yellowStatus());

        if (language == 1) {
            // Two stars: the first on screen is the left cylinder's; once it
            // is mended, the right sphere's fault is the one named.
            options().Txt_MaxSphere->setText(QStringLiteral("1"));
            keys("C - 2 .00");
            click(m->Txt_SphereR);
            keys("C - .50");
            click(m->Txt_CylinderL);
            EXPECT_FALSE(star(true, 1));
            EXPECT_TRUE(star(false, 0));
            EXPECT_EQ(status(), sphereFault);
            // With the limit back at 18, entering -2.00 again below passes and lowers the sphere
            // star. Changing the limit is not relied on to do that by itself.
            options().Txt_MaxSphere->setText(QStringLiteral("18"));
        }
        // The last star cleared: "NO ERRORS." on white.
        keys("C - 2 .00");
        click(m->Txt_SphereR);
        keys("C - .50");
        click(m->Txt_CylinderL);
        keys("C - .50");
        click(m->Txt_CylinderR);
        // String 34 is looked up for the language in use, so one line covers both rows.
        EXPECT_EQ(m->Txt_Status->text(), Translate(language, 34));
        EXPECT_FALSE(yellowStatus());
    }
}

// Transposing a lens whose cylinder or axis is no number would make a value
// up: nothing changes, and the status line says which value is wrong.
TEST_F(EntryScreenTest, TransposeRefusesAValueThatIsNoNumber)
{
    m->Cmd_TransposeL->show();
    m->Cmd_TransposeR->show();
    // Each row spoils one of the three values and keeps the other two valid, so the status line
    // can name just that one.
    const struct {
        const char* behaviour;
        const char* sphere;
        const char* cylinder;
        const char* axis;
        bool left;
        const char* status;
    } cases[] = {
        { "a cylinder with two signs", "-1.00", "-+0.50", "90", true, "Left: Cylinder must be numeric! " },
        { "an axis that is a lone sign", "-1.00", "-.50", "-", false, "Right:  Axis must be numeric! " },
        { "a sphere with two minus signs", "--1.00", "-.50", "90", true, "Left:  Sphere must be numeric! " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString values[]
            = { QString::fromLatin1(c.sphere), QString::fromLatin1(c.cylinder), QString::fromLatin1(c.axis) };
        TextBox* boxes[] = { c.left ? m->Txt_SphereL : m->Txt_SphereR, c.left ? m->Txt_CylinderL : m->Txt_CylinderR,
            c.left ? m->Txt_AxisL : m->Txt_AxisR };
        QString* variables[] = { c.left ? &m->LeftSphere : &m->RightSphere,
            c.left ? &m->LeftCylinder : &m->RightCylinder, c.left ? &m->LeftAxis : &m->RightAxis };
        // The box and the variable are both filled: the transpose works from the variables, and
        // both must come through unchanged. The variable is written after its box, so the table
        // value is what stands in it when the button is clicked.
        for (int field = 0; field < 3; ++field) {
            boxes[field]->setText(values[field]);
            *variables[field] = values[field];
        }
        click(c.left ? m->Cmd_TransposeL : m->Cmd_TransposeR);
        for (int field = 0; field < 3; ++field) {
            EXPECT_EQ(boxes[field]->text(), values[field]);
            EXPECT_EQ(*variables[field], values[field]);
        }
        // The texts must match to the space: after the colon the cylinder message has one space,
        // the sphere and axis messages have two.
        EXPECT_EQ(status(), c.status);
        EXPECT_TRUE(yellowStatus());
    }
    // In Spanish the same words of the string table.
    reload(2);
    // The reload made a new window, so the button has to be shown again.
    m->Cmd_TransposeL->show();
    m->Txt_SphereL->setText(QStringLiteral("-1.00"));
    m->LeftSphere = QStringLiteral("-1.00");
    m->Txt_CylinderL->setText(QStringLiteral("-+0.50"));
    m->LeftCylinder = QStringLiteral("-+0.50");
    click(m->Cmd_TransposeL);
    // The status is two table entries joined, 131 followed by 132. The axis is left empty here,
    // and the cylinder is still what gets reported.
    EXPECT_EQ(m->Txt_Status->text(), Translate(2, 131) + Translate(2, 132));
    EXPECT_EQ(m->LeftCylinder, u"-+0.50");
}

TEST_F(EntryScreenTest, ReversingASphereSignUpdatesSeAndReaders)
{
    options().Chk_AddSE->setValue(1);
    options().Chk_AutoReadingDetect->setValue(1);
    // Spheres of 2.00 and -2.00 are not a pair of readers, so Reading starts unticked. With no
    // cylinder keyed, the right SE equals the sphere, -2.00.
    keys("2 .00");
    click(m->Txt_SphereL);
    keys("- 2 .00");
    click(m->Txt_SphereR);
    EXPECT_EQ(m->Chk_Reading->value(), 0);
    EXPECT_EQ(m->Txt_RightSE->text(), u"-2.00");

    doubleClick(m->Lbl_SphereR);
    // Reversing the sign of -2.00 removes the minus and writes no plus. The spheres are then both
    // 2.00, which is why Reading becomes ticked below.
    EXPECT_EQ(m->Txt_SphereR->text(), u"2.00");
    EXPECT_EQ(m->RightSphere, u"2.00");
    EXPECT_EQ(BackColor(m->Txt_SphereR), LightGrey());
    EXPECT_EQ(m->Txt_RightSE->text(), u"2.00");
    EXPECT_EQ(m->Chk_Reading->value(), 1);

    doubleClick(m->Lbl_SphereL);
    EXPECT_EQ(m->Txt_SphereL->text(), u"-2.00");
    EXPECT_EQ(BackColor(m->Txt_SphereL), LightYellow());

    // An empty box has no value to reverse, so no lone minus may appear in it.
    m->Txt_SphereL->setText(QString());
    doubleClick(m->Lbl_SphereL);
    EXPECT_TRUE(m->Txt_SphereL->text().isEmpty());
}

TEST_F(EntryScreenTest, ReadersPopupComesOncePerPairAndNotDuringTheRewrite)
{
    auto& dialogs = ScriptedDialogs::instance();
    options().Chk_FlagReaders->setValue(1);
    options().Chk_AutoReadingDetect->setValue(0); // the options tick it with the pop-up
    dialogs.answer(platform::MsgAnswer::Ok);
    keys("+ 2 .00");
    // The button writes two spheres and so runs the detection more than once, yet a single box is
    // expected for the pair.
    click(m->Cmd_BothSphereLeft);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(utf8(dialogs.messages()[0].title), "Readers Detected");
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(u"Readers have been detected.\r\n<Print out label"));
    EXPECT_EQ(m->Chk_Reading->value(), 0) << "ticking is the auto-detection's, not the pop-up's";
    click(m->Txt_SphereR);
    EXPECT_EQ(dialogs.messages().size(), 1u);

    // The once-per-pair mark is cleared on purpose, so that the rewrite flag alone has to hold the
    // box back. Left set, the mark would hide a failure of that flag.
    m->ReaderFlagged = false;
    m->WriteSortedFlag = true;
    options().Chk_AutoReadingDetect->setValue(1);
    click(m->Txt_SphereL);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // The rewrite flag holds back the box, not the detection: Reading is still ticked.
    EXPECT_EQ(m->Chk_Reading->value(), 1);

    // An add of .00 unticks Reading whatever the options.
    options().Chk_AutoReadingDetect->setValue(0);
    m->Txt_AddL->setText(QStringLiteral(".00"));
    EXPECT_EQ(m->Chk_Reading->value(), 0);
    dialogs.expectAllUsed();
}

// A lensmeter reads in hundredths: spheres exactly a quarter apart are still
// one pair of readers, and the axis click that looks again keeps them so.
TEST_F(EntryScreenTest, ReadersInHundredthsAreJudgedOnTheirDecimalValues)
{
    // In binary floating point 2.20 - 1.95 comes out slightly above 0.25, and so does 4.15 - 3.90,
    // so comparing plain differences would reject both pairs. The third pair is really 0.26 apart
    // and must be refused.
    const struct {
        const char *left, *right;
        int reading;
    } cases[] = {
        { "+1.95", "+2.20", 1 },
        { "+3.90", "+4.15", 1 },
        { "+1.95", "+2.21", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.right);
        reload();
        options().Chk_AutoReadingDetect->setValue(1);
        // Starts from the opposite of the expected tick, so a detection that does nothing fails in
        // each case.
        m->Chk_Reading->setValue(1 - c.reading);
        // As the display of a reading writes them.
        m->Txt_SphereL->setText(QString::fromLatin1(c.left));
        m->Txt_SphereR->setText(QString::fromLatin1(c.right));
        keys("9 0");
        click(m->Txt_AxisL);
        EXPECT_EQ(m->Chk_Reading->value(), c.reading);
    }
}

TEST_F(EntryScreenTest, RecallLastBringsBackChildStarsAndAYellowStatus)
{
    options().Chk_AddMinus->setValue(0);
    m->Txt_InventoryNr->setText(QStringLiteral("57"));
    keys("- 1 .00");
    click(m->Txt_SphereL);
    keys("+ .50");
    click(m->Txt_CylinderL);
    // An axis of -5 is a fault and gives the right lens a star, so the recall has stars of both
    // lenses to bring back.
    keys("- 5");
    click(m->Txt_AxisR);
    click(m->Chk_Child);
    // Leaves Child ticked whether or not the click in the middle of the control landed on its tick
    // mark.
    m->Chk_Child->setValue(1);
    m->Chk_Sunglasses->setValue(1);
    m->Txt_comment->setText(QStringLiteral("scratched frame"));
    ASSERT_TRUE(star(true, 1));
    ASSERT_TRUE(star(false, 2));
    // Kept before the screen is changed, because the recall has to restore this very text and not
    // work out another one.
    const QString statusSaved = m->Txt_Status->text();
    m->SaveAsLast();

    // The screen as the save leaves it.
    m->lowerAllStars();
    for (TextBox* box : { m->Txt_SphereL, m->Txt_CylinderL, m->Txt_AxisR })
        box->setText(QString());
    // The window is put into a state that differs from the snapshot in text, stars, ticks, status
    // and number, so that the recall has to restore each of them.
    m->Txt_Status->setText(QStringLiteral("NO ERRORS."));
    setBackColor(m->Txt_Status, White());
    m->Chk_Female->setValue(1);
    m->Chk_Sunglasses->setValue(0);
    m->Txt_comment->setText(QString());
    m->Txt_InventoryNr->setText(QStringLiteral("58"));

    m->RecallLast();
    EXPECT_EQ(m->Txt_InventoryNr->text(), u"57");
    EXPECT_EQ(m->Txt_SphereL->text(), u"-1.00");
    EXPECT_EQ(m->LeftCylinder, u"+.50");
    EXPECT_EQ(m->RightAxis, u"-5");
    EXPECT_EQ(BackColor(m->Txt_SphereL), LightYellow());
    EXPECT_EQ(ticked(), "Child Medium");
    EXPECT_EQ(m->Chk_Sunglasses->value(), 1);
    EXPECT_TRUE(star(true, 1));
    EXPECT_TRUE(star(false, 2));
    // The sphere had no star when the snapshot was taken, so the recall must not raise one.
    EXPECT_FALSE(star(true, 0));
    EXPECT_EQ(m->Txt_Status->text(), statusSaved);
    EXPECT_TRUE(yellowStatus());
    EXPECT_EQ(m->Txt_comment->text(), u"scratched frame");

    // Recalling does not use the snapshot up.
    m->RecallLast();
    EXPECT_EQ(m->Txt_InventoryNr->text(), u"57");
}

TEST_F(EntryScreenTest, ANewPairFreesTheSignKeys)
{
    keys("+ 2 .00");
    click(m->Txt_AddR);
    // The plus pressed for the pair before must not count against the new one. The keypad is empty
    // and not marked as consumed, and the minus below is taken as the sign of the new value.
    m->resetKeypadForNewPair();
    EXPECT_TRUE(m->Txt_Value->text().isEmpty());
    EXPECT_FALSE(m->ValueConsumed);
    keys("- 1 .00");
    EXPECT_EQ(m->Txt_Value->text(), u"-1.00");
    click(m->Txt_SphereL);
    EXPECT_EQ(m->LeftSphere, u"-1.00");
}

TEST_F(EntryScreenTest, TheStarsAndTheKeypadValueAreTheEntrysValues)
{
    // -19.00 is past the sphere limit, so taking it raises the star that the good value -2.00 then
    // has to lower.
    keys("- 1 9 .00");
    EXPECT_EQ(m->entryState().keypad.value, u"-19.00");
    click(m->Txt_SphereL);
    EXPECT_TRUE(star(true, 0));
    EXPECT_TRUE(m->entryState().leftStars[0]);
    // A value another window writes into the keypad box is the one taken.
    m->Txt_Value->setText(QStringLiteral("-2.00"));
    EXPECT_EQ(m->entryState().keypad.value, u"-2.00");
    // Writing into the keypad box also clears the name of the last field. The name returns, as
    // "LSphere", when the value is taken.
    EXPECT_TRUE(m->LastFieldEntered.isEmpty());
    click(m->Txt_SphereL);
    EXPECT_EQ(m->LeftSphere, u"-2.00");
    EXPECT_FALSE(star(true, 0));
    EXPECT_EQ(m->LastFieldEntered, u"LSphere");
    // The save reads the star's value: one raised by code refuses the pair.
    keys("- 1 .00");
    click(m->Txt_SphereR);
    // The right axis was never keyed. The star alone refuses the save, and the sphere checked at
    // the end shows that the pair was not cleared.
    m->setStar(entry::LensBox::AxisR, true);
    EXPECT_TRUE(star(false, 2));
    click(m->Cmd_SaveClear);
    EXPECT_EQ(status(), "Cannot SAVE!  Clear Right error flag.");
    EXPECT_EQ(m->LeftSphere, u"-2.00");
}

TEST_F(EntryScreenTest, TheTagReadsManualEntryInitialsAndTheCommentBox)
{
    m->TypeLensmeter = QStringLiteral("VISIONX VX40");
    m->ExtendCommentOK = true;
    m->Txt_Initials->setText(QStringLiteral("jd"));
    // A label before the save writes the tag into the empty comment box.
    m->Txt_comment->setText(m->ExtendCommentField(QString()));
    // The lensmeter type is turned into its display spelling and the initials into capitals.
    EXPECT_EQ(m->Txt_comment->text(), u"On VisionX VX40 by: JD");
    // With the flag cleared, just the tag already standing in the comment box can stop a second
    // one from being produced.
    m->CommentTagged = false;
    EXPECT_TRUE(m->ExtendCommentField(m->Txt_comment->text()).isEmpty());

    m->Txt_comment->setText(QString());
    // The opposite case: the flag says tagged but the box is empty, so the tag is built again.
    // Manual entry changes its wording from the lensmeter to "Manually".
    m->CommentTagged = true;
    m->Chk_Enter->setValue(1);
    EXPECT_EQ(m->ExtendCommentField(QString()), u"Manually by: JD");
}

TEST_F(EntryScreenTest, MalformedKeyingIsReportedByTheStarsAlone)
{
    QStringList nines;
    // A number of 400 digits is beyond the range of a double, so converting it overflows instead
    // of giving a large value.
    for (int i = 0; i < 400; ++i)
        nines << QStringLiteral("9");
    // Must live as long as the table below, which keeps just a pointer to these bytes.
    const QByteArray longDigits = nines.join(u' ').toLatin1();
    const struct {
        const char* keys;
        bool huge; // beyond every limit; the others the plus rule makes an add
    } cases[] = { { "- -", false }, { "+ -", false }, { "1 .25 .50", false }, { "-", false },
        { longDigits.constData(), true } };
    m->Cmd_TransposeL->show();
    m->Cmd_TransposeR->show();
    for (const auto& c : cases) {
        // Cuts the trace label to 12 characters, because the long case would otherwise print 400
        // keys.
        SCOPED_TRACE(std::string(c.keys).substr(0, 12));
        // Without a clear, a value left unfinished by the case before could run into this one.
        keys("C");
        keys(c.keys);
        // Four buttons put the same bad value into all eight boxes, so each kind of check meets
        // each kind of bad input on both lenses.
        for (CommandButton* both :
            { m->Cmd_BothSphereLeft, m->Cmd_BothCylinderLeft, m->Cmd_BothAxisLeft, m->Cmd_BothAddLeft })
            click(both);
        for (bool left : { true, false }) {
            EXPECT_TRUE(star(left, 0));
            EXPECT_TRUE(star(left, 1));
            EXPECT_TRUE(star(left, 2));
            EXPECT_EQ(star(left, 3), c.huge);
        }
        const QString sphere = m->Txt_SphereL->text();
        for (QWidget* control : std::initializer_list<QWidget*> { m->Cmd_TransposeL, m->Cmd_TransposeR })
            click(control);
        // A value that is no number is not transposed; a huge axis is, and
        // stays reported.
        EXPECT_TRUE(star(true, 2));
        EXPECT_TRUE(star(false, 2));
        if (!c.huge) {
            EXPECT_EQ(m->Txt_SphereL->text(), sphere);
            EXPECT_NE(status().find("must be numeric"), std::string::npos) << status();
        }
        // Nothing is checked after these double-clicks; reversing the sign merely has to get
        // through malformed and very long text.
        for (Label* sphereLabel : { m->Lbl_SphereL, m->Lbl_SphereR })
            doubleClick(sphereLabel);
    }
}

// The whole road of a keyed pair: keypad, boxes, flags, comment and initials,
// the record save's line, and Recall Last.
TEST_F(EntryScreenTest, AKeyedPairIsSavedAndRecalled)
{
    // A fixed clock makes the date and time in the saved record predictable.
    const QDateTime now(QDate(2022, 1, 17), QTime(15, 5, 9));
    platform::setClockForTest(now);
    const QString folder = m_root.filePath(QStringLiteral("Inventory")) + u'/';
    QDir().mkpath(folder);
    // The folder is given to the window and to the options alike, so that both agree on where the
    // inventory file is. It ends in a slash.
    m->Filepath = folder;
    options().Txt_FilePath->setText(folder);
    m->ExtendCommentOK = true;
    m->TypeLensmeter = QStringLiteral("KEYBOARD INPUT");
    m->Chk_Enter->setValue(1);
    m->Txt_InventoryNr->setText(QStringLiteral("57"));

    keys("- 2 .25");
    click(m->Txt_SphereL);
    // Keyed without a sign, .75 is stored as -.75 by the minus rule, which the saved record below
    // confirms.
    keys(".75");
    click(m->Txt_CylinderL);
    keys("9 0");
    click(m->Txt_AxisL);
    keys("- 1 .50");
    click(m->Txt_SphereR);
    keys("2 .50");
    click(m->Cmd_BothAddLeft);
    click(m->Chk_Sunglasses);
    m->Chk_Scratched->setValue(1);
    m->Chk_Female->setValue(1);
    m->Chk_Large->setValue(1);
    m->Txt_comment->setFocus();
    QTest::keyClicks(m->Txt_comment, QStringLiteral("arm bent"));
    QTest::keyClick(m->Txt_comment, Qt::Key_Return);
    // The comma and the quotes are there because the record separates its fields with commas. Each
    // of them ends up as a dash, giving "case- -old-".
    QTest::keyClicks(m->Txt_comment, QStringLiteral("case, \"old\""));
    m->Txt_Initials->setText(QStringLiteral("jdx"));
    ASSERT_EQ(status(), "NO ERRORS.");

    // The handler is called directly, since a simulated click would not give back the outcome of
    // the save.
    ASSERT_EQ(m->Cmd_SaveClear_Click(), SaveOutcome::Saved);
    QFile file(resolveInventoryFile(folder).path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString stamp = platform::regionalShortDate(now.date()) + u',' + platform::regionalLongTime(now.time());
    // After the number come sphere, cylinder, axis and add of the left lens, then the same four of
    // the right. The right cylinder and axis were not keyed and stay empty between their commas.
    // The tag follows the comment with no separator, with the initials in capitals. The whole file
    // is compared, so an extra line would fail too.
    EXPECT_EQ(QString::fromLatin1(file.readAll()),
        QStringLiteral("57,-2.25,-.75,90,2.50,-1.50,,,2.50, 1,0,1,0,1,L, 1,arm bent--case- -old-Manually by: JDX,")
            + stamp + QStringLiteral("\r\n"));
    EXPECT_TRUE(m->InventoryTable[57].Occupied);
    // The save moves on to the next number, and the stored slot is marked as occupied.
    EXPECT_EQ(m->Txt_InventoryNr->text(), u"58");
    EXPECT_TRUE(m->Txt_SphereL->text().isEmpty());
    keys("- 1");
    EXPECT_EQ(m->Txt_Value->text(), u"-1") << "the next pair starts with an empty keypad";

    click(m->Cmd_RecallLast);
    EXPECT_EQ(m->Txt_InventoryNr->text(), u"57");
    EXPECT_EQ(m->Txt_SphereL->text(), u"-2.25");
    EXPECT_EQ(m->LeftCylinder, u"-.75");
    EXPECT_EQ(m->LeftAxis, u"90");
    EXPECT_EQ(m->RightSphere, u"-1.50");
    EXPECT_EQ(m->RightADD, u"2.50");
    EXPECT_EQ(m->Chk_Sunglasses->value(), 1);
    EXPECT_EQ(m->Chk_Scratched->value(), 1);
    EXPECT_EQ(m->Chk_Bi_Trifocal->value(), 1);
    EXPECT_EQ(ticked(), "Female Large") << "the size is not part of the snapshot: it comes from the slot shown";
    // The comment comes back without the "Manually by: JDX" tag, so the second save does not carry
    // the tag twice.
    EXPECT_EQ(m->Txt_comment->text(), u"arm bent--case- -old-");
    EXPECT_EQ(status(), "NO ERRORS.");

    // Saved again, the recalled pair is a second record of 57, once the
    // operator confirms replacing the stored one.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    ASSERT_EQ(m->Cmd_SaveClear_Click(), SaveOutcome::Saved);
    ScriptedDialogs::instance().expectAllUsed();
    // The file is still open from the first check and stands at its end, so it has to be rewound
    // to read both records.
    file.seek(0);
    // The first record begins the file with no line break in front of it, so this pattern matches
    // just the second. A count of 1 means the new record was added behind the old one.
    EXPECT_EQ(file.readAll().count("\r\n57,-2.25,"), 1);
}

} // namespace
