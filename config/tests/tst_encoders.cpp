// The encoders: placement by time or on the grid, the grid each axis
// derives, the frame numbering, the encoding-area transform, the kinds of
// encoder, the reset on acquisition start and older documents.
#include "filefixture.h"

#include "config/configuserstate.h"
#include "config/geometry/part.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderaxisname.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoderencodingspeedbfmax.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderid.h"
#include "config/inspection/encoderincalibration.h"
#include "config/inspection/encoderinvert.h"
#include "config/inspection/encoderphysrangestart.h"
#include "config/inspection/encoderphysrangestop.h"
#include "config/inspection/encoderphystolerance.h"
#include "config/inspection/encoderresetposition.h"
#include "config/inspection/encoderresetpositionto.h"
#include "config/inspection/encoderresolution.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/encodertickwidth.h"
#include "config/inspection/encodertype.h"
#include "config/inspection/encodersconfigname.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersarearotation.h"
#include "config/inspection/encodersareatransform.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encodersnullcontextmatrix.h"
#include "config/inspection/encodersrecordingduration.h"
#include "config/encoderstempcontextmatrix.h"
#include "config/inspection/encoderstimedrecording.h"
#include "config/legacyfilepatcher.h"
#include "paramsys/paramdoc.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtEndian>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace filetest;
using Enc = config::EncodersConfig;
using Axis = config::EncodersConfig::Encoder;
using SetupE = enums::Encoder::Setup::E;

namespace {

// Gives the tests one open configuration file and shortcuts into its encoder branch. The tests
// change values in one transaction and mostly read the derived ones in a later one.
class Encoders : public FileFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because addFile works on what it prepares.
        FileFixture::SetUp();
        file = addFile(QStringLiteral("a.utcfg"));
        cfg = file->config();
        enc = cfg->encoders();
        scan = enc->scanAxis();
        index = enc->indexAxis();
    }
    // Switches the encoding set-up in a transaction that has ended by the time the call returns.
    // The tests call it before they open a guard of their own.
    void setSetup(SetupE s)
    {
        Transaction guard;
        enc->setup()->setValue(s);
    }
    // These pointers are borrowed from the file tree. Once a test removes the file from its list,
    // none of them may be used again.
    File* file = nullptr;
    config::Config* cfg = nullptr;
    Enc* enc = nullptr;
    Axis* scan = nullptr;
    Axis* index = nullptr;
};

} // namespace

TEST_F(Encoders, TimeBasedHasOneFrameAndOnlyTheTimedRecordingApplies)
{
    Transaction guard;
    EXPECT_EQ(enc->frameQty()->value().value(), 1u);
    EXPECT_TRUE(enc->timedRecording()->isApplicable());
    EXPECT_TRUE(enc->timedRecording()->isShown());
    EXPECT_FALSE(enc->recordingDuration()->isApplicable());
    // The casts give the entries one common pointer type, without which the braced list could not
    // be deduced.
    for (const param::Param* p : {static_cast<const param::Param*>(scan), static_cast<const param::Param*>(index),
                                  static_cast<const param::Param*>(enc->encAreaRotation()),
                                  static_cast<const param::Param*>(enc->name())})
        EXPECT_FALSE(p->isApplicable()) << p->objectName().toStdString();
    // Applicability follows at once: the duration applies within the same transaction, with no
    // commit in between.
    enc->timedRecording()->setValue(true);
    EXPECT_TRUE(enc->recordingDuration()->isApplicable());
    EXPECT_EQ(enc->recordingDuration()->uiLeaf()->unit(), param::UnitSecond);
    // An unused axis accepts position 0 only.
    EXPECT_TRUE(enc->isInPhysRange(0.0, 0.0));
    EXPECT_FALSE(enc->isInPhysRange(1.0, 0.0));
}

// Checks the figures derived from default settings, first with the scan axis alone and then with
// both axes.
TEST_F(Encoders, DefaultGridOfBothAxes)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    {
        Transaction guard;
        EXPECT_FALSE(enc->timedRecording()->isApplicable());
        EXPECT_TRUE(scan->isApplicable());
        EXPECT_FALSE(index->isApplicable());
        EXPECT_DOUBLE_EQ(scan->resolution()->value().value(), 14.0);
        EXPECT_DOUBLE_EQ(scan->step()->value().value(), 1.0);
        // A distance of 100 at step 1 has a frame at both ends, hence 100 / 1 + 1 = 101.
        EXPECT_EQ(scan->frameQty()->value().value(), 101u);
        EXPECT_EQ(enc->frameQty()->value().value(), 101u);
        EXPECT_DOUBLE_EQ(scan->firstFramePos()->value().value(), 0.0);
        EXPECT_DOUBLE_EQ(scan->stop()->value().value(), 100.0);
        // Half a tick: at resolution 14 a tick is 1/14 wide, so the tolerance is about 0.0357. It
        // widens the accepted range at both ends.
        const double tol = 0.5 / 14.0;
        EXPECT_NEAR(scan->physTolerance()->value().value(), 0.0357, 1e-4);
        EXPECT_DOUBLE_EQ(scan->physRangeStart()->value().value(), -tol);
        EXPECT_DOUBLE_EQ(scan->physRangeStop()->value().value(), 100.0 + tol);
        EXPECT_EQ(scan->id()->value().value(), enums::Encoder::AxisId::Scan);
        EXPECT_EQ(index->id()->value().value(), enums::Encoder::AxisId::Index);
    }
    setSetup(enums::Encoder::Setup::ScanAndIndexAxes);
    Transaction guard;
    // Five frames from 0 to 100 put the index positions 25 apart: 0, 25, 50, 75 and 100.
    EXPECT_EQ(index->frameQty()->value().value(), 5u);
    EXPECT_DOUBLE_EQ(index->physTolerance()->value().value(), 2.0);
    EXPECT_DOUBLE_EQ(index->physRangeStart()->value().value(), -2.0);
    EXPECT_DOUBLE_EQ(index->physRangeStop()->value().value(), 102.0);
    // The total is the product of the two axes, 101 * 5.
    EXPECT_EQ(enc->frameQty()->value().value(), 505u);
    // Scan positions run fastest in the numbering. Scan 10 is cell 10 and index 50 is cell 50 / 25
    // = 2, so the frame is 2 * 101 + 10 = 212.
    EXPECT_EQ(enc->frameIdAt(10.0, 50.0), 212u);
    EXPECT_TRUE(enc->isInPhysRange(100.0, 101.9));
    // The upper end of the range is exclusive: 102.0 equals the range stop and is refused, while
    // 101.9 passes.
    EXPECT_FALSE(enc->isInPhysRange(100.0, 102.0));
    // The scan range ends at about 100.0357, so 100.1 lies outside it although the index position
    // is fine.
    EXPECT_FALSE(enc->isInPhysRange(100.1, 0.0));
    EXPECT_FALSE(index->coverage()->isApplicable());
}

// Walks one axis through Span and Spots coverage, then through the two-way link between stop and
// distance.
TEST_F(Encoders, CellsAndStopFollowCoverage)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    {
        Transaction guard;
        scan->coverage()->setValue(enums::Encoder::Coverage::Span);
    }
    {
        Transaction guard;
        // With Span the cells fill the distance side by side, so 100 / 1 gives 100 frames, without
        // the extra one that Spots counts for the far end. The first frame sits in the middle of
        // its cell, at 0.5, and no tolerance is added.
        EXPECT_EQ(scan->frameQty()->value().value(), 100u);
        EXPECT_DOUBLE_EQ(scan->firstFramePos()->value().value(), 0.5);
        EXPECT_DOUBLE_EQ(scan->physTolerance()->value().value(), 0.0);
        EXPECT_EQ(scan->frameIndexAt(0.99), 0);
        // A position on the border of two cells belongs to the upper one.
        EXPECT_EQ(scan->frameIndexAt(1.0), 1);
        scan->coverage()->setValue(enums::Encoder::Coverage::Spots);
    }
    {
        Transaction guard;
        // With Spots a cell is centred on its grid position, so cell 0 starts at -0.5, and that
        // border still belongs to it.
        EXPECT_EQ(scan->frameIndexAt(-0.5), 0);
        // A position before the first cell gives a negative number and is not pulled up to 0, so
        // callers have to expect -1.
        EXPECT_EQ(scan->frameIndexAt(-0.51), -1);
        EXPECT_DOUBLE_EQ(scan->roundToGrid(3.4), 3.0);
        // A huge position clamps instead of overflowing the cell number.
        EXPECT_EQ(scan->frameIndexAt(1e300), std::numeric_limits<int>::max());
        // A distance that is not a whole number of steps is cut down: 99 whole steps fit into
        // 99.9, which makes 100 frames, and stop reports the last one at 99.0 instead of 99.9.
        scan->distance()->setValue(99.9);
    }
    {
        Transaction guard;
        EXPECT_EQ(scan->frameQty()->value().value(), 100u);
        EXPECT_DOUBLE_EQ(scan->stop()->value().value(), 99.0);
        scan->start()->setValue(10.0);
    }
    Transaction guard;
    // Stop holds no figure of its own. Setting it writes the distance, here 50 - 10 = 40, and the
    // result tells whether anything changed.
    EXPECT_TRUE(scan->stop()->setValue(datatype::Position(50.0)));
    EXPECT_DOUBLE_EQ(scan->distance()->value().value(), 40.0);
    // Setting the same stop again changes nothing and therefore returns false.
    EXPECT_FALSE(scan->stop()->setValue(datatype::Position(50.0)));
    // Since stop writes through to the distance, a lock on the distance has to block it too.
    // Otherwise 70 would turn the distance into 60.
    scan->distance()->setLockState(param::Param::LOCKED);
    EXPECT_FALSE(scan->stop()->setValue(datatype::Position(70.0)));
    EXPECT_DOUBLE_EQ(scan->distance()->value().value(), 40.0);
}

// Maps a point through the encoding area's transform and through the full stack, then tries the
// rotation limits of pipes and plates.
TEST_F(Encoders, EncodingAreaTransformAndRotationLimits)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    {
        Transaction guard;
        enc->encAreaCLPos()->setValue(100.0);
        enc->encAreaCLOffset()->setValue(20.0);
        enc->encAreaRotation()->setValue(90.0);
    }
    {
        Transaction guard;
        // The 90 degree turn carries +y onto +x, so (0, 10) becomes (10, 0). The offset of 20 is
        // then added along x and the position of 100 along y, giving (30, 100).
        const Eigen::Vector3d p = enc->eaTransform()->map(Eigen::Vector3d(0.0, 10.0, 0.0));
        // The comparison allows a small error because the sine and cosine of 90 degrees are not
        // exact in floating point.
        EXPECT_NEAR(p.x(), 30.0, 1e-9);
        EXPECT_NEAR(p.y(), 100.0, 1e-9);
        EXPECT_NEAR(p.z(), 0.0, 1e-9);
        const param::TransformStack stack = enc->transform(nullptr);
        // Without a context the stack starts at the null context matrix, whose parent is the area
        // transform. Mapping through the stack must therefore agree with the direct mapping above.
        EXPECT_EQ(stack.first(), enc->nullContextMatrix());
        EXPECT_EQ(enc->nullContextMatrix()->parentTransform(nullptr), enc->eaTransform());
        const Eigen::Vector3d q = stack.mapToReference(Eigen::Vector3d(0.0, 10.0, 0.0));
        EXPECT_NEAR(q.x(), 30.0, 1e-9);
        EXPECT_NEAR(q.y(), 100.0, 1e-9);
    }
    struct Case { bool pipe; double angle; bool valid; };
    // In this table a pipe accepts the quarter turns and refuses 45 degrees. A plate takes any of
    // the angles from -360 to 360 and refuses 361.
    const Case cases[] = {{true, 0.0, true}, {true, 90.0, true}, {true, 180.0, true}, {true, 270.0, true},
                          {true, 45.0, false}, {false, -360.0, true}, {false, 45.0, true}, {false, 360.0, true},
                          {false, 361.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Transaction guard;
        cfg->part()->geometry()->setValue(c.pipe ? enums::Part::Geometry::OutsidePipe : enums::Part::Geometry::Plate);
        // Confirms that the geometry took effect. Otherwise the angle would be judged by the rules
        // of the other kind of part.
        ASSERT_EQ(cfg->part()->isPipe(), c.pipe);
        enc->encAreaRotation()->setValue(c.angle);
        EXPECT_EQ(enc->encAreaRotation()->isValid(), c.valid);
    }
}

// A context matrix can outlive the configuration it refers to. It then has to answer with null and
// the identity instead of following a dead pointer.
TEST_F(Encoders, TemporaryContextForgetsAConfigurationThatIsGone)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    {
        Transaction guard;
        enc->encAreaCLPos()->setValue(100.0);
    }
    // Made and taken down inside a transaction, as parameters are.
    std::unique_ptr<Enc::TempContextMatrix> context;
    {
        Transaction guard;
        context = std::make_unique<Enc::TempContextMatrix>(cfg, 1.0, 2.0);
        EXPECT_NE(context->ownerConfig(), nullptr);
        EXPECT_EQ(context->ownerConfig(), context->contextConfig());
        // The context's own shift of (1, 2) comes on top of the area position of 100 along y, so
        // the origin lands at (1, 102).
        const Eigen::Vector3d p = enc->transform(context.get()).mapToReference(Eigen::Vector3d(0.0, 0.0, 0.0));
        EXPECT_NEAR(p.x(), 1.0, 1e-9);
        EXPECT_NEAR(p.y(), 102.0, 1e-9);
        Transaction::validateAndCommitOrCancel();
    }
    {
        Transaction guard;
        // This takes the configuration away while the context is still alive. The fixture's
        // pointers into the file are not used past this point.
        files()->removeChild(file);
    }
    Transaction guard;
    EXPECT_EQ(context->contextConfig(), nullptr);
    EXPECT_EQ(context->ownerConfig(), nullptr);
    EXPECT_EQ(context->parentTransform(nullptr), nullptr);
    // The translation went with the configuration: the identity is left.
    const Eigen::Vector3d q =
        param::TransformStack(context.get(), nullptr).mapToReference(Eigen::Vector3d(5.0, 6.0, 7.0));
    EXPECT_EQ(q, Eigen::Vector3d(5.0, 6.0, 7.0));
    // Wrapping the identity in a Matrix4d turns Eigen's lazy expression into a real matrix that
    // can be compared with the value.
    EXPECT_EQ(context->value(), Eigen::Matrix4d(Eigen::Matrix4d::Identity()));
    // Released by hand while the guard is open. The guard is declared after the context, so at the
    // end of the test it would go first and the context would be destroyed outside a transaction.
    context.reset();
}

// Checks which encoder types each axis accepts, which leaves a Manual index axis still uses, and
// how the unit's feature list decides about differential encoders.
TEST_F(Encoders, KindsOfEncoder)
{
    setSetup(enums::Encoder::Setup::ScanAndIndexAxes);
    QString reason;
    {
        Transaction guard;
        // Manual is refused on the scan axis but accepted on the index axis a few lines down.
        scan->encoderType()->setValue(enums::Encoder::Type::Manual);
        EXPECT_FALSE(scan->encoderType()->isValid());
        // Puts the scan axis back to an ordinary type, so that the index axis is judged on its own
        // choice.
        scan->encoderType()->setValue(enums::Encoder::Type::Quadrature);
        index->encoderType()->setValue(enums::Encoder::Type::Manual);
        EXPECT_TRUE(index->encoderType()->isValid());
        // A Manual axis takes a fixed tick width instead of one derived from its resolution, which
        // is hidden here along with the invert switch.
        EXPECT_DOUBLE_EQ(index->tickWidth()->value().value(), 0.0001);
        EXPECT_FALSE(index->resolution()->isShown());
        EXPECT_FALSE(index->invert()->isShown());
        EXPECT_FALSE(index->resetPositionTo()->isApplicable());
        EXPECT_TRUE(scan->resetPositionTo()->isApplicable());

        // The scan axis is still Quadrature at this point, so the two hardware types differ and
        // the check must give the reason for its refusal.
        index->encoderType()->setValue(enums::Encoder::Type::Differential);
        reason = QLatin1String("");
        EXPECT_FALSE(index->encoderType()->isValid(reason));
        EXPECT_EQ(reason, QStringLiteral("Hardware encoders must be of same kind."));
        // Now both axes are of the same kind, which removes the mismatch. What remains to refuse
        // them is the device.
        scan->encoderType()->setValue(enums::Encoder::Type::Differential);
        // The unit (none selected here) does not offer differential encoders.
        EXPECT_FALSE(index->encoderType()->isValid());
        EXPECT_FALSE(scan->encoderType()->isValid());
    }
    // A unit whose features list differential encoders.
    device::UT* unit = addUnit();
    File* second = addFile(QStringLiteral("b.utcfg"));
    Enc* other = second->config()->encoders();
    Transaction guard;
    ASSERT_EQ(config::Inspection::selectedDevice(other), unit);
    other->setup()->setValue(enums::Encoder::Setup::ScanAndIndexAxes);
    other->scanAxis()->encoderType()->setValue(enums::Encoder::Type::Differential);
    other->indexAxis()->encoderType()->setValue(enums::Encoder::Type::Differential);
    // The refusal is checked before the feature is listed, so that the later acceptance can only
    // come from the entries added below.
    EXPECT_FALSE(other->scanAxis()->encoderType()->isValid());
    // The unit has its own (empty) features branch: list the encoder there.
    param::Param* features = unit->findChild(QStringLiteral("features"), 1);
    if (!features)
        features = new param::Param(unit, QStringLiteral("features"));
    // The new parameters are handed to their parents and belong to them from then on, so the bare
    // news need no delete. Together they form the path features, encoder, settings, DF.
    auto* encoder = new param::Param(features, QStringLiteral("encoder"));
    new param::Param(new param::Param(encoder, QStringLiteral("settings")), QStringLiteral("DF"));
    // No commit lies between adding the feature and this check: validity is worked out from the
    // tree as it stands.
    EXPECT_TRUE(other->scanAxis()->encoderType()->isValid());
    EXPECT_TRUE(other->indexAxis()->encoderType()->isValid());
}

// Tick width and resolution are reciprocals, and only the resolution is stored. Setting the width
// therefore writes 1 / width to the resolution.
TEST_F(Encoders, TickWidthWritesTheResolution)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    Transaction guard;
    // The value is multiplied by 1e6 before the comparison, so the tolerance of 0.05 applies to
    // the scaled figure.
    EXPECT_NEAR(scan->encodingSpeedBFMax()->value().value() * 1e6, 11595.5, 0.05);
    EXPECT_EQ(scan->encodingSpeedBFMax()->uiLeaf()->unit(), param::UnitMillimetrePerSecond);
    // 1 / 0.05 gives a resolution of 20, and 0.25 below gives 4.
    EXPECT_TRUE(scan->tickWidth()->setValue(datatype::Length(0.05)));
    EXPECT_DOUBLE_EQ(scan->resolution()->value().value(), 20.0);
    EXPECT_TRUE(scan->tickWidth()->setValue(datatype::Length(0.25)));
    EXPECT_DOUBLE_EQ(scan->resolution()->value().value(), 4.0);
    EXPECT_DOUBLE_EQ(scan->tickWidth()->value().value(), 0.25);
    EXPECT_FALSE(scan->tickWidth()->setValue(datatype::Length(0.25)));
    // Zero has no reciprocal and a negative width makes no grid, so both are refused and the
    // resolution stays at 4.
    EXPECT_FALSE(scan->tickWidth()->setValue(datatype::Length(0.0)));
    EXPECT_FALSE(scan->tickWidth()->setValue(datatype::Length(-1.0)));
    EXPECT_DOUBLE_EQ(scan->resolution()->value().value(), 4.0);
    // The lock sits on the resolution, yet it must stop the tick width as well. Without that, 0.5
    // would write a resolution of 2.
    scan->resolution()->setLockState(param::Param::LOCKED);
    EXPECT_FALSE(scan->tickWidth()->setValue(datatype::Length(0.5)));
    EXPECT_DOUBLE_EQ(scan->resolution()->value().value(), 4.0);
}

// Follows the reset flag through the user states, then shows which target position it resets to
// when the start and the user's own target compete.
TEST_F(Encoders, ResetOnAcquisitionStart)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    // Each state change gets its own transaction, so that it is committed before the next step
    // looks at its effect.
    auto setState = [&](enums::UserState::E s) {
        Transaction guard;
        cfg->userState()->setValue(s);
    };
    // Reads the reset flag and clears it in one go. The flag stays set until someone clears it, so
    // without the clearing a later call would report an old reset again.
    auto fired = [&] {
        Transaction guard;
        const bool was = scan->resetPosition()->value().value();
        scan->resetPosition()->setValue(false);
        return was;
    };
    setState(enums::UserState::Play);
    ASSERT_EQ(cfg->userState()->committedState(), enums::UserState::Play);
    EXPECT_TRUE(fired());
    setState(enums::UserState::Pause);
    // Pausing does not reset the position, and neither does resuming from the pause below.
    // Otherwise an interrupted scan would lose its place.
    EXPECT_FALSE(fired());
    setState(enums::UserState::Play);
    EXPECT_FALSE(fired());
    setState(enums::UserState::Record);
    // Going from Play to Record starts an acquisition, so the axis is reset although it was
    // already running.
    EXPECT_TRUE(fired());
    // Back to Stop, so that the Play further down counts as a fresh start.
    setState(enums::UserState::Stop);

    // The reset position follows a newer start and keeps a newer own value.
    {
        Transaction guard;
        scan->start()->setValue(5.0);
    }
    {
        Transaction guard;
        // No target has been set by hand yet, so it follows the start to 5.
        EXPECT_DOUBLE_EQ(scan->resetPositionTo()->value().value(), 5.0);
        scan->resetPositionTo()->setValue(7.0);
    }
    {
        Transaction guard;
        // An unrelated edit must not disturb the target: after the distance changes, the user's 7
        // still stands.
        scan->distance()->setValue(50.0);
    }
    {
        Transaction guard;
        EXPECT_DOUBLE_EQ(scan->resetPositionTo()->value().value(), 7.0);
        // This start is newer than the target of 7, so the target moves to 6.
        scan->start()->setValue(6.0);
    }
    {
        Transaction guard;
        EXPECT_DOUBLE_EQ(scan->resetPositionTo()->value().value(), 6.0);
    }

    // On a Manual index axis every reset takes the start again, though the
    // user set the target later; the scan axis keeps the user's target.
    setSetup(enums::Encoder::Setup::ScanAndIndexAxes);
    {
        Transaction guard;
        index->encoderType()->setValue(enums::Encoder::Type::Manual);
        index->start()->setValue(3.0);
    }
    {
        // The session resets each breaker once it has passed the reset on; a
        // breaker left broken hears of no further start.
        Transaction guard;
        index->resetPosition()->setValue(false);
        scan->resetPosition()->setValue(false);
        // Both targets are set after their starts, so by the newer-wins rule 9 and 8 hold until
        // the acquisition begins.
        index->resetPositionTo()->setValue(9.0);
        scan->resetPositionTo()->setValue(8.0);
    }
    {
        Transaction guard;
        // Shows that the user's value is in force before Play. Without this the later 3 could
        // simply mean that 9 was never accepted.
        EXPECT_DOUBLE_EQ(index->resetPositionTo()->value().value(), 9.0);
    }
    setState(enums::UserState::Play);
    {
        Transaction guard;
        EXPECT_TRUE(index->resetPosition()->value().value());
        // The Manual index axis drops 9 for its start of 3, while the scan axis keeps 8 although
        // its own start is 6.
        EXPECT_DOUBLE_EQ(index->resetPositionTo()->value().value(), 3.0);
        EXPECT_DOUBLE_EQ(scan->resetPositionTo()->value().value(), 8.0);
    }
}

// Turns freshly written XML into older versions by hand, loads it, and checks both the migrated
// values and that the caller's elements stay as they were.
TEST_F(Encoders, OlderDocumentsMigrateWithoutTouchingTheCallersDocument)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    // Taken from the live configuration, so the elements are in the current format and the version
    // checks below pin it.
    param::ParamDoc doc(cfg, param::ParamDoc::normal);
    QDomElement encoders = doc.documentElement().firstChildElement(QStringLiteral("encoders"));
    ASSERT_FALSE(encoders.isNull());
    QDomElement setup = encoders.firstChildElement(QStringLiteral("setup"));
    QDomElement scanElement = encoders.firstChildElement(QStringLiteral("scanAxis"));
    EXPECT_EQ(setup.attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_EQ(scanElement.attribute(QStringLiteral("ver")), QStringLiteral("3"));
    EXPECT_FALSE(encoders.hasAttribute(QStringLiteral("ver")));

    // "None" of version 1 is time-based.
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    // A QDomElement is a handle on a shared node, so these edits change the document itself. The
    // text kept for comparison is therefore taken only after them.
    setup.setAttribute(QStringLiteral("ver"), 1);
    setup.setAttribute(QStringLiteral("leafValue"), QStringLiteral("None"));
    {
        Transaction guard;
        enc->setup()->loadXml(setup);
        EXPECT_EQ(enc->setup()->value().value(), enums::Encoder::Setup::TimeBased);
        // The loader translates the old name on its own side; the element that was passed in must
        // still say None.
        EXPECT_EQ(setup.attribute(QStringLiteral("leafValue")), QStringLiteral("None"));
    }

    // A version-1 axis: no reset position, no coverage.
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    // The deep clone is detached from the document, so ageing it by removing children leaves the
    // original scan axis complete.
    QDomElement old = scanElement.cloneNode(true).toElement();
    old.setAttribute(QStringLiteral("ver"), 1);
    old.removeChild(old.firstChildElement(QStringLiteral("resetPositionTo")));
    old.removeChild(old.firstChildElement(QStringLiteral("coverage")));
    old.firstChildElement(QStringLiteral("start")).setAttribute(QStringLiteral("leafValue"), QStringLiteral("12"));
    const QString before = doc.toString();
    const int childCount = old.childNodes().count();
    {
        Transaction guard;
        // Set to something other than the expected result first. Otherwise Spots after the load
        // might just be the value that was there before.
        scan->coverage()->setValue(enums::Encoder::Coverage::Span);
        scan->loadXml(old);
    }
    Transaction guard;
    EXPECT_DOUBLE_EQ(scan->start()->value().value(), 12.0);
    // The old axis has no reset position, so it is taken from the start stored in the same
    // element, 12.
    EXPECT_DOUBLE_EQ(scan->resetPositionTo()->value().value(), 12.0);
    EXPECT_EQ(scan->coverage()->value().value(), enums::Encoder::Coverage::Spots);
    // Migration has to supply the lacking children somewhere. An unchanged count shows that they
    // were not added to the caller's element.
    EXPECT_EQ(old.childNodes().count(), childCount);
    EXPECT_EQ(doc.toString(), before);

    // Version 2 lacks only the coverage.
    scan->coverage()->setValue(enums::Encoder::Coverage::Span);
    old.setAttribute(QStringLiteral("ver"), 2);
    // Only the version number differs from the previous load, so this proves that version 2 also
    // passes through the coverage step.
    scan->loadXml(old);
    EXPECT_EQ(scan->coverage()->value().value(), enums::Encoder::Coverage::Spots);
}

// The name is stored before the set-up that makes it apply: a file saved
// encoded and opened afresh keeps it, as every leaf the set-up governs.
TEST_F(Encoders, TheNameOfAnEncodedSetUpComesBackAfterSaveAndReopen)
{
    {
        Transaction guard;
        enc->setup()->setValue(enums::Encoder::Setup::ScanAxisOnly);
        // The name does not apply while the set-up is time-based, so the encoded set-up is chosen
        // first.
        enc->name()->setValue(QStringLiteral("weld crawler"));
        file->saveAs(path(QStringLiteral("named.utcfg")), true);
    }
    File* reopened = nullptr;
    {
        Transaction guard;
        files()->removeChild(file);
        // Completes the removal before the new file is created and the same path is opened again,
        // while the guard stays in scope.
        ASSERT_TRUE(Transaction::finish());
        reopened = static_cast<File*>(files()->addChild());
        reopened->load(path(QStringLiteral("named.utcfg")));
    }
    Transaction guard;
    // Fetched anew from the reopened file, because the fixture's pointers belong to the one that
    // was removed.
    const Enc* again = reopened->config()->encoders();
    EXPECT_EQ(again->setup()->value().value(), enums::Encoder::Setup::ScanAxisOnly);
    EXPECT_EQ(again->name()->value().value(), QStringLiteral("weld crawler"));
}

// Feeds in steps and resolutions that cannot serve as divisors and expects the derived leaves to
// fall back to finite values.
TEST_F(Encoders, UnusableStepOrResolutionGivesFiniteValues)
{
    setSetup(enums::Encoder::Setup::ScanAndIndexAxes);
    struct Case { double step; double resolution; };
    // One of the two figures is bad in each case while the other stays usable, so a failure points
    // to its cause.
    const Case cases[] = {{0.0, 14.0}, {-1.0, 14.0}, {NAN, 14.0}, {1.0, 0.0}, {1.0, -3.0}, {1.0, INFINITY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.resolution);
        {
            Transaction guard; // stopped: committed without validation
            scan->step()->setValue(c.step);
            scan->resolution()->setValue(c.resolution);
        }
        Transaction guard;
        // The leaves have different types, so the list names their common base explicitly.
        for (const param::Leaf* leaf : std::initializer_list<const param::Leaf*>{
                 scan->stop(), scan->firstFramePos(), scan->physRangeStart(), scan->physRangeStop(),
                 scan->physTolerance(), scan->tickWidth(), scan->encodingSpeedBFMax()})
            EXPECT_TRUE(std::isfinite(leaf->variantValue().toDouble())) << leaf->objectName().toStdString();
        // Written as a negated comparison so that NaN is caught too; a test for step <= 0 would be
        // false for it.
        if (!(c.step > 0)) {
            // Without a usable step the axis collapses to a single frame at its start, and any
            // position falls into cell 0.
            EXPECT_EQ(scan->frameQty()->value().value(), 1u);
            EXPECT_DOUBLE_EQ(scan->stop()->value().value(), scan->start()->value().value());
            EXPECT_EQ(scan->frameIndexAt(37.0), 0);
        }
        // A resolution of 0 or -3 has no usable reciprocal, so the width falls back to the same
        // 0.0001 that a Manual axis uses.
        if (!(c.resolution > 0) || !std::isfinite(1.0 / c.resolution)) {
            EXPECT_DOUBLE_EQ(scan->tickWidth()->value().value(), 0.0001);
        }
        // With no positive resolution there is no meaningful speed limit either, and 0 is reported
        // instead of a negative or infinite one.
        if (!(c.resolution > 0)) {
            EXPECT_DOUBLE_EQ(scan->encodingSpeedBFMax()->value().value(), 0.0);
        }
        EXPECT_LE(enc->frameIdAt(1e12, 1e12), std::numeric_limits<quint32>::max());
    }
}

// Frame numbers are limited to 32 bits. The test sits just below that limit and then goes one scan
// frame further.
TEST_F(Encoders, GridBeyondThirtyTwoBitsIsInvalid)
{
    setSetup(enums::Encoder::Setup::ScanAndIndexAxes);
    {
        Transaction guard;
        // At step 1 this makes 65535 scan frames, and the index axis gets 65536.
        scan->distance()->setValue(65534.0);
        index->step()->setValue(1.0);
        index->distance()->setValue(65535.0);
    }
    {
        Transaction guard;
        // The product is 4294901760, still below 2^32 = 4294967296, so the unsigned multiplication
        // here does not wrap.
        EXPECT_EQ(enc->frameQty()->exactValue(), 65535u * 65536u);
        EXPECT_TRUE(enc->frameQty()->isValid());
        // One more scan frame makes 65536 * 65536, exactly 2^32, the first total that no longer
        // fits.
        scan->distance()->setValue(65535.0);
    }
    Transaction guard;
    // The exact count is kept in 64 bits. In 32 bits this product would wrap to 0 and the overflow
    // could not be noticed.
    EXPECT_EQ(enc->frameQty()->exactValue(), quint64(1) << 32);
    QString reason(QLatin1String(""));
    EXPECT_FALSE(enc->frameQty()->isValid(reason));
    EXPECT_FALSE(reason.isEmpty());
    cfg->userState()->setValue(enums::UserState::Play);
    reason = QLatin1String("");
    // An invalid grid also keeps an acquisition from starting: the Play state is refused, which
    // checkValue reports as 0.
    EXPECT_EQ(cfg->userState()->checkValue(reason), 0);
}

TEST_F(Encoders, FlagsAndClassNames)
{
    Transaction guard;
    using WP = param::Param;
    EXPECT_EQ(int(scan->start()->widgetProperties()), 3);
    EXPECT_EQ(int(scan->stop()->widgetProperties()), 3);
    EXPECT_EQ(int(scan->invert()->widgetProperties()), 30);
    EXPECT_EQ(int(scan->step()->widgetProperties()), int(WP::WP_SHORTMENU_VISIBLE));
    EXPECT_EQ(int(enc->encAreaRotation()->widgetProperties()), int(WP::WP_LIVE_UPDATED));
    EXPECT_EQ(int(enc->setup()->widgetProperties()), int(WP::WP_SHORTMENU_VISIBLE));
    EXPECT_EQ(scan->tickWidth()->className(), QStringLiteral("config::EncodersConfig::Encoder::TickWidth"));
    EXPECT_EQ(enc->className(), QStringLiteral("config::EncodersConfig"));
    // A class tag lists the inheritance chain from the root to the class itself, so its beginning
    // and its end are checked separately.
    EXPECT_TRUE(enc->classTag().startsWith(QStringLiteral("[QObject][Param]")));
    EXPECT_TRUE(enc->classTag().endsWith(QStringLiteral("[config::EncodersConfig]")));
    EXPECT_EQ(scan->axisName()->choices(false).size(), 15);
    // With 15 choices, index 14 is the last one.
    EXPECT_EQ(scan->axisName()->choices(true).at(14).name, QStringLiteral("East"));
}

// --- legacy encoded data files ---

namespace {

// A frame header as the device writes it: scan count at byte 4, the two
// encoder positions in thousandths at bytes 8 and 12, little-endian.
QByteArray legacyFrame(quint32 scans, double scanPos, double indexPos)
{
    QByteArray bytes(32, 'x'); // the size of the recorded frames
    // Writing through data() reaches the array's own buffer, and the conversion calls below store
    // the bytes in the same order on any host.
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint32>(scans, p + 4);
    // Rounded and not truncated, because a product such as 1.2 * 1000 may fall just short of 1200.
    // The field is signed, so positions below zero fit as well.
    qToLittleEndian<qint32>(qint32(std::lround(scanPos * 1000.0)), p + 8);
    qToLittleEndian<qint32>(qint32(std::lround(indexPos * 1000.0)), p + 12);
    return bytes;
}

// A frame with the id under which the index lists it, which need not match the position recorded
// in its own bytes.
struct StoredFrame { quint64 id; QByteArray bytes; };

// Builds encoded files whose index disagrees with the positions in the frames, loads them and
// inspects the patcher that hangs below each file.
class LegacyFiles : public FileFixture
{
protected:
    // An encoded data file of an older format whose index holds `frames`.
    QString writeLegacy(const QString& name, const QList<StoredFrame>& frames, quint64 version = 3,
                        bool encoded = true)
    {
        const QString file = writeDataFile(name, 1, encoded);
        Storage storage(file, Storage::ReadWriteNoCreate);
        // Drops the entries of the frame that the helper wrote and stores the empty index, so that
        // only the given frames are listed afterwards.
        storage.getFrameIdMap().clear();
        storage.putFrameIdMap(true);
        for (const StoredFrame& f : frames)
            storage.setFrame(f.id, f.bytes);
        // The version is lowered last; it decides whether the loader looks at the frames at all.
        storage.setValue(QStringLiteral("configFileVersion"), QVariant::fromValue<quint64>(version));
        // Closed before the path is returned, so that the loader opens a complete file.
        storage.close(true);
        return file;
    }
    // Scan positions 0, 1, 2 stored under the ids 10, 20, 30.
    QList<StoredFrame> shifted() const
    {
        // The scan counts 1, 2 and 8 are usable ones; the tests below show that 0 and 9 are not.
        // At step 1 the positions belong to the ids 0, 1 and 2, so a repair has to renumber all
        // three.
        return {{10, legacyFrame(1, 0.0, 0.0)}, {20, legacyFrame(2, 1.0, 0.0)}, {30, legacyFrame(8, 2.0, 0.0)}};
    }
    File* load(const QString& file, bool readOnly = false)
    {
        // The counter gives each loaded file a name of its own, so one test can load the same path
        // several times.
        File* f = addFile(QStringLiteral("f") + QString::number(++mLoads) + QStringLiteral(".utdata"));
        Transaction guard;
        f->load(file, readOnly);
        return f;
    }
    // Loads, keeping what the load logged in `log`.
    File* load(const QString& file, QString& log, bool readOnly = false)
    {
        logger::init(); // the log writes nothing before
        // Capturing starts right before the load and ends right after it, so the log holds the
        // messages of this load alone.
        testing::internal::CaptureStderr();
        File* f = load(file, readOnly);
        log = QString::fromStdString(testing::internal::GetCapturedStderr());
        return f;
    }
    static int repairWarnings(const QString& log, const QString& file)
    {
        // The path is part of the searched text, so a warning about another file is not counted.
        return log.count(QStringLiteral("PATCHING LEGACY ENCODED FILE '%1'").arg(file));
    }
    static config::LegacyFilePatcher* patcherOf(File* f)
    {
        // Qualified with QObject because the parameter classes have a findChild of their own,
        // which takes a name and a depth and hides this one.
        return f->QObject::findChild<config::LegacyFilePatcher*>(QString(), Qt::FindDirectChildrenOnly);
    }
    static QList<quint64> idsOf(File* f)
    {
        QList<quint64> ids = f->storage().frameIds();
        // Sorted so that the result can be compared with a plain ascending list, whatever order
        // the index delivers.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int mLoads = 0;
};

} // namespace

// Each case is a reason for not repairing. The number of frames read shows how far the patcher
// went before it gave up or was satisfied.
TEST_F(LegacyFiles, FilesThatNeedNoRepairAreLeftAlone)
{
    const QString cfgFile = writeConfigFile(QStringLiteral("c.utcfg"));
    QString cfgLog;
    File* c = load(cfgFile, cfgLog);
    EXPECT_EQ(patcherOf(c)->framesRead(), 0);
    EXPECT_FALSE(cfgLog.contains(QLatin1String("LEGACY"))) << cfgLog.toStdString();

    struct Case { const char* name; quint64 version; bool encoded; QList<StoredFrame> frames; int reads; const char* warning; };
    // Time-based files and version 5 are left without reading a frame. In the consistent file 1.2
    // rounds to cell 1, which matches its id, so both frames are read and nothing changes. A scan
    // count of 0 in the second frame ends the check after two reads, and a count of 9 in the first
    // after one. In the last case 3.0 and 3.2 both round to cell 3.
    const Case cases[] = {
        {"timebased.utdata", 3, false, shifted(), 0, nullptr},
        {"v5.utdata", 5, true, shifted(), 0, nullptr},
        {"consistent.utdata", 1, true, {{0, legacyFrame(1, 0.0, 0.0)}, {1, legacyFrame(1, 1.2, 0.0)}}, 2, nullptr},
        {"count0.utdata", 2, true, {{10, legacyFrame(1, 0.0, 0.0)}, {20, legacyFrame(0, 1.0, 0.0)}}, 2, nullptr},
        {"count9.utdata", 4, true, {{10, legacyFrame(9, 0.0, 0.0)}, {20, legacyFrame(1, 1.0, 0.0)}}, 1, nullptr},
        // Two frames in one cell: keeping either would lose the other.
        {"collision.utdata", 1, true, {{10, legacyFrame(1, 3.0, 0.0)}, {20, legacyFrame(1, 3.2, 0.0)}}, 2,
            "Legacy encoded file '%1' not repaired: frames 10 and 20 map to frame 3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString file = writeLegacy(QString::fromLatin1(k.name), k.frames, k.version, k.encoded);
        const QByteArray before = fileBytes(file);
        QList<quint64> storedIds;
        for (const StoredFrame& f : k.frames)
            storedIds << f.id;
        QString log;
        File* f = load(file, log);
        EXPECT_EQ(repairWarnings(log, file), 0) << log.toStdString();
        if (k.warning) {
            // The one case with a message must log it exactly once, with the path filled in for
            // %1.
            EXPECT_EQ(log.count(QString::fromLatin1(k.warning).arg(file)), 1) << log.toStdString();
        } else {
            EXPECT_FALSE(log.contains(QLatin1String("Legacy encoded file"))) << log.toStdString();
        }
        EXPECT_EQ(patcherOf(f)->framesRead(), k.reads);
        EXPECT_FALSE(patcherOf(f)->hasPendingRepair());
        // The ids in the table are already ascending, so they can be compared directly with the
        // sorted ones.
        EXPECT_EQ(idsOf(f), storedIds);
        EXPECT_EQ(fileBytes(file), before);
        // The marker of a finished repair must stay absent, as none took place.
        EXPECT_FALSE(f->storage().value(QStringLiteral("FrameIdHashFixed")).isValid());
    }
}

// Follows a repair from the load, where it exists in memory only, through the save to a second
// load that finds nothing left to do.
TEST_F(LegacyFiles, WritableFileIsRepairedInMemoryAndWrittenBySave)
{
    const QString file = writeLegacy(QStringLiteral("w.utdata"), shifted());
    const QByteArray before = fileBytes(file);
    QString log;
    File* f = load(file, log);
    EXPECT_EQ(repairWarnings(log, file), 1) << log.toStdString();
    ASSERT_TRUE(f->storage().isWritable());
    EXPECT_TRUE(patcherOf(f)->hasPendingRepair());
    EXPECT_EQ(idsOf(f), (QList<quint64>{0, 1, 2}));
    // The frame stored under 30 now answers to id 2 with its bytes intact: a repair changes the
    // numbering and not the data.
    EXPECT_EQ(f->storage().frame(2), legacyFrame(8, 2.0, 0.0));
    EXPECT_EQ(fileBytes(file), before); // loading writes nothing
    {
        Transaction guard;
        f->save();
    }
    {
        // Opened directly and not through the loader, so the ids seen are those on disk and not
        // the result of another repair. The scope closes the file before it is loaded again.
        Storage stored(file, Storage::ReadOnly);
        QList<quint64> ids = stored.frameIds();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (QList<quint64>{0, 1, 2}));
        EXPECT_TRUE(stored.value(QStringLiteral("FrameIdHashFixed")).toBool());
    }
    File* again = load(file, log);
    EXPECT_EQ(repairWarnings(log, file), 0) << log.toStdString();
    // With the marker stored, the patcher does not read a single frame on the second load.
    EXPECT_EQ(patcherOf(again)->framesRead(), 0);
    EXPECT_EQ(idsOf(again), (QList<quint64>{0, 1, 2}));
}

TEST_F(LegacyFiles, OffsetZeroEntryDisappears)
{
    const QString file = writeLegacy(QStringLiteral("z.utdata"), shifted());
    {
        Storage storage(file, Storage::ReadWriteNoCreate);
        // Adds an index entry that points to offset 0, under an id that no frame uses. The load
        // has to drop it while renumbering the real frames.
        storage.getFrameIdMap().insert(99, 0);
        storage.putFrameIdMap(true);
        storage.close(true);
    }
    File* f = load(file);
    EXPECT_EQ(idsOf(f), (QList<quint64>{0, 1, 2}));
}

// A file opened read-only cannot keep its repair, so each load works it out again, and only a copy
// saved elsewhere carries it on.
TEST_F(LegacyFiles, ReadOnlyFileIsRepairedAtEveryLoadAndSaveAsCopiesTheRepair)
{
    const QString file = writeLegacy(QStringLiteral("r.utdata"), shifted());
    const QByteArray before = fileBytes(file);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QString log;
        File* f = load(file, log, true);
        // Both rounds expect the warning. If the second were silent, the first would have written
        // something.
        EXPECT_EQ(repairWarnings(log, file), 1) << log.toStdString();
        EXPECT_FALSE(f->storage().isWritable());
        EXPECT_TRUE(patcherOf(f)->hasPendingRepair());
        EXPECT_EQ(idsOf(f), (QList<quint64>{0, 1, 2}));
        EXPECT_EQ(fileBytes(file), before);
        // The copy is made from the second load, which shows that a repeated repair is as complete
        // as the first.
        if (round == 1) {
            Transaction guard;
            f->saveAs(path(QStringLiteral("copy.utdata")), false);
        }
    }
    EXPECT_EQ(fileBytes(file), before);
    Storage copy(path(QStringLiteral("copy.utdata")), Storage::ReadOnly);
    QList<quint64> ids = copy.frameIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<quint64>{0, 1, 2}));
    // Id 1 holds the frame that was stored under 20, so ids and data were copied in step.
    EXPECT_EQ(copy.frame(1), legacyFrame(2, 1.0, 0.0));
    EXPECT_TRUE(copy.value(QStringLiteral("FrameIdHashFixed")).toBool());
    // A version above 4 takes the copy out of the range the patcher examines, in addition to the
    // marker.
    EXPECT_GT(copy.value(QStringLiteral("configFileVersion")).toULongLong(), 4u);
}

// --- vocabulary ---

namespace {

// Translates a few texts and records the contexts it is asked in.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // The request is recorded before the answer is chosen, so lookups without a translation
        // appear in the list too.
        contexts << QString::fromLatin1(context) + QStringLiteral(" / ") + QString::fromUtf8(source);
        // Bound to one context, so the translated format turns up only if the resolution asks in
        // exactly that one.
        if (QByteArray(source) == "%1 Enc Resol." && QByteArray(context) == "Parameter::Resolution")
            return QStringLiteral("Résol. %1");
        // Answers for the axis names in any context. Should the code ever look them up, this text
        // would show in the result.
        if (QByteArray(source) == "Scan" || QByteArray(source) == "Index")
            return QStringLiteral("translated axis");
        // A null string tells Qt that there is no translation here, and the source text is used.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty. This one has its texts in code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
    // Mutable because translate is const and still has to record.
    mutable QStringList contexts;
};

} // namespace

// Compares texts of the scan and index leaves with one pattern per row, then checks which parts go
// through translation.
TEST_F(Encoders, AxisTextsNameTheirAxis)
{
    Transaction guard;
    struct Case
    {
        param::Param* scanLeaf;
        param::Param* indexLeaf;
        // A pointer to the text function, so that one table can cover long, short and abbreviated
        // names as well as help texts and files.
        QString (param::Param::*operation)() const;
        const char* text; // %1 is the axis
    };
    using P = param::Param;
    const Case cases[] = {
        {scan->encoderType(), index->encoderType(), &P::uiNameLong, "%1 Encoder Type"},
        {scan->resolution(), index->resolution(), &P::uiNameShort, "%1 Enc Resol."},
        {scan->resolution(), index->resolution(), &P::helpFile, "help/en/encoder_scan_index_encoder_resolution.html"},
        {scan->axisName(), index->axisName(), &P::helpString, "The name of the %1 axis. For identification purposes only."},
        {scan->start(), index->start(), &P::uiNameLong, "%1 Start Position"},
        {scan->start(), index->start(), &P::helpString, "The first acquisition location on axis %1 (refering to part datum)."},
        {scan->stop(), index->stop(), &P::helpString, "The first acquisition location on axis %1 (refering to part datum)."},
        {scan->tickWidth(), index->tickWidth(), &P::uiNameLong, "%1 Encoder tick width"},
        {scan->step(), index->step(), &P::uiNameAbbrev, "%1 Step"},
        {scan->distance(), index->distance(), &P::helpString, "The acquisition distance on axis %1, refering to (Axis %1 Start)"},
        {scan->distance(), index->distance(), &P::uiNameAbbrev, "%1 Distance"},
        {scan->invert(), index->invert(), &P::helpString,
            "The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed."},
        {scan->resetPositionTo(), index->resetPositionTo(), &P::uiNameShort, "%1 Reset Pos"},
        {scan->inCalibration(), index->inCalibration(), &P::uiNameLong, "%1 in cal."},
        {scan->inCalibration(), index->inCalibration(), &P::uiNameAbbrev, "%1 in calibration"},
        {scan->id(), index->id(), &P::helpString, "Index of the axis/encoder"},
        {scan->encodingSpeedBFMax(), index->encodingSpeedBFMax(), &P::uiNameLong, "Max Beamformer Encoding Speed"},
        {scan->encodingSpeedBFMax(), index->encodingSpeedBFMax(), &P::helpFile, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        // The pattern is copied first because replace works in place, and the index axis still
        // needs the %1. Patterns without a %1 must read the same on both axes.
        EXPECT_EQ((c.scanLeaf->*c.operation)(), QString(text).replace(QStringLiteral("%1"), QStringLiteral("Scan")));
        EXPECT_EQ((c.indexLeaf->*c.operation)(), QString(text).replace(QStringLiteral("%1"), QStringLiteral("Index")));
    }

    const std::pair<param::Param*, const char*> group[] = {
        {enc->name(), "Enc. Name"},
        {enc->setup(), "Encoding Setup"},
        {enc->encAreaCLPos(), "Enc. Area CL Pos"},
        {enc->encAreaCLOffset(), "Enc. Area CL Offset"},
        {enc->encAreaRotation(), "Enc. Area Rotation"},
        {enc->timedRecording(), "Timed recording"},
        {enc->recordingDuration(), "Recording duration"},
    };
    for (const auto& g : group) {
        EXPECT_EQ(g.first->uiNameShort(), QString::fromUtf8(g.second));
    }
    EXPECT_EQ(enc->encAreaCLPos()->uiNameLong(), QStringLiteral("Encoder Area Center Line Position"));
    EXPECT_EQ(enc->encAreaCLOffset()->uiNameAbbrev(), QStringLiteral("Encoder Area CL Offset"));
    EXPECT_EQ(enc->timedRecording()->uiNameAbbrev(), QStringLiteral("Timed recording"));
    EXPECT_EQ(enc->recordingDuration()->helpFile(), QStringLiteral("help/en/time_limited_recording.html"));
    EXPECT_EQ(enc->recordingDuration()->helpString(),
        QStringLiteral("Set the time of recording in seconds. The timer ends then the recording stops."));
    EXPECT_EQ(enc->setup()->helpString(), QStringLiteral("The encoding setup used."));

    // Translated format, untranslated axis; the tick width's own context.
    RecordingTranslator translator;
    // Installed for the whole application, so it is removed again below, with no assertion in
    // between that could leave early.
    QCoreApplication::installTranslator(&translator);
    // The format comes out translated while the axis stays Index, although the translator offers a
    // text for it.
    EXPECT_EQ(index->resolution()->uiNameShort(), QStringLiteral("Résol. Index"));
    // Forgets the lookups made so far, so that the list holds just those of the two calls below.
    translator.contexts.clear();
    // The returned texts do not matter here; the calls are made for the lookups they cause.
    scan->tickWidth()->helpString();
    scan->tickWidth()->uiNameShort();
    QCoreApplication::removeTranslator(&translator);
    // The match is exact in order and number. A lookup of the axis name would add an entry and
    // fail the test.
    EXPECT_THAT(translator.contexts,
        testing::ElementsAre("Parameter::LengthPerTick / How large each tick increments the axis position",
            "Parameter::LengthPerTick / %1 tick width"));
}

TEST_F(Encoders, ClassNamesOfTheBranch)
{
    Transaction guard;
    // Every parameter of the branch, by path below "encoders", with its
    // stored class name and the bracketed names its tag ends with.
    struct Case
    {
        const char* path;
        const char* className;
        const char* tagEnd;
    };
    const Case cases[] = {
        {"", "config::EncodersConfig", "[QObject][Param][config::EncodersConfig]"},
        {"name", "config::EncodersConfig::Name", "[config::EncodersConfig::Name]"},
        {"setup", "config::EncodersConfig::Setup", "[config::EncodersConfig::Setup]"},
        {"scanAxis", "config::EncodersConfig::Encoder", "[QObject][Param][config::EncodersConfig::Encoder]"},
        {"indexAxis", "config::EncodersConfig::Encoder", "[QObject][Param][config::EncodersConfig::Encoder]"},
        {"frameQty", "config::EncodersConfig::FrameQty", "[config::EncodersConfig::FrameQty]"},
        {"encodingAreaCenterLinePosition", "config::EncodersConfig::EncAreaCLPos", "[config::EncodersConfig::EncAreaCLPos]"},
        {"encodingAreaCenterLineOffset", "config::EncodersConfig::EncAreaCLOffset", "[config::EncodersConfig::EncAreaCLOffset]"},
        {"encodingAreaRotation", "config::EncodersConfig::EncAreaRotation", "[config::EncodersConfig::EncAreaRotation]"},
        {"timedRecording", "config::EncodersConfig::TimedRecording", "[config::EncodersConfig::TimedRecording]"},
        {"recordingDuration", "config::EncodersConfig::RecordingDuration", "[config::EncodersConfig::RecordingDuration]"},
        {"nullCtxMatrix", "config::EncodersConfig::NullContextMatrix",
            "[config::EncodersConfig::ContextMatrix][config::EncodersConfig::NullContextMatrix]"},
        {"eaTransform", "config::EncodersConfig::EncAreaTransform", "[config::EncodersConfig::EncAreaTransform]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The empty path stands for the branch itself, which a search below it could not find.
        param::Param* p = *c.path ? enc->findChild(QString::fromLatin1(c.path), 0) : enc;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->className(), QString::fromLatin1(c.className));
        EXPECT_TRUE(p->classTag().endsWith(QString::fromLatin1(c.tagEnd))) << p->classTag().toStdString();
        EXPECT_TRUE(p->classTag().startsWith(QStringLiteral("[QObject][Param]")));
    }
    // Object name and class name of the axis leaves. The order matters, since the list is also
    // compared with the order of the children.
    const char* const axisLeaves[][2] = {
        {"id", "Id"}, {"type", "Type"}, {"resolution", "Resolution"}, {"axisName", "AxisName"}, {"start", "Start"},
        {"tickWidth", "TickWidth"}, {"step", "Step"}, {"distance", "Distance"}, {"coverage", "Coverage"},
        {"invert", "Invert"}, {"firstFramePos", "FirstFramePos"}, {"frameQty", "FrameQty"}, {"stop", "Stop"},
        {"resetPosition", "ResetPosition"}, {"resetPositionTo", "ResetPositionTo"}, {"inCalibration", "InCalibration"},
        {"encodingSpeedBFMax", "EncodingSpeedBFMax"}, {"physTolerance", "PhysTolerance"},
        {"physRangeStart", "PhysRangeStart"}, {"physRangeStop", "PhysRangeStop"},
    };
    for (Axis* axis : {scan, index}) {
        QStringList names;
        for (param::Param* child : axis->children())
            names << child->objectName();
        QStringList expected;
        for (const auto& leaf : axisLeaves) {
            SCOPED_TRACE(leaf[0]);
            expected << QString::fromLatin1(leaf[0]);
            param::Param* p = axis->findChild(QString::fromLatin1(leaf[0]), 0);
            ASSERT_TRUE(p);
            const QString name = QStringLiteral("config::EncodersConfig::Encoder::") + QLatin1String(leaf[1]);
            EXPECT_EQ(p->className(), name);
            EXPECT_TRUE(p->classTag().endsWith(QLatin1Char('[') + name + QLatin1Char(']')));
        }
        // Construction order is the document order.
        EXPECT_EQ(names, expected);
    }
    // The context matrix a creator names, and the tag chain through the
    // abstract context matrix.
    EXPECT_EQ(Enc::TempContextMatrix::staticClassName(), QStringLiteral("config::EncodersConfig::TempContextMatrix"));
    EXPECT_TRUE(Enc::TempContextMatrix::staticClassTag().endsWith(
        QStringLiteral("[config::EncodersConfig::ContextMatrix][config::EncodersConfig::TempContextMatrix]")));
    // Comparing addresses shows that both calls return the same stored string and do not build a
    // new one each time.
    EXPECT_EQ(&Axis::TickWidth::staticClassName(), &Axis::TickWidth::staticClassName());
}

// Shows that limits bind only where a leaf applies, then pins the widget flags, the recording
// limits and some defaults.
TEST_F(Encoders, UnusedAxisLeavesPassAnyValueAndGroupFlags)
{
    setSetup(enums::Encoder::Setup::ScanAxisOnly);
    Transaction guard;
    // Values far outside their limits, on the axis the set-up does not use.
    index->resolution()->setValue(-5.0);
    index->start()->setValue(1e12);
    index->step()->setValue(-1.0);
    index->distance()->setValue(-1.0);
    index->resetPositionTo()->setValue(1e12);
    // Stop is listed although nothing was set on it: its value follows from the bad start, step
    // and distance and must pass as well.
    const std::pair<param::Param*, const char*> unused[] = {
        {index->resolution(), "resolution"}, {index->start(), "start"}, {index->step(), "step"},
        {index->distance(), "distance"}, {index->stop(), "stop"}, {index->resetPositionTo(), "resetPositionTo"},
    };
    for (const auto& u : unused) {
        SCOPED_TRACE(u.second);
        QString reason(QLatin1String(""));
        // The result 2 means accepted and 0 refused, as the scan axis shows below. An accepted
        // value must also leave the reason empty.
        EXPECT_EQ(u.first->checkValue(reason), 2);
        EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
    }
    // The same value on the axis in use is refused.
    scan->start()->setValue(1e12);
    QString reason(QLatin1String(""));
    EXPECT_EQ(scan->start()->checkValue(reason), 0);
    // Restores a valid start, so that the remaining checks do not run on a refused value.
    scan->start()->setValue(0.0);

    using WP = param::Param;
    const std::pair<param::Param*, int> flags[] = {
        {enc->name(), WP::WP_SHORTMENU_VISIBLE}, {enc->setup(), WP::WP_SHORTMENU_VISIBLE},
        {enc->timedRecording(), WP::WP_SHORTMENU_VISIBLE}, {enc->recordingDuration(), WP::WP_SHORTMENU_VISIBLE},
        {enc->encAreaCLPos(), WP::WP_LIVE_UPDATED}, {enc->encAreaCLOffset(), WP::WP_LIVE_UPDATED},
        {enc->encAreaRotation(), WP::WP_LIVE_UPDATED},
    };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.first->objectName().toStdString());
        EXPECT_EQ(int(f.first->widgetProperties()), f.second);
    }
    // Shown under every set-up, editable only where it applies.
    EXPECT_TRUE(enc->timedRecording()->isShown());
    EXPECT_FALSE(enc->timedRecording()->isUiEnabled());
    // In units of the step the default is 10, the minimum 1 and the maximum 3600.
    EXPECT_EQ(enc->recordingDuration()->defaultValue().value(), 10000000.0);
    EXPECT_EQ(enc->recordingDuration()->min().value(), 1000000.0);
    EXPECT_EQ(enc->recordingDuration()->max().value(), 3600000000.0);
    EXPECT_EQ(enc->recordingDuration()->step().value(), 1000000.0);
    // The defaults a reset returns to.
    EXPECT_EQ(scan->resolution()->defaultValue().value(), 14.0);
    EXPECT_EQ(scan->distance()->defaultValue().value(), 100.0);
    EXPECT_EQ(scan->stop()->defaultValue().value(), 14.0);
    EXPECT_EQ(scan->tickWidth()->defaultValue().value(), 5.0);
}
