// The hand-over's network folder on Windows, for real: a drive letter
// mapped to a folder, the files put there, and the batch file run there by
// the command interpreter as another PC would run it.
#include "store/tallyra_handover.h"
#include "support/child_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A free drive letter standing for `folder` while the test runs.
class MappedDrive {
public:
    explicit MappedDrive(const QString& folder)
    {
        for (wchar_t letter = L'N'; letter <= L'Y' && m_drive.empty(); ++letter) {
            const std::wstring drive { letter, L':' };
            wchar_t target[MAX_PATH];
            if (QueryDosDeviceW(drive.c_str(), target, MAX_PATH) != 0)
                continue;
            if (DefineDosDeviceW(0, drive.c_str(), QDir::toNativeSeparators(folder).toStdWString().c_str()))
                m_drive = drive;
        }
    }
    ~MappedDrive()
    {
        if (!m_drive.empty())
            DefineDosDeviceW(DDD_REMOVE_DEFINITION, m_drive.c_str(), nullptr);
    }
    QString root() const { return m_drive.empty() ? QString() : QString::fromStdWString(m_drive) + u'\\'; }

private:
    std::wstring m_drive;
};

TEST(NetworkBatch, TheBatchRunFromAMappedDriveCopiesTheInventoryHome)
{
    QTemporaryDir dir;
    // Under Wine a drive letter is a link in the prefix, which only the
    // Linux side can make; on Windows the test maps one itself.
    const QString given = qEnvironmentVariable("VISTREL_NETWORK_DRIVE");
    if (given.isEmpty() && qEnvironmentVariableIsSet("WINEPREFIX"))
        GTEST_SKIP() << "needs VISTREL_NETWORK_DRIVE naming a drive letter the prefix maps to a folder";
    std::unique_ptr<MappedDrive> mapped;
    if (given.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("share"))));
        mapped = std::make_unique<MappedDrive>(dir.filePath(QStringLiteral("share")));
    }
    const QString share = given.isEmpty() ? mapped->root() : given.left(2) + u'\\';
    ASSERT_FALSE(share.size() < 3) << "no drive letter could be mapped";
    for (const char* name : { "Total_Inventory.txt", "JournalFile.txt", "MoveNetworkInventory.bat" })
        QFile::remove(share + QLatin1String(name));

    const QByteArray inventory
        = "1,-1.25,-0.50,90,2.00,+0.75,-1.00,180,2.00, 0,0,0,0,0,M, 0,box 1,1/14/2022,3:05:07 PM\r\n";
    const QByteArray journal = "";
    const HandOverPlaces places { dir.filePath(QStringLiteral("own/Glasses_Data/Total_Inventory.txt")),
        dir.filePath(QStringLiteral("own/Tallyra")), dir.filePath(QStringLiteral("own/Tallyra-Options.txt")) };
    writeBytes(places.ownInventory, inventory);
    writeBytes(places.tallyraFolder + QStringLiteral("/JournalFile.txt"), journal);
    const NetworkCopyResult copied = copyToNetworkFolder(places, share);
    ASSERT_TRUE(copied.step.ok) << copied.step.errorText.toStdString();
    EXPECT_EQ(bytesOf(share + QStringLiteral("Total_Inventory.txt")), inventory);
    EXPECT_EQ(bytesOf(share + QStringLiteral("JournalFile.txt")), journal);
    EXPECT_EQ(bytesOf(share + QStringLiteral("MoveNetworkInventory.bat")), moveNetworkInventoryBatch());

    // The other PC: its own profile with a Documents folder, no program
    // installed, a key pressed at each pause.
    const QString otherProfile = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(otherProfile + QStringLiteral("/Documents/Glasses_Data")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("USERPROFILE"), QDir::toNativeSeparators(otherProfile));
    environment.insert(QStringLiteral("ProgramFiles"), QDir::toNativeSeparators(dir.filePath(QStringLiteral("none"))));
    environment.insert(
        QStringLiteral("ProgramFiles(x86)"), QDir::toNativeSeparators(dir.filePath(QStringLiteral("none"))));
    QProcess cmd;
    cmd.setProcessEnvironment(environment);
    cmd.setWorkingDirectory(share);
    cmd.start(QStringLiteral("cmd.exe"), { QStringLiteral("/c"), QStringLiteral("MoveNetworkInventory.bat") });
    ASSERT_TRUE(cmd.waitForStarted(childhelper::kStartMs));
    cmd.write("\r\n\r\n");
    cmd.closeWriteChannel();
    ASSERT_TRUE(cmd.waitForFinished(childhelper::kStartMs)) << cmd.readAll().toStdString();
    EXPECT_EQ(bytesOf(otherProfile + QStringLiteral("/Documents/Glasses_Data/Total_Inventory.txt")), inventory)
        << cmd.readAll().toStdString();
}

#else

TEST(NetworkBatch, TheBatchRunFromAMappedDriveCopiesTheInventoryHome)
{
    GTEST_SKIP() << "a Windows drive letter and the command interpreter";
}

#endif

} // namespace
