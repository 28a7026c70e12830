#include "session/cursors/cursorpos.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorfailurelevel.h"
#include "session/encoderpos.h"
#include "session/views/view2ddata.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QLocale>
#include <QThread>

#include <algorithm>

namespace zel::session {

namespace {

const bool gFactory = [] {
    auto* factory = new param::FactoryT<CursorPos>(QStringLiteral("session::CursorPos"));
    param::FactoryT<CursorPos>::sFactory = factory;
    factory->Register(QStringLiteral("session::CursorPos"), &param::createParam<CursorPos>);
    return true;
}();

template <class Leaf>
void restamp(Leaf* leaf)
{
    leaf->markStale();
    leaf->setChangeStamp(param::Param::nextChangeStamp());
    leaf->markAffected();
}

} // namespace

CursorPos::CursorPos(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mFocalLaw = new FocalLaw(this, QStringLiteral("focalLaw"));
    mSample = new Sample(this, QStringLiteral("sample"));
    mAmplitude = new Amplitude(this, QStringLiteral("amplitude"));
    mIndexEncoder = new IndexEncoder(this, QStringLiteral("indexEncoder"));
    mScanEncoder = new ScanEncoder(this, QStringLiteral("scanEncoder"));
    mIndexFrame = new IndexFrame(this, QStringLiteral("indexFrame"));
    mScanFrame = new ScanFrame(this, QStringLiteral("scanFrame"));
    mXScan = new XScan(this, QStringLiteral("xScan"));
    mYScan = new YScan(this, QStringLiteral("yScan"));
    mZScan = new ZScan(this, QStringLiteral("zScan"));
    mMetalPath = new MetalPath(this, QStringLiteral("metalPath"));
    mAngle = new Angle(this, QStringLiteral("angle"));
    mIsInScanArea = new IsInScanArea(this, QStringLiteral("isInScanArea"));
    // The leaves that need their siblings declare their dependencies now.
    mIndexFrame->addDependency(mIndexEncoder);
    mScanFrame->inputWatcher().addDependency(mScanEncoder);
    deferChildren();

    // A position outside any cursor (made alone, as the naming rules allow)
    // has no owner view to follow.
    Cursor* cursor = cursorOrNull();
    if (cursor)
        addDependency(cursor->ownerView());
    addDependency(mAmplitude);
    const bool hasOwner = cursor && !cursor->ownerView()->value().value().isEmpty();
    if (hasOwner)
        declareScanDependencies();
    try {
        if (hasOwner && cursor->lockOnEncoder()->value().value()) {
            if (auto* view = dynamic_cast<View2dData*>(cursor->ownerView()->item())) {
                mState.scanEncoder = view->encoderPos()->scanAxisRounded()->value().value();
                mState.indexEncoder = view->encoderPos()->indexAxisRounded()->value().value();
                mCommitted = mState;
            }
        }
    } catch (const Exception& e) {
        logger::logAt(cursorFailureLevel(cursor, e, logger::LevelError),
            QStringLiteral("FATAL UNHANDLED error in CursorPos constructor: %1").arg(e.message()));
    }
    if (isLockedInScanArea()) {
        const bool wasPositioned = cursorWasPositioned();
        calculateFromUTPos(0, 0);
        setCursorWasPositioned(wasPositioned);
    }
}

void CursorPos::makeDeferredChildren()
{
    param::Transaction guard(false);
    // In their places of old, after the point's own leaves: the parameter
    // pages and the debug documents list them there.
    QList<param::Param*>& kids = childList();
    const int before = kids.size();
    mMatrix = new Matrix(this, QStringLiteral("encoderContextMatrix"));
    mXWorld = new XWorld(this, QStringLiteral("xWorld"));
    mYWorld = new YWorld(this, QStringLiteral("yWorld"));
    mZWorld = new ZWorld(this, QStringLiteral("zWorld"));
    mXWedgeRef = new XWedgeRef(this, QStringLiteral("xWedgeRef"));
    mYWedgeRef = new YWedgeRef(this, QStringLiteral("yWedgeRef"));
    mZWedgeRef = new ZWedgeRef(this, QStringLiteral("zWedgeRef"));
    mIndexEncoderUser = new IndexEncoderUser(this, QStringLiteral("indexEncoderUser"));
    mScanEncoderUser = new ScanEncoderUser(this, QStringLiteral("scanEncoderUser"));
    mTrueDepthValue = new TrueDepthValue(this, QStringLiteral("trueDepthValue"));
    mTrueDepthString = new TrueDepthString(this, QStringLiteral("trueDepthString"));
    mScanSampleIndex = new ScanSampleIndex(this, QStringLiteral("scanSampleIndex"));
    mXUser = new XUser(this, QStringLiteral("xUser"));
    mYUser = new YUser(this, QStringLiteral("yUser"));
    mZUser = new ZUser(this, QStringLiteral("zUser"));
    // Asked for first by a drawing thread, they live where the point does,
    // so that their queued signals and their deletion run there.
    if (mMatrix->thread() != thread()) {
        for (int i = before; i < kids.size(); ++i)
            kids.at(i)->moveBranchToThread(thread());
    }
    const int flag = kids.indexOf(mIsInScanArea);
    placeChildrenMadeSince(before, flag < 0 ? -1 : flag + 1);
    mScanSampleIndex->inputWatcher().addDependency(mSample);
    mScanSampleIndex->inputWatcher().addDependency(mFocalLaw);
    mScanSampleIndex->inputWatcher().addDependency(mIsInScanArea);
    mIndexEncoderUser->inputWatcher().addDependency(mIndexEncoder);
    mScanEncoderUser->inputWatcher().addDependency(mScanEncoder);
    mMatrix->addDependency(mIndexEncoder);
    mMatrix->addDependency(mScanEncoder);
    for (param::Param* world : std::initializer_list<param::Param*> {mXWorld, mXWedgeRef}) {
        world->addDependency(mXScan);
        world->addDependency(mMatrix);
        world->addDependency(mMetalPath);
        world->addDependency(mFocalLaw);
    }
    mYWorld->addDependency(mYScan);
    mYWorld->addDependency(mMatrix);
    mZWorld->addDependency(mZScan);
    mZWorld->addDependency(mMatrix);
    mYWedgeRef->addDependency(mYScan);
    mZWedgeRef->addDependency(mZScan);
    mTrueDepthValue->inputWatcher().addDependency(mZScan);
    mTrueDepthValue->inputWatcher().addDependency(mMetalPath);
    mTrueDepthValue->inputWatcher().addDependency(mFocalLaw);
    mTrueDepthValue->inputWatcher().addDependency(mMatrix);
    mTrueDepthString->inputWatcher().addDependency(mTrueDepthValue);
    mTrueDepthString->inputWatcher().addDependency(mMetalPath);
    mTrueDepthString->inputWatcher().addDependency(mFocalLaw);
    mTrueDepthString->inputWatcher().addDependency(mZScan);
    Cursor* cursor = cursorOrNull();
    if (cursor && !cursor->ownerView()->value().value().isEmpty()) {
        try {
            declareFollowerScanDependencies(scan());
        } catch (const Exception& e) {
            // Declared with the scan's, once the view has one.
            if (e.severity() != Exception::SeverityLookup)
                logger::logAt(cursorFailureLevel(cursor, e, logger::LevelError),
                    QStringLiteral("CursorPos: the coordinates can't follow the scan: %1").arg(e.message()));
        }
    }
    for (UserCoordinate* user : std::initializer_list<UserCoordinate*> {mXUser, mYUser, mZUser})
        user->refreshTargetLeaf();
    mIndexEncoderUser->updateLimits();
    mScanEncoderUser->updateLimits();
}

CursorPos::~CursorPos()
{
    dropDeferredChildren();
    delete mZUser;
    delete mYUser;
    delete mXUser;
    delete mScanSampleIndex;
    delete mTrueDepthString;
    delete mTrueDepthValue;
    delete mScanEncoderUser;
    delete mIndexEncoderUser;
    delete mZWedgeRef;
    delete mYWedgeRef;
    delete mXWedgeRef;
    delete mZWorld;
    delete mYWorld;
    delete mXWorld;
    delete mMatrix;
    delete mIsInScanArea;
    delete mAngle;
    delete mMetalPath;
    delete mZScan;
    delete mYScan;
    delete mXScan;
    delete mScanFrame;
    delete mIndexFrame;
    delete mScanEncoder;
    delete mIndexEncoder;
    delete mAmplitude;
    delete mSample;
    delete mFocalLaw;
}

// --- the owning cursor ---

Cursor* CursorPos::cursorOrNull() const
{
    // Asked for every value a peak writes. A dying cursor is no longer one
    // for the search below once its own destructor has run: asked again.
    Cursor* known = mCursor.load(std::memory_order_relaxed);
    if (known && !known->isDying())
        return known;
    for (param::Param* p = const_cast<CursorPos*>(this)->parentParam(); p; p = p->parentParam()) {
        if (auto* cursor = dynamic_cast<Cursor*>(p)) {
            mCursor.store(cursor, std::memory_order_relaxed);
            return cursor;
        }
    }
    return nullptr;
}

Cursor* CursorPos::myCursor() const
{
    if (Cursor* cursor = cursorOrNull())
        return cursor;
    throw Exception(
        QStringLiteral("CursorPos::myCursor(), %1 doesn't have a Cursor object as ancestor").arg(path()),
        Exception::SeverityLookup);
}

config::Scan* CursorPos::scan() const
{
    return myCursor()->scan();
}

int CursorPos::index() const
{
    param::Transaction guard(true);
    Cursor* cursor = cursorOrNull();
    if (!cursor)
        return -1;
    return cursor->points()->children().indexOf(const_cast<CursorPos*>(this));
}

int CursorPos::cursorType() const
{
    Cursor* cursor = cursorOrNull();
    return cursor ? cursor->kind() : int(enums::CursorType::Cartesian);
}

int CursorPos::cursorLayoutId() const
{
    param::Transaction guard(true);
    Cursor* cursor = cursorOrNull();
    return cursor ? cursor->layoutId()->value().value() : -1;
}

bool CursorPos::cursorWasPositioned() const
{
    param::Transaction guard(true);
    Cursor* cursor = cursorOrNull();
    return cursor ? cursor->wasPositioned()->value().value() : true;
}

void CursorPos::setCursorWasPositioned(bool value)
{
    try {
        param::Transaction guard(false);
        if (Cursor* cursor = cursorOrNull())
            cursor->wasPositioned()->setValue(BaseType<bool>(value));
    } catch (const Exception&) {
        // Nothing to mark without a cursor.
    }
}

bool CursorPos::isMovable() const
{
    param::Transaction guard(true);
    Cursor* cursor = cursorOrNull();
    if (!cursor || !cursor->locked()->value().value())
        return true;
    return index() < 0;
}

bool CursorPos::isLockedInScanArea() const
{
    param::Transaction guard(true);
    Cursor* cursor = cursorOrNull();
    return cursor && index() != -1 && cursor->lockInScanArea()->value().value();
}

bool CursorPos::isCircumferentialPipe() const
{
    try {
        param::Transaction guard(true);
        config::Scan* s = scan();
        const int surface = s->probeRx()->wedge()->contactSurface()->value().toInt();
        const bool circumferential = surface == enums::Wedge::ContactSurface::CircumferenceConcave
            || surface == enums::Wedge::ContactSurface::CircumferenceConvex;
        return circumferential && config::Config::configOf(s)->part()->isPipe();
    } catch (const Exception&) {
        return false;
    }
}

void CursorPos::addCircumferentialDependencies(std::initializer_list<param::Param*> dependents) const
{
    param::Transaction guard(false);
    // Looked up once for all the leaves: each look-up walks from the cursor
    // to its scan. A look-up that fails leaves out its edge and the ones
    // after it, as it always has for every leaf alike.
    param::Param* surface = nullptr;
    param::Param* geometry = nullptr;
    try {
        config::Scan* s = scan();
        surface = s->probeRx()->wedge()->contactSurface();
        geometry = config::Config::configOf(s)->part()->geometry();
    } catch (const Exception&) {
        // Declared again by no one: a point without scan is never circumferential.
    }
    if (!surface)
        return;
    for (param::Param* dependent : dependents) {
        try {
            dependent->addDependency(surface);
            if (geometry)
                dependent->addDependency(geometry);
        } catch (const Exception&) {
            // This leaf goes without; the others still get theirs.
        }
    }
}

bool CursorPos::checkIfSameScan(const CursorPos* first, const CursorPos* second)
{
    try {
        param::Transaction guard(true);
        return first->scan()->objectName() == second->scan()->objectName();
    } catch (const Exception&) {
        logger::error(QStringLiteral("CursorPos::checkIfSameScan .%1. .%2.").arg(first->path(), second->path()));
        return false;
    }
}

QString CursorPos::coordinateHelpText(const QString& axis) const
{
    QString kind;
    if (Cursor* cursor = cursorOrNull())
        kind = QCoreApplication::translate("List_Member", qPrintable(cursor->cursorType()->value().toString()));
    return QCoreApplication::translate("Parameter::CursorPos", "%1 coordinate of the %2 cursor.").arg(axis, kind);
}

QString CursorPos::pointName(
    const QString& plain, const QString& start, const QString& stop, NameRule boxRule, bool gateUsesStartStop) const
{
    const int i = index();
    if (i < 0)
        return plain;
    switch (cursorType()) {
    case enums::CursorType::Freehand:
        return i == 0 ? plain + QStringLiteral(" A") : i == 1 ? plain + QStringLiteral(" B") : plain;
    case enums::CursorType::Gate:
    case enums::CursorType::IFTGate:
        if (!gateUsesStartStop)
            return plain;
        return i == 0 ? start : i == 1 ? stop : plain;
    case enums::CursorType::Box:
    case enums::CursorType::AngularBox:
        if (boxRule == NameRule::AB)
            return plain;
        if (boxRule == NameRule::Depth)
            return (i == 0 || i == 2) ? start : (i == 1 || i == 3) ? stop : plain;
        return (i == 0 || i == 1) ? start : (i == 2 || i == 3) ? stop : plain;
    default:
        return plain;
    }
}

// --- validity, transactions, documents ---

void CursorPos::invalidate()
{
    param::Transaction guard(false);
    mIsComputed = false;
}

bool CursorPos::isComputed() const
{
    param::Transaction guard(true);
    return mIsComputed;
}

bool CursorPos::isDepthInPart(QString& reason) const
{
    param::Transaction guard(true);
    try {
        const auto* tofd = dynamic_cast<const config::TOFD*>(scan());
        if (!tofd || !mIsComputed || tofd->depthOfSample(double(mState.sample)).reach == interpolation::TofdReach::InPart)
            return true;
    } catch (const Exception&) {
        // No scan: nothing to say of the part.
        return true;
    }
    if (!reason.isNull())
        reason = QCoreApplication::translate("Parameter::CursorPos", "Outside the part");
    return false;
}

int CursorPos::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    if (mIsComputed)
        return 2;
    if (!reason.isNull()) {
        if (Cursor* cursor = cursorOrNull())
            reason = QCoreApplication::translate(
                "Parameter::CursorPos", "The cursor position %1, in Cursor %2, is at an invalid position.")
                         .arg(objectName(), cursor->uiNameShort());
        else
            reason = QCoreApplication::translate("Parameter::CursorPos",
                "The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.")
                         .arg(objectName());
    }
    return 0;
}

void CursorPos::commit()
{
    param::Param::commit();
    mCommitted = mState;
}

void CursorPos::rollback()
{
    param::Param::rollback();
    mState = mCommitted;
    markMirrorsStale();
}

QDomElement CursorPos::saveXml(param::ParamDoc& doc) const
{
    param::Transaction guard(false);
    if (doc.role() == param::ParamDoc::replacement || doc.role() == param::ParamDoc::debug)
        return param::Param::saveXml(doc);
    if (index() < 0)
        return QDomElement();
    QDomElement element = doc.createElement(objectName());
    if (xmlVersion() != 1)
        setXmlVersionAttribute(element, xmlVersion());
    // As many digits as bring the same double back: a point read again
    // falls on the sample it was on.
    const auto number = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    element.setAttribute(QStringLiteral("x"), number(mState.x));
    element.setAttribute(QStringLiteral("y"), number(mState.y));
    element.setAttribute(QStringLiteral("z"), number(mState.z));
    element.setAttribute(QStringLiteral("amplitude"), number(mState.amplitude));
    // At the start of its beam the point may stand where every law of a fan
    // meets: there the physical point names no law, and the law is kept.
    if (mState.sample == 0 && mState.focalLaw >= 0)
        element.setAttribute(QStringLiteral("focalLaw"), mState.focalLaw);
    Cursor* cursor = cursorOrNull();
    // A view's own master cursor follows no other cursor: the frame it
    // stands on is the frame the view shows, and is kept with it.
    if (cursor
        && (!cursor->lockOnEncoder()->value().value()
            || cursor->kind() == enums::CursorType::Master)) {
        element.setAttribute(QStringLiteral("scanEncoder"), number(mState.scanEncoder));
        element.setAttribute(QStringLiteral("indexEncoder"), number(mState.indexEncoder));
    }
    return element;
}

void CursorPos::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    const linkpropagation::Hold hold;
    param::Param::loadXml(element);
    Cursor* cursor = cursorOrNull();
    // A locked cursor refuses its points' setters: unlock while the stored
    // points land, lock again after.
    const bool wasLocked = cursor && cursor->locked()->value().value();
    if (wasLocked)
        cursor->locked()->setValue(BaseType<bool>(false));
    const QLocale c = QLocale::c();
    const auto number = [&](const char* name) { return c.toDouble(element.attribute(QLatin1String(name))); };
    if (element.hasAttribute(QStringLiteral("x")) && element.hasAttribute(QStringLiteral("y"))
        && element.hasAttribute(QStringLiteral("z"))) {
        // The stored law decides only where the physical point cannot.
        bool lawOk = false;
        const int apexLaw = element.attribute(QStringLiteral("focalLaw")).toInt(&lawOk);
        calculateFromPhysPos(number("x"), number("y"), number("z"), lawOk && apexLaw >= 0 ? apexLaw : -1);
    }
    if (element.hasAttribute(QStringLiteral("amplitude")))
        mAmplitude->setValue(datatype::Amplitude(number("amplitude")));
    if (element.hasAttribute(QStringLiteral("scanEncoder")) || element.hasAttribute(QStringLiteral("indexEncoder")))
        setEncoderPosition(number("indexEncoder"), number("scanEncoder"));
    if (wasLocked)
        cursor->locked()->setValue(BaseType<bool>(true));
}

// --- dependencies and the encoder ---

void CursorPos::declareScanDependencies()
{
    try {
        param::Transaction guard(false);
        config::Scan* s = scan();
        addDependency(s->sampling().bucketsPerBeam());
        addDependency(s->focalLaws().interExitPointList());
        if (auto* tofd = dynamic_cast<config::TOFD*>(s)) {
            addDependency(tofd->probeCenterSpacing());
            addDependency(tofd->lateralWavePosition());
            addDependency(tofd->probeCenter3d());
            addDependency(tofd->startTime());
            addDependency(tofd->stopTime());
        }
        if (auto* view = dynamic_cast<View2dData*>(myCursor()->ownerView()->item())) {
            addDependency(view->encoderPos()->scanAxisRounded());
            addDependency(view->encoderPos()->indexAxisRounded());
        }
        // A companion made later connects itself: LazyCompanion::adopt.
        if (param::Leaf* ui = mScanEncoder->madeCompanion())
            ui->addDependency(config::Config::configOf(s)->encoders()->setup());
        if (!hasDeferredChildren())
            declareFollowerScanDependencies(s);
    } catch (const Exception& e) {
        // A cursor of a view without a scan has nothing to depend on yet.
        if (e.severity() == Exception::SeverityLookup)
            logger::info(
                QStringLiteral("CursorPos::declareScanDependencies: %1 (can't declare dependencies yet)").arg(e.message()));
        else
            logger::logAt(cursorFailureLevel(cursorOrNull(), e, logger::LevelError),
                QStringLiteral("FATAL UNHANDLED error in CursorPos::declareScanDependencies: %1").arg(e.message()));
    }
}

void CursorPos::declareFollowerScanDependencies(config::Scan* s)
{
    // The shared scan parameters looked up once each: every look-up walks
    // the configuration, and a sheet of views makes many points.
    param::Param* bounces = s->focalLaws().bouncePointList();
    mXWorld->addDependency(bounces);
    mXWedgeRef->addDependency(bounces);
    mTrueDepthValue->inputWatcher().addDependency(bounces);
    config::Config* config = config::Config::configOf(s);
    param::Param* thickness = config->part()->thickness();
    mTrueDepthValue->inputWatcher().addDependency(thickness);
    mTrueDepthString->inputWatcher().addDependency(bounces);
    mTrueDepthString->inputWatcher().addDependency(thickness);
    addCircumferentialDependencies({ mXWorld, mXWedgeRef, mTrueDepthValue, mTrueDepthString, mZUser });
    // The scan encoder positions count frames while the set-up is time
    // based: their companions change unit with it.
    if (param::Leaf* ui = mScanEncoderUser->madeCompanion())
        ui->addDependency(config->encoders()->setup());
    if (param::Transform* translate = s->probeRx()->wedgePos()->translate()) {
        mIndexEncoderUser->inputWatcher().addDependency(translate);
        mScanEncoderUser->inputWatcher().addDependency(translate);
    }
}

void CursorPos::notifyDependencyAffected(const param::Param* dependency)
{
    // A position being removed (its file closing, its cursor deleted) is
    // told as the lists around it go; what it would look up is going too.
    if (isOnDeathRow())
        return;
    // The amplitude changes with every peak written: answered before the
    // owner view is looked up.
    if (dependency == mAmplitude) {
        param::Transaction guard(false);
        if (mAmplitude->lastChangeStamp(false, false) > changeStamp()) {
            setChangeStamp(nextChangeStamp());
            markAffected();
        }
        param::Param::notifyDependencyAffected(dependency);
        return;
    }
    Cursor* cursor = cursorOrNull();
    if (cursor && dependency == cursor->ownerView())
        return;
    try {
        param::Transaction guard(false);
        View2dData* view = nullptr;
        try {
            view = cursor ? dynamic_cast<View2dData*>(cursor->ownerView()->item()) : nullptr;
        } catch (const param::ChildNotFoundException&) {
            view = nullptr;
        }
        if (view
            && (dependency == view->encoderPos()->scanAxisRounded()
                || dependency == view->encoderPos()->indexAxisRounded())) {
            refreshEncoderPosition();
        } else if (cursor) {
            config::Scan* s = scan();
            const int type = s->scanType()->value().toInt();
            const bool onLaws = type == enums::Scan::Type::Sectorial || type == enums::Scan::Type::Linear;
            if (mState.physicalPending) {
                // Placed before its scan had laws: the place it was given
                // is converted now, not the law it stood on meanwhile.
                calculateFromPhysPos(mState.x, mState.y, mState.z);
            } else if (onLaws && mState.geometry.valid && mState.geometry == lawGeometry(s, mState.focalLaw)) {
                // The scan told of a change (another file's unit joined the
                // device list, say) that left the point's law as it was: a
                // point between two beams stays where it was put.
            } else if (isLockedInScanArea() || cursor->requiresValidFocalLaw()) {
                if (type == enums::Scan::Type::Sectorial) {
                    auto* sectorial = static_cast<config::SScan*>(s);
                    const double start = sectorial->startAngle()->value().value();
                    const double stop = sectorial->stopAngleAdj()->value().value();
                    const double a = std::max(std::min(mState.angle, stop), start);
                    const int k = int((a - start) / sectorial->angularResolution()->value().value() + 0.5);
                    calculateFromUTPos(mState.sample, k);
                } else if (type == enums::Scan::Type::Linear) {
                    calculateFromUTPos(mState.sample, mState.focalLaw);
                } else {
                    calculateFromPhysPos(mState.x, mState.y, mState.z);
                }
            } else {
                calculateFromPhysPos(mState.x, mState.y, mState.z);
            }
        }
    } catch (const Exception& e) {
        // Runs on every change it depends on: once per cause. A cursor of a
        // view without a scan has nothing to follow yet.
        if (e.severity() != 2) {
            const bool noScan = e.severity() == Exception::SeverityLookup;
            logger::logOnce(cursorFailureLevel(cursor, e),
                QStringLiteral("CursorPos::notifyDependencyAffected|%1|%2").arg(path(), e.message()),
                (noScan ? QStringLiteral("CursorPos::notifyDependencyAffected: ")
                        : QStringLiteral("FATAL UNHANDLED error in CursorPos::notifyDependencyAffected: "))
                    + e.message());
        }
    }
    param::Param::notifyDependencyAffected(dependency);
}

void CursorPos::setEncoderPosition(double index, double scan)
{
    param::Transaction guard(false);
    Cursor::PointMoveGuard move(cursorOrNull(), this->index());
    const double oldIndex = mState.indexEncoder;
    const double oldScan = mState.scanEncoder;
    index = std::min(std::max(index, mIndexEncoder->min().value()), mIndexEncoder->max().value());
    scan = std::min(std::max(scan, mScanEncoder->min().value()), mScanEncoder->max().value());
    mState.indexEncoder = index;
    mState.scanEncoder = scan;
    mIndexEncoder->markStale();
    mScanEncoder->markStale();
    const bool indexChanged = !(BaseType<double>(index) == BaseType<double>(oldIndex));
    const bool scanChanged = !(BaseType<double>(scan) == BaseType<double>(oldScan));
    if (indexChanged || scanChanged) {
        setChangeStamp(nextChangeStamp());
        markAffected();
    }
    if (indexChanged)
        restamp(mIndexEncoder);
    if (scanChanged)
        mScanEncoder->notifyDependencyAffected(this);
}

void CursorPos::refreshEncoderPosition()
{
    try {
        param::Transaction guard(false);
        Cursor* cursor = myCursor();
        if (!cursor->lockOnEncoder()->value().value())
            return;
        const bool wasPositioned = cursorWasPositioned();
        if (auto* view = dynamic_cast<View2dData*>(cursor->ownerView()->item()))
            setEncoderPosition(view->encoderPos()->indexAxisRounded()->value().value(),
                view->encoderPos()->scanAxisRounded()->value().value());
        if (!wasPositioned)
            setCursorWasPositioned(false);
    } catch (const Exception& e) {
        // Runs on every move of the view's encoder position: once per cause.
        // A cursor of a view without a scan has no encoder to follow.
        const bool noScan = e.severity() == Exception::SeverityLookup;
        logger::logOnce(cursorFailureLevel(cursorOrNull(), e),
            QStringLiteral("CursorPos::refreshEncoderPosition|%1|%2").arg(path(), e.message()),
            (noScan ? QStringLiteral("CursorPos::refreshEncoderPosition: %1")
                    : QStringLiteral("FATAL UNHANDLED error in CursorPos::refreshEncoderPosition: %1"))
                .arg(e.message()));
    }
}

void CursorPos::unlinkAll()
{
    param::Transaction guard(false);
    mMetalPath->unlink();
    mFocalLaw->unlink();
    mAmplitude->unlink();
    mScanEncoder->unlink();
    mIndexFrame->unlink();
    mXScan->unlink();
    mYScan->unlink();
    mZScan->unlink();
    mSample->unlink();
}

void CursorPos::appendCursorLinks(QList<CursorLink*>& links) const
{
    mMetalPath->appendCursorLink(links);
    mFocalLaw->appendCursorLink(links);
    mAmplitude->appendCursorLink(links);
    mScanEncoder->appendCursorLink(links);
    mIndexFrame->appendCursorLink(links);
    mXScan->appendCursorLink(links);
    mYScan->appendCursorLink(links);
    mZScan->appendCursorLink(links);
    mSample->appendCursorLink(links);
}

// --- the cached state ---

int CursorPos::cachedFocalLaw() const
{
    param::Transaction guard(true);
    return mState.focalLaw;
}
int CursorPos::cachedSample() const
{
    param::Transaction guard(true);
    return mState.sample;
}
double CursorPos::cachedAmplitude() const
{
    param::Transaction guard(true);
    return mState.amplitude;
}
double CursorPos::cachedIndexEncoder() const
{
    param::Transaction guard(true);
    return mState.indexEncoder;
}
double CursorPos::cachedScanEncoder() const
{
    param::Transaction guard(true);
    return mState.scanEncoder;
}
double CursorPos::cachedX() const
{
    param::Transaction guard(true);
    return mState.x;
}
double CursorPos::cachedY() const
{
    param::Transaction guard(true);
    return mState.y;
}
double CursorPos::cachedZ() const
{
    param::Transaction guard(true);
    return mState.z;
}
double CursorPos::cachedMetalPath() const
{
    param::Transaction guard(true);
    return mState.metalPath;
}
double CursorPos::cachedAngle() const
{
    param::Transaction guard(true);
    return mState.angle;
}
bool CursorPos::cachedInScanArea() const
{
    param::Transaction guard(true);
    return mState.inScanArea;
}

bool CursorPos::hasReading(const param::Param* leaf) const
{
    param::Transaction guard(true);
    // A peak or a flank is read while it is found, which puts it on a beam;
    // a gate's points hold its settings (start, stop, level), not readings.
    if (!leaf || index() < 0 || Cursor::isGateKind(cursorType()) || mIsInScanArea->value().value())
        return true;
    // A companion asked about is made already: asking makes none.
    const auto* asLeaf = dynamic_cast<const param::Leaf*>(leaf);
    const bool companion = asLeaf && asLeaf->leafType() == param::Leaf::TypeUI;
    const param::Leaf* beam[] = { mFocalLaw, mSample, mMetalPath, mAngle, mAmplitude };
    for (const param::Leaf* b : beam) {
        if (leaf == b || (companion && leaf->parentParam() == b && leaf == b->uiLeaf()))
            return false;
    }
    return true;
}

bool CursorPos::readsValue(const param::Param* leaf)
{
    param::Transaction guard(true);
    // A leaf's companion hangs under the leaf: two steps up at most.
    int steps = 0;
    for (const param::Param* up = leaf ? leaf->parentParam() : nullptr; up && steps < 2;
         up = up->parentParam(), ++steps) {
        if (auto* position = dynamic_cast<const CursorPos*>(up))
            return position->hasReading(leaf);
    }
    return true;
}

void CursorPos::markMirrorsStale()
{
    mFocalLaw->markStale();
    mSample->markStale();
    mAmplitude->markStale();
    mIndexEncoder->markStale();
    mScanEncoder->markStale();
    mXScan->markStale();
    mYScan->markStale();
    mZScan->markStale();
    mMetalPath->markStale();
    mAngle->markStale();
    mIsInScanArea->markStale();
}

CursorPos::Snapshot CursorPos::snapshot() const
{
    return Snapshot {mState.focalLaw, mState.sample, mState.amplitude, mState.indexEncoder, mState.scanEncoder,
        mState.x, mState.y, mState.z};
}

bool CursorPos::same(const Snapshot& a, const Snapshot& b) const
{
    return a.focalLaw == b.focalLaw && a.sample == b.sample && a.amplitude == b.amplitude
        && a.indexEncoder == b.indexEncoder && a.scanEncoder == b.scanEncoder && a.x == b.x && a.y == b.y
        && a.z == b.z;
}

void CursorPos::logFailure(const char* operation, const Exception& e) const
{
    // Severity 2 is a minor failure, a look-up that finds no scan the state
    // of a cursor whose view has none; a scan without exit points is one
    // that is being set up: worth a line, not an error.
    const bool expected = e.severity() == 2;
    const bool noScan = e.severity() == Exception::SeverityLookup;
    const bool settingUp = e.message() == QCoreApplication::translate("CursorPos", "No exit points found");
    // A scan without exit points is one situation for all its points; any
    // other failure is one per point and message. Either is logged once,
    // not at every move or frame.
    QString cause = e.message();
    if (!settingUp)
        cause += QStringLiteral("|CursorPos::%1|%2").arg(QLatin1String(operation), path());
    try {
        param::Transaction guard(true);
        if (const config::Scan* s = scan())
            cause += QLatin1Char('|') + s->path();
    } catch (const Exception&) {
        // No scan: the point and the message are the cause.
    }
    const QString message = settingUp || noScan
        ? QStringLiteral("CursorPos::%1: %2").arg(QLatin1String(operation), e.message())
        : expected
        ? QStringLiteral("error in CursorPos::%1: %2").arg(QLatin1String(operation), e.message())
        : QStringLiteral("FATAL UNHANDLED error in CursorPos::%1: ").arg(QLatin1String(operation)) + e.message();
    const int level = settingUp || noScan ? logger::LevelInfo : expected ? logger::LevelWarn : logger::LevelError;
    logger::logOnce(cursorFailureLevel(cursorOrNull(), e, level), cause, message);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos, param::Param)

} // namespace zel::session
