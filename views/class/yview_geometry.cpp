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

// Answers a map from a position of 0 to 1 along the axis to the value shown there. An axis of 1
// means the horizontal one, and other values mean the vertical.
void YView::axisRangeInterpolant(zel::interpolation::PiecewiseInterpolant& out, int axis)
{
    out.clear();
    const zel::cursor::Axis shown = axis == 1 ? horizontalAxis() : verticalAxis();
    using zel::enums::View2dType;
    // Depth in a TOFD view gets its segment from the file and scan ids, not from two end values.
    // The early return keeps a linear segment from being added over the same domain.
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
    // A range of 10 to 50 answers 30 at position 0.5. A range whose first value is the larger runs
    // downwards in the same way.
    out.addLinearSegment(zel::interpolation::Domain {0.0, 1.0}, zel::interpolation::Point {0.0, first},
        zel::interpolation::Point {1.0, last});
}

// The size across the orientation: a view 800 wide and 300 high answers 300 when horizontal and
// 800 when vertical.
int YView::orientationLimit() const
{
    return isHorizontalOrientation() ? mData.height() : mData.width();
}

void YView::mirrorPoint(int& x, int& y) const
{
    YViewGeometry::mirror(x, y, mData.width(), mData.height(), isMirroredHorizontally(), isMirroredVertically());
}

zel::cursor::Axis YView::horizontalAxis() const
{
    return mViewGeometry.horizontalAxis(mData.orientation(), mScan.encoderAxisCount());
}

zel::cursor::Axis YView::verticalAxis() const
{
    return mViewGeometry.verticalAxis(mData.orientation(), mScan.encoderAxisCount());
}

// With no encoder axis on the scan, positions along a scan encoder axis are frames. One encoder
// axis is enough to make this false.
bool YView::horizontalShowsFrames() const
{
    return horizontalAxis().kind() == zel::enums::Axis::ScanEncoder && mScan.encoderAxisCount() == 0;
}

bool YView::verticalShowsFrames() const
{
    return verticalAxis().kind() == zel::enums::Axis::ScanEncoder && mScan.encoderAxisCount() == 0;
}

zel::cursor::Axis YView::horizontalPositionAxis() const
{
    if (mData.depthPath() != DepthPath::DepthMode)
        return horizontalAxis();
    return mViewGeometry.depthPositionAxis(true, mData.orientation(), mScan.encoderAxisCount());
}

zel::cursor::Axis YView::verticalPositionAxis() const
{
    if (mData.depthPath() != DepthPath::DepthMode)
        return verticalAxis();
    return mViewGeometry.depthPositionAxis(false, mData.orientation(), mScan.encoderAxisCount());
}

// The qualified call takes this class's own axis, even in a view kind that overrides
// horizontalAxis(), so the sound path is turned into depth here from the unconverted axis.
zel::cursor::Axis YView::horizontalAxisForDepthPath() const
{
    const zel::cursor::Axis shown = YView::horizontalAxis();
    return mData.depthPath() == DepthPath::DepthMode ? YViewGeometry::metalPathAsDepth(shown) : shown;
}

zel::cursor::Axis YView::verticalAxisForDepthPath() const
{
    const zel::cursor::Axis shown = YView::verticalAxis();
    return mData.depthPath() == DepthPath::DepthMode ? YViewGeometry::metalPathAsDepth(shown) : shown;
}

int YView::axisUnit(const zel::cursor::Axis& axis) const
{
    return YViewGeometry::axisUnit(axis, mScan);
}

// The change is judged before the new value is stored, and the value is stored before the axes are
// asked for, because they read the orientation from mData.
void YView::setOrientation(int orientation, bool force)
{
    const bool changed = orientation != mData.orientation();
    mData.setOrientation(orientation);
    orientationChanged(orientation);
    // Past this point the cursors get new axes. That is skipped for an unchanged orientation,
    // unless the caller forces it or the view is still initialising.
    if (!force && !mInitialising.load() && !changed)
        return;
    zel::cursor::Axis vertical = verticalAxis();
    zel::cursor::Axis horizontal = horizontalAxis();
    bool applicable = false;
    {
        // The block ends the transaction before the cursor manager is called. A view without an
        // entry leaves applicable false.
        Transaction guard;
        if (auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]))
            applicable = entry->options()->depthPath()->isApplicable();
    }
    if (mData.depthPath() == DepthPath::DepthMode && applicable) {
        if (vertical.kind() == zel::enums::Axis::Z)
            vertical = zel::cursor::Axis(zel::enums::Axis::MetalPath);
        else if (horizontal.kind() == zel::enums::Axis::Z)
            horizontal = zel::cursor::Axis(zel::enums::Axis::MetalPath);
    }
    // A sound path that a kind shows as depth (its own depth mode) keeps its
    // range in sound path, which the ruler reads as depth: the pointer and
    // the arrows give the cursors a sound path, which they draw at its depth.
    const auto keepSoundPath = [](zel::cursor::Axis& shown, const zel::cursor::Axis& data) {
        if (shown.kind() == zel::enums::Axis::Z && data.kind() == zel::enums::Axis::MetalPath)
            shown = data;
    };
    // Compares the axis the kind shows with this class's own. If the kind answers Z where the base
    // answers MetalPath, the cursors get MetalPath.
    keepSoundPath(vertical, YView::verticalAxis());
    keepSoundPath(horizontal, YView::horizontalAxis());
    cursorManager().setAxisPair(zel::cursor::AxisPair(
        horizontal, vertical, mViewGeometry.cursorAxesFlag(), isMirroredHorizontally(), isMirroredVertically()));
    // A forced call with the same orientation sends nothing from here, so setDepthPath() sends its
    // own notification.
    if (mNotifier && !mInitialising.load() && changed) {
        notify(0);
        notify(5);
    }
}

void YView::setDepthPath(int value)
{
    mData.setDepthPath(value);
    // Forced, because the orientation passed is the current one and would otherwise return before
    // the cursor axes are rebuilt for the new depth path.
    setOrientation(mData.orientation(), true);
    if (!mInitialising.load())
        notify(0);
}

void YView::setScrollingMode(int value)
{
    // While initialising, even an equal value goes through, so the resize to the pending size
    // still runs.
    if (mInitialising.load() || value != mData.scrollingMode()) {
        mData.setScrollingMode(value);
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

void YView::setEncodedScrollingMode(int value)
{
    if (mInitialising.load() || value != mData.encodedScrollingMode()) {
        mData.setEncodedScrollingMode(value);
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

void YView::setDepthPathMode(int value)
{
    // Reduced to depth or not depth: changing between two values that are both not DepthMode
    // counts as no change and causes no resize.
    const bool depth = value == zel::enums::viewoptions::DepthAmplitude::DepthMode;
    if (mInitialising.load() || depth != mData.depthMode()) {
        mData.setDepthMode(depth);
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}
