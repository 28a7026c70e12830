#pragma once

#include "views/draw/cursors/yviewcursor.h"

#include <QPoint>

#include <vector>

// The cursor of the sectorial and linear scan views: one focal law and one
// sound path along it. It draws the beam, a target square and the iso-path
// arc; as an extractor it draws the beam dashed with the gates of the
// A-scans it drives, and repaints when those gates move.
class Q_DECL_EXPORT YAngularCursor : public YViewCursor
{
    Q_OBJECT

public:
    YAngularCursor(int layoutId, CursorHost* view);
    ~YAngularCursor() override;

    void draw(QPainter* painter) override;
    // The middle focal law at the middle of the sound-path range.
    void updateGeometry() override;
    void setPosFromData() override;
    // Always Focal Law then Metal Path, whatever the view's axes.
    void setMoveProperties(const zel::cursor::AxisPair& axes) override;
    void stepForward(bool forward) override;
    void Minimize() override;

    const std::vector<QPoint>& arc() const { return mArc; }

public slots:
    void rebuildPosWidgets() override;
    void askForWidgetUpdate();

private:
    void drawGates(QPainter* painter, int width);

    // The arc's storage is kept between position updates.
    std::vector<QPoint> mArc;
    zel::param::Breaker* mGatesBreaker = nullptr;
};
