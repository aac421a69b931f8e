/*
 * Checks that a file is found whatever the letter case of the name asked for. An existing file is
 * answered with its spelling on disk and a missing one with the caller's spelling, so a writer
 * that resolves its path first adds to the file already there.
 */
#include "platform/file_lookup.h"
#include "platform/text_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileLookup, FindsTheFileWhateverItsSpelling)
{
    QTemporaryDir dir;
    ASSERT_TRUE(platform::writeLines(
        dir.filePath(QStringLiteral("Total_inventory.txt")), { QStringLiteral("1") }, platform::WriteMode::Replace));
    const QString found = platform::resolveInFolder(dir.path(), QStringLiteral("TOTAL_INVENTORY.TXT"));
    EXPECT_EQ(found, dir.filePath(QStringLiteral("Total_inventory.txt")));
    EXPECT_TRUE(platform::fileExistsAnyCase(dir.filePath(QStringLiteral("total_Inventory.txt"))));

    // Appending under another spelling still gives one file.
    ASSERT_TRUE(platform::writeLines(platform::resolvePath(dir.filePath(QStringLiteral("Total_Inventory.txt"))),
        { QStringLiteral("2") }, platform::WriteMode::Append));
    // Where the file system tells letter case apart, an unresolved path would have made a second
    // file here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(FileLookup, MissingFileKeepsTheSpellingGiven)
{
    QTemporaryDir dir;
    EXPECT_EQ(platform::resolveInFolder(dir.path(), QStringLiteral("Total_inventory.txt")),
        dir.filePath(QStringLiteral("Total_inventory.txt")));
    EXPECT_FALSE(platform::fileExistsAnyCase(dir.filePath(QStringLiteral("Total_inventory.txt"))));
}

} // namespace
