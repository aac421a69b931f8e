/*
 * Keeps each piece of line news with its own state, and compares banner texts to tell the caller
 * whether something on screen changed.
 */
#include "instruments/line_notices.h"

bool LineNotices::linkDown(const QString& banner, bool wasOpen)
{
    // Each failure starts the wait anew, even when the banner text is the same and the result is
    // false.
    m_retryDue.emplace(PortRetryMs);
    m_lostWhileOpen = wasOpen;
    return std::exchange(m_linkBanner, banner) != banner;
}

bool LineNotices::linkOver()
{
    m_retryDue.reset();
    m_lostWhileOpen = false;
    m_readingCut = false;
    return !std::exchange(m_linkBanner, QString()).isEmpty();
}

void LineNotices::readingDropped(const QString& banner, bool duringSave)
{
    m_droppedBanner = banner;
    m_droppedDuringSave = duringSave;
}

bool LineNotices::forgetDropped(const QString& bannerShown)
{
    const bool shown = !m_droppedBanner.isEmpty() && bannerShown == m_droppedBanner;
    m_droppedBanner.clear();
    return shown;
}

bool LineNotices::bannerMayClear(const QString& bannerShown, int index, const QString& reading) const
{
    const bool otherNews = linkIsDown() || m_flooded || (!m_droppedBanner.isEmpty() && bannerShown == m_droppedBanner);
    // Buffer and text must both match, so another text in the same buffer is free of this hold.
    const bool damagedPair = m_damaged && *m_damaged == std::pair<int, QString>(index, reading);
    return !otherNews && !damagedPair;
}
