/*
 * Raises the stored envelope and beam peaks in place, sample by sample, and passes slice arrivals
 * on to markSliceDrawn. Lengths are cut to the shortest array involved, so surplus samples are
 * ignored.
 */
#include "views/draw/viewrenderdata.h"

#include "views/draw/gridfunctions.h"

void ViewRenderData::accumulateEnvelope(const qint16* samples, int count, bool rectified)
{
    const int n = qMin(mEnvelopeMax.size(), count);
    qint16* maximum = mEnvelopeMax.data();
    const int minimumSize = mEnvelopeMin.size();
    qint16* minimum = minimumSize ? mEnvelopeMin.data() : nullptr;
    for (int i = 0; i < n; ++i) {
        const qint16 s = samples[i];
        if (rectified) {
            maximum[i] = qMax(maximum[i], s);
        } else if (s > maximum[i]) {
            // A sample that raises the maximum is not tried against the minimum: with both at 0, 5
            // moves only the maximum and a later -3 only the minimum.
            maximum[i] = s;
        } else if (minimum && i < minimumSize && s < minimum[i]) {
            minimum[i] = s;
        }
    }
}

void ViewRenderData::accumulateBeamPeaks(const qint16* samples, int count, const QVector<qint32>& peakIndices)
{
    const int n = qMin(qMin(peakIndices.size(), count), qMin(mEnvelopeMax.size(), mPeakPositions.size()));
    qint16* maximum = mEnvelopeMax.data();
    quint32* peaks = mPeakPositions.data();
    for (int i = 0; i < n; ++i) {
        // On a tie the newer sample wins, so the recorded position moves to the latest equal peak.
        if (samples[i] >= maximum[i]) {
            maximum[i] = samples[i];
            peaks[i] = quint32(peakIndices.at(i));
        }
    }
}

bool ViewRenderData::markSliceArrived(int position)
{
    return markSliceDrawn(position, mAxisPixelMap, mMissingLines);
}
