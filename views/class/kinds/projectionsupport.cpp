/*
 * Gives the projection and scrolling views their common handling of the master cursor, pixel
 * conversion, stripe sizing and CSV export. What differs between the box projections arrives as
 * function pointers in Processes; the functions here add the orientation checks, locking and
 * mirroring around them. Where a transaction and renderMapsLock are both needed, the transaction
 * is opened first, and new code should keep that order. A missing cursor point shows up as
 * ChildNotFoundException, which the cursor readers turn into a fallback, an empty list or no
 * change.
 */
#include "views/class/kinds/projectionsupport.h"

#include "views/process/viewlookups.h"

#include "enums/catalogue.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"

namespace projectionsupport {

QList<quint32> indexLineFrames(YView& view, bool firstLineWithoutCursor)
{
    QList<quint32> frames;
    try {
        zel::param::Transaction guard(true);
        zel::session::Cursor* cursor = view.masterCursor();
        if (!cursor && !firstLineWithoutCursor)
            return frames;
        const int line = cursor ? int(pointValue(cursorPoint(cursor, 0)->indexFrame())) : 0;
        // Widened to 64 bits before the multiplication, so a long recording cannot overflow the
        // product.
        const qint64 first = qint64(view.scanData().firstFrame()) + qint64(view.scanData().framesPerIndexStep()) * line;
        const int count = view.scanData().frameCount();
        for (int k = 0; k < count; ++k) {
            // A negative index line gives negative frame numbers, which would wrap to huge ids as
            // quint32. Starting at -50 with 100 positions, only frames 0 to 49 are kept.
            if (first + k >= 0)
                frames.append(quint32(first + k));
        }
    } catch (const zel::param::ChildNotFoundException&) {
        // No cursor point: the frames as far as they came (none).
    }
    return frames;
}

quint32 cursorBeam(YView& view, quint32 fallback)
{
    try {
        zel::param::Transaction guard(true);
        zel::session::Cursor* cursor = view.masterCursor();
        if (!cursor)
            return fallback;
        zel::session::CursorPos* point = cursorPoint(cursor, 0);
        if (!point->isInScanArea()->value().value())
            return fallback;
        const double law = pointValue(point->focalLaw());
        // The law is truncated, so 3.9 selects beam 3. A negative value is refused before the
        // cast, since its conversion to unsigned is not defined in general.
        return law >= 0.0 ? quint32(law) : fallback;
    } catch (const zel::param::ChildNotFoundException&) {
        return fallback;
    }
}

// Both positions are read before either is handed on, so a failure between the two reads leaves
// the view's previous pair intact.
void followCursorEncoders(YView& view)
{
    if (view.scanData().encoderAxisCount() == 0)
        return;
    double scanPos = 0.0, indexPos = 0.0;
    try {
        zel::param::Transaction guard(true);
        zel::session::Cursor* cursor = view.masterCursor();
        if (!cursor)
            return;
        zel::session::CursorPos* point = cursorPoint(cursor, 0);
        scanPos = pointValue(point->scanEncoder());
        indexPos = pointValue(point->indexEncoder());
    } catch (const zel::param::ChildNotFoundException&) {
        return;
    }
    // Called after this function's own transaction has ended. The index position comes first and
    // the scan position second, the reverse of the order in which they are read.
    view.setEncoderPositions(indexPos, scanPos, 0.0);
}

QList<ViewPositionAxis> entries(const YView& view, std::initializer_list<int> kinds)
{
    QList<ViewPositionAxis> out;
    for (int kind : kinds) {
        ViewPositionAxis a;
        a.axisKind = kind;
        a.fileId = view.fileId();
        a.cursorName = view.masterCursorName();
        out.append(a);
    }
    return out;
}

} // namespace projectionsupport

#include "paramsys/breaker.h"

namespace projectionsupport {

// The amplitude is added before the points are counted, so a cursor with one to three points still
// has its level followed. The corners need point 3 and are therefore added only from four points
// up.
void watchBoxLeaves(YView& view, zel::param::Breaker* breaker)
{
    if (!breaker)
        return;
    try {
        zel::session::Cursor* cursor = view.masterCursor();
        if (!cursor)
            return;
        zel::session::CursorPos* first = cursorPoint(cursor, 0);
        // The level applies to every cursor the view follows; the corners
        // only to a box: a cursor of another view moved over its beams (an
        // S-scan's angular cursor) changes nothing the view extracts.
        breaker->addDependency(first->amplitude());
        if (cursor->points()->count() < 4)
            return;
        breaker->addDependency(first->xScan());
        breaker->addDependency(first->zScan());
        zel::session::CursorPos* fourth = cursorPoint(cursor, 3);
        breaker->addDependency(fourth->xScan());
        breaker->addDependency(fourth->zScan());
    } catch (const zel::param::ChildNotFoundException&) {
        // Fewer points: the dependencies added so far stay.
    }
}

void refitStripes(YView& view)
{
    // The sizes are applied first because the next line reads the stripe count back from the
    // render data; swapped, the view would be given the count from before the change.
    view.sizing().apply();
    view.setStripeCount(view.renderData().stripeCount(), false);
    try {
        zel::param::Transaction guard(true);
        if (zel::session::Cursor* cursor = view.masterCursor())
            view.setGateThreshold(pointAmplitudeLevel(cursorPoint(cursor, 0)));
    } catch (const zel::param::ChildNotFoundException&) {
        // Without a point the previous gate level stays.
    }
}

} // namespace projectionsupport

#include "config/csv/csvdoc.h"
#include "config/csv/depthcscancsvdoc.h"
#include "config/csv/viewdatacsvdoc.h"
#include "enums/viewenums.h"
#include "session/views/view2ddata.h"
#include "ylib/logger.h"

namespace projectionsupport {

// The catch-all also covers what `make` throws, so each failure by exception ends as a logged
// message and a false result. A null document returns false without a message.
bool exportSlices(YView& view, const QString& fileName,
    const std::function<std::unique_ptr<zel::config::CSVDoc>(const zel::datasource::SliceList&)>& make)
{
    try {
        // The view thread assigns the list: copy it under the lock, before
        // any transaction.
        const zel::datasource::SliceList slices = view.lastSliceList();
        std::unique_ptr<zel::config::CSVDoc> doc = make(slices);
        if (!doc)
            return false;
        doc->setScanName(view.scanRefId());
        if (fileName.isEmpty())
            return doc->save(zel::enums::View2dType::Value(zel::enums::View2dType::E(view.viewType())).toString());
        return doc->writeFile(fileName);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Failed in %1::exportToCSV  : %2")
                                   .arg(QLatin1String(view.metaObject()->className()), message));
        });
    }
    return false;
}

std::unique_ptr<zel::config::CSVDoc> cScanCSVDoc(YView& view, const zel::datasource::SliceList& slices)
{
    if (view.renderData().depthMode()) {
        bool unset = true;
        {
            // The inner block ends the transaction before the document is constructed; only the
            // flag is carried out of it.
            zel::param::Transaction guard(true);
            zel::session::View2dData* entry = view.viewEntry();
            unset = entry->isCursorUnset(entry->referenceCursor());
        }
        return std::make_unique<zel::config::DepthCScanCSVDoc>(view.widget(), slices, unset);
    }
    return std::make_unique<zel::config::ViewDataCSVDoc>(view.widget(), slices, 0);
}

} // namespace projectionsupport

#include "views/draw/viewproperties.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "ylib/logexceptions.h"
#include "ylib/logonce.h"

namespace projectionsupport {
namespace {

bool isPlainOrientation(const YView& view)
{
    return zel::enums::viewoptions::isKnownOrientation(view.renderData().orientation());
}

} // namespace

// Has the signature of Processes::otherLimits, so it can be entered there directly.
void cScanIndexRange(const ViewScanData& layout, ViewRenderData& state, float& start, float& end)
{
    FindVLimitsForCScan(layout, state, start, end);
}

// Takes neither a transaction nor renderMapsLock itself, unlike displayRange and cursorToPixel.
void computeScales(const YView& view, ViewRenderData& state, const Processes& processes)
{
    if (processes.scalesEveryOrientation || isPlainOrientation(view))
        processes.scales(view.scanData(), state);
}

void displayRange(const YView& view, ViewRenderData& state, const Processes& processes, bool horizontal,
    bool encodedScanAxis, float& first, float& second)
{
    if (!isPlainOrientation(view))
        return;
    zel::param::Transaction guard(true);
    QMutexLocker maps(&view.renderMapsLock());
    // The scan axis runs horizontally in the orientations up to HorizontalRight and vertically in
    // the others. Comparing the two flags therefore holds for a horizontal request in a horizontal
    // orientation and for a vertical request in a vertical one.
    const bool scanAxis
        = horizontal == (view.renderData().orientation() <= zel::enums::viewoptions::Orientation::HorizontalRight);
    if (!scanAxis)
        processes.otherLimits(view.scanData(), state, first, second);
    else if (!encodedScanAxis || view.scanData().encoderAxisCount() != 0)
        FindLimitsForScanAxis(view.scanData(), state, first, second);
}

void cursorToPixel(const YView& view, ViewRenderData& state, const Processes& processes,
    zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (processes.cursorEveryOrientation || isPlainOrientation(view)) {
        // Asked for every cursor point at every draw: a point that cannot be
        // mapped (a box with too few points) is logged once per view and cause.
        zel::catchAll(
            [&] {
                zel::param::Transaction guard(true);
                // The cursor's values are copied out of the parameter tree before the maps are
                // locked, so the conversion itself works on plain data.
                const CursorPosValues values = cursorPosValues(*pos);
                QMutexLocker maps(&view.renderMapsLock());
                processes.cursorToPixel(values, view.scanData(), state, x, y);
            },
            [&view](const QString& message) {
                const QString where
                    = QStringLiteral("%1::cursorPosToPixel").arg(QLatin1String(view.metaObject()->className()));
                zel::logger::logOnce(zel::logger::LevelError, where + QLatin1Char('|') + view.viewName()
                        + QLatin1Char('|') + message,
                    QStringLiteral("Failed in %1  : %2").arg(where, message));
            });
    }
    // Also reached when the conversion was skipped or failed; the pixel mirrored is then whatever
    // x and y hold at that point.
    view.mirrorPoint(x, y);
}

void markerToPixel(const YView& view, ViewRenderData& state, const Processes& processes, ViewDataPoint& point)
{
    if (processes.markerToPixel && isPlainOrientation(view)) {
        // The lock covers the conversion alone and is released before the mirroring.
        QMutexLocker maps(&view.renderMapsLock());
        processes.markerToPixel(view.scanData(), state, point);
    }
    view.mirrorPoint(point.x, point.y);
}

void scanAxisMarker(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point)
{
    // The conversion fills both coordinates, so it works on a copy from which only the one along
    // the scan axis is taken.
    ViewDataPoint both = point;
    FindXYFromDataPointForEncoded(layout, state, both);
    // Reset before the check below, so a view without kind properties ends with -1 for both.
    point.x = point.y = -1;
    if (!state.kindProperties())
        return;
    if (state.orientation() <= zel::enums::viewoptions::Orientation::HorizontalRight)
        point.x = both.x;
    else
        point.y = both.y;
}

// Without ViewProperties or in an unknown orientation the point is left untouched. The line runs
// along x and the sample along y in the horizontal orientations, the other way round in the
// vertical ones.
void stripMarker(const YView& view, bool stripes, ViewDataPoint& point)
{
    const ViewRenderData& state = view.renderData();
    const auto* p = dynamic_cast<const ViewProperties*>(state.kindProperties());
    if (!p || !isPlainOrientation(view))
        return;
    const bool across = state.orientation() <= zel::enums::viewoptions::Orientation::HorizontalRight;
    int sample = 0;
    if (stripes) {
        const int extent = across ? state.height() : state.width();
        // Adding 0.5 aims at the middle of the stripe: sample 2 of 10 stripes on 600 pixels gives
        // 2.5 * 600 / 10 = 150, the centre of pixels 120 to 179. The lower bound of 1 avoids a
        // division by zero before any stripes are set.
        sample = int((point.sample + 0.5) * extent / qMax(1, state.stripeCount()));
    } else {
        // The 0.5 rounds to the nearest pixel. With origin 0, sample 110, first sample 10 and 2
        // samples per pixel the result is int(50 + 0.5) = 50.
        sample = int((p->mSampleOrigin + point.sample - state.firstSample()) / p->mSamplesPerPixel + 0.5);
    }
    const int line = point.value - int(p->mFirstLine);
    point.x = across ? line : sample;
    point.y = across ? sample : line;
}

void appendColorStage(const YView& view, const Processes& processes, QList<RenderStage>& stages)
{
    if (view.scanData().dataResolution() == 1)
        stages.append(view.renderData().depthMode() ? processes.depthStage : processes.amplitudeStage);
}

} // namespace projectionsupport

namespace projectionsupport {

// Rounds to the nearest pixel: 0.25 of 302 pixels is 75.5 and gives 76.
int tofdTimePixel(double u, int extent)
{
    return int(u * extent + 0.5);
}

void tofdFramePixel(const YView& view, double frame, double pixelsPerFrame, double u, int& x, int& y)
{
    // Frame 10 at 4 pixels a frame covers pixels 40 to 43 and gets int(40 + 2 + 0.5) = 42.
    const int along = int(pixelsPerFrame * frame + pixelsPerFrame * 0.5 + 0.5);
    if (view.isHorizontalOrientation()) {
        x = along;
        y = tofdTimePixel(u, view.renderData().height());
    } else if (view.isVerticalOrientation()) {
        x = tofdTimePixel(u, view.renderData().width());
        y = along;
    }
}

} // namespace projectionsupport

namespace projectionsupport {

// Times outside the window are not clamped: before the start the fraction is negative, after the
// stop it exceeds 1. In a window of 10 to 30, time 15 gives 0.25.
double timeFraction(double start, double stop, double time)
{
    return stop > start ? (time - start) / (stop - start) : 0.0;
}

// In a window of 0 to 16 with 160 samples, a lateral wave at 8 with a tolerance of 2 gives first
// 60, last 100 and reference 80. An empty window gives 0 for all three.
StraighteningWindow straighteningWindow(double start, double stop, double lateral, double tolerance, double samples)
{
    // The fraction may be negative for a time before the window, so the product is raised to 0
    // before it is converted to unsigned.
    const auto sample = [&](double t) { return quint32(qMax(0.0, timeFraction(start, stop, t) * qMax(0.0, samples))); };
    StraighteningWindow w;
    w.first = sample(lateral - tolerance);
    w.last = sample(lateral + tolerance);
    w.reference = sample(lateral);
    return w;
}

} // namespace projectionsupport
