#pragma once

#include "views/draw/cursors/ycurvecursorsizing.h"

namespace zel::config {
class DacCurve;
class DACCurveList;
} // namespace zel::config

// The curve cursor of a scan's DAC curve: shown while the scan's DAC is
// active, it records the peak of the view's reference gate as a curve point
// (after bringing the stored points to the current gain) and removes the
// selected point while the view serves a calibration of live data.
class Q_DECL_EXPORT YCurveCursorDac : public YCurveCursorSizing<zel::config::DacCurve>
{
    Q_OBJECT

public:
    YCurveCursorDac(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YCurveCursorDac() override;

    List* curveList() override;
    // The reference gate's peak becomes a point of its focal law's curve;
    // refusals are posted as critical messages. True when it was recorded.
    bool addPointFromGate();
    // Removes the selected drawn point from the curve of the master focal law.
    void deleteSelectedPoint();

public slots:
    void paramChanged();

private:
    std::atomic<bool> mViewInCalibration { false };
};
