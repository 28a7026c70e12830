// The calibration road of a conventional inspection, as an inspector drives
// it through the real entry function with the emulated device: a new file
// made a single-element pulse-echo scan, two gates on the first two
// back-wall echoes of the emulated plate, a velocity calibration from them,
// DAC and TCG points recorded from the reference gate, Save, Close, Open.
// What was built comes back: the gates where they were, the velocity and
// its status, the curves' points and their statuses.
#include "echoplanR7/tests/e2e/liveroad.h"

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
#include "config/scans/scandacleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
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

using e2e::aScanFrame;
using e2e::committedState;
using e2e::fileOf;
using e2e::gatesOf;
using e2e::placeGate;
using e2e::scanOf;
using e2e::trigger;
using e2e::waitFor;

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
    c.tcgStatus = scan->tcg().tcg()->calStatus()->value().toInt();
    c.dacStatus = scan->dac().dacCalStatus()->value().toInt();
    c.velocityStatus = scan->paths().velocityWizard()->velocityCalibrationStatus()->value().toInt();
    c.velocity = scan->paths().velocity()->value().value();
    for (const auto& point : scan->tcg().tcgCurveList()->realCurvePoints().value(0))
        c.tcgSamples << point.sample;
    for (const auto& point : scan->dac().dacCurveList()->realCurvePoints().value(0))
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

struct Drive : e2e::Road
{
    // The gates that did not come back where they were placed.
    QStringList gateFailures;
    Curves built;
    bool reopened = false;

    // Whatever the road reached, the program ends the ordinary way.
    void drive(EchoplanMainWindow* window)
    {
        calibrate(window);
        e2e::exitWithoutSaving(window);
    }

    void calibrate(EchoplanMainWindow* window)
    {
        if (!newConventionalFile(window))
            return;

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
        if (!findWalls(window, QStringLiteral("in Play"), wall1, wall2))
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
        QString why;
        check(placeGate(window, view, 0, wall1 - half, wall1 + half, &why), QStringLiteral("G1 found no echo: ") + why);
        check(placeGate(window, view, 1, wall2 - half, wall2 + half, &why), QStringLiteral("G2 found no echo: ") + why);

        // The plate as thick as a velocity of 5.8 mm/µs makes it.
        double rate = 0.0;
        {
            Transaction guard(true);
            rate = scanOf(window)->sampling().acquisitionFreq()->value().value();
        }
        const double thickness = 5.8 * (double(wall2 - wall1) / rate * 1e6) / 2.0;
        {
            Transaction guard;
            auto* wizard = scanOf(window)->paths().velocityWizard();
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
        if (!findWalls(window, QStringLiteral("after the velocity calibration"), wall1, wall2))
            return;
        check(placeGate(window, view, 0, wall1 - half, wall1 + half, &why), QStringLiteral("G1 lost its echo: ") + why);
        check(placeGate(window, view, 1, wall2 - half, wall2 + half, &why), QStringLiteral("G2 lost its echo: ") + why);

        // DAC points on both echoes, then the TCG on the first.
        boxes.clear();
        trigger(window, "cursor_dac");
        trigger(window, "curve_addpoint");
        check(placeGate(window, view, 0, wall2 - half, wall2 + half, &why), QStringLiteral("G1 found not the second echo: ") + why);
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
        e2e::grabWindow(window, QStringLiteral("calibration"), QStringLiteral("built"));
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
        // A document keeps a point's path; its sample, derived again along
        // the same sample axis, is the one the point was placed on.
        check(back.tcgSamples == built.tcgSamples && back.dacSamples == built.dacSamples,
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
        e2e::grabWindow(window, QStringLiteral("calibration"), QStringLiteral("reopened"));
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
        // An opened file's state stays as it was opened; Play says why.
        checkStateStays(window, "acquisition_play", 0, QStringLiteral("keeps the acquisition state it was opened in"));
    }
};

TEST(CalibrationRoad, GatesVelocityAndCurvesComeBackWithTheFile)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    Drive run;
    const int code = run.run([&run](EchoplanMainWindow* window) { run.drive(window); });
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
