#pragma once

#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/kinds/yencodedprojectionview.h"

// The encoded merged C-scan: each slice, one gated value per beam, painted
// as it comes at the current scan position in the band of the current index
// position; the passes made at the other index positions stay in the
// picture.
class Q_DECL_EXPORT YMergedCScanEnc : public YEncodedProjectionView
{
    Q_OBJECT

public:
    YMergedCScanEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YMergedCScanEnc() override;

    static QList<zel::datasource::StepCreator*> steps();

    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    void appendDrawStages(QList<RenderStage>& stages) override;

public slots:
    void subscribeToParamSys() override;

private:
    YCScanExtractionSettingsHandler mCScanSettings;
};
