// What the end-to-end roads on live emulated data share: the file's first
// scan and session, a leaf chosen as its combo box does, the A-scan frame
// and its gates, the echoes of the newest frame, a gate placed over an echo,
// the conventional pulse-echo set-up and the run of the program with the
// user's answers recorded.
#pragma once

#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/shell/startup.h"
#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "views/class/yascan.h"
#include "views/class/yview.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "vorl/framedata.h"
#include "vorl/sampledata.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

namespace e2e {

inline zel::config::Scan* scanOf(EchoplanMainWindow* window)
{
    zel::param::Transaction guard(true);
    zel::config::File* file = fileOf(window);
    if (!file || file->config()->scans()->children().isEmpty())
        return nullptr;
    return dynamic_cast<zel::config::Scan*>(file->config()->scans()->children().first());
}

inline zel::session::Session* sessionOf(EchoplanMainWindow* window)
{
    zel::param::Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
}

// Chooses the entry of a leaf whose text starts with `text`, as its combo
// box does.
inline bool choose(zel::param::Param* owner, const char* name, const QString& text)
{
    zel::param::Transaction guard;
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
inline LayoutContainerViewData2D* aScanFrame(EchoplanMainWindow* window)
{
    Sheet* sheet = currentSheet(window);
    if (!sheet)
        return nullptr;
    zel::param::Transaction guard(true);
    for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
        if (dynamic_cast<YAScan*>(frame->view()))
            return frame;
    }
    return nullptr;
}

// The gates of the A-scan, in creation order.
inline QList<zel::session::Gate*> gatesOf(YView* view)
{
    QList<zel::session::Gate*> gates;
    if (!view)
        return gates;
    zel::param::Transaction guard(true);
    for (zel::param::Param* child : view->session()->cursors()->children()) {
        auto* gate = dynamic_cast<zel::session::Gate*>(child);
        if (gate && !child->isOnDeathRow() && gate->ownerView()->value().value() == view->viewName()
            && gate->cursorType()->variantValue().toInt() == zel::enums::CursorType::Gate)
            gates << gate;
    }
    return gates;
}

// Each cursor of the session with its type, owner and whether it is being
// removed: what a test says when a gate it placed is not found.
inline QString describeCursors(YView* view)
{
    QStringList described;
    zel::param::Transaction guard(true);
    for (zel::param::Param* child : view->session()->cursors()->children()) {
        auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
        if (!cursor)
            continue;
        described << QStringLiteral("%1 (type %2, of %3%4)")
                         .arg(child->objectName())
                         .arg(cursor->cursorType()->variantValue().toInt())
                         .arg(cursor->ownerView()->value().value(),
                             child->isOnDeathRow() ? QStringLiteral(", being removed") : QString());
    }
    return described.join(QStringLiteral(", "));
}

// The centres of the echoes of the newest frame's first beam, in the
// A-scan's samples: the largest magnitude of each run of samples above a
// third of full screen. None while the newest frame is of an earlier set-up.
inline QList<int> echoesOfCurrentFrame(EchoplanMainWindow* window)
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
    unsigned buckets = 0;
    {
        zel::param::Transaction guard(true);
        zel::config::Scan* scan = scanOf(window);
        if (!scan)
            return centres;
        // A frame still made with the set-up before a change (the device
        // takes a new one some frames later) lays its echoes out otherwise.
        if (part.header.samplesPerBeam != scan->sampling().samplesPerBeam()->value().value())
            return centres;
        buckets = scan->sampling().bucketsPerBeam()->value().value();
    }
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
    if (buckets > 0 && count > 0)
        for (int& c : centres)
            c = int(qint64(c) * buckets / count);
    return centres;
}

// Gives a gate the window [first, last] and the level, as its properties
// do (inside a transaction).
inline void setGateWindow(zel::session::Gate* gate, int first, int last, double level)
{
    // The start never passes the end: a gate moved below where it starts
    // takes its new start first, one moved above its new end first.
    auto* start = (*gate->points())[0];
    auto* end = (*gate->points())[1];
    if (last < start->sample()->value().value()) {
        start->sample()->setValue(zel::datatype::IntegerIndex(first));
        end->sample()->setValue(zel::datatype::IntegerIndex(last));
    } else {
        end->sample()->setValue(zel::datatype::IntegerIndex(last));
        start->sample()->setValue(zel::datatype::IntegerIndex(first));
    }
    start->amplitude()->setValue(zel::datatype::Amplitude(level));
    gate->wasPositioned()->setValue(zel::BaseType<bool>(true));
}

// Places a gate over [first, last] at 10 % and waits for the drawn gate to
// find the echo's peak inside it on frames made after the gate was placed:
// a change of the set-up just before may have the device start again and
// the views clear.
// `why` (when given) says what the gate showed last when it never found it.
inline bool placeGate(EchoplanMainWindow* window, YView* view, int index, int first, int last, QString* why = nullptr)
{
    zel::session::Session* session = sessionOf(window);
    // Frame ids start again with a restarted run: count new ones.
    quint64 seen = session ? session->currentFrame().id() : 0;
    int fresh = 0;
    {
        zel::param::Transaction guard;
        const QList<zel::session::Gate*> gates = gatesOf(view);
        if (index >= gates.size()) {
            if (why)
                *why = QStringLiteral("%1 gates of %2 among the session's cursors: %3")
                           .arg(gates.size())
                           .arg(view->viewName(), describeCursors(view));
            return false;
        }
        setGateWindow(gates.at(index), first, last, 10.0);
    }
    view->askForWidgetUpdate();
    int lastAt = -1;
    bool lastFound = false;
    int g0 = -1;
    int g1 = -1;
    const bool ok = waitFor([&] {
        zel::param::Transaction guard(true);
        const QList<zel::session::Gate*> gates = gatesOf(view);
        if (index < gates.size()) {
            lastFound = gates.at(index)->rawPeakFound()->value().value();
            lastAt = gates.at(index)->rawPeak()->sample()->variantValue().toInt();
            g0 = (*gates.at(index)->points())[0]->sample()->variantValue().toInt();
            g1 = (*gates.at(index)->points())[1]->sample()->variantValue().toInt();
        }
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
    if (!ok && why)
        *why = QStringLiteral("asked [%1, %2], gate [%3, %4], peak %5 at %6, %7 fresh frames")
                   .arg(first)
                   .arg(last)
                   .arg(g0)
                   .arg(g1)
                   .arg(lastFound ? QStringLiteral("found") : QStringLiteral("not found"))
                   .arg(lastAt)
                   .arg(fresh);
    return ok;
}

// A grab of the window for whoever looks, in ECHOPLAN_SHOT_DIR when set.
inline void grabWindow(EchoplanMainWindow* window, const QString& road, const QString& step)
{
    const QString dir = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    window->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(road, step)));
}

inline void trigger(EchoplanMainWindow* window, const char* name)
{
    window->actions()->action(QLatin1String(name))->trigger();
    QCoreApplication::processEvents();
}

// A road through the program: what failed on the way and the messages the
// user was shown, in order.
struct Road
{
    QString home;
    QStringList failures;
    QStringList boxes;

    // An action on a reopened file whose state is locked: the state stays
    // and one message says why, containing `said`.
    void checkStateStays(EchoplanMainWindow* window, const char* action, int state, const QString& said)
    {
        boxes.clear();
        trigger(window, action);
        check(committedState(window) == state && boxes.size() == 1 && boxes.first().contains(said),
            QStringLiteral("%1 on the reopened file: state %2, said %3")
                .arg(QLatin1String(action))
                .arg(committedState(window))
                .arg(boxes.join('|')));
    }

    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }

    // A new file on the first emulated unit, its probe made a single
    // element and its scan a conventional pulse-echo one over both
    // back-wall echoes, one view sample a sample of the emulated plate,
    // fully rectified. Null when the road cannot go on.
    // A new file on the emulated unit its inspection page offers, chosen as
    // the user chooses it: the unit's name, empty when none is offered.
    QString newEmulatedFile(EchoplanMainWindow* window)
    {
        trigger(window, "file_newFile");
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] { return !(device = emulatedDeviceOffered(window)).isEmpty(); }),
            QStringLiteral("no emulated device offered"));
        if (!device.isEmpty()) {
            zel::param::Transaction guard;
            fileOf(window)->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        return device;
    }

    zel::vorl::Emu* newConventionalFile(EchoplanMainWindow* window)
    {
        const QString device = newEmulatedFile(window);
        auto* emulator = qobject_cast<zel::vorl::Emu*>(zel::vorl::Device::list().value(device));
        check(emulator, QStringLiteral("no emulator"));
        if (!emulator)
            return nullptr;
        {
            zel::param::Transaction guard(true);
            check(choose(fileOf(window)->config()->probes()->children().value(0), "userType",
                      QStringLiteral("Mono Circular")),
                QStringLiteral("no single-element probe"));
        }
        check(choose(scanOf(window), "userType", QStringLiteral("Mono PE")), QStringLiteral("no Mono PE scan"));
        {
            zel::param::Transaction guard;
            zel::config::Scan* scan = scanOf(window);
            scan->sampling().subSamplingSelector()->setValue(zel::enums::Scan::SubSampling::Ratio1_1);
            scan->paths().startPath()->setValue(zel::datatype::TravelLength(0.0));
            scan->paths().rangePath()->setValue(zel::datatype::TravelLength(120.0));
            scan->gain().signalRectification()->setValue(
                zel::enums::Scan::SignalRectification::Value(zel::enums::Scan::SignalRectification::Full));
        }
        zel::param::Transaction guard(true);
        zel::config::Scan* scan = scanOf(window);
        const bool conventional
            = scan && scan->scanType()->value().toInt() == zel::enums::Scan::Type::Conventional;
        check(conventional, QStringLiteral("the scan is not conventional"));
        return conventional ? emulator : nullptr;
    }

    // The last two echoes of a fresh frame, the back wall's first and
    // second; false when fewer than three echoes show.
    bool findWalls(EchoplanMainWindow* window, const QString& when, int& wall1, int& wall2)
    {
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
    }

    // Runs the program with `drive` as the user, in a home of its own, every
    // dialog accepted and every message recorded; the program's exit code.
    int run(const std::function<void(EchoplanMainWindow*)>& drive)
    {
        QTemporaryDir dir;
        if (!dir.isValid())
            return -1;
        home = dir.path();
        qputenv("HOME", home.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
        AcceptingDialogs answers;
        zel::gui::DialogProvider::setInstance(&answers);
        zel::gui::MessageBox::setMessageRecorder(
            [this](const zel::gui::MessageBox::Recorded& m) { boxes << m.title + QStringLiteral(": ") + m.text; });
        zel::gui::MessageBox::setQuestionHook(
            [this](const QString& text, const QString&, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton) {
                boxes << QStringLiteral("question: ") + text;
                return (buttons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
            });
        char program[] = "echoplan";
        char force[] = "--force";
        char* argv[] = { program, force, nullptr };
        int argc = 2;
        const int code = zel::shell::runEchoplan(argc, argv, drive);
        zel::gui::DialogProvider::setInstance(nullptr);
        zel::gui::MessageBox::setMessageRecorder({});
        zel::gui::MessageBox::setQuestionHook({});
        EchoplanMainWindow::setSavePathHook(nullptr);
        EchoplanMainWindow::setSaveDialogHook(nullptr);
        return code;
    }
};

// Drives a road's `drive` through the program and expects a clean exit with
// no failure noted on the way.
template <class R> void expectRoadPasses(R& road)
{
    const int code = road.run([&road](EchoplanMainWindow* window) { road.drive(window); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(road.failures.isEmpty()) << qPrintable(road.failures.join('\n'));
}

} // namespace e2e
