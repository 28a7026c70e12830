/*
 * Keeps one source function for the whole process in an atomic pointer and calls it anew for each
 * request, so the leaf itself is not cached here.
 */
#include "config/geometry/halfskippreference.h"

#include <atomic>

namespace zel::config {

namespace {
std::atomic<HalfSkipPreference::Source> gSource{nullptr};
} // namespace

void HalfSkipPreference::install(Source source)
{
    gSource.store(source);
}

HalfSkipPreference::Leaf* HalfSkipPreference::leaf()
{
    const Source source = gSource.load();
    return source ? source() : nullptr;
}

} // namespace zel::config
