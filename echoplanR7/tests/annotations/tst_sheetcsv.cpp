/*
 * Drives the CSV export of a sheet with scripted dialogs, from the slot to the request handed to
 * the writer. runExport hooks a script into the choice dialog, ExportDialogs answers the file
 * dialog with mPath, and the writer installed by SetUp collects the request in mRequests instead
 * of writing a file. Writer and frame counter are static hooks of Sheet shared by the whole
 * process, so TearDown clears them. The export also leaves traces in the preferences and in
 * QSettings, which the tests read back to see what was remembered and when.
 */
#include "annotationfixture.h"

#include "echoplanR7/sheets/sheet.h"

#include "config/config.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstep.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "dorvutils/writefailure.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include <cerrno>

namespace annotationtest {
namespace {

using zel::param::Transaction;

// The dialogs of the export: the choice dialog runs the test's script, the
// file dialog answers a path (empty: cancelled).
class ExportDialogs : public sheettest::TestDialogs
{
public:
    QString getSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        // One entry per question, as "caption|folder and name|filter", so a test can check both
        // the wording and how often the file dialog was reached.
        mAsked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return mPath;
    }
    // As the dialog does: the suffix joins a name without one.
    QString getSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, const QString& suffix) override
    {
        QString answer = getSaveFileName(parent, caption, dir, filter);
        // Only the part after the last slash counts: "/my.dir/data" becomes "/my.dir/data.csv",
        // while "data.txt" stays as it is. An empty answer stays empty, since a suffix would turn
        // a cancel into a file name.
        if (!answer.isEmpty() && !answer.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
            answer += QLatin1Char('.') + suffix;
        return answer;
    }
    QString mPath;
    QStringList mAsked;
};

class SheetCsvTest : public AnnotationFixture
{
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        // Comes after the base set-up so that mExport is the provider in force when the test body
        // starts.
        zel::gui::DialogProvider::setInstance(&mExport);
        // Returning true reports a successful write, so the export runs to its end without
        // touching the disk.
        Sheet::setCsvWriter([this](Sheet*, const Sheet::CsvExport& request) {
            mRequests.push_back(request);
            return true;
        });
    }
    void TearDown() override
    {
        // The writer captures this fixture and must not outlive it.
        Sheet::setCsvWriter({});
        Sheet::setCsvFrameCounter({});
        // The sheet was built on a window, so it goes before the windows do, and both go before
        // the base fixture is torn down.
        mSheet.reset();
        mRecordedWindow.reset();
        AnnotationFixture::TearDown();
    }

    // A sheet in a window of a recorded file (or of "f1").
    Sheet* sheetOf(bool recorded)
    {
        EchoplanMainWindow* window = mWindow.get();
        if (recorded) {
            openFile(QStringLiteral("r1"), true);
            mRecordedWindow.reset(makeWindow(QStringLiteral("r1")));
            window = mRecordedWindow.get();
        }
        // The fixture keeps ownership; a second call destroys the previous sheet and invalidates
        // the pointer returned for it.
        mSheet = std::make_unique<Sheet>(window, QStringLiteral("sheet"));
        return mSheet.get();
    }

    // Stores the remembered kind of export: 0 is the configuration, 1 the data.
    static void setMode(int mode)
    {
        Transaction guard;
        auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
        prefs->csvMode.setValue(zel::enums::Prefs::CsvExportMode::Value(zel::enums::Prefs::CsvExportMode::E(mode)));
    }
    static int mode()
    {
        Transaction guard(true);
        auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
        return prefs->csvMode.value().toInt();
    }

    // Runs the export; `script` sets the dialog and answers its result.
    void runExport(Sheet* sheet, std::function<int(QDialog&)> script)
    {
        // The script's result stands for the dialog's own: Accepted goes on to the file dialog,
        // Rejected ends the export. mDialogs counts the choice dialogs, which shows whether one
        // was opened at all.
        mExport.mExec = [this, script](QDialog& dialog) {
            ++mDialogs;
            return script(dialog);
        };
        sheet->slotCreateCSV();
    }

    template <class T> static T* child(QDialog& dialog, const char* name)
    {
        // The search is recursive, so controls nested in group boxes are found as well. Both the
        // type and the object name have to match.
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ExportDialogs mExport;
    std::vector<Sheet::CsvExport> mRequests;
    int mDialogs = 0;
    std::unique_ptr<EchoplanMainWindow> mRecordedWindow;
    std::unique_ptr<Sheet> mSheet;
};

TEST_F(SheetCsvTest, DataRangesArePassedZeroBasedAndExclusive)
{
    Sheet* sheet = sheetOf(true);
    Sheet::setCsvFrameCounter([](const zel::config::File&) { return 10; });
    mExport.mPath = mDir.filePath(QStringLiteral("data.csv"));
    // The first five columns are what the user enters, counted from 1 with both ends included; the
    // last four are the request, counted from 0 with the end excluded. Frames 3 to 10 become 2 and
    // 10, laws 2 to 3 become 1 and 3: the start drops by one and the end keeps its number.
    const struct
    {
        int frameFrom, frameTo, lawFrom, lawTo, scanItem;
        bool raw;
        int firstFrame, endFrame, firstLaw, endLaw;
    } cases[] = {
        { 1, 1, 2, 3, 0, false, 0, 1, 1, 3 },
        { 3, 10, 1, 2, 2, true, 2, 10, 0, 2 },
    };
    int maxBeams = 0;
    QString scanIndex;
    for (const auto& c : cases) {
        mRequests.clear();
        runExport(sheet, [&](QDialog& dialog) {
            child<QRadioButton>(dialog, "csvDataButton")->setChecked(true);
            auto* lawTo = child<QSpinBox>(dialog, "csvLawTo");
            maxBeams = lawTo->maximum();
            // The last law is preset to the maximum, so an untouched dialog covers them all.
            EXPECT_EQ(lawTo->value(), maxBeams);
            EXPECT_EQ(child<QSpinBox>(dialog, "csvFrameTo")->maximum(), 10);
            child<QSpinBox>(dialog, "csvFrameFrom")->setValue(c.frameFrom);
            child<QSpinBox>(dialog, "csvFrameTo")->setValue(c.frameTo);
            child<QSpinBox>(dialog, "csvLawFrom")->setValue(c.lawFrom);
            lawTo->setValue(c.lawTo);
            auto* scans = child<QComboBox>(dialog, "csvScanBox");
            EXPECT_EQ(scans->itemText(0), QStringLiteral("All scan(s)"));
            // "All scan(s)" plus four scans.
            EXPECT_EQ(scans->count(), 5);
            scans->setCurrentIndex(c.scanItem);
            scanIndex = scans->currentData().toString();
            child<QComboBox>(dialog, "csvFormatBox")->setCurrentIndex(c.raw ? 1 : 0);
            return int(QDialog::Accepted);
        });
        // A spin box clamps to its maximum, so with fewer than three laws the first case would not
        // test the range it names.
        ASSERT_GE(maxBeams, 3);
        ASSERT_EQ(mRequests.size(), 1u);
        const Sheet::CsvExport& r = mRequests.front();
        EXPECT_TRUE(r.data);
        EXPECT_EQ(r.scan, scanIndex.toInt());
        EXPECT_EQ(r.firstFrame, c.firstFrame);
        EXPECT_EQ(r.endFrame, c.endFrame);
        EXPECT_EQ(r.firstFocalLaw, c.firstLaw);
        EXPECT_EQ(r.endFocalLaw, c.endLaw);
        EXPECT_EQ(r.raw, c.raw);
        EXPECT_EQ(r.path, mExport.mPath);
    }
    // Left over from the last case: item 2 of the box is scan 1, because "All scan(s)" takes item
    // 0 and the scans count from 0.
    EXPECT_EQ(mRequests.front().scan, 1);
    EXPECT_EQ(mode(), 1);
    // The file dialog proposes the file's name in the user folder.
    EXPECT_EQ(mExport.mAsked.value(0),
              QStringLiteral("Export CSV to...|%1/r1.csv|CSV (*.csv)").arg(qApp->property("MyFilesPath").toString()));
}

TEST_F(SheetCsvTest, AnEncodedFileOffersEveryGridFrame)
{
    Sheet* sheet = sheetOf(true);
    zel::config::File* file = nullptr;
    unsigned frames = 0;
    {
        // The encoder values are set in a transaction of their own, which ends with this block;
        // the resulting frame quantity is read in the next one.
        Transaction guard;
        file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[QStringLiteral("r1")]);
        zel::config::EncodersConfig* encoders = file->config()->encoders();
        encoders->setup()->setValue(zel::enums::Encoder::Setup::Value(zel::enums::Encoder::Setup::ScanAxisOnly));
        encoders->scanAxis()->distance()->setValue(zel::datatype::Length(100.0));
        encoders->scanAxis()->step()->setValue(zel::datatype::Length(1.0));
    }
    {
        Transaction guard(true);
        frames = file->config()->encoders()->frameQty()->value().value();
    }
    // More than one frame is needed to tell this count from the single frame offered when counting
    // fails.
    ASSERT_GT(frames, 1u);
    runExport(sheet, [&](QDialog& dialog) {
        EXPECT_EQ(child<QSpinBox>(dialog, "csvFrameTo")->maximum(), int(frames));
        EXPECT_EQ(child<QSpinBox>(dialog, "csvFrameTo")->value(), int(frames));
        EXPECT_EQ(child<QSpinBox>(dialog, "csvFrameFrom")->minimum(), 1);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(mDialogs, 1);
    // A storage that fails to count leaves the single frame 1.
    Sheet::setCsvFrameCounter([](const zel::config::File&) -> int {
        throw zel::Storage::Exception(QStringLiteral("r1.utdata"), QStringLiteral("broken index"));
    });
    // The storage exception must not escape the slot: the dialog still opens, with 1 as both first
    // and last frame.
    runExport(sheet, [&](QDialog& dialog) {
        EXPECT_EQ(child<QSpinBox>(dialog, "csvFrameTo")->maximum(), 1);
        EXPECT_EQ(child<QSpinBox>(dialog, "csvFrameFrom")->value(), 1);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(mDialogs, 2);
}

TEST_F(SheetCsvTest, WithoutScansEveryFocalLawIsExported)
{
    Sheet* sheet = sheetOf(true);
    {
        Transaction guard;
        auto* recorded = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[QStringLiteral("r1")]);
        zel::config::ScanList* scans = recorded->config()->scans();
        // The child list is read anew on each turn, as every removal changes it.
        while (!scans->children().isEmpty())
            scans->removeChild(scans->children().last());
    }
    mExport.mPath = mDir.filePath(QStringLiteral("data.csv"));
    runExport(sheet, [&](QDialog& dialog) {
        // Looks the control up directly, because child() would report its absence as a failure,
        // and absence is what is expected here.
        EXPECT_EQ(dialog.findChild<QSpinBox*>(QStringLiteral("csvLawFrom")), nullptr);
        EXPECT_EQ(child<QComboBox>(dialog, "csvScanBox")->count(), 1);
        child<QRadioButton>(dialog, "csvDataButton")->setChecked(true);
        return int(QDialog::Accepted);
    });
    ASSERT_EQ(mRequests.size(), 1u);
    EXPECT_EQ(mRequests.front().firstFocalLaw, 0);
    // With no law range to choose from, the request carries 0 and -1, where -1 as the end stands
    // for every focal law.
    EXPECT_EQ(mRequests.front().endFocalLaw, -1);
}

TEST_F(SheetCsvTest, TheChoiceIsStoredOnceAcceptedAndTheFolderOnceNamed)
{
    Sheet* sheet = sheetOf(true);
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"));
    // Removes a folder left by an earlier export, which would otherwise make the check for its
    // absence fail.
    store.remove(QStringLiteral("lastdirectorycsv"));
    setMode(0);
    // Cancelled file dialog: the kind is stored, the folder is not.
    runExport(sheet, [&](QDialog& dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, "csvConfigButton")->isChecked());
        // The data options follow the radio button at once, while the dialog is open.
        EXPECT_FALSE(child<QGroupBox>(dialog, "csvDataOptions")->isEnabled());
        child<QRadioButton>(dialog, "csvDataButton")->setChecked(true);
        EXPECT_TRUE(child<QGroupBox>(dialog, "csvDataOptions")->isEnabled());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(mode(), 1);
    store.sync();
    EXPECT_FALSE(store.contains(QStringLiteral("lastdirectorycsv")));
    // mPath is still empty here, so the export stops at the file dialog and the writer isn't
    // called.
    EXPECT_TRUE(mRequests.empty());

    // A rejected dialog stores nothing.
    runExport(sheet, [&](QDialog& dialog) {
        child<QRadioButton>(dialog, "csvConfigButton")->setChecked(true);
        return int(QDialog::Rejected);
    });
    // Had the rejected choice been stored, this would be 0.
    EXPECT_EQ(mode(), 1);

    // The configuration, written by its document.
    Sheet::setCsvWriter({});
    // The folder has to exist beforehand; the last step below shows that a missing one ends in an
    // error.
    QDir().mkpath(mDir.filePath(QStringLiteral("out")));
    mExport.mPath = mDir.filePath(QStringLiteral("out/config.csv"));
    runExport(sheet, [&](QDialog& dialog) {
        child<QRadioButton>(dialog, "csvConfigButton")->setChecked(true);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(mode(), 0);
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("lastdirectorycsv")).toString(), mDir.filePath(QStringLiteral("out")));
    EXPECT_GT(QFileInfo(mExport.mPath).size(), 0);
    EXPECT_TRUE(mMessages.isEmpty());

    // A target that cannot be written is said.
    mExport.mPath = mDir.filePath(QStringLiteral("missing/folder/config.csv"));
    // The script changes nothing: the mode stored by the previous run is 0, so the dialog opens on
    // the configuration again.
    runExport(sheet, [](QDialog&) { return int(QDialog::Accepted); });
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages.first().icon, QMessageBox::Critical);
    EXPECT_EQ(mMessages.first().text, QStringLiteral("Could not write %1: %2")
                                          .arg(QDir::toNativeSeparators(mExport.mPath), zel::writeFailureCause(ENOENT)));
}

// "Data" remembered from a data file, then a configuration file: the dialog
// opens on "Configuration details", and Export writes the configuration
// rather than nothing; the remembered choice waits for the next data file.
TEST_F(SheetCsvTest, DataRememberedForAFileWithoutDataExportsItsConfiguration)
{
    Sheet* sheet = sheetOf(false);
    // Set by hand, as if an earlier export of a recorded file had left it.
    setMode(1);
    mExport.mPath = mDir.filePath(QStringLiteral("data.csv"));
    runExport(sheet, [&](QDialog& dialog) {
        auto* data = child<QRadioButton>(dialog, "csvDataButton");
        EXPECT_FALSE(data->isChecked());
        EXPECT_FALSE(data->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(dialog, "csvConfigButton")->isChecked());
        EXPECT_FALSE(child<QGroupBox>(dialog, "csvDataOptions")->isEnabled());
        return int(QDialog::Accepted);
    });
    // The configuration was exported, yet the mode is still 1, whereas the same choice made for a
    // recorded file stores 0.
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(mExport.mAsked.size(), 1);
    ASSERT_EQ(mRequests.size(), 1u);
    EXPECT_FALSE(mRequests.front().data);
    EXPECT_EQ(mRequests.front().path, mExport.mPath);

    // A window without file does nothing at all.
    mWindow->setFileId(QString());
    // The script would accept, so the unchanged count of 1 proves that no choice dialog was
    // opened.
    runExport(sheet, [](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_EQ(mDialogs, 1);
}

} // namespace
} // namespace annotationtest
