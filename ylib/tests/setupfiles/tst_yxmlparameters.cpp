// The XML file layer and the two-level parameter documents.
#include "setupfilestest.h"

#include "ylib/yparameterint.h"
#include "ylib/yxmlparameters.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace setupfiles;
using ::testing::ElementsAre;

namespace {

// Two integer keys in groups "Group" under the root "Root".
class TwoKeys : public YXmlParameters
{
public:
    // The names are registered here because a virtual call made in the base constructor would not
    // reach this class's override.
    TwoKeys()
        : YXmlParameters(QStringLiteral("Root"), QStringLiteral("Group"))
    {
        registerNames();
    }
    void registerNames() override
    {
        // Names must be in upper case: the parser converts the name it reads to upper case before
        // the lookup, so a key registered in lower case would never match.
        mNames.insert(QStringLiteral("ALPHA"), 0);
        mNames.insert(QStringLiteral("BETA"), 1);
    }
    void createParameters(Group& group) override
    {
        // The numbers must agree with those in registerNames, which lead from a name to the
        // parameter stored here. A new parameter holds 0 until a value is read.
        group.insert(0, new YParameterInt(QStringLiteral("ALPHA")));
        group.insert(1, new YParameterInt(QStringLiteral("BETA")));
    }
    // The value of a key in a group; -1 when the group does not exist.
    int value(const QString& group, int key) const
    {
        // Without this check a missing group would give an empty one, and the lookup of the key in
        // it a null pointer.
        if (!mGroups.contains(group))
            return -1;
        // The cast is valid because createParameters puts nothing but integer parameters into a
        // group.
        return static_cast<const YParameterInt*>(mGroups.value(group).value(key))->value();
    }
    QStringList groups() const { return mGroups.keys(); }
};

struct Parsed
{
    bool result;
    QStringList log;
};

Parsed parse(TwoKeys& keys, const char* xml)
{
    // Loading stands outside the log capture, so the log holds only what parseXml reports. A
    // malformed text throws here and never reaches parseXml.
    keys.loadFromByteArray(QByteArray(xml));
    Parsed parsed { false, {} };
    parsed.log = logTexts([&] { parsed.result = keys.parseXml(); });
    return parsed;
}

TEST(YXmlParameters, RootTagIsComparedWithoutLetterCase)
{
    TwoKeys keys;
    const Parsed p = parse(keys, "<ROOT><group name=\"a\"><parameter name=\"ALPHA\"><int>3</int></parameter>"
                                 "</group></ROOT>");
    EXPECT_TRUE(p.result);
    EXPECT_TRUE(p.log.isEmpty()) << p.log.join('\n').toStdString();
    EXPECT_EQ(keys.value("a", 0), 3);

    TwoKeys other;
    const Parsed wrong = parse(other, "<Other><Group name=\"a\"/></Other>");
    EXPECT_FALSE(wrong.result);
    // The message names the root tag that was expected, not the one found.
    EXPECT_THAT(wrong.log, ElementsAre(boxLog("Wrong top-level tag in the XML file : Root")));
    EXPECT_TRUE(other.groups().isEmpty());
}

TEST(YXmlParameters, GroupsAreReadPastDuplicatesCommentsAndStrangers)
{
    TwoKeys keys;
    const Parsed dup = parse(keys, "<Root><!-- first --><Group name=\"a\"><parameter name=\"ALPHA\"><int>1</int>"
                                   "</parameter></Group>\n<Group name=\"a\"><parameter name=\"ALPHA\"><int>2</int>"
                                   "</parameter></Group></Root>");
    // A repeated group name is logged but does not make the result false, and the group read first
    // keeps its value of 1.
    EXPECT_TRUE(dup.result);
    EXPECT_THAT(dup.log, ElementsAre("An element named \"a\" already exists. Skipping..."));
    EXPECT_EQ(keys.value("a", 0), 1);

    // Groups only ever add up: a second document adds new names.
    const Parsed strangers = parse(keys, "<Root><Group><parameter name=\"ALPHA\"><int>7</int></parameter></Group>"
                                         "<Other name=\"x\"/><Group name=\"b\"><parameter name=\"BETA\"><int>5</int>"
                                         "</parameter></Group></Root>");
    // This document has a group without a name and a foreign tag. The result is false and nothing
    // is logged, yet group "b" behind them is still read, so false does not mean that nothing was
    // stored.
    EXPECT_FALSE(strangers.result);
    EXPECT_TRUE(strangers.log.isEmpty());
    EXPECT_EQ(keys.groups(), QStringList({ "a", "b" }));
    // The group from the first document keeps its value, as the second parse does not clear what
    // is already there.
    EXPECT_EQ(keys.value("a", 0), 1);
    EXPECT_EQ(keys.value("b", 1), 5);
}

TEST(YXmlParameters, ParametersAreMatchedByUpperCaseName)
{
    TwoKeys keys;
    // The tag of a parameter element is not checked, only its name attribute: "anytag" sets BETA.
    // Names are matched in any letter case, so "beta" and "Alpha" both find their keys.
    const Parsed p = parse(keys, "<Root><Group name=\"a\">\n"
                                 "<parameter><int>9</int></parameter>\n"      // line 2: no name
                                 "<!-- skipped -->\n"
                                 "<anytag name=\"beta\"><int>4</int></anytag>\n"
                                 "<parameter name=\"gamma\"><int>1</int></parameter>\n"
                                 "<parameter name=\"Alpha\"><int>6</int></parameter>\n"
                                 "</Group></Root>");
    // The nameless element causes the false result; the unknown "gamma" would not, as the last
    // check of this test shows.
    EXPECT_FALSE(p.result);
    // The unknown name is reported twice, once plainly and once in the form boxLog builds.
    EXPECT_THAT(p.log, ElementsAre("Element on line 2 is missing the \"name\" attribute.",
                                   "gamma is an unknown parameter. toplevel = Root",
                                   boxLog("gamma is an unknown parameter. toplevel = Root")));
    EXPECT_EQ(keys.value("a", 0), 6);
    EXPECT_EQ(keys.value("a", 1), 4);

    // An unknown name alone does not fail the read.
    TwoKeys unknown;
    EXPECT_TRUE(parse(unknown, "<Root><Group name=\"a\"><parameter name=\"X\"/></Group></Root>").result);
}

TEST(YXmlParameters, UnreadableValuesLogTheirLineAndKeepTheResult)
{
    TwoKeys keys;
    const Parsed p = parse(keys, "<Root><Group name=\"a\">\n"
                                 "<parameter name=\"ALPHA\">\n"
                                 "<int>12x</int></parameter>\n"       // value element on line 3
                                 "<parameter name=\"BETA\"><int>8</int></parameter>\n"
                                 "<parameter name=\"BETA\"><text>3</text></parameter>\n"
                                 "</Group></Root>");
    // A value that cannot be read is only logged; in contrast to a missing name it does not change
    // the result.
    EXPECT_TRUE(p.result);
    EXPECT_THAT(p.log, ElementsAre("Error parsing the value. Line : 3",
                                   "Error this parameter is missing the \"value\" child node. Line : 5"));
    // The text "12x" is refused as a whole and not read as 12, so the parameter keeps its initial
    // 0.
    EXPECT_EQ(keys.value("a", 0), 0);
    // The second BETA has no int child, so the 8 read before it stays.
    EXPECT_EQ(keys.value("a", 1), 8);
}

TEST(YXmlParameters, BuildXmlWritesGroupsAndKeysInOrder)
{
    TwoKeys keys;
    // Group "b" comes first and both groups leave out keys, so that the order and the defaults in
    // the output can be told apart from the input.
    parse(keys, "<Root><Group name=\"b\"><parameter name=\"BETA\"><int>-2</int></parameter></Group>"
                "<Group name=\"a\"/></Root>");
    keys.buildXml();
    // The document type takes the group's tag, not the root's.
    EXPECT_EQ(keys.document().doctype().name(), QStringLiteral("Group"));
    // Groups are written sorted by name, so "a" comes before "b", and a key absent from the input
    // is written with its value of 0. Each level is indented by one blank.
    EXPECT_EQ(QString::fromUtf8(keys.toByteArray()),
              QStringLiteral("<!DOCTYPE Group>\n<Root>\n"
                             " <Group name=\"a\">\n"
                             "  <parameter name=\"ALPHA\">\n   <int>0</int>\n  </parameter>\n"
                             "  <parameter name=\"BETA\">\n   <int>0</int>\n  </parameter>\n"
                             " </Group>\n"
                             " <Group name=\"b\">\n"
                             "  <parameter name=\"ALPHA\">\n   <int>0</int>\n  </parameter>\n"
                             "  <parameter name=\"BETA\">\n   <int>-2</int>\n  </parameter>\n"
                             " </Group>\n</Root>\n"));
}

TEST(YXmlParser, FailedReadsLeaveTheDocumentAndName)
{
    QTemporaryDir dir;
    YXmlParser parser;
    EXPECT_TRUE(parser.fileName().isNull());
    const QString good = writeFile(QDir(dir.path()), "good.xml", "<a><b/></a>");
    // The file is handed over unopened: load opens it and closes it again, after a failure too, as
    // the isOpen checks show.
    QFile goodFile(good);
    parser.load(goodFile);
    EXPECT_EQ(parser.fileName(), good);
    EXPECT_FALSE(goodFile.isOpen());

    QFile missing(dir.filePath("missing.xml"));
    const QString text = thrownMessage([&] { parser.load(missing); });
    EXPECT_EQ(text, QStringLiteral("Cannot open file %1:\nNo such file or directory").arg(missing.fileName()));
    EXPECT_FALSE(missing.isOpen());

    QFile broken(writeFile(QDir(dir.path()), "broken.xml", "<a><b></a>"));
    // The closing tag does not match the open one. The column is left out of the comparison, since
    // only the line is fixed here.
    EXPECT_THAT(thrownMessage([&] { parser.load(broken); }).toStdString(),
                ::testing::StartsWith("Parse error at line 1, \n column "));
    EXPECT_FALSE(broken.isOpen());
    EXPECT_THROW(parser.loadFromByteArray("<a"), zel::Exception);

    // Three failed reads lie between this check and the good one, and neither the content nor the
    // name may have changed.
    EXPECT_EQ(parser.document().documentElement().tagName(), QStringLiteral("a"));
    EXPECT_EQ(parser.fileName(), good);

    parser.loadFromByteArray("<c/>");
    // Bytes have no file, so the name becomes empty but not null. A null name is left to a parser
    // that has not loaded anything, as checked at the start of this test.
    EXPECT_FALSE(parser.fileName().isNull());
    EXPECT_TRUE(parser.fileName().isEmpty());
    EXPECT_EQ(parser.doc().documentElement().tagName(), QStringLiteral("c"));
}

TEST(YXmlParser, SaveWritesUtf8AndKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    YXmlParser parser;
    parser.setContent(QStringLiteral("<a t=\"\u00b5s \u00b0\"><b/></a>").toUtf8());
    QFile target(dir.filePath("out.xml"));
    parser.save(target);
    EXPECT_EQ(parser.fileName(), target.fileName());
    // The file has UTF-8 bytes, four blanks for each level and a line break at the end.
    EXPECT_EQ(readFile(target.fileName()),
              QStringLiteral("<a t=\"\u00b5s \u00b0\">\n    <b/>\n</a>\n").toUtf8());

    // A name at the system's length limit saves over the old file: the copy
    // written beside it takes a name that fits.
    const QString longName = dir.filePath(QString(255 - 4, QLatin1Char('x')) + QStringLiteral(".xml"));
    // The name is 251 letters plus the four of ".xml", 255 in all. The old content has to exist
    // first, so that the save replaces a file and does not merely create one.
    writeFile(QDir(dir.path()), QFileInfo(longName).fileName(), "old bytes");
    YXmlParser other;
    other.loadFromByteArray("<new/>");
    QFile longFile(longName);
    // An empty text means that save did not throw; comparing the text shows the reason if it did.
    EXPECT_EQ(thrownMessage([&] { other.save(longFile); }), QString());
    EXPECT_EQ(readFile(longName), QByteArray("<new/>\n"));
    EXPECT_EQ(other.fileName(), longName);

    QFile noFolder(dir.filePath("missing/out.xml"));
    // A failed save must not leave a file behind either, which the next check confirms.
    EXPECT_THROW(other.save(noFolder), zel::Exception);
    EXPECT_FALSE(QFile::exists(noFolder.fileName()));
}

} // namespace

namespace {

TEST(YXmlParser, RefusesDocumentsNestedTooDeeply)
{
    // A depth of 2 gives <a><a></a></a>: well-formed at any depth, so a refusal can only be due to
    // the nesting.
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    YXmlParser parser;
    // The limit itself is still allowed; the first depth refused is one above it.
    parser.loadFromByteArray(nested(YXmlParser::maxDepth));
    EXPECT_EQ(parser.document().documentElement().tagName(), QStringLiteral("a"));

    // One level too many checks the exact limit. The very deep document must end in the same
    // ordinary exception, so the reader has to stop at the limit and not descend through all
    // levels first.
    for (const int depth : { YXmlParser::maxDepth + 1, 100000 }) {
        SCOPED_TRACE(depth);
        EXPECT_THAT(thrownMessage([&] { parser.loadFromByteArray(nested(depth)); }).toStdString(),
                    ::testing::StartsWith("Parse error at line 1, \n column "));
    }
    // The document accepted at the limit is still in place after both refusals.
    EXPECT_EQ(parser.document().documentElement().tagName(), QStringLiteral("a"));
}

} // namespace
