/*
 * Runs the start-up load, the merge and the update load on files with all kinds of damage, and
 * checks the table, the status line and the files left on disk. A test writes its files first,
 * then starts the window with chosen option fields, since the start itself reads the inventory.
 * Commands that open a dialog block until it is answered, so the answers are queued before the
 * command is fired. Several tests go on to the sorted rewrite to show that what was not loaded is
 * not lost. Loops over cases unload the forms at the end of each round, so the next start begins
 * with an empty table.
 */
#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/known_folders.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_Notice.h"
#include "store/record_lines.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "texts/text_numbers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The helpers read the current main window, so a test must have started one before it calls them.
class LoaderTest : public StoreTest {
protected:
    // Collects the numbers of the filled slots into a sorted set, which compares directly with the
    // expected numbers. Slots are counted from 1. Each call builds a new set from the table as it
    // is at that moment.
    std::set<int> occupied() const
    {
        std::set<int> numbers;
        for (int n = 1; n <= InventoryTable::MaxEntries; ++n) {
            if (main().InventoryTable[n].Occupied)
                numbers.insert(n);
        }
        return numbers;
    }

    // The update command with the dialog's boxes set and `file` chosen.
    void updateLoad(const char* lowest, const char* maximum, const QString& file)
    {
        // Queued first: the trigger below returns only when the command is over, so the dialog has
        // to be filled and continued from inside its own event loop.
        whenModal([lowest, maximum] {
            Frm_LoadUpdate& dialog = Forms::LoadUpdate();
            // Both boxes are set after the dialog is shown, because its showing replaces the
            // lowest number with a proposal of its own.
            dialog.Txt_LowestNr->setText(QString::fromLatin1(lowest));
            dialog.Txt_MaxNrLocations->setText(QString::fromLatin1(maximum));
            dialog.Cmd_Continue->click();
        });
        // The file dialog comes after the number dialog; its answer waits here until the command
        // asks.
        ScriptedDialogs::instance().chooseFile(file);
        main().LoadUpdateInventory->trigger();
    }
};

// The text as a spreadsheet or an editor saves it as "Unicode text".
QByteArray utf16(const QByteArray& text, bool bigEndian, bool mark)
{
    // The mark is FE FF for big-endian and FF FE for little-endian text. Without it, a reader can
    // tell UTF-16 only from the bytes themselves.
    QByteArray bytes = mark ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") : QByteArray();
    // Pairs each byte with a zero byte, which is right for ASCII text only. The digit 5, byte 35
    // hex, becomes 35 00 in little-endian and 00 35 in big-endian order.
    for (const char c : text)
        bytes += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return bytes;
}

// Foreign kinds in any case, blank and non-numeric first fields, a number
// twice, numbers beyond the range, beyond the table and beyond 16 bits, and a
// gender code beyond 16 bits: every record that can be placed is, the others
// are counted, and the load reads to the end of the file.
TEST_F(LoaderTest, StartUpLoadPlacesWhatItCanAndReadsToTheEnd)
{
    // With a maximum of 32000 the skipped five are abc, 32100, 32401, 40000 and 18, whose gender
    // code is too large. The foreign kinds and the blank line are in neither count, and 17 counts
    // once though it comes twice.
    const QByteArray file = crlf({
        record("1", "-1.00", " 12"),
        "Reading,x,y",
        "LENS,a,b,c",
        "lenschild,a,b,c",
        "Frames,a,b",
        "FRAMESchild,a,b",
        "Measurement,1,2,3,4,5,6,7,8,9,10",
        "",
        record("abc", "-9.00"),
        record("17", "-2.00"),
        record("17", "-3.00"),
        record("32100", "-4.00"),
        record("32401", "-5.00"),
        record("40000", "-6.00"),
        record("18", "-7.00", " 99999"),
        record("19", "-8.00", " 3"),
    });
    struct Case {
        const char* maxLocations;
        // The numbers expected in the table, in ascending order, so the last one is also the
        // highest number read.
        std::set<int> stored;
        int skipped;
        const char* status;
    };
    // Raising the maximum to 40000 lets 32100 and 32401 in, so five are loaded and three skipped.
    // Number 40000 stays out even then, because the table has no slot for it.
    const Case cases[] = {
        { "32000", { 1, 17, 19 }, 5,
            "  Loaded:  3  Skipped:  5 records.  Number 1 holds a stored pair: showing 2, the next free number." },
        { "40000", { 1, 17, 19, 32100, 32401 }, 3,
            "  Loaded:  5  Skipped:  3 records.  Number 1 holds a stored pair: showing 2, the next free number." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLocations);
        writeFile(inventoryPath(), file);
        // Field 19 is the maximum number of locations, the limit that differs between the two
        // cases.
        Frm_Vistrel& window = startWith({ { 19, c.maxLocations } });
        EXPECT_EQ(occupied(), c.stored);
        EXPECT_EQ(window.SkippedCount, c.skipped);
        EXPECT_EQ(window.Txt_Status->text(), QString::fromLatin1(c.status));
        EXPECT_FALSE(window.InputFileOpenError);
        // Of two records with one number the later in the file wins: -3.00 replaces -2.00.
        EXPECT_EQ(window.InventoryTable[17].LeftSphere, -3.00);
        // The record was written with the code 12, which holds two values: 2 is the gender and the
        // 1 before it the rejections.
        EXPECT_EQ(window.InventoryTable[1].Gender, 2);
        EXPECT_EQ(window.InventoryTable[1].Rejections, 1);
        // The last record of the file is checked field by field, to show that the bad ones before
        // it did not shift the reading.
        EXPECT_EQ(window.InventoryTable[19].Comment, QStringLiteral("box 19"));
        // The set is sorted, so its last element is the highest: 19 in the first case and 32401 in
        // the second.
        const int highest = *c.stored.rbegin();
        EXPECT_EQ(window.MaximumInventoryNr, highest);
        EXPECT_EQ(window.Txt_HighestNrRead->text(), QString::number(highest));
        Forms::unloadAll();
    }
}

// A line is one record: a line of too few or too many fields is counted and
// placed nowhere, the next line starts anew, and the sorted rewrite keeps
// every old line unless a later record of its number replaced it.
TEST_F(LoaderTest, EachLineIsOneRecordAndTheRewriteLosesNoLine)
{
    // Makes a whole record without its line end, so that each case can choose the line end, leave
    // it out or add a field.
    const auto r = [](int number) { return record(QString::number(number), "-1.00").toLatin1(); };
    struct Case {
        const char* name;
        QByteArray file;
        std::set<int> stored;
        // Counted apart from the skipped records: these lines have the wrong number of fields,
        // whatever their number is.
        int malformed;
        const char* named; // the lines not loaded, as the status line names them
        // Holds the old lines the rewrite may drop. An old line that was not loaded and is not
        // listed here must still be in the file afterwards.
        QList<QByteArray> replaced; // old lines a later record of their number replaced
    };
    const Case cases[] = {
        { "short line", r(10) + "\r\n11,-1.25\r\n" + r(12) + "\r\n" + r(13) + "\r\n", { 10, 12, 13 }, 1,
            "number 11 on line 2", {} },
        { "long line", r(10) + "\r\n" + r(11) + ",extra\r\n" + r(12) + "\r\n", { 10, 12 }, 1, "number 11 on line 2",
            {} },
        { "empty and blank lines", r(10) + "\r\n\r\n   \r\n" + r(11) + "\r\n", { 10, 11 }, 0, "", {} },
        { "a line of NUL bytes", r(10) + "\r\n" + QByteArray(12, '\0') + "\r\n" + r(11) + "\r\n", { 10, 11 }, 1,
            "line 2", {} },
        { "lines ended by a lone CR", r(10) + "\r11,-1\r" + r(12) + "\r13,x\r", { 10, 12 }, 2,
            "number 11 on line 2, number 13 on line 4", {} },
        { "two files joined without a final line end", r(10) + "\r\n" + r(11) + r(20) + "\r\n" + r(21) + "\r\n",
            { 10, 21 }, 1, "number 11 on line 2", {} },
        { "a short line replaced by a later record", "11,-1.25\r\n" + r(11) + "\r\n", { 11 }, 1, "number 11 on line 1",
            { "11,-1.25" } },
        { "a short line after the record of its number", r(11) + "\r\n11,-9\r\n", { 11 }, 1, "number 11 on line 2",
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), c.file);
        Frm_Vistrel& window = startWith();
        EXPECT_EQ(occupied(), c.stored);
        // A malformed line must not show up here as well, or it would be reported twice.
        EXPECT_EQ(window.SkippedCount, 0);
        // The count is shown with a leading blank, as in the fixed text of the skipped count after
        // it.
        QString status = QStringLiteral("  Loaded: ") + QString::number(c.stored.size()).prepend(u' ')
            + QStringLiteral("  Skipped:  0 records.");
        if (c.malformed > 0)
            status += QStringLiteral("  Lines without 19 fields, not loaded:  %1 (%2).")
                          .arg(c.malformed)
                          .arg(QString::fromLatin1(c.named));
        EXPECT_EQ(window.Txt_Status->text(), status);
        for (int number : c.stored)
            EXPECT_EQ(window.InventoryTable[number].Comment, QStringLiteral("box %1").arg(number));

        // The rewrite opens a notice and waits, so the press on Continue must be queued before the
        // call.
        whenModal([] { Forms::Notice().Cmd_Continue->click(); });
        window.Cmd_ReWriteInventory_Click();
        // Split at the line feed only, so each written line still ends in its CR; the first helper
        // below adds one before it compares.
        const QList<QByteArray> written = bytesOf(inventoryPath()).split('\n');
        const auto has = [&](const QByteArray& line) { return written.contains(line + '\r'); };
        // The comma is part of the search, so that looking for 1 does not find 10 or 11.
        const auto hasNumber = [&](int number) {
            return std::any_of(written.begin(), written.end(),
                [&](const QByteArray& line) { return line.startsWith(QByteArray::number(number) + ','); });
        };
        for (int number : c.stored)
            EXPECT_TRUE(hasNumber(number)) << number;
        // Brings the three kinds of line end down to one, so the old lines can be compared
        // whatever the case used.
        for (QByteArray old : QByteArray(c.file).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
            // Blank lines may vanish in the rewrite. A line of NUL bytes does not count as blank,
            // as NUL is no whitespace, so it must be kept.
            if (old.trimmed().isEmpty())
                continue;
            const bool replaced = c.replaced.contains(old);
            // A line is taken as loaded when it has 18 commas and its number is in the table. Such
            // lines were checked by number above and need not match byte for byte.
            const bool stored = old.count(',') == 18 && c.stored.count(old.left(old.indexOf(',')).toInt());
            if (!stored) {
                // A line must be there or be replaced, but not both. The short 11 before a whole
                // record 11 is dropped, while the short 11 after one is newer and stays.
                EXPECT_NE(has(old), replaced) << old.toStdString();
            }
        }
        Forms::unloadAll();
    }
}

// The File menu's loads read the same way: a short line in a merged or an
// update file is counted, takes no slot and shifts nothing.
TEST_F(LoaderTest, LoadCommandsCountMalformedLinesAndShiftNothing)
{
    // The middle line, number 8, has two fields. If it shifted the reading, record 9 after it
    // would end up with wrong values or not at all.
    const QString other = m_root.filePath(QStringLiteral("other.txt"));
    writeFile(other, crlf({ record("7", "-7.00"), "8,-8.00", record("9", "-9.00") }));
    writeFile(inventoryPath(), crlf({ record("1", "-1.00") }));
    Frm_Vistrel& window = startWith();
    // The range dialog is continued with its boxes untouched, so the merge takes the whole range.
    whenModal([] { Forms::LoadRange().Cmd_Continue->click(); });
    ScriptedDialogs::instance().chooseFile(other);
    window.BrouseLoadInventoryFile_Click();
    // A merge keeps the file's own numbers: 7 and 9 join the stored 1.
    EXPECT_EQ(occupied(), std::set<int>({ 1, 7, 9 }));
    EXPECT_EQ(window.InventoryTable[9].LeftSphere, -9.00);
    EXPECT_EQ(window.Txt_Status->text(),
        QStringLiteral(
            "  Loaded:  3  Skipped:  0 records.  Lines without 19 fields, not loaded:  1 (number 8 on line 2)."));

    // The same file again, now as an update: its records get the lowest vacant numbers instead of
    // their own, so 7 goes to 2 and 9 to 3.
    updateLoad("1", "32000", other);
    EXPECT_EQ(occupied(), std::set<int>({ 1, 2, 3, 7, 9 }));
    EXPECT_EQ(window.InventoryTable[3].LeftSphere, -9.00);
    // Each line gives the number in the update file and then the number the pair was stored under.
    EXPECT_EQ(bytesOf(inventoryFolder() + QStringLiteral("Vacancy_list.txt")), QByteArray(" 7, 2\r\n 9, 3\r\n"));
    // The loaded count is that of the whole table, five pairs by now, not of the two records this
    // file added.
    EXPECT_EQ(window.Txt_Status->text(),
        QStringLiteral(
            "  Loaded:  5  Skipped:  0 records.  Lines without 19 fields, not loaded:  1 (number 8 on line 2)."));
}

// The start mends a line a crash cut short before it reads the file, and
// says so, or why it could not, in the operator's language.
TEST_F(LoaderTest, AStartSaysWhatItDidWithATornLastLineInTheOperatorsLanguage)
{
    const struct {
        const char* behaviour;
        const char* language;
        // A read-only file cannot be mended, so the start has to give the reason instead of the
        // copy's name.
        bool readOnly;
        const char* said;
        // A piece of the other language's wording that must not slip into the message; empty when
        // there is nothing to look for.
        const char* notSaid;
    } cases[] = {
        { "cut off", "1", false, "A broken last line was cut off the inventory; copy in ", "" },
        { "cut off, in Spanish", "2", false, "Se quitó una última línea rota del inventario; copia en ", "" },
        { "a read-only file", "1", true, "The inventory's broken last line could not be mended: ", "solo lectura" },
        { "a read-only file, in Spanish", "2", true,
            "No se pudo reparar la última línea del inventario: ", "read-only" },
        { "a read-only file, in Spanish, says why", "2", true, "Total_Inventory.txt es de solo lectura", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // A whole record, then a line that breaks off after its second field and has no line end.
        const QByteArray torn = crlf({ record("1", "-1.00") }) + "57,-2.25,,";
        // A case before may have left the file read-only if it ended early, and then the new text
        // could not be written.
        platform::clearReadOnly(inventoryPath());
        writeFile(inventoryPath(), torn);
        if (c.readOnly)
            platform::setReadOnly(inventoryPath());
        Frm_Vistrel& window = startWith({ { 31, c.language } });
        const QString status = window.Txt_Status->text();
        EXPECT_TRUE(status.contains(QString::fromUtf8(c.said))) << status.toStdString();
        if (*c.notSaid) {
            EXPECT_FALSE(status.contains(QString::fromUtf8(c.notSaid))) << status.toStdString();
        }
        // A file that could not be mended is left byte for byte; otherwise the cut line is gone
        // and the whole record stays.
        EXPECT_EQ(bytesOf(inventoryPath()), c.readOnly ? torn : crlf({ record("1", "-1.00") }));
        // The torn line costs nothing else: pair 1 loads whether or not the mend worked.
        EXPECT_TRUE(window.InventoryTable[1].Occupied);
        // Done before the next case and the clean-up, which need to write or delete the file.
        platform::clearReadOnly(inventoryPath());
        Forms::unloadAll();
    }
}

// No inventory is written here, so the start finds none. It says so in two boxes and ends before
// the part that would set the popup flag.
TEST_F(LoaderTest, UnopenableFileStopsTheStartUp)
{
    Frm_Vistrel& window = startWith();
    EXPECT_TRUE(window.InputFileOpenError);
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral("Input File Open Error."));
    EXPECT_EQ(window.Txt_DateTime->text(), QStringLiteral("Total_Inventory.txt file missing."));
    EXPECT_FALSE(window.LowAddPopupFlag);
}

// A file that is there but cannot be read whole is not taken for a missing
// one, and the table keeps what it held.
TEST_F(LoaderTest, UnreadableFileLoadsNothingAndSaysSo)
{
    writeFile(inventoryPath(), crlf({ record("5", "-1.00") }));
    Frm_Vistrel& window = startWith();
    // A folder under a file's name gives a path that exists but cannot be read as a file, on each
    // platform alike.
    const QString unreadable = m_root.filePath(QStringLiteral("unreadable.txt"));
    ASSERT_TRUE(QDir().mkpath(unreadable));
    // Calls the reader directly, without the dialogs, so the result is the reader's own.
    window.ReadInventoryIntoMemory(unreadable, QStringLiteral("MERGE"));
    EXPECT_TRUE(window.InputFileOpenError);
    EXPECT_EQ(window.Txt_Status->text(),
        QStringLiteral("Input File Open Error.  %1 is a folder, not a file; no record was loaded.")
            .arg(QDir::toNativeSeparators(unreadable)));
    // Pair 5 from the start is still there: a failed read must not empty the table first.
    EXPECT_EQ(occupied(), std::set<int>({ 5 }));
}

// A chosen file that is a folder, or that went between the choice and the
// read, is named with what is wrong with it, in the operator's language; the
// table keeps what it held, and an update keeps the last update's list.
TEST_F(LoaderTest, AChosenFileThatCannotBeReadIsNamedAndChangesNothing)
{
    const QString folder = m_root.filePath(QStringLiteral("updates.txt"));
    const QString gone = m_root.filePath(QStringLiteral("gone.txt"));
    const QString huge = m_root.filePath(QStringLiteral("huge.txt"));
    const QString utf16File = m_root.filePath(QStringLiteral("unicode.txt"));
    // A readable file in the wrong encoding, so it must be refused for its content and not for a
    // failed open.
    writeFile(utf16File, utf16(crlf({ record("2", "-2.00") }), false, true));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // Sparse: it takes no room on the disk.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        ASSERT_TRUE(file.resize(RecordLine::LargestFile + 1));
    }
    // Fills in the path as the operator sees it, with the platform's own separators. A %2 in the
    // note is left standing, so the size can be filled in by a second call.
    const auto named = [](const char* note, const QString& path) {
        return QString::fromUtf8(note).arg(QDir::toNativeSeparators(path));
    };
    const QString vacancyList = inventoryFolder() + QStringLiteral("Vacancy_list.txt");
    struct Case {
        const char* name;
        // Chooses the command: true goes through the update dialog, false through the range dialog
        // of the merge.
        bool update;
        const char* language;
        QString chosen;
        QString note;
    };
    const Case cases[] = {
        { "a folder merged", false, "1", folder, named("%1 is a folder, not a file; no record was loaded.", folder) },
        { "a folder as the update, in Spanish", true, "2", folder,
            named("%1 es una carpeta, no un archivo; no se cargó ningún registro.", folder) },
        { "a file gone before the merge, in Spanish", false, "2", gone,
            named("%1 no existe; no se cargó ningún registro.", gone) },
        { "a file gone before the update", true, "1", gone, named("%1 is not there; no record was loaded.", gone) },
        { "a UTF-16 file merged", false, "1", utf16File,
            named("%1 is saved as Unicode (UTF-16) text, not as ANSI (Windows-1252) text, and was left as it is; "
                  "save it again as ANSI text; no record was loaded.",
                utf16File) },
        { "a UTF-16 file as the update, in Spanish", true, "2", utf16File,
            named("%1 está guardado como texto Unicode (UTF-16), no como texto ANSI (Windows-1252), y se dejó como "
                  "está; guárdelo de nuevo como texto ANSI; no se cargó ningún registro.",
                utf16File) },
        { "a file larger than any inventory as the update", true, "1", huge,
            named("%1 is larger than any inventory (%2 bytes); no record was loaded.", huge)
                .arg(RecordLine::LargestFile + 1) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), crlf({ record("1", "-1.00") }));
        // Stands for the list of an earlier update. It must outlive a refused one, since it is
        // still the record of where those pairs went.
        writeFile(vacancyList, " 7, 2\r\n");
        // The start reads a good inventory first, so pair 1 is in the table when the chosen file
        // fails.
        Frm_Vistrel& window = startWith({ { 31, c.language } });
        if (c.update) {
            updateLoad("1", "32000", c.chosen);
        } else {
            whenModal([] { Forms::LoadRange().Cmd_Continue->click(); });
            ScriptedDialogs::instance().chooseFile(c.chosen);
            window.BrouseLoadInventoryFile->trigger();
        }
        const QString status = window.Txt_Status->text();
        // The note comes last, after two blanks, whatever heading the language puts before it.
        EXPECT_TRUE(status.endsWith(QStringLiteral("  ") + c.note)) << status.toStdString();
        // Set by the failed merge and the failed update alike, though the start before them had
        // read its file well.
        EXPECT_TRUE(window.InputFileOpenError);
        EXPECT_EQ(occupied(), std::set<int>({ 1 }));
        EXPECT_EQ(bytesOf(vacancyList), QByteArray(" 7, 2\r\n"));
        // The refused file must not reach the disk either: the inventory is compared byte for
        // byte.
        EXPECT_EQ(bytesOf(inventoryPath()), crlf({ record("1", "-1.00") }));
        Forms::unloadAll();
    }
    // Removed after the loop and not inside it, as the cases share the file.
    QFile::remove(huge);
}

// The inventory may be a symbolic link to the copy kept elsewhere: the
// mended last line and the sorted rewrite go where it leads, and it stays a
// link.
TEST_F(LoaderTest, ALinkedInventoryStaysLinkedThroughTheMendAndTheRewrite)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a link on Windows is a shortcut file, which no path leads through";
#endif
    const QString kept = m_root.filePath(QStringLiteral("kept/Total_Inventory.txt"));
    // Out of order and with a torn last line, so one file gives both the mend and the sort
    // something to do.
    writeFile(kept, crlf({ record("2", "-2.00"), record("1", "-1.00") }) + "3,-3.00,,");
    // The folder must be there before the link can be made in it.
    ASSERT_TRUE(QDir().mkpath(inventoryFolder()));
    ASSERT_TRUE(QFile::link(kept, inventoryPath()));
    Frm_Vistrel& window = startWith();
    EXPECT_EQ(occupied(), std::set<int>({ 1, 2 }));
    // A mend that put a new file in the place of the link's own path would leave a plain file here
    // and the kept copy unmended.
    EXPECT_TRUE(QFileInfo(inventoryPath()).isSymbolicLink());
    // The cut was made in the file the link leads to, and the order is still the old one: the mend
    // does not sort.
    EXPECT_EQ(bytesOf(kept), crlf({ record("2", "-2.00"), record("1", "-1.00") }));

    whenModal([] { Forms::Notice().Cmd_Continue->click(); });
    window.Cmd_ReWriteInventory_Click();
    // The rewrite replaces the whole file, so it too must do so where the link leads.
    EXPECT_TRUE(QFileInfo(inventoryPath()).isSymbolicLink());
    const QList<QByteArray> sorted = bytesOf(kept).split('\n');
    // Two records and the empty piece after the last line end; the torn 3 has not come back.
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_TRUE(sorted[0].startsWith("1,") && sorted[1].startsWith("2,")) << bytesOf(kept).toStdString();
}

// A folder in the inventory's place has no last line to mend: the start says
// it is a folder, and only that.
TEST_F(LoaderTest, AFolderInPlaceOfTheInventoryIsSaidToBeOne)
{
    // Makes a folder with the inventory's own file name, parents included.
    ASSERT_TRUE(QDir().mkpath(inventoryPath()));
    Frm_Vistrel& window = startWith({ { 31, "2" } });
    EXPECT_TRUE(window.InputFileOpenError);
    // Compared whole, so a remark about a broken last line would fail the test.
    EXPECT_EQ(window.Txt_Status->text(),
        QStringLiteral("Error de apertura de archivo de entrada.  %1 es una carpeta, no un archivo; no se cargó "
                       "ningún registro.")
            .arg(QDir::toNativeSeparators(inventoryPath())));
}

// A file chosen by mistake, far larger than any inventory, is refused
// before it is read: read whole it could take all the memory there is.
TEST_F(LoaderTest, AFileLargerThanAnyInventoryIsRefusedUnread)
{
    struct Case {
        const char* name;
        qint64 size;
        const char* language;
        const char* note;
    };
    // The largest size an inventory can have: a longest record for each slot, plus two bytes for
    // its CR and LF. The first factor is made 64-bit so the product is worked out in that width.
    constexpr qint64 kLargest = qint64(InventoryTable::MaxEntries) * (RecordLine::LongestRecord + 2);
    // The first case is one byte over the limit; the second is 2 to the power of 40 bytes, so an
    // attempt to read it whole would not go unnoticed.
    const Case cases[] = {
        { "just beyond an inventory's largest", kLargest + 1, "1",
            "%1 is larger than any inventory (%2 bytes); no record was loaded." },
        { "beyond the memory", qint64(1) << 40, "2",
            "%1 es más grande que cualquier inventario (%2 bytes); no se cargó ningún registro." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), crlf({ record("5", "-1.00") }));
        const QString huge = m_root.filePath(QStringLiteral("huge.bin"));
        {
            // Sparse: it takes no room on the disk.
            QFile file(huge);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Only the length is set and nothing is written, which is how a file this large can be
            // made quickly.
            ASSERT_TRUE(file.resize(c.size));
        }
        Frm_Vistrel& window = startWith({ { 31, c.language } });
        whenModal([] { Forms::LoadRange().Cmd_Continue->click(); });
        ScriptedDialogs::instance().chooseFile(huge);
        // Goes through the menu command, so the refusal is seen as the operator would see it,
        // after both dialogs.
        window.BrouseLoadInventoryFile->trigger();
        EXPECT_TRUE(window.InputFileOpenError);
        // Named: the file was chosen by mistake, and the operator must see which.
        const QString note = QString::fromUtf8(c.note).arg(QDir::toNativeSeparators(huge)).arg(c.size);
        EXPECT_TRUE(window.Txt_Status->text().endsWith(QStringLiteral("  ") + note))
            << window.Txt_Status->text().toStdString();
        // The refusal leaves the table as the start filled it.
        EXPECT_EQ(occupied(), std::set<int>({ 5 }));
        // Deleted in each round, because the next case makes the file again at another size.
        QFile::remove(huge);
        Forms::unloadAll();
    }
}

// A spreadsheet that has the inventory open lets no other program read it.
// The start says so, naming the file: no broken last line is blamed (there
// is none), nothing is copied, and the file is as it was.
TEST_F(LoaderTest, AnInventoryHeldByAnotherProgramIsSaidToBeOpenThere)
{
    const struct {
        const char* language;
        const char* note;
        // A word of the broken-line message in the same language; it must not appear, as the
        // file's last line is whole.
        const char* unsaid;
    } cases[] = {
        { "1", "Input File Open Error.  %1 is open in another program; no record was loaded.", "line" },
        { "2",
            "Error de apertura de archivo de entrada.  %1 está abierto en otro programa; no se cargó ningún "
            "registro.",
            "línea" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QByteArray inventory = crlf({ record("5", "-1.00") });
        writeFile(inventoryPath(), inventory);
        {
            // Holds the file for the length of this block. The start has to run inside it, and the
            // checks after it need the file released so they can read it.
            const testfiles::HeldByAnotherProgram held(inventoryPath());
            Frm_Vistrel& window = startWith({ { 31, c.language } });
            EXPECT_TRUE(window.InputFileOpenError);
            const QString status = window.Txt_Status->text();
            // The whole text is compared, so the start may add nothing to the one reason.
            EXPECT_EQ(status, QString::fromUtf8(c.note).arg(QDir::toNativeSeparators(inventoryPath())));
            EXPECT_FALSE(status.contains(QString::fromUtf8(c.unsaid))) << status.toStdString();
        }
        EXPECT_EQ(bytesOf(inventoryPath()), inventory);
        // Hidden files are listed too: neither a copy nor a leftover of an attempted mend may lie
        // beside the inventory.
        EXPECT_EQ(QDir(inventoryFolder()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Total_Inventory.txt") });
        Forms::unloadAll();
    }
}

TEST_F(LoaderTest, TornTailIsMendedBeforeTheLoadAndTheStatusNamesTheCopy)
{
    // The copy's name is made from the date and time, so the clock is fixed to make that name
    // known in advance.
    platform::setClockForTest(QDateTime(QDate(2022, 1, 17), QTime(15, 5, 9)));
    writeFile(inventoryPath(), crlf({ record("5", "-1.00") }) + "6,-2.00,,");
    Frm_Vistrel& window = startWith();
    // 17 January 2022, 15:05:09 becomes 1-17-2022-3-05-09-PM: month and hour without a leading
    // zero, minutes and seconds with two digits.
    const QString backup = inventoryFolder() + QStringLiteral("Total_Inventory-1-17-2022-3-05-09-PM.txt");
    EXPECT_EQ(bytesOf(inventoryPath()), crlf({ record("5", "-1.00") }));
    // The copy holds the file as it was before the cut, torn line included, so nothing is lost by
    // the mend.
    EXPECT_EQ(bytesOf(backup), crlf({ record("5", "-1.00") }) + "6,-2.00,,");
    EXPECT_TRUE(window.Txt_Status->text().contains(QDir::toNativeSeparators(backup)))
        << window.Txt_Status->text().toStdString();
    EXPECT_EQ(occupied(), std::set<int>({ 5 }));
}

TEST_F(LoaderTest, SeveralSpellingsAreAllReadFromOneAndSaid)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' file names ignore letter case: two spellings are one file";
#endif
    // Each file holds a different number, so the table shows which one was read: only 5 may be
    // there, not 6 and not both.
    writeFile(inventoryFolder() + QStringLiteral("Total_Inventory.txt"), crlf({ record("5", "-1.00") }));
    writeFile(inventoryFolder() + QStringLiteral("total_inventory.txt"), crlf({ record("6", "-1.00") }));
    Frm_Vistrel& window = startWith();
    EXPECT_EQ(occupied(), std::set<int>({ 5 }));
    EXPECT_TRUE(window.Txt_Status->text().contains(QStringLiteral("using Total_Inventory.txt")));
}

// Five stored pairs leave 6 as the lowest vacant number. The cases vary the lowest update number
// to take and the highest location to fill.
TEST_F(LoaderTest, UpdateLoadFillsVacantNumbersAndListsThem)
{
    const QString updates = m_root.filePath(QStringLiteral("updates.txt"));
    writeFile(updates, crlf({ record("7", "-7.00"), record("8", "-8.00"), record("9", "-9.00") }));
    struct Case {
        const char* name;
        const char* lowest;
        const char* maximum;
        std::set<int> stored;
        // The whole text expected in the vacancy list after the update, empty when no record found
        // a place.
        QByteArray list;
        const char* lastUpdate;
        int skipped;
        const char* status;
    };
    // In the first case 7, 8 and 9 go to 6, 7 and 8. Starting from update number 8, record 7 is
    // skipped, so 8 goes to 6 and 9 to 7. A maximum of 5 leaves no vacant number, and the last
    // update number stays 00000. A maximum of 6 places 8 alone and reports 9 as not loaded.
    const Case cases[] = {
        { "all three", "1", "32000", { 1, 2, 3, 4, 5, 6, 7, 8 }, " 7, 6\r\n 8, 7\r\n 9, 8\r\n", " 9", 0,
            "  Loaded:  8  Skipped:  0 records." },
        { "from update number 8", "8", "32000", { 1, 2, 3, 4, 5, 6, 7 }, " 8, 6\r\n 9, 7\r\n", " 9", 1,
            "  Loaded:  7  Skipped:  1 records." },
        { "no vacant slot", "1", "5", { 1, 2, 3, 4, 5 }, "", "00000", 0,
            "Updated:  0 of:  5 total Records.  No vacant number left, records not loaded:  3." },
        { "no slot from update number 8", "8", "5", { 1, 2, 3, 4, 5 }, "", "00000", 1,
            "Updated:  0 of:  5 total Records.  No vacant number left, records not loaded:  2." },
        { "one vacant slot from update number 8", "8", "6", { 1, 2, 3, 4, 5, 6 }, " 8, 6\r\n", " 8", 1,
            "Updated:  1 of:  6 total Records.  No vacant number left, records not loaded:  1." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(),
            crlf({ record("1", "-1.00"), record("2", "-1.00"), record("3", "-1.00"), record("4", "-1.00"),
                record("5", "-1.00") }));
        // An entry of an earlier update, which must be gone afterwards in each case, even when the
        // new list is empty.
        writeFile(inventoryFolder() + QStringLiteral("Vacancy_list.txt"), " 1, 1\r\n");
        Frm_Vistrel& window = startWith();
        updateLoad(c.lowest, c.maximum, updates);
        EXPECT_EQ(occupied(), c.stored);
        EXPECT_EQ(bytesOf(inventoryFolder() + QStringLiteral("Vacancy_list.txt")), c.list);
        // The last number that was placed, not the last one read: with one vacant slot it is 8,
        // although the file goes on to 9.
        EXPECT_EQ(options().Txt_LastUpdateNr->text(), QString::fromLatin1(c.lastUpdate));
        // Counts the records below the lowest update number. Those that found no vacant number are
        // counted apart, in the status line.
        EXPECT_EQ(window.SkippedCount, c.skipped);
        EXPECT_EQ(window.Txt_Status->text().toStdString(), c.status);
        // Holds in each case, also where no update record was placed.
        EXPECT_TRUE(window.InventoryChanged);
        // Slot 6 gets the first record taken. Slot 8 is filled only when all three were, so then
        // it is record 7 with -7.00, and otherwise record 8 with -8.00.
        if (c.stored.count(6)) {
            EXPECT_EQ(window.InventoryTable[6].LeftSphere, c.stored.count(8) ? -7.00 : -8.00);
        }
        // Proves that the command really asked for the file and did not stop at the dialog before
        // it.
        ScriptedDialogs::instance().expectAllUsed();
        Forms::unloadAll();
    }
}

// The inventory file chosen as an update file would store each of its pairs
// a second time under a vacant number: it is refused, and nothing changes.
TEST_F(LoaderTest, TheInventoryItselfIsNoUpdateFile)
{
    struct Case {
        const char* language;
        const char* status;
    };
    const Case cases[] = {
        { "1", "Total_Inventory.txt is the inventory itself, no update file; nothing was loaded." },
        { "2", "Total_Inventory.txt es el propio inventario, no un archivo de actualización; no se cargó nada." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QByteArray inventory = crlf({ record("1", "-1.00"), record("2", "-2.00") });
        writeFile(inventoryPath(), inventory);
        writeFile(inventoryFolder() + QStringLiteral("Vacancy_list.txt"), " 1, 1\r\n");
        Frm_Vistrel& window = startWith({ { 31, c.language } });
        // Spelled with an extra ./ in the path, so a plain comparison of the two path texts would
        // not recognise the inventory.
        updateLoad("1", "32000", inventoryFolder() + QStringLiteral("./Total_Inventory.txt"));
        EXPECT_EQ(window.Txt_Status->text().toStdString(), c.status);
        EXPECT_EQ(occupied(), std::set<int>({ 1, 2 }));
        EXPECT_EQ(bytesOf(inventoryPath()), inventory);
        // The refusal must come before the old vacancy list is cleared.
        EXPECT_EQ(bytesOf(inventoryFolder() + QStringLiteral("Vacancy_list.txt")), QByteArray(" 1, 1\r\n"));
        Forms::unloadAll();
    }
}

// Started without reading the inventory into memory, the table shows the
// file's numbers as vacant: an update load would give them to update records
// and the next sorted rewrite would drop the stored pairs. It is refused until
// the inventory is loaded; a number freed in this run is vacant indeed.
TEST_F(LoaderTest, AnUpdateNeverTakesTheNumberOfAPairOnlyTheFileHolds)
{
    const QString updates = m_root.filePath(QStringLiteral("updates.txt"));
    writeFile(updates, crlf({ record("7", "-7.00") }));
    struct Case {
        const char* name;
        const char* readIntoMemory;
        const char* language;
        // What is done between the start and the update; the cases without such a step pass an
        // empty function.
        std::function<void(Frm_Vistrel&)> before;
        std::set<int> stored;
        const char* status; // a refusal, or empty when the update loads
    };
    // The table of a start that read nothing is empty while the file holds 1 and 2, so the refusal
    // names a count of 2 and the first as 1. Once the file is loaded, the lowest vacant number is
    // 3. After pair 1 was cleared it is 1, and the update record takes it.
    const Case cases[] = {
        { "not read into memory", "NO", "1", [](Frm_Vistrel&) {}, {},
            "Total_Inventory.txt holds pairs under numbers the table shows as vacant: 2 (the first: 1); load it from "
            "the default location first. Nothing was loaded." },
        { "not read into memory, in Spanish", "NO", "2", [](Frm_Vistrel&) {}, {},
            "Total_Inventory.txt guarda pares con números que la tabla muestra libres: 2 (el primero: 1); cárguelo "
            "primero de la ubicación predeterminada. No se cargó nada." },
        { "loaded then", "NO", "1",
            [](Frm_Vistrel& w) {
                // Unticking the reading into memory ticked file output off.
                Forms::GetOptions().Chk_NOPATH->setValue(0);
                // Works only after the box above is unticked, as the default load reads no file
                // while file output is off.
                w.LoadInventoryFile->trigger();
            },
            { 1, 2, 3 }, "" },
        { "read at the start", "YES", "1", [](Frm_Vistrel&) {}, { 1, 2, 3 }, "" },
        { "a pair cleared in this run", "YES", "1",
            [](Frm_Vistrel& w) {
                w.Txt_InventoryNr->setText(QStringLiteral("1"));
                // Clearing a stored pair asks first, so the Yes is queued before the click.
                ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
                QTest::mouseClick(w.Cmd_ClearRecord, Qt::LeftButton);
            },
            { 1, 2 }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray inventory = crlf({ record("1", "-1.00"), record("2", "-2.00") });
        writeFile(inventoryPath(), inventory);
        writeFile(inventoryFolder() + QStringLiteral("Vacancy_list.txt"), " 1, 1\r\n");
        // Field 16 says whether the start reads the inventory into memory, and field 31 is the
        // language.
        Frm_Vistrel& window = startWith({ { 16, c.readIntoMemory }, { 31, c.language } });
        c.before(window);
        updateLoad("1", "32000", updates);
        EXPECT_EQ(occupied(), c.stored);
        if (*c.status) {
            EXPECT_EQ(window.Txt_Status->text().toStdString(), c.status);
            // A refused update leaves the list of the earlier one as it was.
            EXPECT_EQ(bytesOf(inventoryFolder() + QStringLiteral("Vacancy_list.txt")), QByteArray(" 1, 1\r\n"));
        } else {
            // The update record went to 3 where 1 and 2 were both taken, and to the freed 1 in the
            // last case.
            const int slot = c.stored.count(3) ? 3 : 1;
            EXPECT_EQ(window.InventoryTable[slot].LeftSphere, -7.00);
        }
        // Neither the update nor the clearing writes the inventory here: the change stays in the
        // table, and the file still holds both pairs.
        EXPECT_EQ(bytesOf(inventoryPath()), inventory);
        ScriptedDialogs::instance().expectAllUsed();
        Forms::unloadAll();
    }
}

TEST_F(LoaderTest, RenumberingStaysWithinTheLoadRange)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00") }));
    const QString updates = m_root.filePath(QStringLiteral("updates.txt"));
    writeFile(updates, crlf({ record("7", "-7.00"), record("8", "-8.00") }));
    Frm_Vistrel& window = startWith();
    // A range of one number, set after the start so that the start itself loads pair 1 unhindered.
    // Although 2 to 99 are vacant, 7 must go to 100, and 8 then finds no place.
    window.LowestNr = 100;
    window.HighestNr = 100;
    updateLoad("1", "32000", updates);
    EXPECT_EQ(occupied(), std::set<int>({ 1, 100 }));
    EXPECT_EQ(bytesOf(inventoryFolder() + QStringLiteral("Vacancy_list.txt")), QByteArray(" 7, 100\r\n"));
}

TEST_F(LoaderTest, AVacancyListThatCannotBeWrittenStillStoresTheRecords)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00") }));
    const QString updates = m_root.filePath(QStringLiteral("updates.txt"));
    writeFile(updates, crlf({ record("7", "-7.00") }));
    // A folder of that name can be neither deleted as a file nor appended to.
    QDir().mkpath(inventoryFolder() + QStringLiteral("Vacancy_list.txt"));
    Frm_Vistrel& window = startWith();
    updateLoad("1", "32000", updates);
    // Record 7 got number 2 in the table even though that could not be listed; the status line has
    // to warn that the list is incomplete.
    EXPECT_EQ(occupied(), std::set<int>({ 1, 2 }));
    EXPECT_TRUE(window.Txt_Status->text().endsWith(QStringLiteral("Vacancy_list.txt is incomplete.")))
        << window.Txt_Status->text().toStdString();
}

TEST_F(LoaderTest, UpdateCommandStopsOnCancelOrThePlaceholder)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00") }));
    writeFile(inventoryFolder() + QStringLiteral("Vacancy_list.txt"), " 1, 1\r\n");
    Frm_Vistrel& window = startWith();
    struct Case {
        // No value stands for a cancelled file dialog; a path stands for a choice.
        std::optional<QString> chosen;
        const char* status;
    };
    // The name the file dialog suggests. Accepting it unchanged means that no file was chosen, and
    // the command must tell this apart from a cancel.
    const QString placeholder
        = platform::knownFolder(platform::KnownFolder::MyDocuments) + "/Browse-to-your-file-to-replace-this.txt";
    for (const Case& c : { Case { std::nullopt, "=> Update Operation Cancelled! <=" },
             Case { placeholder, "=> No update file was selected! <=" } }) {
        whenModal([] { Forms::LoadUpdate().Cmd_Continue->click(); });
        ScriptedDialogs::instance().chooseFile(c.chosen);
        window.LoadUpdateInventory_Click();
        EXPECT_EQ(window.Txt_Status->text(), QString::fromLatin1(c.status));
        // Both ways out come before the old list is cleared, so it is still whole.
        EXPECT_EQ(bytesOf(inventoryFolder() + QStringLiteral("Vacancy_list.txt")), QByteArray(" 1, 1\r\n"));
    }
    const auto& asked = ScriptedDialogs::instance().fileRequests();
    // One request per case: the command asked for a file each time and did not ask again after the
    // refusal.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Load Update Inventory file previously saved. (Click OPEN for default)"));
    EXPECT_TRUE(asked[0].fileName.endsWith(QStringLiteral("Browse-to-your-file-to-replace-this.txt")));
}

// A merged record goes into the slot of its number, over what the slot held:
// the status line names the stored pairs a different record replaced, a pair
// saved in this session among them.
TEST_F(LoaderTest, AMergeSaysWhichStoredPairsItReplaced)
{
    QStringList twelve;
    for (int n = 1; n <= 12; ++n)
        twelve << record(QString::number(n), "-1.00");
    // A copy with another sphere in each record, so the numbers match the stored pairs and the
    // contents differ.
    QStringList twelveOthers = twelve;
    twelveOthers.replaceInStrings(QStringLiteral(",-1.00,"), QStringLiteral(",-2.00,"));
    struct Case {
        const char* name;
        const char* language;
        QStringList inventory;
        QStringList merged;
        const char* note;
    };
    // In the first case 1 is the same record and 60 had an empty slot, so neither is named; 57 and
    // the 58 saved in this session differ and are. Of twelve replaced pairs the first ten are
    // named and the rest shown by three dots.
    const Case cases[] = {
        { "a pair saved now and a stored one", "1", { record("1", "-1.00"), record("57", "-1.50") },
            { record("1", "-1.00"), record("57", "-7.00"), record("58", "-8.00"), record("60", "-6.00") },
            "  Stored pairs replaced by the file's:  2 (57, 58)." },
        { "in Spanish", "2", { record("1", "-1.00"), record("57", "-1.50") }, { record("57", "-7.00") },
            "  Pares guardados reemplazados por los del archivo:  1 (57)." },
        { "the same records replace nothing", "1", { record("1", "-1.00"), record("57", "-1.50") },
            { record("1", "-1.00"), record("57", "-1.50"), record("60", "-6.00") }, "" },
        { "many are counted, the first named", "1", twelve, twelveOthers,
            "  Stored pairs replaced by the file's:  12 (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ...)." },
    };
    const QString other = m_root.filePath(QStringLiteral("other.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), crlf(c.inventory));
        writeFile(other, crlf(c.merged));
        Frm_Vistrel& window = startWith({ { 31, c.language }, { 13, "58" } });
        // The flags are set as they are once the start is over, so that the click below saves.
        window.FormStartup = false;
        window.KeyboardNoSave = false;
        window.ExtendCommentOK = false;
        window.Txt_InventoryNr->setText(QStringLiteral("58"));
        // The sphere goes into the box and into the field behind it, as a reading would leave
        // them; the same is done for the right side.
        window.Txt_SphereL->setText(QStringLiteral("-2.25"));
        window.LeftSphere = QStringLiteral("-2.25");
        window.Txt_SphereR->setText(QStringLiteral("-2.00"));
        window.RightSphere = QStringLiteral("-2.00");
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        // The merge can only replace pair 58 if this save worked, so the case stops here
        // otherwise.
        ASSERT_TRUE(window.InventoryTable[58].Occupied);
        const std::set<int> before = occupied();

        whenModal([] { Forms::LoadRange().Cmd_Continue->click(); });
        ScriptedDialogs::instance().chooseFile(other);
        window.BrouseLoadInventoryFile->trigger();
        const QString status = window.Txt_Status->text();
        EXPECT_TRUE(status.startsWith(window.Translate(window.LanguageNumber, TextNr::Loaded))) << status.toStdString();
        const QString records = window.Translate(window.LanguageNumber, TextNr::Records);
        // Takes what follows the word for records in the case's language, so the note is compared
        // whole; where nothing was replaced it must be empty.
        EXPECT_EQ(status.mid(status.indexOf(records) + records.size()).toStdString(), c.note);
        // The merge itself still replaces: the file's records hold the slots.
        for (const QString& line : c.merged) {
            // The first field of a merged line is its number and the second the left sphere, which
            // the slot must now hold.
            const int number = line.section(u',', 0, 0).toInt();
            EXPECT_EQ(window.InventoryTable[number].LeftSphere, line.section(u',', 1, 1).toDouble()) << number;
        }
        EXPECT_TRUE(std::includes(occupied().begin(), occupied().end(), before.begin(), before.end()));
        Forms::unloadAll();
    }
}

TEST_F(LoaderTest, MergeWithinARangeAndTheDefaultLoadKeepsThatRange)
{
    writeFile(inventoryPath(), crlf({ record("50", "-1.00") }));
    const QString other = m_root.filePath(QStringLiteral("other.txt"));
    writeFile(
        other, crlf({ record("99", "-2.00"), record("100", "-2.00"), record("200", "-2.00"), record("201", "-2.00") }));
    Frm_Vistrel& window = startWith();
    // Cleared by hand, so that the check after the merge shows it was the merge that set it.
    window.InventoryChanged = false;
    // The range is typed while the dialog is open; Continue then closes it and the command goes on
    // to ask for the file.
    whenModal([] {
        Frm_LoadRange& dialog = Forms::LoadRange();
        dialog.Txt_LowestNr->setText(QStringLiteral("100"));
        dialog.Txt_HighestNr->setText(QStringLiteral("200"));
        dialog.Cmd_Continue->click();
    });
    ScriptedDialogs::instance().chooseFile(other);
    window.BrouseLoadInventoryFile_Click();
    // Both ends of the range belong to it: 100 and 200 are loaded, 99 and 201 are the two skipped.
    // Pair 50 lies outside but was in the table already and stays.
    EXPECT_EQ(occupied(), std::set<int>({ 50, 100, 200 }));
    EXPECT_EQ(window.SkippedCount, 2);
    EXPECT_TRUE(window.InventoryChanged);

    // One number inside the range of the merge and one beyond it, to show which range the default
    // load uses.
    writeFile(inventoryPath(), crlf({ record("50", "-1.00"), record("150", "-3.00"), record("300", "-3.00") }));
    window.LoadInventoryFile_Click();
    // 150 came in and 300 did not, so the range 100 to 200 still held. The merged pairs are kept
    // too, though the file does not have them.
    EXPECT_EQ(occupied(), std::set<int>({ 50, 100, 150, 200 }));
}

// Bytes lost to a crash in the middle of the file read as a run of NULs:
// each pair not loaded is named by
// its number and line, in the operator's language, so it can be keyed again.
TEST_F(LoaderTest, APairLostToARunOfNulBytesIsNamedByNumberAndLine)
{
    const QByteArray first = record("1", "-1.00").toLatin1() + "\r\n";
    // Left without its line end, because the cases put the NULs into it or over its end.
    const QByteArray second = record("2", "-2.00").toLatin1();
    const QByteArray third = record("3", "-3.00").toLatin1() + "\r\n";
    const QByteArray nuls(40000, '\0');
    // In the first case the NULs stand in the comment, so the line keeps its 19 fields and is
    // refused for its length. In the second they swallow the rest of the pair, fields are missing,
    // and the line is counted for that although it is long as well.
    const struct {
        const char* name;
        const char* language;
        QByteArray file;
        const char* note;
    } cases[] = {
        { "within a pair's comment", "1", first + QByteArray(second).replace("box 2", nuls) + "\r\n" + third,
            "  Lines too long for a record, not loaded:  1 (number 2 on line 2)." },
        { "over the end of a pair, in Spanish", "2", first + second.left(20) + nuls + "\r\n" + third,
            "  Líneas sin 19 campos, no cargadas:  1 (número 2 en la línea 2)." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), c.file);
        Frm_Vistrel& window = startWith({ { 31, c.language } });
        // The pairs before and after the damage load, so a run of NULs does not end the reading.
        EXPECT_EQ(occupied(), std::set<int>({ 1, 3 }));
        EXPECT_TRUE(window.Txt_Status->text().contains(QString::fromUtf8(c.note)))
            << window.Txt_Status->text().toStdString();
        Forms::unloadAll();
    }
}

// A line that reads as no pair the screen can show takes no slot, is
// counted, and the sorted rewrite keeps it byte for byte: a lens value no
// number can hold would read as plano, and a comment of a megabyte without a
// blank would freeze the comment box whenever its number is shown.
TEST_F(LoaderTest, LinesThatAreNoShowablePairStayInTheFileUntouched)
{
    // A good record stands on each side of the bad line, so a load that stopped or slipped at it
    // would lose 12.
    const QByteArray before = record("10", "-1.00").toLatin1();
    const QByteArray after = record("12", "-1.00").toLatin1();
    struct Case {
        const char* name;
        QByteArray line;
        const char* note;
        int skipped;
    };
    // 1e400 and 1e999 are beyond the largest double, about 1.8e308. Records with such values count
    // as skipped; the comment of 1048576 letters is counted in a note of its own, with 0 skipped.
    const Case cases[] = {
        { "a sphere beyond any number", record("11", "1e400").toLatin1(), "", 1 },
        { "a sphere below any number", record("11", "-1e400").toLatin1(), "", 1 },
        { "an axis beyond any number", record("11", "-1.00").toLatin1().replace(",90,", ",1e999,"), "", 1 },
        { "a comment of a megabyte without a blank",
            record("11", "-1.00").toLatin1().replace("box 11", QByteArray(1 << 20, 'x')),
            "  Lines too long for a record, not loaded:  1 (number 11 on line 2).", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), before + "\r\n" + c.line + "\r\n" + after + "\r\n");
        Frm_Vistrel& window = startWith();
        EXPECT_EQ(occupied(), std::set<int>({ 10, 12 }));
        EXPECT_EQ(window.SkippedCount, c.skipped);
        // Compared whole: a line may be counted in one place only, as skipped or as too long.
        EXPECT_EQ(window.Txt_Status->text(),
            QStringLiteral("  Loaded:  2  Skipped:  %1 records.").arg(c.skipped) + QString::fromLatin1(c.note));

        whenModal([] { Forms::Notice().Cmd_Continue->click(); });
        window.Cmd_ReWriteInventory_Click();
        const QByteArray written = bytesOf(inventoryPath());
        // The line must stand complete between two line ends or at the start of the file. Where
        // the rewrite puts it among the sorted records is left open.
        EXPECT_TRUE(written.contains("\n" + c.line + "\r\n") || written.startsWith(c.line + "\r\n"));
        // The loaded neighbours must be in the rewritten file too; as the first line has no line
        // end before it, both forms are tried.
        EXPECT_TRUE(written.startsWith("10,") || written.contains("\n10,"));
        EXPECT_TRUE(written.startsWith("12,") || written.contains("\n12,"));
        Forms::unloadAll();
    }
}

// An editor that saved the file as UTF-8 put a byte-order mark before the
// first record: the record loads, and the rewrite keeps it once.
TEST_F(LoaderTest, AByteOrderMarkHidesNoRecord)
{
    // The three bytes of the mark touch the first record's number, so a reader that kept them
    // would not see 10 but a field that is no number.
    writeFile(inventoryPath(), "\xEF\xBB\xBF" + crlf({ record("10", "-1.00"), record("12", "-2.00") }));
    Frm_Vistrel& window = startWith();
    EXPECT_EQ(occupied(), std::set<int>({ 10, 12 }));
    // A record hidden by the mark would have been counted here.
    EXPECT_EQ(window.SkippedCount, 0);
    whenModal([] { Forms::Notice().Cmd_Continue->click(); });
    window.Cmd_ReWriteInventory_Click();
    const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
    ASSERT_EQ(lines.size(), 3) << "two records and nothing after the last line end";
    // The first line begins with the number itself, so the rewrite did not put the mark back in
    // front.
    EXPECT_TRUE(lines[0].startsWith("10,"));
    EXPECT_TRUE(lines[1].startsWith("12,"));
}

// An inventory a spreadsheet or an editor saved as UTF-16, its last line
// without its end: the start, the File menu's load, the save and the rewrite
// leave it byte for byte as it is, make no copy, and say why.
TEST_F(LoaderTest, AUtf16InventoryIsLeftAsItIsAndSaidSo)
{
    struct Case {
        const char* name;
        bool bigEndian;
        // Without a mark the encoding has to be recognised from the text's own bytes.
        bool mark;
        const char* language;
        const char* said;
    };
    const Case cases[] = {
        { "with its mark", false, true, "1",
            "%1 is saved as Unicode (UTF-16) text, not as ANSI (Windows-1252) text, and was left as it is; save it "
            "again as ANSI text" },
        { "without a mark, in Spanish", false, false, "2",
            "%1 está guardado como texto Unicode (UTF-16), no como texto ANSI (Windows-1252), y se dejó como está; "
            "guárdelo de nuevo como texto ANSI" },
        { "big-endian with its mark", true, true, "1", "%1 is saved as Unicode (UTF-16) text" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last CR and LF are taken off before the conversion, so the file also looks like one
        // with a torn last line, which the start would otherwise mend.
        const QByteArray file
            = utf16(crlf({ record("5", "-1.00"), record("6", "-2.00") }).chopped(2), c.bigEndian, c.mark);
        writeFile(inventoryPath(), file);
        const QString said = QString::fromUtf8(c.said).arg(QDir::toNativeSeparators(inventoryPath()));
        // Run after each command below. The file must be unchanged, no copy may lie beside it, and
        // the table must still be empty.
        const auto leftAlone = [&] {
            EXPECT_EQ(bytesOf(inventoryPath()), file);
            EXPECT_EQ(
                QDir(inventoryFolder()).entryList(QDir::Files), QStringList { QStringLiteral("Total_Inventory.txt") });
            EXPECT_EQ(occupied(), std::set<int>());
        };
        Frm_Vistrel& window = startWith({ { 31, c.language } });
        EXPECT_TRUE(window.InputFileOpenError);
        EXPECT_TRUE(window.Txt_Status->text().contains(said)) << window.Txt_Status->text().toStdString();
        leftAlone();

        // The same refusal must come from the menu's load, not only from the start.
        window.LoadInventoryFile->trigger();
        EXPECT_TRUE(window.InputFileOpenError);
        EXPECT_TRUE(window.Txt_Status->text().contains(said)) << window.Txt_Status->text().toStdString();
        leftAlone();

        // Which numbers it holds is not known: an update would take them.
        const QString updates = m_root.filePath(QStringLiteral("updates.txt"));
        writeFile(updates, crlf({ record("7", "-7.00") }));
        updateLoad("1", "32000", updates);
        // Here the message opens with the inventory and not with the update file, which is in
        // order.
        EXPECT_TRUE(window.Txt_Status->text().startsWith(said)) << window.Txt_Status->text().toStdString();
        leftAlone();

        window.FormStartup = false;
        window.KeyboardNoSave = false;
        window.Txt_InventoryNr->setText(QStringLiteral("7"));
        window.Txt_SphereL->setText(QStringLiteral("-2.25"));
        window.LeftSphere = QStringLiteral("-2.25");
        window.Txt_SphereR->setText(QStringLiteral("-2.00"));
        window.RightSphere = QStringLiteral("-2.00");
        // The save cannot append to this file and asks what to do; Abort gives it up.
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Abort);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.contains(said))
            << ScriptedDialogs::instance().messages()[0].text.toStdString();
        // The number is still shown after the failed save, so the pair is not taken for a stored
        // one and can be saved later.
        EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("7"));
        leftAlone();

        whenModal([] { Forms::Notice().Cmd_Continue->click(); });
        // The rewrite asks twice: the notice is continued, and the message about the unreadable
        // file is then answered with Cancel.
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Cancel);
        QTest::mouseClick(window.Cmd_ReWriteInventory, Qt::LeftButton);
        // The messages add up over the case: one from the save and one from the rewrite.
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 2u);
        EXPECT_TRUE(window.Txt_Status->text().contains(said)) << window.Txt_Status->text().toStdString();
        leftAlone();
        // Empties the list of messages, so the next case counts from zero again.
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// Read-into-memory ticked while file output is off: the folder the options
// put back is this window's folder too.
TEST_F(LoaderTest, LoadingSwitchesFileOutputOnWhole)
{
    writeFile(inventoryPath(), crlf({ record("5", "-1.00") }));
    const QString other = m_root.filePath(QStringLiteral("other.txt"));
    writeFile(other, crlf({ record("6", "-2.00") }));
    // NOFILE in field 3 switches file output off, and NO in field 16 keeps the start from reading
    // the inventory.
    Frm_Vistrel& window = startWith({ { 3, "NOFILE" }, { 16, "NO" } });
    ASSERT_EQ(window.Filepath, QStringLiteral("NOFILE"));
    // The default load reads no file then, and says so.
    window.LoadInventoryFile->trigger();
    EXPECT_EQ(window.Txt_Status->text(),
        QStringLiteral("Nothing was loaded: \"No File Output or input.\" is ticked in the Options."));
    EXPECT_EQ(occupied(), std::set<int>());
    whenModal([] { Forms::LoadRange().Cmd_Continue->click(); });
    ScriptedDialogs::instance().chooseFile(other);
    window.BrouseLoadInventoryFile_Click();
    // The window's folder and the one in the options must be the same again, or later saves would
    // go by a different setting from the one shown.
    EXPECT_EQ(window.Filepath, options().Txt_FilePath->text());
    EXPECT_EQ(window.Filepath, inventoryFolder());
    // Only the merged pair is there; switching file output on does not load the inventory's pair 5
    // by itself.
    EXPECT_EQ(occupied(), std::set<int>({ 6 }));
}

// Commands that reach the inventory while a load yields are refused; the
// table ends as a clean load leaves it.
TEST_F(LoaderTest, CommandsDuringALoadAreRefused)
{
    // Enough records that the load, with the stepped clock below, yields while it is still at
    // work.
    QStringList lines;
    for (int n = 1; n <= 300; ++n)
        lines << record(QString::number(n), "-1.00");
    writeFile(inventoryPath(), crlf(lines));
    Frm_Vistrel& window = startWith();
    // What the undisturbed start loaded; the disturbed load has to end with the same numbers.
    const auto clean = occupied();

    // Gives the save a pair to store, so that being busy is what stops it and not an empty entry.
    window.LeftSphere = QStringLiteral("-1.00");
    window.RightSphere = QStringLiteral("-1.00");
    window.FormStartup = false;
    window.KeyboardNoSave = false;
    const QByteArray before = bytesOf(inventoryPath());
    std::vector<SaveOutcome> saves;
    int refusedLoads = 0;
    // Each reading of the test clock moves it on, so the load yields often.
    platform::setMonotonicForTest(0);
    // Counts as time passing each time the clock is read, so the number of yields does not depend
    // on how fast the machine is.
    platform::setMonotonicStepForTest(60);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The timer may also fire when no load is running, and a command would then rightly go
        // through.
        if (!window.StoreBusy.isSet())
            return;
        saves.push_back(window.Cmd_SaveClear_Click());
        // Emptied first, so the word searched for below can only come from the load that follows.
        window.Txt_Status->clear();
        window.LoadInventoryFile_Click();
        refusedLoads += window.Txt_Status->text().contains(QStringLiteral("busy")) ? 1 : 0;
    });
    // With an interval of 0 the timer fires each time the load lets events through.
    timer.start(0);
    window.LoadInventoryFile_Click();
    timer.stop();
    // Takes the test clock away before the checks, so that nothing after this runs on stepped
    // time.
    platform::setMonotonicForTest(std::nullopt);

    // If the load never yielded, no command was tried and the checks below would pass without
    // proving anything.
    ASSERT_FALSE(saves.empty());
    for (SaveOutcome outcome : saves)
        EXPECT_EQ(outcome, SaveOutcome::Busy);
    // One load was tried for each save, so equal counts mean each of them was refused.
    EXPECT_EQ(refusedLoads, int(saves.size()));
    // A save that slipped through would have added a line to the file.
    EXPECT_EQ(bytesOf(inventoryPath()), before);
    EXPECT_EQ(occupied(), clean);
    // The running load writes its result last, over the refusals shown in between.
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral("  Loaded:  300  Skipped:  0 records."));
}

} // namespace
