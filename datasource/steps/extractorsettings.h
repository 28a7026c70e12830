#pragma once

#include "datasource/slice/bucketstripe.h"
#include "datasource/steps/abstractstepsettings.h"
#include "datasource/steps/gatewindow.h"

#include <QList>
#include <QMetaType>

namespace zel {
namespace datasource {

// What an extractor cuts out of a frame: which scan and beam, the gate
// windows to detect in, the shape of the result and the zones to reduce.
class Q_DECL_EXPORT ExtractorSettings : public AbstractStepSettings
{
public:
    ExtractorSettings();

    // Invalid when an enabled interface window is reversed or its
    // reference lies outside it.
    bool isValid() const override;

    quint32 scanIndex = 0;
    quint32 beamIndex = 0;
    GateWindow iftGate;
    GateWindow firstGate;
    GateWindow secondGate;
    bool reverseBeams = false;
    bool resample = false;
    quint32 resampleCount = 0;
    bool copySamples = false;
    quint32 beamCount = 0;
    quint32 sampleCount = 0;
    bool depthAsAmplitude = false;
    QList<BucketStripe> stripes;
    // The square box's gate level in sample units (100 % = 16376) and its
    // trigger mode, for the zone extractors.
    qint16 amplitudeThreshold = 0;
    bool absoluteTrigger = false;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::ExtractorSettings)
