/*
 * Follows the inventory file from finding it to replacing it. The first tests choose one file
 * among spellings that differ in letter case, the next mend a last line left broken, and the Store
 * tests build on both: they append records, look up pairs, take saved pairs into the table, refuse
 * updates and rewrite the file. The table and the file may disagree, and much of the store's work
 * is deciding which of them to believe. Where a backup name is expected in full, the clock is set
 * first, because the name carries the time.
 */
#include "platform/clock.h"
#include "store/inventory_file.h"
#include "store/inventory_record.h"
#include "store/inventory_store.h"
#include "store/record_lines.h"
#include "store/torn_tail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A whole record of 19 fields with its CR LF; chopped(2) takes the line end off again.
const QByteArray kWhole("57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,Manually by: AB,1/17/2022,3:05:09 PM\r\n");

// A failed ASSERT leaves only this helper, and the calling test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so equality with empty bytes does not prove
    // that the file is there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InventoryFile, EverySpellingLeadsToTheSameFile)
{
    struct Case {
        const char* name;
        QStringList present;
        const char* chosen;
        // True where several spellings stand side by side and the operator has to be told which
        // one was taken.
        bool noted;
    };
    // Capitals come before small letters in byte order, so Total_inventory.txt is taken before
    // total_inventory.txt.
    const Case cases[] = {
        { "none yet: the save's spelling", {}, "Total_inventory.txt", false },
        { "one in another case", { "TOTAL_INVENTORY.TXT" }, "TOTAL_INVENTORY.TXT", false },
#ifndef Q_OS_WIN // Windows keeps one file whatever the letter case
        { "the exact spelling wins", { "total_inventory.txt", "Total_Inventory.txt" }, "Total_Inventory.txt", true },
        { "else the first in byte order", { "total_inventory.txt", "Total_inventory.txt" }, "Total_inventory.txt",
            true },
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (const QString& name : c.present)
            write(dir.filePath(name), kWhole);
        // The folder has to lead to the same path with and without a closing slash.
        for (const QString& folder : { dir.path(), dir.path() + u'/' }) {
            const InventoryFileChoice choice = resolveInventoryFile(folder);
            EXPECT_EQ(QFileInfo(choice.path).fileName(), QString::fromLatin1(c.chosen));
            EXPECT_EQ(QFileInfo(choice.path).absolutePath(), QDir(dir.path()).absolutePath());
            EXPECT_EQ(choice.note.isEmpty(), !c.noted);
            if (c.noted) {
                EXPECT_TRUE(inventoryFileNote(choice, 1).contains(QString::fromLatin1(c.chosen)));
            }
        }
    }
}

// The text as a spreadsheet or an editor saves it as "Unicode text".
QByteArray utf16(const QByteArray& text, bool bigEndian, bool mark)
{
    // The marks hold no NUL byte, so they can be built from plain C strings.
    QByteArray bytes = mark ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") : QByteArray();
    // The texts passed in are ASCII, so the second byte of each character is zero: 7 becomes 37 00
    // in hexadecimal, or 00 37 in big-endian order. The count constructor is needed for the zero,
    // since a literal of one NUL would be read as an empty string.
    for (const char c : text)
        bytes += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return bytes;
}

TEST(TornTail, ABrokenLastLineIsMendedBeforeUse)
{
    struct Case {
        const char* name;
        QByteArray content;
        // Whole means left as it is, Completed that a line end was added, Cut that the last line
        // was removed, and Utf16 that the file was recognised and not touched.
        TailRepair::Kind kind;
        QByteArray after;
    };
    const QByteArray tail19 = kWhole.chopped(2);
    // A last line without its end is completed if it has 19 fields or more, or if it is a record
    // of another kind. It is cut if it is a numbered record that falls short, or if it holds NUL
    // bytes. A line that has its end counts as whole even when it is short, as in "c,d" followed
    // by CR. UTF-16 text is full of NUL bytes, so it has to be told apart from a damaged tail;
    // otherwise the NUL rule would cut a good file. Eight NUL bytes alone do not pass for UTF-16.
    const Case cases[] = {
        { "whole file", kWhole + kWhole, TailRepair::Whole, kWhole + kWhole },
        { "empty file", {}, TailRepair::Whole, {} },
        { "19 fields without line end", kWhole + tail19, TailRepair::Completed, kWhole + kWhole },
        { "19 fields and a CR, which ends a line too", kWhole + tail19 + "\r", TailRepair::Whole,
            kWhole + tail19 + "\r" },
        { "cut mid-record", kWhole + "58,-1.00,,,", TailRepair::Cut, kWhole },
        { "NUL bytes after a whole line", kWhole + QByteArray(16, '\0'), TailRepair::Cut, kWhole },
        { "19 fields with NUL bytes", kWhole + QByteArray(tail19).replace(3, 2, QByteArray(2, '\0')), TailRepair::Cut,
            kWhole },
        { "only a fragment", "57,-2", TailRepair::Cut, {} },
        { "more fields than a record, without line end", kWhole + tail19 + ",extra", TailRepair::Completed,
            kWhole + tail19 + ",extra\r\n" },
        { "a record of another kind without line end", kWhole + "Reading,1,2", TailRepair::Completed,
            kWhole + "Reading,1,2\r\n" },
        { "lines ended by CR alone", tail19 + "\r" + tail19 + "\r", TailRepair::Whole, tail19 + "\r" + tail19 + "\r" },
        { "CR-ended lines, the last without its end", tail19 + "\r" + tail19, TailRepair::Completed,
            tail19 + "\r" + kWhole },
        { "CR-ended lines cut mid-record", tail19 + "\r" + "58,-1.00", TailRepair::Cut, tail19 + "\r" },
        { "CR-ended lines, the last one short", "a\rb\rc,d\r", TailRepair::Whole, "a\rb\rc,d\r" },
        { "UTF-16 with its mark, no final line end", utf16(kWhole + tail19, false, true), TailRepair::Utf16,
            utf16(kWhole + tail19, false, true) },
        { "UTF-16 without a mark, the last line whole", utf16(kWhole + kWhole, false, false), TailRepair::Utf16,
            utf16(kWhole + kWhole, false, false) },
        { "UTF-16 big-endian cut mid-record", utf16(kWhole + "58,-1.00", true, true), TailRepair::Utf16,
            utf16(kWhole + "58,-1.00", true, true) },
        { "UTF-16 without a mark, one short field", utf16("7,", false, false), TailRepair::Utf16,
            utf16("7,", false, false) },
        { "NUL bytes only", QByteArray(8, '\0'), TailRepair::Cut, {} },
        { "a UTF-8 mark before 19 fields without line end", "\xEF\xBB\xBF" + tail19, TailRepair::Completed,
            "\xEF\xBB\xBF" + kWhole },
    };
    // The name of the backup made by a cut contains this moment.
    platform::setClockForTest(QDateTime(QDate(2022, 1, 17), QTime(15, 5, 9)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        write(path, c.content);
        const TailRepair repair = repairTornTail(path);
        EXPECT_EQ(repair.kind, c.kind) << repair.errorText.toStdString();
        EXPECT_EQ(bytesOf(path), c.after);
        // Cutting is the one repair that loses bytes, so the backup has to hold the whole content
        // from before, and the message has to tell the operator where it is.
        if (c.kind == TailRepair::Cut) {
            EXPECT_EQ(
                QFileInfo(repair.backupPath).fileName(), QStringLiteral("Total_Inventory-1-17-2022-3-05-09-PM.txt"));
            EXPECT_EQ(bytesOf(repair.backupPath), c.content);
            EXPECT_TRUE(tailRepairText(repair, 1).contains(QDir::toNativeSeparators(repair.backupPath)));
        } else {
            // The other outcomes remove nothing and must not leave a copy in the folder.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
        }
        // A repaired file is whole; a UTF-16 one stays as it was.
        EXPECT_EQ(repairTornTail(path).kind, c.kind == TailRepair::Utf16 ? TailRepair::Utf16 : TailRepair::Whole);
        EXPECT_EQ(bytesOf(path), c.after);
    }
}

TEST(TornTail, ASecondBackupInTheSameSecondKeepsTheFirst)
{
    platform::setClockForTest(QDateTime(QDate(2022, 3, 5), QTime(9, 7, 3)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("total_Inventory.txt"));
    // Two fields without a line end are a fragment, so each of the two calls cuts the file and
    // makes a backup. As the clock stands still, both want the same name, and the second has to
    // move on to -2.
    write(path, "1,a");
    const TailRepair first = repairTornTail(path);
    write(path, "2,b");
    const TailRepair second = repairTornTail(path);
    platform::setClockForTest({});
    EXPECT_EQ(QFileInfo(first.backupPath).fileName(), QStringLiteral("total_Inventory-3-5-2022-9-07-03-AM.txt"));
    EXPECT_EQ(QFileInfo(second.backupPath).fileName(), QStringLiteral("total_Inventory-3-5-2022-9-07-03-AM-2.txt"));
    EXPECT_EQ(bytesOf(first.backupPath), QByteArray("1,a"));
    EXPECT_EQ(bytesOf(second.backupPath), QByteArray("2,b"));
}

// Only the file's end is judged: a last line longer than any save is
// another program's, whole unless it holds a NUL; a file larger than any
// inventory is left to its reader's refusal, with no copy made of it.
TEST(TornTail, IsJudgedFromTheFilesEndAndALargerFileIsLeftAlone)
{
    // One field of x without a comma, which is neither a numbered record nor short enough to be a
    // torn one.
    const QByteArray longLine(RecordLine::LongestRecord + 100, 'x');
    // Four x near the end give way to four NUL bytes, so the length stays the same and only the
    // NUL rule can change the outcome.
    const QByteArray nulLine = QByteArray(longLine).replace(longLine.size() - 10, 4, QByteArray(4, '\0'));
    const struct {
        const char* name;
        QByteArray content;
        qint64 size; // the file made this large, with zeros; 0: as it is
        TailRepair::Kind kind;
    } cases[] = {
        { "a line longer than any save", kWhole + longLine, 0, TailRepair::Completed },
        { "the same with a NUL in it", kWhole + nulLine, 0, TailRepair::Cut },
        { "zeros beyond any inventory", kWhole, RecordLine::LargestFile + 1, TailRepair::Whole },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        write(path, c.content);
        // In a file of ordinary size zeros after a whole line are cut; here the size has to decide
        // before the tail is looked at.
        if (c.size > 0) {
            QFile file(path);
            // ReadWrite keeps the record written above, whereas WriteOnly alone would empty the
            // file first. Resizing adds the zeros without building them in memory.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(c.size));
        }
        const TailRepair repair = repairTornTail(path);
        EXPECT_EQ(repair.kind, c.kind) << repair.errorText.toStdString();
        if (c.size > 0) {
            // Comparing the size is enough here and avoids reading the whole file back.
            EXPECT_EQ(QFileInfo(path).size(), c.size);
        } else {
            EXPECT_EQ(bytesOf(path), c.kind == TailRepair::Cut ? kWhole : c.content + "\r\n");
        }
        // Two files are the inventory and its backup, which only a cut makes.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.kind == TailRepair::Cut ? 2 : 1);
    }
}

// Its line end would take the file past what every reader takes.
TEST(TornTail, AWholeLastLineAtTheBoundIsLeftUnended)
{
    const QByteArray record = kWhole.chopped(2);
    // The content is LargestFile - 1 bytes long. One more byte would fit, but CR LF would bring it
    // to LargestFile + 1.
    const QByteArray content = QByteArray(RecordLine::LargestFile - 1 - record.size(), '\n') + record;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    write(path, content);
    EXPECT_EQ(repairTornTail(path).kind, TailRepair::Whole);
    EXPECT_EQ(QFileInfo(path).size(), content.size());
}

const QByteArray k5("5,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,,1/1/2022,1:00:00 PM\r\n");
const QByteArray k9("9,-2.00,,,,-2.00,,,, 0,0,0,0,0,M, 0,,1/1/2022,1:00:00 PM\r\n");

class Store : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // Has to stay below m_dir: members are initialised in the order of their declaration, and this
    // one needs the folder to exist.
    QString m_path = InventoryStore::fileIn(m_dir.path());
    InventoryStore m_store;
};

// A record goes after a last line torn by a crash is mended, and the reason
// for a file it cannot go to comes back in the operator's words.
TEST_F(Store, AnAppendMendsATornTailFirstAndSaysWhyItWroteNothing)
{
    platform::setClockForTest(QDateTime(QDate(2022, 1, 17), QTime(15, 5, 9)));
    // The second record breaks off after two fields, so it has to be cut before anything is
    // appended; otherwise the new record would run on from "9,-2.0" in the same line.
    write(m_path, k5 + "9,-2.0");
    // The record is passed without its line end; the comparison with k5 + k9 shows that
    // appendRecord adds the CR LF.
    InventoryStore::Appended appended = m_store.appendRecord(m_path, QString::fromLatin1(k9.chopped(2)), 1);
    platform::setClockForTest({});
    EXPECT_TRUE(appended.written) << appended.reason.toStdString();
    EXPECT_TRUE(appended.tailNote.startsWith(QStringLiteral("A broken last line was cut off the inventory; copy in")))
        << appended.tailNote.toStdString();
    EXPECT_EQ(bytesOf(m_path), k5 + k9);

    // The length 6 is given because the literal holds NUL bytes, and a plain C string would end at
    // the first one. The same bytes are expected back below, so a refused append changes nothing.
    write(m_path,
        QByteArray("\xFF\xFE"
                   "5\0,\0",
            6));
    appended = m_store.appendRecord(m_path, QString::fromLatin1(k9.chopped(2)), 2);
    EXPECT_FALSE(appended.written);
    EXPECT_TRUE(appended.reasonWorded);
    EXPECT_TRUE(appended.reason.contains(QStringLiteral("UTF-16"))) << appended.reason.toStdString();
    EXPECT_EQ(bytesOf(m_path),
        QByteArray("\xFF\xFE"
                   "5\0,\0",
            6));
}

// A number holds a stored pair when the table holds it; the file is looked
// into for one the table lacks only while the table was not loaded whole
// from it, or is not kept, and never with file output off.
TEST_F(Store, APairOnlyTheFileHoldsIsFoundUntilTheWholeFileIsLoaded)
{
    write(m_path, k5 + k9);
    // An optional that holds an empty string means that a pair is there but its date and time are
    // not known from the table. It differs from nullopt, which means that the number is free.
    const std::optional<QString> onlyInFile = QString();
    EXPECT_EQ(m_store.storedPairStamp(9, m_path, true), onlyInFile);
    EXPECT_EQ(m_store.storedPairStamp(7, m_path, true), std::nullopt);
    // An empty path stands for file output being off, so the file is not consulted although it
    // holds a pair 9.
    EXPECT_EQ(m_store.storedPairStamp(9, QString(), true), std::nullopt);
    m_store.loaded(false); // a range
    EXPECT_EQ(m_store.storedPairStamp(9, m_path, true), onlyInFile);
    m_store.loaded(true);
    // After a whole load the table is believed: its vacant slot 9 means that the pair is gone,
    // even though the file on disk still lists it.
    EXPECT_EQ(m_store.storedPairStamp(9, m_path, true), std::nullopt);
    // With the last argument false the table is not being kept, so the file counts again in spite
    // of the whole load.
    EXPECT_EQ(m_store.storedPairStamp(9, m_path, false), onlyInFile);

    InventorySlot& slot = m_store.table()[9];
    slot.SavedToFileOnly = true; // saved while the table was not kept
    // The mark on the slot brings the file back in for this number alone.
    EXPECT_EQ(m_store.storedPairStamp(9, m_path, true), onlyInFile);
    slot.Occupied = true;
    slot.Date = QStringLiteral("1/17/2022");
    slot.Time = QStringLiteral("3:05:09 PM");
    // An occupied slot answers by itself, without a path, and gives its date and time joined by
    // one blank.
    EXPECT_EQ(m_store.storedPairStamp(9, QString(), true), QStringLiteral("1/17/2022 3:05:09 PM"));
    EXPECT_EQ(m_store.storedPairStamp(0, m_path, false), std::nullopt);
}

// A saved pair takes its slot while the table is kept, its error mark kept
// only by the rewrite; else the rewrite must take the file's line for it.
TEST_F(Store, ASavedPairTakesItsSlotOnlyWhileTheTableIsKept)
{
    PairValues values;
    values.InventoryNr = QStringLiteral("9");
    values.LeftSphere = QStringLiteral("-2.25");
    RecordStamp stamp;
    stamp.Date = QStringLiteral("1/17/2022");
    stamp.Time = QStringLiteral("3:05:09 PM");
    const InventoryRecord record = RecordFields(values, stamp).record();
    InventorySlot& slot = m_store.table()[9];
    for (const bool rewriting : { false, true }) {
        // Raised anew in each pass, because the pass without a rewrite clears it.
        slot.ErrorFlag = true;
        m_store.keepSaved(9, record, true, rewriting, true);
        EXPECT_TRUE(slot.Occupied);
        EXPECT_EQ(slot.LeftSphere, -2.25);
        EXPECT_EQ(slot.ErrorFlag, rewriting);
    }
    EXPECT_EQ(m_store.storedPairStamp(9, m_path, true), QStringLiteral("1/17/2022 3:05:09 PM"));

    // With the last argument false the slot gets no mark. With true, as in the next call, the slot
    // stays vacant but is marked, and the number then counts as taken.
    m_store.keepSaved(7, record, false, false, false);
    EXPECT_FALSE(m_store.table()[7].SavedToFileOnly);
    m_store.keepSaved(7, record, false, false, true);
    EXPECT_FALSE(m_store.table()[7].Occupied);
    EXPECT_EQ(m_store.storedPairStamp(7, m_path, true), QString());
    m_store.keepSaved(0, record, true, false, true); // no slot: nothing happens
}

// An update may not renumber onto numbers the table shows vacant while the
// file holds pairs there, nor go ahead while the file cannot tell.
TEST_F(Store, AnUpdateIsRefusedOverPairsOnlyTheFileHolds)
{
    write(m_path, k5 + k9);
    EXPECT_TRUE(InventoryStore::loadable(m_path));
    // The numbers 6 to 8 lie between the two pairs in the file, so nothing is hidden there and the
    // empty string lets the update go ahead.
    EXPECT_EQ(m_store.updateRefusal(m_path, 6, 8, 1), QString());
    // Both ends of the range count. The table is still empty, so 5 and 9 are both hidden, and the
    // message names the lower one.
    EXPECT_EQ(m_store.updateRefusal(m_path, 1, 9, 1).toStdString(),
        "Total_Inventory.txt holds pairs under numbers the table shows as vacant: 2 (the first: 5); load it from the "
        "default location first. Nothing was loaded.");
    m_store.table()[5].Occupied = true;
    // With slot 5 occupied only 9 is left to report. The last argument chooses the language, and 2
    // gives Spanish.
    EXPECT_TRUE(m_store.updateRefusal(m_path, 1, 9, 2).contains(QStringLiteral(": 1 (el primero: 9)")));

    write(m_path,
        QByteArray("\xFF\xFE"
                   "5\0,\0",
            6));
    EXPECT_FALSE(InventoryStore::loadable(m_path));
    // The range 6 to 8 was accepted before. Now it is refused, because a file that cannot be read
    // cannot show that those numbers are free.
    const QString refusal = m_store.updateRefusal(m_path, 6, 8, 1);
    EXPECT_TRUE(refusal.contains(QStringLiteral("UTF-16")) && refusal.endsWith(QStringLiteral("; nothing was loaded.")))
        << refusal.toStdString();
    // A folder in place of a file is not loadable either.
    EXPECT_FALSE(InventoryStore::loadable(m_dir.path()));
}

// The rewrite's new file replaces the old one only while that still holds
// what was read; the backup is made once over retries.
TEST_F(Store, TheRewriteReplacesOnlyTheFileItRead)
{
    // The records stand in the order 9, 5 so that the rewritten content, 5 before 9, differs from
    // the old one.
    write(m_path, k9 + k5);
    const InventoryStore::OldRead read = m_store.readForRewrite(m_path, 1);
    // Has to be an ASSERT, since read.old is dereferenced below.
    ASSERT_TRUE(read.old) << read.reason.toStdString();
    const QString backupAs = m_dir.filePath(QStringLiteral("total_Inventory.txt"));

    // Stands for another program adding a record between the read and the replacement.
    write(m_path, k9 + k5 + k9);
    InventoryStore::Replaced replaced
        = m_store.replaceForRewrite(m_path, backupAs, *read.old, k5 + k9, QStringLiteral("stamp"), false, 1);
    EXPECT_TRUE(replaced.changed);
    EXPECT_FALSE(replaced.ok);
    EXPECT_EQ(bytesOf(m_path), k9 + k5 + k9);
    // The refusal comes before any backup, and no half-made new file stays in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);

    // The file again holds the bytes that were read, so the same read.old is accepted although the
    // file has been written twice since.
    write(m_path, k9 + k5);
    replaced = m_store.replaceForRewrite(m_path, backupAs, *read.old, k5 + k9, QStringLiteral("stamp"), false, 1);
    EXPECT_TRUE(replaced.ok) << replaced.reason.toStdString();
    EXPECT_TRUE(replaced.backupDone);
    EXPECT_EQ(bytesOf(m_path), k5 + k9);
    // The inventory and its one backup; the refused attempt added none.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
