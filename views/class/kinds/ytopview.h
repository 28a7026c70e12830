#pragma once

#include "views/class/kinds/yprojectionview.h"

// The top view: the master cursor's box seen from above, scan positions across
// and the index (X) down in orientation 0, one value per bucket stripe: the
// envelope of the box's samples above the gate level of its amplitude.
class Q_DECL_EXPORT YTopView : public YProjectionView
{
    Q_OBJECT

public:
    YTopView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YTopView() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;

protected:
    std::unique_ptr<zel::config::CSVDoc> makeCSVDoc(const zel::datasource::SliceList& slices) override;
};
