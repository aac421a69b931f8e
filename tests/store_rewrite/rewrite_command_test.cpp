/*
 * Runs the inventory rewrite on real files in a test folder and checks the file, backup, marker,
 * flags and messages it leaves. Each test starts from three unsorted lines on disk and two
 * occupied slots in memory, which the rewrite merges by number. The notice is modal, so its answer
 * is queued on a timer before the rewrite starts; answers to message boxes are scripted
 * beforehand. Work meant for the middle of a rewrite is queued too and runs when the rewrite
 * yields to the event loop. Tests that loop over cases undo files, faults and recorded messages
 * between passes.
 */
#include "rewrite_window_test.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "store/Frm_Notice.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

using platform::FileStep;

// The numbers stand in the order 7, 11, 3, so a rewritten file shows whether it was sorted. 11 has
// no slot in the table, so its line can only come from the file.
const QByteArray kOld = "7,-2.00,,,,-2.00,,,, 0,0,0,0,0,M, 0,first7,1/1/2022,1:00:01 PM\r\n"
                        "11,-4.00,,,,-4.00,,,, 0,0,0,0,0,L, 0,never11,1/1/2022,1:00:06 PM\r\n"
                        "3,-1.00,,,,-1.25,,,, 0,0,0,0,0,M, 0,old3,1/1/2022,1:00:00 PM\r\n";

// Sets up a table and a file that disagree: 3 and 7 are in both with different values, 11 is in
// the file alone.
class RewriteCommand : public StoreWindowTest {
protected:
    void SetUp() override
    {
        StoreWindowTest::SetUp();
        setRewriteLimits();
        Frm_GetOptions& options = Forms::GetOptions();
        options.Chk_ReadFileIntoMemory->setValue(1);
        options.Chk_NOPATH->setValue(0);
        options.Txt_FilePath->setText(inventoryFolder());
        writeFile(inventory(), kOld);
        writeFile(marker(), "options");
        // The exit command copies the options file, which is read-only.
        platform::setReadOnly(marker());
        Frm_Vistrel& window = main();
        window.InventoryChanged = true;
        // Slot 7 gets -100 so that the rewrite counts exactly one error; slot 3 is acceptable.
        // Neither slot has a comment, so a line written from the table differs from its old one,
        // which ends in "first7" or "old3".
        for (const auto& [number, sphere] : { std::pair { 3, -1.0 }, { 7, -100.0 } }) {
            InventorySlot& slot = window.InventoryTable[number];
            slot.Occupied = slot.HeldThisRun = true;
            slot.LeftSphere = slot.RightSphere = sphere;
            slot.Gender = 2;
            slot.Date = QStringLiteral("1/1/2022");
            slot.Time = QStringLiteral("1:00:00 PM");
        }
    }

    // The name is joined straight to the folder, so inventoryFolder() has to end in a separator.
    QString inventory() const { return inventoryFolder() + QStringLiteral("Total_Inventory.txt"); }
    QString marker() const { return inventoryFolder() + QStringLiteral("Need_sort.flg"); }
    QStringList files() const { return QDir(inventoryFolder()).entryList(QDir::Files, QDir::Name); }

    // The rewrite with the notice answered by `button`.
    void rewrite(bool continueOnNotice)
    {
        // Must be queued before the click handler is called, because that call returns only when
        // the whole rewrite is over. The flag WriteSortedFlag is checked here since it is up only
        // during the rewrite and is down again afterwards.
        QTimer::singleShot(0, &Forms::Notice(), [continueOnNotice] {
            Frm_Notice& notice = Forms::Notice();
            EXPECT_TRUE(notice.isVisible());
            EXPECT_TRUE(Forms::Vistrel().WriteSortedFlag);
            (continueOnNotice ? notice.Cmd_Continue : notice.Cmd_Cancel)->click();
        });
        main().Cmd_ReWriteInventory_Click();
    }
};

TEST_F(RewriteCommand, ContinueBacksUpReplacesAndDeletesTheMarker)
{
    rewrite(true);
    // 3 and 7 are written anew from their slots, with the defaults .00 and 0 filled in and gender
    // 2, while 11 keeps its old line byte for byte, empty fields included.
    EXPECT_EQ(contentOf(inventory()),
        "3,-1.00,.00,0,,-1.00,.00,0,, 0,0,0,0,0,, 2,,1/1/2022,1:00:00 PM\r\n"
        "7,-100.00,.00,0,,-100.00,.00,0,, 0,0,0,0,0,, 2,,1/1/2022,1:00:00 PM\r\n"
        "11,-4.00,,,,-4.00,,,, 0,0,0,0,0,L, 0,never11,1/1/2022,1:00:06 PM\r\n");
    // The listing proves two things at once: the marker is gone although it was read-only, and
    // exactly one backup was made. The backup carries the date and time in its name, so this exact
    // name needs the test clock to stand at 3/7/2024 3:05:09 PM.
    EXPECT_EQ(files(),
        QStringList(
            { QStringLiteral("Total_Inventory.txt"), QStringLiteral("total_Inventory-3-7-2024-3-05-09-PM.txt") }));
    EXPECT_EQ(contentOf(inventoryFolder() + QStringLiteral("total_Inventory-3-7-2024-3-05-09-PM.txt")), kOld);
    Frm_Vistrel& window = main();
    // The error in slot 7 is reported and marked but does not stop the rewrite: its -100.00 is in
    // the new file all the same.
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral(" 1 ERRORS! ... Review Error Report."));
    EXPECT_EQ(BackColor(window.Txt_Status), QColor(255, 255, 128));
    EXPECT_TRUE(window.InventoryTable[7].ErrorFlag);
    EXPECT_FALSE(window.InventoryChanged);
    EXPECT_TRUE(window.InventoryUpdateContinue);
    EXPECT_FALSE(window.WriteSortedFlag);
    EXPECT_FALSE(window.RewriteInventoryInProgress);
    EXPECT_TRUE(window.ExtendCommentOK);
    EXPECT_TRUE(window.LowAddPopupFlag);
    EXPECT_FALSE(window.StoreBusy.isSet());
}

TEST_F(RewriteCommand, WithoutErrorsTheCountOfRecordsIsShownOnWhite)
{
    // With -2 in place of -100 no slot is in error. The count is then 2, for the slots written
    // from the table, although the file ends up with three lines.
    main().InventoryTable[7].LeftSphere = main().InventoryTable[7].RightSphere = -2;
    rewrite(true);
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral(" 2 Records written. No errors."));
    EXPECT_EQ(BackColor(main().Txt_Status), QColor(255, 255, 255));
}

TEST_F(RewriteCommand, CancelChangesNothing)
{
    // A text the rewrite would not write itself, so finding it again shows that Cancel left the
    // status line alone.
    main().Txt_Status->setText(QStringLiteral("untouched"));
    rewrite(false);
    EXPECT_EQ(contentOf(inventory()), kOld);
    // No backup in the listing: the notice is answered before the rewrite makes any file.
    EXPECT_EQ(files(), QStringList({ QStringLiteral("Need_sort.flg"), QStringLiteral("Total_Inventory.txt") }));
    EXPECT_FALSE(main().InventoryUpdateContinue);
    EXPECT_FALSE(main().WriteSortedFlag);
    EXPECT_TRUE(main().InventoryChanged);
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("untouched"));
}

TEST_F(RewriteCommand, FailedReplacementKeepsFileAndMarkerWithOneBox)
{
    // The answers are used in order. Retry leads to a second attempt, which fails too because the
    // failure stays switched on, and Cancel then ends the rewrite. That makes two messages.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Retry);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Cancel);
    platform::setReplaceFailureForTest(true);
    rewrite(true);
    // The switch is global to the process, so it is turned off before the checks, where a failed
    // ASSERT would leave the test early.
    platform::setReplaceFailureForTest(false);
    // One box, asked again for the retry, never one per record.
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 2u);
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().buttons, platform::MsgButtons::RetryCancel);
    EXPECT_EQ(contentOf(inventory()), kOld);
    EXPECT_TRUE(QFileInfo::exists(marker()));
    EXPECT_TRUE(main().InventoryChanged);
    // Only the start and the end are compared; the cause named between them is left open here.
    EXPECT_TRUE(main().Txt_Status->text().startsWith(QStringLiteral("The inventory was not rewritten: ")));
    EXPECT_TRUE(main().Txt_Status->text().endsWith(QStringLiteral("Total_Inventory.txt is unchanged.")));
}

// The box and the status line say why the file was kept, in the operator's
// language, whether the backup or the new file could not be written.
TEST_F(RewriteCommand, AFailedWriteSaysWhyInTheOperatorsLanguage)
{
    // `said` is the cause in the operator's language. `notSaid` is either the same cause in the
    // other language or, for the refused backup, the wrong cause.
    const struct {
        const char* behaviour;
        int language;
        bool readOnlyInventory; // else the backup cannot be made
        const char* said;
        const char* notSaid;
        const char* failed; // the file named, once
    } cases[] = {
        { "a read-only inventory", 1, true, "Total_Inventory.txt is read-only", "solo lectura", "Total_Inventory.txt" },
        { "a read-only inventory, in Spanish", 2, true, "Total_Inventory.txt es de solo lectura", "read-only",
            "Total_Inventory.txt" },
        { "a backup refused, in Spanish", 2, false, "PM.txt: el sistema no lo permitió: ", "is read-only",
            "total_Inventory-3-7-2024-3-05-09-PM.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The two ways to fail strike different files: a read-only inventory cannot be replaced,
        // while the armed fault refuses to open the backup, picked out by its exact name.
        if (c.readOnlyInventory)
            platform::setReadOnly(inventory());
        else
            platform::armFileFaultForTest(
                { FileStep::Open, 0, QStringLiteral("total_Inventory-3-7-2024-3-05-09-PM.txt") });
        main().LanguageNumber = qint16(c.language);
        // Drops the messages of the case before, so that the count of one below holds for each
        // case alone.
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Cancel);
        rewrite(true);
        // Both are undone whichever one the case used, and before the checks, so a failing case
        // leaves nothing behind for the next.
        platform::clearReadOnly(inventory());
        platform::clearFileFaultsForTest();
        // A rewrite that fails at the replacement may already have made its backup. The hyphen in
        // the filter keeps Total_Inventory.txt itself out of the removal.
        for (const QString& name : files().filter(QStringLiteral("total_Inventory-")))
            QFile::remove(inventoryFolder() + name);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const QString box = ScriptedDialogs::instance().messages().front().text;
        const QString status = main().Txt_Status->text();
        for (const QString& text : { box, status }) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << text.toStdString();
            EXPECT_FALSE(text.contains(QString::fromUtf8(c.notSaid))) << text.toStdString();
            // The full path must appear exactly once: a message that puts its own file name before
            // a cause that already names the file would count 2.
            EXPECT_EQ(text.count(QDir::toNativeSeparators(inventoryFolder() + QString::fromUtf8(c.failed))), 1)
                << text.toStdString();
        }
        EXPECT_EQ(contentOf(inventory()), kOld);
    }
}

// A file another program holds is named as open there, and the box asks to
// close it before Retry; a full disk asks for space; neither doubles a stop.
TEST_F(RewriteCommand, TheBoxSaysWhatToDoForTheCause)
{
    // Messages show paths with the system's own separators, so the expected text has to be built
    // the same way.
    const QString shown = QDir::toNativeSeparators(inventory());
    const struct {
        const char* behaviour;
        int language;
        bool held; // else the disk fills while the new file is written
        QString failure;
        const char* next;
    } cases[] = {
        { "held by another program", 1, true,
            QStringLiteral("The inventory was not rewritten: %1 is open in another program. Total_Inventory.txt is "
                           "unchanged.")
                .arg(shown),
            "Close it in that program, then click Retry to try again." },
        { "held by another program, in Spanish", 2, true,
            QStringLiteral("El inventario no fue reescrito: %1 está abierto en otro programa. Total_Inventory.txt no "
                           "cambió.")
                .arg(shown),
            "Ciérrelo en ese programa y haga clic en Reintentar para intentarlo de nuevo." },
        { "a full disk", 1, false, {}, "Free space on the disk, then click Retry to try again." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        main().LanguageNumber = qint16(c.language);
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Cancel);
        {
            // Optionals, so that a case creates only the obstacle it needs. Both end with this
            // block, after the rewrite and before the files are read and removed below.
            std::optional<testfiles::HeldByAnotherProgram> held;
            std::optional<platform::ScopedFileFault> full;
            if (c.held)
                held.emplace(inventory());
            else
                full.emplace(platform::FileFault { FileStep::Write, 10, QStringLiteral("Total_Inventory.txt") });
            rewrite(true);
        }
        for (const QString& name : files().filter(QStringLiteral("total_Inventory-")))
            QFile::remove(inventoryFolder() + name);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        // The box holds two paragraphs with a blank line between them: what failed, then what to
        // do. The first must equal the status line, which has no room for advice on Retry.
        const QStringList box = ScriptedDialogs::instance().messages().front().text.split(QStringLiteral("\r\n\r\n"));
        ASSERT_EQ(box.size(), 2) << box.join(u'|').toStdString();
        const QString status = main().Txt_Status->text();
        EXPECT_EQ(box[0], status);
        // The full-disk case has no fixed failure text; only its opening, with the path and a
        // colon, is compared.
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(status, c.failure);
        } else {
            EXPECT_TRUE(status.startsWith(QStringLiteral("The inventory was not rewritten: ") + shown + u": "_qs))
                << status.toStdString();
        }
        // A cause that ends in a stop, put into a sentence with a stop of its own, would show up
        // here as two.
        EXPECT_FALSE(status.contains(QStringLiteral(".."))) << status.toStdString();
        EXPECT_EQ(box[1], QString::fromUtf8(c.next));
        EXPECT_EQ(contentOf(inventory()), kOld);
        EXPECT_TRUE(QFileInfo::exists(marker()));
    }
    main().LanguageNumber = 1;
}

TEST_F(RewriteCommand, AMarkerThatStaysIsToldInTheOperatorsLanguage)
{
    // A folder in the marker's place: no removal takes it, even for root.
    platform::clearReadOnly(marker());
    // The file has to go before a folder can take its name. The inner folder "kept" keeps the
    // marker from being empty, and a plain removal does not take a folder with something in it.
    QFile::remove(marker());
    ASSERT_TRUE(QDir().mkpath(marker() + QStringLiteral("/kept")));
    main().LanguageNumber = 2;
    rewrite(true);
    main().LanguageNumber = 1;
    const QString status = main().Txt_Status->text();
    EXPECT_TRUE(status.contains(QStringLiteral("No se pudo borrar el marcador Need_sort.flg (")))
        << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("es una carpeta"))) << status.toStdString();
    // The marker is dealt with after the replacement, so failing to delete it does not undo the
    // new file.
    EXPECT_NE(contentOf(inventory()), kOld);
}

TEST_F(RewriteCommand, NoFileOutputTouchesNoFile)
{
    // The notice is still shown and the slots are still checked, so the one error of slot 7 is
    // reported, but there is no backup, no new file and the marker stays.
    Forms::GetOptions().Chk_NOPATH->setValue(1);
    main().Filepath = QStringLiteral("NOFILE");
    rewrite(true);
    EXPECT_EQ(contentOf(inventory()), kOld);
    EXPECT_EQ(files(), QStringList({ QStringLiteral("Need_sort.flg"), QStringLiteral("Total_Inventory.txt") }));
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral(" 1 ERRORS! ... Review Error Report."));
}

TEST_F(RewriteCommand, ASaveWithTheTableOffIsNotLostToTheOlderSlot)
{
    Frm_GetOptions& options = Forms::GetOptions();
    // Unticking the table ticks "no file"; the save must reach the file.
    options.Chk_ReadFileIntoMemory->setValue(0);
    options.Chk_NOPATH->setValue(0);
    Frm_Vistrel& window = main();
    // The slot already holds -2 before the save, so the sphere alone could not tell which source
    // the rewrite used. The comment "newer", typed on screen only, can.
    window.InventoryTable[3].LeftSphere = window.InventoryTable[3].RightSphere = -2;
    window.DisplayRecord(3);
    window.Txt_InventoryNr->setText(QStringLiteral("3"));
    window.Txt_comment->setText(QStringLiteral("newer"));
    window.FormStartup = false;
    window.KeyboardNoSave = false;
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes); // replace the stored pair
    ASSERT_EQ(window.Cmd_SaveClear_Click(), SaveOutcome::Saved);
    ScriptedDialogs::instance().expectAllUsed();
    // This flag is what the rewrite has to go by later: the file's line for 3 is newer than the
    // slot, so the slot must not overwrite it.
    EXPECT_TRUE(window.InventoryTable[3].SavedToFileOnly);

    options.Chk_ReadFileIntoMemory->setValue(1);
    rewrite(true);
    const QList<QByteArray> lines = contentOf(inventory()).split('\n');
    ASSERT_GE(lines.size(), 1);
    // Sorted by number, 3 comes first, so its line is at index 0.
    EXPECT_TRUE(lines[0].startsWith("3,-2.00,")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(",newer")) << lines[0].toStdString();
}

// Another station or Tallyra writing the inventory while the rewrite builds
// the new file from what it read: the rewrite must keep its hands off.
TEST_F(RewriteCommand, AFileWrittenByAnotherProgramMeanwhileIsLeftAsItWrote)
{
    // One number that is new to the file, 20, and a second line for 3, which the file already has.
    const QByteArray appended = "20,-3.00,,,,-3.00,,,, 0,0,0,0,0,M, 1,station2,3/7/2024,3:04:00 PM\r\n"
                                "3,-5.00,,,,-5.00,,,, 0,0,0,0,0,S, 2,station2,3/7/2024,3:04:30 PM\r\n";
    // The changes make the file longer, make it shorter (only the line of 7 is left, up to the
    // first line end) or create it, so noticing growth alone would not be enough.
    const struct {
        const char* change;
        bool fileBefore;
        QByteArray after;
        int language;
    } cases[] = {
        { "lines appended", true, kOld + appended, 1 },
        { "replaced by an older copy", true, kOld.left(kOld.indexOf('\n') + 1), 1 },
        { "made where there was none, in Spanish", false, appended, 2 },
    };
    const QString english = QStringLiteral("The inventory was not rewritten: it changed after the rewrite had read "
                                           "it; run the rewrite again. Total_Inventory.txt is unchanged.");
    const QString spanish = QStringLiteral("El inventario no fue reescrito: cambió después de que la reescritura lo "
                                           "leyera; vuelva a ejecutar la reescritura. Total_Inventory.txt no cambió.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        if (!c.fileBefore)
            QFile::remove(inventory());
        else
            writeFile(inventory(), kOld);
        // The writer below waits for this flag. Left set by the case before, it would let the
        // writer strike at once, before the rewrite had read the file.
        main().InventoryTable[7].ErrorFlag = false;
        main().InventoryChanged = true;
        main().LanguageNumber = qint16(c.language);
        QTimer writer;
        // Slot 7 is marked in error once the new file is being built, after
        // the old one was read.
        QObject::connect(&writer, &QTimer::timeout, [&] {
            // Not yet at the right moment: return and look again at the next timeout. The zero
            // interval gives a look at each turn of the event loop.
            if (!main().InventoryTable[7].ErrorFlag)
                return;
            // Stopped before writing, so the other program writes exactly once, and an inactive
            // timer afterwards proves that it did.
            writer.stop();
            writeFile(inventory(), c.after);
        });
        // The writer starts only after Continue, so its timeouts fall into the yields of the
        // rewrite itself and not into the wait for the notice.
        QTimer::singleShot(0, &Forms::Notice(), [&] {
            Forms::Notice().Cmd_Continue->click();
            writer.start(0);
        });
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        main().Cmd_ReWriteInventory->click();

        EXPECT_FALSE(writer.isActive()) << "the rewrite ended before the other program wrote";
        EXPECT_EQ(contentOf(inventory()), c.after);
        // No backup stays behind either, and the marker is kept, so the sort is still known to be
        // due.
        EXPECT_EQ(files(), QStringList({ QStringLiteral("Need_sort.flg"), QStringLiteral("Total_Inventory.txt") }));
        EXPECT_TRUE(main().InventoryChanged);
        const QString& why = c.language == 2 ? spanish : english;
        EXPECT_EQ(BackColor(main().Txt_Status), QColor(255, 255, 128));
        EXPECT_EQ(main().Txt_Status->text(), why);
        // Also in a box: at the exit the status line is gone at once.
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        EXPECT_EQ(ScriptedDialogs::instance().messages().front().text, why);
        ScriptedDialogs::instance().reset();
        // A refused rewrite has to release the store as well, or the next case could not run.
        EXPECT_FALSE(main().StoreBusy.isSet());
    }

    // Once the operator runs it again, it reads what the other program wrote.
    main().LanguageNumber = 1;
    // Starts again from the appended file. The line of 20 is in no slot, so finding its time
    // 3:04:00 PM shows that this run read the file afresh.
    writeFile(inventory(), kOld + appended);
    rewrite(true);
    const QByteArray sorted = contentOf(inventory());
    EXPECT_TRUE(sorted.contains(",station2,3/7/2024,3:04:00 PM")) << sorted.toStdString();
    EXPECT_FALSE(QFileInfo::exists(marker()));
}

// A new file past the largest one any reader takes would be refused by the
// load, the saves and the hand-over from then on: the rewrite that would
// write it is refused with its reason, in one box without a retry, and the
// file, the marker and the folder stay as they were.
TEST_F(RewriteCommand, ARewriteThatWouldPassTheLargestInventoryIsRefused)
{
    // Just under the bound, with a line that holds no pair.
    QByteArray old = kOld + "no pair ";
    // Pads the file to LargestFile - 40 bytes: the 2 taken off are the line end added after the
    // filler. The line for slot 20 is longer than 40 bytes by itself, so adding it passes the
    // bound.
    old += QByteArray(RecordLine::LargestFile - 40 - old.size() - 2, 'x') + "\r\n";
    writeFile(inventory(), old);
    // A pair the table holds and the file lacks.
    InventorySlot& slot = main().InventoryTable[20];
    slot.Occupied = slot.HeldThisRun = true;
    slot.LeftSphere = slot.RightSphere = -3;
    slot.Gender = 1;
    slot.Date = QStringLiteral("3/7/2024");
    slot.Time = QStringLiteral("3:04:00 PM");
    // Both languages run on the same setup without a reset, which works because a refusal changes
    // neither the file nor the table.
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        main().LanguageNumber = qint16(language);
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        rewrite(true);
        const QString status = main().Txt_Status->text();
        // The text is compared around the size in brackets, so the number of bytes itself is not
        // tied down.
        EXPECT_TRUE(status.startsWith(language == 2
                ? QStringLiteral("El inventario no fue reescrito: el archivo nuevo sería más grande que cualquier "
                                 "inventario (")
                : QStringLiteral("The inventory was not rewritten: the new file would be larger than any inventory (")))
            << status.toStdString();
        EXPECT_TRUE(status.endsWith(language == 2 ? QStringLiteral(" bytes) y ya no se podría leer. "
                                                                   "Total_Inventory.txt no cambió.")
                                                  : QStringLiteral(" bytes) and could no longer be read. "
                                                                   "Total_Inventory.txt is unchanged.")))
            << status.toStdString();
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        EXPECT_EQ(ScriptedDialogs::instance().messages().front().text, status);
        EXPECT_EQ(ScriptedDialogs::instance().messages().front().buttons, platform::MsgButtons::Ok);
        ScriptedDialogs::instance().reset();
        EXPECT_EQ(contentOf(inventory()), old);
        EXPECT_EQ(files(), QStringList({ QStringLiteral("Need_sort.flg"), QStringLiteral("Total_Inventory.txt") }));
        EXPECT_TRUE(main().InventoryChanged);
    }
}

TEST_F(RewriteCommand, ASecondRewriteDuringTheFirstIsRefused)
{
    // Starts as true, so that a false afterwards shows the second call cleared it.
    bool secondContinued = true;
    QTimer::singleShot(0, &Forms::Notice(), [&] {
        main().Cmd_ReWriteInventory_Click(); // from a yield of the first
        secondContinued = main().InventoryUpdateContinue;
        // Both calls share this flag, and the refused one has left it false. It is set back before
        // Continue so that the first rewrite does not take the refusal for its own Cancel.
        main().InventoryUpdateContinue = true;
        Forms::Notice().Cmd_Continue->click();
    });
    main().Cmd_ReWriteInventory_Click();
    EXPECT_FALSE(secondContinued);
    // Cleared only by a rewrite that went through, so the first one finished in spite of the
    // second.
    EXPECT_FALSE(main().InventoryChanged);
}

TEST_F(RewriteCommand, ItsYieldsAdmitNoSaveDeletionOrRemoval)
{
    // Stays empty if the inner timer never runs, and an empty optional is not equal to Busy, so
    // the check below fails then too.
    std::optional<SaveOutcome> save;
    QString afterDeletion, afterReaders;
    QTimer::singleShot(0, &Forms::Notice(), [&] {
        Forms::Notice().Cmd_Continue->click();
        // Runs at the rewrite's first yield.
        QTimer::singleShot(0, [&] {
            save = main().Cmd_SaveClear_Click();
            main().DeleteInventoryRecords(QString());
            afterDeletion = main().Txt_Status->text();
            main().RemoveReadersFromInventory_Click();
            afterReaders = main().Txt_Status->text();
        });
    });
    main().Cmd_ReWriteInventory_Click();
    EXPECT_EQ(save, SaveOutcome::Busy);
    // Both refused with the busy text, before the deletion could fail on its missing list.
    EXPECT_FALSE(afterDeletion.isEmpty());
    // This is the text of a deletion that got as far as opening its list, so it must not appear.
    EXPECT_NE(afterDeletion, QStringLiteral("Input File Open Error."));
    EXPECT_EQ(afterReaders, afterDeletion);
    // The rewrite goes on to its end and replaces the busy text with its own result.
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral(" 1 ERRORS! ... Review Error Report."));
}

// The rewrite ends on the number after the last pair, unless a pair the
// operator has not saved is on screen: that one stays for its save.
TEST_F(RewriteCommand, APairOnScreenNotSavedStaysForItsSave)
{
    // An empty `sphereAfter` marks the case in which nothing is keyed; it also skips the save at
    // the end.
    struct Case {
        const char* name;
        const char* number;
        bool readDuringNotice; // else keyed before the button
        const char* numberAfter;
        const char* sphereAfter;
    };
    // In the last case the number goes from 60 to 8, one past 7, the highest occupied slot. The 11
    // in the file does not count, and a slot 60 left over from an earlier case would give 61.
    const Case cases[] = {
        { "keyed under a vacant number above the last pair", "60", false, "60", "-1.25" },
        { "keyed under a vacant number among the pairs", "5", false, "5", "-1.25" },
        { "arrived while the notice was up", "60", true, "60", "-1.25" },
        { "none: the number after the last pair", "60", false, "8", "" },
    };
    Frm_Vistrel& window = main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saves of the cases before are undone.
        for (const int saved : { 5, 60 })
            window.InventoryTable[saved] = InventorySlot {};
        writeFile(inventory(), kOld);
        window.Txt_InventoryNr->setText(QString::fromLatin1(c.number));
        window.DisplayRecord(int(leadingNumber(window.Txt_InventoryNr->text())));
        // Sets the text boxes and the window's own LeftSphere and RightSphere together, so the
        // pair on screen and the pair the window holds agree.
        const auto enter = [&window, &c] {
            if (*c.sphereAfter == 0)
                return;
            window.Txt_SphereL->setText(QStringLiteral("-1.25"));
            window.LeftSphere = window.Txt_SphereL->text();
            window.Txt_SphereR->setText(QStringLiteral("-1.50"));
            window.RightSphere = window.Txt_SphereR->text();
        };
        if (!c.readDuringNotice)
            enter();
        QTimer::singleShot(0, &Forms::Notice(), [&] {
            if (c.readDuringNotice)
                enter();
            Forms::Notice().Cmd_Continue->click();
        });
        QTest::mouseClick(window.Cmd_ReWriteInventory, Qt::LeftButton);
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.numberAfter));
        EXPECT_EQ(window.Txt_SphereL->text(), QString::fromLatin1(c.sphereAfter));
        // The old line of 3 has -1.25 as its right sphere. The rewrite replaces it with the -1.00
        // of the slot, so this check also fails if the file was not rewritten at all.
        EXPECT_FALSE(contentOf(inventory()).contains("-1.25")) << "the rewrite saves no pair of the screen";
        if (*c.sphereAfter == 0)
            continue;
        window.FormStartup = false;
        window.KeyboardNoSave = false;
        // The number is vacant, so no question about replacing a stored pair is expected and no
        // answer is scripted.
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        EXPECT_TRUE(contentOf(inventory()).contains(QByteArray(c.number) + ",-1.25,"))
            << contentOf(inventory()).toStdString();
    }
}

} // namespace
