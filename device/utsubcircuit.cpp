/*
 * Creates the parameters of one front end with the values that hold until something else sets
 * them. Some children look up their siblings while they are being constructed, so the order of
 * creation matters. That order follows the member declarations in the header, and the initialiser
 * list here mirrors it.
 */
#include "device/utsubcircuit.h"
#include "device/utacqfreqs.h"
#include "device/utfeature.h"
#include "device/utpower.h"
#include "device/utvirtualchannelqty.h"

#include <limits>

namespace zel::device {

namespace {
// As a starting value it lets a smaller limit win each minimum taken with it.
constexpr double kNoLimit = std::numeric_limits<double>::max();
}

using param::LeafT;

UT::SubCircuit::SubCircuit(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mActiveChannelQty(new LeafT<BaseType<unsigned int>>(this, QStringLiteral("activeChannelQty"), 1u))
    , mMuxPosQty(new LeafT<BaseType<unsigned int>>(this, QStringLiteral("muxPosQty"), 1u))
    , mFullAperturePR(new LeafT<BaseType<bool>>(this, QStringLiteral("fullAperturePR"), false))
    , mGainMax(new LeafT<datatype::Gain>(this, QStringLiteral("gainMax"), kNoLimit))
    , mVoltageMin(new LeafT<datatype::ElectricPotential>(this, QStringLiteral("voltageMin"), -kNoLimit))
    , mVoltageMax(new LeafT<datatype::ElectricPotential>(this, QStringLiteral("voltageMax"), kNoLimit))
    , mVoltageStep(new LeafT<datatype::ElectricPotential>(this, QStringLiteral("voltageStep"), 1.0))
    , mAcqFreqsStr(new LeafT<BaseType<QString>>(this, QStringLiteral("acqFreqsStr"),
          QStringLiteral("50 MHz,100 MHz,200 MHz")))
    , mAcqFreqs(new UT::AcqFreqs(this, QStringLiteral("acqFreqs")))
    , mTcgGainSlopeMax(new LeafT<datatype::GainPerLapse>(this, QStringLiteral("tcgGainSlopeMax"), 50.0))
    , mPower(new UT::Power(this, QStringLiteral("power")))
    , mFeatures(new param::ParamListT<UT::Feature>(this, QStringLiteral("features")))
    , mVirtualChannelQty(new UT::VirtualChannelQty(this, QStringLiteral("virtualChannelQty")))
    , mMaxDutyCycle(new LeafT<datatype::Percent>(this, QStringLiteral("maxDutyCycle"), 0.0))
    , mSerial(new LeafT<BaseType<QString>>(this, QStringLiteral("serial")))
{
}

UT::SubCircuit::~SubCircuit() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::SubCircuit, param::Param)

} // namespace zel::device
