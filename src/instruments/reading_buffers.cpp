#include "instruments/reading_buffers.h"

#include "platform/clock.h"

#include <algorithm>

ReadingBuffers::ReadingBuffers(std::array<QString, 3>& RawReading, qint16& ParseIndex, qint16& ReceiveIndex,
    std::array<qint16, 3>& StableTicks, std::array<qint16, 3>& LastLength, qint16& ParseTicks, qint16& HeldIndex,
    Activity& activity)
    : m_raw(RawReading)
    , m_parse(ParseIndex)
    , m_receive(ReceiveIndex)
    , m_stable(StableTicks)
    , m_lastLength(LastLength)
    , m_parseTicks(ParseTicks)
    , m_held(HeldIndex)
    , m_activity(activity)
{
}

void ReadingBuffers::reset()
{
    emptyBoth();
    setParse(1);
    m_parseTicks = 0;
}

void ReadingBuffers::emptyBoth()
{
    for (int i : { 1, 2 })
        empty(i);
    setParse(2);
    m_held = 0;
    m_activity.switchRefused = false;
    m_activity.heldPairLogged = false;
}

void ReadingBuffers::emptyCurrentReading()
{
    discardCurrentReading();
    m_held = 0;
    m_activity.heldPairLogged = false;
}

void ReadingBuffers::emptyShownReading()
{
    if (!m_raw[m_parse].isEmpty() && m_activity.shown != m_parse)
        return;
    emptyCurrentReading();
}

void ReadingBuffers::discardCurrentReading()
{
    m_raw[m_parse].clear();
    m_stable[m_parse] = 0;
    m_activity.lost[m_parse] = 0;
    if (m_activity.shown == m_parse)
        m_activity.shown = 0;
    if (m_held != 0)
        m_activity.heldPairLogged = true;
}

void ReadingBuffers::empty(int index)
{
    m_raw[index].clear();
    m_stable[index] = 0;
    m_lastLength[index] = 0;
    m_activity.lost[index] = 0;
    if (m_activity.shown == index)
        m_activity.shown = 0;
}

ReadingBuffers::Received ReadingBuffers::receive(const QString& characters)
{
    if (characters.isEmpty())
        return Received::Taken;
    const qint64 now = platform::monotonicMs();
    if (dropping()) {
        m_activity.droppedMs = now;
        return Received::Dropped;
    }
    // After the silence that completed it, the receive buffer's reading is
    // whole: the next tick would make it the parse buffer, and what comes
    // now is the next reading, not more of it.
    if (!held() && complete(m_receive) && m_raw[m_parse].isEmpty())
        setParse(m_receive);
    // Appended to the whole reading that waits, it would make a pair of two
    // glasses, or have both thrown away. Whole by the silence timed, also
    // before a tick has counted it: none counts while a question stands.
    const qint64 silence = now - m_activity.lastMs[m_receive];
    if (held() || (!m_raw[m_receive].isEmpty() && silence >= SilenceMs)) {
        m_activity.droppedFirstMs = now;
        m_activity.droppedMs = now;
        return Received::DroppedReading;
    }
    m_activity.lastMs[m_receive] = now;
    QString& buffer = m_raw[m_receive];
    // Emptied by the save or a clear since: a new reading starts.
    const bool starts = buffer.isEmpty();
    if (starts) {
        m_activity.lost[m_receive] = 0;
        if (m_activity.shown == m_receive)
            m_activity.shown = 0;
        m_activity.firstMs[m_receive] = now;
    }
    const qsizetype taken = std::min<qsizetype>(Capacity - buffer.size(), characters.size());
    buffer.append(characters.left(taken));
    if (taken < characters.size()) {
        m_activity.lost[m_receive] += characters.size() - taken;
        // A full buffer keeps its length: the next tick must still see growth.
        m_lastLength[m_receive] = -1;
    }
    return starts ? Received::NewReading : Received::Taken;
}

QString ReadingBuffers::takeCutReading()
{
    const QString& arriving = m_raw[m_receive];
    if (arriving.isEmpty() || complete(m_receive) || arriving.endsWith(u'\n') || arriving.endsWith(u'\r'))
        return {};
    QString cut = m_raw[m_receive];
    empty(m_receive);
    return cut;
}

bool ReadingBuffers::silent(int index) const
{
    return m_stable[index] > 15 && platform::monotonicMs() - m_activity.lastMs[index] >= SilenceMs;
}

bool ReadingBuffers::dropping() const
{
    return m_activity.droppedMs && platform::monotonicMs() - *m_activity.droppedMs < SilenceMs;
}

void ReadingBuffers::dropArriving()
{
    const int r = m_receive;
    m_activity.droppedFirstMs = m_activity.firstMs[r];
    m_activity.droppedMs = m_activity.lastMs[r];
    empty(r);
}

bool ReadingBuffers::flooded() const
{
    if (dropping() && platform::monotonicMs() - m_activity.droppedFirstMs >= NeverSilentMs)
        return true;
    const int r = m_receive;
    if (m_raw[r].isEmpty() || complete(r))
        return false;
    return m_activity.lost[r] > 0 || platform::monotonicMs() - m_activity.firstMs[r] >= NeverSilentMs;
}

bool ReadingBuffers::complete(int index) const
{
    return !m_raw[index].isEmpty() && silent(index);
}

bool ReadingBuffers::damaged(int index) const
{
    return !m_raw[index].isEmpty() && m_activity.lost[index] > 0;
}

bool ReadingBuffers::countTick()
{
    // The save, a clear or the operator emptied the held pair.
    if (m_held != 0 && m_raw[m_held].isEmpty() && !m_activity.heldPairLogged)
        m_held = 0;
    for (int i : { 1, 2 }) {
        if (m_raw[i].isEmpty())
            continue;
        const auto length = static_cast<qint16>(m_raw[i].size());
        if (length == m_lastLength[i]) {
            // A reading left on screen for hours keeps a 16-bit count.
            if (++m_stable[i] > 32401)
                m_stable[i] = 1000;
        } else {
            m_lastLength[i] = length;
        }
    }
    return !m_raw[1].isEmpty() || !m_raw[2].isEmpty();
}

int ReadingBuffers::chosenParseBuffer() const
{
    if (held())
        return 0;
    int chosen = 0;
    // A count of exactly 15 on the other buffer chooses nothing.
    if (silent(1) && m_stable[2] < 15)
        chosen = 1;
    if (m_stable[1] < 15 && silent(2))
        chosen = 2;
    return chosen;
}

int ReadingBuffers::handOverDue() const
{
    if (held() || !complete(1) || !complete(2))
        return 0;
    return m_stable[2] > m_stable[1] ? 2 : 1;
}

void ReadingBuffers::finishHandOver(int older)
{
    if (!m_raw[older].isEmpty()) {
        // Refused: the pair and the refusal stay on screen.
        setParse(older);
        m_held = m_parse;
        return;
    }
    m_stable[older] = 0;
    setParse(older == 1 ? 2 : 1);
}

ReadingBuffers::Tick ReadingBuffers::tick(const Hooks& hooks)
{
    if (m_activity.switchRefused && !hooks.printedPairUnsaved())
        m_activity.switchRefused = false;
    if (!countTick())
        return Tick::Idle;
    for (int i : { 1, 2 }) {
        if (!complete(i))
            continue;
        if (damaged(i)) {
            if (hooks.discarded)
                hooks.discarded(m_raw[i], m_activity.lost[i]);
        } else if (hooks.severalMessages && hooks.severalMessages(m_raw[i])) {
            if (hooks.discardedSeveral)
                hooks.discardedSeveral(m_raw[i]);
        } else {
            continue;
        }
        empty(i);
    }
    if (m_raw[1].isEmpty() && m_raw[2].isEmpty())
        return Tick::Idle;
    int chosen = chosenParseBuffer();
    if (chosen != 0 && chosen != m_parse && m_raw[m_parse].isEmpty() && hooks.printedPairUnsaved()) {
        // The pair on screen lost its reading to the log but carries a
        // printed label: it is saved before the next reading replaces it.
        const int printedPairBuffer = m_parse;
        hooks.save();
        if (hooks.printedPairUnsaved()) {
            m_activity.switchRefused = true;
            chosen = 0;
            if (m_parse != printedPairBuffer) {
                // A reading measured during the save's question gave the
                // whole one the parse buffer: shown, it would take the
                // printed label. The pair stays, the whole one waits, and
                // the newest finds no buffer free.
                const bool arriving = !m_raw[m_receive].isEmpty();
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
    if (++m_parseTicks <= 5)
        return Tick::Counted;
    // From here on the parse buffer's reading is the one on screen.
    if (!m_raw[m_parse].isEmpty())
        m_activity.shown = m_parse;
    m_raw[m_parse].replace(u'\r', u' ');
    return Tick::Parse;
}

void ReadingBuffers::setParse(int index)
{
    m_parse = static_cast<qint16>(index);
    m_receive = static_cast<qint16>(index == 1 ? 2 : 1);
}
