#pragma once

#include <QString>

#include <functional>

namespace zel {
namespace config {
class Config;
class File;
class TOFD;
} // namespace config
namespace vorl {
class Device;
}
} // namespace zel

namespace viewtest {

/// How one recording of the recorded-data tests is made: the file's name,
/// its configuration, how long the emulated device runs and how the probe
/// moves meanwhile. RecordedData records each recipe once per test run;
/// add a recipe as a static function here to add a recording.
struct RecordingRecipe
{
    /// The data file's base name; recordings are kept under it for the run.
    QString name;
    /// Frames per second asked of the emulator.
    double rate = 100.0;
    /// How long the device records, in milliseconds.
    int durationMs = 2000;
    /// Sets up the new file's configuration (scans, part, weld, encoders),
    /// inside a transaction; the file's device is the emulator already.
    std::function<void(zel::config::File* file)> configure;
    /// Moves the emulated probe at `progress` (0 to 1) of the run; by default
    /// the scan axis sweeps its configured range with 1 mm either side.
    std::function<void(zel::config::File* file, zel::vorl::Device* device, double progress)> move;

    /// Encoded along the scan axis over 0 to 20 mm in 1 mm steps, on a 20 mm
    /// plate with a single-V weld: the file's sectorial scan (62 beams, -20 to
    /// 41 degrees, 2048 samples) as scan 0, the TOFD scan "tofd" as scan 1.
    static RecordingRecipe sectorialAndTofdOnVWeld();
    /// The same plate, weld and encoder with the file's scan made a linear
    /// pulse-echo scan (2048 samples) as its only scan.
    static RecordingRecipe linearOnVWeld();
    /// The sectorial and TOFD scans of sectorialAndTofdOnVWeld() on a raster
    /// of both encoders: the scan axis over 0 to 5 mm and the index axis over
    /// 0 to 2 mm, 1 mm steps (6 x 3 cells). The probe sweeps each index line
    /// in turn, from 1 mm before the scan axis' start to 1 mm past its stop.
    static RecordingRecipe sectorialAndTofdRaster();
    /// The scan and index positions (mm) of that raster's sweep at `progress`.
    static void rasterPosition(double progress, double* scanMm, double* indexMm);
    /// Adds the TOFD scan "tofd" of these recordings to `cfg`: two single-
    /// element probes "tx" and "rx" on angular wedges cut below the critical
    /// angle, no sub-sampling. Inside a transaction.
    static zel::config::TOFD* addWedgedTofdScan(zel::config::Config* cfg);
};

} // namespace viewtest
