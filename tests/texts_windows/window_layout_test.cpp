#include "entry/Frm_Vistrel.h"
#include "entry/layout_check.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_MaximumEntries.h"
#include "store/Frm_Notice.h"
#include "store/Frm_NoticeCopy.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"
#include "texts/Frm_About.h"
#include "texts/Frm_SpanishMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class WindowLayoutTest : public WindowTest {
protected:
    // The operator's language box: its click re-captions every window.
    static void chooseLanguage(int language)
    {
        Frm_Vistrel& main = Forms::Vistrel();
        main.Chk_SelectSpanish->setValue(1);
        if (language == 1)
            main.Chk_SelectEnglish->setValue(1);
        ASSERT_EQ(main.LanguageNumber, language);
    }
};

struct WindowCase {
    const char* window;
    std::function<QWidget*()> controls; // the area that holds its controls
};

TEST_F(WindowLayoutTest, EveryControlAndCaptionFitsItsWindowInBothLanguages)
{
    const WindowCase windows[] = {
        { "Frm_Vistrel", [] { return Forms::Vistrel().clientArea(); } },
        { "Frm_GetOptions", [] { return platform::clientArea(&Forms::GetOptions()); } },
        { "Frm_About", [] { return &Forms::About(); } },
        { "Frm_MaximumEntries", [] { return &Forms::MaximumEntries(); } },
        { "Frm_PrintVacancyLabels", [] { return &Forms::PrintVacancyLabels(); } },
        { "Frm_Notice", [] { return &Forms::Notice(); } },
        { "Frm_NoticeCopy", [] { return &Forms::NoticeCopy(); } },
        { "Frm_LoadRange", [] { return &Forms::LoadRange(); } },
        { "Frm_LoadUpdate", [] { return &Forms::LoadUpdate(); } },
        { "Frm_InventoryAnalysis", [] { return platform::clientArea(&Forms::InventoryAnalysis()); } },
        { "Frm_SpanishMenu", [] { return &Forms::SpanishMenu(); } },
    };
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language == 1 ? "English" : "Spanish");
        chooseLanguage(language);
        for (const WindowCase& c : windows) {
            SCOPED_TRACE(c.window);
            QWidget* controls = c.controls();
            // Shown as the operator sees it: some windows fit their fonts then.
            controls->window()->show();
            QApplication::processEvents();
            // As designed, and with every control shown that any state shows.
            EXPECT_EQ(windowFaults(controls).join(u"; ").toStdString(), "");
            showAllControls(controls);
            EXPECT_EQ(windowFaults(controls).join(u"; ").toStdString(), "");
            controls->window()->hide();
        }
    }
}

struct CommandCase {
    const char* command;
    std::function<void(Frm_Vistrel&)> fire;
    std::function<QPushButton*()> leave; // the dialog's way out, nothing done
};

// The commands caption their dialogs themselves, each time they show them.
TEST_F(WindowLayoutTest, EachCommandShowsItsDialogWithWholeCaptionsInBothLanguages)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const QString folder = m_root.filePath(QStringLiteral("Inventory")) + u'/';
    ASSERT_TRUE(QDir().mkpath(folder));
    Forms::GetOptions().Txt_FilePath->setText(folder);
    QFile inventory(folder + QStringLiteral("Total_Inventory.txt"));
    ASSERT_TRUE(inventory.open(QIODevice::WriteOnly));
    inventory.write("1,-1.00,0.00,0,0.00,-1.00,0.00,0,0.00, 0,0,0,0,0,M, 1,,12/16/2026,3:00:00 PM\r\n");
    inventory.close();
    main.show();

    const CommandCase commands[] = {
        { "CreateVacancyListFile", [](Frm_Vistrel& m) { m.CreateVacancyListFile->trigger(); },
            [] { return Forms::MaximumEntries().Cmd_Cancel; } },
        { "PrintUpdateAndOrdinaryVacancyLabels",
            [](Frm_Vistrel& m) { m.PrintUpdateAndOrdinaryVacancyLabels->trigger(); },
            [] { return Forms::PrintVacancyLabels().Cmd_Cancel; } },
        { "Cmd_ReWriteInventory", [](Frm_Vistrel& m) { QTest::mouseClick(m.Cmd_ReWriteInventory, Qt::LeftButton); },
            [] { return Forms::Notice().Cmd_Cancel; } },
        { "TransferToTallyra", [](Frm_Vistrel& m) { m.TransferToTallyra->trigger(); },
            [] { return Forms::NoticeCopy().Cmd_Cancel; } },
        { "BrouseLoadInventoryFile", [](Frm_Vistrel& m) { m.BrouseLoadInventoryFile->trigger(); },
            [] { return Forms::LoadRange().Cmd_Exit; } },
        { "LoadUpdateInventory", [](Frm_Vistrel& m) { m.LoadUpdateInventory->trigger(); },
            [] { return Forms::LoadUpdate().Cmd_Exit; } },
        { "InventoryAnalysisReport", [](Frm_Vistrel& m) { m.InventoryAnalysisReport->trigger(); },
            [] { return Forms::InventoryAnalysis().Cmd_Close; } },
    };
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language == 1 ? "English" : "Spanish");
        chooseLanguage(language);
        for (const CommandCase& c : commands) {
            SCOPED_TRACE(c.command);
            // The poll may outlive this round when no dialog shows: it holds
            // what it needs.
            const auto faults = std::make_shared<QString>(QStringLiteral("no dialog shown"));
            const auto returned = std::make_shared<bool>(false);
            // The analysis window counts the stock, yielding, before it shows.
            pollEventLoop(
                [c, faults, returned](int) {
                    if (*returned)
                        return true;
                    QWidget* dialog = c.leave()->window();
                    if (QApplication::activeModalWidget() != dialog)
                        return false;
                    *faults = windowFaults(platform::clientArea(dialog)).join(u"; ");
                    QTest::mouseClick(c.leave(), Qt::LeftButton);
                    return true;
                },
                100000);
            c.fire(main);
            *returned = true;
            EXPECT_EQ(faults->toStdString(), "");
        }
    }
    ScriptedDialogs::instance().expectAllUsed();
}

TEST_F(WindowLayoutTest, TheBarCodeWindowShowsWholeControlsAtEachOfItsHeights)
{
    Frm_BarReader& bar = Forms::BarReader();
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language == 1 ? "English" : "Spanish");
        chooseLanguage(language);
        // Loaded, then the normal height of each showing, then expanded.
        for (const int height : { 1900, 1995, 3270 }) {
            SCOPED_TRACE(height);
            showAllControls(platform::clientArea(&bar));
            bar.setSizeTwips(17985, height);
            EXPECT_EQ(windowFaults(platform::clientArea(&bar)).join(u"; ").toStdString(), "");
            // The flags and sizes are there whole once the window is expanded.
            EXPECT_EQ(!bar.Frm_Flags->isHidden(), height == 3270);
            EXPECT_EQ(!bar.Frm_Size->isHidden(), height == 3270);
        }
    }
}

} // namespace
