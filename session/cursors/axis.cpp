#include "session/cursors/axis.h"

#include "session/cursors/cursorpos.h"

#include "paramsys/transaction.h"

#include <cmath>

namespace zel::cursor {

using session::CursorPos;

Axis::Axis(int kind)
    : mKind(kind == enums::Axis::Y ? int(enums::Axis::Z) : kind)
{
}

Axis::~Axis() = default;

void Axis::setRange(double a, double b)
{
    mHasRange = true;
    mRangeMin = std::min(a, b);
    mRangeMax = std::max(a, b);
}

double Axis::value(const CursorPos& pos) const
{
    param::Transaction guard(true);
    switch (mKind) {
    case enums::Axis::X:
        return pos.xScan()->value().value();
    case enums::Axis::Z:
        return pos.zScan()->value().value();
    case enums::Axis::FocalLaw:
        return pos.focalLaw()->value().value();
    case enums::Axis::MetalPath:
        return pos.metalPath()->value().value();
    case enums::Axis::Amplitude:
        return pos.amplitude()->value().value();
    case enums::Axis::ScanEncoder:
        return pos.scanEncoder()->value().value();
    case enums::Axis::IndexEncoder:
        return pos.indexEncoder()->value().value();
    case enums::Axis::Frame:
        return pos.scanFrame()->value().value();
    default:
        return 0.0;
    }
}

void Axis::setValue(CursorPos& pos, double v) const
{
    param::Transaction guard(false);
    switch (mKind) {
    case enums::Axis::X:
        pos.xScan()->setValue(datatype::Position(v));
        break;
    case enums::Axis::Z:
        pos.zScan()->setValue(datatype::Position(v));
        break;
    case enums::Axis::FocalLaw:
        pos.focalLaw()->setValue(datatype::IntegerIndex(int(std::trunc(v))));
        break;
    case enums::Axis::MetalPath:
        pos.metalPath()->setValue(datatype::TravelLength(v));
        break;
    case enums::Axis::Amplitude:
        pos.amplitude()->setValue(datatype::Amplitude(v));
        break;
    case enums::Axis::ScanEncoder:
        pos.scanEncoder()->setValue(datatype::Position(v));
        break;
    case enums::Axis::IndexEncoder:
        pos.indexEncoder()->setValue(datatype::Position(v));
        break;
    case enums::Axis::Frame:
        pos.scanFrame()->setValue(datatype::IntegerIndex(int(std::trunc(v))));
        break;
    default:
        break;
    }
}

param::Leaf* Axis::leafOf(CursorPos& pos) const
{
    switch (mKind) {
    case enums::Axis::X:
        return pos.xScan();
    case enums::Axis::Z:
        return pos.zScan();
    case enums::Axis::FocalLaw:
        return pos.focalLaw();
    case enums::Axis::MetalPath:
        return pos.metalPath();
    case enums::Axis::Amplitude:
        return pos.amplitude();
    case enums::Axis::ScanEncoder:
        return pos.scanEncoder();
    case enums::Axis::IndexEncoder:
        return pos.indexEncoder();
    case enums::Axis::Frame:
        return pos.scanFrame();
    default:
        return nullptr;
    }
}

void Axis::clampToRange(CursorPos& pos) const
{
    if (!mHasRange || isNull())
        return;
    const double v = value(pos);
    if (v < mRangeMin)
        setValue(pos, mRangeMin);
    else if (v > mRangeMax)
        setValue(pos, mRangeMax);
}

void Axis::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    switch (mKind) {
    case enums::Axis::X:
        to.xScan()->linkTo(from.xScan());
        break;
    case enums::Axis::Z:
    case enums::Axis::MetalPath:
        to.zScan()->linkTo(from.zScan());
        break;
    case enums::Axis::FocalLaw:
        to.focalLaw()->linkTo(from.focalLaw());
        break;
    case enums::Axis::Amplitude:
        to.amplitude()->linkTo(from.amplitude());
        break;
    case enums::Axis::ScanEncoder:
        to.scanEncoder()->linkTo(from.scanEncoder());
        break;
    case enums::Axis::IndexEncoder:
        to.indexFrame()->linkTo(from.indexFrame());
        break;
    case enums::Axis::Frame:
        to.scanFrame()->linkTo(from.scanFrame());
        break;
    default:
        break;
    }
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
    horizontal.clampToRange(pos);
    vertical.clampToRange(pos);
}

} // namespace zel::cursor
