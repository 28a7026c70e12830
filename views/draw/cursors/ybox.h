#pragma once

#include "views/draw/cursors/boxstatistics.h"
#include "views/draw/cursors/yviewcursor.h"

#include <QMap>
#include <QPoint>
#include <QPointF>

namespace zel::session {
class Box;
}

// The measurement box drawn on a 2D view: the view side of a session box
// ("Box", or "AnnotationBox" for a row of the annotation table). On every
// slice list the view thread delivers it measures the samples inside the
// box and writes the statistics and the dB-drop zone into the session box.
// The square and angular boxes draw it and move its corners.
class Q_DECL_EXPORT YBox : public YViewCursor
{
    Q_OBJECT

public:
    YBox(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, const zel::enums::CursorType::E& type,
        bool isAnnotation);

    void setPosFromData() override = 0;
    // View thread, under the view's data lock. The cumulator type plays no part.
    void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType) override;
    void Maximize(int, int) override {}
    void Minimize() override = 0;

    // Clears the session box's statistics, then writes those measured.
    // Never throws: a failure is logged.
    void updateSessionBox(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, const BoxStats& stats, const DefectStats& defect,
        bool merged, unsigned bucketsPerBeam);

    // The view's data range along the slices and the samples; empty for a
    // view kind without one.
    zel::math::Box2d dataExtent();
    // The box between its points 0 and 3 in view (first) and user (second)
    // coordinates; call inside a transaction.
    void boxRectangles(zel::math::Box2d& view, zel::math::Box2d& user);

    // The dB-drop zone of the TOFD views: the hull of the hyperbolic cursors
    // inside the box, or the box itself. Throws what the tree throws.
    void calculateTofdDbDrop();
    // The first point (scan, depth in user units) of every hyperbolic cursor
    // of the view that lies inside `user`, by cursor name. View thread,
    // under the view's data lock, inside a transaction.
    QMap<QString, QPointF> hyperbolicCursorsInside(const zel::math::Box2d& user);

    // The frame of a slice of the list; false when the encoded grid has no
    // frames. Call inside a transaction.
    bool frameIdOf(int slice, qint32& frameId);
    // The index that places sample `sample` of slice `slice`: the slice's
    // source index of it on merged data, else the sample itself; false when
    // a merged slice has none for it.
    static bool sourceIndexOf(
        const zel::datasource::SliceList& slices, int slice, int sample, bool merged, qint32& source);
    // The peak reports of the envelope extractors for the sample `sample` of
    // slice `slice`; false when the slice's vectors or the scan cannot place
    // it. Call inside a transaction.
    bool envelopePeak(const zel::datasource::SliceList& slices, int slice, int sample, double value, bool merged,
        unsigned bucketsPerBeam, PeakResult& report);
    bool gatedPeak(const zel::datasource::SliceList& slices, int slice, int sample, double value, bool merged,
        PeakResult& report);
    bool gatedPeakWithReference(const zel::datasource::SliceList& slices, int slice, int sample, double value,
        bool merged, unsigned bucketsPerBeam, PeakResult& report);

    QPoint corners[4];

public slots:
    // Boxes keep no measurement objects.
    void rebuildMeasurementList() override;

protected:
    // The peak positions by extractor type into the session box's peaks.
    void reportPeaks(zel::session::Box* box, const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, const BoxStats& stats, bool merged,
        unsigned bucketsPerBeam);
    // The slice's source index of a sample and the frame, shared by the reports.
    bool placeReport(const zel::datasource::SliceList& slices, int slice, int sample, double value, bool merged,
        PeakResult& report);
    // Gathers what the passes read; false when the session box is not
    // positioned. Call inside a transaction.
    bool readInputs(
        BoxStatsInputs& in, zel::datasource::ExtractorType extractorType, unsigned& bucketsPerBeam);

    QVector<zel::config::Scan::InterExitPoint> mBeams;
};
