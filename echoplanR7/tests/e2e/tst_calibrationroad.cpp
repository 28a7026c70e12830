// The calibration road of a conventional inspection, as an inspector drives
// it through the real entry function with the emulated device: a new file
// made a single-element pulse-echo scan, two gates on the first two
// back-wall echoes of the emulated plate, a velocity calibration from them,
// DAC and TCG points recorded from the reference gate, Save, Close, Open.
// What was built comes back: the gates where they were, the velocity and
// its status, the curves' points and their statuses.
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/startup.h"
#include "config/config.h"
#include "config/curves/calibrationstatus.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/file.h"
#include "config/geometry/probelist.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/scans/scan_dac.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_gain.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanlist.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "views/class/yascan.h"
#include "views/class/yview.h"
#include "views/draw/yviewcursormanager.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "vorl/framedata.h"
#include "vorl/sampledata.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>

using zel::param::Transaction;
using Status = zel::enums::CalibrationStatus;

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;

zel::config::Scan* scanOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = fileOf(window);
    if (!file || file->config()->scans()->children().isEmpty())
        return nullptr;
    return dynamic_cast<zel::config::Scan*>(file->config()->scans()->children().first());
}

zel::session::Session* sessionOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
}

// Chooses the entry of a leaf whose text starts with `text`, as its combo
// box does.
bool choose(zel::param::Param* owner, const char* name, const QString& text)
{
    Transaction guard;
    auto* leaf = qobject_cast<zel::param::Leaf*>(owner ? owner->findChild(QLatin1String(name), 0) : nullptr);
    if (!leaf)
        return false;
    for (const auto& choice : leaf->choices(false)) {
        if (choice.name.startsWith(text))
            return leaf->setVariantValue(choice.value);
    }
    return false;
}

// The frame of the current sheet that shows an A-scan; null while none does.
LayoutContainerViewData2D* aScanFrame(EchoplanMainWindow* window)
{
    Sheet* sheet = e2e::currentSheet(window);
    if (!sheet)
        return nullptr;
    Transaction guard(true);
    for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
        if (dynamic_cast<YAScan*>(frame->view()))
            return frame;
    }
    return nullptr;
}

// The gates of the A-scan, in creation order.
QList<zel::session::Gate*> gatesOf(YView* view)
{
    QList<zel::session::Gate*> gates;
    if (!view)
        return gates;
    Transaction guard(true);
    for (zel::param::Param* child : view->session()->cursors()->children()) {
        auto* gate = dynamic_cast<zel::session::Gate*>(child);
        if (gate && !child->isOnDeathRow() && gate->ownerView()->value().value() == view->viewName()
            && gate->cursorType()->variantValue().toInt() == zel::enums::CursorType::Gate)
            gates << gate;
    }
    return gates;
}

// The centres of the echoes of the newest frame's first beam, in samples:
// the largest magnitude of each run of samples above a third of full screen.
QList<int> echoesOfCurrentFrame(EchoplanMainWindow* window)
{
    QList<int> centres;
    zel::session::Session* session = sessionOf(window);
    if (!session)
        return centres;
    const zel::session::Frame frame = session->currentFrame();
    if (frame.isEmpty() || frame.data().size() < zel::vorl::ScanHeader::Size)
        return centres;
    zel::vorl::FrameScan part;
    part.start = frame.data().data();
    part.header = zel::vorl::ScanHeader::read(part.start);
    const char* samples = part.beamSamples(0);
    const int count = int(part.header.samplesOut());
    const double level = zel::vorl::SampleData::FullScreen / 3.0;
    int best = -1;
    int bestValue = 0;
    int quiet = 0;
    for (int k = 0; k < count; ++k) {
        qint16 v = 0;
        std::memcpy(&v, samples + 2 * k, 2);
        const int a = std::abs(int(v));
        if (a >= level) {
            quiet = 0;
            if (a > bestValue) {
                best = k;
                bestValue = a;
            }
        } else if (best >= 0 && ++quiet > 2 * zel::vorl::SampleData::EchoHalfLength) {
            centres << best;
            best = -1;
            bestValue = 0;
        }
    }
    if (best >= 0)
        centres << best;
    // In the A-scan's samples, which the gates count in.
    unsigned buckets = 0;
    {
        Transaction guard(true);
        if (zel::config::Scan* scan = scanOf(window))
            buckets = scan->bucketsPerBeam()->value().value();
    }
    if (buckets > 0 && count > 0)
        for (int& c : centres)
            c = int(qint64(c) * buckets / count);
    return centres;
}

struct GatePlace
{
    int first = -1;
    int last = -1;
    bool operator==(const GatePlace& o) const { return first == o.first && last == o.last; }
};

QList<GatePlace> gatePlaces(YView* view)
{
    Transaction guard(true);
    QList<GatePlace> places;
    for (zel::session::Gate* gate : gatesOf(view))
        places.append({ (*gate->points())[0]->sample()->value().value(),
            (*gate->points())[1]->sample()->value().value() });
    return places;
}

struct Curves
{
    int tcgStatus = -1;
    int dacStatus = -1;
    int velocityStatus = -1;
    double velocity = 0.0;
    QList<int> tcgSamples;
    QList<int> dacSamples;
};

Curves curvesOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    Curves c;
    zel::config::Scan* scan = scanOf(window);
    if (!scan)
        return c;
    c.tcgStatus = scan->tcg()->calStatus()->value().toInt();
    c.dacStatus = scan->dacCalStatus()->value().toInt();
    c.velocityStatus = scan->velocityWizard()->velocityCalibrationStatus()->value().toInt();
    c.velocity = scan->velocity()->value().value();
    for (const auto& point : scan->tcgCurveList()->realCurvePoints().value(0))
        c.tcgSamples << point.sample;
    for (const auto& point : scan->dacCurveList()->realCurvePoints().value(0))
        c.dacSamples << point.sample;
    return c;
}

QString describe(const Curves& c)
{
    auto list = [](const QList<int>& v) {
        QStringList s;
        for (int x : v)
            s << QString::number(x);
        return s.join(QLatin1Char(','));
    };
    return QStringLiteral("TCG %1 [%2], DAC %3 [%4], velocity %5 (%6)")
        .arg(c.tcgStatus)
        .arg(list(c.tcgSamples))
        .arg(c.dacStatus)
        .arg(list(c.dacSamples))
        .arg(c.velocity, 0, 'f', 4)
        .arg(c.velocityStatus);
}

struct Drive
{
    QString home;
    QStringList failures;
    QStringList boxes;
    // The gates that did not come back where they were placed.
    QStringList gateFailures;
    Curves built;
    bool reopened = false;

    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }
    // A grab of the window for whoever looks, in ECHOPLAN_SHOT_DIR when set.
    static void grab(EchoplanMainWindow* window, const QString& step)
    {
        const QString dir = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QCoreApplication::processEvents();
        window->grab().save(QDir(dir).filePath(QStringLiteral("calibration-%1.png").arg(step)));
    }
    void trigger(EchoplanMainWindow* window, const char* name)
    {
        window->actions()->action(QLatin1String(name))->trigger();
        QCoreApplication::processEvents();
    }

    // Places a gate over [first, last] at 10 % and waits for the drawn gate
    // to find the echo's peak inside it on frames made after the gate was
    // placed: a change of the set-up just before may have the device start
    // again and the views clear.
    bool placeGate(EchoplanMainWindow* window, YView* view, int index, int first, int last)
    {
        zel::session::Session* session = sessionOf(window);
        // Frame ids start again with a restarted run: count new ones.
        quint64 seen = session ? session->currentFrame().id() : 0;
        int fresh = 0;
        {
            Transaction guard;
            const QList<zel::session::Gate*> gates = gatesOf(view);
            if (index >= gates.size())
                return false;
            zel::session::Gate* gate = gates.at(index);
            (*gate->points())[1]->sample()->setValue(zel::datatype::IntegerIndex(last));
            (*gate->points())[0]->sample()->setValue(zel::datatype::IntegerIndex(first));
            (*gate->points())[0]->amplitude()->setValue(zel::datatype::Amplitude(10.0));
            gate->wasPositioned()->setValue(zel::BaseType<bool>(true));
        }
        view->askForWidgetUpdate();
        return waitFor([&] {
            Transaction guard(true);
            const QList<zel::session::Gate*> gates = gatesOf(view);
            const quint64 id = session ? session->currentFrame().id() : 0;
            if (id != seen) {
                seen = id;
                ++fresh;
            }
            if (fresh < 3)
                return false;
            if (index >= gates.size() || !gates.at(index)->rawPeakFound()->value().value())
                return false;
            const int at = gates.at(index)->rawPeak()->sample()->variantValue().toInt();
            return at >= first && at <= last;
        });
    }

    // Whatever the road reached, the program ends the ordinary way.
    void drive(EchoplanMainWindow* window)
    {
        calibrate(window);
        EchoplanMainWindow::setSaveDialogHook(
            [](QDialog& dialog) { static_cast<SaveFilesDialog&>(dialog).ignoreClicked(); });
        trigger(window, "file_closeApp");
    }

    void calibrate(EchoplanMainWindow* window)
    {
        trigger(window, "file_newFile");
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }),
            QStringLiteral("no emulated device offered"));
        auto* emulator = qobject_cast<zel::vorl::Emu*>(zel::vorl::Device::list().value(device));
        check(emulator, QStringLiteral("no emulator"));
        if (!emulator)
            return;

        // A single-element pulse-echo scan over both back-wall echoes, one
        // view sample a sample of the emulated plate.
        {
            Transaction guard;
            zel::config::File* file = fileOf(window);
            file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        {
            Transaction guard(true);
            zel::config::File* file = fileOf(window);
            check(choose(file->config()->probes()->children().value(0), "userType", QStringLiteral("Mono Circular")),
                QStringLiteral("no single-element probe"));
        }
        check(choose(scanOf(window), "userType", QStringLiteral("Mono PE")), QStringLiteral("no Mono PE scan"));
        {
            Transaction guard;
            zel::config::Scan* scan = scanOf(window);
            scan->subSamplingSelector()->setValue(zel::enums::Scan::SubSampling::Ratio1_1);
            scan->startPath()->setValue(zel::datatype::TravelLength(0.0));
            scan->rangePath()->setValue(zel::datatype::TravelLength(120.0));
            scan->signalRectification()->setValue(
                zel::enums::Scan::SignalRectification::Value(zel::enums::Scan::SignalRectification::Full));
        }
        {
            Transaction guard(true);
            zel::config::Scan* scan = scanOf(window);
            check(scan && scan->scanType()->value().toInt() == zel::enums::Scan::Type::Conventional,
                QStringLiteral("the scan is not conventional"));
        }

        // An A-scan of the scan: the built-in "S/A" layout gives one to each
        // conventional scan.
        QString said;
        check(e2e::dropStandardLayout(window, QStringLiteral(" S/A"), said), said);

        // The inspector calibrates on live data: the back-wall echoes stand
        // still from frame to frame, the emulated reflector moves.
        trigger(window, "acquisition_play");
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        // The last two echoes of a fresh frame are the back wall's first and
        // second.
        int wall1 = -1;
        int wall2 = -1;
        auto findWalls = [&](const QString& when) {
            zel::session::Session* session = sessionOf(window);
            quint64 seen = session ? session->currentFrame().id() : 0;
            int fresh = 0;
            QList<int> echoes;
            const bool found = waitFor([&] {
                const quint64 id = session ? session->currentFrame().id() : 0;
                if (id != seen) {
                    seen = id;
                    ++fresh;
                }
                echoes = echoesOfCurrentFrame(window);
                return fresh >= 3 && echoes.size() >= 3;
            });
            check(found, QStringLiteral("%1: the frame shows %2 echoes").arg(when).arg(echoes.size()));
            wall1 = found ? echoes.at(echoes.size() - 2) : -1;
            wall2 = found ? echoes.last() : -1;
            return found;
        };
        if (!findWalls(QStringLiteral("in Play")))
            return;

        LayoutContainerViewData2D* frame = nullptr;
        check(waitFor([&] { return (frame = aScanFrame(window)) != nullptr; }), QStringLiteral("no A-scan"));
        if (!frame)
            return;
        frame->activate();
        YView* view = frame->view();
        trigger(window, "cursor_gate");
        trigger(window, "cursor_gate");
        check(waitFor([&] { return gatesOf(view).size() == 2; }), QStringLiteral("no two gates"));
        const int half = zel::vorl::SampleData::EchoHalfLength;
        check(placeGate(window, view, 0, wall1 - half, wall1 + half), QStringLiteral("G1 found no echo"));
        check(placeGate(window, view, 1, wall2 - half, wall2 + half), QStringLiteral("G2 found no echo"));

        // The plate as thick as a velocity of 5.8 mm/µs makes it.
        double rate = 0.0;
        {
            Transaction guard(true);
            rate = scanOf(window)->acquisitionFreq()->value().value();
        }
        const double thickness = 5.8 * (double(wall2 - wall1) / rate * 1e6) / 2.0;
        {
            Transaction guard;
            auto* wizard = scanOf(window)->velocityWizard();
            wizard->calibrationType()->setValue(
                zel::enums::wizard::ReferenceType::Value(zel::enums::wizard::ReferenceType::Thickness));
            wizard->firstReflector()->setValue(zel::datatype::Length(thickness));
            wizard->secondReflector()->setValue(zel::datatype::Length(2.0 * thickness));
        }
        boxes.clear();
        trigger(window, "calibration_velocity");
        check(boxes.size() == 1 && boxes.first().startsWith(QStringLiteral("Velocity Calibration: The velocity is now")),
            QStringLiteral("velocity calibration: ") + boxes.join(QLatin1Char('|')));
        // The gates' peaks, not the echoes' centres found here, give it.
        check(std::fabs(curvesOf(window).velocity - 5.8) < 0.15,
            QStringLiteral("velocity %1").arg(curvesOf(window).velocity));
        // The new velocity lays the echoes out anew: the gates follow.
        if (!findWalls(QStringLiteral("after the velocity calibration")))
            return;
        check(placeGate(window, view, 0, wall1 - half, wall1 + half), QStringLiteral("G1 lost its echo"));
        check(placeGate(window, view, 1, wall2 - half, wall2 + half), QStringLiteral("G2 lost its echo"));

        // DAC points on both echoes, then the TCG on the first.
        boxes.clear();
        trigger(window, "cursor_dac");
        trigger(window, "curve_addpoint");
        check(placeGate(window, view, 0, wall2 - half, wall2 + half), QStringLiteral("G1 found not the second echo"));
        trigger(window, "curve_addpoint");
        trigger(window, "cursor_tcg");
        // The curve's gains reach the device, which starts its run again: a
        // point asked for before the gate sees the echo anew is refused as
        // the user would be told, and asked for again.
        const QString noPeak = QStringLiteral("no peak was detected in the reference gate G1");
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (!placeGate(window, view, 0, wall1 - half, wall1 + half) && attempt == 4)
                check(false, QStringLiteral("G1 found not the first echo"));
            boxes.clear();
            trigger(window, "curve_addpoint");
            if (boxes.isEmpty() || !boxes.first().contains(noPeak))
                break;
        }
        auto* tcg = view->cursorManager().cursorOfType(zel::enums::CursorType::TCGCursor);
        check(tcg, QStringLiteral("no TCG cursor"));
        check(boxes.isEmpty(), QStringLiteral("curve points: ") + boxes.join(QLatin1Char('|')));
        built = curvesOf(window);
        check(built.dacSamples.size() == 2 && built.tcgSamples.size() >= 2,
            QStringLiteral("built: ") + describe(built));
        check(built.dacStatus == Status::Partial && built.tcgStatus == Status::Partial
                && built.velocityStatus == Status::Accepted,
            QStringLiteral("statuses: ") + describe(built));
        const QList<GatePlace> gates = gatePlaces(view);
        grab(window, QStringLiteral("built"));
        trigger(window, "acquisition_stop");
        check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));

        // Save, close, open.
        const QString path = QDir(home).filePath(QStringLiteral("calibrated.utcfg"));
        EchoplanMainWindow::setSavePathHook([path](const QString&) { return path; });
        window->slotSaveCurrentFile();
        check(QFileInfo::exists(path), QStringLiteral("calibrated.utcfg not written"));
        window->slotCloseCurrentFile();
        check(window->fileId().isEmpty(), QStringLiteral("the file stayed open"));
        reopened = window->openFile(path);
        check(reopened, QStringLiteral("calibrated.utcfg did not open"));
        if (!reopened)
            return;

        const Curves back = curvesOf(window);
        // A document keeps a point's path; its sample is derived again on
        // reading, which may land on the neighbouring sample.
        auto near = [](const QList<int>& a, const QList<int>& b) {
            if (a.size() != b.size())
                return false;
            for (int i = 0; i < a.size(); ++i)
                if (std::abs(a.at(i) - b.at(i)) > 1)
                    return false;
            return true;
        };
        check(near(back.tcgSamples, built.tcgSamples) && near(back.dacSamples, built.dacSamples),
            QStringLiteral("curves came back as %1, not %2").arg(describe(back), describe(built)));
        check(back.tcgStatus == built.tcgStatus && back.dacStatus == built.dacStatus
                && back.velocityStatus == built.velocityStatus && std::fabs(back.velocity - built.velocity) < 1e-4,
            QStringLiteral("statuses came back as %1, not %2").arg(describe(back), describe(built)));
        LayoutContainerViewData2D* again = nullptr;
        check(waitFor([&] { return (again = aScanFrame(window)) != nullptr; }),
            QStringLiteral("the sheet with the A-scan did not come back"));
        if (!again)
            return;
        YView* reopenedView = again->view();
        check(waitFor([&] {
                  return reopenedView->cursorManager().cursorOfType(zel::enums::CursorType::TCGCursor) != nullptr;
              }),
            QStringLiteral("no TCG curve drawn on the reopened A-scan"));
        grab(window, QStringLiteral("reopened"));
        QList<GatePlace> gatesBack;
        const bool placed = waitFor([&] { return (gatesBack = gatePlaces(reopenedView)) == gates; }, 3000);
        if (!placed) {
            QStringList got, want;
            for (const GatePlace& g : gatesBack)
                got << QStringLiteral("%1-%2").arg(g.first).arg(g.last);
            for (const GatePlace& g : gates)
                want << QStringLiteral("%1-%2").arg(g.first).arg(g.last);
            gateFailures << QStringLiteral("gates came back at %1, not %2").arg(got.join(' '), want.join(' '));
        }
    }
};

TEST(CalibrationRoad, GatesVelocityAndCurvesComeBackWithTheFile)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    e2e::AcceptingDialogs answers;
    zel::gui::DialogProvider::setInstance(&answers);
    Drive run;
    run.home = home.path();
    zel::gui::MessageBox::setMessageRecorder(
        [&run](const zel::gui::MessageBox::Recorded& m) { run.boxes << m.title + QStringLiteral(": ") + m.text; });
    zel::gui::MessageBox::setQuestionHook(
        [&run](const QString& text, const QString&, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            run.boxes << QStringLiteral("question: ") + text;
            return (buttons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
    char program[] = "echoplan";
    char force[] = "--force";
    char* argv[] = { program, force, nullptr };
    int argc = 2;
    const int code = zel::shell::runEchoplan(argc, argv, [&run](EchoplanMainWindow* window) { run.drive(window); });
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setMessageRecorder({});
    zel::gui::MessageBox::setQuestionHook({});
    EchoplanMainWindow::setSavePathHook(nullptr);
    EchoplanMainWindow::setSaveDialogHook(nullptr);

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.reopened);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join('\n') + QStringLiteral("\n") + run.boxes.join('\n'));
    // The gates come back with the sheet they were placed on.
    EXPECT_TRUE(run.gateFailures.isEmpty()) << qPrintable(run.gateFailures.join('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
