#pragma once

#include "datasource/steps/stepcreator.h"
#include "datasource/transformers/transformer.h"

namespace zel {
namespace datasource {

// Rectifies the signal: every sample becomes its magnitude (-32768 stays).
class Q_DECL_EXPORT AbsoluteSignalTransformer : public Transformer
{
    Q_OBJECT

public:
    explicit AbsoluteSignalTransformer(QObject* parent = nullptr);
    AbsoluteSignalTransformer(QObject* parent, const TransformerSettings& settings);
    ~AbsoluteSignalTransformer() override;

    static const TransformerStepCreator* creator();

    using Transformer::input;
    void input(const zel::datasource::Slice& slice) override;
};

} // namespace datasource
} // namespace zel
