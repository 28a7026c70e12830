#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectiondevfeatsel.h"
#include "config/inspection/inspectionencodertrigger.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/inspection/inspectiongpio.h"
#include "config/inspection/inspectionidentity.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/inspection/inspectionmaxpulsewidth.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/inspection/inspectionrecordingdeviceready.h"
#include "config/inspection/inspectionvoltage.h"

#include "config/geometry/probelist.h"
#include "config/inspection/filecontext.h"
#include "config/inspection/inspectioncontext.h"
#include "config/scans/scanlist.h"

#include <QDomDocument>

namespace zel::config {

Inspection::Inspection(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    InspectionContext* config = InspectionContext::configOf(this);
    mDevice = new Device(this, QStringLiteral("device"));
    mRecordingDevice = new RecordingDevice(this, QStringLiteral("recordingDevice"));
    mRecordingDeviceReady = new RecordingDeviceReady(this, QStringLiteral("recordingDeviceReady"));
    mJobCustomerName = new JobCustomerName(this, QStringLiteral("jobCustomerName"));
    mSite = new Site(this, QStringLiteral("site"));
    mOperatorName = new OperatorName(this, QStringLiteral("operatorName"));
    mOperatorQualification = new OperatorQualification(this, QStringLiteral("operatorQualification"));
    mProcedureRef = new ProcedureRef(this, QStringLiteral("procedureRef"));
    mCouplantName = new CouplantName(this, QStringLiteral("couplantName"));
    mProbeQty = new ProbeQty(this, QStringLiteral("probeQty"), config->probes());
    mScanQty = new ScanQty(this, QStringLiteral("scanQty"), config->scans());
    mMaxPulseWidthPA = new MaxPulseWidth(this, QStringLiteral("maxPulseWidthPA"), true);
    mMaxPulseWidthUT = new MaxPulseWidth(this, QStringLiteral("maxPulseWidthUT"), false);
    mDeviceFeaturesSelections = new InspectionDevFeatSel(this, QStringLiteral("deviceFeaturesSelections"));
    mVoltagePA = new VoltagePA(this, QStringLiteral("voltagePA"));
    mVoltageMono = new VoltageMono(this, QStringLiteral("voltageMono"));
    mGateAlarmState = new GateAlarmState(this, QStringLiteral("gateAlarmState"));
    mEncodedAxisReference = new EncodedAxisReference(this, QStringLiteral("encodedAxisReference"));
    mBondingRatioReference = new BondingRatioReference(this, QStringLiteral("bondingRatioReference"));
    mAnnotationMinDepth = new AnnotationThresholdDepth(this, QStringLiteral("annotationMinDepth"), true);
    mAnnotationMaxDepth = new AnnotationThresholdDepth(this, QStringLiteral("annotationMaxDepth"), false);
    mAnnotationDefectAmplDef = new AnnotationDefectDetectMode(this, QStringLiteral("annotationDefectAmplDef"));
    mAnnotationMinAmpl = new AnnotationThresholdAmpl(this, QStringLiteral("annotationMinAmpl"), true);
    mAnnotationMaxAmpl = new AnnotationThresholdAmpl(this, QStringLiteral("annotationMaxAmpl"), false);
    mAnnotationAmplAbsolute = new AnnotationAmplAbsolute(this, QStringLiteral("annotationAmplAbsolute"));
    mAnnotationdbAtt = new AnnotationdbAtt(this, QStringLiteral("annotationdbAtt"));
    mAnnotationDbInverted = new AnnotationDbInverted(this, QStringLiteral("annotationDbInverted"));
    mLockSetup = new LockSetup(this, QStringLiteral("lockSetup"));
    mShortMenu = new ShortMenu(this, QStringLiteral("shortMenu"));
    mMaxFrameRate = new MaxFrameRate(this, QStringLiteral("maxFrameRate"));
    mDataRes = new DataRes(this, QStringLiteral("dataRes"));
    mFrameSize = new FrameSize(this, QStringLiteral("frameSize"));
    mFrameQty = new FrameQty(this, QStringLiteral("frameQty"));
    mFrameAcqDuration = new FrameAcqDuration(this, QStringLiteral("frameAcqDuration"));
    mMaxEffectiveFrameRate = new MaxEffectiveFrameRate(this, QStringLiteral("maxEffectiveFrameRate"));
    mFrameDutyCycle = new FrameDutyCycle(this, QStringLiteral("frameDutyCycle"));
    mMeasurementBarItem = new MeasurementBarList(this, QStringLiteral("measurementBarItem"));
    mEncodingSpeedPhysicMax = new EncodingSpeedPhysicMax(this, QStringLiteral("encodingSpeedPhysicMax"));
    mEncodedFileSize = new EncodedFileSize(this, QStringLiteral("encodedFileSize"));
    mEncoderTrigger = new EncoderTrigger(this, QStringLiteral("encoderTrigger"));
    mGpioConfigPreset = new GPIOConfigPreset(this, QStringLiteral("gpioConfigPreset"));
    mGpioOutput = new GPIOOutputList(this, QStringLiteral("gpioOutput"));
    try {
        FileContext::fileOf(this);
        for (int i = 1; i <= 6; ++i)
            mMeasurementBarItem->addNamedChild(QStringLiteral("Measure") + QString::number(i));
    } catch (const FileContext::NotOnFileException&) {
        // A configuration on no file has no measurement bar.
    }
}

// The children go last to first; those that watch a selection hold it
// through a guarded pointer.
Inspection::~Inspection() = default;

device::UT* Inspection::selectedDevice(const param::Param* param)
{
    param::Transaction guard(true);
    InspectionContext* config = InspectionContext::configOf(param);
    return config->inspection()->device()->item();
}

void Inspection::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    const unsigned version = xmlVersionOf(element);
    if (version == xmlVersion()) {
        param::Param::loadXml(element);
        return;
    }
    // Work on a copy: the caller's document stays as it is.
    QDomElement copy = element.cloneNode(true).toElement();
    if (version < 2) {
        QDomElement selections = copy.ownerDocument().createElement(QStringLiteral("deviceFeaturesSelections"));
        setXmlVersionAttribute(selections, 1);
        copy.appendChild(selections);
    }
    param::Param::loadXml(copy);
}

param::Param::TypeE Inspection::type() const
{
    return GROUP;
}

unsigned Inspection::xmlVersion() const
{
    return 2;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection, param::Param)

} // namespace zel::config
