/*
 * Presents a chosen list of parameter paths, at most two levels deep, as an item model over a
 * Model. setParams() and addParams() turn paths into items; updateItem() resolves each to a source
 * index and files it in mSourceMap, then evaluate() decides whether it has a row and announces the
 * change. Source signals return through the src slots: data changes find their entries by the map
 * where they can, structure changes rerun the whole list. An item's row counts shown siblings only
 * and is -1 while hidden, so rows, shownChildren and the begin/end calls must change together.
 */
#include "paramsys/modelsortfilter.h"

#include "paramsys/model.h"
#include "paramsys/param.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace zel {
namespace param {

// An item owns its children, so deleting a top-level item frees its entries too.
ModelSortFilter::Item::~Item()
{
    qDeleteAll(children);
}

ModelSortFilter::ModelSortFilter(QObject* parent, const QString& name, QAbstractItemModel* source)
    : QAbstractProxyModel(parent)
{
    mRoot.path = QStringLiteral("-ROOT-");
    setObjectName(name);
    setSourceModel(source);
}

// Needs no code for the entries: mRoot is held by value and its destructor deletes the tree below
// it.
ModelSortFilter::~ModelSortFilter() = default;

// The entries survive a change of source. They lose their rows and source indexes here, and their
// paths are looked up again in the new model.
void ModelSortFilter::setSourceModel(QAbstractItemModel* source)
{
    // Rows and columns of the old source go at once: a reset keeps views and
    // persistent indexes in step.
    beginResetModel();
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    mSourceMap.clear();
    std::function<void(Item*)> reset = [&reset](Item* item) {
        for (Item* child : item->children) {
            child->row = -1;
            child->shownChildren = 0;
            child->resolved = false;
            child->source = QPersistentModelIndex();
            reset(child);
        }
        item->shownChildren = 0;
    };
    reset(&mRoot);
    // Paths are resolved with Model::indexFromPath(), so a source of another type becomes null
    // here and leaves the filter without a source.
    Model* model = qobject_cast<Model*>(source);
    mSource = model;
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        connect(model, &QObject::destroyed, this, &ModelSortFilter::modelDestroyed);
        connect(model, &QAbstractItemModel::modelReset, this, &ModelSortFilter::srcStructureChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ModelSortFilter::srcStructureChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ModelSortFilter::srcStructureChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ModelSortFilter::srcStructureChanged);
        connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this,
                &ModelSortFilter::srcColumnAboutToBeInserted);
        connect(model, &QAbstractItemModel::columnsInserted, this, &ModelSortFilter::srcColumnInserted);
        connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                &ModelSortFilter::srcColumnAboutToBeRemoved);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &ModelSortFilter::srcColumnRemoved);
        connect(model, &QAbstractItemModel::dataChanged, this,
                qOverload<QModelIndex, QModelIndex>(&ModelSortFilter::srcDataChanged));
    }
    endResetModel();
    // Comes after the end of the reset because it announces row insertions, which must not be
    // nested inside a reset.
    updateAllRecursive();
}

// Replaces all entries. The list "a", ">b", ">c", "d" gives two top-level items, a with the
// children b and c, and d without children.
void ModelSortFilter::setParams(QStringList paramPaths)
{
    // The description tree; an entry with ">" before any top-level entry has
    // no category to join and becomes a top-level entry itself.
    QList<Item*> top;
    for (const QString& entry : paramPaths) {
        auto* item = new Item;
        if (entry.startsWith(QLatin1Char('>')) && !top.isEmpty()) {
            item->path = entry.mid(1);
            item->parent = top.last();
            top.last()->children << item;
        } else {
            item->path = entry.startsWith(QLatin1Char('>')) ? entry.mid(1) : entry;
            top << item;
        }
    }
    // Removing the top-level rows takes the rows below them along, so one announcement covers the
    // tree. With nothing shown there is nothing to announce, but the items still have to be
    // deleted.
    if (mRoot.shownChildren > 0) {
        beginRemoveRows(QModelIndex(), 0, mRoot.shownChildren - 1);
        qDeleteAll(mRoot.children);
        mRoot.children.clear();
        mRoot.shownChildren = 0;
        endRemoveRows();
    } else {
        qDeleteAll(mRoot.children);
        mRoot.children.clear();
    }
    for (Item* item : top)
        item->parent = &mRoot;
    mRoot.children = top;
    // rowCount() answers 0 for an item whose row is -1, so the root needs a row number although it
    // is never shown itself.
    mRoot.row = 0;
    mRoot.path = QStringLiteral("-ROOT-");
    mSourceMap.clear();
    renumber();
    updateAllRecursive();
    reportTree();
}

void ModelSortFilter::setParams(QString paramPaths)
{
    // The ">" mark is no separator, so nesting survives the split: "a;>b, c" gives a with b below
    // it, then c. Empty parts are dropped, which lets separators follow each other.
    static const QRegularExpression separators(QStringLiteral("[;\\s:,]"));
    setParams(paramPaths.split(separators, Qt::SkipEmptyParts));
}

// Appends top-level items without rebuilding the list; just the new ones are looked up here. A
// path that is already listed gets a second item of its own.
void ModelSortFilter::addParams(const QStringList& paths)
{
    QList<Item*> added;
    for (const QString& path : paths) {
        auto* item = new Item;
        item->path = path;
        item->parent = &mRoot;
        mRoot.children << item;
        added << item;
    }
    mRoot.row = 0;
    mRoot.path = QStringLiteral("-ROOT-");
    renumber();
    for (Item* item : added)
        updateItem(item, true);
    reportTree();
}

// Numbers the items in display order, each parent before its children: a with b and c, then d,
// become 0, 1, 2, 3. mapInsert() sorts by these numbers, so they must be current before items are
// filed.
void ModelSortFilter::renumber()
{
    int order = 0;
    for (Item* item : mRoot.children) {
        item->order = order++;
        for (Item* child : item->children)
            child->order = order++;
    }
}

void ModelSortFilter::updateAllRecursive()
{
    updateAll(true);
}

// With `resolve`, paths without a match are looked up in the source. Without it nothing is
// fetched: items whose source index has died lose their rows and the others are evaluated again.
void ModelSortFilter::updateAll(bool resolve)
{
    if (mRoot.children.isEmpty())
        return;
    // The previous value is restored at the end rather than false, so a nested call does not lift
    // the guard of the outer one.
    const bool updating = mUpdating;
    mUpdating = true;
    if (mSource && mSource->hasChildren(QModelIndex())) {
        // The keys are plain indexes that do not follow when source rows move. The map is
        // therefore rebuilt from the persistent indexes the items hold.
        mSourceMap.clear();
        for (Item* item : mRoot.children) {
            updateItem(item, resolve);
            for (Item* child : item->children)
                updateItem(child, resolve);
        }
    } else {
        clearRows();
    }
    mUpdating = updating;
}

// Takes all rows away but keeps the entries and their paths, so a later update can bring them
// back.
void ModelSortFilter::clearRows()
{
    mSourceMap.clear();
    const int n = mRoot.shownChildren;
    if (n > 0)
        beginRemoveRows(QModelIndex(), 0, n - 1);
    // The children need no announcement of their own, but their fields must be reset as well, or
    // they would count as shown once their parent returns.
    for (Item* item : mRoot.children) {
        for (Item* child : item->children) {
            child->row = -1;
            child->source = QPersistentModelIndex();
            child->shownChildren = 0;
        }
        item->row = -1;
        item->source = QPersistentModelIndex();
        item->shownChildren = 0;
    }
    mRoot.shownChildren = 0;
    if (n > 0)
        endRemoveRows();
}

// Brings one item in line with the source: look up, file in the map, then show or hide. The order
// matters because evaluate() reads its roles through the source index set here.
void ModelSortFilter::updateItem(Item* item, bool resolve)
{
    if (!mSource) {
        clearRows();
        return;
    }
    const QModelIndex oldKey = item->source;
    // An item that is resolved and still has a valid index is not looked up again, so it follows
    // its parameter when rows move. A failed lookup yields the deepest index reached, so `source`
    // can be valid while `resolved` is false.
    if (resolve && (!item->source.isValid() || !item->resolved))
        item->source = mSource->indexFromPath(item->path, &item->resolved, 0);
    else if (!item->source.isValid())
        item->resolved = false;
    const QModelIndex newKey = item->source;
    if (oldKey != newKey)
        mapRemove(item, oldKey);
    // Also needed when the index is unchanged, since updateAll() has emptied the map; mapInsert()
    // ignores an item that is already filed.
    if (newKey.isValid())
        mapInsert(item);
    evaluate(item, false);
}

// Several items may share one source index, through duplicate paths or because unresolved ones
// stopped at the same ancestor. They are kept in display order, which decides whom mapFromSource()
// picks.
void ModelSortFilter::mapInsert(Item* item)
{
    QList<Item*>& items = mSourceMap[QModelIndex(item->source)];
    if (items.contains(item))
        return;
    int at = 0;
    while (at < items.size() && items.at(at)->order < item->order)
        ++at;
    items.insert(at, item);
}

void ModelSortFilter::mapRemove(Item* item, const QModelIndex& key)
{
    if (!key.isValid())
        return;
    auto it = mSourceMap.find(key);
    if (it == mSourceMap.end())
        return;
    // A key whose last item leaves is erased, so the map does not collect empty lists for old
    // indexes.
    it->removeAll(item);
    if (it->isEmpty())
        mSourceMap.erase(it);
}

// Decides whether an item has a row and announces the difference. A hidden parameter gets none, a
// menu category gets one while it has shown entries, and any other resolved parameter gets one.
// `force` skips these tests; it is used for a parent whose child is about to appear.
void ModelSortFilter::evaluate(Item* item, bool force)
{
    if (item == &mRoot)
        return;
    bool show = force;
    if (!force && item->source.isValid() && item->resolved) {
        if (item->source.data(Model::HiddenRole).toBool())
            show = false;
        else if (item->source.data(Model::MenuCategoryRole).toBool())
            show = item->shownChildren > 0;
        else
            show = true;
    } else if (!force && item->shownChildren > 0) {
        // A category that does not resolve stays while one of its entries shows.
        show = true;
    }
    Item* parent = item->parent;
    if (show) {
        // The future row is the number of shown siblings before the item. With A shown, B hidden
        // and C shown, B gets row 1 and C moves from 1 to 2.
        int d = 0;
        for (Item* sibling : parent->children) {
            if (sibling == item)
                break;
            if (sibling->row != -1)
                ++d;
        }
        if (item->row == -1) {
            // The parent must have its row first: indexOfItem() returns an invalid index for a
            // hidden item, and the insertion would be announced at the root.
            if (parent != &mRoot && parent->row == -1)
                evaluate(parent, true);
            beginInsertRows(indexOfItem(parent), d, d);
            item->row = d;
            ++parent->shownChildren;
            bool after = false;
            for (Item* sibling : parent->children) {
                if (sibling == item)
                    after = true;
                else if (after && sibling->row != -1)
                    ++sibling->row;
            }
            endInsertRows();
        } else if (columnCount() > 0) {
            const QModelIndex parentIndex = indexOfItem(parent);
            emit dataChanged(index(d, 0, parentIndex), index(d, columnCount() - 1, parentIndex));
        }
        return;
    }
    if (item->row == -1)
        return;
    beginRemoveRows(indexOfItem(parent), item->row, item->row);
    // The rows below a hidden item go with it.
    for (Item* child : item->children)
        child->row = -1;
    item->shownChildren = 0;
    bool after = false;
    for (Item* sibling : parent->children) {
        if (sibling == item)
            after = true;
        else if (after && sibling->row != -1)
            --sibling->row;
    }
    item->row = -1;
    --parent->shownChildren;
    endRemoveRows();
    // Losing its last entry can hide a category in turn, so the parent is judged again.
    if (parent != &mRoot)
        evaluate(parent, false);
}

void ModelSortFilter::srcDataChanged(QModelIndex sourceTopLeft, QModelIndex sourceBottomRight)
{
    if (mRoot.children.isEmpty())
        return;
    if (sourceTopLeft.isValid() && sourceBottomRight.isValid() && sourceTopLeft.row() == sourceBottomRight.row()
        && sourceTopLeft.parent() == sourceBottomRight.parent()) {
        // Map keys lie in column 0, so a change in another column has to be moved there before the
        // lookup.
        updateRow(sourceTopLeft.sibling(sourceTopLeft.row(), 0));
        return;
    }
    if (sourceTopLeft.isValid() && sourceBottomRight.isValid() && sourceTopLeft.parent() == sourceBottomRight.parent()
        && sourceTopLeft.row() <= sourceBottomRight.row() && mSource) {
        // Rows of one parent (the source's refresh of everything sends one
        // such range per parent): only the entries of those rows can change,
        // plus the ones that do not resolve yet, which a rename may resolve.
        // Re-running the whole tree once per range would cost the number of
        // entries times the number of parents.
        const QModelIndex parent = sourceTopLeft.parent();
        // For rows 2 to 4 of one parent this makes three map lookups; rows without an entry cost
        // no more than that.
        for (int row = sourceTopLeft.row(); row <= sourceBottomRight.row(); ++row)
            updateRow(mSource->index(row, 0, parent));
        for (Item* item : mRoot.children) {
            if (!item->resolved)
                updateItem(item, true);
            for (Item* child : item->children) {
                if (!child->resolved)
                    updateItem(child, true);
            }
        }
        return;
    }
    updateAllRecursive();
}

void ModelSortFilter::updateRow(const QModelIndex& key)
{
    auto it = mSourceMap.constFind(key);
    if (it == mSourceMap.constEnd())
        return;
    // Works on a copy, because updateItem() can take items out of this list and erase its map
    // entry.
    const QList<Item*> items = *it;
    for (Item* item : items) {
        updateItem(item, true);
        // Entries below an item that was hidden come back with it.
        for (Item* child : item->children)
            updateItem(child, true);
    }
}

void ModelSortFilter::srcDataChanged(QModelIndex sourceTopLeft)
{
    srcDataChanged(sourceTopLeft, QModelIndex());
}

void ModelSortFilter::srcDataChanged()
{
    srcDataChanged(QModelIndex(), QModelIndex());
}

// Works in two steps: what vanished is dropped at once, and the path lookup waits for the event
// loop. Looking up paths can fetch source rows, which should not happen while the source is still
// reporting a removal.
void ModelSortFilter::srcStructureChanged()
{
    // Our own path resolution fetches rows: that needs nothing more.
    if (mUpdating)
        return;
    updateAll(false);
    if (mResolvePending)
        return;
    // A burst of structure signals leads to one deferred lookup; the flag is cleared first, so a
    // later signal can schedule the next.
    mResolvePending = true;
    QTimer::singleShot(0, this, [this] {
        mResolvePending = false;
        updateAllRecursive();
    });
}

// Columns match the source one to one, so the numbers pass unchanged. The begin call has to be
// made before the source changes its columns, hence the separate slot for each half.
void ModelSortFilter::srcColumnAboutToBeInserted(QModelIndex srcIndex, int start, int end)
{
    beginInsertColumns(mapFromSource(srcIndex), start, end);
}

void ModelSortFilter::srcColumnInserted()
{
    endInsertColumns();
}

void ModelSortFilter::srcColumnAboutToBeRemoved(QModelIndex srcIndex, int start, int end)
{
    beginRemoveColumns(mapFromSource(srcIndex), start, end);
}

void ModelSortFilter::srcColumnRemoved()
{
    endRemoveColumns();
}

void ModelSortFilter::srcChangeNotSupported() {}

void ModelSortFilter::modelDestroyed()
{
    // The source is half destroyed: touch nothing of it.
    mSource = nullptr;
    QAbstractProxyModel::setSourceModel(nullptr);
    // By now columnCount() is 0 and no source is set, so a view that reacts to the removal does
    // not reach the dying model.
    clearRows();
    updateAllRecursive();
}

// Sends the entries as text, one per line, with one bar for a top-level path and two for a child:
// "-ROOT-", "|a", "||b". Shown or hidden makes no difference, and without a listener the text is
// not built.
void ModelSortFilter::reportTree()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ModelSortFilter::paramsChanged)))
        return;
    QStringList lines{mRoot.path};
    for (Item* item : mRoot.children) {
        lines << QStringLiteral("|") + item->path;
        for (Item* child : item->children)
            lines << QStringLiteral("||") + child->path;
    }
    emit paramsChanged(lines.join(QLatin1Char('\n')));
}

// An invalid index stands for the root, as usual in Qt models; other indexes carry their item as
// internal pointer. Indexes must therefore not outlive their items.
ModelSortFilter::Item* ModelSortFilter::itemOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return const_cast<Item*>(&mRoot);
    return static_cast<Item*>(index.internalPointer());
}

QModelIndex ModelSortFilter::indexOfItem(Item* item, int column) const
{
    if (!item || item == &mRoot || item->row == -1)
        return QModelIndex();
    return createIndex(item->row, column, item);
}

QModelIndex ModelSortFilter::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    Item* parentItem = itemOf(parent);
    if (row < 0 || column < 0 || row >= parentItem->shownChildren || column >= columnCount())
        return QModelIndex();
    // Hidden items stay in the list, so a row number is not a list position and the child has to
    // be searched for.
    for (Item* child : parentItem->children) {
        if (child->row == row)
            return createIndex(row, column, child);
    }
    return QModelIndex();
}

QModelIndex ModelSortFilter::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // A parent index lies in column 0; index() accepts no other column as a parent. For a
    // top-level item indexOfItem() gives the invalid index of the root.
    return indexOfItem(itemOf(index)->parent, 0);
}

QModelIndex ModelSortFilter::sibling(int row, int column, const QModelIndex& index) const
{
    return this->index(row, column, parent(index));
}

int ModelSortFilter::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const Item* item = itemOf(parent);
    return item->row == -1 ? 0 : item->shownChildren;
}

// All levels have the columns of the source's root. Without a source the count is 0, and index()
// then finds no cell.
int ModelSortFilter::columnCount(const QModelIndex&) const
{
    return sourceModel() ? sourceModel()->columnCount(QModelIndex()) : 0;
}

bool ModelSortFilter::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) >= 1 && columnCount(parent) > 0;
}

// Rows are created when paths are resolved, so a view has nothing to fetch on demand.
bool ModelSortFilter::canFetchMore(const QModelIndex&) const
{
    return false;
}

void ModelSortFilter::fetchMore(const QModelIndex&) {}

QModelIndex ModelSortFilter::mapToSource(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const Item* item = itemOf(index);
    if (!item->source.isValid())
        return QModelIndex();
    // Items store the column 0 index of their source row; the requested column is applied here.
    return item->source.sibling(item->source.row(), index.column());
}

QModelIndex ModelSortFilter::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel())
        return QModelIndex();
    const QModelIndex key =
        sourceIndex.column() == 0 ? sourceIndex : sourceIndex.sibling(sourceIndex.row(), 0);
    // Of several items for one parameter the first shown one in display order wins. Unresolved
    // items are skipped because they are filed under an ancestor, not under the parameter they
    // name.
    for (Item* item : mSourceMap.value(key)) {
        if (item->row != -1 && item->resolved)
            return createIndex(item->row, sourceIndex.column(), item);
    }
    return QModelIndex();
}

QMimeData* ModelSortFilter::mimeData(const QModelIndexList& indexes) const
{
    if (!sourceModel())
        return nullptr;
    QModelIndexList mapped;
    for (const QModelIndex& index : indexes)
        mapped << mapToSource(index);
    return sourceModel()->mimeData(mapped);
}

QVariant ModelSortFilter::data(const QModelIndex& index, int role) const
{
    // A category's help page is generated from its entries instead of read from the source. The
    // base class's data() is called for the test, which passes the role on to the source.
    if (role == Model::HelpFileRole && index.isValid()
        && QAbstractProxyModel::data(index, Model::MenuCategoryRole).toBool())
        return categoryPage(index);
    return QAbstractProxyModel::data(index, role);
}

QVariant ModelSortFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return QVariant();
    return sourceModel()->headerData(section, orientation, role);
}

QString ModelSortFilter::categoryPage(const QModelIndex& index) const
{
    // Taken before the first parameter pointer is fetched and held until the page is complete,
    // because the names are read directly from the parameters.
    Transaction guard(true);
    auto* category = QAbstractProxyModel::data(index, Model::ParamRole).value<Param*>();
    if (!category)
        return QString();
    QString page = QStringLiteral(
        "<html><head><style type=\"text/css\">span.f_Heading1{ font-size: 14pt; font-weight: bold; color: "
        "#000000;}</head><body><table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"5\" "
        "bgcolor=\"#d8d8d8\"><tr bgcolor=\"#d8d8d8\" valign=\"middle\">  <td bgcolor=\"#d8d8d8\" "
        "align=\"left\">    <p class=\"p_Heading1\"><span class=\"f_Heading1\">");
    page += QCoreApplication::translate("ModelSortFilter", "Category: %1").arg(category->uiNameLong());
    page += QStringLiteral("</span></p></td></tr></table><i><ul>");
    // Children hang below column 0, while the page may be requested for any column. The loop runs
    // over this filter's rows, so hidden entries are not listed.
    const QModelIndex first = index.sibling(index.row(), 0);
    const int rows = rowCount(first);
    for (int row = 0; row < rows; ++row) {
        auto* child = QAbstractProxyModel::data(this->index(row, 0, first), Model::ParamRole).value<Param*>();
        if (child)
            page += QStringLiteral("<li>") + child->uiNameLong() + QStringLiteral("</li>");
    }
    page += QStringLiteral("</ul></i></body></html>");
    return page;
}

} // namespace param
} // namespace zel
