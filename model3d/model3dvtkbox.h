/*
 * Declares the box that carries the Model3DBox calls to a real i3d widget. Two lifetimes meet
 * here: the wrapper belongs to whoever holds the pointer from create, the widget to its Qt parent.
 * Either may go first, as deleting the wrapper leaves the widget in place and deleting the widget
 * turns the wrapper's pointer null.
 */
#pragma once

#include "model3d/model3dbox.h"

#include <QPointer>

namespace zel::i3d {
// Declared only, so that users of this header do not pull in the i3d headers; to call anything on
// the returned pointers they must include those themselves.
class Box3d;
class InspectionBoxVTK;
class MeasurementsBox;
}

// The 3D model item's box on the 3D scene: an inspection box or a
// measurements box of the i3d library, made as a child of the given parent,
// which owns it.
class Q_DECL_EXPORT Model3DVtkBox : public Model3DBox
{
public:
    Model3DVtkBox(Kind kind, QWidget* parent);
    ~Model3DVtkBox() override;

    // The factory of the real boxes.
    static std::unique_ptr<Model3DBox> create(Kind kind, QWidget* parent);

    zel::i3d::Box3d* box() const;
    // Null on a box of the other kind as well as after the widget was deleted, so test the result
    // before use.
    zel::i3d::InspectionBoxVTK* inspection() const;
    zel::i3d::MeasurementsBox* measurements() const;

    QWidget* widget() const override;
    void connetToConfig(const QString& fileId) override;

    void setNbSkips(const unsigned& count) override;
    void setSelectedScan(const QString& scanName, int beamIndex) override;
    void setStreamDirectionVisible(bool visible) override;
    void setHazVisible(bool visible) override;
    void setScanAxisVisible(bool visible) override;
    void setColors(const QColor& background, const QColor& second) override;
    void requestPaint() override;
    void zoom(double factor) override;
    void azimuth(double degrees, bool lookAround) override;
    void elevation(double degrees, bool lookAround) override;
    QImage grabScene() override;
    void setInteractionFlag() override;
    void clearInteractionFlag() override;

    // From here to setSixthProbeSwitch the calls have an effect on an inspection box only.
    void setElementsVisible(bool visible) override;
    void setWedgeVisible(bool visible) override;
    void setWindowVisible(bool visible) override;
    void setNearFieldVisible(bool visible) override;
    void setBeamVisible(bool visible) override;
    void setPartVisible(bool visible) override;
    void setViewOrientation(int orientation) override;
    void setDelayVisible(bool visible) override;
    void setWireOnly(bool on) override;
    void setAxisVisible(bool visible) override;
    void setLegendVisible(bool visible) override;
    void setBeamDivergence(int coefficient) override;
    void setDimensionsVisible(bool visible) override;
    void setGeometryMode(bool on) override;
    void selectProbe(const QString& probeName) override;
    void setScanPlanMode(bool on) override;
    void setSixthProbeSwitch(bool on) override;

    void setViewKind(int kind) override;
    void setProbe(const QString& probeName) override;

private:
    // Guarded: the parent may delete the widget first.
    QPointer<zel::i3d::InspectionBoxVTK> mInspection;
    // At most one of the two pointers is set, and the kind is stored nowhere else.
    QPointer<zel::i3d::MeasurementsBox> mMeasurements;
};
