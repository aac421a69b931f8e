/*
 * Prepares the main window for the report tests: a fixed clock, a viewer that merely records
 * paths, two folders below the temporary root and English as the language. The helpers then set up
 * table slots and read back what a report wrote.
 */
#include "reports_fixture.h"

#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"
#include "platform/file_attributes.h"
#include "platform/text_file.h"
#include "reports/date_stamp.h"

#include <QDir>
#include <QFile>

const QDateTime ReportsWindowTest::When(QDate(2022, 1, 17), QTime(15, 5, 9));

void ReportsWindowTest::SetUp()
{
    WindowTest::SetUp();
    ScriptedDialogs::instance().reset();
    platform::setClockForTest(When);
    // The flag is read at each call, so a test can switch the viewer to failing after SetUp.
    platform::setViewerForTest([this](platform::ViewerKind, const QString& path) {
        m_opened.append(path);
        return platform::OpenResult { m_viewerWorks, false, {} };
    });
    m_data = m_root.filePath("Documents/Glasses_Data");
    m_inventory = m_root.filePath("Inventory");
    QDir().mkpath(m_data);
    QDir().mkpath(m_inventory);
    m_main = &Forms::Vistrel();
    m_main->LanguageNumber = 1;
    m_main->DataFileLocation = m_data;
    // Differs on purpose from the options' folder set below, so a test can tell which of the two a
    // report used.
    m_main->InventoryLocation = m_data;
    Forms::GetOptions().Txt_FilePath->setText(m_inventory + '/');
}

void ReportsWindowTest::TearDown()
{
    ScriptedDialogs::instance().expectAllUsed();
    WindowTest::TearDown();
}

InventorySlot& ReportsWindowTest::occupy(int n)
{
    InventorySlot& slot = m_main->InventoryTable[n];
    slot.Occupied = true;
    return slot;
}

QStringList ReportsWindowTest::namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray ReportsWindowTest::bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ReportsWindowTest::linesOf(const QString& path)
{
    QStringList lines = platform::decodeWindows1252(bytesOf(path)).split(QStringLiteral("\r\n"));
    // The line end after the last line leaves an empty piece when split. Dropping it makes the
    // list match the lines written, and an empty or unreadable file gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ReportsWindowTest::stamped(const char* base)
{
    return AppendDateTime(QString::fromLatin1(base), When);
}
