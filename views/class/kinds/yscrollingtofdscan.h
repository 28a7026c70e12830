#pragma once

#include "views/class/bases/yscrollingview.h"
#include "views/class/kinds/tofdrelation.h"

// The scrolling TOFD view: the A-scans of the TOFD scan, one line per
// incoming frame, depth across the strip; cursors convert through the TOFD
// time-to-depth relation.
class Q_DECL_EXPORT YScrollingTOFDScan : public YScrollingView
{
    Q_OBJECT

public:
    YScrollingTOFDScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YScrollingTOFDScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    // The cursor's "scanFrame" is its pixel along the strip.
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    // A recording replays the frames of the master cursor's index line, the
    // first line without a cursor, one slice after the other.
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;

public slots:
    void subscribeToParamSys() override;
    void updateParamSysCritical() override;
    void updateParamSysMeasure() override;

private:
    TofdRelation mTofdRelation;
};
