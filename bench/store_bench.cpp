// Reading and writing a full inventory, beside the plain cost of reading the
// same bytes and splitting them on commas.
#include "platform/text_file.h"
#include "store/field_reader.h"
#include "store/inventory_record.h"
#include "store/number_forms.h"
#include "store/sorted_rewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

RecordValues valuesFor(int number)
{
    RecordValues v;
    v.InventoryNr = QString::number(number);
    v.LeftSphere = formatNumber(-0.25 * (number % 40), u"##.00");
    v.LeftCylinder = formatNumber(-0.25 * (number % 9), u"##.00");
    v.LeftAxis = QString::number(number % 180);
    v.RightSphere = formatNumber(0.25 * (number % 33), u"##.00");
    v.RightADD = number % 3 ? QString() : QStringLiteral("2.50");
    v.Size = QStringLiteral("M");
    v.GenderCode = number % 4;
    v.Comment = QStringLiteral("Box 12");
    v.Tag = QStringLiteral("On AL200 by: AB");
    v.Date = QStringLiteral("1/17/2022");
    v.Time = QStringLiteral("3:05:09 PM");
    return v;
}

const QString& inventoryFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("Total_Inventory.txt"));
        QStringList lines;
        for (int n = 1; n <= InventoryTable::MaxEntries; ++n)
            lines << buildInventoryRecord(valuesFor(n)).line();
        platform::writeLines(p, lines, platform::WriteMode::Replace);
        return p;
    }();
    return path;
}

void BM_Baseline_ReadAndSplit(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(inventoryFile());
        file.open(QIODevice::ReadOnly);
        const QByteArrayList fields = file.readAll().split(',');
        benchmark::DoNotOptimize(fields.size());
    }
}
BENCHMARK(BM_Baseline_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_ReadIntoTable(benchmark::State& state)
{
    InventoryTable table;
    for (auto _ : state) {
        SequentialInput in(inventoryFile());
        bool eof = false;
        while (!eof) {
            InventoryRecord record;
            for (auto& field : record.fields)
                field = Get_Record(in, eof);
            const auto number = recordNumber(record.fields[0]);
            if (number && InventoryTable::isSlot(*number)) {
                if (auto slot = slotFromRecord(record))
                    table[*number] = std::move(*slot);
            }
        }
    }
}
BENCHMARK(BM_ReadIntoTable)->Unit(benchmark::kMillisecond);

void BM_BuildAndWriteLines(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    std::vector<RecordValues> pairs;
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n)
        pairs.push_back(valuesFor(n));
    for (auto _ : state) {
        QStringList lines;
        lines.reserve(InventoryTable::MaxEntries);
        for (const RecordValues& pair : pairs)
            lines << buildInventoryRecord(pair).line();
        platform::writeLines(out, lines, platform::WriteMode::Replace);
    }
}
BENCHMARK(BM_BuildAndWriteLines)->Unit(benchmark::kMillisecond);

// After the notice: the old file read, the dated backup, the new file in place.
void BM_SortedRewrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    QFile::copy(inventoryFile(), path);
    InventoryTable table;
    {
        SequentialInput in(path);
        bool eof = false;
        while (!eof) {
            InventoryRecord record;
            for (auto& field : record.fields)
                field = Get_Record(in, eof);
            const auto number = recordNumber(record.fields[0]);
            if (number && InventoryTable::isSlot(*number)) {
                if (auto slot = slotFromRecord(record))
                    table[*number] = std::move(*slot);
            }
        }
    }
    int round = 0;
    for (auto _ : state) {
        const auto old = readOldInventory(path);
        const SortedInventory sorted = buildSortedInventory(table, *old, { 20, 6, 4, 0.75, true, true }, true);
        const RewriteFileResult written
            = replaceInventoryFile(path, path, old->exists, sorted.bytes, QString::number(++round));
        state.PauseTiming();
        QFile::remove(written.backupPath);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortedRewrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
