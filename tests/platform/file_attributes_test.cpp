/*
 * Checks replacing a file's content as a whole and the read-only and hidden marks. The tests of
 * the ReplaceFile fixture work in a temporary folder of their own and look at three things after a
 * call: the result, the bytes in the target and the list of names in the folder. The last one
 * shows whether a replacement left a working file behind.
 */
#include "platform/file_attributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReplaceFile : public ::testing::Test {
protected:
    QString target() const { return m_dir.filePath(QStringLiteral("settings.txt")); }
    QByteArray content() const
    {
        QFile file(target());
        // The marker tells a file that cannot be opened from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QStringList entries() const
    {
        // Hidden names are listed too, so a leftover cannot escape the check by being hidden.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

TEST_F(ReplaceFile, NewAndExistingFilesTakeTheBytes)
{
    EXPECT_TRUE(platform::replaceFile(target(), "first\r\n").ok);
    EXPECT_EQ(content(), QByteArray("first\r\n"));
    const platform::ReplaceResult second = platform::replaceFile(target(), "second\r\n");
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(second.errorText.isEmpty());
    EXPECT_EQ(content(), QByteArray("second\r\n"));
    // Two replacements, and still the target is the only name in the folder.
    EXPECT_EQ(entries(), QStringList { QStringLiteral("settings.txt") });
}

TEST_F(ReplaceFile, EveryFailureKeepsTheOldFileAndLeavesNothingBehind)
{
    ASSERT_TRUE(platform::replaceFile(target(), "old").ok);

    platform::setReplaceFailureForTest(true);
    const platform::ReplaceResult refused = platform::replaceFile(target(), "new");
    // Switched off at once: the setting is not tied to one call and would also fail the
    // replacements further down.
    platform::setReplaceFailureForTest(false);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.errorText.isEmpty());
    EXPECT_EQ(content(), QByteArray("old"));
    EXPECT_EQ(entries().size(), 1);

    // A second way to fail, this time from the file's own mark; the error text has to name that
    // reason.
    ASSERT_TRUE(platform::setReadOnly(target()));
    const platform::ReplaceResult readOnly = platform::replaceFile(target(), "new");
    EXPECT_FALSE(readOnly.ok);
    EXPECT_TRUE(readOnly.errorText.contains(QStringLiteral("read-only")));
    EXPECT_EQ(content(), QByteArray("old"));
    // The mark must go before the next replacement, which then shows that neither failure had a
    // lasting effect.
    ASSERT_TRUE(platform::clearReadOnly(target()));
    EXPECT_TRUE(platform::replaceFile(target(), "new").ok);
    EXPECT_EQ(content(), QByteArray("new"));
}

TEST_F(ReplaceFile, FolderInTheWayIsNotReplaced)
{
    const QString folder = m_dir.filePath(QStringLiteral("busy"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const platform::ReplaceResult result = platform::replaceFile(folder, "bytes");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.errorText.isEmpty());
    // The folder has to survive as a folder, and the list below shows nothing new beside it.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(entries(), QStringList { QStringLiteral("busy") });
}

TEST_F(ReplaceFile, MarksSetAndClear)
{
    ASSERT_TRUE(platform::replaceFile(target(), "x").ok);
    EXPECT_FALSE(platform::isReadOnly(target()));
    EXPECT_TRUE(platform::setReadOnly(target()));
    EXPECT_TRUE(platform::isReadOnly(target()));
    EXPECT_TRUE(platform::clearReadOnly(target()));
    EXPECT_FALSE(platform::isReadOnly(target()));
    // Only the return values are checked for the hidden mark; the read-only mark is read back as
    // well.
    EXPECT_TRUE(platform::setHidden(target(), true));
    EXPECT_TRUE(platform::setHidden(target(), false));

    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    // A missing file is reported as not read-only, so false does not prove that the file exists.
    // The calls that set or clear a mark fail on it instead.
    EXPECT_FALSE(platform::isReadOnly(missing));
    EXPECT_FALSE(platform::setReadOnly(missing));
    EXPECT_FALSE(platform::clearReadOnly(missing));
    EXPECT_FALSE(platform::setHidden(missing, true));
}

} // namespace
