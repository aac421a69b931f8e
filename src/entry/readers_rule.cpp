/*
 * Judges from the lens texts whether a pair is a pair of reading glasses, then turns the verdict
 * and the settings into what the screen should do. The two steps are separate and touch no
 * control: the caller sets the flag and shows the pop-up.
 */
#include "entry/readers_rule.h"

#include "store/number_forms.h"

#include <cmath>

namespace entry {

namespace {

// The spheres are read from decimal texts, so a difference or mean that is
// exactly on a limit in hundredths can land a hair beyond it in binary
// (+1.95 and +2.20 differ by 0.2500000000000002).
constexpr double Slack = 1e-9;

} // namespace

ReadersVerdict judgeReaders(const PairValues& pair, double minReader, double maxReader)
{
    if (!pair.LeftADD.isEmpty() || !pair.RightADD.isEmpty())
        return ReadersVerdict::AddPresent;
    if (pair.LeftSphere.isEmpty() || pair.RightSphere.isEmpty())
        return ReadersVerdict::Undecided;
    const double left = leadingNumber(pair.LeftSphere);
    const double right = leadingNumber(pair.RightSphere);
    // Two plus spheres are required; a zero or minus one leaves the flag alone.
    if (!(left > 0 && right > 0))
        return ReadersVerdict::Undecided;
    if (std::fabs(left - right) > 0.25 + Slack)
        return ReadersVerdict::NotReaders;
    const double mean = (left + right) / 2;
    // With a maximum of 3.00, spheres of 3.00 and 3.25 have a mean of 3.125 and still pass. Too
    // strong rules readers out, while too weak, below, only leaves the question open.
    if (mean > maxReader + 0.125 + Slack)
        return ReadersVerdict::NotReaders;
    if (mean < minReader - Slack)
        return ReadersVerdict::Undecided;
    if (std::fabs(leadingNumber(pair.LeftCylinder)) > 0.25 + Slack
        || std::fabs(leadingNumber(pair.RightCylinder)) > 0.25 + Slack)
        return ReadersVerdict::NotReaders;
    return ReadersVerdict::Readers;
}

ReadersAction readersAction(ReadersVerdict verdict, const ReadersSettings& settings)
{
    ReadersAction action;
    switch (verdict) {
    case ReadersVerdict::AddPresent:
        // An add unticks Reading even with the detection switched off, unlike the other verdicts.
        action.reading = false;
        break;
    case ReadersVerdict::Undecided:
        break;
    case ReadersVerdict::NotReaders:
        if (settings.autoDetect)
            action.reading = false;
        break;
    case ReadersVerdict::Readers:
        if (settings.autoDetect)
            action.reading = true;
        // The pop-up does not depend on autoDetect, so it can come without the flag being ticked.
        action.popup = !settings.readerFlagged && settings.flagReaders && !settings.writeSorted;
        break;
    }
    return action;
}

} // namespace entry
