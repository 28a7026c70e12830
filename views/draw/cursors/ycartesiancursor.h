#pragma once

#include "views/draw/cursors/yviewcursor.h"

#include "enums/viewenums.h"

// The cross-hair cursor of a 2D view: a vertical and a horizontal line
// through one point with a target square. On thickness B-scans it also
// publishes the remaining thickness (minimum, maximum, average, current)
// and the material loss. The base of the cartesian extraction cursor.
class Q_DECL_EXPORT YCartesianCursor : public YViewCursor
{
    Q_OBJECT

public:
    YCartesianCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes,
        zel::enums::CursorType::E cursorType = zel::enums::CursorType::Cartesian);
    ~YCartesianCursor() override;

    void draw(QPainter* painter) override;
    // A never-placed cursor goes to the middle of both axes, once: a resize,
    // zoom or scroll afterwards leaves it where it went.
    void updateGeometry() override;
    void setPosFromData() override;
    // The base search, then the thickness values of a thickness B-scan.
    void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType) override;
    void Minimize() override;
    void rebuildMeasurementList() override;

    static bool hasThicknessValues(int viewType)
    {
        return viewType == zel::enums::View2dType::ThicknessBScan
            || viewType == zel::enums::View2dType::ThicknessBScanEnc;
    }

protected:
    // Whether the default placement has run on a view with a drawing.
    bool mDefaultPlaced = false;

private:
    void writeThickness(
        const zel::datasource::SliceList& slices, zel::datasource::CumulatorType cumulatorType);
};
