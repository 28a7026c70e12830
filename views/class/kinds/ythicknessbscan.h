#pragma once

#include "views/class/bases/yncview.h"
#include "views/class/kinds/ythicknessbscansettings.h"

// The thickness B-scan of recorded data: one beam along the index line of
// the master cursor, each column holding the echoes between the reference
// gate's and the measurement gate's detections, with the thickness curves
// of the shown beam and the minimum, maximum and mean over the beams.
class Q_DECL_EXPORT YThicknessBScan : public YNCView
{
    Q_OBJECT

public:
    YThicknessBScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YThicknessBScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    // The reference detection of a column as a fraction of its beam: 0
    // without a reference gate or outside the last list. Never locks more
    // than the published fractions.
    double valueAt(int column) const override;
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    void appendPreColorStages(QList<RenderStage>& stages) override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendOverlayStages(QList<RenderStage>& stages) override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    void transformerSettings(zel::param::Transaction& t, zel::datasource::TransformerSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;
    void beforeRenderSlices(const zel::datasource::SliceList& list) override;

    bool showsBScan() const { return mSettings.showBScan(); }

    void subscribeToParamSys() override;

public slots:
    void updateParamSysBasic() override;
    void reconnectGatesOptions();
    void changingBScanViewMode();
    // Writes the last columns as CSV to `fileName`, or through the save
    // dialog proposing "Thickness B-Scan" when it is empty; true when a file
    // was written, errors are logged.
    bool exportToCSV(QString fileName = QString()) override;

private:
    zel::cursor::Axis shownAxis(const zel::cursor::Axis& axis) const;

    YThicknessBScanSettings mSettings;
};
