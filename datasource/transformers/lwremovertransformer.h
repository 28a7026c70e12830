#pragma once

#include "datasource/steps/stepcreator.h"
#include "datasource/transformers/transformer.h"

namespace zel {
namespace datasource {

// Removes the lateral wave of TOFD data: per batch of slices, the mean of
// the quietest slices is subtracted inside the removal zone.
class Q_DECL_EXPORT LWRemoverTransformer : public Transformer
{
    Q_OBJECT

public:
    explicit LWRemoverTransformer(QObject* parent = nullptr);
    LWRemoverTransformer(QObject* parent, const TransformerSettings& settings);
    ~LWRemoverTransformer() override;

    static const TransformerStepCreator* creator();

    // A new batch size or zone drops the held slices: a batch is never
    // mixed from two set-ups.
    void setSettings(const TransformerSettings& settings) override;

    using Transformer::input;
    void input(const zel::datasource::Slice& slice) override;

    // The corrected copies of one batch, in order.
    static SliceList batchResult(const QList<Slice>& batch, const TransformerSettings& settings);
};

} // namespace datasource
} // namespace zel
