/*
 * Draws a scan's window from rays that the scan object supplies. A refresh empties the shared
 * point and cell arrays, picks a ray source by scan mode, turns the rays into quads through RayFan
 * and reapplies the actor transform. The pipelines are wired once in the constructor to these same
 * arrays, so a refresh refills them and never replaces them. Only the divergence fan also fills
 * the edge arrays.
 */
#include "i3d/scan/scanwindowvtk.h"

#include "raycast/rayfan.h"
#include "i3d/scan/scanvtk.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

namespace zel::i3d {

namespace {
// The filter keeps its own reference to the poly data, so the local handle may go out of scope.
// The data refers to the caller's arrays rather than a copy, which lets later refills reach the
// actor.
void feed(MultiActorObjectVTK*, vtkTransformPolyDataFilter* filter, vtkPoints* points, vtkCellArray* cells,
          bool lines)
{
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    if (lines)
        data->SetLines(cells);
    else
        data->SetPolys(cells);
    filter->SetInputData(data);
    filter->Update();
}

void style(vtkActor* actor, double r, double g, double b, double opacity, double width)
{
    actor->GetProperty()->SetColor(r, g, b);
    actor->GetProperty()->SetOpacity(opacity);
    actor->GetProperty()->SetAmbient(0.6);
    actor->GetProperty()->SetLineWidth(float(width));
}
} // namespace

// The scan pointer is stored without ownership and read at each refresh, so the scan must still
// exist whenever refresh() runs.
ScanWindowVTK::ScanWindowVTK(ScanVTK* scan)
    : mSurfacePoints(vtkSmartPointer<vtkPoints>::New()), mSurfacePolygons(vtkSmartPointer<vtkCellArray>::New()),
      mEdgePoints(vtkSmartPointer<vtkPoints>::New()), mEdgeLines(vtkSmartPointer<vtkCellArray>::New()), mScan(scan)
{
    vtkActor* surface = createTransformedActor();
    // lastFilter() is read straight after each createTransformedActor(), before the next actor is
    // created, so that each pair of arrays feeds its own actor.
    feed(this, lastFilter(), mSurfacePoints, mSurfacePolygons, false);
    style(surface, 0.2, 0.35, 0.39, 0.5, 1);
    vtkActor* edges = createTransformedActor();
    feed(this, lastFilter(), mEdgePoints, mEdgeLines, true);
    style(edges, 0.1, 0.35, 0.49, 0.8, 3);
}

ScanWindowVTK::~ScanWindowVTK() = default;

// Modes 1 and 2 have their own ray sources, and any other value takes the central beams. The zero
// divergence test applies from mode 1 upwards, so a mode 0 scan keeps its window whatever its
// coefficient.
bool ScanWindowVTK::refresh()
{
    // The emptied arrays also make point ids start at 0 again, which the id counters in
    // buildSurface() and conventionalRays() rely on.
    mSurfacePoints->Reset();
    mSurfacePolygons->Reset();
    mEdgePoints->Reset();
    mEdgeLines->Reset();
    // A single-element scan shows no window at "0 dB".
    if (mScan->mode() >= 1 && mScan->divergenceCoefficient() == 0) {
        mSurfacePoints->Modified();
    } else {
        QVector<ReboundRay> rays;
        if (mScan->mode() == 1)
            conventionalRays(rays);
        else if (mScan->mode() == 2)
            twoProbeRays(rays);
        else
            phasedArrayRays(rays);
        buildSurface(rays);
    }
    applyTransformation();
    return true;
}

void ScanWindowVTK::buildSurface(QVector<ReboundRay> rays)
{
    RayFan fan;
    fan.rays = std::move(rays);
    fan.buildQuads();
    // Corners are not shared between quads, so a running counter is enough as point id: the first
    // quad uses 0 to 3, the second 4 to 7.
    vtkIdType n = 0;
    for (const RayFan::Quad& quad : fan.quads) {
        mSurfacePolygons->InsertNextCell(4);
        for (const RayFan::PointRef& corner : quad.corners) {
            const QVector3D& p = fan.point(corner).point;
            mSurfacePoints->InsertNextPoint(p.x(), p.y(), p.z());
            mSurfacePolygons->InsertCellPoint(n++);
        }
    }
    // Inserting into VTK arrays does not mark them as changed. The edge arrays are marked here
    // too, because conventionalRays() has filled them before this call.
    mSurfacePoints->Modified();
    mSurfacePolygons->Modified();
    mEdgePoints->Modified();
    mEdgeLines->Modified();
}

void ScanWindowVTK::phasedArrayRays(QVector<ReboundRay>& rays)
{
    const int n = mScan->beamCount();
    rays.resize(n);
    for (int i = 0; i < n; ++i)
        rays[i] = mScan->beam(i).getFromPath(mScan->startPath());
}

void ScanWindowVTK::conventionalRays(QVector<ReboundRay>& rays)
{
    const int n = mScan->fanRayCount();
    // Without this return the outer index n - 1 below would be -1.
    if (n == 0)
        return;
    rays.resize(n);
    for (int i = 0; i < n; ++i)
        rays[i] = mScan->fanRay(i);
    // The outer rays are also drawn as lines.
    vtkIdType id = 0;
    // The id runs on across both rays, while k restarts, so no segment joins the end of one ray to
    // the start of the other. With three points each, the segments are 0-1, 1-2, 3-4 and 4-5.
    for (int outer : {0, n - 1}) {
        const ReboundRay& ray = rays.at(outer);
        for (int k = 0; k < ray.size(); ++k, ++id) {
            const QVector3D& p = ray.at(k).point;
            mEdgePoints->InsertNextPoint(p.x(), p.y(), p.z());
            if (k > 0) {
                const vtkIdType line[2] = {id - 1, id};
                mEdgeLines->InsertNextCell(2, line);
            }
        }
    }
}

void ScanWindowVTK::twoProbeRays(QVector<ReboundRay>& rays)
{
    // With no edges the ray list stays empty; otherwise edges 0 and 1 are both read.
    if (mScan->windowEdgeCount() == 0)
        return;
    rays = {mScan->windowEdge(0), mScan->windowEdge(1)};
}

} // namespace zel::i3d
