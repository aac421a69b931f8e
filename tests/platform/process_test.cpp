/*
 * Checks that ending the program passes on its exit code, first through a hook and then in a child
 * process that really ends.
 */
#include "platform/process.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(EndProgram, HookTakesTheCodeInTests)
{
    int code = -1;
    platform::setEndProgramHookForTest([&](int exitCode) { code = exitCode; });
    platform::endProgram(3);
    platform::setEndProgramHookForTest({});
    EXPECT_EQ(code, 3);
}

TEST(EndProgramDeathTest, EndsAtOnceWithItsCodeAfterFlushing)
{
    // This style runs the test anew in a child process, so the lines before EXPECT_EXIT run there
    // too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = QDir::temp().filePath(QStringLiteral("vistrel-end-program-flush.txt"));
    QFile::remove(path);
    EXPECT_EXIT(
        {
            std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
            std::fputs("buffered", file);
            platform::endProgram(7);
            std::fputs(" and more", file); // never reached
        },
        ::testing::ExitedWithCode(7), "");
    // The child never closed the file, so its text is here only if endProgram() flushed it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("buffered"));
    file.remove();
}

} // namespace
