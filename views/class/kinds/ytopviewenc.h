#pragma once

#include "views/class/kinds/yencodedprojectionview.h"

// The encoded top view: per scan position, the envelope of every lateral
// stripe of the master cursor's box, stored as the probe reaches the
// position; a moved box or another index line starts it over.
class Q_DECL_EXPORT YTopViewEnc : public YEncodedProjectionView
{
    Q_OBJECT

public:
    YTopViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YTopViewEnc() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
};
