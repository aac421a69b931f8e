// The receive buffers driven by a byte script: characters arriving, ticks,
// saves that succeed or are refused, readings during a save's question, the
// operator clearing, the log taking a reading, manual entry.
// The buffers keep their invariants whatever the order.
#include "instruments/lensmeter_line.h"

#include "platform/clock.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LensmeterLine buffers;
    const auto& raw = buffers.RawReading;
    const auto& stable = buffers.StableTicks;
    const auto& activity = buffers.ReceiveActivity;
    const qint16 &parse = buffers.ParseIndex, &receive = buffers.ReceiveIndex, &parseTicks = buffers.ParseTicks;
    platform::setMonotonicForTest(0);
    buffers.reset();
    bool refuse = false;
    bool printedUnsaved = false;
    bool measuredDuringSave = false;
    // As the window's save: a reading may come while its question stands.
    const LensmeterLine::Hooks hooks { [&] {
                                          if (measuredDuringSave)
                                              buffers.receive(QStringLiteral("during"));
                                          if (!refuse) {
                                              buffers.emptyShownReading();
                                              printedUnsaved = false;
                                          }
                                      },
        [&] { return printedUnsaved; }, [&](const QString&, qint64 lost) { check(lost > 0); }, nullptr, nullptr,
        nullptr };
    for (size_t i = 0; i < size; ++i) {
        const uint8_t op = data[i];
        switch (op % 8) {
        case 0:
        case 1:
            buffers.receive(QString(1 + op / 8, QChar(u'a' + op % 26)));
            break;
        case 2:
            buffers.receive(QString(20000, u'x'));
            break;
        case 3:
        case 4:
            for (int t = 0; t < 1 + op / 16; ++t) {
                platform::advanceMonotonicForTest(200);
                if (buffers.tick(hooks) == LensmeterLine::Tick::Parse)
                    buffers.parsed();
            }
            break;
        case 5:
            refuse = op & 8;
            printedUnsaved = op & 16;
            measuredDuringSave = op & 32;
            break;
        case 6:
            // The operator's clear or number change, or the log taking it.
            if (op & 8)
                buffers.emptyShownReading();
            else
                buffers.discardCurrentReading();
            break;
        default:
            buffers.emptyBoth();
            break;
        }
        check((parse == 1 && receive == 2) || (parse == 2 && receive == 1));
        for (int b : { 1, 2 }) {
            check(raw[b].size() <= LensmeterLine::Capacity);
            check(stable[b] >= 0 && stable[b] <= 32401);
            check(activity.lost[b] >= 0);
        }
        // Only a reading a parse has shown counts as on screen.
        check(activity.shown == 0 || ((activity.shown == 1 || activity.shown == 2) && !raw[activity.shown].isEmpty()));
        check(parseTicks >= 0 && parseTicks <= 6);
    }
    return 0;
}
