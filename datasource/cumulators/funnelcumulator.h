#pragma once

#include "datasource/cumulators/cumulator.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Skips the first slices of a run, then collects a fixed number and emits them once.
class Q_DECL_EXPORT FunnelCumulator : public Cumulator
{
    Q_OBJECT

public:
    explicit FunnelCumulator(QObject* parent = nullptr);
    FunnelCumulator(QObject* parent, const CumulatorSettings& settings);
    ~FunnelCumulator() override;

    static const CumulatorStepCreator* creator();

    const char* outputSignature() const override { return SliceListOutput; }

    using Cumulator::input;
    void input(const zel::datasource::Slice& slice) override;
};

} // namespace datasource
} // namespace zel
