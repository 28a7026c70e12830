#pragma once

#include "views/class/yview.h"

// The view of one A-scan: the samples of one beam of one frame against the
// sound path. This is its least form: the kind, its steps, axes and
// properties record, and its conversions with the absolute flag, which
// leaves out the interface shift (the sample of the interface echo) for the
// cursors placed in absolute time; the drawing and the envelopes come with
// the A-scan's own work.
class Q_DECL_EXPORT YAScan : public YView
{
    Q_OBJECT

public:
    YAScan(const QString& fileName, const QString& scanName, const QString& masterCursorName);
    ~YAScan() override;

    // A beam extractor, the software gain and a single cumulator.
    static QList<zel::datasource::StepCreator*> steps();

    // The A-scan's own conversions pass the flag clear.
    virtual void horizontalRange(float& first, float& second, bool absolute);
    virtual void verticalRange(float& first, float& second, bool absolute);
    virtual void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y, bool absolute);
    virtual void dataPointToPixel(ViewDataPoint& point, bool absolute);

    void horizontalRange(float& first, float& second) override { horizontalRange(first, second, false); }
    void verticalRange(float& first, float& second) override { verticalRange(first, second, false); }
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override { cursorPosToPixel(pos, x, y, false); }
    void dataPointToPixel(ViewDataPoint& point) override { dataPointToPixel(point, false); }
    void computeLimits() override;
    void clearBuffers() override;
    void allocateExtendedProperties() override;

protected:
    bool isHorizontalOrientation() const { return mData.mOrientation == 0 || mData.mOrientation == 1; }
    bool isVerticalOrientation() const { return mData.mOrientation == 2 || mData.mOrientation == 3; }
};
