#pragma once

#include "datasource/steps/abstractstep.h"

namespace zel {
namespace datasource {

// A step between extractor and cumulator that reworks each slice.
class Q_DECL_EXPORT Transformer : public AbstractStep<TransformerSettings>
{
    Q_OBJECT

public:
    explicit Transformer(QObject* parent = nullptr);
    Transformer(QObject* parent, const TransformerSettings& settings);
    ~Transformer() override;

    const char* inputSignature() const override { return SliceInput; }
    const char* outputSignature() const override { return SliceOutput; }

    // Empties the held slices.
    virtual void reset();
    bool isEmpty() const { return mSlices.slices.isEmpty(); }
    // Emits the held slices (the list, or the first slice, by output kind).
    void emitState();

protected:
    SliceList mSlices;
};

} // namespace datasource
} // namespace zel
