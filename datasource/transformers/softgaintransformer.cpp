#include "datasource/transformers/softgaintransformer.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

SoftGainTransformer::SoftGainTransformer(QObject* parent)
    : Transformer(parent)
{
}

SoftGainTransformer::SoftGainTransformer(QObject* parent, const TransformerSettings& settings)
    : Transformer(parent, settings)
    , mGainFactor(std::pow(10.0, settings.softGain / 20.0))
{
}

SoftGainTransformer::~SoftGainTransformer() = default;

const TransformerStepCreator* SoftGainTransformer::creator()
{
    static const TransformerStepCreatorT<SoftGainTransformer> instance;
    return &instance;
}

void SoftGainTransformer::setSettings(const TransformerSettings& settings)
{
    Transformer::setSettings(settings);
    mGainFactor = std::pow(10.0, settings.softGain / 20.0);
}

void SoftGainTransformer::input(const Slice& slice)
{
    if (mSettings.softGain == 0.0 || slice.isNull()) {
        emit output(slice);
        return;
    }
    Slice gained = slice;
    qint16* out = gained.data();
    const qint16* in = slice.samples();
    const quint32 n = slice.sampleQty();
    const qint32 hi = mSettings.maxAmplitude;
    const qint32 lo = mSettings.minAmplitude;
    const double factor = mGainFactor;
    const double lowest = double(lo) - 1.0;
    const double highest = double(hi) + 1.0;
    for (quint32 i = 0; i < n; ++i) {
        const qint32 s = in[i];
        if (s > hi || s < lo) {
            out[i] = qint16(s);
            continue;
        }
        // Clamped in double first: a large gain must not overflow the int.
        // The floor by truncation costs no library call per sample.
        const double g = std::min(std::max(double(s) * factor + 0.5, lowest), highest);
        qint32 f = qint32(g);
        if (double(f) > g)
            --f;
        out[i] = qint16(f > hi ? hi : f < lo ? lo : f);
    }
    emit output(gained);
}

} // namespace datasource
} // namespace zel
