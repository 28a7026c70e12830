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
    buildTable();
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
    buildTable();
}

qint16 SoftGainTransformer::gained(qint32 s, double factor, qint32 lo, qint32 hi)
{
    // Values outside the limits (the sample codes among them) stay.
    if (s > hi || s < lo)
        return qint16(s);
    // Clamped in double first: a large gain must not overflow the int.
    const double g = std::min(std::max(std::floor(double(s) * factor + 0.5), double(lo)), double(hi));
    return qint16(g);
}

void SoftGainTransformer::buildTable()
{
    if (mSettings.softGain == 0.0) {
        mTable.clear();
        return;
    }
    mTable.resize(65536);
    for (qint32 s = -32768; s <= 32767; ++s)
        mTable[quint16(qint16(s))] = gained(s, mGainFactor, mSettings.minAmplitude, mSettings.maxAmplitude);
}

void SoftGainTransformer::input(const Slice& slice)
{
    if (mSettings.softGain == 0.0 || slice.isNull()) {
        emit output(slice);
        return;
    }
    if (mTable.size() != 65536)
        buildTable();
    Slice result = slice;
    qint16* out = result.data();
    const quint32 n = result.sampleQty();
    const qint16* table = mTable.constData();
    for (quint32 i = 0; i < n; ++i)
        out[i] = table[quint16(out[i])];
    emit output(result);
}

} // namespace datasource
} // namespace zel
