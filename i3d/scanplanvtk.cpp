/*
 * Turns a file's encoder, part and linear scan settings into a raster of flat polygons.
 * createFrom() reads the parameters into a PlanData, buildPlan() regenerates the geometry from it,
 * and the actors are then moved to the encoding area. Changes to the connected parameters come
 * back through slotRefresh(). Strips, arrows and coverage band index into one common point array,
 * so they are emptied and rebuilt together.
 */
#include "i3d/scanplanvtk.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/geometry/weld.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersarearotation.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodertype.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zel::i3d {

// The VTK side of the plan, defined here because the header only forward-declares these classes.
struct ScanPlanVTK::Vtk
{
    vtkSmartPointer<vtkPoints> points = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkCellArray> strips = vtkSmartPointer<vtkCellArray>::New();
    vtkSmartPointer<vtkCellArray> coverage = vtkSmartPointer<vtkCellArray>::New();
    vtkSmartPointer<vtkCellArray> arrows = vtkSmartPointer<vtkCellArray>::New();
    vtkSmartPointer<vtkSphereSource> origin = vtkSmartPointer<vtkSphereSource>::New();

    // Appends one polygon with fresh points of its own. The corner count announced to
    // InsertNextCell() must match the ids that follow, which the loop over the same list
    // guarantees. The corners have to be given in order around the outline.
    void add(vtkCellArray* cells, std::initializer_list<QVector3D> corners)
    {
        cells->InsertNextCell(vtkIdType(corners.size()));
        for (const QVector3D& p : corners)
            cells->InsertCellPoint(points->InsertNextPoint(p.x(), p.y(), p.z()));
    }
};

namespace {
vtkActor* styled(vtkActor* actor, double r, double g, double b)
{
    actor->GetProperty()->SetColor(r, g, b);
    actor->GetProperty()->SetSpecularPower(5.0);
    return actor;
}
} // namespace

// Creation order fixes the actor indices: 0 strips, 1 arrows, 2 coverage, 3 origin sphere. The
// styling below and setVisible() address actors by these numbers, so a new actor belongs at the
// end.
ScanPlanVTK::ScanPlanVTK() : mPlan(new PlanData), mVtk(new Vtk)
{
    for (vtkCellArray* cells : {mVtk->strips.Get(), mVtk->arrows.Get(), mVtk->coverage.Get()}) {
        vtkNew<vtkPolyData> data;
        data->SetPoints(mVtk->points);
        data->SetPolys(cells);
        createTransformedActor();
        // The poly data refers to the long-lived arrays, so buildPlan() can refill them without
        // touching this wiring.
        lastFilter()->SetInputData(data);
        lastFilter()->Update();
    }
    const auto props = MultiActorObjectVTK::actors();
    vtkActor* strips = styled(vtkActor::SafeDownCast(props.at(0)), 1, 0.6, 0.16);
    strips->GetProperty()->SetOpacity(1);
    strips->GetProperty()->SetAmbient(0.3);
    vtkActor* arrows = styled(vtkActor::SafeDownCast(props.at(1)), 1, 1, 1);
    arrows->GetProperty()->SetOpacity(1);
    arrows->GetProperty()->SetAmbient(0.8);
    vtkActor* coverage = styled(vtkActor::SafeDownCast(props.at(2)), 0.1, 0.35, 0.49);
    coverage->GetProperty()->SetOpacity(0.6);
    coverage->GetProperty()->SetAmbient(0.8);

    mVtk->origin->SetCenter(0, 0, 0);
    mVtk->origin->SetRadius(0.1);
    styled(createTransformedActor(), 0, 1, 0);
    lastFilter()->SetInputConnection(mVtk->origin->GetOutputPort());
    lastFilter()->Update();
}

// Defined where Vtk is a complete type, as the unique_ptr needs that to delete it.
ScanPlanVTK::~ScanPlanVTK() = default;

// These accessors hand out the plan's own arrays; the next buildPlan() rewrites their contents in
// place.
vtkPoints* ScanPlanVTK::points() const { return mVtk->points; }
vtkCellArray* ScanPlanVTK::stripPolygons() const { return mVtk->strips; }
vtkCellArray* ScanPlanVTK::coveragePolygons() const { return mVtk->coverage; }
vtkCellArray* ScanPlanVTK::arrowPolygons() const { return mVtk->arrows; }

void ScanPlanVTK::createFrom(const QString& fileName)
{
    // All values go into a copy that replaces the plan only after every lookup has succeeded, so a
    // missing child halfway through leaves the drawn plan as it was.
    PlanData read = *mPlan;
    QVector3D translation;
    QVector3D rotation;
    try {
        // The guard covers the parameter reads and ends with the try block, before any geometry is
        // built.
        param::Transaction guard(true);
        config::Config* config = sceneConfig(fileName);
        config::Part* part = config->part();
        config::EncodersConfig* encoders = config->encoders();
        config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
        config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
        // refresh() comes back here with the stored name, so this group of parameters is connected
        // only when the file differs from the one last read.
        if (fileName != read.fileName) {
            read.fileName = fileName;
            for (param::Param* p : std::initializer_list<param::Param*> {
                     part->geometry(), part->weld()->direction(), encoders->setup(), scanAxis->distance(),
                     scanAxis->start(), scanAxis->step(), indexAxis->distance(), indexAxis->start(),
                     indexAxis->step(), indexAxis->encoderType(), encoders->encAreaCLOffset(),
                     encoders->encAreaCLPos(), encoders->encAreaRotation(), config->scans()})
                p->connectAffectedTo(this, SLOT(slotRefresh()));
        }
        // The raster follows the drawn pipe, which lies along z unless the
        // weld runs around the circumference.
        const bool alongZ = part->weld()->direction()->value().toInt() != enums::Weld::Direction::Circumference;
        // A radius of 0 is the signal for a flat layout in buildPlan(), used for plates and for
        // pipes with a circumferential weld.
        read.pipeRadius = part->isPipe() && alongZ ? part->radius()->value().value() : 0.0;
        read.pipeThickness = part->thickness()->value().value();
        read.insidePipe = part->geometry()->value().toInt() == enums::Part::Geometry::InsidePipe;
        if (!encoders->setup()->isEncoded()) {
            // The remaining fields keep their previous values, as buildPlan() draws no polygons in
            // mode 0.
            read.mode = 0;
        } else {
            read.scanLength = scanAxis->distance()->value().value();
            read.scanStart = scanAxis->start()->value().value();
            if (encoders->setup()->value().toInt() == enums::Encoder::Setup::ScanAndIndexAxes) {
                read.indexLength = indexAxis->distance()->value().value();
                read.indexStart = indexAxis->start()->value().value();
                read.indexStep = indexAxis->step()->value().value();
                read.mode = indexAxis->encoderType()->value().toInt() == enums::Encoder::Type::Manual ? 3 : 2;
            } else {
                // Length 0 with step 1 makes the loop in buildPlan() yield exactly one line, at
                // the index start. The step is below the limit there, so that line gets the
                // minimum width of 4.
                read.indexLength = 0;
                read.indexStart = indexAxis->start()->value().value();
                read.indexStep = 1;
                read.mode = 1;
            }
            // No linear scan left: no band.
            read.coverageWidth = 0;
            read.wedgeScanOffset = 0;
            read.wedgeIndexOffset = 0;
            // Each linear scan overwrites the width and offsets of the one before, so the last one
            // in the list decides the band.
            for (param::Param* child : config->scans()->children()) {
                auto* scan = dynamic_cast<config::Scan*>(child);
                if (!scan || scan->scanType()->value().toInt() != enums::Scan::Type::Linear)
                    continue;
                const QVector<config::Scan::InterExitPoint>& exits = scan->focalLaws().interExitPointList()->value();
                if (!exits.isEmpty()) {
                    // The extreme of all four x values is taken, so neither the order of the exits
                    // nor the direction of a zone matters. Zones 2 to 6 and 12 to 16 give a width
                    // of 14.
                    const double xs[4] = {exits.first().zoneStart.x(), exits.first().zoneStop.x(),
                                          exits.last().zoneStart.x(), exits.last().zoneStop.x()};
                    read.coverageWidth = *std::max_element(xs, xs + 4) - *std::min_element(xs, xs + 4);
                } else {
                    read.coverageWidth = 0;
                }
                config::Probe* probe = scan->elements().probeNameRx()->item();
                config::WedgePosition* position = probe->wedgePos();
                read.wedgeScanOffset = position->scanOffset()->value().value();
                read.wedgeIndexOffset = position->indexOffset()->value().value();
                // Projects the aperture on the index direction. At a rotation of 90 the angle is 0
                // and the full width stays; at 60 it is 30, and a width of 20 shrinks to about
                // 17.3; at 0 almost nothing is left. The absolute value keeps the width from going
                // negative.
                const double a = 90.0 - position->rotationZ()->value().value();
                if (a != 0.0)
                    read.coverageWidth = 2.0 * std::fabs(float(0.5 * read.coverageWidth * std::cos(a * M_PI / 180.0)));
                position->scanOffset()->connectAffectedTo(this, SLOT(slotRefresh()));
                position->indexOffset()->connectAffectedTo(this, SLOT(slotRefresh()));
                scan->focalLaws().interExitPointList()->connectAffectedTo(this, SLOT(slotRefresh()));
            }
        }
        // The centre line offset moves the plan along x and the position moves it along negative
        // z, the direction in which the lines run. The rotation is about y, the normal of a flat
        // plan.
        translation = QVector3D(float(encoders->encAreaCLOffset()->value().value()), 0,
                                float(-encoders->encAreaCLPos()->value().value()));
        rotation = QVector3D(0, float(-encoders->encAreaRotation()->value().value()), 0);
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("ScanPlanVTK::createFrom"), e);
        return;
    }
    *mPlan = read;
    mVtk->origin->SetCenter(0, 0, 0);
    buildPlan();
    resetActorTransforms();
    transformActors(translation, rotation, QVector3D());
}

bool ScanPlanVTK::refresh()
{
    // Before the first createFrom() there is no file name, and a refresh leaves everything
    // untouched.
    if (!mPlan->fileName.isEmpty())
        createFrom(mPlan->fileName);
    return true;
}

void ScanPlanVTK::setVisible(const bool& visible)
{
    MultiActorObjectVTK::setVisible(visible);
    // The base class has just hidden all actors, so the sphere at index 3 has to be switched on
    // again afterwards.
    if (!visible && actorCount() > 3)
        actor(3)->SetVisibility(1);
}

// Rebuilds the polygons from the current PlanData alone, without reading parameters. In mode 0 the
// arrays simply stay empty.
void ScanPlanVTK::buildPlan()
{
    mVtk->points->Reset();
    mVtk->strips->Reset();
    mVtk->coverage->Reset();
    mVtk->arrows->Reset();
    const PlanData& p = *mPlan;
    if (p.mode != 0) {
        const double R = p.pipeRadius;
        const double W = p.coverageWidth;
        const double s0 = p.scanStart;
        const double io = p.wedgeIndexOffset;
        const double so = p.wedgeScanOffset;
        const double step = p.indexStep;
        // Line width follows the step but stays between 4 and 8: step 10 gives 6, step 5 gives 4,
        // step 20 gives 8. On a plate, step 10 therefore leaves a gap of 4 between neighbouring
        // strips for the connector.
        const double w = std::min(8.0, std::max(4.0, step - 4));
        const double u = w / 2;
        // Lines run towards negative z. The start edge lies half a line width before the start,
        // leaving room for the arrow head: with start 0, length 100 and width 6, a strip spans z =
        // 3 to z = -100.
        const float zS = float(u + s0);
        const float zE = float(-(s0 + p.scanLength));
        const double e = p.indexStart + p.indexLength;
        // Where index position i lies: on the plate, or on the drawn pipe wall.
        const auto place = [&](double i, double& x, double& y0) {
            if (R == 0) {
                x = i;
                y0 = 1;
            } else if (p.insidePipe) {
                const double r = R - p.pipeThickness;
                x = r * std::sin(i / r);
                y0 = r - r * std::cos(i / r);
            } else {
                x = R * std::sin(i / R);
                y0 = R * std::cos(i / R) - R;
            }
        };
        using V = QVector3D;
        const auto f = [](double v) { return float(v); };
        int k = 0;
        // The end position is included: start 0, length 20 and step 10 give lines at 0, 10 and 20.
        for (double i = p.indexStart; i <= e; i += step, ++k) {
            // Reached only when a further line is still due, so a plan of exactly maxLines lines
            // is drawn without a warning.
            if (k == maxLines) {
                logger::warn(QStringLiteral("ScanPlanVTK::buildPlan: the index axis gives more than %1 lines; "
                                            "only the first %1 are drawn")
                                 .arg(maxLines));
                break;
            }
            double x, y0;
            place(i, x, y0);
            // Three heights keep the layers from coinciding: coverage at y0, strips 0.1 above and
            // arrows 0.2 above. Each strip is flat even on a pipe, as both its edges use the
            // height of its centre.
            const float y1 = f(y0 + 0.1);
            const float y2 = f(y0 + 0.2);
            const float a = f(x - u);
            const float b = f(x + u);
            // A step that does not advance draws its one line.
            const bool next = step > 0 && i <= e - step && k + 1 < maxLines;
            mVtk->add(mVtk->strips, {V(a, y1, zS), V(b, y1, zS), V(b, y1, zE), V(a, y1, zE)});
            // The band is centred on the line, then shifted by the wedge's index offset in x and
            // its scan offset in negative z. A width of 0 collapses it to a line.
            const float c0 = f(x - W / 2 + io);
            const float c1 = f(x + W / 2 + io);
            mVtk->add(mVtk->coverage, {V(c0, f(y0), f(zS - so)), V(c1, f(y0), f(zS - so)),
                                       V(c1, f(y0), f(zE - so)), V(c0, f(y0), f(zE - so))});
            const bool even = k % 2 == 0;
            const bool manual = p.mode == 3;
            if (even || manual) {
                // The triangle has its base on the start edge and its tip at the scan start, so it
                // points along the outward run.
                mVtk->add(mVtk->arrows, {V(a, y2, zS), V(b, y2, zS), V(f(x), y2, f(s0))});
                // Sits at the far end, where an outward line is left, and points across to the
                // next index position.
                if (next && !manual)
                    mVtk->add(mVtk->arrows, {V(a, y2, f(zE + u)), V(a, y2, zE), V(b, y2, f(zE + u / 2))});
            } else {
                // The mirrored case for a returning line: base on the far edge, tip towards the
                // start.
                mVtk->add(mVtk->arrows, {V(a, y2, zE), V(b, y2, zE), V(f(x), y2, f(zE + u))});
                if (next)
                    mVtk->add(mVtk->arrows, {V(a, y2, f(s0)), V(a, y2, f(u + s0)), V(b, y2, f(u / 2 + s0))});
            }
            // The connector runs from this strip's right edge to the next strip's left edge,
            // sloping on a pipe because the two heights differ. It lies at the far end after an
            // outward line of the zigzag and at the start end otherwise, which includes all manual
            // lines.
            if (next) {
                double xn, yn;
                place(i + step, xn, yn);
                const float y1n = f(yn + 0.1);
                const float an = f(xn - u);
                if (even && !manual)
                    mVtk->add(mVtk->strips, {V(b, y1, f(zE + u)), V(an, y1n, f(zE + u)), V(an, y1n, zE),
                                             V(b, y1, zE)});
                else
                    mVtk->add(mVtk->strips, {V(b, y1, f(u + s0)), V(an, y1n, f(u + s0)), V(an, y1n, f(s0)),
                                             V(b, y1, f(s0))});
            }
            // With a step of 0 or less, i would never pass the end position and the loop would run
            // on to the line limit.
            if (step <= 0)
                break;
        }
    }
    // The arrays were edited in place, so they must be marked as changed for the pipelines to pick
    // up the new polygons.
    mVtk->points->Modified();
    mVtk->strips->Modified();
    mVtk->coverage->Modified();
    mVtk->arrows->Modified();
    applyTransformation();
}

} // namespace zel::i3d
