#pragma once

#include <QImage>
#include <QString>
#include <QVTKOpenGLNativeWidget.h>

#include <exception>
#include <memory>

class QGestureEvent;
class QPinchGesture;
class vtkActor2D;

// The Qt widget that shows the 3D scene of one open file, the common base of
// the inspection and the measurements boxes. It remembers its file by name,
// connects the configuration to its refresh slots, turns every refresh
// request into a flag for the next paint (the subclasses rebuild), keeps the
// legend image of the top right corner, and leaves right clicks and keys to
// the layout item around it.

namespace zel::i3d {

class LegendBox;

class Box3d : public QVTKOpenGLNativeWidget
{
    Q_OBJECT
public:
    explicit Box3d(QWidget* parent);
    ~Box3d() override;

    virtual void zoom(double factor);
    virtual void moveHorizontal(double step, bool translate);
    virtual void moveVertical(double step, bool translate);
    virtual void refreshView();
    // Once: later calls change nothing. A failure leaves the box unconnected.
    virtual void connetToConfig(const QString& fileName);
    virtual void doRefreshLegend();
    virtual void doRefreshProbes();
    virtual void doRefreshPart();
    virtual void refreshWeldConnection();
    virtual bool gestureEvent(QGestureEvent* event);
    virtual void pinchTriggered(QPinchGesture* gesture);

    QString fileName() const;
    bool isConnected() const;
    LegendBox* legend() const;
    vtkActor2D* legendActor() const;
    bool isLegendTextDark() const;
    void setLegendTextDark(bool dark);
    bool isProbesRefreshRequested() const;
    bool isPartRefreshRequested() const;
    bool isLegendRefreshRequested() const;
    QImage legendImage() const;
    void renderLegendImage();
    void placeLegend(const int* windowSize);

    // The pinch rule: a scale change zooms and sets the pinching flag, the
    // end of the gesture clears it.
    void applyPinch(bool scaleChanged, double scale, bool finished);
    bool isPinching() const;
    // The 3D item holds the flag while it captures the scene.
    void setInteractionFlag();
    void clearInteractionFlag();

    // Renders now and reads the scene: opaque, top-down, of the box's size.
    QImage grabScene();

public slots:
    virtual void applyTransformation();
    virtual void paint();
    void refreshProbes();
    void refreshPart();
    void refreshLegend();

protected:
    bool event(QEvent* event) override;
    void paintGL() override;
    void changeEvent(QEvent* event) override;
    // The failure line, "Box3d::<operation> failed... " and the message.
    static void logFailure(const char* operation, const std::exception& e);
    static void logFailure(const char* operation, const QString& message);

private:
    void requestRepaint(const char* slot);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zel::i3d
