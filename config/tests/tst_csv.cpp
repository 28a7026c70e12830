// The CSV documents: the writer's cells, the common header, failures and
// cancellation, the dialogs, and the configuration, view data, depth and
// thickness exports, written to files and read back.
#include "testsupport/capturedstderr.h"
#include "testsupport/smallfilesystem.h"
#include "filefixture.h"

#include "config/csv/configcsvdoc.h"
#include "config/csv/csvdoc.h"
#include "config/csv/depthcscancsvdoc.h"
#include "config/csv/thicknesscsvdoc.h"
#include "config/csv/viewdatacsvdoc.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanfocallaws.h"
#include "config/scans/scanlist.h"

#include "datasource/slice/slicelist.h"
#include "dorvutils/writefailure.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/leaft.h"
#include "paramsys/output.h"
#include "paramsys/paramlist.h"
#include "paramsys/prefs.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <functional>
#include <memory>

using namespace filetest;
using config::CSVDoc;
using config::ThicknessCSVDoc;
using datasource::Slice;
using datasource::SliceList;
using param::LeafT;

namespace {

// What the scan model's inter-exit point records give the thickness export.
struct ExitPoint
{
    // One record describes one beam: `x` is its position, `zStart` and `zStop` the depths at the
    // two ends of its sampled path. With ten buckets, bucket 5 of { -1.5, 10.0, 35.4 } lies at 10
    // + 25.4 * 5 / 10 = 22.7.
    double x = 0.0;
    double zStart = 0.0;
    double zStop = 0.0;
};

class StandInExitPoints : public param::Output<QVector<ExitPoint>>
{
public:
    using Output::Output;
    void setPoints(const QVector<ExitPoint>& points) { storedValue() = points; }
    // Reports success without computing anything, so the points stored by setPoints() stay as they
    // are. A test therefore decides alone which beams the export sees.
    bool recalculate() const override { return true; }
};

bool readStandInWindows(const param::Param& list, QVector<ThicknessCSVDoc::BeamWindow>& windows)
{
    const auto* points = dynamic_cast<const StandInExitPoints*>(&list);
    if (!points)
        return false;
    for (const ExitPoint& p : points->value())
        windows.append({ p.x, p.zStart, p.zStop });
    return true;
}

// The scan leaves the view exports read, by object name, in a plain group of
// the configuration's scan list.
struct StandInScan
{
    // The pointers own nothing. Each leaf belongs to `group`, and the group belongs to the scan
    // list, so deleting the group makes all of them dangle.
    param::Param* group = nullptr;
    LeafT<enums::Scan::Type::Value>* type = nullptr;
    LeafT<datatype::TravelLength>* startPath = nullptr;
    LeafT<datatype::TravelLength>* rangePath = nullptr;
    LeafT<BaseType<unsigned int>>* bucketsPerBeam = nullptr;
    LeafT<enums::TravelMode::Value>* travelMode = nullptr;
    LeafT<datatype::Velocity>* velocity = nullptr;
    StandInExitPoints* exitPoints = nullptr;
};

// A slice of samples with, optionally, its per-sample vectors.
Slice slice(const QVector<qint16>& samples, qint32 scanPosition = 0)
{
    // The scan position becomes the first cell of a row in the thickness export, where 12345 is
    // written as 12.345. The exports that number their rows by slice do not show it.
    Slice s(quint32(samples.size()), scanPosition, 0);
    for (int i = 0; i < samples.size(); ++i)
        s.setSample(quint32(i), samples.at(i));
    return s;
}

SliceList listOf(const QList<Slice>& slices)
{
    SliceList list;
    list.slices = slices;
    return list;
}

// The lines of a text; an empty line written last shows as a last "".
QStringList linesOf(const QByteArray& bytes)
{
    // Splitting a text that ends in a line feed gives one empty piece too many, and only that one
    // is dropped. "a\n\n" gives "a", "" and "", of which "a" and "" remain; no bytes at all give
    // an empty list.
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Exposes the configuration export's walk over one parameter.
class ParamWalk : public config::ConfigCSVDoc
{
public:
    using ConfigCSVDoc::ConfigCSVDoc;
    // Points the inherited writer at a buffer in memory and calls the protected walk directly,
    // without the common header and the section titles a whole export puts around it.
    QStringList linesOfParam(const param::Param* p)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        mWriter.setDevice(&buffer);
        // As the export walks: inside the transaction, where locks hold.
        param::Transaction guard(true);
        writeParam(p, QString());
        // The writer belongs to the document and outlives the local buffer, so it has to let go of
        // it before this function returns.
        mWriter.setDevice(nullptr);
        return linesOf(buffer.data());
    }
};

// A list with the display name of a configuration list.
class NamedList : public param::ParamList
{
public:
    NamedList(param::Param* parent, const QString& name, const QString& uiName)
        : ParamList(parent, name, 0, 10)
        , mUiName(uiName)
    {
    }
    // The export turns this long name into the cell of the list: "List of L" appears as "L" in the
    // expected lines of the parameter test.
    QString uiNameLong() const override { return mUiName; }

private:
    QString mUiName;
};

// Cancels its own run from inside a row, as the user's click would land
// while the dialog processes events; checks the dialog on the way.
class CancellingViewData : public config::ViewDataCSVDoc
{
public:
    // `cancelAt` is the step after which the run is cancelled. With -1 no step matches and the
    // document writes all its rows, which is how several tests use this class for an ordinary
    // export.
    CancellingViewData(QWidget* parent, const SliceList& slices, int cancelAt)
        : ViewDataCSVDoc(parent, slices, false)
        , mCancelAt(cancelAt)
    {
    }
    void perform() override
    {
        // The base writes its row first, so that the step and the dialog have both moved on when
        // they are compared. Cancelling before this call would concern the row not yet written.
        ViewDataCSVDoc::perform();
        // Overwritten at every row, so the flag tells of the last row performed only. It expects a
        // maximum of 5 and therefore holds only for a list of five slices; the tests with other
        // lists do not read it.
        dialogAsExpected = progressDialog() && progressDialog()->parent() == this
            && progressDialog()->windowModality() == Qt::WindowModal && progressDialog()->isVisible()
            && progressDialog()->windowTitle() == QLatin1String("Export")
            && progressDialog()->labelText() == QLatin1String("Generating CSV File...")
            && progressDialog()->maximum() == 5 && progressDialog()->value() == mStep;
        if (mStep == mCancelAt)
            progressDialog()->cancel();
    }
    bool dialogAsExpected = false;

private:
    int mCancelAt;
};

// Gives each test a file in the tree, a window that carries the file's id, and a widget inside
// that window to act as the parent of the documents. A document finds its file through the
// window's "fileId" property, so the parent passed to it decides what is exported.
class Csv : public FileFixture
{
protected:
    void SetUp() override
    {
        // The base is set up first because newFile() further down relies on it. TearDown() undoes
        // things in the opposite order.
        FileFixture::SetUp();
        // The application version is written into the common header, so it is fixed here to make
        // the expected "#Echoplan version" line the same wherever the test runs.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.9.6"));
        // Several tests count the log lines a failure leaves on standard error. The level is set
        // so that these lines appear, and the old one is kept for TearDown() because the level is
        // shared by the whole process.
        mOldLevel = logger::level();
        logger::setLevel(logger::LevelInfo);
        ThicknessCSVDoc::setBeamWindowReader(&readStandInWindows);
        mFile = newFile(QStringLiteral("plate.utcfg"));
        mWindow = std::make_unique<QWidget>();
        mWindow->setProperty("fileId", mFile->objectName());
        // The document sits deeper than the window, as in a view frame.
        mInner = new QWidget(mWindow.get());
    }
    void TearDown() override
    {
        // The widgets go before the base fixture is torn down, and with the window goes `mInner`,
        // its child. The beam reader is static, so it is reset too and does not reach into the
        // next test.
        mWindow.reset();
        ThicknessCSVDoc::setBeamWindowReader(nullptr);
        logger::setLevel(mOldLevel);
        FileFixture::TearDown();
    }

    StandInScan addScan(const QString& name, unsigned buckets = 4, double start = 10.0, double range = 20.0)
    {
        // The transaction closes when the function returns, so the new scan is committed before a
        // test exports it. A test that changes a leaf later opens a transaction of its own.
        Transaction guard;
        StandInScan s;
        s.group = new param::Param(mFile->config()->scans(), name);
        // This short name, not the object name, is what the save dialog proposes as part of the
        // file name. Documents look the scan up by the object name passed in as `name`.
        s.group->setUiNameShortKey(QStringLiteral("Scan 1"));
        s.type = new LeafT<enums::Scan::Type::Value>(
            s.group, QStringLiteral("type"), enums::Scan::Type::Sectorial);
        s.travelMode = new LeafT<enums::TravelMode::Value>(
            s.group, QStringLiteral("travelMode"), enums::TravelMode::HalfPath);
        s.velocity = new LeafT<datatype::Velocity>(s.group, QStringLiteral("velocity"), 5.9, true);
        s.startPath = new LeafT<datatype::TravelLength>(s.group, QStringLiteral("startPath"), start, true);
        s.rangePath = new LeafT<datatype::TravelLength>(s.group, QStringLiteral("rangePath"), range, true);
        s.bucketsPerBeam
            = new LeafT<BaseType<unsigned int>>(s.group, QStringLiteral("bucketsPerBeam"), buckets);
        s.exitPoints = new StandInExitPoints(s.group, QStringLiteral("interExitPointList"));
        return s;
    }

    // The file's own scan set up as the digitiser samples it, at 5.9 mm/µs:
    // its clock, sub-sampling, start and range (mm); its object name.
    QString realScan(enums::ClockFrequency::E clock, enums::Scan::SubSampling::E ratio, double start, double range)
    {
        Transaction guard;
        mFile->config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        // Works on the scan that a new configuration already contains, so the bucket count comes
        // from the scan model and not from a number set by the test. Callers check it with
        // bucketsOf() before relying on it.
        config::Scan* s = mFile->config()->scans()->at(0);
        s->sampling().acquisitionFreqSelect()->setValue(enums::ClockFrequency::Value(clock));
        s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Value(ratio));
        s->paths().startPath()->setValue(datatype::TravelLength(start));
        s->paths().rangePath()->setValue(datatype::TravelLength(range));
        return s->objectName();
    }
    static unsigned bucketsOf(config::Scan* s)
    {
        // Reads in its own transaction, after the one in realScan() has closed, so the count
        // belongs to the settings just committed.
        Transaction guard(true);
        return s->sampling().bucketsPerBeam()->value().value();
    }

    void setImperial(bool imperial)
    {
        // The unit system is a preference of the program and not of the file. A test that switches
        // it on has to switch it off again before it checks metric output.
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(
            imperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric);
    }

    // Writes the document to a file; the lines after the common header.
    QStringList exportBody(CSVDoc& doc, bool* ok = nullptr)
    {
        const QString target = path(QStringLiteral("export.csv"));
        const bool written = doc.writeFile(target);
        if (ok)
            *ok = written;
        QStringList lines = linesOf(fileBytes(target));
        // Drops the five lines of the common header. A file with fewer lines, or none, simply
        // gives an empty list, so failing exports can use this helper too.
        return lines.mid(5);
    }

    // The standard-error text that `action` writes, and counts in it.
    template <class F> static std::string stderrOf(F&& action)
    {
        return testsupport::stderrOf(std::forward<F>(action));
    }
    static int occurrences(const std::string& text, const std::string& part)
    {
        return testsupport::occurrences(text, part);
    }

    File* mFile = nullptr;
    std::unique_ptr<QWidget> mWindow;
    QWidget* mInner = nullptr;
    int mOldLevel = 0;
};

// --- the writer ---

TEST_F(Csv, WriterQuotesCellsWithTheBackslashAndSplitsValuesAtCommas)
{
    // The backslash is the quote character. A cell holding a comma, a backslash or a line feed is
    // wrapped in a pair of them; inner backslashes are not doubled, and a line feed is replaced by
    // two backslashes. Values passed to writeLine() are instead split at their commas into further
    // cells, so "1,,2" gives three cells with the middle one empty.
    struct Case
    {
        const char* what;
        std::function<void(CSVDoc::Writer&)> write;
        QByteArray line;
    };
    const Case cases[] = {
        { "plain cells",
            [](CSVDoc::Writer& w) {
                w.addCell("a");
                w.addCell("12.5");
                w.endRow();
            },
            "a,12.5\n" },
        { "a lone comma", [](CSVDoc::Writer& w) { w.writeTitle(","); }, "\\,\\\n" },
        { "a comma inside", [](CSVDoc::Writer& w) { w.writeTitle("a,b"); }, "\\a,b\\\n" },
        { "a backslash, not doubled", [](CSVDoc::Writer& w) { w.writeTitle("x (mm) \\ y (mm)"); },
            "\\x (mm) \\ y (mm)\\\n" },
        { "a line feed", [](CSVDoc::Writer& w) { w.writeTitle("a\nb"); }, "\\a\\\\b\\\n" },
        { "an empty row", [](CSVDoc::Writer& w) { w.endRow(); }, "\n" },
        { "value pieces, empty ones kept", [](CSVDoc::Writer& w) { w.writeLine("L", "1,,2"); }, "L,1,,2\n" },
        { "an empty value", [](CSVDoc::Writer& w) { w.writeLine("#Unit serial", ""); }, "#Unit serial,\n" },
        { "an empty unit", [](CSVDoc::Writer& w) { w.writeLineWithUnit("B", "true", ""); }, "B,true,\n" },
        { "cells before a line stay in front",
            [](CSVDoc::Writer& w) {
                // addCell() leaves the row open and writeLine() then completes it. The
                // configuration export depends on this, as it puts the names of the enclosing
                // groups in front of a parameter's line.
                w.addCell("G");
                w.writeLine("C", "x");
            },
            "G,C,x\n" },
        { "UTF-8 without mark", [](CSVDoc::Writer& w) { w.writeLineWithUnit("d", "1", "µs"); },
            "d,1,\xc2\xb5s\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CSVDoc::Writer writer;
        writer.setDevice(&buffer);
        c.write(writer);
        // The buffer is read while the writer is still attached, so a finished row has to be in
        // the device by then and not held back in the writer.
        EXPECT_EQ(buffer.data(), c.line);
        EXPECT_FALSE(writer.hasWriteError());
    }
}

// --- the common header ---

TEST_F(Csv, HeaderNamesTheFileItsVersionAndTheRecordingUnit)
{
    const QString dataPath = writeDataFile(QStringLiteral("plate.utdata"), 3);
    const QString configPath = writeConfigFile(QStringLiteral("weld.utcfg"));
    File* recorded = addFile(QStringLiteral("recorded"));
    File* configuration = addFile(QStringLiteral("configuration"));
    {
        Transaction guard;
        recorded->load(dataPath);
        configuration->load(configPath);
    }
    QString serial;
    {
        Transaction guard(true);
        // The serial is taken from the loaded recording instead of being written out here, so the
        // expected header line follows whatever the helper put into the data file.
        serial = recorded->frameDataUnitSerial()->value().value();
    }
    struct Case
    {
        const char* what;
        File* file;
        QStringList header;
    };
    // A new file has no open container yet: its versions cannot be read.
    const Case cases[] = {
        { "a configuration", configuration,
            { "#Data export from file,weld.utcfg", "#Echoplan version,3.9.6", "#Unit serial,",
                "#UTDataFile,1", "#CSV File Version,1.3" } },
        { "a recording", recorded,
            { "#Data export from file,plate.utdata", "#Echoplan version,3.9.6", "#Unit serial," + serial,
                "#UTDataFile,1.1", "#CSV File Version,1.3" } },
        { "a failing storage", mFile,
            { "#Data export from file,N/A", "#Echoplan version,3.9.6", "#Unit serial,", "#UTDataFile,N/A",
                "#CSV File Version,1.3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setProperty("fileId", c.file->objectName());
        CSVDoc doc(&window);
        QBuffer buffer;
        // The write succeeds even for the file without a container. Details that cannot be read
        // are written as "N/A" or left empty and do not stop the export.
        EXPECT_TRUE(doc.write(&buffer));
        EXPECT_EQ(doc.fileId(), c.file->objectName());
        EXPECT_EQ(linesOf(buffer.data()).mid(0, 5), c.header);
        // The base document ends after the header.
        EXPECT_EQ(linesOf(buffer.data()).size(), 5);
    }
}

// Covers three ways to have no file: an empty id, an id that no file carries, and a window without
// the property. In each case the target is created but stays empty, unlike a scan that cannot be
// found, which leaves no file behind.
TEST_F(Csv, DocumentOfAWindowWithoutFileWritesAnEmptyFileAndFails)
{
    QWidget noFile;
    noFile.setProperty("fileId", QString());
    QWidget gone;
    gone.setProperty("fileId", QStringLiteral("closed_meanwhile"));
    QWidget noWindow;
    for (QWidget* window : { &noFile, &gone, &noWindow }) {
        SCOPED_TRACE(window->property("fileId").toString().toStdString());
        config::ViewDataCSVDoc doc(window, listOf({ slice({ 1, 2 }) }), true);
        const QString target = path(QStringLiteral("nofile.csv"));
        // Starts as true so that the false expected below can only come from the call. The other
        // failure tests do the same.
        bool ok = true;
        const std::string err = stderrOf([&] { ok = doc.writeFile(target); });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(QFile::exists(target));
        EXPECT_TRUE(fileBytes(target).isEmpty());
        EXPECT_EQ(occurrences(err, "CSVDoc::build failed... "), 1) << err;
        // The document does not repeat the window's property: for an id without a file behind it,
        // fileId() is empty as well.
        EXPECT_TRUE(doc.fileId().isEmpty());
    }
}

TEST_F(Csv, CancelInTheProgressDialogRemovesTheFileAndFails)
{
    SliceList five = listOf({ slice({ 1 }), slice({ 2 }), slice({ 3 }), slice({ 4 }), slice({ 5 }) });
    // Five slices match the maximum that the class above expects of the dialog, and cancelling at
    // step 2 leaves rows unwritten, so the cancel really interrupts a run.
    CancellingViewData doc(mInner, five, 2);
    const QString target = path(QStringLiteral("cancelled.csv"));
    EXPECT_FALSE(doc.writeFile(target));
    EXPECT_TRUE(doc.dialogAsExpected);
    EXPECT_FALSE(QFile::exists(target));
    // The dialog went with the run.
    EXPECT_EQ(doc.findChild<QProgressDialog*>(), nullptr);

    // Left running to the end, the same document writes every row.
    CancellingViewData whole(mInner, five, -1);
    bool ok = false;
    const QStringList body = exportBody(whole, &ok);
    EXPECT_TRUE(ok);
    // Skips the three title lines and the "#Frame,Ampl." row. A sample of 16376 counts as 100 %,
    // so 1 gives 100 / 16376 = 0.0061065 and 5 gives 0.0305325. The last "" is the empty line that
    // ends the export.
    EXPECT_EQ(body.mid(4),
        (QStringList { "0,0.0061065", "1,0.012213", "2,0.0183195", "3,0.024426", "4,0.0305325", "" }));
}

TEST_F(Csv, DeviceErrorsMakeTheWriteFail)
{
    CSVDoc doc(mInner);
    // A full disk shows when the lines are flushed.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        // Opening this device works and writing to it reports a full disk, so a failure is noticed
        // only if the result of writing out the data is checked.
        EXPECT_FALSE(doc.writeFile(QStringLiteral("/dev/full")));
    }
    // Here already the opening fails, because the folder does not exist. The document does not
    // create folders on the way.
    EXPECT_FALSE(doc.writeFile(path(QStringLiteral("missing/folder/out.csv"))));
    // The base imports nothing: the device was opened, read fails.
    QFile existing(path(QStringLiteral("in.csv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_FALSE(doc.readFile(existing.fileName()));
}

// Written beside the target and renamed over it once whole.
TEST_F(Csv, AnExportOverAnEarlierOneOnAFullDiskKeepsTheEarlierWhole)
{
    const QString folder = path(QStringLiteral("small"));
    testsupport::SmallFileSystem disk(folder, 64);
    // Setting up a small file system may not be possible where the test runs. The test is then
    // skipped with the reason, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString target = QDir(folder).filePath(QStringLiteral("export.csv"));
    CancellingViewData first(mInner, listOf({ slice({ 1 }), slice({ 2 }) }), -1);
    ASSERT_TRUE(first.writeFile(target));
    // The earlier bytes are kept in memory and must not be empty, or the comparison after the
    // failed export would say nothing.
    const QByteArray earlier = fileBytes(target);
    ASSERT_FALSE(earlier.isEmpty());
    // The disk is filled only after the first export, which needs room for its own file. From here
    // on the second export finds no space for its partial copy.
    ASSERT_TRUE(disk.fill());
    // More than the page the earlier file holds.
    QList<Slice> many;
    for (int i = 0; i < 400; ++i)
        many << slice({ qint16(i), qint16(2 * i), qint16(3 * i) });
    config::ViewDataCSVDoc second(mInner, listOf(many), false);
    EXPECT_FALSE(second.writeFile(target));
    EXPECT_EQ(fileBytes(target), earlier);
    // Hidden files have to be included in the search because the partial copy has a name that
    // starts with a dot; without that filter a copy left behind would go unnoticed.
    EXPECT_TRUE(QDir(folder).entryList({ QStringLiteral("*.part") }, QDir::Files | QDir::Hidden).isEmpty());
}

// Every failed export says why, of the path the user chose; the earlier
// file of the name stays whole and no partial copy stays.
// An export over a symbolic link writes the file the link names, as every
// other save does, and the link stays.
TEST_F(Csv, AnExportOverALinkWritesTheFileItNames)
{
    const QString named = path(QStringLiteral("named.csv"));
    const QString link = path(QStringLiteral("link.csv"));
    {
        QFile old(named);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(QFile::link(named, link));
    CancellingViewData doc(mInner, listOf({ slice({ 1 }) }), -1);
    ASSERT_TRUE(doc.writeFile(link));
    // Renaming the finished copy over the link itself would replace the link by a plain file. The
    // link must be resolved first, so that the copy replaces the file it names.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_NE(fileBytes(named), QByteArray("old"));
    EXPECT_EQ(fileBytes(link), fileBytes(named));
    EXPECT_EQ(QDir(path(QString())).entryList({ QStringLiteral(".*.part") }, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Csv, AFailedExportNamesItsCauseAndKeepsTheEarlierFile)
{
    const QString folder = path(QStringLiteral("disk"));
    testsupport::SmallFileSystem disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    QList<Slice> many;
    // 400 rows of three samples are enough output to need more space than the earlier one-row file
    // takes up.
    for (int i = 0; i < 400; ++i)
        many << slice({ qint16(i), qint16(2 * i), qint16(3 * i) });
    const QString earlierName = QStringLiteral("earlier.csv");
    {
        CancellingViewData first(mInner, listOf({ slice({ 1 }) }), -1);
        ASSERT_TRUE(first.writeFile(QDir(folder).filePath(earlierName)));
    }
    const QByteArray earlier = fileBytes(QDir(folder).filePath(earlierName));
    enum Disk { Room, Full, ReadOnly };
    const struct
    {
        // `bytes` is the length of the whole file name including ".csv", with 0 meaning a fixed
        // name. `over` selects the earlier file as the target, and `error` is the expected system
        // error, with 0 for success.
        const char* what;
        int bytes;
        const char* subfolder;
        Disk disk;
        bool over;
        int error;
    } cases[] = {
        { "244 bytes", 244, "", Room, false, 0 },
        { "255 bytes", 255, "", Room, false, 0 },
        { "256 bytes", 256, "", Room, false, ENAMETOOLONG },
        { "missing folder", 20, "gone/", Room, false, ENOENT },
        { "full, new name", 0, "", Full, false, ENOSPC },
        { "full, over a file", 0, "", Full, true, ENOSPC },
        { "read-only, over a file", 0, "", ReadOnly, true, EROFS },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Filling and write protection are applied per case. The filler is removed at the end of
        // each round, so the next case has room again; nothing lifts the write protection, which
        // is why the read-only case has to stay last.
        if (c.disk == Full) {
            ASSERT_TRUE(disk.fill());
        }
        if (c.disk == ReadOnly) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        // For 255 bytes the name is 251 times "c" and ".csv", the longest a Linux file name may
        // be. The partial copy cannot take such a name and add to it, since that name would itself
        // be too long.
        const QString name = c.over ? earlierName
            : c.bytes > 0           ? QString(c.bytes - 4, QLatin1Char('c')) + QStringLiteral(".csv")
                                    : QStringLiteral("new.csv");
        const QString target = QDir(folder).filePath(QLatin1String(c.subfolder) + name);
        config::ViewDataCSVDoc doc(mInner, listOf(many), false);
        const bool written = doc.writeFile(target);
        if (c.error == 0) {
            EXPECT_TRUE(written);
            EXPECT_TRUE(doc.failureMessage().isEmpty()) << doc.failureMessage().toStdString();
            EXPECT_FALSE(fileBytes(target).isEmpty());
            // A successful export is deleted so that it does not take space from the cases after
            // it.
            QFile::remove(target);
        } else {
            EXPECT_FALSE(written);
            // The message names the path the user chose, in native notation, and not the partial
            // copy. The cause is made from the expected error number, so a general failure text
            // does not pass.
            EXPECT_EQ(doc.failureMessage(), QStringLiteral("Could not write %1: %2")
                                                .arg(QDir::toNativeSeparators(target), zel::writeFailureCause(c.error)));
            // After a failure the target exists only where it was the earlier file; a new name
            // must not appear. The check below then compares the earlier file's bytes in every
            // case.
            EXPECT_EQ(QFileInfo::exists(target), c.over);
        }
        EXPECT_EQ(fileBytes(QDir(folder).filePath(earlierName)), earlier);
        EXPECT_TRUE(QDir(folder).entryList({ QStringLiteral("*.part") }, QDir::Files | QDir::Hidden).isEmpty());
        QFile::remove(QDir(folder).filePath(QStringLiteral("filler")));
    }
}

// --- the dialogs ---

TEST(CsvNames, TheProposedNameKeepsNoFolderOrControlCharacter)
{
    // Each slash, backslash and control character becomes one underscore, so "../../etc/x" turns
    // into ".._.._etc_x" and can no longer lead into another folder. Dots, spaces and letters
    // outside ASCII stay.
    const struct
    {
        const char* name;
        const char* safe;
    } cases[] = {{"plate_Scan 1_C-scan", "plate_Scan 1_C-scan"}, {"../../etc/x", ".._.._etc_x"},
        {"a\\b", "a_b"}, {"tab\tnew\nline\x7f", "tab_new_line_"}, {"Schwei\xc3\x9fnaht 45\xc2\xb0", "Schwei\xc3\x9fnaht 45\xc2\xb0"}};
    for (const auto& c : cases)
        EXPECT_EQ(config::CSVDoc::safeFileNamePart(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
}

// Runs one story through four documents that share the stored folder: a cancelled save, a
// completed save, a save of an unknown scan and a cancelled open. The order matters, since each
// step expects what the one before it did or did not store.
TEST_F(Csv, SaveDialogProposesTheNameRemembersTheFolderAndHonoursCancel)
{
    addScan(QStringLiteral("scan"));
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"));
    const QString folder = path(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(myFiles()));
    // Removing the stored folder makes the first dialog start in the user folder whatever earlier
    // runs left behind. The sync writes this out before the document reads its settings.
    store.remove(CSVDoc::lastDirectoryKey());
    store.sync();

    // Answers the next file dialog: accepts `name` or, when empty, cancels.
    QString proposed;
    QString title;
    QString startFolder;
    auto answerDialog = [&](const QString& name) {
        // save() and open() block in a modal dialog, so the answer has to be queued before the
        // call. The timer fires in the dialog's own event loop. `name` is copied because the
        // argument is gone by then.
        QTimer::singleShot(0, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Inside the lambda a failed assertion leaves only the lambda, not the test.
            ASSERT_NE(dialog, nullptr);
            proposed = dialog->selectedFiles().value(0);
            title = dialog->windowTitle();
            startFolder = dialog->directory().absolutePath();
            EXPECT_EQ(dialog->nameFilters(), QStringList { "*.csv" });
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            dialog->selectFile(name);
            // QFileDialog does not offer accept() publicly, so it is called by name through the
            // meta object system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };

    config::ViewDataCSVDoc cancelled(mInner, listOf({ slice({ 1 }) }), false);
    cancelled.setScanName(QStringLiteral("scan"));
    answerDialog(QString());
    EXPECT_FALSE(cancelled.save(QStringLiteral("C-scan")));
    EXPECT_EQ(title, QStringLiteral("Save to CSV file"));
    // Until a folder was used, the dialogs start in the user folder.
    EXPECT_EQ(proposed, myFiles() + QStringLiteral("/plate_Scan 1_C-scan.csv"));
    store.sync();
    // Cancelling must not store a folder, although the dialog was already showing one.
    EXPECT_FALSE(store.contains(CSVDoc::lastDirectoryKey()));

    // The dialog adds the suffix a Linux dialog would not.
    config::ViewDataCSVDoc saved(mInner, listOf({ slice({ 1 }) }), false);
    saved.setScanName(QStringLiteral("scan"));
    answerDialog(QStringLiteral("amplitudes"));
    EXPECT_TRUE(saved.save(QStringLiteral("C-scan")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/amplitudes.csv")));
    store.sync();
    // The folder stored is the one the file was saved to, not the one the dialog started in.
    EXPECT_EQ(store.value(CSVDoc::lastDirectoryKey()).toString(), folder);

    // An unknown scan fails before any dialog.
    config::ViewDataCSVDoc unknown(mInner, listOf({ slice({ 1 }) }), false);
    // No answer is queued for this call. A dialog opening here would wait for one, so the scan has
    // to be looked up first.
    unknown.setScanName(QStringLiteral("nosuch"));
    bool ok = true;
    const std::string err = stderrOf([&] { ok = unknown.save(QStringLiteral("C-scan")); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(occurrences(err, "CSVDoc::save failed... "), 1) << err;

    // The open dialog starts where the save dialog ended.
    CSVDoc reader(mInner);
    answerDialog(QString());
    EXPECT_FALSE(reader.open());
    EXPECT_EQ(title, QStringLiteral("Open CSV file"));
    EXPECT_EQ(startFolder, folder);
}

// --- the configuration export ---

TEST_F(Csv, ConfigurationParametersAsLinesOfNameValueAndUnit)
{
    auto* section = new param::Param(nullptr, QStringLiteral("section"));
    // The section has no parent, so this pointer owns it, and with it every list, group and leaf
    // created below it.
    std::unique_ptr<param::Param> owner(section);
    auto named = [](param::Param* p, const char* name) {
        p->setUiNameShortKey(QString::fromUtf8(name));
        return p;
    };
    auto* length = named(new LeafT<datatype::Length>(section, QStringLiteral("a"), 12.5, true), "A");
    auto* list = new NamedList(section, QStringLiteral("l"), QStringLiteral("List of L"));
    // The qualified name shows up in the lines as "G" alone: what stands in front of the double
    // colon is left out.
    auto* group = named(new param::Param(list, QStringLiteral("g")), "zel::G");
    named(new LeafT<BaseType<bool>>(group, QStringLiteral("b"), true), "B");
    named(new LeafT<enums::Scan::Type::Value>(group, QStringLiteral("c"), enums::Scan::Type::Linear), "C");
    // A plain group with a single child gives no line at all, neither for itself nor for the
    // child. The group "G" above has two children and is written with both.
    auto* wrapper = named(new param::Param(section, QStringLiteral("w")), "W");
    named(new LeafT<datatype::Double>(wrapper, QStringLiteral("only"), 1.0), "Only");
    auto* empty = new NamedList(section, QStringLiteral("e"), QStringLiteral("List of E"));
    auto* locked = named(new LeafT<datatype::Double>(section, QStringLiteral("k"), 2.0), "K");
    // Locked parameters are left out of the export. This leaf has a name and a value like the
    // others, so the lock is the only reason for its empty result.
    locked->setLockState(param::Param::LOCKED);
    auto* count = named(new LeafT<BaseType<unsigned int>>(section, QStringLiteral("n"), 7u), "N");
    auto* text = named(
        new LeafT<BaseType<QString>>(section, QStringLiteral("t"), QStringLiteral("x,y")), "T, quoted");
    auto* precise = named(new LeafT<datatype::Double>(section, QStringLiteral("p"), 1.0 / 3.0), "P");
    auto* blank = named(new LeafT<BaseType<QString>>(section, QStringLiteral("s"), QString()), "S");
    auto* date = named(new LeafT<datatype::DateTime>(section, QStringLiteral("d"),
                           QDateTime(QDate(2026, 12, 17), QTime(8, 30, 5, 123), Qt::UTC)),
        "D");
    auto* point
        = new LeafT<datatype::Point3d>(section, QStringLiteral("o"), datatype::Point3d(1, 2.5, -3), true);
    named(point, "O");
    QString pointText;
    {
        Transaction guard(true);
        // How a point is shown is up to its user interface leaf, so the expected text is read from
        // there. It must not be empty, or the line could match without any contents.
        pointText = point->uiLeaf()->contentsString();
    }
    ASSERT_FALSE(pointText.isEmpty());

    ParamWalk walk(mInner, -1);
    struct Case
    {
        const char* what;
        const param::Param* param;
        QStringList lines;
    };
    // Each enclosing name takes one cell in front, so B in G in L gives "L,G,B,true,". The
    // trailing comma is the empty unit cell; an enumeration has none, and a point is written by
    // its contents without a unit cell.
    const Case cases[] = {
        { "a length in the user's unit", length, { "A,12.5,mm" } },
        { "a list of a group", list, { "L", "L,G", "L,G,B,true,", "L,G,C,Linear" } },
        { "a group of one child", wrapper, {} },
        { "an empty list", empty, { "E" } },
        { "a locked leaf", locked, {} },
        { "a unitless number", count, { "N,7," } },
        { "a text with a comma, a name with a comma", text, { "\\T, quoted\\,x,y," } },
        { "fifteen digits", precise, { "P,0.333333333333333," } },
        { "no value and no contents", blank, { "S,," } },
        { "a date without milliseconds", date, { "D,2026-12-17T08:30:05Z," } },
        { "a point as its contents", point, { QStringLiteral("O,") + pointText } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(walk.linesOfParam(c.param), c.lines);
    }
}

TEST_F(Csv, ConfigurationOfAFileListsItsSectionsProbesAndScans)
{
    {
        Transaction guard;
        // A second probe and a second scan are added because a single one of each would not show
        // whether the sections repeat for every entry.
        mFile->config()->probes()->addChild();
        mFile->config()->scans()->addChild();
    }
    ASSERT_EQ(mFile->config()->probes()->children().size(), 2);
    ASSERT_EQ(mFile->config()->scans()->children().size(), 2);

    config::ConfigCSVDoc all(mInner, -1);
    bool ok = false;
    const QStringList body = exportBody(all, &ok);
    EXPECT_TRUE(ok);
    QStringList titles;
    for (const QString& line : body) {
        // Section titles are the lines that start with "#". Comparing only these fixes the order
        // and number of the sections without tying the test to every parameter in them.
        if (line.startsWith(QLatin1Char('#')))
            titles.append(line);
    }
    EXPECT_EQ(titles,
        (QStringList { "#The inspection section contains general information about the inspection",
            "#The material section contains information about the inspected material",
            "#The probe section contains informations about the probes used for the "
            "inspection.",
            "#Information about the probe #1", "#Information about the wedge #1 associated with the probe #1",
            "#Information about the probe #3", "#Information about the wedge #1 associated with the probe #3",
            "#Information about the scan #1", "#Information about the scan #2" }));
    // The distance between the first two titles must be more than one line, so the inspection
    // section has contents and not only a title. The checks after it require exactly one empty
    // line at the end.
    EXPECT_GT(body.indexOf(titles.at(1)), body.indexOf(titles.at(0)) + 1);
    EXPECT_EQ(body.last(), QString());
    EXPECT_FALSE(body.at(body.size() - 2).isEmpty());
    EXPECT_EQ(all.findChild<QProgressDialog*>(), nullptr);

    // The index counts from 0 while the title counts from 1: index 1 selects "#2". With -1, as
    // above, all scans are written, and index 5 with two scans in the list makes the export fail.
    config::ConfigCSVDoc second(mInner, 1);
    const QStringList secondBody = exportBody(second, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(secondBody.filter(QStringLiteral("#Information about the scan")),
        QStringList { "#Information about the scan #2" });

    config::ConfigCSVDoc outside(mInner, 5);
    const std::string err = stderrOf([&] { exportBody(outside, &ok); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(occurrences(err, "ConfigCSVDoc::build failed... "), 1) << err;
}

// --- the view data export ---

// The depth row is the path of each sample where the digitiser took it: a
// 1 to 2 mm window at 100 MHz and 5.9 mm/µs starts at 34 whole periods,
// 1.003 mm, and steps 0.0295 mm over its 36 samples (its range over the
// count, 0.02778 mm, would end 5.8 % short).
TEST_F(Csv, ViewDataWritesDepthsAndAmplitudesInPercent)
{
    const QString scan = realScan(enums::ClockFrequency::Freq100MHz, enums::Scan::SubSampling::Ratio1_1, 1.0, 1.0);
    // Checked before the depths because the length of the depth row follows from it: the label and
    // 36 samples make 37 cells.
    ASSERT_EQ(bucketsOf(mFile->config()->scans()->at(0)), 36u);
    // 16376 stands for 100 %, so 32752 gives 200, the largest amplitude written, and negative
    // samples keep their sign. Values above that, here 32753 and 32767, mean that there is no
    // amplitude and leave an empty cell, so later cells stay in their columns.
    const SliceList two = listOf({ slice({ 32752, 16376, 0, -16376 }), slice({ 32753, 32767, 1, 8188 }) });
    config::ViewDataCSVDoc doc(mInner, two, true);
    doc.setScanName(scan);
    bool ok = false;
    const QStringList body = exportBody(doc, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(body.size(), 8);
    EXPECT_EQ(body.mid(0, 3),
        (QStringList { "#Data Type,ViewData",
            "#The data section contains all data information about the scan (View Data)",
            "#Unit System,Metric" }));
    const QStringList depths = body.at(3).split(QLatin1Char(','));
    ASSERT_EQ(depths.size(), 37);
    EXPECT_EQ(depths.mid(0, 4), (QStringList { "#Depth (mm):", "1.003", "1.0325", "1.062" }));
    // The last sample lies 35 steps after the first: 1.003 + 35 * 0.0295 = 2.0355 mm, a little
    // past the 2 mm end of the window.
    EXPECT_EQ(depths.last(), QStringLiteral("2.0355"));
    EXPECT_EQ(body.mid(4), (QStringList { "#Frame,Ampl.", "0,200,100,0,-100", "1,,,0.0061065,50", "" }));

    setImperial(true);
    config::ViewDataCSVDoc imperial(mInner, two, true);
    imperial.setScanName(scan);
    const QStringList inches = exportBody(imperial, &ok);
    ASSERT_EQ(inches.size(), 8);
    EXPECT_EQ(inches.at(2), QStringLiteral("#Unit System,Imperial"));
    const QStringList inchDepths = inches.at(3).split(QLatin1Char(','));
    ASSERT_EQ(inchDepths.size(), 37);
    // Only the depths are converted: 1.003 / 25.4 = 0.0394882. The amplitudes are percentages and
    // stay the same, as the rows below show.
    EXPECT_EQ(inchDepths.mid(0, 3), (QStringList { "#Depth (in):", "0.0394882", "0.0406496" }));
    EXPECT_EQ(inchDepths.last(), QStringLiteral("0.0801378"));
    EXPECT_EQ(inches.mid(4), (QStringList { "#Frame,Ampl.", "0,200,100,0,-100", "1,,,0.0061065,50", "" }));
    setImperial(false);

    // Without the depth row, and with no bucket count.
    config::ViewDataCSVDoc plain(mInner, two, false);
    EXPECT_EQ(exportBody(plain).mid(2, 2), (QStringList { "#Unit System,Metric", "#Frame,Ampl." }));
    StandInScan empty = addScan(QStringLiteral("empty"));
    {
        Transaction guard;
        // With no buckets there is nothing to place along the path. The row is still written, with
        // its label and no cells, so the lines after it keep their positions.
        empty.bucketsPerBeam->setValue(0u);
    }
    config::ViewDataCSVDoc noBuckets(mInner, two, true);
    noBuckets.setScanName(QStringLiteral("empty"));
    EXPECT_EQ(exportBody(noBuckets).at(3), QStringLiteral("#Depth (mm):"));

    // An empty list: the header, the document's lines and the final empty line.
    config::ViewDataCSVDoc none(mInner, SliceList(), true);
    none.setScanName(QStringLiteral("empty"));
    EXPECT_EQ(exportBody(none, &ok).mid(2),
        (QStringList { "#Unit System,Metric", "#Depth (mm):", "#Frame,Ampl.", "" }));
    EXPECT_TRUE(ok);

    // A slice without data gives its index only.
    config::ViewDataCSVDoc withNull(mInner, listOf({ Slice(), slice({ 16376 }) }), false);
    // The row of a slice without data is not skipped, since the first cell counts slices: the
    // slice after it still has index 1.
    EXPECT_EQ(exportBody(withNull).mid(4), (QStringList { "0", "1,100", "" }));
}

TEST_F(Csv, ViewDataOfAMissingScanFailsAndLeavesNoFile)
{
    config::ViewDataCSVDoc doc(mInner, listOf({ slice({ 1, 2 }) }), true);
    doc.setScanName(QStringLiteral("nosuch"));
    const QString target = path(QStringLiteral("missing.csv"));
    bool ok = true;
    const std::string err = stderrOf([&] { ok = doc.writeFile(target); });
    EXPECT_FALSE(ok);
    // The window has a file here and only the scan is unknown. The target is removed and the log
    // line names the scan that was looked for.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(occurrences(err, "ViewDataCSVDoc::build failed... "), 1) << err;
    EXPECT_NE(err.find("nosuch"), std::string::npos) << err;
}

TEST_F(Csv, ViewDataOfFrameNumberedSlicesNamesTheFramesOfTheFirstHalf)
{
    // The numbers travel as auxiliary indices of the slice, one per column. A slice may have fewer
    // numbers than samples; the first case has two for three samples.
    auto numbered = [](const QVector<qint16>& samples, const QVector<qint32>& frames) {
        Slice s = slice(samples);
        s.setAuxIndices(frames);
        return s;
    };
    struct Case
    {
        const char* what;
        SliceList slices;
        QString frameRow;
    };
    // Half the number of slices, rounded down, is searched, and each column takes its largest
    // number there: three slices use one, four use two, and one uses none. In the four-slice case
    // the columns give max(7, 9) = 9 and max(80, 8) = 80. A column without a number gets 0.
    const Case cases[] = {
        { "three slices: only the first counts",
            listOf({ numbered({ 1, 2, 3 }, { 7, 8 }), numbered({ 1, 2, 3 }, { 90, 91, 92 }),
                numbered({ 1 }, { 99 }) }),
            "# Scan Frame // Index Frame ->,7,8,0" },
        { "four slices: the largest of the first two",
            listOf({ numbered({ 1, 2 }, { 7, 80 }), numbered({ 1, 2 }, { 9, 8 }), numbered({ 1 }, { 99 }),
                numbered({ 1 }, { 99 }) }),
            "# Scan Frame // Index Frame ->,9,80" },
        { "one slice names none", listOf({ numbered({ 1, 2 }, { 7, 8 }) }),
            "# Scan Frame // Index Frame ->,0,0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config::ViewDataCSVDoc doc(mInner, c.slices, true);
        const QStringList body = exportBody(doc);
        ASSERT_GE(body.size(), 4);
        EXPECT_EQ(body.at(2), c.frameRow);
        // Although the document was asked for depths, the data rows follow directly on the frame
        // row. The frame numbers take the place of both the unit line and the depth row.
        EXPECT_TRUE(body.at(3).startsWith(QStringLiteral("0,")));
        EXPECT_EQ(body.filter(QStringLiteral("#Unit System")), QStringList());
        EXPECT_EQ(body.last(), QString());
    }
}

TEST_F(Csv, DocumentsShareTheSlicesTheyWereGiven)
{
    const SliceList list = listOf({ slice({ 16376, 32752 }) });
    auto first = std::make_unique<config::ViewDataCSVDoc>(mInner, list, false);
    config::ViewDataCSVDoc second(mInner, list, false);
    // The first document is destroyed before the second writes. The samples must live on for the
    // second document and for the test's own list.
    first.reset();
    EXPECT_EQ(exportBody(second).mid(4), (QStringList { "0,100,200", "" }));
    EXPECT_EQ(list.slices.first().at(1), 32752);
}

// --- the depth export ---

// At 100 MHz and 5.9 mm/µs the samples are 0.0295 mm apart and the first
// lies at 339 whole periods, 10.0005 mm, for a 10 mm start path: 40 samples
// from the reference are 1.18 mm (range over count, 40 / 1360 x 40, made
// 1.1765), from the start path 11.1805 mm.
TEST_F(Csv, DepthIsTheDistanceBetweenPeakAndReference)
{
    const QString scan = realScan(enums::ClockFrequency::Freq100MHz, enums::Scan::SubSampling::Ratio1_1, 10.0, 40.0);
    ASSERT_EQ(bucketsOf(mFile->config()->scans()->at(0)), 1360u);
    // The first gate gives the reference position of a column and the second gate its peak, both
    // as sample numbers.
    auto gated = [](const QVector<qint16>& samples, const QVector<qint32>& references,
                     const QVector<qint32>& peaks) {
        Slice s = slice(samples);
        s.setFirstGateIndices(references);
        s.setSecondGateIndices(peaks);
        return s;
    };
    // Peak 140 over reference 100, both orders, equal, no value, short vectors.
    const SliceList slices
        = listOf({ gated({ 100, 100, 100, 32755, 100 }, { 100, 140, 70, 100 }, { 140, 100, 70, 140 }),
            gated({ 1, 2 }, {}, {}) });
    // Column by column the slice gives 100 to 140 and 140 to 100, both 40 samples or 1.18 mm
    // whatever the order, then 70 to 70, which is 0. The fourth sample is a "no value" mark and
    // the fifth has no gate positions, so both cells stay empty. With the start path, 10.0005 is
    // added to each distance.
    struct Case
    {
        const char* what;
        bool startPath;
        QStringList rows;
    };
    const Case cases[] = {
        { "from the reference", false, { "0,1.18,1.18,0,,", "1,," } },
        { "from the start path", true, { "0,11.1805,11.1805,10.0005,,", "1,," } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config::DepthCScanCSVDoc doc(mInner, slices, c.startPath);
        doc.setScanName(scan);
        bool ok = false;
        EXPECT_EQ(exportBody(doc, &ok),
            QStringList({ "#Data Type,Depth", "#Unit System,mm",
                "#The data section contains all data information about the scan (Depth)" })
                + c.rows + QStringList { "" });
        EXPECT_TRUE(ok);
    }

    // A range shown in time: the unit and the values are the display's.
    {
        Transaction guard;
        mFile->config()->scans()->at(0)->paths().travelMode()->setValue(enums::TravelMode::HalfTime);
    }
    double shownRange = 0.0;
    {
        Transaction guard(true);
        // Reads the range as the user sees it in the new travel mode. It must differ from 40,
        // otherwise the check below could not tell a converted depth from one still in
        // millimetres.
        shownRange = mFile->config()->scans()->at(0)->paths().rangePath()->uiLeaf()->variantValue().toDouble();
    }
    ASSERT_NE(shownRange, 40.0);
    config::DepthCScanCSVDoc timed(mInner, listOf({ gated({ 1 }, { 100 }, { 140 }) }), false);
    timed.setScanName(scan);
    const QStringList body = exportBody(timed);
    EXPECT_EQ(body.at(1), QStringLiteral("#Unit System,µs"));
    // The same 40 samples, 1.18 of 40 mm, are scaled to the displayed range, so the depth is in
    // the unit named two lines above it.
    EXPECT_EQ(body.at(3), QStringLiteral("0,") + QString::number(1.18 / 40.0 * shownRange, 'g', 6));

    // No bucket count and an empty list run clean.
    addScan(QStringLiteral("empty"), 0);
    config::DepthCScanCSVDoc noBuckets(mInner, slices, false);
    noBuckets.setScanName(QStringLiteral("empty"));
    // Without buckets no depth can be worked out, so each of the five samples gives an empty cell
    // after the row's index. The rows themselves are still written.
    EXPECT_EQ(exportBody(noBuckets).mid(3), (QStringList { "0,,,,,", "1,,", "" }));
    config::DepthCScanCSVDoc none(mInner, SliceList(), false);
    none.setScanName(scan);
    EXPECT_EQ(exportBody(none).size(), 4);

    config::DepthCScanCSVDoc missing(mInner, slices, false);
    missing.setScanName(QStringLiteral("nosuch"));
    bool ok = true;
    QStringList header;
    const std::string err = stderrOf([&] { header = exportBody(missing, &ok); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(header, QStringList());
    EXPECT_EQ(occurrences(err, "DepthCScanCSVDoc::build failed to find file... "), 1) << err;
}

// Every depth of the exports reads a sample where the digitiser took it,
// at 5.9 mm/µs: 100 MHz over 40 mm (1360 samples of 0.0295 mm from
// 10.0005 mm), 1:8 (172 of 0.236 mm) and a 1 to 2 mm window (36 of
// 0.0295 mm from 1.003 mm). The range over the count is 0.30 %, 1.46 % and
// 5.84 % short of these.
TEST_F(Csv, EveryDepthReadsTheSamplesWhereTheDigitiserTookThem)
{
    using F = enums::ClockFrequency;
    using R = enums::Scan::SubSampling;
    // Runs the view data, depth and thickness exports on the same sampling settings, so that all
    // three place a sample alike. With 1:8 the step is 8 * 0.0295 = 0.236 mm, and 20 samples make
    // 4.72 mm, or 14.7205 mm with the first sample's 10.0005.
    struct Case
    {
        const char* what;
        R::E ratio;
        double start, range;
        unsigned buckets;
        QString apart, fromStart; // 20 samples from the reference
        QStringList row; // the depth row's first two and last cells
        double first, spacing; // mm
    };
    const Case cases[] = {
        { "100 MHz over 40 mm", R::Ratio1_1, 10.0, 40.0, 1360, "0.59", "10.5905", { "10.0005", "10.03", "50.091" },
            10.0005, 0.0295 },
        { "1:8 over 40 mm", R::Ratio1_8, 10.0, 40.0, 172, "4.72", "14.7205", { "10.0005", "10.2365", "50.3565" },
            10.0005, 0.236 },
        { "1 to 2 mm", R::Ratio1_1, 1.0, 1.0, 36, "0.59", "1.593", { "1.003", "1.0325", "2.0355" }, 1.003, 0.0295 },
    };
    // The scan model's own windows of its beams.
    ThicknessCSVDoc::setBeamWindowReader([](const param::Param& output, QVector<ThicknessCSVDoc::BeamWindow>& w) {
        const auto* list = dynamic_cast<const config::Scan::InterExitPointList*>(&output);
        if (!list)
            return false;
        for (const config::Scan::InterExitPoint& point : list->value())
            w.append({ point.startPathPoint.x(), point.startPathPoint.z(), point.stopPathPoint.z() });
        return true;
    });
    Slice gated = slice({ 100 });
    gated.setFirstGateIndices({ 100 });
    gated.setSecondGateIndices({ 120 });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString scan = realScan(F::Freq100MHz, c.ratio, c.start, c.range);
        ASSERT_EQ(bucketsOf(mFile->config()->scans()->at(0)), c.buckets);
        for (bool fromStart : { false, true }) {
            config::DepthCScanCSVDoc depth(mInner, listOf({ gated }), fromStart);
            depth.setScanName(scan);
            EXPECT_EQ(exportBody(depth).at(3), QStringLiteral("0,") + (fromStart ? c.fromStart : c.apart));
        }
        config::ViewDataCSVDoc data(mInner, listOf({ slice({ 1 }) }), true);
        data.setScanName(scan);
        const QStringList row = exportBody(data).at(3).split(QLatin1Char(','));
        // Asserted before the cells are picked out by index: the row holds the label and one cell
        // for each bucket.
        ASSERT_EQ(row.size(), int(c.buckets) + 1);
        EXPECT_EQ((QStringList { row.at(1), row.at(2), row.last() }), c.row);

        // The thickness of the last bucket of the first beam: where that
        // sample lies along the beam's window.
        ThicknessCSVDoc::BeamWindow beam;
        {
            Transaction guard(true);
            const auto& points = mFile->config()->scans()->at(0)->focalLaws().interExitPointList()->value();
            ASSERT_FALSE(points.isEmpty());
            beam = { points.first().startPathPoint.x(), points.first().startPathPoint.z(),
                points.first().stopPathPoint.z() };
        }
        Slice placed = slice({ 1 });
        // Positions count buckets through all beams, one beam after the other, so the count less
        // one is the last bucket of the first beam.
        placed.setPeakIndices({ qint32(c.buckets) - 1 });
        config::ThicknessCSVDoc thickness(mInner, listOf({ placed }), 0.0, 0.0);
        thickness.setScanName(scan);
        // The share of the beam's window at which the last sample lies. For the 1 to 2 mm case it
        // is (1.003 + 35 * 0.0295 - 1) / 1 = 1.0355, so the depth is carried on slightly beyond
        // the end of the window and not cut off there.
        const double along = (c.first + (c.buckets - 1) * c.spacing - c.start) / c.range;
        EXPECT_EQ(exportBody(thickness).at(3).section(QLatin1Char(','), 1),
            QString::number(beam.zStart + (beam.zStop - beam.zStart) * along, 'g', 6));
    }
    ThicknessCSVDoc::setBeamWindowReader(&readStandInWindows);
}

// --- the thickness export ---

TEST_F(Csv, ThicknessPlacesEveryBucketOnItsBeam)
{
    StandInScan scan = addScan(QStringLiteral("scan"), 10);
    {
        Transaction guard;
        scan.exitPoints->setPoints({ { -1.5, 10.0, 35.4 }, { 2.25, 0.0, 50.8 } });
    }
    // `positions` names for each column the bucket of the peak over all beams, and `y` is the scan
    // position that starts the row.
    auto placed = [](const QVector<qint16>& samples, const QVector<qint32>& positions, qint32 y) {
        Slice s = slice(samples, y);
        s.setPeakIndices(positions);
        return s;
    };
    // Buckets 0 and 5 of beam 0, bucket 5 of beam 1, no value, beam 7 unknown,
    // and a position beyond the samples.
    const SliceList slices
        = listOf({ placed({ 1, 1, 1, 32760, 1 }, { 0, 5, 15, 5, 70, 5 }, 12345), placed({ 1 }, {}, -2000) });
    config::ThicknessCSVDoc doc(mInner, slices, 1.0, 2.0);
    doc.setScanName(QStringLiteral("scan"));
    bool ok = false;
    // With ten buckets to a beam, position 15 is bucket 5 of beam 1, giving 50.8 * 5 / 10 = 25.4.
    // The title row takes the x of each beam, empty for the unknown beam 7. The title row has six
    // columns, one for each position, although there are only five samples; the column without a
    // sample stays empty in the data row.
    EXPECT_EQ(exportBody(doc, &ok),
        (QStringList { "#Data Type,Thickness",
            "#The data section contains all data information about the scan (Thickness)",
            "\\x (mm) \\ y (mm)\\,-1.5,-1.5,2.25,-1.5,,-1.5", "12.345,10,22.7,25.4,,,", "-2", "" }));
    EXPECT_TRUE(ok);

    // Imperial: only the thicknesses change.
    setImperial(true);
    config::ThicknessCSVDoc imperial(mInner, slices, 1.0, 2.0);
    imperial.setScanName(QStringLiteral("scan"));
    const QStringList inches = exportBody(imperial);
    EXPECT_EQ(inches.at(2), QStringLiteral("\\x (mm) \\ y (mm)\\,-1.5,-1.5,2.25,-1.5,,-1.5"));
    // 10 mm, 22.7 mm and 25.4 mm become 0.393701, 0.893701 and 1 inch. The positions keep
    // millimetres, as the title of the first cell says.
    EXPECT_EQ(inches.at(3), QStringLiteral("12.345,0.393701,0.893701,1,,,"));
    setImperial(false);

    // No bucket count, an empty list.
    {
        Transaction guard;
        scan.bucketsPerBeam->setValue(0u);
    }
    config::ThicknessCSVDoc noBuckets(mInner, slices, 1.0, 2.0);
    noBuckets.setScanName(QStringLiteral("scan"));
    // Without a bucket count a position cannot be assigned to a beam, so the x cells are empty as
    // well as the thicknesses. The second slice has no positions and gives its scan position only.
    EXPECT_EQ(exportBody(noBuckets).mid(2),
        (QStringList { "\\x (mm) \\ y (mm)\\,,,,,,", "12.345,,,,,,", "-2", "" }));
    config::ThicknessCSVDoc none(mInner, SliceList(), 1.0, 2.0);
    none.setScanName(QStringLiteral("scan"));
    EXPECT_EQ(exportBody(none, &ok).mid(2), (QStringList { "\\x (mm) \\ y (mm)\\", "" }));
    EXPECT_TRUE(ok);
}

// Removes the scan after the first row, as closing its file would.
class ThicknessLosingItsScan : public config::ThicknessCSVDoc
{
public:
    ThicknessLosingItsScan(QWidget* parent, const SliceList& slices, param::Param* scan)
        : ThicknessCSVDoc(parent, slices, 0.0, 0.0)
        , mScan(scan)
    {
    }
    void perform() override
    {
        // The base writes the row first, and the step then tells how many are done. Deleting at
        // step 1 means that the row after it is the first to find the scan gone.
        ThicknessCSVDoc::perform();
        if (mStep == 1 && mScan) {
            // The removal is committed here, between two rows, so the next row looks the scan up
            // in a tree that no longer has it. The pointer is cleared to keep a later row from
            // deleting it again.
            Transaction guard;
            delete mScan;
            mScan = nullptr;
        }
    }

private:
    param::Param* mScan;
};

TEST_F(Csv, ThicknessNeedsAPhasedArrayScan)
{
    StandInScan scan = addScan(QStringLiteral("scan"), 10);
    {
        Transaction guard;
        scan.type->setValue(enums::Scan::Type::Conventional);
    }
    config::ThicknessCSVDoc doc(mInner, listOf({ slice({ 1 }) }), 0.0, 0.0);
    doc.setScanName(QStringLiteral("scan"));
    bool ok = true;
    QStringList body;
    const std::string err = stderrOf([&] { body = exportBody(doc, &ok); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(occurrences(err, "ThicknessCSVDoc::build()... "), 1) << err;
    EXPECT_EQ(body.mid(2), QStringList());
    // The type is judged before the run starts, so no progress dialog is left behind and no data
    // row is written.
    EXPECT_EQ(doc.findChild<QProgressDialog*>(), nullptr);
}

TEST_F(Csv, ThicknessWhoseScanGoesMidwayLeavesNoFile)
{
    StandInScan scan = addScan(QStringLiteral("scan"), 10);
    // Three slices leave two rows to write after the scan is gone. The export has to stop at the
    // first of them: the log line appears once and not for every remaining row.
    ThicknessLosingItsScan doc(mInner, listOf({ slice({ 1 }), slice({ 1 }), slice({ 1 }) }), scan.group);
    doc.setScanName(QStringLiteral("scan"));
    const QString target = path(QStringLiteral("thickness.csv"));
    bool ok = true;
    const std::string err = stderrOf([&] { ok = doc.writeFile(target); });
    EXPECT_FALSE(ok);
    // The row already written does not survive. A run that breaks off midway leaves no target
    // file, just as a cancelled one does.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(occurrences(err, "ThicknessCSVDoc::perform() failed... "), 1) << err;
}

} // namespace
