// The set-up commands of the Scan, Probe and Part pages while the emulated
// device plays, is paused or is stopped. Stopped, each adds, removes,
// duplicates or changes the kind of an item. Live, a change the device
// takes only while idle is refused with that reason and the set-up stays as
// it was; one it takes live restarts it. Either way the program
// goes on and the device delivers frames again.
#include "paneldialogs.h"
#include "sessionfixture.h"

#include "commonUI/dialogs/commondialog.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/weld.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "enums/catalogue.h"
#include "paramsys/paramlist.h"
#include "ylib/messagebox.h"

#include <QInputDialog>

#include <functional>

namespace {

using namespace sessiontest;
using zel::gui::CommonDialog;
using zel::gui::MessageBox;

const char* const kSlot = "1executePipelineLive(zel::session::Frame)";

// What a command changed, read back after it: the classes of a list's
// items (their names come from a program-wide counter), or one leaf's text.
using Reading = std::function<QString(config::File*)>;

Reading classesReading(param::ParamList* (*list)(config::Config*))
{
    return [list](config::File* file) {
        Transaction guard(true);
        QStringList classes;
        for (const param::Param* p : list(file->config())->children())
            classes << p->className();
        return classes.join(QLatin1Char(','));
    };
}

param::ParamList* scansOf(config::Config* c)
{
    return c->scans();
}

param::ParamList* probesOf(config::Config* c)
{
    return c->probes();
}

const char* const kRefusedLive = "cannot change crucial settings while session is active";

// Sets one leaf as its row on a page does: one transaction, validated and
// committed, its refusal shown with the reason.
template <class F>
bool commit(F set)
{
    Transaction guard;
    set();
    QString reason = QStringLiteral("");
    const bool valid = Transaction::Validate(reason);
    const bool done = Transaction::finish() && valid;
    if (!done)
        MessageBox::warning(reason);
    return done;
}

class LiveSetup : public SessionFixture
{
public:
    // For the commands of the table.
    // Answers the add dialog with `choice`, or with its first item.
    void answerChoice(const QString& choice)
    {
        mDialogs.run = [choice](QDialog& dialog) {
            auto& input = static_cast<QInputDialog&>(dialog);
            const QString picked = choice.isEmpty() ? input.comboBoxItems().value(0) : choice;
            if (!input.comboBoxItems().contains(picked))
                return int(QDialog::Rejected);
            input.setTextValue(picked);
            return int(QDialog::Accepted);
        };
    }
    QString firstItem(param::ParamList* list)
    {
        Transaction guard(true);
        return list->children().first()->objectName();
    }
    QString lastItem(param::ParamList* list)
    {
        Transaction guard(true);
        return list->children().last()->objectName();
    }
    QString uiNameOf(param::ParamList* list, int i)
    {
        Transaction guard(true);
        return list->children().at(i)->uiNameLong();
    }

    paneltest::PanelDialogs mDialogs;
};

struct Command
{
    const char* page;
    const char* what;
    // Run while stopped, before the state of the case: what the command
    // needs (a second item to remove).
    std::function<void(LiveSetup&, config::File*)> prepare;
    // Runs the command; false when it was refused.
    std::function<bool(LiveSetup&, config::File*)> run;
    Reading reading;
    // The reason a refusal live gives; null for the device's own.
    const char* liveReason = nullptr;
    // Taken live: the device is stopped, set up anew and started (and
    // paused) again under it.
    bool takenLive = false;
};

struct StateCase
{
    const char* name;
    enums::UserState::E state;
};

TEST_F(LiveSetup, EveryPageCommandWorksInPlayPauseAndStop)
{
    using ScanType = enums::Scan::UserType;
    using ProbeType = enums::Probe::UserType;
    const auto addScan = [](const char* label) {
        return [label](LiveSetup& t, config::File* file) {
            t.answerChoice(QString::fromLatin1(label));
            return !CommonDialog::addScan(nullptr, file->objectName()).isEmpty();
        };
    };
    const Command commands[] = {
        { "Scan", "add a linear scan", nullptr, addScan("New Linear PE Scan"), classesReading(scansOf) },
        { "Scan", "add a sectorial scan", nullptr, addScan("New Sectorial PE Scan"), classesReading(scansOf) },
        { "Scan", "duplicate", nullptr,
          [](LiveSetup& t, config::File* file) {
              t.answerChoice(QStringLiteral("Copy %1").arg(t.uiNameOf(file->config()->scans(), 0)));
              return !CommonDialog::addScan(nullptr, file->objectName()).isEmpty();
          },
          classesReading(scansOf) },
        { "Scan", "remove",
          [](LiveSetup& t, config::File* file) {
              t.answerChoice(QStringLiteral("New Linear PE Scan"));
              ASSERT_FALSE(CommonDialog::addScan(nullptr, file->objectName()).isEmpty());
          },
          [](LiveSetup& t, config::File* file) {
              t.mDialogs.answers = { QMessageBox::Yes };
              return CommonDialog::deleteScan(nullptr, file->objectName(), t.firstItem(file->config()->scans()));
          },
          classesReading(scansOf) },
        { "Scan", "change kind", nullptr,
          [](LiveSetup&, config::File* file) {
              return commit([&] {
                  auto* scan = static_cast<config::Scan*>(file->config()->scans()->children().first());
                  scan->userType()->setValue(ScanType::Value(ScanType::LinearPE));
              });
          },
          [](config::File* file) {
              Transaction guard(true);
              return static_cast<config::Scan*>(file->config()->scans()->children().first())
                  ->userType()->value().toUiString();
          } },
        { "Probe", "add", nullptr,
          [](LiveSetup& t, config::File* file) {
              t.answerChoice(QString());
              return !CommonDialog::addProbe(nullptr, file->objectName()).isEmpty();
          },
          classesReading(probesOf) },
        { "Probe", "duplicate", nullptr,
          [](LiveSetup& t, config::File* file) {
              t.answerChoice(QStringLiteral("Copy %1").arg(t.uiNameOf(file->config()->probes(), 0)));
              return !CommonDialog::addProbe(nullptr, file->objectName()).isEmpty();
          },
          classesReading(probesOf) },
        { "Probe", "remove",
          [](LiveSetup& t, config::File* file) {
              t.answerChoice(QStringLiteral("Copy %1").arg(t.uiNameOf(file->config()->probes(), 0)));
              ASSERT_FALSE(CommonDialog::addProbe(nullptr, file->objectName()).isEmpty());
          },
          [](LiveSetup& t, config::File* file) {
              t.mDialogs.answers = { QMessageBox::Yes };
              return CommonDialog::deleteProbe(nullptr, file->objectName(), t.lastItem(file->config()->probes()));
          },
          classesReading(probesOf) },
        { "Probe", "change kind", nullptr,
          [](LiveSetup&, config::File* file) {
              return commit([&] {
                  auto* probe = static_cast<config::Probe*>(file->config()->probes()->children().first());
                  probe->userType()->setValue(ProbeType::Value(ProbeType::PhasedArray2D));
              });
          },
          [](config::File* file) {
              Transaction guard(true);
              return static_cast<config::Probe*>(file->config()->probes()->children().first())
                  ->userType()->value().toUiString();
          },
          // Live, the probe's own check of the kind speaks first.
          "\"Phased-Array 2D\" is an invalid value" },
        { "Part", "change geometry", nullptr,
          [](LiveSetup&, config::File* file) {
              return commit([&] {
                  file->config()->part()->geometry()->setValue(
                      enums::Part::Geometry::Value(enums::Part::Geometry::OutsidePipe));
              });
          },
          [](config::File* file) {
              Transaction guard(true);
              return file->config()->part()->geometry()->value().toUiString();
          } },
        { "Part", "change weld kind", nullptr,
          [](LiveSetup&, config::File* file) {
              return commit([&] {
                  file->config()->part()->weld()->weldType()->setValue(
                      enums::Weld::Type::Value(enums::Weld::Type::DoubleV));
              });
          },
          [](config::File* file) {
              Transaction guard(true);
              return file->config()->part()->weld()->className();
          } },
        { "Part", "change thickness", nullptr,
          [](LiveSetup&, config::File* file) {
              return commit([&] { file->config()->part()->thickness()->setValue(datatype::Length(31.0)); });
          },
          [](config::File* file) {
              Transaction guard(true);
              return file->config()->part()->thickness()->contentsString();
          },
          nullptr, true },
    };
    const StateCase states[] = {
        { "Stop", enums::UserState::Stop },
        { "Play", enums::UserState::Play },
        { "Pause", enums::UserState::Pause },
    };
    int n = 0;
    for (const StateCase& state : states) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(state.name) + ": " + command.page + " page, " + command.what);
            config::File* file = openFile(QStringLiteral("live%1").arg(++n));
            session::Session* s = sessionOf(file);
            FakeView view;
            ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
            if (command.prepare)
                command.prepare(*this, file);
            const QString before = command.reading(file);
            // Paused as an inspector pauses: after playing.
            if (state.state != enums::UserState::Stop) {
                ASSERT_TRUE(setUserState(file, enums::UserState::Play));
                ASSERT_TRUE(waitUntil([&] { return !view.ids().empty(); }, 10000));
            }
            ASSERT_TRUE(setUserState(file, state.state));

            mDialogs.boxes.clear();
            const bool done = command.run(*this, file);
            const QString after = command.reading(file);
            const bool taken = state.state == enums::UserState::Stop || command.takenLive;
            if (taken) {
                EXPECT_TRUE(done);
                EXPECT_NE(after, before);
                EXPECT_TRUE(mDialogs.boxes.isEmpty());
            } else {
                EXPECT_FALSE(done);
                EXPECT_EQ(after, before);
                ASSERT_EQ(mDialogs.boxes.size(), 1);
                const char* reason = command.liveReason ? command.liveReason : kRefusedLive;
                // In the box's own text, not only behind Show Details.
                EXPECT_TRUE(mDialogs.boxes[0].text.contains(QLatin1String(reason)))
                    << mDialogs.boxes[0].text.toStdString() << " / " << mDialogs.boxes[0].detail.toStdString();
            }
            EXPECT_EQ(file->config()->userState()->value().value(), state.state);

            // The device goes on: playing (again, after a pause) it delivers
            // frames; stopped it rests.
            if (state.state != enums::UserState::Stop) {
                ASSERT_TRUE(setUserState(file, enums::UserState::Play));
                const size_t seen = view.ids().size();
                EXPECT_TRUE(waitUntil([&] { return view.ids().size() >= seen + 3; }, 10000));
            }
            ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
            EXPECT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
            s->disconnectFrameReceiver(&view, kSlot);
            Transaction guard;
            files()->removeChild(file);
        }
    }
}

} // namespace
