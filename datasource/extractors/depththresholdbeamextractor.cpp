/*
 * Emits one slice per frame: the part of the chosen beam between its first and second gate
 * detections, with depth statistics gathered over the scan's beams. The interface is searched
 * first, because both gate searches start from it and the copy adds it back to the window's start.
 * The chosen beam decides the samples, while a separate loop repeats the same detections on each
 * processed beam for the statistics. A frame that cannot be used gives a null slice, but a gate
 * that finds nothing gives a full-length slice marked missing.
 */
#include "datasource/extractors/depththresholdbeamextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

DepthThresholdBeamExtractor::DepthThresholdBeamExtractor(QObject* parent)
    : Extractor(parent)
{
}

DepthThresholdBeamExtractor::DepthThresholdBeamExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent, settings)
{
}

DepthThresholdBeamExtractor::~DepthThresholdBeamExtractor() = default;

const ExtractorStepCreator* DepthThresholdBeamExtractor::creator()
{
    static const ExtractorStepCreatorT<DepthThresholdBeamExtractor, DepthThresholdBeamExtractorType> instance;
    return &instance;
}

void DepthThresholdBeamExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block) || mSettings.beamIndex >= block.header.beamQty) {
        emit output(Slice());
        return;
    }
    const ExtractorSettings& s = mSettings;
    const qint32 scanPos = block.header.scanAxisPosition;
    const qint32 indexPos = block.header.indexAxisPosition;
    const quint32 L = block.header.samplesOut();
    const qint16* beam = beamSamples(block, s.beamIndex);

    qint64 p = 0;
    if (s.iftGate.enabled) {
        if (L < s.iftGate.last) {
            emit output(Slice());
            return;
        }
        // An interface that is not found, or a mode that cannot detect one, falls back to the
        // window's last sample, so p never stays at -1.
        p = (s.iftGate.mode == 0 || s.iftGate.mode == 1) ? detectInWindow(beam, L, s.iftGate, 0) : -1;
        if (p == -1)
            p = s.iftGate.last;
    }
    qint64 start = 0;
    bool missing = false;
    if (s.firstGate.enabled) {
        if (L < s.firstGate.last) {
            emit output(Slice());
            return;
        }
        const qint32 u = detectInWindow(beam, L, s.firstGate, quint32(p));
        if (u == -1)
            missing = true;
        else
            start = u;
    }
    if (start > qint64(L)) {
        emit output(Slice());
        return;
    }
    // A second gate ending at 0 turns the cut off: the whole beam goes out, without depth
    // statistics.
    if (s.secondGate.last == 0) {
        Slice through(block, s.beamIndex, scanPos, indexPos);
        if (s.copySamples)
            through.ownSamples();
        emit output(through);
        return;
    }
    // A window needs both detections. With start at 40 and v at 100 it is 40 to 100. If either is
    // not found, start and end are both 0, which passes the range check below as an empty window.
    // If v is 30, start lies after end and that check gives a null slice.
    qint64 end = 0;
    const qint32 v = detectInWindow(beam, L, s.secondGate, quint32(p));
    if (v == -1) {
        start = 0;
        missing = true;
    } else if (missing) {
        start = 0;
    } else {
        end = v;
    }

    // Depths are signed: a second-gate detection before the first gives a
    // negative depth, which counts as no depth.
    qint64 minDepth = 2 * qint64(L);
    qint64 maxDepth = 0;
    qint64 sum = 0;
    qint64 depthQty = 0;
    const bool thickness = !s.beamCos.isEmpty() && s.sampleSpacing > 0.0;
    // With the first gate on, a depth is the difference of two detections, so the beam's starting
    // distance cancels out. Without it the depth counts from the search offset, and sampleStart
    // has to be added.
    const double origin = s.firstGate.enabled ? 0.0 : s.sampleStart;
    double minThickness = 0.0;
    double maxThickness = 0.0;
    double thicknessSum = 0.0;
    const quint32 n = beamsToProcess(block);
    const bool gatesDetect = s.secondGate.mode == 0 || s.secondGate.mode == 1;
    // Only beams where the needed gates detect something count. A beam that is skipped adds to
    // neither the sums nor depthQty, so it does not pull the means down.
    for (quint32 k = 0; gatesDetect && k < n; ++k) {
        const qint16* other = beamSamples(block, k);
        qint32 q = 0;
        if (s.iftGate.enabled) {
            q = detectInWindow(other, L, s.iftGate, 0);
            if (q == -1)
                q = qint32(s.iftGate.last);
        }
        const qint32 a = detectInWindow(other, L, s.secondGate, quint32(q));
        if (a == -1)
            continue;
        qint64 depth = a;
        if (s.firstGate.enabled) {
            const qint32 r = detectInWindow(other, L, s.firstGate, quint32(q));
            if (r == -1)
                continue;
            depth = qint64(a) - r;
        }
        if (depth < 0)
            continue;
        if (thickness) {
            // Beams beyond the end of beamCos use its last entry: with 4 cosines, beam 6 takes
            // entry 3. The list is not empty here, since thickness requires that.
            const double c = s.beamCos.at(int(std::min<quint32>(k, quint32(s.beamCos.size() - 1))));
            const double mm = (origin + double(depth) * s.sampleSpacing) * c;
            // The first counted beam sets both limits. Starting from the initial 0.0 would keep
            // the minimum at 0 for positive values. This relies on depthQty being raised only at
            // the end of the pass.
            minThickness = depthQty == 0 ? mm : std::min(minThickness, mm);
            maxThickness = depthQty == 0 ? mm : std::max(maxThickness, mm);
            thicknessSum += mm;
        }
        sum += depth;
        minDepth = std::min(minDepth, depth);
        maxDepth = std::max(maxDepth, depth);
        ++depthQty;
    }
    // Without a counted beam, minDepth still holds its start value of twice the beam length, which
    // must not reach the statistics.
    if (depthQty == 0)
        minDepth = 0;

    if (!(start <= end && end <= qint64(L))) {
        emit output(Slice());
        return;
    }
    Slice out(L, scanPos, indexPos);
    qint16* samples = out.data();
    const qint64 length = missing ? 0 : end - start;
    if (length > 0 && s.depthAsAmplitude) {
        // The bar's height is the window's share of the beam: 60 samples out of 240 give a quarter
        // of SAMPLE_FULL_SCREEN. L cannot be 0 here, because length is above 0 and end is at most
        // L.
        const qint16 bar = qint16(std::trunc(double(length) / double(L) * SAMPLE_FULL_SCREEN));
        std::fill(samples, samples + length, bar);
    } else if (length > 0) {
        for (qint64 k = 0; k < length; ++k) {
            // The range check above leaves out p, so the window can run past the beam. With L 500,
            // p 450 and start 40, k 9 reads sample 499 and k 10 onwards gives SAMPLE_NO_DATA.
            const qint64 at = p + start + k;
            samples[k] = at < qint64(L) ? beam[at] : SAMPLE_NO_DATA;
        }
    }
    // The window sits at the front of the slice, and the rest is filled so that the slice keeps
    // the beam's full length.
    std::fill(samples + length, samples + L, SAMPLE_FILTERED);
    DepthStats stats;
    stats.minDepth = qint32(minDepth);
    stats.maxDepth = qint32(maxDepth);
    stats.meanDepth = depthQty ? double(sum) / double(depthQty) : 0.0;
    stats.windowLength = qint32(length);
    stats.windowStart = qint32(start);
    stats.beamSamples = qint32(L);
    stats.missing = missing;
    stats.hasThickness = thickness;
    stats.minThickness = minThickness;
    stats.maxThickness = maxThickness;
    stats.meanThickness = depthQty ? thicknessSum / double(depthQty) : 0.0;
    out.setDepthStats(stats);
    emit output(out);
}

} // namespace datasource
} // namespace zel
