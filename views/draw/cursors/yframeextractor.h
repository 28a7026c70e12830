#pragma once

#include "views/draw/cursors/yviewcursor.h"

// Marks one frame of the recorded data on a view with a scan-encoder axis: a
// dashed line across the view at its point's scan-encoder position, from
// which the views that select it take their frame. It moves only along that
// axis and publishes no measurements.
class Q_DECL_EXPORT YFrameExtractor : public YViewCursor
{
    Q_OBJECT

public:
    YFrameExtractor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YFrameExtractor() override;

    void draw(QPainter* painter) override;
    // The middle of the scan-axis encoder's range.
    void updateGeometry() override;
    void setPosFromData() override;
    void stepForward(bool forward) override;
    void Minimize() override;

public slots:
    // Only removes what an earlier list published.
    void rebuildMeasurementList() override;

private:
    // 1 when the horizontal axis is the scan encoder, 2 the vertical, else 0.
    int encoderDirection() const;
};
