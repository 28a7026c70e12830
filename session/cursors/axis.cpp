/*
 * Forwards each coordinate operation to the implementation made for the axis kind, and answers
 * with a neutral result when there is none. The position is passed in on each call, so one axis
 * can serve many points. The range is stored with the implementation but applied only by
 * clampToRange; setValue and moveBy do not consult it. AxisPair passes clamps to both of its axes
 * and moves to one.
 */
#include "session/cursors/axis.h"

#include "session/cursors/axisimpl.h"

#include <algorithm>

namespace zel::cursor {

using session::CursorPos;

Axis::Axis(int kind)
    : mImpl(create(kind))
{
}

Axis::~Axis() = default;

Axis::Axis(const Axis& other)
{
    // AxisImpl cannot be copied, so a new one of the same kind is made and its fields filled in.
    // The kind must come first, because it selects the class and with it the behaviour.
    if (other.mImpl) {
        mImpl.reset(create(other.mImpl->mKind));
        mImpl->copyFields(*other.mImpl);
    }
}

Axis& Axis::operator=(const Axis& other)
{
    // Has to come before the reset below, which would otherwise destroy the implementation about
    // to be copied.
    if (this == &other)
        return *this;
    mImpl.reset();
    if (other.mImpl) {
        mImpl.reset(create(other.mImpl->mKind));
        mImpl->copyFields(*other.mImpl);
    }
    return *this;
}

AxisImpl* Axis::create(int kind)
{
    // As unsigned, a negative kind becomes a very large number, matches no case and ends in the
    // default.
    switch (unsigned(kind)) {
    case enums::Axis::X:
        return new AxisX;
    case enums::Axis::Y:
    case enums::Axis::Z:
        return new AxisZ;
    case enums::Axis::FocalLaw:
        return new AxisFL;
    case enums::Axis::MetalPath:
        return new AxisMP;
    case enums::Axis::Amplitude:
        return new AxisAmplitude;
    case enums::Axis::ScanEncoder:
        return new AxisScanEnc;
    case enums::Axis::IndexEncoder:
        return new AxisIndexEnc;
    case enums::Axis::Frame:
        return new AxisFrame;
    default:
        return nullptr;
    }
}

int Axis::kind() const
{
    return mImpl ? mImpl->mKind : int(enums::Axis::Other);
}

int Axis::unit() const
{
    return mImpl ? mImpl->mUnit : 0;
}

QColor Axis::color() const
{
    return mImpl ? mImpl->mColour : QColor(0, 0, 0);
}

QColor Axis::darkColor() const
{
    // A factor of 200 halves the brightness.
    return color().darker(200);
}

bool Axis::showsLabels() const
{
    return mImpl && mImpl->mLabelled;
}

void Axis::setRange(double a, double b)
{
    if (!mImpl)
        return;
    mImpl->mHasRange = true;
    // Sorted here so that clampToRange can rely on min <= max: setRange(10, -5) stores -5 and 10.
    mImpl->mRangeMin = std::min(a, b);
    mImpl->mRangeMax = std::max(a, b);
}

bool Axis::hasRange() const
{
    return mImpl && mImpl->mHasRange;
}

double Axis::rangeMin() const
{
    return mImpl ? mImpl->mRangeMin : 0.0;
}

double Axis::rangeMax() const
{
    return mImpl ? mImpl->mRangeMax : 0.0;
}

bool Axis::isFrameRelative() const
{
    return mImpl && mImpl->mFrameRelative;
}

void Axis::setFrameRelative(bool relative)
{
    if (mImpl)
        mImpl->mFrameRelative = relative;
}

double Axis::value(const CursorPos& pos) const
{
    return mImpl ? mImpl->value(pos) : 0.0;
}

void Axis::setValue(CursorPos& pos, double v) const
{
    if (mImpl)
        mImpl->setValue(pos, v);
}

void Axis::moveBy(CursorPos& pos, double delta) const
{
    // A zero delta is stopped here because some kinds round the sum, so that even a move by
    // nothing could change the coordinate.
    if (mImpl && delta != 0.0)
        mImpl->moveBy(pos, delta);
}

double Axis::step(const CursorPos& pos) const
{
    return mImpl ? mImpl->step(pos) : 0.0;
}

param::Leaf* Axis::leafOf(CursorPos& pos) const
{
    return mImpl ? mImpl->leafOf(pos) : nullptr;
}

param::Leaf* Axis::userLeafOf(CursorPos& pos) const
{
    return mImpl ? mImpl->userLeafOf(pos) : nullptr;
}

void Axis::clampToRange(CursorPos& pos) const
{
    if (!mImpl || !mImpl->mHasRange)
        return;
    // A coordinate inside the range, bounds included, causes no write, so the setter does not run.
    const double v = value(pos);
    if (v < mImpl->mRangeMin)
        setValue(pos, mImpl->mRangeMin);
    else if (v > mImpl->mRangeMax)
        setValue(pos, mImpl->mRangeMax);
}

void Axis::link(const CursorPos& from, CursorPos& to) const
{
    if (mImpl)
        mImpl->link(from, to);
}

AxisPair::AxisPair(const Axis& h, const Axis& v, bool lock, bool option1, bool option2)
    : horizontal(h)
    , vertical(v)
    , lockInScanArea(lock)
    , moveOption1(option1)
    , moveOption2(option2)
{
}

Axis& AxisPair::axis(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? horizontal : vertical;
}

void AxisPair::clampToRanges(CursorPos& pos) const
{
    // The vertical axis reads the position after the horizontal clamp, so it sees whatever that
    // setter recomputed.
    horizontal.clampToRange(pos);
    vertical.clampToRange(pos);
}

void AxisPair::moveHorizontalBy(CursorPos& pos, double delta) const
{
    horizontal.moveBy(pos, delta);
}

void AxisPair::moveVerticalBy(CursorPos& pos, double delta) const
{
    vertical.moveBy(pos, delta);
}

} // namespace zel::cursor
