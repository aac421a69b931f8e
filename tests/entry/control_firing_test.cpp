/*
 * Fires the controls of the program's windows and checks that their handlers took effect.
 * Functions build tables of rows, each naming a window, a control, a way to fire it, a preparation
 * and an effect to look for. fireAll() makes the windows anew for a row, prepares, fires and
 * checks. The fixture replaces the viewer, the printers and the program's end with recorders,
 * which the rows read back through small functions. A last test reads the handler declarations
 * from the headers and compares them with the rows, so a handler added to a window needs a row
 * here too.
 */
#include "entry/Frm_Vistrel.h"
#include "entry/comment_rules.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "platform/printers.h"
#include "platform/process.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_MaximumEntries.h"
#include "store/Frm_Notice.h"
#include "store/Frm_NoticeCopy.h"
#include "store/number_forms.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"
#include "texts/Frm_About.h"
#include "texts/Frm_SpanishMenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every control that has a handler, fired as the operator fires it: a real
// click, double-click, typed text or triggered item on the real window, and
// the handler's effect seen. A handler that nothing connects fails its row;
// a handler declared without a row fails the census.
namespace {

using platform::MsgAnswer;

// SetText writes the text by program, for boxes that take no keys. Trigger is for menu items;
// fire() triggers a QAction whatever is named here, and does nothing for a widget marked Trigger.
enum class Fire { Click, DoubleClick, Type, SetText, Trigger };

// One control fired once. prepare runs on the fresh windows just before the firing, and effect
// runs after it. An effect has to be something that prepare or freshWindows() has made untrue, or
// the row would pass with no handler behind it.
struct Row {
    const char* window; // the class of the window
    const char* control; // objectName of the control or menu item
    // Kept as bare pointers, so the names must outlive the rows: literals do, and built names are
    // stored in static containers. The list may be empty, for controls whose effect is tested
    // without naming a handler, and may hold two when one click has to run both.
    std::vector<const char*> handlers; // "Class::Handler", as declared
    Fire fire;
    // May be left empty; fireAll() tests it before calling.
    std::function<void()> prepare;
    // Must be set: it is called without a test, and calling an empty std::function throws.
    std::function<bool()> effect;
    // Read by Type and SetText alone. A line feed in it is typed as the Return key.
    QString typed = {};
    // A window the handler shows modally, closed by its button of this name
    // (hidden when none).
    const char* modal = nullptr;
    const char* modalClose = nullptr;
};

// The rows are built before freshWindows() makes the windows anew, so their functions call this
// when they run. A reference taken while building a row would belong to an earlier window.
Frm_Vistrel& main()
{
    return Forms::Vistrel();
}
Frm_GetOptions& options()
{
    return Forms::GetOptions();
}

// Maps a row's window name to the form. A window without a branch here gives nullptr, and
// fireAll() then stops with a failure, so a new window needs its line before it can have rows.
QWidget* windowNamed(const QString& name)
{
    if (name == u"Frm_Vistrel")
        return &Forms::Vistrel();
    if (name == u"Frm_GetOptions")
        return &Forms::GetOptions();
    if (name == u"Frm_BarReader")
        return &Forms::BarReader();
    if (name == u"Frm_About")
        return &Forms::About();
    if (name == u"Frm_SpanishMenu")
        return &Forms::SpanishMenu();
    if (name == u"Frm_LoadRange")
        return &Forms::LoadRange();
    if (name == u"Frm_LoadUpdate")
        return &Forms::LoadUpdate();
    if (name == u"Frm_Notice")
        return &Forms::Notice();
    if (name == u"Frm_NoticeCopy")
        return &Forms::NoticeCopy();
    if (name == u"Frm_MaximumEntries")
        return &Forms::MaximumEntries();
    if (name == u"Frm_PrintVacancyLabels")
        return &Forms::PrintVacancyLabels();
    if (name == u"Frm_InventoryAnalysis")
        return &Forms::InventoryAnalysis();
    return nullptr;
}

// A control hidden by design is shown, with the frames around it: a click
// reaches only what is on the screen.
void bringOnScreen(QWidget* control)
{
    // The walk ends at the window itself, which is left as it is; fireAll() has shown it already.
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        w->setVisible(true);
}

// Runs `close` on the modal window of that name once it is up: bounded rounds
// of the event loop, never a time.
void whenModal(const QString& name, std::function<void(QWidget*)> close, std::shared_ptr<bool> seen)
{
    // Has to be set going before the control is fired. A handler that shows its window modally
    // does not return until that window closes, so the closing must come from within the event
    // loop.
    pollEventLoop(
        [=](int) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // The name alone is not enough: a window can exist hidden or be shown modeless,
                // and neither proves that the handler opened it modally.
                if (top->objectName() == name && top->isVisible() && top->isModal()) {
                    *seen = true;
                    // The window is noted as seen before it is closed, so the mark does not depend
                    // on what the closing does.
                    close(top);
                    return true;
                }
            }
            // Not up yet, so the next round looks again, until the number of rounds below is used
            // up.
            return false;
        },
        20000);
}

// Sends what a mouse sends for a double-click: press, release, the double-click event, release. A
// control that handles both a click and a double-click thus goes through its click first, as it
// does in use.
void doubleClick(QWidget* control)
{
    QTest::mousePress(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
    QTest::mouseDClick(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
}

void fire(QObject* target, const Row& row)
{
    // Menu items are not widgets and cannot be clicked here, so they are triggered directly and
    // the rest of the function is skipped.
    if (auto* item = qobject_cast<QAction*>(target)) {
        item->trigger();
        return;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    // Ends this function only. fireAll() goes on, and the row then reports its missing effect as
    // well.
    ASSERT_NE(widget, nullptr);
    bringOnScreen(widget);
    // A text area's clicks land on its viewport, as the operator's do.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // Only the mouse goes to the viewport; keys are sent to the area itself.
    QWidget* pointed = area ? area->viewport() : widget;
    switch (row.fire) {
    case Fire::Click:
        // A check box or radio button answers on its mark and caption, not over its whole width. A
        // click in the middle, the default, could fall beside a short caption, so the point is
        // taken 6 pixels from the left edge at half height.
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2)); // on the mark
        else
            QTest::mouseClick(pointed, Qt::LeftButton);
        break;
    case Fire::DoubleClick:
        doubleClick(pointed);
        break;
    case Fire::Type:
        widget->setFocus();
        {
            // "a\nb" splits into "a" and "b" and is typed as a, Return, b. A text ending in a line
            // feed gives an empty last part, so "label printer\n" ends with Return and nothing
            // after it.
            const QStringList lines = row.typed.split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(widget, Qt::Key_Return);
                QTest::keyClicks(widget, lines[i]);
            }
        }
        break;
    // A control that is neither kind of box stays untouched, and the row then fails on its effect.
    case Fire::SetText:
        // A locked box: only the program writes it.
        if (auto* box = qobject_cast<TextBox*>(widget))
            box->setText(row.typed);
        else if (auto* textArea = qobject_cast<TextArea*>(widget))
            textArea->setText(row.typed);
        break;
    // Reached only by a widget in a row marked Trigger, for which there is nothing to do.
    case Fire::Trigger:
        break;
    }
}

QString lensText(TextBox* box)
{
    return box->text();
}

// The keypad value, then a click on the lens box puts it there.
void keypadValue(const char* value)
{
    // Written straight into the box without pressing the keypad; the keypad's own keys have their
    // rows further down.
    main().Txt_Value->setText(QString::fromLatin1(value));
}

// The rows for the main window, its menu included. The two arguments are functions and not values,
// because the rows are built before anything is fired: they must read the last opened path and the
// end code when the effect is checked.
std::vector<Row> mainWindowRows(const std::function<QString()>& lastOpened, const std::function<int()>& endCode)
{
    std::vector<Row> rows;
    // Makes an effect that looks for a piece of the opened path. A piece is enough to tell which
    // document it was, and leaves folder, language ending and file type open. The topic is kept as
    // a pointer, so it has to be a literal.
    const auto opened = [lastOpened](const char* topic) {
        return [lastOpened, topic] { return lastOpened().contains(QString::fromLatin1(topic)); };
    };
    // Help items and labels open their document.
    const struct {
        const char* control;
        const char* handler;
        const char* topic;
    } help[] = {
        { "HelpBuildInventory", "Frm_Vistrel::HelpBuildInventory_Click", "Build_Inventory_Help" },
        { "FileOptionsHelp", "Frm_Vistrel::FileOptionsHelp_Click", "File_Options_Help" },
        { "ReportsOptionHelp", "Frm_Vistrel::ReportsOptionHelp_Click", "Reports_Options_Help" },
        { "ManualDataEntryHelp", "Frm_Vistrel::ManualDataEntryHelp_Click", "Manual_Entry_Help" },
        { "BarcodeDataEntryHelp", "Frm_Vistrel::BarcodeDataEntryHelp_Click", "Barcode_Entry_Help" },
        { "LensmeterDataEntryHelp", "Frm_Vistrel::LensmeterDataEntryHelp_Click", "Lensmeter_Help" },
        { "PrinterHelp", "Frm_Vistrel::PrinterHelp_Click", "Printer_Help" },
        { "PrintVacancy", "Frm_Vistrel::PrintVacancy_Click", "Print-Vacancy-Labels" },
    };
    // A row copies the pointers out of the local table, and they point to literals, so the rows
    // may outlive the table.
    for (const auto& h : help)
        rows.push_back({ "Frm_Vistrel", h.control, { h.handler }, Fire::Trigger, {}, opened(h.topic) });
    const struct {
        const char* control;
        const char* handler;
        const char* topic;
    } helpLabels[] = {
        { "Lbl_HelpManual", "Frm_Vistrel::Lbl_HelpManual_Click", "Manual_Entry_Help" },
        { "Lbl_BarcodeHelp", "Frm_Vistrel::Lbl_BarcodeHelp_Click", "Barcode_Entry_Help" },
        { "Lbl_HelpLensmeter", "Frm_Vistrel::Lbl_HelpLensmeter_Click", "Lensmeter_Help" },
        { "Lbl_PrinterHelp", "Frm_Vistrel::Lbl_PrinterHelp_Click", "Printer_Help" },
    };
    for (const auto& h : helpLabels)
        rows.push_back({ "Frm_Vistrel", h.control, { h.handler }, Fire::Click, {}, opened(h.topic) });

    // Reports write their file and open it.
    const struct {
        // The file name is again just a piece of the path, without the folder or the rest of the
        // name.
        const char* control;
        const char* handler;
        const char* file;
    } reports[] = {
        { "ErrorReport", "Frm_Vistrel::ErrorReport_Click", "Errors_Report" },
        { "RejectedItemReport", "Frm_Vistrel::RejectedItemReport_Click", "Rejected_Report" },
        { "VacancyReport", "Frm_Vistrel::VacancyReport_Click", "Inventory_report" },
        { "GenderReport", "Frm_Vistrel::GenderReport_Click", "Gender_report" },
        { "DisplayListOfReadersInInventory", "Frm_Vistrel::DisplayListOfReadersInInventory_Click",
            "Reader_Inventory_Report" },
    };
    for (const auto& r : reports)
        rows.push_back({ "Frm_Vistrel", r.control, { r.handler }, Fire::Trigger, {}, opened(r.file) });
    // Before an analysis it says to run one first.
    const auto analysisFirst = [] { ScriptedDialogs::instance().answer(MsgAnswer::Ok); };
    // Exactly one message box must have come up. The answer for it is queued in prepare, and
    // expectAllUsed() at the end of the row sees to it that it was taken.
    const auto boxAsked = [] { return ScriptedDialogs::instance().messages().size() == 1; };
    rows.push_back({ "Frm_Vistrel", "ClearGlassReport", { "Frm_Vistrel::ClearGlassReport_Click" }, Fire::Trigger,
        analysisFirst, boxAsked });

    // An effect may be a plain true here because fireAll() separately expects the named window to
    // have been seen.
    const auto seenByModal = [] { return true; }; // the modal itself is the effect
    rows.push_back({ "Frm_Vistrel", "InventoryAnalysisReport", { "Frm_Vistrel::InventoryAnalysisReport_Click" },
        Fire::Trigger, {}, seenByModal, {}, "Frm_InventoryAnalysis", "Cmd_Close" });
    // No closing button is named, so the window is hidden, which also ends its modal run.
    rows.push_back({ "Frm_Vistrel", "Options", { "Frm_Vistrel::Options_Click" }, Fire::Trigger, {}, seenByModal, {},
        "Frm_GetOptions", nullptr });
    rows.push_back({ "Frm_Vistrel", "Help_About", { "Frm_Vistrel::Help_About_Click" }, Fire::Trigger, {}, seenByModal,
        {}, "Frm_About", "Cmd_AboutClose" });
    rows.push_back({ "Frm_Vistrel", "SpanishMenu", { "Frm_Vistrel::SpanishMenu_Click" }, Fire::Trigger, {}, seenByModal,
        {}, "Frm_SpanishMenu", nullptr });
    // The window is left by Cmd_Exit, so the row checks two things: that the menu item brought it
    // up, and that the continue flag is false once it has gone.
    rows.push_back({ "Frm_Vistrel", "BrouseLoadInventoryFile", { "Frm_Vistrel::BrouseLoadInventoryFile_Click" },
        Fire::Trigger, {}, [] { return !main().LoadRangeContinue; }, {}, "Frm_LoadRange", "Cmd_Exit" });
    rows.push_back({ "Frm_Vistrel", "LoadUpdateInventory", { "Frm_Vistrel::LoadUpdateInventory_Click" }, Fire::Trigger,
        {}, [] { return !main().LoadUpdateContinue; }, {}, "Frm_LoadUpdate", "Cmd_Exit" });
    // Without an inventory file it refuses on the status line.
    rows.push_back({ "Frm_Vistrel", "TransferToTallyra", { "Frm_Vistrel::TransferToTallyra_Click" }, Fire::Trigger, {},
        [] { return main().Txt_Status->text() != u"sentinel"; } });
    // Same pattern as the load windows, with the cancel button of Frm_Notice and the flag that
    // lets the rewrite go on.
    rows.push_back({ "Frm_Vistrel", "Cmd_ReWriteInventory", { "Frm_Vistrel::Cmd_ReWriteInventory_Click" }, Fire::Click,
        {}, [] { return !main().InventoryUpdateContinue; }, {}, "Frm_Notice", "Cmd_Cancel" });
    rows.push_back({ "Frm_Vistrel", "CreateVacancyListFile", { "Frm_Vistrel::CreateVacancyListFile_Click" },
        Fire::Trigger, {}, [] { return !main().LoadMaxEntriesContinue; }, {}, "Frm_MaximumEntries", "Cmd_Cancel" });
    rows.push_back({ "Frm_Vistrel", "PrintUpdateAndOrdinaryVacancyLabels",
        { "Frm_Vistrel::PrintUpdateAndOrdinaryVacancyLabels_Click" }, Fire::Trigger, {},
        [] { return !main().PrintLabelsContinue; }, {}, "Frm_PrintVacancyLabels", "Cmd_Cancel" });
    // Besides showing the bar-code window, the button has to switch the selected instrument to the
    // bar reader.
    rows.push_back({ "Frm_Vistrel", "Cmd_BarCapture", { "Frm_Vistrel::Cmd_BarCapture_Click" }, Fire::Click, {},
        [] { return options().Opt_BarReader->value(); }, {}, "Frm_BarReader", nullptr });

    // The file dialog is answered with no file, so the row ends with the question asked once and
    // nothing loaded.
    rows.push_back({ "Frm_Vistrel", "LoadDeletedInventory", { "Frm_Vistrel::LoadDeletedInventory_Click" },
        Fire::Trigger, [] { ScriptedDialogs::instance().chooseFile(std::nullopt); },
        [] { return ScriptedDialogs::instance().fileRequests().size() == 1; } });
    // The row prepares no inventory file, and the effect looked for is the failed opening: it
    // shows that the handler got as far as trying.
    rows.push_back({ "Frm_Vistrel", "LoadInventoryFile", { "Frm_Vistrel::LoadInventoryFile_Click" }, Fire::Trigger, {},
        [] { return main().InputFileOpenError; } });
    // freshWindows() leaves the word "sentinel" on the status line, so a different text there
    // means the handler wrote one.
    rows.push_back({ "Frm_Vistrel", "RemoveReadersFromInventory", { "Frm_Vistrel::RemoveReadersFromInventory_Click" },
        Fire::Trigger, {}, [] { return main().Txt_Status->text() != u"sentinel"; } });
    // The program does not end here: the hook set in SetUp() records the code. It stands at -1
    // before the firing, so 0 can only come from the button.
    rows.push_back({ "Frm_Vistrel", "Cmd_Exit", { "Frm_Vistrel::Cmd_Exit_Click" }, Fire::Click, {},
        [endCode] { return endCode() == 0; } });

    // The number box and its steps, on vacant slots with nothing unsaved.
    const auto numberIs
        = [](int number) { return [number] { return leadingNumber(main().Txt_InventoryNr->text()) == number; }; };
    // The old number is selected, so the typed 0 replaces it. The box must then show 1, the lowest
    // number the change handler lets stand.
    rows.push_back({ "Frm_Vistrel", "Txt_InventoryNr", { "Frm_Vistrel::Txt_InventoryNr_Change" }, Fire::Type,
        [] { main().Txt_InventoryNr->selectAll(); }, [] { return main().Txt_InventoryNr->text() == u"1"; },
        QStringLiteral("0") });
    // The steps start from 20000, which leaves room for the largest step both ways: up 10000 gives
    // 30000 and down 10000 gives 10000. No step ends on the starting number, so a dead button
    // cannot pass.
    const struct {
        const char* control;
        const char* handler;
        int expected;
    } steps[] = {
        { "Cmd_UpInvNr10000", "Frm_Vistrel::Cmd_UpInvNr10000_Click", 30000 },
        { "Cmd_UpInvNr1000", "Frm_Vistrel::Cmd_UpInvNr1000_Click", 21000 },
        { "Cmd_UpInvNr100", "Frm_Vistrel::Cmd_UpInvNr100_Click", 20100 },
        { "Cmd_UpInvNr10", "Frm_Vistrel::Cmd_UpInvNr10_Click", 20010 },
        { "Cmd_UpInvNr1", "Frm_Vistrel::Cmd_UpInvNr1_Click", 20001 },
        { "Cmd_DownInvNr10000", "Frm_Vistrel::Cmd_DownInvNr10000_Click", 10000 },
        { "Cmd_DownInvNr1000", "Frm_Vistrel::Cmd_DownInvNr1000_Click", 19000 },
        { "Cmd_DownInvNr100", "Frm_Vistrel::Cmd_DownInvNr100_Click", 19900 },
        { "Cmd_DownInvNr10", "Frm_Vistrel::Cmd_DownInvNr10_Click", 19990 },
        { "Cmd_DownInvNr1", "Frm_Vistrel::Cmd_DownInvNr1_Click", 19999 },
    };
    const auto at20000 = [] { main().Txt_InventoryNr->setText(QStringLiteral("20000")); };
    for (const auto& s : steps)
        rows.push_back({ "Frm_Vistrel", s.control, { s.handler }, Fire::Click, at20000, numberIs(s.expected) });
    // Slot 5 is taken and its neighbours are vacant, so the next blank is 6 and the last one 4.
    // Both buttons start from the same slot and must move one place in opposite directions.
    const auto at5Of = [] {
        main().InventoryTable[5].Occupied = true;
        main().Txt_InventoryNr->setText(QStringLiteral("5"));
    };
    rows.push_back(
        { "Frm_Vistrel", "Cmd_NextBlank", { "Frm_Vistrel::Cmd_NextBlank_Click" }, Fire::Click, at5Of, numberIs(6) });
    rows.push_back(
        { "Frm_Vistrel", "Cmd_LastBlank", { "Frm_Vistrel::Cmd_LastBlank_Click" }, Fire::Click, at5Of, numberIs(4) });
    // The flag is cleared first, since the effect is that clearing the record marks the inventory
    // as changed.
    rows.push_back({ "Frm_Vistrel", "Cmd_ClearRecord", { "Frm_Vistrel::Cmd_ClearRecord_Click" }, Fire::Click,
        [] { main().InventoryChanged = false; }, [] { return main().InventoryChanged; } });

    // Input selection and language.
    rows.push_back({ "Frm_Vistrel", "Chk_Enter", { "Frm_Vistrel::Chk_Enter_Click" }, Fire::Click,
        [] { main().Frm_Entry->hide(); }, [] { return Visible(main().Frm_Entry); } });
    rows.push_back({ "Frm_Vistrel", "Chk_BarcodeDataEntry", { "Frm_Vistrel::Chk_BarcodeDataEntry_Click" }, Fire::Click,
        {}, [] { return main().TypeLensmeter == u"BARCODE INPUT"; } });
    // The box is ticked beforehand, so the click unticks it. The window then has to fall back to
    // manual entry, with Chk_Enter ticked and the entry frame shown again.
    rows.push_back({ "Frm_Vistrel", "Chk_Lensmeter", { "Frm_Vistrel::Chk_Lensmeter_Click" }, Fire::Click,
        [] {
            main().Chk_Lensmeter->setValue(1);
            main().Frm_Entry->hide();
        },
        [] { return main().Chk_Enter->value() == 1 && Visible(main().Frm_Entry); } });
    // One click has to work through the handlers of both windows, since the box on the main window
    // has a twin among the options. Both names are listed, and the census counts both as covered.
    rows.push_back({ "Frm_Vistrel", "Chk_SelectSpanish",
        { "Frm_Vistrel::Chk_SelectSpanish_Click", "Frm_GetOptions::Chk_SelectSpanish_Click" }, Fire::Click, {},
        [] { return main().LanguageNumber == 2; } });
    // The windows start in English, so Spanish is chosen first; otherwise the language would be
    // right before the click.
    rows.push_back({ "Frm_Vistrel", "Chk_SelectEnglish",
        { "Frm_Vistrel::Chk_SelectEnglish_Click", "Frm_GetOptions::Chk_SelectEnglish_Click" }, Fire::Click,
        [] { main().Chk_SelectSpanish->setValue(1); }, [] { return main().LanguageNumber == 1; } });

    // The lens boxes: a click takes the keypad value, a double-click empties.
    const struct {
        // A box gives two rows, one for the click and one for the double-click, and both use the
        // same value.
        const char* box;
        const char* click;
        const char* dblClick;
        const char* value;
    } lenses[] = {
        { "Txt_SphereL", "Frm_Vistrel::Txt_SphereL_Click", "Frm_Vistrel::Txt_SphereL_DblClick", "-1.25" },
        { "Txt_CylinderL", "Frm_Vistrel::Txt_CylinderL_Click", "Frm_Vistrel::Txt_CylinderL_DblClick", "-.50" },
        { "Txt_AxisL", "Frm_Vistrel::Txt_AxisL_Click", "Frm_Vistrel::Txt_AxisL_DblClick", "90" },
        { "Txt_AddL", "Frm_Vistrel::Txt_AddL_Click", "Frm_Vistrel::Txt_AddL_DblClick", "2.00" },
        { "Txt_SphereR", "Frm_Vistrel::Txt_SphereR_Click", "Frm_Vistrel::Txt_SphereR_DblClick", "-1.25" },
        { "Txt_CylinderR", "Frm_Vistrel::Txt_CylinderR_Click", "Frm_Vistrel::Txt_CylinderR_DblClick", "-.50" },
        { "Txt_AxisR", "Frm_Vistrel::Txt_AxisR_Click", "Frm_Vistrel::Txt_AxisR_DblClick", "90" },
        { "Txt_AddR", "Frm_Vistrel::Txt_AddR_Click", "Frm_Vistrel::Txt_AddR_DblClick", "2.00" },
    };
    for (const auto& l : lenses) {
        const QString name = QString::fromLatin1(l.box);
        // Searches for the box when the row runs, as the window it belongs to is made only then.
        const auto box = [name] { return main().findChild<TextBox*>(name); };
        // Copied out of the loop variable, because the functions below run long after the loop has
        // ended.
        const char* value = l.value;
        // The minus is taken out before comparing: for "-1.25" the row looks for "1.25". The
        // digits must arrive in the box, while the sign is left open.
        rows.push_back({ "Frm_Vistrel", l.box, { l.click }, Fire::Click, [value] { keypadValue(value); },
            [box, value] { return lensText(box()).contains(QString::fromLatin1(value).remove(u'-')); } });
        // The box is filled first, so an empty box afterwards is the work of the double-click.
        rows.push_back({ "Frm_Vistrel", l.box, { l.dblClick }, Fire::DoubleClick,
            [box, value] { box()->setText(QString::fromLatin1(value)); }, [box] { return box()->text().isEmpty(); } });
    }
    // The window keeps the add in a field beside the box. A text written into the box must reach
    // that field through the change handler.
    rows.push_back({ "Frm_Vistrel", "Txt_AddL", { "Frm_Vistrel::Txt_AddL_Change" }, Fire::SetText, {},
        [] { return main().LeftADD == u"2.25"; }, QStringLiteral("2.25") });
    rows.push_back({ "Frm_Vistrel", "Txt_AddR", { "Frm_Vistrel::Txt_AddR_Change" }, Fire::SetText, {},
        [] { return main().RightADD == u"2.25"; }, QStringLiteral("2.25") });
    // Double-clicking the label turns "-1.25" into "1.25". Box and field are both checked, because
    // a sign changed in one alone would leave the shown and the kept value apart.
    rows.push_back({ "Frm_Vistrel", "Lbl_SphereL", { "Frm_Vistrel::Lbl_SphereL_DblClick" }, Fire::DoubleClick,
        [] { main().Txt_SphereL->setText(QStringLiteral("-1.25")); },
        [] { return main().Txt_SphereL->text() == u"1.25" && main().LeftSphere == u"1.25"; } });
    rows.push_back({ "Frm_Vistrel", "Lbl_SphereR", { "Frm_Vistrel::Lbl_SphereR_DblClick" }, Fire::DoubleClick,
        [] { main().Txt_SphereR->setText(QStringLiteral("-1.25")); },
        [] { return main().Txt_SphereR->text() == u"1.25" && main().RightSphere == u"1.25"; } });
    // The distance box takes the keypad value on a click, like the lens boxes.
    rows.push_back({ "Frm_Vistrel", "Txt_PD", { "Frm_Vistrel::Txt_PD_Click" }, Fire::Click, [] { keypadValue("62"); },
        [] { return main().Txt_PD->text() == u"62"; } });
    rows.push_back({ "Frm_Vistrel", "Txt_PD", { "Frm_Vistrel::Txt_PD_Change" }, Fire::SetText, {},
        [] { return main().Chk_Medium->value() == 0; }, QStringLiteral("64") });

    // "Both" buttons and the lens commands.
    const struct {
        // Whichever of the two buttons is pressed, the keypad value has to arrive in both boxes,
        // so the rows of a pair differ only in the button and its handler.
        const char* button;
        const char* handler;
        const char* left;
        const char* right;
        const char* value;
    } boths[] = {
        { "Cmd_BothSphereLeft", "Frm_Vistrel::Cmd_BothSphereLeft_Click", "Txt_SphereL", "Txt_SphereR", "1.25" },
        { "Cmd_BothSphereRight", "Frm_Vistrel::Cmd_BothSphereRight_Click", "Txt_SphereL", "Txt_SphereR", "1.25" },
        { "Cmd_BothCylinderLeft", "Frm_Vistrel::Cmd_BothCylinderLeft_Click", "Txt_CylinderL", "Txt_CylinderR", ".50" },
        { "Cmd_BothCylinderRight", "Frm_Vistrel::Cmd_BothCylinderRight_Click", "Txt_CylinderL", "Txt_CylinderR",
            ".50" },
        { "Cmd_BothAxisLeft", "Frm_Vistrel::Cmd_BothAxisLeft_Click", "Txt_AxisL", "Txt_AxisR", "90" },
        { "Cmd_BothAxisRight", "Frm_Vistrel::Cmd_BothAxisRight_Click", "Txt_AxisL", "Txt_AxisR", "90" },
        { "Cmd_BothAddLeft", "Frm_Vistrel::Cmd_BothAddLeft_Click", "Txt_AddL", "Txt_AddR", "2.00" },
        { "Cmd_BothAddRight", "Frm_Vistrel::Cmd_BothAddRight_Click", "Txt_AddL", "Txt_AddR", "2.00" },
    };
    for (const auto& b : boths) {
        const QString left = QString::fromLatin1(b.left), right = QString::fromLatin1(b.right);
        const char* value = b.value;
        rows.push_back({ "Frm_Vistrel", b.button, { b.handler }, Fire::Click, [value] { keypadValue(value); },
            [left, right, value] {
                // The value has to be contained and not equal, so a sign or other formatting added
                // by the handler does not fail the row.
                return main().findChild<TextBox*>(left)->text().contains(QString::fromLatin1(value))
                    && main().findChild<TextBox*>(right)->text().contains(QString::fromLatin1(value));
            } });
    }
    // Fills the boxes and the fields behind them alike, so a command finds the same lens whichever
    // of the two it reads. The plus cylinder gives the transposition something to turn.
    const auto leftLens = [] {
        main().Txt_SphereL->setText(QStringLiteral("-2.00"));
        main().LeftSphere = QStringLiteral("-2.00");
        main().Txt_CylinderL->setText(QStringLiteral("+1.50"));
        main().LeftCylinder = QStringLiteral("+1.50");
        main().Txt_AxisL->setText(QStringLiteral("90"));
        main().LeftAxis = QStringLiteral("90");
    };
    // The same values as for the left lens, so both transpose rows expect the same result.
    const auto rightLens = [] {
        main().Txt_SphereR->setText(QStringLiteral("-2.00"));
        main().RightSphere = QStringLiteral("-2.00");
        main().Txt_CylinderR->setText(QStringLiteral("+1.50"));
        main().RightCylinder = QStringLiteral("+1.50");
        main().Txt_AxisR->setText(QStringLiteral("90"));
        main().RightAxis = QStringLiteral("90");
    };
    // Only the left lens is filled, so its sphere can reach the right box only by being copied.
    rows.push_back({ "Frm_Vistrel", "Cmd_BothSame", { "Frm_Vistrel::Cmd_BothSame_Click" }, Fire::Click, leftLens,
        [] { return main().Txt_SphereR->text() == u"-2.00"; } });
    // The box and the field must both be empty; a value left in the field would outlive the one on
    // the screen.
    rows.push_back({ "Frm_Vistrel", "Cmd_ClearL", { "Frm_Vistrel::Cmd_ClearL_Click" }, Fire::Click, leftLens,
        [] { return main().Txt_SphereL->text().isEmpty() && main().LeftSphere.isEmpty(); } });
    rows.push_back({ "Frm_Vistrel", "Cmd_ClearR", { "Frm_Vistrel::Cmd_ClearR_Click" }, Fire::Click, rightLens,
        [] { return main().Txt_SphereR->text().isEmpty() && main().RightSphere.isEmpty(); } });
    // Transposing adds the cylinder to the sphere and turns the cylinder's sign: -2.00 and +1.50
    // make -.50, and +1.50 becomes -1.50. The axis is filled in as well but not compared.
    rows.push_back({ "Frm_Vistrel", "Cmd_TransposeL", { "Frm_Vistrel::Cmd_TransposeL_Click" }, Fire::Click, leftLens,
        [] { return main().Txt_SphereL->text() == u"-.50" && main().Txt_CylinderL->text() == u"-1.50"; } });
    rows.push_back({ "Frm_Vistrel", "Cmd_TransposeR", { "Frm_Vistrel::Cmd_TransposeR_Click" }, Fire::Click, rightLens,
        [] { return main().Txt_SphereR->text() == u"-.50" && main().Txt_CylinderR->text() == u"-1.50"; } });

    // The keypad.
    const struct {
        // The four keys from Txt_00 to Txt_75 enter a fraction with its point, so Txt_00 shows
        // ".00" and not two zeros.
        const char* key;
        const char* handler;
        const char* shows;
    } keys[] = {
        { "Txt_0", "Frm_Vistrel::Txt_0_Click", "0" },
        { "Txt_1", "Frm_Vistrel::Txt_1_Click", "1" },
        { "Txt_2", "Frm_Vistrel::Txt_2_Click", "2" },
        { "Txt_3", "Frm_Vistrel::Txt_3_Click", "3" },
        { "Txt_4", "Frm_Vistrel::Txt_4_Click", "4" },
        { "Txt_5", "Frm_Vistrel::Txt_5_Click", "5" },
        { "Txt_6", "Frm_Vistrel::Txt_6_Click", "6" },
        { "Txt_7", "Frm_Vistrel::Txt_7_Click", "7" },
        { "Txt_8", "Frm_Vistrel::Txt_8_Click", "8" },
        { "Txt_9", "Frm_Vistrel::Txt_9_Click", "9" },
        { "Txt_00", "Frm_Vistrel::Txt_00_Click", ".00" },
        { "Txt_25", "Frm_Vistrel::Txt_25_Click", ".25" },
        { "Txt_50", "Frm_Vistrel::Txt_50_Click", ".50" },
        { "Txt_75", "Frm_Vistrel::Txt_75_Click", ".75" },
        { "Cmd_Minus", "Frm_Vistrel::Cmd_Minus_Click", "-" },
        { "Cmd_Plus", "Frm_Vistrel::Cmd_Plus_Click", "+" },
    };
    for (const auto& k : keys) {
        const char* shows = k.shows;
        // The keypad's box is emptied first, so what it shows afterwards comes from this one key.
        rows.push_back({ "Frm_Vistrel", k.key, { k.handler }, Fire::Click, [] { main().Txt_Value->clear(); },
            [shows] { return main().Txt_Value->text().contains(QString::fromLatin1(shows)); } });
    }
    // Presses 1 and then 2 on the real keys, so that Undo has a last key to take back: "12"
    // becomes "1". Clearing starts from the same state and must leave nothing.
    const auto keyed = [] {
        main().Txt_Value->clear();
        QTest::mouseClick(main().Txt_1, Qt::LeftButton);
        QTest::mouseClick(main().Txt_2, Qt::LeftButton);
    };
    rows.push_back({ "Frm_Vistrel", "Cmd_Undo", { "Frm_Vistrel::Cmd_Undo_Click" }, Fire::Click, keyed,
        [] { return main().Txt_Value->text() == u"1"; } });
    rows.push_back({ "Frm_Vistrel", "Cmd_ClearManual", { "Frm_Vistrel::Cmd_ClearManual_Click" }, Fire::Click, keyed,
        [] { return main().Txt_Value->text().isEmpty(); } });
    // A new keypad value has to forget which field was filled last, so a field name is put there
    // for the handler to erase.
    rows.push_back({ "Frm_Vistrel", "Txt_Value", { "Frm_Vistrel::Txt_Value_Change" }, Fire::SetText,
        [] { main().LastFieldEntered = QStringLiteral("LSphere"); }, [] { return main().LastFieldEntered.isEmpty(); },
        QStringLiteral("3") });

    // Flags, gender and size, the comment and the initials.
    rows.push_back({ "Frm_Vistrel", "Chk_Progressive", { "Frm_Vistrel::Chk_Progressive_Click" }, Fire::Click,
        [] { main().ProgressiveLatched = false; }, [] { return main().ProgressiveLatched; } });
    rows.push_back({ "Frm_Vistrel", "Chk_Bi_Trifocal", { "Frm_Vistrel::Chk_Bi_Trifocal_Click" }, Fire::Click,
        [] { main().ProgressiveLatched = true; }, [] { return !main().ProgressiveLatched; } });
    // A row names one partner for its box, enough to show that the handler ran; a box may untick
    // others that are not checked here.
    const struct {
        const char* box;
        const char* handler;
        const char* unticks; // a partner it unticks
    } exclusive[] = {
        { "Chk_Male", "Frm_Vistrel::Chk_Male_Click", "Chk_Either" },
        { "Chk_Female", "Frm_Vistrel::Chk_Female_Click", "Chk_Either" },
        { "Chk_Child", "Frm_Vistrel::Chk_Child_Click", "Chk_Either" },
        { "Chk_Either", "Frm_Vistrel::Chk_Either_Click", "Chk_Male" },
        { "Chk_Small", "Frm_Vistrel::Chk_Small_Click", "Chk_Medium" },
        { "Chk_Large", "Frm_Vistrel::Chk_Large_Click", "Chk_Medium" },
        { "Chk_Medium", "Frm_Vistrel::Chk_Medium_Click", "Chk_Small" },
    };
    for (const auto& e : exclusive) {
        const QString box = QString::fromLatin1(e.box), partner = QString::fromLatin1(e.unticks);
        rows.push_back({ "Frm_Vistrel", e.box, { e.handler }, Fire::Click,
            [box, partner] {
                // Unticked, so that the click ticks it. The partner is ticked after that, and the
                // click must take its tick away again.
                main().findChild<CheckBox*>(box)->setValue(0);
                main().findChild<CheckBox*>(partner)->setValue(1);
            },
            [partner] { return main().findChild<CheckBox*>(partner)->value() == 0; } });
    }
    // Types a, Return, b. The line break must be gone from between the letters, and a length above
    // 2 shows that something took its place: dropping the break would leave just "ab".
    rows.push_back({ "Frm_Vistrel", "Txt_comment", { "Frm_Vistrel::Txt_comment_Change" }, Fire::Type, {},
        [] {
            const QString text = main().Txt_comment->text();
            return !text.contains(u'\n') && text.startsWith(u'a') && text.endsWith(u'b') && text.size() > 2;
        },
        QStringLiteral("a\nb") });
    rows.push_back({ "Frm_Vistrel", "Txt_comment", { "Frm_Vistrel::Txt_comment_DblClick" }, Fire::DoubleClick,
        [] { main().Txt_comment->setText(QStringLiteral("box")); },
        [] { return main().Txt_comment->text().isEmpty(); } });
    // Twelve letters are typed into a box that keeps entry::InitialsLength of them; the rest must
    // be cut off.
    rows.push_back({ "Frm_Vistrel", "Txt_Initials", { "Frm_Vistrel::Txt_Initials_Change" }, Fire::Type,
        [] { main().Txt_Initials->clear(); },
        [] { return main().Txt_Initials->text().size() == entry::InitialsLength; }, QStringLiteral("ABCDEFGHIJKL") });
    rows.push_back({ "Frm_Vistrel", "Txt_Initials", { "Frm_Vistrel::Txt_Initials_DblClick" }, Fire::DoubleClick,
        [] { main().Txt_Initials->setText(QStringLiteral("AB")); },
        [] { return main().Txt_Initials->text().isEmpty(); } });
    // A text written into the reading box has to untick Chk_Reading, so that box is ticked first.
    rows.push_back({ "Frm_Vistrel", "Txt_Reading", { "Frm_Vistrel::Txt_Reading_Change" }, Fire::SetText,
        [] { main().Chk_Reading->setValue(1); }, [] { return main().Chk_Reading->value() == 0; },
        QStringLiteral("reading") });

    // Save, recall and print.
    rows.push_back({ "Frm_Vistrel", "Cmd_SaveClear", { "Frm_Vistrel::Cmd_SaveClear_Click" }, Fire::Click, {},
        [] { return main().Txt_Status->text() != u"sentinel"; } });
    // The remembered entry gets a comment of its own and the number now on the screen. Finding the
    // comment in the box shows that it was recalled.
    rows.push_back({ "Frm_Vistrel", "Cmd_RecallLast", { "Frm_Vistrel::Cmd_RecallLast_Click" }, Fire::Click,
        [] {
            main().LastEntry.Comment = QStringLiteral("recalled");
            main().LastEntry.InventoryNr = main().Txt_InventoryNr->text();
        },
        [] { return main().Txt_comment->text() == u"recalled"; } });
    // PrintTimer is set to 0 beforehand and has to be running after the click. Both spheres are
    // filled so that there is something to print.
    rows.push_back({ "Frm_Vistrel", "Cmd_PrintSelection", { "Frm_Vistrel::Cmd_PrintSelection_Click" }, Fire::Click,
        [] {
            main().FirstTimePrint = true;
            main().PrintTimer = 0;
            main().Txt_SphereL->setText(QStringLiteral("-1.00"));
            main().Txt_SphereR->setText(QStringLiteral("-1.00"));
        },
        [] { return main().PrintTimer != 0; } });
    return rows;
}

// The rows for the options window. Many effects show on the main window or in another option and
// not on the control itself, because that is what the handler is there to bring about.
std::vector<Row> optionsRows(const std::function<QString()>& lastOpened, const std::function<int()>& endCode)
{
    std::vector<Row> rows;
    // Looks the box up on each call, for the same reason as in the main window's rows: the window
    // is remade for each row.
    const auto box = [](const char* name) { return options().findChild<CheckBox*>(QString::fromLatin1(name)); };
    rows.push_back({ "Frm_GetOptions", "Lbl_HelpOptions", { "Frm_GetOptions::Lbl_HelpOptions_Click" }, Fire::Click, {},
        [lastOpened] { return lastOpened().contains(u"Options_Help"); } });
    rows.push_back({ "Frm_GetOptions", "Chk_SelectSpanish", { "Frm_GetOptions::Chk_SelectSpanish_Click" }, Fire::Click,
        {}, [] { return main().LanguageNumber == 2; } });
    rows.push_back({ "Frm_GetOptions", "Chk_SelectEnglish", { "Frm_GetOptions::Chk_SelectEnglish_Click" }, Fire::Click,
        [] { options().Chk_SelectSpanish->setValue(1); }, [] { return main().LanguageNumber == 1; } });
    // Choosing no path must replace the folder freshWindows() put into the path box.
    rows.push_back({ "Frm_GetOptions", "Chk_NOPATH", { "Frm_GetOptions::Chk_NOPATH_Click" }, Fire::Click, {},
        [] { return options().Txt_FilePath->text() == u"NOFILE"; } });
    // The box is ticked first, so the click unticks it, and the handler then has to tick the
    // no-path box.
    rows.push_back(
        { "Frm_GetOptions", "Chk_ReadFileIntoMemory", { "Frm_GetOptions::Chk_ReadFileIntoMemory_Click" }, Fire::Click,
            [] { options().Chk_ReadFileIntoMemory->setValue(1); }, [] { return options().Chk_NOPATH->value() == 1; } });
    // The main window's box is hidden first and must come back, so the option has to act on the
    // other window at once and not only after a save.
    rows.push_back({ "Frm_GetOptions", "Chk_AddSE", { "Frm_GetOptions::Chk_AddSE_Click" }, Fire::Click,
        [] { main().Txt_LeftSE->hide(); }, [] { return Visible(main().Txt_LeftSE); } });
    // Flagging readers needs them to be detected, so the click has to tick the detection box too.
    rows.push_back({ "Frm_GetOptions", "Chk_FlagReaders", { "Frm_GetOptions::Chk_FlagReaders_Click" }, Fire::Click, {},
        [] { return options().Chk_AutoReadingDetect->value() == 1; } });
    rows.push_back({ "Frm_GetOptions", "Chk_French", { "Frm_GetOptions::Chk_French_Click" }, Fire::Click, {},
        [] { return options().Chk_English->value() == 0; } });
    // French is ticked and English not, the reverse of what the click has to leave.
    rows.push_back({ "Frm_GetOptions", "Chk_English", { "Frm_GetOptions::Chk_English_Click" }, Fire::Click,
        [] {
            options().Chk_English->setValue(0);
            options().Chk_French->setValue(1);
        },
        [] { return options().Chk_French->value() == 0; } });
    // Locked first, so an open box afterwards is the handler's work.
    rows.push_back({ "Frm_GetOptions", "Chk_Unprotect", { "Frm_GetOptions::Chk_Unprotect_Click" }, Fire::Click,
        [] { options().Txt_NextNumber->setLocked(true); }, [] { return !options().Txt_NextNumber->Locked(); } });
    rows.push_back({ "Frm_GetOptions", "Chk_UnprotectUpdate", { "Frm_GetOptions::Chk_UnprotectUpdate_Click" },
        Fire::Click, {}, [] { return !options().Txt_LastUpdateNr->Locked(); } });
    // Every instrument button but the keyboard's puts the instrument
    // language back to English.
    for (const char* button : { "Opt_ReichertLensChek", "Opt_ReichertAL200", "Opt_ReichertAL500",
             "Opt_ReichertLensChekPlus", "Opt_BarReader", "Opt_HumphreyLA340", "Opt_HumphreyLA360", "Opt_MarcoVL3000",
             "Opt_Topcon_CL100", "Opt_Nikon_NL2", "Opt_SLM_5000", "Opt_LM_1000", "Opt_TomeyTL900", "Opt_TomeyTL3000",
             "Opt_Justice_JS700", "Opt_Essilor_CLE_060", "Opt_Seiko_SL7000", "Opt_VisionX_VX40", "Opt_Huvitz_3100P",
             "Opt_Huvitz_7000", "Opt_Huvitz_7000P" }) {
        // Holds the built names for the rows, which keep bare pointers. A deque does not move its
        // elements when it grows at the end, so earlier pointers stay good where a vector's might
        // not. It is static, so the names also outlive this function, and it simply grows when the
        // rows are built again.
        static std::deque<std::string> names;
        names.push_back(std::string("Frm_GetOptions::") + button + "_Click");
        // The keyboard is selected first, so that the click really changes the instrument, and
        // French is ticked for the handler to turn back.
        rows.push_back({ "Frm_GetOptions", button, { names.back().c_str() }, Fire::Click,
            [box] {
                options().Opt_KeyboardInput->setValue(true);
                box("Chk_French")->setValue(1);
            },
            [box] { return box("Chk_English")->value() == 1 && box("Chk_French")->value() == 0; } });
    }
    // Makes the effect for a print style: the list belonging to it must be on show.
    const auto styleShows = [](const char* combo) {
        return [combo] { return Visible(options().findChild<ComboBox*>(QString::fromLatin1(combo))); };
    };
    // Selects some other style first, because a click on a radio button that is already on changes
    // nothing. Opt_PrintLens serves as the other one, except for its own row, which starts from
    // Opt_PrintBrief.
    const auto otherStyle = [](const char* style) {
        return [style] {
            options()
                .findChild<OptionButton*>(
                    QString::fromLatin1(QByteArrayView(style) == "Opt_PrintLens" ? "Opt_PrintBrief" : "Opt_PrintLens"))
                ->setValue(true);
        };
    };
    rows.push_back({ "Frm_GetOptions", "Opt_PrintDetailed", { "Frm_GetOptions::Opt_PrintDetailed_Click" }, Fire::Click,
        otherStyle("Opt_PrintDetailed"), styleShows("Cmb_PrintDetailed") });
    rows.push_back({ "Frm_GetOptions", "Opt_PrintBrief", { "Frm_GetOptions::Opt_PrintBrief_Click" }, Fire::Click,
        otherStyle("Opt_PrintBrief"), styleShows("Cmb_PrintBrief") });
    rows.push_back({ "Frm_GetOptions", "Opt_PrintBriefOnly", { "Frm_GetOptions::Opt_PrintBriefOnly_Click" },
        Fire::Click, otherStyle("Opt_PrintBriefOnly"), styleShows("Cmb_PrintBriefOnly") });
    rows.push_back({ "Frm_GetOptions", "Opt_PrintLens", { "Frm_GetOptions::Opt_PrintLens_Click" }, Fire::Click,
        otherStyle("Opt_PrintLens"), styleShows("Cmb_PrintLens") });
    // Both groups start at ON. Turning printing off has to turn off printing after a save as well,
    // and that second group is what the row looks at.
    rows.push_back({ "Frm_GetOptions", "Opt_PrintOFF", { "Frm_GetOptions::Opt_PrintOFF_Click" }, Fire::Click,
        [] {
            options().Opt_PrintON->setValue(true);
            options().Opt_AfterON->setValue(true);
        },
        [] { return options().Opt_AfterOFF->value(); } });
    // A lower limit of 5 has to bring up the error label beside the box.
    rows.push_back({ "Frm_GetOptions", "Txt_MinReader", { "Frm_GetOptions::Txt_MinReader_Change" }, Fire::Type,
        [] { options().Txt_MinReader->clear(); }, [] { return Visible(options().Lbl_MinError); },
        QStringLiteral("5") });
    // The same for the upper limit, with 0 as the value refused.
    rows.push_back({ "Frm_GetOptions", "Txt_MaxReader", { "Frm_GetOptions::Txt_MaxReader_Change" }, Fire::Type,
        [] { options().Txt_MaxReader->clear(); }, [] { return Visible(options().Lbl_MaxError); },
        QStringLiteral("0") });
    // The name is typed in small letters and ended with Return. "label printer" must still select
    // "Label Printer", so case does not count, and the printer at the start is the other one.
    rows.push_back({ "Frm_GetOptions", "Cmb_ChoosePrinter", { "Frm_GetOptions::Cmb_ChoosePrinter_Click" }, Fire::Type,
        [] { options().Cmb_ChoosePrinter->lineEdit()->clear(); },
        [] { return platform::currentPrinterName() == u"Label Printer"; }, QStringLiteral("label printer\n") });
    // Shown once more in prepare, so that the hidden window at the end is the button's doing.
    rows.push_back({ "Frm_GetOptions", "Cmd_Continue", { "Frm_GetOptions::Cmd_Continue_Click" }, Fire::Click,
        [] { options().show(); }, [] { return !options().isVisible(); } });
    rows.push_back(
        { "Frm_GetOptions", "Cmd_Save", { "Frm_GetOptions::Cmd_Save_Click" }, Fire::Click, [] { options().show(); },
            [] {
                // Two effects together: the options file has to be written to the folder
                // freshWindows() named, and the window has to close after it.
                return QDir(main().OptionsFileLocation).exists(QStringLiteral("Vistrel-Options.txt"))
                    && !options().isVisible();
            } });
    // The question is answered with No, so the row sees that it was asked without starting a
    // rebuild.
    rows.push_back({ "Frm_GetOptions", "cmd_ClickAndRebuild", { "Frm_GetOptions::cmd_ClickAndRebuild_Click" },
        Fire::Click, [] { ScriptedDialogs::instance().answer(MsgAnswer::No); },
        [] { return ScriptedDialogs::instance().messages().size() == 1; } });
    (void)endCode;
    return rows;
}

// The rows for the bar-code window. This window mostly passes things on to the main window, so
// most effects are read there: a change on the bar-code window alone would not do.
std::vector<Row> barReaderRows()
{
    std::vector<Row> rows;
    const auto reader = [] { return &Forms::BarReader(); };
    rows.push_back({ "Frm_BarReader", "Cmd_Save", { "Frm_BarReader::Cmd_Save_Click" }, Fire::Click, {},
        [] { return main().Txt_Status->text() != u"sentinel"; } });
    rows.push_back({ "Frm_BarReader", "Cmd_BarReaderHide", { "Frm_BarReader::Cmd_BarReaderHide_Click" }, Fire::Click,
        {}, [reader] { return !reader()->isVisible(); } });
    rows.push_back({ "Frm_BarReader", "Cmd_ClearRecord", { "Frm_BarReader::Cmd_ClearRecord_Click" }, Fire::Click,
        [] { main().InventoryChanged = false; }, [] { return main().InventoryChanged; } });
    // Printing from here uses the main window's spheres and timer, so the preparation is the same
    // as for the main window's own print button.
    rows.push_back({ "Frm_BarReader", "Cmd_Print", { "Frm_BarReader::Cmd_Print_Click" }, Fire::Click,
        [] {
            main().FirstTimePrint = true;
            main().PrintTimer = 0;
            main().Txt_SphereL->setText(QStringLiteral("-1.00"));
            main().Txt_SphereR->setText(QStringLiteral("-1.00"));
        },
        [] { return main().PrintTimer != 0; } });
    // Two things must hold afterwards: the keyboard option is selected, and the flag
    // KeyboardNoSave is set.
    rows.push_back({ "Frm_BarReader", "Cmd_SwitchKeyboard", { "Frm_BarReader::Cmd_SwitchKeyboard_Click" }, Fire::Click,
        {}, [] { return options().Opt_KeyboardInput->value() && main().KeyboardNoSave; } });
    // The row asks only that the height is no longer 2700 twips, not what it becomes.
    rows.push_back({ "Frm_BarReader", "Cmd_ExpandWindow", { "Frm_BarReader::Cmd_ExpandWindow_Click" }, Fire::Click, {},
        [reader] { return reader()->HeightTwips() != 2700; } });
    const auto at5Of = [] {
        main().InventoryTable[5].Occupied = true;
        main().Txt_InventoryNr->setText(QStringLiteral("5"));
    };
    // The blank search shows its result in the main window's number box, although the button sits
    // on the bar-code window.
    rows.push_back({ "Frm_BarReader", "Cmd_NextBlank", { "Frm_BarReader::Cmd_NextBlank_Click" }, Fire::Click, at5Of,
        [] { return leadingNumber(main().Txt_InventoryNr->text()) == 6; } });
    rows.push_back({ "Frm_BarReader", "Cmd_LastBlank", { "Frm_BarReader::Cmd_LastBlank_Click" }, Fire::Click, at5Of,
        [] { return leadingNumber(main().Txt_InventoryNr->text()) == 4; } });
    // These controls have no handler name in their rows, since the effect on the main window's
    // number is what is tested. The steps and numbers are those of the main window: from 20000, up
    // 100 gives 20100.
    const struct {
        const char* control;
        int expected;
    } steps[] = { { "Cmd_UpInvNr10000", 30000 }, { "Cmd_UpInvNr1000", 21000 }, { "Cmd_UpInvNr100", 20100 },
        { "Cmd_UpInvNr10", 20010 }, { "Cmd_UpInvNr1", 20001 }, { "Cmd_DownInvNr10000", 10000 },
        { "Cmd_DownInvNr1000", 19000 }, { "Cmd_DownInvNr100", 19900 }, { "Cmd_DownInvNr10", 19990 },
        { "Cmd_DownInvNr1", 19999 } };
    for (const auto& s : steps) {
        // Copied for the function below, which runs after the loop variable has gone.
        const int expected = s.expected;
        rows.push_back({ "Frm_BarReader", s.control, {}, Fire::Click,
            [] { main().Txt_InventoryNr->setText(QStringLiteral("20000")); },
            [expected] { return leadingNumber(main().Txt_InventoryNr->text()) == expected; } });
    }
    // With detection switched on and the same plus sphere in both lenses, the pair counts as a
    // reader. Typing anything into the data box must then tick Chk_Reading, which is why it is
    // cleared first.
    rows.push_back({ "Frm_BarReader", "Txt_BarData", { "Frm_BarReader::Txt_BarData_Change" }, Fire::Type,
        [] {
            options().Chk_AutoReadingDetect->setValue(1);
            main().Txt_SphereL->setText(QStringLiteral("+2.00"));
            main().Txt_SphereR->setText(QStringLiteral("+2.00"));
            main().Chk_Reading->setValue(0);
            Forms::BarReader().Txt_BarData->clear();
        },
        [] { return main().Chk_Reading->value() == 1; }, QStringLiteral("X") });
    // Typed into the bar-code window's box and expected in the main window's box of the same name.
    rows.push_back({ "Frm_BarReader", "Txt_PD", { "Frm_BarReader::Txt_PD_Change" }, Fire::Type,
        [] { Forms::BarReader().Txt_PD->clear(); }, [] { return main().Txt_PD->text() == u"63"; },
        QStringLiteral("63") });
    // The copies of the main window's boxes pass their value on.
    for (const char* copy : { "Chk_Sunglasses", "Chk_Progressive", "Chk_Reading", "Chk_Bi_Trifocal", "Chk_Scratched",
             "Chk_Male", "Chk_Either", "Chk_Female", "Chk_Child", "Chk_Small", "Chk_Medium", "Chk_Large" }) {
        const QString name = QString::fromLatin1(copy);
        // Both copies start unticked. The click reaches the bar-code window's copy, so a tick on
        // the main window's box can only have been passed on. No handler is named, as the link and
        // not a declared handler is the subject.
        rows.push_back({ "Frm_BarReader", copy, {}, Fire::Click,
            [name] {
                Forms::BarReader().findChild<CheckBox*>(name)->setValue(0);
                main().findChild<CheckBox*>(name)->setValue(0);
            },
            [name] { return main().findChild<CheckBox*>(name)->value() == 1; } });
    }
    return rows;
}

// The rows for the small dialogs and the analysis window. Most buttons here set a flag on the main
// window that tells the waiting command whether to go on, so the flag starts at the opposite
// value.
std::vector<Row> dialogRows()
{
    std::vector<Row> rows;
    // Makes an effect that asks whether the window has gone. fireAll() shows the window before
    // firing, so hidden means the button closed it.
    const auto hidden = [](const char* window) { return [window] { return !windowNamed(window)->isVisible(); }; };
    // The frame to be shown is hidden first; clicking the picture must bring it up.
    rows.push_back({ "Frm_About", "Img_Lady", { "Frm_About::Img_Lady_Click" }, Fire::Click,
        [] { Forms::About().Frm_Lady->hide(); }, [] { return Visible(Forms::About().Frm_Lady); } });
    rows.push_back({ "Frm_About", "Img_Man", { "Frm_About::Img_Man_Click" }, Fire::Click,
        [] { Forms::About().Frm_Man->hide(); }, [] { return Visible(Forms::About().Frm_Man); } });
    rows.push_back(
        { "Frm_About", "Cmd_AboutClose", { "Frm_About::Cmd_AboutClose_Click" }, Fire::Click, {}, hidden("Frm_About") });

    // The number already there is selected, so the typed 17 replaces it and is not added to it.
    rows.push_back({ "Frm_LoadRange", "Txt_LowestNr", { "Frm_LoadRange::Txt_LowestNr_Change" }, Fire::Type,
        [] { Forms::LoadRange().Txt_LowestNr->selectAll(); }, [] { return main().LowestNr == 17; },
        QStringLiteral("17") });
    // The handler runs after each of the three keys; what counts is the value it leaves after the
    // last one.
    rows.push_back({ "Frm_LoadRange", "Txt_HighestNr", { "Frm_LoadRange::Txt_HighestNr_Change" }, Fire::Type,
        [] { Forms::LoadRange().Txt_HighestNr->clear(); }, [] { return main().HighestNr == 170; },
        QStringLiteral("170") });
    // The handler is named after LoadDialog, the class that declares it, because the census builds
    // its names from the class block it finds it in. Both load windows use that handler, so both
    // name it.
    rows.push_back({ "Frm_LoadRange", "Cmd_Continue", { "LoadDialog::Cmd_Continue_Click" }, Fire::Click,
        [] { main().LoadRangeContinue = false; }, [] { return main().LoadRangeContinue; } });
    rows.push_back({ "Frm_LoadRange", "Cmd_Exit", { "LoadDialog::Cmd_Exit_Click" }, Fire::Click,
        [] { main().LoadRangeContinue = true; }, [] { return !main().LoadRangeContinue; } });
    // A minus cannot stay in the box: typing "-7" must leave "7".
    rows.push_back({ "Frm_LoadUpdate", "Txt_LowestNr", { "Frm_LoadUpdate::Txt_LowestNr_Change" }, Fire::Type,
        [] { Forms::LoadUpdate().Txt_LowestNr->clear(); },
        [] { return Forms::LoadUpdate().Txt_LowestNr->text() == u"7"; }, QStringLiteral("-7") });
    // The number is typed here but belongs to the options, so it is looked for in the options
    // window's box.
    rows.push_back({ "Frm_LoadUpdate", "Txt_MaxNrLocations", { "Frm_LoadUpdate::Txt_MaxNrLocations_Change" },
        Fire::Type, [] { Forms::LoadUpdate().Txt_MaxNrLocations->clear(); },
        [] { return options().Txt_MaxNrLocations->text() == u"123"; }, QStringLiteral("123") });
    rows.push_back({ "Frm_LoadUpdate", "Cmd_Continue", { "LoadDialog::Cmd_Continue_Click" }, Fire::Click,
        [] { main().LoadUpdateContinue = false; }, [] { return main().LoadUpdateContinue; } });
    rows.push_back({ "Frm_LoadUpdate", "Cmd_Exit", { "LoadDialog::Cmd_Exit_Click" }, Fire::Click,
        [] { main().LoadUpdateContinue = true; }, [] { return !main().LoadUpdateContinue; } });

    // The box must still be ticked when the handler has finished; a handler that undid the click
    // would fail here.
    rows.push_back({ "Frm_Notice", "Chk_WriteInventory", { "Frm_Notice::Chk_WriteInventory_Click" }, Fire::Click, {},
        [] { return Forms::Notice().Chk_WriteInventory->value() == 1; } });
    // Shared by the two notice windows through NoticeDialog, but each window has its own flag on
    // the main window. A row for each shows that the right one is set.
    rows.push_back({ "Frm_Notice", "Cmd_Continue", { "NoticeDialog::Cmd_Continue_Click" }, Fire::Click,
        [] { main().InventoryUpdateContinue = false; }, [] { return main().InventoryUpdateContinue; } });
    rows.push_back({ "Frm_Notice", "Cmd_Cancel", { "NoticeDialog::Cmd_Cancel_Click" }, Fire::Click,
        [] { main().InventoryUpdateContinue = true; }, [] { return !main().InventoryUpdateContinue; } });
    rows.push_back({ "Frm_NoticeCopy", "Chk_CopyInventory", { "Frm_NoticeCopy::Chk_CopyInventory_Click" }, Fire::Click,
        {}, [] { return Forms::NoticeCopy().Chk_CopyInventory->value() == 1; } });
    rows.push_back({ "Frm_NoticeCopy", "Chk_WriteJournal", { "Frm_NoticeCopy::Chk_WriteJournal_Click" }, Fire::Click,
        {}, [] { return Forms::NoticeCopy().Chk_WriteJournal->value() == 1; } });
    rows.push_back({ "Frm_NoticeCopy", "Cmd_Continue", { "NoticeDialog::Cmd_Continue_Click" }, Fire::Click,
        [] { main().InventoryCopyContinue = false; }, [] { return main().InventoryCopyContinue; } });
    rows.push_back({ "Frm_NoticeCopy", "Cmd_Cancel", { "NoticeDialog::Cmd_Cancel_Click" }, Fire::Click,
        [] { main().InventoryCopyContinue = true; }, [] { return !main().InventoryCopyContinue; } });

    // Here the row checks that the window closes, not the flag.
    rows.push_back({ "Frm_MaximumEntries", "Cmd_Continue", { "Frm_MaximumEntries::Cmd_Continue_Click" }, Fire::Click,
        [] { main().LoadMaxEntriesContinue = false; }, hidden("Frm_MaximumEntries") });
    rows.push_back({ "Frm_MaximumEntries", "Cmd_Cancel", { "Frm_MaximumEntries::Cmd_Cancel_Click" }, Fire::Click,
        [] { main().LoadMaxEntriesContinue = true; }, [] { return !main().LoadMaxEntriesContinue; } });

    const auto vacancy = [] { return &Forms::PrintVacancyLabels(); };
    rows.push_back({ "Frm_PrintVacancyLabels", "Cmd_Cancel", { "Frm_PrintVacancyLabels::Cmd_Cancel_Click" },
        Fire::Click, [] { main().PrintLabelsContinue = true; }, [] { return !main().PrintLabelsContinue; } });
    rows.push_back({ "Frm_PrintVacancyLabels", "Cmd_DoLabelPrint", { "Frm_PrintVacancyLabels::Cmd_DoLabelPrint_Click" },
        Fire::Click,
        [vacancy] {
            // A printer that refuses every job: the run stops and says so.
            platform::setInstalledPrintersForTest(
                { { QStringLiteral("Label Printer"), {}, platform::PrinterOutput::Refuse } },
                QStringLiteral("Label Printer"));
            // A range of two labels, 1 to 2, one copy each. SetUp() installs printers for a whole
            // test and not for a row, so the rows after this one still have the refusing printer.
            vacancy()->Opt_UPDLabels->setValue(true);
            vacancy()->Txt_FirstUPD->setText(QStringLiteral("1"));
            vacancy()->Txt_LastUPD->setText(QStringLiteral("2"));
            vacancy()->Txt_HowMany->setText(QStringLiteral("1"));
            ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        },
        [] { return ScriptedDialogs::instance().messages().size() == 1; } });
    // Printing all and the single label kinds exclude each other. This row starts from another
    // kind and expects the vacancy labels; the next two start from all and expect its tick to go.
    rows.push_back({ "Frm_PrintVacancyLabels", "Chk_PrintAll", { "Frm_PrintVacancyLabels::Chk_PrintAll_Click" },
        Fire::Click, [vacancy] { vacancy()->Opt_UPDLabels->setValue(true); },
        [vacancy] { return vacancy()->Opt_VacancyLabels->value(); } });
    rows.push_back({ "Frm_PrintVacancyLabels", "Opt_UPDLabels", { "Frm_PrintVacancyLabels::Opt_UPDLabels_Click" },
        Fire::Click, [vacancy] { vacancy()->Chk_PrintAll->setValue(1); },
        [vacancy] { return vacancy()->Chk_PrintAll->value() == 0; } });
    rows.push_back({ "Frm_PrintVacancyLabels", "Opt_UpdateLabels", { "Frm_PrintVacancyLabels::Opt_UpdateLabels_Click" },
        Fire::Click, [vacancy] { vacancy()->Chk_PrintAll->setValue(1); },
        [vacancy] { return vacancy()->Chk_PrintAll->value() == 0; } });
    rows.push_back({ "Frm_PrintVacancyLabels", "Opt_VacancyLabels",
        { "Frm_PrintVacancyLabels::Opt_VacancyLabels_Click" }, Fire::Click,
        [vacancy] {
            // Another kind is selected and the caption changed, so the click has two things to put
            // right: the selection, and the caption back to "3. Vacancy Labels".
            vacancy()->Opt_UPDLabels->setValue(true);
            vacancy()->Opt_VacancyLabels->setText(QStringLiteral("3. Selected Labels"));
        },
        [vacancy] { return vacancy()->Opt_VacancyLabels->text() == u"3. Vacancy Labels"; } });
    // A first number of 21 has to fill in 100 as the last. The handler also runs after the 2
    // alone, so only the value after the second key is compared.
    rows.push_back({ "Frm_PrintVacancyLabels", "Txt_First", { "Frm_PrintVacancyLabels::Txt_First_Change" }, Fire::Type,
        [vacancy] { vacancy()->Txt_First->clear(); }, [vacancy] { return vacancy()->Txt_Last->text() == u"100"; },
        QStringLiteral("21") });
    // The last number is set before the first box is cleared, so typing 9 makes a range of 9 to 5,
    // which must show the warning.
    rows.push_back(
        { "Frm_PrintVacancyLabels", "Txt_FirstUPD", { "Frm_PrintVacancyLabels::Txt_UPDRange_Change" }, Fire::Type,
            [vacancy] {
                vacancy()->Txt_LastUPD->setText(QStringLiteral("5"));
                vacancy()->Txt_FirstUPD->clear();
            },
            [vacancy] { return Visible(vacancy()->Lbl_TooLow); }, QStringLiteral("9") });
    // The same wrong range entered from the other end. One handler serves both boxes, and a row
    // for each shows that both are connected to it.
    rows.push_back(
        { "Frm_PrintVacancyLabels", "Txt_LastUPD", { "Frm_PrintVacancyLabels::Txt_UPDRange_Change" }, Fire::Type,
            [vacancy] {
                vacancy()->Txt_FirstUPD->setText(QStringLiteral("9"));
                vacancy()->Txt_LastUPD->clear();
            },
            [vacancy] { return Visible(vacancy()->Lbl_TooLow); }, QStringLiteral("5") });

    rows.push_back({ "Frm_InventoryAnalysis", "Cmd_Close", { "Frm_InventoryAnalysis::Cmd_Close_Click" }, Fire::Click,
        {}, hidden("Frm_InventoryAnalysis") });
    // Printing the analysis leaves a file in the data folder, which is what the row looks for.
    rows.push_back({ "Frm_InventoryAnalysis", "Cmd_Print", { "Frm_InventoryAnalysis::Cmd_Print_Click" }, Fire::Click,
        {}, [] { return !QDir(main().DataFileLocation).entryList(QDir::Files).isEmpty(); } });
    rows.push_back(
        { "Frm_InventoryAnalysis", "Lbl_ClearGlassFound", { "Frm_InventoryAnalysis::Lbl_ClearGlassFound_Click" },
            Fire::Click, [] { ScriptedDialogs::instance().answer(MsgAnswer::Ok); },
            [] { return ScriptedDialogs::instance().messages().size() == 1; } });
    return rows;
}

// The Spanish menu's items run their main-menu twin's command.
std::vector<Row> spanishMenuRows(const std::function<QString()>& lastOpened)
{
    // The names and effects follow the main menu's rows, so a command changed there has to be
    // changed here too.
    std::vector<Row> rows;
    const auto opened = [lastOpened](const char* part) {
        return [lastOpened, part] { return lastOpened().contains(QString::fromLatin1(part)); };
    };
    // Static for the same reason as the button names in optionsRows(): the rows keep pointers into
    // these strings.
    static std::deque<std::string> handlers;
    // Builds the handler's name from the item's, so "SpanishOptions" gives
    // "Frm_SpanishMenu::SpanishOptions_Click". An item that does not follow this pattern would be
    // missed by the census.
    const auto item = [](const char* name) {
        handlers.push_back(std::string("Frm_SpanishMenu::") + name + "_Click");
        return handlers.back().c_str();
    };
    // An item has either an effect to check or a window to see, or both. Those whose window alone
    // is the proof have an effect that is simply true.
    const struct {
        const char* name;
        std::function<bool()> effect;
        std::function<void()> prepare;
        const char* modal;
        const char* close;
    } items[] = {
        { "SpanishLoadInventoryFile", [] { return main().InputFileOpenError; }, {}, nullptr, nullptr },
        { "SpanishBrouseLoadInventoryFile", [] { return !main().LoadRangeContinue; }, {}, "Frm_LoadRange", "Cmd_Exit" },
        { "SpanishLoadDeletedInventory", [] { return ScriptedDialogs::instance().fileRequests().size() == 1; },
            [] { ScriptedDialogs::instance().chooseFile(std::nullopt); }, nullptr, nullptr },
        { "SpanishLoadUpdateInventory", [] { return !main().LoadUpdateContinue; }, {}, "Frm_LoadUpdate", "Cmd_Exit" },
        { "SpanishTransferToTallyra", [] { return main().Txt_Status->text() != u"sentinel"; }, {}, nullptr, nullptr },
        { "SpanishCreateVacancyListFile", [] { return !main().LoadMaxEntriesContinue; }, {}, "Frm_MaximumEntries",
            "Cmd_Cancel" },
        { "SpanishPrintUpdateAndOrdinaryVacancyLabels", [] { return !main().PrintLabelsContinue; }, {},
            "Frm_PrintVacancyLabels", "Cmd_Cancel" },
        { "SpanishRemoveReadersFromInventory", [] { return main().Txt_Status->text() != u"sentinel"; }, {}, nullptr,
            nullptr },
        { "SpanishErrorReport", opened("Errors_Report"), {}, nullptr, nullptr },
        { "SpanishRejectedItemReport", opened("Rejected_Report"), {}, nullptr, nullptr },
        { "SpanishVacancyReport", opened("Inventory_report"), {}, nullptr, nullptr },
        { "SpanishGenderReport", opened("Gender_report"), {}, nullptr, nullptr },
        { "SpanishInventoryAnalysisReport", [] { return true; }, {}, "Frm_InventoryAnalysis", "Cmd_Close" },
        { "SpanishClearGlassReport", [] { return ScriptedDialogs::instance().messages().size() == 1; },
            [] { ScriptedDialogs::instance().answer(MsgAnswer::Ok); }, nullptr, nullptr },
        { "SpanishDisplayListOfReadersInInventory", opened("Reader_Inventory_Report"), {}, nullptr, nullptr },
        { "SpanishOptions", [] { return true; }, {}, "Frm_GetOptions", nullptr },
        { "SpanishHelpBuildInventory", opened("Build_Inventory_Help"), {}, nullptr, nullptr },
        { "SpanishFileOptionsHelp", opened("File_Options_Help"), {}, nullptr, nullptr },
        { "SpanishReportsOptionHelp", opened("Reports_Options_Help"), {}, nullptr, nullptr },
        { "SpanishManualDataEntryHelp", opened("Manual_Entry_Help"), {}, nullptr, nullptr },
        { "SpanishBarcodeDataEntryHelp", opened("Barcode_Entry_Help"), {}, nullptr, nullptr },
        { "SpanishLensmeterDataEntryHelp", opened("Lensmeter_Help"), {}, nullptr, nullptr },
        { "SpanishPrinterHelp", opened("Printer_Help"), {}, nullptr, nullptr },
        { "SpanishHelp_About", [] { return true; }, {}, "Frm_About", "Cmd_AboutClose" },
        { "SpanishPrintVacancy", opened("Print-Vacancy-Labels"), {}, nullptr, nullptr },
    };
    for (const auto& i : items)
        rows.push_back(
            { "Frm_SpanishMenu", i.name, { item(i.name) }, Fire::Trigger, i.prepare, i.effect, {}, i.modal, i.close });
    return rows;
}

// The fixture for all the tables. It records what would leave the program, an opened document or
// the end of the run, in its own members, and hands the rows functions to read them.
class ControlFiring : public WindowTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the steps below use the folder and the environment it sets
        // up.
        WindowTest::SetUp();
        ScriptedDialogs::instance().reset();
        // Without the hook the exit row would end the test run itself; with it the code is just
        // noted.
        platform::setEndProgramHookForTest([this](int code) { m_endCode = code; });
        // Answers as if the document had opened and keeps its path. No viewer starts, and the rows
        // can tell which document was asked for.
        platform::setViewerForTest([this](platform::ViewerKind, const QString& path) {
            m_lastOpened = path;
            return platform::OpenResult { true, false, {} };
        });
        // Two printers, with the office one as the default, so that choosing the label printer is
        // a change that can be seen.
        platform::setInstalledPrintersForTest(
            { { QStringLiteral("Office Printer"), {} }, { QStringLiteral("Label Printer"), {} } },
            QStringLiteral("Office Printer"));
        const QString programs = m_root.filePath(QStringLiteral("Programs/Vistrel"));
        QDir().mkpath(programs);
        // Makes an empty document for each topic in both endings, 9 times 2, so 18 files. They
        // need no content, because the viewer is replaced; they only have to be there to be found.
        for (const char* topic :
            { "Build_Inventory_Help", "File_Options_Help", "Reports_Options_Help", "Manual_Entry_Help",
                "Barcode_Entry_Help", "Lensmeter_Help", "Printer_Help", "Print-Vacancy-Labels", "Options_Help" }) {
            for (const char* ending : { "-1.pdf", "-2.pdf" }) {
                QFile document(programs + u'/' + QString::fromLatin1(topic) + QString::fromLatin1(ending));
                // A failure here ends SetUp(), and the test body is then not run.
                ASSERT_TRUE(document.open(QIODevice::WriteOnly));
            }
        }
        m_programs = m_root.filePath(QStringLiteral("Programs"));
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they have to go before it does.
        platform::setEndProgramHookForTest({});
        platform::setViewerForTest({});
        platform::useRealPrinters();
        WindowTest::TearDown();
    }

    // Every window made afresh, in English, on slot 1, with nothing unsaved.
    void freshWindows()
    {
        // The old windows go first, and the dialogs' script is reset after that, so nothing asked
        // while they were closing counts for the next row.
        Forms::unloadAll();
        ScriptedDialogs::instance().reset();
        Frm_Vistrel& m = main();
        // Set on the main window before the options window is touched below.
        m.LanguageNumber = 1;
        m.ProgramFilesLocation = QDir::toNativeSeparators(m_programs);
        const QString data = m_root.filePath(QStringLiteral("Documents/Glasses_Data"));
        const QString inventory = m_root.filePath(QStringLiteral("Inventory"));
        // The folders are made here because later steps expect them to exist; making one that is
        // already there does no harm.
        QDir().mkpath(data);
        QDir().mkpath(inventory);
        m.DataFileLocation = data;
        m.InventoryLocation = data;
        m.OptionsFileLocation = m_root.filePath(QStringLiteral("AllUsers"));
        m.InventoryDataFileLocation = m_root.filePath(QStringLiteral("Documents/Tallyra"));
        QDir().mkpath(m.InventoryDataFileLocation);
        options().Txt_FilePath->setText(inventory + u'/');
        m.show();
        m.Frm_Entry->show();
        // A text the program does not write itself. Rows whose command reports on the status line
        // only ask whether it has been replaced.
        m.Txt_Status->setText(QStringLiteral("sentinel"));
        // The two records are cleared last, so that nothing from making the windows is taken for
        // the work of a handler. -1 stands for a program that has not ended.
        m_lastOpened.clear();
        m_endCode = -1;
    }

    // The function reads the member when it is called, not now. It points to the fixture and must
    // not be used after it.
    std::function<QString()> lastOpened()
    {
        return [this] { return m_lastOpened; };
    }
    std::function<int()> endCode()
    {
        return [this] { return m_endCode; };
    }
    // Used by the census alone. A new table of rows has to be added here as well as to a test that
    // fires it, or its handlers count as missing.
    std::vector<Row> allRows()
    {
        std::vector<Row> rows = mainWindowRows(lastOpened(), endCode());
        for (auto part :
            { optionsRows(lastOpened(), endCode()), barReaderRows(), dialogRows(), spanishMenuRows(lastOpened()) })
            rows.insert(rows.end(), part.begin(), part.end());
        return rows;
    }

    // Fires each row's control on windows just made and looks for its effect.
    void fireAll(const std::vector<Row>& rows)
    {
        // For each row the order is fixed: fresh windows, the window shown, prepare, the closing
        // of a modal window set up, the firing, the checks. An ASSERT in this loop ends the whole
        // table, while a failed EXPECT lets the next row run.
        for (const Row& row : rows) {
            // Names window, control and first handler in each failure. Rows without a handler give
            // an empty name, since there is no first element to read.
            SCOPED_TRACE(
                std::string(row.window) + "." + row.control + " " + (row.handlers.empty() ? "" : row.handlers[0]));
            freshWindows();
            QWidget* window = windowNamed(QString::fromLatin1(row.window));
            ASSERT_NE(window, nullptr);
            // The main window has been shown by freshWindows() already.
            if (window != &main())
                window->show(); // modeless here: a test never waits on a window
            // After the window is shown, so that what prepare hides or fills in is not undone by
            // the showing.
            if (row.prepare)
                row.prepare();
            // Searched as a QObject, so that menu items are found as well as widgets.
            QObject* target = window->findChild<QObject*>(QString::fromLatin1(row.control));
            ASSERT_NE(target, nullptr) << "no control named so";
            // Shared with the polling, which may still hold it when this row is over.
            auto seen = std::make_shared<bool>(false);
            if (row.modal) {
                const QString close = row.modalClose ? QString::fromLatin1(row.modalClose) : QString();
                whenModal(
                    QString::fromLatin1(row.modal),
                    [close](QWidget* modal) {
                        if (close.isEmpty())
                            modal->hide();
                        else
                            QTest::mouseClick(modal->findChild<QWidget*>(close), Qt::LeftButton);
                    },
                    seen);
            }
            // For a row with a modal window this returns only after the function set up above has
            // closed that window.
            fire(target, row);
            // Gives work the handler has put off to the event loop a chance to run before the
            // effect is checked.
            QCoreApplication::processEvents();
            if (row.modal) {
                EXPECT_TRUE(*seen) << "its window did not come up";
            }
            EXPECT_TRUE(row.effect()) << "the handler did not run";
            // A scripted answer left over means that a question expected by the row was not asked.
            // It is checked here because the next row resets the script.
            ScriptedDialogs::instance().expectAllUsed();
        }
    }

    QString m_programs;
    QString m_lastOpened;
    // The code the program asked to end with, or -1 while it has not.
    int m_endCode = -1;
};

// Each table is fired by a test of its own, so the recorders and printers are set up anew between
// tables.
TEST_F(ControlFiring, MainWindow)
{
    fireAll(mainWindowRows(lastOpened(), endCode()));
}

TEST_F(ControlFiring, OptionsDialog)
{
    fireAll(optionsRows(lastOpened(), endCode()));
}

TEST_F(ControlFiring, BarCodeWindow)
{
    fireAll(barReaderRows());
}

TEST_F(ControlFiring, SmallDialogsAndTheAnalysisWindow)
{
    fireAll(dialogRows());
}

TEST_F(ControlFiring, SpanishMenu)
{
    fireAll(spanishMenuRows(lastOpened()));
}

// Alt+X, the Exit button's access key, in either language.
TEST_F(ControlFiring, ExitButtonsAccessKeyEndsTheProgram)
{
    // The key differs with the language: X in English and S in Spanish.
    for (const auto& [language, key] : { std::pair { 1, Qt::Key_X }, std::pair { 2, Qt::Key_S } }) {
        SCOPED_TRACE(language);
        freshWindows();
        main().LanguageNumber = static_cast<qint16>(language);
        // The two boxes are set to agree with the number, so the captions and their access keys
        // are those of that language.
        main().Chk_SelectEnglish->setValue(language == 1);
        main().Chk_SelectSpanish->setValue(language == 2);
        main().activateWindow();
        // A key sent through the window system reaches the access keys only of an active window,
        // so the test waits for that and stops if it does not come about.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        // Through the window system, where access keys are matched.
        QTest::keyClick(main().windowHandle(), key, Qt::AltModifier);
        // An access key presses the button as a click does, with the
        // button's own short press shown first.
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_endCode == 0; }));
    }
}

// The handlers the windows declare, read from their headers: each must have
// a row above, so a new one cannot be left unconnected unseen.
TEST_F(ControlFiring, EveryDeclaredHandlerHasARow)
{
    // Gathered as a set, since a handler may stand in several rows, such as the one of LoadDialog.
    QSet<QString> covered;
    for (const Row& row : allRows()) {
        for (const char* handler : row.handlers)
            covered.insert(QString::fromLatin1(handler));
    }
    // Takes a class from its head at the start of a line to the first "};" at the start of a line,
    // so the end of an indented nested type does not cut it short. A forward declaration has a
    // semicolon before any brace and is passed over.
    const QRegularExpression classBlock(QStringLiteral("^class (\\w+)[^;{]*\\{(.*?)^\\};"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    // Finds only handlers that return void, take no arguments and end in _Click, _DblClick or
    // _Change. One declared in another form is not counted.
    const QRegularExpression handler(QStringLiteral("void (\\w+_(?:Click|DblClick|Change))\\(\\)"));
    int declared = 0;
    QDirIterator headers(
        QStringLiteral(VISTREL_SOURCE_DIR), { QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile file(headers.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto block = classBlock.globalMatch(text); block.hasNext();) {
            const auto match = block.next();
            for (auto found = handler.globalMatch(match.captured(2)); found.hasNext();) {
                // Joined as the rows write it: Cmd_Save_Click in the block of Frm_BarReader
                // becomes "Frm_BarReader::Cmd_Save_Click".
                const QString name = match.captured(1) + QStringLiteral("::") + found.next().captured(1);
                ++declared;
                // An EXPECT, so that one run lists the uncovered handlers together.
                EXPECT_TRUE(covered.contains(name)) << name.toStdString() << " has no firing row";
            }
        }
    }
    // Guards the census itself. With a wrong folder or a pattern that no longer fits the headers,
    // the loops would find nothing and the test would pass without having compared anything.
    EXPECT_GT(declared, 150);
}

} // namespace
