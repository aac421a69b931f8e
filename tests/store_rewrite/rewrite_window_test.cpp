/*
 * Prepares the main window for the store tests: it creates the folders below the temporary root,
 * stops the clock, and points both the window's own variables and the options form at them. The
 * base SetUp() must run first, and a derived SetUp() must call this one before changing options.
 */
#include "rewrite_window_test.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>

void StoreWindowTest::SetUp()
{
    WindowTest::SetUp();
    QDir().mkpath(path(QStringLiteral("Documents/Glasses_Data")));
    QDir().mkpath(path(QStringLiteral("Documents/Tallyra")));
    QDir().mkpath(path(QStringLiteral("AllUsers/Tallyra")));
    // The names of backup files carry this time, for example 3-7-2024-3-05-09-PM, so tests that
    // look for them depend on it.
    platform::setClockForTest(QDateTime(QDate(2024, 3, 7), QTime(15, 5, 9)));
    Frm_Vistrel& window = main();
    window.LanguageNumber = 1;
    window.CRLF = QStringLiteral("\r\n");
    window.InventoryDataFileLocation = tallyraFolder();
    window.InventoryOptionsFileLocation = tallyraOptionsFolder();
    window.Filepath = inventoryFolder();
    // The inventory folder is held twice, here and in the window's Filepath; both must name the
    // same place.
    Forms::GetOptions().Txt_FilePath->setText(inventoryFolder());
}

Frm_Vistrel& StoreWindowTest::main()
{
    return Forms::Vistrel();
}

QString StoreWindowTest::inventoryFolder() const
{
    return path(QStringLiteral("Documents/Glasses_Data/"));
}

QString StoreWindowTest::tallyraFolder() const
{
    return path(QStringLiteral("Documents/Tallyra"));
}

QString StoreWindowTest::tallyraOptionsFolder() const
{
    return path(QStringLiteral("AllUsers/Tallyra"));
}

QString StoreWindowTest::path(const QString& relative) const
{
    return QDir(m_root.path()).filePath(relative);
}

void StoreWindowTest::setRewriteLimits()
{
    // RewriteScreen::settings() holds the same numbers for the route without a window.
    Frm_GetOptions& options = Forms::GetOptions();
    options.Txt_MaxSphere->setText(QStringLiteral("20"));
    options.Txt_MaxCylinder->setText(QStringLiteral("6"));
    options.Txt_MaxAdd->setText(QStringLiteral("4"));
    options.Txt_MinAdd->setText(QStringLiteral(".75"));
}

void StoreWindowTest::writeFile(const QString& path, const QByteArray& bytes)
{
    testfiles::writeFile(path, bytes);
}

QByteArray StoreWindowTest::contentOf(const QString& path)
{
    return testfiles::contentOf(path);
}
