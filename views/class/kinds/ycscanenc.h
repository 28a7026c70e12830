#pragma once

#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/kinds/yencodedprojectionview.h"

// The encoded C-scan: per scan position, the gated amplitude (or depth) of
// every beam, stored as the probe reaches the position; it starts over on
// another index line.
class Q_DECL_EXPORT YCScanEnc : public YEncodedProjectionView
{
    Q_OBJECT

public:
    YCScanEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YCScanEnc() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    // The gate windows of the reference and master cursors, not the box.
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

public slots:
    void subscribeToParamSys() override;

private:
    YCScanExtractionSettingsHandler mCScanSettings;
};
