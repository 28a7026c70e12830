// Start-up of the device list with the device library: the manager thread,
// the one discovery, a damaged user profile, and teardown.
#include "device/agent.h"
#include "device/device.h"
#include "device/list.h"
#include "device/manager.h"
#include "device/networkinterface.h"
#include "device/networkinterfacelist.h"
#include "device/platform.h"
#include "device/storagelist.h"
#include "device/storagesource.h"
#include "device/ut.h"
#include "device/utfirmwareversion.h"
#include "device/utlist.h"
#include "device/utsubcircuit.h"

#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/device.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

#include <sys/stat.h>

using namespace zel;

namespace {

// The root's other branches belong to the configuration, which this library
// does not link: plain stand-ins take their class names.
const bool gStandIns = [] {
    // Runs while the program's globals are initialised, before the first test starts the system;
    // the returned true only gives the constant something to hold.
    param::FactoryT<param::Param>::instance()->Register(
        param::System::prefsClassName(), &param::createParam<param::Param>);
    param::FactoryT<param::Param>::instance()->Register(
        param::System::filesClassName(), &param::createParam<param::Param>);
    return true;
}();

class Discovery : public ::testing::Test
{
protected:
    void SetUp() override { vorl::init(); }
    void TearDown() override
    {
        // Reverse of the start order: the parameter system, whose units refer to library devices,
        // goes before the library. Some tests have already called deInit themselves, so this has
        // to work as a second call.
        param::System::deInit();
        vorl::deInit();
        // These settings are static and outlive a test; without the reset a fault or short
        // time-out would reach the next one.
        device::Manager::setFault(device::Manager::Fault::None);
        device::List::setReadinessTimeout(10000);
        vorl::Device::hwProfileHomeDirPath = mSavedProfileDir;
    }
    // Copied when the fixture is constructed, before the test body can point the library at a
    // temporary folder.
    QString mSavedProfileDir = vorl::Device::hwProfileHomeDirPath;
};

} // namespace

// Start-up with the built-in profiles: one local device, one unit for each of the four emulated
// devices, and values taken from their profiles.
TEST_F(Discovery, FillsOneLockedUnitPerLibraryDevice)
{
    param::System::init();
    param::Transaction guard(true);
    param::Param* dev = param::System::instance()->dev();
    ASSERT_EQ(dev->children().size(), 1);
    device::Device* local = device::List::local();
    EXPECT_EQ(local->objectName(), QStringLiteral("local"));
    EXPECT_TRUE(local->isLocal()->value().value());
    QStringList names;
    for (param::Param* child : local->ut()->children())
        names << child->objectName();
    // Comparing whole lists checks the order as well as the names.
    EXPECT_EQ(names, (QStringList{QStringLiteral("emu-mirel16128"), QStringLiteral("emu-mirel1664"),
                          QStringLiteral("emu-mirel32128"), QStringLiteral("emu-pelsor")}));
    for (param::Param* child : local->ut()->children()) {
        auto* unit = static_cast<device::UT*>(child);
        SCOPED_TRACE(unit->objectName().toStdString());
        EXPECT_TRUE(unit->isLocked());
        EXPECT_EQ(unit->deviceType()->value().value(), enums::Device::Type::Emulator);
        // The unit's name is its hardware id behind "emu-": the id "pelsor" belongs to
        // "emu-pelsor".
        EXPECT_EQ(QStringLiteral("emu-") + unit->hwId()->value().value(), unit->objectName());
        EXPECT_EQ(unit->firmwareVersion()->value().value(), QStringLiteral("unknown"));
        EXPECT_EQ(unit->frameVersion()->value().value(), 1u);
        EXPECT_EQ(unit->bucketSize()->value().value(), 2.0);
        // 67108864 is 64 * 1024 * 1024, which a double holds exactly, so plain equality is enough.
        EXPECT_EQ(unit->bufferSize()->value().value(), 67108864.0);
        // The name is the link between the two sides: the unit must lead back to the same object
        // the library lists under it.
        EXPECT_EQ(device::vorlDeviceOf(unit), vorl::Device::list().value(unit->objectName()));
    }
    EXPECT_EQ(local->firstHardwareUt(), local->ut()->preferredUt());
    EXPECT_EQ(device::Agent::agents().size(), 1);
    EXPECT_TRUE(local->hostname()->isLocked());
    EXPECT_TRUE(local->hostname()->value().value().endsWith(QStringLiteral(".local")));
}

TEST_F(Discovery, DeInitJoinsTheManagerAndDeletesTheAgents)
{
    param::System::init();
    param::System::deInit();
    EXPECT_TRUE(device::Agent::agents().isEmpty());
    // After teardown the lookup must throw, not return a device that is gone.
    EXPECT_THROW(device::List::local(), Exception);
}

// A broken file in the user's profile folder must cost neither the unit nor the start-up: the
// built-in profile takes its place, and the damage is reported once.
TEST_F(Discovery, DamagedUserProfileFallsBackToTheBuiltInOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vorl::Device::hwProfileHomeDirPath = dir.path();
    QFile bad(dir.filePath(QStringLiteral("mirel1664.xml")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<?xml version=\"1.0\"?>\n<mirel1664 ver=\"2\">\n<pa>\n</mirel1664>\n");
    // Closing writes out the buffered text; the profile is read from disk during init.
    bad.close();
    logger::init(); // the log writes nothing before
    // Capturing has to begin before init, since the damage is found and logged during start-up.
    testing::internal::CaptureStderr();
    param::System::init();
    // The posted message reaches the log here, as no box can be shown.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    // One log line names the file and where the parser stopped.
    const QString path = bad.fileName();
    // The path is escaped because its dots and other special characters would otherwise act as
    // pattern syntax.
    const QRegularExpression logLine(QStringLiteral("The hardware profile %1 is damaged: .*line:4, col:\\d+")
                                         .arg(QRegularExpression::escape(path)));
    EXPECT_EQ(err.count(logLine), 1) << err.toStdString();
    // The log line continues with a colon after "damaged", the posted message with a bracket.
    // Counting each form separately shows that both were sent and neither was repeated.
    EXPECT_EQ(err.count(QStringLiteral("The hardware profile %1 is damaged (").arg(path)), 1) << err.toStdString();
    EXPECT_EQ(err.count(QStringLiteral("the built-in profile is used.")), 1) << err.toStdString();
    param::Transaction guard(true);
    device::UtList* units = device::List::local()->ut();
    ASSERT_EQ(units->count(), 4);
    // A unit outside the system, filled from the built-in profile, gives the expected values, so
    // the test still holds when the profile's numbers change.
    device::UT reference(nullptr, QStringLiteral("reference"));
    param::ParamDoc(QStringLiteral(":/hwprofiles/mirel1664.xml")).restore(&reference);
    auto* unit = dynamic_cast<device::UT*>((*units)[QStringLiteral("emu-mirel1664")]);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->pa()->voltageMax()->value().value(), reference.pa()->voltageMax()->value().value());
    EXPECT_EQ(unit->features()->count(), reference.features()->count());
    EXPECT_TRUE(unit->isLocked());
}

TEST_F(Discovery, AUserProfileThatIsAPipeCountsAsDamaged)
{
    // Opening a pipe for reading waits for a writer: start-up would hang.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vorl::Device::hwProfileHomeDirPath = dir.path();
    const QString path = dir.filePath(QStringLiteral("mirel1664.xml"));
    // Mode 0600 lets the test's own user open the pipe, so a refusal cannot come from missing
    // permission. Nobody ever writes to it, so a plain blocking open would never return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    logger::init();
    testing::internal::CaptureStderr();
    param::System::init();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    // The report must name the pipe in the same form as a file that fails to parse.
    EXPECT_EQ(err.count(QStringLiteral("The hardware profile %1 is damaged: ").arg(path)), 1) << err.toStdString();
    param::Transaction guard(true);
    auto* unit = dynamic_cast<device::UT*>((*device::List::local()->ut())[QStringLiteral("emu-mirel1664")]);
    ASSERT_TRUE(unit);
    device::UT reference(nullptr, QStringLiteral("reference"));
    param::ParamDoc(QStringLiteral(":/hwprofiles/mirel1664.xml")).restore(&reference);
    EXPECT_EQ(unit->pa()->voltageMax()->value().value(), reference.pa()->voltageMax()->value().value());
}

// Two ways the manager thread can fail. A throw still lets start-up finish with a system in place;
// a manager that never gets ready makes init throw and leave neither a system nor agents behind.
TEST_F(Discovery, ManagerFaultsStillEndStartUp)
{
    device::Manager::setFault(device::Manager::Fault::Throw);
    param::System::init();
    EXPECT_TRUE(param::System::exists());
    param::System::deInit();

    device::Manager::setFault(device::Manager::Fault::NeverReady);
    // Keeps the wait short. The bound of 5000 ms below lies under the usual time-out of 10000 ms,
    // so it also shows that the shorter one was used.
    device::List::setReadinessTimeout(200);
    testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(param::System::init(), Exception);
    EXPECT_LT(clock.elapsed(), 5000);
    // Reading the captured text also ends the capture, so it is taken before the checks that
    // follow.
    const std::string err = testing::internal::GetCapturedStderr();
    // The thread was joined before its object went.
    EXPECT_EQ(err.find("Destroyed while thread is still running"), std::string::npos) << err;
    EXPECT_FALSE(param::System::exists());
    EXPECT_TRUE(device::Agent::agents().isEmpty());
}

TEST_F(Discovery, LocalNetworkInterfaceSkipsLoopback)
{
    param::System::init();
    param::Transaction guard;
    device::Device* local = device::List::local();
    // Filled from the system at start-up, one entry per interface.
    EXPECT_EQ(local->networkInterface()->count(), QNetworkInterface::allInterfaces().size());
    // The real entries are dropped so that the loopback entry stands alone at first, and then
    // comes ahead of the other: a search that simply took the first entry would fail.
    local->networkInterface()->clear();
    auto* lo = static_cast<device::NetworkInterface*>(local->networkInterface()->addNamedChild(QStringLiteral("lo")));
    lo->setSystemInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
    // The test relies on the machine having a loopback interface called "lo"; elsewhere it stops
    // here.
    ASSERT_TRUE(lo->systemInterface().flags().testFlag(QNetworkInterface::IsLoopBack));
    EXPECT_EQ(device::List::localNetworkInterface(), nullptr);
    auto* other = static_cast<device::NetworkInterface*>(local->networkInterface()->addNamedChild(QStringLiteral("eth")));
    // The last match wins. On a machine with loopback only, this stays an invalid interface, whose
    // flags do not include loopback either.
    QNetworkInterface notLoopback;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (!i.flags().testFlag(QNetworkInterface::IsLoopBack))
            notLoopback = i;
    other->setSystemInterface(notLoopback);
    EXPECT_EQ(device::List::localNetworkInterface(), other);
}

namespace {

class DiscoveryPlatform : public device::Platform
{
public:
    QList<QNetworkInterface> networkInterfaces() const override { return {}; }
    QList<PowerSource> powerSources() const override { return {}; }
    QList<Backlight> backlights() const override { return {{QStringLiteral("panel"), brightness.load()}}; }
    // Atomic, so the test may change it whichever thread reads the platform.
    std::atomic<double> brightness{40.0};
};

class DiscoveryStorageSource : public device::StorageSource
{
public:
    // The values follow the order of Volume's fields: root, no label, 5e11 bytes in total, 2e11
    // free, writable, mounted.
    Volume volumeOf(const QString&) const override { return {QStringLiteral("/"), QString(), 5e11, 2e11, false, true}; }
    QList<Volume> removableMedia() const override
    {
        if (!plugged.load())
            return {};
        return {{QStringLiteral("/media/stick"), QStringLiteral("STICK"), 1e9, 5e8, false, true}};
    }
    std::atomic<bool> plugged{false};
};

} // namespace

// The refresh timers run on the thread that built the list while the manager
// thread lives: a medium plugged in and a changed backlight show up without
// any call from the user.
TEST_F(Discovery, RefreshTimersFollowThePlatform)
{
    auto platform = std::make_unique<DiscoveryPlatform>();
    auto source = std::make_unique<DiscoveryStorageSource>();
    // Ownership moves away below, so plain pointers are kept to steer the fakes; they are valid
    // until the setCurrent(nullptr) calls at the end.
    DiscoveryPlatform* fakePlatform = platform.get();
    DiscoveryStorageSource* fakeSource = source.get();
    device::Platform::setCurrent(std::move(platform));
    device::StorageSource::setCurrent(std::move(source));
    // The fakes and the short interval are set before init, because start-up fills the lists and
    // starts the timers.
    device::List::setRefreshInterval(50);

    param::System::init();
    device::Device* local = device::List::local();
    auto backlight = [&] {
        // The transaction ends with the lambda, so none of the test's own is open while events run
        // and the timers make their changes.
        param::Transaction guard(true);
        auto* leaf = dynamic_cast<param::LeafT<datatype::Percent>*>(local->backlight()->findChild(QStringLiteral("panel"), 0));
        // -1 cannot be a percentage, so a missing entry is not taken for a dark panel.
        return leaf ? leaf->value().value() : -1.0;
    };
    auto storages = [&] {
        param::Transaction guard(true);
        return local->storage()->count();
    };
    EXPECT_EQ(backlight(), 40.0);
    // Only "Internal", as the fake reports no medium yet.
    EXPECT_EQ(storages(), 1);

    fakePlatform->brightness = 75.0;
    fakeSource->plugged = true;
    QElapsedTimer clock;
    clock.start();
    // The timers fire only while events are processed. The loop ends once both changes have
    // arrived, or after 5 seconds, so a refresh that never comes fails the checks below and does
    // not hang the test.
    while ((backlight() != 75.0 || storages() != 2) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(backlight(), 75.0);
    EXPECT_EQ(storages(), 2);

    // The system goes first, as its timers read the fakes that the null calls below destroy. With
    // null set, the next use of the storage source creates the system's again.
    param::System::deInit();
    // The fixture's teardown does not restore the interval, so the test does it here.
    device::List::setRefreshInterval(5000);
    device::Platform::setCurrent(nullptr);
    device::StorageSource::setCurrent(nullptr);
}
