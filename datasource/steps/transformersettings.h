#pragma once

#include "datasource/steps/abstractstepsettings.h"

#include <QMetaType>

namespace zel {
namespace datasource {

// The one record of every transformer of a chain: software gain with its
// limits, and the lateral-wave removal of TOFD data (times in one unit).
class Q_DECL_EXPORT TransformerSettings : public AbstractStepSettings
{
public:
    double softGain = 0.0;
    qint32 maxAmplitude = 0;
    qint32 minAmplitude = 0;
    bool lwRemovalActive = false;
    bool lWRemovalIndicators = false;
    qint32 lwBatchSize = 1;
    // The window of the A-scan (its start and range) and where the
    // digitiser takes its samples in it: sample j at ascanStart + j x
    // ascanSpacing, in the zone's unit.
    double ascanStart = 0.0;
    double ascanRange = 0.0;
    double ascanSpacing = 0.0;
    double lwRemovalThreshold = 0.0;
    double lwRemovalZoneStart = 0.0;
    double lwRemovalZoneRange = 0.0;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::TransformerSettings)
