#pragma once

#include <QDockWidget>
#include <QModelIndex>
#include <QStringList>

class AnnotationTableView;
class YView;

// The Annotations dock of a main window: the table of the annotation boxes
// of the current sheet (their paths come from the sheet tabs), which follows
// the current cursor, makes a clicked annotation the current cursor of its
// view, deletes the selected one and exports the file's annotation table as
// CSV.
class AnnotationWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit AnnotationWidget(QWidget* parent);
    ~AnnotationWidget() override;

    AnnotationTableView* tableView() const { return mTableView; }

public slots:
    void selectCursor(QModelIndex index);
    void setAnnotationIds(QStringList list);
    void slotCursorChanged(QString fileId, QString cursorId);
    void deleteCursor();
    void exportAnnotCSV(QString filename);
    void exportAnnotCSV();
    // Opens the column choice of the main window that holds the dock.
    void showPrefs();

private:
    // The 2D view that shows the owner view of the window file's annotation
    // of that name; null when the file, the annotation or the view is gone.
    YView* ownerViewOf(const QString& name, QString* viewId) const;

    AnnotationTableView* mTableView;
    QStringList mAnnotationIds;
};
