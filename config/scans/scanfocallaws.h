#pragma once

#include "config/scans/scan.h"

// The scan's computed beams: the focal laws, each law's exit points on the
// contact surface, the bounce points, the sample points and the polygons the
// laws cover. Callers reach them through the scan's focalLaws().

namespace zel::config {

class ScanFocalLaws
{
public:
    ScanFocalLaws() = default;
    ScanFocalLaws(const ScanFocalLaws&) = delete;
    ScanFocalLaws& operator=(const ScanFocalLaws&) = delete;

    Scan::FocalLawList* focalLawList() const { return mFocalLawList; }
    Scan::InterExitPointList* interExitPointList() const { return mInterExitPointList; }
    Scan::BouncePointList* bouncePointList() const { return mBouncePointList; }
    Scan::SamplePoints* samplePoints() const { return mSamplePoints; }
    Scan::FocalLawPolygons* focalLawPolygons() const { return mFocalLawPolygons; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::FocalLawList* mFocalLawList = nullptr;
    Scan::InterExitPointList* mInterExitPointList = nullptr;
    Scan::BouncePointList* mBouncePointList = nullptr;
    Scan::SamplePoints* mSamplePoints = nullptr;
    Scan::FocalLawPolygons* mFocalLawPolygons = nullptr;
};

} // namespace zel::config
