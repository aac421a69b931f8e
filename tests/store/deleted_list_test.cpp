#include "store/deleted_list.h"

#include "platform/text_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kRejected57 = QStringLiteral("-57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 12,x,1/17/2022,3:05:09 PM");
const QString kDeleted57 = QStringLiteral("57,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,x,1/17/2022,3:05:09 PM");

struct Case {
    const char* name;
    QStringList lines; // the list file; empty: an empty file
    DeletedListEnd end;
    int deleted, skipped;
    bool occupied57;
    int gender57, rejections57;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DeletedList : public ::testing::TestWithParam<Case> {
protected:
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
    EXPECT_EQ(std::count(freed.begin(), freed.end(), 57), c.deleted);
    EXPECT_TRUE(m_table[58].Occupied);
}

QString with(QString line, const QString& from, const QString& to)
{
    return line.replace(from, to);
}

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
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeletedListFile, MissingFileFailsAndChangesNothing)
{
    InventoryTable table;
    table[57].Occupied = true;
    QTemporaryDir dir;
    const DeletedListResult result = applyDeletedList(table, dir.filePath(QStringLiteral("none.txt")));
    EXPECT_EQ(result.end, DeletedListEnd::Failure);
    EXPECT_TRUE(table[57].Occupied);
}

} // namespace
