#pragma once

#include "views/class/yview.h"

class QPinchGesture;
class QPanGesture;
struct ViewProperties;

// The base of the views that show frames along one axis and samples (or
// another extracted quantity) along the other: navigation in frames (zoom
// about a frame, scrolling, Control-drag panning on recorded data,
// gestures), the frame-window limits, the view-properties record and its
// render stages. The frame window lives in the view entry's options
// ("FrameStart", "FrameRange", "ZoomView").
class Q_DECL_EXPORT YNCView : public YView
{
    Q_OBJECT

public:
    YNCView(int type, const QString& fileId, const QString& scanRefId, bool encoded, bool cursorAxesFlag,
        const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
        const QList<zel::datasource::StepCreator*>& steps);
    ~YNCView() override;

    // The frame under a pixel, within [first, first + range]; -1 for an
    // orientation outside 0-3.
    int frameAtPixel(int x, int y) const;
    // Moves the first displayed frame by `delta`, between 0 and its maximum.
    void scrollFrames(int delta);
    ViewProperties* viewProperties() const { return mViewProperties; }

    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void clearBuffers() override;
    void drawZoomRectangle(QPainter* painter) override;
    void mousePress(QWidget* widget, QMouseEvent* event) override;
    void mouseMove(QWidget* widget, QMouseEvent* event) override;
    void mouseRelease(QWidget* widget, QMouseEvent* event) override;
    void wheel(QWidget* widget, QWheelEvent* event) override;
    void pinchGesture(QGesture* gesture) override;
    void panGesture(QGesture* gesture) override;
    void zoomStepVertical(double frames) override;
    void zoomStepHorizontal(double frames) override;
    void allocateExtendedProperties() override;
    void restartDataFeed() override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendOverlayStages(QList<RenderStage>& stages) override;
    void orientationChanged(int orientation) override;
    // One zoom step of 5 percentage points about `frame`, in or out by the
    // sign of factor - 1; the frame keeps its relative place in the window.
    virtual void zoomAt(int frame, double factor);

public slots:
    void updateParamSysRuntime() override;
    void subscribeToParamSys() override;

protected:
    ViewProperties* mViewProperties = nullptr;
    bool mPanning = false;

private:
    bool isAnalysedFile() const;
};
