// The curve cursors' tests: an A-scan-like FakeView whose data points map
// sample to x and amplitude code to y, and helpers that fill the scan's
// sizing curves.
#pragma once

#include "views/tests/cursorviewfixture.h"

#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurve.h"
#include "config/curves/tcgcurvelist.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/wizardtcgparams.h"
#include "views/draw/cursors/ycurvecursordac.h"
#include "views/draw/cursors/ycurvecursordgs.h"
#include "views/draw/cursors/ycurvecursortcg.h"

#include "config/filemeasurementspool.h"
#include "ylib/messagebox.h"

#include <QPaintEngine>
#include <QPaintDevice>
#include <QTextItem>

#include <cmath>
#include <functional>
#include <mutex>

namespace cursortest {

// Sample s of [0, samples) lies at x = s * width / samples; an amplitude
// code c at y = height - 1 - c * (height - 1) / levels; column 999999 is the
// last column. Anything else is off the view.
class AScanFakeView : public FakeView
{
public:
    using FakeView::FakeView;

    // Every (column, amplitude code) mapped, in order (GUI thread).
    QList<QPair<int, int>> mapped;

    // Replaces the sample and beam mapping of FakeView by sample and amplitude, and keeps a record
    // so that a test can check which columns a curve asked for.
    void dataPointToPixel(ViewDataPoint& point) override
    {
        const int samples = qMax(1, scanData().samplesPerBeam());
        const int levels = scanData().amplitudeLevels();
        int sample = point.sample == 999999 ? samples - 1 : point.sample;
        // Recorded before the range check and with the column as asked, so points off the view and
        // the 999999 marker appear in the list unchanged.
        mapped.append(qMakePair(point.sample, point.value));
        // A code equal to the number of levels is still on the view and lies at y = 0. The -1, -1
        // result returns before the mirroring, which would otherwise move the marker.
        if (sample < 0 || sample >= samples || point.value < 0 || point.value > levels) {
            point.x = point.y = -1;
            return;
        }
        // With 1360 samples, sample 680 lies at 200 and the last one, 1359, at 399. The 64-bit
        // product cannot overflow for large sample counts.
        point.x = int(qint64(sample) * Width / samples);
        point.y = Height - 1 - int(qint64(point.value) * (Height - 1) / levels);
        mirrorPoint(point.x, point.y);
    }
};

// A paint device that records what a painter draws on it: polylines,
// rectangles, lines and texts with the pen in effect.
class RecordingDevice : public QPaintDevice
{
public:
    // One record type serves every kind: only the fields of its kind are filled, and the pen is
    // always set. The engine fills it by position, so a new or moved field means changing each of
    // those initialisers.
    struct Op
    {
        enum Kind { Polyline, Rect, Line, Text } kind;
        QVector<QPoint> points;
        QRect rect;
        QLine line;
        QString text;
        QPointF at;
        QPen pen;
    };

    RecordingDevice()
        : mEngine(this)
    {
    }
    // Qt asks for a writable engine from a const method, hence the cast.
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&mEngine); }
    // Reports the size of the FakeView picture, so a painter on this device works in the same 400
    // x 300 area as the view.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return FakeView::Width;
        case PdmHeight: return FakeView::Height;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        // Qt expects this ratio as a fixed-point number, so a ratio of one is the scale factor
        // itself, not 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
    QList<Op> ops;
    // Copies the matching records in the order they were drawn.
    QList<Op> ofKind(Op::Kind kind) const
    {
        QList<Op> out;
        for (const Op& op : ops)
            if (op.kind == kind)
                out.append(op);
        return out;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming all features makes QPainter hand its primitives over instead of emulating them,
        // so the records stay close to the calls made.
        explicit Engine(RecordingDevice* device)
            : QPaintEngine(AllFeatures)
            , mDevice(device)
        {
        }
        // QPainter does not become active on an engine whose begin returns false.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // The state carries a fresh pen only when this flag is set. Otherwise the last pen
            // still holds for the operations that follow.
            if (state.state() & DirtyPen)
                mPen = state.pen();
        }
        // Required by QPaintEngine; pixmaps leave no record.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            // Only open lines are kept; closed and filled polygons come through the same call and
            // are left out. Calls with integer points are converted by the base class and arrive
            // here as well.
            if (mode != PolylineMode)
                return;
            Op op { Op::Polyline, {}, {}, {}, {}, {}, mPen };
            for (int i = 0; i < count; ++i)
                op.points.append(points[i].toPoint());
            mDevice->ops.append(op);
        }
        void drawRects(const QRectF* rects, int count) override
        {
            // Each rectangle becomes a record of its own, so one call with three rectangles counts
            // as three.
            for (int i = 0; i < count; ++i)
                mDevice->ops.append(Op { Op::Rect, {}, rects[i].toRect(), {}, {}, {}, mPen });
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                mDevice->ops.append(Op { Op::Line, {}, {}, lines[i].toLine(), {}, {}, mPen });
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The position is the start of the text's baseline, not the top left corner of a
            // label. Text laid out in several pieces gives several records.
            mDevice->ops.append(Op { Op::Text, {}, {}, {}, item.text(), p, mPen });
        }

    private:
        RecordingDevice* mDevice;
        QPen mPen;
    };
    Engine mEngine;
};

class CurveCursorFixture : public CursorViewFixture
{
protected:
    void SetUp() override
    {
        CursorViewFixture::SetUp();
        // The recorder holds a pointer to this fixture and may be called from another thread,
        // hence the mutex. Text and title are added under one lock, so equal indexes in the two
        // lists belong to the same message.
        gui::MessageBox::setMessageRecorder([this](const gui::MessageBox::Recorded& r) {
            std::lock_guard<std::mutex> lock(mMessagesMutex);
            mMessages.append(r.text);
            mTitles.append(r.title);
        });
    }
    void TearDown() override
    {
        // The views go before the recorder is removed, so messages raised while they are destroyed
        // are still recorded. The recorder must be gone before the fixture it points to is.
        mViews.clear();
        gui::MessageBox::setMessageRecorder({});
        CursorViewFixture::TearDown();
    }

    // Kept among the fixture's ordinary views, which own and destroy it.
    AScanFakeView* makeAScan(int scan = 0)
    {
        mViews.push_back(std::make_unique<AScanFakeView>(
            mFile->objectName(), scanName(scan), VT::AScan, AK::MetalPath, AK::Amplitude));
        auto* view = static_cast<AScanFakeView*>(mViews.back().get());
        // Replaces the 100 samples FakeView starts with, so that a sample number of a curve means
        // the same column in this view.
        view->setSamplesPerBeam(SampleQty);
        view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
        Transaction guard(true);
        config::Scan* s = mFile->config()->scans()->at(unsigned(scan));
        const double start = s->paths().startPath()->value().value();
        // The vertical range is in percent, 0 to 100, instead of the focal laws that makeView
        // assumes.
        view->setRanges(float(start), float(start + s->paths().rangePath()->value().value()), 0.0f, 100.0f);
        return view;
    }
    // The samples of the scan's curve lists in this tree.
    static constexpr int SampleQty = 1360;

    config::Scan* scanOf(FakeView* view) const
    {
        Transaction guard(true);
        return view->scan();
    }
    // Changes the view's scan inside a transaction, commits, and lets the
    // queued slots run.
    static void editScan(FakeView* view, const std::function<void(config::Scan*)>& change)
    {
        {
            // A refused change is reported but does not end the test. The block closes the
            // transaction before the events below are handled, because a queued slot that takes
            // the data-feed lock inside it would fail the test.
            Transaction guard;
            change(view->scan());
            QString reason;
            if (!Transaction::Validate(reason))
                ADD_FAILURE() << "refused: " << reason.toStdString();
            Transaction::finish();
        }
        QCoreApplication::processEvents();
    }
    static void setCalibration(FakeView* view, bool on)
    {
        {
            // The block ends the transaction before the queued slots run, as in editScan.
            Transaction guard;
            view->viewEntry()->options()->viewInCalibration()->setVariantValue(on);
        }
        QCoreApplication::processEvents();
    }
    // The DAC tolerances, in percent of the curve (the leaves' own unit).
    static void setDacSubCurves(FakeView* view, const QList<double>& percents)
    {
        editScan(view, [&](config::Scan* s) {
            s->dac().dacNbrSubdac()->setValue(BaseType<unsigned int>(unsigned(percents.size())));
            const QList<param::Param*>& items = s->dac().dacTolerance()->children();
            // Stops at the shorter of the two lists. For 50 and 20, the count becomes 2 and the
            // first two items get 50 and 20; items beyond that keep their earlier tolerance.
            for (int i = 0; i < percents.size() && i < items.size(); ++i)
                static_cast<config::Scan::DACToleranceItem*>(items.at(i))
                    ->tol()
                    ->setValue(datatype::RelativePercent(percents.at(i)));
        });
    }
    // The measured DAC curve of a focal law, made of (sample, percent) points.
    static void setDacCurve(FakeView* view, int focalLaw, const QList<QPair<int, double>>& points)
    {
        editScan(view, [&](config::Scan* s) {
            config::DACCurveList* list = s->dac().dacCurveList();
            // Must come before the lookup, which can give null for a law that has no curve, as the
            // check in dacSamples shows.
            list->realizeCurve(focalLaw);
            config::DacCurve* curve = list->curveForFocalLaw(focalLaw);
            // The path is derived from the sample through the list, so the two coordinates of a
            // point cannot disagree.
            for (const auto& p : points)
                curve->addPoint(list->pathOfSample(p.first), p.first, p.second);
        });
    }
    // A law without a curve and a curve without points both give an empty list.
    static QList<int> dacSamples(FakeView* view, int focalLaw = 0)
    {
        Transaction guard(true);
        QList<int> out;
        if (config::DacCurve* c = view->scan()->dac().dacCurveList()->curveForFocalLaw(focalLaw))
            for (const auto& p : c->points())
                out << p.sample;
        return out;
    }
    // Works for any cursor class constructed from an id, a view and its axes. Returns null when
    // the manager does not accept the cursor, so tests should check the result.
    template <class C> C* addCurveCursor(FakeView* view)
    {
        return add(view, new C(-1, view, view->cursorManager().axisPair()));
    }
    // A gate of the view whose raw peak is written as the peak search would.
    TestCursor* addReferenceGate(FakeView* view)
    {
        // The class name decides what session object is looked up later: gateOf expects a Gate
        // behind this cursor.
        return add(view, new TestCursor(view, CT::Gate, 1, QStringLiteral("Gate")));
    }
    // Writes the raw peak straight into the gate without any slice or search, so a test can choose
    // a sample and amplitude exactly, or pass found as false.
    static void setRawPeak(TestCursor* gate, int sample, double amplitude, bool found = true, int focalLaw = 0)
    {
        Transaction guard;
        gate->setPeakIndexed(false, found, nullptr, sample, focalLaw, 0, 0, amplitude, 0.0);
    }
    // Null for a cursor that is not a gate. The two readers below use the result unchecked, so
    // they must be given gates only.
    static session::Gate* gateOf(YViewCursor* c)
    {
        Transaction guard(true);
        return dynamic_cast<session::Gate*>(c->sessionCursor());
    }
    static bool rawFound(YViewCursor* c)
    {
        // Opened here as well, since the one inside gateOf ends when it returns and the value is
        // read after that.
        Transaction guard(true);
        return gateOf(c)->rawPeakFound()->value().value();
    }
    static int rawSample(YViewCursor* c, bool flank = false)
    {
        Transaction guard(true);
        session::Gate* g = gateOf(c);
        // The cast gives both branches the common type the conditional needs.
        return (flank ? static_cast<session::CursorPos*>(g->rawFlank()) : g->rawPeak())->sample()->variantValue().toInt();
    }
    // Everything logged while f runs: information lines go to the standard
    // output, warnings and errors to the error stream.
    template <class F> static std::string linesOf(F f)
    {
        // Googletest allows one capture per stream at a time, so these calls cannot be nested.
        // Standard output comes first in the result, which means the order between the two streams
        // is lost.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        f();
        const std::string err = testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout() + err;
    }
    // Returns a copy made under the lock, so the caller can go through it while new messages
    // arrive.
    QStringList messages()
    {
        std::lock_guard<std::mutex> lock(mMessagesMutex);
        return mMessages;
    }
    QStringList titles()
    {
        std::lock_guard<std::mutex> lock(mMessagesMutex);
        return mTitles;
    }

    std::mutex mMessagesMutex;
    QStringList mMessages;
    QStringList mTitles;
};

} // namespace cursortest
