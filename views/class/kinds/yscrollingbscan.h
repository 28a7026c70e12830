#pragma once

#include "views/class/bases/yscrollingview.h"

// The scrolling B-scan (also the scrolling D-scan): the beam under the
// master cursor, one line of samples per incoming frame, the strip moving
// along the scan axis.
class Q_DECL_EXPORT YScrollingBScan : public YScrollingView
{
    Q_OBJECT

public:
    YScrollingBScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YScrollingBScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    // A recording replays the frames of the master cursor's index line, the
    // first line without a cursor, one slice after the other.
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
};
