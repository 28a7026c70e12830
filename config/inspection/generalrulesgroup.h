#pragma once

#include "config/inspection/rulesgroup.h"

// The general warning rules of a file, its child "GeneralRulesGroup", in the
// order every listing of their texts follows.

namespace zel::config {

class ProbesPinOverlap;
class NonDefaultAcqFreq;
class HighScanPower;
class HighVoltage;
class HighPrf;
class Sampling;
class InterfaceTriggering;
class RecordingDevice;
class BeamformerEncoderMaxSpeed;

class GeneralRulesGroup : public RulesGroup
{
public:
    GeneralRulesGroup(param::Param* parent, const QString& name);
    ~GeneralRulesGroup() override;

    ProbesPinOverlap* probesPinOverlap() const { return mProbesPinOverlap; }
    NonDefaultAcqFreq* acqFreqRule() const { return mAcqFreqRule; }
    HighScanPower* scanPowerRule() const { return mScanPowerRule; }
    HighVoltage* highVoltage() const { return mHighVoltage; }
    HighPrf* prfRule() const { return mPrfRule; }
    Sampling* samplingRule() const { return mSamplingRule; }
    InterfaceTriggering* iftRule() const { return mIftRule; }
    RecordingDevice* recordingDeviceRule() const { return mRecordingDeviceRule; }
    BeamformerEncoderMaxSpeed* beamformerEncoderMaxSpeed() const { return mBeamformerEncoderMaxSpeed; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    ProbesPinOverlap* mProbesPinOverlap;
    NonDefaultAcqFreq* mAcqFreqRule;
    HighScanPower* mScanPowerRule;
    HighVoltage* mHighVoltage;
    HighPrf* mPrfRule;
    Sampling* mSamplingRule;
    InterfaceTriggering* mIftRule;
    RecordingDevice* mRecordingDeviceRule;
    BeamformerEncoderMaxSpeed* mBeamformerEncoderMaxSpeed;
};

} // namespace zel::config
