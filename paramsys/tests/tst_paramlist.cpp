// Parameter lists: generated names, death row, quantities, XML loading by
// class and position, replacement.
#include "testparams.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/itemselection.h"
#include "paramsys/paramlist.h"
#include "paramsys/paramlistt.h"

#include "ylib/versionexception.h"

#include <QPointer>

#include <memory>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <stdexcept>

using namespace zel::param;
using test::TestLeaf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace test {

// An item with one value leaf, registered under its own name.
class Widget : public Param
{
public:
    // The leaf gets this widget as its parent and the name "size", which is what a <size
    // leafValue="7"/> element is matched against when the widget is loaded.
    Widget(Param* parent, const QString& name) : Param(parent, name), size(new TestLeaf(this, QStringLiteral("size")))
    {
    }
    QString className() const override { return staticClassName(); }
    static const QString& staticClassName()
    {
        // Built on the first call, so the returned reference stays valid for the callers and the
        // name can be used while other statics are still being initialised.
        static const QString name = QStringLiteral("test::Widget");
        return name;
    }
    TestLeaf* size;
};

// Same values, another class (and creator).
class Gadget : public Widget
{
public:
    using Widget::Widget;
    // staticClassName() is inherited from Widget and still gives "test::Widget"; just this virtual
    // name tells the two classes apart at run time.
    QString className() const override { return QStringLiteral("test::Gadget"); }
};

// A newer format of Widget.
class WidgetV2 : public Widget
{
public:
    using Widget::Widget;
    QString className() const override { return QStringLiteral("test::WidgetV2"); }
    // An element without a "ver" attribute counts as format 1, so it does not match this class and
    // the loading list makes a fresh item.
    unsigned xmlVersion() const override { return 2; }
};

// Its loading fails with a foreign exception.
class Exploding : public Param
{
public:
    using Param::Param;
    QString className() const override { return QStringLiteral("test::Exploding"); }
    // Throws a standard library exception before reading anything from the element, so the load
    // test can check that a type unrelated to parameters reaches the caller as it is.
    void loadXml(const QDomElement&) override { throw std::runtime_error("exploded"); }
};

// The lambda runs during static initialisation, so the classes are known to the factories before a
// test asks for them by name. The bool just gives the lambda a place to run.
const bool gRegistered = [] {
    Factory* f = FactoryT<Param>::instance();
    f->Register(QStringLiteral("test::Widget"), &createParam<Widget>);
    // Second name for the same creator as Widget. The load test uses it to show that items are
    // matched by creator, not by the text of the class name.
    f->Register(QStringLiteral("test::WidgetAlias"), &createParam<Widget>);
    f->Register(QStringLiteral("test::Gadget"), &createParam<Gadget>);
    f->Register(QStringLiteral("test::WidgetV2"), &createParam<WidgetV2>);
    f->Register(QStringLiteral("test::Exploding"), &createParam<Exploding>);
    // The factory for Widget items is a separate object from the one for Param, so Widget has to
    // be registered with it as well.
    FactoryT<Widget>::sFactory = new FactoryT<Widget>(QStringLiteral("test::Widget"));
    FactoryT<Widget>::sFactory->Register(QStringLiteral("test::Widget"), &createParam<Widget>);
    return true;
}();

} // namespace test

namespace {

// Returns the names in list order, so comparing the result checks position as well as membership.
// Items on death row do not appear in it.
QStringList names(const ParamList* list)
{
    QStringList out;
    for (const Param* p : list->children())
        out << p->objectName();
    return out;
}

int counterOf(const QString& name)
{
    // Takes the digits at the end of the name and reads them as decimal, so "Param007" gives 7. A
    // name without trailing digits captures nothing and gives 0.
    return QRegularExpression(QStringLiteral("(\\d+)$")).match(name).captured(1).toInt();
}

// Each test starts with a list "things" that holds the widgets a, b and c and has no upper limit.
// The list is a child of root, so deleting root is enough to clean up.
class ListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This transaction ends when SetUp returns, so a, b and c are already committed when the
        // test body starts. That is why removing them later puts them on death row instead of
        // deleting them at once.
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        list = new ParamList(root, QStringLiteral("things"), 0, ParamList::NoLimit);
        for (const char* n : {"a", "b", "c"})
            list->addNamedChild(QString::fromLatin1(n), QStringLiteral("test::Widget"));
    }
    void TearDown() override
    {
        // Guards opened in a test body are gone by now, so the deletion needs a transaction of its
        // own, which stays open until root is deleted.
        Transaction guard;
        delete root;
    }
    Param* root = nullptr;
    ParamList* list = nullptr;
};

} // namespace

TEST_F(ListTest, GeneratedNamesShareOneCounter)
{
    Transaction guard;
    Param* first = list->addChild(QString());
    Param* second = list->addChild(QString());
    ASSERT_TRUE(first && second);
    // The counter is padded to at least three digits and simply grows wider beyond 999.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Param\\d{3,}$")).match(first->objectName()).hasMatch());
    EXPECT_EQ(counterOf(second->objectName()), counterOf(first->objectName()) + 1);
    EXPECT_EQ(first->className(), QStringLiteral("Param"));

    // A plain list names an item after its own class, "::" made "_".
    Param* widget = list->addChild(QStringLiteral("test::Widget"));
    // The widget continues the numbering of the two Param items, so the counter belongs to the
    // list and not to the class prefix. With second at 7, arg() pads 8 to "008" and the name is
    // test_Widget008.
    EXPECT_EQ(widget->objectName(), QStringLiteral("test_Widget%1").arg(counterOf(second->objectName()) + 1, 3, 10, QLatin1Char('0')));

    // A name already taken is skipped.
    const int next = counterOf(widget->objectName()) + 1;
    // Takes by hand the name the list would generate next. If the widget got 8, then next is 9,
    // Param009 is occupied here and the following generated name must end in 010.
    list->addNamedChild(QStringLiteral("Param%1").arg(next, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(counterOf(list->addChild(QString())->objectName()), next + 1);

    // A typed list names items after its item class whatever is asked.
    ParamListT<test::Widget> typed(root, QStringLiteral("typed"));
    EXPECT_TRUE(typed.addChild(QString())->objectName().startsWith(QStringLiteral("test_Widget")));

    // A null name is refused without change.
    EXPECT_EQ(list->addNamedChild(QString()), nullptr);
    // The unknown class must fail before the list is touched; the check below makes sure that no
    // half-made "z" is left behind.
    EXPECT_THROW(list->addNamedChild(QStringLiteral("z"), QStringLiteral("no::Such")), zel::Exception);
    EXPECT_FALSE(list->hasChild(QStringLiteral("z")));
}

TEST_F(ListTest, RemovedItemsWaitOnDeathRow)
{
    Param* b = (*list)[QStringLiteral("b")];
    // Becomes null when the item is deleted, so the test can detect the deletion without touching
    // freed memory through b.
    QPointer<Param> watch(b);
    {
        // The inner block ends the transaction, so the lines after it see the result of the
        // rollback.
        Transaction guard;
        list->removeChild(b);
        EXPECT_THAT(names(list), ElementsAre("a", "c"));
        EXPECT_THAT(list->deathRowChildren(), ElementsAre(b));
        EXPECT_TRUE(b->isOnDeathRow());
        EXPECT_FALSE(list->hasChild(QStringLiteral("b")));
        // Rolled back: the transaction fails.
        static_cast<test::Widget*>((*list)[QStringLiteral("a")])->size->minimum = 1;
        // With the minimum at 1, the value -1 is invalid, so the end of the block rolls back
        // instead of committing. The removal of b is undone with it, and b returns to its old
        // place between a and c.
        static_cast<test::Widget*>((*list)[QStringLiteral("a")])->size->setValue(-1);
    }
    ASSERT_FALSE(watch.isNull());
    EXPECT_THAT(names(list), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(b->isOnDeathRow());
    EXPECT_TRUE(list->deathRowChildren().isEmpty());
    // Accepts any int again. A bound left at 1 could make the next transaction fail too, and b
    // would then never be deleted.
    static_cast<test::Widget*>((*list)[QStringLiteral("a")])->size->minimum = INT_MIN;

    {
        Transaction guard;
        list->removeChild(b);
    }
    EXPECT_TRUE(watch.isNull()); // deleted at commit
    EXPECT_THAT(names(list), ElementsAre("a", "c"));

    // Added and removed in one transaction: deleted at once.
    Transaction guard;
    QPointer<Param> fresh(list->addNamedChild(QStringLiteral("d"), QStringLiteral("test::Widget")));
    // No committed state contains this item, so a rollback would never need it back and it can
    // skip death row.
    list->removeChild(fresh);
    EXPECT_TRUE(fresh.isNull());
    EXPECT_TRUE(list->deathRowChildren().isEmpty());
}

TEST_F(ListTest, RemovingAForeignParameterChangesNothing)
{
    Transaction guard;
    Param foreign(nullptr, QStringLiteral("foreign"));
    // A try block is used instead of EXPECT_THROW because severity and text are checked too. FAIL
    // returns from the test if nothing was thrown.
    try {
        list->removeChild(&foreign);
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        EXPECT_THAT(e.message().toStdString(), HasSubstr("/things.removeChild(foreign) child not found"));
    }
    EXPECT_FALSE(foreign.isOnDeathRow());
    EXPECT_EQ(list->count(), 3);

    ParamList empty(nullptr, QStringLiteral("empty"), 0, 1);
    EXPECT_THROW(empty.removeChild(nullptr), zel::Exception);
    EXPECT_THROW(empty.replaceChild(nullptr, QString()), zel::Exception);
    // Three items have the indexes 0 to 2, so 3 is the first one refused.
    EXPECT_THROW((*list)[3u], ChildNotFoundException);
    EXPECT_EQ((*list)[2u]->objectName(), QStringLiteral("c"));
    // The cast selects the overload that takes an item, not the one that takes a class name.
    EXPECT_THROW(list->addChild(static_cast<Param*>(nullptr)), zel::Exception);
    EXPECT_THROW(list->addChild((*list)[0u]), zel::Exception); // already has a parent
}

// Exceeding the maximum is not refused while the transaction is open. It makes the transaction
// fail at its end, which reports the reason and undoes the additions.
TEST_F(ListTest, QuantityLimits)
{
    test::Receiver receiver;
    Transaction::connectFailReason(&receiver, SLOT(onFailReason(QString, int)));
    // Declared outside the block because its count is read again after the rollback.
    ParamList* small;
    {
        Transaction guard;
        small = new ParamList(root, QStringLiteral("small"), 0, 1);
        EXPECT_TRUE(small->setQty(5, QString())); // stops past twice the maximum
        // Twice the maximum of 1 is 2, and 3 is the first count past it, so the request for 5
        // items ends there.
        EXPECT_EQ(small->count(), 3);
        QString null;
        // The list is invalid with 3 items for a maximum of 1, but a null string passed for the
        // reason is left null.
        EXPECT_FALSE(small->isListValid(false, null));
        EXPECT_TRUE(null.isNull());
    }
    // Lets queued deliveries of the reason run before the receiver is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(receiver.reasons.size(), 1);
    EXPECT_THAT(receiver.reasons.first().toStdString(), HasSubstr(": Item quantity in list (3) out of range (min:0 max:1)."));
    // Disconnected while the receiver still exists, so failures in later transactions are not
    // reported to it.
    Transaction::disconnectFailReason(&receiver, SLOT(onFailReason(QString, int)));

    Transaction guard;
    EXPECT_EQ(small->count(), 0); // rolled back
    QStringList order;
    QList<QPointer<Param>> items;
    for (Param* p : list->children())
        items << p;
    EXPECT_TRUE(list->setQty(0, QString()));
    EXPECT_EQ(list->deathRowChildren().size(), 3);
    // The three items have already left the list, so nothing changes and the result is false.
    EXPECT_FALSE(list->setQty(0, QString()));
}

TEST_F(ListTest, LoadReordersCreatesByClassAndRemoves)
{
    // The pointers are kept to tell afterwards whether an item was reused or created anew.
    Param* a = (*list)[QStringLiteral("a")];
    Param* b = (*list)[QStringLiteral("b")];
    Param* c = (*list)[QStringLiteral("c")];
    QDomDocument doc;
    // The order of the elements becomes the order of the items. The element b has no class and
    // keeps its widget, n is a new name and creates a Gadget, and c has no element and is removed.
    doc.setContent(QStringLiteral("<things><b><size leafValue=\"7\"/></b><a class=\"test::WidgetAlias\"/>"
                                  "<n class=\"test::Gadget\"><size leafValue=\"3\"/></n></things>"));
    Transaction guard;
    const quint64 stamp = list->changeStamp();
    list->loadXml(doc.documentElement());
    EXPECT_THAT(names(list), ElementsAre("b", "a", "n"));
    EXPECT_EQ((*list)[QStringLiteral("b")], b); // reordered, not recreated
    EXPECT_EQ((*list)[QStringLiteral("a")], a); // another name of the same creator keeps the item
    EXPECT_EQ((*list)[QStringLiteral("n")]->className(), QStringLiteral("test::Gadget"));
    EXPECT_EQ(static_cast<test::Widget*>(b)->size->value(), 7);
    // c was committed in SetUp, so it waits here until the transaction ends.
    EXPECT_THAT(list->deathRowChildren(), ElementsAre(c));
    EXPECT_GT(list->changeStamp(), stamp);
    EXPECT_TRUE(list->isAffected());

    // Another class, or another format version: a fresh item in the same place.
    // A fresh item is told apart by a mark on the old one, not by its address
    // (the allocator may hand the freed address to the new item).
    Param* v2 = list->addNamedChild(QStringLiteral("v"), QStringLiteral("test::WidgetV2"));
    // A dynamic property belongs to this one object. A fresh item does not have it, so property()
    // returns an invalid QVariant there.
    a->setProperty("oldItem", true);
    v2->setProperty("oldItem", true);
    doc.setContent(QStringLiteral("<things><b/><a class=\"test::Gadget\"/><v class=\"test::WidgetV2\"/><n/></things>"));
    list->loadXml(doc.documentElement());
    // v was added at the end, but its element stands before n, so it moves there. The new a takes
    // the second place, where the old one was.
    EXPECT_THAT(names(list), ElementsAre("b", "a", "v", "n"));
    EXPECT_FALSE((*list)[QStringLiteral("a")]->property("oldItem").isValid());
    EXPECT_EQ((*list)[QStringLiteral("a")]->className(), QStringLiteral("test::Gadget"));
    // an element of format 1 for a class of format 2
    EXPECT_FALSE((*list)[QStringLiteral("v")]->property("oldItem").isValid());
    // A newer element than its class is refused.
    doc.setContent(QStringLiteral("<things><b ver=\"3\"/></things>"));
    EXPECT_THROW(list->loadXml(doc.documentElement()), zel::VersionException);
}

TEST_F(ListTest, LoadFailureCleansUpAndReachesTheCaller)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<things><a/><x class=\"test::Exploding\"/></things>"));
    Transaction guard;
    EXPECT_THROW(list->loadXml(doc.documentElement()), std::runtime_error);
    // The loading flag has to be reset on the way out of an exception too, otherwise the list
    // would go on reporting that it is loading.
    EXPECT_FALSE(list->isLoading());
    EXPECT_TRUE(list->isAffected());

    // Here the failure comes from the lookup of the class, for an item that already exists, and
    // not from loading a new item.
    doc.setContent(QStringLiteral("<things><a class=\"no::Such\"/></things>"));
    EXPECT_THROW(list->loadXml(doc.documentElement()), zel::Exception);
    EXPECT_FALSE(list->isLoading());
}

TEST_F(ListTest, LoadByPositionAndReplace)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<things><p><size leafValue=\"1\"/></p><q/><r/><s class=\"test::Gadget\"/></things>"));
    Transaction guard;
    // Elements are matched by index, not by name: p, q and r load into a, b and c, which keep
    // their names. The fourth element has no item at its position, so one is created from its
    // class.
    list->loadXmlByPosition(doc.documentElement());
    // Must stop the test on failure, because index 3 is read below.
    ASSERT_EQ(list->count(), 4);
    EXPECT_THAT(names(list).mid(0, 3), ElementsAre("a", "b", "c"));
    EXPECT_EQ(static_cast<test::Widget*>((*list)[0u])->size->value(), 1);
    EXPECT_EQ((*list)[3u]->className(), QStringLiteral("test::Gadget"));

    Param* b = (*list)[QStringLiteral("b")];
    // The item already has the requested class, so it is returned as it is and nothing is
    // replaced.
    EXPECT_EQ(list->replaceChild(b, QStringLiteral("test::Widget")), b);
    // Gives b a value of its own, so the check below can tell a carried-over value from a default
    // one.
    static_cast<test::Widget*>(b)->size->setValue(9);
    Param* replaced = list->replaceChild(b, QStringLiteral("test::Gadget"));
    EXPECT_EQ((*list)[1u], replaced);
    EXPECT_EQ(replaced->objectName(), QStringLiteral("b"));
    EXPECT_EQ(static_cast<test::Widget*>(replaced)->size->value(), 9); // carried over
    // The old item was committed in SetUp, so replacing it sends it to death row and the pointer b
    // is still valid here.
    EXPECT_THAT(list->deathRowChildren(), ElementsAre(b));
}

TEST_F(ListTest, TypedListRefusesForeignItems)
{
    Transaction guard;
    // A stack object with root as parent. It is destroyed before the guard and before TearDown
    // deletes root, so root never deletes it.
    ParamListT<test::Widget> typed(root, QStringLiteral("typed"), 0, ParamList::NoLimit);
    EXPECT_EQ(typed.itemClassName(), QStringLiteral("test::Widget"));
    QString reason(QLatin1String(""));
    EXPECT_TRUE(typed.isListValid(true, reason));
    typed.addNamedChild(QStringLiteral("w"));
    Param* foreign = new Param(nullptr, QStringLiteral("stranger"));
    // Adding an item of another class is accepted; the mismatch is found when the list is checked.
    typed.addChild(foreign);
    EXPECT_FALSE(typed.isListValid(false, reason));
    EXPECT_EQ(reason, QStringLiteral("object: \"stranger\", of type Param cannot sit in a list of test::Widget"));
    QString null;
    EXPECT_FALSE(typed.isListValid(false, null));
    EXPECT_TRUE(null.isNull());

    // Its selection offers and accepts only items of the class.
    ParamListT<test::Widget>::ItemSelection selection(root, QStringLiteral("widgetName"), &typed, true, false);
    // With true only the acceptable item w is offered; with false the list's two items appear,
    // including the stranger.
    const Leaf::ChoiceList valid = selection.choices(true);
    ASSERT_EQ(valid.size(), 1);
    EXPECT_EQ(valid.first().name, QStringLiteral("w"));
    EXPECT_EQ(selection.choices(false).size(), 2);
    EXPECT_FALSE(selection.isValidValue(QStringLiteral("stranger")));
    EXPECT_TRUE(selection.isValidValue(QStringLiteral("w")));
    EXPECT_EQ(selection.defaultValue().value(), QStringLiteral("w"));
    // Takes the stranger out before the transaction ends, so the typed list holds just w by then.
    typed.removeChild(foreign);
    EXPECT_EQ(ParamList::staticClassName(), QStringLiteral("param::ParamList"));
    EXPECT_EQ(list->uiNameShort(), QStringLiteral("things (List of Params)"));
}

TEST(ParamList, RegisteredClassesAndSorting)
{
    Transaction guard;
    // Without a parent nothing else owns the new object, so the unique_ptr does. It is declared
    // after the guard and so deletes the list while the transaction is still open.
    std::unique_ptr<Param> made(FactoryT<ParamList>::instance()->newInstance(nullptr, QStringLiteral("l"),
                                                                              QStringLiteral("param::ParamList")));
    auto* list = dynamic_cast<ParamList*>(made.get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->minQty(), 0u);
    // The largest 32-bit unsigned value, so a list made by the factory has no practical upper
    // limit.
    EXPECT_EQ(list->maxQty(), 4294967295u);
    EXPECT_EQ(list->type(), Param::LIST);
    EXPECT_EQ(list->typeString(), QStringLiteral("Param"));
    std::unique_ptr<Param> selection(FactoryT<ParamList::ItemSelection>::instance()->newInstance(
        nullptr, QStringLiteral("s"), QStringLiteral("param::ParamList::ItemSelection")));
    EXPECT_TRUE(dynamic_cast<ParamList::ItemSelection*>(selection.get()));

    for (const char* n : {"b", "C", "a"})
        list->addNamedChild(QString::fromLatin1(n));
    const quint64 stamp = list->changeStamp();
    list->sortChildrenByName();
    // Character codes are compared: "C" is 67 and "a" is 97, so the capital comes first.
    EXPECT_THAT(names(list), ElementsAre("C", "a", "b")); // ordinal, case-sensitive
    EXPECT_GT(list->changeStamp(), stamp);

    // Children added to a sorted list, falling anywhere among it; a sorted
    // list stays as it is, with its stamp.
    const struct
    {
        QStringList added;
        QStringList sorted;
    } cases[] = {
        {{"a", "c", "e", "b", "d"}, {"a", "b", "c", "d", "e"}},
        {{"b", "c", "d", "a"}, {"a", "b", "c", "d"}},
        {{"e", "d", "c", "b", "a"}, {"a", "b", "c", "d", "e"}},
        {{"a", "b", "c"}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added.join(QLatin1Char(' ')).toStdString());
        ParamList grown(nullptr, QStringLiteral("grown"), 0, ParamList::NoLimit);
        for (const QString& n : c.added)
            grown.addNamedChild(n);
        // Read after the additions, which may move the stamp themselves, so that a difference
        // later can come only from the sort.
        const quint64 before = grown.changeStamp();
        grown.sortChildrenByName();
        EXPECT_EQ(names(&grown), c.sorted);
        // The stamp must grow exactly when the order changed. For a, b, c it has to stay the same;
        // for b, c, d, a it has to grow.
        EXPECT_EQ(grown.changeStamp() > before, c.added != c.sorted);
    }
}

TEST(ParamList, DestructorDeletesCommittedItemsLastFirst)
{
    Transaction guard;
    // Declared before the list, because the items write into it from their destructors.
    QStringList order;
    struct Logged : Param {
        Logged(Param* p, const QString& n, QStringList* log) : Param(p, n), mLog(log) {}
        // The QObject base is still intact at this point, so the name can be read.
        ~Logged() override { *mLog << objectName(); }
        QStringList* mLog;
    };
    ParamList* list = new ParamList(nullptr, QStringLiteral("l"), 0, ParamList::NoLimit);
    for (const char* n : {"x", "y", "z"})
        new Logged(list, QString::fromLatin1(n), &order);
    // Commits what is pending while the guard stays open. Without this the removal below would
    // delete y at once, and it would be logged first.
    Transaction::validateAndCommitOrCancel();
    // Index 1 is y.
    list->removeChild((*list)[1u]); // on death row
    delete list;
    // y is deleted between z and x although it was on death row, so the destructor follows the
    // original positions and does not treat removed items as a separate group.
    EXPECT_THAT(order, ElementsAre("z", "y", "x"));
}
