// What the end-to-end tests share: waiting on a condition with the event
// loop running, a main window's file and its committed state, and the start
// of a test program that drives the real application.
#pragma once

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/instrumentpanel/treeitemtype.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetdrag.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/startup.h"
#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "paramsys/transaction.h"
#include "testsupport/threadsatexit.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDockWidget>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <dlfcn.h>
#include <functional>
#include <memory>

namespace e2e {

inline bool waitFor(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The user's answer to every dialog of ours: shown, then accepted.
class AcceptingDialogs : public zel::gui::DialogProvider
{
public:
    int exec(QDialog& dialog) override
    {
        dialog.show();
        return QDialog::Accepted;
    }
};

inline zel::config::File* fileOf(EchoplanMainWindow* window)
{
    return SaveFilesDialog::fileById(window->fileId());
}

inline int committedState(EchoplanMainWindow* window)
{
    zel::param::Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? int(file->config()->userState()->committedState()) : -1;
}

// The first emulated unit the new file's inspection page offers; empty while
// it offers none.
inline QString emulatedDeviceOffered(EchoplanMainWindow* window)
{
    zel::param::Transaction guard(true);
    zel::config::File* file = fileOf(window);
    if (!file)
        return QString();
    QString device;
    for (const auto& choice : file->config()->inspection()->device()->choices(true)) {
        if (choice.value.toString().startsWith(QLatin1String("emu-")))
            device = choice.value.toString();
    }
    return device;
}

inline Sheet* currentSheet(EchoplanMainWindow* window)
{
    auto* tabs = qobject_cast<MainTabWidget*>(window->tabWidget());
    return tabs ? tabs->currentSheet() : nullptr;
}

// Drags the built-in layout whose name ends with `suffix` (" S/A") from the
// views tree onto the first pane of the current sheet, as the inspector
// does (onto its first pane that `onto` takes, when given); its name, or why
// it could not.
inline bool dropStandardLayout(EchoplanMainWindow* window, const QString& suffix, QString& said,
                               const std::function<bool(EpChildSheet*)>& onto = {})
{
    auto* tree = window->instrumentDock() ? window->instrumentDock()->findChild<ViewsAndExtractionsTreeView*>()
                                          : nullptr;
    Sheet* sheet = currentSheet(window);
    if (!tree || !sheet) {
        said = QStringLiteral("no views tree or sheet");
        return false;
    }
    QTreeWidgetItem* chosen = nullptr;
    // The tree lists the file's layouts once it has read them.
    waitFor(
        [&] {
            for (QTreeWidgetItemIterator it(tree); *it && !chosen; ++it) {
                if ((*it)->type() == TreeItemStandardLayout && (*it)->text(0).endsWith(suffix))
                    chosen = *it;
            }
            return chosen != nullptr;
        },
        10000);
    EpChildSheet* pane = nullptr;
    for (EpChildSheet* leaf : sheet->findChildren<EpChildSheet*>()) {
        if (leaf->isLeaf() && !pane && (!onto || onto(leaf)))
            pane = leaf;
    }
    if (!chosen || !pane) {
        said = chosen ? QStringLiteral("no pane") : QStringLiteral("no built-in layout ending with ") + suffix;
        return false;
    }
    said = chosen->text(0);
    tree->setCurrentItem(chosen);
    std::unique_ptr<QMimeData> data(tree->model()->mimeData({tree->selectionModel()->currentIndex()}));
    // A synthesised drop has no source: the tree is it.
    SheetDrag::setSourceResolver([tree](const QDropEvent&) -> QObject* { return tree; });
    // As a drag does: the pane takes the drag on entering, then the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(pane, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    if (enter.isAccepted())
        QCoreApplication::sendEvent(pane, &drop);
    SheetDrag::setSourceResolver({});
    if (!enter.isAccepted() || !drop.isAccepted()) {
        said = enter.isAccepted() ? QStringLiteral("the drop was refused") : QStringLiteral("the pane refused the drag");
        return false;
    }
    return true;
}

// Runs the real program in `home` on the sample data `samples`, every
// dialog accepted, its message boxes kept in `boxes` and its questions
// answered with `answer` where offered; `drive` gets the first window.
// The program's exit code.
inline int runInHome(const QTemporaryDir& home, const char* samples, QStringList& boxes,
    QMessageBox::StandardButton answer, const std::function<void(EchoplanMainWindow*)>& drive)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", samples);
    AcceptingDialogs answers;
    zel::gui::DialogProvider::setInstance(&answers);
    zel::gui::MessageBox::setMessageRecorder(
        [&boxes](const zel::gui::MessageBox::Recorded& m) { boxes << m.title + QStringLiteral(": ") + m.text; });
    zel::gui::MessageBox::setQuestionHook([&boxes, answer](const QString& text, const QString&,
                                              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
        boxes << QStringLiteral("question: ") + text;
        return (buttons & answer) ? answer : QMessageBox::Ok;
    });
    char program[] = "echoplan";
    char force[] = "--force";
    char* argv[] = {program, force, nullptr};
    int argc = 2;
    const int code = zel::shell::runEchoplan(argc, argv, drive);
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setMessageRecorder({});
    zel::gui::MessageBox::setQuestionHook({});
    EchoplanMainWindow::setSaveDialogHook(nullptr);
    return code;
}

// Exit, leaving the files' unsaved work unsaved: the road ends as the user
// who answers "Don't save" would end it.
inline void exitWithoutSaving(EchoplanMainWindow* window)
{
    EchoplanMainWindow::setSaveDialogHook(
        [](QDialog& dialog) { static_cast<SaveFilesDialog&>(dialog).ignoreClicked(); });
    window->actions()->action(QStringLiteral("file_closeApp"))->trigger();
}

// The program makes its own application object, on the display when there
// is one.
inline int runTests(int argc, char** argv)
{
    testsupport::endThreadsBeforeTheLeakCheck();
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Keeps Mesa's driver loaded until the leak check at exit has run.
    if (!dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE))
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    testsupport::TbbWorkers workers;
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    workers.endWorkers();
    return code;
}

} // namespace e2e
