#pragma once

#include "platform/busy_guard.h"

// The reports that turn the event loop while they run; each skips a second
// start meanwhile.
struct ReportRuns {
    platform::BusyFlag analysisOpening;
    platform::BusyFlag analysisCounting;
    platform::BusyFlag readersListing;
};
