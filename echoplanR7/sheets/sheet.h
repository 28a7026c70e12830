#pragma once

#include "echoplanR7/sheets/epchildsheet.h"

#include "layout/tree/layouttree_template.h"
#include "yreports/reportviewentry.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QBoxLayout;

namespace zel::config {
class File;
}

// One page of a main window's sheet tabs: a tree of up to 24 panes, each
// showing one framed item. It splits and closes panes, shows one pane's
// content alone, follows which item, view and cursor have the focus (and the
// session's "isCurrent" flags), loads layouts into a pane or the whole
// sheet, and answers the window's split, delete, report and export actions
// while it is the current tab.
class Sheet : public QWidget
{
    Q_OBJECT
public:
    // The most panes a sheet holds.
    static constexpr int maxPanes = 24;

    Sheet(QWidget* parent, const QString& name);
    ~Sheet() override;

    int paneCount() const;
    void updateActions();
    void setActive(bool active);
    void setMaximized(ChildSheet* pane, bool maximize);
    bool isMaximized() const { return mMaximized; }
    QPixmap snapshot();
    bool isEmpty() const;
    void clear();
    StSheetInfo layoutRecord() const;
    // Throws when the document fails its checks.
    YLayoutDoc layoutDocument() const;
    void loadSheetLayout(const YLayoutDoc& doc, int sheetIndex);
    QStringList annotationList(bool fullPath) const;
    void focusView(const QString& viewId);

    LayoutTree<EpChildSheet>& tree() { return mTree; }

    // The report's section flags, from the report preferences.
    static int reportSections();
    // Where the report's 3D pictures come from: (file id, display mode, the
    // widget to draw in) to picture. The start-up registration installs the
    // 3D model item's; without one a report has no 3D pictures.
    using ReportPictureSource = std::function<QPixmap(const QString& fileId, int mode, QWidget* parent)>;
    static void setReportPictureSource(ReportPictureSource source);
    // What a report shows of the sheet: one entry per item of the file
    // (every file for an empty id) with the session's cursors that the
    // item's view owns, in the session's order; the sheet's annotations.
    void collectReportViews(QList<ReportViewEntry>& views, const QString& fileId);
    void collectReportAnnotations(QStringList& names);

    // One CSV export as the sheet's dialog chose it: the configuration, or
    // the data of a scan (-1 all), frames and focal laws (first values
    // zero-based, end values exclusive, -1 up to the end).
    struct CsvExport
    {
        bool data = false;
        int scan = -1;
        int firstFrame = 0;
        int endFrame = -1;
        int firstFocalLaw = 0;
        int endFocalLaw = -1;
        bool raw = false;
        QString path;
    };
    // Writes an export; false when the file could not be written. The
    // default hands it to the configuration's or the session's document.
    using CsvWriter = std::function<bool(Sheet* sheet, const CsvExport& request)>;
    static void setCsvWriter(CsvWriter writer);
    // The frames of a file the data export offers; the default counts the
    // grid frames of an encoded file, else the container's frames.
    using CsvFrameCounter = std::function<int(const zel::config::File& file)>;
    static void setCsvFrameCounter(CsvFrameCounter counter);

signals:
    void signalCursorChanged(QString fileId, QString cursorId);
    void signalViewChanged(QString fileId, QString viewId);
    void signalAnnotationListChanged(QStringList list);

public slots:
    // Built by the report and the CSV export of the sheet.
    void slotCreateReport();
    void slotCreateCSV();
    virtual void slotHorizontalSplitter();
    virtual void slotVerticalSplitter();
    virtual void slotDeleteSplitter(bool force);
    void slotDeleteSplitter();
    void slotContentGotFocus(LayoutItem* item, int uuid);
    void slotCursorGotFocus(QString str);
    void slotContentFocusOut(LayoutItem* item, int uuid);
    void slotUpdateAnnotation();
    void slotLoadLayout(ChildSheet* inBaseChild, QString inLayoutFile, StLayoutContext context, int sheetIndexInLayout);
    void slotLoadLayout(ChildSheet* inBaseChild, QString inLayoutFile, StLayoutContext context);
    void executeMinMax(ChildSheet* pane);
    void slotUnmaximize(ChildSheet* pane);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void split(Qt::Orientation orientation);
    void loadLayout(ChildSheet* pane, const QString& layoutFile, const StLayoutContext& context, int sheetIndex);
    // The pane's content, or the item it frames.
    static LayoutItem* itemOf(ChildSheet* pane);
    QString windowFileId() const;
    // The sheet record at the index of the first window, or null with the
    // refusal posted.
    static StSheetInfo* sheetRecordOf(YLayoutDoc& doc, int sheetIndex);

    QBoxLayout* mLayout = nullptr;
    LayoutTree<EpChildSheet> mTree;
    QPointer<ChildSheet> mFocusedPane;
    QString mCursorId;
    QString mFileId;
    bool mMaximized = false;
    bool mDragging = false;
    QPoint mPressPos;
};
