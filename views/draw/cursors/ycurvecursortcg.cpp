/*
 * Draws the TCG curve of the master beam with its markers, gain text and reference lines, and lets
 * its points be edited or acquired from a gate's echo. Parameter changes are copied into members
 * by paramChanged(), and positions are rebuilt by setPosFromData(), mostly from draw(). Key and
 * mouse moves pass through editSelectedPoint(), which realizes the curve first. An acquisition
 * starts in startPointAcquisition() and is refined by a single-shot timer that measures the echo
 * again after each new gain, up to a third step.
 */
#include "views/draw/cursors/ycurvecursortcg.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/curves/tcgcurve.h"
#include "config/curves/tcgcurvelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionbudget.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/wizardtcgparams.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPainter>

#include <cmath>

using zel::param::Transaction;
using Wizard = zel::enums::wizard::TcgWizardType;

namespace {

const QRgb kCyan = qRgb(0, 255, 255);

// The gain text on the view's background: cyan on the dark one, dark cyan on
// the white one of the "High Contrast" interface, where cyan does not show.
QColor gainTextColor(CursorHost* view)
{
    // Without a drawer the background is taken as black, which gives the cyan text. The split is
    // at a grey value of 128.
    Y2dDrawer* drawer = view->renderData().drawer();
    const QRgb background = drawer ? y2dBackgroundColor(drawer) : qRgb(0, 0, 0);
    return qGray(background) < 128 ? QColor(kCyan) : QColor(0, 128, 128);
}
const QRgb kGreen = qRgb(0, 255, 0);
// Stands for a column beyond the last one.
constexpr int kBeyondLastColumn = 999999;

} // namespace

// Leaves that only move the curve go to needToRefresh(); those with a copy in a member go to
// paramChanged(). The copies are also filled here, because a connection reports only later
// changes.
YCurveCursorTcg::YCurveCursorTcg(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YCurveCursor(layoutId, view, axes, zel::enums::CursorType::TCGCursor)
{
    // As a child the timer follows the cursor if it is moved to another thread. As a member it is
    // destroyed before the QObject base and leaves the child list by itself, so it is not deleted
    // twice.
    mAcqTimer.setParent(this);
    // Each acquisition step has to start the timer again; a timeout handler that returns early
    // thereby ends the acquisition.
    mAcqTimer.setSingleShot(true);
    connect(&mAcqTimer, &QTimer::timeout, this, &YCurveCursorTcg::timerTryAddPoint);
    Transaction guard;
    zel::config::Scan* scan = viewScan();
    zel::config::wizard::tcg::common::Params* tcg = scan->tcg().tcg();
    scan->tcg().tcgCurveList()->connectAffectedTo(this, SLOT(needToRefresh()));
    tcg->interpolate()->connectAffectedTo(this, SLOT(needToRefresh()));
    mView->viewEntry()->options()->viewInCalibration()->connectAffectedTo(this, SLOT(paramChanged()));
    tcg->active()->connectAffectedTo(this, SLOT(paramChanged()));
    tcg->hidden()->connectAffectedTo(this, SLOT(paramChanged()));
    scan->gain().refAmplitude()->connectAffectedTo(this, SLOT(paramChanged()));
    tcg->refTolerance()->connectAffectedTo(this, SLOT(paramChanged()));
    mCalibration.store(mView->viewEntry()->options()->viewInCalibration()->variantValue().toBool());
    setShown(tcg->active()->value().value());
    mHidden.store(tcg->hidden()->value().value());
    mRefAmplitude = scan->gain().refAmplitude()->value().value();
    mTolerance = tcg->refTolerance()->value().value();
    mReferenceLinesStale = true;
}

YCurveCursorTcg::~YCurveCursorTcg()
{
    mAcqTimer.stop();
}

zel::config::TCGCurveList* YCurveCursorTcg::tcgList() const
{
    return viewScan()->tcg().tcgCurveList();
}

int YCurveCursorTcg::wizardType() const
{
    return viewScan()->tcg().tcg()->wizardType()->variantValue().toInt();
}

// Refreshes all copied settings in one transaction, so that they belong to the same state, and
// marks both the reference lines and the positions stale. The repaint is requested after the
// lambda, when the transaction is closed.
void YCurveCursorTcg::paramChanged()
{
    zel::logger::logExceptions(QStringLiteral("YCurveCursorTcg::paramChanged"), [this] {
        Transaction guard(true);
        zel::config::Scan* scan = viewScan();
        zel::config::wizard::tcg::common::Params* tcg = scan->tcg().tcg();
        mCalibration.store(mView->viewEntry()->options()->viewInCalibration()->variantValue().toBool());
        mRefAmplitude = scan->gain().refAmplitude()->value().value();
        mReferenceLinesStale = true;
        mTolerance = tcg->refTolerance()->value().value();
        mHidden.store(tcg->hidden()->value().value());
        setShown(tcg->active()->value().value());
        mNeedsRefresh.store(true);
    });
    mView->askForWidgetUpdate();
}

// This cursor publishes no measurements, so a rebuild only clears the list.
void YCurveCursorTcg::rebuildMeasurementList()
{
    zel::logger::logExceptions(QStringLiteral("YCurveCursorTcg::rebuildMeasurementList"), [this] { clearMeasurements(); });
}

// Editing needs a shown curve, a view in calibration, the manual wizard and the analysis setting
// off. The two flags are tested first because they need no transaction. A failing look-up is
// logged and counts as not editable.
bool YCurveCursorTcg::isEditable()
{
    if (!mShown.load() || !mCalibration.load())
        return false;
    try {
        Transaction guard(true);
        return tcgList() && wizardType() == Wizard::Manual && !mView->config()->analysis()->value().value();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YCurveCursorTcg::isEditable: ") + e.message());
    }
    return false;
}

// Maps a gain from -mHalfRange to +mHalfRange onto the view's amplitude codes, with 0 dB in the
// middle. With a half range of 20 and 400 levels, 5 dB gives (5 + 20) * 10 = 250.
int YCurveCursorTcg::gainCode(double gain) const
{
    const double m = mView->scanData().amplitudeLevels() / (2.0 * mHalfRange);
    return int(std::trunc((gain + mHalfRange) * m));
}

QPoint YCurveCursorTcg::mapCode(int column, int code) const
{
    ViewDataPoint p;
    p.sample = column;
    p.value = code;
    mView->dataPointToPixel(p);
    return QPoint(p.x, p.y);
}

QPoint YCurveCursorTcg::mapGain(int column, double gain) const
{
    return mapCode(column, gainCode(gain));
}

// Waits two frame durations with 5 ms added to each, and at least 200 ms, so that the echo can be
// measured at the new gain. 20000 µs gives 200 ms, 200000 µs gives 410 ms.
int YCurveCursorTcg::acquisitionIntervalMs(double frameDurationUs)
{
    return 2 * qMax(100, int(std::trunc(frameDurationUs / 1000.0 + 5.0)));
}

// A plus sign is added for gains above zero only: "+6.0 dB", "0.0 dB", "-3.5 dB".
QString YCurveCursorTcg::gainText(double gain)
{
    return (gain > 0.0 ? QStringLiteral("+") : QString())
        + QCoreApplication::translate("YCurveCursorTcg", "%1 dB").arg(gain, 0, 'f', 1, QLatin1Char(' '));
}

void YCurveCursorTcg::rebuildReferenceLines()
{
    mReferenceLines.clear();
    const int n = mView->scanData().amplitudeLevels();
    // The order matters: draw() takes every third line, starting at the first, for the reference.
    // With 256 levels, a reference of 80 and a tolerance of 5, the codes are 204, 217 and 192.
    const double levels[3] = {mRefAmplitude, mRefAmplitude + mTolerance, mRefAmplitude - mTolerance};
    for (double p : levels) {
        const int c = int(std::trunc(n * p / 100.0));
        const QPoint left = mapCode(0, c);
        mReferenceLines.append(QLine(left, mapCode(kBeyondLastColumn, c)));
    }
    // If the rectification cannot be read, the failure is logged and only the positive lines are
    // drawn.
    bool unrectified = false;
    try {
        Transaction guard(true);
        unrectified = viewScan()->gain().signalRectification()->variantValue().toInt() == 0;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YCurveCursorTcg::rebuildReferenceLines: ") + e.message());
    }
    if (unrectified) {
        // The negative half as the view stores it: 16-bit two's complement.
        for (double p : levels) {
            // With 256 levels, -80 % is cut to -204 and becomes 65332 as an unsigned 16-bit code.
            const int c = int(quint16(qint16(int(std::trunc(n * -p / 100.0)))));
            const QPoint left = mapCode(0, c);
            mReferenceLines.append(QLine(left, mapCode(kBeyondLastColumn, c)));
        }
    }
    mReferenceLinesStale = false;
}

// Rebuilds the reference lines, then the scale, the line through the visible points, and the
// markers with their hot zones. The scale must come before the mapping because mapGain() depends
// on mHalfRange.
void YCurveCursorTcg::setPosFromData()
{
    mNeedsRefresh.store(false);
    mPointVertices.clear();
    rebuildReferenceLines();
    if (!mShown.load())
        return;
    Transaction guard(true);
    zel::config::TCGCurveList* list = tcgList();
    if (!list)
        return;
    QMutexLocker lock(&cursorMutex);
    mHotZones.clear();
    zel::config::CurveObj<zel::config::TcgCurve>* entry = list->curveObj(masterFocalLaw());
    if (!entry)
        return;
    mDashed.store(entry->interpolated);
    const zel::config::Curve::Points visible = entry->curve.visiblePoints(int(list->sampleQty()));
    for (const zel::config::Curve::Point& p : visible) {
        // Gains lie on a 0.1 dB grid (3.2 is stored as 32 x 0.1): a gain at
        // the threshold keeps the scale.
        while (mGrowthThreshold < std::fabs(p.value) - 1e-9) {
            // Threshold and half range double together, so their ratio stays the same. From 20 and
            // 25, a gain of 45 leads to 80 and 100. Neither is reduced here, so the scale does not
            // jump back when a point is lowered.
            mGrowthThreshold *= 2.0;
            mHalfRange *= 2.0;
        }
    }
    for (const zel::config::Curve::Point& p : visible) {
        const QPoint px = mapGain(p.sample, p.value);
        if (px.x() != -1 && px.y() != -1)
            mPointVertices.append(px);
    }
    if (!visible.isEmpty()) {
        // The curve continues level to both sides: the first visible gain back to column 0 and the
        // last one on past the right end. draw() joins these ends to the outer vertices.
        mLeftEdge = mapGain(0, visible.first().value);
        mRightEdge = mapGain(kBeyondLastColumn, visible.last().value);
    }
    mPointMarkers.clear();
    const bool manual = wizardType() == Wizard::Manual;
    const int s = mTargetHalfSize;
    const zel::config::Curve::Points& points = entry->curve.points();
    // Markers are made for all points, on the view or not, so a marker's index is also its point's
    // index. Selection, dragging and deletion rely on this.
    for (int i = 0; i < points.size(); ++i) {
        const QPoint m = mapGain(points.at(i).sample, points.at(i).value);
        mPointMarkers.append(m);
        if (manual) {
            // Only the manual wizard offers grab zones. The zone carries the point index that
            // mouseMoveTo() receives.
            HotZone zone;
            zone.grabMode = GrabPointUnderPointer;
            zone.polygon = QPolygon(QRect(QPoint(m.x() - s, m.y() - s), QPoint(m.x() + s, m.y() + s)));
            zone.pointIndex = i;
            mHotZones.append(zone);
        }
    }
    int selected = mSelectedPoint.load();
    // Deleted points can leave the selection past the end; it is pulled back to the last marker,
    // or to 0 when there is none.
    if (selected >= mPointMarkers.size())
        selected = mPointMarkers.size() - 1;
    if (selected < 0)
        selected = 0;
    mSelectedPoint.store(selected);
}

// Brings stale data up to date before painting. A hidden curve shows only the "TCG" label, without
// reference lines. The painter's state is saved first, so a return added after that must restore
// it.
void YCurveCursorTcg::draw(QPainter* painter)
{
    if (!mShown.load() || !painter)
        return;
    painter->save();
    if (mReferenceLinesStale)
        rebuildReferenceLines();
    mColor = kCyan;
    // Set before the refresh below, because setPosFromData() sizes the hot zones with it.
    mTargetHalfSize = int(AppSetupValues::instance().cursorSetup.targetPixelSize);
    if (mNeedsRefresh.load())
        setPosFromData();
    if (mHidden.load()) {
        painter->setPen(QPen(QColor(kCyan), 0, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawText(QPointF(bufferWidth() - 45, 40.0), QCoreApplication::translate("YCurveCursorTcg", "TCG"));
        painter->restore();
        return;
    }
    {
        Transaction guard(true);
        zel::config::TCGCurveList* list = tcgList();
        zel::config::CurveObj<zel::config::TcgCurve>* entry = list ? list->curveObj(masterFocalLaw()) : nullptr;
        if (entry) {
            // Catches a curve whose points changed without a refresh request. The counts can be
            // compared because each point has a marker.
            if (entry->curve.pointCount() != mPointMarkers.size())
                setPosFromData();
            YCurveCursor::draw(painter);
            if (!mPointVertices.isEmpty()) {
                const int width = mIsCurrent ? 2 : int(AppSetupValues::instance().cursorSetup.lineWidth);
                painter->setPen(QPen(QColor(kCyan), width, mDashed.load() ? Qt::DashLine : Qt::SolidLine));
                painter->setBrush(Qt::NoBrush);
                painter->drawLine(mLeftEdge, mPointVertices.first());
                painter->drawLine(mRightEdge, mPointVertices.last());
                const int selected = mSelectedPoint.load();
                const zel::config::Curve::Points& points = entry->curve.points();
                // The selection is checked against markers and points alike, since both are
                // indexed with it. The constant-dB wizard shows no gain text.
                if (wizardType() != Wizard::ConstantDB && selected >= 0 && selected < mPointMarkers.size()
                    && selected < points.size()) {
                    painter->setPen(QPen(gainTextColor(mView), 0, Qt::SolidLine));
                    const QPoint& m = mPointMarkers.at(selected);
                    // The text goes up and left of the marker unless it would leave the view. A
                    // marker at (30, 15) would put it at (-10, 5), so it moves to (32, 27).
                    int tx = m.x() - 40;
                    int ty = m.y() - 10;
                    if (tx < 0)
                        tx = m.x() + 2;
                    if (m.y() - 19 <= 0)
                        ty = m.y() + 12;
                    painter->drawText(QPoint(tx, ty), gainText(points.at(selected).value));
                }
            }
        }
    }
    if (mCalibration.load()) {
        for (int i = 0; i < mReferenceLines.size(); ++i) {
            // The reference line dashed, the tolerance band solid.
            const bool reference = i % 3 == 0;
            painter->setPen(QPen(QColor(kGreen), 0, reference ? Qt::DashLine : Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawLine(mReferenceLines.at(i));
        }
    }
    painter->restore();
}

// Axis 1 follows the path in horizontal orientation and the gain in vertical; the other axis does
// the reverse. The gain direction is negated only in horizontal orientation. The key factor scales
// path steps alone and the product is cut, so direction 1 with factor 0.5 moves nothing.
void YCurveCursorTcg::moveByStep(int direction, int axis)
{
    const double factor = mView->keyStepFactor();
    const int path = int(std::trunc(direction * factor));
    if (mView->isHorizontalOrientation()) {
        if (axis == 1)
            moveCurrentPointPath(path);
        else
            moveCurrentPointValue(-direction);
    } else if (mView->isVerticalOrientation()) {
        if (axis == 1)
            moveCurrentPointValue(direction);
        else
            moveCurrentPointPath(path);
    }
}

// Called before points are changed. editSelectedPoint() goes on only if the entry is no longer
// marked interpolated afterwards.
void YCurveCursorTcg::makeCurrentCurveMeasured()
{
    Transaction guard;
    if (zel::config::TCGCurveList* list = tcgList())
        list->realizeCurve(masterFocalLaw());
    mNeedsRefresh.store(true);
}

void YCurveCursorTcg::moveCurrentPointValue(int steps)
{
    editSelectedPoint([steps](zel::config::TcgCurve& curve, int point) { curve.movePointValue(point, steps); });
}

void YCurveCursorTcg::moveCurrentPointPath(int samples)
{
    editSelectedPoint([samples](zel::config::TcgCurve& curve, int point) { curve.movePointPath(point, samples); });
}

// The common path of gain and path moves: it checks selection and permission, realizes the curve
// and runs the edit inside the same transaction. Moves outside the manual wizard, or for a beam
// without an entry, change nothing.
void YCurveCursorTcg::editSelectedPoint(const std::function<void(zel::config::TcgCurve&, int)>& edit)
{
    const int selected = mSelectedPoint.load();
    if (selected == -1 || !isEditable())
        return;
    Transaction guard;
    zel::config::TCGCurveList* list = tcgList();
    if (wizardType() != Wizard::Manual || !list->curveObj(masterFocalLaw()))
        return;
    makeCurrentCurveMeasured();
    // Looked up again, since realizing the curve may have changed the entry. One that is still
    // interpolated is left alone.
    zel::config::CurveObj<zel::config::TcgCurve>* entry = list->curveObj(masterFocalLaw());
    if (entry && !entry->interpolated)
        edit(entry->curve, selected);
    mNeedsRefresh.store(true);
}

// Sizes of zero are refused first because the position is divided by them. The path follows the
// pointer directly, while the gain moves by two steps per event towards it and rests once marker
// and pointer are level.
void YCurveCursorTcg::mouseMoveTo(const int& grabMode, int x, int y, int pointIndex)
{
    if (grabMode != GrabPointUnderPointer || bufferWidth() <= 0 || bufferHeight() <= 0)
        return;
    try {
        Transaction guard;
        const int w = bufferWidth();
        const int h = bufferHeight();
        x = qBound(0, x, w);
        y = qBound(0, y, h);
        mView->mirrorPoint(x, y);
        const double xv = horizontalValueAt(double(x) / w);
        const double yv = verticalValueAt(double(y) / h);
        // Stored before the moves because they act on the selected point, not on an index passed
        // to them.
        mSelectedPoint.store(pointIndex);
        zel::config::TCGCurveList* list = tcgList();
        zel::config::TcgCurve* curve = list ? list->curveForFocalLaw(masterFocalLaw()) : nullptr;
        if (!curve || pointIndex < 0 || pointIndex >= curve->pointCount() || pointIndex >= mPointMarkers.size())
            return;
        const int current = curve->points().at(pointIndex).sample;
        // Copied before the edits, so the gain direction is judged from where the marker stood at
        // the start of this event.
        const QPoint marker = mPointMarkers.at(pointIndex);
        if (mView->horizontalAxis().kind() == zel::enums::Axis::MetalPath) {
            moveCurrentPointPath(list->sampleOfPath(xv) - current);
            const int yFlipped = h - y;
            if (marker.y() < yFlipped)
                moveCurrentPointValue(-2);
            else if (marker.y() > yFlipped)
                moveCurrentPointValue(2);
        } else if (mView->verticalAxis().kind() == zel::enums::Axis::MetalPath) {
            moveCurrentPointPath(list->sampleOfPath(yv) - current);
            if (marker.x() < x)
                moveCurrentPointValue(2);
            else if (marker.x() > x)
                moveCurrentPointValue(-2);
        }
    } catch (...) {
        zel::logger::error(QStringLiteral("unhandled error in void YCurveCursorTcg::mouseMoveTo"));
    }
}

// Positions are rebuilt at once rather than at the next draw, so that markers and points agree in
// number as soon as this returns.
void YCurveCursorTcg::deleteCurrentPoint()
{
    const int selected = mSelectedPoint.load();
    if (selected == -1 || !isEditable())
        return;
    Transaction guard;
    zel::config::TcgCurve* curve = tcgList()->curveForFocalLaw(masterFocalLaw());
    if (!curve)
        return;
    curve->removePoint(selected);
    tcgList()->statusFollowsPoints();
    selectPreviousPoint();
    setPosFromData();
    mNeedsRefresh.store(true);
}

void YCurveCursorTcg::addPointAfterLast()
{
    Transaction guard;
    makeCurrentCurveMeasured();
    zel::config::TcgCurve* curve = tcgList()->curveForFocalLaw(masterFocalLaw());
    if (!curve)
        return;
    // An empty curve first gets a point of 0 dB at sample 0, so appendPoint() has a point to
    // continue from.
    if (curve->pointCount() == 0)
        curve->addPointAtSample(0, 0.0);
    mSelectedPoint.store(curve->appendPoint());
    tcgList()->statusFollowsPoints();
    mNeedsRefresh.store(true);
}

void YCurveCursorTcg::clearCurve()
{
    if (!isEditable())
        return;
    Transaction guard;
    makeCurrentCurveMeasured();
    if (zel::config::TcgCurve* curve = tcgList()->curveForFocalLaw(masterFocalLaw()))
        curve->clearPoints();
    tcgList()->statusFollowsPoints();
    mNeedsRefresh.store(true);
}

// Takes the gate's echo as a new point and returns an empty string, or a message for the user when
// it cannot. One acquisition runs at a time, because gate, sample and step results are kept in
// members.
QString YCurveCursorTcg::startPointAcquisition(zel::session::Cursor* gate)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("YCurveCursorTcg", text); };
    if (!gate)
        return tr("Unable to add TCG point, no reference gate found.");
    // Written before the raw peak is read, so that the check below uses current results.
    mView->writeCursorRawResults();
    Transaction guard;
    // Without an echo there is no gain that brings it to the reference.
    const QString noPeak = tr("Unable to add TCG point, no peak was detected in the reference gate %1.")
                               .arg(gate->shortName()->value().value());
    if (!gate->rawPeakFound()->value().value())
        return noPeak;
    if (mAcqTimer.isActive())
        return tr("Unable to add TCG point, the previous point is still being acquired.");
    zel::session::Peak* peak = gate->rawPeak();
    const int sample = peak->sample()->variantValue().toInt();
    const double a0 = std::fabs(peak->amplitude()->value().value());
    // Written so that a NaN is refused as well as zero; the logarithm below needs a positive
    // amplitude.
    if (!(a0 > 0.0))
        return noPeak;
    mAcqGate = gate;
    makeCurrentCurveMeasured();
    zel::config::TcgCurve* curve = tcgList()->curveForFocalLaw(masterFocalLaw());
    if (!curve) {
        mAcqGate = nullptr;
        return tr("Unable to add TCG point, the scan keeps no TCG curve for this beam.");
    }
    const double g0 = curve->gainAtSample(sample);
    // The gain at this sample plus the decibels missing to the reference. An echo at 40 % with a
    // reference of 80 % and 10 dB on the curve gives 6.02 + 10 = 16.02 dB.
    const double g1 = 20.0 * std::log10(mRefAmplitude / a0) + g0;
    // An empty curve also gets a first point with the same gain.
    if (curve->pointCount() == 0)
        curve->addPoint(0.0, 0, g1);
    // Slot 0 holds the state before any correction; the first timeout compares its measurement
    // with it.
    mStepGains[0] = g0;
    mStepAmplitudes[0] = a0;
    addAcquisitionStep(sample, g1, 1);
    if (zel::config::TcgCurve* after = tcgList()->curveForFocalLaw(masterFocalLaw())) {
        if (!after->isConstantGain())
            after->resetToFirstGain();
    }
    return QString();
}

// Puts the gain on the curve at the acquired sample, selects the point and starts the wait for the
// next measurement. Steps 1 and 2 start the timer; step 3 sets its gain and ends the acquisition.
void YCurveCursorTcg::addAcquisitionStep(int sample, double gain, int step)
{
    Transaction guard;
    makeCurrentCurveMeasured();
    mAcqStep = step;
    mAcqSample = sample;
    mStepGains[std::size_t(qBound(0, step, 3))] = gain;
    zel::config::TcgCurve* curve = tcgList()->curveForFocalLaw(masterFocalLaw());
    if (curve) {
        mSelectedPoint.store(curve->addPointAtSample(sample, gain));
        tcgList()->statusFollowsPoints();
    }
    mNeedsRefresh.store(true);
    if (step > 2)
        return;
    const double d = mView->config()->inspection()->frameAcqDuration()->value().value();
    mAcqTimer.start(acquisitionIntervalMs(d));
}

// Measures the echo at the last gain and derives the next one. Each early return ends the
// acquisition, as the timer is not started again, and the point keeps the gain it has.
void YCurveCursorTcg::timerTryAddPoint()
{
    zel::logger::logExceptions(QStringLiteral("YCurveCursorTcg::timerTryAddPoint"), [this] {
        mView->writeCursorRawResults();
        Transaction guard;
        // A closed file ends the acquisition with the look-up's error line.
        tcgList();
        if (!mAcqGate || !mAcqGate->rawPeakFound()->value().value())
            return;
        // Kept within 1 to 3, so that slot i and its predecessor both exist.
        const int i = qBound(1, mAcqStep, 3);
        const double amplitude = std::fabs(mAcqGate->rawPeak()->amplitude()->value().value());
        mStepAmplitudes[std::size_t(i)] = amplitude;
        const double previous = mStepAmplitudes[std::size_t(i - 1)];
        // A lost echo ends it: its logarithm has no value.
        if (!(amplitude > 0.0) || !(previous > 0.0))
            return;
        const double dA = amplitude - previous;
        if (dA == 0.0)
            return;
        const double dG = mStepGains[std::size_t(i)] - mStepGains[std::size_t(i - 1)];
        // A last gain change of 0.1 dB or less counts as settled. This also keeps zero out of the
        // division below.
        if (std::fabs(dG) <= 0.1)
            return;
        double c = 0.0;
        // When the echo moved away from the reference instead of towards it, the gain is only
        // nudged by 0.1 dB. With a reference of 80, a fall from 40 to 35 gives +0.1.
        if (mRefAmplitude > previous && dA < 0.0)
            c = 0.1;
        else if (mRefAmplitude < previous && dA > 0.0)
            c = -0.1;
        else
            c = (20.0 * std::log10(amplitude / previous) / dG) * 20.0 * std::log10(mRefAmplitude / amplitude);
        addAcquisitionStep(mAcqSample, mStepGains[std::size_t(i)] + c, i + 1);
    });
}
