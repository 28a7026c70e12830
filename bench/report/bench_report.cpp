// The long report of a large set-up (6 probes, 6 scans, 24 views, 200
// cursors, 100 annotations; about 20 pages) written to PDF (goal: under
// 1.5 s), against its floor: the report's own laid-out pages written to a
// PDF without reading the tree, and the sheet picture's PNG copy that the
// report writes beside it. The two alternate, a report and its floor a round
// (BENCH_ROUNDS, 15 by default), so that a change of the machine's load falls
// on both alike; the ratio printed is the median of the rounds'. What
// is left over the floor is the layout: reading the tree and placing the
// pages. The set-up is the report tests' fixture. The two 3D pictures are
// two pictures, as the sheet gives them, so that neither side draws one
// picture twice and has the PDF keep it once. BM_LaidOutTexts (the pages'
// texts alone, the PDF engine's share for them) runs once after the rounds.
#include "bench/median.h"
#include "bench/ratioreporter.h"

#include "yreports/tests/reportfixture.h"

#include "config/geometry/probe1d.h"
#include "config/geometry/probelist.h"
#include "config/scans/scanlist.h"
#include "session/cursors/annotationbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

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

    // The sheet picture's PNG copy, as the report writes it beside the PDF.
    void writeSheetPng(const QString& path)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        mSheet.save(&buffer, "PNG", 100);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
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
const int kRounds = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 15;
// Milliseconds of each round's report and floor, in the order they ran.
std::vector<double> gReportMs;
std::vector<double> gFloorMs;

// One round a pass: the report, then its floor, the laid-out pages (laid
// out before the clock starts) and the PNG copy of the sheet picture, each
// timed on its own, so that the two of a round meet the same load.
void BM_ReportAndFloor(benchmark::State& state)
{
    const ReportCanvas& pages = gReport->layOut();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!gReport->writeReport(gReport->path("report.pdf"), &gHoldMs))
            state.SkipWithError("the report failed");
        gReportMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        gReport->writePages(pages, gReport->path("pages.pdf"), ReportCanvas::AllParts);
        gReport->writeSheetPng(gReport->path("pages.pdf.png"));
        gFloorMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LaidOutTexts(benchmark::State& state)
{
    const ReportCanvas& pages = gReport->layOut();
    for (auto _ : state)
        gReport->writePages(pages, gReport->path("texts.pdf"), ReportCanvas::Texts);
    state.SetItemsProcessed(state.iterations());
}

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
    benchmark::RegisterBenchmark("BM_ReportAndFloor", BM_ReportAndFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kRounds);
    benchmark::RegisterBenchmark("BM_LaidOutTexts", BM_LaidOutTexts)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(gReportMs.size(), gFloorMs.size()); ++i)
        ratios.push_back(gReportMs[i] / gFloorMs[i]);
    const double reportMs = median(gReportMs);
    const double floorMs = median(gFloorMs);
    if (!ratios.empty()) {
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        std::printf("report / floor (laid-out pages and the sheet PNG), median of %zu rounds: %.2f "
                    "(rounds %.2f .. %.2f); report %.1f ms, floor %.1f ms\n",
            ratios.size(), median(ratios), *low, *high, reportMs, floorMs);
        std::printf("left over the floor, the layout: %.1f ms, %.2f ms a page over %d pages\n", reportMs - floorMs,
            (reportMs - floorMs) / std::max(1, gPages), gPages);
    }
    std::printf("pages' texts alone: %.1f ms\n",
                reporter.rates["BM_LaidOutTexts"] > 0 ? 1e3 / reporter.rates["BM_LaidOutTexts"] : 0.0);
    std::printf("transaction hold time of the last report: %lld ms\n", static_cast<long long>(gHoldMs));
    gReport = nullptr;
    report.tearDown();
    return 0;
}
