#pragma once

#include "datasource/steps/stepcreator.h"
#include "datasource/transformers/transformer.h"

namespace zel {
namespace datasource {

// Applies the view's software gain, clamped to the record's limits; sample
// codes and other values outside the limits pass unchanged.
class Q_DECL_EXPORT SoftGainTransformer : public Transformer
{
    Q_OBJECT

public:
    explicit SoftGainTransformer(QObject* parent = nullptr);
    SoftGainTransformer(QObject* parent, const TransformerSettings& settings);
    ~SoftGainTransformer() override;

    static const TransformerStepCreator* creator();

    void setSettings(const TransformerSettings& settings) override;
    double gainFactor() const { return mGainFactor; }

    using Transformer::input;
    void input(const zel::datasource::Slice& slice) override;
    // Also lets go of the buffers kept for the next frames.
    void reset() override;

    // How the samples are gained: through the table, or through a vector
    // kernel that gives exactly the table's value for every sample.
    enum class Kernel { Table, Double, FixedPoint };
    Kernel kernel() const { return mKernel; }

    // The factor in fixed point: g = (s * mh + round + mulhi(s, ml)) >> shift.
    struct FixedGain
    {
        qint16 mh = 0;
        qint16 ml = 0;
        qint16 round = 0;
        int shift = 0;
    };

private:
    // The gained value of every 16-bit sample, built once per settings,
    // and the fastest kernel that gives exactly the table's values.
    void buildTable();
    void chooseKernel();
    static qint16 gained(qint32 s, double factor, qint32 lo, qint32 hi);
    // Writes the gained in[0, n) to out[0, n).
    void apply(const qint16* in, qint16* out, quint32 n) const;
    // The output for slice, over the buffer of an earlier output that
    // nobody holds any more where there is one, else over a new buffer
    // that is kept for a later frame; its samples are left to write.
    Slice outputFor(const Slice& slice, qint16** samples);

    double mGainFactor = 0.0;
    QVector<qint16> mTable;
    Kernel mKernel = Kernel::Table;
    FixedGain mFixed;
    // Whether the fixed-point kernel keeps the values outside the limits by
    // its clamps alone (a gain of at least 1 with limits around 0), not by
    // a comparison and a blend.
    bool mClampsKeepCodes = false;
    // Earlier outputs: a frame-size buffer is written again once the
    // cumulator and the view have let it go, instead of one allocated per
    // frame. The cumulator keeps the latest and a view may still draw the
    // one before, so that a third is free; no more are kept.
    static constexpr int SpareQty = 3;
    Slice mSpares[SpareQty];
    int mNextSpare = 0;
};

} // namespace datasource
} // namespace zel
