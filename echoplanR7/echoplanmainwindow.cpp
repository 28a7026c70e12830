/*
 * Builds a main window around one open file and keeps it in step with that file. The full
 * constructor creates the actions first, then docks, sheet tabs, toolbars and menus, and opens the
 * given path once these exist. attachFile later adds the parts that belong to one file and
 * connects its session and user state to slots of the window. User commands change the file inside
 * a Transaction, and refresh slots then read the state back into the title and actions. The file
 * is held by id and looked up again where needed, so a vanished file shows up as a null look-up.
 */
#include "echoplanR7/echoplanmainwindow.h"

#include "echoplanR7/annotations/annotationpropertydialog.h"
#include "echoplanR7/annotations/annotationwidget.h"

#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/helpdisplaydock.h"
#include "echoplanR7/shell/propertiesdock.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/sheetschangewatch.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"
#include "echoplanR7/shell/sheettabsplaceholder.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/validationfailureemitter.h"
#include "session/session.h"
#include "vorl/rawdatafile.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"
#include "dorvutils/storedvariant.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

using zel::param::Transaction;

namespace {

// One factory shared by all windows. It is read during construction, so setting it affects only
// windows built afterwards; null selects the placeholder tabs.
EchoplanMainWindow::TabWidgetFactory sTabWidgetFactory = nullptr;

QTabWidget* placeholderTabs(EchoplanMainWindow* window)
{
    return new SheetTabsPlaceholder(window);
}

// The window settings, shared by every window: the last one stored wins.
QSettings windowSettings()
{
    return zel::programSettings();
}

void logInfo(const char* message)
{
    zel::logger::infof("thread:\"%s\" - %s", zel::logger::threadName(), message);
}

} // namespace

// The pointer members keep their null initialisers here. The destructor tells a bare window from a
// full one by the null mptrTabWidget, so this constructor must not set it.
EchoplanMainWindow::EchoplanMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

EchoplanMainWindow::EchoplanMainWindow(QWidget* parent, const QString& name, const QString& path)
    : QMainWindow(parent)
{
    setObjectName(name);
    setCurrentFileId(QString());
    // Must come before the loop further down that searches mActions for sheet commands, as that
    // loop finds only actions that already exist.
    createActions();

    mAnnotationsDock = new AnnotationWidget(this);
    addDockWidget(Qt::BottomDockWidgetArea, mAnnotationsDock);
    // Starts closed, but restoreWindowSettings can show the dock again when the stored state had
    // it open.
    mAnnotationsDock->close();

    mHelpDock = new HelpDisplayDock(this, QStringLiteral("HelpDisplayDock"));
    addDockWidget(Qt::RightDockWidgetArea, mHelpDock);
    mHelpDock->close();

    // The factory receives a window still under construction: the annotations and help docks
    // exist, while the properties dock, toolbars and sheet watch are still null.
    mptrTabWidget = (sTabWidgetFactory ? sTabWidgetFactory : placeholderTabs)(this);
    mptrTabWidget->setObjectName(QStringLiteral("mptrTabWidget"));
    setCentralWidget(mptrTabWidget);

    // Created before the connections because it is a receiver in several of them; it joins the
    // dock area only after they are made.
    mPropertiesDock = new PropertiesDock(this, QStringLiteral("PropertiesDock"));

    // The sheet tabs report the focused view and cursor; the placeholder
    // tabs have no such signals, so each connection is made only when the
    // tab widget declares it.
    auto hasSignal = [this](const char* signature) {
        // indexOfSignal compares against Qt's normalized signature, without a space after the
        // comma. A signature spelled differently gives -1, and the connection would be left out
        // without any message.
        return mptrTabWidget->metaObject()->indexOfSignal(signature) >= 0;
    };
    if (hasSignal("signalCursorChanged(QString,QString)")) {
        // Not queued, unlike the docks' connections to the same signal: within one thread the
        // window's own slot runs during the emit, and the docks follow when the event loop
        // delivers their calls.
        connect(mptrTabWidget, SIGNAL(signalCursorChanged(QString, QString)), this,
                SLOT(slotCursorChanged(QString, QString)));
        connect(mptrTabWidget, SIGNAL(signalCursorChanged(QString, QString)), mPropertiesDock,
                SLOT(slotCursorChanged(QString, QString)), Qt::QueuedConnection);
    }
    connect(mPropertiesDock, &PropertiesDock::signalHelpWanted, mHelpDock, &HelpDisplayDock::setHtml,
            Qt::QueuedConnection);
    if (hasSignal("signalViewChanged(QString,QString)")) {
        connect(mptrTabWidget, SIGNAL(signalViewChanged(QString, QString)), mPropertiesDock,
                SLOT(slotViewChanged(QString, QString)), Qt::QueuedConnection);
        connect(mptrTabWidget, SIGNAL(signalViewChanged(QString, QString)), this,
                SLOT(slotViewChanged(QString, QString)), Qt::QueuedConnection);
    }
    if (hasSignal("signalCursorChanged(QString,QString)"))
        connect(mptrTabWidget, SIGNAL(signalCursorChanged(QString, QString)), mAnnotationsDock,
                SLOT(slotCursorChanged(QString, QString)), Qt::QueuedConnection);
    if (hasSignal("signalAnnotationListChanged(QStringList)"))
        connect(mptrTabWidget, SIGNAL(signalAnnotationListChanged(QStringList)), mAnnotationsDock,
                SLOT(setAnnotationIds(QStringList)), Qt::QueuedConnection);
    if (hasSignal("layoutFilesChanged()"))
        connect(mptrTabWidget, SIGNAL(layoutFilesChanged()), this, SLOT(slotLayoutFilesChanged()));

    addDockWidget(Qt::RightDockWidgetArea, mPropertiesDock);

    createToolBars();
    createStatusBar();
    createMenus();

    // The watch gets two callbacks: one supplies the current sheets document, the other receives
    // whether it differs and sets or clears the modified mark.
    mSheetsWatch = new SheetsChangeWatch(
        this, [this] { return sheetsDocument(); }, [this](bool differs) { markSheetsModified(differs); });
    // The commands that can change the sheets, their views, cursors and
    // annotations.
    for (const char* prefix : {"cursor_", "annotation_", "layout_", "curve_", "view_"}) {
        // Matching goes by object name, so a new command that alters the sheets needs one of these
        // prefixes to be watched. For example, acquisition_play matches none and is left out.
        for (QAction* action : mActions.findChildren<QAction*>()) {
            if (action->objectName().startsWith(QLatin1String(prefix)))
                mSheetsWatch->watchAction(action);
        }
    }

    // Called by name because the central widget is known here only as a QTabWidget; callSheets
    // does nothing if the widget lacks the method.
    callSheets("slotAddTab");
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::VerticalTabs);
    // Follows the creation of the docks and toolbars, since restoreState matches stored entries to
    // existing widgets by object name.
    restoreWindowSettings();
    updateRecentFileActions();
    updateRecentSessionActions();
    // The window is complete by now, which opening relies on: attachFile, for instance, connects
    // the new instrument toolbar to the help dock.
    if (!path.isEmpty())
        handleMessageReceived(path);

    const QString myFiles = qApp->property("MyFilesPath").toString();
    // The empty check matters because an empty QDir path means the current directory. mkpath also
    // creates missing parent folders.
    if (!myFiles.isEmpty() && !QDir(myFiles).exists())
        QDir().mkpath(myFiles);
    slotRefreshWindowTitle();
}

EchoplanMainWindow::~EchoplanMainWindow()
{
    // A bare window holds only its registry.
    deleteCursorBridges();
    if (!mptrTabWidget)
        return;
    logInfo("Saving preferences file");
    // Each risky step is wrapped by itself, so an exception cannot leave the destructor and a
    // failure to save preferences does not keep the file from being closed.
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::~EchoplanMainWindow"), [] {
        if (!zel::param::System::exists())
            return;
        // Lives only inside this lambda, so the transaction has ended before closeFile runs.
        Transaction guard;
        if (auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs()))
            prefs->savePrefs();
    });
    closeFile();
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::~EchoplanMainWindow"), [this] {
        // The close event runs once more here and stores the settings again.
        EchoplanMainWindowContainer::instance()->closeMainWindow(this, false);
    });
    // Deleted while the window's members still exist; as a plain child it would go only in the
    // base class destructor, after them. The QPointer is null if the dock is already gone, and
    // deleting null does nothing.
    delete mInstrumentDock.data();
}

// Returns an object in every case; on failure it is empty rather than null, so callers need no
// null check but may get data without any formats.
QMimeData* EchoplanMainWindow::createDraggableImage(const QPixmap& pixmap)
{
    auto* data = new QMimeData;
    // One private folder per window (mode 0700, its files 0600), removed
    // with the window and what it holds.
    if (!mDragFolder)
        mDragFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/echoplan-drag-XXXXXX"));
    // QTemporaryFile replaces the XXXXXX part and keeps what follows, so the name still ends in
    // .png. The empty name for an invalid folder is never opened, because the test below stops
    // first.
    QTemporaryFile file(mDragFolder->isValid() ? mDragFolder->filePath(QStringLiteral("tmpfileXXXXXX.png"))
                                               : QString());
    // The picture must outlive this function, since the receiver of the drag reads it through the
    // URL. Removal is left to the window's temporary folder.
    file.setAutoRemove(false);
    if (!mDragFolder->isValid() || !file.open()) {
        zel::logger::error(QStringLiteral("EchoplanMainWindow::createDraggableImage: FAILURE TO CREATE TEMP IMAGE FILE"));
        return data;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Has to be set before the first write, as it governs how the stream encodes the id; a reader
    // must set the same format.
    zel::useStoredFormat(out);
    out << mFileId;
    // Read only after open(), because the unique name is chosen at that point.
    const QString name = file.fileName();
    mDragImages << name;
    pixmap.save(&file, "PNG");
    data->setUrls({ QUrl::fromLocalFile(name) });
    // The path is escaped so that an ampersand or quote in it cannot break the src attribute. A
    // pixmap of 200 by 100 gives width=200 height=100.
    data->setHtml(QStringLiteral("<!--StartFragment--><IMG src=\"%1\" width=%2 height=%3><!--EndFragment-->")
                      .arg(name.toHtmlEscaped())
                      .arg(pixmap.width())
                      .arg(pixmap.height()));
    data->setData(QStringLiteral("application/x-itemlayout"), bytes);
    file.close();
    return data;
}

// The search starts at the parent, so passing a main window itself yields the one above it, or
// null, and not that window. A null widget gives null.
EchoplanMainWindow* EchoplanMainWindow::mainWindowOf(QWidget* widget)
{
    for (QObject* o = widget ? widget->parent() : nullptr; o; o = o->parent()) {
        if (auto* window = qobject_cast<EchoplanMainWindow*>(o))
            return window;
    }
    return nullptr;
}

zel::gui::Actions* EchoplanMainWindow::actionsOf(QWidget* widget)
{
    EchoplanMainWindow* window = mainWindowOf(widget);
    return window ? window->actions() : nullptr;
}

void EchoplanMainWindow::setTabWidgetFactory(TabWidgetFactory factory)
{
    sTabWidgetFactory = factory;
}

void EchoplanMainWindow::setCurrentFileId(const QString& fileId)
{
    setFileId(fileId);
}

QAction* EchoplanMainWindow::action(const char* name) const
{
    return mActions.action(QString::fromLatin1(name));
}

void EchoplanMainWindow::callSheets(const char* method)
{
    // Appends empty parentheses, so slotAddTab is looked up as slotAddTab() and only methods
    // callable without arguments are found. They must be slots or invokable to appear in the
    // meta-object. The direct call has finished when this returns.
    if (mptrTabWidget && mptrTabWidget->metaObject()->indexOfMethod(
                             QMetaObject::normalizedSignature((QByteArray(method) + "()").constData())) >= 0)
        QMetaObject::invokeMethod(mptrTabWidget, method, Qt::DirectConnection);
}

void EchoplanMainWindow::createActions()
{
    mActionTable.create(mActions, this, EchoplanMainWindowContainer::instance());
}

void EchoplanMainWindow::restoreWindowSettings()
{
    QSettings settings = windowSettings();
    const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    // The version 0 must equal the one passed to saveState in saveWindowSettings; with different
    // numbers restoreState rejects the stored bytes. On a first start the value is empty and the
    // layout stays as built.
    restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    } else {
        // Without stored geometry the window opens maximized; the size and position set first are
        // what it returns to when the user restores it down.
        resize(1024, 768);
        move(0, 0);
        showMaximized();
    }
}

void EchoplanMainWindow::saveWindowSettings()
{
    QSettings settings = windowSettings();
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(0));
}

void EchoplanMainWindow::slotRefreshWindowTitle()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotRefreshWindowTitle"), [this] {
        QString title = QApplication::applicationName() + QLatin1Char(' ') + QApplication::applicationVersion();
        const QString fileId = currentFileId();
        if (!fileId.isEmpty() && zel::param::System::exists()) {
            Transaction guard(true);
            // Null when the id is no longer in the file list; the title then stays the plain
            // application name and version.
            if (zel::config::File* typed = SaveFilesDialog::fileById(fileId)) {
                QString name = QFileInfo(typed->filePath()).fileName();
                // A file that was never saved has no path, hence no file name to show.
                if (name.isEmpty())
                    name = tr("New File");
                // Qt shows the [*] marker as an asterisk while the window is flagged modified and
                // hides it otherwise. Without the marker the modified flag would not be visible in
                // the title.
                title = QStringLiteral("%1[*] - ").arg(name) + title;
            }
        }
        setWindowTitle(title);
    });
}

void EchoplanMainWindow::attachFile(const QString& fileId)
{
    // The id comes first because createInstrumentToolbar ends by refreshing the title and the
    // acquisition actions, and both look the file up through currentFileId.
    if (currentFileId() != fileId)
        setCurrentFileId(fileId);
    createInstrumentToolbar(fileId);
    createDefectZoneDock(fileId);
    // Takes the present sheets as the stored ones, so later changes are judged against the state
    // at attaching.
    markSheetsStored();
    // What stops or spoils the file's acquisition (low disk space, a failed
    // recording, lost frames, the hardware's set-up) is told in the window
    // that shows it. Queued: it may come from any thread or a transaction.
    if (zel::param::System::exists()) {
        Transaction guard(true);
        zel::config::File* file = SaveFilesDialog::fileById(fileId);
        // The unique flag keeps a second attach of the same file from showing each error twice. Qt
        // supports it for member functions but not for lambdas, so the receiver has to stay a real
        // slot.
        if (auto* session = file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr)
            connect(session, &zel::session::Session::error, this, &EchoplanMainWindow::slotSessionError,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

void EchoplanMainWindow::slotSessionError(const QString& message, const QString& details)
{
    // The log gets the details in full, call stack included, before they are shortened for the
    // user.
    zel::logger::warn(QStringLiteral("EchoplanMainWindow: acquisition: %1 %2").arg(message, details));
    // The cause in the box's own text, where the user reads, not behind
    // Show Details.
    QString text = message;
    // The call stack of a severe failure is for the log.
    const QString cause = details.section(QStringLiteral("\nBacktrace:"), 0, 0);
    if (!cause.isEmpty())
        text += QStringLiteral("\n\n") + cause;
    // The emulator names no place it looked for its samples.
    if (cause == QLatin1String("Error opening RAW data file.")) {
        QStringList places;
        // Relative search paths are made absolute, as they depend on the working directory, which
        // the user cannot see.
        for (const QString& path : zel::vorl::RawDataFile::searchPaths())
            places << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        text += QLatin1Char('\n')
            + tr("The emulated device did not find its data file %1 in any of these places:\n%2")
                  .arg(QString::fromLatin1(zel::vorl::RawDataFile::FileName), places.join(QLatin1Char('\n')));
    }
    zel::gui::MessageBox::postMessage(QMessageBox::Warning, text, tr("Acquisition"), QString(), this);
}

void EchoplanMainWindow::announceLayoutFilesChanged(EchoplanMainWindow* origin)
{
    // Windows of other files list the same user folder: a layout saved or
    // deleted here must not be offered stale there until a restart.
    bool reached = false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (auto* window = qobject_cast<EchoplanMainWindow*>(widget)) {
            // Records whether the origin was among the top-level windows. One embedded in another
            // widget is not listed there and is told separately below, so it hears the signal
            // exactly once either way.
            reached = reached || window == origin;
            emit window->refreshAllLayoutLists();
        }
    }
    if (origin && !reached)
        emit origin->refreshAllLayoutLists();
}

void EchoplanMainWindow::slotLayoutFilesChanged()
{
    announceLayoutFilesChanged(this);
}

void EchoplanMainWindow::createInstrumentToolbar(const QString& fileId)
{
    auto* dock = new YInstrumentToolbar(fileId, this, QStringLiteral("YInstrumentToolbar"));
    if (mHelpDock)
        connect(dock, &YInstrumentToolbar::signalHelpWanted, mHelpDock, &HelpDisplayDock::setHtml,
                Qt::QueuedConnection);
    connect(dock, &YInstrumentToolbar::layoutFilesChanged, this, &EchoplanMainWindow::slotLayoutFilesChanged);
    connect(this, &EchoplanMainWindow::refreshAllLayoutLists, dock, &YInstrumentToolbar::refreshLayoutList);
    // Overwrites the pointer without deleting an earlier toolbar, so deleteFileDocks has to run
    // before another file's toolbar is created.
    mInstrumentDock = dock;
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->show();
    dock->raise();
    dock->setFocus(Qt::OtherFocusReason);
    mActions.setEnabledByFlags(1, true);
    if (zel::param::System::exists()) {
        Transaction guard;
        if (zel::config::File* file = SaveFilesDialog::fileById(fileId)) {
            // From here on changes to the file refresh the title, and changes to its user state
            // refresh the acquisition actions.
            file->connectAffectedTo(this, SLOT(slotRefreshWindowTitle()));
            file->config()->userState()->connectAffectedTo(this, SLOT(slotRefreshAcquisitionActions()));
        }
    }
    // Called directly once, so that the title and actions match the file at once instead of
    // waiting for its first change.
    slotRefreshWindowTitle();
    slotRefreshAcquisitionActions();
}

void EchoplanMainWindow::createDefectZoneDock(const QString& fileId)
{
    auto* dock = new QDockWidget(tr("Defect zone"), this);
    // saveState and restoreState identify a dock by this name, so renaming it would lose its
    // stored position.
    dock->setObjectName(QStringLiteral("DefectZoneDock"));
    dock->setWidget(new AnnotationPropertyDialog(this, fileId));
    mDefectZoneDock = dock;
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
}

// Both pointers are QPointers and turn null as their docks are deleted, so a second call does
// nothing and the accessors return null afterwards.
void EchoplanMainWindow::deleteFileDocks()
{
    delete mInstrumentDock.data();
    // Needed because the dock is dereferenced for its widget; the plain delete above needs no such
    // test.
    if (mDefectZoneDock) {
        delete mDefectZoneDock->widget();
        delete mDefectZoneDock.data();
    }
}

void EchoplanMainWindow::handleMessageReceived(QString path)
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::handleMessageReceived"), [&] {
        // A name that does not exist (or whose bytes were no UTF-8 and came
        // out changed) goes to openFile, which says it was not found.
        if (path.isEmpty())
            return;
        if (path.endsWith(QLatin1String(".utsession")) && QFileInfo::exists(path))
            loadSession(path);
        else
            openFile(path);
    });
    // Runs even for an empty path or after a failed load, so a message always brings the window
    // up. Only the minimized bit is cleared, so a maximized window stays maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void EchoplanMainWindow::slotUserStateAction()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotUserStateAction"), [this] {
        auto* trigger = qobject_cast<QAction*>(sender());
        const QString fileId = currentFileId();
        if (!trigger || fileId.isEmpty() || !zel::param::System::exists())
            return;
        static const QStringList names = {QStringLiteral("acquisition_stop"), QStringLiteral("acquisition_play"),
                                          QStringLiteral("acquisition_pause"), QStringLiteral("acquisition_record")};
        // The position in the list is the state number: stop 0, play 1, pause 2, record 3. The
        // order must agree with the UserState enumeration and with the names in
        // slotRefreshAcquisitionActions. An unknown name gives -1 and is ignored.
        const int state = names.indexOf(trigger->objectName());
        if (state < 0)
            return;
        Transaction guard;
        zel::config::File* file = SaveFilesDialog::fileById(fileId);
        if (!file)
            return;
        // An opened file's state is locked while it is open: a recording
        // replays, a configuration stays as it was opened.
        zel::config::Config::UserState* userState = file->config()->userState();
        if (userState->isLocked()) {
            // Choosing the state the file is already in asks for no change, so it is passed over
            // without a message.
            if (userState->value().toInt() != state) {
                const QString locked = file->isAnalysis()
                    ? tr("A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.")
                    : tr("A configuration opened from a file keeps the acquisition state it was opened in while it is open.");
                zel::logger::warn(QStringLiteral("EchoplanMainWindow: user state refused: ") + locked);
                zel::gui::MessageBox::postMessage(QMessageBox::Warning, locked, tr("Acquisition"));
            }
            // The click may already have moved the check mark, so it is put back to the file's
            // real state.
            slotRefreshAcquisitionActions();
            return;
        }
        userState->setValue(zel::enums::UserState::E(state));
        // The refusal's reason is the one the validation gives; once refused
        // the state is rolled back and a later check finds nothing to say.
        QString reason;
        // The direct connection fills the reason while finish() is still running; a queued one
        // would deliver it too late. The lambda holds a reference to a local variable, so it must
        // be disconnected before that variable goes out of scope.
        const QMetaObject::Connection heard = connect(
            &zel::param::transactionPrivate::ValidationFailureEmitter::instance(),
            &zel::param::transactionPrivate::ValidationFailureEmitter::failReason, this,
            [&reason](const QString& text, int) { reason = text; }, Qt::DirectConnection);
        // Ended explicitly instead of by the guard's destructor, because the result is needed here
        // to tell an accepted state from a refused one.
        const bool accepted = Transaction::finish();
        disconnect(heard);
        if (!accepted) {
            if (reason.isEmpty())
                reason = tr("The configuration refused the state %1.").arg(trigger->text().remove(QLatin1Char('&')));
            zel::logger::warn(QStringLiteral("EchoplanMainWindow: user state refused: ") + reason);
            zel::gui::MessageBox::postMessage(QMessageBox::Warning, reason, tr("Acquisition"));
        }
        // A rollback tells no one: the triggered action must show the state again.
        slotRefreshAcquisitionActions();
    });
}

void EchoplanMainWindow::slotRefreshAcquisitionActions()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotRefreshAcquisitionActions"), [this] {
        if (!zel::param::System::exists())
            return;
        Transaction guard(true);
        zel::config::File* file = SaveFilesDialog::fileById(currentFileId());
        // Without a file the actions are left as they are.
        if (!file)
            return;
        const int state = int(file->config()->userState()->committedState());
        static const char* const names[] = {"acquisition_stop", "acquisition_play", "acquisition_pause",
                                            "acquisition_record"};
        for (int i = 0; i < 4; ++i) {
            if (QAction* a = action(names[i]))
                a->setChecked(i == state);
        }
        if (QAction* record = action("acquisition_record"))
            zel::gui::Actions::setActionEnabled(record, !file->isAnalysis());
    });
}

void EchoplanMainWindow::slotViewDisplayProperties()
{
    // show() reopens a closed dock, and raise() brings it forward when it is tabbed behind
    // another. Needs a full window, as the dock is null in a bare one.
    mPropertiesDock->show();
    mPropertiesDock->raise();
    mPropertiesDock->showViewProperties();
}

void EchoplanMainWindow::slotCursorDisplayProperties()
{
    mPropertiesDock->show();
    mPropertiesDock->raise();
    mPropertiesDock->showCursorProperties();
}
