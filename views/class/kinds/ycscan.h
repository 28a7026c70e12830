#pragma once

#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/bases/yncview.h"

// The C-scan of a recorded or live scan: per scan position (across in
// orientation 0) and beam (down), the peak amplitude in the master gate,
// or in depth mode the depth the extractor measures between the reference
// and master gates. A recorded file shows the index line of the master
// cursor, read as one list of slices.
class Q_DECL_EXPORT YCScan : public YNCView
{
    Q_OBJECT

public:
    YCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YCScan() override;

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

private:
    YCScanExtractionSettingsHandler mCScanSettings;
};
