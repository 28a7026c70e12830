/*
 * Keeps one interpolation relation for a TOFD scan, which `get` builds on demand and `invalidate`
 * marks stale.
 */
#include "views/class/kinds/tofdrelation.h"

#include "views/class/yview.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/scans/tofd.h"
#include "paramsys/breaker.h"

const zel::interpolation::PiecewiseInterpolant* TofdRelation::get(YView& view)
{
    if (!mBuilt) {
        mRelation.clear();
        mTofd = tofdScan(view) != nullptr;
        if (mTofd)
            mRelation.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, view.fileId(), view.scanRefId(), false);
        // Set last, so a build that throws is started afresh by the next call; a "not TOFD" answer
        // is kept too, until `invalidate`.
        mBuilt = true;
    }
    return mTofd ? &mRelation : nullptr;
}

zel::config::TOFD* TofdRelation::tofdScan(YView& view)
{
    return dynamic_cast<zel::config::TOFD*>(view.scan());
}

void TofdRelation::watch(YView& view, zel::param::Breaker* breaker)
{
    zel::config::TOFD* tofd = tofdScan(view);
    if (!tofd || !breaker)
        return;
    breaker->addDependency(tofd->lateralWavePosition());
    breaker->addDependency(view.config()->part()->thickness());
}
