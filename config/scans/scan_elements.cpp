/*
 * Ties a scan's probes, active elements and beams to the values they depend on. The pitch-catch
 * leaf steers the receive side: while it is off, the receive probe and first receive element are
 * copied from the transmit side whenever a dependency reports a change. Element and beam
 * quantities are derived outputs, and the list of exit points takes its inputs from the scan and
 * the encoder setup. That list also feeds the thickness export, through a reader registered when
 * the program starts.
 */
#include "config/scans/scan_elements.h"
#include "config/scans/scan_paths.h"

#include "config/config.h"
#include "config/csv/thicknesscsvdoc.h"
#include "config/geometry/probelist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstep.h"

#include "paramsys/transaction.h"

namespace zel::config {

using param::Transaction;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Type, LeafType)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::PitchCatch, LeafInput)

// --- probe selections ---

Scan::ProbeNameTx::ProbeNameTx(Scan* scan, const QString& name)
    : Probe::ItemSelection(scan, name, Config::configOf(scan)->probes(),
        scan->isPhasedArrayClass() ? PhasedArrayOnly : MonoOnly, false)
{
    Transaction guard(false);
    addDependency(scan->pitchCatch());
}

void Scan::ProbeNameTx::notifyDependencyAffected(const Param* dependency)
{
    // Handling a notification can lead back here; the nested call is dropped, which stops the
    // recursion.
    if (mBusy)
        return;
    // Cleared however the reaction ends, so that later notifications count.
    struct Busy
    {
        bool& flag;
        explicit Busy(bool& f)
            : flag(f)
        {
            flag = true;
        }
        // Runs on a return and on an exception alike; a flag left set would silence this selection
        // for good.
        ~Busy() { flag = false; }
    } busy(mBusy);
    Probe::ItemSelection::notifyDependencyAffected(dependency);
}

int Scan::ProbeNameTx::checkValue(QString& reason) const
{
    // The scan's own check comes first and can refuse with 0; the general selection check runs
    // only after it passes.
    if (!parent<Scan>()->checkProbeTx(reason))
        return 0;
    return Probe::ItemSelection::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ProbeNameTx, Probe::ItemSelection)

Scan::ProbeNameRx::ProbeNameRx(Scan* scan, const QString& name)
    : Probe::ItemSelection(scan, name, Config::configOf(scan)->probes(),
        scan->isPhasedArrayClass() ? PhasedArrayOnly : MonoOnly, false)
{
    Transaction guard(false);
    // Both are needed: a new transmit probe must be copied in pulse-echo, and switching
    // pitch-catch off must bring the two probes back together.
    addDependency(scan->probeNameTx());
    addDependency(scan->pitchCatch());
}

void Scan::ProbeNameRx::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    bool pitchCatch;
    {
        // The inner block ends this read transaction before setValue() below starts a write.
        Transaction read(true);
        pitchCatch = scan->pitchCatch()->value().value();
    }
    if (!pitchCatch) {
        // Pulse-echo: one probe sends and receives.
        const BaseType<QString> transmit = scan->probeNameTx()->value();
        // Writing only on a difference keeps an equal value from being set again; in that case, as
        // in pitch-catch, the normal selection handling follows. After a write that handling is
        // skipped.
        if (value().value() != transmit.value()) {
            setValue(transmit);
            return;
        }
    }
    Probe::ItemSelection::notifyDependencyAffected(dependency);
}

int Scan::ProbeNameRx::checkValue(QString& reason) const
{
    if (!parent<Scan>()->checkProbeRx(reason))
        return 0;
    return Probe::ItemSelection::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ProbeNameRx, Probe::ItemSelection)

// --- elements ---

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FirstActiveElementTx, LeafInput)

Scan::FirstActiveElementRx::FirstActiveElementRx(Scan* scan, const QString& name)
    : FirstActiveElementTx(scan, name, datatype::Index(0u), true)
{
    Transaction guard(false);
    addDependency(scan->firstActiveElementTx());
    addDependency(scan->pitchCatch());
}

void Scan::FirstActiveElementRx::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    bool pitchCatch;
    {
        Transaction read(true);
        pitchCatch = scan->pitchCatch()->value().value();
    }
    // Unlike the probe name, the value is not compared first: the result of setValue() decides. If
    // it returns false, or in pitch-catch, the notification goes on to Param's handling.
    if (!pitchCatch && setValue(scan->firstActiveElementTx()->value()))
        return;
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FirstActiveElementRx, FirstActiveElementTx)

Scan::LastActiveElementId::LastActiveElementId(Scan* scan, const QString& name, Side side)
    : FirstActiveElementTx(scan, name, datatype::Index(0u), true)
    , mSide(side)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::LastActiveElementId, FirstActiveElementTx)

Scan::NbElementsUsed::NbElementsUsed(
    Scan* scan, const QString& name, FirstActiveElementTx* first, LastActiveElementId* last)
    : LeafOutput(scan, name)
    , mFirst(first)
    , mLast(last)
{
    Transaction guard(false);
    addDependency(first);
    addDependency(last);
}

bool Scan::NbElementsUsed::recalculate()
{
    const unsigned first = mFirst->value().value();
    const unsigned last = mLast->value().value();
    // Both ends count, so elements 4 to 7 make 4 and equal ends make 1. A last element before the
    // first gives 0, where the unsigned subtraction would wrap to a huge number.
    mValue = last >= first ? last - first + 1 : 0u;
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::NbElementsUsed, LeafOutput)

Scan::ActivatedElements::ActivatedElements(Scan* scan, const QString& name, bool phasedArray)
    : LeafInput(scan, name, 1u)
    , mPhasedArray(phasedArray)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ActivatedElements, LeafInput)

// --- beams ---

Scan::BeamQty::BeamQty(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
}

bool Scan::BeamQty::recalculate()
{
    // The scan works out the quantity and reports through ok whether it could; on failure the
    // previous value stays.
    bool ok = false;
    const unsigned quantity = parent<Scan>()->getBeamQty(ok);
    if (ok)
        mValue = quantity;
    return ok;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::BeamQty, LeafOutput)

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FocalLawList, Output)

Scan::InterExitPointList::InterExitPointList(Scan* scan, const QString& name)
    : Output(scan, name)
{
    Transaction guard(false);
    // Only sets room aside: the list still starts empty and may grow past 1024 points.
    storedValue().reserve(1024);
    // The encoder inputs are reached through the configuration, so the scan must already belong to
    // one when this list is made.
    const Config* config = Config::configOf(scan);
    addInput(scan->focalLawList());
    addInput(scan->startPath());
    addInput(scan->stopPath());
    addInput(config->encoders()->setup());
    addInput(config->encoders()->indexAxis()->step());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::InterExitPointList, Output)

namespace {

// The thickness export reads each beam's window through this.
bool readBeamWindows(const param::Param& output, QVector<ThicknessCSVDoc::BeamWindow>& windows)
{
    // The caller passes a general parameter; one that is not an exit point list gives false and
    // leaves the windows untouched.
    const auto* list = dynamic_cast<const Scan::InterExitPointList*>(&output);
    if (!list)
        return false;
    // Each window takes x and z from the start point but only z from the stop point. Windows are
    // appended, so entries already in the vector remain.
    for (const Scan::InterExitPoint& point : list->value())
        windows.append({point.startPathPoint.x(), point.startPathPoint.z(), point.stopPathPoint.z()});
    return true;
}

// The constant exists for its initialiser, which registers the reader during static
// initialisation. Removing it as an unused variable would also remove the registration.
const bool gBeamWindowReader = [] {
    ThicknessCSVDoc::setBeamWindowReader(&readBeamWindows);
    return true;
}();

} // namespace

Scan::FocalLawPolygons::~FocalLawPolygons()
{
    // Drops this output's hold on the polygons before the base destructor runs; Qt's implicit
    // sharing leaves copies held elsewhere intact.
    storedValue() = QVector<QPolygonF>();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FocalLawPolygons, Output)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::BouncePointList, Output)

Scan::SamplePoints::~SamplePoints()
{
    // Lets go of the sample points in the same way, ahead of the base class's own clean-up.
    storedValue() = QList<QPointF>();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplePoints, Output)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Translate, LeafInput)

} // namespace zel::config
