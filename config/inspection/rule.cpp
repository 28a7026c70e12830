/*
 * Supplies what the concrete rules share: access to the file's configuration, subscriptions to
 * leaves of list items, and default texts. A derived constructor calls watchItems, which stores
 * what to watch and lets followItems subscribe; notifyDependencyAffected calls followItems again
 * when the list or a watched analysis flag changes. Derived classes override recalculate and the
 * message methods, whose texts allDetails gathers.
 */
#include "config/inspection/rule.h"

#include "config/geometry/followitems.h"
#include "config/geometry/probelist.h"
#include "config/inspection/filecontext.h"
#include "config/inspection/inspectioncontext.h"
#include "config/scans/scanlist.h"

#include "paramsys/transaction.h"

#include <algorithm>
#include <cmath>

namespace zel::config {

Rule::Rule(param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
    , mFile(FileContext::fileOf(parent))
{
}

Rule::~Rule() = default;

InspectionContext* Rule::config() const
{
    return mFile->configuration();
}

void Rule::watchItems(
    const param::Param* list, std::initializer_list<const char*> names, bool notWhenAnalysed)
{
    param::Transaction guard(false);
    mWatchedList = list;
    mWatchedNames = names;
    mNotWhenAnalysed = notWhenAnalysed;
    // Subscribed before followItems, which may return at once for an analysed file; without this
    // the rule would not learn that analysis has ended.
    if (notWhenAnalysed)
        addDependency(config()->analysisLeaf());
    followItems();
}

void Rule::followItems()
{
    if (mNotWhenAnalysed && config()->analysisLeaf()->value().value())
        return;
    addDependency(const_cast<param::Param*>(mWatchedList));
    followItemLeaves(this, mWatchedList, mWatchedNames);
}

void Rule::notifyDependencyAffected(const Param* dependency)
{
    // A loaded file replaces the items the rule was built with.
    if (mWatchedList
        && (dependency == mWatchedList || (mNotWhenAnalysed && dependency == config()->analysisLeaf())))
        followItems();
    // Passed on in every case, after any new subscriptions are in place.
    LeafOutput::notifyDependencyAffected(dependency);
}

bool Rule::recalculate()
{
    mValue = BaseType<bool>(true);
    return true;
}

QStringList Rule::probeMessages(const QString&) const
{
    return {};
}

QStringList Rule::scanMessages(const QString&) const
{
    return {};
}

QStringList Rule::allDetails() const
{
    param::Transaction guard(true);
    QStringList texts = generalMessages();
    for (const param::Param* probe : config()->probes()->children())
        texts << probeMessages(probe->objectName());
    for (const param::Param* scan : config()->scans()->children())
        texts << scanMessages(scan->objectName());
    return texts;
}

bool Rule::nearlyEqual(double a, double b)
{
    // The smaller magnitude scales the tolerance: near 1000 it is 1e-9. With a zero operand it
    // would be 0, so 1 stands in and 1e-13 counts as equal to 0.
    double m = std::min(std::fabs(a), std::fabs(b));
    if (m == 0.0)
        m = 1.0;
    return std::fabs(a - b) <= 1e-12 * m;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Rule, LeafOutput)

} // namespace zel::config
