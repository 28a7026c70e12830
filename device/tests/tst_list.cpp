// The device description as the root creates it: by its registered class
// name, empty, without a manager thread to stop.
#include "device/list.h"

#include "paramsys/factory.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zel;

TEST(DeviceList, CreatedByItsClassName)
{
    param::Transaction guard;
    std::unique_ptr<param::Param> dev(param::FactoryT<param::Param>::instance()->newInstance(
        nullptr, QStringLiteral("dev"), QStringLiteral("device::List")));
    auto* list = dynamic_cast<device::List*>(dev.get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->objectName(), QStringLiteral("dev"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->classTag(), QStringLiteral("[QObject][Param][param::ParamList][param::ParamListT<device::Device>][device::List]"));
    device::List::stopManagerThread(); // nothing to stop yet
}
