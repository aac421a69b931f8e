// The program's folders on Windows, for real: the options file under
// %ALLUSERSPROFILE%, My Documents from the registry and the help documents
// under the program-files folder, none of them pointed elsewhere by the test.
// Runs under Wine (WINEPREFIX set) or on Windows; elsewhere it is skipped.
//
// The options name a COM port that does not open: where Wine maps a port to
// a real serial device, its WaitCommEvent waits in the caller until a
// character comes, so the program's start would never return.
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "platform/file_attributes.h"
#include "platform/known_folders.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#ifdef Q_OS_WIN
#include "support/shell_folders.h"

#include <windows.h>
#endif

namespace {

class WindowsFoldersTest : public OptionsStartTest {
protected:
    void SetUp() override
    {
#ifndef Q_OS_WIN
        GTEST_SKIP() << "the Windows program's own folders, run on Windows or under Wine";
#endif
        OptionsStartTest::SetUp();
    }

    // The real folder from here on; what the test made there goes afterwards.
    void useRealFolder(platform::KnownFolder folder, const QString& madeThere)
    {
        platform::setKnownFolderOverride(folder, {});
        m_made = madeThere;
    }

    void TearDown() override
    {
        OptionsStartTest::TearDown();
        if (m_made.isEmpty())
            return;
        for (const QFileInfo& file : QDir(m_made).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            platform::setHidden(file.filePath(), false);
            platform::clearReadOnly(file.filePath());
        }
        QDir(m_made).removeRecursively();
    }

    QString m_made;
};

#ifdef Q_OS_WIN

// The first of the program's ports with no serial line behind it here, as
// the options line writes it. Wine lists a device for every port and opens
// one that is mapped to nothing, so the line's settings are asked for.
std::string freePort()
{
    for (int port = 1; port <= 18; ++port) {
        const std::wstring name = QStringLiteral("\\\\.\\COM%1").arg(port).toStdWString();
        const HANDLE handle
            = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        DCB line {};
        line.DCBlength = sizeof line;
        const bool serial = handle != INVALID_HANDLE_VALUE && GetCommState(handle, &line);
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (!serial)
            return QStringLiteral("%1").arg(port, 2).toStdString();
    }
    ADD_FAILURE() << "every COM port from 1 to 18 is a serial line";
    return " 1";
}

DWORD attributesOf(const QString& path)
{
    return GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
}

#endif

TEST_F(WindowsFoldersTest, SavedOptionsAreAHiddenReadOnlyFileUnderAllUsersApplicationData)
{
#ifdef Q_OS_WIN
    const QString folder = qEnvironmentVariable("ALLUSERSPROFILE") + QStringLiteral("\\Application Data\\Vistrel");
    useRealFolder(platform::KnownFolder::AllUsersData, folder);
    const QString path = folder + QStringLiteral("\\Vistrel-Options.txt");
    platform::setHidden(path, false); // as a run that was stopped left it
    const std::string port = freePort();
    writeOptions(lineWith({ { 2, port.c_str() } }));
    ASSERT_EQ(attributesOf(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), 0u);
    start();
    EXPECT_EQ(main().OptionsFileLocation, folder);

    options().Txt_MaxSphere->setText(QStringLiteral("22"));
    QTest::mouseClick(options().Cmd_Save, Qt::LeftButton);
    QTest::mouseClick(options().Cmd_Continue, Qt::LeftButton);
    const DWORD attributes = attributesOf(path);
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(optionsOnDisk(), platform::encodeLines({ lineWith({ { 2, port.c_str() }, { 9, "22" } }) }));

    // The next save replaces the protected file and protects it again.
    options().Txt_MaxSphere->setText(QStringLiteral("20"));
    QTest::mouseClick(options().Cmd_Save, Qt::LeftButton);
    EXPECT_EQ(optionsOnDisk(), platform::encodeLines({ lineWith({ { 2, port.c_str() }, { 9, "20" } }) }));
    EXPECT_EQ(attributesOf(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
        DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
#endif
}

TEST_F(WindowsFoldersTest, HelpDocumentsAreFoundUnderProgramFiles)
{
#ifdef Q_OS_WIN
    QString programs = qEnvironmentVariable("ProgramFiles(x86)");
    if (programs.isEmpty())
        programs = qEnvironmentVariable("ProgramFiles");
    const QString folder = programs + QStringLiteral("\\Vistrel");
    const QString document = folder + QStringLiteral("\\Options_Help-1.pdf");
    const bool installed = QFileInfo::exists(document);
    if (!installed) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile pdf(document);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%%EOF\n");
    }
    useRealFolder(platform::KnownFolder::ProgramFiles, installed ? QString() : folder);
    QStringList shown;
    platform::setViewerForTest([&shown](platform::ViewerKind, const QString& path) {
        shown << QDir::toNativeSeparators(path);
        return platform::OpenResult { true, false, {} };
    });
    writeOptions(lineWith({ { 2, freePort().c_str() } }));
    start();
    QTest::mouseClick(options().Lbl_HelpOptions, Qt::LeftButton);
    platform::setViewerForTest({});
    EXPECT_EQ(shown, QStringList { document });
#endif
}

// Without the registry value the data folders go to the root of the drive
// the program runs on, and the dialog's load makes "\Glasses_Data" there.
TEST_F(WindowsFoldersTest, WithoutPersonalTheDataFolderIsAtTheRootOfTheDrive)
{
#ifdef Q_OS_WIN
    ShellFolders shellFolders;
    ASSERT_TRUE(shellFolders.isOpen());
    shellFolders.remove();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_root.path()));
    const QString root = QDir::currentPath().left(3); // the drive the program runs on
    QStringList madeHere;
    for (const char* name : { "Glasses_Data", "Tallyra" }) {
        if (!QFileInfo::exists(root + QLatin1String(name)))
            madeHere << root + QLatin1String(name);
    }
    useRealFolder(platform::KnownFolder::MyDocuments, {});
    writeOptions(lineWith({ { 2, freePort().c_str() } }));
    start();
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("Glasses_Data")).isDir()) << root.toStdString();
    EXPECT_TRUE(options().Txt_FilePath->text().startsWith(QStringLiteral("\\Glasses_Data")))
        << options().Txt_FilePath->text().toStdString();
    for (const QString& folder : madeHere)
        QDir(folder).removeRecursively();
    QDir::setCurrent(before);
#endif
}

} // namespace
