// The DGS road of a conventional inspection on the emulated device, as an
// inspector drives it through the real entry function: a new file made a
// single-element pulse-echo scan, a gate on the first back-wall echo of the
// emulated plate, the DGS curve added to the A-scan and Add Curve Point,
// which steps the gain until the gated echo stands at 90 % of full screen
// (the emulated unit amplifies its echoes by the gain it is given), the
// curve computed from the diagram, the equivalent reflector size read from
// the gate's peak; Record, Save, Close, Open: the same curve, and the same
// reading on the recorded frames.
#include "echoplanR7/tests/e2e/liveroad.h"

#include "echoplanR7/shell/savefilesdialog.h"
#include "config/curves/calibrationstatus.h"
#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/scans/scandgsleaves.h"
#include "session/recording/recorder.h"
#include "views/draw/yviewcursormanager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>

using zel::param::Transaction;
using Status = zel::enums::CalibrationStatus;

namespace {

using e2e::aScanFrame;
using e2e::committedState;
using e2e::gatesOf;
using e2e::placeGate;
using e2e::scanOf;
using e2e::trigger;
using e2e::waitFor;

struct Dgs
{
    int status = -1;
    bool active = false;
    double gain = 0.0;
    double sensitivity = 0.0;
    QList<int> samples;
    QList<double> values;
};

Dgs dgsOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    Dgs d;
    zel::config::Scan* scan = scanOf(window);
    if (!scan)
        return d;
    d.status = scan->dgs().dgsCalStatus()->value().toInt();
    d.active = scan->dgs().dgsActive()->value().value();
    d.gain = scan->gain().gain()->value().value();
    d.sensitivity = scan->dgs().dgsProbeSensitivity()->value().value();
    if (const zel::config::DGSCurve* curve = scan->dgs().dgsCurveList()->curveForFocalLaw(0)) {
        for (const auto& point : curve->points()) {
            d.samples << point.sample;
            d.values << point.value;
        }
    }
    return d;
}

QString describe(const Dgs& d)
{
    return QStringLiteral("status %1, active %2, gain %3 dB, sensitivity %4, %5 points")
        .arg(d.status)
        .arg(d.active)
        .arg(d.gain, 0, 'f', 1)
        .arg(d.sensitivity, 0, 'f', 3)
        .arg(d.samples.size());
}

// The gate's peak: its amplitude in % of full screen and its equivalent
// reflector size, once a fresh frame gave one.
struct Reading
{
    double amplitude = -1.0;
    double ers = -1.0;
    double refDb = 0.0;
    QString why; // why no ERS
};

Reading readingOf(YView* view)
{
    Transaction guard(true);
    Reading r;
    const QList<zel::session::Gate*> gates = gatesOf(view);
    // The published peak: its height, level and size are of one frame.
    if (gates.isEmpty() || !gates.first()->peakFound()->value().value())
        return r;
    zel::session::Peak* peak = gates.first()->peak();
    r.amplitude = peak->amplitude()->value().value();
    QString reason(QStringLiteral(""));
    if (peak->ers()->checkValue(reason) != 0)
        r.ers = peak->ers()->value().value();
    else
        r.why = reason + QStringLiteral(" (ERS %1, ref %2 %, peak %3 %)")
                             .arg(peak->ers()->value().value())
                             .arg(peak->refAmplitude()->value().value())
                             .arg(peak->amplitude()->value().value());
    r.refDb = peak->refDb()->value().value();
    return r;
}

struct Drive : e2e::Road
{
    Dgs built;
    Dgs back;
    Reading before;
    // The live reading while frames are recorded: what the recorded frames
    // must give again, whatever the device settled on after `before`.
    Reading recording;
    Reading after;
    QStringList storedReadings;
    bool reopened = false;

    void drive(EchoplanMainWindow* window)
    {
        walk(window);
        e2e::exitWithoutSaving(window);
    }

    // Play, a gate on the first back-wall echo; the A-scan's view, or null.
    YView* gateTheBackWall(EchoplanMainWindow* window, const QString& when)
    {
        trigger(window, "acquisition_play");
        check(waitFor([&] { return committedState(window) == 1; }),
            when + QStringLiteral(": no Play (state %1)").arg(committedState(window)));
        int wall1 = -1;
        int wall2 = -1;
        if (!findWalls(window, when, wall1, wall2))
            return nullptr;
        LayoutContainerViewData2D* frame = nullptr;
        check(waitFor([&] { return (frame = aScanFrame(window)) != nullptr; }), when + QStringLiteral(": no A-scan"));
        if (!frame)
            return nullptr;
        frame->activate();
        YView* view = frame->view();
        if (gatesOf(view).isEmpty())
            trigger(window, "cursor_gate");
        check(waitFor([&] { return !gatesOf(view).isEmpty(); }), when + QStringLiteral(": no gate"));
        const int half = zel::vorl::SampleData::EchoHalfLength;
        const bool placed = placeGate(window, view, 0, wall1 - half, wall1 + half);
        check(placed, when + QStringLiteral(": G1 found no echo"));
        return placed ? view : nullptr;
    }

    // The reading once fresh frames came and the published peak stands
    // where the gate's raw peak of the newest frame is.
    Reading readingOfFreshFrames(EchoplanMainWindow* window, YView* view, int frames = 8)
    {
        zel::session::Session* session = e2e::sessionOf(window);
        quint64 seen = session ? session->currentFrame().id() : 0;
        int fresh = 0;
        Reading r;
        const bool caughtUp = waitFor([&] {
            const quint64 id = session ? session->currentFrame().id() : 0;
            if (id != seen) {
                seen = id;
                ++fresh;
            }
            if (fresh < frames)
                return false;
            r = readingOf(view);
            double raw = -1.0;
            {
                Transaction guard(true);
                const QList<zel::session::Gate*> gates = gatesOf(view);
                if (!gates.isEmpty() && gates.first()->rawPeakFound()->value().value())
                    raw = gates.first()->rawPeak()->amplitude()->value().value();
            }
            return raw > 0.0 && std::fabs(r.amplitude - raw) < 0.02 * raw;
        });
        check(caughtUp, QStringLiteral("the published peak (%1 %) never came to the raw one").arg(r.amplitude));
        return r;
    }

    // The reading of one recorded frame: the view's data cursor put on it,
    // once the gate published that frame's peak.
    Reading readingOfStoredFrame(YView* view, int frame)
    {
        {
            Transaction guard;
            auto* pos = static_cast<zel::session::CursorPos*>(view->masterCursor()->points()->children().first());
            pos->scanFrame()->setValue(zel::datatype::IntegerIndex(frame));
        }
        Reading r;
        const bool read = waitFor([&] {
            {
                Transaction guard(true);
                const QList<zel::session::Gate*> gates = gatesOf(view);
                if (gates.isEmpty() || !gates.first()->peakFound()->value().value()
                    || gates.first()->peak()->scanFrame()->value().value() != frame
                    || gates.first()->rawPeak()->scanFrame()->value().value() != frame)
                    return false;
            }
            r = readingOf(view);
            return r.amplitude > 0.0;
        });
        check(read, QStringLiteral("the gate gave no reading of recorded frame %1").arg(frame));
        return r;
    }

    quint64 storedFrames(EchoplanMainWindow* window)
    {
        zel::session::Session* session = e2e::sessionOf(window);
        return session && session->recorder() ? session->recorder()->storedFrames() : 0;
    }

    void walk(EchoplanMainWindow* window)
    {
        zel::vorl::Emu* emulator = newConventionalFile(window);
        if (!emulator)
            return;
        QString said;
        check(e2e::dropStandardLayout(window, QStringLiteral(" S/A"), said), said);
        YView* view = gateTheBackWall(window, QStringLiteral("in Play"));
        if (!view)
            return;
        const double startGain = dgsOf(window).gain;

        // The DGS curve on the A-scan chooses the DGS curve type; Add Curve
        // Point brings the gated echo to 90 % by the gain and accepts it.
        boxes.clear();
        trigger(window, "cursor_dgs");
        check(dgsOf(window).active, QStringLiteral("DGS did not become active: ") + boxes.join('|'));
        auto* cursor = view->cursorManager().cursorOfType(zel::enums::CursorType::DGSCursor);
        check(cursor, QStringLiteral("no DGS cursor"));
        trigger(window, "curve_addpoint");
        const QString accepted = QStringLiteral("The DGS reference echo accepted.");
        const bool done = waitFor(
            [&] {
                const int status = dgsOf(window).status;
                return boxes.join('|').contains(accepted) || boxes.join('|').contains(QStringLiteral("Failed"))
                    || (status == Status::Partial && !dgsOf(window).samples.isEmpty());
            },
            20000);
        check(done && boxes.join('|').contains(accepted),
            QStringLiteral("no reference echo accepted (gain %1 -> %2 dB): %3")
                .arg(startGain)
                .arg(dgsOf(window).gain)
                .arg(boxes.join('|')));
        waitFor([&] { return dgsOf(window).samples.size() > 1; }, 3000);
        built = dgsOf(window);
        check(built.status == Status::Partial && built.samples.size() > 1,
            QStringLiteral("no DGS curve: ") + describe(built));
        check(std::fabs(built.gain - startGain) > 0.05, QStringLiteral("the gain never moved: ") + describe(built));
        // The curve set the gain: read once the device has it.
        const quint32 tenths = quint32(std::trunc(built.gain * 10.0 + 0.5));
        check(waitFor([&] {
                  const QVector<zel::vorl::ScanEntry> scans = emulator->scans();
                  return !scans.isEmpty() && scans.first().config.gain == tenths;
              }),
            QStringLiteral("the device never got the DGS gain"));
        before = readingOfFreshFrames(window, view);
        check(before.ers > 0.0 || (before.amplitude > 0.0 && std::isfinite(before.refDb)),
            QStringLiteral("no ERS or dB read from G1 (amplitude %1 %)").arg(before.amplitude));
        e2e::grabWindow(window, QStringLiteral("dgs"), QStringLiteral("built"));

        // A few frames recorded at the DGS gain.
        trigger(window, "acquisition_record");
        check(waitFor([&] { return committedState(window) == 3; }), QStringLiteral("no Record"));
        check(waitFor([&] { return storedFrames(window) >= 12; }, 30000),
            QStringLiteral("%1 frames recorded").arg(storedFrames(window)));
        recording = readingOfFreshFrames(window, view);
        trigger(window, "acquisition_stop");
        check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));
        check(waitFor([&] {
                  zel::session::Session* session = e2e::sessionOf(window);
                  return session && session->recorder() && session->recorder()->isIdle();
              }),
            QStringLiteral("the recording was not concluded"));
        const quint64 recorded = storedFrames(window);

        const QString path = QDir(home).filePath(QStringLiteral("dgs.utdata"));
        EchoplanMainWindow::setSavePathHook([path](const QString&) { return path; });
        window->slotSaveCurrentFile();
        check(QFileInfo::exists(path), QStringLiteral("dgs.utdata not written"));
        // For whoever walks the road on: the file beside the grabs.
        if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SHOT_DIR"))
            QFile::copy(path, QDir(qEnvironmentVariable("ECHOPLAN_SHOT_DIR")).filePath(QStringLiteral("dgs.utdata")));
        EchoplanMainWindow::setSaveDialogHook(
            [](QDialog& dialog) { static_cast<SaveFilesDialog&>(dialog).ignoreClicked(); });
        window->slotCloseCurrentFile();
        check(window->fileId().isEmpty(), QStringLiteral("the file stayed open"));
        reopened = window->openFile(path);
        check(reopened, QStringLiteral("dgs.utdata did not open"));
        if (!reopened)
            return;
        back = dgsOf(window);
        // A document keeps a point's path and level; its sample is derived
        // again on reading, which may land on the neighbouring sample.
        bool same = back.status == built.status && back.samples.size() == built.samples.size()
            && std::fabs(back.gain - built.gain) < 1e-6 && std::fabs(back.sensitivity - built.sensitivity) < 1e-4;
        for (int i = 0; same && i < back.samples.size(); ++i)
            same = std::abs(back.samples.at(i) - built.samples.at(i)) <= 1
                && std::fabs(back.values.at(i) - built.values.at(i)) < 1e-3 * std::max(1.0, built.values.at(i));
        check(same, QStringLiteral("came back as %1, not %2").arg(describe(back), describe(built)));

        // The recorded frames give the gate the reading it had live.
        LayoutContainerViewData2D* frame = nullptr;
        check(waitFor([&] { return (frame = aScanFrame(window)) != nullptr; }),
            QStringLiteral("the sheet with the A-scan did not come back"));
        if (!frame)
            return;
        YView* again = frame->view();
        check(waitFor([&] { return again->cursorManager().cursorOfType(zel::enums::CursorType::DGSCursor) != nullptr; }),
            QStringLiteral("no DGS curve drawn on the reopened A-scan"));
        check(waitFor([&] { return readingOf(again).amplitude > 0.0; }),
            QStringLiteral("the reopened gate finds no peak"));
        // Live, the gate shows the strongest echo of each period of frames,
        // and the emulated unit's records differ by their noise: one of the
        // recorded frames, each read on its own, gives that reading again.
        // The frames of the live reading's period are among them, wherever
        // the recording holds them.
        const int frames = int(std::min<quint64>(recorded, 1000));
        for (int k = 0; k < frames; ++k) {
            const Reading r = readingOfStoredFrame(again, k);
            storedReadings << QString::number(r.amplitude, 'f', 2);
            if (std::fabs(r.amplitude - recording.amplitude) < std::fabs(after.amplitude - recording.amplitude))
                after = r;
            if (std::fabs(after.amplitude - recording.amplitude) < 1e-6 * recording.amplitude)
                break;
        }
        e2e::grabWindow(window, QStringLiteral("dgs"), QStringLiteral("reopened"));
        // The recording replays as recorded; Stop says why it stays.
        checkStateStays(window, "acquisition_stop", 1, QStringLiteral("replayed as it was recorded"));
    }
};

TEST(DgsRoad, TheReferenceEchoIsBroughtTo90PercentAndTheCurveAndReadingComeBack)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    Drive run;
    const int code = run.run([&run](EchoplanMainWindow* window) { run.drive(window); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.reopened);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join('\n') + QStringLiteral("\n") + run.boxes.join('\n'));
    // The reading of the recorded frames is the live one: the echo's
    // height, its level against the DGS curve and, where the diagram holds
    // one, its equivalent reflector size.
    EXPECT_GT(run.built.samples.size(), 1);
    std::printf("[ reading ] live %.2f %%, recorded frames %s\n", run.recording.amplitude,
        qPrintable(run.storedReadings.join(QStringLiteral(" "))));
    EXPECT_NEAR(run.after.amplitude, run.recording.amplitude, 1e-4 * run.recording.amplitude)
        << "live before Record: " << run.before.amplitude << " %, " << run.before.refDb << " dB; recorded frames: "
        << run.storedReadings.join(QStringLiteral(" ")).toStdString();
    EXPECT_NEAR(run.after.refDb, run.recording.refDb, 1e-3);
    EXPECT_EQ(run.after.ers > 0.0, run.recording.ers > 0.0) << run.recording.why.toStdString();
    if (run.recording.ers > 0.0) {
        EXPECT_NEAR(run.after.ers, run.recording.ers, 1e-3 * run.recording.ers);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
