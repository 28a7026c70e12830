#include "config/inspection/generalrulesgroup.h"

#include "config/inspection/beamformerencodermaxspeed.h"
#include "config/inspection/highprf.h"
#include "config/inspection/highscanpower.h"
#include "config/inspection/highvoltage.h"
#include "config/inspection/interfacetriggering.h"
#include "config/inspection/nondefaultacqfreq.h"
#include "config/inspection/probespinoverlap.h"
#include "config/inspection/recordingdevice.h"
#include "config/inspection/sampling.h"

#include "paramsys/transaction.h"

namespace zel::config {

GeneralRulesGroup::GeneralRulesGroup(param::Param* parent, const QString& name)
    : RulesGroup(parent, name)
{
    param::Transaction guard(false);
    mProbesPinOverlap = new ProbesPinOverlap(this, QStringLiteral("probesPinOverlap"));
    mAcqFreqRule = new NonDefaultAcqFreq(this, QStringLiteral("acqFreqRule"));
    mScanPowerRule = new HighScanPower(this, QStringLiteral("scanPowerRule"));
    mHighVoltage = new HighVoltage(this, QStringLiteral("highVoltage"));
    mPrfRule = new HighPrf(this, QStringLiteral("PrfRule"));
    mSamplingRule = new Sampling(this, QStringLiteral("SamplingRule"));
    mIftRule = new InterfaceTriggering(this, QStringLiteral("iftRule"));
    mRecordingDeviceRule = new RecordingDevice(this, QStringLiteral("recordingDeviceRule"));
    mBeamformerEncoderMaxSpeed
        = new BeamformerEncoderMaxSpeed(this, QStringLiteral("beamformerEncoderMaxSpeed"));
    // The listing puts the voltage before the power.
    for (Rule* rule :
        std::initializer_list<Rule*> { mProbesPinOverlap, mAcqFreqRule, mHighVoltage, mScanPowerRule,
            mPrfRule, mSamplingRule, mIftRule, mRecordingDeviceRule, mBeamformerEncoderMaxSpeed })
        addRule(rule);
}

GeneralRulesGroup::~GeneralRulesGroup()
{
    // The members go last to first.
    param::Transaction guard(false);
    delete mBeamformerEncoderMaxSpeed;
    delete mRecordingDeviceRule;
    delete mIftRule;
    delete mSamplingRule;
    delete mPrfRule;
    delete mHighVoltage;
    delete mScanPowerRule;
    delete mAcqFreqRule;
    delete mProbesPinOverlap;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(GeneralRulesGroup, RulesGroup)

} // namespace zel::config
