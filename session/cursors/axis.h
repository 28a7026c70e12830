#pragma once

#include "enums/catalogue.h"

#include <QColor>
#include <QtGlobal>

#include <memory>

// One coordinate of a cursor position by kind (X or Z in the scan frame, focal
// law, metal path, amplitude, scan or index encoder, frame): views, rulers and
// cursors read, set, move, clamp and link points through it without knowing
// which leaf a direction shows. A small value object that owns one
// implementation of its kind (axisimpl.h); it keeps no position.

namespace zel::param {
class Leaf;
}

namespace zel::session {
class CursorPos;
}

namespace zel::cursor {

class AxisImpl;

class Q_DECL_EXPORT Axis
{
public:
    // Kind 1 (Y) has no axis of its own and acts as Z (it reports kind 2); a
    // kind outside 0 to 8 holds no implementation: it reads 0, its step is
    // 0, and its setters, moves and links do nothing.
    explicit Axis(int kind = enums::Axis::Other);
    virtual ~Axis();
    // A copy clones the implementation with all its fields.
    Axis(const Axis& other);
    Axis& operator=(const Axis& other);

    // The implementation of a kind; null outside 0 to 8.
    static AxisImpl* create(int kind);

    // enums::Axis::Other for an axis without implementation.
    int kind() const;
    // A code of the unit table (0 without implementation).
    int unit() const;
    QColor color() const;
    QColor darkColor() const;
    bool showsLabels() const;
    bool isNull() const { return !mImpl; }

    // The bounds in either order.
    void setRange(double a, double b);
    bool hasRange() const;
    double rangeMin() const;
    double rangeMax() const;
    // Depth counted from the owner view's frame-dependent origin (Z only).
    bool isFrameRelative() const;
    void setFrameRelative(bool relative);

    // The coordinate as a double (indices converted), brought up to date.
    double value(const session::CursorPos& pos) const;
    // Through the leaf's own setter, which recomputes the rest of the point;
    // indices are truncated toward zero.
    void setValue(session::CursorPos& pos, double v) const;
    // Nothing for a delta of 0; indices move by whole steps toward zero,
    // amplitudes in whole percent, metal paths in whole buckets.
    void moveBy(session::CursorPos& pos, double delta) const;
    double step(const session::CursorPos& pos) const;
    // The position's leaf that holds the coordinate, and the one that shows
    // it to the user; null without implementation.
    param::Leaf* leafOf(session::CursorPos& pos) const;
    param::Leaf* userLeafOf(session::CursorPos& pos) const;
    // A value outside the range is set to the nearer bound.
    void clampToRange(session::CursorPos& pos) const;
    // Links `to`'s leaf of this coordinate to the same leaf of `from`: the
    // metal path links depth, the index encoder its frame.
    void link(const session::CursorPos& from, session::CursorPos& to) const;

private:
    std::unique_ptr<AxisImpl> mImpl;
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
    void moveHorizontalBy(session::CursorPos& pos, double delta) const;
    void moveVerticalBy(session::CursorPos& pos, double delta) const;

    Axis horizontal;
    Axis vertical;
    bool lockInScanArea = false;
    bool moveOption1 = false;
    bool moveOption2 = false;
};

} // namespace zel::cursor
