#include "platform/file_faults.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(TextFile, WritesWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(platform::writeLines(path, { QStringLiteral("Año ¡sí! 5€"), QString() }, platform::WriteMode::Replace));
    EXPECT_EQ(fileBytes(path), QByteArray("A\xF1o \xA1s\xED! 5\x80\r\n\r\n"));
    EXPECT_EQ(platform::readTextFile(path), QStringLiteral("Año ¡sí! 5€\r\n\r\n"));
}

TEST(TextFile, AppendKeepsWhatIsThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(platform::writeLines(path, { QStringLiteral("a") }, platform::WriteMode::Replace));
    ASSERT_TRUE(platform::writeLines(path, { QStringLiteral("b") }, platform::WriteMode::Append));
    EXPECT_EQ(fileBytes(path), QByteArray("a\r\nb\r\n"));
}

// A whole-file write that fails at any step leaves the old content, and no
// half-written file beside it.
TEST(TextFile, FailedReplaceKeepsTheOldLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(platform::writeLines(path, { QStringLiteral("old") }, platform::WriteMode::Replace));
    const platform::FileFault faults[] = { { platform::FileStep::Write, 2, {}, 1 },
        { platform::FileStep::Flush, 0, {}, 1 }, { platform::FileStep::Rename, 0, {}, 1 } };
    for (const platform::FileFault& fault : faults) {
        platform::ScopedFileFault armed(fault);
        EXPECT_FALSE(platform::writeLines(path, { QStringLiteral("new line") }, platform::WriteMode::Replace));
        EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("t.txt") });
    }
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(platform::encodeWindows1252(u"Ωx\U0001F600y"), QByteArray("?x?y"));
}

TEST(TextFile, TextAddedInTheCodePageKeepsTheBytesBeforeIt)
{
    QByteArray bytes("1,");
    platform::appendWindows1252(bytes, u"\u20AC\U0001F600\xD800\u00E9");
    EXPECT_EQ(bytes, QByteArray("1,\x80??\xE9"));
}

TEST(TextFile, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(platform::encodeWindows1252(platform::decodeWindows1252(all)), all);
}

TEST(TextFile, MissingFileCannotBeRead)
{
    QTemporaryDir dir;
    EXPECT_FALSE(platform::readTextFile(dir.filePath(QStringLiteral("none.txt"))).has_value());
    EXPECT_FALSE(
        platform::writeLines(dir.filePath(QStringLiteral("no/such/folder.txt")), {}, platform::WriteMode::Replace));
}

TEST(TextFile, AFileNotReadSaysWhy)
{
    QTemporaryDir dir;
    for (const QString& path : { dir.filePath(QStringLiteral("none.txt")), dir.path() }) {
        QString why;
        EXPECT_FALSE(platform::readFileBytes(path, &why).has_value()) << path.toStdString();
        EXPECT_FALSE(why.isEmpty()) << path.toStdString();
    }
}

} // namespace
