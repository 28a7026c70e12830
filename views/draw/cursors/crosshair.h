#pragma once

#include "views/draw/cursors/yviewcursor.h"

// The cursor that follows the mouse pointer over a view of recorded data: two
// dashed lines through the pointer across the drawing, with the position
// labels. It can be neither selected nor grabbed and publishes no
// measurements; the cursor manager shows, hides and moves it.
class Q_DECL_EXPORT Crosshair : public YViewCursor
{
    Q_OBJECT

public:
    // Hidden, not selectable, with a new session cursor of class "Cursor";
    // a layout's crosshair keeps its stored id, -1 gives a new one.
    Crosshair(CursorHost* view, const zel::cursor::AxisPair& axes, const int& cursorType, int layoutId = -1);
    ~Crosshair() override;

    void draw(QPainter* painter) override;
    // A session cursor never placed goes to the middle of the view's ranges.
    void updateGeometry() override;
    void setPosFromData() override;
    void Minimize() override;
    // A hidden crosshair shows no reading: it searches only while shown (the
    // move that shows it moves it, and the view searches again then), and
    // makes its peaks at its first search rather than as it joins.
    void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType) override;
    void readyPeakSearch() override;
    // It publishes nothing: the pool stays unmarked.
    void deferMeasurementList() override;

public slots:
    void rebuildMeasurementList() override;
};
