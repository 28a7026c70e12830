#pragma once

#include "views/class/bases/yncview.h"

// The non-corrected sectorial scan: every beam of the current frame as a
// line of samples, the sound path across and the beams down (orientation 0),
// without the geometry of the beams.
class Q_DECL_EXPORT YNCSScan : public YNCView
{
    Q_OBJECT

public:
    YNCSScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YNCSScan() override;

    static QList<zel::datasource::StepCreator*> steps();

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
};
