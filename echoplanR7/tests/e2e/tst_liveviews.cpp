// Live views as an inspector gets them on a fresh install: a new file of the
// default product on the emulated unit, a sectorial scan, Play, then a
// standard layout from the views tree dropped onto the sheet. Its A-scan and
// S-scan views draw the live frames; Record, Stop and Report: the report's
// sheet picture shows each pane as the screen shows it. Saved, the recording
// shows as an opened data file. Then the event loop ends under the views.
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/instrumentpanel/configtreeitem.h"
#include "echoplanR7/instrumentpanel/treeitemtype.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/startup.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetdrag.h"
#include "views/class/viewthread.h"
#include "views/class/yascan.h"
#include "views/class/yslscan/yslscan.h"
#include "views/class/yview.h"
#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/transaction.h"
#include "session/recording/recorder.h"
#include "session/session.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <unistd.h>

using zel::param::Transaction;

namespace {

using e2e::committedState;
using e2e::fileOf;

bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    return e2e::waitFor(done, ms);
}

class Answers : public e2e::AcceptingDialogs
{
public:
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return savePath;
    }
    QString savePath;
};

// The dominant colour of a picture: its background.
QRgb dominantColor(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y) & 0xFFFFFFu];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24
        && std::abs(qBlue(a) - qBlue(b)) <= 24;
}

// The similarity measure of the pictures: of the pixels that either picture
// draws (that differ from its background), the share on which both agree
// within 24 per channel, over the part both cover, the second placed at
// `offset` in the first. Two views' pictures share little but background.
double inkSimilarity(const QImage& a, const QImage& b, QPoint offset = QPoint())
{
    const QRgb backA = dominantColor(a);
    const QRgb backB = dominantColor(b);
    int drawn = 0;
    int agree = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QPoint at(x + offset.x(), y + offset.y());
            if (!a.rect().contains(at))
                continue;
            const QRgb pa = a.pixel(at) & 0xFFFFFFu;
            const QRgb pb = b.pixel(x, y) & 0xFFFFFFu;
            if (near(pa, backA) && near(pb, backB))
                continue;
            ++drawn;
            if (near(pa, pb))
                ++agree;
        }
    return drawn == 0 ? 0.0 : double(agree) / drawn;
}

// The best similarity of `part` within a few pixels of `at` in `whole`: the
// sheet's picture lays its panes out without the splitter handles.
double bestSimilarityNear(const QImage& whole, const QImage& part, QPoint at)
{
    double best = 0.0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            best = std::max(best, inkSimilarity(whole, part, at + QPoint(dx, dy)));
    return best;
}

// The outermost pane above a widget: the origin of the sheet's picture.
QWidget* rootPaneOf(QWidget* widget)
{
    QWidget* root = nullptr;
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<EpChildSheet*>(w))
            root = w;
    return root;
}

template <class View> YView* shownView(EchoplanMainWindow* window)
{
    auto* tabs = qobject_cast<MainTabWidget*>(window->tabWidget());
    Sheet* sheet = tabs ? tabs->currentSheet() : nullptr;
    if (!sheet)
        return nullptr;
    Transaction guard(true);
    for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
        if (dynamic_cast<View*>(frame->view()))
            return frame->view();
    }
    return nullptr;
}

struct Drive
{
    QStringList failures;
    QStringList offered;
    QString dropped;
    // Frames rendered and paints of the A-scan and the S-scan after the drop.
    int ascanFrames = 0;
    int sscanFrames = 0;
    int ascanPaints = 0;
    int sscanPaints = 0;
    // The emulated device, made to deliver the frames the run allows.
    zel::vorl::Emu* emulator = nullptr;
    quint64 stored = 0;
    quint64 lost = 0;
    // The report's sheet picture against the screen: each pane's similarity
    // with its own picture on the screen and with the other pane's.
    QString reportPath;
    // Where the recording is saved, given without its extension.
    QString savedData;
    double ascanOwn = 0.0;
    double sscanOwn = 0.0;
    double ascanAsSscan = 1.0;

    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }

    void drive(EchoplanMainWindow* window)
    {
        window->actions()->action(QStringLiteral("file_newFile"))->trigger();
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }),
              QStringLiteral("no emulated device offered"));
        bool sectorial = false;
        {
            Transaction guard;
            if (zel::config::File* file = fileOf(window)) {
                file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
                const QList<zel::param::Param*> scans = file->config()->scans()->children();
                sectorial = scans.size() == 1
                    && static_cast<zel::config::Scan*>(scans.first())->scanType()->value().toInt() == 0;
            }
        }
        check(sectorial, QStringLiteral("the default product's new file has no single sectorial scan"));
        emulator = qobject_cast<zel::vorl::Emu*>(zel::vorl::Device::list().value(device));
        check(emulator, QStringLiteral("the offered device %1 is no emulator").arg(device));
        if (!emulator)
            return;
        emulator->limitFrames(0);

        // The views tree offers the layouts that fit the live scan.
        auto* tree = window->instrumentDock() ? window->instrumentDock()->findChild<ViewsAndExtractionsTreeView*>()
                                              : nullptr;
        check(tree, QStringLiteral("no views tree"));
        if (!tree)
            return;
        // The nodes are rebuilt on changes of the file: looked up each time.
        auto findLayout = [&]() -> QTreeWidgetItem* {
            offered.clear();
            QTreeWidgetItem* found = nullptr;
            for (QTreeWidgetItem* scan : tree->configItem()->scanItems()) {
                for (int i = 0; i < scan->childCount(); ++i) {
                    QTreeWidgetItem* item = scan->child(i);
                    if (item->type() != TreeItemStandardLayout)
                        continue;
                    offered << item->text(0);
                    // "1 PA – S/A": an S-scan beside an A-scan.
                    if (!found && item->text(0).endsWith(QLatin1String(" S/A")))
                        found = item;
                }
            }
            return found;
        };
        check(waitFor([&] { return findLayout() != nullptr; }),
              QStringLiteral("no standard S/A layout offered for the live scan: ") + offered.join(QStringLiteral(", ")));
        check(tree->configItem()->acquisitionLayoutItem()->isHidden(),
              QStringLiteral("\"Acquisition Layout\" shown for a new file"));

        window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        QTreeWidgetItem* chosen = nullptr;
        check(waitFor([&] { return (chosen = findLayout()) != nullptr; }), QStringLiteral("no S/A layout while playing"));
        if (!chosen)
            return;
        dropped = chosen->text(0);
        drop(window, tree, chosen);

        check(waitFor([&] { return shownView<YAScan>(window) && shownView<YSLScan>(window); }),
              QStringLiteral("no A-scan and S-scan shown"));
        YView* ascan = shownView<YAScan>(window);
        YView* sscan = shownView<YSLScan>(window);
        if (!ascan || !sscan)
            return;
        const int ascanRendered = ascan->viewThread()->renderCount();
        const int sscanRendered = sscan->viewThread()->renderCount();
        const int ascanPainted = ascan->paintCount();
        const int sscanPainted = sscan->paintCount();
        // Ten frames, one at a time: each view renders and paints each. A
        // frame made before a view's thread takes live frames never reaches it.
        check(waitFor([&] {
                  return ascan->viewThread()->receivesLiveFrames() && sscan->viewThread()->receivesLiveFrames();
              }),
              QStringLiteral("the live views take no live frames"));
        constexpr int frames = 10;
        for (int i = 0; i < frames; ++i) {
            const int a = ascan->viewThread()->renderCount();
            const int b = sscan->viewThread()->renderCount();
            const int pa = ascan->paintCount();
            const int pb = sscan->paintCount();
            emulator->allowFrames(1);
            if (i == 0)
                holdGuiWhileTheFirstFrameComes(ascan, sscan, a);
            check(waitFor([&] {
                      return ascan->viewThread()->renderCount() > a && sscan->viewThread()->renderCount() > b
                          && ascan->paintCount() > pa && sscan->paintCount() > pb;
                  }),
                  QStringLiteral("the live views do not draw frame %1").arg(i));
        }
        ascanFrames = ascan->viewThread()->renderCount() - ascanRendered;
        sscanFrames = sscan->viewThread()->renderCount() - sscanRendered;
        ascanPaints = ascan->paintCount() - ascanPainted;
        sscanPaints = sscan->paintCount() - sscanPainted;

        recordAndReport(window, ascan, sscan);
        saveAndReplay(window, ascan, sscan);
    }

    // The recording saved (Ctrl+S) is a data file shown as an opened one:
    // the sheet's views are made again for the recorded data, the file
    // replays, and each view draws its frames.
    void saveAndReplay(EchoplanMainWindow* window, YView* liveAscan, YView* liveSscan)
    {
        const QPointer<YView> liveViews[] = {liveAscan, liveSscan};
        QString offeredFilter;
        EchoplanMainWindow::setSavePathHook([&](const QString& filter) {
            offeredFilter = filter;
            return savedData;
        });
        window->slotSaveCurrentFile();
        EchoplanMainWindow::setSavePathHook(nullptr);
        check(offeredFilter == QLatin1String("Data files (*.utdata)"),
              QStringLiteral("the recording was offered to be saved as ") + offeredFilter);
        check(QFile::exists(savedData + QStringLiteral(".utdata")), QStringLiteral("the recording was not saved"));
        check(window->windowTitle().startsWith(QStringLiteral("saved-run.utdata")),
              QStringLiteral("title ") + window->windowTitle());
        {
            Transaction guard(true);
            zel::config::File* file = fileOf(window);
            check(file && file->isAnalysis(), QStringLiteral("the saved recording is no data file"));
        }
        check(waitFor([&] { return !liveViews[0] && !liveViews[1]; }), QStringLiteral("the live views stayed"));
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("the saved recording does not replay"));
        YView* ascan = nullptr;
        YView* sscan = nullptr;
        check(waitFor([&] { return (ascan = shownView<YAScan>(window)) && (sscan = shownView<YSLScan>(window)); }),
              QStringLiteral("no A-scan and S-scan on the saved recording"));
        if (!ascan || !sscan)
            return;
        check(!ascan->viewThread()->receivesLiveFrames() && !sscan->viewThread()->receivesLiveFrames(),
              QStringLiteral("the saved recording's views take live frames"));
        check(waitFor([&] {
                  return ascan->viewThread()->renderCount() > 0 && sscan->viewThread()->renderCount() > 0
                      && ascan->paintCount() > 0 && sscan->paintCount() > 0;
              }),
              QStringLiteral("the saved recording's views draw nothing"));
    }

    // The first frame reaches the views while the GUI thread is busy, as
    // on a loaded machine: a size the dropped layout still holds back
    // (applied by the view's first paint) waits meanwhile. Once the A-scan
    // drew it, the session has handed it to both views' threads; a marker
    // through the S-scan's queue then comes after it. No event of the GUI
    // thread runs until then.
    void holdGuiWhileTheFirstFrameComes(YView* ascan, YView* sscan, int ascanRendered)
    {
        QElapsedTimer timer;
        timer.start();
        while (ascan->viewThread()->renderCount() == ascanRendered && timer.elapsed() < 20000)
            QThread::msleep(1);
        auto ran = std::make_shared<std::atomic<bool>>(false);
        if (sscan->viewThread()->post([ran] { ran->store(true); }))
            while (!ran->load() && timer.elapsed() < 20000)
                QThread::msleep(1);
    }

    // Records some frames, stops and makes the report of the sheet.
    void recordAndReport(EchoplanMainWindow* window, YView* ascan, YView* sscan)
    {
        window->actions()->action(QStringLiteral("acquisition_record"))->trigger();
        check(waitFor([&] { return committedState(window) == 3; }), QStringLiteral("no Record"));
        const int recording = ascan->viewThread()->renderCount();
        constexpr quint64 recorded = 5;
        zel::session::Session* session = nullptr;
        {
            Transaction guard(true);
            if (zel::config::File* file = fileOf(window))
                session = dynamic_cast<zel::session::Session*>(file->session());
        }
        check(session && session->recorder(), QStringLiteral("no recorder in Record"));
        if (!session || !session->recorder())
            return;
        // The recording opens once the switch reaches the session, after the
        // state is committed: frames made before then are not the recording's.
        check(waitFor([&] { return !session->recorder()->isIdle(); }), QStringLiteral("the recording did not open"));
        emulator->allowFrames(recorded);
        check(waitFor([&] { return session->recorder()->storedFrames() >= recorded; }),
              QStringLiteral("%1 of %2 frames recorded").arg(session->recorder()->storedFrames()).arg(recorded));
        check(waitFor([&] { return ascan->viewThread()->renderCount() >= recording + 5; }),
              QStringLiteral("no frames drawn while recording"));
        window->actions()->action(QStringLiteral("acquisition_stop"))->trigger();
        check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));
        check(waitFor([&] { return session->recorder()->isIdle(); }), QStringLiteral("the recording was not concluded"));
        stored = session->recorder()->storedFrames();
        lost = session->lostFrames() + session->counterGaps();
        emulator->unlimitFrames();
        // The stopped views as the screen shows them, repainted once.
        QWidget* aWidget = ascan->widget();
        QWidget* sWidget = sscan->widget();
        QWidget* root = rootPaneOf(aWidget);
        check(aWidget && sWidget && root, QStringLiteral("no view widgets in a sheet"));
        if (!aWidget || !sWidget || !root)
            return;
        QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
        check(screen, QStringLiteral("no screen"));
        if (!screen)
            return;
        auto onScreen = [&](QWidget* w) {
            const QPoint at = w->mapTo(window, QPoint());
            return screen->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // What the views' threads still had queued is drawn first (a marker
        // through each queue, then the GUI thread's events); the screen then
        // holds the repaint: the display server takes the window's requests
        // in order.
        for (YView* v : {ascan, sscan}) {
            auto ran = std::make_shared<std::atomic<bool>>(false);
            check(v->viewThread()->post([ran] { ran->store(true); }) && waitFor([&] { return ran->load(); }),
                  QStringLiteral("a view's thread did not come to rest"));
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        window->repaint();
        const QImage aShown = onScreen(aWidget);
        const QImage sShown = onScreen(sWidget);

        // The sheet takes the command queued; the report writes its sheet
        // picture beside the PDF.
        window->actions()->action(QStringLiteral("report_createreport"))->trigger();
        check(waitFor([&] { return QFile::exists(reportPath + QStringLiteral(".png")); }),
              QStringLiteral("no report written"));
        const QImage sheetPicture(reportPath + QStringLiteral(".png"));
        check(!sheetPicture.isNull(), QStringLiteral("no sheet picture beside the report"));
        if (sheetPicture.isNull())
            return;
        const QImage picture = sheetPicture.convertToFormat(QImage::Format_RGB32);
        const QPoint aAt = aWidget->mapTo(root, QPoint());
        const QPoint sAt = sWidget->mapTo(root, QPoint());
        ascanOwn = bestSimilarityNear(picture, aShown, aAt);
        sscanOwn = bestSimilarityNear(picture, sShown, sAt);
        ascanAsSscan = bestSimilarityNear(picture, sShown, aAt);
    }

    // As a drag from the tree does: the pane takes the drag on entering,
    // then the drop.
    void drop(EchoplanMainWindow* window, ViewsAndExtractionsTreeView* tree, QTreeWidgetItem* item)
    {
        auto* tabs = qobject_cast<MainTabWidget*>(window->tabWidget());
        Sheet* sheet = tabs ? tabs->currentSheet() : nullptr;
        EpChildSheet* pane = nullptr;
        if (sheet) {
            for (EpChildSheet* leaf : sheet->findChildren<EpChildSheet*>()) {
                if (leaf->isLeaf() && !pane)
                    pane = leaf;
            }
        }
        check(pane, QStringLiteral("no pane"));
        if (!pane)
            return;
        tree->setCurrentItem(item);
        std::unique_ptr<QMimeData> data(tree->model()->mimeData({tree->selectionModel()->currentIndex()}));
        SheetDrag::setSourceResolver([tree](const QDropEvent&) -> QObject* { return tree; });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(pane, &enter);
        check(enter.isAccepted(), QStringLiteral("the pane refused the drag"));
        QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        dropEvent.ignore();
        QCoreApplication::sendEvent(pane, &dropEvent);
        SheetDrag::setSourceResolver({});
        check(dropEvent.isAccepted(), QStringLiteral("the drop was refused"));
    }
};

TEST(LiveViews, AStandardLayoutDroppedWhilePlayingDrawsLiveFrames)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);

    // The log goes to the standard streams: keep what the program writes.
    const QString logPath = home.filePath(QStringLiteral("log.txt"));
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    FILE* log = std::fopen(qPrintable(logPath), "w");
    ASSERT_NE(log, nullptr);
    dup2(fileno(log), 1);
    dup2(fileno(log), 2);

    Answers answers;
    answers.savePath = home.filePath(QStringLiteral("live-report.pdf"));
    zel::gui::DialogProvider::setInstance(&answers);
    QStringList boxes;
    zel::gui::MessageBox::setMessageRecorder(
        [&boxes](const zel::gui::MessageBox::Recorded& m) { boxes << m.title + QStringLiteral(": ") + m.text; });
    zel::gui::MessageBox::setQuestionHook(
        [&boxes](const QString& text, const QString&, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            boxes << QStringLiteral("question: ") + text;
            return (buttons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
    Drive run;
    run.reportPath = answers.savePath;
    run.savedData = home.filePath(QStringLiteral("saved-run"));
    char program[] = "echoplan";
    char force[] = "--force";
    char* argv[] = {program, force, nullptr};
    int argc = 2;
    const int code = zel::shell::runEchoplan(argc, argv, [&run](EchoplanMainWindow* window) {
        run.drive(window);
        // The loop ends under the playing views, as when the desktop session
        // ends: the window and its views go before the parameter system.
        QCoreApplication::quit();
    });
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setMessageRecorder({});
    zel::gui::MessageBox::setQuestionHook({});

    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    std::fclose(log);

    for (const QString& box : qAsConst(boxes))
        std::printf("[ box ] %s\n", qPrintable(box));
    std::printf("[ offered ] %s\n[ dropped ] %s\n", qPrintable(run.offered.join(QStringLiteral(", "))),
                qPrintable(run.dropped));
    std::printf("[ frames ] A-scan %d rendered %d painted, S-scan %d rendered %d painted\n", run.ascanFrames,
                run.ascanPaints, run.sscanFrames, run.sscanPaints);
    std::printf("[ report ] A-scan %.3f, S-scan %.3f like their panes; A-scan %.3f like the S-scan\n", run.ascanOwn,
                run.sscanOwn, run.ascanAsSscan);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join('\n'));
    // The frames the run allowed, none lost: five of them recorded.
    EXPECT_EQ(run.stored, 5u);
    EXPECT_EQ(run.lost, 0u);
    // Each pane of the report's picture is its own view, as the screen shows it.
    EXPECT_GT(run.ascanOwn, 0.9);
    EXPECT_GT(run.sscanOwn, 0.9);
    EXPECT_LT(run.ascanAsSscan, 0.5);
    for (const QString& box : qAsConst(boxes))
        EXPECT_FALSE(box.contains(QLatin1String("has no sheet"))) << qPrintable(box);
    QFile logFile(logPath);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = logFile.readAll().trimmed().split('\n');
    EXPECT_TRUE(lines.last().endsWith("Finished.")) << lines.last().constData();
    int canNotDelete = 0;
    for (const QByteArray& line : lines) {
        if (line.contains("Can't delete"))
            ++canNotDelete;
        if (!run.failures.isEmpty() && (line.startsWith("WARN") || line.startsWith("ERROR")))
            std::printf("[ log ] %s\n", line.constData());
    }
    // The sheets are emptied before the file goes.
    EXPECT_EQ(canNotDelete, 0);
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
