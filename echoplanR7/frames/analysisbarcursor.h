#pragma once

#include "echoplanR7/frames/analysisbar.h"

#include "views/class/yview.h"

namespace zel::session {
class CursorPos;
}

// The axis a 2D view lists for one analysis bar: the axis kind, the file,
// the master cursor's name and, in `first`, the index of the cursor point.
using AnalysisAxis = ViewPositionAxis;

// The analysis bar of one axis of one point of a session cursor: the focal
// law, the amplitude (no replay), the scan or the index frame. The 2D view
// container makes one per axis its view lists.
class AnalysisBarCursor : public AnalysisBar
{
    Q_OBJECT
public:
    AnalysisBarCursor(const AnalysisAxis& axis, QWidget* parent, const QString& objectName, bool showPlayButton);
    ~AnalysisBarCursor() override;

    // Null when the file, the cursor or the point is gone, or the axis kind
    // steps no leaf.
    zel::param::Leaf* targetLeaf() const override;
    const AnalysisAxis& axis() const { return mAxis; }

    // The leaf of `point` stepped for an axis kind; null for none.
    static zel::param::Leaf* leafOf(zel::session::CursorPos* point, int axisKind);

private:
    AnalysisAxis mAxis;
};
