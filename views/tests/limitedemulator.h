// The emulated device making only the frames a test allows, for as long as
// the test holds it: the device is shared by the executable's tests, so the
// limit goes with the one that set it.
#pragma once

#include "vorl/device.h"
#include "vorl/emu.h"

#include <QtGlobal>

namespace viewtest {

class LimitedEmulator
{
public:
    // Limits `device` (when it is the emulator) to `frames` frames from its
    // next acquisition on.
    explicit LimitedEmulator(zel::vorl::Device* device, quint64 frames = 0)
        : mEmu(qobject_cast<zel::vorl::Emu*>(device))
    {
        if (mEmu)
            mEmu->limitFrames(frames);
    }
    ~LimitedEmulator()
    {
        if (mEmu)
            mEmu->unlimitFrames();
    }
    LimitedEmulator(const LimitedEmulator&) = delete;
    LimitedEmulator& operator=(const LimitedEmulator&) = delete;

    // Null when the device is not the emulator.
    zel::vorl::Emu* emu() const { return mEmu; }
    // Lets the device make `more` frames.
    void allow(quint64 more) const { mEmu->allowFrames(more); }

private:
    zel::vorl::Emu* mEmu;
};

} // namespace viewtest
