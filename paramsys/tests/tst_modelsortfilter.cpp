// The parameter path filter: which listed parameters show, in which rows, and
// how they follow the source model.
#include "modeltree.h"

#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace zel::param;
using namespace modeltest;

namespace {

// A two-column source Model with a ModelSortFilter on top, each watched by a
// QAbstractItemModelTester in Fatal mode, so an inconsistent row signal ends the run at the change
// that sent it instead of surfacing later as a wrong list from rows().
class FilterTest : public ModelTree
{
protected:
    void SetUp() override
    {
        ModelTree::SetUp();
        source = new Model(tree, nullptr, QStringLiteral("f sourceModel"));
        source->setPropertyColumns({"uiNameLong", "value"});
        filter = std::make_unique<ModelSortFilter>(nullptr, QStringLiteral("f proxyModel"), source);
        // The filter owns the source from here on, so resetting the filter deletes it too. A test
        // may still delete the source earlier, because a QObject takes itself out of its parent's
        // children.
        source->setParent(filter.get());
        sourceTester = std::make_unique<QAbstractItemModelTester>(
            source, QAbstractItemModelTester::FailureReportingMode::Fatal);
        filterTester = std::make_unique<QAbstractItemModelTester>(
            filter.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        // The testers go before the models they watch, and the tree goes last because the source
        // model was built on it.
        filterTester.reset();
        sourceTester.reset();
        filter.reset();
        ModelTree::TearDown();
    }
    // The shown rows as "name" and "parent/name" lines of their parameters'
    // names, in row order ("" for a row without parameter).
    QStringList rows() const
    {
        auto name = [](const QModelIndex& index) {
            Param* p = index.data(Model::ParamRole).value<Param*>();
            return p ? p->objectName() : QString();
        };
        QStringList lines;
        for (int r = 0; r < filter->rowCount(); ++r) {
            const QModelIndex top = filter->index(r, 0);
            lines << name(top);
            // The walk stops at the second level, so an entry nested deeper would not appear in
            // the result.
            for (int c = 0; c < filter->rowCount(top); ++c)
                lines << name(top) + QLatin1Char('/') + name(filter->index(c, 0, top));
        }
        return lines;
    }
    template <class F> static void change(F&& f)
    {
        {
            // The inner block closes the transaction before settle() runs, so expectations after
            // change() see the state the transaction left.
            Transaction guard;
            f();
        }
        settle();
    }

    Model* source = nullptr;
    std::unique_ptr<ModelSortFilter> filter;
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
    std::unique_ptr<QAbstractItemModelTester> filterTester;
};

TEST_F(FilterTest, ShowsTheListedParametersInListOrder)
{
    EXPECT_EQ(filter->rowCount(), 0) << "nothing before the first list";
    QSignalSpy reported(filter.get(), &ModelSortFilter::paramsChanged);
    // A leading ">" puts an entry one level below the last entry without it and is not part of the
    // path: ">g/a" becomes g/a under g. ">nowhere" resolves to no parameter, so it gets no row but
    // keeps its place in the report.
    filter->setParams(QStringList{QStringLiteral("h/x"), QStringLiteral("g"), QStringLiteral(">g/a"),
                                  QStringLiteral(">nowhere"), QStringLiteral(">g/s"), QStringLiteral("lst")});
    EXPECT_EQ(rows(), (QStringList{"x", "g", "g/a", "g/s", "lst"}));
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toString(), QStringLiteral("-ROOT-\n|h/x\n|g\n||g/a\n||nowhere\n||g/s\n|lst"));
    EXPECT_EQ(filter->columnCount(), 2);
    EXPECT_EQ(filter->headerData(1, Qt::Horizontal).toString(), QStringLiteral("value"));
    // Children hang on column 0: the parent of a cell in column 1 is column 0 of g's row, and g's
    // own column 1 has no rows although g shows two children.
    EXPECT_EQ(filter->parent(filter->index(0, 1, filter->index(1, 0))), filter->index(1, 0));
    EXPECT_EQ(filter->rowCount(filter->index(1, 1)), 0);

    // The text form splits at ",", white space, ";" and ":".
    filter->setParams(QStringLiteral("h/x, g;lst"));
    // The comma and the space after h/x act as one break, with no empty entry between them.
    EXPECT_EQ(reported.last().at(0).toString(), QStringLiteral("-ROOT-\n|h/x\n|g\n|lst"));
    EXPECT_EQ(rows(), (QStringList{"x", "g", "lst"}));

    // Cells, flags and edits are the source's.
    const QModelIndex xValue = filter->index(0, 1);
    EXPECT_EQ(xValue.data().toInt(), 5);
    EXPECT_TRUE(filter->flags(xValue).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(filter->setData(xValue, 6));
    EXPECT_EQ(int(x->value()), 6);
    // The round trip holds because h/x is listed once; for a path listed twice the way back leads
    // to the first entry's row.
    EXPECT_EQ(filter->mapFromSource(filter->mapToSource(xValue)), xValue);

    filter->setParams(QStringList());
    EXPECT_EQ(filter->rowCount(), 0);
    bool ok = false;
    EXPECT_FALSE(filter->mapFromSource(source->indexFromPath(QStringLiteral("h/x"), &ok, 0)).isValid());
}

TEST_F(FilterTest, CategoriesShowWithTheirShownEntries)
{
    change([&] { g->setWidgetProperties(Param::WP_MENU_CATEGORY); });
    filter->setParams(QStringList{"g", ">g/a", ">g/s", "h"});
    EXPECT_EQ(rows(), (QStringList{"g", "g/a", "g/s", "h"}));
    // setShown() sends no notification of its own, so markAffected() has to follow for the filter
    // to look at the entry again.
    change([&] {
        a->setShown(false);
        a->markAffected();
    });
    EXPECT_EQ(rows(), (QStringList{"g", "g/s", "h"}));
    change([&] {
        s->setShown(false);
        s->markAffected();
    });
    // g itself was not hidden; its row goes because neither of its entries shows any more.
    EXPECT_EQ(rows(), (QStringList{"h"})) << "an empty category goes";
    change([&] {
        a->setShown(true);
        a->markAffected();
    });
    // g comes back ahead of h, so an entry without a row still keeps its place in the list.
    EXPECT_EQ(rows(), (QStringList{"g", "g/a", "h"}));

    // A category that does not resolve shows with its first shown entry.
    filter->setParams(QStringList{"missing", ">h/x", "lst"});
    // Nothing is named "missing", so the path gets no further than the root, whose name is "tree".
    EXPECT_EQ(rows(), (QStringList{"tree", "tree/x", "lst"})) << "its row shows the deepest parameter reached";
    change([&] {
        x->setShown(false);
        x->markAffected();
    });
    EXPECT_EQ(rows(), (QStringList{"lst"}));
}

TEST_F(FilterTest, APathListedTwiceShowsTwiceAndFollowsChanges)
{
    filter->setParams(QStringList{"g/a", "h", "g/a"});
    ASSERT_EQ(rows(), (QStringList{"a", "h", "a"}));
    // Settling before the spy exists keeps leftovers of setParams() out of the recorded signals.
    settle();
    QSignalSpy changed(filter.get(), &QAbstractItemModel::dataChanged);
    change([&] { a->setValue(4); });
    // A set, because the number of signals per row does not matter here. Only the top-left index
    // is read, so one signal spanning rows 0 to 2 would count as row 0 alone.
    QSet<int> rowsChanged;
    for (const QList<QVariant>& signal : changed)
        rowsChanged << signal.at(0).value<QModelIndex>().row();
    EXPECT_EQ(rowsChanged, (QSet<int>{0, 2}));
    EXPECT_EQ(filter->index(0, 1).data().toInt(), 4);
    EXPECT_EQ(filter->index(2, 1).data().toInt(), 4);
    EXPECT_EQ(filter->mapFromSource(filter->mapToSource(filter->index(2, 0))).row(), 0)
        << "the first entry in list order answers";

    // Drag data: the source's, each parameter once.
    std::unique_ptr<QMimeData> mime(filter->mimeData({filter->index(0, 0), filter->index(2, 1)}));
    ASSERT_TRUE(mime);
    // The two indexes are different rows and columns but both stand for a, so the text has a
    // single line.
    EXPECT_EQ(mime->text().count(QLatin1Char('\n')), 1);
}

TEST_F(FilterTest, FollowsTheSourceThroughStructureChangesAndItsEnd)
{
    // g/later does not exist yet. Its entry waits in second place, which is why the new leaf later
    // appears between a and i1 and not at the end.
    filter->setParams(QStringList{"g/a", "g/later", "lst/i1", "h/x"});
    EXPECT_EQ(rows(), (QStringList{"a", "i1", "x"}));
    change([&] {
        new IntLeaf(g, QStringLiteral("later"), 2);
        g->markAffected();
    });
    EXPECT_EQ(rows(), (QStringList{"a", "later", "i1", "x"})) << "a parameter made later shows by itself";
    change([&] { lst->removeChild((*lst)[1u]); });
    EXPECT_EQ(rows(), (QStringList{"a", "later", "x"}));
    // A change of the unit system refreshes every cell; the rows themselves must stay as they are.
    change([&] { unitSystem->setValue(1); });
    EXPECT_EQ(rows(), (QStringList{"a", "later", "x"}));
    // Hidden without a notification of its own: the refresh of every cell
    // re-reads it.
    change([&] {
        x->setShown(false);
        unitSystem->setValue(0);
    });
    EXPECT_EQ(rows(), (QStringList{"a", "later"}));
    change([&] {
        x->setShown(true);
        unitSystem->setValue(1);
    });
    EXPECT_EQ(rows(), (QStringList{"a", "later", "x"}));

    // Paths are resolved from the root parameter, so "g/a" means nothing once g is the root, while
    // plain "a" does.
    source->setRootParam(g);
    settle();
    EXPECT_EQ(rows(), QStringList()) << "no path resolves under the new root";
    filter->setParams(QStringLiteral("a later"));
    EXPECT_EQ(rows(), (QStringList{"a", "later"}));

    delete source;
    EXPECT_EQ(filter->rowCount(), 0);
    EXPECT_EQ(filter->columnCount(), 0);
    // The filter keeps its list without a source, so the same two rows return as soon as a model
    // rooted at g is set.
    Model other(g, nullptr, QStringLiteral("other"));
    filter->setSourceModel(&other);
    EXPECT_EQ(rows(), (QStringList{"a", "later"}));
    // The local model dies at the end of this test, before TearDown() resets the filter, so it is
    // detached first.
    filter->setSourceModel(nullptr);
}

TEST_F(FilterTest, TheCategoryPageListsTheShownEntries)
{
    LengthLeaf* gain = nullptr;
    change([&] {
        h->setWidgetProperties(Param::WP_MENU_CATEGORY);
        gain = new LengthLeaf(h, QStringLiteral("Gain"));
        new IntLeaf(h, QStringLiteral("Range"));
        h->markAffected();
    });
    filter->setParams(QStringList{"h", ">h/Gain", ">h/x", ">h/Range"});
    change([&] {
        x->setShown(false);
        x->markAffected();
    });
    const QString page = filter->index(0, 1).data(Model::HelpFileRole).toString();
    // The page is compared character by character. Its items are the shown entries in list order:
    // x, listed between Gain and Range, is hidden and therefore left out.
    EXPECT_EQ(page,
              QStringLiteral("<html><head><style type=\"text/css\">span.f_Heading1{ font-size: 14pt; font-weight: "
                             "bold; color: #000000;}</head><body><table width=\"100%\" border=\"0\" "
                             "cellspacing=\"0\" cellpadding=\"5\" bgcolor=\"#d8d8d8\"><tr bgcolor=\"#d8d8d8\" "
                             "valign=\"middle\">  <td bgcolor=\"#d8d8d8\" align=\"left\">    <p "
                             "class=\"p_Heading1\"><span class=\"f_Heading1\">Category: h</span></p></td></tr>"
                             "</table><i><ul><li>Gain</li><li>Range</li></ul></i></body></html>"));
    EXPECT_FALSE(filter->index(0, 0, filter->index(0, 0)).data(Model::HelpFileRole).isValid())
        << "not a category: the source's answer";
    Q_UNUSED(gain);
}

} // namespace

// Added entries follow the listed ones as top-level rows, a ">" in them is
// part of the path, and the report lists the whole tree.
TEST_F(FilterTest, AddedEntriesAppendTopLevelRows)
{
    filter->setParams(QStringList{"g", ">g/a"});
    QSignalSpy reported(filter.get(), &ModelSortFilter::paramsChanged);
    // Here ">g/s" is taken literally as a path and resolves to nothing, so like "nowhere" it gets
    // no row. Only lst and h/x add rows, and neither lands under g.
    filter->addParams(QStringList{"lst", ">g/s", "nowhere", "h/x"});
    EXPECT_EQ(rows(), (QStringList{"g", "g/a", "lst", "x"}));
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toString(), QStringLiteral("-ROOT-\n|g\n||g/a\n|lst\n|>g/s\n|nowhere\n|h/x"));

    // On an empty filter the entries are the tree; an added path follows its
    // parameter like a listed one.
    filter->setParams(QStringList());
    filter->addParams(QStringList{"h/x", "h/x"});
    EXPECT_EQ(rows(), (QStringList{"x", "x"}));
    change([&] {
        x->setShown(false);
        x->markAffected();
    });
    // Both rows of the doubled path go with the one parameter.
    EXPECT_EQ(rows(), QStringList());
}
