#pragma once

#include "views/draw/cursors/boxstatistics.h"
#include "views/draw/cursors/yviewcursor.h"

#include <QPoint>

// The measurement box drawn on a 2D view: the view side of a session box
// ("Box", or "AnnotationBox" for a row of the annotation table). On every
// slice list the view thread delivers it measures the samples inside the
// box and writes the statistics and the dB-drop zone into the session box.
// The square and angular boxes draw it and move its corners.
class Q_DECL_EXPORT YBox : public YViewCursor
{
    Q_OBJECT

public:
    YBox(int layoutId, YView* view, const zel::cursor::AxisPair& axes, const zel::enums::CursorType::E& type,
        bool isAnnotation);

    void setPosFromData() override = 0;
    // View thread, under the view's data lock. The cumulator type plays no part.
    void calculatePeaks(
        const zel::datasource::SliceList& slices, const int& extractorType, const int& cumulatorType) override;
    void Maximize(int, int) override {}
    void Minimize() override = 0;

    // Clears the session box's statistics, then writes those measured.
    // Never throws: a failure is logged.
    void updateSessionBox(const zel::datasource::SliceList& slices, const int& extractorType, const BoxStats& stats,
        const DefectStats& defect, bool merged, unsigned bucketsPerBeam);

    // The view's data range along the slices and the samples; empty for a
    // view kind without one.
    zel::math::Box2d dataExtent();
    // The box between its points 0 and 3 in view (first) and user (second)
    // coordinates; call inside a transaction.
    void boxRectangles(zel::math::Box2d& view, zel::math::Box2d& user);

    QPoint corners[4];

public slots:
    // Boxes keep no measurement objects.
    void rebuildMeasurementList() override;

protected:
    // Gathers what the passes read; false when the session box is not
    // positioned. Call inside a transaction.
    bool readInputs(BoxStatsInputs& in, const int& extractorType, unsigned& bucketsPerBeam);

    QVector<zel::config::Scan::InterExitPoint> mBeams;
};
