// Reading and writing a full inventory, beside the plain cost of reading the
// same bytes and splitting them on commas and the floor of scanning them; the
// program's own load, its start-up on that inventory and the heap it holds,
// windows offscreen.
#include "app/forms.h"
#include "bench_support.h"
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/text_file.h"
#include "store/field_reader.h"
#include "store/inventory_record.h"
#include "store/inventory_store.h"
#include "store/merge_replacements.h"
#include "store/number_forms.h"
#include "store/sorted_rewrite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The program's folders in a temporary folder: an inventory of every
// number in the documents folder and an options file that reads it at
// start-up. Made before anything is timed.
struct Fixture {
    QTemporaryDir root;
    QString inventory;

    Fixture()
        : inventory(writeProgramFolders(root.path()))
    {
    }
};

Fixture* fixture = nullptr;

const QString& inventoryFile()
{
    return fixture->inventory;
}

// Every record of the file whose number names a slot, read field by field.
void readIntoTable(const QString& path, InventoryTable& table)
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

void BM_Baseline_ReadAndSplit(benchmark::State& state)
{
    readAndSplitBaseline(state, inventoryFile());
}
BENCHMARK(BM_Baseline_ReadAndSplit)->Unit(benchmark::kMillisecond);

// The floor: the same bytes read into a buffer and their commas and line
// ends counted, nothing allocated.
void BM_Baseline_ByteScan(benchmark::State& state)
{
    byteScanBaseline(state, inventoryFile());
}
BENCHMARK(BM_Baseline_ByteScan)->Unit(benchmark::kMillisecond);

void BM_ReadIntoTable(benchmark::State& state)
{
    InventoryTable table;
    for (auto _ : state)
        readIntoTable(inventoryFile(), table);
}
BENCHMARK(BM_ReadIntoTable)->Unit(benchmark::kMillisecond);

void BM_BuildAndWriteLines(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    std::vector<BenchmarkPair> pairs;
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n)
        pairs.push_back(benchmarkPair(n));
    for (auto _ : state) {
        QStringList lines;
        lines.reserve(InventoryTable::MaxEntries);
        for (const BenchmarkPair& pair : pairs)
            lines << pair.record().line();
        platform::writeLines(out, lines, platform::WriteMode::Replace);
    }
}
BENCHMARK(BM_BuildAndWriteLines)->Unit(benchmark::kMillisecond);

// The program's loader on the full inventory, merging into a table already
// filled, as a second load does.
void BM_ReadInventoryIntoMemory(benchmark::State& state)
{
    Frm_Vistrel& window = Forms::Vistrel();
    window.Form_Load();
    const qint64 faultsBefore = minorPageFaults();
    double least = 1e9;
    double total = 0;
    for (auto _ : state) {
        // A load from the menu starts on a screen already painted: the
        // record the load before showed is painted here, untimed, not in
        // this load's first yield.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double loadStart = processorSeconds();
        window.ReadInventoryIntoMemory(QString(), QStringLiteral("MERGE"));
        const double used = processorSeconds() - loadStart;
        least = std::min(least, used);
        total += used;
    }
    const double perLoad = total / double(state.iterations());
    // Fresh pages cost far more on a loaded host than the reading does. The
    // benchmarks' pinned heap gives a repeated load none; the program's own
    // heap gives its one load at start-up the file's pages and the slots'.
    state.counters["FaultsPerLoad"] = double(minorPageFaults() - faultsBefore) / double(state.iterations());
    state.counters["Loaded"] = window.Txt_Status->text().contains(QStringLiteral("32401")) ? 1 : 0;
    // Processor time of one load in byte scans of the same file. The scan's
    // figure is its least of many rounds, so the load's least is set beside
    // it: on a shared machine the mean carries whatever else ran.
    const double scan = byteScanSeconds(inventoryFile());
    state.counters["xByteScan"] = least / scan;
    state.counters["xByteScanMean"] = perLoad / scan;
    Forms::unloadAll();
}
BENCHMARK(BM_ReadInventoryIntoMemory)->Unit(benchmark::kMillisecond);

// What a save or Clear Record under a number the table shows vacant adds:
// the file read and its lines cut, to learn whether only the file holds a
// pair there.
void BM_PairOnlyInFileCheck(benchmark::State& state)
{
    const InventoryTable table;
    double least = 1e9;
    for (auto _ : state) {
        const double start = processorSeconds();
        const auto bytes = platform::readFileBytes(inventoryFile());
        benchmark::DoNotOptimize(numbersStoredOnlyInFile(bytes.value_or(QByteArray()), table, 17, 17));
        least = std::min(least, processorSeconds() - start);
    }
    state.counters["xByteScan"] = least / byteScanSeconds(inventoryFile());
}
BENCHMARK(BM_PairOnlyInFileCheck)->Unit(benchmark::kMillisecond);

// From the start of the main window's load to the end of its start-up load,
// with the first slot shown; the windows are made afresh each time.
void BM_StartUpWithFullInventory(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Forms::unloadAll();
        Frm_Vistrel& window = Forms::Vistrel();
        state.ResumeTiming();
        window.Form_Load();
    }
    state.counters["Occupied"] = Forms::Vistrel().InventoryTable[InventoryTable::MaxEntries].Occupied ? 1 : 0;
    Forms::unloadAll();
}
BENCHMARK(BM_StartUpWithFullInventory)->Unit(benchmark::kMillisecond);

// The heap one start-up holds, windows included, while `inventory` is the
// file it reads (none when empty), per stored record and against the
// record's bytes on file; beside it what the records add to a start-up
// without a file, measured first in the same run.
void heapOfStartUp(benchmark::State& state, const QByteArray& inventory)
{
    const QString path = inventoryFile();
    const QString aside = path + QStringLiteral(".aside");
    QFile::rename(path, aside);
    const auto heldByOneStart = [] {
        Forms::unloadAll();
        const qint64 before = heapBytesInUse();
        Forms::Vistrel().Form_Load();
        const qint64 held = heapBytesInUse() - before;
        Forms::unloadAll();
        return held;
    };
    // The first start-up of a run also fills caches that stay for it.
    heldByOneStart();
    const qint64 empty = heldByOneStart();
    if (!inventory.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(inventory) != inventory.size()) {
            state.SkipWithError("inventory not written");
            return;
        }
    }
    qint64 held = 0;
    for (auto _ : state)
        held = heldByOneStart();
    QFile::remove(path);
    QFile::rename(aside, path);
    const double records = InventoryTable::MaxEntries;
    state.counters["HeldBytes"] = double(held);
    state.counters["BytesPerRecord"] = double(held) / records;
    if (!inventory.isEmpty()) {
        const double onFile = double(inventory.size()) / records;
        state.counters["FileBytesPerRecord"] = onFile;
        state.counters["xFile"] = double(held) / records / onFile;
        // What each stored record costs, the windows left out.
        state.counters["AddedPerRecord"] = double(held - empty) / records;
        state.counters["xFileAdded"] = double(held - empty) / records / onFile;
    }
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_HeapPerStoredRecord(benchmark::State& state)
{
    heapOfStartUp(state, fileBytes(inventoryFile()));
}
BENCHMARK(BM_HeapPerStoredRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same where no two records share a comment or a time, so the texts
// cost what they cost. Texts once stored stay for the process, so only the
// first start-up on them shows them all: one iteration.
void BM_HeapPerStoredRecordOwnTexts(benchmark::State& state)
{
    QByteArray bytes;
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n) {
        BenchmarkPair pair = benchmarkPair(n);
        pair.pair.Comment = QStringLiteral("Box %1 from the drive of %2").arg(n % 97).arg(n);
        pair.stamp.Time = QTime(8, 0).addSecs(n).toString(QStringLiteral("h:mm:ss AP"));
        RecordFields(pair.pair, pair.stamp).appendLineTo(bytes);
    }
    heapOfStartUp(state, bytes);
}
BENCHMARK(BM_HeapPerStoredRecordOwnTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

// A start-up without an inventory file: what the windows hold alone.
void BM_HeapAtEmptyStart(benchmark::State& state)
{
    heapOfStartUp(state, QByteArray());
}
BENCHMARK(BM_HeapAtEmptyStart)->Unit(benchmark::kMillisecond)->Iterations(3);

// Elapsed milliseconds of `work`.
template <typename Work> double elapsedMs(Work&& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void syncPath(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What `sort`, `cp` and `sync` do for a rewrite, done plainly in this
// process: the file's lines ordered by their number, the old file copied
// aside, the new one written beside it, synced and renamed over it.
void sortCopySync(const QString& path, const QString& backup)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    in.close();
    std::vector<std::pair<int, QByteArrayView>> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView line(bytes.constData() + start, end - start);
        lines.emplace_back(line.first(std::max<qsizetype>(line.indexOf(','), 0)).toInt(), line);
        start = end;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray sorted;
    sorted.reserve(bytes.size());
    for (const auto& line : lines)
        sorted += line.second;
    QFile::copy(path, backup);
    syncPath(backup);
    const QString temporary = path + QStringLiteral(".new");
    QFile out(temporary);
    out.open(QIODevice::WriteOnly);
    out.write(sorted);
    out.flush();
    ::fsync(out.handle());
    out.close();
    ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
    syncPath(QFileInfo(path).absolutePath());
}

// The commands the rewrite's goal names, each started as a process of its
// own: the file sorted by number into a new one, the file copied aside, and
// both synced.
void sortCopySyncCommands(const QString& path, const QString& sorted, const QString& backup)
{
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
    };
    run(QStringLiteral("sort"),
        { QStringLiteral("-s"), QStringLiteral("-t,"), QStringLiteral("-k1,1n"), path, QStringLiteral("-o"), sorted });
    run(QStringLiteral("cp"), { path, backup });
    run(QStringLiteral("sync"), { sorted, backup });
}

// After the notice: the old file read, the dated backup, the new file in
// place. Each round also runs `sort`, `cp` and `sync` on the same file
// (`xSortCopySync`) and does their work plainly in this process
// (`xPlainSortCopySync`), so that each ratio compares under the same load.
void BM_SortedRewrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    const QString copy = dir.filePath(QStringLiteral("copy.txt"));
    const QString sortedPath = dir.filePath(QStringLiteral("sorted.txt"));
    QFile::copy(inventoryFile(), path);
    QFile::copy(inventoryFile(), plain);
    InventoryTable table;
    readIntoTable(path, table);
    int round = 0;
    std::vector<double> rewrite, commands, inProcess;
    for (auto _ : state) {
        RewriteFileResult written;
        rewrite.push_back(elapsedMs([&] {
            const auto old = readOldInventory(path);
            const SortedInventory sorted = buildSortedInventory(table, *old, { 20, 6, 4, 0.75, true, true }, true);
            written = replaceInventoryFile(path, path, old->exists, sorted.bytes, QString::number(++round));
        }));
        state.PauseTiming();
        QFile::remove(written.backupPath);
        commands.push_back(elapsedMs([&] { sortCopySyncCommands(plain, sortedPath, copy); }));
        QFile::remove(sortedPath);
        QFile::remove(copy);
        inProcess.push_back(elapsedMs([&] { sortCopySync(plain, copy); }));
        QFile::remove(copy);
        state.ResumeTiming();
    }
    state.counters["xSortCopySync"] = median(rewrite) / median(commands);
    state.counters["xPlainSortCopySync"] = median(rewrite) / median(inProcess);
}
BENCHMARK(BM_SortedRewrite)->Unit(benchmark::kMillisecond);

// A record's save: its line appended to the full inventory through the
// store (the file checked, a torn tail looked for, the line written and
// synced). Each round also appends a line plainly and syncs it, so that
// `xAppendSync` compares the two under the same load.
void BM_AppendRecord(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Total_Inventory.txt"));
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    QFile::copy(inventoryFile(), path);
    QFile::copy(inventoryFile(), plain);
    const QString line = benchmarkPair(17).record().line();
    const QByteArray lineBytes = platform::encodeWindows1252(line + QStringLiteral("\r\n"));
    InventoryStore store;
    std::vector<double> save, baseline;
    for (auto _ : state) {
        save.push_back(elapsedMs([&] { benchmark::DoNotOptimize(store.appendRecord(path, line, 1).written); }));
        state.PauseTiming();
        baseline.push_back(elapsedMs([&] {
            QFile file(plain);
            file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
            file.write(lineBytes);
            ::fsync(file.handle());
        }));
        state.ResumeTiming();
    }
    state.counters["xAppendSync"] = median(save) / median(baseline);
}
BENCHMARK(BM_AppendRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarksOffscreen(argc, argv, [] {
        static Fixture built;
        fixture = &built;
    });
}
