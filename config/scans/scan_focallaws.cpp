// The scan's focal laws: filling the calculator's records from the scan and
// its probes, running the calculator, the adjustment for two probes on a
// pipe, the channel check over the laws and the curve table the device gets.
#include "config/geometry/configcontext.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/wizardtcgparams.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeelementactmask.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "device/utsubcircuit.h"

#include "flc/error.h"
#include "flc/flc.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>
#include <QVector3D>

#include <cmath>
#include <vector>

namespace zel::config {

using param::Transaction;

namespace {

// One path with a single name, built once. Both probe selections get this same list when the law
// list registers as their watcher.
const QList<QStringList>& geometryPath()
{
    static const QList<QStringList> paths { { QStringLiteral("flcProbeWedge3D") } };
    return paths;
}

// Leaves the wedge in its own frame, without the position it has on the part. Used for a single
// probe and for TOFD on a pipe.
void unplaceWedge(flc::WedgeInput& wedge)
{
    wedge.rotation = {};
    wedge.translation = {};
}

bool onCircumference(const Probe* probe)
{
    return probe->wedge()->contactSurface()->isCircumferential();
}

} // namespace

// Takes leaves of the scan's elements and paths as inputs, so both groups have to exist before
// this list is built.
Scan::FocalLawList::FocalLawList(Scan* scan, const QString& name, bool applyCorrection)
    : Output(scan, name)
    , mApplyCorrection(applyCorrection)
    , mTx(scan->elements().probeNameTx())
    , mRx(scan->elements().probeNameRx())
{
    Transaction guard(false);
    // Room is taken once, so a list of up to 1024 laws does not have to grow step by step.
    storedValue().reserve(1024);
    mTx->registerWatcher(this, geometryPath());
    mRx->registerWatcher(this, geometryPath());
    // The casts give all entries one type, without which the braced list could not be looped over.
    // A further leaf that the calculation reads directly from the scan belongs in here, or its
    // change would go unnoticed.
    for (param::Param* input : { static_cast<param::Param*>(scan->scanType()),
             static_cast<param::Param*>(scan->paths().velocity()), static_cast<param::Param*>(scan->elements().pitchCatch()),
             static_cast<param::Param*>(scan->elements().firstActiveElementTx()),
             static_cast<param::Param*>(scan->elements().firstActiveElementRx()),
             static_cast<param::Param*>(scan->elements().lastActiveElementTx()),
             static_cast<param::Param*>(scan->elements().lastActiveElementRx()),
             static_cast<param::Param*>(scan->elements().beamQty()),
             static_cast<param::Param*>(ConfigContext::in(scan).fullAperturePrLeaf()) })
        addInput(input);
}

// Takes back the two registrations made in the constructor, so that neither selection goes on
// notifying a list that is gone.
Scan::FocalLawList::~FocalLawList()
{
    try {
        if (mTx)
            mTx->unregisterWatcher(this);
        if (mRx)
            mRx->unregisterWatcher(this);
    } catch (...) {
        // Never out of a destructor.
    }
}

// Converts the wedge position into the calculator's convention: the rotation is turned round,
// shifted by 90 degrees and given in radians, x and y change sign and z is kept. A rotation of 270
// degrees becomes 0 and one of 90 becomes pi; a translation of (10, 5, 0) becomes (-10, -5, 0).
void Scan::FocalLawList::placeWedge(flc::WedgeInput& wedge, const Probe* probe)
{
    const WedgePosition* position = probe->wedgePos();
    const double rotationZ = position->rotationZ()->value().value();
    wedge.rotation = { 0.0, 0.0, (360.0 - rotationZ - 90.0) * M_PI / 180.0 };
    wedge.translation = { -position->translateX()->value().value(), -position->translateY()->value().value(),
        position->translateZ()->value().value() };
}

namespace {

// Looks the text up when it is needed. The context has to match the one in the QT_TRANSLATE_NOOP
// marks of refusalHint(), or its hints would appear untranslated.
QString lawText(const char* text)
{
    return QCoreApplication::translate("Parameter::FocalLawList", text);
}

// Where the inputs of a calculator's refusal are corrected.
const char* refusalHint(int code)
{
    using E = flc::Error;
    // Returns the marked source text, which the caller still has to pass through lawText().
    // Several codes share a hint when they are corrected on the same page.
    switch (code) {
    case E::NoSolutionFound:
    case E::FocusExitPointMismatch:
    case E::InvalidFocalisation:
        return QT_TRANSLATE_NOOP("Parameter::FocalLawList",
                                 "Check the angles, the focalisation and the focal distance on the Scan page.");
    case E::AnglesNotInSameQuadrant:
    case E::FocusBehindWedgeOffset:
        return QT_TRANSLATE_NOOP("Parameter::FocalLawList",
                                 "Correct the start and stop angles or the focalisation on the Scan page.");
    case E::TooManyElements:
    case E::AllElementsDeactivated:
    case E::LinearElementMismatch:
    case E::TooManyElementsForLinearScan:
    case E::TooFewElementsForLinearScan:
        return QT_TRANSLATE_NOOP("Parameter::FocalLawList", "Correct the active elements on the Scan page.");
    case E::TooManyFocalLaws:
        return QT_TRANSLATE_NOOP("Parameter::FocalLawList",
                                 "Lower the number of beams (the angles, the resolution or the elements) on the "
                                 "Scan page.");
    case E::WedgeLengthExceedsDiameter:
    case E::WedgeWidthExceedsDiameter:
    case E::ProbeSpacingExceedsDiameter:
    case E::WedgesIncompatible:
    case E::ElementOutsideWedge:
    case E::BeamExitPointOutsideWedge:
    case E::ConvexLimitsReached:
    case E::CutAngleSidesEqual:
    case E::TofdProbesMustBeOnWedges:
    case E::BeamReflectedBackIntoWedge:
        return QT_TRANSLATE_NOOP("Parameter::FocalLawList",
                                 "Check the probe, its wedge and the part on the Probe, Wedge and Part pages.");
    default:
        // No hint for this code: resultText() then shows the calculator's text alone.
        return nullptr;
    }
}

// A TOFD scan has no angles or focalisation of its own: its beams are
// focused where the two wedges' beams meet, so that a focus the calculator
// cannot place comes from where the wedges stand. Null for the refusals
// whose general hint holds for TOFD too.
QString tofdRefusalHint(int code, const Scan* scan)
{
    using E = flc::Error;
    if (code != E::NoSolutionFound && code != E::FocusExitPointMismatch && code != E::InvalidFocalisation
        && code != E::AnglesNotInSameQuadrant && code != E::FocusBehindWedgeOffset)
        return QString();
    const WedgePosition* tx = scan->probeTx()->wedgePos();
    const WedgePosition* rx = scan->probeRx()->wedgePos();
    // Without following, the second wedge stays where it was put, often on
    // the first one: no spacing for the beams to meet in.
    if (rx->masterPosition() != tx && tx->masterPosition() != rx) {
        const Probe* first = scan->probeTx();
        QString name;
        // The sentence has to name the probe as the selection on the page shows it, so the display
        // name is looked up by the object name. If the probe is not among the choices, its short
        // name is used.
        for (const param::Leaf::Choice& choice : rx->masterProbeName()->choices(true)) {
            if (choice.value.toString() == first->objectName())
                name = choice.name;
        }
        return lawText("The second wedge does not follow the first: choose %1 in \"%2\" on the Geometry page.")
            .arg(name.isEmpty() ? first->uiNameShort() : name, rx->masterProbeName()->uiNameShort());
    }
    // At this point at least one wedge follows the other. The spacing belongs to the follower, so
    // its leaf is the one to name.
    const WedgePosition* follower = rx->masterPosition() == tx ? rx : tx;
    return lawText("The beams of the two wedges do not meet: widen \"%1\" on the Geometry page.")
        .arg(follower->probeCenterSpacing()->uiNameShort());
}

// The calculator's own text of a result in the user's language, and where
// to correct what it refused.
QString resultText(int code, const Scan* scan)
{
    // A code outside the table has no text to look up and is shown as a number, for instance
    // flc::Error::E::-1(BAD).
    if (code < 0 || code >= flc::Error::Count)
        return QStringLiteral("flc::Error::E::%1(BAD)").arg(code);
    // The calculator's own text serves as the key for the translation, so a changed wording there
    // also needs a changed entry under List_Member.
    const QString text = QCoreApplication::translate("List_Member", flc::errorText(code).toUtf8().constData());
    QString hint;
    // The TOFD hint is tried first. When it is empty, because the code is not one of its cases or
    // a probe is gone, the general hint below takes over.
    if (scan->scanType()->value().toInt() == enums::Scan::Type::TOFD) {
        try {
            hint = tofdRefusalHint(code, scan);
        } catch (const param::ChildNotFoundException&) {
            // A probe gone since the calculation: the general hint.
        }
    }
    if (hint.isEmpty()) {
        if (const char* general = refusalHint(code))
            hint = lawText(general);
    }
    return hint.isEmpty() ? text : text + QLatin1Char(' ') + hint;
}

} // namespace

// Tells three cases apart: no probe, a refusal by the calculator, and inputs that never reached
// it. mInputsRefused is needed for the last one, since InvalidArguments alone does not say who set
// it.
QString Scan::FocalLawList::refusal(const Scan* scan) const
{
    if (mResult.code == flc::Error::NoProbesForScan)
        return lawText("no probe is selected for the scan. Choose one on the Scan page.");
    if (!mInputsRefused)
        return resultText(mResult.code, scan);
    // Looks at the leaves as they are now and may find nothing wrong, hence the general sentence
    // after it.
    const QString problem = scan->flcInputProblem();
    if (!problem.isEmpty())
        return problem;
    return lawText("a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, "
                   "Probe and Wedge pages.");
}

// Fills the records, then calculates in one of three ways: one probe, TOFD on a pipe, or two
// placed probes. True means that the calculator ran, not that it gave laws: its refusal is held in
// mResult, and checkValue() reports it. False means that it could not be run.
bool Scan::FocalLawList::recalculate() const
{
    QVector<flc::FocalLawTxRx>& laws = storedValue();
    laws.clear();
    // Cleared with the laws; otherwise a later refusal by the calculator would be explained as a
    // fault of the inputs.
    mInputsRefused = false;
    flc::ScanInput record;
    flc::ProbeWedgeInput transmitting;
    flc::ProbeWedgeInput receiving;
    flc::ProbeWedge3D transmittingGeometry;
    flc::ProbeWedge3D receivingGeometry;
    const Scan* scan = parent<Scan>();
    try {
        Transaction read(true);
        const ConfigContext& config = ConfigContext::in(this);
        const bool fullAperture = config.fullAperturePrLeaf()->value().value();
        if (!scan->fillFlcStructs(record, transmitting, receiving, mApplyCorrection)) {
            // Result and flag are set before the failure text, because refusal() reads both of
            // them.
            mResult = flc::Result(flc::Error::InvalidArguments);
            mInputsRefused = true;
            setFailureText(lawText("Focal Law calculation: %1").arg(refusal(scan)));
            return false;
        }
        const Probe* tx = scan->probeTx();
        const Probe* rx = scan->probeRx();
        // One probe sends and receives, so a single record is enough. There is no second wedge to
        // relate it to, and the wedge stays in its own frame.
        if (tx == rx) {
            unplaceWedge(transmitting.wedge);
            mResult = flc::calculate(record, transmitting, &laws, &transmittingGeometry, fullAperture);
            return true;
        }
        // Both wedges must lie along the circumference. A pair with only one such wedge is
        // calculated by position without adjustment, also on a pipe.
        const bool circumferential = onCircumference(tx) && onCircumference(rx);
        const bool pipe = circumferential && config.part()->isPipe();
        // Both wedges are handed over without position here; where the beams meet on the curved
        // part is worked out afterwards by adjustForPipe().
        if (pipe && scan->scanType()->value().toInt() == enums::Scan::Type::TOFD) {
            unplaceWedge(transmitting.wedge);
            unplaceWedge(receiving.wedge);
            mResult = flc::calculate(record, transmitting, receiving, &laws, &transmittingGeometry,
                &receivingGeometry, fullAperture);
            adjustForPipe(tx, rx);
            return true;
        }
        placeWedge(transmitting.wedge, tx);
        placeWedge(receiving.wedge, rx);
        mResult = flc::calculate(
            record, transmitting, receiving, &laws, &transmittingGeometry, &receivingGeometry, fullAperture);
        // The wedges were placed for the calculation, yet in pitch-and-catch the focus still has
        // to be moved to the crossing of the two beams on the pipe.
        if (pipe && scan->elements().pitchCatch()->value().value())
            adjustForPipe(tx, rx);
        return true;
    } catch (const param::ChildNotFoundException&) {
        // Comes from the probe lookup, here or inside fillFlcStructs(), which passes this one
        // exception on. It must not look like a bad input, so the flag stays false.
        mResult = flc::Result(flc::Error::NoProbesForScan);
        setFailureText(lawText("Focal Law calculation: %1").arg(refusal(scan)));
        return false;
    }
}

// Solves the triangle of the two wedge centres and the point where the beams cross, then moves
// both focus points of the first law to the distances found. If the triangle cannot be solved, the
// law stays as the calculator gave it.
void Scan::FocalLawList::adjustForPipe(const Probe* transmitting, const Probe* receiving) const
{
    QVector<flc::FocalLawTxRx>& laws = storedValue();
    // Only a calculation that gave laws is adjusted.
    if (mResult.code != flc::Error::Ok || laws.isEmpty())
        return;
    const Wedge* rxWedge = receiving->wedge();
    const Wedge* txWedge = transmitting->wedge();
    // Both centres in world coordinates: identical wedges have the same
    // centre in their own frames.
    const datatype::Point3d a = rxWedge->transform(nullptr).mapToReference(rxWedge->center()->value());
    const datatype::Point3d b = txWedge->transform(nullptr).mapToReference(txWedge->center()->value());
    const double d = std::sqrt((a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y())
        + (a.z() - b.z()) * (a.z() - b.z()));
    const double radius = rxWedge->radius()->value().value();
    const double degree = M_PI / 180.0;
    const auto skip = [this](const char* why) {
        logger::warn(QStringLiteral("focalLawList pipe adjustment skipped: ") + QLatin1String(why));
        Q_UNUSED(this)
    };
    // Written as a negated comparison so that a distance of NaN ends here too. Beyond the diameter
    // the root below would be taken of a negative number.
    if (!(d / 2.0 <= radius) || radius <= 0.0) {
        skip("the probes are further apart than the pipe's diameter");
        return;
    }
    // The angle in degrees between the line joining the centres and the radius at a wedge. With a
    // radius of 100 and a distance of 120 the root is 80 and the angle 53.13 degrees.
    const double u = std::asin(std::sqrt(radius * radius - (d / 2.0) * (d / 2.0)) / radius) / degree;
    const double aRx = u - rxWedge->refractedAngle()->value().value();
    const double aTx = u - txWedge->refractedAngle()->value().value();
    // The angles of a triangle add up to 180 degrees. With refracted angles of 45 degrees, aRx and
    // aTx are 8.13 each and 163.74 remain at the crossing.
    const double a3 = 180.0 - aRx - aTx;
    const double sinA3 = std::sin(a3 * degree);
    // Parallel beams have no crossing, and the division below would be by zero.
    if (std::fabs(sinA3) <= 1e-12) {
        skip("the two beams are parallel");
        return;
    }
    const double n = d / sinA3;
    // Law of sines: each side faces the other beam's angle.
    const float lengthRx = float(n * std::sin(aTx * degree));
    // In the example n is 120 / 0.28 = 428.6, and both lengths come to 428.6 * 0.1414 = 60.6, a
    // little more than half the distance between the centres.
    const float lengthTx = float(n * std::sin(aRx * degree));
    flc::FocalLawTxRx& law = laws.first();
    // Keeps the exit point and the direction of the beam and changes only how far away the focus
    // lies. With focus and exit in one place there is no direction to follow, and the half is left
    // alone.
    const auto move = [](flc::FocalLaw& half, float length) {
        const QVector3D exit(float(half.exitPoint.x()), float(half.exitPoint.y()), float(half.exitPoint.z()));
        const QVector3D focus(
            float(half.focusPoint.x()), float(half.focusPoint.y()), float(half.focusPoint.z()));
        const QVector3D direction = focus - exit;
        if (direction.isNull())
            return false;
        const QVector3D moved = exit + direction.normalized() * length;
        half.focusPoint = datatype::Point3d(moved.x(), moved.y(), moved.z());
        return true;
    };
    // Works on a copy: if the second half fails after the first was moved, the law must not be
    // left with one half adjusted.
    flc::FocalLawTxRx adjusted = law;
    if (!move(adjusted.rx, lengthRx) || !move(adjusted.tx, lengthTx)) {
        skip("a beam has no direction");
        return;
    }
    law = adjusted;
}

// Asks the probe selections first, then looks at the calculator's result, then at the list's own
// check. A missing probe is thus explained by the selection concerned and not by a failed
// calculation that follows from it.
int Scan::FocalLawList::checkValue(QString& reason) const
{
    try {
        Transaction read(true);
        const Scan* scan = parent<Scan>();
        for (const Probe::ItemSelection* selection :
            { static_cast<const Probe::ItemSelection*>(scan->elements().probeNameTx()),
                static_cast<const Probe::ItemSelection*>(scan->elements().probeNameRx()) }) {
            // A null reason says that the caller wants no text. It is handed on as null, so the
            // selection can skip its text as well.
            QString why = reason.isNull() ? QString() : QString(QLatin1String(""));
            if (!selection->isValid(why)) {
                if (!reason.isNull())
                    reason += why;
                return 0;
            }
        }
        QString own = reason.isNull() ? QString() : QString(QLatin1String(""));
        const int r = Output::checkValue(own);
        // A refusal outweighs the list's own verdict: the value then counts as invalid and own is
        // not shown.
        if (mResult.code != flc::Error::Ok) {
            if (!reason.isNull())
                reason += lawText("Focal Law calculation: %1").arg(refusal(scan));
            return 0;
        }
        if (!reason.isNull())
            reason += own;
        return r;
    } catch (const Exception& e) {
        // An exception during the check becomes an invalid value with its message, so it does not
        // reach whoever only asked for validity.
        if (!reason.isNull())
            reason += QStringLiteral("%1 got exception while determining if valid :\n%2").arg(path(), e.message());
        return 0;
    }
}

void Scan::FocalLawList::commit()
{
    // The result of what is committed, not of an earlier calculation that a
    // lazy read has not yet replaced.
    recalculateIfDirty();
    // The result lies beside the stored laws and is not part of them, so it has to be remembered
    // by hand for rollback().
    mCommittedResult = mResult;
    Output::commit();
}

// Without the result put back, the restored laws would be judged by the outcome of the calculation
// that was dropped.
void Scan::FocalLawList::rollback()
{
    // Only parameters the transaction affected are rolled back.
    mResult = mCommittedResult;
    Output::rollback();
}

// --- filling the calculator's records ---

bool Scan::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool /*applyCorrection*/) const
{
    // Returns false for a value the calculator cannot use and throws only for a child that is not
    // found. After false the records may be partly filled and must not be used.
    try {
        Transaction read(true);
        // Validity is asked of all these leaves before the first value is read from them.
        for (const Param* leaf : { static_cast<const Param*>(mType), static_cast<const Param*>(mPaths->velocity()),
                 static_cast<const Param*>(mElements->firstActiveElementTx()), static_cast<const Param*>(mElements->lastActiveElementTx()),
                 static_cast<const Param*>(mElements->firstActiveElementRx()), static_cast<const Param*>(mElements->lastActiveElementRx()),
                 static_cast<const Param*>(mElements->beamQty()) }) {
            if (!leaf->isValid())
                return false;
        }
        scan.scanType = mType->value().toInt();
        scan.probeNameTx = mElements->probeNameTx()->value().value();
        scan.probeNameRx = mElements->probeNameRx()->value().value();
        const double velocity = mPaths->velocity()->value().value();
        // The calculator divides by it: shear waves on a material without a
        // shear velocity stop here.
        if (!std::isfinite(velocity) || velocity <= 0.0)
            return false;
        scan.velocity = velocity;
        scan.firstActiveElementTx = int(mElements->firstActiveElementTx()->value().value());
        scan.lastActiveElementTx = int(mElements->lastActiveElementTx()->value().value());
        scan.firstActiveElementRx = int(mElements->firstActiveElementRx()->value().value());
        scan.lastActiveElementRx = int(mElements->lastActiveElementRx()->value().value());
        scan.beamQty = mElements->beamQty()->value().value();
        // A probe that cannot be found is the list's "no probes" case.
        const Probe* tx = probeTx();
        const Probe* rx = probeRx();
        if (!mElements->probeNameTx()->isValid() || !mElements->probeNameRx()->isValid() || !tx->elementActMask()->isValid()
            || !rx->elementActMask()->isValid())
            return false;
        const std::bitset<128> txMask = tx->elementActMask()->bits();
        const std::bitset<128> rxMask = rx->elementActMask()->bits();
        // Bits are only ever set below, so the words have to start at zero.
        scan.elementMask.fill(0u);
        // Packs both masks into eight words of 32 bits, the transmitting probe in words 0 to 3 and
        // the receiving one in words 4 to 7. Element 37 is bit 5 of word 1 for transmitting and
        // bit 5 of word 5 for receiving.
        for (unsigned i = 0; i < 128; ++i) {
            if (txMask.test(i))
                scan.elementMask[i >> 5] |= 1u << (i & 31);
            if (rxMask.test(i))
                scan.elementMask[4 + (i >> 5)] |= 1u << (i & 31);
        }
        // Filled even when both sides are the same probe; recalculate() then uses the transmitting
        // record alone.
        if (!tx->fillFlcProbe(transmitting.probe) || !tx->wedge()->fillFlcRecord(transmitting.wedge)
            || !rx->fillFlcProbe(receiving.probe) || !rx->wedge()->fillFlcRecord(receiving.wedge))
            return false;
        scan.rotationAngle = 0.0;
        return true;
    } catch (const param::ChildNotFoundException&) {
        // Caught ahead of the general handler so that it is not turned into false: recalculate()
        // reports it as a scan without probes.
        throw;
    } catch (const Exception& e) {
        // A probe without a wedge is a set-up still in progress: the list of
        // focal laws shows it as its failure, and it is asked again at every
        // read, so the log holds one warning per scan and reason.
        logger::logOnce(logger::LevelWarn, QStringLiteral("Scan::fillFlcStructs|%1|%2").arg(path(), e.message()),
            QStringLiteral("Could not fill focalLawList_fillFlcStructs: %1").arg(e.message()));
        return false;
    }
}

// Goes through the checks of fillFlcStructs() again to find the one that failed and puts it into
// words for the user. The first problem found is returned, and an empty text if there is none. A
// new reason to refuse there needs its sentence here.
QString Scan::flcInputProblem() const
{
    try {
        Transaction read(true);
        // An invalid velocity is read as 0, so one test covers an invalid leaf and an unusable
        // number.
        const double velocity = mPaths->velocity()->isValid() ? mPaths->velocity()->value().value() : 0.0;
        if (!std::isfinite(velocity) || velocity <= 0.0)
            return lawText("the part has no velocity for the wave mode of the scan. Enter it on the Part page "
                           "or change the wave mode on the Scan page.");
        for (const Param* leaf : { static_cast<const Param*>(mElements->firstActiveElementTx()),
                 static_cast<const Param*>(mElements->lastActiveElementTx()), static_cast<const Param*>(mElements->firstActiveElementRx()),
                 static_cast<const Param*>(mElements->lastActiveElementRx()) }) {
            if (!leaf->isValid())
                return lawText("the active elements (%1 to %2) do not fit the probe. Correct the first and last "
                               "active elements on the Scan page.")
                    .arg(mElements->firstActiveElementTx()->contentsString(), mElements->lastActiveElementTx()->contentsString());
        }
        if (!mElements->probeNameTx()->isValid() || !mElements->probeNameRx()->isValid())
            return lawText("no probe is selected for the scan. Choose one on the Scan page.");
        for (const Probe* probe : { probeTx(), probeRx() }) {
            // These records are thrown away: only whether they can be filled matters, and which
            // probe or wedge fails.
            flc::ProbeInput probeRecord;
            flc::WedgeInput wedgeRecord;
            if (!probe->elementActMask()->isValid() || !probe->fillFlcProbe(probeRecord))
                return lawText("the probe %1 has a value the calculation cannot use. Check it on the Probe page.")
                    .arg(probe->uiNameShort());
            if (!probe->wedge()->fillFlcRecord(wedgeRecord))
                return lawText("the wedge of the probe %1 has a value the calculation cannot use. Check it on "
                               "the Wedge page.")
                    .arg(probe->uiNameShort());
        }
        // Reached only when none of the more specific checks above has given an answer.
        for (const param::Leaf* leaf :
             { static_cast<const param::Leaf*>(mType), static_cast<const param::Leaf*>(mElements->beamQty()) }) {
            if (!leaf->isValid())
                return lawText("%1 (%2) is not valid. Correct it on the Scan page.")
                    .arg(leaf->uiNameLong(), leaf->contentsString());
        }
    } catch (const Exception&) {
        // A probe or wedge that cannot be read: the general sentence.
    }
    return QString();
}

// --- the channel check ---

bool Scan::hasTxRxMuxConflict() const
{
    // An element is wired to channel k % channels at multiplexer position k / channels, and a
    // channel can take one position at a time. A conflict is two active elements of one half on
    // the same channel, or transmitter and receiver needing different positions of it.
    Transaction read(true);
    const QVector<flc::FocalLawTxRx>& laws = mFocalLaws->focalLawList()->value();
    unsigned txElements;
    unsigned rxElements;
    quint64 txFirst;
    quint64 rxFirst;
    try {
        const Probe* tx = probeTx();
        const Probe* rx = probeRx();
        txElements = tx->nbElements()->value().value();
        rxElements = rx->nbElements()->value().value();
        txFirst = tx->firstElement()->value().value();
        rxFirst = rx->firstElement()->value().value();
    } catch (const param::ChildNotFoundException&) {
        // Without probes there are no elements that could collide.
        return false;
    }
    unsigned channels = 16;
    try {
        channels = ConfigContext::in(this).selectedDevice()->pa()->activeChannelQty()->value().value();
    } catch (const Exception&) {
        // No device selected: its usual channel count.
    }
    // No channel count is no device.
    if (channels == 0)
        channels = 16;
    // Sized once and refilled for every law. An entry of -1 means that the channel is not used.
    std::vector<qint64> transmit(channels);
    std::vector<qint64> receive(channels);
    // Records each active element's multiplexer position on its channel;
    // false when two elements of the half share one channel.
    const auto fill = [channels](std::vector<qint64>& table, const flc::FocalLaw& half, unsigned count,
                          quint64 first) {
        std::fill(table.begin(), table.end(), -1);
        // Stops at the shorter of the probe's element count and the half's own list, so the list
        // is never read past its end.
        const int n = std::min(int(count), half.elements.size());
        for (int i = 0; i < n; ++i) {
            // A negative delay marks an element that takes no part in this law and so needs no
            // channel.
            if (half.elements[i].delay < 0)
                continue;
            // The number counts from the probe's first element. With 16 channels, number 20 is
            // position 1 on channel 4 and number 4 is position 0 on the same channel, so one half
            // cannot use both.
            const quint64 k = quint64(i) + first;
            const quint64 channel = k % channels;
            if (table[channel] != -1)
                return false;
            table[channel] = qint64(k / channels);
        }
        return true;
    };
    for (const flc::FocalLawTxRx& law : laws) {
        // Short of a conflict both tables are complete here, which the comparison below needs. The
        // first conflict settles the answer for the whole scan.
        if (!fill(transmit, law.tx, txElements, txFirst) || !fill(receive, law.rx, rxElements, rxFirst))
            return true;
        for (unsigned j = 0; j < channels; ++j) {
            // Sharing a channel is allowed if both sides need the same position, as when one
            // element sends and receives. Sending on number 4 and receiving on number 20 is a
            // conflict, since channel 4 would need positions 0 and 1 together.
            if (transmit[j] != -1 && receive[j] != -1 && transmit[j] != receive[j])
                return true;
        }
    }
    return false;
}

} // namespace zel::config
