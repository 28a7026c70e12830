#pragma once

#include <QColor>
#include <QtGlobal>

// The behaviour of one cursor axis kind: how it reads, sets, moves and links
// its coordinate of a cursor position and which leaves show it. An axis
// (axis.h) owns one of these, made by kind; the fields are a record that a
// copy of the axis copies whole.

namespace zel::param {
class Leaf;
}

namespace zel::session {
class CursorPos;
}

namespace zel::cursor {

class Q_DECL_EXPORT AxisImpl
{
public:
    AxisImpl(int kind, int unit, double stepSize);
    virtual ~AxisImpl();
    AxisImpl(const AxisImpl&) = delete;
    AxisImpl& operator=(const AxisImpl&) = delete;

    // Links to's leaf of the coordinate to the same leaf of from.
    virtual void link(const session::CursorPos& from, session::CursorPos& to) const = 0;
    virtual void moveBy(session::CursorPos& pos, double delta) const = 0;
    virtual double value(const session::CursorPos& pos) const = 0;
    virtual void setValue(session::CursorPos& pos, double v) const = 0;
    virtual param::Leaf* leafOf(session::CursorPos& pos) const = 0;
    virtual param::Leaf* userLeafOf(session::CursorPos& pos) const = 0;
    virtual double step(const session::CursorPos& pos) const;

    // Every field but none of the behaviour.
    void copyFields(const AxisImpl& other);

    int mKind;
    QColor mColour;
    int mUnit;
    double mStepSize;
    double mRangeMin = 0.0;
    double mRangeMax = 0.0;
    bool mHasRange = false;
    bool mLabelled = true;
    bool mFrameRelative = false;
};

// The kinds, one each; Y has none and is served by AxisZ.
class Q_DECL_EXPORT AxisX : public AxisImpl
{
public:
    AxisX();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

// Depth in the scan frame. A frame-relative axis counts depth from the owner
// view's origin at the point's frame.
class Q_DECL_EXPORT AxisZ : public AxisImpl
{
public:
    AxisZ();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

class Q_DECL_EXPORT AxisFL : public AxisImpl
{
public:
    AxisFL();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    // The angle on a sectorial scan, else the focal law.
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

// Metal path, moved by whole sample buckets; links depth.
class Q_DECL_EXPORT AxisMP : public AxisImpl
{
public:
    AxisMP();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
    // The travel length of one bucket of the point's scan; 0 without buckets.
    double step(const session::CursorPos& pos) const override;
};

// Amplitude, moved in whole percent.
class Q_DECL_EXPORT AxisAmplitude : public AxisImpl
{
public:
    AxisAmplitude();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

class Q_DECL_EXPORT AxisScanEnc : public AxisImpl
{
public:
    AxisScanEnc();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

// Index encoder; links the index frame, the linkable leaf of that axis.
class Q_DECL_EXPORT AxisIndexEnc : public AxisImpl
{
public:
    AxisIndexEnc();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

class Q_DECL_EXPORT AxisFrame : public AxisImpl
{
public:
    AxisFrame();
    void link(const session::CursorPos& from, session::CursorPos& to) const override;
    void moveBy(session::CursorPos& pos, double delta) const override;
    double value(const session::CursorPos& pos) const override;
    void setValue(session::CursorPos& pos, double v) const override;
    param::Leaf* leafOf(session::CursorPos& pos) const override;
    param::Leaf* userLeafOf(session::CursorPos& pos) const override;
};

} // namespace zel::cursor
