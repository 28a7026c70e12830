/*
 * Implements one class for each axis kind, each bound to its own leaves of a cursor position.
 * Coordinates are read and written through the helpers read and write, which wrap the access in a
 * transaction. A move reads the current coordinate, adds the delta and writes the sum, truncated
 * or rounded for the kinds that move in whole steps. The leaf that is linked or shown to the user
 * is not always the one that is read: metal path and index encoder link another leaf, and several
 * kinds show a separate user leaf.
 */
#include "session/cursors/axisimpl.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/views/view2ddata.h"
#include "session/views/viewhandle.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "ylib/ymath.h"

#include <cmath>

namespace zel::cursor {

using session::CursorPos;

namespace {

// A leaf's value brought up to date; outputs recalculate when dirty.
template <class L>
double read(const L* leaf)
{
    param::Transaction guard(true);
    return double(leaf->value().value());
}

// V may be an int or a double; it is converted to the leaf's own ValueType, so indices and lengths
// share this helper.
template <class L, class V>
void write(L* leaf, V v)
{
    // Writes and links open the guard with false, reads with true; a new axis kind should keep to
    // that.
    param::Transaction guard(false);
    leaf->setValue(typename L::ValueType(v));
}

int truncated(double v)
{
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The result has to fit an int,
    // as the conversion is undefined otherwise.
    return int(std::trunc(v));
}

} // namespace

AxisImpl::AxisImpl(int kind, int unit, double stepSize)
    : mKind(kind)
    , mColour(0, 0, 0)
    , mUnit(unit)
    , mStepSize(stepSize)
{
}

AxisImpl::~AxisImpl() = default;

double AxisImpl::step(const CursorPos&) const
{
    // The fixed step from the constructor: 1 for focal law, amplitude and frame, 0 for the kinds
    // without one. AxisMP overrides this.
    return mStepSize;
}

void AxisImpl::copyFields(const AxisImpl& other)
{
    // Copied one by one because assignment is deleted. A field added to AxisImpl must be added
    // here too, or copies of an axis lose it.
    mKind = other.mKind;
    mColour = other.mColour;
    mUnit = other.mUnit;
    mStepSize = other.mStepSize;
    mRangeMin = other.mRangeMin;
    mRangeMax = other.mRangeMax;
    mHasRange = other.mHasRange;
    mLabelled = other.mLabelled;
    mFrameRelative = other.mFrameRelative;
}

// --- X ---

AxisX::AxisX()
    : AxisImpl(enums::Axis::X, param::UnitMillimetre, 0.0)
{
}

void AxisX::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.xScan()->linkTo(from.xScan());
}

void AxisX::moveBy(CursorPos& pos, double delta) const
{
    // The argument is evaluated first, so the transaction of the read has ended before the one of
    // the write begins.
    write(pos.xScan(), value(pos) + delta);
}

double AxisX::value(const CursorPos& pos) const
{
    return read(pos.xScan());
}

void AxisX::setValue(CursorPos& pos, double v) const
{
    write(pos.xScan(), v);
}

param::Leaf* AxisX::leafOf(CursorPos& pos) const
{
    return pos.xScan();
}

param::Leaf* AxisX::userLeafOf(CursorPos& pos) const
{
    return pos.xUser();
}

// --- Z ---

AxisZ::AxisZ()
    : AxisImpl(enums::Axis::Z, param::UnitMillimetre, 0.0)
{
}

void AxisZ::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.zScan()->linkTo(from.zScan());
}

void AxisZ::moveBy(CursorPos& pos, double delta) const
{
    // Writes the leaf directly and not through setValue: value() already gives the depth in the
    // scan frame, and a frame-relative axis would add the origin to it again.
    write(pos.zScan(), value(pos) + delta);
}

double AxisZ::value(const CursorPos& pos) const
{
    return read(pos.zScan());
}

void AxisZ::setValue(CursorPos& pos, double v) const
{
    param::Transaction guard(false);
    if (!mFrameRelative) {
        write(pos.zScan(), v);
        return;
    }
    // Stays the result when there is no owner view data or no view to ask for an origin.
    double z = v;
    try {
        // The origin is a fraction of the scan's range at the point's frame,
        // as the owner view draws it; a view that is gone leaves v alone.
        auto* data = dynamic_cast<session::View2dData*>(pos.myCursor()->ownerView()->item());
        session::ViewHandle* view = data ? data->view() : nullptr;
        if (view) {
            // Looked up at the point's own frame, so the same v can give different depths at
            // different frames.
            const double f = view->columnValue(pos.scanFrame()->value().value());
            config::Scan* scan = pos.scan();
            const double start = scan->paths().startPath()->value().value();
            const double range = scan->paths().rangePath()->value().value();
            // Equals range * f + start + v. With f 0.25, start 10, range 40 and v 5, this is 40 *
            // (0.25 + 0.25) + 5 = 25. A range of 0 would divide by zero, so the origin is then
            // start alone.
            z = range != 0.0 ? range * (f + start / range) + v : start + v;
        }
    } catch (const Exception&) {
        z = v;
    }
    write(pos.zScan(), z);
}

param::Leaf* AxisZ::leafOf(CursorPos& pos) const
{
    return pos.zScan();
}

param::Leaf* AxisZ::userLeafOf(CursorPos& pos) const
{
    return pos.zUser();
}

// --- focal law ---

AxisFL::AxisFL()
    : AxisImpl(enums::Axis::FocalLaw, param::UnitFocalLaw, 1.0)
{
}

void AxisFL::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.focalLaw()->linkTo(from.focalLaw());
}

void AxisFL::moveBy(CursorPos& pos, double delta) const
{
    // The sum is truncated, not the delta: law 5 moved by 1.7 gives 6.7 and so 6, moved by -0.5
    // gives 4.5 and so 4.
    write(pos.focalLaw(), truncated(value(pos) + delta));
}

double AxisFL::value(const CursorPos& pos) const
{
    return read(pos.focalLaw());
}

void AxisFL::setValue(CursorPos& pos, double v) const
{
    write(pos.focalLaw(), truncated(v));
}

param::Leaf* AxisFL::leafOf(CursorPos& pos) const
{
    return pos.focalLaw();
}

param::Leaf* AxisFL::userLeafOf(CursorPos& pos) const
{
    try {
        param::Transaction guard(true);
        // The angle is only what the user is shown; value, setValue and link keep to the focal law
        // on a sectorial scan too.
        if (pos.scan()->scanType()->value().toInt() == enums::Scan::Type::Sectorial)
            return pos.angle();
    } catch (const Exception&) {
        // No scan: the focal law itself.
    }
    return pos.focalLaw();
}

// --- metal path ---

AxisMP::AxisMP()
    : AxisImpl(enums::Axis::MetalPath, param::UnitMicrosecond, 0.0)
{
}

void AxisMP::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.zScan()->linkTo(from.zScan());
}

void AxisMP::moveBy(CursorPos& pos, double delta) const
{
    // The sum is rounded, not the delta, so a coordinate lying between two multiples of the bucket
    // length is brought onto one by its first move.
    write(pos.metalPath(), math::roundToMultiple(value(pos) + delta, step(pos)));
}

double AxisMP::value(const CursorPos& pos) const
{
    return read(pos.metalPath());
}

void AxisMP::setValue(CursorPos& pos, double v) const
{
    // Written as given; only moveBy rounds to buckets.
    write(pos.metalPath(), v);
}

param::Leaf* AxisMP::leafOf(CursorPos& pos) const
{
    return pos.metalPath();
}

param::Leaf* AxisMP::userLeafOf(CursorPos& pos) const
{
    return pos.metalPath();
}

double AxisMP::step(const CursorPos& pos) const
{
    // Worked out from the point's scan on each call, since the spacing belongs to the scan;
    // mStepSize stays 0 for this kind.
    param::Transaction guard(true);
    config::Scan* scan = pos.scan();
    return config::SampleAxis::of(scan).spacing();
}

// --- amplitude ---

AxisAmplitude::AxisAmplitude()
    : AxisImpl(enums::Axis::Amplitude, param::UnitPercent, 1.0)
{
}

void AxisAmplitude::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.amplitude()->linkTo(from.amplitude());
}

void AxisAmplitude::moveBy(CursorPos& pos, double delta) const
{
    // Uses the constructor's step of 1 directly, as this kind does not override step().
    write(pos.amplitude(), math::roundToMultiple(value(pos) + delta, mStepSize));
}

double AxisAmplitude::value(const CursorPos& pos) const
{
    return read(pos.amplitude());
}

void AxisAmplitude::setValue(CursorPos& pos, double v) const
{
    write(pos.amplitude(), v);
}

param::Leaf* AxisAmplitude::leafOf(CursorPos& pos) const
{
    return pos.amplitude();
}

param::Leaf* AxisAmplitude::userLeafOf(CursorPos& pos) const
{
    return pos.amplitude();
}

// --- scan encoder ---

AxisScanEnc::AxisScanEnc()
    : AxisImpl(enums::Axis::ScanEncoder, param::UnitMillimetre, 0.0)
{
}

void AxisScanEnc::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.scanEncoder()->linkTo(from.scanEncoder());
}

void AxisScanEnc::moveBy(CursorPos& pos, double delta) const
{
    write(pos.scanEncoder(), value(pos) + delta);
}

double AxisScanEnc::value(const CursorPos& pos) const
{
    return read(pos.scanEncoder());
}

void AxisScanEnc::setValue(CursorPos& pos, double v) const
{
    write(pos.scanEncoder(), v);
}

param::Leaf* AxisScanEnc::leafOf(CursorPos& pos) const
{
    return pos.scanEncoder();
}

param::Leaf* AxisScanEnc::userLeafOf(CursorPos& pos) const
{
    return pos.scanEncoderUser();
}

// --- index encoder ---

AxisIndexEnc::AxisIndexEnc()
    : AxisImpl(enums::Axis::IndexEncoder, param::UnitMillimetre, 0.0)
{
}

void AxisIndexEnc::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.indexFrame()->linkTo(from.indexFrame());
}

void AxisIndexEnc::moveBy(CursorPos& pos, double delta) const
{
    // Moves and sets write the encoder leaf, although link() ties the frame leaf; a change to one
    // path does not cover the other.
    write(pos.indexEncoder(), value(pos) + delta);
}

double AxisIndexEnc::value(const CursorPos& pos) const
{
    return read(pos.indexEncoder());
}

void AxisIndexEnc::setValue(CursorPos& pos, double v) const
{
    write(pos.indexEncoder(), v);
}

param::Leaf* AxisIndexEnc::leafOf(CursorPos& pos) const
{
    return pos.indexEncoder();
}

param::Leaf* AxisIndexEnc::userLeafOf(CursorPos& pos) const
{
    return pos.indexEncoderUser();
}

// --- frame ---

AxisFrame::AxisFrame()
    : AxisImpl(enums::Axis::Frame, param::UnitFrame, 1.0)
{
    mColour = QColor(Qt::black);
}

void AxisFrame::link(const CursorPos& from, CursorPos& to) const
{
    param::Transaction guard(false);
    to.scanFrame()->linkTo(from.scanFrame());
}

void AxisFrame::moveBy(CursorPos& pos, double delta) const
{
    // Fractions do not add up over several calls: frame 10 moved by 0.4 is written as 10 again,
    // while a move by -0.4 gives 9.6 and so 9.
    write(pos.scanFrame(), truncated(value(pos) + delta));
}

double AxisFrame::value(const CursorPos& pos) const
{
    return read(pos.scanFrame());
}

void AxisFrame::setValue(CursorPos& pos, double v) const
{
    // A coordinate between two frames selects the lower one for positive values: 7.9 sets frame 7.
    write(pos.scanFrame(), truncated(v));
}

param::Leaf* AxisFrame::leafOf(CursorPos& pos) const
{
    return pos.scanFrame();
}

param::Leaf* AxisFrame::userLeafOf(CursorPos& pos) const
{
    return pos.scanFrame();
}

} // namespace zel::cursor
