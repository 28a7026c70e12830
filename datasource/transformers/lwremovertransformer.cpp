/*
 * Gathers slices until a batch is full, then corrects them together and emits them in arrival
 * order. input() keeps the pending slices in mSlices and hands the full batch to batchResult(),
 * which works on its arguments alone: it ranks slices by energy, averages the weak ones into a
 * reference and subtracts that. While removal is inactive, slices go straight through.
 */
#include "datasource/transformers/lwremovertransformer.h"

#include "datasource/slice/samplecodes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {
namespace datasource {

LWRemoverTransformer::LWRemoverTransformer(QObject* parent)
    : Transformer(parent)
{
}

LWRemoverTransformer::LWRemoverTransformer(QObject* parent, const TransformerSettings& settings)
    : Transformer(parent, settings)
{
}

LWRemoverTransformer::~LWRemoverTransformer() = default;

const TransformerStepCreator* LWRemoverTransformer::creator()
{
    static const TransformerStepCreatorT<LWRemoverTransformer> instance;
    return &instance;
}

void LWRemoverTransformer::setSettings(const TransformerSettings& settings)
{
    // Compared before the base call, while mSettings still holds the earlier values. The threshold
    // is left out: it is read only once the batch is full, so one value applies to the whole
    // batch.
    const bool batchChanged = settings.lwBatchSize != mSettings.lwBatchSize
        || settings.lwRemovalZoneStart != mSettings.lwRemovalZoneStart
        || settings.lwRemovalZoneRange != mSettings.lwRemovalZoneRange
        || settings.ascanStart != mSettings.ascanStart || settings.ascanRange != mSettings.ascanRange
        || settings.ascanSpacing != mSettings.ascanSpacing;
    Transformer::setSettings(settings);
    if (batchChanged)
        reset();
}

void LWRemoverTransformer::input(const Slice& slice)
{
    if (!mSettings.lwRemovalActive) {
        emit output(slice);
        return;
    }
    if (mSlices.slices.size() > mSettings.lwBatchSize)
        return;
    Slice held = slice;
    held.detach();
    mSlices.slices.append(held);
    // With a batch size of 4, three inputs emit nothing and the fourth emits four slices.
    if (mSlices.slices.size() != mSettings.lwBatchSize)
        return;
    const SliceList result = batchResult(mSlices.slices, mSettings);
    // Emptied before emitting, so that a receiver calling back into this step starts a new batch
    // instead of adding to the finished one.
    reset();
    for (const Slice& s : result.slices)
        emit output(s);
}

SliceList LWRemoverTransformer::batchResult(const QList<Slice>& batch, const TransformerSettings& settings)
{
    const int count = batch.size();
    // Sample codes carry no amplitude: they count in neither the energy
    // nor the reference, and stay as they are.
    std::vector<double> energy(size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        const Slice& s = batch.at(i);
        double e = 0.0;
        for (quint32 j = 0; j < s.sampleQty(); ++j) {
            if (s[j] > SAMPLE_MAX)
                continue;
            const double v = double(s[j]) / SAMPLE_MAX;
            e += v * v;
        }
        energy[size_t(i)] = e;
    }
    std::vector<bool> isReference(size_t(count), false);
    int referenceQty = 0;
    if (count > 0) {
        const auto bounds = std::minmax_element(energy.begin(), energy.end());
        const double lo = *bounds.first;
        const double hi = *bounds.second;
        // Equal energies, as in a batch of one, would divide by zero below; no slice is then a
        // reference and nothing is subtracted.
        if (lo != hi) {
            for (int i = 0; i < count; ++i) {
                const double normalized = (energy[size_t(i)] - lo) / (hi - lo);
                // The threshold is a percentage of the energy span: energies 2, 4 and 10 normalize
                // to 0, 0.25 and 1, so 30 picks the first two.
                if (settings.lwRemovalThreshold / 100.0 > normalized) {
                    isReference[size_t(i)] = true;
                    ++referenceQty;
                }
            }
        }
    }
    // The first non-empty slice sets the reference length; samples beyond it in longer slices stay
    // unchanged.
    quint32 n = 0;
    for (const Slice& s : batch) {
        if (s.sampleQty() > 0) {
            n = s.sampleQty();
            break;
        }
    }
    std::vector<double> reference(n, 0.0);
    if (referenceQty > 0) {
        for (int i = 0; i < count; ++i) {
            if (!isReference[size_t(i)])
                continue;
            const Slice& s = batch.at(i);
            const quint32 m = std::min(n, s.sampleQty());
            for (quint32 k = 0; k < m; ++k) {
                if (s[k] <= SAMPLE_MAX)
                    reference[k] += double(s[k]) / referenceQty;
            }
        }
    }

    SliceList result;
    for (const Slice& s : batch) {
        Slice c = s;
        const quint32 m = c.sampleQty();
        if (m > 0) {
            qint16* out = c.data();
            const double step = settings.ascanSpacing;
            const double zoneEnd = settings.lwRemovalZoneStart + settings.lwRemovalZoneRange;
            for (quint32 j = 0; j < m && j < n; ++j) {
                const double t = settings.ascanStart + j * step;
                // The zone is half-open: with ascanStart 0, spacing 0.5, zone start 1 and range 1,
                // only samples 2 and 3 change.
                if (t < settings.lwRemovalZoneStart || t >= zoneEnd || out[j] > SAMPLE_MAX)
                    continue;
                // Truncation is towards zero: 100 - 30.4 gives 69, and 10 - 30.4 gives -20.
                const double diff = std::trunc(double(out[j]) - reference[j]);
                out[j] = qint16(std::clamp(diff, double(-SAMPLE_MAX), double(SAMPLE_MAX)));
            }
        }
        result.slices.append(c);
    }
    return result;
}

} // namespace datasource
} // namespace zel
