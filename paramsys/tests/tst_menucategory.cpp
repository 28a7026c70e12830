// Menu categories (expanded state in the settings store) and the identity of
// the breaker and automatic point leaves.
#include "paramsys/breaker.h"
#include "paramsys/leafautopoint.h"
#include "paramsys/menucategory.h"
#include "paramsys/transaction.h"

#include "testsupport/countedsettings.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::param;
using testsupport::CountedSettings;

namespace {

// Checks when menu categories write their expanded state to QSettings and read it back, then the
// lock rule of breakers and the precision of automatic points. The fixture clears the stored
// states around each of its tests, and stored() looks past the category objects at the settings
// themselves. Single changes are written at once, while a WriteBatch holds back the writes of a
// whole build until the outermost batch ends. The last two tests need no settings and use plain
// parameter trees.
class MenuCategoryTest : public ::testing::Test
{
protected:
    // Cleared before the test as well as after it, so states left by a run that was broken off
    // cannot decide the outcome.
    void SetUp() override { QSettings().remove(QStringLiteral("menuStates")); }
    void TearDown() override { QSettings().remove(QStringLiteral("menuStates")); }
    // An invalid result means that the key is absent, which the tests tell apart from a stored
    // false.
    static QVariant stored(const QString& name) { return QSettings().value(MenuCategory::settingsKey(name)); }
};

} // namespace

TEST_F(MenuCategoryTest, ChangesAreStoredAtOnce)
{
    Param root(nullptr, QStringLiteral("root"));
    // Open until the end of the test, so whatever stored() finds below was written by setValue()
    // itself and not by the end of the transaction.
    Transaction outer;
    auto* category = new MenuCategory(&root, QStringLiteral("gates"), QStringLiteral("Gates"));
    EXPECT_EQ(category->uiNameShort(), QStringLiteral("Gates"));
    EXPECT_EQ(category->uiNameLong(), QStringLiteral("Gates"));
    EXPECT_EQ(int(category->widgetProperties()), 515);
    EXPECT_EQ(category->leafType(), Leaf::TypeInput);

    // A new category is folded, so false is no change: the call reports false and creates no key.
    EXPECT_FALSE(category->setValue(false)) << "its current value";
    EXPECT_FALSE(stored(QStringLiteral("gates")).isValid()) << "nothing written";

    EXPECT_TRUE(category->setValue(true));
    EXPECT_TRUE(stored(QStringLiteral("gates")).toBool()) << "written inside the outer transaction";

    category->setLockState(Param::LOCKED);
    // The lock refuses the change as a whole: the call returns false and the store keeps the true
    // from before.
    EXPECT_FALSE(category->setValue(false));
    EXPECT_TRUE(stored(QStringLiteral("gates")).toBool());
}

// The argument of restoreState() counts only when nothing is stored. Stored true with default
// false gives true; nothing stored gives the default, which is written back if it is true and
// leaves no key if it is false.
TEST_F(MenuCategoryTest, NewCategoriesTakeTheStoredState)
{
    QSettings().setValue(MenuCategory::settingsKey(QStringLiteral("probe")), true);
    Param root(nullptr, QStringLiteral("root"));
    Transaction guard;
    auto* probe = new MenuCategory(&root, QStringLiteral("probe"), QStringLiteral("Probe"));
    probe->restoreState(false);
    EXPECT_TRUE(probe->value().value());
    auto* scan = new MenuCategory(&root, QStringLiteral("scan"), QStringLiteral("Scan"));
    scan->restoreState(true);
    EXPECT_TRUE(scan->value().value()) << "the builder's default";
    EXPECT_TRUE(stored(QStringLiteral("scan")).toBool()) << "a resulting true is written back";
    auto* view = new MenuCategory(&root, QStringLiteral("view"), QStringLiteral("View"));
    view->restoreState(false);
    EXPECT_FALSE(view->value().value());
    EXPECT_FALSE(stored(QStringLiteral("view")).isValid());
}

namespace {

// Used as object names, from which the settings keys follow, and as titles. "menus" is the one
// that the test folds.
const char* const sPanelCategories[] = {"hardware", "menus", "gpio", "identifiers", "settings", "advanced"};

} // namespace

// A panel's categories write their states back together: one write of the
// settings file for the whole build, and what they wrote is what the next
// build reads, also after the user folds one.
TEST_F(MenuCategoryTest, APanelBuildWritesTheSettingsOnce)
{
    // writes() is a running total, so the expected 1, 2 and 3 below build on each other: first
    // build, one fold, second build.
    CountedSettings counted(QStringLiteral("menuStates"));
    const auto build = [](Param& root, bool defaultExpanded) {
        const int before = CountedSettings::writes();
        Transaction guard;
        // Declared after the transaction and so ended before it. The write is done by the time the
        // lambda returns.
        MenuCategory::WriteBatch batch;
        for (const char* name : sPanelCategories) {
            auto* category = new MenuCategory(&root, QLatin1String(name), QLatin1String(name));
            category->restoreState(defaultExpanded);
        }
        EXPECT_EQ(CountedSettings::writes(), before) << "nothing written while the build runs";
    };
    const auto category = [](Param& root, const char* name) {
        // The cast is not checked; it holds because build() puts nothing but menu categories under
        // these roots.
        return static_cast<MenuCategory*>(root.findChild(QLatin1String(name), 0));
    };
    {
        Param root(nullptr, QStringLiteral("root"));
        build(root, true);
        EXPECT_EQ(CountedSettings::writes(), 1);
        for (const char* name : sPanelCategories) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(stored(QLatin1String(name)).toBool()) << "each expanded state written back";
        }
        // The user folds one: stored at once, with one write.
        Transaction guard;
        // No batch is alive here, so the write is not held back although a transaction is open.
        EXPECT_TRUE(category(root, "menus")->setValue(false));
        EXPECT_EQ(CountedSettings::writes(), 2);
    }
    {
        // A new build over the stored states, whatever its defaults.
        Param root(nullptr, QStringLiteral("again"));
        // With false as the default, a category can come up expanded only through its stored
        // state.
        build(root, false);
        EXPECT_EQ(CountedSettings::writes(), 3) << "the expanded ones written back once";
        Transaction guard(true);
        for (const char* name : sPanelCategories) {
            SCOPED_TRACE(name);
            // qstrcmp() returns 0 for "menus" alone, so that one is expected folded and the other
            // five expanded.
            EXPECT_EQ(category(root, name)->value().value(), qstrcmp(name, "menus") != 0);
        }
    }
    {
        // A category made twice in one build (two files) reads the state the
        // first one wrote back, before the batch has written anything.
        QSettings().remove(MenuCategory::settingsKey(QStringLiteral("twice")));
        // Brings the removal to the file before the count is taken, so that it is not mistaken for
        // a write of the batches.
        QSettings().sync();
        const int before = CountedSettings::writes();
        Param first(nullptr, QStringLiteral("first"));
        Param second(nullptr, QStringLiteral("second"));
        Transaction guard;
        MenuCategory::WriteBatch outer;
        {
            // Ends at the closing brace, before the second category is made. Had its end written
            // the file, the count checked below would have risen.
            MenuCategory::WriteBatch inner;
            (new MenuCategory(&first, QStringLiteral("twice")))->restoreState(true);
        }
        auto* again = new MenuCategory(&second, QStringLiteral("twice"));
        // The default is false, so the true that follows can only be the state that the first
        // category left waiting in the batch.
        again->restoreState(false);
        EXPECT_TRUE(again->value().value());
        EXPECT_EQ(CountedSettings::writes(), before) << "the inner batch leaves the writing to the outer";
    }
    // Both batches have ended with the block, so the state must have reached the store by now.
    EXPECT_TRUE(stored(QStringLiteral("twice")).toBool());
}

TEST(BreakerLeaves, LockedBreakerCanBeResetAndIdentity)
{
    Param root(nullptr, QStringLiteral("root"));
    Breaker* breaker;
    {
        Transaction guard;
        breaker = new Breaker(&root, QStringLiteral("mRuntimeBreaker"), true);
    }
    // Attached after the transaction that made the breaker, so the count covers only the locking
    // and the two setValue() calls.
    QSignalSpy spy(breaker, &Param::affected);
    {
        Transaction guard;
        breaker->setLockState(Param::LOCKED);
        EXPECT_TRUE(breaker->setValue(false)) << "a reset ignores the lock";
        EXPECT_FALSE(breaker->setValue(true)) << "a locked breaker cannot trip";
    }
    // Read after the transaction has ended, so a signal held back until then would be counted too.
    // Even the accepted reset reports none.
    EXPECT_EQ(spy.count(), 0);

    struct Case
    {
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {Breaker::staticClassName(), QStringLiteral("param::Breaker")},
        {ValueChangedBreaker::staticClassName(), QStringLiteral("param::ValueChangedBreaker")},
        {ValueChangedBreaker::staticClassTag(),
         Breaker::staticClassTag() + QStringLiteral("[param::ValueChangedBreaker]")},
        {LeafAutoPoint::staticClassName(), QStringLiteral("param::LeafAutoPoint")},
        {MenuCategory::staticClassName(), QStringLiteral("param::MenuCategory")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(LeafAutoPoint, TakesTheCoordinatesWithFullPrecision)
{
    Param root(nullptr, QStringLiteral("root"));
    LeafAutoPoint* point;
    {
        Transaction guard;
        // One third has no exact decimal text: 0.333333333333333 reads back as another double, and
        // the exact comparison below would fail.
        auto* x = new LeafT<datatype::Length>(&root, QStringLiteral("x"), datatype::Length(1.0 / 3.0), false);
        auto* y = new LeafT<BaseType<int>>(&root, QStringLiteral("y"), BaseType<int>(-7), false);
        // Doubles near two million lie about 2.3e-10 apart, so the added 1e-9 survives in the
        // value, while 15 digits give 2000000.00000000 and lose it.
        auto* z = new LeafT<datatype::Length>(&root, QStringLiteral("z"), datatype::Length(2e6 + 1e-9), false);
        point = new LeafAutoPoint(&root, QStringLiteral("point"), x, y, z, false);
    }
    Transaction guard(true);
    const datatype::Point3d p = point->value();
    EXPECT_EQ(p.x(), 1.0 / 3.0) << "not the 15 digits of the stored text";
    EXPECT_EQ(p.y(), -7.0);
    EXPECT_EQ(p.z(), 2e6 + 1e-9);
}
