// Plain value parameters (ParamT, Input) and the action list.
#include "testparams.h"

#include "paramsys/actionlist.h"
#include "paramsys/paramt.h"

#include <gmock/gmock.h>

using namespace zel::param;
using ::testing::HasSubstr;

namespace {

// A stored input with its own XML form: the bytes in base64.
class BytesInput : public Input<QByteArray>
{
public:
    using Input::Input;
    // The value is taken from the attribute first, then Param loads the rest of the element. A
    // missing attribute reads as an empty string and so sets an empty array.
    void loadXml(const QDomElement& e) override
    {
        setValue(QByteArray::fromBase64(e.attribute(QStringLiteral("bytes")).toLatin1()));
        Param::loadXml(e);
    }
    QDomElement saveXml(ParamDoc& doc) const override
    {
        // The base class creates the element, and the value is added to it afterwards. Base64
        // keeps arbitrary bytes valid as attribute text: the bytes 1 and 2 become "AQI=".
        QDomElement e = Param::saveXml(doc);
        e.setAttribute(QStringLiteral("bytes"), QString::fromLatin1(value().toBase64()));
        return e;
    }
};

// layout is the parameter under test, watcher depends on it and shows whether dependents are
// notified, and blocker is used to make a transaction fail on purpose.
class ParamTTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        layout = new ParamT<QByteArray>(root, QStringLiteral("layout"), QByteArray("initial"));
        watcher = new test::TestLeaf(root, QStringLiteral("watcher"));
        watcher->addDependency(layout);
        blocker = new test::TestLeaf(root, QStringLiteral("blocker"), 20);
        // The start value 20 satisfies this bound, so SetUp commits. A later setValue(0) breaks it
        // and rolls back the transaction it belongs to.
        blocker->minimum = 10;
    }
    void TearDown() override
    {
        Transaction guard;
        delete root;
    }

    Param* root = nullptr;
    ParamT<QByteArray>* layout = nullptr;
    test::TestLeaf* watcher = nullptr;
    test::TestLeaf* blocker = nullptr;
};

} // namespace

TEST_F(ParamTTest, EqualValueStillCountsAsChange)
{
    Transaction guard;
    const quint64 before = layout->changeStamp();
    // The new value is the same as the old one, yet the call reports success and moves the stamp,
    // so callers must not expect equal values to be filtered out.
    EXPECT_TRUE(layout->setValue(QByteArray("initial")));
    EXPECT_GT(layout->changeStamp(), before);
    EXPECT_TRUE(layout->isAffected());
    EXPECT_TRUE(watcher->isAffected()) << "dependents are notified";
}

// The value is saved at the first change in a transaction. After "one" and "two" the rollback
// gives "initial", not the intermediate "one".
TEST_F(ParamTTest, RollbackRestoresTheValueBeforeTheFirstChange)
{
    {
        Transaction guard;
        layout->setValue(QByteArray("one"));
        layout->setValue(QByteArray("two"));
        blocker->setValue(0); // invalid: rolls back
    }
    {
        Transaction guard;
        EXPECT_EQ(layout->value(), QByteArray("initial"));
    }
    // Outside a transaction the change is committed when setValue returns.
    EXPECT_TRUE(layout->setValue(QByteArray("kept")));
    {
        Transaction guard;
        // Fails just this transaction. "kept" was committed earlier by its own setValue call, so
        // the rollback does not reach it.
        blocker->setValue(0);
    }
    Transaction guard;
    EXPECT_EQ(layout->value(), QByteArray("kept"));
    EXPECT_FALSE(layout->isAffected());
}

TEST_F(ParamTTest, DyingParameterRefuses)
{
    Transaction guard;
    auto* doomed = new ParamT<QByteArray>(root, QStringLiteral("doomed"), QByteArray("x"));
    doomed->die();
    // Taken after die(), so a difference later could come only from the refused setValue.
    const quint64 stamp = doomed->changeStamp();
    // The refusal is reported on stderr as well as by the return value. Fetching the captured text
    // below also ends the capture.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(doomed->setValue(QByteArray("y")));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("/doomed.setValue(...) failure: object is dying!\nBacktrace:\n"));
    EXPECT_EQ(doomed->value(), QByteArray("x"));
    EXPECT_EQ(doomed->changeStamp(), stamp);
    EXPECT_FALSE(doomed->isAffected());
    // Deleted by hand while the guard is still open, before TearDown deletes root.
    delete doomed;
}

TEST_F(ParamTTest, OnlyDebugDocumentsShowItWithoutValue)
{
    Transaction guard;
    // A child of the runtime parameter, to show that the debug document also descends below it.
    new ParamT<QByteArray>(layout, QStringLiteral("child"));
    for (ParamDoc::RoleE role : {ParamDoc::normal, ParamDoc::extended, ParamDoc::replacement}) {
        SCOPED_TRACE(int(role));
        ParamDoc doc(root, role);
        EXPECT_TRUE(doc.documentElement().firstChildElement(QStringLiteral("layout")).isNull());
    }
    ParamDoc debug(root, ParamDoc::debug);
    const QDomElement e = debug.documentElement().firstChildElement(QStringLiteral("layout"));
    ASSERT_FALSE(e.isNull());
    EXPECT_FALSE(e.hasAttribute(QStringLiteral("leafValue")));
    EXPECT_FALSE(e.firstChildElement(QStringLiteral("child")).isNull());

    // Loading never changes the value.
    layout->setValue(QByteArray("now"));
    // The debug document does contain an element for layout, so this checks that restoring from it
    // leaves the newer value alone.
    debug.restore(root);
    EXPECT_EQ(layout->value(), QByteArray("now"));
    EXPECT_EQ(layout->type(), Param::RUNTIME);
    EXPECT_FALSE(layout->isStorable());
}

TEST_F(ParamTTest, InputIsStoredInItsOwnForm)
{
    Transaction guard;
    // The length is given explicitly, so the array holds exactly these two bytes.
    auto* input = new BytesInput(root, QStringLiteral("mask"), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(input->isStorable());
    EXPECT_EQ(input->type(), Param::INPUT);
    ParamDoc doc(root, ParamDoc::normal);
    // The document was written before this change, so it still holds the two bytes and restoring
    // must bring them back.
    input->setValue(QByteArray());
    doc.restore(root);
    EXPECT_EQ(input->value(), QByteArray("\x01\x02", 2));
}

// The names are compared as fixed text, including the space in "> >" and the suffix in "128u". A
// class tag lists the chain from QObject down to the class itself.
TEST(ParamT, ClassNames)
{
    struct Case
    {
        QString actual;
        const char* expected;
    };
    const Case cases[] = {
        {ParamT<QByteArray>::staticClassName(), "param::ParamT<QByteArray>"},
        {ParamT<QVector<short>>::staticClassName(), "param::ParamT<QVector<short> >"},
        {ParamT<QFileInfo>::staticClassName(), "param::ParamT<QFileInfo>"},
        {ParamT<std::bitset<128>>::staticClassName(), "param::ParamT<std::bitset<128u> >"},
        {Input<std::bitset<128>>::staticClassName(), "param::Input<std::bitset<128u> >"},
        {ParamT<QByteArray>::staticClassTag(), "[QObject][Param][param::ParamT<QByteArray>]"},
        {Input<std::bitset<128>>::staticClassTag(),
         "[QObject][Param][param::ParamT<std::bitset<128u> >][param::Input<std::bitset<128u> >]"},
        {ActionList::staticClassName(), "param::ActionList"},
        {ActionList::staticClassTag(), "[QObject][Param][param::ParamList][param::ParamListT<param::Action>]"
                                       "[param::ActionList]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, QString::fromLatin1(c.expected));
}

TEST(ActionList, LoadingLeavesItUnchanged)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("file"));
    // Declared after root, so it is destroyed first and has left its parent by the time root goes.
    ActionList actions(&root, QStringLiteral("action"));
    EXPECT_EQ(actions.itemClassName(), QStringLiteral("param::Action"));
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("action"));
    QDomElement item = doc.createElement(QStringLiteral("a1"));
    item.setAttribute(QStringLiteral("class"), QStringLiteral("param::Action"));
    e.appendChild(item);
    // The element names an item with a valid action class, which a plain list would create; the
    // action list ignores it and stays empty.
    actions.loadXml(e);
    EXPECT_EQ(actions.count(), 0);
}
