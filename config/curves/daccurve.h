#pragma once

#include "config/curves/curvelist.h"
#include "config/curves/sizingcurve.h"

// The distance-amplitude curve of one focal law, with its sub-curves at
// fixed percentages of it.

namespace zel::config {

class DacCurve;
using DacSizingCurve = SizingCurve<CurveList<DacCurve>>;

class DacCurve : public DacSizingCurve
{
public:
    DacCurve(int focalLaw, param::Param* list);
    ~DacCurve() override;

    int addPoint(double path, int sample, double amplitude) override;
    void buildSubCurve(quint8 index) override;
};

} // namespace zel::config
