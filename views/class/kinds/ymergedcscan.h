#pragma once

#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/kinds/yprojectionview.h"

#include <QPointer>
#include <QProgressDialog>

// The merged C-scan of an encoded raster: every frame of the file, its
// beams resampled over the index pixels they cover, joined by the
// position-based cumulator into one picture of the whole area (scan
// positions across, the index down in orientation 0). Its CSV export reads
// the file again with one cell per beam and index position.
class Q_DECL_EXPORT YMergedCScan : public YProjectionView
{
    Q_OBJECT

public:
    YMergedCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YMergedCScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    void computeLimits() override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;
    void beforeRenderSlices(const zel::datasource::SliceList& list) override;
    // The export's settings: one value per beam, one cell per beam and index
    // position, no periodic emission.
    void exportExtractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings);
    void exportCumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings);
    bool isExporting() const { return mExport != nullptr; }
    QProgressDialog* progressDialog() const { return mProgressDialog; }

    void subscribeToParamSys() override;

public slots:
    // Reads the whole file again through a pipeline of its own on this
    // thread, under an application-modal progress dialog, and writes the
    // merged grid to `fileName` (through the save dialog when empty). A
    // second export while one runs is refused; a view closed meanwhile ends
    // it quietly. True when a file was written.
    bool exportToCSV(QString fileName = QString()) override;
    void exportSliceList(const zel::datasource::SliceList& list);
    void slicesProcess(int sliceProcessed);

protected:
    std::unique_ptr<zel::config::CSVDoc> makeCSVDoc(const zel::datasource::SliceList& slices) override;

private:
    struct ExportRun;

    YCScanExtractionSettingsHandler mCScanSettings;
    QPointer<QProgressDialog> mProgressDialog;
    QString mExportFileName;
    // The running export's state, on the stack of exportToCSV.
    ExportRun* mExport = nullptr;
};
