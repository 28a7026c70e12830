#pragma once

#include "views/draw/cursors/ybox.h"

#include <QPoint>

#include <vector>

// The measurement box of the sectorial and linear scan views: the part of the
// fan between two focal laws and two sound paths, drawn as two radial edges
// and two arcs. It is the drawn side of a session "Box" and is never an
// annotation. Its corners: P0 (f0, s0), P1 (f0, s1), P2 (f1, s0), P3 (f1, s1).
class Q_DECL_EXPORT YAngularBox : public YBox
{
public:
    YAngularBox(int layoutId, CursorHost* view);
    ~YAngularBox() override;

    void createDefaultLinks() override;
    void draw(QPainter* painter) override;
    // A never-positioned box covers every focal law and the middle fifth of
    // the sound-path range.
    void updateGeometry() override;
    void setPosFromData() override;
    // Always Focal Law then Metal Path, whatever the view's axes.
    void setMoveProperties(const zel::cursor::AxisPair& axes) override;
    // Along the focal laws only.
    void stepForward(bool forward) override;
    void Maximize(int x, int y) override;
    void Minimize() override;

    // Element 0 repeats a corner; the others are the pixels of the sound path
    // of P0 (near) or P1 (far) on each focal law the box spans.
    const std::vector<QPoint>& nearArc() const { return mNearArc; }
    const std::vector<QPoint>& farArc() const { return mFarArc; }

private:
    std::vector<QPoint> mNearArc;
    std::vector<QPoint> mFarArc;
};
