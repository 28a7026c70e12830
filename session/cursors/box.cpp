/*
 * Creates the leaves of a four-point box, recomputes the derived ones when the corners change and
 * turns the values into table texts. The build step ties the extents and the centre to the point
 * count; once four points exist they also depend on the coordinates of corners 0 and 3, and the
 * area follows from the extents. Measured values arrive from outside: resetStatistics flags them,
 * a later setValue clears the flag, and the text operations use the flag and the axis codes to
 * choose between a value and the placeholder. Where a Transaction is opened, true goes with
 * reading and false with changing leaves or axis codes.
 */
#include "session/cursors/box.h"

#include "session/cursors/cursorfailurelevel.h"
#include "session/cursors/peak.h"

#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"
#include "ylib/numbertext.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <cmath>

namespace zel::session {

namespace {

// Computed box leaves are shown in every mode and are never edited.
constexpr int kComputedWidgetProps = 127;

// The value with its unit as the interface shows it.
QString valueText(const param::Leaf* leaf)
{
    // The text comes from the companion leaf that uiLeaf() returns, so its number and unit are
    // those of the display and may differ from the stored value.
    return leaf->uiLeaf()->contentsString();
}

// The bare number of the display companion, without its unit text. Differences taken from it are
// therefore already in display units; a variant that cannot be converted to a number gives 0.
double uiValue(const param::Leaf* leaf)
{
    return leaf->uiLeaf()->variantValue().toDouble();
}

// Takes a Statistic and not a plain leaf, because the not-available flag exists only there. The
// stored number survives a reset, so the flag has to be asked before the value is shown.
template <class T>
QString statisticText(const Box::Statistic<T>* leaf)
{
    param::Transaction guard(true);
    return leaf->isNotAvailable() ? Box::notAvailableText() : valueText(leaf);
}

// The limit text of one axis of the dB-drop zone.
template <class T>
QString limitText(const Box* box, const Box::Statistic<T>* limit, int axis)
{
    param::Transaction guard(true);
    // Two separate reasons lead to the placeholder: the zone was not measured in the last update,
    // or the box does not lie along this axis. On a scan and index box the depth limits stay blank
    // whatever they hold.
    if (limit->isNotAvailable() || !box->spans(axis))
        return Box::notAvailableText();
    return valueText(limit);
}

// The signed extent of the zone from the first limit to the second, in the
// first limit's display unit, with no blank before the unit.
template <class T>
QString zoneExtentText(const Box* box, const Box::Statistic<T>* first, const Box::Statistic<T>* second, int axis)
{
    param::Transaction guard(true);
    // Asking only the first limit relies on both limits of an axis changing state together, as
    // they do in resetStatistics and setDbDropLimits. Code that sets one limit alone would break
    // this pairing.
    if (first->isNotAvailable() || !box->spans(axis))
        return Box::notAvailableText();
    const param::Leaf* shown = first->uiLeaf();
    const QString unit = param::unitToString(shown->unit(), false);
    // The sign is kept, unlike in Box::Extent: with limits shown as 12.5 and 10.0, a precision of
    // 1 and the unit mm, the text is -2.5mm. The subtraction uses display values so that the
    // result fits the unit appended to it.
    const double difference = uiValue(second) - uiValue(first);
    return datatype::fixedText(difference, shown->precision()) + unit;
}

bool isPeakValid(const Peak* peak)
{
    // isValid needs a string argument; its content is not used here, only the yes or no.
    QString scratch;
    return peak->isValid(scratch);
}

// The leaf is one of the peak's own coordinates, chosen by the caller. A peak has no not-available
// flag, so its validity decides, and resetStatistics invalidates the peaks for this purpose.
QString peakText(const Peak* peak, const param::Leaf* leaf)
{
    param::Transaction guard(true);
    return isPeakValid(peak) ? valueText(leaf) : Box::notAvailableText();
}

} // namespace

// --- the box ---

Box::Box(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
    const cursor::AxisPair& axes, const QString& ownerView)
    : Cursor(parent, name, layoutId, kind, axes, ownerView)
{
    // Runs in the constructor body, when the Cursor base is complete, since build() calls
    // pointQty() and passes this box to the new leaves as their parent.
    build();
}

// Delegating to the full constructor means that build() runs exactly once on this path too;
// calling it here again would create a second set of leaves and lose the pointers to the first.
Box::Box(param::Param* parent, const QString& name)
    : Box(parent, name, -1, enums::CursorType::Box, cursor::AxisPair(), QString())
{
}

// Creates the leaves first and connects them afterwards, because the dependencies need the
// finished objects. A leaf added here also needs its delete in the destructor and, if it is
// measured, its line in resetStatistics.
void Box::build()
{
    param::Transaction guard(false);
    mDeltaScan = new DeltaScan(this, QStringLiteral("boxDeltaScan"), Extent::Scan);
    mDeltaIndex = new DeltaIndex(this, QStringLiteral("boxDeltaIndex"), Extent::Index);
    mDeltaDepth = new DeltaDepth(this, QStringLiteral("boxDeltaDepth"), Extent::Depth);
    mArea = new Area(this, QStringLiteral("boxArea"));
    mCenterPos = new CenterPos(this, QStringLiteral("boxCenterPos"));
    mMaxValue = new MaxValue(this, QStringLiteral("boxMaxValue"));
    mMaxRefDbValue = new MaxRefDbValue(this, QStringLiteral("BoxMaxRefDbValue"));
    mMinValue = new MinValue(this, QStringLiteral("boxMinValue"));
    mMeanValue = new MeanValue(this, QStringLiteral("boxMeanValue"));
    mMaxDepthValue = new Peak(this, QStringLiteral("maxDepthValue"));
    mMaxPeak = new Peak(this, QStringLiteral("maxPeak"));
    mMinPeak = new Peak(this, QStringLiteral("minPeak"));
    mStandardDeviation = new StandardDeviation(this, QStringLiteral("boxStandardDeviation"));
    mBondingRatio = new BondingRatio(this, QStringLiteral("boxBondingRatio"));
    mDbDropArea = new DbDropArea(this, QStringLiteral("dbDropArea"));
    mDbDropScan1 = new DbDropScan(this, QStringLiteral("dbDropScan1"));
    mDbDropScan2 = new DbDropScan(this, QStringLiteral("dbDropScan2"));
    mDbDropIndex1 = new DbDropIndex(this, QStringLiteral("dbDropIndex1"));
    mDbDropIndex2 = new DbDropIndex(this, QStringLiteral("dbDropIndex2"));
    mDbDropDepth1 = new DbDropDepth(this, QStringLiteral("dbDropDepth1"));
    mDbDropDepth2 = new DbDropDepth(this, QStringLiteral("dbDropDepth2"));

    // At this moment the corners cannot be watched yet, so the point count serves as the first
    // trigger. When it changes, the extents and the centre look for the four corners and add the
    // corner coordinates as further dependencies.
    for (param::Param* dependent : std::initializer_list<param::Param*> {
             mDeltaScan, mDeltaIndex, mDeltaDepth, mCenterPos, mMaxValue, mMinValue, mMaxRefDbValue })
        dependent->addDependency(pointQty());
    // The area reads the extents and never the corners' coordinates, so a moved corner reaches it
    // through these three leaves.
    mArea->addDependency(mDeltaScan);
    mArea->addDependency(mDeltaIndex);
    mArea->addDependency(mDeltaDepth);

    mZoneTexts.clear();
    mFirstAxis = ScanAxis;
    mSecondAxis = IndexAxis;
    mCenterPos->invalidate();
    // Without the flag, these three would show their default value as if it had been measured,
    // before the first update has written anything.
    mMaxValue->setNotAvailable(true);
    mMaxRefDbValue->setNotAvailable(true);
    mMinValue->setNotAvailable(true);
}

// The body runs before the Cursor base is destroyed, so the leaves go while their parent is still
// a complete Cursor. Reverse order also removes the area before the three extents it depends on.
Box::~Box()
{
    // In reverse order of creation.
    delete mDbDropDepth2;
    delete mDbDropDepth1;
    delete mDbDropIndex2;
    delete mDbDropIndex1;
    delete mDbDropScan2;
    delete mDbDropScan1;
    delete mDbDropArea;
    delete mBondingRatio;
    delete mStandardDeviation;
    delete mMinPeak;
    delete mMaxPeak;
    delete mMaxDepthValue;
    delete mMeanValue;
    delete mMinValue;
    delete mMaxRefDbValue;
    delete mMaxValue;
    delete mCenterPos;
    delete mArea;
    delete mDeltaDepth;
    delete mDeltaIndex;
    delete mDeltaScan;
}

enums::Cursors::Type::Value Box::classEnum() const
{
    return enums::Cursors::Type::Value(enums::Cursors::Type::Box);
}

int Box::pointCount() const
{
    param::Transaction guard(true);
    return int(pointQty()->value().value());
}

// The index is not checked, so it must be 0 to 3. The geometry here uses 0 and 3 as the opposite
// corners. With any count other than 4 the result is null, which callers use as their test for an
// unfinished box.
CursorPos* Box::corner(int index) const
{
    param::Transaction guard(true);
    if (pointCount() != 4)
        return nullptr;
    return (*points())[index];
}

void Box::setAxisCodes(int first, int second)
{
    param::Transaction guard(false);
    mFirstAxis = first;
    mSecondAxis = second;
    // The axis codes are plain integers that no dependency watches, so the area has to be told by
    // hand that its product may now use other extents. Both codes are stored before that.
    mArea->markDirty();
}

// After this call the statistic texts give the placeholder until a setValue clears the flag again.
// A value the next update does not write thus stays blank and does not show the number of an
// earlier rectangle.
void Box::resetStatistics()
{
    param::Transaction guard(false);
    mMaxValue->setNotAvailable(true);
    mMaxRefDbValue->setNotAvailable(true);
    mMinValue->setNotAvailable(true);
    mMeanValue->setNotAvailable(true);
    mStandardDeviation->setNotAvailable(true);
    mBondingRatio->setNotAvailable(true);
    mDbDropArea->setNotAvailable(true);
    for (auto* limit : {mDbDropScan1, mDbDropScan2})
        limit->setNotAvailable(true);
    for (auto* limit : {mDbDropIndex1, mDbDropIndex2})
        limit->setNotAvailable(true);
    for (auto* limit : {mDbDropDepth1, mDbDropDepth2})
        limit->setNotAvailable(true);
    // Peaks carry no flag of their own; making them invalid is what turns peakText to the
    // placeholder.
    mMaxDepthValue->invalidate();
    mMaxPeak->invalidate();
    mMinPeak->invalidate();
}

void Box::setDbDropLimits(double first, double second, bool onSecondAxis)
{
    param::Transaction guard(false);
    // The flag picks the box axis and the axis code picks the pair of leaves. For a box with scan
    // as first and depth as second axis, onSecondAxis true writes mDbDropDepth1 and mDbDropDepth2.
    // Each setValue also clears the flag of its limit, while limits of other axes keep their
    // state.
    switch (onSecondAxis ? mSecondAxis : mFirstAxis) {
    case IndexAxis:
        mDbDropIndex1->setValue(datatype::Length(first));
        mDbDropIndex2->setValue(datatype::Length(second));
        break;
    case DepthAxis:
        mDbDropDepth1->setValue(datatype::Length(first));
        mDbDropDepth2->setValue(datatype::Length(second));
        break;
    case ScanAxis:
        mDbDropScan1->setValue(datatype::Length(first));
        mDbDropScan2->setValue(datatype::Length(second));
        break;
    default:
        break;
    }
}

// --- texts ---

QString Box::cursorPosDeltaScanText() const
{
    param::Transaction guard(true);
    // The extent leaf is computed from the corners for all three coordinates, whatever the view.
    // The axis test keeps out the one that does not belong to the rectangle's plane; the other
    // extent and centre texts follow the same rule.
    return spans(ScanAxis) ? valueText(mDeltaScan) : notAvailableText();
}

QString Box::cursorPosDeltaIndexText() const
{
    param::Transaction guard(true);
    return spans(IndexAxis) ? valueText(mDeltaIndex) : notAvailableText();
}

QString Box::cursorPosDeltaDepthText() const
{
    param::Transaction guard(true);
    return spans(DepthAxis) ? valueText(mDeltaDepth) : notAvailableText();
}

QString Box::cursorPosCenterScanText() const
{
    param::Transaction guard(true);
    return spans(ScanAxis) ? valueText(mCenterPos->scanEncoder()) : notAvailableText();
}

QString Box::cursorPosCenterIndexText() const
{
    param::Transaction guard(true);
    return spans(IndexAxis) ? valueText(mCenterPos->xUser()) : notAvailableText();
}

QString Box::cursorPosCenterDepthText() const
{
    param::Transaction guard(true);
    return spans(DepthAxis) ? valueText(mCenterPos->zUser()) : notAvailableText();
}

QString Box::cursorPosCenterTrueDepthText() const
{
    param::Transaction guard(true);
    return spans(DepthAxis) ? valueText(mCenterPos->trueDepthString()) : notAvailableText();
}

QString Box::defectMaxText() const
{
    return statisticText(mMaxValue);
}

QString Box::defectMaxRefDbText() const
{
    // In dB whatever the unit system: the leaf's own text, not its companion's.
    param::Transaction guard(true);
    return mMaxRefDbValue->isNotAvailable() ? notAvailableText() : mMaxRefDbValue->contentsString();
}

QString Box::defectMinText() const
{
    return statisticText(mMinValue);
}

QString Box::defectMeanText() const
{
    return statisticText(mMeanValue);
}

QString Box::defectDepthText() const
{
    // The depth shown is the user z of the maxDepthValue peak. The two D texts further down read
    // the same coordinate from the maximum and minimum peaks instead, so the three can differ.
    return peakText(mMaxDepthValue, mMaxDepthValue->zUser());
}

QString Box::defectTrueDepthText() const
{
    return peakText(mMaxDepthValue, mMaxDepthValue->trueDepthString());
}

QString Box::defectMaxDText() const
{
    return peakText(mMaxPeak, mMaxPeak->zUser());
}

QString Box::defectMinDText() const
{
    return peakText(mMinPeak, mMinPeak->zUser());
}

QString Box::defectStandardDevText() const
{
    return statisticText(mStandardDeviation);
}

QString Box::defectBondingText() const
{
    return statisticText(mBondingRatio);
}

QString Box::defectZoneScan1Text() const
{
    return limitText(this, mDbDropScan1, ScanAxis);
}

QString Box::defectZoneScan2Text() const
{
    return limitText(this, mDbDropScan2, ScanAxis);
}

QString Box::defectZoneDeltaScanText() const
{
    return zoneExtentText(this, mDbDropScan1, mDbDropScan2, ScanAxis);
}

QString Box::defectZoneIndex1Text() const
{
    return limitText(this, mDbDropIndex1, IndexAxis);
}

QString Box::defectZoneIndex2Text() const
{
    return limitText(this, mDbDropIndex2, IndexAxis);
}

QString Box::defectZoneDeltaIndexText() const
{
    return zoneExtentText(this, mDbDropIndex1, mDbDropIndex2, IndexAxis);
}

QString Box::defectZoneDepth1Text() const
{
    return limitText(this, mDbDropDepth1, DepthAxis);
}

QString Box::defectZoneDepth2Text() const
{
    return limitText(this, mDbDropDepth2, DepthAxis);
}

QString Box::defectZoneDeltaDepthText() const
{
    return zoneExtentText(this, mDbDropDepth1, mDbDropDepth2, DepthAxis);
}

QString Box::defectZoneAreaText() const
{
    return statisticText(mDbDropArea);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box, Cursor)

// --- extents and area ---

Box::Extent::Extent(Box* box, const QString& name, Coordinate coordinate)
    : LeafOutput(box, name, true)
    , mBox(box)
    , mCoordinate(coordinate)
{
}

param::Unit Box::Extent::unit() const
{
    if (mCoordinate == Scan) {
        // corner() ends its own guard when it returns, so this one covers the use of the pointer
        // afterwards. With fewer than four points there is no corner to ask and the unit of the
        // base class applies.
        param::Transaction guard(true);
        if (CursorPos* p0 = mBox->corner(0))
            return p0->scanEncoder()->unit();
    }
    return LeafOutput::unit();
}

param::Param::WidgetProps Box::Extent::widgetProperties() const
{
    return WidgetProps(kComputedWidgetProps);
}

// Reacts to the point count by adding the corner coordinates as dependencies, and passes each
// notification on to the base class, whichever dependency it came from.
void Box::Extent::notifyDependencyAffected(const param::Param* dependency)
{
    // Once the fourth corner exists the extent follows the corners' world
    // coordinates directly, so later moves reach it without the count.
    if (dependency == mBox->pointQty()) {
        if (CursorPos* p0 = mBox->corner(0)) {
            CursorPos* p3 = mBox->corner(3);
            // Picks the world coordinate to watch: y for scan, x for index, z for depth. This is
            // the trigger only; recalculate() reads the scan encoder, the user x or the user z.
            // The depth case leaves the switch so that the lambda returns on every path.
            const auto world = [this](CursorPos* p) -> param::Param* {
                switch (mCoordinate) {
                case Scan:
                    return p->yWorld();
                case Index:
                    return p->xWorld();
                case Depth:
                    break;
                }
                return p->zWorld();
            };
            addDependency(world(p0));
            addDependency(world(p3));
        }
    }
    LeafOutput::notifyDependencyAffected(dependency);
}

// Measures between corners 0 and 3 only. An unfinished box is a normal state here: it yields 0 and
// still reports success.
bool Box::Extent::recalculate()
{
    CursorPos* p0 = mBox->corner(0);
    if (!p0) {
        mValue = datatype::Length(0.0);
        return true;
    }
    CursorPos* p3 = mBox->corner(3);
    const auto coordinate = [this](CursorPos* p) {
        switch (mCoordinate) {
        case Scan:
            return p->scanEncoder()->value().value();
        case Index:
            return p->xUser()->value().value();
        case Depth:
            break;
        }
        return p->zUser()->value().value();
    };
    // The absolute value makes the result independent of the direction in which the rectangle was
    // drawn: corners at 120 and 80 give 40, as do 80 and 120.
    mValue = datatype::Length(std::abs(coordinate(p3) - coordinate(p0)));
    return true;
}

// Writes the two text functions of one nested class. Context and source text together form the
// lookup key of a Qt translation, and the source text is shown when none is found. The context
// strings are therefore keys and not class names: the index and depth extents share one, and
// respelling a context detaches it from its translations.
#define ZEL_BOX_TEXTS(Class, context, shortName, help)                                                       \
    QString Box::Class::uiNameShort() const { return QCoreApplication::translate(context, shortName); }     \
    QString Box::Class::helpString() const { return QCoreApplication::translate(context, help); }

ZEL_BOX_TEXTS(DeltaScan, "Box::Width", "Box Width", "The width of the box.")
ZEL_BOX_TEXTS(DeltaIndex, "Box::Height", "Box Height", "The height of the box.")
ZEL_BOX_TEXTS(DeltaDepth, "Box::Height", "Box Height", "The height of the box.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DeltaScan, param::LeafOutput<datatype::Length>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DeltaIndex, param::LeafOutput<datatype::Length>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DeltaDepth, param::LeafOutput<datatype::Length>)

Box::Area::Area(Box* box, const QString& name)
    : LeafOutput(box, name, true)
    , mBox(box)
{
}

param::Param::WidgetProps Box::Area::widgetProperties() const
{
    return WidgetProps(kComputedWidgetProps);
}

void Box::Area::notifyDependencyAffected(const param::Param* dependency)
{
    if (mBox->pointCount() == 4) {
        addDependency(mBox->deltaScan());
        addDependency(mBox->deltaIndex());
        addDependency(mBox->deltaDepth());
    }
    LeafOutput::notifyDependencyAffected(dependency);
}

// Multiplies the extents of the two axes the box lies on. With scan 40, index 10 and depth 5, a
// box on scan and depth gets 40 * 5 = 200; the index extent is ignored.
bool Box::Area::recalculate()
{
    if (mBox->pointCount() != 4) {
        mValue = datatype::Area(0.0);
        return true;
    }
    const int a = mBox->firstAxis();
    const int b = mBox->secondAxis();
    // Tests membership only, so depth and scan give the same area as scan and depth.
    const auto either = [a, b](int code) { return a == code || b == code; };
    const double scan = mBox->deltaScan()->value().value();
    const double index = mBox->deltaIndex()->value().value();
    const double depth = mBox->deltaDepth()->value().value();
    if (either(ScanAxis) && either(IndexAxis))
        mValue = datatype::Area(scan * index);
    else if (either(ScanAxis) && either(DepthAxis))
        mValue = datatype::Area(scan * depth);
    else
        mValue = datatype::Area(index * depth);
    return true;
}

ZEL_BOX_TEXTS(Area, "Box::Area", "Box Area", "The area of the box.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::Area, param::LeafOutput<datatype::Area>)

// --- the centre ---

Box::CenterPos::CenterPos(Box* box, const QString& name)
    : CursorPos(box, name)
    , mBox(box)
{
}

// Places the centre anew when a dependency changes, then lets the base class handle the same
// notification. Failures are caught and logged here, so the base class is still notified after one
// of the caught exceptions.
void Box::CenterPos::notifyDependencyAffected(const param::Param* dependency)
{
    // The position's own amplitude and the owner view need no new midpoint,
    // a box being removed needs none either, and placing the centre
    // notifies the centre again: that ends here.
    if (mPlacing || isOnDeathRow() || dependency == amplitude() || dependency == mBox->ownerView()) {
        CursorPos::notifyDependencyAffected(dependency);
        return;
    }
    // Stays set until the function returns, so it also covers the base class call at the end, and
    // it is restored when an exception leaves the function. Any notification that comes back in
    // the meantime takes the short path above.
    const QScopedValueRollback<bool> placing(mPlacing, true);
    try {
        param::Transaction guard(false);
        const int count = mBox->pointCount();
        if (count == 4) {
            CursorPos* p0 = (*mBox->points())[0];
            CursorPos* p3 = (*mBox->points())[3];
            // The point count does not change when a corner is dragged. These dependencies bring
            // such moves to the centre.
            for (CursorPos* p : {p0, p3}) {
                addDependency(p->xWorld());
                addDependency(p->yWorld());
                addDependency(p->zWorld());
            }
            // Halfway from a to b, in either direction: 10 and 30 give 10 + 20 * 0.5 = 20.
            const auto mid = [](double a, double b) { return a + (b - a) * 0.5; };
            const double x = mid(p0->xScan()->value().value(), p3->xScan()->value().value());
            const double y = mid(p0->yScan()->value().value(), p3->yScan()->value().value());
            const double z = mid(p0->zScan()->value().value(), p3->zScan()->value().value());
            // The encoder position gets its own midpoint from the corners' encoder values and is
            // set separately from the physical position.
            const double index = mid(p0->indexEncoder()->value().value(), p3->indexEncoder()->value().value());
            const double scan = mid(p0->scanEncoder()->value().value(), p3->scanEncoder()->value().value());
            calculateFromPhysPos(x, y, z);
            setEncoderPosition(index, scan);
        } else {
            // Covers every count other than four. With two points, for example, the centre sits at
            // the physical origin and takes the encoder position of point 0.
            calculateFromPhysPos(0.0, 0.0, 0.0);
            // A box without any point keeps its encoder position.
            if (count > 0) {
                CursorPos* p0 = (*mBox->points())[0];
                setEncoderPosition(p0->indexEncoder()->value().value(), p0->scanEncoder()->value().value());
            }
        }
    } catch (const Exception& e) {
        // Runs on every change of a point: once per cause.
        // A box of a view without a scan has no centre to place yet.
        const QString cause = QStringLiteral("Box::CenterPos|%1|%2").arg(path(), e.message());
        // A failed lookup is proposed at info level and the other severities at error level;
        // cursorFailureLevel receives the box and the exception and returns the level that is
        // used.
        if (e.severity() == Exception::SeverityLookup)
            logger::logOnce(cursorFailureLevel(mBox, e, logger::LevelInfo), cause,
                QStringLiteral("Box::CenterPos::notifyDependencyAffected: ") + e.message());
        else if (e.severity() == 2)
            logger::logOnce(cursorFailureLevel(mBox, e, logger::LevelError), cause,
                QStringLiteral("error in Box::CenterPos::notifyDependencyAffected: ") + e.message());
        else
            logger::logOnce(cursorFailureLevel(mBox, e, logger::LevelError), cause,
                QStringLiteral("FATAL UNHANDLED error in Box::CenterPos::notifyDependencyAffected: ") + e.message());
    }
    // Comes after the try block, when the transaction opened there has ended and the new position
    // is in place.
    CursorPos::notifyDependencyAffected(dependency);
}

ZEL_BOX_TEXTS(CenterPos, "Box::CenterPos", "Box Center Pos", "The center point of the box")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::CenterPos, CursorPos)

// --- statistics ---

ZEL_BOX_TEXTS(MaxValue, "Box::MaxValue", "Max Value", "The max value point in the box")
ZEL_BOX_TEXTS(MaxRefDbValue, "Box::MaxRefDbValue", "Max reference dB value",
    "The max value point in reference dB in the box")
ZEL_BOX_TEXTS(MinValue, "Box::MinValue", "Min Value", "The min value point in the box")
ZEL_BOX_TEXTS(MeanValue, "Box::MeanValue", "Mean Value", "The mean value in the box")
ZEL_BOX_TEXTS(StandardDeviation, "Box::StandardDeviation", "Standard Deviation", "The standard deviation in the box")
ZEL_BOX_TEXTS(BondingRatio, "Box::BondingRation", "Bonding Ratio", "The bonding ratio in the box")
ZEL_BOX_TEXTS(DbDropArea, "Box::6dbDropArea", "6db Drop Area", "The 6db Drop Area in the box")
ZEL_BOX_TEXTS(DbDropScan, "Box::6DbDropScan", "6db Drop Scan", "The 6db Drop scan axis position in the box")
ZEL_BOX_TEXTS(DbDropIndex, "Box::6DbDropIndex", "6db Drop Index", "The 6db Drop index axis position in the box")
ZEL_BOX_TEXTS(DbDropDepth, "Box::6DbDropDepth", "6db Drop Depth", "The 6db Drop depth axis position in the box")
#undef ZEL_BOX_TEXTS

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::MaxValue, param::LeafT<datatype::Amplitude>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::MaxRefDbValue, param::LeafT<datatype::Gain>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::MinValue, param::LeafT<datatype::Amplitude>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::MeanValue, param::LeafT<datatype::Amplitude>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::StandardDeviation, param::LeafT<datatype::Amplitude>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::BondingRatio, param::LeafT<datatype::Percent>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DbDropArea, param::LeafT<datatype::Area>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DbDropScan, param::LeafT<datatype::Length>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DbDropIndex, param::LeafT<datatype::Length>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Box::DbDropDepth, param::LeafT<datatype::Length>)

} // namespace zel::session
