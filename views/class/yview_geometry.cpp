// The view's geometry: the axes it shows in each orientation, their units
// and ranges, the mirroring.
#include "views/class/yview.h"

#include "enums/catalogue.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/interpolation.h"

using zel::param::Transaction;
using DepthPath = zel::enums::viewoptions::DepthPath;

void YView::axisRangeInterpolant(zel::interpolation::PiecewiseInterpolant& out, int axis)
{
    out.clear();
    const zel::cursor::Axis shown = axis == 1 ? horizontalAxis() : verticalAxis();
    using zel::enums::View2dType;
    const bool tofdKind = mViewType == View2dType::ScrollingTOFD || mViewType == View2dType::EncodedTOFD
        || mViewType == View2dType::TOFD;
    if (tofdKind && shown.kind() == zel::enums::Axis::Z) {
        out.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, mFileId, mScanRefId, false);
        return;
    }
    float first = 0.0f;
    float last = 0.0f;
    if (axis == 1)
        horizontalRange(first, last);
    else
        verticalRange(first, last);
    out.addLinearSegment(zel::interpolation::Domain {0.0, 1.0}, zel::interpolation::Point {0.0, first},
        zel::interpolation::Point {1.0, last});
}

int YView::orientationLimit() const
{
    return isHorizontalOrientation() ? mData.mHeight : mData.mWidth;
}

void YView::mirrorPoint(int& x, int& y) const
{
    if (isMirroredHorizontally())
        x = mData.mWidth - 1 - x;
    if (isMirroredVertically())
        y = mData.mHeight - 1 - y;
}

namespace {
zel::cursor::Axis shownAs(const zel::cursor::Axis& axis, int encodedAxes)
{
    if (axis.kind() == zel::enums::Axis::ScanEncoder && encodedAxes == 0)
        return zel::cursor::Axis(zel::enums::Axis::Frame);
    return axis;
}
} // namespace

zel::cursor::Axis YView::horizontalAxis() const
{
    if (isVerticalOrientation())
        return shownAs(mVerticalAxis, mScan.mEncoderAxisCount);
    if (isHorizontalOrientation())
        return shownAs(mHorizontalAxis, mScan.mEncoderAxisCount);
    return mHorizontalAxis;
}

zel::cursor::Axis YView::verticalAxis() const
{
    if (isVerticalOrientation())
        return shownAs(mHorizontalAxis, mScan.mEncoderAxisCount);
    if (isHorizontalOrientation())
        return shownAs(mVerticalAxis, mScan.mEncoderAxisCount);
    return mVerticalAxis;
}

bool YView::horizontalShowsFrames() const
{
    return horizontalAxis().kind() == zel::enums::Axis::ScanEncoder && !mEncoded;
}

bool YView::verticalShowsFrames() const
{
    return verticalAxis().kind() == zel::enums::Axis::ScanEncoder && !mEncoded;
}

namespace {
zel::cursor::Axis depthAware(const zel::cursor::Axis& data, int encodedAxes)
{
    zel::cursor::Axis axis = shownAs(data, encodedAxes);
    if (axis.kind() == zel::enums::Axis::MetalPath)
        return zel::cursor::Axis(zel::enums::Axis::Z);
    return axis;
}
} // namespace

zel::cursor::Axis YView::horizontalPositionAxis() const
{
    if (mData.mDepthPath != DepthPath::DepthMode)
        return horizontalAxis();
    if (isHorizontalOrientation())
        return depthAware(mHorizontalAxis, mScan.mEncoderAxisCount);
    if (isVerticalOrientation())
        return depthAware(mVerticalAxis, mScan.mEncoderAxisCount);
    return zel::cursor::Axis(zel::enums::Axis::X);
}

zel::cursor::Axis YView::verticalPositionAxis() const
{
    if (mData.mDepthPath != DepthPath::DepthMode)
        return verticalAxis();
    if (isHorizontalOrientation())
        return depthAware(mVerticalAxis, mScan.mEncoderAxisCount);
    if (isVerticalOrientation())
        return depthAware(mHorizontalAxis, mScan.mEncoderAxisCount);
    return zel::cursor::Axis(zel::enums::Axis::X);
}

int YView::axisUnit(const zel::cursor::Axis& axis) const
{
    const bool imperial = mScan.mUnitSystem == zel::enums::Prefs::UnitSystem::Imperial;
    switch (axis.kind()) {
    case zel::enums::Axis::ScanEncoder:
        if (mScan.mEncoderAxisCount == 0)
            return 44;
        return imperial ? 8 : 2;
    case zel::enums::Axis::MetalPath:
        if (mScan.mTravelMode == 2 || mScan.mTravelMode == 3)
            return 21;
        return imperial ? 8 : 2;
    case zel::enums::Axis::X:
    case zel::enums::Axis::Y:
    case zel::enums::Axis::Z:
    case zel::enums::Axis::IndexEncoder:
        return imperial ? 8 : 2;
    default:
        return axis.unit();
    }
}

void YView::setOrientation(int orientation, bool force)
{
    const bool changed = orientation != mData.mOrientation;
    mData.mOrientation = orientation;
    orientationChanged(orientation);
    if (!force && !mInitialising.load() && !changed)
        return;
    zel::cursor::Axis vertical = verticalAxis();
    zel::cursor::Axis horizontal = horizontalAxis();
    bool applicable = false;
    {
        Transaction guard;
        if (auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]))
            applicable = entry->options()->depthPath()->isApplicable();
    }
    if (mData.mDepthPath == DepthPath::DepthMode && applicable) {
        if (vertical.kind() == zel::enums::Axis::Z)
            vertical = zel::cursor::Axis(zel::enums::Axis::MetalPath);
        else if (horizontal.kind() == zel::enums::Axis::Z)
            horizontal = zel::cursor::Axis(zel::enums::Axis::MetalPath);
    }
    mCursorManager.setAxisPair(zel::cursor::AxisPair(
        horizontal, vertical, mCursorAxesFlag, isMirroredHorizontally(), isMirroredVertically()));
    if (mNotifier && !mInitialising.load() && changed) {
        notify(0);
        notify(5);
    }
}

void YView::setDepthPath(int value)
{
    mData.mDepthPath = value;
    setOrientation(mData.mOrientation, true);
    if (!mInitialising.load())
        notify(0);
}

void YView::setScrollingMode(int value)
{
    if (mInitialising.load() || value != mData.mScrollingMode) {
        mData.mScrollingMode = value;
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

void YView::setEncodedScrollingMode(int value)
{
    if (mInitialising.load() || value != mData.mEncodedScrollingMode) {
        mData.mEncodedScrollingMode = value;
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

void YView::setDepthPathMode(int value)
{
    const bool depth = value == zel::enums::viewoptions::DepthAmplitude::DepthMode;
    if (mInitialising.load() || depth != mData.mDepthMode) {
        mData.mDepthMode = depth;
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}
