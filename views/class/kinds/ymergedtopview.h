#pragma once

#include "views/class/kinds/yprojectionview.h"

// The merged top view of an encoded raster: every frame of the file, the
// envelope of each lateral stripe over the master box's depth, joined by
// the position-based cumulator into one picture of the whole area.
class Q_DECL_EXPORT YMergedTopView : public YProjectionView
{
    Q_OBJECT

public:
    YMergedTopView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YMergedTopView() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;
    void beforeRenderSlices(const zel::datasource::SliceList& list) override;

    void subscribeToParamSys() override;

public slots:
    void updateParamSysCritical() override;

protected:
    // The merged top view exports nothing.
    std::unique_ptr<zel::config::CSVDoc> makeCSVDoc(const zel::datasource::SliceList& slices) override;
};
