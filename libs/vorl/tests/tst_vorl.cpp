#include "vorl/device.h"
#include "vorl/vorl.h"
#include "vorltest.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using zel::vorl::Device;

TEST(Vorl, VersionHasTheBuildTagForm)
{
    const QString v = zel::vorl::version();
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("v0\\.0|v\\d+\\.\\d+\\.\\d+-\\d+-g[0-9a-f]+")));
    EXPECT_TRUE(form.match(v).hasMatch()) << v.toStdString();
    EXPECT_EQ(v, zel::vorl::version());
}

TEST(Vorl, FrameVersionIsOne)
{
    EXPECT_EQ(zel::vorl::frameVersion(), 1);
}

TEST(Vorl, InitCreatesOneEmulatorPerProfileAndNestsByCounting)
{
    EXPECT_EQ(zel::vorl::init(), 0);
    EXPECT_EQ(zel::vorl::init(), 1);
    QStringList names = Device::list().keys();
    names.sort();
    EXPECT_EQ(names,
        QStringList({ "emu-mirel16128", "emu-mirel1664", "emu-mirel32128", "emu-pelsor" }));
    for (Device* device : Device::list()) {
        SCOPED_TRACE(device->objectName().toStdString());
        EXPECT_EQ(device->typeName(), QStringLiteral("emu"));
        EXPECT_EQ(QStringLiteral("emu-") + device->hwName(), device->objectName());
        EXPECT_EQ(device->activePaChannelQty(), device->hwName() == "mirel32128" ? 32u : 16u);
        EXPECT_FALSE(device->hwProfile().isEmpty());
    }
    EXPECT_EQ(zel::vorl::deInit(), 1);
    EXPECT_EQ(Device::list().size(), 4);
    EXPECT_EQ(zel::vorl::deInit(), 0);
    EXPECT_TRUE(Device::list().isEmpty());

    // A later init creates them again.
    EXPECT_EQ(zel::vorl::init(), 0);
    EXPECT_EQ(Device::list().size(), 4);
    EXPECT_EQ(zel::vorl::deInit(), 0);
}

TEST(Vorl, BuiltInProfilesAreUnitDocuments)
{
    zel::vorl::init();
    const QByteArray mirel16128 = zel::vorl::hwProfile(QStringLiteral("mirel16128"));
    EXPECT_TRUE(mirel16128.startsWith("<?xml")) << mirel16128.left(80).constData();
    EXPECT_TRUE(mirel16128.contains("<!DOCTYPE BrivanthParameters>"));
    EXPECT_TRUE(mirel16128.contains("<mirel16128 docrole=\"extended\" ver=\"2\">"));
    EXPECT_TRUE(mirel16128.contains("<productId leafValue=\"190428  \"/>"));
    EXPECT_FALSE(zel::vorl::hwProfile(QStringLiteral("pelsor")).contains("productId"));
    EXPECT_EQ(zel::vorl::deInit(), 0);
}

TEST(Vorl, HomeProfileReplacesTheBuiltInOne)
{
    QTemporaryDir home;
    const QString saved = Device::hwProfileHomeDirPath;
    Device::hwProfileHomeDirPath = home.filePath(QStringLiteral("vorl/hwprofiles"));
    ASSERT_TRUE(QDir().mkpath(Device::hwProfileHomeDirPath));
    QFile own(Device::hwProfileHomeDirPath + QStringLiteral("/mirel1664.xml"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("<mine/>");
    own.close();
    QFile extra(Device::hwProfileHomeDirPath + QStringLiteral("/newunit.xml"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.close();

    zel::vorl::init();
    EXPECT_EQ(zel::vorl::hwProfile(QStringLiteral("mirel1664")), QByteArray("<mine/>"));
    EXPECT_EQ(Device::list().value(QStringLiteral("emu-mirel1664"))->hwProfile(), QByteArray("<mine/>"));
    EXPECT_FALSE(Device::list().contains(QStringLiteral("emu-newunit")));
    EXPECT_EQ(Device::list().size(), 4);
    zel::vorl::deInit();
    Device::hwProfileHomeDirPath = saved;
    EXPECT_TRUE(zel::vorl::hwProfile(QStringLiteral("mirel1664")).contains("<mirel1664 "));
}

TEST(Vorl, UnreadableProfilesGiveEmptyBytesAndOneCriticalLine)
{
    const char* const names[] = { "unknown", "../mirel1664", "sub/mirel1664" };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        vorltest::MessageLog log;
        EXPECT_TRUE(zel::vorl::hwProfile(QString::fromLatin1(name)).isEmpty());
        EXPECT_EQ(log.count(QStringLiteral("hwProfile")), 1);
        EXPECT_TRUE(log.lines().value(0).contains(QString::fromLatin1(name)));
    }
}

TEST(Vorl, AHomeProfileThatIsNoRegularFileReadsAsNone)
{
    // A pipe would block the open until a writer came; a folder never reads.
    QTemporaryDir home;
    const QString saved = Device::hwProfileHomeDirPath;
    Device::hwProfileHomeDirPath = home.path();
    const QString pipe = home.filePath(QStringLiteral("mirel1664.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("pelsor.xml"))));
    QFile real(home.filePath(QStringLiteral("real.xml")));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write("<mine/>");
    real.close();
    ASSERT_TRUE(QFile::link(real.fileName(), home.filePath(QStringLiteral("mirel16128.xml"))));

    for (const char* name : { "mirel1664", "pelsor" }) {
        SCOPED_TRACE(name);
        vorltest::MessageLog log;
        EXPECT_TRUE(zel::vorl::hwProfile(QString::fromLatin1(name)).isEmpty());
        ASSERT_EQ(log.count(QStringLiteral("is not a regular file")), 1);
        EXPECT_TRUE(log.contains(home.filePath(QString::fromLatin1(name) + QStringLiteral(".xml"))));
    }
    // A link to a regular file is read as the file.
    EXPECT_EQ(zel::vorl::hwProfile(QStringLiteral("mirel16128")), QByteArray("<mine/>"));
    Device::hwProfileHomeDirPath = saved;
}

TEST(Vorl, FirstHwDeviceRaisesWhileOnlyEmulatorsExist)
{
    zel::vorl::init();
    try {
        Device::firstHwDevice();
        FAIL() << "no real hardware exists";
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 4);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("firstHwDevice Could not find real HW in VORL's list")));
    }
    zel::vorl::deInit();
}
