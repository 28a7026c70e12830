// The four rectifications from the emulated device through the pipeline: a
// recording of each, its stored samples, a gate's peak on its A-scan and the
// samples its data export writes have the sign and the range the
// rectification's name says, within full screen height (16376, 100 %).
#include "views/tests/support/recordedfixture.h"

#include "views/class/measureviewkinds.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/draw/yviewcursormanager.h"
#include "views/draw/cursors/yviewcursor.h"

#include "config/scans/scangainleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
#include "session/csv/datacsvdoc.h"
#include "session/recording/recorder.h"
#include "vorl/sampledata.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace viewtest {
namespace {

using Rect = enums::Scan::SignalRectification;
using zel::vorl::SampleData;

constexpr double kFullScreen = 16376.0;

struct Range
{
    int lowest = 32767;
    int highest = -32768;
    void add(int v)
    {
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
};

class Rectification : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerMeasureViewKinds();
    }

    // A file on the emulator with the given rectification, recorded for
    // kFrames frames, none lost, then saved and opened again for analysis.
    static constexpr quint64 kFrames = 4;
    config::File* recorded(Rect::E rectification, const QString& name)
    {
        if (!emulatorLimitedTo(kFrames))
            return nullptr;
        config::File* live = openFile(QStringLiteral("live_") + name, 4, 1024, 100.0);
        {
            Transaction guard;
            auto* scan = static_cast<config::Scan*>(live->config()->scans()->children().first());
            scan->gain().signalRectification()->setValue(Rect::Value(rectification));
        }
        session::Session* s = sessionOf(live);
        if (!setUserState(live, enums::UserState::Record))
            return nullptr;
        if (!waitUntil([&] { return s->recorder()->storedFrames() >= kFrames; }, 10000))
            return nullptr;
        setUserState(live, enums::UserState::Stop);
        if (!waitUntil([&] { return s->recorder()->isIdle() && s->isDeviceIdle(); }, 10000))
            return nullptr;
        EXPECT_EQ(s->recorder()->storedFrames(), kFrames);
        EXPECT_EQ(s->recorder()->droppedFrames(), 0u);
        EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
        mPath = mDir.filePath(name + QStringLiteral(".utdata"));
        return reopenedAs(live, mPath, name);
    }

    // Every stored sample of the recording.
    Range storedSamples() const
    {
        Range range;
        zel::Storage stored(mPath, zel::Storage::ReadOnly);
        for (int id = 0; id < stored.frameQty(); ++id)
            for (quint32 b = 0; b < 4; ++b)
                for (qint16 v : storedBeam(stored.frame(quint64(id)), 0, b))
                    range.add(v);
        return range;
    }

    // The published peak of a gate over the interface echo on the A-scan's
    // beam 0, in percent of full screen height; NaN when none was found.
    double gatePeak(config::File* file)
    {
        YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"), 0, QSize(640, 400));
        if (!frame)
            return std::nan("");
        YView* view = frame->view();
        const QString name = view->cursorManager().addGateCursor(-1);
        YViewCursor* gate = view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name));
        if (!gate)
            return std::nan("");
        session::Cursor* s = gate->sessionCursor();
        // The gate as added may already have a peak of its own place: wait
        // for a render of the placed gate and its peak, not for any peak.
        const bool rendered = RecordedViewHost::rendersAfter(view, [&] {
            Transaction guard;
            (*s->points())[1]->sample()->setValue(datatype::IntegerIndex(int(SampleData::InterfaceAt) + 80));
            (*s->points())[0]->sample()->setValue(datatype::IntegerIndex(int(SampleData::InterfaceAt) - 80));
            (*s->points())[0]->amplitude()->setValue(datatype::Amplitude(10.0));
            s->wasPositioned()->setValue(BaseType<bool>(true));
        });
        // A render already on its way may still carry the gate's first
        // place: the peak counts once it lies in the placed window.
        const int first = int(SampleData::InterfaceAt) - 80;
        const int last = int(SampleData::InterfaceAt) + 80;
        const bool found = rendered && waitUntil([&] {
            Transaction guard(true);
            if (gate->peakPending() || !s->peakFound()->value().value())
                return false;
            const double at = double(s->peak()->sample()->value().value());
            return at >= first && at <= last;
        }, 5000);
        Transaction guard(true);
        return found ? s->peak()->amplitude()->value().value() : std::nan("");
    }

    // The samples a data export of every frame and law writes.
    Range exportedSamples(config::File* file)
    {
        QWidget window;
        window.setProperty("fileId", file->objectName());
        session::DataCSVDoc doc(&window, -1, 0, -1, 0, -1, false);
        QVector<short> written;
        doc.setSamples(&written);
        Range range;
        if (!doc.writeFile(mDir.filePath(file->objectName() + QStringLiteral(".csv"))))
            return range;
        for (short v : qAsConst(written))
            range.add(v);
        return range;
    }

    QString mPath;
};

TEST_F(Rectification, SamplesGatePeaksAndExportsHaveTheSignAndRangeOfTheRectification)
{
    struct Case
    {
        const char* name;
        Rect::E rectification;
        bool bipolar; // "None": the RF signal, both half-waves
    };
    const Case cases[] = {
        {"none", Rect::None, true},
        {"full", Rect::Full, false},
        {"positive", Rect::UnipolarPositive, false},
        {"negative", Rect::UnipolarNegative, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config::File* file = recorded(c.rectification, QString::fromLatin1(c.name));
        ASSERT_NE(file, nullptr) << "no recording";

        EXPECT_EQ(zel::Storage(mPath, zel::Storage::ReadOnly).frameQty(), int(kFrames));
        const Range samples = storedSamples();
        EXPECT_LT(samples.highest, kFullScreen);
        EXPECT_GT(samples.highest, 0.5 * kFullScreen) << "the interface echo";
        if (c.bipolar) {
            EXPECT_LT(samples.lowest, -0.5 * kFullScreen);
            EXPECT_GT(samples.lowest, -kFullScreen);
        } else {
            EXPECT_GE(samples.lowest, 0);
        }

        // On the RF signal the gate finds the larger half-wave, of either
        // sign; on a rectified one a positive peak.
        const double peak = gatePeak(file);
        const double magnitude = c.bipolar ? std::abs(peak) : peak;
        EXPECT_GT(magnitude, 50.0) << "the interface echo, under 100 %: " << peak;
        EXPECT_LT(magnitude, 100.0) << peak;

        const Range exported = exportedSamples(file);
        EXPECT_EQ(exported.lowest, samples.lowest);
        EXPECT_EQ(exported.highest, samples.highest);

        mHost.clear();
        Transaction guard;
        files()->removeChild(file);
    }
}

} // namespace
} // namespace viewtest
