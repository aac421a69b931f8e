/*
 * Runs the analysis window from the main window's menu and checks the counts it shows, its
 * printout, the clear glass report started from it and its behaviour while a count is still going
 * on. A test fills the inventory table through pair, then calls openAndThen, which opens the
 * window, waits for the counts, runs the test's checks inside the open window and closes it. The
 * files written are read back from the data folder under the names given by the fixture's fixed
 * clock.
 */
#include "reports_fixture.h"

#include "entry/layout_check.h"
#include "platform/clock.h"
#include "platform/screen_fit.h"
#include "reports/Frm_InventoryAnalysis.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <functional>

namespace {

class AnalysisWindow : public ReportsWindowTest {
protected:
    // Opens the window from the menu; `whileShown` runs once the counts of
    // the showing are finished, then the window is closed.
    void openAndThen(const std::function<void(Frm_InventoryAnalysis&)>& whileShown)
    {
        // The showing is modal, so the trigger below returns after the window is closed. The
        // checks therefore have to be hooked up beforehand and run from the window's own signal.
        Frm_InventoryAnalysis& window = Forms::InventoryAnalysis();
        bool ran = false;
        const QMetaObject::Connection connection
            = QObject::connect(&window, &Frm_InventoryAnalysis::countingFinished, &window, [&] {
                  // A count that finishes while the window is hidden, or a second one in the same
                  // showing, must not run the checks again.
                  if (!window.isVisible() || ran)
                      return;
                  ran = true;
                  // Once the counting call has returned, as the operator's clicks come.
                  QTimer::singleShot(0, &window, [&] {
                      whileShown(window);
                      window.Cmd_Close->click();
                  });
              });
        m_main->InventoryAnalysisReport->trigger();
        // The handler refers to locals of this call, and the same window is used for the next
        // opening. Left connected, it would reach variables that no longer exist.
        QObject::disconnect(connection);
        EXPECT_TRUE(ran);
    }

    // Gives both lenses the same values, so a test that needs a difference between left and right
    // changes one field afterwards.
    void pair(int n, double sphere, double cylinder, double axis, bool biTrifocal = false)
    {
        InventorySlot& slot = occupy(n);
        slot.LeftSphere = slot.RightSphere = sphere;
        slot.LeftCylinder = slot.RightCylinder = cylinder;
        slot.LeftAxis = slot.RightAxis = axis;
        slot.BiTrifocal = biTrifocal;
    }
};

TEST_F(AnalysisWindow, ShowsTheCountsPrintsThemAndRunsTheClearGlassReport)
{
    // Seventeen clear pairs, one with a cylinder and one clear bifocal: 19 in all, 18 without a
    // cylinder, and 17 that count as clear glass that is not bifocal.
    for (int n = 1; n <= 17; ++n)
        pair(n, 0, 0, 0);
    pair(18, 1.25, -0.50, 90);
    pair(19, 0, 0, 0, true);
    // The count must go past the loaded maximum of 10, or the totals below would miss pairs 11 to
    // 19.
    m_main->MaximumInventoryNr = 10; // 11 to 19 saved in this run
    m_main->Lbl_TypeLensmeter->setText("USING: the lensmeter");

    openAndThen([this](Frm_InventoryAnalysis& window) {
        EXPECT_EQ(window.Lst_NOCylinder->item(6)->text(), "18");
        EXPECT_EQ(window.Lst_WTRRight->item(6)->text(), "18");
        EXPECT_EQ(window.Lst_LowCylinder->item(5)->text(), "1");
        EXPECT_EQ(window.Lst_ATRRight->item(5)->text(), "1");
        EXPECT_EQ(window.Lst_Total->item(0)->text(), "0");
        EXPECT_EQ(window.Txt_Total->text(), "19");
        EXPECT_EQ(window.Txt_TotalNORight->text(), "18");
        EXPECT_EQ(window.Txt_BiFocals->text(), " 17");
        EXPECT_EQ(window.Txt_BiFocalsRight->text(), " 17");
        EXPECT_TRUE(Visible(window.Lbl_ClearGlassFound));
        EXPECT_EQ(window.windowTitle(),
            "Inventory Analysis Report.       As of: " + platform::regionalShortDate(When.date()) + ' '
                + platform::regionalLongTime(When.time()));
        EXPECT_EQ(window.Cmd_Print->text(), "Display to P R I N T");
        // The main window shows its waiting text for as long as the analysis window is open. The
        // text from before is expected back after the close.
        EXPECT_EQ(m_main->Lbl_TypeLensmeter->text(), "COMPUTING... PLEASE WAIT.");
        EXPECT_TRUE(Visible(m_main->Lbl_Timer));

        window.Cmd_Print->click();
        const QString printout = QDir(m_data).filePath(stamped("Inventory_Analysis_report.txt"));
        const QStringList lines = linesOf(printout);
        // The notice of clear glass adds one line: a printout without it has 47.
        ASSERT_EQ(lines.size(), 48);
        EXPECT_EQ(lines[21], "NON-BiFocals Clear Glass =   17");
        EXPECT_EQ(lines[43], "=> Clear glass has been found!  Click to run Clear Glass report. <=");
        // Printed again within the second: a file of its own, the first kept whole.
        window.Cmd_Print->click();
        EXPECT_EQ(linesOf(QString(printout).replace(QStringLiteral("-PM."), QStringLiteral("-PM-2."))), lines);
        EXPECT_EQ(linesOf(printout), lines);

        // The signal is emitted directly in place of a mouse click. The report lists the 17 pairs
        // found by the count; pair 18 has a cylinder and pair 19 is bifocal, so neither appears.
        emit window.Lbl_ClearGlassFound->clicked();
        const QStringList clear = linesOf(QDir(m_data).filePath(stamped("Clear_Glass_report.txt")));
        EXPECT_EQ(clear.mid(2),
            QStringList({ "0001  0002  0003  0004  0005  0006  0007  0008  0009  0010   ",
                "0011  0012  0013  0014  0015  0016  0017   ", " ", "Number of clear glasses = 17" }));
        // Two printouts and the clear glass report.
        EXPECT_EQ(m_opened.size(), 3);
    });
    EXPECT_EQ(m_main->Lbl_TypeLensmeter->text(), "USING: the lensmeter");
    EXPECT_FALSE(Visible(m_main->Lbl_Timer));

    // The next opening counts the table as it is then.
    m_main->InventoryTable[1].Occupied = false;
    // Only the left lens of pair 2 changes. With pair 1 gone, the left count drops from 17 to 15
    // and the right one to 16, and the clear flags of pair 2 must differ in the same way.
    m_main->InventoryTable[2].LeftSphere = -3;
    openAndThen([](Frm_InventoryAnalysis& window) {
        EXPECT_EQ(window.Txt_BiFocals->text(), " 15");
        EXPECT_EQ(window.Txt_BiFocalsRight->text(), " 16");
        EXPECT_EQ(window.Lst_Total->item(9)->text(), "1");
        EXPECT_EQ(window.Txt_Total->text(), "18");
    });
    EXPECT_FALSE(m_main->ClearLensLeft[2]);
    EXPECT_TRUE(m_main->ClearLensRight[2]);
}

// The printout is printed from the viewer: without one the operator, in the
// analysis window, is told where the file is.
TEST_F(AnalysisWindow, WithoutAViewerThePrintoutSaysWhereItIs)
{
    pair(1, 1.25, -0.50, 90);
    m_viewerWorks = false;
    // The failing viewer leads to a message box, and its answer has to be waiting before the
    // window opens.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    openAndThen([](Frm_InventoryAnalysis& window) { window.Cmd_Print->click(); });
    const QString printout = QDir::toNativeSeparators(QDir(m_data).filePath(stamped("Inventory_Analysis_report.txt")));
    EXPECT_EQ(linesOf(printout).size(), 47);
    const std::vector<platform::MessageRequest>& asked = ScriptedDialogs::instance().messages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.contains(QFileInfo(printout).fileName())
        && asked[0].text.contains(QDir::toNativeSeparators(m_data)))
        << asked[0].text.toStdString();
    EXPECT_EQ(m_main->Txt_Status->text(), QStringLiteral("Report written to: ") + printout);
    ScriptedDialogs::instance().expectAllUsed();
}

TEST_F(AnalysisWindow, ControlsFitTheirFramesWithoutOverlapping)
{
    Frm_InventoryAnalysis& window = Forms::InventoryAnalysis();
    // The layout is checked with the Spanish captions and with the notice showing, which is hidden
    // when no clear glass is found.
    window.setCaptions(2);
    window.Lbl_ClearGlassFound->show();
    QStringList faults = layoutFaults(platform::clientArea(&window));
    // The line under row 6 is drawn across the lists.
    faults.removeIf([](const QString& fault) { return fault.contains(u"Line_Row6"); });
    EXPECT_EQ(faults.join(u"; ").toStdString(), "");
    // With the variable set, a picture of the window is saved to the file it names; without it
    // this step is skipped.
    if (qEnvironmentVariableIsSet("VISTREL_SHOT"))
        window.grab().save(qEnvironmentVariable("VISTREL_SHOT"));
}

TEST_F(AnalysisWindow, EmptyStockShowsZerosAndNoNotice)
{
    openAndThen([this](Frm_InventoryAnalysis& window) {
        // Coming back from a printout's viewer activates the window: no new count.
        pair(1, 0, 0, 0);
        // The activation is sent by hand and its events are processed, so a recount would have
        // happened by now. The clear pair added after the count must still be missing from the
        // figures.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        QApplication::processEvents();
        EXPECT_EQ(window.Lst_HighCylinderRight->item(12)->text(), "0");
        EXPECT_EQ(window.Txt_TotalOblique->text(), "0");
        EXPECT_EQ(window.Txt_BiFocals->text(), "0");
        EXPECT_FALSE(Visible(window.Lbl_ClearGlassFound));
        EXPECT_EQ(window.Lst_LowRange->item(6)->text(), "- 0.25  ");
    });
}

TEST_F(AnalysisWindow, WhileCountingPrintAndASecondOpeningDoNothing)
{
    for (int n = 1; n <= 40; ++n)
        pair(n, 0, 0, 0);
    m_main->MaximumInventoryNr = 40;
    // Every reading of the clock moves it a slice on, so the count yields
    // at every pair.
    platform::setMonotonicForTest(0);
    // A count that never yielded would leave the timer below no chance to run in the middle of it.
    platform::setMonotonicStepForTest(100);

    bool checked = false;
    bool nestedShowing = false;
    // Queued before the window is opened, so it fires at a yield of the count. A failing ASSERT
    // leaves just this lambda, which is why checked is set at its end and tested outside.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(m_main->analysisCounting());
        Frm_InventoryAnalysis& window = Forms::InventoryAnalysis();
        EXPECT_FALSE(window.Cmd_Print->isEnabled());
        // Called directly because the button is disabled: the function itself has to refuse while
        // the count runs, and so must the click on the notice.
        m_main->writeAnalysisPrintout(window);
        emit window.Lbl_ClearGlassFound->clicked();
        // A nested showing would wait here for its Close; end it and note it.
        QTimer::singleShot(0, &window, [&] {
            if (window.isVisible()) {
                nestedShowing = true;
                window.hide();
            }
        });
        m_main->InventoryAnalysisReport_Click();
        checked = true;
    });
    // This starts the count that the timer above breaks into. Once it has finished, printing must
    // be possible again.
    openAndThen([](Frm_InventoryAnalysis& window) { EXPECT_TRUE(window.Cmd_Print->isEnabled()); });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(nestedShowing);
    EXPECT_TRUE(namesIn(m_data).isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
}

} // namespace
