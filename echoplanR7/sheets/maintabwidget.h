#pragma once

#include "layout/ylayoutdoc.h"

#include <QHash>
#include <QStringList>
#include <QTabWidget>

class Sheet;

// The central widget of a main window: 1 to 16 sheets as tabs. It adds,
// copies, renames, clears and deletes sheets (asking first), saves the
// current sheet as a user layout, loads the sheets of a session and builds
// the session's document, keeps the current sheet the active one and relays
// the sheets' focus signals to the window.
class MainTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    static constexpr int maxSheets = 16;

    explicit MainTabWidget(QWidget* parent);
    ~MainTabWidget() override;

    Sheet* sheet(int index) const;
    Sheet* currentSheet() const;

    void updateActions();
    void updateCloseButtons();
    void removeAllSheets();
    // The first 16 sheet records of the first window, in order.
    void loadSheets(const YLayoutDoc& doc);
    // Every open file and this widget's sheets. Throws when the document
    // fails its checks.
    YLayoutDoc workspaceDocument();
    // What the file stores of this widget's sheets: the workspace document
    // with the entries of that file and of the files the sheets' views show,
    // never one of a file the sheets do not show. Throws as
    // workspaceDocument().
    YLayoutDoc fileDocument(const QString& fileId);
    // A session of every open file, each with the sheets of the window
    // showing it: window record k holds the sheets of the tab widget that
    // `tabsByFile` gives for file k, so that a load gives each window its own
    // sheets back. With a file that no tab widget shows, or only one file,
    // the one window record holds this widget's sheets. Throws when the
    // document fails its checks.
    YLayoutDoc sessionDocument(const QHash<QString, MainTabWidget*>& tabsByFile);
    // The sheets in tab order, each named after its tab (a built-in name as
    // stored, not as shown).
    QVector<StSheetInfo> sheetRecords() const;

    // The names the shell calls.
    Q_INVOKABLE void clearSheets() { removeAllSheets(); }
    void loadLayoutDoc(const YLayoutDoc& doc, bool replace)
    {
        Q_UNUSED(replace)
        loadSheets(doc);
    }
    YLayoutDoc workspaceLayoutDoc() { return workspaceDocument(); }

signals:
    void signalCursorChanged(QString fileId, QString cursorId);
    void signalViewChanged(QString fileId, QString viewId);
    void layoutFilesChanged();
    void signalAnnotationListChanged(QStringList list);

public slots:
    void slotTabChanged();
    void slotAddTab();
    void slotCopyTab();
    void slotClearTab(int index);
    void slotRemoveTab(int index);
    void slotRemoveTab();
    void slotDeleteSheet();
    void slotClearSheet();
    void slotRenameSheet();
    void slotRequestDeleteSheet(int index);
    void slotRequestClearSheet(int index);
    void slotSaveSheet();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A language switch renames the sheets that bear a default name.
    void changeEvent(QEvent* event) override;

private:
    void saveSheet();
    // The proposed layout name: empty for a default sheet name.
    QString proposedLayoutName(const QString& tabText) const;
    // The stored form of the default name with that number ("Sheet 3").
    static QString defaultSheetName(int number);
    // "Sheet %1" in its source form and in every language's catalogue.
    static const QStringList& defaultNamePatterns();
    // The number of a default sheet name in any language ("Sheet 3",
    // "Blatt 3"); -1 for a name the user gave.
    static int defaultNameNumber(const QString& name);
    // What a tab shows for a stored sheet name: a default or a built-in
    // layout's name in the interface's language, any other name as it is.
    static QString shownSheetName(const QString& storedName);
    // Names tab index after a stored sheet name; a default name and a
    // built-in layout's name are kept in their stored form in the tab's
    // data.
    void setSheetName(int index, const QString& storedName);
    // The name a sheet record stores for the tab: the default or built-in
    // name it was given, else its text.
    QString storedSheetName(int index) const;

    int mCurrentIndex = -1;
};
