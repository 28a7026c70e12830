/*
 * Builds one probe's scene objects from the configuration and keeps them placed. The constructor
 * collects the scans, creates four actors that later code addresses by index 0 to 3, and ends by
 * asking for a refresh; prePaint runs refresh when one is pending. refresh reads the encoder
 * position, lets createFrom reset, rebuild and place the parts by the wedge position, and then
 * adds the encoder transform, so that order matters. createFrom does not rebuild for a different
 * wedge kind but reports the object as corrupted. Configuration is read inside Transaction blocks,
 * and a missing child is logged and ends the step.
 */
#include "i3d/probe/probevtk.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersarearotation.h"
#include "config/inspection/encodersconfig.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "i3d/measurementsvtk.h"
#include "i3d/probe/elementsvtk.h"
#include "i3d/probe/wedgefactory.h"
#include "i3d/probe/wedgevtk.h"
#include "i3d/scan/focallawsvtk.h"
#include "i3d/scan/focuspointvtk.h"
#include "i3d/scan/nearfieldwindowvtk.h"
#include "i3d/scan/scanwindowvtk.h"
#include "i3d/scan/gatevtk.h"
#include "i3d/scan/scanvtk.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafindex.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/encoderpos.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkFollower.h>
#include <vtkLine.h>
#include <vtkMatrix4x4.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkVectorText.h>

namespace zel::i3d {

using DisplayMode = enums::Model3D::DisplayMode;
using param::Param;
using param::Transaction;

namespace {

// A scan found while the configuration is read, held until its ScanVTK can be built after the
// transaction has closed. isTransmitter goes to the ScanVTK constructor and transmitter to the
// ScanEntry; every append sets both alike.
struct PendingEntry
{
    QString scanName;
    bool isTransmitter;
    bool transmitter;
};

// The mounted wedge, or null when the probe has none.
config::Wedge* wedgeOf(const config::Probe* probe)
{
    return probe->wedgeHolder()->count() == 0 ? nullptr : probe->wedgeHolder()->at(0);
}

// Maps a configuration point to scene axes: x stays, scene y is minus z, and scene z is minus y.
// For example (1, 2, 3) becomes (1, -3, -2). The wedge translation in createFrom follows the same
// mapping, so change both together.
QVector3D sceneOf(const datatype::Point3d& p)
{
    return QVector3D(float(p.x()), float(-p.z()), float(-p.y()));
}

void logError(const char* prefix, const Exception& e)
{
    logger::error(QLatin1String(prefix) + e.message());
}

// For an actor this is the middle of its bounds with the actor's own transform included, so the
// result depends on which placements have been applied when it is called.
QVector3D centreOf(vtkProp3D* prop)
{
    const double* c = prop->GetCenter();
    return QVector3D(float(c[0]), float(c[1]), float(c[2]));
}

} // namespace

struct ProbeVTK::Private
{
    // One scan object with this probe's view of it. A scan can have two entries, one per side, so
    // a scan name does not identify an entry but its index does.
    struct ScanEntry
    {
        std::unique_ptr<ScanVTK> scan;
        // Entries start as shown. The per-part visibility setters and the element activity in
        // createFrom skip an entry for which this is false.
        bool shown = true;
        bool transmitter = false;
    };

    std::unique_ptr<WedgeVTK> wedge;
    std::unique_ptr<ElementsVTK> elements;
    std::vector<ScanEntry> scans;
    QString fileName;
    QString probeName;
    vtkSmartPointer<vtkPoints> pathPoints;
    vtkSmartPointer<vtkSphereSource> markerSource;
    bool componentsShown = true;
    bool elementDelaysShown = false;
    bool standalone = false;
    // The yaw that actors 2 and 3 carry at the moment; refresh takes it back before it applies the
    // next one.
    double lastYaw = 0;
    // The kind d->wedge was created for. createFrom compares it with the configuration to notice a
    // changed wedge.
    WedgeKind wedgeKind;

    ScanVTK* scan(int i) const
    {
        // The range test comes before the cast to size_t, so a negative index gives null instead
        // of a huge position. The indexed accessors rely on this null.
        return i >= 0 && i < int(scans.size()) ? scans[size_t(i)].scan.get() : nullptr;
    }
};

// Computes where the marker centre lies after the transform and moves the label there. Follower
// actors turn to the camera, so the label gets only a position and no rotation.
void ProbeVTK::PositionCallback::Execute(vtkObject*, unsigned long, void*)
{
    // The constructor fills the three members one after another, with the label last; an event
    // before that does nothing.
    if (!label || !transform || !source)
        return;
    double* c = source->GetCenter();
    // The fourth component is 0, so the matrix turns the centre without moving it, and the
    // translation is added separately below. With no rotation, centre (1, 2, 3) and translation
    // (10, 0, 5) put the label at (11, 32, 8).
    double p[4] = {c[0], c[1], c[2], 0};
    transform->Update();
    transform->GetMatrix()->MultiplyPoint(p, p);
    double q[3];
    transform->GetPosition(q);
    label->SetPosition(p[0] + q[0], p[1] + q[1] + 30, p[2] + q[2]);
}

// The base gets 2 for the two measurement entries, 0 and 1, that createMeasurements fills. Nothing
// is placed here; the first refresh does that.
ProbeVTK::ProbeVTK(const QString& probeName, const QString& fileName, const bool& standalone)
    : MultiObjMeasureVTK(2), d(new Private)
{
    d->fileName = fileName;
    d->standalone = standalone;
    // The file name and probe name must be stored before createWedge, which reads both. The
    // elements object must exist before the scan loop, which connects parameters to it.
    setProbeName(probeName);
    d->elements = std::make_unique<ElementsVTK>();
    createWedge();

    QList<PendingEntry> pending;
    QVector3D centre;
    // Stays as the label when the probe's index cannot be read.
    QString number = QStringLiteral("?");
    {
        Transaction guard(true);
        try {
            config::Config* config = sceneConfig(fileName);
            config::Probe* probe = sceneProbe(fileName, probeName);
            if (!standalone) {
                for (Param* child : config->scans()->children()) {
                    auto* scan = dynamic_cast<config::Scan*>(child);
                    if (!scan)
                        continue;
                    const QString rx = scan->elements().probeNameRx()->value().value();
                    const QString tx = scan->elements().probeNameTx()->value().value();
                    const int type = scan->userType()->value().toInt();
                    const QString name = scan->objectName();
                    // The most specific case has to come first. A LinearPC scan that uses this
                    // probe on both sides gets two entries, the receiving one followed by the
                    // transmitting one; a scan of another type on the same probe falls to the next
                    // branch and gets the receiving entry alone.
                    if (rx == probeName && tx == probeName && type == enums::Scan::UserType::LinearPC) {
                        pending.append({name, false, false});
                        pending.append({name, true, true});
                    } else if (rx == probeName) {
                        pending.append({name, false, false});
                    } else if (tx == probeName) {
                        // A probe that only transmits shows its own, the
                        // transmitting, side of the scan.
                        pending.append({name, true, true});
                    } else {
                        continue;
                    }
                    scan->elements().firstActiveElementTx()->connectAffectedTo(d->elements.get(), SLOT(slotRefresh()));
                    scan->elements().lastActiveElementTx()->connectAffectedTo(d->elements.get(), SLOT(slotRefresh()));
                    // The list of scans is collected only in this constructor, so a scan that
                    // changes its probe cannot be handled by a refresh and is reported as a
                    // corrupted object.
                    scan->elements().probeNameRx()->connectAffectedTo(this, SIGNAL(objectCorrupted()));
                    scan->elements().probeNameTx()->connectAffectedTo(this, SIGNAL(objectCorrupted()));
                    scan->focalLaws().bouncePointList()->connectAffectedTo(this, SLOT(slotRefresh()));
                }
            }
            if (config::Wedge* wedge = wedgeOf(probe)) {
                const datatype::Point3d p = wedge->center()->value();
                centre = QVector3D(float(p.x()), 0, -float(p.y()));
            }
            // The index counts from 0 and the label from 1, so index 0 is shown as "1".
            number = QString::number(probe->index()->variantValue().toInt() + 1);
            unitSystemPreference()->connectAffectedTo(this, SLOT(slotLightRefresh()));
        } catch (const param::ChildNotFoundException& e) {
            logError("ProbeVTK::ProbeVTK failed... ", e);
            d->scans.clear();
        }
    }

    // Beams need a wedge to leave the probe: a probe without one shows none.
    if (d->wedgeKind.value() == noWedgeKind)
        pending.clear();
    for (const PendingEntry& entry : pending) {
        auto scan = std::make_unique<ScanVTK>(probeName, entry.scanName, fileName, entry.isTransmitter);
        // A corrupted scan makes the whole probe object corrupted, because its entry cannot be
        // replaced on its own.
        connect(scan.get(), &ObjectVTK::objectCorrupted, this, &ObjectVTK::objectCorrupted, Qt::UniqueConnection);
        connect(scan.get(), &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
        Private::ScanEntry e;
        e.scan = std::move(scan);
        e.transmitter = entry.transmitter;
        d->scans.push_back(std::move(e));
    }

    vtkSmartPointer<PositionCallback> callback;
    // New() returns an object that already has one reference. TakeReference adopts it; a plain
    // assignment would add a second one and the callback would never be freed.
    callback.TakeReference(PositionCallback::New());

    // 0: the marker at the wedge centre.
    d->markerSource = vtkSmartPointer<vtkSphereSource>::New();
    d->markerSource->SetCenter(centre.x(), centre.y(), centre.z());
    d->markerSource->SetRadius(0.8);
    callback->source = d->markerSource;
    // lastFilter() here, and mMapper further down, are used for the actor created just before.
    // Keep each create call directly ahead of the lines that set it up, and keep the order of
    // creation, because it gives the actor indexes.
    vtkActor* marker = createTransformedActor();
    lastFilter()->SetInputConnection(d->markerSource->GetOutputPort(0));
    lastFilter()->Update();
    marker->GetProperty()->SetColor(1, 0, 0);
    marker->GetProperty()->SetSpecularPower(5.0);
    // The callback shares the marker's own transform, so it sees each later placement without
    // being told.
    callback->transform = actorTransform(0);
    // The marker keeps the callback alive.
    marker->AddObserver(vtkCommand::UserEvent, callback, 0);

    // 1: the number label.
    auto text = vtkSmartPointer<vtkVectorText>::New();
    text->SetText(number.toLocal8Bit().constData());
    text->Update();
    vtkFollower* label = createFollower();
    mMapper->SetInputConnection(text->GetOutputPort(0));
    label->GetProperty()->SetColor(1, 1, 1);
    label->GetProperty()->SetSpecularPower(5.5);
    label->SetScale(4, 4, 4);
    // The label is left out of the common transforms, since the callback gives it an absolute
    // position.
    setActorTransformable(1, false);
    callback->label = label;

    // 2: the offset path, set by every rebuild.
    d->pathPoints = vtkSmartPointer<vtkPoints>::New();
    // Four placeholder points, so that createFrom can overwrite them by index with SetPoint.
    for (int i = 0; i < 4; ++i)
        d->pathPoints->InsertNextPoint(0, 0, 0);
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    // Joins the points as 0-1, 1-2 and 2-3. The cells stay fixed and only the points move later.
    for (vtkIdType i = 0; i < 3; ++i) {
        auto line = vtkSmartPointer<vtkLine>::New();
        line->GetPointIds()->SetId(0, i);
        line->GetPointIds()->SetId(1, i + 1);
        lines->InsertNextCell(line);
    }
    auto path = vtkSmartPointer<vtkPolyData>::New();
    path->SetPoints(d->pathPoints);
    path->SetLines(lines);
    vtkActor* pathActor = createActor();
    mMapper->SetInputData(path);
    pathActor->GetProperty()->SetColor(0, 1, 0);
    pathActor->GetProperty()->SetSpecularPower(5.0);
    pathActor->GetProperty()->SetLineWidth(5);
    // Actors 2 and 3 take no part in transformActors, because they follow the encoder position but
    // not the wedge placement. refresh turns and moves them by hand.
    setActorTransformable(2, false);

    // 3: the reference sphere.
    auto sphere = vtkSmartPointer<vtkSphereSource>::New();
    sphere->SetCenter(0, 0, 0);
    sphere->SetRadius(1.2);
    vtkActor* sphereActor = createActor();
    mMapper->SetInputConnection(sphere->GetOutputPort(0));
    sphereActor->GetProperty()->SetColor(0, 1, 0);
    sphereActor->GetProperty()->SetOpacity(0.5);
    sphereActor->GetProperty()->SetSpecularPower(5.0);
    setActorTransformable(3, false);

    slotRefresh();
}

// Cuts the signal connections of the parts first and destroys the parts afterwards, so a signal
// sent during teardown does not reach an object that is already partly gone. It is defined in this
// file because Private is incomplete in the header and unique_ptr needs the full type to delete
// it.
ProbeVTK::~ProbeVTK()
{
    for (const auto& entry : d->scans) {
        ScanVTK* s = entry.scan.get();
        for (QObject* part : std::initializer_list<QObject*> {s->scanWindow(), s->focusPoint(), s->focalLaws(),
                                                              s->nearFieldWindow(), s->gate()})
            if (part)
                part->disconnect();
    }
    if (d->elements)
        d->elements->disconnect();
    if (d->wedge)
        d->wedge->disconnect();
    disconnect();
    d->wedge.reset();
    d->elements.reset();
    d->scans.clear();
}

// Reads the wedge kind inside a transaction and creates the matching object after it has closed.
// The old wedge is destroyed first, so pointers obtained from wedge() become invalid here.
void ProbeVTK::createWedge()
{
    d->wedge.reset();
    WedgeKind kind(noWedgeKind);
    {
        Transaction guard(true);
        try {
            config::Probe* probe = sceneProbe(d->fileName, d->probeName);
            // Throws "has no wedge" for an empty holder: one line, then no wedge.
            config::Wedge* wedge = probe->wedge();
            kind = WedgeKind(probe);
            // Both connections lead to a refresh, in which createFrom builds the kind again from
            // the probe and compares it with the recorded one.
            wedge->contactSurface()->connectAffectedTo(this, SLOT(slotRefresh()));
            probe->shape()->connectAffectedTo(this, SLOT(slotRefresh()));
        } catch (const Exception& e) {
            logError("ProbeVTK::createWedge failed... ", e);
            if (dynamic_cast<const param::ChildNotFoundException*>(&e))
                return;
            // kind may already hold the probe's value when one of the connections throws, so it is
            // set back before the factory uses it.
            kind = WedgeKind(noWedgeKind);
        }
    }
    d->wedge.reset(WedgeFactory::create(kind));
    d->wedgeKind = kind;
    // The factory can return null, which then stands for a probe without a drawn wedge.
    if (d->wedge)
        connect(d->wedge.get(), &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
}

void ProbeVTK::setVisible(const bool& visible)
{
    MultiObjMeasureVTK::setVisible(visible);
    d->componentsShown = visible;
    // The parts are not children of this object's actors, so visibility has to be passed on to
    // each of them.
    setWedgeVisible(d->componentsShown);
    setElementsVisible(d->componentsShown);
    setShownScansVisible(d->componentsShown);
}

QList<vtkSmartPointer<vtkProp3D>> ProbeVTK::actors()
{
    // Collects the actors of the parts with this object's own. The list reflects the present
    // parts, so a list taken earlier does not contain a wedge created later.
    QList<vtkSmartPointer<vtkProp3D>> all;
    if (d->wedge)
        all += d->wedge->actors();
    if (d->elements)
        all += d->elements->actors();
    all += MultiObjMeasureVTK::actors();
    for (const auto& entry : d->scans)
        all += entry.scan->actors();
    return all;
}

// Returns false when the encoder data is missing or, for a standalone object, when a shown scan
// fails to refresh. The request flag is cleared first, so a failure is not repeated until
// something asks again.
bool ProbeVTK::refresh()
{
    mRefreshRequested = false;
    if (d->standalone) {
        for (const auto& entry : d->scans)
            if (entry.shown && !entry.scan->refresh())
                return false;
        createFrom(d->probeName);
        // A standalone object has no encoder placement, so the label, the path and the reference
        // sphere are hidden and only the marker is left of the four actors.
        for (int i = 1; i <= 3; ++i)
            actor(i)->SetVisibility(0);
        applyTransformation();
        return true;
    }

    double yaw = 0;
    QVector3D t;
    QVector3D r;
    const QVector3D o;
    {
        Transaction guard(true);
        try {
            config::File* file = sceneFile(d->fileName);
            auto* session = dynamic_cast<session::Session*>(file->session());
            // A file whose session is of another type is treated like a missing child, so both end
            // in the same handler and the last placement stays.
            if (!session)
                throw param::ChildNotFoundException(QStringLiteral("encoderPos"));
            session::EncoderPos* encoderPos = session->encoderPos();
            Param* indexAxis = encoderPos->indexAxisRounded();
            Param* scanAxis = encoderPos->scanAxisRounded();
            const double index = encoderPos->indexAxisRounded()->value().value();
            const double scanPos = encoderPos->scanAxisRounded()->value().value();
            scanAxis->connectAffectedTo(this, SLOT(slotRefresh()));
            indexAxis->connectAffectedTo(this, SLOT(slotRefresh()));
            const config::EncodersConfig* encoders = file->config()->encoders();
            const double rotation = sceneNumber(encoders->encAreaRotation());
            const double offset = sceneNumber(encoders->encAreaCLOffset());
            const double linePosition = sceneNumber(encoders->encAreaCLPos());
            // The yaw is the negated area rotation, and the translation lies in the scene's x-z
            // plane. With offset 10, index 5, line position 20 and scan position 3, t is (15, 0,
            // -23).
            yaw = -rotation;
            t = QVector3D(float(offset + index), 0, float(-linePosition - scanPos));
            r = QVector3D(0, float(yaw), 0);
        } catch (const param::ChildNotFoundException& e) {
            logError("ProbeVTK::refresh ... ", e);
            return false;
        }
    }
    // Has to run before the encoder transform below: it resets the transforms and applies the
    // wedge placement, on top of which the encoder position is added.
    createFrom(d->probeName);
    for (const auto& entry : d->scans) {
        entry.scan->refresh();
        entry.scan->transformActors(t, r, o);
    }
    MultiObjMeasureVTK::transformActors(t, r, o);
    if (d->wedge)
        d->wedge->transformActors(t, r, o);
    d->elements->transformActors(t, r, o);
    for (int i : {2, 3}) {
        vtkProp3D* prop = actor(i);
        // RotateY adds to the orientation a prop already has, so the previous yaw is undone first.
        // With -30 applied and -45 wanted, the calls turn by +30 and then by -45, which leaves
        // -45. SetPosition is absolute and needs no undoing.
        prop->RotateY(-d->lastYaw);
        prop->RotateY(yaw);
        prop->SetPosition(t.x(), 0, t.z());
    }
    // Sent after the marker has its final transform, because the callback computes the label
    // position from it.
    actor(0)->InvokeEvent(vtkCommand::UserEvent, nullptr);
    d->lastYaw = yaw;
    applyTransformation();
    return true;
}

// Rebuilds the wedge and elements, then, unless standalone, applies the wedge placement, the path
// and the element activity. The encoder position is not included; refresh adds it.
void ProbeVTK::createFrom(const QString& probeName)
{
    // Transforms accumulate, so each rebuild starts from untransformed actors; otherwise the probe
    // would drift further with every refresh.
    MultiObjMeasureVTK::resetActorTransforms();
    if (d->wedge)
        d->wedge->resetActorTransforms();
    d->elements->resetActorTransforms();

    bool corrupted = false;
    {
        Transaction guard(true);
        try {
            config::Probe* probe = sceneProbe(d->fileName, probeName);
            config::Wedge* wedge = wedgeOf(probe);
            // A probe without a wedge gets noWedgeKind, which matches the recorded value when
            // there was none before. Gaining or losing a wedge therefore counts as a change just
            // like another wedge type.
            const WedgeKind kind = wedge ? WedgeKind(probe) : WedgeKind(noWedgeKind);
            if (kind != d->wedgeKind) {
                corrupted = true;
            } else {
                probe->flcProbeWedge3D()->connectAffectedTo(this, SLOT(slotRefresh()));
                if (wedge)
                    wedge->customizeWedge()->connectAffectedTo(this, SLOT(slotRefresh()));
            }
        } catch (const param::ChildNotFoundException& e) {
            logError("ProbeVTK::createFrom failed... ", e);
            return;
        }
    }
    // The existing wedge object fits only the recorded kind, so nothing is rebuilt. The signal is
    // sent after the transaction of the block above has closed.
    if (corrupted) {
        emitObjectCorrupted();
        return;
    }
    if (d->wedge)
        d->wedge->createFrom(probeName, d->fileName);
    d->elements->createFrom(probeName, d->fileName);

    if (!d->standalone) {
        QVector3D t;
        QVector3D r;
        QVector3D o;
        {
            Transaction guard(true);
            try {
                config::Probe* probe = sceneProbe(d->fileName, probeName);
                datatype::Point3d p;
                if (config::Wedge* wedge = wedgeOf(probe))
                    p = wedge->center()->value();
                // The marker's source and the rotation origin use the same point, so the rotation
                // leaves the marker centre in place and only the translation moves it.
                o = sceneOf(p);
                d->markerSource->SetCenter(o.x(), o.y(), o.z());
                const config::WedgePosition* position = probe->wedgePos();
                const double rotationZ = sceneNumber(position->rotationZ());
                const double rotationY = sceneNumber(position->rotationY());
                // The turn about the vertical axis is 90 minus rotationZ, and past 180 the sign of
                // rotationY flips. With rotationY 10, a rotationZ of 0 gives 90 and +10, while a
                // rotationZ of -100 gives 190 and -10.
                const float second = float(90.0 - rotationZ);
                t = QVector3D(float(sceneNumber(position->translateX())), float(-sceneNumber(position->translateZ())),
                              float(-sceneNumber(position->translateY())));
                r = QVector3D(float(-sceneNumber(position->rotationX())), second,
                              float(second <= 180 ? rotationY : -rotationY));
                for (Param* leaf : std::initializer_list<Param*>{position->translateX(), position->translateY(),
                                                                 position->translateZ()})
                    leaf->connectAffectedTo(this, SLOT(slotRefresh()));
            } catch (const param::ChildNotFoundException& e) {
                logError("ProbeVTK::createFrom failed... ", e);
                return;
            }
        }
        // createMeasurements draws from the centre of the marker once it is placed, so the entries
        // must not receive the wedge placement a second time. They are made transformable again
        // for the encoder transform in refresh.
        mMeasurements->setEntryTransformable(0, false);
        mMeasurements->setEntryTransformable(1, false);
        MultiObjMeasureVTK::transformActors(t, r, o);
        mMeasurements->setEntryTransformable(0, true);
        mMeasurements->setEntryTransformable(1, true);
        setTransformation(t, r, o);
        applyTransformation();

        // Read after the placement above and before the encoder transform. The path runs along x,
        // then y, then z: a centre of (15, -2, 40) gives the points (0, 0, 0), (15, 0, 0), (15,
        // -2, 0) and (15, -2, 40).
        const QVector3D c = centreOf(actor(0));
        d->pathPoints->SetPoint(0, 0, 0, 0);
        d->pathPoints->SetPoint(1, c.x(), 0, 0);
        d->pathPoints->SetPoint(2, c.x(), c.y(), 0);
        d->pathPoints->SetPoint(3, c.x(), c.y(), c.z());
        // SetPoint does not mark the points as changed, so without this call the old path could
        // stay on screen.
        d->pathPoints->Modified();

        if (d->wedge)
            d->wedge->transformActors(t, r, o);
        d->elements->transformActors(t, r, o);

        // Activity is cleared once, gathered from the shown scans and applied once after the loop,
        // so several scans can contribute to the same elements.
        d->elements->resetActivity();
        for (int i = 0; i < int(d->scans.size()); ++i) {
            if (!d->scans[size_t(i)].shown)
                continue;
            ScanVTK* s = d->scans[size_t(i)].scan.get();
            const int law = s->focalLaws()->currentLaw();
            // The current law may lie outside the scan's records, for example law 5 with 4
            // records. Such a scan adds no activity, and record() is not called with a bad index.
            if (law < 0 || law >= s->recordCount())
                continue;
            const int n = s->record(law).elements.size();
            QList<double> values;
            // The list has one value per element of the law in either case; zeros stand in when
            // delays are not shown.
            for (int k = 0; k < n; ++k)
                values.append(d->elementDelaysShown ? s->elementDelay(law, k) : 0.0);
            d->elements->setActivity(s->firstActiveElement(law), s->lastActiveElement(law), true, values,
                                     d->scans[size_t(i)].transmitter);
        }
        d->elements->applyActivity();

        for (const auto& entry : d->scans) {
            // The scans are not part of the reset at the top, so they are reset here, right before
            // their placement. Entries that are not shown are placed too and are in position when
            // they appear.
            entry.scan->resetActorTransforms();
            entry.scan->transformActors(t, r, o);
        }
    } else {
        Transaction guard(true);
        try {
            config::Probe* probe = sceneProbe(d->fileName, probeName);
            datatype::Point3d p;
            if (config::Wedge* wedge = wedgeOf(probe))
                p = wedge->center()->value();
            // In the probe's own frame the marker lies at height 0, as in the constructor: a wedge
            // centre of (12, 5, 30) puts it at (12, 0, -5).
            d->markerSource->SetCenter(float(p.x()), 0, -float(p.y()));
        } catch (const param::ChildNotFoundException& e) {
            logError("ProbeVTK::createFrom failed... ", e);
            return;
        }
    }
    createMeasurements();
}

// Chooses and places the two distance entries for the current display mode. It depends on the
// marker's position, so it has to run after the marker has been placed.
void ProbeVTK::createMeasurements()
{
    const QVector3D c = centreOf(actor(0));
    const int mode = displayMode();
    // Compares the squared length, so segments shorter than about 0.03 count as zero and get no
    // distance.
    const auto far = [](const QVector3D& a, const QVector3D& b) { return (b - a).lengthSquared() >= 0.001f; };
    if (mode == DisplayMode::WedgeView) {
        mMeasurements->setEntryVisible(0, false);
        mMeasurements->setEntryVisible(1, false);
        applyTransformation();
        return;
    }
    int emits = 1;
    if (mode == DisplayMode::BeamView) {
        if (!d->standalone) {
            // The corners of the green path. With the centre at (15, -2, 40), entry 0 measures 15
            // along x from p0 to p1, and entry 1 measures 40 along z from p2 to p3.
            const QVector3D p0, p1(c.x(), 0, 0), p2(c.x(), c.y(), 0), p3(c.x(), c.y(), c.z());
            if (far(p0, p1))
                mMeasurements->setDistance(0, p0, p1, QVector3D(0, 100, 0.5f), false, 0, 4);
            else
                mMeasurements->setEntryVisible(0, false);
            // The y segment decides: a probe on the surface has none.
            if (far(p1, p2))
                mMeasurements->setDistance(1, p2, p3, QVector3D(-20, 100, 0.5f), false, 0, 0);
            else
                mMeasurements->setEntryVisible(1, false);
        }
    } else if (mode == DisplayMode::GeometryView) {
        if (!d->standalone) {
            const QVector3D p0, p1(c.x(), 0, 0);
            if (far(p0, p1))
                mMeasurements->setDistance(0, p0, p1, QVector3D(0, 10, 0.5f), false, 0, 0);
            else
                mMeasurements->setEntryVisible(0, false);
            mMeasurements->setEntryVisible(1, false);
        }
    } else if (mode == DisplayMode::ProbeView) {
        mMeasurements->setEntryVisible(0, false);
        emits = 2;
        Transaction guard(true);
        try {
            config::Probe* probe = sceneProbe(d->fileName, d->probeName);
            config::Wedge* wedge = wedgeOf(probe);
            const int type = wedge ? wedge->wedgeType()->value().toInt() : int(enums::Wedge::Type::None);
            // For a flat wedge no distance is drawn if the probe is not mono or has a circular
            // shape. A mono probe of another shape on a flat wedge still gets one.
            const bool flatArray = type == enums::Wedge::Type::Flat
                && (!probe->isMono() || probe->shape()->value().toInt() == enums::Probe::Shape::Circular);
            if (wedge && !flatArray) {
                const flc::ProbeWedge3D& record = probe->flcProbeWedge3D()->value();
                QVector3D a = sceneOf(record.outline[0]);
                QVector3D b = sceneOf(record.outline[3]);
                if (a != b) {
                    // Finds the point f on the outline edge from a to b that is nearest to the
                    // marker centre, with all points flattened to height 0. For a (0, 0, -10), b
                    // (20, 0, -10) and q (5, 0, 0), u is 100 / 400 = 0.25, f is (5, 0, -10) and
                    // the label offset is 20 / 2 + 4 = 14.
                    const QVector3D q(c.x(), 0, c.z());
                    a.setY(0);
                    b.setY(0);
                    const QVector3D dir = b - a;
                    const float dd = QVector3D::dotProduct(dir, dir);
                    // a and b may differ only in height, in which case dir is zero once flattened;
                    // the test avoids a division by zero. The clamp keeps f on the edge when the
                    // centre lies beyond one of its ends.
                    const float u = dd > 0 ? qBound(0.0f, QVector3D::dotProduct(q - a, dir) / dd, 1.0f) : 0.0f;
                    const QVector3D f = a + u * dir;
                    if (far(f, q))
                        mMeasurements->setDistance(0, q, f, QVector3D(0, 0, dir.length() / 2 + 4), false, 0, 0);
                }
            }
        } catch (const param::ChildNotFoundException& e) {
            logError("ProbeVTK::createMeasurements failed... ", e);
            return;
        }
    } else {
        mMeasurements->setEntryVisible(0, false);
        mMeasurements->setEntryVisible(1, false);
    }
    for (int i = 0; i < emits; ++i)
        mMeasurements->emitTransformationApplied();
    applyTransformation();
}

// Rebuilds the wedge, the elements and the distances without resetting or adding any placement and
// without reading the encoder position. The constructor connects the unit preference to it, since
// a new unit moves nothing.
bool ProbeVTK::lightRefresh()
{
    if (d->wedge)
        d->wedge->createFrom(d->probeName, d->fileName);
    d->elements->createFrom(d->probeName, d->fileName);
    createMeasurements();
    applyTransformation();
    return true;
}

// Called before painting. A pending refresh of the whole object takes precedence, and true is
// returned even if it failed; requests of the single parts are then handled at the next paint.
bool ProbeVTK::prePaint()
{
    if (mRefreshRequested) {
        // Cleared before the call, so an exception does not lead to the same failing refresh at
        // every paint.
        mRefreshRequested = false;
        try {
            refresh();
        } catch (...) {
            zel::reportCaught([&](const QString& message) {
                logFailure(QStringLiteral("ProbeVTK::prePaint"), message);
            });
        }
        return true;
    }
    // One try block covers all parts: if one throws, those after it are skipped for this paint.
    try {
        if (d->wedge && d->wedge->isRefreshRequested())
            d->wedge->prePaint();
        if (d->elements->isRefreshRequested())
            d->elements->prePaint();
        for (const auto& entry : d->scans)
            entry.scan->prePaint();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure(QStringLiteral("ProbeVTK::prePaint"), message);
        });
    }
    return false;
}

// The object stays owned here and is replaced by createWedge, so fetch it again instead of keeping
// the pointer.
WedgeVTK* ProbeVTK::wedge() const
{
    return d->wedge.get();
}

ElementsVTK* ProbeVTK::elements() const
{
    return d->elements.get();
}

ScanVTK* ProbeVTK::scan(int i) const
{
    return d->scan(i);
}

int ProbeVTK::scanCount() const
{
    return int(d->scans.size());
}

ScanWindowVTK* ProbeVTK::scanWindow(int i) const
{
    ScanVTK* s = d->scan(i);
    return s ? s->scanWindow() : nullptr;
}

FocusPointVTK* ProbeVTK::scanFocusPoint(int i) const
{
    ScanVTK* s = d->scan(i);
    return s ? s->focusPoint() : nullptr;
}

FocalLawsVTK* ProbeVTK::scanFocalLaws(int i) const
{
    ScanVTK* s = d->scan(i);
    return s ? s->focalLaws() : nullptr;
}

NearFieldWindowVTK* ProbeVTK::scanNearFieldWindow(int i) const
{
    ScanVTK* s = d->scan(i);
    return s ? s->nearFieldWindow() : nullptr;
}

GateVTK* ProbeVTK::scanGate(int i) const
{
    ScanVTK* s = d->scan(i);
    return s ? s->gate() : nullptr;
}

bool ProbeVTK::isScanShown(int i) const
{
    // An index out of range counts as not shown; the null test must stay on the left because it
    // guards the access to the vector.
    return d->scan(i) && d->scans[size_t(i)].shown;
}

bool ProbeVTK::isScanTransmitter(int i) const
{
    return d->scan(i) && d->scans[size_t(i)].transmitter;
}

QString ProbeVTK::probeName() const
{
    return d->probeName;
}

void ProbeVTK::setProbeName(const QString& name)
{
    // Stores the name without rebuilding; the wedge, elements and scans stay as they are until the
    // next step that reads it.
    d->probeName = name;
}

QString ProbeVTK::fileName() const
{
    return d->fileName;
}

bool ProbeVTK::isStandalone() const
{
    return d->standalone;
}

void ProbeVTK::setStandalone(const bool& standalone)
{
    // Changes the flag alone. The scans are collected at construction, so an object created
    // standalone does not gain any by this call.
    d->standalone = standalone;
}

bool ProbeVTK::elementDelaysShown() const
{
    return d->elementDelaysShown;
}

void ProbeVTK::setElementDelaysShown(const bool& shown)
{
    // Takes effect at the next createFrom, which fills the element values.
    d->elementDelaysShown = shown;
}

bool ProbeVTK::componentsShown() const
{
    return d->componentsShown;
}

WedgeKind ProbeVTK::wedgeKind() const
{
    return d->wedgeKind;
}

double ProbeVTK::lastYaw() const
{
    return d->lastYaw;
}

vtkPoints* ProbeVTK::pathPoints() const
{
    // The points belong to this object, which rewrites them in createFrom; the caller gets a
    // pointer without ownership.
    return d->pathPoints;
}

void ProbeVTK::setDisplayMode(const int& mode)
{
    const auto m = DisplayMode::E(mode);
    ObjectVTK::setDisplayMode(m);
    if (d->wedge)
        d->wedge->setDisplayMode(m);
    d->elements->setDisplayMode(m);
    for (const auto& entry : d->scans)
        entry.scan->setDisplayMode(mode);
}

void ProbeVTK::setWedgeVisible(const bool& visible)
{
    if (d->wedge)
        d->wedge->setVisible(visible);
}

void ProbeVTK::setElementsVisible(const bool& visible)
{
    d->elements->setVisible(visible);
}

void ProbeVTK::setScanWindowsVisible(const bool& visible)
{
    for (const auto& entry : d->scans)
        if (entry.shown)
            entry.scan->setScanWindowVisible(visible);
}

void ProbeVTK::setScanNearFieldWindowsVisible(const bool& visible)
{
    for (const auto& entry : d->scans)
        if (entry.shown)
            entry.scan->setNearFieldWindowVisible(visible);
}

void ProbeVTK::setScanFocusPointsVisible(const bool& visible)
{
    for (const auto& entry : d->scans)
        if (entry.shown)
            entry.scan->setFocusPointVisible(visible);
}

void ProbeVTK::setScanFocalLawsVisible(const bool& visible)
{
    for (const auto& entry : d->scans)
        if (entry.shown)
            entry.scan->setFocalLawsVisible(visible);
}

void ProbeVTK::setScanGatesVisible(const bool& visible)
{
    for (const auto& entry : d->scans)
        if (entry.shown)
            entry.scan->setGateVisible(visible);
}

void ProbeVTK::setComponentsVisible(const bool& probe, const bool& elements, const bool& windows,
                                    const bool& nearFields, const bool& focusPoints, const bool& focalLaws,
                                    const bool& gates)
{
    // Records whether at least one component is visible, as setVisible does for the whole object.
    // The probe flag covers both this object's own actors and the wedge.
    d->componentsShown = probe || elements || windows || nearFields || focusPoints || focalLaws || gates;
    MultiObjMeasureVTK::setVisible(probe);
    setWedgeVisible(probe);
    setElementsVisible(elements);
    setScanWindowsVisible(windows);
    setScanNearFieldWindowsVisible(nearFields);
    setScanFocusPointsVisible(focusPoints);
    setScanFocalLawsVisible(focalLaws);
    setScanGatesVisible(gates);
}

// Marks entry i as shown and displays it at the given law, together with the wedge and the
// elements. An index out of range changes nothing.
void ProbeVTK::showScan(int i, int law)
{
    ScanVTK* s = d->scan(i);
    if (!s)
        return;
    d->scans[size_t(i)].shown = true;
    setWedgeVisible(true);
    setElementsVisible(true);
    // The focal laws and the gate each keep their own current law, so each is compared and rebuilt
    // separately, and only if its law differs.
    if (s->focalLaws()->currentLaw() != law) {
        s->focalLaws()->setCurrentLaw(law);
        s->focalLaws()->lightRefresh();
    }
    if (s->gate()->currentLaw() != law) {
        s->gate()->setCurrentLaw(law);
        s->gate()->lightRefresh();
    }
    s->setVisible(true);
}

void ProbeVTK::showScans()
{
    for (const auto& entry : d->scans)
        entry.scan->setVisible(true);
}

void ProbeVTK::hideScans()
{
    // The shown flag is not touched, so a later setVisible(true) brings these scans back.
    for (const auto& entry : d->scans)
        entry.scan->setVisible(false);
}

void ProbeVTK::setShownScansVisible(bool visible)
{
    for (const auto& entry : d->scans)
        if (entry.shown)
            entry.scan->setVisible(visible);
}

// Sets the law for all entries except those in mono mode, including entries that are not shown, so
// they have the right law when they appear.
void ProbeVTK::setCurrentLaw(int law)
{
    for (const auto& entry : d->scans) {
        ScanVTK* s = entry.scan.get();
        if (s->isMonoMode())
            continue;
        if (s->focalLaws()->currentLaw() != law) {
            s->focalLaws()->setCurrentLaw(law);
            s->focalLaws()->lightRefresh();
        }
        if (s->gate()->currentLaw() != law) {
            s->gate()->setCurrentLaw(law);
            s->gate()->lightRefresh();
        }
    }
}

void ProbeVTK::setDivergenceCoefficient(const int& index)
{
    for (const auto& entry : d->scans)
        entry.scan->setDivergenceCoefficient(index);
}

// Returns the matching positions in ascending order, or an empty list. A LinearPC scan that uses
// this probe on both sides gives two: if it is the only scan, the result is 0 and 1.
QList<int> ProbeVTK::scanIndexes(const QString& scanName) const
{
    QList<int> indexes;
    for (int i = 0; i < int(d->scans.size()); ++i)
        if (d->scans[size_t(i)].scan->scanName() == scanName)
            indexes.append(i);
    return indexes;
}

int ProbeVTK::firstShownScanIndex() const
{
    for (int i = 0; i < int(d->scans.size()); ++i)
        if (d->scans[size_t(i)].shown)
            return i;
    return -1;
}

} // namespace zel::i3d
