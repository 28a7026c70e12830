#pragma once

#include <QtGlobal>

namespace zel {
namespace vorl {

/// The emulator's sample data: deterministic A-scans of a steel plate seen
/// through a wedge, one line per beam angle (the middle line is 0 degrees),
/// with an interface echo, two back-wall echoes and a reflector that moves
/// from record to record. The file generator writes it; tests use the same
/// figures to know where the echoes of a recording lie.
class Q_DECL_EXPORT SampleData
{
public:
    static constexpr quint32 LineQty = 512;
    static constexpr quint32 LineLength = 4096;
    static constexpr quint32 RecordQty = 9;
    /// The sample value of a 100 % echo: full screen height, as the program
    /// reads samples (32752, twice as much, is 200 %).
    static constexpr double FullScreen = 16376.0;
    /// The largest amplitude a sample holds: 200 % of full screen; the
    /// values above it are the program's codes for samples without one.
    static constexpr int SampleMax = 32752;
    /// The gain, in tenths of a decibel, at which the unit hears the echoes
    /// with the amplitudes below: a new scan's 10 dB. Another gain raises or
    /// lowers them by its difference, up to SampleMax.
    static constexpr qint32 RecordedGainTenths = 100;
    /// The interface echo's sample on every line.
    static constexpr double InterfaceAt = 180.0;
    /// The back wall's distance below the interface at 0 degrees, in samples
    /// (the second back-wall echo lies twice as far).
    static constexpr double BackWallPath = 1100.0;
    /// The echoes' peak fractions of full screen: every echo of the file
    /// stays below 100 %.
    static constexpr double InterfaceAmplitude = 0.85;
    static constexpr double ReflectorAmplitude = 0.9;
    /// How many lines either side of the reflector's centre line see it.
    static constexpr double ReflectorHalfWidth = 16.0;
    /// Half the samples an echo spans either side of its centre.
    static constexpr int EchoHalfLength = 60;

    /// The beam angle of a line, in degrees (at most 70).
    static double angleOf(quint32 line);
    /// 1 / cos(angle): how much longer a line's paths are than at 0 degrees.
    static double stretchOf(quint32 line);
    /// The line where the reflector is strongest in a record.
    static double reflectorCentreLine(quint32 record);
    /// The sample of the reflector's echo centre on a line.
    static double reflectorSample(quint32 record, quint32 line);
    /// Its peak fraction of full screen on a line, 0 where the line misses it.
    static double reflectorAmplitude(quint32 record, quint32 line);
    /// The sample of the first back-wall echo's centre on a line.
    static double backWallSample(quint32 line);

    /// The largest sample value an echo of `amplitude` reaches, a quarter
    /// cycle from its centre (before the noise).
    static double peakOf(double amplitude);

    /// Fills one line of a record with LineLength samples.
    static void fillLine(quint32 record, quint32 line, qint16* samples);

    /// A pitch-and-catch pair (TOFD) over a plate. The sample file holds a
    /// pulse-echo plate only, so the emulator synthesises what such a pair
    /// hears: the lateral wave, the back wall and a tip between them that
    /// moves down from record to record. Hardware hears the part itself.
    struct PitchCatch
    {
        double probeSpacing = 0.0; ///< mm between the two probes' centres
        double thickness = 0.0; ///< mm
        double velocity = 0.0; ///< mm/µs of the wave mode used
        double delay = 0.0; ///< µs every echo comes later (the wedges)
        bool isSet() const { return probeSpacing > 0.0 && thickness > 0.0 && velocity > 0.0; }
    };
    /// µs from the pulse to the echo of a tip at `depth` (0: the lateral
    /// wave, the thickness: the back wall).
    static double pitchCatchTime(const PitchCatch& pair, double depth);
    /// The depth of the tip of a record, inside the plate.
    static double tipDepth(const PitchCatch& pair, quint32 record);
    /// The peak fractions of full screen of the three echoes.
    static constexpr double LateralWaveAmplitude = 0.8;
    static constexpr double PitchCatchBackWallAmplitude = 0.9;
    static constexpr double TipAmplitude = 0.6;
    /// The sample period of a digitising-frequency code, in µs.
    static double samplePeriod(quint32 frequencyCode);
    /// Fills `count` samples of a record's A-scan of the pair, sample k taken
    /// at firstTime + k × step (µs from the pulse).
    static void fillPitchCatch(
        quint32 record, const PitchCatch& pair, double firstTime, double step, quint32 count, qint16* samples);
};

} // namespace vorl
} // namespace zel
