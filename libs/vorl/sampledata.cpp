/*
 * Synthesises repeatable A-scans as signed 16-bit samples, keeping no state that changes between
 * calls. For the plate, fillLine turns the line number into a beam angle and path stretch, sums
 * the echoes in a buffer of doubles and adds noise. fillPitchCatch does the same for a probe pair,
 * but places its echoes in microseconds. Both clamp to SampleMax before the cast, so overlapping
 * echoes saturate instead of wrapping.
 */
#include "vorl/sampledata.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {
namespace vorl {

namespace {
constexpr double Pi = 3.14159265358979323846;

// One echo: a bipolar 5 MHz burst sampled at 100 MHz (20 samples a cycle).
void addEcho(double* line, double centre, double amplitude)
{
    // A burst is cut at the line's ends, and one wholly beyond them adds nothing: at 60 degrees
    // the second back-wall echo is centred on 180 + 2200 × 2 = 4580, so first is 4520 and last
    // 4095.
    const int first = std::max(0, int(centre) - SampleData::EchoHalfLength);
    const int last = std::min(int(SampleData::LineLength) - 1, int(centre) + SampleData::EchoHalfLength);
    for (int s = first; s <= last; ++s) {
        const double t = s - centre;
        line[s] += amplitude * SampleData::FullScreen * std::exp(-(t * t) / (2.0 * 12.0 * 12.0))
            * std::sin(2.0 * Pi * t / 20.0);
    }
}

// Repeatable noise without a library generator (xorshift of the position),
// under 2 % of full screen.
double noise(quint32 record, quint32 line, quint32 sample)
{
    // The last constant keeps x from being 0 when all three positions are 0, a value the shifts
    // could not change.
    quint32 x = record * 73856093u ^ line * 19349663u ^ sample * 83492791u ^ 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return (double(x % 2001u) / 1000.0 - 1.0) * 0.018 * SampleData::FullScreen;
}
} // namespace

double SampleData::angleOf(quint32 line)
{
    return std::min(std::fabs(double(line) - LineQty / 2.0), 70.0);
}

double SampleData::stretchOf(quint32 line)
{
    return 1.0 / std::cos(angleOf(line) * Pi / 180.0);
}

double SampleData::reflectorCentreLine(quint32 record)
{
    return LineQty / 2.0 - 40.0 + 10.0 * record;
}

double SampleData::reflectorSample(quint32 record, quint32 line)
{
    return InterfaceAt + (500.0 + 25.0 * record) * stretchOf(line);
}

double SampleData::reflectorAmplitude(quint32 record, quint32 line)
{
    const double off = std::fabs(double(line) - reflectorCentreLine(record));
    // Falls from 0.9 at the centre to 0.5 at 16 lines off, then straight to 0, which fillLine
    // takes as no echo.
    return off <= ReflectorHalfWidth ? ReflectorAmplitude - 0.4 * off / ReflectorHalfWidth : 0.0;
}

double SampleData::backWallSample(quint32 line)
{
    return InterfaceAt + BackWallPath * stretchOf(line);
}

double SampleData::peakOf(double amplitude)
{
    return amplitude * FullScreen * std::exp(-(5.0 * 5.0) / (2.0 * 12.0 * 12.0));
}

void SampleData::fillLine(quint32 record, quint32 line, qint16* samples)
{
    std::vector<double> values(LineLength, 0.0);
    const double angle = angleOf(line) * Pi / 180.0;
    const double stretch = stretchOf(line);
    addEcho(values.data(), InterfaceAt, InterfaceAmplitude);
    addEcho(values.data(), backWallSample(line), 0.8 - 0.25 * angle / (70.0 * Pi / 180.0));
    addEcho(values.data(), InterfaceAt + 2.0 * BackWallPath * stretch, 0.5);
    if (const double amplitude = reflectorAmplitude(record, line))
        addEcho(values.data(), reflectorSample(record, line), amplitude);
    for (quint32 s = 0; s < LineLength; ++s) {
        const double v = values[s] + noise(record, line, s);
        samples[s] = qint16(std::lround(std::clamp(v, -double(SampleMax), double(SampleMax))));
    }
}

double SampleData::pitchCatchTime(const PitchCatch& pair, double depth)
{
    const double half = pair.probeSpacing / 2.0;
    // Spacing 60, depth 40 and velocity 5 give 2 × 50 / 5 = 20 µs plus the delay. The velocity
    // must not be 0, which isSet checks.
    return pair.delay + 2.0 * std::sqrt(half * half + depth * depth) / pair.velocity;
}

double SampleData::tipDepth(const PitchCatch& pair, quint32 record)
{
    return pair.thickness * (0.5 + 0.04 * double(record % RecordQty));
}

double SampleData::samplePeriod(quint32 frequencyCode)
{
    static const double periods[5] = { 0.02, 0.016, 1.0 / 65.0, 0.01, 0.005 };
    return periods[std::min<quint32>(frequencyCode, 4)];
}

void SampleData::fillPitchCatch(
    quint32 record, const PitchCatch& pair, double firstTime, double step, quint32 count, qint16* samples)
{
    // The same 5 MHz burst as the file's echoes, in time rather than samples;
    // the back wall reflects with the opposite phase of the lateral wave.
    const struct
    {
        double time;
        double amplitude;
    } echoes[] = { { pitchCatchTime(pair, 0.0), LateralWaveAmplitude },
        { pitchCatchTime(pair, tipDepth(pair, record)), TipAmplitude },
        { pitchCatchTime(pair, pair.thickness), -PitchCatchBackWallAmplitude } };
    const double sigma = 0.08;
    for (quint32 k = 0; k < count; ++k) {
        const double t = firstTime + k * step;
        double v = 0.0;
        for (const auto& echo : echoes) {
            const double u = t - echo.time;
            // Beyond 5 sigma (0.4 µs) the envelope is under 4 millionths, less than one sample
            // step even at full screen.
            if (std::fabs(u) <= 5.0 * sigma)
                v += echo.amplitude * FullScreen * std::exp(-(u * u) / (2.0 * sigma * sigma))
                    * std::sin(2.0 * Pi * u * 5.0);
        }
        v += noise(record, 0, k);
        samples[k] = qint16(std::lround(std::clamp(v, -double(SampleMax), double(SampleMax))));
    }
}

} // namespace vorl
} // namespace zel
