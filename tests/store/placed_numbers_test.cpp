#include "platform/file_identity.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "store/placed_numbers.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Read = PlacedNumbersCache::Read;

QByteArray line(int number)
{
    return QByteArray::number(number) + ",-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n";
}

// Without its line end.
QByteArray unended(int number)
{
    return line(number).chopped(2);
}

void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

void append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Written over in place: the same file, whatever its size.
void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each change another program may make between two questions; the second
// answer is the whole file's, and differs from the first wherever a cache
// that missed the change would answer wrong.
TEST(PlacedNumbersCache, AnswersAsAReadOfTheWholeFileAfterEveryChange)
{
    // Far enough back that a later write moves it; or recent, as a file
    // written just before the question.
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QDateTime justNow = QDateTime::currentDateTimeUtc();
    struct Case {
        const char* behaviour;
        QByteArray before;
        QDateTime modified;
        std::function<void(const QString& path)> change;
        Read read; // of the second question
        std::vector<int> placed, notPlaced; // by the second answer
    };
    const Case cases[] = {
        { "unchanged: nothing read", line(1) + line(57), longAgo, [](const QString&) {}, Read::Nothing, { 1, 57 }, {} },
        { "appended by another station: the new end only", line(1) + line(57), longAgo,
            [](const QString& path) { append(path, line(60)); }, Read::Tail, { 1, 57, 60 }, {} },
        { "appended to a line without its end: read from that line's start", line(1) + "6", longAgo,
            [](const QString& path) { append(path, line(60).sliced(1)); }, Read::Tail, { 1, 60 }, {} },
        { "appended to a placed line without its end: that line no longer places", line(1) + unended(57), longAgo,
            [](const QString& path) { append(path, ",one field more\r\n"); }, Read::Tail, { 1 }, { 57 } },
        { "a mark at an appended line's start is no byte-order mark", line(1), longAgo,
            [](const QString& path) { append(path, "\xEF\xBB\xBF" + line(60)); }, Read::Tail, { 1 }, { 60 } },
        // Its last write put back: the size alone tells.
        { "truncated: read whole", line(1) + line(57) + line(60), longAgo,
            [&](const QString& path) {
                overwrite(path, line(1) + line(57));
                setModified(path, longAgo);
            },
            Read::Whole, { 1, 57 }, { 60 } },
        { "cut and grown past the old end: read whole", line(1) + line(57), longAgo,
            [](const QString& path) { overwrite(path, line(1) + line(58) + line(60)); }, Read::Whole, { 1, 58, 60 },
            { 57 } },
        { "replaced by another file of the same size and last write: read whole", line(1) + line(57), longAgo,
            [&](const QString& path) {
                const auto old = platform::fileIdentity(path);
                ASSERT_TRUE(platform::replaceFile(path, line(1) + line(58)).ok);
                setModified(path, longAgo);
                const auto now = platform::fileIdentity(path);
                ASSERT_TRUE(
                    old && now && !old->sameFile(*now) && old->size == now->size && old->modifiedNs == now->modifiedNs);
            },
            Read::Whole, { 1, 58 }, { 57 } },
        { "edited in place, same size, another last write: read whole", line(1) + line(57), longAgo,
            [&](const QString& path) {
                overwrite(path, line(1) + line(58));
                setModified(path, longAgo.addSecs(1));
            },
            Read::Whole, { 1, 58 }, { 57 } },
        // Within the file system's tick the last write may not move: only
        // a read tells.
        { "edited in place within the tick of the last read: read whole", line(1) + line(57), justNow,
            [&](const QString& path) {
                overwrite(path, line(1) + line(58));
                setModified(path, justNow);
            },
            Read::Whole, { 1, 58 }, { 57 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        testfiles::writeFile(path, c.before);
        setModified(path, c.modified);
        PlacedNumbersCache cache;
        ASSERT_NE(cache.of(path), nullptr);
        EXPECT_EQ(cache.lastRead(), Read::Whole);
        c.change(path);

        const PlacedNumbers* placed = cache.of(path);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(cache.lastRead(), c.read);
        EXPECT_EQ(*placed, PlacedNumbers::of(*platform::readFileBytes(path)));
        for (const int number : c.placed)
            EXPECT_TRUE(placed->places(number)) << number;
        for (const int number : c.notPlaced)
            EXPECT_FALSE(placed->places(number)) << number;
        // Asked again, it holds what it read.
        placed = cache.of(path);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(*placed, PlacedNumbers::of(*platform::readFileBytes(path)));
    }
}

// Another station's append may have stopped anywhere: inside a line, between
// the CR and the LF of its end, inside the byte-order mark. Wherever the file
// was read before the rest came, the answer after is the whole file's.
TEST(PlacedNumbersCache, AnAppendThatStoppedAnywhereIsReadAsTheWholeFile)
{
    const QByteArray whole = "\xEF\xBB\xBF" + line(1) + unended(2) + "\r" + "\r\n"
        + "58,-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,\"a, quoted, comment\",1/2/2022,2:00:00 PM\n" + "\n"
        + line(60).sliced(0, 20) + "\r\n" + line(61) + unended(62);
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    for (qsizetype stop = 0; stop <= whole.size(); ++stop) {
        SCOPED_TRACE(stop);
        testfiles::writeFile(path, whole.first(stop));
        setModified(path, longAgo);
        PlacedNumbersCache cache;
        ASSERT_NE(cache.of(path), nullptr);
        append(path, whole.sliced(stop));
        const PlacedNumbers* placed = cache.of(path);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(cache.lastRead(), stop < whole.size() ? Read::Tail : Read::Nothing);
        ASSERT_EQ(*placed, PlacedNumbers::of(whole));
    }
    const PlacedNumbers all = PlacedNumbers::of(whole);
    for (const int number : { 1, 2, 58, 61, 62 })
        EXPECT_TRUE(all.places(number)) << number;
    EXPECT_FALSE(all.places(60));
}

TEST(PlacedNumbersCache, ARemovedFilePlacesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    testfiles::writeFile(path, line(57));
    setModified(path, QDateTime::currentDateTimeUtc().addSecs(-3600));
    PlacedNumbersCache cache;
    ASSERT_NE(cache.of(path), nullptr);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(cache.of(path), nullptr);
    // Written anew under the same path, it is read afresh.
    testfiles::writeFile(path, line(58));
    const PlacedNumbers* placed = cache.of(path);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->places(58));
    EXPECT_FALSE(placed->places(57));
}

} // namespace
