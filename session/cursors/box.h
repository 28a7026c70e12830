#pragma once

#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"

#include "enums/datatype.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leaft.h"

#include <QStringList>

// A measurement box: a cursor whose four points are the corners of a
// rectangle drawn on a 2D view. The box computes its extents, area and
// centre from the corners; the view-side box measures the data inside the
// rectangle and writes the statistics, the peaks and the dB-drop zone
// through the setters. The annotation table, its CSV export and the report
// read a box through its text operations.

namespace zel::session {

class Peak;

class Box : public Cursor
{
public:
    template <class T>
    class Statistic;
    class Extent;
    class DeltaScan;
    class DeltaIndex;
    class DeltaDepth;
    class Area;
    class CenterPos;
    class MaxValue;
    class MaxRefDbValue;
    class MinValue;
    class MeanValue;
    class StandardDeviation;
    class BondingRatio;
    class DbDropArea;
    class DbDropScan;
    class DbDropIndex;
    class DbDropDepth;

    // The axis codes of mFirstAxis and mSecondAxis.
    enum AxisCode { ScanAxis = 0, IndexAxis = 1, DepthAxis = 2 };

    Box(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
        const cursor::AxisPair& axes, const QString& ownerView);
    // The form the cursor factory uses when a document names the class: a
    // box with a new layout id, no axes and no owner view.
    Box(param::Param* parent, const QString& name);
    ~Box() override;

    enums::Cursors::Type::Value classEnum() const override;

    // Marks every statistic not available and invalidates the three peaks;
    // changes no value and notifies nothing. The view side calls it before
    // each update.
    void resetStatistics();
    // The two limits of the dB-drop zone along the second axis of the box
    // (onSecondAxis) or its first; an axis code outside 0 to 2 sets nothing.
    void setDbDropLimits(double first, double second, bool onSecondAxis);

    int firstAxis() const { return mFirstAxis; }
    int secondAxis() const { return mSecondAxis; }
    // The view side sets them from the type of the view the box was drawn
    // on; the area follows.
    void setAxisCodes(int first, int second);
    bool spans(int axisCode) const { return mFirstAxis == axisCode || mSecondAxis == axisCode; }
    // The names of the view cursors that outline the dB-drop zone; kept for
    // the view side, which writes and draws them.
    QStringList& zoneTexts() { return mZoneTexts; }
    const QStringList& zoneTexts() const { return mZoneTexts; }

    // The point count and the two opposite corners; null corners unless the
    // box has its four points. Under the caller's transaction.
    int pointCount() const;
    CursorPos* corner(int index) const;

    DeltaScan* deltaScan() const { return mDeltaScan; }
    DeltaIndex* deltaIndex() const { return mDeltaIndex; }
    DeltaDepth* deltaDepth() const { return mDeltaDepth; }
    Area* area() const { return mArea; }
    CenterPos* centerPos() const { return mCenterPos; }
    MaxValue* maxValue() const { return mMaxValue; }
    MaxRefDbValue* maxRefDbValue() const { return mMaxRefDbValue; }
    MinValue* minValue() const { return mMinValue; }
    MeanValue* meanValue() const { return mMeanValue; }
    Peak* maxDepthValue() const { return mMaxDepthValue; }
    Peak* maxPeak() const { return mMaxPeak; }
    Peak* minPeak() const { return mMinPeak; }
    StandardDeviation* standardDeviation() const { return mStandardDeviation; }
    BondingRatio* bondingRatio() const { return mBondingRatio; }
    DbDropArea* dbDropArea() const { return mDbDropArea; }
    DbDropScan* dbDropScan1() const { return mDbDropScan1; }
    DbDropScan* dbDropScan2() const { return mDbDropScan2; }
    DbDropIndex* dbDropIndex1() const { return mDbDropIndex1; }
    DbDropIndex* dbDropIndex2() const { return mDbDropIndex2; }
    DbDropDepth* dbDropDepth1() const { return mDbDropDepth1; }
    DbDropDepth* dbDropDepth2() const { return mDbDropDepth2; }

    // --- the annotation-table texts: a value with its unit, or "--" ---
    QString cursorPosDeltaScanText() const;
    QString cursorPosDeltaIndexText() const;
    QString cursorPosDeltaDepthText() const;
    QString cursorPosCenterScanText() const;
    QString cursorPosCenterIndexText() const;
    QString cursorPosCenterDepthText() const;
    QString cursorPosCenterTrueDepthText() const;
    QString defectMaxText() const;
    QString defectMaxRefDbText() const;
    QString defectMinText() const;
    QString defectMeanText() const;
    QString defectDepthText() const;
    QString defectTrueDepthText() const;
    QString defectMaxDText() const;
    QString defectMinDText() const;
    QString defectStandardDevText() const;
    QString defectBondingText() const;
    QString defectZoneScan1Text() const;
    QString defectZoneScan2Text() const;
    QString defectZoneDeltaScanText() const;
    QString defectZoneIndex1Text() const;
    QString defectZoneIndex2Text() const;
    QString defectZoneDeltaIndexText() const;
    QString defectZoneDepth1Text() const;
    QString defectZoneDepth2Text() const;
    QString defectZoneDeltaDepthText() const;
    QString defectZoneAreaText() const;
    // The text of a measurement that does not apply or is not available.
    static QString notAvailableText() { return QStringLiteral("--"); }

    ZEL_PARAM_CLASS_IDENTITY

private:
    void build();

    DeltaScan* mDeltaScan = nullptr;
    DeltaIndex* mDeltaIndex = nullptr;
    DeltaDepth* mDeltaDepth = nullptr;
    Area* mArea = nullptr;
    CenterPos* mCenterPos = nullptr;
    MaxValue* mMaxValue = nullptr;
    MaxRefDbValue* mMaxRefDbValue = nullptr;
    MinValue* mMinValue = nullptr;
    MeanValue* mMeanValue = nullptr;
    Peak* mMaxDepthValue = nullptr;
    Peak* mMaxPeak = nullptr;
    Peak* mMinPeak = nullptr;
    StandardDeviation* mStandardDeviation = nullptr;
    BondingRatio* mBondingRatio = nullptr;
    DbDropArea* mDbDropArea = nullptr;
    DbDropScan* mDbDropScan1 = nullptr;
    DbDropScan* mDbDropScan2 = nullptr;
    DbDropIndex* mDbDropIndex1 = nullptr;
    DbDropIndex* mDbDropIndex2 = nullptr;
    DbDropDepth* mDbDropDepth1 = nullptr;
    DbDropDepth* mDbDropDepth2 = nullptr;

    int mFirstAxis = ScanAxis;
    int mSecondAxis = IndexAxis;
    QStringList mZoneTexts;
};

// A value the view side measures: a plain stored leaf with a flag, not
// saved, that says the last update did not measure it. Every setter call
// clears the flag first, also when the value stays (equal or locked).
template <class T>
class Box::Statistic : public param::LeafT<T>
{
public:
    Statistic(param::Param* parent, const QString& name)
        : param::LeafT<T>(parent, name, T(), true)
    {
    }
    using param::LeafT<T>::setValue;
    bool setValue(const T& value) override
    {
        mNotAvailable = false;
        return param::LeafT<T>::setValue(value);
    }
    bool isNotAvailable() const { return mNotAvailable; }
    void setNotAvailable(bool notAvailable) { mNotAvailable = notAvailable; }

private:
    bool mNotAvailable = false;
};

// One extent of the box along scan, index or depth: the distance between
// the opposite corners along that coordinate, 0 until the box has its four
// points.
class Box::Extent : public param::LeafOutput<datatype::Length>
{
public:
    // The coordinate: the scan encoder, the user x or the user z.
    enum Coordinate { Scan, Index, Depth };
    Extent(Box* box, const QString& name, Coordinate coordinate);
    bool isUiEnabled() const override { return false; }
    // Along the scan, the unit of the corners' scan positions: frames in a
    // time-based set-up, where the centre counts frames too.
    param::Unit unit() const override;
    WidgetProps widgetProperties() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;

protected:
    bool recalculate() override;

private:
    Box* const mBox;
    const Coordinate mCoordinate;
};

#define ZEL_BOX_EXTENT(Class)                                                                                \
    class Box::Class : public Box::Extent                                                                    \
    {                                                                                                        \
    public:                                                                                                  \
        using Extent::Extent;                                                                                \
        QString uiNameShort() const override;                                                                \
        QString helpString() const override;                                                                 \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };

ZEL_BOX_EXTENT(DeltaScan)
ZEL_BOX_EXTENT(DeltaIndex)
ZEL_BOX_EXTENT(DeltaDepth)
#undef ZEL_BOX_EXTENT

// The product of the two extents of the box's axes.
class Box::Area : public param::LeafOutput<datatype::Area>
{
public:
    explicit Area(Box* box, const QString& name);
    bool isUiEnabled() const override { return false; }
    WidgetProps widgetProperties() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    QString uiNameShort() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    Box* const mBox;
};

// The centre of the box, midway between the opposite corners; at the
// physical origin with the first corner's encoder position until the box has
// its four points.
class Box::CenterPos : public CursorPos
{
public:
    CenterPos(Box* box, const QString& name);
    void notifyDependencyAffected(const param::Param* dependency) override;
    QString uiNameShort() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    Box* const mBox;
    bool mPlacing = false;
};

#define ZEL_BOX_STATISTIC(Class, T)                                                                          \
    class Box::Class : public Box::Statistic<T>                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        using Statistic::Statistic;                                                                          \
        QString uiNameShort() const override;                                                                \
        QString helpString() const override;                                                                 \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };

ZEL_BOX_STATISTIC(MaxValue, datatype::Amplitude)
ZEL_BOX_STATISTIC(MinValue, datatype::Amplitude)
ZEL_BOX_STATISTIC(MeanValue, datatype::Amplitude)
ZEL_BOX_STATISTIC(StandardDeviation, datatype::Amplitude)
ZEL_BOX_STATISTIC(BondingRatio, datatype::Percent)
ZEL_BOX_STATISTIC(DbDropArea, datatype::Area)
ZEL_BOX_STATISTIC(DbDropScan, datatype::Length)
ZEL_BOX_STATISTIC(DbDropIndex, datatype::Length)
ZEL_BOX_STATISTIC(DbDropDepth, datatype::Length)
#undef ZEL_BOX_STATISTIC

// The maximum relative to the reference, always shown in dB with one decimal.
class Box::MaxRefDbValue : public Box::Statistic<datatype::Gain>
{
public:
    using Statistic::Statistic;
    int precision() const override { return 1; }
    QString uiNameShort() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
