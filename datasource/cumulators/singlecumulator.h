#pragma once

#include "datasource/cumulators/cumulator.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Hands the view the latest slice and keeps it for a redisplay: holding the
// lent frame it borrows from, else an owned copy, so that a redisplay after
// the frame is gone shows valid samples.
class Q_DECL_EXPORT SingleCumulator : public Cumulator
{
    Q_OBJECT

public:
    explicit SingleCumulator(QObject* parent = nullptr);
    SingleCumulator(QObject* parent, const CumulatorSettings& settings);
    ~SingleCumulator() override;

    static const CumulatorStepCreator* creator();

    const char* outputSignature() const override { return SliceOutput; }

    using Cumulator::input;
    void input(const zel::datasource::Slice& slice) override;
};

} // namespace datasource
} // namespace zel
