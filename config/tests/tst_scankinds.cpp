// The scan kinds: the mono-element scan with its probe and channel checks
// and its single beam, the conventional scan, the TOFD scan with its times,
// probe-pair geometry and lateral-wave settings, and the linear scan with
// its beam count, double resolution and tandem mode; their identities,
// destruction order and vocabulary.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/part.h"
#include "config/geometry/partreadings.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/prefs.h"
#include "config/scans/conventional.h"
#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "config/scans/wizardvelocityparams.h"

#include "device/utsubcircuit.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transformstack.h"
#include "ylib/interpolation.h"

#include <gmock/gmock.h>

#include <QDomDocument>
#include <QTranslator>

#include <cmath>

using namespace filetest;
using config::LScan;
using config::Scan;
using config::TOFD;

namespace {

using Connector = enums::Probe::Connector;
using UserType = enums::Scan::UserType;

// Fixture for the tests below. Each test starts on a new file that already holds one phased-array
// probe and one scan, both at index 0 of their lists. The helpers that write open and end their
// own transaction, so the tests call them while none is open. Blocks that pass true to Transaction
// only read.
class ScanKinds : public FileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first because newFile belongs to it.
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("kinds.utcfg"));
    }
    // Goes through mFile on each call, so a fixture that puts another file in mFile moves all the
    // helpers to that file at once.
    config::Config* config() const { return mFile->config(); }
    config::ScanList* scans() const { return config()->scans(); }
    // The class name alone decides which kind of scan is made; T only types the returned pointer.
    // The cast is unchecked, so the two must agree: addScan<TOFD> goes with "config::TOFD". The
    // default T is enough where only members of Scan are used.
    template <class T = Scan> T* addScan(const QString& name, const char* className)
    {
        Transaction guard;
        return static_cast<T*>(scans()->addNamedChild(name, QLatin1String(className)));
    }
    // Adds a single-element probe behind the array probe already in the list. The scans under test
    // do not pick it up by contract; tests that depend on the selection call select().
    config::Probe* addMono(const QString& name)
    {
        Transaction guard;
        return static_cast<config::Probe*>(
            config()->probes()->addNamedChild(name, config::ProbeMono::staticClassName()));
    }
    // Finds the probe by object name on each call, so no pointer is kept across a removal or a
    // change of file. The cast is unchecked and callers dereference the result, so the name must
    // exist in the current file.
    config::Probe* probe(const QString& name) const
    {
        return static_cast<config::Probe*>((*config()->probes())[name]);
    }
    // Sets one reading of the part by its leaf name. ASSERT_TRUE needs a void function and leaves
    // only this one: with a misspelt name the calling test is marked failed but runs on with the
    // old value.
    void partValue(const char* name, double value)
    {
        Transaction guard;
        param::Param* leaf = config::PartReadings::leaf(config()->part(), QLatin1String(name));
        ASSERT_TRUE(leaf) << name;
        leaf->setVariantValue(value);
    }
    // Two single-element probes "tx" and "rx" on angular wedges, the
    // receiving one `spacing` mm further along x, on a plate.
    void probePair(double spacing, double refracted = 60.0)
    {
        // The order of creation matters to messages that number the probes and wedges: the file's
        // own array comes first, so "tx" is P2 and "rx" carries wedge W3.
        for (const char* name : { "tx", "rx" }) {
            config::Probe* p = addMono(QLatin1String(name));
            Transaction guard;
            p->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
            p->wedge()->refractedAngle()->setValue(refracted);
        }
        Transaction guard;
        // Only the receiver is moved. Both wedges are set up alike, so the offset is also the
        // distance between the probe centres: an offset of 60 reads back as a centre spacing of
        // 60.
        probe(QStringLiteral("rx"))->wedgePos()->indexOffset()->setValue(spacing);
    }
    // Passing one name twice gives pulse-echo on a single probe, and passing empty names clears
    // the selection.
    void select(Scan* s, const QString& tx, const QString& rx)
    {
        Transaction guard;
        s->elements().probeNameTx()->setValue(tx);
        s->elements().probeNameRx()->setValue(rx);
    }
    // A TOFD scan on a pair of probes `spacing` apart, in longitudinal
    // waves of 5.9 mm/us over the window from `start` for `range` mm.
    TOFD* tofdOnPair(double spacing, double start, double range)
    {
        // The velocity is that of the part, so it reaches the scan only through the longitudinal
        // wave mode chosen further down. Leave out either step and the expected times no longer
        // hold.
        partValue("longWaveVelocity", 5.9);
        probePair(spacing);
        auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
        select(t, QStringLiteral("tx"), QStringLiteral("rx"));
        Transaction guard;
        t->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
        // Start and range are half paths in mm, and a time is 2 x path / velocity. A start of 10
        // mm at 5.9 mm/us is 20 / 5.9 = 3.39 us.
        t->paths().startPath()->setValue(start);
        t->paths().rangePath()->setValue(range);
        return t;
    }
    // Returns the text that isValid leaves behind and drops its verdict, so an empty result stands
    // for a valid parameter. The string starts empty but not null, because a null reason can mean
    // that no text is wanted. Its reading transaction may open inside a writing one, as the
    // shared-channel test does.
    static QString reasonOf(const param::Param* p)
    {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        p->isValid(reason);
        return reason;
    }
    // Set anew by each SetUp, and replaced by linearOnUnit with a file made for its unit. The
    // fixture class itself does not delete it.
    File* mFile = nullptr;
};

} // namespace

// --- mono-element scans ---

TEST_F(ScanKinds, ANewConventionalScanIsOneBeamOfTheConventionalType)
{
    // Without this probe the list would hold only the phased array, which a mono-element scan
    // refuses.
    addMono(QStringLiteral("mono"));
    auto* c = addScan(QStringLiteral("C"), "config::Conventional");
    Transaction guard(true);
    EXPECT_EQ(c->scanType()->value().toInt(), int(enums::Scan::Type::Conventional));
    // The same value is read as a number and as text, so a change of either the enumerator or its
    // name is noticed.
    EXPECT_EQ(c->scanType()->value().toString(), QStringLiteral("Conventional"));
    EXPECT_EQ(c->elements().beamQty()->value().value(), 1u);
    // The casts give the braced list one element type; with leaves of different classes the loop
    // could not deduce it. The beam count is among the hidden leaves although its value of 1 still
    // holds.
    for (const param::Param* hidden : { static_cast<const param::Param*>(c->elements().firstActiveElementTx()),
             static_cast<const param::Param*>(c->elements().lastActiveElementTx()),
             static_cast<const param::Param*>(c->elements().firstActiveElementRx()),
             static_cast<const param::Param*>(c->elements().lastActiveElementRx()),
             static_cast<const param::Param*>(c->elements().beamQty()) })
        EXPECT_FALSE(hidden->isApplicable()) << qPrintable(hidden->objectName());
    EXPECT_TRUE(c->gain().gain()->isApplicable());
}

// The expected focal distance is the path of one beam to the crossing point. At 30 degrees each
// beam has to cover half of the 40 mm spacing sideways, so the path is 20 / sin 30 = 40 mm. At 0
// degrees the beams run parallel and never cross, and half the spacing, 20 mm, is expected
// instead. In pulse-echo the spacing plays no part.
TEST_F(ScanKinds, TheMonoElementBeamFocusesWhereTheTwoBeamsCross)
{
    probePair(40.0, 30.0);
    auto* c = addScan(QStringLiteral("C"), "config::Conventional");
    struct Case
    {
        const char* what;
        bool pitchCatch;
        double refracted;
        double focal;
        double angle;
    };
    // The flat row has to stay last: it turns both wedges flat, and nothing in the loop makes them
    // angular again for a row that would follow.
    const Case cases[] = {
        { "pulse-echo", false, 30.0, 100.0, 30.0 },
        { "pitch-catch at 30 degrees", true, 30.0, 40.0, 30.0 },
        { "pitch-catch at 0 degrees", true, 0.0, 20.0, 0.0 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        {
            Transaction guard;
            c->elements().pitchCatch()->setValue(k.pitchCatch);
            // The scan refracts with the wave the wedge was cut for.
            c->paths().waveMode()->setValue(probe(QStringLiteral("tx"))->wedge()->waveMode()->value());
            for (const char* name : { "tx", "rx" }) {
                config::Wedge* w = probe(QLatin1String(name))->wedge();
                if (k.refracted != 0.0) {
                    w->refractedAngle()->setValue(k.refracted);
                } else {
                    // A flat wedge's cut angle of 0 refracts nothing.
                    w->wedgeType()->setValue(enums::Wedge::Type::Flat);
                    probe(QLatin1String(name))->wedge()->cutAngle()->setValue(0.0);
                }
            }
        }
        // Selected after the block above, so the new wedge angles are in place. In pulse-echo the
        // transmitting probe is also the receiver.
        select(c, QStringLiteral("tx"), k.pitchCatch ? QStringLiteral("rx") : QStringLiteral("tx"));
        Transaction guard(true);
        flc::ScanInput record;
        flc::ProbeWedgeInput tx;
        flc::ProbeWedgeInput rx;
        // An assertion rather than an expectation, since the lines below read a record that means
        // nothing if filling it failed.
        ASSERT_TRUE(c->fillFlcStructs(record, tx, rx, false));
        EXPECT_EQ(record.focalisation, 0);
        EXPECT_NEAR(record.focalDistance, k.focal, 1e-3);
        EXPECT_EQ(record.focalDistanceTx, record.focalDistance);
        // The record carries radians: 30 degrees arrive as about 0.5236. Start and stop are the
        // same angle because the scan has a single beam.
        EXPECT_NEAR(record.startAngle * 180.0 / M_PI, k.angle, 1e-3);
        EXPECT_EQ(record.stopAngle, record.startAngle);
    }
}

// By Snell's law the sine of the refracted angle is sin 80 x part velocity / wedge velocity. With
// 2.33 in the wedge it passes 1 once the part's velocity exceeds about 2.37, and an arcsine of
// that gives NaN. The test wants a refusal in its place, both from the filling of the record and
// from the focal laws.
TEST_F(ScanKinds, ABeamBeyondTheCriticalAngleIsNeverHandedToTheCalculator)
{
    addMono(QStringLiteral("mono"));
    auto* c = addScan(QStringLiteral("C"), "config::Conventional");
    select(c, QStringLiteral("mono"), QStringLiteral("mono"));
    {
        Transaction guard;
        config::Wedge* w = probe(QStringLiteral("mono"))->wedge();
        w->wedgeType()->setValue(enums::Wedge::Type::Angular);
        // Slow wedge, fast part: 80 degrees have no refracted beam.
        w->lwVelocity()->setValue(2.33);
        w->cutAngle()->setValue(80.0);
    }
    Transaction guard(true);
    flc::ScanInput record;
    flc::ProbeWedgeInput tx;
    flc::ProbeWedgeInput rx;
    EXPECT_FALSE(c->fillFlcStructs(record, tx, rx, false));
    // Checked although the filling failed: a record that was refused must not hold a NaN either,
    // in case a caller looks at it.
    EXPECT_FALSE(std::isnan(record.startAngle));
    EXPECT_FALSE(c->focalLaws().focalLawList()->isValid());
    // Only the lead of the message is compared, so the wording of the cause behind it may change
    // without breaking this test.
    EXPECT_THAT(reasonOf(c->focalLaws().focalLawList()).toStdString(), testing::HasSubstr("Focal Law calculation: "));
}

// Checks the pairing rule for pitch and catch. The transmitter must sit on a TX/RX connector, and
// the receiver on the RX connector of the same channel letter. The two checks judge separately, so
// one row can refuse the transmitter, the receiver or both.
TEST_F(ScanKinds, TheChannelsOfTheTwoProbesAreChecked)
{
    addMono(QStringLiteral("tx"));
    addMono(QStringLiteral("rx"));
    auto* c = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        c->elements().pitchCatch()->setValue(true);
    }
    select(c, QStringLiteral("tx"), QStringLiteral("rx"));
    struct Case
    {
        Connector::E tx;
        Connector::E rx;
        const char* txReason;
        const char* rxReason;
    };
    // With the transmitter wrongly on "Ch. A RX" the receiver is still judged, and "Ch. B RX" is
    // the place asked of it. That is why the fifth row faults the transmitter alone and the sixth
    // faults both.
    const Case cases[] = {
        { Connector::ChATxRx, Connector::ChARx, "", "" },
        { Connector::ChATxRx, Connector::ChBRx, "",
            "TX probe is connected to \"Ch. A TX/RX\", RX probe must be connected to \"Ch. A RX\"." },
        { Connector::ChBTxRx, Connector::ChBRx, "", "" },
        { Connector::ChBTxRx, Connector::ChARx, "",
            "TX probe is connected to \"Ch. B TX/RX\", RX probe must be connected to \"Ch. B RX\"." },
        { Connector::ChARx, Connector::ChBRx,
            "TX probe must either be connected to \"Ch. A TX/RX\" or \"Ch. B TX/RX\".", "" },
        { Connector::ChARx, Connector::ChBTxRx,
            "TX probe must either be connected to \"Ch. A TX/RX\" or \"Ch. B TX/RX\".",
            "TX probe is connected to \"Ch. A RX\", RX probe must be connected to \"Ch. B RX\"." },
    };
    for (const Case& k : cases) {
        // Packs both connector numbers into one trace value, the transmitter's in the tens.
        SCOPED_TRACE(int(k.tx) * 10 + int(k.rx));
        {
            // The receiving probe first, so that the two never share a
            // channel on the way.
            Transaction guard;
            probe(QStringLiteral("rx"))->connector()->setValue(k.rx);
            probe(QStringLiteral("tx"))->connector()->setValue(k.tx);
        }
        Transaction guard(true);
        // Empty but not null, so that the checks write their text.
        QString tx(QLatin1String(""));
        QString rx(QLatin1String(""));
        // An empty expected text stands for a passing check, so each row needs no separate verdict
        // column.
        EXPECT_EQ(c->checkProbeTx(tx), !*k.txReason);
        EXPECT_EQ(tx, QString::fromUtf8(k.txReason));
        EXPECT_EQ(c->checkProbeRx(rx), !*k.rxReason);
        EXPECT_EQ(rx, QString::fromUtf8(k.rxReason));
        // A null reason asks for the verdict alone.
        QString none;
        // The last row expects the receiver to be refused, so there at least the check has a text
        // to give and must still leave the null string alone.
        c->checkProbeRx(none);
        EXPECT_TRUE(none.isNull());
    }
}

// The conflict is between transmitters only. The second scan receives on "a" from the start, while
// the first transmits on it, and in the last step that arrangement is valid again.
TEST_F(ScanKinds, TwoMonoElementScansCannotTransmitOnOneChannel)
{
    addMono(QStringLiteral("a"));
    addMono(QStringLiteral("b"));
    auto* first = addScan(QStringLiteral("C1"), "config::Conventional");
    auto* second = addScan(QStringLiteral("C2"), "config::TOFD");
    select(first, QStringLiteral("a"), QStringLiteral("a"));
    select(second, QStringLiteral("b"), QStringLiteral("a"));
    const QString shared = QStringLiteral("Cannot perform 2 mono-element scan on the same mono-channel");
    {
        Transaction guard;
        // The change and both readings share one transaction, because isAffected asks whether the
        // first scan was touched by the change that is still open. The refusal has to show on both
        // scans, not only on the one that was edited.
        second->elements().probeNameTx()->setValue(QStringLiteral("a"));
        // The other scan is re-validated with this change.
        EXPECT_TRUE(first->isAffected());
        EXPECT_EQ(reasonOf(first->elements().probeNameTx()), shared);
        EXPECT_EQ(reasonOf(second->elements().probeNameTx()), shared);
    }
    Transaction guard;
    // Undoing the conflict must touch the first scan too; otherwise its refusal would stay
    // although the cause, a setting of the other scan, is gone.
    second->elements().probeNameTx()->setValue(QStringLiteral("b"));
    EXPECT_TRUE(first->isAffected());
    EXPECT_TRUE(first->elements().probeNameTx()->isValid());
}

TEST_F(ScanKinds, APhasedArrayOrMissingProbeIsNamed)
{
    // Only the phased-array probe exists: the scan names it.
    auto* c = addScan<config::Conventional>(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        const config::Probe* pa = config()->probes()->at(0);
        // A new scan selects the array here because nothing else is in the list. The message below
        // is built from that probe's short name, so the test stops if another one is selected.
        ASSERT_EQ(c->elements().probeNameTx()->value().value(), pa->objectName());
        EXPECT_FALSE(c->checkProbeTx(reason));
        EXPECT_EQ(reason,
            QStringLiteral(
                "\"%1\" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.")
                .arg(pa->uiNameShort()));
    }
    // The selected probe goes: nothing is selected.
    addMono(QStringLiteral("m"));
    select(c, QStringLiteral("m"), QStringLiteral("m"));
    {
        Transaction guard;
        // Removes a probe that is selected on both sides, which leaves the scan with no probe at
        // all rather than with the array.
        config()->probes()->removeChild(probe(QStringLiteral("m")));
    }
    Transaction guard(true);
    QString reason(QLatin1String(""));
    // The check of the probe's kind passes when nothing is selected, since there is no probe to
    // call incompatible. The missing probe therefore has to be reported by checkProbeTx itself.
    EXPECT_TRUE(c->checkMonoElementProbe(c->elements().probeNameTx(), reason));
    EXPECT_FALSE(c->checkProbeTx(reason));
    EXPECT_EQ(reason, QStringLiteral("No probe selected or no appropriate probe available."));
}

// --- TOFD ---

TEST_F(ScanKinds, ANewTofdScanIsAFullTimePitchAndCatchScanWithoutRectification)
{
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    Transaction guard(true);
    // What makes a scan TOFD is fixed: these three values are set from the start, and the loop
    // below confirms that their leaves are neither applicable nor shown, so the user is not
    // offered a way to change them.
    EXPECT_TRUE(t->elements().pitchCatch()->value().value());
    EXPECT_EQ(t->paths().travelMode()->value().toInt(), int(enums::TravelMode::FullTime));
    EXPECT_EQ(t->gain().signalRectification()->value().toInt(), int(enums::Scan::SignalRectification::None));
    for (const param::Param* hidden : { static_cast<const param::Param*>(t->elements().pitchCatch()),
             static_cast<const param::Param*>(t->paths().travelMode()),
             static_cast<const param::Param*>(t->gain().signalRectification()),
             static_cast<const param::Param*>(t->gain().smoothing()),
             static_cast<const param::Param*>(t->gain().contouringEnabled()),
             static_cast<const param::Param*>(t->gain().contouringDecayRate()) }) {
        EXPECT_FALSE(hidden->isApplicable()) << qPrintable(hidden->objectName());
        EXPECT_FALSE(hidden->isShown()) << qPrintable(hidden->objectName());
    }
    EXPECT_EQ(t->scanType()->value().toInt(), int(enums::Scan::Type::TOFD));
    EXPECT_EQ(t->lwRemovalThreshold()->value().value(), 90.0);
    // A new scan starts on Positive while the leaf's default is Negative. The two are checked
    // apart, so neither can be derived from the other.
    EXPECT_EQ(t->lateralWaveIFTPeakPolarity()->value().toInt(), int(enums::LWPeakPolarity::Positive));
    EXPECT_EQ(t->lateralWaveIFTPeakPolarity()->defaultValue().toInt(), int(enums::LWPeakPolarity::Negative));
}

TEST_F(ScanKinds, TheWindowAndTheTheoreticalWavesAreTimesOfFlight)
{
    // The expected times follow from the geometry. The lateral wave runs the 60 mm spacing once:
    // 60 / 5.9 = 10.169 us. The back-wall echo runs down and up over half the spacing each way: 2
    // x sqrt(30 x 30 + 20 x 20) / 5.9 = 12.222 us. That lies beyond the stop time of 60 / 5.9 =
    // 10.169 us, so theoretical times are not cut to the window.
    partValue("thickness", 20.0);
    auto* t = tofdOnPair(60.0, 10.0, 20.0);
    Transaction guard(true);
    // Confirms that the part's velocity reached the scan; all the times below divide by it.
    ASSERT_NEAR(t->paths().velocity()->value().value(), 5.9, 1e-12);
    EXPECT_NEAR(t->startTime()->value().value(), 3.3898, 1e-4);
    // The display rounds to two decimals, while the stored value keeps its full precision.
    EXPECT_EQ(t->startTime()->uiLeaf()->contentsString(), QStringLiteral("3.39 µs"));
    EXPECT_NEAR(t->rangeTime()->value().value(), 40.0 / 5.9, 1e-12);
    EXPECT_NEAR(t->stopTime()->value().value(), 60.0 / 5.9, 1e-12);
    EXPECT_NEAR(t->probeCenterSpacing()->value().value(), 60.0, 1e-9);
    EXPECT_NEAR(t->theoreticalTimeLateralWave()->value().value(), 10.169, 1e-3);
    EXPECT_NEAR(t->theoreticalTimeBackwall()->value().value(), 12.222, 1e-3);
}

// Times are 2 x path / velocity, so a velocity of 0 would make them infinite or NaN. No such value
// may reach a reader.
TEST_F(ScanKinds, WithoutAVelocityNoTimeBecomesInfinite)
{
    probePair(60.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    {
        Transaction guard;
        // Shear mode ties the scan to the velocity that is set to 0 further down; in longitudinal
        // mode the change would not reach it.
        t->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
        t->paths().startPath()->setValue(10.0);
        t->lateralWavePosition()->setValue(5.0);
    }
    double before;
    {
        Transaction guard(true);
        before = t->startTime()->value().value();
        // With a value above 0 here, the final comparison proves that the last good time was kept.
        // A start time of 0 would also match a plain reset.
        ASSERT_GT(before, 0.0);
    }
    // Shear waves in a material without a shear velocity.
    partValue("shearWaveVelocity", 0.0);
    Transaction guard(true);
    ASSERT_EQ(t->paths().velocity()->value().value(), 0.0);
    for (const param::LeafT<datatype::Lapse>* time :
        { static_cast<const param::LeafT<datatype::Lapse>*>(t->startTime()),
            static_cast<const param::LeafT<datatype::Lapse>*>(t->stopTime()),
            static_cast<const param::LeafT<datatype::Lapse>*>(t->rangeTime()),
            static_cast<const param::LeafT<datatype::Lapse>*>(t->theoreticalTimeLateralWave()),
            static_cast<const param::LeafT<datatype::Lapse>*>(t->theoreticalTimeBackwall()),
            static_cast<const param::LeafT<datatype::Lapse>*>(t->lateralWavePosition()),
            static_cast<const param::LeafT<datatype::Lapse>*>(t->lateralWaveIFTTolerance()) }) {
        // Names the leaf that fails, since all of them share the one expectation in this loop.
        SCOPED_TRACE(time->objectName().toStdString());
        EXPECT_TRUE(std::isfinite(time->value().value()));
    }
    // The computation failed: the last value stays, and the next read tries
    // again.
    EXPECT_EQ(t->startTime()->value().value(), before);
    EXPECT_TRUE(t->startTime()->isDirty());
}

// The position is kept at least 0.01 after the start and 0.02 before the stop, and the tolerance
// may reach no further than the nearer end of the window. In a window from 3 to 20 us a position
// of 10 is 7 from the start and 10 from the stop, so a tolerance of 9 is cut to 7; at 18 the stop
// is nearer and 5 is cut to 2.
TEST_F(ScanKinds, TheLateralWaveAndItsToleranceStayInsideTheWindow)
{
    partValue("longWaveVelocity", 5.9);
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    {
        // A window from 3 to 20 us.
        Transaction guard;
        t->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
        // Turns a time back into a half path, path = time x velocity / 2: 3 us is 8.85 mm and 17
        // us is 50.15 mm.
        t->paths().startPath()->setValue(3.0 * 5.9 / 2.0);
        t->paths().rangePath()->setValue(17.0 * 5.9 / 2.0);
    }
    struct Case
    {
        double position;
        double tolerance;
        double expectedPosition;
        double expectedTolerance;
    };
    // The first two rows ask for a position outside the window. Clamped to 3.01 and 19.98, it
    // leaves 0.01 and 0.02 to the nearer end, and that is all that remains of a tolerance of 0.05.
    const Case cases[] = {
        { 1.5, 0.05, 3.01, 0.01 },
        { 25.0, 0.05, 19.98, 0.02 },
        { 10.0, 9.0, 10.0, 7.0 },
        { 10.0, 12.0, 10.0, 7.0 },
        { 18.0, 5.0, 18.0, 2.0 },
        { 10.0, 0.5, 10.0, 0.5 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.position * 100 + k.tolerance);
        Transaction guard;
        // The position goes first because the limit of the tolerance is measured from it.
        t->lateralWavePosition()->setValue(k.position);
        t->lateralWaveIFTTolerance()->setValue(k.tolerance);
        EXPECT_NEAR(t->lateralWavePosition()->value().value(), k.expectedPosition, 1e-9);
        EXPECT_NEAR(t->lateralWaveIFTTolerance()->value().value(), k.expectedTolerance, 1e-9);
        // The request stays what the user asked for.
        EXPECT_EQ(t->lateralWavePosition()->requested().value(), k.position);
    }
    Transaction guard(true);
    // The smallest tolerance equals the smallest distance the position keeps from the start, so
    // the first row above ends on both limits at once.
    EXPECT_EQ(t->lateralWaveIFTTolerance()->min().value(), 0.01);
    EXPECT_EQ(t->lateralWaveIFTTolerance()->step().value(), 0.01);
    EXPECT_EQ(t->lateralWavePosition()->step().value(), 0.05);
}

TEST_F(ScanKinds, UntilTheLateralWaveIsPlacedTheToleranceIsKeptAroundItsTheoreticalTime)
{
    // The panel's tolerance is the one straightening uses: around the
    // theoretical time (10.17 us) while the position is left at the start.
    auto* t = tofdOnPair(60.0, 10.0, 40.0);
    {
        Transaction guard;
        t->activateStraightening()->setValue(true);
        // A position of 0 lies before the start time of 3.39 us and counts as not placed. Measured
        // from the start of the window, the tolerance would shrink to almost nothing; measured
        // from 10.17 us, the full 0.5 fits.
        t->lateralWavePosition()->setValue(0.0);
        t->lateralWaveIFTTolerance()->setValue(0.5);
    }
    {
        Transaction guard(true);
        EXPECT_NEAR(t->straighteningPosition(), 10.169, 1e-3);
        EXPECT_NEAR(t->lateralWaveIFTTolerance()->value().value(), 0.5, 1e-9);
    }
    // Placed, the wave is looked for where it was put.
    Transaction guard;
    t->lateralWavePosition()->setValue(16.5);
    EXPECT_NEAR(t->straighteningPosition(), 16.5, 1e-9);
    // The window ends at 2 x (10 + 40) / 5.9 = 16.949 us, so a wave placed at 16.5 leaves 0.449
    // and the requested 0.5 is cut to that. The margin of 0.006 leaves room for rounding.
    EXPECT_NEAR(t->lateralWaveIFTTolerance()->value().value(), 100.0 / 5.9 - 16.5, 0.006);
}

TEST_F(ScanKinds, TheRemovalZoneFollowsTheWindow)
{
    partValue("longWaveVelocity", 5.9);
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    {
        Transaction guard;
        t->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
        t->paths().startPath()->setValue(3.0 * 5.9 / 2.0);
        t->paths().rangePath()->setValue(17.0 * 5.9 / 2.0);
    }
    // One transaction spans the whole sequence: moving the window must correct the zone at once,
    // not only when the change is committed.
    Transaction guard;
    config::TOFD::LwRemovalZoneStart* start = t->lwRemovalZoneStart();
    config::TOFD::LwRemovalZoneRange* range = t->lwRemovalZoneRange();
    // Below the start time: the start time, once the window moves.
    EXPECT_NEAR(start->value().value(), 3.0, 1e-9);
    EXPECT_NEAR(start->min().value(), 3.0, 1e-9);
    EXPECT_NEAR(start->max().value(), 20.0, 1e-9);
    // Asks for a start before the window, which begins at 3 us. The value is read only after the
    // next line has moved the window to 4 us, and it must then lie on the new start.
    start->setValue(1.0);
    t->paths().startPath()->setValue(4.0 * 5.9 / 2.0);
    EXPECT_NEAR(start->value().value(), 4.0, 1e-9);
    // A range beyond the stop time is cut there.
    start->setValue(15.0);
    // At this point the window runs from 4 to 21 us, so a zone of 10 from 15 is too long already.
    // With the range shortened to 16 us the stop is 20, which leaves 20 - 15 = 5.
    range->setValue(10.0);
    t->paths().rangePath()->setValue(16.0 * 5.9 / 2.0);
    EXPECT_NEAR(range->value().value(), 5.0, 1e-9);
    EXPECT_NEAR(range->max().value(), 5.0, 1e-9);
    // A zone starting at the stop time has no room.
    t->paths().rangePath()->setValue(11.0 * 5.9 / 2.0);
    // The window now ends at 4 + 11 = 15 us, exactly where the zone starts. The start may stay
    // there, and the range and its maximum both become 0 rather than negative.
    EXPECT_NEAR(start->value().value(), 15.0, 1e-9);
    EXPECT_EQ(range->value().value(), 0.0);
    EXPECT_EQ(range->max().value(), 0.0);
}

// The settings are taken from a file only while the configuration is in analysis. The same stored
// XML is loaded twice, once in each mode, and outside analysis the removal must end up with the
// values of a new scan.
TEST_F(ScanKinds, RemovalSettingsAreReadOnlyForRecordedData)
{
    partValue("longWaveVelocity", 5.9);
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    QDomDocument stored;
    {
        Transaction guard;
        // Analysis comes first, as the removal switch is shown only in that mode.
        config()->analysis()->setValue(true);
        t->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
        t->paths().startPath()->setValue(3.0 * 5.9 / 2.0);
        t->lwRemovalActive()->setValue(true);
        t->lwRemovalThreshold()->setValue(50.0);
        t->lwRemovalZoneStart()->setValue(5.0);
        t->lwRemovalZoneRange()->setValue(2.0);
        EXPECT_TRUE(t->lwRemovalIndicators()->value().value()) << "the indicators follow the switch";
        EXPECT_TRUE(t->lwRemovalActive()->isShown());
        // The scan is written out while the values are still set. The deep clone keeps a copy of
        // the tree apart from doc, which ends with this block.
        param::ParamDoc doc(t, param::ParamDoc::normal);
        stored = doc.cloneNode(true).toDocument();
    }
    struct Case
    {
        bool analysis;
        bool active;
        double threshold;
        double zoneStart;
        double zoneRange;
    };
    // The second row begins with the values that the first one loaded, so it proves that they are
    // taken back and not merely left unread. Its zone start of 3.0 is the start of the window, 2 x
    // 8.85 / 5.9, and its range is empty.
    const Case cases[] = { { true, true, 50.0, 5.0, 2.0 }, { false, false, 90.0, 3.0, 0.0 } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.analysis);
        Transaction guard;
        config()->analysis()->setValue(k.analysis);
        EXPECT_EQ(t->lwRemovalActive()->isShown(), k.analysis);
        // The mode is set before the load, because the load depends on it.
        t->loadXml(stored.documentElement());
        EXPECT_EQ(t->lwRemovalActive()->value().value(), k.active);
        EXPECT_EQ(t->lwRemovalIndicators()->value().value(), k.active);
        EXPECT_EQ(t->lwRemovalThreshold()->value().value(), k.threshold);
        EXPECT_NEAR(t->lwRemovalZoneStart()->value().value(), k.zoneStart, 1e-9);
        EXPECT_NEAR(t->lwRemovalZoneRange()->value().value(), k.zoneRange, 1e-9);
    }
}

TEST_F(ScanKinds, StraighteningIndicatorsFollowStraightening)
{
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    Transaction guard;
    EXPECT_FALSE(t->activateStraightening()->isShown());
    config()->analysis()->setValue(true);
    EXPECT_TRUE(t->activateStraightening()->isShown());
    // Being in analysis is not enough for the trigger settings; they apply only once straightening
    // is switched on. The indicators in turn are switched along with it, in both directions.
    EXPECT_FALSE(t->lateralWaveIFTTolerance()->isApplicable());
    t->activateStraightening()->setValue(true);
    EXPECT_TRUE(t->showStraighteningIndicators()->value().value());
    EXPECT_TRUE(t->lateralWaveIFTTolerance()->isApplicable());
    EXPECT_TRUE(t->lateralWaveIFTPeakPolarity()->isApplicable());
    t->activateStraightening()->setValue(false);
    EXPECT_FALSE(t->showStraighteningIndicators()->value().value());
}

TEST_F(ScanKinds, TheTofdProbeCheckWantsTwoMatchingProbes)
{
    probePair(60.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    {
        Transaction guard;
        // The receiver moves to its channel first, so that the two probes do not hold the same
        // connector in between.
        probe(QStringLiteral("rx"))->connector()->setValue(Connector::ChARx);
        probe(QStringLiteral("tx"))->connector()->setValue(Connector::ChATxRx);
    }
    // Gives an empty string when the check passes and the reason when it refuses, so one
    // comparison covers verdict and text. Each call opens its own transaction and is made after
    // the changes before it have ended.
    const auto check = [t] {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        return t->checkProbeTx(reason) ? QString() : reason;
    };
    EXPECT_EQ(check(), QString());
    {
        Transaction guard;
        // The angles are compared closely: a difference of a ten-thousandth of a degree is already
        // a mismatch.
        probe(QStringLiteral("rx"))->wedge()->refractedAngle()->setValue(60.0001);
    }
    EXPECT_EQ(check(), QStringLiteral("TOFD scans require identical Refracted Angles for both wedges."));
    {
        Transaction guard;
        // The angle is put back before the crystal type changes. Otherwise the mismatch would
        // still be there, and the next reason could not be told from the last one.
        probe(QStringLiteral("rx"))->wedge()->refractedAngle()->setValue(60.0);
        probe(QStringLiteral("tx"))->userType()->setValue(enums::Probe::UserType::DualCrystal);
    }
    EXPECT_EQ(check(), QStringLiteral("Dual Crystal probes are not compatible with TOFD scans."));
}

TEST_F(ScanKinds, PlayNamesTheFirstRealCauseOfATofdSetUpAndItsRowIsMarked)
{
    // As a new user sets TOFD up on 45 degree wedges: Play is refused with
    // the first thing left to do, and the row where it is chosen carries
    // the same reason; nothing further is marked before it.
    const QString noProbe = QStringLiteral("No probe selected or no appropriate probe available.");
    const QString noBeam = QStringLiteral("the refracted beam doesn't penetrate material.");
    probePair(60.0, 45.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    struct Case
    {
        const char* what;
        const char* tx;
        const char* rx;
        enums::WaveMode::E mode;
        QString play;
        QString probes;
        QString wave;
    };
    // The rows follow the order in which a user works, and each builds on the state the last one
    // left. The 45 degrees are a shear angle: at the same incidence the longitudinal sine is sin
    // 45 x vL / vS, which passes 1 when vL is more than about 1.41 times vS, so no longitudinal
    // beam enters the part.
    const Case cases[] = {
        { "no probe selected", "", "", enums::WaveMode::LWVelocity, noProbe, noProbe, QString() },
        { "longitudinal waves on shear-wave wedges", "tx", "rx", enums::WaveMode::LWVelocity, noBeam, QString(), noBeam },
        { "shear waves", "tx", "rx", enums::WaveMode::SWVelocity, QString(), QString(), QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(t, QLatin1String(c.tx), QLatin1String(c.rx));
        {
            Transaction guard;
            t->paths().waveMode()->setValue(enums::WaveMode::Value(c.mode));
        }
        // Play is refused for whatever reason the whole configuration gives, so the configuration
        // is asked and not the scan.
        const QString play = reasonOf(config());
        // Needed beside the next line: any refusal also ends with an empty string, so an
        // unexpected reason in the last row would otherwise pass.
        EXPECT_EQ(play.isEmpty(), c.play.isEmpty()) << play.toStdString();
        EXPECT_TRUE(play.endsWith(c.play)) << play.toStdString();
        // Both probe rows carry the same reason. In the second row they stay unmarked, since the
        // cause there is the wave and not the probes.
        for (const param::Param* row : { static_cast<const param::Param*>(t->elements().probeNameTx()), static_cast<const param::Param*>(t->elements().probeNameRx()) })
            EXPECT_EQ(reasonOf(row), c.probes);
        const QString wave = reasonOf(t->paths().waveMode());
        EXPECT_TRUE(c.wave.isEmpty() ? wave.isEmpty() : wave.endsWith(c.wave)) << wave.toStdString();
    }
}

TEST_F(ScanKinds, ATofdFocusThatCannotBePlacedNamesWhereTheWedgesStand)
{
    // Two 45 degree wedges put down one on the other: the beams have no
    // spacing to meet in. A TOFD scan has no angles or focalisation of its
    // own, so the refusal points to the Geometry page, where the second wedge
    // is made to follow the first at a spacing. (The file's own probe is W1.)
    probePair(0.0, 45.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    // The same position object serves all the rows: only its master and its spacing change.
    config::WedgePosition* rx = probe(QStringLiteral("rx"))->wedgePos();
    {
        Transaction guard;
        t->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
    }
    struct Case
    {
        const char* what;
        const char* follows;
        double spacing;
        QString said;
    };
    const QString noSolution = QStringLiteral("Focal Law calculation: No solution found. ");
    // The advice depends on what is missing. A wedge without a master is told which probe to
    // follow; one that follows at a spacing of 0 is told to widen it. At 60 mm the beams of two 45
    // degree wedges meet 30 mm down, and nothing is refused.
    const Case cases[] = {
        { "on the first wedge", "", 0.0,
            noSolution
                + QStringLiteral("The second wedge does not follow the first: choose P2 - Mono Square Ch. A "
                                 "TX/RX in \"W3 Follows\" on the Geometry page.") },
        { "following without spacing", "tx", 0.0,
            noSolution
                + QStringLiteral("The beams of the two wedges do not meet: widen \"W3 Spacing/PCS\" on the "
                                 "Geometry page.") },
        { "following 60 mm apart", "tx", 60.0, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            rx->masterProbeName()->setValue(QString::fromLatin1(c.follows));
            // The spacing is given only to a wedge that has a master. In the first row there is
            // none and the step is skipped.
            if (rx->hasMaster())
                rx->probeCenterSpacing()->setValue(c.spacing);
        }
        // The laws give the exact text, while the configuration may put words in front of it;
        // hence the weaker comparison for Play below.
        EXPECT_EQ(reasonOf(t->focalLaws().focalLawList()), c.said);
        const QString play = reasonOf(config());
        EXPECT_EQ(play.isEmpty(), c.said.isEmpty()) << play.toStdString();
        EXPECT_TRUE(play.endsWith(c.said)) << play.toStdString();
        EXPECT_FALSE(play.contains(QLatin1String("Scan page"))) << play.toStdString();
    }
}

TEST_F(ScanKinds, PlayNamesAMissingTofdWedgeOnce)
{
    // Both the wedge's type row and the scan's probe check know the cause;
    // the refusal says it once.
    probePair(60.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    {
        Transaction guard;
        t->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
        for (const char* name : { "tx", "rx" })
            probe(QLatin1String(name))->wedge()->wedgeType()->setValue(enums::Wedge::Type::None);
    }
    const QString wedges = QStringLiteral("TOFD probes must be on wedges.");
    const QString play = reasonOf(config());
    // Counting the phrase is the point of the test. A plain search would also pass if the text of
    // the wedge's row and that of the scan's check had been joined.
    EXPECT_EQ(play.count(wedges), 1) << play.toStdString();
    // Saying it once on Play must not silence the row where the wedge type is chosen.
    EXPECT_EQ(reasonOf(probe(QStringLiteral("tx"))->wedge()->wedgeType()).count(wedges), 1);
}

TEST_F(ScanKinds, WithoutProbesTheTofdGeometryIsZero)
{
    probePair(60.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    {
        Transaction guard;
        // Both probes go in one transaction, so the scan is left with neither, and its geometry
        // has nothing to be measured from.
        config()->probes()->removeChild(probe(QStringLiteral("rx")));
        config()->probes()->removeChild(probe(QStringLiteral("tx")));
    }
    Transaction guard(true);
    // Zero is the expected answer when there are no probes. This differs from a missing velocity
    // or thickness, where the last value stays and the leaf remains dirty.
    EXPECT_EQ(t->probeCenterSpacing()->value().value(), 0.0);
    EXPECT_EQ(t->beamIntersectionDepth()->value().value(), 0.0);
    const datatype::Point3d centre = t->probeCenter3d()->value();
    EXPECT_EQ(centre.x(), 0.0);
    EXPECT_EQ(centre.y(), 0.0);
    EXPECT_EQ(centre.z(), 0.0);
    QString reason(QLatin1String(""));
    EXPECT_FALSE(t->checkProbeTx(reason));
    EXPECT_EQ(reason, QStringLiteral("No probe selected or no appropriate probe available."));
}

TEST_F(ScanKinds, TheBeamsCrossAtTheDepthOfTheFirstLawsReceiveFocus)
{
    // With 60 degree wedges 60 mm apart, plain geometry puts the crossing near 30 / tan 60 = 17.3
    // mm, about 87 percent of the 20 mm thickness. The test itself compares the depth with the
    // focal law and not with this figure.
    partValue("longWaveVelocity", 5.9);
    partValue("thickness", 20.0);
    probePair(60.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    {
        // The scan refracts with the wave the wedges were cut for.
        Transaction guard;
        t->paths().waveMode()->setValue(probe(QStringLiteral("rx"))->wedge()->waveMode()->value());
    }
    double percent;
    {
        Transaction guard(true);
        // Kept for the comparison after the thickness is set to 0. The percentage divides by the
        // thickness, so at 0 it cannot be computed.
        percent = t->beamIntersectionDepthPct()->value().value();
    }
    // A part without thickness has no percentage: the last one stays.
    partValue("thickness", 0.0);
    {
        Transaction guard(true);
        EXPECT_EQ(t->beamIntersectionDepthPct()->value().value(), percent);
        // Still dirty means that the value is only held over and will be computed again at the
        // next read, once the thickness is back.
        EXPECT_TRUE(t->beamIntersectionDepthPct()->isDirty());
    }
    partValue("thickness", 20.0);
    Transaction guard(true);
    const QVector<flc::FocalLawTxRx>& laws = t->focalLaws().focalLawList()->value();
    // The laws are indexed below, so an empty list must end the test, with the reason why there
    // are none.
    ASSERT_FALSE(laws.isEmpty()) << qPrintable(reasonOf(t->focalLaws().focalLawList()));
    const datatype::Point3d focus = laws.first().rx.focusPoint;
    // The focus point is given in the frame of the receiving wedge. It has to be mapped to the
    // reference frame before its z can be compared with a depth below the surface.
    const datatype::Point3d world
        = probe(QStringLiteral("rx"))->wedge()->transform(nullptr).mapToReference(focus);
    // On a plate the depth is the distance below the surface.
    const double depth = t->beamIntersectionDepth()->value().value();
    EXPECT_GT(depth, 0.0);
    // The sign of z depends on the direction of the axis, while the depth is positive, so the
    // absolute value is compared.
    EXPECT_NEAR(depth, std::fabs(world.z()), 1e-4);
    EXPECT_NEAR(t->beamIntersectionDepthPct()->value().value(), depth / 20.0 * 100.0, 1e-9);
}

TEST_F(ScanKinds, TheTofdDepthAxisReadsTheScan)
{
    partValue("thickness", 20.0);
    auto* t = tofdOnPair(60.0, 0.0, 60.0);
    {
        Transaction guard;
        // Placed about 0.33 us after the theoretical 10.169 us. The axis must put the surface
        // where the wave was measured, not where it is expected.
        t->lateralWavePosition()->setValue(10.5);
    }
    double start;
    double range;
    double delta;
    {
        Transaction guard(true);
        start = t->startTime()->value().value();
        range = t->rangeTime()->value().value();
        // The time from the lateral wave to the back wall, here 12.222 - 10.169 = 2.053 us. Added
        // to the measured position it must give the full thickness of 20 mm.
        delta = t->theoreticalTimeBackwall()->value().value()
            - t->theoreticalTimeLateralWave()->value().value();
        ASSERT_NEAR(t->lateralWavePosition()->value().value(), 10.5, 1e-12);
    }
    // The axis is given the object names of the file and the scan, not pointers, and it is built
    // after the placed position has been committed.
    const interpolation::InterpolantTOFD axis(
        interpolation::Domain {}, mFile->objectName(), t->objectName(), false);
    // The axis takes a fraction of the window from 0 to 1, so a time is first measured from the
    // start and divided by the range.
    const auto at = [&](double time) { return axis.value((time - start) / range); };
    EXPECT_NEAR(at(10.5), 0.0, 1e-6);
    EXPECT_NEAR(at(10.5 + delta), 20.0, 1e-6);
}

// A TOFD window reads in times of flight, start and range alike.
TEST_F(ScanKinds, TofdStartAndRangePathsShowOneUnit)
{
    // Chosen to come out even: 2 x 5.9 / 5.9 = 2 us for the start and 2 x 11.8 / 5.9 = 4 us for
    // the range.
    auto* t = tofdOnPair(40.0, 5.9, 11.8);
    Transaction guard(true);
    // The path is displayed through another leaf, the one in time. If it stood for itself, the
    // units could agree while both still read in millimetres.
    ASSERT_NE(t->paths().rangePath()->uiLeaf(), t->paths().rangePath());
    EXPECT_EQ(t->paths().startPath()->uiLeaf()->unit(), t->paths().rangePath()->uiLeaf()->unit());
    EXPECT_EQ(t->paths().startPath()->uiLeaf()->contentsString(), QStringLiteral("2.00 µs"));
    EXPECT_EQ(t->paths().rangePath()->uiLeaf()->contentsString(), QStringLiteral("4.00 µs"));
}

// The plate an inspector tried: 10 mm, probes 40 mm apart, no lateral wave
// placed yet. Every reading is a depth no deeper than its half path, and a
// time beyond the back wall or before the lateral wave says so.
TEST_F(ScanKinds, TofdDepthsFromTimeArePossible)
{
    partValue("thickness", 10.0);
    auto* t = tofdOnPair(40.0, 0.0, 30.0);
    const double v = 5.9;
    const auto halfPath = [&](double time) { return v * time / 2.0; };
    // The lateral wave runs the 40 mm spacing straight across, 6.78 us. The back-wall echo on the
    // next line runs 2 x sqrt(20 x 20 + 10 x 10) mm and arrives at 7.58 us.
    const double lateral = 40.0 / v;
    const double backWall = 2.0 * std::sqrt(400.0 + 100.0) / v;
    {
        Transaction guard(true);
        ASSERT_NEAR(t->probeCenterSpacing()->value().value(), 40.0, 1e-9);
        // Unplaced, the lateral wave's position sits just after the start.
        ASSERT_NEAR(t->lateralWavePosition()->value().value(), 0.01, 1e-12);
        // While the position is unplaced, the depth law uses the theoretical time and not the 0.01
        // us that the position shows.
        EXPECT_NEAR(t->depthLaw().lateralWaveTime, lateral, 1e-12);
        const double soundPath = 23.53; // what the extractor showed beside 38.72 mm
        const interpolation::TofdDepth at = t->depthFromTime(2.0 * soundPath / v);
        EXPECT_LT(at.depth, soundPath);
        // The half path is the hypotenuse and half the spacing, 20 mm, is one leg: sqrt(23.53 x
        // 23.53 - 20 x 20) = 12.4 mm. That is less than the path but more than the 10 mm plate, so
        // the reading counts as below the back wall.
        EXPECT_NEAR(at.depth, std::sqrt(soundPath * soundPath - 400.0), 1e-9);
        EXPECT_EQ(int(at.reach), int(interpolation::TofdReach::BelowBackWall));
        EXPECT_NEAR(t->depthFromTime(backWall).depth, 10.0, 1e-9);
        EXPECT_EQ(int(t->depthFromTime(backWall).reach), int(interpolation::TofdReach::InPart));
        EXPECT_EQ(int(t->depthFromTime(lateral - 0.2).reach), int(interpolation::TofdReach::BeforeLateralWave));
        EXPECT_LE(t->depthFromTime(7.0).depth, halfPath(7.0));
    }
    // The axis of the views agrees: the middle of the window is 15 mm of
    // half path, √(15² − 20²) has no depth, so the surface.
    const interpolation::InterpolantTOFD axis(interpolation::Domain {}, mFile->objectName(), t->objectName(), false);
    EXPECT_EQ(axis.value(0.5), 0.0);
    // The window starts at 0 and lasts 2 x 30 / 5.9 us, so dividing by that range gives the
    // fraction that the axis takes.
    EXPECT_NEAR(axis.value(backWall / (60.0 / v)), 10.0, 1e-9);
    // Once placed (1.2 µs late, the wedges' delay) the lateral wave moves
    // every time onto the theoretical one.
    {
        Transaction guard;
        t->lateralWavePosition()->setValue(lateral + 1.2);
    }
    Transaction guard(true);
    // The position keeps a thousandth of a microsecond.
    const double placed = t->lateralWavePosition()->value().value();
    ASSERT_NEAR(placed, lateral + 1.2, 5e-4);
    // The shift between the measured and the theoretical lateral wave is added to the time of the
    // back wall, which must then again read the full 10 mm.
    EXPECT_NEAR(t->depthFromTime(placed - lateral + backWall).depth, 10.0, 1e-6);
    EXPECT_NEAR(t->depthFromTime(placed).depth, 0.0, 1e-3);
    EXPECT_EQ(int(t->depthFromTime(placed - 0.1).reach), int(interpolation::TofdReach::BeforeLateralWave));
}

// The faces are known to a sample: the sample that holds the back wall's
// echo lies up to a period after the echo's exact time, the sample of the
// lateral wave's first half-cycle up to a period before it. Both belong to
// the part; a sample beyond that does not. The sample times are the
// digitiser's: (D + j × k) clock periods from the pulse, less the delay
// offset, with D the start delay rounded to a period.
TEST_F(ScanKinds, TheSamplesAtTheFacesOfATofdPartAreInThePart)
{
    struct Case
    {
        const char* what;
        double thickness, spacing;
        enums::WaveMode::E mode;
        double start, range, delay;
        enums::Scan::SubSampling::E ratio;
    };
    // Both windows contain both faces. In the first the faces are at 6.78 and 7.58 us, between
    // 5.08 and 10.17; in the second at 12.38 and 19.82 us, between 9.30 and 24.78. The second row
    // adds a delay offset and a coarser sampling ratio, which move the samples away from the plain
    // clock.
    const Case cases[] = {
        {"10 mm plate, longitudinal", 10.0, 40.0, enums::WaveMode::LWVelocity, 15.0, 15.0, 0.0,
            enums::Scan::SubSampling::Ratio1_1},
        {"25 mm plate, shear, a delay", 25.0, 40.0, enums::WaveMode::SWVelocity, 15.013, 25.0, 0.731,
            enums::Scan::SubSampling::Ratio1_2},
    };
    partValue("longWaveVelocity", 5.9);
    partValue("shearWaveVelocity", 3.23);
    probePair(40.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets thickness, wave mode and window again, so no row depends on the one before
        // it.
        partValue("thickness", c.thickness);
        {
            Transaction guard;
            t->paths().waveMode()->setValue(c.mode);
            t->paths().startPath()->setValue(c.start);
            t->paths().rangePath()->setValue(c.range);
            t->paths().delayOffset()->setValue(c.delay);
            t->sampling().subSamplingSelector()->setValue(c.ratio);
        }
        Transaction guard(true);
        const double v = t->paths().velocity()->value().value();
        // The frequency is divided by a million, so that a time in microseconds times f is a
        // number of clock periods.
        const double f = t->sampling().acquisitionFreq()->value().value() / 1e6;
        const double k = t->sampling().subSampling()->value().value();
        ASSERT_GT(v, 0.0);
        ASSERT_GT(f, 0.0);
        // The start delay is a whole number of periods. Without the rounding, all the sample times
        // below would be off by a fraction of a period.
        const double startDelay = std::round((2.0 * c.start / v + c.delay) * f);
        const auto timeOf = [&](double j) { return (startDelay + j * k) / f - c.delay; };
        // The inverse of timeOf, rounded down: the last sample that is not later than the given
        // time.
        const auto sampleBefore = [&](double time) { return std::floor(((time + c.delay) * f - startDelay) / k); };
        const config::SampleAxis axis = config::SampleAxis::of(t);
        // The sample axis works in half paths, hence the factor 2 / v. This ties the times
        // computed by hand here to the axis of the program.
        EXPECT_NEAR(2.0 * axis.pathOf(7.0) / v, timeOf(7.0), 1e-12);
        const double lateral = c.spacing / v;
        const double backWall = 2.0 * std::sqrt(c.spacing * c.spacing / 4.0 + c.thickness * c.thickness) / v;
        const double lw = sampleBefore(lateral);
        // One further than the sample before the echo, so it is the first one that can hold the
        // back wall.
        const double bw = sampleBefore(backWall) + 1.0;
        // These two make sure that the chosen samples really enclose the faces from outside. If a
        // sample fell exactly on the lateral wave, the test would prove nothing.
        ASSERT_LT(timeOf(lw), lateral);
        ASSERT_GE(timeOf(bw), backWall);
        using Reach = interpolation::TofdReach;
        EXPECT_EQ(int(t->depthFromTime(timeOf(lw - 1.0)).reach), int(Reach::BeforeLateralWave));
        const interpolation::TofdDepth first = t->depthFromTime(timeOf(lw));
        EXPECT_EQ(int(first.reach), int(Reach::InPart));
        // Just before the lateral wave the depth formula would need the root of a negative number.
        // The surface, exactly 0, is the answer.
        EXPECT_EQ(first.depth, 0.0);
        const interpolation::TofdDepth last = t->depthFromTime(timeOf(bw));
        EXPECT_EQ(int(last.reach), int(Reach::InPart));
        // The depth is not cut to the thickness: the sample lies at or after the echo and so reads
        // slightly deeper, by at most 0.05 mm.
        EXPECT_GE(last.depth, c.thickness);
        EXPECT_NEAR(last.depth, c.thickness, 0.05);
        EXPECT_EQ(int(t->depthFromTime(timeOf(bw + 2.0)).reach), int(Reach::BelowBackWall));
    }
}

// --- linear scans ---

class LinearScans : public ScanKinds
{
protected:
    // A unit with 64 phased-array channels (and full-aperture pitch and
    // catch when asked), a new file on it and a linear scan there.
    LScan* linearOnUnit(bool fullAperture = false, const QString& unitName = QStringLiteral("ut0"))
    {
        // The unit is set up before the file that uses it is made. Its name also names the file,
        // so one test can call this several times with different names.
        device::UT* unit = addUnit(unitName);
        {
            Transaction guard;
            unit->pa()->activeChannelQty()->setValue(64u);
            unit->pa()->muxPosQty()->setValue(1u);
            unit->pa()->fullAperturePR()->setValue(fullAperture);
        }
        // Replaces the file from SetUp, so config(), scans() and addScan() work on the new one
        // from here on.
        mFile = newFile(unitName + QStringLiteral(".utcfg"));
        {
            Transaction guard;
            config()->inspection()->device()->setValue(unit->objectName());
            // As many elements as the unit has channels; their indexes run from 0 to 63.
            config()->probes()->at(0)->nbElementsDim1()->setValue(64u);
        }
        return addScan<LScan>(QStringLiteral("L"), "config::LScan");
    }
    void elements(LScan* s, unsigned first, unsigned last, unsigned aperture, bool doubled = false)
    {
        Transaction guard;
        // The last element is written before the first, so a range that moves up never has its
        // first element beyond its last on the way. The aperture follows, as its limit comes from
        // the range.
        s->elements().lastActiveElementTx()->setValue(datatype::Index(last));
        s->elements().firstActiveElementTx()->setValue(datatype::Index(first));
        s->elements().activatedElements()->setValue(aperture);
        s->doubleResolution()->setValue(doubled);
    }
};

// The aperture steps through the range one element at a time: beams = last - first + 1 - aperture
// + 1, twice that with double resolution. For 0 to 63 and an aperture of 16 this is 64 - 16 + 1 =
// 49, or 98 doubled.
TEST_F(LinearScans, TheBeamsAreTheAperturePositionsAlongTheRange)
{
    LScan* s = linearOnUnit();
    struct Case
    {
        unsigned first;
        unsigned last;
        unsigned aperture;
        bool doubled;
        unsigned beams;
    };
    const Case cases[] = {
        { 0, 63, 16, false, 49 },
        { 0, 63, 16, true, 98 },
        { 0, 15, 16, false, 1 },
        { 0, 31, 32, true, 2 },
        { 10, 20, 11, false, 1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << "-" << k.last << "/" << k.aperture << " " << k.doubled);
        elements(s, k.first, k.last, k.aperture, k.doubled);
        Transaction guard(true);
        // Starts as the opposite of what is expected, so getBeamQty has to write it. The check
        // further down starts from true for the same reason.
        bool ok = false;
        EXPECT_EQ(s->getBeamQty(ok), k.beams);
        EXPECT_TRUE(ok);
        EXPECT_EQ(s->elements().beamQty()->value().value(), k.beams);
    }
    // An aperture beyond the range is beyond its own limit: no count.
    for (unsigned aperture : { 17u, 18u }) {
        SCOPED_TRACE(aperture);
        elements(s, 0, 15, aperture);
        Transaction guard(true);
        bool ok = true;
        // For a range of 16 elements the formula would give 0 beams with 17 and -1 with 18, which
        // would wrap in an unsigned count. The function returns 1 and clears ok, so callers must
        // look at ok before they use the number.
        EXPECT_EQ(s->getBeamQty(ok), 1u);
        EXPECT_FALSE(ok);
    }
}

TEST_F(LinearScans, TheCalculatorGetsOneAngleAtConstantDepth)
{
    LScan* s = linearOnUnit();
    {
        Transaction guard;
        s->angle()->setValue(55.0);
    }
    for (bool doubled : { false, true }) {
        SCOPED_TRACE(doubled);
        // Doubling changes the number of laws but not the aperture of 16 that is handed on, nor
        // the angle.
        elements(s, 0, 63, 16, doubled);
        Transaction guard(true);
        flc::ScanInput record;
        flc::ProbeWedgeInput tx;
        flc::ProbeWedgeInput rx;
        ASSERT_TRUE(s->fillFlcStructs(record, tx, rx, false));
        EXPECT_EQ(record.focalisation, int(enums::Scan::Focalisation::ConstantDepth));
        // The record takes radians, 55 degrees being about 0.96, while the refracted angle of a
        // focal law, compared below, is in degrees.
        EXPECT_NEAR(record.startAngle, 55.0 * M_PI / 180.0, 1e-12);
        EXPECT_EQ(record.stopAngle, record.startAngle);
        EXPECT_EQ(record.activatedElements, 16);
        EXPECT_EQ(record.doubleResolution, doubled);
        const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
        ASSERT_EQ(laws.size(), doubled ? 98 : 49) << qPrintable(reasonOf(s->focalLaws().focalLawList()));
        // The first and the last law are enough to show that the angle does not vary along the
        // probe.
        EXPECT_NEAR(laws.first().tx.refractedAngle, 55.0, 1e-6);
        EXPECT_NEAR(laws.last().tx.refractedAngle, 55.0, 1e-6);
    }
}

TEST_F(LinearScans, AnApertureOfOneElementCannotSteerNorDouble)
{
    LScan* s = linearOnUnit();
    {
        Transaction guard(true);
        // A new scan stands at 0 although the default of the leaf is 35, so the two are checked
        // apart.
        EXPECT_EQ(s->angle()->value().value(), 0.0);
        EXPECT_EQ(s->angle()->defaultValue().value(), 35.0);
        EXPECT_EQ(s->angle()->min().value(), -89.0);
        EXPECT_EQ(s->angle()->max().value(), 89.0);
        EXPECT_EQ(s->angle()->step().value(), 0.5);
        EXPECT_EQ(s->angle()->helpString(), QStringLiteral("L-Scan angle"));
    }
    {
        Transaction guard;
        // Angle and doubling are set while the aperture still allows them. Reducing it to one
        // element must then take both back in the same transaction.
        s->angle()->setValue(20.0);
        s->doubleResolution()->setValue(true);
        s->elements().activatedElements()->setValue(1u);
        EXPECT_EQ(s->angle()->value().value(), 0.0);
        EXPECT_FALSE(s->angle()->isApplicable());
        EXPECT_EQ(s->angle()->helpString(),
            QStringLiteral("L-Scan angle (When only 1 element is used, no beam stearing is possible.)"));
        EXPECT_FALSE(s->doubleResolution()->value().value());
        EXPECT_FALSE(s->doubleResolution()->isUiEnabled());
        // Asking for doubling again does not go through silently: the leaf reports why it cannot
        // be active.
        s->doubleResolution()->setValue(true);
        EXPECT_EQ(reasonOf(s->doubleResolution()),
            QStringLiteral("Double Resolution cannot be active if only one element is used."));
        QString none;
        // With a null reason the check still gives its verdict, 0, and writes no text.
        EXPECT_EQ(s->doubleResolution()->checkValue(none), 0);
        EXPECT_TRUE(none.isNull());
    }
}

TEST_F(LinearScans, TandemIsOfferedOnlyForLinearPitchAndCatchWithFullAperture)
{
    struct Case
    {
        const char* what;
        bool fullAperture;
        UserType::E userType;
        bool shown;
    };
    const Case cases[] = {
        { "linear pitch and catch", true, UserType::LinearPC, true },
        { "pulse-echo", true, UserType::LinearPE, false },
        { "no full aperture", false, UserType::LinearPC, false },
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A unit and a file of their own for each row, named ut1 to ut3, so the full-aperture
        // setting of one row does not carry over into the next.
        LScan* s = linearOnUnit(k.fullAperture, QStringLiteral("ut%1").arg(++n));
        Transaction guard;
        s->userType()->setValue(UserType::LinearPC);
        // Tandem is switched on while the scan is linear pitch and catch, and only then does the
        // row's own type follow. Rows that do not offer tandem thus start with a toggle that has
        // to be forced off.
        s->tandemModeToggle()->setValue(true);
        s->userType()->setValue(k.userType);
        EXPECT_EQ(s->tandemModeToggle()->isShown(), k.shown);
        // A hidden toggle is forced off at the next change it follows.
        s->tandemModeToggle()->notifyDependencyAffected(s->elements().pitchCatch());
        EXPECT_EQ(s->tandemModeToggle()->value().value(), k.shown);
        if (k.shown) {
            // One probe: auto-find is offered, and then the angle is found.
            EXPECT_TRUE(s->tandemAutoFindAngle()->isShown());
            s->tandemAutoFindAngle()->setValue(true);
            EXPECT_FALSE(s->angle()->isApplicable());
            // Two probes: auto-find is hidden and the angle applies again.
            const QString first = config()->probes()->at(0)->objectName();
            config()->probes()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::Probe1d"));
            s->elements().probeNameRx()->setValue(QStringLiteral("second"));
            EXPECT_FALSE(s->tandemAutoFindAngle()->isShown());
            EXPECT_TRUE(s->angle()->isApplicable());
            s->elements().probeNameRx()->setValue(first);
            // Switching tandem off has to clear auto-find as well. If that stayed on, the angle
            // would remain inapplicable with nothing left to find it.
            s->tandemModeToggle()->setValue(false);
            EXPECT_FALSE(s->tandemAutoFindAngle()->value().value());
            EXPECT_TRUE(s->angle()->isApplicable());
        }
    }
}

TEST_F(LinearScans, AutoFindMirrorsTheFocusAndShowsTheFoundAngle)
{
    LScan* s = linearOnUnit(true);
    partValue("thickness", 25.0);
    {
        Transaction guard;
        s->userType()->setValue(UserType::LinearPC);
        // Set to 3 so that the 1 expected in the loop can only come from the scan's own change.
        // The preferences belong to the one System instance and not to this file.
        static_cast<config::Prefs*>(param::System::instance()->prefs())
            ->halfSkip.setValue(config::Prefs::Count(3u));
        s->tandemModeToggle()->setValue(true);
        s->tandemAutoFindAngle()->setValue(true);
    }
    struct Case
    {
        double focal;
        double transmit;
    };
    // The transmit focus is the receive focus mirrored at the next face the beam reaches. With 25
    // mm of thickness a focus at 10 meets the back wall at 25, giving 2 x 25 - 10 = 40. A focus at
    // 60 lies in the third crossing, which ends at 75, giving 2 x 75 - 60 = 90.
    for (const Case& k : { Case { 10.0, 40.0 }, Case { 60.0, 90.0 } }) {
        SCOPED_TRACE(k.focal);
        Transaction guard;
        s->focalDistance()->setValue(k.focal);
        EXPECT_NEAR(s->focalDistanceTx()->value().value(), k.transmit, 1e-9);
        EXPECT_EQ(
            static_cast<config::Prefs*>(param::System::instance()->prefs())->halfSkip.value().value(), 1u);
        const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
        // The angle is compared only when a law was found. The beam angle of the law is in radians
        // and is converted before the comparison.
        if (!laws.isEmpty()) {
            EXPECT_NEAR(s->angle()->value().value(),
                datatype::Angle::fromRadians(laws.first().rx.beamAngle).value(), 1e-9);
        }
    }
    // A plate without thickness has no mirrored focus: the laws wait.
    partValue("thickness", 0.0);
    Transaction guard(true);
    EXPECT_EQ(reasonOf(s->focalDistanceTx()),
        QStringLiteral("The transmit focal distance cannot be found without a part thickness above 0."));
    flc::ScanInput record;
    flc::ProbeWedgeInput tx;
    flc::ProbeWedgeInput rx;
    // The refusal also has to stop the record from being filled, so no laws are asked for with an
    // old transmit distance.
    EXPECT_FALSE(s->fillFlcStructs(record, tx, rx, false));
}

// --- identity and lifetime ---

namespace {

// The object names of the watched children, in the order they are
// destroyed.
struct DestructionLog
{
    QStringList names;
    // The connection has no receiver object and the lambda holds the address of this log. The log
    // must therefore stay in place until the watched parameters are gone.
    void watch(const param::Param* p)
    {
        // QObject emits destroyed from its own destructor, when the derived parts are gone
        // already. The object name belongs to QObject and can still be read; nothing else of the
        // parameter may be used here.
        QObject::connect(p, &QObject::destroyed, [this](QObject* o) { names << o->objectName(); });
    }
};

} // namespace

TEST_F(ScanKinds, ATofdScanGoesInTheReverseOrderOfItsMembers)
{
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    // The names are look-up keys and are case sensitive: "lWRemovalIndicators" differs from its
    // neighbours in its second letter.
    const QStringList members { QStringLiteral("startTime"), QStringLiteral("stopTime"),
        QStringLiteral("rangeTime"), QStringLiteral("lateralWavePosition"),
        QStringLiteral("probeCenterSpacing"), QStringLiteral("beamIntersectionDepth"),
        QStringLiteral("beamIntersectionDepthPct"), QStringLiteral("probeCenter3d"),
        QStringLiteral("theoreticalTimeLateralWave"), QStringLiteral("theoreticalTimeBackwall"),
        QStringLiteral("activateStraightening"), QStringLiteral("lateralWaveIFTTolerance"),
        QStringLiteral("lateralWaveIFTPeakPolarity"), QStringLiteral("showStraighteningIndicators"),
        QStringLiteral("lwRemovalActive"), QStringLiteral("lWRemovalIndicators"),
        QStringLiteral("lwRemovalThreshold"), QStringLiteral("lwRemovalZoneStart"),
        QStringLiteral("lwRemovalZoneRange") };
    // The TOFD children follow the mono-element scan's, in member order.
    QStringList tail;
    // Takes as many children from the end of the list as there are names. A leaf added, removed or
    // moved within the TOFD scan therefore shows up here first.
    for (const param::Param* child : t->children().mid(t->children().size() - members.size()))
        tail << child->objectName();
    EXPECT_EQ(tail, members);
    DestructionLog log;
    for (const QString& name : members)
        log.watch((*t)[name]);
    {
        Transaction guard;
        scans()->removeChild(t);
    }
    // C++ destroys members in the reverse order of their declaration, while a QObject deletes its
    // remaining children in the order they were added. The reversed list tells the two apart.
    QStringList reversed(members.rbegin(), members.rend());
    EXPECT_EQ(log.names, reversed);
}

TEST_F(ScanKinds, ALinearScanDeletesItsWizardGroupFirst)
{
    auto* s = addScan<LScan>(QStringLiteral("L"), "config::LScan");
    DestructionLog log;
    for (const char* name : { "tandemModeToggle", "tandemAutoFindAngle", "focalDistanceTx", "angle",
             "doubleResolution", "velocityWizardParams" })
        log.watch((*s)[QLatin1String(name)]);
    {
        Transaction guard;
        scans()->removeChild(s);
    }
    // The wizard group was watched last and goes first; the other leaves follow in reverse order.
    // A leaf that the group refers to would thus still exist while the group is being deleted.
    EXPECT_EQ(log.names,
        (QStringList { QStringLiteral("velocityWizardParams"), QStringLiteral("doubleResolution"),
            QStringLiteral("angle"), QStringLiteral("focalDistanceTx"), QStringLiteral("tandemAutoFindAngle"),
            QStringLiteral("tandemModeToggle") }));
}

TEST_F(ScanKinds, SwitchingTheUserTypeKeepsTheCommonSettingsAndLeavesNoWatcher)
{
    probePair(60.0);
    Scan* s = scans()->at(0);
    {
        Transaction guard;
        // An unusual gain serves as a marker: after each change of kind it must read the same.
        s->gain().gain()->setValue(23.5);
    }
    const QString name = s->objectName();
    // Visits TOFD twice and ends on a sectorial scan, so both entering and leaving the kind that
    // depends on the probe positions are covered.
    const UserType::E path[] = { UserType::MonoPE, UserType::TOFD, UserType::LinearPE, UserType::SectorialPE,
        UserType::TOFD, UserType::MonoPC, UserType::SectorialPE };
    for (UserType::E type : path) {
        SCOPED_TRACE(int(type));
        {
            Transaction guard;
            // The scan is looked up by name each time, because a change of kind may put another
            // object in its place. The name is what stays.
            static_cast<Scan*>((*scans())[name])->userType()->setValue(UserType::Value(type));
        }
        // Moving the probes reaches only live watchers.
        {
            Transaction guard;
            // The offset depends on the type, and neighbouring types in the path differ, so each
            // round really moves the probe. A watcher left behind by a former scan would be called
            // at this point.
            probe(QStringLiteral("rx"))->wedgePos()->indexOffset()->setValue(50.0 + int(type));
        }
        Transaction guard(true);
        s = static_cast<Scan*>((*scans())[name]);
        EXPECT_EQ(s->userType()->value().toInt(), int(type));
        EXPECT_EQ(s->gain().gain()->value().value(), 23.5);
        if (auto* t = dynamic_cast<TOFD*>(s)) {
            EXPECT_NEAR(t->probeCenterSpacing()->value().value(),
                t->elements().probeNameTx()->value().value() == t->elements().probeNameRx()->value().value() ? 0.0
                                                                                       : 50.0 + int(type),
                1e-9);
        }
    }
}

// A change of kind selects probes of the list that can serve the new kind,
// and leaves a selection that none can replace marked with its reason.
TEST_F(ScanKinds, AChangeOfKindProposesFittingProbesOrSaysWhyNone)
{
    const QString incompatible
        = QStringLiteral("\"%1\" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.");
    struct Case
    {
        const char* what;
        QStringList monos; // single-element probes added beside the array "P", on wedges
        bool wedges;
        UserType::E from;
        UserType::E to;
        const char* tx; // expected selections; "P" is the array
        const char* rx;
        const char* txReason; // "" valid; "%1" is the array's short name
        const char* rxReason;
    };
    // The rows differ in how many single-element probes exist and whether they have wedges. With
    // one probe, TOFD takes it for transmitting and leaves the array, marked, on the receiving
    // side. A lack of wedges is a fault for TOFD but not for a mono-element scan.
    const Case cases[] = {
        { "TOFD, no single-element probe", {}, true, UserType::SectorialPE, UserType::TOFD, "P", "P",
            "incompatible", "incompatible" },
        { "TOFD, one single-element probe", { "a" }, true, UserType::SectorialPE, UserType::TOFD, "a", "P", "",
            "incompatible" },
        { "TOFD, a pair", { "a", "b" }, true, UserType::SectorialPE, UserType::TOFD, "a", "b", "", "" },
        { "TOFD, a pair without wedges", { "a", "b" }, false, UserType::SectorialPE, UserType::TOFD, "a", "b",
            "TOFD probes must be on wedges.", "TOFD probes must be on wedges." },
        { "mono without wedges", { "a" }, false, UserType::SectorialPE, UserType::MonoPE, "a", "a", "", "" },
        { "mono pulse-echo", { "a", "b" }, true, UserType::SectorialPE, UserType::MonoPE, "a", "a", "", "" },
        { "mono pitch-and-catch", { "a", "b" }, true, UserType::LinearPC, UserType::MonoPC, "a", "b", "", "" },
        { "mono, none fits", {}, true, UserType::LinearPE, UserType::MonoPE, "P", "P", "incompatible",
            "incompatible" },
        { "back to sectorial", { "a", "b" }, true, UserType::TOFD, UserType::SectorialPE, "P", "P", "", "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case on a new file.
        if (&k != cases) {
            // The fixture is set up once per test, so the rows after the first rebuild it by hand.
            // The first row uses the file it already has, and the test framework tears down the
            // last one.
            TearDown();
            SetUp();
        }
        for (const QString& name : k.monos) {
            config::Probe* p = addMono(name);
            Transaction guard;
            if (k.wedges) {
                p->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
                p->wedge()->refractedAngle()->setValue(60.0);
            }
        }
        // The scan that came with the file, not an added one, so its first selection is the array.
        Scan* s = scans()->at(0);
        const QString array = config()->probes()->at(0)->objectName();
        const QString name = s->objectName();
        // Two separate transactions: the scan first settles as the old kind, and the change under
        // test starts from there. The second round must look the scan up again.
        for (UserType::E type : { k.from, k.to }) {
            Transaction guard;
            static_cast<Scan*>((*scans())[name])->userType()->setValue(UserType::Value(type));
        }
        Transaction guard(true);
        s = static_cast<Scan*>((*scans())[name]);
        // Turns the "P" of the table into the real name of the array probe, which the test does
        // not fix.
        const auto nameOf = [&](const char* expected) {
            return QString::fromUtf8(expected) == QLatin1String("P") ? array : QString::fromUtf8(expected);
        };
        // Turns the marker "incompatible" into the full message with the short name of the array;
        // other texts are taken as they stand.
        const auto reasonText = [&](const char* expected) {
            return QString::fromUtf8(expected) == QLatin1String("incompatible")
                ? incompatible.arg(config()->probes()->at(0)->uiNameShort())
                : QString::fromUtf8(expected);
        };
        EXPECT_EQ(s->userType()->value().toInt(), int(k.to));
        EXPECT_EQ(s->elements().probeNameTx()->value().value(), nameOf(k.tx));
        EXPECT_EQ(s->elements().probeNameRx()->value().value(), nameOf(k.rx));
        EXPECT_EQ(reasonOf(s->elements().probeNameTx()), reasonText(k.txReason));
        EXPECT_EQ(reasonOf(s->elements().probeNameRx()), reasonText(k.rxReason));
        // No probe was made for the scan.
        EXPECT_EQ(config()->probes()->count(), 1 + k.monos.size());
        if (k.to == UserType::TOFD) {
            EXPECT_TRUE(s->elements().pitchCatch()->value().value());
        }
        // The Wedge page marks the wedge a TOFD probe lacks, and only that.
        for (const QString& mono : k.monos) {
            // The reason appears for TOFD without wedges and is withdrawn in all other rows,
            // including the mono-element scan whose probe has no wedge either.
            EXPECT_EQ(reasonOf(probe(mono)->wedge()->wedgeType()),
                k.to == UserType::TOFD && !k.wedges ? QStringLiteral("TOFD probes must be on wedges.") : QString())
                << qPrintable(mono);
        }
    }
}

// --- vocabulary ---

namespace {

// One row of expected texts for a leaf. The name is its look-up key in the owner; an empty string
// means that the leaf is expected to give no text.
struct Words
{
    const char* name;
    const char* shortName;
    const char* longName;
    const char* help;
    const char* description;
    int flags; // -1: the base's
};

// Finds the leaf by name and compares its texts with the row. The name must exist, as the result
// is used without a check; the trace tells which row failed.
void expectWords(const param::Param* owner, const Words& w)
{
    SCOPED_TRACE(w.name);
    const param::Param* p = (*owner)[QLatin1String(w.name)];
    EXPECT_EQ(p->uiNameShort(), QString::fromUtf8(w.shortName));
    EXPECT_EQ(p->uiNameLong(), QString::fromUtf8(w.longName));
    EXPECT_EQ(p->helpFile(), QString::fromUtf8(w.help));
    EXPECT_EQ(p->helpString(), QString::fromUtf8(w.description));
    // A negative number leaves the widget properties out of the comparison.
    if (w.flags >= 0) {
        EXPECT_EQ(int(p->widgetProperties()), w.flags);
    }
}

// Answers every look-up with its context, and counts them.
class ContextTranslator : public QTranslator
{
public:
    // A translator with nothing loaded reports itself as empty; this one says it has content
    // although its answers are computed.
    bool isEmpty() const override { return false; }
    // Answers with the context and the source text joined by a bar, so a test can read under which
    // context a text was looked up. The null string for other contexts means no translation, and
    // Qt goes on to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The prefix must match the spelling used by the leaves letter for letter; corrected here,
        // it would match none of them and the test would fail.
        if (QByteArray(context).startsWith("Paremeter::"))
            return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
        return QString();
    }
};

} // namespace

TEST_F(ScanKinds, TheTofdLeavesSayWhatTheyAre)
{
    addMono(QStringLiteral("mono"));
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    const Words rows[] = {
        { "startTime", "Start Time", "Start Time", "", "Start Time", 6 },
        { "stopTime", "Stop Time", "Stop Time", "", "Stop Time", 6 },
        { "rangeTime", "Range Time", "Range Time", "", "Range Time", 6 },
        { "lateralWavePosition", "Ruler LW Pos.", "Ruler Lateral Wave Position",
            "help/en/scan_ruler_lw_pos.html", "Measured position of the lateral wave.", 103 },
        { "probeCenterSpacing", "PCS", "Probe Center Spacing", "help/en/scan_pcs.html",
            "Distance between interface center of each probe used in this scan.", 2 },
        { "beamIntersectionDepth", "Beam Inter", "Beam Intersection", "", "Beam intersection depth.", -1 },
        { "beamIntersectionDepthPct", "Beam Inter Pct", "Beam Intersection Percentage",
            "help/en/scan_beam_inter_pct.html", "Beam intersection depth percentage.", -1 },
        { "probeCenter3d", "Probe Center (3D)", "Probe Center (3D)", "", "", -1 },
        { "theoreticalTimeLateralWave", "Theo. Time LW", "Theoretical Time Lateral Wave",
            "help/en/scan_theo_time_lw.html",
            "Time distance that represents the position of the lateral wave (theoretical).", 6 },
        { "theoreticalTimeBackwall", "Theo. Time BW", "Theoretical Time Backwall",
            "help/en/scan_theo_time_bw.html",
            "Time distance that represents the position of the backwall (theoretical).", 6 },
        { "activateStraightening", "Activate Straightening", "Activate Straightening",
            "help/en/scan_activate_straightening.html",
            "Activate the straightening feature. The straightened data is shown in the TOFD view.", 87 },
        { "lateralWaveIFTTolerance", "LW Trig. Tolerance", "Lateral Wave Trigger Tolerance",
            "help/en/scan_lw_trig_tolerance.html",
            "The tolerance of the trigger used for signal straightening.", 102 },
        { "lateralWaveIFTPeakPolarity", "LW Peak Polarity", "Lateral Wave Peak Polarity",
            "help/en/scan_lw_peak_polarity.html", "The peak polarity used for signal straightening.", 102 },
        { "showStraighteningIndicators", "Straight. Indicators", "Straightening Indicators",
            "help/en/scan_straightening_indicator.html",
            "Show the straightening indicators in the TOFD and A-Scan view.", 87 },
        { "lwRemovalActive", "Activate LW Removal", "Activate Lateral Wave Removal",
            "help/en/scan_activate_lw_removal.html",
            "Activate the LW removal feature. The result is shown in the TOFD view.", 87 },
        { "lWRemovalIndicators", "LW Removal Indicator", "LW Removal Indicator",
            "help/en/scan_lw_removal_indicator.html",
            "Show the lateral wave removal indicators in the TOFD and A-SCAN view.", 87 },
        { "lwRemovalThreshold", "LW Removal Factor", "Lateral Wave Removal Factor",
            "help/en/scan_lw_removal_factor.html", "The factor used to remove the lateral wave.", 102 },
        { "lwRemovalZoneStart", "LW Zone Start", "Lateral Wave Zone Start", "help/en/scan_lw_zone_start.html",
            "The start position of the zone where LW removal is applied.", 102 },
        { "lwRemovalZoneRange", "LW Zone Range", "Lateral Wave Zone Range", "help/en/scan_lw_zone_range.html",
            "The range of the zone where LW removal is applied.", 102 },
    };
    Transaction guard(true);
    for (const Words& w : rows)
        expectWords(t, w);
    // Precisions and the fixed limits.
    EXPECT_EQ(t->startTime()->precision(), 2);
    // Three decimals, which is why a placed position can differ from the requested one by up to
    // half a thousandth.
    EXPECT_EQ(t->lateralWavePosition()->precision(), 3);
    EXPECT_EQ(t->theoreticalTimeBackwall()->precision(), 3);
    EXPECT_EQ(t->beamIntersectionDepth()->precision(), 2);
    EXPECT_EQ(t->lwRemovalThreshold()->min().value(), 0.0);
    EXPECT_EQ(t->lwRemovalThreshold()->max().value(), 100.0);
    EXPECT_EQ(t->lwRemovalThreshold()->defaultValue().value(), 90.0);
    EXPECT_EQ(t->lwRemovalZoneStart()->step().value(), 0.05);
    EXPECT_EQ(t->lwRemovalZoneRange()->step().value(), 0.05);
    // Two leaves keep the translations' own spelling of their context.
    ContextTranslator translator;
    // The texts are looked up when they are read, so the scan made earlier already answers through
    // this translator.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(t->beamIntersectionDepth()->uiNameShort(),
        QStringLiteral("Paremeter::BeamIntersectionDepth|Beam Inter"));
    EXPECT_EQ(t->beamIntersectionDepthPct()->helpString(),
        QStringLiteral("Paremeter::BeamIntersectionDepthPct|Beam intersection depth percentage."));
    // A leaf with another context stays untouched, which shows that the prefix is limited to the
    // leaves named above.
    EXPECT_EQ(t->probeCenterSpacing()->uiNameShort(), QStringLiteral("PCS"));
    // Removed before the local translator goes out of scope, so later look-ups no longer pass
    // through it.
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(ScanKinds, TheLinearLeavesSayWhatTheyAre)
{
    auto* s = addScan<LScan>(QStringLiteral("L"), "config::LScan");
    {
        Transaction guard;
        // More than one element, because with a single one the help text of the angle carries an
        // added note and would not match the row.
        s->elements().activatedElements()->setValue(16u);
    }
    const Words rows[] = {
        { "tandemModeToggle", "Tandem", "Tandem mode", "", "Use to make tandem scan", 6 },
        { "tandemAutoFindAngle", "Auto Find Angle", "Auto Find Angle mode", "",
            "Use to find the optimized angle in tandem mode", 6 },
        { "focalDistanceTx", "Focal Dist TX", "Focal Distance", "help/en/scan_focal_distance.html",
            "Focal distance, please refer to help for advice on setting focal distance for different "
            "inspections.",
            -1 },
        { "angle", "Angle", "Angle", "help/en/scan_angle_lscan.html", "L-Scan angle", 6 },
        { "doubleResolution", "Double Res", "Double Resolution", "help/en/scan_double_res.html",
            "Option to double the effective resolution of the array by applying alternate odd and even "
            "aperture "
            "sizes.",
            6 },
    };
    Transaction guard(true);
    for (const Words& w : rows)
        expectWords(s, w);
    EXPECT_EQ(s->focalDistanceTx()->defaultValue().value(), 30.0);
    EXPECT_EQ(s->focalDistanceTx()->min().value(), 2.0);
    EXPECT_EQ(s->focalDistanceTx()->step().value(), 0.5);
    EXPECT_TRUE(s->angle()->isShown());
}

TEST_F(LinearScans, AnApertureBeyondTheRangeGivesNoLawsAndIsNotCommitted)
{
    LScan* s = linearOnUnit();
    elements(s, 0, 15, 16);
    {
        Transaction guard;
        // Set once the valid range and aperture are in place. Without this call an aperture that
        // is too large outlives its transaction, and the beam-count test depends on that.
        mFile->setValidationMode(1);
    }
    for (unsigned aperture : { 17u, 18u }) {
        SCOPED_TRACE(aperture);
        {
            Transaction guard;
            s->elements().activatedElements()->setValue(aperture);
            // Still inside the transaction the wrong value can be seen, and the laws name it. This
            // is the moment at which the user is told.
            EXPECT_FALSE(s->focalLaws().focalLawList()->isValid());
            EXPECT_THAT(reasonOf(s->focalLaws().focalLawList()).toStdString(),
                testing::HasSubstr("Nb Active Elmt: \"" + std::to_string(aperture) + "\" is out of range"));
        }
        Transaction guard(true);
        // When the transaction ended, the aperture went back to the last valid value, and with it
        // the single law that 16 elements in a range of 16 allow.
        EXPECT_EQ(s->elements().activatedElements()->value().value(), 16u);
        EXPECT_EQ(s->focalLaws().focalLawList()->value().size(), 1);
    }
}


// Two probes on 45 degree wedges whose centres are 60 mm apart: the beams
// cross 30 mm down, three times a 10 mm part's thickness. In a wave mode the
// wedges do not refract, the scan has no focal law, and the depth is 0.
TEST_F(ScanKinds, FortyFiveDegreeBeamsSixtyMillimetresApartCrossThirtyMillimetresDown)
{
    // Each beam covers 30 mm sideways, and at 45 degrees it goes down just as far. On a 10 mm part
    // that is 300 percent: the value is not limited to 100, and the crossing lies beyond the back
    // wall.
    partValue("longWaveVelocity", 5.9);
    partValue("thickness", 10.0);
    probePair(60.0, 45.0);
    auto* t = addScan<TOFD>(QStringLiteral("T"), "config::TOFD");
    select(t, QStringLiteral("tx"), QStringLiteral("rx"));
    {
        Transaction guard;
        // Taken from the wedge rather than written out, so the first half of the test uses the
        // wave that the wedges refract.
        t->paths().waveMode()->setValue(probe(QStringLiteral("rx"))->wedge()->waveMode()->value());
    }
    {
        Transaction guard(true);
        EXPECT_NEAR(t->probeCenterSpacing()->value().value(), 60.0, 1e-9);
        EXPECT_NEAR(t->beamIntersectionDepth()->value().value(), 30.0, 1e-4);
        EXPECT_NEAR(t->beamIntersectionDepthPct()->value().value(), 300.0, 1e-3);
    }
    {
        Transaction guard;
        t->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
    }
    Transaction guard(true);
    // Makes sure that the longitudinal mode really differs from that of the wedges; otherwise the
    // laws would exist and the zeros below would have no cause.
    ASSERT_NE(probe(QStringLiteral("rx"))->wedge()->waveMode()->value().value(), enums::WaveMode::LWVelocity);
    EXPECT_TRUE(t->focalLaws().focalLawList()->value().isEmpty());
    // The depth falls to 0 here, and the percentage with it. That differs from a part without
    // thickness, where the old percentage is kept.
    EXPECT_EQ(t->beamIntersectionDepth()->value().value(), 0.0);
    EXPECT_EQ(t->beamIntersectionDepthPct()->value().value(), 0.0);
}
