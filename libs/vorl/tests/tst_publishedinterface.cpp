// The published interface of the device library: the device's signals and
// slots and the emulated encoder window's slots, in the meta-object order
// that peers reach them by. A clean-up that removes or reorders one of them
// fails here.
#include "vorl/device.h"
#include "vorl/encoderwidget.h"
#include "vorl/encoderwidgetcontroller.h"

#include "testsupport/publishedinterface.h"

#include <gtest/gtest.h>

using namespace zel::test;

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
