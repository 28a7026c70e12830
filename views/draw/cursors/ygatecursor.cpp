/*
 * Places a threshold bar on the sound path, searches the samples between its ends for a peak and a
 * flank, marks the result and offers the readings as measurements. calculatePeaks copies the
 * gate's settings under a transaction, searches without holding it, and stores both results. A
 * following gate then moves: directly in the session tree, or, when raw results are deferred, in
 * mFollowed. In the deferred case holdNewestFrame keeps the window that belongs to the held peak
 * and publishHeld writes it to the tree, provided the tree's place has not changed meanwhile.
 */
#include "views/draw/cursors/ygatecursor.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/cursors/ascanhost.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursormeasurementleaves.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/curveamplitudereference.h"
#include "views/draw/cursors/referencelevel.h"
#include "views/draw/cursors/yfhcpositiondisplay.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include "config/config.h"
#include "config/paut.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/filemeasurementspool.h"
#include "config/scans/scan.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/slice/samplesearch.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

#include <cmath>
#include <typeinfo>

using zel::param::Transaction;
using zel::session::CursorPos;
using zel::session::Gate;

namespace {

// The sample value that stands for 200 percent in both conversions below, which makes one percent
// 163.76 sample units.
constexpr int kLargestSample = 32752;

// 50 percent gives 8188 and 100 percent gives 16376. Levels much beyond 200 percent either way do
// not fit into qint16, so the caller has to stay within that range.
qint16 levelToSample(double percent)
{
    return qint16(qRound(percent * kLargestSample * 0.005));
}

double sampleToPercent(qint16 v)
{
    return v * 200.0 / kLargestSample;
}

// A null cursor and a cursor of another type both end in ChildNotFoundException, so callers handle
// a missing gate and a wrong one in the same handler.
Gate* asGate(zel::session::Cursor* cursor, const QString& name)
{
    auto* gate = dynamic_cast<Gate*>(cursor);
    if (!gate)
        throw zel::param::ChildNotFoundException(name);
    return gate;
}

} // namespace

YGateCursor::YGateCursor(
    int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, zel::enums::CursorType::E cursorType)
    : YFreeHandCursor(layoutId, view, axes, cursorType)
{
    try {
        Transaction guard;
        Gate* gate = asGate(sessionCursor(), mName);
        gate->lockInScanArea()->setValue(zel::BaseType<bool>(true));
        // The colour is written when it is unlocked and differs from yellow, which spares the tree
        // a change that alters nothing.
        if (!gate->color()->isLocked() && gate->color()->value().toInt() != zel::enums::Color::Yellow)
            gate->color()->setValue(zel::enums::Color::Value(zel::enums::Color::Yellow));
        // A new trigger choice asks for a repaint, since draw marks either the peak or the flank
        // by it. A change of absolute triggering goes to the view's thread settings instead.
        gate->triggeredBy()->connectAffectedTo(mView, SLOT(askForWidgetUpdate()));
        gate->isAbsoluteTriggered()->connectAffectedTo(mView, SLOT(updateViewThreadSettings()));
    } catch (const zel::Exception&) {
        zel::logger::warn(
            QStringLiteral("YGateCursor(): Can't access zel::session::Cursor, not accessible or already deleted"));
    }
    // The base constructor has already set circles, so the ticks must be chosen after it. Standing
    // outside the try block, this also applies when the session gate could not be reached.
    mEndStyle = 3;
    mTargetHalfSize = int(AppSetupValues::instance().cursorSetup.targetPixelSize);
}

YGateCursor::~YGateCursor() = default;

Gate* YGateCursor::gate()
{
    zel::session::Cursor* cursor = sessionCursor();
    // The session lookup runs on every call; what is saved is the dynamic cast. QPointer becomes
    // null when the gate is destroyed, so a new object at the same address is cast again rather
    // than taken for the old gate.
    if (Gate* known = mGate.data(); known && known == cursor)
        return known;
    Gate* found = asGate(cursor, mName);
    mGate = found;
    return found;
}

void YGateCursor::Maximize(int, int) {}

void YGateCursor::Minimize() {}

void YGateCursor::createDefaultLinks()
{
    YViewCursor::createDefaultLinks();
    try {
        Transaction guard;
        zel::session::Cursor* cursor = sessionCursor();
        CursorPos* first = (*cursor->points())[0];
        CursorPos* last = (*cursor->points())[1];
        // Ties the two ends to one level, so the bar stays parallel to the path. updateGeometry
        // and calculatePeaks each write the amplitude of a single point.
        last->amplitude()->linkTo(first->amplitude());
    } catch (const zel::Exception&) {
        zel::logger::warn(QStringLiteral(
            "YGateCursor::createDefaultLinks(): Can't access zel::session::Cursor, not accessible or already deleted"));
    }
}

void YGateCursor::updateGeometry()
{
    try {
        int count = 0;
        double range = 0.0;
        bool ift = false;
        int start0 = 0;
        {
            // The first transaction gathers the inputs and ends with this block. The placement is
            // computed outside it, and the second transaction looks the cursor up again because it
            // may have gone in between.
            Transaction guard(true);
            zel::session::Cursor* cursor = sessionCursor();
            if (cursor->wasPositioned()->value().value())
                return;
            // Counts the gates listed before this one that belong to the same view. Interface
            // gates have another type and are not counted, and the loop ends at this cursor's own
            // name.
            for (zel::param::Param* child : mView->session()->cursors()->children()) {
                if (child->objectName() == mName)
                    break;
                auto* other = dynamic_cast<zel::session::Cursor*>(child);
                if (other && other->cursorType()->value().toInt() == zel::enums::CursorType::Gate
                    && other->ownerView()->value().value() == mView->viewName())
                    ++count;
            }
            zel::config::Scan* scan = mView->scan();
            range = scan->paths().rangePath()->value().value();
            ift = scan->ift().iftActive()->value().value();
            start0 = int(scan->paths().startPath()->value().value());
        }
        const double width = range / 5.0;
        // Integer division raises the level after each group of three gates: counts 0 to 2 give
        // 25, counts 3 to 5 give 35. With the interface trigger active the step is halved, so
        // counts 3 to 5 give 30. The level is capped at 80.
        int n = 10 * (count / 3);
        if (ift)
            n /= 2;
        int level = 25 + n;
        if (level > 79)
            level = 80;
        // Within a group the starts are spread over quarters of the range. With a start path of 0
        // and a range of 100, counts 0, 1 and 2 start at 25, 50 and 75, and the width of 20 ends
        // them at 45, 70 and 95. With the interface trigger active the gates all begin at the
        // start path.
        const int start = ift ? start0 : int(start0 + (count % 3 + 1) * range * 0.25);
        const int end = int(qMin(start0 + range, start + width));
        Transaction guard;
        zel::session::Cursor* cursor = sessionCursor();
        CursorPos* first = (*cursor->points())[0];
        CursorPos* last = (*cursor->points())[1];
        // The level is written through the last point, whose amplitude createDefaultLinks has
        // linked to the first point's.
        last->amplitude()->setValue(zel::datatype::Amplitude(level));
        first->metalPath()->setValue(zel::datatype::TravelLength(start));
        last->metalPath()->setValue(zel::datatype::TravelLength(end));
    } catch (const zel::param::ChildNotFoundException&) {
        // The gate is gone: nothing to place.
    }
}

// Reads sample and amplitude and fills in x and y. An A-scan host is also told whether this is the
// interface gate, while another host uses its plain conversion.
void YGateCursor::samplePointToPixel(SamplePoint& point)
{
    ViewDataPoint data;
    data.sample = point.sample;
    data.value = point.amplitude;
    auto* ascan = dynamic_cast<AScanHost*>(mView);
    if (ascan)
        ascan->dataPointToPixel(data, mCursorType == zel::enums::CursorType::IFTGate);
    else
        mView->dataPointToPixel(data);
    point.x = data.x;
    point.y = data.y;
}

void YGateCursor::setPosFromData()
{
    try {
        Transaction guard;
        QMutexLocker lock(&cursorMutex);
        // Must run first: it fills mPixelLine, from which the gate's own zones are built below.
        // The zones it appends are replaced.
        YFreeHandCursor::setPosFromData();
        Gate* gate = asGate(sessionCursor(), mName);
        if (!gate->wasPositioned()->value().value())
            return;
        CursorPos* first = (*gate->points())[0];
        CursorPos* last = gate->points()->last();
        mMirrorLine[0].sample = first->sample()->value().value();
        // The same scale as levelToSample with the sign turned and the result kept as int: a level
        // of 50 gives -8188.
        mMirrorLine[0].amplitude = qRound(-first->amplitude()->value().value() * kLargestSample * 0.005);
        mMirrorLine[1].sample = last->sample()->value().value();
        mMirrorLine[1].amplitude = qRound(-last->amplitude()->value().value() * kLargestSample * 0.005);
        samplePointToPixel(mMirrorLine[0]);
        samplePointToPixel(mMirrorLine[1]);

        const int x0 = mPixelLine[0];
        const int y0 = mPixelLine[1];
        const int x1 = mPixelLine[2];
        const int y1 = mPixelLine[3];
        const int d = mTargetHalfSize;
        using cursorzones::rect;
        mHotZones.clear();
        // Puts the upper left corner first when the gate runs backwards on screen. Ends at (200,
        // 80) and (100, 80) with a half size of 5 give a zone from (95, 75) to (205, 85).
        if (x0 >= x1 && y1 <= y0)
            mHotZones.append(HotZone {GrabWhole, rect(x1 - d, y1 - d, x0 + d, y0 + d), 0});
        else
            mHotZones.append(HotZone {GrabWhole, rect(x0 - d, y0 - d, x1 + d, y1 + d), 0});
        // When amplitude lies on the horizontal axis the sound path runs vertically, so the ends
        // have to be dragged vertically to change the gate's extent.
        const bool amplitudeFirst = moveProperties().horizontal.kind() == zel::enums::Axis::Amplitude;
        mHotZones.append(HotZone {amplitudeFirst ? GrabFirstVertically : GrabFirstHorizontally, rect(x0 - d, y0 - d, x0 + d, y0 + d), 0});
        mHotZones.append(HotZone {amplitudeFirst ? GrabLastVertically : GrabLastHorizontally, rect(x1 - d, y1 - d, x1 + d, y1 + d), 1});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The gate is gone: the last position stays.
    } catch (...) {
        zel::reportCaught(
            [&](const QString& message) { logDrawFailure("YGateCursor::setPosFromData", message); });
    }
}

void YGateCursor::draw(QPainter* painter)
{
    // The base restores the painter before it returns, so the gate's own marks need a save and
    // restore of their own.
    YFreeHandCursor::draw(painter);
    painter->save();
    try {
        Transaction guard(true);
        Gate* gate = asGate(sessionCursor(), mName);
        const bool amplitudeFirst = moveProperties().horizontal.kind() == zel::enums::Axis::Amplitude;
        // The mirrored threshold appears under two conditions together: the scan data has
        // rectification 0 and the gate triggers absolutely.
        if (mView->scanData().rectification() == 0 && gate->isAbsoluteTriggered()->value().value()) {
            QColor color(mColor);
            color.setAlpha(150);
            // A pen of width 0 is cosmetic in Qt: it stays one pixel wide whatever the painter's
            // scale.
            painter->setPen(QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            QVector<QLine> lines {mirrorLine()};
            // Each end gets a small tick across the line, two pixels to either side, turned with
            // the orientation of the axes.
            for (const SamplePoint& p : mMirrorLine)
                lines.append(amplitudeFirst ? QLine(p.x - 2, p.y, p.x + 2, p.y) : QLine(p.x, p.y - 2, p.x, p.y + 2));
            painter->drawLines(lines);
        }
        // The mark shows the peak or flank of the frame on show, as the
        // label does; the header shows the published one.
        const bool flank = gate->triggeredBy()->value().toInt() == 1;
        PeakResult shown;
        const bool drawn = newestResult(flank, shown);
        // Once there is a newest result it alone decides. If it found nothing no mark is drawn,
        // even when the session still holds a published peak.
        if (drawn ? shown.found : gate->peakFound()->value().value()) {
            int x = 0;
            int y = 0;
            if (drawn) {
                SamplePoint point;
                point.sample = shown.sample;
                // The result carries its amplitude in percent, whereas samplePointToPixel expects
                // sample units.
                point.amplitude = levelToSample(shown.amplitude);
                samplePointToPixel(point);
                x = point.x;
                y = point.y;
            } else {
                // The cast gives both branches of the conditional the same pointer type.
                pixelPosition(flank ? gate->flank() : static_cast<CursorPos*>(gate->peak()), x, y);
            }
            const int width = 2 * int(AppSetupValues::instance().cursorSetup.lineWidth);
            painter->setPen(QPen(QColor(mColor), width, Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            const QLine diamond[] = {QLine(x - 2, y, x, y - 2), QLine(x, y - 2, x + 2, y), QLine(x + 2, y, x, y + 2),
                QLine(x, y + 2, x - 2, y)};
            painter->drawLines(diamond, 4);
        }
    } catch (const zel::param::ChildNotFoundException&) {
        // The gate is gone: nothing to draw.
    } catch (...) {
        zel::reportCaught([&](const QString& message) { logDrawFailure("YGateCursor::draw", message); });
    }
    painter->restore();
}

// Works on the first slice and on beam extraction, and leaves the earlier results untouched for
// other input. The exits after that check store a peak and a flank result, found or not, so no
// result of an older frame lingers.
void YGateCursor::calculatePeaks(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType)
{
    if (extractorType != zel::datasource::BeamExtractorType || slices.slices.isEmpty())
        return;
    const zel::datasource::Slice& slice = slices.slices.first();
    try {
        const int count = int(slice.sampleQty());
        bool inArea = false;
        bool follow = false;
        bool absolute = false;
        int first = 0;
        int last = 0;
        int buckets = 0;
        double level = 0.0;
        int focalLaw = 0;
        int indexFrame = 0;
        int scanFrame = 0;
        int offset = 0;
        {
            // The lock covers the copying of settings and ends before the search, which needs just
            // the slice and these local values.
            Transaction guard(true);
            Gate* gate = this->gate();
            CursorPos* p0 = (*gate->points())[0];
            CursorPos* p1 = (*gate->points())[1];
            inArea = p0->isInScanArea()->value().value();
            follow = gate->followPeak()->value().value();
            absolute = gate->isAbsoluteTriggered()->value().value();
            buckets = int(mView->frameScan()->sampling().bucketsPerBeam()->value().value());
            first = p0->sample()->value().value();
            last = p1->sample()->value().value();
            level = p0->amplitude()->value().value();
            // Live, the place a following gate moved to stays here until
            // the publication; a place the user gave since wins.
            if (!follow || !defersRawResults() || first != mFollowed.baseFirst || level != mFollowed.baseLevel)
                mFollowed.valid = false;
            // Cleared for every frame, so a frame searched at the tree's own place leaves no
            // window for holdNewestFrame to publish.
            mNewestFollowed = Followed();
            if (mFollowed.valid) {
                // The end shifts by as much as the start, which keeps the width. With the tree at
                // 100 to 160 and a followed start of 130 the window becomes 130 to 190. The end
                // must be moved before first is overwritten.
                last += mFollowed.first - first;
                first = mFollowed.first;
                level = mFollowed.level;
                // Copied before this frame's peak moves mFollowed further down, so it describes
                // the window that was searched and not the next one.
                mNewestFollowed = mFollowed;
            }
            focalLaw = p0->focalLaw()->value().value();
            indexFrame = p0->indexFrame()->value().value();
            scanFrame = p0->scanFrame()->value().value();
            // The interface's shift, unless the view culls it; the view's
            // option is looked up only when there is a shift to cull.
            // The A-scan's record has no subclass: its exact type is asked,
            // a compare where a cast would walk the hierarchy every gate.
            if (mCursorType != zel::enums::CursorType::IFTGate) {
                if (const ViewKindProperties* p = mView->renderData().kindProperties();
                    p && typeid(*p) == typeid(AScanViewProperties))
                    offset = static_cast<const AScanViewProperties*>(p)->interfaceSample;
                if (offset != 0 && mView->viewEntry()->options()->iftCulling()->value().value())
                    offset = 0;
            }
        }
        if (!inArea || count == 0) {
            // The first argument of setPeakIndexed selects the result, false for the peak and true
            // for the flank. The second says whether it was found.
            setPeakIndexed(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
            setPeakIndexed(true, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
            return;
        }
        // A following gate without a peak searches the whole beam, since a peak that has left the
        // window could not be caught again from inside it.
        if (follow && !peakFound()) {
            first = 0;
            last = buckets;
        }
        const zel::datasource::SampleWindow window = zel::datasource::windowOnBeam(first, last, quint32(count));
        // A negative offset is excluded because the searches take it as quint32, where it would
        // turn into a huge number.
        const bool searchable = !window.isEmpty() && offset >= 0;
        const qint16 threshold = levelToSample(level);
        const qint32 peak = searchable
            ? zel::datasource::findPeak(slice, absolute, window.first, window.last, threshold, quint32(offset))
            : -1;
        const bool found = peak != -1;
        const int p = found ? peak : 0;
        // Positions are counted without the interface shift, so the slice is read at p + offset: a
        // peak at 120 with an offset of 30 reads sample 150. If that lies outside the slice the
        // peak still counts as found, with an amplitude of 0.
        const bool inSlice = found && p + offset >= 0 && p + offset < count;
        const double amplitude = inSlice ? sampleToPercent(slice.at(quint32(p + offset))) : 0.0;
        // The curve is the reference wherever the law has one; past its ends
        // it gives no value, and the reading has no figure ("--") rather than
        // another reference under the same label. Without a curve for the
        // law the scan's reference amplitude stays.
        CurveAmplitudeReference* curve = mView->curveAmplitudeReference();
        // Stays 0 when there is no curve and the peak cannot be read from the slice.
        double reference = 0.0;
        if (curve && curve->hasCurve())
            reference = curve->amplitudeInCurvePercent(slice, p, offset);
        else if (inSlice) {
            // The scan's reference, read only where no curve gives one.
            Transaction guard(true);
            zel::config::Scan* scan = mView->frameScan();
            reference = referencelevel::percentOf(slice.at(quint32(p + offset)),
                scan->gain().refAmplitude()->value().value(), scan->gain().gainOffset()->value().value());
        }
        setPeakIndexed(false, found, nullptr, p, focalLaw, indexFrame, scanFrame, amplitude, reference);

        const qint32 flank = searchable
            ? zel::datasource::findFlank(slice, absolute, window.first, window.last, threshold, quint32(offset))
            : -1;
        // Unlike the peak, a flank whose shifted position lies past the end of the slice is
        // reported as not found.
        if (flank == -1 || flank + offset >= count)
            setPeakIndexed(true, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
        else
            setPeakIndexed(true, true, nullptr, flank, focalLaw, indexFrame, scanFrame,
                sampleToPercent(slice.at(quint32(flank + offset))), 0.0);

        if (!found || !follow)
            return;
        // Following starts here in a new transaction. The gate's place is read afresh because
        // first and last may have been shifted or widened for the search, and because the tree may
        // have changed since.
        Transaction guard;
        Gate* gate = this->gate();
        CursorPos* p0 = (*gate->points())[0];
        CursorPos* p1 = (*gate->points())[1];
        const int treeFirst = p0->sample()->value().value();
        const double treeLevel = p0->amplitude()->value().value();
        const int w = p1->sample()->value().value() - treeFirst;
        // Centres the gate on the peak and keeps it on the beam. With 512 buckets, a width of 60
        // and a peak at 500, the start would be 470 and the end 530, so the start is set to 451
        // and the end falls on 511. A gate wider than the beam starts at 0.
        int s = p - w / 2;
        if (s < 0)
            s = 0;
        else if (s + w >= buckets)
            s = qMax(0, buckets - 1 - w);
        const double current = mFollowed.valid ? mFollowed.level : treeLevel;
        // Closes half the distance to the peak in each frame: from a level of 40, a peak of 80
        // gives 60, and the next frame 70. This damps the jumps of a flickering echo.
        const double adapted = gate->adaptFollowPeak()->value().value() ? (amplitude - current) * 0.5 + current
                                                                          : current;
        if (defersRawResults()) {
            // The base is noted when following begins and not again while it lasts. It is what
            // later frames and publishHeld compare with the tree to notice that the gate was
            // placed anew.
            if (!mFollowed.valid) {
                mFollowed.baseFirst = treeFirst;
                mFollowed.baseLevel = treeLevel;
                mFollowed.valid = true;
            }
            mFollowed.first = s;
            mFollowed.level = adapted;
            return;
        }
        p0->sample()->setValue(zel::datatype::IntegerIndex(s));
        if (gate->adaptFollowPeak()->value().value())
            p0->amplitude()->setValue(zel::datatype::Amplitude(adapted));
    } catch (const zel::param::ChildNotFoundException&) {
        // The gate is gone: nothing to follow.
    }
}

int YGateCursor::holdNewestFrame(int parts)
{
    const int held = YViewCursor::holdNewestFrame(parts);
    // The window goes with the peak it found.
    if (held & LivePeak) {
        mHeldFollowed = mNewestFollowed;
        // Also clears an older pending move when the held frame was searched at the tree's own
        // place.
        mFollowedPending = mHeldFollowed.valid;
    }
    return held;
}

bool YGateCursor::publishHeld()
{
    // Inside the publication's transaction, with the results it writes.
    Transaction guard;
    bool moved = false;
    if (mFollowedPending) {
        // Cleared before the attempt, so a held move is tried once, whether it is written, refused
        // or cut short by an exception.
        mFollowedPending = false;
        try {
            Gate* gate = this->gate();
            CursorPos* p0 = (*gate->points())[0];
            // Unless the user placed the gate since.
            if (p0->sample()->value().value() == mHeldFollowed.baseFirst
                && p0->amplitude()->value().value() == mHeldFollowed.baseLevel) {
                p0->sample()->setValue(zel::datatype::IntegerIndex(mHeldFollowed.first));
                if (gate->adaptFollowPeak()->value().value())
                    p0->amplitude()->setValue(zel::datatype::Amplitude(mHeldFollowed.level));
                // The frames after the held one followed on from where it
                // stood: they go on from the tree's new place.
                mFollowed.baseFirst = p0->sample()->value().value();
                mFollowed.baseLevel = p0->amplitude()->value().value();
                moved = true;
            }
        } catch (const zel::param::ChildNotFoundException&) {
            // The gate is gone: nothing to place.
        }
    }
    // The base call stands on the left of the or, so it runs even when the gate has already moved.
    return YViewCursor::publishHeld() || moved;
}

void YGateCursor::stepForward(bool forward)
{
    if (!mLastPointActive) {
        YViewCursor::stepForward(forward);
        return;
    }
    // With the last point active the step is made here: the sign gives the direction, and the axis
    // code is 2 when amplitude lies on the horizontal axis and 1 otherwise.
    const int axis = moveProperties().horizontal.kind() != zel::enums::Axis::Amplitude ? 1 : 2;
    moveByStep(forward ? 1 : -1, axis);
}

void YGateCursor::rebuildPosWidgets()
{
    // Slots are nulled along with the deletion, because draw in the base tests slot 2 and the
    // creation below may fail.
    for (int slot : {2, 0, 1}) {
        delete mPosDisplays[slot];
        mPosDisplays[slot] = nullptr;
    }
    try {
        Transaction guard;
        mPosDisplays[2] = new YFHCPositionDisplay(this, mName, (*sessionCursor()->points())[0], 2);
    } catch (const zel::param::ChildNotFoundException&) {
        // The gate is gone: no position display.
    }
}

void YGateCursor::rebuildMeasurementList()
{
    // Goes past YFreeHandCursor on purpose of naming: its length in three dimensions is stored
    // under the same "length" stem that addOwnMeasurements uses for the gate's width along the
    // path.
    YViewCursor::rebuildMeasurementList();
    addOwnMeasurements();
}

void YGateCursor::addOwnMeasurements()
{
    using namespace cursormeasurements;
    using zel::datatype::Position;
    using zel::datatype::TravelLength;
    zel::param::ParamList* pool = nullptr;
    // Tells the handler whether beginChildrenChange still waits for its counterpart. It is reset
    // before endChildrenChange, so the change is not ended twice.
    bool open = false;
    try {
        Transaction guard;
        Gate* gate = asGate(sessionCursor(), mName);
        pool = file()->measurementsPool();
        const QString s = gate->shortName()->value().value();
        zel::config::Scan* scan = mView->scan();
        CursorPos* p0 = (*gate->points())[0];
        CursorPos* p1 = (*gate->points())[1];
        zel::session::Peak* peak = gate->peak();
        CursorPos* flank = gate->flank();
        const QString peakMark = QStringLiteral(" ^ ");
        const QString flankMark = QStringLiteral(" / ");
        // The tag passes a type and its value is not used. The name is the short name plus the
        // stem, so a gate called G1 gets "G1flankMP", while the text is meant for display.
        const auto reference = [&](auto tag, const char* stem, const QString& text, zel::param::Leaf* target) {
            using T = decltype(tag);
            mMeasurements.append(addReference<T>(pool, s + QLatin1String(stem), s + text, target));
        };
        pool->beginChildrenChange();
        open = true;
        // These two readings exist for the UT setting and subtract the receiving probe's wedge
        // offset from the surface position. The one named "startSurface-X" takes the position of
        // the peak.
        if (mView->config()->paut()->value().toInt() == zel::enums::PAUT::UT) {
            zel::param::Leaf* xOffset = scan->probeRx()->wedge()->xOffset();
            mMeasurements.append(addSignedDifference<Position>(pool, s + QStringLiteral("startSurface-X"),
                s + peakMark + surfaceMark() + QStringLiteral(" - X"), peak->xUser(), xOffset));
            mMeasurements.append(addSignedDifference<Position>(pool, s + QStringLiteral("flankSurface-X"),
                s + flankMark + surfaceMark() + QStringLiteral(" - X"), flank->xUser(), xOffset));
        }
        reference(Position(), "flankDepthNonCorr", flankMark + depthMark(), flank->zUser());
        reference(zel::BaseType<QString>(), "flankDepthCorr", flankMark + trueDepthMark(), flank->trueDepthString());
        reference(TravelLength(), "flankMP", flankMark + pathMark(), flank->metalPath());
        reference(Position(), "flankSurface", flankMark + surfaceMark(), flank->xUser());
        // The first point's amplitude serves as the threshold of the whole gate, since the ends
        // are linked.
        reference(zel::datatype::Amplitude(), "gateThreshold", QLatin1Char(' ') + readingWord("Threshold"), p0->amplitude());
        const struct
        {
            CursorPos* point;
            const char* prefix;
            QString word;
        } ends[] = {{p0, "start", QLatin1Char(' ') + readingWord("Start")}, {p1, "stop", QLatin1Char(' ') + readingWord("Stop")}};
        for (const auto& end : ends) {
            const QString prefix = QLatin1String(end.prefix);
            // Returns a QByteArray by value. The temporary lives until the end of the full call
            // expression, so constData() stays valid while reference runs, but the pointer must
            // not be stored.
            const auto name = [&](const char* stem) { return (prefix + QLatin1String(stem)).toLatin1(); };
            reference(Position(), name("DepthNonCorr").constData(), QLatin1Char(' ') + depthMark() + end.word,
                end.point->zUser());
            reference(zel::BaseType<QString>(), name("DepthCorr").constData(),
                QLatin1Char(' ') + trueDepthMark() + end.word, end.point->trueDepthString());
            reference(TravelLength(), name("MP").constData(), QLatin1Char(' ') + pathMark() + end.word,
                end.point->metalPath());
            reference(Position(), name("Surface").constData(), QLatin1Char(' ') + surfaceMark() + end.word,
                end.point->xUser());
        }
        // The width of the gate along the sound path, not the distance between its points in
        // space.
        reference(TravelLength(), "length", QLatin1Char(' ') + pathMark() + QLatin1Char(' ') + readingWord("Length"),
            gate->cursorWidth());
        reference(zel::datatype::Gain(), "awsA", QStringLiteral(" ^ AWS-A"), peak->a());
        reference(zel::datatype::Gain(), "awsB", QStringLiteral(" ^ AWS-B"), peak->b());
        reference(zel::datatype::Gain(), "awsC", QStringLiteral(" ^ AWS-C"), peak->c());
        reference(zel::datatype::Gain(), "awsD", QStringLiteral(" ^ AWS-D"), peak->d());
        // Decided while the list is built, so the reading appears or goes with the next rebuild
        // after DGS is switched.
        if (scan->dgs().dgsActive()->value().value())
            reference(zel::datatype::Length(), "peakErs", QStringLiteral(" ^ ERS"), peak->ers());
        open = false;
        pool->endChildrenChange();
        // Sorting comes after the batch of additions has been closed.
        pool->sortChildrenByName();
    } catch (const zel::Exception& e) {
        if (open)
            pool->endChildrenChange();
        zel::logger::error(QStringLiteral("Gate rebuildMeasurementList: ") + e.message());
    }
}
