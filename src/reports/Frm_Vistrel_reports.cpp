// The Reports menu: each report written whole from the table and opened in the
// text viewer; none runs during a load or rewrite, which leave the table half made.
#include "entry/Frm_Vistrel.h"

#include "options/settings.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"
#include "platform/dialogs.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "reports/date_stamp.h"
#include "reports/inventory_reports.h"
#include "reports/inventory_walk.h"
#include "reports/reader_search.h"
#include "reports/report_messages.h"
#include "store/file_output.h"
#include "store/text_helpers.h"
#include "texts/help_documents.h"
#include "texts/text_numbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Where the error and rejected-item reports go: the inventory folder, or
// `dataFolder` when file output is off.
QString inventoryReportFolder(const QString& dataFolder)
{
    const QString separator = platform::folderSeparator();
    QString folder = Settings::current().filePath;
    // Without the test for an empty folder, the separator added below would turn it into a path at
    // the root of the drive.
    if (fileOutputOff(folder) || folder.isEmpty())
        return dataFolder + separator;
    // Either slash counts as an ending: "D:/Inv" gains a separator, "D:/Inv/" stays as it is.
    // Callers append the file name directly and rely on the result ending in one.
    if (!folder.endsWith(separator) && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += separator;
    return folder;
}

} // namespace

// Needs the menu actions to exist already, since it connects to them.
void Frm_Vistrel::setUpReports()
{
    // Sized by each search to what it found: most runs never search.
    ReaderList.assign(1, 0);
    // One flag per inventory number, indexed by the number itself, hence the extra element for
    // index 0. The leading :: reaches the class, because inside this form InventoryTable names the
    // member object.
    ClearLensLeft.assign(::InventoryTable::MaxEntries + 1, false);
    ClearLensRight.assign(::InventoryTable::MaxEntries + 1, false);

    Lbl_Timer = placed<Label>(clientArea(), "Lbl_Timer", 60, 1410, 1800, 345, QStringLiteral("0"));
    Lbl_Timer->setAlignment(Qt::AlignCenter);
    setFontBold(Lbl_Timer, true);
    // Shown only while the analysis window is open.
    Lbl_Timer->hide();

    connect(ErrorReport, &QAction::triggered, this, &Frm_Vistrel::ErrorReport_Click);
    connect(RejectedItemReport, &QAction::triggered, this, &Frm_Vistrel::RejectedItemReport_Click);
    connect(VacancyReport, &QAction::triggered, this, &Frm_Vistrel::VacancyReport_Click);
    connect(GenderReport, &QAction::triggered, this, &Frm_Vistrel::GenderReport_Click);
    connect(InventoryAnalysisReport, &QAction::triggered, this, &Frm_Vistrel::InventoryAnalysisReport_Click);
    connect(ClearGlassReport, &QAction::triggered, this, &Frm_Vistrel::ClearGlassReport_Click);
    connect(DisplayListOfReadersInInventory, &QAction::triggered, this,
        &Frm_Vistrel::DisplayListOfReadersInInventory_Click);
}

QString Frm_Vistrel::AppendDateTime(const QString& Source) const
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::AppendDateTime(Source, platform::now());
}

// Returns true once the file is written, even if no viewer could show it; false means that the
// write failed and the operator has been told.
bool Frm_Vistrel::writeReport(const QString& path, const QStringList& lines)
{
    // Resolved once, so that the write, the failure reason and the messages all speak of the same
    // file.
    const QString target = platform::resolvePath(path);
    const platform::ReplaceResult written = platform::replaceFile(target, platform::encodeLines(lines));
    if (!written.ok) {
        const int language = languageInForce();
        const QString notWritten
            = reportNotWrittenText(language, target, fileFailureReason(language, target, written.errorText));
        // An earlier run may have left this very path on the status line as written.
        showStatusRefusal(notWritten);
        platform::messageBox(notWritten, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    // The operator learns where the file is also when the viewer opens it.
    const QString fullPath = QFileInfo(target).absoluteFilePath();
    // Set before the viewer is tried, so the place of the file is already on screen; a failed
    // opening then replaces it through showStatusRefusal.
    Txt_Status->setText(reportWhereText(languageInForce(), fullPath));
    // Serves both as the callback given to openTextFile and for the direct call below. It takes
    // the path and result as arguments and captures only the form, so it does not depend on this
    // function's local variables.
    const auto notShown = [this](const QString& shown, const platform::OpenResult& result) {
        const int language = languageInForce();
        showStatusRefusal(reportWhereText(language, shown));
        logViewerFailure(shown, result);
        platform::messageBox(reportNotShownText(language, shown, viewerMissingReason(language, result, ViewedAs::Text)),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    };
    const platform::OpenResult opened = platform::openTextFile(fullPath, notShown);
    if (!opened.ok)
        notShown(fullPath, opened);
    return true;
}

void Frm_Vistrel::ErrorReport_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // One time is used for the file name and the contents, so the two cannot differ when the clock
    // moves on between them.
    const QDateTime when = platform::now();
    writeReport(unusedStampedPath(inventoryReportFolder(DataFileLocation) + QString::fromLatin1(ErrorReportName), when),
        errorReportLines(InventoryTable, languageInForce(), when));
}

void Frm_Vistrel::RejectedItemReport_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // Taken once for name and contents, as in ErrorReport_Click, and the file goes to the same
    // folder as that report.
    const QDateTime when = platform::now();
    writeReport(
        unusedStampedPath(inventoryReportFolder(DataFileLocation) + QString::fromLatin1(RejectedItemReportName), when),
        rejectedItemReportLines(InventoryTable, languageInForce(), when));
}

void Frm_Vistrel::VacancyReport_Click()
{
    if (refuseWhileStoreBusy())
        return;
    const QDateTime when = platform::now();
    // Always in the data folder, unlike the error and rejected-item reports, which follow the file
    // output setting.
    const QString path = DataFileLocation + platform::folderSeparator() + QString::fromLatin1(VacancyReportName);
    // The lowest allowed number is passed as the text of the setting, not converted here.
    writeReport(unusedStampedPath(path, when),
        vacancyReportLines(InventoryTable, Settings::current().lowestAllowedNumberText,
            lastNumberToWalk(InventoryTable, MaximumInventoryNr), languageInForce(), when));
}

void Frm_Vistrel::GenderReport_Click()
{
    if (refuseWhileStoreBusy())
        return;
    const QDateTime when = platform::now();
    const QString path = DataFileLocation + platform::folderSeparator() + QString::fromLatin1(GenderReportName);
    writeReport(unusedStampedPath(path, when),
        genderReportLines(
            InventoryTable, lastNumberToWalk(InventoryTable, MaximumInventoryNr), languageInForce(), when));
}

void Frm_Vistrel::ClearGlassReport_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // Until an analysis has been opened the clear lens flags still hold the false values from
    // setUpReports, and a report from them would say nothing about the stock.
    if (!AnalysisDone) {
        platform::messageBox(Translate(languageInForce(), TextNr::AnalysisFirst), platform::MsgButtons::Ok,
            platform::MsgIcon::Exclamation, Translate(languageInForce(), TextNr::AnalysisRequiredTitle));
        return;
    }
    const QDateTime when = platform::now();
    const QString path = DataFileLocation + platform::folderSeparator() + QString::fromLatin1(ClearGlassReportName);
    writeReport(unusedStampedPath(path, when),
        clearGlassReportLines(InventoryTable, ClearLensLeft, ClearLensRight,
            lastNumberToWalk(InventoryTable, MaximumInventoryNr), languageInForce(), when));
}

// Leaves its result in ReaderList and ReaderCount for WriteReaderInventoryReport. Readers start at
// index 1: three found give a list of four elements and a count of 3. The count is narrowed to
// qint16, so it can hold at most 32767.
void Frm_Vistrel::FindReadersInInventory()
{
    const Settings& settings = Settings::current();
    const std::vector<qint16> readers
        = findReaders(InventoryTable, lastNumberToWalk(InventoryTable, MaximumInventoryNr),
            readerBound(settings.minReaderText), readerBound(settings.maxReaderText));
    ReaderList.assign(1, 0);
    ReaderList.insert(ReaderList.end(), readers.begin(), readers.end());
    ReaderCount = static_cast<qint16>(readers.size());
}

// Needs FindReadersInInventory to have run, as ReaderCount must match the elements after the
// filler at index 0. The file name carries no time stamp, so each run replaces the previous list.
void Frm_Vistrel::WriteReaderInventoryReport()
{
    const std::vector<qint16> readers(ReaderList.begin() + 1, ReaderList.begin() + 1 + ReaderCount);
    writeReport(InventoryLocation + platform::folderSeparator() + QString::fromLatin1(ReaderReportName),
        readerReportLines(readers, languageInForce(), platform::now()));
}

void Frm_Vistrel::DisplayListOfReadersInInventory_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // processEvents below can deliver another click on the same menu item. The guard lives to the
    // end of the function, so that second call returns before it can rebuild ReaderList under the
    // first.
    const platform::BusyGuard guard(m_reportRuns.readersListing);
    if (!guard)
        return;
    FindReadersInInventory();
    QCoreApplication::processEvents();
    WriteReaderInventoryReport();
}
