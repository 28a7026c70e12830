// Opening configuration and data files, new files for a target product and
// the recent-file lists of the window.
#include "echoplanR7/echoplanmainwindow.h"

#include "dorvutils/catchall.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "commonUI/widgets/inputdialog.h"
#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configproductid.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "dorvutils/storage.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"
#include "ylib/dialogprovider.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"
#include "ylib/versioncheckscope.h"
#include "ylib/versionexception.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

using zel::param::Transaction;

namespace {

// Takes a path or a chosen product through to a file shown in a window. openFile turns away
// missing and already listed paths and picks the window, loadFile does the version check, the load
// and the display, and newFile builds a fresh configuration instead. The files sit in one
// parameter list that the windows share, so it is read and changed inside Transaction scopes,
// while a window knows its file by id. That id must be set before showStoredFile runs, which looks
// the file up by it. Recent lists, last directory and last product go through the program
// settings.
std::function<void(const QString&)> sLoadedFileHook;

// QSettings cannot be copied, so the object made by programSettings() is passed straight through.
// Separate objects on one store see each other's changes within the process, which is why callers
// can open their own.
QSettings settingsStore()
{
    return zel::programSettings();
}

zel::param::ParamList* fileList()
{
    // The cast is unchecked. Callers hold a Transaction while they walk or change the children.
    return static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
}

void postCritical(const QString& text, const QString& title = QString(), const QString& detail = QString())
{
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, text, title, detail);
}

// The same file when both exist (a symlink or another spelling reaches one
// storage), else the same absolute path.
bool samePath(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath() is empty for a path that does not exist, so two different missing files
    // would compare equal without this test.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Puts a path at the front of a stored list and cuts the list to `count`. With a count of 3,
// adding b to (a, b, c) gives (b, a, c), and adding d after that gives (d, b, a).
void addToList(const char* key, const QString& path, int count)
{
    QSettings settings = settingsStore();
    QStringList list = settings.value(QLatin1String(key)).toStringList();
    // Removed before it is prepended, so a path opened again moves to the front instead of
    // standing twice. The match is on the exact text.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > count)
        list.removeLast();
    settings.setValue(QLatin1String(key), list);
}

// Shows the entries of `list` on the actions; the rest are hidden.
int showEntries(const QStringList& list, const QList<QAction*>& actions)
{
    const int n = qMin(list.size(), actions.size());
    for (int k = 0; k < n; ++k) {
        // The text carries just the file name, with the number as its shortcut key: the first
        // entry reads "&1 weld.utdata". The full path travels in the action's data, where the
        // slots for recent entries read it back.
        actions[k]->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(list[k]).fileName()));
        actions[k]->setData(list[k]);
        actions[k]->setVisible(true);
    }
    // With 2 entries and 5 actions, actions 2 to 4 are hidden. Their old text and data stay until
    // an entry is shown on them again.
    for (int k = n; k < actions.size(); ++k)
        actions[k]->setVisible(false);
    return n;
}

} // namespace

void EchoplanMainWindow::setLoadedFileHook(std::function<void(const QString&)> hook)
{
    // One hook serves all windows of the program, and a new one replaces the last. An empty
    // function switches it off, as loadFile tests it before the call.
    sLoadedFileHook = std::move(hook);
}

QString EchoplanMainWindow::askOpenFileName(const QString& caption, const QString& startPath, const QString& filter)
{
    return zel::gui::DialogProvider::instance()->getOpenFileName(this, caption, startPath, filter);
}

void EchoplanMainWindow::slotOpenFile()
{
    // The body is wrapped because an exception must not travel out of a slot into Qt's event
    // handling.
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotOpenFile"), [this] {
        QSettings settings = settingsStore();
        const QString start =
            settings.value(QStringLiteral("lastdirectory"), qApp->property("MyFilesPath").toString()).toString();
        const QString filter = tr("Orvane files (*.utcfg *.utdata)") + QStringLiteral(";;") + tr("Config files (*.utcfg)")
                               + QStringLiteral(";;") + tr("Data files (*.utdata)") + QStringLiteral(";;")
                               + tr("Session files (*.utsession)");
        const QString answer = askOpenFileName(tr("Open File"), start, filter);
        if (answer.isEmpty())
            return;
        // Stored before the existence check, so the next dialog starts in the chosen folder even
        // when the typed name does not exist.
        settings.setValue(QStringLiteral("lastdirectory"), QFileInfo(answer).absolutePath());
        if (!QFileInfo::exists(answer))
            return;
        // The suffix alone decides the route: a session goes to loadSession, which may open
        // several files, and other names are opened as a single file.
        if (answer.endsWith(QLatin1String(".utsession")))
            loadSession(answer);
        else
            openFile(answer);
    });
}

void EchoplanMainWindow::slotOpenRecentFile()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotOpenRecentFile"), [this] {
        // sender() is valid just while the slot runs, and the lambda runs within it. Called
        // directly, with no action behind it, the slot does nothing.
        if (auto* entry = qobject_cast<QAction*>(sender()))
            openFile(entry->data().toString());
    });
}

// Returns true when the file is open and shown, here or in a new window. loadSession relies on
// this to stop at the first file that fails.
bool EchoplanMainWindow::openFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        postCritical(tr("File %1 not found.").arg(path));
        // The path may have come from the recent list, and the refresh drops entries whose file is
        // gone.
        updateRecentFileActions();
        return false;
    }
    if (isFileOpen(path)) {
        postCritical(tr("File %1 or a file with the same name is already opened.").arg(path));
        return false;
    }
    // A window holds one file. An empty window takes this one itself, otherwise a new window is
    // made for it.
    if (currentFileId().isEmpty())
        return loadFile(path);
    EchoplanMainWindowContainer* container = EchoplanMainWindowContainer::instance();
    EchoplanMainWindow* window = container->createMainWindow(QString());
    if (window->loadFile(path))
        return true;
    // Set before the close: this window never got its file, so there is nothing to ask the user
    // about.
    window->setSaveQuestionAsked(true);
    container->closeMainWindow(window, true);
    return false;
}

bool EchoplanMainWindow::isFileOpen(const QString& path)
{
    try {
        Transaction guard(true);
        for (zel::param::Param* child : fileList()->children()) {
            auto* file = dynamic_cast<zel::config::File*>(child);
            // A file that has no path yet, such as a new unsaved one, can match nothing and is
            // passed over.
            if (file && !file->filePath().isEmpty() && samePath(path, file->filePath()))
                return true;
        }
    } catch (const zel::Exception&) {
        // No file list (yet): the path is not open.
    }
    return false;
}

// Adds a file to the list and loads the path into it. With trialOnly the file is removed again
// after a good load, so the call just tells, by throwing or not, whether the file can be loaded.
void EchoplanMainWindow::addAndLoadFile(const QString& path, bool trialOnly)
{
    Transaction guard;
    zel::param::ParamList* list = fileList();
    auto* file = dynamic_cast<zel::config::File*>(list->addChild());
    if (!file)
        throw zel::Exception(QStringLiteral("EchoplanMainWindow::addAndLoadFile: the file list made no file"),
            zel::Exception::SeverityFatal);
    // A file added in this transaction leaves no trace when it is removed in
    // it: the list deletes what it never committed.
    try {
        file->load(path);
    } catch (...) {
        // Removed before the exception goes on, or the failed file would stay listed and
        // isFileOpen would report its path as open. The bare throw keeps the exact type, which
        // loadFile needs to tell a VersionException from other failures.
        list->removeChild(file);
        throw;
    }
    // The pointer must not be used after this, since the list deletes the uncommitted file.
    if (trialOnly)
        list->removeChild(file);
}

// The id is cleared after the close, so the close still runs with the file's id set. An empty id
// marks the window as free, and the next openFile loads into it.
void EchoplanMainWindow::undoOpening()
{
    closeCurrentFile();
    setCurrentFileId(QString());
}

bool EchoplanMainWindow::loadFile(const QString& path)
{
    try {
        // Two levels, because a handler does not catch what it throws itself: when the trial load
        // or the second load below fails, the outer catch reports it and undoes the opening.
        try {
            // The strict check ends as the exception leaves the inner try, before the lenient
            // scopes in the handler begin.
            zel::VersionCheckScope strict(true);
            addAndLoadFile(path, false);
        } catch (const zel::VersionException& e) {
            const QString note = e.fileName().isEmpty()
                                     ? QString()
                                     : QStringLiteral("\n\n") + tr("File Version: %1").arg(e.fileName());
            // A severity of 4 or more is refused without a question, while 3 or less goes on to
            // the trial load. Nothing has to be undone here, as addAndLoadFile already took its
            // file off the list.
            if (int(e.severity()) > 3) {
                postCritical(tr("Cannot load %1 because it was made by a future version of the software").arg(path)
                                 + note,
                             tr("Error loading file"), e.message());
                return false;
            }
            {
                // Tried before the question, so the user is not asked to accept a file that then
                // turns out to be unreadable. The block ends the lenient scope before the box is
                // shown.
                zel::VersionCheckScope lenient(false);
                addAndLoadFile(path, true);
            }
            const auto answer = zel::gui::MessageBox::questionButtons(
                tr("This file was created using an earlier version of the software.\n"
                   "If you proceed, review your parameters carefully.")
                    + note,
                QString(), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, e.message());
            // The trial file is already off the list and the window has no id yet, so a plain
            // return leaves things as they were.
            if (answer != QMessageBox::Ok)
                return false;
            zel::VersionCheckScope lenient(false);
            addAndLoadFile(path, false);
        }

        {
            Transaction guard;
            // The file just added is taken to be the last child. An empty list gives an empty id.
            const QList<zel::param::Param*> children = fileList()->children();
            setCurrentFileId(children.isEmpty() ? QString() : children.last()->objectName());
        }
        // Called once the id is set but before the sheets are restored and the replay is started.
        if (sLoadedFileHook)
            sLoadedFileHook(currentFileId());
        QString reason;
        // The outcome decides the rest: a refused replay undoes the opening, while invalid data
        // leaves the file open and is told at the end.
        const StoredFileShown shown = showStoredFile(reason);
        if (shown == StoredFileShown::ReplayRefused) {
            // Closed the whole way: the restored views and their threads
            // must not outlive the file they read.
            undoOpening();
            postCritical(tr("Error loading file, the configuration is invalid or corrupt.\nReason: %1").arg(reason),
                         tr("Error loading file"));
            return false;
        }
        // Reached just for a file that stays open, so a refused one does not enter the recent
        // list.
        addRecentFile(path);
        attachFile(currentFileId());
        bool writtenElsewhere = false;
        // A negative value means the file is not cut short. Zero counts as cut, hence the tests
        // against 0 below.
        qint64 cutShortAt = -1;
        int frames = 0;
        QString readOnly;
        {
            // The values are copied out here so that the transaction is over before a message is
            // posted.
            Transaction guard(true);
            if (zel::config::File* file = SaveFilesDialog::fileById(currentFileId())) {
                writtenElsewhere = file->storage().isWrittenElsewhere();
                cutShortAt = file->storage().cutShortAt();
                frames = file->storage().frameQty();
                readOnly = file->readOnlyCause();
            }
        }
        // Told now, not first at a save that cannot be made.
        if (cutShortAt < 0 && !readOnly.isEmpty())
            zel::gui::MessageBox::postMessage(
                QMessageBox::Information,
                tr("The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.")
                    .arg(QDir::toNativeSeparators(path), readOnly),
                tr("Open file"));
        // What was read before the end is shown; the user must know that
        // the rest is missing and that nothing is saved into it.
        if (cutShortAt >= 0)
            zel::gui::MessageBox::postMessage(
                QMessageBox::Warning,
                tr("The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, "
                   "and it opens for reading only.")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(cutShortAt)
                    .arg(frames),
                tr("Open file"));
        // Both saving would each overwrite what the other saved.
        if (writtenElsewhere)
            zel::gui::MessageBox::postMessage(
                QMessageBox::Warning,
                tr("The file %1 is open for writing in another program. What is saved there or here replaces what "
                   "the other saved.")
                    .arg(QDir::toNativeSeparators(path)),
                tr("Open file"));
        if (shown == StoredFileShown::InvalidData)
            postInvalidData(reason);
        // The notes above do not make the load a failure. False would make openFile close the
        // window it created for the file.
        return true;
    } catch (const zel::Exception& e) {
        // A half-open file could never be opened again ("already opened").
        if (!currentFileId().isEmpty())
            undoOpening();
        postCritical(tr("Error loading file: %1").arg(e.message()), tr("Error loading file"));
        return false;
    }
}

// Restores the stored sheets, then starts the replay of recorded data. The work is split over
// several transactions, since the layout is restored between them and the replay state must be
// read back after its own has ended. `reason` is filled by isValid for the two outcomes other than
// Shown.
EchoplanMainWindow::StoredFileShown EchoplanMainWindow::showStoredFile(QString& reason)
{
    QByteArray layout;
    {
        Transaction guard;
        if (zel::config::File* file = SaveFilesDialog::fileById(currentFileId()))
            layout = file->storage().value(QStringLiteral("sessionLayout")).toByteArray();
    }
    // Runs outside the transaction, on the copied bytes, and before Play is set. A file with no
    // stored layout gives empty bytes, and the call returns at once.
    restoreSessionLayout(layout);

    bool playSet = false;
    bool invalid = false;
    {
        Transaction guard;
        zel::config::File* file = SaveFilesDialog::fileById(currentFileId());
        // In loadFile this exception reaches the outer catch, which closes the half-open file.
        if (!file)
            throw zel::Exception(
                tr("the file %1 left the file list").arg(currentFileId()), zel::Exception::SeverityError);
        zel::config::Config* config = file->config();
        // A file without analysis has nothing to replay: Play is not set and the result is Shown.
        if (config->analysis()->value().value()) {
            if (config->isValid(reason)) {
                config->userState()->setValue(zel::enums::UserState::Play);
                playSet = true;
            } else {
                invalid = true;
            }
        }
        // Locked for files with and without analysis, and after setValue, so that the lock does
        // not stand in the way of setting Play.
        config->userState()->setLockState(zel::param::Param::LOCKED);
    }
    if (invalid)
        return StoredFileShown::InvalidData;
    if (!playSet)
        return StoredFileShown::Shown;
    // A new transaction, because whether Play was accepted shows in the value left after the one
    // that set it has ended.
    Transaction guard;
    zel::config::File* file = SaveFilesDialog::fileById(currentFileId());
    if (file && file->config()->userState()->value().value() == zel::enums::UserState::Play)
        return StoredFileShown::Shown;
    // Asks again just for the text of the reason, and the result is ignored. When the file has
    // left the list, the reason stays as it was.
    if (file)
        file->config()->isValid(reason);
    return StoredFileShown::ReplayRefused;
}

void EchoplanMainWindow::postInvalidData(const QString& reason)
{
    postCritical(tr("This file contains acquisition data, but its configuration is invalid. Data analysis "
                    "features will not be available. \n\nReason: %1")
                     .arg(reason),
                 tr("Error loading file"));
}

void EchoplanMainWindow::showSavedRecording()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::showSavedRecording"), [this] {
        QString reason;
        const StoredFileShown shown = showStoredFile(reason);
        // The panel of a data file, as opening builds it.
        const QString fileId = currentFileId();
        // The docks are rebuilt after showStoredFile, so that attachFile works on the file in its
        // replay state. The id is copied first and does not depend on what the removal of the
        // docks does.
        deleteFileDocks();
        attachFile(fileId);
        switch (shown) {
        case StoredFileShown::InvalidData:
            postInvalidData(reason);
            break;
        // Unlike in loadFile, a refused replay does not close the file here: the recording is
        // already saved and stays open.
        case StoredFileShown::ReplayRefused:
            postCritical(tr("The recording was saved, but it cannot be replayed.\nReason: %1").arg(reason),
                         tr("Error loading file"));
            break;
        case StoredFileShown::Shown:
            break;
        }
    });
}

void EchoplanMainWindow::slotNewFile()
{
    try {
        const QString product = chooseTargetProduct(QString());
        if (product.isEmpty())
            return;
        EchoplanMainWindow* target = this;
        // The instrument dock is the sign that this window is in use, and a new window then takes
        // the new file.
        if (mInstrumentDock)
            target = EchoplanMainWindowContainer::instance()->createMainWindow(QString());
        // newFile cleans up after itself and throws again, so the box for a failure is posted
        // here.
        target->newFile(product);
    } catch (const zel::Exception& e) {
        postCritical(tr("Unable to create file:\n%1").arg(e.message()), tr("Error creating config file"));
    } catch (...) {
        zel::reportCaught([](const QString& message) {
            zel::logger::error(QStringLiteral("EchoplanMainWindow::slotNewFile: ") + message);
        });
    }
}

void EchoplanMainWindow::newFile(const QString& productId)
{
    Transaction guard;
    zel::param::ParamList* list = fileList();
    zel::config::File* file = nullptr;
    // Noted before attachFile can create docks, so that a failure removes just those made by this
    // call.
    const bool hadDocks = bool(mInstrumentDock);
    // Must be matched by endChildrenChange on both ways out, which is why the handler calls it
    // too.
    list->beginChildrenChange();
    try {
        const QString name = list->uniqueChildName(QStringLiteral("config_File"));
        file = new zel::config::File(list, name, productId);
        setCurrentFileId(name);
        attachFile(name);
        list->endChildrenChange();
    } catch (...) {
        // A file that failed must not stay listed and attached behind the
        // box that says it could not be made.
        zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::newFile"), [&] {
            // Wrapped on its own, so that a failure during the cleanup does not replace the first
            // exception, which the throw at the end passes on.
            list->endChildrenChange();
            // `file` is still null when the constructor threw, and a file that did not get into
            // the list must not be removed from it.
            if (file && list->children().contains(file))
                list->removeChild(file);
        });
        setCurrentFileId(QString());
        if (!hadDocks)
            deleteFileDocks();
        mActions.setEnabledByFlags(1, false);
        slotRefreshWindowTitle();
        throw;
    }
}

const QList<QPair<QString, QString>>& EchoplanMainWindow::productChoices()
{
    // Built on the first call and kept for the rest of the run. The first of a pair is the name
    // shown to the user, the second the id that is stored.
    static const QList<QPair<QString, QString>> choices = [] {
        QList<QPair<QString, QString>> out;
        for (const zel::param::Leaf::Choice& choice : zel::config::Config::ProductId::productList())
            out << qMakePair(choice.name, choice.value.toString());
        return out;
    }();
    return choices;
}

// Returns the id of the chosen product, or an empty string when the user cancels. An empty
// argument preselects the product chosen last, otherwise the given one is preselected.
QString EchoplanMainWindow::chooseTargetProduct(const QString& currentProductId)
{
    QSettings settings = settingsStore();
    const QString current =
        currentProductId.isEmpty() ? settings.value(QStringLiteral("lastproductid")).toString() : currentProductId;
    QStringList names;
    int preselected = -1;
    for (const auto& choice : productChoices()) {
        // The size before the append is the index the name is about to get: when the third choice
        // matches, names holds 2 entries and preselected becomes 2. With no match it stays -1 and
        // the dialog keeps its own default.
        if (choice.second == current)
            preselected = names.size();
        names << choice.first;
    }
    zel::gui::InputDialog dialog(this);
    dialog.setComboBoxItems(names);
    dialog.setLabelText(tr("Select target product"));
    dialog.setWindowTitle(tr("Select target product"));
    if (preselected >= 0)
        dialog.setTextValue(names[preselected]);
    // The dialog's layout fixes its size to the layout's own minimum when it
    // shows, which drops a minimum width set on the dialog: the label holds it.
    if (auto* label = dialog.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        label->setMinimumWidth(600);
    if (zel::gui::DialogProvider::instance()->exec(dialog) != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.textValue();
    if (chosen.isEmpty())
        return QString();
    QString id;
    // The dialog returns the shown name, so the id is looked up again. The first choice of that
    // name wins.
    for (const auto& choice : productChoices()) {
        if (choice.first == chosen) {
            id = choice.second;
            break;
        }
    }
    settings.setValue(QStringLiteral("lastproductid"), id);
    return id;
}

void EchoplanMainWindow::slotSelectTargetProduct()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotSelectTargetProduct"), [this] {
        if (currentFileId().isEmpty())
            return;
        QString product;
        bool analysis = false;
        {
            // Both values are copied and the transaction ends before a dialog opens, so none is
            // held while the user decides.
            Transaction guard(true);
            zel::config::File* file = SaveFilesDialog::fileById(currentFileId());
            if (!file)
                return;
            product = file->config()->productId()->value().value();
            analysis = file->config()->analysis()->value().value();
        }
        // With recorded data the product is just shown, not changed.
        if (analysis) {
            QString name;
            for (const auto& choice : productChoices()) {
                if (choice.second == product)
                    name = choice.first;
            }
            zel::gui::MessageBox::information(tr("Select target product") + QStringLiteral(": ") + name,
                                              tr("Select target product"), QString(), this);
            return;
        }
        const QString chosen = chooseTargetProduct(product);
        if (chosen.isEmpty() || chosen == product)
            return;
        Transaction guard;
        // Looked up again, because the file may have left the list while the dialog was open. In
        // that case nothing is set.
        if (zel::config::File* file = SaveFilesDialog::fileById(currentFileId()))
            file->config()->productId()->setValue(chosen);
    });
}

void EchoplanMainWindow::addRecentFile(const QString& path)
{
    // The number of menu actions is also the length limit, so the store keeps no more entries than
    // the menu can show.
    addToList("recentFileList", path, mActionTable.recentFileActions().size());
    updateRecentFileActions();
}

void EchoplanMainWindow::addRecentSession(const QString& path)
{
    addToList("recentSessionList", path, mActionTable.recentSessionActions().size());
    updateRecentSessionActions();
}

void EchoplanMainWindow::updateRecentFileActions()
{
    // Just this copy is filtered and the stored list stays as it is. A file on a drive that is
    // unplugged now shows up again once the drive is back.
    QStringList list = settingsStore().value(QStringLiteral("recentFileList")).toStringList();
    const QFileInfoList roots = QDir::drives();
    // Walked from the end, so a removal shifts just entries already checked: taking out index 3 of
    // 5 moves index 4, which was seen before.
    for (int i = list.size() - 1; i >= 0; --i) {
        // Qt gives the roots with forward slashes, so the entry is brought to the same form before
        // the prefix test.
        const QString entry = QDir::fromNativeSeparators(list[i]);
        bool onRoot = false;
        for (const QFileInfo& root : roots) {
            if (entry.startsWith(root.absolutePath()))
                onRoot = true;
        }
        // A path on no root (a network share) is never looked at.
        if (!onRoot || !QFileInfo::exists(list[i]))
            list.removeAt(i);
    }
    // The holder stays usable with no entry: its menu still clears the history.
    showEntries(list, mActionTable.recentFileActions());
}

void EchoplanMainWindow::updateRecentSessionActions()
{
    // Filtered as a copy, like the recent files, but with no test for roots: each entry is looked
    // up on disk, network paths included.
    QStringList list = settingsStore().value(QStringLiteral("recentSessionList")).toStringList();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(list[i]))
            list.removeAt(i);
    }
    showEntries(list, mActionTable.recentSessionActions());
}

void EchoplanMainWindow::slotClearHistoryRecentFile()
{
    // The refresh below covers this window. Other windows read the emptied list when their own
    // menu opens.
    settingsStore().setValue(QStringLiteral("recentFileList"), QStringList());
    updateRecentFileActions();
}

void EchoplanMainWindow::slotClearHistoryRecentSession()
{
    settingsStore().setValue(QStringLiteral("recentSessionList"), QStringList());
    updateRecentSessionActions();
}
