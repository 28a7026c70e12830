// The program used the ordinary way writes no error line: a new file on the
// emulated device, each scan kind chosen on the Scan page, the probe's
// frequency changed on the Probe page, every row of the pages read as they
// are shown, the summary on the sheet, and Play and Stop where the set-up
// allows it.
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/instrumentpanel/paramlistview.h"
#include "echoplanR7/instrumentpanel/probeparamlistview.h"
#include "echoplanR7/instrumentpanel/scanparamlistview.h"
#include "echoplanR7/shell/startup.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "paramsys/leaf.h"
#include "paramsys/model.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

using zel::param::Model;
using zel::param::Transaction;

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;

template <class Page> Page* pageOf(EchoplanMainWindow* window)
{
    return window->instrumentDock() ? window->instrumentDock()->findChild<Page*>() : nullptr;
}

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

// Every row of the page opened and its texts read, as the page shows them;
// the value cell of the row that shows the leaf `wanted`, if any.
QModelIndex readRows(ParamListView* page, const QString& wanted = QString(), const QModelIndex& parent = QModelIndex())
{
    QAbstractItemModel* m = page->paramTreeView()->model();
    if (m->canFetchMore(parent))
        m->fetchMore(parent);
    QModelIndex found;
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex first = m->index(row, 0, parent);
        const QModelIndex value = m->index(row, 1, parent);
        first.data(Qt::DisplayRole);
        value.data(Qt::DisplayRole);
        value.data(Model::InvalidReasonRole);
        if (auto* leaf = qobject_cast<zel::param::Leaf*>(value.data(Model::ParamRole).value<zel::param::Param*>())) {
            Transaction guard(true);
            leaf->contentsString();
            if (leaf->isEnumerable())
                leaf->choices(true);
        }
        if (!found.isValid() && !wanted.isEmpty() && leafName(first) == wanted)
            found = value;
        const QModelIndex below = readRows(page, wanted, first);
        if (!found.isValid())
            found = below;
    }
    if (!parent.isValid()) {
        page->paramTreeView()->expandAll();
        page->grab();
    }
    return found;
}

struct Drive
{
    QStringList failures;
    QStringList kinds;

    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }

    // Sets the row's leaf to the choice of that value, as its editor does.
    // A page rebuilds its rows after each committed change: the row is
    // waited for.
    bool setRow(ParamListView* page, const QString& name, const QVariant& value)
    {
        QModelIndex index;
        waitFor([&] { return (index = readRows(page, name)).isValid(); });
        return index.isValid() && page->paramTreeView()->model()->setData(index, value);
    }

    void playAndStop(EchoplanMainWindow* window)
    {
        window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
        if (waitFor([&] { return committedState(window) == 1; }, 3000)) {
            QTest::qWait(300);
            window->actions()->action(QStringLiteral("acquisition_stop"))->trigger();
            check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));
        }
    }

    void drive(EchoplanMainWindow* window)
    {
        window->actions()->action(QStringLiteral("file_newFile"))->trigger();
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }),
            QStringLiteral("no emulated device offered"));
        {
            Transaction guard;
            if (zel::config::File* file = fileOf(window))
                file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        auto* probes = pageOf<ProbeParamListView>(window);
        auto* scans = pageOf<ScanParamListView>(window);
        check(probes && scans, QStringLiteral("no probe or scan page"));
        if (!probes || !scans)
            return;
        // The summary shows every scan's filters while they change.
        QString said;
        check(e2e::dropStandardLayout(window, QStringLiteral("3D/Summary"), said), said);
        readRows(scans);
        playAndStop(window);

        QList<QVariant> types;
        {
            const QModelIndex index = readRows(scans, QStringLiteral("userType"));
            auto* leaf = qobject_cast<zel::param::Leaf*>(index.data(Model::ParamRole).value<zel::param::Param*>());
            check(leaf, QStringLiteral("no scan type row"));
            if (!leaf)
                return;
            Transaction guard(true);
            for (const auto& choice : leaf->choices(false))
                types << choice.value;
        }
        for (const QVariant& type : types) {
            check(setRow(scans, QStringLiteral("userType"), type), QStringLiteral("scan type ") + type.toString());
            QTest::qWait(200);
            kinds << scans->title();
            readRows(scans);
            readRows(probes);
            // The row edits the frequency in the unit it shows, MHz.
            for (double megahertz : {2.25, 10.0}) {
                check(setRow(probes, QStringLiteral("frequency"), megahertz),
                    QStringLiteral("frequency on ") + probes->title());
                QTest::qWait(100);
                readRows(probes);
                readRows(scans);
            }
            playAndStop(window);
            readRows(scans);
        }
        // The probe takes each type the Probe page offers.
        QList<QVariant> probeTypes;
        {
            const QModelIndex index = readRows(probes, QStringLiteral("userType"));
            auto* leaf = qobject_cast<zel::param::Leaf*>(index.data(Model::ParamRole).value<zel::param::Param*>());
            check(leaf, QStringLiteral("no probe type row"));
            if (leaf) {
                Transaction guard(true);
                for (const auto& choice : leaf->choices(false))
                    probeTypes << choice.value;
            }
        }
        for (const QVariant& type : probeTypes) {
            check(setRow(probes, QStringLiteral("userType"), type), QStringLiteral("probe type ") + type.toString());
            QTest::qWait(200);
            readRows(probes);
            readRows(scans);
        }

        // A second scan and a second probe are added, the probe removed
        // again, then the second scan.
        scans->addButton()->click();
        check(waitFor([&] { return scans->names().size() == 2; }), QStringLiteral("no scan added"));
        readRows(scans);
        probes->addButton()->click();
        check(waitFor([&] { return probes->names().size() == 2; }), QStringLiteral("no probe added"));
        readRows(probes);
        readRows(scans);
        probes->deleteButton()->click();
        QTest::qWait(300);
        readRows(probes);
        readRows(scans);
        playAndStop(window);
        scans->deleteButton()->click();
        QTest::qWait(300);
        readRows(scans);
        playAndStop(window);
        e2e::exitWithoutSaving(window);
    }
};

TEST(OrdinaryUse, NewFileScanKindsProbeFrequencyAndPlayWriteNoErrorLine)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QStringList boxes;

    // Warnings and errors go to the standard error: keep what the program writes.
    const QString logPath = home.filePath(QStringLiteral("errors.txt"));
    std::fflush(stderr);
    const int savedErr = dup(2);
    FILE* log = std::fopen(qPrintable(logPath), "w");
    ASSERT_NE(log, nullptr);
    dup2(fileno(log), 2);

    Drive run;
    const int code = e2e::runInHome(home, SESSION_SAMPLE_DIR, boxes, QMessageBox::No,
        [&run](EchoplanMainWindow* window) { run.drive(window); });

    std::fflush(stderr);
    dup2(savedErr, 2);
    close(savedErr);
    std::fclose(log);

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join(QLatin1Char(10)) + QLatin1Char(10) + boxes.join(QLatin1Char(10)));
    EXPECT_GE(run.kinds.size(), 4) << qPrintable(run.kinds.join('\n'));
    QFile logFile(logPath);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    QStringList errors;
    for (const QByteArray& line : logFile.readAll().split('\n')) {
        if (line.startsWith("ERROR") || line.startsWith("FATAL"))
            errors << QString::fromLocal8Bit(line);
    }
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
