// A sheet switching between two layouts of six views (S-scan, A-scan,
// B-scan, C-scan, top and end view) over a recorded data file: each switch
// clears the sheet and loads the other layout through Sheet::slotLoadLayout,
// timed until each of the six view widgets has painted an image of the
// file's data. Prints the median switch (bound: 300 ms), the median time
// until the six panes exist, and the process's thread count after 20
// switches against the count after the first (it must not grow).
#include "bench/benchsystem.h"
#include "bench/median.h"
#include "bench/recordedfile.h"
#include "bench/waituntil.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/layoutinit.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetactions.h"

#include "device/list.h"
#include "device/utlist.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "session/views/registerviewclasses.h"
#include "views/class/kinds/registerviewkinds.h"
#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "vorl/framedata.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"
#include "ylib/yxmlcolorpalette.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zel;

namespace {

constexpr int kBeams = 32;
constexpr unsigned kSamples = 512;
constexpr int kFrames = 200;
constexpr int kSwitches = 20;
constexpr const char* kDevice = "emu-mirel1664";

// State shared by setUp, which fills the file, window, layouts and context, LayoutSwitch, which
// adds the times and thread counts, and main, which prints them and deletes the window. The tabs
// belong to the window.
struct Bench
{
    config::File* file = nullptr;
    EchoplanMainWindow* window = nullptr;
    MainTabWidget* tabs = nullptr;
    QString layouts[2];
    StLayoutContext context;
    std::vector<double> switchMs;
    std::vector<double> panesMs;
    int threadsAfterFirst = 0;
    int threadsAfterAll = 0;
};

Bench& bench()
{
    static Bench b;
    return b;
}

// Takes the count from the kernel's status text for this process; -1 means that the file or its
// line was not found.
int threadCount()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

// A reflector across the beams at mid depth and a back wall.
QByteArray frameBytes()
{
    // Zero-filled, so bytes that neither the header's write nor the sample loop sets stay zero.
    QByteArray bytes(int(vorl::ScanHeader::partSize(kBeams, kSamples, 0)), '\0');
    vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = kBeams;
    h.scanIndex = 0;
    h.samplesPerBeam = kSamples;
    h.headerMarker = 1;
    h.write(bytes.data());
    char* out = bytes.data() + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * kBeams;
    for (quint32 beam = 0; beam < quint32(kBeams); ++beam)
        for (quint32 k = 0; k < kSamples; ++k) {
            // A bell curve of height 26000 centred on sample 200 + beam, so the reflector slants
            // from sample 200 in beam 0 to 231 in beam 31.
            const double echo = std::exp(-std::pow((double(k) - 200.0 - beam) / 8.0, 2.0)) * 26000.0;
            const double wall = k > 450 && k < 460 ? 12000.0 : 0.0;
            // The last term adds a pattern of 0 to 299. The wall at samples 451 to 459 is far from
            // the echo, so the sum stays below 26300 and fits 16 bits. Samples lie beam after
            // beam, two bytes each: beam 1, sample 3 starts at byte 2 * (512 + 3) = 1030.
            qToLittleEndian<qint16>(qint16(echo + wall + (k * 7 + beam * 13) % 300), out + 2 * (beam * kSamples + k));
        }
    return bytes;
}

// Six views in two rows of three, or three rows of two in another order.
QString writeLayout(const QString& folder, int which)
{
    const char* const first[] = { "sscan", "ascan", "bscan", "cscan", "topview", "endview" };
    const char* const second[] = { "cscan", "topview", "endview", "sscan", "bscan", "ascan" };
    const char* const* types = which == 0 ? first : second;
    const int perRow = which == 0 ? 3 : 2;
    QString rows;
    for (int r = 0; r < 6 / perRow; ++r) {
        QString views;
        for (int c = 0; c < perRow; ++c)
            views += QStringLiteral("<view type=\"%1\" scanid=\"0\" width=\"%2\"/>")
                         .arg(QLatin1String(types[r * perRow + c]))
                         .arg(100 / perRow);
        // Integer percentages: three views per row give two rows of height 50 with widths of 33,
        // two per row give three rows of height 33 with widths of 50.
        rows += QStringLiteral("<row height=\"%1\">%2</row>").arg(100 * perRow / 6).arg(views);
    }
    const QString path = folder + QStringLiteral("/six%1.xml").arg(which);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Each arg call fills the lowest-numbered marker left, so the index must come before the rows.
    file.write(QStringLiteral("<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Six %1\"><window>"
                              "<sheet name=\"Six\">%2</sheet></window></ViewLayout>")
                   .arg(which)
                   .arg(rows)
                   .toUtf8());
    return path;
}

// Marks a view widget once it paints with an image of its view's thread.
class PaintWatch : public QObject
{
public:
    PaintWatch(YViewWidget* widget, YView* view)
        : mWidget(widget)
        , mView(view)
    {
        widget->installEventFilter(this);
    }
    ~PaintWatch() override
    {
        if (mWidget)
            mWidget->removeEventFilter(this);
    }
    // Runs before the widget handles its paint and returns false, so the paint goes on as usual. A
    // paint that comes while the render count is still 0 does not count.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && mView && mView->viewThread()
            && mView->viewThread()->renderCount() > 0)
            painted = true;
        return false;
    }
    int viewType() const { return mView ? mView->viewType() : -1; }
    int renderCount() const { return mView && mView->viewThread() ? mView->viewThread()->renderCount() : 0; }
    // A render that ended after the widget's last paint: one more paint
    // shows it.
    void repaintIfRendered()
    {
        // Example: the widget paints at render count 0, then the render ends. The next poll finds
        // a count of 1 and asks for one update, whose paint sets the mark. mAsked keeps repeated
        // polls from asking again.
        if (!painted && !mAsked && mWidget && renderCount() > 0) {
            mAsked = true;
            mWidget->update();
        }
    }
    bool painted = false;

private:
    // Guarded pointers, because clearing the sheet may delete the widget or view while a watch
    // still exists; they then read as null.
    QPointer<YViewWidget> mWidget;
    QPointer<YView> mView;
    bool mAsked = false;
};

// The view widgets of the sheet's panes; false unless there are six.
bool watchViews(Sheet* sheet, std::vector<std::unique_ptr<PaintWatch>>& watches)
{
    watches.clear();
    for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet->tree()); !it.atEnd(); it.step()) {
        auto* c = qobject_cast<LayoutContainerViewData2D*>(it.current()->content());
        YViewFrame* frame = c ? c->viewFrame() : nullptr;
        // A leaf without a complete 2D view ends the search, leaving the list partly filled; the
        // caller must not wait on it.
        if (!frame || !frame->view() || !frame->viewWidget())
            return false;
        watches.push_back(std::make_unique<PaintWatch>(frame->viewWidget(), frame->view()));
    }
    return watches.size() == 6;
}

void deliverDeletes()
{
    QCoreApplication::processEvents();
    // processEvents does not itself deliver deferred deletions, so they are sent explicitly;
    // otherwise objects given to deleteLater could linger into the next switch.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts with layout 0 and alternates, so each switch after the first replaces the other
// arrangement. A failed switch ends the loop and adds no time to either list.
void LayoutSwitch(benchmark::State& state)
{
    Bench& b = bench();
    Sheet* sheet = b.tabs->currentSheet();
    int which = 0;
    std::vector<std::unique_ptr<PaintWatch>> watches;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        watches.clear();
        sheet->clear();
        sheet->slotLoadLayout(sheet->tree().rootSheet(), b.layouts[which], b.context, 0);
        // Taken when the load call returns, before the wait for the images.
        const double panes = timer.nsecsElapsed() / 1e6;
        // A paint that came before its watch was installed is not lost: the polling below asks for
        // another once a render exists.
        if (!watchViews(sheet, watches)) {
            state.SkipWithError("the layout did not give six views");
            break;
        }
        // Each poll first requests the missing repaints, then tests whether all the watches are
        // marked.
        if (!waitUntil([&] {
                for (const auto& w : watches)
                    w->repaintIfRendered();
                return std::all_of(watches.begin(), watches.end(), [](const auto& w) { return w->painted; });
            }, 20000)) {
            for (const auto& w : watches)
                if (!w->painted)
                    std::fprintf(stderr, "switch %zu: the view of type %d painted no image (%d renders)\n",
                                 b.switchMs.size() + 1, w->viewType(), w->renderCount());
            state.SkipWithError("a view painted no image");
            break;
        }
        const double elapsed = timer.nsecsElapsed() / 1e6;
        // Manual time is given in seconds: 250 ms becomes 0.25.
        state.SetIterationTime(elapsed / 1000.0);
        b.switchMs.push_back(elapsed);
        b.panesMs.push_back(panes);
        // The views that went are deleted before the next switch counts.
        watches.clear();
        deliverDeletes();
        // Counted after the deletions, as the count at the end is, so that the two compare like
        // with like.
        if (b.switchMs.size() == 1)
            b.threadsAfterFirst = threadCount();
        which = 1 - which;
    }
    deliverDeletes();
    b.threadsAfterAll = threadCount();
}

// View kinds and layout factories are registered before a layout is loaded. Returns false, before
// a file or window is made, when the device does not appear.
bool setUp(const QString& folder)
{
    startBenchSystem(folder);
    registerViewKinds();
    LayoutItemFactory::Init();
    LayoutContainerFactory::Init();
    Layout::Init();
    if (!benchDeviceAppears(kDevice, 20000))
        return false;
    Bench& b = bench();
    b.file = recordedSectorialFile(folder, QStringLiteral("sheet"), kDevice, kBeams, kSamples, kFrames, frameBytes());
    b.layouts[0] = writeLayout(folder, 0);
    b.layouts[1] = writeLayout(folder, 1);
    b.context.fileName = b.file->objectName();
    b.context.live = false;
    {
        // The guard is held only while the scan's name is read; first() needs the recorded file to
        // have at least one scan.
        param::Transaction guard(true);
        b.context.scanName = b.file->config()->scans()->children().first()->objectName();
    }
    b.window = new EchoplanMainWindow;
    b.window->setFileId(b.file->objectName());
    registerSheetActions(*b.window->actions());
    b.tabs = new MainTabWidget(b.window);
    b.window->setCentralWidget(b.tabs);
    // LayoutSwitch works on the current sheet, so a tab must exist before it runs.
    b.tabs->slotAddTab();
    b.window->resize(1200, 800);
    // A hidden window gets no paint events, and each switch waits for paints.
    b.window->show();
    deliverDeletes();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!setUp(dir.path())) {
        std::fprintf(stderr, "the emulated device did not appear\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // The fixed iteration count makes the library call the function once, without trial runs to
    // find a count, so the lists and both thread counts come from a single series of 20.
    benchmark::RegisterBenchmark("LayoutSwitch", LayoutSwitch)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kSwitches);
    benchmark::RunSpecifiedBenchmarks();
    Bench& b = bench();
    std::printf("six-view layout switch over %zu switches: median %.1f ms (bound 300 ms), min %.1f, max %.1f;"
                " panes exist after a median %.1f ms\n",
                b.switchMs.size(), median(b.switchMs),
                b.switchMs.empty() ? 0.0 : *std::min_element(b.switchMs.begin(), b.switchMs.end()),
                b.switchMs.empty() ? 0.0 : *std::max_element(b.switchMs.begin(), b.switchMs.end()),
                median(b.panesMs));
    std::printf("threads: %d after the first switch, %d after %zu (must not grow)\n", b.threadsAfterFirst,
                b.threadsAfterAll, b.switchMs.size());
    // Deleted while the application object still exists; the call after it delivers the deletions
    // this leaves pending.
    delete b.window;
    deliverDeletes();
    benchmark::Shutdown();
    return 0;
}
