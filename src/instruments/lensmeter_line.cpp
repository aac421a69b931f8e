#include "instruments/lensmeter_line.h"

#include "platform/clock.h"

#include <algorithm>

void LensmeterLine::setKeywords(bool english, bool french)
{
    if (english) {
        ProgressiveID = QStringLiteral("PROG ADD LENS");
        RightID = QStringLiteral("RIGHT");
        LeftID = QStringLiteral("LEFT ");
        PDID = QStringLiteral("PD");
    }
    if (french) {
        ProgressiveID = QStringLiteral("VERRES PROGRESSIFS");
        RightID = QStringLiteral("DROIT");
        LeftID = QStringLiteral("GAUCHE");
        PDID = QStringLiteral("EP");
    }
}

VX40Positions LensmeterLine::vx40Positions() const
{
    return { LeftPosition, LeftAddPosition, RightPosition, RightAddPosition, Ltyp, LtypPosition };
}

void LensmeterLine::keepVX40Positions(const VX40Positions& positions)
{
    const auto position = [](int value) { return static_cast<qint16>(std::clamp(value, 0, 32767)); };
    LeftPosition = position(positions.LeftPosition);
    LeftAddPosition = position(positions.LeftAddPosition);
    RightPosition = position(positions.RightPosition);
    RightAddPosition = position(positions.RightAddPosition);
    Ltyp = positions.Ltyp;
    LtypPosition = position(positions.LtypPosition);
}

void LensmeterLine::reset()
{
    emptyBoth();
    setParse(1);
    ParseTicks = 0;
}

void LensmeterLine::emptyBoth()
{
    for (int i : { 1, 2 })
        empty(i);
    setParse(2);
    HeldReading = 0;
    ReceiveActivity.switchRefused = false;
    ReceiveActivity.heldPairLogged = false;
}

void LensmeterLine::emptyCurrentReading()
{
    discardCurrentReading();
    HeldReading = 0;
    ReceiveActivity.heldPairLogged = false;
}

void LensmeterLine::emptyShownReading()
{
    if (!RawReading[ParseIndex].isEmpty() && ReceiveActivity.shown != ParseIndex)
        return;
    emptyCurrentReading();
}

void LensmeterLine::discardCurrentReading()
{
    RawReading[ParseIndex].clear();
    StableTicks[ParseIndex] = 0;
    ReceiveActivity.lost[ParseIndex] = 0;
    if (ReceiveActivity.shown == ParseIndex)
        ReceiveActivity.shown = 0;
    if (HeldReading != 0)
        ReceiveActivity.heldPairLogged = true;
}

void LensmeterLine::empty(int index)
{
    RawReading[index].clear();
    StableTicks[index] = 0;
    LastLength[index] = 0;
    ReceiveActivity.lost[index] = 0;
    if (ReceiveActivity.shown == index)
        ReceiveActivity.shown = 0;
}

LensmeterLine::Received LensmeterLine::receive(const QString& characters)
{
    if (characters.isEmpty())
        return Received::Taken;
    const qint64 now = platform::monotonicMs();
    if (dropping()) {
        ReceiveActivity.droppedMs = now;
        return Received::Dropped;
    }
    // After its silence the receive buffer's reading is whole, the next tick's
    // parse buffer: what comes now is the next reading, not more of it.
    if (!held() && complete(ReceiveIndex) && RawReading[ParseIndex].isEmpty())
        setParse(ReceiveIndex);
    // Appended to the whole reading that waits, it would make a pair of two
    // glasses or have both thrown away. Whole by the silence timed, as no tick
    // counts while a question stands.
    const qint64 silence = now - ReceiveActivity.lastMs[ReceiveIndex];
    if (held() || (!RawReading[ReceiveIndex].isEmpty() && silence >= SilenceMs)) {
        ReceiveActivity.droppedFirstMs = now;
        ReceiveActivity.droppedMs = now;
        return Received::DroppedReading;
    }
    ReceiveActivity.lastMs[ReceiveIndex] = now;
    QString& buffer = RawReading[ReceiveIndex];
    // Emptied by the save or a clear since: a new reading starts.
    const bool starts = buffer.isEmpty();
    if (starts) {
        ReceiveActivity.lost[ReceiveIndex] = 0;
        if (ReceiveActivity.shown == ReceiveIndex)
            ReceiveActivity.shown = 0;
        ReceiveActivity.firstMs[ReceiveIndex] = now;
    }
    const qsizetype taken = std::min<qsizetype>(Capacity - buffer.size(), characters.size());
    buffer.append(characters.left(taken));
    if (taken < characters.size()) {
        ReceiveActivity.lost[ReceiveIndex] += characters.size() - taken;
        // A full buffer keeps its length: the next tick must still see growth.
        LastLength[ReceiveIndex] = -1;
    }
    return starts ? Received::NewReading : Received::Taken;
}

QString LensmeterLine::takeCutReading()
{
    const QString& arriving = RawReading[ReceiveIndex];
    if (arriving.isEmpty() || complete(ReceiveIndex) || arriving.endsWith(u'\n') || arriving.endsWith(u'\r'))
        return {};
    QString cut = RawReading[ReceiveIndex];
    empty(ReceiveIndex);
    return cut;
}

bool LensmeterLine::silent(int index) const
{
    return StableTicks[index] > 15 && platform::monotonicMs() - ReceiveActivity.lastMs[index] >= SilenceMs;
}

bool LensmeterLine::dropping() const
{
    return ReceiveActivity.droppedMs && platform::monotonicMs() - *ReceiveActivity.droppedMs < SilenceMs;
}

void LensmeterLine::dropArriving()
{
    const int r = ReceiveIndex;
    ReceiveActivity.droppedFirstMs = ReceiveActivity.firstMs[r];
    ReceiveActivity.droppedMs = ReceiveActivity.lastMs[r];
    empty(r);
}

bool LensmeterLine::flooded() const
{
    if (dropping() && platform::monotonicMs() - ReceiveActivity.droppedFirstMs >= NeverSilentMs)
        return true;
    const int r = ReceiveIndex;
    if (RawReading[r].isEmpty() || complete(r))
        return false;
    return ReceiveActivity.lost[r] > 0 || platform::monotonicMs() - ReceiveActivity.firstMs[r] >= NeverSilentMs;
}

bool LensmeterLine::complete(int index) const
{
    return !RawReading[index].isEmpty() && silent(index);
}

bool LensmeterLine::damaged(int index) const
{
    return !RawReading[index].isEmpty() && ReceiveActivity.lost[index] > 0;
}

bool LensmeterLine::countTick()
{
    // The save, a clear or the operator emptied the held pair.
    if (HeldReading != 0 && RawReading[HeldReading].isEmpty() && !ReceiveActivity.heldPairLogged)
        HeldReading = 0;
    for (int i : { 1, 2 }) {
        if (RawReading[i].isEmpty())
            continue;
        const auto length = static_cast<qint16>(RawReading[i].size());
        if (length == LastLength[i]) {
            // A reading left on screen for hours keeps a 16-bit count.
            if (++StableTicks[i] > 32401)
                StableTicks[i] = 1000;
        } else {
            LastLength[i] = length;
        }
    }
    return !RawReading[1].isEmpty() || !RawReading[2].isEmpty();
}

int LensmeterLine::chosenParseBuffer() const
{
    if (held())
        return 0;
    int chosen = 0;
    // A count of exactly 15 on the other buffer chooses nothing.
    if (silent(1) && StableTicks[2] < 15)
        chosen = 1;
    if (StableTicks[1] < 15 && silent(2))
        chosen = 2;
    return chosen;
}

int LensmeterLine::handOverDue() const
{
    if (held() || !complete(1) || !complete(2))
        return 0;
    return StableTicks[2] > StableTicks[1] ? 2 : 1;
}

void LensmeterLine::finishHandOver(int older)
{
    if (!RawReading[older].isEmpty()) {
        // Refused: the pair and the refusal stay on screen.
        setParse(older);
        HeldReading = ParseIndex;
        return;
    }
    StableTicks[older] = 0;
    setParse(older == 1 ? 2 : 1);
}

LensmeterLine::Tick LensmeterLine::tick(const Hooks& hooks)
{
    if (ReceiveActivity.switchRefused && !hooks.printedPairUnsaved())
        ReceiveActivity.switchRefused = false;
    if (!countTick())
        return Tick::Idle;
    for (int i : { 1, 2 }) {
        if (!complete(i))
            continue;
        if (damaged(i)) {
            if (hooks.discarded)
                hooks.discarded(RawReading[i], ReceiveActivity.lost[i]);
        } else if (hooks.severalMessages && hooks.severalMessages(RawReading[i])) {
            if (hooks.discardedSeveral)
                hooks.discardedSeveral(RawReading[i]);
        } else {
            continue;
        }
        empty(i);
    }
    if (RawReading[1].isEmpty() && RawReading[2].isEmpty())
        return Tick::Idle;
    int chosen = chosenParseBuffer();
    if (chosen != 0 && chosen != ParseIndex && RawReading[ParseIndex].isEmpty() && hooks.printedPairUnsaved()) {
        // The pair on screen lost its reading to the log but carries a
        // printed label: it is saved before the next reading replaces it.
        const int printedPairBuffer = ParseIndex;
        hooks.save();
        if (hooks.printedPairUnsaved()) {
            ReceiveActivity.switchRefused = true;
            chosen = 0;
            if (ParseIndex != printedPairBuffer) {
                // A reading measured during the save's question gave the
                // whole one the parse buffer: shown, it would take the
                // printed label. The pair stays, the whole one waits, and
                // the newest finds no buffer free.
                const bool arriving = !RawReading[ReceiveIndex].isEmpty();
                if (arriving)
                    dropArriving();
                setParse(printedPairBuffer);
                if (arriving && hooks.droppedReading)
                    hooks.droppedReading();
            }
        }
    }
    if (chosen != 0)
        setParse(chosen);
    if (const int older = handOverDue(); older != 0) {
        setParse(older);
        hooks.save();
        finishHandOver(older);
    }
    if (++ParseTicks <= 5)
        return Tick::Counted;
    // From here on the parse buffer's reading is the one on screen.
    if (!RawReading[ParseIndex].isEmpty())
        ReceiveActivity.shown = ParseIndex;
    RawReading[ParseIndex].replace(u'\r', u' ');
    return Tick::Parse;
}

void LensmeterLine::setParse(int index)
{
    ParseIndex = static_cast<qint16>(index);
    ReceiveIndex = static_cast<qint16>(index == 1 ? 2 : 1);
}
