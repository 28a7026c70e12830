// Menu categories (expanded state in the settings store) and the identity of
// the breaker and automatic point leaves.
#include "paramsys/breaker.h"
#include "paramsys/leafautopoint.h"
#include "paramsys/menucategory.h"
#include "paramsys/transaction.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::param;

namespace {

class MenuCategoryTest : public ::testing::Test
{
protected:
    void SetUp() override { QSettings().remove(QStringLiteral("menuStates")); }
    void TearDown() override { QSettings().remove(QStringLiteral("menuStates")); }
    static QVariant stored(const QString& name) { return QSettings().value(MenuCategory::settingsKey(name)); }
};

} // namespace

TEST_F(MenuCategoryTest, ChangesAreStoredAtOnce)
{
    Param root(nullptr, QStringLiteral("root"));
    Transaction outer;
    auto* category = new MenuCategory(&root, QStringLiteral("gates"), QStringLiteral("Gates"));
    EXPECT_EQ(category->uiNameShort(), QStringLiteral("Gates"));
    EXPECT_EQ(category->uiNameLong(), QStringLiteral("Gates"));
    EXPECT_EQ(int(category->widgetProperties()), 515);
    EXPECT_EQ(category->leafType(), Leaf::TypeInput);

    EXPECT_FALSE(category->setValue(false)) << "its current value";
    EXPECT_FALSE(stored(QStringLiteral("gates")).isValid()) << "nothing written";

    EXPECT_TRUE(category->setValue(true));
    EXPECT_TRUE(stored(QStringLiteral("gates")).toBool()) << "written inside the outer transaction";

    category->setLockState(Param::LOCKED);
    EXPECT_FALSE(category->setValue(false));
    EXPECT_TRUE(stored(QStringLiteral("gates")).toBool());
}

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

TEST(BreakerLeaves, LockedBreakerCanBeResetAndIdentity)
{
    Param root(nullptr, QStringLiteral("root"));
    Breaker* breaker;
    {
        Transaction guard;
        breaker = new Breaker(&root, QStringLiteral("mRuntimeBreaker"), true);
    }
    QSignalSpy spy(breaker, &Param::affected);
    {
        Transaction guard;
        breaker->setLockState(Param::LOCKED);
        EXPECT_TRUE(breaker->setValue(false)) << "a reset ignores the lock";
        EXPECT_FALSE(breaker->setValue(true)) << "a locked breaker cannot trip";
    }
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
        auto* x = new LeafT<datatype::Length>(&root, QStringLiteral("x"), datatype::Length(1.0 / 3.0), false);
        auto* y = new LeafT<BaseType<int>>(&root, QStringLiteral("y"), BaseType<int>(-7), false);
        auto* z = new LeafT<datatype::Length>(&root, QStringLiteral("z"), datatype::Length(2e6 + 1e-9), false);
        point = new LeafAutoPoint(&root, QStringLiteral("point"), x, y, z, false);
    }
    Transaction guard(true);
    const datatype::Point3d p = point->value();
    EXPECT_EQ(p.x(), 1.0 / 3.0) << "not the 15 digits of the stored text";
    EXPECT_EQ(p.y(), -7.0);
    EXPECT_EQ(p.z(), 2e6 + 1e-9);
}
