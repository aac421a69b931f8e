/*
 * Runs applyDeletedList over small list files and checks what becomes of the inventory table. Each
 * record names a slot by number and takes effect only when spheres, date and time agree with that
 * slot. A positive number deletes the pair, a negative one rejects it. One group of cases varies
 * the values inside records, a second varies the line structure on disk, and a last test covers
 * paths that cannot be read as a list. Records are applied one by one, so what came before a stop
 * stays applied.
 */
#include "store/deleted_list.h"
#include "support/test_files.h"

#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The minus sign makes this a rejection of slot 57. The 16th of the 19 fields is a code with the
// rejection count in its tens and the gender in its units: 12 gives one rejection and gender 2.
const QString kRejected57 = QStringLiteral("-57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 12,x,1/17/2022,3:05:09 PM");
// The same pair with a positive number, which makes it a deletion; its code 0 plays no part in the
// result.
const QString kDeleted57 = QStringLiteral("57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM");

struct Case {
    const char* name;
    QStringList lines; // the list file; empty: an empty file
    DeletedListEnd end;
    // Skipped counts well-formed records that match no occupied slot, such as a second deletion of
    // the same pair.
    int deleted, skipped;
    bool occupied57;
    // State of slot 57 after the run; gender 1 and 0 rejections mean that no rejection reached it.
    int gender57, rejections57;
};

// GoogleTest finds this function through the argument's namespace and prints the name for a
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DeletedList : public ::testing::TestWithParam<Case> {
protected:
    // Slot 57 agrees with both records above in spheres, date and time. Slot 58 is a bystander
    // that has to stay occupied in every case.
    void SetUp() override
    {
        InventorySlot& slot = m_table[57];
        slot.Occupied = true;
        slot.LeftSphere = -2.25;
        slot.RightSphere = -2.0;
        slot.Date = QStringLiteral("1/17/2022");
        slot.Time = QStringLiteral("3:05:09 PM");
        slot.Gender = 1;
        m_table[58].Occupied = true;
    }

    QString writeList(const QStringList& lines)
    {
        const QString path = m_dir.filePath(QStringLiteral("list.txt"));
        // ASSERT_TRUE returns without a value, so a helper that returns the path can only use
        // EXPECT_TRUE.
        EXPECT_TRUE(platform::writeLines(path, lines, platform::WriteMode::Replace));
        return path;
    }

    QTemporaryDir m_dir;
    InventoryTable m_table;
};

TEST_P(DeletedList, AppliesMatchingRecordsInFileOrder)
{
    const Case& c = GetParam();
    std::vector<int> freed;
    const DeletedListResult result
        = applyDeletedList(m_table, writeList(c.lines), [&](int slot) { freed.push_back(slot); });
    EXPECT_EQ(result.end, c.end);
    EXPECT_EQ(result.deleted, c.deleted);
    EXPECT_EQ(result.skipped, c.skipped);
    EXPECT_EQ(m_table[57].Occupied, c.occupied57);
    EXPECT_EQ(m_table[57].Gender, c.gender57);
    EXPECT_EQ(m_table[57].Rejections, c.rejections57);
    // The callback has to report slot 57 once for each deletion, and not for a rejection or a
    // skipped record.
    EXPECT_EQ(std::count(freed.begin(), freed.end(), 57), c.deleted);
    EXPECT_TRUE(m_table[58].Occupied);
}

// The line is taken by value because replace changes it in place. It replaces every occurrence, so
// the search text has to be unique in the record: " 12," with its blank and comma hits only the
// code field.
QString with(QString line, const QString& from, const QString& to)
{
    return line.replace(from, to);
}

// An empty number ends the run quietly, while 0, a number outside the table or an unreadable
// gender code ends it as a failure. Neither undoes earlier records: where kRejected57 comes first,
// slot 57 still ends with gender 2 and one rejection. A deletion clears Occupied but leaves the
// gender at 1.
INSTANTIATE_TEST_SUITE_P(Records, DeletedList,
    ::testing::Values(
        Case { "rejection_takes_gender_and_count", { kRejected57 }, DeletedListEnd::Summary, 0, 0, true, 2, 1 },
        Case { "rejection_code_16_is_gender_6_once_rejected", { with(kRejected57, " 12,", " 16,") },
            DeletedListEnd::Summary, 0, 0, true, 6, 1 },
        Case { "rejection_code_25_is_gender_5_twice_rejected", { with(kRejected57, " 12,", " 25,") },
            DeletedListEnd::Summary, 0, 0, true, 5, 2 },
        Case { "deletion_frees_the_slot", { kDeleted57 }, DeletedListEnd::Summary, 1, 0, false, 1, 0 },
        Case { "other_time_matches_nothing", { with(kDeleted57, "3:05:09", "3:05:10") }, DeletedListEnd::Summary, 0, 1,
            true, 1, 0 },
        Case { "other_sphere_matches_nothing", { with(kDeleted57, "-2.00", "-2.25") }, DeletedListEnd::Summary, 0, 1,
            true, 1, 0 },
        Case { "freed_slot_matches_no_second_deletion", { kDeleted57, kDeleted57 }, DeletedListEnd::Summary, 1, 1,
            false, 1, 0 },
        Case {
            "freed_slot_takes_no_rejection", { kDeleted57, kRejected57 }, DeletedListEnd::Summary, 1, 1, false, 1, 0 },
        Case { "empty_file_ends_without_summary", {}, DeletedListEnd::EmptyNumber, 0, 0, true, 1, 0 },
        Case { "empty_number_ends_the_run", { kRejected57, with(kDeleted57, "57,", ",") }, DeletedListEnd::EmptyNumber,
            0, 0, true, 2, 1 },
        Case { "number_0_fails_after_the_records_before_it", { kRejected57, with(kDeleted57, "57,", "0,") },
            DeletedListEnd::Failure, 0, 0, true, 2, 1 },
        Case { "number_beyond_the_table_fails", { with(kDeleted57, "57,", "-32402,") }, DeletedListEnd::Failure, 0, 0,
            true, 1, 0 },
        Case { "number_beyond_16_bits_fails", { with(kDeleted57, "57,", "70000,") }, DeletedListEnd::Failure, 0, 0,
            true, 1, 0 },
        Case { "gender_code_that_is_no_number_fails", { with(kRejected57, " 12,", " 1x,") }, DeletedListEnd::Failure, 0,
            0, true, 1, 0 }),
    [](const auto& test) { return std::string(test.param.name); });

// A line is one record: the table's lines hold a deletion for 57, a
// rejection for 58 and a deletion for 59, each matching its slot.
struct LineCase {
    const char* name;
    // Raw bytes rather than a list of lines, because the line ends are themselves what several
    // cases vary.
    QByteArray bytes; // the list file as it stands on disk
    DeletedListEnd end;
    // Malformed counts lines that do not hold exactly 19 fields, too many as well as too few;
    // skipped is kept apart for whole records without a matching slot.
    int deleted, skipped, malformed;
    bool occupied57, rejected58, occupied59;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

const QByteArray kDelete57 = "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM";
const QByteArray kReject58 = "-58,-1.00,,,,-1.50,,,, 0,0,0,0,0,M, 12,x,1/18/2022,9:00:00 AM";
const QByteArray kDelete59 = "59,-3.00,,,,-3.25,,,, 0,0,0,0,0,F, 0,x,1/19/2022,10:00:00 AM";

class DeletedListLines : public ::testing::TestWithParam<LineCase> {
protected:
    void SetUp() override
    {
        occupy(57, -2.25, -2.0, "1/17/2022", "3:05:09 PM");
        occupy(58, -1.0, -1.5, "1/18/2022", "9:00:00 AM");
        occupy(59, -3.0, -3.25, "1/19/2022", "10:00:00 AM");
        // Where a line read across its end would land: a record built from
        // a date or a sphere.
        for (const int number : { 1, 2, 3, 11 })
            occupy(number, 0, 0, "", "");
    }

    void occupy(int number, double left, double right, const char* date, const char* time)
    {
        InventorySlot& slot = m_table[number];
        slot.Occupied = true;
        slot.LeftSphere = left;
        slot.RightSphere = right;
        slot.Date = QString::fromLatin1(date);
        slot.Time = QString::fromLatin1(time);
        slot.Gender = 1;
    }

    QTemporaryDir m_dir;
    InventoryTable m_table;
};

TEST_P(DeletedListLines, MalformedLineActsOnNoSlotAndIsCounted)
{
    const LineCase& c = GetParam();
    const QString path = m_dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    // Opened without text mode, so that CR and LF reach the disk exactly as the case gives them.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();

    const DeletedListResult result = applyDeletedList(m_table, path);
    EXPECT_EQ(result.end, c.end);
    EXPECT_EQ(result.deleted, c.deleted);
    EXPECT_EQ(result.skipped, c.skipped);
    EXPECT_EQ(result.malformed, c.malformed);
    EXPECT_EQ(m_table[57].Occupied, c.occupied57);
    EXPECT_TRUE(m_table[58].Occupied);
    // A rejection leaves the slot occupied, so it shows only here: code 12 turns gender 1 into 2
    // and the count into 1.
    EXPECT_EQ(m_table[58].Gender, c.rejected58 ? 2 : 1);
    EXPECT_EQ(m_table[58].Rejections, c.rejected58 ? 1 : 0);
    EXPECT_EQ(m_table[59].Occupied, c.occupied59);
    // The short lines begin with 11 and 2, and the cut-off pieces with 1/17/2022 and 3:05:09 PM;
    // none of them may touch the slots with those leading numbers.
    for (const int number : { 1, 2, 3, 11 }) {
        EXPECT_TRUE(m_table[number].Occupied) << number;
        EXPECT_EQ(m_table[number].Gender, 1) << number;
    }
}

// The stray CR cuts one record into a line of 18 fields and a line of one, hence two malformed
// lines and no deletion. Two lists joined without a line end give one line of 19 + 19 - 1 = 37
// fields, so both records in it are lost. In the last case mid(3) drops "59," so that "0," takes
// its place; the rejection of 58 before it stays, and the good line after it is not reached.
INSTANTIATE_TEST_SUITE_P(Lines, DeletedListLines,
    ::testing::Values(LineCase { "short_line_between_two_good_ones_costs_only_itself",
                          kDelete57 + "\r\n11,-1.25\r\n" + kReject58 + "\r\n" + kDelete59 + "\r\n",
                          DeletedListEnd::Summary, 2, 0, 1, false, true, false },
        LineCase { "long_line_costs_only_itself", kDelete57 + ",extra\r\n" + kReject58 + "\r\n",
            DeletedListEnd::Summary, 0, 0, 1, true, true, true },
        LineCase { "lone_cr_ends_each_line", kDelete57 + "\r" + kReject58 + "\r" + kDelete59 + "\r",
            DeletedListEnd::Summary, 2, 0, 0, false, true, false },
        LineCase { "lone_lf_ends_each_line", kDelete57 + "\n" + kReject58 + "\n" + kDelete59, DeletedListEnd::Summary,
            2, 0, 0, false, true, false },
        LineCase { "record_split_by_a_stray_cr_deletes_nothing",
            "57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022\r3:05:09 PM\r\n" + kReject58 + "\r\n",
            DeletedListEnd::Summary, 0, 0, 2, true, true, true },
        LineCase { "no_final_line_end_applies_the_last_line", kDelete57 + "\r\n" + kReject58, DeletedListEnd::Summary,
            1, 0, 0, false, true, true },
        LineCase { "short_last_line_is_counted_not_a_failure", kDelete57 + "\r\n-58,-1.00,,,,-1.50",
            DeletedListEnd::Summary, 1, 0, 1, false, false, true },
        LineCase { "two_lists_joined_without_a_line_end", kDelete57 + "\r\n" + kReject58 + kDelete59 + "\r\n",
            DeletedListEnd::Summary, 1, 0, 1, false, false, true },
        LineCase { "short_line_before_an_empty_number_is_counted",
            "1/17/2022,3:05:09 PM\r\n" + kDelete57 + "\r\n\r\n" + kDelete59 + "\r\n", DeletedListEnd::EmptyNumber, 1, 0,
            1, false, false, true },
        LineCase { "short_line_before_a_failure_is_counted",
            "2,,,\r\n" + kReject58 + "\r\n0," + kDelete59.mid(3) + "\r\n" + kDelete59 + "\r\n", DeletedListEnd::Failure,
            0, 0, 1, true, true, true }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DeletedListFile, MissingFileOrPipeFailsAndChangesNothing)
{
    QTemporaryDir dir;
    // Opened, the pipe would wait for ever for a program to write to it.
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    if (!testfiles::makeNamedPipe(pipe))
        GTEST_SKIP() << "no named pipe can be made in this file system";
    // Both paths go through the same two steps: readDeletedList takes the file in, and
    // applyDeletedList turns a list that could not be read into Failure. The occupied slot shows
    // that the table was left alone.
    for (const QString& path : { dir.filePath(QStringLiteral("none.txt")), pipe }) {
        SCOPED_TRACE(path.toStdString());
        InventoryTable table;
        table[57].Occupied = true;
        const DeletedListFile list = readDeletedList(path);
        const DeletedListResult result = applyDeletedList(table, list);
        EXPECT_EQ(result.end, DeletedListEnd::Failure);
        EXPECT_TRUE(table[57].Occupied);
        EXPECT_FALSE(refusedListReason(list, path, 1).isEmpty());
    }
}

} // namespace
