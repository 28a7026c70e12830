#pragma once

#include <QList>
#include <QtGlobal>

#include <vector>

// What a sizing cursor's search compares each sample with, sample by sample
// of the curve: the level of the lowest curve a sample must reach and the
// curve it is measured against, both with the split sections' factors
// applied. Worked out once for a state of the curve (its revision), the row
// that is lowest, the number of samples and the scale of the level, so that
// a frame is one pass over its samples that passes most of them eight at a
// time.
class CurveReachTable
{
public:
    struct Result
    {
        bool found = false;
        int peak = 0;
        int flank = 0;
        // The peak's sample over the curve at it; 0 when none is found.
        double ratio = 0.0;
        // The curve (percent) at the peak, which the ratio is taken against.
        double curve = 0.0;
    };

    bool holds(quint64 revision, int lowestRow, int bound) const
    {
        return mRevision == revision && mLowestRow == lowestRow && mBound == bound;
    }
    // row0 is the curve, lowRow the lowest of it and its sub-curves (it may
    // be row0), both `bound` samples long; a negative value has no curve.
    // From each section start on, both are raised by one more factor. The
    // level a sample must reach is lowRow's; the curve a sample is measured
    // against is row0.
    void build(quint64 revision, int lowestRow, int bound, const double* row0, const double* lowRow,
        const QList<int>& sections, double sectionFactor);
    // The sample that stands highest over the curve among those from
    // `first` to before `last` that reach the lowest curve, the first of
    // them on a tie, and the start of the run of reaching samples it is in.
    // samples[i] is the sample at curve index first + i; first..last lies
    // inside the table.
    Result search(const qint16* samples, int first, int last) const;

private:
    // A sample reaches the lowest curve when it is above this; no sample
    // is above it where there is no curve or the level exceeds the codes.
    std::vector<qint16> mBelow;
    std::vector<double> mCurve;
    quint64 mRevision = 0;
    int mLowestRow = -1;
    int mBound = -1;
};
