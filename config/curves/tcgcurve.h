#pragma once

#include "config/curves/curve.h"

namespace zel::param {
class Param;
}

// The time-corrected-gain curve of one focal law: the extra gain in dB that
// the device adds along the A-scan. It keeps to what the hardware accepts: at
// most 15 edited points, gains on a 0.1 dB grid inside the focal law's gain
// range, a minimum distance between points and a maximum slope.

namespace zel::config {

class TCGCurveList;

class TcgCurve : public Curve
{
public:
    static constexpr int maxPoints = 15;

    TcgCurve(int focalLaw, param::Param* list);
    ~TcgCurve() override;

    int addPoint(double path, int sample, double gain) override;
    void movePointValue(int index, int steps) override;
    void movePointPath(int index, int steps) override;
    void removePoint(int index) override;
    void clearPoints() override;
    Points visiblePoints(int sampleQty) const override;

    int addPointAtSample(int sample, double gain);
    int appendPoint();
    // The edited points reduced to what the device can hold.
    Points clampedPoints() const;
    bool isConstantGain() const;
    void resetToFirstGain();
    // The curve's gain at a sample, linear between points; 0 without points.
    double gainAtSample(int sample) const;
    // The same on points ordered by sample: the first point's gain up to its
    // sample, the last one's beyond; two points on one sample give the later
    // point's gain.
    double gainAtSample(const Points& points, const int& sample) const;

    TCGCurveList* owner() const { return mOwner; }
    // Half away from zero on the 0.1 dB grid.
    static double roundToStep(double gain);

private:
    static void addCrossing(Points& out, const Point& a, const Point& b, double limit);
    int minimumSpacing() const;
    double slopeLimit() const;
    void range(double& low, double& high) const;
    double pathOfSample(int sample) const;

    TCGCurveList* mOwner;
};

} // namespace zel::config
