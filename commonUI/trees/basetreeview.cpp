/*
 * Shows a parameter tree, either straight from the model or through a filtering proxy, and ties
 * selection, editing, help requests and validity checks to it. A root and a file id feed the
 * model, and a list of paths then tells the proxy what to show. Whether a category heading is open
 * is kept in the heading's own leaf: opening or closing it writes the leaf, and inserted or
 * changed rows are set from it again. mRestoring separates these two directions, so that setting
 * rows never writes back. Parameters are read under Transaction(true) and written under a plain
 * Transaction.
 */
#include "commonUI/trees/basetreeview.h"

#include "commonUI/guardedcall.h"

#include "config/config.h"
#include "config/configmodel.h"
#include "config/file.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/param.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

using zel::param::Model;
using zel::param::Transaction;

namespace {

// Null for an invalid index or a row without a parameter, since an empty QVariant converts to a
// null pointer.
zel::param::Param* paramOf(const QModelIndex& index)
{
    return index.data(Model::ParamRole).value<zel::param::Param*>();
}

// The flag is read from column 0, so a cell in another column of the row gives the same answer.
bool isCategoryRow(const QModelIndex& index)
{
    return index.sibling(index.row(), 0).data(Model::MenuCategoryRole).toBool();
}

} // namespace

BaseTreeView::BaseTreeView(QWidget* parent, const QString& name)
    : QTreeView(parent)
{
    setObjectName(name);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setMouseTracking(true);
    setAnimated(true);
    setHeaderHidden(true);
    setSortingEnabled(false);
    // Headings open through activation instead.
    setExpandsOnDoubleClick(false);
    // slotActivated is virtual, and a connection by member pointer still reaches the override of a
    // derived class.
    connect(this, &QAbstractItemView::activated, this, &BaseTreeView::slotActivated);
    connect(this, &QTreeView::collapsed, this, &BaseTreeView::slotCollapsed);
    connect(this, &QTreeView::expanded, this, &BaseTreeView::slotExpanded);
}

BaseTreeView::~BaseTreeView() = default;

void BaseTreeView::setRootParam(zel::param::Param* root, bool withFileId)
{
    Transaction guard(true);
    // A null root is compared as the static null parameter, so a model already standing on that is
    // not reset again.
    zel::param::Param* target = root ? root : Model::staticNullParam();
    if (mModel->root() != target) {
        mModel->setRootParam(root);
        // A list given before the root resolves against the new one.
        mProxy->updateAllRecursive();
    }
    // Without withFileId, the file id and the configuration stay as they were, even if the new
    // root belongs to another file.
    if (!withFileId)
        return;
    // A null root means no file: nothing to look up.
    if (!root) {
        setFileId(QString());
        return;
    }
    try {
        // fileOf throws for a parameter that lies on no file; such a root is shown without a
        // configuration.
        setFileId(zel::config::File::fileOf(root)->objectName());
    } catch (const zel::config::File::NotOnFileException&) {
        setFileId(QString());
    }
}

void BaseTreeView::setFileId(const QString& fileId)
{
    // An empty id names no file, like a null one.
    const QString id = fileId.isEmpty() ? QString() : fileId;
    // The same id again does no new lookup. As the id is stored before the lookup, this also holds
    // for one that was not found.
    if (id == mFileId)
        return;
    mFileId = id;
    // Testing for null is enough, because an empty id was turned into a null one above.
    if (mFileId.isNull()) {
        mModel->setConfig(nullptr);
        return;
    }
    Transaction guard(true);
    try {
        zel::param::System* system = zel::param::System::instance();
        if (!system)
            throw zel::param::ChildNotFoundException(QStringLiteral("no parameter system"));
        // A missing file throws and is logged below, as is a missing system. An entry of another
        // type gives null from the cast and clears the configuration without a log line.
        auto* file = dynamic_cast<zel::config::File*>((*system->files())[mFileId]);
        mModel->setConfig(file ? file->config() : nullptr);
    } catch (const zel::param::ChildNotFoundException&) {
        zel::logger::error(QStringLiteral("%1 %2 fileId:\"%3\" not found")
                               .arg(objectName(), QStringLiteral("setFileId"), mFileId));
        mModel->setConfig(nullptr);
    }
}

void BaseTreeView::setParams(const QStringList& panelList)
{
    const zel::param::Param* root = mModel->root();
    // The same list on the same root is only refreshed, which spares the user a jump back to the
    // first row. A proxy without rows takes the full path, so a list that showed nothing is
    // applied again. The root is compared by address and not dereferenced.
    if (panelList == mShownParams && root == mShownRoot && mProxy->rowCount() > 0) {
        mProxy->updateAllRecursive();
        return;
    }
    mProxy->setParams(panelList);
    mShownParams = panelList;
    mShownRoot = root;
    selectFirst();
}

void BaseTreeView::addParams(const QStringList& paths)
{
    mProxy->addParams(paths);
    // Keeps the remembered list equal to what the proxy shows. After setParams({a}) and
    // addParams({b}), setParams({a, b}) just refreshes, while setParams({a}) sets the list anew.
    mShownParams += paths;
}

void BaseTreeView::setFilterEnabled(bool filtered)
{
    // Switching the model gives the view a new selection model, so the current row is lost and
    // indexes taken before the call no longer fit.
    setModel(filtered ? static_cast<QAbstractItemModel*>(mProxy) : static_cast<QAbstractItemModel*>(mModel));
}

bool BaseTreeView::hasItems() const
{
    return model() && model()->rowCount() > 0;
}

void BaseTreeView::selectFirst()
{
    if (!model())
        return;
    const QModelIndex first = model()->index(0, 0);
    if (!first.isValid())
        return;
    setCurrentIndex(first);
    scrollTo(first);
}

// The result is true whether or not the current row moved, so callers cannot tell the last row
// from it. The same goes for selectPrevious and the first row.
bool BaseTreeView::selectNext()
{
    setCurrentIndex(moveCursor(QAbstractItemView::MoveDown, Qt::NoModifier));
    return true;
}

bool BaseTreeView::selectPrevious()
{
    setCurrentIndex(moveCursor(QAbstractItemView::MoveUp, Qt::NoModifier));
    return true;
}

// The result tells whether there are rows, not whether an editor opened.
bool BaseTreeView::editCurrent()
{
    const bool items = hasItems();
    // A cell that opens no editor is not asked for one.
    if (items)
        editIfEditable(currentIndex());
    return items;
}

// Searches depth first, a row before its children: if row 0 is valid but has an invalid child and
// row 1 is invalid, the child is found. Closed headings are searched as well. The caller must have
// checked that there is a model.
QModelIndex BaseTreeView::firstInvalid(const QModelIndex& parent) const
{
    const QAbstractItemModel* m = model();
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex index = m->index(row, 0, parent);
        // A row that returns nothing for ValidRole makes no statement and counts as valid.
        const QVariant valid = index.data(Model::ValidRole);
        if (valid.isValid() && !valid.toBool())
            return index;
        const QModelIndex below = firstInvalid(index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

bool BaseTreeView::isAllValid() const
{
    return !model() || !firstInvalid(QModelIndex()).isValid();
}

QString BaseTreeView::firstInvalidReason() const
{
    if (!model())
        return QString();
    // When all rows are valid the index is invalid, its data is empty, and so is the returned
    // text.
    return firstInvalid(QModelIndex()).data(Model::InvalidReasonRole).toString();
}

void BaseTreeView::setPendingName(const QString& name)
{
    // Only remembered here; the row is selected when the view next gets the focus.
    mPendingName = name;
}

// A pending name wins, then the text in column 1 of the current row, then the last name that was
// current. That last one still answers after the rows have gone.
QString BaseTreeView::currentName() const
{
    if (!mPendingName.isEmpty())
        return mPendingName;
    const QModelIndex current = currentIndex();
    const QString text = current.isValid() ? current.sibling(current.row(), 1).data().toString() : QString();
    return text.isEmpty() ? mCurrentName : text;
}

// Names are in column 1, but children hang below column 0, so the recursion goes down through
// column 0. Of several equal names the first from the top is found.
QModelIndex BaseTreeView::findName(const QModelIndex& parent, const QString& name) const
{
    const QAbstractItemModel* m = model();
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex key = m->index(row, 1, parent);
        if (key.data().toString() == name)
            return key;
        const QModelIndex below = findName(m->index(row, 0, parent), name);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

bool BaseTreeView::selectName(const QString& name)
{
    if (!model())
        return false;
    const QModelIndex found = findName(QModelIndex(), name);
    if (!found.isValid())
        return false;
    // The match is a cell in column 1; the selection goes to column 0 of its row.
    const QModelIndex row = found.sibling(found.row(), 0);
    setCurrentIndex(row);
    scrollTo(row, QAbstractItemView::EnsureVisible);
    return true;
}

void BaseTreeView::editIfEditable(const QModelIndex& index)
{
    // AllEditTriggers opens the editor whatever triggers the constructor set, so the editable flag
    // is tested first.
    if (model() && model()->flags(index).testFlag(Qt::ItemIsEditable))
        QAbstractItemView::edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

void BaseTreeView::focusInEvent(QFocusEvent* event)
{
    commonui::guardedCall("BaseTreeView::focusInEvent", [&] {
        if (!mPendingName.isEmpty()) {
            selectName(mPendingName);
            // Cleared even if no row had that name, so it is tried once and then no longer
            // overrides currentName.
            mPendingName = QString();
        }
        if (!currentIndex().isValid() && model()) {
            const QModelIndex first = model()->index(0, 0);
            if (first.isValid())
                setCurrentIndex(first);
        }
        // Asked for explicitly, because focus can return without the current row changing, and
        // then currentChanged does not run.
        requestHelp(currentIndex());
    });
    QTreeView::focusInEvent(event);
}

void BaseTreeView::paintEvent(QPaintEvent* event)
{
    commonui::guardedCall("BaseTreeView::paintEvent", [&] {
        if (hasItems()) {
            QTreeView::paintEvent(event);
            return;
        }
        event->accept();
        // A scroll area draws its content on the viewport, so the painter has to be opened there
        // and not on the view.
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Inactive, QPalette::Text), 1));
        QFont italic = font();
        italic.setItalic(true);
        italic.setWeight(QFont::Normal);
        painter.setFont(italic);
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, tr("No items"));
    });
}

void BaseTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    commonui::guardedCall("BaseTreeView::currentChanged", [&] {
        requestHelp(current);
        // An invalid index leaves the stored name alone, which gives currentName its fallback when
        // rows disappear.
        if (current.isValid())
            mCurrentName = current.sibling(current.row(), 1).data().toString();
    });
    QTreeView::currentChanged(current, previous);
}

void BaseTreeView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class has to take in the new rows before any of them can be expanded.
    QTreeView::rowsInserted(parent, start, end);
    // The view stays where the user scrolled it: rows that come or go
    // with an edit do not move it to the current row.
    commonui::guardedCall("BaseTreeView::rowsInserted", [&] { restoreExpanded(parent, start, end); });
}

void BaseTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    commonui::guardedCall("BaseTreeView::dataChanged", [&] {
        // Both corners share one parent, so their rows give the range to restore. Invalid corners
        // name no rows and are skipped.
        if (topLeft.isValid() && bottomRight.isValid())
            restoreExpanded(topLeft.parent(), topLeft.row(), bottomRight.row());
    });
}

void BaseTreeView::slotActivated(const QModelIndex& index)
{
    commonui::guardedCall("BaseTreeView::slotActivated", [&] {
        bool category = false;
        {
            // The read transaction ends with this block. setExpanded below emits a signal whose
            // slot opens a writing one.
            Transaction guard(true);
            const zel::param::Param* param = paramOf(index);
            category = param && (param->widgetProperties() & zel::param::Param::WP_MENU_CATEGORY);
        }
        // Expansion belongs to column 0, so activating another cell of a heading toggles the same
        // branch.
        if (category)
            setExpanded(index.sibling(index.row(), 0), !isExpanded(index.sibling(index.row(), 0)));
        else
            editIfEditable(index);
    });
}

void BaseTreeView::storeExpanded(const QModelIndex& index, bool expanded)
{
    // While rows are being restored, the signal comes from restoreExpanded itself, and storing it
    // would write back the value just read.
    if (mRestoring || !isCategoryRow(index))
        return;
    Transaction guard;
    if (auto* leaf = dynamic_cast<zel::param::Leaf*>(paramOf(index)))
        leaf->setVariantValue(expanded);
}

void BaseTreeView::slotCollapsed(const QModelIndex& index)
{
    commonui::guardedCall("BaseTreeView::slotCollapsed", [&] { storeExpanded(index, false); });
}

void BaseTreeView::slotExpanded(const QModelIndex& index)
{
    commonui::guardedCall("BaseTreeView::slotExpanded", [&] {
        // storeExpanded makes the same test, but the scrolling below must be skipped as well.
        if (mRestoring || !isCategoryRow(index))
            return;
        storeExpanded(index, true);
        // As much of the opened heading as fits, with the heading on screen.
        if (index == currentIndex() && model()) {
            const int children = model()->rowCount(index);
            // The order decides who wins when not everything fits. With 30 children in a view of
            // 10 rows, the last child is brought in first and pushes the heading out; the second
            // call then brings the heading back to the top with its first children below it.
            if (children > 0)
                scrollTo(model()->index(children - 1, 0, index), QAbstractItemView::EnsureVisible);
            scrollTo(index, QAbstractItemView::EnsureVisible);
        }
    });
}

// Handles the rows from first to last, both included, but not their children. Rows that are no
// headings, or whose parameter is no leaf, keep their state.
void BaseTreeView::restoreExpanded(const QModelIndex& parent, int first, int last)
{
    if (!model() || mRestoring)
        return;
    // Set before the first setExpanded, since that emits expanded or collapsed, and slots that
    // wrote to the leaf then could bring on further data changes.
    mRestoring = true;
    try {
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            if (!index.data(Model::MenuCategoryRole).toBool())
                continue;
            bool expanded = false;
            {
                // The read guard is gone before setExpanded runs, also when continue leaves the
                // block early.
                Transaction guard(true);
                auto* leaf = dynamic_cast<zel::param::Leaf*>(paramOf(index));
                if (!leaf)
                    continue;
                expanded = leaf->variantValue().toBool();
            }
            setExpanded(index, expanded);
        }
    } catch (...) {
        // If the flag stayed set after an exception, the view would neither store nor restore
        // headings from then on.
        mRestoring = false;
        throw;
    }
    mRestoring = false;
}
