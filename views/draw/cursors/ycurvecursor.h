#pragma once

#include "views/draw/cursors/yviewcursor.h"

#include <QPoint>
#include <QVector>

#include <atomic>

namespace zel {
namespace config {
class Scan;
}
namespace session {
class Gate;
}
} // namespace zel

// The base of the cursors that draw a sizing curve (TCG, DAC, DGS) on a 2D
// view and let the user pick its points: the curve's points in pixels, the
// selected point, the drawing shared by every curve cursor and the shift of
// the interface echo in the current A-scan. The session side of every curve
// cursor is a gate. What a curve is and when it shows is the subclasses'.
class Q_DECL_EXPORT YCurveCursor : public YViewCursor
{
    Q_OBJECT

public:
    // Point quantity 0, not an annotation, session class "Gate".
    YCurveCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes,
        const zel::enums::CursorType::E& cursorType);
    ~YCurveCursor() override;

    void draw(QPainter* painter) override;
    // The curve is drawn into the picture.
    bool changesPicture() const override { return true; }
    // The interface echo's sample in the first slice (view thread).
    void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType) override;
    // True steps to the next point; false (a new current cursor) does nothing.
    void setLastPointActive(bool active) override;
    void moveByStep(int direction, int axis) override;
    void startMouseMove(int x, int y, int pointIndex) override;
    void Maximize(int x, int y) override;
    void Minimize() override;
    // Whether the user may change the curve's points from this cursor.
    virtual bool isEditable() = 0;

    void setShown(bool shown);
    bool isShown() const { return mShown.load(); }
    int selectedPoint() const { return mSelectedPoint.load(); }
    void setSelectedPoint(int index) { mSelectedPoint.store(index); }
    int iftOffset() const { return mIftOffset.load(); }
    const QVector<QPoint>& pointMarkers() const { return mPointMarkers; }

    void selectNextPoint();
    void selectPreviousPoint();
    // The focal law of the master cursor's first position; 0 without one.
    int masterFocalLaw() const;
    // The same, as the frame's search found the master cursor: view thread,
    // under the data lock.
    int frameMasterFocalLaw() const;
    // The first gate of the view's file owned by this view; null when none.
    // Call inside a transaction.
    zel::session::Gate* referenceGate() const;

public slots:
    void needToRefresh();

protected:
    // The routine every curve cursor draws with: the selection square, a
    // 3 x 3 square on every vertex inside the drawing, then the line (the
    // vertices, or the polyline when one is given, in pieces when dashed).
    void drawCurve(QPainter* painter, const QVector<QPoint>& vertices, bool selected, QRgb colour,
        const QVector<QPoint>* polyline = nullptr);
    // The scan the view shows; inside a transaction.
    zel::config::Scan* viewScan() const;
    static bool onView(const QPoint& p) { return p.x() != -1 && p.y() != -1; }

    QVector<QPoint> mPointVertices;
    QVector<QPoint> mPointMarkers;
    // Read by the view thread and written by GUI slots.
    std::atomic<bool> mShown { false };
    std::atomic<bool> mDashed { false };
    std::atomic<int> mSelectedPoint { -1 };
    std::atomic<bool> mNeedsRefresh { true };
    std::atomic<bool> mIftCulled { false };
    std::atomic<int> mIftOffset { 0 };
};
