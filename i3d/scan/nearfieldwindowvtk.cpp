/*
 * Draws the near field as a translucent surface: refresh() empties the inherited surface arrays,
 * collects rays through phasedArrayRays() or conventionalRays() depending on the scan's mode, and
 * has buildSurface() span them.
 */
#include "i3d/scan/nearfieldwindowvtk.h"

#include "i3d/scan/scanvtk.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkProperty.h>

namespace zel::i3d {

NearFieldWindowVTK::NearFieldWindowVTK(ScanVTK* scan) : ScanWindowVTK(scan)
{
    auto* surface = vtkActor::SafeDownCast(actor(0));
    surface->GetProperty()->SetColor(1, 1, 0);
    surface->GetProperty()->SetOpacity(0.5);
    surface->GetProperty()->SetAmbient(0.6);
}

NearFieldWindowVTK::~NearFieldWindowVTK() = default;

bool NearFieldWindowVTK::refresh()
{
    mSurfacePoints->Reset();
    mSurfacePolygons->Reset();
    // From mode 1 on, a zero divergence coefficient leaves the surface empty; mode 0 ignores the
    // coefficient.
    if (mScan->mode() >= 1 && mScan->divergenceCoefficient() == 0) {
        mSurfacePoints->Modified();
    } else {
        QVector<ReboundRay> rays;
        if (mScan->mode() < 1)
            phasedArrayRays(rays);
        else
            conventionalRays(rays);
        buildSurface(rays);
    }
    applyTransformation();
    return true;
}

void NearFieldWindowVTK::phasedArrayRays(QVector<ReboundRay>& rays)
{
    const int n = mScan->beamCount();
    if (n != mScan->recordCount())
        return;
    // Sizing to n keeps ray i with beam i; beams skipped below stay as empty rays.
    rays.resize(n);
    for (int i = 0; i < n; ++i) {
        const double c = mScan->nearFieldLength(i);
        if (!(c > 0) || mScan->isTransmitter())
            continue;
        rays[i] = nearFieldPath(mScan->apertureCentre(i), mScan->beam(i), c);
    }
}

ReboundRay NearFieldWindowVTK::nearFieldPath(const QVector3D& apertureCentre, const ReboundRay& beam, double length)
{
    ReboundRay p;
    p.append(ReboundPoint {apertureCentre, 0, 0});
    for (const ReboundPoint& point : beam.points())
        p.append(point);
    // The aperture centre was put in front, so the paths are updated from there before length is
    // compared with them. That point also means p is not empty, even for an empty beam.
    double accumulated = 0;
    for (int k = 0; k < p.size(); ++k)
        p.updatePath(k, accumulated);
    // A path exactly as long as the near field is kept whole: cutting at its
    // very end would give nothing.
    return length >= p.at(p.size() - 1).path ? p : p.getToPath(length);
}

void NearFieldWindowVTK::conventionalRays(QVector<ReboundRay>& rays)
{
    rays = {mScan->nearFieldEdge(0), mScan->nearFieldEdge(1)};
}

} // namespace zel::i3d
