/*
 * Declares the thickness view for live encoded data on top of the single-pass encoded base. The
 * overrides supply the steps, ranges, pixel positions and render stages, while one settings member
 * holds the gate and option state they consult.
 */
#pragma once

#include "views/class/bases/ysinglepassencodedview.h"
#include "views/class/kinds/ythicknessbscansettings.h"

// The thickness B-scan of live encoded data: each frame's column between
// the reference and measurement detections is stored at its scan-axis
// position, with the thickness curves drawn segment by segment.
class Q_DECL_EXPORT YThicknessBScanEnc : public YSinglePassEncodedView
{
    Q_OBJECT

public:
    YThicknessBScanEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YThicknessBScanEnc() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    void appendPlacementStages(QList<RenderStage>& stages) override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendOverlayStages(QList<RenderStage>& stages) override;
    void orientationChanged(int orientation) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

    bool showsBScan() const { return mSettings.showBScan(); }

    void subscribeToParamSys() override;
    void updateParamSysCritical() override;

public slots:
    void updateParamSysBasic() override;
    // This slot and the next are connected by their names in YThicknessBScanSettings, so a new
    // name or signature here compiles but no longer connects.
    void reconnectGatesOptions();
    void changingBScanViewMode();

private:
    // Built after the base and destroyed before it. It keeps a pointer to this view, and the feed
    // has to be stopped before it goes.
    YThicknessBScanSettings mSettings;
};
