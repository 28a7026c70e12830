#include "config/inspection/interfacetriggering.h"

#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/inspectioncontext.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

namespace {

// The linear scan's steering angle and focal distance, read by name: they
// belong to the kinds of scan that have them.
double numberOf(const Scan* scan, const char* name)
{
    const param::Param* leaf = scan->findChild(QLatin1String(name), 0);
    return leaf ? leaf->variantValue().toDouble() : 0.0;
}

bool isLinear(const Scan* scan)
{
    return scan->scanType()->value() == enums::Scan::Type::Linear;
}

Wedge* wedgeOf(const Probe::ItemSelection* selection)
{
    try {
        return selection->item()->wedge();
    } catch (const Exception&) {
        return nullptr;
    }
}

struct Findings
{
    bool steering = false;
    bool shallowFocus = false;
    bool angularWedge = false;
    bool any() const { return steering || shallowFocus || angularWedge; }
};

Findings findingsOf(const Scan* scan, double thickness)
{
    Findings found;
    if (!scan->ift().iftActive()->value().value())
        return found;
    if (isLinear(scan)) {
        const double angle = numberOf(scan, "angle");
        if (!Rule::nearlyEqual(angle, 0.0))
            found.steering = true;
        else if (scan->elements().activatedElements()->value().value() > 1u
            && thickness > numberOf(scan, "focalDistance"))
            found.shallowFocus = true;
    }
    const Wedge* rx = wedgeOf(scan->elements().probeNameRx());
    const Wedge* tx = wedgeOf(scan->elements().probeNameTx());
    if (rx && tx) {
        found.angularWedge = rx->classType() == enums::Wedge::Type::Angular
            || tx->classType() == enums::Wedge::Type::Angular;
    }
    return found;
}

} // namespace

InterfaceTriggering::InterfaceTriggering(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    param::Transaction guard(false);
    follow();
}

InterfaceTriggering::~InterfaceTriggering() = default;

void InterfaceTriggering::follow()
{
    for (param::Param* child : config()->scans()->children()) {
        auto* scan = dynamic_cast<Scan*>(child);
        if (!scan)
            continue;
        addDependency(scan->scanType());
        addDependency(scan->ift().iftActive());
        if (isLinear(scan)) {
            for (const char* name : { "angle", "focalDistance" }) {
                if (param::Param* leaf = scan->findChild(QLatin1String(name), 0))
                    addDependency(leaf);
            }
        }
        addDependency(scan->elements().activatedElements());
        for (Probe::ItemSelection* selection : { static_cast<Probe::ItemSelection*>(scan->elements().probeNameRx()),
                 static_cast<Probe::ItemSelection*>(scan->elements().probeNameTx()) }) {
            addDependency(selection);
            // A probe or wedge that cannot be found adds nothing. A wedge of
            // another kind replaces the object: its holder tells.
            try {
                addDependency(selection->item()->wedgeHolder());
            } catch (const Exception&) {
                // No such probe or wedge: no dependency to add.
            }
            if (Wedge* wedge = wedgeOf(selection))
                addDependency(wedge->wedgeType());
        }
    }
    addDependency(config()->scans());
    addDependency(config()->part()->thickness());
}

void InterfaceTriggering::notifyDependencyAffected(const Param* dependency)
{
    // New scans, another probe or another wedge: watch what they bring.
    if (dependency == config()->scans() || dynamic_cast<const Probe::ItemSelection*>(dependency)
        || dynamic_cast<const param::ParamListT<Wedge>*>(dependency))
        follow();
    Rule::notifyDependencyAffected(dependency);
}

bool InterfaceTriggering::recalculate()
{
    mValue = true;
    const double thickness = config()->part()->thickness()->value().value();
    for (const param::Param* child : config()->scans()->children()) {
        const auto* scan = dynamic_cast<const Scan*>(child);
        if (scan && findingsOf(scan, thickness).any()) {
            mValue = false;
            break;
        }
    }
    return true;
}

QString InterfaceTriggering::shortText() const
{
    return QCoreApplication::translate("InterfaceTriggering",
        "Recommend against using Interface Triggering with Beam "
        "Steering, low Focal Distance or Angular wedges.");
}

QStringList InterfaceTriggering::scanMessages(const QString& scanName) const
{
    param::Transaction guard(true);
    if (scanName.isEmpty())
        return {};
    const auto* scan = dynamic_cast<const Scan*>(config()->scans()->findChild(scanName, 0));
    if (!scan)
        return {};
    const Findings found = findingsOf(scan, config()->part()->thickness()->value().value());
    QStringList texts;
    if (found.steering)
        texts << QCoreApplication::translate(
            "InterfaceTriggering", "Beam steering is not recommended while using Interface triggering.");
    else if (found.shallowFocus)
        texts << QCoreApplication::translate("InterfaceTriggering",
            "Focus may not be precise while using Interface "
            "triggering, we recommend a high focus distance.");
    if (found.angularWedge)
        texts << QCoreApplication::translate("InterfaceTriggering",
            "Using an angular wedge is not recommended when Interface triggering is "
            "enabled.");
    return texts;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(InterfaceTriggering, Rule)

} // namespace zel::config
