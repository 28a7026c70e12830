/*
 * Emits one slice per input frame, holding the samples of the beam chosen by beamIndex. input()
 * first lets the base class find the scan block, then takes one of two paths. With the interface
 * gate on, alignToInterface() writes a shifted copy into a new slice. With it off, the slice is
 * built straight from the block, and copySamples decides whether ownSamples() is called on it.
 */
#include "datasource/extractors/beamextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

BeamExtractor::BeamExtractor(QObject* parent)
    : Extractor(parent)
{
}

BeamExtractor::BeamExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent, settings)
{
}

BeamExtractor::~BeamExtractor() = default;

const ExtractorStepCreator* BeamExtractor::creator()
{
    static const ExtractorStepCreatorT<BeamExtractor, BeamExtractorType> instance;
    return &instance;
}

void BeamExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block) || mSettings.beamIndex >= block.header.beamQty) {
        emit output(Slice());
        return;
    }
    const qint32 scanPos = block.header.scanAxisPosition;
    const qint32 indexPos = block.header.indexAxisPosition;
    const quint32 L = block.header.samplesOut();
    if (mSettings.iftGate.enabled) {
        // A window ending past the beam is refused: with last at 500, a beam of 400 samples gives
        // a null slice.
        if (L < mSettings.iftGate.last) {
            emit output(Slice());
            return;
        }
        Slice out(L, scanPos, indexPos);
        if (qint16* samples = out.data())
            alignToInterface(beamSamples(block, mSettings.beamIndex), L, samples);
        emit output(out);
        return;
    }
    Slice out(block, mSettings.beamIndex, scanPos, indexPos);
    if (mSettings.copySamples)
        out.ownSamples();
    emit output(out);
}

} // namespace datasource
} // namespace zel
