/*
 * Turns the gate cursors of a session into dashed beam paths, coloured gate segments and diamond
 * markers drawn along one scan's beams. Data runs in two stages: readGates() copies the matching
 * cursors into mGates, and buildGeometry() turns those records into points and cells, which
 * applyTransformation() then places. refresh() runs both stages, lightRefresh() only the second,
 * and slotGatesAffected() rereads first and refreshes only on a difference. The three cell arrays
 * index one shared point list, so they are rebuilt together. readGates() has to run once before
 * refresh() does anything, because it stores the file name.
 */
#include "i3d/scan/gatevtk.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "enums/catalogue.h"
#include "i3d/scan/dashpolyline.h"
#include "i3d/scan/scanvtk.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafindex.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorposleaves.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <QColor>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkUnsignedCharArray.h>

namespace zel::i3d {

// Wires the three pipelines once; later rebuilds refill the same arrays. No gate is read here, and
// the scan is kept as a plain pointer that has to outlive this object.
GateVTK::GateVTK(ScanVTK* scan, bool twoProbeMode)
    : mPoints(vtkSmartPointer<vtkPoints>::New()), mPathLines(vtkSmartPointer<vtkCellArray>::New()),
      mGateLines(vtkSmartPointer<vtkCellArray>::New()), mMarkerPolygons(vtkSmartPointer<vtkCellArray>::New()),
      mGateColours(vtkSmartPointer<vtkUnsignedCharArray>::New()),
      mMarkerColours(vtkSmartPointer<vtkUnsignedCharArray>::New()), mTwoProbeMode(twoProbeMode), mScan(scan)
{
    // Three unsigned char components per tuple let the mapper use the values directly as red,
    // green and blue instead of sending them through a lookup table.
    for (vtkUnsignedCharArray* colours : {mGateColours.Get(), mMarkerColours.Get()}) {
        colours->SetNumberOfComponents(3);
        colours->SetName("Colors");
    }
    vtkNew<vtkPolyData> path;
    path->SetPoints(mPoints);
    path->SetLines(mPathLines);
    vtkActor* pathActor = createTransformedActor();
    lastFilter()->SetInputData(path);
    lastFilter()->Update();
    pathActor->GetProperty()->SetColor(1, 0.5, 0);
    pathActor->GetProperty()->SetOpacity(1);
    pathActor->GetProperty()->SetAmbient(0.9);
    pathActor->GetProperty()->SetDiffuse(0.5);
    pathActor->GetProperty()->SetLineWidth(2);

    vtkNew<vtkPolyData> segments;
    segments->SetPoints(mPoints);
    segments->SetLines(mGateLines);
    // This poly data holds line cells only, so tuple i of the colours belongs to line i.
    // buildGeometry() has to add one colour with each cell to keep that match.
    segments->GetCellData()->SetScalars(mGateColours);
    vtkActor* segmentActor = createTransformedActor();
    lastFilter()->SetInputData(segments);
    lastFilter()->Update();
    segmentActor->GetProperty()->SetLineWidth(3);

    vtkNew<vtkPolyData> markers;
    markers->SetPoints(mPoints);
    markers->SetPolys(mMarkerPolygons);
    markers->GetCellData()->SetScalars(mMarkerColours);
    vtkActor* markerActor = createTransformedActor();
    lastFilter()->SetInputData(markers);
    lastFilter()->Update();
    markerActor->GetProperty()->SetSpecularPower(5.0);
}

GateVTK::~GateVTK() = default;

// Stores the names and clears the old list before the look-ups. When the file, scan or session is
// missing, the names are therefore kept for the next try and mGates is left empty.
void GateVTK::readGates(const QString& scanName, const QString& fileName)
{
    mScanName = scanName;
    mFileName = fileName;
    mGates.clear();
    param::Transaction guard(true);
    config::File* file = sceneFile(fileName);
    auto* scan = dynamic_cast<config::Scan*>((*file->config()->scans())[scanName]);
    if (!scan)
        throw param::ChildNotFoundException(file->config()->scans(), scanName);
    // A change of focal laws or bounce points can move the beams themselves, so it goes straight
    // to slotRefresh(), while cursor changes pass through the comparison in slotGatesAffected().
    scan->focalLaws().focalLawList()->connectAffectedTo(this, SLOT(slotRefresh()));
    scan->focalLaws().bouncePointList()->connectAffectedTo(this, SLOT(slotRefresh()));
    auto* session = dynamic_cast<session::Session*>(file->session());
    if (!session)
        throw param::ChildNotFoundException(file, QStringLiteral("session"));
    param::Param* cursors = session->cursors();
    cursors->connectAffectedTo(this, SLOT(slotGatesAffected()));
    const int index = scan->index()->variantValue().toInt();
    const QString tx = scan->elements().probeNameTx()->variantValue().toString();
    const QString rx = scan->elements().probeNameRx()->variantValue().toString();
    // One lambda picks the quantity for start, end and marker, so the three stay on the same
    // scale: depth in two-probe mode, metal path otherwise.
    const auto quantity = [this](const session::CursorPos* p) {
        return mTwoProbeMode ? p->zWorld()->variantValue().toDouble() : p->metalPath()->variantValue().toDouble();
    };
    for (param::Param* c : cursors->children()) {
        auto* cursor = dynamic_cast<session::Cursor*>(c);
        if (!cursor || cursor->cursorType()->variantValue().toInt() != enums::CursorType::Gate)
            continue;
        try {
            const config::Scan* own = cursor->scan();
            // The scan index and both probe names have to agree; a cursor with the same index on
            // another probe pair is skipped.
            if (own->index()->variantValue().toInt() != index || own->elements().probeNameTx()->variantValue().toString() != tx
                || own->elements().probeNameRx()->variantValue().toString() != rx)
                continue;
            const QList<param::Param*> points = cursor->points()->children();
            // The size test has to come before at(1), which must not be called on a shorter list.
            // A point of another type ends as null too and is skipped the same way.
            auto* p0 = points.size() < 2 ? nullptr : dynamic_cast<session::CursorPos*>(points.at(0));
            auto* p1 = points.size() < 2 ? nullptr : dynamic_cast<session::CursorPos*>(points.at(1));
            if (!p0 || !p1) {
                logger::debug(QStringLiteral("GateVTK::readGates: gate %1 has fewer than two points, skipped")
                                  .arg(c->objectName()));
                continue;
            }
            GateRecord g;
            g.focalLaw = p0->focalLaw()->variantValue().toInt();
            const bool found = cursor->peakFound()->variantValue().toBool();
            g.start = quantity(p0);
            g.end = quantity(p1);
            // Without a found peak the marker keeps its default 0, for which buildGeometry() draws
            // no diamond.
            if (found) {
                // A gate triggered by its leading flank measures there.
                auto* gate = mTwoProbeMode ? nullptr : dynamic_cast<session::Gate*>(cursor);
                const bool flank = gate
                                   && gate->triggeredBy()->variantValue().toInt()
                                          == enums::GateTriggerReferenceType::LeadingFlank;
                g.marker = quantity(flank ? gate->flank() : cursor->peak());
            }
            const QRgb rgb = enums::Color::rgb(cursor->color()->variantValue().toInt());
            g.colour[0] = uchar(qRed(rgb));
            g.colour[1] = uchar(qGreen(rgb));
            g.colour[2] = uchar(qBlue(rgb));
            mGates.append(g);
            for (param::Param* p : std::initializer_list<param::Param*>{p0->focalLaw(), p0->metalPath(),
                                                                        p1->metalPath(), cursor->color(),
                                                                        cursor->peak()})
                p->connectAffectedTo(this, SLOT(slotGatesAffected()));
        } catch (const Exception&) {
            // A cursor whose scan or points cannot be read is left out.
        }
    }
}

// Returns false before the first readGates() and when the file, scan or session is gone. In the
// second case buildGeometry() is not reached, so the drawn geometry stays as it was.
bool GateVTK::refresh()
{
    if (mFileName.isEmpty())
        return false;
    try {
        readGates(mScanName, mFileName);
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("ScanWindowVTK::refresh"), e);
        emitObjectCorrupted();
        return false;
    }
    buildGeometry();
    applyTransformation();
    return true;
}

// Positions are compared exactly, so even a change in the last digit counts as a move.
bool GateVTK::GateRecord::operator==(const GateRecord& other) const
{
    return focalLaw == other.focalLaw && start == other.start && end == other.end && marker == other.marker
           && colour[0] == other.colour[0] && colour[1] == other.colour[1] && colour[2] == other.colour[2];
}

void GateVTK::slotGatesAffected()
{
    guarded(QStringLiteral("GateVTK::slotGatesAffected"), [this] {
        if (mFileName.isEmpty())
            return;
        // Every cursor of the session publishes here, the master cursor
        // with each frame: the scene is drawn again only when a gate it
        // shows moved, changed colour or measured elsewhere.
        const QList<GateRecord> shown = mGates;
        try {
            readGates(mScanName, mFileName);
        } catch (const param::ChildNotFoundException&) {
            // The full rebuild reports what went.
            slotRefresh();
            return;
        }
        // readGates() has replaced the list, so the comparison needs the copy taken before it.
        // List order counts too: the same gates in another order are drawn again.
        if (mGates != shown)
            slotRefresh();
    });
}

// Draws from the records already in mGates without reading the session, so values changed through
// gates() show up and last until the next readGates().
bool GateVTK::lightRefresh()
{
    buildGeometry();
    applyTransformation();
    return true;
}

// With a last path of 25, a cut at 25 or 30 returns the whole ray and a cut at 12 goes to
// getToPath(). The empty test has to come first, because the last point is read next.
ReboundRay GateVTK::cutTo(const ReboundRay& ray, double path)
{
    if (ray.isEmpty())
        return ray;
    // The last path is a float sum: a gate ending there, or beyond, is drawn
    // to the beam's end.
    if (path >= ray.at(ray.size() - 1).path)
        return ray;
    return ray.getToPath(path);
}

void GateVTK::buildGeometry()
{
    // Cells store point ids, so clearing the points without all three cell arrays would leave ids
    // that point at wrong or absent points.
    mPoints->Reset();
    mPathLines->Reset();
    mGateLines->Reset();
    mMarkerPolygons->Reset();
    mGateColours->Reset();
    mMarkerColours->Reset();
    const auto add = [this](const QVector3D& p) { return mPoints->InsertNextPoint(p.x(), p.y(), p.z()); };
    const int beams = mTwoProbeMode ? 0 : mScan->beamCount();
    for (const GateRecord& g : qAsConst(mGates)) {
        // Keeps the index for beam() in range: with 16 beams, law 15 is drawn, while 16 and -1 are
        // skipped. Two-probe mode draws every gate on one line, so the law is not tested there.
        if (!mTwoProbeMode && (g.focalLaw < 0 || g.focalLaw >= beams)) {
            logger::debug(QStringLiteral("GateVTK::buildGeometry: focal law %1 is not a beam of the scan, gate "
                                         "skipped")
                              .arg(g.focalLaw));
            continue;
        }
        const ReboundRay path
            = mTwoProbeMode ? mScan->twoProbeLine() : mScan->beam(g.focalLaw).getFromPath(mScan->startPath());
        QVector<QVector3D> positions;
        for (const ReboundPoint& p : path.points())
            positions << p.point;
        const QVector<QVector3D> dashes = dashPolyline(positions, dashLength, gapLength);
        for (int i = 0; i + 1 < dashes.size(); i += 2) {
            const vtkIdType ids[2] = {add(dashes.at(i)), add(dashes.at(i + 1))};
            mPathLines->InsertNextCell(2, ids);
        }
        // Cutting away the front and then the end leaves the part between the gate's limits. In
        // two-probe mode both limits are depths, looked up as path values on the two-probe line.
        const ReboundRay segment = cutTo(path.getFromPath(g.start), g.end);
        for (int k = 0; k < segment.size(); ++k) {
            const vtkIdType id = add(segment.at(k).point);
            if (k > 0) {
                // Consecutive inserts get consecutive ids, so id - 1 is the previous point of this
                // segment. Four points give three lines and three colour tuples; a single point
                // gives none.
                const vtkIdType ids[2] = {id - 1, id};
                mGateLines->InsertNextCell(2, ids);
                mGateColours->InsertNextTypedTuple(g.colour);
            }
        }
        if (g.marker > 0) {
            // The marker is cut from the whole path and not from the gate segment, so a measured
            // point outside start and end still gets its diamond.
            const ReboundRay m = cutTo(path, g.marker);
            if (!m.isEmpty()) {
                const QVector3D q = m.at(m.size() - 1).point;
                // The corners run round the outline in x and y. An order such as left, right, up,
                // down would make the polygon cross itself.
                const vtkIdType ids[4] = {add(q + QVector3D(-1, 0, 0)), add(q + QVector3D(0, 1, 0)),
                                          add(q + QVector3D(1, 0, 0)), add(q + QVector3D(0, -1, 0))};
                mMarkerPolygons->InsertNextCell(4, ids);
                mMarkerColours->InsertNextTypedTuple(g.colour);
            }
        }
    }
    // VTK reruns a pipeline by modification times, which inserting points or cells does not
    // advance, so the containers are marked once everything is in place.
    mPoints->Modified();
    mPathLines->Modified();
    mGateLines->Modified();
    mMarkerPolygons->Modified();
}

} // namespace zel::i3d
