/*
 * Builds the power branch of a front end: five numeric leaves with their starting values and the
 * list of voltage-limiting functions, all created with the Power node as parent.
 */
#include "device/utpower.h"
#include "device/utpowermaxvoltagealgolist.h"

namespace zel::device {

using param::LeafT;

// The parent must be a UT::SubCircuit whose voltageMax and voltageStep leaves exist already,
// because the list created last looks them up through this node.
UT::Power::Power(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mLoad(new LeafT<datatype::Resistance>(this, QStringLiteral("load"), 50.0))
    , mPsMaxPwr(new LeafT<datatype::Power>(this, QStringLiteral("psMaxPwr"), 10.0))
    , mClipRes(new LeafT<datatype::Resistance>(this, QStringLiteral("clipRes"), 150.0))
    , mVFwd(new LeafT<datatype::ElectricPotential>(this, QStringLiteral("vFwd"), 2.0))
    , mClipMaxPwr(new LeafT<datatype::Power>(this, QStringLiteral("clipMaxPwr"), 0.5))
    , mMaxVoltageAlgos(new MaxVoltageAlgoList(this, QStringLiteral("maxVoltageAlgos")))
{
}

UT::Power::~Power() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::Power, param::Param)

} // namespace zel::device
