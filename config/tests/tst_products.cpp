// The built-in product descriptions, the product identifier and its map, and
// the quantity limits the interface asks before adding a probe or a scan.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/configuserstate.h"
#include "config/geometry/probelist.h"
#include "config/geometry/productvalue.h"
#include "config/paut.h"
#include "config/productlimits.h"
#include "config/scans/scanlist.h"

#include "ylib/logger.h"

#include <gmock/gmock.h>

#include <QFile>

using namespace filetest;

namespace {

// Logs at the info level, so that the lines a test counts are written.
class Products : public FileFixture
{
protected:
    // The base fixture is set up first. The level is the logger's own and shared by the whole test
    // program, so the old one is kept here for TearDown to give back.
    void SetUp() override
    {
        FileFixture::SetUp();
        mOldLevel = logger::level();
        logger::setLevel(logger::LevelInfo);
    }
    void TearDown() override
    {
        // The level goes back before the base tears down. A test of another fixture run next would
        // otherwise log at info level.
        logger::setLevel(mOldLevel);
        FileFixture::TearDown();
    }
    int mOldLevel = 0;
};

// Counts overlapping matches too, because each search starts one character after the last hit:
// "aa" is found twice in "aaa". The log checks below rely on it to tell one report from several.
int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

using Description = std::map<std::string, std::string>;

// The keys and values of each product, as its description must hold them.
Description expectedDescription(const std::string& id)
{
    // The three mono-element limits that have the same value in every product. A limit that
    // differs between products, such as limits/UT/prfMax, belongs in the table below.
    Description common = {
        {"limits/UT/scanQtyMax", "2"}, {"limits/UT/probeQtyMax", "4"}, {"limits/UT/bucketsPerBeamMax", "8192"}};
    // Together with the three common keys, mirel1664 and mirel16128 hold 12 + 3 = 15 keys and
    // calden 16 + 3 = 19. The exact comparison below fails on one key too many as well as on one
    // missing.
    const std::map<std::string, Description> own = {
        {"mirel1664",
         {{"uiName", "Mirel 16:64"}, {"productClass", "mirel"}, {"hwprofiles", "mirel1664"},
          {"limits/scanQtyTotalMax", "4"}, {"limits/probeQtyTotalMax", "6"}, {"limits/simultaneousPAUT", "true"},
          {"limits/beamQtyMax", "1024"}, {"limits/PA/scanQtyMax", "4"}, {"limits/PA/probeQtyMax", "4"},
          {"limits/PA/prfMax", "20000"}, {"limits/PA/bucketsPerBeamMax", "8192"}, {"limits/UT/prfMax", "20000"}}},
        {"mirel16128",
         {{"uiName", "Mirel 16:128"}, {"productClass", "mirel"}, {"hwprofiles", "mirel16128"},
          {"limits/scanQtyTotalMax", "6"}, {"limits/probeQtyTotalMax", "6"}, {"limits/simultaneousPAUT", "true"},
          {"limits/beamQtyMax", "1024"}, {"limits/PA/scanQtyMax", "6"}, {"limits/PA/probeQtyMax", "6"},
          {"limits/PA/prfMax", "20000"}, {"limits/PA/bucketsPerBeamMax", "8192"}, {"limits/UT/prfMax", "20000"}}},
        {"calden",
         {{"uiName", "Calden"}, {"productClass", "calden"}, {"hwprofiles", "pelsor"},
          {"limits/scanQtyTotalMax", "2"}, {"limits/probeQtyTotalMax", "4"}, {"limits/simultaneousPAUT", "false"},
          {"limits/beamQtyMax", "128"}, {"limits/maxFrameRate", "25"}, {"limits/PA/scanQtyMax", "1"},
          {"limits/PA/probeQtyMax", "1"}, {"limits/PA/prfMax", "5000"}, {"limits/PA/bucketsPerBeamMax", "4096"},
          {"limits/PA/maxFrameRate", "25"}, {"limits/PA/probeOverrideDefaultPulseType", "Spike"},
          {"limits/UT/prfMax", "1500"}, {"limits/UT/maxFrameRate", "60"}}},
    };
    // An identifier that is not in the table throws here, so a new product needs its row first.
    // The insert does not overwrite, so a key given in a product's own row wins over the common
    // one.
    Description all = own.at(id);
    all.insert(common.begin(), common.end());
    return all;
}

// Brings the values to plain text so that they compare with the expected table. A list of several
// items has no text form in QVariant and comes out empty, so a value that the ini reader split at
// a comma shows up as a difference.
Description descriptionOf(const QHash<QString, QVariant>& map)
{
    Description out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out[it.key().toStdString()] = it.value().toString().toStdString();
    return out;
}

} // namespace

// Compares the bytes, not the parsed keys. A changed key order, a missing blank line or a bare
// line feed would still parse the same through QSettings and is noticed only here.
TEST_F(Products, MirelDescriptionIsTheDocumentedText)
{
    QFile file(QStringLiteral(":/products/mirel1664.xml"));
    // Opened without the text flag, so that the carriage returns reach the comparison.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = "[General]\r\nuiName=Mirel 16:64\r\nproductClass=mirel\r\nhwprofiles=mirel1664\r\n"
                                "\r\n"
                                "[limits]\r\nscanQtyTotalMax=4\r\nprobeQtyTotalMax=6\r\nsimultaneousPAUT=true\r\n"
                                "beamQtyMax=1024\r\n"
                                "\r\n"
                                "[limits/PA]\r\nscanQtyMax=4\r\nprobeQtyMax=4\r\nprfMax=20000\r\nbucketsPerBeamMax=8192\r\n"
                                "\r\n"
                                "[limits/UT]\r\nscanQtyMax=2\r\nprobeQtyMax=4\r\nprfMax=20000\r\nbucketsPerBeamMax=8192\r\n";
    EXPECT_EQ(file.readAll().toStdString(), expected.toStdString());
}

TEST_F(Products, EachDescriptionHoldsExactlyItsKeys)
{
    for (const char* id : {"mirel1664", "mirel16128", "calden"}) {
        SCOPED_TRACE(id);
        // The resource is an ini text despite its xml ending, so the format has to be named.
        // QSettings lists the keys of the [General] group without a prefix, which is why the
        // expected table holds a plain "uiName".
        QSettings settings(QStringLiteral(":/products/%1.xml").arg(QLatin1String(id)), QSettings::IniFormat);
        // The codec is set before the first key is read. Without it Qt 5 takes an ini text as
        // Latin-1.
        settings.setIniCodec("UTF-8");
        EXPECT_EQ(settings.status(), QSettings::NoError);
        File file(nullptr, QStringLiteral("p.utcfg"), QLatin1String(id));
        Transaction guard;
        EXPECT_TRUE(file.config()->productMap()->isValid());
        EXPECT_EQ(descriptionOf(file.config()->productMap()->value()), expectedDescription(id));
        // The line above checks what the configuration makes of the description, this one the
        // resource itself: a key that the product map dropped on reading would still be counted
        // here.
        EXPECT_EQ(settings.allKeys().size(), int(expectedDescription(id).size()));
    }
}

TEST_F(Products, IdentifierDefaultChoicesAndAnyText)
{
    // No product is named for this file, so it shows the default. The second file names one and
    // must not fall back to it.
    File plain(nullptr, QStringLiteral("a.utcfg"));
    File calden(nullptr, QStringLiteral("b.utcfg"), QStringLiteral("calden"));
    Transaction guard;
    EXPECT_EQ(plain.config()->productId()->value().value(), QStringLiteral("mirel1664"));
    EXPECT_EQ(plain.config()->productId()->defaultValue().value(), QStringLiteral("mirel1664"));
    EXPECT_EQ(calden.config()->productId()->value().value(), QStringLiteral("calden"));

    config::Config::ProductId* id = plain.config()->productId();
    EXPECT_TRUE(id->isEnumerable());
    // The second round asks again, to show that the list does not grow or change between calls:
    // choices added afresh to a kept list would number six.
    for (int round = 0; round < 2; ++round) {
        const param::Leaf::ChoiceList choices = id->choices(false);
        ASSERT_EQ(choices.size(), 3);
        // The order is that of text, not of numbers: "Mirel 16:128" stands before "Mirel 16:64"
        // because the character 1 sorts before 6.
        const char* expected[3][2] = {{"Calden", "calden"}, {"Mirel 16:128", "mirel16128"}, {"Mirel 16:64", "mirel1664"}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(choices.at(i).name, QLatin1String(expected[i][0]));
            EXPECT_EQ(choices.at(i).value.toString(), QLatin1String(expected[i][1]));
        }
    }
    // The identifier takes any text, so that a file naming an unknown product can still hold that
    // name. The refusal comes from the product map, as the next test shows.
    EXPECT_TRUE(id->isValidValue(QStringLiteral("not a product")));
    id->setValue(QStringLiteral("not a product"));
    EXPECT_EQ(id->value().value(), QStringLiteral("not a product"));
}

TEST_F(Products, UnsupportedProductIsReportedOnceAndRefusesAcquisition)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    config::Config* config = file->config();
    // Reports queued by earlier tests (the inspection reads a new product at
    // once) are delivered before the capture starts.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The capture spans the change, the three reads and the refused start. A count of one at the
    // end therefore means that none of them repeated the report.
    testing::internal::CaptureStderr();
    {
        Transaction guard;
        // The change gets a transaction of its own and is committed before the reads begin.
        config->productId()->setValue(QStringLiteral("nope"));
    }
    // Every read has a new transaction and must give the same empty map and the same reason,
    // though only one report is written for all of them.
    for (int read = 0; read < 3; ++read) {
        Transaction guard;
        EXPECT_TRUE(config->productMap()->value().isEmpty());
        QString reason(QLatin1String(""));
        EXPECT_FALSE(config->productMap()->isValid(reason));
        EXPECT_TRUE(reason.contains(QLatin1String("\"nope\" is not a supported product."))) << reason.toStdString();
    }
    {
        Transaction guard;
        // The request for Play is set without an error here; it is the check that turns it down
        // and gives the reason. The next transaction finds the state back at Stop.
        config->userState()->setValue(enums::UserState::Play);
        QString reason(QLatin1String(""));
        EXPECT_EQ(config->userState()->checkValue(reason), 0);
        EXPECT_TRUE(reason.startsWith(QLatin1String("Cannot start acquisition: "))) << reason.toStdString();
    }
    {
        // Edits in Stop still go through.
        Transaction guard;
        EXPECT_EQ(config->userState()->value().value(), enums::UserState::Stop);
        config->part()->thickness()->setValue(12.0);
    }
    {
        // Read in a later transaction, so the thickness was really committed and not just pending.
        Transaction guard;
        EXPECT_DOUBLE_EQ(config->part()->thickness()->value().value(), 12.0);
    }
    // The report is delivered through the event loop, so the loop has to run before the capture
    // ends or the counts below would be zero.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(err, "DO NOT USE THIS UTCFG/UTDATA FILE"), 1) << err;
    // The log names the product without the quotation marks that the reason above puts around it.
    EXPECT_EQ(occurrences(err, "nope is not a supported product."), 1) << err;

    // Back to a known product: valid again.
    Transaction guard;
    // The map follows the new identifier inside the same transaction; no commit is needed between
    // the change and the check.
    config->productId()->setValue(QStringLiteral("calden"));
    EXPECT_TRUE(config->productMap()->isValid());
    EXPECT_EQ(config->productMap()->value().value(QStringLiteral("uiName")).toString(), QStringLiteral("Calden"));
}

TEST_F(Products, IdentifierThatIsNotAPlainNameReadsNoResource)
{
    // These hold path parts, a space, a whole resource path or nothing. Pasted into the path
    // unchecked, "mirel1664/../calden" would lead to the calden description although no product
    // has that name.
    for (const char* id : {"../x", "mirel1664/../calden", "a b", ":/products/calden", ""}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(config::Config::ProductMap::resourcePath(QLatin1String(id)).isEmpty());
    }
    // Letters, digits and an underscore make a plain name. The path is given even though there is
    // no such product, so a path alone does not mean that a description exists.
    EXPECT_EQ(config::Config::ProductMap::resourcePath(QStringLiteral("calden_2")), QStringLiteral(":/products/calden_2.xml"));

    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    // The same rule seen through the configuration. Pasted into the path, this text would resolve
    // to the existing calden description, so an empty map shows that the name was turned down
    // before anything was read.
    file->config()->productId()->setValue(QStringLiteral("../products/calden"));
    EXPECT_TRUE(file->config()->productMap()->value().isEmpty());
    EXPECT_FALSE(file->config()->productMap()->isValid());
}

TEST_F(Products, ValueReaderDefaultsForAbsentAndUnreadableKeys)
{
    // Numbers and flags are held as text, the way the ini reader delivers them, and a value with
    // commas as a list.
    const QHash<QString, QVariant> map = {{QStringLiteral("n"), QStringLiteral("12")},
                                          {QStringLiteral("bad"), QStringLiteral("twelve")},
                                          {QStringLiteral("yes"), QStringLiteral("true")},
                                          {QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b")}}};
    // The type of the default picks how the text is read: an integer here, a flag or a list
    // further down.
    EXPECT_EQ(config::productValue(map, QStringLiteral("n"), 4), 12);
    EXPECT_EQ(config::productValue(map, QStringLiteral("missing"), 4), 4);
    // Two failed integer reads of the same key leave one line in the log. The third read asks for
    // a flag, and it too falls back to its default.
    testing::internal::CaptureStderr();
    EXPECT_EQ(config::productValue(map, QStringLiteral("bad"), 4), 4);
    EXPECT_EQ(config::productValue(map, QStringLiteral("bad"), 4), 4);
    EXPECT_EQ(config::productValue(map, QStringLiteral("bad"), false), false);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(err, "\"twelve\" of bad is not an integer"), 1) << err;
    EXPECT_TRUE(config::productValue(map, QStringLiteral("yes"), false));
    EXPECT_FALSE(config::productValue(map, QStringLiteral("missing"), false));
    EXPECT_EQ(config::productValue(map, QStringLiteral("list"), QStringList()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A list with one item is stored in an ini file as plain text, so a single value has to come
    // back as a list of one.
    EXPECT_EQ(config::productValue(map, QStringLiteral("n"), QStringList()), QStringList(QStringLiteral("12")));
}

TEST_F(Products, QuantityLimitsFollowTheModeUnlessSimultaneous)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    const QString name = file->objectName();
    config::Config* config = file->config();
    struct Case { const char* product; const char* probes; int scans; };
    // The probe classes make the mode: phased array, mono-element or both.
    const Case cases[] = {
        {"calden", "PA", 1}, {"calden", "UT", 2}, {"calden", "PA/UT", 2},
        {"mirel1664", "PA", 4}, {"mirel1664", "UT", 4}, {"mirel1664", "PA/UT", 4},
        {"mirel16128", "UT", 6},
    };
    // One file serves all the cases in turn, so each has to clear the probes and scans that the
    // one before left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.probes);
        {
            Transaction guard;
            config->productId()->setValue(QString::fromLatin1(c.product));
            config::ProbeList* probes = config->probes();
            // The loop ends only because removeChild lowers the count at once, inside the open
            // transaction.
            while (probes->count() > 0)
                probes->removeChild(probes->at(0));
            const QString mode = QLatin1String(c.probes);
            if (mode.contains(QLatin1String("PA")))
                probes->addChild(QStringLiteral("config::Probe1d"));
            if (mode.contains(QLatin1String("UT")))
                probes->addChild(QStringLiteral("config::ProbeMono"));
            // The scans count for the mode too: one of the probes' kind.
            config::ScanList* scans = config->scans();
            while (scans->count() > 0)
                scans->removeChild(scans->at(0));
            // Exactly one scan is added, and the check of canAddScan below counts on it. In the
            // mixed case the scan is a phased array one and the mono-element half of the mode
            // comes from the probe.
            scans->addChild(mode == QLatin1String("UT") ? QStringLiteral("config::Conventional")
                                                        : QStringLiteral("config::SScan"));
        }
        Transaction guard;
        EXPECT_EQ(config->paut()->value().toString(), QLatin1String(c.probes));
        EXPECT_EQ(config::scanQtyMax(name), c.scans);
        // With one scan present, calden in PA mode compares 1 > 1 and refuses another, while its
        // UT mode compares 2 > 1 and allows it. A limit of one also makes the list fixed, since
        // there is nothing to add or remove.
        EXPECT_EQ(config::canAddScan(name), c.scans > config->scans()->count());
        EXPECT_EQ(config::isScanListEditable(name), c.scans != 1);
    }
    {
        // The probe and the scan of the last case are still there: one mono-element probe and one
        // conventional scan, now under the limits of calden.
        Transaction guard;
        config->productId()->setValue(QStringLiteral("calden"));
        EXPECT_EQ(config::probeQtyMax(name), 4);
        EXPECT_TRUE(config::canAddProbe(name));
        EXPECT_TRUE(config::isProbeListEditable(name));
        // Analysis is switched on last, because the checks above expect the lists to be open.
        config->analysis()->setValue(true);
    }
    Transaction guard;
    // By number there would be room, one scan of 2 and one probe of 4, so these refusals come from
    // analysis mode alone.
    EXPECT_FALSE(config::canAddScan(name));
    EXPECT_FALSE(config::canAddProbe(name));
    EXPECT_FALSE(config::isScanListEditable(name));
    EXPECT_FALSE(config::isProbeListEditable(name));
    // A name that belongs to no open file is an error; no default limit is returned for it.
    EXPECT_THROW(config::scanQtyMax(QStringLiteral("no such file")), Exception);
}

TEST_F(Products, SwitchingProductChangesLimitsAtTheNextRead)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    config::Config* config = file->config();
    // One transaction covers the whole test, so the new limits have to show while the change of
    // product is still pending.
    Transaction guard;
    // Fetches the map anew on each call. A copy taken once would go on giving 20000 after the
    // switch.
    const auto prfMax = [config] {
        return config::productValue(config->productMap()->value(), QStringLiteral("limits/PA/prfMax"), 5000);
    };
    EXPECT_EQ(config::scanQtyMax(file->objectName()), 4);
    EXPECT_EQ(prfMax(), 20000);
    config->productId()->setValue(QStringLiteral("calden"));
    // The default of 4 differs from the expected 2, so the answer must come from the calden
    // description.
    EXPECT_EQ(config::productValue(config->productMap()->value(), QStringLiteral("limits/scanQtyTotalMax"), 4), 2);
    EXPECT_EQ(prfMax(), 5000);
}
