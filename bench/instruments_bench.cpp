// Parsing a full 32767-character buffer per instrument, beside the plain cost
// of one search pass over the same buffer. The reading stands at the end, so
// every search runs over the whole buffer first.
#include "instruments/lensmeter_dispatch.h"
#include "instruments/lensmeter_line.h"
#include "lensmeter_messages.h"

#include <benchmark/benchmark.h>

namespace {

QString fullBuffer(QStringView key)
{
    const QString reading = sampleReading(key);
    return QString(LensmeterLine::Capacity - reading.size(), u'.') + reading;
}

void searchPass(benchmark::State& state)
{
    const QString buffer = fullBuffer(u"VL-3000");
    for (auto _ : state)
        benchmark::DoNotOptimize(buffer.indexOf(u"<Z>"));
}
BENCHMARK(searchPass);

void parseRow(benchmark::State& state)
{
    const DispatchRow& row = dispatchTable()[state.range(0)];
    const QString buffer = fullBuffer(row.key);
    LensmeterState start;
    start.LeftID = u"LEFT "_qs;
    start.RightID = u"RIGHT"_qs;
    start.PDID = u"PD"_qs;
    start.ProgressiveID = u"PROG ADD LENS"_qs;
    for (auto _ : state) {
        LensmeterParse p(buffer, start);
        runDispatchRow(row, p);
        benchmark::DoNotOptimize(p.RightFound);
    }
    state.SetLabel(row.key.toString().toStdString());
}
BENCHMARK(parseRow)->DenseRange(0, 19);

} // namespace

BENCHMARK_MAIN();
