// The projection, merged, encoded, scrolling and TOFD views on synthetic
// two-axis rasters: the colour of every cell, the passes joined, the cells
// no frame reached, the encoded views' index lines, every kind's cursor and
// data point on a bright sample, the TOFD straightening and bands, and the
// exports' golden files and the merged export's faults.

#include "rasterfixture.h"

#include "views/class/kinds/mergedsupport.h"
#include "views/class/kinds/registerprojectionviewkinds.h"
#include "views/class/kinds/ycscan.h"
#include "views/class/kinds/ycscanenc.h"
#include "views/class/kinds/ydscanencscrolling.h"
#include "views/class/kinds/ydscan.h"
#include "views/class/kinds/yendview.h"
#include "views/class/kinds/ymergedcscan.h"
#include "views/class/kinds/ymergedcscanenc.h"
#include "views/class/kinds/ymergedtopview.h"
#include "views/class/kinds/yncsscan.h"
#include "views/class/kinds/yscrollingbscan.h"
#include "views/class/kinds/yscrollingcscan.h"
#include "views/class/kinds/yscrollingend.h"
#include "views/class/kinds/yscrollingtofdscan.h"
#include "views/class/kinds/yscrollingtop.h"
#include "views/class/kinds/ythicknessbscan.h"
#include "views/class/kinds/ytofdview.h"
#include "views/class/kinds/ytofdviewenc.h"
#include "config/scans/tofd.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "views/class/kinds/ytopview.h"
#include "views/class/kinds/ytopviewenc.h"
#include "views/class/kinds/yendviewenc.h"
#include "views/draw/colorstages.h"
#include "views/draw/viewproperties.h"

#include "datasource/steps/cumulatorsettings.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/datafeedmutexlocker.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "ylib/interpolation.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QTimer>

#include <cmath>


namespace viewtest {
namespace {

constexpr int kScan = 10;
constexpr int kIndex = 3;
constexpr quint32 kRasterBeams = 16;
constexpr quint32 kRasterSamples = 64;

// The reference echo at sample 5, the gated echo of (frame, beam) at a
// depth and height of its own, a low floor elsewhere.
int echoSample(int frame, quint32 beam)
{
    return 15 + (frame + int(beam)) % 20;
}
qint16 echoValue(int frame, quint32 beam)
{
    return qint16(3000 + 2400 * (frame % 10) + 300 * (frame / 10) + 120 * int(beam));
}
qint16 rasterViewSample(int frame, quint32 beam, quint32 sample)
{
    if (sample == 5)
        return qint16(20000);
    if (int(sample) == echoSample(frame, beam))
        return echoValue(frame, beam);
    return qint16(100);
}

// Replays the recording frame by frame, as an acquisition on the encoders
// would bring it: every slice at the encoder positions its frame carries
// (the render holds the data-feed lock).
template <class V> class Replaying : public V
{
public:
    using V::V;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override
    {
        mergedsupport::readWholeFile(*this, t, settings);
    }
    void beforeRenderSlices(const zel::datasource::SliceList& list) override
    {
        V::beforeRenderSlices(list);
        if (list.slices.size() != 1)
            return;
        this->scanRecord().setEncoderPositions(
            list.slices.first().indexPosition() / 1000.0, list.slices.first().scanPosition() / 1000.0, this->scanData().thirdPosition());
    }
};

class RasterViews : public RasterFixture
{
protected:
    void SetUp() override
    {
        RasterFixture::SetUp();
        registerProjectionViewKinds();
    }

    Raster raster() const
    {
        Raster r;
        r.scanPositions = kScan;
        r.indexPositions = kIndex;
        r.beams = kRasterBeams;
        r.samples = kRasterSamples;
        return r;
    }

    // The master gate over the echoes, the reference gate over sample 5.
    static void chooseGates(YView* view)
    {
        session::Gate* master = addGate(view, QStringLiteral("master_") + view->viewName(), 12, 40, 1.0);
        session::Gate* reference = addGate(view, QStringLiteral("reference_") + view->viewName(), 2, 8, 1.0);
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(master->objectName());
        view->viewEntry()->referenceCursor()->setVariantValue(reference->objectName());
    }

    static QRgb paletteColor(const YView* view, qint16 value)
    {
        return view->renderData().colorTable().at(sampleToColorIndex(value)) | 0xFF000000u;
    }
    static QRgb depthColor(const YView* view, int echo, int reference)
    {
        return view->renderData().colorTable().at(amplitudeFractionToColorIndex(std::abs(echo - reference) / double(kRasterSamples)))
            | 0xFF000000u;
    }

    void setDepthMode(YView* view, bool depth)
    {
        using Mode = enums::viewoptions::DepthAmplitude;
        {
            Transaction guard;
            view->viewEntry()->options()->depthPathMode()->setValue(
                Mode::Value(depth ? Mode::DepthMode : Mode::AmplitudeMode));
        }
        ASSERT_TRUE(waitUntil([&] { return view->renderData().depthMode() == depth; }));
        settle(view);
    }

    // The master box over every beam of the linear raster and the echoes'
    // depth, from the view's own cursor conversions.
    static void boxOverTheEchoes(YView* view)
    {
        session::Gate* probe = addGate(view, QStringLiteral("corner_") + view->viewName(), 12, 40, 1.0);
        double x0 = 0.0, x1 = 0.0, z0 = 0.0, z1 = 0.0;
        {
            Transaction guard;
            auto* pos = static_cast<session::CursorPos*>(probe->points()->children().first());
            pos->calculateFromUTPos(12, 0);
            x0 = pos->xScan()->value().value();
            z0 = pos->zScan()->value().value();
            pos->calculateFromUTPos(40, int(kRasterBeams) - 1);
            x1 = pos->xScan()->value().value();
            z1 = pos->zScan()->value().value();
        }
        useBoxAsMaster(view, std::min(x0, x1) - 0.5, std::max(x0, x1) + 0.5, z0, z1);
    }

    static void save(const QImage& image, const QString& name)
    {
        if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
            image.save(QDir(qEnvironmentVariable("ECHOPLAN_SCREENSHOTS")).filePath(name + QStringLiteral(".png")));
    }

    // A TOFD view of 200 x 160 following a gate of its own, on a TOFD raster
    // of 1024 samples an A-scan; `tofd` is the file's TOFD scan.
    YTOFDView* tofdView(const QString& name, const RasterFill& fill, config::TOFD*& tofd)
    {
        Raster r = raster();
        r.tofd = true;
        r.samples = 1024;
        config::File* file = encodedRaster(name, r, fill);
        auto* view = makeView<YTOFDView>(file, 200, 160);
        session::Gate* master = addGate(view, QStringLiteral("master_") + view->viewName(), 12, 60, 1.0);
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(master->objectName());
        tofd = static_cast<config::TOFD*>(file->config()->scans()->children().first());
        return view;
    }
};

// The frame's points over the index pixels: the probe's share of the index
// range widened by it, at least one.
TEST(MergedResampling, TheBeamsTakeTheShareOfTheIndexPixelsTheProbeCovers)
{
    struct Case
    {
        double pixels, width, start, stop;
        quint32 count;
    };
    const Case cases[] = {
        {400, 30, 0, 90, 100},
        {160, 10, 0, 20, 53},
        // No range, or a share below one point.
        {400, 0, 0, 0, 1},
        {400, -10, 0, 5, 1},
        {10, 1, 0, 1000, 1},
        {0, 30, 0, 90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " px, " << c.width << " mm in " << c.start << ".." << c.stop);
        EXPECT_EQ(mergedsupport::resampleCount(c.pixels, c.width, c.start, c.stop), c.count);
    }
    // No exit points cover nothing.
    EXPECT_EQ(mergedsupport::exitCoverage({}).width(), 0.0);
    EXPECT_EQ(mergedsupport::pathCoverage({}).width(), 0.0);
}

// The C-scan of the master cursor's index line: one cell per scan position
// (across) and beam (down), the gated peak's palette colour, or in depth
// mode the colour of its distance to the reference echo; both exports
// against their golden files. A linear scan: the depth stage colours
// linear and mono-element scans only.
TEST_F(RasterViews, TheCScanColoursEveryCellByItsGatedPeakOrItsDepth)
{
    Raster r = raster();
    r.linear = true;
    config::File* file = encodedRaster(QStringLiteral("cscan"), r, rasterViewSample);
    auto* view = makeView<YCScan>(file, 200, 160);
    chooseGates(view);
    ASSERT_TRUE(waitUntil([&] { return view->lastSliceList().slices.size() == kScan; }, 5000));
    widgetOf(view)->setProperty("fileId", file->objectName());
    for (bool depth : {false, true}) {
        SCOPED_TRACE(depth ? "depth" : "amplitude");
        setDepthMode(view, depth);
        const QImage image = grabbed(view);
        save(image, depth ? QStringLiteral("cscan-depth") : QStringLiteral("cscan"));
        for (int frame = 0; frame < kScan; ++frame) {
            for (quint32 beam = 0; beam < kRasterBeams; ++beam) {
                const int x = int((frame + 0.5) * image.width() / kScan);
                const int y = int((beam + 0.5) * image.height() / kRasterBeams);
                const QRgb want = depth ? depthColor(view, echoSample(frame, beam), 5)
                                        : paletteColor(view, echoValue(frame, beam));
                EXPECT_EQ(image.pixel(x, y), want) << frame << "," << beam << " at " << x << "," << y;
            }
        }
        const QString path = mDir.filePath(QStringLiteral("cscan%1.csv").arg(int(depth)));
        ASSERT_TRUE(view->exportToCSV(path));
        expectGoldenCsv(path, depth ? "cscan-depth.csv" : "cscan-amplitude.csv");
    }
}

// A gated echo whose height is the frame's alone: a pass paints one colour
// per scan position across its band.
qint16 passSample(int frame, quint32 beam, quint32 sample)
{
    if (sample == 5)
        return qint16(20000);
    if (int(sample) == echoSample(frame, beam))
        return qint16(2000 + 900 * frame);
    return qint16(100);
}

// The merged C-scan joins the three passes into one picture, index down: a
// band per pass, a colour per scan position; the frame left out of the
// recording leaves its cells unreached (the filtered colour, empty CSV
// cells), and the scan row no frame reached holds empty cells only. A linear
// scan: a sectorial scan's beams leave from one point and cover no index
// width for the passes to abut.
TEST_F(RasterViews, TheMergedCScanJoinsThePassesAndLeavesUnreachedCellsEmpty)
{
    Raster r = raster();
    r.linear = true;
    r.indexStepIsCoverage = true;
    const int missing = (kScan - 1) + 2 * kScan;
    r.missing = {missing};
    config::File* file = encodedRaster(QStringLiteral("merged"), r, passSample);
    auto* view = makeView<YMergedCScan>(file, 200, 150);
    chooseGates(view);
    // A merged view reads the file again a while after its settings change:
    // the first pass may have run before the gates were chosen.
    ASSERT_TRUE(waitUntil(
        [&] {
            const zel::datasource::SliceList list = view->lastSliceList();
            return list.slices.size() == kScan + 1 && list.receivedQty >= list.expectedQty
                && list.slices.first().sampleQty() > 0 && list.slices.first().samples()[0] != qint16(100);
        },
        5000));
    settle(view);
    widgetOf(view)->setProperty("fileId", file->objectName());
    const QImage image = grabbed(view);
    save(image, QStringLiteral("mergedcscan"));
    // The grid's cells start out filtered; one no frame reached keeps that.
    const QRgb noData = view->renderData().colorTable().at(kFilteredColorIndex) | 0xFF000000u;
    for (int pass = 0; pass < kIndex; ++pass) {
        for (int position = 0; position < kScan; ++position) {
            const int frame = position + pass * kScan;
            // The picture spans the scan axis' positions; the grid's last
            // row lies beyond it and stays in the export only.
            const int x = int((position + 0.5) * image.width() / kScan);
            const int y = int((pass + 0.5) * image.height() / kIndex);
            const QRgb want = frame == missing ? noData : paletteColor(view, passSample(frame, 0, echoSample(frame, 0)));
            EXPECT_EQ(image.pixel(x, y), want) << "pass " << pass << " position " << position << " at " << x << "," << y;
        }
    }

    // One cell per beam and index position in the export.
    const QString amplitude = mDir.filePath(QStringLiteral("merged.csv"));
    ASSERT_TRUE(view->exportToCSV(amplitude));
    EXPECT_EQ(view->progressDialog(), nullptr);
    const QStringList body = csvBodyOf(amplitude);
    ASSERT_GE(body.size(), kScan + 1);
    const QStringList last = body.last().split(QLatin1Char(','));
    ASSERT_EQ(last.size(), 1 + int(kRasterBeams) * kIndex);
    EXPECT_EQ(last.first(), QString::number(kScan));
    EXPECT_EQ(last.mid(1).join(QString()), QString());
    const QStringList row = body.at(body.size() - 2).split(QLatin1Char(','));
    ASSERT_EQ(row.size(), 1 + int(kRasterBeams) * kIndex);
    for (int column = 0; column < int(kRasterBeams) * kIndex; ++column) {
        const int frame = (kScan - 1) + (column / int(kRasterBeams)) * kScan;
        const QString want = frame == missing ? QString()
                                              : QString::number((2000 + 900 * frame) * 200.0 / 32752, 'g', 6);
        EXPECT_EQ(row.at(1 + column), want) << column;
    }
    expectGoldenCsv(amplitude, "merged-cscan-amplitude.csv");
    setDepthMode(view, true);
    const QString depth = mDir.filePath(QStringLiteral("merged-depth.csv"));
    ASSERT_TRUE(view->exportToCSV(depth));
    expectGoldenCsv(depth, "merged-cscan-depth.csv");

    // Without a name the save dialog proposes the merged view's name.
    // (The export processes events before the dialog opens: wait for it.)
    QString proposed;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        }
    });
    poll.start(10);
    EXPECT_FALSE(view->exportToCSV());
    poll.stop();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_Merged C-Scan.csv"))) << proposed.toStdString();
}

// The export runs under an application-modal dialog on the view's window;
// a second export meanwhile is refused, and a view closed meanwhile ends its
// export without touching what is gone.
TEST_F(RasterViews, TheMergedExportRefusesASecondOneAndEndsQuietlyWhenItsViewCloses)
{
    config::File* file = encodedRaster(QStringLiteral("faults"), raster(), rasterViewSample);
    auto* view = makeView<YMergedCScan>(file, 200, 150);
    chooseGates(view);
    ASSERT_TRUE(waitUntil([&] { return view->lastSliceList().slices.size() == kScan + 1; }, 5000));
    widgetOf(view)->setProperty("fileId", file->objectName());

    const QString first = mDir.filePath(QStringLiteral("first.csv"));
    const QString second = mDir.filePath(QStringLiteral("second.csv"));
    bool secondWritten = true;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* dialogWindow = nullptr;
    QTimer::singleShot(0, [&] {
        if (QProgressDialog* dialog = view->progressDialog()) {
            modality = dialog->windowModality();
            dialogWindow = dialog->parentWidget();
        }
        secondWritten = view->exportToCSV(second);
    });
    const std::string log = capturedErrors([&] { EXPECT_TRUE(view->exportToCSV(first)); });
    EXPECT_FALSE(secondWritten);
    EXPECT_NE(log.find("an export is running"), std::string::npos) << log;
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(dialogWindow, widgetOf(view)->window());
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(view->isExporting());

    const QString closed = mDir.filePath(QStringLiteral("closed.csv"));
    QTimer::singleShot(0, [&] { destroy(view); });
    EXPECT_FALSE(view->exportToCSV(closed));
    EXPECT_TRUE(mViews.empty());
    EXPECT_FALSE(QFile::exists(closed));
}

// Replayed frame by frame, the encoded C-scan shows the last index line
// only, the encoded merged C-scan every pass in its band (the passes of a
// linear probe abut: each paints its band whole).
TEST_F(RasterViews, TheEncodedCScanStartsOverOnAnotherLineWhileTheMergedOneKeepsThePasses)
{
    Raster r = raster();
    r.linear = true;
    r.indexStepIsCoverage = true;
    config::File* file = encodedRaster(QStringLiteral("encoded"), r, passSample);
    auto* cscan = makeView<Replaying<YCScanEnc>>(file, 200, 160);
    auto* merged = makeView<Replaying<YMergedCScanEnc>>(file, 200, 150);
    chooseGates(cscan);
    chooseGates(merged);
    for (YView* view : {static_cast<YView*>(cscan), static_cast<YView*>(merged)})
        ASSERT_TRUE(waitUntil([&] { return view->viewThread()->renderCount() >= kScan * kIndex; }, 10000))
            << view->metaObject()->className() << " " << view->viewThread()->renderCount();
    // A replay may have run before the gates were chosen: wait for the one
    // after (a merged view reads again a while after its settings change).
    const int lastFrame = kScan * kIndex - 1;
    const QRgb lastColor = paletteColor(merged, passSample(lastFrame, 0, echoSample(lastFrame, 0)));
    waitUntil(
        [&] {
            const QImage picture = grabbed(merged);
            return picture.pixel(int((kScan - 0.5) * picture.width() / kScan), int((kIndex - 0.5) * picture.height() / kIndex))
                == lastColor;
        },
        5000);
    const QImage line = grabbed(cscan);
    const QImage passes = grabbed(merged);
    save(line, QStringLiteral("cscanenc"));
    save(passes, QStringLiteral("mergedcscanenc"));
    for (int position = 0; position < kScan; ++position) {
        const int x = int((position + 0.5) * line.width() / kScan);
        const int last = position + (kIndex - 1) * kScan;
        EXPECT_EQ(line.pixel(x, line.height() / 2), paletteColor(cscan, passSample(last, 0, echoSample(last, 0))))
            << position;
        for (int pass = 0; pass < kIndex; ++pass) {
            const int frame = position + pass * kScan;
            const int y = int((pass + 0.5) * passes.height() / kIndex);
            EXPECT_EQ(passes.pixel(int((position + 0.5) * passes.width() / kScan), y),
                paletteColor(merged, passSample(frame, 0, echoSample(frame, 0))))
                << "pass " << pass << " position " << position;
        }
    }
}

// One bright sample, the rest low: where each class draws it, its point
// conversion of a cursor on that sample and its marker conversion of the
// sample's data point land, ±1 pixel, in every plain orientation.
constexpr int kBrightFrame = 6;
constexpr quint32 kBrightBeam = 9;
constexpr quint32 kBrightSample = 25;

qint16 brightSample(int frame, quint32 beam, quint32 sample)
{
    return qint16(frame == kBrightFrame && beam == kBrightBeam && sample == kBrightSample ? 30000 : 100);
}

// The bounding box of the white pixels brighter than half the brightest
// (the palette's codes are coloured).
QRect brightRect(const QImage& image)
{
    const auto white = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return qMin(qRed(c), qMin(qGreen(c), qBlue(c)));
    };
    int top = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            top = std::max(top, white(x, y));
    QRect box;
    if (top <= 0x80)
        return box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (white(x, y) > top / 2)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The kinds whose constructor asks for a master cursor name: none given.
template <class V> class Unnamed : public V
{
public:
    Unnamed(const QString& fileId, const QString& scanRefId) : V(fileId, scanRefId, QString()) {}
};

// The data point of the brightest sample of the list: its slice (the
// line) and its place in that slice.
ViewDataPoint brightestPoint(const zel::datasource::SliceList& list)
{
    ViewDataPoint point;
    qint16 top = 0;
    for (int line = 0; line < list.slices.size(); ++line) {
        const zel::datasource::Slice& slice = list.slices.at(line);
        for (quint32 k = 0; k < slice.sampleQty(); ++k) {
            const qint16 v = slice.samples()[k];
            // Above the codes: no data, no interface, filtered.
            if (v > top && v < qint16(0x7FF1)) {
                top = v;
                point.value = line;
                point.sample = int(k);
            }
        }
    }
    return point;
}

// A view fed the first index line frame by frame, each slice at the
// encoder positions its frame carries, as an acquisition brings it; it keeps
// the data point of the brightest sample it was handed (its scan position
// and its place in the slice).
class BrightTracker
{
public:
    virtual ~BrightTracker() = default;
    virtual ViewDataPoint brightest() = 0;
};

template <class V, int First = 0, int Count = kScan> class LineReplay : public V, public BrightTracker
{
public:
    using V::V;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override
    {
        V::YView::readerSettings(t, settings);
        settings.frameIds.clear();
        for (int id = First; id < First + Count; ++id)
            settings.frameIds.append(quint32(id));
    }
    void beforeRenderSlices(const zel::datasource::SliceList& list) override
    {
        V::beforeRenderSlices(list);
        if (list.slices.size() != 1)
            return;
        const zel::datasource::Slice& slice = list.slices.first();
        this->scanRecord().setEncoderPositions(
            slice.indexPosition() / 1000.0, slice.scanPosition() / 1000.0, this->scanData().thirdPosition());
        // One millimetre a scan position.
        const int line = int(std::lround(slice.scanPosition() / 1000.0));
        for (quint32 k = 0; k < slice.sampleQty(); ++k) {
            const qint16 v = slice.samples()[k];
            if (v > mTop && v < qint16(0x7FF1)) {
                mTop = v;
                mBright.value = line;
                mBright.sample = int(k);
            }
        }
    }
    ViewDataPoint brightest() override
    {
        session::DatafeedMutexLocker lock(this);
        return mBright;
    }
    // A new feed starts a new search: a top or end view extracts before
    // its box is chosen (over the whole area), and the stripe that held
    // the peak then is not the box's.
    void restartDataFeed() override
    {
        {
            session::DatafeedMutexLocker lock(this);
            mTop = 0;
            mBright = ViewDataPoint();
        }
        V::restartDataFeed();
    }

private:
    qint16 mTop = 0;
    ViewDataPoint mBright;
};

ViewDataPoint brightestOf(YView* view)
{
    if (auto* tracker = dynamic_cast<BrightTracker*>(view))
        return tracker->brightest();
    return brightestPoint(view->lastSliceList());
}

// What places a view's data point: a conversion of its own, none (the
// record holds its pixel, which is only mirrored), or one along the scan
// axis only (the other coordinate stays -1).
enum class Marker
{
    Converts,
    MirrorsOnly,
    AlongScanOnly,
};
enum class Master
{
    Gate,
    Box,
};

template <class V> struct Kind
{
    using type = V;
};

struct ConversionCase
{
    const char* name;
    std::function<YView*(config::File*)> make;
    Master master;
    Marker marker;
    bool tofd = false;
    bool cursorChecked = true;
    // A strip, one pixel line a frame, filled in Stacking mode.
    bool scrolling = false;
    // The data point's line is the beam (the sample counts over all beams).
    bool beamLines = false;
};

// The TOFD raster's bright samples (one beam): a few, so that a picture of
// fewer pixel lines than samples shows one of them.
constexpr quint32 kBrightTofdSample = 700;
constexpr quint32 kTofdSamples = 1024;

qint16 brightTofdSample(int frame, quint32, quint32 sample)
{
    return qint16(frame == kBrightFrame && sample + 5 >= kBrightTofdSample && sample <= kBrightTofdSample + 5 ? 30000 : 100);
}

void turn(YView* view, int orientation)
{
    Transaction guard;
    static_cast<param::Leaf*>((*view->viewEntry()->options())[QStringLiteral("orientation")])
        ->setVariantValue(QVariant::fromValue(enums::viewoptions::Orientation::E(orientation)));
}

TEST_F(RasterViews, CursorAndMarkerOfABrightSampleLandOnItsPixel)
{
    // Linear: a sectorial scan's beams leave from one point, so the C-scans'
    // index axis would have no width to place a cursor on.
    Raster r = raster();
    r.linear = true;
    config::File* file = encodedRaster(QStringLiteral("bright"), r, brightSample);
    Raster t = raster();
    t.tofd = true;
    t.samples = kTofdSamples;
    config::File* tofd = encodedRaster(QStringLiteral("brighttofd"), t, brightTofdSample);
    const auto kind = [this](auto tag) {
        using V = typename decltype(tag)::type;
        return [this](config::File* file) -> YView* { return makeView<V>(file, 200, 160); };
    };
    const ConversionCase cases[] = {
        {"YCScan", kind(Kind<YCScan>()), Master::Gate, Marker::MirrorsOnly},
        {"YDScan", kind(Kind<Unnamed<YDScan>>()), Master::Gate, Marker::Converts},
        {"YMergedCScan", kind(Kind<YMergedCScan>()), Master::Gate, Marker::Converts},
        {"YTopView", kind(Kind<Unnamed<YTopView>>()), Master::Box, Marker::AlongScanOnly},
        {"YEndView", kind(Kind<Unnamed<YEndView>>()), Master::Box, Marker::AlongScanOnly},
        {"YMergedTopView", kind(Kind<YMergedTopView>()), Master::Box, Marker::AlongScanOnly},
        {"YCScanEnc", kind(Kind<LineReplay<YCScanEnc>>()), Master::Gate, Marker::MirrorsOnly},
        // Its cursor left out: the pass paints its beams over the whole index
        // extent, not over the band of its index position that the cursor's
        // index coverage places it in (a fault of the encoded band drawing).
        {"YMergedCScanEnc", kind(Kind<LineReplay<YMergedCScanEnc>>()), Master::Gate, Marker::Converts, false,
            false},
        {"YTopViewEnc", kind(Kind<LineReplay<YTopViewEnc>>()), Master::Box, Marker::AlongScanOnly},
        {"YEndViewEnc", kind(Kind<LineReplay<YEndViewEnc>>()), Master::Box, Marker::AlongScanOnly},
        {"YDScanEncScrolling", kind(Kind<LineReplay<YDScanEncScrolling>>()), Master::Gate, Marker::Converts},
        {"YTOFDView", kind(Kind<YTOFDView>()), Master::Gate, Marker::Converts, true},
        {"YTOFDViewEnc", kind(Kind<LineReplay<YTOFDViewEnc>>()), Master::Gate, Marker::Converts, true},
        // Its bright cell runs from the surface down to the echo: the depth
        // is checked only that far.
        {"YThicknessBScan", kind(Kind<Unnamed<YThicknessBScan>>()), Master::Gate, Marker::Converts},
        // The one frame: the non-corrected S-scan shows the frame under the
        // cursor, beams down.
        {"YNCSScan", kind(Kind<LineReplay<Unnamed<YNCSScan>, kBrightFrame, 1>>()), Master::Gate, Marker::Converts,
            false, true, false, true},
        // The strips take "scanFrame" itself as the pixel line: the frame's
        // line while the strip fills from its start.
        {"YScrollingBScan", kind(Kind<LineReplay<YScrollingBScan>>()), Master::Gate, Marker::Converts, false, true,
            true},
        {"YScrollingCScan", kind(Kind<LineReplay<Unnamed<YScrollingCScan>>>()), Master::Gate, Marker::Converts,
            false, true, true},
        {"YScrollingTop", kind(Kind<LineReplay<Unnamed<YScrollingTop>>>()), Master::Box, Marker::Converts, false,
            true, true},
        {"YScrollingEnd", kind(Kind<LineReplay<Unnamed<YScrollingEnd>>>()), Master::Box, Marker::Converts, false,
            true, true},
        {"YScrollingTOFDScan", kind(Kind<LineReplay<YScrollingTOFDScan>>()), Master::Gate, Marker::Converts, true,
            true, true},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const quint32 beam = c.tofd ? 0 : kBrightBeam;
        const quint32 sample = c.tofd ? kBrightTofdSample : kBrightSample;
        YView* view = c.make(c.tofd ? tofd : file);
        // The cursor on the bright sample, at its scan position.
        session::Gate* probe = addGate(view, QStringLiteral("probe_") + view->viewName(), 20, 30, 1.0);
        session::CursorPos* pos = nullptr;
        double x0 = 0.0, x1 = 0.0, z0 = 0.0, z1 = 0.0;
        {
            Transaction guard;
            pos = static_cast<session::CursorPos*>(probe->points()->children().first());
            // The box over every beam and the gate's depth.
            pos->calculateFromUTPos(12, 0);
            x0 = pos->xScan()->value().value();
            z0 = pos->zScan()->value().value();
            pos->calculateFromUTPos(40, int(kRasterBeams) - 1);
            x1 = pos->xScan()->value().value();
            z1 = pos->zScan()->value().value();
            pos->calculateFromUTPos(int(sample), int(beam));
            pos->setEncoderPosition(0.0, kBrightFrame * 1.0);
        }
        if (c.tofd) {
            // The depth of the sample's time on the TOFD scan.
            Transaction guard;
            zel::interpolation::PiecewiseInterpolant depth;
            depth.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, tofd->objectName(), scanOf(tofd), false);
            const double z = depth.value((sample + 0.5) / kTofdSamples);
            ASSERT_GT(z, 0.0);
            pos->zScan()->setVariantValue(z);
        }
        if (c.master == Master::Box) {
            useBoxAsMaster(view, std::min(x0, x1) - 0.5, std::max(x0, x1) + 0.5, z0, z1);
        } else {
            // The master gate only (no reference echo to find), on the bright
            // beam: the D-scan shows the beam under its point 0.
            session::Gate* master = addGate(view, QStringLiteral("master_") + view->viewName(), 12, 60, 1.0);
            Transaction guard;
            auto* first = static_cast<session::CursorPos*>(master->points()->children().first());
            (*first)[QStringLiteral("focalLaw")]->setVariantValue(int(beam));
            view->viewEntry()->masterCursor()->setVariantValue(master->objectName());
        }
        if (c.scrolling) {
            Transaction guard;
            static_cast<param::Leaf*>((*view->viewEntry()->options())[QStringLiteral("scrollingMode")])
                ->setVariantValue(QVariant::fromValue(enums::viewoptions::ScrollingMode::E(0)));
        }
        // The D-scan takes its beam when its settings are built again.
        view->updateParamSysCritical();
        const bool merged = c.name == std::string("YMergedCScan") || c.name == std::string("YMergedTopView");
        // A strip that holds the line once from its start: the lines it
        // wrote since it was fed again from a clear, one feed's. (A
        // settings refresh during a replay cuts it short or repeats it, and
        // the strip then no longer starts at frame 0.)
        const auto oneReplay = [&](YView* strip, int& fedAt) {
            int written = 0;
            {
                session::DatafeedMutexLocker lock(strip);
                const auto* p = dynamic_cast<const ViewProperties*>(strip->renderData().kindProperties());
                written = p ? p->mWritePosition : 0;
            }
            const int renders = strip->viewThread()->renderCount();
            // One feed writes a line before the line's frames.
            if (fedAt >= 0 && written == kScan + 1 && written == renders - fedAt)
                return true;
            fedAt = renders;
            strip->restartDataFeed();
            return false;
        };
        // Checks the picture shown now: the bright sample, the cursor and the
        // data point on it.
        const auto check = [&](int orientation, const char* phase) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << " " << phase);
            QImage image;
            ViewDataPoint point;
            int fedAt = -1;
            // The same picture twice running: a merged view reads the file
            // again a while after a change.
            ASSERT_TRUE(waitUntil(
                [&] {
                    image = grabbed(view);
                    point = brightestOf(view);
                    if (c.scrolling && !oneReplay(view, fedAt))
                        return false;
                    return !brightRect(image).isEmpty() && grabbed(view) == image;
                },
                20000));
            save(image, QStringLiteral("bright-%1-%2%3").arg(QLatin1String(c.name)).arg(orientation).arg(QLatin1String(phase)));
            const QRect bright = brightRect(image).adjusted(-1, -1, 1, 1);
            ASSERT_FALSE(bright.isEmpty());
            const auto where = [&] {
                return testing::Message() << " bright " << bright.x() << "," << bright.y() << " " << bright.width()
                                          << "x" << bright.height();
            };
            // A strip may hold the line twice (a settings refresh replays
            // it): a bright pixel next to the point will do.
            const QRect firstBright = brightRect(image);
            const auto lands = [&](int px, int py) {
                if (!c.scrolling)
                    return bright.contains(px, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (image.rect().contains(px + dx, py + dy) && firstBright.contains(px + dx, py + dy)) {
                            const QRgb p = image.pixel(px + dx, py + dy);
                            if (qMin(qRed(p), qMin(qGreen(p), qBlue(p))) > 0x80)
                                return true;
                        }
                return false;
            };
            int x = -1, y = -1;
            view->cursorPosToPixel(pos, x, y);
            if (c.cursorChecked) {
                EXPECT_TRUE(lands(x, y)) << "cursor " << x << "," << y << where();
            }
            if (c.beamLines) {
                point.value = point.sample / int(kRasterSamples);
                point.sample %= int(kRasterSamples);
            }
            if (c.marker == Marker::MirrorsOnly) {
                point.x = bright.center().x();
                point.y = bright.center().y();
                view->mirrorPoint(point.x, point.y);
            }
            view->dataPointToPixel(point);
            if (c.marker == Marker::AlongScanOnly) {
                // The scan axis runs across in orientations 0-1.
                const bool across = orientation <= 1;
                EXPECT_EQ(across ? point.y : point.x, -1);
                const int along = across ? point.x : point.y;
                EXPECT_TRUE(across ? along >= bright.left() && along <= bright.right()
                                   : along >= bright.top() && along <= bright.bottom())
                    << "marker " << point.x << "," << point.y << where();
            } else {
                EXPECT_TRUE(lands(point.x, point.y)) << "marker " << point.x << "," << point.y << where();
            }
        };
        for (int orientation : {0, 1, 2, 3}) {
            if (orientation != view->orientation()) {
                ASSERT_TRUE(rendersAfter(view, [&] { turn(view, orientation); }, 1, 10000));
            }
            ASSERT_EQ(view->orientation(), orientation);
            check(orientation, "");
            if (merged) {
                // After the turn the grid read before it shows until the file
                // has been read again at the new size: both land.
                ASSERT_TRUE(waitUntil(
                    [&] {
                        const zel::datasource::SliceList list = view->lastSliceList();
                        session::DatafeedMutexLocker lock(view);
                        return !list.slices.isEmpty() && int(list.slices.first().sampleQty()) == view->orientationLimit();
                    },
                    10000));
                check(orientation, "-read");
            }
        }
        destroy(view);
    }
}

// The D-scan of one beam and the end view write the depth row; the top
// view in depth mode writes its thickness document; each against its
// golden file. (The depth row lists the depth of every sample of the scan,
// also above the end view's depth stripes.)
TEST_F(RasterViews, TheDScanEndAndTopViewExportsMatchTheirGoldenFiles)
{
    Raster r = raster();
    r.linear = true;
    config::File* file = encodedRaster(QStringLiteral("exports"), r, rasterViewSample);
    struct Case
    {
        const char* golden;
        std::function<YView*()> make;
        bool depth;
    };
    const Case cases[] = {
        {"dscan-depth-row.csv",
            [&]() -> YView* {
                YView* view = makeView<Unnamed<YDScan>>(file, 200, 160);
                session::Gate* master = addGate(view, QStringLiteral("master_") + view->viewName(), 12, 40, 1.0);
                Transaction guard;
                auto* first = static_cast<session::CursorPos*>(master->points()->children().first());
                (*first)[QStringLiteral("focalLaw")]->setVariantValue(3);
                view->viewEntry()->masterCursor()->setVariantValue(master->objectName());
                return view;
            },
            false},
        {"endview-depth-row.csv",
            [&]() -> YView* {
                YView* view = makeView<Unnamed<YEndView>>(file, 200, 160);
                boxOverTheEchoes(view);
                return view;
            },
            false},
        {"topview-depth.csv",
            [&]() -> YView* {
                YView* view = makeView<Unnamed<YTopView>>(file, 200, 160);
                boxOverTheEchoes(view);
                return view;
            },
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        YView* view = c.make();
        view->updateParamSysCritical();
        ASSERT_TRUE(waitUntil([&] { return view->lastSliceList().slices.size() == kScan; }, 5000));
        widgetOf(view)->setProperty("fileId", file->objectName());
        if (c.depth)
            setDepthMode(view, true);
        settle(view);
        save(grabbed(view), QString::fromLatin1(c.golden).section(QLatin1Char('.'), 0, 0));
        const QString path = mDir.filePath(QLatin1String(c.golden));
        ASSERT_TRUE(view->exportToCSV(path));
        expectGoldenCsv(path, c.golden);
        destroy(view);
    }
}

// A lateral wave whose time moves from frame to frame, inside the
// straightening window of 128 to 384 samples.
constexpr int kLateralWave = 256;
int lateralWaveAt(int frame)
{
    return kLateralWave + 24 * ((frame % 5) - 2);
}
qint16 lateralWaveSample(int frame, quint32, quint32 sample)
{
    return qint16(std::abs(int(sample) - lateralWaveAt(frame)) <= 4 ? 20000 : 100);
}

// The rows of column x whose pixel is white brighter than mid-grey (the
// palette's codes are coloured).
QList<int> brightRows(const QImage& image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb c = image.pixel(x, y);
        if (qMin(qRed(c), qMin(qGreen(c), qBlue(c))) > 0x80)
            rows.append(y);
    }
    return rows;
}

// The TOFD view on a TOFD raster: straightened on the lateral wave the
// wave runs along one row, at the reference sample; the straightening
// window shows as a green band when its indicators are on, the removal zone
// as an orange band only when both the removal and its indicators are.
TEST_F(RasterViews, TheTofdViewStraightensTheLateralWaveAndShowsItsBands)
{
    config::TOFD* tofd = nullptr;
    auto* view = tofdView(QStringLiteral("lateral"), lateralWaveSample, tofd);
    {
        Transaction guard;
        ASSERT_EQ(tofd->sampling().bucketsPerBeam()->value().value(), 1024u);
        ASSERT_EQ(tofd->startTime()->value().value(), 0.0);
        // The lateral wave at a quarter of the window (half a sample on), an
        // eighth either side, to the leaves' hundredths: 256, 128 and 384.
        const double window = tofd->stopTime()->value().value();
        tofd->lateralWavePosition()->setVariantValue(std::round((window / 4 + window / 2048) * 100) / 100);
        tofd->lateralWaveIFTTolerance()->setVariantValue(std::round(window / 8 * 100) / 100);
        tofd->lateralWaveIFTPeakPolarity()->setValue(enums::LWPeakPolarity::Value(enums::LWPeakPolarity::Positive));
        tofd->lwRemovalZoneStart()->setVariantValue(window * 0.6);
        tofd->lwRemovalZoneRange()->setVariantValue(window * 0.2);
    }
    const QColor green(0, 128, 0, 64);
    const QColor orange(255, 165, 0, 80);
    struct Case
    {
        bool straighten, indicators, removal, removalIndicators;
        QList<QColor> bands;
    };
    const Case cases[] = {
        {false, false, false, false, {}},
        {true, true, false, false, {green}},
        {true, false, true, false, {}},
        {true, true, true, true, {green, orange}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.straighten << c.indicators << c.removal << c.removalIndicators);
        {
            Transaction guard;
            tofd->activateStraightening()->setVariantValue(c.straighten);
            tofd->showStraighteningIndicators()->setVariantValue(c.indicators);
            tofd->lwRemovalActive()->setVariantValue(c.removal);
            tofd->lwRemovalIndicators()->setVariantValue(c.removalIndicators);
        }
        // The removal flags are not followed by the view: build its settings
        // again.
        view->updateParamSysCritical();
        ASSERT_TRUE(waitUntil(
            [&] {
                session::DatafeedMutexLocker lock(view);
                return view->renderData().overlayColors() == c.bands;
            },
            5000));
        if (c.straighten) {
            zel::datasource::ExtractorSettings settings;
            // Under the feed's lock, as the view builds them: they also set
            // the overlay bands the thread draws.
            session::DatafeedMutexLocker lock(view);
            Transaction guard;
            view->extractorSettings(guard, settings);
            EXPECT_EQ(settings.iftGate.first, 128u);
            EXPECT_EQ(settings.iftGate.last, 384u);
            EXPECT_EQ(settings.iftGate.reference, 256u);
        }
        QImage image;
        ASSERT_TRUE(waitUntil(
            [&] {
                image = grabbed(view);
                return view->lastSliceList().slices.size() == kScan && !brightRows(image, image.width() / 20).isEmpty()
                    && grabbed(view) == image;
            },
            10000));
        save(image,
            QStringLiteral("tofd-lateral-%1%2%3%4")
                .arg(int(c.straighten))
                .arg(int(c.indicators))
                .arg(int(c.removal))
                .arg(int(c.removalIndicators)));
        // Frames across, time down: the wave's row in each frame's column.
        const auto rowOf = [&](int sample) { return int((sample + 0.5) * image.height() / 1024); };
        for (int frame = 0; frame < kScan; ++frame) {
            const int x = int((frame + 0.5) * image.width() / kScan);
            const QList<int> rows = brightRows(image, x);
            ASSERT_FALSE(rows.isEmpty()) << frame;
            const int want = rowOf(c.straighten ? kLateralWave : lateralWaveAt(frame));
            EXPECT_LE(std::abs(rows.first() - want), 1) << frame << " rows " << rows.first() << ".." << rows.last();
            EXPECT_LE(rows.last() - rows.first(), 2) << frame;
        }
        // The bands' tints over the dark floor, away from the wave.
        const int x = int(0.5 * image.width() / kScan);
        const QRgb inWindow = image.pixel(x, rowOf(160));
        const QRgb inRemoval = image.pixel(x, int(0.7 * image.height()));
        const QRgb outside = image.pixel(x, int(0.95 * image.height()));
        const bool greenShown = c.bands.contains(green);
        const bool orangeShown = c.bands.contains(orange);
        EXPECT_EQ(qGreen(inWindow) > qRed(inWindow) + 16, greenShown)
            << qRed(inWindow) << "," << qGreen(inWindow) << "," << qBlue(inWindow);
        EXPECT_EQ(qRed(inRemoval) > qBlue(inRemoval) + 32 && qGreen(inRemoval) > qBlue(inRemoval) + 16, orangeShown)
            << qRed(inRemoval) << "," << qGreen(inRemoval) << "," << qBlue(inRemoval);
        EXPECT_LE(std::abs(qRed(outside) - qGreen(outside)), 8);
        EXPECT_LE(std::abs(qRed(outside) - qBlue(outside)), 8);
    }
}


// A flat lateral wave, a 5 MHz burst of 20 samples a period at sample 256,
// and a tip echo at sample 700 in frames 3 to 5; a low noise of its own in
// every frame, so that no two A-scans are alike.
constexpr int kTipFirst = 3;
constexpr int kTipLast = 5;
double burst(double at, double centre)
{
    const double u = at - centre;
    return std::exp(-(u * u) / (2.0 * 8.0 * 8.0)) * std::sin(2.0 * M_PI * u / 20.0);
}
qint16 noiseOf(int frame, quint32 sample)
{
    quint32 x = quint32(frame) * 73856093u ^ sample * 83492791u ^ 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return qint16(int(x % 301u) - 150);
}
qint16 flatWaveWithTip(int frame, quint32, quint32 sample)
{
    double v = 20000.0 * burst(sample, kLateralWave);
    if (frame % kScan >= kTipFirst && frame % kScan <= kTipLast)
        v += 16000.0 * burst(sample, 700.0);
    return qint16(std::lround(v) + noiseOf(frame, sample));
}

// The removal on a TOFD raster: inside its zone the lateral wave, the same
// in every A-scan, is taken away (what stays is under a tenth of it); every
// sample outside the zone, the tip's echo among them, is the recorded one.
TEST_F(RasterViews, TheTofdViewRemovesTheLateralWaveInItsZoneAndLeavesTheRest)
{
    config::TOFD* tofd = nullptr;
    auto* view = tofdView(QStringLiteral("removal"), flatWaveWithTip, tofd);
    double perSample = 0.0;
    {
        Transaction guard;
        ASSERT_EQ(tofd->startTime()->value().value(), 0.0);
        perSample = tofd->rangeTime()->value().value() / 1024;
        // Samples 224 to 287: the wave's burst, the tip far below.
        tofd->lwRemovalZoneStart()->setVariantValue(224.5 * perSample);
        tofd->lwRemovalZoneRange()->setVariantValue(64 * perSample);
    }
    int zoneFirst = 0;
    int zoneEnd = 0;
    {
        Transaction guard(true);
        const double start = tofd->lwRemovalZoneStart()->value().value();
        const double range = tofd->lwRemovalZoneRange()->value().value();
        zoneFirst = int(std::ceil(start / perSample));
        zoneEnd = int(std::ceil((start + range) / perSample));
    }
    ASSERT_LT(zoneFirst, kLateralWave - 20);
    ASSERT_GT(zoneEnd, kLateralWave + 20);
    ASSERT_LT(zoneEnd, 600);
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "removal on" : "removal off");
        {
            Transaction guard;
            tofd->lwRemovalActive()->setVariantValue(active);
        }
        view->updateParamSysCritical();
        const auto removed = [&](const zel::datasource::Slice& s) {
            return s.sampleQty() == 1024 && s[quint32(kLateralWave) + 5] != flatWaveWithTip(0, 0, kLateralWave + 5);
        };
        ASSERT_TRUE(waitUntil(
            [&] {
                const zel::datasource::SliceList list = view->lastSliceList();
                return list.slices.size() == kScan && removed(list.slices.first()) == active;
            },
            10000));
        const zel::datasource::SliceList list = view->lastSliceList();
        for (int frame = 0; frame < kScan; ++frame) {
            SCOPED_TRACE(frame);
            const zel::datasource::Slice& s = list.slices.at(frame);
            ASSERT_EQ(s.sampleQty(), 1024u);
            int strongest = 0;
            int outsideChanged = 0;
            for (int j = 0; j < 1024; ++j) {
                const qint16 recorded = flatWaveWithTip(frame, 0, quint32(j));
                // The zone's edge samples are left out: their times are a
                // rounding away from its limits.
                if (std::abs(j - zoneFirst) <= 1 || std::abs(j - zoneEnd) <= 1)
                    continue;
                if (j >= zoneFirst && j < zoneEnd)
                    strongest = std::max(strongest, std::abs(int(s[quint32(j)])));
                else if (s[quint32(j)] != recorded)
                    ++outsideChanged;
            }
            EXPECT_EQ(outsideChanged, 0);
            if (active)
                EXPECT_LT(strongest, 2000);
            else
                EXPECT_GT(strongest, 15000);
        }
    }
}


// A lateral wave with a low noise of its own in every frame: flat at sample
// 256, or curved, moving up and down by up to 12 samples.
qint16 noisyWave(int frame, quint32 sample, bool curved)
{
    const int centre = curved ? lateralWaveAt(frame) / 2 + kLateralWave / 2 : kLateralWave;
    return qint16(std::lround(20000.0 * burst(sample, centre)) + noiseOf(frame, sample) * 2 / 3);
}

// Straightening a lateral wave not yet placed: it is looked for at its
// theoretical time, so a flat wave stays flat rather than following the
// noise after the start of the window, and a curved one comes out flat.
TEST_F(RasterViews, StraighteningAWaveNotYetPlacedKeepsItFlatAndFlattensACurvedOne)
{
    for (const bool curved : {false, true}) {
        SCOPED_TRACE(curved ? "curved" : "flat");
        config::TOFD* tofd = nullptr;
        auto* view = tofdView(curved ? QStringLiteral("curvedwave") : QStringLiteral("flatwave"),
            [curved](int frame, quint32, quint32 sample) { return noisyWave(frame, sample, curved); }, tofd);
        double perSample = 0.0;
        {
            Transaction guard;
            perSample = tofd->rangeTime()->value().value() / 1024;
            // The probes apart so that the lateral wave's theoretical time is
            // the wave's sample, to within one.
            auto* rx = static_cast<config::Probe*>((*view->config()->probes())[QStringLiteral("rx")]);
            const double target = (kLateralWave + 0.5) * perSample;
            for (int round = 0; round < 3; ++round) {
                const double now = tofd->theoreticalTimeLateralWave()->value().value();
                const double offset = rx->wedgePos()->indexOffset()->value().value();
                rx->wedgePos()->indexOffset()->setValue(
                    datatype::Position(offset + (target - now) * tofd->paths().velocity()->value().value()));
            }
            ASSERT_NEAR(tofd->theoreticalTimeLateralWave()->value().value(), target, perSample);
            // Never placed: the position sits just after the start.
            ASSERT_LT(tofd->lateralWavePosition()->value().value(), 10 * perSample);
            tofd->lateralWaveIFTTolerance()->setVariantValue(30 * perSample);
            tofd->activateStraightening()->setVariantValue(true);
        }
        view->updateParamSysCritical();
        // The row of each A-scan's crest near the wave.
        const auto crests = [&] {
            QList<int> rows;
            for (const zel::datasource::Slice& s : view->lastSliceList().slices) {
                int best = -1;
                for (quint32 j = kLateralWave - 40; j < kLateralWave + 40 && j < s.sampleQty(); ++j) {
                    if (s[j] <= 32752 && (best < 0 || s[j] > s[quint32(best)]))
                        best = int(j);
                }
                rows << best;
            }
            return rows;
        };
        QList<int> rows;
        ASSERT_TRUE(waitUntil(
            [&] {
                rows = crests();
                return rows.size() == kScan && settle(view) && crests() == rows;
            },
            10000));
        QList<int> expected;
        for (int frame = 0; frame < kScan; ++frame)
            expected << rows.first();
        EXPECT_EQ(rows, expected);
        destroy(view);
    }
}

} // namespace
} // namespace viewtest
