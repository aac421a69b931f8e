/*
 * Runs the program's exit and checks the end code, the questions asked and the files left on disk.
 * A hook records the end instead of letting it happen, so a test can go on and look around. The
 * exit writes the options file and the marker Need_sort.flg before it asks whether to sort a
 * changed inventory: No leaves the marker for the next start, Yes runs a rewrite behind a notice
 * that can be cancelled. Answers have to be scripted before the exit is called, since it asks
 * while it runs. The last tests kill a child process in the middle of the exit and start again on
 * what it left.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/process.h"
#include "store/Frm_Notice.h"
#include "store/inventory_record.h"
#include "support/child_helper.h"
#include "support/scripted_dialogs.h"
#include "support/test_seed.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include <cstdio>
#include <thread>

namespace {

using platform::MsgAnswer;

// Keeps the code the program would have ended with, so a test can tell an exit that went through
// from one that was called off.
class ExitTest : public OptionsStartTest {
protected:
    void SetUp() override
    {
        OptionsStartTest::SetUp();
        // Set in SetUp so that it stands before a test can reach an exit; without it the end of
        // the program would take the test process along.
        platform::setEndProgramHookForTest([this](int code) { m_endCode = code; });
    }

    // The name is simply appended, so the path in the box must end in a separator. The path is
    // read from the options dialog, so it follows the folder in the options file, and a call after
    // unloadAll loads the dialog again.
    QString marker() const { return platform::resolvePath(options().Txt_FilePath->text() + "Need_sort.flg"); }
    // Field 13 of the options file on disk.
    QString nextNumberOnDisk() const { return QString::fromLatin1(optionsOnDisk()).split(u',').value(12); }

    // -1 means that the end was not reached. Tests that run several exits set it back first, or a
    // code from the exit before would count for the next.
    int m_endCode = -1;
};

// One exit: what it starts from, the answers it may ask for and whether the marker must remain.
struct ExitCase {
    const char* behaviour;
    bool changed;
    // The data folder with its closing separator, or NOFILE for a program that writes no files.
    const char* folder;
    // Given in the order of the questions; an empty list stands for an exit that asks nothing.
    std::vector<MsgAnswer> answers;
    bool markerLeft;
};

TEST_F(ExitTest, TheSortQuestionComesOnlyForChangedRecordsWithFileOutput)
{
    // The row that leaves a marker comes last, since nothing in this test removes the file and the
    // first row expects none in the same folder.
    const ExitCase cases[] = {
        { "nothing changed ends without a question", false, "{docs}{sep}Glasses_Data{sep}", {}, false },
        { "without file output no question and no marker", true, "NOFILE", {}, false },
        { "No keeps the marker for the next start", true, "{docs}{sep}Glasses_Data{sep}", { MsgAnswer::No }, true },
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const bool noFile = QString::fromLatin1(c.folder) == u"NOFILE";
        // A file written without file output never reads into memory.
        writeOptions(lineWith({ { 3, c.folder }, { 16, noFile ? "NO" : "YES" } }));
        // The start reads the options file, so the line must have been written by now.
        Frm_Vistrel& window = start();
        // Set after the start, which decides this flag itself from whether a marker is found.
        window.InventoryChanged = c.changed;
        for (MsgAnswer answer : c.answers)
            ScriptedDialogs::instance().answer(answer);
        m_endCode = -1;
        window.Cmd_Exit_Click();
        ScriptedDialogs::instance().expectAllUsed();
        EXPECT_EQ(m_endCode, 0);
        // With NOFILE in the path box marker() would give "NOFILENeed_sort.flg", which names no
        // place in a data folder, so the file is looked for only when there is one.
        if (!noFile) {
            EXPECT_EQ(QFile::exists(marker()), c.markerLeft);
            if (c.markerLeft) {
                EXPECT_FALSE(platform::isReadOnly(marker())) << "the rewrite must be able to delete it";
            }
        }
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// Clicks the rewrite notice's button once it is up: bounded rounds of the
// event loop, never a time.
void answerNoticeWhenShown(bool continueChosen)
{
    // Only arms the poll and returns, so it has to be called before the exit, which does not come
    // back until the notice is answered. The choice is captured by value because this function has
    // long returned when the click is made.
    pollEventLoop(
        [continueChosen](int) {
            Frm_Notice& notice = Forms::Notice();
            // False asks for another round of the event loop, true ends the polling after the one
            // click.
            if (!notice.isVisible())
                return false;
            (continueChosen ? notice.Cmd_Continue : notice.Cmd_Cancel)->click();
            return true;
        },
        100000);
}

// The marker is all the next start has to bring the sort question back, and
// what keeps the hand-over from taking an unsorted inventory: one that could
// not be made is said in the question itself, or in a box when the program
// ends at once; a failed copy over a marker that stands keeps it as it was.
TEST_F(ExitTest, AMarkerThatCannotBeMadeIsSaidBeforeTheEnd)
{
    using platform::FileStep;
    // The first four rows break the writing of the marker at successive steps; the last two change
    // what surrounds the failure, a rewrite that is cancelled and a marker that is already there.
    const struct {
        const char* behaviour;
        platform::FileFault fault;
        int language;
        bool markerBefore;
        // Answers Yes and then cancels the notice, which leads to the end without a sort and so to
        // a second box.
        bool noticeCancelled;
    } cases[] = {
        { "the folder refuses a new file", { FileStep::Open }, 1, false, false },
        { "the disk fills while it is written", { FileStep::Write, 10 }, 1, false, false },
        { "the file is not on the device", { FileStep::Sync }, 2, false, false },
        { "the file cannot take its name", { FileStep::Rename }, 1, false, false },
        { "a cancelled rewrite ends without one", { FileStep::Open }, 1, false, true },
        { "a marker that stands is kept", { FileStep::Rename }, 1, true, false },
    };
    // Indexed by the language number, 1 or 2, so entry 0 is only a filler. The texts stop at the
    // bracket because what follows depends on the fault.
    const char* lostText[] = { nullptr, "The marker Need_sort.flg could not be written (",
        "No se pudo escribir el marcador Need_sort.flg (" };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(lineWith({ { 31, c.language == 2 ? "2" : "1" } }));
        Frm_Vistrel& window = start();
        window.InventoryChanged = true;
        // Content that no exit would write, so a marker that was kept can be told from one that
        // was written anew.
        const QByteArray before = "a marker of an earlier run";
        if (c.markerBefore) {
            QFile file(marker());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        // A copy, as the rows are const and the file name is the same for all of them.
        platform::FileFault fault = c.fault;
        // Limits the fault to the marker, so the options file can still be written and the only
        // loss to report is the marker's.
        fault.fileName = QStringLiteral("Need_sort.flg");
        fault.times = -1;
        // Put in force only now, so that it hits neither the start nor the marker written above.
        const platform::ScopedFileFault failing(fault);
        // Answers are used in the order they are queued: the sort question first, then the box
        // about the lost marker.
        ScriptedDialogs::instance().answer(c.noticeCancelled ? MsgAnswer::Yes : MsgAnswer::No);
        if (c.noticeCancelled) {
            answerNoticeWhenShown(false);
            ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        }
        m_endCode = -1;
        window.Cmd_Exit_Click();
        ScriptedDialogs::instance().expectAllUsed();
        EXPECT_EQ(m_endCode, 0);

        const auto& asked = ScriptedDialogs::instance().messages();
        // The cancelled rewrite asks twice, the question and then the box; the other rows get the
        // whole news in the question.
        ASSERT_EQ(asked.size(), c.noticeCancelled ? 2u : 1u);
        const QString question = window.Translate(c.language, TextNr::RecordsChangedSaveAndSort);
        EXPECT_TRUE(asked[0].text.startsWith(question)) << asked[0].text.toStdString();
        if (c.markerBefore) {
            // Compared whole and not just by its start: a marker that stands still does its work,
            // so the question must carry no added text.
            EXPECT_EQ(asked[0].text, question) << "nothing is lost while a marker stands";
            QFile file(marker());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before);
        } else {
            const QString lost = QString::fromUtf8(lostText[c.language]);
            // The loss follows the question after a blank line, so the check skips the length of
            // the question and looks at what comes next.
            EXPECT_TRUE(asked[0].text.mid(question.size()).startsWith(QStringLiteral("\r\n\r\n") + lost))
                << asked[0].text.toStdString();
            if (c.noticeCancelled) {
                // Here the program ends straight after the cancel, so the loss is said once more
                // in a box of its own.
                EXPECT_TRUE(asked[1].text.startsWith(lost)) << asked[1].text.toStdString();
                EXPECT_EQ(asked[1].icon, platform::MsgIcon::Exclamation);
            }
            EXPECT_FALSE(QFile::exists(marker()));
        }
        // A failed write must not leave its temporary file in the data folder. Hidden files are
        // listed too, so that one with a hidden name is not missed.
        const QStringList left = QDir(QFileInfo(marker()).path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : left)
            EXPECT_FALSE(platform::isReplaceTemporary(name)) << name.toStdString();
        // Lifted before the clean-up, so that removing the marker and unloading the forms run
        // without the fault.
        platform::clearFileFaultsForTest();
        QFile::remove(marker());
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// Only the marker's existence counts: an options file that another program
// holds, so that no copy of it can be made, still leaves one, empty, and
// nothing is said of it.
TEST_F(ExitTest, AnOptionsFileHeldElsewhereStillLeavesTheMarker)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    window.InventoryChanged = true;
    // Set after the start, which needs to read the same file; from here on the exit finds no
    // source to copy the marker from.
    const platform::ScopedFileFault held(platform::FileFault {
        .step = platform::FileStep::Read,
        .fileName = QStringLiteral("Vistrel-Options.txt"),
        .times = -1,
        .problem = platform::FileProblem::InUse,
    });
    ScriptedDialogs::instance().answer(MsgAnswer::No);
    window.Cmd_Exit_Click();
    ScriptedDialogs::instance().expectAllUsed();
    EXPECT_EQ(m_endCode, 0);
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    // Compared whole: text about a lost marker would make the question longer and fail here.
    EXPECT_EQ(ScriptedDialogs::instance().messages()[0].text, window.Translate(1, TextNr::RecordsChangedSaveAndSort));
    QFile file(marker());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no marker: the next start would not ask for the sort";
    // An empty marker does the same work as a full one, since the next start goes by its
    // existence.
    EXPECT_EQ(file.readAll(), QByteArray());
}

TEST_F(ExitTest, YesRewritesTheInventorySortedUnlessItsNoticeIsCancelled)
{
    // Record 12 stands before record 5, so the first characters of the file tell whether it was
    // sorted: "5," after a rewrite, "12," without one.
    const QByteArray unsorted = "12,-1.75,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n"
                                "5,-2.25,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n";
    for (const bool continueChosen : { true, false }) {
        SCOPED_TRACE(continueChosen ? "the notice continued" : "the notice cancelled");
        writeOptions(firstSetUpLine());
        const QString inventory
            = platform::resolvePath(expandPlaceholders("{docs}{sep}Glasses_Data{sep}Total_Inventory.txt"));
        // The folder is made by hand because the inventory has to be there before the program
        // starts for the first time.
        QDir().mkpath(QFileInfo(inventory).path());
        {
            // The inner block closes the file, and so writes it out, before the start reads it.
            // The second turn also needs this fresh copy, as the first has sorted the file.
            QFile file(inventory);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(unsorted);
        }
        Frm_Vistrel& window = start();
        window.InventoryChanged = true;
        ScriptedDialogs::instance().answer(MsgAnswer::Yes);
        // Armed before the exit, which would otherwise wait at the notice with nobody to click it.
        answerNoticeWhenShown(continueChosen);
        m_endCode = -1;
        window.Cmd_Exit_Click();
        EXPECT_EQ(m_endCode, 0);
        QFile file(inventory);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        EXPECT_EQ(after.startsWith("5,"), continueChosen) << after.constData();
        // Both records must be there either way; a sort that lost one could still begin with "5,".
        EXPECT_EQ(after.count("\r\n"), 2);
        EXPECT_EQ(QFile::exists(marker()), !continueChosen) << "the marker goes only with a sorted file";
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
        QFile::remove(marker());
    }
}

// The larger of the number on screen and the stored one is kept. 120 against 00100 gives 120; 80
// against 00100 leaves the stored text with its zeros; "12a" counts as 12, which beats 00005 and
// is written without the letter.
TEST_F(ExitTest, TheNextNumberKeptIsAWholeNumber)
{
    const struct {
        const char* current;
        const char* stored;
        const char* kept;
    } cases[] = { { "120", "00100", "120" }, { "80", "00100", "00100" }, { "12a", "00005", "12" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        writeOptions(lineWith({ { 13, c.stored } }));
        Frm_Vistrel& window = start();
        // Only the number is set and no sphere, so the exit has no unsaved pair to ask about.
        window.Txt_InventoryNr->setText(QString::fromLatin1(c.current));
        window.Cmd_Exit_Click();
        EXPECT_EQ(nextNumberOnDisk().toStdString(), c.kept);
        Forms::unloadAll();
    }
}

TEST_F(ExitTest, AFailedOptionsWriteIsShownBeforeTheEnd)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    // Switched on after the start, so that the failing write is the one made by the exit.
    platform::setReplaceFailureForTest(true);
    ScriptedDialogs::instance().answer(MsgAnswer::Ok);
    window.Cmd_Exit_Click();
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.startsWith(QStringLiteral("Options file not saved")));
    // A failed write is reported but does not hold the program back.
    EXPECT_EQ(m_endCode, 0);
}

TEST_F(ExitTest, AFailedOptionsWriteIsShownInTheLanguageOfTheRun)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    // The click changes the language of the run only; the options file was written for an English
    // one, and the message must not fall back to it.
    QTest::mouseClick(
        window.Chk_SelectSpanish, Qt::LeftButton, {}, QPoint(6, window.Chk_SelectSpanish->height() / 2)); // on the mark
    platform::setReplaceFailureForTest(true);
    ScriptedDialogs::instance().answer(MsgAnswer::Ok);
    QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
    // Switched off before the assertions, because a failed ASSERT leaves the test at once and
    // would skip it.
    platform::setReplaceFailureForTest(false);
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.startsWith(
        QStringLiteral("No se guardó el archivo de opciones: ")))
        << ScriptedDialogs::instance().messages()[0].text.toStdString();
    EXPECT_EQ(m_endCode, 0);
}

TEST_F(ExitTest, AnUnsavedPairIsNotDroppedSilently)
{
    writeOptions(lineWith({ { 3, "NOFILE" } }));
    Frm_Vistrel& window = start();
    // One sphere typed on one side is enough to count as an unsaved pair.
    window.Txt_SphereL->setText(QStringLiteral("-1.25"));

    ScriptedDialogs::instance().answer(MsgAnswer::Cancel);
    window.Cmd_Exit_Click();
    EXPECT_EQ(m_endCode, -1) << "Cancel changes nothing";
    EXPECT_EQ(window.Txt_SphereL->text(), QStringLiteral("-1.25"));

    // The same window is asked to exit again. The end code needs no reset, since the cancelled
    // exit left it at -1.
    ScriptedDialogs::instance().answer(MsgAnswer::No);
    window.Cmd_Exit_Click();
    EXPECT_EQ(m_endCode, 0) << "No drops the pair and ends";
    ScriptedDialogs::instance().expectAllUsed();
}

TEST_F(ExitTest, AStoredPairOnScreenIsNoUnsavedPair)
{
    writeOptions(lineWith({ { 3, "NOFILE" }, { 16, "NO" } }));
    Frm_Vistrel& window = start();
    InventoryRecord stored;
    // The line has 18 commas and so 19 fields; the loop below indexes the list directly and relies
    // on there being enough.
    const QStringList fields
        = QStringLiteral("9,-2.25,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM").split(u',');
    for (int field = 0; field < InventoryRecord::FieldCount; ++field)
        stored.fields[field] = fields[field];
    // The table is indexed by the record's own number, so record 9 goes into slot 9. The result is
    // dereferenced unchecked and relies on the line being a good record.
    window.InventoryTable[9] = *slotFromRecord(stored);
    // Entering the number is what brings the slot onto the screen.
    window.Txt_InventoryNr->setText(QStringLiteral("9"));
    // Without a pair on screen the exit would ask nothing either, and the test would pass without
    // testing anything.
    ASSERT_FALSE(window.Txt_SphereL->text().isEmpty()) << "slot 9 is shown";
    window.Cmd_Exit_Click();
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty()) << "a pair as stored is not unsaved";
    EXPECT_EQ(m_endCode, 0);
}

TEST_F(ExitTest, TheCloseBoxRunsTheExit)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    // An event starts out accepted, so the window must have refused it: closing is left to the
    // exit, which may still be called off by an answer.
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(m_endCode, 0);
}

TEST_F(ExitTest, AnExitDuringAYieldingLoadWaitsForItsEnd)
{
    // With reading into memory off, the load called below is the one under test.
    writeOptions(lineWith({ { 16, "NO" } }));
    Frm_Vistrel& window = start();
    QByteArray inventory;
    // Enough records that the load has to let events run on the way, which is when the close can
    // come in.
    for (int n = 1; n <= 3000; ++n)
        inventory += QByteArray::number(n) + ",-2.25,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n";
    const QString file = m_root.filePath(QStringLiteral("Other_Inventory.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(inventory);
    // Closed here so that the whole content is on disk before the load opens the file.
    out.close();

    // The close box, clicked while the load lets events run.
    bool askedDuringLoad = false;
    // A timer of 0 fires in the next round of the event loop, and the first round after this line
    // is the one inside the load. The references it captures are good because it runs before this
    // function returns.
    QTimer::singleShot(0, &window, [&] {
        // Noted before the close is sent, as the proof that the request really arrived in the
        // middle of a load.
        askedDuringLoad = window.StoreBusy.isSet();
        QCloseEvent event;
        QCoreApplication::sendEvent(&window, &event);
    });
    window.ReadInventoryIntoMemory(file, QStringLiteral("MERGE"));
    ASSERT_TRUE(askedDuringLoad) << "the close came inside the load";
    EXPECT_EQ(m_endCode, -1) << "no end while the load runs";
    // Slot 3000 is the last record of the file; were the load cut short by the close, it would be
    // empty.
    EXPECT_TRUE(window.InventoryTable[3000].Occupied) << "the load ran to its end";

    // The exit that was put off runs from the event loop, so events must be let through. The wait
    // stops as soon as a code arrives and gives up after 100 rounds.
    for (int round = 0; round < 100 && m_endCode == -1; ++round)
        platform::waitWithEvents(platform::Deadline(50), [this] { return m_endCode != -1; });
    EXPECT_EQ(m_endCode, 0) << "the exit comes once the load returned";
}

TEST_F(ExitTest, TheOptionsFileKeepsWhatTheExitPutsBackAndDropsUnsavedSettings)
{
    // These four fields get values that differ from what is entered below, so it shows for each
    // whether the old or the new one was written.
    writeOptions(lineWith({ { 9, "18" }, { 19, "32000" }, { 20, "00000" }, { 23, "" } }));
    Frm_Vistrel& window = start();
    options().Txt_MaxSphere->setText(QStringLiteral("25")); // applied, never saved
    options().Txt_MaxNrLocations->setText(QStringLiteral("30000"));
    options().Txt_LastUpdateNr->setText(QStringLiteral("00042"));
    window.Txt_Initials->setText(QStringLiteral("KX"));
    window.Cmd_Exit_Click();
    // Trimming takes off the line end, which would otherwise stay on the last field.
    const QStringList fields = QString::fromLatin1(optionsOnDisk()).trimmed().split(u',');
    // Asserted before the list is indexed. Field 9 of the line is fields[8], field 19 is
    // fields[18], and so on.
    ASSERT_EQ(fields.size(), 31);
    EXPECT_EQ(fields[8], QStringLiteral("18")) << "a setting never saved is not kept";
    EXPECT_EQ(fields[18], QStringLiteral("30000"));
    EXPECT_EQ(fields[19], QStringLiteral("00042"));
    EXPECT_EQ(fields[22], QStringLiteral("KX"));
    EXPECT_EQ(m_endCode, 0);
}

// The exit reads the options file back, which holds another language than
// the one the operator switched to; the question that ends the run must still
// be in the operator's language, while the file keeps its own.
TEST_F(ExitTest, TheSortQuestionComesInTheLanguageOfTheRun)
{
    const struct {
        const char* behaviour;
        const char* fileLanguage;
        // A pointer to a member, since the window is made anew in each turn and the table is built
        // before there is one.
        CheckBox* Frm_Vistrel::*box;
        int clicks; // a Spanish start leaves the English box ticked
        int runLanguage;
    } cases[] = {
        { "Spanish chosen on an English file", "1", &Frm_Vistrel::Chk_SelectSpanish, 1, 2 },
        { "English chosen on a Spanish file", "2", &Frm_Vistrel::Chk_SelectEnglish, 2, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(lineWith({ { 31, c.fileLanguage } }));
        Frm_Vistrel& window = start();
        // For English on a Spanish file the first click unticks the box that the start left ticked
        // and the second ticks it; one click would not choose English.
        for (int click = 0; click < c.clicks; ++click)
            QTest::mouseClick(
                window.*c.box, Qt::LeftButton, {}, QPoint(6, (window.*c.box)->height() / 2)); // on the mark
        // Checked before the exit, so that a click that missed the mark is not taken for a fault
        // in the question.
        ASSERT_EQ(window.LanguageNumber, c.runLanguage);
        window.InventoryChanged = true;
        ScriptedDialogs::instance().answer(MsgAnswer::No);
        m_endCode = -1;
        QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
        ScriptedDialogs::instance().expectAllUsed();
        const auto& asked = ScriptedDialogs::instance().messages();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, Translate(c.runLanguage, TextNr::RecordsChangedSaveAndSort));
        EXPECT_EQ(asked[0].title, Translate(c.runLanguage, TextNr::WarningTitle));
        // Field 31, which holds the language, must still be the one the row wrote before the
        // start.
        EXPECT_EQ(
            QString::fromLatin1(optionsOnDisk()).trimmed().split(u',').value(30), QString::fromLatin1(c.fileLanguage))
            << "a language never saved is not kept";
        EXPECT_EQ(m_endCode, 0);
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

TEST_F(ExitTest, YesToTheUnsavedPairSavesItAndEndsOnlyWhenItWasWritten)
{
    // The end depends on the save: it ends with 0 once the pair is in the inventory, and stays at
    // -1 with the reason in the status line when the save refuses.
    const struct {
        const char* behaviour;
        const char* rightSphere;
        int endCode;
        bool lineWritten;
        bool asStartedUp = false; // the start-up's silent ends still armed
        const char* status = "";
    } cases[] = {
        { "a whole pair is saved, then the program ends", "-1.00", 0, true },
        { "a pair the save refuses keeps the program running", "", -1, false, false,
            "Cannot SAVE!  Right Sphere blank." },
        { "right after start-up the refusal is said, not swallowed", "", -1, false, true,
            "Cannot SAVE!  Right Sphere blank." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(lineWith({ { 16, "YES" } }));
        Frm_Vistrel& window = start();
        // Both flags are put back to their state right after start-up, in which a save may end
        // without a word; the exit must make the refusal visible all the same.
        window.FormStartup = c.asStartedUp;
        window.KeyboardNoSave = c.asStartedUp;
        window.Txt_InventoryNr->setText(QStringLiteral("7"));
        // The sphere is kept both in the box and in a member of the window. Both are set on each
        // side so that they agree, as after typing.
        window.Txt_SphereL->setText(QStringLiteral("-2.25"));
        window.LeftSphere = QStringLiteral("-2.25");
        window.Txt_SphereR->setText(QString::fromLatin1(c.rightSphere));
        window.RightSphere = QString::fromLatin1(c.rightSphere);
        ScriptedDialogs::instance().answer(MsgAnswer::Yes);
        // Only a pair that was saved changes the inventory and so leads on to the sort question; a
        // refused one stops the exit before that.
        if (c.lineWritten)
            ScriptedDialogs::instance().answer(MsgAnswer::No); // the sort question
        m_endCode = -1;
        window.Cmd_Exit_Click();
        EXPECT_EQ(m_endCode, c.endCode);
        QFile inventory(platform::resolvePath(options().Txt_FilePath->text() + "Total_Inventory.txt"));
        // A file that is not there reads as empty, which is what a refused save should leave.
        const QByteArray content = inventory.open(QIODevice::ReadOnly) ? inventory.readAll() : QByteArray();
        EXPECT_EQ(content.startsWith("7,-2.25,"), c.lineWritten);
        if (!c.lineWritten) {
            EXPECT_EQ(window.Txt_Status->text(), QString::fromLatin1(c.status));
        }
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
        inventory.remove(); // closed first: Windows deletes no open file
    }
}

// In the child: stands still at the sort question until the parent kills
// the process, or answers Yes so that the rewrite runs.
class ChildAtTheSortQuestion final : public platform::DialogResponder {
public:
    explicit ChildAtTheSortQuestion(bool rewrite)
        : m_rewrite(rewrite)
    {
    }
    platform::MsgAnswer message(const platform::MessageRequest& request) override
    {
        // Other messages are waved through with Ok, so the child stops only at the sort question.
        if (!request.text.startsWith(QStringLiteral("Records have changed")))
            return platform::MsgAnswer::Ok;
        if (m_rewrite)
            return platform::MsgAnswer::Yes;
        // The parent waits for this line before it kills. It must be flushed, as output to a pipe
        // is buffered and would die with the process.
        std::printf("asked\n");
        std::fflush(stdout);
        // While this call does not return the exit cannot go on, so the files stay exactly as they
        // are when the question is asked.
        for (;;) // until it is killed
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }

private:
    bool m_rewrite;
};

// The child's side of the kill tests: it takes the folder and the answer from the environment and
// reports its progress in lines on standard output.
VISTREL_CHILD_HELPER(ExitTest, ExitsUpToTheSortQuestion)
{
    const QString folder = qEnvironmentVariable("VISTREL_EXIT_CHILD_FOLDER");
    const bool rewrite = qEnvironmentVariable("VISTREL_EXIT_CHILD_ANSWER") == u"rewrite";
    // The folder is the parent's, so the parent can look at the files afterwards. The initials are
    // left empty, so that finding KX in the file proves that the exit wrote it.
    writeOptions(lineWith({ { 3, qPrintable(folder) }, { 23, "" } }));
    // The parent cannot work out this path for itself, as the options file is the child's own.
    std::printf("options %s\n", qPrintable(optionsFile()));
    std::fflush(stdout);
    Frm_Vistrel& window = start();
    window.Txt_Initials->setText(QStringLiteral("KX"));
    window.InventoryChanged = true;
    ChildAtTheSortQuestion responder(rewrite);
    // Only a pointer is handed over, so the responder must live until the exit has returned, or
    // until the kill.
    platform::setDialogResponder(&responder);
    // Each pass of the event loop inside the rewrite says so, for the
    // parent to pick its moment.
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [] {
        std::printf("tick\n");
        std::fflush(stdout);
    });
    // Prepared before the exit is called, since from then on only the event loop inside the
    // rewrite gets to run this code.
    if (rewrite) {
        pollEventLoop(
            [&ticks](int) {
                if (!Forms::Notice().isVisible())
                    return false;
                // Printed before the click, so that the parent can count the ticks from the
                // beginning of the rewrite.
                std::printf("rewriting\n");
                std::fflush(stdout);
                // A timer of 0 fires once in each pass of the event loop, so the ticks measure how
                // far the rewrite has come without using a clock.
                ticks.start(0);
                Forms::Notice().Cmd_Continue->click();
                return true;
            },
            std::numeric_limits<int>::max());
    }
    window.Cmd_Exit_Click();
    // Reached only when the rewrite finishes before the kill comes.
    std::printf("ended %d\n", int(window.InventoryChanged));
    std::fflush(stdout);
}

// The caller owns the process; destroying a QProcess also kills it, so a failed assertion leaves
// no child behind.
std::unique_ptr<QProcess> startExitChild(const QString& folder, const char* answer)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VISTREL_EXIT_CHILD_FOLDER"), folder);
    environment.insert(QStringLiteral("VISTREL_EXIT_CHILD_ANSWER"), QString::fromLatin1(answer));
    // Lets the child run on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return childhelper::start("ExitsUpToTheSortQuestion", environment);
}

TEST_F(ExitTest, AKillAtTheSortQuestionLeavesTheInventoryTheOptionsAndTheMarker)
{
    // The separator at the end is needed, since file names are appended directly to this path here
    // and in the child.
    const QString folder = m_root.filePath(QStringLiteral("child")) + QDir::separator();
    QDir().mkpath(folder);
    const QByteArray inventory = "12,-1.75,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n"
                                 "5,-2.25,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n";
    {
        QFile file(folder + QStringLiteral("Total_Inventory.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inventory);
    }
    const std::unique_ptr<QProcess> started = startExitChild(folder, "stop");
    QProcess& child = *started;
    ASSERT_TRUE(child.waitForStarted());
    QString childOptions;
    bool asked = false;
    // The wait fails when the child ends or stays silent for too long, so the loop cannot hang;
    // asked then remains false and the assertion below reports it.
    while (!asked && child.waitForReadyRead(childhelper::kStartMs)) {
        // Reads whole lines only: one that has arrived in part stays in the buffer until the rest
        // comes.
        while (child.canReadLine()) {
            const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
            // The prefix "options " is 8 characters long, so what follows is the path.
            if (line.startsWith(QStringLiteral("options ")))
                childOptions = line.mid(8);
            asked = asked || line == u"asked";
        }
    }
    child.kill(); // SIGKILL
    // The files are looked at only when the process is gone and can no longer write to them.
    child.waitForFinished();
    ASSERT_TRUE(asked) << child.readAllStandardError().toStdString();

    QFile inventoryAfter(folder + QStringLiteral("Total_Inventory.txt"));
    ASSERT_TRUE(inventoryAfter.open(QIODevice::ReadOnly));
    EXPECT_EQ(inventoryAfter.readAll(), inventory) << "the inventory is whole";
    QFile optionsAfter(childOptions);
    ASSERT_TRUE(optionsAfter.open(QIODevice::ReadOnly));
    const QByteArray optionsContent = optionsAfter.readAll();
    const QList<QByteArray> lines = optionsContent.split('\n');
    // One line with its line end splits into two parts, the second of them empty. A torn or
    // doubled line would give another count.
    ASSERT_EQ(lines.size(), 2) << "one whole line";
    // 30 commas make 31 fields, the full options line.
    EXPECT_EQ(lines[0].count(','), 30);
    EXPECT_EQ(lines[0].split(',').value(22), QByteArray("KX")) << "written before the question";
    QFile markerAfter(folder + QStringLiteral("Need_sort.flg"));
    ASSERT_TRUE(markerAfter.open(QIODevice::ReadOnly)) << "the marker is made before the question";
    // The marker is a copy of the options file, made after the initials were written into it, so
    // the two are equal byte for byte.
    EXPECT_EQ(markerAfter.readAll(), optionsContent);
    EXPECT_FALSE(platform::isReadOnly(markerAfter.fileName()));

    // The next start on what the killed run left.
    QDir().mkpath(optionsFolder());
    // QFile::copy does not replace a file that exists, so the old one has to go first.
    QFile::remove(optionsFile());
    ASSERT_TRUE(QFile::copy(childOptions, optionsFile()));
    Frm_Vistrel& next = start();
    EXPECT_TRUE(next.InventoryChanged) << "the marker brings the question back";
    // The records are found by their numbers, 5 and 12, whatever their order in the unsorted file.
    EXPECT_TRUE(next.InventoryTable[5].Occupied);
    EXPECT_TRUE(next.InventoryTable[12].Occupied);
    EXPECT_EQ(next.Txt_Initials->text(), QStringLiteral("KX"));
}

// Kills the rewrite at moments drawn at random and accepts just two results: the old file
// untouched with its marker, or the new one complete and sorted.
TEST_F(ExitTest, KillsDuringTheRewriteLeaveTheWholeInventoryAndTheMarkerWhileUnsorted)
{
    const unsigned seed = testSeed();
    // The seed goes into the trace so that a failing run can be repeated with the same moments.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    // A whole rewrite of this inventory passes the event loop some 300 times.
    std::uniform_int_distribution<int> ticksBeforeKill(0, 400);
    constexpr int kRecords = 20000;
    QByteArray unsorted;
    // Written from 20000 down to 1, so the old file begins with "20000," and a sorted one with
    // "1,"; a mixture of the two could not pass the checks below.
    for (int n = kRecords; n >= 1; --n)
        unsorted += QByteArray::number(n) + ",-2.25,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n";

    // Counted for the report only: whether a kill leaves a temporary file behind depends on the
    // moment it hits.
    int roundsWithLeftovers = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // A folder of its own for each round, so that leftovers and markers of an earlier one
        // cannot influence it.
        const QString folder = m_root.filePath(QStringLiteral("round%1").arg(round)) + QDir::separator();
        QDir().mkpath(folder);
        {
            QFile file(folder + QStringLiteral("Total_Inventory.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(unsorted);
        }
        const std::unique_ptr<QProcess> child = startExitChild(folder, "rewrite");
        ASSERT_TRUE(child->waitForStarted());
        // A draw above the number of passes a rewrite makes lets the child finish by itself, so
        // the finished state can come up as well as the interrupted one.
        const int wanted = ticksBeforeKill(random);
        bool rewriting = false;
        int seen = 0;
        // Also ends when the child is done and has no more to say, which is how a round with a
        // high draw goes on.
        while (!(rewriting && seen >= wanted) && child->waitForReadyRead(childhelper::kStartMs)) {
            while (child->canReadLine()) {
                const QByteArray line = child->readLine().trimmed();
                rewriting = rewriting || line == "rewriting";
                // Ticks count only from the start of the rewrite. With a draw of 0 the kill comes
                // as soon as the start is reported.
                seen += rewriting && line == "tick" ? 1 : 0;
            }
        }
        ASSERT_TRUE(rewriting) << "the rewrite began";
        child->kill(); // SIGKILL
        child->waitForFinished();

        QFile file(folder + QStringLiteral("Total_Inventory.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        const bool marker = QFile::exists(folder + QStringLiteral("Need_sort.flg"));
        // A changed file must be the finished one. Its marker may still be there, as the kill can
        // fall between the two steps, so it is not checked in this branch.
        if (after != unsorted) {
            const QList<QByteArray> lines = after.split('\n');
            // One more than the records, for the empty part after the last line end.
            ASSERT_EQ(lines.size(), kRecords + 1) << "every line is there";
            for (int n = 1; n <= kRecords; ++n) {
                // Record n must stand at index n - 1, so a missing, doubled or misplaced record
                // fails at its own number.
                ASSERT_TRUE(lines[n - 1].startsWith(QByteArray::number(n) + ',')) << "sorted, line " << n;
                ASSERT_EQ(lines[n - 1].count(','), 18) << "whole, line " << n;
            }
        } else {
            EXPECT_TRUE(marker) << "an unsorted inventory keeps its marker";
        }

        // Called twice, before the next start to count what the kill left and after it to see that
        // it is gone. Hidden files are listed because a name that begins with a dot counts as
        // hidden on Unix.
        const auto leftovers = [&folder] {
            return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".vistrel-"));
        };
        roundsWithLeftovers += leftovers().isEmpty() ? 0 : 1;

        // The next start finds what the killed run left, and clears its new file.
        writeOptions(lineWith({ { 3, qPrintable(folder) } }));
        Frm_Vistrel& next = start();
        // The flag must follow the marker exactly: a sorted file whose marker was still there asks
        // again, one without does not.
        EXPECT_EQ(next.InventoryChanged, marker);
        // The first and the last record must load from either state, the old file or the sorted
        // one.
        EXPECT_TRUE(next.InventoryTable[1].Occupied);
        EXPECT_TRUE(next.InventoryTable[kRecords].Occupied);
        // The start itself has to clear the leftovers; nothing in this test removes them.
        EXPECT_EQ(leftovers(), QStringList());
        Forms::unloadAll();
    }
    // Goes into the test report without being judged, and shows whether the kills hit while a new
    // file was being written.
    RecordProperty("roundsWithLeftovers", roundsWithLeftovers);
}

} // namespace
