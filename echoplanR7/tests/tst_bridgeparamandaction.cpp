// Actions bound to real leaves: bool, enumeration and int.
#include "echoplanR7/actionchoicelist.h"
#include "echoplanR7/actionspinbox.h"
#include "echoplanR7/bridgeparamandaction.h"

#include "enums/catalogue.h"
#include "paramsys/leaft.h"
#include "paramsys/transaction.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace zel::param;

namespace {

using BoolLeaf = LeafT<zel::BaseType<bool>>;
using DateFormat = zel::enums::Prefs::DateFormat::Value;

// A branch whose applicability the test decides.
class Branch : public Param
{
public:
    using Param::Param;
    // Set through the applies field without any report to the bridge, so an action learns of a
    // change only when the leaf is next refreshed.
    bool isApplicable(const Param*) const override { return applies; }
    bool applies = true;
};

// Offers every date format but the second one.
class DateLeaf : public LeafT<DateFormat>
{
public:
    using LeafT<DateFormat>::LeafT;
    // Leaves the values 0 and 2, so an entry's position in the menu differs from its enumeration
    // value after the first one.
    bool isValidValue(const DateFormat& v) const override { return v.toInt() != 1; }
};

// Absolute limits -5 to 50; values above 20 are refused.
class CountLeaf : public LeafT<zel::BaseType<int>>
{
public:
    using LeafT<zel::BaseType<int>>::LeafT;
    // The limits are wider than what isValidValue takes: 21 to 50 can be set in a spin box yet are
    // refused by the leaf. The test of the int leaf uses 30 for this.
    zel::BaseType<int> absoluteMin() const override { return -5; }
    zel::BaseType<int> absoluteMax() const override { return 50; }
    bool isValidValue(const zel::BaseType<int>& v) const override { return v.value() >= -5 && v.value() <= 20; }
};

// Marks every text of the enumeration context, so that the test sees that
// the menu shows translated names.
class ListMemberTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The null string for other contexts tells Qt that this translator has no text, so those
        // texts stay as they are.
        return qstrcmp(context, "List_Member") == 0 ? QStringLiteral("~") + QString::fromUtf8(source) : QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator reports an empty
    // one as not installed.
    bool isEmpty() const override { return false; }
};

class Bridge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        root = std::make_unique<Branch>(nullptr, QStringLiteral("root"));
    }
    // The tree is torn down here rather than by the member's own destructor, which would run
    // without a transaction.
    void TearDown() override
    {
        Transaction guard;
        root.reset();
    }
    // Delivers the queued refreshes of committed changes.
    static void settle() { QCoreApplication::processEvents(); }

    // Creates a leaf below root inside its own transaction, which is over when the leaf is
    // returned. The caller gets a plain pointer; only the test about deletion frees one itself.
    template <class L, class... Args> L* leaf(Args&&... args)
    {
        Transaction guard;
        return new L(root.get(), std::forward<Args>(args)...);
    }

    // Returns the entry texts and sets marked to the index of the entry with an icon, or to -1 if
    // there is none. Without a menu the list is empty.
    static QStringList entries(ActionChoiceList& list, int* marked)
    {
        QStringList texts;
        *marked = -1;
        if (!list.menu())
            return texts;
        for (QAction* entry : list.menu()->actions()) {
            // The text is not yet appended, so the size of the list is the index of this entry.
            if (!entry->icon().isNull())
                *marked = texts.size();
            texts << entry->text();
        }
        return texts;
    }

    std::unique_ptr<Branch> root;
};

TEST_F(Bridge, BoolLeafFollowsAndTakesClicks)
{
    BoolLeaf* flag = leaf<BoolLeaf>(QStringLiteral("flag"), true);
    QAction action(QStringLiteral("Ruler"), nullptr);
    action.setCheckable(true);
    // The action starts unchecked and disabled, the opposite of the leaf's state, so both must
    // come from the bridge's constructor.
    action.setEnabled(false);
    auto bridge = std::make_unique<BridgeParamAndAction>(flag, &action);
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(action.isEnabled());

    action.trigger();
    // Checked before any event is processed: a click is written to the leaf at once, and only the
    // way back to the action is queued.
    EXPECT_FALSE(flag->value().value());
    settle();
    EXPECT_FALSE(action.isChecked());

    // A change committed elsewhere, also by another thread, reaches the action.
    std::thread worker([flag] {
        Transaction guard;
        flag->setValue(true);
    });
    // The worker must have committed before the events are processed, or the refresh might not be
    // in the queue yet.
    worker.join();
    settle();
    EXPECT_TRUE(action.isChecked());

    // The enabled state follows applicability when the leaf is reported.
    root->applies = false;
    {
        Transaction guard;
        // Changing applies alone reports nothing, so the value is changed to make the bridge look
        // at the leaf again.
        flag->setValue(false);
    }
    settle();
    EXPECT_FALSE(action.isEnabled());
    root->applies = true;

    // A refused write shows the leaf's value again at once.
    {
        Transaction guard;
        flag->setLockState(Param::LOCKED);
    }
    // The action is still disabled from the step before, and a disabled QAction ignores trigger(),
    // so it is enabled by hand to let the click through.
    action.setEnabled(true);
    EXPECT_FALSE(action.isChecked());
    action.trigger();
    EXPECT_FALSE(flag->value().value());
    // The click first checks the action. The locked leaf keeps false, and the action must be back
    // in step before events run, as a refused write commits no change that could bring a refresh.
    EXPECT_FALSE(action.isChecked());
    settle();
    EXPECT_FALSE(action.isChecked());

    {
        Transaction guard;
        flag->setLockState(Param::UNLOCKED);
        flag->setValue(true);
    }
    settle();
    EXPECT_TRUE(action.isChecked());
    // Destroying the bridge disables and unchecks the action, so it does not keep showing a value
    // it no longer follows.
    bridge.reset();
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isChecked());
    action.setEnabled(true);
    action.trigger();
    EXPECT_TRUE(flag->value().value());
}

TEST_F(Bridge, EnumerationLeafListsValidChoices)
{
    ListMemberTranslator translator;
    QCoreApplication::installTranslator(&translator);
    DateLeaf* format = leaf<DateLeaf>(QStringLiteral("dateFormat"), DateFormat(2));
    ActionChoiceList list(QStringLiteral("Date"), nullptr);
    auto bridge = std::make_unique<BridgeParamAndAction>(format, &list);
    // entries() gives -1 or an index, so -2 can't be mistaken for its result.
    int marked = -2;
    EXPECT_EQ(entries(list, &marked), QStringList({ "~YY-MM-DD", "~DD-MM-YY" }));
    // The value is 2 but its row is 1, because the refused value 1 has no row.
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(list.isEnabled());

    list.menu()->actions().at(0)->trigger();
    EXPECT_EQ(format->value().toInt(), 0);
    // Read before and after the queued refresh: the mark moves at once, and the refresh that
    // follows must neither add entries twice nor lose the mark.
    EXPECT_EQ(entries(list, &marked).size(), 2);
    EXPECT_EQ(marked, 0);
    settle();
    EXPECT_EQ(entries(list, &marked).size(), 2);
    EXPECT_EQ(marked, 0);

    // A current value outside the valid choices marks no entry.
    DateLeaf* stray = leaf<DateLeaf>(QStringLiteral("stray"), DateFormat(1));
    ActionChoiceList other(QStringLiteral("Other"), nullptr);
    auto second = std::make_unique<BridgeParamAndAction>(stray, &other);
    EXPECT_EQ(entries(other, &marked).size(), 2);
    EXPECT_EQ(marked, -1);

    // With the bridge gone the menu goes as well, so no choice is left that would write nowhere.
    bridge.reset();
    EXPECT_EQ(list.menu(), nullptr);
    EXPECT_FALSE(list.value().isValid());
    EXPECT_FALSE(list.isEnabled());
    QCoreApplication::removeTranslator(&translator);
    second.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Bridge, IntLeafDrivesTheSpinBox)
{
    CountLeaf* count = leaf<CountLeaf>(QStringLiteral("nbSkips"), zel::BaseType<int>(3));
    ActionSpinBox spin(QStringLiteral("Skips"), nullptr);
    QToolBar bar;
    bar.addAction(&spin);
    QSpinBox* box = bar.findChild<QSpinBox*>();
    ASSERT_NE(box, nullptr);
    auto bridge = std::make_unique<BridgeParamAndAction>(count, &spin);
    EXPECT_EQ(spin.value(), 3);
    // The spin range comes from the absolute limits, not from the values the leaf accepts, which
    // end at 20.
    EXPECT_EQ(spin.minimum(), -5);
    EXPECT_EQ(spin.maximum(), 50);
    EXPECT_EQ(box->value(), 3);
    EXPECT_TRUE(box->isEnabled());

    box->setValue(12);
    EXPECT_EQ(count->value().value(), 12);

    // Within the spin range but refused by the leaf: the box shows the leaf.
    box->setValue(30);
    // The box itself allows 30, as its maximum is 50, but the leaf refuses it. Box and action
    // return to 12 without waiting for events, and the refresh afterwards leaves that alone.
    EXPECT_EQ(count->value().value(), 12);
    EXPECT_EQ(spin.value(), 12);
    EXPECT_EQ(box->value(), 12);
    settle();
    EXPECT_EQ(box->value(), 12);

    // The spin action returns to the state of a new one: disabled, value 0, range 0 to 1.
    bridge.reset();
    EXPECT_FALSE(spin.isEnabled());
    EXPECT_EQ(spin.value(), 0);
    EXPECT_EQ(spin.maximum(), 1);
}

TEST_F(Bridge, DeletedLeafLeavesTheActionDisabled)
{
    BoolLeaf* flag = leaf<BoolLeaf>(QStringLiteral("flag"), true);
    QAction action(QStringLiteral("Lock"), nullptr);
    action.setCheckable(true);
    auto bridge = std::make_unique<BridgeParamAndAction>(flag, &action);
    EXPECT_TRUE(action.isChecked());
    {
        Transaction guard;
        delete flag;
    }
    settle();
    // The click still turns the checkable action from checked to unchecked, but there is no leaf
    // to write to or to read a value back from.
    action.trigger();
    // Called directly, as a refresh that was queued before the deletion could arrive after it.
    bridge->slotParamSysChanged();
    bridge.reset();
    EXPECT_FALSE(action.isEnabled());
    // Otherwise untouched: the click's state stays.
    EXPECT_FALSE(action.isChecked());

    // A deleted action makes the bridge inert.
    BoolLeaf* other = leaf<BoolLeaf>(QStringLiteral("other"), false);
    auto* gone = new QAction(nullptr);
    auto orphan = std::make_unique<BridgeParamAndAction>(other, gone);
    delete gone;
    {
        Transaction guard;
        // The commit causes a refresh for a bridge whose action is gone; it must be ignored, and
        // so must the missing action when the bridge is destroyed.
        other->setValue(true);
    }
    settle();
    orphan.reset();
    EXPECT_TRUE(other->value().value());
}

} // namespace
