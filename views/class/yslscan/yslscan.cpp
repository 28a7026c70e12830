/*
 * Shows the samples of a sectorial or linear scan in a zoomable graphics scene. A change of the
 * focal laws rebuilds a grid of sample positions and an image with one pixel per sample; render
 * stages colour the data, copy the colours into that image in place and queue a viewport repaint.
 * The data-feed lock guards the image between the GUI thread, which replaces it, and the stages,
 * which write it, and it is taken before the transaction. Zoom and scroll state is restored at the
 * first paint of a large enough view and is not stored before that.
 */
#include "views/class/yslscan/yslscan.h"

#include "views/class/yslscan/circularruleritem.h"
#include "views/class/yslscan/genericscanitembrusher.h"
#include "views/class/yslscan/linearscanitembrusher.h"
#include "views/class/yslscan/scanitem.h"
#include "views/class/yslscan/scrollbar.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/slscanviewproperties.h"
#include "views/class/yslscan/welditem.h"
#include "views/class/yviewgeometry.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridflags.h"
#include "views/draw/gridstages.h"
#include "views/draw/viewrenderdata.h"
#include "views/process/viewlookups.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/csv/datacsvdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"
#include "ylib/ymath.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

using zel::param::Param;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

namespace {

constexpr double kZoomIn = 1.1;
// The reciprocal of kZoomIn, so a notch in and a notch out cancel.
constexpr double kZoomOut = 0.9090909090909091;
constexpr double kWheelPanning = 0.15;
constexpr double kSceneRectThreshold = 0.2;
constexpr double kBoxThreshold = 5.0;

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

template <class F> void guarded(const char* what, F body)
{
    zel::catchAll(body, [what](const QString& message) {
        zel::logger::error(QStringLiteral("Failed in %1 : %2").arg(QLatin1String(what), message));
    });
}

// A double option written as the views write options: skipped when locked
// or equal, else stored, stamped and marked affected, without validation.
template <class Leaf> void writeOption(Leaf* leaf, double value)
{
    if (!leaf || leaf->isLocked() || zel::math::storedValuesEqual(leaf->value().value(), value))
        return;
    leaf->setValue(zel::datatype::Double(value));
    leaf->setChangeStamp(Param::nextChangeStamp());
    leaf->markAffected(false);
}

} // namespace

YSLScan::YSLScan(const QString& fileName, const QString& scanName, const QString& masterCursorName)
    : YView(zel::enums::View2dType::SLScan, fileName, scanName, true, false, zel::cursor::Axis(zel::enums::Axis::X),
        zel::cursor::Axis(zel::enums::Axis::Z), masterCursorName, steps())
{
    setZoomRectAllowed(true);
    allocateExtendedProperties();
    sizing().setKind(YViewSizing::Kind::BeamBySample);
    cursors().setTakesAngularBoxes(true);

    mScene = new QGraphicsScene;
    mSceneView = new SectorialScanView(this, mScene);
    connect(mSceneView, &SectorialScanView::resized, this, &YSLScan::widgetResized);
    {
        Transaction guard(true);
        mLinear = scan()->scanType()->variantValue().toInt() == zel::enums::Scan::Type::Linear;
    }
    // The brusher is picked once from the scan type read above and is not exchanged when that type
    // changes later.
    ScanItemBrusher* brusher = mLinear ? new LinearScanItemBrusher : new GenericScanItemBrusher;
    mScanItem = new ScanItem(brusher, this);
    // The scene owns the item from here on; the weld and ruler items are its children and go with
    // it.
    mScene->addItem(mScanItem);
    mSceneView->setSceneRoot(mScanItem);
    mWeldItem = new WeldItem(mScanItem);
    mWeldItem->setParameterNames(fileId(), scanRefId(), viewName());
    mHorizontalBar = new ScrollBar(mSceneView->horizontalScrollBar());
    mVerticalBar = new ScrollBar(mSceneView->verticalScrollBar());
    mRulerItem = new CircularRulerItem(mScanItem);
    mRulerItem->setParameterNames(fileId(), scanRefId(), viewName());
    // Queued: a ruler shown by a refresh of the scene rectangle refreshes it
    // once more, after the first has ended.
    connect(mRulerItem, &QGraphicsObject::visibleChanged, this, [this] { refreshBoundingRect(false); },
        Qt::QueuedConnection);
}

YSLScan::~YSLScan()
{
    // The feed is cut before anything the stages use is deleted. Deleting the scene deletes the
    // scan, weld and ruler items, so their pointers are just cleared, and the image follows last
    // because the brushes point at its pixels.
    disconnectDataFeed();
    delete mSceneView;
    mSceneView = nullptr;
    delete mScene;
    mScene = nullptr;
    mScanItem = nullptr;
    mWeldItem = nullptr;
    mRulerItem = nullptr;
    delete mImage;
    mImage = nullptr;
    delete mHorizontalBar;
    delete mVerticalBar;
}

// Called while the base class is still being constructed, so it reads no member. The data passes
// through extraction, soft gain and a single cumulator in this order.
QList<zel::datasource::StepCreator*> YSLScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

// Swaps the record the base holds for one that names this view: imageStage gets the render state
// but no view, and finds it through this record. The old record is deleted here.
void YSLScan::allocateExtendedProperties()
{
    delete renderData().kindProperties();
    auto* properties = new SLScanViewProperties;
    properties->owner = this;
    renderRecord().setKindProperties(properties);
}

QList<ViewPositionAxis> YSLScan::positionAxes() const
{
    QList<ViewPositionAxis> out;
    for (int kind : {int(zel::enums::Axis::ScanEncoder), int(zel::enums::Axis::IndexEncoder)}) {
        ViewPositionAxis a;
        a.axisKind = kind;
        a.fileId = fileId();
        a.cursorName = masterCursorName();
        out.append(a);
    }
    return out;
}

zel::cursor::Axis YSLScan::horizontalAxis() const
{
    // The orientation is fixed here: a view turned to the right is mirrored by the scene view
    // instead, as refreshBoundingRect sets it.
    return viewGeometry().horizontalAxis(
        zel::enums::viewoptions::Orientation::HorizontalLeft, scanData().encoderAxisCount());
}

zel::cursor::Axis YSLScan::verticalAxis() const
{
    return viewGeometry().verticalAxis(
        zel::enums::viewoptions::Orientation::HorizontalLeft, scanData().encoderAxisCount());
}

void YSLScan::horizontalRange(float& first, float& second)
{
    if (!mSceneView)
        return;
    // Maps the first and the last pixel column, 0 and 499 for a width of 500, so the range follows
    // zoom and scroll. Without a scene view the caller's values stay.
    first = float(mSceneView->mapToScene(0, 0).x());
    second = float(mSceneView->mapToScene(mSceneView->width() - 1, 0).x());
}

void YSLScan::verticalRange(float& first, float& second)
{
    if (!mSceneView)
        return;
    first = float(mSceneView->mapToScene(0, 0).y());
    second = float(mSceneView->mapToScene(0, mSceneView->height() - 1).y());
}

void YSLScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos || !mSceneView)
        return;
    Transaction guard(true);
    const QPointF scene(pointValue(pos->xScan()), pointValue(pos->zScan()));
    const QPoint p = mSceneView->mapFromScene(scene);
    x = p.x();
    y = p.y();
}

void YSLScan::dataPointToPixel(ViewDataPoint& point)
{
    const int ni = mGrid.size().width();
    // A cursor passes focal law −1 for "none": that and every index beyond
    // the grid give (0, 0).
    if (ni <= 0 || point.value < 0 || !mSceneView) {
        point.x = point.y = 0;
        return;
    }
    // The sample is clamped to the beam, while a beam index that is too high is refused below.
    // With 100 samples per beam, sample 120 of beam 2 becomes 99 and the index 299.
    const int sample = qBound(0, point.sample, ni - 1);
    const qint64 index = qint64(sample) + qint64(ni) * point.value;
    if (index >= mGrid.points().size()) {
        point.x = point.y = 0;
        return;
    }
    const QVector3D& p = mGrid.points()[int(index)];
    const QPoint pixel = mSceneView->mapFromScene(QPointF(p.x(), p.z()));
    point.x = pixel.x();
    point.y = pixel.y();
}

void YSLScan::refreshSize()
{
    if (onGuiThread())
        YView::refreshSize();
}

void YSLScan::clearDisplay()
{
    // Also reached from the view thread's size check: the scene is GUI work.
    if (!onGuiThread())
        return;
    // The image is replaced under the data-feed lock, which the image stage
    // holds while it writes the pixels; the lock before the transaction.
    DatafeedMutexLocker lock(this);
    Transaction guard;
    rebuildSceneGeometry();
}

// Callers hold the data-feed lock and a transaction: the image may be replaced, and the scan's
// lists are read by reference. The grid is built first, then the image of the same size, and the
// scene rectangle is refreshed last from the updated item.
void YSLScan::rebuildSceneGeometry()
{
    if (!onGuiThread() || !mScanItem)
        return;
    zel::config::Scan* s = scan();
    const int ni = scanData().samplesPerBeam();
    const int nj = scanData().beamCount();
    const QList<QPointF>& samples = s->focalLaws().samplePoints()->value();
    const QVector<QPolygonF>& cells = s->focalLaws().focalLawPolygons()->value();
    QVector<QVector3D> points;
    points.reserve(samples.size());
    for (const QPointF& p : samples)
        points.append(QVector3D(float(p.x()), 0.0f, float(p.y())));
    mGrid.setSize(QSize(ni, nj));
    mGrid.setPoints(points);
    mScanItem->setGeometry(&mGrid, cells);
    // An image of the right size is kept with its pixels, so a rebuild that only moves the samples
    // does not blank the picture.
    if (!mImage || mImage->size() != mGrid.size()) {
        // The brushes share the old image's rows: they go before it does.
        mScanItem->setImage(nullptr);
        delete mImage;
        mImage = nullptr;
        if (ni > 0 && nj > 0) {
            mImage = new QImage(ni, nj, QImage::Format_ARGB32_Premultiplied);
            // The pixels of a new QImage are uninitialised; 0 makes them transparent until a frame
            // arrives.
            mImage->fill(0);
        }
    }
    mScanItem->setImage(mImage);
    refreshBoundingRect(false);
}

void YSLScan::subscribeToParamSys()
{
    YView::subscribeToParamSys();
    Transaction guard;
    // The cell polygons feed the scene geometry, so a change of them has to lead to
    // updateParamSysCritical, which rebuilds it.
    watch().critical()->addDependency(scan()->focalLaws().focalLawPolygons());
}

void YSLScan::resize(int width, int height, QPaintDevice*)
{
    // Evaluated before the base class is given the new size. mForceRefresh makes the first resize
    // after the state was restored count as a change even when the numbers are equal.
    const bool changed = mForceRefresh || width != pendingWidth() || height != pendingHeight();
    mForceRefresh = false;
    refreshBoundingRect(changed);
    YView::resize(width, height, mSceneView ? mSceneView->viewport() : nullptr);
}

void YSLScan::initialize()
{
    YView::initialize();
    clearDisplay();
}

void YSLScan::setWidget(QWidget* widget)
{
    YView::setWidget(widget);
    if (!widget || !mSceneView)
        return;
    // A widget holds a single layout: the old one has to go before the new one is installed.
    delete widget->layout();
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mSceneView);
}

void YSLScan::drawZoomRectangle(QPainter* painter)
{
    if (!renderData().zoomRectMode())
        return;
    drawVerticalZoomArrows(painter);
    drawHorizontalZoomArrows(painter);
}

void YSLScan::mouseMove(QWidget* widget, QMouseEvent* event)
{
    YView::mouseMove(widget, event);
    if (event->buttons() != Qt::LeftButton || input().pressX() < 0)
        return;
    const int x = event->pos().x();
    const int y = event->pos().y();
    // The first move of a drag just records the position, since mLastX and mLastY are still those
    // of an earlier drag. After that, moving from 100 to 90 scrolls by 10.
    if (mPanning) {
        zoomStepHorizontal(mLastX - x);
        zoomStepVertical(mLastY - y);
    }
    mLastX = x;
    mLastY = y;
    mPanning = true;
}

void YSLScan::mouseRelease(QWidget* widget, QMouseEvent* event)
{
    YView::mouseRelease(widget, event);
    if (event->button() == Qt::LeftButton)
        mPanning = false;
}

void YSLScan::wheel(QWidget* widget, QWheelEvent* event)
{
    YView::wheel(widget, event);
    if (!mSceneView)
        return;
    // The base view hands whole notches: the sign gives the direction, each
    // notch one step.
    const int delta = event->angleDelta().y();
    // Integer division: 240 is two notches, a zoom of 1.1 × 1.1 = 1.21, and anything under 120
    // either way does nothing.
    const int notches = delta / 120;
    if (notches == 0)
        return;
    for (int k = 0; k < std::abs(notches); ++k)
        mSceneView->zoomBy(notches > 0 ? kZoomIn : kZoomOut);
    if (!mSceneView->isZoomed())
        return;
    const double w = renderData().width();
    const double v = renderData().height();
    if (w <= 0 || v <= 0)
        return;
    const QPointF at = event->position();
    // Scrolls in proportion to the pointer's distance from the centre, with the sign of its side:
    // a width of 800 with the pointer at 600 gives 800 × 0.25 × 0.15 = 30, at the centre 0. A
    // fitted view has already returned.
    zoomStepHorizontal(std::trunc(w * (at.x() / w - 0.5) * kWheelPanning));
    zoomStepVertical(std::trunc(v * (at.y() / v - 0.5) * kWheelPanning));
}

void YSLScan::resetZoom()
{
    if (mSceneView)
        mSceneView->fitSceneInView();
}

void YSLScan::zoomStepVertical(double delta)
{
    if (mVerticalBar)
        mVerticalBar->scrollBy(delta);
}

void YSLScan::zoomStepHorizontal(double delta)
{
    if (mHorizontalBar)
        mHorizontalBar->scrollBy(delta);
}

void YSLScan::envelopeStages()
{
    // The envelope starts at zero with one value per sample of each beam, and the lock is held
    // while it is put in place.
    DatafeedMutexLocker lock(this);
    renderRecord().setEnvelope(
        QVector<qint16>(scanData().beamCount() * scanData().samplesPerBeam(), 0), QVector<qint16>());
}

void YSLScan::appendColorStages(QList<RenderStage>& stages)
{
    // With the envelope shown, appendEnvelopeDrawStages adds its own colouring; both together
    // would colour the buffer and write the image twice.
    if (renderData().envelopeShown())
        return;
    stages.append(&colorData16Bits);
    stages.append(&YSLScan::imageStage);
}

void YSLScan::appendEnvelopeDrawStages(QList<RenderStage>& stages)
{
    // The envelope replaces the samples: coloured, then copied, after the
    // data stages have accumulated it.
    renderRecord().setCurveStage(&colorData16Bits);
    stages.append(&YSLScan::envelopeColorStage);
    stages.append(&YSLScan::imageStage);
}

// Colours the accumulated envelope in place of the incoming samples. The result lands in the
// state's colour buffer, where imageStage picks it up, so the colour stage's output pointers are
// dropped and the envelope itself is handed on. An empty envelope ends the pass.
void YSLScan::envelopeColorStage(RENDER_STAGE_ARGS)
{
    (void)samples;
    (void)count;
    const QVector<qint16>& envelope = state.envelopeMax();
    if (envelope.isEmpty())
        return stopPass(samplesOut, countOut);
    const void* out = nullptr;
    quint32 outCount = 0;
    colorData16Bits(layout, state, envelope.constData(), quint32(envelope.size()), &out, &outCount, info);
    handOn(envelope.constData(), quint32(envelope.size()), samplesOut, countOut);
}

// Takes the pixels from the state's colour buffer and passes the samples through untouched, so a
// stage after it still gets them.
void YSLScan::imageStage(RENDER_STAGE_ARGS)
{
    (void)layout;
    (void)info;
    auto* properties = state.properties<SLScanViewProperties>();
    YSLScan* view = properties ? properties->owner : nullptr;
    if (view && view->mImage && copyColorsToImage(state, *view->mImage))
        view->queueViewportUpdate();
    handOn(samples, count, samplesOut, countOut);
}

bool YSLScan::copyColorsToImage(const ViewRenderData& state, QImage& image)
{
    // Refuses an image in which value k of the buffer would not be pixel k in memory, or whose
    // pixels are not premultiplied 32-bit values.
    if (image.isNull() || state.colorBuffer().isEmpty() || image.format() != QImage::Format_ARGB32_Premultiplied
        || image.bytesPerLine() != image.width() * 4)
        return false;
    // Rows are contiguous: one pass over as many values as both hold.
    const qint64 n = qMin<qint64>(qint64(image.width()) * image.height(), state.colorBuffer().size());
    const QRgb* from = state.colorBuffer().constData();
    // bits() of an image that shares nothing does not detach: the brushes
    // keep pointing at these pixels.
    QRgb* to = reinterpret_cast<QRgb*>(image.bits());
    // Palettes are mostly opaque, and an opaque colour is its own
    // premultiplied form: blocks without transparency are copied whole.
    constexpr qint64 kBlock = 512;
    for (qint64 k = 0; k < n; k += kBlock) {
        const qint64 m = qMin(kBlock, n - k);
        // The AND over a block keeps alpha 255 only if every pixel has it: one pixel of 128 leaves
        // at most 128 and sends the block to the premultiplying loop.
        QRgb opaque = 0xFF000000u;
        for (qint64 i = 0; i < m; ++i)
            opaque &= from[k + i];
        if (qAlpha(opaque) == 255) {
            std::memcpy(to + k, from + k, size_t(m) * sizeof(QRgb));
        } else {
            for (qint64 i = 0; i < m; ++i)
                to[k + i] = qPremultiply(from[k + i]);
        }
    }
    return true;
}

void YSLScan::queueViewportUpdate()
{
    // One update waits at a time: frames that come faster are coalesced.
    if (!mSceneView || mViewportUpdatePending.exchange(true))
        return;
    // A queued call runs in this object's own thread, so a render thread does not touch the
    // viewport itself.
    QMetaObject::invokeMethod(this, "updateViewport", Qt::QueuedConnection);
}

void YSLScan::updateViewport()
{
    // Cleared before the repaint is requested, so a frame that arrives from here on queues an
    // update of its own.
    mViewportUpdatePending.store(false);
    if (mSceneView)
        mSceneView->viewport()->update();
}

quint32 YSLScan::masterFrame()
{
    Transaction guard(true);
    zel::session::Cursor* master = masterCursor();
    if (!master)
        return 0;
    zel::session::CursorPos* point = cursorPoint(master, 0);
    const double frame = pointFrame(point, scanData().framesPerIndexStep());
    // Converting a negative, infinite or NaN value to unsigned could be undefined, so these give
    // frame 0; 12.7 gives 12.
    return frame > 0.0 && std::isfinite(frame) ? quint32(frame) : 0u;
}

void YSLScan::readerSettings(Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    try {
        settings.frameIds = {masterFrame()};
    } catch (const zel::param::ChildNotFoundException&) {
        // A master cursor without its point keeps the settings built so far.
    }
}

void YSLScan::cumulatorSettings(Transaction& t, zel::datasource::CumulatorSettings& settings)
{
    YView::cumulatorSettings(t, settings);
    try {
        if (renderData().scrollingMode() == 0 && scanData().encoderAxisCount() == 0)
            return;
        Transaction guard(true);
        zel::session::Cursor* master = masterCursor();
        if (!master)
            return;
        zel::session::CursorPos* point = cursorPoint(master, 0);
        setEncoderPositions(pointValue(point->indexEncoder()), pointValue(point->scanEncoder()), 0.0);
    } catch (const zel::param::ChildNotFoundException&) {
        // No master cursor any more: the encoder positions stay.
    }
}

void YSLScan::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    notify(9);
}

void YSLScan::beforeRenderSlices(const zel::datasource::SliceList& list)
{
    // A frame the recording does not hold comes as no slice: the fan goes
    // blank, as the A-scan's trace does, rather than keep the last frame's.
    const bool anyFrame = std::any_of(list.slices.cbegin(), list.slices.cend(),
        [](const zel::datasource::Slice& slice) { return !slice.isNull(); });
    // An empty list holds no frame either, so it blanks the image too.
    if (anyFrame || !mImage || mImage->isNull())
        return;
    // In place: the brushes point at these pixels.
    std::memset(mImage->bits(), 0, size_t(mImage->sizeInBytes()));
    queueViewportUpdate();
}

void YSLScan::updateParamSysCritical()
{
    YView::updateParamSysCritical();
    guarded("YSLScan::updateParamSysCritical", [this] {
        // Same order as in clearDisplay, the lock before the transaction; taking them the other
        // way round in one place could deadlock.
        DatafeedMutexLocker lock(this);
        Transaction guard;
        rebuildSceneGeometry();
    });
}

void YSLScan::updateParamSysMeasure()
{
    YView::updateParamSysMeasure();
    guarded("YSLScan::updateParamSysMeasure", [this] {
        bool keep = true;
        {
            Transaction guard(true);
            // A linear scan obeys the option; any other type keeps its aspect ratio, since unequal
            // scales would distort the beam angles.
            if (scan()->scanType()->variantValue().toInt() == zel::enums::Scan::Type::Linear)
                keep = viewEntry()->options()->aspectRatioModeToggle()->value().value();
        }
        if (mSceneView)
            mSceneView->setKeepAspectRatio(keep);
    });
}

void YSLScan::askForWidgetUpdate()
{
    if (!mScene || !mSceneView)
        return;
    mScene->invalidate(mScene->sceneRect(), QGraphicsScene::ForegroundLayer);
    QMetaObject::invokeMethod(mSceneView->viewport(), "update", Qt::QueuedConnection);
}

void YSLScan::widgetResized()
{
    setResizePending();
}

void YSLScan::paintForeground(QPainter* painter)
{
    // Stopped, its zones and cursors stay over the last picture, as the
    // other views keep theirs.
    if (!painter)
        return;
    DatafeedMutexLocker lock(this);
    refreshSize();
    for (int i = 0; i < renderData().zonePolygons().size(); ++i) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setPen(Qt::NoPen);
        // A polygon without a matching colour is filled with transparent, so a shorter colour list
        // shows nothing rather than being read past its end.
        painter->setBrush(
            QBrush(i < renderData().zoneColors().size() ? renderData().zoneColors()[i] : QColor(Qt::transparent)));
        painter->drawPolygon(renderData().zonePolygons()[i], Qt::OddEvenFill);
    }
    if (renderData().grid() && renderData().grid()->any())
        drawGridLines(renderData().grid(), nullptr, &renderRecord(), painter);
    cursorManager().drawCursors(painter);
    if (renderData().partOverlay())
        drawPartOverlay(painter);
    if (renderData().zoomRectMode())
        drawZoomRectangle(painter);
    // Runs once, at the first paint where the view is large enough. Until the flag is up
    // refreshBoundingRect skips storeState, so fitting during start-up cannot overwrite the stored
    // zoom. mForceRefresh makes the next resize refresh the scene rectangle.
    if (!mStateRestored && mSceneView && mSceneView->isLargeEnough()) {
        mStateRestored = true;
        mForceRefresh = true;
        restoreState();
    }
    countPaint();
}

void YSLScan::refreshBoundingRect(bool viewSizeHasChanged)
{
    if (!mSceneView || !mScanItem)
        return;
    guarded("YSLScan::refreshBoundingRect", [&] {
        QRectF r = mScanItem->boundingRect();
        if (mRulerItem && mRulerItem->isVisible()) {
            const QRectF ruler = mRulerItem->mapRectToScene(mRulerItem->boundingRect());
            QRect pixels = mSceneView->mapFromScene(ruler).boundingRect();
            // The margin is in pixels, 12 at the sides and 7 above and below, so the rectangle
            // goes to pixels and back; its extent in the scene thus depends on the zoom.
            pixels.adjust(-12, -7, 12, 7);
            r = r.united(mSceneView->mapToScene(pixels).boundingRect());
        }
        // The negated comparisons also take an unset or NaN size as new. Small drifts are ignored:
        // a width going from 100 to 100.1 keeps the old rectangle.
        const bool isNew = viewSizeHasChanged || !(mSceneRect.width() > 0.0) || !(mSceneRect.height() > 0.0)
            || std::fabs(r.x() - mSceneRect.x()) > kSceneRectThreshold
            || std::fabs(r.y() - mSceneRect.y()) > kSceneRectThreshold
            || std::fabs(r.width() - mSceneRect.width()) > kSceneRectThreshold
            || std::fabs(r.height() - mSceneRect.height()) > kSceneRectThreshold;
        if (isNew) {
            bool boxChanged = false;
            if (mStateRestored) {
                Transaction guard(true);
                const zel::datatype::Size2d box = viewEntry()->options()->boundingBoxSize()->value();
                // A fitted view stores no box (0 by 0): nothing to compare.
                const bool stored = box.first() > 0.0 || box.second() > 0.0;
                // The box holds the height first, then the width. A stored 80 by 100 against a
                // scene 86 high differs by more than 5, so even a zoomed view is fitted again. The
                // comparison has to come before storeState overwrites the box.
                boxChanged = stored
                    && (std::fabs(box.first() - r.height()) > kBoxThreshold
                        || std::fabs(box.second() - r.width()) > kBoxThreshold);
            }
            mSceneRect = r;
            mSceneView->setSceneRect(r);
            if (mWeldItem)
                mWeldItem->setSceneRect(r);
            if (boxChanged)
                recentre(r);
        }
        // A fitted view is refitted on each call, so it follows the widget's size; a zoomed one
        // keeps its place.
        if (!mSceneView->isZoomed())
            recentre(r);
        if (mStateRestored)
            storeState(r);
        mSceneView->setMirrored(orientation() == zel::enums::viewoptions::Orientation::HorizontalRight);
        notify(9);
        notify(0);
    });
}

void YSLScan::recentre(const QRectF& r)
{
    if (!mSceneView->isLargeEnough())
        return;
    mSceneView->centerOn(r.center());
    resetZoom();
    // The ruler gets the scene units per pixel, the larger of the two ratios because the tighter
    // side limits the fit: 100 by 50 units in 500 by 500 pixels give 0.2.
    if (mRulerItem && mSceneView->width() > 0 && mSceneView->height() > 0)
        mRulerItem->setPixelSize(qMax(r.width() / mSceneView->width(), r.height() / mSceneView->height()));
}

void YSLScan::storeState(const QRectF& r)
{
    Transaction guard;
    zel::session::ViewOptions2dData* o = viewEntry()->options();
    // Only a zoom is the user's: the fitted fan's scale, scroll and scene
    // size follow the widget's size, which showing, laying out and reporting
    // the sheets change. Fitted, the view stores the options' own "not
    // zoomed" values.
    const bool zoomed = mSceneView->isZoomed();
    writeOption(o->hScrollBar(), zoomed ? mHorizontalBar->position() : 0.0);
    writeOption(o->vScrollBar(), zoomed ? mVerticalBar->position() : 0.0);
    writeOption(o->zoomFactor(), zoomed ? mSceneView->relativeScale() : -1.0);
    writeOption(o->zoomAxisFactor(), zoomed ? mSceneView->smallestSide() : -1.0);
    auto* box = o->boundingBoxSize();
    const zel::datatype::Size2d size = zoomed ? zel::datatype::Size2d(r.height(), r.width()) : zel::datatype::Size2d(0.0, 0.0);
    if (!box->isLocked() && box->value() != size) {
        box->setValue(size);
        box->setChangeStamp(Param::nextChangeStamp());
        box->markAffected(false);
    }
}

void YSLScan::restoreState()
{
    double zoom = -1.0, side = -1.0, h = 0.0, v = 0.0;
    {
        // Copies the four values out, so the transaction ends before the view is changed.
        Transaction guard(true);
        zel::session::ViewOptions2dData* o = viewEntry()->options();
        zoom = o->zoomFactor()->value().value();
        side = o->zoomAxisFactor()->value().value();
        h = o->hScrollBar()->value().value();
        v = o->vScrollBar()->value().value();
    }
    // A view stored fitted (or by a version that stored the fitted scale
    // and scroll of its own widget size) is fitted to this one.
    if (!(zoom > 0.0))
        return;
    // The scale comes before the scroll positions: the scroll bars' ranges depend on it, and a
    // position set first could be clamped to the fitted view's range.
    mSceneView->setRelativeScale(zoom, side);
    if (!mSceneView->isZoomed())
        return;
    mHorizontalBar->setPosition(h);
    mVerticalBar->setPosition(v);
}

bool YSLScan::exportToCSV(QString fileName)
{
    try {
        int index = 0, beams = 0, frame = 0;
        {
            Transaction guard(true);
            zel::config::Scan* s = scan();
            index = s->index()->variantValue().toInt();
            beams = s->elements().beamQty()->variantValue().toInt();
            frame = int(masterFrame());
        }
        // Frame 7 is passed as the range 7 to 8, and the beams from 0 up to their count. The
        // transaction has ended before the document is written.
        zel::session::DataCSVDoc doc(widget(), index, frame, frame + 1, 0, beams, false);
        doc.setScanName(scanRefId());
        // Without a file name, save() gets the name of the view type; a given name goes straight
        // to writeFile().
        const bool written = fileName.isEmpty()
            ? doc.save(zel::enums::View2dType::Value(zel::enums::View2dType::E(viewType())).toString())
            : doc.writeFile(fileName);
        if (!written)
            zel::logger::error(QStringLiteral("YSLScan::exportToCSV failed... %1").arg(fileName));
        return written;
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("YSLScan::exportToCSV failed... ") + message);
        });
    }
    return false;
}
