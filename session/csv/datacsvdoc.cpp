/*
 * Exports amplitude samples frame by frame as CSV and reads one focal law's column back from such
 * a file. For export, build() settles the frame range and starts the steps; perform() fetches the
 * frame numbered mStep and writeFrame() turns it into rows. For import, parse() sends lines
 * starting with '#' to readHeaderRow() and the others to readDataRow(), which appends to mSamples.
 * Both directions share mRawMode, mScanIndex, mStep and mFirstFocalLaw, so an import changes some
 * of the values an export would use. Numbers are 0-based in memory and 1-based in the text.
 */
#include "session/csv/datacsvdoc.h"

#include "session/frames/frame.h"
#include "session/session.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encoderssetup.h"
#include "dorvutils/storage.h"
#include "paramsys/transaction.h"
#include "vorl/framedata.h"
#include "ylib/logger.h"

#include <QDebug>
#include <QProgressDialog>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::session {

namespace {

// Sample 32752 stands for 200 percent, so 100 percent is sample 16376.
constexpr double kSampleMax = 32752.0;
constexpr double kPercentMax = 200.0;

qint16 sampleAt(const vorl::FrameScan& block, quint32 beam, quint32 k)
{
    // Samples are two bytes each, little-endian whatever the host. Widening k first keeps the
    // offset from wrapping at 32 bits. The caller must keep beam and k within the block.
    return qFromLittleEndian<qint16>(block.beamSamples(beam) + 2 * quint64(k));
}

} // namespace

// A value of -1 for the scan, the end frame or the end focal law means no limit. On import
// firstFocalLaw is the column to read.
DataCSVDoc::DataCSVDoc(QWidget* parent, int scanIndex, int firstFrame, int endFrame, int firstFocalLaw,
    int endFocalLaw, bool rawMode)
    : CSVDoc(parent)
    , mFirstFrame(firstFrame)
    , mEndFrame(endFrame)
    , mFirstFocalLaw(firstFocalLaw)
    , mEndFocalLaw(endFocalLaw)
    , mRawMode(rawMode)
{
    mScanIndex = scanIndex;
}

// Everything in the file, in percent.
DataCSVDoc::DataCSVDoc(QWidget* parent)
    : DataCSVDoc(parent, -1, 0, -1, 0, -1, false)
{
}

DataCSVDoc::~DataCSVDoc() = default;

double DataCSVDoc::percentOf(qint16 sample)
{
    return sample * kPercentMax / kSampleMax;
}

// The inverse of percentOf(), rounding to the nearest sample with halves going up: 50 percent
// gives 8188, and 33.3 gives 5453.208 and so 5453. Clamping keeps the result within 16 bits, but
// NaN passes through it, so callers must rule that out first.
qint16 DataCSVDoc::sampleOfPercent(double percent)
{
    const double held = std::clamp(percent, -kPercentMax, kPercentMax);
    return qint16(std::floor(held * kSampleMax * 0.005 + 0.5));
}

// --- export ---

void DataCSVDoc::build(QIODevice* device)
{
    CSVDoc::build(device);
    if (mFileId.isEmpty())
        return;
    {
        param::Transaction guard(true);
        config::File* file = findFile(mFileId);
        config::EncodersConfig* encoders = file->config()->encoders();
        if (encoders->setup()->isEncoded()) {
            // The grid's frame count, as the count of stored frames is for
            // a time-based file.
            mFrameTotal = int(encoders->frameQty()->value().value());
        } else {
            const Storage& storage = file->storage();
            // A storage that is not open counts as no frames.
            mFrameTotal = storage.isOpen() ? storage.frameQty() : 0;
        }
    }
    const int end = mEndFrame == -1 ? mFrameTotal : mEndFrame;
    // Kept for writeFrame(), which puts it in each "#Frame" row.
    mResolvedEnd = end;
    mWriter.writeLine(QStringLiteral("#Data Type"),
        mRawMode ? QStringLiteral("Raw Amplitude Data") : QStringLiteral("Amplitude"));
    mWriter.writeTitle(QStringLiteral("#The data section contains all data information about the scan"));
    startProgress(tr("Generating CSV Data File..."), tr("Cancel"), tr("Export"), end, false);
    // Frame numbers start at 0.
    const int first = std::max(mFirstFrame, 0);
    // Keeps the minimum from exceeding the maximum: a first frame of 5 in a file of 3 frames gives
    // a minimum of 3.
    mProgress->setMinimum(std::min(first, end));
    // perform() takes its frame number from here, so this must be set before runSteps().
    mStep = first;
    runSteps();
}

void DataCSVDoc::perform()
{
    const int number = mStep;
    {
        param::Transaction guard(true);
        config::File* file = findFile(mFileId);
        const Storage& storage = file->storage();
        Storage::FrameView stored;
        bool hasStoredFrames = false;
        try {
            if (storage.isOpen() && number >= 0) {
                stored = storage.frameView(quint64(number));
                hasStoredFrames = storage.frameQty() > 0;
            }
        } catch (const zel::Exception& e) {
            logger::debug(QStringLiteral("DataCSVDoc: frame %1 not read: %2").arg(number).arg(e.message()));
        }
        if (!stored.isNull()) {
            writeFrame(number, vorl::FrameData(stored.data(), quint32(stored.size())));
        } else if (!file->isAnalysis() && !hasStoredFrames) {
            // A live file keeps no frames of its own: it exports what the
            // device delivered last. A data file's missing frame gives no rows.
            auto* session = dynamic_cast<Session*>(file->session());
            // Without a session the frame is empty and nothing is written for this step.
            const Frame live = session ? session->currentFrame() : Frame();
            if (!live.isEmpty())
                writeFrame(number, live.data());
        }
    }
    // Reached whether or not the frame gave rows, so an unreadable frame does not hold up the
    // export.
    advanceStep();
}

void DataCSVDoc::writeFrame(int frame, const vorl::FrameData& data)
{
    // The codec's walk: a scan count outside 1 to 8 or a block that overruns
    // the frame gives no block at all.
    QVector<vorl::FrameScan> blocks;
    // Leaves before the first cell, so an unusable frame does not even get a "#Frame" row.
    if (data.isNull() || !data.scans(&blocks))
        return;
    const int scanCount = blocks.size();
    // Counted from 1, as the scans and focal laws of the rows are, "of" the
    // exported range's end: the importer's progress runs up to it.
    mWriter.addCell(QStringLiteral("#Frame"));
    mWriter.addCell(QString::number(frame + 1));
    mWriter.addCell(QStringLiteral("of"));
    mWriter.addCell(QString::number(mResolvedEnd));
    mWriter.endRow();

    const int firstScan = mScanIndex == -1 ? 0 : mScanIndex;
    const int lastScan = mScanIndex == -1 ? scanCount - 1 : mScanIndex;
    for (int s = firstScan; s <= lastScan; ++s) {
        // Matched by the scan index in the block's header, not by position, since a frame may lack
        // a scan. The test for s >= 0 keeps a negative index from turning into a huge unsigned
        // one.
        const auto found = std::find_if(blocks.cbegin(), blocks.cend(),
            [s](const vorl::FrameScan& b) { return s >= 0 && b.header.scanIndex == quint32(s); });
        if (found == blocks.cend())
            continue;
        const vorl::FrameScan& block = *found;
        int e = int(block.header.beamQty);
        // The end can only lower the beam count. A negative end other than -1 leaves no focal
        // laws.
        if (mEndFocalLaw != -1 && mEndFocalLaw < e)
            e = std::max(mEndFocalLaw, 0);
        // A first law outside the range falls back to 0. With 32 beams, first 4 and end 10, the
        // columns are laws 4 to 9, labelled #FL5 to #FL10, and the count in "#Spec" is 6.
        const int b = mFirstFocalLaw >= 0 && mFirstFocalLaw < e ? mFirstFocalLaw : 0;
        const quint32 length = block.header.samplesOut();

        mWriter.addCell(QStringLiteral("#Scan"));
        mWriter.addCell(QString::number(s + 1));
        mWriter.addCell(QStringLiteral("of"));
        mWriter.addCell(QString::number(lastScan + 1));
        mWriter.endRow();
        mWriter.addCell(QStringLiteral("#Spec"));
        mWriter.addCell(QStringLiteral("Buckets"));
        mWriter.addCell(QString::number(length));
        mWriter.addCell(QStringLiteral("FL"));
        mWriter.addCell(QLatin1Char(' ') + QString::number(e - b));
        mWriter.endRow();
        for (int law = b; law < e; ++law)
            mWriter.addCell(QStringLiteral("#FL") + QString::number(law + 1));
        mWriter.endRow();
        // One row per sample and one column per law, which is why the import can follow a law by
        // reading one column.
        for (quint32 k = 0; k < length; ++k) {
            for (int law = b; law < e; ++law) {
                const qint16 sample = sampleAt(block, quint32(law), k);
                // Six significant digits are enough to get the sample back: up to 200 percent the
                // rounding is at most 0.0005 percent, about 0.08 of a sample.
                mWriter.addCell(mRawMode ? QString::number(sample) : QString::number(percentOf(sample), 'g', 6));
                // Collecting is optional on export. The stored value is the raw sample in both
                // modes.
                if (mSamples)
                    mSamples->append(sample);
            }
            mWriter.endRow();
        }
    }
}

// --- import ---

bool DataCSVDoc::parse(QIODevice* device)
{
    // The samples have nowhere to go without a target, so nothing is read.
    if (!mSamples)
        return false;
    // The maximum of 1 is provisional; the first "#Frame" row replaces it.
    startProgress(tr("Loading CSV Data File..."), tr("Cancel"), tr("Import"), 1, false);
    mSamples->clear();
    mVersionAccepted = false;
    mSkippedLines.clear();
    mLine = 0;
    while (!device->atEnd() && !mProgress->wasCanceled()) {
        QByteArray bytes = device->readLine();
        // Counts headers and empty lines too, so the numbers in mSkippedLines match the lines of
        // the file, from 1.
        ++mLine;
        const int nul = bytes.indexOf('\0');
        // Anything from a NUL on is dropped, the line end included.
        if (nul >= 0)
            bytes.truncate(nul);
        // Only the line end goes: a last line without one keeps its last
        // character.
        if (bytes.endsWith("\r\n"))
            bytes.chop(2);
        else if (bytes.endsWith('\n'))
            bytes.chop(1);
        // An empty row among the data is a row dropped like the others.
        if (bytes.isEmpty()) {
            // Before an accepted version row, empty and data lines alike are passed over without
            // being recorded.
            if (mVersionAccepted)
                skipRow({}, "Data row is empty !! This row will be ignored:");
            continue;
        }
        const QString line = QString::fromLocal8Bit(bytes);
        if (line.startsWith(QLatin1Char('#')))
            readHeaderRow(line);
        else if (mVersionAccepted)
            readDataRow(line);
    }
    // Taken before setValue(), because reaching the maximum can reset the dialog and its cancelled
    // state. Skipped rows do not make the import fail.
    const bool ok = !mProgress->wasCanceled() && mVersionAccepted;
    mProgress->setValue(mStepCount);
    dropProgress();
    return ok;
}

// cells.value() gives an empty string for a missing cell, which converts to 0, so a short header
// row is read without an index error.
void DataCSVDoc::readHeaderRow(const QString& line)
{
    const QStringList cells = line.split(QLatin1Char(','));
    const QString key = cells.at(0);
    if (key == QLatin1String("#CSV File Version")) {
        // A missing or unreadable version counts as 0 and is refused; 1.3 itself is accepted.
        if (cells.value(1).toDouble() < 1.3) {
            // Cancelling is how a header row stops the import: parse() tests it before the next
            // line and returns false.
            mProgress->cancel();
            logger::error(tr("File version too old to be imported correctly"));
        } else {
            mVersionAccepted = true;
        }
    } else if (key == QLatin1String("#Data Type")) {
        const QString type = cells.value(1);
        // The file's own type replaces the mode given at construction. Without such a row that
        // mode stands.
        mRawMode = type == QLatin1String("Raw Amplitude Data");
        if (!mRawMode && type != QLatin1String("Amplitude")) {
            mProgress->cancel();
            logger::error(tr("File not in a know data format, can't be imported correctly"));
        }
    } else if (key == QLatin1String("#Frame")) {
        // Undoes the export's shift: "#Frame,11,of,20" gives step 10 and count 20.
        mStep = cells.value(1).toInt() - 1;
        mStepCount = cells.value(3).toInt();
        // The maximum goes first, as the step may lie above the old one.
        mProgress->setMaximum(mStepCount);
        mProgress->setValue(mStep);
    } else if (key == QLatin1String("#Scan")) {
        mScanIndex = cells.value(1).toInt() - 1;
    }
}

void DataCSVDoc::readDataRow(const QString& line)
{
    const QStringList cells = line.split(QLatin1Char(','));
    bool isNumber = false;
    cells.at(0).toDouble(&isNumber);
    const char* const notANumber = "Data row is not a number !! This row will be ignored:";
    // The first cell decides whether this is a row of numbers, even when another column is the one
    // read.
    if (!isNumber) {
        skipRow(cells, notANumber);
        return;
    }
    // The wanted column may be missing from a short row, and at() needs a valid index.
    if (mFirstFocalLaw < 0 || cells.size() <= mFirstFocalLaw) {
        skipRow(cells, notANumber);
        return;
    }
    const QString& cell = cells.at(mFirstFocalLaw);
    bool ok = false;
    qint16 sample = 0;
    // A number beyond what an A-scan shows (16 bits, full scale either way)
    // is no amplitude either: dropped, and said to be out of range.
    bool inRange = true;
    if (mRawMode) {
        const qlonglong raw = cell.toLongLong(&ok, 10);
        // Tested on the wide value, because the cast below can wrap: 40000 would become -25536,
        // which is then discarded.
        inRange = raw >= std::numeric_limits<qint16>::min() && raw <= std::numeric_limits<qint16>::max();
        sample = qint16(raw);
    } else {
        const double percent = cell.toDouble(&ok);
        ok = ok && std::isfinite(percent);
        inRange = std::fabs(percent) <= kPercentMax;
        // Converted only within range, so 250 percent is dropped instead of being clamped to 200.
        if (ok && inRange)
            sample = sampleOfPercent(percent);
    }
    // Tested before the range, since NaN fails both tests and is to be reported as no number.
    if (!ok) {
        skipRow(cells, notANumber);
        return;
    }
    if (!inRange) {
        skipRow(cells, "Data row is out of range !! This row will be ignored:");
        return;
    }
    // One sample per row, in file order, with no mark between frames or scans.
    mSamples->append(sample);
}

// Records the current line and lets parse() go on with the next one.
void DataCSVDoc::skipRow(const QStringList& cells, const char* reason)
{
    mSkippedLines.append(mLine);
    qDebug() << reason << cells;
}

} // namespace zel::session
