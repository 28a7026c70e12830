/*
 * Checks that each scan's samples per millimetre lie from 5 to 20, both limits included.
 * recalculate stops at the first scan outside them and gives the file's verdict; scanMessages
 * tests the same limits for one scan and tells whether it is too dense or too coarse. The
 * comparisons are made per millimetre, and the imperial preference affects the texts alone.
 * Analysed files are checked as well, since the watch is set up without that exception.
 */
#include "config/inspection/sampling.h"

#include "config/inspection/inspectioncontext.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/prefs.h"

#include "paramsys/transaction.h"
#include "paramsys/unit.h"

#include <QCoreApplication>

#include <cmath>

namespace zel::config {

Sampling::Sampling(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    watchItems(config()->scans(), {"samplesPerMm"}, false);
}

Sampling::~Sampling() = default;

bool Sampling::recalculate()
{
    mValue = true;
    for (const param::Param* child : config()->scans()->children()) {
        const auto* scan = dynamic_cast<const Scan*>(child);
        if (!scan)
            continue;
        const double samples = scan->sampling().samplesPerMm()->value().value();
        if (samples > 20.0 || samples < 5.0) {
            mValue = false;
            break;
        }
    }
    return true;
}

QString Sampling::shortText() const
{
    const bool imperial = param::Prefs::isImperial();
    // The same limits per inch: 5 x 25.4 = 127 and 20 x 25.4 = 508.
    return QCoreApplication::translate("Sampling", "Suggesting sampling resolution between %1 and %2.")
        .arg(imperial ? 127 : 5)
        .arg(imperial ? 508 : 20);
}

QStringList Sampling::scanMessages(const QString& scanName) const
{
    param::Transaction guard(true);
    if (scanName.isEmpty())
        return {};
    const auto* scan = static_cast<const Scan*>((*config()->scans())[scanName]);
    const bool imperial = param::Prefs::isImperial();
    const double factor = imperial ? 25.4 : 1.0;
    const QString unit = param::unitToString(imperial ? param::UnitInch : param::UnitMillimetre, false);
    const double samples = scan->sampling().samplesPerMm()->value().value();
    // Truncated for display only: 4 samples per mm become 101.6 per inch and show as 101. The
    // tests below use the unrounded value.
    const qint64 shown = qint64(std::trunc(samples * factor));
    if (samples > 20.0)
        return { QCoreApplication::translate(
            "Sampling", "%1 samples/%3 may create large data files (sugg. under %2).")
                     .arg(shown)
                     .arg(imperial ? 508 : 20)
                     .arg(unit) };
    if (samples < 5.0)
        return { QCoreApplication::translate(
            "Sampling", "%1 samples/%3 is a low sampling resolution (sugg. above %2).")
                     .arg(shown)
                     .arg(imperial ? 127 : 5)
                     .arg(unit) };
    return {};
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Sampling, Rule)

} // namespace zel::config
