// The frame's four rulers: scales, units, direction, the position
// indicator and the ruler and grid options.
#include "views/class/yviewframe.h"

#include "views/class/framelookups.h"
#include "views/class/yviewwidget.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedgeposition.h"
#include "config/encoderstempcontextmatrix.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "device/ut.h"
#include "enums/configenums.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/framemaps.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"
#include "paramsys/transform.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/encoderpos.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "vorl/device.h"
#include "ylib/logger.h"

#include <algorithm>
#include <cmath>
#include <memory>

using zel::param::Param;
using zel::param::Transaction;
namespace fl = framelookups;
using framelookups::typeIn;
using VT = zel::enums::View2dType;
using AxisKind = zel::enums::Axis;

namespace {

bool isTofdView(int type)
{
    return typeIn(type, { VT::ScrollingTOFD, VT::EncodedTOFD, VT::TOFD });
}

// Callers get a cursor that has at least one point, because both an absent cursor and an empty
// point list throw here. That guarantee is what lets firstPointOf() call first() without a check
// of its own. The exceptions end in the catch blocks of AdjustStartStop() and
// refreshRulerIndicator(), which log them.
zel::session::Cursor* masterOf(YView* view)
{
    zel::session::Cursor* cursor = view->viewEntry()->masterCursor()->cursorOrNull();
    if (!cursor || cursor->points()->children().isEmpty())
        throw zel::Exception(
            QStringLiteral("the view has no master cursor point"), zel::Exception::SeverityMissing);
    return cursor;
}

// The first point of a cursor masterOf() returned, which has one.
zel::session::CursorPos* firstPointOf(zel::session::Cursor* master)
{
    return static_cast<zel::session::CursorPos*>(master->points()->children().first());
}

// The encoder context is read from the cursor's first point, so the argument must come from
// masterOf(). The cast yields null both for an absent matrix and for one of another type, and
// either case throws.
const zel::param::Transform* contextMatrixOf(zel::session::Cursor* master)
{
    auto* matrix = dynamic_cast<const zel::param::Transform*>(firstPointOf(master)->encoderContextMatrix());
    if (!matrix)
        throw zel::Exception(
            QStringLiteral("the master cursor has no encoder context"), zel::Exception::SeverityMissing);
    return matrix;
}

// An absent probe and a probe without a wedge position throw alike, so callers can use the result
// without a null test.
const Param* wedgePosOf(zel::config::Scan* scan)
{
    zel::config::Probe* probe = scan->probeRx();
    if (!probe || !probe->wedgePos())
        throw zel::Exception(
            QStringLiteral("the scan has no receiving probe"), zel::Exception::SeverityMissing);
    return probe->wedgePos();
}

// The origin of the receiving probe's wedge position under an encoder
// position pair (index, scan).
Eigen::Vector3d wedgeOriginAt(zel::config::Config* config, zel::config::Scan* scan, double index, double scanPos)
{
    // The temporary matrix stands for the encoder pair passed in, not for the master cursor's
    // position. It is held until the function returns, so it outlives the transform call and the
    // maps read from it.
    auto matrix = std::make_unique<zel::config::EncodersConfig::TempContextMatrix>(config, index, scanPos);
    const zel::param::FrameMaps maps(wedgePosOf(scan)->transform(matrix.get()));
    return maps.toReference(Eigen::Vector3d(0.0, 0.0, 0.0));
}

} // namespace

// The indicator comes last because refreshRulerIndicator() scales its value by the unit that the
// two calls before it set on the rulers.
void YViewFrame::AdjustRulers()
{
    AdjustLeftRulers();
    AdjustTopRulers();
    refreshRulerIndicator();
}

void YViewFrame::AdjustTopRulers()
{
    adjustRulerPair(true);
}

void YViewFrame::AdjustLeftRulers()
{
    adjustRulerPair(false);
}

// Both rulers of a pair get the same scale, unit, direction and axis, so nothing is done unless
// both exist. The range passes through AdjustStartStop(), which turns it into the values to show,
// and then, except on the Z axis of a TOFD view, through scaleRulerUnit(), which may pick a larger
// unit.
void YViewFrame::adjustRulerPair(bool horizontal)
{
    Ruler* first = horizontal ? mTopRuler : mLeftRuler;
    Ruler* second = horizontal ? mBottomRuler : mRightRuler;
    if (!first || !second || !mView)
        return;
    const QString name = horizontal ? QStringLiteral("AdjustTopRulers") : QStringLiteral("AdjustLeftRulers");
    try {
        Transaction guard;
        if (!viewEntry()) {
            zel::logger::fatal(QStringLiteral("YViewFrame::%1: NO VIEW?!?").arg(name));
            return;
        }
        float start = 0.0f;
        float stop = 0.0f;
        if (horizontal)
            mView->horizontalRange(start, stop);
        else
            mView->verticalRange(start, stop);
        const zel::cursor::Axis axis = horizontal ? mView->horizontalAxis() : mView->verticalAxis();
        const int kind = axis.kind();
        // This must start as false: AdjustStartStop() sets it to true when it swaps the ends and
        // otherwise leaves it as it was.
        bool flipped = false;
        AdjustStartStop(kind, start, stop, flipped);
        const bool mirrored = horizontal ? mView->isMirroredHorizontally() : mView->isMirroredVertically();
        zel::interpolation::PiecewiseInterpolant scale;
        double tickStepLimit = 0.0;
        try {
            Param* thickness = mView->config()->part()->thickness();
            auto* leaf = dynamic_cast<zel::param::Leaf*>(thickness);
            // The user-interface leaf is preferred where the thickness has one, and the parameter
            // itself is read otherwise. If the part or its thickness throws, the limit stays 0 and
            // the rulers are still set.
            tickStepLimit = (leaf && leaf->uiLeaf() ? leaf->uiLeaf() : thickness)->variantValue().toDouble();
        } catch (const zel::Exception&) {
            // No part thickness: the tick step has no limit.
        }
        int unit = horizontal ? mView->horizontalUnit() : mView->verticalUnit();
        // On the Z axis of a TOFD view the scale is built from the file and scan names, not from
        // start and stop. The unit and the tick step limit are then left unscaled, though the
        // reversal found by AdjustStartStop() still applies below.
        if (isTofdView(mView->viewType()) && kind == AxisKind::Z) {
            scale.addTofdSegment(zel::interpolation::Domain{0.0, 1.0}, mFileId, mScanName, true);
        } else {
            scaleRulerUnit(start, stop, tickStepLimit, unit);
            // The tolerance is relative to the end nearer zero. From 1000 to 1000.005 it is 0.01,
            // more than the difference, so no segment is added and the interpolant goes to the
            // rulers without one. When one end is 0 the tolerance is 0 too, and every difference
            // counts.
            const double tolerance = 1e-5 * std::min(std::fabs(start), std::fabs(stop));
            if (std::fabs(double(stop) - double(start)) > tolerance)
                scale.addLinearSegment(zel::interpolation::Domain{0.0, 1.0}, zel::interpolation::Point{0.0, start},
                    zel::interpolation::Point{1.0, stop});
            if (kind == AxisKind::Z)
                scale.setSymmetric(viewEntry()->options()->partOverlay()->variantValue().toBool());
        }
        scale.setTickStepLimit(tickStepLimit);
        for (Ruler* ruler : {first, second}) {
            // AdjustStartStop() hands back ascending ends, so a swap has to show as a reversed
            // ruler. Mirroring reverses as well, and the two cancel out: a flipped range in a
            // mirrored view runs forward.
            ruler->setReversed(flipped ? !mirrored : mirrored);
            ruler->setInterpolant(scale);
            ruler->setUnit(zel::param::Unit(unit));
            // Keyboard focus given to a ruler is passed on to the view's widget.
            ruler->setFocusProxy(mWidget);
            ruler->setAxis(axis);
        }
    } catch (const zel::Exception& e) {
        // A failure before the loop leaves both rulers with the scale and unit they had.
        zel::logger::warn(QStringLiteral("Exception received in YViewFrame::%1 : ").arg(name) + e.message());
    }
}

// The ends are converted in place, in this order: axis mapping, travel mode, inches, then the beam
// angle. An exception stops the chain where it stands, so the ends may be partly converted, and
// the ordering after the catch still runs on them.
void YViewFrame::AdjustStartStop(int kind, float& start, float& stop, bool& flipped)
{
    if (!mView)
        return;
    try {
        Transaction guard;
        zel::config::Config* config = mView->config();
        zel::config::Scan* scan = mView->scan();
        const int type = mView->viewType();
        const bool imperial = zel::param::Prefs::isImperial();
        switch (kind) {
        case AxisKind::X:
        case AxisKind::Y: {
            zel::session::Cursor* master = masterOf(mView);
            const zel::param::Transform* reference = contextMatrixOf(master);
            const int axisReference = config->inspection()->encodedAxisReference()->variantValue().toInt();
            // Another reference value leaves only the mapping out. The break ends the switch, and
            // the steps after it still run.
            if (axisReference != 0 && axisReference != 1)
                break;
            const zel::param::FrameMaps scanMaps(scan->transform(reference));
            const zel::param::FrameMaps wedgeMaps(wedgePosOf(scan)->transform(reference));
            const int c = kind == AxisKind::X ? 0 : 1;
            for (float* end : {&start, &stop}) {
                // Each end becomes a point on its own axis, with the other two coordinates at 0.
                // It is carried from the scan's frame to the reference frame and, for axis
                // reference 0, on into the wedge's frame. Only the coordinate of the same axis is
                // kept from the result.
                Eigen::Vector3d p(0.0, 0.0, 0.0);
                p[c] = *end;
                Eigen::Vector3d mapped = scanMaps.toReference(p);
                if (axisReference == 0)
                    mapped = wedgeMaps.fromReference(mapped);
                *end = float(mapped[c]);
            }
            // In these merged views X reads relative to the index position of the master cursor's
            // first point: with an index of 100, a range of 110 to 150 becomes 10 to 50.
            if (kind == AxisKind::X
                && typeIn(
                    type, { VT::MergedCScan, VT::MergedTop, VT::MergedCScanEncoded, VT::MergedTopEncoded })) {
                const double index = firstPointOf(master)->indexEncoder()->variantValue().toDouble();
                start = float(start - index);
                stop = float(stop - index);
            }
            break;
        }
        case AxisKind::ScanEncoder:
            // Each end is taken as a scan encoder position with the index held at 0, and the ruler
            // shows the y of the wedge origin there. The index axis below does the reverse: scan
            // at 0, and x.
            for (float* end : {&start, &stop})
                *end = float(wedgeOriginAt(config, scan, 0.0, *end).y());
            break;
        case AxisKind::IndexEncoder:
            for (float* end : {&start, &stop})
                *end = float(wedgeOriginAt(config, scan, *end, 0.0).x());
            break;
        default: break;
        }
        const int travelMode = scan->paths().travelMode()->variantValue().toInt();
        // The wedge-delay curve's path range is the zone of its reference,
        // a length in the part as the user gives it: the travel mode would
        // make the ruler read the lines at twice their values, or in time.
        const bool partLength = type == VT::WedgeDelayCurve;
        if (kind == AxisKind::MetalPath && !partLength) {
            // The full modes double the path and the time modes divide by the velocity, so
            // FullTime does both. A path of 30 at velocity 5 reads 60 in FullPath, 6 in HalfTime
            // and 12 in FullTime.
            if (travelMode == zel::enums::TravelMode::FullPath
                || travelMode == zel::enums::TravelMode::FullTime) {
                start *= 2.0f;
                stop *= 2.0f;
            }
            if (travelMode == zel::enums::TravelMode::FullTime
                || travelMode == zel::enums::TravelMode::HalfTime) {
                const double velocity = scan->paths().velocity()->variantValue().toDouble();
                start = float(start / velocity);
                stop = float(stop / velocity);
            }
        }
        // Only lengths are divided by 25.4, so 50.8 reads 2. A metal path counts as a length for
        // the modes numbered up to HalfPath, or on the wedge-delay curve, whatever its mode. This
        // has to follow the travel mode step, which may have turned the path into a time.
        if (imperial
            && (typeIn(kind,
                    { AxisKind::X, AxisKind::Y, AxisKind::Z, AxisKind::ScanEncoder, AxisKind::IndexEncoder })
                || (kind == AxisKind::MetalPath
                    && (travelMode <= zel::enums::TravelMode::HalfPath || partLength)))) {
            start = float(start / 25.4);
            stop = float(stop / 25.4);
        }
        // In the views not listed here Z is multiplied by the cosine of the beam's angle: at 60
        // degrees, 100 becomes 50. The listed views keep Z as it is.
        if (kind == AxisKind::Z
            && !typeIn(type,
                { VT::SLScan, VT::LScan, VT::Side, VT::End, VT::ScrollingEnd, VT::EncodedEnd, VT::TOFD,
                    VT::EncodedTOFD, VT::ScrollingTOFD, VT::MergedEnd, VT::MergedSide, VT::MergedEndEncoded,
                    VT::WedgeDelayCurve })) {
            // With a single beam, law 0 is used and no master cursor is needed. With more, the law
            // comes from the cursor's first point, and a view without one throws here, which
            // leaves the ends without the cosine.
            double law = 0.0;
            if (mView->scanData().beamCount() > 1)
                law = firstPointOf(masterOf(mView))->focalLaw()->variantValue().toDouble();
            const double angle = mView->scanData().lawAngleRad(law);
            start = float(start * std::cos(angle));
            stop = float(stop * std::cos(angle));
        }
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("Exception received in YViewFrame::AdjustStartStop : ") + e.message());
    }
    // Equal ends would give a scale with no extent, so a range of 5 to 5 becomes 5 to 6.
    if (start == stop)
        stop = stop + 1.0f;
    if (stop < start) {
        std::swap(start, stop);
        flipped = true;
    }
}

// Long spans move to a larger unit, and the ends, tick step limit and unit code must change
// together. In unit 2, 0 to 2500 with a limit of 20 becomes 0 to 2.5 with a limit of 0.02 in unit
// 7. In unit 8, 0 to 72 becomes 0 to 6 in unit 12. A span of exactly 1000 or 60 stays.
// refreshRulerIndicator() repeats these divisors for its value.
void YViewFrame::scaleRulerUnit(float& start, float& stop, double& tickStepLimit, int& unit)
{
    const double span = std::fabs(double(stop) - double(start));
    if (unit == 2 && span > 1000.0) {
        start /= 1000.0f;
        stop /= 1000.0f;
        tickStepLimit /= 1000.0;
        unit = 7;
    } else if (unit == 8 && span > 60.0) {
        start /= 12.0f;
        stop /= 12.0f;
        tickStepLimit /= 12.0;
        unit = 12;
    }
}

void YViewFrame::refreshRulerIndicator()
{
    if (!mView)
        return;
    // The order matters: the loop takes the first two entries as horizontal and the last two as
    // vertical.
    Ruler* rulers[] = {mTopRuler, mBottomRuler, mLeftRuler, mRightRuler};
    for (int i = 0; i < 4; ++i) {
        Ruler* ruler = rulers[i];
        if (!ruler || !ruler->isVisible())
            continue;
        // The try sits inside the loop, so a failure on one ruler is logged and the remaining ones
        // are still updated.
        try {
            const zel::cursor::Axis axis = i < 2 ? mView->horizontalAxis() : mView->verticalAxis();
            const int kind = axis.kind();
            double value = 0.0;
            QColor color(Qt::blue);
            Ruler::IndicatorShape shape = Ruler::Bar;
            {
                Transaction guard;
                zel::config::Config* config = mView->config();
                zel::config::Scan* scan = mView->scan();
                if (kind == AxisKind::ScanEncoder || kind == AxisKind::IndexEncoder) {
                    const bool scanAxis = kind == AxisKind::ScanEncoder;
                    double position = 0.0;
                    // In analysis the position comes from the view's own entry. Otherwise it is
                    // read from the selected device, whose integer counts are divided by 1000, so
                    // 12500 gives 12.5. Without a device the position stays 0 and the indicator is
                    // still shown.
                    if (mView->isAnalysis()) {
                        zel::session::View2dData* entry = viewEntry();
                        zel::session::EncoderPos* encoder = entry->encoderPos();
                        Param* actual = scanAxis ? encoder->scanAxisActual() : encoder->indexAxisActual();
                        position = actual->variantValue().toDouble();
                    } else {
                        zel::device::UT* unit = zel::config::Inspection::selectedDevice(config->inspection());
                        if (zel::vorl::Device* device = unit ? zel::device::vorlDeviceOf(unit) : nullptr) {
                            int scanPosition = 0;
                            int indexPosition = 0;
                            device->encoderPositions(&scanPosition, &indexPosition);
                            position = (scanAxis ? scanPosition : indexPosition) / 1000.0;
                        }
                        mRulerIndicatorTimer.start();
                    }
                    // This is the mapping AdjustStartStop() applies to the ends of the same axis,
                    // so the indicator and the scale agree.
                    const Eigen::Vector3d origin = scanAxis ? wedgeOriginAt(config, scan, 0.0, position)
                                                            : wedgeOriginAt(config, scan, position, 0.0);
                    value = scanAxis ? origin.y() : origin.x();
                } else if (kind == AxisKind::X) {
                    color = QColor(Qt::red);
                    shape = Ruler::Dot;
                    // With the part reference the dot marks the x of the wedge origin under the
                    // master cursor's encoder context. With another reference it stays at 0.
                    if (config->inspection()->encodedAxisReference()->variantValue().toInt()
                        == zel::enums::Inspection::EncodedAxisReference::PartReference) {
                        const zel::param::FrameMaps maps(wedgePosOf(scan)->transform(contextMatrixOf(masterOf(mView))));
                        value = maps.toReference(Eigen::Vector3d(0.0, 0.0, 0.0)).x();
                    }
                } else {
                    // Other axes have no position to mark, so an indicator left from an earlier
                    // axis is hidden.
                    ruler->hideIndicator(Ruler::Indicator0);
                    continue;
                }
                if (zel::param::Prefs::isImperial())
                    value /= 25.4;
            }
            ruler->setIndicatorColor(Ruler::Indicator0, color);
            ruler->setIndicatorStyle(Ruler::Indicator0, shape);
            ruler->showIndicator(Ruler::Indicator0);
            // adjustRulerPair() may have moved the ruler to a larger unit, and the value has to
            // follow: 2500 on a ruler in unit 7 is set as 2.5. The inch conversion comes first, as
            // it does for the ends.
            if (ruler->unit() == zel::param::Unit(7))
                value /= 1000.0;
            else if (ruler->unit() == zel::param::Unit(12))
                value /= 12.0;
            ruler->setIndicatorValue(Ruler::Indicator0, value);
        } catch (const zel::Exception& e) {
            zel::logger::warn(QStringLiteral("Exception received in YViewFrame::refreshRulerIndicator : ") + e.message());
        }
    }
}

void YViewFrame::SlotRulerOptionChanged()
{
    if (!mView)
        return;
    try {
        int mask = -1;
        {
            Transaction guard;
            // The breaker holds true while a change waits to be handled. It is cleared before the
            // options are read, so a further call returns here until it is set again.
            if (!mRulerOptionBreaker->value().value())
                return;
            mRulerOptionBreaker->setValue(zel::BaseType<bool>(false));
            if (!viewEntry())
                return;
            mask = maskFromOptions();
        }
        // The mask is applied after the transaction's scope has closed, and only if it differs
        // from the one in force.
        if (mask != mRulersGridMask)
            SetShowHideRulersGrid(mask);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("SlotRulerOptionChanged error: ") + e.message());
    }
}
