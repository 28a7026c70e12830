#pragma once

#include "datasource/slice/bucketstripe.h"
#include "datasource/steps/abstractstepsettings.h"
#include "datasource/steps/gatewindow.h"

#include <QList>
#include <QMetaType>
#include <QVector>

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
    // The depth-threshold extractor's thickness of every beam: a word w of
    // beam k reads (origin + w x sampleSpacing) x beamCos[k] mm, the origin
    // 0 between two gates and sampleStart from the A-scan's start. Each
    // beam takes its own law's angle before the minimum, maximum and mean.
    // Empty: the statistics are in samples only.
    QVector<double> beamCos;
    double sampleStart = 0.0;
    double sampleSpacing = 0.0;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::ExtractorSettings)
