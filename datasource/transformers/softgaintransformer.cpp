#include "datasource/transformers/softgaintransformer.h"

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
    for (quint32 i = 0; i < n; ++i) {
        const qint32 s = in[i];
        if (s > hi || s < lo) {
            out[i] = qint16(s);
            continue;
        }
        // Clamped in double first: a large gain must not overflow the int.
        const double g = std::floor(double(s) * factor + 0.5);
        out[i] = qint16(g > hi ? hi : g < lo ? lo : qint32(g));
    }
    emit output(gained);
}

} // namespace datasource
} // namespace zel
