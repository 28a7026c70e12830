/*
 * Fills a dock with a sortable, filtered table of annotations and ties its rows to cursors in the
 * 2D views. One list of annotation paths is the shared state: setAnnotationIds() gives it to the
 * proxy and keeps a copy, and slotCursorChanged() and selectCursor() then treat row i as entry i
 * of that copy. Clicking and deleting both go from a name through ownerViewOf() to a view, whose
 * cursor manager does the work. The slots that reach into the session or the parameters run inside
 * logExceptions().
 */
#include "echoplanR7/annotations/annotationwidget.h"

#include "echoplanR7/annotations/annotationmodel.h"
#include "echoplanR7/annotations/annotationtableview.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/sheets/sheet.h"

#include "config/file.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/csv/annotationtablecsvdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "views/class/yview.h"
#include "ylib/logexceptions.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QTabWidget>

using zel::param::Transaction;

AnnotationWidget::AnnotationWidget(QWidget* parent)
    : QDockWidget(parent)
    , mTableView(new AnnotationTableView(this))
{
    setObjectName(QStringLiteral("AnnotationWidget"));
    {
        Transaction guard(true);
        auto* model = new AnnotationModel(
            zel::param::System::exists() ? zel::param::System::instance() : nullptr, nullptr, QString());
        auto* proxy = new zel::param::ModelSortFilter(this, QString(), model);
        // With the proxy as its parent, the model dies when the destructor deletes the proxy, so
        // nothing else needs to keep a pointer to it.
        model->setParent(proxy);
        mTableView->setModel(proxy);
    }
    setWindowTitle(tr("Annotations"));
    setWidget(mTableView);
    mTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(mTableView, &QAbstractItemView::clicked, this, &AnnotationWidget::selectCursor);
    toggleViewAction()->setIcon(QIcon(QStringLiteral(":/icons/22x22/Measurement/annotations.png")));
    toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("F5")));
}

AnnotationWidget::~AnnotationWidget()
{
    // The proxy, and with it the model and its columns, before the view.
    QAbstractItemModel* proxy = mTableView->model();
    // The view is a child widget and outlives this body, since ~QWidget deletes it later. It must
    // let go of the model first, or it would still refer to a deleted one.
    mTableView->setModel(nullptr);
    delete proxy;
}

void AnnotationWidget::setAnnotationIds(QStringList list)
{
    zel::logger::logExceptions(QStringLiteral("AnnotationWidget::setAnnotationIds"), [this, &list] {
        if (auto* proxy = qobject_cast<zel::param::ModelSortFilter*>(mTableView->model()))
            proxy->setParams(list);
        // Kept in the order given to the proxy, because the other slots use a table row as an
        // index into this list. The two must change together.
        mAnnotationIds = list;
        mTableView->fitColumns();
    });
}

void AnnotationWidget::slotCursorChanged(QString fileId, QString cursorId)
{
    // An exact match on the path's last name (and the file's id): one name
    // may begin with another ("Box1", "Box10"), and an empty id is no cursor.
    if (!cursorId.isEmpty()) {
        for (int i = 0; i < mAnnotationIds.size(); ++i) {
            // Empty parts are kept, so a leading slash would shift the positions. "A/B/F1/C/Box1"
            // splits into five parts: part 2, "F1", is compared with the file id and the last,
            // "Box1", with the cursor id. A path of two parts or fewer has no file part and
            // matches only when fileId is empty.
            const QStringList parts = mAnnotationIds.at(i).split(QLatin1Char('/'), Qt::KeepEmptyParts);
            const bool sameFile = fileId.isEmpty() || (parts.size() > 2 && parts.at(2) == fileId);
            if (sameFile && parts.last() == cursorId) {
                mTableView->selectRow(i);
                return;
            }
        }
    }
    // Reached for an empty id and for a cursor that is not in the table, so no row of an earlier
    // cursor stays selected.
    mTableView->clearSelection();
}

YView* AnnotationWidget::ownerViewOf(const QString& name, QString* viewId) const
{
    // mainWindowOf() takes a non-const widget, hence the cast in this const method.
    EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(const_cast<AnnotationWidget*>(this));
    if (!window || window->fileId().isEmpty() || !zel::param::System::exists())
        return nullptr;
    try {
        Transaction guard(true);
        auto* file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[window->fileId()]);
        auto* session = static_cast<zel::session::Session*>(file->session());
        // The lookup is by name in the annotations of the window's file; an entry of another type
        // than Cursor ends the search with null.
        auto* annotation = dynamic_cast<zel::session::Cursor*>((*session->annotations())[name]);
        if (!annotation)
            return nullptr;
        auto* viewData = dynamic_cast<zel::session::View2dData*>(annotation->ownerView()->item());
        if (!viewData)
            return nullptr;
        // Written before the view itself is known, so viewId can be filled in even when the result
        // is null. Callers go by the returned pointer.
        if (viewId)
            *viewId = viewData->objectName();
        return dynamic_cast<YView*>(viewData->view());
    } catch (const zel::Exception&) {
        // The file, the annotation or its view is gone.
        return nullptr;
    }
}

void AnnotationWidget::selectCursor(QModelIndex index)
{
    zel::logger::logExceptions(QStringLiteral("AnnotationWidget::selectCursor"), [this, &index] {
        // An invalid index has row -1, and the table may show a row the list lacks; both are
        // ignored.
        if (index.row() < 0 || index.row() >= mAnnotationIds.size())
            return;
        const QString name = mAnnotationIds.at(index.row()).split(QLatin1Char('/'), Qt::KeepEmptyParts).last();
        QString viewId;
        YView* view = ownerViewOf(name, &viewId);
        if (!view)
            return;
        // The view gets the focus in the current sheet before its cursor changes. If the current
        // tab is no Sheet, this step is skipped and the cursor is still set.
        EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this);
        if (window && window->tabWidget())
            if (auto* sheet = qobject_cast<Sheet*>(window->tabWidget()->currentWidget()))
                sheet->focusView(viewId);
        // A cursor the view does not hold leaves the current one: index -1
        // would make the manager's last cursor current.
        const int cursor = view->cursorManager().indexOfCursor(name);
        if (cursor >= 0)
            view->cursorManager().setCurrentCursor(cursor);
    });
}

void AnnotationWidget::deleteCursor()
{
    zel::logger::logExceptions(QStringLiteral("AnnotationWidget::deleteCursor"), [this] {
        const QModelIndexList selected = mTableView->selectionModel()
            ? mTableView->selectionModel()->selectedIndexes()
            : QModelIndexList();
        // selectedIndexes() holds one entry per selected cell, and the name is read from the
        // second one. With no selection or a single cell nothing is deleted.
        if (selected.size() < 2)
            return;
        const QString name = selected.at(1).data(AnnotationModel::ObjectNameRole).toString();
        YView* view = ownerViewOf(name, nullptr);
        if (!view)
            return;
        const int cursor = view->cursorManager().indexOfCursor(name);
        if (cursor < 0)
            return;
        // deleteCurrentCursor() takes no argument and works on the current cursor, so the wanted
        // one has to be made current first. The check for a negative index above matters here:
        // with -1 the manager would make its last cursor current, and that one would be deleted.
        view->cursorManager().setCurrentCursor(cursor);
        view->cursorManager().deleteCurrentCursor();
    });
}

void AnnotationWidget::exportAnnotCSV(QString filename)
{
    zel::logger::logExceptions(QStringLiteral("AnnotationWidget::exportAnnotCSV"), [this, &filename] {
        zel::session::AnnotationTableCSVDoc doc(this);
        // An empty name goes through save() with a base name; a given name is written directly
        // with writeFile().
        if (filename.isEmpty())
            doc.save(QStringLiteral("AnnotationTable"));
        else
            doc.writeFile(filename);
    });
}

void AnnotationWidget::exportAnnotCSV()
{
    exportAnnotCSV(QString());
}

void AnnotationWidget::showPrefs()
{
    if (EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this))
        window->slotShowAnnotationPreferenceDialog();
}
