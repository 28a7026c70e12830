#pragma once

#include "i3d/box3d.h"

#include <QColor>
#include <QVector>

class vtkAxesActor;
class vtkCamera;
class vtkRenderer;

// The 3D box of the whole inspection set-up of one open file: the part with
// its weld and skips in the scene layer, every probe with its wedge,
// elements, beams and dimensions in the overlay layer over it, the scan
// plan, the axes and the legend. It rebuilds what changed at the next
// paint, follows the options of its 3D view and turns its camera for the
// keys of the layout item.

namespace zel::i3d {

class PartVTK;
class ProbeVTK;
class ScanPlanVTK;

class InspectionBoxVTK : public Box3d
{
    Q_OBJECT
public:
    explicit InspectionBoxVTK(QWidget* parent = nullptr);
    ~InspectionBoxVTK() override;

    void zoom(double factor) override;
    void moveHorizontal(double step, bool translate) override;
    void moveVertical(double step, bool translate) override;
    void connetToConfig(const QString& fileName) override;
    void doRefreshLegend() override;
    void doRefreshProbes() override;
    void doRefreshPart() override;

    void addProbe(const QString& probeName, const QString& fileName);
    void prepareLabels();

    // The options of the 3D view.
    void setSkipCount(const int& count);
    void setStreamDirectionVisible(bool visible);
    void setViewOrientation(int orientation);
    void setHazVisible(const bool& visible);
    void setScanPlanVisible(const bool& visible);
    void setWireframe(const bool& on);
    void setAxesVisible(const bool& visible);
    void setLegendVisible(const bool& visible);
    void setDivergenceCoefficient(const int& coefficient);
    void setDimensionsShown(const bool& shown);
    void setPartVisible(const bool& visible);
    void setWedgeShown(const bool& shown);
    void setElementsShown(const bool& shown);
    void setScanWindowsShown(const bool& shown);
    void setBeamsShown(const bool& shown);
    void setNearFieldsShown(const bool& shown);
    void setElementDelaysShown(const bool& shown);
    void setGatesShown(const bool& shown);
    void setGeometryView(bool on);
    void setScan(const QString& scanName, int law);
    void setProbe(const QString& probeName);
    void setPartOnly(const bool& on);
    void setBackgroundColor(const QColor& background, const QColor& second = QColor());
    void togglePartVisible();

    // The names the 3D layout item calls.
    void setNbSkips(const unsigned& count) { setSkipCount(int(count)); }
    void setBeamDivergence(const int& coefficient) { setDivergenceCoefficient(coefficient); }
    void setWireOnly(const bool& on) { setWireframe(on); }
    void setGeometryMode(bool on) { setGeometryView(on); }
    void selectProbe(const QString& probeName) { setProbe(probeName); }
    void setSelectedScan(const QString& scanName, int beamIndex) { setScan(scanName, beamIndex); }
    void setScanPlanMode(const bool& on) { setPartOnly(on); }
    void setSixthProbeSwitch(const bool& shown) { setGatesShown(shown); }
    void setScanAxisVisible(const bool& visible) { setScanPlanVisible(visible); }
    void setAxisVisible(const bool& visible) { setAxesVisible(visible); }
    void setDimensionsVisible(const bool& shown) { setDimensionsShown(shown); }
    void setDelayVisible(const bool& shown) { setElementDelaysShown(shown); }
    void setWedgeVisible(const bool& shown) { setWedgeShown(shown); }
    void setElementsVisible(const bool& shown) { setElementsShown(shown); }
    void setWindowVisible(const bool& shown) { setScanWindowsShown(shown); }
    void setBeamVisible(const bool& shown) { setBeamsShown(shown); }
    void setNearFieldVisible(const bool& shown) { setNearFieldsShown(shown); }
    void setColors(const QColor& background, const QColor& second) { setBackgroundColor(background, second); }
    void requestPaint() { refreshView(); }
    void azimuth(double degrees, bool look) { moveHorizontal(degrees, look); }
    void elevation(double degrees, bool look) { moveVertical(degrees, look); }

    // What the tests and the layout item read back.
    const QVector<ProbeVTK*>& probes() const;
    PartVTK* part() const;
    ScanPlanVTK* scanPlan() const;
    vtkRenderer* sceneRenderer() const;
    vtkRenderer* overlayRenderer() const;
    vtkCamera* camera() const;
    vtkAxesActor* axes() const;
    int focusedProbe() const;
    bool isWireframe() const;
    bool gatesShown() const;
    int skipCount() const;
    int divergenceCoefficient() const;
    bool dimensionsShown() const;
    int viewOrientation() const;
    int partRebuilds() const;
    int probeRebuilds() const;

public slots:
    void refreshScanPlan();
    void paint() override;

private:
    void optionPass();
    void wireframePass();
    void applyOrientation();
    void requestProbeOptions();
    void setProbeFlag(bool& flag, bool value);
    void showComponents(ProbeVTK* probe) const;
    void removeProbes();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zel::i3d
