// Replacing a file that another program holds open, on Windows' own file
// system rules: the replace fails, says the file is in use, and the file
// stays as it was with nothing left beside it.
#include "platform/file_problem.h"
#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN

TEST(ReplaceHeldFile, AFileOpenInAnotherProgramIsNotReplacedAndSaysItIsInUse)
{
    struct Case {
        const char* name;
        DWORD sharing; // what the other program lets others do
    };
    const Case cases[] = {
        { "held whole", 0 },
        { "read and written by others, not deleted", FILE_SHARE_READ | FILE_SHARE_WRITE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        ASSERT_TRUE(platform::replaceFile(target, "1,old\r\n").ok);
        const HANDLE other = CreateFileW(QDir::toNativeSeparators(target).toStdWString().c_str(), GENERIC_READ,
            c.sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        const platform::ReplaceResult result = platform::replaceFile(target, "1,new\r\n");
        CloseHandle(other);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(platform::fileProblemOf(result.errorText), platform::FileProblem::InUse)
            << result.errorText.toStdString();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("1,old\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList { QStringLiteral("Total_Inventory.txt") });
    }
}

#else

TEST(ReplaceHeldFile, AFileOpenInAnotherProgramIsNotReplacedAndSaysItIsInUse)
{
    GTEST_SKIP() << "Windows' sharing rules; here an open file does not stop its replacement";
}

#endif

} // namespace
