#pragma once

#include "platform/clock.h"

#include <QString>

#include <optional>
#include <utility>

// What the reading banner says of the line besides a reading: a link down, a
// line never silent, a reading dropped for want of a buffer, a damaged reading
// discarded; each news until its own end. The window shows them.
class LineNotices {
public:
    static constexpr qint64 PortRetryMs = 3000;

    // The link went down (`wasOpen`) or the port would not open, to be tried again
    // when the retry is due; true when the banner changed and the status line says it.
    bool linkDown(const QString& banner, bool wasOpen);
    // The link is back, or no longer wanted. True when the banner showed it.
    bool linkOver();
    bool linkIsDown() const { return !m_linkBanner.isEmpty(); }
    bool retryDue() const { return m_retryDue && m_retryDue->expired(); }
    // A retry is pending: the link was down when the port last opened.
    bool retryPending() const { return m_retryDue.has_value(); }
    bool lostWhileOpen() const { return m_retryDue && m_lostWhileOpen; }
    const QString& linkBanner() const { return m_linkBanner; }
    void setLinkBanner(const QString& banner) { m_linkBanner = banner; }
    // The outage cut a reading short; said with the link's news.
    void readingCut() { m_readingCut = true; }
    bool readingWasCut() const { return m_readingCut; }

    // True when the line's flooding changed.
    bool setFlooded(bool flooded) { return std::exchange(m_flooded, flooded) != flooded; }

    // A reading came with no buffer free; `duringSave`: while a save asked.
    void readingDropped(const QString& banner, bool duringSave);
    // The dropped reading's news is over; true when `bannerShown` is it.
    bool forgetDropped(const QString& bannerShown);
    // The pair on screen left it: the dropped news ends, except for the
    // save's own end of the pair when the news came during that save.
    bool droppedOutlivesPair(bool saveRunning) const { return m_droppedDuringSave && saveRunning; }
    void saveOver() { m_droppedDuringSave = false; }

    // A damaged reading, or one of several messages, was discarded from the
    // parse buffer `index` holding `reading`.
    void damagedDiscarded(int index, const QString& reading) { m_damaged.emplace(index, reading); }

    // A whole pair was read from buffer `index`: may the banner be cleared?
    // Not while other news lasts, nor for the pair a damaged reading left.
    bool bannerMayClear(const QString& bannerShown, int index, const QString& reading) const;
    // The banner was cleared for a pair read whole.
    void pairReadWhole() { m_damaged.reset(); }

private:
    std::optional<platform::Deadline> m_retryDue;
    QString m_linkBanner; // shown while the link is down
    bool m_lostWhileOpen = false; // the outage began with a loss, not a failed open
    bool m_readingCut = false;
    bool m_flooded = false;
    QString m_droppedBanner;
    bool m_droppedDuringSave = false;
    std::optional<std::pair<int, QString>> m_damaged;
};
