#include "platform/clock.h"
#include "store/inventory_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray k5("5,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,,1/1/2022,1:00:00 PM\r\n");
const QByteArray k9("9,-2.00,,,,-2.00,,,, 0,0,0,0,0,M, 0,,1/1/2022,1:00:00 PM\r\n");

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Store : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    QString m_path = InventoryStore::fileIn(m_dir.path());
    InventoryStore m_store;
};

// A record goes after a last line torn by a crash is mended, and the reason
// for a file it cannot go to comes back in the operator's words.
TEST_F(Store, AnAppendMendsATornTailFirstAndSaysWhyItWroteNothing)
{
    platform::setClockForTest(QDateTime(QDate(2022, 1, 17), QTime(15, 5, 9)));
    write(m_path, k5 + "9,-2.0");
    InventoryStore::Appended appended = m_store.appendRecord(m_path, QString::fromLatin1(k9.chopped(2)), 1);
    platform::setClockForTest({});
    EXPECT_TRUE(appended.written) << appended.reason.toStdString();
    EXPECT_TRUE(appended.tailNote.startsWith(QStringLiteral("A broken last line was cut off the inventory; copy in")))
        << appended.tailNote.toStdString();
    EXPECT_EQ(bytesOf(m_path), k5 + k9);

    write(m_path, QByteArray("\xFF\xFE" "5\0,\0", 6));
    appended = m_store.appendRecord(m_path, QString::fromLatin1(k9.chopped(2)), 2);
    EXPECT_FALSE(appended.written);
    EXPECT_TRUE(appended.reasonWorded);
    EXPECT_TRUE(appended.reason.contains(QStringLiteral("UTF-16"))) << appended.reason.toStdString();
    EXPECT_EQ(bytesOf(m_path), QByteArray("\xFF\xFE" "5\0,\0", 6));
}

// The file is looked into for a pair the table lacks only while the table
// was not loaded whole from it, or is not kept.
TEST_F(Store, APairOnlyTheFileHoldsIsFoundUntilTheWholeFileIsLoaded)
{
    write(m_path, k5 + k9);
    EXPECT_TRUE(m_store.holdsPairOnlyInFile(m_path, 9, true));
    EXPECT_FALSE(m_store.holdsPairOnlyInFile(m_path, 7, true));
    m_store.loaded(false); // a range
    EXPECT_TRUE(m_store.holdsPairOnlyInFile(m_path, 9, true));
    m_store.loaded(true);
    EXPECT_FALSE(m_store.holdsPairOnlyInFile(m_path, 9, true));
    EXPECT_TRUE(m_store.holdsPairOnlyInFile(m_path, 9, false));
}

// The rewrite's new file replaces the old one only while that still holds
// what was read; the backup is made once over retries.
TEST_F(Store, TheRewriteReplacesOnlyTheFileItRead)
{
    write(m_path, k9 + k5);
    const InventoryStore::OldRead read = m_store.readForRewrite(m_path, 1);
    ASSERT_TRUE(read.old) << read.reason.toStdString();
    const QString backupAs = m_dir.filePath(QStringLiteral("total_Inventory.txt"));

    write(m_path, k9 + k5 + k9);
    InventoryStore::Replaced replaced
        = m_store.replaceForRewrite(m_path, backupAs, *read.old, k5 + k9, QStringLiteral("stamp"), false, 1);
    EXPECT_TRUE(replaced.changed);
    EXPECT_FALSE(replaced.ok);
    EXPECT_EQ(bytesOf(m_path), k9 + k5 + k9);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);

    write(m_path, k9 + k5);
    replaced = m_store.replaceForRewrite(m_path, backupAs, *read.old, k5 + k9, QStringLiteral("stamp"), false, 1);
    EXPECT_TRUE(replaced.ok) << replaced.reason.toStdString();
    EXPECT_TRUE(replaced.backupDone);
    EXPECT_EQ(bytesOf(m_path), k5 + k9);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
