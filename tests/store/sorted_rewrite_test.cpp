/*
 * Checks the rewrite from the old file to the replaced one. The fixture writes an old inventory
 * and fills a table as one run would leave it; readOldInventory reads the file, the builder merges
 * both in number order, and replaceInventoryFile puts the bytes in place after making a backup.
 * The tests compare whole files, since the rule at stake is that no record is lost, whether it
 * comes from the table or from the old lines. Faults injected at single file steps show that a
 * failed replace leaves the old file as it was.
 */
#include "store/sorted_rewrite.h"

#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/text_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using testfiles::contentOf;
using testfiles::writeFile;

const RewriteSettings kSettings { 20, 6, 4, 0.75, true, true };

// A slot as a save in this run leaves it, both flags set. The fixture then changes what makes a
// slot special, such as Occupied for 9 or SavedToFileOnly for 12.
InventorySlot slotOf(double leftSphere, double rightSphere, const char* comment)
{
    InventorySlot slot;
    slot.Occupied = true;
    slot.HeldThisRun = true;
    slot.LeftSphere = leftSphere;
    slot.RightSphere = rightSphere;
    slot.Comment = QString::fromLatin1(comment);
    slot.Date = QStringLiteral("1/17/2022");
    slot.Time = QStringLiteral("3:05:09 PM");
    return slot;
}

// The old file and the table of one run: 3, 7, 5 and 7 again saved; 9 freed;
// 11 never held; 12 held from the file, then saved again with the table off.
class SortedRewrite : public ::testing::Test {
protected:
    // The old lines are out of order on purpose, hold 7 and 12 twice, and include a blank line, a
    // line that is no record and a last line ending in a bare line feed.
    void SetUp() override
    {
        m_path = m_dir.filePath(QStringLiteral("Total_Inventory.txt"));
        writeFile(m_path,
            "3,-1.00,,,,-1.25,,,, 0,0,0,0,0,M, 0,old3,1/1/2022,1:00:00 PM\r\n"
            "7,-2.00,,,,-2.00,,,, 0,0,0,0,0,M, 0,first7,1/1/2022,1:00:01 PM\r\n"
            "12,-3.00,,,,-3.00,,,, 0,0,0,0,0,M, 0,older12,1/1/2022,1:00:02 PM\r\n"
            "READING,whatever,the,loader,skips\r\n"
            "5,-2.5,,,,-2.5,,,, 0,1,0,0,1,S, 2,old5,1/1/2022,1:00:03 PM\r\n"
            "\r\n"
            "7,.5,,,,.5,,,, 1,0,0,0,0,63, 1,second7,1/1/2022,1:00:04 PM\r\n"
            "9,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,freed9,1/1/2022,1:00:05 PM\r\n"
            "11,-4.00,,,,-4.00,,,, 0,0,0,0,0,L, 0,never11,1/1/2022,1:00:06 PM\r\n"
            "12,-3.25,,,,-3.25,,,, 0,0,0,0,0,M, 0,newer12,1/1/2022,1:00:07 PM\n");

        // Sphere -100 (in error), zero cylinder, adds 0 and 1.50, size "", gender 7 once rejected.
        InventorySlot three = slotOf(-100, -1.25, "c,3");
        // The right cylinder and axis are set while the left stay zero, so the line shows both
        // forms: .00,0 on the left and -.50,90 on the right.
        three.RightCylinder = -0.5;
        three.RightAxis = 90;
        three.RightAdd = 1.5;
        three.BiTrifocal = true;
        // Gender 7 is not kept: it counts as 0, and with the one rejection the field is written as
        // 10.
        three.Gender = 7;
        three.Rejections = 1;
        m_table[3] = three;
        // Both adds 0: the boxes end empty and bi/trifocal goes.
        InventorySlot five = slotOf(-2.5, -2.5, "c5");
        // Set here and expected as 1 in the line, while BiTrifocal beside it must turn to 0
        // because neither eye has an add.
        five.Reading = true;
        five.BiTrifocal = true;
        five.Size = QStringLiteral("S");
        five.Gender = 2;
        m_table[5] = five;
        InventorySlot seven = slotOf(0.5, 0.5, "c7");
        seven.Sunglasses = true;
        seven.Size = QStringLiteral("63");
        seven.Gender = 1;
        m_table[7] = seven;
        m_table[9] = slotOf(-1, -1, "freed9");
        // Held in this run but no longer occupied, so its old line must not come back: number 9 is
        // missing from the expected bytes.
        m_table[9].Occupied = false;
        m_table[12] = slotOf(-3, -3, "older12");
        // The file holds something newer than the table here, so the last old line, newer12 with
        // -3.25, wins over the slot's older12 with -3.
        m_table[12].SavedToFileOnly = true;
    }

    QTemporaryDir m_dir;
    QString m_path;
    InventoryTable m_table;
};

// Lines from the table are written anew: 0.5 becomes .50 and the comma in "c,3" a dash, as it
// would split the field. Lines kept from the file, 11 and 12, stay as they were, short forms
// included. The line that is no record goes to the end, the blank one is dropped, and each line
// ends in CR LF.
const QByteArray kExpected = "3,-100.00,.00,0,.00,-1.25,-.50,90,1.50, 0,0,0,0,1,, 10,c-3,1/17/2022,3:05:09 PM\r\n"
                             "5,-2.50,.00,0,,-2.50,.00,0,, 0,1,0,0,0,S, 2,c5,1/17/2022,3:05:09 PM\r\n"
                             "7,.50,.00,0,,.50,.00,0,, 1,0,0,0,0,63, 1,c7,1/17/2022,3:05:09 PM\r\n"
                             "11,-4.00,,,,-4.00,,,, 0,0,0,0,0,L, 0,never11,1/1/2022,1:00:06 PM\r\n"
                             "12,-3.25,,,,-3.25,,,, 0,0,0,0,0,M, 0,newer12,1/1/2022,1:00:07 PM\r\n"
                             "READING,whatever,the,loader,skips\r\n";

TEST_F(SortedRewrite, WritesTheTableSortedAndKeepsWhatItNeverHeld)
{
    const auto old = readOldInventory(m_path);
    ASSERT_TRUE(old && old->exists);
    int paced = 0;
    // The table is passed to be changed as well: the checks on m_table below look at what the
    // build wrote back into the slots.
    const SortedInventory sorted = buildSortedInventory(m_table, *old, kSettings, true, [&] { ++paced; });
    EXPECT_EQ(sorted.bytes, kExpected);
    EXPECT_EQ(sorted.written, 4); // the occupied slots met, 12 included
    // The one error is number 3 with its sphere of -100; it is written all the same.
    EXPECT_EQ(sorted.errors, 1);
    // Fits one call for each hundred numbers up to 32401: 32401 / 100 is 324, rounded down.
    EXPECT_EQ(paced, 324);
    EXPECT_TRUE(m_table[3].ErrorFlag);
    EXPECT_FALSE(m_table[5].ErrorFlag);
    // Read back as its line: -100 stays -100, the rejection stays.
    EXPECT_EQ(m_table[3].LeftSphere, -100);
    EXPECT_EQ(m_table[3].Rejections, 1);
    EXPECT_EQ(m_table[3].Gender, 0);
}

// A free slot without a line in the old file adds nothing: the fuzz target
// visits only the numbers its input holds.
TEST_F(SortedRewrite, TheNumbersThatHoldNothingMayBeLeftOut)
{
    const auto old = readOldInventory(m_path);
    ASSERT_TRUE(old);
    // The long way round of buildSortedInventory: add takes the numbers in rising order, and
    // finish gives the result once the last one is in. The result must be the same bytes as with
    // the whole table.
    SortedInventoryBuilder builder(*old, kSettings, true);
    for (const int number : { 3, 5, 7, 9, 11, 12 })
        builder.add(number, m_table[number]);
    const SortedInventory sorted = builder.finish();
    EXPECT_EQ(sorted.bytes, kExpected);
    EXPECT_EQ(sorted.written, 4);
    EXPECT_EQ(sorted.errors, 1);
}

TEST_F(SortedRewrite, WithoutATableEveryOldRecordIsKeptSorted)
{
    // An editor's UTF-8 copy starts with a byte-order mark: the lines kept
    // are still the file's own.
    const QByteArray plain = contentOf(m_path);
    // Both variants come from the bytes read before the loop, because each turn overwrites the
    // file.
    for (const QByteArray& file : { plain, "\xEF\xBB\xBF" + plain }) {
        SCOPED_TRACE(file.left(3).toHex().toStdString());
        writeFile(m_path, file);
        // With no slot held, number 9 is no longer known as freed, so its line is kept this time.
        // Of the double numbers 7 and 12 the later line stays.
        InventoryTable empty;
        const SortedInventory sorted = buildSortedInventory(empty, *readOldInventory(m_path), kSettings, true);
        EXPECT_EQ(sorted.bytes,
            "3,-1.00,,,,-1.25,,,, 0,0,0,0,0,M, 0,old3,1/1/2022,1:00:00 PM\r\n"
            "5,-2.5,,,,-2.5,,,, 0,1,0,0,1,S, 2,old5,1/1/2022,1:00:03 PM\r\n"
            "7,.5,,,,.5,,,, 1,0,0,0,0,63, 1,second7,1/1/2022,1:00:04 PM\r\n"
            "9,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,freed9,1/1/2022,1:00:05 PM\r\n"
            "11,-4.00,,,,-4.00,,,, 0,0,0,0,0,L, 0,never11,1/1/2022,1:00:06 PM\r\n"
            "12,-3.25,,,,-3.25,,,, 0,0,0,0,0,M, 0,newer12,1/1/2022,1:00:07 PM\r\n"
            "READING,whatever,the,loader,skips\r\n");
        // Lines kept from the old file do not count as written, just slots of the table.
        EXPECT_EQ(sorted.written, 0);
    }
}

TEST_F(SortedRewrite, BackupComesFirstAndNeverOverwrites)
{
    const QByteArray before = contentOf(m_path);
    const QString named = m_dir.filePath(QStringLiteral("total_Inventory.txt"));
    // Takes the first name the backup would get, so the new backup has to move on to the one
    // ending in -S-2.
    writeFile(m_dir.filePath(QStringLiteral("total_Inventory-S.txt")), "older backup");
    const RewriteFileResult result = replaceInventoryFile(m_path, named, true, kExpected, QStringLiteral("S"));
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    EXPECT_EQ(QFileInfo(result.backupPath).fileName(), QStringLiteral("total_Inventory-S-2.txt"));
    EXPECT_EQ(contentOf(result.backupPath), before);
    EXPECT_EQ(contentOf(m_dir.filePath(QStringLiteral("total_Inventory-S.txt"))), "older backup");
    EXPECT_EQ(contentOf(m_path), kExpected);
}

// Goes through the replace step by step, first for the backup and then for the new file, with one
// step failing in each turn.
TEST_F(SortedRewrite, AnyFailingStepLeavesTheOldFileAndNoNewOne)
{
    using platform::FileFault;
    using platform::FileStep;
    const QByteArray before = contentOf(m_path);
    const QString inventory = QStringLiteral("Total_Inventory.txt");
    const QString backup = QStringLiteral("total_Inventory-S.txt");
    const struct {
        const char* name;
        FileFault fault;
    } cases[] = {
        { "backup_cannot_open", { FileStep::Open, 0, backup } },
        { "backup_disk_full", { FileStep::Write, 100, backup } },
        { "backup_not_synced", { FileStep::Sync, 0, backup } },
        { "new_file_cannot_open", { FileStep::Open, 0, inventory } },
        { "new_file_disk_full", { FileStep::Write, 100, inventory } },
        { "new_file_not_flushed", { FileStep::Flush, 0, inventory } },
        { "new_file_not_synced", { FileStep::Sync, 0, inventory } },
        { "rename_refused", { FileStep::Rename, 0, inventory } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so each fault ends with its own turn and the next case meets
        // just its own.
        const platform::ScopedFileFault fault(c.fault);
        const RewriteFileResult result = replaceInventoryFile(
            m_path, m_dir.filePath(QStringLiteral("total_Inventory.txt")), true, kExpected, QStringLiteral("S"));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.errorText.isEmpty());
        EXPECT_EQ(contentOf(m_path), before);
        // Only the complete backup of a failed replacement may stay.
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            // Whatever else is left in the folder must hold all the old bytes: a cut-off backup or
            // a half-written new file fails here.
            if (name != inventory) {
                EXPECT_EQ(contentOf(m_dir.filePath(name)), before) << name.toStdString();
            }
        }
        // A backup left by this turn has to go: the next would otherwise be named
        // total_Inventory-S-2.txt, and a fault set for the first name would never be met.
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name != inventory)
                QFile::remove(m_dir.filePath(name));
        }
    }
}

TEST_F(SortedRewrite, UnreadableOldFileIsAFailureAndAMissingOneIsNone)
{
    // No file yet is a normal state: the result has a value, and exists is false.
    const auto missing = readOldInventory(m_dir.filePath(QStringLiteral("none.txt")));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->exists);
    // A folder under the file's name is there but cannot be read as a file, which gives the empty
    // result that stands for a failure.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.txt")));
    QString reason;
    EXPECT_FALSE(readOldInventory(m_dir.filePath(QStringLiteral("folder.txt")), &reason));
}

TEST_F(SortedRewrite, ReadOnlyMarkerIsDeletedToo)
{
    const QString marker = m_dir.filePath(QStringLiteral("Need_sort.flg"));
    writeFile(marker, "options");
    platform::setReadOnly(marker);
    // The name is given in other letter case than on disk, so the marker has to be found without
    // regard to case, also where the file system tells them apart.
    EXPECT_TRUE(deleteSortMarker(m_dir.filePath(QStringLiteral("need_sort.FLG"))));
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_TRUE(deleteSortMarker(marker)); // none is no failure
}

} // namespace
