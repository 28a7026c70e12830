#pragma once

#include "datasource/cumulators/cumulator.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Collects a fixed number of slices once per run and emits them when complete.
class Q_DECL_EXPORT StaticCumulator : public Cumulator
{
    Q_OBJECT

public:
    explicit StaticCumulator(QObject* parent = nullptr);
    StaticCumulator(QObject* parent, const CumulatorSettings& settings);
    ~StaticCumulator() override;

    static const CumulatorStepCreator* creator();

    const char* outputSignature() const override { return SliceListOutput; }

    using Cumulator::input;
    void input(const zel::datasource::Slice& slice) override;
};

} // namespace datasource
} // namespace zel
