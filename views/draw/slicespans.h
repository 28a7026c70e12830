#pragma once

#include "views/draw/pixelmath.h"
#include "views/draw/viewrenderdata.h"

#include "datasource/slice/slicelist.h"

// Per-pass access of the slice-list stages to their slices: each slice's
// samples gathered once into the view's scratch, and the combined index of a
// pixel (slice x stride + sample) split with one divider.
namespace slicespans {

inline void gather(ViewRenderData& state, const zel::datasource::SliceList& list)
{
    std::vector<SliceListScratch::Span>& spans = state.sliceListScratch().spans;
    spans.resize(size_t(list.slices.size()));
    for (int k = 0; k < list.slices.size(); ++k) {
        const zel::datasource::Slice& slice = list.slices.at(k);
        SliceListScratch::Span& span = spans[size_t(k)];
        span.samples = slice.samples();
        span.count = slice.isNull() ? 0u : slice.sampleQty();
        // The copies share the slice's vectors, which outlive the pass.
        const QVector<qint32> peaks = slice.peakIndices();
        const QVector<qint32> first = slice.firstGateIndices();
        const QVector<qint32> second = slice.secondGateIndices();
        span.peakIndices = peaks.constData();
        span.peakCount = quint32(peaks.size());
        span.firstGateIndices = first.constData();
        span.firstGateCount = quint32(first.size());
        span.secondGateIndices = second.constData();
        span.secondGateCount = quint32(second.size());
    }
}

// The sample behind combined index v, or null when the slice is missing or
// empty or the sample lies beyond it; k and j give the slice and sample.
inline const SliceListScratch::Span* spanAt(
    const ViewRenderData& state, const pixelmath::Divider& stride, quint32 v, quint32& j)
{
    const quint32 k = stride.quotient(v);
    j = v - k * stride.divisor();
    const std::vector<SliceListScratch::Span>& spans = state.sliceListScratch().spans;
    if (k >= spans.size())
        return nullptr;
    const SliceListScratch::Span& span = spans[k];
    return span.samples && j < span.count ? &span : nullptr;
}

inline const qint16* sampleAt(const ViewRenderData& state, const pixelmath::Divider& stride, quint32 v,
    quint32& k, quint32& j)
{
    k = stride.quotient(v);
    j = v - k * stride.divisor();
    const std::vector<SliceListScratch::Span>& spans = state.sliceListScratch().spans;
    if (k >= spans.size())
        return nullptr;
    const SliceListScratch::Span& span = spans[k];
    if (!span.samples || j >= span.count)
        return nullptr;
    return span.samples + j;
}

} // namespace slicespans
