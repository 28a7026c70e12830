#pragma once

#include "echoplanR7/actions.h"
#include "echoplanR7/shell/actiontable.h"

#include <QDockWidget>
#include <QHash>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QDialog;
class QMenu;
class QMimeData;
class QTemporaryDir;
class QTabWidget;
class QToolBar;
class HelpDisplayDock;
class PropertiesDock;
class BridgeParamAndAction;
class SheetsChangeWatch;
class MainTabWidget;
class YLayoutDoc;

// A main window: one per open file, with the window's registry of named
// commands. Widgets of other subsystems find their window, and through it the
// registry, by walking up their parents.
class EchoplanMainWindow : public QMainWindow
{
    Q_OBJECT
    // Widgets of lower folders find their file through this property.
    Q_PROPERTY(QString fileId READ fileId)
public:
    // A bare window holding only the registry (for the widgets of other
    // subsystems that need a window to find their actions in).
    explicit EchoplanMainWindow(QWidget* parent = nullptr);
    // The program's window: the action table, the docks, the sheet tabs,
    // toolbars, menus and status line; then it opens `path` when it names an
    // existing file or session. The container passes no parent.
    EchoplanMainWindow(QWidget* parent, const QString& name, const QString& path);
    ~EchoplanMainWindow() override;

    zel::gui::Actions* actions() { return &mActions; }

    // The nearest EchoplanMainWindow above the widget, starting at its
    // parent; null when there is none.
    static EchoplanMainWindow* mainWindowOf(QWidget* widget);
    // The registry of that window; null when there is none.
    static zel::gui::Actions* actionsOf(QWidget* widget);

    // Look-ups by name in the registry of the window that contains the widget.
    static QAction* actionOf(const QString& name, QWidget* widget)
    {
        return zel::gui::Actions::actionOf(name, widget);
    }
    static void setActionEnabled(const QString& name, QWidget* widget, bool enabled)
    {
        zel::gui::Actions::setEnabledOf(name, widget, enabled);
    }

    // The sheet tab widget (the central widget); null in a bare window.
    QTabWidget* tabWidget() const { return mptrTabWidget; }
    // Builds the central sheet tabs of a new window. The shell's own is a
    // placeholder tab widget with the sheet commands "slotAddTab" and
    // "clearSheets"; the sheets library installs its tab widget here.
    using TabWidgetFactory = QTabWidget* (*)(EchoplanMainWindow* window);
    static void setTabWidgetFactory(TabWidgetFactory factory);

    HelpDisplayDock* helpDock() const { return mHelpDock; }
    PropertiesDock* propertiesDock() const { return mPropertiesDock; }
    QDockWidget* annotationsDock() const { return mAnnotationsDock; }
    QToolBar* fileToolBar() const { return mFileToolBar; }
    QToolBar* displayToolBar() const { return mDisplayToolBar; }
    const ActionTable& actionTable() const { return mActionTable; }

    // The window takes a file just added to the file list (its id is set
    // first): its docks, the file actions, the title.
    void attachFile(const QString& fileId);
    void createInstrumentToolbar(const QString& fileId);
    void createDefectZoneDock(const QString& fileId);
    void deleteFileDocks();
    QDockWidget* instrumentDock() const { return mInstrumentDock; }
    QDockWidget* defectZoneDock() const { return mDefectZoneDock; }

    // Takes the file out of the window and out of the file list; painting
    // stays off for the caller to turn on. Never throws: each step's failure
    // is logged and the next step runs.
    void closeFile();
    // Closes the file, if any; true when the window is without file after.
    bool closeCurrentFile();

    void saveWindowSettings();
    void restoreWindowSettings();

    // Asks whether to save the files with unsaved work among `fileIds`
    // (one question for all) and saves the chosen ones. False when the user
    // cancelled or a save failed: the caller then stops closing. The
    // recordings of the files not saved are discarded when
    // `discardUnsaved`, as they go with their closing file.
    static bool askToSaveFiles(const QStringList& fileIds, QWidget* parent, bool discardUnsaved = true);
    // Saves one file: to its own path, or through the save-as question when
    // `askPath`, when it has none or when it holds a live recording (then
    // `savedRecording` is set). False when nothing was saved.
    static bool saveFileInteractively(const QString& fileId, QWidget* parent, bool askPath = false,
                                      bool* savedRecording = nullptr);
    // Whether the user changed the sheets, their views, cursors, gates or
    // annotations since the file was attached or last saved (a change also
    // marks the file modified).
    bool sheetsChanged();
    // The sheets are as the file stores them: after attaching and saving.
    void markSheetsStored();
    // Tests answer the save questions here instead of the user: the dialog
    // hook gets each save-changes dialog in place of its exec(), the path
    // hook answers the save-as question (an empty text cancels).
    static void setSaveDialogHook(std::function<void(QDialog&)> hook);
    static void setSavePathHook(std::function<QString(const QString& filter)> hook);
    // Set by the container's quit once it asked for every window, so the
    // window's own close event does not ask again.
    void setSaveQuestionAsked(bool asked) { mSaveQuestionAsked = asked; }

    // The id (object name under "files") of the file the window shows;
    // empty for a window without file.
    QString fileId() const { return mFileId; }
    void setFileId(const QString& fileId) { mFileId = fileId; }
    QString currentFileId() const { return fileId(); }

    // A new drag payload of a picture of the window's panes: the picture as
    // a PNG file (in a folder of the window, removed with it), its URL, an
    // HTML fragment and "application/x-itemlayout" with the window's file
    // id. Without the file the data carries none of them. The caller owns it.
    QMimeData* createDraggableImage(const QPixmap& pixmap);
    // The picture files written so far, in order.
    const QStringList& draggableImageFiles() const { return mDragImages; }

    // Opening: in this window when it shows no file, else in a new one
    // (closed again when the load fails). Each reports its own failures.
    bool openFile(const QString& path);
    // True when a file of that path (the same file, when it exists) is in the
    // file list, whatever window shows it.
    static bool isFileOpen(const QString& path);
    bool loadFile(const QString& path);
    // Adds a file to the list and loads the path into it; a trial leaves
    // nothing behind. Throws what the load throws, having removed the file.
    static void addAndLoadFile(const QString& path, bool trialOnly);
    // Runs in loadFile once the window took the new file's id, before the
    // sheets and the user state (tests make the later steps fail here).
    static void setLoadedFileHook(std::function<void(const QString& fileId)> hook);

    // A new configuration for the product in this window, which shows no
    // file. Throws zel::Exception, having taken the file out again.
    void newFile(const QString& productId);
    // The product dialog; empty when cancelled or when nothing matches.
    QString chooseTargetProduct(const QString& currentProductId);
    // (display name, product identifier) of every product description.
    static const QList<QPair<QString, QString>>& productChoices();

    // Sessions: every open file and the sheets of the windows showing them.
    bool saveSession();
    void loadSession(const QString& path);
    void restoreSessionLayout(const QByteArray& bytes);
    // The sheet tab widget of every window that shows a file, by file id.
    QHash<QString, MainTabWidget*> sheetsByFile();
    // The ids of every open file, in list order.
    static QStringList openFileIds();
    QString sessionFile() const { return mSessionFile; }

    // The recent files and sessions of the settings store.
    void addRecentFile(const QString& path);
    void addRecentSession(const QString& path);
    void updateRecentFileActions();
    void updateRecentSessionActions();

    const QList<BridgeParamAndAction*>& cursorPropertyBridges() const { return mCursorBridges; }

    // The user's layout files changed: every window reloads its layout
    // lists, since all of them offer the same folder.
    static void announceLayoutFilesChanged(EchoplanMainWindow* origin);

signals:
    void refreshAllLayoutLists();
    // While the window closes its file, after its sheets were removed.
    void signalFileAboutToBeClosed(QString fileId);

public slots:
    void slotNewFile();
    void slotOpenFile();
    void slotSaveCurrentFile();
    void slotSaveAsCurrentFile();
    void slotCloseCurrentFile();
    void slotSaveSession();
    void slotLoadSession();
    void slotOpenRefAScanFile();
    void slotOpenRecentFile();
    void slotClearHistoryRecentFile();
    void slotOpenRecentSession();
    void slotClearHistoryRecentSession();
    void slotShowPreferenceDialog();
    void slotShowAnnotationPreferenceDialog();
    void slotShowAnnotationPropertieDialog();
    void slotShowPalettesDialog();
    void slotShowAboutDialog();
    void slotSelectTargetProduct();
    void slotCursorDisplayProperties();
    void slotViewDisplayProperties();
    void handleMessageReceived(QString path);
    void slotCursorChanged(QString fileId, QString cursorId);
    void slotRefreshWindowTitle();
    void slotToggleUnits();
    void slotToggleBackground();
    void slotPalettesChanged(QString paletteName);
    void slotViewChanged(QString fileId, QString viewId);

private slots:
    void slotLayoutFilesChanged();
    // The acquisition actions set the user state of the window's file.
    void slotUserStateAction();
    // The checked acquisition action follows the file's user state; Record
    // is off for a file opened for analysis.
    void slotRefreshAcquisitionActions();
    // Tells the user what stopped or spoiled the file's acquisition.
    void slotSessionError(const QString& message, const QString& details);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createToolBars();
    void createStatusBar();
    // Whether a refused change belongs in this window's status line: the
    // window the user works in, or every window when none is in front.
    bool isConcernedByRefusal() const;
    void createMenus();
    void addMenuAction(QToolBar* toolBar, QAction* action);
    QAction* action(const char* name) const;
    void setCurrentFileId(const QString& fileId);
    QString askOpenFileName(const QString& caption, const QString& startPath, const QString& filter);
    void runModal(QDialog& dialog);
    void deleteCursorBridges();
    // Takes a half-open file out again, the way closing does.
    void undoOpening();
    // Shows the sheets stored in the window's file and, for recorded data
    // with a sound configuration, starts its replay, as opening does.
    enum class StoredFileShown { Shown, InvalidData, ReplayRefused };
    StoredFileShown showStoredFile(QString& reason);
    void postInvalidData(const QString& reason);
    // A recording saved as a data file is shown as the opened data file.
    void showSavedRecording();
    // Calls a sheet-tab command by name, when the tab widget has it.
    void callSheets(const char* method);
    // Gives the windows of a session's files the session's sheets, bound
    // to the open files.
    void restoreSessionSheets(const YLayoutDoc& doc);
    // What the file would store of the sheets, without its path (Save As
    // changes it); empty without a file.
    QByteArray sheetsDocument();
    // Marks the file's layout modified while its sheets differ from the
    // stored ones, and takes the mark back when they no longer do.
    void markSheetsModified(bool differs);

    zel::gui::Actions mActions;
    ActionTable mActionTable;
    QTabWidget* mptrTabWidget = nullptr;
    HelpDisplayDock* mHelpDock = nullptr;
    PropertiesDock* mPropertiesDock = nullptr;
    QDockWidget* mAnnotationsDock = nullptr;
    QPointer<QDockWidget> mInstrumentDock;
    QPointer<QDockWidget> mDefectZoneDock;
    QToolBar* mFileToolBar = nullptr;
    QToolBar* mDisplayToolBar = nullptr;
    QMenu* mFileMenu = nullptr;
    QMenu* mEditMenu = nullptr;
    QMenu* mLayoutMenu = nullptr;
    QMenu* mViewMenu = nullptr;
    QMenu* mReportMenu = nullptr;
    QMenu* mHelpMenu = nullptr;
    QString mCurrentViewId;
    QString mSessionFile;
    bool mSaveQuestionAsked = false;
    bool mSheetsMarked = false;
    QString mFileId;
    std::unique_ptr<QTemporaryDir> mDragFolder;
    QStringList mDragImages;
    QList<BridgeParamAndAction*> mCursorBridges;
    SheetsChangeWatch* mSheetsWatch = nullptr;
};
