#pragma once

#include "views/class/bases/yncview.h"

// The non-corrected sectorial scan: every beam of the current frame as a
// line of samples, the sound path across and the beams down (orientation 0),
// without the geometry of the beams. On a recorded file the frame is the
// one under the master cursor.
class Q_DECL_EXPORT YNCSScan : public YNCView
{
    Q_OBJECT

public:
    YNCSScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YNCSScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    // The frame a recorded file's view reads: the cursor's `frame` when it is
    // stored, else the stored frame of `line` nearest to it; none when the
    // line holds no stored frame.
    static QList<quint32> shownFrame(const QList<quint32>& line, const QList<quint64>& stored, double frame);

    QList<ViewPositionAxis> positionAxes() const override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
};
