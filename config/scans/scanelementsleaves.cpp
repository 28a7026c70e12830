/*
 * Implements the leaves that choose a scan's probes and elements and count what they yield. A
 * change runs downstream: pitch-and-catch and the transmit side steer the receive side, the
 * probe's element count and the unit's channels bound the last element, first and last give the
 * elements used, and those bound the activated elements. In pulse-echo the receive leaves copy
 * their transmit counterparts. Constructors fetch earlier leaves through the scan's elements(), so
 * the scan must build them in dependency order. Where a probe or unit does not exist yet, the
 * limits catch the exception and fall back to a wide or fixed value.
 */
#include "config/scans/scanelementsleaves.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/scans/scanpathsleaves.h"

#include "config/geometry/probelist.h"

#include "config/geometry/probe.h"
#include "config/geometry/productreadings.h"
#include "device/utsubcircuit.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

#include <algorithm>

namespace zel::config {

using param::Transaction;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Type, LeafType)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::Type, LeafType, "Type", "", "Scan Type", "help/en/scan_type.html",
    "Defines which specific type of scan this is.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::PitchCatch, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::PitchCatch, LeafInput, "PitchCatch", "Pitch-Catch", "Pitch and Catch",
    "help/en/scan_pitch_catch.html", "Are the probes used in pitch-and-catch?")

// --- probe selections ---

Scan::ProbeNameTx::ProbeNameTx(Scan* scan, const QString& name)
    : Probe::ItemSelection(scan, name, ConfigContext::in(scan).probes(),
        scan->isPhasedArrayClass() ? PhasedArrayOnly : MonoOnly, false)
{
    Transaction guard(false);
    // Pitch-and-catch decides the name shown for this leaf, so the switch must exist before this
    // constructor runs and a change of it must reach the selection.
    addDependency(scan->elements().pitchCatch());
}

void Scan::ProbeNameTx::notifyDependencyAffected(const Param* dependency)
{
    // Only the outermost call gets through; without this test a notification that loops back would
    // enter the base's reaction again.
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
        ~Busy() { flag = false; }
    } busy(mBusy);
    Probe::ItemSelection::notifyDependencyAffected(dependency);
}

QString Scan::ProbeNameTx::uiNameShort() const
{
    Transaction read(true);
    // One probe transmits and receives in pulse-echo.
    return parent<Scan>()->elements().pitchCatch()->value().value()
        ? QCoreApplication::translate("Parameter::ProbeNameTx", "Probe TX")
        : QCoreApplication::translate("Parameter::ProbeNameTx", "Probe TX/RX");
}

QString Scan::ProbeNameTx::uiNameLong() const
{
    return uiNameShort();
}

ZEL_PARAM_TEXT(Scan::ProbeNameTx, helpFile, "ProbeNameTx", "help/en/scan_probe_tx_probe_rx.html")
ZEL_PARAM_TEXT(Scan::ProbeNameTx, helpString, "ProbeNameTx", "The transmit probe used for this scan.")

int Scan::ProbeNameTx::checkValue(QString& reason) const
{
    // The scan's verdict comes first: a probe it refuses is reported with the scan's reason, and
    // the selection's own check runs only for one it accepts.
    if (!parent<Scan>()->checkProbeTx(reason))
        return 0;
    return Probe::ItemSelection::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ProbeNameTx, Probe::ItemSelection)

Scan::ProbeNameRx::ProbeNameRx(Scan* scan, const QString& name)
    : Probe::ItemSelection(scan, name, ConfigContext::in(scan).probes(),
        scan->isPhasedArrayClass() ? PhasedArrayOnly : MonoOnly, false)
{
    Transaction guard(false);
    // Both are needed: a new transmit probe must be copied in pulse-echo, and leaving
    // pitch-and-catch must trigger the same copy.
    addDependency(scan->elements().probeNameTx());
    addDependency(scan->elements().pitchCatch());
}

void Scan::ProbeNameRx::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    bool pitchCatch;
    {
        // The read transaction has its own block so that it has ended before setValue() below
        // changes the leaf.
        Transaction read(true);
        pitchCatch = scan->elements().pitchCatch()->value().value();
    }
    if (!pitchCatch) {
        // Pulse-echo: one probe sends and receives.
        const BaseType<QString> transmit = scan->elements().probeNameTx()->value();
        // Setting only a differing name keeps the copy from repeating: once both agree, the
        // notification takes the base's path.
        if (value().value() != transmit.value()) {
            setValue(transmit);
            return;
        }
    }
    Probe::ItemSelection::notifyDependencyAffected(dependency);
}

int Scan::ProbeNameRx::checkValue(QString& reason) const
{
    const Scan* scan = parent<Scan>();
    bool pitchCatch;
    {
        Transaction read(true);
        pitchCatch = scan->elements().pitchCatch()->value().value();
    }
    if (!pitchCatch) {
        // Pulse-echo: one probe sends and receives.
        bool differs = false;
        // item() throws when a selection finds no probe; differs then stays false, so the missing
        // probe is reported rather than a mismatch.
        try {
            differs = item() != scan->elements().probeNameTx()->item();
        } catch (const param::ChildNotFoundException&) {
            // The probe check below names what is missing.
        }
        if (differs) {
            // A null reason means the caller wants the verdict without a text; the return value is
            // 0 either way.
            if (!reason.isNull())
                reason += objectName() + QStringLiteral(" cannot be different than ") + QStringLiteral("../")
                    + scan->elements().probeNameTx()->objectName() + QStringLiteral(" when pitch and catch is disabled");
            return 0;
        }
    }
    if (!scan->checkProbeRx(reason))
        return 0;
    return Probe::ItemSelection::checkValue(reason);
}

bool Scan::ProbeNameRx::isApplicable(const Param*) const
{
    Transaction read(true);
    // False in pulse-echo, where the selection merely repeats the transmit probe.
    return parent<Scan>()->elements().pitchCatch()->value().value();
}

bool Scan::ProbeNameRx::isShown() const
{
    Transaction read(true);
    return parent<Scan>()->elements().pitchCatch()->value().value();
}

ZEL_PARAM_VOCABULARY_DEFINE(Scan::ProbeNameRx, Probe::ItemSelection, "ProbeNameRx", "Probe RX", "Probe RX",
    "help/en/scan_probe_tx_probe_rx.html", "The receive probe used for this scan.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ProbeNameRx, Probe::ItemSelection)

// --- elements ---

datatype::Index Scan::FirstActiveElementTx::max() const
{
    const Scan* scan = parent<Scan>();
    // The class serves both sides, so the leaf finds its own by comparing its address with the
    // scan's receive element; the cast brings both pointers to one type.
    const bool receive = this == static_cast<const FirstActiveElementTx*>(scan->elements().firstActiveElementRx());
    const LastActiveElementId* last = receive ? scan->elements().lastActiveElementRx() : scan->elements().lastActiveElementTx();
    // Until the scan has built the last element.
    if (!last)
        return LeafInput::max();
    Transaction read(true);
    return last->value();
}

bool Scan::FirstActiveElementTx::setVariantValue(const QVariant& value)
{
    // Only an element no probe has is refused: the two ends of a side are
    // moved one after the other, the first past the last for a moment, and
    // the run shows invalid until the other end follows.
    bool number = false;
    const double element = value.toDouble(&number);
    // With limits of 0 and 127, moving a run from 0-15 to 20-35 can start by setting the first
    // element to 20: above the max() of 15, yet accepted here. A value such as 200, or text that
    // is no number, is left to refusesUnfit().
    const bool anyProbes = number && element >= double(absoluteMin().value())
        && element <= double(absoluteMax().value());
    return (anyProbes || !refusesUnfit(value)) && LeafInput::setVariantValue(value);
}

QDomElement Scan::FirstActiveElementTx::saveXml(param::ParamDoc& doc) const
{
    // Going straight to Param skips LeafInput's step, which is where the value would be written.
    if (doc.role() == param::ParamDoc::replacement)
        return Param::saveXml(doc);
    return LeafInput::saveXml(doc);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FirstActiveElementTx, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::FirstActiveElementTx, LeafInput, "FirstActiveElementTx", "First Elmt TX",
    "First Act Elmt TX", "help/en/scan_first_last_elmt_tx_rx.html", "The First element used in Transmission.")

Scan::FirstActiveElementRx::FirstActiveElementRx(Scan* scan, const QString& name)
    : FirstActiveElementTx(scan, name, datatype::Index(0u), true)
{
    Transaction guard(false);
    addDependency(scan->elements().firstActiveElementTx());
    addDependency(scan->elements().pitchCatch());
}

void Scan::FirstActiveElementRx::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    bool pitchCatch;
    {
        Transaction read(true);
        pitchCatch = scan->elements().pitchCatch()->value().value();
    }
    // A successful copy is the whole reaction; when setValue() returns false, the change still
    // travels on through Param.
    if (!pitchCatch && setValue(scan->elements().firstActiveElementTx()->value()))
        return;
    Param::notifyDependencyAffected(dependency);
}

bool Scan::FirstActiveElementRx::isUiEnabled() const
{
    Transaction read(true);
    return parent<Scan>()->elements().pitchCatch()->value().value();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FirstActiveElementRx, FirstActiveElementTx)
// The help page is the transmit element's.
ZEL_PARAM_VOCABULARY_DEFINE(Scan::FirstActiveElementRx, FirstActiveElementTx, "FirstActiveElementRx",
    "First Elmt RX", "First Act Elmt RX", "", "The First element used in Reception.")

namespace {

// The device's phased-array channels and multiplexer positions; throws when
// the inspection selects no existing unit.
struct Channels
{
    unsigned channels;
    unsigned muxes;
};

Channels deviceChannels(const param::Param* p)
{
    Transaction read(true);
    const device::UT* unit = ConfigContext::in(p).selectedDevice();
    return { unit->pa()->activeChannelQty()->value().value(), unit->pa()->muxPosQty()->value().value() };
}

// How many elements one side may span for the scan's kind.
quint64 apertureLimit(const Scan* scan, const Channels& device)
{
    // With 16 channels and 8 multiplexer positions a sectorial scan may span 16 elements, a linear
    // one 16 * 8 = 128, and any other kind 1. The cast to 64 bits comes before the product so that
    // it cannot wrap at 32 bits.
    switch (scan->scanType()->value().toInt()) {
    case enums::Scan::Type::Sectorial:
        return device.channels;
    case enums::Scan::Type::Linear:
        return quint64(device.channels) * device.muxes;
    default:
        return 1;
    }
}

unsigned probeElementCount(const Probe::ItemSelection* selection)
{
    Transaction read(true);
    return selection->item()->nbElements()->value().value();
}

const QStringList& nbElementsPath()
{
    static const QStringList paths { QStringLiteral("nbElements") };
    return paths;
}

const QStringList& devicePaths()
{
    // Both quantities are watched because the linear limit is their product.
    static const QStringList paths { QStringLiteral("pa/muxPosQty"), QStringLiteral("pa/activeChannelQty") };
    return paths;
}

// Stands for a maximum that could not be worked out. As the largest unsigned value it is exceeded
// by no element, and the reaction to a probe change tests for it before following the maximum.
constexpr unsigned NoLimit = 4294967295u;

} // namespace

Scan::LastActiveElementId::LastActiveElementId(Scan* scan, const QString& name, Side side)
    : FirstActiveElementTx(scan, name, datatype::Index(0u), true)
    , mSide(side)
    , mSelection(side == Receive ? static_cast<Probe::ItemSelection*>(scan->elements().probeNameRx())
                                 : static_cast<Probe::ItemSelection*>(scan->elements().probeNameTx()))
    , mFirst(side == Receive ? static_cast<FirstActiveElementTx*>(scan->elements().firstActiveElementRx())
                             : scan->elements().firstActiveElementTx())
{
    Transaction guard(false);
    // Only the receive side copies, so only it listens to the transmit end and the pitch-and-catch
    // switch.
    if (side == Receive) {
        addDependency(scan->elements().lastActiveElementTx());
        addDependency(scan->elements().pitchCatch());
    }
    // The first element's maximum is this leaf's value, but the two cannot
    // depend on each other (no cycles): a probe change lowers the first
    // element explicitly.
    addDependency(mFirst);
    try {
        const unsigned n = probeElementCount(mSelection);
        const Channels device = deviceChannels(scan);
        // Starts with at most one element per channel: a probe of 64 elements on 16 channels gives
        // min(64, 16) - 1 = 15. In a linear scan that allows more, setValue() finds 15 below the
        // maximum, and the leaf starts out not following it.
        setValue(datatype::Index(std::min(n, device.channels) - 1u));
    } catch (const Exception&) {
        // No probe or no unit yet: the value follows once they exist.
    }
    mSelection->watchItemPaths(this, nbElementsPath());
}

Scan::LastActiveElementId::~LastActiveElementId()
{
    // The selection may be destroyed first; the QPointer is then null and there is nothing to
    // unregister from.
    if (mSelection)
        mSelection->unregisterWatcher(this);
}

bool Scan::LastActiveElementId::setValue(const datatype::Index& v)
{
    Transaction guard(false);
    // An equal value leaves before mFollowsMaximum is touched, so choosing the element already
    // selected does not change whether the leaf follows.
    if (isLocked() || value().value() == v.value())
        return false;
    if (!FirstActiveElementTx::setValue(v))
        return false;
    // Judged once the value is stored: reaching the maximum turns following on, a lower choice
    // turns it off. With a maximum of 63, setting 40 pins the leaf at 40, while setting 63 lets it
    // move with the next probe.
    mFollowsMaximum = v.value() >= max().value();
    return true;
}

datatype::Index Scan::LastActiveElementId::min() const
{
    Transaction read(true);
    return mFirst->value();
}

datatype::Index Scan::LastActiveElementId::max() const
{
    try {
        const Scan* scan = parent<Scan>();
        const quint64 n = probeElementCount(mSelection);
        const quint64 limit = apertureLimit(scan, deviceChannels(scan));
        // Worked with 64 elements and a limit of 16: a first element of 10 gives 10 + 16 = 26,
        // below 64, so the last may be 25; a first element of 50 gives 66, so the probe's end at
        // 63 decides. The sum is 64 bits wide, so a large first element cannot wrap it.
        const quint64 first = min().value();
        // A probe without elements gives n - 1 in unsigned arithmetic, the
        // largest index, which the calculator refuses.
        if (first + limit >= n)
            return datatype::Index(unsigned(n - 1));
        return datatype::Index(unsigned(first + limit - 1));
    } catch (const Exception&) {
        return datatype::Index(NoLimit);
    }
}

bool Scan::LastActiveElementId::isUiEnabled() const
{
    if (mSide == Transmit)
        return true;
    Transaction read(true);
    return parent<Scan>()->elements().pitchCatch()->value().value();
}

void Scan::LastActiveElementId::notifyDependencyAffected(const Param* dependency)
{
    // Setting this leaf or the first element below can send a notification back here; it is
    // dropped while the outer call is still at work.
    if (mHandling)
        return;
    struct Guard
    {
        bool& flag;
        explicit Guard(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Guard() { flag = false; }
    } handling(mHandling);

    try {
        bool probeChange = dependency == mSelection;
        if (!probeChange && mSelection) {
            try {
                // The watched path leads to the element count, so a notice from that leaf is
                // treated as a probe change just like one from the selection.
                probeChange = dependency == mSelection->item()->nbElements();
            } catch (const param::ChildNotFoundException&) {
                // No probe item: the change cannot be its element count.
            }
        }
        if (probeChange) {
            const unsigned top = max().value();
            if (mFollowsMaximum) {
                // NoLimit arises when the probe or unit is missing and also when the probe has no
                // elements; the leaf then keeps its value. Otherwise it jumps to the new top, for
                // example from 63 to 31 when a 32-element probe replaces one of 64 and the unit
                // allows the full span.
                if (top != NoLimit && setValue(datatype::Index(top)))
                    return;
            } else if (value().value() > top) {
                if (setValue(datatype::Index(top))) {
                    // The order matters: the first element's maximum is this leaf's value, so it
                    // is compared after the lowering. For a run of 35-40 and a new top of 31, this
                    // leaf goes to 31, then 35 exceeds 31 and the first element becomes 31 as
                    // well.
                    if (mFirst->value().value() > mFirst->max().value())
                        mFirst->setValue(value());
                    return;
                }
            }
            Param::notifyDependencyAffected(dependency);
            return;
        }
        if (mSide == Receive) {
            const Scan* scan = parent<Scan>();
            bool pitchCatch;
            {
                Transaction read(true);
                pitchCatch = scan->elements().pitchCatch()->value().value();
            }
            // In pulse-echo the transmit end replaces whatever this side held; if setValue()
            // reports no change, the notification is passed on below.
            if (!pitchCatch && setValue(scan->elements().lastActiveElementTx()->value()))
                return;
        }
    } catch (const param::ChildNotFoundException&) {
        // A half-built scan passes the change on as it is.
    }
    Param::notifyDependencyAffected(dependency);
}

namespace {

QString sideText(const char* text, Scan::LastActiveElementId::Side side, const char* transmit, const char* receive)
{
    const char* context = "Parameter::LastActiveElementId";
    // Sentence and side word are translated separately and joined through %1: "Last Elmt %1" with
    // "RX" reads "Last Elmt RX".
    return QCoreApplication::translate(context, text)
        .arg(QCoreApplication::translate(context, side == Scan::LastActiveElementId::Receive ? receive : transmit));
}

} // namespace

QString Scan::LastActiveElementId::uiNameShort() const
{
    return sideText("Last Elmt %1", mSide, "TX", "RX");
}

QString Scan::LastActiveElementId::uiNameLong() const
{
    return sideText("Last Act Elmt %1", mSide, "TX", "RX");
}

QString Scan::LastActiveElementId::helpString() const
{
    return sideText("The Last element used in %1.", mSide, "Transmission", "Reception");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::LastActiveElementId, FirstActiveElementTx)

Scan::NbElementsUsed::NbElementsUsed(
    Scan* scan, const QString& name, FirstActiveElementTx* first, LastActiveElementId* last)
    : LeafOutput(scan, name)
    , mFirst(first)
    , mLast(last)
    , mDeviceSelection(ConfigContext::in(scan).deviceSelection())
{
    Transaction guard(false);
    addDependency(first);
    addDependency(last);
    // The count itself comes from the two ends alone, but max() also reads the unit's channels and
    // multiplexer positions, so their changes have to reach this leaf too.
    if (mDeviceSelection)
        mDeviceSelection->watchItemPaths(this, devicePaths());
}

Scan::NbElementsUsed::~NbElementsUsed()
{
    try {
        if (mDeviceSelection)
            mDeviceSelection->unregisterWatcher(this);
    } catch (...) {
        // A destructor never throws; the registry drops dead watchers anyway.
    }
}

bool Scan::NbElementsUsed::recalculate()
{
    const unsigned first = mFirst->value().value();
    const unsigned last = mLast->value().value();
    // Elements 10 to 25 give 25 + 1 - 10 = 16. A first element of 5 with a last of 4 gives 0,
    // which is stored and returned as a success although it lies below min(). A first element of 6
    // with a last of 4 wraps to 4294967295, more than last + 1 = 5, which is how the test below
    // recognises it.
    const unsigned used = last + 1u - first;
    if (used > last + 1u) {
        // The first element lies more than one past the last.
        mValue = 0u;
        return false;
    }
    mValue = used;
    return true;
}

BaseType<unsigned int> Scan::NbElementsUsed::max() const
{
    try {
        const Scan* scan = parent<Scan>();
        const bool transmit = mLast->side() == LastActiveElementId::Transmit;
        const quint64 n = probeElementCount(transmit ? static_cast<Probe::ItemSelection*>(scan->elements().probeNameTx())
                                                     : static_cast<Probe::ItemSelection*>(scan->elements().probeNameRx()));
        const quint64 limit = apertureLimit(scan, deviceChannels(scan));
        // The smaller of probe and unit wins: 64 elements against a limit of 16 allow 16.
        return unsigned(std::min(n, limit));
    } catch (const Exception&) {
        return 16u;
    }
}

int Scan::NbElementsUsed::checkValue(QString& reason) const
{
    try {
        Transaction read(true);
        const Scan* scan = parent<Scan>();
        if (scan->scanType()->value().toInt() == enums::Scan::Type::Sectorial) {
            const unsigned used = value().value();
            // Tested ahead of the base check so that a sectorial scan gets the message naming the
            // channel count: elements 0 to 20 are 21, too many for 16 channels.
            if (used > max().value()) {
                const Channels device = deviceChannels(scan);
                if (!reason.isNull())
                    reason += QCoreApplication::translate("Parameter::NbElementsUsed",
                        "Number of elements used cannot be higher than %1 when sectorial scan is used.")
                                  .arg(device.channels);
                return 0;
            }
        }
    } catch (const Exception&) {
        // Without a scan type or device the sectorial limit does not apply.
    }
    return LeafOutput::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::NbElementsUsed, LeafOutput)

Scan::ActivatedElements::ActivatedElements(Scan* scan, const QString& name, bool phasedArray)
    : LeafInput(scan, name, phasedArray ? 8u : 1u)
{
    Transaction guard(false);
    // Both counts and the scan type enter max() and the reaction below, so a change in one of them
    // must be seen here.
    addDependency(scan->elements().nbElementsUsedTx());
    addDependency(scan->elements().nbElementsUsedRx());
    addDependency(scan->scanType());
}

bool Scan::ActivatedElements::isApplicable(const Param*) const
{
    return parent<Scan>()->scanType()->value().toInt() == enums::Scan::Type::Linear;
}

BaseType<unsigned int> Scan::ActivatedElements::defaultValue() const
{
    return parent<Scan>()->isMono() ? 1u : 8u;
}

BaseType<unsigned int> Scan::ActivatedElements::max() const
{
    Transaction read(true);
    const Scan* scan = parent<Scan>();
    unsigned m;
    try {
        m = scan->elements().nbElementsUsedTx()->value().value();
        const unsigned rx = scan->elements().nbElementsUsedRx()->value().value();
        // In a linear scan the smaller side decides: 32 transmit and 24 receive elements give 24,
        // which 16 channels then cut to 16. Other kinds go by the transmit count alone.
        if (scan->scanType()->value().toInt() == enums::Scan::Type::Linear && rx <= m)
            m = rx;
    } catch (const Exception&) {
        return NoLimit;
    }
    // A separate try block, so that a missing unit costs only the channel limit and not the
    // element count found above.
    try {
        m = std::min(m, deviceChannels(scan).channels);
    } catch (const Exception&) {
        // No device: the probe's limit stands alone.
    }
    return m;
}

bool Scan::ActivatedElements::setValue(const BaseType<unsigned int>& v)
{
    Transaction guard(false);
    // The notice goes out before the value is stored, and not at all for a value equal to the
    // present one.
    if (value().value() != v.value())
        DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

void Scan::ActivatedElements::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    const unsigned m = max().value();
    const bool linear = scan->scanType()->value().toInt() == enums::Scan::Type::Linear;
    // A linear aperture is only ever lowered here, when it exceeds the new maximum; another kind
    // takes the maximum itself, which ties it to the transmit elements. Both counts must be valid
    // first, because a run whose ends have crossed is stored as 0, and that would otherwise be
    // copied.
    if ((value().value() > m || !linear) && scan->elements().nbElementsUsedTx()->isValid()
        && scan->elements().nbElementsUsedRx()->isValid() && setValue(m))
        return;
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ActivatedElements, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::ActivatedElements, LeafInput, "ActivatedElements", "Nb Active Elmt",
    "Nb Active Elmt", "help/en/scan_nb_active_elmt.html",
    "Number of active elements used to create each beam in L-scan. Active elements sweep along array.")

// --- beams ---

Scan::BeamQty::BeamQty(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(ConfigContext::in(scan).productMapLeaf());
}

bool Scan::BeamQty::recalculate()
{
    bool ok = false;
    const unsigned quantity = parent<Scan>()->getBeamQty(ok);
    // When the scan cannot give a count, mValue keeps its earlier number and the false result
    // marks it as not renewed.
    if (ok)
        mValue = quantity;
    return ok;
}

BaseType<unsigned int> Scan::BeamQty::max() const
{
    return unsigned(ProductReadings::limit(this, QStringLiteral("limits/beamQtyMax"), 1024));
}

int Scan::BeamQty::checkValue(QString& reason) const
{
    Transaction read(true);
    const int r = LeafOutput::checkValue(reason);
    const unsigned most = max().value();
    // The specific text is built only if the count was refused, a text is wanted and the count
    // really exceeds the limit, for instance 1200 against 1024. It then replaces what the base
    // wrote; another refusal keeps the base's wording.
    if (r != 0 || reason.isNull() || value().value() <= most)
        return r;
    reason = QStringLiteral("%1: %2").arg(uiNameShort(), parent<Scan>()->beamQtyProblem(most));
    return 0;
}

QString Scan::beamQtyProblem(unsigned max) const
{
    Transaction read(true);
    return QCoreApplication::translate("Parameter::BeamQty",
                                       "the scan makes %1 beams, more than the %2 the device takes. Lower the "
                                       "number of beams on the Scan page.")
        .arg(mElements->beamQty()->value().value())
        .arg(max);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::BeamQty, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::BeamQty, LeafOutput, "BeamQty", "Beam Qty.", "Number of Beams",
    "help/en/scan_beams_qty.html",
    "Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and "
    "300 per scan.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FocalLawList, Output)

Scan::InterExitPointList::InterExitPointList(Scan* scan, const QString& name)
    : Output(scan, name)
{
    Transaction guard(false);
    // Room for 1024 exit points is set aside once, so that filling the list up to that length need
    // not reallocate.
    storedValue().reserve(1024);
    const ConfigContext& config = ConfigContext::in(scan);
    // The focal laws and both range ends are fetched from the scan, so those leaves have to be
    // built before this list.
    addInput(scan->focalLaws().focalLawList());
    addInput(scan->paths().startPath());
    addInput(scan->paths().stopPath());
    addInput(config.encoderSetupLeaf());
    addInput(config.indexStepLeaf());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::InterExitPointList, Output)

Scan::FocalLawPolygons::~FocalLawPolygons()
{
    // Qt containers share their data, so this gives up only the leaf's own hold while the base
    // object still exists; a copy held elsewhere keeps its polygons.
    storedValue() = QVector<QPolygonF>();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::FocalLawPolygons, Output)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::BouncePointList, Output)

Scan::SamplePoints::~SamplePoints()
{
    // As with the polygons, the points are released before the base destructor runs.
    storedValue() = QList<QPointF>();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplePoints, Output)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Translate, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::Translate, LeafInput, "Translate", "Translate", "Translate", "",
    "Translation of the reference plane for S-scan deflection. Very important for pitch-&-catch skewed scans.")

} // namespace zel::config
