// The local machine of the device list: its units and its "Internal"
// storage on the user folder.
#include "device/device.h"
#include "device/list.h"
#include "device/storagelist.h"
#include "device/storagelowdiskspace.h"
#include "device/ut.h"
#include "device/utlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace zel;

namespace {

class LocalDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("my files")));
        param::Transaction guard;
        mRoot = std::make_unique<param::Param>(nullptr, QStringLiteral("root"));
        auto* list = new device::List(mRoot.get(), QStringLiteral("dev"));
        mLocal = dynamic_cast<device::Device*>((*list)[QStringLiteral("local")]);
    }
    void TearDown() override
    {
        {
            param::Transaction guard;
            mRoot.reset();
        }
        qApp->setProperty("MyFilesPath", QVariant());
    }

    device::UT* addUnit(const QString& name, enums::Device::Type::E type)
    {
        auto* unit = static_cast<device::UT*>(mLocal->ut()->addNamedChild(name));
        unit->deviceType()->setValue(type);
        return unit;
    }

    QTemporaryDir mDir;
    std::unique_ptr<param::Param> mRoot;
    device::Device* mLocal = nullptr;
};

} // namespace

TEST_F(LocalDevice, InternalStorageIsTheUserFolder)
{
    ASSERT_TRUE(mLocal);
    param::Transaction guard;
    device::Storage* internal = mLocal->storage()->internal();
    ASSERT_TRUE(internal);
    EXPECT_EQ(mLocal->storage()->recordingStorage(), internal);
    EXPECT_EQ(internal->mountPoint()->value().value(), mDir.filePath(QStringLiteral("my files")));
    // Not created until a recording or a new file needs it; its sizes are
    // those of the file system it will be on.
    EXPECT_FALSE(QFileInfo::exists(mDir.filePath(QStringLiteral("my files"))));
    EXPECT_TRUE(internal->isMounted()->value().value());
    EXPECT_GT(internal->size()->value().value(), 0.0);
    EXPECT_FALSE(internal->isReadOnly()->value().value());

    internal->available()->setValue(1024.0);
    EXPECT_TRUE(internal->lowDiskSpace()->value().value());
    internal->available()->setValue(1e12);
    EXPECT_FALSE(internal->lowDiskSpace()->value().value());

    internal->mountPoint()->setValue(QString());
    mLocal->storage()->refresh();
    EXPECT_FALSE(internal->isMounted()->value().value());
    EXPECT_TRUE(internal->isReadOnly()->value().value());
}

TEST_F(LocalDevice, LocalNeedsTheRoot)
{
    // This list is not the root's: the program has no local device yet.
    try {
        device::List::local();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No local device exist"));
        EXPECT_EQ(e.severity(), 2);
    }
}

TEST_F(LocalDevice, PreferredUnitIsTheFirstHardwareUnit)
{
    param::Transaction guard;
    EXPECT_THROW(mLocal->ut()->preferredUt(), param::ChildNotFoundException);
    device::UT* emulator = addUnit(QStringLiteral("emu"), enums::Device::Type::Emulator);
    EXPECT_EQ(mLocal->ut()->preferredUt(), emulator);
    device::UT* hardware = addUnit(QStringLiteral("hw"), enums::Device::Type::Hardware);
    EXPECT_EQ(mLocal->ut()->preferredUt(), hardware);
    EXPECT_EQ(hardware->frameVersion()->value().value(), 1);
}
