/*
 * An input leaf for the pulse waveform whose default is worked out on each call from the probe
 * above it and the product's text for that probe's technique. The class name and tag are built at
 * their first use and then shared.
 */
#include "config/geometry/pulsetype.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>

namespace zel {

PulseType::PulseType(param::Param* probe, const QString& name)
    : LeafInput(probe, name, enums::Probe::PulseType::SquareWave)
{
}

QString PulseType::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::PulseType", "Pulse Type");
}

QString PulseType::helpString() const
{
    return QCoreApplication::translate("Parameter::PulseType", "Type of waveform used to excite the transducer.");
}

QString PulseType::helpFile() const
{
    return QStringLiteral("help/en/probe_pulse_type.html");
}

enums::Probe::PulseType::Value PulseType::defaultValue() const
{
    enums::Probe::PulseType::Value result = enums::Probe::PulseType::SquareWave;
    // The constructor accepts any parameter as parent, so the cast can fail; square wave is then
    // the default.
    const auto* probe = dynamic_cast<const config::Probe*>(parentParam());
    if (!probe)
        return result;
    // The mono flag picks the key, so a product can give each technique its own default.
    const QString key = probe->isMonoFlag() ? QStringLiteral("limits/UT/probeOverrideDefaultPulseType")
                                            : QStringLiteral("limits/PA/probeOverrideDefaultPulseType");
    const QString text = config::ProbeList::productText(probe, key, QStringLiteral("Square-Wave"));
    enums::Probe::PulseType::E found;
    // The result changes only when the text parses, so an unknown name leaves square wave and
    // found is not read unset.
    if (enums::Probe::PulseType::Value::fromString(found, text))
        result = found;
    return result;
}

QString PulseType::className() const
{
    return staticClassName();
}

QString PulseType::classTag() const
{
    return staticClassTag();
}

const QString& PulseType::staticClassName()
{
    static const QString name = demangledName<PulseType>();
    return name;
}

const QString& PulseType::staticClassTag()
{
    static const QString tag = LeafInput::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel
