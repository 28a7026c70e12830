#pragma once

#include "i3d/box3d.h"

#include <QColor>
#include <QVector>

class vtkCamera;
class vtkRenderer;

// The 3D box of four fixed, dimensioned views of one open file: the
// selected probe on its wedge (0), its elements seen from the face (1), the
// part with its skips and welds (3), and the plan with every probe (4).
// Each view has its renderer and camera; the box fits the camera to the
// view's props and scales and colours the dimension texts for it.

namespace zel::i3d {

class PartVTK;
class ProbeVTK;
class ScanPlanVTK;

class MeasurementsBox : public Box3d
{
    Q_OBJECT
public:
    explicit MeasurementsBox(QWidget* parent = nullptr);
    ~MeasurementsBox() override;

    void zoom(double factor) override;
    void moveHorizontal(double step, bool translate) override;
    void moveVertical(double step, bool translate) override;
    void connetToConfig(const QString& fileName) override;
    void doRefreshLegend() override;
    void doRefreshProbes() override;
    void doRefreshPart() override;

    // The view the box shows, as the 3D layout item asks for it.
    enum ViewCode : int { WedgeCode = 0, ProbeCode = 1, PartCode = 3, PlanCode = 4 };
    void setViewType(const int& code);
    void setProbe(const QString& name);
    void setScan(const QString& scanName, int law);
    void setSkipCount(const int& count);
    void setBackgroundColor(const QColor& background, const QColor& foreground = QColor());
    void setHazVisible(const bool& shown);
    void setScanPlanVisible(const bool& visible);
    void setStreamDirectionVisible(bool shown);

    // The names the 3D layout item calls.
    void setViewKind(const int& code) { setViewType(code); }
    void setNbSkips(const unsigned& count) { setSkipCount(int(count)); }
    void setSelectedScan(const QString& scanName, int beamIndex) { setScan(scanName, beamIndex); }
    void setScanAxisVisible(const bool& visible) { setScanPlanVisible(visible); }
    void setColors(const QColor& background, const QColor& foreground) { setBackgroundColor(background, foreground); }
    void requestPaint() { refreshView(); }
    void azimuth(double degrees, bool look) { moveHorizontal(degrees, look); }
    void elevation(double degrees, bool look) { moveVertical(degrees, look); }

    // The camera reset that ignores stray props (beyond +-1000 once, for
    // good); false when no prop counted.
    bool fitCamera(vtkCamera* camera, vtkRenderer* renderer);
    void fitLabels(bool scaling);

    // What the tests and the layout item read back.
    int viewType() const;
    QString probeName() const;
    QString scanName() const;
    int skipCount() const;
    bool isScanChanged() const;
    const QVector<ProbeVTK*>& probes() const;
    PartVTK* partViewPart() const;
    PartVTK* planViewPart() const;
    ScanPlanVTK* scanPlan() const;
    vtkRenderer* currentRenderer() const;
    vtkRenderer* viewRenderer(int code) const;
    vtkRenderer* overlayRenderer() const;
    vtkCamera* viewCamera(int code) const;
    int partRebuilds() const;

public slots:
    void refreshScanPlan();
    void paint() override;

private:
    void switchView();
    void applyScanSelection();
    void removeProbes();
    void refit();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zel::i3d
