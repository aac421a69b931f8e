/*
 * Drives the program's main window through the saving of a lens pair and checks what the save
 * leaves in the inventory file, the in-memory table, the status line, the question boxes and the
 * number box. A test writes an inventory file, starts the program on it, changes the screen,
 * scripts the answers to the boxes it expects, then clicks or calls the save and compares bytes
 * and texts. Clock, options, forms and the dialog script are shared by the whole process, so loops
 * over a table of cases mostly end by resetting the script and unloading the forms. Answers and
 * timer clicks must be queued before the action that opens a box, since that action does not
 * return until the box is closed. Later tests cover failing writes, a child process killed while
 * saving, and files that are no inventory.
 */
#include "store_fixture.h"
#include "support/test_files.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/text_file.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_Notice.h"
#include "store/record_lines.h"
#include "store/torn_tail.h"
#include "support/child_helper.h"
#include "support/scripted_dialogs.h"
#include "support/test_seed.h"
#include "texts/text_numbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#endif

#include <functional>
#include <optional>
#include <random>

namespace {

using platform::FileFault;
using platform::FileStep;
using platform::MsgAnswer;

// The fixed instant the test clock is set to, so that date and time in a saved line can be
// compared exactly. The year is 2022, which the rewrite test relies on to tell a kept 2021 date
// from a fresh stamp.
const QDateTime kNow(QDate(2022, 1, 17), QTime(15, 5, 9));

// Builds fields 18 and 19 of an inventory line as the save writes them, date, comma, time, both in
// the regional form. Expected lines are put together from this instead of a literal, so they hold
// under whatever regional format the platform functions return.
QString stamp()
{
    return platform::regionalShortDate(kNow.date()) + u',' + platform::regionalLongTime(kNow.time());
}

// Fixture for the save tests on top of StoreTest. It adds a start on number 57 with a savable pair
// already entered, a helper that fills the lens boxes, and the two inventory lines from which the
// expected file contents are built.
class SaveTest : public StoreTest {
protected:
    // Program started on inventory number 57 with file output on and an
    // inventory of one pair; the entry holds a plain pair and no tag.
    Frm_Vistrel& startOn57(
        const std::vector<std::pair<int, const char*>>& fields = {}, const QByteArray& inventory = kOld)
    {
        // The clock is set and the file written before the start, because the start is what reads
        // the inventory into the table. Anything written to the file later is unknown to the
        // table, which the torn tail test makes use of.
        platform::setClockForTest(kNow);
        writeFile(inventoryPath(), inventory);
        // Setting 13 is the number the program starts on. The caller's settings are added behind
        // it, for instance 19 for the maximum of locations, 16 for reading into memory or 31 for
        // the language.
        std::vector<std::pair<int, const char*>> all { { 13, "57" } };
        all.insert(all.end(), fields.begin(), fields.end());
        Frm_Vistrel& window = startWith(all);
        // FormStartup and KeyboardNoSave each swallow one save request of the hand-over, as a
        // later test shows. Both are cleared here so that a test's first save request is really
        // carried out.
        window.FormStartup = false;
        window.KeyboardNoSave = false;
        // With this off no instrument tag is joined to the comment, so field 17 of the saved line
        // is just what the comment box holds. Tests of the tag switch it on themselves.
        window.ExtendCommentOK = false;
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        // The lenses go in after the number, because a change of the number box shows that
        // number's slot and overwrites the lens boxes. Tests that change the number afterwards
        // call enter again for the same reason.
        enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
        return window;
    }

    // The eight lens values as shown and held: left then right, sphere,
    // cylinder, axis, add.
    static void enter(Frm_Vistrel& w, const std::array<const char*, 8>& values)
    {
        // Pairs each text box with the string the window holds for it. The order is that of the
        // values argument: index 0 is the left sphere, 3 the left add, 4 the right sphere and 7
        // the right add, so "-1.00" at index 5 is a right cylinder.
        const std::array<std::pair<TextBox*, QString*>, 8> lenses { { { w.Txt_SphereL, &w.LeftSphere },
            { w.Txt_CylinderL, &w.LeftCylinder }, { w.Txt_AxisL, &w.LeftAxis }, { w.Txt_AddL, &w.LeftADD },
            { w.Txt_SphereR, &w.RightSphere }, { w.Txt_CylinderR, &w.RightCylinder }, { w.Txt_AxisR, &w.RightAxis },
            { w.Txt_AddR, &w.RightADD } } };
        for (std::size_t i = 0; i < lenses.size(); ++i) {
            // Both the box and the held string are set, the string last, so the two agree whatever
            // a change of the box's text does to the string. Setting one alone would let screen
            // and saved value drift apart.
            lenses[i].first->setText(QString::fromLatin1(values[i]));
            *lenses[i].second = QString::fromLatin1(values[i]);
        }
    }

    // The inventory most tests start from: one pair under number 1 and nothing under 57. A line
    // has 19 comma-separated fields and ends in a carriage return and line feed. Expected files
    // start with these bytes, since a save appends and leaves what is there alone.
    static inline const QByteArray kOld = "1,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,,1/1/2022,1:00:00 PM\r\n";
    // Number 57 holds a stored pair: started on it, the screen shows it, and
    // the entry then overwrites its lens boxes.
    static inline const QByteArray kStored57 = "57,-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n";
};

// One row of the table below: how to change the screen that startOn57 set up, the answers to the
// boxes in the order they appear, and what must be found afterwards.
struct SaveCase {
    const char* behaviour;
    // Runs after startOn57 and before the save. It may be empty, in which case the plain pair is
    // saved as entered; the loop tests for that before calling it, since calling an empty
    // std::function throws.
    std::function<void(Frm_Vistrel&)> arrange;
    std::vector<MsgAnswer> answers;
    SaveOutcome outcome;
    // The text holds {stamp} where date and time belong and leaves out the line end; the loop puts
    // both in before it compares.
    const char* line; // appended after the old content; nullptr: nothing written
    // For a save that did not take the pair, an empty text here means that the status line must
    // read just as it did before the save, as after declined clear glass.
    const char* status;
    const char* number; // the number box afterwards
    const char* success;
};

// The entry states a save meets, and what each leaves in the file, the
// table, on the screen and in the number box.
TEST_F(SaveTest, EntryStatesGiveLineSlotScreenAndNumber)
{
    // Returns an arrange step that enters the given eight values. The array is captured by value
    // because the step runs long after this call has returned. The protected enter can be reached
    // from here since a TEST_F body is a member of a class derived from the fixture.
    const auto values = [](std::array<const char*, 8> v) { return [v](Frm_Vistrel& w) { SaveTest::enter(w, v); }; };
    const SaveCase cases[] = {
        { "a plain pair is written and the number advances", {}, {}, SaveOutcome::Saved,
            "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,,{stamp}", "NO ERRORS.", "58", "57 saved successfully..." },
        { "left sphere blank", values({ "", "", "", "", "-2.00", "", "", "" }), {}, SaveOutcome::Refused, nullptr,
            "Cannot SAVE!  Left Sphere blank.", "57", "" },
        { "right sphere blank", values({ "-2.25", "", "", "", "", "", "", "" }), {}, SaveOutcome::Refused, nullptr,
            "Cannot SAVE!  Right Sphere blank.", "57", "" },
        { "one lens seen accepts a blank right sphere",
            [](Frm_Vistrel& w) {
                // The same blank right sphere is refused in the row above. The flag set on the
                // next line is the one difference, and it turns the refusal into a line whose
                // fields 6 to 9 are empty.
                SaveTest::enter(w, { "-2.25", "", "", "", "", "", "", "" });
                w.SingleLensSeen = true;
            },
            {}, SaveOutcome::Saved, "57,-2.25,,,,,,,, 0,0,0,0,0,M, 0,,{stamp}", "NO ERRORS.", "58",
            "57 saved successfully..." },
        { "left cylinder without axis, before any star",
            [](Frm_Vistrel& w) {
                // Two faults at once: a left cylinder without axis and a star on the right sphere.
                // The expected text names the axis, so the checks of cylinder against axis must
                // come before the checks of the stars.
                SaveTest::enter(w, { "-2.25", "-1.00", "", "", "-2.00", "", "", "" });
                w.setStar(entry::LensBox::SphereR, true);
            },
            {}, SaveOutcome::Refused, nullptr, "Cannot SAVE!  No left axis with cyl.", "57", "" },
        { "left axis without cylinder", values({ "-2.25", "", "90", "", "-2.00", "", "", "" }), {},
            SaveOutcome::Refused, nullptr, "Cannot SAVE!  No left Cyl with axis.", "57", "" },
        { "right cylinder without axis", values({ "-2.25", "", "", "", "-2.00", "-1.00", "", "" }), {},
            SaveOutcome::Refused, nullptr, "Cannot SAVE!  No right axis with cyl.", "57", "" },
        { "right axis without cylinder", values({ "-2.25", "", "", "", "-2.00", "", "90", "" }), {},
            SaveOutcome::Refused, nullptr, "Cannot SAVE!  No right Cyl with axis.", "57", "" },
        { "left sphere star before right add star",
            [](Frm_Vistrel& w) {
                // Stars on the left sphere and the right add, with the left one reported. Together
                // with the next row this fixes the order of the star checks: field by field from
                // sphere to add, and within one field the right eye before the left.
                w.setStar(entry::LensBox::SphereL, true);
                w.setStar(entry::LensBox::AddR, true);
            },
            {}, SaveOutcome::Refused, nullptr, "Cannot SAVE!  Clear Left error flag.", "57", "" },
        { "right star of the same field first",
            [](Frm_Vistrel& w) {
                // Both stars sit on the cylinder, and here the right one is reported. A check that
                // went through the whole left eye first would pass the row above but fail this
                // one.
                w.setStar(entry::LensBox::CylinderL, true);
                w.setStar(entry::LensBox::CylinderR, true);
            },
            {}, SaveOutcome::Refused, nullptr, "Cannot SAVE!  Clear Right error flag.", "57", "" },
        { "the rewrite saves a starred pair",
            [](Frm_Vistrel& w) {
                // An ordinary save refuses a starred pair. While the rewrite is in progress the
                // star must not stop the save, or the pair would be missing from the rewritten
                // file.
                w.setStar(entry::LensBox::SphereL, true);
                w.RewriteInventoryInProgress = true;
            },
            {}, SaveOutcome::Saved, "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,,{stamp}", "NO ERRORS.", "58",
            "57 saved successfully..." },
        { "a number below the lowest allowed is refused",
            [](Frm_Vistrel&) { Forms::GetOptions().Txt_LowestAllowedNumber->setText(QStringLiteral("100")); }, {},
            SaveOutcome::Refused, nullptr, "Inventory Number too low!", "57", "" },
        { "the rewrite saves a slot below the lowest allowed number",
            [](Frm_Vistrel& w) {
                // The row before shows an ordinary save of 57 refused with a lowest number of 100.
                // The rewrite saves the same slot all the same, so that raising the limit does not
                // drop pairs already stored below it.
                Forms::GetOptions().Txt_LowestAllowedNumber->setText(QStringLiteral("100"));
                w.RewriteInventoryInProgress = true;
            },
            {}, SaveOutcome::Saved, "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,,{stamp}", "NO ERRORS.", "58",
            "57 saved successfully..." },
        { "clear glass declined keeps the entry", values({ ".25", "", "", "", "-.25", "", "", "" }), { MsgAnswer::No },
            SaveOutcome::Declined, nullptr, "", "57", "" },
        { "clear glass confirmed", values({ ".25", "", "", "", "-.25", "", "", "" }), { MsgAnswer::Yes },
            SaveOutcome::Saved, "57,.25,,,,-.25,,,, 0,0,0,0,0,M, 0,,{stamp}", "NO ERRORS.", "58",
            "57 saved successfully..." },
        { "an add is no clear glass", values({ ".25", "", "", ".75", "-.25", "", "", "" }), {}, SaveOutcome::Saved,
            "57,.25,,,.75,-.25,,,, 0,0,0,0,0,M, 0,,{stamp}", "NO ERRORS.", "58", "57 saved successfully..." },
        { "flags, size, gender, rejections and comment",
            [](Frm_Vistrel& w) {
                // Sunglasses land in field 10, scratched in field 12, and Large turns the size in
                // field 15 from M to L. Chk_Female and the rejection count share field 16.
                w.Chk_Sunglasses->setValue(1);
                w.Chk_Scratched->setValue(1);
                w.Chk_Large->setValue(1);
                w.Chk_Female->setValue(1);
                // Field 16 then reads 21: the 2 rejections followed by 1 for female. With no
                // rejections the same field is 0 for no gender and 2 for male, as the test of
                // changed boxes shows.
                w.Txt_RejectedNr->setText(QStringLiteral(" 2"));
                // Comma, backslash and double quote each come out as a hyphen, giving good- clean-
                // -ok-. A comma kept as it is would split the comment and move date and time one
                // field along.
                w.Txt_comment->setText(QStringLiteral("good, clean\\ \"ok\""));
            },
            {}, SaveOutcome::Saved, "57,-2.25,,,,-2.00,,,, 1,0,1,0,0,L, 21,good- clean- -ok-,{stamp}", "NO ERRORS.",
            "58", "57 saved successfully..." },
        { "a typed PD is the size", [](Frm_Vistrel& w) { w.Txt_PD->setText(QStringLiteral("63")); }, {},
            SaveOutcome::Saved, "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,63, 0,,{stamp}", "NO ERRORS.", "58",
            "57 saved successfully..." },
        { "the instrument tag follows the comment",
            [](Frm_Vistrel& w) {
                // With ExtendCommentOK on and Chk_Enter ticked, the tag is joined straight to the
                // comment with no space between and the initials are put in capitals: x and ab
                // give "xManually by: AB" in field 17.
                w.ExtendCommentOK = true;
                w.Chk_Enter->setValue(1);
                w.Txt_Initials->setText(QStringLiteral("ab"));
                w.Txt_comment->setText(QStringLiteral("x"));
            },
            {}, SaveOutcome::Saved, "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,xManually by: AB,{stamp}", "NO ERRORS.", "58",
            "57 saved successfully..." },
        { "file output off writes nothing yet moves on", [](Frm_Vistrel& w) { w.Filepath = QStringLiteral("nofile"); },
            {}, SaveOutcome::ClearedWithoutFile, nullptr, "NO ERRORS.", "58", "57 Processed successfully..." },
        { "no file output or input", [](Frm_Vistrel&) { Forms::GetOptions().Chk_NOPATH->setValue(1); }, {},
            SaveOutcome::ClearedWithoutFile, nullptr, "NO ERRORS.", "58", "57 Processed successfully..." },
    };
    // Each row gets its own start of the program. What a row changes in the options, such as a
    // lowest number of 100, goes with the forms unloaded at the end of the round.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57();
        // Kept from before the arrange step, since for a save that is declined without a message
        // the status line is expected to stay at this text.
        const QString statusBefore = window.Txt_Status->text();
        if (c.arrange)
            c.arrange(window);
        // The answers are queued in the order the boxes will ask. A row without answers expects no
        // box at all.
        for (MsgAnswer answer : c.answers)
            ScriptedDialogs::instance().answer(answer);
        const SaveOutcome outcome = window.Cmd_SaveClear_Click();
        EXPECT_EQ(outcome, c.outcome);
        // The old bytes plus the row's line with {stamp} filled in and the line end added, or the
        // old bytes alone when nothing may be written. Comparing the whole file also shows that
        // existing lines were not touched.
        const QByteArray expected
            = kOld + (c.line ? QString::fromLatin1(c.line).replace("{stamp}", stamp()).toLatin1() + "\r\n" : "");
        EXPECT_EQ(bytesOf(inventoryPath()), expected);
        const bool taken = pairTaken(outcome);
        // A pair taken moves to the next number, whose empty slot shown
        // leaves the status line empty, or which is itself too low.
        const bool nextTooLow
            = Forms::GetOptions().Txt_LowestAllowedNumber->text().toInt() > QString::fromLatin1(c.number).toInt();
        const QString statusAfterMove = nextTooLow ? QStringLiteral("Inventory Number too low!") : QString();
        EXPECT_EQ(window.Txt_Status->text(),
            taken ? statusAfterMove : (*c.status ? QString::fromUtf8(c.status) : statusBefore));
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(window.Lbl_Success->text(), QString::fromLatin1(c.success));
        EXPECT_EQ(window.InventoryChanged, c.line != nullptr);
        // Saved or cleared pairs leave the left sphere empty. The one refused row in which it is
        // empty too is the row that entered it blank, found here by its behaviour text, so
        // renaming that row means changing this line as well.
        EXPECT_EQ(window.LeftSphere.isEmpty(), taken || QString::fromLatin1(c.behaviour) == "left sphere blank");
        // A pair taken enters the table only while file output is on and reading into memory is
        // ticked. The expectation is taken from the window's and options' state after the save,
        // which covers the two rows without file output as well.
        EXPECT_EQ(window.InventoryTable[57].Occupied,
            taken && window.Filepath.toUpper() != u"NOFILE"
                && Forms::GetOptions().Chk_ReadFileIntoMemory->value() == 1);
        // The slot must carry the same date as the line in the file, and an ordinary save leaves
        // no error flag on it. The rewrite test further down expects the opposite for a slot that
        // is saved again.
        if (c.line && window.InventoryTable[57].Occupied) {
            EXPECT_EQ(window.InventoryTable[57].Date, platform::regionalShortDate(kNow.date()));
            EXPECT_FALSE(window.InventoryTable[57].ErrorFlag);
        }
        // After a taken pair the screen is ready for the next one: lens boxes empty, frame size
        // back at Medium even after a row that ticked Large, and the left stars hidden even after
        // the row that saved a starred pair.
        if (taken) {
            EXPECT_TRUE(window.Txt_SphereL->text().isEmpty());
            EXPECT_EQ(window.Chk_Medium->value(), 1);
            for (Label* star : window.Lbl_StarL)
                EXPECT_FALSE(Visible(star));
        }
        // Fails the row if a scripted answer was not asked for, so a question that silently
        // disappears is noticed. The reset then drops the recorded boxes, and unloading the forms
        // ends this start of the program; window must not be used after it.
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// With reading into memory off, a save still appends its line but leaves the slot in the table
// vacant. Several later tests build on this state, in which the file knows a pair that the table
// does not.
TEST_F(SaveTest, WithoutReadingIntoMemoryTheLineIsWrittenAndTheTableLeftAlone)
{
    Frm_Vistrel& window = startOn57();
    // The order matters. Unticking the reading into memory also ticks No File Output, so that box
    // is unticked afterwards and the folder is put back; without these steps the save would end as
    // ClearedWithoutFile.
    Forms::GetOptions().Chk_ReadFileIntoMemory->setValue(0);
    Forms::GetOptions().Chk_NOPATH->setValue(0);
    window.Filepath = inventoryFolder();
    EXPECT_EQ(window.Cmd_SaveClear_Click(), SaveOutcome::Saved);
    EXPECT_EQ(bytesOf(inventoryPath()), kOld + "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n");
    EXPECT_FALSE(window.InventoryTable[57].Occupied);
}

// A comment that makes the line longer than the load takes for a record is
// refused: written, the pair would be lost to the next start.
TEST_F(SaveTest, ACommentTooLongForTheLoadIsRefusedAndNothingWritten)
{
    const struct {
        int language;
        const char* status;
    } cases[] = {
        { 1, "Cannot SAVE!  The comment is too long." },
        { 2, "¡No se puede guardar! El comentario es demasiado largo." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Frm_Vistrel& window = startOn57();
        window.LanguageNumber = qint16(c.language);
        // The comment alone is as long as the longest record the load takes, so with number,
        // lenses, flags and stamp around it the line must be too long.
        window.Txt_comment->setText(QString(RecordLine::LongestRecord, u'x'));
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        EXPECT_EQ(window.Txt_Status->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(bytesOf(inventoryPath()), kOld);
        EXPECT_FALSE(window.InventoryTable[57].Occupied);
        // The number stays at 57 and the slot stays vacant, so the operator can shorten the
        // comment and save again under the same number.
        EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("57")) << "the entry stays to be mended";
    }
    Frm_Vistrel& window = startOn57();
    // The counterpart to the refusal: 200 characters are long for a comment but the whole line is
    // still within the limit, so it has to be saved.
    window.Txt_comment->setText(QString(200, u'x'));
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_TRUE(window.InventoryTable[57].Occupied) << "a long comment that fits is saved";
}

// The inventory file is single-byte text: a character it cannot hold would
// come back as "?" at the next start, so the save refuses and names it. The
// code page's own letters are saved as its bytes.
TEST_F(SaveTest, CharactersTheFileCannotHoldAreRefusedByName)
{
    const struct {
        // Rows with a status are refused and name the characters; the row without one is saved and
        // gives in stored the exact bytes of field 17.
        const char* behaviour;
        int language;
        const char* comment; // UTF-8
        const char* initials;
        const char* status; // nullptr: saved as `stored`
        // Written as byte escapes: f1 is the n with tilde, 80 the euro sign, e9 the e with acute
        // and c1 the capital A with acute. A hexadecimal escape takes in all hexadecimal digits
        // that follow, so take care when changing the letter after one.
        const char* stored; // field 17 as Windows-1252 bytes
    } cases[] = {
        { "the code page's letters are saved", 2, "año € é", "áz", nullptr, "a\xf1o \x80 \xe9Manually by: \xc1Z" },
        { "letters outside it, each named once", 1, "ők ő 😀", "",
            "Cannot SAVE!  The inventory file cannot hold these characters: ő 😀  Replace them in the comment or "
            "the initials.",
            nullptr },
        { "initials outside it, in Spanish", 2, "ok", "ő",
            "¡No se puede guardar! El archivo de inventario no puede guardar estos caracteres: Ő  Reemplácelos en "
            "el comentario o las iniciales.",
            nullptr },
    };
    // In the second row the letter outside the code page appears twice in the comment but once in
    // the message, and the emoji, two UTF-16 units in a QString, is named as one character. In the
    // third row the message shows the capital letter, so the initials are checked after being put
    // in capitals.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57();
        window.LanguageNumber = qint16(c.language);
        window.ExtendCommentOK = true;
        window.Chk_Enter->setValue(1);
        window.Txt_Initials->setText(QString::fromUtf8(c.initials));
        window.Txt_comment->setText(QString::fromUtf8(c.comment));
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        if (c.status) {
            EXPECT_EQ(window.Txt_Status->text(), QString::fromUtf8(c.status));
            EXPECT_EQ(bytesOf(inventoryPath()), kOld);
            EXPECT_FALSE(window.InventoryTable[57].Occupied);
            EXPECT_EQ(window.Txt_comment->text(), QString::fromUtf8(c.comment)) << "the entry stays to be mended";
            EXPECT_EQ(window.Txt_InventoryNr->text(), u"57"_qs);
        } else {
            // The field is inserted as raw bytes, not converted with toLatin1, because Latin-1 has
            // no euro sign and the comparison would then be with a different byte.
            EXPECT_EQ(bytesOf(inventoryPath()),
                kOld + "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0," + QByteArray(c.stored) + ',' + stamp().toLatin1()
                    + "\r\n");
            // The file is read before the second start, since startOn57 writes the inventory anew.
            // Passing the saved bytes back in makes that start load just what the save wrote.
            const QByteArray saved = bytesOf(inventoryPath());
            Forms::unloadAll();
            Frm_Vistrel& again = startOn57({}, saved);
            // The loaded comment is encoded to Windows-1252 again and compared with the stored
            // bytes, which closes the circle from screen to file to table. A letter lost on either
            // way would show here.
            EXPECT_EQ(platform::encodeWindows1252(again.InventoryTable[57].Comment.text()), QByteArray(c.stored))
                << "the next start reads what was saved";
        }
        Forms::unloadAll();
    }
}

// A number the next start would not load (below the lowest allowed number,
// above the maximum of locations) is refused in the operator's language: the
// pair stays on screen and nothing is written.
TEST_F(SaveTest, ANumberTheNextStartWouldNotLoadIsRefused)
{
    const struct {
        const char* behaviour;
        int language;
        // The maximum goes in as setting 19 at the start, while the lowest number is set in the
        // options afterwards. A number is accepted when it lies within both limits, the limits
        // themselves included.
        const char* maxLocations;
        const char* lowest;
        const char* number;
        const char* status; // nullptr: saved
    } cases[] = {
        { "the maximum of locations itself is saved", 1, "32000", "1", "32000", nullptr },
        { "one above the maximum", 1, "32000", "1", "32001",
            "Cannot SAVE!  Inventory Number above the maximum of locations, 32000, which the next start loads. Raise "
            "the maximum in the Options." },
        { "one above the maximum, in Spanish", 2, "500", "1", "501",
            "¡No se puede guardar! Número de inventario mayor que el máximo de ubicaciones, 500, que carga el "
            "próximo inicio. Aumente el máximo en las Opciones." },
        { "a maximum above the table's is the table's", 1, "40000", "1", "32401", nullptr },
        { "below the lowest allowed, in Spanish", 2, "32000", "100", "57", "¡Número de inventario demasiado bajo!" },
    };
    // With a maximum of 32000, number 32000 is saved and 32001 refused. With 40000 the table's own
    // highest number, 32401, is the limit in force, and a pair under 32401 must still be saved.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57({ { 19, c.maxLocations } });
        window.LanguageNumber = qint16(c.language);
        window.Txt_InventoryNr->setText(QString::fromLatin1(c.number));
        Forms::GetOptions().Txt_LowestAllowedNumber->setText(QString::fromLatin1(c.lowest));
        // Entered again because the change of number in between showed another, vacant slot and so
        // emptied the boxes.
        enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        const QByteArray line = QByteArray(c.number) + ",-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1();
        if (c.status) {
            EXPECT_EQ(window.Txt_Status->text(), QString::fromUtf8(c.status));
            // A refusal also colours the status line, so that the operator notices it. The same
            // colour is expected for the refused click after start-up.
            EXPECT_EQ(BackColor(window.Txt_Status), QColor(255, 255, 128));
            EXPECT_EQ(bytesOf(inventoryPath()), kOld);
            EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.number));
            EXPECT_EQ(window.Txt_SphereL->text(), u"-2.25"_qs) << "the pair stays to be saved elsewhere";
        } else {
            EXPECT_EQ(bytesOf(inventoryPath()), kOld + line + "\r\n");
        }
        Forms::unloadAll();
    }
}

// The sorted rewrite re-saves a slot: its first date and time stay, and so
// does the error the showing found.
TEST_F(SaveTest, RewriteModeKeepsTheStoredDateTimeAndError)
{
    // Makes slot 57 look like a stored pair with an error and last year's date, in a form other
    // than the regional one, and saves it the way the rewrite does.
    Frm_Vistrel& window = startOn57();
    InventorySlot& slot = window.InventoryTable[57];
    slot.Occupied = true;
    slot.ErrorFlag = true;
    // The clock stands in 2022, so a 2021 date in the file can come from nowhere but the slot. Its
    // dotted form also shows that the text is written as it is held and not formatted again.
    slot.Date = QStringLiteral("17.01.2021");
    slot.Time = QStringLiteral("15:05:09");
    window.RewriteMode = true;
    window.RewriteInventoryInProgress = true;
    // The star would stop an ordinary save. With both rewrite flags set the pair must go to the
    // file regardless, and the slot's error flag must still be set afterwards.
    window.setStar(entry::LensBox::SphereL, true);
    EXPECT_EQ(window.saveDuringRewrite(), SaveOutcome::Saved);
    EXPECT_EQ(bytesOf(inventoryPath()), kOld + "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,,17.01.2021,15:05:09\r\n");
    EXPECT_TRUE(window.InventoryTable[57].ErrorFlag);
    EXPECT_EQ(window.InventoryTable[57].Date, QStringLiteral("17.01.2021"));
}

// The silent ends absorb the lensmeter line's first requests only.
TEST_F(SaveTest, TheHandOversFirstRequestsAfterStartUpEndSilently)
{
    // Sets both start-up flags and blanks the lenses. The first request uses up FormStartup, the
    // second KeyboardNoSave, and the third reaches the checks and is refused for the blank left
    // sphere.
    Frm_Vistrel& window = startOn57();
    window.FormStartup = true;
    window.KeyboardNoSave = true;
    enter(window, { "", "", "", "", "", "", "", "" });
    // A marker text: it must still stand after the two dropped requests, which shows that they end
    // before a check can report anything to the operator.
    window.Txt_Status->setText(QStringLiteral("before"));
    EXPECT_EQ(window.Cmd_SaveClear_Click(SaveRequest::HandOver), SaveOutcome::Dropped);
    EXPECT_FALSE(window.FormStartup);
    EXPECT_EQ(window.Cmd_SaveClear_Click(SaveRequest::HandOver), SaveOutcome::Dropped);
    EXPECT_FALSE(window.KeyboardNoSave);
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral("before"));
    EXPECT_EQ(window.Cmd_SaveClear_Click(SaveRequest::HandOver), SaveOutcome::Refused);
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral("Cannot SAVE!  Left Sphere blank."));
    EXPECT_EQ(bytesOf(inventoryPath()), kOld);
}

// The start-up flags concern requests of the hand-over. A click on the button must be checked at
// once even with both flags set, first to be refused with its reason and then, the right sphere
// filled in, to be saved at the first click.
TEST_F(SaveTest, TheOperatorsClickAfterStartUpIsRefusedWithItsReason)
{
    Frm_Vistrel& window = startOn57();
    window.FormStartup = true;
    window.KeyboardNoSave = true;
    // The right sphere is left blank so that the click has something to report; had the click been
    // dropped like a hand-over, the status line would not carry this text.
    enter(window, { "-2.25", "", "", "", "", "", "", "" });
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral("Cannot SAVE!  Right Sphere blank."));
    EXPECT_EQ(BackColor(window.Txt_Status), QColor(255, 255, 128));
    enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_EQ(bytesOf(inventoryPath()), kOld + "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n")
        << "the keyboard's drop is the hand-over's, not the operator's";
}

// A save under a number that holds a stored pair asks first; No writes
// nothing and keeps the pair on screen.
TEST_F(SaveTest, ASaveOverAStoredPairAsksFirst)
{
    const struct {
        const char* behaviour;
        int language;
        MsgAnswer answer;
        const char* title;
    } cases[] = {
        { "Yes replaces it", 1, MsgAnswer::Yes, "Replace the stored pair?" },
        { "No writes nothing", 1, MsgAnswer::No, "Replace the stored pair?" },
        { "asked in Spanish", 2, MsgAnswer::No, "¿Reemplazar el par guardado?" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57({}, kOld + kStored57);
        // Makes sure that the start loaded the stored pair. With a vacant slot the question would
        // have a different origin and the checks of the box's text below would mean something
        // else.
        ASSERT_TRUE(window.InventoryTable[57].Occupied);
        window.LanguageNumber = qint16(c.language);
        // The same answer is used for both languages, as the language affects the wording of the
        // box and not what the answer does.
        ScriptedDialogs::instance().answer(c.answer);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);

        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const auto& box = ScriptedDialogs::instance().messages()[0];
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
        EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
        // The question names the number and the stored date and time, joined by a space where the
        // file has a comma, so the operator can tell which pair would go.
        EXPECT_TRUE(box.text.contains(u"57") && box.text.contains(u"1/2/2022 2:00:00 PM")) << box.text.toStdString();
        const bool yes = c.answer == MsgAnswer::Yes;
        // The stored pair's comment stayed on screen with the new lenses.
        EXPECT_EQ(bytesOf(inventoryPath()),
            kOld + kStored57 + (yes ? "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,old," + stamp().toLatin1() + "\r\n" : ""));
        // Yes appends a second line for 57 and leaves the old one in the file; at a load the later
        // line counts. No leaves the file, the number and the keyed pair as they were.
        EXPECT_EQ(window.Txt_InventoryNr->text(), yes ? u"58" : u"57");
        EXPECT_EQ(window.Txt_SphereL->text(), yes ? u"" : u"-2.25");
        // The table holds the sphere as a number. Comparing for equality works here because -2.25
        // and -1.5 have exact binary forms.
        EXPECT_EQ(window.InventoryTable[57].LeftSphere, yes ? -2.25 : -1.5);
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// File output turned off and on again in the options leaves the table no
// longer kept: a second save under a number saved since still asks, as the
// next start would keep only the later line.
TEST_F(SaveTest, ASaveOverAPairSavedWhileTheTableWasNotKeptAsksFirst)
{
    // The answer No comes first and leaves one line for 57 in the file; Yes leaves two, in the
    // order in which they were saved.
    for (const MsgAnswer answer : { MsgAnswer::No, MsgAnswer::Yes }) {
        const bool yes = answer == MsgAnswer::Yes;
        SCOPED_TRACE(yes ? "Yes replaces it" : "No keeps it");
        Frm_Vistrel& window = startOn57();
        Frm_GetOptions& options = Forms::GetOptions();
        // Opens the options twice, first to tick No File Output and then to untick it. The second
        // visit brings file output back but not the reading into memory, which is the state this
        // test needs.
        for (const int noFile : { 1, 0 }) {
            // Queued before the action is triggered, because the trigger does not return until the
            // options are closed. The timer fires in the dialog's own event loop, sets the box and
            // clicks Continue.
            QTimer::singleShot(0, [&options, noFile] {
                options.Chk_NOPATH->setValue(noFile);
                options.Cmd_Continue->click();
            });
            window.Options->trigger();
        }
        // Confirms that state: with the table no longer kept, the next save goes to the file and
        // leaves slot 57 vacant.
        ASSERT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        // The first save moved the number on to 58. Going back to 57 and entering different lenses
        // gives a second pair that can be told from the first in the file.
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        enter(window, { "-4.25", "", "", "", "-4.00", "", "", "" });
        ScriptedDialogs::instance().answer(answer);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);

        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        // Unlike the question about a pair in the table, this one gives no date and time: the
        // table has nothing to show for 57, and only the number is known to be in use.
        EXPECT_EQ(ScriptedDialogs::instance().messages()[0].text,
            QStringLiteral("Number 57 holds a stored pair.\r\nReplace the stored pair with the pair on the screen?"));
        const QByteArray first = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
        const QByteArray second = "57,-4.25,,,,-4.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
        EXPECT_EQ(bytesOf(inventoryPath()), kOld + first + (yes ? second : ""));
        EXPECT_EQ(window.Txt_InventoryNr->text(), yes ? u"58" : u"57");
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// The same pair saved while the table was not kept, then cleared: the
// question says the sorted rewrite drops it, and it does; No keeps it.
TEST_F(SaveTest, APairSavedWhileTheTableWasNotKeptAndClearedLeavesWithTheRewrite)
{
    const struct {
        const char* behaviour;
        MsgAnswer answer;
        // Whether pair 57 must still be in the inventory after the sorted rewrite.
        bool kept;
    } cases[] = {
        { "Yes clears it", MsgAnswer::Yes, false },
        { "No keeps it", MsgAnswer::No, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57();
        Frm_GetOptions& options = Forms::GetOptions();
        // Opens the options, toggles one box with a real click and continues. As each call
        // toggles, two calls for the same box tick and untick it again, and the program's
        // reactions to the click take place as they would for the operator.
        const auto tick = [&](CheckBox* box) {
            QTimer::singleShot(0, [&options, box] {
                QTest::mouseClick(box, Qt::LeftButton);
                options.Cmd_Continue->click();
            });
            window.Options->trigger();
        };
        // No File Output on and off again: the table is no longer kept.
        tick(options.Chk_NOPATH);
        tick(options.Chk_NOPATH);
        ASSERT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        const QByteArray saved = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
        ASSERT_EQ(bytesOf(inventoryPath()), kOld + saved);
        // Back to 57 after the save's own step to 58, so that Clear Record is aimed at the pair
        // that only the file holds.
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        ScriptedDialogs::instance().answer(c.answer);
        QTest::mouseClick(window.Cmd_ClearRecord, Qt::LeftButton);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        EXPECT_EQ(ScriptedDialogs::instance().messages()[0].title, u"Clear the stored pair?");
        // The table kept again, which shows the rewrite's button.
        tick(options.Chk_ReadFileIntoMemory);
        // The button is checked before it is clicked, as a click sent to a hidden button would
        // leave the file as it was and make the row in which the pair is kept pass for the wrong
        // reason.
        ASSERT_TRUE(window.Cmd_ReWriteInventory->isVisible());
        // The rewrite puts up a notice that waits for Continue. The click is queued first and runs
        // once the notice's event loop is turning.
        QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
        QTest::mouseClick(window.Cmd_ReWriteInventory, Qt::LeftButton);

        const QByteArray after = bytesOf(inventoryPath());
        EXPECT_TRUE(after.startsWith("1,-1.00,")) << after.constData();
        // The line feed in front makes sure that a whole line is matched and not the tail of a
        // longer one.
        EXPECT_EQ(after.endsWith("\n" + saved), c.kept) << after.constData();
        // Splitting a file that ends in a line feed gives one empty part at the end, so one
        // remaining pair counts as 2 parts and two pairs as 3.
        EXPECT_EQ(after.split('\n').size(), c.kept ? 3 : 2) << after.constData();
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// A pair that only the file holds, not read into memory at the start, is
// not on the screen: a save
// over it or Clear Record would drop it at the next load or rewrite, so each
// asks first, and No keeps it.
TEST_F(SaveTest, APairOnlyTheFileHoldsIsNeitherReplacedNorClearedUnasked)
{
    const QByteArray saved = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
    const struct {
        // The rows combine two actions, Clear Record and a save, with Yes and No. The field after
        // gives the inventory expected at the end, for the cleared rows after a rewrite.
        const char* behaviour;
        bool clear; // else saved over
        std::optional<MsgAnswer> answer; // none: nothing is asked
        QByteArray after;
    } cases[] = {
        { "not loaded, cleared", true, MsgAnswer::Yes, kOld },
        { "not loaded, No keeps it", true, MsgAnswer::No, kOld + kStored57 },
        { "not loaded, saved over", false, MsgAnswer::Yes, kOld + kStored57 + saved },
        { "not loaded, No to the replace keeps it", false, MsgAnswer::No, kOld + kStored57 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Setting 16 at NO starts the program without reading the file into the table. The file
        // holds 57, the table shows it as vacant, and the question has to come from what the file
        // says.
        Frm_Vistrel& window = startOn57({ { 16, "NO" } }, kOld + kStored57);
        // Unticking the reading into memory ticked file output off.
        Forms::GetOptions().Chk_NOPATH->setValue(0);
        // The point of the test is a slot that looks vacant. Were it occupied, the question would
        // come from the table and this case would not be covered.
        ASSERT_FALSE(window.InventoryTable[57].Occupied);
        const bool asks = c.answer.has_value();
        if (asks)
            ScriptedDialogs::instance().answer(*c.answer);
        QTest::mouseClick(c.clear ? window.Cmd_ClearRecord : window.Cmd_SaveClear, Qt::LeftButton);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), asks ? 1u : 0u);
        if (asks) {
            // Clearing does not change the file at once, and the question says so: the line goes
            // at the next sorted rewrite, which this test therefore runs before it looks at the
            // file.
            EXPECT_EQ(ScriptedDialogs::instance().messages()[0].text,
                c.clear
                    ? QStringLiteral("Number 57 holds a stored pair.\r\nClear it? The inventory file drops it at the "
                                     "next sorted rewrite.")
                    : QStringLiteral("Number 57 holds a stored pair.\r\nReplace the stored pair with the pair on the "
                                     "screen?"));
        }
        if (c.clear) {
            QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
            // The rewrite is called directly and not through its button, since here the table is
            // not kept and the button shows only while it is.
            window.Cmd_ReWriteInventory_Click();
            // A pair loaded is written back in the display forms.
            const QByteArray after = bytesOf(inventoryPath());
            EXPECT_TRUE(after.startsWith("1,-1.00,")) << after.constData();
            EXPECT_EQ(after.contains("\n" + kStored57), c.after.contains(kStored57)) << after.constData();
            EXPECT_EQ(after.count('\n'), c.after.count('\n')) << after.constData();
        } else {
            EXPECT_EQ(bytesOf(inventoryPath()), c.after);
        }
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// A pair cleared and then saved again while the table was not kept is in the
// file only: the update load must not take its number for vacant, or the
// update record and the saved pair would each drop the other.
TEST_F(SaveTest, AnUpdateLoadLeavesANumberSavedToTheFileOnlyAfterItWasCleared)
{
    // The start loads 57 into the table, the clear then empties its slot, while the file keeps the
    // old line until a rewrite. A later save adds a second line for 57 to the same file.
    Frm_Vistrel& window = startOn57({ { 24, "57" } }, kOld + kStored57);
    Frm_GetOptions& options = Forms::GetOptions();
    ScriptedDialogs::instance().answer(MsgAnswer::Yes);
    QTest::mouseClick(window.Cmd_ClearRecord, Qt::LeftButton);
    ASSERT_FALSE(window.InventoryTable[57].Occupied);
    // Two passes through the options, each toggling No File Output by a click, so the box ends
    // unticked and the table is no longer kept.
    for (int toggle = 0; toggle < 2; ++toggle) {
        QTimer::singleShot(0, [&options] {
            QTest::mouseClick(options.Chk_NOPATH, Qt::LeftButton);
            options.Cmd_Continue->click();
        });
        window.Options->trigger();
    }
    ASSERT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
    window.Txt_InventoryNr->setText(QStringLiteral("57"));
    enter(window, { "-4.25", "", "", "", "-4.00", "", "", "" });
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    const QByteArray saved = "57,-4.25,,,,-4.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
    // The cleared line and the new one are both in the file, while the slot for 57 is vacant. This
    // is the mismatch that the update load has to discover.
    ASSERT_EQ(bytesOf(inventoryPath()).toStdString(), (kOld + kStored57 + saved).toStdString());

    // The update file holds one record. An update load that trusted the table could place it under
    // 57, after which the table and the file would hold different pairs for that number.
    const QString update = m_root.filePath(QStringLiteral("update.txt"));
    writeFile(update, crlf({ record("1", "-6.00") }));
    // The click on Continue and the file to choose are both set up before the menu action, which
    // runs its dialogs before it returns.
    whenModal([] { Forms::LoadUpdate().Cmd_Continue->click(); });
    ScriptedDialogs::instance().chooseFile(update);
    window.LoadUpdateInventory->trigger();

    // The slot must still be vacant and the status line must give the number of such pairs, 1, and
    // the first of them, 57. The comparison covers the start of the message; what follows is left
    // open.
    EXPECT_FALSE(window.InventoryTable[57].Occupied);
    EXPECT_TRUE(window.Txt_Status->text().startsWith(
        u"Total_Inventory.txt holds pairs under numbers the table shows as vacant: 1 (the first: 57)"))
        << window.Txt_Status->text().toStdString();
    ScriptedDialogs::instance().expectAllUsed();
}

// With "No File Output" ticked at the update load, the load's own switch puts
// the data folder back and fills against its file: a pair saved there while
// the table was not kept, under a number never stored or a cleared one, is
// still in the file only, and the update load must refuse as it does with
// file output on.
TEST_F(SaveTest, AnUpdateLoadWithNoFileOutputTickedLeavesANumberSavedToTheFileOnly)
{
    // Runs once for a number that was never stored and once for one that was stored and cleared.
    // The file then differs by the old line for 57, but the update load has to refuse in both
    // cases.
    for (const bool clearedFirst : { false, true }) {
        SCOPED_TRACE(clearedFirst ? "cleared first" : "never stored");
        Frm_Vistrel& window = startOn57({ { 24, "57" } }, clearedFirst ? kOld + kStored57 : kOld);
        Frm_GetOptions& options = Forms::GetOptions();
        if (clearedFirst) {
            ScriptedDialogs::instance().answer(MsgAnswer::Yes);
            QTest::mouseClick(window.Cmd_ClearRecord, Qt::LeftButton);
            ASSERT_FALSE(window.InventoryTable[57].Occupied);
        }
        // One visit to the options that toggles No File Output. It is used three times: twice to
        // stop the table being kept with file output on again, and a third time to leave the box
        // ticked for the update load.
        const auto toggleNoFileOutput = [&window, &options] {
            QTimer::singleShot(0, &options, [&options] {
                QTest::mouseClick(options.Chk_NOPATH, Qt::LeftButton);
                QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
            });
            window.Options->trigger();
        };
        toggleNoFileOutput();
        toggleNoFileOutput();
        ASSERT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        enter(window, { "-4.25", "", "", "", "-4.00", "", "", "" });
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        const QByteArray saved = "57,-4.25,,,,-4.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
        const QByteArray file = (clearedFirst ? kOld + kStored57 : kOld) + saved;
        ASSERT_EQ(bytesOf(inventoryPath()).toStdString(), file.toStdString());
        toggleNoFileOutput();
        // From here on the program is set to no file output, though the pair saved a moment ago
        // lies in the data folder's file. The update load has to look there and not go by the
        // option.
        ASSERT_EQ(options.Chk_NOPATH->value(), 1);

        const QString update = m_root.filePath(QStringLiteral("update.txt"));
        writeFile(update, crlf({ record("1", "-6.00") }));
        whenModal([] { QTest::mouseClick(Forms::LoadUpdate().Cmd_Continue, Qt::LeftButton); });
        ScriptedDialogs::instance().chooseFile(update);
        window.LoadUpdateInventory->trigger();

        EXPECT_FALSE(window.InventoryTable[57].Occupied);
        EXPECT_TRUE(window.Txt_Status->text().startsWith(
            u"Total_Inventory.txt holds pairs under numbers the table shows as vacant: 1 (the first: 57)"))
            << window.Txt_Status->text().toStdString();
        // Refused before the switch: the operator's options stay as they were.
        EXPECT_EQ(options.Chk_NOPATH->value(), 1);
        // The refused load must leave the file byte for byte as the saves left it, with the lines
        // for 57 still in place.
        EXPECT_EQ(bytesOf(inventoryPath()).toStdString(), file.toStdString());
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// With "No File Output" ticked the update load still works with the data
// folder's inventory: chosen as the update file, it is refused as itself, or
// each of its pairs would be stored twice.
TEST_F(SaveTest, AnUpdateLoadWithNoFileOutputTickedRefusesTheInventoryItself)
{
    Frm_Vistrel& window = startOn57();
    Frm_GetOptions& options = Forms::GetOptions();
    // The start has to have loaded pair 1, or the check for a second copy of it further down would
    // prove nothing.
    ASSERT_TRUE(window.InventoryTable[1].Occupied);
    QTimer::singleShot(0, &options, [&options] {
        QTest::mouseClick(options.Chk_NOPATH, Qt::LeftButton);
        QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
    });
    window.Options->trigger();
    ASSERT_EQ(options.Chk_NOPATH->value(), 1);

    // The dialog gets its Continue click and is given the inventory's own path as the update file.
    whenModal([] { QTest::mouseClick(Forms::LoadUpdate().Cmd_Continue, Qt::LeftButton); });
    ScriptedDialogs::instance().chooseFile(inventoryPath());
    window.LoadUpdateInventory->trigger();

    EXPECT_EQ(window.Txt_Status->text().toStdString(),
        "Total_Inventory.txt is the inventory itself, no update file; nothing was loaded.");
    // The one pair of the inventory sits under number 1. Had the file been taken as an update, a
    // copy would have landed under a vacant number, so those up to 60, a little past the current
    // 57, are checked.
    for (int number = 2; number <= 60; ++number)
        EXPECT_FALSE(window.InventoryTable[number].Occupied) << number;
    EXPECT_EQ(bytesOf(inventoryPath()), kOld);
    ScriptedDialogs::instance().expectAllUsed();
}

// The update load's question about the pair on screen saves it on a Yes; with
// the table not kept that pair is in the file only, and the load that follows
// must not fill its number.
TEST_F(SaveTest, AnUpdateLoadLeavesTheNumberItsQuestionSavedToTheFileOnly)
{
    // Unlike the tests before, the pair on screen is still unsaved when the load is asked for. The
    // load's own question saves it, so the comparison of file and table has to come after that
    // save and not before.
    Frm_Vistrel& window = startOn57({ { 24, "57" } });
    Frm_GetOptions& options = Forms::GetOptions();
    for (int toggle = 0; toggle < 2; ++toggle) {
        QTimer::singleShot(0, &options, [&options] {
            QTest::mouseClick(options.Chk_NOPATH, Qt::LeftButton);
            QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
        });
        window.Options->trigger();
    }
    ASSERT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
    window.Txt_InventoryNr->setText(QStringLiteral("57"));
    enter(window, { "-4.25", "", "", "", "-4.00", "", "", "" });

    const QString update = m_root.filePath(QStringLiteral("update.txt"));
    writeFile(update, crlf({ record("1", "-6.00") }));
    whenModal([] { QTest::mouseClick(Forms::LoadUpdate().Cmd_Continue, Qt::LeftButton); });
    ScriptedDialogs::instance().chooseFile(update);
    // The answer to the question whether the pair on screen should be saved before the load.
    ScriptedDialogs::instance().answer(MsgAnswer::Yes);
    window.LoadUpdateInventory->trigger();

    const QByteArray saved = "57,-4.25,,,,-4.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
    // Yes appended the pair to the file, and the refused load added nothing more. The slot stays
    // vacant because the table is not kept.
    EXPECT_EQ(bytesOf(inventoryPath()).toStdString(), (kOld + saved).toStdString());
    EXPECT_FALSE(window.InventoryTable[57].Occupied);
    EXPECT_TRUE(window.Txt_Status->text().startsWith(
        u"Total_Inventory.txt holds pairs under numbers the table shows as vacant: 1 (the first: 57)"))
        << window.Txt_Status->text().toStdString();
    ScriptedDialogs::instance().expectAllUsed();
}

// With an unsaved pair on screen, the operator's number change asks as the
// exit does: Yes saves and moves only when the save took the pair, No moves,
// Cancel stays with the number box as it was.
TEST_F(SaveTest, AnOperatorsNumberChangeAsksBeforeDroppingAnUnsavedPair)
{
    // The three ways in which the operator can change the number here: a step button, a search for
    // an empty number, and typing into the box. Each is run with the four answers below, which
    // makes twelve runs.
    const struct {
        const char* control;
        std::function<void(Frm_Vistrel&)> fire;
        const char* target;
    } controls[] = {
        { "step up by 10", [](Frm_Vistrel& w) { QTest::mouseClick(w.Cmd_UpInvNr10, Qt::LeftButton); }, "67" },
        { "last empty", [](Frm_Vistrel& w) { QTest::mouseClick(w.Cmd_LastBlank, Qt::LeftButton); }, "56" },
        { "a typed number",
            [](Frm_Vistrel& w) {
                // Selecting all first makes the typed digit replace 57, so the box would read 6
                // and not 576.
                w.Txt_InventoryNr->selectAll();
                QTest::keyClick(w.Txt_InventoryNr, Qt::Key_6);
            },
            "6" },
    };
    const struct {
        const char* behaviour;
        MsgAnswer answer;
        // At index 5 of the lens values. An axis is missing for it, so the save that Yes starts is
        // refused, and a move after a refused save would lose the pair.
        const char* rightCylinder; // "-1.00" without an axis: the save refuses
        bool moves;
        bool written;
    } answers[] = {
        { "Yes saves, then moves", MsgAnswer::Yes, "", true, true },
        { "No drops the pair and moves", MsgAnswer::No, "", true, false },
        { "Cancel stays", MsgAnswer::Cancel, "", false, false },
        { "Yes with a refused save stays", MsgAnswer::Yes, "-1.00", false, false },
    };
    const QByteArray line = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
    for (const auto& control : controls) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(control.control) + ": " + a.behaviour);
            Frm_Vistrel& window = startOn57();
            // startOn57 has already entered a pair; this puts in the row's right cylinder as well,
            // which for three of the four rows is empty and leaves the pair savable.
            enter(window, { "-2.25", "", "", "", "-2.00", a.rightCylinder, "", "" });
            ScriptedDialogs::instance().answer(a.answer);
            control.fire(window);

            ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
            const auto& box = ScriptedDialogs::instance().messages()[0];
            EXPECT_EQ(box.buttons, platform::MsgButtons::YesNoCancel);
            EXPECT_EQ(box.text,
                QStringLiteral("The pair on the screen is not saved.\r\nSave it before moving to another number?"));
            EXPECT_EQ(bytesOf(inventoryPath()), a.written ? kOld + line : kOld);
            // After Yes the save by itself would go on to 58, but the step by ten still has to end
            // at 67, ten above the number it started from.
            EXPECT_EQ(window.Txt_InventoryNr->text(), a.moves ? QString::fromLatin1(control.target) : u"57"_qs);
            // The targets 67, 56 and 6 hold no pair, so after a move the sphere box is empty.
            // Where the number stays, the keyed pair has to stay with it.
            EXPECT_EQ(window.Txt_SphereL->text(), a.moves ? u""_qs : u"-2.25"_qs);
            ScriptedDialogs::instance().expectAllUsed();
            ScriptedDialogs::instance().reset();
            Forms::unloadAll();
        }
    }
}

// "57 saved successfully..." is the word about the pair just saved. It
// stays through the save's own step to 58, and through a move whose question
// saved the pair first; anything else the operator does next takes it away.
TEST_F(SaveTest, TheSavesWordGoesWithWhatTheOperatorDoesNext)
{
    // Shared by the steps in the table below, which capture it by reference; it has to live as
    // long as the table.
    const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const struct {
        const char* behaviour;
        // What the operator does after a first successful save, with the number box at 58 and the
        // lens boxes empty. A click on the save button is therefore refused for the blank left
        // sphere.
        std::function<void(Frm_Vistrel&)> next;
        std::vector<MsgAnswer> answers;
        const char* number;
        const char* success;
    } cases[] = {
        { "nothing yet", [](Frm_Vistrel&) {}, {}, "58", "57 saved successfully..." },
        { "Clear Record", [&](Frm_Vistrel& w) { click(w.Cmd_ClearRecord); }, {}, "58", "" },
        { "a refused save", [&](Frm_Vistrel& w) { click(w.Cmd_SaveClear); }, {}, "58", "" },
        { "clear glass not confirmed",
            [&](Frm_Vistrel& w) {
                // A pair of .25 and -.25 counts as clear glass and raises a question. Answered
                // with No, nothing is saved, but the word about 57 must go all the same.
                enter(w, { ".25", "", "", "", "-.25", "", "", "" });
                click(w.Cmd_SaveClear);
            },
            { MsgAnswer::No }, "58", "" },
        { "a step to another number", [&](Frm_Vistrel& w) { click(w.Cmd_UpInvNr10); }, {}, "68", "" },
        { "Next Empty", [&](Frm_Vistrel& w) { click(w.Cmd_NextBlank); }, {}, "59", "" },
        { "a number typed",
            [](Frm_Vistrel& w) {
                w.Txt_InventoryNr->selectAll();
                QTest::keyClicks(w.Txt_InventoryNr, QStringLiteral("70"));
            },
            {}, "70", "" },
        { "a move whose question saved the next pair first",
            [&](Frm_Vistrel& w) {
                // A pair entered under 58, then a step by ten: Yes saves 58 first, so the label
                // speaks of 58 and the number ends at 68.
                enter(w, { "-1.00", "", "", "", "-1.50", "", "", "" });
                click(w.Cmd_UpInvNr10);
            },
            { MsgAnswer::Yes }, "68", "58 saved successfully..." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57();
        click(window.Cmd_SaveClear);
        // Without this text in place the rows that expect an empty label would pass even if
        // nothing had cleared it.
        ASSERT_EQ(window.Lbl_Success->text(), u"57 saved successfully..."_qs);
        // Queued after the first save, which asks nothing, so the answers meet the question raised
        // by the row's own step.
        for (MsgAnswer answer : c.answers)
            ScriptedDialogs::instance().answer(answer);
        c.next(window);
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(window.Lbl_Success->text(), QString::fromLatin1(c.success));
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// At 1 the steps down, at the highest number the steps up, lead nowhere:
// the keyed pair stays on screen and nothing asks about it.
TEST_F(SaveTest, AStepThatLeadsNowhereKeepsTheKeyedPairUnasked)
{
    const struct {
        const char* behaviour;
        const char* number;
        // A pointer to the window's button member, so a row can name its button before there is a
        // window. The loop applies it to the window of its own start.
        CommandButton* Frm_Vistrel::*step;
    } cases[] = {
        { "1 less than 1", "1", &Frm_Vistrel::Cmd_DownInvNr1 },
        { "10000 less than 1", "1", &Frm_Vistrel::Cmd_DownInvNr10000 },
        { "1 more than the highest", "32401", &Frm_Vistrel::Cmd_UpInvNr1 },
        { "100 more than the highest", "32401", &Frm_Vistrel::Cmd_UpInvNr100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The maximum is raised to 32401, the highest number of the table, so that a step up from
        // there has nowhere to go.
        Frm_Vistrel& window = startOn57({ { 19, "32401" } });
        window.Txt_InventoryNr->setText(QString::fromLatin1(c.number));
        enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
        QTest::mouseClick(window.*c.step, Qt::LeftButton);
        // A question here would let the operator answer No and lose the pair for a move that
        // cannot take place. No answer is scripted, and the list of boxes must be empty.
        EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(window.Txt_SphereL->text(), u"-2.25"_qs);
        EXPECT_EQ(bytesOf(inventoryPath()), kOld);
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// A stored pair shown and given another flag, gender or frame size is an
// edit the save would keep: the number change asks about it as about a
// changed lens. No leaves the stored line as it was; Yes writes the edit.
TEST_F(SaveTest, AStoredPairWhoseBoxesAloneChangedIsNotDroppedUnasked)
{
    const struct {
        const char* box;
        CheckBox* Frm_Vistrel::*control;
        // The leading blanks belong to the fields, as in the saved line. The unchanged pair would
        // read 0 in fields 10 to 14, M in field 15 and 0 in field 16.
        const char* savedFlags; // fields 10 to 16 of the line Yes writes
    } boxes[] = {
        { "a flag", &Frm_Vistrel::Chk_Scratched, " 0,0,1,0,0,M, 0" },
        { "the gender", &Frm_Vistrel::Chk_Male, " 0,0,0,0,0,M, 2" },
        { "the frame size", &Frm_Vistrel::Chk_Large, " 0,0,0,0,0,L, 0" },
    };
    for (const auto& b : boxes) {
        for (const MsgAnswer answer : { MsgAnswer::No, MsgAnswer::Yes }) {
            SCOPED_TRACE(std::string(b.box) + (answer == MsgAnswer::Yes ? ": Yes" : ": No"));
            Frm_Vistrel& window = startOn57({}, kOld + kStored57);
            // Going to 58 and back puts the stored pair on the screen in place of the lenses
            // startOn57 entered. These changes come from the program and not the operator, so they
            // ask nothing.
            window.Txt_InventoryNr->setText(QStringLiteral("58"));
            window.Txt_InventoryNr->setText(QStringLiteral("57"));
            ASSERT_EQ(window.Txt_SphereL->text().trimmed(), u"-1.50"_qs) << "the stored pair is shown";
            CheckBox* box = window.*b.control;
            // The click is aimed 6 pixels from the left edge, where the box to be ticked is drawn,
            // and not at the middle of the control. The next check makes sure that it took.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_EQ(box->value(), 1);

            ScriptedDialogs::instance().answer(answer);
            // Yes leads to a second question, as 57 holds a stored pair that the save would
            // replace. With No there is no save and so no second box.
            if (answer == MsgAnswer::Yes)
                ScriptedDialogs::instance().answer(MsgAnswer::Yes); // replace the stored pair
            QTest::mouseClick(window.Cmd_UpInvNr1, Qt::LeftButton);

            ASSERT_FALSE(ScriptedDialogs::instance().messages().empty()) << "moved without a word";
            EXPECT_EQ(ScriptedDialogs::instance().messages()[0].text,
                QStringLiteral("The pair on the screen is not saved.\r\nSave it before moving to another number?"));
            // Both answers end at 58: with No by the step itself, with Yes after a save under 57.
            EXPECT_EQ(window.Txt_InventoryNr->text(), u"58"_qs);
            const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
            if (answer == MsgAnswer::No) {
                EXPECT_EQ(bytesOf(inventoryPath()), kOld + kStored57);
            } else {
                // Three lines, each closed by a line feed, split into four parts. The part at
                // index 2 is the new line; section counts from 0, so 9 to 15 are fields 10 to 16.
                ASSERT_EQ(lines.size(), 4);
                EXPECT_EQ(QString::fromLatin1(lines[2]).section(u',', 9, 15).toStdString(), b.savedFlags);
            }
            ScriptedDialogs::instance().expectAllUsed();
            ScriptedDialogs::instance().reset();
            Forms::unloadAll();
        }
    }
}

// A zero cylinder shows with empty cylinder and axis boxes while its stored
// axis stays behind them. A cylinder keyed over it must not save that axis,
// which the operator never sees: the save asks for the axis instead.
TEST_F(SaveTest, ACylinderKeyedOverAZeroOneSavesNoAxisOutOfSight)
{
    // Cylinder 0 with axis 90 on the left and cylinder 0 with axis 10 on the right. On screen the
    // cylinder and axis boxes are then empty, though the axes are still held.
    const QByteArray stored = "57,-1.50,0,90,,-1.25,0,10,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n";
    const struct {
        const char* behaviour;
        QByteArray line;
        // Names of controls, clicked in turn. Txt_1 and Txt_75 key in 1.75, and a click on a lens
        // box puts the keyed value there; Txt_4 and Txt_5 key in 45 for the axis in the same way.
        std::vector<const char*> clicks; // keypad keys, then the boxes or buttons
        const char* status; // nullptr: saved
        const char* saved; // lens fields 2 to 9 of the line written
    } cases[] = {
        { "a left cylinder on a stored axis", stored, { "Txt_1", "Txt_75", "Txt_CylinderL" },
            "Cannot SAVE!  No left axis with cyl.", nullptr },
        { "a right cylinder on a stored axis", stored, { "Txt_1", "Txt_75", "Txt_CylinderR" },
            "Cannot SAVE!  No right axis with cyl.", nullptr },
        { "both cylinders through Both", stored, { "Txt_1", "Txt_75", "Cmd_BothCylinderLeft" },
            "Cannot SAVE!  No left axis with cyl.", nullptr },
        { "a cylinder on a pair stored without one", kStored57, { "Txt_1", "Txt_75", "Txt_CylinderL" },
            "Cannot SAVE!  No left axis with cyl.", nullptr },
        { "the axis keyed after the cylinder is saved", stored,
            { "Txt_1", "Txt_75", "Txt_CylinderL", "Txt_4", "Txt_5", "Txt_AxisL" }, nullptr,
            "-1.50,-1.75,45,,-1.25,.00,10," },
    };
    // In the last row the cylinder becomes -1.75 and the axis 45, while the right eye, not
    // touched, keeps its zero cylinder, now written .00, and its stored axis 10. Dropping an axis
    // is thus tied to the keying of a cylinder over it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57({}, kOld + c.line);
        window.Txt_InventoryNr->setText(QStringLiteral("58"));
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        ASSERT_EQ(window.Txt_AxisL->text(), u""_qs) << "the zero cylinder's axis is out of sight";
        // The keypad rows need Chk_Enter ticked. It is clicked only when it is not ticked yet,
        // because a second click would take the tick away again.
        if (window.Chk_Enter->value() == 0)
            QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
        for (const char* name : c.clicks) {
            // Found by object name, so a control renamed in the form fails here with its name,
            // before a click on a null pointer could end the whole test program.
            QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr) << name;
            QTest::mouseClick(control, Qt::LeftButton);
        }
        // Just the row that gets past the checks reaches the question about replacing the stored
        // pair; the refused rows end before it and must not raise it.
        if (!c.status)
            ScriptedDialogs::instance().answer(MsgAnswer::Yes); // replace the stored pair
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);

        const QByteArray file = bytesOf(inventoryPath());
        if (c.status) {
            EXPECT_EQ(file, kOld + c.line) << "nothing written";
            EXPECT_EQ(window.Txt_Status->text().toStdString(), c.status);
            EXPECT_EQ(window.Txt_InventoryNr->text(), u"57"_qs);
        } else {
            ASSERT_TRUE(file.startsWith(kOld + c.line));
            // Cuts off the content known from before, which leaves the appended line. Sections 1
            // to 8, counted from 0, are the eight lens fields.
            const QString line = QString::fromLatin1(file.mid(kOld.size() + c.line.size()));
            EXPECT_EQ(line.section(u',', 1, 8).toStdString(), c.saved);
        }
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// A load ends on the stored slot of the number shown, and Recall Last fills
// the boxes: with an unsaved pair on screen each asks first. Yes saves and
// goes on, No goes on without it, Cancel keeps the pair and does nothing.
TEST_F(SaveTest, ALoadOrARecallAsksBeforeReplacingAnUnsavedPair)
{
    // The two wordings, indexed by the language number less one: 1 is English, 2 Spanish.
    const char* const loadQuestion[] = { "The pair on the screen is not saved.\r\nSave it before the load?",
        "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de la carga?" };
    const char* const recallQuestion[]
        = { "The pair on the screen is not saved.\r\nSave it before the last entry is recalled?",
              "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de recuperar la última entrada?" };
    const struct {
        const char* control;
        // Starts the command under test. The second argument is the path of another inventory
        // file, which the merge and the update load choose and the other two ignore.
        std::function<void(Frm_Vistrel&, const QString& other)> fire;
        const char* const* question;
        bool loads;
        // After Yes the save has moved on to 58, a vacant number, so a load leaves an empty sphere
        // box. Recall Last brings the pair just saved back, and the box shows -2.25 again.
        const char* sphereAfterSave; // what the screen shows once the command ran
    } controls[] = {
        { "default load", [](Frm_Vistrel& w, const QString&) { w.LoadInventoryFile->trigger(); }, loadQuestion, true,
            "" },
        { "browse and merge",
            [](Frm_Vistrel& w, const QString& other) {
                whenModal([] { Forms::LoadRange().Cmd_Continue->click(); });
                ScriptedDialogs::instance().chooseFile(other);
                w.BrouseLoadInventoryFile->trigger();
            },
            loadQuestion, true, "" },
        { "update load",
            [](Frm_Vistrel& w, const QString& other) {
                whenModal([] { Forms::LoadUpdate().Cmd_Continue->click(); });
                ScriptedDialogs::instance().chooseFile(other);
                w.LoadUpdateInventory->trigger();
            },
            loadQuestion, true, "" },
        { "recall last", [](Frm_Vistrel& w, const QString&) { QTest::mouseClick(w.Cmd_RecallLast, Qt::LeftButton); },
            recallQuestion, false, "-2.25" },
    };
    const struct {
        const char* behaviour;
        MsgAnswer answer;
        int language;
        bool goesOn;
        bool written;
    } answers[] = {
        { "Yes saves, then goes on", MsgAnswer::Yes, 1, true, true },
        { "No goes on without the pair", MsgAnswer::No, 1, true, false },
        { "Cancel keeps the pair, in Spanish too", MsgAnswer::Cancel, 2, false, false },
    };
    const QByteArray line = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
    const QString other = m_root.filePath(QStringLiteral("other.txt"));
    // One record under number 60, away from 57, so that loading it cannot fill the slot whose pair
    // the question is about.
    writeFile(other, crlf({ record("60", "-6.00") }));
    for (const auto& control : controls) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(control.control) + ": " + a.behaviour);
            // The language is given as setting 31 at the start, so the whole program runs in it,
            // and not just the box that is checked below.
            Frm_Vistrel& window = startOn57({ { 31, a.language == 2 ? "2" : "1" } });
            // Recall needs the table not to be kept. The boxes are set in this order because
            // unticking the reading into memory ticks No File Output, which then has to be undone
            // together with the folder.
            if (!control.loads) {
                // The recall button shows only while the table is not kept.
                Forms::GetOptions().Chk_ReadFileIntoMemory->setValue(0);
                Forms::GetOptions().Chk_NOPATH->setValue(0);
                window.Filepath = inventoryFolder();
                ASSERT_TRUE(window.Cmd_RecallLast->isVisible());
            }
            // The start has already reported its own load here. With the line emptied, the loaded
            // message further down can come from no other load than the one under test.
            window.Txt_Status->clear();
            ScriptedDialogs::instance().answer(a.answer);
            control.fire(window, other);

            ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
            const auto& box = ScriptedDialogs::instance().messages()[0];
            EXPECT_EQ(box.buttons, platform::MsgButtons::YesNoCancel);
            EXPECT_EQ(box.text, QString::fromUtf8(control.question[a.language - 1]));
            EXPECT_EQ(bytesOf(inventoryPath()), a.written ? kOld + line : kOld);
            const QString loaded = window.Translate(a.language, TextNr::Loaded);
            // The message must appear when the command is a load and went on, and must be missing
            // after Cancel and after a recall.
            EXPECT_EQ(window.Txt_Status->text().startsWith(loaded), control.loads && a.goesOn);
            if (!a.goesOn) {
                EXPECT_EQ(window.Txt_InventoryNr->text(), u"57");
                EXPECT_EQ(window.Txt_SphereL->text(), u"-2.25");
            } else if (a.written) {
                EXPECT_EQ(window.Txt_SphereL->text(), QString::fromLatin1(control.sphereAfterSave));
            } else {
                // After No the keyed pair is gone. A load shows slot 57, which is vacant, and a
                // recall has no earlier save to bring back, so the sphere box is empty in both
                // cases.
                EXPECT_EQ(window.Txt_SphereL->text(), u"");
            }
            ScriptedDialogs::instance().expectAllUsed();
            ScriptedDialogs::instance().reset();
            Forms::unloadAll();
        }
    }
}

// Recall Last brings back the pair just saved: as it is stored, a move from
// it asks nothing and stores nothing a second time. Changed after the
// recall, or cleared from the store before it, the pair is unsaved again.
TEST_F(SaveTest, ARecalledPairAsStoredMovesOnUnasked)
{
    const auto click = [](QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); };
    const auto noChange = [](Frm_Vistrel&) {};
    // Keys 1 and .75 and puts them into the left sphere, ticking Chk_Enter first if need be. A
    // failed ASSERT inside this lambda leaves the lambda only; the test itself goes on with the
    // failure recorded.
    const auto keySphere = [click](Frm_Vistrel& w) {
        if (w.Chk_Enter->value() == 0)
            click(w.Chk_Enter);
        for (const char* name : { "Txt_1", "Txt_75", "Txt_SphereL" })
            click(w.findChild<QWidget*>(QString::fromLatin1(name)));
        ASSERT_EQ(w.LeftSphere.trimmed(), u"1.75"_qs);
    };
    const struct {
        const char* behaviour;
        std::function<void(Frm_Vistrel&)> beforeRecall;
        std::function<void(Frm_Vistrel&)> afterRecall;
        CommandButton* Frm_Vistrel::*move;
        // True where the recalled pair no longer matches the store, so that the move has to ask.
        // The rows with a changed flag, a changed sphere and a cleared number are of this kind.
        bool asks;
        const char* target;
    } cases[] = {
        { "Next Empty", noChange, noChange, &Frm_Vistrel::Cmd_NextBlank, false, "58" },
        { "a step up", noChange, noChange, &Frm_Vistrel::Cmd_UpInvNr1, false, "58" },
        { "a step down", noChange, noChange, &Frm_Vistrel::Cmd_DownInvNr10, false, "47" },
        { "a flag ticked after the recall", noChange,
            [click](Frm_Vistrel& w) {
                // Clicked near the left edge, where the tick is drawn, as in the test of changed
                // boxes.
                QTest::mouseClick(w.Chk_Scratched, Qt::LeftButton, {}, QPoint(6, w.Chk_Scratched->height() / 2));
                ASSERT_EQ(w.Chk_Scratched->value(), 1);
            },
            &Frm_Vistrel::Cmd_NextBlank, true, "58" },
        { "a sphere keyed after the recall", noChange, keySphere, &Frm_Vistrel::Cmd_UpInvNr1, true, "58" },
        { "the number cleared before the recall",
            [click](Frm_Vistrel& w) {
                // The save left the number at 58, so one step down returns to 57, which is then
                // cleared. The pair recalled afterwards is no longer stored anywhere that a
                // rewrite would keep, and counts as unsaved.
                click(w.Cmd_DownInvNr1);
                ASSERT_EQ(w.Txt_InventoryNr->text(), u"57"_qs);
                ScriptedDialogs::instance().answer(MsgAnswer::Yes); // clear the stored pair
                click(w.Cmd_ClearRecord);
            },
            noChange, &Frm_Vistrel::Cmd_NextBlank, true, "58" },
    };
    const QByteArray line = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57();
        // The recall button shows only while the table is not kept.
        Forms::GetOptions().Chk_ReadFileIntoMemory->setValue(0);
        Forms::GetOptions().Chk_NOPATH->setValue(0);
        window.Filepath = inventoryFolder();
        ASSERT_TRUE(window.Cmd_RecallLast->isVisible());
        click(window.Cmd_SaveClear);
        ASSERT_EQ(bytesOf(inventoryPath()), kOld + line);
        c.beforeRecall(window);
        click(window.Cmd_RecallLast);
        ASSERT_EQ(window.Txt_InventoryNr->text(), u"57"_qs);
        ASSERT_EQ(window.Txt_SphereL->text(), u"-2.25"_qs);
        c.afterRecall(window);
        // The row that clears the number has already had its question, so the move's own question
        // is counted from here and not from zero.
        const qsizetype boxesBefore = ScriptedDialogs::instance().messages().size();

        // No drops an unsaved pair: nothing is written either way.
        if (c.asks)
            ScriptedDialogs::instance().answer(MsgAnswer::No);
        click(window.*c.move);

        const auto& boxes = ScriptedDialogs::instance().messages();
        ASSERT_EQ(boxes.size() - boxesBefore, c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(boxes.back().text,
                QStringLiteral("The pair on the screen is not saved.\r\nSave it before moving to another number?"));
        }
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.target));
        // A save repeated for a recalled pair would add a second line for 57. The file must end
        // with the single line of the first save, whether the move asked or not.
        EXPECT_EQ(bytesOf(inventoryPath()), kOld + line);
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// The save, the loader and the start-up change the number themselves and
// never ask; a pair as shown is no unsaved pair.
TEST_F(SaveTest, NumberChangesOfTheProgramAndOfAShownPairDoNotAsk)
{
    // startOn57 leaves an unsaved pair on the screen, and yet the two changes below go through
    // without a question, because setText is a change by the program.
    Frm_Vistrel& window = startOn57({}, kOld + kStored57);
    window.Txt_InventoryNr->setText(QStringLiteral("56"));
    window.Txt_InventoryNr->setText(QStringLiteral("57"));
    ASSERT_EQ(window.Txt_SphereL->text(), u" -1.50"_qs);
    // A real click by the operator, but the pair on screen is the stored one just as shown, so
    // there is nothing to ask about.
    QTest::mouseClick(window.Cmd_UpInvNr1, Qt::LeftButton);
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"58");
    enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"59");
    // A merge run by the program itself, not through the menu, must not ask either. The list of
    // boxes is checked once at the end and so covers the whole sequence.
    window.ReadInventoryIntoMemory(QString(), QStringLiteral("MERGE"));
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
}

// The file name nofile is recognised in lower case and held in capitals. Treated as a folder name,
// it would send the inventory to a path beginning with these letters.
TEST_F(SaveTest, ALowerCaseNofileInTheOptionsWritesNoFileAnywhere)
{
    // Taken before the start so that the folder looked into at the end is the one in which a
    // wrongly named file would have appeared.
    const QString workingFolder = QDir::currentPath();
    Frm_Vistrel& window = startOn57({ { 3, "nofile" }, { 16, "NO" } });
    EXPECT_EQ(window.Filepath, u"NOFILE");
    EXPECT_EQ(Forms::GetOptions().Chk_NOPATH->value(), 1);
    EXPECT_EQ(window.Cmd_SaveClear_Click(), SaveOutcome::ClearedWithoutFile);
    EXPECT_EQ(window.Lbl_Success->text(), u"57 Processed successfully...");
    // Name filters of QDir ignore case unless told otherwise, so names beginning with NOFILE are
    // found too.
    EXPECT_TRUE(QDir(workingFolder).entryList({ QStringLiteral("nofile*") }, QDir::AllEntries).isEmpty());
    // The save reported the pair as processed and not as saved, and the real inventory must be
    // untouched.
    EXPECT_EQ(bytesOf(inventoryPath()), kOld);
}

// Whatever part of the write fails, the file is as before the attempt; Retry
// writes one whole line; Abort and Ignore keep the entry and the number.
TEST_F(SaveTest, WriteFailuresLoseNothingAndRetryWritesOneWholeLine)
{
    struct Case {
        const char* name;
        FileFault fault;
        MsgAnswer answer;
        bool written;
    };
    // Faults at the opening, the writing, the flush and the sync, with the three answers of the
    // box spread over them. Retry must end with one whole line; the other two must leave the file
    // as it was.
    const Case cases[] = {
        { "torn write, retry", { FileStep::Write, 10 }, MsgAnswer::Retry, true },
        { "torn write, abort", { FileStep::Write, 10 }, MsgAnswer::Abort, false },
        { "torn write, ignore", { FileStep::Write, 10 }, MsgAnswer::Ignore, false },
        { "refused open, retry", { FileStep::Open }, MsgAnswer::Retry, true },
        { "failed flush, abort", { FileStep::Flush }, MsgAnswer::Abort, false },
        { "failed sync, retry", { FileStep::Sync }, MsgAnswer::Retry, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frm_Vistrel& window = startOn57();
        FileFault fault = c.fault;
        // Limits the fault to the inventory file, so that other files the program writes during
        // the save are not hit.
        fault.fileName = QStringLiteral("Total_Inventory.txt");
        // Armed until the end of the round. The Retry rows still succeed while it is in scope, so
        // they depend on a fault that strikes one attempt and lets the next one through.
        platform::ScopedFileFault armed(fault);
        ScriptedDialogs::instance().answer(c.answer);
        const SaveOutcome outcome = window.Cmd_SaveClear_Click();
        EXPECT_EQ(outcome, c.written ? SaveOutcome::Saved : SaveOutcome::WriteFailed);
        const QByteArray line = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n";
        // For the failed flush and the failed sync the line may already have been handed over when
        // the error comes, so the attempt has to be undone: the file is compared byte for byte
        // with its state before.
        EXPECT_EQ(bytesOf(inventoryPath()), c.written ? kOld + line : kOld);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const auto& box = ScriptedDialogs::instance().messages()[0];
        // The folder is there: the box says the pair was not saved and why,
        // not that a folder is missing.
        EXPECT_EQ(box.title, QStringLiteral("Pair Not Saved."));
        EXPECT_EQ(box.buttons, platform::MsgButtons::AbortRetryIgnore);
        // The writer's reason names the file: the box names it once.
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The pair was not saved:\r\n") + inventoryPath() + u": "_qs))
            << box.text.toStdString();
        EXPECT_EQ(box.text.count(inventoryPath()), 1) << box.text.toStdString();
        if (c.written) {
            EXPECT_EQ(window.Lbl_Success->text(), QStringLiteral("57 saved successfully..."));
        } else {
            EXPECT_EQ(window.Lbl_Success->text(), QStringLiteral("ERROR! The pair was not saved."));
            EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("57"));
            EXPECT_EQ(window.LeftSphere, QStringLiteral("-2.25"));
            EXPECT_EQ(window.Txt_SphereL->text(), QStringLiteral("-2.25"));
            // The table must not be ahead of the file: a slot marked as occupied for a pair that
            // was not written would vanish at the next start.
            EXPECT_FALSE(window.InventoryTable[57].Occupied);
        }
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// Two causes that need different words: a folder that is not there gets the offer to create it, a
// read-only file the message that the pair was not saved. Abort writes nothing in both cases and
// stays on 57.
TEST_F(SaveTest, AMissingFolderOrAReadOnlyFileAsksAndAbortKeepsTheEntry)
{
    for (const bool missingFolder : { true, false }) {
        SCOPED_TRACE(missingFolder ? "missing folder" : "read-only file");
        Frm_Vistrel& window = startOn57();
        if (missingFolder)
            window.Filepath = m_root.filePath(QStringLiteral("gone")) + QDir::separator();
        else
            ASSERT_TRUE(platform::setReadOnly(inventoryPath()));
        ScriptedDialogs::instance().answer(MsgAnswer::Abort);
        EXPECT_EQ(window.Cmd_SaveClear_Click(), SaveOutcome::WriteFailed);
        EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("57"));
        // Texts 324 to 328 are for a missing folder only.
        EXPECT_EQ(window.Lbl_Success->text(),
            missingFolder ? QStringLiteral("ERROR! No save directory.")
                          : QStringLiteral("ERROR! The pair was not saved."));
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        EXPECT_EQ(ScriptedDialogs::instance().messages()[0].title,
            missingFolder ? QStringLiteral("Create Directory Request.") : QStringLiteral("Pair Not Saved."));
        if (missingFolder) {
            // Abort declines the offer, so the folder must not have been created.
            EXPECT_FALSE(QFileInfo::exists(window.Filepath));
        } else {
            // Taken off again so that the file can be written anew for another start and removed
            // with the test's folder.
            platform::clearReadOnly(inventoryPath());
            EXPECT_EQ(bytesOf(inventoryPath()), kOld);
        }
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// The box gives the reason in the operator's language: a Spanish session
// hears of a read-only file in Spanish, not in the writer's English words.
TEST_F(SaveTest, TheWriteFailureBoxGivesItsReasonInTheOperatorsLanguage)
{
    const struct {
        int language;
        // Words that must appear in the box, and below them words of the other language that must
        // not. Both are needed, since a box that gave the reason twice, once in each language,
        // would pass the first check.
        const char* said;
        const char* unsaid;
    } cases[] = {
        { 1, "the file is read-only", "solo lectura" },
        { 2, " es de solo lectura\r\n", "read-only" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Frm_Vistrel& window = startOn57();
        window.LanguageNumber = qint16(c.language);
        ASSERT_TRUE(platform::setReadOnly(inventoryPath()));
        ScriptedDialogs::instance().answer(MsgAnswer::Abort);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        // Undone before the first ASSERT, because a failed ASSERT leaves the test at once and the
        // file would stay read-only.
        platform::clearReadOnly(inventoryPath());
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const QString text = ScriptedDialogs::instance().messages()[0].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.unsaid))) << text.toStdString();
        EXPECT_EQ(text.count(inventoryPath()), 1) << "the file is named once";
        EXPECT_EQ(bytesOf(inventoryPath()), kOld);
        EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("57"));
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// The box's last line is the next step for the cause: a file another program
// holds (a spreadsheet with the inventory open) is to be closed there, a full
// disk to get space; a file that cannot be opened is named and only Retry is
// offered, with no word of space.
TEST_F(SaveTest, TheWriteFailureBoxSaysWhatToDoForItsCause)
{
    const struct {
        const char* behaviour;
        std::optional<FileFault> fault; // none: another program holds the file
        const char* said; // the line after the first, %1 the file
        const char* next;
    } cases[] = {
        { "held by another program", std::nullopt, "%1 is open in another program",
            "Close it in that program, then click Retry to write this record again." },
        { "a full disk", FileFault { FileStep::Write, 10 }, nullptr,
            "Free space on the disk, then click Retry to write this record again." },
        { "a file that cannot be opened", FileFault { FileStep::Open },
            "%1: the file could not be created (permission denied)", "Click Retry to write this record again." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn57();
        // The path with the platform's own separators, as the box shows it to the operator.
        const QString shown = QDir::toNativeSeparators(inventoryPath());
        {
            // At most one of the two is filled for a row. Both end with this inner block, so the
            // file is free again for the second click further down, while the checks of the first
            // box come in between.
            std::optional<testfiles::HeldByAnotherProgram> held;
            std::optional<platform::ScopedFileFault> failing;
            if (c.fault) {
                // The row is const, so the fault is copied before the file name is set on it.
                FileFault fault = *c.fault;
                fault.fileName = QStringLiteral("Total_Inventory.txt");
                failing.emplace(fault);
            } else {
                held.emplace(inventoryPath());
            }
            ScriptedDialogs::instance().answer(MsgAnswer::Abort);
            QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        }
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const QStringList lines = ScriptedDialogs::instance().messages()[0].text.split(QStringLiteral("\r\n"));
        // The box has three lines: that the pair was not saved, the cause with the file's name,
        // and the next step. The checks below take them one by one.
        ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("The pair was not saved:"));
        if (c.said) {
            // Where no wording is given, as for the full disk, the line need only begin with the
            // file's path and a colon; the rest is the system's own reason.
            EXPECT_EQ(lines[1], QString::fromUtf8(c.said).arg(shown));
        } else {
            EXPECT_TRUE(lines[1].startsWith(shown + QStringLiteral(": "))) << lines[1].toStdString();
        }
        EXPECT_EQ(lines[2], QString::fromUtf8(c.next));
        EXPECT_EQ(bytesOf(inventoryPath()), kOld);
        EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("57"));
        // Closed there, the file takes the pair.
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        // The entry was kept through the failure, so a second click saves it under the same 57
        // without anything being keyed again.
        EXPECT_EQ(window.Lbl_Success->text(), QStringLiteral("57 saved successfully..."));
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// The operator hears of the mend as the load would tell it: a cut line was
// a pair measured once.
TEST_F(SaveTest, ATornTailIsMendedBeforeTheAppendAndSaidOnTheStatusLine)
{
    Frm_Vistrel& window = startOn57();
    // Written after the start, so the start cannot mend it. The tail has no line end and too few
    // fields; the save must cut it off before it appends, or its own line would be joined to the
    // broken one.
    writeFile(inventoryPath(), kOld + "2,-1.00,,");
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_EQ(bytesOf(inventoryPath()), kOld + "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,," + stamp().toLatin1() + "\r\n");
    // The message also says where the copy of the old file is; the text after the fixed beginning
    // is left open here.
    const QString said = window.Txt_Status->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("A broken last line was cut off the inventory; copy in ")))
        << said.toStdString();
    EXPECT_TRUE(window.Lbl_Success->text().endsWith(QStringLiteral("saved successfully...")));

    // A whole file says nothing of it.
    enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_FALSE(window.Txt_Status->text().contains(QStringLiteral("broken")))
        << window.Txt_Status->text().toStdString();
}

// A save asked for while the save's own box is up is refused, so a timer
// cannot save the pair twice.
TEST_F(SaveTest, ASecondRequestDuringTheSaveIsRefused)
{
    Frm_Vistrel& window = startOn57();
    // Clear glass is used because it makes the save put up a question, and the second request is
    // sent from within that box.
    enter(window, { ".25", "", "", "", "-.25", "", "", "" });
    // Starts as a value other than the expected one, so the test fails if the box is not shown and
    // the second request is never made.
    SaveOutcome inner = SaveOutcome::Saved;
    // Takes the place of the scripted dialogs. While the save waits for its answer it asks for
    // another save, notes the outcome, and then answers Yes so that the first save can finish.
    struct Answering : platform::DialogResponder {
        Frm_Vistrel& window;
        SaveOutcome& inner;
        Answering(Frm_Vistrel& w, SaveOutcome& i)
            : window(w)
            , inner(i)
        {
        }
        MsgAnswer message(const platform::MessageRequest&) override
        {
            inner = window.Cmd_SaveClear_Click();
            return MsgAnswer::Yes;
        }
        std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
    } answering(window, inner);
    // The responder lives on this function's stack, so the scripted one is put back right after
    // the save, before answering goes out of scope.
    platform::setDialogResponder(&answering);
    const SaveOutcome outer = window.Cmd_SaveClear_Click();
    platform::setDialogResponder(&ScriptedDialogs::instance());
    EXPECT_EQ(inner, SaveOutcome::Busy);
    EXPECT_EQ(outer, SaveOutcome::Saved);
    // One line for 57 in the file. The old line and the stamp do not contain these characters, so
    // the count is that of the saved lines.
    EXPECT_EQ(bytesOf(inventoryPath()).count("57,"), 1);
}

// The save of the program's own code, in a child killed at random moments:
// the file always holds whole lines only.
VISTREL_CHILD_HELPER(SaveTest, SavesInALoop)
{
    // Runs in a child process, which is told its folder through the environment. The folder
    // becomes setting 3, the place of the inventory.
    const QString folder = qEnvironmentVariable("VISTREL_SAVE_CHILD_FOLDER");
    Frm_Vistrel& window = startWith({ { 3, qPrintable(folder) } });
    window.FormStartup = false;
    window.KeyboardNoSave = false;
    window.ExtendCommentOK = false;
    // Goes on until the process is killed or a save does not succeed. The numbers run from 2 up to
    // 32000 and then from 1 again: n of 31999 gives 32000 and n of 32000 gives 1.
    for (int n = 1;; ++n) {
        window.Txt_InventoryNr->setText(QString::number(n % 32000 + 1));
        enter(window, { "-2.25", "-1.00", "90", "", "-2.00", "", "", "2.50" });
        window.Txt_comment->setText(QString(150, u'c'));
        if (window.Cmd_SaveClear_Click() != SaveOutcome::Saved)
            return;
        // Printed after the save has returned, so a number the parent has read stands for a line
        // that must be in the file. The flush is needed because output to a pipe is buffered and a
        // kill would lose it.
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

// Starts the saving child eight times on the same folder, kills it after a random number of
// acknowledged saves, and checks that no acknowledged line is lost and that a cut can be found
// nowhere but at the very end.
TEST_F(SaveTest, KilledSavesLeaveOnlyWholeLines)
{
    // The seed is part of the failure message, so that a failing series of kill points can be
    // drawn again.
    const unsigned seed = testSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    // How many acknowledgements to wait for. Zero kills the child right after its start, perhaps
    // before it has saved anything.
    std::uniform_int_distribution<int> acknowledgements(0, 15);
    const QString folder = m_root.filePath(QStringLiteral("child")) + QDir::separator();
    QDir().mkpath(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VISTREL_SAVE_CHILD_FOLDER"), folder);
    // The child opens the main window, and this platform plugin lets it do so without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    int savedBefore = 0;
    for (int round = 0; round < 8; ++round) {
        const std::unique_ptr<QProcess> started = childhelper::start("SavesInALoop", environment);
        QProcess& child = *started;
        ASSERT_TRUE(child.waitForStarted());
        const int wanted = acknowledgements(random);
        int seen = 0;
        // Stops at the wanted count or when nothing arrives within the time limit, so a child that
        // hangs or has ended cannot block the test. More lines than wanted may be counted, since
        // those already received are read to the end.
        while (seen < wanted && child.waitForReadyRead(childhelper::kStartMs)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine();
                // Text that is no number converts to 0, so other output of the child is not taken
                // for a save.
                seen += line.trimmed().toInt() > 0 ? 1 : 0;
            }
        }
        // Ends the process without giving it a chance to finish a write or tidy up, which is the
        // situation under test.
        child.kill();
        child.waitForFinished();
        // Only the line being written can be cut, at the very end; the next
        // save or load mends it, as the next round's first save does here.
        const QString file = folder + QStringLiteral("Total_inventory.txt");
        savedBefore += seen;
        // The part after the last line feed is either empty or the line that was being written;
        // removing it leaves the whole lines. Ten whole lines and a cut one give 11 parts, of
        // which 10 remain.
        QList<QByteArray> lines = bytesOf(file).split('\n');
        lines.removeLast();
        // At least as many lines as were acknowledged. There may be more, since the child goes on
        // saving between its last message read here and the kill.
        ASSERT_GE(int(lines.size()), savedBefore) << "round " << round;
        // A whole line has 19 fields, hence 18 commas, and a carriage return before the line feed
        // taken away by the split. Two lines run together or one cut in the middle would fail
        // this.
        for (const QByteArray& line : lines)
            ASSERT_TRUE(line.count(',') == 18 && line.endsWith('\r'))
                << "round " << round << ": " << line.left(60).constData();
        // The true count replaces the acknowledged one as the base for the next round, so whole
        // lines left by earlier children must survive later ones as well.
        savedBefore = int(lines.size());
    }
    // After the last round no further save comes to mend the tail, so it is done here by the same
    // function, and the file must then end in a whole line.
    ASSERT_NE(repairTornTail(folder + QStringLiteral("Total_inventory.txt")).kind, TailRepair::Failed);
    EXPECT_TRUE(bytesOf(folder + QStringLiteral("Total_inventory.txt")).endsWith("\r\n"));
}

} // namespace

// A save that took the inventory past the largest file any reader takes
// would leave one that the load, the saves, the rewrite and the hand-over
// refuse from then on: such a save is refused with its reason, and nothing
// is written. Just under the bound a pair that fits is still saved.
TEST_F(SaveTest, ASaveThatWouldPassTheLargestInventoryIsRefusedAndWritesNothing)
{
    const struct {
        const char* behaviour;
        // The saved line without the digits of its date and time is already 41 bytes long: 38 up
        // to the stamp, the stamp's comma and the line end. So 40 bytes of room are too few under
        // whatever regional format, and 100 leave space for the stamp.
        qint64 roomLeft; // bytes under the bound before the save
        bool saved;
    } cases[] = {
        { "the pair fits", 100, true },
        { "the pair would pass the bound", 40, false },
    };
    const QString shown = QDir::toNativeSeparators(inventoryPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // One pair, then a line that holds none, up to just under the bound.
        QByteArray inventory = kOld + "no pair ";
        // The filler takes what is missing up to the bound less the room to be left; the 2 stands
        // for its line end. The file then comes to exactly LargestFile less roomLeft bytes.
        inventory += QByteArray(RecordLine::LargestFile - c.roomLeft - inventory.size() - 2, 'x') + "\r\n";
        Frm_Vistrel& window = startOn57({}, inventory);
        // The refusal comes up in the same box as a failed write, so an answer is needed; the pair
        // that fits raises no box.
        if (!c.saved)
            ScriptedDialogs::instance().answer(MsgAnswer::Abort);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        const QByteArray after = bytesOf(inventoryPath());
        if (c.saved) {
            EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
            EXPECT_TRUE(after.startsWith(inventory));
            EXPECT_TRUE(after.endsWith(stamp().toLatin1() + "\r\n"));
        } else {
            ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
            // The reason names the file and the bound in bytes, and the last line is the general
            // one about Retry, as for a file that cannot be opened.
            EXPECT_EQ(ScriptedDialogs::instance().messages()[0].text,
                QStringLiteral("The pair was not saved:\r\n%1 would grow larger than any inventory (%2 bytes) with "
                               "this pair and could no longer be read; nothing was written to it\r\nClick Retry to "
                               "write this record again.")
                    .arg(shown)
                    .arg(RecordLine::LargestFile));
            // Nothing may have been written, not even a part that is cut off again later.
            EXPECT_EQ(after, inventory);
        }
        // Saved or not, every reader still takes it.
        EXPECT_LE(after.size(), RecordLine::LargestFile);
        // Asks the store itself whether the file would be taken, so that the bound of the save and
        // that of the readers cannot drift apart unnoticed.
        EXPECT_TRUE(InventoryStore::loadable(inventoryPath()));
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

#ifdef Q_OS_UNIX
// What lies in the inventory's place may be no inventory at all: a pipe
// would hang the start for good, a link to a device fill the memory, a file
// far larger than any inventory be read and copied whole. Each is refused at
// the start, the save and the rewrite with a reason naming it, and nothing
// is read from it, written to it or copied beside it.
TEST_F(SaveTest, WhatIsNoInventoryIsNeitherReadNorWrittenNorCopied)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "pipes, devices and link loops in the file system are Linux's";
#endif
    const QString path = inventoryPath();
    const QString shown = QDir::toNativeSeparators(path);
    const struct {
        const char* name;
        // Puts the object in the inventory's place. The ASSERT in it leaves just the lambda when
        // it fails, so the round goes on with the failure recorded.
        std::function<void()> make;
        // The wording that must turn up unchanged at the start, in the box of the save and after
        // the rewrite.
        QString reason;
    } cases[] = {
        { "a named pipe", [&] { ASSERT_TRUE(testfiles::makeNamedPipe(path)); },
            QStringLiteral("%1 is no ordinary file (a device or a pipe); nothing was read from it").arg(shown) },
        { "a link to a device", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
            QStringLiteral("%1 is no ordinary file (a device or a pipe); nothing was read from it").arg(shown) },
        { "a link in a loop", [&] { ASSERT_TRUE(QFile::link(path, path)); },
            QStringLiteral("%1 is a link that leads to no file (Too many levels of symbolic links)").arg(shown) },
        { "one pair, then zeros far beyond any inventory",
            [&] {
                writeFile(path, kOld);
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                // One byte past the bound. Growing the file this way leaves a hole that takes no
                // disk space on the usual file systems, while its size is reported in full.
                ASSERT_TRUE(file.resize(RecordLine::LargestFile + 1)); // sparse
            },
            QStringLiteral("%1 is larger than any inventory (%2 bytes)").arg(shown).arg(RecordLine::LargestFile + 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(inventoryFolder()));
        // Clears the place first; remove takes away a link itself and not what it points to, so
        // the device is not affected.
        QFile::remove(path);
        c.make();
        // A list of the folder before the program starts. The System filter is needed for pipes
        // and for links that lead nowhere, which QDir otherwise leaves out.
        const QStringList folder = QDir(inventoryFolder()).entryList(QDir::AllEntries | QDir::System);
        platform::setClockForTest(kNow);
        // The program is started directly and not with startOn57, which would write an inventory
        // to this path, through the link or into the pipe.
        Frm_Vistrel& window = startWith({ { 13, "57" } });
        EXPECT_EQ(window.Txt_Status->text(),
            QStringLiteral("Input File Open Error.  ") + c.reason + QStringLiteral("; no record was loaded."));

        // The same steps startOn57 would have done after the start: flags off, number 57, and a
        // pair that could be saved.
        window.FormStartup = false;
        window.KeyboardNoSave = false;
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        enter(window, { "-2.25", "", "", "", "-2.00", "", "", "" });
        ScriptedDialogs::instance().answer(MsgAnswer::Abort);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        // Abort ends the attempt. The box must give the same reason as the start did, so the save
        // has looked at the file itself and not tried to append to it.
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.contains(c.reason))
            << ScriptedDialogs::instance().messages()[0].text.toStdString();
        ScriptedDialogs::instance().reset();

        QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
        window.Cmd_ReWriteInventory->click();
        // With no table loaded, a rewrite carried out would replace what lies there by an empty
        // inventory. It must be refused, and the message says that the file is unchanged.
        EXPECT_EQ(window.Txt_Status->text(),
            QStringLiteral("The inventory was not rewritten: %1. Total_Inventory.txt is unchanged.").arg(c.reason));
        // The same names as before: no copy, temporary file or mended version may have been left
        // beside it.
        EXPECT_EQ(QDir(inventoryFolder()).entryList(QDir::AllEntries | QDir::System), folder);
        EXPECT_LE(QFileInfo(path).size(), RecordLine::LargestFile + 1);
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
        // Removed so that neither the next row nor the clean-up of the test's folder meets the
        // pipe or the link.
        QFile::remove(path);
    }
}
#endif
