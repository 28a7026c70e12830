// Whole reports written as PDF files: page geometry, the first page, page
// breaks of a long measurements table, and reports of damaged or unusual
// set-ups, each of which completes or fails cleanly.
#include "reportfixture.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/inspection/dateofrecording.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevfeatsel.h"
#include "config/inspection/inspectionidentity.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/prefs.h"
#include "config/geometry/part.h"
#include "config/geometry/weld.h"
#include "config/scans/scanlist.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/box.h"
#include "dorvutils/writefailure.h"
#include "ylib/logger.h"
#include "ylib/logofolder.h"
#include "testsupport/capturedstderr.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>

#include <cerrno>
#include <unistd.h>

namespace reporttest {
namespace {

// Page numbers start at 1. The y values grow down the page, so of two words the one with the
// smaller yMin stands higher.
struct Word
{
    int page;
    double yMin;
    double yMax;
    QString text;
};

// Gives the standard output of the program. A program that cannot be started or takes longer than
// 30 seconds gives an empty string, and neither the exit code nor the error output is looked at.
// The readers below turn that into no text, no words or 0 pages, which then fails the checks of
// the test.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The last argument "-" sends the text to standard output, where run() picks it up. With -layout,
// words that stand side by side on the page stay on one line, so a search can span neighbouring
// cells.
QString textOf(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Lists the words in the order pdftotext gives them, which the callers rely on when they look for
// the word after a label. Character entities are not decoded: an ampersand in the PDF would show
// here in its escaped form.
std::vector<Word> wordsOf(const QString& pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    std::vector<Word> words;
    int page = 0;
    // Matches either the start of a page or a whole word element. Only the word branch fills the
    // captures: 1 is yMin, 2 is yMax and 3 the text.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // The output has no page number on its words, so the page tags are counted on the way and
        // each word takes the count reached so far.
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

// Gives 0 when pdfinfo printed nothing or no page line, so a file that is missing or is no PDF
// cannot pass for a report with pages.
int pagesOf(const QString& pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A missing file and an empty one both give an empty array. A test that compares with earlier
// bytes should first make sure that those were not empty.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test one view with a sectorial scan and two plain pictures. The two sizes differ, so
// a test can tell from the size of a written picture which of them it was.
class ReportMakerTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        mSector = addView(QStringLiteral("sector"), VT::E(0), sectorial())->objectName();
        mSheet = plainPicture(1200, 600, QColor(20, 40, 90));
        mPreview = plainPicture(132, 44, QColor(200, 200, 200));
    }

    QString target(const QString& name = QStringLiteral("report.pdf")) const { return mDir.filePath(name); }

    // Makes one report with a maker of its own, so nothing carries over from one call to the next
    // except mHoldMs, which each call overwrites. An empty id stands for the fixture's file. The
    // error text is copied after a success too. Annotations are not passed on: a test that needs
    // them sets up its maker itself.
    bool report(const QList<ReportViewEntry>& views, int sections, const QString& path, QString* error = nullptr,
                const QString& id = QString())
    {
        YReportMaker maker(id.isEmpty() ? fileId() : id, QString());
        maker.setPictures(mPreview, mSheet, QPixmap(), QPixmap());
        maker.setContents(views, nullptr, sections);
        const bool ok = maker.makeReport(path);
        if (error)
            *error = maker.errorMessage();
        mHoldMs = maker.lastHoldTimeMs();
        return ok;
    }
    // Adds the cursors to the sectorial view and gives back one entry that lists them in order.
    // For example, cursorsIn(3) adds C1, C2 and C3, and the tests look for these names in the text
    // of the PDF.
    QList<ReportViewEntry> cursorsIn(int count, CT::E kind = CT::Cartesian)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("C%1").arg(i + 1);
            setShortName(addCursor(name, kind, mSector, 1), name, QStringLiteral("Cursor ") + name);
            names << name;
        }
        return {entry(mSector, 0, names, 1)};
    }
    // Returns void because ASSERT_TRUE needs that. A failure leaves only this helper: it is
    // recorded, but the calling test runs on.
    void setUserState(enums::UserState::E state) { ASSERT_TRUE(SessionFixture::setUserState(mFile, state)); }
    // The transaction ends with the method, so it is closed again before the caller makes a
    // report.
    void setOperator(const QString& name)
    {
        Transaction guard;
        ASSERT_TRUE(config()->inspection()->operatorName()->setVariantValue(name));
    }
    // Hidden files are not listed. The names come in QDir's default order, so two lists of an
    // unchanged folder compare equal.
    QStringList filesInDir() const { return QDir(mDir.path()).entryList(QDir::Files); }

    QString mSector;
    QPixmap mSheet;
    QPixmap mPreview;
    // The hold time that the maker gave for the last call of report(), in milliseconds.
    qint64 mHoldMs = 0;
};

// The warnings and errors logged while `action` runs: the logger writes
// nothing in a test until it is given a level.
template <class F> std::string warningsWhile(F&& action)
{
    // The level belongs to the whole process, so the old one is put back once the output has been
    // captured. Without that, the tests that run later would log as well.
    const int level = logger::level();
    logger::setLevel(logger::LevelWarn);
    const std::string logged = testsupport::stderrOf(action);
    logger::setLevel(level);
    return logged;
}

// Letter is 8.5 x 11 inches, which at 96 dots per inch is 816 x 1056. The expected 790 x 1030 is
// 26 dots less each way, because the printer counts only the area inside its margins.
TEST_F(ReportMakerTest, PagesAreLetterAt96Dpi)
{
    expectReportFont();
    YReportMaker maker(fileId(), QString());
    EXPECT_EQ(maker.printer()->width(), 790);
    EXPECT_EQ(maker.printer()->height(), 1030);
    EXPECT_EQ(maker.printer()->resolution(), 96);
}

// Makes two reports of the same views, one in Pause and one in Stop. The first is checked for its
// content, and the pair shows how far the legend moves.
TEST_F(ReportMakerTest, ShortReportShowsTheFirstPage)
{
    // A 640 x 640 user logo in the logo folder.
    ASSERT_TRUE(QDir().mkpath(reportLogoFolder()));
    QImage logo(640, 640, QImage::Format_RGB32);
    logo.fill(QColor(200, 30, 30));
    ASSERT_TRUE(logo.save(reportLogoFolder() + QStringLiteral("user.png")));
    {
        Transaction guard;
        auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
        prefs->logo.setValue(BaseType<QString>(QStringLiteral("user.png")));
    }
    // The operator name looks like markup on purpose. The tags have to come out in the PDF as
    // typed; a name drawn as rich text would lose them and show just a bold x.
    setOperator(QStringLiteral("<b>x</b>"));
    {
        // One measure in the bar: a bar of empty slots shows nothing.
        Transaction guard;
        auto* slot = config()->inspection()->measurementBarItem()->at(0u);
        const param::Leaf::ChoiceList choices = slot->select()->choices(true);
        ASSERT_GE(choices.size(), 2);
        ASSERT_TRUE(slot->select()->setVariantValue(choices.first().value));
    }
    setUserState(enums::UserState::Play);
    setUserState(enums::UserState::Pause);
    const QList<ReportViewEntry> views = cursorsIn(3);
    QString error;
    ASSERT_TRUE(report(views, YReportMaker::CursorTables, target(), &error)) << error.toStdString();
    // Printed for whoever reads the test output; no limit is set on the time.
    std::printf("[ report ] transaction held %lld ms\n", static_cast<long long>(mHoldMs));

    // pdfinfo adds the name of the paper in brackets when the page size is a known one, so this
    // checks the size stored in the file and not just the printer's settings.
    const QString info = run(QStringLiteral("pdfinfo"), {target()});
    EXPECT_TRUE(info.contains(QStringLiteral("(letter)"))) << info.toStdString();
    EXPECT_EQ(pagesOf(target()), 1);
    const QString text = textOf(target());
    // The texts come from all over the page, from the title down to the footer, which holds the
    // page number, the mark of the last page and the name of the file itself.
    for (const char* expected :
         {"MIREL Inspection Report", "File Vers.", "Inspection Date", "Legend :", "Abbrev.", "DLT", "Inspection",
          "Encoder Info", "Part", "Scan / Cursor", "1: S1 S-Scan/C1", "Page 1 (End)", "report.pdf", "<b>x</b>"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
    // The copy beside the PDF has the name of the report with .png added, here report.pdf.png. Its
    // size is that of the sheet and not of the 132 x 44 preview.
    const QImage png(target() + QStringLiteral(".png"));
    EXPECT_EQ(png.size(), QSize(1200, 600));
    // A file created the plain way shows which permissions the umask leaves. A report that is
    // first written under a temporary name could otherwise end up with the narrower permissions of
    // a temporary file.
    QFile plain(target(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    EXPECT_EQ(QFileInfo(target()).permissions(), plain.permissions()) << "as any new file of the user";
    EXPECT_EQ(QFileInfo(target() + QStringLiteral(".png")).permissions(), plain.permissions());
    // Leaves a picture of the page in the temporary folder to look at. The result is not checked,
    // so the test passes without pdftoppm as well.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                     QStringLiteral("-singlefile"), target(),
                                     QDir::temp().filePath(QStringLiteral("echoplan-report-page1"))});

    // In Stop there is no measurement bar: the legend moves up by its two rows.
    const auto legendY = [](const QString& pdf) {
        // Takes the first word that matches. The -1 for a page without a legend makes the checks
        // below fail, whichever of the two reports it comes from.
        for (const Word& w : wordsOf(pdf))
            if (w.text == QStringLiteral("Legend"))
                return w.yMin;
        return -1.0;
    };
    const double paused = legendY(target());
    setUserState(enums::UserState::Stop);
    ASSERT_TRUE(report(views, YReportMaker::CursorTables, target(QStringLiteral("stop.pdf"))));
    const double stopped = legendY(target(QStringLiteral("stop.pdf")));
    ASSERT_GT(stopped, 0);
    // Y grows downwards, so a legend that has moved up has the smaller value in Stop and the
    // difference is positive.
    EXPECT_GT(paused - stopped, 20);
}

// A report made with no sheet open has no picture: no copy is written and
// nothing is logged as failed.
TEST_F(ReportMakerTest, AReportWithoutASheetWritesNoPictureCopy)
{
    // The maker is used directly because report() hands over the fixture's pictures, and this test
    // needs one that never got a sheet.
    YReportMaker maker(fileId(), QString());
    maker.setContents({}, nullptr, YReportMaker::InspectionSection);
    // The result is carried out of the lambda and checked afterwards. An ASSERT inside the lambda
    // would leave only the lambda and not the test.
    bool ok = false;
    const std::string logged = warningsWhile([&] { ok = maker.makeReport(target()); });
    ASSERT_TRUE(ok) << maker.errorMessage().toStdString();
    EXPECT_TRUE(QFileInfo::exists(target()));
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".png")));
    EXPECT_EQ(logged.find("sheet picture"), std::string::npos) << logged;
}

// A device without damping offers no selection for it: the inspection
// section leaves the row out and says so once per report in the log, however
// many rows and sections the report draws.
TEST_F(ReportMakerTest, AnInspectionWithoutDampingIsReportedWithOneWarning)
{
    {
        Transaction guard(true);
        // The test rests on this: if the fixture's device had a damping selection, there would be
        // no missing row to warn about.
        ASSERT_FALSE(mFile->config()->inspection()->deviceFeaturesSelections()->hasChild(QStringLiteral("damping")));
    }
    // Counts lines and not matches, so a line that has the quoted name twice still counts once.
    // The quotes keep other uses of the word out.
    const auto dampingLines = [](const std::string& logged) {
        int lines = 0;
        for (const QString& line : QString::fromStdString(logged).split(QLatin1Char('\n')))
            lines += line.contains(QStringLiteral("\"damping\"")) ? 1 : 0;
        return lines;
    };

    YReportMaker maker(fileId(), QString());
    QList<ReportRow> rows;
    // The rows are asked for without making a report, so this call has to give its warning on its
    // own.
    std::string logged = warningsWhile([&] { rows = maker.inspectionRows(); });
    EXPECT_EQ(dampingLines(logged), 1) << logged;
    EXPECT_FALSE(rows.isEmpty());
    for (const ReportRow& row : rows)
        for (param::Param* leaf : row.leaves) {
            // The null check comes first and ends the test, because the next line reads the name
            // through the pointer. The missing selection must be left out of the row and not stand
            // in it as a null leaf.
            ASSERT_NE(leaf, nullptr);
            EXPECT_NE(leaf->objectName(), QStringLiteral("damping"));
        }

    // Whole long reports with every setup section: one line each.
    for (int report = 0; report < 2; ++report) {
        SCOPED_TRACE(report);
        YReportMaker whole(fileId(), QString());
        whole.setContents({}, nullptr,
                          YReportMaker::LongReport | YReportMaker::InspectionSection | YReportMaker::ProbeSections
                              | YReportMaker::WedgeSections | YReportMaker::ScanSections
                              | YReportMaker::EncoderSection | YReportMaker::DgsSections
                              | YReportMaker::PartSection | YReportMaker::Warnings);
        bool ok = false;
        logged = warningsWhile([&] { ok = whole.makeReport(target()); });
        ASSERT_TRUE(ok) << whole.errorMessage().toStdString();
        EXPECT_EQ(dampingLines(logged), 1) << logged;
    }
}

TEST_F(ReportMakerTest, ARecordedFileShowsItsDataVersionAndRecordingTime)
{
    // Set before the file is recorded and kept until the first report has been checked. It is a
    // setting of the whole application, so it is cleared again further down.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4"));
    const QString data = target(QStringLiteral("scan.utdata"));
    {
        // Records five frames of 32 bytes, filled with the letters a to e. The recording is
        // concluded and closed before the file is saved, and the block ends the transaction before
        // the saved file is loaded under a second name.
        Transaction guard;
        Storage& recording = mFile->beginTempRecording();
        for (int i = 0; i < 5; ++i)
            recording.setFrame(quint64(i), QByteArray(32, char('a' + i)));
        mFile->concludeTmpRecording();
        recording.close(true);
        mFile->saveAs(data, false);
    }
    {
        Transaction guard;
        auto* recorded = static_cast<config::File*>(files()->addNamedChild(QStringLiteral("recorded")));
        recorded->load(data);
        // Makes sure that the loaded file counts as an analysis before its report is checked.
        ASSERT_TRUE(recorded->isAnalysis());
    }
    QString error;
    // No views and no sections are asked for, so the version, the file name and the recording time
    // have to come from what every report shows.
    ASSERT_TRUE(report({}, 0, target(), &error, QStringLiteral("recorded"))) << error.toStdString();
    const QString text = textOf(target());
    EXPECT_TRUE(text.contains(QStringLiteral("Software: 3.1.4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Data File Vers.")));
    EXPECT_TRUE(text.contains(QStringLiteral("scan.utdata")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"))))
        << "the recording time with seconds";
    QCoreApplication::setApplicationVersion(QString());

    // The date follows the preferred order, the year in full.
    QDateTime recorded;
    {
        // The date is copied out while the transaction is open, and the comparisons below work on
        // the copy.
        Transaction guard(true);
        auto* file = static_cast<config::File*>((*files())[QStringLiteral("recorded")]);
        recorded = file->dateOfRecording()->variantValue().toDateTime();
    }
    ASSERT_TRUE(recorded.isValid());
    const QDate d = recorded.date();
    using Format = enums::Prefs::DateFormat;
    // A recording of 5 March 2024 gives 05-03-2024, 03-05-2024 and 2024-03-05 in this order. The
    // year has four digits although the names of the formats have two letters for it.
    const struct { Format::E format; QString date; } orders[] = {
        { Format::DDMMYY, QString::asprintf("%02d-%02d-%04d", d.day(), d.month(), d.year()) },
        { Format::MMDDYY, QString::asprintf("%02d-%02d-%04d", d.month(), d.day(), d.year()) },
        { Format::YYMMDD, QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day()) },
    };
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    for (const auto& o : orders) {
        SCOPED_TRACE(o.date.toStdString());
        {
            // The preference is changed in a transaction of its own, which is closed before the
            // report is made.
            Transaction guard;
            prefs->dateFormat().setValue(Format::Value(o.format));
        }
        ASSERT_TRUE(report({}, 0, target(), &error, QStringLiteral("recorded"))) << error.toStdString();
        const QString dated = textOf(target());
        // Date and time are searched for as one string, so the time has to follow the date
        // directly, with one space between them.
        EXPECT_TRUE(dated.contains(o.date + recorded.toString(QStringLiteral(" hh:mm:ss")))) << dated.toStdString();
    }
}

TEST_F(ReportMakerTest, ALongMeasurementsTableRunsOverPages)
{
    const QList<ReportViewEntry> views = cursorsIn(200);
    ASSERT_TRUE(report(views, YReportMaker::CursorTables, target()));
    const int pages = pagesOf(target());
    // With three pages or more there is at least one in the middle, which is neither the first
    // page nor the one that carries the end mark.
    ASSERT_GE(pages, 3);
    const std::vector<Word> words = wordsOf(target());
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        // Stays at this huge value when the page has no footer, which the ASSERT_LT after the loop
        // catches before any word is compared with it.
        double footerTop = 1e9;
        int headers = 0;
        int ends = 0;
        for (const Word& w : words) {
            if (w.page != p)
                continue;
            // The footer is known by its words, and the highest of them marks its upper edge.
            if (w.text == QStringLiteral("Page") || w.text == QStringLiteral("report.pdf"))
                footerTop = std::min(footerTop, w.yMin);
            headers += w.text == QStringLiteral("Cursor");
            // pdftotext splits at spaces, so the footer text "Page 3 (End)" arrives as three words
            // and the end mark can be compared on its own.
            ends += w.text == QStringLiteral("(End)");
        }
        ASSERT_LT(footerTop, 1e9);
        for (const Word& w : words) {
            // Leaves out the words of the footer itself; all others have to end above it. The page
            // number is known by its text alone, so a table cell with just that number is passed
            // over too.
            if (w.page == p && w.text != QStringLiteral("Page") && w.text != QStringLiteral("report.pdf") &&
                w.text != QString::number(p) && w.text != QStringLiteral("(End)")) {
                EXPECT_LT(w.yMax, footerTop) << w.text.toStdString();
            }
        }
        EXPECT_EQ(headers, 1) << "the header row on every page of the table";
        EXPECT_EQ(ends, p == pages ? 1 : 0);
    }
    // Looks for each cursor by its whole word, so a lost row at a page break shows. S-Scan/C1 is
    // not satisfied by S-Scan/C10, as the words are compared in full.
    for (int i = 1; i <= 200; ++i) {
        bool found = false;
        for (const Word& w : words)
            found = found || w.text == QStringLiteral("S-Scan/C%1").arg(i);
        EXPECT_TRUE(found) << i;
    }
    // The scan table stands at y 76 of the last page, beside the table's end.
    double scanTitle = -1;
    double tableTitle = -1;
    for (const Word& w : words) {
        if (w.page != pages)
            continue;
        // Keeps the first "Value" of the last page, which is the title of the scan table. Both
        // positions stay at -1 when their word is not found.
        if (w.text == QStringLiteral("Value") && scanTitle < 0)
            scanTitle = w.yMin;
        if (w.text == QStringLiteral("Cursor"))
            tableTitle = w.yMin;
    }
    EXPECT_GT(scanTitle, 0);
    EXPECT_NEAR(scanTitle, tableTitle, 0.5) << "both start below the header of the page";
}

// The cases run one after the other on the same session and their changes add up: the last report
// is made in Play, without a wedge, without slots in the bar and without scans.
TEST_F(ReportMakerTest, UnusualSetUpsStillGiveAReport)
{
    // The null pointer makes this a view without a scan. The gate further down is put into it, so
    // the report also meets a cursor that has no scan behind it.
    const QString noScanView = addView(QStringLiteral("noscan"), VT::E(1), nullptr)->objectName();
    setShortName(addCursorOf<session::Box>(QStringLiteral("B1"), CT::Box, mSector, 2), QStringLiteral("B1"),
                 QStringLiteral("Box"));
    auto* gate = addGate(QStringLiteral("G1"), CT::Gate, noScanView, 2);
    {
        Transaction guard;
        gate->peakFound()->setValue(true);
    }
    const QList<ReportViewEntry> views{entry(mSector, 0, {"B1"}, 1), entry(noScanView, 1, {"G1"}, 2)};
    // Has the lowest 17 bits set, so each section whose flag lies among them is asked for at once.
    const int all = 0x1ffff;
    // `change` is applied just before the report of its case, and `shows` is a text which that
    // report must contain.
    const struct Case {
        const char* name;
        std::function<void()> change;
        const char* shows;
    } cases[] = {
        {"short box and a view without scan", [] {}, "B1[Top, Left]"},
        {"probe without a wedge",
         [this] {
             Transaction guard;
             auto* probe = static_cast<config::Probe*>(config()->probes()->children().first());
             probe->wedgeHolder()->removeChild(probe->wedgeHolder()->children().first());
         },
         "None"},
        {"empty measurement bar in Play",
         [this] {
             {
                 Transaction guard;
                 // The children are asked for again before each removal, so no position in the
                 // list is kept while the list shrinks.
                 param::ParamList* items = config()->inspection()->measurementBarItem();
                 while (!items->children().isEmpty())
                     items->removeChild(items->children().first());
             }
             // Stands outside the inner block, so the transaction that emptied the bar is closed
             // before the state changes.
             setUserState(enums::UserState::Play);
         },
         "Legend"},
        {"configuration without scans",
         [this] {
             // This case has to stay last, since the cases before it need the sectorial scan that
             // is removed here.
             Transaction guard;
             param::ParamList* scans = config()->scans();
             while (!scans->children().isEmpty())
                 scans->removeChild(scans->children().first());
         },
         "Inspection Report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        QString error;
        // A failed case does not end the loop, so the cases after it are still tried.
        EXPECT_TRUE(report(views, all, target(), &error)) << error.toStdString();
        EXPECT_TRUE(textOf(target()).contains(QLatin1String(c.shows)));
    }
}

TEST_F(ReportMakerTest, ALongReportHoldsTheDetailSections)
{
    // A conventional scan with DGS on its own probe, beside the sectorial
    // scan; a single-V weld; annotations wider than the page.
    {
        Transaction guard;
        // The probe has to exist first, because the scan below refers to it by its name, P2.
        auto* second = config()->probes()->addNamedChild(QStringLiteral("P2"), QStringLiteral("config::ProbeMono"));
        ASSERT_TRUE(second);
        auto* ut = static_cast<config::Scan*>(
            config()->scans()->addNamedChild(QStringLiteral("UT"), QStringLiteral("config::Conventional")));
        ASSERT_TRUE(static_cast<param::Leaf*>((*ut)[QStringLiteral("probeNameTx")])->setVariantValue(QStringLiteral("P2")));
        // The result is not checked here. That the setting took effect shows further down, where
        // the DGS heading must occur exactly once.
        static_cast<param::Leaf*>((*ut)[QStringLiteral("dgsActive")])->setVariantValue(true);
        config()->part()->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::SingleV));
    }
    QStringList annotations;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Ann%1").arg(i);
        // The boxes go into the session's annotations and not among its cursors, and their names
        // reach the maker as a list of their own.
        auto* box = addCursorOf<session::AnnotationBox>(name, CT::Box, mSector, 2, session()->annotations());
        setShortName(box, name, name);
        annotations << name;
    }
    {
        Transaction guard;
        auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
        // Turns on every annotation item below the given node, which makes the table too wide for
        // one band. It is a std::function and not a plain lambda because it calls itself by name.
        // Where an item is found, the search does not go further down.
        std::function<void(param::Param*)> all = [&](param::Param* node) {
            for (param::Param* child : node->children()) {
                if (auto* item = dynamic_cast<config::Prefs::AnnotationPrefsItem*>(child))
                    item->setValue(BaseType<bool>(true));
                else
                    all(child);
            }
        };
        all(&prefs->annotationPrefs);
    }
    const QList<ReportViewEntry> views = cursorsIn(2);
    YReportMaker maker(fileId(), QString());
    maker.setPictures(mPreview, mSheet, QPixmap(), QPixmap());
    maker.setContents(views, &annotations, 0x1ffff);
    // The time is compared after the report has returned. The bound is wide and meant to catch a
    // layout that has become far too slow, not small changes.
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(maker.makeReport(target())) << maker.errorMessage().toStdString();
    EXPECT_LT(timer.elapsed(), 60000);
    ASSERT_EQ(maker.probeNames().size(), 2);
    const QString text = textOf(target());
    // The delta text needs two cursors, which is why the views come from cursorsIn(2).
    for (const char* expected : {"Probe ", "Wedge ", "Part", "Weld Top Left Width", "Geometry",
                                 "Encoder parameters", "Scan ", "Delta (C1-C2)", "Ann1"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
    EXPECT_EQ(text.count(QStringLiteral("DGS Parameters")), 1);
    EXPECT_EQ(text.count(QStringLiteral("(End)")), 1);
    // A part without a component says so in the same words on the first
    // page (the first of the row of values under the row of labels) and in
    // the part section (beside its label).
    {
        const std::vector<Word> words = wordsOf(target());
        QStringList said;
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i].text != QLatin1String("Component"))
                continue;
            // In the part section the value is the very next word. On the first page the rest of
            // the label row comes first and is skipped: with a label at y 100, words at 100 and
            // 100.6 are passed over and one at 112 is taken. If no word follows, an empty text is
            // noted.
            size_t k = i + 1;
            if (words[i].page == 1) {
                while (k < words.size() && words[k].yMin <= words[i].yMin + 1)
                    ++k;
            }
            said << QStringLiteral("page %1: %2").arg(words[i].page).arg(k < words.size() ? words[k].text : QString());
        }
        // Comparing the joined text also fixes how often the label occurs, exactly twice, and on
        // which pages.
        EXPECT_EQ(said.join(QStringLiteral(", ")).toStdString(), "page 1: N/A, page 2: N/A");
    }
    EXPECT_GE(text.count(QRegularExpression(QStringLiteral("\\bName\\b"))), 2) << "the annotations in two bands";
    const int pages = pagesOf(target());
    EXPECT_GE(pages, 2);
    // The section is optional: without it the index is -1 and there is no order to check. Ann2 is
    // the last of the three annotations.
    const int warnings = text.indexOf(QStringLiteral("Warning Messages"));
    if (warnings >= 0) {
        EXPECT_GT(warnings, text.lastIndexOf(QStringLiteral("Ann2"))) << "the warnings come last";
    }
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), target(),
                                     QDir::temp().filePath(QStringLiteral("echoplan-long-report"))});
}

TEST_F(ReportMakerTest, TheTreeIsLetGoBeforeThePdfIsWritten)
{
    // The pages are laid out from the tree as it was; the file is written
    // with the tree free for others, whose changes no longer reach it.
    setOperator(QStringLiteral("Before"));
    const QList<ReportViewEntry> views = cursorsIn(3);
    YReportMaker maker(fileId(), QString());
    maker.setPictures(mPreview, mSheet, QPixmap(), QPixmap());
    maker.setContents(views, nullptr, YReportMaker::LongReport | YReportMaker::CursorTables);
    // Starts as true so that the test also fails if the callback is never run.
    bool heldWhileWriting = true;
    maker.setOnWriting([&] {
        heldWhileWriting = Transaction::isOpen();
        // Opens a transaction of its own from within the callback and changes a value that the
        // pages have already taken up.
        setOperator(QStringLiteral("Later"));
    });
    ASSERT_TRUE(maker.makeReport(target())) << maker.errorMessage().toStdString();
    EXPECT_FALSE(heldWhileWriting);
    const QString text = textOf(target());
    EXPECT_TRUE(text.contains(QStringLiteral("Before")));
    EXPECT_FALSE(text.contains(QStringLiteral("Later")));
    EXPECT_EQ(pagesOf(target()), maker.pages().pageCount());
}

// Takes the bytes of a good report and the list of files first, lets several reports fail, and
// then expects both to be unchanged.
TEST_F(ReportMakerTest, AFailedReportLeavesNoFileAndKeepsAnEarlierOne)
{
    const QList<ReportViewEntry> views = cursorsIn(2);
    ASSERT_TRUE(report(views, YReportMaker::CursorTables, target()));
    const QByteArray good = bytesOf(target());
    const QByteArray goodPng = bytesOf(target() + QStringLiteral(".png"));
    ASSERT_FALSE(good.isEmpty());
    const QStringList before = filesInDir();

    QString error;
    // A cursor that is gone from the session fails the report while it draws.
    EXPECT_FALSE(report({entry(mSector, 0, {"C1", "gone"})}, YReportMaker::CursorTables, target(), &error));
    EXPECT_FALSE(error.isEmpty());
    // A file that is not open fails it in the header.
    EXPECT_FALSE(report(views, 0, target(), &error, QStringLiteral("closed")));
    EXPECT_TRUE(error.contains(QStringLiteral("closed"))) << error.toStdString();
    // Compared only after both failures, so neither of them may have touched the files. The
    // earlier bytes were found not to be empty, so a deleted report, which reads as empty, would
    // not pass.
    EXPECT_EQ(bytesOf(target()), good);
    EXPECT_EQ(bytesOf(target() + QStringLiteral(".png")), goodPng);
    EXPECT_EQ(filesInDir(), before) << "no partial file left behind";

    // Neither folder of this path exists. The report has to fail and not create them.
    const QString unwritable = mDir.filePath(QStringLiteral("missing/folder/report.pdf"));
    EXPECT_FALSE(report(views, 0, unwritable, &error));
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_FALSE(error.isEmpty());
    // An empty path is not treated as a failure.
    EXPECT_TRUE(report(views, 0, QString()));
}

// Every legal name has room for its partial copy beside it; a name or a
// folder the system refuses is said with its cause, and a failed report
// leaves the earlier file of the name whole.
TEST_F(ReportMakerTest, NamesUpToTheFolderLimitAreWrittenAndAFailureNamesItsCause)
{
    // `bytes` is the length of the whole file name with its ending, `folder` a prefix below the
    // test folder, and `error` the errno expected, with 0 for success.
    struct Case
    {
        int bytes;
        const char* folder;
        int error;
    };
    // Linux file systems commonly allow 255 bytes in a name, so 256 is the first that is refused.
    // The longer names that are allowed test the partial copy: adding .part to 250 bytes gives 255
    // and just fits, while adding it to 255 would give 260.
    const Case cases[] = {
        {244, "", 0}, {250, "", 0}, {255, "", 0}, {256, "", ENAMETOOLONG}, {20, "gone/", ENOENT},
    };
    const QList<ReportViewEntry> views = cursorsIn(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The four bytes taken off are those of ".pdf": for 244, 240 letters and the ending. Each
        // letter is one byte, so characters and bytes count the same.
        const QString path = mDir.filePath(QLatin1String(c.folder) + QString(c.bytes - 4, QLatin1Char('r'))
                                           + QStringLiteral(".pdf"));
        QString error;
        if (c.error == 0) {
            ASSERT_TRUE(report(views, 0, path, &error)) << error.toStdString();
            const QByteArray earlier = bytesOf(path);
            EXPECT_TRUE(earlier.startsWith("%PDF"));
            // Over its earlier self, too.
            ASSERT_TRUE(report(views, YReportMaker::CursorTables, path, &error)) << error.toStdString();
            EXPECT_TRUE(bytesOf(path).startsWith("%PDF"));
        } else {
            EXPECT_FALSE(report(views, 0, path, &error));
            EXPECT_TRUE(error.endsWith(zel::writeFailureCause(c.error))) << error.toStdString();
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        // Checked after each case, whether it succeeded or not, with hidden files included, as the
        // partial copy may be one.
        EXPECT_TRUE(QDir(mDir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A small file system of its own (root only), unmounted when it goes.
class SmallFileSystem
{
public:
    // A constructor has no result to return, so a failure is kept as a text. The test asks for
    // reason() and skips itself when there is one, since a missing right to mount says nothing
    // about reports.
    explicit SmallFileSystem(const QString& path, const char* size)
        : mPath(path)
    {
        if (::geteuid() != 0) {
            mReason = QStringLiteral("needs root to mount a small file system");
            return;
        }
        QDir().mkpath(path);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1").arg(QLatin1String(size)),
                                              QStringLiteral("tmpfs"), path});
        // A mount program that does not start, hangs, crashes or returns an error each counts as
        // not mounted.
        if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            mReason = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(mount.readAllStandardError());
    }
    // Unmounts only what was mounted. The object is a local of the test, so this happens before
    // the fixture removes the folder that the mount stands in.
    ~SmallFileSystem()
    {
        if (mReason.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {mPath});
    }
    // Empty when mounted.
    QString reason() const { return mReason; }
    // Fills the file system but for about `leave` bytes.
    bool fill(qint64 leave) const
    {
        QFile filler(QDir(mPath).filePath(QStringLiteral("filler")));
        // Without a buffer each write reaches the file system at once, so a full disk shows in the
        // result of write() and the free space read in the loop is current.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        // Works in steps of 4096 bytes and may end up to one block below `leave`: with 8192 bytes
        // free and 6000 to leave, one more block is written and 4096 remain. A new QStorageInfo is
        // made each time because an existing one keeps the numbers it read before.
        while (QStorageInfo(mPath).bytesAvailable() > leave) {
            // A short or failed write means that the disk is full. That still counts as filled, as
            // it is the state wanted when nothing is to be left.
            if (filler.write(block) != block.size())
                break;
        }
        return true;
    }
    // Gives the space back, so the disk can be filled again to another level.
    void empty() const { QFile::remove(QDir(mPath).filePath(QStringLiteral("filler"))); }

private:
    QString mPath;
    QString mReason;
};

TEST_F(ReportMakerTest, AReportOnAFullDiskFailsAndKeepsTheEarlierOne)
{
    const QString folder = mDir.filePath(QStringLiteral("small"));
    const SmallFileSystem disk(folder, "16m");
    if (!disk.reason().isEmpty())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = QDir(folder).filePath(QStringLiteral("report.pdf"));
    const QList<ReportViewEntry> views = cursorsIn(2);
    QString error;
    ASSERT_TRUE(report(views, YReportMaker::CursorTables, path, &error)) << error.toStdString();
    const QByteArray earlier = bytesOf(path);
    const QByteArray earlierPng = bytesOf(path + QStringLiteral(".png"));
    // Half of this size is used below as the space to leave. Above 8192 bytes the half is at least
    // 4096, one whole block of the filler.
    ASSERT_GT(earlier.size(), 8192);
    ASSERT_FALSE(earlierPng.isEmpty());
    // Listed before the filler exists, which is why its name is taken out of the later list before
    // the two are compared.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    // Room for a part of the new report only, and for none at all.
    for (qint64 leave : {qint64(earlier.size() / 2), qint64(0)}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(disk.fill(leave));
        EXPECT_FALSE(report(views, YReportMaker::CursorTables | YReportMaker::LongReport, path, &error));
        // The message has to end with the cause for a full disk and also name the file that could
        // not be written.
        EXPECT_TRUE(error.endsWith(zel::writeFailureCause(ENOSPC))) << error.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(bytesOf(path), earlier);
        EXPECT_EQ(bytesOf(path + QStringLiteral(".png")), earlierPng);
        QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        after.removeAll(QStringLiteral("filler"));
        EXPECT_EQ(after, before) << "no partial file left behind";
        // Makes room for the next pass, and after the last one for the report that has to succeed.
        disk.empty();
    }

    // Once there is room again, the report is written.
    ASSERT_TRUE(report(views, YReportMaker::CursorTables | YReportMaker::LongReport, path, &error))
        << error.toStdString();
    // The long report differs from the first one, so different bytes show that the file was really
    // replaced.
    EXPECT_NE(bytesOf(path), earlier);
    EXPECT_GT(pagesOf(path), 0);
}

} // namespace
} // namespace reporttest
