// The parameter item model: lazy rows in step with the tree, roles, paths,
// drag payloads and refreshes, under Qt's model tester.
#include "modeltree.h"
#include "testparams.h"

#include "paramsys/model.h"
#include "paramsys/proxy.h"

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace zel::param;
using namespace modeltest;

namespace {

// Runs the item model over the small parameter tree that ModelTree sets up and watches its rows,
// roles and signals while the tree changes. A typical test changes parameters inside a
// Transaction, lets it end and calls settle() before it looks at the model's refresh. Rows exist
// only once they have been fetched, by fetchMore() or by resolving a path through them, so the
// tests fetch what they want to observe first. Some tests count signals with spies, others leave
// the checking to Qt's model tester.
class ModelTest : public ModelTree
{
protected:
    void SetUp() override
    {
        ModelTree::SetUp();
        model = std::make_unique<Model>(tree, nullptr, QStringLiteral("m"));
        // Column 0 shows the name and column 1 the value, which is why the tests go to
        // sibling(row, 1) for a value cell.
        model->setPropertyColumns({"uiNameLong", "value"});
    }
    // The tester fetches every node on every signal, so tests of the lazy
    // rows run without it.
    void attachTester()
    {
        // Fatal ends the whole test program at the first broken model rule, so a test that merely
        // runs through has already proved something.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Users go before what they use: the tester before its model, the model before the base
    // fixture cleans up the tree.
    void TearDown() override
    {
        tester.reset();
        model.reset();
        ModelTree::TearDown();
    }
    // Also serves to fetch: resolving "g/a" leaves the top level and the rows of "g" fetched. A
    // path that fails is recorded and the test goes on, with the index of the last part that was
    // found.
    QModelIndex pathIndex(const QString& path, int column = 0)
    {
        bool ok = false;
        const QModelIndex index = model->indexFromPath(path, &ok, column);
        EXPECT_TRUE(ok) << path.toStdString();
        return index;
    }

    std::unique_ptr<Model> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ModelTest, NodesAreFetchedOnDemand)
{
    // A model without a root stands on the shared null parameter, so root() still gives a
    // parameter, one without children.
    Model empty(nullptr, nullptr, QStringLiteral("empty"));
    EXPECT_FALSE(empty.hasChildren());
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.root(), Model::staticNullParam());
    EXPECT_TRUE(Model::staticNullParam()->children().isEmpty());

    Model fresh(tree, nullptr, QStringLiteral("fresh"));
    // hasChildren() answers from the tree and rowCount() from what has been fetched. True together
    // with 0 tells a view that it can expand the node and has to fetch.
    EXPECT_TRUE(fresh.hasChildren());
    EXPECT_EQ(fresh.rowCount(), 0) << "never -1";
    ASSERT_TRUE(fresh.canFetchMore(QModelIndex()));
    QSignalSpy inserted(&fresh, &QAbstractItemModel::rowsInserted);
    fresh.fetchMore(QModelIndex());
    EXPECT_EQ(fresh.rowCount(), 3);
    // The three rows arrive in one insertion, not one by one.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_FALSE(fresh.canFetchMore(QModelIndex()));
    const QModelIndex gIndex = fresh.index(0, 0);
    EXPECT_EQ(fresh.data(gIndex).toString(), QString()) << "a group has no value";
    EXPECT_EQ(fresh.data(gIndex, Model::ParamRole).value<Param*>(), g);
    // The invalid index stands for the root, as is usual in Qt models, and gives the root
    // parameter.
    EXPECT_EQ(fresh.data(QModelIndex(), Model::ParamRole).value<Param*>(), tree);
    EXPECT_EQ(fresh.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Param"));
}

TEST_F(ModelTest, RowsFollowTheTree)
{
    const QModelIndex gIndex = pathIndex(QStringLiteral("g"));
    // pathIndex("g") fetches only the level that "g" is in, so its own rows need this call.
    model->fetchMore(gIndex);
    ASSERT_EQ(model->rowCount(gIndex), 3);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    {
        Transaction guard;
        new IntLeaf(g, QStringLiteral("added"), 3);
        g->markAffected();
    }
    settle();
    // A new child is not inserted as a row. The model drops all rows of "g" in one removal and
    // stays at 0 until the next fetch finds four. hasChildren() has to remain true meanwhile, or a
    // view would not fetch again.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model->rowCount(gIndex), 0);
    EXPECT_TRUE(model->hasChildren(gIndex));
    model->fetchMore(gIndex);
    EXPECT_EQ(model->rowCount(gIndex), 4);

    // The list: an item removed, the list's rows fetched anew.
    const QModelIndex lstIndex = pathIndex(QStringLiteral("lst"));
    model->fetchMore(lstIndex);
    {
        Transaction guard;
        lst->removeChild((*lst)[0u]);
    }
    settle();
    model->fetchMore(lstIndex);
    EXPECT_EQ(model->rowCount(lstIndex), 1);

    // A value change: one dataChanged for its row, across the columns.
    changed.clear();
    // Emptied so that the signals of the structural changes above do not count. A changed value
    // must not cost the rows of its parent.
    removed.clear();
    {
        Transaction guard;
        a->setValue(7);
    }
    settle();
    EXPECT_EQ(removed.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).value<QModelIndex>();
    const QModelIndex bottomRight = changed.at(0).at(1).value<QModelIndex>();
    EXPECT_EQ(topLeft.data(Model::ParamRole).value<Param*>(), a);
    EXPECT_EQ(topLeft.column(), 0);
    EXPECT_EQ(bottomRight.row(), topLeft.row());
    EXPECT_EQ(bottomRight.column(), 1);
    EXPECT_EQ(model->data(topLeft.sibling(topLeft.row(), 1)).toInt(), 7);

    // A renamed child keeps its row; a deleted one leaves a row without data
    // until its parent refreshes.
    {
        Transaction guard;
        x->setObjectName(QStringLiteral("renamed"));
        x->markAffected();
    }
    settle();
    // The row is found under the new name, so paths are resolved by the current object name.
    const QModelIndex xIndex = pathIndex(QStringLiteral("h/renamed"));
    {
        Transaction guard;
        delete x;
    }
    // Asked before settle(), while the row still stands for a deleted parameter. The model has to
    // notice that by itself and answer with no data and no flags instead of reaching for the
    // object.
    EXPECT_FALSE(model->data(xIndex.sibling(xIndex.row(), 1)).isValid());
    EXPECT_EQ(model->flags(xIndex), Qt::NoItemFlags);
    {
        Transaction guard;
        h->markAffected();
    }
    // Taken while the row still exists, and persistent because settle() removes rows; a plain
    // index must not be kept across such a change.
    const QPersistentModelIndex hIndex = model->parent(xIndex);
    settle();
    EXPECT_EQ(model->rowCount(hIndex), 0);
    // Unlike "g" above, "h" has lost its only child, so nothing is left to fetch and the node must
    // not look expandable.
    EXPECT_FALSE(model->hasChildren(hIndex));
}

// Has hardly any checks of its own: the tester examines the model at each signal and aborts on a
// row count, parent or index that does not fit.
TEST_F(ModelTest, TesterPassesWhileTheTreeChanges)
{
    attachTester();
    // The inner block ends the transaction before settle() runs, so each change reaches the model
    // alone and a failure points to one step.
    auto change = [](auto&& f) {
        {
            Transaction guard;
            f();
        }
        settle();
    };
    change([&] {
        new IntLeaf(g, QStringLiteral("added"), 3);
        g->markAffected();
    });
    change([&] { lst->removeChild((*lst)[0u]); });
    change([&] { lst->addChild(new IntLeaf(nullptr, QStringLiteral("i2"), 2)); });
    change([&] { a->setValue(8); });
    change([&] {
        x->setObjectName(QStringLiteral("renamed"));
        x->markAffected();
    });
    change([&] {
        delete x;
        h->markAffected();
    });
    change([&] { unitSystem->setValue(1); });
    // The root moves to a subtree, to nothing and back by path, with the tester attached
    // throughout.
    model->setRootParam(g);
    model->setRootParam(nullptr);
    model->setRoot(QStringLiteral("/files/tree"));
    EXPECT_TRUE(model->hasChildren());
    model->setColumns({new Model::ParamColumn});
    EXPECT_EQ(model->columnCount(), 1);
}

TEST_F(ModelTest, SetRootIgnoresSpacesAndTheCurrentRoot)
{
    QSignalSpy rootChanged(model.get(), &Model::rootChanged);
    // Three calls that must change nothing: a path with a space at its end, the path of the
    // current root and a path that leads nowhere. The spy must remain empty.
    model->setRoot(QStringLiteral("/files/tree/g "));
    model->setRoot(QStringLiteral("/files/tree"));
    model->setRoot(QStringLiteral("/files/nowhere"));
    EXPECT_EQ(rootChanged.count(), 0);
    EXPECT_EQ(model->root(), tree);

    // Fetches rows below the old root, so that the change of root has something to drop. The row
    // count is 0 afterwards although "g" had been fetched.
    pathIndex(QStringLiteral("g/a"));
    model->setRoot(QStringLiteral("/files/tree/g"));
    ASSERT_EQ(rootChanged.count(), 1);
    EXPECT_EQ(rootChanged.at(0).at(0).toString(), g->path());
    EXPECT_EQ(model->rowCount(), 0);
    model->fetchMore(QModelIndex());
    EXPECT_EQ(model->rowCount(), 3);

    model->setRootParam(nullptr);
    // Without a root there is no path to report, so the signal carries the fixed text "NULL".
    EXPECT_EQ(rootChanged.last().at(0).toString(), QStringLiteral("NULL"));
    EXPECT_FALSE(model->hasChildren());
}

TEST_F(ModelTest, ResolvesPaths)
{
    struct Case { const char* path; const char* expected; bool ok; };
    // "#0/#2" counts children from 0: the first child of the root is "g", its third is "s". "."
    // stays on the node. "@" leads from "len" to its UI leaf "len_ui" but leaves "a" where it is.
    // A part that cannot be found ends the walk at the last node reached, so "g/zz" gives "g" with
    // ok false.
    const Case cases[] = {
        {"g/a", "a", true},
        {"#0/#2", "s", true},
        {"g/./len", "len", true},
        {"g/len/@", "len_ui", true},
        {"g/a/@", "a", true},
        {"g/zz", "g", false},
        {"g/#x", "g", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts as the opposite of the expected result, so a call that leaves it untouched fails
        // too.
        bool ok = !c.ok;
        const QModelIndex index = model->indexFromPath(QString::fromLatin1(c.path), &ok, 1);
        EXPECT_EQ(ok, c.ok);
        // The requested column holds for failed paths as well, whose index is that of the last
        // node found.
        EXPECT_EQ(index.column(), 1);
        EXPECT_EQ(model->targetOf(index)->objectName(), QString::fromLatin1(c.expected));
    }
    // "#2" on a node with two children fails at the root: the invalid index.
    {
        Transaction guard;
        // Gives "h" a second child beside "x", so the valid numbers are #0 and #1 and "#2" is the
        // first one past the end.
        new Param(h, QStringLiteral("y"));
    }
    model->setRootParam(h);
    bool ok = true;
    EXPECT_FALSE(model->indexFromPath(QStringLiteral("#2"), &ok, 0).isValid());
    EXPECT_FALSE(ok);
}

TEST_F(ModelTest, DragsEachParameterOnce)
{
    const QModelIndex aIndex = pathIndex(QStringLiteral("g/a"));
    // Two cells of one row, as a selection of whole rows delivers them: two indexes but one
    // parameter. The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(model->mimeData({aIndex, aIndex.sibling(aIndex.row(), 1)}));
    ASSERT_TRUE(mime);
    const QString doc = QString::fromUtf8(mime->data(QStringLiteral("application/x-param-document")));
    EXPECT_EQ(doc.count(QStringLiteral("<a ")), 1) << doc.toStdString();
    EXPECT_THAT(doc.toStdString(), testing::Not(testing::HasSubstr("leafOldValue")));
    EXPECT_THAT(doc.toStdString(), testing::Not(testing::HasSubstr(" valid=")));
    EXPECT_EQ(mime->text(), a->uiNameLong() + QStringLiteral(": 1\n"));

    QByteArray bytes = mime->data(QStringLiteral("application/x-layout-parampath"));
    QDataStream in(&bytes, QIODevice::ReadOnly);
    // The stream version decides how the bytes are read, so it has to be the one that the tests of
    // damaged data use for writing as well.
    in.setVersion(QDataStream::Qt_4_6);
    QStringList paths;
    in >> paths;
    EXPECT_EQ(paths, QStringList{a->path()});
    // The list starts with its count as four bytes, highest first, so one path gives 0 0 0 1. The
    // length is passed because the text contains zero bytes.
    EXPECT_EQ(bytes.left(4), QByteArray("\0\0\0\1", 4));
}

TEST(ModelDropData, TheDraggedPathsReadBackAndDamagedDataGivesNone)
{
    // Writes the count apart from the texts, so that the two can disagree, and lets raw bytes
    // follow. With a matching count this is the layout of a streamed QStringList.
    auto stream = [](qint32 count, const QStringList& texts, const QByteArray& tail = QByteArray()) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << count;
        for (const QString& text : texts)
            out << text;
        return bytes + tail;
    };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList paths;
        bool ok;
    };
    // Damaged data gives an empty list, not the part that could be read: a count of 3 with one
    // text loses that text too. A stated length of 3 bytes cannot be right, as QString is streamed
    // in units of two bytes. A count of 0 is valid, whereas empty data lacks even the count.
    const Case cases[] = {
        {"two paths", stream(2, {QStringLiteral("/a/b"), QStringLiteral("/c")}), {QStringLiteral("/a/b"), QStringLiteral("/c")}, true},
        {"none", stream(0, {}), {}, true},
        {"count beyond the texts", stream(3, {QStringLiteral("/a")}), {}, false},
        {"negative count", stream(-1, {}), {}, false},
        {"odd text length", stream(1, {}, QByteArray("\0\0\0\3abc", 7)), {}, false},
        {"empty", QByteArray(), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = !c.ok;
        EXPECT_EQ(zel::param::Model::pathsOfMimeData(c.bytes, &ok), c.paths);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST_F(ModelTest, RolesOfValidityHelpAndHints)
{
    // The lambda is called on the spot, so its transaction ends with it and before settle(), while
    // the leaf stays at hand.
    auto* testLeaf = [&] {
        Transaction guard;
        auto* leaf = new test::TestLeaf(h, QStringLiteral("checked"), 0);
        // The leaf holds 0, so a minimum of 5 makes it invalid.
        leaf->minimum = 5;
        h->markAffected();
        return leaf;
    }();
    auto* action = [&] {
        Transaction guard;
        auto* leaf = new LeafT<zel::datatype::Double>(h, QStringLiteral("act"), zel::datatype::Double(1.0));
        leaf->setWidgetProperties(Param::WP_ACTION);
        return leaf;
    }();
    auto* choice = [&] {
        Transaction guard;
        return new LeafT<zel::enums::Prefs::UnitSystem::Value>(h, QStringLiteral("choice"));
    }();
    settle();
    const QModelIndex checked = pathIndex(QStringLiteral("h/checked"));
    EXPECT_EQ(model->data(checked, Model::ValidRole).toBool(), false);
    EXPECT_EQ(model->data(checked, Qt::ToolTipRole).toString(), QStringLiteral("checked below minimum"));
    EXPECT_EQ(model->data(checked, Model::InvalidReasonRole).toString(), QStringLiteral("checked below minimum"));
    const QModelIndex aIndex = pathIndex(QStringLiteral("g/a"));
    // The tool tip of a valid leaf is its help text; for the invalid one above, the reason takes
    // that place.
    EXPECT_EQ(model->data(aIndex, Qt::ToolTipRole), a->property("helpString"));
    EXPECT_EQ(model->data(aIndex, Model::InvalidReasonRole).toString(), QString());
    EXPECT_FALSE(model->data(aIndex, Model::HiddenRole).toBool());
    EXPECT_TRUE(model->data(aIndex, Model::TraitsRole).canConvert<Leaf::Traits>());
    // "g" is a group and no leaf, so it has no traits to give.
    EXPECT_FALSE(model->data(pathIndex(QStringLiteral("g")), Model::TraitsRole).isValid());

    struct Case { QString path; Model::WidgetHint hint; };
    // "act" is a number leaf as well, yet the action property decides its hint.
    const Case cases[] = {
        {QStringLiteral("h/act"), Model::WH_ACTION},
        {QStringLiteral("h/choice"), Model::WH_CHOICE},
        {QStringLiteral("g/s"), Model::WH_TEXT},
        {QStringLiteral("g/a"), Model::WH_NUMBER},
        {QStringLiteral("g"), Model::WH_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QVariant hint = model->data(pathIndex(c.path), Model::WidgetHintRole);
        // The variant must hold the enumeration under its full name. A plain int in its place
        // fails here, whatever value() would make of it.
        EXPECT_STREQ(hint.typeName(), "zel::param::Model::WidgetHint");
        EXPECT_EQ(hint.value<Model::WidgetHint>(), c.hint);
    }
    Q_UNUSED(testLeaf);
    Q_UNUSED(action);
    Q_UNUSED(choice);

    // Editability: the root's own cell never takes a value; a locked leaf is
    // not editable.
    const QModelIndex value = aIndex.sibling(aIndex.row(), 1);
    EXPECT_TRUE(model->flags(value).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model->flags(aIndex).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_FALSE(model->flags(aIndex).testFlag(Qt::ItemIsEditable)) << "uiNameLong is read-only";
    EXPECT_TRUE(model->setData(value, 9));
    EXPECT_EQ(int(a->value()), 9);
    // setData() writes for the edit role, its default. The display role is refused even with the
    // value that the leaf already has.
    EXPECT_FALSE(model->setData(value, 9, Qt::DisplayRole));
}

TEST_F(ModelTest, AValueRolledBackByValidationRefreshesItsCell)
{
    auto* checked = [&] {
        Transaction guard;
        // 6 is valid with a minimum of 5, and it is the value that the rejected 2 has to fall back
        // to.
        auto* leaf = new test::TestLeaf(h, QStringLiteral("checked"), 6);
        leaf->minimum = 5;
        return leaf;
    }();
    Model plain(tree, nullptr, QStringLiteral("plain"));
    bool ok = false;
    const QModelIndex index = plain.indexFromPath(QStringLiteral("h/checked"), &ok, 0);
    ASSERT_TRUE(ok);
    settle();
    // Created after settle(), so signals from setting up the leaf are not counted.
    QSignalSpy changed(&plain, &QAbstractItemModel::dataChanged);
    // TestLeaf has no "value" property: write it through a column of its own.
    struct ValueColumn : Model::ParamColumn {
        bool setData(Param* target, const QVariant& v, int role) override
        {
            // The cast relies on the test writing through this column to "checked" alone.
            return role == Qt::EditRole && static_cast<test::TestLeaf*>(target)->setValue(v.toInt());
        }
    };
    plain.setColumns({new ValueColumn});
    // The value ends where it began, but a view has just been told that its 2 was accepted. Only a
    // dataChanged for the cell makes it read the 6 again.
    EXPECT_TRUE(plain.setData(index, 2)) << "true although validation rolls it back";
    EXPECT_EQ(checked->value(), 6);
    settle();
    // The number of signals is left open; what matters is that the last one is for this cell.
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(), index);
}

TEST_F(ModelTest, TheUnitSystemRefreshesEveryFetchedRow)
{
    pathIndex(QStringLiteral("g/a"));
    // Lets earlier changes reach the model before the spy exists, so that it counts the unit
    // change alone.
    settle();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    {
        Transaction guard;
        unitSystem->setValue(1);
    }
    settle();
    // The top level and "g" are fetched: one signal each, over all their rows.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model->index(0, 0));
    // Three rows and two columns, so the block runs from (0, 0) to (2, 1).
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model->index(2, 1));
    // The second signal's cells lie under the index of "g", so it covers the rows of "g" and not
    // the top level again.
    EXPECT_EQ(changed.at(1).at(1).value<QModelIndex>().parent(), model->index(0, 0));
}

TEST_F(ModelTest, WhatsThisReadsTheHelpPage)
{
    // Lets the test change the page of a leaf directly. The name is empty at first, and then both
    // help roles give an invalid variant.
    class Helped : public IntLeaf
    {
    public:
        using IntLeaf::IntLeaf;
        QString page;
        QString helpFile() const override { return page; }
    };
    Helped* leaf = nullptr;
    {
        Transaction guard;
        leaf = new Helped(h, QStringLiteral("helped"), 0);
        h->markAffected();
    }
    settle();
    const QModelIndex index = pathIndex(QStringLiteral("h/helped"));
    EXPECT_FALSE(model->data(index, Qt::WhatsThisRole).isValid());
    EXPECT_FALSE(model->data(index, Model::HelpFileRole).isValid());

    // From the working directory when the help resource has no such page.
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile file(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The µ takes two bytes in UTF-8, so the text comes back unchanged only if the page is read as
    // UTF-8.
    file.write(QStringLiteral("<p>µs</p>").toUtf8());
    file.close();
    leaf->page = QStringLiteral("page.html");
    EXPECT_EQ(model->data(index, Qt::WhatsThisRole).toString(), QStringLiteral("<p>µs</p>"));
    EXPECT_EQ(model->data(index, Model::HelpFileRole).toString(), QStringLiteral("page.html"));

    // The resource comes first.
    leaf->page = QStringLiteral("icons/invalid.png");
    // The temporary directory holds only page.html, so a text that is not empty must have come
    // from the resource.
    EXPECT_FALSE(model->data(index, Qt::WhatsThisRole).toString().isEmpty());
    // The working directory belongs to the whole process, so later tests need the old one back.
    QDir::setCurrent(old);
}

} // namespace

// One column goes where it is asked (the end for -1 or a place past it), with
// the insertion announced for exactly that column.
TEST_F(ModelTest, OneColumnIsInsertedWhereAsked)
{
    attachTester();
    QSignalSpy inserted(model.get(), &QAbstractItemModel::columnsInserted);
    struct Case
    {
        int at;
        int expected;
        const char* header;
    };
    // The cases build on each other, starting from two columns. 0 puts "first" in front; -1
    // appends "last" at 3; 2 puts "middle" before the value column; 99 lies past the five columns
    // and appends at 5. That makes six, with uiNameLong moved from 0 to 1.
    const Case cases[] = {{0, 0, "first"}, {-1, 3, "last"}, {2, 2, "middle"}, {99, 5, "past"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const int before = inserted.count();
        model->insertColumn(new Model::PropertyColumn("objectName", QString::fromLatin1(c.header)), c.at);
        ASSERT_EQ(inserted.count(), before + 1);
        // Arguments 1 and 2 of the signal are the first and last new column; both must be the
        // final place, not the -1 or 99 that was asked for.
        EXPECT_EQ(inserted.last().at(1).toInt(), c.expected);
        EXPECT_EQ(inserted.last().at(2).toInt(), c.expected);
        EXPECT_EQ(model->headerData(c.expected, Qt::Horizontal).toString(), QString::fromLatin1(c.header));
    }
    EXPECT_EQ(model->columnCount(), 6);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("uiNameLong"));
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QStringLiteral("g")) << "the first column is the new one";
    model->insertColumn(nullptr);
    EXPECT_EQ(model->columnCount(), 6) << "no column, no change";
}
