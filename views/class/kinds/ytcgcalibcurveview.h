#pragma once

#include "views/class/kinds/yamplitudecurveview.h"

// The TCG calibration view: the peak amplitude of each beam in the TCG
// wizard's zone against the reference amplitude and the wizard's tolerance.
class Q_DECL_EXPORT YTcgCalibCurveView : public YAmplitudeCurveView
{
public:
    YTcgCalibCurveView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YTcgCalibCurveView() override;

protected:
    QList<zel::param::Param*> followedLeaves(zel::config::ScanPA& scan) const override;
    double tolerance(zel::config::ScanPA& scan) const override;
    void fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings) override;
};
