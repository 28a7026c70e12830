/*
 * Keeps the installed answer in one atomic pointer, loaded once per question so that the null test
 * and call agree.
 */
#include "config/geometry/wedgerequirement.h"

#include <atomic>

namespace zel::config {

namespace {
std::atomic<WedgeRequirement::Answer> gAnswer{nullptr};
} // namespace

void WedgeRequirement::install(Answer answer)
{
    gAnswer.store(answer);
}

bool WedgeRequirement::needsWedge(const Probe* probe)
{
    const Answer answer = gAnswer.load();
    return answer && answer(probe);
}

} // namespace zel::config
