// The projection, TOFD and merged views of an analysed file on a two-axis
// raster recorded through the session from the emulated device: the known
// reflector where its frame, beam and sample put it on each view's axes, in
// the palette colour of its recorded amplitude; the non-corrected S-scan
// following the master cursor over the stored frames; a picture of each.
#include "views/tests/support/recordedfixture.h"
#include "views/tests/boxmaster.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/kinds/yncsscan.h"
#include "views/class/yviewframe.h"
#include "views/draw/colorstages.h"
#include "views/draw/yviewcursormanager.h"

#include "config/config.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "vorl/framedata.h"

#include <QSet>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <limits>

namespace viewtest {
namespace {

// The raster of the recipe: 6 scan positions a line, 3 lines.
constexpr int kLineFrames = 6;
constexpr int kLines = 3;

// The software gain the views apply, which the expected colours count.
constexpr double kGainDb = -6.0;

// A stored sample after the software gain, as the views' transformer gives
// it: rounded half up, kept within the 16-bit data's limits; the sample codes
// beyond them stay.
qint16 gainedSample(qint16 s, bool rectified)
{
    const qint32 lo = rectified ? 0 : -32752, hi = 32752;
    if (s > hi || s < lo)
        return s;
    const double g = std::floor(double(s) * std::pow(10.0, kGainDb / 20.0) + 0.5);
    return qint16(std::min(std::max(g, double(lo)), double(hi)));
}

QRgb paletteColour(const YView* view, qint16 value)
{
    return view->renderData().colorTable().at(sampleToColorIndex(value)) | 0xFF000000u;
}

// The palette colour of a stored sample once gained.
QRgb gainedColour(const YView* view, qint16 stored)
{
    return paletteColour(view, gainedSample(stored, view->scanData().rectification() != 0));
}

// The extremes of [first, last] of a beam: the largest and the smallest
// sample and the largest magnitude (a gated peak of an unrectified scan may
// be negative).
QVector<qint16> peaksOf(const QVector<qint16>& beam, int first, int last)
{
    qint16 top = std::numeric_limits<qint16>::min();
    qint16 bottom = std::numeric_limits<qint16>::max();
    int rectified = 0;
    for (int k = std::max(0, first); k <= std::min(beam.size() - 1, last); ++k) {
        top = std::max(top, beam.at(k));
        bottom = std::min(bottom, beam.at(k));
        rectified = std::max(rectified, std::abs(int(beam.at(k))));
    }
    return {top, bottom, qint16(std::min(rectified, 32767))};
}

// Whether the picture shows one of the colours within 2 pixels of `at`.
bool showsNear(const QImage& image, QPoint at, const QSet<QRgb>& wanted)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)) && wanted.contains(image.pixel(at + QPoint(dx, dy))))
                return true;
    return false;
}

// What one view class is shown on and where it should draw the reflector.
struct Where
{
    RecordedData::Place place;
    int scanIndex = 0;
    int line = 0; // the index line of the reflector's frame
    int position = 0; // its scan position on the line
    QPointF point; // the reflector's sample point (x along the index axis, z depth)
    QByteArray frame; // the stored frame
    quint32 beams = 0;
    quint32 samples = 0;
};

struct ClassCase
{
    const char* className;
    int scanIndex;
    // Chooses the view's master cursor and puts it on the reflector's line.
    std::function<void(YView*, const Where&)> aim;
    // The reflector's pixel in a picture of `size`, orientation 0.
    std::function<QPointF(YView*, const Where&, QSize)> pixel;
    // The amplitudes whose palette colour the reflector may show.
    std::function<QVector<qint16>(const Where&)> amplitudes;
    // The samples run along an axis: the noise half a burst before the echo
    // shows too, in its own colours.
    bool samplesAlong = false;
    // Checked on the first index line only.
    bool firstLineOnly = false;
};

// The strongest reflector of a scan on the last index line where the scan
// sees it: off the first line, which a view shows without a cursor.
std::optional<RecordedData::Place> reflectorOnLastLine(const RecordedData& data, int scanIndex)
{
    std::optional<RecordedData::Place> best;
    for (quint64 id : data.frameIds()) {
        const std::optional<RecordedData::Place> place = data.reflector(scanIndex, id);
        if (!place)
            continue;
        if (!best || id / kLineFrames > best->frameId / kLineFrames
            || (id / kLineFrames == best->frameId / kLineFrames && place->amplitude > best->amplitude))
            best = place;
    }
    return best;
}

class RasterRecorded : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerViewKinds();
    }

    static void setSoftwareGain(config::File* file)
    {
        Transaction guard;
        for (param::Param* scan : file->config()->scans()->children())
            static_cast<config::Scan*>(scan)->gain().softwareGain()->setVariantValue(kGainDb);
    }

    static session::CursorPos* masterPoint(YView* view)
    {
        session::Cursor* master = view->masterCursor();
        return master && !master->points()->children().isEmpty()
            ? static_cast<session::CursorPos*>(master->points()->children().first())
            : nullptr;
    }

    static void onFrame(YView* view, int line, int position)
    {
        Transaction guard;
        session::CursorPos* point = masterPoint(view);
        ASSERT_NE(point, nullptr);
        (*point)[QStringLiteral("indexFrame")]->setVariantValue(line);
        (*point)[QStringLiteral("scanFrame")]->setVariantValue(position);
    }

    // A gate over the reflector's echo, on its beam and line, as master.
    static void gateOnReflector(YView* view, const Where& w)
    {
        const int s = int(std::lround(w.place.sample));
        session::Gate* gate = addGate(view, QStringLiteral("gate_") + view->viewName(), s - 40, s + 40, 1.0);
        Transaction guard;
        auto* first = static_cast<session::CursorPos*>(gate->points()->children().first());
        (*first)[QStringLiteral("focalLaw")]->setVariantValue(int(w.place.beam));
        (*first)[QStringLiteral("indexFrame")]->setVariantValue(w.line);
        view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
    }

    // A box 30 mm along the index axis and 4 mm deep around the reflector.
    static void boxOnReflector(YView* view, const Where& w)
    {
        // One transaction: the view takes the box with its index line.
        Transaction guard;
        session::Cursor* box = useBoxAsMaster(view, w.point.x() - 15.0, w.point.x() + 15.0, w.point.y() - 2.0,
            w.point.y() + 2.0, QStringLiteral("box_") + view->viewName());
        (*static_cast<session::CursorPos*>(box->points()->children().first()))[QStringLiteral("indexFrame")]
            ->setVariantValue(w.line);
    }

    static Where whereOf(const RecordedData& data, zel::Storage& stored, YView* view, int scanIndex,
        const RecordedData::Place& place)
    {
        Where w;
        w.place = place;
        w.scanIndex = scanIndex;
        w.line = int(place.frameId / kLineFrames);
        w.position = int(place.frameId % kLineFrames);
        w.frame = stored.frame(place.frameId);
        w.beams = data.scan(scanIndex).beams;
        w.samples = data.scan(scanIndex).samples;
        Transaction guard(true);
        const QList<QPointF>& points = view->scan()->focalLaws().samplePoints()->value();
        const int index = int(place.beam * w.samples) + int(std::lround(place.sample));
        if (index < points.size())
            w.point = points.at(index);
        return w;
    }

    static QPointF onRanges(YView* view, double h, double v, QSize size)
    {
        float h0 = 0, h1 = 0, v0 = 0, v1 = 0;
        view->horizontalRange(h0, h1);
        view->verticalRange(v0, v1);
        return {(h - h0) / (h1 - h0) * size.width(), (v - v0) / (v1 - v0) * size.height()};
    }

    // The colours the class gives the reflector's amplitudes on the view.
    static QSet<QRgb> reflectorColours(YView* view, const ClassCase& c, const Where& w)
    {
        QSet<QRgb> colours;
        for (qint16 v : c.amplitudes(w))
            colours.insert(gainedColour(view, v));
        return colours;
    }

    // The centre of a cell of `count` along `length` pixels.
    static double cell(int index, int count, int length) { return (index + 0.5) * length / count; }

    // The samples near the reflector's centre on its beam: a pixel spans
    // several.
    static QVector<qint16> nearSamples(const Where& w, quint32 beam, int half)
    {
        const QVector<qint16> b = storedBeam(w.frame, w.scanIndex, beam);
        const int s = int(std::lround(w.place.sample));
        QVector<qint16> out;
        for (int k = std::max(0, s - half); k <= std::min(b.size() - 1, s + half); ++k)
            out << b.at(k) << qint16(std::min(std::abs(int(b.at(k))), 32767));
        return out;
    }

    static QVector<ClassCase> cases()
    {
        const auto gatedPeak = [](const Where& w) {
            const int s = int(std::lround(w.place.sample));
            return peaksOf(storedBeam(w.frame, w.scanIndex, w.place.beam), s - 40, s + 40);
        };
        // A box envelope: the largest echo of the beams around it.
        const auto boxPeak = [](const Where& w) {
            QVector<qint16> out;
            const int s = int(std::lround(w.place.sample));
            for (int b = int(w.place.beam) - 2; b <= int(w.place.beam) + 2; ++b)
                if (b >= 0 && b < int(w.beams))
                    out << peaksOf(storedBeam(w.frame, w.scanIndex, quint32(b)), s - 10, s + 10);
            return out;
        };
        // A pass with no index width is one row: it shows one beam's peak.
        const auto anyBeamsGatedPeak = [](const Where& w) {
            const int s = int(std::lround(w.place.sample));
            QVector<qint16> out;
            for (quint32 b = 0; b < w.beams; ++b)
                out << peaksOf(storedBeam(w.frame, w.scanIndex, b), s - 40, s + 40);
            return out;
        };
        const auto alongBeam = [](const Where& w) { return nearSamples(w, w.place.beam, 6); };
        const auto scanColumn = [](const Where& w, QSize size) { return cell(w.position, kLineFrames, size.width()); };
        return {
            {"YCScan", 0, gateOnReflector,
                [=](YView*, const Where& w, QSize size) {
                    return QPointF(scanColumn(w, size), cell(int(w.place.beam), int(w.beams), size.height()));
                },
                gatedPeak},
            {"YDScan", 0, gateOnReflector,
                [=](YView*, const Where& w, QSize size) {
                    return QPointF(scanColumn(w, size), (w.place.sample + 0.5) * size.height() / w.samples);
                },
                alongBeam, true},
            {"YTopView", 0, boxOnReflector,
                [](YView* view, const Where& w, QSize size) {
                    return onRanges(view, w.position, w.point.x(), size);
                },
                boxPeak},
            {"YEndView", 0, boxOnReflector,
                [](YView* view, const Where& w, QSize size) {
                    return onRanges(view, w.position, w.point.y(), size);
                },
                boxPeak},
            {"YNCSScan", 0, [](YView* view, const Where& w) { onFrame(view, w.line, w.position); },
                [](YView*, const Where& w, QSize size) {
                    return QPointF((w.place.sample + 0.5) * size.width() / w.samples,
                        cell(int(w.place.beam), int(w.beams), size.height()));
                },
                alongBeam, true},
            {"YTOFDView", 1, [](YView* view, const Where& w) { onFrame(view, w.line, w.position); },
                [=](YView*, const Where& w, QSize size) {
                    return QPointF(scanColumn(w, size), (w.place.sample + 0.5) * size.height() / w.samples);
                },
                alongBeam, true},
            {"YMergedCScan", 0, gateOnReflector,
                [=](YView* view, const Where& w, QSize size) {
                    // The passes one index step apart; a sectorial pass covers
                    // no index width, so it is one row at its index position,
                    // and the grid ends one step past the last.
                    float v0 = 0, v1 = 0;
                    view->verticalRange(v0, v1);
                    return QPointF(scanColumn(w, size), w.line / (v1 - v0) * size.height() + 0.5);
                },
                anyBeamsGatedPeak},
            {"YMergedTopView", 0, boxOnReflector,
                [](YView* view, const Where& w, QSize size) {
                    return onRanges(view, w.position, w.point.x() + w.line, size);
                },
                boxPeak},
        };
    }
};

TEST_F(RasterRecorded, TheRecordingIsARasterOfBothEncoders)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdRaster());
    ASSERT_TRUE(data.isValid());
    ASSERT_EQ(data.scanCount(), 2);
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    // Every cell of the three lines but the one the recipe skips.
    QList<quint64> cells;
    for (int id = 0; id < kLineFrames * kLines; ++id) {
        if (id != RecordingRecipe::skippedCell())
            cells << quint64(id);
    }
    EXPECT_EQ(data.frameIds(), cells);
    for (quint64 id : data.frameIds()) {
        // The frame's cell is where its encoders were.
        const vorl::ScanHeader h = vorl::ScanHeader::read(stored.frame(id).constData());
        EXPECT_NEAR(h.scanAxisPosition / 1000.0, double(id % kLineFrames), 0.5) << id;
        EXPECT_NEAR(h.indexAxisPosition / 1000.0, double(id / kLineFrames), 0.5) << id;
    }
    EXPECT_TRUE(data.strongestReflector(0));
}

TEST_F(RasterRecorded, EveryClassShowsTheReflectorWhereItsFrameBeamAndSamplePutIt)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdRaster());
    ASSERT_TRUE(data.isValid());
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    setSoftwareGain(file);
    using Pick = std::function<std::optional<RecordedData::Place>(const RecordedData&, int)>;
    const Pick picks[] = {
        [](const RecordedData& d, int scanIndex) { return d.strongestReflector(scanIndex); }, reflectorOnLastLine};
    for (const ClassCase& c : cases()) {
        for (const Pick& pick : picks) {
            const std::optional<RecordedData::Place> place = pick(data, c.scanIndex);
            ASSERT_TRUE(place) << c.className;
            SCOPED_TRACE(testing::Message() << c.className << " frame " << place->frameId);
            if (c.firstLineOnly && place->frameId >= quint64(kLineFrames))
                continue;
            YViewFrame* frame = mHost.show(file, QLatin1String(c.className), c.scanIndex, QSize(640, 400),
                RecordedViewHost::Context::Analysis);
            ASSERT_NE(frame, nullptr);
            YView* view = frame->view();
            const Where w = whereOf(data, stored, view, c.scanIndex, *place);
            c.aim(view, w);
            // A newly chosen master cursor (the D-scan's beam, the box's
            // stripes) counts from the next critical update, once the view
            // has taken the choice.
            RecordedViewHost::settle(view);
            RecordedViewHost::rendersAfter(view, [&] { view->updateParamSysCritical(); }, 3000);
            const QSet<QRgb> colours = reflectorColours(view, c, w);
            Where noise = w;
            noise.place.sample -= 90;
            QSet<QRgb> noiseColours;
            for (qint16 v : nearSamples(noise, w.place.beam, 6))
                noiseColours.insert(gainedColour(view, v));
            // The merged views draw the file's passes as they come in: wait for
            // the reflector's.
            QImage shown;
            QPoint at;
            QPoint quiet;
            bool found = false;
            bool noiseFound = !c.samplesAlong;
            waitUntil(
                [&] {
                    shown = RecordedViewHost::grabView(frame);
                    at = c.pixel(view, w, shown.size()).toPoint();
                    found = showsNear(shown, at, colours);
                    if (c.samplesAlong) {
                        quiet = c.pixel(view, noise, shown.size()).toPoint();
                        noiseFound = showsNear(shown, quiet, noiseColours);
                    }
                    return found && noiseFound;
                },
                8000);
            EXPECT_TRUE(found) << "frame " << place->frameId << " beam " << place->beam << " sample " << place->sample
                               << " at " << at.x() << "," << at.y() << " shows " << std::hex
                               << (shown.rect().contains(at) ? shown.pixel(at) : 0u) << " wants "
                               << *colours.cbegin();
            EXPECT_TRUE(noiseFound) << "noise at " << quiet.x() << "," << quiet.y() << " shows " << std::hex
                                    << (shown.rect().contains(quiet) ? shown.pixel(quiet) : 0u);
            // The echo's peak stands out of the noise, below the palette's top:
            // the colour tells the amplitude.
            int peak = 0;
            for (qint16 v : c.amplitudes(w))
                peak = std::max(peak, int(v));
            EXPECT_NE(gainedColour(view, qint16(peak)), gainedColour(view, qint16(60)));
            EXPECT_NE(gainedColour(view, qint16(peak)), paletteColour(view, qint16(32752)));
            mHost.close(frame);
        }
    }
}

// The stored frame the non-corrected S-scan reads for a cursor frame, given
// the cursor's index line and the frames the recording holds.
TEST(NCSScanFrame, TheCursorsFrameWhenStoredElseTheNearestStoredFrameOfItsLine)
{
    const QList<quint32> line = {6, 7, 8, 9, 10, 11};
    const struct {
        const char* name;
        QList<quint64> stored;
        double frame;
        QList<quint32> shown;
    } cases[] = {
        {"stored", {0, 6, 8, 10}, 8.0, {8}},
        {"skipped: the nearest on the line", {0, 6, 10, 11}, 8.6, {10}},
        {"skipped: a tie takes the first", {6, 10}, 8.0, {6}},
        {"stored on another line", {3, 14}, 3.0, {3}},
        {"a line with nothing stored", {0, 1, 14}, 8.0, {}},
        {"no cursor: the line's first stored frame", {7, 9}, std::nan(""), {7}},
        {"a negative frame", {6, 7}, -1.0, {6}},
        {"nothing stored", {}, 8.0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YNCSScan::shownFrame(line, c.stored, c.frame), c.shown) << c.name;
}

// The view of a recorded file reads the frame under the master cursor, and
// follows the cursor to another line; on a cell the recording skipped it
// shows the line's nearest stored frame.
TEST_F(RasterRecorded, TheNonCorrectedSScanShowsTheStoredFrameUnderTheMasterCursor)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdRaster());
    ASSERT_TRUE(data.isValid());
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YNCSScan"), 0, QSize(320, 200));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    // The encoder positions the shown slice came with.
    const auto shownAt = [&](quint64 id) {
        const vorl::ScanHeader h = vorl::ScanHeader::read(stored.frame(id).constData());
        return waitUntil(
            [&] {
                const zel::datasource::SliceList list = view->lastSliceList();
                return list.slices.size() == 1 && list.slices.first().scanPosition() == h.scanAxisPosition
                    && list.slices.first().indexPosition() == h.indexAxisPosition;
            },
            5000);
    };
    QList<quint64> ids = data.frameIds();
    ASSERT_FALSE(ids.isEmpty());
    // The first and the last stored frame: on two lines when both are there.
    for (quint64 id : {ids.first(), ids.last(), ids.first()}) {
        onFrame(view, int(id / kLineFrames), int(id % kLineFrames));
        EXPECT_TRUE(shownAt(id)) << "frame " << id;
    }
    // The cell the recording skipped, on a line where it stored others.
    const int skipped = RecordingRecipe::skippedCell();
    ASSERT_FALSE(ids.contains(quint64(skipped)));
    QList<quint32> line;
    for (int k = 0; k < kLineFrames; ++k)
        line << quint32(skipped / kLineFrames * kLineFrames + k);
    const QList<quint32> nearest = YNCSScan::shownFrame(line, ids, skipped);
    ASSERT_EQ(nearest.size(), 1);
    onFrame(view, skipped / kLineFrames, skipped % kLineFrames);
    EXPECT_TRUE(shownAt(nearest.first())) << "cell " << skipped << " shows " << nearest.first();
}

// With ECHOPLAN_SCREENSHOTS set (ctest -L screens), each class of the
// table on the raster, aimed at the reflector, is written as PNG.
TEST_F(RasterRecorded, ScreensOfEveryClass)
{
    if (qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
        GTEST_SKIP() << "ECHOPLAN_SCREENSHOTS names no folder";
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdRaster());
    ASSERT_TRUE(data.isValid());
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    setSoftwareGain(file);
    for (const ClassCase& c : cases()) {
        SCOPED_TRACE(c.className);
        const std::optional<RecordedData::Place> place = data.strongestReflector(c.scanIndex);
        ASSERT_TRUE(place);
        YViewFrame* frame = mHost.show(file, QLatin1String(c.className), c.scanIndex, QSize(800, 500),
            RecordedViewHost::Context::Analysis);
        ASSERT_NE(frame, nullptr);
        const Where w = whereOf(data, stored, frame->view(), c.scanIndex, *place);
        c.aim(frame->view(), w);
        YView* view = frame->view();
        RecordedViewHost::settle(view);
        RecordedViewHost::rendersAfter(view, [&] { view->updateParamSysCritical(); }, 3000);
        // The merged views draw the file's passes as they come in: the
        // picture is taken once the reflector's is drawn.
        const QSet<QRgb> colours = reflectorColours(view, c, w);
        EXPECT_TRUE(waitUntil(
            [&] {
                const QImage drawn = RecordedViewHost::grabView(frame);
                return showsNear(drawn, c.pixel(view, w, drawn.size()).toPoint(), colours);
            },
            8000));
        const QImage shown = RecordedViewHost::grab(frame);
        EXPECT_FALSE(
            RecordedViewHost::saveScreenshot(shown, QStringLiteral("raster-%1.png").arg(QLatin1String(c.className)))
                .isEmpty());
        mHost.close(frame);
    }
}

} // namespace
} // namespace viewtest
