// The published interface of the device library: the device's signals and
// slots and the emulated encoder window's slots, in the meta-object order
// that peers reach them by, and the device's and the acquisition master's
// virtual operations by their place in the table. A clean-up that removes or
// reorders one of them fails here.
#include "vorl/device.h"
#include "vorl/master.h"
#include "vorl/encoderwidget.h"
#include "vorl/encoderwidgetcontroller.h"

#include "testsupport/publishedinterface.h"

#include <gtest/gtest.h>

using namespace zel::test;

namespace {

using zel::vorl::Device;
using zel::vorl::Master;
using zel::vorl::AttenuatorSetting;
using zel::vorl::Channel;
using zel::vorl::EncoderConfig;
using zel::vorl::FrameData;
using zel::vorl::OutputSource;
using zel::vorl::ScanBaseConfig;
using zel::vorl::ScanConfig;
using zel::vorl::SubCircuit;
using Selections = QHash<QString, QString>;
using Calibration = QMap<QString, QVariant>;

// Opens the scan thread's steps, which only the master and its devices call.
struct OpenMaster : Master
{
    using Master::acquireFrame;
    using Master::acquisitionEnded;
    using Master::completeFrame;
    using Master::encoderTriggerLoop;
    using Master::frameAt;
    using Master::internalTriggerLoop;
    using Master::ScanThread;
    using Master::scanThreadCleanup;
    using Master::storeReaderPosition;
    using Master::updateFrameLayout;
    using Master::waitPeriod;
};

} // namespace

// The device's operations right after those of QObject, in their published
// order, the two voltage slots last; the library's own after them.
TEST(PublishedInterface, DeviceVirtualsStandInTheirPlaces)
{
    expectVirtualsRightAfter<QObject>("Device", {
        ZEL_VIRTUAL(Device, void, hold, (const QString&)),
        ZEL_VIRTUAL(Device, void, release, ()),
        ZEL_VIRTUAL(Device, void, setIoConnectorEnabled, (bool)),
        ZEL_VIRTUAL(Device, void, setOutput, (unsigned, double)),
        ZEL_VIRTUAL(Device, void, setOutput, (unsigned, OutputSource)),
        ZEL_VIRTUAL(Device, bool, isScanAndBeamLimitsOk, (unsigned, unsigned)),
        ZEL_VIRTUAL(Device, void, clearScans, ()),
        ZEL_VIRTUAL(Device, int, addScan, (const ScanBaseConfig&)),
        ZEL_VIRTUAL(Device, void, setScan, (int, const ScanConfig&)),
        ZEL_VIRTUAL(Device, unsigned, frameSize, ()),
        ZEL_VIRTUAL(Device, void, setScanTcg, (int, const quint8*)),
        ZEL_VIRTUAL(Device, void, clearScanTcg, (int)),
        ZEL_VIRTUAL(Device, void, curveGainLimits, (bool, int, int*, int*)),
        ZEL_VIRTUAL(Device, void, setFeatureSelections, (const Selections&)),
        ZEL_VIRTUAL(Device, void, setTrigMode, (int)),
        ZEL_VIRTUAL(Device, int, trigMode, ()),
        ZEL_VIRTUAL(Device, void, setSrf, (float)),
        ZEL_VIRTUAL(Device, void, beginTrig, ()),
        ZEL_VIRTUAL(Device, bool, softTrig, (bool)),
        ZEL_VIRTUAL(Device, void, pauseTrig, ()),
        ZEL_VIRTUAL(Device, void, resumeTrig, ()),
        ZEL_VIRTUAL(Device, void, stopTrig, ()),
        ZEL_VIRTUAL(Device, void, setEncoderConfig, (const EncoderConfig&)),
        ZEL_VIRTUAL(Device, void, setEncoderPositions, (const int*, const int*)),
        ZEL_VIRTUAL(Device, void, encoderPositions, (int*, int*)),
        ZEL_VIRTUAL(Device, FrameData, frame, (quint64)),
        ZEL_VIRTUAL(Device, void, setReaderPosition, (quint64)),
        ZEL_VIRTUAL(Device, QString, typeName, (), const),
        ZEL_VIRTUAL(Device, bool, isHeld, (), const),
        ZEL_VIRTUAL(Device, unsigned, bufferSize, ()),
        ZEL_VIRTUAL(Device, QString, firmwareVersion, (), const),
        ZEL_VIRTUAL(Device, quint64, latestCompletedFrameId, ()),
        ZEL_VIRTUAL(Device, unsigned, bufferFrameUsed, ()),
        ZEL_VIRTUAL(Device, bool, pulsersEnabled, (), const),
        ZEL_VIRTUAL(Device, void, setPulsersEnabled, (bool)),
        ZEL_VIRTUAL(Device, void, setGainTable, (SubCircuit, const unsigned*, unsigned, unsigned)),
        ZEL_VIRTUAL(Device, void, setAttenuator, (AttenuatorSetting)),
        ZEL_VIRTUAL(Device, void, setDcOffsetCorr, (Channel, short)),
        ZEL_VIRTUAL(Device, void, setScan0Beam0PaAfe, (unsigned)),
        ZEL_VIRTUAL(Device, void, disableCalibData, (const QString&)),
        ZEL_VIRTUAL(Device, void, loadCalibData, (const Calibration&)),
        ZEL_VIRTUAL(Device, void, loadCalibData, ()),
        ZEL_VIRTUAL(Device, Calibration, calibData, (), const),
        ZEL_VIRTUAL(Device, const QList<int>&, supportedFreqsPa, (), const),
        ZEL_VIRTUAL(Device, const QList<int>&, supportedFreqsUt, (), const),
        ZEL_VIRTUAL(Device, int, maxGainPa, (), const),
        ZEL_VIRTUAL(Device, int, maxGainUt, (), const),
        ZEL_VIRTUAL(Device, unsigned, activePaChannelQty, (), const),
        ZEL_VIRTUAL(Device, void, notifyUtVoltageChanged, (int)),
        ZEL_VIRTUAL(Device, void, notifyPaVoltageChanged, (int)),
        // The library's own.
        ZEL_VIRTUAL(Device, void, setScanGainCorrections, (int, const QVector<qint32>&)),
        ZEL_VIRTUAL(Device, quint64, framesOverrun, (), const),
    });
}

// The master's own operations right after the device's table: the frame
// layout, the scan thread and its steps, the subclass steps; the library's
// own after them.
TEST(PublishedInterface, MasterVirtualsStandInTheirPlaces)
{
    expectVirtualsRightAfter<Device>("Master", {
        ZEL_VIRTUAL(Master, quint64, scanFrameSize, (const ScanBaseConfig&)),
        ZEL_VIRTUAL(Master, quint64, scanFrameSizeAt, (unsigned)),
        ZEL_VIRTUAL(OpenMaster, void*, ScanThread, ()),
        ZEL_VIRTUAL(OpenMaster, void, scanThreadCleanup, ()),
        ZEL_VIRTUAL(OpenMaster, void, internalTriggerLoop, ()),
        ZEL_VIRTUAL(OpenMaster, void, encoderTriggerLoop, ()),
        ZEL_VIRTUAL(Master, bool, isScanConfigSane, (const ScanBaseConfig&)),
        ZEL_VIRTUAL(OpenMaster, bool, acquireFrame, ()),
        ZEL_VIRTUAL(OpenMaster, void, completeFrame, (int)),
        ZEL_VIRTUAL(OpenMaster, void, waitPeriod, (double)),
        ZEL_VIRTUAL(OpenMaster, void, storeReaderPosition, (quint64)),
        ZEL_VIRTUAL(OpenMaster, FrameData, frameAt, (unsigned)),
        ZEL_VIRTUAL(OpenMaster, void, updateFrameLayout, ()),
        // The library's own.
        ZEL_VIRTUAL(OpenMaster, void, acquisitionEnded, ()),
    });
}

TEST(PublishedInterface, DeviceSignalsAndSlotsStandInTheirOrder)
{
    // The default argument of srfExpired gives moc a second signal.
    expectMethods(zel::vorl::Device::staticMetaObject,
                        {"statusChanged(zel::vorl::Device::Status)", "holderChanged(QString)",
                         "latestCompletedFrameIdChanged(quint64)", "srfExpired(bool)", "srfExpired()",
                         "bufferFrameQtyChanged(uint)", "bufferFrameUsedChanged(uint)", "frameRateChanged(double)",
                         "pulsersEnabledChanged(bool)", "error(QString)"}, Extent::Leading, Clones::Listed);
    expectSlots(zel::vorl::Device::staticMetaObject,
                         {"notifyUtVoltageChanged(int)", "notifyPaVoltageChanged(int)"}, Extent::Leading, Clones::Listed);
}

TEST(PublishedInterface, EncoderWindowSlotsStandInTheirOrder)
{
    expectSlots(zel::vorl::emu::EncoderWidgetController::staticMetaObject,
                         {"showWidget()", "hideWidget()", "sync()"}, Extent::Leading, Clones::Listed);
    expectSlots(zel::vorl::emu::EncoderWidget::staticMetaObject,
                         {"sync()", "setScanAxis(int)", "setIndexAxis(int)"}, Extent::Leading, Clones::Listed);
}
