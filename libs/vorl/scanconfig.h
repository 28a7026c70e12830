#pragma once

#include "vorl/channelarray.h"
#include "vorl/gaintable.h"
#include "vorl/sampledata.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace zel {
namespace vorl {

/// One beam (focal law) of a scan: its gain correction, its delay and its
/// channel tables. The beam's gain is the scan's gain plus its correction;
/// the emulator raises or lowers the beam's samples by that gain's
/// difference from the one its sample file stands for. The receive count is
/// the program's; the library does not read it.
struct Q_DECL_EXPORT Beam
{
    qint32 gainCorrection = 0; ///< tenths of a decibel, added to the scan's gain
    qint32 delay = 0; ///< acquisition delay in samples
    ChannelArray tx;
    ChannelArray rx;
    qint32 rxCount = 0;
};

/// What a scan acquires, given to Device::addScan. It holds a container, so
/// it crosses only by reference inside the process, never as bytes.
struct Q_DECL_EXPORT ScanBaseConfig
{
    quint32 digitizingFrequency = 0; ///< code 0-4: 50, 62.5, 65, 100, 200 MHz
    quint8 phasedArray = 0;
    quint32 signalRectification = 0; ///< 0 none, 1 full, 2 positive, 3 negative half
    quint8 subSamplingMinusOne = 0;
    quint32 samplesPerBeam = 0; ///< before sub-sampling
    float startAngle = 30.0f; ///< degrees
    float angularResolution = 0.5f; ///< degrees
    QVector<Beam> beams;
};

/// The live settings of a scan, given to Device::setScan. The library reads
/// startDelay, repeatQty and minBeamPeriod; the rest is for hardware.
struct Q_DECL_EXPORT ScanConfig
{
    quint32 startDelay = 0; ///< samples; the low 21 bits reach the frame header
    QHash<QString, QString> selections;
    quint32 smoothing = 0;
    quint32 signalReprocessing = 0;
    quint32 repeatQty = 1;
    quint32 rejectMode = 0;
    quint32 rejectThreshold = 0;
    quint8 scalingOff = 0;
    quint8 iftActive = 0;
    quint8 contouringEnabled = 0;
    quint32 contouringDecay = 0;
    /// Tenths of a decibel; a scan not set yet hears the sample file as it is.
    quint32 gain = quint32(SampleData::RecordedGainTenths);
    double pulseWidth = 0.0; ///< seconds
    double minBeamPeriod = 0.001; ///< seconds
    quint32 iftStartSample = 0;
    quint32 iftEndSample = 0;
    double iftThreshold = 0.0;
    quint8 iftGateType = 0;
    double frequency = 5000000.0; ///< hertz
    /// Read by the emulator only: a pair set here is echoed instead of the
    /// sample file's lines.
    SampleData::PitchCatch pitchCatch;
};

/// A configured scan of a device: what addScan got and what setScan set.
struct Q_DECL_EXPORT ScanEntry
{
    ScanBaseConfig base;
    ScanConfig config;
    /// The gain table (TCG, split DAC or DGS) set by setScanTcg; null when
    /// cleared.
    QSharedPointer<const GainTable> gainTable;
};

} // namespace vorl
} // namespace zel
