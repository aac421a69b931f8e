/*
 * Checks how a dated backup gets its name and its content. A moment becomes a stamp, either in a
 * region's own form or in a fixed month-first form, and the stamp goes into the file name. The
 * tests that touch the disk run makeDatedBackup in a temporary folder with the literal stamp S, so
 * their expected names do not depend on the clock.
 */
#include "store/dated_backup.h"

#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime kAfternoon(QDate(2022, 1, 17), QTime(15, 5, 9));

TEST(BackupStamp, RegionalFormsLoseTheirSeparators)
{
    EXPECT_EQ(regionalBackupStamp(kAfternoon, QLocale(QLocale::English, QLocale::UnitedStates)),
        QStringLiteral("1-17-2022-3-05-09-PM"));
    // Dots stay; only the first two colons and the first blank are replaced.
    EXPECT_EQ(regionalBackupStamp(kAfternoon, QLocale(QLocale::German, QLocale::Germany)),
        QStringLiteral("17.01.2022-15-05-09"));
}

TEST(BackupStamp, FixedFormIgnoresTheRegion)
{
    EXPECT_EQ(fixedBackupStamp(QDateTime(QDate(2024, 3, 7), QTime(15, 5, 9))), QStringLiteral("3-7-2024-3-05-09-PM"));
    // Hour 0 is written as 12 with AM. Minutes and seconds keep two digits, while month, day and
    // hour are not padded.
    EXPECT_EQ(
        fixedBackupStamp(QDateTime(QDate(2024, 12, 25), QTime(0, 7, 30))), QStringLiteral("12-25-2024-12-07-30-AM"));
}

TEST(BackupStamp, GoesBeforeTheExtensionOfTheFileName)
{
    EXPECT_EQ(stampedPath(QStringLiteral("/home/a.b/Glasses_Data/total_Inventory.txt"), QStringLiteral("S")),
        QStringLiteral("/home/a.b/Glasses_Data/total_Inventory-S.txt"));
    EXPECT_EQ(stampedPath(QStringLiteral("C:\\Users\\a.b\\JournalFile.txt"), QStringLiteral("S")),
        QStringLiteral("C:\\Users\\a.b\\JournalFile-S.txt"));
    // The only dot is in the folder name, so the stamp goes at the very end. Cutting at the last
    // dot of the whole path would give /a-S.b/marker.
    EXPECT_EQ(stampedPath(QStringLiteral("/a.b/marker"), QStringLiteral("S")), QStringLiteral("/a.b/marker-S"));
}

TEST(DatedBackup, CopiesWholeAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,new\r\n");
    file.close();
    const QString taken = dir.filePath(QStringLiteral("Total_Inventory-S.txt"));
    QFile old(taken);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older backup");
    old.close();

    // Named in another case, as the program does.
    const BackupResult result
        = makeDatedBackup(dir.filePath(QStringLiteral("total_inventory.TXT")), QStringLiteral("S"));
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    // The wanted name total_inventory-S.TXT differs from the existing file in letter case only and
    // still counts as taken, hence the -2.
    EXPECT_EQ(QFileInfo(result.backupPath).fileName(), QStringLiteral("total_inventory-S-2.TXT"));
    QFile backup(result.backupPath);
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("1,new\r\n"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("older backup"));
}

TEST(DatedBackup, MissingSourceIsAFailure)
{
    QTemporaryDir dir;
    const BackupResult result = makeDatedBackup(dir.filePath(QStringLiteral("none.txt")), QStringLiteral("S"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.errorText.isEmpty());
    // A failed backup must not leave an empty or partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

} // namespace
