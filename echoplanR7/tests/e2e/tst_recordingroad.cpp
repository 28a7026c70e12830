// Recording on the emulated device the way an inspector does, through the
// real program: Record after Record without a save offers nothing back, a
// Save As that fails leaves Play and Record working, and a recording that
// low disk space stops says so in the window.
#include "echoplanR7/tests/e2e/liveroad.h"

#include "device/device.h"
#include "device/list.h"
#include "device/storage.h"
#include "device/storagelist.h"
#include "enums/catalogue.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/recording/recorder.h"
#include "session/recording/recovery.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;
using zel::param::Transaction;

// Frames stored by the current or last recording.
quint64 storedFrames(EchoplanMainWindow* window)
{
    zel::session::Session* session = e2e::sessionOf(window);
    return session && session->recorder() ? session->recorder()->storedFrames() : 0;
}

bool recorderIdle(EchoplanMainWindow* window)
{
    zel::session::Session* session = e2e::sessionOf(window);
    return session && session->recorder() && session->recorder()->isIdle();
}

struct Drive : e2e::Road
{
    QString userFolder;
    int recordings = 0;

    // Play, then frames newer than the one shown when it was asked.
    bool play(EchoplanMainWindow* window, const QString& when)
    {
        zel::session::Session* session = e2e::sessionOf(window);
        const quint64 before = session ? session->currentFrame().id() : 0;
        e2e::trigger(window, "acquisition_play");
        const bool playing = waitFor([&] { return committedState(window) == 1; });
        check(playing, when + QStringLiteral(": no Play"));
        int fresh = 0;
        quint64 seen = before;
        const bool frames = playing && waitFor([&] {
            const quint64 id = session ? session->currentFrame().id() : 0;
            if (id != seen) {
                seen = id;
                ++fresh;
            }
            return fresh >= 3;
        });
        check(frames, when + QStringLiteral(": no frame in Play"));
        return frames;
    }

    // Record until some frames are stored; false when none are.
    bool record(EchoplanMainWindow* window, const QString& when)
    {
        e2e::trigger(window, "acquisition_record");
        const bool recording = waitFor([&] { return committedState(window) == 3 && !recorderIdle(window); });
        check(recording, when + QStringLiteral(": the recording did not start"));
        const bool stored = recording && waitFor([&] { return storedFrames(window) >= 5; });
        check(stored, when + QStringLiteral(": %1 frames stored").arg(storedFrames(window)));
        return stored;
    }

    void stop(EchoplanMainWindow* window, const QString& when)
    {
        e2e::trigger(window, "acquisition_stop");
        check(waitFor([&] { return committedState(window) == 0 && recorderIdle(window); }),
              when + QStringLiteral(": no Stop"));
    }

    QStringList questions() const { return boxes.filter(QStringLiteral("question: ")); }

    // Walks the road and ends the program however far it came.
    void drive(EchoplanMainWindow* window)
    {
        walk(window);
        e2e::exitWithoutSaving(window);
        // A window that refuses to close must not keep the loop running.
        QCoreApplication::quit();
    }

    void walk(EchoplanMainWindow* window)
    {
        userFolder = QDir(home).filePath(QStringLiteral("Documents/My Echoplan Files"));
        newEmulatedFile(window);

        // Three recordings, none saved: each new take discards the one
        // before, and the one left is the file's own (held by it), never a
        // recording to recover.
        for (int i = 1; i <= 3; ++i) {
            const QString when = QStringLiteral("recording %1").arg(i);
            if (!play(window, when) || !record(window, when))
                return;
            stop(window, when);
        }
        check(questions().isEmpty(), QStringLiteral("asked: ") + questions().join('|'));
        const int takes = QDir(userFolder).entryList({QStringLiteral("*.utdata.tmp")}, QDir::Files).size();
        check(takes == 1, QStringLiteral("%1 recordings in the user folder").arg(takes));
        check(zel::session::leftoverRecordings(userFolder).isEmpty(),
              QStringLiteral("%1 leftovers in the user folder").arg(zel::session::leftoverRecordings(userFolder).size()));

        // A Save As onto a target that cannot take it: said, and the
        // session is given back.
        const QString blocked = QDir(home).filePath(QStringLiteral("blocked.utdata"));
        QDir().mkpath(blocked + QStringLiteral("/inside"));
        EchoplanMainWindow::setSavePathHook([blocked](const QString&) { return blocked; });
        boxes.clear();
        e2e::trigger(window, "file_saveAsFile");
        check(waitFor([&] { return !boxes.filter(QStringLiteral("Could not copy recording to")).isEmpty(); }),
              QStringLiteral("the failed Save As said: ") + boxes.join('|'));
        EchoplanMainWindow::setSavePathHook(nullptr);
        if (!play(window, QStringLiteral("after the failed Save As"))
            || !record(window, QStringLiteral("after the failed Save As")))
            return;

        // Low disk space on the recording's storage stops it, and says so.
        boxes.clear();
        {
            Transaction guard;
            zel::device::Storage* storage = zel::device::List::local()->storage()->internal();
            storage->available()->setValue(zel::datatype::DataSize(1e6));
        }
        check(waitFor([&] { return committedState(window) == 0 && recorderIdle(window); }),
              QStringLiteral("low disk space did not stop the recording"));
        check(waitFor([&] {
                  return !boxes.filter(QStringLiteral("Recording stopped because of very low disk space.")).isEmpty();
              }),
              QStringLiteral("the low-disk stop said: ") + boxes.join('|'));
        check(questions().isEmpty(), QStringLiteral("asked: ") + questions().join('|'));
    }
};

// A new recording saved once is stored as the window then shows it: Close
// File asks nothing.
struct FirstSave : Drive
{
    int saveQuestions = 0;

    // A command of the File menu, chosen with the mouse as the user does.
    bool chooseInFileMenu(EchoplanMainWindow* window, const char* name)
    {
        QMenuBar* bar = window->menuBar();
        QAction* file = bar->actions().value(0);
        QMenu* menu = file ? file->menu() : nullptr;
        QAction* chosen = window->actions()->action(QLatin1String(name));
        if (!menu || !chosen)
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file).center());
        if (!waitFor([menu] { return menu->isVisible(); }))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        QCoreApplication::processEvents();
        return true;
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
        if (!play(window, QStringLiteral("first take")) || !record(window, QStringLiteral("first take")))
            return;
        stop(window, QStringLiteral("first take"));

        const QString target = QDir(home).filePath(QStringLiteral("rec2.utdata"));
        EchoplanMainWindow::setSavePathHook([target](const QString&) { return target; });
        boxes.clear();
        check(chooseInFileMenu(window, "file_saveFile"), QStringLiteral("no Save File in the File menu"));
        EchoplanMainWindow::setSavePathHook(nullptr);
        check(waitFor([&] {
                  Transaction guard(true);
                  zel::config::File* file = fileOf(window);
                  return file && file->filePath() == target && file->isAnalysis();
              }),
              QStringLiteral("the recording was not saved as a data file: ") + boxes.join('|'));
        // Nothing changed since the Stop: nothing to tell about the set-up.
        check(boxes.filter(QStringLiteral("with the set-up it was recorded with")).isEmpty(),
              QStringLiteral("an unchanged take's save said: ") + boxes.join('|'));
        // The data file's views read it while the user looks at them: they
        // make their extraction cursors and measure at their cursors.
        check(waitFor([&] {
                  Transaction guard(true);
                  bool extractor = false;
                  bool measured = false;
                  for (zel::param::Param* c : e2e::sessionOf(window)->cursors()->children()) {
                      auto* cursor = dynamic_cast<zel::session::Cursor*>(c);
                      if (!cursor)
                          continue;
                      extractor = extractor
                                  || cursor->cursorType()->variantValue().toInt()
                                         == int(zel::enums::CursorType::CartesianExtractor);
                      for (zel::param::Param* p : cursor->points()->children()) {
                          auto* point = dynamic_cast<zel::session::CursorPos*>(p);
                          measured = measured || (point && point->amplitude()->variantValue().toDouble() > 0);
                      }
                  }
                  return extractor && measured;
              }),
              QStringLiteral("the saved recording's views made no extraction cursor or measured nothing"));

        EchoplanMainWindow::setSaveDialogHook([this](QDialog& dialog) {
            ++saveQuestions;
            static_cast<SaveFilesDialog&>(dialog).cancelClicked();
        });
        check(chooseInFileMenu(window, "file_closeFile"), QStringLiteral("no Close File in the File menu"));
        EchoplanMainWindow::setSaveDialogHook(nullptr);
        check(saveQuestions == 0, QStringLiteral("Close File asked about unsaved changes after the first save"));
        check(waitFor([&] { return window->fileId().isEmpty(); }), QStringLiteral("the file stayed open"));
        check(questions().isEmpty(), QStringLiteral("asked: ") + questions().join('|'));
    }
};

TEST(RecordingRoad, TheFirstSaveOfARecordingLeavesNothingToAskAbout)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    FirstSave run;
    e2e::expectRoadPasses(run);
}

TEST(RecordingRoad, RecordingsAreNeverOfferedBackAndAFailedSaveOrLowDiskIsSaid)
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
