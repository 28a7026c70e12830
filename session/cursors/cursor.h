#pragma once

#include "session/cursors/axis.h"
#include "session/cursors/lazycompanion.h"

#include "enums/catalogue.h"
#include "enums/datatype.h"
#include "paramsys/classidentity.h"
#include "paramsys/indexedparamlistt.h"
#include "paramsys/leafinput.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafqty.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/paramlistt.h"
#include "paramsys/polymorphicparamgroup.h"
#include "paramsys/transformstack.h"

#include <QPointer>
#include <QVector>

#include <atomic>
#include <functional>

// A cursor, gate or measurement box that the user places on a 2D view, as
// the session keeps it: its kind, its points (cursor positions), its peaks,
// how it looks and moves, and the view that owns it, through which it knows
// the scan it measures. The view layer creates and draws it; the instrument
// panel, the annotation table and reports read it.

namespace zel::config {
class Scan;
}

namespace zel::session {

class CursorPos;
struct CursorLink;
class Peak;
class View;
class View2dData;

using CursorGroup = param::PolymorphicParamGroup<enums::Cursors::Type::Value>;

class Cursor : public CursorGroup
{
public:
    class CursorType;
    class LayoutId;
    class WasPositioned;
    class ShortName;
    class LongName;
    class FollowPeak;
    class AdaptFollowPeak;
    class Locked;
    class LockInScanArea;
    class LockOnEncoder;
    class OwnerView;
    class IsExtractor;
    class Velocity;
    class TravelMode;
    class Color;
    class IsBlinking;
    class PointQty;
    class PeakFound;
    class IsCurrent;
    class CursorWidth;
    class AbsoluteLength;
    class IsDualPolarity;
    class TriggeredBy;
    class GateAlarm;
    class PointMoveGuard;
    using PointList = param::IndexedParamListT<CursorPos>;

    // layoutId -1 takes the next layout id of the process.
    Cursor(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
        const cursor::AxisPair& axes, const QString& ownerView);
    // A master cursor with a new layout id, no axes and no owner view.
    Cursor(param::Param* parent, const QString& name);
    ~Cursor() override;

    // --- Param ---
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    // A replacement or debug document may hold the peaks: they are made to
    // take their stored state.
    void loadXml(const QDomElement& element) override;
    // The owner scan's chain; the system root's after one error line.
    param::TransformStack transform(const param::Transform* reference) const override;

    enums::Cursors::Type::Value classEnum() const override;
    int polymorphicType() const { return classEnum().toInt(); }

    // The scan shown by the owner view: severity 1 "Scan used by this
    // Position was not found" when that view is no 2D view or has no scan;
    // the selection's child-not-found exception when no view has its name.
    config::Scan* scan() const;
    // The receiving probe's wedge placement; the system root's chain after
    // one error line.
    param::TransformStack transformWedgeToWorld(const param::Transform* reference) const;
    param::TransformStack transformWedgeTranslateToWorld(const param::Transform* reference) const;

    // "Gate" and "IFT Gate"; "Box" and "Angular Box".
    static bool isGateKind(int kind);
    static bool isBoxKind(int kind);
    // The session's "views" list; null when the cursor is in no session.
    param::ParamListT<View>* sessionViews() const;
    // The 3D distance of the world positions of points 0 and 1.
    double pointDistance() const;

    // Gate spans and focal-law changes keep depth rather than metal path.
    bool isDepthReferenced() const;
    // The focal law of the points must be one of the scan's.
    bool requiresValidFocalLaw() const;

    // The point-move guard's steps.
    void captureSpacing();
    void applySpacing();
    void constrainPoint(CursorPos* point);
    // The layout records of every link from this cursor's points to points
    // of other cursors; the caller owns the records.
    void appendCursorLinks(QList<CursorLink*>& links) const;

    const cursor::AxisPair& axes() const { return mAxes; }
    void setAxes(const cursor::AxisPair& axes) { mAxes = axes; }
    int moveDepth() const { return mMoveDepth; }
    int kind() const;

    CursorType* cursorType() const { return mCursorType; }
    LayoutId* layoutId() const { return mLayoutId; }
    WasPositioned* wasPositioned() const { return mWasPositioned; }
    ShortName* shortName() const { return mShortName; }
    LongName* longName() const { return mLongName; }
    FollowPeak* followPeak() const { return mFollowPeak; }
    AdaptFollowPeak* adaptFollowPeak() const { return mAdaptFollowPeak; }
    Locked* locked() const { return mLocked; }
    LockInScanArea* lockInScanArea() const { return mLockInScanArea; }
    LockOnEncoder* lockOnEncoder() const { return mLockOnEncoder; }
    OwnerView* ownerView() const { return mOwnerView; }
    IsExtractor* isExtractor() const { return mIsExtractor; }
    Velocity* velocity() const { return ensureChildrenMade(), mVelocity; }
    TravelMode* travelMode() const { return ensureChildrenMade(), mTravelMode; }
    Color* color() const { return mColor; }
    IsBlinking* isBlinking() const { return mIsBlinking; }
    PointList* points() const { return mPoints; }
    PointQty* pointQty() const { return mPointQty; }
    PeakFound* peakFound() const { return mPeakFound; }
    // The peaks are made when first asked for, from any thread: the master
    // cursor every view keeps never finds one, and a peak is a position of
    // some forty parameters. A view cursor makes them as it joins its view.
    // Nothing stored reaches an unmade peak (a position outside the point
    // list writes nothing but in replacement and debug documents, whose
    // loading makes it), and nothing can listen to it before it exists.
    // Null once the cursor is dying, if it was never made.
    Peak* peak() const
    {
        Peak* made = mPeak.load(std::memory_order_acquire);
        return made ? made : makePeak(false);
    }
    PeakFound* rawPeakFound() const { return mRawPeakFound; }
    Peak* rawPeak() const
    {
        Peak* made = mRawPeak.load(std::memory_order_acquire);
        return made ? made : makePeak(true);
    }
    // Whether the peak (or raw peak) has been made.
    bool hasMadePeak(bool raw) const { return (raw ? mRawPeak : mPeak).load(std::memory_order_acquire) != nullptr; }
    // What gives a raw peak made after the searches began the result it
    // would hold: a view keeps its searches' raw results beside the cursor
    // while nobody reads the raw peak. Set, called and cleared under the
    // transaction; an empty one fills nothing.
    using RawPeakFiller = std::function<void(Peak*)>;
    void setRawPeakFiller(RawPeakFiller filler) { mRawPeakFiller = std::move(filler); }
    IsCurrent* isCurrent() const { return mIsCurrent; }
    CursorWidth* cursorWidth() const { return mCursorWidth; }
    // Made when first asked for, with the velocity and the travel mode.
    AbsoluteLength* abs3dLength() const { return ensureChildrenMade(), mAbs3dLength; }
    IsDualPolarity* isAbsoluteTriggered() const { return ensureChildrenMade(), mIsAbsoluteTriggered; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    void build(int layoutId, enums::CursorType::E kind, const QString& ownerView);
    void makeDeferredChildren() override;
    Peak* makePeak(bool raw) const;
    // The value of a point along an axis of the pair, or the depth or metal
    // path of a gate's point.
    double gateValue(CursorPos* point, bool depth) const;

    CursorType* mCursorType = nullptr;
    LayoutId* mLayoutId = nullptr;
    WasPositioned* mWasPositioned = nullptr;
    ShortName* mShortName = nullptr;
    LongName* mLongName = nullptr;
    FollowPeak* mFollowPeak = nullptr;
    AdaptFollowPeak* mAdaptFollowPeak = nullptr;
    Locked* mLocked = nullptr;
    LockInScanArea* mLockInScanArea = nullptr;
    LockOnEncoder* mLockOnEncoder = nullptr;
    OwnerView* mOwnerView = nullptr;
    // The owner view as a 2D view, kept while the selection names the same
    // live view: the scan is asked for every value a peak writes.
    mutable QPointer<View2dData> mOwnerData;
    IsExtractor* mIsExtractor = nullptr;
    Velocity* mVelocity = nullptr;
    TravelMode* mTravelMode = nullptr;
    Color* mColor = nullptr;
    IsBlinking* mIsBlinking = nullptr;
    PointList* mPoints = nullptr;
    PointQty* mPointQty = nullptr;
    PeakFound* mPeakFound = nullptr;
    mutable std::atomic<Peak*> mPeak{nullptr};
    PeakFound* mRawPeakFound = nullptr;
    mutable std::atomic<Peak*> mRawPeak{nullptr};
    std::atomic<bool> mTearingDown{false};
    RawPeakFiller mRawPeakFiller;
    IsCurrent* mIsCurrent = nullptr;
    CursorWidth* mCursorWidth = nullptr;
    AbsoluteLength* mAbs3dLength = nullptr;
    IsDualPolarity* mIsAbsoluteTriggered = nullptr;
    // The stamp the leaves made on demand would have taken with the cursor.
    quint64 mBuiltStamp = 0;

    cursor::AxisPair mAxes;
    double mFirstSpacing = 0.0;
    double mSecondSpacing = 0.0;
    int mMoveDepth = 0;
    int mMovedPointIndex = 0;
};

// Brackets a change of one point: only the outermost guard of a nested series
// acts. Its closing re-applies a gate's width or a box's sizes, constrains
// every point and marks the cursor positioned; it never throws.
class Q_DECL_EXPORT Cursor::PointMoveGuard
{
public:
    // A null cursor or an index of -1 (a point outside the list) changes
    // nothing when the guard closes.
    PointMoveGuard(Cursor* cursor, int pointIndex);
    ~PointMoveGuard();
    PointMoveGuard(const PointMoveGuard&) = delete;
    PointMoveGuard& operator=(const PointMoveGuard&) = delete;

private:
    Cursor* const mCursor;
};

// The names, help, widget flags and editability every cursor leaf states.
#define ZEL_CURSOR_VOCABULARY                                                                                \
    ZEL_PARAM_VOCABULARY                                                                                     \
    WidgetProps widgetProperties() const override;                                                           \
    bool isUiEnabled() const override;

#define ZEL_CURSOR_LEAF(Class, Base)                                                                         \
    class Cursor::Class : public Base                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        using BaseLeaf = Base;                                                                               \
        using BaseLeaf::BaseLeaf;                                                                            \
        ZEL_CURSOR_VOCABULARY                                                                                \
        BaseLeaf::ValueType defaultValue() const override;                                                   \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };

// The kind; never editable. Legacy "Square Box" and "Extraction Box" load as
// "Box".
class Cursor::CursorType : public param::LeafInput<enums::CursorType::Value>
{
public:
    using LeafInput::LeafInput;
    ZEL_CURSOR_VOCABULARY
    void loadXml(const QDomElement& element) override;
    ZEL_PARAM_CLASS_IDENTITY
};

ZEL_CURSOR_LEAF(LayoutId, param::LeafRTInput<BaseType<int>>)
ZEL_CURSOR_LEAF(WasPositioned, param::LeafRTInput<BaseType<bool>>)
ZEL_CURSOR_LEAF(ShortName, param::LeafRTInput<BaseType<QString>>)
ZEL_CURSOR_LEAF(LongName, param::LeafRTInput<BaseType<QString>>)
ZEL_CURSOR_LEAF(FollowPeak, param::LeafInput<BaseType<bool>>)
ZEL_CURSOR_LEAF(AdaptFollowPeak, param::LeafRTInput<BaseType<bool>>)
ZEL_CURSOR_LEAF(Locked, param::LeafInput<BaseType<bool>>)
ZEL_CURSOR_LEAF(Color, param::LeafInput<enums::Color::Value>)
ZEL_CURSOR_LEAF(IsBlinking, param::LeafRTInput<BaseType<bool>>)
ZEL_CURSOR_LEAF(PeakFound, param::LeafRTInput<BaseType<bool>>)
ZEL_CURSOR_LEAF(IsCurrent, param::LeafRTInput<BaseType<bool>>)

// The distance between the two points: a gate's width, which moves its end
// when set, or a freehand cursor's length.
class Cursor::CursorWidth : public param::LeafInput<datatype::TravelLength>
{
public:
    CursorWidth(Cursor* cursor, const QString& name);
    ZEL_CURSOR_VOCABULARY
    void notifyDependencyAffected(const Param* dependency) override;
    using LeafInput::setValue;
    bool setValue(const datatype::TravelLength& value) override;
    // A two-point gate ends at the scan's stop path; 1e9 otherwise and when
    // the cursor or its scan cannot be found.
    datatype::TravelLength max() const override;
    // Its display-unit companion is made when first read.
    ZEL_LAZY_COMPANION(datatype::TravelLength, nullptr)
    int checkValue(QString& reason) const override { return checkOwnValue(reason); }
    ZEL_PARAM_CLASS_IDENTITY
private:
    ZEL_LAZY_COMPANION_CHECK(datatype::TravelLength, param::LeafInput<datatype::TravelLength>)
    // Unless locked, and when it differs: stored, stamped, affected.
    bool store(const datatype::TravelLength& value);
    Cursor* const mCursor;
    LazyCompanion mCompanion { true };
};

// Whether a gate or box measures both polarities of an unrectified signal.
class Cursor::IsDualPolarity : public param::LeafInput<BaseType<bool>>
{
public:
    IsDualPolarity(Cursor* cursor, const QString& name);
    ZEL_CURSOR_VOCABULARY
    BaseType<bool> defaultValue() const override { return BaseType<bool>(true); }
    // Gates and boxes only.
    bool isApplicable(const Param* child = nullptr) const override;
    // Only on a scan with rectification "None"; false without a scan.
    bool isShown() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// A lock whose change re-evaluates every point: "lockInScanArea" recomputes
// each point from its physical position, "lockOnEncoder" takes the owner
// view's encoder position; neither counts as a placement.
class Cursor::LockInScanArea : public param::LeafRTInput<BaseType<bool>>
{
public:
    LockInScanArea(Cursor* cursor, const QString& name);
    ZEL_CURSOR_VOCABULARY
    using LeafRTInput::setValue;
    bool setValue(const BaseType<bool>& value) override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Cursor* const mCursor;
};

class Cursor::LockOnEncoder : public param::LeafRTInput<BaseType<bool>>
{
public:
    LockOnEncoder(Cursor* cursor, const QString& name);
    ZEL_CURSOR_VOCABULARY
    BaseType<bool> defaultValue() const override { return BaseType<bool>(true); }
    using LeafRTInput::setValue;
    bool setValue(const BaseType<bool>& value) override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Cursor* const mCursor;
};

// The name of the session view that owns the cursor; written only in
// replacement and debug documents.
class Cursor::OwnerView : public param::ParamListT<View>::ItemSelection
{
public:
    OwnerView(Cursor* cursor, const QString& name, param::ParamListT<View>* views);
    ZEL_CURSOR_VOCABULARY
    QDomElement saveXml(param::ParamDoc& doc) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The owner scan's velocity; keeps its value without a scan.
class Cursor::Velocity : public param::LeafOutput<datatype::Velocity>
{
public:
    Velocity(Cursor* cursor, const QString& name);
    // Its display-unit companion is made when first read.
    ZEL_LAZY_COMPANION(datatype::Velocity, nullptr)
    int checkValue(QString& reason) const override { return checkOwnValue(reason); }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    ZEL_LAZY_COMPANION_CHECK(datatype::Velocity, param::LeafOutput<datatype::Velocity>)
    Cursor* const mCursor;
    LazyCompanion mCompanion { true };
};

// The owner scan's travel mode; "Full Time" on an interface gate.
class Cursor::TravelMode : public param::LeafOutput<enums::TravelMode::Value>
{
public:
    TravelMode(Cursor* cursor, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Cursor* const mCursor;
};

// Whether the cursor is the data or reference gate of a 2D view of the
// session.
class Cursor::IsExtractor : public param::LeafOutput<BaseType<bool>>
{
public:
    IsExtractor(Cursor* cursor, const QString& name);
    ZEL_CURSOR_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Cursor* const mCursor;
};

// The 3D distance between the two points of a freehand cursor.
class Cursor::AbsoluteLength : public param::LeafOutput<datatype::Length>
{
public:
    AbsoluteLength(Cursor* cursor, const QString& name);
    ZEL_CURSOR_VOCABULARY
    void notifyDependencyAffected(const Param* dependency) override;
    // Follows the world positions of a free-hand cursor's two points; asked
    // again whenever the point count changes.
    void watchPoints();
    // Its display-unit companion is made when first read.
    ZEL_LAZY_COMPANION(datatype::Length, nullptr)
    int checkValue(QString& reason) const override { return checkOwnValue(reason); }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    ZEL_LAZY_COMPANION_CHECK(datatype::Length, param::LeafOutput<datatype::Length>)
    Cursor* const mCursor;
    LazyCompanion mCompanion { true };
};

class Cursor::PointQty : public param::ParamList::LeafQty
{
public:
    using LeafQty::LeafQty;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
