#pragma once

#include "enums/catalogue.h"

#include <QtGlobal>

// One coordinate of a cursor position by kind (X or Z in the scan frame, focal
// law, metal path, amplitude, scan or index encoder, frame): views, rulers and
// cursors read, set, clamp and link points through it without knowing which
// leaf a direction shows. A small value object; it keeps no position.

namespace zel::param {
class Leaf;
}

namespace zel::session {
class CursorPos;
}

namespace zel::cursor {

class Q_DECL_EXPORT Axis
{
public:
    // Kind 1 (Y) has no axis of its own and acts as Z; a kind outside 0 to 8
    // holds nothing and its operations do nothing.
    explicit Axis(int kind = enums::Axis::Other);
    virtual ~Axis();
    Axis(const Axis&) = default;
    Axis& operator=(const Axis&) = default;

    int kind() const { return mKind; }
    bool isNull() const { return mKind < 0 || mKind > enums::Axis::Frame; }

    // The bounds in either order.
    void setRange(double a, double b);
    bool hasRange() const { return mHasRange; }
    double rangeMin() const { return mRangeMin; }
    double rangeMax() const { return mRangeMax; }
    bool isFrameRelative() const { return mFrameRelative; }
    void setFrameRelative(bool relative) { mFrameRelative = relative; }

    // The coordinate as a double (indices converted), brought up to date.
    double value(const session::CursorPos& pos) const;
    // Through the leaf's own setter, which recomputes the rest of the point;
    // indices are truncated toward zero.
    void setValue(session::CursorPos& pos, double v) const;
    // The position's leaf that holds the coordinate.
    param::Leaf* leafOf(session::CursorPos& pos) const;
    // A value outside the range is set to the nearer bound.
    void clampToRange(session::CursorPos& pos) const;
    // Links `to`'s leaf of this coordinate to the same leaf of `from`: the
    // metal path links depth, the index encoder its frame.
    void link(const session::CursorPos& from, session::CursorPos& to) const;

private:
    int mKind;
    double mRangeMin = 0.0;
    double mRangeMax = 0.0;
    bool mHasRange = false;
    bool mFrameRelative = false;
};

// The two axes a view gives a cursor, with its three move flags; the first
// flag keeps the cursor's points inside the scan area.
struct Q_DECL_EXPORT AxisPair
{
    AxisPair() = default;
    AxisPair(const Axis& horizontal, const Axis& vertical, bool lockInScanArea = false, bool moveOption1 = false,
        bool moveOption2 = false);

    // The horizontal axis for Qt::Horizontal, the vertical one otherwise.
    Axis& axis(Qt::Orientation orientation);
    void clampToRanges(session::CursorPos& pos) const;

    Axis horizontal;
    Axis vertical;
    bool lockInScanArea = false;
    bool moveOption1 = false;
    bool moveOption2 = false;
};

} // namespace zel::cursor
