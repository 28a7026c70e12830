#pragma once

// Where the digitiser puts the samples of one A-scan along the sound path.
// Every reading that turns a sample index into a path (a cursor, a gate, an
// axis, the S-scan's grid) goes through this, so they agree with each other
// and with the device.

namespace zel::config {

class Scan;

class SampleAxis
{
public:
    SampleAxis() = default;
    SampleAxis(double start, double spacing)
        : mStart(start)
        , mSpacing(spacing)
    {
    }
    // The axis of a scan as it is set up now: the device's clock, the
    // sub-sampling ratio, the velocity and the start delay the device
    // really applies. A scan without a clock or a velocity falls back on
    // its range over its sample count.
    static SampleAxis of(const Scan* scan);
    // The axis of a window known only by its start path, range path (mm)
    // and sample count: the range over the count. What a scan without a
    // clock or a velocity falls back on.
    static SampleAxis ofWindow(double startPath, double rangePath, unsigned sampleQty);
    // The device's start delay, in clock periods: the start path's two-way
    // time plus the delay offset (µs), rounded to a whole period of the
    // clock frequency (Hz). The device cannot start between two periods.
    static double deviceStartDelay(double startPath, double velocity, double delayOffset, double frequency);

    // The sound path (mm) of the first sample.
    double start() const { return mStart; }
    // The sound path (mm) from one sample to the next.
    double spacing() const { return mSpacing; }
    // The path of a sample index, fractional or not.
    double pathOf(double sample) const { return mStart + sample * mSpacing; }
    // The fractional sample index of a path; 0 without a spacing.
    double sampleAt(double path) const { return mSpacing != 0.0 ? (path - mStart) / mSpacing : 0.0; }
    // `sample`, or the last sample before it whose path is not past `path`
    // (0 at the least): where a gate that ends at the range end stops, as
    // the device's samples need not end exactly on it.
    int lastSampleWithin(int sample, double path) const
    {
        while (sample > 0 && pathOf(sample) > path)
            --sample;
        return sample;
    }
    // How far along a window from startPath over rangePath (mm) a sample
    // lies, 0 at its start and 1 at its end: where on a beam's segment the
    // sample is; 0 without a range.
    double fractionOf(double sample, double startPath, double rangePath) const
    {
        return rangePath != 0.0 ? (pathOf(sample) - startPath) / rangePath : 0.0;
    }

    // Where the samples lie along a beam's segment drawn over a window:
    // sample s at first + s x step of the way from its start to its end.
    struct Along
    {
        double first = 0.0;
        double step = 0.0;
        double at(double sample) const { return first + sample * step; }
    };
    Along alongWindow(double startPath, double rangePath) const
    {
        return { fractionOf(0.0, startPath, rangePath), rangePath != 0.0 ? mSpacing / rangePath : 0.0 };
    }

private:
    double mStart = 0.0;
    double mSpacing = 0.0;
};

} // namespace zel::config
