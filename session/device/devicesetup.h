#pragma once

#include "vorl/encoderconfig.h"
#include "vorl/scanconfig.h"

#include <QHash>
#include <QString>
#include <QVector>

// The records a session gives its acquisition device, built from small
// plain inputs so that they can be checked byte for byte apart from the
// configuration: the trigger mode, the constant pulse repetition period with
// its spare shots, the encoder record, the scans' channel tables and their
// live settings. Values that cannot be coded (a wrapping channel word, a
// zero divisor) are refused with a zel::Exception, never sent.

namespace zel::session::devicesetup {

// Thousandths of a position unit, rounded half away from zero, clamped to
// 32 bits.
qint32 toThousandths(double value);

// --- trigger and repetition rate ---

// encoderSetup: 0 time based, 1 scan axis, 2 scan and index axes;
// encoderTrigger: 0 grid position, 1 PRF; paut: 0 PA/UT, 1 PA, 2 UT.
int triggerMode(int encoderSetup, int encoderTrigger, int paut);

struct PrfScan
{
    int signalReprocessingQty = 1;
    double actualPrfPeriod = 0.0; // microseconds
    int averaging = 0; // 2^averaging shots
};

struct ConstantPrf
{
    double period = -1.0; // microseconds; -1 when the mode has none
    int extraShots = 0;
    int singleShotScans = 0;
};

// The constant period of trigger mode 4 (the first scan's) and mode 5
// (shared out over all scans); -1 for the other modes. Throws for an empty
// scan list in mode 4 and for a zero "maxFrameRate" or period in mode 5.
ConstantPrf constantPrf(int trigMode, const QVector<PrfScan>& scans, double maxFrameRate);

// Mode 5: the share of spare shots of the next single-shot scan; updates
// `prf` and gives the new repetition count (0 when the scan keeps its own).
int takeSpareShots(ConstantPrf& prf);

// --- encoders ---

struct EncoderAxis
{
    int type = 0; // 0 quadrature, 1 differential, 2 manual
    double tickWidth = 0.0;
    double resetPositionTo = 0.0;
    double start = 0.0;
    double step = 0.0;
    bool invert = false;
};

struct Encoders
{
    int setup = 0; // 0 time based, 1 scan axis, 2 scan and index axes
    EncoderAxis scan;
    EncoderAxis index;
};

vorl::EncoderConfig encoderRecord(const Encoders& encoders);
// The record of a stopped device: only whether encoders are powered.
vorl::EncoderConfig encoderPowerRecord(bool encoded);

// --- scans ---

struct FocalLaw
{
    // The two delay terms of each half, nanoseconds.
    double txDelay1 = 0.0;
    double txDelay2 = 0.0;
    double rxDelay1 = 0.0;
    double rxDelay2 = 0.0;
    // Per element of the probe, nanoseconds; negative for one that does not fire.
    QVector<int> txElements;
    QVector<int> rxElements;
};

struct Scan
{
    int index = 0;
    int type = 0; // 0 sectorial, 1 linear, 2 conventional, 3 TOFD
    int clock = 3;
    int rectification = 1;
    int subSampling = 1;
    int samplesPerBeam = 0;
    int beamQty = 1;
    float startAngle = 30.0f;
    float angularResolution = 0.5f;
    float angle = 0.0f;
    bool pitchCatch = false;
    int txConnector = 0;
    bool txMonoDualCrystal = false;
    int txFirstElement = 0;
    int rxFirstElement = 0;
    double acquisitionFreq = 100e6; // hertz
    QVector<FocalLaw> focalLaws;
    QVector<double> sensitivityCorrection; // dB per law
    // live settings
    double startPath = 0.0; // mm
    double velocity = 5.9; // mm/µs
    double delayOffset = 0.0; // µs
    QHash<QString, QString> filterSelections;
    int smoothing = 0;
    int signalReprocessing = 0;
    int signalReprocessingQty = 1;
    int averaging = 0;
    int rejectMode = 0;
    double rejectThreshold = 0.0; // %
    bool scaling = true;
    bool iftActive = false;
    bool contouringEnabled = false;
    double contouringDecayRate = 0.0; // %
    double gain = 0.0; // dB
    int pulseType = 0; // 0 spike, 1 square wave
    double pulseWidth = 0.0; // µs
    double frequency = 5000000.0; // hertz
    double prf = 1000.0; // hertz
    double actualPrfPeriod = 0.0; // µs
    double iftGateStart = 0.0; // µs
    double iftGateRange = 0.0; // µs
    double iftGateThreshold = 0.0;
    int iftGateType = 0;
    bool computedTcgAvailable = false;
    // TOFD only, for an emulated device to echo the pair: 0 when unknown.
    double probeCenterSpacing = 0.0; // mm
    double partThickness = 0.0; // mm
};

// The scan base configurations of all scans, in list order, for a device
// with `channels` active phased-array channels. Conflicting channels are
// logged and resolved as the device expects; a delay beyond 12 bits or an
// element at or beyond 8 × channels is refused (the word would wrap).
QVector<vorl::ScanBaseConfig> scanBases(const QVector<Scan>& scans, unsigned channels, bool fullAperturePr);

// The gain correction of each of the scan's "beamQty" laws, tenths of a
// decibel, as the scan base configuration carries them: the sensitivity
// correction rounded half away from zero, 0 beyond the table and for every
// law of a mono-element scan (empty). Sent again whenever the calibration
// changes, so that a triggering device follows it.
QVector<qint32> gainCorrections(const Scan& scan);

// The live settings of one scan; `constantPeriod` in microseconds (not
// positive: from the scan's own "prf"). Throws for a zero "prf" or velocity.
vorl::ScanConfig scanSettings(const Scan& scan, double constantPeriod);

} // namespace zel::session::devicesetup
