/*
 * Writes small files into a temporary folder and checks the bytes on disk, what the readers give
 * back, and what is left when a step fails. The text on disk is Windows-1252 with CRLF line ends,
 * so expected values are raw bytes on one side and UTF-16 strings on the other. Failures are
 * provoked in two ways: by a fault armed for the length of a scope, and by paths that lead to
 * something other than a regular file.
 */
#include "platform/file_faults.h"
#include "platform/text_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads with plain QFile, not with the platform's reader, so a mistake shared by writer and reader
// cannot cancel itself out. A file that does not open fails the test but still returns, with an
// empty array.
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
    // The empty second string must still give a line of its own, which is the second CRLF in the
    // expected bytes. The letters take one byte each: ñ is F1, ¡ is A1, í is ED and € is 80.
    ASSERT_TRUE(platform::writeLines(path, { QStringLiteral("Año ¡sí! 5€"), QString() }, platform::WriteMode::Replace));
    EXPECT_EQ(fileBytes(path), QByteArray("A\xF1o \xA1s\xED! 5\x80\r\n\r\n"));
    // Reading decodes the bytes but leaves the line ends as they are: CRLF comes back as CRLF, not
    // as a single newline.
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
        // Declared inside the loop, so one fault is disarmed before the next is armed and each
        // step is tried alone.
        platform::ScopedFileFault armed(fault);
        EXPECT_FALSE(platform::writeLines(path, { QStringLiteral("new line") }, platform::WriteMode::Replace));
        EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
        // Hidden files are listed too; otherwise a leftover whose name starts with a dot would go
        // unnoticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("t.txt") });
    }
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // One question mark stands for one character, not for one UTF-16 unit: the emoji is a
    // surrogate pair, yet five units become four bytes.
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
    // Windows-1252 assigns no character to 81, 8D, 8F, 90 and 9D. Decoding must still give each of
    // them something that encodes back to the same byte, or the two arrays differ.
    EXPECT_EQ(platform::encodeWindows1252(platform::decodeWindows1252(all)), all);
}

TEST(TextFile, MissingFileCannotBeRead)
{
    QTemporaryDir dir;
    EXPECT_FALSE(platform::readTextFile(dir.filePath(QStringLiteral("none.txt"))).has_value());
    // The parent folders do not exist and are not created for the caller. Even with no lines to
    // write, this is a failure, not an empty success.
    EXPECT_FALSE(
        platform::writeLines(dir.filePath(QStringLiteral("no/such/folder.txt")), {}, platform::WriteMode::Replace));
}

TEST(TextFile, AFileNotReadSaysWhy)
{
    QTemporaryDir dir;
    for (const QString& path : { dir.filePath(QStringLiteral("none.txt")), dir.path() }) {
        // Fresh for each path, so the reason given for the missing file cannot pass for the
        // folder's.
        QString why;
        EXPECT_FALSE(platform::readFileBytes(path, &why).has_value()) << path.toStdString();
        EXPECT_FALSE(why.isEmpty()) << path.toStdString();
    }
}

// Only a regular file within the reader's bound is read; anything else is
// refused with what it is, naming the file.
TEST(TextFile, OnlyARegularFileWithinItsBoundIsRead)
{
    QTemporaryDir dir;
    // The file holds ten bytes, the number the bounds below are set against: 10 is just enough and
    // 9 is one too few.
    const QString file = dir.filePath(QStringLiteral("file.txt"));
    testfiles::writeFile(file, "0123456789");
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* behaviour;
        QString path;
        qint64 largest;
        platform::ReadRefusal refusal;
        const char* reason;
    } cases[] = {
        { "a file of the bound's size is read", file, 10, platform::ReadRefusal::None, "" },
        { "one byte more is refused", file, 9, platform::ReadRefusal::TooLarge,
            "it holds 10 bytes, more than the 9 read at most" },
        { "no such file", dir.filePath(QStringLiteral("none.txt")), 10, platform::ReadRefusal::Missing,
            "there is no such file" },
        { "a folder", folder, 10, platform::ReadRefusal::Folder, "it is a folder, not a file" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const platform::FileRead read = platform::readFile(c.path, c.largest);
        EXPECT_EQ(read.refusal, c.refusal);
        // Bytes are present exactly when nothing was refused, so a caller may test either one.
        EXPECT_EQ(read.bytes.has_value(), c.refusal == platform::ReadRefusal::None);
        EXPECT_EQ(read.reason(), QString::fromUtf8(c.reason));
        if (c.refusal != platform::ReadRefusal::None) {
            EXPECT_EQ(read.errorText(), QDir::toNativeSeparators(c.path) + QStringLiteral(": ") + read.reason());
        }
        // Asking for the refusal alone must agree with the read for the same path and bound.
        EXPECT_EQ(platform::fileReadRefusal(c.path, c.largest).refusal, c.refusal);
    }
    EXPECT_EQ(platform::readFile(file).bytes, QByteArray("0123456789"));
    EXPECT_EQ(platform::readFileStart(file, 4).bytes, QByteArray("0123"));
    // Asking for more than the file holds gives what there is; it is not an error.
    EXPECT_EQ(platform::readFileStart(file, 40).bytes, QByteArray("0123456789"));
    // The third argument bounds the whole file, not the part asked for: four bytes would fit
    // within 9, but the file has ten.
    EXPECT_EQ(platform::readFileStart(file, 4, 9).refusal, platform::ReadRefusal::TooLarge);
}

// A pipe opened for reading waits for a writer, a device gives bytes without
// end: neither is opened to be read, and the read returns at once.
TEST(TextFile, APipeADeviceOrALinkToNothingIsRefusedAtOnce)
{
#ifdef Q_OS_WIN
    // The skip returns from the test, so on Windows the rest is compiled but not run.
    GTEST_SKIP() << "pipes, devices and link loops in the file system are Linux's";
#endif
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_TRUE(testfiles::makeNamedPipe(pipe));
    const QString device = dir.filePath(QStringLiteral("device.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString loop = dir.filePath(QStringLiteral("loop.txt"));
    // A link to itself can never be resolved. The system reports this differently from a missing
    // target, and the reason must pass that text on.
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString nowhere = dir.filePath(QStringLiteral("nowhere.txt"));
    // The target is never created, so the link itself exists but leads nowhere.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.txt")), nowhere));
    const struct {
        const char* behaviour;
        QString path;
        platform::ReadRefusal refusal;
        const char* reason;
    } cases[] = {
        { "a named pipe", pipe, platform::ReadRefusal::NotOrdinary, "it is no ordinary file (a device or a pipe)" },
        { "a link to a device", device, platform::ReadRefusal::NotOrdinary,
            "it is no ordinary file (a device or a pipe)" },
        { "a link in a loop", loop, platform::ReadRefusal::LinkToNothing,
            "it is a link that leads to no file (Too many levels of symbolic links)" },
        { "a link to nothing", nowhere, platform::ReadRefusal::LinkToNothing,
            "it is a link that leads to no file (No such file or directory)" },
    };
    // Counted after the set-up, so that a difference at the end can come only from the reads in
    // the loop.
    const int openBefore = testfiles::openDescriptorCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Both ways of reading must refuse alike; asking for just the first 256 bytes is no excuse
        // to open a device.
        for (const platform::FileRead& read : { platform::readFile(c.path), platform::readFileStart(c.path, 256) }) {
            EXPECT_EQ(read.refusal, c.refusal);
            EXPECT_FALSE(read.bytes.has_value());
            EXPECT_EQ(read.reason(), QString::fromUtf8(c.reason));
        }
        QString why;
        EXPECT_FALSE(platform::readFileBytes(c.path, &why).has_value());
        EXPECT_EQ(why, QDir::toNativeSeparators(c.path) + QStringLiteral(": ") + QString::fromUtf8(c.reason));
        EXPECT_FALSE(platform::readTextFile(c.path).has_value());
    }
    EXPECT_EQ(testfiles::openDescriptorCount(), openBefore);
}

} // namespace
