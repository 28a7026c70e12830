// What a scan computes from its probe, wedge, part and device: the focal
// laws through the calculator, the elements and beams within the probe and
// the device's channels, the wave mode and velocity, the range and its
// times, the exit points and rebounds, the sample counts, the data size and
// the clock.
#include "filefixture.h"

#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectiondevice.h"
#include "config/prefs.h"
#include "config/scans/conventional.h"
#include "config/scans/lscan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"

#include "device/utacqfreqs.h"
#include "device/utsubcircuit.h"
#include "flc/error.h"
#include "flc/flc.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/itemselectionregistry.h"
#include "paramsys/paramdoc.h"
#include "session/session.h"

#include <gmock/gmock.h>

#include <QDomDocument>

#include <cmath>
#include <functional>
#include <array>

using namespace filetest;
using config::Scan;
using config::SScan;

namespace {

using ScanType = enums::Scan::Type;
using Clock = enums::ClockFrequency;

// Fixture for tests on one open file. SetUp makes a new file, and the accessors below walk from
// mFile afresh on each call, so they follow mFile when useUnit replaces it. A scan or probe
// pointer taken before useUnit still belongs to the earlier file, which is why tests that need a
// unit call useUnit first. The tests write under a plain Transaction and pass true to it where
// they only read.
class ScanGeometry : public FileFixture
{
protected:
    void SetUp() override
    {
        // The base class is set up before newFile is called, so the file is made on a fixture that
        // is already in place. Swapping the two lines would open the file before
        // FileFixture::SetUp has run.
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("geometry.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    // The cast is unchecked, so it relies on the first scan of a new file being an SScan. Tests
    // that need other scan types append them with addScan, which leaves index 0 to the sectorial
    // scan.
    SScan* sectorial() const { return static_cast<SScan*>(config()->scans()->at(0)); }
    // The probe is looked up by position on each call. Tests that append probes therefore reach
    // the added ones with at(1) and at(2), while probe() keeps meaning the first.
    config::Probe* probe() const { return config()->probes()->at(0); }
    // Adds a scan in a transaction of its own, which closes on return, so the caller gets a scan
    // whose addition is finished and can open the next transaction on it. The class name is passed
    // as text, such as "config::LScan", and the result is cast to Scan without a check, so the
    // name must be that of a scan class. Callers that need SScan members cast the result again.
    Scan* addScan(const QString& name, const char* className)
    {
        Transaction guard;
        return static_cast<Scan*>(config()->scans()->addNamedChild(name, QLatin1String(className)));
    }
    // A unit with the given phased-array channels and clocks, and a new file
    // that selects it, so that its scans are built with the unit present.
    device::UT* useUnit(unsigned channels, unsigned muxes, const QString& clocks = QString())
    {
        // The order matters: the unit gets its channels and clocks first, then the file is made,
        // then the file selects the unit by its object name. From here on mFile is the new file.
        // The unit is returned so that a test can change it later through setUnit without making
        // another file.
        device::UT* unit = addUnit();
        setUnit(unit, channels, muxes, clocks);
        mFile = newFile(QStringLiteral("unit.utcfg"));
        Transaction guard;
        config()->inspection()->device()->setValue(unit->objectName());
        return unit;
    }
    // Writes the unit's channel count, multiplexer positions and, if given, its clocks in one
    // transaction. With 64 channels and 2 positions a probe of up to 128 elements can be
    // connected. It touches the unit alone and not the file, so a test can also call it again to
    // see how an existing scan reacts to a changed device.
    void setUnit(device::UT* unit, unsigned channels, unsigned muxes, const QString& clocks)
    {
        Transaction guard;
        unit->pa()->activeChannelQty()->setValue(channels);
        unit->pa()->muxPosQty()->setValue(muxes);
        // The test is for a null string, not an empty one: the default argument QString() is null
        // and leaves the unit's clocks as they are. The same list is written to both the
        // phased-array and the conventional sub-circuit, so the offered clocks do not depend on
        // which of them a scan uses.
        if (!clocks.isNull()) {
            unit->pa()->acqFreqsStr()->setValue(clocks);
            unit->ut()->acqFreqsStr()->setValue(clocks);
        }
    }
    void setElements(unsigned n)
    {
        Transaction guard;
        probe()->nbElementsDim1()->setValue(n);
    }
    // Returns the text that the parameter's check writes and drops the check's verdict, so an
    // empty result stands for no complaint. It opens its own reading transaction, and the tests
    // call it both on its own and inside a reading transaction that is already open.
    QString reasonOf(const param::Param* p) const
    {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        p->isValid(reason);
        return reason;
    }
    File* mFile = nullptr;
};

} // namespace

// --- focal laws ---

TEST_F(ScanGeometry, ASectorialScanComputesOneLawPerBeamOfItsFan)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // A new file's fan runs from 35° to 70° in steps of 0.5° and counts both ends: (70 - 35) /
        // 0.5 + 1 = 71 beams. Many tests below rest on this default, so a change to it would alter
        // their expected counts as well.
        EXPECT_EQ(s->elements().beamQty()->value().value(), 71u);
        const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
        ASSERT_EQ(laws.size(), 71);
        EXPECT_EQ(s->focalLaws().focalLawList()->result().code, 0);
        EXPECT_TRUE(s->focalLaws().focalLawList()->isValid());
        // The first and last beams are refracted at the fan's ends.
        EXPECT_NEAR(laws.first().tx.refractedAngle, 35.0, 1e-6);
        EXPECT_NEAR(laws.last().tx.refractedAngle, 70.0, 1e-6);
    }
    // A new start angle changes the beam count and the laws.
    {
        Transaction guard;
        s->startAngle()->setValue(36.0);
    }
    Transaction guard(true);
    // (70 - 36) / 0.5 + 1 = 69. Both the count and the list are read again, to show that the list
    // is recalculated for the new angle and does not keep its 71 laws.
    EXPECT_EQ(s->elements().beamQty()->value().value(), 69u);
    EXPECT_EQ(s->focalLaws().focalLawList()->value().size(), 69);
}

TEST_F(ScanGeometry, TheFanRoundsItsStopAngleUpAndRefusesAResolutionOfZero)
{
    SScan* s = sectorial();
    struct Case
    {
        double start, stop, resolution;
        double adjusted;
        unsigned beams;
        bool ok;
    };
    // In the second row 36.2° / 0.5° is 72.4 steps; rounded up to 73 they end at 35 + 36.5 = 71.5°
    // and make 74 beams. Equal start and stop angles are a proper fan of one beam. A resolution of
    // zero leaves the stop angle as entered and also answers one beam, so there the flag is what
    // tells the refusal from the single-beam fan.
    const Case cases[] = {
        { 35, 70, 0.5, 70, 71, true },
        { 35, 71.2, 0.5, 71.5, 74, true },
        { 40, 40, 0.5, 40, 1, true },
        { 35, 70, 0.0, 70, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        {
            Transaction guard;
            s->startAngle()->setValue(c.start);
            s->stopAngleUser()->setValue(c.stop);
            s->angularResolution()->setValue(c.resolution);
        }
        Transaction guard(true);
        EXPECT_NEAR(s->stopAngleAdj()->value().value(), c.adjusted, 1e-9);
        // The flag starts as the opposite of what is expected, so the check passes only if
        // getBeamQty really writes it.
        bool ok = !c.ok;
        EXPECT_EQ(s->getBeamQty(ok), c.beams);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST_F(ScanGeometry, ACalculatorRefusalIsTheListsReasonAndARollbackRestoresTheResult)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        // These angles with a constant-offset focus are a fan that the calculator itself turns
        // down. The file is still in its initial validation mode here, so the refused values are
        // committed and the next block can read the list's error under a separate transaction.
        s->focalisation()->setValue(enums::Scan::Focalisation::ConstantOffset);
        s->startAngle()->setValue(-30.0);
        s->stopAngleUser()->setValue(-5.0);
    }
    {
        Transaction guard(true);
        // The list is evaluated for its effect and the returned laws are dropped. The code read on
        // the next line then belongs to a calculation with the angles just set.
        s->focalLaws().focalLawList()->value();
        EXPECT_EQ(s->focalLaws().focalLawList()->result().code, int(flc::Error::FocusBehindWedgeOffset));
    }
    EXPECT_THAT(reasonOf(s->focalLaws().focalLawList()).toStdString(),
        testing::HasSubstr("Focal Law calculation: Focus behind wedge offset. Correct the start and stop angles or "
                           "the focalisation on the Scan page."));

    // Back to a sound fan, committed; then a refused change is rolled back.
    {
        Transaction guard;
        s->focalisation()->setValue(enums::Scan::Focalisation::ConstantDepth);
        s->startAngle()->setValue(35.0);
        s->stopAngleUser()->setValue(70.0);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(s->focalLaws().focalLawList()->value().size(), 71);
    }
    // From here a commit is validated. The same refused fan that was stored above is now rejected
    // when its transaction closes, and the values before it come back.
    mFile->setValidationMode(1);
    {
        Transaction guard;
        s->focalisation()->setValue(enums::Scan::Focalisation::ConstantOffset);
        s->startAngle()->setValue(-30.0);
        s->stopAngleUser()->setValue(-5.0);
        // Evaluating the list inside the open transaction makes the calculator's refusal part of
        // what has to be undone. Without this line the list might never have seen the bad angles,
        // and the checks below would say nothing about restoring a result.
        s->focalLaws().focalLawList()->value();
    }
    Transaction guard(true);
    // The rollback has to bring back both halves: the entered leaf, with 35° instead of -30°, and
    // the calculated side, with code 0 and the 71 laws of the fan committed before.
    EXPECT_EQ(s->startAngle()->value().value(), 35.0);
    EXPECT_EQ(s->focalLaws().focalLawList()->result().code, 0);
    EXPECT_EQ(s->focalLaws().focalLawList()->value().size(), 71);
}

TEST_F(ScanGeometry, WithoutAProbeTheListSaysSo)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        // After this the probe list of the file is empty, so probe() must not be used again in
        // this test. The scan still exists and its list must answer with an error code and an
        // invalid state.
        config()->probes()->removeChild(probe());
    }
    Transaction guard(true);
    s->focalLaws().focalLawList()->value();
    EXPECT_FALSE(s->focalLaws().focalLawList()->isValid());
    // Either code is accepted, because the test is about the list reporting a missing probe as an
    // error and not about which of the two steps notices it first.
    EXPECT_THAT(s->focalLaws().focalLawList()->result().code,
        testing::AnyOf(int(flc::Error::NoProbesForScan), int(flc::Error::InvalidArguments)));
}

// An input the calculator is never given is named in the refusal with its
// value and the page to correct it on, not as the calculator's own text.
TEST_F(ScanGeometry, AnUnusableInputIsNamedWithThePageToCorrectItOn)
{
    struct Case
    {
        const char* what;
        double start, stop, resolution, velocity;
        const char* said;
    };
    // Each row spoils one thing: the order of the angles, the step or the velocity. The values in
    // the message are the entered ones with two decimals, so 50.0 reads 50.00° and a zero
    // resolution reads 0.00°. The last two texts are fragments, since the check looks for a part
    // of the reason.
    const Case cases[] = {
        { "start above stop", 50.0, 40.0, 0.5, 5.92,
          "the start angle (50.00°) is above the stop angle (40.00°). Set a start angle below the stop angle on "
          "the Scan page." },
        { "no steps", 35.0, 70.0, 0.0, 5.92, "the angular resolution (0.00°) makes no steps" },
        { "no velocity", 35.0, 70.0, 0.5, 0.0, "the part has no velocity for the wave mode of the scan. Enter it on "
          "the Part page" },
    };
    SScan* s = sectorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // All four inputs are written for each row, so nothing is left over from the row
            // before. Without this the second row would still have the first row's angles and be
            // refused for the wrong reason.
            Transaction guard;
            config()->part()->longWaveVelocity()->setValue(c.velocity);
            s->startAngle()->setValue(c.start);
            s->stopAngleUser()->setValue(c.stop);
            s->angularResolution()->setValue(c.resolution);
        }
        {
            Transaction guard(true);
            s->focalLaws().focalLawList()->value();
            // The three causes share one code, so the code cannot tell them apart. That is left to
            // the text, which must name the cause and must not fall back on the words that go with
            // the code.
            EXPECT_EQ(s->focalLaws().focalLawList()->result().code, int(flc::Error::InvalidArguments));
        }
        const std::string reason = reasonOf(s->focalLaws().focalLawList()).toStdString();
        EXPECT_THAT(reason, testing::HasSubstr(std::string("Focal Law calculation: ") + c.said));
        EXPECT_THAT(reason, testing::Not(testing::HasSubstr("invalid arguments")));
    }
}

// More beams than the device takes name the angles and the resolution that
// make them, with their values, and the page to correct them on, down to
// the refusal of the configuration that a Play shows; the resolution, the
// field to correct, is marked as well as the count.
TEST_F(ScanGeometry, TooManyBeamsNameTheAnglesTheResolutionAndThePage)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        s->startAngle()->setValue(10.0);
        s->stopAngleUser()->setValue(80.0);
        s->angularResolution()->setValue(0.05);
    }
    // The device's limit is read from the count's own maximum and put into the expected text, so
    // this test does not depend on the number in a product's profile. The assertion further down
    // makes sure that the 1401 beams, 70 / 0.05 + 1, really exceed it.
    unsigned most = 0;
    {
        Transaction guard(true);
        EXPECT_EQ(s->elements().beamQty()->value().value(), 1401u);
        most = s->elements().beamQty()->max().value();
    }
    ASSERT_LT(most, 1401u);
    const QString said = QStringLiteral("the angles from 10.00° to 80.00° at a resolution of 0.05° make 1401 beams, "
                                        "more than the %1 the device takes. Raise the angular resolution or narrow "
                                        "the angles on the Scan page.")
                             .arg(most);
    EXPECT_EQ(reasonOf(s->elements().beamQty()), QStringLiteral("Beam Qty.: ") + said);
    // The resolution is held by one leaf and shown by another, its uiLeaf, and both must give the
    // same reason. The casts bring the two different types to the common base that the list needs.
    // Each reason starts with the name of the leaf that gives it, so the prefix here differs from
    // that of the beam count.
    for (const param::Param* field : { static_cast<const param::Param*>(s->angularResolution()),
             static_cast<const param::Param*>(s->angularResolution()->uiLeaf()) }) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(reasonOf(field), QStringLiteral("Resolution: ") + said);
    }
    QString reason(QLatin1String(""));
    {
        Transaction guard(true);
        EXPECT_FALSE(config()->isValid(reason));
    }
    EXPECT_THAT(reason.toStdString(), testing::HasSubstr(said.toStdString()));

    // Within the device's count nothing is refused, and the fan is made.
    {
        Transaction guard;
        // With a step of 1° the same angles make 70 / 1 + 1 = 71 beams. Only the resolution
        // changes, so the marks on both the count and the resolution must go away through this one
        // correction.
        s->angularResolution()->setValue(1.0);
    }
    EXPECT_TRUE(reasonOf(s->elements().beamQty()).isEmpty());
    EXPECT_TRUE(reasonOf(s->angularResolution()).isEmpty());
    Transaction guard(true);
    EXPECT_EQ(s->elements().beamQty()->value().value(), 71u);
    EXPECT_EQ(s->focalLaws().focalLawList()->value().size(), 71);
}

// The fan of 35° to 70° at 0.1° makes 351 beams: each device takes as many
// as its profile states, and the one that takes fewer refuses them with the
// same count a Play shows; none plays what another refuses for itself.
TEST_F(ScanGeometry, EachProductTakesTheBeamsItsProfileStates)
{
    struct Case
    {
        const char* product;
        unsigned most;
    };
    // With 351 beams, (70 - 35) / 0.1 + 1, the first product lies below the need and the other two
    // above it. A product added here needs its limit beside it; if that limit is below 351 too,
    // the literal 128 in the text check below must be replaced by the row's value.
    const Case cases[] = { { "calden", 128 }, { "mirel1664", 1024 }, { "mirel16128", 1024 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        {
            Transaction guard;
            config()->productId()->setValue(QString::fromLatin1(c.product));
        }
        SScan* s = sectorial();
        {
            Transaction guard;
            s->startAngle()->setValue(35.0);
            s->stopAngleUser()->setValue(70.0);
            s->angularResolution()->setValue(0.1);
        }
        {
            Transaction guard(true);
            EXPECT_EQ(s->elements().beamQty()->value().value(), 351u);
            EXPECT_EQ(s->elements().beamQty()->max().value(), c.most);
        }
        const QString reason = reasonOf(s->elements().beamQty());
        if (c.most < 351) {
            EXPECT_THAT(reason.toStdString(), testing::HasSubstr("make 351 beams, more than the 128 the device takes"));
        } else {
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        }
        // The whole configuration must be valid exactly when the beam count is within the
        // product's limit. This ties the leaf's answer to that of the configuration and also shows
        // that nothing else in the new file is invalid for the larger products.
        Transaction guard(true);
        QString all(QLatin1String(""));
        EXPECT_EQ(config()->isValid(all), c.most >= 351) << all.toStdString();
    }
}

TEST_F(ScanGeometry, AVelocityThatIsNotAboveZeroIsNeverHandedToTheCalculator)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->part()->longWaveVelocity()->setValue(0.0);
    }
    Transaction guard(true);
    // The records are filled by a direct call and the focal law list is left out, so the refusal
    // is seen in the step before flc::calculate. Callers must look at the returned flag before
    // they use the records: here it is false and the velocity in the record is 0.
    flc::ScanInput record;
    flc::ProbeWedgeInput tx;
    flc::ProbeWedgeInput rx;
    EXPECT_FALSE(s->fillFlcStructs(record, tx, rx, true));
    EXPECT_EQ(record.velocity, 0.0);
}

// --- elements and beams ---

TEST_F(ScanGeometry, ElementsFollowTheProbeAndTheDevicesChannels)
{
    useUnit(64, 2);
    setElements(128);
    Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    SScan* s = sectorial();
    struct Case
    {
        Scan* scan;
        unsigned first;
        unsigned usedMax;
        unsigned lastMax;
    };
    // 64 channels on 2 positions reach all 128 elements. The sectorial scan uses its whole
    // aperture at once, so 64 is its limit: from element 0 the last may be 63; from element 70 it
    // would be 70 + 64 - 1 = 133, which the probe cuts to 127. The linear scan may span all 128
    // elements, since the channel limit falls on the elements active per beam. Indexes count from
    // 0.
    const Case cases[] = {
        { s, 0, 64, 63 },
        { s, 70, 64, 127 },
        { linear, 0, 128, 127 },
        { linear, 10, 128, 127 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scan->objectName().toStdString() + " " + std::to_string(c.first));
        {
            Transaction guard;
            c.scan->elements().firstActiveElementTx()->setValue(datatype::Index(c.first));
        }
        Transaction guard(true);
        EXPECT_EQ(c.scan->elements().nbElementsUsedTx()->max().value(), c.usedMax);
        EXPECT_EQ(c.scan->elements().lastActiveElementTx()->max().value(), c.lastMax);
    }
    // The sectorial aperture above the channels: the count names them.
    {
        Transaction guard;
        // Elements 0 to 99 make 100 used elements, above the 64 channels. The count is kept at 100
        // and reported, not quietly cut to the limit, so the reason can be shown beside the value
        // the user entered.
        s->elements().firstActiveElementTx()->setValue(datatype::Index(0u));
        s->elements().lastActiveElementTx()->setValue(datatype::Index(99u));
    }
    {
        Transaction guard(true);
        EXPECT_EQ(s->elements().nbElementsUsedTx()->value().value(), 100u);
        EXPECT_EQ(reasonOf(s->elements().nbElementsUsedTx()),
            QStringLiteral("Number of elements used cannot be higher than 64 when sectorial scan is used."));
    }
    // A linear aperture of all 128 elements activates at most the channels.
    {
        Transaction guard;
        linear->elements().firstActiveElementTx()->setValue(datatype::Index(0u));
        linear->elements().lastActiveElementTx()->setValue(datatype::Index(127u));
    }
    Transaction guard(true);
    EXPECT_EQ(linear->elements().nbElementsUsedTx()->value().value(), 128u);
    EXPECT_EQ(linear->elements().activatedElements()->max().value(), 64u);
}

TEST_F(ScanGeometry, WithoutADeviceSixteenElementsAreAllowed)
{
    SScan* s = sectorial();
    Transaction guard(true);
    // Without a device there are no channels to count, and the number of used elements falls back
    // to 16. The last element's maximum is then the largest 32-bit unsigned value, 2^32 - 1, so
    // that leaf sets no practical bound and the count of used elements is what restrains the
    // aperture.
    EXPECT_EQ(s->elements().nbElementsUsedTx()->max().value(), 16u);
    EXPECT_EQ(s->elements().lastActiveElementTx()->max().value(), 4294967295u);
}

TEST_F(ScanGeometry, ASmallerProbeLowersTheLastElementAndAFirstElementPastIt)
{
    // One multiplexer position with 64 channels keeps the device's limit above the 32 elements of
    // the new file's probe. The maxima in this test therefore come from the probe alone.
    useUnit(64, 1);
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // Following its maximum: all 32 elements.
        EXPECT_EQ(s->elements().lastActiveElementTx()->value().value(), 31u);
        EXPECT_TRUE(s->elements().lastActiveElementTx()->followsMaximum());
    }
    setElements(16);
    {
        Transaction guard(true);
        EXPECT_EQ(s->elements().lastActiveElementTx()->value().value(), 15u);
        EXPECT_EQ(s->elements().lastActiveElementRx()->value().value(), 15u);
    }
    // Set below its maximum by hand, with a first element past the new end.
    {
        Transaction guard;
        // With 16 elements the maximum is 15, so 12 stops the leaf from following it. When the
        // probe then shrinks to 8 elements the last element is still brought down, from 12 to 7,
        // because 12 no longer exists. The first element, 11, would lie past that end and comes
        // down to 7 as well, which leaves an aperture of one element.
        s->elements().lastActiveElementTx()->setValue(datatype::Index(12u));
        s->elements().firstActiveElementTx()->setValue(datatype::Index(11u));
        EXPECT_FALSE(s->elements().lastActiveElementTx()->followsMaximum());
    }
    setElements(8);
    {
        Transaction guard(true);
        EXPECT_EQ(s->elements().lastActiveElementTx()->value().value(), 7u);
        EXPECT_EQ(s->elements().firstActiveElementTx()->value().value(), 7u);
    }
    // The maximum set by hand follows the probe again.
    {
        Transaction guard;
        // The last element already stands at 7 after the probe shrank, so writing 7 alone might
        // count as no change. Going by way of 6 makes the second write a real one that reaches the
        // maximum, and the leaf must then follow it: with 16 elements it moves on to 15.
        s->elements().lastActiveElementTx()->setValue(datatype::Index(6u));
        s->elements().lastActiveElementTx()->setValue(datatype::Index(7u));
        EXPECT_TRUE(s->elements().lastActiveElementTx()->followsMaximum());
    }
    setElements(16);
    Transaction guard(true);
    EXPECT_EQ(s->elements().lastActiveElementTx()->value().value(), 15u);
}

TEST_F(ScanGeometry, OneChannelOnTwoMultiplexerPositionsIsAConflict)
{
    useUnit(16, 4);
    SScan* s = sectorial();
    struct Case
    {
        bool pitchCatch;
        unsigned firstRx, lastRx;
        bool conflict;
    };
    // 16 channels: elements k and k + 16 share one on two positions.
    const Case cases[] = { { false, 0, 15, false }, { true, 16, 31, true }, { true, 0, 15, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRx);
        {
            Transaction guard;
            s->elements().pitchCatch()->setValue(c.pitchCatch);
            s->elements().firstActiveElementTx()->setValue(datatype::Index(0u));
            s->elements().lastActiveElementTx()->setValue(datatype::Index(15u));
            s->elements().lastActiveElementRx()->setValue(datatype::Index(c.lastRx));
            s->elements().firstActiveElementRx()->setValue(datatype::Index(c.firstRx));
        }
        Transaction guard(true);
        // The laws must exist before the conflict is asked for. Otherwise a scan whose calculation
        // was refused could answer that there is no conflict and pass the rows that expect this.
        ASSERT_FALSE(s->focalLaws().focalLawList()->value().isEmpty()) << reasonOf(s->focalLaws().focalLawList()).toStdString();
        EXPECT_EQ(s->hasTxRxMuxConflict(), c.conflict);
    }
}

TEST_F(ScanGeometry, PitchAndCatchNamesTheTransmitProbeAndLetsTheReceiveOneDiffer)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::Probe1d"));
    }
    const QString second = config()->probes()->at(1)->objectName();
    struct Case
    {
        bool pitchCatch;
        const char* name;
        bool rxApplies;
    };
    const Case cases[] = { { false, "Probe TX/RX", false }, { true, "Probe TX", true } };
    for (const Case& c : cases) {
        {
            Transaction guard;
            s->elements().pitchCatch()->setValue(c.pitchCatch);
            // The receiving probe is set to the second one in both rows, so the verdict changes
            // through pitch and catch alone. When it is off, the differing name is kept but
            // refused, with the transmitting leaf named by its relative path, and the field is
            // neither applicable nor shown. The transmitting probe's label changes too, as it then
            // serves both directions.
            s->elements().probeNameRx()->setValue(second);
        }
        Transaction guard(true);
        EXPECT_EQ(s->elements().probeNameTx()->uiNameShort(), QLatin1String(c.name));
        EXPECT_EQ(s->elements().probeNameRx()->isApplicable(), c.rxApplies);
        EXPECT_EQ(s->elements().probeNameRx()->isShown(), c.rxApplies);
        const QString reason = reasonOf(s->elements().probeNameRx());
        if (c.pitchCatch) {
            EXPECT_TRUE(s->elements().probeNameRx()->isValid()) << reason.toStdString();
        } else {
            EXPECT_TRUE(reason.endsWith(
                QStringLiteral(" cannot be different than ../probeNameTx when pitch and catch is disabled")))
                << reason.toStdString();
        }
    }
}

// --- wave mode and velocity ---

TEST_F(ScanGeometry, AShearWaveNeedsACutAngleAndGivesTheShearVelocity)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // No wedge: no cut angle. Both waves are offered all the same (the
        // check refuses the shear wave), so a held one is named.
        EXPECT_EQ(s->paths().waveMode()->choices(false).size(), 2);
        const param::Leaf::ChoiceList offered = s->paths().waveMode()->choices(true);
        ASSERT_EQ(offered.size(), 2);
        EXPECT_EQ(offered.at(0).value, QVariant::fromValue(enums::WaveMode::E(enums::WaveMode::LWVelocity)));
        EXPECT_TRUE(offered.at(0).name.startsWith(QLatin1String("LW "))) << offered.at(0).name.toStdString();
        EXPECT_EQ(offered.at(1).value, QVariant::fromValue(enums::WaveMode::E(enums::WaveMode::SWVelocity)));
        EXPECT_TRUE(offered.at(1).name.startsWith(QLatin1String("SW "))) << offered.at(1).name.toStdString();
        EXPECT_FALSE(s->paths().waveMode()->isValidValue(enums::WaveMode::SWVelocity));
        EXPECT_TRUE(s->paths().waveMode()->isValidValue(enums::WaveMode::LWVelocity));
        EXPECT_EQ(s->paths().velocity()->value().value(), config()->part()->longWaveVelocity()->value().value());
    }
    {
        Transaction guard;
        // The wave mode that the check has just refused is stored all the same, since this file
        // commits without validation. The velocity must follow the mode that is held, valid or
        // not, and give the part's shear velocity.
        s->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
    }
    Transaction guard(true);
    EXPECT_EQ(s->paths().velocity()->value().value(), config()->part()->shearWaveVelocity()->value().value());
}

TEST_F(ScanGeometry, AReplacementDocumentKeepsTheWaveModeWithoutItsValue)
{
    Transaction guard(true);
    // The two kinds of document are compared on the same leaf. In both the leaf writes an element,
    // but in a replacement document it lacks the leafValue attribute. Code that reads such a
    // document must therefore cope with a wave mode that has no value.
    param::ParamDoc replacement(config(), param::ParamDoc::replacement);
    EXPECT_FALSE(sectorial()->paths().waveMode()->saveXml(replacement).hasAttribute(QStringLiteral("leafValue")));
    param::ParamDoc normal(config(), param::ParamDoc::normal);
    EXPECT_TRUE(sectorial()->paths().waveMode()->saveXml(normal).hasAttribute(QStringLiteral("leafValue")));
}

// --- range and timing ---

TEST_F(ScanGeometry, TheRangeGivesTheTimesThePeriodAndTheFrameDuration)
{
    SScan* s = sectorial();
    struct Case
    {
        double start, range, prf, velocity;
        double period;
    };
    // The period is the longer of two times. At 1000 Hz it is 1000 µs, far above the 2 · 60 / 5.9
    // = 20.3 µs that the first row's echo takes. At 5000 Hz it would be 200 µs, but a path of 600
    // mm needs 2 · 600 / 5.9 = 203.4 µs, so the echo's time decides.
    const Case cases[] = {
        { 10, 50, 1000, 5.9, 1000.0 },
        { 0, 600, 5000, 5.9, 2.0 * 600 / 5.9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        {
            Transaction guard;
            config()->part()->longWaveVelocity()->setValue(c.velocity);
            s->paths().startPath()->setValue(c.start);
            s->paths().rangePath()->setValue(c.range);
            s->sampling().prf()->setValue(c.prf);
        }
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(s->paths().stopPath()->value().value(), c.start + c.range);
        // These times are held as lengths of path there and back and are not divided by the
        // velocity: 2 · (10 + 50) = 120 in the first row. The acquisition counts the range alone,
        // 2 · 50 = 100, because nothing is recorded before the start path.
        EXPECT_DOUBLE_EQ(s->paths().timeFlightOneBeamInMaterial()->value().value(), 2 * (c.start + c.range));
        EXPECT_DOUBLE_EQ(s->paths().timeFlightOneBeamInAcquisition()->value().value(), 2 * c.range);
        EXPECT_DOUBLE_EQ(s->paths().timeFlightOneBeamMax()->value().value(), 2 * (c.start + c.range));
        EXPECT_NEAR(s->sampling().actualPrfPeriod()->value().value(), c.period, 1e-9);
    }
    // 32 beams of 1000 µs, 4 shots each.
    {
        Transaction guard;
        // (50.5 - 35) / 0.5 + 1 = 32 beams. The range goes back to 50 mm as well, because the 600
        // mm of the last row are not needed here and 1000 Hz must decide the period. The duration
        // is then 32 · 1000 µs · 4 = 128000 µs.
        s->stopAngleUser()->setValue(50.5);
        s->sampling().prf()->setValue(1000.0);
        s->paths().rangePath()->setValue(50.0);
        s->sampling().signalReprocessingQty()->setValue(4u);
    }
    Transaction guard(true);
    EXPECT_EQ(s->elements().beamQty()->value().value(), 32u);
    EXPECT_DOUBLE_EQ(s->sampling().duration()->value().value(), 128000.0);
}

TEST_F(ScanGeometry, SwitchingTheInterfaceTriggerOnZeroesAndHidesTheStartPath)
{
    Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    {
        Transaction guard;
        // A start path other than zero is committed first, in a transaction of its own, so that
        // the zero found later can only come from switching the trigger on.
        linear->paths().startPath()->setValue(5.0);
    }
    {
        Transaction guard;
        linear->ift().iftActive()->setValue(true);
    }
    Transaction guard(true);
    EXPECT_EQ(linear->paths().startPath()->value().value(), 0.0);
    EXPECT_FALSE(linear->paths().startPath()->isApplicable());
}

// --- exit points and bounce points ---

TEST_F(ScanGeometry, ExitPointStripsMeetHalfwayAndTheRangePointsLieOnTheBeams)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->part()->longWaveVelocity()->setValue(5.9);
        // The qualified call names LeafInput's own setValue, whatever the leaf's class declares
        // under the same name. The clock, the ratio, the delay and the velocity are all fixed here
        // because each of them moves the sample positions worked out below.
        s->sampling().acquisitionFreqSelect()->LeafInput::setValue(Clock::Freq100MHz);
        s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_4);
        s->paths().delayOffset()->setValue(datatype::Lapse(0.0));
        s->paths().startPath()->setValue(10.0);
        s->paths().rangePath()->setValue(40.0);
    }
    Transaction guard(true);
    const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
    const QVector<Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
    ASSERT_EQ(points.size(), laws.size());
    ASSERT_GE(points.size(), 2);
    for (int k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k);
        const datatype::Point3d e = laws[k].rx.exitPoint;
        const datatype::Point3d f = laws[k].rx.focusPoint;
        // The angle is measured from the depth axis, so 0 is straight down and a positive angle
        // leans towards larger x. That is why the sine goes with x and the cosine with z in the
        // checks that follow: the start point lies 10 mm along the beam from its exit point and
        // the stop point 10 + 40 = 50 mm.
        const double a = std::atan2(f.x() - e.x(), f.z() - e.z());
        EXPECT_NEAR(points[k].exitAngle, a, 1e-12);
        EXPECT_NEAR(points[k].exitAngleSin, std::sin(a), 1e-12);
        EXPECT_NEAR(points[k].startPathPoint.x(), e.x() + 10 * std::sin(a), 1e-9);
        EXPECT_NEAR(points[k].stopPathPoint.z(), e.z() + 50 * std::cos(a), 1e-9);
        if (k + 1 < points.size()) {
            // A boundary lies halfway between two neighbouring exit points and is shared by both
            // strips, in place and in angle. The shared values are compared exactly, so that not
            // even a rounding gap can open between neighbours.
            EXPECT_NEAR(points[k].zoneStop.x(), (e.x() + laws[k + 1].rx.exitPoint.x()) / 2, 1e-12);
            EXPECT_EQ(points[k].zoneStop.x(), points[k + 1].zoneStart.x());
            EXPECT_EQ(points[k].zoneStopAngle, points[k + 1].zoneStartAngle);
        }
    }
    EXPECT_LT(s->paths().minimumDepthPosition()->value().value(), s->paths().maximumDepthPosition()->value().value());

    // The samples of each beam lie on it where the digitiser takes them.
    // At 100 MHz and 5.9 mm/µs a period is 0.0295 mm of path: the 10 mm
    // start (3.38983 µs there and back) starts on period 339, at 10.0005 mm,
    // and one sample in 4 is kept, one every 0.118 mm. The 1356 periods of
    // the 40 mm range give (1356 + 4) / 4 = 340 samples, the last at
    // 10.0005 + 339 · 0.118 = 50.0025 mm.
    const int n = int(s->sampling().bucketsPerBeam()->value().value());
    const QList<QPointF>& samples = s->focalLaws().samplePoints()->value();
    ASSERT_EQ(n, 340);
    ASSERT_EQ(samples.size(), n * points.size());
    // Gives the position at a path length by running along the line from the start point, at 10
    // mm, to the stop point, at 50 mm. It also works just outside these ends, as is needed here:
    // the last sample at 50.0025 mm has t = 40.0025 / 40 = 1.0000625.
    const auto along = [&](const Scan::InterExitPoint& p, double path, bool depth) {
        const double t = (path - 10.0) / 40.0;
        return depth ? p.startPathPoint.z() + t * (p.stopPathPoint.z() - p.startPathPoint.z())
                     : p.startPathPoint.x() + t * (p.stopPathPoint.x() - p.startPathPoint.x());
    };
    // The samples of all beams lie in one list, beam after beam, so beam k takes the places from k
    // · n to k · n + n - 1. In each point x is the position along the surface and y holds the
    // depth.
    for (int k : { 0, int(points.size()) - 1 }) {
        EXPECT_NEAR(samples[k * n].x(), along(points[k], 10.0005, false), 1e-9);
        EXPECT_NEAR(samples[k * n + n - 1].y(), along(points[k], 50.0025, true), 1e-9);
    }
    // One quadrilateral per beam, widened beyond its strip.
    const QVector<QPolygonF>& polygons = s->focalLaws().focalLawPolygons()->value();
    ASSERT_EQ(polygons.size(), points.size());
    for (const QPolygonF& polygon : polygons) {
        ASSERT_EQ(polygon.size(), 4);
        for (const QPointF& corner : polygon)
            EXPECT_TRUE(std::isfinite(corner.x()) && std::isfinite(corner.y()));
    }
}

TEST_F(ScanGeometry, OneLawHasAStripOfHalfTheIndexStepOrHalfAMillimetre)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        // Stop equals start, so the fan has a single beam and no neighbour to share a boundary
        // with.
        s->stopAngleUser()->setValue(35.0);
    }
    struct Case
    {
        enums::Encoder::Setup::E setup;
        double half;
    };
    const Case cases[] = { { enums::Encoder::Setup::TimeBased, 0.5 },
        { enums::Encoder::Setup::ScanAndIndexAxes, 1.0 } };
    for (const Case& c : cases) {
        {
            Transaction guard;
            config()->encoders()->setup()->setValue(c.setup);
            // The step of 2 mm is set in both rows. The time-based one must ignore it and use half
            // a millimetre to each side, while the one with an index axis uses 2 / 2 = 1 mm. The
            // strip's edges also have to take the beam's own angle, as there is no second angle to
            // average with.
            config()->encoders()->indexAxis()->step()->setValue(2.0);
        }
        Transaction guard(true);
        const QVector<Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
        ASSERT_EQ(points.size(), 1);
        const double x = s->focalLaws().focalLawList()->value().first().rx.exitPoint.x();
        EXPECT_NEAR(points[0].zoneStart.x(), x - c.half, 1e-12);
        EXPECT_NEAR(points[0].zoneStop.x(), x + c.half, 1e-12);
        EXPECT_EQ(points[0].zoneStartAngle, points[0].exitAngle);
    }
}

TEST_F(ScanGeometry, TheReboundPreferenceBoundsThePointsOfEachRay)
{
    SScan* s = sectorial();
    // The preference belongs to the system and not to the file. The list of rebounds must
    // therefore be traced again although nothing in the configuration has changed.
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    {
        Transaction guard(true);
        const QList<i3d::ReboundRay>& rays = s->focalLaws().bouncePointList()->value();
        ASSERT_EQ(rays.size(), 71);
        EXPECT_GT(rays.first().size(), 2);
    }
    // The preference's least value, one rebound: the origin and one point.
    {
        Transaction guard;
        prefs->nbBounceMax.setValue(1u);
    }
    Transaction guard(true);
    const QList<i3d::ReboundRay>& rays = s->focalLaws().bouncePointList()->value();
    // The number of rays stays at one for each beam; the preference shortens the rays and does not
    // drop them.
    ASSERT_EQ(rays.size(), 71);
    for (const i3d::ReboundRay& ray : rays)
        EXPECT_LE(ray.size(), 2);
}

TEST_F(ScanGeometry, TranslateIsShownOnlyWherePlacingTheProbeMatters)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // A linear probe in pulse-echo.
        EXPECT_FALSE(s->elements().translate()->isShown());
    }
    {
        Transaction guard;
        // The same probe stays selected and no position is changed. Pitch and catch by itself is
        // enough to bring the field up.
        s->elements().pitchCatch()->setValue(true);
    }
    Transaction guard(true);
    EXPECT_TRUE(s->elements().translate()->isShown());
}

// --- sampling and data size ---

TEST_F(ScanGeometry, TheClockTheRangeAndTheVelocityGiveTheSampleCounts)
{
    SScan* s = sectorial();
    struct Case
    {
        Clock::E clock;
        double velocity;
        enums::Scan::SubSampling::E selector;
        unsigned theoretical, factor, buckets;
    };
    using Sub = enums::Scan::SubSampling;
    // The first row has 2 · 60 / 5.9 · 100 = 2033.9 clock periods and a theoretical count of 2036;
    // the counts here are multiples of 4. With the automatic choice, half the chosen factor would
    // leave 1250 samples or more: 40004 / 32 = 1250.1, while 40004 / 64 = 625.1 becomes 628. A
    // fixed 1:4 is kept as asked, although automatic takes 1:2 for the same range.
    const Case cases[] = {
        { Clock::Freq100MHz, 5.9, Sub::Ratio1_4, 2036, 4, 512 },
        { Clock::Freq100MHz, 5.9, Sub::Auto, 2036, 2, 1020 },
        { Clock::Freq200MHz, 0.6, Sub::Auto, 40004, 64, 628 },
        { Clock::Freq200MHz, 0.15, Sub::Auto, 160004, 256, 628 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theoretical);
        {
            Transaction guard;
            config()->part()->longWaveVelocity()->setValue(c.velocity);
            s->sampling().acquisitionFreqSelect()->LeafInput::setValue(c.clock);
            s->sampling().subSamplingSelector()->setValue(c.selector);
            s->paths().rangePath()->setValue(60.0);
        }
        Transaction guard(true);
        EXPECT_EQ(s->sampling().acquisitionFreq()->value().value(), c.clock == Clock::Freq100MHz ? 100e6 : 200e6);
        EXPECT_EQ(s->sampling().theoBucketsPerBeam()->value().value(), c.theoretical);
        EXPECT_EQ(s->sampling().subSampling()->value().value(), c.factor);
        EXPECT_EQ(s->sampling().bucketsPerBeam()->value().value(), c.buckets);
        // This is the count before samples are discarded, and it must cover the theoretical one.
        // In the first row 512 · 4 = 2048 covers 2036, and in the third 628 · 64 = 40192 covers
        // 40004.
        EXPECT_EQ(s->sampling().samplesPerBeam()->value().value(), c.buckets * c.factor);
        if (c.selector == Sub::Auto) {
            EXPECT_EQ(s->sampling().subSamplingSelector()->contentsString(), QStringLiteral("Auto: 1:%1").arg(c.factor));
        }
    }
}

TEST_F(ScanGeometry, TheFrameHoldsAHeaderAHeaderPerBeamAndTheSamples)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->part()->longWaveVelocity()->setValue(5.9);
        s->sampling().acquisitionFreqSelect()->LeafInput::setValue(Clock::Freq100MHz);
        s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_4);
        s->stopAngleUser()->setValue(50.5);
        config()->inspection()->dataRes()->setValue(enums::DataResolution::Bits16);
    }
    Transaction guard(true);
    EXPECT_EQ(s->elements().beamQty()->value().value(), 32u);
    EXPECT_EQ(s->sampling().bucketsPerBeam()->value().value(), 512u);
    // The samples take 32 beams · 512 samples · 2 bytes = 32768 bytes. The other 768 bytes are the
    // headers, so a change to a header or to the rounding of the sample count shows up here.
    EXPECT_EQ(s->sampling().dataSize()->value().value(), 33536.0);
}

TEST_F(ScanGeometry, AnOldLowerCaseAutoLoadsAsAuto)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        // A ratio other than Auto is stored first, so that finding Auto later proves it was loaded
        // and not merely left in place.
        s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_2);
    }
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("subSamplingSelector"));
    element.setAttribute(QStringLiteral("ver"), QStringLiteral("1"));
    element.setAttribute(QStringLiteral("leafValue"), QStringLiteral("auto"));
    doc.appendChild(element);
    {
        Transaction guard;
        // A QDomElement is a handle on a shared node, so copying it does not copy its attributes.
        // If loading put the corrected spelling into the element it was given, the caller would
        // see it change; the last check of this test watches for that.
        s->sampling().subSamplingSelector()->loadXml(element);
    }
    Transaction guard(true);
    EXPECT_EQ(s->sampling().subSamplingSelector()->value(), enums::Scan::SubSampling::Auto);
    // The caller's element is left as it was.
    EXPECT_EQ(element.attribute(QStringLiteral("leafValue")), QStringLiteral("auto"));
}

// --- the clock ---

TEST_F(ScanGeometry, TheClockStartsFromTheDevicesClocksAndTheProbesFrequency)
{
    struct Case
    {
        const char* clocks; // null: no device
        double probeMHz;
        Clock::E expected;
    };
    // With 50, 100 and 200 MHz on offer the choice goes from 50 to 100 between probes of 3.5 and 5
    // MHz, and from 100 to 200 between 7 and 10 MHz. Where the fitting clock is missing, another
    // of the device's own is taken: 50 MHz for a 10 MHz probe, 200 MHz for a 5 MHz one. A device
    // with one clock gets that one, whatever the probe.
    const Case cases[] = {
        { nullptr, 5, Clock::Freq100MHz },
        { nullptr, 10, Clock::Freq200MHz },
        { "50 MHz,100 MHz,200 MHz", 2.25, Clock::Freq50MHz },
        { "50 MHz,100 MHz,200 MHz", 3.5, Clock::Freq50MHz },
        { "50 MHz,100 MHz,200 MHz", 5, Clock::Freq100MHz },
        { "50 MHz,100 MHz,200 MHz", 7, Clock::Freq100MHz },
        { "50 MHz,100 MHz,200 MHz", 10, Clock::Freq200MHz },
        { "50 MHz,62.5 MHz", 10, Clock::Freq50MHz },
        { "62.5 MHz,65 MHz,200 MHz", 5, Clock::Freq200MHz },
        { "65 MHz", 10, Clock::Freq65MHz },
    };
    // Stays null through the rows without clocks, which must come first in the table: once a unit
    // is added and selected, no later row could be without a device. The first row with clocks
    // makes the unit and a new file, and the rows after it only change the clocks of that unit.
    device::UT* unit = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clocks ? c.clocks : "no device") + " " + std::to_string(c.probeMHz));
        if (c.clocks && !unit)
            unit = useUnit(64, 1, QLatin1String(c.clocks));
        else if (c.clocks)
            setUnit(unit, 64, 1, QLatin1String(c.clocks));
        {
            Transaction guard;
            probe()->frequency()->setValue(c.probeMHz * 1e6);
        }
        // Each row builds a new scan, because the clock is picked when the scan is made and is not
        // moved afterwards. The probe's frequency and the unit's clocks must therefore be set
        // before this line. The scan is taken out again at the end of the row, so the next one can
        // use the same name.
        Scan* added = addScan(QStringLiteral("added"), "config::SScan");
        {
            Transaction guard(true);
            EXPECT_EQ(added->sampling().acquisitionFreqSelect()->value(), c.expected);
            EXPECT_EQ(added->sampling().acquisitionFreqSelect()->defaultValue(), c.expected);
        }
        Transaction guard;
        config()->scans()->removeChild(added);
    }
}

TEST_F(ScanGeometry, AProbeChangeKeepsTheClockAndRemovingTheScanLeavesNoWatcher)
{
    useUnit(64, 1, QStringLiteral("50 MHz,100 MHz,200 MHz"));
    Scan* added = addScan(QStringLiteral("added"), "config::SScan");
    {
        Transaction guard(true);
        EXPECT_EQ(added->sampling().acquisitionFreqSelect()->value(), Clock::Freq100MHz);
    }
    {
        Transaction guard;
        // A scan made now would start at 200 MHz, as the table in the test before shows for a 10
        // MHz probe. The existing scan must stay at 100 MHz, since its clock may have been chosen
        // by the user.
        probe()->frequency()->setValue(10e6);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(added->sampling().acquisitionFreqSelect()->value(), Clock::Freq100MHz);
    }
    Transaction guard;
    config()->scans()->removeChild(added);
    // The probe changes after the scan is gone. There is nothing to compare: a connection from the
    // probe to the removed scan would be used at this point, and the test passes by getting
    // through it.
    config()->probes()->at(0)->frequency()->setValue(2e6);
}

// --- vocabulary, limits and the rules of the leaves' own ---

namespace {

// One row of a vocabulary table: a null text is not checked (the
// dictionary's), flags -1 are the stored ones.
struct Words
{
    const param::Param* param;
    const char* className;
    const char* shortName;
    const char* longName;
    const char* helpPage;
    const char* description;
    int flags;
};

// Compares one parameter with its row. The class name is checked for each row and serves as the
// trace, so a failure can be found in a long table; the other columns can be left out. Texts are
// read as UTF-8, class names and help pages as Latin-1.
void checkWords(const Words& w)
{
    SCOPED_TRACE(w.className);
    EXPECT_EQ(w.param->className(), QLatin1String(w.className));
    if (w.shortName) {
        EXPECT_EQ(w.param->uiNameShort(), QString::fromUtf8(w.shortName));
    }
    if (w.longName) {
        EXPECT_EQ(w.param->uiNameLong(), QString::fromUtf8(w.longName));
    }
    if (w.helpPage) {
        EXPECT_EQ(w.param->helpFile(), QLatin1String(w.helpPage));
    }
    if (w.description) {
        EXPECT_EQ(w.param->helpString(), QString::fromUtf8(w.description));
    }
    if (w.flags >= 0) {
        EXPECT_EQ(int(w.param->widgetProperties()), w.flags);
    }
}

// A constant of a leaf against the value its class states.
struct Constant
{
    const char* what;
    double actual;
    double expected;
};

// Compares with plain equality and no tolerance, so an expected number must be written exactly as
// the limit is stated. Counts, enumerators and decimals are converted to double by the callers to
// share one table, which is exact for numbers of this size.
void checkConstants(std::initializer_list<Constant> constants)
{
    for (const Constant& c : constants)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Sets a value and asks the leaf's own check; `restore` then puts the
// values back (a stopped file commits without validation).
struct Bound
{
    const char* what;
    std::function<param::Param*()> set;
    bool valid;
};

// Runs each row in one transaction: the row writes its value and returns the leaf, the leaf checks
// it, and restore puts back every value a row may have touched. Restoring comes before the guard
// closes, so the out-of-range values are never what is committed, and each row starts from the
// same state. A row for another leaf needs that leaf in the caller's restore as well.
void checkBounds(std::initializer_list<Bound> bounds, const std::function<void()>& restore)
{
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.what);
        Transaction guard;
        param::Param* leaf = b.set();
        QString reason(QLatin1String(""));
        EXPECT_EQ(leaf->checkValue(reason) != 0, b.valid) << reason.toStdString();
        restore();
    }
}

const char* const kProbePage = "help/en/scan_probe_tx_probe_rx.html";
const char* const kRejectionPage = "help/en/scan_rejection.html";
const char* const kPathPage = "help/en/scan_start_range_stop_path.html";
const char* const kElementPage = "help/en/scan_first_last_elmt_tx_rx.html";
const char* const kSubSamplingText
    = "A ratio determining how much data to discard in order to reduce the resulting file size.";

} // namespace

TEST_F(ScanGeometry, AcquisitionAndProbeSelectionVocabulary)
{
    SScan* s = sectorial();
    // The selection is built by hand, with no parent, over the scans of the configuration, because
    // no member of the scan offers one to check. It must outlive the table, which holds its
    // address.
    Scan::ItemSelection selection(nullptr, QStringLiteral("pick"), config()->scans(), Scan::ItemSelection::Any);
    Transaction guard(true);
    const Words table[] = {
        { s->elements().pitchCatch(), "config::Scan::PitchCatch", "Pitch-Catch", "Pitch and Catch",
            "help/en/scan_pitch_catch.html", "Are the probes used in pitch-and-catch?", -1 },
        { s->elements().probeNameTx(), "config::Scan::ProbeNameTx", "Probe TX/RX", "Probe TX/RX", kProbePage,
            "The transmit probe used for this scan.", 2 },
        { s->elements().probeNameRx(), "config::Scan::ProbeNameRx", "Probe RX", "Probe RX", kProbePage,
            "The receive probe used for this scan.", 2 },
        { s->userType(), "config::Scan::UserScanType", "Type", "Type", "help/en/scan_type.html",
            "Defines the specific type of scan.", -1 },
        { s->paths().travelMode(), "config::Scan::TravelMode", "Travel Mode", "Travel Mode", "help/en/scan_travel_mode.html",
            "Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&-catch or tandem.",
            84 },
        { s->paths().delayOffset(), "config::Scan::DelayOffset", "Zero", "Zero", "help/en/scan_zero.html",
            "Delay for fine tuning the starting position of the acquisition.", 36 },
        { s->gain().rejectMode(), "config::Scan::RejectMode", "Rejection", "Rejection", kRejectionPage,
            "Activates signal flattening when the signal is below the threshold.", 4 },
        { s->gain().rejectThreshold(), "config::Scan::RejectThreshold", "Reject Threshold", "Rejection Threshold",
            kRejectionPage, "Signal threshold below which samples are rejected.", 36 },
        { s->ift().iftGateStart(), "config::Scan::IftGateStart", "IFT Start", "IFT Gate Start",
            "help/en/scan_ift_gate_start.html", "Time at which the part interface search should begin.", 102 },
        { s->ift().iftGateRange(), "config::Scan::IftGateRange", "IFT Range", "IFT Gate Range",
            "help/en/scan_ift_gate_range.html", "Lapse of time to search for the part interface.", 102 },
        { s->ift().iftGateType(), "config::Scan::IftGateType", "IFT Gate Type", "IFT Gate Type", nullptr, nullptr, 6 },
        { s->sampling().theoBucketsPerBeam(), "config::Scan::BucketsPerBeam", "Sample Qty.", "Number of Samples",
            "help/en/scan_samples_qty.html",
            "Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.", -1 },
        { s->sampling().bucketsPerBeam(), "config::Scan::BucketsPerBeam", "Sample Qty.", "Number of Samples", nullptr, nullptr,
            -1 },
        { s->sampling().subSampling(), "config::Scan::SubSampling", "Chosen Sub-Samp.", "Chosen Sub-Sampling",
            "help/en/scan_sub_sampling.html", kSubSamplingText, -1 },
        { s->sampling().samplesPerMm(), "config::Scan::SamplesPerMm", "Path Res.", "Path Resolution",
            "help/en/scan_path_resolution.html", "The scanning resolution, either in samples/mm or samples/inch.",
            -1 },
        { &selection, "config::Scan::ItemSelection", "Scan", "Scan", nullptr, "Select a scan.", 6 },
    };
    for (const Words& w : table)
        checkWords(w);
    EXPECT_EQ(s->sampling().subSampling()->uiNameAbbrev(), QStringLiteral("Sub-Sampling"));
    EXPECT_FALSE(s->sampling().subSampling()->isShown());
    // A class that states only a short name shows it as its abbreviation.
    EXPECT_EQ(s->elements().pitchCatch()->uiNameAbbrev(), QStringLiteral("Pitch-Catch"));
    EXPECT_TRUE(s->userType()->isUiEnabled());
    EXPECT_EQ(s->sampling().samplesPerMm()->precision(), 1);
    EXPECT_EQ(s->sampling().acquisitionFreq()->precision(), 1);
    EXPECT_EQ(s->elements().nbElementsUsedTx()->min().value(), 1u);
    bool ok = true;
    // The qualified call runs the base class's version instead of the sectorial one. A scan type
    // that does not supply its own count answers zero beams and clears the flag, which is set to
    // true beforehand so that the write can be seen.
    EXPECT_EQ(s->Scan::getBeamQty(ok), 0u);
    EXPECT_FALSE(ok);
}

TEST_F(ScanGeometry, RangeElementAndBeamVocabulary)
{
    SScan* s = sectorial();
    Transaction guard(true);
    // The two last-element leaves share one class name, while the first elements have one each, so
    // for the former only the texts tell transmission from reception. These texts are what users
    // read and the class names are compared as written, so a rename must be made in the table too.
    const Words table[] = {
        { s->elements().activatedElements(), "config::Scan::ActivatedElements", "Nb Active Elmt", "Nb Active Elmt",
            "help/en/scan_nb_active_elmt.html",
            "Number of active elements used to create each beam in L-scan. Active elements sweep along array.", 6 },
        { s->elements().firstActiveElementTx(), "config::Scan::FirstActiveElementTx", "First Elmt TX", "First Act Elmt TX",
            kElementPage, "The First element used in Transmission.", 2 },
        { s->elements().firstActiveElementRx(), "config::Scan::FirstActiveElementRx", "First Elmt RX", "First Act Elmt RX",
            kElementPage, "The First element used in Reception.", 2 },
        { s->elements().lastActiveElementTx(), "config::Scan::LastActiveElementId", "Last Elmt TX", "Last Act Elmt TX",
            kElementPage, "The Last element used in Transmission.", 2 },
        { s->elements().lastActiveElementRx(), "config::Scan::LastActiveElementId", "Last Elmt RX", "Last Act Elmt RX",
            kElementPage, "The Last element used in Reception.", 2 },
        { s->paths().maximumDepthPosition(), "config::Scan::MaximumDepthPosition", "Max Depth Pos", "Maximum Depth Position",
            nullptr, nullptr, 2 },
        { s->paths().minimumDepthPosition(), "config::Scan::MinimumDepthPosition", "Min Depth Pos", "Minimum Depth Position",
            nullptr, nullptr, 2 },
        { s->paths().maximumRelativeDepthPosition(), "config::Scan::MaximumRelativeDepthPosition", "Max Rel Depth Pos",
            "Maximum Relative Depth Position", nullptr, nullptr, 2 },
        { s->paths().minimumRelativeDepthPosition(), "config::Scan::MinimumRelativeDepthPosition", "Min Rel Depth Pos",
            "Minimum Relative Depth Position", nullptr, nullptr, 2 },
        { s->paths().timeFlightOneBeamMax(), "config::Scan::TimeFlightOneBeamMax", "Time Flight 1 Beam Max",
            "Time of Flight One Beam Max", nullptr,
            "Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.", -1 },
        { s->paths().timeFlightOneBeamInMaterial(), "config::Scan::TimeFlightOneBeamInMaterial",
            "Time Flight 1 Beam Material", "Time of Flight One Beam In Material", nullptr,
            "Distance/Time in material, stopPath x 2.", -1 },
        // The same long name as the maximum and the description of the
        // acquisition's.
        { s->paths().timeFlightOneBeamInWedgeMax(), "config::Scan::TimeFlightOneBeamInWedgeMax",
            "Time Flight 1 Beam Wedge Max", "Time of Flight One Beam Max", nullptr,
            "Max Distance/Time in the Wedge, depends on exit point, focal lense delay.", -1 },
        { s->paths().timeFlightOneBeamInAcquisition(), "config::Scan::TimeFlightOneBeamInAcquisition",
            "Time Flight 1 Beam Acquistion", "Time of Flight One Beam In Acquistion", nullptr,
            "Max Distance/Time in the Wedge, depends on exit point, focal lense delay.", -1 },
        { s->elements().beamQty(), "config::Scan::BeamQty", "Beam Qty.", "Number of Beams", "help/en/scan_beams_qty.html",
            "Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 "
            "and 300 per scan.",
            -1 },
        { s->paths().stopPath(), "config::Scan::StopPath", "Stop Path", "Stop Path", kPathPage,
            "Distance at which your scan stops recording samples, for all beams.", 2 },
        // Phased array: not live-updated.
        { s->paths().rangePath(), "config::Scan::RangePath", "Range Path", "Range Path", kPathPage,
            "Length of the scan, for all beams.", 6 },
        { s->paths().startPath(), "config::Scan::StartPath", "Start Path", "Start Path", kPathPage,
            "Distance at which your scan starts recording samples, for all beams.", 6 },
        { s->elements().translate(), "config::Scan::Translate", "Translate", "Translate", nullptr,
            "Translation of the reference plane for S-scan deflection. Very important for pitch-&-catch skewed "
            "scans.",
            -1 },
    };
    for (const Words& w : table)
        checkWords(w);
}

TEST_F(ScanGeometry, TheLeavesStateTheirDefaultsLimitsAndSteps)
{
    SScan* s = sectorial();
    Transaction guard(true);
    // Some limits belong together. The stop path's least value, 0.1, is the least start, 0, plus
    // the least range, 0.1, and its greatest, 32000.1, is the greatest start plus that same 0.1. A
    // default need not be what a new scan holds: the start path's default is 15, while the
    // sectorial scan of a new file starts at 0. The absolute limits of the elements are fixed,
    // unlike max(), which follows probe and device.
    checkConstants({
        { "travel mode default", double(s->paths().travelMode()->defaultValue().toInt()), double(enums::TravelMode::HalfPath) },
        { "travel mode of a new scan", double(s->paths().travelMode()->value().toInt()), double(enums::TravelMode::HalfPath) },
        { "scaling default", double(s->gain().scaling()->defaultValue().value()), 1.0 },
        { "scaling of a new scan", double(s->gain().scaling()->value().value()), 1.0 },
        { "zero default", s->paths().delayOffset()->defaultValue().value(), 0.0 },
        { "zero max", s->paths().delayOffset()->max().value(), 10000.0 },
        { "zero step", s->paths().delayOffset()->step().value(), 0.05 },
        { "zero decimals", double(s->paths().delayOffset()->precision()), 2 },
        { "reject default", s->gain().rejectThreshold()->defaultValue().value(), 1.0 },
        { "reject max", s->gain().rejectThreshold()->max().value(), 100.0 },
        { "ift start min", s->ift().iftGateStart()->min().value(), 0.0 },
        { "ift start step", s->ift().iftGateStart()->step().value(), 0.25 },
        { "ift start decimals", double(s->ift().iftGateStart()->precision()), 2 },
        { "ift range default", s->ift().iftGateRange()->defaultValue().value(), 10.0 },
        { "ift range min", s->ift().iftGateRange()->min().value(), 0.01 },
        { "ift range step", s->ift().iftGateRange()->step().value(), 0.25 },
        { "start default", s->paths().startPath()->defaultValue().value(), 15.0 },
        { "start min", s->paths().startPath()->min().value(), 0.0 },
        { "start max", s->paths().startPath()->max().value(), 32000.0 },
        { "start step", s->paths().startPath()->step().value(), 0.25 },
        { "range default", s->paths().rangePath()->defaultValue().value(), 60.0 },
        { "range min", s->paths().rangePath()->min().value(), 0.1 },
        { "range max", s->paths().rangePath()->max().value(), 32000.1 },
        { "stop min", s->paths().stopPath()->min().value(), 0.1 },
        { "stop max", s->paths().stopPath()->max().value(), 32000.1 },
        { "stop step", s->paths().stopPath()->step().value(), 0.25 },
        { "translate min", s->elements().translate()->min().value(), -400.0 },
        { "translate max", s->elements().translate()->max().value(), 400.0 },
        { "translate step", s->elements().translate()->step().value(), 0.1 },
        { "first element absolute max", double(s->elements().firstActiveElementTx()->absoluteMax().value()), 127 },
        { "last element absolute max", double(s->elements().lastActiveElementRx()->absoluteMax().value()), 127 },
        { "first element absolute min", double(s->elements().firstActiveElementRx()->absoluteMin().value()), 0 },
        { "beam count min", double(s->elements().beamQty()->min().value()), 1 },
        { "activated elements min", double(s->elements().activatedElements()->min().value()), 1 },
    });
}

TEST_F(ScanGeometry, ValuesAtTheBoundsOfTheRangeAndAcquisitionLeaves)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        // The threshold is not applicable in a new scan, so rejection is switched on before its
        // bounds are tried. The last element is put at 20 to give the first one a bound within the
        // probe: 20 is accepted and 21 refused.
        s->gain().rejectMode()->setValue(enums::Scan::RejectMode::Linear);
        s->elements().lastActiveElementTx()->setValue(datatype::Index(20u));
    }
    // Writes through LeafInput's own setValue and hands the leaf back, so that a row can set and
    // name its leaf in one expression. Being generic, it serves leaves of different types, but the
    // value must already have the leaf's data type, such as datatype::TravelLength.
    const auto set = [](auto* leaf, auto v) {
        leaf->LeafInput::setValue(v);
        return leaf;
    };
    // Most bounds are tried from both sides, with the limit itself accepted and a value just past
    // it refused. 10000.05 is one step of 0.05 above the greatest delay, and 0.05 is half the
    // least range.
    checkBounds({
        { "start 32000", [&] { return set(s->paths().startPath(), datatype::TravelLength(32000.0)); }, true },
        { "start 32000.1", [&] { return set(s->paths().startPath(), datatype::TravelLength(32000.1)); }, false },
        { "range 32000.1", [&] { return set(s->paths().rangePath(), datatype::TravelLength(32000.1)); }, true },
        { "range 0.1", [&] { return set(s->paths().rangePath(), datatype::TravelLength(0.1)); }, true },
        { "range 0.05", [&] { return set(s->paths().rangePath(), datatype::TravelLength(0.05)); }, false },
        { "reject 0", [&] { return set(s->gain().rejectThreshold(), datatype::Amplitude(0.0)); }, true },
        { "reject 100", [&] { return set(s->gain().rejectThreshold(), datatype::Amplitude(100.0)); }, true },
        { "reject 100.1", [&] { return set(s->gain().rejectThreshold(), datatype::Amplitude(100.1)); }, false },
        { "zero 10000", [&] { return set(s->paths().delayOffset(), datatype::Lapse(10000.0)); }, true },
        { "zero 10000.05", [&] { return set(s->paths().delayOffset(), datatype::Lapse(10000.05)); }, false },
        { "ift range 0.01", [&] { return set(s->ift().iftGateRange(), datatype::Lapse(0.01)); }, true },
        { "ift range 0", [&] { return set(s->ift().iftGateRange(), datatype::Lapse(0.0)); }, false },
        { "first element at the last", [&] { return set(s->elements().firstActiveElementTx(), datatype::Index(20u)); }, true },
        { "first element past the last", [&] { return set(s->elements().firstActiveElementTx(), datatype::Index(21u)); },
            false },
        },
        [&] {
            set(s->paths().startPath(), datatype::TravelLength(0.0));
            set(s->paths().rangePath(), datatype::TravelLength(60.0));
            set(s->gain().rejectThreshold(), datatype::Amplitude(1.0));
            set(s->paths().delayOffset(), datatype::Lapse(0.0));
            set(s->ift().iftGateRange(), datatype::Lapse(10.0));
            set(s->elements().firstActiveElementTx(), datatype::Index(0u));
        });
    Transaction guard(true);
    // 128 lies beyond what an editor offers.
    EXPECT_GT(128u, s->elements().firstActiveElementTx()->absoluteMax().value());
}

TEST_F(ScanGeometry, RejectionElementsAndPathsApplyWhereTheyMeanSomething)
{
    SScan* s = sectorial();
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard(true);
        EXPECT_FALSE(s->gain().rejectThreshold()->isApplicable());
        // Pulse-echo: the reception elements follow the transmission ones.
        EXPECT_FALSE(s->elements().firstActiveElementRx()->isUiEnabled());
        EXPECT_FALSE(s->elements().lastActiveElementRx()->isUiEnabled());
        EXPECT_TRUE(s->elements().lastActiveElementTx()->isUiEnabled());
        // Mono-element paths are live-updated.
        EXPECT_EQ(int(conventional->paths().startPath()->widgetProperties()), 38);
        EXPECT_EQ(int(conventional->paths().rangePath()->widgetProperties()), 38);
    }
    {
        Transaction guard;
        // Rejection and pitch and catch are switched together, since they govern separate leaves.
        // The first makes the threshold applicable, the second frees the reception elements, which
        // until then could not be edited.
        s->gain().rejectMode()->setValue(enums::Scan::RejectMode::Suppressive);
        s->elements().pitchCatch()->setValue(true);
    }
    Transaction guard(true);
    EXPECT_TRUE(s->gain().rejectThreshold()->isApplicable());
    EXPECT_TRUE(s->elements().firstActiveElementRx()->isUiEnabled());
    EXPECT_TRUE(s->elements().lastActiveElementRx()->isUiEnabled());
}

TEST_F(ScanGeometry, AReplacementDocumentKeepsElementsAndTheClockWithoutValues)
{
    SScan* s = sectorial();
    Transaction guard(true);
    const param::Param* leaves[] = { s->elements().firstActiveElementTx(), s->elements().firstActiveElementRx(), s->elements().lastActiveElementTx(),
        s->elements().lastActiveElementRx(), s->sampling().acquisitionFreqSelect() };
    for (const param::Param* leaf : leaves) {
        SCOPED_TRACE(leaf->objectName().toStdString());
        // Both kinds of document are made anew for each leaf, so no leaf's output can depend on
        // what was saved before it. A leaf that depends on probe or device and should lose its
        // value in a replacement belongs in the list above.
        param::ParamDoc replacement(config(), param::ParamDoc::replacement);
        EXPECT_FALSE(leaf->saveXml(replacement).hasAttribute(QStringLiteral("leafValue")));
        param::ParamDoc normal(config(), param::ParamDoc::normal);
        EXPECT_TRUE(leaf->saveXml(normal).hasAttribute(QStringLiteral("leafValue")));
    }
}

TEST_F(ScanGeometry, TheClockIsNotEditableOnceItHoldsTheDevicesOnlyValue)
{
    device::UT* unit = useUnit(64, 1, QStringLiteral("100 MHz"));
    {
        Transaction guard(true);
        EXPECT_EQ(sectorial()->sampling().acquisitionFreqSelect()->value(), Clock::Freq100MHz);
        EXPECT_FALSE(sectorial()->sampling().acquisitionFreqSelect()->isUiEnabled());
    }
    // The unit now offers 50 MHz alone, while the scan still holds 100 MHz, because a held clock
    // does not follow the device. One offered clock is then not enough to lock the field: it is
    // locked only while the held value is that clock, or the user could not correct it.
    setUnit(unit, 64, 1, QStringLiteral("50 MHz"));
    Transaction guard(true);
    // An unsupported value stays editable.
    EXPECT_FALSE(sectorial()->sampling().acquisitionFreqSelect()->isValid());
    EXPECT_TRUE(sectorial()->sampling().acquisitionFreqSelect()->isUiEnabled());
}

TEST_F(ScanGeometry, AWedgeTurnedByNinetyDegreesGetsARotationOfPi)
{
    struct Case
    {
        double degrees;
        double rotation;
    };
    // Both rows fit 1.5 π less the probe's angle in radians: 90° gives 1.5 π - 0.5 π = π, and 0°
    // leaves 1.5 π. The turn is about the third axis alone, so the other two components must be
    // exactly zero.
    for (const Case& c : { Case { 90.0, M_PI }, Case { 0.0, 1.5 * M_PI } }) {
        SCOPED_TRACE(c.degrees);
        {
            Transaction guard;
            probe()->wedgePos()->rotationZ()->setValue(c.degrees);
        }
        Transaction guard(true);
        flc::WedgeInput wedge;
        // The function is static and takes the probe, so no scan or calculation is involved. It
        // can be tested on an empty record, and a later test uses it in the same way to prepare
        // records for the calculator.
        Scan::FocalLawList::placeWedge(wedge, probe());
        EXPECT_NEAR(wedge.rotation[2], c.rotation, 1e-12);
        EXPECT_EQ(wedge.rotation[0], 0.0);
        EXPECT_EQ(wedge.rotation[1], 0.0);
    }
}

TEST_F(ScanGeometry, OnlyARealChangeReSynchronisesTheDevice)
{
    SScan* s = sectorial();
    auto* session = static_cast<session::Session*>(mFile->session());
    struct Case
    {
        const char* what;
        std::function<void()> change;
        int requests;
    };
    // The rows build on one another and on the new file's values: range 60, start 0 and the
    // longitudinal wave. The last row asks for no request only because the row before it has
    // stored the same ratio. The second row differs from 60 by a relative 1e-14, which is below
    // the tolerance and so counts as equal.
    const Case cases[] = {
        { "the same range", [&] { s->paths().rangePath()->setValue(60.0); }, 0 },
        { "a range equal within 1e-12", [&] { s->paths().rangePath()->setValue(60.0 * (1 + 1e-14)); }, 0 },
        { "another range", [&] { s->paths().rangePath()->setValue(61.0); }, 1 },
        { "the same start", [&] { s->paths().startPath()->setValue(0.0); }, 0 },
        { "another start", [&] { s->paths().startPath()->setValue(2.0); }, 1 },
        { "the same wave mode", [&] { s->paths().waveMode()->setValue(enums::WaveMode::LWVelocity); }, 0 },
        { "another sub-sampling", [&] { s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_2); },
            1 },
        { "the same sub-sampling", [&] { s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_2); },
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter runs on for the whole session, so each row looks at the difference. The
        // change is committed when its block ends, before the counter is read again.
        const int before = session->syncRequestCount();
        {
            Transaction guard;
            c.change();
        }
        EXPECT_EQ(session->syncRequestCount() - before, c.requests);
    }
}

TEST_F(ScanGeometry, TheSameProbeOnBothSidesIsCalculatedAsOneProbe)
{
    SScan* s = sectorial();
    QVector<flc::FocalLawTxRx> pulseEcho;
    {
        Transaction guard(true);
        // The laws are copied, not referenced, because the list is calculated again once pitch and
        // catch is on and the two results have to stand side by side.
        pulseEcho = s->focalLaws().focalLawList()->value();
    }
    {
        Transaction guard;
        s->elements().pitchCatch()->setValue(true);
    }
    Transaction guard(true);
    // The test depends on the receiving probe being the transmitting one when pitch and catch is
    // switched on without choosing a probe. Two different probes would rightly give other laws.
    ASSERT_EQ(s->elements().probeNameRx()->value().value(), s->elements().probeNameTx()->value().value());
    const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
    ASSERT_EQ(laws.size(), pulseEcho.size());
    for (int k : { 0, int(laws.size()) - 1 }) {
        SCOPED_TRACE(k);
        // Both directions are compared exactly, down to the delay of each element. Equality
        // without a tolerance is the point: a calculation with two separate but alike probes could
        // differ in the last digits.
        for (const auto& half : { std::make_pair(laws[k].tx, pulseEcho[k].tx), std::make_pair(laws[k].rx, pulseEcho[k].rx) }) {
            EXPECT_EQ(half.first.exitPoint.x(), half.second.exitPoint.x());
            EXPECT_EQ(half.first.focusPoint.z(), half.second.focusPoint.z());
            ASSERT_EQ(half.first.elements.size(), half.second.elements.size());
            for (int e = 0; e < half.first.elements.size(); ++e)
                EXPECT_EQ(half.first.elements[e].delay, half.second.elements[e].delay);
        }
    }
}

namespace {

// Whether p lies on the line through a with direction d.
bool onLine(const QPointF& p, const QPointF& a, const QPointF& d)
{
    // The cross product of v and d is zero when they are parallel, and for a d of length 1 it is
    // the distance of p from the line. The callers pass a sine and a cosine, so that holds. The
    // tolerance grows with the distance from a, as rounding does, and a point equal to a counts as
    // being on the line.
    const QPointF v = p - a;
    return std::fabs(v.x() * d.y() - v.y() * d.x()) <= 1e-9 * (1.0 + std::hypot(v.x(), v.y()));
}

} // namespace

TEST_F(ScanGeometry, EachPolygonIsItsStripWidenedByThreeAndAHalfMicrometres)
{
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    // A mono-element scan is widened along x, a sectorial one across its
    // beams.
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        conventional->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        conventional->elements().probeNameRx()->setValue(QStringLiteral("mono"));
    }
    // At 100 MHz and 5.9 mm/µs a period is 0.0295 mm of path: the 5 mm
    // start (1.69492 µs there and back) starts on period 169, at 4.9855 mm,
    // and one sample in 4 is kept, one every 0.118 mm. The 1356 periods of
    // the 40 mm range give (1356 + 4) / 4 = 340 samples, whose last ends at
    // 4.9855 + 340 · 0.118 = 45.1055 mm.
    {
        Transaction guard;
        config()->part()->longWaveVelocity()->setValue(5.9);
    }
    for (Scan* scan : { static_cast<Scan*>(sectorial()), conventional }) {
        SCOPED_TRACE(scan->objectName().toStdString());
        {
            Transaction guard;
            scan->sampling().acquisitionFreqSelect()->LeafInput::setValue(Clock::Freq100MHz);
            scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_4);
            scan->paths().delayOffset()->setValue(datatype::Lapse(0.0));
            scan->paths().startPath()->setValue(5.0);
            scan->paths().rangePath()->setValue(40.0);
        }
        Transaction guard(true);
        const QVector<Scan::InterExitPoint>& points = scan->focalLaws().interExitPointList()->value();
        const QVector<QPolygonF>& polygons = scan->focalLaws().focalLawPolygons()->value();
        ASSERT_GE(points.size(), scan == conventional ? 1 : 2) << reasonOf(scan->focalLaws().focalLawList()).toStdString();
        ASSERT_EQ(polygons.size(), points.size());
        const bool sectorialScan = scan == sectorial();
        // A fan's exit points may run towards larger or smaller x. The first and last beam tell
        // which, and with a single beam the comparison is with itself and gives true. The polygons
        // order their sides by x and not by beam, so the test needs this to pair each side with
        // the right boundary.
        const bool increasing = points.last().startPathPoint.x() >= points.first().startPathPoint.x();
        for (int k = 0; k < points.size(); ++k) {
            SCOPED_TRACE(k);
            const Scan::InterExitPoint& p = points[k];
            const QPolygonF& polygon = polygons[k];
            ASSERT_EQ(polygon.size(), 4);
            // The strip reaches from the first sample to the end of the last,
            // where the digitiser takes them.
            ASSERT_EQ(scan->sampling().bucketsPerBeam()->value().value(), 340u);
            // Places on the beam as fractions of the range: (4.9855 - 5) / 40 = -0.00036 and
            // (45.1055 - 5) / 40 = 1.00264. Both lie slightly outside 0 to 1, because whole clock
            // periods and whole samples do not meet the entered path exactly, so the polygon
            // reaches a little past the range at both ends.
            const double first = (4.9855 - 5.0) / 40.0;
            const double last = (45.1055 - 5.0) / 40.0;
            const QPointF from(p.startPathPoint.x(), p.startPathPoint.z());
            const QPointF to(p.stopPathPoint.x(), p.stopPathPoint.z());
            const QPointF start = from + (to - from) * first;
            const QPointF stop = from + (to - from) * last;
            // The beam runs along (sin, cos) in x and depth, and (-cos, sin) is at right angles to
            // it. For a beam straight down this is (-1, 0), towards smaller x, which is the
            // direction used for the mono-element scan too.
            const QPointF across(-p.exitAngleCos, p.exitAngleSin);
            // Side A is the boundary of smaller x.
            const datatype::Point3d a = increasing ? p.zoneStart : p.zoneStop;
            const double angleA = increasing ? p.zoneStartAngle : p.zoneStopAngle;
            const datatype::Point3d b = increasing ? p.zoneStop : p.zoneStart;
            const double angleB = increasing ? p.zoneStopAngle : p.zoneStartAngle;
            const QPointF offset = sectorialScan ? across * 0.0035 : QPointF(-0.0035, 0.0);
            // Without their offsets the corners are where the samples' ends
            // meet the strip's boundaries.
            const QPointF corners[] = { polygon[0] - offset, polygon[1] - offset, polygon[2] + offset,
                polygon[3] + offset };
            for (int i : { 0, 3 })
                EXPECT_TRUE(onLine(corners[i], start, across)) << i;
            for (int i : { 1, 2 })
                EXPECT_TRUE(onLine(corners[i], stop, across)) << i;
            for (int i : { 0, 1 })
                EXPECT_TRUE(onLine(corners[i], QPointF(a.x(), a.z()), QPointF(std::sin(angleA), std::cos(angleA))))
                    << i;
            for (int i : { 2, 3 })
                EXPECT_TRUE(onLine(corners[i], QPointF(b.x(), b.z()), QPointF(std::sin(angleB), std::cos(angleB))))
                    << i;
        }
    }
}

// The digitiser keeps one clock period in 128: at 50 MHz and 20 mm/µs one
// sample every 25.6 mm of path, from the start delay of 50 periods
// (10 mm there and back).
TEST_F(ScanGeometry, SamplePointsLieWhereTheDigitiserTakesThem)
{
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        conventional->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        conventional->elements().probeNameRx()->setValue(QStringLiteral("mono"));
        // 150 samples over 30 mm, one kept in 128: 4 per beam.
        config()->part()->longWaveVelocity()->setValue(20.0);
        // The range needs only 150 / 128 = 1.2 kept samples, yet the beam has 4, since counts go
        // in fours. The recording thus runs far past the stop path of 40 mm, and the last point
        // expected below lies at 10 + 3 · 25.6 = 86.8 mm.
        conventional->sampling().acquisitionFreqSelect()->LeafInput::setValue(Clock::Freq50MHz);
        conventional->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_128);
        conventional->paths().startPath()->setValue(10.0);
        conventional->paths().rangePath()->setValue(30.0);
    }
    Transaction guard(true);
    ASSERT_EQ(conventional->sampling().bucketsPerBeam()->value().value(), 4u);
    ASSERT_EQ(conventional->focalLaws().focalLawList()->value().size(), 1) << reasonOf(conventional->focalLaws().focalLawList()).toStdString();
    const QList<QPointF>& samples = conventional->focalLaws().samplePoints()->value();
    // The beam goes straight down from its exit point.
    const double x = conventional->focalLaws().focalLawList()->value().first().rx.exitPoint.x();
    const QList<QPointF> expected { { x, 10 }, { x, 35.6 }, { x, 61.2 }, { x, 86.8 } };
    ASSERT_EQ(samples.size(), expected.size());
    for (int i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(samples[i].y(), expected[i].y(), 1e-9) << i;
    }
    EXPECT_TRUE(conventional->focalLaws().samplePoints()->isValid());
}

TEST_F(ScanGeometry, AMonoElementBeamAtTheCriticalAngleIsRefusedNamingTheWedge)
{
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    config::Probe* mono = config()->probes()->at(1);
    {
        Transaction guard;
        conventional->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        conventional->elements().probeNameRx()->setValue(QStringLiteral("mono"));
        // Both probes get an angular wedge, so that the mono-element scan and the sectorial one
        // meet the same condition and only the scan type differs.
        mono->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
        probe()->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
    }
    // The wedge of the new type.
    config::Wedge* monoWedge = mono->wedge();
    const char* refusal = "the refracted beam doesn't penetrate material.";
    // The cut angle a hair below the critical angle counts as reaching it.
    for (config::Probe* p : { mono, probe() }) {
        Transaction guard;
        // Each probe takes the critical angle of its own wedge, as the two wedges need not be
        // alike.
        const double critical = p->wedge()->criticalAngleLw()->value().value();
        p->wedge()->cutAngle()->setValue(critical * (1 - 1e-13));
    }
    {
        Transaction guard(true);
        const QString reason = reasonOf(conventional->paths().waveMode());
        // The probe serves both directions here, but its wedge must be named once and not once for
        // each direction.
        EXPECT_EQ(reason.count(QLatin1String(refusal)), 1) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QStringLiteral("(%1)").arg(monoWedge->uiNameShort()))) << reason.toStdString();
        // A phased-array scan leaves such beams to the calculator.
        EXPECT_FALSE(reasonOf(sectorial()->paths().waveMode()).contains(QLatin1String(refusal)));
    }
    {
        Transaction guard;
        // Only the mono-element probe's wedge goes back to 10°, well under the critical angle.
        // That must be enough to lift the refusal, whatever the other probe's wedge does.
        monoWedge->cutAngle()->setValue(10.0);
    }
    Transaction guard(true);
    EXPECT_FALSE(reasonOf(conventional->paths().waveMode()).contains(QLatin1String(refusal)));
}

// A mono-element pair's beams are focused at their exit points: on a pipe
// the adjustment finds no direction to move them along and leaves the law as
// the calculator gave it, as on a plate or with probes too far apart.
TEST_F(ScanGeometry, APipeAdjustmentWithoutABeamDirectionLeavesTheLawAsComputed)
{
    // Curved contact surfaces are for single elements.
    {
        Transaction guard;
        for (const char* name : { "tx", "rx" })
            config()->probes()->addNamedChild(QLatin1String(name), QStringLiteral("config::ProbeMono"));
    }
    config::Probe* tx = config()->probes()->at(1);
    config::Probe* rx = config()->probes()->at(2);
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        for (config::Probe* p : { tx, rx })
            p->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
        // The angular wedges refract shear waves. (A second mono-element
        // scan on the same transmitting probe would share its channel.)
        conventional->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
        conventional->elements().pitchCatch()->setValue(true);
        conventional->elements().probeNameTx()->setValue(QStringLiteral("tx"));
        conventional->elements().probeNameRx()->setValue(QStringLiteral("rx"));
    }
    using Geometry = enums::Part::Geometry;
    using Contact = enums::Wedge::ContactSurface;
    struct Case
    {
        const char* what;
        Scan* scan;
        Geometry::E part;
        Contact::E contact;
        double apart;
        bool adjusted;
    };
    // The plate is the plain case without a pipe. On the pipe the probes stand 40 mm apart and
    // then 250 mm, which is more than the diameter of 2 · 100 = 200 mm. In these rows the list
    // must hand on exactly what the calculator gave.
    const Case cases[] = {
        { "pitch-and-catch on a plate", conventional, Geometry::Plate, Contact::Planar, 40.0, false },
        { "pitch-and-catch on a pipe", conventional, Geometry::OutsidePipe, Contact::CircumferenceConcave, 40.0,
            false },
        // Further apart than the diameter: left as computed.
        { "too far apart", conventional, Geometry::OutsidePipe, Contact::CircumferenceConcave, 250.0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            config()->part()->geometry()->setValue(c.part);
            // Part and wedges get the same radius of 100 mm, so the curved contact surface fits
            // the pipe. It is set for the plate too, which keeps the rows alike apart from the
            // columns of the table.
            config()->part()->radius()->setValue(100.0);
            for (config::Probe* p : { tx, rx }) {
                p->wedge()->contactSurface()->setValue(c.contact);
                p->wedge()->radius()->setValue(100.0);
            }
            rx->wedgePos()->translateX()->setValue(c.apart);
        }
        Transaction guard(true);
        Scan* s = c.scan;
        const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
        ASSERT_GE(laws.size(), 1) << reasonOf(s->focalLaws().focalLawList()).toStdString() << " | "
                                  << reasonOf(tx->wedge()).toStdString();
        ASSERT_EQ(s->focalLaws().focalLawList()->result().code, 0);
        // The calculator alone on the same records, the wedges placed.
        flc::ScanInput record;
        // The expected laws come from a second, direct calculation and not from fixed numbers. It
        // takes the steps that lead to the list's laws: fill the records, place the wedge of each
        // side, call the calculator with the configuration's own aperture setting. Leaving out
        // placeWedge would compare laws for wedges in other positions.
        flc::ProbeWedgeInput transmitting;
        flc::ProbeWedgeInput receiving;
        ASSERT_TRUE(s->fillFlcStructs(record, transmitting, receiving, true));
        for (auto& [wedge, probe] : { std::pair<flc::WedgeInput*, config::Probe*>(&transmitting.wedge, tx),
                 std::pair<flc::WedgeInput*, config::Probe*>(&receiving.wedge, rx) })
            Scan::FocalLawList::placeWedge(*wedge, probe);
        QVector<flc::FocalLawTxRx> raw;
        flc::ProbeWedge3D txGeometry;
        flc::ProbeWedge3D rxGeometry;
        ASSERT_TRUE(flc::calculate(record, transmitting, receiving, &raw, &txGeometry, &rxGeometry,
            config()->fullAperturePrAvailable()->value().value())
                        .ok());
        ASSERT_EQ(raw.size(), laws.size());
        // Compares two points by the sum of the differences along the axes, with a tolerance of
        // 1e-9 for rounding. Focus points may differ only where a row says so, while the exit
        // point must agree in any case.
        const auto same = [](const datatype::Point3d& a, const datatype::Point3d& b) {
            return std::fabs(a.x() - b.x()) + std::fabs(a.y() - b.y()) + std::fabs(a.z() - b.z()) < 1e-9;
        };
        EXPECT_EQ(!same(laws[0].rx.focusPoint, raw[0].rx.focusPoint), c.adjusted);
        EXPECT_EQ(!same(laws[0].tx.focusPoint, raw[0].tx.focusPoint), c.adjusted);
        EXPECT_TRUE(same(laws[0].rx.exitPoint, raw[0].rx.exitPoint));
        if (c.adjusted) {
            // Moved along its own beam.
            const auto direction = [](const flc::FocalLaw& half) {
                const double dx = half.focusPoint.x() - half.exitPoint.x();
                const double dy = half.focusPoint.y() - half.exitPoint.y();
                const double dz = half.focusPoint.z() - half.exitPoint.z();
                const double n = std::sqrt(dx * dx + dy * dy + dz * dz);
                return std::array<double, 3> { dx / n, dy / n, dz / n };
            };
            const auto moved = direction(laws[0].rx);
            const auto computed = direction(raw[0].rx);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(moved[i], computed[i], 1e-5);
        }
    }
}

TEST_F(ScanGeometry, ReboundsKeptFromTheLastTraceEqualFreshlyTracedOnes)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // Reading the list here gives the scan a first set of traced rays. Without it there would
        // be nothing to keep, and the comparison below would set two fresh traces side by side.
        ASSERT_EQ(s->focalLaws().bouncePointList()->value().size(), 71);
    }
    // Another depth and start angle, then a scan built with them anew.
    {
        Transaction guard;
        s->focalDistance()->setValue(31.0);
        s->startAngle()->setValue(36.0);
    }
    Scan* fresh = addScan(QStringLiteral("fresh"), "config::SScan");
    {
        Transaction guard;
        auto* f = static_cast<SScan*>(fresh);
        // The second scan gets the same depth and start angle before its rebounds are read in this
        // test, so its rays serve as the reference. From here on each input that bears on the rays
        // has to be changed on both scans.
        f->focalDistance()->setValue(31.0);
        f->startAngle()->setValue(36.0);
    }
    {
        Transaction guard(true);
        const QList<i3d::ReboundRay>& kept = s->focalLaws().bouncePointList()->value();
        const QList<i3d::ReboundRay>& traced = fresh->focalLaws().bouncePointList()->value();
        ASSERT_EQ(kept.size(), 69);
        EXPECT_TRUE(kept == traced);
    }
    // A longer range moves every ray's end: all are traced again.
    QList<i3d::ReboundRay> before;
    {
        Transaction guard(true);
        // A copy of the rays for the present range, since the list itself is traced anew after the
        // change. It lets the test show that the rays did change, and not just that both scans
        // agree.
        before = s->focalLaws().bouncePointList()->value();
    }
    {
        Transaction guard;
        // Both scans get the longer range, so that they can still be compared. If rays traced for
        // the 60 mm range were kept, the first scan would differ from the second or equal its own
        // earlier rays.
        s->paths().rangePath()->setValue(90.0);
        fresh->paths().rangePath()->setValue(90.0);
    }
    Transaction guard(true);
    EXPECT_FALSE(s->focalLaws().bouncePointList()->value() == before);
    EXPECT_TRUE(s->focalLaws().bouncePointList()->value() == fresh->focalLaws().bouncePointList()->value());
}

// --- units ---

TEST_F(ScanGeometry, ThePathsShowInTheChosenUnitSystem)
{
    Scan* s = sectorial();
    struct Case
    {
        enums::Prefs::UnitSystem::E system;
        const char* start;
        const char* range;
        const char* stop;
    };
    const Case cases[] = {{enums::Prefs::UnitSystem::Metric, " mm", " mm", " mm"},
                          {enums::Prefs::UnitSystem::Imperial, " in", " in", " in"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.system));
        {
            Transaction guard;
            // The unit system is a preference of the system, so no leaf of the scan is written.
            // The texts come from each path's uiLeaf, the leaf that shows the value, and must
            // change unit through the preference alone.
            static_cast<param::Prefs*>(param::System::instance()->prefs())->unitSystem().setValue(c.system);
        }
        Transaction guard(true);
        // The whole row in one unit: start, range and stop alike.
        EXPECT_TRUE(s->paths().startPath()->uiLeaf()->contentsString().endsWith(QLatin1String(c.start)))
            << s->paths().startPath()->uiLeaf()->contentsString().toStdString();
        EXPECT_TRUE(s->paths().rangePath()->uiLeaf()->contentsString().endsWith(QLatin1String(c.range)))
            << s->paths().rangePath()->uiLeaf()->contentsString().toStdString();
        EXPECT_TRUE(s->paths().stopPath()->uiLeaf()->contentsString().endsWith(QLatin1String(c.stop)))
            << s->paths().stopPath()->uiLeaf()->contentsString().toStdString();
    }
    // The preference does not belong to the file, so it is put back to metric by hand. The checks
    // above are expectations and not assertions, so this is reached even when one of them fails.
    Transaction guard;
    static_cast<param::Prefs*>(param::System::instance()->prefs())->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}
