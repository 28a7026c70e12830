// Session files: every open file and the sheets of the saving window, saved
// and loaded again, with missing files relocated on the way.
#include "echoplanR7/echoplanmainwindow.h"

#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "config/file.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"
#include "ylib/dialogprovider.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

using zel::param::Transaction;

namespace {

QSettings settingsStore()
{
    return zel::programSettings();
}

QString lastDirectory()
{
    return settingsStore()
        .value(QStringLiteral("lastdirectory"), qApp->property("MyFilesPath").toString())
        .toString();
}

void postCritical(const QString& text, const QString& title)
{
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, text, title);
}

// Turns painting back on however the load ends.
class PaintingOn
{
public:
    explicit PaintingOn(QWidget* widget) : mWidget(widget) {}
    ~PaintingOn() { mWidget->setUpdatesEnabled(true); }
    PaintingOn(const PaintingOn&) = delete;
    PaintingOn& operator=(const PaintingOn&) = delete;

private:
    QWidget* mWidget;
};

// Why the session file cannot be read at all; empty when it can.
QString sessionUnreadableCause(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return EchoplanMainWindow::tr("the session file %1 does not exist: it was moved, renamed or deleted.")
            .arg(shown);
    if (info.isDir())
        return EchoplanMainWindow::tr("%1 is a folder, not a session file.").arg(shown);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return EchoplanMainWindow::tr("the session file %1 cannot be read: %2.").arg(shown, file.errorString());
    return QString();
}

} // namespace

void EchoplanMainWindow::slotSaveSession()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotSaveSession"), [this] { saveSession(); });
}

bool EchoplanMainWindow::saveSession()
{
    try {
        {
            Transaction guard(true);
            const QList<zel::param::Param*> files = zel::param::System::instance()->files()->children();
            if (files.isEmpty()) {
                postCritical(tr("Cannot save empty session."), tr("Error saving session"));
                return false;
            }
            for (zel::param::Param* child : files) {
                auto* file = dynamic_cast<zel::config::File*>(child);
                if (file && QFileInfo(file->filePath()).fileName().isEmpty()) {
                    postCritical(tr("Cannot save session containing unsaved new files."), tr("Error saving session"));
                    return false;
                }
            }
        }
        // The session names the files as they are stored: what the user
        // changed in them since is asked about first, or it would not come
        // back with the session. "Do not Save" keeps the changes open.
        if (!askToSaveFiles(openFileIds(), this, false))
            return false;
        QString start = lastDirectory();
        if (!mSessionFile.isEmpty() && QFileInfo::exists(mSessionFile))
            start = mSessionFile;
        QString path = zel::gui::DialogProvider::instance()->getSaveFileNameWithSuffix(
            this, tr("Save session as..."), start, tr("Session files (*.utsession)"), QStringLiteral("utsession"));
        if (path.isEmpty())
            return false;
        settingsStore().setValue(QStringLiteral("lastdirectory"), QFileInfo(path).absolutePath());
        if (!path.endsWith(QLatin1String(".utsession"), Qt::CaseInsensitive)) {
            path += QStringLiteral(".utsession");
            // The dialog confirmed the name without the suffix, not this one.
            if (QFileInfo::exists(path)
                && zel::gui::MessageBox::questionButtons(
                       tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
                       tr("Save session as..."), QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QString(), this)
                       != QMessageBox::Yes)
                return false;
        }
        auto* tabs = qobject_cast<MainTabWidget*>(tabWidget());
        if (!tabs)
            throw zel::Exception(tr("the window has no sheets"), zel::Exception::SeverityError);
        YLayoutDoc doc = tabs->sessionDocument(sheetsByFile());
        doc.save(path);
        addRecentSession(path);
        mSessionFile = path;
        return true;
    } catch (const zel::Exception& e) {
        postCritical(tr("Error saving session: %1").arg(e.message()), tr("Error saving session"));
        return false;
    }
}

void EchoplanMainWindow::slotLoadSession()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotLoadSession"), [this] {
        const QString path = askOpenFileName(tr("Load session..."), lastDirectory(), tr("Session files (*.utsession)"));
        if (path.isEmpty())
            return;
        settingsStore().setValue(QStringLiteral("lastdirectory"), QFileInfo(path).absolutePath());
        loadSession(path);
    });
}

void EchoplanMainWindow::slotOpenRecentSession()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotOpenRecentSession"), [this] {
        if (auto* entry = qobject_cast<QAction*>(sender()))
            loadSession(entry->data().toString());
    });
}

void EchoplanMainWindow::loadSession(const QString& path)
{
    // A file that is gone or cannot be read is told as such (a recent
    // entry whose file was moved is not damaged).
    const QString cause = sessionUnreadableCause(path);
    if (!cause.isEmpty()) {
        postCritical(tr("Error loading session: %1").arg(cause), tr("Error loading session"));
        updateRecentSessionActions();
        return;
    }
    YLayoutDoc doc;
    try {
        doc.load(path);
    } catch (const zel::Exception& e) {
        // Where the reader stopped is for the log; the inspector learns what
        // the file is (an empty, cut or foreign file reads alike). One line:
        // the cause would stand on lines of its own, below the colon.
        zel::logger::error(e.message().simplified());
        postCritical(tr("Error loading session: %1 is not a session file, or it was cut short.")
                         .arg(QDir::toNativeSeparators(path)),
                     tr("Error loading session"));
        updateRecentSessionActions();
        return;
    }
    PaintingOn painting(this);
    try {
        // A listed file that another window shows would fail halfway, after
        // this window lost its file, and files of other windows stay open:
        // said before the question, which would promise a load that cannot
        // happen.
        for (const StConfigFile& entry : qAsConst(doc.mConfigs)) {
            if (!QFileInfo::exists(entry.file))
                continue;
            for (EchoplanMainWindow* window : EchoplanMainWindowContainer::instance()->mainWindows()) {
                if (window == this || window->currentFileId().isEmpty())
                    continue;
                QString shown;
                {
                    Transaction guard(true);
                    if (zel::config::File* file = SaveFilesDialog::fileById(window->currentFileId()))
                        shown = file->filePath();
                }
                if (!shown.isEmpty() && QFileInfo(shown).canonicalFilePath() == QFileInfo(entry.file).canonicalFilePath()) {
                    postCritical(tr("Error loading session: %1")
                                     .arg(tr("File %1 or a file with the same name is already opened.")
                                              .arg(QDir::toNativeSeparators(entry.file))),
                                 tr("Error loading session"));
                    return;
                }
            }
        }
        int open = 0;
        {
            Transaction guard(true);
            open = zel::param::System::instance()->files()->children().size();
        }
        if (open > 0
            && zel::gui::MessageBox::questionButtons(
                   tr("This operation will close all existing files and sheets.  Do you want to continue?"),
                   tr("Close Files?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QString(), this)
                   != QMessageBox::Yes)
            return;
        // The load closes this window's file: its unsaved work first.
        if (!currentFileId().isEmpty() && !askToSaveFiles({currentFileId()}, this))
            return;

        setUpdatesEnabled(false);
        closeFile();

        for (StConfigFile& entry : doc.mConfigs) {
            if (QFileInfo::exists(entry.file))
                continue;
            if (zel::gui::MessageBox::questionButtons(
                    tr("The following file could not be found, would you like to search at another location?\n\n%1")
                        .arg(entry.file),
                    tr("File not found"), QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Yes, QString(), this)
                != QMessageBox::Yes)
                return;
            const QFileInfo missing(entry.file);
            const QString start = missing.absoluteDir().exists() ? missing.absolutePath() : lastDirectory();
            const QString filter = missing.fileName() + QStringLiteral(" (*.") + missing.completeSuffix()
                                   + QStringLiteral(")");
            const QString answer = askOpenFileName(tr("Open File"), start, filter);
            if (answer.isEmpty())
                return;
            entry.file = answer;
        }

        for (const StConfigFile& entry : qAsConst(doc.mConfigs)) {
            if (!openFile(entry.file)) {
                closeFile();
                return;
            }
        }
        doc.bindConfigFiles();
        restoreSessionSheets(doc);
        addRecentSession(path);
        mSessionFile = path;
    } catch (const zel::Exception& e) {
        postCritical(tr("Error loading session: %1").arg(e.message()), tr("Error loading session"));
    }
}

QHash<QString, MainTabWidget*> EchoplanMainWindow::sheetsByFile()
{
    QHash<QString, MainTabWidget*> byFile;
    for (EchoplanMainWindow* window : EchoplanMainWindowContainer::instance()->mainWindows()) {
        if (auto* tabs = qobject_cast<MainTabWidget*>(window->tabWidget()))
            if (!window->fileId().isEmpty())
                byFile.insert(window->fileId(), tabs);
    }
    if (auto* tabs = qobject_cast<MainTabWidget*>(tabWidget()))
        if (!fileId().isEmpty())
            byFile.insert(fileId(), tabs);
    return byFile;
}

QStringList EchoplanMainWindow::openFileIds()
{
    QStringList ids;
    Transaction guard(true);
    for (zel::param::Param* child : zel::param::System::instance()->files()->children())
        ids << child->objectName();
    return ids;
}

void EchoplanMainWindow::restoreSessionSheets(const YLayoutDoc& doc)
{
    // A session of one window record per file gives each file's window its
    // sheets; one of a single record gives them to this window.
    const bool perFile = doc.mWindows.size() > 1 && doc.mWindows.size() == doc.mConfigs.size();
    const QHash<QString, MainTabWidget*> byFile = sheetsByFile();
    for (int k = 0; k < (perFile ? doc.mWindows.size() : 1); ++k) {
        MainTabWidget* tabs = perFile ? byFile.value(doc.mConfigs[k].fileName)
                                      : qobject_cast<MainTabWidget*>(tabWidget());
        if (!tabs)
            continue;
        YLayoutDoc one = doc;
        one.mWindows = {doc.mWindows[k]};
        EchoplanMainWindow* window = mainWindowOf(tabs);
        QWidget* painted = window ? static_cast<QWidget*>(window) : tabs;
        PaintingOn painting(painted);
        painted->setUpdatesEnabled(false);
        tabs->loadLayoutDoc(one, true);
        // The sheets are as the session holds them: nothing to ask about.
        if (window)
            window->markSheetsStored();
    }
}

void EchoplanMainWindow::restoreSessionLayout(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    YLayoutDoc doc;
    try {
        doc.loadFromByteArray(bytes);
    } catch (const zel::Exception& e) {
        postCritical(tr("Error loading session: %1").arg(e.message()), tr("Error loading session"));
        updateRecentSessionActions();
        return;
    }
    if (doc.mWindows.isEmpty())
        return;
    PaintingOn painting(this);
    setUpdatesEnabled(false);
    if (auto* tabs = qobject_cast<MainTabWidget*>(tabWidget()))
        tabs->loadLayoutDoc(doc, true);
}
