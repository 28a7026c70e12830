/*
 * Compares the scan axis speed that the beam former allows with the physical maximum of the
 * inspection, and quotes the former in its message. The constructor observes the same two leaves
 * that recalculate() reads, so the inspection and the scan axis must exist before this rule is
 * built.
 */
#include "config/inspection/beamformerencodermaxspeed.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderencodingspeedbfmax.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectioncontext.h"
#include "paramsys/prefs.h"

#include "paramsys/transaction.h"
#include "paramsys/unit.h"

#include <QCoreApplication>

namespace zel::config {

BeamformerEncoderMaxSpeed::BeamformerEncoderMaxSpeed(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    param::Transaction guard(false);
    addDependency(config()->inspection()->encodingSpeedPhysicMax());
    addDependency(config()->encoders()->scanAxis()->encodingSpeedBFMax());
}

BeamformerEncoderMaxSpeed::~BeamformerEncoderMaxSpeed() = default;

bool BeamformerEncoderMaxSpeed::recalculate()
{
    // An undefined budget has no speed to judge: its own check says why.
    const auto* physicalMax = config()->inspection()->encodingSpeedPhysicMax();
    const double physical = physicalMax->value().value();
    const double beamFormer = config()->encoders()->scanAxis()->encodingSpeedBFMax()->value().value();
    // True means that the rule holds: a beam former limit of 0.2 against a physical 0.1 gives
    // true, 0.05 against 0.1 gives false. nearlyEqual() keeps a rounding difference between two
    // equal speeds from breaking the rule.
    mValue = !physicalMax->isValid() || beamFormer >= physical || nearlyEqual(beamFormer, physical);
    return true;
}

QStringList BeamformerEncoderMaxSpeed::generalMessages() const
{
    param::Transaction guard(true);
    const double speed = config()->encoders()->scanAxis()->encodingSpeedBFMax()->value().value();
    // A speed of 0.0001 mm/µs reads 0.10 in metric units and, as 0.0001 / 25.4 * 1000000, 3.94 in
    // imperial ones.
    const bool imperial = param::Prefs::isImperial();
    // mm/µs shown as m/s or in/s.
    const QString shown = imperial
        ? QString::number(speed / 25.4 * 1000000.0, 'f', 2)
            + param::unitToString(param::UnitInchPerSecond, true)
        : QString::number(speed * 1000.0, 'f', 2) + param::unitToString(param::UnitMetrePerSecond, true);
    return { QCoreApplication::translate(
        "BeamformerEncoderMaxSpeed", "Encoder precision cannot be guaranteed over %1.")
                 .arg(shown) };
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(BeamformerEncoderMaxSpeed, Rule)

} // namespace zel::config
