/*
 * Derives the sampling of a scan, from the chosen frequency to the size of its data. Frequency,
 * velocity, range and the sub-sampling factor give the buckets per beam, from which the samples,
 * the density and the data size follow; pulse period, beam count and reprocessing quantity give
 * the duration. Output leaves register their sources in the constructor, so a new source read in
 * recalculate() needs registering there too. The reprocessing mode and quantity are inputs, and
 * Averaging is a view of the two that can also be written.
 */
#include "config/scans/scan_sampling.h"

#include "config/config.h"
#include "config/configproductmap.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionbudget.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_paths.h"

#include "paramsys/transaction.h"

#include <algorithm>
#include <cmath>

namespace zel::config {

using param::Transaction;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::AcquisitionFreqSelect, LeafInput)

Scan::AcquisitionFreq::AcquisitionFreq(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->acquisitionFreqSelect());
}

bool Scan::AcquisitionFreq::recalculate()
{
    // The selector's integer value is the index, so the order here must follow the selector's
    // enum: 3 gives 100 MHz. A value outside the table returns false and leaves mValue as it was.
    static const double hertz[] = { 50e6, 62.5e6, 65e6, 100e6, 200e6 };
    const int choice = parent<Scan>()->acquisitionFreqSelect()->value().toInt();
    if (choice < 0 || choice >= int(sizeof hertz / sizeof *hertz))
        return false;
    mValue = hertz[choice];
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::AcquisitionFreq, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::PRF, LeafInput)

Scan::ActualPrfPeriod::ActualPrfPeriod(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->prf());
    addDependency(scan->stopPath());
    addDependency(scan->velocity());
}

// The period is the longer of the requested one and the echo's way to the stop path and back. With
// a stop of 100 and a velocity of 5 the echo takes 40: a PRF of 1000 keeps its period of 1000,
// while a PRF of 50000 asks for 20 and gets 40.
bool Scan::ActualPrfPeriod::recalculate()
{
    const Scan* scan = parent<Scan>();
    const double prf = scan->prf()->value().value();
    const double velocity = scan->velocity()->value().value();
    const double stop = scan->stopPath()->value().value();
    // A velocity of 0 makes the echo's time, and so the period, infinite.
    mValue = std::max(1000000.0 / prf, 2.0 * stop / velocity);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ActualPrfPeriod, LeafOutput)

Scan::Duration::Duration(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->beamQty());
    addDependency(scan->actualPrfPeriod());
    addDependency(scan->signalReprocessingQty());
}

bool Scan::Duration::recalculate()
{
    const Scan* scan = parent<Scan>();
    // The result has the unit of the period: 32 beams at 1000 with a quantity of 4 take 128000.
    mValue = scan->beamQty()->value().value() * scan->actualPrfPeriod()->value().value()
        * scan->signalReprocessingQty()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Duration, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplingStartDelay, LeafOutput)

unsigned Scan::SubSamplingSelector::effectiveFactor() const
{
    // For a fixed ratio the enum value is itself the exponent, so 3 gives a factor of 8.
    const int s = value().toInt();
    if (s >= enums::Scan::SubSampling::Ratio1_1 && s <= enums::Scan::SubSampling::Ratio1_128)
        return 1u << s;
    // A factor of 0 marks an unknown selection; BucketsPerBeam tests for it before dividing.
    if (s != enums::Scan::SubSampling::Auto)
        return 0;
    const Scan* scan = parent<Scan>();
    const unsigned theoretical = scan->theoBucketsPerBeam()->value().value();
    const double range = scan->rangePath()->value().value();
    // The theoretical buckets per 0.1 mm of path.
    const auto c = qint32(qint64(theoretical / (range * 10.0)));
    // A negative c has bit 31 set, which the search below, starting at bit 30, would not see.
    if (c < 0)
        return 1u << 31;
    // p becomes the position of the highest set bit of c, and stays 0 when c is 0 or 1. With 6400
    // theoretical buckets over a range of 50, c is 6400 / 500 = 12, so p is 3 and the factor 8.
    unsigned p = 0;
    for (unsigned bit = 30; bit > 0; --bit) {
        if (c & (qint32(1) << bit)) {
            p = bit;
            break;
        }
    }
    // The loop below compares p with 7 only after raising it, so a p already at 7 or more must not
    // enter it.
    if (p >= 7)
        return 1u << p;
    // Coarsens further until a beam fits in 8192 buckets or p reaches 7. For 100000 buckets over a
    // range of 1000, p starts at 3; 12500 is too many, so p becomes 4, leaving 6250 and a factor
    // of 16.
    while ((theoretical >> p) > 8192u) {
        ++p;
        if (p == 7)
            break;
    }
    return 1u << p;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SubSamplingSelector, LeafInput)

Scan::SubSampling::SubSampling(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    // Besides the selector, these are the leaves effectiveFactor() reads in Auto mode; without
    // them an automatic factor would not follow a new range.
    addDependency(scan->subSamplingSelector());
    addDependency(scan->theoBucketsPerBeam());
    addDependency(scan->rangePath());
}

bool Scan::SubSampling::recalculate()
{
    mValue = parent<Scan>()->subSamplingSelector()->effectiveFactor();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SubSampling, LeafOutput)

Scan::BucketsPerBeam::BucketsPerBeam(Scan* scan, const QString& name, bool useSubSampling)
    : LeafOutput(scan, name)
    , mUseSubSampling(useSubSampling)
{
    Transaction guard(false);
    addDependency(scan->acquisitionFreq());
    // A count built without the flag must stay independent of SubSampling, whose automatic factor
    // is itself derived from the theoretical count; otherwise the two would depend on each other.
    if (useSubSampling)
        addDependency(scan->subSampling());
    addDependency(scan->velocity());
    addDependency(scan->rangePath());
    addDependency(Config::configOf(scan)->productMap());
}

bool Scan::BucketsPerBeam::recalculate()
{
    const Scan* scan = parent<Scan>();
    const double frequency = scan->acquisitionFreq()->value().value();
    const unsigned k = mUseSubSampling ? scan->subSampling()->value().value() : 1u;
    const double velocity = scan->velocity()->value().value();
    const double range = scan->rangePath()->value().value();
    // Velocity and k are divisors below, so values of 0 end here with an empty beam and a false
    // result.
    if (std::fabs(velocity) <= 1e-12 || k == 0 || std::fabs(frequency) <= 1e-12) {
        mValue = 0u;
        return false;
    }
    // Samples over the two-way path of the range.
    const auto n = unsigned(qint64(frequency * (range / velocity * 2.0 / 1000000.0) + 0.5));
    // Gives one bucket more than the whole groups of k samples, then rounds up to a multiple of 4.
    // At 100 MHz, a range of 50 and a velocity of 5 make n = 2000; with k = 8 that is 2008 / 8 =
    // 251, stored as 252.
    const unsigned buckets = (n + k) / k;
    mValue = (buckets + 3u) / 4u * 4u;
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::BucketsPerBeam, LeafOutput)

Scan::SamplesPerBeam::SamplesPerBeam(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->bucketsPerBeam());
    addDependency(scan->subSampling());
}

bool Scan::SamplesPerBeam::recalculate()
{
    const Scan* scan = parent<Scan>();
    // Counts the samples the rounded buckets cover, which can exceed those of the range: 252
    // buckets at a factor of 8 make 2016, not 2000.
    mValue = scan->bucketsPerBeam()->value().value() * scan->subSampling()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplesPerBeam, LeafOutput)

Scan::SamplesPerMm::SamplesPerMm(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->bucketsPerBeam());
    addDependency(scan->rangePath());
}

bool Scan::SamplesPerMm::recalculate()
{
    const Scan* scan = parent<Scan>();
    // Counts buckets after sub-sampling, not raw samples: 252 over a range of 50 give 5.04.
    mValue = scan->bucketsPerBeam()->value().value() / scan->rangePath()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SamplesPerMm, LeafOutput)

Scan::DataSize::DataSize(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->beamQty());
    addDependency(scan->bucketsPerBeam());
    addDependency(Config::configOf(scan)->inspection()->dataRes());
}

bool Scan::DataSize::recalculate()
{
    const Scan* scan = parent<Scan>();
    const unsigned beams = scan->beamQty()->value().value();
    const unsigned buckets = scan->bucketsPerBeam()->value().value();
    const int resolution = Config::configOf(this)->inspection()->dataRes()->value().toInt();
    // A resolution other than 8 or 16 bits counts 0 bytes per bucket, leaving only the fixed and
    // per-beam parts of the size.
    const unsigned bytes = resolution == enums::DataResolution::Bits8 ? 1u
        : resolution == enums::DataResolution::Bits16                 ? 2u
                                                                      : 0u;
    // For 32 beams of 252 buckets at 16 bits: 256 + 512 + 16128 = 16896.
    mValue = double(256u + 16u * beams + beams * buckets * bytes);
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
    // An equal value returns before the device is notified, so storing the same value again causes
    // no setup change.
    if (leaf->value() == v)
        return false;
    File::notifyDeviceSetupChanged(leaf);
    Transaction nested(false);
    // The qualified call goes straight to the base class; a plain setValue() would re-enter the
    // override that called this function.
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
    // Rounds to the nearest power of two on a logarithmic scale: 5 gives 4, 6 gives 8. The cap of
    // 32 matches max() while averaging.
    const auto d = unsigned(std::log2(double(q)) + 0.5);
    return d > 5 ? 32u : 1u << d;
}

void Scan::SignalReprocessingQty::notifyDependencyAffected(const Param* dependency)
{
    // A quantity set after the reported change is left as it was set.
    if (dependency->lastChangeStamp(false, false) < lastChangeStamp(false, false))
        return;
    const Scan* scan = parent<Scan>();
    // Averaging works with powers of two only, so a quantity of 100 kept from another mode becomes
    // 32 on the switch. Other modes keep the quantity unrounded.
    if (scan->signalReprocessing()->value() == enums::Scan::SignalReprocessing::Averaging)
        setValue(roundedQuantity(value().value()));
    // If this leaf has changed in the running transaction, the base handler is skipped.
    if (isChangedInTransaction())
        return;
    Param::notifyDependencyAffected(dependency);
}

namespace {

// True for every mode except Averaging. It decides together the limit, whether the quantity is a
// list, and which choices are offered, so these three stay in step.
bool keepsMax(const Scan* scan)
{
    Transaction guard(true);
    return scan->signalReprocessing()->value() != enums::Scan::SignalReprocessing::Averaging;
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

param::Leaf::ChoiceList Scan::SignalReprocessingQty::choices(bool) const
{
    // Built once, from the averaging's texts.
    static const ChoiceList averaged = [] {
        ChoiceList list;
        const ChoiceList texts = param::LeafT<enums::Scan::Averaging::EClass>::staticChoices();
        // The position of a text gives its quantity, so the text at index 3 stands for 8. The
        // averaging enum must therefore stay in order of its exponents.
        for (int i = 0; i < texts.size(); ++i)
            list.append(Choice(texts.at(i).name, QVariant(1u << i)));
        return list;
    }();
    static const ChoiceList single{ Choice(QStringLiteral("disabled"), QVariant(1u)) };
    return keepsMax(parent<Scan>()) ? single : averaged;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SignalReprocessingQty, LeafInput)

Scan::Averaging::Averaging(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->signalReprocessing());
    addDependency(scan->signalReprocessingQty());
}

bool Scan::Averaging::recalculate()
{
    const Scan* scan = parent<Scan>();
    const unsigned quantity = scan->signalReprocessingQty()->value().value();
    int k = 0;
    // The test for 0 is needed for the loop below to end, since 0 has no set bit to find. A
    // quantity of 0 or another mode gives k = 0.
    if (scan->signalReprocessing()->value() == enums::Scan::SignalReprocessing::Averaging && quantity != 0) {
        // The number of trailing zero bits: 8 averages "over 8".
        while (!(quantity & (1u << k)))
            ++k;
        // A quantity with no matching averaging value, such as 64, returns false and leaves mValue
        // unchanged.
        if (k > enums::Scan::Averaging::Over32)
            return false;
    }
    mValue = enums::Scan::Averaging::EClass(enums::Scan::Averaging::E(k));
    return true;
}

// Writing this output forwards to the two inputs it is computed from; mValue is not set here.
bool Scan::Averaging::setValue(const enums::Scan::Averaging::EClass& v)
{
    Scan* scan = parent<Scan>();
    const int k = v.toInt();
    if (k != 0) {
        // Both results are stored first, because calling the setters inside the || would skip the
        // mode whenever the quantity changed. A k of 3 stores a quantity of 8.
        const bool quantity = scan->signalReprocessingQty()->setValue(1u << k);
        const bool mode = scan->signalReprocessing()->setValue(
            enums::Scan::SignalReprocessing::Value(enums::Scan::SignalReprocessing::Averaging));
        return quantity || mode;
    }
    // Turning averaging off must not touch a quantity that belongs to another mode. In Averaging
    // mode the mode stays and the quantity becomes 1, which recalculate() reads as k = 0.
    if (scan->signalReprocessing()->value() != enums::Scan::SignalReprocessing::Averaging)
        return false;
    return scan->signalReprocessingQty()->setValue(1u);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Averaging, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::Averaging, LeafOutput, "Averaging", "Averaging", "Signal Averaging",
    "help/en/scan_averaging.html", "Number of A-Scan waveforms used for averaging.")

} // namespace zel::config
