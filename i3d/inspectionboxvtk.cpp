/*
 * Shows the part, the probes and the scan plan of one file in two renderer layers that share one
 * camera: the scene holds the part, scan plan and axes, the overlay the probes and the legend.
 * Many setters only store an option and request a repaint; paint() then does the pending work in a
 * fixed order, part before probes before options. The stored options outlive the objects and are
 * applied again to each rebuilt part or probe. Passes over all actors tell their roles apart by a
 * tag kept in the specular power.
 */
#include "i3d/inspectionboxvtk.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "dorvutils/exception.h"
#include "enums/viewenums.h"
#include "i3d/interactorstyleterrain.h"
#include "i3d/legendbox.h"
#include "i3d/objectvtk.h"
#include "i3d/partkind.h"
#include "i3d/partvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/scanplanvtk.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkAssemblyPath.h>
#include <vtkAxesActor.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkMath.h>
#include <vtkProp3DCollection.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>

namespace zel::i3d {

using param::Param;
using param::Transaction;

namespace {

// Role marks stored as an actor's specular power and compared with ==, so whoever builds an actor
// must set exactly these values. wireframePass() leaves solid and text actors alone and hides the
// fading ones; the label and background code colours texts and guides.
constexpr double solidTag = 5.0;
constexpr double textTag = 5.5;
constexpr double guideTag = 5.7;
constexpr double fadeTag = 5.8;

// Runs one entry of the event loop: a failure is logged and the scene
// stays as it was.
template <class F>
void guarded(const char* operation, F&& f)
{
    ObjectVTK::guarded(QStringLiteral("InspectionBoxVTK::") + QLatin1String(operation), std::forward<F>(f));
}

// Every prop of the renderer's actors, reached through their assembly paths.
template <class F>
void forEachLeafProp(vtkRenderer* renderer, F f)
{
    // An assembly yields one path for each of its parts, and the last node of a path is the part
    // itself. Props that are not a vtkActor, such as the 2D legend, give null in the cast and are
    // skipped.
    vtkPropCollection* props = renderer->GetViewProps();
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp()) {
        prop->InitPathTraversal();
        while (vtkAssemblyPath* path = prop->GetNextPath())
            if (auto* actor = vtkActor::SafeDownCast(path->GetLastNode()->GetViewProp()))
                f(actor);
    }
}

// Angle in degrees between the viewing direction and the up vector: 90 for a level front view,
// near 180 when looking straight down. The bound is needed because rounding can take the product
// of two unit vectors slightly past 1, where acos gives no number.
double angleBetween(vtkCamera* camera)
{
    double dop[3];
    double up[3];
    camera->GetDirectionOfProjection(dop);
    camera->GetViewUp(up);
    vtkMath::Normalize(dop);
    vtkMath::Normalize(up);
    return vtkMath::DegreesFromRadians(std::acos(qBound(-1.0, vtkMath::Dot(dop, up), 1.0)));
}

} // namespace

struct InspectionBoxVTK::Private
{
    vtkSmartPointer<vtkAxesActor> axes = vtkSmartPointer<vtkAxesActor>::New();
    std::unique_ptr<ScanPlanVTK> scanPlan;
    // Owned by this box through raw pointers; removeProbes() is where they are deleted.
    QVector<ProbeVTK*> probes;
    std::unique_ptr<PartVTK> part;
    vtkSmartPointer<vtkRenderer> scene = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderer> overlay = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderWindow> window;
    vtkSmartPointer<vtkRenderWindowInteractor> interactor;
    vtkSmartPointer<vtkCamera> camera = vtkSmartPointer<vtkCamera>::New();
    bool probeOptionsRequested = false;
    bool orientationRequested = false;

    bool wedgeShown = true;
    bool elementsShown = true;
    bool scanWindowsShown = true;
    bool beamsShown = true;
    bool nearFieldsShown = true;
    bool gatesShown = true;
    bool elementDelaysShown = false;
    int skipCount = 0;
    int divergence = 0;
    int orientation = 3;
    bool legendVisible = true;
    bool wireframe = false;
    bool hazVisible = false;
    bool geometryView = false;
    bool dimensionsShown = true;
    bool partOnly = false;
    bool partVisible = true;
    bool streamDirectionVisible = true;
    // Index into probes, or -1 when no single probe is in focus.
    int focusedProbe = -1;
    // Empty means that no scan is selected, and optionPass() then shows the scans of every probe.
    QString scanName;
    int law = 0;

    int partRebuilds = 0;
    int probeRebuilds = 0;
};

// Sets up camera, layers and interaction before any file is known. The base constructor has
// already created the render window used here.
InspectionBoxVTK::InspectionBoxVTK(QWidget* parent) : Box3d(parent), d(new Private)
{
    d->window = renderWindow();
    d->interactor = interactor();
    d->camera->ParallelProjectionOn();
    // Seen from z = 1000, the range 1 to 2000 covers z from 999 down to -1000. The interactor
    // style below is told not to adjust it.
    d->camera->SetPosition(0, 0, 1000);
    d->camera->SetClippingRange(1, 2000);
    // In parallel projection Zoom() divides the parallel scale: the default 1 becomes about 66.7,
    // so the view spans about 133 units in height.
    d->camera->Zoom(0.015);

    // The default kind serves until doRefreshPart() reads the real one from the file; its actors
    // are not added to the scene.
    d->part.reset(PartVTK::create(PartKind()));
    connect(d->part.get(), &ObjectVTK::transformationApplied, this, &Box3d::applyTransformation);
    d->scanPlan = std::make_unique<ScanPlanVTK>();
    connect(d->scanPlan.get(), &ObjectVTK::transformationApplied, this, &Box3d::applyTransformation);

    d->axes->SetTotalLength(50, 50, 50);
    d->axes->SetOrigin(0, 0, 0);
    d->axes->AxisLabelsOff();
    // Tagged as solid, the role that wireframePass() does not change.
    for (vtkProperty* p : {d->axes->GetXAxisTipProperty(), d->axes->GetYAxisTipProperty(),
                           d->axes->GetZAxisTipProperty(), d->axes->GetXAxisShaftProperty(),
                           d->axes->GetYAxisShaftProperty(), d->axes->GetZAxisShaftProperty()})
        p->SetSpecularPower(solidTag);
    d->scene->AddActor(d->axes);
    for (const auto& prop : d->scanPlan->actors())
        d->scene->AddActor(prop);

    d->scene->SetActiveCamera(d->camera);
    d->scene->SetBackground(0, 0, 0.6);
    d->scene->SetLayer(0);
    // One camera for both layers, so that every move keeps the probes in line with the part.
    d->overlay->SetActiveCamera(d->camera);
    // The higher layer is drawn after the scene, so probes and legend appear over the part. It
    // takes no interaction, which leaves the mouse to the scene renderer.
    d->overlay->SetLayer(1);
    d->overlay->InteractiveOff();
    d->window->SetNumberOfLayers(2);
    d->window->AddRenderer(d->scene);
    d->window->AddRenderer(d->overlay);

    vtkSmartPointer<InteractorStyleTerrain> style;
    // New() already returns one reference; TakeReference() adopts it, where a plain assignment
    // would add a second and leak the style.
    style.TakeReference(InteractorStyleTerrain::New());
    style->AutoAdjustCameraClippingRangeOff();
    d->interactor->SetInteractorStyle(style);

    // In a constructor this runs the version of this class, even if a subclass overrides it.
    doRefreshLegend();
    d->overlay->AddActor2D(legendActor());
}

// Signals are cut before the objects go, so none of them can call back into a box that is being
// destroyed. The probes go first, while the overlay that shows their actors still exists.
InspectionBoxVTK::~InspectionBoxVTK()
{
    disconnect();
    removeProbes();
    if (d->part)
        d->part->disconnect();
    if (d->scanPlan)
        d->scanPlan->disconnect();
    d->part.reset();
    d->scanPlan.reset();
}

// The actors must leave the overlay before the probes are deleted, because the list of actors
// comes from the probe. The pointers are dangling after qDeleteAll(), hence the clear().
void InspectionBoxVTK::removeProbes()
{
    for (ProbeVTK* probe : qAsConst(d->probes)) {
        probe->disconnect();
        for (const auto& prop : probe->actors())
            d->overlay->RemoveViewProp(prop);
    }
    qDeleteAll(d->probes);
    d->probes.clear();
}

void InspectionBoxVTK::connetToConfig(const QString& fileName)
{
    if (isConnected())
        return;
    guarded("connetToConfig", [&] {
        // The base call catches its own failures, so success shows only in isConnected().
        Box3d::connetToConfig(fileName);
        if (!isConnected())
            return;
        // The scan plan is created at once, while the part and the probes are only requested and
        // get built in the next paint.
        d->scanPlan->createFrom(fileName);
        refreshProbes();
        refreshPart();
    });
}

// The one place where pending work is done. The part comes before the probes because
// doRefreshProbes() ends in prepareLabels(), which also walks the part's actors. A probe rebuild
// requests the options, so optionPass() follows in the same paint. Objects that were not rebuilt
// get the lighter prePaint() instead.
void InspectionBoxVTK::paint()
{
    bool rebuilt = false;
    if (isPartRefreshRequested()) {
        doRefreshPart();
        rebuilt = true;
    } else if (d->part && d->part->isRefreshRequested()) {
        d->part->prePaint();
    }
    if (isProbesRefreshRequested()) {
        doRefreshProbes();
        rebuilt = true;
    } else {
        for (ProbeVTK* probe : qAsConst(d->probes))
            probe->prePaint();
    }
    if (d->probeOptionsRequested)
        optionPass();
    // New actors know nothing of the wireframe setting, so each rebuild is followed by the pass.
    if (rebuilt)
        wireframePass();
    if (d->scanPlan->isRefreshRequested())
        d->scanPlan->prePaint();
    if (d->orientationRequested)
        applyOrientation();
    if (isLegendRefreshRequested())
        doRefreshLegend();
    // Done in every paint, since the window or the legend may have changed size.
    placeLegend(d->window->GetSize());
    Box3d::paint();
}

// Replaces all probes. The names are collected inside the transaction, and the probes are built
// after it has ended. If listing fails, the old probes are already gone and only the names read so
// far are built.
void InspectionBoxVTK::doRefreshProbes()
{
    Box3d::doRefreshProbes();
    ++d->probeRebuilds;
    removeProbes();
    QStringList names;
    try {
        Transaction guard(true);
        for (const Param* child : sceneConfig(fileName())->probes()->children())
            names.append(child->objectName());
    } catch (const Exception& e) {
        logger::error(QStringLiteral("InspectionBoxVTK::doRefreshProbes failed... ") + e.message());
    }
    // One broken probe does not keep the others out of the scene.
    for (const QString& name : qAsConst(names))
        guarded("doRefreshProbes", [&] { addProbe(name, fileName()); });
    d->scene->Modified();
    // Sets the flag without asking for a repaint, because paint() checks it right after this call.
    d->probeOptionsRequested = true;
    prepareLabels();
}

// The probe belongs to the unique_ptr while its parameters are connected, so an exception there
// frees it and leaves nothing in the list or the scene. After release() the probes list owns it.
void InspectionBoxVTK::addProbe(const QString& probeName, const QString& fileName)
{
    auto probe = std::make_unique<ProbeVTK>(probeName, fileName, false);
    {
        Transaction guard(true);
        for (Param* leaf : sceneEncodingAreaLeaves(fileName))
            leaf->connectAffectedTo(probe.get(), SLOT(slotRefresh()));
    }
    ProbeVTK* p = probe.release();
    d->probes.append(p);
    // A probe that finds itself corrupt asks for a rebuild of all probes. During a paint this only
    // sets the flag, which paintGL() answers with one more paint.
    connect(p, &ObjectVTK::objectCorrupted, this, &Box3d::refreshProbes, Qt::UniqueConnection);
    connect(p, &ObjectVTK::transformationApplied, this, &Box3d::applyTransformation, Qt::UniqueConnection);
    // Hands the box's current options to the new probe, whose own start values may differ.
    showComponents(p);
    p->setElementDelaysShown(d->elementDelaysShown);
    p->setWireframe(d->wireframe);
    p->setDivergenceCoefficient(d->divergence);
    for (const auto& prop : p->actors())
        d->overlay->AddActor(prop);
}

void InspectionBoxVTK::showComponents(ProbeVTK* probe) const
{
    // The arguments go by position; the beams switch fills two of them, so both components are
    // shown and hidden together.
    probe->setComponentsVisible(d->wedgeShown, d->elementsShown, d->scanWindowsShown, d->nearFieldsShown,
                                d->beamsShown, d->beamsShown, d->gatesShown);
}

// Replaces the part by one of the kind the file now asks for. The old actors leave the scene
// first, so a return because of a missing file or parameter leaves no part actors in it.
void InspectionBoxVTK::doRefreshPart()
{
    Box3d::doRefreshPart();
    ++d->partRebuilds;
    if (d->part)
        for (const auto& prop : d->part->actors())
            d->scene->RemoveViewProp(prop);
    PartKind kind;
    double extent = 0;
    {
        // This block only reads and connects; the costly building happens after the transaction
        // has ended.
        Transaction guard(true);
        if (!sceneHasFile(fileName()))
            return;
        try {
            extent = sceneEncodedExtent(fileName());
            config::Part* part = scenePart(fileName());
            kind = PartKind(part);
            part->streamDirection()->connectAffectedTo(this, SLOT(refreshPart()));
        } catch (const param::ChildNotFoundException& e) {
            logger::error(QStringLiteral("InspectionBoxVTK::doRefreshPart failed... ") + e.message());
            return;
        }
    }
    // create() runs before the old part is deleted, and it may return null, so other methods test
    // the pointer too.
    d->part.reset(PartVTK::create(kind));
    if (!d->part)
        return;
    d->part->setSkipCount(d->skipCount);
    d->part->createFrom(fileName(), extent);
    d->part->createWelds(fileName());
    d->part->setStreamDirectionVisible(d->streamDirectionVisible);
    // Connects the weld found by this rebuild, so that a change of its outline leads to the next
    // one.
    refreshWeldConnection();
    for (const auto& prop : d->part->actors())
        d->scene->AddActor(prop);
    setHazVisible(d->hazVisible);
}

// Box3d::connetToConfig() finds this slot by its name at run time. If it is renamed or no longer a
// slot, that row is skipped without an error and encoder changes stop reaching the scan plan.
void InspectionBoxVTK::refreshScanPlan()
{
    guarded("refreshScanPlan", [&] {
        d->scanPlan->slotRefresh();
        applyTransformation();
    });
}

// Finishes texts and guide lines after the probes were rebuilt. The scale is set, not multiplied,
// so repeated passes leave the size unchanged.
void InspectionBoxVTK::prepareLabels()
{
    const bool dark = isLegendTextDark();
    for (vtkRenderer* renderer : {d->scene.Get(), d->overlay.Get()}) {
        forEachLeafProp(renderer, [&](vtkActor* actor) {
            const double tag = actor->GetProperty()->GetSpecularPower();
            if (tag == textTag) {
                // A follower turns towards the camera it is given, so it gets the one of the
                // renderer that shows it.
                if (auto* follower = vtkFollower::SafeDownCast(actor))
                    follower->SetCamera(renderer->GetActiveCamera());
                actor->SetScale(4.25, 4.25, 4.25);
                actor->GetProperty()->SetColor(dark ? 0 : 1, dark ? 0 : 1, dark ? 0 : 1);
            } else if (tag == guideTag) {
                // Guides are black with dark text and light grey otherwise, a little dimmer than
                // the white texts.
                const double grey = dark ? 0 : 0.8;
                actor->GetProperty()->SetColor(grey, grey, grey);
            }
        });
    }
}

// Fills an empty legend anew. The base call must stay last: it adds the units entry and renders
// the image, so an entry added after it would be missing there.
void InspectionBoxVTK::doRefreshLegend()
{
    legend()->clear();
    legend()->addEntry(QLatin1String(QT_TRANSLATE_NOOP("InspectionBox", "3D View")), QString());
    legend()->addEntry(QLatin1String(QT_TRANSLATE_NOOP("InspectionBox", "Part Datum")), QStringLiteral("yellow"));
    legend()->addEntry(QLatin1String(QT_TRANSLATE_NOOP("InspectionBox", "Wedge Ref")), QStringLiteral("red"));
    legend()->addEntry(QLatin1String(QT_TRANSLATE_NOOP("InspectionBox", "Grp Ref")), QStringLiteral("green"));
    Box3d::doRefreshLegend();
}

// --- options ---

void InspectionBoxVTK::requestProbeOptions()
{
    // Only marks the work, so several option changes before the next paint share one optionPass().
    d->probeOptionsRequested = true;
    applyTransformation();
}

// Takes a reference to the stored option itself, compares, and requests a pass only on a real
// change.
void InspectionBoxVTK::setProbeFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    requestProbeOptions();
}

// The part is rebuilt as a whole, while the probes stay and are only asked to refresh. The return
// on an equal count leaves the lambda, as in the setters below.
void InspectionBoxVTK::setSkipCount(const int& count)
{
    guarded("setSkipCount", [&] {
        if (count == d->skipCount)
            return;
        d->skipCount = count;
        refreshPart();
        for (ProbeVTK* probe : qAsConst(d->probes))
            probe->slotRefresh();
    });
}

void InspectionBoxVTK::setStreamDirectionVisible(bool visible)
{
    guarded("setStreamDirectionVisible", [&] {
        if (visible == d->streamDirectionVisible)
            return;
        d->streamDirectionVisible = visible;
        if (d->part)
            d->part->setStreamDirectionVisible(visible);
    });
}

// The camera is moved in the next paint, by applyOrientation(). Choosing the current orientation
// again does nothing, even if the user has turned the view since.
void InspectionBoxVTK::setViewOrientation(int orientation)
{
    guarded("setViewOrientation", [&] {
        if (orientation == d->orientation)
            return;
        d->orientation = orientation;
        d->orientationRequested = true;
        applyTransformation();
    });
}

// Has no shortcut for an unchanged value, because doRefreshPart() calls it with the stored one to
// pass it to a new part.
void InspectionBoxVTK::setHazVisible(const bool& visible)
{
    guarded("setHazVisible", [&] {
        d->hazVisible = visible;
        if (d->part)
            d->part->setHazVisible(visible);
    });
}

void InspectionBoxVTK::setScanPlanVisible(const bool& visible)
{
    guarded("setScanPlanVisible", [&] { d->scanPlan->setVisible(visible); });
}

void InspectionBoxVTK::setWireframe(const bool& on)
{
    guarded("setWireframe", [&] {
        d->wireframe = on;
        wireframePass();
    });
}

// Applies the wireframe setting to the actors by role: solid and text stay as they are, fading
// ones become invisible, the rest switch between lines and surfaces.
void InspectionBoxVTK::wireframePass()
{
    for (vtkRenderer* renderer : {d->scene.Get(), d->overlay.Get()}) {
        const double faded = renderer == d->scene.Get() ? 0.5 : 0.8;
        forEachLeafProp(renderer, [&](vtkActor* actor) {
            vtkProperty* p = actor->GetProperty();
            const double tag = p->GetSpecularPower();
            if (tag == solidTag || tag == textTag)
                return;
            if (tag == fadeTag) {
                // Leaving wireframe restores a fixed opacity for the layer, 0.5 in the scene and
                // 0.8 in the overlay, whatever the actor had before.
                p->SetOpacity(d->wireframe ? 0 : faded);
                if (!d->wireframe)
                    p->SetRepresentation(VTK_SURFACE);
                return;
            }
            p->SetRepresentation(d->wireframe ? VTK_WIREFRAME : VTK_SURFACE);
        });
    }
    // The part's own switches are applied after the pass. For a rebuilt part this is also where
    // the stored visibility reaches it.
    if (d->part) {
        d->part->setVisible(d->partVisible);
        d->part->setHazVisible(d->hazVisible);
        d->part->setStreamDirectionVisible(d->streamDirectionVisible);
    }
}

void InspectionBoxVTK::setAxesVisible(const bool& visible)
{
    d->axes->SetVisibility(visible);
}

void InspectionBoxVTK::setLegendVisible(const bool& visible)
{
    if (visible == d->legendVisible)
        return;
    d->legendVisible = visible;
    legendActor()->SetVisibility(visible);
}

// Reaches the existing probes directly; a probe built later gets the value in addProbe().
void InspectionBoxVTK::setDivergenceCoefficient(const int& coefficient)
{
    guarded("setDivergenceCoefficient", [&] {
        if (coefficient == d->divergence)
            return;
        d->divergence = coefficient;
        for (ProbeVTK* probe : qAsConst(d->probes))
            probe->setDivergenceCoefficient(coefficient);
        applyTransformation();
    });
}

// The part's display mode changes at once. The probes choose theirs from the same option in
// optionPass(), so a pass is requested when the mode really changed.
void InspectionBoxVTK::setDimensionsShown(const bool& shown)
{
    guarded("setDimensionsShown", [&] {
        d->dimensionsShown = shown;
        if (!d->part)
            return;
        const auto mode = shown ? enums::Model3D::DisplayMode::ProbeView : enums::Model3D::DisplayMode::WedgeView;
        if (d->part->displayMode() == mode)
            return;
        d->part->setDisplayMode(mode);
        requestProbeOptions();
    });
}

void InspectionBoxVTK::setPartVisible(const bool& visible)
{
    guarded("setPartVisible", [&] {
        d->partVisible = visible;
        if (d->part)
            d->part->setVisible(visible);
    });
}

// This setter and the similar ones below pass the stored option by reference; the probes see the
// new value when optionPass() runs.
void InspectionBoxVTK::setWedgeShown(const bool& shown)
{
    setProbeFlag(d->wedgeShown, shown);
}

void InspectionBoxVTK::setElementsShown(const bool& shown)
{
    setProbeFlag(d->elementsShown, shown);
}

void InspectionBoxVTK::setScanWindowsShown(const bool& shown)
{
    setProbeFlag(d->scanWindowsShown, shown);
}

void InspectionBoxVTK::setBeamsShown(const bool& shown)
{
    setProbeFlag(d->beamsShown, shown);
}

void InspectionBoxVTK::setNearFieldsShown(const bool& shown)
{
    setProbeFlag(d->nearFieldsShown, shown);
}

void InspectionBoxVTK::setElementDelaysShown(const bool& shown)
{
    setProbeFlag(d->elementDelaysShown, shown);
}

void InspectionBoxVTK::setGatesShown(const bool& shown)
{
    setProbeFlag(d->gatesShown, shown);
}

void InspectionBoxVTK::setGeometryView(bool on)
{
    d->geometryView = on;
    requestProbeOptions();
}

// The name and the law count as one selection: with the same scan, another law still requests a
// pass.
void InspectionBoxVTK::setScan(const QString& scanName, int law)
{
    if (scanName == d->scanName && law == d->law)
        return;
    d->scanName = scanName;
    d->law = law;
    requestProbeOptions();
}

// Focuses one probe by name. With probes A and B and the name B, the index becomes 1, B stands
// alone and A and the part are hidden. An empty or unknown name ends an existing focus and does
// nothing to the probes if there is none.
void InspectionBoxVTK::setProbe(const QString& probeName)
{
    guarded("setProbe", [&] {
        bool matched = false;
        for (ProbeVTK* probe : qAsConst(d->probes))
            matched = matched || (!probeName.isEmpty() && probe->probeName() == probeName);
        // An unknown name acts as an empty one: nothing is hidden for it.
        if (matched) {
            for (int i = 0; i < d->probes.size(); ++i) {
                ProbeVTK* probe = d->probes.at(i);
                if (probe->probeName() == probeName) {
                    matched = true;
                    d->focusedProbe = i;
                    probe->setStandalone(true);
                    // By the order used in showComponents(), only the wedge and the elements stay
                    // visible.
                    probe->setComponentsVisible(true, true, false, false, false, false, false);
                } else {
                    probe->setVisible(false);
                    probe->setStandalone(false);
                }
            }
            if (d->part)
                d->part->setVisible(false);
        }
        if (!matched && d->focusedProbe != -1) {
            d->focusedProbe = -1;
            for (ProbeVTK* probe : qAsConst(d->probes)) {
                showComponents(probe);
                probe->setStandalone(false);
            }
            if (d->part)
                d->part->setVisible(true);
        }
        if (d->part)
            d->part->setStreamDirectionVisible(d->streamDirectionVisible);
    });
}

// Shows the part alone, or brings the probes back with their stored component switches. The new
// state is stored last, so after a failure the same call is not taken for a repeat.
void InspectionBoxVTK::setPartOnly(const bool& on)
{
    guarded("setPartOnly", [&] {
        if (on == d->partOnly)
            return;
        if (on) {
            if (d->part)
                d->part->setVisible(true);
            for (ProbeVTK* probe : qAsConst(d->probes))
                probe->setVisible(false);
            d->scanPlan->setVisible(false);
        } else {
            for (ProbeVTK* probe : qAsConst(d->probes))
                showComponents(probe);
            d->scanPlan->setVisible(true);
        }
        if (d->part)
            d->part->setStreamDirectionVisible(d->streamDirectionVisible);
        d->partOnly = on;
    });
}

void InspectionBoxVTK::setBackgroundColor(const QColor& background, const QColor&)
{
    guarded("setBackgroundColor", [&] {
        d->scene->SetBackground(background.red() / 255.0, background.green() / 255.0, background.blue() / 255.0);
        // The red channel alone decides: 255 selects dark text, 254 still selects light text.
        const bool dark = background.red() / 255.0 == 1.0;
        if (dark == isLegendTextDark())
            return;
        // Texts and guides in the scene are recoloured here at once; the legend is an image and
        // must be drawn again, which refreshLegend() requests.
        setLegendTextDark(dark);
        const double text = dark ? 0 : 1;
        const double guide = dark ? 0 : 0.8;
        for (vtkRenderer* renderer : {d->scene.Get(), d->overlay.Get()}) {
            forEachLeafProp(renderer, [&](vtkActor* actor) {
                const double tag = actor->GetProperty()->GetSpecularPower();
                if (tag == textTag)
                    actor->GetProperty()->SetColor(text, text, text);
                else if (tag == guideTag)
                    actor->GetProperty()->SetColor(guide, guide, guide);
            });
        }
        refreshLegend();
    });
}

void InspectionBoxVTK::togglePartVisible()
{
    guarded("togglePartVisible", [&] {
        d->partVisible = !d->partVisible;
        if (d->part) {
            d->part->setVisible(d->partVisible);
            // Applied after the part is shown, so that a heat zone switched off does not come back
            // with it.
            if (d->partVisible)
                d->part->setHazVisible(d->hazVisible);
        }
        applyTransformation();
    });
}

// Brings every probe in line with the stored options and the selected scan. Each probe runs in its
// own guard, so one that fails does not stop the others.
void InspectionBoxVTK::optionPass()
{
    // Cleared first, so a request made during the pass stays for a later paint.
    d->probeOptionsRequested = false;
    using DisplayMode = enums::Model3D::DisplayMode;
    if (d->scanName.isEmpty()) {
        d->focusedProbe = -1;
        for (ProbeVTK* probe : qAsConst(d->probes)) {
            guarded("optionPass", [&] {
                probe->showScans();
                probe->setCurrentLaw(d->law);
                probe->setStandalone(false);
                showComponents(probe);
                probe->setElementDelaysShown(d->elementDelaysShown);
                // The geometry mode needs both options; with either one off the probe falls back
                // to the wedge mode.
                probe->setDisplayMode(d->geometryView && d->dimensionsShown ? DisplayMode::GeometryView
                                                                            : DisplayMode::WedgeView);
                probe->refresh();
            });
        }
        return;
    }
    bool focused = false;
    for (int i = 0; i < d->probes.size(); ++i) {
        ProbeVTK* probe = d->probes.at(i);
        guarded("optionPass", [&] {
            const QList<int> indexes = probe->scanIndexes(d->scanName);
            // All scans are hidden first, so just those matching the name are visible afterwards.
            probe->hideScans();
            if (indexes.isEmpty()) {
                probe->setVisible(false);
                // Ends the work for this probe only; the loop goes on with the next.
                return;
            }
            for (int index : indexes)
                probe->showScan(index, d->law);
            showComponents(probe);
            probe->setElementDelaysShown(d->elementDelaysShown);
            probe->setDisplayMode(d->dimensionsShown ? DisplayMode::PartView : DisplayMode::WedgeView);
            probe->refresh();
            // The first probe with the scan gets the focus. As the last step it is not reached by
            // a probe that failed before.
            if (!focused) {
                focused = true;
                d->focusedProbe = i;
            }
        });
    }
}

void InspectionBoxVTK::applyOrientation()
{
    // Looked at from the scene's centre: a focal point the user shifted
    // before would tilt the view off its axis.
    d->camera->SetFocalPoint(0, 0, 0);
    // Zoom() works on the current scale, so without this reset each change of orientation would
    // zoom further out. From 1, the zoom below gives a scale of 100.
    d->camera->SetParallelScale(1);
    if (d->orientation == enums::Model3D::ViewOrientation::Top) {
        // Looking down the y axis, the usual up vector (0, 1, 0) would be parallel to the view, so
        // -z points up here.
        d->camera->SetViewUp(0, 0, -1);
        d->camera->SetPosition(0, 1000, 0);
    } else if (d->orientation == enums::Model3D::ViewOrientation::End) {
        d->camera->SetPosition(-1000, 0, 0);
        d->camera->SetViewUp(0, 1, 0);
    } else {
        d->camera->SetPosition(0, 0, 1000);
        d->camera->SetViewUp(0, 1, 0);
    }
    d->camera->Zoom(0.01);
    d->orientationRequested = false;
}

// --- camera ---

void InspectionBoxVTK::zoom(double factor)
{
    if (!isVisible())
        return;
    guarded("zoom", [&] {
        d->camera->Zoom(factor);
        update();
    });
}

// Turns the camera around the focal point, or shifts camera and focal point together so that the
// viewing direction stays the same.
void InspectionBoxVTK::moveHorizontal(double step, bool translate)
{
    if (!isVisible())
        return;
    guarded("moveHorizontal", [&] {
        if (!translate) {
            d->camera->Azimuth(step);
        } else {
            double f[3];
            double p[3];
            d->camera->GetFocalPoint(f);
            d->camera->GetPosition(p);
            double dx = f[0] - p[0];
            double dz = f[2] - p[2];
            const double length = std::hypot(dx, dz);
            // Looking straight down, the horizontal direction has no length; dx and dz stay 0 and
            // the view does not move.
            if (length != 0) {
                dx /= length;
                dz /= length;
            }
            // The viewing direction turned by a right angle in the horizontal plane: from the
            // front it is (0, -1), so a step of 5 moves the camera by +5 in x.
            const double move[3] = {step * -dz, 0, step * dx};
            d->camera->SetFocalPoint(f[0] + move[0], f[1], f[2] + move[2]);
            d->camera->SetPosition(p[0] + move[0], p[1], p[2] + move[2]);
        }
        update();
    });
}

// Shifts along the up vector, or tilts the camera within limits.
void InspectionBoxVTK::moveVertical(double step, bool translate)
{
    if (!isVisible())
        return;
    guarded("moveVertical", [&] {
        if (translate) {
            double up[3];
            double f[3];
            double p[3];
            d->camera->GetViewUp(up);
            vtkMath::Normalize(up);
            d->camera->GetFocalPoint(f);
            d->camera->GetPosition(p);
            d->camera->SetFocalPoint(f[0] + up[0] * step, f[1] + up[1] * step, f[2] + up[2] * step);
            d->camera->SetPosition(p[0] + up[0] * step, p[1] + up[1] * step, p[2] + up[2] * step);
        } else {
            const double a = angleBetween(d->camera);
            double s = step;
            // Keeps the angle to the up vector between 90 and 179, since at 180 the two are
            // parallel and the view has no defined up. At 170 a step of 15 is cut to 9; at 100 a
            // step of -30 becomes -10.
            if (a + s > 179)
                s = 179 - a;
            if (a + s < 90)
                s = 90 - a;
            d->camera->Elevation(s);
        }
        update();
    });
}

// --- read back ---

const QVector<ProbeVTK*>& InspectionBoxVTK::probes() const
{
    // The next probe rebuild deletes these objects, so a caller must not keep the pointers across
    // a paint.
    return d->probes;
}

// Owned by the box and replaced by a part rebuild; may be null.
PartVTK* InspectionBoxVTK::part() const
{
    return d->part.get();
}

ScanPlanVTK* InspectionBoxVTK::scanPlan() const
{
    return d->scanPlan.get();
}

vtkRenderer* InspectionBoxVTK::sceneRenderer() const
{
    return d->scene;
}

vtkRenderer* InspectionBoxVTK::overlayRenderer() const
{
    return d->overlay;
}

vtkCamera* InspectionBoxVTK::camera() const
{
    return d->camera;
}

vtkAxesActor* InspectionBoxVTK::axes() const
{
    return d->axes;
}

int InspectionBoxVTK::focusedProbe() const
{
    return d->focusedProbe;
}

bool InspectionBoxVTK::isWireframe() const
{
    return d->wireframe;
}

bool InspectionBoxVTK::gatesShown() const
{
    return d->gatesShown;
}

int InspectionBoxVTK::skipCount() const
{
    return d->skipCount;
}

int InspectionBoxVTK::divergenceCoefficient() const
{
    return d->divergence;
}

bool InspectionBoxVTK::dimensionsShown() const
{
    return d->dimensionsShown;
}

int InspectionBoxVTK::viewOrientation() const
{
    return d->orientation;
}

// Counts the rebuilds started, including those that returned early because the file or a parameter
// was missing.
int InspectionBoxVTK::partRebuilds() const
{
    return d->partRebuilds;
}

int InspectionBoxVTK::probeRebuilds() const
{
    return d->probeRebuilds;
}

} // namespace zel::i3d
