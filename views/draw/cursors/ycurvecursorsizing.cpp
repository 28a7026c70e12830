/*
 * Turns a sizing curve into pixels for drawing and measures the echoes of the current A-scan
 * against it. setPosFromData() fills the point, marker and polyline lists from the scan's curve,
 * and draw() runs it first when a refresh is pending. Separately, calculatePeaks() searches a
 * slice for peak and flank and stores both, or stores that there is none. The search and the
 * gates' percentage readings share the curve looked up by frameCurve(), which is kept for one
 * transaction. Gain changes only mark the drawing stale.
 */
#include "views/draw/cursors/ycurvecursorsizing.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursormeasurementleaves.h"
#include "views/draw/cursors/referencelevel.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/viewscandata.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "paramsys/leafref.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPainter>

#include <cmath>
#include <limits>

using zel::param::Transaction;

namespace {

// Upper limit of the sample index used on a curve's table rows. The rows are read by plain
// indexing, so this must not exceed their length.
constexpr int kTableSamples = 8192;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kOrange = qRgb(255, 160, 0);
const QRgb kYellow = qRgb(255, 255, 0);

// Label endings put after the gate's short name for the flank's depth, true depth, path and
// surface position; rebuildMeasurementList() appends them.
const QString kFlankDepth = QStringLiteral(" / ") + QChar(0x21D3);
const QString kFlankTrueDepth = QStringLiteral(" / ") + QChar(0x21D3) + QLatin1Char(' ') + QChar(0x22BB);
const QString kFlankPath = QStringLiteral(" / ") + QChar(0x21D8);
const QString kFlankSurface = QStringLiteral(" / ") + QChar(0x21D2);

// The curve cursor's dB reading: the peak's, with a help that says at which
// gain it is read and where the curve is drawn.
class CurveReadingRef : public zel::param::LeafRef<zel::datatype::Gain>
{
public:
    using LeafRef::LeafRef;
    // The translation context is given by name because the cursor template has no meta-object to
    // supply one. Renaming the context or editing the text detaches existing translations.
    QString helpString() const override
    {
        return QCoreApplication::translate("YCurveCursorSizing",
            "The echo against the curve at the reference gain, compensated for the gain above it. With "
            "reference correction off the curve is drawn at the reference gain.");
    }
};

// The scan's curve list of a kind, as curveList() of its cursor gives it:
// the frame's search reaches it through the scan the frame found.
zel::config::CurveList<zel::config::DacCurve>* curveListOf(zel::config::Scan* scan, const zel::config::DacCurve*)
{
    // Reached by overload: the second argument is only there for its type, which picks the DAC or
    // the DGS list.
    return scan->dac().dacCurveList();
}
zel::config::CurveList<zel::config::DGSCurve>* curveListOf(zel::config::Scan* scan, const zel::config::DGSCurve*)
{
    return scan->dgs().dgsCurveList();
}

} // namespace

// Connects the three gain leaves that amplitudeScale() reads to needToRefresh(), so a drawn curve
// that follows the gain is mapped again when one of them changes. The sub-curve colours start as
// red, orange, yellow until chooseSubCurveColors() ranks the values.
template <class T>
YCurveCursorSizing<T>::YCurveCursorSizing(
    int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, const zel::enums::CursorType::E& cursorType)
    : YCurveCursor(layoutId, view, axes, cursorType)
    , mSubColors { { kRed, kOrange, kYellow } }
{
    Transaction guard;
    zel::config::Scan* scan = viewScan();
    scan->gain().gain()->connectAffectedTo(this, SLOT(needToRefresh()));
    scan->gain().gainRef()->connectAffectedTo(this, SLOT(needToRefresh()));
    // The software gain raises the echoes as the set-up gain does: a curve
    // that follows the gain follows it too.
    scan->gain().softwareGain()->connectAffectedTo(this, SLOT(needToRefresh()));
}

template <class T> YCurveCursorSizing<T>::~YCurveCursorSizing() = default;

// Gives the amplitude codes per percent. With 200 levels that is 2 codes per percent; if the curve
// follows the gain, with a reference gain of 40 dB, a set-up gain of 43 and a software gain of 3,
// the 6 dB difference multiplies it by about 1.995, giving 3.99.
template <class T> double YCurveCursorSizing<T>::amplitudeScale(zel::config::Scan* scan) const
{
    double scale = mView->scanData().amplitudeLevels() * 0.01;
    if (followsGain()) {
        // The gain the echoes stand at: the set-up's and the software's.
        const double gain = scan->gain().gain()->value().value() + scan->gain().softwareGain()->value().value();
        scale *= std::pow(10.0, (gain - scan->gain().gainRef()->value().value()) / 20.0);
    }
    return scale;
}

// The value is cut towards zero to a whole code before the view maps it. The result may lie off
// the view, so callers test it with onView() before keeping it.
template <class T> QPoint YCurveCursorSizing<T>::mapValue(const T& curve, int sample, double amplitude, double scale) const
{
    ViewDataPoint p;
    p.sample = sample;
    p.value = int(std::trunc(amplitude * scale * curve.offsetCurveFactor(sample)));
    mView->dataPointToPixel(p);
    return QPoint(p.x, p.y);
}

// Ranks sub-curves by value, not by index: for distinct values the highest is red, the lowest
// yellow and one in between orange. Values 50, 100 and 25 give orange, red and yellow. A single
// sub-curve is red. Entries beyond the quantity keep their earlier colour.
template <class T> void YCurveCursorSizing<T>::chooseSubCurveColors(const T& curve)
{
    const quint8 n = curve.subCurveQty();
    const double v0 = curve.subCurveValue(0);
    const double v1 = curve.subCurveValue(1);
    const double v2 = curve.subCurveValue(2);
    if (n == 1) {
        mSubColors[0] = kRed;
    } else if (n == 2) {
        const bool secondGreater = v1 > v0;
        mSubColors[0] = secondGreater ? kYellow : kRed;
        mSubColors[1] = secondGreater ? kRed : kYellow;
    } else if (n >= 3) {
        int yellow = 2;
        int red = 0;
        if (v1 > v0 && v2 > v0) {
            yellow = 0;
            red = v2 > v1 ? 2 : 1;
        } else if (v0 > v1 && v2 > v1) {
            yellow = 1;
            red = v2 > v0 ? 2 : 0;
        } else {
            yellow = 2;
            red = v1 > v0 ? 1 : 0;
        }
        for (int i = 0; i < 3; ++i)
            mSubColors[std::size_t(i)] = i == yellow ? kYellow : (i == red ? kRed : kOrange);
    }
}

// Rebuilds every drawn list from the configuration. The lists are cleared before the first early
// return, so a hidden cursor, a missing list or a beam without a curve leaves nothing old to draw.
// The transaction is opened before the cursor mutex is taken.
template <class T> void YCurveCursorSizing<T>::setPosFromData()
{
    // Cleared before the data is read, so that a refresh asked for meanwhile stays pending for the
    // next draw.
    mNeedsRefresh.store(false);
    Transaction guard(true);
    QMutexLocker lock(&cursorMutex);
    mPointVertices.clear();
    mPointMarkers.clear();
    mMarkerPoints.clear();
    mCurvePolyline.clear();
    for (int i = 0; i < 3; ++i) {
        mSubPolylines[std::size_t(i)].clear();
        mSubVertices[std::size_t(i)].clear();
    }
    if (!mShown.load())
        return;
    List* list = curveList();
    if (!list)
        return;
    const int focalLaw = masterFocalLaw();
    typename List::Entry* entry = list->curveObj(focalLaw);
    T* curve = list->curveForFocalLaw(focalLaw);
    if (!entry || !curve)
        return;
    mDashed.store(entry->interpolated);
    const double scale = amplitudeScale(viewScan());
    const zel::config::Curve::Points& points = curve->points();
    for (int i = 0; i < points.size(); ++i) {
        const QPoint p = mapValue(*curve, points.at(i).sample, points.at(i).value, scale);
        if (!onView(p))
            continue;
        // Both lists grow together: entry i of mMarkerPoints is the curve point behind marker i.
        // If points 0 and 1 are off the view, marker 0 stands for point 2.
        mPointVertices.append(p);
        mMarkerPoints.append(i);
    }
    // Capped at three, the size of the arrays for sub-curve vertices, polylines and colours.
    const quint8 subQty = qMin<quint8>(curve->subCurveQty(), 3);
    mSubCurveQty.store(subQty);
    for (quint8 i = 0; i < subQty; ++i) {
        for (const zel::config::Curve::Point& sp : *curve->subCurvePoints(i)) {
            const QPoint p = mapValue(*curve, sp.sample, sp.value, scale);
            if (onView(p))
                mSubVertices[i].append(p);
        }
    }
    chooseSubCurveColors(*curve);
    if (!points.isEmpty()) {
        // The polyline runs from the first point's sample up to, but not including, the last
        // one's, limited by the list's samples and the table length. Points at 100 and 9000 in a
        // list of 10000 samples read rows 100 to 8191.
        const int bound = int(qMin<quint32>(list->sampleQty(), quint32(kTableSamples)));
        const int from = qMax(0, points.first().sample);
        const int to = qMin(points.last().sample, bound);
        const auto fill = [&](const double* row, QVector<QPoint>& out) {
            for (int s = from; s < to; ++s) {
                // A negative entry marks a sample without a curve. Consecutive samples that fall
                // on the same pixel are stored once, which keeps the polyline short when many
                // samples share a column.
                if (row[s] < 0.0)
                    continue;
                const QPoint p = mapValue(*curve, s, row[s], scale);
                if (onView(p) && (out.isEmpty() || out.last() != p))
                    out.append(p);
            }
        };
        fill(curve->amplitudeTable(), mCurvePolyline);
        for (quint8 i = 0; i < subQty; ++i)
            fill(curve->subCurveTable(i), mSubPolylines[i]);
    }
    mPointMarkers = mPointVertices;
    int selected = mSelectedPoint.load();
    // Keeps the selection on an existing marker after points have left the view. With no markers
    // it ends at 0, not at -1, so the index alone does not prove that a marker exists.
    if (selected >= mPointMarkers.size())
        selected = mPointMarkers.size() - 1;
    if (selected < 0)
        selected = 0;
    mSelectedPoint.store(selected);
}

// Takes the mutex because setPosFromData() empties and refills the list under the same one.
template <class T> int YCurveCursorSizing<T>::curvePointOfMarker(int marker) const
{
    QMutexLocker lock(&cursorMutex);
    return marker >= 0 && marker < mMarkerPoints.size() ? mMarkerPoints.at(marker) : -1;
}

template <class T> void YCurveCursorSizing<T>::draw(QPainter* painter)
{
    if (mNeedsRefresh.load())
        setPosFromData();
    const QRgb colour = zel::param::Prefs::UIPalette::backgroundColor(zel::param::Prefs::currentUiPalette());
    drawCurve(painter, mPointVertices, mIsCurrent, colour, &mCurvePolyline);
    const int subQty = mSubCurveQty.load();
    for (int i = 0; i < subQty && i < 3; ++i)
        drawCurve(painter, mSubVertices[std::size_t(i)], false, mSubColors[std::size_t(i)],
            &mSubPolylines[std::size_t(i)]);
}

// Needs a shown cursor, an existing curve list and the analysis setting off. A failing look-up is
// logged and counts as not editable, so callers need not catch it.
template <class T> bool YCurveCursorSizing<T>::isEditable()
{
    if (!mShown.load())
        return false;
    try {
        Transaction guard(true);
        return curveList() && !mView->config()->analysis()->value().value();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YCurveCursorSizing::isEditable: ") + e.message());
    }
    return false;
}

template <class T> void YCurveCursorSizing<T>::moveByStep(int, int)
{
    zel::logger::info(QStringLiteral("Moving points of a sizing curve is not a permitted operation"));
}

// Has the list realize the master focal law's curve, the step clearCurve() takes before it touches
// points. Without a list only the refresh is requested.
template <class T> void YCurveCursorSizing<T>::makeCurrentCurveMeasured()
{
    Transaction guard;
    if (List* list = curveList())
        list->realizeCurve(masterFocalLaw());
    mNeedsRefresh.store(true);
}

// The list's status is updated after the points are gone, since it is to follow what remains.
// isEditable() has already established that a list exists.
template <class T> void YCurveCursorSizing<T>::clearCurve()
{
    if (!isEditable())
        return;
    Transaction guard;
    makeCurrentCurveMeasured();
    if (T* curve = curveList()->curveForFocalLaw(masterFocalLaw()))
        curve->clearPoints();
    curveList()->statusFollowsPoints();
    mNeedsRefresh.store(true);
}

// `index` is a sample of the curve and `offset` the shift from there to the slice: index 100 with
// offset 20 compares slice sample 120 with the curve at 100. The sum is formed in 64 bits so that
// it cannot overflow. 0 is returned wherever there is no reading.
template <class T>
double YCurveCursorSizing<T>::amplitudeInCurvePercent(const zel::datasource::Slice& samples, int index, int offset)
{
    Transaction guard(true);
    const FrameCurve& frame = frameCurve();
    T* curve = frame.curve;
    if (!curve || !frame.visible)
        return 0.0;
    // A curve reads only inside its table and the slice; a sample without
    // curve (-1) or a curve at 0 has no percentage.
    const qint64 at = qint64(offset) + index;
    if (index < 0 || index >= frame.bound || at < 0 || at >= qint64(samples.sampleQty()))
        return 0.0;
    const double row0 = curve->amplitudeTable()[index];
    if (!(row0 > 0.0))
        return 0.0;
    return referencelevel::percentAt(samples.at(quint32(at)), curve->offsetCurveFactor(index) * row0, frame.gainFactor);
}

// Tells only that the beam has a curve. It can be true while amplitudeInCurvePercent() gives 0,
// for instance when the curve has no visible points.
template <class T> bool YCurveCursorSizing<T>::hasCurve()
{
    Transaction guard(true);
    return frameCurve().curve != nullptr;
}

// Looks the curve up once per transaction id and then serves the stored copy. Id 0 never hits the
// store. The reference is to a member that the next look-up overwrites, and its pointers are meant
// for use within the transaction that filled it.
template <class T> const typename YCurveCursorSizing<T>::FrameCurve& YCurveCursorSizing<T>::frameCurve()
{
    const quint64 id = zel::param::Transaction::currentId();
    if (id == 0 || mFrameCurve.transaction != id) {
        FrameCurve c;
        zel::config::Scan* scan = mView->frameScan();
        c.list = curveListOf(scan, static_cast<const T*>(nullptr));
        c.focalLaw = frameMasterFocalLaw();
        c.curve = c.list ? c.list->curveForFocalLaw(c.focalLaw) : nullptr;
        // An echo is read against the curve at the gain it was calibrated
        // at, compensated by the gain above it, whether or not the drawn
        // curve follows the gain: the reflector of the calibration reads
        // 0 dB at any gain, as the figure an inspector sizes by.
        c.gainOffset = scan->gain().gainOffset()->value().value();
        c.gainFactor = referencelevel::gainFactor(c.gainOffset);
        if (c.curve) {
            c.visible = c.curve->visibleEnds(int(c.list->sampleQty()), c.firstVisible, c.lastVisible);
            c.bound = int(qMin<quint32>(c.list->sampleQty(), quint32(kTableSamples)));
        }
        c.transaction = id;
        mFrameCurve = c;
    }
    return mFrameCurve;
}

// The first argument of setPeakIndexed() selects the flank when true and the peak when false. Both
// are reset together, so no flank of an earlier frame remains beside a missing peak.
template <class T> void YCurveCursorSizing<T>::storeNoPeak()
{
    setPeakIndexed(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
    setPeakIndexed(true, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
}

template <class T>
void YCurveCursorSizing<T>::calculatePeaks(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType)
{
    YCurveCursor::calculatePeaks(slices, extractorType, cumulatorType);
    // Only the A-scan's pipeline gives one line of samples along the curve.
    if (extractorType != zel::datasource::BeamExtractorType
        || cumulatorType != zel::datasource::SingleCumulatorType)
        return;
    Transaction guard(true);
    // The frame's own search looks them up afresh; the gates searched after
    // it in the same hold reuse them.
    mFrameCurve.transaction = 0;
    const FrameCurve& frame = frameCurve();
    const int focalLaw = frame.focalLaw;
    T* curve = frame.curve;
    if (!curve)
        return;
    // The row of the lowest value, the curve's own at 100 %; of equal
    // values the last.
    int lowest = 0;
    double lowestValue = 100.0;
    // The stored quantity dates from the last setPosFromData(), while the curve may have changed
    // since; the smaller of the two keeps subCurveValue() within both.
    const quint8 subQty = qMin<quint8>(mSubCurveQty.load(), curve->subCurveQty());
    for (quint8 i = 0; i < subQty; ++i) {
        // Sub-curves at 50, 25 and 25 give row 3. One at 120 is passed over and the main curve,
        // row 0, stays the lowest.
        if (curve->subCurveValue(i) <= lowestValue) {
            lowestValue = curve->subCurveValue(i);
            lowest = i + 1;
        }
    }
    if (!frame.visible || slices.slices.isEmpty() || slices.slices.first().isNull()) {
        storeNoPeak();
        return;
    }
    const zel::datasource::Slice& slice = slices.slices.first();
    const int bound = frame.bound;
    // The echo is searched against the lowest curve as it was calibrated,
    // whatever the gain and whether or not the drawn curve follows it; the
    // value found is compensated for the gain. An echo that reaches no curve
    // leaves no peak, which reads no figure (never minus infinity).
    if (!mReach.holds(curve->revision(), lowest, bound)) {
        // The levels depend on the curve's revision, the chosen row and the bound, and are rebuilt
        // only when one of these differs. Row 0 is the main curve, so sub-curve i is row i + 1.
        const double* row0 = curve->amplitudeTable();
        mReach.build(curve->revision(), lowest, bound, row0,
            lowest == 0 ? row0 : curve->subCurveTable(quint8(lowest - 1)), curve->offsetCurvePositions(),
            T::sectionFactor);
    }
    const int from = qMax(0, frame.firstVisible);
    const int to = qMin(frame.lastVisible, bound);
    const int offset = mIftCulled.load() ? 0 : mIftOffset.load();
    const qint16* samples = slice.samples();
    const qint64 count = slice.sampleQty();
    // Only samples inside the slice are read: the offset can move the curve
    // partly before or past it.
    const int first = int(qMax<qint64>(from, -qint64(offset)));
    const int last = int(qMin<qint64>(to, count - offset));
    const CurveReachTable::Result found
        = first < last ? mReach.search(samples + (qint64(offset) + first), first, last) : CurveReachTable::Result();
    if (!found.found) {
        storeNoPeak();
        return;
    }
    const int peak = found.peak;
    const int flank = found.flank;
    // The frames come from the master cursor's first point and stay 0 without a master or a point.
    int indexFrame = 0;
    int scanFrame = 0;
    if (zel::session::Cursor* master = mView->frameMasterCursor()) {
        if (master->points()->count() > 0) {
            zel::session::CursorPos* p0 = (*master->points())[0];
            indexFrame = p0->indexFrame()->value().value();
            scanFrame = p0->scanFrame()->value().value();
        }
    }
    // Only this percentage is compensated for the gain. The amplitude stored with it is the sample
    // as it stands, scaled so that a code of 16376 gives 100. The flank gets no percentage of its
    // own.
    const double value = referencelevel::percentAt(samples[offset + peak], found.curve, frame.gainFactor);
    setPeakIndexed(false, true, nullptr, peak, focalLaw, indexFrame, scanFrame,
        samples[offset + peak] * 200.0 / 32752.0, value);
    setPeakIndexed(true, true, nullptr, flank, focalLaw, indexFrame, scanFrame,
        samples[offset + flank] * 200.0 / 32752.0, 0.0);
}

// Publishes the flank's readings and the peak's dB figure under names that begin with the gate's
// short name. If the session holds no gate by this cursor's name, a warning is logged and nothing
// is added to the list the base method left.
template <class T> void YCurveCursorSizing<T>::rebuildMeasurementList()
{
    YViewCursor::rebuildMeasurementList();
    zel::logger::logExceptions(QStringLiteral("YCurveCursorSizing::rebuildMeasurementList"), [this] {
        Transaction guard;
        auto* gate = dynamic_cast<zel::session::Gate*>(mView->session()->findCursorOrAnnotation(mName));
        if (!gate) {
            zel::logger::warnf("thread:\"%s\" - YCurveCursorSizing(): Can't access zel::session::Cursor, not "
                               "accessible or already deleted",
                zel::logger::threadName());
            return;
        }
        using cursormeasurements::addReference;
        zel::param::ParamList* pool = file()->measurementsPool();
        const QString s = gate->shortName()->value().value();
        zel::session::CursorPos* f = gate->flank();
        pool->beginChildrenChange();
        try {
            mMeasurements.append(addReference<zel::datatype::Amplitude>(
                pool, s + QStringLiteral("flankAmp"), s + QStringLiteral(" / %"), f->amplitude()));
            mMeasurements.append(addReference<zel::datatype::Position>(
                pool, s + QStringLiteral("flankDepthNonCorr"), s + kFlankDepth, f->zUser()));
            mMeasurements.append(addReference<zel::BaseType<QString>>(
                pool, s + QStringLiteral("flankDepthCorr"), s + kFlankTrueDepth, f->trueDepthString()));
            mMeasurements.append(addReference<zel::datatype::TravelLength>(
                pool, s + QStringLiteral("flankMP"), s + kFlankPath, f->metalPath()));
            mMeasurements.append(addReference<zel::datatype::Position>(
                pool, s + QStringLiteral("flankSurface"), s + kFlankSurface, f->xUser()));
            mMeasurements.append(new CurveReadingRef(pool, s + QStringLiteral("refDb"),
                cursormeasurements::shownLeaf<zel::datatype::Gain>(gate->peak()->refDb()), false,
                s + QStringLiteral(" ^ dB"), true, true));
        } catch (...) {
            // The pool's change bracket must be closed on this path too; the exception then goes
            // on to logExceptions().
            pool->endChildrenChange();
            throw;
        }
        pool->endChildrenChange();
        pool->sortChildrenByName();
    });
}

// The member bodies live in this source and the header declares both instantiations extern, so
// other sources link against these two. A further curve type needs a line here and a curveListOf()
// overload.
template class YCurveCursorSizing<zel::config::DacCurve>;
template class YCurveCursorSizing<zel::config::DGSCurve>;
