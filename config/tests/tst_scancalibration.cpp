// What a scan keeps for calibrating and sizing: the calibration statuses and
// the inputs that reset them, the TCG and velocity wizard settings, the DAC,
// DGS and ADDT settings with their tolerance lists and pool references, and
// their texts, flags and limits.
#include "filefixture.h"

#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurve.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeelementactmask.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/prefs.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scanaddtleaves.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"

#include "device/utfeature.h"
#include "device/utfiltersetting.h"
#include "device/utfilterstage.h"
#include "device/utsubcircuit.h"
#include "paramsys/leafref.h"
#include "paramsys/paramdoc.h"
#include "paramsys/watcher.h"

#include <QDomDocument>
#include <QTranslator>

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace filetest;
using config::Probe;
using config::Scan;
using config::ScanList;
using config::Wedge;

namespace {

using Status = enums::CalibrationStatus;
using UserType = enums::Scan::UserType;
using Rect = enums::Scan::SignalRectification;
using Curve = enums::Scan::CurveType;
namespace tcg = config::wizard::tcg::common;
namespace velocity = config::wizard::velocity;

// Each test gets a new file, and some replace it by a second one after adding a device. The
// helpers go through mFile on each call, so they follow that change, and they also find the
// present object when a new user type has put another scan at the same place. Tests write in one
// transaction and mostly read in a later one, so that what they see is the state after the
// dependent settings have been updated.
class Calibration : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("calibration.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    ScanList* scans() const { return config()->scans(); }
    Scan* scan(unsigned i = 0) const { return scans()->at(i); }
    Probe* probe(unsigned i = 0) const { return config()->probes()->at(i); }
    // The class is chosen by its name as text, and the result is cast without a check, so the name
    // must be that of a scan class. The new scan comes after those already there, which is what
    // the index used by some tests relies on.
    Scan* addScan(const QString& name, const char* className)
    {
        Transaction guard;
        return static_cast<Scan*>(scans()->addNamedChild(name, QLatin1String(className)));
    }
    // Opens and closes its own transaction, so the settings that depend on the wedge have reacted
    // before the caller's next statement.
    void setWedge(Probe* p, enums::Wedge::Type::E type)
    {
        Transaction guard;
        p->wedge()->wedgeType()->setValue(type);
    }
    // The text of a failed check; the tests expect an empty one for a valid value.
    static QString reasonOf(const param::Param* p) { return checkReason(p); }
    QStringList poolNames() const { return poolNamesOf(mFile); }
    File* mFile = nullptr;
};

// Names are given in child order, which the destruction test and the vocabulary test compare
// exactly.
QStringList childNamesOf(const param::Param* group)
{
    QStringList names;
    for (const param::Param* child : group->children())
        names << child->objectName();
    return names;
}

// Any change of a value leaf: numbers move by one step up, flags flip.
void bump(param::Param* p)
{
    // The cast fails for a missing child as well as for one that is not a leaf. The assertion then
    // returns from this function only, and the calling test goes on.
    auto* leaf = dynamic_cast<param::Leaf*>(p);
    ASSERT_NE(leaf, nullptr) << p->path().toStdString();
    const QVariant v = leaf->variantValue();
    bool changed = false;
    // The branch follows the type in which the leaf reports its value, so that it gets back a
    // value of the same kind. Counts therefore move by a whole step and stay whole.
    switch (int(v.type())) {
    case QVariant::Bool:
        changed = leaf->setVariantValue(!v.toBool());
        break;
    case QVariant::UInt:
        changed = leaf->setVariantValue(v.toUInt() + 1u);
        break;
    case QVariant::Int:
        changed = leaf->setVariantValue(v.toInt() + 1);
        break;
    // All other types are treated as decimal numbers and move by 1.25, so a velocity of 5.9
    // becomes 7.15.
    default:
        changed = leaf->setVariantValue(v.toDouble() + 1.25);
        break;
    }
    // A refused write would leave the input as it was, and the test would then blame the status
    // for not reacting. This check reports the real cause, with the path of the leaf.
    EXPECT_TRUE(changed) << p->path().toStdString();
}

} // namespace

// --- calibration statuses ---

TEST_F(Calibration, AcceptedStatusesReturnToNoneWhenAWatchedInputChanges)
{
    {
        Transaction guard;
        // Needed by the rows that select another transmit or receive probe by name.
        config()->probes()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::Probe1d"));
    }
    Scan* s = scan();
    using Action = std::function<void(Scan*)>;
    // The leaf is looked up when the row runs, not when the table is built, because earlier rows
    // select another probe and change its class. The captured name is a plain pointer, which is
    // fine for string literals.
    auto wedgeLeaf = [](const char* name) -> Action {
        return [name](Scan* sc) { bump(sc->probeTx()->wedge()->findChild(QLatin1String(name), 0)); };
    };
    auto probeLeaf = [](const char* name) -> Action {
        return [name](Scan* sc) { bump(sc->probeTx()->findChild(QLatin1String(name), 0)); };
    };
    // For rows that need nothing set up before the statuses are accepted.
    const Action none = [](Scan*) {};
    // The TCG wizard's status watches the common inputs only.
    struct Case
    {
        const char* what;
        // Runs and closes before the statuses are accepted, so that what it changes cannot be what
        // resets them.
        Action prepare;
        Action change;
        // These three flags say which statuses must fall back to None; false means the status must
        // still be Accepted after the change.
        bool dac;
        bool dgs;
        // On by default, so a row mentions it only where the TCG status must survive: the
        // reference gain, the rectification, the delay offset and the gain.
        bool tcg = true;
    };
    // The rows run in this order on one scan and nothing is undone between them. After "another
    // probe", for example, the transmit probe is the second one, and the later probe and wedge
    // rows change that one. The "gain" row is the counter-check: it may reset none of the
    // statuses. The delay offset resets the DGS status alone.
    const Case cases[] = {
        { "gainRef", none, [](Scan* sc) { bump(sc->gain().gainRef()); }, true, true, false },
        { "signalRectification", none, [](Scan* sc) { sc->gain().signalRectification()->setValue(Rect::None); },
            true, true, false },
        { "waveMode", none, [](Scan* sc) { sc->paths().waveMode()->setValue(enums::WaveMode::SWVelocity); }, true,
            true },
        { "velocity", none,
            [](Scan* sc) {
                // Which of the two velocities the scan uses depends on its wave mode, and an
                // earlier row has changed that. Moving both makes sure that the one in use
                // changes.
                auto* part = config::Config::configOf(sc)->part();
                bump(part->longWaveVelocity());
                bump(part->shearWaveVelocity());
            },
            true, true },
        { "pitchCatch", none, [](Scan* sc) { bump(sc->elements().pitchCatch()); }, true, true },
        { "firstActiveElementTx", none, [](Scan* sc) { bump(sc->elements().firstActiveElementTx()); }, true, true },
        { "lastActiveElementTx", none,
            [](Scan* sc) {
                // Steps down by hand because bump() only counts up, and a last element that
                // already sits at the end of the probe has no room above it.
                sc->elements().lastActiveElementTx()->setValue(sc->elements().lastActiveElementTx()->value().value() - 1);
            },
            true, true },
        { "firstActiveElementRx", [](Scan* sc) { sc->elements().pitchCatch()->setValue(true); },
            [](Scan* sc) { bump(sc->elements().firstActiveElementRx()); }, true, true },
        { "lastActiveElementRx", [](Scan* sc) { sc->elements().pitchCatch()->setValue(true); },
            [](Scan* sc) {
                sc->elements().lastActiveElementRx()->setValue(sc->elements().lastActiveElementRx()->value().value() - 1);
            },
            true, true },
        { "voltagePA", none, [](Scan* sc) { bump(sc->power().voltageLeaf()); }, true, true },
        { "delayOffset", none, [](Scan* sc) { bump(sc->paths().delayOffset()); }, false, true, false },
        { "gain", none, [](Scan* sc) { bump(sc->gain().gain()); }, false, false, false },
        { "another probe", none, [](Scan* sc) { sc->elements().probeNameTx()->setValue(QStringLiteral("second")); },
            true, true },
        { "another receive probe", [](Scan* sc) { sc->elements().pitchCatch()->setValue(true); },
            [](Scan* sc) { sc->elements().probeNameRx()->setValue(QStringLiteral("second")); }, true, true },
        { "probe class", none,
            [](Scan* sc) { sc->probeTx()->userType()->setValue(enums::Probe::UserType::PhasedArray2D); },
            true, true },
        { "frequency", none, probeLeaf("frequency"), true, true },
        { "elementSizeDim1", none, probeLeaf("elementSizeDim1"), true, true },
        { "elementSizeDim2", none, probeLeaf("elementSizeDim2"), true, true },
        { "elementPitchDim1", none, probeLeaf("elementPitchDim1"), true, true },
        { "nbElementsDim1", none, probeLeaf("nbElementsDim1"), true, true },
        { "elementActMask", none,
            [](Scan* sc) {
                // Takes the first element of the mask and flips it. On an empty mask value(0)
                // gives null instead of reading past the end, and the assertion reports it.
                auto* bit = dynamic_cast<param::LeafT<BaseType<bool>>*>(
                    sc->probeTx()->elementActMask()->children().value(0));
                ASSERT_NE(bit, nullptr);
                bit->setValue(!bit->value().value());
            },
            true, true },
        { "elementLayout", none,
            [](Scan* sc) {
                auto* layout = sc->probeTx()->elementLayout();
                // Any layout other than 0 goes to 0, and 0 goes to 1, so the new value differs
                // from the old one in every case.
                layout->setValue(enums::Probe::ElementLayout::E(layout->value().toInt() == 0 ? 1 : 0));
            },
            true, true },
        { "wedge radius", none, wedgeLeaf("radius"), true, true },
        { "wedge height", none, wedgeLeaf("height"), true, true },
        { "wedge width", none, wedgeLeaf("width"), true, true },
        { "wedge length", none, wedgeLeaf("length"), true, true },
        { "wedge backHeight", none, wedgeLeaf("backHeight"), true, true },
        { "wedge cutAngle", none, wedgeLeaf("cutAngle"), true, true },
        { "wedge roofAngle", none, wedgeLeaf("roofAngle"), true, true },
        { "wedge probeInset", none, wedgeLeaf("probeInset"), true, true },
        { "wedge probeSideDistance", none, wedgeLeaf("probeSideDistance"), true, true },
        { "wedge probeBackDistance", none, wedgeLeaf("probeBackDistance"), true, true },
        { "wedge lwVelocity", none, wedgeLeaf("lwVelocity"), true, true },
        { "wedge contactSurface", none,
            [](Scan* sc) {
                auto* surface = sc->probeTx()->wedge()->contactSurface();
                surface->setValue(enums::Wedge::ContactSurface::E(surface->value().toInt() == 0 ? 1 : 0));
            },
            true, true },
        { "wedge replaced", none,
            [](Scan* sc) {
                auto* type = sc->probeTx()->wedge()->wedgeType();
                // Type 1 becomes 2 and anything else becomes 1, so this is a real change whatever
                // the wedge was.
                type->setValue(enums::Wedge::Type::E(type->value().toInt() == 1 ? 2 : 1));
            },
            true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            c.prepare(s);
        }
        {
            // All three are accepted again for each row, in a transaction after the preparation
            // and before the change. Sharing one with the change would blur the result, since a
            // status accepted after a change in the same transaction stays, as a later test shows.
            Transaction guard;
            s->dac().dacCalStatus()->setValue(Status::Accepted);
            s->dgs().dgsCalStatus()->setValue(Status::Accepted);
            s->tcg().tcg()->calStatus()->setValue(Status::Accepted);
        }
        {
            Transaction guard;
            c.change(s);
        }
        // Read only after the change has been closed, when the statuses have had their chance to
        // react.
        Transaction guard(true);
        EXPECT_EQ(s->dac().dacCalStatus()->value(), c.dac ? Status::None : Status::Accepted);
        EXPECT_EQ(s->dgs().dgsCalStatus()->value(), c.dgs ? Status::None : Status::Accepted);
        EXPECT_EQ(s->tcg().tcg()->calStatus()->value(), c.tcg ? Status::None : Status::Accepted);
    }
}

TEST_F(Calibration, AnotherFilterChoiceResetsTheStatuses)
{
    // The device and its filter stage come first and the file after them, since the scan's list of
    // filter choices has to be made with that stage present.
    device::UT* unit = addUnit();
    {
        Transaction guard;
        // The stage's name is also the name under which the scan's choice is looked up below.
        auto* stage = new device::UT::FilterStage(unit->pa()->features(), QStringLiteral("digitalFir"));
        for (const char* name : { "auto", "Wide", "None" })
            new device::UT::FilterSetting(stage->settings(), QLatin1String(name));
    }
    // Takes the place of the file from SetUp, which was made before the device existed.
    mFile = newFile(QStringLiteral("filters.utcfg"));
    Scan* s = scan();
    auto* choice = dynamic_cast<param::ParamList::ItemSelection*>(
        s->gain().filtersSelections()->findChild(QStringLiteral("digitalFir"), 0));
    // Without this the test would go on with a null choice if the stage had not reached the scan.
    ASSERT_NE(choice, nullptr);
    {
        Transaction guard;
        s->dac().dacCalStatus()->setValue(Status::Accepted);
        s->dgs().dgsCalStatus()->setValue(Status::Accepted);
        s->tcg().tcg()->calStatus()->setValue(Status::Accepted);
    }
    {
        Transaction guard;
        // Picks a setting other than the present one: "Wide" gives way to "None", and anything
        // else to "Wide". The write must succeed, or there would be no change to react to.
        EXPECT_TRUE(
            choice->setValue(choice->value().value() == QLatin1String("Wide") ? QStringLiteral("None")
                                                                              : QStringLiteral("Wide")));
    }
    Transaction guard(true);
    EXPECT_EQ(s->dac().dacCalStatus()->value(), Status::None);
    EXPECT_EQ(s->dgs().dgsCalStatus()->value(), Status::None);
    EXPECT_EQ(s->tcg().tcg()->calStatus()->value(), Status::None);
}

TEST_F(Calibration, AStatusAcceptedAfterAChangeInTheSameTransactionStays)
{
    Scan* s = scan();
    {
        // The starting point: all four statuses of a new scan are None.
        Transaction guard(true);
        EXPECT_EQ(s->dac().dacCalStatus()->value(), Status::None);
        EXPECT_EQ(s->dgs().dgsCalStatus()->value(), Status::None);
        EXPECT_EQ(s->tcg().tcg()->calStatus()->value(), Status::None);
        EXPECT_EQ(s->paths().velocityWizard()->velocityCalibrationStatus()->value(), Status::None);
    }
    {
        Transaction guard;
        // The watched input changes first and the acceptance follows in the same transaction. This
        // is how a calibration that writes its own results and then accepts them has to work.
        bump(s->gain().gainRef());
        s->dac().dacCalStatus()->setValue(Status::Accepted);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(s->dac().dacCalStatus()->value(), Status::Accepted);
    }
    {
        Transaction guard;
        // The same change now meets two statuses: DAC was accepted in an earlier transaction and
        // falls back, DGS is accepted after the change and stays. So each status is judged by when
        // it was itself accepted.
        bump(s->gain().gainRef());
        s->dgs().dgsCalStatus()->setValue(Status::Accepted);
    }
    Transaction guard(true);
    EXPECT_EQ(s->dac().dacCalStatus()->value(), Status::None);
    EXPECT_EQ(s->dgs().dgsCalStatus()->value(), Status::Accepted);
}

// --- DAC settings ---

TEST_F(Calibration, DacSettingsFollowTheCurveTypeAndRectification)
{
    Scan* s = scan();
    Transaction guard;
    EXPECT_FALSE(s->dac().dacActive()->value().value());
    EXPECT_EQ(s->dac().dacNbrSubdac()->value().value(), 2u);
    EXPECT_EQ(s->dac().dacUnits()->value(), enums::ScanDACUnits::DB);
    // The tolerances are stored as percentages of the main curve, derived from decibels as 100 x
    // 10^(dB/20): -6 dB gives 50.119, -3 dB gives 70.795 and -12 dB gives 25.119.
    const double stored[] = { 50.11872336272722, 70.7945784384138, 25.118864315095795 };
    const double decibels[] = { -6.0, -3.0, -12.0 };
    const double percents[] = { 50.1, 70.8, 25.1 };
    // The leaf is looked up on each call by the index of the level, so the same short form serves
    // before and after the settings change.
    auto tol = [s](unsigned i) { return s->dac().dacTolerance()->at(i)->tol(); };
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The stored value and the shown value are checked apart. The unit only affects what the
        // display leaf gives, so 50.119 stays stored while -6.0 is shown.
        EXPECT_EQ(tol(i)->value().value(), stored[i]);
        EXPECT_NEAR(tol(i)->uiLeaf()->variantValue().toDouble(), decibels[i], 0.05);
        // Off: nothing of the sub-curves applies.
        EXPECT_FALSE(tol(i)->isApplicable());
    }
    // With the curves off, the settings that shape them do not apply either.
    EXPECT_FALSE(s->dac().dacUnits()->isApplicable());
    EXPECT_FALSE(s->dac().dacNbrSubdac()->isApplicable());
    EXPECT_FALSE(s->dac().dacSplit()->isApplicable());
    EXPECT_FALSE(s->dac().dacLinear()->isApplicable());

    // Changing the unit converts the display alone: the first level now shows 50.1 where it showed
    // -6.0, and the stored number is the same to the last digit.
    s->dac().dacUnits()->setValue(enums::ScanDACUnits::Percent);
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tol(i)->value().value(), stored[i]);
        EXPECT_NEAR(tol(i)->uiLeaf()->variantValue().toDouble(), percents[i], 0.05);
    }

    // Set by hand, kept while DAC and full rectification hold.
    s->dac().dacOrTcgSelection()->setValue(Curve::DAC);
    // The curve type was set to DAC just before. The switch has to be written after it, as another
    // curve type turns it off.
    EXPECT_TRUE(s->dac().dacActive()->setValue(true));
    EXPECT_TRUE(tol(0)->isApplicable());
    EXPECT_TRUE(s->dac().dacUnits()->isApplicable());
    EXPECT_TRUE(s->dac().dacSplit()->isApplicable());
    const struct
    {
        unsigned count;
        bool enabled[3];
    } levels[]
        = { { 2, { true, true, false } }, { 0, { false, false, false } }, { 3, { true, true, true } } };
    // A level is editable if its index is below the count: a count of 2 opens levels 1 and 2, 0
    // opens none and 3 opens all. The leaves of closed levels stay in the list.
    for (const auto& l : levels) {
        SCOPED_TRACE(l.count);
        s->dac().dacNbrSubdac()->setValue(l.count);
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(tol(i)->isUiEnabled(), l.enabled[i]) << i;
    }
    // Curves need full rectification here, so taking it away switches them off.
    s->gain().signalRectification()->setValue(Rect::None);
    EXPECT_FALSE(s->dac().dacActive()->value().value());
    s->gain().signalRectification()->setValue(Rect::Full);
    // Switched on again by hand, so that the next step shows the effect of the curve type alone.
    EXPECT_TRUE(s->dac().dacActive()->setValue(true));
    s->dac().dacOrTcgSelection()->setValue(Curve::TCG);
    EXPECT_FALSE(s->dac().dacActive()->value().value());

    // A fourth level starts at -6 dB; the range is 1 to 400 %, and a reset
    // lands on the preset of the index, never below the range.
    auto* fourth = static_cast<Scan::DACToleranceItem*>(
        s->dac().dacTolerance()->addNamedChild(QStringLiteral("DacTolerance4")));
    // The fourth level has no preset in the table above and gets the one of the first, -6 dB or
    // 50.119 %. Its shown number comes from its position, one more than the index.
    EXPECT_DOUBLE_EQ(fourth->tol()->value().value(), 50.11872336272722);
    EXPECT_EQ(fourth->tol()->uiNameShort(), QStringLiteral("Tolerance 4"));
    EXPECT_EQ(tol(1)->defaultValue().value(), 70.7945784384138);
    const struct
    {
        double value;
        bool valid;
    } range[] = { { 1.0, true }, { 400.0, true }, { 0.5, false }, { 401.0, false } };
    // Both ends belong to the range: 1.0 and 400.0 are valid, while 0.5 and 401.0 are not.
    // isValidValue() only asks, so the stored tolerance is untouched.
    for (const auto& r : range) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(tol(0)->isValidValue(r.value), r.valid);
    }
}

// --- DGS settings ---

TEST_F(Calibration, DgsSettingsOfANewScan)
{
    // Nothing is written in this test, so all values are those a new scan starts with.
    Transaction guard(true);
    const Scan* s = scan();
    EXPECT_FALSE(s->dgs().dgsActive()->value().value());
    EXPECT_EQ(s->dgs().dgsTbVel()->value().value(), 3.23);
    EXPECT_EQ(s->dgs().dgsTbAtt()->value().value(), 0.0);
    EXPECT_EQ(s->dgs().dgsNFL()->value().value(), 30.0);
    EXPECT_EQ(s->dgs().dgsRefType()->value(), enums::Scan::DGSRefType::BackWall);
    // The default reference is a back wall, which has no size of its own. The size is therefore 0
    // and does not apply until another reflector is chosen.
    EXPECT_EQ(s->dgs().dgsRefSize()->value().value(), 0.0);
    EXPECT_FALSE(s->dgs().dgsRefSize()->isApplicable());
    EXPECT_EQ(s->dgs().dgsRegLevel()->value().value(), 3.0);
    EXPECT_EQ(s->dgs().dgsNbrSubDGS()->value().value(), 2u);
    EXPECT_EQ(s->dgs().dgsUnits()->value(), enums::ScanDGSUnits::DB);
    // The same three presets as for DAC: -6, -3 and -12 dB, stored as percentages.
    const double stored[] = { 50.11872336272722, 70.7945784384138, 25.118864315095795 };
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(s->dgs().dgsTolerance()->at(i)->tol()->value().value(), stored[i]);
}

TEST_F(Calibration, TheProbesEffectiveDiameterFollowsProbeWedgeAndTestBlock)
{
    Scan* s = scan();
    struct Case
    {
        double delay, wedgeVelocity, blockVelocity, nearField, frequency;
        double diameter;
    };
    // The figures fit 2 x sqrt(N x wavelength), with wavelength = block velocity / frequency and N
    // the near field plus half the delay times (block - wedge velocity). First row: 5.92 / 5 =
    // 1.184 mm, times 30 is 35.52. Second row: N = 30 + 5 x (3.23 - 2.33) = 34.5 and the
    // wavelength is 1.615 mm, which gives 55.7175.
    const Case cases[] = {
        { 0, 2.33, 5.92, 30, 5000000, 2 * std::sqrt(35.52) },
        { 10, 2.33, 3.23, 30, 2000000, 2 * std::sqrt(55.7175) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        {
            Transaction guard;
            s->paths().delayOffset()->setValue(c.delay);
            s->probeTx()->wedge()->lwVelocity()->setValue(c.wedgeVelocity);
            s->dgs().dgsTbVel()->setValue(c.blockVelocity);
            s->dgs().dgsNFL()->setValue(c.nearField);
            s->probeTx()->frequency()->setValue(c.frequency);
        }
        Transaction guard(true);
        // The diameter is derived from five inputs spread over the scan, the probe, the wedge and
        // the DGS settings. It is read after the transaction that changed them has closed.
        EXPECT_NEAR(s->dgs().dgsPED()->value().value(), c.diameter, 1e-9);
        EXPECT_TRUE(s->dgs().dgsPED()->isValid());
    }
    // These two lines tie the formulas of the table to plain numbers: 11.92 mm and 14.93 mm.
    EXPECT_NEAR(2 * std::sqrt(35.52), 11.92, 0.005);
    EXPECT_NEAR(2 * std::sqrt(55.7175), 14.93, 0.005);

    // A wedge faster than the test block over a long delay: no real
    // diameter. The value stays, the leaf is invalid, no limit is lost.
    {
        Transaction guard;
        // With the wedge still at 2.33, half of the 100 us delay gives 50 x (1.0 - 2.33) = -66.5.
        // Together with the near field of 30 that is -36.5, and there is no square root of a
        // negative number.
        s->dgs().dgsTbVel()->setValue(1.0);
        s->paths().delayOffset()->setValue(100.0);
        s->dac().dacOrTcgSelection()->setValue(Curve::DGS);
        s->dgs().dgsActive()->setValue(true);
        s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
        s->dgs().dgsUnits()->setValue(enums::ScanDGSUnits::ERS);
    }
    // Turned on after the change has been closed. In validation mode the size limits come from the
    // diameter, which is what the last check needs.
    mFile->setValidationMode(1);
    Transaction guard(true);
    // The value is still that of the second row above, 14.93 mm: a failed recalculation keeps the
    // last good result and marks the leaf as invalid.
    EXPECT_NEAR(s->dgs().dgsPED()->value().value(), 2 * std::sqrt(55.7175), 1e-9);
    EXPECT_FALSE(s->dgs().dgsPED()->isValid());
    EXPECT_THAT(reasonOf(s->dgs().dgsPED()).toStdString(), testing::HasSubstr("tried to recalculate"));
    // Reference size, registration level and tolerance take their limits from the diameter in
    // these settings. They must remain ordinary numbers, so a not-a-number must not spread into
    // them.
    for (double limit :
        { s->dgs().dgsRefSize()->min().value(), s->dgs().dgsRefSize()->max().value(), s->dgs().dgsRegLevel()->min().value(),
            s->dgs().dgsRegLevel()->max().value(), s->dgs().dgsTolerance()->at(0u)->tol()->min().value(),
            s->dgs().dgsTolerance()->at(0u)->tol()->max().value() })
        EXPECT_TRUE(std::isfinite(limit));
}

TEST_F(Calibration, DgsRulesOnWaveModeReflectorAndUnits)
{
    Scan* s = scan();
    // 2 x sqrt(1.2 mm x 30 mm) = 12 mm.
    {
        Transaction guard;
        // A delay of zero takes the wedge out of the calculation, so the diameter depends on the
        // test block and the frequency alone: 3.6 / 3 = 1.2 mm wavelength.
        s->paths().delayOffset()->setValue(0.0);
        s->dgs().dgsTbVel()->setValue(3.6);
        s->dgs().dgsNFL()->setValue(30.0);
        s->probeTx()->frequency()->setValue(3000000.0);
        s->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
    }
    {
        Transaction guard;
        // The limits below are worked out from 12 mm, so there is no point in going on with
        // another diameter.
        ASSERT_NEAR(s->dgs().dgsPED()->value().value(), 12.0, 1e-9);
        EXPECT_EQ(s->dgs().dgsDVK()->max().value(), 100.0);
        EXPECT_EQ(s->dgs().dgsDVK()->min().value(), 0.0);
        // Set while shear waves allow up to 100, so that the change of wave mode has a value to
        // take back.
        s->dgs().dgsDVK()->setValue(40.0);
        // For longitudinal waves the upper limit drops to 0, and the 40.0 set before is pulled
        // down with it at once, inside the same transaction.
        s->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
        EXPECT_EQ(s->dgs().dgsDVK()->value().value(), 0.0);
        EXPECT_EQ(s->dgs().dgsDVK()->max().value(), 0.0);
    }
    {
        // With validation off the size is free.
        Transaction guard;
        s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
        // Without validation the diameter plays no part in the limit, and the upper bound is just
        // a very large number.
        EXPECT_EQ(s->dgs().dgsRefSize()->max().value(), 1000000000.0);
        EXPECT_EQ(s->dgs().dgsRefSize()->min().value(), 0.0);
        // Back to the back wall, so that the next block selects the reflector anew with validation
        // on.
        s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::BackWall);
    }
    mFile->setValidationMode(1);
    {
        Transaction guard;
        // Choosing the flat-bottom hole gives the size a real range. The 0 of the back wall lies
        // below it and is lifted to the lower limit, 0.3 mm. The upper limit, 11.4 mm, is 0.95 x
        // 12 mm.
        s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::FlatBottomHole);
        EXPECT_NEAR(s->dgs().dgsRefSize()->min().value(), 0.3, 1e-12);
        EXPECT_NEAR(s->dgs().dgsRefSize()->max().value(), 11.4, 1e-12);
        EXPECT_NEAR(s->dgs().dgsRefSize()->value().value(), 0.3, 1e-12);
    }
    {
        Transaction guard;
        // The way back closes the range to 0 again, and the size follows.
        s->dgs().dgsRefType()->setValue(enums::Scan::DGSRefType::BackWall);
        EXPECT_EQ(s->dgs().dgsRefSize()->value().value(), 0.0);
        EXPECT_EQ(s->dgs().dgsRefSize()->max().value(), 0.0);
    }
    {
        Transaction guard;
        // The curve type comes first, then the switch, then the unit, since the curves can only be
        // on under their own type.
        s->dac().dacOrTcgSelection()->setValue(Curve::DGS);
        s->dgs().dgsActive()->setValue(true);
        s->dgs().dgsUnits()->setValue(enums::ScanDGSUnits::ERS);
        for (unsigned i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto* tol = s->dgs().dgsTolerance()->at(i)->tol();
            // In this unit a tolerance is a reflector size in millimetres and no longer a
            // percentage. All three levels start at 3.0 and share the limits of the reference
            // size.
            EXPECT_EQ(tol->value().value(), 3.0);
            EXPECT_NEAR(tol->min().value(), 0.3, 1e-12);
            EXPECT_NEAR(tol->max().value(), 11.4, 1e-12);
            EXPECT_EQ(tol->uiLeaf()->unit(), param::UnitMillimetre);
        }
    }
    {
        Transaction guard;
        // Leaving the size unit brings back the percentage presets, so the 3.0 is not taken for 3
        // %. The upper limit is 400 again.
        s->dgs().dgsUnits()->setValue(enums::ScanDGSUnits::Percent);
        const double stored[] = { 50.11872336272722, 70.7945784384138, 25.118864315095795 };
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(s->dgs().dgsTolerance()->at(i)->tol()->value().value(), stored[i]);
            EXPECT_EQ(s->dgs().dgsTolerance()->at(i)->tol()->max().value(), 400.0);
        }
        // One sub-level: only the first is editable.
        s->dgs().dgsNbrSubDGS()->setValue(1u);
        EXPECT_TRUE(s->dgs().dgsTolerance()->at(0u)->tol()->isUiEnabled());
        EXPECT_FALSE(s->dgs().dgsTolerance()->at(1u)->tol()->isUiEnabled());
    }
}

// --- TCG wizard ---

TEST_F(Calibration, TheTcgModeFollowsTheScanType)
{
    // The list then holds the sectorial scan of the new file at index 0, followed by C, T and L at
    // 1 to 3.
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    Scan* tofd = addScan(QStringLiteral("T"), "config::TOFD");
    Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    {
        Transaction guard(true);
        // Scans with many beams start out automated, while the conventional and TOFD scans start
        // out manual and do not even accept the automated mode.
        EXPECT_EQ(scan()->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::Automated);
        EXPECT_EQ(linear->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::Automated);
        EXPECT_EQ(conventional->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::Manual);
        EXPECT_EQ(tofd->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::Manual);
        EXPECT_FALSE(
            conventional->tcg().tcg()->wizardType()->isValidValue(enums::wizard::TcgWizardType::Automated));
    }
    {
        Transaction guard;
        // Turning the sectorial scan into a single-element one takes away the automated mode it
        // had, so it must end up manual.
        scan()->userType()->setValue(UserType::MonoPE);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(scan()->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::Manual);
    }
    {
        Transaction guard;
        // This mode suits both kinds of scan. It is chosen to show that a change of type replaces
        // the mode only if the new type cannot have it.
        linear->tcg().tcg()->wizardType()->setValue(enums::wizard::TcgWizardType::ConstantDB);
    }
    {
        Transaction guard;
        // Index 3 is the linear scan. It is read by index here and after the change, because the
        // pointer from before may no longer be the scan in the list.
        scan(3)->userType()->setValue(UserType::MonoPE);
    }
    Transaction guard(true);
    EXPECT_EQ(scan(3)->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::ConstantDB);
}

TEST_F(Calibration, OlderTcgElementsAreConvertedAndNewOnesCarryVersionTwo)
{
    QFile fixture(QStringLiteral(":/calibration/wizards.xml"));
    // The sample elements are built into the test program as a resource. If they cannot be read,
    // the conversions below would have nothing to work on.
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&fixture));
    const QDomElement root = doc.documentElement();
    Scan* tofd = addScan(QStringLiteral("T"), "config::TOFD");
    Transaction guard;
    auto* sectorial = scan()->tcg().tcg();
    // A mode different from the expected result is set first, so that a load which does nothing
    // cannot pass.
    sectorial->wizardType()->setValue(enums::wizard::TcgWizardType::ConstantDB);
    sectorial->wizardType()->loadXml(root.firstChildElement(QStringLiteral("perBeam")));
    EXPECT_EQ(sectorial->wizardType()->value(), enums::wizard::TcgWizardType::Manual);
    tofd->tcg().tcg()->wizardType()->setValue(enums::wizard::TcgWizardType::ConstantDB);
    // The stored mode is one that a TOFD scan does not accept, and the load has to settle on
    // manual.
    tofd->tcg().tcg()->wizardType()->loadXml(root.firstChildElement(QStringLiteral("automated")));
    EXPECT_EQ(tofd->tcg().tcg()->wizardType()->value(), enums::wizard::TcgWizardType::Manual);
    sectorial->reflectorType()->setValue(enums::wizard::ReferenceType::Thickness);
    // The element is a handle on a node shared with the document, so a conversion done in place
    // would alter the document. That is why its attribute is read again afterwards.
    sectorial->reflectorType()->loadXml(root.firstChildElement(QStringLiteral("sdh")));
    EXPECT_EQ(sectorial->reflectorType()->value(), enums::wizard::ReferenceType::DepthSDH);
    // The fixture stays as it was.
    EXPECT_EQ(root.firstChildElement(QStringLiteral("sdh")).attribute(QStringLiteral("leafValue")),
        QStringLiteral("SDH"));

    param::ParamDoc saved;
    // Both leaves write their version with them, which is how a later load can tell a new element
    // from an older one.
    EXPECT_EQ(sectorial->wizardType()->saveXml(saved).attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_EQ(
        sectorial->reflectorType()->saveXml(saved).attribute(QStringLiteral("ver")), QStringLiteral("2"));
    // Radius reflectors are refused.
    EXPECT_FALSE(sectorial->reflectorType()->isValidValue(enums::wizard::ReferenceType::Radius));
    EXPECT_TRUE(sectorial->reflectorType()->isValidValue(enums::wizard::ReferenceType::Thickness));
}

TEST_F(Calibration, TcgIsOnOnlyWithTheTcgCurveType)
{
    Scan* s = scan();
    Transaction guard;
    // The curve type has to be TCG before the switch can stay on. Changing it to DAC takes the
    // switch back without any further write, just as DAC is switched off by TCG.
    s->dac().dacOrTcgSelection()->setValue(Curve::TCG);
    EXPECT_TRUE(s->tcg().tcg()->active()->setValue(true));
    s->dac().dacOrTcgSelection()->setValue(Curve::DAC);
    EXPECT_FALSE(s->tcg().tcg()->active()->value().value());
}

TEST_F(Calibration, TheConstantSlopeIsBoundedByTheDevicesSlopeOverTheVelocity)
{
    {
        Transaction guard(true);
        // Without a device there is no slope to divide, so the limit is the largest double.
        EXPECT_EQ(scan()->tcg().tcg()->constantGainSlope()->max().value(), DBL_MAX);
    }
    device::UT* unit = addUnit();
    // The file is made anew once the device exists, and the device is then selected by its object
    // name.
    mFile = newFile(QStringLiteral("unit.utcfg"));
    Scan* s = scan();
    {
        Transaction guard;
        config()->inspection()->device()->setValue(unit->objectName());
        // The two circuits get different slopes on purpose. The sectorial scan must use the
        // phased-array one, 2.0 / 5.9 = 0.339; the other would give 0.678.
        unit->pa()->tcgGainSlopeMax()->setValue(2.0);
        unit->ut()->tcgGainSlopeMax()->setValue(4.0);
        s->paths().waveMode()->setValue(enums::WaveMode::LWVelocity);
        config()->part()->longWaveVelocity()->setValue(5.9);
    }
    {
        Transaction guard(true);
        // The scan's velocity follows the wave mode and the material. It is checked first because
        // the expected limit divides by it.
        ASSERT_NEAR(s->paths().velocity()->value().value(), 5.9, 1e-12);
        EXPECT_NEAR(s->tcg().tcg()->constantGainSlope()->max().value(), 2.0 / 5.9, 1e-12);
        EXPECT_NEAR(s->tcg().tcg()->constantGainSlope()->max().value(), 0.339, 0.0005);
    }
    // No velocity: no upper limit, as without a device.
    {
        Transaction guard;
        // A velocity of zero would make the division meaningless, so the limit falls back to the
        // one without a device.
        config()->part()->longWaveVelocity()->setValue(0.0);
    }
    Transaction guard(true);
    EXPECT_EQ(s->tcg().tcg()->constantGainSlope()->max().value(), DBL_MAX);
}

TEST_F(Calibration, TheGainAtASampleIsLinearBetweenPoints)
{
    Transaction guard;
    // A curve is needed only to call the method on. The points are passed in, so the curve's own
    // points play no part.
    config::TcgCurve curve(0, scan()->tcg().tcgCurveList());
    using P = config::Curve::Point;
    // Of the three numbers of a point, the second is the sample and the third the gain. Halfway,
    // at sample 150, the gain is 0 + 10 x 50 / 100 = 5. Before the first point and after the last,
    // the gain of that end point holds.
    const config::Curve::Points two { P { 10, 100, 0.0 }, P { 20, 200, 10.0 } };
    // Two points share sample 100, a step in the curve. At 100 itself the first of them counts,
    // giving 0. Beyond it the line starts from the second: at 150 it is 6 + 4 x 50 / 100 = 8. The
    // equal samples must not lead to a division by zero.
    const config::Curve::Points same { P { 10, 100, 0.0 }, P { 10, 100, 6.0 }, P { 20, 200, 10.0 } };
    const struct
    {
        const config::Curve::Points* points;
        int sample;
        double gain;
    } cases[] = { { &two, 150, 5.0 }, { &two, 50, 0.0 }, { &two, 300, 10.0 }, { &two, 100, 0.0 },
        { &two, 200, 10.0 }, { &same, 100, 0.0 }, { &same, 150, 8.0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        EXPECT_DOUBLE_EQ(curve.gainAtSample(*c.points, c.sample), c.gain);
    }
    // Without any point there is nothing to hold or to join, and the gain is 0.
    EXPECT_EQ(curve.gainAtSample(config::Curve::Points(), 10), 0.0);
}

TEST_F(Calibration, BadWizardInputFailsValidationAndTheTransactionRestoresTheScan)
{
    // Checks count in this test: a transaction that leaves a bad value behind is undone as a
    // whole, not just for that value.
    mFile->setValidationMode(1);
    Scan* s = scan();
    // The angular wedge is what makes thickness reflectors a wrong choice for the velocity wizard
    // in the third case.
    setWedge(probe(), enums::Wedge::Type::Angular);
    using Action = std::function<void(Scan*)>;
    const struct
    {
        const char* what;
        Action act;
        bool committed;
    } cases[] = {
        // The other leaves alone commit: the refusals below are the inputs'.
        { "nothing wrong", [](Scan*) {}, true },
        { "tcg radius",
            [](Scan* sc) { sc->tcg().tcg()->reflectorType()->setValue(enums::wizard::ReferenceType::Radius); },
            false },
        { "velocity thickness on an angular wedge",
            [](Scan* sc) {
                sc->paths().velocityWizard()->calibrationType()->setValue(enums::wizard::ReferenceType::Thickness);
            },
            false },
        { "tolerance above 400 %", [](Scan* sc) { sc->dac().dacTolerance()->at(0u)->tol()->setValue(500.0); },
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            // Two good values go in ahead of the case's own action. They show whether the whole
            // transaction was kept or undone: 5.0 and 40.0 if kept, 0.0 and 30.0 if not.
            s->tcg().tcg()->calGain()->setValue(5.0);
            s->dgs().dgsNFL()->setValue(40.0);
            c.act(s);
        }
        {
            Transaction guard(true);
            EXPECT_EQ(s->tcg().tcg()->calGain()->value().value(), c.committed ? 5.0 : 0.0);
            EXPECT_EQ(s->dgs().dgsNFL()->value().value(), c.committed ? 40.0 : 30.0);
        }
        {
            Transaction guard;
            // Puts the two values back for the next case. After an undone transaction they are
            // there already and this changes nothing.
            s->tcg().tcg()->calGain()->setValue(0.0);
            s->dgs().dgsNFL()->setValue(30.0);
        }
        Transaction guard(true);
        // In all cases, the refused ones included, the three inputs are at their starting values.
        // The good case did not touch them.
        EXPECT_EQ(s->tcg().tcg()->reflectorType()->value(), enums::wizard::ReferenceType::DepthSDH);
        EXPECT_EQ(s->paths().velocityWizard()->calibrationType()->value(), enums::wizard::ReferenceType::DepthSDH);
        EXPECT_DOUBLE_EQ(s->dac().dacTolerance()->at(0u)->tol()->value().value(), 50.11872336272722);
    }
}

// --- velocity wizard ---

TEST_F(Calibration, TheVelocityReflectorKindMustSuitTheWedge)
{
    Scan* s = scan();
    using Kind = enums::wizard::ReferenceType;
    const QString thickness = QStringLiteral(
        "Velocity calibration with thickness reflectors cannot be used with an angular wedge.");
    const QString radius = QStringLiteral(
        "Velocity calibration with radius reflectors cannot be used without an angular wedge.");
    // Thickness is refused with an angular wedge only, radius with any other wedge or none, and
    // side-drilled holes go with all of them. An empty reason stands for a valid choice.
    const struct
    {
        enums::Wedge::Type::E wedge;
        Kind::E kind;
        QString reason;
    } cases[] = {
        { enums::Wedge::Type::Angular, Kind::Thickness, thickness },
        { enums::Wedge::Type::Angular, Kind::Radius, QString() },
        { enums::Wedge::Type::Angular, Kind::DepthSDH, QString() },
        { enums::Wedge::Type::Flat, Kind::Radius, radius },
        { enums::Wedge::Type::Flat, Kind::Thickness, QString() },
        { enums::Wedge::Type::None, Kind::Radius, radius },
        { enums::Wedge::Type::None, Kind::DepthSDH, QString() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.wedge) << " " << int(c.kind));
        // The wedge is changed in its own transaction before the kind is chosen, so the check sees
        // the new wedge.
        setWedge(probe(), c.wedge);
        Transaction guard;
        s->paths().velocityWizard()->calibrationType()->setValue(c.kind);
        EXPECT_EQ(reasonOf(s->paths().velocityWizard()->calibrationType()), c.reason);
        // Back to the kind that suits every wedge before the transaction closes. Otherwise the
        // wedge of the next case could meet a kind it refuses, and the correction tested further
        // down would interfere.
        s->paths().velocityWizard()->calibrationType()->setValue(Kind::DepthSDH);
        // Every kind stays offered, so a loaded kind the wedge refuses is
        // named; the check gives the reason.
        EXPECT_EQ(s->paths().velocityWizard()->calibrationType()->choices(true).size(), 3);
    }

    // A flat wedge made angular under thickness reflectors: back to
    // side-drilled holes, and the accepted calibration has failed.
    setWedge(probe(), enums::Wedge::Type::Flat);
    {
        Transaction guard;
        // Thickness is valid on the flat wedge, so the acceptance rests on a proper choice until
        // the wedge changes.
        s->paths().velocityWizard()->calibrationType()->setValue(Kind::Thickness);
        s->paths().velocityWizard()->velocityCalibrationStatus()->setValue(Status::Accepted);
    }
    setWedge(probe(), enums::Wedge::Type::Angular);
    {
        // The status becomes Failure here and not None, as it would after an ordinary change of
        // velocity: the reflectors it was made with no longer fit the wedge.
        Transaction guard(true);
        EXPECT_EQ(s->paths().velocityWizard()->calibrationType()->value(), Kind::DepthSDH);
        EXPECT_EQ(s->paths().velocityWizard()->velocityCalibrationStatus()->value(), Status::Failure);
    }

    // Without a probe every kind is valid.
    {
        Transaction guard;
        config()->probes()->clear();
    }
    Transaction guard;
    // With no probe there is no wedge to object, so the two restricted kinds pass as well.
    for (Kind::E kind : { Kind::Thickness, Kind::Radius, Kind::DepthSDH }) {
        s->paths().velocityWizard()->calibrationType()->setValue(kind);
        EXPECT_EQ(reasonOf(s->paths().velocityWizard()->calibrationType()), QString()) << int(kind);
    }
}

TEST_F(Calibration, GateLevelsStayWithinTheDisplayRangeAndTheRectification)
{
    Scan* s = scan();
    // The display range is a system preference shared by all files. The test leaves it at 100 %.
    auto* range = &static_cast<config::Prefs*>(param::System::instance()->prefs())->aScanDisplayRange;
    auto* first = s->paths().velocityWizard()->firstGateAmplitude();
    auto* second = s->paths().velocityWizard()->secondGateAmplitude();
    {
        Transaction guard;
        range->setValue(enums::Prefs::AScanDisplayRange::Range200);
        // The level of 180 fits only while the display goes up to 200 %, and the 90 of the second
        // gate fits both ranges.
        first->setValue(180.0);
        second->setValue(90.0);
    }
    {
        Transaction guard;
        EXPECT_EQ(first->max().value(), 200.0);
        range->setValue(enums::Prefs::AScanDisplayRange::Range100);
        // A level that no longer fits goes back to its default of 25 and is not cut to the new
        // limit of 100. The second gate, at 90, is still inside and keeps its value.
        EXPECT_EQ(first->value().value(), 25.0);
        EXPECT_EQ(second->value().value(), 90.0);
    }
    {
        Transaction guard;
        s->gain().signalRectification()->setValue(Rect::None);
        // Without rectification the signal swings both ways, so the lower limit becomes -100 and a
        // negative level is possible.
        EXPECT_EQ(first->min().value(), -100.0);
        first->setValue(-50.0);
    }
    Transaction guard;
    // Full rectification brings the lower limit back to 0, and the level of -50 falls back to 25
    // in the same way as above.
    s->gain().signalRectification()->setValue(Rect::Full);
    EXPECT_EQ(first->min().value(), 0.0);
    EXPECT_EQ(first->value().value(), 25.0);
}

TEST_F(Calibration, TheVelocityStatusForgetsOnANewVelocityAndReflectorsAreNamedByKind)
{
    Scan* s = scan();
    auto* wizard = s->paths().velocityWizard();
    using Action = std::function<void(Scan*)>;
    // The status must react to the wizard's own velocity as well as to that of the scan. For the
    // second, both material velocities move, so that the one for the scan's wave mode is among
    // them.
    const struct
    {
        const char* what;
        Action change;
    } changes[] = {
        { "wizardVelocity", [](Scan* sc) { bump(sc->paths().velocityWizard()->wizardVelocity()); } },
        { "scan velocity",
            [](Scan* sc) {
                bump(config::Config::configOf(sc)->part()->longWaveVelocity());
                bump(config::Config::configOf(sc)->part()->shearWaveVelocity());
            } },
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            // Accepted in a transaction of its own for each change, since the first change has
            // already taken it back to None.
            wizard->velocityCalibrationStatus()->setValue(Status::Accepted);
        }
        {
            Transaction guard;
            c.change(s);
        }
        Transaction guard(true);
        EXPECT_EQ(wizard->velocityCalibrationStatus()->value(), Status::None);
    }
    {
        Transaction guard;
        bump(wizard->gainWizard());
        // The reflector leaves carry no fixed name: it is put together from the kind of reflector
        // and the number 1 or 2.
        EXPECT_EQ(wizard->firstReflector()->uiNameShort(), QStringLiteral("Depth SDH 1"));
        EXPECT_EQ(wizard->secondReflector()->uiNameLong(), QStringLiteral("Depth SDH 2"));
    }
    setWedge(probe(), enums::Wedge::Type::Angular);
    Transaction guard;
    // The name changes as soon as the kind does, within the same transaction. The thickness kind
    // does not suit this wedge, but the naming goes by the kind alone.
    wizard->calibrationType()->setValue(enums::wizard::ReferenceType::Radius);
    EXPECT_EQ(wizard->secondReflector()->uiNameShort(), QStringLiteral("Radius 2"));
    wizard->calibrationType()->setValue(enums::wizard::ReferenceType::Thickness);
    EXPECT_EQ(wizard->firstReflector()->uiNameShort(), QStringLiteral("Thickness 1"));
}

TEST_F(Calibration, TheWizardGroupsDestroyTheirMembersInReverseOrder)
{
    // The member lists are in child order and are first compared with the groups as they are. The
    // expected order of destruction is then the same list reversed.
    const struct
    {
        const param::Param* group;
        QStringList members;
    } groups[] = {
        // The velocity status goes first, the calibration type last.
        { scan()->paths().velocityWizard(),
            { "type", "firstReflector", "secondReflector", "firstGateStart", "firstGateRange",
                "firstGateAmplitude", "secondGateStart", "secondGateRange", "secondGateAmplitude",
                "rangePathWizard", "startPathWizard", "wizardVelocity", "gainWizard",
                "velocityCalibrationStatus" } },
        { scan()->tcg().tcg(),
            { "wizardType", "reflectorType", "active", "calGain", "hidden", "interpolate", "refTolerance",
                "constantGainSlope", "calStatus", "reflectorFirstDepth", "reflectorInterval",
                "reflectorDepthTolerance" } },
    };
    // The handlers below write into these lists through pointers, so the lists must live until the
    // scan is gone.
    QStringList order[2];
    for (int g = 0; g < 2; ++g) {
        Transaction guard(true);
        // If the children differed from the list, the reversed list would be wrong as well, so the
        // test stops here.
        ASSERT_EQ(childNamesOf(groups[g].group), groups[g].members);
        QStringList* destroyed = &order[g];
        for (param::Param* child : groups[g].group->children()) {
            // The name is taken now and kept by the handler, so that it need not be asked of a
            // member that is being destroyed.
            const QString name = child->objectName();
            QObject::connect(child, &QObject::destroyed, [destroyed, name]() { *destroyed << name; });
        }
    }
    // Copied so that they can be reversed, as the table itself is constant.
    QStringList expected[2] = { groups[0].members, groups[1].members };
    {
        Transaction guard;
        // Destroys both groups along with the scan. From here on the group pointers of the table
        // must not be used, only its name lists.
        scans()->removeChild(scan());
    }
    for (int g = 0; g < 2; ++g) {
        std::reverse(expected[g].begin(), expected[g].end());
        EXPECT_EQ(order[g], expected[g]);
    }
}

// --- ADDT ---

TEST_F(Calibration, TheDepthReferenceStaysInTheAcquisitionRange)
{
    Scan* s = scan();
    {
        Transaction guard;
        // The window first runs from 10 to 60, which is start plus range.
        s->paths().startPath()->setValue(10.0);
        s->paths().rangePath()->setValue(50.0);
    }
    {
        Transaction guard;
        s->addt().addtDepthReference()->setValue(5.0);
    }
    const struct
    {
        double start, range, depth, expected;
    } cases[] = {
        { 12.0, 48.0, 5.0, 12.0 }, // raised to the start
        { 12.0, 38.0, 80.0, 50.0 }, // lowered to the stop
        { 20.0, 30.0, 30.0, 30.0 }, // inside: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        {
            Transaction guard;
            // The depth is written first and the window moves in a later transaction, so the final
            // value must come from the depth following the window and not from the write.
            s->addt().addtDepthReference()->setValue(c.depth);
        }
        {
            Transaction guard;
            s->paths().startPath()->setValue(c.start);
            s->paths().rangePath()->setValue(c.range);
        }
        Transaction guard(true);
        // Value and limits are read together, so that a depth that happens to be right under wrong
        // limits would still be noticed.
        EXPECT_DOUBLE_EQ(s->addt().addtDepthReference()->value().value(), c.expected);
        EXPECT_EQ(s->addt().addtDepthReference()->min().value(), c.start);
        EXPECT_EQ(s->addt().addtDepthReference()->max().value(), c.start + c.range);
    }
}

TEST_F(Calibration, AcceptedAddtResultsArePublishedOnceUnderTheScansName)
{
    Scan* s = scan();
    // The published entries are found by the object name of the scan with a suffix. That name is
    // taken once and used to the end, so it must survive the change of scan type below.
    const QString k = s->objectName() + QStringLiteral("_addtKFactor");
    const QString di = s->objectName() + QStringLiteral("_addtDepthCalculated");
    // Gives the shown name of a pool entry, or an empty text if the entry is missing, so that a
    // failed comparison shows it without a crash.
    auto refName = [this](const QString& name) {
        Transaction guard(true);
        auto* leaf = dynamic_cast<param::Leaf*>(mFile->measurementsPool()->findChild(name, 0));
        return leaf ? leaf->uiNameShort() : QString();
    };
    // A calibration that has not begun or is only partly done publishes nothing.
    for (Status::E status : { Status::None, Status::Partial }) {
        Transaction guard;
        s->addt().addtCalStatus()->setValue(status);
        EXPECT_FALSE(poolNames().contains(k));
    }
    {
        Transaction guard;
        s->addt().addtCalStatus()->setValue(Status::Accepted);
    }
    // The count is compared with exactly 1, as a mere look for the name would not notice a second
    // copy.
    EXPECT_EQ(poolNames().count(k), 1);
    EXPECT_EQ(poolNames().count(di), 1);
    {
        Transaction guard;
        // Changed after the publication: the pool entry must give 1.25 as well, so it refers to
        // the result and does not hold a copy from the time of acceptance.
        s->addt().addtKFactor()->setValue(1.25);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(refName(k), s->uiNameShort() + QStringLiteral(" API K"));
        EXPECT_EQ(refName(di), s->uiNameShort() + QStringLiteral(" API Di"));
        EXPECT_DOUBLE_EQ(
            static_cast<param::LeafRef<datatype::Double>*>(mFile->measurementsPool()->findChild(k, 0))
                ->value()
                .value(),
            1.25);
    }
    // Accepted again, and the scan renamed by another class: still one of
    // each, named after the new short name.
    {
        Transaction guard;
        s->addt().addtCalStatus()->setValue(Status::None);
    }
    // Taking back the acceptance also takes the entry out of the pool. Accepting again can then
    // add it without doubling it.
    EXPECT_FALSE(poolNames().contains(k));
    {
        Transaction guard;
        s->addt().addtCalStatus()->setValue(Status::Accepted);
    }
    {
        Transaction guard;
        s->userType()->setValue(UserType::LinearPE);
    }
    // The pointer from before the change of type may belong to a scan that has been replaced, so
    // it is fetched again before the next write.
    s = scan();
    {
        Transaction guard;
        // Writing a result after the change shows that the accepted state still publishes a single
        // entry.
        s->addt().addtKFactor()->setValue(2.0);
    }
    EXPECT_EQ(poolNames().count(k), 1);
    EXPECT_EQ(poolNames().count(di), 1);
    EXPECT_EQ(refName(k), s->uiNameShort() + QStringLiteral(" API K"));
    // The object name stayed the same and the shown name did not, so the entry must have followed
    // the new short name.
    EXPECT_TRUE(refName(k).contains(QStringLiteral("Linear"))) << refName(k).toStdString();
}

// --- through a file ---

TEST_F(Calibration, AcceptedStatusesAndCurvesSaveAndReloadIntact)
{
    Scan* s = scan();
    {
        Transaction guard;
        // Both curve lists are brought up to date, and the K factor is written, in a transaction
        // before the one that accepts. What these changes reset is thus over before the statuses
        // are set.
        s->dac().dacCurveList()->notifyDependencyAffected(nullptr);
        s->tcg().tcgCurveList()->notifyDependencyAffected(nullptr);
        s->addt().addtKFactor()->setValue(0.5);
    }
    {
        Transaction guard;
        using P = config::Curve::Point;
        // The curve of a focal law does not have to exist beforehand, so it is created here and
        // checked before points are given to it.
        s->dac().dacCurveList()->realizeCurve(0);
        ASSERT_NE(s->dac().dacCurveList()->curveForFocalLaw(0), nullptr);
        s->dac().dacCurveList()->curveForFocalLaw(0)->setPoints({ P { 10, 100, 80 }, P { 20, 200, 40 } });
        // The five leaves are of different classes. The casts to their common base let one list
        // and one loop serve them all.
        for (config::CalibrationStatus* status : { static_cast<config::CalibrationStatus*>(s->dac().dacCalStatus()),
                 static_cast<config::CalibrationStatus*>(s->dgs().dgsCalStatus()),
                 static_cast<config::CalibrationStatus*>(s->addt().addtCalStatus()),
                 static_cast<config::CalibrationStatus*>(s->tcg().tcg()->calStatus()),
                 static_cast<config::CalibrationStatus*>(s->paths().velocityWizard()->velocityCalibrationStatus()) })
            status->setValue(Status::Accepted);
    }
    const QString stored = path(QStringLiteral("accepted.utcfg"));
    {
        Transaction guard;
        mFile->saveAs(stored, false);
    }
    // Loaded into a second file object, so that what is read can only come from the disk and not
    // from the first file's memory.
    File* other = addFile(QStringLiteral("other"));
    {
        Transaction guard;
        other->load(stored);
    }
    Transaction guard(true);
    const Scan* copy = other->config()->scans()->at(0);
    // Loading writes the very inputs that reset these statuses. They must come out accepted all
    // the same.
    EXPECT_EQ(copy->dac().dacCalStatus()->value(), Status::Accepted);
    EXPECT_EQ(copy->dgs().dgsCalStatus()->value(), Status::Accepted);
    EXPECT_EQ(copy->addt().addtCalStatus()->value(), Status::Accepted);
    EXPECT_EQ(copy->tcg().tcg()->calStatus()->value(), Status::Accepted);
    EXPECT_EQ(copy->paths().velocityWizard()->velocityCalibrationStatus()->value(), Status::Accepted);
    EXPECT_EQ(copy->addt().addtKFactor()->value().value(), 0.5);
    const auto* curve = copy->dac().dacCurveList()->curveForFocalLaw(0);
    ASSERT_NE(curve, nullptr);
    // The number of points is asserted before the second one is read, as reading past the end
    // would end the test program.
    ASSERT_EQ(curve->pointCount(), 2);
    EXPECT_EQ(curve->points().at(1).value, 40.0);
}

// --- vocabulary ---

namespace {

// Shows the context of every text, so that the tables check it too.
class ContextTranslator : public QTranslator
{
public:
    // Puts the context in brackets before the source text, as in "[Parameter::DACRefGain]DAC Ref
    // Gain". A text put together from two translated parts therefore shows the context twice. For
    // any other context it returns a null string, and Qt then uses the source text unchanged.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context).startsWith("Parameter::"))
            return QStringLiteral("[%1]%2").arg(QLatin1String(context), QString::fromUtf8(source));
        return QString();
    }
};

// One row of a vocabulary table. The texts are compared while the translator above is installed,
// so they include the context.
struct Words
{
    const param::Param* param;
    const char* shortName; // with its context in brackets
    const char* longName;
    // A null pointer here or in the description means that the text is not compared.
    const char* help;
    const char* description;
    // The widget properties as one number; a negative value skips the comparison.
    int flags;
};

// The class name goes into the trace, since many rows of a table go through the same lines and a
// failure would not show which one it was.
void checkWords(const Words& w)
{
    SCOPED_TRACE(w.param->className().toStdString());
    EXPECT_EQ(w.param->uiNameShort(), QString::fromUtf8(w.shortName));
    EXPECT_EQ(w.param->uiNameLong(), QString::fromUtf8(w.longName));
    if (w.help) {
        EXPECT_EQ(w.param->helpFile(), QString::fromUtf8(w.help));
    }
    if (w.description) {
        EXPECT_EQ(w.param->helpString(), QString::fromUtf8(w.description));
    }
    if (w.flags >= 0) {
        EXPECT_EQ(int(w.param->widgetProperties()), w.flags);
    }
}

// The numbers of a leaf in one common form. Counts, gains and lengths are all turned into doubles,
// so that one function can compare them.
struct Limits
{
    const char* what;
    double def, min, max, step;
    int precision; // -1: not checked
};

// The limits are read at the time of the call. Several of them depend on other settings, such as
// the wave mode or the reflector type, so they hold for the scan as it is then.
template <class T> Limits limitsOf(const char* what, const param::LeafT<T>* leaf)
{
    return { what, double(leaf->defaultValue().value()), double(leaf->min().value()),
        double(leaf->max().value()), double(leaf->step().value()), leaf->precision() };
}

// Precision is looked at only if the expected row gives one. The other four numbers are compared
// in every row.
void checkLimits(const Limits& actual, const Limits& expected)
{
    SCOPED_TRACE(expected.what);
    EXPECT_DOUBLE_EQ(actual.def, expected.def);
    EXPECT_DOUBLE_EQ(actual.min, expected.min);
    EXPECT_DOUBLE_EQ(actual.max, expected.max);
    EXPECT_DOUBLE_EQ(actual.step, expected.step);
    if (expected.precision >= 0) {
        EXPECT_EQ(actual.precision, expected.precision);
    }
}

// The two flags add up to 6, and the live flag adds 32 to give 38 below. Rows with other sets of
// flags give their number directly.
constexpr int kShortPlay = 6; // WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED
constexpr int kShortPlayLive = 38; // ... | WP_LIVE_UPDATED

} // namespace

TEST_F(Calibration, GainCurveAndCalibrationVocabulary)
{
    ContextTranslator translator;
    // Installed for the whole application, so the texts are translated as they are read. It has to
    // come out again before the end of the test, or later texts would carry the brackets too.
    QCoreApplication::installTranslator(&translator);
    Transaction guard(true);
    const Scan* s = scan();
    // The table holds pointers to the leaves and the expected texts. The leaves are asked for
    // their texts only in the loop after it, with the translator still in place.
    const Words table[] = {
        { s->dac().dacRefGain(), "[Parameter::DACRefGain]DAC Ref Gain", "[Parameter::DACRefGain]DAC Ref Gain",
            nullptr, nullptr, kShortPlay },
        { s->dgs().dgsRefGain(), "[Parameter::DGSRefGain]DGS Ref Gain", "[Parameter::DGSRefGain]DGS Ref Gain",
            nullptr, nullptr, kShortPlay },
        { s->dgs().dgsRefSize(), "[Parameter::DGSRefSize]Ref Size",
            "[Parameter::DGSRefSize]Reference Reflector Size", nullptr,
            "[Parameter::DGSRefSize]Reference Reflector Size.", kShortPlay },
        { s->dgs().dgsRefType(), "[Parameter::DGSRefType]Ref Type", "[Parameter::DGSRefType]Test Reference Type",
            "[Parameter::DGSRefType]help/en/scan_dgs_ref_type.html",
            "[Parameter::DGSRefType]DGS Reference Reflector Type.", kShortPlay },
        { s->dgs().dgsRegLevel(), "[Parameter::DGSRegLevel]Equiv. Refl. Size",
            "[Parameter::DGSRegLevel]Equivalent Reflector Size",
            "[Parameter::DGSRegLevel]help/en/scan_curve_ers.html",
            "[Parameter::DGSRegLevel]Registration Level - Equivalent Reflector Size.", 47 },
        { s->gain().softwareGain(), "[Parameter::SoftwareGain]Soft. Gain", "[Parameter::SoftwareGain]Software Gain",
            "[Parameter::SoftwareGain]help/en/scan_soft_gain.html",
            "[Parameter::SoftwareGain]Additional gain added by the software (Analysis only).", 70 },
        { s->gain().transferLoss(), "[Parameter::TransferLoss]Transfer Loss",
            "[Parameter::TransferLoss]Transfer Loss", nullptr,
            "[Parameter::TransferLoss]Transfer Loss - Gain compensation due to surface contact.",
            kShortPlay },
        { s->gain().refAmplitude(), "[Parameter::RefAmplitude]Ref Amplitude",
            "[Parameter::RefAmplitude]Reference Amplitude",
            "[Parameter::RefAmplitude]help/en/scan_ref_amplitude.html",
            "[Parameter::RefAmplitude]The desired reference amplitude. [Parameter::RefAmplitude](Used as "
            "reference "
            "for AWS, TCG and sensitivity)",
            92 },
        { s->dac().dacNbrSubdac(), "[Parameter::DACNbrSubdac]Nb Sub-levels",
            "[Parameter::DACNbrSubdac]Nb Sub-levels",
            "[Parameter::DACNbrSubdac]help/en/scan_curve_nb_sublevels.html",
            "[Parameter::DACNbrSubdac]The number of intermediate DAC curves to show in addition to the main "
            "DAC "
            "curve.",
            kShortPlay },
        { s->dgs().dgsNbrSubDGS(), "[Parameter::DGSNbrSubDGS]Nb Sub-levels",
            "[Parameter::DGSNbrSubDGS]Nb Sub-levels",
            "[Parameter::DGSNbrSubDGS]help/en/scan_curve_nb_sublevels.html",
            "[Parameter::DGSNbrSubDGS]The number of intermediate DGS curves to show in addition to the main "
            "DGS "
            "curve.",
            kShortPlay },
        { s->dac().dacAlarmActive(), "[Parameter::DACAlarmActive]DAC Alarm Active",
            "[Parameter::DACAlarmActive]DAC Alarm Active", nullptr,
            "[Parameter::DACAlarmActive]Enable alarms when a peak crosses the DAC curve.", kShortPlay },
        { s->dac().dacInterpolate(), "[Parameter::DACInterpolate]DAC Inter.",
            "[Parameter::DACInterpolate]DAC Interpolation", nullptr,
            "[Parameter::DACInterpolate]Create DAC curves for all focal laws based on existing DAC curves.",
            kShortPlay },
        { s->dgs().dgsAlarmActive(), "[Parameter::DGSAlarmActive]DGS Alarm Active",
            "[Parameter::DGSAlarmActive]DGS Alarm Active", nullptr,
            "[Parameter::DGSAlarmActive]Enable alarms when a peak crosses the DGS curve.", kShortPlay },
        { s->dgs().dgsInterpolate(), "[Parameter::DGSInterpolate]DGS Inter.",
            "[Parameter::DGSInterpolate]DGS Interpolation", nullptr,
            "[Parameter::DGSInterpolate]Create DGS curves for all focal laws based on existing DGS curves.",
            kShortPlay },
        { s->dac().dacCalStatus(), "[Parameter::DACCalStatus]DAC Cal Status",
            "[Parameter::DACCalStatus]DAC Cal Status", nullptr,
            "[Parameter::DACCalStatus]Calibration status of the DAC curves.", kShortPlay },
        { s->dgs().dgsCalStatus(), "[Parameter::DGSCalStatus]DGS Cal Status",
            "[Parameter::DGSCalStatus]DGS Cal Status", nullptr,
            "[Parameter::DGSCalStatus]Calibration status of the DGS curves.", kShortPlay },
        { s->addt().addtCalStatus(), "[Parameter::ADDTCalStatus]ADDT Cal Status",
            "[Parameter::ADDTCalStatus]ADDT (API 5UE) Cal Status", nullptr,
            "[Parameter::ADDTCalStatus]Calibration status of the ADDT (API 5UE).", -1 },
        { s->addt().addtKFactor(), "[Parameter::ADDTKFactor]K Factor", "[Parameter::ADDTKFactor]K Factor", "",
            "[Parameter::ADDTKFactor]A derived factor for calculating depth in API 5UE ADDT methdo.",
            kShortPlay },
        { s->dac().dacTolerance()->at(0u)->tol(), "[Parameter::Tol]Tolerance 1", "[Parameter::Tol]Tolerance 1",
            "[Parameter::Tol]help/en/scan_curve_tolerance.html",
            "[Parameter::Tol]Attenuation for an intermediate DAC curve, in dB or percentage relative to the "
            "main DAC "
            "curve.",
            kShortPlayLive },
        { s->dac().dacTolerance()->at(2u)->tol(), "[Parameter::Tol]Tolerance 3", "[Parameter::Tol]Tolerance 3",
            nullptr, nullptr, kShortPlayLive },
        // The two reference-correction switches name themselves alike, each
        // in its own context, never by their object names.
        { s->dac().dacRefCorrect(), "[Parameter::DACRefCorrect]Ref Correct",
            "[Parameter::DACRefCorrect]Reference Correction",
            "[Parameter::DACRefCorrect]help/en/scan_curve_reference_correction.html",
            "[Parameter::DACRefCorrect]Enables correction of the curve shape when Gain is increased.", 94 },
        { s->dgs().dgsRefCorrect(), "[Parameter::DGSRefCorrect]Ref Correct",
            "[Parameter::DGSRefCorrect]Reference Correction",
            "[Parameter::DGSRefCorrect]help/en/scan_curve_reference_correction.html",
            "[Parameter::DGSRefCorrect]Enables correction of the curve shape when Gain is increased.", 94 },
        // The depth rows of the range vocabulary come with the ADDT leaves;
        // the reference's context ends in "l".
        { s->addt().addtDepthReference(), "[Parameter::ADDTDepthReferencel]Depth Reference (Dr)",
            "[Parameter::ADDTDepthReferencel]Depth of Reference (Dr)", "",
            "[Parameter::ADDTDepthReferencel]Depth of reference indicator", kShortPlay },
        { s->addt().addtDepthCalculated(), "[Parameter::ADDTDepthCalculated]Calculated Depth",
            "[Parameter::ADDTDepthCalculated]Calculated Depth", "",
            "[Parameter::ADDTDepthCalculated]Depth calculated using API 5UE ADDT method.", kShortPlay },
    };
    for (const Words& w : table)
        checkWords(w);
    // The number checks below need no texts, so the translator goes as soon as the words have been
    // compared.
    QCoreApplication::removeTranslator(&translator);

    const auto* tol = s->dac().dacTolerance()->at(0u)->tol();
    // Goes with the expected rows below by position. Some of these refer back to an entry by its
    // index, as limits[0] and limits[6], so a row put in between shifts them.
    const Limits limits[] = {
        limitsOf("dacRefGain", s->dac().dacRefGain()),
        limitsOf("dgsRefSize", s->dgs().dgsRefSize()),
        limitsOf("dgsRegLevel", s->dgs().dgsRegLevel()),
        limitsOf("dacNbrSubdac", s->dac().dacNbrSubdac()),
        limitsOf("dgsNbrSubDGS", s->dgs().dgsNbrSubDGS()),
        limitsOf("tol", tol),
        limitsOf("refAmplitude", s->gain().refAmplitude()),
    };
    // Where a row repeats the step of the leaf itself, that number is left open and the other
    // numbers are what is checked. The upper limit of the reference gain is tied to that of the
    // scan's gain.
    const Limits expected[] = {
        { "dacRefGain", 0.0, 0.0, s->gain().gain()->max().value(), limits[0].step, -1 },
        // Back wall: no size; validation off: the registration level is free.
        { "dgsRefSize", 0.0, 0.0, 0.0, 0.1, 1 },
        { "dgsRegLevel", 3.0, 0.0, 1000000000.0, 0.1, 1 },
        { "dacNbrSubdac", 2, 0, 3, 1, -1 },
        { "dgsNbrSubDGS", 2, 0, 3, 1, -1 },
        { "tol", 50.11872336272722, 1.0, 400.0, 1.0, -1 },
        { "refAmplitude", 80.0, 0.0, 100.0, limits[6].step, -1 },
    };
    for (size_t i = 0; i < std::size(limits); ++i)
        checkLimits(limits[i], expected[i]);
    // The K factor and the calculated depth are results, so the user sees them with three decimals
    // but cannot edit them.
    EXPECT_FALSE(s->addt().addtKFactor()->isUiEnabled());
    EXPECT_EQ(s->addt().addtKFactor()->precision(), 3);
    EXPECT_FALSE(s->addt().addtDepthCalculated()->isUiEnabled());
    EXPECT_EQ(s->addt().addtDepthCalculated()->precision(), 3);
}

TEST_F(Calibration, CurveTypeDacAndDgsVocabulary)
{
    ContextTranslator translator;
    // The same procedure as in the test before: install, compare the words, remove, then check the
    // numbers.
    QCoreApplication::installTranslator(&translator);
    Transaction guard(true);
    const Scan* s = scan();
    const Words table[] = {
        { s->dgs().dgsTolerance()->at(1u)->tol(), "[Parameter::Tol]Tolerance 2", "[Parameter::Tol]Tolerance 2",
            "[Parameter::Tol]help/en/scan_curve_tolerance.html",
            "[Parameter::Tol]Attenuation for an intermediate DGS curve, in dB or percentage relative to the "
            "main DGS "
            "curve.",
            kShortPlayLive },
        { s->dac().dacOrTcgSelection(), "[Parameter::DACOrTCGSelection]Curve Type",
            "[Parameter::DACOrTCGSelection]Curve Type", nullptr,
            "[Parameter::DACOrTCGSelection]TCG (Time Correction Gain), DAC (Distance Amplitude Correction) "
            "or DGS "
            "(Distance Gain Size).",
            kShortPlay },
        { s->dgs().dgsProbeSensitivity(), "[Parameter::DGSProbeSensitivity]Probe Sensitivity",
            "[Parameter::DGSProbeSensitivity]Probe Sensitivity", nullptr, nullptr, -1 },
        { s->dgs().dgsDVK(), "[Parameter::DGSDvk]Delta Vk", "[Parameter::DGSDvk]Delta Vk",
            "[Parameter::DGSDvk]help/en/scan_dgs_dvk.html",
            "[Parameter::DGSDvk]Delta Vk - Amplitude correction for curved surface.", kShortPlay },
        { s->dgs().dgsNFL(), "[Parameter::DGSNfl]Near Field Len.", "[Parameter::DGSNfl]Near Field Length", nullptr,
            "[Parameter::DGSNfl]The Probe Near Field Length.", kShortPlay },
        { s->dgs().dgsPED(), "[Parameter::DGSPed]Probe Eff. Dia.", "[Parameter::DGSPed]Probe Effective Diameter",
            nullptr, "[Parameter::DGSPed]The Probe Effective Diameter.", -1 },
        { s->dac().dacUnits(), "[Parameter::DACUnits]Sublevel Units", "[Parameter::DACUnits]Sublevel Units",
            "[Parameter::DACUnits]help/en/scan_curve_sublevel_units.html",
            "[Parameter::DACUnits]The unit system used to qualify the height of intermediate DAC curves.",
            kShortPlay },
        { s->dgs().dgsUnits(), "[Parameter::DGSUnits]Sublevel Units", "[Parameter::DGSUnits]Sublevel Units",
            "[Parameter::DGSUnits]help/en/scan_curve_sublevel_units.html",
            "[Parameter::DGSUnits]The unit system used to qualify the height of intermediate DGS curves.",
            kShortPlay },
        { s->dgs().dgsTbAtt(), "[Parameter::DGSTbAtt]TB Attenuation",
            "[Parameter::DGSTbAtt]Test Block Attenuation.", nullptr,
            "[Parameter::DGSTbAtt]Test Block Attenuation.", kShortPlay },
        { s->dgs().dgsTbVel(), "[Parameter::DGSTbVel]TB Velocity", "[Parameter::DGSTbVel]Test Block Velocity",
            nullptr, "[Parameter::DGSTbVel]Test Block Velocity.", kShortPlay },
        { s->dac().dacActive(), "[Parameter::DACActive]DAC Curves", "[Parameter::DACActive]DAC Curves", nullptr,
            "[Parameter::DACActive]Enable use of Distance Amplitude Correction.", kShortPlay },
        { s->dgs().dgsActive(), "[Parameter::DGSActive]DGS Curves", "[Parameter::DGSActive]DGS Curves", nullptr,
            "[Parameter::DGSActive]Enable use of DGS (Distance Gain Size).", kShortPlay },
    };
    // The tolerance leaf at the head of the table shares its context with the DAC one and differs
    // in its description, which names the DGS curve.
    for (const Words& w : table)
        checkWords(w);
    // The split and linear options name themselves only in short.
    const struct
    {
        const param::Param* param;
        const char* shortName;
        const char* help;
        const char* description;
    } options[] = {
        { s->dac().dacSplit(), "[Parameter::DACSplit]Split DAC",
            "[Parameter::DACSplit]help/en/scan_curve_split.html",
            "[Parameter::DACSplit]Boost the gain when the curve gets below 20%." },
        { s->dgs().dgsSplit(), "[Parameter::DGSSplit]Split DGS",
            "[Parameter::DGSSplit]help/en/scan_curve_split.html",
            "[Parameter::DGSSplit]Boost the gain when the curve gets below 20%." },
        { s->dac().dacLinear(), "[Parameter::DACLinear]Linear",
            "[Parameter::DACLinear]help/en/scan_curve_linear.html",
            "[Parameter::DACLinear]Link points with straight lines instead of curves." },
    };
    // The long names are left out of this comparison. All three options have the same flags, so
    // these are not part of the table.
    for (const auto& o : options) {
        SCOPED_TRACE(o.shortName);
        EXPECT_EQ(o.param->uiNameShort(), QString::fromUtf8(o.shortName));
        EXPECT_EQ(o.param->helpFile(), QString::fromUtf8(o.help));
        EXPECT_EQ(o.param->helpString(), QString::fromUtf8(o.description));
        EXPECT_EQ(int(o.param->widgetProperties()), kShortPlay);
    }
    QCoreApplication::removeTranslator(&translator);

    const Limits limits[] = {
        limitsOf("dgsDVK", s->dgs().dgsDVK()),
        limitsOf("dgsNFL", s->dgs().dgsNFL()),
        limitsOf("dgsTbAtt", s->dgs().dgsTbAtt()),
        limitsOf("dgsTbVel", s->dgs().dgsTbVel()),
        limitsOf("dgsTol", s->dgs().dgsTolerance()->at(2u)->tol()),
    };
    // The upper limit of the first row depends on the wave mode of the scan: 100 for shear waves
    // and 0 otherwise, as the test of the DGS rules shows in both directions.
    const Limits expected[] = {
        { "dgsDVK", 0.0, 0.0, s->paths().waveMode()->value() == enums::WaveMode::SWVelocity ? 100.0 : 0.0, 0.1, 1 },
        { "dgsNFL", 30.0, 5.0, 250.0, 1.0, 1 },
        { "dgsTbAtt", 0.0, 0.0, 50.0, 0.01, 4 },
        { "dgsTbVel", 3.23, 1.0, 7.0, 0.01, 3 },
        { "dgsTol", 25.118864315095795, 1.0, 400.0, 1.0, -1 },
    };
    for (size_t i = 0; i < std::size(limits); ++i)
        checkLimits(limits[i], expected[i]);
    // No curve type is chosen by default, which goes with the DAC and DGS switches being off in a
    // new scan.
    EXPECT_EQ(s->dac().dacOrTcgSelection()->defaultValue(), Curve::Disabled);
    // Just outside the range of 5 to 250 on either side.
    EXPECT_FALSE(s->dgs().dgsNFL()->isValidValue(4.9));
    EXPECT_FALSE(s->dgs().dgsNFL()->isValidValue(250.1));
}

TEST_F(Calibration, TcgWizardVocabulary)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Transaction guard(true);
    // The group is read through a constant pointer, as this test changes nothing in it.
    const tcg::Params* t = scan()->tcg().tcg();
    const Words table[] = {
        { t->wizardType(), "[Parameter::WizardType]Calibration Mode",
            "[Parameter::WizardType]Calibration Mode", nullptr,
            "[Parameter::WizardType]Select the TCG calibration mode.", kShortPlay },
        { t->reflectorType(), "[Parameter::CalibrationType]Type",
            "[Parameter::CalibrationType]Calibration Type", nullptr,
            "[Parameter::CalibrationType]Select the kind of reflectors used for the TCG calibration.",
            kShortPlay },
        { t->active(), "[Parameter::Active]TCG Curves", "[Parameter::Active]TCG Curves", nullptr,
            "[Parameter::Active]Enable Time-Corrected Gain.", kShortPlay },
        { t->calGain(), "[Parameter::CalGain]TCG Cal Gain", "[Parameter::CalGain]TCG Calib Gain", nullptr,
            "[Parameter::CalGain]Gain used when calibrating the TCG curves.", kShortPlay },
        { t->hidden(), "[Parameter::Hidden]Hide TCG", "[Parameter::Hidden]Hide TCG Curves", nullptr,
            "[Parameter::Hidden]Hide the TCG curves.", 30 },
        { t->interpolate(), "[Parameter::Interpolate]Multi-Beam",
            "[Parameter::Interpolate]Multi-Beam Interpolation", nullptr,
            "[Parameter::Interpolate]Creates TCG curves for all focal laws based on existing TCG curves.",
            kShortPlay },
        { t->refTolerance(), "[Parameter::RefTolerance]Amp Tolerance",
            "[Parameter::RefTolerance]TCG Amplitude Tolerance", nullptr,
            "[Parameter::RefTolerance]Acceptable margin of error for the TCG reference amplitude.",
            kShortPlayLive },
        { t->constantGainSlope(), "[Parameter::ConstantGainSlope]Gain Increase",
            "[Parameter::ConstantGainSlope]Gain Increase", nullptr,
            "[Parameter::ConstantGainSlope]Slope of the Time Corrected Gain (TCG) curve.", kShortPlayLive },
        { t->calStatus(), "[Parameter::CalStatus]TCG Cal Status", "[Parameter::CalStatus]TCG Cal Status",
            nullptr, "[Parameter::CalStatus]Calibration status of the TCG curves.", -1 },
        { t->reflectorFirstDepth(), "[Parameter::ReflectorFirstDepth]First Depth",
            "[Parameter::ReflectorFirstDepth]First Depth", nullptr,
            "[Parameter::ReflectorFirstDepth]Depth of the first reflector (Side-Drilled Hole or Thickness).",
            kShortPlay },
        { t->reflectorInterval(), "[Parameter::ReflectorInterval]Depth Interval",
            "[Parameter::ReflectorInterval]Depth Interval", nullptr,
            "[Parameter::ReflectorInterval]Distance between each reflector, in depth. Used to increment "
            "automatically the depth, for convenience.",
            kShortPlay },
        { t->reflectorDepthTolerance(), "[Parameter::ReflectorZoneThickness]Box Height",
            "[Parameter::ReflectorZoneThickness]Box Height", nullptr,
            "[Parameter::ReflectorZoneThickness]Thickness of the zone of interest around the reflector. Any "
            "data "
            "outside this zone will not be considered.",
            kShortPlay },
    };
    // Most names here have no curve or wizard in their context, so the texts alone must tell them
    // from like-named settings of other groups.
    for (const Words& w : table)
        checkWords(w);
    QCoreApplication::removeTranslator(&translator);
    // The child order is pinned here as well as in the destruction test, so a member that is added
    // or moved has to be entered in both.
    EXPECT_EQ(childNamesOf(t),
        QStringList({ "wizardType", "reflectorType", "active", "calGain", "hidden", "interpolate",
            "refTolerance", "constantGainSlope", "calStatus", "reflectorFirstDepth", "reflectorInterval",
            "reflectorDepthTolerance" }));
    const Limits limits[] = {
        limitsOf("calGain", t->calGain()),
        limitsOf("refTolerance", t->refTolerance()),
        limitsOf("constantGainSlope", t->constantGainSlope()),
        limitsOf("reflectorFirstDepth", t->reflectorFirstDepth()),
        limitsOf("reflectorInterval", t->reflectorInterval()),
        limitsOf("reflectorDepthTolerance", t->reflectorDepthTolerance()),
    };
    // For the three reflector lengths, maximum and step are taken from the leaf itself and so left
    // open. Their default and their lower limit of 0.1 are what is checked. The maximum of the
    // calibration gain is that of the scan's gain.
    const Limits expected[] = {
        { "calGain", 0.0, 0.0, scan()->gain().gain()->max().value(), limits[0].step, -1 },
        { "refTolerance", 10.0, 0.5, 50.0, 0.5, -1 },
        { "constantGainSlope", 0.01, 0.0, DBL_MAX, 0.01, 4 },
        { "reflectorFirstDepth", 10.0, 0.1, limits[3].max, limits[3].step, -1 },
        { "reflectorInterval", 10.0, 0.1, limits[4].max, limits[4].step, -1 },
        { "reflectorDepthTolerance", 5.0, 0.1, limits[5].max, limits[5].step, -1 },
    };
    for (size_t i = 0; i < std::size(limits); ++i)
        checkLimits(limits[i], expected[i]);
    // The lower end of 0.5 is valid and 0.4 is not, so the limit belongs to the range. The values
    // after it lie just outside the other limits.
    EXPECT_TRUE(t->refTolerance()->isValidValue(0.5));
    EXPECT_FALSE(t->refTolerance()->isValidValue(0.4));
    EXPECT_FALSE(t->refTolerance()->isValidValue(50.5));
    EXPECT_FALSE(t->reflectorFirstDepth()->isValidValue(0.09));
    EXPECT_FALSE(t->calGain()->isValidValue(-0.1));
    // The starting choices: side-drilled holes, with the curves off, not hidden and not
    // interpolated.
    EXPECT_EQ(t->reflectorType()->value(), enums::wizard::ReferenceType::DepthSDH);
    EXPECT_FALSE(t->active()->value().value());
    EXPECT_FALSE(t->hidden()->value().value());
    EXPECT_FALSE(t->interpolate()->value().value());
}

TEST_F(Calibration, VelocityWizardVocabulary)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Transaction guard(true);
    // The same group that the scan uses for its velocity, so the defaults checked here are those
    // the wizard starts with.
    const velocity::common::Params* v = scan()->paths().velocityWizard();
    const Words table[] = {
        { v->calibrationType(), "[Parameter::CalibrationType]Type",
            "[Parameter::CalibrationType]Calibration Type", nullptr,
            "[Parameter::CalibrationType]Select the kind of reflectors used for the velocity calibration.",
            kShortPlay },
        // The kind's text is a list member's: no parameter context.
        { v->firstReflector(), "[Parameter::ReflectorOne]Depth SDH 1", "[Parameter::ReflectorOne]Depth SDH 1",
            nullptr,
            "[Parameter::ReflectorOne]Position of the first reflector. First reference Radius (Path), SDH "
            "(Depth) "
            "or Thickness (Depth).",
            kShortPlay },
        { v->secondReflector(), "[Parameter::ReflectorTwo]Depth SDH 2",
            "[Parameter::ReflectorTwo]Depth SDH 2", nullptr,
            "[Parameter::ReflectorTwo]Position of the second reflector. Second reference Radius (Path), SDH "
            "(Depth) or Thickness (Depth).",
            kShortPlay },
        { v->firstGateAmplitude(), "[Parameter::GatesAmplitude]Gate Level",
            "[Parameter::GatesAmplitude]Gate Level", nullptr,
            "[Parameter::GatesAmplitude]Amplitude level of the gate in the A-scan view.", kShortPlayLive },
        { v->secondGateAmplitude(), "[Parameter::GatesAmplitude]Gate Level",
            "[Parameter::GatesAmplitude]Gate Level", nullptr, nullptr, kShortPlayLive },
        { v->velocityCalibrationStatus(), "[Parameter::CalStatus]Velocity Cal Status",
            "[Parameter::CalStatus]Velocity Calibration Status", nullptr,
            "[Parameter::CalStatus]Indicates whether the velocity calibration is valid.", kShortPlayLive },
    };
    // The kind of reflector is translated under a context that does not begin with "Parameter::",
    // so the translator leaves it as it is. That is why the reflector names show a single bracket
    // in front.
    for (const Words& w : table)
        checkWords(w);
    const struct
    {
        const param::Param* param;
        const char* shortName;
        const char* description;
    } gates[] = {
        { v->firstGateStart(), "[Parameter::GateOneStart]Gate 1 Start",
            "[Parameter::GateOneStart]Indicates the start position of the first gate." },
        { v->firstGateRange(), "[Parameter::GateOneRange]Gate 1 Range",
            "[Parameter::GateOneRange]Indicates the range of the first gate." },
        { v->secondGateStart(), "[Parameter::GateTwoStart]Gate 2 Start",
            "[Parameter::GateTwoStart]Indicates the start position of the second gate." },
        { v->secondGateRange(), "[Parameter::GateTwoRange]Gate 2 Range",
            "[Parameter::GateTwoRange]Indicates the range of the second gate." },
    };
    // All four gate positions have the same flags, including the live one, so the flags stand in
    // the loop and not in the table.
    for (const auto& g : gates) {
        SCOPED_TRACE(g.shortName);
        EXPECT_EQ(g.param->uiNameShort(), QString::fromUtf8(g.shortName));
        EXPECT_EQ(g.param->helpString(), QString::fromUtf8(g.description));
        EXPECT_EQ(int(g.param->widgetProperties()), kShortPlayLive);
    }
    // The beam extractors keep their texts though the groups hold plain
    // leaves.
    velocity::linear::BeamExtractor beam(nullptr, QStringLiteral("extractor"));
    // Neither extractor belongs to a group: they have no parent, live on the stack and are made
    // only to be asked for their texts.
    velocity::sectorial::BeamExtractor angle(nullptr, QStringLiteral("extractor"));
    // The linear scan picks a beam by its number and the sectorial one by its angle, so the two
    // classes share a context and differ in name.
    EXPECT_EQ(beam.uiNameShort(), QStringLiteral("[Parameter::BeamExtractor]Beam"));
    EXPECT_EQ(beam.helpString(),
        QStringLiteral(
            "[Parameter::BeamExtractor]Number of the reference beam that will be used to calibrate the "
            "velocity."));
    EXPECT_EQ(angle.uiNameLong(), QStringLiteral("[Parameter::BeamExtractor]Angle"));
    EXPECT_EQ(int(angle.widgetProperties()), kShortPlayLive);
    // The extractors were asked before this point, as their expected texts include the context
    // too.
    QCoreApplication::removeTranslator(&translator);

    // Without the translator the same name comes out without brackets, which shows that they were
    // not part of the text.
    EXPECT_EQ(v->firstReflector()->uiNameShort(), QStringLiteral("Depth SDH 1"));
    // Both gate levels are of one class, which is why their names and context in the table are
    // alike.
    EXPECT_EQ(v->firstGateAmplitude()->className(), v->secondGateAmplitude()->className());
    const Limits limits[] = {
        limitsOf("firstReflector", v->firstReflector()),
        limitsOf("secondReflector", v->secondReflector()),
        limitsOf("firstGateStart", v->firstGateStart()),
        limitsOf("firstGateRange", v->firstGateRange()),
        limitsOf("secondGateStart", v->secondGateStart()),
        limitsOf("secondGateRange", v->secondGateRange()),
        limitsOf("firstGateAmplitude", v->firstGateAmplitude()),
    };
    // Starts and ranges of the gates share the limits 0 to 32000.1 and the step of 0.25. The upper
    // limit of the level is 100, the display range in use. The maximum of the reflector positions
    // is left open.
    const Limits expected[] = {
        { "firstReflector", 50.0, 0.1, limits[0].max, 0.01, -1 },
        { "secondReflector", 100.0, 0.1, limits[1].max, 0.01, -1 },
        { "firstGateStart", 10.0, 0.0, 32000.1, 0.25, -1 },
        { "firstGateRange", 5.0, 0.0, 32000.1, 0.25, -1 },
        { "secondGateStart", 30.0, 0.0, 32000.1, 0.25, -1 },
        { "secondGateRange", 5.0, 0.0, 32000.1, 0.25, -1 },
        { "firstGateAmplitude", 25.0, 0.0, 100.0, limits[6].step, -1 },
    };
    for (size_t i = 0; i < std::size(limits); ++i)
        checkLimits(limits[i], expected[i]);
    // The upper end is valid and one tenth more is not, so the limit belongs to the range.
    EXPECT_TRUE(v->firstGateStart()->isValidValue(32000.1));
    EXPECT_FALSE(v->firstGateStart()->isValidValue(32000.2));
    EXPECT_FALSE(v->firstReflector()->isValidValue(0.09));
    EXPECT_EQ(v->firstReflector()->value().value(), 50.0);
    EXPECT_EQ(v->secondGateStart()->value().value(), 30.0);
}

// A guard given the scan's calibration inputs depends on the acquisition
// settings and, through the probe selections, on the selected probe; taken
// off the selections it no longer depends on the probe.
TEST_F(Calibration, AGuardWatchingTheCalibrationInputsFollowsTheScanAndItsProbe)
{
    Scan* s = scan();
    Transaction t;
    // The watcher is made under the scan but deleted by hand at the end, so that the scan is not
    // left with it.
    auto* guard = new param::Watcher(s, QStringLiteral("testCalibrationGuard"));
    // Looked up once and compared by address afterwards. The probe must therefore stay the same
    // for the length of the test.
    param::Param* frequency = s->probeTx()->findChild(QStringLiteral("frequency"), 0);
    ASSERT_NE(frequency, nullptr);
    s->watchCalibrationInputs(guard);
    // Three kinds of input stand for the rest: a setting of the scan itself, a derived velocity,
    // and a leaf of the probe that is reached through the probe selection.
    EXPECT_TRUE(guard->dependencySet().contains(s->elements().pitchCatch()));
    EXPECT_TRUE(guard->dependencySet().contains(s->paths().velocity()));
    EXPECT_TRUE(guard->dependencySet().contains(frequency));
    s->unwatchCalibrationInputs(guard);
    // Only the link to the probe is checked after the removal; whether the scan's own settings are
    // still watched is left open here.
    EXPECT_FALSE(guard->dependencySet().contains(frequency));
    delete guard;
}
