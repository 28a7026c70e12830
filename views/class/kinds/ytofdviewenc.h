#pragma once

#include "views/class/kinds/tofdrelation.h"
#include "views/class/kinds/yencodedbeamview.h"

// The encoded TOFD view: each A-scan of the TOFD scan stored at its scan
// position, frames against depth, the synchronised event placed at the
// surface; cursors convert through the TOFD time-to-depth relation.
class Q_DECL_EXPORT YTOFDViewEnc : public YEncodedBeamView
{
    Q_OBJECT

public:
    YTOFDViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YTOFDViewEnc() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

    void subscribeToParamSys() override;
    void updateParamSysMeasure() override;

public slots:
    void updateParamSysCritical() override;

private:
    TofdRelation mTofdRelation;
};
