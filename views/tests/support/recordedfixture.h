// The view fixture with this run's recordings and a host of view frames:
// tests open a recording for analysis and show a view class on it.
#pragma once

#include "views/tests/support/recordeddata.h"
#include "views/tests/support/recordedviewhost.h"
#include "views/tests/support/recordingrecipe.h"
#include "views/tests/viewfixture.h"

namespace viewtest {

class RecordedFixture : public ViewFixture
{
protected:
    void TearDown() override
    {
        mHost.clear();
        ViewFixture::TearDown();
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
