// Each main control of the main window fired as the operator fires it, on a
// full inventory: a real click, or the menu item triggered, with every box,
// file chooser and window it raises answered as a volunteer would. A round
// times the click and the events it leaves, until the screen is painted; the
// figures are the median and the worst of five rounds.
#include "app/forms.h"
#include "bench_support.h"
#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "platform/printers.h"
#include "platform/text_file.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_Notice.h"
#include "store/inventory_record.h"
#include "store/number_forms.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"
#include "texts/text_numbers.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::MsgAnswer;

constexpr int kRounds = 5;
constexpr int kDeletedPairs = 1000; // the pairs a deleted list hands back
constexpr int kUpdatePairs = 100;

Frm_Vistrel& main()
{
    return Forms::Vistrel();
}

// The program's folders in a temporary folder and its start on a full
// inventory, with the viewer, the printer and the boxes replaced by the seams
// the tests use.
struct Fixture {
    QTemporaryDir root;
    QString inventory;
    QString otherInventory; // a copy, for the browse-load
    QString updateFile;
    QString deletedList;
    QString labels; // where the label printer's PDFs land
    int opened = 0; // files handed to the viewer
    ::InventoryTable full; // the table as the start loaded it

    Fixture()
        : inventory(writeProgramFolders(root.path(), { { 4, "YES" } })) // labels printed
    {
        const QString documents = root.filePath(QStringLiteral("Documents"));
        otherInventory = documents + QStringLiteral("/Inventory_copy.txt");
        QFile::copy(inventory, otherInventory);
        updateFile = documents + QStringLiteral("/Update.txt");
        deletedList = documents + QStringLiteral("/Deleted_Rejected.txt");
        QStringList update, deleted;
        for (int n = 1; n <= kDeletedPairs; ++n) {
            const QString line = benchmarkPair(n).record().line();
            deleted << line;
            if (n <= kUpdatePairs)
                update << line;
        }
        platform::writeLines(updateFile, update, platform::WriteMode::Replace);
        platform::writeLines(deletedList, deleted, platform::WriteMode::Replace);

        labels = root.filePath(QStringLiteral("Labels"));
        QDir().mkpath(labels);
        platform::setInstalledPrintersForTest({ { QStringLiteral("Label Printer"), platform::labelPrinterPapers(),
                                                  platform::PrinterOutput::PdfFolder, labels } },
            QStringLiteral("Label Printer"));
        platform::setViewerForTest([this](platform::ViewerKind, const QString&) {
            ++opened;
            return platform::OpenResult { true, false, {} };
        });
        platform::setDialogResponder(&ScriptedDialogs::instance());

        Frm_Vistrel& window = main();
        window.Form_Load();
        window.show();
        QCoreApplication::processEvents();
        full = window.InventoryTable;
    }
};

Fixture* fixture = nullptr;

// What a round's preparation noted, for the check of its effect.
struct Noted {
    qint64 inventorySize = 0;
    QDateTime inventoryWritten;
    int opened = 0;
    qsizetype labels = 0;
    int readerHeight = 0; // in twips
} noted;

qsizetype labelCount()
{
    return QDir(fixture->labels).entryList(QDir::Files).size();
}

// A button as the operator clicks it: a box on its mark, anything else in
// its middle. Only what is on the screen can be clicked.
bool click(QWidget* control)
{
    if (!control->isVisible())
        return false;
    if (qobject_cast<QCheckBox*>(control))
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    else
        QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// Runs `act` once `window` is up modally. A modal window that is not the one
// awaited, or that never leaves, is closed after a bounded number of rounds of
// the event loop, so that no round ever waits on a window.
std::shared_ptr<bool> whenUp(QWidget* window, std::function<void()> act)
{
    auto live = std::make_shared<bool>(true);
    constexpr int kRoundsAwaited = 200000;
    pollEventLoop(
        [=](int round) {
            if (!*live)
                return true;
            QWidget* up = QApplication::activeModalWidget();
            if (up == window) {
                *live = false;
                act();
                return true;
            }
            if (round == kRoundsAwaited - 1 && up)
                up->hide();
            return false;
        },
        kRoundsAwaited);
    return live;
}

// The slot shown afresh, as the program shows it when the number changes.
void showNumber(int number)
{
    main().Txt_InventoryNr->setText(QStringLiteral("1"));
    main().Txt_InventoryNr->setText(QString::number(number));
}

// A pair keyed in through the keypad over the one shown.
void typePair()
{
    Frm_Vistrel& w = main();
    const std::pair<TextBox*, const char*> values[] = { { w.Txt_SphereL, "-2.25" }, { w.Txt_CylinderL, "-0.75" },
        { w.Txt_AxisL, "90" }, { w.Txt_SphereR, "-1.50" }, { w.Txt_CylinderR, "-1.25" }, { w.Txt_AxisR, "175" } };
    for (const auto& [box, value] : values) {
        w.Txt_Value->setText(QString::fromLatin1(value));
        click(box);
    }
}

int numberShown()
{
    return int(leadingNumber(main().Txt_InventoryNr->text()));
}

// Bar-code entry ticked afresh, as the operator does it, when the capture
// button is not on the screen.
void showCaptureButton()
{
    CheckBox* barCode = main().Chk_BarcodeDataEntry;
    if (main().Cmd_BarCapture->isVisible())
        return;
    if (barCode->value() == 1)
        click(barCode);
    click(barCode);
}

// The options dialog's Read File Into Memory as the operator sets it there.
void readIntoMemory(bool on)
{
    Frm_GetOptions& options = Forms::GetOptions();
    if ((options.Chk_ReadFileIntoMemory->value() == 1) == on)
        return;
    const auto awaited = whenUp(&options, [&options] {
        click(options.Chk_ReadFileIntoMemory);
        click(options.Cmd_Continue);
    });
    main().Options->trigger();
    *awaited = false;
}

// One control: what brings each round to the same state (untimed), the
// click (timed), and what shows it did its work.
struct Control {
    const char* name;
    std::function<void(int round)> prepare;
    std::function<bool()> fire; // false: the control was not on the screen
    std::function<bool()> done;
    std::vector<MsgAnswer> answers = {}; // the boxes it asks, in order
    std::vector<QString> files = {}; // what the file choosers it opens are given
    // The window it shows modally and what the operator does there.
    std::function<QWidget*()> modal = {};
    std::function<void()> inModal = {};
    bool inBarReader = false; // clicked in the bar-code window the capture button opens
    std::function<void()> after = {}; // puts back what `prepare` changed beyond the round
};

QString describe(const std::vector<platform::MessageRequest>& asked)
{
    QString text;
    for (const auto& box : asked)
        text += QStringLiteral(" [") + box.title + QStringLiteral(": ") + box.text + u']';
    return text;
}

// One round: the state set, the click timed; the fault, if any, in `fault`.
double roundMilliseconds(const Control& c, int round, QString& fault)
{
    ScriptedDialogs& dialogs = ScriptedDialogs::instance();
    Frm_Vistrel& w = main();
    // The full inventory as the start loaded it: a clear or a deleted list
    // in the round before freed slots.
    w.InventoryTable = fixture->full;
    showNumber(100);
    if (c.prepare)
        c.prepare(round);
    QCoreApplication::processEvents();
    dialogs.reset();
    for (MsgAnswer answer : c.answers)
        dialogs.answer(answer);
    for (const QString& file : c.files)
        dialogs.chooseFile(file);

    std::shared_ptr<bool> modalAwaited;
    if (c.modal)
        modalAwaited = whenUp(c.modal(), c.inModal);
    bool onScreen = true;
    double milliseconds = 0;
    const auto timed = [&] {
        QElapsedTimer timer;
        timer.start();
        onScreen = c.fire();
        QCoreApplication::processEvents();
        milliseconds = double(timer.nsecsElapsed()) / 1e6;
    };
    if (c.inBarReader) {
        Frm_BarReader& reader = Forms::BarReader();
        const auto readerAwaited = whenUp(&reader, [&] {
            timed();
            if (reader.isVisible())
                click(reader.Cmd_BarReaderHide);
        });
        showCaptureButton();
        if (!click(w.Cmd_BarCapture))
            fault = QStringLiteral("the capture button is not on the screen");
        else if (*readerAwaited)
            fault = QStringLiteral("the bar-code window did not come up");
        *readerAwaited = false;
    } else {
        timed();
    }
    if (modalAwaited && *modalAwaited)
        fault = QStringLiteral("its window did not come up");
    if (modalAwaited)
        *modalAwaited = false;
    if (!onScreen)
        fault = QStringLiteral("the control is not on the screen");
    else if (dialogs.messages().size() != c.answers.size())
        fault = QStringLiteral("it asked %1 boxes, %2 awaited:").arg(dialogs.messages().size()).arg(c.answers.size())
            + describe(dialogs.messages());
    else if (dialogs.fileRequests().size() != c.files.size())
        fault = QStringLiteral("it opened %1 file choosers, %2 awaited")
                    .arg(dialogs.fileRequests().size())
                    .arg(c.files.size());
    else if (fault.isEmpty() && !c.done())
        fault = QStringLiteral("its effect is not seen");
    if (!fault.isEmpty())
        fault += QStringLiteral(" (status: ") + w.Txt_Status->text() + u')';
    if (c.after)
        c.after();
    return milliseconds;
}

void runControl(benchmark::State& state, const Control& c)
{
    std::vector<double> times;
    for (auto _ : state) {
        QString fault;
        const double milliseconds = roundMilliseconds(c, int(times.size()), fault);
        if (!fault.isEmpty()) {
            state.SkipWithError(fault.toStdString().c_str());
            break;
        }
        times.push_back(milliseconds);
        state.SetIterationTime(milliseconds / 1e3);
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

// A menu item, as its click or its key triggers it.
std::function<bool()> trigger(QAction* Frm_Vistrel::*item)
{
    return [item] {
        (main().*item)->trigger();
        return true;
    };
}

std::function<bool()> clickOn(CommandButton* Frm_Vistrel::*button)
{
    return [button] { return click(main().*button); };
}

std::function<bool()> clickInReader(CommandButton* Frm_BarReader::*button)
{
    return [button] { return click(Forms::BarReader().*button); };
}

std::function<bool()> statusHas(const char* words)
{
    return [words] { return main().Txt_Status->text().contains(QString::fromLatin1(words)); };
}

std::vector<Control> controls()
{
    std::vector<Control> rows;
    const auto typedAt200 = [](int round) {
        showNumber(200 + round);
        typePair();
        noted.inventorySize = QFileInfo(fixture->inventory).size();
    };
    const auto saved
        = [] { return QFileInfo(fixture->inventory).size() > noted.inventorySize && !main().unsavedPairOnScreen(); };
    rows.push_back({ "SaveClear", typedAt200, clickOn(&Frm_Vistrel::Cmd_SaveClear), saved, { MsgAnswer::Yes } });

    // A full inventory has no vacant number: from either end each looks
    // through every slot and stays.
    const auto atFirst = [](int) { showNumber(1); };
    const auto atLast = [](int) { showNumber(::InventoryTable::MaxEntries); };
    const auto stayedAtFirst = [] { return numberShown() == 1; };
    const auto stayedAtLast = [] { return numberShown() == ::InventoryTable::MaxEntries; };
    rows.push_back({ "NextEmpty", atFirst, clickOn(&Frm_Vistrel::Cmd_NextBlank), stayedAtFirst });
    rows.push_back({ "LastEmpty", atLast, clickOn(&Frm_Vistrel::Cmd_LastBlank), stayedAtLast });
    const auto at20000 = [](int) { showNumber(20000); };
    const struct {
        const char* name;
        CommandButton* Frm_Vistrel::*button;
        int step;
    } steps[] = {
        { "Up1", &Frm_Vistrel::Cmd_UpInvNr1, 1 },
        { "Up10", &Frm_Vistrel::Cmd_UpInvNr10, 10 },
        { "Up100", &Frm_Vistrel::Cmd_UpInvNr100, 100 },
        { "Up1000", &Frm_Vistrel::Cmd_UpInvNr1000, 1000 },
        { "Up10000", &Frm_Vistrel::Cmd_UpInvNr10000, 10000 },
        { "Down1", &Frm_Vistrel::Cmd_DownInvNr1, -1 },
        { "Down10", &Frm_Vistrel::Cmd_DownInvNr10, -10 },
        { "Down100", &Frm_Vistrel::Cmd_DownInvNr100, -100 },
        { "Down1000", &Frm_Vistrel::Cmd_DownInvNr1000, -1000 },
        { "Down10000", &Frm_Vistrel::Cmd_DownInvNr10000, -10000 },
    };
    for (const auto& s : steps)
        rows.push_back({ s.name, at20000, clickOn(s.button), [to = 20000 + s.step] { return numberShown() == to; } });

    // The pair just saved comes back onto the screen. The button shows only
    // while the inventory is not read into memory.
    const auto afterSave = [](int round) {
        readIntoMemory(false);
        showNumber(400 + round);
        typePair();
        ScriptedDialogs::instance().answer(MsgAnswer::Yes);
        click(main().Cmd_SaveClear);
    };
    Control recall { "RecallLastEntry", afterSave, clickOn(&Frm_Vistrel::Cmd_RecallLast),
        [] { return main().Txt_SphereL->text().contains(QStringLiteral("2.25")); } };
    recall.after = [] { readIntoMemory(true); };
    rows.push_back(recall);
    rows.push_back({ "ClearRecord", [](int) { showNumber(300); }, clickOn(&Frm_Vistrel::Cmd_ClearRecord),
        [] { return !main().InventoryTable[300].Occupied; }, { MsgAnswer::Yes } });

    const auto fullyLoaded = [] { return !main().InputFileOpenError && statusHas("32401")(); };
    rows.push_back({ "LoadInventoryFile", {}, trigger(&Frm_Vistrel::LoadInventoryFile), fullyLoaded });
    rows.push_back({ "BrowseLoadInventoryFile", {}, trigger(&Frm_Vistrel::BrouseLoadInventoryFile), fullyLoaded, {},
        { fixture->otherInventory }, [] { return &Forms::LoadRange(); },
        [] { click(Forms::LoadRange().Cmd_Continue); } });
    // On a full inventory the update finds no vacant number and says so.
    rows.push_back({ "LoadUpdateInventory", {}, trigger(&Frm_Vistrel::LoadUpdateInventory),
        statusHas("No vacant number left"), {}, { fixture->updateFile }, [] { return &Forms::LoadUpdate(); },
        [] {
            Frm_LoadUpdate& dialog = Forms::LoadUpdate();
            dialog.Txt_LowestNr->setText(QStringLiteral("1"));
            click(dialog.Cmd_Continue);
        } });
    rows.push_back({ "LoadDeletedInventory", {}, trigger(&Frm_Vistrel::LoadDeletedInventory),
        [] { return main().InventoryTable.occupiedCount() == ::InventoryTable::MaxEntries - kDeletedPairs; }, {},
        { fixture->deletedList } });

    // Each report is written and handed to the viewer.
    const auto countOpened = [](int) { noted.opened = fixture->opened; };
    const auto viewed = [] { return fixture->opened == noted.opened + 1; };
    const struct {
        const char* name;
        QAction* Frm_Vistrel::*item;
    } reports[] = {
        { "ErrorReport", &Frm_Vistrel::ErrorReport },
        { "RejectedItemReport", &Frm_Vistrel::RejectedItemReport },
        { "VacancyReport", &Frm_Vistrel::VacancyReport },
        { "GenderReport", &Frm_Vistrel::GenderReport },
        { "DisplayListOfReadersInInventory", &Frm_Vistrel::DisplayListOfReadersInInventory },
    };
    for (const auto& r : reports)
        rows.push_back({ r.name, countOpened, trigger(r.item), viewed });
    const auto analysisWindow = [] { return &Forms::InventoryAnalysis(); };
    const auto closeAnalysis = [] { click(Forms::InventoryAnalysis().Cmd_Close); };
    rows.push_back({ "InventoryAnalysisReport", {}, trigger(&Frm_Vistrel::InventoryAnalysisReport),
        [] { return main().AnalysisDone; }, {}, {}, analysisWindow, closeAnalysis });
    // It reports on the analysis before it: one is run first.
    rows.push_back({ "ClearGlassReport",
        [analysisWindow, closeAnalysis](int) {
            const auto awaited = whenUp(analysisWindow(), closeAnalysis);
            main().InventoryAnalysisReport->trigger();
            *awaited = false;
            noted.opened = fixture->opened;
        },
        trigger(&Frm_Vistrel::ClearGlassReport), viewed });

    rows.push_back(
        { "WriteSortedInventory", [](int) { noted.inventoryWritten = QFileInfo(fixture->inventory).lastModified(); },
            clickOn(&Frm_Vistrel::Cmd_ReWriteInventory),
            [] { return QFileInfo(fixture->inventory).lastModified() > noted.inventoryWritten; }, {}, {},
            [] { return &Forms::Notice(); }, [] { click(Forms::Notice().Cmd_Continue); } });

    // A stored pair shown afresh each round: the same label again would wait
    // for the entry to change.
    const auto storedPair = [](int round) {
        showNumber(101 + 3 * round);
        noted.labels = labelCount();
    };
    const auto printed = [] {
        return main().Lbl_PrintSuccess->text().endsWith(QStringLiteral("printed successfully..."))
            && labelCount() > noted.labels;
    };
    rows.push_back({ "PrintSelection", storedPair, clickOn(&Frm_Vistrel::Cmd_PrintSelection), printed });

    rows.push_back({ "Options", {}, trigger(&Frm_Vistrel::Options), [] { return !Forms::GetOptions().isVisible(); }, {},
        {}, [] { return &Forms::GetOptions(); }, [] { click(Forms::GetOptions().Cmd_Continue); } });

    // Spanish from English, then back: the rows after it read English words.
    rows.push_back({ "SelectSpanish",
        [](int) {
            if (main().LanguageNumber != 1)
                click(main().Chk_SelectEnglish);
        },
        [] { return click(main().Chk_SelectSpanish); }, [] { return main().LanguageNumber == 2; } });
    rows.push_back({ "SelectEnglish",
        [](int) {
            if (main().LanguageNumber != 2)
                click(main().Chk_SelectSpanish);
        },
        [] { return click(main().Chk_SelectEnglish); }, [] { return main().LanguageNumber == 1; } });

    // The bar-code window, opened by its button; the switch to the keypad last.
    rows.push_back({ "BarCapture", [](int) { showCaptureButton(); }, clickOn(&Frm_Vistrel::Cmd_BarCapture),
        [] { return !Forms::BarReader().isVisible(); }, {}, {}, [] { return &Forms::BarReader(); },
        [] { click(Forms::BarReader().Cmd_BarReaderHide); } });
    const auto inReader = [](const char* name, std::function<void(int)> prepare, CommandButton* Frm_BarReader::*button,
                              std::function<bool()> done, std::vector<MsgAnswer> answers = {}) {
        Control c { name, std::move(prepare), clickInReader(button), std::move(done), std::move(answers) };
        c.inBarReader = true;
        return c;
    };
    rows.push_back(inReader("BarReader_Save", typedAt200, &Frm_BarReader::Cmd_Save, saved, { MsgAnswer::Yes }));
    rows.push_back(inReader(
        "BarReader_ClearRecord", [](int) { showNumber(300); }, &Frm_BarReader::Cmd_ClearRecord,
        [] { return !main().InventoryTable[300].Occupied; }, { MsgAnswer::Yes }));
    rows.push_back(inReader("BarReader_Print", storedPair, &Frm_BarReader::Cmd_Print, printed));
    rows.push_back(inReader("BarReader_NextEmpty", atFirst, &Frm_BarReader::Cmd_NextBlank, stayedAtFirst));
    rows.push_back(inReader("BarReader_LastEmpty", atLast, &Frm_BarReader::Cmd_LastBlank, stayedAtLast));
    // Only from its normal height does it expand: at its first showing the
    // window is not at it yet, and the click brings it there.
    rows.push_back(inReader(
        "BarReader_ExpandWindow", [](int) { noted.readerHeight = Forms::BarReader().HeightTwips(); },
        &Frm_BarReader::Cmd_ExpandWindow,
        [] {
            constexpr int kNormalHeight = 1995;
            const int caption = noted.readerHeight == kNormalHeight ? TextNr::ShrinkWindow : TextNr::ExpandWindow;
            return Forms::BarReader().Cmd_ExpandWindow->text() == main().Translate(main().LanguageNumber, caption);
        }));
    rows.push_back(inReader(
        "BarReader_Hide", {}, &Frm_BarReader::Cmd_BarReaderHide, [] { return !Forms::BarReader().isVisible(); }));
    rows.push_back(inReader("BarReader_SwitchKeyboard", {}, &Frm_BarReader::Cmd_SwitchKeyboard,
        [] { return main().TypeLensmeter == u"KEYBOARD INPUT"; }));
    return rows;
}

void registerControls()
{
    static const std::vector<Control> rows = controls();
    for (const Control& c : rows) {
        benchmark::RegisterBenchmark(
            (std::string("BM_Click/") + c.name).c_str(), [&c](benchmark::State& state) { runControl(state, c); })
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The start on the full inventory comes before anything is timed.
    return runBenchmarksOffscreen(argc, argv, [] {
        static Fixture start;
        fixture = &start;
        if (!ScriptedDialogs::instance().messages().empty())
            qWarning("the start asked:%s", qPrintable(describe(ScriptedDialogs::instance().messages())));
        registerControls();
    });
}
