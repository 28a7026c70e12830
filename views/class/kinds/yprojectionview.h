#pragma once

#include "views/class/bases/yncview.h"
#include "views/class/kinds/projectionsupport.h"

#include <memory>

namespace zel::config {
class CSVDoc;
}

// The base of the recorded box projections (C-scan, top and end views): the
// scan positions of the master cursor's index line against one value per
// bucket stripe, read as one list per index line, with their limits,
// conversions, colour stage and CSV export chosen by the kind's processes.
class Q_DECL_EXPORT YProjectionView : public YNCView
{
    Q_OBJECT

public:
    YProjectionView(int type, const QString& fileId, const QString& scanRefId, bool cursorAxesFlag,
        const zel::cursor::Axis& vertical, const QString& masterCursorName,
        const QList<zel::datasource::StepCreator*>& steps, const projectionsupport::Processes& processes);
    ~YProjectionView() override;

    // The steps of the top and end views: the box's envelope per stripe,
    // one list per index line.
    static QList<zel::datasource::StepCreator*> boxSteps();

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;

public slots:
    void subscribeToParamSys() override;
    // Writes the view's data as CSV to `fileName`, or through the save dialog
    // when it is empty; true when a file was written, errors are logged.
    bool exportToCSV(QString fileName = QString()) override;
    void updateParamSysCritical() override;

protected:
    // The kind's CSV document of `slices` (a copy of the last list).
    virtual std::unique_ptr<zel::config::CSVDoc> makeCSVDoc(const zel::datasource::SliceList& slices) = 0;

private:
    const projectionsupport::Processes mProcesses;
};
