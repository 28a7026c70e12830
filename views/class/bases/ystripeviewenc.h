#pragma once

#include "views/class/bases/ysinglepassencodedview.h"

// The base of the encoded stripe views (encoded C-scan, top, end and merged
// C-scan views): the scan encoder across, one value per bucket stripe of the
// master cursor's box, gated at the box's amplitude level.
class Q_DECL_EXPORT YStripeViewEnc : public YSinglePassEncodedView
{
    Q_OBJECT

public:
    YStripeViewEnc(int type, const QString& fileId, const QString& scanRefId, const zel::cursor::Axis& vertical,
        const QString& masterCursorName, const QList<zel::datasource::StepCreator*>& steps);
    ~YStripeViewEnc() override;

    void clearBuffers() override;
    void appendPlacementStages(QList<RenderStage>& stages) override;
    void orientationChanged(int orientation) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

    void subscribeToParamSys() override;

public slots:
    void updateParamSysCritical() override;
    void updateParamSysMeasure() override;
};
