/*
 * Derives from the probes and scans of a configuration whether it uses phased array, conventional
 * technique or both. The constructor subscribes to the probe list, and to the scan list and
 * product map if present; recalculate walks both lists and combines two flags into the value.
 * isValidValue and checkValue judge the mixed value with the help of TechniqueMix, which decides
 * whether it is allowed. recalculate itself does not ask, so a mixed value can be computed and
 * then refused by the check.
 */
#include "config/paut.h"

#include "config/config.h"
#include "config/configproductmap.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/techniquemix.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

PAUT::PAUT(param::Param* parent, const QString& name, ProbeList* probes)
    : param::LeafOutput<enums::PAUT::Value>(parent, name)
    , mProbes(probes)
{
    param::Transaction guard(false);
    // The parent must be a Config; recalculate makes the same cast.
    auto* config = static_cast<Config*>(parent);
    inputWatcher().addDependency(probes);
    if (config->scans())
        inputWatcher().addDependency(config->scans());
    if (config->productMap())
        addDependency(config->productMap());
}

PAUT::~PAUT() = default;

bool PAUT::recalculate()
{
    param::Transaction guard(true);
    bool phasedArray = false;
    bool conventional = false;
    for (param::Param* child : mProbes->children()) {
        // The conditional selects a variable, not a value, so the assignment sets one flag and
        // leaves the other. Probes on death row do not count.
        if (const auto* probe = dynamic_cast<const Probe*>(child); probe && !probe->isOnDeathRow())
            (probe->isMono() ? conventional : phasedArray) = true;
    }
    if (const ScanList* scans = static_cast<const Config*>(parentParam())->scans()) {
        for (param::Param* child : scans->children()) {
            const auto* scan = dynamic_cast<const Scan*>(child);
            if (!scan || scan->isOnDeathRow())
                continue;
            const int type = scan->scanType()->value().toInt();
            (type == enums::Scan::Type::Conventional || type == enums::Scan::Type::TOFD ? conventional
                                                                                       : phasedArray)
                = true;
        }
    }
    // A phased-array probe with a TOFD scan sets both flags and gives PAandUT. With neither flag
    // set the previous value stays.
    if (conventional)
        mValue = phasedArray ? enums::PAUT::PAandUT : enums::PAUT::UT;
    else if (phasedArray)
        mValue = enums::PAUT::PA;
    return true;
}

QString PAUT::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::PAUT", "PA/UT");
}

bool PAUT::simultaneousAllowed() const
{
    return TechniqueMix::simultaneousAllowed(this);
}

bool PAUT::isValidValue(const enums::PAUT::Value& v) const
{
    if (v == enums::PAUT::PAandUT && !simultaneousAllowed())
        return false;
    return isInRange(v);
}

int PAUT::checkValue(QString& reason) const
{
    const int verdict = param::LeafOutput<enums::PAUT::Value>::checkValue(reason);
    // A null reason means that no text is wanted, so the base verdict goes back as it is.
    if (verdict == 2 || reason.isNull())
        return verdict;
    if (value() == enums::PAUT::PAandUT && !simultaneousAllowed()) {
        // Replaces the base class's text with the specific refusal; the verdict is 0 with either
        // text.
        reason = TechniqueMix::refusal();
        return 0;
    }
    return 0;
}

QString PAUT::className() const
{
    return staticClassName();
}

QString PAUT::classTag() const
{
    return staticClassTag();
}

const QString& PAUT::staticClassName()
{
    // Documents and drag data name this class without its namespace.
    static const QString name = QStringLiteral("PAUT");
    return name;
}

const QString& PAUT::staticClassTag()
{
    static const QString tag = param::LeafOutput<enums::PAUT::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
