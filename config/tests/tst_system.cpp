// The root of the parameter tree with its real branches, the preferences'
// colour and unit readers, and TOFD depth axes read from a scan of a file.
#include "config/config.h"
#include "config/filelist.h"
#include "config/prefs.h"
#include "config/scans/scanlist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/tofd.h"

#include "device/list.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/transform.h"

#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/interpolation.h"

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;
using ::testing::ElementsAre;

namespace {

// Keeps the order in which the parent holds its children, so a comparison with ElementsAre checks
// the order of the branches as well as their names.
QStringList childNames(const Param* p)
{
    QStringList out;
    for (const Param* c : p->children())
        out << c->objectName();
    return out;
}

// Gives each test a fresh root. Two of the tests call System::deInit() themselves to look at what
// remains, so TearDown asks System::exists() first and does not tear the root down twice.
class SystemTest : public ::testing::Test
{
protected:
    void SetUp() override { System::init(); }
    void TearDown() override
    {
        if (System::exists())
            System::deInit();
    }
};

} // namespace

// A plain TEST, not TEST_F: the fixture would create the root before the body runs, and the first
// half needs it absent. The two halves tell the two failures of defaultFile() apart by the start
// of their messages.
TEST(SystemRoot, DefaultFileNeedsTheRootAndAFile)
{
    try {
        System::defaultFile();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("there is no param::System instance!!")));
    }
    // From here the root exists but its file list is empty, so the same call must now fail for the
    // other reason. Without the fixture the test has to pair init() with deInit() itself.
    System::init();
    {
        Transaction guard;
        try {
            System::defaultFile();
            FAIL();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("there is no defaultFile!!")));
        }
    }
    System::deInit();
}

TEST_F(SystemTest, BranchesInOrderWithTheNullTransform)
{
    System* sys = System::instance();
    ASSERT_TRUE(sys);
    Transaction guard;
    EXPECT_THAT(childNames(sys), ElementsAre("dev", "prefs", "files"));
    EXPECT_EQ(sys->dev()->className(), QStringLiteral("device::List"));
    EXPECT_EQ(sys->prefs()->className(), QStringLiteral("config::Prefs"));
    EXPECT_EQ(sys->files()->className(), QStringLiteral("config::FileList"));
    EXPECT_EQ(Param::fromPath(QStringLiteral("/prefs/unitSystem"))->objectName(), QStringLiteral("unitSystem"));
    ASSERT_TRUE(System::nullTransform());
    EXPECT_EQ(System::nullTransform()->objectName(), QStringLiteral("systemNullTransform"));
    EXPECT_TRUE(System::nullTransform()->value().isIdentity());
    // The file list starts its chain of transforms at the shared null transform, an identity,
    // while the root itself has no reference at all. A chain walked upwards therefore ends at the
    // root with a null reference.
    EXPECT_EQ(sys->files()->transform(nullptr).first(), System::nullTransform());
    EXPECT_EQ(sys->transform(nullptr).reference(), nullptr);

    auto* files = static_cast<config::FileList*>(sys->files());
    Param* file = files->addNamedChild(QStringLiteral("a.utcfg"));
    // With one file in the list, that file is the default one. fileOf() then has to climb from the
    // file's "config" child back to the same object.
    EXPECT_EQ(System::defaultFile(), file);
    EXPECT_EQ(config::File::fileOf((*file)[QStringLiteral("config")]), file);
}

// Records the names as the branches die. The expected order is the reverse of the "dev", "prefs",
// "files" order in which the root lists them, so a branch goes before those listed ahead of it.
TEST_F(SystemTest, TeardownDeletesTheBranchesInReverseOrder)
{
    // Declared outside the inner block because the lambdas hold it by reference and run later,
    // during deInit(). The name is captured by value instead: destroyed is emitted from QObject's
    // destructor, when the derived parts of the branch are already gone.
    QStringList order;
    {
        Transaction guard;
        for (Param* branch : System::instance()->children())
            QObject::connect(branch, &QObject::destroyed, [&order, name = branch->objectName()] { order << name; });
        static_cast<ParamList*>(System::instance()->files())->addNamedChild(QStringLiteral("a.utcfg"));
    }
    System::deInit();
    EXPECT_THAT(order, ElementsAre("files", "prefs", "dev"));
    EXPECT_FALSE(System::exists());
    EXPECT_EQ(System::nullTransform(), nullptr);
}

// Colours are 0xAARRGGBB, so 0xFFFFFFFF is opaque white and 0xFF000000 opaque black. The test
// reads them before the preference changes, after it, and once more without a root, where the
// reader falls back to the first pair.
TEST_F(SystemTest, InterfaceColoursFollowThePreference)
{
    EXPECT_EQ(enums::Color::rgb(enums::Color::Foreground), 0xFFFFFFFFu);
    EXPECT_EQ(enums::Color::rgb(enums::Color::Background), 0xFF000000u);
    {
        Transaction guard;
        auto* prefs = static_cast<Prefs*>(System::instance()->prefs());
        prefs->uiPalette().setValue(enums::Prefs::UIPalette::HighContrast);
    }
    EXPECT_EQ(enums::Color::rgb(enums::Color::Foreground), 0xFF000000u);
    EXPECT_EQ(enums::Color::rgb(enums::Color::Background), 0xFFFFFFFFu);
    // The palette's own reader is a separate path from enums::Color: for HighContrast it gives
    // opaque black as the background, while Color::Background has just read opaque white. A change
    // to one does not show in the other.
    EXPECT_EQ(Prefs::UIPalette::backgroundColor(enums::Prefs::UIPalette::HighContrast), 0xff000000u);
    // For 7 the reader returns 0 instead of throwing; its alpha byte is 0 too, so the result is a
    // fully transparent colour.
    EXPECT_EQ(Prefs::UIPalette::foregroundColor(7), 0u);
    System::deInit();
    EXPECT_EQ(enums::Color::rgb(enums::Color::Foreground), 0xFFFFFFFFu); // no preferences: "Normal"
}

// Builds a scan with round numbers, checks what the leaves derive from them, then lets an axis
// segment read the scan and changes the configuration behind its back.
TEST_F(SystemTest, TofdAxisReadsItsScanOnce)
{
    config::TOFD* tofd;
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(System::instance()->files());
        auto* file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("weld.utcfg")));
        // A TOFD scan needs single-element probes and no phased-array scan
        // beside it.
        file->config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
        // The receiving probe 40 mm further: that is the probe spacing.
        auto* rx = static_cast<config::Probe*>(
            file->config()->probes()->addNamedChild(QStringLiteral("rx"), QStringLiteral("config::ProbeMono")));
        rx->wedgePos()->indexOffset()->setValue(40.0);
        file->config()->scans()->removeChild(nullptr);
        tofd = static_cast<config::TOFD*>(file->config()->scans()->addNamedChild(QStringLiteral("TOFD000"),
                                                                                 QStringLiteral("config::TOFD")));
        tofd->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
        tofd->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
        file->config()->part()->shearWaveVelocity()->setValue(3.24);
        // A window from 5 to 25 us.
        tofd->paths().startPath()->setValue(5.0 * 3.24 / 2.0);
        // A path is half the distance travelled in the time: 5 us at 3.24 gives 8.1 for the start
        // and 20 us gives 32.4 for the range. The next block checks that the time leaves turn
        // these back into 5 and 20.
        tofd->paths().rangePath()->setValue(20.0 * 3.24 / 2.0);
        tofd->lateralWavePosition()->setValue(9.0);
    }
    {
        Transaction guard(true);
        // ASSERT rather than EXPECT: the axis figures further down follow from these values, so
        // going on with wrong ones would only bury the cause.
        ASSERT_NEAR(tofd->paths().velocity()->value().value(), 3.24, 1e-12);
        ASSERT_NEAR(tofd->startTime()->value().value(), 5.0, 1e-12);
        ASSERT_NEAR(tofd->rangeTime()->value().value(), 20.0, 1e-12);
        ASSERT_NEAR(tofd->probeCenterSpacing()->value().value(), 40.0, 1e-9);
        ASSERT_NEAR(tofd->theoreticalTimeLateralWave()->value().value(), 40.0 / 3.24, 1e-9);
    }
    interpolation::PiecewiseInterpolant axis;
    axis.addTofdSegment(interpolation::Domain{}, QStringLiteral("weld.utcfg"), QStringLiteral("TOFD000"), true);
    ASSERT_EQ(axis.segmentCount(), 1);
    // Depth 0 sits where the lateral wave arrives. That was set to 9 in a window that starts at 5
    // and is 20 long, so its place is (9 - 5) / 20 = 0.2.
    EXPECT_NEAR(axis.inverse(0.0), 0.2, 1e-12); // (c - b) / a
    // The position for 25.4 mm is kept, as the same position is read again after the unit changes.
    const double x = axis.inverse(25.4);
    EXPECT_NEAR(axis.value(x), 25.4, 1e-9);
    {
        Transaction guard;
        static_cast<Prefs*>(System::instance()->prefs())->unitSystem().setValue(enums::Prefs::UnitSystem::Imperial);
        // Read once: the segment keeps its numbers.
        static_cast<config::File*>((*System::instance()->files())[QStringLiteral("weld.utcfg")])
            ->config()
            ->part()
            ->shearWaveVelocity()
            ->setValue(6.0);
    }
    // 25.4 mm is one inch, so the position now reads 1. The unit is taken from the preference at
    // each reading, whereas the velocity of 6.0 has no effect: had the segment read the part
    // again, the result would be off.
    EXPECT_NEAR(axis.value(x), 1.0, 1e-9);

    EXPECT_THROW(axis.addTofdSegment(interpolation::Domain{}, QStringLiteral("other.utcfg"), QStringLiteral("TOFD000"),
                                     false),
                 ChildNotFoundException);
    // The failed call must leave no half-built segment behind, so the count is still the one from
    // before it.
    EXPECT_EQ(axis.segmentCount(), 1);
}
