// One inventory analysis in the shown analysis window over a full stock,
// beside the plain cost of reading a full inventory file's bytes and
// splitting them on commas.
#include "app/forms.h"
#include "bench_support.h"
#include "entry/Frm_Vistrel.h"
#include "platform/text_file.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "store/inventory_record.h"
#include "store/number_forms.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString& inventoryFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        writeFullInventory(p);
        return p;
    }();
    return path;
}

void BM_Baseline_ReadAndSplit(benchmark::State& state)
{
    readAndSplitBaseline(state, inventoryFile());
}
BENCHMARK(BM_Baseline_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_InventoryAnalysisInShownWindow(benchmark::State& state)
{
    Frm_Vistrel& main = Forms::Vistrel();
    main.LanguageNumber = 1;
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n) {
        InventorySlot& slot = main.InventoryTable[n];
        slot.Occupied = true;
        slot.LeftSphere = -0.25 * (n % 40);
        slot.LeftCylinder = -0.25 * (n % 9);
        slot.LeftAxis = n % 180;
        slot.RightSphere = 0.25 * (n % 33);
        slot.RightCylinder = -0.25 * (n % 5);
        slot.RightAxis = (n * 7) % 181;
        slot.BiTrifocal = n % 7 == 0;
    }
    main.MaximumInventoryNr = InventoryTable::MaxEntries;
    Frm_InventoryAnalysis& window = Forms::InventoryAnalysis();
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        main.InventoryAnalysis();
    benchmark::DoNotOptimize(window.Txt_Total->text());
    window.hide();
}
BENCHMARK(BM_InventoryAnalysisInShownWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The file is written before anything is timed.
    return runBenchmarksOffscreen(argc, argv, [] { inventoryFile(); });
}
