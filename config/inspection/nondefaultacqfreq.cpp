/*
 * Compares each scan's selected acquisition frequency with that selection's own default and warns
 * on a difference. The constructor subscribes to the selection of every scan; recalculate settles
 * one verdict for the whole file, while scanMessages repeats the comparison for a single scan to
 * produce its text. Both stay quiet for a file under analysis.
 */
#include "config/inspection/nondefaultacqfreq.h"

#include "config/inspection/inspectioncontext.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

NonDefaultAcqFreq::NonDefaultAcqFreq(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    watchItems(config()->scans(), {"acquisitionFreqSelect"}, true);
}

NonDefaultAcqFreq::~NonDefaultAcqFreq() = default;

namespace {

bool isNonDefault(const Scan* scan)
{
    const Scan::AcquisitionFreqSelect* select = scan->sampling().acquisitionFreqSelect();
    // The default is asked of the scan's own selection, so the recommendation can differ from scan
    // to scan.
    return select->value() != select->defaultValue();
}

} // namespace

bool NonDefaultAcqFreq::recalculate()
{
    mValue = true;
    if (config()->analysisLeaf()->value().value())
        return true;
    for (const param::Param* child : config()->scans()->children()) {
        const auto* scan = dynamic_cast<const Scan*>(child);
        if (scan && isNonDefault(scan)) {
            // One deviating scan decides the verdict, so the rest need no look.
            mValue = false;
            break;
        }
    }
    return true;
}

QString NonDefaultAcqFreq::shortText() const
{
    return QCoreApplication::translate("Parameter::NonDefaultAcqFreq", "Non-default Acquisition Frequency");
}

QStringList NonDefaultAcqFreq::scanMessages(const QString& scanName) const
{
    param::Transaction guard(true);
    if (scanName.isEmpty() || config()->analysisLeaf()->value().value())
        return {};
    // scanName must name an entry of the scan list, which is then taken to be a Scan.
    const auto* scan = static_cast<const Scan*>((*config()->scans())[scanName]);
    if (!isNonDefault(scan))
        return {};
    return { QCoreApplication::translate(
        "NonDefaultAcqFreq", "%1 is the recommended acquisition frequency for this probe.")
                 .arg(scan->sampling().acquisitionFreqSelect()->defaultValue().toString()) };
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(NonDefaultAcqFreq, Rule)

} // namespace zel::config
