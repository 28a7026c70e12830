/*
 * Each slice is handled on its own: input() writes magnitudes into a working copy and emits it at
 * once, with nothing held between calls.
 */
#include "datasource/transformers/absolutesignaltransformer.h"

#include "datasource/slice/samplesearch.h"

namespace zel {
namespace datasource {

AbsoluteSignalTransformer::AbsoluteSignalTransformer(QObject* parent)
    : Transformer(parent)
{
}

AbsoluteSignalTransformer::AbsoluteSignalTransformer(QObject* parent, const TransformerSettings& settings)
    : Transformer(parent, settings)
{
}

AbsoluteSignalTransformer::~AbsoluteSignalTransformer() = default;

const TransformerStepCreator* AbsoluteSignalTransformer::creator()
{
    static const TransformerStepCreatorT<AbsoluteSignalTransformer> instance;
    return &instance;
}

void AbsoluteSignalTransformer::input(const Slice& slice)
{
    Slice rectified = slice;
    // A null pointer skips the loop, but the slice is still emitted, so each input gives exactly
    // one output.
    if (qint16* out = rectified.data()) {
        const quint32 n = rectified.sampleQty();
        for (quint32 i = 0; i < n; ++i)
            out[i] = magnitude16(out[i]);
    }
    emit output(rectified);
}

} // namespace datasource
} // namespace zel
