#pragma once

#include "datasource/cumulators/cumulator.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// The merged grid of the C-scan and top views: one row per scan position, cells indexed by index position, merged by amplitude or by depth.
class Q_DECL_EXPORT PositionBasedCumulator : public Cumulator
{
    Q_OBJECT

public:
    explicit PositionBasedCumulator(QObject* parent = nullptr);
    PositionBasedCumulator(QObject* parent, const CumulatorSettings& settings);
    ~PositionBasedCumulator() override;

    static const CumulatorStepCreator* creator();

    const char* outputSignature() const override { return SliceListOutput; }

    using Cumulator::input;
    void input(const zel::datasource::Slice& slice) override;

    void reset() override;

private:
    bool buildGrid();
    void merge(const Slice& slice);
    void warnOnce(const char* what);

    bool mWarned = false;
};

} // namespace datasource
} // namespace zel
