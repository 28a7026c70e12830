#pragma once

#include "views/tests/support/recordingrecipe.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

namespace zel {
namespace config {
class File;
}
} // namespace zel

namespace viewtest {

/// A data file recorded through the session from the emulated device, made
/// once per test run from a recipe, and what the emulator's sample data put
/// in it: each stored frame's record, the line each beam reads, and so the
/// beam, sample and frame of the known reflector and of the back wall.
/// Call it with the parameter system and the emulated devices up (the view
/// fixtures' SetUp); the file outlives the test that recorded it.
class RecordedData
{
public:
    /// What the device was set up with for one scan of the recording.
    struct ScanLayout
    {
        QString name; ///< the scan's name in the configuration
        quint32 firstLine = 0; ///< the sample-data line beam 0 reads
        quint32 startDelay = 0; ///< the line's sample that is the beam's sample 0
        quint32 beams = 0;
        quint32 samples = 0; ///< samples per beam
    };
    /// Where the reflector lies in one frame of one scan.
    struct Place
    {
        quint64 frameId = 0; ///< the stored frame
        quint32 record = 0; ///< the sample-data record the frame was made from
        quint32 beam = 0; ///< the beam nearest the reflector's centre line
        double sample = 0.0; ///< the echo's centre, in beam samples
        double amplitude = 0.0; ///< its peak, a fraction of full screen
    };

    /// The recording of `recipe`, made on first use in this run (a few
    /// seconds); a recording that failed has no path() and says why in
    /// error(), and is not tried again.
    static const RecordedData& of(const RecordingRecipe& recipe);

    bool isValid() const { return !mPath.isEmpty(); }
    QString error() const { return mError; }
    /// The ".utdata" file; tests must not change it.
    QString path() const { return mPath; }
    /// Opens a copy of the file for analysis in the root's file list, under
    /// `name` (the recipe's name when empty).
    zel::config::File* open(const QString& name = QString()) const;

    int scanCount() const { return mScans.size(); }
    const ScanLayout& scan(int index) const { return mScans.at(index); }
    /// The stored frame ids, in order.
    QList<quint64> frameIds() const { return mRecords.keys(); }
    /// The record a stored frame was made from, -1 for none.
    int recordOf(quint64 frameId) const { return mRecords.value(frameId, -1); }

    /// The reflector in a frame of a scan, when one of its beams sees it.
    std::optional<Place> reflector(int scanIndex, quint64 frameId) const;
    /// The frame and beam where the scan sees the reflector strongest (the
    /// first such frame).
    std::optional<Place> strongestReflector(int scanIndex) const;
    /// The first back-wall echo's centre on a beam, in beam samples.
    double backWallSample(int scanIndex, quint32 beam) const;
    /// The interface echo's centre on every beam, in beam samples.
    double interfaceSample(int scanIndex) const;

private:
    RecordedData() = default;
    bool record(const RecordingRecipe& recipe, const QString& folder);
    quint32 lineOf(int scanIndex, quint32 beam) const;

    QString mPath;
    QString mError;
    QVector<ScanLayout> mScans;
    QMap<quint64, int> mRecords;
};

// The stored samples of a beam of a frame's scan, from the frame's bytes.
QVector<qint16> storedBeam(const QByteArray& frame, int scanIndex, quint32 beam);

} // namespace viewtest
