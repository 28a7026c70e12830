// The view fixture with this run's recordings and a host of view frames:
// tests open a recording for analysis and show a view class on it.
#pragma once

#include "views/tests/support/recordeddata.h"
#include "views/tests/support/recordedviewhost.h"
#include "views/tests/support/recordingrecipe.h"
#include "views/tests/viewfixture.h"

#include "vorl/emu.h"

namespace viewtest {

class RecordedFixture : public ViewFixture
{
protected:
    void TearDown() override
    {
        mHost.clear();
        if (zel::vorl::Emu* emu = qobject_cast<zel::vorl::Emu*>(emulator()))
            emu->unlimitFrames();
        ViewFixture::TearDown();
    }

    // The emulator, making exactly `frames` frames from its next acquisition
    // on (more as a test allows them), or a failure of the test.
    static zel::vorl::Emu* emulatorLimitedTo(quint64 frames)
    {
        auto* emu = qobject_cast<zel::vorl::Emu*>(emulator());
        EXPECT_NE(emu, nullptr) << "the emulated device is not there";
        if (emu)
            emu->limitFrames(frames);
        return emu;
    }

    // The recipe's recording (made on first use), or a failure of the test.
    static const RecordedData& recording(const RecordingRecipe& recipe)
    {
        const RecordedData& data = RecordedData::of(recipe);
        EXPECT_TRUE(data.isValid()) << data.error().toStdString();
        return data;
    }

    RecordedViewHost mHost;
};

} // namespace viewtest
