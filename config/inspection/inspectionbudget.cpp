/*
 * Computes the acquisition budget as a chain of output leaves. Scan leaves feed the frame size and
 * the acquisition time; that time and the frame rate ceiling give the reachable rate, which drives
 * the duty cycle and the fastest encoder speed, while frame size times frame count gives the file
 * size. Constructors register the inputs, and recalculate() stores a finite value and, except in
 * DataRes, a reason in mUndefined. checkValue() refreshes the leaf before it looks at that reason,
 * so the first cause found travels down the chain to the dependent outputs.
 */
#include "config/inspection/inspectionbudget.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/followitems.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/unit.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace zel::config {

namespace {

// The largest finite double instead of infinity, so that a limit made from it is still a finite
// number.
constexpr double kNoLimit = std::numeric_limits<double>::max();

// The scan leaves that make up the listening time of a frame.
const std::initializer_list<const char*> kListeningInputs
    = {"stopPath", "velocity", "beamQty", "signalReprocessingQty"};

// Makes the named leaves of every scan inputs of `leaf`.
void followScans(param::Param* leaf, std::initializer_list<const char*> names)
{
    // Covers the scans found when it is called, which is why the leaves call it again after the
    // scan list has changed.
    followItemLeaves(leaf, ConfigContext::in(leaf).scans(), names);
}

QList<const Scan*> scansOf(const param::Param* leaf)
{
    QList<const Scan*> scans;
    // Children that are not a Scan give a null cast and are skipped, as are scans on death row, so
    // a scan on its way out no longer counts in the sums. The list holds plain pointers and owns
    // nothing; use it at once and don't keep it.
    for (const param::Param* child : ConfigContext::in(leaf).scans()->children()) {
        const auto* scan = dynamic_cast<const Scan*>(child);
        if (scan && !scan->isOnDeathRow())
            scans << scan;
    }
    return scans;
}

bool isEncoded(const param::Param* leaf)
{
    // The answer comes from the encoder setup, so a leaf whose value relies on it must also depend
    // on that setup, or it would keep a stale result after a switch.
    return ConfigContext::in(leaf).encoders()->setup()->isEncoded();
}

double finiteOrZero(double v)
{
    // Catches overflow as well as NaN: 1000000 divided by a tiny enough period is infinite and
    // would otherwise reach the output.
    return std::isfinite(v) ? v : 0.0;
}

// Why a scan's times are undefined: the reason of the first of its inputs
// that its own check refuses, else a text that names the scan.
QString undefinedReason(const Scan* scan)
{
    const Part* part = ConfigContext::in(scan).part();
    // The velocity that matters follows the wave mode of the scan: shear for SWVelocity,
    // longitudinal for every other mode. The casts give both branches of the conditional one
    // common pointer type.
    const param::Param* velocity = scan->paths().waveMode()->value() == enums::WaveMode::SWVelocity
        ? static_cast<const param::Param*>(part->shearWaveVelocity())
        : static_cast<const param::Param*>(part->longWaveVelocity());
    const param::Param* inputs[]
        = {scan->sampling().prf(), scan->paths().startPath(), scan->paths().rangePath(), velocity, scan->sampling().signalReprocessingQty()};
    // The order decides which cause is reported when several inputs are bad: PRF first, then start
    // path, range path, velocity and signalReprocessingQty. An input that fails without giving a
    // text is passed over, so the fallback below keeps the result from being empty, which callers
    // would read as "defined".
    for (const param::Param* input : inputs) {
        QString reason(QLatin1String(""));
        if (!input->isValid(reason) && !reason.isEmpty())
            return reason;
    }
    return QCoreApplication::translate("Inspection", "%1: the acquisition time of this scan is undefined")
        .arg(scan->objectName());
}

// The reason an input output leaf gives while it is undefined, else empty.
QString reasonOf(const param::Param* input)
{
    QString reason(QLatin1String(""));
    // An input that passes its check gives an empty string, and the callers take emptiness as the
    // sign that they may compute with the input.
    return input->isValid(reason) ? QString() : reason;
}

// Brings `leaf` up to date; true, with `why` as the reason, while it is
// undefined.
template <class L> bool isUndefined(const L* leaf, const QString& why, QString& reason)
{
    param::Transaction guard(true);
    // The call is made for its side effect: refreshing the leaf can rewrite its mUndefined, and
    // `why` is a reference to that same member. Taking `why` by value would test the reason from
    // before the refresh.
    leaf->value();
    if (why.isEmpty())
        return false;
    // The reason is written only into a string that is not null. Code that wants the text, like
    // reasonOf(), therefore hands in a non-null string.
    if (!reason.isNull())
        reason = why;
    return true;
}

void unregister(QPointer<Inspection::Device>& device, param::Param* watcher)
{
    // Guarded: at teardown the selection may go first; nothing leaves a
    // destructor.
    try {
        // The QPointer turns null once the device is destroyed, and then there is nothing left to
        // unregister from.
        param::Transaction guard(false);
        if (device)
            device->unregisterWatcher(watcher);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

} // namespace

// --- data resolution ---

Inspection::DataRes::DataRes(Inspection* inspection, const QString& name)
    : Base(inspection, name)
    , mDevice(inspection->device())
{
    param::Transaction guard(false);
    // Registers this leaf's watcher with the device by path; the destructor has to take it back,
    // since the device can outlive the leaf.
    mDevice->watchItemPaths(&inputWatcher(), {QStringLiteral("bucketSize")});
}

Inspection::DataRes::~DataRes()
{
    unregister(mDevice, &inputWatcher());
}

bool Inspection::DataRes::recalculate()
{
    try {
        // Thrown only to reach the catch below, so that a missing selection and an unreadable
        // bucket size end in the same fallback.
        if (!mDevice)
            throw param::ChildNotFoundException(path() + QStringLiteral(" has no unit selection"));
        const double bucket = mDevice->item()->bucketSize()->value().value();
        // A bucket size of 1 means 8 bits and anything else 16 bits. The tolerance absorbs
        // rounding, so 1.0000000000001 still counts as 1, while 2 gives Bits16.
        mValue = std::fabs(bucket - 1.0) <= 1e-12 ? enums::DataResolution::Bits8 : enums::DataResolution::Bits16;
    } catch (const Exception& e) {
        logger::warn(QStringLiteral("Inspection::DataRes could not properly determine it's value, defaulting to "
                                    "16bits (exception: %1)")
                         .arg(e.message()));
        mValue = enums::DataResolution::Bits16;
    }
    return true;
}

int Inspection::DataRes::checkValue(QString& reason) const
{
    // Only 16 bits can pass. For 8 bits the result is 0, the failure value, and the text is
    // appended to the reason already there, not put in its place.
    if (value().value() == enums::DataResolution::Bits16)
        return Base::checkValue(reason);
    if (!reason.isNull())
        reason += QStringLiteral("Data Resolution has to be 16bits signed otherwise some view/datasource code segfaults");
    return 0;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::DataRes, Inspection::DataRes::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::DataRes, Inspection::DataRes::Base, "DataRes", "Data Res", "Data Resolution",
                            "help/en/inspection_data_res.html", "8 bit (256) or 16 bit (65536).")

// --- frame size ---

Inspection::FrameSize::FrameSize(Inspection* inspection, const QString& name)
    : param::LeafOutput<datatype::DataSize>(inspection, name, true)
    , mDevice(inspection->device())
{
    param::Transaction guard(false);
    // Two kinds of input are needed: the scan list, for scans that come and go, and the dataSize
    // leaf of each scan, for changes within one.
    addDependency(ConfigContext::in(inspection).scans());
    followScans(this, {"dataSize"});
    mDevice->watchItemPaths(&inputWatcher(), {QStringLiteral("bufferSize")});
}

Inspection::FrameSize::~FrameSize()
{
    unregister(mDevice, &inputWatcher());
}

void Inspection::FrameSize::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    // After a change of the list the leaves are followed anew, otherwise the size of an added scan
    // could change without this total noticing. The leaf is marked dirty for every dependency,
    // list or not.
    if (dependency == ConfigContext::in(this).scans())
        followScans(this, {"dataSize"});
    markDirty();
}

bool Inspection::FrameSize::recalculate()
{
    double total = 0.0;
    // Cleared before the loop, so a reason from an earlier run does not survive once the scans are
    // fine again.
    mUndefined.clear();
    for (const Scan* scan : scansOf(this)) {
        const double size = scan->sampling().dataSize()->value().value();
        // One undefined scan makes the whole total undefined. The partial sum is dropped, because
        // a size that leaves out a scan would look like a valid, smaller frame.
        if (!std::isfinite(size)) {
            mUndefined = undefinedReason(scan);
            total = 0.0;
            break;
        }
        total += size;
    }
    mValue = datatype::DataSize(total);
    return true;
}

int Inspection::FrameSize::checkValue(QString& reason) const
{
    return isUndefined(this, mUndefined, reason) ? 0 : LeafOutput::checkValue(reason);
}

datatype::DataSize Inspection::FrameSize::max() const
{
    param::Transaction guard(true);
    try {
        if (!mDevice)
            throw param::ChildNotFoundException(path() + QStringLiteral(" has no unit selection"));
        // Only half of the buffer may be filled by one frame: a bufferSize of 4096 gives a limit
        // of 2048. The unit is read at each call, so the limit follows the current selection.
        return datatype::DataSize(mDevice->item()->bufferSize()->value().value() / 2.0);
    } catch (const Exception& e) {
        // A file whose unit is not connected (a recording opened elsewhere,
        // a unit not chosen yet) has no buffer to fill: no limit, which the
        // panels ask for at every refresh. Worth one line per reason.
        logger::logOnce(logger::LevelInfo, QStringLiteral("Inspection::FrameSize::max|%1|%2").arg(path(), e.message()),
            QStringLiteral("virtual zel::datatype::DataSize zel::config::Inspection::FrameSize::max() const "
                           "ut device not found: ")
                + e.message());
        return datatype::DataSize(kNoLimit);
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::FrameSize, param::LeafOutput<datatype::DataSize>)

// --- acquisition time per frame ---

Inspection::FrameAcqDuration::FrameAcqDuration(Inspection* inspection, const QString& name)
    : param::LeafOutput<datatype::Lapse>(inspection, name, true)
{
    param::Transaction guard(false);
    addDependency(ConfigContext::in(inspection).scans());
    followScans(this, {"duration"});
}

Inspection::FrameAcqDuration::~FrameAcqDuration() = default;

void Inspection::FrameAcqDuration::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    if (dependency == ConfigContext::in(this).scans())
        followScans(this, {"duration"});
    markDirty();
}

bool Inspection::FrameAcqDuration::recalculate()
{
    // A scan's duration is summed unguarded by the scan: a PRF or a velocity
    // of 0 makes it infinite, a PRF that is not a number makes it NaN.
    double total = 0.0;
    mUndefined.clear();
    for (const Scan* scan : scansOf(this)) {
        const double duration = scan->sampling().duration()->value().value();
        // A negative time is refused too, because it would cancel time of another scan: 800 and
        // -300 would add up to a plausible 500. With valid scans of 300 and 500 the total is 800.
        if (!std::isfinite(duration) || duration < 0.0) {
            mUndefined = undefinedReason(scan);
            total = 0.0;
            break;
        }
        total += duration;
    }
    mValue = datatype::Lapse(total);
    return true;
}

int Inspection::FrameAcqDuration::checkValue(QString& reason) const
{
    return isUndefined(this, mUndefined, reason) ? 0 : LeafOutput::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::FrameAcqDuration, param::LeafOutput<datatype::Lapse>)

// --- reachable frame rate ---

Inspection::MaxEffectiveFrameRate::MaxEffectiveFrameRate(Inspection* inspection, const QString& name)
    : param::LeafOutput<datatype::Frequency>(inspection, name, true)
    , mInspection(inspection)
{
    param::Transaction guard(false);
    // The ceiling and the acquisition time are requested from the inspection during construction,
    // so both must be available there before this leaf is built. The encoder setup is an input as
    // well, as it decides whether the ceiling counts.
    addDependency(inspection->maxFrameRate());
    addDependency(inspection->frameAcqDuration());
    addDependency(ConfigContext::in(inspection).encoders()->setup());
}

Inspection::MaxEffectiveFrameRate::~MaxEffectiveFrameRate() = default;

bool Inspection::MaxEffectiveFrameRate::recalculate()
{
    // The shortest frame period the ceiling allows; a ceiling at or below 0
    // (committed unvalidated while stopped) is no ceiling.
    double period = 0.0;
    // For an encoded inspection the ceiling is ignored and the period stays 0, which leaves the
    // acquisition time as the only limit.
    if (!isEncoded(this)) {
        const double ceiling = mInspection->maxFrameRate()->value().value();
        if (ceiling > 0.0)
            period = 1000000.0 / ceiling;
    }
    const double acquisition = mInspection->frameAcqDuration()->value().value();
    mUndefined = reasonOf(mInspection->frameAcqDuration());
    // An undefined acquisition time has been stored as 0 and would look like no time at all,
    // letting the ceiling pass as the reachable rate. Leaving here reports 0 with the reason
    // instead.
    if (!mUndefined.isEmpty()) {
        mValue = datatype::Frequency(0.0);
        return true;
    }
    // Times are in microseconds and the slower of the two limits wins. A ceiling of 50 allows a
    // period of 20000; an acquisition of 25000 is longer and gives 40 frames per second, while one
    // of 10000 leaves the rate at 50. With neither limit the rate reads 0.
    const double longest = acquisition > period ? acquisition : period;
    mValue = datatype::Frequency(longest > 0.0 ? finiteOrZero(1000000.0 / longest) : 0.0);
    return true;
}

int Inspection::MaxEffectiveFrameRate::checkValue(QString& reason) const
{
    return isUndefined(this, mUndefined, reason) ? 0 : LeafOutput::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MaxEffectiveFrameRate, param::LeafOutput<datatype::Frequency>)

// --- duty cycle ---

Inspection::FrameDutyCycle::FrameDutyCycle(Inspection* inspection, const QString& name)
    : param::LeafOutput<datatype::Percent>(inspection, name, true)
    , mInspection(inspection)
{
    param::Transaction guard(false);
    addDependency(ConfigContext::in(inspection).scans());
    addDependency(inspection->maxEffectiveFrameRate());
    // These are the same four scan leaves that recalculate() multiplies; an input added to the
    // formula must be added to the list too.
    followScans(this, kListeningInputs);
}

Inspection::FrameDutyCycle::~FrameDutyCycle() = default;

void Inspection::FrameDutyCycle::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    if (dependency == ConfigContext::in(this).scans())
        followScans(this, kListeningInputs);
    markDirty();
}

bool Inspection::FrameDutyCycle::recalculate()
{
    // Every shot listens for the round trip to the stop path, as the scan's
    // own duty cycle counts it; averaged shots each listen again.
    double active = 0.0;
    // Set first, so that each early exit below leaves 0 and not the previous percentage.
    mValue = datatype::Percent(0.0);
    for (const Scan* scan : scansOf(this)) {
        const double velocity = scan->paths().velocity()->value().value();
        // With 32 beams, 2 shots each, a stop path of 30 and a velocity of 6, one shot listens 2 *
        // 30 / 6 = 10 microseconds and the scan 640. The division comes before the velocity test;
        // floating point turns a velocity of 0 into infinity or NaN, and the test below discards
        // the result.
        const double listening = double(scan->elements().beamQty()->value().value())
            * scan->sampling().signalReprocessingQty()->value().value() * (2.0 * scan->paths().stopPath()->value().value() / velocity);
        // A scan without a sound velocity has no echo time.
        if (!(velocity > 0.0) || !std::isfinite(listening)) {
            mUndefined = undefinedReason(scan);
            return true;
        }
        active += listening;
    }
    const double rate = mInspection->maxEffectiveFrameRate()->value().value();
    mUndefined = reasonOf(mInspection->maxEffectiveFrameRate());
    // The listening time is set against the period of the reachable rate: 640 microseconds at 50
    // frames per second, a period of 20000, is 3.2 percent. A rate of 0 has no period and gives 0
    // without a division.
    if (mUndefined.isEmpty())
        mValue = datatype::Percent(rate > 0.0 ? finiteOrZero(active / (1000000.0 / rate) * 100.0) : 0.0);
    return true;
}

int Inspection::FrameDutyCycle::checkValue(QString& reason) const
{
    return isUndefined(this, mUndefined, reason) ? 0 : LeafOutput::checkValue(reason);
}

// --- encoded file size ---

Inspection::EncodedFileSize::EncodedFileSize(Inspection* inspection, const QString& name)
    : param::LeafOutput<datatype::DataSize>(inspection, name, true)
    , mInspection(inspection)
{
    param::Transaction guard(false);
    const ConfigContext& config = ConfigContext::in(inspection);
    // The setup is listed beside the two factors because isShown() depends on it.
    addDependency(config.encoders()->setup());
    addDependency(config.encoders()->frameQty());
    addDependency(inspection->frameSize());
}

Inspection::EncodedFileSize::~EncodedFileSize() = default;

bool Inspection::EncodedFileSize::isShown() const
{
    // Without encoding there is no grid of frames to count, so the leaf is hidden whatever the
    // base class says.
    return isEncoded(this) && param::LeafOutput<datatype::DataSize>::isShown();
}

bool Inspection::EncodedFileSize::recalculate()
{
    const double frames = ConfigContext::in(this).encoders()->frameQty()->value().value();
    const double size = mInspection->frameSize()->value().value();
    mUndefined = reasonOf(mInspection->frameSize());
    // 1000 frames of 2048 make 2048000. An undefined frame size gives 0 with its reason, and a
    // product that is not finite also reads 0.
    mValue = datatype::DataSize(mUndefined.isEmpty() ? finiteOrZero(frames * size) : 0.0);
    return true;
}

int Inspection::EncodedFileSize::checkValue(QString& reason) const
{
    return isUndefined(this, mUndefined, reason) ? 0 : LeafOutput::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::EncodedFileSize, param::LeafOutput<datatype::DataSize>)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::EncodedFileSize, param::LeafOutput<datatype::DataSize>, "EncodedFileSize",
                            "Data File Size", "Data File Size", "help/en/encoder_data_file_size.html",
                            "The resulting file size.")

// --- fastest encoding ---

Inspection::EncodingSpeedPhysicMax::EncodingSpeedPhysicMax(Inspection* inspection, const QString& name)
    : param::LeafOutput<datatype::Velocity>(inspection, name, true)
    , mInspection(inspection)
{
    param::Transaction guard(false);
    const ConfigContext& config = ConfigContext::in(inspection);
    addDependency(config.encoders()->setup());
    addDependency(config.encoders()->scanAxis()->step());
    addDependency(inspection->maxEffectiveFrameRate());
    // The stored velocity is a length per microsecond, far too small to read; the forced unit
    // presents it per second.
    forceUiUnit(param::UnitSecond);
}

Inspection::EncodingSpeedPhysicMax::~EncodingSpeedPhysicMax() = default;

bool Inspection::EncodingSpeedPhysicMax::isShown() const
{
    return isEncoded(this) && param::LeafOutput<datatype::Velocity>::isShown();
}

bool Inspection::EncodingSpeedPhysicMax::recalculate()
{
    const auto* stepLeaf = ConfigContext::in(this).encoders()->scanAxis()->step();
    const double step = stepLeaf->value().value();
    const double rate = mInspection->maxEffectiveFrameRate()->value().value();
    mUndefined = reasonOf(mInspection->maxEffectiveFrameRate());
    // A reason from the frame rate takes precedence, and the step is examined only when the rate
    // is defined. If the step leaf accepts its own non-finite value, the text below stands in, so
    // mUndefined is never empty in that case.
    if (mUndefined.isEmpty() && !std::isfinite(step)) {
        mUndefined = reasonOf(stepLeaf);
        if (mUndefined.isEmpty())
            mUndefined = QCoreApplication::translate("Inspection", "The scan axis step is not a finite length");
    }
    // One frame per grid step: 40 frames per second with a step of 0.5 is 20 length units per
    // second, stored as 0.00002 per microsecond.
    mValue = datatype::Velocity(mUndefined.isEmpty() ? finiteOrZero(rate * step / 1000000.0) : 0.0);
    return true;
}

int Inspection::EncodingSpeedPhysicMax::checkValue(QString& reason) const
{
    return isUndefined(this, mUndefined, reason) ? 0 : LeafOutput::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::EncodingSpeedPhysicMax, param::LeafOutput<datatype::Velocity>)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::EncodingSpeedPhysicMax, param::LeafOutput<datatype::Velocity>,
                            "EncodingSpeedPhysicMax", "Max Phys. Enc. Speed", "Max Physical Encoding Speed",
                            "help/en/encoder_max_enc_speed.html",
                            "Evaluation of the maximal encoding speed based on physics, when working at 100% duty "
                            "cycle.")

} // namespace zel::config
