/*
 * Holds the state of one scan of one probe and drives the five drawn parts and six measurement
 * entries that show it. connectToScan() copies settings out of the configuration, marks derived
 * data stale and subscribes to changes, which the slots record as dirty flags. Calls for
 * transformation, visibility, display mode and refresh are passed on to the parts, which were
 * given a pointer to this object to read beams and settings from. refresh() and setVisible() end
 * by choosing between updateMeasurements() and hideMeasurements(). The settings have to be read
 * before the parts are made.
 */
#include "i3d/scan/scanvtk.h"

#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "i3d/measurementsvtk.h"
#include "raycast/surface.h"
#include "raycast/y3draycaster.h"
#include "i3d/scan/focallawsvtk.h"
#include "i3d/scan/focuspointvtk.h"
#include "i3d/scan/gatevtk.h"
#include "i3d/scan/nearfieldwindowvtk.h"
#include "i3d/scan/scanwindowvtk.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"
#include "ylib/numbertext.h"

#include <cmath>

namespace zel::i3d {

ScanVTK::ScanVTK(const QString& probeName, const QString& scanName, const QString& fileName, bool isTransmitter)
    : MultiObjMeasureVTK(6), mFileName(fileName), mIsTransmitter(isTransmitter)
{
    // The parts are held by std::unique_ptr, so a look-up that throws below
    // leaves nothing behind.
    connectToScan(scanName, probeName, fileName);
    mScanWindow = std::make_unique<ScanWindowVTK>(this);
    connect(mScanWindow.get(), &ObjectVTK::objectCorrupted, this, &ObjectVTK::objectCorrupted, Qt::UniqueConnection);
    connect(mScanWindow.get(), &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
    mNearFieldWindow = std::make_unique<NearFieldWindowVTK>(this);
    mFocusPoint = std::make_unique<FocusPointVTK>(this);
    mFocalLaws = std::make_unique<FocalLawsVTK>(this);
    for (ObjectVTK* part : std::initializer_list<ObjectVTK*> {mNearFieldWindow.get(), mFocusPoint.get(), mFocalLaws.get()})
        connect(part, &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
    // Needs connectToScan() to have run: it sets mMode, where 2 selects two-probe drawing, and
    // mScanName, by which the gates are looked up.
    mGate = std::make_unique<GateVTK>(this, mMode == 2);
    mGate->readGates(mScanName, fileName);
    connect(mGate.get(), &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
    // Computed in the reference frame: they do not follow the probe.
    mMeasurements->setEntryTransformable(3, false);
    mMeasurements->setEntryTransformable(5, false);
}

ScanVTK::~ScanVTK()
{
    // Members are destroyed after this body but before the QObject base, so a part that signals
    // during its own destruction would still reach a half-destroyed receiver. Cutting the
    // connections first prevents that.
    for (ObjectVTK* part : std::initializer_list<ObjectVTK*> {mScanWindow.get(), mFocusPoint.get(), mFocalLaws.get(),
                                                              mNearFieldWindow.get(), mGate.get()})
        if (part)
            disconnect(part, nullptr, this, nullptr);
}

// Runs f on all five parts, whether visible or not. The pointers are not tested, so the parts have
// to exist, and the order here is also the order of the list from actors().
template <class F>
void ScanVTK::forEachPart(F f)
{
    f(mGate.get());
    f(mScanWindow.get());
    f(mFocalLaws.get());
    f(mFocusPoint.get());
    f(mNearFieldWindow.get());
}

void ScanVTK::connectToScan(const QString& scanName, const QString& probeName, const QString& fileName)
{
    param::Transaction guard(true);
    config::Scan* scan = sceneScan(fileName, scanName);
    config::Probe* probe = sceneProbe(fileName, probeName);
    readScanSettings(scan, probe, fileName);
    // Whatever was derived from earlier settings no longer holds once a scan has been read, so it
    // is marked here without waiting for a change signal.
    mBeamsDirty = true;
    mRecordsDirty = true;
    mMonoDirty = true;
    mTwoProbeLineDirty = true;
    param::Param* bounces = scan->focalLaws().bouncePointList();
    // One change of the bounce points has to set the beam, record, mono and two-probe-line flags,
    // hence three slots on one parameter. The wedge position sets the record flag only.
    bounces->connectAffectedTo(this, SLOT(slotRecalculateVB()));
    bounces->connectAffectedTo(this, SLOT(slotRecalculateFocalLaws()));
    bounces->connectAffectedTo(this, SLOT(slotRecalculateDivergenceBeamLvl0()));
    probe->wedgePos()->connectAffectedTo(this, SLOT(slotRecalculateFocalLaws()));
    for (param::Param* p : std::initializer_list<param::Param*>{probe->shape(), probe->wedge()->lwVelocity(),
                                                                probe->frequency(), probe->elementSizeDim1()})
        p->connectAffectedTo(this, SLOT(slotRecalculateDivergenceBeamLvl0()));
}

// Copies values into members so that later code can use them without looking up the parameters.
// The static casts are unchecked: the arguments have to be a config::Scan and a config::Probe.
void ScanVTK::readScanSettings(param::Param* scanParam, param::Param* probeParam, const QString& fileName)
{
    auto* scan = static_cast<config::Scan*>(scanParam);
    auto* probe = static_cast<config::Probe*>(probeParam);
    mScanName = scan->objectName();
    mProbeName = probe->objectName();
    mSnapshotFileName = fileName;
    mConnector = probe->connector()->variantValue().toInt();
    mStartPath = scan->paths().startPath()->variantValue().toDouble();
    mStopPath = scan->paths().stopPath()->variantValue().toDouble();
    mPitchCatch = scan->elements().pitchCatch()->variantValue().toBool();
    const int type = scan->scanType()->value().toInt();
    // Conventional gives 1, TOFD 2 and any other type 0. Pitch-catch then overrides this with 2
    // unless the user type is LinearPC: a conventional pitch-catch scan ends at 2, while a
    // LinearPC one keeps the mode of its type.
    mMode = type == enums::Scan::Type::Conventional ? 1 : type == enums::Scan::Type::TOFD ? 2 : 0;
    if (scan->userType()->value().toInt() != enums::Scan::UserType::LinearPC && mPitchCatch)
        mMode = 2;
    const int wedgeType = probe->wedge()->wedgeType()->value().toInt();
    mNoAngularWedge = wedgeType == enums::Wedge::Type::Flat || wedgeType == enums::Wedge::Type::None;
    const flc::ProbeWedge3D& record = probe->flcProbeWedge3D()->value();
    // Swaps y and z and flips both signs: (10, 4, -20) becomes (10, 20, -4).
    const auto scene = [](const datatype::Point3d& p) {
        return QVector3D(float(p.x()), float(-p.z()), float(-p.y()));
    };
    mHasWedge = wedgeType != enums::Wedge::Type::None;
    // A flat wedge is reduced to its body centre, an angular one to the edge between outline
    // corners 0 and 3. With no wedge neither point is set, and mHasWedge keeps the two distances
    // that use them from being shown.
    if (wedgeType == enums::Wedge::Type::Flat) {
        mWedgePoint1 = scene(record.bodyCenter);
    } else if (wedgeType == enums::Wedge::Type::Angular) {
        mWedgePoint1 = scene(record.outline[0]);
        mWedgePoint2 = scene(record.outline[3]);
    }
}

// The look-up's exception serves as the answer: only a missing child gives false, and any other
// exception passes through.
bool ScanVTK::fileExists() const
{
    param::Transaction guard(true);
    try {
        sceneFile(mSnapshotFileName);
        return true;
    } catch (const param::ChildNotFoundException&) {
        return false;
    }
}

// A missing file or scan counts as invalid, just like a scan whose own check fails. The reason
// text is dropped.
bool ScanVTK::isScanValid() const
{
    param::Transaction guard(true);
    try {
        QString reason;
        return sceneScan(mFileName, mScanName)->isValid(reason);
    } catch (const param::ChildNotFoundException&) {
        return false;
    }
}

// An index outside 0 to 4 gives 0, the same as index 0, which also keeps the table access in
// range. Index 3 gives 0.7 with mCircular set and 0.6 without.
double ScanVTK::divergenceFactor() const
{
    static const double circular[5] = {0.0, 0.37, 0.51, 0.7, 0.93};
    static const double other[5] = {0.0, 0.32, 0.44, 0.6, 0.79};
    const int i = mDivergenceCoefficient;
    if (i < 0 || i > 4)
        return 0.0;
    return mCircular ? circular[i] : other[i];
}

// Setting the same index again leaves the dirty flag alone, so nothing is recalculated for it. A
// new index only marks the data; nothing is redrawn here.
void ScanVTK::setDivergenceCoefficient(const int& index)
{
    if (index == mDivergenceCoefficient)
        return;
    mDivergenceCoefficient = index;
    mDivergenceDirty = true;
}

// The flag is stored beside the call because refresh() reapplies it through
// applyPartsVisibility(). A part switched directly, past this setter, would fall back to the
// stored state at the next refresh; the four setters below work the same way.
void ScanVTK::setScanWindowVisible(bool visible)
{
    mScanWindow->setVisible(visible);
    mScanWindowVisible = visible;
}

void ScanVTK::setNearFieldWindowVisible(bool visible)
{
    mNearFieldWindow->setVisible(visible);
    mNearFieldWindowVisible = visible;
}

void ScanVTK::setFocusPointVisible(bool visible)
{
    mFocusPoint->setVisible(visible);
    mFocusPointVisible = visible;
}

void ScanVTK::setFocalLawsVisible(bool visible)
{
    mFocalLaws->setVisible(visible);
    mFocalLawsVisible = visible;
}

void ScanVTK::setGateVisible(bool visible)
{
    mGate->setVisible(visible);
    mGateVisible = visible;
}

void ScanVTK::setPartsVisible(bool window, bool nearField, bool focusPoint, bool lawsAndGate)
{
    // True as soon as one part is shown. Focal laws and gate share one switch here, though each
    // keeps its own flag.
    mShown = window || focusPoint || lawsAndGate ? true : nearField;
    setScanWindowVisible(window);
    setNearFieldWindowVisible(nearField);
    setFocusPointVisible(focusPoint);
    setFocalLawsVisible(lawsAndGate);
    setGateVisible(lawsAndGate);
}

// Puts the stored flags back onto the parts. The setters write the same values again, so the flags
// themselves do not change.
void ScanVTK::applyPartsVisibility()
{
    setScanWindowVisible(mScanWindowVisible);
    setNearFieldWindowVisible(mNearFieldWindowVisible);
    setFocusPointVisible(mFocusPointVisible);
    setFocalLawsVisible(mFocalLawsVisible);
    setGateVisible(mGateVisible);
    mShown = mScanWindowVisible || mNearFieldWindowVisible || mFocusPointVisible || mFocalLawsVisible
                 ? true
                 : mGateVisible;
}

// The int is cast to the enum without a range test, so the caller has to pass a valid mode.
void ScanVTK::setDisplayMode(const int& mode)
{
    const auto m = enums::Model3D::DisplayMode::E(mode);
    ObjectVTK::setDisplayMode(m);
    forEachPart([m](ObjectVTK* part) { part->setDisplayMode(m); });
}

// This object and its parts each take the change separately; leaving one out would let them drift
// apart. The same holds for the other transformation calls below.
void ScanVTK::translate(const QVector3D& delta)
{
    ObjectVTK::translate(delta);
    forEachPart([&](ObjectVTK* part) { part->translate(delta); });
}

void ScanVTK::rotate(const QVector3D& delta)
{
    ObjectVTK::rotate(delta);
    forEachPart([&](ObjectVTK* part) { part->rotate(delta); });
}

void ScanVTK::setTransformation(const QVector3D& position, const QVector3D& rotation, const QVector3D& origin)
{
    MultiObjMeasureVTK::setTransformation(position, rotation, origin);
    forEachPart([&](ObjectVTK* part) { part->setTransformation(position, rotation, origin); });
}

void ScanVTK::applyTransformation()
{
    MultiObjMeasureVTK::applyTransformation();
    forEachPart([](ObjectVTK* part) { part->applyTransformation(); });
}

void ScanVTK::resetActorTransforms()
{
    MultiObjMeasureVTK::resetActorTransforms();
    // The cast is unchecked and relies on every part deriving from MultiActorObjectVTK. A part
    // with another base would break it here, in transformActors() and in actors().
    forEachPart([](ObjectVTK* part) { static_cast<MultiActorObjectVTK*>(part)->resetActorTransforms(); });
}

void ScanVTK::transformActors(const QVector3D& translation, const QVector3D& rotation, const QVector3D& origin)
{
    MultiObjMeasureVTK::transformActors(translation, rotation, origin);
    forEachPart([&](ObjectVTK* part) {
        static_cast<MultiActorObjectVTK*>(part)->transformActors(translation, rotation, origin);
    });
}

QList<vtkSmartPointer<vtkProp3D>> ScanVTK::actors()
{
    QList<vtkSmartPointer<vtkProp3D>> all;
    forEachPart([&](ObjectVTK* part) { all += static_cast<MultiActorObjectVTK*>(part)->actors(); });
    all += mMeasurements->actors();
    return all;
}

bool ScanVTK::prePaint()
{
    // Each part's own entry catches and logs what its rebuild throws.
    forEachPart([](ObjectVTK* part) { part->prePaint(); });
    return true;
}

void ScanVTK::hideMeasurements()
{
    for (int i = 0; i < 6; ++i)
        mMeasurements->setEntryVisible(i, false);
}

// The parts come first, because the measurements depend on the focal laws part's current law and
// element. A false result from a part is dropped, so this returns true regardless.
bool ScanVTK::refresh()
{
    forEachPart([](ObjectVTK* part) { part->refresh(); });
    applyPartsVisibility();
    // Records and beams have to match in number: 16 of each go on, while none at all, or 16
    // records with 15 beams, hide every entry.
    if (recordCount() > 0 && recordCount() == beamCount()) {
        if (mDisplayMode != enums::Model3D::DisplayMode::WedgeView && mFocalLaws->currentElement() != -1
            && isShown())
            updateMeasurements();
        else
            hideMeasurements();
        mMeasurements->emitTransformationApplied();
    } else {
        hideMeasurements();
    }
    return true;
}

// Sets all five part flags to one value, so an earlier mixed choice from setPartsVisible() is
// lost. isScanValid() stands last in the condition, so the configuration is searched only when the
// other tests have passed.
void ScanVTK::setVisible(const bool& visible)
{
    mShown = visible;
    setScanWindowVisible(visible);
    setNearFieldWindowVisible(visible);
    setFocusPointVisible(visible);
    setFocalLawsVisible(visible);
    setGateVisible(visible);
    if (mDisplayMode != enums::Model3D::DisplayMode::WedgeView && mFocalLaws->currentElement() != -1 && visible
        && isScanValid())
        updateMeasurements();
    else
        hideMeasurements();
    mMeasurements->emitTransformationApplied();
}

// The slots only set flags, so a burst of parameter changes costs a few assignments and no beam is
// computed in between.
void ScanVTK::slotRecalculateVB() { mBeamsDirty = true; }
void ScanVTK::slotRecalculateFocalLaws() { mRecordsDirty = true; }
void ScanVTK::slotRecalculateDivergenceBeamLvl0() { mMonoDirty = true; mTwoProbeLineDirty = true; }
void ScanVTK::slotRecalculateDivergenceBeamLvl1() { mDivergenceDirty = true; }
void ScanVTK::slotRecalculateDivergenceBeamLvl2() { mFanDirty = true; }

// Fills the entries for the selected law and element. Entries 0, 1, 2, 4 and 5 are switched off
// first, so an early return leaves them hidden, and each comes back on only after its geometry is
// set.
void ScanVTK::updateMeasurements()
{
    using Mode = enums::Model3D::DisplayMode;
    for (int i : {0, 1, 2, 4, 5})
        mMeasurements->setEntryVisible(i, false);
    if (mDisplayMode != Mode::PartView && mDisplayMode != Mode::GeometryView)
        return;
    const int law = mFocalLaws->currentLaw();
    // An element of -1 is treated as element 0. In the test that follows, the law is checked
    // before record(law) is called, which keeps that call in range.
    const int element = std::max(0, mFocalLaws->currentElement());
    if (law < 0 || law >= recordCount() || element >= record(law).elements.size())
        return;
    const ElementRecord& e = record(law).elements.at(element);
    const ReboundRay& ray = e.ray;
    if (ray.isEmpty())
        return;
    const QVector3D r0 = ray.at(0).point;
    const QVector3D rl = ray.at(ray.size() - 1).point;
    // Moving the wedge points to the y of the ray's start makes the wedge distance one in x and z
    // only.
    mWedgePoint1.setY(r0.y());
    QVector3D q = mWedgePoint1;
    if (!mNoAngularWedge) {
        mWedgePoint2.setY(r0.y());
        const QVector3D edge = mWedgePoint2 - mWedgePoint1;
        const float l2 = edge.lengthSquared();
        // Projects the ray's start onto the wedge edge and clamps it to the ends. With an edge
        // from x 0 to 20, a start at 5 gives 100 / 400 = 0.25 and q at 5; a start at 30 gives 1.5,
        // clamped to 1, and q at 20. An edge of zero length gives 0 instead of a division by zero.
        const float t = l2 > 0 ? std::max(0.0f, std::min(1.0f, QVector3D::dotProduct(r0 - mWedgePoint1, edge) / l2)) : 0;
        q = mWedgePoint1 + t * edge;
    }
    if (mDisplayMode == Mode::PartView) {
        // The limit applies to the squared length, so points closer than about 0.03 get no
        // distance line.
        if (mHasWedge && mMode != 2 && (r0 - q).lengthSquared() >= 0.001f) {
            mMeasurements->setDistanceCentered(0, r0, q, QVector3D(0, 3, 15));
            mMeasurements->setEntryVisible(0, true);
        }
        if ((e.centre - r0).lengthSquared() >= 0.001f) {
            mMeasurements->setDistanceLeft(2, e.centre, r0, QVector3D(-10, 0.5f, 15));
            mMeasurements->setEntryVisible(2, true);
        }
        if (mMode != 2) {
            const double p = ray.at(ray.size() - 1).path;
            // Imperial text divides by 25.4 and asks for three decimals, so 50.8 becomes 2 inches;
            // metric text keeps 50.8 with one decimal.
            const QString t1 = MeasurementsVTK::isImperial() ? zel::datatype::fixedText(p / 25.4, 3)
                                                             : zel::datatype::fixedText(p, 1);
            // The part is looked up in this file next, so without it the method ends here and
            // entries 1 and 4 stay hidden.
            if (!fileExists())
                return;
            QVector3D projection;
            double thickness = 0;
            {
                // The transaction covers only the reads. Thickness and projection are copied out
                // of the block, so the labels are set after it has ended.
                param::Transaction guard(true);
                config::Part* part = scenePart(mSnapshotFileName);
                thickness = part->thickness()->value().value();
                const Y3DRayCaster* caster = part->trueGeometry()->value();
                // The surface is searched in the reference frame, so the ray's end is taken there
                // and the closest point is brought back. Without a surface the projection is the
                // end itself, which makes the distance 0.
                const QVector3D end = toReference(rl, mIsTransmitter);
                projection = caster && !caster->surfaces().isEmpty()
                                 ? fromReference(caster->surfaces().first()->closestPoint(end), mIsTransmitter)
                                 : rl;
            }
            const double d = (rl - projection).length();
            // A distance of 5 in a thickness of 20 reads 25.0; a zero thickness gives 0.0 instead
            // of a division by zero.
            const QString t2 = QString::number(std::fabs(thickness != 0 ? d / thickness * 100 : 0.0), 'f', 1);
            mMeasurements->setLabel(1, rl, QStringLiteral(" PL:") + t1 + QStringLiteral(" D:") + t2 + QStringLiteral("%"),
                                    QVector3D(10, 1, 15));
            mMeasurements->setDistanceLeft(4, projection, rl, QVector3D(-0.5f, 0, 15));
            mMeasurements->setEntryVisible(1, true);
            mMeasurements->setEntryVisible(4, true);
        }
    }
    if ((mMode == 2 || mPitchCatch) && (mConnector == 1 || mConnector == 3)) {
        const FocalLawRecord& r = record(law);
        // The exit points belong to different sides, told apart by the flag, and can be compared
        // only once both are in the reference frame. Equal points leave no distance to draw.
        const QVector3D rx = toReference(r.rxExitPoint, false);
        const QVector3D tx = toReference(r.txExitPoint, true);
        if (rx == tx)
            return;
        bool pipe = false;
        if (fileExists()) {
            param::Transaction guard(true);
            pipe = scenePart(mSnapshotFileName)->isPipe();
        }
        // Entry 5 keeps 10 less in y than entry 3 in both cases, 28 against 38 for a pipe and 18
        // against 28 otherwise, so the two lines stay apart.
        const float y = pipe ? 38 : 28;
        const float wedgeOffset = pipe ? 10 : 0;
        mMeasurements->setDistanceCentered(3, rx, tx, QVector3D(0, y, 0));
        mMeasurements->setEntryVisible(3, true);
        if (mHasWedge) {
            // The same wedge point goes through both transformations, which gives one point on
            // each side without looking up a second wedge.
            mMeasurements->setDistanceCentered(5, toReference(q, false), toReference(q, true),
                                               QVector3D(0, wedgeOffset + 18, 0));
            mMeasurements->setEntryVisible(5, true);
        }
    }
}

} // namespace zel::i3d
