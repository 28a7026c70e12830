// The descriptions of a device entry: storages and the recording storage,
// network interfaces, power supplies with the total power, and creation of
// entries by class name.
#include "device/device.h"
#include "device/linepower.h"
#include "device/list.h"
#include "device/networkinterface.h"
#include "device/networkinterfacelist.h"
#include "device/powersupplylist.h"
#include "device/storagelist.h"
#include "device/storagelowdiskspace.h"
#include "device/platform.h"
#include "device/platformfiller.h"
#include "device/totalsystempower.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zel;

namespace {

// Gives each test a fresh device built directly, with no running system behind it. It is created
// and destroyed inside a transaction of its own, because those in the test bodies have ended by
// then.
class Entries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        param::Transaction guard;
        mDevice = std::make_unique<device::Device>(nullptr, QStringLiteral("remote"));
    }
    void TearDown() override
    {
        param::Transaction guard;
        mDevice.reset();
    }
    device::Storage* addStorage(const QString& name, bool mounted, bool readOnly, double size)
    {
        // The storage is built by hand because the list creates none by name; the one name serves
        // as both object name and shown name. Free space is not set and stays 0.
        auto* storage = new device::Storage(nullptr, name, name);
        mDevice->storage()->addChild(storage);
        storage->isMounted()->setValue(mounted);
        storage->isReadOnly()->setValue(readOnly);
        storage->size()->setValue(size);
        return storage;
    }
    std::unique_ptr<device::Device> mDevice;
};

} // namespace

TEST_F(Entries, StorageDescribesItselfInItsOwnOrderAndWords)
{
    param::Transaction guard;
    device::Storage storage(nullptr, QStringLiteral("usb"), QStringLiteral("USB"));
    QStringList names;
    for (const param::Param* child : storage.children())
        names << child->objectName();
    // The order is part of the check, as it is the order in which the children are listed.
    EXPECT_EQ(names, QStringList({"available", "size", "isReadOnly", "isMounted", "mountPoint", "lowDiskSpace"}));

    EXPECT_EQ(storage.available()->value().value(), 0.0);
    EXPECT_EQ(storage.size()->value().value(), 0.0);
    EXPECT_FALSE(storage.isReadOnly()->value().value());
    EXPECT_FALSE(storage.isMounted()->value().value());
    EXPECT_EQ(storage.mountPoint()->value().value(), QString());
    // Nothing free yet: low once computed.
    EXPECT_TRUE(storage.lowDiskSpace()->value().value());

    // The sizes are data sizes, shown through their companions in a unit
    // that suits them.
    for (param::LeafT<datatype::DataSize>* leaf : {storage.available(), storage.size()}) {
        SCOPED_TRACE(leaf->objectName().toStdString());
        EXPECT_EQ(leaf->className(), QStringLiteral("param::LeafT<datatype::DataSize>"));
        const param::Leaf* companion = leaf->uiLeaf();
        // A leaf without a companion would be its own; stopping here keeps the checks below from
        // comparing it with itself.
        ASSERT_NE(companion, leaf);
        EXPECT_EQ(companion->objectName(), leaf->objectName() + QStringLiteral("_ui"));
        EXPECT_EQ(companion->parentParam(), leaf);
        // 3 * 1024 * 1024 * 1024 bytes shows as "3.00 GB", so the units go in steps of 1024; steps
        // of 1000 would give 3.22.
        leaf->setValue(3.0 * 1024 * 1024 * 1024);
        EXPECT_EQ(companion->contentsString(), QStringLiteral("3.00 GB"));
    }

    const device::Storage::LowDiskSpace* low = storage.lowDiskSpace();
    EXPECT_EQ(low->uiNameShort(), QStringLiteral("Low Disk Space"));
    EXPECT_EQ(low->uiNameLong(), QStringLiteral("Low Space"));
    EXPECT_EQ(low->helpString(), QStringLiteral("Whether or not the storage device is running low on disk space."));
    EXPECT_EQ(low->className(), QStringLiteral("device::Storage::LowDiskSpace"));
    // The tag is the base class's tag with the class's own name added in brackets.
    EXPECT_EQ(low->classTag(),
              param::LeafOutput<BaseType<bool>>::staticClassTag() + QStringLiteral("[device::Storage::LowDiskSpace]"));
    EXPECT_EQ(storage.uiNameShort(), QStringLiteral("USB"));
}

// Each rejected candidate fails just one condition, so a dropped check shows up as a wrong choice.
TEST_F(Entries, RecordingStorageJudgesMediaByTotalSize)
{
    param::Transaction guard;
    EXPECT_FALSE(mDevice->isLocal()->value().value());
    // With the list still empty there is no "Internal" to fall back on.
    EXPECT_THROW(mDevice->storage()->recordingStorage(), param::ChildNotFoundException);
    device::Storage* internal = addStorage(QStringLiteral("Internal"), true, false, 1e9);
    addStorage(QStringLiteral("ReadOnly"), true, true, 1e12);
    addStorage(QStringLiteral("Unplugged"), false, false, 1e12);
    // Exactly 100 * 1024 * 1024 bytes: the size has to be larger than this, so the stick does not
    // count yet and "Internal" is chosen.
    device::Storage* stick = addStorage(QStringLiteral("Stick"), true, false, 104857600.0);
    EXPECT_EQ(mDevice->storage()->recordingStorage(), internal);
    stick->size()->setValue(104857601.0);
    // One byte more is enough. The stick's free space is still 0 here, which shows that the choice
    // goes by total size alone.
    EXPECT_EQ(mDevice->storage()->recordingStorage(), stick);
    EXPECT_EQ(mDevice->storage()->preferred(), stick);

    // Free space has the same limit but the opposite edge: exactly 104857600 bytes is not low, one
    // byte less is.
    stick->available()->setValue(104857600.0);
    EXPECT_FALSE(stick->lowDiskSpace()->value().value());
    stick->available()->setValue(104857599.0);
    EXPECT_TRUE(stick->lowDiskSpace()->value().value());
}

// Lists can create their entries from a name alone, except the storage list, which returns null
// and stays empty.
TEST_F(Entries, CreatedByClassNameExceptStorages)
{
    param::Transaction guard;
    EXPECT_TRUE(dynamic_cast<device::NetworkInterface*>(mDevice->networkInterface()->addNamedChild(QStringLiteral("eth0"))));
    EXPECT_TRUE(dynamic_cast<device::PowerSupply*>(mDevice->powerSupply()->addNamedChild(QStringLiteral("battery"))));
    EXPECT_EQ(mDevice->storage()->addNamedChild(QStringLiteral("usb")), nullptr);
    EXPECT_EQ(mDevice->storage()->count(), 0);
    device::List list(nullptr, QStringLiteral("dev"));
    auto* entry = dynamic_cast<device::Device*>(list.addNamedChild(QStringLiteral("other")));
    ASSERT_TRUE(entry);
    // An entry added by name describes another machine until something marks it as local.
    EXPECT_FALSE(entry->isLocal()->value().value());
}

TEST_F(Entries, TotalPowerSumsEverySupply)
{
    param::Transaction guard;
    device::PowerSupplyList* supplies = mDevice->powerSupply();
    // With no supply there is no first one to ask, and the list throws where one might expect
    // false.
    EXPECT_ANY_THROW(supplies->isFirstOnline());
    // Created first, so this is the supply that isFirstOnline asks about.
    auto* line = new device::LinePower(supplies, QStringLiteral("line"));
    auto* battery = static_cast<device::PowerSupply*>(supplies->addNamedChild(QStringLiteral("battery")));
    line->online()->setValue(true);
    line->energyRate()->setValue(4.0);
    battery->energyRate()->setValue(6.5);
    EXPECT_TRUE(supplies->isFirstOnline());
    // 4.0 + 6.5: the line supply's own rate counts as well as the battery's.
    EXPECT_DOUBLE_EQ(line->totalPower()->value().value(), 10.5);
    // With one line supply and one battery the total is hidden; the second battery below makes it
    // appear.
    EXPECT_FALSE(line->totalPower()->isShown());
    auto* second = static_cast<device::PowerSupply*>(supplies->addNamedChild(QStringLiteral("battery2")));
    second->energyRate()->setValue(1.0);
    // 10.5 + 1.0: the total follows a supply that was added after it was first read.
    EXPECT_DOUBLE_EQ(line->totalPower()->value().value(), 11.5);
    EXPECT_TRUE(line->totalPower()->isShown());
    EXPECT_EQ(line->classTag().endsWith(QStringLiteral("[device::PowerSupply][device::LinePower]")), true);
}

namespace {
class FakePlatform : public device::Platform
{
public:
    QList<QNetworkInterface> networkInterfaces() const override { return interfaces; }
    QList<PowerSource> powerSources() const override { return sources; }
    QList<Backlight> backlights() const override { return lights; }
    QList<QNetworkInterface> interfaces;
    QList<PowerSource> sources;
    QList<Backlight> lights;
};
} // namespace

// Fills a device from made-up readings and checks the way from raw properties to typed values,
// then that filling again with the same readings leaves the device untouched.
TEST_F(Entries, FilledFromThePlatform)
{
    FakePlatform platform;
    // The fields are name, line power flag and properties. The line supply reports a rate of 0.0,
    // so the battery's 7.25 alone makes up the total checked below.
    platform.sources = {{QStringLiteral("line_power_AC"), true, {{QStringLiteral("Online"), true}, {QStringLiteral("EnergyRate"), 0.0}, {QStringLiteral("Type"), 1u}}},
        {QStringLiteral("battery_BAT0"), false, {{QStringLiteral("EnergyRate"), 7.25}, {QStringLiteral("State"), 4u}, {QStringLiteral("Percentage"), 80.0}, {QStringLiteral("IsPresent"), true}}}};
    platform.lights = {{QStringLiteral("intel_backlight"), 37.5}};
    device::PlatformFiller::fill(mDevice.get(), platform);
    // A second refresh with the same values changes nothing.
    param::Transaction guard;
    // The stamp is taken after the first fill; if the second wrote even equal values as changes,
    // the stamps would differ.
    const quint64 stamp = mDevice->lastChangeStamp(true, false);
    device::PlatformFiller::fill(mDevice.get(), platform);
    EXPECT_EQ(mDevice->lastChangeStamp(true, false), stamp);
    device::PowerSupplyList* supplies = mDevice->powerSupply();
    ASSERT_EQ(supplies->count(), 2);
    // The cast succeeds only if the line power flag led to the special class and not to a plain
    // supply.
    auto* line = dynamic_cast<device::LinePower*>(supplies->first());
    ASSERT_TRUE(line);
    EXPECT_TRUE(supplies->isFirstOnline());
    EXPECT_DOUBLE_EQ(line->totalPower()->value().value(), 7.25);
    EXPECT_FALSE(line->totalPower()->isShown());
    // The raw State of 4 has to arrive as FullyCharged.
    EXPECT_EQ(supplies->second()->state()->value().value(), enums::Device::BatteryState::FullyCharged);
    EXPECT_TRUE(supplies->second()->present()->value().value());
    ASSERT_EQ(mDevice->backlight()->count(), 1);
    EXPECT_DOUBLE_EQ(mDevice->backlight()->at(0)->value().value(), 37.5);
    EXPECT_TRUE(mDevice->backlight()->at(0)->isLocked());
    // No bus gives empty lists.
    device::Device other(nullptr, QStringLiteral("other"));
    // A temporary fake has three empty lists, so the fill has nothing to add and must cope with
    // that.
    device::PlatformFiller::fill(&other, FakePlatform());
    EXPECT_EQ(other.powerSupply()->count(), 0);
}
