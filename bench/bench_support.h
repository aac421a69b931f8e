#pragma once

#include "store/inventory_record.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace benchmark {
class State;
}

// What every benchmark of the program shares: the full inventory it reads,
// and a main that runs the windows offscreen on a pinned heap.

// The pair stored under `number` in the benchmarks' full inventory.
struct BenchmarkPair {
    PairValues pair;
    RecordStamp stamp;
    InventoryRecord record() const { return RecordFields(pair, stamp).record(); }
};
BenchmarkPair benchmarkPair(int number);

// Writes a Total_Inventory.txt holding every number, 1 to the last slot.
void writeFullInventory(const QString& path);

// Writes the options file under `allUsersFolder` that a start-up reads: no
// lensmeter, no printing, and the inventory in `dataFolder` read into memory;
// `changed` replaces fields by their number.
void writeStartOptions(const QString& allUsersFolder, const QString& dataFolder,
    const std::vector<std::pair<int, const char*>>& changed = {});

// The program's folders under `root`, with the known folders pointed into
// them and no serial port naming a device: a full inventory in the documents
// folder's Glasses_Data and an options file that reads it at start-up, its
// fields `changed` replaced. Gives the inventory's path.
QString writeProgramFolders(const QString& root, const std::vector<std::pair<int, const char*>>& changed = {});

// The baseline the figures are ratios against: the file's bytes read and
// split on commas, nothing parsed.
void readAndSplitBaseline(benchmark::State& state, const QString& path);

// The floor under any reading of the file: its bytes read into a buffer made
// beforehand and its commas and line ends counted, nothing allocated. The
// processor seconds of one scan, the least of several.
double byteScanSeconds(const QString& path);
void byteScanBaseline(benchmark::State& state, const QString& path);

// Processor seconds this process has used so far.
double processorSeconds();
// Heap bytes this process holds now: what it allocated and did not free,
// whether or not an earlier run's freed pages are reused for it.
qint64 heapBytesInUse();
// Page faults this process has taken so far that needed no disk read (a
// fresh page zeroed and mapped, mostly); 0 where the system does not say.
qint64 minorPageFaults();

// Runs the registered benchmarks offscreen. `prepare` runs before any is
// timed (fixtures are built there, never in a timed iteration).
int runBenchmarksOffscreen(int argc, char** argv, const std::function<void()>& prepare = {});
