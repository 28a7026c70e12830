/*
 * Draws a dimension or a leader with three line actors on one set of eight points. Points 0 and 1
 * are the measured ends, 2 and 3 the ends of the dimension line, and 4 to 7 the tick ends. The
 * cells stay fixed after construction, so both setters only move points.
 */
#include "i3d/measureguidelinevtk.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkLine.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkTransformPolyDataFilter.h>

namespace zel::i3d {

namespace {
vtkSmartPointer<vtkCellArray> lines(std::initializer_list<std::pair<int, int>> pairs)
{
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    for (const auto& p : pairs) {
        vtkNew<vtkLine> line;
        line->GetPointIds()->SetId(0, p.first);
        line->GetPointIds()->SetId(1, p.second);
        cells->InsertNextCell(line);
    }
    return cells;
}
} // namespace

MeasureGuideLineVTK::MeasureGuideLineVTK() : mPoints(vtkSmartPointer<vtkPoints>::New())
{
    // All eight points must exist first, because SetPoint() does not grow the array.
    for (int k = 0; k < 8; ++k)
        mPoints->InsertPoint(k, 0, 0, 0);
    const vtkSmartPointer<vtkCellArray> cells[3] = {lines({{2, 3}}), lines({{0, 2}, {1, 3}}),
                                                    lines({{4, 5}, {6, 7}})};
    const double widths[3] = {1, 1, 3};
    for (int a = 0; a < 3; ++a) {
        auto data = vtkSmartPointer<vtkPolyData>::New();
        data->SetPoints(mPoints);
        data->SetLines(cells[a]);
        vtkActor* actor = createTransformedActor();
        lastFilter()->SetInputData(data);
        lastFilter()->Update();
        vtkProperty* p = actor->GetProperty();
        p->SetColor(0.8, 0.8, 0.8);
        p->SetOpacity(1.0);
        p->SetAmbient(0.8);
        p->SetDiffuse(0.5);
        p->SetSpecularPower(5.7);
        p->SetLineWidth(float(widths[a]));
        // Leaves the guide out of the renderer's bounds, so it does not affect a camera reset.
        actor->SetUseBounds(false);
    }
}

MeasureGuideLineVTK::~MeasureGuideLineVTK() = default;

QVector3D MeasureGuideLineVTK::setDimension(const QVector3D& from, const QVector3D& to, const QVector3D& offset)
{
    const QVector3D p2 = from + offset;
    const QVector3D p3 = to + offset;
    // The ticks run along the offset, x or else y: from (0,0,0) to (10,0,0) with offset (0,5,0),
    // the first tick spans y 4 to 6 at x 0, and (5,5,0) is returned.
    const QVector3D tick = (offset.x() > 0.1f || offset.x() < -0.1f) ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    const QVector3D pts[8] = {from, to, p2, p3, p2 + tick, p2 - tick, p3 + tick, p3 - tick};
    for (int k = 0; k < 8; ++k)
        mPoints->SetPoint(k, pts[k].x(), pts[k].y(), pts[k].z());
    // SetPoint() does not mark the points as changed, so without this the actors could keep
    // showing the old lines.
    mPoints->Modified();
    setVisible(true);
    return (p2 + p3) / 2;
}

void MeasureGuideLineVTK::setLeader(const QVector3D& from, const QVector3D& to)
{
    mPoints->SetPoint(0, from.x(), from.y(), from.z());
    // Putting points 1 to 7 on one spot shrinks the other lines to nothing, and the extension line
    // from 0 to 2 becomes the leader.
    for (int k = 1; k < 8; ++k)
        mPoints->SetPoint(k, to.x(), to.y(), to.z());
    setVisible(true);
    mPoints->Modified();
}

QVector3D MeasureGuideLineVTK::point(int k) const
{
    double p[3];
    mPoints->GetPoint(k, p);
    return QVector3D(float(p[0]), float(p[1]), float(p[2]));
}

} // namespace zel::i3d
