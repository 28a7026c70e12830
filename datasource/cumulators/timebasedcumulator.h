#pragma once

#include "datasource/cumulators/cumulator.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// A sliding list of the latest slices, emitted after every slice.
class Q_DECL_EXPORT TimeBasedCumulator : public Cumulator
{
    Q_OBJECT

public:
    explicit TimeBasedCumulator(QObject* parent = nullptr);
    TimeBasedCumulator(QObject* parent, const CumulatorSettings& settings);
    ~TimeBasedCumulator() override;

    static const CumulatorStepCreator* creator();

    const char* outputSignature() const override { return SliceListOutput; }

    using Cumulator::input;
    void input(const zel::datasource::Slice& slice) override;
};

} // namespace datasource
} // namespace zel
