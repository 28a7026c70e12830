#pragma once

#include "views/class/kinds/yamplitudecurveview.h"

// The sensitivity calibration view: the peak amplitude of each beam of the
// sensitivity zone's beam range against the reference amplitude and the
// sensitivity tolerance, always on an amplitude scale of 0 to 100 %.
class Q_DECL_EXPORT YSensitivityCurveView : public YAmplitudeCurveView
{
public:
    YSensitivityCurveView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YSensitivityCurveView() override;

protected:
    QList<zel::param::Param*> followedLeaves(zel::config::ScanPA& scan) const override;
    double tolerance(zel::config::ScanPA& scan) const override;
    void fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings) override;
    bool positiveAmplitudes() const override { return true; }
};
