// A take recorded on the emulated device and stopped, before any save: the
// gate the inspector adds on its A-scan reads the echo it covers, in the
// header too, and a DAC point is taken from it, as in Play and once the
// take is saved.
#include "echoplanR7/tests/e2e/liveroad.h"

#include "config/curves/daccurvelist.h"
#include "config/scans/scandacleaves.h"
#include "session/recording/recorder.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/yviewframe.h"

#include <QDir>

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;
using zel::param::Transaction;

// The defaults stand for a gate that reads nothing. readGate also returns them when the view has
// no gate at the index, so callers handle both cases alike.
struct GateReading
{
    bool found = false;
    int sample = -1;
    double amplitude = 0.0;
};

GateReading readGate(YView* view, int index)
{
    // Passing true marks a transaction that only reads here; the ones that set values are opened
    // without an argument.
    Transaction guard(true);
    const QList<zel::session::Gate*> gates = e2e::gatesOf(view);
    GateReading r;
    // A view whose gates are not there yet gives an empty reading, so a waiting caller can poll
    // again instead of indexing past the list.
    if (index >= gates.size())
        return r;
    zel::session::Peak* peak = gates.at(index)->rawPeak();
    r.found = gates.at(index)->rawPeakFound()->value().value();
    r.sample = peak->sample()->variantValue().toInt();
    r.amplitude = peak->amplitude()->variantValue().toDouble();
    return r;
}

// Sets the gate's window and level as its properties do.
void setGate(YView* view, int index, int first, int last, double level)
{
    {
        // The inner block ends this transaction before the view is asked to update below. A
        // missing gate returns early and asks for no update.
        Transaction guard;
        const QList<zel::session::Gate*> gates = e2e::gatesOf(view);
        if (index >= gates.size())
            return;
        e2e::setGateWindow(gates.at(index), first, last, level);
    }
    view->askForWidgetUpdate();
}

// The strongest sample of the beam the A-scan shows, in percent of full
// screen, and where it is.
struct Echo
{
    // Sample -1 with 0 percent means no echo was found; walk stops on it through its 60 percent
    // limit.
    int sample = -1;
    double percent = 0.0;
};

Echo strongestShown(YView* view)
{
    // Held until the function returns, so the slice list is both fetched and scanned under the
    // lock.
    zel::session::DatafeedMutexLocker lock(view);
    const zel::datasource::SliceList shown = view->lastSliceList();
    Echo echo;
    // Only a view showing exactly one slice has an unambiguous beam; none or several give the
    // empty echo.
    if (shown.slices.size() != 1)
        return echo;
    const zel::datasource::Slice& slice = shown.slices.first();
    int best = 0;
    for (quint32 k = 0; k < slice.sampleQty(); ++k) {
        // The comparison is strict, so the first of equal maxima wins: samples 3, 9, 9 give sample
        // 1. A beam of zeros leaves the sample at -1.
        if (slice.at(k) > best) {
            best = slice.at(k);
            echo.sample = int(k);
        }
    }
    echo.percent = best * 100.0 / zel::vorl::SampleData::FullScreen;
    return echo;
}

// The text the frame's header shows for a tag; empty when none.
QString headerText(LayoutContainerViewData2D* frame, const QString& label)
{
    YViewFrame* viewFrame = frame->viewFrame();
    if (!viewFrame || !viewFrame->infoBar())
        return QString();
    // Hidden tags are passed over, so a label that exists but is not on screen counts as no text.
    for (YViewTag* tag : viewFrame->infoBar()->findChildren<YViewTag*>()) {
        if (tag->label() == label && tag->isVisible())
            return tag->displayText();
    }
    return QString();
}

int dacPoints(EchoplanMainWindow* window)
{
    Transaction guard(true);
    int n = 0;
    // Points are summed over all the curves of the list, so the count does not tell which curve
    // holds them.
    for (const auto& points : e2e::scanOf(window)->dac().dacCurveList()->realCurvePoints())
        n += points.size();
    return n;
}

struct Drive : e2e::Road
{
    // walk returns early when a step leaves nothing to go on with; leaving the program from here
    // closes it on those paths too.
    void drive(EchoplanMainWindow* window)
    {
        walk(window);
        e2e::exitWithoutSaving(window);
        QCoreApplication::quit();
    }

    // Waits until the first gate reads the echo of `echo` above `level`.
    void expectReading(YView* view, const Echo& echo, double level, const QString& when)
    {
        // Kept outside the lambda so that the last reading polled is still there for the failure
        // message when the wait runs out.
        GateReading r;
        const bool found = waitFor([&] {
            r = readGate(view, 0);
            // The wait ends on position alone, within two samples: an echo at 300 accepts 298 to
            // 302. The amplitude of that same reading is then compared to within 0.5 percent of
            // full screen.
            return r.found && std::abs(r.sample - echo.sample) <= 2;
        });
        check(found && std::abs(r.amplitude - echo.percent) < 0.5,
            QStringLiteral("%1, level %2: G1 read %3 at %4 (%5 %), the echo is %6 % at %7")
                .arg(when)
                .arg(level)
                .arg(r.found ? QStringLiteral("a peak") : QStringLiteral("nothing"))
                .arg(r.sample)
                .arg(r.amplitude)
                .arg(echo.percent)
                .arg(echo.sample));
    }

    void walk(EchoplanMainWindow* window)
    {
        e2e::trigger(window, "file_newFile");
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }),
            QStringLiteral("no emulated device offered"));
        {
            Transaction guard;
            fileOf(window)->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        QString said;
        check(e2e::dropStandardLayout(window, QStringLiteral(" S/A/B"), said), QStringLiteral("no layout: ") + said);
        LayoutContainerViewData2D* frame = nullptr;
        check(waitFor([&] { return (frame = e2e::aScanFrame(window)) != nullptr; }), QStringLiteral("no A-scan"));
        // The check above only reports the missing frame; everything below dereferences it.
        if (!frame)
            return;
        YView* view = frame->view();
        zel::session::Session* session = e2e::sessionOf(window);

        e2e::trigger(window, "acquisition_play");
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        e2e::trigger(window, "acquisition_record");
        // The recorder is tested for null before its frame count is read, and twenty stored frames
        // are awaited so that there is a take to stop.
        const bool recorded = waitFor([&] {
            return committedState(window) == 3 && session->recorder() && session->recorder()->storedFrames() >= 20;
        });
        check(recorded, QStringLiteral("nothing recorded"));
        if (!recorded)
            return;
        e2e::trigger(window, "acquisition_stop");
        // Both conditions are awaited: the committed state returning to 0 and the recorder having
        // gone idle. The echo is measured only after that.
        check(waitFor([&] { return committedState(window) == 0 && session->recorder()->isIdle(); }),
            QStringLiteral("no Stop"));

        // The take is stopped, not saved: the inspector adds G1 and puts it
        // over the echo the A-scan shows.
        const Echo echo = strongestShown(view);
        // The limit lies above the higher gate level used below, 50, so an accepted echo crosses
        // the gate at both levels.
        check(echo.percent > 60.0, QStringLiteral("the A-scan shows no echo: %1 %").arg(echo.percent));
        if (echo.percent <= 60.0)
            return;
        frame->activate();
        e2e::trigger(window, "cursor_gate");
        check(waitFor([&] { return e2e::gatesOf(view).size() == 1; }), QStringLiteral("no G1"));
        // The amplitude must be the echo's own whatever the level, so the same peak is expected at
        // 25 and at 50. An echo at sample 300 gets a window from 280 to 320.
        for (const double level : {25.0, 50.0}) {
            setGate(view, 0, echo.sample - 20, echo.sample + 20, level);
            expectReading(view, echo, level, QStringLiteral("stopped"));
        }
        e2e::grabWindow(window, QStringLiteral("stoppedtake"), QStringLiteral("gate"));
        QString header;
        check(waitFor([&] {
            header = headerText(frame, QStringLiteral("G1^"));
            // An empty text means no visible tag, and dashes are not accepted as a reading; the
            // wait goes on through both.
            return !header.isEmpty() && !header.contains(QStringLiteral("--"));
        }),
            QStringLiteral("the header reads G1^ \"%1\"").arg(header));

        // Emptied so that the check below sees only the messages these two actions raise.
        boxes.clear();
        e2e::trigger(window, "cursor_dac");
        e2e::trigger(window, "curve_addpoint");
        check(boxes.isEmpty(), QStringLiteral("Add Curve Point said: ") + boxes.join('|'));
        check(dacPoints(window) == 1, QStringLiteral("%1 DAC points").arg(dacPoints(window)));

        // Saved, the take's A-scan reads the echo as it did.
        const GateReading before = readGate(view, 0);
        const QString target = QDir(home).filePath(QStringLiteral("take.utdata"));
        // The hook answers the request for a save path with the target. It is taken off right
        // after the action so that no later save gets this path.
        EchoplanMainWindow::setSavePathHook([target](const QString&) { return target; });
        e2e::trigger(window, "file_saveFile");
        EchoplanMainWindow::setSavePathHook(nullptr);
        check(waitFor([&] {
            Transaction guard(true);
            zel::config::File* file = fileOf(window);
            return file && file->filePath() == target && file->isAnalysis();
        }),
            QStringLiteral("the take was not saved: ") + boxes.join('|'));
        LayoutContainerViewData2D* saved = nullptr;
        GateReading after;
        const bool read = waitFor([&] {
            // The frame is looked up again at each poll, and the pointers taken before the save
            // are not used any more. While there is no A-scan the reading stays empty.
            saved = e2e::aScanFrame(window);
            after = saved ? readGate(saved->view(), 0) : GateReading();
            return after.found;
        });
        // The tolerance is wider than for the stopped readings: 80 percent before the save accepts
        // anything between 75 and 85 after it.
        check(read && std::abs(after.amplitude - before.amplitude) < 5.0,
            QStringLiteral("saved, G1 reads %1 % (stopped: %2 %)").arg(after.amplitude).arg(before.amplitude));
    }
};

TEST(StoppedTake, TheGatesReadTheEchoAndADacPointIsAddedBeforeAnySave)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    Drive run;
    e2e::expectRoadPasses(run);
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
