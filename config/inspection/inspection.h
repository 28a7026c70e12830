#pragma once

#include "device/ut.h"
#include "device/storage.h"

#include "paramsys/itemselection.h"
#include "paramsys/leafoutput.h"
#include "paramsys/paramlistt.h"

// The inspection-wide settings of a configuration, its branch "inspection":
// the acquisition unit ("device") and the recording storage
// ("recordingDevice") it selects, the set-up lock, the short menu and the
// number of frames of an encoded data file. (The job, operator, alarm and
// annotation settings come with the inspection model.)

namespace zel::config {

class Inspection : public param::Param
{
public:
    using DeviceSelection = param::ParamListT<device::UT>::ItemSelection;
    using StorageSelection = param::ParamListT<device::Storage>::ItemSelection;
    class RecordingDeviceReady;
    class FrameQty;

    Inspection(param::Param* parent, const QString& name);
    ~Inspection() override;

    DeviceSelection* device() const { return mDevice; }
    StorageSelection* recordingDevice() const { return mRecordingDevice; }
    RecordingDeviceReady* recordingDeviceReady() const { return mRecordingDeviceReady; }
    param::LeafT<BaseType<bool>>* lockSetup() const { return mLockSetup; }
    param::LeafT<BaseType<bool>>* shortMenu() const { return mShortMenu; }
    FrameQty* frameQty() const { return mFrameQty; }

    // The unit selected by the configuration that holds `param`; throws
    // ChildNotFoundException when it names no existing unit.
    static device::UT* selectedDevice(const param::Param* param);

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    DeviceSelection* mDevice;
    StorageSelection* mRecordingDevice;
    RecordingDeviceReady* mRecordingDeviceReady;
    param::LeafT<BaseType<bool>>* mLockSetup;
    param::LeafT<BaseType<bool>>* mShortMenu;
    FrameQty* mFrameQty;
};

} // namespace zel::config
