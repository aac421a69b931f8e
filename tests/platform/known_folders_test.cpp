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
    qputenv("ProgramFiles(x86)", "");
    qputenv("ProgramFiles", programs.path().toUtf8());
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::AllUsersData), QDir::toNativeSeparators(data.path()));
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::ProgramFiles), QDir::toNativeSeparators(programs.path()));

    qputenv("ProgramFiles(x86)", data.path().toUtf8());  // the 32-bit folder comes first
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::ProgramFiles), QDir::toNativeSeparators(data.path()));
    qunsetenv("ALLUSERSPROFILE");
    qunsetenv("ProgramFiles(x86)");
    qunsetenv("ProgramFiles");
    EXPECT_FALSE(platform::knownFolder(platform::KnownFolder::AllUsersData).isEmpty());
}

TEST(KnownFolders, OverrideWinsAndLosesItsTrailingSeparator)
{
    QTemporaryDir docs;
    platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, docs.path() + QStringLiteral("/"));
    EXPECT_EQ(platform::knownFolder(platform::KnownFolder::MyDocuments), QDir::toNativeSeparators(docs.path()));
    platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, {});
    EXPECT_NE(platform::knownFolder(platform::KnownFolder::MyDocuments), QDir::toNativeSeparators(docs.path()));
}

} // namespace
