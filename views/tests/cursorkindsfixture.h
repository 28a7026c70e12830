// What the tests of the cursor kinds add to the cursor view fixture:
// FakeAScan, an A-scan with linear mappings (sound path across, amplitude
// +100 % at the top to -100 % at the bottom) and an interface shift in samples, and helpers for the
// pool and for pixels.
#pragma once

#include "views/tests/cursorviewfixture.h"

#include "views/class/yascan.h"

#include "config/scans/scansamplingleaves.h"
#include "ylib/interpolation.h"

#include <atomic>

namespace cursortest {

// The mapping is computed afresh on each call from the three numbers the constructor reads and the
// current interface shift, so a changed shift shows in the next range or pixel without any
// refresh.
class FakeAScan : public YAScan
{
public:
    static constexpr int Width = 400;
    static constexpr int Height = 300;

    // Start, range and bucket count are copied here once. A later edit of the scan's paths does
    // not reach this view, so the scan must have its window before the view is made.
    FakeAScan(const QString& fileId, const QString& scanName)
        : YAScan(fileId, scanName, QString())
        , mGc(new QWidget)
    {
        {
            // This transaction gets a block of its own because the data-feed lock is taken just
            // below, and the fixture fails a test when that lock is taken inside a transaction.
            Transaction guard(true);
            config::Scan* s = scan();
            mStart = s->paths().startPath()->value().value();
            mRange = s->paths().rangePath()->value().value();
            mBuckets = int(s->sampling().bucketsPerBeam()->value().value());
        }
        session::DatafeedMutexLocker lock(this);
        renderRecord().setPictureSize(Width, Height);
        renderRecord().setDrawer(new Y2dDrawer(mGc.get(), Width, Height));
        renderData().drawer()->image->fill(Qt::white);
        scanRecord().setBeamCount(1);
        scanRecord().setSamplesPerBeam(mBuckets);
    }
    // Disconnects here, while the object is still a complete FakeAScan and its overrides can still
    // be called.
    ~FakeAScan() override { disconnectDataFeed(); }

    void setShift(int samples) { properties()->interfaceSample = samples; }
    void setRectification(int value) { scanRecord().setSignal(value, scanData().dataResolution()); }
    void setOrientationValue(int orientation) { renderRecord().setOrientation(orientation); }
    AScanViewProperties* properties() const
    {
        return static_cast<AScanViewProperties*>(renderData().kindProperties());
    }
    // Converts samples to sound path: with a range of 100 and 500 buckets, a shift of 50 samples
    // gives 50 * 100 / 500 = 10. The product is a double, so nothing is lost to integer division.
    double shiftMm() const { return properties()->interfaceSample * mRange / qMax(1, mBuckets); }
    int buckets() const { return mBuckets; }
    // Runs the peak search on a second thread and waits for it, so the peaks are complete on
    // return. The caller must not hold the data-feed lock: the worker would wait for the lock
    // while the caller waits in join.
    void feed(const datasource::SliceList& list,
        datasource::ExtractorType extractor = datasource::BeamExtractorType,
        datasource::CumulatorType cumulator = datasource::SingleCumulatorType)
    {
        std::thread worker([this, list, extractor, cumulator] {
            session::DatafeedMutexLocker lock(this);
            cursorManager().calculatePeaks(list, extractor, cumulator);
        });
        worker.join();
    }
    QImage drawnCursors()
    {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        session::DatafeedMutexLocker lock(this);
        cursorManager().drawCursors(&painter);
        return image;
    }

    // The shift moves the window, not the data: start 0, range 100 and a shift of 10 give -10 to
    // 90, and 0 to 100 when absolute.
    void horizontalRange(float& first, float& second, bool absolute) override
    {
        const double shift = absolute ? 0.0 : shiftMm();
        first = float(mStart - shift);
        second = float(mStart + mRange - shift);
    }
    // -100 % to +100 %, +100 % at the top: the amplitude axis counts as
    // mirrored, as the A-scan's does.
    void verticalRange(float& first, float& second, bool) override
    {
        first = -100.0f;
        second = 100.0f;
    }
    // Must agree with dataPointToPixel. With the window at -10 to 90, position 0 lies at 10 / 100
    // * 400 = 40. Downwards, +100 % gives 0, 0 % gives 150 and -100 % gives 300, one row below the
    // last. Nothing is clamped.
    void cursorPosToPixel(session::CursorPos* pos, int& x, int& y, bool absolute) override
    {
        float first = 0.0f;
        float last = 0.0f;
        horizontalRange(first, last, absolute);
        const cursor::AxisPair& axes = cursorManager().axisPair();
        x = int(std::lround((axes.horizontal.value(*pos) - first) / (double(last) - first) * Width));
        y = int(std::lround((100.0 - axes.vertical.value(*pos)) / 200.0 * Height));
        mirrorSoundPath(x, y);
    }
    // Adds the shift in samples where cursorPosToPixel moves the range: sample 0 with a shift of
    // 50 in 500 buckets also lands at 50 * 400 / 500 = 40. One percent is 32752 * 0.005 = 163.76
    // codes, so code 8188 is 50 % and lies at y = 75.
    void dataPointToPixel(ViewDataPoint& point, bool absolute) override
    {
        const int shift = absolute ? 0 : properties()->interfaceSample;
        point.x = int(std::lround(double(point.sample + shift) * Width / qMax(1, mBuckets)));
        point.y = int(std::lround((100.0 - point.value / (32752 * 0.005)) / 200.0 * Height));
        mirrorSoundPath(point.x, point.y);
    }
    // Left empty because the ranges come straight from the stored numbers, with no limits to
    // prepare.
    void computeLimits() override {}
    void clearBuffers() override {}
    // Repaints asked for, from any thread.
    void askForWidgetUpdate() override
    {
        // Counts the request before passing it on, so the real repaint is still asked for.
        ++mUpdatesAsked;
        YAScan::askForWidgetUpdate();
    }
    int updatesAsked() const { return mUpdatesAsked.load(); }

private:
    std::unique_ptr<QWidget> mGc;
    std::atomic<int> mUpdatesAsked {0};
    double mStart = 0.0;
    double mRange = 1.0;
    int mBuckets = 1;
};

// The numbers of a TOFD pair for any scan: the lateral wave at the start of
// the window, 20 mm apart, 10 us of window.
inline interpolation::TofdParameters testTofd(const QString&, const QString&)
{
    // The offset and both lateral wave times hold the same 5.0, which puts the wave at the very
    // start of the window. Change them together to keep it there.
    interpolation::TofdParameters p;
    p.timeScale = 10.0;
    p.timeOffset = 5.0;
    p.lateralWaveTime = 5.0;
    p.theoreticalLateralWaveTime = 5.0;
    p.halfProbeSpacing = 10.0;
    p.velocity = 5.9;
    return p;
}

// A TOFD view: a position along the scan across (here the focal law, which
// the sectorial scan converts), depth down through the TOFD
// conversion of its scan, optionally mirrored along the time axis.
class FakeTofdView : public FakeView
{
public:
    FakeTofdView(const QString& fileId, const QString& scanName)
        : FakeView(fileId, scanName, 27, AK::FocalLaw, AK::Z)
    {
        // The segment spans 0 to 1, so the inverse of a depth is a fraction of the picture height:
        // 0.5 becomes y = 150 in cursorPosToPixel.
        mTofd.addTofdSegment(interpolation::Domain {0.0, 1.0}, fileId, scanName, false);
    }
    // Returns the current flag, so a test can flip mMirrored on an existing view.
    bool isMirroredVertically() const override { return mMirrored; }
    void cursorPosToPixel(session::CursorPos* pos, int& x, int& y) override
    {
        float first = 0.0f;
        float last = 0.0f;
        horizontalRange(first, last);
        const cursor::AxisPair& axes = cursorManager().axisPair();
        x = int(std::lround((axes.horizontal.value(*pos) - first) / (double(last) - first) * Width));
        y = int(mTofd.inverse(axes.vertical.value(*pos)) * Height);
        mirrorPoint(x, y);
    }
    const interpolation::PiecewiseInterpolant& tofd() const { return mTofd; }
    bool mMirrored = false;

private:
    interpolation::PiecewiseInterpolant mTofd;
};


class CursorKindsFixture : public CursorViewFixture
{
protected:
    void TearDown() override
    {
        // The A-scans go first, while the violation handler and the open file that the base class
        // tears down are still there.
        mAScans.clear();
        CursorViewFixture::TearDown();
    }

    // An A-scan on the sectorial scan, with its sound-path window.
    FakeAScan* makeAScan(double startPath = 0.0, double rangePath = 100.0)
    {
        {
            // The new window is committed before the constructor below reads it. It is written to
            // the shared scan 0, so a second call changes the scan for everyone, though A-scans
            // made earlier keep their own numbers.
            Transaction guard;
            config::Scan* s = mFile->config()->scans()->at(0);
            s->paths().startPath()->setValue(datatype::TravelLength(startPath));
            s->paths().rangePath()->setValue(datatype::TravelLength(rangePath));
            Transaction::finish();
        }
        // The fixture keeps ownership; the returned pointer stays good until TearDown, even when
        // the vector grows.
        mAScans.push_back(std::make_unique<FakeAScan>(mFile->objectName(), scanName(0)));
        return mAScans.back().get();
    }

    // Gives null when the child found is not a leaf. The transaction ends on return, so a caller
    // opens its own to read the leaf.
    static param::Leaf* poolLeaf(config::File* file, const QString& name)
    {
        Transaction guard(true);
        return dynamic_cast<param::Leaf*>(file->measurementsPool()->findChild(name, 0));
    }
    QStringList namesStartingWith(const QString& prefix) const
    {
        QStringList names;
        for (const QString& name : poolNames()) {
            if (name.startsWith(prefix))
                names << name;
        }
        return names;
    }
    static void processEvents()
    {
        // Several rounds, so that events posted by the handlers of one round are handled too. Work
        // still running on another thread is not waited for.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::vector<std::unique_ptr<FakeAScan>> mAScans;
};

// Drops the alpha byte, which QImage::pixel sets to 0xFF for this opaque format. White therefore
// reads 0xFFFFFF, and expected colours must be written without alpha.
inline QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace cursortest
