#pragma once

#include "device/ut.h"
#include "device/storage.h"

#include "paramsys/classidentity.h"
#include "paramsys/itemselection.h"
#include "paramsys/leafoutput.h"
#include "paramsys/paramlistt.h"

// The inspection-wide settings of a configuration, its branch "inspection":
// the acquisition unit ("device") and the recording storage
// ("recordingDevice") it uses, the pulser voltages within the unit's limits,
// the acquisition budget the scans imply (frame size, rate, duty cycle, file
// size, encoding speed), the job and operator texts, the annotation
// thresholds, the measurement bar and the output signals.

namespace zel::config {

class InspectionContext;
class InspectionDevFeatSel;

class Inspection : public param::Param
{
public:
    using DeviceSelection = param::ParamListT<device::UT>::ItemSelection;
    using StorageSelection = param::ParamListT<device::Storage>::ItemSelection;

    class Device;
    class RecordingDevice;
    class RecordingDeviceReady;
    class JobCustomerName;
    class Site;
    class OperatorName;
    class OperatorQualification;
    class ProcedureRef;
    class CouplantName;
    class ProbeQty;
    class ScanQty;
    class MaxPulseWidth;
    class Voltage;
    class VoltagePA;
    class VoltageMono;
    class GateAlarmState;
    class EncodedAxisReference;
    class BondingRatioReference;
    class AnnotationThresholdDepth;
    class AnnotationDefectDetectMode;
    class AnnotationThresholdAmpl;
    class AnnotationAmplAbsolute;
    class AnnotationdbAtt;
    class AnnotationDbInverted;
    class LockSetup;
    class ShortMenu;
    class MaxFrameRate;
    class DataRes;
    class FrameSize;
    class FrameQty;
    class FrameAcqDuration;
    class MaxEffectiveFrameRate;
    class FrameDutyCycle;
    class MeasurementBarItem;
    class MeasurementBarList;
    class EncodingSpeedPhysicMax;
    class EncodedFileSize;
    class EncoderTrigger;
    class GPIOConfigPreset;
    class GPIOOutputItem;
    class GPIOOutputList;

    Inspection(param::Param* parent, const QString& name);
    ~Inspection() override;

    Device* device() const { return mDevice; }
    RecordingDevice* recordingDevice() const { return mRecordingDevice; }
    RecordingDeviceReady* recordingDeviceReady() const { return mRecordingDeviceReady; }
    JobCustomerName* jobCustomerName() const { return mJobCustomerName; }
    Site* site() const { return mSite; }
    OperatorName* operatorName() const { return mOperatorName; }
    OperatorQualification* operatorQualification() const { return mOperatorQualification; }
    ProcedureRef* procedureRef() const { return mProcedureRef; }
    CouplantName* couplantName() const { return mCouplantName; }
    ProbeQty* probeQty() const { return mProbeQty; }
    ScanQty* scanQty() const { return mScanQty; }
    MaxPulseWidth* maxPulseWidthPA() const { return mMaxPulseWidthPA; }
    MaxPulseWidth* maxPulseWidthUT() const { return mMaxPulseWidthUT; }
    InspectionDevFeatSel* deviceFeaturesSelections() const { return mDeviceFeaturesSelections; }
    VoltagePA* voltagePA() const { return mVoltagePA; }
    VoltageMono* voltageMono() const { return mVoltageMono; }
    GateAlarmState* gateAlarmState() const { return mGateAlarmState; }
    EncodedAxisReference* encodedAxisReference() const { return mEncodedAxisReference; }
    BondingRatioReference* bondingRatioReference() const { return mBondingRatioReference; }
    AnnotationThresholdDepth* annotationMinDepth() const { return mAnnotationMinDepth; }
    AnnotationThresholdDepth* annotationMaxDepth() const { return mAnnotationMaxDepth; }
    AnnotationDefectDetectMode* annotationDefectAmplDef() const { return mAnnotationDefectAmplDef; }
    AnnotationThresholdAmpl* annotationMinAmpl() const { return mAnnotationMinAmpl; }
    AnnotationThresholdAmpl* annotationMaxAmpl() const { return mAnnotationMaxAmpl; }
    AnnotationAmplAbsolute* annotationAmplAbsolute() const { return mAnnotationAmplAbsolute; }
    AnnotationdbAtt* annotationdbAtt() const { return mAnnotationdbAtt; }
    AnnotationDbInverted* annotationDbInverted() const { return mAnnotationDbInverted; }
    LockSetup* lockSetup() const { return mLockSetup; }
    ShortMenu* shortMenu() const { return mShortMenu; }
    MaxFrameRate* maxFrameRate() const { return mMaxFrameRate; }
    DataRes* dataRes() const { return mDataRes; }
    FrameSize* frameSize() const { return mFrameSize; }
    FrameQty* frameQty() const { return mFrameQty; }
    FrameAcqDuration* frameAcqDuration() const { return mFrameAcqDuration; }
    MaxEffectiveFrameRate* maxEffectiveFrameRate() const { return mMaxEffectiveFrameRate; }
    FrameDutyCycle* frameDutyCycle() const { return mFrameDutyCycle; }
    MeasurementBarList* measurementBarItem() const { return mMeasurementBarItem; }
    EncodingSpeedPhysicMax* encodingSpeedPhysicMax() const { return mEncodingSpeedPhysicMax; }
    EncodedFileSize* encodedFileSize() const { return mEncodedFileSize; }
    EncoderTrigger* encoderTrigger() const { return mEncoderTrigger; }
    GPIOConfigPreset* gpioConfigPreset() const { return mGpioConfigPreset; }
    GPIOOutputList* gpioOutput() const { return mGpioOutput; }

    // The unit selected by the configuration that holds `param`; throws
    // ChildNotFoundException when it names no existing unit.
    static device::UT* selectedDevice(const param::Param* param);
    static device::UT* selectedDevice(param::Param* param)
    {
        return selectedDevice(static_cast<const param::Param*>(param));
    }

    // Older documents have no feature selections of their own.
    void loadXml(const QDomElement& element) override;
    Param::TypeE type() const override;
    unsigned xmlVersion() const override;

    ZEL_PARAM_CLASS_IDENTITY

private:
    Device* mDevice;
    RecordingDevice* mRecordingDevice;
    RecordingDeviceReady* mRecordingDeviceReady;
    JobCustomerName* mJobCustomerName;
    Site* mSite;
    OperatorName* mOperatorName;
    OperatorQualification* mOperatorQualification;
    ProcedureRef* mProcedureRef;
    CouplantName* mCouplantName;
    ProbeQty* mProbeQty;
    ScanQty* mScanQty;
    MaxPulseWidth* mMaxPulseWidthPA;
    MaxPulseWidth* mMaxPulseWidthUT;
    InspectionDevFeatSel* mDeviceFeaturesSelections;
    VoltagePA* mVoltagePA;
    VoltageMono* mVoltageMono;
    GateAlarmState* mGateAlarmState;
    EncodedAxisReference* mEncodedAxisReference;
    BondingRatioReference* mBondingRatioReference;
    AnnotationThresholdDepth* mAnnotationMinDepth;
    AnnotationThresholdDepth* mAnnotationMaxDepth;
    AnnotationDefectDetectMode* mAnnotationDefectAmplDef;
    AnnotationThresholdAmpl* mAnnotationMinAmpl;
    AnnotationThresholdAmpl* mAnnotationMaxAmpl;
    AnnotationAmplAbsolute* mAnnotationAmplAbsolute;
    AnnotationdbAtt* mAnnotationdbAtt;
    AnnotationDbInverted* mAnnotationDbInverted;
    LockSetup* mLockSetup;
    ShortMenu* mShortMenu;
    MaxFrameRate* mMaxFrameRate;
    DataRes* mDataRes;
    FrameSize* mFrameSize;
    FrameQty* mFrameQty;
    FrameAcqDuration* mFrameAcqDuration;
    MaxEffectiveFrameRate* mMaxEffectiveFrameRate;
    FrameDutyCycle* mFrameDutyCycle;
    MeasurementBarList* mMeasurementBarItem;
    EncodingSpeedPhysicMax* mEncodingSpeedPhysicMax;
    EncodedFileSize* mEncodedFileSize;
    EncoderTrigger* mEncoderTrigger;
    GPIOConfigPreset* mGpioConfigPreset;
    GPIOOutputList* mGpioOutput;
};

} // namespace zel::config

// The two selections are what most callers of the group use.
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionrecordingdevice.h"
