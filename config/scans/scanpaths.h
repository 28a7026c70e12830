#pragma once

#include "config/scans/scan.h"

// Where the scan's echo window lies along the sound path: the wave mode and
// the velocity it gives, the velocity wizard, the travel mode, the start,
// range and stop paths and the delay, the times of flight and the depths the
// beams reach. Callers reach the leaves through the scan's paths().

namespace zel::config {

class ScanPaths
{
public:
    ScanPaths() = default;
    ScanPaths(const ScanPaths&) = delete;
    ScanPaths& operator=(const ScanPaths&) = delete;

    Scan::WaveMode* waveMode() const { return mWaveMode; }
    Scan::Velocity* velocity() const { return mVelocity; }
    Scan::TravelMode* travelMode() const { return mTravelMode; }
    Scan::StartPath* startPath() const { return mStartPath; }
    Scan::RangePath* rangePath() const { return mRangePath; }
    Scan::StopPath* stopPath() const { return mStopPath; }
    Scan::DelayOffset* delayOffset() const { return mDelayOffset; }
    Scan::TimeFlightOneBeamInWedgeMax* timeFlightOneBeamInWedgeMax() const { return mTimeFlightOneBeamInWedgeMax; }
    Scan::TimeFlightOneBeamInMaterial* timeFlightOneBeamInMaterial() const { return mTimeFlightOneBeamInMaterial; }
    Scan::TimeFlightOneBeamInAcquisition* timeFlightOneBeamInAcquisition() const { return mTimeFlightOneBeamInAcquisition; }
    Scan::TimeFlightOneBeamMax* timeFlightOneBeamMax() const { return mTimeFlightOneBeamMax; }
    Scan::MinimumDepthPosition* minimumDepthPosition() const { return mMinimumDepthPosition; }
    Scan::MaximumDepthPosition* maximumDepthPosition() const { return mMaximumDepthPosition; }
    Scan::MinimumRelativeDepthPosition* minimumRelativeDepthPosition() const { return mMinimumRelativeDepthPosition; }
    Scan::MaximumRelativeDepthPosition* maximumRelativeDepthPosition() const { return mMaximumRelativeDepthPosition; }
    wizard::velocity::common::Params* velocityWizard() const { return mVelocityWizard; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::WaveMode* mWaveMode = nullptr;
    Scan::Velocity* mVelocity = nullptr;
    Scan::TravelMode* mTravelMode = nullptr;
    Scan::StartPath* mStartPath = nullptr;
    Scan::RangePath* mRangePath = nullptr;
    Scan::StopPath* mStopPath = nullptr;
    Scan::DelayOffset* mDelayOffset = nullptr;
    Scan::TimeFlightOneBeamInWedgeMax* mTimeFlightOneBeamInWedgeMax = nullptr;
    Scan::TimeFlightOneBeamInMaterial* mTimeFlightOneBeamInMaterial = nullptr;
    Scan::TimeFlightOneBeamInAcquisition* mTimeFlightOneBeamInAcquisition = nullptr;
    Scan::TimeFlightOneBeamMax* mTimeFlightOneBeamMax = nullptr;
    Scan::MinimumDepthPosition* mMinimumDepthPosition = nullptr;
    Scan::MaximumDepthPosition* mMaximumDepthPosition = nullptr;
    Scan::MinimumRelativeDepthPosition* mMinimumRelativeDepthPosition = nullptr;
    Scan::MaximumRelativeDepthPosition* mMaximumRelativeDepthPosition = nullptr;
    wizard::velocity::common::Params* mVelocityWizard = nullptr;
};

} // namespace zel::config
