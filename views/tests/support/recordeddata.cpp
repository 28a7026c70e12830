/*
 * Records a run of the emulated device at the probe positions of a recipe and keeps, beside the
 * saved file, what is needed to tell where its echoes lie. RecordedData::of makes a recording once
 * per recipe name, and later calls share it. Recording goes strictly in order: configure a file,
 * start the device, place the probe and release one frame at a time, stop, save, then read the
 * stored frames back to map each id to its emulator record. Tests open numbered copies of the
 * saved file, and the query methods compute expected positions from the same SampleData functions
 * and the scan layouts noted while recording.
 */
#include "views/tests/support/recordeddata.h"

#include "testsupport/waituntil.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/configuserstate.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/recording/recorder.h"
#include "session/session.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "vorl/framedata.h"
#include "vorl/master.h"
#include "vorl/sampledata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <map>
#include <memory>

namespace viewtest {

using namespace zel;
using param::Transaction;
using vorl::SampleData;

namespace {

constexpr const char* kDevice = "emu-mirel1664";

// The folder of this run's recordings, removed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

config::FileList* files()
{
    return static_cast<config::FileList*>(param::System::instance()->files());
}

session::Session* sessionOf(config::File* file)
{
    return static_cast<session::Session*>(file->session());
}

bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::runEventsUntil(done, timeoutMs);
}

// Returns false when validation refuses the change, with the explanation in `reason`, or when the
// transaction does not finish. The caller's mError text relies on `reason` for both the start and
// the stop.
bool setUserState(config::File* file, enums::UserState::E state, QString* reason)
{
    Transaction guard;
    file->config()->userState()->setValue(enums::UserState::Value(state));
    if (!Transaction::Validate(*reason))
        return false;
    return Transaction::finish();
}

// Lifts the emulator's frame limit when the recording ends, however it ends.
struct FrameLimit
{
    explicit FrameLimit(vorl::Emu* emu)
        : emu(emu)
    {
        emu->limitFrames(0);
    }
    ~FrameLimit() { emu->unlimitFrames(); }
    // Not copyable: a copy's destructor would lift the limit while the recording still depends on
    // it.
    FrameLimit(const FrameLimit&) = delete;
    FrameLimit& operator=(const FrameLimit&) = delete;
    vorl::Emu* emu;
};

} // namespace

// The recipe's name alone is the key: a second recipe with the same name gets the first one's
// data, whatever its positions or configuration. The reference stays valid because the map owns
// each object through a pointer and never erases one.
const RecordedData& RecordedData::of(const RecordingRecipe& recipe)
{
    static std::map<QString, std::unique_ptr<RecordedData>> recordings;
    auto found = recordings.find(recipe.name);
    // A failed recording is found here too, so it is not tried again; it keeps its error text and
    // an empty path.
    if (found != recordings.end())
        return *found->second;
    std::unique_ptr<RecordedData> data(new RecordedData);
    if (!folder().isValid())
        data->mError = QStringLiteral("no temporary folder for the recordings");
    else if (!data->record(recipe, folder().path()))
        data->mPath.clear();
    return *recordings.emplace(recipe.name, std::move(data)).first->second;
}

bool RecordedData::record(const RecordingRecipe& recipe, const QString& dir)
{
    const QString name = QStringLiteral("recording_") + recipe.name;
    const QString path = dir + QLatin1Char('/') + recipe.name + QStringLiteral(".utdata");
    auto* emu = qobject_cast<vorl::Emu*>(vorl::Device::list().value(QLatin1String(kDevice)));
    if (!emu) {
        mError = QStringLiteral("the emulated device is not there");
        return false;
    }
    if (recipe.positions.isEmpty()) {
        mError = QStringLiteral("the recipe places no frame");
        return false;
    }
    // Frames only as the loop below allows them, one per probe position.
    const FrameLimit limit(emu);
    config::File* file = nullptr;
    try {
        {
            Transaction guard;
            file = static_cast<config::File*>(files()->addNamedChild(name));
            file->startAsNewFile(dir + QLatin1Char('/') + name + QStringLiteral(".utcfg"));
            config::Config* cfg = file->config();
            cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
            cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(recipe.rate));
            // Runs after the device and frame rate are set and inside the same transaction, so a
            // recipe can override both.
            if (recipe.configure)
                recipe.configure(file);
        }
        // Errors the session reports at any stage gather in mError, one per line, ahead of the
        // reason a later step adds when it gives up.
        QObject::connect(sessionOf(file), &session::Session::error, [this](const QString& msg, const QString& details) {
            mError += msg + QStringLiteral(": ") + details + QLatin1Char('\n');
        });
        session::Session* s = sessionOf(file);
        // A null reason asks for no explanation.
        QString reason = QStringLiteral("");
        if (!setUserState(file, enums::UserState::Record, &reason)) {
            mError += QStringLiteral("recording refused: ") + reason;
            return false;
        }
        // The emulator's scans are read only once the device has left idle. The limit of 0 frames
        // still holds, so waiting here makes no frame.
        if (!runUntil([s] { return !s->isDeviceIdle(); }, 10000)) {
            mError += QStringLiteral("the device did not start");
            return false;
        }
        // What the emulator replays for each scan.
        for (const vorl::ScanEntry& entry : emu->scans()) {
            ScanLayout layout;
            layout.firstLine = quint32(qint64(SampleData::LineQty / 2) + qint64(std::trunc(entry.base.startAngle)));
            layout.startDelay = entry.config.startDelay;
            layout.beams = quint32(entry.base.beams.size());
            layout.samples = entry.base.samplesPerBeam;
            mScans.append(layout);
        }
        {
            Transaction guard(true);
            const QList<param::Param*> scans = file->config()->scans()->children();
            // Names are matched to layouts by position in the two lists; the double bound stops at
            // the shorter one.
            for (int i = 0; i < mScans.size() && i < scans.size(); ++i)
                mScans[i].name = scans.at(i)->objectName();
        }
        // Each frame is made where the probe was put, and stored (or dropped)
        // before the probe moves on.
        session::Recorder* recorder = s->recorder();
        for (int i = 0; i < recipe.positions.size(); ++i) {
            const RecordingRecipe::ProbeAt& at = recipe.positions.at(i);
            // The emulator takes whole micrometres: 12.5 mm becomes 12500. Without an index
            // position it gets a null pointer rather than 0.
            const int scanUm = int(std::lround(1000.0 * at.scanMm));
            const int indexUm = at.indexMm ? int(std::lround(1000.0 * *at.indexMm)) : 0;
            emu->setEncoderPositions(&scanUm, at.indexMm ? &indexUm : nullptr);
            emu->allowFrames(1);
            const quint64 handled = quint64(i) + 1;
            // Dropped frames count as handled, so a drop ends the wait at once instead of running
            // into the timeout; the totals are checked after the loop.
            if (!runUntil([&] { return recorder->storedFrames() + recorder->droppedFrames() >= handled; }, 10000)) {
                mError += QStringLiteral("frame %1 of %2 was not stored").arg(handled).arg(recipe.positions.size());
                return false;
            }
        }
        if (recorder->droppedFrames() != 0 || recorder->storedFrames() != quint64(recipe.positions.size())) {
            mError += QStringLiteral("%1 frames stored and %2 dropped of %3")
                          .arg(recorder->storedFrames())
                          .arg(recorder->droppedFrames())
                          .arg(recipe.positions.size());
            return false;
        }
        if (!setUserState(file, enums::UserState::Stop, &reason)) {
            mError += QStringLiteral("stop refused: ") + reason;
            return false;
        }
        // Both must be idle before saving: the recorder may still be working after the device has
        // stopped.
        if (!runUntil([s] { return s->isDeviceIdle() && s->recorder()->isIdle(); }, 10000)) {
            mError += QStringLiteral("the recording did not end");
            return false;
        }
        {
            Transaction guard;
            file->saveAs(path, false);
            files()->removeChild(file);
        }
    } catch (const std::exception& e) {
        mError += QString::fromUtf8(e.what());
        return false;
    }

    Storage stored(path, Storage::ReadOnly);
    for (quint64 id : stored.frameIds()) {
        const QByteArray bytes = stored.frame(id);
        // Too short to hold a header, so there is no frame counter to read.
        if (bytes.size() < int(vorl::ScanHeader::Size))
            continue;
        // The record follows from the frame counter in the first scan's header, not from the id
        // the frame is stored under.
        const quint32 counter = vorl::ScanHeader::read(bytes.constData()).frameCounter;
        mRecords.insert(id, int(vorl::Emu::recordFor(counter, SampleData::RecordQty)));
    }
    if (mRecords.isEmpty()) {
        mError += QStringLiteral("no frame was stored");
        return false;
    }
    // Set last, so a non-empty path means the recording succeeded; open() returns null without it.
    mPath = path;
    return true;
}

config::File* RecordedData::open(const QString& name) const
{
    if (mPath.isEmpty())
        return nullptr;
    static int copies = 0;
    const QString fileName = name.isEmpty() ? QFileInfo(mPath).completeBaseName() : name;
    // The running number is shared by all recordings and keeps names distinct, as in open1_ and
    // open2_, since QFile::copy does not overwrite. Each opened file thus has its own data on
    // disk.
    const QString copy = QFileInfo(mPath).absolutePath() + QStringLiteral("/open%1_").arg(++copies) + fileName
        + QStringLiteral(".utdata");
    if (!QFile::copy(mPath, copy))
        return nullptr;
    Transaction guard;
    auto* file = static_cast<config::File*>(files()->addNamedChild(fileName));
    file->load(copy);
    return file;
}

quint32 RecordedData::lineOf(int scanIndex, quint32 beam) const
{
    return mScans.at(scanIndex).firstLine + beam;
}

// Where the reflector shows in one frame of one scan, or nothing when the frame id or scan is
// unknown or the echo falls outside the recorded window.
std::optional<RecordedData::Place> RecordedData::reflector(int scanIndex, quint64 frameId) const
{
    const int record = recordOf(frameId);
    if (record < 0 || scanIndex < 0 || scanIndex >= mScans.size())
        return std::nullopt;
    const ScanLayout& layout = mScans.at(scanIndex);
    const double centre = SampleData::reflectorCentreLine(quint32(record));
    const qint64 nearest = std::clamp<qint64>(
        qint64(std::lround(centre)) - qint64(layout.firstLine), 0, qint64(layout.beams) - 1);
    const quint32 line = lineOf(scanIndex, quint32(nearest));
    Place place;
    place.frameId = frameId;
    place.record = quint32(record);
    place.beam = quint32(nearest);
    // Emulator samples count from its own origin; subtracting the start delay gives the index
    // within the beam as stored. Sample and amplitude are taken at the chosen beam's line, not at
    // the exact centre.
    place.sample = SampleData::reflectorSample(place.record, line) - layout.startDelay;
    place.amplitude = SampleData::reflectorAmplitude(place.record, line);
    if (place.amplitude <= 0.0 || place.sample < 0.0 || place.sample >= layout.samples)
        return std::nullopt;
    return place;
}

std::optional<RecordedData::Place> RecordedData::strongestReflector(int scanIndex) const
{
    std::optional<Place> best;
    for (auto it = mRecords.cbegin(); it != mRecords.cend(); ++it) {
        // Frames where the reflector is not visible take no part; on equal amplitudes the first
        // one met stays.
        const std::optional<Place> place = reflector(scanIndex, it.key());
        if (place && (!best || place->amplitude > best->amplitude))
            best = place;
    }
    return best;
}

// Relative to the stored window like reflector(), but not checked against it: the result can be
// negative or past the last sample. The scan index must be valid.
double RecordedData::backWallSample(int scanIndex, quint32 beam) const
{
    return SampleData::backWallSample(lineOf(scanIndex, beam)) - mScans.at(scanIndex).startDelay;
}

double RecordedData::interfaceSample(int scanIndex) const
{
    return SampleData::InterfaceAt - mScans.at(scanIndex).startDelay;
}

// The frame holds one part per scan, back to back, and each header gives the size of its own part,
// so reaching a scan means walking over those before it. The caller keeps scanIndex and beam
// within the frame.
QVector<qint16> storedBeam(const QByteArray& frame, int scanIndex, quint32 beam)
{
    const char* part = frame.constData();
    vorl::ScanHeader header = vorl::ScanHeader::read(part);
    for (int i = 0; i < scanIndex; ++i) {
        part += header.partSize();
        header = vorl::ScanHeader::read(part);
    }
    // A part is its header, one beam header per beam, then the beams' 16-bit samples in turn. With
    // 64 samples per beam, beam 3 starts 2 * 3 * 64 = 384 bytes into the samples.
    const char* samples = part + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * header.beamQty
        + 2ull * beam * header.samplesOut();
    QVector<qint16> out(int(header.samplesOut()));
    for (int k = 0; k < out.size(); ++k)
        out[k] = qFromLittleEndian<qint16>(samples + 2 * k);
    return out;
}

} // namespace viewtest
