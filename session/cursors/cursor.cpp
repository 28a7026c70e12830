/*
 * Builds a cursor's parameter tree, finds the scan it measures through its owner view, and keeps
 * its points consistent while one of them moves. Construction makes most children at once; four
 * leaves and the two peaks wait until a getter asks for them, and are then moved to their places
 * in the child list. Transforms and focal-law limits go through scan(), which throws when the
 * owner view leads to no scan, so the callers here catch that and fall back. A PointMoveGuard
 * brackets a point change: opening it captures the spacing, closing it applies that spacing and
 * then constrains the points.
 */
#include "session/cursors/cursor.h"

#include "session/cursors/cursorfailurelevel.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

#include "config/geometry/probe.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "dorvutils/catchall.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/paramdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/layoutid.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QDomElement>

#include <cmath>

namespace zel {
namespace param {

template <>
const QString& PolymorphicParamGroup<enums::Cursors::Type::Value>::classNameOf(
    const enums::Cursors::Type::Value& value)
{
    // Kept as statics because the function returns a reference, which must outlive the call.
    static const QString gate = QStringLiteral("session::Gate");
    static const QString box = QStringLiteral("session::Box");
    switch (value.toInt()) {
    case enums::Cursors::Type::Cursor:
        return session::Cursor::staticClassName();
    case enums::Cursors::Type::Gate:
        return gate;
    case enums::Cursors::Type::Box:
        return box;
    default:
        // Nothing is returned after the switch, so this call must not return normally.
        noClassDefined(Q_FUNC_INFO, value);
    }
}

} // namespace param

namespace session {

namespace {

// The session's "views" list, through the list that holds the cursor.
param::ParamListT<View>* viewListOf(param::Param* list)
{
    // The expected chain is cursor, list, session: a null list, or one whose parent is no Session,
    // gives null instead of a view list.
    auto* session = dynamic_cast<Session*>(list ? list->parentParam() : nullptr);
    return session ? session->views() : nullptr;
}

// Unless locked, and when it differs: stored, stamped, affected.
template <class Leaf, class V>
void storeUnlessLocked(Leaf* leaf, const V& value)
{
    // A locked leaf keeps its value silently: the caller gets no exception and no log line.
    if (!leaf->isLocked())
        leaf->setValue(value);
}

// Walks the link chain from the leaf in both directions, since another cursor may lie on either
// side. The leaf itself is not tested, and links between points of the same layout id do not
// count. With angularOnly, the other cursor must also be of the Angular type.
template <class Leaf>
bool linksToOtherCursor(Leaf* leaf, int layoutId, bool angularOnly)
{
    for (auto* p = leaf->nextLink(); p; p = p->nextLink()) {
        if (p->position()->cursorLayoutId() != layoutId
            && (!angularOnly || p->position()->cursorType() == enums::CursorType::Angular))
            return true;
    }
    for (auto* p = leaf->previousLink(); p; p = p->previousLink()) {
        if (p->position()->cursorLayoutId() != layoutId
            && (!angularOnly || p->position()->cursorType() == enums::CursorType::Angular))
            return true;
    }
    return false;
}

} // namespace

bool Cursor::isGateKind(int kind)
{
    return kind == enums::CursorType::Gate || kind == enums::CursorType::IFTGate;
}

bool Cursor::isBoxKind(int kind)
{
    return kind == enums::CursorType::Box || kind == enums::CursorType::AngularBox;
}

param::ParamListT<View>* Cursor::sessionViews() const
{
    return viewListOf(const_cast<Cursor*>(this)->parentParam());
}

// The caller must make sure that points 0 and 1 exist. Differences of 3, 4 and 0 give a length of
// 5.
double Cursor::pointDistance() const
{
    param::Transaction guard(true);
    CursorPos* a = (*mPoints)[0];
    CursorPos* b = (*mPoints)[1];
    // Single precision, as the length has always been shown.
    const float dx = float(a->xWorld()->value().value()) - float(b->xWorld()->value().value());
    const float dy = float(a->yWorld()->value().value()) - float(b->yWorld()->value().value());
    const float dz = float(a->zWorld()->value().value()) - float(b->zWorld()->value().value());
    return double(std::sqrt(dx * dx + dy * dy + dz * dz));
}

Cursor::Cursor(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
    const cursor::AxisPair& axes, const QString& ownerView)
    : CursorGroup(parent, name)
    , mAxes(axes)
{
    // The axis pair must already be in place, since build() reads its lockInScanArea flag.
    build(layoutId, kind, ownerView);
}

Cursor::Cursor(param::Param* parent, const QString& name)
    : CursorGroup(parent, name)
{
    // With -1 the cursor takes a new layout id, and the empty view name makes build() skip the
    // scan lookup.
    build(-1, enums::CursorType::Master, QString());
}

// Creation order is child order, and the deferred leaves and the peaks later find their places
// relative to these siblings. Each child made here is also deleted by hand in the destructor, so
// the two lists must be kept in step.
void Cursor::build(int layoutId, enums::CursorType::E kind, const QString& ownerView)
{
    param::Transaction guard(false);
    mCursorType = new CursorType(this, QStringLiteral("cursorType"), enums::CursorType::Value(kind));
    mLayoutId = new LayoutId(this, QStringLiteral("layoutId"), layoutId == -1 ? nextLayoutId() : layoutId);
    mWasPositioned = new WasPositioned(this, QStringLiteral("wasPositioned"), false);
    mShortName = new ShortName(this, QStringLiteral("shortName"), QStringLiteral("M"));
    mLongName = new LongName(this, QStringLiteral("longName"), QStringLiteral("Unidentified (Master)"));
    mFollowPeak = new FollowPeak(this, QStringLiteral("followPeak"), false);
    mAdaptFollowPeak = new AdaptFollowPeak(this, QStringLiteral("adaptFollowPeak"), false);
    mLocked = new Locked(this, QStringLiteral("locked"), false);
    mLockInScanArea = new LockInScanArea(this, QStringLiteral("lockInScanArea"));
    mLockOnEncoder = new LockOnEncoder(this, QStringLiteral("lockOnEncoder"));
    // The selection chooses among the session's views, so it is given their list before the name
    // is set; for a cursor outside a session that list is null.
    mOwnerView = new OwnerView(this, QStringLiteral("ownerView"), viewListOf(parentParam()));
    mOwnerView->setValue(BaseType<QString>(ownerView));
    mIsExtractor = new IsExtractor(this, QStringLiteral("isExtractor"));
    mColor = new Color(this, QStringLiteral("color"), enums::Color::Value(enums::Color::Orange));
    mIsBlinking = new IsBlinking(this, QStringLiteral("isBlinking"), false);
    mPoints = new PointList(this, QStringLiteral("point"));
    mPointQty = new PointQty(this, QStringLiteral("pointQty"), mPoints);
    mPeakFound = new PeakFound(this, QStringLiteral("peakFound"), false);
    mRawPeakFound = new PeakFound(this, QStringLiteral("rawPeakFound"), false);
    mIsCurrent = new IsCurrent(this, QStringLiteral("isCurrent"), false);
    mCursorWidth = new CursorWidth(this, QStringLiteral("cursorWidth"));
    // The width follows the number of points, so the count leaf must exist by now.
    mCursorWidth->addDependency(mPointQty);
    mBuiltStamp = mCursorWidth->changeStamp();
    mFirstSpacing = 0.0;
    mSecondSpacing = 0.0;
    mMoveDepth = 0;
    mMovedPointIndex = 0;
    mLockInScanArea->setValue(BaseType<bool>(mAxes.lockInScanArea));
    // What the scan's velocity and travel mode, a free-hand length and a
    // gate's trigger say waits until somebody asks: most cursors never show
    // them, and each is a parameter with its watchers.
    deferChildren();
    // They asked for the scan as they were made: a cursor of a view the
    // session lacks still says so when it is made (one not yet given to a
    // view has nothing to say).
    if (!ownerView.isEmpty()) {
        // Called for its exception alone: the result is dropped, and a failure is logged while the
        // cursor is still built. The owner name must be set before this.
        try {
            scan();
        } catch (const Exception& e) {
            logger::logAt(cursorFailureLevel(this, e, logger::LevelWarn),
                QStringLiteral("Cursor %1 has no scan: %2").arg(path(), e.message()));
        }
    }
}

// Reached through ensureChildrenMade(), which the getters of these four leaves call first. New
// leaves join the end of the child list and are then moved behind a known sibling, so the order
// does not depend on when somebody first asked.
void Cursor::makeDeferredChildren()
{
    param::Transaction guard(false);
    // This is the live list, not a copy, so size() and indexOf() below see the new leaves as soon
    // as they are added.
    const QList<param::Param*>& kids = madeChildList();
    // In their places of old, after their older siblings.
    const auto placeAfter = [this, &kids](int before, param::Param* sibling) {
        // With the sibling at index 11 the new leaves go to 12; a sibling that is not in the list
        // gives -1 instead of a place.
        const int found = kids.indexOf(sibling);
        placeChildrenMadeSince(before, found < 0 ? -1 : found + 1);
    };
    int before = kids.size();
    mVelocity = new Velocity(this, QStringLiteral("velocity"));
    mTravelMode = new TravelMode(this, QStringLiteral("travelMode"));
    placeAfter(before, mIsExtractor);
    // Counted again so that the second batch moves its own two leaves and not the pair already
    // placed.
    before = kids.size();
    mAbs3dLength = new AbsoluteLength(this, QStringLiteral("abs3dLength"));
    mIsAbsoluteTriggered = new IsDualPolarity(this, QStringLiteral("isAbsoluteTriggered"));
    placeAfter(before, mCursorWidth);
    mAbs3dLength->inputWatcher().addDependency(mPointQty);
    // The points it follows may be there already.
    mAbs3dLength->watchPoints();
    for (param::Param* made :
        std::initializer_list<param::Param*> { mVelocity, mTravelMode, mAbs3dLength, mIsAbsoluteTriggered }) {
        // Stamped as made with the cursor: making them changes nothing stored.
        made->setChangeStamp(mBuiltStamp);
        // Asked for first by a drawing thread, they live where the cursor does.
        if (made->thread() != thread())
            made->moveBranchToThread(thread());
    }
}

// Slow path of peak() and rawPeak(), taken when their own load finds null. The slot is read again
// under the transaction, because another thread may have made the peak in between; this keeps each
// slot to one peak. Once the cursor is going away an unmade peak stays null, so callers must
// accept null.
Peak* Cursor::makePeak(bool raw) const
{
    std::atomic<Peak*>& slot = raw ? mRawPeak : mPeak;
    param::Transaction guard(true);
    Peak* made = slot.load(std::memory_order_acquire);
    if (made || isDying() || mTearingDown)
        return made;
    auto* self = const_cast<Cursor*>(this);
    made = new Peak(self, raw ? QStringLiteral("rawPeak") : QStringLiteral("peak"));
    // A peak first asked for by a view thread lives where its cursor does,
    // so that its queued signals and its deletion run there.
    if (made->thread() != thread())
        made->moveBranchToThread(thread());
    // In the place it was always built at: after its found flag. Leaves still
    // waiting to be made stay waiting: they find their places when made.
    QList<param::Param*>& children = self->madeChildList();
    // With the flag at 14 and the new peak at 21, the peak moves to 15. If it already follows its
    // flag, or the flag is not listed, nothing moves.
    const int at = children.indexOf(made);
    const int flag = children.indexOf(raw ? static_cast<param::Param*>(mRawPeakFound) : mPeakFound);
    if (flag >= 0 && at > flag + 1)
        children.move(at, flag + 1);
    made->invalidate();
    // The views ask, for every slice they draw, whether the peaks changed
    // since they wrote them.
    made->keepSubtreeStamp();
    // The release pairs with the acquire load in the getters, so a thread that sees the pointer
    // also sees the setup done above. Storing comes before the filler runs, so a filler that calls
    // rawPeak() gets this peak rather than starting another.
    slot.store(made, std::memory_order_release);
    if (raw && mRawPeakFiller)
        mRawPeakFiller(made);
    return made;
}

void Cursor::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    for (const bool raw : {false, true}) {
        // The tags are the names makePeak() gives the children. A peak must exist before the base
        // class loads the element, or its stored state would have no child to go to.
        if (!element.firstChildElement(raw ? QStringLiteral("rawPeak") : QStringLiteral("peak")).isNull())
            makePeak(raw);
    }
    CursorGroup::loadXml(element);
}

Cursor::~Cursor()
{
    // No peak is made while the branch is taken down.
    mTearingDown = true;
    // What was never made stays unmade while the cursor goes.
    dropDeferredChildren();
    forgetCursorFailures(this);
    // Children are deleted in the reverse of their list order, so the width goes before the count
    // it follows, and the count before the points. Leaves and peaks that were not made are null,
    // and deleting null does nothing.
    delete mIsAbsoluteTriggered;
    delete mAbs3dLength;
    delete mCursorWidth;
    delete mIsCurrent;
    // The slot is emptied before the delete runs, so code that asks for the peak during its
    // destruction gets null: mTearingDown stops makePeak() from making another.
    delete mRawPeak.exchange(nullptr);
    delete mRawPeakFound;
    delete mPeak.exchange(nullptr);
    delete mPeakFound;
    delete mPointQty;
    delete mPoints;
    delete mIsBlinking;
    delete mColor;
    delete mTravelMode;
    delete mVelocity;
    delete mIsExtractor;
    delete mOwnerView;
    delete mLockOnEncoder;
    delete mLockInScanArea;
    delete mLocked;
    delete mAdaptFollowPeak;
    delete mFollowPeak;
    delete mLongName;
    delete mShortName;
    delete mWasPositioned;
    delete mLayoutId;
    delete mCursorType;
}

QString Cursor::uiNameShort() const
{
    param::Transaction guard(true);
    return mShortName->value().value();
}

QString Cursor::uiNameLong() const
{
    param::Transaction guard(true);
    return mLongName->value().value();
}

enums::Cursors::Type::Value Cursor::classEnum() const
{
    return enums::Cursors::Type::Value(enums::Cursors::Type::Cursor);
}

int Cursor::kind() const
{
    param::Transaction guard(true);
    return mCursorType->value().toInt();
}

// Goes from owner name to view to scan on each call and caches just the cast to a 2D view. The
// selection is asked every time, so a changed owner is noticed at the next call.
config::Scan* Cursor::scan() const
{
    param::Transaction guard(true);
    View* owner = mOwnerView->item();
    View2dData* view = mOwnerData.data();
    // The cast is repeated when the owner differs from the cached view, or when that view was
    // destroyed, which empties the QPointer. An owner that is no 2D view leaves the cache null and
    // ends in the exception below.
    if (!view || static_cast<View*>(view) != owner) {
        view = dynamic_cast<View2dData*>(owner);
        mOwnerData = view;
    }
    config::Scan* scan = view ? view->scan() : nullptr;
    if (!scan)
        throw Exception(QCoreApplication::translate("Cursor", "Scan used by this Position was not found"),
            Exception::SeverityLookup);
    return scan;
}

namespace {

param::TransformStack rootTransform(
    const Cursor* cursor, const char* signature, const Exception& e, const param::Transform* reference)
{
    // Asked at every draw of the cursor: once per cursor and reason. A cursor
    // of a view without a scan (a lookup that finds none) is placed in the
    // world, which is what it means; anything else is a fault.
    const QString message = QString::fromLatin1(signature)
        + QStringLiteral(" could not route transform to the appropriate scan: ") + e.message();
    // The key joins method, cursor path and message, so one cursor can still log once for each
    // transform method and once more when the reason changes.
    logger::logOnce(cursorFailureLevel(cursor, e),
        QStringLiteral("Cursor::rootTransform|%1|%2|%3").arg(QLatin1String(signature), cursor->path(), e.message()),
        message);
    param::Transaction guard(true);
    param::System* system = param::System::instance();
    // Without a system instance there is no root chain to ask, so the stack is built from null and
    // the reference.
    return system ? system->transform(reference) : param::TransformStack(nullptr, reference);
}

} // namespace

// A failure of type Exception becomes the root transform, so drawing code gets a stack even when
// the owner view has no scan; other exception types pass through.
param::TransformStack Cursor::transform(const param::Transform* reference) const
{
    try {
        return scan()->transform(reference);
    } catch (const Exception& e) {
        return rootTransform(this,
            "virtual const zel::param::TransformStack zel::session::Cursor::transform(const zel::param::Transform*) const",
            e, reference);
    }
}

// Starts the chain at the wedge of the scan's receiving probe, not at the scan as transform()
// does. An Exception on the way there ends in the same fallback.
param::TransformStack Cursor::transformWedgeToWorld(const param::Transform* reference) const
{
    try {
        param::Transaction guard(true);
        return scan()->probeRx()->wedgePos()->transform(reference);
    } catch (const Exception& e) {
        return rootTransform(this, "const zel::param::TransformStack zel::session::Cursor::transformWedgeToWorld(const "
                             "zel::param::Transform*) const",
            e, reference);
    }
}

// The stack is built from the wedge's translate() alone, instead of asking the wedge position for
// its whole transform as transformWedgeToWorld() does.
param::TransformStack Cursor::transformWedgeTranslateToWorld(const param::Transform* reference) const
{
    try {
        param::Transaction guard(true);
        return param::TransformStack(scan()->probeRx()->wedgePos()->translate(), reference);
    } catch (const Exception& e) {
        return rootTransform(this, "const zel::param::TransformStack zel::session::Cursor::transformWedgeTranslateToWorld("
                             "const zel::param::Transform*) const",
            e, reference);
    }
}

// Decides which quantity captureSpacing() and applySpacing() use for a gate. The links are tested
// before the owner view is looked up, so a depth linked to another cursor answers true even where
// that lookup would throw. A failure means metal path.
bool Cursor::isDepthReferenced() const
{
    try {
        param::Transaction guard(true);
        const int layout = mLayoutId->value().value();
        for (param::Param* child : mPoints->children()) {
            auto* point = dynamic_cast<CursorPos*>(child);
            if (point && linksToOtherCursor(point->zScan(), layout, false))
                return true;
        }
        auto* view = dynamic_cast<View2dData*>(mOwnerView->item());
        if (!view)
            return false;
        const auto* depthPath = view->options()->depthPath();
        // Depth mode chosen in the view's options counts just while that option is applicable.
        if (depthPath->value().toInt() == enums::viewoptions::DepthPath::DepthMode)
            return depthPath->isApplicable();
        return false;
    } catch (const Exception&) {
        return false;
    }
}

// Two independent reasons give true: the type of the owner view, or a focal-law link to an angular
// cursor with another layout id. The links are checked whenever the view does not decide, also
// when it is no 2D view or its lookup throws.
bool Cursor::requiresValidFocalLaw() const
{
    try {
        param::Transaction guard(true);
        if (auto* view = dynamic_cast<View2dData*>(mOwnerView->item())) {
            switch (view->viewType2d()->value().toInt()) {
            case enums::View2dType::AScan:
            case enums::View2dType::BScan:
            case enums::View2dType::BScanCorrected:
            case enums::View2dType::ThicknessBScan:
            case enums::View2dType::ThicknessBScanEnc:
            case enums::View2dType::ScrollingThicknessBScan:
            case enums::View2dType::DScan:
            case enums::View2dType::CorrectedCumulFrame:
            case enums::View2dType::CumulFL:
            case enums::View2dType::ScrollingBScan:
            case enums::View2dType::ScrollingDScan:
            case enums::View2dType::ScrollingTOFD:
            case enums::View2dType::EncodedBScan:
            case enums::View2dType::EncodedDScan:
            case enums::View2dType::EncodedTOFD:
            case enums::View2dType::Conventional:
            case enums::View2dType::TOFD:
                return true;
            default:
                break;
            }
        }
    } catch (const Exception&) {
        // A missing owner view asks nothing of the links either.
    }
    try {
        param::Transaction guard(true);
        const int layout = mLayoutId->value().value();
        for (param::Param* child : mPoints->children()) {
            auto* point = dynamic_cast<CursorPos*>(child);
            if (point && linksToOtherCursor(point->focalLaw(), layout, true))
                return true;
        }
    } catch (const Exception&) {
        return false;
    }
    return false;
}

double Cursor::gateValue(CursorPos* point, bool depth) const
{
    return depth ? point->zScan()->value().value() : point->metalPath()->value().value();
}

// Records the size that moving point 0 must preserve, so it has to run before the point gets its
// new value. A gate from 10 to 25 gives 15; if its start then moves to 12, applySpacing() puts the
// end at 27.
void Cursor::captureSpacing()
{
    param::Transaction guard(false);
    const int k = kind();
    const int count = mPoints->count();
    // Spacing exists only with the points of the kind: two for a gate, four
    // for a box; anything else keeps the last spacing.
    if (isGateKind(k) && count >= 2) {
        // Asked once for both ends, so that the difference is taken within one quantity and does
        // not mix depth with metal path.
        const bool depth = isDepthReferenced();
        mFirstSpacing = gateValue((*mPoints)[1], depth) - gateValue((*mPoints)[0], depth);
    } else if (isBoxKind(k) && count >= 4) {
        // Points 0 and 3 are opposite corners. With corner 0 at 2 across and 5 up, and corner 3 at
        // 8 and 9, the spacings become 6 and 4.
        mFirstSpacing = mAxes.horizontal.value(*(*mPoints)[3]) - mAxes.horizontal.value(*(*mPoints)[0]);
        mSecondSpacing = mAxes.vertical.value(*(*mPoints)[3]) - mAxes.vertical.value(*(*mPoints)[0]);
    }
}

// Counterpart of captureSpacing(), with the same conditions on kind and point count: where nothing
// could be captured, nothing is written.
void Cursor::applySpacing()
{
    param::Transaction guard(false);
    const int k = kind();
    const int count = mPoints->count();
    if (isGateKind(k) && count >= 2) {
        CursorPos* start = (*mPoints)[0];
        CursorPos* end = (*mPoints)[1];
        if (isDepthReferenced())
            end->zScan()->setValue(datatype::Position(start->zScan()->value().value() + mFirstSpacing));
        else
            end->metalPath()->setValue(
                datatype::TravelLength(start->metalPath()->value().value() + mFirstSpacing + 1e-12));
    } else if (isBoxKind(k) && count >= 4) {
        // Point 2 carries the far horizontal value and point 1 the far vertical one, the same
        // roles they have in constrainPoint(). Point 3 is not written here.
        CursorPos* origin = (*mPoints)[0];
        mAxes.horizontal.setValue(*(*mPoints)[2], mAxes.horizontal.value(*origin) + mFirstSpacing + 1e-12);
        mAxes.vertical.setValue(*(*mPoints)[1], mAxes.vertical.value(*origin) + mSecondSpacing + 1e-12);
    }
}

// Adjusts the given point against its neighbours and leaves the neighbours alone, so the result
// for a whole cursor depends on the order in which its points are passed. A point outside the list
// has a negative index and is left as it is.
void Cursor::constrainPoint(CursorPos* point)
{
    try {
        param::Transaction guard(false);
        const int d = point->index();
        if (d < 0)
            return;
        const int k = kind();
        const auto at = [this](int i) { return (*mPoints)[i]; };
        const auto path = [](CursorPos* p) { return p->metalPath()->value().value(); };
        const auto setPath = [](CursorPos* p, double v) { p->metalPath()->setValue(datatype::TravelLength(v)); };
        if (isGateKind(k) && d == 0) {
            // A start beyond the end is pulled back to the end: 30 against an end at 25 becomes
            // 25. A start at sample 0 is exempt.
            if (point->sample()->value().value() != 0 && path(point) > path(at(1)))
                setPath(point, path(at(1)));
        } else if (isGateKind(k) && d == 1) {
            // This lookup needs a scan. When it throws, the point also misses the clamping at the
            // end of the block.
            const int buckets = int(scan()->sampling().bucketsPerBeam()->value().value());
            if (point->sample()->value().value() < buckets && path(point) < path(at(0)))
                setPath(point, path(at(0)));
        } else if (k == enums::CursorType::AngularBox && d == 0) {
            if (point->sample()->value().value() != 0 && path(point) > path(at(1)))
                setPath(point, path(at(1)));
            // Point 1 limits the path of the first corner and point 2 its focal law: law 40 with a
            // limit of 32 becomes 32, while law 0 stays.
            const int f = point->focalLaw()->value().value();
            const int limit = at(2)->focalLaw()->value().value();
            if (f != 0 && f > limit)
                point->focalLaw()->setValue(datatype::IntegerIndex(limit));
        } else if (k == enums::CursorType::AngularBox && d == 3) {
            const int buckets = int(scan()->sampling().bucketsPerBeam()->value().value());
            if (point->sample()->value().value() < buckets && path(point) < path(at(2)))
                setPath(point, path(at(2)));
            // The last corner mirrors the first, with its law raised instead of lowered: with 64
            // beams and a limit of 32, law 20 becomes 32. A law at or above the beam count is not
            // changed by this step.
            const int beams = int(scan()->elements().beamQty()->value().value());
            const int f = point->focalLaw()->value().value();
            const int limit = at(1)->focalLaw()->value().value();
            if (f < beams && f < limit)
                point->focalLaw()->setValue(datatype::IntegerIndex(limit));
        } else if (k == enums::CursorType::Box && d == 0) {
            // A plain box compares through its axis pair, so the same code serves whatever
            // quantities the owner view shows, and these comparisons need no scan lookup of their
            // own.
            if (mAxes.vertical.value(*at(1)) < mAxes.vertical.value(*point))
                mAxes.vertical.setValue(*point, mAxes.vertical.value(*at(1)));
            if (mAxes.horizontal.value(*at(2)) < mAxes.horizontal.value(*point))
                mAxes.horizontal.setValue(*point, mAxes.horizontal.value(*at(2)));
        } else if (k == enums::CursorType::Box && d == 3) {
            if (mAxes.vertical.value(*point) < mAxes.vertical.value(*at(2)))
                mAxes.vertical.setValue(*point, mAxes.vertical.value(*at(2)));
            if (mAxes.horizontal.value(*point) < mAxes.horizontal.value(*at(1)))
                mAxes.horizontal.setValue(*point, mAxes.horizontal.value(*at(1)));
        }
        // Runs after the neighbour checks, so a value taken from a neighbour is clamped too.
        // Points without a branch above, such as 1 and 2 of a box, come straight here.
        mAxes.clampToRanges(*point);
    } catch (const Exception&) {
        // No scan or a missing point ends this point's constraint; the
        // others are still constrained.
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor, CursorGroup)

Cursor::PointMoveGuard::PointMoveGuard(Cursor* cursor, int pointIndex)
    : mCursor(cursor)
{
    if (!mCursor)
        return;
    param::Transaction guard(false);
    // The outermost guard alone sets the index. A nested guard for another point just raises the
    // depth, so the closing work still concerns the point first moved.
    if (mCursor->mMoveDepth == 0) {
        mCursor->mMovedPointIndex = pointIndex;
        if (pointIndex == 0) {
            try {
                mCursor->captureSpacing();
            } catch (const Exception& e) {
                logger::error(QStringLiteral("error in Cursor::PointMoveGuard: ") + e.message());
            }
        }
    }
    // Raised even when the capture failed, because the destructor runs in either case and counts
    // on it.
    ++mCursor->mMoveDepth;
}

Cursor::PointMoveGuard::~PointMoveGuard()
{
    if (!mCursor)
        return;
    param::Transaction guard(false);
    // An inner guard closes without touching the points; the work below waits for the outermost
    // one.
    if (mCursor->mMoveDepth != 1) {
        --mCursor->mMoveDepth;
        return;
    }
    // A destructor that throws ends the program: every failure is logged.
    try {
        const int index = mCursor->mMovedPointIndex;
        // Moving point 0 carries the whole gate or box along, while moving another point is how
        // its size changes, so no spacing is applied then.
        if (index == 0)
            mCursor->applySpacing();
        if (index >= 0) {
            // Going from last to first lets the end give way before the start. If a gate's end is
            // dragged to 25 with the start at 30, the end is raised to 30 while its sample is
            // below the bucket count, and the start then has nothing to correct.
            for (int i = mCursor->mPoints->count() - 1; i >= 0; --i)
                mCursor->constrainPoint((*mCursor->mPoints)[i]);
            storeUnlessLocked(mCursor->mWasPositioned, BaseType<bool>(true));
        }
    } catch (const Exception& e) {
        logger::error(QStringLiteral("error in Cursor::PointMoveGuard: ") + e.message());
    } catch (...) {
        zel::reportCaught([](const QString& message) {
            logger::error(QStringLiteral("FATAL UNHANDLED error in Cursor::PointMoveGuard: ") + message);
        });
    }
    // Reset after the work, not before: a guard opened by the writes above sees a depth of 1,
    // counts as nested and does not start another round.
    mCursor->mMoveDepth = 0;
}

void Cursor::appendCursorLinks(QList<CursorLink*>& links) const
{
    param::Transaction guard(true);
    for (param::Param* child : mPoints->children()) {
        if (auto* point = dynamic_cast<CursorPos*>(child))
            point->appendCursorLinks(links);
    }
}

} // namespace session
} // namespace zel
