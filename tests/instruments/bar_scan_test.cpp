/*
 * Types scans into the bar-code window's data box and checks what they do to the main window. The
 * timer handler carries the work: it waits until a text has stood still for four ticks, takes it
 * out of the box and treats it as a command word, a lens code with slashes or an OD: or OS: line,
 * and the same ticks take the banners down and bring the focus back. Results show up in the main
 * window's boxes and status line, with some copied in the bar-code window. The tests tick by hand,
 * so order and counts are exact. Tests that unload the windows must run SetUp again before going
 * on.
 */
#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "printing/label_bar_code.h"
#include "printing/label_values.h"
#include "store/number_forms.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Scans typed into the data box by the reader, the timer ticked by hand.
class BarScanTest : public WindowTest {
protected:
    // Also called by tests that unload the windows between cases, because main and bar would
    // otherwise still point at the unloaded ones. Language 1 gives the English texts.
    // BarReaderSbowing is set by hand here, as the window is shown directly and not through the
    // capture button.
    void SetUp() override
    {
        WindowTest::SetUp();
        main = &Forms::Vistrel();
        bar = &Forms::BarReader();
        main->LanguageNumber = 1;
        main->BarReaderSbowing = true;
        bar->show();
    }

    // Calls the timer's handler directly, so a test can say on which tick something happens
    // without waiting for real time.
    void tick(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            bar->Tim_BarCode_Timer();
    }
    // The reader types the text at once; the fourth tick parses it.
    void scan(const QString& text)
    {
        QTest::keyClicks(bar->Txt_BarData, text);
        tick(4);
    }
    void scan(const char* text) { scan(QString::fromLatin1(text)); }

    QStringList lens(bool right) const
    {
        if (right)
            return { main->Txt_SphereR->text(), main->Txt_CylinderR->text(), main->Txt_AxisR->text(),
                main->Txt_AddR->text() };
        return { main->Txt_SphereL->text(), main->Txt_CylinderL->text(), main->Txt_AxisL->text(),
            main->Txt_AddL->text() };
    }
    // The main window's flag, gender and size boxes that are ticked.
    std::string ticked() const
    {
        QStringList names;
        // The order of this list is the order of the names in the expected strings: flags, then
        // gender, then size. Cutting four characters removes Chk_, so Chk_Bi_Trifocal gives
        // Bi_Trifocal.
        for (CheckBox* box : { main->Chk_Sunglasses, main->Chk_Reading, main->Chk_Scratched, main->Chk_Progressive,
                 main->Chk_Bi_Trifocal, main->Chk_Male, main->Chk_Female, main->Chk_Either, main->Chk_Child,
                 main->Chk_Small, main->Chk_Medium, main->Chk_Large }) {
            if (box->value() == 1)
                names << box->objectName().mid(4);
        }
        return utf8(names.join(u' '));
    }

    Frm_Vistrel* main = nullptr;
    Frm_BarReader* bar = nullptr;
};

TEST_F(BarScanTest, AScanTypedAtOnceIsParsedOnItsFourthTick)
{
    QTest::keyClicks(bar->Txt_BarData, QStringLiteral("SUNGL"));
    // Three ticks count the unchanged text and leave it alone; the next one parses it, empties the
    // box and sets the count back to 0 for the scan that follows.
    tick(3);
    EXPECT_EQ(main->Chk_Sunglasses->value(), 0);
    EXPECT_EQ(bar->Txt_BarData->text(), QStringLiteral("SUNGL"));
    tick();
    EXPECT_EQ(main->Chk_Sunglasses->value(), 1);
    EXPECT_EQ(bar->Txt_BarData->text(), QString());
    EXPECT_EQ(bar->BarDataTicks, 0);
}

TEST_F(BarScanTest, ATextThatChangesStartsItsCountAgain)
{
    // Still arriving: each tick that sees more text counts from one.
    QTest::keyClicks(bar->Txt_BarData, QStringLiteral("D-1.3/-.5/18"));
    tick(3);
    QTest::keyClicks(bar->Txt_BarData, QStringLiteral("0/2./82"));
    // The count was 3 when the rest of the code arrived. It starts again, so these ticks make it
    // 1, 2, 3 and the next one parses. Had it run on, the first tick after the new text would have
    // parsed at once, without waiting to see whether more was coming.
    tick(3);
    EXPECT_TRUE(main->Txt_SphereR->text().isEmpty());
    tick();
    EXPECT_EQ(lens(true), (QStringList { "-1.25", "-.50", "180", "2.00" }));
    EXPECT_EQ(main->Chk_Sunglasses->value(), 1);

    // Typed and erased by hand: no count is left for the next scan.
    QTest::keyClicks(bar->Txt_BarData, QStringLiteral("xyz"));
    tick(3);
    bar->Txt_BarData->clear();
    // The tick that finds the box empty drops the count of 3 left by xyz. Without it SCRATCH would
    // be parsed on its first tick.
    tick();
    QTest::keyClicks(bar->Txt_BarData, QStringLiteral("SCRATCH"));
    tick(3);
    EXPECT_EQ(main->Chk_Scratched->value(), 0);
    tick();
    EXPECT_EQ(main->Chk_Scratched->value(), 1);
}

TEST_F(BarScanTest, BannersComeDownOnTheirSeventhAndTenthTick)
{
    scan("D-1.3/-.5/180/2./8A");
    EXPECT_TRUE(Visible(bar->Lbl_RightOK));
    tick(6);
    EXPECT_TRUE(Visible(bar->Lbl_RightOK));
    tick();
    EXPECT_FALSE(Visible(bar->Lbl_RightOK));
    // The mark outlives the banner: it records that the right lens was read, and together with
    // LeftOkShown it decides whether ticks hide the reading-error label. The tick count stops at 6
    // instead of growing for as long as the window stays open.
    EXPECT_TRUE(bar->RightOkShown);
    tick(100);
    EXPECT_EQ(bar->RightOkTicks, 6);

    // Both lenses read: every tick hides the main window's reading-error label.
    scan("S-2.8/0/90/0/MD");
    main->Lbl_ReadingInvalid->show();
    tick();
    EXPECT_FALSE(Visible(main->Lbl_ReadingInvalid));

    // X names no lens, but the text has the slashes of a lens code, so it counts as an entry
    // error. The error also takes back both OK marks, which is why the reading-error label stays
    // visible at the end of this test.
    scan("X-1/2/3/4/00");
    EXPECT_TRUE(Visible(bar->Lbl_EntryError));
    EXPECT_FALSE(bar->LeftOkShown || bar->RightOkShown);
    tick(9);
    EXPECT_TRUE(Visible(bar->Lbl_EntryError));
    tick();
    EXPECT_FALSE(Visible(bar->Lbl_EntryError));
    tick(100);
    EXPECT_EQ(bar->EntryErrorTicks, 9);
    main->Lbl_ReadingInvalid->show();
    tick();
    EXPECT_TRUE(Visible(main->Lbl_ReadingInvalid));
}

TEST_F(BarScanTest, TheFocusGoesBackToTheDataBoxOnlyWhileTheWindowShows)
{
    // A control can have the focus only in the active window, so the window is made active first.
    QApplication::setActiveWindow(bar);
    bar->Cmd_Save->setFocus();
    main->BarReaderSbowing = false;
    // Eleven ticks are enough to move the focus, but they are not counted while BarReaderSbowing
    // is false. Once it is true the count starts from 0: ten ticks leave the focus on Save and the
    // eleventh moves it.
    tick(11);
    EXPECT_FALSE(bar->Txt_BarData->hasFocus());
    EXPECT_EQ(bar->FocusTicks, 0);
    main->BarReaderSbowing = true;
    tick(10);
    EXPECT_FALSE(bar->Txt_BarData->hasFocus());
    tick();
    EXPECT_TRUE(bar->Txt_BarData->hasFocus());
}

// The reader types into whatever has the focus, ending each scan with an
// Enter or a Tab; the volunteer clicks in the window between two scans.
TEST_F(BarScanTest, EveryScanLandsInTheDataBoxWhateverWasClickedOrTypedBefore)
{
    // The focus is looked up again for each key, because a key such as Tab may move it. A scan
    // that goes astray then really lands in the wrong control, as it would with a reader that acts
    // as a keyboard.
    const auto typeAsReader = [](const char* text) {
        for (const char key : std::string(text))
            QTest::keyClick(QApplication::focusWidget(), key);
    };
    const struct {
        const char* before;
        std::function<void(Frm_BarReader&)> act;
        const char* scan;
        bool right;
        QStringList lens;
    } cases[] = {
        { "a scan ended by a Tab", [&](Frm_BarReader&) { typeAsReader("D-1/0/0/0/00\t"); }, "S-2.8/-.3/90/2./64\t",
            false, { "-2.75", "-.25", "90", "2.00" } },
        { "a click on Scratched",
            [](Frm_BarReader& window) { QTest::mouseClick(window.Chk_Scratched, Qt::LeftButton); },
            "OD: -1.00 -0.50 180\r", true, { "-1.00 ", "-0.50 ", "180 ", "" } },
        { "a click on Expand Window",
            [](Frm_BarReader& window) { QTest::mouseClick(window.Cmd_ExpandWindow, Qt::LeftButton); },
            "D-1.3/-.5/180/2./00\r", true, { "-1.25", "-.50", "180", "2.00" } },
        { "a click on a number step",
            [](Frm_BarReader& window) { QTest::mouseClick(window.Cmd_UpInvNr1, Qt::LeftButton); }, "S-1/0/0/0/MD\r",
            false, { "-1.00", "", "", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Forms::unloadAll();
        SetUp();
        bar->setSizeTwips(17745, 3270); // expanded: the flag boxes in view
        QApplication::setActiveWindow(bar);
        bar->Txt_BarData->setFocus();
        c.act(*bar);
        // Parses the scan typed by the first case. Four ticks stay short of the eleventh, on which
        // the timer moves the focus by itself, so the timer is not what brings it back here.
        tick(4);
        // Read after the click, so the click's own change does not count. The OD: line contains
        // blanks, and a blank toggles a check box that has the focus: had Scratched kept it,
        // typing the line would change this value.
        const int scratched = main->Chk_Scratched->value();
        typeAsReader(c.scan);
        EXPECT_TRUE(bar->Txt_BarData->hasFocus());
        tick(4);
        EXPECT_EQ(lens(c.right), c.lens);
        EXPECT_EQ(main->Chk_Scratched->value(), scratched);
    }
}

// A volunteer scans the second code of a label before the first was parsed:
// the reader's Enter or Tab ends each scan, and each is read on its own.
TEST_F(BarScanTest, ScansTypedOneAfterTheOtherAreReadOneByOne)
{
    const struct {
        const char* typed;
        QStringList right, left;
        const char* pd;
        const char* status;
    } cases[] = {
        { "D-1.3/-.5/180/2./8A\rS-2.8/-.3/90/2./64\r", { "-1.25", "-.50", "180", "2.00" },
            { "-2.75", "-.25", "90", "2.00" }, "64", "NO ERRORS." },
        { "S-2.8/-.3/90/2./64\tD-1.3/-.5/180/2./8A\t", { "-1.25", "-.50", "180", "2.00" },
            { "-2.75", "-.25", "90", "2.00" }, "64", "NO ERRORS." },
        { "D-1/0/0/0/00\rD-1/0/0/0/00\r", { "-1.00", "", "", "" }, { "", "", "", "" }, "", "Right: already Entered!" },
        { "SUNGL\rS-2/0/0/0/LG\rRIGHTCLR\r", { "", "", "", "" }, { "-2.00", "", "", "" }, "LG", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Forms::unloadAll();
        SetUp();
        // The characters \r and \t are sent as the Enter and Tab keys, which is what separates the
        // scans. No tick runs in between, so the whole sequence is waiting before the first parse.
        for (const char key : std::string(c.typed))
            QTest::keyClick(bar->Txt_BarData, key);
        // Twelve ticks are enough for three scans at four ticks each. In the case with the same
        // right code twice, the second is refused and its text stays on the status line; in the
        // last case RIGHTCLR empties that line again.
        tick(12);
        EXPECT_EQ(bar->Txt_BarData->text(), QString());
        EXPECT_EQ(lens(true), c.right);
        EXPECT_EQ(lens(false), c.left);
        EXPECT_EQ(utf8(main->Txt_PD->text()), c.pd);
        EXPECT_EQ(utf8(main->Txt_Status->text()), c.status);
    }
    // These look at what the last case left behind: the flag from SUNGL and the size from the left
    // code's LG. RIGHTCLR emptied the right lens and touched neither.
    EXPECT_EQ(main->Chk_Sunglasses->value(), 1);
    EXPECT_EQ(main->Chk_Large->value(), 1);
}

// On a busy machine the reader's keys wait in the queue and reach the data
// box in bursts, several scans between two ticks or a tick in the middle of
// a scan. Each scan still ends at the key the reader ends it with; a reader
// set to end with a line feed types a key that only its text names.
TEST_F(BarScanTest, EachScanEndsAtItsEndKeyHoweverTheKeysAndTicksInterleave)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } endKeys[] = {
        { "Enter", Qt::Key_Return, Qt::NoModifier, "\r" },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r" },
        { "Tab", Qt::Key_Tab, Qt::NoModifier, "\t" },
        { "line feed", 0x0a, Qt::NoModifier, "\n" },
    };
    const QString first = QStringLiteral("D-2.3/-.5/90/0/00");
    const QString second = QStringLiteral("S-1.8/0/0/0/MD");
    const struct {
        const char* name;
        // Number of keys delivered before the ticks run. A count equal to the whole sequence, with
        // 0 ticks, leaves the parsing to the twelve ticks at the end.
        qsizetype keysBeforeTicks; // -1: a tick after every key
        int ticks;
    } phases[] = {
        { "both scans queued before a tick", first.size() + 1 + second.size() + 1, 0 },
        { "the first parsed while the second arrives", first.size() + 1 + 5, 4 },
        { "a tick after every key", -1, 1 },
    };
    for (const auto& end : endKeys) {
        for (const auto& phase : phases) {
            SCOPED_TRACE(std::string(end.name) + ", " + phase.name);
            Forms::unloadAll();
            SetUp();
            std::vector<std::pair<int, QString>> keys;
            for (const QString& scan : { first, second }) {
                for (const QChar c : scan)
                    keys.emplace_back(c.unicode(), QString(c));
                keys.emplace_back(end.key, QString::fromLatin1(end.text));
            }
            // The first scan has 17 characters and the second 14, which makes 33 keys with the two
            // end keys. The middle phase ticks after 17 + 1 + 5 = 23 keys: the first scan is
            // complete and S-1.8 has arrived. The four ticks may parse the first but must leave
            // the start of the second in place.
            for (qsizetype i = 0; i < qsizetype(keys.size()); ++i) {
                const auto& [key, text] = keys[std::size_t(i)];
                const Qt::KeyboardModifiers modifiers = key == end.key ? end.modifiers : Qt::NoModifier;
                // A posted event waits in the queue, which owns it from then on, until
                // processEvents delivers it; QTest::keyClicks would deliver at once and could not
                // build up a burst. The characters can serve as key codes because Qt's codes for
                // digits, capitals and these signs equal their ASCII values.
                QCoreApplication::postEvent(bar->Txt_BarData, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
                QCoreApplication::postEvent(bar->Txt_BarData, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
                if (phase.keysBeforeTicks < 0 || i + 1 == phase.keysBeforeTicks) {
                    QCoreApplication::processEvents();
                    tick(phase.ticks);
                }
            }
            QCoreApplication::processEvents();
            tick(12);
            EXPECT_EQ(lens(true), (QStringList { "-2.25", "-.50", "90", "" }));
            EXPECT_EQ(lens(false), (QStringList { "-1.75", "", "", "" }));
            EXPECT_EQ(utf8(main->Txt_PD->text()), "MD");
            EXPECT_EQ(bar->Txt_BarData->text(), QString());
            // A scan cut in two would lose its tail, and a right code whose tail is not two hex
            // digits brings up a message box.
            EXPECT_TRUE(ScriptedDialogs::instance().messages().empty()) << "no box blames the label";
        }
    }
}

TEST_F(BarScanTest, CopyBoxesPassEveryChangeOnAndUntickTheirPartners)
{
    bar->Chk_Female->setValue(1);
    EXPECT_EQ(main->Chk_Female->value(), 1);
    EXPECT_EQ(bar->Chk_Either->value(), 0);
    EXPECT_EQ(main->Chk_Either->value(), 0);

    bar->Chk_Sunglasses->setValue(1);
    // Ticking and unticking are both passed on, so the main box ends at 0 and not at the first
    // value.
    bar->Chk_Sunglasses->setValue(0);
    EXPECT_EQ(main->Chk_Sunglasses->value(), 0);

    bar->Chk_Large->setValue(1);
    // Joins the Medium boxes of the two windows into one text: ticking Large has to untick both.
    EXPECT_EQ(utf8(QString::number(bar->Chk_Medium->value()) + QString::number(main->Chk_Medium->value())), "00");
    EXPECT_EQ(main->Chk_Large->value(), 1);

    // A copy set to the value it already has passes nothing on.
    main->Chk_Reading->setValue(1);
    // The copy is already 0, so setting it to 0 is no change and the main box keeps its 1. The two
    // windows can therefore differ after the main box is set directly.
    bar->Chk_Reading->setValue(0);
    EXPECT_EQ(main->Chk_Reading->value(), 1);

    bar->Txt_PD->setText(QStringLiteral("64"));
    EXPECT_EQ(main->Txt_PD->text(), QStringLiteral("64"));
}

TEST_F(BarScanTest, ExpandWindowGrowsOnlyFromTheNormalHeight)
{
    EXPECT_EQ(bar->HeightTwips(), 1900);
    bar->Cmd_ExpandWindow->click();
    // From the loaded height of 1900 the first click only reaches 1995, the normal height, and the
    // caption stays. The next click goes from 1995 to 3270, and the one after that back to 1995.
    // The caption is chosen during the click, so a changed language shows at the next one.
    EXPECT_EQ(bar->HeightTwips(), 1995);
    EXPECT_EQ(bar->Cmd_ExpandWindow->text(), QStringLiteral("&Expand Window"));
    bar->Cmd_ExpandWindow->click();
    EXPECT_EQ(bar->HeightTwips(), 3270);
    EXPECT_EQ(bar->Cmd_ExpandWindow->text(), QStringLiteral("&Shrink Window"));
    main->LanguageNumber = 2;
    bar->Cmd_ExpandWindow->click();
    EXPECT_EQ(bar->HeightTwips(), 1995);
    EXPECT_EQ(bar->Cmd_ExpandWindow->text(), QStringLiteral("Maximizar Ventana"));
}

TEST_F(BarScanTest, HideAndToKeyboardCloseTheWindowOnlyWithAnEmptyDataBox)
{
    QTest::keyClicks(bar->Txt_BarData, QStringLiteral("D-1"));
    bar->Cmd_BarReaderHide->click();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(main->BarReaderSbowing);

    // With text still in the data box, this button does its switch to keyboard entry in full and
    // merely leaves the window open. Closing it afterwards takes an empty box and another click.
    bar->Cmd_SwitchKeyboard->click();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(main->KeyboardNoSave);
    EXPECT_TRUE(Visible(main->Lbl_HelpManual));
    EXPECT_TRUE(Forms::GetOptions().Opt_KeyboardInput->value());
    EXPECT_EQ(main->TypeLensmeter, QStringLiteral("KEYBOARD INPUT"));

    bar->Txt_BarData->clear();
    bar->Cmd_BarReaderHide->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(main->BarReaderSbowing);
}

TEST_F(BarScanTest, NumberStepsWriteTheMainNumberBackAsANumber)
{
    main->Txt_InventoryNr->setText(QStringLiteral("000120"));
    // The text is read as a number, so 000120 plus 100 is written back as 220 without its leading
    // zeros.
    bar->Cmd_UpInvNr100->click();
    EXPECT_EQ(main->Txt_InventoryNr->text(), QStringLiteral("220"));
    bar->Cmd_DownInvNr1->click();
    EXPECT_EQ(main->Txt_InventoryNr->text(), QStringLiteral("219"));
    bar->Cmd_UpInvNr10000->click();
    EXPECT_EQ(main->Txt_InventoryNr->text(), QStringLiteral("10219"));

    // The main number box keeps the number within 1 to 32401.
    for (int step = 0; step < 3; ++step)
        bar->Cmd_UpInvNr10000->click();
    // From 10219 three steps would lead to 40219, which is cut to 32401. Below, 5 minus 10 would
    // be -5 and becomes 1.
    EXPECT_EQ(leadingNumber(main->Txt_InventoryNr->text()), 32401);
    main->Txt_InventoryNr->setText(QStringLiteral("5"));
    bar->Cmd_DownInvNr10->click();
    EXPECT_EQ(leadingNumber(main->Txt_InventoryNr->text()), 1);
}

TEST_F(BarScanTest, ARightLensCodeFillsTheLensWithItsFlagsAndGender)
{
    scan("D-1.3/-.5/180/2./8A");
    EXPECT_EQ(lens(true), (QStringList { "-1.25", "-.50", "180", "2.00" }));
    EXPECT_EQ(main->RightSphere, QStringLiteral("-1.25"));
    EXPECT_EQ(main->RightADD, QStringLiteral("2.00"));
    // The tail 8A gives sunglasses, scratched and female. Medium is the size ticked at the start;
    // a right code carries no size.
    EXPECT_EQ(ticked(), "Sunglasses Scratched Female Medium");
    EXPECT_EQ(bar->Chk_Either->value(), 0);
    EXPECT_EQ(main->Txt_comment->text(), QStringLiteral("Barcoded"));
    EXPECT_TRUE(Visible(bar->Lbl_RightOK));
    EXPECT_EQ(BackColor(main->Txt_SphereR), platform::colorFromBgr(0x0080FFFF));
    // Make ADDs Equal (ticked by default) fills the empty left add.
    EXPECT_EQ(main->Txt_AddL->text(), QStringLiteral("2.00"));

    // A small s is accepted like S. The cylinder of 0 leaves its box empty, and the axis of 90 is
    // dropped with it, since an axis has no meaning without a cylinder.
    scan("s-2.8/0/90/0/MD");
    // The add check makes the adds equal: the left add 0 takes the right one.
    EXPECT_EQ(lens(false), (QStringList { "-2.75", "", "", "2.00" }));
    EXPECT_TRUE(main->LeftCylinder.isEmpty() && main->LeftAxis.isEmpty());
    EXPECT_EQ(main->pd, QStringLiteral("MD"));
    EXPECT_EQ(bar->Txt_PD->text(), QStringLiteral("MD"));
    EXPECT_EQ(main->Txt_PD->text(), QStringLiteral("MD"));
    EXPECT_EQ(main->Chk_Medium->value(), 1);
    EXPECT_TRUE(Visible(bar->Lbl_LeftOK));
}

TEST_F(BarScanTest, AnAddOfZeroLeavesTheAddBoxEmpty)
{
    // Switched off so that neither add box can be filled from the other lens. Both 0 and 0.0 must
    // then leave their own box empty. The tail 20 ticks Progressive.
    Forms::GetOptions().Chk_AddEqual->setValue(0);
    for (const char* code : { "D1/0/0/0/20", "S1/0/0/0.0/MD" })
        scan(code);
    EXPECT_EQ(main->Txt_AddR->text(), QString());
    EXPECT_EQ(main->Txt_AddL->text(), QString());
    EXPECT_EQ(main->Chk_Progressive->value(), 1);
}

TEST_F(BarScanTest, UncutLensCodesFillRightThenLeftThenAreRefused)
{
    Forms::GetOptions().Txt_LensAxis->setText(QStringLiteral("90"));
    bar->Chk_Sunglasses->setValue(1);
    // An L code names no side and goes to the first lens that is empty, right before left. The
    // scanned axis is 0, so the 90 from the options is used because there is a cylinder. The tail
    // FF is not read as flags: it ticks nothing, and the Sunglasses ticked before is cleared.
    scan("L-1.5/-.8/0/0/FF");
    EXPECT_EQ(lens(true), (QStringList { "-1.50", "-.75", "90", "" }));
    EXPECT_EQ(ticked(), "Either Medium");
    scan("L2/0/0/0/SM");
    EXPECT_EQ(lens(false), (QStringList { "2.00", "", "", "" }));
    // The scanned SM is ignored as well: an uncut lens gets MD and Medium. With no cylinder the
    // axis stays empty in spite of the 90 in the options.
    EXPECT_EQ(main->Txt_PD->text(), QStringLiteral("MD"));
    EXPECT_EQ(main->Chk_Medium->value(), 1);
    scan("L3/0/0/0/");
    EXPECT_EQ(main->Txt_Status->text(), QStringLiteral("BOTH Entered..SAVE now?"));
    EXPECT_EQ(lens(false), (QStringList { "2.00", "", "", "" }));
}

struct RefusalCase {
    const char* why;
    const char* rightSphere;
    const char* leftSphere;
    const char* scanned;
    const char* status;
};

TEST_F(BarScanTest, AFilledLensIsRefusedWithATextThatDependsOnTheOtherLens)
{
    const RefusalCase cases[] = {
        { "right code, left empty", "1.00", "", "D2/0/0/0/00", "Right: already Entered!" },
        { "right code, both filled", "1.00", "1.00", "D2/0/0/0/00", "BOTH Entered..SAVE now?" },
        { "left code, right empty", "", "1.00", "S2/0/0/0/MD", "Left:  already Entered!" },
        { "left code, both filled", "1.00", "1.00", "S2/0/0/0/MD", "BOTH Entered..SAVE now?" },
        { "right line, left empty", "1.00", "", "OD: 2 0 0", "Right:  already Entered!" },
        { "left line, both filled", "1.00", "1.00", "OS: 2 0 0", "BOTH Entered..SAVE now?" },
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The sphere boxes alone decide whether a lens counts as filled; the other boxes are not
        // set up here.
        main->Txt_SphereR->setText(QString::fromLatin1(c.rightSphere));
        main->Txt_SphereL->setText(QString::fromLatin1(c.leftSphere));
        main->Txt_comment->clear();
        scan(c.scanned);
        EXPECT_EQ(utf8(main->Txt_Status->text()), c.status);
        EXPECT_EQ(BackColor(main->Txt_Status), platform::colorFromBgr(0x0080FFFF));
        EXPECT_EQ(main->Txt_SphereR->text(), QString::fromLatin1(c.rightSphere));
        EXPECT_EQ(main->Txt_SphereL->text(), QString::fromLatin1(c.leftSphere));
        // A refused scan must not leave its mark in the comment, which an accepted lens code fills
        // with Barcoded.
        EXPECT_EQ(main->Txt_comment->text(), QString());
    }
}

TEST_F(BarScanTest, MakeAddsEqualFillsOnlyAnEmptyAdd)
{
    scan("D-1/0/0/2./00");
    EXPECT_EQ(main->Txt_AddL->text(), QStringLiteral("2.00"));
    // The left add already holds the 2.00 copied from the right lens. That does not make the left
    // lens count as entered, because its sphere is empty, so the scan goes through and puts its
    // own 2.50 there. The right add is not empty and keeps its 2.00.
    scan("S-1/0/0/2.5/MD");
    EXPECT_EQ(main->Txt_AddL->text(), QStringLiteral("2.50"));
    EXPECT_EQ(main->Txt_AddR->text(), QStringLiteral("2.00"));
}

TEST_F(BarScanTest, AFlagsTailThatIsNotTwoHexDigitsIsReportedAndReadsAsNoFlag)
{
    for (const char* tail : { "", "Z", "8" }) {
        SCOPED_TRACE(tail);
        // The sphere is emptied because the scan of the round before filled it, and a filled lens
        // would be refused before its flags matter. Progressive is ticked so that reading as no
        // flag can be seen to clear it.
        main->Txt_SphereR->clear();
        bar->Chk_Progressive->setValue(1);
        ScriptedDialogs::instance().reset();
        // The answer is queued before the scan because the box comes up during the parse, which
        // goes on only once it has been answered.
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        scan(QStringLiteral("D-1.3/-.5/180/2./") + QString::fromLatin1(tail));
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const platform::MessageRequest& box = ScriptedDialogs::instance().messages().front();
        EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
        EXPECT_EQ(box.title, QStringLiteral("Barcode Flags Field Error!..."));
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("                 Barcode Flags field error!\r\nDefaulting")));
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("send to Dravenor\r\nfor analysis.")));
        EXPECT_EQ(ticked(), "Either Medium");
        EXPECT_EQ(main->Txt_SphereR->text(), QStringLiteral("-1.25"));
    }
}

TEST_F(BarScanTest, TheSamePdAsThePreviousPairStillReachesTheMainWindow)
{
    scan("S1/0/0/0/64");
    EXPECT_EQ(main->Txt_PD->text(), QStringLiteral("64"));
    // What the save does to the pair: the main boxes emptied, the copy not.
    main->Txt_SphereL->clear();
    main->Txt_PD->clear();
    // The bar-code window's PD box still holds 64, so writing 64 into it again is no change and
    // would pass nothing on. The main window has to receive the PD all the same.
    scan("S2/0/0/0/64");
    EXPECT_EQ(main->Txt_PD->text(), QStringLiteral("64"));
    EXPECT_EQ(main->pd, QStringLiteral("64"));
}

TEST_F(BarScanTest, ACodeThatFillsNoSphereRaisesEntryErrorNotOk)
{
    scan("D/-.5/90/0/00");
    EXPECT_FALSE(Visible(bar->Lbl_RightOK));
    EXPECT_TRUE(Visible(bar->Lbl_EntryError));
    // The values that could be read are kept although the sphere is missing. What the entry error
    // withholds is the OK mark, and without both marks the reading-error label is left alone.
    EXPECT_EQ(main->Txt_CylinderR->text(), QStringLiteral("-.50"));
    scan("S/0/0/0/MD");
    EXPECT_FALSE(Visible(bar->Lbl_LeftOK));
    EXPECT_FALSE(bar->LeftOkShown || bar->RightOkShown);
    main->Lbl_ReadingInvalid->show();
    tick();
    EXPECT_TRUE(Visible(main->Lbl_ReadingInvalid));
}

struct CommandCase {
    const char* scanned;
    const char* ticked; // the main window's boxes afterwards
};

TEST_F(BarScanTest, CommandWordsTickTheMainWindowsBoxes)
{
    const CommandCase cases[] = {
        { "FEMALE", "Female Medium" },
        { "MALE", "Male Medium" },
        { "XMALE", "Either Medium" },
        { "CHILD", "Child Medium" },
        { "LARGE", "Either Large" },
        { "SMALL", "Either Small" },
        { "READGL", "Reading Either Medium" },
        { "PROGRES", "Progressive Either Medium" },
        { "BIFOCAL", "Bi_Trifocal Either Medium" },
        { "SUNGL", "Sunglasses Either Medium" },
        { "SCRATCH", "Scratched Either Medium" },
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.scanned);
        // Each word starts from the same state, no flag with Either and Medium, so the expected
        // text shows just what that word changed. FEMALE and XMALE contain MALE, so a match on
        // part of the text would tick the wrong gender.
        for (CheckBox* box : { main->Chk_Sunglasses, main->Chk_Reading, main->Chk_Scratched, main->Chk_Progressive,
                 main->Chk_Bi_Trifocal })
            box->setValue(0);
        main->Chk_Either->setValue(1);
        main->Chk_Medium->setValue(1);
        scan(c.scanned);
        EXPECT_EQ(ticked(), c.ticked);
    }

    for (CheckBox* box :
        { main->Chk_Sunglasses, main->Chk_Reading, main->Chk_Scratched, main->Chk_Progressive, main->Chk_Bi_Trifocal })
        box->setValue(1);
    scan("RESET");
    // RESET clears the other four flags but leaves Bi_Trifocal ticked.
    EXPECT_EQ(ticked(), "Bi_Trifocal Either Medium");
}

TEST_F(BarScanTest, LensClearCommandsEmptyOneLensAndTheStatusLine)
{
    scan("D-1.3/-.5/180/2./00");
    scan("S-2.8/-1/90/1/MD");
    main->showStatusRefusal(QStringLiteral("x"));
    scan("LEFTCLR");
    // The left add stays empty although the right one still holds 2.00: clearing a lens does not
    // set off the filling of an empty add. The status line loses both its text and its colour.
    EXPECT_EQ(lens(false), (QStringList { "", "", "", "" }));
    EXPECT_TRUE(main->LeftSphere.isEmpty() && main->LeftADD.isEmpty());
    EXPECT_EQ(lens(true), (QStringList { "-1.25", "-.50", "180", "2.00" }));
    EXPECT_EQ(main->Txt_Status->text(), QString());
    EXPECT_EQ(BackColor(main->Txt_Status), platform::colorFromBgr(0x00FFFFFF));
    scan("rightclr");
    EXPECT_EQ(lens(true), (QStringList { "", "", "", "" }));
    EXPECT_TRUE(main->RightSphere.isEmpty());
}

struct OcrCase {
    const char* why;
    const char* line;
    QStringList right, left;
    // What remains ticked after the line is read. Either is left as it was at the start; the size
    // boxes are cleared before each line, so a size here comes from the line itself.
    const char* ticked;
    const char* pd;
};

TEST_F(BarScanTest, OcrLinesFillOneLensWordByWord)
{
    const OcrCase cases[] = {
        { "a right line keeps each word's blank", "OD: -1.00 -0.50 180 +2.00", { "-1.00 ", "-0.50 ", "180 ", "+2.00 " },
            { "", "", "", "+2.00 " }, "Bi_Trifocal Either", "" },
        { "a minus against the marker stays", "OD:-1.00 -0.50 180", { "-1.00 ", "-0.50 ", "180 ", "" },
            { "", "", "", "" }, "Either", "" },
        { "both markers fill the right lens only", "OS: 1 2 3 OD: 4 5 6", { "4 ", "5 ", "6 ", "" }, { "", "", "", "" },
            "Either", "" },
        { "a left line with its PD", "OS: + 1.25 - 0.75 90 +2.00 PD: 64", { "", "", "", "+2.00 " },
            { "+1.25 ", "-0.75 ", "90 ", "+2.00 " }, "Bi_Trifocal Either", "64" },
        { "a left line with a size", "OS: 1 2 3 PD: LG", { "", "", "", "" }, { "1 ", "2 ", "3 ", "" }, "Either Large",
            "" },
        { "an unreadable PD is Medium", "OS: 1 2 3 PD: XX", { "", "", "", "" }, { "1 ", "2 ", "3 ", "" },
            "Either Medium", "" },
        { "a left line that ends after the axis", "OS: 1 2 3", { "", "", "", "" }, { "1 ", "2 ", "3 ", "" }, "Either",
            "" },
        { "a line that runs out", "OD: -1.00", { "-1.00 ", "", "", "" }, { "", "", "", "" }, "Either", "" },
        { "no marker changes nothing", "SUN BIF READ 64MM", { "", "", "", "" }, { "", "", "", "" }, "Either", "" },
    };
    for (const OcrCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A sphere left from the line before would make the next one be refused as already
        // entered.
        for (TextBox* box : { main->Txt_SphereR, main->Txt_CylinderR, main->Txt_AxisR, main->Txt_AddR,
                 main->Txt_SphereL, main->Txt_CylinderL, main->Txt_AxisL, main->Txt_AddL, main->Txt_PD })
            box->clear();
        for (CheckBox* box :
            { main->Chk_Bi_Trifocal, main->Chk_Sunglasses, main->Chk_Small, main->Chk_Medium, main->Chk_Large })
            box->setValue(0);
        main->Txt_comment->clear();
        scan(c.line);
        // Each word is stored with one blank after it, and a sign standing apart is joined to its
        // number: + 1.25 becomes +1.25 and a blank. An add read for one lens also fills the
        // other's empty add box and ticks Bi_Trifocal.
        EXPECT_EQ(lens(true), c.right);
        EXPECT_EQ(lens(false), c.left);
        EXPECT_EQ(ticked(), c.ticked);
        // A number after PD: goes into the PD box. A size word ticks its box instead and leaves
        // the PD empty, and a word that is neither ticks Medium.
        EXPECT_EQ(utf8(main->Txt_PD->text()), c.pd);
        // Unlike a lens code, a line read this way writes no Barcoded comment and shows no OK
        // banner.
        EXPECT_EQ(main->Txt_comment->text(), QString());
        EXPECT_FALSE(Visible(bar->Lbl_RightOK) || Visible(bar->Lbl_LeftOK));
    }
}

// What a charity has lying around gets scanned too: nothing is taken from it,
// and the status line says so in the operator's language.
TEST_F(BarScanTest, AScanThatIsNoCommandLensCodeOrReadingIsRefusedAloud)
{
    const char* const unusable[] = {
        "012345678905", // a product's UPC
        "4006381333931", // an EAN
        "SIZE 52, \"ROUND\" 'B'", // a Code 128 text
        "THANK YOU FOR YOUR DONATION OF EYE GLASSES TO THOSE IN NEED", // a QR's text
    };
    const struct {
        qint16 language;
        const char* status;
    } languages[] = {
        { 1, "Scan not used: it is not a command, a lens code from a label or an OD: or OS: line." },
        { 2,
            "Lectura no usada: no es una orden, ni el c\u00f3digo de una lente de una etiqueta, ni una l\u00ednea "
            "OD: u OS:." },
    };
    for (const auto& [language, status] : languages) {
        main->LanguageNumber = language;
        for (const char* text : unusable) {
            SCOPED_TRACE(text);
            // Emptied before each scan, so the text found afterwards is from this scan and not
            // from the one before.
            main->Txt_Status->clear();
            scan(text);
            EXPECT_EQ(main->Txt_Status->text(), QString::fromUtf8(status));
            EXPECT_EQ(BackColor(main->Txt_Status), QColor(255, 255, 128));
            EXPECT_EQ(lens(true), (QStringList { "", "", "", "" }));
            EXPECT_EQ(lens(false), (QStringList { "", "", "", "" }));
            EXPECT_EQ(ticked(), "Either Medium");
            EXPECT_EQ(main->Txt_comment->text(), QString());
        }
    }
}

// Answers the flags-field box only after the reader has typed the next scan
// and the timer has ticked on, as it does while the box is open.
class TypingResponder final : public platform::DialogResponder {
public:
    // Called for each box that comes up, unlike an action that is used once; the count in boxes
    // shows how many there were.
    std::function<void()> whileOpen;
    int boxes = 0;
    platform::MsgAnswer message(const platform::MessageRequest&) override
    {
        ++boxes;
        if (whileOpen)
            whileOpen();
        return platform::MsgAnswer::Ok;
    }
    std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
};

TEST_F(BarScanTest, AScanTypedWhileAParseWaitsIsParsedLater)
{
    TypingResponder responder;
    // The code scanned below has no tail, so its parse stops at the flags box and this runs
    // meanwhile. Ten ticks would be enough to parse SUNGL twice over, but a parse under way keeps
    // them from starting another.
    responder.whileOpen = [this] {
        QTest::keyClicks(bar->Txt_BarData, QStringLiteral("SUNGL"));
        tick(10);
    };
    platform::setDialogResponder(&responder);
    scan("D-1.3/-.5/180/2./");
    platform::setDialogResponder(&ScriptedDialogs::instance());

    EXPECT_EQ(responder.boxes, 1);
    EXPECT_EQ(main->Txt_SphereR->text(), QStringLiteral("-1.25"));
    EXPECT_EQ(main->Chk_Sunglasses->value(), 0);
    // The first scan had left the box before the message came up, so what stands here is the
    // second scan alone. Finishing the first parse must not wipe it, and it still needs four ticks
    // of its own.
    EXPECT_EQ(bar->Txt_BarData->text(), QStringLiteral("SUNGL"));
    tick(4);
    EXPECT_EQ(main->Chk_Sunglasses->value(), 1);
    EXPECT_EQ(bar->Txt_BarData->text(), QString());
}

TEST_F(BarScanTest, MalformedTextsLeaveTheProgramStanding)
{
    const QString malformed[] = {
        QStringLiteral("/"),
        QStringLiteral("D"),
        QStringLiteral("D/"),
        QStringLiteral("S///////"),
        QStringLiteral("OD:"),
        QStringLiteral("OS: PD:"),
        QStringLiteral("OS: 1 2 3 4 PD:"),
        QStringLiteral("D\x01\x7f/\t/\r/"),
        QString::fromUtf8("S\xc3\xa9/\xe2\x82\xac/90/1/\xc3\x9f"),
        QStringLiteral("D1e999.5/1.2.3/-/+/8A"),
        QString(32767, u'/'),
        QString(32767, u'D'),
        QStringLiteral("OD:") + QString(5000, u' '),
    };
    for (const QString& text : malformed) {
        SCOPED_TRACE(utf8(text.left(20)));
        // An emptied sphere lets each text reach the parser's work on the values instead of being
        // turned away because the lens is filled.
        for (TextBox* box : { main->Txt_SphereR, main->Txt_SphereL })
            box->clear();
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        // Set as a whole instead of typed: control characters would otherwise act as keys, and
        // texts of thousands of characters would take long to type.
        bar->Txt_BarData->setText(text);
        tick(4);
        EXPECT_EQ(bar->Txt_BarData->text(), QString());
        // One answer is queued, so one flags box is allowed. A second would mean that a single
        // text was reported twice.
        EXPECT_LE(ScriptedDialogs::instance().messages().size(), 1u);
        ScriptedDialogs::instance().reset();
    }
}

TEST_F(BarScanTest, InSpanishEachLensCodeIsCheckedAsItsOwnLens)
{
    main->LanguageNumber = 2;
    // The sphere of -20 raises a star, and it must be the left one: the right star is still hidden
    // at this point and comes up only with the right lens's own scan.
    scan("S-20/0/0/0/MD");
    EXPECT_TRUE(Visible(main->Lbl_StarL[0]));
    EXPECT_FALSE(Visible(main->Lbl_StarR[0]));
    scan("D-20/0/0/0/00");
    EXPECT_TRUE(Visible(main->Lbl_StarR[0]));
    EXPECT_EQ(main->Txt_comment->text(), QStringLiteral("C\u00f3digo de barras"));
}

TEST_F(BarScanTest, PrintRunsTheMainWindowsPrintCommand)
{
    // The print command waits for a reading; each clock reading moves time on.
    platform::setMonotonicForTest(0);
    // Each reading of the clock moves it on by 100, so a wait that polls the clock comes to its
    // end at once instead of taking real time.
    platform::setMonotonicStepForTest(100);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    scan("print");
    // The real clock is put back before the ASSERT, which leaves the test on failure and would
    // hand the stopped clock on to the next test.
    platform::setMonotonicForTest(std::nullopt);
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().title, QStringLiteral("Zero Label not allowed!"));
}

TEST_F(BarScanTest, ALabelsBarCodesTypedBackGiveThePair)
{
    const LensBoxes right { "-1.25", "-.50", "180", "2.00" };
    const LensBoxes left { "-2.75", "-.75", "90", "2.00" };
    LabelFlags flags;
    flags.sunglasses = flags.progressive = flags.scratched = flags.male = true;
    // The right lens is printed with D and its flag digits, the left with S and the PD 64, as on a
    // label. The printed text goes through barCodeContent first, because the reader types only the
    // content of a bar code.
    for (const auto& [code, boxes, tail] :
        { std::tuple { "D", right, flagsCode(flags) }, std::tuple { "S", left, QStringLiteral("64") } }) {
        const QString printed
            = LabelBarCode(QString::fromLatin1(code), lensLabelValues(boxes, true, LabelStyle::Brief), tail);
        scan(barCodeContent(printed));
    }
    EXPECT_EQ(lens(true), (QStringList { "-1.25", "-.50", "180", "2.00" }));
    EXPECT_EQ(lens(false), (QStringList { "-2.75", "-.75", "90", "2.00" }));
    // No size is ticked: the PD of 64 in the left code has replaced the Medium from the start.
    EXPECT_EQ(ticked(), "Sunglasses Scratched Progressive Male");
    EXPECT_EQ(main->Txt_PD->text(), QStringLiteral("64"));
}

TEST_F(BarScanTest, EachTypedCharacterRunsTheReadingGlassesDetection)
{
    Forms::GetOptions().Chk_AutoReadingDetect->setValue(1);
    main->Txt_SphereR->setText(QStringLiteral("2.00"));
    main->Txt_SphereL->setText(QStringLiteral("2.00"));
    for (const char* key : { "S", "U" }) {
        // Unticked before each key, so the tick found afterwards was set by that key alone. No
        // timer tick runs here; the typing itself sets off the detection.
        main->Chk_Reading->setValue(0);
        QTest::keyClicks(bar->Txt_BarData, QString::fromLatin1(key));
        EXPECT_EQ(main->Chk_Reading->value(), 1) << key;
    }
}

TEST_F(BarScanTest, NavigationButtonsAndCommandsFindAndFreeSlots)
{
    for (int slot : { 8, 9, 11, 12 })
        main->InventoryTable[slot].Occupied = true;
    main->Txt_InventoryNr->setText(QStringLiteral("10"));
    bar->Cmd_LastBlank->click();
    // Going down from 10 passes the occupied 9 and 8 and stops at 7. Going up from 7 passes them
    // again and stops at 10, and NEXT then passes 11 and 12 to reach 13. The scanned words follow
    // the same path as the buttons.
    EXPECT_EQ(leadingNumber(main->Txt_InventoryNr->text()), 7);
    bar->Cmd_NextBlank->click();
    EXPECT_EQ(leadingNumber(main->Txt_InventoryNr->text()), 10);
    scan("NEXT");
    EXPECT_EQ(leadingNumber(main->Txt_InventoryNr->text()), 13);
    scan("LAST");
    EXPECT_EQ(leadingNumber(main->Txt_InventoryNr->text()), 10);

    // Clear Record frees the slot of the number shown, once confirmed.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    // Two answers, one for the button and one for the scanned CLEAR. The check at the end makes
    // sure that both asked before freeing a slot.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    main->Txt_InventoryNr->setText(QStringLiteral("9"));
    bar->Cmd_ClearRecord->click();
    EXPECT_FALSE(main->InventoryTable[9].Occupied);
    main->Txt_InventoryNr->setText(QStringLiteral("11"));
    scan("CLEAR");
    EXPECT_FALSE(main->InventoryTable[11].Occupied);
    // The slot next to the cleared one must stay occupied: clearing works on the number shown and
    // nothing else.
    EXPECT_TRUE(main->InventoryTable[12].Occupied);
    ScriptedDialogs::instance().expectAllUsed();
}

} // namespace
