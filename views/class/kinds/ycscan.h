#pragma once

#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/kinds/yprojectionview.h"

// The C-scan of a recorded or live scan: per scan position (across in
// orientation 0) and beam (down), the peak amplitude in the master gate,
// or in depth mode the depth the extractor measures between the reference
// and master gates. A recorded file shows the index line of the master
// cursor, read as one list of slices.
class Q_DECL_EXPORT YCScan : public YProjectionView
{
    Q_OBJECT

public:
    YCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YCScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

public slots:
    void subscribeToParamSys() override;

protected:
    std::unique_ptr<zel::config::CSVDoc> makeCSVDoc(const zel::datasource::SliceList& slices) override;

private:
    YCScanExtractionSettingsHandler mCScanSettings;
};
