/*
 * Turns each phased-array probe into a range of pin numbers and warns if two ranges meet. The
 * first element and element count of the probes are watched, as is the probe list, so a change to
 * them renews the verdict. generalMessages reads that verdict instead of comparing again, and so
 * gives no text for an analysed file, which recalculate reports as satisfied.
 */
#include "config/inspection/probespinoverlap.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/inspection/inspectioncontext.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

ProbesPinOverlap::ProbesPinOverlap(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    watchItems(config()->probes(), {"firstElement", "nbElements"}, true);
}

ProbesPinOverlap::~ProbesPinOverlap() = default;

bool ProbesPinOverlap::recalculate()
{
    mValue = true;
    if (config()->analysisLeaf()->value().value())
        return true;
    struct Pins
    {
        qint64 first;
        qint64 last;
    };
    QList<Pins> ranges;
    for (const param::Param* child : config()->probes()->children()) {
        const auto* probe = dynamic_cast<const Probe*>(child);
        if (!probe || probe->isMono())
            continue;
        const qint64 first = qint32(probe->firstElement()->value().value());
        const qint64 count = qint32(probe->nbElements()->value().value());
        // Both ends are inclusive: first 1 with 64 elements gives 1 to 64, so a probe starting at
        // 65 is clear of it and one starting at 64 collides. The 64-bit fields keep the sum from
        // overflowing.
        const Pins pins { first, first + count - 1 };
        for (const Pins& other : ranges) {
            if (pins.first <= other.last && other.first <= pins.last) {
                mValue = false;
                return true;
            }
        }
        ranges << pins;
    }
    return true;
}

QString ProbesPinOverlap::shortText() const
{
    return QCoreApplication::translate("Parameter::ProbesPinOverlap", "Probes Pin Overlap");
}

QStringList ProbesPinOverlap::generalMessages() const
{
    if (value().value())
        return {};
    return { QCoreApplication::translate("ProbesPinOverlap",
        "Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.") };
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ProbesPinOverlap, Rule)

} // namespace zel::config
