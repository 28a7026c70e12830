// Parameter XML documents: roles, attributes, loading, saving, comparison.
#include "testparams.h"

#include "paramsys/paramdoc.h"

#include "enums/enumregistry.h"
#include "ylib/versioncheckscope.h"
#include "ylib/versionexception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

using namespace zel::param;
using test::TestLeaf;
using test::TypedParam;
using ::testing::HasSubstr;

namespace {

// Checks parameter XML documents against a small tree: what each role writes, what a restore reads
// back, and how versions, broken files and bad names are reported. Expected documents are short
// XML literals that go through parsed() and are compared by structure, so layout and attribute
// order do not matter. The fixture's tree is the shared state: a document is saved from cfg,
// leaves are changed, and a restore must bring them back or leave them alone. The tree is built,
// changed and restored under a Transaction guard.
ParamDoc parsed(const char* text)
{
    ParamDoc doc;
    doc.parse(QByteArray(text));
    return doc;
}

// cfg
//   gain (leaf 3, trIndex, widget properties 95, hidden)
//   empty (plain group without leaves)
//   v2 (plain, format version 2)
//   list (empty list)
//   items (list) / item (plain, under a list)
//   off (leaf, not applicable)
class DocTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One transaction covers the whole build and ends with SetUp(), so the tests start from
        // committed values such as gain at 3.
        Transaction guard;
        top = std::make_unique<Param>(nullptr, QStringLiteral("top"));
        cfg = new Param(top.get(), QStringLiteral("cfg"));
        gain = new TestLeaf(cfg, QStringLiteral("gain"), 3);
        gain->setTrIndex(QStringLiteral("gainKey"));
        // WP_ALWAYS_ENABLED combines several flags: the extended document below writes it as six
        // single names followed by its own.
        gain->setWidgetProperties(Param::WidgetProps(Param::WP_ALWAYS_ENABLED));
        gain->setShown(false);
        empty = new Param(cfg, QStringLiteral("empty"));
        new TypedParam(cfg, QStringLiteral("v2"), Param::NONE, 2);
        new TypedParam(cfg, QStringLiteral("list"), Param::LIST);
        auto* items = new TypedParam(cfg, QStringLiteral("items"), Param::LIST);
        new Param(items, QStringLiteral("item"));
        auto* off = new TestLeaf(cfg, QStringLiteral("off"), 1);
        // Keeps the leaf out of the normal document, while the debug document still writes it.
        off->applicable = false;
        inside = new Param(cfg, QStringLiteral("inside"));
        outside = new Param(top.get(), QStringLiteral("outside"));
        // gain gets one dependent under cfg and one beside it, so the tests can tell a dependent
        // within the saved branch from one beyond it.
        inside->addDependency(gain);
        outside->addDependency(gain);
    }
    void TearDown() override
    {
        Transaction guard;
        top.reset();
    }

    // Holds the root; the plain pointers below lead into its tree and must not be used once
    // TearDown() has reset it.
    std::unique_ptr<Param> top;
    Param* cfg = nullptr;
    TestLeaf* gain = nullptr;
    Param* empty = nullptr;
    Param* inside = nullptr;
    Param* outside = nullptr;
};

// Formats an address as the documents do in addr and dependentsAddr: hexadecimal digits without a
// 0x prefix.
QString hex(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p), 16);
}

} // namespace

TEST_F(DocTest, NormalAndExtendedRoles)
{
    const ParamDoc normal(cfg, ParamDoc::normal);
    EXPECT_EQ(normal.doctype().name(), QStringLiteral("BrivanthParameters"));
    // With no stamp passed in, the document takes that of the branch. RoleTextsAndRegistration
    // passes 42 and gets it back.
    EXPECT_EQ(normal.stamp(), cfg->lastChangeStamp(true, true));
    EXPECT_EQ(normal.root(), cfg);
    // Plain groups without leaves (empty, v2, inside) are left out. An empty list is written all
    // the same, and so is a plain item directly under a list.
    EXPECT_TRUE(normal == parsed("<cfg><gain leafValue='3'/><list/><items><item/></items></cfg>"))
        << normal.toString().toStdString();

    const ParamDoc extended(cfg, ParamDoc::extended);
    // Against the normal document, the root gains docrole, gain its presentation attributes and
    // the item under the list its class. The choice of elements stays the same.
    const ParamDoc expected = parsed(
        "<cfg docrole='extended'>"
        " <gain leafValue='3' trIndex='gainKey' isShown='false' widgetProperties='WP_UNLOCKED|WP_SHORTMENU_VISIBLE|"
        "WP_PLAYMODE_ENABLED|WP_RECMODE_ENABLED|WP_PAUSEMODE_ENABLED|WP_ANALYSISMODE_ENABLED|WP_ALWAYS_ENABLED'/>"
        " <list/>"
        " <items><item class='Param'/></items>"
        "</cfg>");
    EXPECT_TRUE(extended == expected) << extended.toString().toStdString();
    EXPECT_EQ(ParamDoc::roleOf(extended), ParamDoc::extended);

    // Restoring the normal document brings the values back, inside the transaction.
    {
        Transaction guard;
        // Committed before the restore starts, so the restore has a real change to undo, from 99
        // back to 3.
        gain->setValue(99);
    }
    {
        Transaction guard;
        normal.restore(cfg);
        // Has to be asked before the guard ends; the check after the block then reads the
        // committed value.
        EXPECT_TRUE(gain->isChangedInTransaction());
    }
    EXPECT_EQ(gain->committedValue(), 3);
    EXPECT_EQ(gain->trIndex(), QStringLiteral("gainKey")); // a normal document carries no presentation
}

TEST_F(DocTest, ReplacementAndDebugRoles)
{
    const ParamDoc replacement(cfg, ParamDoc::replacement);
    const QDomElement root = replacement.documentElement();
    EXPECT_EQ(root.attribute(QStringLiteral("docrole")), QStringLiteral("replacement"));
    const QDomElement g = root.firstChildElement(QStringLiteral("gain"));
    // Only the dependent outside the saved branch is recorded.
    EXPECT_EQ(g.attribute(QStringLiteral("dependentsAddr")), hex(outside));
    // Nothing depends on empty and it has no leaves, yet this role writes it, with the attribute
    // present. The normal role drops the element.
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("empty")).hasAttribute(QStringLiteral("dependentsAddr")));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("v2")).attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_FALSE(g.hasAttribute(QStringLiteral("trIndex")));

    const ParamDoc debug(cfg, ParamDoc::debug);
    const QDomElement dg = debug.documentElement().firstChildElement(QStringLiteral("gain"));
    // The document lists the addresses in the order of their texts. Which one comes first depends
    // on where the two objects were allocated, so the expected list is sorted before it is joined.
    QStringList all = {hex(inside), hex(outside)};
    all.sort();
    EXPECT_EQ(dg.attribute(QStringLiteral("dependentsAddr")), all.join(QLatin1Char(',')));
    EXPECT_EQ(dg.attribute(QStringLiteral("addr")), hex(gain));
    EXPECT_EQ(dg.attribute(QStringLiteral("class")), QStringLiteral("Param"));
    EXPECT_EQ(dg.attribute(QStringLiteral("valid")), QStringLiteral("true"));
    EXPECT_EQ(dg.attribute(QStringLiteral("isOnDeathRow")), QStringLiteral("false"));
    EXPECT_EQ(dg.attribute(QStringLiteral("isDying")), QStringLiteral("false"));
    EXPECT_EQ(dg.attribute(QStringLiteral("dependents")), QStringLiteral("/cfg/inside,/outside"));
    EXPECT_EQ(dg.attribute(QStringLiteral("dependencies")), QString());
    EXPECT_FALSE(debug.documentElement().firstChildElement(QStringLiteral("off")).isNull());
}

TEST(ParamDoc, RoleTextsAndRegistration)
{
    EXPECT_EQ(ParamDoc::roleText(ParamDoc::debug), QStringLiteral("debug"));
    // A number that is no role gives a text that contains the number and is marked as bad, rather
    // than an empty text.
    EXPECT_EQ(ParamDoc::roleText(7), QStringLiteral("param::ParamDoc::RoleE::7(BAD)"));
    // QMetaType::type() returns 0 for a name that was not registered, so the strings below can be
    // looked up only if the registration has run.
    const int id = QMetaType::type("zel::param::ParamDoc::RoleE");
    ASSERT_NE(id, 0);
    ASSERT_NE(zel::enums::registeredStrings(id), nullptr);
    EXPECT_EQ(zel::enums::registeredStrings(id)->at(3), QStringLiteral("replacement"));

    struct Case
    {
        const char* text;
        ParamDoc::RoleE role;
    };
    // A missing and an empty docrole both mean normal. The match is case-sensitive, so Extended
    // with a capital is unknown and not extended.
    const Case cases[] = {{"<a/>", ParamDoc::normal},
                          {"<a docrole=''/>", ParamDoc::normal},
                          {"<a docrole='extended'/>", ParamDoc::extended},
                          {"<a docrole='Extended'/>", ParamDoc::unknown},
                          {"<a docrole='debug'/>", ParamDoc::debug}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsed(c.text).role(), c.role);
    }
    const ParamDoc none(nullptr, ParamDoc::normal, 42);
    EXPECT_TRUE(none.documentElement().isNull());
    EXPECT_EQ(none.stamp(), 42u);
}

TEST(ParamDoc, StructuralComparison)
{
    // Attribute order and whitespace between elements do not count. The lines below show what
    // does: attribute values, extra attributes, the order of the elements and their text.
    EXPECT_TRUE(parsed("<a x='1' y='2'><b/></a>") == parsed("<a y='2' x='1'>\n   <b/>\n</a>"));
    EXPECT_FALSE(parsed("<a x='1'/>") == parsed("<a x='2'/>"));
    EXPECT_FALSE(parsed("<a x='1'/>") == parsed("<a x='1' y='1'/>"));
    EXPECT_FALSE(parsed("<a><b/><c/></a>") == parsed("<a><c/><b/></a>"));
    EXPECT_FALSE(parsed("<a>text</a>") == parsed("<a>other</a>"));
    ParamDoc doc = parsed("<a x='1' y='2'><b x='3' z='4'/></a>");
    // Works on the whole document and not just the root: x goes from both a and b, and z from b.
    doc.removeAttributes({QStringLiteral("x"), QStringLiteral("z")});
    EXPECT_TRUE(doc == parsed("<a y='2'><b/></a>"));
}

TEST_F(DocTest, ExtendedLoadRestoresPresentationAndNormalLoadDoesNot)
{
    Transaction guard;
    parsed("<cfg docrole='Extended'><gain leafValue='5'/></cfg>").restore(cfg);
    // An unknown role does not stop the load: the leaf value is taken all the same.
    EXPECT_EQ(gain->value(), 5);
    EXPECT_EQ(gain->trIndex(), QStringLiteral("gainKey")); // unknown role: presentation ignored
    EXPECT_FALSE(gain->isShown());

    // Spaces around the bars are accepted and the unknown WP_BOGUS is dropped, which leaves the
    // two known flags. The element has no trIndex and no isShown, so both go to their defaults.
    parsed("<cfg docrole='extended'><gain widgetProperties='WP_UNLOCKED | WP_BOGUS|WP_ACTION'/></cfg>").restore(cfg);
    EXPECT_TRUE(gain->trIndex().isNull()); // absent: cleared
    EXPECT_TRUE(gain->isShown());          // absent: shown
    EXPECT_EQ(int(gain->widgetProperties()), Param::WP_UNLOCKED | Param::WP_ACTION);

    gain->setWidgetProperties(Param::WidgetProps(95));
    const ParamDoc with95(cfg, ParamDoc::extended);
    // Clears the flags after saving, so only the restore can bring 95 back.
    gain->setWidgetProperties(Param::WidgetProps());
    with95.restore(cfg);
    EXPECT_EQ(int(gain->widgetProperties()), 95);
    // 28 has three bits set. They come out as three single names, followed by the name of the
    // combination they complete.
    EXPECT_EQ(Param::widgetPropertiesText(28),
              QStringLiteral("WP_PLAYMODE_ENABLED|WP_RECMODE_ENABLED|WP_PAUSEMODE_ENABLED|WP_ALL_LIVEMODES_ENABLED"));
    EXPECT_EQ(Param::widgetPropertiesFromText(QStringLiteral("WP_NOTHING")), 0);
}

TEST_F(DocTest, VersionsAreCheckedPerChild)
{
    Transaction guard;
    // Older (no "ver") into version 2 passes unless older files are refused.
    EXPECT_NO_THROW(parsed("<cfg><v2/></cfg>").restore(cfg));
    {
        // The stricter rule holds as long as this object lives, so the document that has just
        // passed now throws.
        zel::VersionCheckScope strict(true);
        EXPECT_THROW(parsed("<cfg><v2/></cfg>").restore(cfg), zel::VersionException);
    }
    try {
        // A version above the parameter's own 2 is refused even without the strict scope, and the
        // message gives the path of the parameter concerned.
        parsed("<cfg><v2 ver='3'/></cfg>").restore(cfg);
        FAIL();
    } catch (const zel::VersionException& e) {
        EXPECT_EQ(e.severity(), 4);
        EXPECT_THAT(e.message().toStdString(), HasSubstr("/cfg/v2"));
    }
    // A version that is not a number falls back to 1 with a warning instead of a throw; stderr is
    // captured to see the warning.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Param::xmlVersionOf(parsed("<a ver='x'/>").documentElement()), 1u);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not resolve version attribute of DOM element"));
    // Elements without a parameter are ignored; a parameter without element keeps its state.
    parsed("<cfg><nobody leafValue='9'/></cfg>").restore(cfg);
    EXPECT_EQ(gain->value(), 3);
}

TEST_F(DocTest, DependentsAddressesOnlyFromLiveReplacementDocuments)
{
    Transaction guard;
    // A second branch with a gain of its own gives the dependents a new parameter to move to.
    auto* replacementTarget = new Param(top.get(), QStringLiteral("cfg2"));
    new TestLeaf(replacementTarget, QStringLiteral("gain"));
    const ParamDoc replacement(cfg, ParamDoc::replacement);

    // Read back from bytes (a file, a setting, a drag): the addresses are ignored.
    ParamDoc fromBytes;
    // Both documents hold the same text, so only their origin can decide. An address read from
    // bytes may stem from another run, where it meant a different object.
    fromBytes.parse(replacement.toByteArray());
    fromBytes.restore(replacementTarget);
    Param* newGain = (*replacementTarget)[QStringLiteral("gain")];
    EXPECT_TRUE(newGain->dependentSet().isEmpty());

    // A document saved here from the live branch: the outside dependent follows.
    replacement.restore(replacementTarget);
    EXPECT_EQ(newGain->dependentSet(), QList<Param*>{outside});

    // An address that designates nothing alive is ignored even then.
    ParamDoc forged(replacementTarget, ParamDoc::replacement);
    // This document was saved from a live branch, so its origin alone would let the addresses
    // through. The two hexadecimal texts put in here belong to no parameter of the test.
    forged.documentElement().firstChildElement(QStringLiteral("gain")).setAttribute(
        QStringLiteral("dependentsAddr"), QStringLiteral("10,deadbeef"));
    auto* third = new Param(top.get(), QStringLiteral("third"));
    new Param(third, QStringLiteral("gain"));
    forged.restore(third);
    EXPECT_TRUE((*third)[QStringLiteral("gain")]->dependentSet().isEmpty());
}

TEST(ParamDoc, LoadAndParseFailures)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    // A name with a place marker must come through the message unchanged.
    const QString bad = dir.filePath(QStringLiteral("bad%3.xml"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a>\n<b></a>");
    }
    struct Case
    {
        QString file;
        int severity;
        QString message;
    };
    // An unusable file name gives severity 3, and a file that exists but does not parse gives 4.
    // Only the latter is also checked for a line on stderr.
    const Case cases[] = {
        {QStringLiteral(""), 3, QStringLiteral("No Parameter file specified.")},
        {missing, 3, QStringLiteral("Parameter file %1 doesn't exist.").arg(missing)},
        {dir.path(), 3, QStringLiteral("Entry %1 not a file.").arg(dir.path())},
        {bad, 4, QStringLiteral("Parameter file %1 XML parsing error: ").arg(bad)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        testing::internal::CaptureStderr();
        try {
            ParamDoc doc(c.file);
            // ADD_FAILURE records the failure and goes on, so the capture is still ended and the
            // other cases run. FAIL would leave the test at once.
            ADD_FAILURE() << "no exception";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), c.severity);
            EXPECT_THAT(e.message().toStdString(), HasSubstr(c.message.toStdString()));
        }
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.severity == 4) {
            EXPECT_THAT(err, HasSubstr((bad + QStringLiteral(":2: error: Col:")).toStdString()));
        }
    }
    try {
        ParamDoc().parse("<a><b></a>");
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 4);
        EXPECT_THAT(e.message().toStdString(), HasSubstr("ParamDoc: while parsing XML byte array, error: "));
        EXPECT_THAT(e.message().toStdString(), HasSubstr("at line:1, col:"));
    }
}

TEST_F(DocTest, SaveWritesThroughASaveFileAndChecksNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cfg.xml"));
    ParamDoc doc(cfg, ParamDoc::normal);
    ASSERT_TRUE(doc.save(file));
    const ParamDoc back(file);
    // A document loaded through the file constructor reports unknown although the file has no
    // docrole, where parse() of such a text gives normal.
    EXPECT_EQ(back.role(), ParamDoc::unknown);
    EXPECT_TRUE(back == doc);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // Pins the written form: the doctype comes first, without an XML declaration, and children are
    // indented by one space.
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE BrivanthParameters>\n<cfg>\n <gain")) << bytes.constData();

    {
        Transaction guard;
        // XML allows no space in an element name, so writing this branch as it is would give a
        // file that cannot be read back.
        new TestLeaf(cfg, QStringLiteral("bad name"), 1);
    }
    ParamDoc invalid(cfg, ParamDoc::normal);
    try {
        // save() reports failure in two ways: a bad name throws, while a path it cannot write to,
        // or an empty one, returns false as checked below.
        invalid.save(file);
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_THAT(e.message().toStdString(), HasSubstr("\"bad name\""));
        EXPECT_THAT(e.message().toStdString(), HasSubstr("/cfg/bad name"));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes); // the old file is intact
    f.close();
    EXPECT_FALSE(doc.save(dir.filePath(QStringLiteral("no/such/folder/cfg.xml"))));
    EXPECT_FALSE(doc.save(QString()));

    // An underscore may start a name and a digit may not, though digits and dots are fine further
    // on.
    EXPECT_TRUE(Param::isValidElementName(QStringLiteral("_0.5_MHz")));
    EXPECT_FALSE(Param::isValidElementName(QStringLiteral("0abc")));
    EXPECT_FALSE(Param::isValidElementName(QString()));
    // The double slash is accepted in a path, although an empty name on its own is refused above.
    EXPECT_TRUE(Param::isValidPath(QStringLiteral("/files/_0.5_MHz//x")));
    EXPECT_FALSE(Param::isValidPath(QStringLiteral("/files/a b")));
}
