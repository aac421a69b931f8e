// The inventory analysis on the main window: opening its window, counting
// the stock into it, and its printout.
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "platform/clock.h"
#include "platform/file_lookup.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "reports/analysis_printout.h"
#include "reports/date_stamp.h"
#include "reports/inventory_walk.h"
#include "texts/text_numbers.h"

#include <QCoreApplication>

namespace {

// Often enough for the seconds and the counts to move on screen, seldom
// enough that showing them costs little.
constexpr qint64 AnalysisSliceMs = 40;

} // namespace

void Frm_Vistrel::InventoryAnalysisReport_Click()
{
    // A load or rewrite under way leaves the table half made.
    if (refuseWhileStoreBusy())
        return;
    const platform::BusyGuard guard(m_reportRuns.analysisOpening);
    if (!guard || analysisCounting())
        return;
    const int language = languageInForce();
    AnalysisDone = true;
    const QString typeCaption = Lbl_TypeLensmeter->text();
    Lbl_TypeLensmeter->setText(Translate(language, TextNr::ComputingPleaseWait));

    Frm_InventoryAnalysis& window = Forms::InventoryAnalysis();
    const QDateTime when = platform::now();
    window.setWindowTitle(Translate(language, TextNr::AnalysisTitle) + QString(7, u' ')
        + Translate(language, TextNr::AsOf) + platform::regionalShortDate(when.date()) + u' '
        + platform::regionalLongTime(when.time()));
    window.setCaptions(language);
    Lbl_Timer->setText(QStringLiteral("0"));
    Lbl_Timer->show();
    ComputeTimer = 0;

    window.exec();

    Lbl_TypeLensmeter->setText(typeCaption);
    Lbl_Timer->hide();
}

void Frm_Vistrel::InventoryAnalysis()
{
    if (!Forms::isInventoryAnalysisLoaded()) {
        Forms::InventoryAnalysis(); // its load counts
        return;
    }
    Frm_InventoryAnalysis& window = Forms::InventoryAnalysis();
    {
        const platform::BusyGuard guard(m_reportRuns.analysisCounting);
        if (!guard)
            return;
        countInto(window);
    }
    window.setCounting(false);
}

void Frm_Vistrel::countInto(Frm_InventoryAnalysis& window)
{
    window.setCounting(true);
    window.resetCounts();

    // Before the window is shown, the main window must take no input while
    // the counts are made.
    const auto yield = [&window] {
        QCoreApplication::processEvents(
            window.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    };
    yield();
    AnalysisWalk walk(InventoryTable, lastNumberToWalk(InventoryTable, MaximumInventoryNr), window.leftRanges(),
        window.rightRanges(), ClearLensLeft, ClearLensRight);
    platform::TimeSlice slice(AnalysisSliceMs);
    while (!walk.done()) {
        walk.step();
        if (slice.due()) {
            window.showCounts(walk.counts());
            yield();
        }
    }
    window.showCounts(walk.counts());
    if (walk.counts().clearGlassFound)
        window.Lbl_ClearGlassFound->show();
}

void Frm_Vistrel::writeAnalysisPrintout(const Frm_InventoryAnalysis& window)
{
    if (analysisCounting())
        return;
    const QDateTime when = platform::now();
    const QString path = DataFileLocation + platform::folderSeparator() + QString::fromLatin1(AnalysisPrintoutName);
    writeReport(unusedStampedPath(path, when), analysisPrintoutLines(window.tableTexts(), languageInForce(), when));
}
