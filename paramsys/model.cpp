/*
 * Presents a tree of parameters to Qt item views. Each index carries a Proxy, which leads to its
 * target Param, and the Column at the index's column decides what the cell shows and whether it
 * can be edited. Child proxies are made lazily: rowCount() answers zero until fetchMore()
 * announces the rows. When a proxy's children no longer match its target, proxyChanged() withdraws
 * the rows so that views can fetch them anew. While a removal is being announced, mHeldEmpty marks
 * the emptied proxy so that nobody refills it halfway.
 */
#include "paramsys/model.h"

#include "paramsys/leaf.h"
#include "paramsys/param.h"
#include "paramsys/paramdoc.h"
#include "paramsys/proxy.h"
#include "paramsys/transaction.h"

#include "dorvutils/storedvariant.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QMimeData>
#include <QTextStream>

#include <unordered_set>

namespace zel {
namespace param {

// A page compiled into the resources wins over a file of the same name below the current
// directory. With neither, the result is a null string.
QString Model::helpPageText(const QString& page)
{
    QFile resource(QStringLiteral(":/") + page);
    if (resource.open(QIODevice::ReadOnly))
        return QString::fromUtf8(resource.readAll());
    QFile file(QDir::currentPath() + QDir::separator() + page);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

namespace {

// The target's current name: a proxy keeps the name its target had when it
// was made, and parameters may be renamed since.
QString nameOf(const Proxy* proxy)
{
    const Param* target = proxy->targetPointer();
    return target ? target->objectName() : QString();
}

// A target can be gone or still exist while being destroyed; in both cases the callers answer as
// if the cell were empty.
bool isUsable(const Param* target)
{
    return target && !target->isDying();
}

QList<Proxy*> childrenOf(const Proxy* proxy)
{
    // A proxy's only QObject children are its child proxies.
    QList<Proxy*> proxies;
    const QObjectList& list = proxy->children();
    proxies.reserve(list.size());
    for (QObject* child : list)
        proxies << static_cast<Proxy*>(child);
    return proxies;
}

} // namespace

// --- columns ---

Model::Column::~Column() = default;

// Answers the roles that do not depend on the column; the subclasses handle display and edit
// themselves and pass the rest here. The target must not be null, which Model::data() checks
// beforehand.
QVariant Model::Column::data(Param* target, int role) const
{
    switch (role) {
    case Qt::ToolTipRole: {
        // isValid() fills in the reason, so an invalid parameter's tooltip says what is wrong with
        // it, and a valid one's shows the help text.
        QString reason(QLatin1String(""));
        if (!target->isValid(reason))
            return reason;
        return target->property("helpString");
    }
    case Qt::StatusTipRole:
        return target->property("helpString");
    case Qt::WhatsThisRole: {
        const QString page = target->property("helpFile").toString();
        // An invalid variant tells the view that there is no help, where an empty page would count
        // as an answer.
        if (page.isEmpty())
            return QVariant();
        return Model::helpPageText(page);
    }
    case HiddenRole:
        return !target->isShown();
    case ValidRole:
        return target->property("isValid");
    case InvalidReasonRole: {
        QString reason(QLatin1String(""));
        if (target->isValid(reason))
            return QString(QLatin1String(""));
        return reason;
    }
    case TraitsRole:
        if (auto* leaf = qobject_cast<Leaf*>(target))
            return leaf->traits(true);
        return QVariant();
    case HelpStringRole:
        return target->property("helpString").toString();
    case HelpFileRole: {
        const QString page = target->property("helpFile").toString();
        if (page.isEmpty())
            return QVariant();
        return page;
    }
    case WidgetHintRole:
        return QVariant::fromValue(widgetHintOf(target));
    case MenuCategoryRole:
        return target->widgetProperties().testFlag(Param::WP_MENU_CATEGORY);
    default:
        return QVariant();
    }
}

QVariant Model::ParamColumn::header() const
{
    return QStringLiteral("Param");
}

QVariant Model::ParamColumn::data(Param* target, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return target->variantValue();
    return Column::data(target, role);
}

bool Model::ParamColumn::setData(Param* target, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    return target->setVariantValue(value);
}

Qt::ItemFlags Model::ParamColumn::flags(Param* target) const
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    const Param::WidgetProps wp = target->widgetProperties();
    // Actions and category headings stay editable without a valid value, since a view needs the
    // editable flag to open an editor for them.
    if (target->isUiEnabled()
        && (target->variantValue().isValid() || wp.testFlag(Param::WP_ACTION)
            || wp.testFlag(Param::WP_MENU_CATEGORY)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The test is for a null header, not an empty one: QString() falls back to the property name,
// while a deliberately empty text leaves the heading blank.
Model::PropertyColumn::PropertyColumn(const QByteArray& propertyName, const QString& headerText)
    : mPropertyName(propertyName),
      mHeaderText(headerText.isNull() ? QString::fromLatin1(propertyName) : headerText)
{
}

QVariant Model::PropertyColumn::header() const
{
    return mHeaderText;
}

QVariant Model::PropertyColumn::data(Param* target, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return target->property(mPropertyName.constData());
    return Column::data(target, role);
}

bool Model::PropertyColumn::setData(Param* target, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    return target->setProperty(mPropertyName.constData(), value);
}

Qt::ItemFlags Model::PropertyColumn::flags(Param* target) const
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    const QMetaObject* meta = target->metaObject();
    // indexOfProperty() knows declared properties, not dynamic ones. A parameter that lacks the
    // property gets a cell that is selectable but not enabled.
    const int index = meta->indexOfProperty(mPropertyName.constData());
    if (index < 0)
        return flags;
    flags |= Qt::ItemIsEnabled;
    if (target->isUiEnabled() && meta->property(index).isWritable() && target->type() == Param::LEAF)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// --- the model ---

Model::Model(Param* root, QObject* parent, const QString& name) : QAbstractItemModel(parent)
{
    setObjectName(name);
    // A null root is replaced by the shared placeholder parameter, so the root proxy is made with
    // a parameter to point to in either case.
    mRootProxy = new Proxy(root ? root : staticNullParam(), this, this);
    mColumns << new ParamColumn;
    Transaction guard(false);
    // Displayed values can depend on the unit system, so a change of that preference refreshes the
    // fetched rows. Without such a parameter the model simply does not listen.
    if (Param* unitSystem = Param::fromPath(QStringLiteral("/prefs/unitSystem")))
        unitSystem->connectAffectedTo(this, SLOT(emitRefreshAll()));
}

Model::~Model()
{
    // The model owns its columns, whether made here or handed in through insertColumns().
    qDeleteAll(mColumns);
    mColumns.clear();
}

Param* Model::staticNullParam()
{
    // Never deleted: proxies of models alive at exit still point to it.
    static Param* param = [] {
        Transaction guard(false);
        return new Param(nullptr, QStringLiteral("staticNullParam"));
    }();
    return param;
}

Model::WidgetHint Model::widgetHintOf(const Param* param)
{
    const Param::WidgetProps wp = param->widgetProperties();
    // The order of the tests decides the hint. An action wins over its value type, and a category
    // must be sorted out early because it is itself a boolean leaf, which would otherwise reach
    // the text or choice tests below.
    if (wp.testFlag(Param::WP_ACTION))
        return WH_ACTION;
    if (wp.testFlag(Param::WP_MENU_CATEGORY))
        return WH_NONE;
    if (param->type() != Param::LEAF)
        return WH_NONE;
    switch (param->variantType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return WH_NUMBER;
    default:
        break;
    }
    const Leaf* leaf = qobject_cast<const Leaf*>(param);
    if (!leaf)
        return WH_TEXT;
    // An enumerable leaf is a choice without its list being asked for; other leaves count as one
    // when their list has entries.
    if (leaf->isEnumerable())
        return WH_CHOICE;
    return leaf->choices(true).isEmpty() ? WH_TEXT : WH_CHOICE;
}

void Model::setRootParam(Param* root)
{
    // This text goes out with rootChanged() when the root is null, although the proxy then points
    // to the placeholder.
    QString path = QStringLiteral("NULL");
    {
        Transaction guard(true);
        if (root)
            path = root->path();
    }
    // Views know about fetched rows and no others, so unfetched children need no removal notice.
    // beginRemoveRows() must come before the delete, while the indexes views hold still point to
    // living proxies.
    const int rows = mRootProxy->childrenCreated() ? mRootProxy->children().size() : 0;
    if (rows > 0)
        beginRemoveRows(QModelIndex(), 0, rows - 1);
    delete mRootProxy;
    mRootProxy = new Proxy(root ? root : staticNullParam(), this, this);
    if (rows > 0) {
        // endRemoveRows() makes views query the model again. With the new root held empty they see
        // no rows and cannot fetch, so no insertion starts inside the removal.
        mHeldEmpty = mRootProxy;
        endRemoveRows();
        mHeldEmpty = nullptr;
    }
    // The new rows appear through fetching; nothing fetched, nothing to refresh.
    emitRefreshAll();
    emit rootChanged(path);
}

Param* Model::root() const
{
    return mRootProxy->targetPointer();
}

void Model::setRoot(QString path)
{
    // A path with a space is ignored, as is one that finds nothing or the current root; the model
    // then keeps its rows and its expanded state.
    if (path.contains(QLatin1Char(' ')))
        return;
    Param* found = nullptr;
    {
        Transaction guard(false);
        found = Param::fromPath(path);
    }
    if (found && found != root())
        setRootParam(found);
}

void Model::emitRefreshAll()
{
    emitRefreshBelow(mRootProxy);
}

void Model::emitRefreshBelow(Proxy* proxy)
{
    // Proxies whose children were not fetched have no rows in any view, so the walk stops there.
    if (!proxy->childrenCreated() || mColumns.isEmpty())
        return;
    const QList<Proxy*> proxies = childrenOf(proxy);
    if (proxies.isEmpty())
        return;
    const int last = proxies.size() - 1;
    // One signal covers a whole level: with three children and two columns it runs from row 0,
    // column 0 to row 2, column 1. Each child then reports its own level, because a dataChanged
    // range cannot span different parents.
    emit dataChanged(createIndex(0, 0, proxies.first()), createIndex(last, mColumns.size() - 1, proxies.last()));
    for (Proxy* child : proxies)
        emitRefreshBelow(child);
}

// Brings the views up to date after a proxy's parameter changed. If the children differ from the
// target's, the rows are dropped as a block instead of being matched one by one. A proxy without
// an index, such as the root, leads to a refresh of everything fetched.
void Model::proxyChanged(Proxy* proxy)
{
    QModelIndex idx;
    {
        Transaction guard(true);
        if (!proxy || !proxy->hasTarget()) {
            idx = QModelIndex();
        } else {
            idx = indexOfProxy(proxy, 0);
            if (!proxy->childrenMatchTarget()) {
                const int rows = proxy->children().size();
                if (rows > 0) {
                    // The rows are announced while the proxies still exist. The hold lasts just
                    // for endRemoveRows(), so that a view answering the removal does not fetch at
                    // once; afterwards the children can be fetched again.
                    beginRemoveRows(idx, 0, rows - 1);
                    proxy->deleteChildren();
                    mHeldEmpty = proxy;
                    endRemoveRows();
                    mHeldEmpty = nullptr;
                } else {
                    proxy->deleteChildren();
                }
            }
        }
    }
    // Sent after the guard above has ended. The row's first and last columns bound the range,
    // because a change may show in several columns.
    if (idx.isValid())
        emit dataChanged(idx, idx.sibling(idx.row(), mColumns.size() - 1));
    else
        emitRefreshAll();
}

void Model::setColumns(const QList<Column*>& columns)
{
    // Deletes the old columns before the new list goes in, so the list must not contain a column
    // this model already holds.
    clearColumns();
    insertColumns(columns, 0);
}

void Model::setPropertyColumns(const QList<QByteArray>& names)
{
    QList<Column*> columns;
    for (const QByteArray& name : names)
        columns << new PropertyColumn(name, QString());
    setColumns(columns);
}

void Model::insertColumns(const QList<Column*>& columns, int at)
{
    // An empty list would announce a range that ends before it begins, which Qt does not allow.
    if (columns.isEmpty())
        return;
    // An out-of-range position, such as -1, means append. Inserting two columns at 1 announces
    // columns 1 to 2.
    if (at < 0 || at > mColumns.size())
        at = mColumns.size();
    beginInsertColumns(QModelIndex(), at, at + columns.size() - 1);
    for (int i = 0; i < columns.size(); ++i)
        mColumns.insert(at + i, columns.at(i));
    endInsertColumns();
}

void Model::insertColumn(Column* column, int at)
{
    if (column)
        insertColumns(QList<Column*>{column}, at);
}

void Model::clearColumns()
{
    if (mColumns.isEmpty())
        return;
    beginRemoveColumns(QModelIndex(), 0, mColumns.size() - 1);
    // Columns are deleted between the begin and end calls, so that views learn of the removal
    // before the objects go.
    while (!mColumns.isEmpty())
        delete mColumns.takeLast();
    endRemoveColumns();
}

// Walks from the root, one element at a time: "#1" is the second child, "@" the first child whose
// name ends in "_ui", "." stays in place, and other text must equal a child's current name. So
// "/group/#1" gives the second child of "group". On failure ok becomes false and the index is that
// of the last element reached. An empty path gives the root's invalid index with ok true.
QModelIndex Model::indexFromPath(const QString& path, bool* ok, int column) const
{
    bool dummy = true;
    bool& good = ok ? *ok : dummy;
    good = true;
    // The lookup is const for callers, but fetching children on the way has to announce new rows,
    // which needs the non-const model.
    auto* self = const_cast<Model*>(this);
    Transaction guard(true);
    Proxy* current = mRootProxy;
    for (const QString& element : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!current->childrenCreated()) {
            // Announced, so that views and the model tester stay in step.
            const int n = current->hasTarget() ? current->targetPointer()->children().size() : 0;
            if (n > 0) {
                self->beginInsertRows(indexOfProxy(current, 0), 0, n - 1);
                current->createChildren();
                self->endInsertRows();
            } else {
                current->createChildren();
            }
        }
        const QList<Proxy*> proxies = childrenOf(current);
        if (element.startsWith(QLatin1Char('#'))) {
            bool number = false;
            // Parsed as unsigned, so "#-1" fails as a number; with three children "#3" fails the
            // range test.
            const uint n = element.mid(1).toUInt(&number, 10);
            if (!number || n >= uint(proxies.size())) {
                good = false;
                break;
            }
            current = proxies.at(int(n));
        } else if (element.startsWith(QLatin1Char('@'))) {
            for (Proxy* p : proxies) {
                if (nameOf(p).endsWith(QLatin1String("_ui"))) {
                    current = p;
                    break;
                }
            }
        } else if (element == QLatin1String(".")) {
            continue;
        } else {
            Proxy* found = nullptr;
            for (Proxy* p : proxies) {
                if (nameOf(p) == element) {
                    found = p;
                    break;
                }
            }
            if (!found) {
                good = false;
                break;
            }
            current = found;
        }
    }
    return indexOfProxy(current, column);
}

// An invalid index stands for the root, so this gives the root's parameter for it. The result can
// be null when the target is gone.
Param* Model::targetOf(const QModelIndex& index) const
{
    return proxyOf(index)->targetPointer();
}

QModelIndex Model::indexOfProxy(Proxy* proxy, int column) const
{
    // The root is not a row of its own; Qt represents it by the invalid index.
    if (!proxy || proxy == mRootProxy)
        return QModelIndex();
    auto* parentProxy = qobject_cast<Proxy*>(proxy->parent());
    if (!parentProxy)
        return QModelIndex();
    // The row is not stored but looked up among the siblings, so it stays right after removals, at
    // the cost of a linear search.
    const int row = parentProxy->children().indexOf(proxy);
    if (row < 0)
        return QModelIndex();
    return createIndex(row, column, proxy);
}

Proxy* Model::proxyOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return mRootProxy;
    return static_cast<Proxy*>(index.internalPointer());
}

Model::Column* Model::columnAt(int column) const
{
    return column >= 0 && column < mColumns.size() ? mColumns.at(column) : nullptr;
}

QModelIndex Model::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() goes through rowCount() and columnCount(), so children that were not fetched get
    // no index and at() stays in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, proxyOf(parent)->children().at(row));
}

QModelIndex Model::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // A top-level row's parent is the root proxy, which indexOfProxy() turns into the invalid
    // index. Parents are given in column 0, the column that carries children.
    auto* parentProxy = static_cast<Proxy*>(proxyOf(index)->parent());
    return indexOfProxy(parentProxy, 0);
}

// Counts fetched rows. A target that has no children gets its empty set created right here: there
// is nothing to announce, and canFetchMore() stops answering true for it.
int Model::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    Proxy* proxy = proxyOf(parent);
    if (proxy->childrenCreated())
        return proxy->children().size();
    if (proxy == mHeldEmpty)
        return 0;
    Transaction guard(true);
    Param* target = proxy->targetPointer();
    if (!target)
        return 0;
    // Unfetched children count as none until fetchMore announces them.
    if (target->children().isEmpty())
        proxy->createChildren();
    return 0;
}

int Model::columnCount(const QModelIndex&) const
{
    return mColumns.size();
}

// Looks at the target itself when nothing is fetched, so a view can draw an expander for a row
// whose rowCount() is still zero.
bool Model::hasChildren(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return false;
    Proxy* proxy = proxyOf(parent);
    if (proxy->childrenCreated())
        return !proxy->children().isEmpty();
    if (proxy == mHeldEmpty)
        return false;
    Transaction guard(true);
    Param* target = proxy->targetPointer();
    return target && !target->children().isEmpty();
}

bool Model::canFetchMore(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return false;
    const Proxy* proxy = proxyOf(parent);
    // True also for a target that turns out to have no children; fetchMore() then marks them as
    // created without announcing rows.
    return !proxy->childrenCreated() && proxy->hasTarget() && proxy != mHeldEmpty;
}

void Model::fetchMore(const QModelIndex& parent)
{
    if (parent.column() > 0)
        return;
    Proxy* proxy = proxyOf(parent);
    if (proxy->childrenCreated() || proxy == mHeldEmpty)
        return;
    // The guard spans both the count and the creation, because the announced number of rows must
    // equal the number of proxies made.
    Transaction guard(true);
    Param* target = proxy->targetPointer();
    const int n = target ? target->children().size() : 0;
    if (n > 0) {
        beginInsertRows(parent, 0, n - 1);
        proxy->createChildren();
        endInsertRows();
    } else {
        proxy->createChildren();
    }
}

QVariant Model::data(const QModelIndex& index, int role) const
{
    // Answered before the validity check, so an invalid index yields the root parameter. The
    // pointer may be null or belong to a dying parameter, which the caller has to check.
    if (role == ParamRole)
        return QVariant::fromValue(targetOf(index));
    if (!index.isValid())
        return QVariant();
    Column* column = columnAt(index.column());
    if (!column)
        return QVariant();
    Transaction guard(true);
    Param* target = targetOf(index);
    if (!isUsable(target))
        return QVariant();
    return column->data(target, role);
}

bool Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Column* column = columnAt(index.column());
    if (!index.isValid() || !column)
        return false;
    bool written = false;
    {
        // The change is validated, then committed or rolled back, when this
        // guard (the outermost) ends: a refused value still answers true.
        Transaction guard(false);
        Param* target = targetOf(index);
        // The root has no row to edit; an invalid index is refused above, and this also refuses an
        // index whose target is the root parameter.
        if (!isUsable(target) || target == root())
            return false;
        written = column->setData(target, value, role);
    }
    // Views show at once what the end of the transaction left, a rolled-back
    // value included (a rollback notifies nobody).
    if (written)
        emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), mColumns.size() - 1));
    return written;
}

QVariant Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A section without a column falls through to Qt's default heading, the section number.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (Column* column = columnAt(section))
            return column->header();
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

// Packs the dragged parameters in three forms: the serialized documents one after another,
// readable text with a line per parameter, and the list of paths that pathsOfMimeData() reads
// back.
QMimeData* Model::mimeData(const QModelIndexList& indexes) const
{
    QByteArray documents;
    QString text;
    QStringList paths;
    {
        Transaction guard(true);
        // A selected row delivers one index per column, all with the same target. The set lets
        // each parameter through once, in the order of first appearance.
        std::unordered_set<const Param*> seen;
        for (const QModelIndex& index : indexes) {
            if (!index.isValid())
                continue;
            Param* target = targetOf(index);
            if (!target || !seen.insert(target).second)
                continue;
            ParamDoc doc(target, ParamDoc::debug, 0);
            doc.removeAttributes({QStringLiteral("leafOldValue"), QStringLiteral("valid")});
            documents += doc.toByteArray(1);
            text += target->uiNameLong();
            // Leaves add their contents after the name, as in "Width: 5"; other parameters give
            // just the name.
            if (auto* leaf = qobject_cast<Leaf*>(target))
                text += QStringLiteral(": ") + leaf->contentsString();
            text += QLatin1Char('\n');
            paths << target->path();
        }
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-param-document"), documents);
    mime->setText(text);
    QByteArray pathBytes;
    QDataStream stream(&pathBytes, QIODevice::WriteOnly);
    // Read by layouts of the first release: the Qt 4 stream form.
    useStoredFormat(stream);
    stream << paths;
    mime->setData(QStringLiteral("application/x-layout-parampath"), pathBytes);
    return mime;
}

// Reads what mimeData() wrote under the path format. ok must not be null, since it is written
// without a test.
QStringList Model::pathsOfMimeData(const QByteArray& bytes, bool* ok)
{
    // A count and that many texts; a damaged count or text stops the
    // reading and gives nothing.
    QDataStream in(bytes);
    useStoredFormat(in);
    qint32 count = 0;
    in >> count;
    QStringList paths;
    // Checking the status and the end on each round keeps a damaged, huge count from looping on.
    // With a count of 3 and two texts, the loop stops at the end with two paths, and the size test
    // then rejects them. A negative count skips the loop and is rejected too.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        QString path;
        in >> path;
        paths << path;
    }
    *ok = in.status() == QDataStream::Ok && count >= 0 && paths.size() == count;
    // Paths read before the damage are dropped, so a caller does not act on part of a list.
    if (!*ok)
        paths.clear();
    return paths;
}

Qt::ItemFlags Model::flags(const QModelIndex& index) const
{
    Column* column = columnAt(index.column());
    if (!index.isValid() || !column)
        return Qt::NoItemFlags;
    Transaction guard(true);
    Param* target = targetOf(index);
    if (!isUsable(target))
        return Qt::NoItemFlags;
    // The drag flag is added here for every column, because PropertyColumn does not set it itself.
    return column->flags(target) | Qt::ItemIsDragEnabled;
}

} // namespace param
} // namespace zel
