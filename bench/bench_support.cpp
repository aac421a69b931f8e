/*
 * Gives the benchmark programs reproducible input files, baselines to compare timings with, and a
 * common way to run. Pairs are computed from their number alone, so a caller can rebuild any
 * stored line without reading the inventory back. writeProgramFolders ties the inventory, the
 * options file and the folder overrides to one root. runBenchmarksOffscreen settles the heap and
 * the Qt platform before the application exists, then lets the caller prepare before anything is
 * timed.
 */
#include "bench_support.h"

#include "app/forms.h"
#include "options/options_line.h"
#include "platform/known_folders.h"
#include "platform/text_file.h"
#include "store/inventory_table.h"
#include "store/number_forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/resource.h>
#endif

void readAndSplitBaseline(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArrayList fields = file.readAll().split(',');
        // The file and the list are destroyed inside the loop body, so closing and freeing are
        // timed along with reading and splitting.
        benchmark::DoNotOptimize(fields.size());
    }
}

namespace {

// An empty or missing file reports size 0; one byte is allocated even then, so the buffer is never
// empty.
struct ScanBuffer {
    std::vector<char> bytes;
    explicit ScanBuffer(const QString& path)
        : bytes(std::max<qint64>(QFileInfo(path).size(), 1))
    {
    }
};

// On its own and aligned, so that where the linker puts it, which moves
// with every change to the program, does not move the floor: otherwise its
// time swung two- to threefold between builds.
[[gnu::noinline, gnu::aligned(64)]] qint64 countMarks(const char* bytes, std::size_t size)
{
    qint64 marks = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        // Each comparison gives 0 or 1 and at most one holds, so the sum needs no branch. A CR LF
        // pair counts twice: "a,b\r\n" gives 3.
        marks += (c == ',') | (c == '\n') | (c == '\r');
    }
    return marks;
}

// Gives -1 if the file cannot be opened. At most the buffer's size is read, and only the bytes
// really read are counted.
qint64 scanOnce(const QByteArray& nativePath, std::vector<char>& buffer)
{
    std::FILE* file = std::fopen(nativePath.constData(), "rb");
    if (!file)
        return -1;
    // Turns off stdio's own buffer, which has to happen before the first read.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    return countMarks(buffer.data(), size);
}

} // namespace

double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

qint64 heapBytesInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts blocks it mapped separately apart from those in its arenas, so both go into the
    // sum.
    return qint64(heap.uordblks + heap.hblkhd);
#else
    return 0;
#endif
}

qint64 minorPageFaults()
{
#if defined(__unix__)
    struct rusage usage = {};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return qint64(usage.ru_minflt);
#endif
    return 0;
}

double byteScanSeconds(const QString& path)
{
    ScanBuffer buffer(path);
    const QByteArray native = QFile::encodeName(path);
    double least = 1e9;
    // Interference from the rest of the system only adds time, so the least of the rounds is the
    // steadiest figure.
    for (int round = 0; round < 20; ++round) {
        const double start = processorSeconds();
        benchmark::DoNotOptimize(scanOnce(native, buffer.bytes));
        least = std::min(least, processorSeconds() - start);
    }
    return least;
}

void byteScanBaseline(benchmark::State& state, const QString& path)
{
    ScanBuffer buffer(path);
    const QByteArray native = QFile::encodeName(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanOnce(native, buffer.bytes));
}

BenchmarkPair benchmarkPair(int number)
{
    BenchmarkPair made;
    PairValues& v = made.pair;
    v.InventoryNr = QString::number(number);
    // The remainders vary the values in quarter steps: number 100 gives a left sphere of -5 (100 %
    // 40 = 20), a left cylinder of -0.25 and a right sphere of 0.25.
    v.LeftSphere = formatNumber(-0.25 * (number % 40), u"##.00");
    v.LeftCylinder = formatNumber(-0.25 * (number % 9), u"##.00");
    v.LeftAxis = QString::number(number % 180);
    v.RightSphere = formatNumber(0.25 * (number % 33), u"##.00");
    // Multiples of 3 carry an ADD and the others leave it empty: 99 has one, 100 has none.
    v.RightADD = number % 3 ? QString() : QStringLiteral("2.50");
    v.mark(PairMark::Medium) = true;
    v.Comment = QStringLiteral("Box 12");
    made.stamp.GenderCode = number % 4;
    made.stamp.Tag = QStringLiteral("On AL200 by: AB");
    made.stamp.Date = QStringLiteral("1/17/2022");
    made.stamp.Time = QStringLiteral("3:05:09 PM");
    return made;
}

void writeFullInventory(const QString& path)
{
    QStringList lines;
    lines.reserve(InventoryTable::MaxEntries);
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n)
        lines << benchmarkPair(n).record().line();
    platform::writeLines(path, lines, platform::WriteMode::Replace);
}

void writeStartOptions(
    const QString& allUsersFolder, const QString& dataFolder, const std::vector<std::pair<int, const char*>>& changed)
{
    OptionsLine options;
    const std::pair<int, const char*> fields[] = { { 1, "KEYBOARD INPUT" }, { 2, " 1" }, { 4, "NO" }, { 5, "NO" },
        { 6, "NO" }, { 7, "YES" }, { 8, "2" }, { 9, "18" }, { 10, "8" }, { 11, "6" }, { 12, "YES" }, { 13, "1" },
        { 14, "NO" }, { 15, "YES" }, { 16, "YES" }, { 17, "Default" }, { 18, "30256 Shipping Label" }, { 19, "32401" },
        { 20, "00000" }, { 21, ".75" }, { 22, "ENGLISH" }, { 24, "00001" }, { 25, "0" }, { 26, "0" }, { 27, "0" },
        { 28, "0" }, { 29, "1.00" }, { 30, "4.00" }, { 31, "1" } };
    // Fields 3 and 23 are not in the list and stay as OptionsLine constructs them.
    for (const auto& [number, text] : fields)
        options.field(number) = QString::fromLatin1(text);
    // Applied after the defaults so that a caller's value wins: { 4, "YES" } replaces the "NO"
    // above.
    for (const auto& [number, text] : changed)
        options.field(number) = QString::fromLatin1(text);
    options.dataFolder = QDir::toNativeSeparators(dataFolder);
    const QString optionsFolder = allUsersFolder + QStringLiteral("/Application Data/Vistrel");
    QDir().mkpath(optionsFolder);
    platform::writeLines(
        optionsFolder + QStringLiteral("/Vistrel-Options.txt"), { options.toText() }, platform::WriteMode::Replace);
}

QString writeProgramFolders(const QString& root, const std::vector<std::pair<int, const char*>>& changed)
{
    using platform::KnownFolder;
    const QString documents = root + QStringLiteral("/Documents");
    const QString allUsers = root + QStringLiteral("/AllUsers");
    platform::setKnownFolderOverride(KnownFolder::MyDocuments, documents);
    platform::setKnownFolderOverride(KnownFolder::AllUsersData, allUsers);
    platform::setKnownFolderOverride(KnownFolder::ProgramFiles, root + QStringLiteral("/Programs"));
    for (int port = 1; port <= 18; ++port)
        qputenv(
            qPrintable(QStringLiteral("VISTREL_COM%1").arg(port)), QFile::encodeName(root + QStringLiteral("/none")));

    // The closing slash matters, because the file name is appended directly.
    const QString folder = documents + QStringLiteral("/Glasses_Data/");
    QDir().mkpath(folder);
    const QString inventory = folder + QStringLiteral("Total_Inventory.txt");
    writeFullInventory(inventory);
    writeStartOptions(allUsers, folder, changed);
    return inventory;
}

int runBenchmarksOffscreen(int argc, char** argv, const std::function<void()>& prepare)
{
#ifdef __GLIBC__
    // One heap layout for every run: without this a baseline's cost swings
    // several-fold with what earlier runs left on the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    // Freed memory at the top of the heap is kept until it exceeds 512 MiB, so later runs reuse it
    // rather than ask the system again.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    // Qt chooses its platform while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    // Widgets can be built here because the application exists, and benchmarks registered here
    // still run because the run starts afterwards.
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Forms go while `app` is still alive, since widgets must not outlive it.
    Forms::unloadAll();
    return 0;
}
