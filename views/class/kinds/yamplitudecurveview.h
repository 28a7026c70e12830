#pragma once

#include "views/class/ycalibrationcurveview.h"

namespace zel::config {
class ScanPA;
}
namespace zel::param {
class Param;
}

// What the TCG and sensitivity calibration views share: beams along one
// axis and the peak amplitude of each beam in its zone along the other,
// with the target and tolerance lines, the amplitude curve of the current
// frame and the envelope of the beams' maxima. A subclass names its
// calibration's leaves and zone.
class Q_DECL_EXPORT YAmplitudeCurveView : public YCalibrationCurveView
{
public:
    // `type` 43 sensitivity or 44 TCG.
    YAmplitudeCurveView(int type, const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YAmplitudeCurveView() override;

    // Amplitudes grow upwards in orientations 0, 1 and 3.
    bool isMirroredHorizontally() const override;
    bool isMirroredVertically() const override;
    int horizontalUnit() const override;
    int verticalUnit() const override;
    void allocateExtendedProperties() override;
    void appendPreDrawStages(QList<RenderStage>& stages) override;
    void appendDrawStages(QList<RenderStage>& stages) override;
    void appendEnvelopeDrawStages(QList<RenderStage>& stages) override;
    void fillBeamRecord(CurveBeamRecord& record, int beam) override;
    void subscribeToParamSys() override;
    void updateParamSysMeasure() override;
    void updateParamSysCritical() override;

protected:
    // The calibration's target, tolerance and zone leaves, in the order the
    // breakers follow them.
    virtual QList<zel::param::Param*> followedLeaves(zel::config::ScanPA& scan) const = 0;
    // The tolerance in percent of full-screen height.
    virtual double tolerance(zel::config::ScanPA& scan) const = 0;
    void fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings) override = 0;
    // Whether the amplitude window is 0 to 100 % whatever the rectification.
    virtual bool positiveAmplitudes() const { return false; }
    // The row of an amplitude in percent of full-screen height, as the
    // amplitude curve draws it.
    bool valuePixel(double percent, int& pixel) const override;

private:
    int unitOf(const zel::cursor::Axis& axis) const;
};
