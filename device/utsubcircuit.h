/*
 * Declares the node that holds everything known about one front end and hands out its children
 * through plain accessors. Values are read and set on the children themselves, not on this class.
 * Two of the branches compute from their siblings: the power branch uses the voltage limit and
 * step, and the virtual channel count uses the channel and multiplexer counts.
 */
#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

#include "paramsys/paramlistt.h"

// One front end of a unit, phased-array ("pa") or conventional ("ut"): its
// channel counts, gain and pulser-voltage limits, clock frequencies, power
// figures, features, duty cycle and board serial. The largest finite double
// (or its negative) means that no profile has set a limit.

namespace zel::device {

class UT::SubCircuit : public param::Param
{
public:
    SubCircuit(param::Param* parent, const QString& name);
    ~SubCircuit() override;

    // The accessors return the stored pointers, which the constructor sets and no method here
    // replaces, so a caller gets the same child each time.
    param::LeafT<BaseType<unsigned int>>* activeChannelQty() const { return mActiveChannelQty; }
    param::LeafT<BaseType<unsigned int>>* muxPosQty() const { return mMuxPosQty; }
    param::LeafT<BaseType<bool>>* fullAperturePR() const { return mFullAperturePR; }
    param::LeafT<datatype::Gain>* gainMax() const { return mGainMax; }
    param::LeafT<datatype::ElectricPotential>* voltageMin() const { return mVoltageMin; }
    param::LeafT<datatype::ElectricPotential>* voltageMax() const { return mVoltageMax; }
    param::LeafT<datatype::ElectricPotential>* voltageStep() const { return mVoltageStep; }
    param::LeafT<BaseType<QString>>* acqFreqsStr() const { return mAcqFreqsStr; }
    UT::AcqFreqs* acqFreqs() const { return mAcqFreqs; }
    param::LeafT<datatype::GainPerLapse>* tcgGainSlopeMax() const { return mTcgGainSlopeMax; }
    UT::Power* power() const { return mPower; }
    param::ParamListT<UT::Feature>* features() const { return mFeatures; }
    UT::VirtualChannelQty* virtualChannelQty() const { return mVirtualChannelQty; }
    param::LeafT<datatype::Percent>* maxDutyCycle() const { return mMaxDutyCycle; }
    param::LeafT<BaseType<QString>>* serial() const { return mSerial; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // C++ initialises members in the order they are declared, whatever the order of the
    // initialiser list. Keep the two counts above mVirtualChannelQty, whose constructor reads both
    // pointers.
    param::LeafT<BaseType<unsigned int>>* mActiveChannelQty;
    param::LeafT<BaseType<unsigned int>>* mMuxPosQty;
    param::LeafT<BaseType<bool>>* mFullAperturePR;
    param::LeafT<datatype::Gain>* mGainMax;
    param::LeafT<datatype::ElectricPotential>* mVoltageMin;
    // This and mVoltageStep must stay above mPower, whose function list asks for them during
    // construction.
    param::LeafT<datatype::ElectricPotential>* mVoltageMax;
    param::LeafT<datatype::ElectricPotential>* mVoltageStep;
    param::LeafT<BaseType<QString>>* mAcqFreqsStr;
    UT::AcqFreqs* mAcqFreqs;
    param::LeafT<datatype::GainPerLapse>* mTcgGainSlopeMax;
    UT::Power* mPower;
    param::ParamListT<UT::Feature>* mFeatures;
    UT::VirtualChannelQty* mVirtualChannelQty;
    param::LeafT<datatype::Percent>* mMaxDutyCycle;
    param::LeafT<BaseType<QString>>* mSerial;
};

} // namespace zel::device
