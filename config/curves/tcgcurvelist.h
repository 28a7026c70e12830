#pragma once

#include "config/curves/curvelist.h"

// The TCG curves of a scan, its child "tcgCurveList": it builds constant
// slope curves by itself and turns its curves into the device's TCG table.

namespace zel::config {

class TcgCurve;

template <> const QString& CurveList<TcgCurve>::staticClassName();
extern template class CurveList<TcgCurve>;

class TCGCurveList : public CurveList<TcgCurve>
{
public:
    TCGCurveList(param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation,
        BoolLeaf* split);
    ~TCGCurveList() override;

    void notifyDependencyAffected(const Param* dependency) override;
    const quint8* gainTable() override;

    // The scan's effective sub-sampling factor.
    unsigned subSamplingFactor() const;
    // The device's TCG slope limit in dB per sample; infinite without a
    // device or a usable limit.
    double maximumSlope() const;

    // The last reaction saw the wizard type "Constant dB".
    bool constantMode() const { return mConstantMode; }
    // The constant gain slope (dB per mm) of the last constant-slope build.
    double lastSlope() const { return mLastSlope; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    void buildConstantSlope(double slope);

    bool mConstantMode = false;
    double mLastSlope = 0.0;
};

} // namespace zel::config
