#pragma once

#include "views/class/bases/yncview.h"

// The top view: the master cursor's box seen from above, scan positions across
// and the index (X) down in orientation 0, one value per bucket stripe: the
// envelope of the box's samples above the gate level of its amplitude.
class Q_DECL_EXPORT YTopView : public YNCView
{
    Q_OBJECT

public:
    YTopView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YTopView() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    void stageBuilder4(QList<RenderStage>& stages) override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;

public slots:
    void subscribeToParamSys() override;
    // Writes the view's data as CSV to `fileName`, or through the save dialog
    // when it is empty; true when a file was written, errors are logged.
    bool exportToCSV(QString fileName = QString()) override;
    void updateParamSysCritical() override;
};
