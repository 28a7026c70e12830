// The published interface of the device library: the device's signals and
// slots and the emulated encoder window's slots, in the meta-object order
// that peers reach them by. A clean-up that removes or reorders one of them
// fails here.
#include "vorl/device.h"
#include "vorl/encoderwidget.h"
#include "vorl/encoderwidgetcontroller.h"

#include "testsupport/publishedinterface.h"

#include <gtest/gtest.h>

using zel::test::expectMethodIndices;
using zel::test::expectMethodsInOrder;

TEST(PublishedInterface, DeviceSignalsAndSlotsStandInTheirOrder)
{
    // The default argument of srfExpired gives moc a second signal.
    expectMethodIndices(zel::vorl::Device::staticMetaObject,
                        {"statusChanged(zel::vorl::Device::Status)", "holderChanged(QString)",
                         "latestCompletedFrameIdChanged(quint64)", "srfExpired(bool)", "srfExpired()",
                         "bufferFrameQtyChanged(uint)", "bufferFrameUsedChanged(uint)", "frameRateChanged(double)",
                         "pulsersEnabledChanged(bool)", "error(QString)"});
    expectMethodsInOrder(zel::vorl::Device::staticMetaObject, QMetaMethod::Slot,
                         {"notifyUtVoltageChanged(int)", "notifyPaVoltageChanged(int)"});
}

TEST(PublishedInterface, EncoderWindowSlotsStandInTheirOrder)
{
    expectMethodsInOrder(zel::vorl::emu::EncoderWidgetController::staticMetaObject, QMetaMethod::Slot,
                         {"showWidget()", "hideWidget()", "sync()"});
    expectMethodsInOrder(zel::vorl::emu::EncoderWidget::staticMetaObject, QMetaMethod::Slot,
                         {"sync()", "setScanAxis(int)", "setIndexAxis(int)"});
}
