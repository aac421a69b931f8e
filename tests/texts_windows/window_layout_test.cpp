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
#include <QScrollArea>
#include <QScrollBar>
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

struct ScreenCase {
    const char* screen;
    // Offscreen windows have no frame: the area is the screen's less the
    // title bar and borders a desktop gives a window.
    QRect area;
    bool whole; // every window shows whole, with no scroll bar
};

struct ScaledWindowCase {
    const char* window;
    std::function<QWidget*()> open; // hidden, at its design size
};

// What the operator sees of each control of `window`: its caption whole, and
// on the screen or, where the window still scrolls, once scrolled to.
void expectShownOnScreen(QWidget* window, const ScreenCase& screen)
{
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
    ASSERT_NE(scroll, nullptr);
    QWidget* client = platform::clientArea(window);
    EXPECT_TRUE(screen.area.contains(window->frameGeometry())) << window->width() << "x" << window->height();
    EXPECT_EQ(windowFaults(client).join(u"; ").toStdString(), "");
    const bool scrolls = scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible();
    if (screen.whole) {
        EXPECT_FALSE(scrolls);
    }
    double smallest = 100;
    for (QWidget* control : client->findChildren<QWidget*>()) {
        smallest = std::min(smallest, control->font().pointSizeF());
        if (!control->isVisibleTo(client) || control->parentWidget() != client)
            continue;
        scroll->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << control->objectName().toStdString();
    }
    EXPECT_GE(smallest, 7.0);
    // Scrolling is left only for what the smallest legible text cannot save.
    if (scrolls) {
        EXPECT_NEAR(smallest, 7.0, 0.01);
    }
}

TEST_F(WindowLayoutTest, OnASmallerScreenEachWindowIsDrawnSmallerToFitItInBothLanguages)
{
    const ScreenCase screens[] = {
        { "1280 x 1024", QRect(0, 0, 1280 - 8, 1024 - 30), true },
        { "1366 x 768, under a desktop panel", QRect(0, 0, 1366 - 8, 768 - 30 - 30), true },
        { "1024 x 768", QRect(0, 0, 1024 - 8, 768 - 30), false },
    };
    const ScaledWindowCase windows[] = {
        { "Frm_Vistrel",
            [] {
                showAllControls(Forms::Vistrel().clientArea());
                return &Forms::Vistrel();
            } },
        { "Frm_BarReader, normal",
            [] {
                showAllControls(platform::clientArea(&Forms::BarReader()));
                Forms::BarReader().setSizeTwips(17985, 1995);
                return &Forms::BarReader();
            } },
        { "Frm_BarReader, expanded",
            [] {
                showAllControls(platform::clientArea(&Forms::BarReader()));
                Forms::BarReader().setSizeTwips(17985, 3270);
                return &Forms::BarReader();
            } },
        { "Frm_GetOptions",
            [] {
                showAllControls(platform::clientArea(&Forms::GetOptions()));
                return &Forms::GetOptions();
            } },
    };
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language == 1 ? "English" : "Spanish");
        chooseLanguage(language);
        for (const ScaledWindowCase& w : windows) {
            SCOPED_TRACE(w.window);
            QWidget* window = w.open();
            for (const ScreenCase& screen : screens) {
                SCOPED_TRACE(screen.screen);
                platform::setScreenAreaForTest(screen.area);
                window->move(screen.area.topLeft());
                window->show();
                QApplication::processEvents();
                expectShownOnScreen(window, screen);
                window->hide();
            }
        }
    }
    // The operator changes the language on the window as it is drawn.
    platform::setScreenAreaForTest(screens[0].area);
    Frm_Vistrel& shown = Forms::Vistrel();
    shown.show();
    QApplication::processEvents();
    for (const int language : { 1, 2, 1 }) {
        chooseLanguage(language);
        EXPECT_EQ(windowFaults(shown.clientArea()).join(u"; ").toStdString(), "") << language;
    }
    shown.hide();
    // Where it fits, the window is drawn as designed.
    platform::setScreenAreaForTest(QRect(0, 0, 1920, 1050));
    Frm_Vistrel& main = Forms::Vistrel();
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(platform::layoutScale(&main), 1.0);
    EXPECT_EQ(main.Txt_Status->geometry(), platform::twipsRect(2880, 585, 11220, 450));
    EXPECT_DOUBLE_EQ(main.Txt_Status->font().pointSizeF(), 10);
}

// A desktop narrows a window wider than its screen as it makes it, before it
// is first shown: Wine gives the main window 1342 of its 1344 pixels on a
// screen 1280 wide. The window still fits as designed, with no scroll bar.
TEST_F(WindowLayoutTest, TheMainWindowFitsThoughTheDesktopNarrowedItBeforeItShowed)
{
    Frm_Vistrel& main = Forms::Vistrel();
    for (const int narrowedBy : { 2, 320 }) {
        SCOPED_TRACE(narrowedBy);
        platform::setScreenAreaForTest(QRect(0, 0, 1280 - 8, 1024 - 30));
        main.resize(main.width() - narrowedBy, main.height());
        main.show();
        QApplication::processEvents();
        auto* scroll = main.findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(main.frameGeometry().width(), 1280 - 8);
        EXPECT_EQ(scroll->viewport()->size(), main.clientArea()->size());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        main.hide();
    }
}

} // namespace
