// The peak search of a one-point cursor and the store and publication of
// peak and flank results.
#include "views/draw/cursors/yviewcursor.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/referencedpeak.h"
#include "views/draw/cursors/thicknessreading.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configuserstate.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "dorvutils/catchall.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zel::datasource::Slice;
using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

namespace {

constexpr int kLargestSample = 32752;

// The processor's conversion, halves to even; false for a value no int holds.
bool nearest(double v, int& out)
{
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<int>::max()) - 1.0)
        return false;
    out = int(std::nearbyint(v));
    return true;
}

bool fuzzyEqual(double a, double b)
{
    const double smaller = qMin(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= (smaller == 0.0 ? 1e-12 : 1e-12 * smaller);
}

double amplitudeOf(qint16 s)
{
    return 200.0 * s / kLargestSample;
}

bool isValidSample(qint16 s)
{
    return std::abs(int(s)) <= kLargestSample;
}

int bucketsOf(const zel::config::Scan* scan)
{
    return int(scan->sampling().bucketsPerBeam()->value().value());
}

// What a search branch gives: nothing at all, a not-found result, or a peak.
enum class Outcome { Nothing, NotFound, Found };

} // namespace

// --- the search ---

void YViewCursor::calculatePeaks(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType)
{
    if (mNbPoints != 1 || slices.slices.isEmpty())
        return;
    zel::catchAll(
        [&] {
            bool stored = false;
            if (!searchPeak(slices, extractorType, cumulatorType, stored) && !stored)
                storeNotFound();
        },
        [this](const QString& message) {
            // Runs on every rendered slice: once per cursor and message.
            zel::logger::logOnce(zel::logger::LevelError,
                QStringLiteral("YViewCursor::calculatePeaks|%1|%2|%3|%4")
                    .arg(mView ? mView->viewName() : QString(), mName, QString::number(mSerial), message),
                QStringLiteral("exception in calculatePeaks: ") + message);
        });
}

void YViewCursor::storeNotFound()
{
    setPeakIndexed(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
}

// True when the search ended with nothing to do or stored its own result;
// false asks the caller for a not-found result.
bool YViewCursor::searchPeak(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType, bool& stored)
{
    Transaction guard;
    Cursor* cursor = sessionCursor();
    if (!cursor->wasPositioned()->value().value() || cursor->points()->count() < 1)
        return true;
    CursorPos* p = (*cursor->points())[0];
    Slice slice;
    if (cumulatorType == zel::datasource::SingleCumulatorType) {
        slice = slices.slices.first();
    } else if (cumulatorType == zel::datasource::PositionBasedCumulatorType
        || cumulatorType == zel::datasource::StaticCumulatorType
        || cumulatorType == zel::datasource::FunnelCumulatorType) {
        const int index = p->scanFrame()->value().value() - mView->scanData().firstFrame();
        if (index < 0 || index >= slices.slices.size())
            return false;
        slice = slices.slices.at(index);
    } else {
        return true;
    }

    if (extractorType == zel::datasource::SpaceEnvelopeZoneExtractorType)
        return searchProjection(cursor, p, slice);
    if (extractorType == zel::datasource::SpaceGatedZoneEnvelopeExtractorType)
        return searchGated(cursor, p, slice);
    if (extractorType < zel::datasource::ScanExtractorType
        || extractorType > zel::datasource::DepthThresholdBeamExtractorType)
        return true;

    if (!p->isInScanArea()->value().value())
        return false;
    int k = extractorType == zel::datasource::ScanExtractorType ? p->absoluteSampleIndex()
                                                                : p->sample()->value().value();
    if (!mView->viewEntry()->options()->iftCulling()->value().value()) {
        if (const auto* properties
            = dynamic_cast<const AScanViewProperties*>(mView->renderData().kindProperties()))
            k += properties->sampleOffset;
    }
    if (k < 0 || quint32(k) >= slice.sampleQty())
        return false;
    const qint16 s = slice.at(quint32(k));
    if (!isValidSample(s))
        return false;
    double z = p->zScan()->value().value();
    const int type = mView->viewType();
    if (extractorType == zel::datasource::DepthThresholdBeamExtractorType
        && type >= zel::enums::View2dType::ThicknessBScan
        && type <= zel::enums::View2dType::ScrollingThicknessBScan) {
        const zel::datasource::DepthStats stats = slice.depthStats();
        // A window of no samples gives no depth.
        if (stats.beamSamples == 0)
            return false;
        // The thickness the cursor's values read of the same window.
        z = thicknessOf(zel::config::SampleAxis::of(cursor->scan()), mView->scanData().isThicknessReferenced(),
            stats.windowLength, mView->scanData().lawAngleRad(p->focalLaw()->value().value()));
    }
    setPeakPositional(false, true, nullptr, p->xScan()->value().value(), p->yScan()->value().value(), z,
        p->indexFrame()->value().value(), p->scanFrame()->value().value(), amplitudeOf(s), 0.0);
    stored = true;
    return true;
}

// The point's index position (its scan position plus the index encoder)
// from the start of the view's index axis, and that axis's length; false
// when the cursor has no index axis, the axis is empty or the position lies
// outside it.
bool YViewCursor::indexAxisOffset(Cursor* cursor, CursorPos* p, double& offset, double& range)
{
    float a = 0.0f;
    float b = 0.0f;
    const zel::cursor::AxisPair axes = cursor->axes();
    if (axes.vertical.kind() == zel::enums::Axis::X)
        verticalLimits(a, b);
    else if (axes.horizontal.kind() == zel::enums::Axis::X)
        horizontalLimits(a, b);
    else
        return false;
    range = double(b) - a;
    if (range == 0.0)
        return false;
    const double xi = p->xScan()->value().value() + p->indexEncoder()->value().value();
    if (!(a <= xi && xi < b))
        return false;
    offset = xi - a;
    return true;
}

bool YViewCursor::searchProjection(Cursor* cursor, CursorPos* p, const Slice& slice)
{
    const int type = mView->viewType();
    const int width = mView->scanData().samplesPerBeam();
    const int count = int(slice.sampleQty());
    int column = 0;
    const double px = p->xScan()->value().value();
    if (type == zel::enums::View2dType::Top || type == zel::enums::View2dType::End) {
        Cursor* master = mView->masterCursor();
        const bool top = type == zel::enums::View2dType::Top;
        const int far = top ? 2 : 1;
        if (!master || master->points()->count() <= far)
            return false;
        CursorPos* m0 = (*master->points())[0];
        CursorPos* mFar = (*master->points())[far];
        const double lo = top ? m0->xScan()->value().value() : m0->zScan()->value().value();
        const double hi = top ? mFar->xScan()->value().value() : mFar->zScan()->value().value();
        const double range = hi - lo;
        if (range == 0.0)
            return false;
        const double own = top ? px : p->zScan()->value().value();
        double x = own;
        if (top) {
            zel::config::Scan* scan = cursor->scan();
            const int law = p->focalLaw()->value().value();
            if (scan->classType() == zel::enums::Scan::Type::Linear && law != -1
                && fuzzyEqual(static_cast<zel::config::LScan*>(scan)->angle()->value().value(), 0.0)) {
                const QVector<zel::config::Scan::InterExitPoint>& exits = scan->focalLaws().interExitPointList()->value();
                if (law < 0 || law >= exits.size())
                    return false;
                x = exits.at(law).startPathPoint.x();
            }
        }
        if (!nearest(width * (x - lo) / range, column))
            return false;
        if (!(lo <= own && own < hi) || fuzzyEqual(own, hi) || column < 0 || column >= count)
            return false;
    } else if (type == zel::enums::View2dType::MergedTop || type == zel::enums::View2dType::MergedTopEncoded) {
        adjustIndexEncoderPos(p);
        double offset = 0.0;
        double range = 0.0;
        if (!indexAxisOffset(cursor, p, offset, range) || !nearest(width * offset / range, column) || column < 0 ||
            column >= count)
            return false;
        if (slice.peakIndices().isEmpty()) {
            zel::logger::error(QStringLiteral("Slice does not contain thirdAxisPosXZ data in YViewCursor::calculatePeaks..."));
            return false;
        }
        if (slice.auxIndices().isEmpty())
            return false;
    } else {
        return true;
    }
    const QVector<qint32> third = slice.peakIndices();
    if (third.isEmpty()) {
        zel::logger::error(QStringLiteral("Slice does not contain thirdAxisPosXZ data in YViewCursor::calculatePeaks..."));
        return false;
    }
    const qint16 s = slice.at(quint32(column));
    const int buckets = bucketsOf(cursor->scan());
    if (!isValidSample(s) || column >= third.size() || buckets <= 0)
        return false;
    const qint32 t = third.at(column);
    setPeakIndexed(false, true, nullptr, t % buckets, t / buckets, p->indexFrame()->value().value(),
        p->scanFrame()->value().value(), amplitudeOf(s), 0.0);
    return true;
}

bool YViewCursor::searchGated(Cursor* cursor, CursorPos* p, const Slice& slice)
{
    const int type = mView->viewType();
    const int count = int(slice.sampleQty());
    const QVector<qint32> firstGate = slice.firstGateIndices();
    const QVector<qint32> secondGate = slice.secondGateIndices();
    zel::config::Scan* scan = cursor->scan();
    const int buckets = bucketsOf(scan);
    const int law = p->focalLaw()->value().value();
    const bool referenced = !mView->viewEntry()->referenceCursor()->value().value().isEmpty();
    // A slice without gate positions is a column the probe never visited
    // (a coverage gap) or one extracted before this gate became the data
    // gate: no peak to show, nothing failed. Said once per view and cursor.
    const auto missing = [this, cursor, type] {
        zel::logger::logOnce(zel::logger::LevelInfo,
            QStringLiteral("YViewCursor::searchGated|%1|%2|%3")
                .arg(mView->viewName())
                .arg(type)
                .arg(cursor->path()),
            QStringLiteral(
                "Slice does not contain reference or data gate positions in YViewCursor::calculatePeaks "
                "(view %1, cursor %2): no peak")
                .arg(mView->viewName(), cursor->path()));
    };
    int column = 0;
    if (type == zel::enums::View2dType::MergedCScan) {
        adjustIndexEncoderPos(p);
        if (firstGate.isEmpty() || secondGate.isEmpty() || slice.peakIndices().isEmpty()) {
            missing();
            return false;
        }
        if (slice.auxIndices().isEmpty())
            return false;
        double offset = 0.0;
        double range = 0.0;
        if (!indexAxisOffset(cursor, p, offset, range) ||
            !nearest(mView->scanData().samplesPerBeam() * (offset / range), column))
            return false;
    } else {
        if (law == -1)
            return false;
        const QVector<zel::config::Scan::InterExitPoint>& exits = mView->scan()->focalLaws().interExitPointList()->value();
        if (exits.isEmpty())
            return false;
        column = exits.last().startPathPoint.x() < exits.first().startPathPoint.x() ? exits.size() - 1 - law : law;
        if (firstGate.isEmpty() || secondGate.isEmpty()) {
            missing();
            return false;
        }
    }
    if (column < 0 || column >= count || column >= firstGate.size() || column >= secondGate.size() || law < 0)
        return false;
    const qint16 s = slice.at(quint32(column));
    if (!isValidSample(s))
        return false;
    const qint32 d = secondGate.at(column) - firstGate.at(column);
    if (!referenced) {
        setPeakIndexed(false, true, nullptr, d, law, p->indexFrame()->value().value(),
            p->scanFrame()->value().value(), amplitudeOf(s), 0.0);
        return true;
    }
    const QVector<zel::config::Scan::InterExitPoint>& exits = scan->focalLaws().interExitPointList()->value();
    if (buckets <= 0 || law >= exits.size())
        return false;
    const zel::config::Scan::InterExitPoint& beam = exits.at(law);
    // The gap from the reference's detection at the digitiser's spacing.
    const double along = referencedpeak::alongOf(scan, double(d));
    double x = beam.startPathPoint.x() + (beam.stopPathPoint.x() - beam.startPathPoint.x()) * along;
    double y = beam.startPathPoint.y() + (beam.stopPathPoint.y() - beam.startPathPoint.y()) * along;
    const double z = beam.startPathPoint.z() + (beam.stopPathPoint.z() - beam.startPathPoint.z()) * along;
    if (type == zel::enums::View2dType::MergedCScan) {
        const QVector<zel::flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
        if (law >= laws.size())
            return false;
        x = laws.at(law).rx.exitPoint.x();
        y = laws.at(law).rx.exitPoint.y();
    }
    setPeakPositional(false, true, nullptr, x, y, z, p->indexFrame()->value().value(),
        p->scanFrame()->value().value(), amplitudeOf(s), 0.0);
    return true;
}

// --- the store ---

namespace {
// The cursor's own raw place: the gate's raw flank, or the raw peak once
// somebody asked for it. Null before: the raw peak's result stays in the
// view cursor's record, which fills the peak when it is made, and a sheet's
// searches build and write no raw point nobody reads.
CursorPos* rawTarget(Cursor* cursor, bool isFlank)
{
    if (!isFlank)
        return cursor->hasMadePeak(true) ? cursor->rawPeak() : nullptr;
    auto* gate = dynamic_cast<zel::session::Gate*>(cursor);
    if (!gate)
        throw zel::Exception(QStringLiteral("the cursor has no flank"), zel::Exception::SeverityError);
    return gate->rawFlank();
}

bool sameResult(const PeakResult& a, const PeakResult& b)
{
    return a.found == b.found && a.positional == b.positional && a.sample == b.sample && a.focalLaw == b.focalLaw
        && a.x == b.x && a.y == b.y && a.z == b.z && a.indexFrame == b.indexFrame && a.scanFrame == b.scanFrame
        && a.amplitude == b.amplitude && a.refAmplitude == b.refAmplitude;
}
} // namespace

quint64 YViewCursor::writtenStamp(bool isFlank)
{
    Cursor* cursor = sessionCursor();
    const zel::param::Param* raw = rawTarget(cursor, isFlank);
    const zel::param::Param* shown = cursor->peak();
    if (!shown)
        throw zel::Exception(QStringLiteral("the cursor is being removed"), zel::Exception::SeverityError);
    if (isFlank)
        shown = static_cast<zel::session::Gate*>(cursor)->flank(); // rawTarget refused other cursors
    // Asked for every slice a view draws: the subtrees' stamps are kept up
    // to date as they change rather than gathered from some sixty leaves.
    const quint64 stamp = std::max({shown->subtreeChangeStamp(), cursor->rawPeakFound()->lastChangeStamp(false, false),
        cursor->peakFound()->lastChangeStamp(false, false)});
    return raw ? std::max(stamp, raw->subtreeChangeStamp()) : stamp;
}

bool YViewCursor::isWrittenAlready(bool isFlank, const PeakResult& r)
{
    const WrittenPeak& written = isFlank ? mWrittenFlank : mWrittenPeak;
    // A result held for the GUI thread to publish is not written yet.
    if (!written.valid || written.generation != mWrittenGeneration.load() || (isFlank ? mFlankPending : mPeakPending))
        return false;
    return sameResult(written.result, r) && writtenStamp(isFlank) == written.stamp;
}

void YViewCursor::rememberWritten(bool isFlank, const PeakResult& r)
{
    WrittenPeak& written = isFlank ? mWrittenFlank : mWrittenPeak;
    try {
        Transaction guard;
        if (isFlank ? mFlankPending : mPeakPending)
            return;
        written.result = r;
        written.generation = mWrittenGeneration.load();
        written.stamp = writtenStamp(isFlank);
        written.valid = true;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't note the written peak: ") + e.message());
    }
}

void YViewCursor::placeResult(CursorPos* pos, const PeakResult& r)
{
    if (!r.found)
        pos->calculateFromPhysPos(0.0, 0.0, 0.0);
    else if (r.positional)
        pos->calculateFromPhysPos(r.x, r.y, r.z);
    else
        pos->calculateFromUTPos(r.sample, r.focalLaw);
}

bool YViewCursor::defersRawResults() const
{
    // The tree's state, as the publication asks it (the view's copy follows
    // it only once its commit reached the view), asked once per view and
    // hold of the transaction: every cursor of a frame stores a peak and a
    // flank, and no search changes the state.
    struct Asked
    {
        quint64 transaction = 0;
        const CursorHost* view = nullptr;
        bool live = false;
    };
    // Initial-exec, as the transaction's own thread word: the library is
    // loaded with the program, and the cursors of a frame ask a dozen times.
    static thread_local Asked asked __attribute__((tls_model("initial-exec")));
    const quint64 id = Transaction::currentId();
    if (id != 0 && id == asked.transaction && mView == asked.view)
        return asked.live;
    zel::config::Config* config = mView->config();
    const int state = config->userState()->value().toInt();
    asked.live = (state == zel::enums::UserState::Play || state == zel::enums::UserState::Record)
        && !config->analysis()->value().value();
    asked.transaction = id;
    asked.view = mView;
    return asked.live;
}

void YViewCursor::setPeakResult(const bool& isFlank, CursorPos* target, const PeakResult& r)
{
    try {
        Transaction guard;
        if (!target) {
            std::atomic<bool>& unwritten = isFlank ? mFlankUnwritten : mPeakUnwritten;
            // Live, a frame's results stay in this plain record: writing the
            // raw point's thirty-odd computed coordinates every frame cost
            // more than the search, and nobody reads them between two
            // publications but the curve and calibration commands, which
            // ask for them (writeRawResults). The manager has each cursor
            // hold its own strongest of the period once every cursor of
            // the view searched the frame.
            if (defersRawResults()) {
                keepLatest(isFlank, r);
                // Release stores, and no locked read-modify-write: the
                // flags' writers all hold the transaction, and the readers
                // on the GUI thread need only see the result before the flag.
                unwritten.store(true, std::memory_order_release);
                const int part = isFlank ? LiveFlank : LivePeak;
                const int parts = mLiveFrame.load(std::memory_order_relaxed);
                if ((parts & part) == 0)
                    mLiveFrame.store(parts | part, std::memory_order_release);
                return;
            }
            unwritten.store(false);
            if (isWrittenAlready(isFlank, r))
                return;
            (isFlank ? mWrittenFlank : mWrittenPeak).valid = false;
        }
        if (CursorPos* placed = target ? target : rawTarget(sessionCursor(), isFlank))
            placeResult(placed, r);
        if (!target)
            storeResult(isFlank, r);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't update raw Peak in paramsys: ") + e.message());
        return;
    }
    if (writeRawPeak(isFlank, r.found, target, r.indexFrame, r.scanFrame, r.amplitude, r.refAmplitude) && !target)
        rememberWritten(isFlank, r);
}

void YViewCursor::writeRawResults()
{
    // Idle ticks and readers take no transaction.
    if (!mPeakUnwritten.load() && !mFlankUnwritten.load())
        return;
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        for (const bool isFlank : {false, true}) {
            std::atomic<bool>& unwritten = isFlank ? mFlankUnwritten : mPeakUnwritten;
            if (!unwritten.exchange(false))
                continue;
            const PeakResult r = isFlank ? mLatestFlank : mLatestPeak;
            (isFlank ? mWrittenFlank : mWrittenPeak).valid = false;
            if (CursorPos* placed = rawTarget(cursor, isFlank))
                placeResult(placed, r);
            writeRawLeaves(isFlank, r.found, nullptr, r.indexFrame, r.scanFrame, r.amplitude, r.refAmplitude);
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't update raw Peak in paramsys: ") + e.message());
    }
}

void YViewCursor::setPeakIndexed(const bool& isFlank, const bool& found, CursorPos* target, const int& sample,
    const int& focalLaw, const int& indexFrame, const int& scanFrame, const double& amplitude,
    const double& refAmplitude)
{
    PeakResult r;
    r.found = found;
    r.sample = sample;
    r.focalLaw = focalLaw;
    r.indexFrame = indexFrame;
    r.scanFrame = scanFrame;
    r.amplitude = amplitude;
    r.refAmplitude = refAmplitude;
    setPeakResult(isFlank, target, r);
}

void YViewCursor::setPeakPositional(const bool& isFlank, const bool& found, CursorPos* target, const double& x,
    const double& y, const double& z, const int& indexFrame, const int& scanFrame, const double& amplitude,
    const double& refAmplitude)
{
    PeakResult r;
    r.found = found;
    r.positional = true;
    r.x = x;
    r.y = y;
    r.z = z;
    r.indexFrame = indexFrame;
    r.scanFrame = scanFrame;
    r.amplitude = amplitude;
    r.refAmplitude = refAmplitude;
    setPeakResult(isFlank, target, r);
}

namespace {
// The result as it is: a peak with no level against the reference (0) shows
// none, never the level of an earlier echo.
void hold(PeakResult& held, const PeakResult& r)
{
    held = r;
}
} // namespace

void YViewCursor::keepLatest(bool isFlank, const PeakResult& r)
{
    (isFlank ? mLatestFlank : mLatestPeak) = r;
    mKeptLatestPeak = mKeptLatestPeak || !isFlank;
}

// Inside the caller's transaction, which both threads take around the held
// records.
void YViewCursor::storeResult(const bool& isFlank, const PeakResult& r)
{
    keepLatest(isFlank, r);
    const bool replace = replacesHeld(isFlank, r);
    if (replace)
        hold(isFlank ? mFlankResult : mPeakResult, r);
    (isFlank ? mFlankNewer : mPeakNewer).store(!replace);
}

bool YViewCursor::replacesHeld(bool isFlank, const PeakResult& r) const
{
    if (!(isFlank ? mFlankPending.load() : mPeakPending.load()))
        return true;
    return isFlank ? r.found : r.found && std::fabs(r.amplitude) >= std::fabs(mPeakResult.amplitude);
}

int YViewCursor::holdNewestFrame(int parts)
{
    int held = 0;
    for (const bool isFlank : {false, true}) {
        if (!(parts & (isFlank ? LiveFlank : LivePeak)))
            continue;
        const PeakResult& newest = isFlank ? mLatestFlank : mLatestPeak;
        const bool replace = replacesHeld(isFlank, newest);
        // Every frame of a live view: release stores, the held result
        // written before the flag that tells the GUI thread of it.
        (isFlank ? mFlankNewer : mPeakNewer).store(!replace, std::memory_order_release);
        if (!replace)
            continue;
        hold(isFlank ? mFlankResult : mPeakResult, newest);
        (isFlank ? mFlankPending : mPeakPending).store(true, std::memory_order_release);
        held |= isFlank ? LiveFlank : LivePeak;
    }
    return held;
}

bool YViewCursor::newestResult(bool isFlank, PeakResult& result) const
{
    if (!mKeptLatestPeak)
        return false;
    result = isFlank ? mLatestFlank : mLatestPeak;
    return true;
}

// A period shows its strongest result, which may be an echo of a frame
// before the last: with no frame after it (the device idle, the view drawn
// again after a gate moved) that echo would stay on show while the current
// frame has none. A tick with nothing pending therefore shows the newest
// result when it is not the one on show.
void YViewCursor::holdLatest(bool isFlank)
{
    std::atomic<bool>& newer = isFlank ? mFlankNewer : mPeakNewer;
    if ((isFlank ? mFlankPending.load() : mPeakPending.load()) || !newer.exchange(false))
        return;
    PeakResult& held = isFlank ? mFlankResult : mPeakResult;
    PeakResult next = held;
    hold(next, isFlank ? mLatestFlank : mLatestPeak);
    if (sameResult(next, held))
        return;
    held = next;
    (isFlank ? mFlankPending : mPeakPending).store(true);
}

namespace {
void placeEncoders(zel::config::Config* config, CursorPos* pos, int indexFrame, int scanFrame)
{
    zel::config::EncodersConfig* encoders = config->encoders();
    const double index = indexFrame * encoders->indexAxis()->step()->value().value()
        + encoders->indexAxis()->start()->value().value();
    const double scan = scanFrame * encoders->scanAxis()->step()->value().value()
        + encoders->scanAxis()->start()->value().value();
    pos->setEncoderPosition(index, scan);
}

template <class L, class V> void writeIfChanged(L* leaf, const V& value)
{
    if (!leaf->isLocked() && !(leaf->value() == value))
        leaf->setValue(value);
}
} // namespace

void YViewCursor::writeRawLeaves(bool isFlank, bool found, CursorPos* target, int indexFrame, int scanFrame,
    double amplitude, double refAmplitude)
{
    Cursor* cursor = sessionCursor();
    if (!isFlank)
        writeIfChanged(cursor->rawPeakFound(), zel::BaseType<bool>(found));
    CursorPos* placed = target ? target : rawTarget(cursor, isFlank);
    // An unmade raw peak: the record keeps the result.
    if (!placed)
        return;
    writeRawPlace(placed, isFlank ? nullptr : cursor->rawPeak(), found, indexFrame, scanFrame, amplitude, refAmplitude);
}

void YViewCursor::writeRawPlace(CursorPos* placed, zel::session::Peak* reference, bool found, int indexFrame,
    int scanFrame, double amplitude, double refAmplitude)
{
    placeEncoders(mView->config(), placed, indexFrame, scanFrame);
    placed->amplitude()->setValue(zel::datatype::Amplitude(found ? amplitude : 0.0));
    if (!found)
        placed->invalidate();
    if (reference)
        reference->refAmplitude()->setValue(zel::datatype::Percent(found ? refAmplitude : 0.0));
}

void YViewCursor::fillRawPeak(zel::session::Peak* raw)
{
    if (!mKeptLatestPeak || !raw)
        return;
    try {
        const PeakResult r = mLatestPeak;
        placeResult(raw, r);
        writeRawPlace(raw, raw, r.found, r.indexFrame, r.scanFrame, r.amplitude, r.refAmplitude);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't give the raw Peak its result: ") + e.message());
    }
}

bool YViewCursor::writeRawPeak(const bool& isFlank, const bool& found, CursorPos* target, const int& indexFrame,
    const int& scanFrame, const double& amplitude, const double& refAmplitude)
{
    bool publishNow = false;
    try {
        Transaction guard;
        writeRawLeaves(isFlank, found, target, indexFrame, scanFrame, amplitude, refAmplitude);
        (isFlank ? mFlankPending : mPeakPending).store(true);
        zel::config::Config* config = mView->config();
        publishNow = config->userState()->value().toInt() == zel::enums::UserState::Pause
            || config->analysis()->value().value();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't update raw Peak in paramsys: ") + e.message());
        return false;
    }
    if (publishNow)
        updatePeakFlankPos();
    return true;
}

// --- the publication ---

void YViewCursor::updatePeakFlankPos()
{
    if (publishHeld())
        mView->askForWidgetUpdate();
}

bool YViewCursor::publishHeld()
{
    // The raw results first, as a frame wrote them before its peak was
    // published.
    writeRawResults();
    // Idle ticks take no transaction.
    if ((!mPeakPending.load() && mPeakNewer.load()) || (!mFlankPending.load() && mFlankNewer.load())) {
        try {
            Transaction guard;
            holdLatest(false);
            holdLatest(true);
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("Can't hold the newest peak: ") + e.message());
        }
    }
    // The labels a paint drew show what was published then: a publication
    // with no frame after it (the device stopped, the view idle) is drawn
    // again, or the label keeps an older reading than the header.
    bool published = false;
    if (mPeakPending.exchange(false)) {
        published = true;
        try {
            Transaction guard;
            zel::config::Config* config = mView->config();
            Cursor* cursor = sessionCursor();
            const PeakResult r = mPeakResult;
            writeIfChanged(cursor->peakFound(), zel::BaseType<bool>(r.found || mFlankResult.found));
            zel::session::Peak* peak = cursor->peak();
            placeEncoders(config, peak, r.indexFrame, r.scanFrame);
            placeResult(peak, r);
            if (!r.found) {
                peak->amplitude()->setValue(zel::datatype::Amplitude(0.0));
                peak->refAmplitude()->setValue(zel::datatype::Percent(0.0));
                peak->invalidate();
            } else {
                peak->amplitude()->setValue(zel::datatype::Amplitude(r.amplitude));
                peak->refAmplitude()->setValue(zel::datatype::Percent(r.refAmplitude));
            }
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("Can't update Peak in paramsys: ") + e.message());
        } catch (...) {
            zel::logger::error(QStringLiteral("Can't update Peak in paramsys, unknown exception"));
        }
    }
    if (mFlankPending.exchange(false)) {
        published = true;
        try {
            Transaction guard;
            zel::config::Config* config = mView->config();
            auto* gate = dynamic_cast<zel::session::Gate*>(sessionCursor());
            if (!gate)
                throw zel::Exception(QStringLiteral("the cursor is no gate"), zel::Exception::SeverityError);
            const PeakResult r = mFlankResult;
            // The peak published before this flank counted the previous one.
            writeIfChanged(gate->peakFound(), zel::BaseType<bool>(r.found || mPeakResult.found));
            CursorPos* flank = gate->flank();
            placeEncoders(config, flank, r.indexFrame, r.scanFrame);
            placeResult(flank, r);
            if (!r.found) {
                flank->amplitude()->setValue(zel::datatype::Amplitude(0.0));
                flank->invalidate();
            } else {
                flank->amplitude()->setValue(zel::datatype::Amplitude(r.amplitude));
            }
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("Can't update Flank in paramsys: ") + e.message());
        } catch (...) {
            zel::logger::error(QStringLiteral("Can't update Flank in paramsys, unknown exception"));
        }
    }
    return published;
}

bool YViewCursor::peakFound() const
{
    Transaction guard(true);
    if (mPeakPending.load())
        return mPeakResult.found;
    return sessionCursor()->peakFound()->value().value();
}

void YViewCursor::adjustIndexEncoderPos(CursorPos* p)
{
    try {
        Transaction guard;
        if (!p->cursorWasPositioned())
            return;
        const QVector<zel::config::Scan::InterExitPoint>& exits = mView->scan()->focalLaws().interExitPointList()->value();
        if (exits.isEmpty())
            return;
        const double xs[] = {exits.first().startPathPoint.x(), exits.first().stopPathPoint.x(),
            exits.last().startPathPoint.x(), exits.last().stopPathPoint.x()};
        const double lo = *std::min_element(std::begin(xs), std::end(xs));
        const double hi = *std::max_element(std::begin(xs), std::end(xs));
        const double s = mView->config()->encoders()->indexAxis()->step()->value().value();
        // No index step: nothing to correct.
        if (s == 0.0)
            return;
        const int frame = p->indexFrame()->value().value();
        const double absolute = p->xScan()->value().value() + s * frame;
        int a = 0;
        int b = 0;
        int m = 0;
        if (!nearest((absolute - lo) / s, a) || !nearest((absolute - hi) / s + 1.0, b)
            || !nearest((absolute - (lo + (hi - lo) * 0.5)) / s + 0.5, m))
            return;
        if ((a == b && b == m) || frame < b || frame > a) {
            p->xScan()->setValue(zel::datatype::Position(p->xScan()->value().value() - s * (m - frame)));
            p->indexFrame()->setValue(zel::datatype::IntegerIndex(m));
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("exception in adjustIndexEncoderPos: ") + e.message());
    }
}
