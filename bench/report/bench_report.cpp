// The long report of a large set-up (6 probes, 6 scans, 24 views, 200
// cursors, 100 annotations; about 20 pages) written to PDF (goal: under
// 1.5 s), against a printer that draws only the same pictures (sheet
// picture, logos, 3D pictures) on as many pages, in the same run (goal:
// within 4x). The set-up is the report tests' fixture. The two 3D pictures
// are two pictures, as the sheet gives them, so that neither side draws one
// picture twice and has the PDF keep it once. BM_LaidOutPages and
// BM_LaidOutTexts write the report's laid-out pages, all of them or only
// their texts, without reading the tree: the PDF engine's own share.
#include "bench/ratioreporter.h"

#include "yreports/tests/reportfixture.h"

#include "config/geometry/probe1d.h"
#include "config/geometry/probelist.h"
#include "config/scans/scanlist.h"
#include "session/cursors/annotationbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace {

using namespace reporttest;

class LargeReport : public ReportFixture
{
public:
    void TestBody() override {}
    void setUp()
    {
        SetUp();
        QStringList scans = {sectorial()->objectName()};
        {
            Transaction guard;
            for (int i = 1; i < 6; ++i) {
                const QString probe = QStringLiteral("P%1").arg(i + 1);
                config()->probes()->addNamedChild(probe, config::Probe1d::staticClassName());
                auto* scan = static_cast<config::Scan*>(
                    config()->scans()->addNamedChild(QStringLiteral("S%1").arg(i + 1), QStringLiteral("config::SScan")));
                static_cast<param::Leaf*>((*scan)[QStringLiteral("probeNameTx")])->setVariantValue(probe);
                scans << scan->objectName();
            }
        }
        int cursor = 0;
        for (int v = 0; v < 24; ++v) {
            auto* shown = static_cast<config::Scan*>(config()->scans()->at(unsigned(v % scans.size())));
            const QString view = addView(QStringLiteral("view%1").arg(v + 1), VT::E(0), shown)->objectName();
            QStringList names;
            const int count = v < 8 ? 9 : 8;
            for (int c = 0; c < count; ++c, ++cursor) {
                const QString name = QStringLiteral("C%1").arg(cursor + 1);
                setShortName(addCursor(name, CT::Cartesian, view, 1), name, QStringLiteral("Cursor ") + name);
                names << name;
            }
            mViews << entry(view, 0, names, v + 1);
        }
        for (int a = 0; a < 100; ++a) {
            const QString name = QStringLiteral("Ann%1").arg(a + 1);
            auto* box = addCursorOf<session::AnnotationBox>(name, CT::Box, mViews.first().viewName, 2,
                                                            session()->annotations());
            setShortName(box, name, name);
            mAnnotations << name;
        }
        mSheet = plainPicture(1200, 600, QColor(20, 40, 90));
        mPreview = plainPicture(132, 44, QColor(200, 200, 200));
        mPlan = plainPicture(800, 600, QColor(90, 90, 120));
        mOverall = plainPicture(800, 600, QColor(120, 90, 90));
    }
    void tearDown() { TearDown(); }

    bool writeReport(const QString& path, qint64* holdMs = nullptr)
    {
        YReportMaker maker(fileId(), QString());
        maker.setPictures(mPreview, mSheet, mPlan, mOverall);
        maker.setContents(mViews, &mAnnotations, 0x1ffff);
        const bool ok = maker.makeReport(path);
        if (!ok)
            std::printf("report failed: %s\n", qPrintable(maker.errorMessage()));
        if (holdMs)
            *holdMs = maker.lastHoldTimeMs();
        return ok;
    }

    // The pictures alone: the sheet picture and the logos on the first page,
    // the 3D pictures after it, a logo on each of `pages` pages.
    void writePictures(const QString& path, int pages)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        const QPixmap logo = QPixmap(QStringLiteral(":/images/logo.png")).scaled(64, 64, Qt::KeepAspectRatio);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                printer.newPage();
            painter.drawPixmap(QRect(10, 10, logo.width(), logo.height()), logo);
            if (page == 0) {
                painter.drawPixmap(QRect(10, 100, 700, 350), mSheet);
                painter.drawPixmap(QRect(10, 470, 132, 44), mPreview);
            } else if (page == 1) {
                painter.drawPixmap(QRect(195, 100, 400, 300), mPlan);
                painter.drawPixmap(QRect(195, 420, 400, 300), mOverall);
            }
        }
    }

    // The report laid out once, for the benchmarks that only write it.
    const ReportCanvas& layOut()
    {
        mMaker = std::make_unique<YReportMaker>(fileId(), QString());
        mMaker->setPictures(mPreview, mSheet, mPlan, mOverall);
        mMaker->setContents(mViews, &mAnnotations, 0x1ffff);
        if (!mMaker->layOutPages(path("laidout.pdf")))
            std::printf("layout failed\n");
        return mMaker->pages();
    }
    void writePages(const ReportCanvas& pages, const QString& path, int parts)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setResolution(96);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        painter.setViewport(QRect(QPoint(10, 10), QPoint(printer.width() - 1, printer.height() - 1)));
        painter.setWindow(0, 0, printer.width(), printer.height());
        pages.replay(painter, [&printer] { printer.newPage(); }, parts);
    }

    QString path(const char* name) const { return mDir.filePath(QLatin1String(name)); }

private:
    QList<ReportViewEntry> mViews;
    QStringList mAnnotations;
    QPixmap mSheet;
    QPixmap mPreview;
    QPixmap mPlan;
    QPixmap mOverall;
    std::unique_ptr<YReportMaker> mMaker;
};

LargeReport* gReport = nullptr;
int gPages = 20;
qint64 gHoldMs = 0;

void BM_LongReport(benchmark::State& state)
{
    for (auto _ : state) {
        if (!gReport->writeReport(gReport->path("report.pdf"), &gHoldMs))
            state.SkipWithError("the report failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LongReport)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PicturesOnly(benchmark::State& state)
{
    for (auto _ : state)
        gReport->writePictures(gReport->path("pictures.pdf"), gPages);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PicturesOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LaidOutPages(benchmark::State& state)
{
    const ReportCanvas& pages = gReport->layOut();
    for (auto _ : state)
        gReport->writePages(pages, gReport->path("pages.pdf"), ReportCanvas::AllParts);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LaidOutPages)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LaidOutTexts(benchmark::State& state)
{
    const ReportCanvas& pages = gReport->layOut();
    for (auto _ : state)
        gReport->writePages(pages, gReport->path("texts.pdf"), ReportCanvas::Texts);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LaidOutTexts)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int pagesOf(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000))
        return 0;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the user's own settings store.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    QApplication app(argc, argv);
    LargeReport report;
    report.setUp();
    gReport = &report;
    if (!report.writeReport(report.path("report.pdf")))
        return 1;
    const int pages = pagesOf(report.path("report.pdf"));
    if (pages > 0)
        gPages = pages;
    std::printf("report pages: %d\n", pages);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("report / pictures only: %.2f (goal: within 4)\n",
                reporter.rates["BM_PicturesOnly"] / reporter.rates["BM_LongReport"]);
    std::printf("laid-out pages / pictures only: %.2f, their texts alone / pictures only: %.2f\n",
                reporter.rates["BM_PicturesOnly"] / reporter.rates["BM_LaidOutPages"],
                reporter.rates["BM_PicturesOnly"] / reporter.rates["BM_LaidOutTexts"]);
    std::printf("transaction hold time of the last report: %lld ms\n", static_cast<long long>(gHoldMs));
    gReport = nullptr;
    report.tearDown();
    return 0;
}
