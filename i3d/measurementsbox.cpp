/*
 * Keeps four renderers and cameras, one pair per view, and puts the renderer of the chosen view
 * into the window under a legend overlay. Setters mostly record state or request a refresh, and
 * paint() does the work in a fixed order: legend, part, probes, scan selection, scan plan, then
 * the camera fit. That order matters because fitCamera() measures the props the earlier steps put
 * into the renderers. State that must survive a rebuild of parts or probes, such as the skip
 * count, visibility flags, scan and background, lives in the Private struct and is applied again
 * to the new objects.
 */
#include "i3d/measurementsbox.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "dorvutils/exception.h"
#include "i3d/interactorstylemeasurement.h"
#include "i3d/legendbox.h"
#include "i3d/partkind.h"
#include "i3d/objectvtk.h"
#include "i3d/partvtk.h"
#include "i3d/probe/elementsvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/scanplanvtk.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QDebug>

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkActorCollection.h>
#include <vtkAssemblyPath.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkMath.h>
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

// Specular power doubles as a marker here: MeasurementsVTK gives its text followers 5.5, and
// fitLabels() finds them by exact comparison. Changing the value in one place without the other
// stops the texts from being scaled and coloured.
constexpr double textTag = 5.5;
constexpr double guideTag = 5.7;

// Runs one entry of the event loop: a failure is logged and the scene
// stays as it was.
template <class F>
void guarded(const char* operation, F&& f)
{
    ObjectVTK::guarded(QStringLiteral("MeasurementsBox::") + QLatin1String(operation), std::forward<F>(f));
}

} // namespace

struct MeasurementsBox::Private
{
    // Kept beside the parts because doRefreshPart() replaces them and has to hand the flag to the
    // new pair.
    bool hazShown = false;
    QString probeName;
    // No view has code -1, so the first setViewType(WedgeCode) differs from it and really
    // switches.
    int viewCode = -1;
    int skipCount = 0;
    // Raised by setScan() and by doRefreshProbes(), lowered by applyScanSelection() during
    // paint().
    bool scanChanged = false;
    // Asks the next paint() for a camera fit. Several requests before that paint collapse into one
    // fit.
    bool refitRequested = false;
    bool streamDirectionShown = true;
    QString scanName;
    int law = 0;
    std::unique_ptr<PartVTK> partViewPart;
    std::unique_ptr<PartVTK> planViewPart;
    // Owning raw pointers: removeProbes() deletes them, so they must not be deleted or kept
    // elsewhere.
    QVector<ProbeVTK*> probes;
    std::unique_ptr<ScanPlanVTK> scanPlan;
    vtkSmartPointer<vtkRenderer> overlay = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderer> wedgeView = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderer> probeView = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderer> partView = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderer> planView = vtkSmartPointer<vtkRenderer>::New();
    // Points at one of the four view renderers without owning it. It is null until a known view
    // code is chosen, so users of it test it first.
    vtkRenderer* current = nullptr;
    vtkSmartPointer<vtkRenderWindow> window;
    vtkSmartPointer<vtkRenderWindowInteractor> interactor;
    vtkSmartPointer<vtkCamera> wedgeCamera = vtkSmartPointer<vtkCamera>::New();
    vtkSmartPointer<vtkCamera> probeCamera = vtkSmartPointer<vtkCamera>::New();
    vtkSmartPointer<vtkCamera> partCamera = vtkSmartPointer<vtkCamera>::New();
    vtkSmartPointer<vtkCamera> planCamera = vtkSmartPointer<vtkCamera>::New();
    // The background of every view, also of one made current later.
    double background[3] = {0, 0, 0.1};
    // A zoom asked for before a pending refit, applied after it.
    double pendingZoom = 1;
    // Goes up on entry to a rebuild, so a rebuild that fails to read the part counts too.
    int partRebuilds = 0;

    // Codes outside the enum, such as 2 or the initial -1, give null, which switchView() takes as
    // no view to show.
    vtkRenderer* renderer(int code) const
    {
        switch (code) {
        case WedgeCode: return wedgeView;
        case ProbeCode: return probeView;
        case PartCode: return partView;
        case PlanCode: return planView;
        default: return nullptr;
        }
    }
    vtkCamera* camera(int code) const
    {
        switch (code) {
        case WedgeCode: return wedgeCamera;
        case ProbeCode: return probeCamera;
        case PartCode: return partCamera;
        case PlanCode: return planCamera;
        default: return nullptr;
        }
    }
    QList<vtkRenderer*> views() const { return {wedgeView, probeView, partView, planView}; }
};

// Builds a complete scene without a file, so that paint() and the setters can use the parts and
// the scan plan without null checks. The view renderers are prepared here but enter the window in
// switchView().
MeasurementsBox::MeasurementsBox(QWidget* parent) : Box3d(parent), d(new Private)
{
    d->window = renderWindow();
    d->interactor = interactor();
    for (vtkCamera* camera : {d->wedgeCamera.Get(), d->probeCamera.Get(), d->partCamera.Get(), d->planCamera.Get()}) {
        // With parallel projection a dimension has the same size at any depth, and
        // vtkCamera::Zoom() changes the parallel scale, which fitLabels() reads.
        camera->ParallelProjectionOn();
        camera->SetPosition(0, 0, 1000);
    }
    d->wedgeCamera->SetViewUp(0, 1, 0);
    d->planCamera->SetPosition(0, 500, 0);
    d->planCamera->SetViewUp(0, 0, -1);

    // Placeholder parts of the default kind. doRefreshPart() replaces them once a file can be
    // read.
    d->partViewPart.reset(PartVTK::create(PartKind()));
    d->planViewPart.reset(PartVTK::create(PartKind()));
    for (const auto& prop : d->partViewPart->actors())
        d->partView->AddActor(prop);
    for (const auto& prop : d->planViewPart->actors())
        d->planView->AddActor(prop);
    d->scanPlan = std::make_unique<ScanPlanVTK>();
    connect(d->scanPlan.get(), &ObjectVTK::transformationApplied, this, &Box3d::applyTransformation);
    for (const auto& prop : d->scanPlan->actors())
        d->planView->AddActor(prop);

    // The view codes have a gap at 2, for which renderer() would return null, so a plain loop from
    // 0 to 4 would not do here.
    const int codes[] = {0, 1, 3, 4};
    for (int code : codes) {
        vtkRenderer* r = d->renderer(code);
        r->SetActiveCamera(d->camera(code));
        r->SetBackground(d->background);
        r->SetLayer(0);
    }
    // The views share layer 0 and the overlay is drawn above them in layer 1. The window needs a
    // layer count of 2 for that, since a renderer's layer must be below the count.
    d->overlay->SetLayer(1);
    d->overlay->SetBackground(0, 0, 0);
    // Keeps the overlay from being picked as the renderer under the mouse, so interaction reaches
    // the view below.
    d->overlay->InteractiveOff();
    d->window->SetNumberOfLayers(2);
    d->window->AddRenderer(d->overlay);

    vtkSmartPointer<InteractorStyleMeasurement> style;
    // New() returns an object that already has one reference. TakeReference() adopts it, where a
    // plain assignment would add a second one and leak the style.
    style.TakeReference(InteractorStyleMeasurement::New());
    // fitCamera() sets the clipping range itself, so the style must not recompute it during
    // interaction.
    style->AutoAdjustCameraClippingRangeOff();
    d->interactor->SetInteractorStyle(style);

    doRefreshLegend();
    d->overlay->AddActor2D(legendActor());
}

// Signals are cut first, so nothing emitted during teardown calls back into a box that is half
// gone. The renderers and the window are members of d, which outlives this body, so removeProbes()
// can still use them.
MeasurementsBox::~MeasurementsBox()
{
    if (d->scanPlan)
        disconnect(d->scanPlan.get(), nullptr, this, nullptr);
    disconnect();
    for (vtkRenderer* r : d->views())
        d->window->RemoveRenderer(r);
    d->partViewPart.reset();
    d->planViewPart.reset();
    d->scanPlan.reset();
    removeProbes();
}

// Takes the probes' props out of the renderers before deleting the probes, because actors() needs
// a living probe. It does not track which view a prop went to and asks all four, since removing a
// prop that a renderer does not hold does nothing.
void MeasurementsBox::removeProbes()
{
    for (ProbeVTK* probe : qAsConst(d->probes)) {
        probe->disconnect();
        for (const auto& prop : probe->actors())
            for (vtkRenderer* r : d->views())
                r->RemoveViewProp(prop);
    }
    qDeleteAll(d->probes);
    d->probes.clear();
}

// Connects once: later calls return at the top while the box is connected. The scan plan is built
// directly, while the part is left to the next paint() through a refresh request.
void MeasurementsBox::connetToConfig(const QString& fileName)
{
    if (isConnected())
        return;
    guarded("connetToConfig", [&] {
        Box3d::connetToConfig(fileName);
        // The base class may return without a connection, and then the scene is left as it was.
        if (!isConnected())
            return;
        d->scanPlan->createFrom(fileName);
        setViewType(WedgeCode);
        d->refitRequested = true;
        refreshPart();
    });
}

// Rebuilds the legend from nothing, with the view's own entries ahead of those of the base class.
// QT_TRANSLATE_NOOP marks the titles for extraction and yields the source text, so addEntry()
// receives them untranslated. The last title also serves codes that match none of the three tests.
void MeasurementsBox::doRefreshLegend()
{
    legend()->clear();
    const char* title = d->viewCode == WedgeCode ? QT_TRANSLATE_NOOP("InspectionBox", "WEDGE View")
                      : d->viewCode == ProbeCode ? QT_TRANSLATE_NOOP("InspectionBox", "PROBE View")
                      : d->viewCode == PartCode ? QT_TRANSLATE_NOOP("InspectionBox", "PART View")
                                         : QT_TRANSLATE_NOOP("InspectionBox", "PLAN View");
    legend()->addEntry(QLatin1String(title), QString());
    if (d->viewCode == PartCode)
        legend()->addEntry(QLatin1String(QT_TRANSLATE_NOOP("InspectionBox", "R: Radius")), QString());
    Box3d::doRefreshLegend();
}

// Does nothing for the code already shown, which saves rebuilding the probes. An unknown code is
// stored too and leaves the window without a view renderer.
void MeasurementsBox::setViewType(const int& code)
{
    guarded("setViewType", [&] {
        if (code == d->viewCode)
            return;
        d->viewCode = code;
        switchView();
    });
}

// Brings the window in line with viewCode. Removing the four renderers first means that at most
// one view is in layer 0, whatever was shown before.
void MeasurementsBox::switchView()
{
    for (vtkRenderer* r : d->views())
        d->window->RemoveRenderer(r);
    d->current = nullptr;
    if (d->viewCode == PlanCode)
        d->planView->SetActiveCamera(d->planCamera);
    if (vtkRenderer* r = d->renderer(d->viewCode)) {
        r->SetBackground(d->background);
        d->window->AddRenderer(r);
        d->current = r;
    }
    refreshLegend();
    // The set of probes and their display mode depend on the view, so those built for the previous
    // one cannot be reused.
    refreshProbes();
}

// Looks the name up in the file and stores it only if a probe has it. An unknown name clears the
// selection, while a file absent from the scene leaves the old selection in place.
void MeasurementsBox::setProbe(const QString& name)
{
    guarded("setProbe", [&] {
        QString selected;
        {
            // The inner block ends the transaction before refreshProbes() is called.
            Transaction guard(true);
            if (!sceneHasFile(fileName()))
                return;
            for (const Param* child : sceneConfig(fileName())->probes()->children())
                if (child->objectName() == name)
                    selected = name;
        }
        if (selected == d->probeName)
            return;
        d->probeName = selected;
        refreshProbes();
    });
}

// Records the choice and leaves the probes alone, as they may be replaced before the next paint(),
// which applies the selection to whichever probes exist then.
void MeasurementsBox::setScan(const QString& scanName, int law)
{
    if (scanName == d->scanName && law == d->law)
        return;
    d->scanName = scanName;
    d->law = law;
    d->scanChanged = true;
}

// Affects the part view and the probes; the plan view's part keeps its fixed count of 1.
void MeasurementsBox::setSkipCount(const int& count)
{
    guarded("setSkipCount", [&] {
        if (count == d->skipCount)
            return;
        // The part's return value decides whether a rebuild is needed.
        if (d->partViewPart && d->partViewPart->setSkipCount(count))
            refreshPart();
        for (ProbeVTK* probe : qAsConst(d->probes))
            probe->slotRefresh();
        // Stored last: if a step above throws, the old count remains and the same request can be
        // repeated instead of being dropped as unchanged.
        d->skipCount = count;
    });
}

void MeasurementsBox::setBackgroundColor(const QColor& background, const QColor&)
{
    guarded("setBackgroundColor", [&] {
        // QColor channels run from 0 to 255 and VTK wants 0 to 1, so 51 becomes 0.2.
        d->background[0] = background.red() / 255.0;
        d->background[1] = background.green() / 255.0;
        d->background[2] = background.blue() / 255.0;
        for (vtkRenderer* r : d->views())
            r->SetBackground(d->background);
        // The red channel alone decides the text colour: 255 gives exactly 1.0 and dark text, 254
        // keeps the light text.
        const bool dark = background.red() / 255.0 == 1.0;
        if (dark == isLegendTextDark())
            return;
        setLegendTextDark(dark);
        // Dimension texts and guides get their colour in fitLabels(), which a refit runs, so a
        // change between dark and light text needs one.
        d->refitRequested = true;
        refreshLegend();
    });
}

void MeasurementsBox::setHazVisible(const bool& shown)
{
    guarded("setHazVisible", [&] {
        d->hazShown = shown;
        d->partViewPart->setHazVisible(shown);
        d->planViewPart->setHazVisible(shown);
    });
}

void MeasurementsBox::setScanPlanVisible(const bool& visible)
{
    guarded("setScanPlanVisible", [&] { d->scanPlan->setVisible(visible); });
}

void MeasurementsBox::setStreamDirectionVisible(bool shown)
{
    guarded("setStreamDirectionVisible", [&] {
        if (shown == d->streamDirectionShown)
            return;
        d->streamDirectionShown = shown;
        d->partViewPart->setStreamDirectionVisible(shown);
        d->planViewPart->setStreamDirectionVisible(shown);
    });
}

// Replaces the parts of the part view and the plan view, called from paint() when a part refresh
// was requested. The new objects start with their own defaults, so the skip count and the
// visibility flags stored in d are set on them again.
void MeasurementsBox::doRefreshPart()
{
    Box3d::doRefreshPart();
    ++d->partRebuilds;
    // The old props must leave the renderers while the old parts still exist to list them; after
    // the swap below their actors would be out of reach.
    for (const auto& prop : d->partViewPart->actors())
        d->partView->RemoveViewProp(prop);
    for (const auto& prop : d->planViewPart->actors())
        d->planView->RemoveViewProp(prop);
    PartKind kind;
    double extent = 0;
    try {
        Transaction guard(true);
        extent = sceneEncodedExtent(fileName());
        config::Part* part = scenePart(fileName());
        kind = PartKind(part);
        // Subscribes to the parameters the drawing depends on, so that a later change asks for a
        // new rebuild. The unit system is added for pipes.
        part->streamDirection()->connectAffectedTo(this, SLOT(refreshPart()));
        if (kind.value() == PartKind::Pipe)
            unitSystemPreference()->connectAffectedTo(this, SLOT(refreshPart()));
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QStringLiteral("MeasurementsBox::doRefreshPart failed... ") + e.message());
        return;
    }
    // Both parts are created before either member is touched, so if one comes back null the old
    // pair stays together.
    std::unique_ptr<PartVTK> partView(PartVTK::create(kind));
    std::unique_ptr<PartVTK> planView(PartVTK::create(kind));
    if (!partView || !planView)
        return;
    d->partViewPart = std::move(partView);
    d->planViewPart = std::move(planView);
    d->partViewPart->setSkipCount(d->skipCount);
    d->partViewPart->setDisplayMode(enums::Model3D::DisplayMode::ProbeView);
    // The part view gets a fixed length of 100, whereas the plan view below is built to the
    // encoded extent read from the file.
    d->partViewPart->createFrom(fileName(), 100.0);
    d->partViewPart->createWelds(fileName());
    d->planViewPart->setSkipCount(1);
    d->planViewPart->setDisplayMode(enums::Model3D::DisplayMode::WedgeView);
    d->planViewPart->createFrom(fileName(), extent);
    d->planViewPart->createWelds(fileName());
    refreshWeldConnection();
    d->partViewPart->setHazVisible(d->hazShown);
    d->planViewPart->setHazVisible(d->hazShown);
    d->partViewPart->setStreamDirectionVisible(d->streamDirectionShown);
    d->planViewPart->setStreamDirectionVisible(d->streamDirectionShown);
    for (const auto& prop : d->partViewPart->actors())
        d->partView->AddActor(prop);
    for (const auto& prop : d->planViewPart->actors())
        d->planView->AddActor(prop);
}

// Deletes the old probes and builds those the current view needs: the selected one for the wedge
// and probe views, one per configured probe for the plan, none for the part view. Names and the
// cut angle are read in a first transaction, which has ended when the probes are built.
void MeasurementsBox::doRefreshProbes()
{
    Box3d::doRefreshProbes();
    removeProbes();
    QStringList names;
    bool found = false;
    double cutAngle = 0;
    try {
        Transaction guard(true);
        for (const Param* child : sceneConfig(fileName())->probes()->children()) {
            names.append(child->objectName());
            if (child->objectName() == d->probeName) {
                found = true;
                // Relies on the children of probes() being config::Probe objects, as a static_cast
                // does not check it.
                auto* probe = static_cast<const config::Probe*>(child);
                // A probe without a wedge stands on its face.
                if (probe->wedgeHolder()->count() > 0)
                    cutAngle = probe->wedge()->cutAngle()->value().value();
            }
        }
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QStringLiteral("MeasurementsBox::doRefreshProbes ... ") + e.message());
        return;
    }

    // Hands ownership to d->probes, so removeProbes() frees the probe even if a later step throws.
    // A probe reporting itself corrupted asks for a new set of probes.
    const auto adopt = [&](ProbeVTK* probe) {
        d->probes.append(probe);
        connect(probe, &ObjectVTK::transformationApplied, this, &Box3d::applyTransformation, Qt::DirectConnection);
        connect(probe, &ObjectVTK::objectCorrupted, this, &Box3d::refreshProbes, Qt::UniqueConnection);
    };
    const auto addTo = [](vtkRenderer* r, const QList<vtkSmartPointer<vtkProp3D>>& props) {
        for (const auto& prop : props)
            r->AddActor(prop);
    };
    if (d->viewCode == WedgeCode && found) {
        auto* probe = new ProbeVTK(d->probeName, fileName(), true);
        adopt(probe);
        probe->setComponentsVisible(true, true, false, false, false, false, false);
        probe->setDisplayMode(enums::Model3D::DisplayMode::ProbeView);
        probe->refresh();
        addTo(d->wedgeView, probe->actors());
    } else if (d->viewCode == ProbeCode && found) {
        auto* probe = new ProbeVTK(d->probeName, fileName(), true);
        adopt(probe);
        probe->setComponentsVisible(false, true, false, false, false, false, false);
        probe->setDisplayMode(enums::Model3D::DisplayMode::PlanView);
        // Turns the probe back by the wedge's cut angle for the camera, which looks down the y
        // axis. A cut angle of 36 gives an x rotation of -36, and a probe without a wedge keeps 0.
        probe->rotate(QVector3D(float(-cutAngle), 0, 0));
        probe->refresh();
        addTo(d->probeView, probe->elements()->actors());
    } else if (d->viewCode == PlanCode) {
        for (const QString& name : qAsConst(names)) {
            // One broken probe does not keep the others out of the plan.
            guarded("doRefreshProbes", [&] {
                // Held by unique_ptr until refresh() has succeeded, so a probe that throws is
                // freed and does not enter d->probes.
                auto probe = std::make_unique<ProbeVTK>(name, fileName(), true);
                probe->setStandalone(false);
                probe->setDisplayMode(enums::Model3D::DisplayMode::BeamView);
                probe->setComponentsVisible(true, true, false, false, false, false, false);
                probe->refresh();
                ProbeVTK* p = probe.release();
                adopt(p);
                addTo(d->planView, p->actors());
            });
        }
    }
    try {
        Transaction guard(true);
        const QList<Param*> leaves = sceneEncodingAreaLeaves(fileName());
        // Connects every encoding area parameter with every new probe, so a change of the area
        // refreshes the probes in place without a rebuild.
        for (ProbeVTK* probe : qAsConst(d->probes))
            for (Param* leaf : leaves)
                leaf->connectAffectedTo(probe, SLOT(slotRefresh()));
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QStringLiteral("MeasurementsBox::doRefreshProbes ... ") + e.message());
        return;
    }
    // Fresh probes know nothing of the scan selection, so it must be applied again. The part view
    // has no probes to apply it to.
    if (d->viewCode != PartCode)
        d->scanChanged = true;
}

// Clears the flag and pushes scan name and law to the probes. It has to run after
// doRefreshProbes(), which raises the flag for the probes it has just made.
void MeasurementsBox::applyScanSelection()
{
    d->scanChanged = false;
    // An empty name means no single scan is selected: the probes show their scans and just the law
    // is set.
    if (d->scanName.isEmpty()) {
        for (ProbeVTK* probe : qAsConst(d->probes)) {
            probe->showScans();
            probe->setCurrentLaw(d->law);
        }
        return;
    }
    // Everything is hidden first and matching scans are shown one by one. A probe without an index
    // for the name gets no showScan() call and stays hidden.
    for (ProbeVTK* probe : qAsConst(d->probes))
        probe->setVisible(false);
    for (ProbeVTK* probe : qAsConst(d->probes)) {
        const QList<int> indexes = probe->scanIndexes(d->scanName);
        probe->hideScans();
        for (int i : indexes)
            probe->showScan(i, d->law);
    }
}

void MeasurementsBox::refreshScanPlan()
{
    guarded("refreshScanPlan", [&] {
        d->scanPlan->slotRefresh();
        applyTransformation();
    });
}

void MeasurementsBox::paint()
{
    if (isLegendRefreshRequested())
        doRefreshLegend();
    // A full rebuild covers what prePaint() would do, so the two are alternatives. Either way the
    // part view's bounds may have changed and the camera has to be fitted again.
    if (isPartRefreshRequested()) {
        doRefreshPart();
        d->refitRequested = true;
    } else {
        if (d->partViewPart->isRefreshRequested()) {
            d->partViewPart->prePaint();
            d->refitRequested = true;
        }
        if (d->planViewPart->isRefreshRequested())
            d->planViewPart->prePaint();
    }
    if (isProbesRefreshRequested()) {
        doRefreshProbes();
        d->refitRequested = true;
    } else {
        for (ProbeVTK* probe : qAsConst(d->probes))
            if (probe->prePaint())
                d->refitRequested = true;
    }
    if (d->scanChanged)
        applyScanSelection();
    if (d->scanPlan->isRefreshRequested())
        d->scanPlan->prePaint();
    // Comes after the steps that add, hide or move props, because the fit reads visibility and
    // bounds from them.
    if (d->refitRequested)
        refit();
    placeLegend(d->window->GetActualSize());
    Box3d::paint();
}

// Gives the current view its standard viewing direction and then lets fitCamera() choose centre,
// distance and scale. The positions set here matter for their direction from the focal point;
// fitCamera() overwrites the distance.
void MeasurementsBox::refit()
{
    // Lowered before the work, so a request made while fitting survives to the next paint().
    d->refitRequested = false;
    // The part view aims at the height of the first part actor, so a part that was moved along y
    // is still viewed straight on.
    double y = 0;
    const auto partActors = d->partViewPart->actors();
    if (!partActors.isEmpty())
        y = partActors.first()->GetPosition()[1];
    switch (d->viewCode) {
    case WedgeCode:
        d->wedgeCamera->SetParallelScale(1);
        d->wedgeCamera->SetPosition(-100, 100, 150);
        fitCamera(d->wedgeCamera, d->wedgeView);
        fitLabels(false);
        break;
    case ProbeCode:
        d->probeCamera->SetParallelScale(1);
        d->probeCamera->SetPosition(0, 1000, 0);
        d->probeCamera->SetViewUp(0, 0, -1);
        fitCamera(d->probeCamera, d->probeView);
        fitLabels(false);
        break;
    case PartCode:
        d->partCamera->SetParallelScale(1);
        d->partCamera->SetPosition(0, y, 150);
        d->partCamera->SetViewUp(0, 1, 0);
        d->partCamera->SetFocalPoint(0, y, 0);
        fitCamera(d->partCamera, d->partView);
        fitLabels(true);
        break;
    case PlanCode:
        d->planCamera->SetParallelScale(1);
        d->planCamera->SetPosition(0, 500, 0);
        d->planCamera->SetViewUp(0, 0, -1);
        d->planCamera->SetFocalPoint(0, 0, 0);
        fitCamera(d->planCamera, d->planView);
        fitLabels(true);
        break;
    default:
        break;
    }
    // The fit has just reset the parallel scale, so zooms collected meanwhile go on top of it:
    // factors 2 and 1.5 arrive here as 3. The labels are fitted again because their size follows
    // the scale.
    if (d->pendingZoom != 1 && d->current) {
        d->current->GetActiveCamera()->Zoom(d->pendingZoom);
        fitLabels(true);
    }
    d->pendingZoom = 1;
}

bool MeasurementsBox::fitCamera(vtkCamera* camera, vtkRenderer* renderer)
{
    // Read before the camera moves: this direction is what the fit preserves.
    double vn[3];
    camera->GetViewPlaneNormal(vn);
    // An inside-out box, so the first counted prop replaces all six limits.
    double box[6] = {1e299, -1e299, 1e299, -1e299, 1e299, -1e299};
    bool counted = false;
    vtkPropCollection* props = renderer->GetViewProps();
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp()) {
        if (!prop->GetVisibility() || !prop->GetUseBounds())
            continue;
        const double* b = prop->GetBounds();
        // Props without 3D bounds return null, and VTK marks empty bounds with a minimum above the
        // maximum, 1 and -1, which gives a width of -2.
        if (!b || b[1] - b[0] < 0)
            continue;
        // One coordinate out of range is enough, such as an x maximum of 1001. The bounds stay off
        // in later fits until something turns them on again, as MeasurementsVTK::setText() does
        // for its text.
        if (b[0] < -1000 || b[1] > 1000 || b[2] < -1000 || b[3] > 1000 || b[4] < -1000 || b[5] > 1000) {
            prop->UseBoundsOff();
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            box[2 * i] = qMin(box[2 * i], b[2 * i]);
            box[2 * i + 1] = qMax(box[2 * i + 1], b[2 * i + 1]);
        }
        counted = true;
    }
    if (!counted) {
        qDebug() << "Can't compute bounds, no 3D props are visible";
        return false;
    }
    const double c[3] = {(box[0] + box[1]) / 2, (box[2] + box[3]) / 2, (box[4] + box[5]) / 2};
    camera->SetFocalPoint(c);
    double diagonal = std::sqrt((box[1] - box[0]) * (box[1] - box[0]) + (box[3] - box[2]) * (box[3] - box[2])
                                + (box[5] - box[4]) * (box[5] - box[4]));
    // A single point has no extent; without this the distance and the parallel scale would be 0.
    if (diagonal == 0)
        diagonal = 1;
    const double r = diagonal / 2;
    // Dividing by 360 halves the view angle and converts it to radians. A box of 60 by 80 by 0 has
    // diagonal 100 and r 50; with VTK's default angle of 30 degrees the distance is 50 / sin(15°),
    // about 193. The parallel scale is half the visible height, so r shows the whole diagonal.
    const double distance = r / std::sin(camera->GetViewAngle() * vtkMath::Pi() / 360.0);
    camera->SetPosition(c[0] + distance * vn[0], c[1] + distance * vn[1], c[2] + distance * vn[2]);
    camera->SetParallelScale(r);
    // The far plane must reach the far side of the box whatever the view
    // direction: vn.y alone clipped a pipe's part view blank.
    camera->SetClippingRange(1.0, qMax(distance * vn[1] + 1800.0, distance + 2 * r));
    return true;
}

// Adapts the tagged texts and guides of the current view to its camera and to the legend's text
// colour. Without scaling it leaves text sizes alone, as refit() wants for the wedge and probe
// views.
void MeasurementsBox::fitLabels(bool scaling)
{
    vtkRenderer* renderer = d->current;
    if (!renderer)
        return;
    vtkCamera* camera = renderer->GetActiveCamera();
    // Text grows with the visible height so that it stays readable: a parallel scale of 35 gives
    // 3, and from 52.5 on the cap of 4 holds.
    const double s = qMin(camera->GetParallelScale() / 70.0 * 4 + 1, 4.0);
    const bool dark = isLegendTextDark();
    vtkActorCollection* actors = renderer->GetActors();
    actors->InitTraversal();
    while (vtkActor* actor = actors->GetNextActor()) {
        actor->InitPathTraversal();
        while (vtkAssemblyPath* path = actor->GetNextPath()) {
            // The last node of an assembly path is the prop actually drawn, so this also reaches
            // actors nested in assemblies.
            auto* p = vtkActor::SafeDownCast(path->GetLastNode()->GetViewProp());
            if (!p)
                continue;
            const double tag = p->GetProperty()->GetSpecularPower();
            if (tag == textTag) {
                // A follower turns towards the camera it was given, so it must get the one of the
                // view now shown or it would face another direction.
                if (auto* follower = vtkFollower::SafeDownCast(p))
                    follower->SetCamera(camera);
                if (scaling)
                    p->SetScale(s, s, s);
                const double v = dark ? 0 : 1;
                p->GetProperty()->SetColor(v, v, v);
            } else if (tag == guideTag) {
                const double v = dark ? 0 : 0.8;
                p->GetProperty()->SetColor(v, v, v);
            }
        }
    }
}

void MeasurementsBox::zoom(double factor)
{
    if (!isVisible() || !d->current)
        return;
    guarded("zoom", [&] {
        // The report picture zooms before its first paint: a refit then
        // would undo the zoom, so it follows the refit instead.
        if (d->refitRequested || isProbesRefreshRequested() || isPartRefreshRequested()) {
            d->pendingZoom *= factor;
        } else {
            d->current->GetActiveCamera()->Zoom(factor);
            fitLabels(true);
        }
        update();
    });
}

// Shifts camera and focal point by the same world distance along x, which pans the picture without
// changing direction or scale.
void MeasurementsBox::moveHorizontal(double step, bool)
{
    if (!isVisible() || !d->current)
        return;
    guarded("moveHorizontal", [&] {
        vtkCamera* camera = d->current->GetActiveCamera();
        double f[3];
        double p[3];
        camera->GetFocalPoint(f);
        camera->GetPosition(p);
        camera->SetFocalPoint(f[0] + step, f[1], f[2]);
        camera->SetPosition(p[0] + step, p[1], p[2]);
        update();
    });
}

// Pans like moveHorizontal(), but the axis that points up on the screen depends on the view.
void MeasurementsBox::moveVertical(double step, bool)
{
    if (!isVisible() || !d->current)
        return;
    guarded("moveVertical", [&] {
        vtkCamera* camera = d->current->GetActiveCamera();
        double f[3];
        double p[3];
        camera->GetFocalPoint(f);
        camera->GetPosition(p);
        // These two cameras look down y with -z as their up direction, so up means a smaller z: a
        // step of 5 takes z from 10 to 5. The other views have y up.
        if (d->viewCode == ProbeCode || d->viewCode == PlanCode) {
            f[2] -= step;
            p[2] -= step;
        } else {
            f[1] += step;
            p[1] += step;
        }
        camera->SetFocalPoint(f);
        camera->SetPosition(p);
        update();
    });
}

int MeasurementsBox::viewType() const
{
    return d->viewCode;
}

QString MeasurementsBox::probeName() const
{
    return d->probeName;
}

QString MeasurementsBox::scanName() const
{
    return d->scanName;
}

int MeasurementsBox::skipCount() const
{
    return d->skipCount;
}

bool MeasurementsBox::isScanChanged() const
{
    return d->scanChanged;
}

// The pointers are good until the next probe rebuild, which deletes them, so callers should fetch
// the list anew after a paint().
const QVector<ProbeVTK*>& MeasurementsBox::probes() const
{
    return d->probes;
}

// Replaced by a successful doRefreshPart(), which destroys the old object, so the pointer must not
// be kept across a paint().
PartVTK* MeasurementsBox::partViewPart() const
{
    return d->partViewPart.get();
}

PartVTK* MeasurementsBox::planViewPart() const
{
    return d->planViewPart.get();
}

ScanPlanVTK* MeasurementsBox::scanPlan() const
{
    return d->scanPlan.get();
}

vtkRenderer* MeasurementsBox::currentRenderer() const
{
    return d->current;
}

vtkRenderer* MeasurementsBox::viewRenderer(int code) const
{
    return d->renderer(code);
}

vtkRenderer* MeasurementsBox::overlayRenderer() const
{
    return d->overlay;
}

vtkCamera* MeasurementsBox::viewCamera(int code) const
{
    return d->camera(code);
}

int MeasurementsBox::partRebuilds() const
{
    return d->partRebuilds;
}

} // namespace zel::i3d
