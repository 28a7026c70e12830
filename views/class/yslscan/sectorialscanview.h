#pragma once

#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

class YSLScan;

// The widget that shows the sectorial scene: it fits the scene to its size,
// zooms, mirrors, reports its size changes, and lets its owning view paint
// the overlays over the scene in widget pixels. Mouse and wheel pass through
// to the owning view's widget.
class Q_DECL_EXPORT SectorialScanView : public QGraphicsView
{
    Q_OBJECT

public:
    // The owner may be null (nothing is painted over the scene).
    SectorialScanView(YSLScan* owner, QGraphicsScene* scene, QWidget* parent = nullptr);
    ~SectorialScanView() override;

    bool isZoomed() const { return mZoomed; }
    bool isMirrored() const { return mMirrored; }
    bool keepsAspectRatio() const { return mKeepAspectRatio; }
    double fitScale() const { return mFitScale; }
    // Wider and higher than 25 pixels.
    bool isLargeEnough() const;
    // The smaller side in pixels, −1 when it is not above 0.
    double smallestSide() const;
    // |m11| ÷ smallestSide, −1 without a side.
    double relativeScale() const;
    void fitSceneInView();
    void setKeepAspectRatio(bool keep);
    // Never below the fitted scale; a step that would raise the scale by more
    // than 1000 pixels per scene unit is refused (still counted as zoomed).
    void zoomBy(double factor);
    void setRelativeScale(double relativeScale, double referenceSide);
    // An exact x → −x flip, applied once per change.
    void setMirrored(bool mirrored);
    // The scene's one top-level item, whose tree the view paints itself.
    // Without one (or with a tree that clips or has effects) the view
    // paints through QGraphicsView.
    void setSceneRoot(QGraphicsItem* root);
    // The background, the root's tree and the foreground as the viewport
    // shows them, in the painter's coordinates taken as viewport pixels.
    // Painted on every frame: without QGraphicsView's item search, clip path
    // and painter saves, nothing here allocates. False where the view has
    // no tree it can paint itself (nothing was painted).
    bool paintScene(QPainter* painter);
    // One frame as the paint event draws it: the view's own painter begun on
    // the device with the view's render hints, the scene, the painter ended.
    // The painter object lives as long as the view, so a frame sets up only
    // the paint state that every begin makes. False as paintScene, or when
    // the painter cannot begin on the device.
    bool paintFrame(QPaintDevice* device);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    bool paintsItself() const;
    void paintItem(QPainter* painter, QGraphicsItem* item, const QTransform& base);

    YSLScan* mOwner;
    QGraphicsItem* mRoot = nullptr;
    QStyleOptionGraphicsItem mItemOption;
    // Begun and ended on every frame: constructing a painter per frame
    // allocated its private part each time.
    QPainter mFramePainter;
    bool mMirrored = false;
    bool mZoomed = false;
    double mFitScale = 1.0;
    bool mKeepAspectRatio = true;
    Qt::AspectRatioMode mAspectRatioMode = Qt::KeepAspectRatio;
};
