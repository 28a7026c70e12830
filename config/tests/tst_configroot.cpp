// The configuration root: its children, old documents, the start check of
// the user state, the registered class names and the shut-down.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/configmatrix.h"
#include "config/configproductid.h"
#include "config/geometry/part.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstep.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectioncontext.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/prefs.h"
#include "paramsys/breaker.h"
#include "config/configproductmap.h"
#include "config/configuserstate.h"
#include "config/fileconfigismodified.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemonocircular.h"
#include "config/paut.h"
#include "config/referenceascanlist.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "paramsys/breaker.h"
#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"

#include <gmock/gmock.h>

using namespace filetest;
using ::testing::ElementsAre;

namespace {

// Adds nothing to FileFixture. It only gives these tests a suite name of their own, so state
// shared between them has to come from the base fixture.
class ConfigRoot : public FileFixture
{
};

// Collects the object names of the direct children in the order children() gives them. The order
// matters to the caller, because ElementsAre compares position by position and a child moved to
// another place fails the test.
QStringList rootChildNames(const param::Param* p)
{
    QStringList out;
    for (const param::Param* c : p->children())
        out << c->objectName();
    return out;
}

// The configuration document of `config` with `edit` applied, restored into
// `config`.
void restoreEdited(config::Config* config, const std::function<void(QDomElement&)>& edit)
{
    // The edit works on a document built from the live configuration, so a test changes only the
    // attributes or elements it is about. Both callers already hold a Transaction when they come
    // here, and the restore runs inside it.
    param::ParamDoc doc(config, param::ParamDoc::normal);
    QDomElement root = doc.documentElement();
    edit(root);
    // The edited tree is turned into text and parsed by a second document before the restore. The
    // configuration therefore sees only what a stored document could carry, not nodes still tied
    // to the first document.
    param::ParamDoc reread;
    reread.parse(doc.toByteArray(-1));
    reread.restore(config);
}

using UserStateE = enums::UserState::E;

} // namespace

// Pins the state of a configuration nobody has touched. The child names are compared in order, and
// the remaining values belong together: a Probe1d beside an SScan gives the technique PA, and PA
// in turn gives the limits prefix "limits/PA/".
TEST_F(ConfigRoot, NewConfigurationHasOneProbeAndOneScanLast)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    config::Config* config = file->config();
    EXPECT_THAT(rootChildNames(config),
                ElementsAre("analysis", "productId", "productMap", "matrix", "userState", "fullAperturePrAvailable",
                            "part", "encoders", "probes", "paut", "inspection", "referencesAScansList", "scans"));
    ASSERT_EQ(config->probes()->count(), 1);
    EXPECT_EQ(config->probes()->at(0)->className(), QStringLiteral("config::Probe1d"));
    ASSERT_EQ(config->scans()->count(), 1);
    EXPECT_EQ(config->scans()->at(0)->className(), QStringLiteral("config::SScan"));
    EXPECT_EQ(config->productId()->value().value(), QStringLiteral("mirel1664"));
    EXPECT_EQ(config->paut()->value().value(), enums::PAUT::PA);
    EXPECT_EQ(config->limitsPrefix(), QStringLiteral("limits/PA/"));
    EXPECT_FALSE(config->fullAperturePrAvailable()->value().value());
    EXPECT_TRUE(config->matrix()->value().isIdentity());
}

// The scans and the inspection's parts reach what stands above them through
// the configuration's context: each accessor hands out the configuration's
// own leaf.
TEST_F(ConfigRoot, LowerPartsReachTheConfigurationThroughItsContext)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    config::Config* config = file->config();
    // The context is looked up from a scan, not from the configuration, so the search upwards
    // through the parents is part of the check. The cast in the next line compares the addresses
    // of the same base class part.
    const config::ConfigContext& context = config::ConfigContext::in(config->scans()->at(0));
    ASSERT_EQ(&context, static_cast<const config::ConfigContext*>(config));
    config::Inspection* inspection = config->inspection();
    // Each pair holds what the context hands out and what the configuration itself owns. Both
    // become plain addresses, so a copy or a second leaf with an equal value does not pass.
    const std::pair<const void*, const void*> pairs[] = {
        { context.analysisLeaf(), config->analysis() },
        { context.productMapLeaf(), config->productMap() },
        { context.encoderSetupLeaf(), config->encoders()->setup() },
        { context.indexStepLeaf(), config->encoders()->indexAxis()->step() },
        { context.deviceSelection(), inspection->device() },
        { context.voltageLeaf(true), inspection->voltagePA() },
        { context.voltageLeaf(false), inspection->voltageMono() },
        { context.dataResolutionLeaf(), inspection->dataRes() },
        { context.pautLeaf(), config->paut() },
        { config::InspectionContext::configOf(config->inspection())->userStateLeaf(), config->userState() },
    };
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE(i);
        // Checked before the comparison because two null pointers would be equal and the pair
        // would pass without any leaf being there.
        EXPECT_NE(pairs[i].first, nullptr);
        EXPECT_EQ(pairs[i].first, pairs[i].second);
    }
    EXPECT_NE(context.voltageLeaf(true), context.voltageLeaf(false));
    // With no unit at hand the selected unit is refused as the inspection
    // refuses it.
    const QString refusal = messageOf([&] { context.selectedDevice(); });
    // An empty text is ruled out first. Two calls that both gave no message would otherwise
    // compare equal in the next check.
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(refusal, messageOf([&] { config::Inspection::selectedDevice(config); }));

    // The file the configuration lies in, and its measurements pool: always
    // that of the file, and for publishing only while the file is open in
    // the tree.
    File alone(nullptr, QStringLiteral("alone.utcfg"));
    // A configuration with no parent and no file around it, unlike the one of `alone`, which has a
    // file that stands outside the tree.
    config::Config lone(nullptr, QStringLiteral("config"));
    // `file` is the expected owner, `any` the pool returned for measurementsPool(false) and `open`
    // the one for measurementsPool(true). Only the file added to the tree gives a pool for both;
    // `alone` has a pool but gives null for true, and `lone` gives null everywhere.
    struct Case {
        const config::Config* config;
        const param::Param* file;
        const param::Param* any;
        const param::Param* open;
    };
    const Case cases[] = {
        { config, file, file->measurementsPool(), file->measurementsPool() },
        { alone.config(), &alone, alone.measurementsPool(), nullptr },
        { &lone, nullptr, nullptr, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config->path().toStdString());
        EXPECT_EQ(c.config->owningFile(), c.file);
        EXPECT_EQ(c.config->measurementsPool(false), c.any);
        EXPECT_EQ(c.config->measurementsPool(true), c.open);
    }

    // And the program's preferences as the scans read them.
    auto* prefs = dynamic_cast<config::Prefs*>(param::System::instance()->prefs());
    ASSERT_TRUE(prefs);
    config::PrefsContext* read = config::PrefsContext::ofSystem();
    // Both sides are compared as PrefsContext pointers, since the address of that base part need
    // not equal the address of the whole Prefs object.
    ASSERT_EQ(read, static_cast<config::PrefsContext*>(prefs));
    EXPECT_EQ(read->halfSkipLeaf(), &prefs->halfSkip);
    EXPECT_EQ(read->bounceMaxLeaf(), &prefs->nbBounceMax);
    EXPECT_EQ(read->aScanDisplayRangeLeaf(), &prefs->aScanDisplayRange);
    EXPECT_EQ(read->aScanPercentFsh(), prefs->aScanDisplayRange.percentFsh());
}

TEST_F(ConfigRoot, ProductMapReadsTheProductDescription)
{
    File file(nullptr, QStringLiteral("p.utcfg"), QStringLiteral("testprobe"));
    Transaction guard;
    const QHash<QString, QVariant> map = file.config()->productMap()->value();
    EXPECT_EQ(map.value(QStringLiteral("productClass")).toString(), QStringLiteral("tester"));
    // The key is put together from the configuration's own prefix, so the limit depends on the
    // current technique. The limit on the number of scans below has a fixed key without a
    // technique in it.
    EXPECT_EQ(map.value(file.config()->limitsPrefix() + QStringLiteral("maxFrameRate")).toInt(), 250);
    EXPECT_EQ(map.value(QStringLiteral("limits/scanQtyTotalMax")).toInt(), 8);
    // A product without a description gives an empty map, not the entries of the product before.
    // The map follows the product leaf within the same transaction, without a commit in between.
    file.config()->productId()->setValue(QStringLiteral("unknown"));
    EXPECT_TRUE(file.config()->productMap()->value().isEmpty());
}

TEST_F(ConfigRoot, OldDocumentsGetTheDefaultProductAndTheirClasses)
{
    File file(nullptr, QStringLiteral("p.utcfg"), QStringLiteral("testprobe"));
    Transaction guard;
    config::Config* config = file.config();
    // Three things make this document old: it has no "ver" attribute, it has no product, and its
    // probe and scan carry class names that are no longer the names of the classes created for
    // them.
    restoreEdited(config, [](QDomElement& root) {
        root.removeAttribute(QStringLiteral("ver"));
        root.removeChild(root.firstChildElement(QStringLiteral("productId")));
        QDomElement probe = root.firstChildElement(QStringLiteral("probes")).firstChildElement();
        probe.setAttribute(QStringLiteral("class"), QStringLiteral("config::ProbeMonoRound"));
        QDomElement scan = root.firstChildElement(QStringLiteral("scans")).firstChildElement();
        scan.setAttribute(QStringLiteral("class"), QStringLiteral("config::Scan"));
    });
    // The configuration held "testprobe" before the restore, yet ends with the default product. A
    // document without version and product does not keep the held one; compare the product default
    // test below, where the version stays in the document and the held product survives.
    EXPECT_EQ(config->productId()->value().value(), QStringLiteral("mirel1664"));
    ASSERT_EQ(config->probes()->count(), 1);
    EXPECT_TRUE(dynamic_cast<config::ProbeMonoCircular*>(config->probes()->at(0)));
    EXPECT_TRUE(dynamic_cast<config::SScan*>(config->scans()->at(0)));
    // A single-element probe beside a sectorial scan: both techniques.
    EXPECT_EQ(config->paut()->value().value(), enums::PAUT::PAandUT);

    config->productId()->setValue(QStringLiteral("testprobe"));
    // Only the version is taken out here. The product element is still in the document, so its
    // value wins over the default that a document without version would otherwise get.
    restoreEdited(config, [](QDomElement& root) { root.removeAttribute(QStringLiteral("ver")); });
    EXPECT_EQ(config->productId()->value().value(), QStringLiteral("testprobe"));
}

// A configuration made for another product starts with that product; its
// default stays the first product, and a document without a product keeps
// the product the configuration holds.
TEST_F(ConfigRoot, TheProductDefaultIsTheSameForEveryConfiguration)
{
    File made(nullptr, QStringLiteral("p.utcfg"), QStringLiteral("testprobe"));
    File plain(nullptr, QStringLiteral("q.utcfg"), QString());
    Transaction guard;
    // The default has to be the same for both files even though one was made for "testprobe". A
    // default that followed the constructor argument would differ between configurations.
    for (File* file : {&made, &plain})
        EXPECT_EQ(file->config()->productId()->defaultValue().value(), QStringLiteral("mirel1664"));
    EXPECT_EQ(made.config()->productId()->value().value(), QStringLiteral("testprobe"));
    EXPECT_EQ(plain.config()->productId()->value().value(), QStringLiteral("mirel1664"));

    const auto withoutProduct = [](QDomElement& root) {
        root.removeChild(root.firstChildElement(QStringLiteral("productId")));
    };
    restoreEdited(made.config(), withoutProduct);
    EXPECT_EQ(made.config()->productId()->value().value(), QStringLiteral("testprobe"));
    // The product map is read as well, to show that the description still belongs to the kept
    // product after the restore and not only the product's name.
    EXPECT_EQ(made.config()->productMap()->value().value(QStringLiteral("productClass")).toString(),
              QStringLiteral("tester"));
    restoreEdited(plain.config(), withoutProduct);
    EXPECT_EQ(plain.config()->productId()->value().value(), QStringLiteral("mirel1664"));
}

TEST_F(ConfigRoot, LeavingStopNeedsAValidConfiguration)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    config::Config* config = file->config();
    {
        Transaction guard; // stopped: committed without validation
        // A negative thickness is the invalid value the later steps rely on. It can be stored only
        // because the state is Stop while this transaction commits.
        config->part()->thickness()->setValue(-5.0);
    }
    // The same refusal is worded differently for acquisition and analysis, so each case sets the
    // analysis flag and expects the prefix that goes with it.
    struct Case { bool analysis; const char* prefix; };
    const Case cases[] = {{false, "Cannot start acquisition: "}, {true, "Cannot start analysis: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        {
            Transaction guard;
            config->analysis()->setValue(c.analysis);
            config->userState()->setValue(enums::UserState::Play);
            QString reason(QLatin1String(""));
            // checkValue answers 0 for a refused state and fills in the reason; the change back to
            // Stop at the end of the test answers 2. The reason must also be longer than its
            // prefix, so that a cause follows the wording.
            EXPECT_EQ(config->userState()->checkValue(reason), 0);
            EXPECT_TRUE(reason.startsWith(QLatin1String(c.prefix))) << reason.toStdString();
            EXPECT_GT(reason.size(), int(qstrlen(c.prefix)));
        }
        // A new transaction is needed to see the outcome, since the one above ends with the inner
        // scope. The state is back at Stop, while the thickness of -5.0 remains because an earlier
        // transaction had already committed it.
        Transaction guard;
        EXPECT_EQ(config->userState()->value().value(), enums::UserState::Stop);
        EXPECT_DOUBLE_EQ(config->part()->thickness()->value().value(), -5.0);
    }
    {
        Transaction guard;
        config->analysis()->setValue(false);
        // The corrected thickness and the change to Play go into one transaction. The check judges
        // the values as they stand together, so the start succeeds although the committed
        // thickness was still invalid before.
        config->part()->thickness()->setValue(10.0);
        config->userState()->setValue(enums::UserState::Play);
    }
    {
        Transaction guard; // playing: validated, refused
        EXPECT_EQ(config->userState()->value().value(), enums::UserState::Play);
        config->part()->thickness()->setValue(-5.0);
    }
    Transaction guard;
    // The refused transaction is undone as a whole, so the thickness returns to the last committed
    // 10.0. While stopped, the same -5.0 was accepted.
    EXPECT_DOUBLE_EQ(config->part()->thickness()->value().value(), 10.0);
    config->userState()->setValue(enums::UserState::Stop);
    QString reason(QLatin1String(""));
    EXPECT_EQ(config->userState()->checkValue(reason), 2);
}

TEST_F(ConfigRoot, ClassesAreRegisteredUnderTheirNamesAndOlderOnes)
{
    // `name` is what a document may carry and `created` the class that results. Where they differ,
    // the name is an older alias: "config::ProbeMonoSquare" creates a ProbeMono and "config::Scan"
    // an SScan. Removing an alias makes documents with that name unreadable as before.
    struct Case { const char* name; const char* created; };
    const Case probes[] = {{"config::Probe1d", "config::Probe1d"},
                           {"config::ProbeMono", "config::ProbeMono"},
                           {"config::ProbeMonoCircular", "config::ProbeMonoCircular"},
                           {"config::ProbeMonoSquare", "config::ProbeMono"},
                           {"config::ProbeMonoRound", "config::ProbeMonoCircular"}};
    const Case scans[] = {{"config::SScan", "config::SScan"},
                          {"config::LScan", "config::LScan"},
                          {"config::Conventional", "config::Conventional"},
                          {"config::TOFD", "config::TOFD"},
                          {"config::Scan", "config::SScan"}};
    File* file = addFile(QStringLiteral("classes.utcfg"));
    Transaction guard;
    auto check = [](param::Factory* factory, const Case& c) {
        SCOPED_TRACE(c.name);
        // The instance is created without a parent, so nothing else owns it and the unique_ptr has
        // to delete it at the end of the check.
        std::unique_ptr<param::Param> made(factory->newInstance(nullptr, QStringLiteral("x"), QLatin1String(c.name)));
        EXPECT_EQ(made->className(), QLatin1String(c.created));
    };
    for (const Case& c : probes)
        check(param::FactoryT<config::Probe>::instance(), c);
    // A scan is built inside a configuration, in its list.
    int n = 0;
    for (const Case& c : scans) {
        SCOPED_TRACE(c.name);
        param::Param* made =
            file->config()->scans()->addNamedChild(QStringLiteral("x%1").arg(++n), QLatin1String(c.name));
        EXPECT_EQ(made->className(), QLatin1String(c.created));
        // Taking the scan out again keeps the list at its starting size for the next class, so the
        // number of scans never adds up over the cases.
        file->config()->scans()->removeChild(made);
    }
    check(param::FactoryT<config::Scan::DACToleranceItem>::instance(),
          {"config::Scan::DACToleranceItem", "config::Scan::DACToleranceItem"});
    check(param::FactoryT<config::Scan::DGSToleranceItem>::instance(),
          {"config::Scan::DGSToleranceItem", "config::Scan::DGSToleranceItem"});
    check(param::FactoryT<config::ReferenceAScan>::instance(), {"config::ReferenceAScan", "config::ReferenceAScan"});
    check(param::FactoryT<File>::instance(), {"config::File", "config::File"});
    config::registerClasses(); // a second call registers nothing twice
}

// The two summary outputs are named without their namespace: so a debug
// document, the form drag data carries, writes them.
TEST_F(ConfigRoot, SummaryOutputsAnswerTheirOwnClassNames)
{
    File* file = addFile(QStringLiteral("outputs.utcfg"));
    Transaction guard;
    config::Config* config = file->config();
    const struct {
        param::Param* output;
        const char* name;
        QString baseTag;
    } cases[] = {
        {config->paut(), "PAUT", param::LeafOutput<enums::PAUT::Value>::staticClassTag()},
        {config->fullAperturePrAvailable(), "FullAperturePrAvailable",
         param::LeafOutput<BaseType<bool>>::staticClassTag()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.output->className(), QLatin1String(c.name));
        // The class tag is the tag of the leaf output the class derives from, followed by its own
        // name in square brackets, for example the base tag and "[PAUT]".
        EXPECT_EQ(c.output->classTag(), c.baseTag + QLatin1Char('[') + QLatin1String(c.name) + QLatin1Char(']'));
        const param::ParamDoc doc(c.output, param::ParamDoc::debug);
        EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("class")), QLatin1String(c.name));
    }
}

TEST_F(ConfigRoot, ShutDownClosesTheFilesLastFirst)
{
    QStringList order;
    for (const char* name : {"1.utcfg", "2.utcfg", "3.utcfg"}) {
        File* file = addFile(QLatin1String(name));
        // The name is captured by value because the loop variable is gone by the time the file is
        // destroyed. The list is captured by reference and must outlive deInit(), which is where
        // the files go.
        QObject::connect(file, &QObject::destroyed, [&order, name] { order << QLatin1String(name); });
    }
    config::deInit();
    EXPECT_THAT(order, ElementsAre("3.utcfg", "2.utcfg", "1.utcfg")) << order.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(files()->count(), 0);
}

// Follows the separate flags for configuration and layout and the combined one. Each step reads
// its flags in a new transaction, after the change before it has been committed.
TEST_F(ConfigRoot, ModifiedFlagsFollowDiskLayoutAndUndo)
{
    File alone(nullptr, QStringLiteral("alone.utcfg"));
    {
        Transaction guard;
        EXPECT_TRUE(alone.configIsModified()->value().value()); // no file on disk
    }
    File* file = addFile(QStringLiteral("a.utcfg"));
    {
        Transaction guard;
        file->saveAs(path(QStringLiteral("a.utcfg")), true);
    }
    {
        Transaction guard;
        EXPECT_FALSE(file->configIsModified()->value().value());
        EXPECT_FALSE(file->isModified()->value().value());
        file->config()->part()->thickness()->setValue(30.0);
    }
    {
        Transaction guard;
        EXPECT_TRUE(file->configIsModified()->value().value());
        file->layout()->setValue("<l/>");
    }
    {
        Transaction guard;
        EXPECT_TRUE(file->layoutIsModified()->value().value());
        // Undo is asked for the configuration's branch only. The layout change is the newer one,
        // but it lies outside that branch, so the thickness goes back and the layout stays as set.
        EXPECT_TRUE(param::Transaction::undoLastOnBranch(*file->config()));
    }
    {
        Transaction guard;
        EXPECT_FALSE(file->configIsModified()->value().value());
        EXPECT_TRUE(file->isModified()->value().value()); // the layout stays changed until a save
        file->save();
        EXPECT_FALSE(file->isModified()->value().value());
    }
    // Nothing in the file object changes here. Removing the file on disk is enough to make it
    // count as modified, since its contents are then stored nowhere.
    QFile::remove(path(QStringLiteral("a.utcfg")));
    Transaction guard;
    EXPECT_TRUE(file->isModified()->value().value());
}
