/*
 * Declares the node that groups a front end's power figures with its voltage-limiting functions.
 * The functions reach the front end by climbing through this node, so it has to sit directly below
 * a UT::SubCircuit.
 */
#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

// The power figures of a front end and its functions that limit the pulser
// voltage for a pulse width.

namespace zel::device {

class UT::Power : public param::Param
{
public:
    // Only declared here; each nested class is defined in a header of its own that includes this
    // one.
    class MaxVoltageAlgo;
    class MaxVoltageAlgoList;

    Power(param::Param* parent, const QString& name);
    ~Power() override;

    param::LeafT<datatype::Resistance>* load() const { return mLoad; }
    param::LeafT<datatype::Power>* psMaxPwr() const { return mPsMaxPwr; }
    param::LeafT<datatype::Resistance>* clipRes() const { return mClipRes; }
    param::LeafT<datatype::ElectricPotential>* vFwd() const { return mVFwd; }
    param::LeafT<datatype::Power>* clipMaxPwr() const { return mClipMaxPwr; }
    MaxVoltageAlgoList* maxVoltageAlgos() const { return mMaxVoltageAlgos; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // Set once in the constructor; the destructor here does not delete them.
    param::LeafT<datatype::Resistance>* mLoad;
    param::LeafT<datatype::Power>* mPsMaxPwr;
    param::LeafT<datatype::Resistance>* mClipRes;
    param::LeafT<datatype::ElectricPotential>* mVFwd;
    param::LeafT<datatype::Power>* mClipMaxPwr;
    MaxVoltageAlgoList* mMaxVoltageAlgos;
};

} // namespace zel::device
