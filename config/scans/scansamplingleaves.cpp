/*
 * Computes how a scan is digitised, from the clock choice to the size of its data. Clock, velocity
 * and range give a theoretical bucket count; from that count the automatic sub-sampling ratio is
 * chosen, and the ratio gives the final count on which samples, resolution and data size rest. A
 * second chain turns PRF, stop path and beam count into the shot period and the duration.
 * Averaging is held as a mode and a quantity, and a derived leaf translates both ways.
 * Constructors fetch their dependencies through the scan's accessors, so the leaves they name must
 * have been built before.
 */
#include "config/scans/scansamplingleaves.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/productreadings.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "device/utacqfreqs.h"
#include "device/utsubcircuit.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/validchoices.h"
#include <QCoreApplication>
#include <QDomElement>

#include "paramsys/transaction.h"

#include <algorithm>
#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

const QStringList& paClockPath()
{
    static const QStringList paths { QStringLiteral("pa/acqFreqsStr") };
    return paths;
}

const QStringList& utClockPath()
{
    static const QStringList paths { QStringLiteral("ut/acqFreqsStr") };
    return paths;
}

const QStringList& probeFrequencyPath()
{
    static const QStringList paths { QStringLiteral("frequency") };
    return paths;
}

// Fuzzy "at most": a value equal to the bound within 1e-12 of the smaller
// magnitude counts as the bound.
bool atMost(double f, double bound)
{
    if (f <= bound)
        return true;
    const double smaller = std::min(std::fabs(f), std::fabs(bound));
    return std::fabs(f - bound) <= 1e-12 * smaller;
}

// The largest 32-bit unsigned number. The counts below store it, and return false, when their
// result does not fit.
constexpr unsigned NoValue = 4294967295u;

} // namespace

Scan::AcquisitionFreqSelect::AcquisitionFreqSelect(Scan* scan, const QString& name)
    : LeafInput(scan, name, enums::ClockFrequency::Value(enums::ClockFrequency::Freq50MHz))
    , mDeviceSelection(ConfigContext::in(scan).deviceSelection())
    , mProbeSelection(scan->elements().probeNameTx())
{
    Transaction guard(false);
    // Both selections are watched because defaultValue() rests on both: the clocks of the unit's
    // circuit and the frequency of the transmitting probe.
    mDeviceSelection->watchItemPaths(this, scan->isPhasedArrayClass() ? paClockPath() : utClockPath());
    mProbeSelection->watchItemPaths(this, probeFrequencyPath());
    const enums::ClockFrequency::Value choice = defaultValue();
    // The base class was started at 50 MHz, before unit and probe could be asked. A locked leaf
    // stays there; any other moves to the default that suits them.
    if (!isLocked() && value() != choice)
        LeafInput::setValue(choice);
}

Scan::AcquisitionFreqSelect::~AcquisitionFreqSelect()
{
    // Guarded pointers from construction: the configuration may be half torn
    // down by now.
    try {
        if (mProbeSelection)
            mProbeSelection->unregisterWatcher(this);
        if (mDeviceSelection)
            mDeviceSelection->unregisterWatcher(this);
    } catch (...) {
        // A destructor may not throw; the watched leaves may be gone already.
    }
}

// The clocks of the selected unit's circuit, phased-array or mono-element by the scan's class.
// Validity, the default and the enabled state all rest on this set, so they follow the unit.
QSet<enums::ClockFrequency::E> Scan::AcquisitionFreqSelect::supportedFrequencies() const
{
    Transaction read(true);
    try {
        const device::UT* unit = ConfigContext::in(this).selectedDevice();
        const device::UT::SubCircuit* circuit
            = parent<Scan>()->isPhasedArrayClass() ? unit->pa() : unit->ut();
        return circuit->acqFreqs()->value();
    } catch (const Exception&) {
        // When the unit's clocks cannot be read, these five count as supported, so a choice is not
        // refused just because no unit answers.
        return { enums::ClockFrequency::Freq50MHz, enums::ClockFrequency::Freq62_5MHz,
            enums::ClockFrequency::Freq65MHz, enums::ClockFrequency::Freq100MHz,
            enums::ClockFrequency::Freq200MHz };
    }
}

enums::ClockFrequency::Value Scan::AcquisitionFreqSelect::defaultValue() const
{
    using F = enums::ClockFrequency;
    const QSet<F::E> available = supportedFrequencies();
    if (available.isEmpty())
        return F::Value(F::Freq50MHz);
    // The smallest value, never the set's iteration order.
    F::E smallest = F::Freq200MHz;
    for (F::E e : available)
        smallest = std::min(smallest, e);
    // With a single clock there is nothing to choose, so the probe is not consulted.
    if (available.size() == 1)
        return F::Value(smallest);
    try {
        Transaction read(true);
        const double f = parent<Scan>()->probeTx()->frequency()->value().value();
        // The preferred clock rises with the probe's frequency: up to 3.5 MHz it is 50 MHz, up to
        // 7 MHz it is 100 MHz, and above that 200 MHz. The fuzzy comparison keeps a probe of
        // nominally 3.5 MHz in the lower class despite rounding.
        const int preferred = atMost(f, 3.5e6) ? F::Freq50MHz : atMost(f, 7e6) ? F::Freq100MHz : F::Freq200MHz;
        // Climbs from the preferred clock to the first supported one, which needs enum values that
        // ascend with the frequency. A 5 MHz probe prefers 100 MHz; a unit with only 50 and 200
        // MHz gives 200, and one with only 50 and 62.5 MHz falls through to the smallest, 50.
        for (int p = preferred; p <= F::Freq200MHz; ++p) {
            if (available.contains(F::E(p)))
                return F::Value(F::E(p));
        }
    } catch (const param::ChildNotFoundException&) {
        // No transmitting probe: the smallest frequency, as below.
    }
    return F::Value(smallest);
}

bool Scan::AcquisitionFreqSelect::isValidValue(const enums::ClockFrequency::Value& v) const
{
    return LeafInput::isValidValue(v) && supportedFrequencies().contains(v.value());
}

bool Scan::AcquisitionFreqSelect::isUiEnabled() const
{
    // One clock or none leaves no choice to offer, but only a valid value disables the field: an
    // invalid one must stay editable so that it can be corrected.
    if (isValid() && supportedFrequencies().size() <= 1)
        return false;
    return isApplicable() && !isLocked();
}

QDomElement Scan::AcquisitionFreqSelect::saveXml(param::ParamDoc& doc) const
{
    // A replacement document gets the form Param writes, passing over LeafInput's.
    if (doc.role() == param::ParamDoc::replacement)
        return Param::saveXml(doc);
    return LeafInput::saveXml(doc);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::AcquisitionFreqSelect, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::AcquisitionFreqSelect, LeafInput, "AcquisitionFreqSelect", "Acq. Freq.",
    "Acquisition Frequency", "help/en/inspection_acquisition_freq.html",
    "Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing "
    "and depth indications.")

Scan::AcquisitionFreq::AcquisitionFreq(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->sampling().acquisitionFreqSelect());
}

bool Scan::AcquisitionFreq::recalculate()
{
    // Indexed by the numeric value of the choice, so the order here must match the enum's; a new
    // clock needs its entry at the same position.
    static const double hertz[] = { 50e6, 62.5e6, 65e6, 100e6, 200e6 };
    const int choice = parent<Scan>()->sampling().acquisitionFreqSelect()->value().toInt();
    // A choice outside the table is no clock: 0 Hz, which gives no samples.
    mValue = choice < 0 || choice >= int(sizeof hertz / sizeof *hertz) ? 0.0 : hertz[choice];
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::AcquisitionFreq, LeafOutput)

Scan::PRF::PRF(Scan* scan, const QString& name, const datatype::Frequency& initial)
    : LeafInput(scan, name, initial)
{
    Transaction guard(false);
    // A product switch changes the limit: the leaf is told, so the field
    // shows the new one and a PRF above it is refused by name.
    addDependency(ConfigContext::in(scan).productMapLeaf());
}

datatype::Frequency Scan::PRF::max() const
{
    try {
        const Scan* scan = parent<Scan>();
        // Mono-element scans have their own limit, apart from the phased-array one. If a child is
        // missing on the way to it, 5000 Hz applies.
        const QString key = scan->isMono() ? QStringLiteral("limits/UT/prfMax") : QStringLiteral("limits/PA/prfMax");
        return double(ProductReadings::limit(this, key, 5000));
    } catch (const param::ChildNotFoundException&) {
        return 5000.0;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::PRF, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::PRF, LeafInput, "PRF", "Max PRF", "Max Pulse Repetition Freq", "help/en/scan_prf.html",
    "Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay "
    "settings. See manual.")

Scan::ActualPrfPeriod::ActualPrfPeriod(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->sampling().prf());
    addDependency(scan->paths().stopPath());
    addDependency(scan->paths().velocity());
}

bool Scan::ActualPrfPeriod::recalculate()
{
    const Scan* scan = parent<Scan>();
    // The period in microseconds is the longer of two: the one the set PRF asks for, and the time
    // sound takes to the stop path and back. A PRF of 5000 gives 200; a stop of 60 mm at 6 mm per
    // microsecond needs only 20, so 200 stands. A stop of 900 mm needs 300, and the scan then runs
    // slower than the set PRF.
    const double prf = scan->sampling().prf()->value().value();
    const double velocity = scan->paths().velocity()->value().value();
    const double stop = scan->paths().stopPath()->value().value();
    // A velocity of 0 makes the echo's time, and so the period, infinite.
    mValue = std::max(1000000.0 / prf, 2.0 * stop / velocity);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ActualPrfPeriod, LeafOutput)

Scan::Duration::Duration(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->elements().beamQty());
    addDependency(scan->sampling().actualPrfPeriod());
    addDependency(scan->sampling().signalReprocessingQty());
}

bool Scan::Duration::recalculate()
{
    const Scan* scan = parent<Scan>();
    // Each beam is fired once for every A-scan combined, and each shot takes a full period: 64
    // beams, 200 microseconds and a quantity of 4 give 51200 microseconds.
    mValue = scan->elements().beamQty()->value().value() * scan->sampling().actualPrfPeriod()->value().value()
        * scan->sampling().signalReprocessingQty()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Duration, LeafOutput)
Scan::SamplingStartDelay::SamplingStartDelay(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->ift().iftActive());
}

bool Scan::SamplingStartDelay::recalculate()
{
    if (parent<Scan>()->ift().iftActive()->value().value())
        mValue = 0.0;
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplingStartDelay, LeafOutput)

unsigned Scan::SubSamplingSelector::effectiveFactor() const
{
    // A fixed ratio's value is its exponent: 3 gives 1 << 3, a ratio of 1:8. The enum must keep
    // counting in steps of one for this to hold.
    const int s = value().toInt();
    if (s >= enums::Scan::SubSampling::Ratio1_1 && s <= enums::Scan::SubSampling::Ratio1_128)
        return 1u << s;
    // Neither fixed nor automatic: the factor is 0, which BucketsPerBeam::recalculate() rejects
    // before it divides by it.
    if (s != enums::Scan::SubSampling::Auto)
        return 0;
    const Scan* scan = parent<Scan>();
    const unsigned theoretical = scan->sampling().theoBucketsPerBeam()->value().value();
    const double range = scan->paths().rangePath()->value().value();
    // The theoretical buckets per 0.1 mm of path. What does not fit a
    // signed 32-bit count (a range of 0 among them) takes the largest ratio,
    // without an undefined conversion.
    const double perTenth = std::trunc(theoretical / (range * 10.0));
    // The comparisons are negated so that NaN, which 0 buckets over a range of 0 give, is caught
    // here as well.
    if (!(perTenth < 2147483648.0) || !(perTenth > -2147483649.0) || perTenth < 0)
        return 1u << 31;
    const auto c = qint32(perTenth);
    // Finds the highest set bit, so that the ratio is the largest power of two not above the
    // buckets per 0.1 mm. With 2000 buckets over 60 mm there are 3 per 0.1 mm, hence p = 1 and a
    // ratio of 1:2. Bit 0 needs no test: 0 and 1 both leave p at 0.
    unsigned p = 0;
    for (unsigned bit = 30; bit > 0; --bit) {
        if (c & (qint32(1) << bit)) {
            p = bit;
            break;
        }
    }
    // Such a ratio is 128 or more already, and the loop below, which stops at p = 7, must not
    // start beyond it.
    if (p >= 7)
        return 1u << p;
    // Long ranges need a coarser ratio than the path resolution asks for, so it is doubled until
    // at most 8192 buckets remain or 1:128 is reached. With 40000 buckets over 2000 mm, p starts
    // at 1; 20000 and 10000 are still too many, 5000 fits, and the result is 1:8.
    while ((theoretical >> p) > 8192u) {
        ++p;
        if (p == 7)
            break;
    }
    return 1u << p;
}

QString Scan::SubSamplingSelector::autoText() const
{
    return QCoreApplication::translate("Parameter::SubSamplingSelector", "Auto: 1:%1").arg(effectiveFactor());
}

QString Scan::SubSamplingSelector::contentsString() const
{
    if (value() == enums::Scan::SubSampling::Auto)
        return autoText();
    return LeafInput::contentsString();
}

param::Leaf::ChoiceList Scan::SubSamplingSelector::choices(bool validOnly) const
{
    ChoiceList list = LeafInput::choices(validOnly);
    // Relies on the automatic choice being the last in the list. Only its text changes, to show
    // the ratio now in effect; the value behind it stays the same.
    if (value() == enums::Scan::SubSampling::Auto && !list.isEmpty())
        list.last().name = autoText();
    return list;
}

void Scan::SubSamplingSelector::loadXml(const QDomElement& element)
{
    // Version 2 is loaded as it stands. Any other goes through a clone, because a QDomElement
    // shares its node and changing the attribute directly would alter the caller's document.
    if (xmlVersionOf(element) == 2) {
        LeafInput::loadXml(element);
        return;
    }
    // Older documents wrote the automatic ratio in lower case.
    QDomElement copy = element.cloneNode(true).toElement();
    if (copy.attribute(QStringLiteral("leafValue")) == QLatin1String("auto"))
        copy.setAttribute(QStringLiteral("leafValue"),
            enums::Scan::SubSampling::Value(enums::Scan::SubSampling::Auto).toString());
    LeafInput::loadXml(copy);
}

void Scan::SubSamplingSelector::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    // A fixed ratio depends on neither.
    if ((dependency == scan->sampling().theoBucketsPerBeam() || dependency == scan->paths().rangePath())
        && value() != enums::Scan::SubSampling::Auto)
        return;
    Param::notifyDependencyAffected(dependency);
}

bool Scan::SubSamplingSelector::setValue(const enums::Scan::SubSampling::Value& v)
{
    Transaction guard(false);
    // The notice goes out ahead of the change, and setting the present value again sends none.
    if (value() != v)
        DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SubSamplingSelector, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::SubSamplingSelector, LeafInput, "SubSamplingSelector", "Sub-Sampling",
    "Sub-Sampling", "help/en/scan_sub_sampling.html",
    "A ratio determining how much data to discard in order to reduce the resulting file size.")

Scan::SubSampling::SubSampling(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->sampling().subSamplingSelector());
    // In automatic mode the ratio can change while the selector's own value stays the same, so the
    // two leaves it is computed from are dependencies here too.
    addDependency(scan->sampling().theoBucketsPerBeam());
    addDependency(scan->paths().rangePath());
}

bool Scan::SubSampling::recalculate()
{
    mValue = parent<Scan>()->sampling().subSamplingSelector()->effectiveFactor();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SubSampling, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::SubSampling, LeafOutput, "SubSampling", "Chosen Sub-Samp.", "Chosen Sub-Sampling",
    "help/en/scan_sub_sampling.html",
    "A ratio determining how much data to discard in order to reduce the resulting file size.")
ZEL_PARAM_TEXT(Scan::SubSampling, uiNameAbbrev, "SubSampling", "Sub-Sampling")

Scan::BucketsPerBeam::BucketsPerBeam(Scan* scan, const QString& name, bool useSubSampling)
    : LeafOutput(scan, name)
    , mUseSubSampling(useSubSampling)
{
    Transaction guard(false);
    addDependency(scan->sampling().acquisitionFreq());
    // The theoretical count must stay independent of the ratio: the automatic ratio is computed
    // from it, and the dependencies would otherwise run in a circle.
    if (useSubSampling)
        addDependency(scan->sampling().subSampling());
    addDependency(scan->paths().velocity());
    addDependency(scan->paths().rangePath());
    // The count itself does not use the product; max() does, and its limit changes with the
    // product.
    addDependency(ConfigContext::in(scan).productMapLeaf());
}

bool Scan::BucketsPerBeam::recalculate()
{
    const Scan* scan = parent<Scan>();
    const double frequency = scan->sampling().acquisitionFreq()->value().value();
    const unsigned k = mUseSubSampling ? scan->sampling().subSampling()->value().value() : 1u;
    const double velocity = scan->paths().velocity()->value().value();
    const double range = scan->paths().rangePath()->value().value();
    // Velocity and ratio are divisors below, and without a clock there are no samples. The count
    // is then 0 and marked as not computed.
    if (std::fabs(velocity) <= 1e-12 || k == 0 || std::fabs(frequency) <= 1e-12) {
        mValue = 0u;
        return false;
    }
    // Samples over the two-way path of the range, counted in 64 bits.
    const double samples = std::trunc(frequency * (range / velocity * 2.0 / 1000000.0) + 0.5);
    // Tested while still a double, since converting a number outside the integer's range is
    // undefined. The negated comparisons catch NaN too.
    if (!(samples >= 0.0) || !(samples < 4294967295.0)) {
        mValue = NoValue;
        return false;
    }
    const auto n = quint64(samples);
    // Divides by the ratio with one bucket to spare, then rounds up to a multiple of 4. At 100
    // MHz, 60 mm and 6 mm per microsecond, n is 2000: a ratio of 1 gives 2001 and so 2004 buckets,
    // a ratio of 8 gives 251 and so 252. Even n = 0 yields 4.
    const quint64 buckets = ((n + k) / k + 3u) / 4u * 4u;
    // Rounding up can carry a count that still fitted past the 32-bit limit.
    if (buckets > NoValue) {
        mValue = NoValue;
        return false;
    }
    mValue = unsigned(buckets);
    return true;
}

BaseType<unsigned int> Scan::BucketsPerBeam::max() const
{
    // The product's limit concerns the sub-sampled count; the theoretical one may take the whole
    // unsigned range.
    if (!mUseSubSampling)
        return NoValue;
    const Scan* scan = parent<Scan>();
    const QString key = scan->isMono() ? QStringLiteral("limits/UT/bucketsPerBeamMax")
                                       : QStringLiteral("limits/PA/bucketsPerBeamMax");
    return unsigned(ProductReadings::limit(this, key, 8192));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::BucketsPerBeam, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::BucketsPerBeam, LeafOutput, "BucketsPerBeam", "Sample Qty.", "Number of Samples",
    "help/en/scan_samples_qty.html",
    "Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.")

Scan::SamplesPerBeam::SamplesPerBeam(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->sampling().bucketsPerBeam());
    addDependency(scan->sampling().subSampling());
}

bool Scan::SamplesPerBeam::recalculate()
{
    // The clock samples that the buckets stand for: 252 buckets at 1:8 are 2016 samples, slightly
    // more than the range holds because the buckets were rounded up. The product is formed in 64
    // bits, as in 32 it could wrap round to a plausible small number.
    const Scan* scan = parent<Scan>();
    const quint64 samples
        = quint64(scan->sampling().bucketsPerBeam()->value().value()) * scan->sampling().subSampling()->value().value();
    // What an unsigned count cannot hold stays invalid.
    if (samples > NoValue) {
        mValue = NoValue;
        return false;
    }
    mValue = unsigned(samples);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplesPerBeam, LeafOutput)

Scan::SamplesPerMm::SamplesPerMm(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->sampling().bucketsPerBeam());
    addDependency(scan->paths().rangePath());
}

bool Scan::SamplesPerMm::recalculate()
{
    const Scan* scan = parent<Scan>();
    // Uses the sub-sampled count, so a coarser ratio lowers the resolution: over 60 mm, 2004
    // buckets give 33.4 per mm and 252 give 4.2.
    mValue = scan->sampling().bucketsPerBeam()->value().value() / scan->paths().rangePath()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplesPerMm, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::SamplesPerMm, LeafOutput, "SamplesPerMm", "Path Res.", "Path Resolution",
    "help/en/scan_path_resolution.html", "The scanning resolution, either in samples/mm or samples/inch.")

Scan::DataSize::DataSize(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->elements().beamQty());
    addDependency(scan->sampling().bucketsPerBeam());
    addDependency(ConfigContext::in(scan).dataResolutionLeaf());
}

bool Scan::DataSize::recalculate()
{
    const Scan* scan = parent<Scan>();
    const unsigned beams = scan->elements().beamQty()->value().value();
    const unsigned buckets = scan->sampling().bucketsPerBeam()->value().value();
    const int resolution = ConfigContext::in(this).dataResolutionLeaf()->value().toInt();
    // A resolution other than 8 or 16 bits counts no bytes per bucket, which leaves only the fixed
    // parts of the size.
    const unsigned bytes = resolution == enums::DataResolution::Bits8 ? 1u
        : resolution == enums::DataResolution::Bits16                 ? 2u
                                                                      : 0u;
    // A fixed 256 bytes, 16 for each beam, and the buckets themselves: 64 beams of 252 buckets at
    // 2 bytes make 256 + 1024 + 32256 = 33536. The casts keep the products from wrapping at 32
    // bits.
    const quint64 size = 256u + 16u * quint64(beams) + quint64(beams) * buckets * bytes;
    if (size > NoValue) {
        mValue = double(NoValue);
        return false;
    }
    mValue = double(size);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DataSize, LeafOutput)

// --- combining A-scans ---

namespace {

// The store shared by the two reprocessing leaves: the device is told first,
// even when the leaf then turns out locked.
template <class L, class T> bool storeReprocessing(L* leaf, const T& v)
{
    Transaction guard(false);
    // An unchanged value sends no notice, so rounding a quantity that is already a power of two
    // stays without effect.
    if (leaf->value() == v)
        return false;
    DeviceSetupNotice::send(leaf);
    Transaction nested(false);
    // Names the base class outright: a plain setValue() would enter the leaf's override, which
    // calls this function again without end.
    return leaf->L::LeafInput::setValue(v);
}

} // namespace

bool Scan::SignalReprocessing::setValue(const enums::Scan::SignalReprocessing::Value& v)
{
    return storeReprocessing(this, v);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SignalReprocessing, LeafInput)

bool Scan::SignalReprocessingQty::setValue(const BaseType<unsigned int>& v)
{
    return storeReprocessing(this, v);
}

unsigned Scan::SignalReprocessingQty::roundedQuantity(unsigned q)
{
    // log2 of 0 is not taken: 0 and 1 combine one A-scan.
    if (q <= 1)
        return 1;
    // Rounds to the nearest power of two on the logarithmic scale: 5 has a log2 of 2.32 and
    // becomes 4, 6 has 2.58 and becomes 8. Exponents above 5 are held at 32, the maximum while
    // averaging.
    const auto d = unsigned(std::log2(double(q)) + 0.5);
    return d > 5 ? 32u : 1u << d;
}

void Scan::SignalReprocessingQty::notifyDependencyAffected(const Param* dependency)
{
    // A quantity set after the reported change is left as it was set.
    if (dependency->lastChangeStamp(false, false) < lastChangeStamp(false, false))
        return;
    const Scan* scan = parent<Scan>();
    // Averaging works only with powers of two up to 32, so a quantity left from another mode is
    // brought into line: 100 becomes 32, and 8 stays as it is.
    if (scan->sampling().signalReprocessing()->value() == enums::Scan::SignalReprocessing::Averaging)
        setValue(roundedQuantity(value().value()));
    if (isChangedInTransaction())
        return;
    Param::notifyDependencyAffected(dependency);
}

namespace {

// True in every mode but averaging. The quantity then goes up to 256 and is not picked from a
// list; averaging limits it to 32 and makes it enumerable.
bool keepsMax(const Scan* scan)
{
    Transaction guard(true);
    return scan->sampling().signalReprocessing()->value() != enums::Scan::SignalReprocessing::Averaging;
}

} // namespace

BaseType<unsigned int> Scan::SignalReprocessingQty::max() const
{
    return keepsMax(parent<Scan>()) ? 256u : 32u;
}

bool Scan::SignalReprocessingQty::isEnumerable() const
{
    return !keepsMax(parent<Scan>());
}

param::Leaf::ChoiceList Scan::SignalReprocessingQty::choices(bool validOnly) const
{
    // Built once, from the averaging's texts.
    static const ChoiceList averaged = [] {
        ChoiceList list;
        const ChoiceList texts = param::LeafT<enums::Scan::Averaging::EClass>::staticChoices();
        // The position of a text serves as the exponent of its quantity, so the text at index 3
        // goes with 8. The texts must therefore stay in the enum's order, the same order
        // Averaging::recalculate() counts on.
        for (int i = 0; i < texts.size(); ++i)
            list.append(Choice(texts.at(i).name, QVariant(1u << i)));
        return list;
    }();
    // Outside averaging the list holds a single entry, which stands for a quantity of 1.
    static const ChoiceList single{ Choice(QStringLiteral("disabled"), QVariant(1u)) };
    return param::validChoices(this, keepsMax(parent<Scan>()) ? single : averaged, validOnly);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SignalReprocessingQty, LeafInput)

Scan::Averaging::Averaging(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->sampling().signalReprocessing());
    addDependency(scan->sampling().signalReprocessingQty());
}

bool Scan::Averaging::recalculate()
{
    const Scan* scan = parent<Scan>();
    const unsigned quantity = scan->sampling().signalReprocessingQty()->value().value();
    int k = 0;
    // In another mode k stays 0. A quantity of 0 must not enter the loop, as it has no set bit to
    // stop at.
    if (scan->sampling().signalReprocessing()->value() == enums::Scan::SignalReprocessing::Averaging && quantity != 0) {
        // The number of trailing zero bits: 8 averages "over 8".
        while (!(quantity & (1u << k)))
            ++k;
        // A quantity too large for the enum leaves the former value in place and reports failure.
        if (k > enums::Scan::Averaging::Over32)
            return false;
    }
    mValue = enums::Scan::Averaging::EClass(enums::Scan::Averaging::E(k));
    return true;
}

bool Scan::Averaging::setValue(const enums::Scan::Averaging::EClass& v)
{
    Scan* scan = parent<Scan>();
    const int k = v.toInt();
    if (k != 0) {
        // The value is derived, so setting it means writing the two leaves it comes from. The
        // quantity goes first: 1 << k is a power of two already, so the rounding that follows a
        // change of mode leaves it alone.
        const bool quantity = scan->sampling().signalReprocessingQty()->setValue(1u << k);
        const bool mode = scan->sampling().signalReprocessing()->setValue(
            enums::Scan::SignalReprocessing::Value(enums::Scan::SignalReprocessing::Averaging));
        // Both calls are made before their results are joined; written inside the expression, the
        // second would be skipped whenever the first returned true.
        return quantity || mode;
    }
    // Without averaging there is nothing to turn off, and the quantity belongs to the other mode,
    // so it is left untouched. Otherwise the quantity drops to 1 while the mode remains averaging.
    if (scan->sampling().signalReprocessing()->value() != enums::Scan::SignalReprocessing::Averaging)
        return false;
    return scan->sampling().signalReprocessingQty()->setValue(1u);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Averaging, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::Averaging, LeafOutput, "Averaging", "Averaging", "Signal Averaging",
    "help/en/scan_averaging.html", "Number of A-Scan waveforms used for averaging.")

} // namespace zel::config
