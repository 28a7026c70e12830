#pragma once

#include "views/class/yslscan/sectorialscangrid.h"
#include "views/class/yview.h"

#include <QRectF>

#include <atomic>

class CircularRulerItem;
class QGraphicsScene;
class QImage;
class ScanItem;
class ScrollBar;
class SectorialScanView;
class WeldItem;

// The view of a phased-array scan in true geometry: every beam of the current
// frame drawn where it lies in the part, a fan for a sectorial scan, a band
// for a linear one, coloured sample by sample. It owns a small graphics
// scene (scan image, weld outline, angle ruler) and paints its zones, grids
// and cursors over it. View kind 0; the frame keeps a stored 9 ("L-Scan").
// The scene is touched on the GUI thread only; the view thread writes the
// image's pixels.
class Q_DECL_EXPORT YSLScan : public YView
{
    Q_OBJECT

public:
    YSLScan(const QString& fileName, const QString& scanName, const QString& masterCursorName = QString());
    ~YSLScan() override;

    // A scan extractor, the software gain and a single cumulator.
    static QList<zel::datasource::StepCreator*> steps();

    // What the scene view shows and the tests read.
    SectorialScanView* sceneView() const { return mSceneView; }
    QGraphicsScene* scene() const { return mScene; }
    ScanItem* scanItem() const { return mScanItem; }
    WeldItem* weldItem() const { return mWeldItem; }
    CircularRulerItem* rulerItem() const { return mRulerItem; }
    const SectorialScanGrid& grid() const { return mGrid; }
    ScrollBar* horizontalBar() const { return mHorizontalBar; }
    ScrollBar* verticalBar() const { return mVerticalBar; }
    // The scan image (one pixel per sample, a row per beam); null before
    // the first geometry. Read under the data-feed lock.
    const QImage* image() const { return mImage; }
    bool stateRestored() const { return mStateRestored; }
    QRectF appliedSceneRect() const { return mSceneRect; }

    // Draws the overlays in widget pixels; the scene view calls it.
    void paintForeground(QPainter* painter);

    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override {}
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override {}
    void refreshSize() override;
    void clearDisplay() override;
    void subscribeToParamSys() override;
    void paint(QPainter*) override {}
    void resize(int width, int height, QPaintDevice* device) override;
    void initialize() override;
    void setWidget(QWidget* widget) override;
    // The scene view mirrors; the drawing itself never is.
    bool isMirroredHorizontally() const override { return false; }
    bool isMirroredVertically() const override { return false; }
    // The scene never turns: its x runs across and its depth down in every
    // orientation, and so do the rulers and the cursors.
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    void drawZoomRectangle(QPainter* painter) override;
    void mouseMove(QWidget* widget, QMouseEvent* event) override;
    void mouseRelease(QWidget* widget, QMouseEvent* event) override;
    void wheel(QWidget* widget, QWheelEvent* event) override;
    void resetZoom() override;
    void zoomStepVertical(double delta) override;
    void zoomStepHorizontal(double delta) override;
    void allocateExtendedProperties() override;
    void envelopeStages() override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendEnvelopeDrawStages(QList<RenderStage>& stages) override;
    // The single frame of the master cursor's first point.
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    // No frame at the cursor's position: the scan image goes blank.
    void beforeRenderSlices(const zel::datasource::SliceList& list) override;

    // Copies the colour buffer into the scan image and asks for a repaint.
    static void imageStage(RENDER_STAGE_ARGS);
    // The colour buffer into the image, at most as many values as both hold;
    // false when there is nothing to copy.
    static bool copyColorsToImage(const ViewRenderData& state, QImage& image);
    // Colours the maximum envelope in place of the samples.
    static void envelopeColorStage(RENDER_STAGE_ARGS);

public slots:
    void askForWidgetUpdate() override;
    void widgetResized();
    // True when the file was written.
    bool exportToCSV(QString fileName = QString()) override;
    void updateParamSysCritical() override;
    void updateParamSysMeasure() override;
    void refreshBoundingRect(bool viewSizeHasChanged);
    void refreshBoundingRect() { refreshBoundingRect(false); }

private:
    // The grid, the scan item's geometry and the image from the scan's
    // outputs; GUI thread only, under the data-feed lock and a transaction.
    void rebuildSceneGeometry();
    void recentre(const QRectF& r);
    void storeState(const QRectF& r);
    void restoreState();
    // From the view thread: one repaint of the scene's viewport on the GUI
    // thread (updateViewport()). Queued by name, so that the call carries
    // nothing made on the view thread (ThreadSanitizer does not see the lock
    // of Qt's post-event queue).
    void queueViewportUpdate();
    Q_INVOKABLE void updateViewport();
    // Frame id = "indexFrame" × frames per index step + "scanFrame" of the
    // master cursor's point 0; throws when the point is gone.
    quint32 masterFrame();

    QGraphicsScene* mScene = nullptr;
    SectorialScanView* mSceneView = nullptr;
    ScanItem* mScanItem = nullptr;
    SectorialScanGrid mGrid;
    WeldItem* mWeldItem = nullptr;
    ScrollBar* mHorizontalBar = nullptr;
    ScrollBar* mVerticalBar = nullptr;
    CircularRulerItem* mRulerItem = nullptr;
    QImage* mImage = nullptr;
    bool mStateRestored = false;
    bool mPanning = false;
    int mLastX = 0;
    int mLastY = 0;
    QRectF mSceneRect;
    bool mForceRefresh = false;
    bool mLinear = false;
    std::atomic<bool> mViewportUpdatePending { false };
};
