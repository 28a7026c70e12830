#pragma once

#include "config/scans/scan.h"

// How the scan is acquired: the digitising clock, the pulse repetition and
// the time a shot and a frame take, sub-sampling and the sample counts, the
// data size, and how successive A-scans of a beam are combined. Callers reach
// the leaves through the scan's sampling().

namespace zel::config {

class ScanSampling
{
public:
    ScanSampling() = default;
    ScanSampling(const ScanSampling&) = delete;
    ScanSampling& operator=(const ScanSampling&) = delete;

    Scan::AcquisitionFreqSelect* acquisitionFreqSelect() const { return mAcquisitionFreqSelect; }
    Scan::AcquisitionFreq* acquisitionFreq() const { return mAcquisitionFreq; }
    Scan::PRF* prf() const { return mPrf; }
    Scan::ActualPrfPeriod* actualPrfPeriod() const { return mActualPrfPeriod; }
    Scan::Duration* duration() const { return mDuration; }
    Scan::SubSamplingSelector* subSamplingSelector() const { return mSubSamplingSelector; }
    Scan::SubSampling* subSampling() const { return mSubSampling; }
    Scan::BucketsPerBeam* theoBucketsPerBeam() const { return mTheoBucketsPerBeam; }
    Scan::BucketsPerBeam* bucketsPerBeam() const { return mBucketsPerBeam; }
    Scan::SamplesPerBeam* samplesPerBeam() const { return mSamplesPerBeam; }
    Scan::SamplesPerMm* samplesPerMm() const { return mSamplesPerMm; }
    Scan::DataSize* dataSize() const { return mDataSize; }
    Scan::SignalReprocessing* signalReprocessing() const { return mSignalReprocessing; }
    Scan::SignalReprocessingQty* signalReprocessingQty() const { return mSignalReprocessingQty; }
    Scan::Averaging* averaging() const { return mAveraging; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::AcquisitionFreqSelect* mAcquisitionFreqSelect = nullptr;
    Scan::AcquisitionFreq* mAcquisitionFreq = nullptr;
    Scan::PRF* mPrf = nullptr;
    Scan::ActualPrfPeriod* mActualPrfPeriod = nullptr;
    Scan::Duration* mDuration = nullptr;
    Scan::SubSamplingSelector* mSubSamplingSelector = nullptr;
    Scan::SubSampling* mSubSampling = nullptr;
    Scan::BucketsPerBeam* mTheoBucketsPerBeam = nullptr;
    Scan::BucketsPerBeam* mBucketsPerBeam = nullptr;
    Scan::SamplesPerBeam* mSamplesPerBeam = nullptr;
    Scan::SamplesPerMm* mSamplesPerMm = nullptr;
    Scan::DataSize* mDataSize = nullptr;
    Scan::SignalReprocessing* mSignalReprocessing = nullptr;
    Scan::SignalReprocessingQty* mSignalReprocessingQty = nullptr;
    Scan::Averaging* mAveraging = nullptr;
};

} // namespace zel::config
