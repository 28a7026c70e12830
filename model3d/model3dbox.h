#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// One of the two 3D boxes of the 3D model item, as the item drives it: the
// calls the item makes by display mode, the camera keys and the picture.
// The item builds its boxes through a factory, so that tests without a
// display can put recorders in their place. A box ignores the calls of the
// other kind. GUI thread only.
class Q_DECL_EXPORT Model3DBox
{
public:
    // The inspection box shows display modes 3, 5 and 6, the measurements
    // box the others.
    enum Kind { Inspection, Measurements };
    using Factory = std::function<std::unique_ptr<Model3DBox>(Kind kind, QWidget* parent)>;

    virtual ~Model3DBox();

    // The widget, a child of the parent it was made with.
    virtual QWidget* widget() const = 0;
    virtual void connetToConfig(const QString& fileId) = 0;

    // Both kinds.
    virtual void setNbSkips(const unsigned& count);
    virtual void setSelectedScan(const QString& scanName, int beamIndex);
    virtual void setStreamDirectionVisible(bool visible);
    virtual void setHazVisible(bool visible);
    virtual void setScanAxisVisible(bool visible);
    virtual void setColors(const QColor& background, const QColor& second);
    virtual void requestPaint();
    virtual void zoom(double factor);
    virtual void azimuth(double degrees, bool lookAround);
    virtual void elevation(double degrees, bool lookAround);
    // Renders now: the scene, opaque and top-down, of the widget's size.
    virtual QImage grabScene();
    virtual void setInteractionFlag();
    virtual void clearInteractionFlag();

    // The inspection box.
    virtual void setElementsVisible(bool visible);
    virtual void setWedgeVisible(bool visible);
    virtual void setWindowVisible(bool visible);
    virtual void setNearFieldVisible(bool visible);
    virtual void setBeamVisible(bool visible);
    virtual void setPartVisible(bool visible);
    virtual void setViewOrientation(int orientation);
    virtual void setDelayVisible(bool visible);
    virtual void setWireOnly(bool on);
    virtual void setAxisVisible(bool visible);
    virtual void setLegendVisible(bool visible);
    virtual void setBeamDivergence(int coefficient);
    virtual void setDimensionsVisible(bool visible);
    virtual void setGeometryMode(bool on);
    virtual void selectProbe(const QString& probeName);
    virtual void setScanPlanMode(bool on);
    virtual void setSixthProbeSwitch(bool on);

    // The measurements box.
    virtual void setViewKind(int kind);
    virtual void setProbe(const QString& probeName);
};
