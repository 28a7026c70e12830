#pragma once

#include "views/class/kinds/yprojectionview.h"

// The end view: the master cursor's box seen along the index axis, scan
// positions across and depth (Z) down in orientation 0, one value per
// bucket stripe: the envelope of the box's samples above its gate level.
class Q_DECL_EXPORT YEndView : public YProjectionView
{
    Q_OBJECT

public:
    YEndView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YEndView() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;

protected:
    std::unique_ptr<zel::config::CSVDoc> makeCSVDoc(const zel::datasource::SliceList& slices) override;
};
