/*
 * Numbers layouts from one atomic counter; relaxed order still gives distinct values.
 */
#include "ylib/layoutid.h"

#include <atomic>

namespace zel {

namespace {
std::atomic<int> sLayoutIdCounter { 0 };
} // namespace

int nextLayoutId()
{
    return sLayoutIdCounter.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace zel
