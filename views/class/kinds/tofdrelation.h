#pragma once

#include "ylib/interpolation.h"

class YView;

namespace zel::config {
class TOFD;
}
namespace zel::param {
class Breaker;
}

// The TOFD time-to-depth relation of a view's scan, built once and again
// only after `invalidate` (a change of the TOFD leaves or of the part's
// thickness), not on every cursor conversion. None on a scan that is not
// TOFD.
class Q_DECL_EXPORT TofdRelation
{
public:
    // The relation over the fraction [0, 1] of the scan's time window, or
    // null on a scan that is not TOFD. Inside a transaction.
    const zel::interpolation::PiecewiseInterpolant* get(YView& view);
    void invalidate() { mBuilt = false; }

    // The view's scan as a TOFD scan, null for another scan. Inside a
    // transaction.
    static zel::config::TOFD* tofdScan(YView& view);
    // Makes `breaker` follow the scan's lateral-wave position and the
    // part's thickness; nothing on a scan that is not TOFD.
    static void watch(YView& view, zel::param::Breaker* breaker);

private:
    zel::interpolation::PiecewiseInterpolant mRelation;
    bool mBuilt = false;
    bool mTofd = false;
};
