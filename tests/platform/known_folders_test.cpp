/*
 * Checks where a known folder's path comes from: environment variables for the shared folders, an
 * override, or on Windows a registry value for the documents folder. Answers come back with native
 * separators. Environment and overrides belong to the whole process, so the tests that set them
 * remove them before they end.
 */
#include "platform/known_folders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(KnownFolders, EnvironmentNamesTheSharedFolders)
{
    QTemporaryDir data;
    QTemporaryDir programs;
    qputenv("ALLUSERSPROFILE", data.path().toUtf8());
    // Emptied so that a value from the machine can't win; an empty variable counts as none and the
    // lookup moves on to ProgramFiles.
    qputenv("ProgramFiles(x86)", "");
    qputenv("ProgramFiles", programs.path().toUtf8());
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::AllUsersData), QDir::toNativeSeparators(data.path()));
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::ProgramFiles), QDir::toNativeSeparators(programs.path()));

    qputenv("ProgramFiles(x86)", data.path().toUtf8()); // the 32-bit folder comes first
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::ProgramFiles), QDir::toNativeSeparators(data.path()));
    qunsetenv("ALLUSERSPROFILE");
    qunsetenv("ProgramFiles(x86)");
    qunsetenv("ProgramFiles");
    // With the variable gone the lookup still has an answer to fall back on.
    EXPECT_FALSE(platform::knownFolder(platform::KnownFolder::AllUsersData).isEmpty());
}

TEST(KnownFolders, OverrideWinsAndLosesItsTrailingSeparator)
{
    QTemporaryDir docs;
    platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, docs.path() + QStringLiteral("/"));
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::MyDocuments), QDir::toNativeSeparators(docs.path()));
    // An empty path takes the override away; left in place, it would answer later lookups in this
    // process.
    platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, {});
    EXPECT_NE(platform::knownFolder(platform::KnownFolder::MyDocuments), QDir::toNativeSeparators(docs.path()));
}

} // namespace

#ifdef Q_OS_WIN
#include "support/shell_folders.h"

namespace {

TEST(KnownFolders, MyDocumentsIsTheRegistryValuePersonal)
{
    ShellFolders shellFolders;
    ASSERT_TRUE(shellFolders.isOpen());
    struct Case {
        const char* name;
        DWORD type; // 0: no value
        const char16_t* value;
        const char16_t* folder;
    };
    const Case cases[] = {
        { "a plain string", REG_SZ, u"C:\\users\\ana\\Documents", u"C:\\users\\ana\\Documents" },
        { "its final separator dropped", REG_SZ, u"D:\\Data\\", u"D:\\Data" },
        { "\"My Documents \" loses its blank", REG_SZ, u"C:\\Documents and Settings\\ana\\My Documents ",
            u"C:\\Documents and Settings\\ana\\My Documents" },
        { "a string to expand is no folder", REG_EXPAND_SZ, u"%USERPROFILE%\\Documents", u"" },
        { "no value", 0, nullptr, u"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one registry value, so the case without a value must remove what the
        // case before it wrote. Its null pointer is never read.
        if (c.type)
            shellFolders.set(c.type, QString::fromUtf16(c.value));
        else
            shellFolders.remove();
        EXPECT_EQ(platform::knownFolder(platform::KnownFolder::MyDocuments), QString::fromUtf16(c.folder));
    }
}

} // namespace
#endif
