#include "config/inspection/highprf.h"

#include "config/inspection/inspectioncontext.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace zel::config {

HighPrf::HighPrf(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    watchItems(config()->scans(), {"prf", "stopPath", "velocity"}, false);
}

HighPrf::~HighPrf() = default;

double HighPrf::prfLimit(const Scan* scan)
{
    param::Transaction guard(true);
    const double stop = scan->paths().stopPath()->value().value();
    const double velocity = scan->paths().velocity()->value().value();
    if (stop <= 0.0 || velocity <= 0.0)
        return std::numeric_limits<double>::max();
    // One shot per round trip of the echo to the stop path (mm and mm/µs).
    return 1000000.0 * velocity / (2.0 * stop);
}

namespace {

bool isAboveLimit(const Scan* scan)
{
    return scan->sampling().prf()->value().value() > HighPrf::prfLimit(scan);
}

} // namespace

bool HighPrf::recalculate()
{
    mValue = true;
    for (const param::Param* child : config()->scans()->children()) {
        const auto* scan = dynamic_cast<const Scan*>(child);
        if (scan && isAboveLimit(scan)) {
            mValue = false;
            break;
        }
    }
    return true;
}

QString HighPrf::shortText() const
{
    return QCoreApplication::translate("Parameter::HighPrf", "High PRF may cause phantom echoes.");
}

QStringList HighPrf::scanMessages(const QString& scanName) const
{
    param::Transaction guard(true);
    if (scanName.isEmpty())
        return {};
    const auto* scan = dynamic_cast<const Scan*>(config()->scans()->findChild(scanName, 0));
    if (!scan || !isAboveLimit(scan))
        return {};
    return { QCoreApplication::translate("HighPrf", "PRF above %1 Hz may cause phantom echoes.")
                 .arg(qint64(std::trunc(prfLimit(scan)))) };
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(HighPrf, Rule)

} // namespace zel::config
