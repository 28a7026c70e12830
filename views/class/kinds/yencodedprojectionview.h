#pragma once

#include "views/class/bases/ystripeviewenc.h"
#include "views/class/kinds/projectionsupport.h"

// The base of the encoded box projections (encoded C-scan, top and end
// views): one value per stripe stored at the current scan position, with
// the limits, conversions and colour stage chosen by the kind's processes.
class Q_DECL_EXPORT YEncodedProjectionView : public YStripeViewEnc
{
    Q_OBJECT

public:
    YEncodedProjectionView(int type, const QString& fileId, const QString& scanRefId,
        const zel::cursor::Axis& vertical, const QString& masterCursorName,
        const QList<zel::datasource::StepCreator*>& steps, const projectionsupport::Processes& processes);
    ~YEncodedProjectionView() override;

    // The steps of the encoded top and end views: the box's envelope per
    // stripe, one slice per position.
    static QList<zel::datasource::StepCreator*> boxSteps();

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void appendColorStages(QList<RenderStage>& stages) override;

public slots:
    void subscribeToParamSys() override;

private:
    const projectionsupport::Processes mProcesses;
};
