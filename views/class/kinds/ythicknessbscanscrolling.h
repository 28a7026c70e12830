#pragma once

#include "views/class/bases/yscrollingview.h"
#include "views/class/kinds/ythicknessbscansettings.h"

// The thickness B-scan of live data without encoder: each frame's column
// between the reference and measurement detections becomes the newest line
// of a scrolling strip, with the thickness curves drawn segment by segment.
class Q_DECL_EXPORT YThicknessBScanScrolling : public YScrollingView
{
    Q_OBJECT

public:
    YThicknessBScanScrolling(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YThicknessBScanScrolling() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void clearBuffers() override;
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendOverlayStages(QList<RenderStage>& stages) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

    bool showsBScan() const { return mSettings.showBScan(); }

    void subscribeToParamSys() override;
    void updateParamSysCritical() override;

public slots:
    void updateParamSysBasic() override;
    void reconnectGatesOptions();
    void changingBScanViewMode();

private:
    YThicknessBScanSettings mSettings;
};
