// Saving the window's file, closing it, and the close event, with the
// question about unsaved work before anything is lost.
#include "echoplanR7/echoplanmainwindow.h"

#include "dorvutils/catchall.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/sheetschangewatch.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "paramsys/breaker.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "ylib/filedialoglook.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>

#include <utility>

using zel::param::Transaction;

namespace {

std::function<void(QDialog&)> sSaveDialogHook;
std::function<QString(const QString&)> sSavePathHook;

zel::config::File* fileNamed(const QString& fileId)
{
    return SaveFilesDialog::fileById(fileId);
}

// The sheets of the window showing the file go into its "sessionLayout",
// which the save writes, so that the file opens again with them. A sheet
// that cannot be described is logged; the save goes on with the earlier
// layout.
void storeSheetsOf(const QString& fileId)
{
    for (EchoplanMainWindow* window : EchoplanMainWindowContainer::instance()->mainWindows()) {
        auto* tabs = qobject_cast<MainTabWidget*>(window->tabWidget());
        if (window->fileId() != fileId || !tabs)
            continue;
        zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow: storing the sheets of ") + fileId, [&] {
            const QByteArray layout = tabs->fileDocument(fileId).toByteArray();
            Transaction guard;
            if (zel::config::File* file = fileNamed(fileId))
                file->setSessionLayout(layout);
        });
        return;
    }
}

EchoplanMainWindow* windowShowing(const QString& fileId)
{
    for (EchoplanMainWindow* window : EchoplanMainWindowContainer::instance()->mainWindows()) {
        if (window->fileId() == fileId)
            return window;
    }
    return nullptr;
}

// Runs one step of the closing; a failure is logged and the closing goes on,
// so that the window always ends without its file.
template <class F> void closingStep(const QString& fileId, F&& step)
{
    auto log = [&fileId](const QString& message) {
        zel::logger::error(QStringLiteral("exception while trying to closeFile ") + fileId
                           + QStringLiteral(" exception: ") + message);
    };
    zel::catchAll(std::forward<F>(step), log);
}

// Turns painting back on when the closing ends, whatever happened.
class PaintingRestorer
{
public:
    explicit PaintingRestorer(QWidget* widget)
        : mWidget(widget)
    {
    }
    ~PaintingRestorer() { mWidget->setUpdatesEnabled(true); }
    PaintingRestorer(const PaintingRestorer&) = delete;
    PaintingRestorer& operator=(const PaintingRestorer&) = delete;

private:
    QWidget* mWidget;
};

// A pane's size is a weight among its siblings: stored as loaded, and in
// pixels once the sheet is laid out. Its share, to the nearest twentieth,
// is what the user set; the pixels' rounding is not.
void keepShares(StSplitNode& node)
{
    qint64 sum = 0;
    for (const StSplitChild& child : node.children)
        sum += qMax(0, child.size);
    for (StSplitChild& child : node.children) {
        if (sum > 0)
            child.size = 5 * qMax(1, int(qRound64(20.0 * qMax(0, child.size) / double(sum))));
        keepShares(child.node);
    }
}

void reportFailure(const QString& text, QWidget* parent)
{
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, text,
                                      QCoreApplication::translate("EchoplanMainWindow", "Error"), QString(), parent);
}

} // namespace

void EchoplanMainWindow::setSaveDialogHook(std::function<void(QDialog&)> hook)
{
    sSaveDialogHook = std::move(hook);
}

void EchoplanMainWindow::setSavePathHook(std::function<QString(const QString&)> hook)
{
    sSavePathHook = std::move(hook);
}

void EchoplanMainWindow::closeFile()
{
    setUpdatesEnabled(false);
    const QString fileId = currentFileId();
    closingStep(fileId, [this] { callSheets("clearSheets"); });
    if (!fileId.isEmpty()) {
        closingStep(fileId, [&fileId] {
            Transaction guard;
            if (zel::config::File* file = fileNamed(fileId))
                file->config()->userState()->setLockState(zel::param::Param::UNLOCKED);
        });
        closingStep(fileId, [&fileId] {
            Transaction guard;
            zel::config::File* file = fileNamed(fileId);
            if (auto* session = file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr)
                session->stopAcquisition(true);
        });
        // The sheets drop the file's views while the file is still listed:
        // those of every window, since a session's sheets may show a file
        // that another window holds.
        closingStep(fileId, [this, &fileId] {
            QList<EchoplanMainWindow*> windows = EchoplanMainWindowContainer::instance()->mainWindows();
            windows.removeAll(this);
            windows.prepend(this);
            for (EchoplanMainWindow* window : qAsConst(windows))
                QMetaObject::invokeMethod(window, "signalFileAboutToBeClosed", Qt::DirectConnection,
                                          Q_ARG(QString, fileId));
        });
        closingStep(fileId, [&fileId] {
            Transaction guard;
            if (zel::config::File* file = fileNamed(fileId))
                static_cast<zel::param::ParamList*>(zel::param::System::instance()->files())->removeChild(file);
        });
        closingStep(fileId, [this] { deleteFileDocks(); });
    }
    mActions.setEnabledByFlags(1, false);
    mActions.setEnabledByFlags(2, false);
    mActions.setEnabledByFlags(4, false);
    setCurrentFileId(QString());
    closingStep(fileId, [this] {
        if (zel::param::System::exists()) {
            Transaction guard(true);
            if (zel::param::System::instance()->files()->children().isEmpty())
                mSessionFile.clear();
        }
    });
    slotRefreshWindowTitle();
}

bool EchoplanMainWindow::closeCurrentFile()
{
    if (currentFileId().isEmpty())
        return true;
    setUpdatesEnabled(false);
    PaintingRestorer painting(this);
    closeFile();
    return true;
}

void EchoplanMainWindow::slotCloseCurrentFile()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotCloseCurrentFile"), [this] {
        if (!askToSaveFiles({currentFileId()}, this))
            return;
        if (!closeCurrentFile())
            return;
        EchoplanMainWindowContainer* container = EchoplanMainWindowContainer::instance();
        if (!container->isOnlyWindow() && container->mainWindows().contains(this)) {
            mSaveQuestionAsked = true;
            container->closeMainWindow(this, true);
        }
    });
}

void EchoplanMainWindow::closeEvent(QCloseEvent* event)
{
    if (!mptrTabWidget) {
        QMainWindow::closeEvent(event);
        return;
    }
    bool accepted = false;
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::closeEvent"), [&] {
        if (!mSaveQuestionAsked && !askToSaveFiles({currentFileId()}, this))
            return;
        if (!closeCurrentFile())
            return;
        saveWindowSettings();
        accepted = true;
    });
    if (!accepted) {
        event->ignore();
        return;
    }
    event->accept();
    EchoplanMainWindowContainer::instance()->closeMainWindow(this, true);
}

namespace {

// A recording saved as a data file turns the file into analysed data on an
// offline unit. Its device is brought to rest and let go in a transaction of
// its own first: waiting for it inside the load would hand the load's
// half-made changes to the tree. Afterwards the session takes up the offline
// unit.
void restSessionOf(const QString& fileId, bool release)
{
    Transaction guard;
    zel::config::File* file = fileNamed(fileId);
    if (auto* session = file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr)
        session->stopAcquisition(release);
}

// The recordings of the files the user chose not to save go: they would
// stay in the recording folder for good. The acquisition stops first, so
// that nothing writes into a recording being removed.
void discardRecordingsOf(const QStringList& fileIds)
{
    for (const QString& id : fileIds) {
        zel::logger::logExceptions(QStringLiteral("discardRecordingsOf"), [&] {
            {
                Transaction guard(true);
                if (!SaveFilesDialog::hasUnsavedRecording(id))
                    return;
            }
            restSessionOf(id, true);
            Transaction guard;
            if (zel::config::File* file = fileNamed(id))
                file->discardTmpRecording();
        });
    }
}

} // namespace

bool EchoplanMainWindow::askToSaveFiles(const QStringList& fileIds, QWidget* parent, bool discardUnsaved)
{
    // A change the user just made to the sheets counts, even before its
    // comparison came due.
    for (const QString& id : fileIds) {
        if (EchoplanMainWindow* window = windowShowing(id))
            window->sheetsChanged();
    }
    QStringList pending;
    {
        Transaction guard(true);
        for (const QString& id : fileIds) {
            if (SaveFilesDialog::hasUnsavedWork(id))
                pending << id;
        }
    }
    if (pending.isEmpty())
        return true;
    QStringList chosen;
    int answer = QMessageBox::Cancel;
    {
        SaveFilesDialog dialog(parent, pending);
        if (sSaveDialogHook)
            sSaveDialogHook(dialog);
        else
            dialog.exec();
        answer = dialog.result();
        chosen = dialog.filesToSave();
    }
    if (answer == QMessageBox::Ignore) {
        if (discardUnsaved)
            discardRecordingsOf(pending);
        return true;
    }
    if (answer != QMessageBox::Save)
        return false;
    for (const QString& id : qAsConst(chosen)) {
        if (!saveFileInteractively(id, parent))
            return false;
    }
    QStringList notChosen = pending;
    for (const QString& id : qAsConst(chosen))
        notChosen.removeAll(id);
    if (discardUnsaved)
        discardRecordingsOf(notChosen);
    return true;
}

namespace {

// The kinds a file can be saved as, the one it is saved as by default first:
// a recording and an opened data file as data, a set-up as configuration
// (it has no frames to save as data).
QString saveFilter(bool recording, bool analysed)
{
    const QString data = QCoreApplication::translate("EchoplanMainWindow", "Data files (*.utdata)");
    const QString configuration = QCoreApplication::translate("EchoplanMainWindow", "Configuration files (*.utcfg)");
    if (recording)
        return data;
    if (analysed)
        return data + QStringLiteral(";;") + configuration;
    return configuration;
}

// Asks for the path to save under; a name typed without an extension takes
// the one of the chosen kind. Empty when the user cancelled.
QString askSavePath(QWidget* parent, const QString& filter)
{
    QString chosen;
    QString target;
    if (sSavePathHook) {
        target = sSavePathHook(filter);
    } else {
        QFileDialog dialog(parent, QCoreApplication::translate("EchoplanMainWindow", "Save As"),
                           qApp->property("MyFilesPath").toString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        zel::gui::giveInterfaceLook(dialog, zel::gui::interfaceLocale());
        if (dialog.exec() == QDialog::Accepted) {
            target = dialog.selectedFiles().value(0);
            chosen = dialog.selectedNameFilter();
        }
    }
    if (target.isEmpty() || !QFileInfo(target).suffix().isEmpty())
        return target;
    if (chosen.isEmpty())
        chosen = filter.section(QStringLiteral(";;"), 0, 0);
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(chosen);
    if (suffix.hasMatch())
        target += QLatin1Char('.') + suffix.captured(1);
    return target;
}

} // namespace

bool EchoplanMainWindow::saveFileInteractively(const QString& fileId, QWidget* parent, bool askPath,
                                               bool* savedRecording)
{
    bool needsPath = askPath;
    bool recording = false;
    bool analysed = false;
    bool moved = false;
    QString readOnly;
    QString currentPath;
    {
        Transaction guard(true);
        zel::config::File* file = fileNamed(fileId);
        if (!file)
            return false;
        currentPath = file->filePath();
        recording = SaveFilesDialog::hasUnsavedRecording(fileId);
        analysed = file->isAnalysis();
        moved = !recording && !currentPath.isEmpty() && file->isMovedOrDeleted();
        if (!needsPath && !recording && !moved)
            readOnly = file->readOnlyCause();
        needsPath = needsPath || currentPath.isEmpty() || recording || moved;
    }
    // A file opened for reading only cannot take the save: its cause is
    // said, and Save As offered.
    if (!readOnly.isEmpty()) {
        if (zel::gui::MessageBox::questionButtons(
                QCoreApplication::translate("EchoplanMainWindow",
                                            "The file %1 cannot be written: %2.\n\nSave it under a name of your "
                                            "choice?")
                    .arg(QDir::toNativeSeparators(currentPath), readOnly),
                QCoreApplication::translate("EchoplanMainWindow", "Save"), QMessageBox::Save | QMessageBox::Cancel,
                QMessageBox::Save, QString(), parent)
            != QMessageBox::Save)
            return false;
        needsPath = true;
    }
    // Saved in place, it would reach the file wherever it went, or nothing.
    if (moved
        && zel::gui::MessageBox::questionButtons(
               QCoreApplication::translate("EchoplanMainWindow",
                                           "The file %1 was deleted or renamed after it was opened.\n\nSave it under a "
                                           "name of your choice?")
                   .arg(QDir::toNativeSeparators(currentPath)),
               QCoreApplication::translate("EchoplanMainWindow", "Save"), QMessageBox::Save | QMessageBox::Cancel,
               QMessageBox::Save, QString(), parent)
               != QMessageBox::Save)
        return false;
    QString target = currentPath;
    if (needsPath) {
        // A moved file is offered as its kind, as Save As would.
        target = askSavePath(parent, saveFilter(recording, analysed));
        if (target.isEmpty())
            return false;
    }
    // The session is released for the copy and given back whatever the
    // outcome: after a failed or cancelled copy Play and Record still work.
    const bool rested = needsPath && recording;
    const auto wake = qScopeGuard([&] {
        if (rested)
            zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::saveFileInteractively"),
                                       [&] { restSessionOf(fileId, false); });
    });
    try {
        if (rested)
            restSessionOf(fileId, true);
        storeSheetsOf(fileId);
        QStringList notInTake;
        bool recordingKept = false;
        {
            Transaction guard;
            zel::config::File* file = fileNamed(fileId);
            if (!file)
                return false;
            if (recording)
                notInTake = file->recordedSetUpChanges();
            if (needsPath)
                file->saveAs(target, true);
            else
                file->save();
            target = file->filePath();
            recordingKept = recording && SaveFilesDialog::hasUnsavedRecording(fileId);
        }
        if (savedRecording)
            *savedRecording = needsPath && recording && !recordingKept;
        if (EchoplanMainWindow* window = windowShowing(fileId)) {
            window->markSheetsStored();
            // A file saved under a new name (a new recording, a new set-up)
            // is offered again, as an opened one is.
            if (needsPath)
                window->addRecentFile(target);
        }
        if (recordingKept) {
            // Only a data file takes frames: the recording stays in the
            // window, and a close waits for it.
            zel::gui::MessageBox::postMessage(
                QMessageBox::Information,
                QCoreApplication::translate("EchoplanMainWindow",
                                            "The set-up was saved to %1.\n\nThe recording is not saved yet: save it "
                                            "as a data file (*.utdata) to keep it.")
                    .arg(QDir::toNativeSeparators(target)),
                QCoreApplication::translate("EchoplanMainWindow", "Recording not saved"), QString(), parent);
            return false;
        }
        if (recording && !notInTake.isEmpty())
            zel::gui::MessageBox::postMessage(
                QMessageBox::Information,
                QCoreApplication::translate("EchoplanMainWindow",
                                            "The recording was saved to %1 with the set-up it was recorded with. "
                                            "Changed after it stopped, and not part of it: %2.")
                    .arg(QDir::toNativeSeparators(target), notInTake.join(QStringLiteral(", "))),
                QCoreApplication::translate("EchoplanMainWindow", "Recording saved"), QString(), parent);
        return true;
    } catch (const zel::config::File::SaveCancelled& cancelled) {
        // The user's own choice: told as a note, not as an error.
        zel::gui::MessageBox::postMessage(QMessageBox::Information, cancelled.message(),
                                          QCoreApplication::translate("EchoplanMainWindow", "Save cancelled"),
                                          QString(), parent);
    } catch (...) {
        zel::reportCaught([&](const QString& message) { reportFailure(message, parent); });
    }
    return false;
}

void EchoplanMainWindow::slotSaveCurrentFile()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotSaveCurrentFile"), [this] {
        const QString fileId = currentFileId();
        bool recording = false;
        if (!fileId.isEmpty() && saveFileInteractively(fileId, this, false, &recording) && recording)
            showSavedRecording();
        slotRefreshWindowTitle();
    });
}

void EchoplanMainWindow::slotSaveAsCurrentFile()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotSaveAsCurrentFile"), [this] {
        const QString fileId = currentFileId();
        bool recording = false;
        if (!fileId.isEmpty() && saveFileInteractively(fileId, this, true, &recording) && recording)
            showSavedRecording();
        slotRefreshWindowTitle();
    });
}

QByteArray EchoplanMainWindow::sheetsDocument()
{
    auto* tabs = qobject_cast<MainTabWidget*>(tabWidget());
    if (!tabs || fileId().isEmpty())
        return QByteArray();
    try {
        YLayoutDoc doc = tabs->fileDocument(fileId());
        for (StConfigFile& entry : doc.mConfigs)
            entry.file.clear();
        for (QVector<StSheetInfo>& window : doc.mWindows) {
            for (StSheetInfo& sheet : window)
                keepShares(sheet.root);
        }
        return doc.toByteArray();
    } catch (const zel::Exception& e) {
        // Sheets that cannot be described compare by their failure.
        return QByteArrayLiteral("unstorable: ") + e.message().toUtf8();
    }
}

void EchoplanMainWindow::markSheetsModified(bool differs)
{
    Transaction guard;
    zel::config::File* file = fileNamed(fileId());
    if (!file) {
        mSheetsMarked = false;
        return;
    }
    zel::param::Breaker* mark = file->layoutIsModified();
    if (differs) {
        // Sheets back as stored take back only their own mark, not one set
        // for another reason (a recovered recording).
        mSheetsMarked = !mark->value().value();
        mark->setValue(true);
    } else if (mSheetsMarked) {
        mSheetsMarked = false;
        mark->setValue(false);
    }
}

void EchoplanMainWindow::markSheetsStored()
{
    if (mSheetsWatch)
        mSheetsWatch->reset();
}

bool EchoplanMainWindow::sheetsChanged()
{
    return mSheetsWatch && !fileId().isEmpty() && mSheetsWatch->hasChanged();
}
