// The data CSV document: the export of recorded frames in percent and raw
// mode, its ranges of frames, scans and focal laws, damaged and missing
// frames, cancelling, and the import of one column back into samples.
#include "sessionfixture.h"

#include "session/csv/datacsvdoc.h"

#include "config/inspection/encodersconfigframeqty.h"
#include "vorl/framedata.h"

#include <QBuffer>
#include <QFile>
#include <QProgressDialog>
#include <QtEndian>
#include <QWidget>

#include <functional>
#include <memory>

namespace sessiontest {
namespace {

using session::DataCSVDoc;

// One scan block of a test frame; sample k of beam b comes from fill.
struct Block
{
    quint32 beams = 1;
    quint32 samples = 4;
    // May be left empty, in which case frameOf writes zeros for all samples.
    std::function<qint16(quint32 beam, quint32 sample)> fill;
};

// A frame as the devices write it: blocks numbered 0, 1, ... in order.
QByteArray frameOf(const QVector<Block>& blocks)
{
    // The total is added up first so that the array gets its final size at once. The write pointer
    // taken below stays valid only because the array is never resized afterwards.
    quint64 size = 0;
    for (const Block& b : blocks)
        size += vorl::ScanHeader::partSize(b.beams, b.samples, 0);
    // Zero filled, so bytes that are not written below, such as the beam headers, are zero.
    QByteArray bytes(int(size), '\0');
    char* part = bytes.data();
    for (int i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks.at(i);
        vorl::ScanHeader h;
        // Each block repeats the number of blocks in the whole frame; scanIndex then tells them
        // apart.
        h.scanQty = quint32(blocks.size());
        h.beamQty = b.beams;
        h.scanIndex = quint32(i);
        h.samplesPerBeam = b.samples;
        h.headerMarker = 1;
        h.write(part);
        // All beam headers of a block stand together before its first sample, so the samples start
        // after the scan header plus one beam header for each beam.
        char* samples = part + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * b.beams;
        for (quint32 beam = 0; beam < b.beams; ++beam) {
            // Samples lie beam after beam, two bytes each. With four samples per beam, sample 2 of
            // beam 1 is at byte 2 * (1 * 4 + 2) = 12. They are written little-endian whatever the
            // byte order of the host.
            for (quint32 k = 0; k < b.samples; ++k)
                qToLittleEndian<qint16>(b.fill ? b.fill(beam, k) : 0, samples + 2 * (beam * b.samples + k));
        }
        // Has to agree with the size summed up at the start, or the next header would not begin
        // where this block ends.
        part += h.partSize();
    }
    return bytes;
}

// The samples of the two-frame export: both signs, full scale, and values
// that need six digits in percent.
qint16 twoFrameSample(int frame, quint32 beam, quint32 k)
{
    static const qint16 first[3][4] = {
        {16376, -32752, 8188, 1}, {0, 100, -100, 32752}, {12345, -1, 2, 3}};
    // The second frame is derived from the first in integer arithmetic, which truncates towards
    // zero. Beam 0 holds 16376, -32752, 8188, 1 and becomes -8188, 16377, -4092, 3. No sample is
    // then the same in both frames for that beam, so swapped frames would show.
    return frame == 0 ? first[beam][k] : qint16(-first[beam][k] / 2 + int(k));
}

QByteArray twoFrameFrame(int frame)
{
    // One block of three beams with four samples, twelve samples in all. The frame number is
    // captured by value.
    return frameOf({Block{3, 4, [frame](quint32 b, quint32 k) { return twoFrameSample(frame, b, k); }}});
}

QStringList linesOf(const QByteArray& bytes)
{
    // Only empty lines at the end are dropped, so a closing newline makes no difference; an empty
    // line between others is kept and compared.
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, the same as an empty file. Callers for
    // whom that matters have to check for it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cancels its own export in the frame given, as the user's click would.
class CancellingDoc : public DataCSVDoc
{
public:
    // A cancelAt of 0 cancels in the first frame.
    CancellingDoc(QWidget* parent, int cancelAt)
        : DataCSVDoc(parent)
        , mCancelAt(cancelAt)
    {
    }
    void perform() override
    {
        // The dialog is cancelled before the base class does its step, so that very step already
        // finds the export cancelled. Without a dialog the step runs as usual.
        if (mStep == mCancelAt && progressDialog())
            progressDialog()->cancel();
        DataCSVDoc::perform();
    }

private:
    int mCancelAt;
};

class DataCsv : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        QCoreApplication::setApplicationVersion(QStringLiteral("3.9.6"));
        // Parent of the exporting documents and also the carrier of the "fileId" property, by
        // which they find the file to export.
        mWindow = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down the session its property refers to.
        mWindow.reset();
        SessionFixture::TearDown();
    }

    // A recorded data file holding the frames under ids 0, 1, ..., opened
    // for analysis; `setUp` shapes the live file's configuration first.
    config::File* dataFile(const QString& name, const QList<QByteArray>& frames,
        const std::function<void(config::File*)>& setUp = {})
    {
        // Runs the whole life of a recording: a live file is set up, records the frames, is saved
        // under the given name and removed, and the saved file is then loaded as a new one. The
        // export thus reads what was really stored on disk.
        config::File* live = openFile(QStringLiteral("live_") + name);
        if (setUp)
            setUp(live);
        const QString path = mDir.filePath(name);
        {
            Transaction guard;
            Storage& recording = live->beginTempRecording();
            // The position in the list is the frame id, so ids from frames.size() on do not exist
            // in the file. The test of missing frames relies on that.
            for (int i = 0; i < frames.size(); ++i)
                recording.setFrame(quint64(i), frames.at(i));
            live->concludeTmpRecording();
            recording.close(true);
        }
        {
            Transaction guard;
            // Acquisition is stopped before the file is saved and removed, so nothing is still
            // recording into it at that point.
            sessionOf(live)->stopAcquisition(true);
            live->saveAs(path, false);
            files()->removeChild(live);
        }
        Transaction guard;
        auto* file = static_cast<config::File*>(files()->addNamedChild(name));
        file->load(path);
        // The documents receive the window and not the file, so this property decides what they
        // export. A second call in one test would redirect later exports to the newer file.
        mWindow->setProperty("fileId", file->objectName());
        return file;
    }

    // Exports into a file; the lines after the five common header rows.
    QStringList exportBody(DataCSVDoc& doc, bool* ok = nullptr)
    {
        // Each export of a test goes to this same path and replaces the one before; the returned
        // lines are a copy and stay valid.
        const QString target = mDir.filePath(QStringLiteral("export.csv"));
        const bool written = doc.writeFile(target);
        if (ok)
            *ok = written;
        // Drops the lines at index 0 to 4, the last of which is the version row. A file of five
        // lines or fewer gives an empty list.
        return linesOf(bytesOf(target)).mid(5);
    }

    static QStringList rowsStartingWith(const QStringList& lines, const QString& key)
    {
        QStringList rows;
        for (const QString& line : lines) {
            // The comma belongs to the comparison, so a key matches a whole first cell and not the
            // beginning of a longer one.
            if (line.startsWith(key + QLatin1Char(',')))
                rows << line;
        }
        return rows;
    }

    // Imports a text at one column; the samples read.
    static QVector<short> import(const QByteArray& text, int column, bool* ok = nullptr,
        QVector<int>* skipped = nullptr)
    {
        // The arguments after the parent are scan, first frame, end frame, first focal law, end
        // focal law and raw mode, where -1 means all scans or an open end. For an import the first
        // focal law picks the column, counted from 0.
        DataCSVDoc doc(nullptr, -1, 0, -1, column, -1, false);
        // Starts with a stray 99 so that a read which failed to clear the vector would be noticed,
        // also when the text is refused.
        QVector<short> samples {99};
        doc.setSamples(&samples);
        QBuffer buffer;
        buffer.setData(text);
        // The buffer is passed unopened; read() has to open it.
        const bool read = doc.read(&buffer);
        if (ok)
            *ok = read;
        if (skipped) {
            *skipped = doc.skippedLines();
            EXPECT_EQ(doc.skippedRows(), skipped->size());
        }
        return samples;
    }

    std::unique_ptr<QWidget> mWindow;
};

TEST_F(DataCsv, TwoFramesOfOneScanGiveTheRowsOfTheGoldenFiles)
{
    config::File* file = dataFile(QStringLiteral("plate.utdata"), {twoFrameFrame(0), twoFrameFrame(1)});
    ASSERT_TRUE(file->isAnalysis());
    struct Case { bool raw; const char* golden; };
    // Both modes export the same recording, so the two golden files differ only in how a sample is
    // written.
    for (const Case& c : {Case {false, "datacsv-two-frames-percent.csv"}, Case {true, "datacsv-two-frames-raw.csv"}}) {
        SCOPED_TRACE(c.golden);
        DataCSVDoc doc(mWindow.get(), -1, 0, -1, 0, -1, c.raw);
        // A document given a vector also collects the samples it exports: two frames of twelve,
        // starting with the first sample of beam 0.
        QVector<short> written;
        doc.setSamples(&written);
        bool ok = false;
        const QStringList body = exportBody(doc, &ok);
        EXPECT_TRUE(ok);
        const QByteArray golden = bytesOf(QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(c.golden));
        // A golden file that is missing would read as empty, so this stops the test with a clear
        // cause before the comparison.
        ASSERT_FALSE(golden.isEmpty());
        EXPECT_EQ(body, linesOf(golden));
        EXPECT_EQ(written.size(), 2 * 12);
        EXPECT_EQ(written.first(), 16376);
    }
    // The header names the recording; full scale is 100 and -200 percent.
    DataCSVDoc doc(mWindow.get());
    const QString target = mDir.filePath(QStringLiteral("header.csv"));
    ASSERT_TRUE(doc.writeFile(target));
    const QStringList lines = linesOf(bytesOf(target));
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines.at(0), QStringLiteral("#Data export from file,plate.utdata"));
    EXPECT_EQ(lines.at(4), QStringLiteral("#CSV File Version,1.3"));
    // The first data row holds sample 0 of the three beams, and 16376 counts as 100 percent. Thus
    // 16376, 0, 12345 give 100, 0, 75.3847, and the next row turns -32752, 100, -1 into -200,
    // 0.61065, -0.0061065, at six significant digits.
    EXPECT_EQ(lines.at(11), QStringLiteral("100,0,75.3847"));
    EXPECT_EQ(lines.at(12), QStringLiteral("-200,0.61065,-0.0061065"));
}

TEST_F(DataCsv, TheFocalLawRangeIsHeldToTheScansBeams)
{
    const QByteArray sixteen = frameOf({Block {16, 2, [](quint32 b, quint32) { return qint16(b); }}});
    dataFile(QStringLiteral("wide.utdata"), {sixteen});
    struct Case { int first, end; const char* shapeRow; const char* heading; };
    // The end is exclusive and the headings count from 1: laws 0 to 2 give FL1 and FL2, and 14
    // with an open end gives FL15 and FL16. A first law of 20 is beyond the sixteen beams, and all
    // of them are exported instead.
    const Case cases[] = {
        {0, 2, "#Spec,Buckets,2,FL, 2", "#FL1,#FL2"},
        {20, -1, "#Spec,Buckets,2,FL, 16", "#FL1,#FL2,#FL3,#FL4,#FL5,#FL6,#FL7,#FL8,#FL9,#FL10,#FL11,#FL12,#FL13,#FL14,#FL15,#FL16"},
        {14, -1, "#Spec,Buckets,2,FL, 2", "#FL15,#FL16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.end);
        DataCSVDoc doc(mWindow.get(), 0, 0, -1, c.first, c.end, true);
        const QStringList body = exportBody(doc);
        // The heading is looked up relative to the shape row, so added rows further up do not
        // disturb the check.
        const int row = body.indexOf(QLatin1String(c.shapeRow));
        ASSERT_GE(row, 0) << body.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(body.value(row + 1), QLatin1String(c.heading));
    }
}

TEST_F(DataCsv, EveryScanOrOneScanOfEachFrame)
{
    // The two blocks differ in both beams and samples, which lets the shape row tell which of them
    // was exported.
    const QByteArray two = frameOf({Block {1, 2, {}}, Block {2, 3, {}}});
    dataFile(QStringLiteral("two.utdata"), {two, two});
    DataCSVDoc all(mWindow.get(), -1, 0, -1, 0, -1, false);
    EXPECT_EQ(rowsStartingWith(exportBody(all), QStringLiteral("#Scan")),
        (QStringList {QStringLiteral("#Scan,1,of,2"), QStringLiteral("#Scan,2,of,2"), QStringLiteral("#Scan,1,of,2"),
            QStringLiteral("#Scan,2,of,2")}));
    // Scan and frame are counted from 0 in the arguments and from 1 in the rows, so 1 and 1 appear
    // as "#Scan,2" and "#Frame,2". The shape is that of the second block, three samples by two
    // beams.
    DataCSVDoc second(mWindow.get(), 1, 1, -1, 0, -1, false);
    const QStringList body = exportBody(second);
    EXPECT_EQ(rowsStartingWith(body, QStringLiteral("#Frame")), QStringList {QStringLiteral("#Frame,2,of,2")});
    // A range that ends before the file does names its own end.
    DataCSVDoc firstOnly(mWindow.get(), -1, 0, 1, 0, -1, false);
    EXPECT_EQ(rowsStartingWith(exportBody(firstOnly), QStringLiteral("#Frame")),
        QStringList {QStringLiteral("#Frame,1,of,1")});
    EXPECT_EQ(rowsStartingWith(body, QStringLiteral("#Scan")), QStringList {QStringLiteral("#Scan,2,of,2")});
    EXPECT_EQ(rowsStartingWith(body, QStringLiteral("#Spec")), QStringList {QStringLiteral("#Spec,Buckets,3,FL, 2")});
}

TEST_F(DataCsv, AnEncodedExportIncludesTheLastGridFrame)
{
    const QByteArray frame = twoFrameFrame(0);
    unsigned quantity = 0;
    // The encoder is configured on the live file before recording, so the saved file carries the
    // grid. Positions 0, 1 and 2 with a step of 1 make three frames, since both ends count;
    // dividing the distance by the step alone would give two.
    config::File* file = dataFile(QStringLiteral("encoded.utdata"), {frame, frame, frame}, [](config::File* live) {
        Transaction guard;
        config::EncodersConfig* encoders = live->config()->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        encoders->scanAxis()->start()->setValue(datatype::Position(0.0));
        encoders->scanAxis()->stop()->setValue(datatype::Position(2.0));
        encoders->scanAxis()->step()->setValue(datatype::Length(1.0));
    });
    {
        Transaction guard(true);
        quantity = file->config()->encoders()->frameQty()->value().value();
    }
    // The rows below mean something only if the reloaded file has this grid, so a wrong count ends
    // the test here.
    ASSERT_EQ(quantity, 3u);
    DataCSVDoc doc(mWindow.get());
    EXPECT_EQ(rowsStartingWith(exportBody(doc), QStringLiteral("#Frame")),
        (QStringList {QStringLiteral("#Frame,1,of,3"), QStringLiteral("#Frame,2,of,3"), QStringLiteral("#Frame,3,of,3")}));
}

TEST_F(DataCsv, DamagedAndMissingFramesGiveNoRows)
{
    QByteArray nineScans = twoFrameFrame(0);
    // Only the header is altered, to claim nine scans; the data behind it is still the single
    // block.
    qToLittleEndian<quint32>(9, nineScans.data() + 4);
    QByteArray overrun = twoFrameFrame(0);
    // Four beams claimed in a frame that holds three.
    vorl::ScanHeader h = vorl::ScanHeader::read(overrun.constData());
    // The header is read, changed and written back over itself, while the array keeps its length
    // for three beams. A reader has to notice that the fourth does not fit.
    h.beamQty = 4;
    h.write(overrun.data());
    dataFile(QStringLiteral("damaged.utdata"), {twoFrameFrame(0), nineScans, overrun});
    // Frames 3 and 4 are not in the file; the rows still name the asked end.
    DataCSVDoc doc(mWindow.get(), -1, 0, 5, 0, -1, false);
    bool ok = false;
    const QStringList body = exportBody(doc, &ok);
    // Damaged frames are left out without failing the export. Of the five frames asked for, only
    // the first gives rows, and it still names 5 as the total.
    EXPECT_TRUE(ok);
    EXPECT_EQ(rowsStartingWith(body, QStringLiteral("#Frame")), QStringList {QStringLiteral("#Frame,1,of,5")});
    EXPECT_EQ(rowsStartingWith(body, QStringLiteral("#Scan")).size(), 1);
}

TEST_F(DataCsv, CancellingRemovesTheFile)
{
    dataFile(QStringLiteral("plate.utdata"), {twoFrameFrame(0), twoFrameFrame(1)});
    // Cancels in frame 0 of two, so the export ends before it has gone through the recording.
    CancellingDoc doc(mWindow.get(), 0);
    const QString target = mDir.filePath(QStringLiteral("cancelled.csv"));
    EXPECT_FALSE(doc.writeFile(target));
    // A false result alone would not be enough: a leftover file could be mistaken for a complete
    // export.
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(DataCsv, ImportReadsOneColumnAfterAnAcceptedVersion)
{
    const QByteArray header = "#CSV File Version,1.3\n#Data Type,Amplitude\n";
    // Skipped: the line numbers of the data rows dropped.
    struct Case { const char* what; QByteArray text; int column; bool ok; QVector<short> samples; QVector<int> skipped; };
    const Case cases[] = {
        {"50 % in the second column", header + "12.5,50,100\n", 1, true, {8188}, {}},
        {"an old version", "#CSV File Version,1.2\n#Data Type,Amplitude\n1,2\n", 0, false, {}, {}},
        {"a row before the version", "7\n" + header + "100\n", 0, true, {16376}, {}},
        {"no newline at the end", "#CSV File Version,1.3\n#Data Type,Raw Amplitude Data\n123\n45", 0, true,
            {123, 45}, {}},
        {"Windows line ends", "#CSV File Version,1.3\r\n#Data Type,Raw Amplitude Data\r\n-7,8\r\n", 1, true, {8}, {}},
        {"full scale", header + "200\n-200\n", 0, true, {32752, -32752}, {}},
        {"beyond full scale", header + "250\n-500\n99999\n1\n", 0, true, {164}, {3, 4, 5}},
        {"cells that are no samples", header + "1,abc\n\nx,1\n1,2\n", 1, true, {328}, {3, 4, 5}},
        {"raw beyond 16 bits", "#CSV File Version,1.3\n#Data Type,Raw Amplitude Data\n40000\n-2\n", 0, true, {-2}, {3}},
        {"too few cells", header + "1\n1,2\n", 1, true, {328}, {3}},
        {"an unknown data type", "#CSV File Version,1.3\n#Data Type,Depth\n1\n", 0, false, {}, {}},
        {"no version row", "#Data Type,Amplitude\n1\n", 0, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both results start with a wrong value, the opposite of the expected flag and a -1 in the
        // list, so an output that was never written fails the case.
        bool ok = !c.ok;
        QVector<int> skipped {-1};
        EXPECT_EQ(import(c.text, c.column, &ok, &skipped), c.samples);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(skipped, c.skipped);
    }
    // Without a vector there is nothing to import into.
    DataCSVDoc doc(nullptr);
    QBuffer buffer;
    // The text itself would be accepted, so the refusal can come only from the vector not being
    // set.
    buffer.setData(header + "1\n");
    EXPECT_FALSE(doc.read(&buffer));
}

TEST_F(DataCsv, AnExportImportsBackSampleForSample)
{
    dataFile(QStringLiteral("plate.utdata"), {twoFrameFrame(0), twoFrameFrame(1)});
    // Percent survives the trip although it is rounded to six digits: one sample step is about
    // 0.0061 percent, while values up to 200 are written to at least 0.001. For example 75.3847
    // scales back to 12344.998 and rounds to 12345.
    for (bool raw : {false, true}) {
        SCOPED_TRACE(raw ? "raw" : "percent");
        DataCSVDoc out(mWindow.get(), -1, 0, -1, 0, -1, raw);
        const QString target = mDir.filePath(QStringLiteral("roundtrip.csv"));
        ASSERT_TRUE(out.writeFile(target));
        for (quint32 beam = 0; beam < 3; ++beam) {
            QVector<short> expected;
            // One column holds a single beam, frame after frame, with the samples of each frame in
            // order.
            for (int frame = 0; frame < 2; ++frame) {
                for (quint32 k = 0; k < 4; ++k)
                    expected << twoFrameSample(frame, beam, k);
            }
            // Built with all scans and percent mode on purpose. The checks after reading expect
            // the mode and scan 0 of the file, so both must come from its header rows.
            DataCSVDoc in(nullptr, -1, 0, -1, int(beam), -1, false);
            QVector<short> samples;
            in.setSamples(&samples);
            EXPECT_TRUE(in.readFile(target));
            EXPECT_EQ(in.rawMode(), raw);
            EXPECT_EQ(in.scanIndex(), 0);
            EXPECT_EQ(samples, expected) << beam;
        }
    }
}

// Data rows count only after a version row of 1.3 or later; the document
// says whether it read one.
TEST_F(DataCsv, TheVersionIsAcceptedFromOnePointThreeOn)
{
    struct Case { const char* text; bool accepted; };
    // A bare "2" without a minor part counts as later than 1.3. A text with no version row is
    // refused just like one that is too old.
    const Case cases[] = {
        {"#CSV File Version,1.3\n#Data Type,Amplitude\n1\n", true},
        {"#CSV File Version,2\n#Data Type,Amplitude\n1\n", true},
        {"#CSV File Version,1.2\n#Data Type,Amplitude\n1\n", false},
        {"#Data Type,Amplitude\n1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DataCSVDoc doc(nullptr, -1, 0, -1, 0, -1, false);
        // The answer is false until a version row has been read, so it has no meaning before
        // read() is called.
        EXPECT_FALSE(doc.versionAccepted());
        QVector<short> samples;
        doc.setSamples(&samples);
        QBuffer buffer;
        buffer.setData(c.text);
        EXPECT_EQ(doc.read(&buffer), c.accepted);
        EXPECT_EQ(doc.versionAccepted(), c.accepted);
    }
}

} // namespace
} // namespace sessiontest
