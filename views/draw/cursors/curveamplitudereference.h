#pragma once

namespace zel {
namespace datasource {
class Slice;
}
} // namespace zel

// What a gate asks of the DAC or DGS cursor of its view to express its peak
// against the sizing curve. The gate calls it on the view's thread, under the
// view's data lock; the curve cursor reads the curve inside a transaction.
class CurveAmplitudeReference
{
public:
    virtual ~CurveAmplitudeReference() = default;

    // The amplitude of samples[offset + index] in percent of the curve at
    // index; 0 when there is no curve, the index or sample is out of range,
    // or the curve has no positive value there.
    virtual double amplitudeInCurvePercent(const zel::datasource::Slice& samples, int index, int offset) = 0;
    // Whether the view's focal law has a curve, as this frame reads it. A
    // gate reads its peak against the curve wherever the law has one (with
    // no figure where the curve gives no value: before its first point,
    // after its last), and against the scan's reference amplitude only where
    // it has none: never against two references under one label.
    virtual bool hasCurve() = 0;
};
