#pragma once

#include "i3d/multiobjmeasurevtk.h"
#include "i3d/probe/wedgekind.h"

#include <QList>
#include <QString>

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <memory>
#include <vector>

class vtkPoints;
class vtkSphereSource;

// One probe of an open file as one assembly in the 3D scene: its wedge, its
// elements, one scan object per scan that uses it, a red marker at the
// wedge centre with the probe's number above it, and the green path from
// the encoder placement's reference point to the marker. It places all of
// it by the probe's wedge position and then by the encoder position, so
// the probe moves with the recorded or live position. A standalone object
// shows the probe in its own frame, without scans or placement.

namespace zel::i3d {

class ElementsVTK;
class FocalLawsVTK;
class FocusPointVTK;
class GateVTK;
class NearFieldWindowVTK;
class ScanVTK;
class ScanWindowVTK;
class WedgeVTK;

class ProbeVTK : public MultiObjMeasureVTK
{
    Q_OBJECT
public:
    // Puts the number label 30 above the placed marker centre when the
    // marker actor receives the user event.
    class PositionCallback : public vtkCommand
    {
    public:
        static PositionCallback* New() { return new PositionCallback; }
        void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;
        vtkSmartPointer<vtkProp3D> label;
        vtkSmartPointer<vtkTransform> transform;
        vtkSmartPointer<vtkSphereSource> source;
    };

    // The kind recorded for a probe that has no wedge: it equals itself,
    // so a rebuild does not take it for a changed wedge.
    static constexpr int noWedgeKind = -1;

    ProbeVTK(const QString& probeName, const QString& fileName, const bool& standalone);
    ~ProbeVTK() override;

    void setVisible(const bool& visible) override;
    bool refresh() override;
    bool lightRefresh() override;
    QList<vtkSmartPointer<vtkProp3D>> actors() override;

    void createFrom(const QString& probeName);
    void createWedge();
    void createMeasurements();

    // Null when the probe has no wedge (or an unknown one): nothing is drawn
    // for it and every forward skips it.
    WedgeVTK* wedge() const;
    ElementsVTK* elements() const;
    ScanVTK* scan(int i) const;
    int scanCount() const;
    ScanWindowVTK* scanWindow(int i) const;
    FocusPointVTK* scanFocusPoint(int i) const;
    FocalLawsVTK* scanFocalLaws(int i) const;
    NearFieldWindowVTK* scanNearFieldWindow(int i) const;
    GateVTK* scanGate(int i) const;
    bool isScanShown(int i) const;
    bool isScanTransmitter(int i) const;

    QString probeName() const;
    void setProbeName(const QString& name);
    QString fileName() const;
    bool isStandalone() const;
    void setStandalone(const bool& standalone);
    bool elementDelaysShown() const;
    void setElementDelaysShown(const bool& shown);
    bool componentsShown() const;
    WedgeKind wedgeKind() const;

    void setDisplayMode(const int& mode);
    void setWedgeVisible(const bool& visible);
    void setElementsVisible(const bool& visible);
    void setScanWindowsVisible(const bool& visible);
    void setScanNearFieldWindowsVisible(const bool& visible);
    void setScanFocusPointsVisible(const bool& visible);
    void setScanFocalLawsVisible(const bool& visible);
    void setScanGatesVisible(const bool& visible);
    void setComponentsVisible(const bool& probe, const bool& elements, const bool& windows, const bool& nearFields,
                              const bool& focusPoints, const bool& focalLaws, const bool& gates);
    void showScan(int i, int law);
    void showScans();
    void hideScans();
    void setShownScansVisible(bool visible);
    void setCurrentLaw(int law);
    void setDivergenceCoefficient(const int& index);
    QList<int> scanIndexes(const QString& scanName) const;
    // The first entry shown, else -1.
    int firstShownScanIndex() const;

    // The encoder yaw the path and the reference sphere carry.
    double lastYaw() const;
    vtkPoints* pathPoints() const;

public slots:
    // The refresh protocol of the whole assembly; true when this object
    // rebuilt (its parts then wait for the next paint). Hides the base's.
    virtual bool prePaint();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zel::i3d
