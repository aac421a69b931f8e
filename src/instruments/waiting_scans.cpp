/*
 * Splits the box's text at the noted scan ends. takeFirst cuts off the first scan and shifts the
 * later ends to match; afterParse, called once that scan is done, returns the rest and puts those
 * ends back.
 */
#include "instruments/waiting_scans.h"

#include <utility>

void WaitingScans::scanEnded(qsizetype end)
{
    if (end > 0 && (m_ends.isEmpty() || m_ends.back() < end))
        m_ends.append(end);
}

bool WaitingScans::changedSinceLastTick(const QString& boxText)
{
    if (boxText == m_seen)
        return false;
    m_seen = boxText;
    return true;
}

void WaitingScans::clear()
{
    m_seen.clear();
    m_ends.clear();
}

QString WaitingScans::takeFirst(const QString& boxText)
{
    QString first = boxText;
    m_later.clear();
    m_laterEnds.clear();
    // With ends 5 and 9 in 12 characters, the first pass keeps 5 and sets 7 aside; 9 then becomes
    // 4, counted in those 7.
    for (const qsizetype end : std::as_const(m_ends)) {
        if (end > 0 && end < first.size() && m_later.isEmpty()) {
            m_later = first.mid(end);
            first.truncate(end);
        } else if (!m_later.isEmpty() && end > first.size()) {
            m_laterEnds.append(end - first.size());
        }
    }
    m_ends.clear();
    m_parsed = first;
    return first;
}

QString WaitingScans::afterParse(const QString& boxNow)
{
    m_seen.clear();
    // Typed keys are kept only if the box still begins with the parsed text.
    const QString typedMeanwhile = boxNow.startsWith(m_parsed) ? boxNow.mid(m_parsed.size()) : QString();
    // Scans the reader ended during the parse, counted in the box's text then.
    for (const qsizetype end : std::as_const(m_ends)) {
        if (end > m_parsed.size())
            m_laterEnds.append(m_later.size() + end - m_parsed.size());
    }
    m_ends = std::exchange(m_laterEnds, {});
    return std::exchange(m_later, {}) + typedMeanwhile;
}
