#pragma once

// Runs the event loop until a condition holds, for the benchmarks' set-up:
// false when it still fails after the timeout.

#include "testsupport/waituntil.h"

#include <functional>

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    return testsupport::runEventsUntil(done, timeoutMs);
}
