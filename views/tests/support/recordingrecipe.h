#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace zel {
namespace config {
class Config;
class File;
class TOFD;
} // namespace config
} // namespace zel

namespace viewtest {

/// How one recording of the recorded-data tests is made: the file's name,
/// its configuration and where the emulated probe is for each frame. The
/// emulated device makes exactly one frame at each position, so the
/// recording holds what the recipe says whatever the machine's load.
/// RecordedData records each recipe once per test run; add a recipe as a
/// static function here to add a recording.
struct RecordingRecipe
{
    /// Where the probe is when a frame is made, in millimetres.
    struct ProbeAt
    {
        double scanMm = 0.0;
        /// Left where it is when unset (a recording of the scan axis only).
        std::optional<double> indexMm;
    };

    /// The data file's base name; recordings are kept under it for the run.
    QString name;
    /// Frames per second asked of the emulator.
    double rate = 100.0;
    /// Sets up the new file's configuration (scans, part, weld, encoders),
    /// inside a transaction; the file's device is the emulator already.
    std::function<void(zel::config::File* file)> configure;
    /// One frame at each, in order; each lies in its own encoder cell, so
    /// the recording stores one frame per position.
    QVector<ProbeAt> positions;

    /// Encoded along the scan axis over 0 to 20 mm in 1 mm steps, on a 20 mm
    /// plate with a single-V weld: the file's sectorial scan (62 beams, -20 to
    /// 41 degrees, 2048 samples) as scan 0, the TOFD scan "tofd" as scan 1.
    /// A frame on each of the 21 cells.
    static RecordingRecipe sectorialAndTofdOnVWeld();
    /// The same plate, weld, encoder and frames with the file's scan made a
    /// linear pulse-echo scan (2048 samples) as its only scan.
    static RecordingRecipe linearOnVWeld();
    /// The linear scan of linearOnVWeld() on a raster of both encoders: the
    /// scan axis over 0 to 5 mm in 1 mm steps, three index lines 0.4 mm
    /// apart, a frame on each of the 18 cells.
    static RecordingRecipe linearRaster();
    /// The sectorial and TOFD scans of sectorialAndTofdOnVWeld() on a raster
    /// of both encoders: the scan axis over 0 to 5 mm and the index axis over
    /// 0 to 2 mm, 1 mm steps (6 x 3 cells). The probe sweeps each index line
    /// in turn and skips the cell of the raster's skippedCell().
    static RecordingRecipe sectorialAndTofdRaster();
    /// The raster's cell (frame id) that holds no frame.
    static int skippedCell();
    /// Adds the TOFD scan "tofd" of these recordings to `cfg`: two single-
    /// element probes "tx" and "rx" on angular wedges cut below the critical
    /// angle, no sub-sampling. Inside a transaction.
    static zel::config::TOFD* addWedgedTofdScan(zel::config::Config* cfg);
};

} // namespace viewtest
