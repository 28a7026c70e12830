#pragma once

#include "views/class/ycalibrationcurveview.h"

#include "datasource/slice/bucketstripe.h"

#include <QList>

// The wedge-delay calibration view: for each beam, where inside the wedge-
// delay zone its strongest echo lies (as sound path for a "Radius"
// reference, as depth otherwise), against the target and its tolerance.
class Q_DECL_EXPORT YWedgeDelayCurveView : public YCalibrationCurveView
{
    Q_OBJECT

public:
    YWedgeDelayCurveView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YWedgeDelayCurveView() override;

    int horizontalUnit() const override;
    int verticalUnit() const override;
    // The value axis is Metal Path for a "Radius" reference and Z for the
    // others; a scan that is not phased-array keeps the constructor's axes.
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    void allocateExtendedProperties() override;
    // The peak positions and the maxima zeroed at the beam count.
    void resetData() override;
    void appendEnvelopeStages(QList<RenderStage>& stages) override;
    void appendPreDrawStages(QList<RenderStage>& stages) override;
    void appendDrawStages(QList<RenderStage>& stages) override;
    void appendEnvelopeDrawStages(QList<RenderStage>& stages) override;
    void fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings) override;
    void fillBeamRecord(CurveBeamRecord& record, int beam) override;
    void subscribeToParamSys() override;

    // Each stripe's first and last position inside its beam i (position -
    // i x bucketsPerBeam); -1 and -1 for an empty stripe.
    static void stripeWindows(const QList<zel::datasource::BucketStripe>& stripes, int bucketsPerBeam,
        QList<int>& starts, QList<int>& ends);
    // Each beam's search window inside the beam (-1, -1 without one).
    QList<int> windowStarts() const { return mWindowStarts; }

public slots:
    // The target, limits, shown range and windows into the properties,
    // under the data-feed lock.
    void updateLocalProperties();
    void updateParamSysMeasure() override;
    void updateParamSysCritical() override;

protected:
    // The row of a sound path or depth, as the limit lines draw it.
    bool valuePixel(double value, int& pixel) const override;

private:
    void fillLocalProperties();
    zel::cursor::Axis valueAxis() const;

    QList<int> mWindowStarts;
    QList<int> mWindowEnds;
};
