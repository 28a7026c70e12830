#pragma once

#include "views/class/kinds/yencodedbeamview.h"

// The encoded D-scan (also the encoded B-scan): the beam under the master
// cursor, each A-scan stored at its scan position, frames against sound
// path.
class Q_DECL_EXPORT YDScanEncScrolling : public YEncodedBeamView
{
    Q_OBJECT

public:
    YDScanEncScrolling(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YDScanEncScrolling() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

public slots:
    void updateParamSysCritical() override;
};
