#include "platform/file_faults.h"

#include <gtest/gtest.h>

namespace {

using platform::FileFault;
using platform::FileStep;

TEST(FileFaults, ArmedStepFailsOnceOnTheNamedFileOnly)
{
    platform::ScopedFileFault fault(FileFault { FileStep::Rename, 0, QStringLiteral("Total_Inventory.txt") });
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Open, QStringLiteral("/d/Total_Inventory.txt")));
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Rename, QStringLiteral("/d/Diagnostic.txt")));
    const auto reason = platform::injectedFileFault(FileStep::Rename, QStringLiteral("/d/total_inventory.TXT"));
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Rename, QStringLiteral("/d/Total_Inventory.txt")));
}

TEST(FileFaults, RepeatedAndClearedFaults)
{
    {
        platform::ScopedFileFault always(FileFault { FileStep::Flush, 0, {}, -1 });
        platform::armFileFaultForTest(FileFault { FileStep::Truncate, 0, {}, 2 });
        for (int round = 0; round < 3; ++round)
            EXPECT_TRUE(platform::injectedFileFault(FileStep::Flush, QStringLiteral("a")));
        EXPECT_TRUE(platform::injectedFileFault(FileStep::Truncate, QStringLiteral("a")));
        EXPECT_TRUE(platform::injectedFileFault(FileStep::Truncate, QStringLiteral("a")));
        EXPECT_FALSE(platform::injectedFileFault(FileStep::Truncate, QStringLiteral("a")));
    }
    EXPECT_FALSE(platform::injectedFileFault(FileStep::Flush, QStringLiteral("a")));
}

TEST(FileFaults, WriteFailsOnceItsByteIsReached)
{
    platform::ScopedFileFault fault(FileFault { FileStep::Write, 10 });
    // Bytes 0..7 lie before the fault: written whole.
    EXPECT_FALSE(platform::injectedWriteFault(QStringLiteral("f"), 0, 8));
    const auto torn = platform::injectedWriteFault(QStringLiteral("f"), 8, 8);
    ASSERT_TRUE(torn);
    EXPECT_EQ(torn->allowed, 2);
    EXPECT_FALSE(torn->reason.isEmpty());
    EXPECT_FALSE(platform::injectedWriteFault(QStringLiteral("f"), 0, 100));

    platform::armFileFaultForTest(FileFault { FileStep::Write, 0 });
    EXPECT_TRUE(platform::injectedFileFault(FileStep::Write, QStringLiteral("f")));
}

} // namespace
