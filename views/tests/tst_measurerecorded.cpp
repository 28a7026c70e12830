// The A-scan, thickness B-scan and calibration-curve views on the weld
// recording made through the session from the emulated device: each shows
// the echoes where the recording and its axis limits put them. With
// ECHOPLAN_SCREENSHOTS set to a folder, one picture per class is kept.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/kinds/ysensitivitycurveview.h"
#include "views/class/kinds/ythicknessbscan.h"
#include "views/class/measureviewkinds.h"
#include "views/class/yascan.h"
#include "views/class/ycalibrationcurveview.h"
#include "views/class/yviewframe.h"
#include "views/class/frame/ruler.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/draw/ascanstages.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/cursors/angularcalibration.h"
#include "views/draw/cursors/ycurvecursor.h"
#include "views/draw/cursors/yfhcpositiondisplay.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/yviewcursormanager.h"

#include "config/filemeasurementspool.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/prefs.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "config/curves/calibrationstatus.h"
#include "config/geometry/part.h"
#include "config/scans/wizardtcgparams.h"
#include "datasource/steps/extractorsettings.h"
#include "dorvutils/storage.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "vorl/sampledata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/yxmlappsetup.h"

#include <QMouseEvent>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace viewtest {
namespace {

using zel::vorl::SampleData;

// The beam samples of one scan in one stored frame.
QVector<qint16> beamOf(const QByteArray& frame, int scanIndex, quint32 beam)
{
    const char* part = frame.constData();
    const char* end = part + frame.size();
    vorl::ScanHeader header = vorl::ScanHeader::read(part);
    for (int i = 0; i < scanIndex; ++i) {
        part += header.partSize();
        header = vorl::ScanHeader::read(part);
    }
    QVector<qint16> samples;
    if (beam >= header.beamQty)
        return samples;
    const char* at = part + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * header.beamQty
        + 2ull * beam * header.samplesOut();
    for (quint32 k = 0; k < header.samplesOut() && at + 2 * k + 2 <= end; ++k)
        samples.append(qFromLittleEndian<qint16>(at + 2 * k));
    return samples;
}

// The sample of the largest value (the largest magnitude when `absolute`)
// in [first, last].
int peakIn(const QVector<qint16>& samples, int first, int last, bool absolute = false)
{
    int best = std::max(0, first);
    for (int k = best; k <= std::min(last, int(samples.size()) - 1); ++k) {
        const int v = absolute ? std::abs(int(samples[k])) : samples[k];
        const int b = absolute ? std::abs(int(samples[best])) : samples[best];
        if (v > b)
            best = k;
    }
    return best;
}

// Percent of full-screen height of a sample value: 100 % is 16376.
double percentOf(int value)
{
    return value * 100.0 / 16376.0;
}

// A row of `height` rows for `value` on a vertical axis from `bottom` to `top`.
int rowOf(double value, float bottom, float top, int height)
{
    return int(std::lround((top - value) / (top - bottom) * (height - 1)));
}

bool hasColorNear(const QImage& image, int x, int y, QRgb color, int reach = 1)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.rect().contains(x + dx, y + dy) && (image.pixel(x + dx, y + dy) & 0xFFFFFFu) == (color & 0xFFFFFFu))
                return true;
    return false;
}

std::string redRows(const QImage& image, int x)
{
    std::string rows = " red rows:";
    for (int r = 0; r < image.height(); ++r)
        if ((image.pixel(x, r) & 0xFFFFFFu) == 0xff3333u)
            rows += " " + std::to_string(r);
    return rows;
}

class MeasureRecorded : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerMeasureViewKinds();
        static const bool loaded = [] {
            YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
            return true;
        }();
        (void)loaded;
        mData = &recording(RecordingRecipe::sectorialAndTofdOnVWeld());
        ASSERT_TRUE(mData->isValid());
        mFile = mData->open();
        ASSERT_NE(mFile, nullptr);
        mPlace = mData->strongestReflector(0);
        QStringList records;
        for (quint64 id : mData->frameIds())
            records << QStringLiteral("%1:%2").arg(id).arg(mData->recordOf(id));
        ASSERT_TRUE(mPlace) << records.join(QLatin1Char(' ')).toStdString() << " first line " << mData->scan(0).firstLine;
    }
    QByteArray storedFrame(quint64 id) const
    {
        zel::Storage stored(mData->path(), zel::Storage::ReadOnly);
        return stored.frame(id);
    }
    // Points the view's own data cursor at a beam of a stored frame.
    // Both calibrations over every beam, with references in sound path and
    // zones over the whole recording.
    static void setCalibrationZones(config::ScanPA* pa, int beams)
    {
        (*pa)[QStringLiteral("wedgeDelayReferenceType")]->setVariantValue(1u);
        (*pa)[QStringLiteral("wedgeDelayZoneStart")]->setVariantValue(0.0);
        (*pa)[QStringLiteral("wedgeDelayZoneRange")]->setVariantValue(200.0);
        (*pa)[QStringLiteral("sensitivityReferenceType")]->setVariantValue(1u);
        (*pa)[QStringLiteral("sensitivityZoneStart")]->setVariantValue(0.0);
        (*pa)[QStringLiteral("sensitivityZoneRange")]->setVariantValue(200.0);
        (*pa)[QStringLiteral("sensitivityZoneBeamStart")]->setVariantValue(0u);
        (*pa)[QStringLiteral("sensitivityZoneBeamRange")]->setVariantValue(unsigned(beams));
    }

    static void pointAt(YView* view, quint32 beam, quint64 frame)
    {
        Transaction guard;
        auto* pos = static_cast<session::CursorPos*>(view->masterCursor()->points()->children().first());
        pos->focalLaw()->setValue(datatype::IntegerIndex(int(beam)));
        pos->scanFrame()->setValue(datatype::IntegerIndex(int(frame)));
    }
    static void setPreference(const char* name, const QVariant& value)
    {
        Transaction guard;
        (*param::System::instance()->prefs())[QLatin1String(name)]->setVariantValue(value);
    }
    static void setOption(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        (*view->viewEntry()->options())[QLatin1String(name)]->setVariantValue(value);
    }

    // The view's records once its passes are done: the first pass has run
    // and what it or the GUI thread asked for since has been through both
    // threads. Every beam's peak is then in.
    QList<CurveBeamRecord> settledRecords(YCalibrationCurveView* view, int beams)
    {
        EXPECT_TRUE(waitUntil([&] { return view->viewThread()->passCount() >= 1; }, 10000));
        EXPECT_TRUE(settle(view)) << "the view did not come to rest";
        const QList<CurveBeamRecord> records = view->beamRecords();
        EXPECT_EQ(records.size(), beams);
        for (int i = 0; i < records.size(); ++i)
            EXPECT_GT(records[i].amplitude, 0) << "beam " << i;
        return records;
    }

    const RecordedData* mData = nullptr;
    config::File* mFile = nullptr;
    std::optional<RecordedData::Place> mPlace;
};

// The trace reaches the reflector's column at its amplitude's row.
TEST_F(MeasureRecorded, TheAScanTraceReachesTheReflectorAtItsAmplitude)
{
    // 200 % of full screen: the trace's row follows the display range.
    setPreference("aScanDisplayRange", 2u);
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(720, 420));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    ASSERT_TRUE(RecordedViewHost::rendersAfter(view, [&] { pointAt(view, mPlace->beam, mPlace->frameId); }));
    const QImage image = RecordedViewHost::grabView(frame);
    RecordedViewHost::saveScreenshot(RecordedViewHost::grab(frame), QStringLiteral("recorded-ascan.png"));

    const QVector<qint16> beam = beamOf(storedFrame(mPlace->frameId), 0, mPlace->beam);
    ASSERT_EQ(quint32(beam.size()), mData->scan(0).samples);
    const int peak = peakIn(beam, int(mPlace->sample) - 12, int(mPlace->sample) + 12);
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    view->horizontalRange(left, right);
    view->verticalRange(bottom, top);
    ASSERT_LT(left, right);
    ASSERT_LT(bottom, top);
    // The whole beam across the width.
    const int x = int(std::lround(double(peak) * (image.width() - 1) / (beam.size() - 1)));
    const int y = rowOf(percentOf(beam[peak]), bottom, top, image.height());
    ASSERT_TRUE(image.rect().contains(x, y)) << x << "," << y;
    const QRgb background = image.pixel(image.width() / 2, image.height() - 2) | 0xFF000000u;
    EXPECT_TRUE(hasColorNear(image, x, y, curveColorFor(background)))
        << "reflector at sample " << peak << " value " << beam[peak] << " pixel " << x << "," << y;
}

// The minimum curve runs at the back wall's distance below the interface
// echo: per frame the least of the beams' distances between the two peaks.
TEST_F(MeasureRecorded, TheThicknessMinimumCurveRunsAtTheBackWallBelowTheInterface)
{
    // Wide enough that the second frame's column lies right of the depth
    // labels at the left edge, which cover the first one.
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YThicknessBScan"), 0, QSize(1600, 420));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    const int interface = int(mData->interfaceSample(0));
    // The measurement gate holds the first back wall of every beam, not the
    // reflector nor the second back wall.
    const int wallFirst = int(mData->backWallSample(0, 0)) - 100;
    const int wallLast = int(mData->backWallSample(0, mData->scan(0).beams - 1)) + 100;
    ASSERT_LT(wallLast, int(mData->scan(0).samples));
    // A render of the gates and the colour, counted from before they are set.
    const int rendersBefore = RecordedViewHost::renderCountOf(view);
    session::Gate* measure = addGate(view, QStringLiteral("measure"), wallFirst, wallLast, 25.0);
    session::Gate* reference = addGate(view, QStringLiteral("reference"), interface - 80, interface + 80, 25.0);
    {
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(measure->objectName());
        view->viewEntry()->referenceCursor()->setVariantValue(reference->objectName());
    }
    setOption(view, "minLineColor", QStringLiteral("Red"));
    ASSERT_TRUE(waitUntil([&] { return view->scanData().isThicknessReferenced(); }, 5000));
    ASSERT_TRUE(RecordedViewHost::waitForRenderCount(view, rendersBefore + 1));
    zel::datasource::ExtractorSettings settings;
    {
        session::DatafeedMutexLocker lock(view);
        Transaction guard(true);
        view->extractorSettings(guard, settings);
    }
    const QImage image = RecordedViewHost::grabView(frame);
    RecordedViewHost::saveScreenshot(RecordedViewHost::grab(frame), QStringLiteral("recorded-thicknessbscan.png"));

    const QList<quint64> ids = mData->frameIds();
    float first = 0.0f, last = 0.0f;
    view->horizontalRange(first, last);
    const int samples = int(mData->scan(0).samples);
    int checked = 0;
    zel::Storage stored(mData->path(), zel::Storage::ReadOnly);
    // The curve is a polyline through the column centres from the first
    // stored frame on.
    for (int j = 1; j < ids.size(); ++j) {
        const QByteArray bytes = stored.frame(ids.at(j));
        int least = samples;
        for (quint32 b = 0; b < mData->scan(0).beams; ++b) {
            const QVector<qint16> beam = beamOf(bytes, 0, b);
            const int wall = peakIn(beam, wallFirst, wallLast, settings.secondGate.absolute);
            const int front = peakIn(beam, interface - 80, interface + 80, settings.firstGate.absolute);
            least = std::min(least, wall - front);
        }
        // The frame's column centre, the depth's row on the beam's samples.
        const int x = int(std::lround((ids.at(j) - first) / (last - first) * image.width()));
        const int y = int(std::lround(double(least) * image.height() / samples));
        // Within the 2-pixel pen and a row either side; the polyline may
        // place a frame one column step aside where positions share a pixel.
        const int step = std::max(1, int(std::lround(image.width() / std::max(1.0f, last - first))));
        const bool near = hasColorNear(image, x, y, 0xff3333, 2) || hasColorNear(image, x - step, y, 0xff3333, 2)
            || hasColorNear(image, x + step, y, 0xff3333, 2);
        EXPECT_TRUE(near) << "frame " << ids.at(j) << " depth " << least << " at "
                                                         << x << "," << y << redRows(image, x);
        ++checked;
    }
    // Every frame of the recording after the first.
    EXPECT_EQ(checked, RecordingRecipe::sectorialAndTofdOnVWeld().positions.size() - 1);
}

// The calibration views on the recording, each with a zone over the whole
// beams: their beam axis spans the scan's angles, each draws its curve of
// the recording, and one picture each for the screens run, under a software
// gain of -6 dB.
TEST_F(MeasureRecorded, TheCalibrationViewsSpanTheRecordedBeams)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> leaves;
    };
    const std::vector<Case> cases {
        {"YSensitivityCurveView",
            {{"sensitivityReferenceType", 1u}, {"sensitivityZoneStart", 0.0}, {"sensitivityZoneRange", 200.0},
                {"sensitivityZoneBeamStart", 0u}, {"sensitivityZoneBeamRange", mData->scan(0).beams}}},
        {"YTcgCalibCurveView", {{"tcgWizardZoneStart", 0.0}, {"tcgWizardZoneRange", 200.0}}},
        {"YWedgeDelayCurveView",
            {{"wedgeDelayReferenceType", 1u}, {"wedgeDelayZoneStart", 0.0}, {"wedgeDelayZoneRange", 200.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Transaction guard;
            auto* pa = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
            (*pa)[QStringLiteral("softwareGain")]->setVariantValue(-6.0);
            for (const auto& leaf : c.leaves)
                (*pa)[QLatin1String(leaf.first)]->setVariantValue(leaf.second);
        }
        YViewFrame* frame = mHost.show(mFile, QLatin1String(c.name), 0, QSize(640, 420));
        ASSERT_NE(frame, nullptr);
        auto* view = static_cast<YCalibrationCurveView*>(frame->view());
        // The stored frames of the scan line reach the view one at a time.
        waitUntil([&] {
            const QList<CurveBeamRecord> records = view->beamRecords();
            return std::all_of(records.cbegin(), records.cend(), [](const CurveBeamRecord& r) { return r.amplitude > 0; });
        }, 5000);
        RecordedViewHost::saveScreenshot(
            RecordedViewHost::grab(frame), QStringLiteral("recorded-%1.png").arg(QString::fromLatin1(c.name).toLower()));
        // The curve of the beams' peaks runs across the width.
        const QImage image = RecordedViewHost::grabView(frame);
        const QRgb curve = QRgb(AppSetupValues::instance().envelopeColor) & 0xFFFFFFu;
        int columns = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if ((image.pixel(x, y) & 0xFFFFFFu) == curve) {
                    ++columns;
                    break;
                }
        EXPECT_GT(columns, image.width() * 9 / 10);
        float left = 0.0f, right = 0.0f;
        view->horizontalRange(left, right);
        EXPECT_FLOAT_EQ(std::min(left, right), -20.0f);
        EXPECT_FLOAT_EQ(std::max(left, right), -20.0f + float(mData->scan(0).beams - 1));
        mHost.close(frame);
    }
}

// The sensitivity record of the reflector's beam holds the beam's largest
// echo over the recording (the zone spans every beam and sample), and the
// envelope curve passes through it at its amplitude's row. A software gain
// of -6 dB halves it: the record follows the gain.
TEST_F(MeasureRecorded, TheSensitivityRecordOfTheReflectorsBeamHoldsItsLargestEcho)
{
    constexpr double kGainDb = -6.0;
    const quint32 beams = mData->scan(0).beams;
    // The strongest place off the first and last beams, whose curve points
    // lie at the view's edges.
    std::optional<RecordedData::Place> place;
    for (quint64 id : mData->frameIds()) {
        const std::optional<RecordedData::Place> p = mData->reflector(0, id);
        if (p && p->beam > 0 && p->beam + 1 < beams && (!place || p->amplitude > place->amplitude))
            place = p;
    }
    ASSERT_TRUE(place);
    {
        Transaction guard;
        auto* pa = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
        (*pa)[QStringLiteral("softwareGain")]->setVariantValue(kGainDb);
        (*pa)[QStringLiteral("sensitivityReferenceType")]->setVariantValue(1u);
        (*pa)[QStringLiteral("sensitivityZoneStart")]->setVariantValue(0.0);
        (*pa)[QStringLiteral("sensitivityZoneRange")]->setVariantValue(200.0);
        (*pa)[QStringLiteral("sensitivityZoneBeamStart")]->setVariantValue(0u);
        (*pa)[QStringLiteral("sensitivityZoneBeamRange")]->setVariantValue(beams);
    }
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YSensitivityCurveView"), 0, QSize(640, 420));
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<YCalibrationCurveView*>(frame->view());
    int largest = 0;
    zel::Storage stored(mData->path(), zel::Storage::ReadOnly);
    for (quint64 id : mData->frameIds()) {
        const QVector<qint16> beam = beamOf(stored.frame(id), 0, place->beam);
        largest = std::max(largest, std::abs(int(beam[peakIn(beam, 0, beam.size() - 1, true)])));
    }
    const double expected = largest * std::pow(10.0, kGainDb / 20.0);
    ASSERT_LT(percentOf(int(expected)), 100.0);
    // Each pass starts the envelope afresh: read once the passes are done.
    const QList<CurveBeamRecord> records = settledRecords(view, int(beams));
    ASSERT_EQ(records.size(), int(beams));
    EXPECT_NEAR(int(records.at(int(place->beam)).amplitude), expected, 0.03 * SampleData::FullScreen);

    RecordedViewHost::saveScreenshot(RecordedViewHost::grab(frame), QStringLiteral("recorded-sensitivity-reflector.png"));
    // The data cursor stands on its beam, which may be the reflector's: its
    // lines would hide the curve's pixel.
    YViewCursorManager& cursors = view->cursorManager();
    for (int i = 0; i < cursors.cursorCount(); ++i)
        cursors.cursorAt(i)->setVisible(false);
    const QImage image = RecordedViewHost::grabView(frame);
    float bottom = 0.0f, top = 0.0f;
    view->verticalRange(bottom, top);
    ASSERT_LT(bottom, top);
    // Beams evenly across the width, amplitudes up the height.
    const int x = int(std::lround(double(place->beam) * (image.width() - 1) / (beams - 1)));
    const int y = rowOf(percentOf(int(expected)), bottom, top, image.height());
    EXPECT_TRUE(hasColorNear(image, x, y, QRgb(AppSetupValues::instance().envelopeColor)))
        << "beam " << place->beam << " amplitude " << expected << " pixel " << x << "," << y;

    // A zone that leaves the beam out drops its peak from the envelope.
    {
        Transaction guard;
        auto* pa = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
        (*pa)[QStringLiteral("sensitivityZoneBeamRange")]->setVariantValue(place->beam);
    }
    // Beam 0, still in the zone, shows that a frame of the new zone arrived.
    int next = -1;
    waitUntil([&] {
        const QList<CurveBeamRecord> records = view->beamRecords();
        if (records.size() != int(beams) || records.first().amplitude == 0)
            return false;
        next = records.at(int(place->beam)).amplitude;
        return next == 0;
    }, 5000);
    EXPECT_EQ(next, 0);
}

// The wedge-delay and sensitivity calibrations run from their curve views
// on the recording: the beams' peaks become the scan's curve, the correction
// tables follow from it (a straight-line fit of the peaks' residuals against
// the reference in time; the gain each beam lacks to the reference
// amplitude), the calibration is accepted, and clearing it empties both.
TEST_F(MeasureRecorded, TheWedgeDelayAndSensitivityCalibrationsCorrectTheScanFromTheirViews)
{
    using Status = zel::enums::CalibrationStatus;
    const int beams = int(mData->scan(0).beams);
    auto* pa = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
    {
        Transaction guard;
        setCalibrationZones(pa, beams);
        (*pa)[QStringLiteral("refAmplitude")]->setVariantValue(80.0);
    }

    // Wedge delay, against a sound-path reference half-way along the beams.
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YWedgeDelayCurveView"), 0, QSize(640, 420));
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<YCalibrationCurveView*>(frame->view());
    const QList<CurveBeamRecord> records = settledRecords(view, beams);
    ASSERT_EQ(records.size(), beams);
    double startPath = 0.0, span = 0.0, length = 0.0;
    int n = 0;
    {
        Transaction guard;
        startPath = pa->paths().startPath()->value().value();
        span = pa->paths().rangePath()->value().value() / pa->paths().velocity()->value().value();
        n = int(pa->sampling().bucketsPerBeam()->value().value());
        length = std::hypot(records[0].last.x - records[0].first.x, records[0].last.z - records[0].first.z);
        pa->wedgeDelayReference()->setValue(datatype::Length(startPath + 0.5 * length));
    }
    ASSERT_GT(n, 1);
    const AngularCalibration::Result wedge = AngularCalibration::accept(view);
    ASSERT_TRUE(wedge.ok) << wedge.message.toStdString();
    {
        Transaction guard(true);
        const QList<config::AngularCalibrationCurve::Point> curve = pa->wedgeDelayCurve()->value();
        ASSERT_EQ(curve.size(), beams);
        EXPECT_EQ(pa->wedgeDelayBucketsPerBeam()->value().value(), unsigned(n));
        EXPECT_DOUBLE_EQ(pa->wedgeDelayStartPath()->value().value(), startPath);
        // The reference's sample on the digitiser's axis of the window
        // recorded, the scan's own: the path half a cell length along each
        // beam's segment, which spans the range path; halves up.
        const config::SampleAxis axis = config::SampleAxis::of(pa);
        const double rangePath = pa->paths().rangePath()->value().value();
        const double segment = std::hypot(
            curve[0].stoppath.x() - curve[0].startpath.x(), curve[0].stoppath.z() - curve[0].startpath.z());
        const double path = startPath + 0.5 * length * rangePath / segment;
        const int reference = std::clamp(int(std::floor(axis.sampleAt(path) + 0.5)), 0, n - 1);
        EXPECT_EQ(
            pa->wedgeDelayCurve()->referenceSampleIndices(startPath + 0.5 * length).value(0), reference);
        // The least-squares line through the residuals, in µs: a sample
        // is the axis's spacing over the velocity.
        const double period = span / rangePath * axis.spacing();
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int i = 0; i < beams; ++i) {
            const double y = (double(qint32(curve[i].offset)) - reference) * period;
            sx += i;
            sy += y;
            sxx += double(i) * i;
            sxy += i * y;
        }
        const double slope = (beams * sxy - sx * sy) / (beams * sxx - sx * sx);
        const double intercept = (sy - slope * sx) / beams;
        const QList<datatype::Lapse> table = pa->wedgeDelayCorrection()->value();
        ASSERT_EQ(table.size(), beams);
        for (int i = 0; i < beams; ++i)
            EXPECT_NEAR(table[i].value(), intercept + slope * i, 1e-9) << "focal law " << i;
        EXPECT_EQ(pa->wedgeDelayCalStatus()->value().toInt(), int(Status::Accepted));
    }
    // The corrected focal laws that follow do not undo the calibration.
    QCoreApplication::processEvents();
    {
        Transaction guard(true);
        EXPECT_EQ(pa->wedgeDelayCalStatus()->value().toInt(), int(Status::Accepted));
        EXPECT_EQ(pa->wedgeDelayCurve()->value().size(), beams);
    }
    const AngularCalibration::Result cleared = AngularCalibration::clear(view);
    EXPECT_TRUE(cleared.ok);
    {
        Transaction guard(true);
        EXPECT_TRUE(pa->wedgeDelayCurve()->value().isEmpty());
        EXPECT_TRUE(pa->wedgeDelayCorrection()->value().isEmpty());
        EXPECT_EQ(pa->wedgeDelayCalStatus()->value().toInt(), int(Status::None));
    }
    mHost.close(frame);

    // Sensitivity: each beam's gain correction brings its peak to 80 %.
    frame = mHost.show(mFile, QStringLiteral("YSensitivityCurveView"), 0, QSize(640, 420));
    ASSERT_NE(frame, nullptr);
    view = static_cast<YCalibrationCurveView*>(frame->view());
    ASSERT_EQ(settledRecords(view, beams).size(), beams);
    const AngularCalibration::Result sensitivity = AngularCalibration::accept(view);
    ASSERT_TRUE(sensitivity.ok) << sensitivity.message.toStdString();
    {
        Transaction guard(true);
        const QList<config::AngularCalibrationCurve::Point> curve = pa->sensitivityCurve()->value();
        ASSERT_EQ(curve.size(), beams);
        const QList<datatype::Gain> table = pa->sensitivityCorrection()->value();
        ASSERT_EQ(table.size(), beams);
        for (int i = 0; i < beams; ++i) {
            ASSERT_GT(curve[i].amplitude, 0);
            EXPECT_NEAR(table[i].value(), 20.0 * std::log10(80.0 / (curve[i].amplitude * 200.0 / 32752.0)), 1e-9)
                << "focal law " << i;
        }
        EXPECT_EQ(pa->sensitivityCalStatus()->value().toInt(), int(Status::Accepted));
    }
    QCoreApplication::processEvents();
    {
        Transaction guard(true);
        EXPECT_EQ(pa->sensitivityCalStatus()->value().toInt(), int(Status::Accepted));
    }
    EXPECT_TRUE(AngularCalibration::clear(view).ok);
    {
        Transaction guard(true);
        EXPECT_TRUE(pa->sensitivityCurve()->value().isEmpty());
        EXPECT_EQ(pa->sensitivityCalStatus()->value().toInt(), int(Status::None));
    }
    mHost.close(frame);

    // Another view measures neither calibration.
    frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    const AngularCalibration::Result refused = AngularCalibration::accept(frame->view());
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.message.isEmpty());
    mHost.close(frame);
}

// The wedge-delay view's limit lines lie where its ruler reads the reference
// minus and plus the tolerance, its dashed target line at the reference, and
// the curve of a beam's peak where the ruler reads the peak's sound path or
// depth: the zone spans the image from top to bottom, in both reference
// kinds. The reference and zone are lengths in the part, which the ruler
// shows as they are whatever the scan's travel mode (in full path or time
// it read the lines at twice their values, or in µs).
TEST_F(MeasureRecorded, TheWedgeDelayLinesAndCurveLieAtTheirValuesOnTheRuler)
{
    using Travel = zel::enums::TravelMode;
    const int beams = int(mData->scan(0).beams);
    auto* pa = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
    struct Case
    {
        unsigned type; // 1 Radius, 2 Depth SDH
        Travel::E travel;
    };
    for (const Case c : {Case {1u, Travel::HalfPath}, Case {2u, Travel::HalfPath}, Case {1u, Travel::FullPath},
             Case {1u, Travel::FullTime}}) {
        const unsigned type = c.type;
        SCOPED_TRACE(testing::Message() << "reference type " << type << ", travel mode " << int(c.travel));
        double reference = 0.0;
        double tolerance = 0.0;
        double startPath = 0.0;
        {
            Transaction guard;
            pa->paths().travelMode()->setValue(Travel::Value(c.travel));
            (*pa)[QStringLiteral("wedgeDelayReferenceType")]->setVariantValue(type);
            (*pa)[QStringLiteral("wedgeDelayZoneStart")]->setVariantValue(0.0);
            (*pa)[QStringLiteral("wedgeDelayZoneRange")]->setVariantValue(200.0);
        }
        {
            Transaction guard;
            const double start = pa->wedgeDelayZone().start->variantValue().toDouble();
            const double range = pa->wedgeDelayZone().range->variantValue().toDouble();
            ASSERT_GT(range, 20.0);
            reference = start + 0.5 * range;
            tolerance = std::floor(0.1 * range);
            pa->wedgeDelayReference()->setValue(datatype::Length(reference));
            pa->wedgeDelayTolerance()->setValue(datatype::Length(tolerance));
            startPath = pa->paths().startPath()->value().value();
        }
        YViewFrame* frame = mHost.show(mFile, QStringLiteral("YWedgeDelayCurveView"), 0, QSize(640, 420));
        ASSERT_NE(frame, nullptr);
        auto* view = static_cast<YCalibrationCurveView*>(frame->view());
        const QList<CurveBeamRecord> records = settledRecords(view, beams);
        ASSERT_EQ(records.size(), beams);
        YViewCursorManager& cursors = view->cursorManager();
        for (int i = 0; i < cursors.cursorCount(); ++i)
            cursors.cursorAt(i)->setVisible(false);
        const QImage image = RecordedViewHost::grabView(frame);
        RecordedViewHost::saveScreenshot(
            RecordedViewHost::grab(frame), QStringLiteral("recorded-wedgedelaylines-%1-%2.png").arg(type).arg(int(c.travel)));
        Ruler* ruler = frame->leftRuler();
        ASSERT_NE(ruler, nullptr);
        ASSERT_FALSE(ruler->isReversed());
        const double first = ruler->startValue();
        const double span = ruler->endValue() - first;
        ASSERT_GT(span, 0.0);
        const int h = image.height();
        auto rowOfValue = [&](double value) { return int(std::floor(h * (value - first) / span + 0.5)); };

        auto rowsOf = [&](int x, QRgb color) {
            std::vector<int> rows;
            for (int y = 0; y < h; ++y)
                if ((image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu))
                    rows.push_back(y);
            return rows;
        };
        // Solid limits at both ends of the lines; the dashed target where
        // its dashes are.
        for (const int x : {2, image.width() - 3})
            for (const double limit : {reference - tolerance, reference + tolerance})
                EXPECT_TRUE(hasColorNear(image, x, rowOfValue(limit), 0x00FF00u, 0)) << "x " << x << " limit "
                                                                                     << limit;
        int dashes = 0;
        for (int x = 0; x < image.width(); ++x)
            dashes += hasColorNear(image, x, rowOfValue(reference), 0x00FF00u, 0) ? 1 : 0;
        EXPECT_GT(dashes, image.width() / 4);
        EXPECT_LT(dashes, image.width() * 9 / 10);
        // No other green row.
        for (const int y : rowsOf(image.width() / 2, 0x00FF00u))
            EXPECT_TRUE(y == rowOfValue(reference - tolerance) || y == rowOfValue(reference)
                || y == rowOfValue(reference + tolerance)) << "row " << y;

        // The middle beam's peak, at its pixel along the beam axis.
        const int beam = beams / 2;
        const CurveBeamRecord& r = records.at(beam);
        const int samples = int(mData->scan(0).samples);
        const double t = double(r.sample) / samples;
        const double x0 = r.first.x + t * (r.last.x - r.first.x);
        const double z0 = r.first.z + t * (r.last.z - r.first.z);
        const double value = type == 1 ? startPath + std::hypot(x0 - r.first.x, z0 - r.first.z) : z0;
        const int x = int((image.width() - 1) * double(beam) / (beams - 1));
        EXPECT_TRUE(hasColorNear(image, x, rowOfValue(value), QRgb(AppSetupValues::instance().envelopeColor), 2))
            << "beam " << beam << " at " << value << " row " << rowOfValue(value);
        mHost.close(frame);
    }
}

// A validation hook outside the file (whose validation is off while it is
// stopped): it refuses every transaction in which the parameter it watches
// changes.
class Refusal : public param::Param
{
public:
    explicit Refusal(param::Param* watched)
        : Param(nullptr, QStringLiteral("refusal"))
    {
        Transaction guard;
        addDependency(watched);
    }
    ~Refusal() override
    {
        Transaction guard;
        removeAllDependencies();
    }
    int checkValue(QString& reason) const override
    {
        if (!reason.isNull())
            reason += QStringLiteral("The test refuses the change.");
        return 0;
    }
};

// A calibration whose commit the configuration refuses is reported refused,
// with the refusal's reason, and leaves the scan as it was: a refused accept
// no calibration, a refused clear the accepted one.
TEST_F(MeasureRecorded, ACalibrationTheConfigurationRefusesIsReportedAndRolledBack)
{
    using Status = zel::enums::CalibrationStatus;
    const int beams = int(mData->scan(0).beams);
    auto* pa = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
    {
        Transaction guard;
        setCalibrationZones(pa, beams);
    }
    struct Case
    {
        const char* view;
        std::function<param::Param*()> status;
        std::function<int()> curvePoints;
    };
    const Case cases[] = {
        {"YWedgeDelayCurveView", [&] { return pa->wedgeDelayCalStatus(); },
            [&] { return pa->wedgeDelayCurve()->value().size(); }},
        {"YSensitivityCurveView", [&] { return pa->sensitivityCalStatus(); },
            [&] { return pa->sensitivityCurve()->value().size(); }},
    };
    const QString refused = QStringLiteral("The test refuses the change.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        YViewFrame* frame = mHost.show(mFile, QLatin1String(c.view), 0, QSize(640, 420));
        ASSERT_NE(frame, nullptr);
        auto* view = static_cast<YCalibrationCurveView*>(frame->view());
        ASSERT_EQ(settledRecords(view, beams).size(), beams);
        auto state = [&] {
            Transaction guard(true);
            return std::make_pair(c.status()->variantValue().toInt(), c.curvePoints());
        };
        ASSERT_EQ(state(), std::make_pair(int(Status::None), 0));
        {
            Refusal refusal(c.status());
            const AngularCalibration::Result accepted = AngularCalibration::accept(view);
            EXPECT_FALSE(accepted.ok);
            EXPECT_EQ(accepted.message, QStringLiteral("Unable to accept the calibration: ") + refused);
            EXPECT_EQ(state(), std::make_pair(int(Status::None), 0));
        }
        const AngularCalibration::Result accepted = AngularCalibration::accept(view);
        ASSERT_TRUE(accepted.ok) << accepted.message.toStdString();
        ASSERT_EQ(state(), std::make_pair(int(Status::Accepted), beams));
        {
            Refusal refusal(c.status());
            const AngularCalibration::Result cleared = AngularCalibration::clear(view);
            EXPECT_FALSE(cleared.ok);
            EXPECT_EQ(cleared.message, QStringLiteral("Unable to clear the calibration: ") + refused);
            EXPECT_EQ(state(), std::make_pair(int(Status::Accepted), beams));
        }
        EXPECT_TRUE(AngularCalibration::clear(view).ok);
        EXPECT_EQ(state(), std::make_pair(int(Status::None), 0));
        mHost.close(frame);
    }
}

// Live on the emulator, 500 frames at 100 frames/s (5 s): every frame
// reaches the views' feed and none is lost, the A-scan and the scrolling
// thickness B-scan draw each, and the frames the receivers hold stay few.
TEST_F(MeasureRecorded, LiveTheAScanAndTheScrollingThicknessKeepUpWithTheEmulator)
{
    constexpr double kRate = 100.0;
    constexpr int kFrames = 500;
    // None until both views' threads take live frames: a frame made before
    // never reaches them.
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("live"), 16, 1024, kRate);
    session::Session* s = sessionOf(file);
    YViewFrame* ascan = mHost.show(file, QStringLiteral("YAScan"), 0, QSize(480, 320),
        RecordedViewHost::Context::LiveTimeBased);
    YViewFrame* thickness = mHost.show(file, QStringLiteral("YThicknessBScanScrolling"), 0, QSize(480, 320),
        RecordedViewHost::Context::LiveTimeBased);
    ASSERT_NE(ascan, nullptr);
    ASSERT_NE(thickness, nullptr);
    ASSERT_STREQ(thickness->view()->metaObject()->className(), "YThicknessBScanScrolling");
    const int interface = int(SampleData::InterfaceAt);
    session::Gate* measure = addGate(thickness->view(), QStringLiteral("measure"), interface + 300, 1000, 25.0);
    session::Gate* reference = addGate(thickness->view(), QStringLiteral("reference"), interface - 80, interface + 80, 25.0);
    {
        Transaction guard;
        thickness->view()->viewEntry()->masterCursor()->setVariantValue(measure->objectName());
        thickness->view()->viewEntry()->referenceCursor()->setVariantValue(reference->objectName());
    }
    FakeView delivered;
    ASSERT_TRUE(s->connectFrameReceiver(&delivered, "1executePipelineLive(zel::session::Frame)"));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    const auto renderCounts = [&] {
        return std::array<int, 2> {ascan->view()->viewThread()->renderCount(),
            thickness->view()->viewThread()->renderCount()};
    };
    ASSERT_TRUE(waitUntil([&] {
        return ascan->view()->viewThread()->receivesLiveFrames() && thickness->view()->viewThread()->receivesLiveFrames();
    }, 10000));
    for (YViewFrame* f : {ascan, thickness})
        RecordedViewHost::settle(f->view());
    const std::array<int, 2> rendersBefore = renderCounts();
    emu->allowFrames(kFrames);
    int held = 0;
    // The pictures are taken while frames are drawn, again after every 20
    // renders of both views: Stop clears the views.
    QImage pictures[2];
    std::array<int, 2> grabbedAt = rendersBefore;
    // Until both views drew the last frame: Stop would drop what is queued.
    std::array<int, 2> now = rendersBefore;
    EXPECT_TRUE(waitUntil([&] {
        held = std::max(held, s->liveFrames());
        now = renderCounts();
        if (now[0] >= grabbedAt[0] + 20 && now[1] >= grabbedAt[1] + 20) {
            pictures[0] = ascan->grab().toImage().convertToFormat(QImage::Format_RGB32);
            pictures[1] = thickness->grab().toImage().convertToFormat(QImage::Format_RGB32);
            grabbedAt[0] = now[0];
            grabbedAt[1] = now[1];
        }
        return delivered.ids().size() >= size_t(kFrames) && now[0] >= rendersBefore[0] + kFrames
            && now[1] >= rendersBefore[1] + kFrames;
    }, 120000)) << delivered.ids().size() << " of " << kFrames << " frames delivered, "
                << now[0] - rendersBefore[0] << " and " << now[1] - rendersBefore[1] << " drawn";
    for (YViewFrame* f : {ascan, thickness})
        RecordedViewHost::settle(f->view());
    const int frames = int(delivered.ids().size());
    const std::array<int, 2> after = renderCounts();
    const int renders[] = {after[0] - rendersBefore[0], after[1] - rendersBefore[1]};
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    for (YViewFrame* f : {ascan, thickness})
        RecordedViewHost::settle(f->view());
    std::printf("[ figures ] live %d frames: %d frames delivered, lost %llu, A-scan %d renders, thickness %d "
                "renders, at most %d frames held\n",
        kFrames, frames, static_cast<unsigned long long>(s->lostFrames() + s->counterGaps()), renders[0],
        renders[1], held);
    // Every frame the emulator made reached the views' feed, in order.
    ASSERT_EQ(frames, kFrames);
    EXPECT_EQ(s->lostFrames(), 0u);
    EXPECT_EQ(s->counterGaps(), 0u);
    std::vector<quint32> counters(kFrames);
    std::iota(counters.begin(), counters.end(), 0u);
    EXPECT_EQ(delivered.counters(), counters);
    // Each view drew every frame, and none is left waiting once the run ends.
    for (int r : renders)
        EXPECT_EQ(r, kFrames);
    EXPECT_EQ(s->liveFrames(), 0);
    // Time-based, the session shoots the next frame only once a frame has
    // been let go or only the current one is held: the receivers hold the
    // frame being made and the one before it at most, however far behind
    // the slowest of them is.
    EXPECT_EQ(s->trigMode(), 1);
    EXPECT_LE(held, 2);
    RecordedViewHost::saveScreenshot(pictures[0], QStringLiteral("live-ascan.png"));
    RecordedViewHost::saveScreenshot(pictures[1], QStringLiteral("live-thicknessbscanscrolling.png"));
    // The A-scan's green trace crosses the picture; the thickness B-scan
    // has drawn columns of at least 20 frames on its black.
    const auto pixels = [](const QImage& picture, const std::function<bool(QRgb)>& test) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += test(picture.pixel(x, y)) ? 1 : 0;
        return n;
    };
    ASSERT_FALSE(pictures[0].isNull());
    ASSERT_FALSE(pictures[1].isNull());
    EXPECT_GT(pixels(pictures[0], [](QRgb p) { return (p & 0xFFFFFFu) == 0x00FF00u; }), pictures[0].width() / 2);
    EXPECT_GT(pixels(pictures[1], [](QRgb p) { return (p & 0xFFFFFFu) != 0; }), 10 * pictures[1].height());
}

// Live on the emulator, one counted frame at a time: the A-scan with two
// gates draws every frame and shows it, with each gate's peak mark and label
// at a plain search of that frame, whatever the readings published for the
// period. Once no frame follows, the header tag and the measurement table
// read what the labels read.
TEST_F(MeasureRecorded, LiveTheAScanShowsEveryFrameWithItsOwnMarksAndLabels)
{
    constexpr int kFrames = 8;
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("shown"), 16, 1024, 100.0);
    session::Session* s = sessionOf(file);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"), 0, QSize(480, 320),
        RecordedViewHost::Context::LiveTimeBased);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    YViewCursorManager& manager = view->cursorManager();
    // Low enough that each gate finds a peak in every frame.
    const int windows[2][2] = {{100, 480}, {520, 900}};
    struct Shown
    {
        YViewCursor* gate = nullptr;
        QString shortName;
        YFHCPositionDisplay* label = nullptr;
    };
    Shown gates[2];
    for (int g = 0; g < 2; ++g) {
        const QString name = manager.addGateCursor(-1);
        ASSERT_FALSE(name.isEmpty());
        gates[g].gate = manager.cursorAt(manager.indexOfCursor(name));
        Transaction guard;
        session::Cursor* c = gates[g].gate->sessionCursor();
        (*c->points())[0]->sample()->setValue(datatype::IntegerIndex(windows[g][0]));
        (*c->points())[1]->sample()->setValue(datatype::IntegerIndex(windows[g][1]));
        (*c->points())[0]->amplitude()->setValue(datatype::Amplitude(1.0));
        c->wasPositioned()->setValue(BaseType<bool>(true));
        ASSERT_TRUE(Transaction::finish());
        gates[g].shortName = c->shortName()->value().value();
        gates[g].label = dynamic_cast<YFHCPositionDisplay*>(gates[g].gate->positionDisplay(2));
        ASSERT_NE(gates[g].label, nullptr);
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->receivesLiveFrames(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return view->userState() == enums::UserState::Play; }, 10000));
    RecordedViewHost::settle(view);
    const auto counted = [&] {
        session::DatafeedMutexLocker lock(view);
        return manager.liveFrameCount();
    };
    // The amplitude text of a gate's peak, as its leaf shows one.
    const auto amplitudeText = [&](YViewCursor* gate, double amplitude) {
        Transaction guard(true);
        param::Leaf* leaf = gate->sessionCursor()->peak()->amplitude();
        auto* shown = dynamic_cast<param::LeafT<datatype::Amplitude>*>(leaf->uiLeaf() ? leaf->uiLeaf() : leaf);
        return shown ? shown->contentsStringOf(datatype::Amplitude(amplitude)) : QString();
    };
    QSet<qint16> heights;
    double lastAmplitude[2] = {0.0, 0.0};
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const quint64 framesBefore = counted();
        const int renders = RecordedViewHost::renderCountOf(view);
        emu->allowFrames(1);
        ASSERT_TRUE(RecordedViewHost::waitForRenderCount(view, renders + 1, 10000));
        RecordedViewHost::settle(view);
        EXPECT_EQ(RecordedViewHost::renderCountOf(view), renders + 1);
        session::DatafeedMutexLocker lock(view);
        EXPECT_EQ(manager.liveFrameCount(), framesBefore + 1);
        const datasource::SliceList drawn = view->lastSliceList();
        ASSERT_EQ(drawn.slices.size(), 1);
        const datasource::Slice& slice = drawn.slices.first();
        ASSERT_GT(slice.sampleQty(), quint32(windows[1][1]));
        // What the view's widget shows now, painted as a paint would.
        const QImage picture = view->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull());
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(g);
            int peak = -1;
            qint16 highest = 0;
            for (int k = windows[g][0]; k <= windows[g][1]; ++k) {
                if (peak < 0 || slice.at(quint32(k)) > highest) {
                    highest = slice.at(quint32(k));
                    peak = k;
                }
            }
            heights.insert(highest);
            lastAmplitude[g] = highest * 200.0 / 32752;
            const QString text = gates[g].label->text();
            EXPECT_TRUE(text.endsWith(QStringLiteral(" ^ ") + amplitudeText(gates[g].gate, lastAmplitude[g])))
                << text.toStdString() << " / " << lastAmplitude[g];
            // The diamond around the peak's pixel, in the gate's colour.
            ViewDataPoint point;
            point.sample = peak;
            point.value = highest;
            view->dataPointToPixel(point);
            EXPECT_EQ(picture.pixel(point.x + 1, point.y - 1) & 0xFFFFFFu, gates[g].gate->color() & 0xFFFFFFu)
                << "no mark at " << point.x << "," << point.y;
        }
    }
    std::printf("[ figures ] %d live frames, %d distinct gate peak heights\n", kFrames, int(heights.size()));
    // No frame comes: a publication shows the period's strongest, the next
    // the newest, and the view's own tick may take either turn.
    manager.publishResults();
    manager.publishResults();
    frame->UpdateViewTagsBar();
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const QString text = amplitudeText(gates[g].gate, lastAmplitude[g]);
        {
            Transaction guard(true);
            auto* measured = dynamic_cast<param::Leaf*>(
                file->measurementsPool()->findChild(gates[g].shortName + QStringLiteral("peakAmp"), 0));
            ASSERT_NE(measured, nullptr);
            EXPECT_NEAR(measured->variantValue().toDouble(), lastAmplitude[g], 1e-9);
        }
        YViewTag* tag = nullptr;
        for (YViewTag* t : frame->infoBar()->findChildren<YViewTag*>()) {
            if (t->label() == gates[g].shortName + QStringLiteral("^"))
                tag = t;
        }
        ASSERT_NE(tag, nullptr);
        EXPECT_TRUE(tag->toolTip().contains(QStringLiteral("strongest echo in the gate over the last quarter-second")))
            << tag->toolTip().toStdString();
        EXPECT_TRUE(waitUntil([&] { return tag->displayText().contains(text); }, 5000))
            << tag->displayText().toStdString() << " / " << text.toStdString();
        session::DatafeedMutexLocker lock(view);
        EXPECT_TRUE(gates[g].label->text().endsWith(QStringLiteral(" ^ ") + text));
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
}

// The highest sample of the A-scan's beam drawn last, and the row of its
// pixel in the view's widget.
struct Highest
{
    qint16 value = 0;
    int row = -1;
};
Highest highestDrawn(YView* view)
{
    session::DatafeedMutexLocker lock(view);
    const datasource::SliceList drawn = view->lastSliceList();
    Highest highest;
    if (drawn.slices.size() != 1)
        return highest;
    const datasource::Slice& slice = drawn.slices.first();
    int at = -1;
    for (quint32 k = 0; k < slice.sampleQty(); ++k) {
        if (at < 0 || slice.at(k) > highest.value) {
            highest.value = slice.at(k);
            at = int(k);
        }
    }
    ViewDataPoint point;
    point.sample = at;
    point.value = highest.value;
    view->dataPointToPixel(point);
    highest.row = point.y;
    return highest;
}

// The topmost row of the A-scan's trace (pure green) in its widget's
// picture as a paint shows it now; -1 for none.
int topOfTraceShown(YView* view)
{
    const QImage picture = view->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFFu) == 0x00FF00u)
                return y;
        }
    }
    return -1;
}

// Once the file plays: the view receives the frames and plays too.
bool playsLive(YView* view)
{
    if (!waitUntil([&] { return view->viewThread()->receivesLiveFrames(); }, 10000)
        || !waitUntil([&] { return view->userState() == enums::UserState::Play; }, 10000))
        return false;
    RecordedViewHost::settle(view);
    return true;
}

session::CursorPos* firstPointOf(session::Cursor* cursor)
{
    return static_cast<session::CursorPos*>((*cursor->points())[0]);
}

// One more frame of the limited emulator, drawn by the view; `then` runs
// as soon as it is drawn, before the view settles.
bool drawOneFrame(zel::vorl::Emu* emu, YView* view, const std::function<void()>& then = {})
{
    const int renders = RecordedViewHost::renderCountOf(view);
    emu->allowFrames(1);
    if (!RecordedViewHost::waitForRenderCount(view, renders + 1, 10000))
        return false;
    if (then)
        then();
    RecordedViewHost::settle(view);
    return RecordedViewHost::renderCountOf(view) == renders + 1;
}

// A gain typed while the file plays reaches the device, and the very next
// frame the A-scan with a gate draws and shows at once is at that gain: 6 dB
// down is half the height, 6 dB up twice it, though the stronger frame
// before the change is the period's strongest.
TEST_F(MeasureRecorded, LiveAGainChangeIsInTheNextDrawnFrame)
{
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("gain"), 16, 1024, 100.0);
    session::Session* s = sessionOf(file);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"), 0, QSize(480, 320),
        RecordedViewHost::Context::LiveTimeBased);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    ASSERT_FALSE(view->cursorManager().addGateCursor(-1).isEmpty());
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(playsLive(view));
    auto* scan = static_cast<config::Scan*>(file->config()->scans()->children().first());
    ASSERT_TRUE(drawOneFrame(emu, view));
    Highest before = highestDrawn(view);
    ASSERT_GT(before.value, 0);
    for (const double step : {-6.0, 6.0}) {
        SCOPED_TRACE(step);
        {
            Transaction guard;
            scan->gain().gain()->setValue(datatype::Gain(scan->gain().gain()->value().value() + step));
            ASSERT_TRUE(Transaction::finish());
        }
        // The session gives the running device the gain at the commit's
        // notice, which the settling's turns of the event loop deliver.
        RecordedViewHost::settle(view);
        int shownTop = -1;
        ASSERT_TRUE(drawOneFrame(emu, view, [&] { shownTop = topOfTraceShown(view); }));
        const Highest after = highestDrawn(view);
        std::printf("[ figures ] gain %+g dB: highest sample %d, then %d\n", step, int(before.value),
            int(after.value));
        if (step < 0)
            EXPECT_LT(after.value, before.value / 1.5);
        else
            EXPECT_GT(after.value, before.value * 1.5);
        EXPECT_NEAR(shownTop, after.row, 1) << "the picture on show is not the frame drawn";
        before = after;
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
}

// Stopped, the A-scan draws the beam its cursor is moved to from the run's
// last frame, and the beam it came from again when the cursor goes back.
TEST_F(MeasureRecorded, AfterStopTheAScanFollowsItsCursorOntoAnotherBeam)
{
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("stopped"), 16, 1024, 100.0);
    session::Session* s = sessionOf(file);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"), 0, QSize(480, 320),
        RecordedViewHost::Context::LiveTimeBased);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(playsLive(view));
    const auto beamOnShow = [&] {
        session::DatafeedMutexLocker lock(view);
        const datasource::SliceList drawn = view->lastSliceList();
        QVector<qint16> samples;
        if (drawn.slices.size() == 1) {
            const datasource::Slice& slice = drawn.slices.first();
            for (quint32 k = 0; k < slice.sampleQty(); ++k)
                samples.append(slice.at(k));
        }
        return samples;
    };
    const auto focalLaw = [&] {
        Transaction guard(true);
        return int(firstPointOf(view->masterCursor())->focalLaw()->value().value());
    };
    const auto moveTo = [&](int law) {
        Transaction guard;
        firstPointOf(view->masterCursor())->focalLaw()->setValue(datatype::IntegerIndex(law));
        return Transaction::finish();
    };
    for (int f = 0; f < 2; ++f)
        ASSERT_TRUE(drawOneFrame(emu, view));
    const int first = focalLaw();
    const QVector<qint16> lastFrame = beamOnShow();
    ASSERT_FALSE(lastFrame.isEmpty());
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    RecordedViewHost::settle(view);
    EXPECT_EQ(beamOnShow(), lastFrame);
    const int other = first < 8 ? 15 : 0;
    EXPECT_TRUE(RecordedViewHost::rendersAfter(view, [&] { ASSERT_TRUE(moveTo(other)); }, 10000))
        << "the A-scan drew nothing for its cursor's move";
    RecordedViewHost::settle(view);
    EXPECT_EQ(focalLaw(), other);
    EXPECT_NE(beamOnShow(), lastFrame) << "the A-scan stayed on the earlier beam";
    EXPECT_TRUE(RecordedViewHost::rendersAfter(view, [&] { ASSERT_TRUE(moveTo(first)); }, 10000));
    RecordedViewHost::settle(view);
    EXPECT_EQ(beamOnShow(), lastFrame) << "not the run's last frame";
}

// The value the frame's left ruler reads beside a row of the view's widget.
double leftRulerValueAt(YViewFrame* frame, int row)
{
    Ruler* ruler = frame->leftRuler();
    const int along = ruler->mapFromGlobal(frame->view()->widget()->mapToGlobal(QPoint(0, row))).y();
    const double at0 = ruler->pixelOf(0.0);
    const double at1 = ruler->pixelOf(1.0);
    return ruler->startValue() + (along - at0) / (at1 - at0) * (ruler->endValue() - ruler->startValue());
}

// The rulers the view's properties show, chosen as one.
void setRulers(YView* view, enums::viewoptions::Rulers::E rulers)
{
    Transaction guard;
    view->viewEntry()->options()->rulers()->setValue(enums::viewoptions::Rulers::Value(rulers));
}

// The row of the picture with the most pixels of `color`, and their count.
std::pair<int, int> densestRow(const QImage& picture, QRgb color)
{
    std::pair<int, int> densest {-1, 0};
    for (int y = 0; y < picture.height(); ++y) {
        int n = 0;
        for (int x = 0; x < picture.width(); ++x)
            n += (picture.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu) ? 1 : 0;
        if (n > densest.second)
            densest = {y, n};
    }
    return densest;
}

// Stopped, with no frame to come, a gate added (its tags take room) and a
// bottom ruler turned on change the A-scan's drawing area: its maps follow,
// so that the trace, its noise line and the gate lie where the amplitude
// ruler reads their values, and the gate added searches the run's last
// frame.
TEST_F(MeasureRecorded, AfterStopTheAScansTraceAndGatesFollowItsDrawingArea)
{
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("stoppedarea"), 16, 1024, 100.0);
    session::Session* s = sessionOf(file);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"), 0, QSize(480, 360),
        RecordedViewHost::Context::LiveTimeBased);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    setRulers(view, enums::viewoptions::Rulers::Left);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(playsLive(view));
    for (int f = 0; f < 2; ++f)
        ASSERT_TRUE(drawOneFrame(emu, view));
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    RecordedViewHost::settle(view);
    const Highest echo = highestDrawn(view);
    ASSERT_GT(percentOf(echo.value), 30.0);
    int echoSample = -1;
    {
        session::DatafeedMutexLocker lock(view);
        const datasource::Slice slice = view->lastSliceList().slices.value(0);
        for (quint32 k = 0; k < slice.sampleQty() && echoSample < 0; ++k)
            echoSample = slice.at(k) == echo.value ? int(k) : -1;
    }
    ASSERT_GE(echoSample, 40);
    const int renders = RecordedViewHost::renderCountOf(view);
    YViewCursorManager& manager = view->cursorManager();
    YViewCursor* gate = nullptr;
    const auto placeGate = [&](double level) {
        Transaction guard;
        session::Cursor* c = gate->sessionCursor();
        (*c->points())[1]->sample()->setValue(datatype::IntegerIndex(echoSample + 40));
        (*c->points())[0]->sample()->setValue(datatype::IntegerIndex(echoSample - 40));
        (*c->points())[0]->amplitude()->setValue(datatype::Amplitude(level));
        c->wasPositioned()->setValue(BaseType<bool>(true));
        ASSERT_TRUE(Transaction::finish());
    };
    struct Step
    {
        const char* what;
        double level;
    };
    for (const Step step : {Step {"a gate added", 25.0}, Step {"the bottom ruler", 25.0}, Step {"level 50", 50.0},
             Step {"level 78", 78.0}}) {
        SCOPED_TRACE(step.what);
        const QSize before = view->widget()->size();
        if (std::string(step.what) == "a gate added") {
            const QString name = manager.addGateCursor(-1);
            ASSERT_FALSE(name.isEmpty());
            gate = manager.cursorAt(manager.indexOfCursor(name));
            ASSERT_NE(gate, nullptr);
        } else if (std::string(step.what) == "the bottom ruler") {
            setRulers(view, enums::viewoptions::Rulers::BottomLeft);
        }
        placeGate(step.level);
        frame->UpdateViewTagsBar();
        RecordedViewHost::settle(view);
        if (step.level == 25.0)
            EXPECT_NE(view->widget()->size(), before) << "the drawing area stayed as it was";
        EXPECT_EQ(QSize(view->renderData().width(), view->renderData().height()), view->widget()->size());
        const QImage picture = RecordedViewHost::grabView(frame);
        RecordedViewHost::saveScreenshot(picture,
            QStringLiteral("stopped-ascan-%1.png").arg(QString::fromLatin1(step.what).replace(' ', '-')));

        // The echo's top where the ruler reads its height.
        const Highest drawn = highestDrawn(view);
        EXPECT_EQ(drawn.value, echo.value) << "not the run's last frame";
        // The gate's mark of its peak covers the trace's top rows.
        EXPECT_NEAR(topOfTraceShown(view), drawn.row, 3);
        EXPECT_NEAR(leftRulerValueAt(frame, drawn.row), percentOf(drawn.value), 1.0);
        // The noise line, the densest row of the trace, at the ruler's 0.
        const std::pair<int, int> noise = densestRow(picture, 0x00FF00u);
        EXPECT_GT(noise.second, picture.width() / 3) << "no noise line in sight";
        EXPECT_NEAR(leftRulerValueAt(frame, noise.first), 0.0, 2.0) << "noise line at row " << noise.first;
        // The gate's line at its level on the ruler.
        int x = 0;
        int y = 0;
        {
            Transaction guard(true);
            view->cursorPosToPixel((*gate->sessionCursor()->points())[0], x, y);
        }
        EXPECT_NEAR(leftRulerValueAt(frame, y), step.level, 1.0) << "gate at row " << y;
        bool drawnAtLevel = false;
        for (int k = -1; k <= 1; ++k)
            drawnAtLevel = drawnAtLevel || hasColorNear(picture, x + 5, y + k, gate->color(), 0);
        EXPECT_TRUE(drawnAtLevel) << "no gate line at row " << y;
        // And it reads the echo it covers.
        Transaction guard(true);
        auto* g = static_cast<session::Gate*>(gate->sessionCursor());
        EXPECT_EQ(g->rawPeakFound()->value().value(), percentOf(echo.value) > step.level);
        if (percentOf(echo.value) > step.level)
            EXPECT_NEAR(g->rawPeak()->amplitude()->value().value(), percentOf(echo.value), 0.5);
    }
    EXPECT_GT(RecordedViewHost::renderCountOf(view), renders);
}

// Live and encoded: the encoded thickness B-scan draws as the probe moves,
// a frame on each of the 21 cells.
TEST_F(MeasureRecorded, LiveEncodedTheThicknessBScanDrawsAsTheProbeMoves)
{
    constexpr int kCells = 21;
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("encoded"), 16, 1024, 100.0);
    {
        Transaction guard;
        config::EncodersConfig* encoders = file->config()->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        encoders->scanAxis()->start()->setValue(datatype::Position(0.0));
        encoders->scanAxis()->stop()->setValue(datatype::Position(20.0));
        encoders->scanAxis()->step()->setValue(datatype::Length(1.0));
    }
    YViewFrame* frame = mHost.show(file, QStringLiteral("YThicknessBScanEnc"), 0, QSize(480, 320),
        RecordedViewHost::Context::LiveEncoded);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    const int interface = int(SampleData::InterfaceAt);
    session::Gate* measure = addGate(view, QStringLiteral("measure"), interface + 300, 1000, 25.0);
    session::Gate* reference = addGate(view, QStringLiteral("reference"), interface - 80, interface + 80, 25.0);
    {
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(measure->objectName());
        view->viewEntry()->referenceCursor()->setVariantValue(reference->objectName());
    }
    session::Session* s = sessionOf(file);
    FakeView delivered;
    ASSERT_TRUE(s->connectFrameReceiver(&delivered, "1executePipelineLive(zel::session::Frame)"));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return !s->isDeviceIdle(); }, 10000));
    // The view's thread takes frames before the first is made: one sent
    // earlier would never reach the view. Counting receivers does not tell:
    // others join when the file plays.
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->receivesLiveFrames(); }, 10000));
    // The view draws only once it knows the file plays: it learns that on
    // the GUI thread, and a frame it takes before is passed over for good.
    ASSERT_TRUE(waitUntil([&] { return view->userState() == enums::UserState::Play; }, 10000));
    // One frame a cell; the view draws once at least after each frame came,
    // before the probe moves on.
    for (int cell = 0; cell < kCells; ++cell) {
        const int position = cell * 1000;
        const int renders = view->viewThread()->renderCount();
        emu->setEncoderPositions(&position, nullptr);
        emu->allowFrames(1);
        ASSERT_TRUE(waitUntil([&] {
            return delivered.ids().size() >= size_t(cell + 1) && view->viewThread()->renderCount() > renders;
        }, 10000)) << "cell " << cell << ": " << delivered.ids().size() << " frames delivered";
    }
    RecordedViewHost::saveScreenshot(RecordedViewHost::grab(frame), QStringLiteral("live-thicknessbscanenc.png"));
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    EXPECT_EQ(delivered.ids().size(), size_t(kCells));
    EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
}

// The A-scan's TCG, DAC, DGS and interface-gate cursors come with their
// scan leaves and go with them.
TEST_F(MeasureRecorded, TheAScanSizingAndInterfaceCursorsFollowTheirLeaves)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    YViewCursorManager& manager = view->cursorManager();
    using CT = enums::CursorType;
    const auto leaf = [this](std::function<void(config::Scan*, bool)> set) {
        return [this, set](bool on) {
            Transaction guard;
            set(static_cast<config::Scan*>(mFile->config()->scans()->children().first()), on);
        };
    };
    const struct
    {
        const char* name;
        int type;
        std::function<QString()> add;
        std::function<void(bool)> set;
    } cases[] = {
        {"TCG", CT::TCGCursor, [&] { return manager.addTcgCursor(); },
            leaf([](config::Scan* s, bool on) { s->tcg().tcg()->active()->setValue(BaseType<bool>(on)); })},
        {"DAC", CT::DACCursor, [&] { return manager.addDacCursor(); },
            leaf([](config::Scan* s, bool on) { s->dac().dacActive()->setValue(BaseType<bool>(on)); })},
        {"DGS", CT::DGSCursor, [&] { return manager.addDgsCursor(); },
            leaf([](config::Scan* s, bool on) { s->dgs().dgsActive()->setValue(BaseType<bool>(on)); })},
        {"interface gate", CT::IFTGate, [&] { return manager.addIFTGateCursor(); },
            leaf([](config::Scan* s, bool on) { s->ift().iftActive()->setValue(BaseType<bool>(on)); })},
    };
    const auto shown = [&](int type) {
        YViewCursor* cursor = manager.cursorOfType(type);
        if (!cursor)
            return false;
        auto* curve = dynamic_cast<YCurveCursor*>(cursor);
        return curve ? curve->isShown() : cursor->isVisible();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(false);
        EXPECT_TRUE(c.add().isEmpty());
        EXPECT_FALSE(manager.hasCursorOfType(c.type));
        c.set(true);
        ASSERT_FALSE(c.add().isEmpty());
        ASSERT_TRUE(waitUntil([&] { return shown(c.type); }, 3000));
        c.set(false);
        EXPECT_TRUE(waitUntil([&] { return !shown(c.type); }, 3000));
    }
}


// The first scan of the recording, or its TOFD scan.
config::Scan* recordedScan(config::File* file, int index = 0)
{
    return static_cast<config::Scan*>(file->config()->scans()->children().at(index));
}

// The A-scan's rows follow the display range preference as soon as it
// changes, and the amplitude ruler with them: 100 % of full screen stays the
// ruler's 100 %.
TEST_F(MeasureRecorded, TheAScanScaleFollowsTheDisplayRangeAtOnce)
{
    using Range = enums::Prefs::AScanDisplayRange;
    setPreference("aScanDisplayRange", unsigned(Range::Range100));
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    const auto rowOf100 = [view] {
        session::DatafeedMutexLocker lock(view);
        return view->renderData().axisPixelMap().value(16376, -1);
    };
    // The maps are built once the view has its size.
    ASSERT_TRUE(waitUntil([&] { return view->renderData().height() > 100 && rowOf100() >= 0; }, 20000));
    RecordedViewHost::settle(view);
    const auto pixelsPerAmplitude = [view] {
        session::DatafeedMutexLocker lock(view);
        const auto* p = view->renderData().properties<AScanViewProperties>();
        return p ? p->mPixelsPerAmplitude : 0.0f;
    };
    const int height = view->renderData().height();
    ASSERT_GT(height, 100);
    EXPECT_EQ(rowOf100(), 0);
    const float atFull = pixelsPerAmplitude();
    const struct
    {
        Range::E range;
        double percent;
    } cases[] = {{Range::Range200, 200.0}, {Range::Range150, 150.0}, {Range::Range100, 100.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        setPreference("aScanDisplayRange", unsigned(c.range));
        RecordedViewHost::settle(view);
        // 100 % at (V - 1) - round((V - 1) / a x 16376), a the range's top.
        const int top = int(c.percent * 32752 * 0.005 + 0.5);
        const int expected = (height - 1) - int(std::lround(double(height - 1) / top * 16376));
        EXPECT_TRUE(waitUntil([&] { return rowOf100() == expected; }, 5000)) << rowOf100() << " for " << expected;
        EXPECT_NEAR(pixelsPerAmplitude(), atFull * 100.0 / c.percent, 1e-3 * atFull);
        // The ruler that reads it, on the next adjustment of the rulers.
        frame->AdjustRulers();
        float first = 0.0f, last = 0.0f;
        view->verticalRange(first, last);
        EXPECT_NEAR(last, c.percent, 1e-3);
        const double rulerTop = std::max(frame->leftRuler()->startValue(), frame->leftRuler()->endValue());
        EXPECT_NEAR(rulerTop, c.percent, 0.5);
    }
}

// The A-scan's amplitude grows upwards (to the right when the view stands
// on end): its ruler, its gate and the pointer dragging the gate all agree,
// in every orientation; the sound path follows the orientation's mirror.
TEST_F(MeasureRecorded, TheAScanRulerGateAndPointerReadTheSameAmplitude)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    YViewCursorManager& manager = view->cursorManager();
    const QString name = manager.addGateCursor(-1);
    ASSERT_FALSE(name.isEmpty());
    YViewCursor* gate = manager.cursorOfType(enums::CursorType::Gate);
    ASSERT_NE(gate, nullptr);
    // The value a ruler shows at a pixel of the view along it.
    const auto valueAt = [](const Ruler* ruler, double pixel, int extent) {
        const double fraction = pixel / (extent - 1);
        const double along = ruler->isReversed() ? 1.0 - fraction : fraction;
        return ruler->startValue() + (ruler->endValue() - ruler->startValue()) * along;
    };
    // The gate's level, on whichever axis the amplitude runs.
    const auto amplitudeAxis = [view]() -> const zel::cursor::Axis& {
        const zel::cursor::AxisPair& axes = view->cursorAxes();
        return axes.vertical.kind() == enums::Axis::Amplitude ? axes.vertical : axes.horizontal;
    };
    const auto level = [&] {
        Transaction guard(true);
        return amplitudeAxis().value(*(*gate->sessionCursor()->points())[0]);
    };
    const auto mouse = [](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        return QMouseEvent(type, at, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
    };
    const struct
    {
        int orientation;
        bool amplitudeUpwards;
        bool soundPathReversed;
    } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}, {3, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        setOption(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(c.orientation)));
        ASSERT_TRUE(waitUntil([&] { return view->orientation() == c.orientation; }, 3000));
        RecordedViewHost::settle(view);
        frame->AdjustRulers();
        const bool horizontal = c.orientation < 2;
        Ruler* amplitude = horizontal ? frame->leftRuler() : frame->bottomRuler();
        Ruler* soundPath = horizontal ? frame->bottomRuler() : frame->leftRuler();
        ASSERT_TRUE(amplitude && soundPath);
        const double low = std::min(amplitude->startValue(), amplitude->endValue());
        const double high = std::max(amplitude->startValue(), amplitude->endValue());
        ASSERT_NEAR(high, 100.0, 0.5);
        const QSize size(view->renderData().width(), view->renderData().height());
        const int extent = horizontal ? size.height() : size.width();
        // Top (or left) of the ruler: full scale upwards, zero rightwards.
        EXPECT_NEAR(valueAt(amplitude, 0, extent), c.amplitudeUpwards ? high : low, 0.5);
        EXPECT_NEAR(valueAt(amplitude, extent - 1, extent), c.amplitudeUpwards ? low : high, 0.5);
        EXPECT_EQ(soundPath->isReversed() != (soundPath->startValue() > soundPath->endValue()), c.soundPathReversed);

        // The gate at 80 % lies where the ruler reads 80 %.
        {
            Transaction guard;
            session::Cursor* cursor = gate->sessionCursor();
            for (int i = 0; i < cursor->points()->count(); ++i)
                amplitudeAxis().setValue(*(*cursor->points())[i], 80.0);
        }
        RecordedViewHost::settle(view);
        gate->setPosFromData();
        const QLine line = gate->pixelLine();
        const int across = horizontal ? line.y1() : line.x1();
        EXPECT_NEAR(valueAt(amplitude, across, extent), 80.0, 1.0) << "gate at pixel " << across;

        // Dragged by the pointer a tenth of the view towards full scale,
        // the gate reads about 90 %.
        const QPoint grab = (line.p1() + line.p2()) / 2;
        const QPoint to = horizontal ? grab - QPoint(0, size.height() / 10) : grab + QPoint(size.width() / 10, 0);
        QWidget widget;
        QMouseEvent hover = mouse(QEvent::MouseMove, grab, Qt::NoButton);
        manager.mouseMove(&widget, &hover);
        QMouseEvent press = mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
        ASSERT_TRUE(manager.mousePress(&widget, &press));
        QMouseEvent drag = mouse(QEvent::MouseMove, to, Qt::LeftButton);
        manager.mouseMove(&widget, &drag);
        QMouseEvent release = mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
        manager.mouseRelease(&widget, &release);
        EXPECT_NEAR(level(), 80.0 + 0.1 * (high - low), 1.0);

        // The arrow key towards full scale raises it too.
        const double dragged = level();
        QTest::keyClick(frame->viewWidget(), horizontal ? Qt::Key_Up : Qt::Key_Right);
        EXPECT_GT(level(), dragged);
    }
}

// The interface gate is the A-scan's own: there while "iftActive" is on and
// "iftCulling" off, gone otherwise; "iftCulling" applies while the interface
// is active.
TEST_F(MeasureRecorded, TheAScanShowsItsInterfaceGateWhileTheInterfaceIsSearched)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    RecordedViewHost::settle(view);
    YViewCursorManager& manager = view->cursorManager();
    const auto setIft = [this, view](bool active, bool culling) {
        {
            Transaction guard;
            recordedScan(mFile)->ift().iftActive()->setValue(BaseType<bool>(active));
        }
        setOption(view, "iftCulling", culling);
        RecordedViewHost::settle(view);
    };
    const auto cullingApplies = [view] {
        Transaction guard(true);
        return view->viewEntry()->options()->iftCulling()->isApplicable();
    };
    const struct
    {
        bool active, culling, gate;
    } cases[] = {{true, false, true}, {true, true, false}, {true, false, true}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " culling " << c.culling);
        setIft(c.active, c.culling);
        EXPECT_TRUE(waitUntil([&] { return manager.hasCursorOfType(enums::CursorType::IFTGate) == c.gate; }, 3000));
        EXPECT_EQ(cullingApplies(), c.active);
    }
}

// The interface is searched in the interface gate as it is set now: moved,
// the gate finds it within its new window (at the window's end when nothing
// there reaches the threshold).
TEST_F(MeasureRecorded, TheAScanSearchesTheInterfaceWhereTheGateIsNow)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    config::Scan* scan = recordedScan(mFile);
    {
        Transaction guard;
        scan->ift().iftActive()->setValue(BaseType<bool>(true));
    }
    setOption(view, "iftCulling", false);
    RecordedViewHost::settle(view);
    const auto interface = [view] {
        session::DatafeedMutexLocker lock(view);
        const auto* p = view->renderData().properties<AScanViewProperties>();
        return p ? p->interfaceSample : -1;
    };
    for (const double startUs : {1.0, 3.0}) {
        SCOPED_TRACE(startUs);
        int first = 0, last = 0;
        {
            Transaction guard;
            scan->ift().iftGateStart()->setValue(datatype::Lapse(startUs));
            scan->ift().iftGateRange()->setValue(datatype::Lapse(1.0));
        }
        RecordedViewHost::settle(view);
        {
            Transaction guard(true);
            const double rate = scan->sampling().acquisitionFreq()->variantValue().toDouble()
                / scan->sampling().subSampling()->variantValue().toInt();
            first = int(scan->ift().iftGateStart()->variantValue().toDouble() / 1e6 * rate + 0.5);
            last = first + int(scan->ift().iftGateRange()->variantValue().toDouble() / 1e6 * rate + 0.5);
        }
        ASSERT_LT(first, last);
        view->refreshData();
        EXPECT_TRUE(waitUntil([&] { return interface() >= first && interface() <= last; }, 3000))
            << "interface at " << interface() << ", gate " << first << " to " << last;
    }
    {
        Transaction guard;
        scan->ift().iftActive()->setValue(BaseType<bool>(false));
    }
    RecordedViewHost::settle(view);
}

// Each sizing curve's "Show" option applies while its curve is accepted and
// on; its cursor is on the A-scan exactly while the option and the curve are.
TEST_F(MeasureRecorded, TheAScanSizingCurveCursorsFollowTheirShowOptions)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    RecordedViewHost::settle(view);
    YViewCursorManager& manager = view->cursorManager();
    using CT = enums::CursorType;
    using Status = enums::CalibrationStatus;
    const struct
    {
        const char* name;
        const char* show;
        int type;
        std::function<config::CalibrationStatus*(config::Scan*)> status;
        std::function<param::Param*(config::Scan*)> active;
    } curves[] = {
        {"DAC", "dacShow", CT::DACCursor, [](config::Scan* s) -> config::CalibrationStatus* { return s->dac().dacCalStatus(); },
            [](config::Scan* s) -> param::Param* { return s->dac().dacActive(); }},
        {"DGS", "dgsShow", CT::DGSCursor, [](config::Scan* s) -> config::CalibrationStatus* { return s->dgs().dgsCalStatus(); },
            [](config::Scan* s) -> param::Param* { return s->dgs().dgsActive(); }},
        {"TCG", "tcgShow", CT::TCGCursor, [](config::Scan* s) -> config::CalibrationStatus* { return s->tcg().tcg()->calStatus(); },
            [](config::Scan* s) -> param::Param* { return s->tcg().tcg()->active(); }},
    };
    const auto applies = [view](const char* name) {
        Transaction guard(true);
        return (*view->viewEntry()->options())[QLatin1String(name)]->isApplicable();
    };
    for (const auto& curve : curves) {
        SCOPED_TRACE(curve.name);
        const struct
        {
            int status;
            bool active, show, applicable, cursor;
        } steps[] = {
            {Status::Accepted, true, true, true, true},
            {Status::Accepted, true, false, true, false},
            {Status::Accepted, true, true, true, true},
            {Status::Partial, true, true, false, true},
            {Status::Accepted, false, true, false, false},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << "status " << step.status << " active " << step.active << " show "
                                            << step.show);
            {
                Transaction guard;
                config::Scan* s = recordedScan(mFile);
                curve.status(s)->setValue(Status::Value(Status::E(step.status)));
                curve.active(s)->setVariantValue(step.active);
            }
            setOption(view, curve.show, step.show);
            RecordedViewHost::settle(view);
            EXPECT_TRUE(waitUntil([&] { return manager.hasCursorOfType(curve.type) == step.cursor; }, 3000));
            EXPECT_EQ(applies(curve.show), step.applicable);
        }
        setOption(view, curve.show, false);
        RecordedViewHost::settle(view);
    }
}

// A TOFD A-scan draws depth 0, the back wall, the lateral-wave window and the
// removal zone where the scan puts them; another scan's A-scan none.
TEST_F(MeasureRecorded, TheTofdAScanPlacesItsMarksFromTheScan)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 1, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    RecordedViewHost::settle(view);
    const auto marks = [view] {
        session::DatafeedMutexLocker lock(view);
        const auto* p = view->renderData().properties<AScanViewProperties>();
        return p ? *p : AScanViewProperties();
    };
    auto* tofd = dynamic_cast<config::TOFD*>(recordedScan(mFile, 1));
    ASSERT_NE(tofd, nullptr);
    double start = 0.0, stop = 0.0;
    {
        Transaction guard;
        start = tofd->startTime()->variantValue().toDouble();
        stop = tofd->stopTime()->variantValue().toDouble();
        tofd->lateralWavePosition()->setVariantValue(start + 0.25 * (stop - start));
        tofd->lateralWaveIFTTolerance()->setVariantValue(0.05 * (stop - start));
        tofd->lwRemovalZoneStart()->setVariantValue(start + 0.5 * (stop - start));
        tofd->lwRemovalZoneRange()->setVariantValue(0.1 * (stop - start));
    }
    ASSERT_LT(start, stop);
    RecordedViewHost::settle(view);
    AScanViewProperties p = marks();
    EXPECT_TRUE(p.tofdMarks);
    EXPECT_GE(p.surfaceFraction, 0.0);
    EXPECT_LT(p.surfaceFraction, p.backWallFraction) << "the back wall lies below the surface";
    EXPECT_FALSE(p.straighteningMarks);
    EXPECT_FALSE(p.lwRemovalMarks);
    EXPECT_TRUE(p.lwPositivePolarity);
    // The part's thickness moves the back wall.
    double thickness = 0.0;
    {
        Transaction guard;
        thickness = mFile->config()->part()->thickness()->variantValue().toDouble();
        mFile->config()->part()->thickness()->setVariantValue(thickness * 0.5);
    }
    RecordedViewHost::settle(view);
    EXPECT_LT(marks().backWallFraction, p.backWallFraction);
    {
        Transaction guard;
        mFile->config()->part()->thickness()->setVariantValue(thickness);
        tofd->activateStraightening()->setVariantValue(true);
        tofd->showStraighteningIndicators()->setVariantValue(true);
        tofd->lwRemovalActive()->setVariantValue(true);
        tofd->lwRemovalIndicators()->setVariantValue(true);
    }
    RecordedViewHost::settle(view);
    p = marks();
    EXPECT_TRUE(p.straighteningMarks);
    // The leaves keep their own precision.
    EXPECT_NEAR(p.lwWindowStart, 0.20, 1e-4);
    EXPECT_NEAR(p.lwWindowEnd, 0.30, 1e-4);
    EXPECT_TRUE(p.lwRemovalMarks);
    EXPECT_NEAR(p.lwRemovalStart, 0.5, 1e-4);
    EXPECT_NEAR(p.lwRemovalEnd, 0.6, 1e-4);
    // The removal turned off alone takes its marks away.
    {
        Transaction guard;
        tofd->lwRemovalActive()->setVariantValue(false);
    }
    RecordedViewHost::settle(view);
    EXPECT_TRUE(waitUntil([&] { return !marks().lwRemovalMarks; }, 3000));
    {
        Transaction guard;
        tofd->activateStraightening()->setVariantValue(false);
    }

    YViewFrame* other = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(other, nullptr);
    RecordedViewHost::settle(other->view());
    {
        session::DatafeedMutexLocker lock(other->view());
        const auto* q = other->view()->renderData().properties<AScanViewProperties>();
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->tofdMarks);
        EXPECT_DOUBLE_EQ(q->surfaceFraction, 0.0);
        EXPECT_DOUBLE_EQ(q->backWallFraction, 0.0);
        EXPECT_TRUE(q->lwPositivePolarity);
    }
}

// Opens the A-scan's settings builder to the test.
struct AScanSettings : YAScan
{
    using YAScan::extractorSettings;
};

// A TOFD A-scan is straightened on the lateral wave, as the TOFD view is:
// its extractor looks for the wave's peak of the scan's polarity within the
// tolerance and puts it at the wave's own sample; unstraightened it aligns
// nothing. Another scan's A-scan keeps the interface window of its scan.
TEST_F(MeasureRecorded, TheTofdAScanIsStraightenedOnTheLateralWave)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YAScan"), 1, QSize(480, 320));
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<YAScan*>(frame->view());
    ASSERT_NE(view, nullptr);
    RecordedViewHost::settle(view);
    auto* tofd = dynamic_cast<config::TOFD*>(recordedScan(mFile, 1));
    ASSERT_NE(tofd, nullptr);
    const auto built = [](YAScan* ascan) {
        datasource::ExtractorSettings settings;
        session::DatafeedMutexLocker lock(ascan);
        Transaction guard(true);
        (ascan->*&AScanSettings::extractorSettings)(guard, settings);
        return settings;
    };
    const struct
    {
        bool straighten;
        enums::LWPeakPolarity::E polarity;
    } cases[] = {{false, enums::LWPeakPolarity::Positive}, {true, enums::LWPeakPolarity::Positive},
        {true, enums::LWPeakPolarity::Negative}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "straighten " << c.straighten << " polarity " << c.polarity);
        double start = 0.0, stop = 0.0, position = 0.0, tolerance = 0.0, buckets = 0.0;
        int index = 0;
        {
            Transaction guard;
            start = tofd->startTime()->variantValue().toDouble();
            stop = tofd->stopTime()->variantValue().toDouble();
            tofd->lateralWavePosition()->setVariantValue(start + 0.253 * (stop - start));
            tofd->lateralWaveIFTTolerance()->setVariantValue(0.05 * (stop - start));
            tofd->lateralWaveIFTPeakPolarity()->setValue(enums::LWPeakPolarity::Value(c.polarity));
            tofd->activateStraightening()->setVariantValue(c.straighten);
        }
        RecordedViewHost::settle(view);
        {
            Transaction guard(true);
            position = tofd->lateralWavePosition()->variantValue().toDouble();
            tolerance = tofd->lateralWaveIFTTolerance()->variantValue().toDouble();
            buckets = tofd->sampling().bucketsPerBeam()->variantValue().toDouble();
            index = tofd->index()->variantValue().toInt();
        }
        ASSERT_LT(start, stop);
        const auto fraction = [&](double time) { return (time - start) / (stop - start) * buckets; };
        const datasource::ExtractorSettings s = built(view);
        EXPECT_EQ(int(s.scanIndex), index);
        const datasource::GateWindow& wave = s.iftGate;
        EXPECT_EQ(wave.enabled, c.straighten);
        EXPECT_EQ(int(wave.first), c.straighten ? int(fraction(position - tolerance)) : 0);
        EXPECT_EQ(int(wave.last), c.straighten ? int(fraction(position + tolerance)) : 0);
        EXPECT_EQ(int(wave.reference), c.straighten ? qRound(fraction(position)) : 0);
        EXPECT_EQ(int(wave.threshold), c.straighten ? (c.polarity == enums::LWPeakPolarity::Positive ? 1 : -1) : 0);
        EXPECT_EQ(int(wave.mode), c.straighten ? 0 : 1);
        EXPECT_FALSE(wave.absolute);
        EXPECT_TRUE(s.isValid());
    }

    // Another scan: the interface window of its own interface gate.
    YViewFrame* other = mHost.show(mFile, QStringLiteral("YAScan"), 0, QSize(480, 320));
    ASSERT_NE(other, nullptr);
    auto* plain = dynamic_cast<YAScan*>(other->view());
    ASSERT_NE(plain, nullptr);
    RecordedViewHost::settle(plain);
    EXPECT_EQ(int(built(plain).iftGate.mode), 1);
    EXPECT_EQ(built(plain).iftGate.enabled, false);
    {
        Transaction guard;
        tofd->activateStraightening()->setVariantValue(false);
    }
}

// "Depth Mode" of the "depthPath" option turns the sound-path axis into
// depth on the views that offer it, rulers included; the colouring switch
// "depthPathMode" leaves their axes alone.
TEST_F(MeasureRecorded, DepthModeShowsTheSoundPathAsDepth)
{
    registerViewKinds();
    const struct
    {
        const char* className;
        RecordedViewHost::Context context;
    } kinds[] = {
        {"YAScan", RecordedViewHost::Context::Analysis},
        {"YDScan", RecordedViewHost::Context::Analysis},
        {"YScrollingBScan", RecordedViewHost::Context::LiveTimeBased},
        {"YDScanEncScrolling", RecordedViewHost::Context::LiveEncoded},
    };
    using Kind = enums::Axis;
    const auto kindsShown = [](YViewFrame* f) {
        return QList<int> {f->view()->horizontalAxis().kind(), f->view()->verticalAxis().kind(),
            f->leftRuler()->axis().kind(), f->bottomRuler()->axis().kind()};
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.className);
        YViewFrame* frame = mHost.show(mFile, QLatin1String(k.className), 0, QSize(480, 320), k.context);
        ASSERT_NE(frame, nullptr);
        YView* view = frame->view();
        RecordedViewHost::settle(view);
        {
            Transaction guard(true);
            ASSERT_TRUE(view->viewEntry()->options()->depthPath()->isApplicable());
        }
        const QList<int> path = kindsShown(frame);
        ASSERT_TRUE(path.contains(Kind::MetalPath));
        ASSERT_FALSE(path.contains(Kind::Z));
        setOption(view, "depthPathMode", 1u);
        RecordedViewHost::settle(view);
        frame->AdjustRulers();
        EXPECT_EQ(kindsShown(frame), path) << "the colouring switch";
        setOption(view, "depthPathMode", 0u);
        setOption(view, "depthPath", 1u);
        RecordedViewHost::settle(view);
        frame->AdjustRulers();
        QList<int> depth = path;
        std::replace(depth.begin(), depth.end(), int(Kind::MetalPath), int(Kind::Z));
        EXPECT_EQ(kindsShown(frame), depth);
        setOption(view, "depthPath", 0u);
        RecordedViewHost::settle(view);
        frame->AdjustRulers();
        EXPECT_EQ(kindsShown(frame), path);
        mHost.close(frame);
    }
}

// The three thickness kinds show the sound path as depth whatever the
// colouring switch "depthPathMode" says: the option that decides it,
// "depthPath", is "Depth Mode" for them and not theirs to change. Their axes
// and rulers read Z, never Metal Path, and the live kinds' sound-path ruler
// reads the depths the recorded kind's reads.
TEST_F(MeasureRecorded, TheThicknessKindsReadDepthInEitherColouring)
{
    registerViewKinds();
    const struct
    {
        const char* className;
        RecordedViewHost::Context context;
    } kinds[] = {
        {"YThicknessBScan", RecordedViewHost::Context::Analysis},
        {"YThicknessBScanEnc", RecordedViewHost::Context::LiveEncoded},
        {"YThicknessBScanScrolling", RecordedViewHost::Context::LiveTimeBased},
    };
    using Kind = enums::Axis;
    double recordedEnd = 0.0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.className);
        YViewFrame* frame = mHost.show(mFile, QLatin1String(k.className), 0, QSize(640, 320), k.context);
        ASSERT_NE(frame, nullptr);
        YView* view = frame->view();
        ASSERT_STREQ(view->metaObject()->className(), k.className);
        RecordedViewHost::settle(view);
        {
            Transaction guard(true);
            EXPECT_EQ(view->viewEntry()->options()->depthPath()->variantValue().toInt(), 1);
        }
        for (const unsigned colouring : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "depthPathMode " << colouring);
            setOption(view, "depthPathMode", colouring);
            RecordedViewHost::settle(view);
            frame->AdjustRulers();
            const bool horizontal = view->horizontalAxis().kind() != Kind::ScanEncoder
                && view->horizontalAxis().kind() != Kind::Frame;
            const zel::cursor::Axis path = horizontal ? view->horizontalAxis() : view->verticalAxis();
            Ruler* ruler = horizontal ? frame->bottomRuler() : frame->leftRuler();
            EXPECT_EQ(path.kind(), Kind::Z);
            EXPECT_EQ(ruler->axis().kind(), Kind::Z);
            const double end = std::max(ruler->startValue(), ruler->endValue());
            if (recordedEnd == 0.0)
                recordedEnd = end;
            EXPECT_NEAR(end, recordedEnd, 0.05);
        }
        setOption(view, "depthPathMode", 0u);
        mHost.close(frame);
    }
    // The depth of the window's end down an angled law, not its sound path.
    double rangeEnd = 0.0;
    {
        Transaction guard(true);
        config::Scan* scan = mFile->config()->scans()->at(0);
        rangeEnd = scan->paths().startPath()->value().value() + scan->paths().rangePath()->value().value();
    }
    EXPECT_GT(recordedEnd, 0.0);
    EXPECT_LT(recordedEnd, rangeEnd - 0.05);
}

// Following a gate that no view has placed yet leaves it where it is: the
// gate's first placement is that of the view that draws it, and an A-scan
// beside the thickness view keeps its gate.
TEST_F(MeasureRecorded, TheThicknessViewLeavesAnUnplacedGateWhereItIs)
{
    YViewFrame* frame = mHost.show(mFile, QStringLiteral("YThicknessBScan"), 0, QSize(640, 320));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    RecordedViewHost::settle(view);
    const int samples = int(mData->scan(0).samples);
    session::Gate* gate = addGate(view, QStringLiteral("unplaced"), samples / 10, samples / 5, 40.0);
    QList<double> before;
    {
        Transaction guard;
        gate->wasPositioned()->setValue(BaseType<bool>(false));
        for (param::Param* p : gate->points()->children())
            before << static_cast<session::CursorPos*>(p)->metalPath()->value().value();
        view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
    }
    RecordedViewHost::settle(view);
    Transaction guard(true);
    EXPECT_FALSE(gate->wasPositioned()->value().value());
    QList<double> after;
    for (param::Param* p : gate->points()->children())
        after << static_cast<session::CursorPos*>(p)->metalPath()->value().value();
    EXPECT_EQ(after, before);
    EXPECT_DOUBLE_EQ(gate->startPoint()->amplitude()->value().value(), 40.0);
}

} // namespace
} // namespace viewtest
