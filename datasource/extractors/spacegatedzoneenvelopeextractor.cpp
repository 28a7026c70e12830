/*
 * Emits one slice per frame with one value per beam: the sample at the beam's second gate
 * detection, provided that both gates detected something. Interface positions are found first, as
 * they offset both gate searches and are added back when the sample is read. The values then go
 * out beam by beam or are spread over resampleCount points, in either case reversed on request.
 * Peak and gate indices follow the same order, so entry i of each list belongs to sample i.
 */
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

SpaceGatedZoneEnvelopeExtractor::SpaceGatedZoneEnvelopeExtractor(QObject* parent)
    : Extractor(parent)
{
}

SpaceGatedZoneEnvelopeExtractor::SpaceGatedZoneEnvelopeExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent, settings)
{
}

SpaceGatedZoneEnvelopeExtractor::~SpaceGatedZoneEnvelopeExtractor() = default;

const ExtractorStepCreator* SpaceGatedZoneEnvelopeExtractor::creator()
{
    static const ExtractorStepCreatorT<SpaceGatedZoneEnvelopeExtractor, SpaceGatedZoneEnvelopeExtractorType> instance;
    return &instance;
}

void SpaceGatedZoneEnvelopeExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block)) {
        emit output(Slice());
        return;
    }
    const ExtractorSettings& s = mSettings;
    const quint32 n = beamsToProcess(block);
    if (n == 0) {
        emit output(Slice());
        return;
    }
    const quint32 L = block.header.samplesOut();
    const QVector<qint32> P = detectInterface(block);
    QVector<qint32> B = detectFirstGate(block, P);
    QVector<qint32> C = detectSecondGate(block, P);
    // An empty or short detection vector means not found.
    auto detection = [](const QVector<qint32>& v, quint32 a) { return a < quint32(v.size()) ? v.at(int(a)) : -1; };
    auto valueOf = [&](quint32 a) -> qint16 {
        // A first gate that is switched off gives 0 here and lets the beam through. A gate mode
        // that detects nothing gives an empty list, so each beam becomes SAMPLE_FILTERED.
        const qint32 b = detection(B, a);
        const qint32 c = detection(C, a);
        if (b == -1 || c == -1)
            return SAMPLE_FILTERED;
        // The second gate's position counts from the interface: 120 with an interface at 30 reads
        // sample 150. Without interface tracking P is empty and nothing is added. The sum may
        // leave the beam, hence the range check.
        const qint64 at = qint64(c) + (a < quint32(P.size()) ? P.at(int(a)) : 0);
        if (at < 0 || at >= qint64(L))
            return SAMPLE_FILTERED;
        return beamSamples(block, a)[at];
    };
    const qint32 scanPos = block.header.scanAxisPosition;
    const qint32 indexPos = block.header.indexAxisPosition;
    if (!s.resample) {
        Slice out(n, scanPos, indexPos);
        qint16* samples = out.data();
        qint32* peaks = out.peakIndicesData();
        for (quint32 i = 0; i < n; ++i) {
            // With 4 beams reversed, sample 0 comes from beam 3. The peak index keeps the beam's
            // number in the block, not its place in the output.
            const quint32 a = s.reverseBeams ? n - 1 - i : i;
            samples[i] = valueOf(a);
            peaks[i] = qint32(a);
        }
        // This must wait until the loop is done, because valueOf() looks up B and C by the beam's
        // number in the block.
        if (s.reverseBeams) {
            std::reverse(B.begin(), B.end());
            std::reverse(C.begin(), C.end());
        }
        out.setFirstGateIndices(B);
        out.setSecondGateIndices(C);
        emit output(out);
        return;
    }
    const quint32 M = s.resampleCount;
    Slice out(M, scanPos, indexPos);
    if (out.isNull()) {
        emit output(out);
        return;
    }
    // Values are worked out once per beam, since several output points may pick the same one.
    QVector<qint16> values(static_cast<int>(n));
    for (quint32 a = 0; a < n; ++a)
        values[int(a)] = valueOf(a);
    qint16* samples = out.data();
    qint32* peaks = out.peakIndicesData();
    QVector<qint32> first(static_cast<int>(M));
    QVector<qint32> second(static_cast<int>(M));
    for (quint32 k = 0; k < M; ++k) {
        const double t = s.reverseBeams ? double(M - 1 - k) : double(k);
        // Each point takes the nearest beam and never blends two, so codes such as SAMPLE_FILTERED
        // stay intact. With 5 beams and 8 points, point 3 gives 4 * 3 / 8 = 1.5, rounded to beam
        // 2. Reversed, point 0 uses t = 7, giving 3.5 and so beam 4.
        const quint32 j = quint32(std::min<double>(std::round(double(n - 1) * t / M), double(n - 1)));
        samples[k] = values.at(int(j));
        // Gate positions are taken from the same beam as the value, with -1 where there was no
        // detection.
        first[int(k)] = detection(B, j);
        second[int(k)] = detection(C, j);
        peaks[k] = qint32(j);
    }
    out.setFirstGateIndices(first);
    out.setSecondGateIndices(second);
    emit output(out);
}

} // namespace datasource
} // namespace zel
