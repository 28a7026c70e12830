#include "vorl/emu.h"

#include "vorl/encoderwidgetcontroller.h"
#include "vorl/sampledata.h"

#include "dorvutils/exception.h"

#include <QMetaObject>
#include <QRecursiveMutex>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zel {
namespace vorl {

namespace {
using namespace std::chrono_literals;

void queueToController(const char* slot)
{
    QMetaObject::invokeMethod(emu::EncoderWidgetController::instance(), slot, Qt::QueuedConnection);
}

// The sample file holds the RF signal; a unit hands each scan's samples as
// its rectification makes them: 1 "Full" the magnitude, 2 "Unipolar+" the
// positive half-waves, 3 "Unipolar-" the negative ones turned upwards, so
// that no rectified sample is negative; 0 "None" the RF signal itself.
qint16 rectified(qint16 v, quint32 rectification)
{
    const int x = v;
    switch (rectification) {
    case 1:
        return qint16(std::min(std::abs(x), SampleData::SampleMax));
    case 2:
        return qint16(std::min(std::max(x, 0), SampleData::SampleMax));
    case 3:
        return qint16(std::min(std::max(-x, 0), SampleData::SampleMax));
    default:
        return v;
    }
}

// The sample file stands for what the unit hears at the recorded gain: a
// beam whose gain (the scan's, its correction and the gain table's, in
// tenths of a decibel) differs from it hears its echoes that much louder or
// softer, until the digitiser's full scale.
double amplitudeFactor(double tenthsOverRecorded)
{
    return tenthsOverRecorded == 0.0 ? 1.0 : std::pow(10.0, tenthsOverRecorded / 200.0);
}

qint16 amplified(qint16 v, double factor)
{
    const double x = std::round(v * factor);
    return qint16(std::clamp(x, -double(SampleData::SampleMax), double(SampleData::SampleMax)));
}

// The amplification of one beam: one factor, or one per sample of the beam
// where a gain table shapes it.
class BeamGain
{
public:
    BeamGain(const ScanEntry& entry, quint32 beam, qint64 sampleQty)
    {
        const double flat = double(qint64(entry.config.gain) - SampleData::RecordedGainTenths)
            + double(entry.base.beams.at(int(beam)).gainCorrection);
        mFactor = amplitudeFactor(flat);
        const GainTable* table = entry.gainTable.data();
        if (!table || table->records(int(beam)).isEmpty())
            return;
        // The table counts raw samples: the A-scan's times its sub-sampling.
        const quint32 step = quint32(entry.base.subSamplingMinusOne) + 1;
        mFactors.resize(size_t(sampleQty));
        for (qint64 k = 0; k < sampleQty; ++k)
            mFactors[size_t(k)] = amplitudeFactor(flat + table->tenthsAt(int(beam), quint32(k) * step));
    }
    // The factor of the beam's sample k.
    double at(qint64 k) const { return mFactors.empty() ? mFactor : mFactors[size_t(k)]; }
    bool isUnity() const { return mFactors.empty() && mFactor == 1.0; }

private:
    double mFactor = 1.0;
    std::vector<double> mFactors;
};

// Copies count samples into a beam block from its sample `first` on,
// amplified as the beam's gain makes them and rectified.
void copySamples(char* to, const qint16* from, qint64 count, quint32 rectification, const BeamGain& gain,
    qint64 first = 0)
{
    const bool raw = rectification == 0 || rectification > 3;
    if (raw && gain.isUnity()) {
        std::memcpy(to, from, size_t(2 * count));
        return;
    }
    for (qint64 k = 0; k < count; ++k) {
        const double factor = gain.at(first + k);
        qint16 v = factor == 1.0 ? from[k] : amplified(from[k], factor);
        if (!raw)
            v = rectified(v, rectification);
        std::memcpy(to + 2 * k, &v, 2);
    }
}
} // namespace

Emu::Emu(const QString& name, const QString& hwName)
    : Master(name, hwName)
{
}

Emu::~Emu()
{
    // The thread uses this object's file and ring: stop it first.
    shutDownAcquisition();
    {
        QMutexLocker lock(&emu::positionMutex());
        emu::scanAxisPosition() = nullptr;
        emu::indexAxisPosition() = nullptr;
    }
    queueToController("hideWidget");
}

void Emu::release()
{
    Master::release();
    // The file that held the device is gone: the encoder window goes with it
    // instead of moving positions nobody reads. A window bound to another
    // device stays.
    bool bound = false;
    {
        QMutexLocker lock(&emu::positionMutex());
        if (emu::scanAxisPosition() == &mScanPosition) {
            emu::scanAxisPosition() = nullptr;
            bound = true;
        }
        if (emu::indexAxisPosition() == &mIndexPosition) {
            emu::indexAxisPosition() = nullptr;
            bound = true;
        }
    }
    if (bound)
        queueToController("hideWidget");
}

QString Emu::typeName() const
{
    static const QString name = QStringLiteral("emu");
    return name;
}

unsigned Emu::activePaChannelQty() const
{
    return hwName() == QLatin1String("mirel32128") ? 32 : 16;
}

void Emu::setEncoderConfig(const EncoderConfig& config)
{
    Master::setEncoderConfig(config);
    mScanPosition.store(config.scanAxis.resetPosition);
    mIndexPosition.store(config.indexAxis.resetPosition);
    queueToController("sync");
}

void Emu::setEncoderPositions(const int* scanPosition, const int* indexPosition)
{
    if (scanPosition)
        mScanPosition.store(*scanPosition);
    if (indexPosition)
        mIndexPosition.store(*indexPosition);
    queueToController("sync");
}

void Emu::encoderPositions(int* scanPosition, int* indexPosition)
{
    if (scanPosition)
        *scanPosition = mScanPosition.load();
    if (indexPosition)
        *indexPosition = mIndexPosition.load();
}

void Emu::updateFrameLayout()
{
    Master::updateFrameLayout();
    if (status() == Idle)
        mFrameDurationMs = int(1000.0 * mFrameDuration + 0.5);
}

void Emu::beginTrig()
{
    if (status() != Idle)
        return Master::beginTrig(); // raises before the file is touched
    if (!mRawFile.open())
        throw zel::Exception(QStringLiteral("Error opening RAW data file."), zel::Exception::SeverityFatal);
    try {
        mFrames.resize(bufferFrameQty());
        mBuilder.reset();
        mFrameTimer.start();
        mPendingEncoderFrame = false;
        Master::beginTrig();
    } catch (...) {
        mRawFile.close();
        throw;
    }
    const EncoderConfig config = encoderConfig();
    {
        QMutexLocker lock(&emu::positionMutex());
        emu::scanAxisPosition() = config.scanAxis.enabled ? &mScanPosition : nullptr;
        emu::indexAxisPosition() = config.indexAxis.enabled ? &mIndexPosition : nullptr;
    }
    queueToController(config.scanAxis.enabled || config.indexAxis.enabled ? "showWidget" : "hideWidget");
}

void Emu::acquisitionEnded()
{
    mRawFile.close();
    mBuilder.reset(); // its records came from the closed mapping
}

quint32 Emu::recordFor(quint32 counter, quint32 recordQty)
{
    // The last record is never read: kept as recorded files expect.
    return recordQty <= 1 ? 0 : quint32((quint64(counter) + 1) % (recordQty - 1));
}

void Emu::buildFrame(QByteArray& frame, const RawDataFile& file, const QVector<ScanEntry>& scans, quint32 counter,
    qint32 scanPosition, qint32 indexPosition, quint64 interval)
{
    quint64 size = 0;
    for (const ScanEntry& entry : scans)
        size += ScanHeader::partSize(
            quint64(entry.base.beams.size()), entry.base.samplesPerBeam, entry.base.subSamplingMinusOne);
    // Slots are reused: resizing to the same size keeps the buffer. Only
    // the bytes no header or sample copy writes are cleared below.
    frame.resize(int(size));

    const quint32 record = recordFor(counter, file.recordQty());
    const qint16* samples = file.isOpen() ? file.record(record) : nullptr;
    const qint64 recordSamples = qint64(file.lineQty()) * file.lineLength();
    char* part = frame.data();
    for (int i = 0; i < scans.size(); ++i) {
        const ScanEntry& entry = scans.at(i);
        const ScanHeader header = FrameBuilder::header(scans, i, counter, scanPosition, indexPosition, interval);
        header.write(part);

        const qint64 samplesOut = header.samplesOut();
        const qint64 firstLine = qint64(file.lineQty() / 2) + qint64(std::trunc(entry.base.startAngle));
        char* blocks = part + ScanHeader::Size + quint64(ScanHeader::BeamHeaderSize) * header.beamQty;
        std::memset(part + ScanHeader::Size, 0, size_t(blocks - part - ScanHeader::Size));
        if (!samples)
            std::memset(blocks, 0, size_t(part + header.partSize() - blocks));
        if (entry.config.pitchCatch.isSet()) {
            const double step = SampleData::samplePeriod(entry.base.digitizingFrequency);
            std::vector<qint16> line(static_cast<size_t>(samplesOut));
            for (quint32 b = 0; b < header.beamQty; ++b) {
                SampleData::fillPitchCatch(record, entry.config.pitchCatch, entry.config.startDelay * step,
                    step * (entry.base.subSamplingMinusOne + 1), quint32(samplesOut), line.data());
                copySamples(blocks + 2 * b * samplesOut, line.data(), samplesOut, header.signalRectification,
                    BeamGain(entry, b, samplesOut));
            }
            part += header.partSize();
            continue;
        }
        for (quint32 b = 0; b < header.beamQty && samples; ++b) {
            // Only the part of the source range inside the record is copied;
            // the rest of the beam is zero.
            const qint64 from = (firstLine + b) * qint64(file.lineLength()) + qint64(entry.config.startDelay);
            const qint64 begin = std::max<qint64>(from, 0);
            const qint64 end = std::min<qint64>(from + samplesOut, recordSamples);
            char* beam = blocks + 2 * b * samplesOut;
            if (begin < end) {
                std::memset(beam, 0, size_t(2 * (begin - from)));
                copySamples(beam + 2 * (begin - from), samples + begin, end - begin, header.signalRectification,
                    BeamGain(entry, b, samplesOut), begin - from);
                std::memset(beam + 2 * (end - from), 0, size_t(2 * (from + samplesOut - end)));
            } else {
                std::memset(beam, 0, size_t(2 * samplesOut));
            }
        }
        part += header.partSize();
    }
}

void Emu::limitFrames(quint64 allowed)
{
    changeAndWake([&] {
        mAllowed.store(allowed);
        mLimited.store(true);
    });
}

void Emu::allowFrames(quint64 more)
{
    changeAndWake([&] { mAllowed.fetch_add(more); });
}

void Emu::unlimitFrames()
{
    changeAndWake([&] {
        mLimited.store(false);
        mAllowed.store(0);
    });
}

void Emu::waitForAllowedFrame()
{
    waitUntilReady([this] { return !mLimited.load() || mAllowed.load() > 0; });
}

void Emu::spendAllowedFrame()
{
    changeAndWake([this] {
        if (mLimited.load() && mAllowed.load() > 0)
            mAllowed.fetch_sub(1);
    });
}

bool Emu::acquireFrame()
{
    // A limited device spends an allowed frame only on a frame that gets its
    // slot: one the reader's hold skips is made again.
    waitForAllowedFrame();
    if (!reserveNextSlot())
        return false;
    spendAllowedFrame();
    const quint64 latest = mLatestCompletedFrameId;
    const quint64 interval = latest == 0 ? 0 : quint64(mFrameTimer.elapsed());
    mFrameTimer.restart();
    mBuilder.build(mFrames[size_t(latest % bufferFrameQty())], mRawFile, scans(), quint32(latest),
        mScanPosition.load(), mIndexPosition.load(), interval);
    return true;
}

void Emu::publish()
{
    if (!hasReservedFrame())
        return;
    publishReservedFrame(frameAt(unsigned(mLatestCompletedFrameId % bufferFrameQty())));
}

void Emu::completeFrame(int timeoutMs)
{
    if (isPaused())
        mPendingEncoderFrame = false;
    waitWhilePaused();
    QElapsedTimer local;
    local.start();
    const qint64 elapsed = mFrameTimer.elapsed();
    if (elapsed < mFrameDurationMs)
        sleepFor(std::chrono::milliseconds(mFrameDurationMs - elapsed + mRandom.next() % 3));

    const int mode = trigMode();
    if (mode == 3 || mode == 4) {
        if (mPendingEncoderFrame) {
            mPendingEncoderFrame = false;
            publish();
            return;
        }
        // An allowed frame is the encoder's trigger.
        if (mLimited.load()) {
            acquireFrame();
            publish();
            return;
        }
        if (double(mRandom.next()) / RandomSource::Max < 0.15) {
            acquireFrame();
            publish();
            return;
        }
        if (local.elapsed() < timeoutMs)
            sleepFor(std::chrono::milliseconds(timeoutMs - local.elapsed()));
        mPendingEncoderFrame = true;
        throw TriggerTimeout();
    }
    if (mode == 5)
        acquireFrame();
    publish();
}

void Emu::waitPeriod(double seconds)
{
    checkStop();
    // Below the millisecond too: a short period is still a sleep, not a spin.
    const qint64 left = qint64(seconds * 1e9) - mFrameTimer.nsecsElapsed();
    if (left > 0)
        sleepFor(std::chrono::nanoseconds(left));
    checkStop();
}

FrameData Emu::frameAt(unsigned slot)
{
    if (slot >= mFrames.size())
        return FrameData();
    const QByteArray& bytes = mFrames[slot];
    return FrameData(bytes.constData(), quint32(bytes.size()));
}

} // namespace vorl
} // namespace zel
