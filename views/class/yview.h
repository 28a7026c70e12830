#pragma once

#include "views/class/viewkindhost.h"
#include "views/class/yviewcursors.h"
#include "views/class/yviewfeed.h"
#include "views/class/yviewgeometry.h"
#include "views/class/yviewinput.h"
#include "views/class/yviewrenderer.h"
#include "views/class/yviewsizing.h"
#include "views/class/yviewwatch.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/renderstage.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/viewpositionaxis.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include "config/inspection/userstate.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/cumulatorsettings.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "datasource/steps/transformersettings.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "session/cursors/axis.h"
#include "session/datafeedmutexlocker.h"
#include "session/views/viewhandle.h"
#include "ylib/logger.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QDomNode;
class QGesture;
class QMouseEvent;
class QPaintDevice;
class QPainter;
class QWheelEvent;
class ViewThread;

namespace zel {
namespace interpolation {
class PiecewiseInterpolant;
}
namespace param {
class Transaction;
}
namespace config {
class Config;
class File;
class Scan;
}
namespace datasource {
class StepCreator;
}
namespace session {
class Cursor;
class CursorPos;
class Session;
class View2dData;
}
} // namespace zel

// The base of every two-dimensional view: it follows its entry and scan in
// the parameter tree, drives its view thread with settings built from them,
// keeps the drawing buffer that the thread renders into and paints it on its
// widget. A view kind supplies its steps, its sizing, its limits
// and its render stages, and reaches the core's state through ViewKindHost
// alone. Everything but the thread's rendering runs on the GUI thread.
class Q_DECL_EXPORT YView : public CursorHost, public zel::session::ViewHandle, public ViewKindHost
{
    Q_OBJECT

public:
    // Throws zel::Exception (severity 5) when the view cannot enter the
    // session; what it made by then is removed.
    YView(int type, const QString& fileId, const QString& scanRefId, bool encoded, bool cursorAxesFlag,
        const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
        const QList<zel::datasource::StepCreator*>& steps);
    ~YView() override;

    // Stops the data feed for good; the second call does nothing.
    void disconnectDataFeed();
    QString masterCursorName() const;
    int orientation() const { return mData.orientation(); }
    // Paints counted since the last call per second measured since then
    // (the timer restarts, the count starts again at 0); 0 before the
    // first interval of a millisecond or more.
    double frameRate();
    bool widgetIsDestroying() const { return mDestroying.load(); }
    bool zoomRectMode() const { return mData.zoomRectMode(); }
    void toggleZoomRectMode() { setZoomRectMode(!zoomRectMode()); }
    int scrollingMode() const { return mData.scrollingMode(); }
    bool isEncodedScroll() const { return mData.encodedScrollingMode() == 0; }
    // A copy taken under the data-feed lock.
    zel::datasource::SliceList lastSliceList();
    // The envelope and reference hooks, each only while its display is on.
    void callEnvelopeStages();
    void callReferenceStages();
    void requestClear();
    void setTicks(bool horizontal, const QList<int>& ticks);
    void setEnvelopeDisplay(bool on);
    void setReferenceDisplay(bool on);
    void setCalibrationZoneMode(int mode);
    void clearCalibrationZone() { setCalibrationZoneMode(0); }
    void setEncoderPositions(double index, double scan, double third);
    void setOrientation(int orientation, bool force);
    void setDepthPath(int value);
    void setScrollingMode(int value);
    void setEncodedScrollingMode(int value);
    void setDepthPathMode(int value);
    // The axes of the position read-outs: the displayed ones, or in "Depth
    // Mode" the data axis the orientation puts there with metal path as
    // depth.
    zel::cursor::Axis horizontalPositionAxis() const;
    zel::cursor::Axis verticalPositionAxis() const;
    // The displayed axes of the kinds that offer "Depth Mode": in that mode
    // a metal path axis is shown as depth; an unencoded scan axis shows
    // frames as in horizontalAxis().
    zel::cursor::Axis horizontalAxisForDepthPath() const;
    zel::cursor::Axis verticalAxisForDepthPath() const;
    int axisUnit(const zel::cursor::Axis& axis) const;
    void notify(unsigned code);
    QString title() const;
    void rebuildRenderStages();
    // The render context's stage list, rebuilt first when it is empty
    // (data-feed lock held).
    const QList<RenderStage>& renderContext();
    void storeSliceList(const zel::datasource::SliceList& list);
    void slicesRendered(const zel::datasource::SliceList& list);
    bool isFrozen() const { return mRenderer.isFrozen(); }
    // Called by the widget around its resize.
    void setWidgetResizing(bool on) { mWidgetResizing.store(on); }
    ViewThread* viewThread() const { return mViewThread; }
    bool isAnalysis() const { return mScan.isAnalysis(); }
    bool isEncoded() const { return mEncoded; }
    int userState() const { return mUserState.load(); }
    // Stopped live data shows nothing; a recorded file has no acquisition
    // state of its own and always shows.
    bool isStopped() const { return !mScan.isAnalysis() && mUserState.load() == zel::enums::UserState::Stop; }
    bool dataFeedStarted() const { return mDataFeedStarted.load(); }
    bool isRendering() const { return mRendering.load(); }
    bool widgetResizing() const { return mWidgetResizing.load(); }
    bool resizePending() const { return mResizePending.load(); }
    int pendingWidth() const { return mPendingWidth; }
    int pendingHeight() const { return mPendingHeight; }
    int paintCount() const { return mPaintCount; }
    // The cursors: their manager, the master cursor and the creators.
    YViewCursorManager& cursorManager() { return mCursors.manager(); }
    // The data feed's shared state: the slice size expected, the skipping
    // of single slices, the mismatches logged.
    YViewFeed& feed() { return mFeed; }
    const YViewFeed& feed() const { return mFeed; }
    // The data-size handlers, one per sizing: each sizes the expected slice
    // and the colour buffer its way, whichever sizing the kind chose (the
    // one the parameter handlers run). Under the data-feed lock, or before
    // the thread renders.
    void DataSizeChangedCurve() { mSizing.apply(YViewSizing::Kind::Curve); }
    void DataSizeChangedFrameByBeam() { mSizing.apply(YViewSizing::Kind::FrameByBeam); }
    void DataSizeChangedLineBySample() { mSizing.apply(YViewSizing::Kind::LineBySample); }
    void DataSizeChangedFrameBySample() { mSizing.apply(YViewSizing::Kind::FrameBySample); }
    void DataSizeChangedBeamBySample() { mSizing.apply(YViewSizing::Kind::BeamBySample); }
    void DataSizeChangedSampleByBeam() { mSizing.apply(YViewSizing::Kind::SampleByBeam); }
    void DataSizeChangedStripes() { mSizing.apply(YViewSizing::Kind::Stripes); }
    void DataSizeChangedScrollingStripes() { mSizing.apply(YViewSizing::Kind::ScrollingStripes); }
    void DataSizeChangedStripeFrames() { mSizing.apply(YViewSizing::Kind::StripeFrames); }
    void DataSizeChangedEncodedFrames() { mSizing.apply(YViewSizing::Kind::EncodedFrames); }
    // Through the initialising guard: nothing while the frame initialises.
    void pushSettings();

    // The bucket stripe quantity and the sizes that follow it; never throws.
    void calculateNbBucketStripes();
    // The master cursor box's stripes, gate level and trigger mode for the
    // zone extractors; never throws (errors are logged, the stripes emptied).
    void extractSquareBox(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings);
    // The current buffer height in orientations 0 and 1, else its width.
    int orientationLimit() const;

    // While the frame sets the view up, the option changes it makes neither
    // push settings nor notify.
    void setInitialising(bool on) { mInitialising.store(on); }
    // Whether the view kind lets the user drag a zoom rectangle.
    bool zoomRectAllowed() const { return mZoomRectAllowed; }
    // What the frame hears of the view (a code per change); empty: nothing.
    // Called on the view thread too: set it before the data feed starts.
    void setNotifier(std::function<void(unsigned code)> notifier) { mNotifier = std::move(notifier); }
    bool hasNotifier() const { return bool(mNotifier); }
    // The grid lines drawn over the picture; takes the data-feed lock.
    void setGridLines(bool vertical, bool horizontal, bool dots);
    // The writes the view kinds' helpers make, the data-feed lock held by
    // the caller or the thread not rendering yet (they may run inside a
    // transaction, where the lock may not be taken): the stripes the zone
    // extractors cut (their count, the sample range over them and, when
    // each stripe is a sample, the samples per beam), the gate level of the
    // projection kinds, and whether thickness is drawn from a reference.
    void setStripeCount(int count, bool samplesAreStripes);
    void setGateThreshold(qint16 level);
    void setThicknessReferenced(bool on);
    // The thickness lines' colours: current, minimum, maximum, average.
    void setThicknessColors(const std::array<int, 4>& colors) { mData.setThicknessColors(colors); }
    // The view thread's part of a render, under the data-feed lock: the
    // rendering flag that disconnectDataFeed() waits on, the buffer cleared,
    // and the stages run over one slice's samples or over a slice list.
    void setRendering(bool on) { mRendering.store(on); }
    bool hasDrawingBuffer() const { return mData.drawer() != nullptr; }
    void clearDrawingBuffer();
    void runRenderStages(const void* samples, quint32 count, const SliceInfo* info);
    void runRenderStages(const zel::datasource::SliceList& list);

    virtual QList<ViewPositionAxis> positionAxes() const { return {}; }
    virtual void computeLimits() = 0;
    virtual void horizontalRange(float& first, float& second) = 0;
    virtual void verticalRange(float& first, float& second) = 0;
    virtual void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) = 0;
    virtual void dataPointToPixel(ViewDataPoint& point) = 0;
    virtual void clearBuffers() = 0;
    virtual double valueAt(int) const { return 0.0; }
    virtual void refreshSize();
    // The cursor creators a view kind may change; empty names when refused.
    virtual QString addAngularBox(int layoutId) { return mCursors.addAngularBox(layoutId); }
    virtual QString addAngularCursor(int layoutId) { return mCursors.addAngularCursor(layoutId); }
    virtual QString addCorrectedBox(int layoutId) { return mCursors.addCorrectedBox(layoutId); }
    virtual QString addFreeHandCursor(int layoutId) { return mCursors.manager().addFreeHandCursor(layoutId); }
    virtual QString addHyperbolicCursor(int layoutId) { return mCursors.addHyperbolicCursor(layoutId); }
    // What the view thread has the GUI thread do: refreshSize() and the
    // encoder positions (the third kept), queued by name so that a call
    // carries nothing made on the view thread (ThreadSanitizer does not see
    // the lock of Qt's post-event queue). Nothing leaves them.
    Q_INVOKABLE void refreshSizeQueued();
    Q_INVOKABLE void setEncoderPositionsQueued(double index, double scan);
    // The widget's wheel input: small deltas (high-resolution wheels,
    // touchpads) add up until whole notches of 120 reach wheel().
    void wheelInput(QWidget* widget, QWheelEvent* event);

    virtual void clearDisplay() {}
    virtual void showCircularRuler() {}
    virtual void subscribeToParamSys();
    virtual void cancelZoomRectangle() { setZoomRectMode(false); }
    virtual void freeze() { mRenderer.setFrozen(true); }
    virtual void paint(QPainter* painter);
    // Paints only `area` of the widget (a paint event's region): the image
    // is copied there alone, what is drawn over it is clipped to it.
    void paintArea(QPainter* painter, const QRegion& area);
    // The part of the widget a render changed since the last call, which
    // the widget must show again; the whole view where what is drawn over
    // the image may follow the data. Under the data lock.
    QRect takeChangedArea();
    virtual void resize(int width, int height, QPaintDevice* device);
    virtual void unfreeze();
    virtual void initialize();
    virtual void setWidget(QWidget* widget);
    virtual bool isMirroredHorizontally() const
    {
        return mData.orientation() == zel::enums::viewoptions::Orientation::HorizontalRight;
    }
    virtual bool isMirroredVertically() const
    {
        return mData.orientation() == zel::enums::viewoptions::Orientation::VerticalBottom;
    }
    // Whether a displayed axis counts frames: a scan-encoder axis of a view
    // that is not encoded (the base axes show those as Frame axes; kinds
    // with axes of their own may not).
    virtual bool verticalShowsFrames() const;
    virtual bool horizontalShowsFrames() const;
    virtual int horizontalUnit() const { return axisUnit(horizontalAxis()); }
    virtual int verticalUnit() const { return axisUnit(verticalAxis()); }
    virtual zel::cursor::Axis horizontalAxis() const;
    virtual zel::cursor::Axis verticalAxis() const;
    virtual void drawPartOverlay(QPainter*) {}
    virtual void drawZoomRectangle(QPainter*) {}
    virtual void mousePress(QWidget* widget, QMouseEvent* event);
    virtual void mouseMove(QWidget* widget, QMouseEvent* event);
    virtual void mouseRelease(QWidget* widget, QMouseEvent* event);
    virtual void mouseLeave(QWidget* widget);
    virtual void mouseDoubleClick(QWidget* widget, QMouseEvent* event);
    virtual void wheel(QWidget*, QWheelEvent*) {}
    virtual void resetZoom() {}
    virtual void cancelKey();
    virtual void zoomKey(bool in);
    virtual void stepKey(int steps, int direction);
    virtual void pinchGesture(QGesture*) {}
    virtual void panGesture(QGesture*) {}
    virtual void zoomStepVertical(double) {}
    virtual void zoomStepHorizontal(double) {}
    virtual void setZoomRectMode(bool on);
    virtual void linkCursors(YView* other, const QString& cursorA, const QString& cursorB)
    {
        mCursors.linkCursors(other, cursorA, cursorB);
    }
    virtual QString unlinkCursor(const QString& cursor) { return mCursors.unlinkCursor(cursor); }
    virtual void allocateExtendedProperties() = 0;
    virtual void restartDataFeed();
    virtual void envelopeStages() {}
    virtual void referenceStages() {}
    // The render pass in the order rebuildRenderStages() asks for it: where
    // a slice goes (the A-scan's background), the envelope accumulated, a
    // buffer cleared before colouring, the colouring, the curve views'
    // cleared buffer, the reference (when shown), the drawing of the data,
    // the envelope curves (when shown), and the grid and overlays on top.
    // Declared in the builders' numbered order, which peers that call by
    // place rely on: the reference builder is the eighth, run before the
    // sixth.
    virtual void appendPlacementStages(QList<RenderStage>&) {}
    virtual void appendEnvelopeStages(QList<RenderStage>& stages);
    virtual void appendPreColorStages(QList<RenderStage>&) {}
    virtual void appendColorStages(QList<RenderStage>&) {}
    virtual void appendPreDrawStages(QList<RenderStage>&) {}
    virtual void appendDrawStages(QList<RenderStage>&) {}
    virtual void appendEnvelopeDrawStages(QList<RenderStage>&) {}
    virtual void appendReferenceDrawStages(QList<RenderStage>&) {}
    virtual void appendOverlayStages(QList<RenderStage>&) {}
    virtual void orientationChanged(int) {}
    virtual void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings);
    virtual void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings);
    virtual void transformerSettings(zel::param::Transaction& t, zel::datasource::TransformerSettings& settings);
    virtual void cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings&) {}
    virtual void beforeRenderSlices(const zel::datasource::SliceList&) {}

signals:
    void signalCloseEvent(bool force);

public slots:
    void slotClear();
    void executeViewThread();
    virtual void updateParamSysBasic();
    virtual void updateParamSysCritical();
    virtual void updateParamSysMeasure();
    virtual void updateParamSysRuntime();
    virtual void updateParamSysState();
    virtual void updateViewThreadSettings();
    virtual void refreshCalibrationZone();
    virtual void refreshEncPos();
    virtual void updatePalette();
    virtual void askForWidgetUpdate();
    void masterCursorChanged();
    // The exports answer whether the file was written.
    virtual bool exportToCSV(QString = QString()) { return false; }
    virtual bool saveRefAScanToCSV(QString = QString(), QVector<signed short>* = nullptr) { return false; }
    virtual void saveEnvelopeToRefAScan(QVector<signed short>&, bool = true) {}
    virtual void getRefAScanData(QVector<signed short>* = nullptr) {}
    virtual void loadRefAScan(QVector<signed short>) {}

public:
    // The view's own operations and those of its other interfaces stand
    // after the published ones, which view kinds and peers reach by place.

    // What an area that no data has reached shows: the background here; the
    // encoded views show their no-data colour, as the data of a position
    // never visited does once the file is reopened. Under the data lock.
    virtual QRgb emptyAreaColor() const { return viewBackground(); }
    // On the view thread under the data-feed lock, before an analysis pass
    // reads its frames.
    virtual void beforeAnalysisPass() {}
    // The widget that shows the view.
    QWidget* widget() const final { return mWidget; }
    // The cursors' array and its creators.
    YViewCursors& cursors() final { return mCursors; }
    const YViewCursors& cursors() const { return mCursors; }
    // The data axes as made and how the orientations lay them out.
    const YViewGeometry& viewGeometry() const final { return mViewGeometry; }
    // How the view kind sizes its slices and colour buffer.
    YViewSizing& sizing() final { return mSizing; }
    const YViewSizing& sizing() const { return mSizing; }
    // ViewHandle.
    double columnValue(int column) const override { return valueAt(column); }

    // CursorHost: what the cursors ask of the view.
    zel::session::Cursor* masterCursor() const override;
    // Rows along the view's width (left or right) or columns along its height.
    bool isHorizontalOrientation() const override
    {
        return zel::enums::viewoptions::isHorizontal(mData.orientation());
    }
    bool isVerticalOrientation() const override
    {
        return zel::enums::viewoptions::isVertical(mData.orientation());
    }
    void mirrorPoint(int& x, int& y) const override;
    bool widgetHasFocus() const override;
    zel::datasource::ExtractorType firstStepType() const override { return mRenderer.firstStepType(); }
    zel::datasource::CumulatorType lastStepType() const override { return mRenderer.lastStepType(); }
    void refreshData() override;
    void refreshCursorResults() override;
    int viewType() const override { return mViewType; }
    const QString& viewName() const override { return mViewName; }
    const QString& fileId() const override { return mFileId; }
    const QString& scanRefId() const override { return mScanRefId; }
    const zel::cursor::AxisPair& cursorAxes() const override { return mCursors.manager().axisPair(); }
    QList<YViewCursor*> viewCursors() const override { return mCursors.manager().cursors(); }
    YViewCursor* cursorOfType(int type) const override { return mCursors.manager().cursorOfType(type); }
    CurveAmplitudeReference* curveAmplitudeReference() const override
    {
        return mCursors.manager().curveAmplitudeReference();
    }
    double keyStepFactor() const override { return mCursors.manager().stepFactor(); }
    bool cursorsSearchedSince(quint64 stamp) const override
    {
        return mCursors.manager().searchedSince(stamp);
    }
    void writeCursorRawResults() override { mCursors.manager().writeRawResults(); }
    // The drawing state and the scan record that the render stages, the
    // cursors and the view kinds' processes work on; read them under the
    // data-feed lock. Only the view and its kinds write them; others go
    // through the named setters.
    const ViewRenderData& renderData() const override { return mData; }
    const ViewScanData& scanData() const override { return mScan; }
    // Where a kind rebuilds its scales and pixel maps on the view thread (the
    // A-scan's interface search, the merged views' grid), the GUI thread's
    // cursor geometry and rulers read them holding the transaction, which
    // comes after the data-feed lock: this lock orders the two. Taken after
    // the data-feed lock and the transaction where those are held; nothing
    // is taken inside it.
    QRecursiveMutex& renderMapsLock() const { return mRenderMapsLock; }
    // The mapping from the fraction 0 to 1 of the drawing's width (axis 1) or
    // height (axis 2) to data: the view's range, or the TOFD depth of the
    // view's scan on a Z axis of the TOFD kinds 23, 27 and 31.
    void axisRangeInterpolant(zel::interpolation::PiecewiseInterpolant& out, int axis) override;
    // The tree objects of the view; they throw the child-not-found exception
    // when one is gone. Call inside a transaction.
    zel::config::File* file() const override;
    zel::config::Config* config() const override;
    zel::config::Scan* scan() const override;
    zel::session::Session* session() const override;
    zel::session::View2dData* viewEntry() const override;

    // The palette of the view, under the data-feed lock.
    void setPalette(const QString& name, double low, double high, double displayRange);

protected:
    // Range operations for the kinds: the process's exception is logged
    // once and the range becomes 0..1.
    template <class F> void guardedRange(float& first, float& second, F process);

    void init();
    // The view's background from the interface palette preference.
    static QRgb viewBackground();

    // ViewKindHost: what the kinds reach of the core.
    ViewRenderData& renderRecord() final { return mData; }
    ViewScanData& scanRecord() final { return mScan; }
    YViewWatch& watch() final { return mWatch; }
    YViewInput& input() final { return mInput; }
    bool isInitialising() const final { return mInitialising.load(); }
    void setZoomRectAllowed(bool allowed) final { mZoomRectAllowed = allowed; }
    void setResizePending() final { mResizePending.store(true); }
    void countPaint() final { ++mPaintCount; }
    void setViewThreadPriority(QThread::Priority priority) final;

private:
    // The cursors' host reaches the view's own operations through these.
    bool hostIsMirroredHorizontally() const override { return isMirroredHorizontally(); }
    bool hostIsMirroredVertically() const override { return isMirroredVertically(); }
    zel::cursor::Axis hostHorizontalAxis() const override { return horizontalAxis(); }
    zel::cursor::Axis hostVerticalAxis() const override { return verticalAxis(); }
    void hostHorizontalRange(float& first, float& second) override { horizontalRange(first, second); }
    void hostVerticalRange(float& first, float& second) override { verticalRange(first, second); }
    void hostCursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override { cursorPosToPixel(pos, x, y); }
    void hostDataPointToPixel(ViewDataPoint& point) override { dataPointToPixel(point); }
    QList<ViewPositionAxis> hostPositionAxes() const override { return positionAxes(); }
    void hostAskForWidgetUpdate() override { askForWidgetUpdate(); }

    // The test kinds set what a kind never changes: the step types, the
    // encoded flag, the data axes; and read the refresh timer.
    friend class YViewTestAccess;
    // The widget marks the view as being destroyed (the mark is the view's).
    friend class YViewWidget;

    // Paused live views draw a change again from the frame on show, and
    // stopped ones from the run's last frame.
    void replayShownFrame();
    // On recorded data asks the view thread for `request` (one of its
    // slots); a paused or stopped live view draws its frame again.
    void refreshRecordedBy(const char* request);
    // Removes what the constructor added to the session; logs what fails.
    void removeFromSession(const QString& cursorName);
    void clearLockedBuffer();

    std::atomic<bool> mInitialising { false };
    bool mZoomRectAllowed = false;
    std::function<void(unsigned code)> mNotifier;
    ViewRenderData mData;
    mutable QRecursiveMutex mRenderMapsLock;
    std::atomic<bool> mRendering { false };
    std::atomic<bool> mResizePending { false };
    std::atomic<bool> mDataFeedStarted { false };
    std::atomic<int> mUserState { 0 };
    std::atomic<bool> mDisconnected { false };
    std::atomic<bool> mWidgetResizing { false };
    std::atomic<bool> mDestroying { false };
    int mViewType;
    YViewWatch mWatch;
    YViewFeed mFeed;
    YViewSizing mSizing;
    YViewCursors mCursors;
    YViewInput mInput;
    QString mScanRefId;
    QString mFileId;
    QString mViewName;
    bool mEncoded;
    YViewGeometry mViewGeometry;
    int mPendingWidth = 0;
    int mPendingHeight = 0;
    QPointer<QWidget> mWidget;
    // Set while a widget update asked from another thread waits to be
    // delivered (askForWidgetUpdate); shared with the posted call, which
    // may outlive the view.
    const std::shared_ptr<std::atomic<bool>> mUpdateAsked = std::make_shared<std::atomic<bool>>(false);
    ViewThread* mViewThread = nullptr;
    QElapsedTimer mFrameRateTimer;
    int mPaintCount = 0;
    YViewRenderer mRenderer;
    bool mRangeErrorLogged = false;
    ViewScanData mScan;
};

template <class F> void YView::guardedRange(float& first, float& second, F process)
{
    zel::catchAll(process, [&](const QString& message) {
        if (!mRangeErrorLogged) {
            mRangeErrorLogged = true;
            zel::logger::error(QStringLiteral("%1: no display limits: %2").arg(mViewName, message));
        }
        first = 0.0f;
        second = 1.0f;
    });
}

