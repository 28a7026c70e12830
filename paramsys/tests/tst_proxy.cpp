// The item-model proxy: following its parameter, mirroring its children, and
// refreshing the rows after each committed change.
#include "testparams.h"

#include "paramsys/proxy.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace zel::param;

namespace {

// The least tree model over proxies: rows are a proxy's children once fetched.
class ProxyModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The root proxy gets the model twice. ConnectedOncePerTarget passes null and then the model,
    // and its refresh still arrives, so the last argument is the one that is told of changes.
    explicit ProxyModel(Param* root) : mRoot(new Proxy(root, this, this)) {}

    // An invalid index stands for the root proxy. The cast relies on every index of this model
    // carrying a Proxy pointer, which both createIndex calls here provide, so an index from
    // another model must not be passed in.
    Proxy* proxyOf(const QModelIndex& index) const
    {
        return index.isValid() ? static_cast<Proxy*>(index.internalPointer()) : mRoot;
    }
    // The reverse of proxyOf, always for column 0. The row is not stored but searched in the
    // parent's list, so it stays right after children are rebuilt. The root proxy, and a proxy
    // whose parent is not a Proxy, give the invalid index.
    QModelIndex indexOf(Proxy* proxy) const
    {
        if (!proxy)
            return QModelIndex();
        auto* parent = qobject_cast<Proxy*>(proxy->parent());
        if (proxy == mRoot || !parent)
            return QModelIndex();
        return createIndex(parent->childProxies().indexOf(proxy), 0, proxy);
    }

    // Both columns of a row carry the same proxy pointer, so proxyOf gives the same answer for
    // either of them.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        Proxy* p = proxyOf(parent);
        const QList<Proxy*> kids = p->childProxies();
        if (row < 0 || row >= kids.size() || column < 0 || column >= 2)
            return QModelIndex();
        return createIndex(row, column, kids.at(row));
    }
    // For a first-level row the parent proxy is mRoot, which indexOf turns into the invalid index,
    // as Qt expects for top-level items.
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid())
            return QModelIndex();
        return indexOf(qobject_cast<Proxy*>(proxyOf(child)->parent()));
    }
    // Counts fetched proxies only: a branch with two parameters reports 0 rows until fetchMore has
    // run, while hasChildren already says true.
    int rowCount(const QModelIndex& parent) const override
    {
        if (parent.column() > 0)
            return 0;
        return proxyOf(parent)->childProxies().size();
    }
    int columnCount(const QModelIndex&) const override { return 2; }
    // Before the fetch the answer comes from the target's own children, read under a read-only
    // guard; afterwards it comes from the proxies that were made.
    bool hasChildren(const QModelIndex& parent) const override
    {
        if (parent.column() > 0)
            return false;
        Proxy* p = proxyOf(parent);
        if (p->childrenCreated())
            return !p->childProxies().isEmpty();
        Transaction guard(true);
        return p->hasTarget() && !p->targetPointer()->children().isEmpty();
    }
    // Asking hasChildren as well keeps a view from fetching an empty parent, for which fetchMore
    // would announce the rows 0 to -1.
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return parent.column() <= 0 && !proxyOf(parent)->childrenCreated() && hasChildren(parent);
    }
    // Needs a live target with at least one child. The guard spans both the counting and the
    // creation, so the announced range fits the proxies made: two children are announced as rows 0
    // to 1.
    void fetchMore(const QModelIndex& parent) override
    {
        Proxy* p = proxyOf(parent);
        if (p->childrenCreated())
            return;
        Transaction guard(true);
        const int n = p->targetPointer()->children().size();
        beginInsertRows(parent, 0, n - 1);
        p->createChildren();
        endInsertRows();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return proxyOf(index)->objectName();
    }

    // Counts the calls of proxyChanged, including those for proxies that have no row or no target.
    int refreshes = 0;

public slots:
    void proxyChanged(zel::param::Proxy* proxy)
    {
        ++refreshes;
        Transaction guard(true);
        // Without a target there are no children to compare and no row to name, so the signal goes
        // out with invalid indexes.
        if (!proxy->hasTarget()) {
            emit dataChanged(QModelIndex(), QModelIndex());
            return;
        }
        const QModelIndex index = indexOf(proxy);
        if (!proxy->childrenMatchTarget()) {
            const int rows = proxy->childProxies().size();
            // Qt wants a non-empty range in beginRemoveRows. With no rows shown, the children are
            // dropped without an announcement, which still lets them be fetched anew.
            if (rows > 0) {
                beginRemoveRows(index, 0, rows - 1);
                proxy->deleteChildren();
                endRemoveRows();
            } else {
                proxy->deleteChildren();
            }
        }
        // The root proxy has no index and so no row of its own to refresh. For other proxies the
        // range runs from column 0 to column 1.
        if (index.isValid())
            emit dataChanged(index, index.sibling(index.row(), columnCount(QModelIndex()) - 1));
    }

private:
    Proxy* mRoot;
};

// Gives each test a fresh tree: root holds branch, and branch holds the leaves a and b.
class ProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        branch = new Param(root, QStringLiteral("branch"));
        leaf = new test::TestLeaf(branch, QStringLiteral("a"));
        new test::TestLeaf(branch, QStringLiteral("b"));
    }
    void TearDown() override
    {
        Transaction guard;
        delete root;
    }
    // Delivers the queued updates. Until it runs, a committed change has not reached the model.
    static void settle() { QCoreApplication::processEvents(); }

    Param* root = nullptr;
    Param* branch = nullptr;
    test::TestLeaf* leaf = nullptr;
};

} // namespace

TEST_F(ProxyTest, WithoutTarget)
{
    Proxy proxy(nullptr, nullptr, nullptr);
    EXPECT_EQ(proxy.objectName(), QStringLiteral("proxy with no target"));
    EXPECT_FALSE(proxy.hasTarget());
    // Without a target this must do nothing and also leave the created mark unset.
    proxy.createChildren();
    EXPECT_FALSE(proxy.childrenCreated());
    EXPECT_TRUE(proxy.children().isEmpty());
}

TEST_F(ProxyTest, TargetGoneThrowsAnInterfaceError)
{
    auto* doomed = new Param(nullptr, QStringLiteral("doomed"));
    Proxy proxy(doomed, nullptr, nullptr);
    EXPECT_EQ(proxy.target(), doomed);
    {
        Transaction guard;
        delete doomed;
    }
    EXPECT_FALSE(proxy.hasTarget());
    EXPECT_EQ(proxy.targetPointer(), nullptr);
    // The two accessors differ once the target is gone: targetPointer() gives null, target()
    // throws.
    try {
        proxy.target();
        FAIL() << "no exception";
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        EXPECT_NE(dynamic_cast<const Proxy::Exception*>(&e), nullptr);
    }
    proxy.update(); // nothing to refresh, no model
}

TEST_F(ProxyTest, RowsFollowCommittedChanges)
{
    ProxyModel model(root);
    model.fetchMore(QModelIndex());
    const QModelIndex branchIndex = model.index(0, 0, QModelIndex());
    ASSERT_EQ(model.data(branchIndex, Qt::DisplayRole).toString(), QStringLiteral("branch"));
    model.fetchMore(branchIndex);
    ASSERT_EQ(model.rowCount(branchIndex), 2);
    // Lets any refresh still queued from building and fetching arrive before the counter is reset,
    // so it cannot be mistaken for one caused by the change below.
    settle();
    model.refreshes = 0;

    // A change that keeps the children refreshes the row over all columns.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    {
        Transaction guard;
        leaf->setValue(5);
    }
    EXPECT_EQ(model.refreshes, 0) << "queued until the event loop runs";
    settle();
    // Proxies exist for root, branch, a and b, yet a change of a refreshes its row alone.
    EXPECT_EQ(model.refreshes, 1);
    EXPECT_EQ(removed.count(), 0);
    ASSERT_GE(changed.count(), 1);
    const QModelIndex topLeft = changed.first().at(0).toModelIndex();
    const QModelIndex bottomRight = changed.first().at(1).toModelIndex();
    EXPECT_EQ(topLeft.data().toString(), QStringLiteral("a"));
    EXPECT_EQ(bottomRight.column(), 1);

    // Adding a child drops the expanded rows; they come back when fetched.
    {
        Transaction guard;
        new test::TestLeaf(branch, QStringLiteral("c"));
        branch->markAffected();
    }
    settle();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(branchIndex), 0);
    ASSERT_TRUE(model.canFetchMore(branchIndex));
    model.fetchMore(branchIndex);
    EXPECT_EQ(model.rowCount(branchIndex), 3);

    // Reordering counts as a change of the children too.
    {
        Transaction guard;
        // The order a, b, c becomes b, c, a: the same members, so a comparison by count or by
        // membership would miss it.
        branch->moveChildToEnd(*leaf);
        branch->markAffected();
    }
    settle();
    EXPECT_EQ(removed.count(), 2);
}

TEST_F(ProxyTest, ConnectedOncePerTarget)
{
    ProxyModel model(root);
    // This proxy reports to the model without being one of its rows: it has no parent proxy, so
    // its refresh shows in the counter alone.
    Proxy extra(leaf, nullptr, &model);
    {
        Transaction guard;
        // Asks for a connection the proxy already has to its target. If it were made a second
        // time, the single commit below would count two refreshes.
        leaf->connectAffectedTo(&extra, SLOT(update()));
        leaf->setValue(1);
    }
    settle();
    EXPECT_EQ(model.refreshes, 1);
}

#include "tst_proxy.moc"
