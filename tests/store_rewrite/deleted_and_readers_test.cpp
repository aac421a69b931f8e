/*
 * Drives the main window through its deleted and rejected list and its removal of readers, with
 * scripted answers in place of the file chooser. A test fills slots of InventoryTable, writes a
 * list, queues it as the chosen file and triggers the action, then reads the status line, the
 * slots and the InventoryChanged flag. The answer must be queued before the action starts. In a
 * list, a positive number deletes a matching record and a negative one records a rejection. Tests
 * that loop over cases fill the slots again on each pass, since the window and its table stay the
 * same.
 */
#include "rewrite_window_test.h"
#include "support/test_files.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/busy_guard.h"
#include "store/record_lines.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>

namespace {

// Sets the reader range to 1.00 through 4.00, which decides what the removal of readers takes out.
// The base class has to be set up first.
class DeletedAndReaders : public StoreWindowTest {
protected:
    void SetUp() override
    {
        StoreWindowTest::SetUp();
        Forms::GetOptions().Txt_MinReader->setText(QStringLiteral("1.00"));
        Forms::GetOptions().Txt_MaxReader->setText(QStringLiteral("4.00"));
    }

    // Fills a slot so that it matches the list lines used here: same sphere on both sides, same
    // date and time. Other fields keep their values, so a test that reuses a slot resets Gender or
    // Rejections itself through the returned reference.
    InventorySlot& occupy(int number, double sphere)
    {
        InventorySlot& slot = main().InventoryTable[number];
        slot.Occupied = slot.HeldThisRun = true;
        slot.LeftSphere = slot.RightSphere = sphere;
        slot.Date = QStringLiteral("1/17/2022");
        slot.Time = QStringLiteral("3:05:09 PM");
        return slot;
    }
};

TEST_F(DeletedAndReaders, ListIsChosenAppliedAndSummed)
{
    occupy(57, -2.25);
    occupy(58, -1.0);
    occupy(59, -3.0);
    const QString list = path(QStringLiteral("list.txt"));
    // The first line matches slot 57 and deletes it. The second has a minus sign, so 58 stays and
    // takes gender 2 and one rejection from code 12. The third differs from slot 59 by one second,
    // so it is skipped. That leaves two records, 58 and 59.
    writeFile(list,
        "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n"
        "-58,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 12,x,1/17/2022,3:05:09 PM\r\n"
        "59,-3.00,,,,-3.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:10 PM\r\n");
    // Starts off so that the value 1 checked below must come from the load.
    Forms::GetOptions().Chk_ReadFileIntoMemory->setValue(0);
    ScriptedDialogs::instance().chooseFile(list);
    main().LoadDeletedInventory_Click();

    const platform::FileRequest& asked = ScriptedDialogs::instance().fileRequests().at(0);
    EXPECT_EQ(
        asked.title, QStringLiteral("Load Deleted and Rejected list file from Tallyra. (Click OPEN for default)"));
    EXPECT_TRUE(asked.fileName.endsWith(QStringLiteral("Total_Inventory_Deleted_Rejected.txt")));
    EXPECT_EQ(Forms::GetOptions().Chk_ReadFileIntoMemory->value(), 1);
    EXPECT_TRUE(main().InventoryChanged);
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("Deleted: 1  Skipped:  1 -Left:  2 records."));
    EXPECT_FALSE(main().InventoryTable[57].Occupied);
    EXPECT_EQ(main().InventoryTable[58].Gender, 2);
    EXPECT_EQ(main().InventoryTable[58].Rejections, 1);
    // The store must be free again after the run, or later loads and saves would find it busy.
    EXPECT_FALSE(main().StoreBusy.isSet());
}

// The chooser opens only a name that is on disk: Tallyra's list written in
// other letters is offered as it is spelled there.
TEST_F(DeletedAndReaders, TheListIsOfferedInTheSpellingItHasOnDisk)
{
    occupy(57, -2.25);
    const QString list = tallyraFolder() + QStringLiteral("/TOTAL_INVENTORY_DELETED_REJECTED.TXT");
    writeFile(list, "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n");
    ScriptedDialogs::instance().chooseFile(list);
    main().LoadDeletedInventory->trigger();
    // Stops the test here if nothing was asked, because front() on an empty list is undefined.
    ASSERT_EQ(ScriptedDialogs::instance().fileRequests().size(), 1u);
    EXPECT_EQ(ScriptedDialogs::instance().fileRequests().front().fileName, list);
    EXPECT_FALSE(main().InventoryTable[57].Occupied);
}

TEST_F(DeletedAndReaders, LinesWithout19FieldsAreNamedInTheReport)
{
    // The first and last lines have 19 fields and are applied. The second has 2 and the third 20,
    // so both are counted as not applied. The last has no line end, which lets each case choose
    // what follows it.
    const QByteArray list = "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n"
                            "11,-1.25\r\n"
                            "-58,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 12,x,1/17/2022,3:05:09 PM,more\r\n"
                            "59,-3.00,,,,-3.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM";
    // With no tail the run ends with totals. Two line ends add an empty fifth line, which halts
    // the run with the last number, 59, still showing. A fifth line numbered 0 is out of range and
    // gives the error text; the two deletions made before it stand.
    const struct {
        int language;
        QByteArray tail; // what follows the first list
        QString status;
    } cases[] = {
        { 1, {},
            QStringLiteral("Deleted: 2  Skipped:  0 -Left:  1 records.  Lines without 19 fields, not applied:  2.") },
        { 2, {},
            QStringLiteral(
                "Eliminado: 2 Omitido:  0 -Izquierda:  1 registros.  Líneas sin 19 campos, no aplicadas:  2.") },
        { 1, "\r\n\r\n", QStringLiteral(" Deleting...  59  Lines without 19 fields, not applied:  2.") },
        { 1, "\r\n0,,,,,,,,,,,,,,,,,,",
            QStringLiteral("Input File Open Error.  Lines without 19 fields, not applied:  2.  Line 5 holds no "
                           "inventory number from 1 to 32401, so it and the lines after it were not applied. Applied "
                           "before it: deleted 2, rejected 0.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        occupy(57, -2.25);
        // Gender starts at 1 so that the 20-field line for 58, whose code would make it 2, can be
        // seen to have no effect.
        occupy(58, -1.0).Gender = 1;
        occupy(59, -3.0);
        main().LanguageNumber = qint16(c.language);
        const QString file = path(QStringLiteral("list.txt"));
        writeFile(file, list + c.tail);
        ScriptedDialogs::instance().chooseFile(file);
        main().LoadDeletedInventory->trigger();

        EXPECT_EQ(main().Txt_Status->text(), c.status);
        EXPECT_FALSE(main().InventoryTable[57].Occupied);
        EXPECT_EQ(main().InventoryTable[58].Gender, 1);
        EXPECT_EQ(main().InventoryTable[58].Rejections, 0);
        EXPECT_FALSE(main().InventoryTable[59].Occupied);
        // Number 11 stands on the two-field line and was never occupied; the line must not bring
        // it into the table.
        EXPECT_FALSE(main().InventoryTable[11].Occupied);
    }
}

TEST_F(DeletedAndReaders, ARunEndedEarlySaysWhereWhyAndWhatWasApplied)
{
    // Each line matches its slot and has 19 fields, so a case is stopped just by the part it
    // changes.
    const QByteArray delete57 = "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n";
    const QByteArray reject58 = "-58,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 12,x,1/17/2022,3:05:09 PM\r\n";
    const QByteArray delete59 = "59,-3.00,,,,-3.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n";
    // The three flags give the state after the run. What was applied before the stopping line
    // stays applied, and later lines have no effect. In the case with a blank line before more
    // records, the two lines that have text are counted and the empty one between them is not.
    const struct {
        const char* name;
        int language;
        QByteArray list;
        QString status;
        bool occupied57, rejected58, occupied59;
    } cases[] = {
        { "byte_order_mark", 1, "\xEF\xBB\xBF" + delete57 + reject58,
            QStringLiteral("Deleted: 1  Skipped:  0 -Left:  2 records."), false, true, true },
        { "letters_for_a_number", 1, delete57 + reject58 + "abc" + delete59.mid(2) + delete59,
            QStringLiteral("Input File Open Error.  Line 3 holds no inventory number from 1 to 32401, so it and the "
                           "lines after it were not applied. Applied before it: deleted 1, rejected 1."),
            false, true, true },
        { "number_beyond_16_bits", 2, "2147483648" + delete59.mid(2) + delete57,
            QStringLiteral("Input File Open Error.  La línea 1 no tiene un número de inventario de 1 a 32401, así que "
                           "ni ella ni las siguientes se aplicaron. Aplicados antes: eliminados 0, rechazados 0."),
            true, false, true },
        { "gender_code_no_number", 1, delete57 + QByteArray(reject58).replace(" 12,", " xy,"),
            QStringLiteral("Input File Open Error.  Line 2 holds a gender code that is no number, so it and the lines "
                           "after it were not applied. Applied before it: deleted 1, rejected 0."),
            false, false, true },
        { "blank_line_before_more_records", 1, delete57 + "  \r\n" + reject58 + "\r\n" + delete59,
            QStringLiteral(" Deleting...  57  The run stopped at line 2, which has no number; lines with text "
                           "after it, not applied: 2."),
            false, false, true },
        { "blank_line_before_more_records_in_spanish", 2, delete57 + "\r\n" + delete59,
            QStringLiteral(" Eliminando... 57  El proceso se detuvo en la línea 2, que no tiene número; líneas "
                           "con texto posteriores, no aplicadas: 1."),
            false, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        occupy(57, -2.25);
        occupy(58, -1.0).Gender = 1;
        // An earlier pass may have left a rejection here, which would hide whether this pass made
        // one.
        main().InventoryTable[58].Rejections = 0;
        occupy(59, -3.0);
        main().LanguageNumber = qint16(c.language);
        const QString file = path(QStringLiteral("list.txt"));
        writeFile(file, c.list);
        ScriptedDialogs::instance().chooseFile(file);
        main().LoadDeletedInventory->trigger();

        EXPECT_EQ(main().Txt_Status->text(), c.status);
        EXPECT_EQ(main().InventoryTable[57].Occupied, c.occupied57);
        EXPECT_EQ(main().InventoryTable[58].Rejections, c.rejected58 ? 1 : 0);
        EXPECT_EQ(main().InventoryTable[59].Occupied, c.occupied59);
    }
}

TEST_F(DeletedAndReaders, CancelledChooserChangesNothingAndAFailureSaysSo)
{
    Forms::GetOptions().Chk_ReadFileIntoMemory->setValue(0);
    // No value stands for a chooser closed without a choice; file input must then stay off and the
    // inventory unchanged.
    ScriptedDialogs::instance().chooseFile(std::nullopt);
    main().LoadDeletedInventory_Click();
    EXPECT_EQ(Forms::GetOptions().Chk_ReadFileIntoMemory->value(), 0);
    EXPECT_FALSE(main().InventoryChanged);

    main().LanguageNumber = 2; // the two failure texts are English in either language
    // Called directly, without the chooser, to reach the failure for a file that does not exist.
    main().DeleteInventoryRecords(path(QStringLiteral("none.txt")));
    EXPECT_EQ(main().Txt_Status->text(),
        QStringLiteral("Input File Open Error.  %1 no existe; no se eliminó nada.")
            .arg(QDir::toNativeSeparators(path(QStringLiteral("none.txt")))));
    EXPECT_EQ(main().Txt_DateTime->text(), QStringLiteral("Total_Inventory.txt file missing."));
}

// The fixed English failure words name no file: the reason does, in the
// operator's language, for a list chosen that is a folder, went before the
// read, is saved as UTF-16 text or is far larger than any list. Nothing is
// deleted, file input stays off and the inventory is not marked changed, so
// the exit offers no rewrite.
TEST_F(DeletedAndReaders, AListThatCannotBeReadIsNamedInTheOperatorsLanguage)
{
    // A folder that bears the list's usual name, so the name alone cannot tell that it is no file.
    const QString folder = path(QStringLiteral("Total_Inventory_Deleted_Rejected.txt"));
    const QString gone = path(QStringLiteral("gone.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A video chosen by mistake; sparse, it takes no room on the disk.
    const QString huge = path(QStringLiteral("holiday.txt"));
    {
        // One byte above the largest size accepted, the smallest file that must be refused. The
        // inner block closes the file before the window reads it.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(RecordLine::LargestFile + 1));
    }
    const QString hugeSize = QString::number(RecordLine::LargestFile + 1);
    // Saved by an editor as Unicode text: read as ours no record has a number.
    const QString utf16 = path(QStringLiteral("unicode.txt"));
    const QString record = QStringLiteral("57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n");
    // FF FE marks UTF-16 in little-endian order, and each QChar takes two bytes, hence size times
    // 2. The record matches slot 57, so the slot would be emptied if the text were decoded and
    // applied.
    const QByteArray utf16Bytes
        = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(record.utf16()), record.size() * 2);
    writeFile(utf16, utf16Bytes);
    // Opened, a pipe would wait for ever for a program to write to it.
    const QString pipe = path(QStringLiteral("pipe.txt"));
    // The skip leaves the whole test, so where no pipe can be made the other cases do not run
    // either.
    if (!testfiles::makeNamedPipe(pipe))
        GTEST_SKIP() << "no named pipe can be made in this file system";
    const struct {
        const char* name;
        int language;
        QString chosen;
        const char* note;
    } cases[] = {
        { "a folder", 1, folder, "%1 is a folder, not a file; nothing was deleted." },
        { "a folder, in Spanish", 2, folder, "%1 es una carpeta, no un archivo; no se eliminó nada." },
        { "a named pipe", 1, pipe,
            "%1 is no ordinary file (a device or a pipe); nothing was read from it; nothing was deleted." },
        { "a named pipe, in Spanish", 2, pipe,
            "%1 no es un archivo común (es un dispositivo o una tubería); no se leyó nada de él; no se eliminó nada." },
        { "a list gone before the read", 1, gone, "%1 is not there; nothing was deleted." },
        { "a UTF-16 list", 1, utf16,
            "%1 is saved as Unicode (UTF-16) text, not as ANSI (Windows-1252) text, and was left as it is; save it "
            "again as ANSI text; nothing was deleted." },
        { "a UTF-16 list, in Spanish", 2, utf16,
            "%1 está guardado como texto Unicode (UTF-16), no como texto ANSI (Windows-1252), y se dejó como está; "
            "guárdelo de nuevo como texto ANSI; no se eliminó nada." },
        { "a file larger than any list", 1, huge,
            "%1 is too large to be a deleted and rejected list (%2 bytes); nothing was deleted." },
        { "a file larger than any list, in Spanish", 2, huge,
            "%1 es demasiado grande para ser una lista de eliminados y rechazados (%2 bytes); no se eliminó nada." },
    };
    Frm_GetOptions& options = Forms::GetOptions();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled anew for each case, so a wrong deletion in one does not spill over to the next.
        occupy(57, -2.25);
        main().LanguageNumber = qint16(c.language);
        // Both flags are cleared before the action, so a set flag afterwards can only come from
        // this case.
        options.Chk_ReadFileIntoMemory->setValue(0);
        main().InventoryChanged = false;
        ScriptedDialogs::instance().chooseFile(c.chosen);
        main().LoadDeletedInventory->trigger();
        // arg() fills the lowest numbered marker, so the path goes into %1 and %2 is left for the
        // size, which the two cases with the oversized file alone have.
        QString note = QString::fromUtf8(c.note).arg(QDir::toNativeSeparators(c.chosen));
        if (c.chosen == huge)
            note = note.arg(hugeSize);
        EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("Input File Open Error.  ") + note);
        EXPECT_EQ(main().Txt_DateTime->text(), QStringLiteral("Total_Inventory.txt file missing."));
        EXPECT_TRUE(main().InventoryTable[57].Occupied);
        EXPECT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
        // The value 1 means that file output is off.
        EXPECT_EQ(options.Chk_NOPATH->value(), 1);
        EXPECT_FALSE(main().InventoryChanged);
    }
    // The refused list must be left as it was, byte for byte.
    EXPECT_EQ(contentOf(utf16), utf16Bytes);
}

TEST_F(DeletedAndReaders, ListTakesFileInputOnAsTheLoadsDoAndABusyStoreChangesNothing)
{
    occupy(57, -2.25);
    const QString list = path(QStringLiteral("list.txt"));
    writeFile(list, "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n");
    Frm_GetOptions& options = Forms::GetOptions();

    // Chosen while a load or rewrite holds the store.
    {
        // Holds the store busy until the closing brace. The second half of the test needs it
        // released, since the same list must then be applied.
        platform::BusyGuard busy(main().StoreBusy);
        options.Chk_ReadFileIntoMemory->setValue(0);
        main().InventoryChanged = false;
        ScriptedDialogs::instance().chooseFile(list);
        main().LoadDeletedInventory->trigger();
        // A refused start must come before any change of state: no option switched on, no change
        // marked, no record deleted.
        EXPECT_EQ(options.Chk_ReadFileIntoMemory->value(), 0);
        EXPECT_FALSE(main().InventoryChanged);
        EXPECT_TRUE(main().InventoryTable[57].Occupied);
    }

    // File output was off: the folder the options now show is the one saves go to.
    options.Chk_NOPATH->setValue(1);
    main().Filepath = options.Txt_FilePath->text();
    ScriptedDialogs::instance().chooseFile(list);
    main().LoadDeletedInventory->trigger();
    // A list that is applied also switches file output back on, so the folder saves go to must be
    // the one shown and not the NOFILE mark.
    EXPECT_EQ(options.Chk_NOPATH->value(), 0);
    EXPECT_EQ(main().Filepath, options.Txt_FilePath->text());
    EXPECT_NE(main().Filepath, QStringLiteral("NOFILE"));
    EXPECT_FALSE(main().InventoryTable[57].Occupied);
}

TEST_F(DeletedAndReaders, APairKeyedButNotSavedStaysOnScreen)
{
    occupy(57, -2.25);
    const QString list = path(QStringLiteral("list.txt"));
    writeFile(list, "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n");
    // A pair typed for number 60 but not yet saved. The list concerns 57 alone, so the typed
    // values must survive the run; 60 is not in the table, and the count left is therefore 0.
    main().Txt_InventoryNr->setText(QStringLiteral("60"));
    main().Txt_SphereL->setText(QStringLiteral("-1.25"));
    main().Txt_SphereR->setText(QStringLiteral("-1.50"));
    ScriptedDialogs::instance().chooseFile(list);
    main().LoadDeletedInventory->trigger();
    EXPECT_FALSE(main().InventoryTable[57].Occupied);
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("Deleted: 1  Skipped:  0 -Left:  0 records."));
    EXPECT_EQ(main().Txt_SphereL->text(), QStringLiteral("-1.25"));
    EXPECT_EQ(main().Txt_SphereR->text(), QStringLiteral("-1.50"));
}

// A line of the inventory matches its own slot, so taken as a deletion list the file would empty
// the slots it describes. Both the own file and the copy handed to Tallyra must be refused before
// a record is touched.
TEST_F(DeletedAndReaders, TheInventoryItselfIsRefusedAsTheList)
{
    occupy(57, -2.25);
    // inventoryFolder() ends with a separator and tallyraFolder() does not, so the two paths are
    // put together differently.
    const QString inventory = inventoryFolder() + QStringLiteral("Total_Inventory.txt");
    writeFile(inventory, "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n");
    // Handed over, it stands beside Tallyra's list in the folder the chooser opens.
    const QString tallyraCopy = tallyraFolder() + QStringLiteral("/Total_Inventory.txt");
    writeFile(tallyraCopy, "57,-2.25,,,,-2.25,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM\r\n");
    const QString tallyraShown = QDir::toNativeSeparators(QFileInfo(tallyraCopy).absoluteFilePath());
    // The own inventory is reported by its usual name whatever letters were chosen, while
    // Tallyra's copy is shown with its full path to tell the two apart. In the third case the
    // spelling may not exist on disk, and it must still be seen as the inventory.
    const struct {
        int language;
        QString chosen; // file names ignore letter case
        QString status;
    } cases[] = {
        { 1, inventory,
            "Total_Inventory.txt is the inventory itself, no deleted and rejected list; nothing was deleted." },
        { 2, inventory,
            "Total_Inventory.txt es el propio inventario, no una lista de eliminados y rechazados; no se elimin\u00f3 "
            "nada." },
        { 1, inventoryFolder() + QStringLiteral("TOTAL_inventory.TXT"),
            "Total_Inventory.txt is the inventory itself, no deleted and rejected list; nothing was deleted." },
        { 1, tallyraCopy, tallyraShown + " is an inventory, no deleted and rejected list; nothing was deleted." },
        { 2, tallyraCopy,
            tallyraShown + " es un inventario, no una lista de eliminados y rechazados; no se elimin\u00f3 nada." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        main().LanguageNumber = qint16(c.language);
        // Cleared on each pass, as the refusal has to leave it false.
        main().InventoryChanged = false;
        ScriptedDialogs::instance().chooseFile(c.chosen);
        main().LoadDeletedInventory->trigger();
        EXPECT_EQ(main().Txt_Status->text(), c.status);
        EXPECT_TRUE(main().InventoryTable[57].Occupied);
        EXPECT_FALSE(main().InventoryChanged);
    }
}

TEST_F(DeletedAndReaders, ReadersAreRemovedUpToTheHighestOccupiedNumber)
{
    // A sphere of 1.5 lies within the range of 1.00 to 4.00 set by the fixture, so these are
    // readers; -2.0 in slot 10 lies outside and must stay.
    for (const int number : { 4, 9, 120 })
        occupy(number, 1.5);
    occupy(10, -2.0);
    // Saved in this run above the highest number loaded.
    main().MaximumInventoryNr = 120;
    occupy(500, 2.0);
    main().RemoveReadersFromInventory_Click();
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("4 Readers removed."));
    for (const int number : { 4, 9, 120, 500 }) {
        const InventorySlot& slot = main().InventoryTable[number];
        EXPECT_FALSE(slot.Occupied) << number;
        EXPECT_EQ(slot.LeftSphere, 0) << number;
        // Removal clears the sphere but leaves the date in the slot, so an emptied slot is told by
        // Occupied and not by a blank date.
        EXPECT_EQ(slot.Date, QStringLiteral("1/17/2022")) << number;
    }
    EXPECT_TRUE(main().InventoryTable[10].Occupied);
    EXPECT_TRUE(main().InventoryChanged);
    EXPECT_EQ(main().InventoryNumber, 0);

    // The second run finds just the pair in slot 10. With nothing removed, the flag must stay
    // false, so that no change is reported where none was made.
    main().InventoryChanged = false;
    main().LanguageNumber = 2;
    main().RemoveReadersFromInventory_Click();
    EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("No hay lectores para eliminar."));
    EXPECT_FALSE(main().InventoryChanged);
}

} // namespace
