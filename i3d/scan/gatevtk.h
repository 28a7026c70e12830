#pragma once

#include "i3d/multiactorobjectvtk.h"
#include "raycast/reboundray.h"

#include <QList>
#include <QString>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkUnsignedCharArray.h>
#include <vtkSmartPointer.h>


// The gates of an open file's session along the beams of one scan: the
// beam of each gate's focal law as a dashed line, the part between the
// gate's start and end in the gate's colour, and a small diamond at the
// measured point. Reads the session's gate cursors itself.

namespace zel::i3d {

class ScanVTK;

class GateVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    struct GateRecord
    {
        int focalLaw = 0;
        // Sound paths, or depths in two-probe mode.
        double start = 0;
        double end = 0;
        double marker = 0;
        unsigned char colour[3] = {0, 0, 0};

        bool operator==(const GateRecord& other) const;
        bool operator!=(const GateRecord& other) const { return !(*this == other); }
    };

    // Length of a dash and of a gap of the beam path, in millimetres.
    static constexpr double dashLength = 2.0;
    static constexpr double gapLength = 2.0;

    GateVTK(ScanVTK* scan, bool twoProbeMode);
    ~GateVTK() override;

    // Collects the scan's gates; a missing file or scan throws
    // zel::param::ChildNotFoundException.
    void readGates(const QString& scanName, const QString& fileName);
    bool refresh() override;
    bool lightRefresh() override;
    virtual void buildGeometry();

    int currentLaw() const { return mCurrentLaw; }
    void setCurrentLaw(int law) { mCurrentLaw = law; }
    const QList<GateRecord>& gates() const { return mGates; }
    QList<GateRecord>& gates() { return mGates; }
    vtkPoints* points() const { return mPoints; }
    vtkCellArray* pathLines() const { return mPathLines; }
    vtkCellArray* gateLines() const { return mGateLines; }
    vtkCellArray* markerPolygons() const { return mMarkerPolygons; }
    vtkUnsignedCharArray* gateColours() const { return mGateColours; }

    // The ray up to `path`; the whole ray at or past its last path, nothing
    // below its first.
    static ReboundRay cutTo(const ReboundRay& ray, double path);

private slots:
    // A gate cursor or the session's cursor list published: a refresh
    // only when the gates as drawn changed.
    void slotGatesAffected();

private:
    vtkSmartPointer<vtkPoints> mPoints;
    vtkSmartPointer<vtkCellArray> mPathLines;
    vtkSmartPointer<vtkCellArray> mGateLines;
    vtkSmartPointer<vtkCellArray> mMarkerPolygons;
    vtkSmartPointer<vtkUnsignedCharArray> mGateColours;
    vtkSmartPointer<vtkUnsignedCharArray> mMarkerColours;
    int mCurrentLaw = 0;
    bool mTwoProbeMode;
    QList<GateRecord> mGates;
    QString mFileName;
    QString mScanName;
    ScanVTK* mScan;
};

} // namespace zel::i3d
