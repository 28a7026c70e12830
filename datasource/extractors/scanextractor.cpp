/*
 * Emits one slice per frame with the beams of one scan laid end to end. With the interface gate
 * on, each processed beam is shifted on its own into a new buffer; otherwise the slice is built
 * straight from the block. On both paths sampleCount sets the size: a smaller block gives a null
 * slice, and a larger one is truncated.
 */
#include "datasource/extractors/scanextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

ScanExtractor::ScanExtractor(QObject* parent)
    : Extractor(parent)
{
}

ScanExtractor::ScanExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent, settings)
{
}

ScanExtractor::~ScanExtractor() = default;

const ExtractorStepCreator* ScanExtractor::creator()
{
    static const ExtractorStepCreatorT<ScanExtractor, ScanExtractorType> instance;
    return &instance;
}

void ScanExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block)) {
        emit output(Slice());
        return;
    }
    const qint32 scanPos = block.header.scanAxisPosition;
    const qint32 indexPos = block.header.indexAxisPosition;
    const quint32 L = block.header.samplesOut();
    if (mSettings.iftGate.enabled) {
        if (L < mSettings.iftGate.last || blockTooSmall(block)) {
            emit output(Slice());
            return;
        }
        Slice out(block.header.beamQty * L, scanPos, indexPos);
        qint16* samples = out.data();
        const quint32 n = beamsToProcess(block);
        // Each beam keeps its own stretch of L samples: with L 500, beam 3 starts at sample 1500.
        for (quint32 b = 0; samples && b < n; ++b)
            alignToInterface(beamSamples(block, b), L, samples + quint64(b) * L);
        // The cut counts samples, not beams: 3 beams of 500 with a sampleCount of 1200 leave two
        // whole beams and 200 samples of the third.
        if (blockTooLarge(block))
            out.truncate(mSettings.sampleCount);
        emit output(out);
        return;
    }
    if (blockTooSmall(block)) {
        emit output(Slice());
        return;
    }
    Slice out(block, scanPos, indexPos);
    if (blockTooLarge(block))
        out.truncate(mSettings.sampleCount);
    if (mSettings.copySamples)
        out.ownSamples();
    emit output(out);
}

} // namespace datasource
} // namespace zel
