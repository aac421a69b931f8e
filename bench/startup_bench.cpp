// The whole process to its first frame: the program on an options file and a
// full inventory, beside a Qt widgets program that shows one empty window and
// one that shows a label, all started as children the same way, offscreen
// and, when DISPLAY names one, on the X server.
#include "bench_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kChildTimeoutMs = 30000;

// A home of its own for each program: its documents, its options and,
// for the program, the full inventory it reads at start-up.
struct Home {
    QTemporaryDir root;

    explicit Home(bool withInventory)
    {
        const QString folder = root.filePath(QStringLiteral("Documents/Glasses_Data/"));
        QDir().mkpath(folder);
        if (withInventory) {
            writeFullInventory(folder + QStringLiteral("Total_Inventory.txt"));
            writeStartOptions(root.filePath(QStringLiteral("AllUsers")), folder);
        }
    }
};

struct Started {
    double wallSeconds = 0;
    double processorSeconds = 0;
};

// Starts `program` with `home` as its home and a runtime folder of its own
// (the program's single-instance lock lives there), and reads its first-frame
// line. Nothing found within the timeout is an error, never a wait.
std::optional<Started> startToFirstFrame(
    const QString& program, const Home& home, const QString& platformName, QString& error)
{
    QTemporaryDir runtime; // made with mode 0700
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.root.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("ALLUSERSPROFILE"), home.root.filePath(QStringLiteral("AllUsers")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platformName);
    for (int port = 1; port <= 18; ++port)
        environment.insert(QStringLiteral("VISTREL_COM%1").arg(port), home.root.filePath(QStringLiteral("no-port")));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
    std::optional<Started> started;
    if (!child.waitForStarted(kChildTimeoutMs)) {
        error = QStringLiteral("%1 did not start").arg(program);
        return started;
    }
    QByteArray out;
    while (!out.contains('\n') && clock.elapsed() < kChildTimeoutMs) {
        const bool more = child.waitForReadyRead(int(kChildTimeoutMs - clock.elapsed()));
        // A child that ends at once after its line leaves it read but not
        // yet taken when the wait reports the end.
        out += child.readAllStandardOutput();
        if (!more)
            break;
    }
    const double wall = double(clock.nsecsElapsed()) * 1e-9;
    if (out.startsWith("frame ") && out.contains('\n'))
        started = Started { wall, out.mid(6, out.indexOf('\n') - 6).trimmed().toDouble() };
    else
        error = QStringLiteral("%1 showed no frame on %2: %3").arg(program, platformName, QString::fromLocal8Bit(out));
    if (!child.waitForFinished(kChildTimeoutMs)) {
        child.kill();
        child.waitForFinished(kChildTimeoutMs);
    }
    return started;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

Home* minimalHome = nullptr;
Home* programHome = nullptr;

// Each iteration starts all three, one after the other; the figures are
// medians. The label program is no baseline: it shows what part of the gap
// is the fonts' set-up, which no window with text avoids.
void firstFrame(benchmark::State& state, const QString& platformName)
{
    const QString minimal = QStringLiteral(FIRST_FRAME_MINIMAL);
    const QString label = QStringLiteral(FIRST_FRAME_LABEL);
    const QString program = QStringLiteral(FIRST_FRAME_PROGRAM);
    std::vector<double> minimalWall, labelWall, programWall, minimalCpu, labelCpu, programCpu;
    for (auto _ : state) {
        QString error;
        const auto floor = startToFirstFrame(minimal, *minimalHome, platformName, error);
        const auto text = floor ? startToFirstFrame(label, *minimalHome, platformName, error) : std::nullopt;
        const auto own = text ? startToFirstFrame(program, *programHome, platformName, error) : std::nullopt;
        if (!own) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        minimalWall.push_back(floor->wallSeconds);
        labelWall.push_back(text->wallSeconds);
        programWall.push_back(own->wallSeconds);
        minimalCpu.push_back(floor->processorSeconds);
        labelCpu.push_back(text->processorSeconds);
        programCpu.push_back(own->processorSeconds);
    }
    state.counters["MinimalMs"] = median(minimalWall) * 1e3;
    state.counters["LabelMs"] = median(labelWall) * 1e3;
    state.counters["ProgramMs"] = median(programWall) * 1e3;
    state.counters["xMinimalQt"] = median(programWall) / median(minimalWall);
    // The processor time each used to its frame, steadier on a busy machine.
    state.counters["xMinimalQtCpu"] = median(programCpu) / median(minimalCpu);
    state.counters["LabelxMinimalQt"] = median(labelWall) / median(minimalWall);
    state.counters["LabelxMinimalQtCpu"] = median(labelCpu) / median(minimalCpu);
}

void BM_FirstFrame_Offscreen(benchmark::State& state)
{
    firstFrame(state, QStringLiteral("offscreen"));
}
BENCHMARK(BM_FirstFrame_Offscreen)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_FirstFrame_X(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X server: DISPLAY is not set");
        return;
    }
    firstFrame(state, QStringLiteral("xcb"));
}
BENCHMARK(BM_FirstFrame_X)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    // The children get the display; this process shows nothing.
    const QByteArray display = qgetenv("DISPLAY");
    const int code = runBenchmarksOffscreen(argc, argv, [&display] {
        qputenv("DISPLAY", display);
        static Home minimalBuilt(false);
        static Home programBuilt(true);
        minimalHome = &minimalBuilt;
        programHome = &programBuilt;
    });
    return code;
}
