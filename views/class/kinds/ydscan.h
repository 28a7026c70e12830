#pragma once

#include "views/class/bases/yncview.h"

// The D-scan: one beam of the index line under the master cursor, scan
// positions across and the sound path down (orientation 0); the beam is
// the one the master cursor stands on.
class Q_DECL_EXPORT YDScan : public YNCView
{
    Q_OBJECT

public:
    YDScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YDScan() override;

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
    void appendColorStages(QList<RenderStage>& stages) override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;

public slots:
    // Writes the view's data as CSV to `fileName`, or through the save dialog
    // when it is empty; true when a file was written, errors are logged.
    bool exportToCSV(QString fileName = QString()) override;
};
