/*
 * Converts scan, focal-law and encoder settings into the integer and bit-field records the device
 * takes, throwing an Exception where a checked value does not fit. The trigger mode decides
 * whether constantPrf computes a common pulse period; takeSpareShots then draws down the extra
 * shots left in that result, and the period can be passed on to scanSettings. scanBases codes the
 * focal laws of the scans into channel words, while gainCorrections gives the same per-law
 * corrections on their own. The functions keep no state between calls, apart from the ConstantPrf
 * the caller holds.
 */
#include "session/device/devicesetup.h"

#include "config/scans/sampleaxis.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/configenums.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::session::devicesetup {

namespace {

using ST = enums::Scan::Type;

QString tr(const char* text)
{
    // The context lupdate gives the tr() calls of this namespace.
    return QCoreApplication::translate("zel::session::devicesetup", text);
}

// Truncates towards zero, so callers round first. NaN becomes 0 and values out of range stop at
// the limits, because converting them directly is undefined behaviour in C++.
qint32 clampToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// Round half away from zero.
double roundAway(double v)
{
    // Negative values are mirrored before the floor: -2.5 gives -3, where floor(v + 0.5) alone
    // would give -2.
    return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

// A channel word holds the active flag in bit 15, the multiplexer position in bits 12 to 14 and
// the delay in bits 0 to 11. Position 2 with delay 100 is 0xA064.
constexpr quint16 kActive = 0x8000;
constexpr quint16 kDelayMask = 0x0FFF;

int muxOf(quint16 word)
{
    return (word >> 12) & 7;
}

// Both fields are masked, so a delay of 4096 would silently become 0; computed delays must pass
// checkChannel first.
quint16 channelWord(int mux, int delay)
{
    return quint16(kActive | ((mux & 7) << 12) | (delay & kDelayMask));
}

// Checks that a delay and an element fit their fields before they are coded.
void checkChannel(int delay, unsigned element, unsigned channels, int law, const char* table)
{
    if (delay < 0 || delay > int(kDelayMask))
        throw Exception(tr("The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.")
                            .arg(QLatin1String(table))
                            .arg(law)
                            .arg(delay),
            Exception::SeverityError);
    // Eight positions on each channel bound the element number: with 64 channels, 511 is the last
    // one accepted. The number is unsigned, so a negative sum made by the caller arrives as a huge
    // value and is refused here too.
    if (element >= 8 * channels)
        throw Exception(
            tr("Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer "
               "positions.")
                .arg(element)
                .arg(law)
                .arg(channels),
            Exception::SeverityError);
}

// Builds the single law of a scan without phased array: transmit and receive both use channel word
// 0 with no delay, and the connector and crystal arrangement go into the receive multiplexer
// position.
void conventionalLaw(const Scan& scan, vorl::Beam& law)
{
    law.tx.reset();
    law.rx.reset();
    law.gainCorrection = 0;
    law.delay = 0;
    law.tx[0] = channelWord(0, 0);
    // Bit 0 selects connector 1 and bit 1 stands for pitch-catch or a dual crystal, so pitch-catch
    // on connector 1 gives position 3.
    const int mux = (scan.txConnector == 1 ? 1 : 0) | (scan.pitchCatch || scan.txMonoDualCrystal ? 2 : 0);
    law.rx[0] = channelWord(mux, 0);
    law.rxCount = 1;
}

// Law i's sensitivity correction in tenths of a decibel, halves away from
// zero; 0 for a law the table does not reach.
qint32 gainCorrection(const Scan& scan, int i)
{
    return i < scan.sensitivityCorrection.size() ? clampToInt(roundAway(scan.sensitivityCorrection.at(i) * 10.0)) : 0;
}

// Codes the laws in two passes: the first writes the words of the elements in use and reconciles
// transmit with receive, the second gives the idle channels of a linear scan a receive position. n
// must not be 0, since it divides the element numbers; scanBases checks that before the call.
void phasedArrayLaws(const Scan& scan, unsigned n, bool fullAperturePr, QVector<vorl::Beam>& laws)
{
    const double f = scan.acquisitionFreq;
    for (int i = 0; i < laws.size(); ++i) {
        vorl::Beam& law = laws[i];
        // Laws beyond the end of the focal-law list are built from a default FocalLaw instead of
        // reading out of range.
        const FocalLaw focal = i < scan.focalLaws.size() ? scan.focalLaws.at(i) : FocalLaw();
        // The four delays are summed before rounding, so their fractions are not lost one by one.
        // With f at 1e8, a sum of 1000 gives 100.
        law.delay = clampToInt(
            (focal.txDelay1 + focal.txDelay2 + focal.rxDelay1 + focal.rxDelay2) / 1e9 * f + 0.5);
        law.gainCorrection = gainCorrection(scan, i);
        law.tx.reset();
        for (int j = 0; j < focal.txElements.size(); ++j) {
            const int d = focal.txElements.at(j);
            // A negative delay leaves the element out, but j still advances, so the elements after
            // it keep their numbers.
            if (d < 0)
                continue;
            const unsigned e = unsigned(scan.txFirstElement + j);
            // One unit is 1/4e8 of a second: a delay of 100 becomes 40 units. The receive delays
            // below use 4 * f instead and so follow the acquisition frequency.
            const int delay = int(d / 1e9 * 4e8 + 0.5);
            checkChannel(delay, e, n, i, "transmit");
            // The remainder is the device channel and the quotient its multiplexer position: with
            // 64 channels, element 70 is channel 6 at position 1. Elements 64 apart therefore meet
            // on one channel, and the later one replaces the earlier.
            const int word = int(e % n);
            if (law.tx[word] & kActive)
                logger::error(QStringLiteral("TX Config channel %1 is used more than once in FL %2. Overwritting ...")
                                  .arg(word)
                                  .arg(i));
            law.tx[word] = channelWord(int(e / n), delay);
        }
        law.rx.reset();
        int count = 0;
        for (int j = 0; j < focal.rxElements.size(); ++j) {
            const int d = focal.rxElements.at(j);
            if (d < 0)
                continue;
            const unsigned e = unsigned(scan.rxFirstElement + j);
            const int delay = int(d / 1e9 * 4.0 * f + 0.5);
            checkChannel(delay, e, n, i, "receive");
            const int word = int(e % n);
            if (law.rx[word] & kActive)
                logger::error(QStringLiteral("RX Config channel %1 is used more than once. Overwritting ...").arg(word));
            law.rx[word] = channelWord(int(e / n), delay);
            ++count;
        }
        law.rxCount = count;
        // Without the full-aperture option a channel has to transmit and receive at the same
        // multiplexer position.
        if (!fullAperturePr) {
            for (int c = 0; c < int(n) && c < vorl::ChannelArray::Size; ++c) {
                const quint16 tx = law.tx[c];
                if (!(tx & kActive))
                    continue;
                const quint16 rx = law.rx[c];
                if (!(rx & kActive)) {
                    // A channel that only transmits gets the transmit position in its receive word
                    // too; the active bit stays clear, so it still does not receive.
                    law.rx[c] = quint16((rx & ~(7 << 12)) | (muxOf(tx) << 12));
                } else if (muxOf(rx) != muxOf(tx)) {
                    logger::error(QStringLiteral("*** Channel %1 used for transmit and receive on a different mux. "
                                                 "Disabling transmit. ***")
                                      .arg(c));
                    // Receiving wins the conflict: just the active bit of the transmit word is
                    // cleared.
                    law.tx[c] = quint16(tx & ~kActive);
                }
            }
        }
    }
    if (scan.type == ST::Linear && !scan.pitchCatch) {
        // The position lives outside the loop over the laws, so a law without an active channel
        // takes over the last position of the law before it, or 0 at the start.
        int position = 0;
        for (vorl::Beam& law : laws) {
            // Finds the first active channel's position, which the idle channels before it will
            // take.
            for (int c = 0; c < vorl::ChannelArray::Size; ++c) {
                if ((law.tx[c] | law.rx[c]) & kActive) {
                    position = muxOf(law.rx[c]);
                    break;
                }
            }
            // Idle channels copy the position of the nearest active channel below them. With
            // channel 2 at position 1 and channel 5 at position 2, channels 0, 1, 3 and 4 get 1
            // and those from 6 on get 2.
            for (int c = 0; c < vorl::ChannelArray::Size; ++c) {
                if ((law.tx[c] | law.rx[c]) & kActive)
                    position = muxOf(law.rx[c]);
                else
                    law.rx[c] = quint16((law.rx[c] & ~(7 << 12)) | (position << 12));
            }
        }
    }
}

} // namespace

// Fixed-point form used for the encoder positions and steps: 12.3456 becomes 12346.
qint32 toThousandths(double value)
{
    return clampToInt(roundAway(value * 1000.0));
}

// Encoded set-ups give 4 or 3, time-based ones 5 or 1. constantPrf computes a period for 4 and 5
// and returns its result as constructed for the others.
int triggerMode(int encoderSetup, int encoderTrigger, int paut)
{
    if (encoderSetup != enums::Encoder::Setup::TimeBased)
        return encoderTrigger == enums::Encoder::Trigger::PRF ? 4 : 3;
    return paut == enums::PAUT::UT ? 5 : 1;
}

// In mode 4 the first scan's period serves all. In mode 5 the longest period does, and time left
// in the frame becomes extra shots or, without a single-shot scan to take them, a longer period.
// At 100 frames per second the frame is 10000 microseconds; 3 shots of 1000 leave 7000, which
// gives 7 extra shots or a period of 3333.3.
ConstantPrf constantPrf(int trigMode, const QVector<PrfScan>& scans, double maxFrameRate)
{
    ConstantPrf result;
    if (trigMode == 4) {
        if (scans.isEmpty())
            throw Exception(
                tr("The scan list is empty: no pulse repetition period."), Exception::SeverityFatal);
        result.period = scans.first().actualPrfPeriod;
    } else if (trigMode == 5) {
        double p = 0.0;
        for (const PrfScan& scan : scans) {
            if (scan.signalReprocessingQty == 1)
                ++result.singleShotScans;
            p = std::max(p, scan.actualPrfPeriod);
        }
        if (!(maxFrameRate > 0.0))
            throw Exception(tr("The maximum frame rate must be above 0."), Exception::SeverityError);
        // An empty scan list also ends here with p still 0, so neither p nor the shot count can be
        // a zero divisor below.
        if (!(p > 0.0))
            throw Exception(tr("The pulse repetition period must be above 0."), Exception::SeverityError);
        const double frame = 1e6 / maxFrameRate;
        double shots = 0.0;
        // The averaging setting is an exponent: 3 means 8 shots, and 0 or less means one.
        for (const PrfScan& scan : scans)
            shots += std::ldexp(1.0, std::max(0, scan.averaging));
        const double rest = frame - shots * p;
        if (rest > 0.0) {
            if (result.singleShotScans != 0)
                result.extraShots = clampToInt(rest / p);
            else
                p = frame / shots;
        }
        result.period = p;
    }
    return result;
}

// Gives one single-shot scan its share and takes it off the rest, returning the scan's total with
// its own shot, or 0 when nothing is left to share. The division rounds down, so the remainder
// falls to later calls: 7 extra shots over 2 scans return 4, then 5.
int takeSpareShots(ConstantPrf& prf)
{
    if (prf.extraShots < 1 || prf.singleShotScans < 1)
        return 0;
    const int n = std::min(prf.extraShots / prf.singleShotScans, prf.extraShots);
    prf.extraShots -= n;
    prf.singleShotScans -= 1;
    return n + 1;
}

vorl::EncoderConfig encoderRecord(const Encoders& encoders)
{
    vorl::EncoderConfig record;
    if (encoders.setup == enums::Encoder::Setup::TimeBased)
        return record;
    // Sets everything but trigEnabled, which differs between the axes: the scan axis triggers, the
    // index axis does not.
    auto fill = [](vorl::EncoderAxisConfig& axis, const EncoderAxis& from) {
        axis.enabled = 1;
        axis.invert = from.invert ? 1 : 0;
        axis.type = from.type;
        axis.tickWidth = from.tickWidth * 1000.0;
        axis.resetPosition = toThousandths(from.resetPositionTo);
        axis.start = toThousandths(from.start);
        axis.step = toThousandths(from.step);
    };
    record.powered = 1;
    fill(record.scanAxis, encoders.scan);
    record.scanAxis.trigEnabled = 1;
    if (encoders.setup == enums::Encoder::Setup::ScanAndIndexAxes) {
        fill(record.indexAxis, encoders.index);
        record.indexAxis.trigEnabled = 0;
        // A manual index axis has no encoder type of its own to send, so it borrows the scan
        // axis's type, and a tick width of 0 keeps it from counting travel.
        if (encoders.index.type == enums::Encoder::Type::Manual) {
            record.indexAxis.type = encoders.scan.type;
            record.indexAxis.tickWidth = 0.0;
        }
    }
    return record;
}

// Carries just the power switch; the axes stay as the record constructs them.
vorl::EncoderConfig encoderPowerRecord(bool encoded)
{
    vorl::EncoderConfig record;
    record.powered = encoded ? 1 : 0;
    return record;
}

QVector<vorl::ScanBaseConfig> scanBases(const QVector<Scan>& scans, unsigned channels, bool fullAperturePr)
{
    QVector<vorl::ScanBaseConfig> result;
    // One record serves all scans: what a scan does not set keeps the
    // previous scan's value.
    vorl::ScanBaseConfig record;
    // These values hold for the first scan wherever it gives no valid setting of its own.
    record.digitizingFrequency = 3;
    record.phasedArray = 0;
    record.signalRectification = 0;
    record.subSamplingMinusOne = 0;
    record.samplesPerBeam = 0;
    record.startAngle = 30.0f;
    record.angularResolution = 0.5f;
    record.beams.resize(1);
    for (const Scan& scan : scans) {
        if (scan.beamQty < 1)
            throw Exception(tr("Scan %1 has no focal law.").arg(scan.index), Exception::SeverityError);
        record.beams.resize(scan.beamQty);
        // The factor is stored less one in 8 bits, so 1 to 256 becomes 0 to 255; 0 would wrap to
        // 255.
        if (scan.samplesPerBeam < 0 || scan.subSampling < 1 || scan.subSampling > 256)
            throw Exception(tr("Scan %1 has an invalid sampling.").arg(scan.index), Exception::SeverityError);
        record.samplesPerBeam = quint32(scan.samplesPerBeam);
        record.subSamplingMinusOne = quint8(scan.subSampling - 1);
        // A clock outside 0 to 4 is not an error: the value already in the record stays. The
        // rectification below works the same way.
        if (scan.clock >= 0 && scan.clock <= 4)
            record.digitizingFrequency = quint32(scan.clock);
        if (scan.rectification >= 0 && scan.rectification <= 3)
            record.signalRectification = quint32(scan.rectification);
        if (scan.type == ST::Conventional || scan.type == ST::TOFD) {
            record.phasedArray = 0;
            conventionalLaw(scan, record.beams[0]);
        } else {
            // Conventional and TOFD scans never get here, so a device without phased-array
            // channels can still run them.
            if (channels == 0)
                throw Exception(tr("The device has no phased-array channel."), Exception::SeverityMissing);
            record.phasedArray = 1;
            phasedArrayLaws(scan, channels, fullAperturePr, record.beams);
            if (scan.type == ST::Sectorial) {
                record.startAngle = scan.startAngle;
                record.angularResolution = scan.angularResolution;
            } else {
                // Other phased-array scans have one angle for all laws, and the angular resolution
                // is left untouched.
                record.startAngle = scan.angle;
            }
        }
        result.append(record);
    }
    return result;
}

// Yields the same tenths of a decibel that phasedArrayLaws writes into the laws, one entry per
// beam. Conventional and TOFD scans have none and return an empty list.
QVector<qint32> gainCorrections(const Scan& scan)
{
    QVector<qint32> tenths;
    if (scan.type == ST::Conventional || scan.type == ST::TOFD)
        return tenths;
    tenths.reserve(std::max(scan.beamQty, 0));
    for (int i = 0; i < scan.beamQty; ++i)
        tenths.append(gainCorrection(scan, i));
    return tenths;
}

vorl::ScanConfig scanSettings(const Scan& scan, double constantPeriod)
{
    if (!(scan.velocity > 0.0))
        throw Exception(
            tr("The velocity of scan %1 must be above 0.").arg(scan.index), Exception::SeverityError);
    const double f = scan.acquisitionFreq;
    // Truncates, so callers round where it matters. The negated comparison also refuses NaN, which
    // a plain v < 0.0 would let through.
    auto unsignedField = [&](double v, const char* what) {
        if (!(v >= 0.0) || v > double(std::numeric_limits<quint32>::max()))
            throw Exception(tr("The %1 of scan %2 cannot be given to the device.")
                                .arg(QLatin1String(what))
                                .arg(scan.index),
                Exception::SeverityError);
        return quint32(v);
    };
    vorl::ScanConfig c;
    c.startDelay = unsignedField(
        config::SampleAxis::deviceStartDelay(scan.startPath, scan.velocity, scan.delayOffset, f), "start delay");
    c.selections = scan.filterSelections;
    c.smoothing = unsignedField(scan.smoothing, "smoothing");
    c.signalReprocessing = unsignedField(scan.signalReprocessing, "signal reprocessing");
    c.repeatQty = unsignedField(scan.signalReprocessingQty, "signal reprocessing quantity");
    c.rejectMode = unsignedField(scan.rejectMode, "reject mode");
    // The factor 0.005 divides by 200: a threshold of 200 gives the full 32752 and 100 gives
    // 16376. The contouring decay uses the same scale.
    c.rejectThreshold = unsignedField(qRound(scan.rejectThreshold * 32752 * 0.005), "reject threshold");
    c.scalingOff = scan.scaling ? 0 : 1;
    c.iftActive = scan.iftActive ? 1 : 0;
    c.contouringEnabled = scan.contouringEnabled ? 1 : 0;
    c.contouringDecay = unsignedField(qRound(scan.contouringDecayRate * 32752 * 0.005), "contouring decay");
    // Tenths of a decibel, rounded: 34.56 becomes 346.
    c.gain = unsignedField(std::trunc(scan.gain * 10.0 + 0.5), "gain");
    c.pulseWidth = scan.pulseType == 1 ? scan.pulseWidth / 1e6 : 0.0;
    // A constant period, in microseconds, overrides the scan's own repetition frequency: 500 gives
    // 0.0005 seconds. With 0 the frequency decides and must then be above 0.
    if (constantPeriod > 0.0) {
        c.minBeamPeriod = constantPeriod / 1e6;
    } else {
        if (!(scan.prf > 0.0))
            throw Exception(tr("The pulse repetition frequency of scan %1 must be above 0.").arg(scan.index),
                Exception::SeverityError);
        c.minBeamPeriod = 1.0 / scan.prf;
    }
    // Start and range are rounded to samples separately, so the gate's length in samples does not
    // vary with its start. At 1e8 samples per second, a start of 10 and a range of 5 microseconds
    // give samples 1000 and 1500.
    const double start = std::trunc(scan.iftGateStart / 1e6 * f + 0.5);
    c.iftStartSample = unsignedField(start, "interface gate start");
    c.iftEndSample = unsignedField(start + std::trunc(scan.iftGateRange / 1e6 * f + 0.5), "interface gate end");
    c.iftThreshold = scan.iftGateThreshold / 200.0;
    c.iftGateType = quint8(scan.iftGateType);
    c.frequency = scan.frequency;
    if (scan.type == ST::TOFD) {
        // The wedges' delay is the part of the start delay beyond the path.
        c.pitchCatch.probeSpacing = scan.probeCenterSpacing;
        c.pitchCatch.thickness = scan.partThickness;
        c.pitchCatch.velocity = scan.velocity;
        c.pitchCatch.delay = scan.delayOffset;
    }
    return c;
}

} // namespace zel::session::devicesetup
