#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

// Thickness figures of one frame, written by the depth-threshold extractor:
// depths over the beams of the scan and the window cut from the selected
// beam, in samples from each beam's interface.
struct DepthStats
{
    qint32 minDepth = 0;
    qint32 maxDepth = 0;
    // A mean of whole samples keeps its fraction.
    double meanDepth = 0.0;
    qint32 windowLength = 0;
    qint32 windowStart = 0;
    qint32 beamSamples = 0;
    bool missing = true;
    // The same over the beams' thicknesses (mm), each beam's depth down its
    // own law; only when the extractor was given the beams' angles.
    bool hasThickness = false;
    double minThickness = 0.0;
    double maxThickness = 0.0;
    double meanThickness = 0.0;

    bool operator==(const DepthStats& o) const
    {
        return minDepth == o.minDepth && maxDepth == o.maxDepth && meanDepth == o.meanDepth
            && windowLength == o.windowLength && windowStart == o.windowStart && beamSamples == o.beamSamples
            && missing == o.missing && hasThickness == o.hasThickness && minThickness == o.minThickness
            && maxThickness == o.maxThickness && meanThickness == o.meanThickness;
    }
};

} // namespace datasource
} // namespace zel
