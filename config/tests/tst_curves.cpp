// The sizing curves: the curve base and its blend, the TCG, DAC and DGS
// curves, the DGS diagram, the curve lists with their interpolation,
// rollback, XML and reconciliation, and the device gain tables.
#include "filefixture.h"

#include "config/configuserstate.h"
#include "config/curves/calibrationstatus.h"
#include "config/curves/curve.h"
#include "config/curves/curvehost.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurve.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/sscan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"
#include "device/utsubcircuit.h"

#include "paramsys/paramdoc.h"
#include "vorl/emu.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDomDocument>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

using namespace filetest;
using config::Curve;
using config::Scan;
using Point = Curve::Point;
using Points = Curve::Points;

namespace {

// Runs the event loop for a moment, closing and recording every message box.
QStringList shownBoxes()
{
    // Calling this and dropping the result is also how tests discard boxes left by earlier steps,
    // so that the next call returns only what later steps raised.
    QStringList texts;
    QTimer closer;
    // The timer also fires inside the nested event loop of a box that runs modally, so such a box
    // is closed and control comes back here instead of waiting for a user.
    QObject::connect(&closer, &QTimer::timeout, [&texts] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // A box that was closed but not yet deleted is still a top-level widget. Skipping
            // hidden ones keeps its text from being recorded twice.
            if (!box || !box->isVisible())
                continue;
            // The text is read before the box is closed, because a box may be set to delete itself
            // on closing.
            texts << box->text();
            box->done(0);
        }
    });
    closer.start(5);
    // Each round returns after 10 ms or as soon as no event is left, so the event time of the 20
    // rounds is bounded at about 200 ms.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    }
    return texts;
}

// One record of a device table, decoded.
struct Record
{
    // True only when the record's flag byte is exactly 1.
    bool used;
    // Counted in raw samples, before sub-sampling. The field has 21 bits, so it ranges from 0 to
    // 2097151.
    quint32 sample;
    // Gain in tenths of a dB with its sign: the 11-bit field covers -1024 to 1023, which is -102.4
    // to 102.3 dB.
    int tenths;
    // Tenths of a dB per raw sample from this record towards the next one: 15.59 dB over 100
    // samples is 1.559.
    double slope;
};

// Decodes 13 bytes: a little-endian 32-bit word with the sample in its low 21 bits and the gain in
// the upper 11, one flag byte, and a little-endian double. Nothing checks the bounds, so the
// caller must pass an index from 0 to 15 and a focal law that the table holds.
Record recordAt(const quint8* table, int focalLaw, int index)
{
    // One focal law takes 16 records of 13 bytes, 208 in all, so record 1 of focal law 2 starts at
    // byte 416 + 13 = 429.
    const quint8* r = table + focalLaw * 208 + index * 13;
    const quint32 word = qFromLittleEndian<quint32>(r);
    int tenths = int(word >> 21);
    // Extends the sign of the 11-bit field. A gain of -3.3 dB is stored as 2015, which has bit
    // 0x400 set, and 2015 - 2048 gives -33 again; 123 has the bit clear and stays.
    if (tenths & 0x400)
        tenths -= 0x800;
    // The double starts at byte 5 and is therefore not aligned. It is read as an integer in the
    // right byte order first, and its bits are then copied, which avoids reading one type through
    // a pointer to another.
    quint64 bits = qFromLittleEndian<quint64>(r + 5);
    double slope;
    std::memcpy(&slope, &bits, sizeof slope);
    return { r[4] == 1, word & 0x1fffffu, tenths, slope };
}

// Looks at all 16 slots of the focal law and does not stop at the first unused one, so a used
// record behind a gap would be counted too.
int usedRecords(const quint8* table, int focalLaw)
{
    int n = 0;
    for (int i = 0; i < 16; ++i)
        n += recordAt(table, focalLaw, i).used ? 1 : 0;
    return n;
}

// Each triple is path, sample, value, the same order as the arguments of addPoint(). The sample
// travels as a double because an array has one element type, and is cut to an integer here.
Points points(std::initializer_list<std::array<double, 3>> list)
{
    Points out;
    for (const auto& p : list)
        out.append(Point { p[0], qint32(p[1]), p[2] });
    return out;
}

// Fixture with one new file whose scans and curve lists the tests work on. Tests hold a
// Transaction while they change parameters, and those that read results after a save or load open
// one with true. The accessors go through mFile, so they follow it when useDevice() replaces the
// file.
class Curves : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("curves.utcfg"));
    }
    // An emulated unit selected by a new file: gain ranges are then the
    // device's, finite on both sides.
    void useDevice()
    {
        // The unit and its emulator exist before the file is made, so that the new file can select
        // them. It replaces mFile, so call this before sectorial() or conventional(); a scan
        // fetched earlier belongs to the previous file.
        addUnit(QStringLiteral("emu-curves"));
        mEmu = std::make_unique<vorl::Emu>(QStringLiteral("emu-curves"), QStringLiteral("pelsor"));
        mFile = newFile(QStringLiteral("device.utcfg"));
    }
    // Whether the scan's gain limit leaves a headroom that a test can set.
    static bool headroomSettable(const Scan* s) { return s->gain().gain()->max().value() < 1e6; }
    // Looked up at each call and not stored, so it stays right after useDevice() has changed the
    // file.
    config::Config* config() const { return mFile->config(); }
    // The scan at index 0 of a new file. Tests that need its angles cast it to config::SScan
    // without a check, so they depend on that scan staying first and sectorial.
    Scan* sectorial() const { return config()->scans()->at(0); }
    // A conventional scan: one beam, whatever the geometry leaves compute.
    Scan* conventional()
    {
        // Each caller already holds a Transaction, so this one nests inside it.
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
        // The cast is unchecked: the class name given here has to be one that derives from Scan.
        return static_cast<Scan*>(
            config()->scans()->addNamedChild(QStringLiteral("C"), QStringLiteral("config::Conventional")));
    }
    // Gives a list the geometry its curves are made for, as a stored
    // document does.
    template <class L>
    static void setGeometry(L* list, double start, double stop, unsigned samples, unsigned laws,
                            double startAngle = 0, double stopAngle = 0)
    {
        // Feeds the list an element that has settings but no curves. The number of focal laws need
        // not match the scan: several tests give 10 laws to a scan of one beam. Tests fetch their
        // curve after this call and not before it.
        QDomDocument doc;
        QDomElement e = doc.createElement(list->objectName());
        QDomElement s = doc.createElement(QStringLiteral("settings"));
        s.setAttribute(QStringLiteral("startangle"), startAngle);
        s.setAttribute(QStringLiteral("stopangle"), stopAngle);
        s.setAttribute(QStringLiteral("nbfl"), laws);
        s.setAttribute(QStringLiteral("startpath"), start);
        s.setAttribute(QStringLiteral("stoppath"), stop);
        s.setAttribute(QStringLiteral("nbsample"), samples);
        e.appendChild(s);
        doc.appendChild(e);
        list->readXml(e);
    }
    // Turns the focal law's entry into an edited curve if it is not one yet, and returns it.
    // Calling it again for the same law keeps the points: adding three points through three calls
    // leaves a curve of three.
    template <class L> static auto* edited(L* list, int focalLaw)
    {
        list->realizeCurve(focalLaw);
        return list->curveForFocalLaw(focalLaw);
    }
    // Null unless useDevice() was called. Held here so that the emulated unit lives as long as the
    // test that uses it.
    std::unique_ptr<vorl::Emu> mEmu;
    // Not owned by the fixture. A test that removes the file must reset this pointer, since every
    // accessor above goes through it.
    File* mFile = nullptr;
};

// --- the curve base ---

class CountingCurve : public Curve
{
public:
    using Curve::Curve;
    // Counts the notifications of the curve base, so that a test can tell one notification for a
    // whole change from one for each point.
    void pointsChanged() override { ++changes; }
    int changes = 0;
};

// The samples decide the order of the points, not the paths or the order of insertion. addPoint()
// returns the index where the point ended up, or -1 when it was refused.
TEST(CurveBase, InsertionKeepsSamplesOrderedReplacesEqualOnesAndStopsAt44)
{
    Curve c(0);
    EXPECT_EQ(c.addPoint(1, 10, 1), 0);
    // Sample 5 goes in front of sample 10, so the new point takes index 0 and the earlier one
    // moves to index 1.
    EXPECT_EQ(c.addPoint(0, 5, 2), 0);
    // Sample 10 exists already, so its point is replaced in place at index 1 and the count stays
    // at 2.
    EXPECT_EQ(c.addPoint(9, 10, 3), 1);
    ASSERT_EQ(c.pointCount(), 2);
    EXPECT_EQ(c.points().at(1).value, 3);
    // Adds samples 20 to 61, which are 42 points on top of the 2 present.
    for (int s = 20; c.pointCount() < 44; ++s)
        c.addPoint(s, s, s);
    const Points full = c.points();
    // Sample 1000 equals no present one, so it would be a 45th point and is refused; the last
    // sample stays 61.
    EXPECT_EQ(c.addPoint(0, 1000, 0), -1);
    EXPECT_EQ(c.points().size(), 44);
    EXPECT_EQ(c.points().last().sample, full.last().sample);
    // Out-of-range removals change nothing.
    c.removePoint(-1);
    // The index equal to the count is one past the last point, the nearest one that is out of
    // range at that end.
    c.removePoint(c.pointCount());
    EXPECT_EQ(c.pointCount(), 44);
    // Only samples inside the range are visible.
    c.setPoints(points({ { 0, -5, 1 }, { 0, 0, 2 }, { 0, 99, 3 }, { 0, 100, 4 } }));
    // The range is half open: of the samples -5, 0, 99 and 100, a count of 100 shows 0 and 99.
    const Points visible = c.visiblePoints(100);
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible.at(0).sample, 0);
    EXPECT_EQ(visible.at(1).sample, 99);
}

// Blending pairs the points by index, not by sample. The result has as many points as the longer
// curve, here 5 from 3 and 5.
TEST(CurveBase, BlendsPointWiseAndTruncatesSamples)
{
    Curve lower(0), upper(4);
    // The negative sample in the middle is there to test rounding below zero. setPoints() takes
    // the points in the order given, so index 1 stays the one at -10.
    lower.setPoints(points({ { 10, 10, 80 }, { 20, -10, 40 }, { 30, 30, 20 } }));
    upper.setPoints(
        points({ { 20, 13, 60 }, { 40, -13, 20 }, { 50, 50, 10 }, { 60, 60, 5 }, { 70, 70, 0 } }));
    CountingCurve c(2);
    c.blend(&lower, &upper, 0.5);
    ASSERT_EQ(c.pointCount(), 5);
    // One blend is one notification, however many points it writes.
    EXPECT_EQ(c.changes, 1);
    // Halfway between 10 and 13 is 11.5, which is cut to 11. Halfway between -10 and -13 is -11.5,
    // which becomes -11: the cut goes towards zero, where rounding down would give -12.
    EXPECT_EQ(c.points().at(0).sample, 11);
    EXPECT_EQ(c.points().at(1).sample, -11);
    EXPECT_DOUBLE_EQ(c.points().at(0).path, 15);
    EXPECT_DOUBLE_EQ(c.points().at(0).value, 70);
    // The lower curve's last point blends with the upper curve's further ones.
    EXPECT_DOUBLE_EQ(c.points().at(3).value, (20 + 5) / 2.0);
    // Index 4 exists only in the upper curve, so its path 70 is blended with the path 30 of the
    // lower curve's last point, giving 50.
    EXPECT_DOUBLE_EQ(c.points().at(4).path, (30 + 70) / 2.0);
    // Ratio 1 without a lower curve copies the upper; neither leaves it empty.
    c.blend(nullptr, &upper, 1.0);
    EXPECT_EQ(c.pointCount(), 5);
    EXPECT_EQ(c.points().at(2).value, 10);
    c.blend(nullptr, nullptr, 1.0);
    EXPECT_EQ(c.pointCount(), 0);
    // Three blends, three notifications: the one that left the curve empty counts as well.
    EXPECT_EQ(c.changes, 3);
}

// --- TCG ---

TEST_F(Curves, TcgGainsRoundClampAndSnap)
{
    // Needs the device, because the gain range has a finite upper end only with it.
    useDevice();
    Transaction guard;
    Scan* s = conventional();
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    // The scan's gain fixes the curve's range. With 20 dB set, the curve may take away at most
    // those 20 dB and may add what is left up to the gain's maximum.
    s->gain().gain()->setValue(datatype::Gain(20.0));
    auto* list = s->tcg().tcgCurveList();
    setGeometry(list, 0, 100, 1000, 1);
    double low = 0, high = 0;
    list->gainRange(0, low, high);
    EXPECT_EQ(low, -20.0);
    // The headroom is also capped at the largest 32-bit integer in tenths of a dB, which matters
    // only where the gain limit is open.
    EXPECT_EQ(high, std::min(s->gain().gain()->max().value() - 20.0, 2147483647 * 0.1));
    config::TcgCurve* c = edited(list, 0);
    ASSERT_NE(c, nullptr);
    struct Case
    {
        // Gains are rounded to a tenth with halves going away from zero, so 2.35 gives 2.4 and
        // -2.35 gives -2.4. Then the range applies: -25 stops at -20, and 1e9 stops at the
        // headroom.
        double gain, stored;
    } cases[] = { { 2.35, 2.4 }, { -2.35, -2.4 }, { -25.0, -20.0 }, { 1e9, high } };
    // The samples lie 100 apart, further than the snapping distance, so each case adds a point of
    // its own.
    int sample = 100;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.gain);
        const int i = c->addPoint(sample * 0.1, sample, k.gain);
        // The tolerance grows with the stored value, because the upper limit can be so large that
        // an absolute 1e-9 would be finer than a double can hold.
        EXPECT_NEAR(c->points().at(i).value, k.stored, 1e-9 * std::max(1.0, std::fabs(k.stored)));
        sample += 100;
    }
    // Within 15 samples of a point the point is replaced.
    const int count = c->pointCount();
    // Sample 115 is exactly 15 away from the point at 100, so the limit belongs to the snapping
    // range. The point takes over the new sample instead of keeping the old one.
    EXPECT_EQ(c->addPoint(11.5, 115, 1.0), 0);
    EXPECT_EQ(c->pointCount(), count);
    EXPECT_EQ(c->points().at(0).sample, 115);
    // A replacement too close to its right neighbour moves left of it by the
    // spacing (3 samples at sub-sampling 1); the given path stays.
    c->setPoints(points({ { 0, 100, 0 }, { 0, 102, 0 } }));
    EXPECT_EQ(c->addPoint(10.1, 101, 1.0), 0);
    // The right neighbour is at 102 and the spacing is 3, so the replaced point lands on 99
    // although 101 was asked for.
    EXPECT_EQ(c->points().at(0).sample, 99);
    EXPECT_EQ(c->points().at(0).path, 10.1);
    // The 16th point is refused.
    Points full;
    // Fills the curve with 15 points, 50 samples apart, up to sample 700. Sample 990 is far from
    // all of them, so only the count can be the reason for the refusal.
    for (int i = 0; i < 15; ++i)
        full.append(Point { double(i), i * 50, 0.0 });
    c->setPoints(full);
    EXPECT_EQ(c->addPoint(99, 990, 1.0), -1);
    // Appending obeys the same limit as adding.
    EXPECT_EQ(c->appendPoint(), -1);
    EXPECT_EQ(c->pointCount(), 15);
}

TEST_F(Curves, TcgSpacingFollowsTheSubSampling)
{
    const struct
    {
        enums::Scan::SubSampling::E ratio;
        // In samples after sub-sampling. The numbers agree with 3 raw samples divided by the ratio
        // and rounded up: 3, 1.5 to 2, 0.75 to 1, 0.375 to 1.
        int spacing;
    } cases[] = { { enums::Scan::SubSampling::Ratio1_1, 3 }, { enums::Scan::SubSampling::Ratio1_2, 2 },
        { enums::Scan::SubSampling::Ratio1_4, 1 }, { enums::Scan::SubSampling::Ratio1_8, 1 } };
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->tcg().tcgCurveList();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.spacing);
        s->sampling().subSamplingSelector()->setValue(k.ratio);
        // 50 samples: no snapping, only an equal sample replaces.
        setGeometry(list, 0, 100, 50, 1);
        config::TcgCurve* c = edited(list, 0);
        // The two points touch, closer than the spacing at 1:1 and 1:2, so the replacement below
        // has to move away from its left neighbour.
        c->setPoints(points({ { 0, 20, 0 }, { 0, 21, 0 } }));
        EXPECT_EQ(c->addPoint(42.0, 21, 1.0), 1);
        // Sample 21 replaces the second point, which is then pushed right to 20 plus the spacing:
        // 23, 22, 21 and 21 for the four ratios. The path stays the one given, 42.0.
        EXPECT_EQ(c->points().at(1).sample, 20 + k.spacing);
        EXPECT_EQ(c->points().at(1).path, 42.0);
        // Leaves no curve behind for the next ratio.
        list->clearCurves();
    }
}

// clampedPoints() cuts the curve at the gain limits and adds a point where it crosses one.
// visiblePoints() cuts it at the sample range and adds its two ends.
TEST_F(Curves, TcgClampedAndVisiblePointsCoverTheRange)
{
    useDevice();
    Transaction guard;
    Scan* s = conventional();
    s->gain().gain()->setValue(datatype::Gain(20.0));
    auto* list = s->tcg().tcgCurveList();
    // 50 mm over 500 samples, so one sample is 0.1 mm.
    setGeometry(list, 0, 50, 500, 1);
    config::TcgCurve* c = edited(list, 0);
    double low = 0, high = 0;
    list->gainRange(0, low, high);
    // Rising from below the low limit: the clamped start, the crossing, the end.
    c->setPoints(points({ { 0, 0, low - 10 }, { 10, 100, low + 30 } }));
    // The gain rises 40 dB over 100 samples and starts 10 dB below the limit, so it reaches the
    // limit after 10 / 40 of the way, at sample 25. The points there are the clamped start, the
    // crossing and the end.
    Points clamped = c->clampedPoints();
    ASSERT_EQ(clamped.size(), 3);
    EXPECT_EQ(clamped.at(0).value, low);
    EXPECT_EQ(clamped.at(1).value, low);
    EXPECT_EQ(clamped.at(1).sample, 25);
    EXPECT_EQ(clamped.at(2).value, low + 30);
    // Falling from above the high limit to below the low one crosses both.
    if (headroomSettable(s)) {
        c->setPoints(points({ { 0, 0, high + 10 }, { 10, 100, low - 10 } }));
        clamped = c->clampedPoints();
        // Four points: the start held at the high limit, the crossing of the high limit, the
        // crossing of the low limit and the end held at the low limit.
        ASSERT_EQ(clamped.size(), 4);
        EXPECT_EQ(clamped.at(1).value, high);
        EXPECT_EQ(clamped.at(2).value, low);
    }
    // The ends are interpolated where points lie on both sides and held flat otherwise. From 0 dB
    // at -100 to 10 dB at 100, sample 0 gets 5 dB. From 8 dB at 300 to 14 dB at 600, sample 499
    // gets 8 + 6 x 199 / 300 = 11.98 dB. A curve with all its points on one side of the range is
    // flat throughout.
    struct Case
    {
        Points edited;
        std::vector<std::array<double, 2>> visible; // sample, gain
    } cases[] = {
        { points({ { 10, 100, 6 } }), { { 0, 6 }, { 100, 6 }, { 499, 6 } } },
        { points({ { 0, -100, 0 }, { 10, 100, 10 } }), { { 0, 5 }, { 100, 10 }, { 499, 10 } } },
        { points({ { 0, 0, 2 }, { 10, 300, 8 }, { 60, 600, 14 } }),
            { { 0, 2 }, { 300, 8 }, { 499, 11.98 } } },
        { points({ { 0, -50, 3 } }), { { 0, 3 }, { 499, 3 } } },
        { points({ { 70, 700, 4 } }), { { 0, 4 }, { 499, 4 } } },
    };
    for (const Case& k : cases) {
        c->setPoints(k.edited);
        // With 500 samples the last visible one is 499.
        const Points v = c->visiblePoints(500);
        ASSERT_EQ(v.size(), int(k.visible.size()));
        for (int i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v.at(i).sample, int(k.visible[i][0])) << i;
            EXPECT_NEAR(v.at(i).value, k.visible[i][1], 1e-9) << i;
        }
    }
    // More than 16 clamped points keep the first 16.
    Points many;
    // The gains alternate between 0 and 1 dB, well inside the limits, so no crossing adds a point
    // and 20 points go in.
    for (int i = 0; i < 20; ++i)
        many.append(Point { double(i), i * 10, double(i % 2) });
    c->setPoints(many);
    EXPECT_EQ(c->clampedPoints().size(), 16);
    // Appending to an empty curve starts halfway.
    c->setPoints({});
    // Halfway along the 0 to 50 mm range is 25 mm, and the new point has 0 dB.
    EXPECT_EQ(c->appendPoint(), 0);
    EXPECT_EQ(c->points().at(0).path, 25.0);
    EXPECT_EQ(c->points().at(0).value, 0.0);
}

// Sets up its own unit instead of calling useDevice(), because it needs the unit's slope limit as
// well as the file. The arguments of movePointPath() and movePointValue() are differences, not
// positions.
TEST_F(Curves, TcgMovesKeepToTheRangeAndEndWithoutASlopeLimit)
{
    auto* unit = addUnit(QStringLiteral("emu-curves"));
    vorl::Emu emu(QStringLiteral("emu-curves"), QStringLiteral("pelsor"));
    File* file = newFile(QStringLiteral("device.utcfg"));
    Transaction guard;
    // Written before the curve exists, so that the first moves are bounded by the neighbours and
    // the gain range alone.
    unit->pa()->tcgGainSlopeMax()->setValue(datatype::GainPerLapse(0.0));
    Scan* s = file->config()->scans()->at(0);
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    s->gain().gain()->setValue(datatype::Gain(20.0));
    auto* list = s->tcg().tcgCurveList();
    setGeometry(list, 0, 100, 1000, 1);
    // A limit of 0 does not limit: the moves end.
    EXPECT_FALSE(std::isfinite(list->maximumSlope()));
    config::TcgCurve* c = edited(list, 0);
    // The points are 100 samples apart. With sub-sampling at 1:1 the spacing is 3, so the middle
    // point can travel from 103 to 297.
    c->setPoints(points({ { 0, 100, 0 }, { 0, 200, 30 }, { 0, 300, 0 } }));
    // 500 samples to the left would pass the neighbour at 100, so the point stops 3 samples after
    // it.
    c->movePointPath(1, -500);
    EXPECT_EQ(c->points().at(1).sample, 103);
    c->movePointPath(1, 5000);
    EXPECT_EQ(c->points().at(1).sample, 297);
    // The gain can drop no further than the scan's own 20 dB.
    c->movePointValue(0, -1000);
    EXPECT_NEAR(c->points().at(0).value, -20.0, 1e-9);
    // With a finite limit the slope to the neighbour is kept.
    unit->pa()->tcgGainSlopeMax()->setValue(datatype::GainPerLapse(50.0));
    // In dB per sample, as the comparison below uses it.
    const double m = list->maximumSlope();
    if (std::isfinite(m)) {
        c->setPoints(points({ { 0, 100, 0 }, { 0, 200, 10 }, { 0, 900, 10 } }));
        // A move by -99 asks for sample 101. The spacing alone would allow 103, where 10 dB over 3
        // samples is 3.3 dB per sample; the slope limit may hold the point further to the right.
        c->movePointPath(1, -99);
        const Point& p = c->points().at(1);
        // Either a sample that keeps the slope, or the point stays.
        EXPECT_GE(p.sample, 103);
        // An unmoved point at 200 is accepted as it is. Any other position must keep the 10 dB to
        // the left neighbour within the limit.
        if (p.sample != 200) {
            EXPECT_LE(10.0 / (p.sample - 100), m + 1e-12);
        }
    }
}

// A TCG point moved in time is saved by its path and read back by it. Its
// path is the moved sample's where the digitiser takes it (5.9 mm/µs,
// 100 MHz: 0.0295 mm a sample from 10.0005 mm, 0.236 mm at 1:8, from
// 1.003 mm in a 1 to 2 mm window), so it comes back on that sample; the
// range over the count brought it back 2, 1 and 1 samples early.
TEST_F(Curves, ATcgPointMovedInTimeComesBackOnItsSample)
{
    using R = enums::Scan::SubSampling;
    struct Case
    {
        const char* what;
        // The sub-sampling ratio scales the path of one sample: 0.0295 mm at 1:1 and 8 times that,
        // 0.236 mm, at 1:8.
        R::E ratio;
        double start, range;
        // The samples before and after the move; their difference is what movePointPath() gets.
        int from, to;
        double path;
    };
    // The paths start where a whole period starts. 10 mm is 338.98 periods of 0.0295 mm and is
    // taken as 339, which is 10.0005 mm; 1 mm is 33.9 periods and is taken as 34, which is 1.003
    // mm.
    const Case cases[] = {
        { "100 MHz over 40 mm", R::Ratio1_1, 10.0, 40.0, 730, 737, 10.0005 + 737 * 0.0295 },
        { "1:8 over 40 mm", R::Ratio1_8, 10.0, 40.0, 90, 93, 10.0005 + 93 * 0.236 },
        { "1 to 2 mm", R::Ratio1_1, 1.0, 1.0, 20, 23, 1.003 + 23 * 0.0295 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction guard;
        mFile->config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        Scan* s = mFile->config()->scans()->at(0);
        s->sampling().acquisitionFreqSelect()->setValue(enums::ClockFrequency::Freq100MHz);
        s->sampling().subSamplingSelector()->setValue(c.ratio);
        s->paths().startPath()->setValue(datatype::TravelLength(c.start));
        s->paths().rangePath()->setValue(datatype::TravelLength(c.range));
        // The expected paths hold only for this clock and velocity, so a scan that settled on
        // others ends the case here instead of failing later with puzzling numbers.
        ASSERT_EQ(s->sampling().acquisitionFreq()->value().value(), 100e6);
        ASSERT_DOUBLE_EQ(s->paths().velocity()->value().value(), 5.9);
        auto* list = s->tcg().tcgCurveList();
        // Uses the stop path and sample count that the scan worked out from the settings above, so
        // that the list has the geometry the scan really has.
        setGeometry(list, c.start, s->curveHost().stopPathLeaf()->value().value(),
            s->sampling().bucketsPerBeam()->value().value(), 1);
        config::TcgCurve* t = edited(list, 0);
        // The starting path is taken from the list, so path and sample agree before the move.
        t->setPoints(points({ { list->pathOfSample(c.from), double(c.from), 6.0 } }));
        t->movePointPath(0, c.to - c.from);
        ASSERT_EQ(t->points().at(0).sample, c.to);
        EXPECT_NEAR(t->points().at(0).path, c.path, 1e-9);
        param::ParamDoc doc(nullptr, param::ParamDoc::normal);
        QDomElement e = list->saveXml(doc);
        doc.appendChild(e);
        // The list is emptied so that the point found afterwards can come only from the document.
        list->clearCurves();
        list->loadXml(e);
        ASSERT_NE(list->curveForFocalLaw(0), nullptr);
        // The document holds the point's path and no sample, so the sample is worked out again on
        // loading. Sample 737 is saved as 31.742 mm and has to come back as 737.
        EXPECT_EQ(list->curveForFocalLaw(0)->points().at(0).sample, c.to);
        list->clearCurves();
    }
}

// Checks the bytes that the device gets: which curve points become records, how gain and slope are
// coded, and what happens at the limits of the fields.
TEST_F(Curves, TcgTableRecordsFollowTheDeviceLayout)
{
    Transaction guard;
    Scan* s = conventional();
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    s->gain().gain()->setValue(datatype::Gain(20.0));
    auto* list = s->tcg().tcgCurveList();
    setGeometry(list, 0, 100, 1000, 1);
    config::TcgCurve* c = edited(list, 0);
    // -3.25 dB is -32.5 tenths, a tie that rounds away from zero to -33. 12.34 dB is 123.4 tenths
    // and rounds to 123.
    c->setPoints(points({ { 0, 0, -3.25 }, { 10, 100, 12.34 } }));
    const quint8* table = list->gainTable();
    // gainTable() brings the table up to date and returns the same memory that gainTableData()
    // points to.
    EXPECT_EQ(table, list->gainTableData());
    Record r0 = recordAt(table, 0, 0);
    Record r1 = recordAt(table, 0, 1);
    EXPECT_TRUE(r0.used);
    EXPECT_EQ(r0.sample, 0u);
    EXPECT_EQ(r0.tenths, -33);
    // The slope comes from the exact gains and not from the rounded tenths: (12.34 + 3.25) x 10
    // over 100 samples.
    EXPECT_NEAR(r0.slope, 10 * (12.34 + 3.25) / 100.0, 1e-12);
    EXPECT_EQ(r1.sample, 100u);
    EXPECT_EQ(r1.tenths, 123);
    // The end point of the range gets no record.
    EXPECT_EQ(usedRecords(table, 0), 2);
    // First point at 40 with 6 dB; a point at sample 2 moves to the spacing.
    c->setPoints(points({ { 4, 40, 6 } }));
    table = list->gainTable();
    EXPECT_EQ(recordAt(table, 0, 0).sample, 0u);
    EXPECT_EQ(recordAt(table, 0, 0).tenths, 60);
    EXPECT_EQ(recordAt(table, 0, 0).slope, 0.0);
    EXPECT_EQ(recordAt(table, 0, 1).sample, 40u);
    // Samples 0 and 2 are closer than the spacing of 3, so the second record is written at sample
    // 3.
    c->setPoints(points({ { 0, 0, 1 }, { 0, 2, 2 } }));
    table = list->gainTable();
    EXPECT_EQ(recordAt(table, 0, 1).sample, 3u);
    // At most 16 records.
    Points many;
    for (int i = 0; i < 20; ++i)
        many.append(Point { double(i), i * 10, 1.0 });
    c->setPoints(many);
    // Of 20 points the table takes 16, which is all that a focal law's block has room for.
    EXPECT_EQ(usedRecords(list->gainTable(), 0), 16);
    // Gains beyond the 11-bit field are clamped, never wrapped.
    s->gain().gain()->setValue(datatype::Gain(0.0));
    setGeometry(list, 0, 100, 1000, 1);
    c = edited(list, 0);
    c->setPoints(points({ { 0, 0, 500.0 }, { 0, 10, 500.0 } }));
    const int tenths = recordAt(list->gainTable(), 0, 0).tenths;
    EXPECT_GT(tenths, 0);
    EXPECT_LE(tenths, 1023);
}

// The list counts samples after sub-sampling and the table counts raw ones. At 1:2 the point on
// sample 100 is written as raw sample 200.
TEST_F(Curves, TcgRawSamplesScaleWithTheSubSampling)
{
    Transaction guard;
    Scan* s = conventional();
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_2);
    auto* list = s->tcg().tcgCurveList();
    setGeometry(list, 0, 100, 1000, 1);
    config::TcgCurve* c = edited(list, 0);
    c->setPoints(points({ { 0, 0, 1 }, { 10, 100, 2 } }));
    EXPECT_EQ(recordAt(list->gainTable(), 0, 1).sample, 200u);
}

TEST_F(Curves, ConstantSlopeBuildsALineForEveryFocalLaw)
{
    Transaction guard;
    Scan* s = conventional();
    auto* tcg = s->tcg().tcg();
    // Read before the gain is set, because the gain is placed relative to it.
    const double max = s->gain().gain()->max().value();
    // A 20 dB range where the gain limit allows it; otherwise the open range
    // stops at the device field's 102.3 dB.
    s->gain().gain()->setValue(datatype::Gain(headroomSettable(s) ? max - 20.0 : 20.0));
    const double top = headroomSettable(s) ? 20.0 : 102.3;
    // The slope is set before the wizard type, so that the curves are built once the constant mode
    // is chosen, with the slope already in place.
    tcg->constantGainSlope()->setValue(datatype::GainPerTravelLength(0.5));
    tcg->wizardType()->setValue(enums::wizard::TcgWizardType::ConstantDB);
    auto* list = s->tcg().tcgCurveList();
    EXPECT_TRUE(list->constantMode());
    EXPECT_EQ(list->lastSlope(), 0.5) << "the slope the curves were built for";
    // One curve for each beam is expected. The scan made here has one, and the loop holds for
    // more.
    const int beams = int(s->elements().beamQty()->value().value());
    ASSERT_GE(beams, 1);
    for (int f = 0; f < beams; ++f) {
        const config::TcgCurve* c = list->curveForFocalLaw(f);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->pointCount(), 2);
        EXPECT_EQ(c->points().at(0).path, 0.0);
        EXPECT_EQ(c->points().at(0).value, 0.0);
        // The line starts at 0 mm with 0 dB and ends where the range is used up: 20 dB at 0.5 dB
        // per mm is 40 mm, and 102.3 dB is 204.6 mm.
        EXPECT_NEAR(c->points().at(1).path, top / 0.5, 1e-9);
        EXPECT_NEAR(c->points().at(1).value, top, 1e-9);
    }
    const quint8* table = list->gainTable();
    // Stops at the first unused record; the slopes before it must not be negative on a line that
    // only rises.
    for (int i = 0; i < 16 && recordAt(table, 0, i).used; ++i)
        EXPECT_GE(recordAt(table, 0, i).slope, 0.0);
    // An unrelated watched leaf keeps the curves; the gain rebuilds them.
    const config::TcgCurve* before = list->curveForFocalLaw(0);
    const quint64 stamp = list->changeStamp();
    tcg->refTolerance()->setValue(datatype::Amplitude(12.0));
    EXPECT_EQ(list->curveForFocalLaw(0), before);
    EXPECT_EQ(list->changeStamp(), stamp);
    // Leaves 10 dB of headroom, so the rebuilt line must end at 10 dB instead of 20.
    s->gain().gain()->setValue(datatype::Gain(headroomSettable(s) ? max - 10.0 : 30.0));
    ASSERT_NE(list->curveForFocalLaw(0), nullptr);
    EXPECT_GT(list->changeStamp(), stamp);
    if (headroomSettable(s)) {
        EXPECT_NEAR(list->curveForFocalLaw(0)->points().at(1).value, 10.0, 1e-9);
    }
    // A slope of 0 builds none.
    tcg->constantGainSlope()->setValue(datatype::GainPerTravelLength(0.0));
    EXPECT_EQ(list->entryCount(), 0);
    EXPECT_EQ(list->lastSlope(), 0.0);
    // Back to manual, the list no longer counts as built from a slope.
    tcg->wizardType()->setValue(enums::wizard::TcgWizardType::Manual);
    EXPECT_FALSE(list->constantMode());
}

// --- DAC ---

TEST_F(Curves, DacPointsReplaceWithinTheToleranceAndSubCurvesScale)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    // 100 mm over 2000 samples. Here a point is replaced within 30 samples, the same 1.5 % of the
    // range as 15 of 1000 for the TCG.
    setGeometry(list, 0, 100, 2000, 1);
    config::DacCurve* c = edited(list, 0);
    EXPECT_EQ(c->addPoint(5, 100, 80), 0);
    // 130 is exactly 30 from the point at 100, so that point is replaced and moves to 130.
    EXPECT_EQ(c->addPoint(6.5, 130, 70), 0);
    EXPECT_EQ(c->pointCount(), 1);
    // 161 is 31 from 130, just too far to replace, so it becomes a second point.
    EXPECT_EQ(c->addPoint(8, 161, 60), 1);
    EXPECT_EQ(c->pointCount(), 2);
    c->addPoint(40, 800, 20);
    c->setSubCurveQty(1);
    // The value is a percentage of the main curve: 50 halves every amplitude. Halving is exact in
    // binary, which is why the comparisons below need no tolerance.
    c->setSubCurveValue(0, 50.0);
    const Points* sub = c->subCurvePoints(0);
    ASSERT_EQ(sub->size(), c->pointCount());
    for (int i = 0; i < sub->size(); ++i)
        EXPECT_EQ(sub->at(i).value, c->points().at(i).value * 0.5);
    // One amplitude for each sample, with -1 where the curve has none.
    const double* row0 = c->amplitudeTable();
    const double* row1 = c->subCurveTable(0);
    for (int sample = 130; sample < 800; ++sample)
        ASSERT_EQ(row1[sample], row0[sample] * 0.5) << sample;
    // The curve begins at its first point on sample 130, so the sample before it is empty. Sample
    // 2000 lies beyond the count, whose last sample is 1999.
    EXPECT_EQ(row0[129], -1.0);
    EXPECT_EQ(row0[2000], -1.0);
    // No points: the whole table is empty.
    c->setPoints({});
    // The table has 8192 entries whatever the sample count is, and clearing the points must empty
    // all of them.
    for (int sample = 0; sample < 8192; ++sample)
        ASSERT_EQ(c->amplitudeTable()[sample], -1.0);
}

// Three points or more are joined by parabolas through the logarithms of their amplitudes, two
// points by a straight line in the amplitude itself. The expected values are worked out here
// independently of the curve's code.
TEST_F(Curves, AmplitudeTablesFollowThePointsClosedForm)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    setGeometry(list, 0, 100, 1000, 1);
    config::DacCurve* c = edited(list, 0);
    c->setPoints(points({ { 0, 100, 80 }, { 0, 300, 40 }, { 0, 600, 20 } }));
    // Fetched once and read again after each setPoints(), so the curve has to refill its table in
    // place.
    const double* row = c->amplitudeTable();
    EXPECT_NEAR(row[100], 80, 1e-9);
    EXPECT_NEAR(row[300], 40, 1e-9);
    EXPECT_NEAR(row[600], 20, 1e-9);
    const double x0 = 100, x1 = 300, x2 = 600;
    const double y0 = std::log(80.0), y1 = std::log(40.0), y2 = std::log(20.0);
    // Solves ln(amplitude) = A s^2 + B s + C through the three points by Cramer's rule. The
    // determinant w is not zero as long as the three samples differ.
    const double w = (x1 - x2) * x0 * x0 + (x2 - x0) * x1 * x1 + (x0 - x1) * x2 * x2;
    const double A = ((x2 - x0) * y1 + (x1 - x2) * y0 + (x0 - x1) * y2) / w;
    const double B
        = -((x1 - x2) * y0 * (x1 + x2) + (x2 - x0) * y1 * (x0 + x2) + (x0 - x1) * y2 * (x0 + x1)) / w;
    const double C
        = (x0 * x0 * (x1 * y2 - x2 * y1) - x1 * x1 * (x0 * y2 - x2 * y0) + x2 * x2 * (x0 * y1 - x1 * y0)) / w;
    // Between the points, where only the right parabola gives the value; 599 is the last sample
    // before the final point.
    for (int sample : { 150, 250, 450, 599 })
        EXPECT_NEAR(row[sample], std::exp(A * sample * sample + B * sample + C), 1e-9) << sample;
    EXPECT_EQ(row[99], -1.0);
    EXPECT_EQ(row[601], -1.0);
    // Two points are linear; samples before 0 start at 0, beyond the count stay empty.
    c->setPoints(points({ { 0, -100, 100 }, { 0, 1100, 40 } }));
    // From 100 at sample -100 to 40 at 1100 the line falls by 0.05 a sample, so sample 0 gets 95.
    // The table starts there although the first point lies before it.
    EXPECT_NEAR(row[0], 95, 1e-9);
    EXPECT_NEAR(row[999], 100 - 60 * 1099 / 1200.0, 1e-9);
    EXPECT_EQ(row[1000], -1.0);
    // A non-positive amplitude has no logarithm: its parabola's samples stay empty.
    c->setPoints(points({ { 0, 100, 80 }, { 0, 300, 0 }, { 0, 600, 20 } }));
    EXPECT_EQ(row[200], -1.0);
    // Taking the logarithm of 0 must leave no trace as a NaN anywhere in the table, including
    // entries past the curve.
    for (int sample = 0; sample < 8192; ++sample)
        ASSERT_FALSE(std::isnan(row[sample]));
    // Four points blend neighbouring parabolas and still meet every point.
    c->setPoints(points({ { 0, 100, 80 }, { 0, 300, 40 }, { 0, 600, 20 }, { 0, 900, 15 } }));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(row[c->points().at(i).sample], c->points().at(i).value, 1e-9);
}

// A split curve is divided into sections, and each new one raises the gain by a further 12 dB, so
// that a falling curve stays readable. The positions are samples of the list; the table holds raw
// samples and the total gain added so far.
TEST_F(Curves, SplitSamplesStepAt12DbAndTheTableFollows)
{
    useDevice();
    Transaction guard;
    Scan* s = conventional();
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_2);
    const double max = s->gain().gain()->max().value();
    // With a settable limit, 30 dB of headroom leaves room for the two steps of 12 dB that are
    // expected.
    s->gain().gain()->setValue(datatype::Gain(headroomSettable(s) ? max - 30.0 : 20.0));
    auto* list = s->dac().dacCurveList();
    setGeometry(list, 0, 100, 1000, 1);
    list->setSplit(true);
    config::DacCurve* c = edited(list, 0);
    // A straight line that falls by 0.04992 a sample. It first drops below 20 at sample 100, where
    // it is 19.975. Raised by 12 dB it drops below 20 again when the plain value passes 5.02:
    // 5.049 at sample 399 and 4.999 at sample 400.
    c->setPoints(points({ { 0, 0, 24.967 }, { 0, 450, 24.967 - 0.04992 * 450 } }));
    EXPECT_THAT(c->offsetCurvePositions(), testing::ElementsAre(100, 400));
    // 12 dB as an amplitude ratio, 10 to the power 12 / 20.
    const double f = 3.9810717055349722;
    EXPECT_EQ(c->offsetCurveFactor(99), 1.0);
    EXPECT_EQ(c->offsetCurveFactor(100), f);
    EXPECT_EQ(c->offsetCurveFactor(399), f);
    // The factors multiply: in the second section the curve is raised by 24 dB.
    EXPECT_EQ(c->offsetCurveFactor(400), f * f);
    const quint8* table = list->gainTable();
    // Raw samples at 1:2, so the positions 100 and 400 become 200 and 800.
    EXPECT_EQ(recordAt(table, 0, 0).sample, 200u);
    EXPECT_EQ(recordAt(table, 0, 1).sample, 800u);
    // The gains add up from record to record: 12.0 dB and then 24.0 dB, in tenths.
    EXPECT_EQ(recordAt(table, 0, 0).tenths, 120);
    EXPECT_EQ(recordAt(table, 0, 1).tenths, 240);
    EXPECT_EQ(usedRecords(table, 0), 2);
    // Split off: an empty table.
    list->setSplit(false);
    EXPECT_EQ(usedRecords(list->gainTable(), 0), 0);
    // The cases below depend on an exact headroom, which an open gain limit cannot give.
    if (!headroomSettable(s))
        return;
    // 11.9 dB above gives no section.
    s->gain().gain()->setValue(datatype::Gain(max - 11.9));
    setGeometry(list, 0, 100, 1000, 1);
    list->setSplit(true);
    c = edited(list, 0);
    c->setPoints(points({ { 0, 0, 100 }, { 0, 900, 1 } }));
    EXPECT_TRUE(c->offsetCurvePositions().isEmpty());
    // A steep fall over a wide range stops at 8 sections.
    s->gain().gain()->setValue(datatype::Gain(max - 200.0 > 0 ? max - 200.0 : 0.0));
    setGeometry(list, 0, 100, 1000, 1);
    list->setSplit(true);
    c = edited(list, 0);
    c->setPoints(points({ { 0, 0, 100 }, { 0, 900, 1e-9 } }));
    // Only an upper bound is checked, because the number of sections also depends on how much gain
    // the unit allows.
    EXPECT_LE(c->offsetCurvePositions().size(), 8);
}

// --- DGS ---

TEST_F(Curves, TheDiagramHasItsShapeAndValues)
{
    using config::DGSCurve;
    // Single cells fix the place of rows and columns: a table shifted or transposed would fail
    // here even if its sum were right.
    EXPECT_EQ(DGSCurve::diagramTable[1][3], 50.4);
    EXPECT_EQ(DGSCurve::diagramTable[2][3], 38.4);
    EXPECT_EQ(DGSCurve::diagramTable[0][43], 36.1);
    EXPECT_EQ(DGSCurve::diagramTable[38][43], 60.8);
    double sum = 0;
    for (int i = 0; i < DGSCurve::diagramRows; ++i) {
        for (int j = 0; j < DGSCurve::diagramColumns; ++j) {
            sum += DGSCurve::diagramTable[i][j];
            // Starts at row 2 because it compares with the row before, and row 0, the one for size
            // 0, stands outside the falling order of the other rows.
            if (i >= 2) {
                EXPECT_LE(DGSCurve::diagramTable[i][j], DGSCurve::diagramTable[i - 1][j]) << i << ' ' << j;
            }
            // From column 6 on the values never fall with the distance. The nearer columns are not
            // held to this order.
            if (j >= 7) {
                EXPECT_GE(DGSCurve::diagramTable[i][j], DGSCurve::diagramTable[i][j - 1]) << i << ' ' << j;
            }
        }
    }
    // The sum catches a changed cell that still fits between its neighbours and would pass the
    // order checks.
    EXPECT_NEAR(sum, 65141.3, 1e-6);
    // Equal or falling distances would break the interpolation between columns, which divides by
    // the step from one to the next.
    for (int j = 1; j < DGSCurve::diagramColumns; ++j)
        EXPECT_GT(DGSCurve::diagramDistances[j], DGSCurve::diagramDistances[j - 1]);
}

// A sectorial scan whose probe gives PED 10 mm, 5 MHz and 5.92 mm/µs
// without delay, so that one near field is 21.11 mm; the DGS list holds the
// scan's own geometry.
class DgsCurves : public Curves
{
protected:
    void SetUp() override
    {
        // The base makes mFile first; the scan that is set up below belongs to it.
        Curves::SetUp();
        Transaction guard;
        Scan* s = sectorial();
        config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.92));
        s->probeTx()->frequency()->setValue(datatype::Frequency(5e6));
        s->paths().delayOffset()->setValue(datatype::Lapse(0.0));
        s->dgs().dgsTbVel()->setValue(datatype::Velocity(5.92));
        // The near field of a 10 mm diameter: 10 x 10 x 5 / (4 x 5.92) = 21.11 mm. The effective
        // diameter is worked out from this length, the frequency and the velocity, and so comes
        // out at 10 mm.
        s->dgs().dgsNFL()->setValue(datatype::Length(25.0 / 1.184));
        // Makes the list take over the scan's present geometry at once, so that the tests can use
        // its paths and sample count.
        list()->notifyDependencyAffected(nullptr);
        // Drops whatever boxes the settings above raised, so that a test sees only its own.
        shownBoxes();
    }
    Scan* scan() const { return sectorial(); }
    config::DGSCurveList* list() const { return scan()->dgs().dgsCurveList(); }
    // Edited curve of the given focal law, created on first use. Repeated calls return the same
    // curve with its points.
    config::DGSCurve* curve(int focalLaw = 0) { return edited(list(), focalLaw); }
    // Diameter squared times frequency over four times the velocity, with 1e6 turning mm per
    // microsecond into mm per second. About 21.11 mm.
    static constexpr double nearField = 100.0 * 5e6 / (5.92 * 4e6);
};

TEST_F(DgsCurves, NearFieldAndColumnsFollowTheSoundPath)
{
    Transaction guard;
    // All expected distances below depend on this diameter, so the test stops here if the set-up
    // did not give it.
    ASSERT_NEAR(scan()->dgs().dgsPED()->value().value(), 10.0, 1e-9);
    config::DGSCurve* c = curve();
    EXPECT_NEAR(c->normalizedDistance(nearField), 1.0, 1e-12);
    // Columns are counted from 0 at 0.7 near fields to 43 at 100. One near field is column 3.
    EXPECT_NEAR(c->diagramColumn(nearField, true), 3.0, 1e-9);
    EXPECT_NEAR(c->diagramColumn(c->distanceOfNormalized(0.7), true), 0.0, 1e-9);
    EXPECT_EQ(c->diagramColumn(c->distanceOfNormalized(100), true), 43.0);
    // The middle is taken in millimetres between the columns for 10 and 15 near fields, 25 and 26,
    // so 25.5 shows that the column is interpolated linearly in the distance.
    const double halfway = (c->distanceOfNormalized(10) + c->distanceOfNormalized(15)) / 2;
    EXPECT_NEAR(c->diagramColumn(halfway, true), 25.5, 1e-9);
    EXPECT_TRUE(shownBoxes().isEmpty());
    // Just outside each end of the diagram. Both give -1 and the same message.
    for (double a : { 0.69, 100.1 }) {
        SCOPED_TRACE(a);
        EXPECT_EQ(c->diagramColumn(c->distanceOfNormalized(a), true), -1.0);
        EXPECT_EQ(shownBoxes(),
            QStringList { QStringLiteral("Reference echo is out of range (0.7 - 100 Nearfields).") });
    }
}

TEST_F(DgsCurves, RowsAndDiagramValues)
{
    Transaction guard;
    config::DGSCurve* c = curve();
    const double ped = 10.0;
    // Size 0 is a row of its own and a valid input, not an error.
    EXPECT_EQ(c->sizeRow(0.0), 0.0);
    // The row is 40 times the ratio of reflector size to effective diameter: 0.025 is row 1 and
    // 0.95 is row 38, the last.
    EXPECT_NEAR(c->sizeRow(0.025 * ped), 1.0, 1e-9);
    EXPECT_NEAR(c->sizeRow(0.95 * ped), 38.0, 1e-9);
    EXPECT_TRUE(shownBoxes().isEmpty());
    // 0.02 would be row 0.8. Nothing is defined between row 0 and row 1, so the look-up reports it
    // and returns -1.
    EXPECT_EQ(c->sizeRow(0.02 * ped), -1.0);
    EXPECT_EQ(shownBoxes(), QStringList { QStringLiteral("Reference reflector is out of range.") });
    // Row 1.5 at one near field, column 3, is halfway between 50.4 and 38.4.
    EXPECT_NEAR(c->referenceGainAtNearField(1.5 / 40 * ped), 44.4, 1e-9);
    // A failed row has no value.
    EXPECT_TRUE(std::isnan(c->diagramValue(nearField, 0.02 * ped, false)));
    shownBoxes();
    // Random look-ups agree with the row and column blend of the table.
    const auto& T = config::DGSCurve::diagramTable;
    // A fixed seed, so that a failing look-up can be repeated.
    std::mt19937 random(30);
    std::uniform_real_distribution<double> rows(1.0, 38.0), columns(0.0, 43.0);
    for (int k = 0; k < 50; ++k) {
        const double r = rows(random);
        const double cfrac = columns(random);
        const int e = int(std::floor(cfrac));
        const double de = c->distanceOfNormalized(config::DGSCurve::diagramDistances[e]);
        // Column 43 is the last, so it has no next distance and takes its own, which makes the
        // step 0.
        const double dn = e < 43 ? c->distanceOfNormalized(config::DGSCurve::diagramDistances[e + 1]) : de;
        const double d = de + (cfrac - e) * (dn - de);
        const int i = int(std::floor(r));
        // p is the value at the column before the distance and q the one at the column after it.
        // Each is first blended between two rows, then the two are blended by the column fraction.
        double p = T[i][e];
        double q = e < 43 ? T[i][e + 1] : p;
        if (r > 0 && r < 38) {
            p += (T[i + 1][e] - p) * (r - i);
            if (e < 43)
                q += (r - i) * (T[i + 1][e + 1] - q);
        }
        const double expected = p + (q - p) * (cfrac - e);
        EXPECT_NEAR(c->diagramValue(d, r / 40 * ped, false), expected, 1e-9) << r << ' ' << cfrac;
    }
    // Row 0 and row 38 do not blend rows; column 43 does not blend columns.
    EXPECT_NEAR(c->diagramValue(c->distanceOfNormalized(100), 0.0, false), 36.1, 1e-12);
    EXPECT_NEAR(c->diagramValue(c->distanceOfNormalized(100), 0.95 * ped, false), 60.8, 1e-9);
}

// acceptReference() returns 1 when the echo is accepted, 0 when its amplitude is outside the band
// around 90, and -1 when it cannot be converted. Only 1 may change the probe sensitivity.
TEST_F(DgsCurves, AcceptingAReferenceSetsTheProbeSensitivity)
{
    Transaction guard;
    Scan* s = scan();
    config::DGSCurve* c = curve();
    // The sample below is a share of the sample count, so a list without samples would make the
    // test meaningless.
    ASSERT_GT(list()->sampleQty(), 0u);
    s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
    s->dgs().dgsRefSize()->setValue(datatype::Length(2.0));
    s->gain().gain()->setValue(datatype::Gain(40.0));
    shownBoxes();
    // The sample of a reference echo at about 30 mm.
    const int sample = int(30.0 / (list()->stopPath() - list()->startPath()) * list()->sampleQty());
    const double before = s->dgs().dgsProbeSensitivity()->value().value();
    // 86.9 and 93.1 are just outside the band and 87.0 is inside it. These refusals raise no box
    // and leave the sensitivity alone.
    EXPECT_EQ(c->acceptReference(sample, 86.9), 0);
    EXPECT_EQ(c->acceptReference(sample, 93.1), 0);
    EXPECT_TRUE(shownBoxes().isEmpty());
    EXPECT_EQ(s->dgs().dgsProbeSensitivity()->value().value(), before);
    EXPECT_EQ(c->acceptReference(sample, 87.0), 1);
    // The distance that the last call worked out from the sample; the expected sensitivity has to
    // use the same one.
    const double z = c->referenceDistance();
    // Gain less the diagram value less the attenuation over the path there and back, hence twice
    // the distance.
    EXPECT_NEAR(s->dgs().dgsProbeSensitivity()->value().value(),
        40.0 - c->diagramValue(z, 2.0, false) - 2 * z * s->dgs().dgsTbAtt()->value().value(), 1e-9);
    EXPECT_EQ(shownBoxes(), QStringList { QStringLiteral("The DGS reference echo accepted.") });
    // A side-drilled hole below one near field cannot be converted: -1, and
    // the sensitivity stays.
    const double accepted = s->dgs().dgsProbeSensitivity()->value().value();
    s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::SideDrilledHole);
    s->dgs().dgsRefSize()->setValue(datatype::Length(3.0));
    // Chosen at 0.8 near fields, past the diagram's lower limit of 0.7 but below the one near
    // field that a side-drilled hole needs.
    const int near = int(0.8 * nearField / (list()->stopPath() - list()->startPath()) * list()->sampleQty());
    EXPECT_EQ(c->acceptReference(near, 90.0), -1);
    EXPECT_EQ(s->dgs().dgsProbeSensitivity()->value().value(), accepted);
    EXPECT_EQ(shownBoxes(),
        QStringList { QStringLiteral(
            "Unable to calculate DSR from reference; check the calibration, reference type and size.") });
}

// The reference echo's distance is its sample's path where the digitiser
// took it: at 100 MHz and 5.92 mm/µs a 10 mm start is 338 whole periods,
// 10.0048 mm, and sample 400 lies 400 x 0.0296 mm further, at 21.8448 mm.
// An echo short of 0.7 near fields is refused with its path, the limit and
// the field that moves it.
TEST_F(DgsCurves, TheReferenceDistanceIsTheSamplesPath)
{
    Transaction guard;
    Scan* s = scan();
    s->sampling().acquisitionFreqSelect()->setValue(enums::ClockFrequency::Freq100MHz);
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    s->paths().startPath()->setValue(datatype::TravelLength(10.0));
    s->paths().rangePath()->setValue(datatype::TravelLength(40.0));
    ASSERT_EQ(s->sampling().acquisitionFreq()->value().value(), 100e6);
    // The new clock, start and range are taken over by the list before the reference is given as a
    // sample number.
    list()->notifyDependencyAffected(nullptr);
    s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
    s->dgs().dgsRefSize()->setValue(datatype::Length(2.0));
    config::DGSCurve* c = curve();
    // Sample 400 is 400 x 0.0296 = 11.84 mm behind the first one: 10.0048 + 11.84 = 21.8448 mm.
    ASSERT_EQ(c->acceptReference(400, 90.0), 1);
    EXPECT_NEAR(c->referenceDistance(), 21.8448, 1e-9);
    shownBoxes();
    // 0.7 x 21.11 mm is about 14.78 mm.
    const double nearest = c->distanceOfNormalized(0.7);
    // Sample 0 must lie short of the limit, or the refusal below would not be put to the test.
    ASSERT_GT(nearest, 10.0048);
    EXPECT_EQ(c->acceptReference(0, 90.0), -1);
    // The distance is updated for a refused echo too, and the message quotes it, rounded to 10.00
    // mm.
    EXPECT_NEAR(c->referenceDistance(), 10.0048, 1e-9);
    EXPECT_EQ(shownBoxes(),
        QStringList { QStringLiteral("Reference echo is outside the range of the DGS Curve: its path 10.00 mm is "
                                     "short of %1 mm, 0.7 times the near-field length. Change \"DGS Near Field "
                                     "Length\" on the Scan page.")
                          .arg(QString::number(nearest, 'f', 2)) });
}

TEST_F(DgsCurves, ARegistrationLevelChangeRebuildsEveryCurveAndSetsTheGains)
{
    Transaction guard;
    Scan* s = scan();
    // Two curves exist before the level changes, to show that the rebuild covers each edited law
    // and not only the first.
    curve(0);
    curve(1);
    s->dgs().dgsRegLevel()->setValue(datatype::Length(2.0));
    EXPECT_EQ(list()->registrationLevel(), 2.0);
    for (int f : { 0, 1 }) {
        SCOPED_TRACE(f);
        const config::DGSCurve* c = list()->curveForFocalLaw(f);
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->pointCount(), 1);
        // The samples have to increase strictly: two points on one sample would leave no step to
        // interpolate over.
        for (int i = 1; i < c->pointCount(); ++i)
            EXPECT_GT(c->points().at(i).sample, c->points().at(i - 1).sample);
    }
    // Building from the diagram sets both the scan's gain and its reference gain to the DGS
    // reference gain.
    EXPECT_EQ(s->gain().gain()->value().value(), s->dgs().dgsRefGain()->value().value());
    EXPECT_EQ(s->gain().gainRef()->value().value(), s->dgs().dgsRefGain()->value().value());
    // A level outside the diagram changes nothing.
    const config::Curve::Points kept = list()->curveForFocalLaw(0)->points();
    const double gain = s->gain().gain()->value().value();
    // Building again from unchanged data returns the number of points and must give as many as
    // before.
    EXPECT_EQ(list()->curveForFocalLaw(0)->rebuildFromDiagram(), kept.size());
    // 0.1 mm of a 10 mm diameter is row 0.4, which the diagram does not have. The old points and
    // the old gain must survive.
    s->dgs().dgsRegLevel()->setValue(datatype::Length(0.1));
    EXPECT_EQ(list()->curveForFocalLaw(0)->points().size(), kept.size());
    EXPECT_EQ(s->gain().gain()->value().value(), gain);
    shownBoxes();
}

// The diameter is the square root of 4 x velocity x near field / frequency. Where that has no
// positive finite result the last good value stays.
TEST_F(DgsCurves, TheEffectiveDiameterKeepsItsValueWhenItHasNone)
{
    Transaction guard;
    Scan* s = scan();
    ASSERT_NEAR(s->dgs().dgsPED()->value().value(), 10.0, 1e-9);
    // No real root: a frequency of 0 or a near field that is not positive.
    s->probeTx()->frequency()->setValue(datatype::Frequency(0.0));
    EXPECT_NEAR(s->dgs().dgsPED()->value().value(), 10.0, 1e-9);
    s->probeTx()->frequency()->setValue(datatype::Frequency(5e6));
    // A negative near field would need the root of a negative number.
    s->dgs().dgsNFL()->setValue(datatype::Length(-1.0));
    EXPECT_NEAR(s->dgs().dgsPED()->value().value(), 10.0, 1e-9);
    // Four times the near field of the set-up gives twice the diameter, 20 mm.
    s->dgs().dgsNFL()->setValue(datatype::Length(100.0 / 1.184));
    EXPECT_NEAR(s->dgs().dgsPED()->value().value(), 20.0, 1e-9);
}

// What the inspector sets for DGS and the curve built from it come back
// with the file: the reflector, the probe and test-block data, the
// sensitivity the reference gave, the gains and the curve's points.
TEST_F(DgsCurves, TheCurveAndItsSettingsComeBackWithTheFile)
{
    // Stands ready to load what the first file saves, so that the stored and the reloaded scan can
    // be compared side by side.
    File* reopened = addFile(QStringLiteral("dgs_again.utcfg"));
    {
        // The settings and the save share one Transaction in a scope of its own, so it has ended
        // before the other file loads.
        Transaction guard;
        Scan* s = scan();
        s->gain().signalRectification()->setValue(
            enums::Scan::SignalRectification::Value(enums::Scan::SignalRectification::Full));
        s->dac().dacOrTcgSelection()->setValue(enums::Scan::CurveType::Value(enums::Scan::CurveType::DGS));
        s->dgs().dgsActive()->setValue(true);
        s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
        s->dgs().dgsRefSize()->setValue(datatype::Length(2.0));
        s->dgs().dgsTbAtt()->setValue(datatype::GainPerLength(0.01));
        s->dgs().dgsRegLevel()->setValue(datatype::Length(2.0));
        s->gain().gain()->setValue(datatype::Gain(40.0));
        s->gain().transferLoss()->setValue(datatype::Gain(1.5));
        const int sample = int(30.0 / (list()->stopPath() - list()->startPath()) * list()->sampleQty());
        // Gives the probe sensitivity, one of the values compared below.
        ASSERT_EQ(curve()->acceptReference(sample, 90.0), 1);
        // More than one point is required, or there would be no curve worth comparing.
        ASSERT_GT(curve()->rebuildFromDiagram(), 1);
        s->dgs().dgsCalStatus()->setValue(enums::CalibrationStatus::Value(enums::CalibrationStatus::Partial));
        mFile->saveAs(path(QStringLiteral("dgs.utcfg")), true);
    }
    // Removes the box that reports the accepted reference.
    shownBoxes();
    {
        Transaction guard;
        reopened->load(path(QStringLiteral("dgs.utcfg")));
    }
    Transaction guard(true);
    Scan* before = scan();
    Scan* after = reopened->config()->scans()->at(0);
    EXPECT_TRUE(after->dgs().dgsActive()->value().value());
    EXPECT_EQ(after->dgs().dgsRefType()->value().toInt(), int(enums::Scan::DGSRefType::FlatBottomHole));
    // Each row names a value for the failure message and holds it from the original and from the
    // reloaded scan.
    const struct { const char* name; double stored; double back; } values[] = {
        { "reflector size", before->dgs().dgsRefSize()->value().value(), after->dgs().dgsRefSize()->value().value() },
        { "near field", before->dgs().dgsNFL()->value().value(), after->dgs().dgsNFL()->value().value() },
        { "effective diameter", before->dgs().dgsPED()->value().value(), after->dgs().dgsPED()->value().value() },
        { "test-block velocity", before->dgs().dgsTbVel()->value().value(), after->dgs().dgsTbVel()->value().value() },
        { "test-block attenuation", before->dgs().dgsTbAtt()->value().value(), after->dgs().dgsTbAtt()->value().value() },
        { "registration level", before->dgs().dgsRegLevel()->value().value(), after->dgs().dgsRegLevel()->value().value() },
        { "probe sensitivity", before->dgs().dgsProbeSensitivity()->value().value(),
            after->dgs().dgsProbeSensitivity()->value().value() },
        { "reference gain", before->dgs().dgsRefGain()->value().value(), after->dgs().dgsRefGain()->value().value() },
        { "gain", before->gain().gain()->value().value(), after->gain().gain()->value().value() },
        { "transfer loss", before->gain().transferLoss()->value().value(), after->gain().transferLoss()->value().value() },
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.name);
        // Relative for numbers above 1 and absolute below, so that values near 0 do not ask for
        // impossible precision.
        EXPECT_NEAR(v.back, v.stored, 1e-6 * std::max(1.0, std::fabs(v.stored)));
    }
    EXPECT_EQ(after->dgs().dgsCalStatus()->value().toInt(), int(enums::CalibrationStatus::Partial));
    const config::DGSCurve* stored = before->dgs().dgsCurveList()->curveForFocalLaw(0);
    const config::DGSCurve* back = after->dgs().dgsCurveList()->curveForFocalLaw(0);
    ASSERT_TRUE(stored && back);
    ASSERT_EQ(back->pointCount(), stored->pointCount());
    for (int i = 0; i < stored->pointCount(); ++i) {
        SCOPED_TRACE(i);
        // The sample has to match exactly even though it is worked out from the stored path; the
        // value may differ by rounding in the text.
        EXPECT_EQ(back->points().at(i).sample, stored->points().at(i).sample);
        EXPECT_NEAR(back->points().at(i).value, stored->points().at(i).value, 1e-5);
    }
}

// --- the lists ---

TEST_F(Curves, InterpolatedEntriesBlendTheirEditedNeighbours)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    // Ten focal laws on a scan that has one beam: the list goes by its own geometry.
    setGeometry(list, 0, 100, 1000, 10);
    // Switched off while the curves are set up, so that no blended entries arise before both
    // edited curves are there.
    list->setInterpolation(false);
    edited(list, 3)->setPoints(points({ { 10, 100, 80 }, { 20, 200, 40 } }));
    edited(list, 7)->setPoints(points({ { 30, 300, 60 }, { 40, 400, 20 } }));
    list->setInterpolation(true);
    const config::DacCurve* c3 = list->curveForFocalLaw(3);
    const config::DacCurve* c7 = list->curveForFocalLaw(7);
    // Between two edited laws the ratio is the share of the way: law 4 between 3 and 7 is 1 / 4.
    // Outside them the nearest curve is copied with ratio 1; it counts as upper below the first
    // edited law and as lower above the last.
    struct Case
    {
        int focalLaw;
        const config::DacCurve *lower, *upper;
        double ratio;
    } cases[] = { { 0, nullptr, c3, 1.0 }, { 2, nullptr, c3, 1.0 }, { 4, c3, c7, 0.25 }, { 5, c3, c7, 0.5 },
        { 6, c3, c7, 0.75 }, { 8, c7, nullptr, 1.0 }, { 9, c7, nullptr, 1.0 } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.focalLaw);
        const auto* e = list->curveObj(k.focalLaw);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->interpolated);
        EXPECT_EQ(e->lower, k.lower);
        EXPECT_EQ(e->upper, k.upper);
        EXPECT_EQ(e->ratio, k.ratio);
    }
    // Law 5 is halfway, so its first path is (10 + 30) / 2 = 20. Law 0 is a copy of law 3, whose
    // second value is 40.
    EXPECT_EQ(list->curveForFocalLaw(5)->points().at(0).path, 20.0);
    EXPECT_EQ(list->curveForFocalLaw(0)->points().at(1).value, 40.0);
    // Realizing 5 relinks its interpolated neighbours only.
    list->realizeCurve(5);
    const config::DacCurve* c5 = list->curveForFocalLaw(5);
    EXPECT_FALSE(list->curveObj(5)->interpolated);
    // Laws 4 and 6 now have an edited curve next to them. Laws 2 and 8 lie beyond 3 and 7, and
    // nothing changes for them.
    EXPECT_EQ(list->curveObj(4)->upper, c5);
    EXPECT_EQ(list->curveObj(6)->lower, c5);
    EXPECT_EQ(list->curveObj(2)->upper, c3);
    EXPECT_EQ(list->curveObj(8)->lower, c7);
    // Removing 3 rebuilds its side against the others.
    list->removeCurve(5);
    list->removeCurve(3);
    for (int f = 0; f < 7; ++f) {
        EXPECT_EQ(list->curveObj(f)->upper, list->curveForFocalLaw(7)) << f;
        EXPECT_EQ(list->curveObj(f)->lower, nullptr) << f;
    }
    // Switching on drops empty edited curves; without any, every law has a
    // neighbourless entry.
    list->setInterpolation(false);
    list->removeCurve(7);
    // An edited curve without points. Left as it is, it would be a neighbour that has nothing to
    // blend.
    list->realizeCurve(2);
    list->setInterpolation(true);
    for (int f = 0; f < 10; ++f) {
        ASSERT_NE(list->curveObj(f), nullptr) << f;
        EXPECT_TRUE(list->curveObj(f)->interpolated) << f;
        EXPECT_EQ(list->curveObj(f)->lower, nullptr);
        EXPECT_EQ(list->curveObj(f)->upper, nullptr);
    }
}

// The bulk replacement: every old entry goes, the given laws hold edited
// curves with exactly the given points, the laws between them are blended
// again, and the list takes no stamp of its own (its caller does).
TEST_F(Curves, ReplacingAllCurvesKeepsTheGivenPointsAndBlendsBetweenThem)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    setGeometry(list, 0, 100, 1000, 10);
    list->setInterpolation(false);
    // A curve on a law that the replacement does not name, to show that it goes.
    edited(list, 1)->setPoints(points({ { 5, 50, 90 } }));
    list->setInterpolation(true);
    const Points three = points({ { 10, 100, 80 }, { 20, 200, 40 } });
    const Points seven = points({ { 30, 300, 60 }, { 40, 400, 20 } });
    // Read after the last edit, so that any increase could come only from the replacement.
    const quint64 stamp = list->changeStamp();
    list->setRealCurvePoints({ { 3, three }, { 7, seven } });
    EXPECT_EQ(list->changeStamp(), stamp);
    // Holds the edited curves alone. Blended laws such as 5 are left out, so the two given laws
    // are all that it contains.
    const auto real = list->realCurvePoints();
    EXPECT_EQ(real.keys().size(), 2);
    EXPECT_FALSE(real.contains(1)) << "the old curve is gone";
    ASSERT_TRUE(real.contains(3));
    ASSERT_TRUE(real.contains(7));
    EXPECT_EQ(real.value(3).size(), 2);
    EXPECT_EQ(real.value(7).at(1).path, 40.0);
    ASSERT_NE(list->curveObj(5), nullptr);
    EXPECT_TRUE(list->curveObj(5)->interpolated);
    EXPECT_EQ(list->curveObj(5)->lower, list->curveForFocalLaw(3));
    EXPECT_EQ(list->curveObj(5)->upper, list->curveForFocalLaw(7));
    // Halfway between the new points at 10 and 30, so the blend was made from the new curves.
    EXPECT_EQ(list->curveForFocalLaw(5)->points().at(0).path, 20.0);

    // Without interpolation only the given laws have entries.
    list->setInterpolation(false);
    list->setRealCurvePoints({ { 2, three } });
    EXPECT_EQ(list->entryCount(), 1);
    EXPECT_EQ(list->curveObj(5), nullptr);
}

// rollback() returns entries, points and geometry to the last commit, or to the state after
// construction when there was none.
TEST_F(Curves, RollbackRestoresEntriesAndSettingsAlsoBeforeTheFirstCommit)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    // Never committed: back to the constructed state.
    edited(list, 0)->setPoints(points({ { 10, 100, 80 } }));
    list->rollback();
    EXPECT_EQ(list->entryCount(), 0);
    setGeometry(list, 0, 100, 1000, 1);
    // One third and 40.123456789 do not survive being written with six digits. Getting them back
    // exactly shows that the rollback keeps the numbers themselves.
    edited(list, 0)->setPoints(points({ { 1.0 / 3.0, 3, 80 }, { 12.5, 125, 40.123456789 } }));
    list->commit();
    // Three kinds of change follow the commit: a new entry, a new point in an old entry and a new
    // geometry. All have to be undone.
    edited(list, 1)->setPoints(points({ { 5, 50, 50 } }));
    list->curveForFocalLaw(0)->addPoint(20, 200, 10);
    setGeometry(list, 0, 200, 500, 1);
    list->rollback();
    EXPECT_EQ(list->entryCount(), 1);
    ASSERT_EQ(list->curveForFocalLaw(0)->pointCount(), 2);
    EXPECT_EQ(list->curveForFocalLaw(0)->points().at(0).path, 1.0 / 3.0);
    EXPECT_EQ(list->curveForFocalLaw(0)->points().at(1).value, 40.123456789);
    EXPECT_EQ(list->stopPath(), 100.0);
    EXPECT_EQ(list->sampleQty(), 1000u);
}

TEST_F(Curves, TheXmlRoundTripKeepsEditedCurvesInFocalLawOrder)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    setGeometry(list, 0, 100, 1000, 10);
    list->setInterpolation(false);
    // Law 5 is set before law 0, so the order in the document can come only from sorting.
    edited(list, 5)->setPoints(points({ { 1234567.25, 900, 30 } }));
    edited(list, 0)->setPoints(points({ { 12.5, 125, 80 } }));
    // Laws 1 to 4 and 6 to 9 now have blended entries, none of which may be written.
    list->setInterpolation(true);
    param::ParamDoc doc(nullptr, param::ParamDoc::normal);
    QDomElement e = list->saveXml(doc);
    doc.appendChild(e);
    // The class name is written only to a debug document, which is checked further down.
    EXPECT_FALSE(e.hasAttribute(QStringLiteral("class")));
    EXPECT_EQ(e.attribute(QStringLiteral("ver")), QStringLiteral("2"));
    QStringList tags;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        tags << c.tagName() + c.attribute(QStringLiteral("focallaw"));
    EXPECT_EQ(tags, QStringList({ "settings", "curve0", "curve5" }));
    const QDomElement first
        = e.firstChildElement(QStringLiteral("curve")).firstChildElement(QStringLiteral("point"));
    EXPECT_EQ(first.firstChildElement(QStringLiteral("path")).text(), QStringLiteral("12.5"));
    EXPECT_EQ(first.firstChildElement(QStringLiteral("value")).text(), QStringLiteral("80"));
    // Numbers are written with six significant digits, so 1234567.25 loses its last places. Code
    // that compares reloaded paths has to allow for this.
    EXPECT_EQ(e.lastChildElement(QStringLiteral("curve")).firstChildElement().firstChildElement().text(),
        QStringLiteral("1.23457e+06"));
    param::ParamDoc debug(nullptr, param::ParamDoc::debug);
    EXPECT_EQ(
        list->saveXml(debug).attribute(QStringLiteral("class")), QStringLiteral("config::DACCurveList"));
    list->clearCurves();
    list->loadXml(e);
    EXPECT_FALSE(list->curveObj(0)->interpolated);
    EXPECT_FALSE(list->curveObj(5)->interpolated);
    // Blended entries are not stored; the list makes them again after loading, from laws 0 and 5.
    EXPECT_TRUE(list->curveObj(3)->interpolated);
    // 12.5 mm at 0.1 mm a sample is sample 125, worked out from the path because the document
    // holds no sample.
    EXPECT_EQ(list->curveForFocalLaw(0)->points().at(0).sample, 125);
}

TEST_F(Curves, TheReaderRefusesBadDocumentsSafely)
{
    const QString settings = QStringLiteral(
        "<settings startangle='0' stopangle='0' nbfl='1' startpath='0' stoppath='50' nbsample='1000'/>");
    const QString curve0
        = QStringLiteral("<curve focallaw='0'><point><path>5</path><value>80</value></point></curve>");
    struct Case
    {
        // The content of the list element; the loop puts the outer element around it.
        QString body;
        QList<int> focalLaws; // entries after reading
        // Checked only where the case expects an entry, since there is no curve to ask otherwise.
        int pointsAt0;
        // The number of focal laws read from the settings. It is kept even where unusable settings
        // drop the curves.
        quint32 focalLawQty;
    } cases[] = {
        // A settings attribute missing: zero, and reading goes on.
        { "<settings startangle='0' stopangle='0' startpath='0' stoppath='50' nbsample='1000'/>" + curve0,
            { 0 }, 1, 0 },
        // Another tag stops the reading.
        { settings + curve0 + "<other/><curve focallaw='1'/>", { 0 }, 1, 1 },
        // A focal law that is no integer in range stops it, no entry made.
        { settings + curve0 + "<curve focallaw='x'/>", { 0 }, 1, 1 },
        { settings + curve0 + "<curve focallaw='99999999999'/>", { 0 }, 1, 1 },
        { settings + curve0 + "<curve focallaw='-1'/>", { 0 }, 1, 1 },
        // A curve child that is not a point leaves the curve empty and stops.
        { settings
                + "<curve focallaw='0'><point><path>5</path><value>80</value></point><bad/></curve>"
                  "<curve focallaw='1'/>",
            { 0 }, 0, 1 },
        // A point without a value, or with "Path", fails its curve.
        { settings + "<curve focallaw='0'><point><path>5</path></point></curve>", { 0 }, 0, 1 },
        { settings + "<curve focallaw='0'><point><Path>5</Path><value>1</value></point></curve>", { 0 }, 0,
            1 },
        // Tags are matched without regard to case.
        { "<Settings startangle='0' stopangle='0' nbfl='1' startpath='0' stoppath='50' nbsample='1000'/>"
          "<CURVE focallaw='0'><point><path>5</path><value>80</value></point></CURVE>",
            { 0 }, 1, 1 },
        // Unusable settings drop the curves.
        { "<settings startangle='0' stopangle='0' nbfl='1' startpath='0' stoppath='50' nbsample='0'/>"
                + curve0,
            {}, 0, 1 },
        { "<settings startangle='0' stopangle='0' nbfl='1' startpath='7' stoppath='7' nbsample='1000'/>"
                + curve0,
            {}, 0, 1 },
        { "<settings startangle='0' stopangle='0' nbfl='1' startpath='0' stoppath='inf' nbsample='1000'/>"
                + curve0,
            {}, 0, 1 },
        // A huge sample count converts safely.
        { "<settings startangle='0' stopangle='0' nbfl='1' startpath='0' stoppath='50' nbsample='100000'/>"
                + curve0,
            { 0 }, 1, 1 },
    };
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.body.toStdString());
        QDomDocument doc;
        // Each body is well-formed XML, so a case tests the list's reader and not the parser.
        ASSERT_TRUE(doc.setContent(QStringLiteral("<dacCurveList ver='2'>") + k.body + "</dacCurveList>"));
        // The same list reads case after case, so each expected result also shows that nothing of
        // the previous document is left.
        list->readXml(doc.documentElement());
        EXPECT_EQ(list->focalLaws(), k.focalLaws);
        if (!k.focalLaws.isEmpty()) {
            EXPECT_EQ(list->curveForFocalLaw(0)->pointCount(), k.pointsAt0);
        }
        EXPECT_EQ(list->focalLawQty(), k.focalLawQty);
    }
    // A null element changes nothing; a "sample" child gives the path.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<dacCurveList ver='2'>") + settings
        + "<curve focallaw='0'><point><sample>100</sample><value>80</value></point></curve></dacCurveList>"));
    list->readXml(doc.documentElement());
    list->readXml(QDomElement());
    ASSERT_EQ(list->curveForFocalLaw(0)->pointCount(), 1);
    // 100 of 1000 samples over 50 mm is 5 mm. A point may thus be given by either its sample or
    // its path.
    EXPECT_EQ(list->curveForFocalLaw(0)->points().at(0).path, 5.0);
    EXPECT_EQ(list->curveForFocalLaw(0)->points().at(0).sample, 100);
}

TEST_F(Curves, ReconciliationFollowsTheStatusTheGainAndTheRange)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    // Takes over the scan's geometry, so that the later changes are measured against it.
    list->notifyDependencyAffected(nullptr);
    const double stop = list->stopPath();
    auto* c = edited(list, 0);
    // Only the first point is followed below, so only it needs a sample that agrees with its path.
    c->setPoints(points({ { stop / 4, double(list->sampleOfPath(stop / 4)), 80 }, { stop / 2, 0, 40 } }));
    // A status of Partial lets the curves stay when the scan changes.
    s->dac().dacCalStatus()->setValue(enums::CalibrationStatus::Partial);
    EXPECT_EQ(list->entryCount(), 1);
    // The gain alone takes a new stamp.
    const quint64 stamp = list->changeStamp();
    s->gain().gain()->setValue(datatype::Gain(s->gain().gain()->value().value() + 1.0));
    EXPECT_GT(list->changeStamp(), stamp);
    EXPECT_EQ(list->entryCount(), 1);
    // A longer range keeps the paths and moves the samples.
    s->paths().rangePath()->setValue(datatype::TravelLength(s->paths().rangePath()->value().value() * 2));
    ASSERT_EQ(list->entryCount(), 1);
    EXPECT_EQ(list->stopPath(), s->paths().stopPath()->value().value());
    EXPECT_EQ(list->sampleQty(), s->sampling().bucketsPerBeam()->value().value());
    const Point p = list->curveForFocalLaw(0)->points().at(0);
    EXPECT_EQ(p.path, stop / 4);
    EXPECT_EQ(p.sample, list->sampleOfPath(stop / 4));
    // Failure and None delete the curves.
    for (auto status : { enums::CalibrationStatus::Failure, enums::CalibrationStatus::None }) {
        edited(list, 0)->setPoints(points({ { 1, 1, 1 } }));
        // Going through Partial makes each of the two statuses a real change of value, with a
        // curve there to lose.
        s->dac().dacCalStatus()->setValue(enums::CalibrationStatus::Partial);
        s->dac().dacCalStatus()->setValue(status);
        EXPECT_EQ(list->entryCount(), 0);
    }
    // Angles cannot be re-keyed on a scan that is not sectorial.
    edited(list, 0)->setPoints(points({ { 1, 1, 1 } }));
    // This scan has no sector, so the call has to leave the curve alone.
    list->refactorizeAngles();
    EXPECT_EQ(list->entryCount(), 1);
}

TEST_F(Curves, ANewSectorDeletesTheCurvesAndRekeyingKeepsThoseOnANewBeam)
{
    Transaction guard;
    auto* s = static_cast<config::SScan*>(sectorial());
    auto* list = s->dac().dacCurveList();
    // One degree a beam makes the numbers easy: 30 to 60 degrees gives 31 beams.
    s->angularResolution()->setValue(datatype::Angle(1.0));
    s->startAngle()->setValue(datatype::Angle(40.0));
    s->stopAngleUser()->setValue(datatype::Angle(60.0));
    list->notifyDependencyAffected(nullptr);
    edited(list, 3)->setPoints(points({ { 1, 1, 1 } }));
    s->dac().dacCalStatus()->setValue(enums::CalibrationStatus::Partial);
    ASSERT_EQ(list->entryCount(), 1);
    // Moving the start gives every focal law another angle, so a curve bound to a law number no
    // longer fits and is deleted.
    s->startAngle()->setValue(datatype::Angle(45.0));
    EXPECT_EQ(list->entryCount(), 0);

    // Curves made for 61 beams over 30 to 60 degrees, on a scan now of 31.
    s->startAngle()->setValue(datatype::Angle(30.0));
    // The list has to know the new sector before curves for the finer one are put in.
    list->notifyDependencyAffected(nullptr);
    ASSERT_EQ(s->elements().beamQty()->value().value(), 31u);
    // 61 laws over the same 30 degrees are half a degree apart, so every second old law falls
    // between two new beams.
    setGeometry(list, list->startPath(), list->stopPath(), list->sampleQty(), 61, 30.0, 60.0);
    // The value k + 1 marks which old law a curve came from.
    for (int k : { 0, 1, 2, 3, 58, 59, 60 })
        edited(list, k)->setPoints(points({ { 1, 1, double(k + 1) } }));
    list->refactorizeAngles();
    // Old law k lies at 30 + k / 2 degrees. Laws 0, 2, 58 and 60 are at 30, 31, 59 and 60 degrees
    // and become 0, 1, 29 and 30; laws 1, 3 and 59 hit no beam and are dropped.
    EXPECT_EQ(list->focalLaws(), (QList<int> { 0, 1, 29, 30 }));
    // The curve carries its own focal law number, which has to move along with its entry.
    EXPECT_EQ(list->curveForFocalLaw(1)->focalLaw(), 1);
    EXPECT_DOUBLE_EQ(list->curveForFocalLaw(1)->points().at(0).value, 3.0);
    EXPECT_DOUBLE_EQ(list->curveForFocalLaw(29)->points().at(0).value, 59.0);
    EXPECT_DOUBLE_EQ(list->curveForFocalLaw(30)->points().at(0).value, 61.0);
}

// The curves see their scan only through its host interface: each leaf it
// hands out is the scan's own, so that following or setting it is following
// or setting the scan; a list outside a scan has no host and reads nothing.
TEST_F(Curves, TheHostHandsTheCurvesTheScansOwnLeaves)
{
    Transaction guard;
    auto* s = static_cast<config::SScan*>(sectorial());
    const config::CurveHost* host = &s->curveHost();
    EXPECT_EQ(s->tcg().tcgCurveList()->host(), host);
    EXPECT_EQ(s->dac().dacCurveList()->host(), host);
    EXPECT_EQ(s->dgs().dgsCurveList()->host(), host);
    const struct
    {
        const char* name;
        // The leaf as the curves get it from the host. It must be the very object of the scan, not
        // an equal copy, or setting it would not reach the scan.
        const param::Param* seen;
        const param::Param* own;
    } leaves[] = {
        { "startPath", host->startPathLeaf(), s->paths().startPath() },
        { "stopPath", host->stopPathLeaf(), s->paths().stopPath() },
        { "bucketsPerBeam", host->sampleQtyLeaf(), s->sampling().bucketsPerBeam() },
        { "beamQty", host->beamQtyLeaf(), s->elements().beamQty() },
        { "subSampling", host->subSamplingLeaf(), s->sampling().subSampling() },
        { "samplesPerMm", host->samplesPerMmLeaf(), s->sampling().samplesPerMm() },
        { "velocity", host->velocityLeaf(), s->paths().velocity() },
        { "delayOffset", host->delayOffsetLeaf(), s->paths().delayOffset() },
        { "signalRectification", host->rectificationLeaf(), s->gain().signalRectification() },
        { "gain", host->gainLeaf(), s->gain().gain() },
        { "gainRef", host->gainRefLeaf(), s->gain().gainRef() },
        { "refAmplitude", host->refAmplitudeLeaf(), s->gain().refAmplitude() },
        { "tcg/wizardType", host->tcgWizardTypeLeaf(), s->tcg().tcg()->wizardType() },
        { "tcg/calGain", host->tcgCalGainLeaf(), s->tcg().tcg()->calGain() },
        { "tcg/refTolerance", host->tcgRefToleranceLeaf(), s->tcg().tcg()->refTolerance() },
        { "tcg/constantGainSlope", host->tcgConstantGainSlopeLeaf(), s->tcg().tcg()->constantGainSlope() },
        { "dacNbrSubdac", host->dacSubCurveQtyLeaf(), s->dac().dacNbrSubdac() },
        { "dacLinear", host->dacLinearLeaf(), s->dac().dacLinear() },
        { "dgsNbrSubDGS", host->dgsSubCurveQtyLeaf(), s->dgs().dgsNbrSubDGS() },
        { "dgsRegLevel", host->dgsRegLevelLeaf(), s->dgs().dgsRegLevel() },
        { "dgsPED", host->dgsPedLeaf(), s->dgs().dgsPED() },
        { "dgsNFL", host->dgsNflLeaf(), s->dgs().dgsNFL() },
        { "dgsRefType", host->dgsRefTypeLeaf(), s->dgs().dgsRefType() },
        { "dgsRefSize", host->dgsRefSizeLeaf(), s->dgs().dgsRefSize() },
        { "dgsDVK", host->dgsDvkLeaf(), s->dgs().dgsDVK() },
        { "dgsTbAtt", host->dgsTbAttLeaf(), s->dgs().dgsTbAtt() },
        { "dgsProbeSensitivity", host->dgsProbeSensitivityLeaf(), s->dgs().dgsProbeSensitivity() },
        { "dgsRefGain", host->dgsRefGainLeaf(), s->dgs().dgsRefGain() },
        { "dgsUnits", host->dgsUnitsLeaf(), s->dgs().dgsUnits() },
    };
    for (const auto& leaf : leaves) {
        SCOPED_TRACE(leaf.name);
        // Without this check a leaf missing on both sides would compare as equal.
        ASSERT_NE(leaf.own, nullptr);
        EXPECT_EQ(leaf.seen, leaf.own);
        // The part of the name behind the slash must be the leaf's own object name; the part
        // before it only tells the group.
        EXPECT_EQ(leaf.own->objectName(), QString::fromLatin1(leaf.name).section(QLatin1Char('/'), -1));
    }
    const auto sameTolerances = [](const config::CurveHost::ToleranceLeaves& seen, const auto* list) {
        // An empty list would let the comparison pass without looking at a single leaf. A failed
        // ASSERT leaves only this lambda, not the whole test.
        ASSERT_GT(list->count(), 0u);
        ASSERT_EQ(unsigned(seen.size()), unsigned(list->count()));
        for (unsigned i = 0; i < unsigned(seen.size()); ++i)
            EXPECT_EQ(seen.at(int(i)), list->at(i)->tol());
    };
    sameTolerances(host->dacToleranceLeaves(), s->dac().dacTolerance());
    sameTolerances(host->dgsToleranceLeaves(), s->dgs().dgsTolerance());
    EXPECT_EQ(host->probeTx(), s->probeTx());
    EXPECT_EQ(host->isPhasedArray(), s->isPhasedArray());

    // The digitiser's axis and the sector, as the scan has them now.
    s->startAngle()->setValue(datatype::Angle(35.0));
    // Values that the axis cannot have, so an output left unwritten would show.
    double start = -1, spacing = -1;
    host->sampleAxis(start, spacing);
    const config::SampleAxis axis = config::SampleAxis::of(s);
    EXPECT_EQ(start, axis.start());
    EXPECT_EQ(spacing, axis.spacing());
    double first = 0, last = 0;
    ASSERT_TRUE(host->sectorAngles(first, last));
    EXPECT_EQ(first, 35.0);
    // The end is the adjusted stop angle, not the one the user typed in.
    EXPECT_EQ(last, s->stopAngleAdj()->value().value());
    const config::CurveHost* mono = &conventional()->curveHost();
    // A conventional scan has neither a sector nor corrections by focal law. Both calls report
    // that by returning false.
    EXPECT_FALSE(mono->sectorAngles(first, last));
    EXPECT_FALSE(mono->focalLawCorrection(0, first));
    EXPECT_TRUE(mono->isMono());

    // A list under a parameter that is no scan.
    param::Param plain(nullptr, QStringLiteral("plain"));
    auto* alone = new config::DACCurveList(&plain, QStringLiteral("dacCurveList"), nullptr, nullptr, nullptr);
    EXPECT_EQ(alone->host(), nullptr);
    // Set to -1 first, so that the zeros below prove that the list wrote them.
    double low = -1, high = -1;
    alone->gainRange(0, low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 0.0);
    EXPECT_EQ(alone->sampleOfPath(12.0), 0);
}

TEST_F(Curves, GainRangeFollowsTheDeviceAndTheCorrection)
{
    auto* unit = addUnit(QStringLiteral("emu-range"));
    Q_UNUSED(unit);
    vorl::Emu emu(QStringLiteral("emu-range"), QStringLiteral("pelsor"));
    File* file = newFile(QStringLiteral("range.utcfg"));
    Transaction guard;
    Scan* s = file->config()->scans()->at(0);
    // The cast to ScanPA further down is unchecked and relies on this.
    ASSERT_TRUE(s->isPhasedArray());
    s->gain().gain()->setValue(datatype::Gain(20.0));
    // Worked out once and expected again after the correction, which moves only the lower end.
    const double headroom = std::min(s->gain().gain()->max().value() - 20.0, 2147483647 * 0.1);
    auto* list = s->dac().dacCurveList();
    double low = 0, high = 0;
    list->gainRange(0, low, high);
    EXPECT_NEAR(low, -20.0, 1e-9);
    EXPECT_EQ(high, headroom);
    // The scan's sensitivity correction: 1.3 dB on focal law 0 (an echo of
    // 11280 raw against 80 %), none where no echo was measured.
    auto* pa = static_cast<config::ScanPA*>(s);
    s->gain().refAmplitude()->setValue(80.0);
    QList<config::ScanPA::Point> measured;
    // One point for each beam. Only beam 0 gets an echo, so the others show what happens without
    // one.
    for (unsigned k = 0; k < s->elements().beamQty()->value().value(); ++k) {
        config::ScanPA::Point p;
        p.amplitude = k == 0 ? 11280 : 0;
        measured << p;
    }
    pa->sensitivityCurve()->setValue(measured);
    list->gainRange(0, low, high);
    // The correction adds 1.3 dB on focal law 0, so the curve may go that much lower before the
    // total gain reaches 0: -20 - 1.3 = -21.3.
    EXPECT_NEAR(low, -21.3, 1e-9);
    EXPECT_EQ(high, headroom);
    // A focal law without correction: none.
    list->gainRange(5, low, high);
    EXPECT_NEAR(low, -20.0, 1e-9);
    // Beyond the correction's list (an empty table): none.
    pa->sensitivityCurve()->clearPoints();
    list->gainRange(0, low, high);
    EXPECT_NEAR(low, -20.0, 1e-9);
}

TEST_F(Curves, TheSummaryNamesFocalLawZeroAndCountsTheOthers)
{
    Transaction guard;
    Scan* s = conventional();
    auto* list = s->dac().dacCurveList();
    setGeometry(list, 0, 100, 1000, 10);
    // Reads the summary afresh at each call, after the latest change.
    auto text = [list] { return list->variantValue().toString(); };
    EXPECT_EQ(text(), QStringLiteral("No curve at FL0"));
    for (int f : { 2, 4, 6 })
        edited(list, f)->setPoints(points({ { 1, 10, 1 } }));
    EXPECT_EQ(text(), QStringLiteral("No curve at FL0 + 3 curves on other FLs"));
    list->clearCurves();
    // An edited curve without points is named but lists nothing.
    list->realizeCurve(0);
    EXPECT_EQ(text(), QStringLiteral("FL0"));
    list->curveForFocalLaw(0)->setPoints(points({ { 10, 100, 80 }, { 20, 200, 40 } }));
    edited(list, 1)->setPoints(points({ { 1, 10, 1 } }));
    // Law 1 has a curve now too, and this text is expected not to mention it. With three or five
    // other curves the number is given.
    EXPECT_EQ(text(), QStringLiteral("FL0: (10mm, 80), (20mm, 40)"));
    // Laws 2 to 5 join law 1, which makes five others.
    for (int f = 2; f < 6; ++f)
        edited(list, f)->setPoints(points({ { 1, 10, 1 } }));
    EXPECT_EQ(text(), QStringLiteral("FL0: (10mm, 80), (20mm, 40) + 5 curves on other FLs"));
    Points many;
    for (int i = 0; i < 20; ++i)
        many.append(Point { double(i), i, 1.0 });
    list->curveForFocalLaw(0)->setPoints(many);
    // Each listed point contains "mm," once, so counting it gives the number of points shown: 16
    // of the 20.
    EXPECT_EQ(text().count(QStringLiteral("mm,")), 16);
}

TEST_F(Curves, AcceptedStatusesAndTheirCurvesReloadIntact)
{
    Transaction guard;
    Scan* s = sectorial();
    s->dac().dacCurveList()->notifyDependencyAffected(nullptr);
    s->dgs().dgsCurveList()->notifyDependencyAffected(nullptr);
    const double stop = s->dac().dacCurveList()->stopPath();
    // Only the paths matter here. The samples are left at 0, because loading works them out from
    // the paths.
    const Points two = points({ { stop / 4, 0, 80 }, { stop / 2, 0, 40 } });
    edited(s->dac().dacCurveList(), 0)->setPoints(two);
    edited(s->dgs().dgsCurveList(), 0)->setPoints(two);
    // The status is set when the points are already there, as it would be after a calibration.
    s->dac().dacCalStatus()->setValue(enums::CalibrationStatus::Accepted);
    s->dgs().dgsCalStatus()->setValue(enums::CalibrationStatus::Accepted);
    param::ParamDoc doc;
    // Saves the whole scan, so statuses and curves travel in one document and are read back
    // together.
    doc.appendChild(s->saveXml(doc));
    auto* copy = static_cast<Scan*>(
        config()->scans()->addNamedChild(QStringLiteral("copy"), QStringLiteral("config::SScan")));
    copy->loadXml(doc.documentElement());
    EXPECT_EQ(copy->dac().dacCalStatus()->value(), enums::CalibrationStatus::Accepted);
    EXPECT_EQ(copy->dgs().dgsCalStatus()->value(), enums::CalibrationStatus::Accepted);
    // The two lists hold different curve types, so both are looked at through their common base.
    for (const Curve* c : { static_cast<const Curve*>(copy->dac().dacCurveList()->curveForFocalLaw(0)),
             static_cast<const Curve*>(copy->dgs().dgsCurveList()->curveForFocalLaw(0)) }) {
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->pointCount(), 2);
        EXPECT_EQ(c->points().at(1).path, stop / 2);
    }
}

// What the inspector measures on a file's curves comes back when the file is
// opened again: the points of every curve kind and the status they left,
// whatever the scan; the reopened file saved and opened once more changes
// none of them.
TEST_F(Curves, PointsAndTheStatusesTheyLeaveComeBackWithTheFile)
{
    using Status = enums::CalibrationStatus;
    struct Case
    {
        const char* name;
        bool conventional;
        bool accepted; // else the status the points leave
    };
    const Case cases[] = {
        { "sectorial, measured", false, false },
        { "sectorial, accepted", false, true },
        { "conventional, measured", true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs of characters that do not suit a file name become one underscore: "sectorial,
        // measured" turns into "sectorial_measured".
        const QString name = QString::fromLatin1(c.name).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));
        File* file = addFile(name + QStringLiteral(".utcfg"));
        File* reopened = addFile(name + QStringLiteral("_again.utcfg"));
        File* third = addFile(name + QStringLiteral("_third.utcfg"));
        // The conventional scan is added after the one a new file has, so it is the last; the
        // sectorial scan is the first. The scan is looked up in the given file each time, because
        // three files are compared.
        auto scanOf = [&c](File* f) -> Scan* {
            QList<Scan*> scans;
            for (param::Param* p : f->config()->scans()->children())
                scans << static_cast<Scan*>(p);
            return c.conventional ? scans.last() : scans.first();
        };
        {
            Transaction guard;
            if (c.conventional) {
                file->config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
                file->config()->scans()->addNamedChild(QStringLiteral("C"), QStringLiteral("config::Conventional"));
            }
        }
        {
            Transaction guard;
            Scan* s = scanOf(file);
            // The lists take over the scan's geometry first; the paths and samples below are
            // worked out from it.
            s->tcg().tcgCurveList()->notifyDependencyAffected(nullptr);
            s->dac().dacCurveList()->notifyDependencyAffected(nullptr);
            s->dgs().dgsCurveList()->notifyDependencyAffected(nullptr);
            config::TCGCurveList* tcg = s->tcg().tcgCurveList();
            config::DACCurveList* dac = s->dac().dacCurveList();
            config::DGSCurveList* dgs = s->dgs().dgsCurveList();
            const double stop = tcg->stopPath();
            const double start = tcg->startPath();
            // A TCG point on the first sample with 0 dB; the loop adds two more, so the list ends
            // up with three points.
            edited(tcg, 0)->addPoint(start, 0, 0.0);
            for (double f : { 0.3, 0.55 })
                edited(tcg, 0)->addPoint(start + f * (stop - start), tcg->sampleOfPath(start + f * (stop - start)), 6.5 * f);
            for (double f : { 0.25, 0.5, 0.8 })
                edited(dac, 0)->addPoint(start + f * (stop - start), dac->sampleOfPath(start + f * (stop - start)), 90.0 * (1.0 - f));
            for (double f : { 0.2, 0.45, 0.7, 0.9 })
                edited(dgs, 0)->addPoint(start + f * (stop - start), dgs->sampleOfPath(start + f * (stop - start)), 70.0 * (1.0 - f));
            // Called after the points, as the status depends on them. From a new calibration it
            // goes to Partial, which is what the measured cases expect.
            tcg->statusFollowsPoints();
            dac->statusFollowsPoints();
            if (c.accepted) {
                // Accepting is a separate step that the points alone do not bring about.
                s->tcg().tcg()->calStatus()->setValue(Status::Value(Status::Accepted));
                s->dac().dacCalStatus()->setValue(Status::Value(Status::Accepted));
            }
        }
        const Status::E expected = c.accepted ? Status::Accepted : Status::Partial;
        {
            // Checked before saving, so that a wrong status after loading can be blamed on the
            // file and not on the set-up.
            Transaction guard(true);
            EXPECT_EQ(scanOf(file)->tcg().tcg()->calStatus()->value().toInt(), int(expected));
            EXPECT_EQ(scanOf(file)->dac().dacCalStatus()->value().toInt(), int(expected));
        }
        {
            // Saving and loading each have a Transaction of their own, so every step starts from
            // the finished state of the one before.
            Transaction guard;
            file->saveAs(path(name + QStringLiteral(".utcfg")), true);
        }
        {
            Transaction guard;
            reopened->load(path(name + QStringLiteral(".utcfg")));
        }
        {
            Transaction guard;
            reopened->saveAs(path(name + QStringLiteral("_again.utcfg")), true);
        }
        {
            Transaction guard;
            third->load(path(name + QStringLiteral("_again.utcfg")));
        }
        Transaction guard(true);
        Scan* before = scanOf(file);
        Scan* after = scanOf(reopened);
        Scan* again = scanOf(third);
        EXPECT_EQ(after->tcg().tcg()->calStatus()->value().toInt(), int(expected));
        EXPECT_EQ(after->dac().dacCalStatus()->value().toInt(), int(expected));
        // Compares with a relative tolerance of 1e-5, since paths and values are stored with six
        // significant digits. The samples have to match exactly.
        const auto same = [](const QHash<int, Points>& stored, const QHash<int, Points>& back) {
            ASSERT_EQ(back.keys(), stored.keys());
            for (int law : stored.keys()) {
                const Points& a = stored.value(law);
                const Points& b = back.value(law);
                ASSERT_EQ(b.size(), a.size()) << "focal law " << law;
                for (int i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(b.at(i).sample, a.at(i).sample) << i;
                    EXPECT_NEAR(b.at(i).path, a.at(i).path, 1e-5 * std::max(1.0, std::fabs(a.at(i).path))) << i;
                    EXPECT_NEAR(b.at(i).value, a.at(i).value, 1e-5 * std::max(1.0, std::fabs(a.at(i).value))) << i;
                }
            }
        };
        // Makes sure that there is something to compare; two empty lists would be equal as well.
        EXPECT_EQ(before->tcg().tcgCurveList()->realCurvePoints().value(0).size(), 3);
        EXPECT_EQ(before->dac().dacCurveList()->realCurvePoints().value(0).size(), 3);
        same(before->tcg().tcgCurveList()->realCurvePoints(), after->tcg().tcgCurveList()->realCurvePoints());
        same(before->dac().dacCurveList()->realCurvePoints(), after->dac().dacCurveList()->realCurvePoints());
        EXPECT_EQ(before->dgs().dgsCurveList()->realCurvePoints().value(0).size(), 4);
        same(before->dgs().dgsCurveList()->realCurvePoints(), after->dgs().dgsCurveList()->realCurvePoints());
        // A second save keeps what the first reopening read, to the bit.
        EXPECT_EQ(again->tcg().tcg()->calStatus()->value().toInt(), int(expected));
        EXPECT_EQ(again->dac().dacCalStatus()->value().toInt(), int(expected));
        // Compares exactly. The first reopening has already rounded the numbers to what the text
        // can hold, and writing and reading those again must not move them.
        const auto unchanged = [](const QHash<int, Points>& first, const QHash<int, Points>& second) {
            ASSERT_EQ(second.keys(), first.keys());
            for (int law : first.keys()) {
                const Points& a = first.value(law);
                const Points& b = second.value(law);
                ASSERT_EQ(b.size(), a.size()) << "focal law " << law;
                for (int i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(b.at(i).sample, a.at(i).sample) << i;
                    EXPECT_EQ(b.at(i).path, a.at(i).path) << i;
                    EXPECT_EQ(b.at(i).value, a.at(i).value) << i;
                }
            }
        };
        unchanged(after->tcg().tcgCurveList()->realCurvePoints(), again->tcg().tcgCurveList()->realCurvePoints());
        unchanged(after->dac().dacCurveList()->realCurvePoints(), again->dac().dacCurveList()->realCurvePoints());
        unchanged(after->dgs().dgsCurveList()->realCurvePoints(), again->dgs().dgsCurveList()->realCurvePoints());
    }
}

// Every curve point and calibration result the inspector leaves is work the
// file must be saved for: Close File and Exit ask while the file says it is
// modified.
TEST_F(Curves, EachCurvePointAndCalibrationMarksASavedFileModified)
{
    using Status = enums::CalibrationStatus;
    struct Case
    {
        const char* name;
        // What the inspector does to the saved file. It runs in a Transaction of its own.
        std::function<void(Scan*)> change;
        // What the saved file already holds, if anything.
        std::function<void(Scan*)> saved = {};
    };
    // The DAC point on the middle of the range, at that amplitude.
    const auto dacPoint = [](double amplitude) {
        // Captures the amplitude by value, because the returned function runs long after this call
        // has ended.
        return [amplitude](Scan* s) {
            config::DACCurveList* dac = s->dac().dacCurveList();
            const double path = (dac->startPath() + dac->stopPath()) / 2;
            // Both uses hit the same path, so the second measurement replaces the point of the
            // first instead of adding one.
            edited(dac, 0)->addPoint(path, dac->sampleOfPath(path), amplitude);
            dac->statusFollowsPoints();
        };
    };
    const Case cases[] = {
        { "TCG point", [](Scan* s) {
             config::TCGCurveList* tcg = s->tcg().tcgCurveList();
             const double path = (tcg->startPath() + tcg->stopPath()) / 2;
             edited(tcg, 0)->addPoint(path, tcg->sampleOfPath(path), 3.0);
             tcg->statusFollowsPoints();
         } },
        { "DAC point", dacPoint(60.0) },
        // The same echo measured again: the point's amplitude changes, the
        // number of points and the status do not.
        { "DAC point measured again", dacPoint(78.108), dacPoint(78.615) },
        { "TCG accepted", [](Scan* s) { s->tcg().tcg()->calStatus()->setValue(Status::Value(Status::Accepted)); } },
        { "velocity calibrated", [](Scan* s) {
             s->paths().velocityWizard()->velocityCalibrationStatus()->setValue(Status::Value(Status::Accepted));
         } },
        { "DGS reflector type", [](Scan* s) {
             s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
         } },
        { "DGS near field", [](Scan* s) { s->dgs().dgsNFL()->setValue(datatype::Length(42.0)); } },
        { "DGS test block", [](Scan* s) {
             s->dgs().dgsTbVel()->setValue(datatype::Velocity(5.9));
             s->dgs().dgsTbAtt()->setValue(datatype::GainPerLength(0.02));
         } },
        { "DGS curve built", [](Scan* s) {
             // The level gives the curve its reflector size; the curve is then built for focal law
             // 0.
             s->dgs().dgsRegLevel()->setValue(datatype::Length(2.0));
             edited(s->dgs().dgsCurveList(), 0)->rebuildFromDiagram();
         } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        File* file = addFile(name + QStringLiteral(".utcfg"));
        Scan* s = nullptr;
        {
            Transaction guard;
            s = static_cast<Scan*>(file->config()->scans()->children().value(0));
            // Brings the lists in line with the scan before the save, so that this adjustment
            // cannot be taken for the change under test.
            s->tcg().tcgCurveList()->notifyDependencyAffected(nullptr);
            s->dac().dacCurveList()->notifyDependencyAffected(nullptr);
            // Most cases start from a bare file; only those that change something already stored
            // prepare it here.
            if (c.saved)
                c.saved(s);
            file->saveAs(path(name + QStringLiteral(".utcfg")), true);
        }
        {
            Transaction guard(true);
            // The starting point has to be an unmodified file, or the check after the change would
            // prove nothing.
            ASSERT_FALSE(file->isModified()->value().value());
        }
        {
            Transaction guard;
            c.change(s);
        }
        {
            Transaction guard(true);
            // Read in a new Transaction, after the one with the change has ended.
            EXPECT_TRUE(file->isModified()->value().value());
        }
        {
            Transaction guard;
            file->save();
        }
        Transaction guard(true);
        // Saving clears the mark again, so it stands for the difference from the stored file and
        // not for any change ever made.
        EXPECT_FALSE(file->isModified()->value().value());
    }
}

// Removing the last point returns a calibration to "None"; measuring a
// point makes a failed one partial; an accepted one stays accepted.
TEST_F(Curves, TheStatusFollowsThePointsTheUserLeaves)
{
    using Status = enums::CalibrationStatus;
    struct Case
    {
        Status::E before;
        // Whether the user leaves a point on the curve.
        bool points;
        Status::E after;
    };
    // With points, None and Failure become Partial while Accepted stays. Without points every
    // status ends as None, an accepted one included.
    const Case cases[] = {
        { Status::None, true, Status::Partial },
        { Status::Failure, true, Status::Partial },
        { Status::Accepted, true, Status::Accepted },
        { Status::Partial, false, Status::None },
        { Status::Accepted, false, Status::None },
        { Status::None, false, Status::None },
    };
    Transaction guard;
    config::DACCurveList* dac = sectorial()->dac().dacCurveList();
    dac->notifyDependencyAffected(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << (c.points ? " with points" : " without"));
        // Starts each case without points, so that one from the previous case cannot decide the
        // status.
        dac->clearCurves();
        // Set before the points: "None" and "Failure" drop the curves.
        dac->calStatus()->setValue(Status::Value(c.before));
        if (c.points)
            edited(dac, 0)->addPoint(dac->stopPath() / 2, dac->sampleOfPath(dac->stopPath() / 2), 50.0);
        // The status is not adjusted by adding the point itself; this call compares status and
        // points and does it.
        dac->statusFollowsPoints();
        EXPECT_EQ(dac->calStatus()->value().toInt(), int(c.after));
    }
}

} // namespace

// The tables are switched on from the lowest rank to the highest, and each step has to take over
// from the one before while that one stays active.
TEST_F(Curves, TheActiveTableIsTheTcgsThenASplitDacsThenASplitDgss)
{
    Transaction guard;
    Scan* s = sectorial();
    // With no curve active there is no table, and callers get a null pointer.
    EXPECT_EQ(s->curveHost().activeCurveTable(), nullptr);
    s->dgs().dgsActive()->setValue(true);
    // DAC and DGS supply a gain table through their split, so both are set active and split here;
    // the TCG below needs only to be active.
    s->dgs().dgsSplit()->setValue(true);
    EXPECT_EQ(s->curveHost().activeCurveTable(), s->dgs().dgsCurveList()->gainTable());
    s->dac().dacActive()->setValue(true);
    s->dac().dacSplit()->setValue(true);
    EXPECT_EQ(s->curveHost().activeCurveTable(), s->dac().dacCurveList()->gainTable());
    // TCG wins over a split DAC.
    s->tcg().tcg()->active()->setValue(true);
    EXPECT_EQ(s->curveHost().activeCurveTable(), s->tcg().tcgCurveList()->gainTable());
    // Two null pointers would have satisfied the comparison above, so the table is also required
    // to exist.
    EXPECT_NE(s->curveHost().activeCurveTable(), nullptr);
}

// A file that closes tells none of its curve lists to rebuild: what they
// would rebuild from (the scan's gain, its beams, the registration level)
// goes with them. The DGS list of a file in Play, whose rebuild resets the
// gains, once ran into a scan being destroyed.
TEST_F(DgsCurves, AClosingFileTellsItsListsNothing)
{
    {
        Transaction guard;
        // The state has to be Play, because that is when a rebuild of the DGS list resets the
        // gains.
        config()->userState()->setValue(enums::UserState::Play);
        scan()->dgs().dgsRegLevel()->setValue(datatype::Length(2.0));
        // A real curve has to exist, or the list would have nothing to rebuild when the file
        // closes.
        ASSERT_GT(curve()->rebuildFromDiagram(), 1);
        ASSERT_TRUE(Transaction::finish());
    }
    Transaction guard;
    // The pointers are taken while the file is still in the tree. After its removal scan() and
    // list() can no longer be used, as they start from mFile.
    const param::Param* lists[] = { list(), scan()->dac().dacCurveList(), scan()->tcg().tcgCurveList() };
    quint64 stamps[3];
    // A list that is told to rebuild takes a new stamp, so equal stamps before and after the
    // removal show that it was left alone.
    for (int i = 0; i < 3; ++i)
        stamps[i] = lists[i]->lastChangeStamp(false, false);
    files()->removeChild(mFile);
    // The lists are read after the removal but before the Transaction is finished, so this relies
    // on the removed objects still existing until then.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lists[i]->lastChangeStamp(false, false), stamps[i]) << lists[i]->className().toStdString();
    EXPECT_TRUE(Transaction::finish());
    // The file is gone from the tree, so the fixture must not keep pointing to it.
    mFile = nullptr;
    config::deInit();
}
