// The inspection box of a 25 mm plate with a 64-element probe on an angular
// 36 degree wedge and a 128-law sectorial scan on elements 0 to 31, 800 x
// 600, shown on screen (run under xvfb-run); it refuses to measure when the
// laws fail or the wedge does not show on the plate. Measured until the repaint has
// rendered: (a) the wedge's cut angle 36 <-> 37 in one transaction, (b) one
// 1 mm encoder tick; the reference is a render with no change (the camera
// turned by 1 degree). (c) is the time from connetToConfig to the first
// paint. Ratios are the changes' times over the reference's.
#include "bench/ratioreporter.h"
#include "i3d/tests/wedgedprobe.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/inspection.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/inspectiondevice.h"
#include "config/registerclasses.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "device/utsubcircuit.h"
#include "i3d/inspectionboxvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/probe/wedgevtk.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/encoderpos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QVTKOpenGLNativeWidget.h>

#include <QtMath>

#include <vtkCamera.h>
#include <vtkProp3D.h>
#include <vtkRenderer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace zel;
using param::Transaction;

namespace {

class CountingBox : public i3d::InspectionBoxVTK
{
public:
    void paint() override
    {
        InspectionBoxVTK::paint();
        ++paints;
    }
    int paints = 0;
};

CountingBox* gBox = nullptr;
config::File* gFile = nullptr;

// Runs the event loop until a paint after `before` has rendered and left
// nothing pending.
bool waitRendered(int before)
{
    QElapsedTimer limit;
    limit.start();
    while (gBox->paints == before || gBox->isProbesRefreshRequested()
           || (!gBox->probes().isEmpty() && gBox->probes().first()->isRefreshRequested())) {
        if (limit.elapsed() > 5000) {
            std::fprintf(stderr, "no repaint within 5 s (paints %d from %d, probes %d, probe request %d)\n", gBox->paints,
                         before, int(gBox->isProbesRefreshRequested()),
                         int(!gBox->probes().isEmpty() && gBox->probes().first()->isRefreshRequested()));
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

template <class F>
void timed(benchmark::State& state, F change)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int before = gBox->paints;
        change();
        if (!waitRendered(before)) {
            state.SkipWithError("no repaint");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void reference(benchmark::State& state)
{
    timed(state, [] {
        gBox->camera()->Azimuth(1);
        gBox->update();
    });
}

// Google Benchmark calls a case several times (one iteration first, then as
// many as the time asks): the next value is taken from the current one, so
// a later call never sets the value the last one left, which would change
// nothing and wait for a repaint that never comes.
void wedgeChange(benchmark::State& state)
{
    timed(state, [] {
        Transaction guard;
        auto* cut = gFile->config()->probes()->at(0)->wedge()->cutAngle();
        cut->setValue(datatype::Angle(cut->value().value() < 36.5 ? 37.0 : 36.0));
    });
}

void encoderTick(benchmark::State& state)
{
    timed(state, [] {
        Transaction guard;
        auto* pos = dynamic_cast<session::EncoderPos*>((*gFile->session())[QStringLiteral("encoderPos")]);
        const double position = pos->scanAxisRounded()->value().value();
        pos->setActual(position >= 100 ? 0 : position + 1, 0);
    });
}

// The calculator's outcome and the elements the scan fires at a cut angle.
bool lawsAt(double cut)
{
    Transaction guard;
    config::Probe* probe = gFile->config()->probes()->at(0);
    probe->wedge()->cutAngle()->setValue(datatype::Angle(cut));
    auto* scan = gFile->config()->scans()->at(0);
    (void)scan->focalLaws().focalLawList()->value();
    const int code = scan->focalLaws().focalLawList()->result().code;
    const unsigned used = scan->elements().nbElementsUsedTx()->value().value();
    if (code != 0 || used != 32u) {
        std::fprintf(stderr, "at %.0f degrees: calculator code %d, %u elements\n", cut, code, used);
        return false;
    }
    return true;
}

// The wedge's light blue fills its footprint in a top view: the wedge shows
// on the plate.
bool wedgeShows()
{
    vtkCamera* camera = gBox->camera();
    vtkNew<vtkCamera> saved;
    saved->DeepCopy(camera);
    camera->SetFocalPoint(0, 0, 0);
    camera->SetPosition(0, 1000, 0);
    camera->SetViewUp(0, 0, -1);
    camera->ParallelProjectionOn();
    camera->SetParallelScale(120);
    camera->SetClippingRange(1, 2000);
    const QImage image = gBox->grabScene();
    vtkRenderer* renderer = gBox->sceneRenderer();
    const auto pixel = [&](double x, double z) {
        renderer->SetWorldPoint(x, 0, z, 1);
        renderer->WorldToDisplay();
        double d[3];
        renderer->GetDisplayPoint(d);
        return QPoint(int(d[0] + 0.5), image.height() - 1 - int(d[1] + 0.5));
    };
    double b[6];
    gBox->probes().first()->wedge()->actors().first()->GetBounds(b);
    const QRect area = QRect(pixel(b[0], b[4]), pixel(b[1], b[5])).normalized().adjusted(2, 2, -2, -2) & image.rect();
    int blue = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            blue += qGreen(p) > qRed(p) + 60 && qBlue(p) > qRed(p) + 60 ? 1 : 0;
        }
    camera->DeepCopy(saved);
    gBox->update();
    const double share = area.width() > 100 ? double(blue) / (area.width() * area.height()) : 0.0;
    if (share <= 0.5)
        std::fprintf(stderr, "the wedge does not show: %d x %d pixels, %.2f of them its blue\n", area.width(),
                     area.height(), share);
    return share > 0.5;
}

} // namespace

BENCHMARK(reference)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(wedgeChange)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(encoderTick)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    qApp->setProperty("MyFilesPath", home.filePath(QStringLiteral("myfiles")));
    QSettings().clear();
    param::System::init();
    device::UT* unit;
    {
        Transaction guard;
        unit = static_cast<device::UT*>(device::List::local()->ut()->addNamedChild(QStringLiteral("ut0")));
        unit->hwId()->setValue(QStringLiteral("bench"));
        unit->pa()->maxDutyCycle()->setValue(datatype::Percent(100.0));
        unit->ut()->maxDutyCycle()->setValue(datatype::Percent(100.0));
    }
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        gFile = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench.utcfg")));
        gFile->startAsNewFile(home.filePath(QStringLiteral("bench.utcfg")));
        config::Config* config = gFile->config();
        config->inspection()->device()->setValue(unit->objectName());
        config->part()->thickness()->setValue(25.0);
        // The probe on its face at 36 and at the 37 degrees of the wedge
        // change.
        setUpWedgedProbe(config, unit, 37.0);
        // A 1 mm frame grid along 1 m of scan axis.
        auto* axis = config->encoders()->scanAxis();
        axis->start()->setValue(0.0);
        axis->distance()->setValue(1000.0);
        axis->step()->setValue(1.0);
    }

    auto box = std::make_unique<CountingBox>();
    gBox = box.get();
    box->setFixedSize(800, 600);
    box->show();
    while (box->paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QElapsedTimer connect;
    connect.start();
    const int before = box->paints;
    box->connetToConfig(gFile->objectName());
    waitRendered(before);
    const double firstPaint = connect.nsecsElapsed() / 1e6;
    const int checked = box->paints;
    if (!lawsAt(37.0) || !lawsAt(36.0) || !waitRendered(checked) || !wedgeShows()) {
        box.reset();
        config::deInit();
        param::System::deInit();
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("rate");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ref = reporter.rates["reference"];
    const double wedge = reporter.rates["wedgeChange"];
    const double tick = reporter.rates["encoderTick"];
    if (ref > 0 && wedge > 0 && tick > 0)
        std::printf("reference %.2f ms; (a) wedge change %.2f ms, ratio %.2f; (b) encoder tick %.2f ms, ratio %.2f\n",
                    1e3 / ref, 1e3 / wedge, ref / wedge, 1e3 / tick, ref / tick);
    std::printf("(c) connetToConfig to first paint: %.2f ms\n", firstPaint);
    box.reset();
    gBox = nullptr;
    config::deInit();
    param::System::deInit();
    return 0;
}
