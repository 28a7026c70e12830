// The local machine of the device list: its units and its "Internal"
// storage on the user folder.
#include "device/device.h"
#include "device/list.h"
#include "device/platformfiller.h"
#include "device/storagelist.h"
#include "device/storagelowdiskspace.h"
#include "device/storagesource.h"
#include "device/ut.h"
#include "device/utlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <sys/statvfs.h>

using namespace zel;

namespace {

// Builds a small tree, root, list and local device, whose user folder lies in a temporary
// directory, so the tests leave the real one alone.
class LocalDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_TRUE(mDir.isValid());
        // Set before the list is made, because the internal storage takes its mount point from it.
        // The folder itself does not exist yet; the first test checks that it gets created.
        qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("my files")));
        param::Transaction guard;
        mRoot = std::make_unique<param::Param>(nullptr, QStringLiteral("root"));
        auto* list = new device::List(mRoot.get(), QStringLiteral("dev"));
        // Null if there is no such device or it has another class. The first test asserts on it,
        // the others use it directly.
        mLocal = dynamic_cast<device::Device*>((*list)[QStringLiteral("local")]);
    }
    // The tree goes first, in a transaction of its own, while the property is still set. An
    // invalid QVariant then removes the property, so later tests do not inherit the path.
    void TearDown() override
    {
        {
            param::Transaction guard;
            mRoot.reset();
        }
        qApp->setProperty("MyFilesPath", QVariant());
    }

    // Needs a transaction opened by the caller. The type is set explicitly because preferredUt()
    // chooses by it.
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
    // Created when missing, so that recording and new files find it.
    EXPECT_TRUE(QFileInfo(mDir.filePath(QStringLiteral("my files"))).isDir());
    EXPECT_TRUE(internal->isMounted()->value().value());
    EXPECT_GT(internal->size()->value().value(), 0.0);
    EXPECT_FALSE(internal->isReadOnly()->value().value());

    // The flag follows the value at once, without a refresh, which would put the volume's real
    // figure back. 1024 bytes are low and 1e12 are not; the limit between them is not fixed here.
    internal->available()->setValue(1024.0);
    EXPECT_TRUE(internal->lowDiskSpace()->value().value());
    internal->available()->setValue(1e12);
    EXPECT_FALSE(internal->lowDiskSpace()->value().value());

    // Without a mount point, a refresh must report the storage as both not mounted and read-only.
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
        // FAIL() returns from the test and throws nothing, so the handler below does not catch it.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No local device exist"));
        EXPECT_EQ(e.severity(), 2);
    }
}

// An empty list throws, a lone emulator is accepted, and a hardware unit wins although it was
// added after the emulator.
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

TEST_F(LocalDevice, InternalFiguresAreThoseOfTheVolume)
{
    param::Transaction guard;
    device::Storage* internal = mLocal->storage()->internal();
    ASSERT_TRUE(internal);
    mLocal->storage()->refresh();
    // f_bavail counts the blocks open to ordinary users, which can be fewer than the free ones in
    // f_bfree.
    struct statvfs figures;
    ASSERT_EQ(statvfs(QFile::encodeName(internal->mountPoint()->value().value()).constData(), &figures), 0);
    // Block counts are in units of f_frsize. Both factors become double before the multiplication,
    // so a large volume cannot overflow an integer. The total is compared exactly, the available
    // space within 64 MiB.
    EXPECT_EQ(internal->size()->value().value(), double(figures.f_blocks) * double(figures.f_frsize));
    // Other programs write to the same volume between the two readings.
    EXPECT_NEAR(internal->available()->value().value(), double(figures.f_bavail) * double(figures.f_frsize),
        64.0 * 1024 * 1024);
    EXPECT_TRUE(internal->isMounted()->value().value());
    EXPECT_FALSE(internal->isReadOnly()->value().value());
    EXPECT_EQ(mLocal->storage()->recordingStorage(), internal);
}

namespace {

// Answers with fixed volumes, so the choice of storage can be tested without real media. The path
// asked for is ignored; a test changes media between refreshes to plug and unplug.
class FakeStorageSource : public device::StorageSource
{
public:
    Volume volumeOf(const QString&) const override { return internal; }
    QList<Volume> removableMedia() const override { return media; }
    Volume internal{QStringLiteral("/"), QString(), 5e11, 2e11, false, true};
    QList<Volume> media;
};

// Half of the size is available, and the last flag is set; a volume with that flag cleared has to
// be written out, as in the fourth case below.
device::StorageSource::Volume medium(const char* root, const char* label, double size, bool readOnly = false)
{
    return {QString::fromLatin1(root), QString::fromUtf8(label), size, size / 2, readOnly, true};
}

} // namespace

TEST_F(LocalDevice, MediaFromTheSource)
{
    param::Transaction guard;
    device::Device::StorageList* storages = mLocal->storage();
    device::Storage* internal = storages->internal();
    FakeStorageSource source;
    storages->refresh(source);
    EXPECT_EQ(storages->count(), 1);
    EXPECT_EQ(internal->size()->value().value(), 5e11);
    EXPECT_EQ(internal->available()->value().value(), 2e11);

    struct Case
    {
        device::StorageSource::Volume volume;
        // Whether the stick becomes the recording storage; if not, it must be the internal one.
        bool chosen;
    };
    // The limit is 100 * 1024 * 1024 = 104857600 bytes: exactly that is too small, one byte more
    // is enough, even though the internal storage is far larger. A read-only stick and one with
    // the last flag cleared are refused at any size.
    const Case cases[] = {
        {medium("/media/u/STICK", "STICK", 104857600.0), false},
        {medium("/media/u/STICK", "STICK", 104857601.0), true},
        {medium("/media/u/STICK", "STICK", 1e12, true), false},
        {{QStringLiteral("/media/u/STICK"), QStringLiteral("STICK"), 1e12, 1e12, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume.bytesTotal);
        source.media = {c.volume};
        storages->refresh(source);
        // The root is the same in each round, so the one entry is updated and the count stays at
        // 2. Asserted, since at(1) is used next.
        ASSERT_EQ(storages->count(), 2);
        device::Storage* stick = storages->at(1);
        EXPECT_EQ(stick->objectName(), QStringLiteral("STICK"));
        EXPECT_EQ(stick->mountPoint()->value().value(), QStringLiteral("/media/u/STICK"));
        EXPECT_EQ(storages->recordingStorage(), c.chosen ? stick : internal);
    }

    // Unplugged: the entry stays, not mounted, and is never chosen.
    source.media = {medium("/media/u/STICK", "STICK", 1e12)};
    storages->refresh(source);
    // The last case left the stick refused. Seeing it chosen here shows that the fall back to the
    // internal storage below comes from the unplugging.
    EXPECT_EQ(storages->recordingStorage(), storages->at(1));
    source.media.clear();
    storages->refresh(source);
    ASSERT_EQ(storages->count(), 2);
    EXPECT_FALSE(storages->at(1)->isMounted()->value().value());
    EXPECT_EQ(storages->recordingStorage(), internal);

    // Labels become unique element names; the entry follows its root.
    source.media = {medium("/media/u/STICK", "STICK", 1e12), medium("/media/u/STICK1", "STICK", 1e9),
        medium("/run/media/u/x", "", 1e9), medium("/media/u/2 GB", "2 GB", 1e9)};
    // A second STICK gets the suffix _2, an empty label becomes Removable, and "2 GB" gets an
    // underscore for its blank and another in front of its digit.
    storages->refresh(source);
    QStringList names;
    for (param::Param* child : storages->children())
        names << child->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Internal"), QStringLiteral("STICK"), QStringLiteral("STICK_2"),
                         QStringLiteral("Removable"), QStringLiteral("_2_GB")}));
    EXPECT_TRUE(storages->at(1)->isMounted()->value().value());

    // The same figures again change nothing.
    const quint64 stamp = storages->lastChangeStamp(true, false);
    storages->refresh(source);
    EXPECT_EQ(storages->lastChangeStamp(true, false), stamp);
}

// A medium's label as an element name: each character outside ASCII
// letters, digits and "_" is one "_", a lone surrogate (a label's byte that
// is not UTF-8, as the locale codec keeps it) too, so that the stored tree
// stays XML.
TEST(MediumNames, EveryOtherCharacterIsOneUnderscore)
{
    const struct
    {
        QString label;
        // A name may not start with a digit, so "2 GB" gains an underscore in front. An empty
        // label gives "_" here; the name Removable seen above is not made by this function.
        QString name;
    } cases[] = {
        {QStringLiteral("STICK_1"), QStringLiteral("STICK_1")},
        {QStringLiteral("2 GB"), QStringLiteral("_2_GB")},
        {QStringLiteral("Cl\u00e9 USB"), QStringLiteral("Cl__USB")},
        {QString::fromUtf8("\xf0\x9f\x94\xa7x"), QStringLiteral("_x")},
        {QString(QChar(0xdce9)) + QStringLiteral("A"), QStringLiteral("_A")},
        {QString(QChar(0xd800)) + QString(QChar(0xd800)), QStringLiteral("__")},
        {QString(), QStringLiteral("_")},
    };
    // Characters are counted, not bytes or UTF-16 units: the four bytes before x form one
    // surrogate pair and give one underscore, while two high surrogates form no pair and give two.
    for (const auto& c : cases)
        EXPECT_EQ(device::PlatformFiller::elementName(c.label), c.name) << c.label.toStdString();
}
