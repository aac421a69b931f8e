/*
 * Drives the main window's print command from start to end and checks the recorded jobs or PDF
 * files, the questions asked, the status texts and the state left for the next print. keyPair
 * fills the screen, ScriptedDialogs holds the answers to message boxes, and zero-delay timers act
 * while the command waits in its event loop. The cases share the one main window, so loops restart
 * the recording or set FirstTimePrint again before the same pair is printed once more. Tests that
 * need real paper sizes, words or bar codes install a PDF printer instead of the recorded one.
 */
#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "instruments/reading_checks.h"
#include "line_text.h"
#include "options/Frm_GetOptions.h"
#include "pdf_read_back.h"
#include "platform/clock.h"
#include "platform/file_faults.h"
#include "platform/print_job.h"
#include "platform/printers.h"
#include "printing/paper_lookup.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using platform::MsgAnswer;

const QString kLabelWriter = QStringLiteral("LabelWriter 450");
const QString kRefuser = QStringLiteral("Jammed LabelWriter");

// The main window as the start-up leaves it for keypad entry, printing to a
// label printer whose jobs the test reads back; the clock moves on by itself
// while the command waits.
class PrintCommandTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        platform::setInstalledPrintersForTest(
            { { kLabelWriter, platform::labelPrinterPapers(), platform::PrinterOutput::Discard },
                { kRefuser, platform::labelPrinterPapers(), platform::PrinterOutput::Refuse } },
            kLabelWriter);
        // Recording starts afresh for each test. Loops call this again between cases, so that
        // jobCount speaks of one case alone.
        platform::startRecordingJobs();
        platform::setMonotonicForTest(0);
        platform::setMonotonicStepForTest(50);
        // The date is printed on the text-only label, where a test expects 12/15/2026; a running
        // calendar would break that text.
        platform::setClockForTest(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        Frm_Vistrel& main = Forms::Vistrel();
        main.LanguageNumber = 1;
        // With FirstTimePrint set, a print is not taken for a duplicate. A successful print clears
        // it, and a refused one leaves it set so that a retry is not questioned.
        main.FirstTimePrint = true;
        main.LastPrinted = -1;
        main.TypeLensmeter = QStringLiteral("KEYBOARD INPUT");
        main.Txt_InventoryNr->setText(QStringLiteral("00123"));
    }
    void TearDown() override
    {
        platform::stopRecordingJobs();
        WindowTest::TearDown();
    }

    static Frm_Vistrel& main() { return Forms::Vistrel(); }
    static Frm_GetOptions& options() { return Forms::GetOptions(); }

    // A bifocal for a woman, medium frame; it raises no warning.
    static void keyPair()
    {
        // Sets just these boxes. A PD, a comment or another flag from an earlier case stays, so a
        // loop that changes those has to set or clear them itself.
        Frm_Vistrel& m = main();
        m.Txt_SphereR->setText(QStringLiteral("-1.25"));
        m.Txt_CylinderR->setText(QStringLiteral("-0.50"));
        m.Txt_AxisR->setText(QStringLiteral("90"));
        m.Txt_AddR->setText(QStringLiteral("2.00"));
        m.Txt_SphereL->setText(QStringLiteral("0.75"));
        m.Txt_CylinderL->setText(QStringLiteral("-0.25"));
        m.Txt_AxisL->setText(QStringLiteral("180"));
        m.Txt_AddL->setText(QStringLiteral("2.00"));
        m.Chk_Bi_Trifocal->setValue(1);
        m.Chk_Female->setValue(1);
        m.Chk_Medium->setValue(1);
    }

    static qsizetype jobCount() { return platform::recordedJobs().size(); }
    // value() gives an empty entry for an index past the end, so a missing job or line shows up as
    // a failed comparison and not as a crash.
    static QStringList job(qsizetype i) { return described(platform::recordedJobs().value(i).lines); }
    static const std::vector<platform::MessageRequest>& asked() { return ScriptedDialogs::instance().messages(); }
};

TEST_F(PrintCommandTest, PrintsTheChosenStyleAndRecordsThePrint)
{
    keyPair();
    options().Opt_PrintDetailed->setValue(true);
    main().PrintInventoryNr = QStringLiteral("YES");
    main().Cmd_PrintSelection->click();

    ASSERT_EQ(jobCount(), 1);
    EXPECT_TRUE(platform::recordedJobs()[0].taken);
    EXPECT_EQ(platform::recordedJobs()[0].printerName, kLabelWriter);
    const QStringList lines = job(0);
    // The medium box appears as the size tag MD at the end of the line, because the PD box is
    // empty.
    EXPECT_EQ(lines.value(2), QStringLiteral("C10|      -1.25   -.50   90    2.00    +.75    -.25  180    2.00  MD"));
    EXPECT_EQ(lines.value(4), QStringLiteral("D15|  *D-1.25/-.5/90/2./12*"));
    // The right lens's code ends in the flags: 1 for the bifocal and 2 for the woman. The detailed
    // style keeps -1.25 unrounded, where the brief one would write -1.3.
    EXPECT_EQ(lines.value(9), QStringLiteral("C10|       OS:   +.75     -.25   180     2.00   MD          [ 0123 ]"));
    EXPECT_EQ(main().LabelSizeTag, QStringLiteral("MD"));
    EXPECT_EQ(main().Lbl_PrintSuccess->text(), QStringLiteral("00123 printed successfully..."));
    // Kept as a number, without the leading zeros of "00123".
    EXPECT_EQ(main().LastPrinted, 123);
    EXPECT_FALSE(main().FirstTimePrint);
    EXPECT_EQ(main().SaveTxt_InventoryNr, QStringLiteral("00123"));
    // The print has stored the pair as the last reading. The next print compares the screen with
    // it to find a duplicate.
    EXPECT_TRUE(main().MatchLastReading());
    EXPECT_TRUE(asked().empty());
}

// A lens box whose text is no number would print as a 0 the operator never
// measured; the label waits until the box is put right, and says which one.
TEST_F(PrintCommandTest, ALensValueThatIsNoNumberIsNotPrinted)
{
    Frm_Vistrel& m = main();
    keyPair();
    // A plus cylinder keyed under the minus rule.
    options().Chk_AddMinus->setValue(1);
    QTest::mouseClick(m.Cmd_Plus, Qt::LeftButton);
    // The digit and fraction fields of the keypad are found by object name. Plus, 0 and 50 are
    // clicked before the left cylinder box, which then takes the value put together.
    QTest::mouseClick(m.findChild<TextBox*>(QStringLiteral("Txt_0")), Qt::LeftButton);
    QTest::mouseClick(m.findChild<TextBox*>(QStringLiteral("Txt_50")), Qt::LeftButton);
    QTest::mouseClick(m.Txt_CylinderL, Qt::LeftButton);
    // The rest of the test depends on the keypad leaving this text, which is no number, so the
    // test stops here if it does not.
    ASSERT_EQ(m.Txt_CylinderL->text(), QStringLiteral("-+0.50"));

    struct Case {
        const char* behaviour;
        int language;
        const char* rightAxis;
        const char* status;
    };
    const Case cases[] = {
        { "the two signs", 1, "90", "Label 00123 NOT printed: Left: Cylinder must be numeric!" },
        { "in Spanish", 2, "90", "Etiqueta 00123 NO impresa: Izquierda: ¡El cilindro debe ser numérico!" },
        { "a letter O in the axis, named first", 1, "9O", "Label 00123 NOT printed: Right: Axis must be numeric!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The left cylinder stays wrong through all three cases. The last one spoils the right
        // axis as well, and the message then names the right lens, so one fault is reported at a
        // time, the right lens first.
        m.LanguageNumber = qint16(c.language);
        m.Txt_AxisR->setText(QString::fromLatin1(c.rightAxis));
        m.Cmd_PrintSelection->click();
        EXPECT_EQ(jobCount(), 0);
        EXPECT_EQ(m.Txt_Status->text(), QString::fromUtf8(c.status));
        // A refused label leaves the flag set, so the corrected pair below prints without a
        // question about duplicates.
        EXPECT_TRUE(m.FirstTimePrint);
    }

    m.Txt_AxisR->setText(QStringLiteral("90"));
    m.Txt_CylinderL->setText(QStringLiteral("-0.50"));
    m.Cmd_PrintSelection->click();
    EXPECT_EQ(jobCount(), 1);
    EXPECT_TRUE(asked().empty());
}

// A stored pair comes back on the screen with the tag its save wrote; its
// label must not tag the comment again, or the next save keeps both tags.
TEST_F(PrintCommandTest, TheBriefLabelTagsACommentOnlyOnce)
{
    const struct {
        const char* behaviour;
        const char* instrument;
        int manualEntry;
        const char* comment;
        const char* initials;
        // The tag is "Manually by:" with the initials for a keyed pair and "On AL200" for one
        // measured on that instrument. In the third row the initials are already in the comment,
        // so just the instrument is added. In the last row "kx" is added in capitals.
        const char* afterwards;
    } cases[] = {
        { "a stored keyed pair keeps its one tag", "KEYBOARD INPUT", 1, "Manually by: KX", "KX", "Manually by: KX" },
        { "a stored measured pair keeps its one tag", "REICHERT AL200", 0, "dusty On AL200", "", "dusty On AL200" },
        { "initials already named are not added", "REICHERT AL200", 0, "bent by: KX", "KX", "bent by: KXOn AL200" },
        { "a typed comment still gets the tag", "KEYBOARD INPUT", 1, "bent", "kx", "bentManually by: KX" },
    };
    options().Opt_PrintBrief->setValue(true);
    main().ExtendCommentOK = true; // as the start-up leaves it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        platform::startRecordingJobs();
        keyPair();
        main().TypeLensmeter = QString::fromLatin1(c.instrument);
        main().Chk_Enter->setValue(c.manualEntry);
        main().Txt_comment->setText(QString::fromLatin1(c.comment));
        main().Txt_Initials->setText(QString::fromLatin1(c.initials));
        // CommentTagged is cleared as well, so the tag already written in the comment is what has
        // to prevent a second one.
        main().CommentTagged = false;
        main().FirstTimePrint = true;
        main().Cmd_PrintSelection->click();
        ASSERT_EQ(jobCount(), 1);
        EXPECT_EQ(main().Txt_comment->text(), QString::fromLatin1(c.afterwards));
    }
}

TEST_F(PrintCommandTest, StylesReadTheirSettingsOffTheScreen)
{
    struct Case {
        const char* behaviour;
        // A pointer to the option button's member, so a row can name its style before the options
        // window is looked up; the loop applies it to options().
        OptionButton* Frm_GetOptions::*style;
        const char* stock;
        bool addSE;
        const char* pdBox;
        bool maleHidden;
        qsizetype jobs;
        std::vector<std::pair<int, const char*>> lines; // job 0, line index -> text
    };
    // In the first row the PD of 64 wins over the ticked medium size and ends the left lens's
    // code, whose sphere of 0.75 is rounded to .8. The uncut lenses give two jobs, but the
    // expected lines are looked up in the first one alone, which is the right lens's.
    const std::vector<Case> cases = {
        { "brief with the SE boxes and a PD", &Frm_GetOptions::Opt_PrintBrief, nullptr, true, "64", false, 1,
            { { 2, "C12|OS: +.75   -.25  180  {+.63}   2.00         PD:64" }, { 8, "D15|  *S.8/-.3/180/2./64*" } } },
        { "text-only on the short stock", &Frm_GetOptions::Opt_PrintBriefOnly, "30336 Short Address Label", false, "",
            false, 1,
            { { 1, "C8|OD:  -1.25   -.50   90   2.00   " },
                { 3, "C6| [ BiFocal, For Female      ( 12/15/2026 ) ]" } } },
        { "uncut lenses, two jobs", &Frm_GetOptions::Opt_PrintLens, nullptr, false, "", false, 2,
            { { 1, "C14| SPH:  -1.25  CYL:  -.50  [00123] - R" } } },
        { "a hidden gender box says nothing", &Frm_GetOptions::Opt_PrintBrief, nullptr, false, "", true, 1,
            { { 5, "D15|  *D-1.3/-.5/90/2./10*" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        platform::startRecordingJobs();
        keyPair();
        (options().*c.style)->setValue(true);
        if (c.stock)
            options().Cmb_PrintBriefOnly->setText(QString::fromLatin1(c.stock));
        options().Chk_AddSE->setValue(c.addSE ? 1 : 0);
        // Filled in for each row, whether the SE is wanted or not, so that Chk_AddSE alone decides
        // whether it reaches the label.
        main().Txt_LeftSE->setText(QStringLiteral("+.63"));
        main().Txt_PD->setText(QString::fromLatin1(c.pdBox));
        // The male box is ticked and then hidden. The code ends in 10, with 1 for the bifocal and
        // 0 in the place of the gender, so a hidden box adds nothing even when ticked.
        if (c.maleHidden) {
            main().Chk_Male->setValue(1);
            main().Chk_Male->hide();
        }
        // The rows print the same pair again and again. Without this the second row would count as
        // a duplicate, wait for a change and ask.
        main().FirstTimePrint = true;
        main().Cmd_PrintSelection_Click();
        ASSERT_EQ(jobCount(), c.jobs);
        for (const auto& [index, text] : c.lines)
            EXPECT_EQ(job(0).value(index), QString::fromLatin1(text));
    }
}

TEST_F(PrintCommandTest, WaitsForAReading)
{
    // The answer is scripted before the command runs, because the message box opens inside the
    // call and is answered there.
    ScriptedDialogs::instance().answer(MsgAnswer::Ok);
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 0);
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked()[0].text, QStringLiteral("Cannot print an all zeros label."));
    EXPECT_EQ(asked()[0].title, QStringLiteral("Zero Label not allowed!"));
    EXPECT_EQ(asked()[0].icon, platform::MsgIcon::Exclamation);

    // A reading that arrives within the wait is printed; a right sphere is enough.
    QTimer::singleShot(0, [] { main().Txt_SphereR->setText(QStringLiteral("-2.00")); });
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 1);
    // Still the one question from the first attempt: the reading ended the second wait without
    // another message.
    EXPECT_EQ(asked().size(), 1u);
}

// Runs the same pair through the duplicate check four times: the first print goes straight out and
// stores the snapshot, No holds the second back, Yes lets the third go, and a changed box makes
// the fourth a new label that needs no answer.
TEST_F(PrintCommandTest, DuplicateAsksAfterTheWaitAndAChangeEndsIt)
{
    keyPair();
    main().Cmd_PrintSelection_Click();
    ASSERT_EQ(jobCount(), 1);

    ScriptedDialogs::instance().answer(MsgAnswer::No);
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 1);
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked()[0].text, QStringLiteral("Print Anyway?"));
    EXPECT_EQ(asked()[0].title, QStringLiteral("Duplicate label!"));
    EXPECT_EQ(asked()[0].buttons, platform::MsgButtons::YesNo);

    ScriptedDialogs::instance().answer(MsgAnswer::Yes);
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 2);

    // Any of the snapshot's items, even a check box, changed during the wait.
    QTimer::singleShot(0, [] { main().Chk_Scratched->setValue(1); });
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 3);
    // The third job brought no third question, so the change alone ended the wait.
    EXPECT_EQ(asked().size(), 2u);
    ScriptedDialogs::instance().expectAllUsed();
}

// The waits sleep in the event loop: on the real clock, the rounds it runs
// over a wait stay far below those of a loop that polls the clock.
TEST_F(PrintCommandTest, TheWaitsLeaveTheProcessorIdle)
{
    // Gives up the clock that SetUp set and uses the real one. With a clock that jumps ahead the
    // waits would end early and the number of rounds would mean nothing.
    platform::setMonotonicForTest(std::nullopt);
    const struct {
        const char* wait;
        bool pairPrintedBefore;
        MsgAnswer answer;
        qint64 waitMs;
    } cases[] = {
        { "for a reading", false, MsgAnswer::Ok, 1000 },
        { "for a changed entry", true, MsgAnswer::No, 5000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        if (c.pairPrintedBefore) {
            keyPair();
            main().Cmd_PrintSelection->click();
            ASSERT_EQ(jobCount(), 1);
        }
        ScriptedDialogs::instance().answer(c.answer);
        int rounds = 0;
        // awake is sent each time the dispatcher returns from waiting, so the count follows how
        // often the event loop wakes. It is connected just for the length of the command.
        const QMetaObject::Connection counting = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&rounds] { ++rounds; });
        main().Cmd_PrintSelection->click();
        QObject::disconnect(counting);
        ASSERT_EQ(asked().size(), 1u) << "the wait ran to its end";
        // Twenty rounds a second at most, besides the events themselves; a
        // poll of the clock runs hundreds.
        EXPECT_LT(rounds, 100 * c.waitMs / 1000);
        ScriptedDialogs::instance().reset();
    }
}

TEST_F(PrintCommandTest, ClearedOrRenumberedDuringTheWaitPrintsNothing)
{
    keyPair();
    main().Cmd_PrintSelection_Click();
    ASSERT_EQ(jobCount(), 1);

    // Both spheres are emptied while the duplicate wait runs. The command then finds no reading on
    // screen and refuses, and the Yes in the script does not make it print.
    QTimer::singleShot(0, [] {
        main().Txt_SphereL->clear();
        main().Txt_SphereR->clear();
    });
    ScriptedDialogs::instance().answer(MsgAnswer::Yes);
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 1);
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("===> Too Soon. Try Printing Again <==="));
    EXPECT_EQ(BackColor(main().Txt_Status), QColor(255, 255, 0));

    // The wait saw another pair come on screen: nobody confirmed it.
    keyPair();
    // Stores the pair on screen as the last reading, so that the next print counts as a duplicate
    // and waits. Without a wait the number could not change in the middle of the command.
    main().SaveLastReading();
    // A stored pair comes on screen with the new number; an empty slot would
    // clear the screen and be refused as too soon.
    main().InventoryTable[124].Occupied = true;
    QTimer::singleShot(0, [] { main().Txt_InventoryNr->setText(QStringLiteral("00124")); });
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 1);
    // The message names 00123, the number the print was asked for, and not 00124, which is on
    // screen by then.
    EXPECT_EQ(main().Txt_Status->text(),
        QStringLiteral("Label 00123 NOT printed: the inventory number changed while it waited."));
}

TEST_F(PrintCommandTest, APrintAskedForDuringAWaitIsIgnored)
{
    // The timer fires inside the outer command's wait. keyPair brings the reading that wait is
    // for, and the inner call arrives while the outer one is still busy, so one job in all is
    // expected.
    QTimer::singleShot(0, [] {
        keyPair();
        main().Cmd_PrintSelection_Click(); // from the automatic print, say
    });
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 1);
    // The busy mark has to be gone once the outer command returns, or later prints would be
    // refused as well.
    EXPECT_FALSE(main().PrintBusy.isSet());
}

// A print asked for while one waits is refused with the reason; the waiting
// one prints.
TEST_F(PrintCommandTest, APrintAskedForDuringAWaitSaysWhyItIsRefused)
{
    const struct {
        const char* control;
        std::function<void()> fire;
        int language;
        const char* status;
    } cases[] = {
        { "the Print button again", [] { QTest::mouseClick(main().Cmd_PrintSelection, Qt::LeftButton); }, 1,
            "A label is being printed; try again when it is done." },
        { "the bar-code window's Print", [] { Forms::BarReader().Cmd_Print->click(); }, 1,
            "A label is being printed; try again when it is done." },
        { "the bar-code window's Print in Spanish", [] { Forms::BarReader().Cmd_Print->click(); }, 2,
            "Se está imprimiendo una etiqueta; inténtelo de nuevo cuando termine." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        platform::startRecordingJobs();
        main().LanguageNumber = qint16(c.language);
        main().FirstTimePrint = true; // no duplicate of the case before
        // With both spheres empty the outer print has to wait for a reading, which gives the timer
        // below its chance to ask for another print.
        for (TextBox* box : { main().Txt_SphereL, main().Txt_SphereR })
            box->clear();
        QString refusal;
        QTimer::singleShot(0, [&] {
            keyPair();
            c.fire();
            // Read at once, while the outer command is still waiting, because that command goes on
            // to print afterwards and may write its own status.
            refusal = main().Txt_Status->text();
        });
        main().Cmd_PrintSelection->click();
        EXPECT_EQ(refusal, QString::fromUtf8(c.status));
        EXPECT_EQ(jobCount(), 1);
    }
}

// A scan read into the bar-code window but not yet parsed came before the
// click on its Print: the label shows the screen as that scan leaves it.
TEST_F(PrintCommandTest, TheBarCodeWindowsPrintTakesTheWaitingScanFirst)
{
    // The two scans change the screen in opposite ways. CLEAR empties the boxes, so the print ends
    // in the question about an all zeros label; SUNGL ticks a flag that keyPair does not set, so
    // the word on the label can come from the scan alone.
    const struct {
        const char* behaviour;
        const char* scan;
        const char* onLabel; // nullptr: nothing is printed
        const char* asked;
    } cases[] = {
        { "a CLEAR leaves nothing to print", "CLEAR", nullptr, "Cannot print an all zeros label." },
        { "a flag scanned is on the label", "SUNGL", "Sunglasses", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        platform::startRecordingJobs();
        ScriptedDialogs::instance().reset();
        Frm_BarReader& bar = Forms::BarReader();
        main().BarReaderSbowing = true;
        bar.show();
        keyPair();
        // The window is shared by the cases, so the flag is put back by hand before the scan.
        main().Chk_Sunglasses->setValue(0);
        if (c.asked)
            ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        // Types the scan without calling the timer's handler, as other tests do to parse it, so
        // the text is still waiting in the box when Print is clicked.
        QTest::keyClicks(bar.Txt_BarData, QString::fromLatin1(c.scan));
        QTest::mouseClick(bar.Cmd_Print, Qt::LeftButton);

        EXPECT_EQ(bar.Txt_BarData->text(), QString()) << "the scan was taken";
        // After CLEAR the sphere keyed above is gone; after a flag scan it must still be there.
        EXPECT_EQ(main().Txt_SphereR->text().isEmpty(), !c.onLabel);
        ASSERT_EQ(jobCount(), c.onLabel ? 1 : 0);
        if (c.onLabel) {
            EXPECT_TRUE(job(0).join(u'\n').contains(QString::fromLatin1(c.onLabel)))
                << job(0).join(u'\n').toStdString();
        }
        ASSERT_EQ(asked().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(asked()[0].text, QString::fromLatin1(c.asked));
        }
        ScriptedDialogs::instance().expectAllUsed();
    }
}

TEST_F(PrintCommandTest, WarningsAskBeforePrinting)
{
    // A line of 36 equals signs closes each warning. Two warnings are joined with nothing between
    // them, so the carriage return here is what parts them.
    const QString rule = QString(36, u'=') + u'\r';
    const QString addDifference = QStringLiteral("Left & right add difference should not be greater than .75\r"
                                                 " Ideally the difference should be .25 or no greater than .50\r"
                                                 "  You should remeasure these glasses to verify.\r")
        + rule;
    const QString lowAdd = QStringLiteral("Left or right add should not be less than or equal to .75.\r"
                                          " Optometrists never prescribe glasses with this low an add.\r"
                                          "  These may not be Progressive or BiFocal glasses.\r"
                                          "   You should remeasure these glasses to verify.\r")
        + rule;
    const QString clearGlass = QStringLiteral("Glasses are clear glass and cannot be useful in an optical clinic.\r"
                                              " Set these glasses aside to be evaluated.\r")
        + rule;
    struct Case {
        const char* behaviour;
        const char *sphere, *addR, *addL;
        bool biTrifocal;
        QString warning; // empty: printed without a question
    };
    // Adds of 2.00 and 0.75 differ by 1.25, more than .75, and .75 is itself too low, so both
    // texts appear. 2.00 and 1.25 differ by exactly .75, which is still allowed. An empty add
    // beside a filled one counts as too low, but two empty ones raise nothing. For clear glass .25
    // still counts and .26 does not, and a ticked bifocal box rules it out.
    const std::vector<Case> cases = {
        { "difference and an add at the minimum", "-1.25", "2.00", "0.75", true, addDifference + lowAdd },
        { "a difference of .75 raises nothing", "-1.25", "2.00", "1.25", true, {} },
        { "a difference of 1.00", "-1.25", "2.25", "1.25", true, addDifference },
        { "a missing add is too low", "-1.25", "2.00", "", true, addDifference + lowAdd },
        { "clear glass replaces the add warnings", "0.25", "2.00", "0.75", false, clearGlass },
        { "bifocal clear glass is no clear glass", "0.25", "", "", true, {} },
        { "a sphere of 0.26 is no clear glass", "0.26", "", "", false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ScriptedDialogs::instance().reset();
        platform::startRecordingJobs();
        main().FirstTimePrint = true;
        // A number that no print here would set. Finding 7 again after Cancel shows that the
        // cancelled print did not record itself.
        main().LastPrinted = 7;
        // keyPair is not used here, so cylinders and axes are emptied to leave the sphere, the
        // adds and the bifocal box to decide the outcome.
        for (TextBox* box : { main().Txt_CylinderR, main().Txt_CylinderL, main().Txt_AxisR, main().Txt_AxisL })
            box->clear();
        main().Txt_SphereR->setText(QString::fromLatin1(c.sphere));
        main().Txt_SphereL->setText(QStringLiteral("0"));
        main().Txt_AddR->setText(QString::fromLatin1(c.addR));
        main().Txt_AddL->setText(QString::fromLatin1(c.addL));
        main().Chk_Bi_Trifocal->setValue(c.biTrifocal ? 1 : 0);
        // An answer is scripted just where a question is expected.
        if (!c.warning.isEmpty())
            ScriptedDialogs::instance().answer(MsgAnswer::Cancel);
        main().Cmd_PrintSelection_Click();
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(asked().empty());
            EXPECT_EQ(jobCount(), 1);
            continue;
        }
        ASSERT_EQ(asked().size(), 1u);
        EXPECT_EQ(asked()[0].text, c.warning + QStringLiteral(" Click OK to print anyway and CANCEL to remeasure."));
        EXPECT_EQ(asked()[0].title, QStringLiteral("Warning! Glasses may have been measured improperly."));
        EXPECT_EQ(asked()[0].buttons, platform::MsgButtons::OkCancel);
        EXPECT_EQ(jobCount(), 0);
        EXPECT_EQ(main().LastPrinted, 7);
        // Cancelling is the operator's own choice, so no status text and no yellow field are left
        // behind.
        EXPECT_TRUE(main().Txt_Status->text().isEmpty());
        EXPECT_EQ(BackColor(main().Txt_Status), QColor(255, 255, 255));
    }
}

TEST_F(PrintCommandTest, TheFirstWarningLogsTheReadingOnScreenEvenOnCancel)
{
    // Creates the folder of the log before the command runs, so that the log has a place to be
    // written.
    QDir().mkpath(QFileInfo(diagnosticLogPath()).path());
    main().Txt_Reading->setText(QStringLiteral("the instrument's reading"));
    // Clear glass with an add difference: the add line is logged, which
    // discards the reading, so the clear-glass line finds none to log.
    main().Txt_SphereR->setText(QStringLiteral("0.25"));
    main().Txt_SphereL->setText(QStringLiteral("0"));
    main().Txt_AddR->setText(QStringLiteral("2.00"));
    main().Txt_AddL->setText(QStringLiteral("0.75"));
    ScriptedDialogs::instance().answer(MsgAnswer::Cancel);
    main().Cmd_PrintSelection_Click();

    ASSERT_EQ(asked().size(), 1u);
    EXPECT_TRUE(asked()[0].text.startsWith(QStringLiteral("Glasses are clear glass")));
    EXPECT_EQ(jobCount(), 0);
    EXPECT_TRUE(main().Txt_Reading->text().isEmpty());
    QFile log(diagnosticLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Splitting a file that ends in one line feed gives the line and an empty rest, so a size of 2
    // means that exactly one line was logged.
    ASSERT_EQ(lines.size(), 2); // one line and its end
    EXPECT_TRUE(lines[0].startsWith("Left & right add difference should not be greater than .75 .  By:"));
    EXPECT_TRUE(lines[0].contains("the instrument's reading"));
}

TEST_F(PrintCommandTest, VisionXAsksWhetherProgressive)
{
    main().TypeLensmeter = QStringLiteral("VISIONX VX40");
    main().Txt_Reading->setText(QStringLiteral("reading"));
    keyPair();
    // keyPair ticks the bifocal box, so it is unticked afterwards. The add of 2.00 then depends on
    // the answer about progressive glasses to stay on the label.
    main().Chk_Bi_Trifocal->setValue(0);
    main().LtypPosition = 5;
    ScriptedDialogs::instance().answer(MsgAnswer::Yes);
    main().Cmd_PrintSelection_Click();
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked()[0].text, QStringLiteral("Are these progressive glasses?\r(Look at lensmeter screen icon)"));
    EXPECT_EQ(asked()[0].title, QStringLiteral("Take notice!"));
    EXPECT_EQ(main().Chk_Progressive->value(), 1);
    // Ticked, the add stays on the label and in its code.
    EXPECT_EQ(job(0).value(5), QStringLiteral("D15|  *D-1.3/-.5/90/2./22*"));

    // The lens type the reading carried.
    main().Chk_Progressive->setValue(0);
    // Counted from 1, the eighth character of this text is the P of "PRO", right behind "LTYP=".
    // With the position at 8 the type is read from the reading and the box is ticked without a
    // question; with it at 5 the operator was asked.
    main().RawReading[main().ParseIndex] = QStringLiteral("xxLTYP=PRO");
    main().LtypPosition = 8;
    main().FirstTimePrint = true;
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(main().Chk_Progressive->value(), 1);
    EXPECT_EQ(asked().size(), 1u);

    // With print after measurement on, nothing is asked or read.
    main().Chk_Progressive->setValue(0);
    main().LtypPosition = 5;
    // The position is back at 5, which led to the question at the start of this test, so the
    // option alone accounts for the silence here.
    options().Opt_AfterON->setValue(true);
    main().FirstTimePrint = true;
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(main().Chk_Progressive->value(), 0);
    EXPECT_EQ(asked().size(), 1u);
}

TEST_F(PrintCommandTest, PaperOfTheStockOrAsItWas)
{
    keyPair();
    // With no form name the command leaves the printer's paper alone: no current size is set and
    // PaperID keeps -1. Once a stock is named, PaperID must match the size the printer was given.
    main().PrinterFormName.clear();
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(jobCount(), 1);
    EXPECT_FALSE(platform::currentPaperSize().has_value());
    EXPECT_EQ(main().PaperID, -1);

    main().PrinterFormName = QStringLiteral("30252 Address");
    main().FirstTimePrint = true;
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(platform::currentPaper()->name, QStringLiteral("30252 Address"));
    EXPECT_EQ(main().PaperID, platform::currentPaperSize());
}

TEST_F(PrintCommandTest, RefusedLabelIsReportedAndARetryIsNoDuplicate)
{
    ASSERT_TRUE(platform::setCurrentPrinter(kRefuser));
    keyPair();
    main().Cmd_PrintSelection_Click();
    const QString failure
        = QStringLiteral("00123 NOT printed: the printer \"Jammed LabelWriter\" did not take the label.");
    EXPECT_EQ(main().Lbl_PrintSuccess->text(), failure);
    EXPECT_EQ(main().Txt_Status->text(), failure);
    EXPECT_TRUE(main().FirstTimePrint);
    EXPECT_TRUE(main().SaveTxt_InventoryNr.isEmpty());
    // The automatic print does not try it again at every parse.
    EXPECT_EQ(main().LastPrinted, 123);

    ASSERT_TRUE(platform::setCurrentPrinter(kLabelWriter));
    // FirstTimePrint is not set by hand here. The refused print left it true, and that is what
    // keeps the duplicate question away from the retry.
    main().Cmd_PrintSelection_Click();
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(main().Lbl_PrintSuccess->text(), QStringLiteral("00123 printed successfully..."));

    // An empty list stands for a computer without printers. The message then speaks of no chosen
    // printer and gives no name.
    platform::setInstalledPrintersForTest({});
    main().FirstTimePrint = true;
    main().Cmd_PrintSelection_Click();
    EXPECT_EQ(main().Lbl_PrintSuccess->text(), QStringLiteral("00123 NOT printed: no printer is chosen."));
}

// "00123 printed successfully..." speaks of the pair printed: it goes when
// the screen moves to another number or the slot is cleared, and stays
// while the printed pair is still the one on screen.
TEST_F(PrintCommandTest, ThePrintsWordGoesWhenTheScreenLeavesThePairPrinted)
{
    const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    // The save reads the lens variables the keypad's checks leave.
    const auto savableWithoutFile = [] {
        Frm_Vistrel& m = main();
        m.Filepath = QStringLiteral("NOFILE");
        m.FormStartup = false;
        m.KeyboardNoSave = false;
        const std::pair<QString*, TextBox*> lenses[]
            = { { &m.LeftSphere, m.Txt_SphereL }, { &m.LeftCylinder, m.Txt_CylinderL }, { &m.LeftAxis, m.Txt_AxisL },
                  { &m.LeftADD, m.Txt_AddL }, { &m.RightSphere, m.Txt_SphereR }, { &m.RightCylinder, m.Txt_CylinderR },
                  { &m.RightAxis, m.Txt_AxisR }, { &m.RightADD, m.Txt_AddR } };
        // Copies the boxes into the lens variables because setText, as used by keyPair, does not
        // go through the keypad that would fill them.
        for (const auto& [value, box] : lenses)
            *value = box->text();
    };
    const struct {
        const char* behaviour;
        std::function<void()> next;
        std::vector<MsgAnswer> answers;
        const char* number;
        const char* printed;
    } cases[] = {
        { "Save & Clear moves on",
            [&] {
                savableWithoutFile();
                click(main().Cmd_SaveClear);
            },
            {}, "124", "" },
        { "a refused save leaves the pair printed on screen",
            [&] {
                savableWithoutFile();
                // The star on the left sphere makes the save refuse the pair. The number and the
                // message about the print must then both stay.
                main().setStar(entry::LensBox::SphereL, true);
                click(main().Cmd_SaveClear);
            },
            {}, "00123", "00123 printed successfully..." },
        { "a step to another number", [&] { click(main().Cmd_UpInvNr1); }, { MsgAnswer::No }, "124", "" },
        { "Next Empty", [&] { click(main().Cmd_NextBlank); }, { MsgAnswer::No }, "124", "" },
        { "Clear Record", [&] { click(main().Cmd_ClearRecord); }, {}, "00123", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        keyPair();
        click(main().Cmd_PrintSelection);
        ASSERT_EQ(main().Lbl_PrintSuccess->text(), QStringLiteral("00123 printed successfully..."));
        for (MsgAnswer answer : c.answers)
            ScriptedDialogs::instance().answer(answer);
        // Runs after the answers are scripted, because some of these clicks open a question before
        // they return.
        c.next();
        EXPECT_EQ(main().Txt_InventoryNr->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(main().Lbl_PrintSuccess->text(), QString::fromLatin1(c.printed));
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        // The framework calls these once around the whole test, so they are called here to give
        // each case a fresh window and a fresh recording. The order matters: the old state has to
        // go before SetUp builds the new one.
        TearDown();
        SetUp();
    }
}

// A printer taken away after it was chosen: the print service would put the
// label on another printer, or on none, if the job went ahead.
TEST_F(PrintCommandTest, APrinterNoLongerInstalledPrintsNothing)
{
    const QString gone = QStringLiteral("LabelWriter Taken Away");
    platform::setInstalledPrintersForTest(
        { { gone, platform::labelPrinterPapers(), platform::PrinterOutput::System } }, gone);
    // The printer can still be chosen, because the list set above names it. The System output then
    // hands the job to the real print service, which has no printer of that name, and the label is
    // refused there.
    ASSERT_TRUE(platform::setCurrentPrinter(gone));
    keyPair();
    QTest::mouseClick(main().Cmd_PrintSelection, Qt::LeftButton);
    EXPECT_EQ(main().Lbl_PrintSuccess->text(),
        QStringLiteral("00123 NOT printed: the printer \"LabelWriter Taken Away\" did not take the label."));
    // Nothing came out, so another try must not be asked about as a duplicate.
    EXPECT_TRUE(main().FirstTimePrint);
}

// The uncut lenses print as two jobs: when the printer takes the right
// lens's label and not the left one's, the operator is told which is out.
TEST_F(PrintCommandTest, AnUncutLensPairHalfPrintedSaysWhichLabelIsOut)
{
    QTemporaryDir pdfs;
    const QString pdfPrinter = QStringLiteral("LabelWriter PDF");
    platform::setInstalledPrintersForTest(
        { { pdfPrinter, platform::labelPrinterPapers(), platform::PrinterOutput::PdfFolder, pdfs.path() } },
        pdfPrinter);
    const struct {
        int language;
        const char* said;
    } cases[] = {
        { 1,
            "00123: only the right lens's label printed; the printer \"LabelWriter PDF\" did not take the left "
            "lens's." },
        { 2,
            "00123: solo se imprimi\u00f3 la etiqueta de la lente derecha; la impresora \"LabelWriter PDF\" no "
            "acept\u00f3 la de la lente izquierda." },
    };
    options().Opt_PrintLens->setValue(true);
    main().PrinterFormName = QStringLiteral("30252 Address");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Empties the folder between languages. The file names are expected to begin at
        // label-0001.pdf again, and the fault below is tied to label-0002.pdf.
        for (const QString& old : QDir(pdfs.path()).entryList(QDir::Files))
            QFile::remove(QDir(pdfs.path()).filePath(old));
        main().LanguageNumber = qint16(c.language);
        keyPair();
        // The disk takes the first label's file and refuses the second's.
        platform::ScopedFileFault full({ platform::FileStep::Write, 0, QStringLiteral("label-0002.pdf") });
        main().Cmd_PrintSelection->click();
        EXPECT_EQ(QDir(pdfs.path()).entryList(QDir::Files), QStringList({ QStringLiteral("label-0001.pdf") }));
        EXPECT_EQ(main().Lbl_PrintSuccess->text().toStdString(), c.said);
        EXPECT_EQ(main().Txt_Status->text().toStdString(), c.said);
        // Half a pair does not count as printed: both labels can be printed again without the
        // duplicate question.
        EXPECT_TRUE(main().FirstTimePrint);
    }
}

TEST_F(PrintCommandTest, APdABarCodeCannotCarryIsRefused)
{
    // A character Code 39 lacks, and more characters than one symbol holds
    // beside the lens's values; the add among them by a character.
    const QString pds[] = { QStringLiteral("62,5"), QString(90, u'6'), QString(71, u'6') };
    keyPair();
    main().Txt_comment->clear();
    for (const QString& pd : pds) {
        SCOPED_TRACE(pd.toStdString());
        main().Txt_PD->setText(pd);
        main().Cmd_PrintSelection->click();
        EXPECT_EQ(jobCount(), 0);
        EXPECT_EQ(main().Txt_Status->text(),
            QStringLiteral("Label NOT printed: a bar code cannot carry the PD \"%1\". Correct the PD box.").arg(pd));
        EXPECT_TRUE(main().FirstTimePrint);
        // Nothing was tagged either.
        EXPECT_TRUE(main().Txt_comment->text().isEmpty());
    }

    // The text-only label has no bar code to refuse it.
    options().Opt_PrintBriefOnly->setValue(true);
    main().Cmd_PrintSelection->click();
    // One job in all: the three refusals before it sent nothing to the printer, and the same long
    // PD is accepted once the style has no bar code.
    EXPECT_EQ(jobCount(), 1);
}

// A label is said to be printed only when its bar codes came out whole: one
// cut at the paper's edge reads back as nothing.
TEST_F(PrintCommandTest, ALabelWhoseBarCodesDoNotFitItsPaperIsNotPrinted)
{
    QTemporaryDir pdfs;
    const QString pdfPrinter = QStringLiteral("LabelWriter PDF");
    platform::setInstalledPrintersForTest(
        { { pdfPrinter, platform::labelPrinterPapers(), platform::PrinterOutput::PdfFolder, pdfs.path() } },
        pdfPrinter);
    struct Case {
        const char* behaviour;
        OptionButton* Frm_GetOptions::*style;
        const char* stock; // empty: the paper stays as the last run left it
        const char* paperLeft;
        const char* pd;
        int language;
        int labelsOut;
        std::set<QString> codes; // of the last label out
        const char* status;
    };
    // The first row fits and gives both codes. In the second the right lens's label ends in the
    // short flags and comes out, while the left one carries the 20-digit PD and is held back, so
    // one file remains. In the third the brief label meets paper left from another run and nothing
    // is printed at all.
    const Case cases[] = {
        { "the brief label on its stock", &Frm_GetOptions::Opt_PrintBrief, "30256 Shipping", "", "64", 1, 1,
            { "D-1.3/-.5/90/2./12", "S.8/-.3/180/2./64" }, "" },
        { "a PD too long for the uncut lens's label", &Frm_GetOptions::Opt_PrintLens, "30252 Address", "",
            "62626262626262626262", 1, 1, { "L-1.3/-.5/90/2./12" },
            "00123: only the right lens's label printed; the left lens's bar codes do not fit on the paper "
            "\"30252 Address\". Choose the label stock in the Options, or shorten the PD." },
        { "the small labels a vacancy run left in the printer", &Frm_GetOptions::Opt_PrintBrief, "",
            "30333 1/2 IN X 1 IN (2 UP)", "64", 2, 0, {},
            "00123 NO impresa: los c\u00f3digos de barras no caben en el papel \"30333 1/2 in x 1 in (2 up)\". "
            "Elija las etiquetas en las Opciones o acorte la PD." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const QString& old : QDir(pdfs.path()).entryList(QDir::Files))
            QFile::remove(QDir(pdfs.path()).filePath(old));
        main().LanguageNumber = qint16(c.language);
        main().FirstTimePrint = true;
        // Cleared so that the text checked at the end was written by this print and not by the row
        // before.
        main().Lbl_PrintSuccess->clear();
        if (*c.paperLeft) {
            // Sets the printer's paper as an earlier run would have left it. The empty form name
            // in the same row then tells the command to keep that paper.
            ASSERT_TRUE(platform::setCurrentPaperSize(GetPaperID(QString::fromLatin1(c.paperLeft))));
        }
        main().PrinterFormName = QString::fromLatin1(c.stock);
        (options().*c.style)->setValue(true);
        keyPair();
        main().Txt_PD->setText(QString::fromLatin1(c.pd));
        main().Cmd_PrintSelection->click();

        const QStringList labels = QDir(pdfs.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name);
        ASSERT_EQ(labels.size(), c.labelsOut);
        if (!labels.isEmpty()) {
            // Decodes the last file by name, which is the only one in these rows, and compares the
            // whole set, so a missing code fails as surely as a wrong one.
            EXPECT_EQ(readBack(QDir(pdfs.path()).filePath(labels.last())).codes, c.codes);
        }
        const QString status = QString::fromUtf8(c.status);
        if (status.isEmpty()) {
            EXPECT_EQ(main().Lbl_PrintSuccess->text(), QStringLiteral("00123 printed successfully..."));
            EXPECT_FALSE(main().FirstTimePrint);
        } else {
            EXPECT_EQ(main().Txt_Status->text(), status);
            EXPECT_EQ(main().Lbl_PrintSuccess->text(), status);
            EXPECT_TRUE(main().FirstTimePrint);
        }
    }
}

// Each label's lines stay whole on the stock the options offer for its
// style: its last columns hold the PD, the date and the inventory number.
TEST_F(PrintCommandTest, ALabelsLinesStayWholeOnItsStock)
{
    QTemporaryDir pdfs;
    const QString pdfPrinter = QStringLiteral("LabelWriter PDF");
    platform::setInstalledPrintersForTest(
        { { pdfPrinter, platform::labelPrinterPapers(), platform::PrinterOutput::PdfFolder, pdfs.path() } },
        pdfPrinter);
    constexpr double Margin = 4.5; // the label printer's, in points
    struct Case {
        const char* behaviour;
        OptionButton* Frm_GetOptions::*style;
        const char* stock; // empty: the paper stays as the last run left it
        const char* paperLeft;
        bool addSE;
        // One list for each label expected, so its length is also the number of files that must
        // come out: two for the uncut lenses, one for the other styles.
        std::vector<QStringList> words; // found whole on each label, in order
    };
    const Case cases[] = {
        { "the detailed label", &Frm_GetOptions::Opt_PrintDetailed, "30256 Shipping", "", false,
            { { "PD", "MD", "FLAGS", "0123", "]", "For", "Female" } } },
        { "the uncut lenses' labels", &Frm_GetOptions::Opt_PrintLens, "30252 Address", "", false,
            { { "[00123]", "R" }, { "[00123]", "L" } } },
        { "the text-only label with its SE", &Frm_GetOptions::Opt_PrintBriefOnly, "30252 Address", "", true,
            { { "{+.63}", "2.00", "[0123]", "PD:MD" } } },
        { "the text-only label on the small labels a vacancy run left", &Frm_GetOptions::Opt_PrintBriefOnly, "",
            "30333 1/2 IN X 1 IN (2 UP)", false, { { "[0123]", "PD:MD", "Female", "(", "bent)" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const QString& old : QDir(pdfs.path()).entryList(QDir::Files))
            QFile::remove(QDir(pdfs.path()).filePath(old));
        main().FirstTimePrint = true;
        if (*c.paperLeft) {
            ASSERT_TRUE(platform::setCurrentPaperSize(GetPaperID(QString::fromLatin1(c.paperLeft))));
        }
        main().PrinterFormName = QString::fromLatin1(c.stock);
        main().PrintInventoryNr = QStringLiteral("YES");
        (options().*c.style)->setValue(true);
        options().Chk_AddSE->setValue(c.addSE ? 1 : 0);
        keyPair();
        main().Txt_LeftSE->setText(QStringLiteral("+.63"));
        main().Txt_RightSE->setText(QStringLiteral("-1.50"));
        main().Txt_comment->setText(QStringLiteral("bent"));
        main().Cmd_PrintSelection->click();
        EXPECT_EQ(main().Lbl_PrintSuccess->text(), QStringLiteral("00123 printed successfully..."));

        // Sorted by name, which follows the printing order, so that file i belongs to the word
        // list i: the right lens's label first, then the left one's.
        const QStringList labels = QDir(pdfs.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name);
        ASSERT_EQ(labels.size(), qsizetype(c.words.size()));
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QString pdf = QDir(pdfs.path()).filePath(labels[i]);
            const QSizeF page = readBack(pdf).points;
            const double width = page.width();
            // Ink down to the printable area's bottom is a line cut there.
            constexpr int Dpi = 300;
            const QRect ink = inkBox(QImage(rasterize(pdf, Dpi)));
            // Turns the bottom margin into dots and keeps two dots clear of it. On a page 288
            // points high this is (288 - 4.5) * 300 / 72 = 1181 in whole dots, less 2, so the
            // lowest ink has to lie above row 1179.
            EXPECT_LT(ink.bottom(), int((page.height() - Margin) * Dpi / 72) - 2);
            QStringList found;
            for (const PdfWord& word : wordsOf(pdf)) {
                found.append(word.text);
                // Half a point of tolerance on either side allows for rounding in the boxes, so a
                // word may start at 4.0 points but not further left.
                EXPECT_GE(word.box.left(), Margin - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.right(), width - Margin + 0.5) << word.text.toStdString();
            }
            for (const QString& word : c.words[i])
                EXPECT_TRUE(found.contains(word)) << word.toStdString() << " in " << found.join(u' ').toStdString();
        }
    }
}

} // namespace
