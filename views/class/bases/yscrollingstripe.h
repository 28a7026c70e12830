#pragma once

#include "views/class/bases/yscrollingview.h"

// The base of the scrolling stripe views (scrolling C-scan, top and end):
// the scan encoder across, one value per bucket stripe of the master
// cursor's box, gated at the master cursor's amplitude level. A change of
// the level or of the critical parameters restarts the strip empty.
class Q_DECL_EXPORT YScrollingStripe : public YScrollingView
{
    Q_OBJECT

public:
    YScrollingStripe(int type, const QString& fileId, const QString& scanRefId,
        const zel::cursor::Axis& vertical, const QString& masterCursorName,
        const QList<zel::datasource::StepCreator*>& steps);
    ~YScrollingStripe() override;

    void clearBuffers() override;
    // YView's only: no square-box settings.
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

public slots:
    void updateParamSysCritical() override;
    void updateParamSysMeasure() override;
};
