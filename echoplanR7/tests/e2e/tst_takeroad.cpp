// A take saved after its set-up was changed, through the real program on
// the emulated device: record, stop, change the gain, the start angle and
// the range, save the set-up as a configuration file (the take stays, every
// frame), then the take as a data file, and reopen it. The take keeps the
// set-up its frames were made with; the configuration file holds the
// changed one.
#include "echoplanR7/tests/e2e/liveroad.h"

#include "config/inspection/inspectionidentity.h"
#include "config/scans/sscan.h"
#include "dorvutils/storage.h"
#include "session/recording/recorder.h"
#include "views/class/viewthread.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;
using zel::param::Transaction;

struct SetUp
{
    double gain = -1.0;
    double startAngle = -1.0;
    double range = -1.0;
    QString operatorName;
    unsigned beams = 0;
    unsigned samples = 0;

    bool sameAcquisition(const SetUp& o) const
    {
        return std::fabs(gain - o.gain) < 1e-6 && std::fabs(startAngle - o.startAngle) < 1e-6
            && std::fabs(range - o.range) < 1e-6 && beams == o.beams && samples == o.samples;
    }
    QString describe() const
    {
        return QStringLiteral("gain %1 dB, start angle %2°, range %3 mm, %4 beams of %5 samples, operator \"%6\"")
            .arg(gain, 0, 'f', 1)
            .arg(startAngle, 0, 'f', 1)
            .arg(range, 0, 'f', 1)
            .arg(beams)
            .arg(samples)
            .arg(operatorName);
    }
};

SetUp setUpOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    SetUp s;
    auto* scan = dynamic_cast<zel::config::SScan*>(e2e::scanOf(window));
    if (!scan)
        return s;
    s.gain = scan->gain().gain()->value().value();
    s.startAngle = scan->startAngle()->value().value();
    s.range = scan->paths().rangePath()->value().value();
    s.operatorName = fileOf(window)->config()->inspection()->operatorName()->value().value();
    bool ok = false;
    s.beams = scan->getBeamQty(ok);
    s.samples = scan->sampling().samplesPerBeam()->value().value();
    return s;
}

// The beams and samples of every frame of the file, as one description when
// they are all alike; else the first that differs.
QString framesOf(const QString& path, int* count)
{
    const zel::Storage stored(path, zel::Storage::ReadOnly);
    *count = stored.frameQty();
    QString first;
    for (quint64 id : stored.frameIds()) {
        const QByteArray frame = stored.frame(id);
        if (frame.size() < int(zel::vorl::ScanHeader::Size))
            return QStringLiteral("frame %1 of %2 bytes").arg(id).arg(frame.size());
        const zel::vorl::ScanHeader header = zel::vorl::ScanHeader::read(frame.constData());
        const QString shape = QStringLiteral("%1 beams of %2 samples").arg(header.beamQty).arg(header.samplesPerBeam);
        if (first.isEmpty())
            first = shape;
        else if (shape != first)
            return QStringLiteral("frame %1: %2, not %3").arg(id).arg(shape, first);
    }
    return first;
}

struct TakeRoad : e2e::Road
{
    bool record(EchoplanMainWindow* window)
    {
        e2e::trigger(window, "acquisition_play");
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        e2e::trigger(window, "acquisition_record");
        zel::session::Session* session = e2e::sessionOf(window);
        const bool stored = waitFor([&] {
            return committedState(window) == 3 && session->recorder() && session->recorder()->storedFrames() >= 5;
        });
        check(stored, QStringLiteral("nothing recorded"));
        e2e::trigger(window, "acquisition_stop");
        const bool stopped = waitFor([&] {
            return committedState(window) == 0 && session->recorder() && session->recorder()->isIdle();
        });
        check(stopped, QStringLiteral("no Stop"));
        return stored && stopped;
    }

    bool saveAs(EchoplanMainWindow* window, const QString& target)
    {
        EchoplanMainWindow::setSavePathHook([target](const QString&) { return target; });
        e2e::trigger(window, "file_saveAsFile");
        EchoplanMainWindow::setSavePathHook(nullptr);
        return QFileInfo::exists(target);
    }

    void drive(EchoplanMainWindow* window)
    {
        walk(window);
        e2e::exitWithoutSaving(window);
        QCoreApplication::quit();
    }

    void walk(EchoplanMainWindow* window)
    {
        newEmulatedFile(window);
        QString said;
        check(e2e::dropStandardLayout(window, QStringLiteral(" S/A/B"), said), QStringLiteral("no layout: ") + said);
        if (!record(window))
            return;
        const SetUp recorded = setUpOf(window);
        QString recording;
        {
            Transaction guard(true);
            recording = fileOf(window)->tmpRecordingPath();
        }
        int frames = 0;
        const QString shape = framesOf(recording, &frames);
        check(frames >= 5 && shape == QStringLiteral("%1 beams of %2 samples").arg(recorded.beams).arg(recorded.samples),
              QStringLiteral("recorded %1 frames of %2 with %3").arg(frames).arg(shape, recorded.describe()));

        // Stopped, the set-up of the next take is changed; the operator's
        // name, which a data file takes too, is written in.
        {
            Transaction guard;
            auto* scan = dynamic_cast<zel::config::SScan*>(e2e::scanOf(window));
            check(scan, QStringLiteral("the new file's scan is not sectorial"));
            if (!scan)
                return;
            scan->gain().gain()->setValue(zel::datatype::Gain(recorded.gain + 6.0));
            scan->startAngle()->setValue(zel::datatype::Angle(recorded.startAngle + 10.0));
            scan->paths().rangePath()->setValue(zel::datatype::TravelLength(recorded.range + 40.0));
            fileOf(window)->config()->inspection()->operatorName()->setValue(QStringLiteral("A. Inspector"));
        }
        const SetUp changed = setUpOf(window);
        check(std::fabs(changed.gain - recorded.gain - 6.0) < 1e-6
                  && std::fabs(changed.startAngle - recorded.startAngle - 10.0) < 1e-6
                  && std::fabs(changed.range - recorded.range - 40.0) < 1e-6,
              QStringLiteral("the set-up did not take the change: ") + changed.describe());

        // The changed set-up saved as a configuration: the take stays.
        boxes.clear();
        const QString setUpFile = QDir(home).filePath(QStringLiteral("setup.utcfg"));
        check(saveAs(window, setUpFile), QStringLiteral("setup.utcfg not written"));
        check(QFileInfo::exists(recording), QStringLiteral("the recording went with the set-up's save"));
        int kept = 0;
        framesOf(recording, &kept);
        check(kept == frames, QStringLiteral("%1 of %2 frames after the set-up's save").arg(kept).arg(frames));
        check(waitFor([&] { return !boxes.filter(QStringLiteral("The recording is not saved yet")).isEmpty(); }),
              QStringLiteral("the set-up's save said: ") + boxes.join('|'));

        // The take saved as data keeps the set-up it was recorded with and
        // says what it does not carry.
        boxes.clear();
        const QString take = QDir(home).filePath(QStringLiteral("take.utdata"));
        check(saveAs(window, take), QStringLiteral("take.utdata not written"));
        check(waitFor([&] {
                  Transaction guard(true);
                  zel::config::File* file = fileOf(window);
                  return file && file->filePath() == take && file->isAnalysis();
              }),
              QStringLiteral("the take was not saved as a data file: ") + boxes.join('|'));
        check(waitFor([&] { return !boxes.filter(QStringLiteral("with the set-up it was recorded with")).isEmpty(); }),
              QStringLiteral("the take's save said: ") + boxes.join('|'));
        int saved = 0;
        const QString savedShape = framesOf(take, &saved);
        check(saved == frames && savedShape == shape,
              QStringLiteral("saved %1 frames of %2, recorded %3 of %4").arg(saved).arg(savedShape).arg(frames).arg(shape));

        window->slotCloseCurrentFile();
        check(waitFor([&] { return window->fileId().isEmpty(); }), QStringLiteral("the take stayed open"));
        testing::internal::CaptureStdout();
        const bool reopened = window->openFile(take);
        check(reopened, QStringLiteral("take.utdata did not open"));
        SetUp back;
        if (reopened) {
            back = setUpOf(window);
            // Every view of the sheet draws the take: a frame of another
            // size than the set-up gives is not drawn.
            int views = 0;
            const bool drawn = waitFor([&] {
                Sheet* sheet = e2e::currentSheet(window);
                if (!sheet)
                    return false;
                views = 0;
                for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
                    YView* view = frame->view();
                    if (!view || !view->viewThread() || view->viewThread()->renderCount() == 0)
                        return false;
                    ++views;
                }
                return views >= 3;
            });
            check(drawn, QStringLiteral("the reopened take drew in %1 views").arg(views));
        }
        const std::string log = testing::internal::GetCapturedStdout();
        if (!reopened)
            return;
        check(back.sameAcquisition(recorded) && back.operatorName == QStringLiteral("A. Inspector"),
              QStringLiteral("reopened: %1; recorded: %2").arg(back.describe(), recorded.describe()));
        check(log.find("Buffer size still different") == std::string::npos,
              QStringLiteral("the reopened take's views met frames of another size"));

        // The views of a data file place their cursors as its frames arrive,
        // until the user's first input: closed without one, the sheets may
        // differ from those stored.
        EchoplanMainWindow::setSaveDialogHook(
            [](QDialog& dialog) { static_cast<SaveFilesDialog&>(dialog).ignoreClicked(); });
        // The configuration file holds the set-up for the next take.
        window->slotCloseCurrentFile();
        check(window->openFile(setUpFile), QStringLiteral("setup.utcfg did not open"));
        const SetUp next = setUpOf(window);
        check(next.sameAcquisition(changed), QStringLiteral("setup.utcfg: %1; changed: %2").arg(next.describe(), changed.describe()));
    }
};

TEST(TakeRoad, ATakeKeepsItsSetUpAndASetUpSavedBeforeItKeepsEveryFrame)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    TakeRoad run;
    e2e::expectRoadPasses(run);
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
