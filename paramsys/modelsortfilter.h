// Shows a chosen list of parameters of a parameter item model as a two-level
// tree: top-level paths and, under a category, the paths listed after it with
// a leading ">". Only parameters that exist, are shown and are not empty
// categories appear, in list order. Cells, flags, editing and drag data are the
// source model's; for a menu category the help-file role is a page listing its
// visible parameters. The parameter tree views and the annotation table put
// one in front of their item models.
#pragma once

#include <QAbstractProxyModel>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

namespace zel {
namespace param {

class Model;

class ModelSortFilter : public QAbstractProxyModel
{
    Q_OBJECT
public:
    // One entry of the list; the filter owns the tree.
    struct Item
    {
        ~Item();
        QList<Item*> children;
        QString path;
        Item* parent = nullptr;
        int row = -1; // among the shown children of the parent; -1 while hidden
        int shownChildren = 0;
        bool resolved = false;
        QPersistentModelIndex source; // column 0
        int order = 0; // place in the list, depth first
    };

    // Only a zel::param::Model is taken as source; anything else gives no rows.
    ModelSortFilter(QObject* parent, const QString& name, QAbstractItemModel* source);
    ~ModelSortFilter() override;

    void setSourceModel(QAbstractItemModel* source) override;
    // Appends top-level entries (no ">" handling), each brought up to date,
    // then reports the tree.
    void addParams(const QStringList& paths);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QModelIndex mapToSource(const QModelIndex& index) const override;
    // With several entries for one parameter, the first shown one in list order.
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void paramsChanged(QString params);

public slots:
    void setParams(QStringList paramPaths);
    // Split at ";", white space, ":" and ",".
    void setParams(QString paramPaths);
    void srcDataChanged(QModelIndex sourceTopLeft, QModelIndex sourceBottomRight);
    void srcDataChanged(QModelIndex sourceTopLeft);
    void srcDataChanged();
    void updateAllRecursive();
    void srcColumnAboutToBeInserted(QModelIndex srcIndex, int start, int end);
    void srcColumnInserted();
    void srcColumnAboutToBeRemoved(QModelIndex srcIndex, int start, int end);
    void srcColumnRemoved();
    // Moves of rows and other changes the filter does not follow.
    void srcChangeNotSupported();
    void modelDestroyed();

private slots:
    // Rows of the source came or went: drop at once what no longer resolves,
    // then resolve again once the source's signal is over (resolving fetches
    // rows, which must not happen inside the source's own notification).
    void srcStructureChanged();

private:
    void updateAll(bool resolve);
    void updateItem(Item* item, bool resolve);
    // The entries that show the source row of `key` (column 0).
    void updateRow(const QModelIndex& key);
    void evaluate(Item* item, bool force);
    void clearRows();
    QModelIndex indexOfItem(Item* item, int column = 0) const;
    Item* itemOf(const QModelIndex& index) const;
    void mapInsert(Item* item);
    void mapRemove(Item* item, const QModelIndex& key);
    void reportTree();
    QString categoryPage(const QModelIndex& index) const;
    void renumber();

    Item mRoot;
    QPointer<Model> mSource;
    QHash<QModelIndex, QList<Item*>> mSourceMap;
    bool mUpdating = false;
    bool mResolvePending = false;
};

} // namespace param
} // namespace zel
