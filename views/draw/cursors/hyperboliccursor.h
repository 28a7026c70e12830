#pragma once

#include "views/draw/cursors/yviewcursor.h"

#include <vector>

// The TOFD hyperbola: the arc that a point diffractor at the cursor's depth
// draws in a TOFD image as the probe pair passes over it, with its apex at
// the cursor's position. The inspector lays it over an indication to check
// a point reflector.
class Q_DECL_EXPORT HyperbolicCursor : public YViewCursor
{
    Q_OBJECT

public:
    HyperbolicCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~HyperbolicCursor() override;

    void draw(QPainter* painter) override;
    // The k-th hyperbola of a view goes to (k + 1) / (k + 2) of both axes.
    void updateGeometry() override;
    void setPosFromData() override;
    void Minimize() override;

    // The arc's pixel rows (horizontal orientations) or columns (vertical
    // ones) for the samples -n ... n, as the last drawing computed them.
    const std::vector<int>& samples() const { return mSamples; }
    // The arc's segments for the current apex and depth.
    QVector<QLine> arcSegments();

private:
    void computeSamples();

    int mHalfWidth = 60;
    std::vector<int> mSamples;
};
