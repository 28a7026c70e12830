#pragma once

#include "views/class/kinds/yencodedprojectionview.h"

// The encoded end view: per scan position, the envelope of every depth
// stripe of the master cursor's box, stored as the probe reaches the
// position; a moved box or another index line starts it over.
class Q_DECL_EXPORT YEndViewEnc : public YEncodedProjectionView
{
    Q_OBJECT

public:
    YEndViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YEndViewEnc() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
};
