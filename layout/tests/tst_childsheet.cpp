// Split panes (split, close, swap, sizes, relays) and the current-item
// tracker of a sheet.
#include "layoutitemtestsupport.h"

#include "layout/tree/childsheet.h"
#include "layout/tree/layouttreeqobj.h"

#include "ylib/layoutid.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace itemtest;

namespace {

// Holds the root pane of the running test; the pointers that tests take from it are borrowed and
// end with it.
class ChildSheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::gui::initUiPalettes();
        // QSignalSpy records only arguments of registered types.
        qRegisterMetaType<LayoutItem*>();
        qRegisterMetaType<ChildSheet*>();
    }
    void TearDown() override
    {
        // The pane tree goes first and pending deletions are carried out after it, so nothing is
        // left over for the next test.
        mRoot.reset();
        deliverDeletes();
    }
    // Each call replaces the previous root and destroys it, so pointers from an earlier call must
    // not be used again. The size is set on the content, and it is this extent that the split test
    // expects to see halved.
    ChildSheet* root(int width = 400, int height = 300)
    {
        auto* content = new LayoutItem;
        content->resize(width, height);
        mRoot = std::make_unique<ChildSheet>(nullptr, zel::nextLayoutId(), content);
        return mRoot.get();
    }
    std::unique_ptr<ChildSheet> mRoot;
};

TEST_F(ChildSheets, SplitGivesHalvesAndMovesTheUuid)
{
    struct Case
    {
        int extent;
        Qt::Orientation orientation;
        QList<int> sizes;
    };
    // Halves are whole numbers and never less than 1: 301 gives 150 and 150 with one pixel
    // dropped, while 1 and 0 would both halve to 0 and are raised to 1.
    const Case cases[] = { { 400, Qt::Horizontal, { 200, 200 } }, { 301, Qt::Vertical, { 150, 150 } },
        { 1, Qt::Horizontal, { 1, 1 } }, { 0, Qt::Vertical, { 1, 1 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extent);
        // The tested extent lies along the split direction and the other side is 50, so halving
        // the wrong side would show up as 25.
        ChildSheet* pane = c.orientation == Qt::Horizontal ? root(c.extent, 50) : root(50, c.extent);
        LayoutItem* content = pane->content();
        const int uuid = pane->uuid();
        pane->split(c.orientation);
        ASSERT_FALSE(pane->isLeaf());
        EXPECT_EQ(pane->content(), nullptr);
        EXPECT_EQ(pane->orientation(), c.orientation);
        EXPECT_EQ(pane->sizes(), c.sizes);
        EXPECT_EQ(pane->firstChild()->content(), content);
        EXPECT_EQ(pane->firstChild()->uuid(), uuid);
        // The old uuid moves to the first child together with the content. The second child takes
        // the next new id and the pane itself a later one, which gives the order first, second,
        // pane.
        EXPECT_GT(pane->uuid(), pane->secondChild()->uuid());
        EXPECT_GT(pane->secondChild()->uuid(), uuid);
        ASSERT_NE(pane->secondChild()->content(), nullptr);

        // A branch ignores split and close.
        ChildSheet* first = pane->firstChild();
        pane->split(Qt::Vertical);
        pane->closeContent();
        EXPECT_EQ(pane->firstChild(), first);
        // The sizes last set while the splitter is not laid out.
        pane->setSizes({ 70, 30 });
        EXPECT_EQ(pane->sizes(), (QList<int> { 70, 30 }));
    }
}

TEST_F(ChildSheets, ClosingPanes)
{
    // The root pane never goes: its content is replaced.
    ChildSheet* pane = root();
    // A QPointer turns null when its object is deleted, which is how these tests see that
    // something is really gone. Deletion may be deferred, so deliverDeletes has to run before such
    // a check.
    QPointer<LayoutItem> old = pane->content();
    pane->closeContent();
    deliverDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(pane->isLeaf());
    ASSERT_NE(pane->content(), nullptr);

    // One of two leaves: the parent shows the sibling's content, keeps its uuid.
    pane->split(Qt::Horizontal);
    QPointer<ChildSheet> first = pane->firstChild();
    QPointer<ChildSheet> second = pane->secondChild();
    // The surviving item must be the same object afterwards, moved up into the parent and not made
    // anew.
    QPointer<LayoutItem> kept = first->content();
    const int uuid = pane->uuid();
    // The request comes as the content's signal and not as a call to closeContent, so the
    // connection between the two is tested as well.
    emit second->content()->signalCloseEvent(false);
    deliverDeletes();
    EXPECT_TRUE(pane->isLeaf());
    EXPECT_EQ(pane->content(), kept.data());
    EXPECT_EQ(pane->uuid(), uuid);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    // A leaf counts 1 and a branch 2, so a closed child that stayed attached would show here.
    EXPECT_EQ(pane->count(), 1);

    // A leaf whose sibling is a branch: the parent adopts the branch.
    pane->split(Qt::Horizontal);
    // The tree is now a horizontal pane holding closing and branch, with top and bottom inside
    // branch. Closing the first leaf must leave a vertical pane that holds top and bottom
    // directly, with the same two objects.
    ChildSheet* branch = pane->secondChild();
    branch->split(Qt::Vertical);
    QPointer<ChildSheet> top = branch->firstChild();
    QPointer<ChildSheet> bottom = branch->secondChild();
    QPointer<ChildSheet> closing = pane->firstChild();
    QPointer<ChildSheet> gone = branch;
    closing->closeContent();
    deliverDeletes();
    EXPECT_EQ(pane->orientation(), Qt::Vertical);
    EXPECT_EQ(pane->firstChild(), top.data());
    EXPECT_EQ(pane->secondChild(), bottom.data());
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(pane->count(), 2);
    // The adopted panes relay straight to their new parent, once.
    QSignalSpy got(pane, &ChildSheet::signalContentGotFocus);
    top->content()->activate();
    EXPECT_EQ(got.count(), 1);
}

TEST_F(ChildSheets, ClosingFromInsideTheContent)
{
    ChildSheet* pane = root();
    pane->resize(400, 300);
    pane->show();
    pane->split(Qt::Horizontal);
    // A button inside the content closes its pane directly while its own
    // click is being handled.
    ChildSheet* right = pane->secondChild();
    auto* button = new QPushButton(QStringLiteral("Close"), right->content());
    button->resize(40, 20);
    button->show();
    // The connection is direct, so closeContent runs while the button is still emitting clicked.
    // The button is a child of the content being closed; deleting that content at once would
    // destroy the sender in the middle of its own signal.
    QObject::connect(button, &QPushButton::clicked, right, &ChildSheet::closeContent);
    QTest::mouseClick(button, Qt::LeftButton);
    deliverDeletes();
    ASSERT_TRUE(pane->isLeaf());

    // The content's own close request, from inside its slot.
    pane->split(Qt::Vertical);
    LayoutItem* content = pane->secondChild()->content();
    // The same hazard without a button: the close request is emitted while activate is still
    // running on the item, so the item has to outlive that call.
    QObject::connect(content, &LayoutItem::signalFocusIn, content, [content] { emit content->signalCloseEvent(true); });
    content->activate();
    deliverDeletes();
    EXPECT_TRUE(pane->isLeaf());
}

TEST_F(ChildSheets, SwapContents)
{
    ChildSheet* pane = root();
    pane->split(Qt::Horizontal);
    ChildSheet* left = pane->firstChild();
    ChildSheet* right = pane->secondChild();
    LayoutItem* a = left->content();
    LayoutItem* b = right->content();
    left->swapContent(right);
    EXPECT_EQ(left->content(), b);
    EXPECT_EQ(right->content(), a);
    // Item a now sits in the right pane, so its focus must be reported once and with the right
    // pane's uuid. A relay left connected to the left pane would give a second signal or the wrong
    // uuid.
    QSignalSpy got(pane, &ChildSheet::signalContentGotFocus);
    a->activate();
    ASSERT_EQ(got.count(), 1);
    EXPECT_EQ(got[0][1].toInt(), right->uuid());

    // The branch is tried both as the caller and as the argument; each call must log the error
    // once, hence 2, and leave the contents where they were.
    const QString log = errorLog([&] {
        pane->swapContent(left);
        left->swapContent(pane);
    });
    EXPECT_EQ(log.count(QStringLiteral("cannot switch contents of a child sheet that is a branch")), 2);
    EXPECT_EQ(left->content(), b);
}

TEST_F(ChildSheets, LeafSignalsReachTheRootWithTheLeafsUuid)
{
    ChildSheet* pane = root();
    ChildSheet* leaf = pane;
    // Splits alternate between horizontal and vertical and always go on in the second child, so
    // the last leaf lies five levels below the root.
    for (int depth = 0; depth < 5; ++depth) {
        leaf->split(depth % 2 ? Qt::Vertical : Qt::Horizontal);
        leaf = leaf->secondChild();
    }
    QSignalSpy got(pane, &ChildSheet::signalContentGotFocus);
    QSignalSpy out(pane, &ChildSheet::signalContentFocusOut);
    QSignalSpy cursor(pane, &ChildSheet::signalCursorGotFocus);
    QSignalSpy minMax(pane, &ChildSheet::signalMinMaxEvent);
    LayoutItem* content = leaf->content();
    content->activate();
    content->deactivate();
    emit content->signalMinMaxEvent();
    // Runs the event loop before the counts are read, so relays that arrive through it are counted
    // too.
    QCoreApplication::processEvents();
    ASSERT_EQ(got.count(), 1);
    // The arguments have to come through unchanged: the item itself and the uuid of its own leaf,
    // not of a pane passed on the way up.
    EXPECT_EQ(got[0][0].value<LayoutItem*>(), content);
    EXPECT_EQ(got[0][1].toInt(), leaf->uuid());
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out[0][1].toInt(), leaf->uuid());
    EXPECT_EQ(cursor.count(), 1);
    ASSERT_EQ(minMax.count(), 1);
    EXPECT_EQ(minMax[0][0].value<ChildSheet*>(), leaf);
}

TEST_F(ChildSheets, ClearContentLeavesAnEmptyLeaf)
{
    ChildSheet* pane = root();
    pane->split(Qt::Horizontal);
    QPointer<ChildSheet> first = pane->firstChild();
    // Set to false beforehand, so that a true read later can only come from clearContent. It is
    // read before deliverDeletes, while the pane still exists.
    first->setProperty("destroying", false);
    pane->clearContent();
    EXPECT_TRUE(first->property("destroying").toBool());
    deliverDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(pane->isLeaf());
    EXPECT_EQ(pane->count(), 1);
    const QString log = errorLog([&] {
        pane->split(Qt::Vertical);
        // The new item has the pane as its parent, so it has an owner even though the branch
        // refuses it as content.
        pane->setContent(new LayoutItem(pane));
    });
    EXPECT_EQ(log.count(QStringLiteral("cannot set content of a child sheet that is a branch")), 1);
}

TEST_F(ChildSheets, TrackerMarksOneCurrentItem)
{
    ChildSheet* pane = root();
    pane->split(Qt::Horizontal);
    LayoutTreeQObj tracker;
    // Watching the top pane is enough, because the signals of the leaves are relayed up to it.
    tracker.watchChildSheet(pane);
    LayoutItem* a = pane->firstChild()->content();
    LayoutItem* b = pane->secondChild()->content();
    a->activate();
    EXPECT_TRUE(a->isCurrent());
    b->activate();
    EXPECT_FALSE(a->isCurrent());
    EXPECT_TRUE(b->isCurrent());
    // Activating the current item again must not end with its mark removed, as clearing the old
    // item after marking the new one would do.
    b->activate();
    EXPECT_TRUE(b->isCurrent());
    EXPECT_EQ(tracker.currentItem(), b);

    // The current item goes; the next activation touches only the new one.
    pane->secondChild()->closeContent();
    deliverDeletes();
    // A pointer kept past this deletion would make the next activation unmark an item that no
    // longer exists.
    EXPECT_EQ(tracker.currentItem(), nullptr);
    pane->content()->activate();
    EXPECT_TRUE(pane->content()->isCurrent());
}

// Its mark cannot be set, and panes of its kind cannot make empty items.
class Refusing : public LayoutItem
{
public:
    void setCurrent(bool current) override
    {
        // Only setting the mark throws; taking it away still works.
        if (current)
            throw zel::Exception(QStringLiteral("no mark"), zel::Exception::SeverityError);
    }
};

class RefusingSheet : public ChildSheet
{
public:
    using ChildSheet::ChildSheet;
    // Closing a root pane needs a new empty item to replace the content, so this override makes
    // that close fail halfway.
    LayoutItem* createEmptyItem() override
    {
        throw zel::Exception(QStringLiteral("no empty item"), zel::Exception::SeverityError);
    }
};

// Qt does not support exceptions that leave a slot called by a signal, so the slots have to catch
// them and log their text after a prefix of their own.
TEST_F(ChildSheets, ExceptionsEndInTheSlots)
{
    ChildSheet* pane = root();
    auto* item = new Refusing;
    pane->setContent(item);
    LayoutTreeQObj tracker;
    tracker.watchChildSheet(pane);
    EXPECT_EQ(errorLog([&] { item->activate(); }).count(QStringLiteral("Error marking the current item: no mark")), 1);

    RefusingSheet refusing(nullptr, zel::nextLayoutId(), new LayoutItem);
    QString log = errorLog([&] {
        // The event loop runs inside the captured call, so a close that is carried out later still
        // logs into the captured text.
        emit refusing.content()->signalCloseEvent(false);
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(log.count(QStringLiteral("Error closing a pane: no empty item")), 1);
    // The failed close must leave the pane with content and not empty.
    EXPECT_NE(refusing.content(), nullptr);
}

} // namespace

TEST_F(ChildSheets, DisconnectContentUndoesExactlyTheSevenConnections)
{
    ChildSheet* pane = root();
    LayoutItem* content = pane->content();
    // A connection of someone else's between the same two objects survives.
    int other = 0;
    // The receiver is the pane itself, so disconnecting everything between content and pane would
    // remove this one as well; the count of 1 at the end shows that it survived.
    QObject::connect(content, &LayoutItem::signalCursorListChanged, pane, [&other] { ++other; });
    QSignalSpy got(pane, &ChildSheet::signalContentGotFocus);
    QSignalSpy list(pane, &ChildSheet::signalCursorListChanged);
    QSignalSpy minMax(pane, &ChildSheet::signalMinMaxEvent);
    pane->disconnectContent();
    content->activate();
    emit content->signalCursorListChanged();
    emit content->signalMinMaxEvent();
    emit content->signalCloseEvent(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(got.count(), 0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(minMax.count(), 0);
    EXPECT_EQ(pane->content(), content);
    EXPECT_EQ(other, 1);
    // Wired again, each relay fires once.
    pane->connectContent();
    // The second call must not add a second set of connections, or the signal below would arrive
    // twice.
    pane->connectContent();
    emit content->signalCursorListChanged();
    EXPECT_EQ(list.count(), 1);
    // No content: nothing to do.
    pane->split(Qt::Horizontal);
    // After the split the pane is a branch and its content is null, which the call has to accept.
    pane->disconnectContent();
}
