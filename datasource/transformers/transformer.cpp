/*
 * Holds the slice list shared by derived steps: reset() empties it, and emitState() sends its
 * present content again without changing it.
 */
#include "datasource/transformers/transformer.h"

#include "datasource/steps/steptypes.h"

namespace zel {
namespace datasource {

Transformer::Transformer(QObject* parent)
    : AbstractStep<TransformerSettings>(parent)
{
}

Transformer::Transformer(QObject* parent, const TransformerSettings& settings)
    : AbstractStep<TransformerSettings>(parent, settings)
{
}

Transformer::~Transformer() = default;

void Transformer::reset()
{
    mSlices.slices.clear();
}

void Transformer::emitState()
{
    if (mSlices.slices.isEmpty())
        return;
    // A single-slice output gets just the first held slice; other output kinds emit nothing.
    if (outputType() == KIND_SLICE_LIST)
        emit output(mSlices);
    else if (outputType() == KIND_SLICE)
        emit output(mSlices.slices.first());
}

} // namespace datasource
} // namespace zel
