// The start-up registration of the layout classes.
#include "echoplanR7/layoutinit.h"

#include "dorvutils/exception.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the names under which Layout::Init registers classes with the item and container
// factories. SetUp only initialises the factories; the test itself calls Layout::Init twice, first
// to create an object by each name, then to see the repeat refused.
class LayoutInitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
    }
    void TearDown() override
    {
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::DeInit();
    }
};

TEST_F(LayoutInitTest, EachNameCreatesItsClassAndASecondRunIsRefused)
{
    Layout::Init();
    const char* const items[] = { "YViewFrame", "LayoutItemMeasurement", "LayoutItemSummary", "LayoutItemModel3D",
                                  "LayoutItemDefault" };
    for (const char* name : items) {
        std::unique_ptr<LayoutItem> item(LayoutItemFactory::createLayoutItem(QLatin1String(name)));
        ASSERT_TRUE(item) << name;
        // A non-null object is not enough: this catches a name registered for another class.
        EXPECT_STREQ(item->metaObject()->className(), name);
    }
    const char* const containers[] = { "LayoutContainer", "LayoutFrame", "LayoutContainerView3D",
                                       "LayoutContainerViewData2D" };
    for (const char* name : containers) {
        std::unique_ptr<LayoutItem> item(LayoutContainerFactory::createLayoutItem(QLatin1String(name)));
        ASSERT_TRUE(item) << name;
        EXPECT_STREQ(item->metaObject()->className(), name);
    }

    try {
        Layout::Init();
        // Reached only if nothing was thrown; FAIL returns from the test and does not enter the
        // catch.
        FAIL() << "a second registration went through";
    } catch (const zel::Exception& e) {
        // The message must name the class refused, so the repeat has to stop at YViewFrame.
        EXPECT_TRUE(e.message().contains(QLatin1String("YViewFrame"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String("already registered"))) << e.message().toStdString();
    }
}

} // namespace
