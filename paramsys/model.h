// The item model that presents one branch of the parameter tree to Qt views.
//
// Every row is a parameter, every column a Column object that decides what its
// cells show, how they are edited and which flags they have. The model mirrors
// the tree lazily through Proxy objects and touches parameters only inside
// transaction guards. It is the source of ModelSortFilter and the base of the
// configuration item model; ParamItemDelegate reads its roles.
#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace zel {
namespace param {

class Param;
class Proxy;

class Model : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Role {
        ParamRole = Qt::UserRole,
        HiddenRole = Qt::UserRole + 1,
        ValidRole = Qt::UserRole + 2,
        InvalidReasonRole = Qt::UserRole + 3,
        TraitsRole = Qt::UserRole + 4,
        HelpStringRole = Qt::UserRole + 5,
        HelpFileRole = Qt::UserRole + 6,
        WidgetHintRole = Qt::UserRole + 7,
        MenuCategoryRole = Qt::UserRole + 8,
        // Why a cell that would be editable is locked (a QString), none
        // for a cell that is editable or never is.
        LockedReasonRole = Qt::UserRole + 9
    };

    // The editor a cell needs.
    enum WidgetHint { WH_NONE = 0, WH_TEXT = 1, WH_CHOICE = 2, WH_NUMBER = 3, WH_ACTION = 4 };
    Q_ENUM(WidgetHint)

    // What one column shows of a parameter. The model owns its columns.
    class Column
    {
    public:
        virtual ~Column();
        virtual QVariant header() const = 0;
        // The roles common to every column (tool tip, help, validity, hints...).
        virtual QVariant data(Param* target, int role) const;
        virtual bool setData(Param* target, const QVariant& value, int role) = 0;
        virtual Qt::ItemFlags flags(Param* target) const = 0;
    };

    // The parameter's value.
    class ParamColumn : public Column
    {
    public:
        QVariant header() const override;
        QVariant data(Param* target, int role) const override;
        bool setData(Param* target, const QVariant& value, int role) override;
        Qt::ItemFlags flags(Param* target) const override;
    };

    // One Qt property of the parameter ("uiNameLong", "value"...).
    class PropertyColumn : public Column
    {
    public:
        // A null header text shows the property name.
        PropertyColumn(const QByteArray& propertyName, const QString& headerText);
        QVariant header() const override;
        QVariant data(Param* target, int role) const override;
        bool setData(Param* target, const QVariant& value, int role) override;
        Qt::ItemFlags flags(Param* target) const override;

    private:
        QByteArray mPropertyName;
        QString mHeaderText;
    };

    // A null root shows no rows. Changing the unit-system preference refreshes
    // every cell.
    Model(Param* root, QObject* parent, const QString& name);
    ~Model() override;

    // The childless parameter, outside the tree, that a model without root
    // presents.
    static Param* staticNullParam();
    // The hint for a parameter; the caller holds the transaction.
    static WidgetHint widgetHintOf(const Param* param);

    void setRootParam(Param* root);
    Param* root() const;
    void setColumns(const QList<Column*>& columns);
    void setPropertyColumns(const QList<QByteArray>& names);
    // The item model's own insertColumns(row, count, parent) stays callable.
    using QAbstractItemModel::insertColumns;
    using QAbstractItemModel::insertColumn;
    void insertColumns(const QList<Column*>& columns, int at = -1);
    void insertColumn(Column* column, int at = -1);
    void clearColumns();
    // Resolves a path relative to the root: "/"-separated child names, "#n"
    // for the n-th child, "@" for the UI companion, "." for the same one.
    // On failure `ok` is false and the deepest index reached is returned.
    QModelIndex indexFromPath(const QString& path, bool* ok, int column) const;
    // The target of the index, the root's for an invalid index.
    Param* targetOf(const QModelIndex& index) const;
    QModelIndex indexOfProxy(Proxy* proxy, int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // The parameter paths of the "application/x-layout-parampath" data that
    // mimeData() writes, as a drop target reads them (the data can come from
    // another process); empty with `ok` false when the data is damaged.
    static QStringList pathsOfMimeData(const QByteArray& bytes, bool* ok);
    // The text of a help page (the What's This of a row): the help resource
    // first, where the pages live; a file of that name in the working folder
    // stays the fallback.
    static QString helpPageText(const QString& page);
    void fetchMore(const QModelIndex& parent) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void rootChanged(QString path);

public slots:
    void setRoot(QString path);
    // Tells the views that every cell may have changed: one dataChanged per
    // fetched parent over all its rows and columns.
    void emitRefreshAll();
    // A proxy's target was affected (called by the proxy, by name).
    void proxyChanged(zel::param::Proxy* proxy);

protected:
    Proxy* proxyOf(const QModelIndex& index) const;
    Column* columnAt(int column) const;

private:
    void emitRefreshBelow(Proxy* proxy);

    Proxy* mRootProxy = nullptr;
    // While the removal of its rows is announced, a node answers as empty and
    // fetched: receivers of rowsRemoved must not fetch them back at once.
    Proxy* mHeldEmpty = nullptr;
    QList<Column*> mColumns;
};

} // namespace param
} // namespace zel
