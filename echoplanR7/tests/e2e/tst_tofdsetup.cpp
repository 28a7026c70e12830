// A TOFD set-up as an inspector makes it on the instrument panel's pages
// alone: two single-element probes on the Probe page (the new file's array
// changed, one added), the scan's type changed to TOFD on the Scan page,
// wedges given on the Wedge page, the wave mode chosen on the Scan page.
// Before each piece is in place the page that holds it marks the row to mend
// with its reason (the array's scan given the single-element probe too);
// once all are, Play starts.
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/instrumentpanel/paramlistview.h"
#include "echoplanR7/instrumentpanel/probeparamlistview.h"
#include "echoplanR7/instrumentpanel/scanparamlistview.h"
#include "echoplanR7/instrumentpanel/wedgeparamlistview.h"
#include "echoplanR7/shell/startup.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/scans/scanlist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "paramsys/leaf.h"
#include "paramsys/model.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>

using zel::param::Model;
using zel::param::Transaction;

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;

// Every dialog accepted as it opens; the Add dialog's choice is a new
// single-element probe.
class Answers : public e2e::AcceptingDialogs
{
public:
    int exec(QDialog& dialog) override
    {
        dialog.show();
        if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
            for (const QString& item : input->comboBoxItems()) {
                if (item.contains(QLatin1String("Mono Circular")) && !item.startsWith(QLatin1String("Copy")))
                    input->setTextValue(item);
            }
        }
        return QDialog::Accepted;
    }
};

// The leaf a row shows, its interface companion's owner for a "_ui" row.
QString leafName(const QModelIndex& index)
{
    auto* p = index.data(Model::ParamRole).value<zel::param::Param*>();
    if (!p)
        return QString();
    Transaction guard(true);
    QString name = p->objectName();
    if (name.endsWith(QLatin1String("_ui")))
        name.chop(3);
    return name;
}

// The value cell of the page's row that shows the leaf of that name.
QModelIndex rowOf(ParamListView* page, const QString& name, const QModelIndex& parent = QModelIndex())
{
    QAbstractItemModel* m = page->paramTreeView()->model();
    if (m->canFetchMore(parent))
        m->fetchMore(parent);
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex first = m->index(row, 0, parent);
        if (leafName(first) == name)
            return m->index(row, 1, parent);
        const QModelIndex below = rowOf(page, name, first);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// What the page marks on that row: empty when the row is valid.
QString markOf(ParamListView* page, const QString& name)
{
    const QModelIndex index = rowOf(page, name);
    if (!index.isValid())
        return QStringLiteral("<no row %1>").arg(name);
    if (index.data(Model::ValidRole).toBool())
        return QString();
    const QString reason = index.data(Model::InvalidReasonRole).toString();
    return reason.isEmpty() ? QStringLiteral("<marked>") : reason;
}

// Chooses on the page's row the entry whose text starts with `text`, as
// its combo box does.
bool choose(ParamListView* page, const QString& name, const QString& text)
{
    const QModelIndex index = rowOf(page, name);
    auto* leaf = qobject_cast<zel::param::Leaf*>(index.data(Model::ParamRole).value<zel::param::Param*>());
    if (!leaf)
        return false;
    QVariant value;
    {
        Transaction guard(true);
        for (const auto& choice : leaf->choices(false)) {
            if (choice.name.startsWith(text) && !value.isValid())
                value = choice.value;
        }
    }
    return value.isValid() && page->paramTreeView()->model()->setData(index, value);
}

template <class Page> Page* pageOf(EchoplanMainWindow* window)
{
    return window->instrumentDock() ? window->instrumentDock()->findChild<Page*>() : nullptr;
}

struct Drive
{
    QStringList failures;
    QStringList steps;
    bool played = false;

    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }
    // A page rebuilds its rows and marks after the change has committed:
    // each expectation waits for the page to show it.
    void expectMark(ParamListView* page, const QString& leaf, const QString& part)
    {
        QString mark;
        const bool shown = waitFor([&] {
            mark = markOf(page, leaf);
            return !mark.isEmpty() && mark.contains(part);
        });
        check(shown, QStringLiteral("%1 on %2: \"%3\", not \"%4\"").arg(leaf, page->objectName(), mark, part));
    }
    void expectClear(ParamListView* page, const QString& leaf)
    {
        QString mark;
        const bool shown = waitFor([&] {
            mark = markOf(page, leaf);
            return mark.isEmpty();
        });
        check(shown, QStringLiteral("%1 on %2 marked: %3").arg(leaf, page->objectName(), mark));
    }

    void drive(EchoplanMainWindow* window)
    {
        window->actions()->action(QStringLiteral("file_newFile"))->trigger();
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] {
                  Transaction guard(true);
                  zel::config::File* file = fileOf(window);
                  if (!file)
                      return false;
                  for (const auto& choice : file->config()->inspection()->device()->choices(true)) {
                      if (choice.value.toString().startsWith(QLatin1String("emu-")))
                          device = choice.value.toString();
                  }
                  return !device.isEmpty();
              }),
            QStringLiteral("no emulated device offered"));
        {
            Transaction guard;
            if (zel::config::File* file = fileOf(window))
                file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        auto* probes = pageOf<ProbeParamListView>(window);
        auto* wedges = pageOf<WedgeParamListView>(window);
        auto* scans = pageOf<ScanParamListView>(window);
        check(probes && wedges && scans, QStringLiteral("no probe, wedge or scan page"));
        if (!probes || !wedges || !scans)
            return;

        // The new file's array becomes a single-element probe, and the Add
        // dialog gives a second one.
        check(choose(probes, QStringLiteral("userType"), QStringLiteral("Mono Circular")),
            QStringLiteral("no single-element probe type"));
        check(waitFor([&] { return probes->title().contains(QLatin1String("Mono Circular")); }),
            QStringLiteral("the probe is not single-element: ") + probes->title());
        // The sectorial scan still selects it: the Scan page says why it
        // cannot, the Probe page keeps the probe's type unmarked.
        expectMark(scans, QStringLiteral("probeNameTx"),
            QStringLiteral("Incompatible Probe Selected. Phased-array scans require phased-array probes."));
        expectClear(probes, QStringLiteral("userType"));
        probes->addButton()->click();
        check(waitFor([&] { return probes->names().size() == 2; }), QStringLiteral("no probe added"));
        // Both keep the array's element size, no crystal's: the inspector
        // gives them a conventional probe's 6.35 mm crystal.
        {
            Transaction guard;
            for (zel::param::Param* each : fileOf(window)->config()->probes()->children())
                static_cast<zel::config::Probe*>(each)->elementSizeDim1()->setValue(6.35);
        }

        // The scan becomes TOFD: it takes the two probes, which stand on no
        // wedge, and the Scan page says so on both selections.
        check(choose(scans, QStringLiteral("userType"), QStringLiteral("TOFD")), QStringLiteral("no TOFD type"));
        check(waitFor([&] { return scans->title().endsWith(QLatin1String("TOFD")); }),
            QStringLiteral("the scan is not TOFD: ") + scans->title());
        expectMark(scans, QStringLiteral("probeNameTx"), QStringLiteral("TOFD probes must be on wedges."));
        expectMark(scans, QStringLiteral("probeNameRx"), QStringLiteral("TOFD probes must be on wedges."));
        steps << QStringLiteral("TOFD");

        // Angular wedges under both probes; the Wedge page marks the type
        // it asks for.
        for (int i = 0; i < 2; ++i) {
            if (i > 0)
                wedges->rightButton()->click();
            check(waitFor([&] { return wedges->title().startsWith(QStringLiteral("W%1").arg(i + 1)); }),
                QStringLiteral("no wedge %1: ").arg(i + 1) + wedges->title());
            expectMark(wedges, QStringLiteral("type"), QStringLiteral("TOFD probes must be on wedges."));
            check(choose(wedges, QStringLiteral("type"), QStringLiteral("Angular")),
                QStringLiteral("no angular wedge %1").arg(i + 1));
            check(waitFor([&] { return wedges->title().endsWith(QLatin1String("Angular")); }),
                QStringLiteral("wedge %1 is not angular: ").arg(i + 1) + wedges->title());
            expectClear(wedges, QStringLiteral("type"));
        }
        expectClear(scans, QStringLiteral("probeNameTx"));
        expectClear(scans, QStringLiteral("probeNameRx"));
        // The new wedges give their refracted angle in shear waves: with
        // longitudinal waves the beam would not enter the part.
        expectMark(scans, QStringLiteral("waveMode"), QStringLiteral("the refracted beam doesn't penetrate material."));
        steps << QStringLiteral("wedges");

        check(choose(scans, QStringLiteral("waveMode"), QStringLiteral("SW")), QStringLiteral("no shear waves"));
        expectClear(scans, QStringLiteral("waveMode"));
        steps << QStringLiteral("wave mode");

        window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
        played = waitFor([&] { return committedState(window) == 1; });
        window->actions()->action(QStringLiteral("acquisition_stop"))->trigger();
        check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));

        e2e::exitWithoutSaving(window);
    }
};

TEST(TofdSetUp, ThePagesMarkEachMissingPieceAndAFinishedSetUpPlays)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    Answers answers;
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
    char program[] = "echoplan";
    char force[] = "--force";
    char* argv[] = { program, force, nullptr };
    int argc = 2;
    const int code = zel::shell::runEchoplan(argc, argv, [&run](EchoplanMainWindow* window) { run.drive(window); });
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setMessageRecorder({});
    zel::gui::MessageBox::setQuestionHook({});
    EchoplanMainWindow::setSaveDialogHook(nullptr);

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join('\n') + QStringLiteral("\n") + boxes.join('\n'));
    EXPECT_EQ(run.steps.size(), 3);
    EXPECT_TRUE(run.played) << qPrintable(boxes.join('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
