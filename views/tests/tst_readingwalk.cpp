// Every reading of a sample's place or level, walked against the digitiser's
// axis: on each set-up one echo at a known sample of a known law, read by
// the program's own functions, compared with SampleAxis::pathOf (a depth:
// times the cos of that law's angle) and with the dB rule. A cursor kind
// without a row says in which test its readings are walked.
#include "views/tests/cursorkindsfixture.h"
#include "../../session/tests/readingwalksetups.h"

#include "views/class/kinds/ythicknessbscan.h"
#include "views/class/kinds/ythicknessbscanenc.h"
#include "views/class/kinds/ythicknessbscanscrolling.h"
#include "views/class/yslscan/sectorialscangrid.h"
#include "views/draw/cursors/boxstatistics.h"
#include "views/draw/cursors/ybox.h"
#include "views/draw/cursors/ygatecursor.h"
#include "views/draw/cursors/referencelevel.h"
#include "views/draw/cursors/thicknessreading.h"
#include "views/process/squareboxprocess.h"

#include "session/csv/datacsvdoc.h"

#include "config/csv/depthcscancsvdoc.h"
#include "config/csv/thicknesscsvdoc.h"
#include "config/csv/viewdatacsvdoc.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanfocallaws.h"
#include "config/scans/scanpa.h"
#include "config/scans/scanpathsleaves.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/sscan.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/abstractstepqobject.h"
#include "vorl/framedata.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace cursortest;
using CT = enums::CursorType;
using zel::datasource::Slice;
using zel::datasource::SliceList;

namespace {

using readingwalk::Echo;
using readingwalk::WalkSetup;

// One reading to walk: the cursor kind that shows it, the words a failure is traced with, and the
// check itself. The check returns nothing, so a failed ASSERT inside it ends that row alone and
// the walk goes on to the next. Several rows may carry the same kind.
struct Row
{
    CT::E kind;
    const char* reading;
    std::function<void(const Echo&)> read;
};

// By the level rule 200 * code / 32752 this code reads 200 * 12000 / 32752 = 73.278 percent. Its
// half, 6000, serves as the weaker echo in one box row and as the gate threshold in the thickness
// row, so both stay in step if the code changes.
constexpr qint16 kEchoCode = 12000;

// The window the exports find their file from and a sectorial view of the
// scan (sound path across, law down), set while a set-up is walked; the
// fixture makes the other views a row needs.
QWidget* sWindow = nullptr;
// The rows sit in a static table and capture nothing, so they reach the fixture's objects through
// these variables. The pointers are borrowed: they hold from prepare() until TearDown() sets them
// back to null, and prepare() sets them anew for each set-up.
FakeView* sView = nullptr;
std::function<FakeView*(int type)> sMakeView;
std::function<FakeAScan*(const Echo&)> sMakeAScan;
QString sFileId;

// A cursor of the view's manager made as the user makes it, placed through
// the view's axes on the echo's path and law.
YViewCursor* placedOnTheEcho(const Echo& e, const QString& name)
{
    YViewCursor* c = sView->cursorManager().cursorAt(sView->cursorManager().indexOfCursor(name));
    EXPECT_TRUE(c);
    // EXPECT with an early return stands here because an ASSERT cannot be used in a function that
    // returns a value. The null goes on to expectOnTheEcho, whose first ASSERT stops the row.
    if (!c)
        return nullptr;
    Transaction guard;
    session::CursorPos* p = (*c->sessionCursor()->points())[0];
    const cursor::AxisPair& axes = sView->cursorManager().axisPair();
    // The position is given as path and law, never as a sample. The sample that expectOnTheEcho
    // compares therefore has to be worked out from the path by the code under test, on the
    // digitiser's spacing.
    axes.horizontal.setValue(*p, e.path());
    axes.vertical.setValue(*p, double(e.law));
    c->sessionCursor()->wasPositioned()->setValue(BaseType<bool>(true));
    Transaction::finish();
    return c;
}

// The place and the level a cursor on the echo reads: its point's sample,
// sound path and depth down its law (the leaves hold single precision), and
// its peak of a frame with the echo there; with no sample there, no peak.
void expectOnTheEcho(const Echo& e, YViewCursor* c)
{
    ASSERT_TRUE(c);
    {
        Transaction guard(true);
        session::CursorPos* p = (*c->sessionCursor()->points())[0];
        EXPECT_EQ(p->focalLaw()->value().value(), e.law);
        EXPECT_EQ(p->sample()->value().value(), e.sample);
        EXPECT_FLOAT_EQ(float(p->metalPath()->value().value()), float(e.path()));
        EXPECT_FLOAT_EQ(float(p->zUser()->value().value()), float(e.depth()));
    }
    sView->setStepTypes(zel::datasource::ScanExtractorType, zel::datasource::SingleCumulatorType);
    // The order matters: the frame with the echo comes first and the empty one second, on the same
    // cursor. The second pass thereby also shows that a peak found earlier does not linger once
    // the sample is gone.
    for (const bool echo : {true, false}) {
        SCOPED_TRACE(echo ? "the echo's frame" : "no sample there");
        Slice frame(quint32(e.beams * e.buckets), 0, 0);
        // A beam view's slice is laid out law by law, so a sample's cell is law * buckets +
        // sample: law 2, sample 40 of 100 buckets is cell 240. The code 32755 marks a cell without
        // a sample, and no peak may come of it.
        frame.setSample(quint32(e.law * e.buckets + e.sample), echo ? kEchoCode : qint16(32755));
        SliceList list;
        list.slices.append(frame);
        sView->feed(list);
        // What the measurements show: the peak as the cursor publishes it.
        c->updatePeakFlankPos();
        Transaction guard(true);
        session::Cursor* cursor = c->sessionCursor();
        EXPECT_EQ(cursor->rawPeakFound()->value().value(), echo);
        EXPECT_EQ(cursor->peakFound()->value().value(), echo);
        // Without a sample just the two found flags are checked; the peak's amplitude, path and
        // depth are compared for the echo's frame alone.
        if (!echo)
            continue;
        EXPECT_FLOAT_EQ(float(cursor->peak()->amplitude()->value().value()), float(200.0 * kEchoCode / 32752.0));
        EXPECT_FLOAT_EQ(float(cursor->peak()->metalPath()->value().value()), float(e.path()));
        EXPECT_FLOAT_EQ(float(cursor->peak()->zUser()->value().value()), float(e.depth()));
    }
}

// A frame of one block of `beams` x `samples`, `fill` giving each sample.
QByteArray frameOf(quint32 beams, quint32 samples, const std::function<qint16(quint32, quint32)>& fill)
{
    // The block is zeroed first, so the beam headers, which are not written below, stay zero, and
    // just the scan header and the samples carry values.
    QByteArray bytes(int(zel::vorl::ScanHeader::partSize(beams, samples, 0)), '\0');
    zel::vorl::ScanHeader h;
    h.frameCounter = 1;
    h.scanQty = 1;
    h.beamQty = beams;
    h.samplesPerBeam = samples;
    h.headerMarker = 1;
    h.write(bytes.data());
    // The samples start behind the scan header and one beam header per beam. Four beams, for
    // example, put the first sample at Size + 4 * BeamHeaderSize.
    char* out = bytes.data() + zel::vorl::ScanHeader::Size + zel::vorl::ScanHeader::BeamHeaderSize * beams;
    for (quint32 b = 0; b < beams; ++b) {
        for (quint32 j = 0; j < samples; ++j) {
            // The sample goes through an unsigned type so that the shift and mask work on plain
            // bits for negative codes too. The low byte is written first: 12000 is 0x2EE0 and
            // becomes E0, 2E.
            const quint16 u = quint16(fill(b, j));
            out[2 * (b * samples + j)] = char(u & 0xFF);
            out[2 * (b * samples + j) + 1] = char(u >> 8);
        }
    }
    return bytes;
}

// The box statistics' inputs for the echo's scan, without a box: a row that needs one sets rect1
// itself. The exit points are passed by address, so the Echo must outlive the returned inputs; the
// rows use them while their Echo argument is alive.
BoxStatsInputs boxInputs(const Echo& e)
{
    BoxStatsInputs in;
    in.bucketsPerBeam = e.buckets;
    in.beamQty = e.beams;
    in.beams = &e.exits;
    in.axis = e.axis;
    in.startPath = e.startPath;
    in.rangePath = e.rangePath;
    in.dbAttenuation = 50.0;
    return in;
}

// A frame of gated columns, one per law: the reference detection at a
// third of the echo's sample, the measured one on it.
SliceList referencedColumns(const Echo& e, int front)
{
    Slice column(quint32(e.beams), 0, 0);
    // Each cell's peak index is its own number, so cell k stands for law k. Both gate indices are
    // the same in every cell, which leaves the law's angle as the one thing that tells the depths
    // of two cells apart.
    QVector<qint32> laws(e.beams, 0);
    for (int k = 0; k < e.beams; ++k) {
        column.setSample(quint32(k), kEchoCode);
        laws[k] = k;
    }
    column.setPeakIndices(laws);
    column.setFirstGateIndices(QVector<qint32>(e.beams, front));
    column.setSecondGateIndices(QVector<qint32>(e.beams, e.sample));
    SliceList list;
    list.slices.append(column);
    return list;
}

// The depth down the echo's law of a gap of samples from its window's start:
// a gap is a length of that many spacings, without the first sample's path.
double depthOfGap(const Echo& e, int gap)
{
    // The start path is put back because depthOf takes a path on the axis, not a length. With the
    // detections at samples 13 and 40 the gap is 27 spacings; taking the path of sample 27 instead
    // would count the first sample's path into the length.
    return e.depthOf(e.law, e.startPath + gap * e.axis.spacing());
}

// A thickness kind as the frame shows it: sound path as depth ("depthPath"
// is "Depth Mode" for these kinds), here in the amplitude colouring.
template <class V> void expectTheThicknessAxisReadsTheEchosDepth(const Echo& e)
{
    // The view under test is built here for the file and scan of the set-up, and its options are
    // written before updateParamSysCritical() is called, so that the axes read afterwards belong
    // to those options.
    V view(sFileId, e.scanName, QString());
    {
        Transaction guard;
        session::ViewOptions2dData* o = view.viewEntry()->options();
        o->depthPath()->setVariantValue(1u);
        o->depthPathMode()->setVariantValue(0u);
        Transaction::finish();
    }
    view.updateParamSysCritical();
    // The depth may lie on either axis, depending on the kind, so the horizontal one is taken if
    // it is the Z axis and the vertical one otherwise. If neither is, the ASSERT on the kind below
    // stops the row.
    const bool across = view.horizontalAxis().kind() == enums::Axis::Z;
    const cursor::Axis depth = across ? view.horizontalAxis() : view.verticalAxis();
    ASSERT_EQ(depth.kind(), enums::Axis::Z);
    // A point on the echo reads its depth down its law on that axis, never
    // its sound path.
    YViewCursorManager& m = sView->cursorManager();
    YViewCursor* c = m.cursorAt(m.indexOfCursor(m.addCartesianCursor(-1)));
    ASSERT_TRUE(c);
    Transaction guard;
    session::CursorPos* p = (*c->sessionCursor()->points())[0];
    // The point belongs to a cursor of the sectorial view and is set from sample and law. The
    // thickness view's axis is then merely asked what it reads for that position, so no cursor has
    // to be made in the thickness view.
    p->calculateFromUTPos(e.sample, e.law);
    EXPECT_FLOAT_EQ(float(depth.value(*p)), float(e.depth()));
}

// The table is built at the first call and shared by the walk and by the test that looks for kinds
// without a row. The rows of one set-up run in this order on the same scan and view, so a row that
// writes curves or points into the scan clears them at its end, or the next rows would read with
// them.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {CT::Box, "maximum's sample and place in a beam view",
            [](const Echo& e) {
                Slice frame(quint32(e.beams * e.buckets), 0, 0);
                frame.setSample(quint32(e.law * e.buckets + e.sample), kEchoCode);
                SliceList list;
                list.slices.append(frame);
                BoxStatsInputs in = boxInputs(e);
                // The box is given as corner and size: from -1e6 over a length of 2e6 it covers
                // everything on both axes. No sample can fall outside it, so the row tests the
                // place of the maximum and not the box's edge.
                in.rect1 = zel::math::Box2d(-1e6, -1e6, 2e6, 2e6);
                BoxStats stats;
                DefectStats defect;
                ASSERT_TRUE(boxstatistics::beamStatistics(list, in, stats, defect));
                EXPECT_EQ(stats.maxSample, e.law * e.buckets + e.sample);
                EXPECT_NEAR(stats.maxPositionZ, e.depth(), 1e-9);
            }},
        {CT::Box, "the echo inside a box ending 2.5 samples past it, a stronger one past the box outside",
            [](const Echo& e) {
                const double z = e.depth();
                const double end = e.depthOf(e.law, e.axis.pathOf(e.sample + 2.5));
                Slice frame(quint32(e.beams * e.buckets), 0, 0);
                frame.setSample(quint32(e.law * e.buckets + e.sample), qint16(kEchoCode / 2));
                // The second echo has twice the code and lies half a spacing past the box's end:
                // with the echo at sample 40 the box ends at 42.5 and the stronger one is at 43. A
                // reading that draws the samples too close together can pull it inside, where it
                // would win the maximum. A set-up must leave at least three samples after the
                // echo, or this cell would belong to the next law.
                frame.setSample(quint32(e.law * e.buckets + e.sample + 3), kEchoCode);
                SliceList list;
                list.slices.append(frame);
                BoxStatsInputs in = boxInputs(e);
                // The last value is a height, not an end: z - 1e-3 plus end - z + 1e-3 gives
                // exactly end. The thousandth above the echo keeps rounding from leaving the echo
                // itself outside.
                in.rect1 = zel::math::Box2d(-1e6, z - 1e-3, 2e6, end - z + 1e-3);
                BoxStats stats;
                DefectStats defect;
                ASSERT_TRUE(boxstatistics::beamStatistics(list, in, stats, defect));
                EXPECT_EQ(stats.maxSample, e.law * e.buckets + e.sample);
            }},
        {CT::Box, "depth of a column's sample",
            [](const Echo& e) {
                // The column is just long enough to hold the echo's law as its last cell. The peak
                // index is the flat one, law * buckets + sample, from which the depth has to
                // recover both the law and the sample.
                Slice column(quint32(e.law + 1), 0, 0);
                QVector<qint32> peaks(e.law + 1, 0);
                peaks[e.law] = e.law * e.buckets + e.sample;
                column.setPeakIndices(peaks);
                SliceList list;
                list.slices.append(column);
                double depth = 0.0;
                ASSERT_TRUE(boxstatistics::sampleDepth(list, 0, e.law, boxInputs(e), depth));
                EXPECT_NEAR(depth, e.depth(), 1e-9);
            }},
        {CT::Box, "maximum in dB against the reference amplitude",
            [](const Echo&) {
                double db = 0.0;
                ASSERT_TRUE(boxstatistics::dbRelativeToReference(kEchoCode, 80.0, 6.0, db));
                // In numbers: 73.278 percent against 80 is -0.76 dB, and the 6 dB of gain offset
                // are subtracted, which gives -6.76 dB.
                EXPECT_NEAR(db, 20.0 * std::log10(200.0 * kEchoCode / 32752.0 / 80.0) - 6.0, 1e-9);
            }},
        {CT::Box, "the referenced peak: the gap between the gates down the law, never the first sample's path",
            [](const Echo& e) {
                YViewCursorManager& m = sView->cursorManager();
                auto* box = dynamic_cast<YBox*>(m.cursorAt(m.indexOfCursor(m.addSquareBox(-1, false))));
                ASSERT_TRUE(box);
                // A third of the echo's sample is at least 1, since the walk asserts a sample
                // above 2. The reference is therefore never sample 0, and a reading that measured
                // from the window's start would differ from the gap.
                const int front = e.sample / 3;
                PeakResult report;
                {
                    Transaction guard(true);
                    ASSERT_TRUE(box->gatedPeakWithReference(referencedColumns(e, front), 0, e.law, double(kEchoCode),
                        false, unsigned(e.buckets), report));
                }
                ASSERT_TRUE(report.positional);
                EXPECT_NEAR(report.z, depthOfGap(e, e.sample - front), 1e-9);
            }},
        {CT::CorrectedBox, "the square box's stripe holds the echo's sample",
            [](const Echo& e) {
                const config::Scan::InterExitPoint& x = e.exits.at(e.law);
                // The echo's place as a fraction of the recorded window, used to walk from the
                // beam's start point to its stop point. With a start path of 10, a range of 50 and
                // an echo at 30 it is 0.4.
                const double f = (e.path() - e.startPath) / e.rangePath;
                const double px = x.startPathPoint.x() + (x.stopPathPoint.x() - x.startPathPoint.x()) * f;
                const double z = e.depth();
                const double next = e.depthOf(e.law, e.axis.pathOf(e.sample + 1.5));
                double start = 0, extent = 0;
                // The box starts a millionth before the echo in both directions, so that rounding
                // does not drop the echo, and ends in depth one and a half samples past it. One
                // law is handed over, hence the one stripe expected below.
                const SquareBox box {px - 1e-6, px + 10.0, z - 1e-6, next};
                const QVector<config::Scan::InterExitPoint> one {x};
                const auto stripes = boxBucketStripes(StripeAxis::End, box, 1, one, e.buckets,
                    e.axis.alongWindow(e.startPath, e.rangePath), 0.0, start, extent);
                ASSERT_EQ(stripes.size(), 1);
                EXPECT_TRUE(stripes.at(0).indices.contains(e.sample)) << stripes.at(0).indices.size();
            }},
        {CT::Gate, "%REF and dB REF of the peak against the reference amplitude",
            [](const Echo&) {
                const double percent = referencelevel::percentOf(kEchoCode, 80.0, 6.0);
                // Here the 6 dB offset is applied as a factor: 73.278 / 80 is 91.6 percent, times
                // 10^(-6/20) = 0.501 gives 45.9 percent. Turned back into decibels that is -6.76,
                // the same figure as the box's dB row.
                const double expected = 200.0 * kEchoCode / 32752.0 / 80.0 * 100.0 * std::pow(10.0, -6.0 / 20.0);
                EXPECT_NEAR(percent, expected, 1e-9);
                double db = 0.0;
                ASSERT_TRUE(referencelevel::decibelsOf(percent, db));
                EXPECT_NEAR(db, 20.0 * std::log10(expected / 100.0), 1e-9);
                // A level of zero has no logarithm, so the conversion must refuse it by returning
                // false.
                EXPECT_FALSE(referencelevel::decibelsOf(0.0, db));
            }},
        {CT::Gate, "against a DAC curve: %REF and dB REF on it, no figure before its first point or past its last",
            [](const Echo& e) {
                FakeAScan* ascan = sMakeAScan(e);
                YViewCursorManager& m = ascan->cursorManager();
                const QString dacName = m.addDacCursor();
                ASSERT_FALSE(dacName.isEmpty());
                auto* gate = dynamic_cast<YGateCursor*>(m.cursorAt(m.indexOfCursor(m.addGateCursor(-1))));
                ASSERT_TRUE(gate);
                auto* sessionGate = static_cast<session::Gate*>(gate->sessionCursor());
                {
                    // The gate spans the whole window at 10 percent, well under the echo's 73
                    // percent. The peak is thus found with each of the curves below, and what
                    // changes between them is just whether it has a reference.
                    Transaction guard;
                    (*sessionGate->points())[0]->sample()->setValue(datatype::IntegerIndex(0));
                    (*sessionGate->points())[1]->sample()->setValue(datatype::IntegerIndex(e.buckets - 1));
                    (*sessionGate->points())[0]->amplitude()->setValue(datatype::Amplitude(10.0));
                    sessionGate->wasPositioned()->setValue(BaseType<bool>(true));
                    Transaction::finish();
                }
                const double level = 200.0 * kEchoCode / 32752.0;
                // The curve's first and last sample around the echo. For an echo at sample 40 they
                // are 1 to 41, which holds it, 1 to 20, which ends before it, and 41 to 42, which
                // begins after it.
                const struct
                {
                    const char* where;
                    int first;
                    int last;
                    bool onTheCurve;
                } spans[] = {
                    {"on the curve", 1, e.sample + 1, true},
                    {"past its last point", 1, e.sample / 2, false},
                    {"before its first point", e.sample + 1, e.sample + 2, false},
                };
                for (const auto& span : spans) {
                    SCOPED_TRACE(span.where);
                    {
                        Transaction guard;
                        config::DACCurveList* list = e.scan->dac().dacCurveList();
                        // The earlier span's points are dropped first, or the new curve would join
                        // them and reach over the echo again. The curve for law 0 is realized
                        // before it is asked for and filled.
                        list->clearCurves();
                        list->realizeCurve(0);
                        config::DacCurve* curve = list->curveForFocalLaw(0);
                        // Both points have the level 40, so the reference at the echo is 40
                        // wherever it lies between them, and the expected figure does not depend
                        // on how the curve is interpolated.
                        curve->addPoint(list->pathOfSample(span.first), span.first, 40.0);
                        curve->addPoint(list->pathOfSample(span.last), span.last, 40.0);
                        Transaction::finish();
                    }
                    Slice line(quint32(e.buckets), 0, 0);
                    line.setSample(quint32(e.sample), kEchoCode);
                    SliceList list;
                    list.slices.append(line);
                    ascan->feed(list);
                    gate->updatePeakFlankPos();
                    Transaction guard(true);
                    session::Peak* peak = sessionGate->peak();
                    ASSERT_TRUE(sessionGate->peakFound()->value().value());
                    EXPECT_EQ(peak->sample()->value().value(), e.sample);
                    QString reason = QStringLiteral("");
                    // The peak is found in each case, as asserted above; off the curve it is the
                    // reference figures alone that must be invalid. The reason is printed if the
                    // expectation fails.
                    EXPECT_EQ(peak->refAmplitude()->isValid(reason), span.onTheCurve) << reason.toStdString();
                    EXPECT_EQ(peak->refDb()->isValid(reason), span.onTheCurve);
                    if (span.onTheCurve) {
                        const double gainOffset = e.scan->gain().gainOffset()->value().value();
                        const double expected = referencelevel::percentOf(kEchoCode, 40.0, gainOffset);
                        EXPECT_NEAR(peak->refAmplitude()->value().value(), expected, 1e-9);
                        // The same figure once more, from the bare rule and not through percentOf,
                        // so that an error in percentOf cannot hide by being on both sides.
                        // Without a gain offset it is 73.278 / 40, or 183.2 percent.
                        EXPECT_NEAR(peak->refAmplitude()->value().value(),
                            level / 40.0 * 100.0 * std::pow(10.0, -gainOffset / 20.0), 1e-9);
                    }
                }
                Transaction guard;
                e.scan->dac().dacCurveList()->clearCurves();
            }},
        {CT::Cartesian, "the point placed on the echo's path and law: its sample, path and depth",
            [](const Echo& e) { expectOnTheEcho(e, placedOnTheEcho(e, sView->cursorManager().addCartesianCursor(-1))); }},
        {CT::Angular, "the beam's point placed on the echo's path and law: its sample, path and depth",
            [](const Echo& e) { expectOnTheEcho(e, placedOnTheEcho(e, sView->cursorManager().addAngularCursor(-1))); }},
        {CT::Cartesian, "a cursor on a referenced C-scan: the gap between the gates down its law",
            [](const Echo& e) {
                FakeView* cscan = sMakeView(VT::CScan);
                YViewCursorManager& m = cscan->cursorManager();
                YViewCursor* c = m.cursorAt(m.indexOfCursor(m.addCartesianCursor(-1)));
                ASSERT_TRUE(c);
                {
                    // The point is set on the echo's law but at sample 0, so the gap expected
                    // below can come from the gate indices of the fed column and not from the
                    // cursor's own sample. The view's reference cursor is set to this cursor's
                    // name.
                    Transaction guard;
                    (*c->sessionCursor()->points())[0]->calculateFromUTPos(0, e.law);
                    c->sessionCursor()->wasPositioned()->setValue(BaseType<bool>(true));
                    cscan->viewEntry()->referenceCursor()->setVariantValue(c->name());
                    Transaction::finish();
                }
                // The step types are set before the feed, so that the columns arrive at a view
                // already set to gated data.
                cscan->setStepTypes(zel::datasource::SpaceGatedZoneEnvelopeExtractorType,
                    zel::datasource::SingleCumulatorType);
                const int front = e.sample / 3;
                cscan->feed(referencedColumns(e, front));
                c->updatePeakFlankPos();
                Transaction guard(true);
                ASSERT_TRUE(c->sessionCursor()->rawPeakFound()->value().value());
                EXPECT_NEAR(c->sessionCursor()->rawPeak()->zScan()->value().value(), depthOfGap(e, e.sample - front), 1e-5);
            }},
        {CT::Cartesian, "the recorded thickness kind's depth axis in the amplitude colouring",
            [](const Echo& e) { expectTheThicknessAxisReadsTheEchosDepth<YThicknessBScan>(e); }},
        {CT::Cartesian, "the encoded thickness kind's depth axis in the amplitude colouring",
            [](const Echo& e) { expectTheThicknessAxisReadsTheEchosDepth<YThicknessBScanEnc>(e); }},
        {CT::Cartesian, "the scrolling thickness kind's depth axis in the amplitude colouring",
            [](const Echo& e) { expectTheThicknessAxisReadsTheEchosDepth<YThicknessBScanScrolling>(e); }},
        {CT::Cartesian, "current thickness from the A-scan's start",
            [](const Echo& e) {
                // The second argument tells a place from a gap. False takes the number as a sample
                // on the axis, whose path includes the first sample's path; the law's cosine then
                // turns the path into a depth.
                EXPECT_NEAR(thicknessOf(e.axis, false, e.sample, e.angle(e.law)),
                    e.path() * std::cos(e.angle(e.law)), 1e-9);
            }},
        {CT::Cartesian, "current thickness between two gates, and the origin of the thickness view",
            [](const Echo& e) {
                // With the echo at sample 40 and the front at 13, true with 27 must give the path
                // between the two samples, and false with 13 the path of sample 13 itself.
                // Swapping the flag would add or lose the first sample's path.
                const int front = e.sample / 3;
                const double c = std::cos(e.angle(e.law));
                EXPECT_NEAR(thicknessOf(e.axis, true, e.sample - front, e.angle(e.law)),
                    (e.axis.pathOf(e.sample) - e.axis.pathOf(front)) * c, 1e-9);
                EXPECT_NEAR(thicknessOf(e.axis, false, front, e.angle(e.law)), e.axis.pathOf(front) * c, 1e-9);
            }},
        {CT::Cartesian, "minimum, maximum and mean thickness over the beams",
            [](const Echo& e) {
                zel::datasource::ExtractorSettings s;
                s.beamCount = quint32(e.beams);
                // With the first gate off the thickness counts from the start of the sound path.
                // The second gate covers samples 1 to the last at half the echo's code, so the
                // echo is the one sample in each beam that crosses it.
                s.firstGate.enabled = false;
                s.secondGate.enabled = true;
                s.secondGate.first = 1;
                s.secondGate.last = quint32(e.buckets - 1);
                s.secondGate.threshold = kEchoCode / 2;
                s.secondGate.mode = 1;
                s.sampleStart = e.axis.start();
                s.sampleSpacing = e.axis.spacing();
                for (int k = 0; k < e.beams; ++k)
                    s.beamCos << std::cos(e.angle(k));
                zel::datasource::DepthThresholdBeamExtractor step(nullptr, s);
                Slice out;
                // The lambda is connected without a context object, so it runs directly within the
                // emit, and the slice has been copied into out by the time input() returns.
                QObject::connect(&step, qOverload<const Slice&>(&zel::datasource::AbstractStepQObject::output),
                    [&](const Slice& slice) { out = slice; });
                // The bytes are kept in a local variable because the step is handed a pointer into
                // them, which must stay good through the call.
                const QByteArray frame = frameOf(quint32(e.beams), quint32(e.buckets),
                    [&](quint32, quint32 j) { return qint16(int(j) == e.sample ? kEchoCode : 0); });
                step.input(zel::vorl::FrameData(frame.constData(), quint32(frame.size())));
                const zel::datasource::DepthStats t = out.depthStats();
                ASSERT_TRUE(t.hasThickness);
                double lo = 1e300, hi = -1e300, sum = 0.0;
                // The echo is at the same sample in each beam, so just the angle makes the
                // thicknesses differ. A path of 50 at 0 and 60 degrees gives 50 and 25, with a
                // mean of 37.5; one common cosine for all beams would make the three figures
                // equal.
                for (int k = 0; k < e.beams; ++k) {
                    const double d = e.path() * std::cos(e.angle(k));
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                    sum += d;
                }
                EXPECT_NEAR(t.minThickness, lo, 1e-9);
                EXPECT_NEAR(t.maxThickness, hi, 1e-9);
                EXPECT_NEAR(t.meanThickness, sum / e.beams, 1e-9);
            }},
        {CT::Master, "the sectorial picture's sample under a point",
            [](const Echo& e) {
                // The row needs a neighbouring law to step towards, so a set-up with a single beam
                // is passed over.
                if (e.beams < 2)
                    return;
                QVector<QVector3D> points;
                for (int k = 0; k < e.beams; ++k) {
                    const config::Scan::InterExitPoint& x = e.exits.at(k);
                    for (int j = 0; j < e.buckets; ++j) {
                        // The samples are placed by the axis and not by j / buckets, which these
                        // set-ups make differ. The points go in law by law, in the order the
                        // grid's size of buckets across and beams down stands for.
                        const double f = (e.axis.pathOf(j) - e.startPath) / e.rangePath;
                        points << QVector3D(float(x.startPathPoint.x() + (x.stopPathPoint.x() - x.startPathPoint.x()) * f),
                            0.0f, float(x.startPathPoint.z() + (x.stopPathPoint.z() - x.startPathPoint.z()) * f));
                    }
                }
                SectorialScanGrid grid;
                grid.setSize(QSize(e.buckets, e.beams));
                grid.setPoints(points);
                // The last law has no successor, so an echo there is moved to the law before it:
                // law 3 of 4 becomes law 2, and law + 1 stays within the points.
                const int law = std::min(e.law, e.beams - 2);
                const QVector3D at = points.at(law * e.buckets + e.sample);
                const QVector3D next = points.at((law + 1) * e.buckets + e.sample);
                // The point asked for is a hundredth of the way to the next law: off the sample's
                // exact corner, yet far nearer to it than to its neighbour, so the flat index of
                // the first law is expected.
                EXPECT_EQ(grid.sampleIndexAt(at + 0.01f * (next - at)), law * e.buckets + e.sample);
            }},
        {CT::AngularBox, "the wedge-delay reference's sample on the recorded window, and no correction there",
            [](const Echo& e) {
                Transaction guard;
                config::ScanPA* pa = e.scan;
                pa->wedgeDelayReferenceType()->setValue(enums::wizard::ReferenceType::Radius);
                pa->wedgeDelayReference()->setValue(e.path());
                // The window the reference was recorded on is set to the echo's own window. The
                // reference path then falls on the echo's sample in each law.
                pa->wedgeDelayBucketsPerBeam()->setValue(unsigned(e.buckets));
                pa->wedgeDelayStartPath()->setValue(e.startPath);
                pa->wedgeDelayRangePath()->setValue(e.rangePath);
                QList<config::ScanPA::Point> points;
                for (const config::Scan::InterExitPoint& x : e.exits) {
                    config::ScanPA::Point p;
                    p.startpath = x.startPathPoint;
                    p.stoppath = x.stopPathPoint;
                    // Each law's curve point is put at the very sample the reference path falls
                    // on. Nothing is left to correct, so the delays below must be zero; a
                    // reference sample off by one would show up as a delay.
                    p.offset = quint32(e.sample);
                    points << p;
                }
                pa->wedgeDelayCurve()->setValue(points);
                const QList<int> reference = pa->wedgeDelayCurve()->referenceSampleIndices(e.path());
                EXPECT_EQ(reference, QList<int>::fromVector(QVector<int>(e.beams, e.sample)));
                for (const datatype::Lapse& delay : pa->wedgeDelayCorrection()->value())
                    EXPECT_NEAR(delay.value(), 0.0, 1e-15);
                // The points would otherwise stay in the scan that later rows use.
                pa->wedgeDelayCurve()->clearPoints();
            }},
    };
    return table;
}


// The lines a document writes, and the cells of one.
QStringList exportLines(config::CSVDoc& doc)
{
    QBuffer buffer;
    EXPECT_TRUE(doc.write(&buffer));
    QStringList lines = QString::fromUtf8(buffer.data()).split(QLatin1Char('\n'));
    // A document ending in a line break leaves an empty string after the split, which is no line
    // of its own. Just that one is dropped; empty lines within the document stay, so line
    // distances remain true.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns the cells of the line that lies a given number of lines below the first one starting
// with the head; 1 gives the line right under it. Past the end it is a single empty cell, which
// the rows' size checks catch. The line is cut at every comma, so it suits lines without commas
// inside a cell.
QStringList rowAfter(const QStringList& lines, const QString& head, int after = 0)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(head))
            return lines.value(i + after).split(QLatin1Char(','));
    }
    ADD_FAILURE() << "no line starting with " << head.toStdString();
    return {};
}

// A number as the exports write it: six significant digits.
QString written(double value)
{
    // The exports' figures are compared as text, so the expected value has to be rounded the same
    // way: 73.277968 becomes 73.278, with the trailing zero dropped.
    return QString::number(value, 'g', 6);
}

// One export's reading of the echo: the document class that writes it.
struct ExportRow
{
    // The class name exactly as its header declares it: the test over the sources compares this
    // text with the names it finds there.
    const char* document;
    const char* reading;
    std::function<void(const Echo&)> read;
};

// The rows hand each document sWindow to find its file and the echo's scan by name, so they can
// run just while a set-up is prepared.
const std::vector<ExportRow>& exportRows()
{
    static const std::vector<ExportRow> table = {
        {"ThicknessCSVDoc", "the echo's depth down its law, the law's place along the surface, no echo empty",
            [](const Echo& e) {
                Slice slice(2, 0, 0);
                slice.setSample(0, kEchoCode);
                slice.setSample(1, qint16(32755));
                // Both cells carry the same peak index and differ in their code alone. The empty
                // second cell must therefore come from the missing sample and not from a missing
                // place.
                slice.setPeakIndices({e.law * e.buckets + e.sample, e.law * e.buckets + e.sample});
                SliceList list;
                list.slices.append(slice);
                config::ThicknessCSVDoc doc(sWindow, list, 0.0, 0.0);
                doc.setScanName(e.scanName);
                const QStringList lines = exportLines(doc);
                const QStringList head = rowAfter(lines, QStringLiteral("\\x (mm)"));
                EXPECT_EQ(head.value(1), written(e.exits.at(e.law).startPathPoint.x()));
                const QStringList cells = rowAfter(lines, QStringLiteral("\\x (mm)"), 1);
                ASSERT_EQ(cells.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(cells.at(1), written(e.depth()));
                EXPECT_EQ(cells.at(2), QString());
            }},
        {"DepthCScanCSVDoc", "the sound path between the reference and the peak, and from the start path",
            [](const Echo& e) {
                const int front = e.sample / 3;
                for (const bool fromStart : {false, true}) {
                    SCOPED_TRACE(fromStart ? "from the start path" : "from the reference");
                    Slice slice(2, 0, 0);
                    slice.setSample(0, kEchoCode);
                    slice.setSample(1, qint16(32755));
                    // From the start path the reference index is 0 and the whole path of the echo
                    // is expected, first sample's path included. From the reference it is the
                    // difference of two paths, in which the first sample's path cancels. Neither
                    // is multiplied by a cosine, as these cells hold sound path and not depth.
                    const qint32 reference = fromStart ? 0 : front;
                    slice.setFirstGateIndices({reference, reference});
                    slice.setSecondGateIndices({e.sample, e.sample});
                    SliceList list;
                    list.slices.append(slice);
                    config::DepthCScanCSVDoc doc(sWindow, list, fromStart);
                    doc.setScanName(e.scanName);
                    const QStringList cells = rowAfter(exportLines(doc), QStringLiteral("#The data section"), 1);
                    ASSERT_EQ(cells.size(), 3);
                    EXPECT_EQ(cells.at(1),
                        written(fromStart ? e.path() : e.axis.pathOf(e.sample) - e.axis.pathOf(front)));
                    EXPECT_EQ(cells.at(2), QString());
                }
            }},
        {"ViewDataCSVDoc", "the depth row's sound path of the echo's sample, and its level",
            [](const Echo& e) {
                Slice slice(quint32(e.buckets), 0, 0);
                slice.setSample(quint32(e.sample), kEchoCode);
                SliceList list;
                list.slices.append(slice);
                config::ViewDataCSVDoc doc(sWindow, list, 1);
                doc.setScanName(e.scanName);
                const QStringList lines = exportLines(doc);
                const QStringList depths = rowAfter(lines, QStringLiteral("#Depth (mm):"));
                // The row's label takes the first cell, so sample j is in cell j + 1 and the row
                // is one cell longer than the beam.
                ASSERT_EQ(depths.size(), e.buckets + 1);
                EXPECT_EQ(depths.at(1 + e.sample), written(e.path()));
                // The first sample is checked as well as the echo's, which pins the start of the
                // axis and not just one place on it.
                EXPECT_EQ(depths.at(1), written(e.axis.pathOf(0)));
                const QStringList levels = rowAfter(lines, QStringLiteral("#Frame"), 1);
                ASSERT_EQ(levels.size(), e.buckets + 1);
                EXPECT_EQ(levels.at(1 + e.sample), written(200.0 * kEchoCode / 32752.0));
            }},
        {"DataCSVDoc", "a sample's level in percent of full screen height, and back",
            [](const Echo&) {
                EXPECT_NEAR(session::DataCSVDoc::percentOf(kEchoCode), 200.0 * kEchoCode / 32752.0, 1e-9);
                // The percent figure is no whole number, so the way back must round to the code it
                // came from and not cut to the one below.
                EXPECT_EQ(session::DataCSVDoc::sampleOfPercent(session::DataCSVDoc::percentOf(kEchoCode)), kEchoCode);
            }},
    };
    return table;
}

// The CSV documents whose cells carry no sample's place or level, or whose
// readings are walked elsewhere, and where.
const struct
{
    // A document belongs either here or in the table of rows. The test over the sources fails if
    // it is in both or in neither, and also if a name here is no longer a class there.
    const char* document;
    const char* where;
} kExportsWalkedElsewhere[] = {
    {"ConfigCSVDoc", "the configuration's parameters, no reading of a sample: tst_csv"},
    {"AnnotationTableCSVDoc", "the depth cells of an annotation box on the same set-ups: tst_sessioncsv (AnnotationCsv)"},
};

// The kinds whose readings are walked elsewhere, and where.
const struct
{
    // As with the documents, a kind is listed here just as long as it has no row: adding a row for
    // it means taking it out here.
    CT::E type;
    const char* where;
} kWalkedElsewhere[] = {
    {CT::Corrected, "a corrected cursor reads its point as the master does (tst_cursorpos)"},
    {CT::Freehand, "the freehand cursor's length and points: tst_freehandcursor"},
    {CT::Hyperbolic, "TOFD times, not sample paths: tst_tofdrecorded"},
    {CT::FrameExtractor, "a frame's samples by index, no path: tst_viewframe"},
    {CT::CartesianExtractor, "a cartesian extraction by index, no path: tst_viewframe"},
    {CT::TCGCursor, "TCG points by path through the curve list's axis: tst_tcgcursor"},
    {CT::DACCursor, "the DAC reading on these set-ups, at the reference gain and 6 dB off, switch off and on: tst_curvecursors (TheDacReadingOnTheReadingWalksSetUps)"},
    {CT::DGSCursor, "the DGS reading on these set-ups (the short window refused in the near field), at the reference gain and 6 dB off, switch off and on: tst_curvecursors (TheDgsReadingOnTheReadingWalksSetUps)"},
    {CT::IFTGate, "the interface gate's tolerance on the axis: tst_iftgatecursor"},
    {CT::CrossHair, "a crosshair reads its point as the master does (tst_cursorpos)"},
};

// Ties the tables to a live file: prepare() shapes the scan and points the shared variables at
// this fixture's objects, and TearDown() unties them. A test calls prepare() for each set-up
// before it runs any row.
class ReadingWalk : public CursorKindsFixture
{
protected:
    Echo prepare(const WalkSetup& s)
    {
        mWindow = std::make_unique<QWidget>();
        mWindow->setProperty("fileId", mFile->objectName());
        // The same first scan of the file is reshaped for each set-up, and the cast requires it to
        // be a sectorial one. The view is made afterwards, so it is built on the scan as the
        // set-up leaves it.
        Echo e = readingwalk::prepare(static_cast<config::SScan*>(mFile->config()->scans()->at(0)), s);
        sWindow = mWindow.get();
        sView = makeView();
        sFileId = mFile->objectName();
        sMakeView = [this](int type) { return makeView(type); };
        // The DAC is switched on, and that transaction finished, before the A-scan is made on the
        // echo's window, so the row starts with an active DAC.
        sMakeAScan = [this](const Echo& echo) {
            {
                Transaction guard;
                echo.scan->dac().dacActive()->setValue(BaseType<bool>(true));
                Transaction::finish();
            }
            return makeAScan(echo.startPath, echo.rangePath);
        };
        return e;
    }
    void TearDown() override
    {
        // The shared variables are cleared first, as the two functions hold this fixture and the
        // pointers lead to objects that go away with it. The window follows, and the base class,
        // which owns the file, comes last.
        sMakeView = nullptr;
        sMakeAScan = nullptr;
        sWindow = nullptr;
        sView = nullptr;
        mWindow.reset();
        CursorKindsFixture::TearDown();
    }

    // The window the exports find their file from, as a main window is.
    std::unique_ptr<QWidget> mWindow;
};

} // namespace

TEST_F(ReadingWalk, EveryReadingPlacesTheEchoOnTheDigitisersAxis)
{
    for (const WalkSetup& s : readingwalk::kSetups) {
        SCOPED_TRACE(s.name);
        const Echo e = prepare(s);
        ASSERT_GT(e.beams, 0);
        // A sample of 3 or more keeps a third and a half of it at 1 or above, which the rows need
        // for a reference detection apart from sample 0 and for a curve that starts at sample 1.
        ASSERT_GT(e.sample, 2);
        // The set-ups are those where the range over the count is not the
        // spacing.
        ASSERT_GT(std::fabs(e.axis.spacing() - e.rangePath / e.buckets), 1e-6);
        for (const Row& row : rows()) {
            SCOPED_TRACE(testing::Message() << CT::Value(row.kind).toString().toStdString() << ": " << row.reading);
            row.read(e);
        }
    }
}

// Every cursor kind there is has a row here, or says where its readings are
// walked: a new kind is walked, or tells where.
TEST(ReadingWalkKinds, EveryCursorKindHasARowOrSaysWhereItsReadingsAreWalked)
{
    std::set<int> walked;
    for (const Row& row : rows())
        walked.insert(row.kind);
    for (int type = 0; type < CT::Value::count(); ++type) {
        SCOPED_TRACE(CT::Value(CT::E(type)).toString().toStdString());
        // Having a row and being named must differ, so the expectation fails both for a kind in
        // neither table and for one in both, and the message tells which it is.
        const bool named = std::any_of(std::begin(kWalkedElsewhere), std::end(kWalkedElsewhere),
            [type](const auto& w) { return w.type == type; });
        EXPECT_NE(walked.count(type) > 0, named) << (named ? "has a row and is named as walked elsewhere" : "has no row");
    }
}

TEST_F(ReadingWalk, EveryExportWritesTheEchoOnTheDigitisersAxis)
{
    for (const WalkSetup& s : readingwalk::kSetups) {
        SCOPED_TRACE(s.name);
        const Echo e = prepare(s);
        // As in the walk of the readings, the rows take a third of the sample as the reference,
        // which has to lie past sample 0.
        ASSERT_GT(e.sample, 2);
        for (const ExportRow& row : exportRows()) {
            SCOPED_TRACE(testing::Message() << row.document << ": " << row.reading);
            row.read(e);
        }
    }
}

// Every CSV document of the sources has a row here, or says where its
// readings are walked: a new document is walked, or tells where.
TEST(ReadingWalkKinds, EveryCsvDocumentHasARowOrSaysWhereItsReadingsAreWalked)
{
    std::set<QString> documents;
    // Catches the class name and its first public base, with or without the export macro and the
    // zel:: and config:: prefixes: from "class ThicknessCSVDoc : public CSVDoc" it takes
    // ThicknessCSVDoc and CSVDoc. A document has to be declared in this form to be found.
    const QRegularExpression derived(QStringLiteral("class\\s+(?:Q_DECL_EXPORT\\s+)?(\\w+)\\s*:\\s*public\\s+(?:zel::)?(?:config::)?(\\w+)"));
    std::set<QString> bases {QStringLiteral("CSVDoc")};
    // Twice over: a document derived from a document is found too.
    for (int pass = 0; pass < 2; ++pass) {
        QDirIterator it(QString::fromUtf8(READINGWALK_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Classes made for tests and headers under a build directory are not documents of the
            // program and need no row.
            if (path.contains(QStringLiteral("/tests/")) || path.contains(QStringLiteral("/build/")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            if (!text.contains(QStringLiteral("CSVDoc")))
                continue;
            auto match = derived.globalMatch(text);
            while (match.hasNext()) {
                const auto m = match.next();
                if (bases.count(m.captured(2))) {
                    documents.insert(m.captured(1));
                    // A document found becomes a base in its turn. If the derived one's header is
                    // read before its base's, the first pass misses it and the second finds it.
                    bases.insert(m.captured(1));
                }
            }
        }
    }
    // With a wrong directory the set would be empty and the loop below would pass without checking
    // anything. Six is the number of documents the two tables name between them.
    ASSERT_GE(documents.size(), 6u) << "the sources' CSV documents were not found under " << READINGWALK_SOURCE_DIR;
    std::set<QString> walked;
    for (const ExportRow& row : exportRows())
        walked.insert(QString::fromLatin1(row.document));
    for (const QString& document : documents) {
        SCOPED_TRACE(document.toStdString());
        const bool named = std::any_of(std::begin(kExportsWalkedElsewhere), std::end(kExportsWalkedElsewhere),
            [&](const auto& w) { return document == QLatin1String(w.document); });
        EXPECT_NE(walked.count(document) > 0, named)
            << (named ? "has a row and is named as walked elsewhere" : "has no row");
    }
    // Every row and every name is a document of the sources.
    for (const QString& name : walked)
        EXPECT_TRUE(documents.count(name)) << name.toStdString();
    // The reverse check: a document that is renamed or removed makes its old entry fail here, so
    // the tables cannot keep names that stand for nothing.
    for (const auto& w : kExportsWalkedElsewhere)
        EXPECT_TRUE(documents.count(QString::fromLatin1(w.document))) << w.document;
}
