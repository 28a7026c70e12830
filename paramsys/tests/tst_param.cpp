// The parameter tree: names, look-up, paths, dependencies, flags, signals.
#include "testparams.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdictionary.h"
#include "paramsys/system.h"
#include "paramsys/watcher.h"

#include "enums/enumregistry.h"

#include <QDataStream>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using namespace zel::param;
using test::TestLeaf;
using ::testing::HasSubstr;

namespace {

// System root with a small tree:
//   /files/a/{x, x_ui, leaf}   /files/b   /prefs
class ParamTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The System must exist before the tree is built, because files() and prefs() are taken
        // from its instance. The guard opened next covers the whole build and ends with SetUp, so
        // a test starts with the tree committed and opens its own transaction.
        System::init();
        Transaction guard;
        sys = System::instance();
        files = sys->files();
        // The order of creation matters: SpecialPathElements addresses children by index. Under
        // files, a is #0 and b is #1; under a, x is #0, x_ui is #1 and leaf is #2. Adding a child
        // in between shifts those cases.
        a = new Param(files, QStringLiteral("a"));
        x = new Param(a, QStringLiteral("x"));
        xui = new Param(a, QStringLiteral("x_ui"));
        leaf = new TestLeaf(a, QStringLiteral("leaf"));
        b = new Param(files, QStringLiteral("b"));
        prefs = sys->prefs();
    }
    // Ends the System so that the next test can call init() again. RootOfAbsolutePaths relies on
    // this too, since it expects that no System exists when it starts.
    void TearDown() override { System::deInit(); }

    // Plain pointers into the tree under the System. The fixture never deletes them, and they must
    // not be used after deInit().
    System* sys = nullptr;
    Param* files = nullptr;
    Param* a = nullptr;
    Param* x = nullptr;
    Param* xui = nullptr;
    TestLeaf* leaf = nullptr;
    Param* b = nullptr;
    Param* prefs = nullptr;
};

} // namespace

TEST(Param, NamesAndDefaults)
{
    // Declared before the parameters on the stack, so it is destroyed after them: they are made
    // and die inside the one transaction. The other tests that keep their root on the stack use
    // the same order.
    Transaction guard;
    // Null and empty names are told apart: a null name is replaced by the default name, an empty
    // one is kept as it is.
    Param nullName(nullptr, QString());
    Param emptyName(nullptr, QStringLiteral(""));
    EXPECT_EQ(nullName.objectName(), QStringLiteral("un-named_object"));
    EXPECT_TRUE(emptyName.objectName().isEmpty());

    Param p(nullptr, QStringLiteral("_inner_gain_value"));
    // Without a dictionary entry the name shown is derived from the object name: the leading
    // underscore goes and the others turn into spaces. The long, abbreviated and "plus contents"
    // forms fall back to this short one.
    EXPECT_EQ(p.uiNameShort(), QStringLiteral("inner gain value"));
    EXPECT_EQ(p.uiNameLong(), p.uiNameShort());
    EXPECT_EQ(p.uiNameAbbrev(), p.uiNameShort());
    EXPECT_EQ(p.uiNamePlusContents(), p.uiNameShort());
    // A plain Param carries no value of its own: it takes no variant, returns an invalid one and
    // is not storable. The last point matters for the stamp test further down, where it is left
    // out of the storable count.
    EXPECT_EQ(p.type(), Param::NONE);
    EXPECT_FALSE(p.isStorable());
    EXPECT_EQ(p.variantType(), 0);
    EXPECT_FALSE(p.setVariantValue(QVariant(3)));
    EXPECT_FALSE(p.variantValue().isValid());
    EXPECT_TRUE(p.typeString().isNull());
    EXPECT_EQ(p.xmlVersion(), 1u);
    EXPECT_EQ(p.className(), QStringLiteral("Param"));
    EXPECT_EQ(p.classTag(), QStringLiteral("[QObject][Param]"));
    EXPECT_TRUE(p.isShown());
    EXPECT_TRUE(p.helpString().isEmpty());

    ParamDictionary::insert(QStringLiteral("gainKey"), "Gain", "Sets the gain", "help/en/gain.html");
    // The index links the parameter to the dictionary entry, which then supplies name, help text
    // and help file together. The derived name is hidden, not overwritten, as the return to it
    // below shows.
    p.setTrIndex(QStringLiteral("gainKey"));
    EXPECT_EQ(p.uiNameShort(), QStringLiteral("Gain"));
    EXPECT_EQ(p.helpString(), QStringLiteral("Sets the gain"));
    EXPECT_EQ(p.helpFile(), QStringLiteral("help/en/gain.html"));
    EXPECT_EQ(p.property("uiNameShort").toString(), QStringLiteral("Gain"));
    // An empty index is stored as a null one and unlinks the entry, so the name derived from the
    // object name comes back.
    p.setTrIndex(QStringLiteral(""));
    EXPECT_TRUE(p.trIndex().isNull());
    EXPECT_EQ(p.uiNameShort(), QStringLiteral("inner gain value"));
    // No entry "Direct" has been inserted here, so the key itself is shown as the name.
    p.setUiNameShortKey(QStringLiteral("Direct"));
    EXPECT_EQ(p.uiNameShort(), QStringLiteral("Direct"));
}

TEST(Param, MetaObjectAndTypeRegistration)
{
    const QMetaObject& mo = Param::staticMetaObject;
    EXPECT_STREQ(mo.className(), "zel::param::Param");
    const QStringList expected = {"objectNameRO", "helpString", "helpFile", "isValid",
                                  "isUiEnabled",  "isShown",    "isLocked", "uiNameShort",
                                  "uiNameLong",   "uiNamePlusContents",     "dependents", "dependencies"};
    QStringList props;
    // Starting at propertyOffset() leaves out what QObject declares. The lists are compared as a
    // whole, so the order of the properties counts as well as their names.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        props << QString::fromLatin1(mo.property(i).name());
    EXPECT_EQ(props, expected);
    // indexOfSignal() counts inherited methods too. Subtracting methodOffset() gives the position
    // within Param itself, where affected must be 0 and affectedRecursive 1.
    EXPECT_EQ(mo.indexOfSignal("affected()") - mo.methodOffset(), 0);
    EXPECT_EQ(mo.indexOfSignal("affectedRecursive()") - mo.methodOffset(), 1);

    const int id = QMetaType::type("zel::param::Param::TypeE");
    // QMetaType gives 0 for a name that is not registered. This is an ASSERT because the look-up
    // of the texts below needs a real id.
    ASSERT_NE(id, 0);
    const QStringList* texts = zel::enums::registeredStrings(id);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->size(), 9);
    // The enum value serves as the index into the texts, so the list must stay in the order of the
    // enumerators.
    EXPECT_EQ(texts->at(Param::GROUP), QStringLiteral("Param Group"));
    EXPECT_EQ(texts->at(Param::DEP_FWDER), QStringLiteral("Dependency Forwarder"));

    // A variant of the type streams as a 32-bit integer.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version is fixed so that the expected bytes do not move with Qt's default.
        // LIST has the value 3, and QDataStream writes big-endian unless told otherwise, hence 00
        // 00 00 03.
        out.setVersion(QDataStream::Qt_4_6);
        out << Param::LIST;
    }
    EXPECT_EQ(bytes, QByteArray::fromHex("00000003"));
}

TEST(Param, CachedLookUpFollowsAttachAndDetach)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    // The miss comes first on purpose: if "not found" were remembered, the look-up after the child
    // is attached would still fail.
    EXPECT_THROW(root[QStringLiteral("late")], ChildNotFoundException);
    auto* late = new Param(&root, QStringLiteral("late"));
    EXPECT_EQ(root[QStringLiteral("late")], late);
    // The successful look-up just before may have left an entry for this child. Deletion has to
    // end it, or the next look-up would return a dangling pointer instead of throwing.
    delete late;
    try {
        root[QStringLiteral("late")];
        FAIL() << "no exception";
    } catch (const ChildNotFoundException& e) {
        EXPECT_EQ(e.severity(), 2);
        // The path of the searched parameter stands in front of ".operator". The root's path is
        // empty, so nothing precedes the dot here.
        EXPECT_EQ(e.message(), QStringLiteral(".operator[\"late\"] item not found"));
        EXPECT_EQ(e.name(), QStringLiteral("late"));
    }
    // The message is still right after the searched parameter is gone.
    std::unique_ptr<ChildNotFoundException> kept;
    {
        Param gone(nullptr, QStringLiteral("gone"));
        Param sub(&gone, QStringLiteral("sub"));
        try {
            sub[QStringLiteral("x")];
        } catch (const ChildNotFoundException& e) {
            // A copy is kept because the caught object ends with the handler, and both parameters
            // die with the enclosing block. The message read afterwards therefore cannot depend on
            // a live parameter.
            kept = std::make_unique<ChildNotFoundException>(e);
        }
    }
    ASSERT_TRUE(kept);
    // The topmost parameter adds nothing to a path, so "gone" does not appear and sub is given as
    // "/sub".
    EXPECT_EQ(kept->message(), QStringLiteral("/sub.operator[\"x\"] item not found"));
    EXPECT_STREQ(kept->what(), "/sub.operator[\"x\"] item not found");
    // A single string is taken as the whole message. With neither parameter nor name, the message
    // falls back to the name of the class.
    EXPECT_EQ(ChildNotFoundException(QStringLiteral("own text")).message(), QStringLiteral("own text"));
    EXPECT_EQ(ChildNotFoundException(nullptr, QString()).message(), QStringLiteral("ChildNotFoundException"));
    // A null name is looked up as the empty one and the message says where.
    {
        Param parent(nullptr, QStringLiteral("parent"));
        Param child(&parent, QStringLiteral("child"));
        for (const QString& name : {QString(), QString(QLatin1String(""))}) {
            try {
                child[name];
                ADD_FAILURE() << "no exception";
            } catch (const ChildNotFoundException& e) {
                EXPECT_EQ(e.message(), QStringLiteral("/child.operator[\"\"] item not found"));
            }
        }
    }
}

TEST(Param, CacheEvictsLeastRecentlyUsedAndStaysTrue)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    QList<Param*> kids;
    // One child more than the cache holds: c0 to c99 fill it, and looking up c100 pushes out c0,
    // which was used longest ago because the look-ups run in order of creation.
    for (int i = 0; i < 101; ++i)
        kids << new Param(&root, QStringLiteral("c%1").arg(i));
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(root[QStringLiteral("c%1").arg(i)], kids[i]);
    // c0 was evicted by c100; the answer is searched again and is the same.
    EXPECT_EQ(root[QStringLiteral("c0")], kids[0]);
    // A rename is not possible, but moving a child away must end its entry.
    kids[50]->setParentParam(nullptr);
    // At this point c50 is still cached, as only c0 and then c1 have been pushed out. The throw
    // thus shows that detaching removed the entry, not that it had aged out.
    EXPECT_THROW(root[QStringLiteral("c50")], ChildNotFoundException);
    // Once detached, the child has no parent to delete it, so the test must do so itself.
    delete kids[50];
}

TEST_F(ParamTree, Paths)
{
    Transaction guard;
    // The root contributes no element, so its own path is empty and its children's paths begin
    // with a slash.
    EXPECT_EQ(sys->path(), QString());
    EXPECT_EQ(files->path(), QStringLiteral("/files"));
    EXPECT_EQ(leaf->path(), QStringLiteral("/files/a/leaf"));
    // The leading slash is optional and a doubled one is ignored. An unknown element yields null,
    // while a null path yields the System itself.
    EXPECT_EQ(Param::fromPath(QStringLiteral("files/a/leaf")), leaf);
    EXPECT_EQ(Param::fromPath(QStringLiteral("/files//a/leaf")), leaf);
    EXPECT_EQ(Param::fromPath(QStringLiteral("/files/nothing")), nullptr);
    EXPECT_EQ(Param::fromPath(QString()), sys);
}

TEST_F(ParamTree, SpecialPathElements)
{
    Transaction guard;
    // A path, resolved from the System, and the parameter it must lead to; nullptr stands for a
    // path that finds nothing.
    struct Case
    {
        const char* path;
        Param* expected;
    };
    // Where several children match an expression, the first wins: "~^x" fits both x and x_ui and
    // gives x. Indices count from zero, so "#0/#2" goes from files to a and on to leaf. In "#1/@"
    // the element "@" is skipped, because b has no "_ui" child, and the result stays b.
    const Case cases[] = {
        {"files/./a/leaf", leaf}, // "." stays and resolution goes on
        {"files/a/.", a},
        {"files/a/@", xui},
        {"files/a/@anything", xui},
        {"files/a/leaf/@", leaf}, // no "_ui" child: the element is skipped
        {"files/a/leaf/@/.", leaf},
        {"files/~^b$", b},
        {"files/a/~ea", leaf},    // contains a match
        {"files/a/~^x", x},       // anchored: by the beginning
        {"files/a/~zz", nullptr},
        {"files/a/~[", nullptr},  // an invalid expression finds nothing
        {"files/#0/#2", leaf},
        {"files/#2", nullptr},    // two children: index 2 is out of range
        {"files/#x", nullptr},
        {"files/#-1", nullptr},
        {"files/#", nullptr},
        {"files/#1/@", b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Param::fromPath(QString::fromLatin1(c.path)), c.expected);
    }
    // resolvePath() takes the elements already split. An empty one is not skipped there, unlike
    // the doubled slash in a text given to fromPath(), so the look-up fails although a and x both
    // exist.
    QStringList withEmpty = {QStringLiteral("a"), QString(), QStringLiteral("x")};
    EXPECT_EQ(files->resolvePath(withEmpty), nullptr);
}

TEST(Param, RelativePaths)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("r"));
    auto* p1 = new Param(&root, QStringLiteral("p1"));
    auto* p2 = new Param(p1, QStringLiteral("p2"));
    auto* p3 = new Param(p2, QStringLiteral("p3"));
    auto* p4 = new Param(p3, QStringLiteral("p4"));
    auto* p5 = new Param(p4, QStringLiteral("p5"));
    auto* other = new Param(&root, QStringLiteral("other"));
    auto* sibling = new Param(p4, QStringLiteral("sib"));
    // The argument is the place the path starts from, the object is where it leads. From p5 to its
    // sibling goes one step up and down again, "../sib"; from p4 to its child p5 is just "p5";
    // from a child to its parent is "../" with the slash kept.
    EXPECT_EQ(p5->relativePathTo(p5), QString());
    EXPECT_EQ(sibling->relativePathTo(p5), QStringLiteral("../sib"));
    EXPECT_EQ(p5->relativePathTo(p4), QStringLiteral("p5"));
    EXPECT_EQ(p4->relativePathTo(p5), QStringLiteral("../"));
    // From p4 the climb passes p3, p2 and p1 to the root: four steps, still written relatively.
    // Starting at p5 makes it five, and the absolute path is given instead.
    EXPECT_EQ(other->relativePathTo(p4), QStringLiteral("../../../../other"));
    EXPECT_EQ(other->relativePathTo(p5), QStringLiteral("/other")); // five steps up
}

TEST(Param, NearestAndTypedParent)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* group = new Param(&root, QStringLiteral("group"));
    auto* velocity = new TestLeaf(&root, QStringLiteral("velocity"));
    auto* deep = new Param(group, QStringLiteral("deep"));
    // The search climbs from deep towards the root until the name turns up, so a parameter beside
    // an ancestor is found: velocity is a child of root, not of group.
    EXPECT_EQ(deep->nearest(QStringLiteral("velocity")), velocity);
    EXPECT_EQ(deep->nearest(QStringLiteral("group")), group);
    EXPECT_EQ(deep->nearest<TestLeaf>(QStringLiteral("velocity")), velocity);
    // The name alone decides what is found and the type is checked afterwards. A match of the
    // wrong type throws a cast exception rather than counting as missing.
    EXPECT_THROW(deep->nearest<TestLeaf>(QStringLiteral("group")), Param::BadCastExceptionT<TestLeaf>);
    try {
        deep->nearest(QStringLiteral("missing"));
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 3);
        // A fruitless search ends with the step above the root. The message therefore names the
        // root, where the climb stopped, and not the name that was looked for.
        EXPECT_EQ(e.message(), QStringLiteral(".parent<>() root has no parent"));
    }
    EXPECT_EQ(deep->parent<Param>(), group);
    try {
        root.parent<Param>();
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 3);
        EXPECT_EQ(e.message(), QStringLiteral(".parent<>() root has no parent"));
    }
    Param::BadCastException cast(group, QStringLiteral("param::Leaf"), QStringLiteral("pre "), QStringLiteral(" post"));
    EXPECT_EQ(cast.severity(), 5);
    // The text is made up of prefix, object name, type name and suffix in that order. Only its
    // beginning is compared, so more may follow.
    EXPECT_THAT(cast.message().toStdString(), ::testing::StartsWith("pre group, can't be casted as a param::Leaf post"));
}

TEST(Param, MoveChildToEndRefusesGrandchildren)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* first = new Param(&root, QStringLiteral("first"));
    auto* second = new Param(&root, QStringLiteral("second"));
    auto* grandchild = new Param(first, QStringLiteral("gc"));
    // The child keeps its parent and changes only its position. This also changes what "#" indices
    // in paths refer to.
    root.moveChildToEnd(*first);
    EXPECT_EQ(root.children(), (QList<Param*>{second, first}));
    try {
        root.moveChildToEnd(*grandchild);
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        // The refused parameter is given with its path and "this" with its own. The parentheses at
        // the end are empty because the root's path is empty.
        EXPECT_THAT(e.message().toStdString(), HasSubstr("void zel::param::Param::moveChildToEnd(const zel::param::Param&) "
                                                         "param \"/first/gc\" is not a direct child of \"this\" ()"));
    }
}

TEST(Param, DependenciesBothWaysAndCyclesRefused)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* a = new Param(&root, QStringLiteral("a"));
    auto* b = new Param(&root, QStringLiteral("b"));
    auto* c = new Param(&root, QStringLiteral("c"));
    b->addDependency(a);
    // Adding the same dependency again is accepted and has no effect: each side lists the other
    // once.
    b->addDependency(a);
    c->addDependency(b);
    EXPECT_EQ(a->dependentSet(), QList<Param*>{b});
    EXPECT_EQ(b->dependencySet(), QList<Param*>{a});
    // The property lists hold relative paths seen from the owner, so for b its sibling reads
    // "../a".
    EXPECT_EQ(b->dependencies(), QStringList{QStringLiteral("../a")});
    EXPECT_EQ(a->property("dependents").toStringList(), QStringList{QStringLiteral("../b")});

    // With b depending on a and c on b, each of these edges closes a ring: a on c gives a, c, b,
    // a; a on itself is the shortest ring; b on c gives b, c, b.
    for (std::pair<Param*, Param*> edge : {std::make_pair(a, c), std::make_pair(a, a), std::make_pair(b, c)}) {
        try {
            edge.first->addDependency(edge.second);
            FAIL() << "cycle accepted";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), 5);
            EXPECT_THAT(e.message().toStdString(), HasSubstr("cycle"));
        }
    }
    // A refused edge must leave nothing behind, so the check has to come before either side is
    // entered.
    EXPECT_TRUE(a->dependencySet().isEmpty());

    auto* d = new Param(&root, QStringLiteral("d"));
    // The dependents of b move over to d: c now depends on d alone. Only that direction moves, and
    // b keeps its own dependency on a until a is deleted.
    d->takeOverDependents(b);
    EXPECT_EQ(c->dependencySet(), QList<Param*>{d});
    EXPECT_TRUE(b->dependentSet().isEmpty());
    delete a; // dying drops both directions
    EXPECT_TRUE(b->dependencySet().isEmpty());
}

TEST(Param, CyclesFoundThroughWideFansEitherWay)
{
    // The search meets from both ends: a cycle is found whichever side is
    // the wider, and a merely shared input is no cycle.
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    QList<Param*> chain;
    for (int i = 0; i < 6; ++i)
        chain << new Param(&root, QStringLiteral("c%1").arg(i));
    // Each element depends on the one before it, so c5 reaches c0 through four others.
    for (int i = 1; i < chain.size(); ++i)
        chain[i]->addDependency(chain[i - 1]);
    for (int i = 0; i < 40; ++i) {
        auto* input = new Param(&root, QStringLiteral("in%1").arg(i));
        auto* output = new Param(&root, QStringLiteral("out%1").arg(i));
        // Forty inputs on c0 and forty outputs on c5 give the graph many branches that lead
        // nowhere near a ring. The search must still find the one path through the chain.
        chain[0]->addDependency(input);
        output->addDependency(chain[5]);
    }
    auto* shared = new Param(&root, QStringLiteral("shared"));
    chain[5]->addDependency(shared);
    // Both c5 and c2 depend on shared, but shared depends on nothing, so no way leads back from it
    // and the edge must be accepted.
    EXPECT_NO_THROW(chain[2]->addDependency(shared));
    EXPECT_THROW(chain[0]->addDependency(chain[5]), zel::Exception);
    // A ring inside the chain: c4 already depends on c1 through c3 and c2. The set is checked
    // afterwards to show that the refused edge was not entered.
    EXPECT_THROW(chain[1]->addDependency(chain[4]), zel::Exception);
    EXPECT_FALSE(chain[1]->dependencySet().contains(chain[4]));
}

namespace {
// Deletes another dependent of the same source when it is told.
class DeletingDependent : public Param
{
public:
    DeletingDependent(Param* parent, const QString& name) : Param(parent, name) {}
    // Deleted at the first notification and then set to null, so a further notification deletes
    // nothing.
    Param* victim = nullptr;
    int told = 0;
    void notifyDependencyAffected(const Param* dependency) override
    {
        ++told;
        // This happens while the source is still going through its dependents, before the base
        // class handles the notification. The source must therefore cope with its set shrinking
        // during the walk.
        delete victim;
        victim = nullptr;
        Param::notifyDependencyAffected(dependency);
    }
};
} // namespace

TEST(Param, ADependentDeletedDuringTheNotificationIsNotTold)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* source = new Param(&root, QStringLiteral("source"));
    auto* first = new DeletingDependent(&root, QStringLiteral("first"));
    auto* second = new DeletingDependent(&root, QStringLiteral("second"));
    // If the source tells its dependents in the order they were added, second is still waiting
    // when first deletes it. That is the case of interest: a walk over a stale list would then
    // call a deleted object.
    first->addDependency(source);
    second->addDependency(source);
    first->victim = second;
    source->markAffected();
    EXPECT_EQ(first->told, 1);
    // The deleted dependent has taken itself out of the source's set, while the one that deleted
    // it stays entered and is still marked as affected.
    EXPECT_EQ(source->dependentSet(), QList<Param*>{first});
    EXPECT_TRUE(first->isAffected());
}

TEST(Param, MarkAffectedNotifiesDependentsButNotFromDeathRow)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* source = new Param(&root, QStringLiteral("source"));
    auto* dependent = new Param(&root, QStringLiteral("dependent"));
    dependent->addDependency(source);

    source->putOnDeathRow();
    // Making the parameters and the dependency may already have marked the dependent in this
    // transaction. Both the flag and the transaction's entry are cleared, so the checks below show
    // the effect of markAffected() alone.
    dependent->clearAffected();
    Transaction::removeAffected(dependent);
    source->markAffected();
    // On death row markAffected() does nothing at all: neither the dependent is told nor the
    // source itself entered in the transaction.
    EXPECT_FALSE(dependent->isAffected());
    EXPECT_FALSE(Transaction::isAffected(source));
    source->leaveDeathRow();

    source->markAffected();
    EXPECT_TRUE(dependent->isAffected());
    EXPECT_TRUE(source->isChangedInTransaction());
    EXPECT_TRUE(dependent->isChangedInTransaction());
    // Committing clears the affected flag even though the guard is still open.
    Transaction::validateAndCommitOrCancel();
    EXPECT_FALSE(dependent->isAffected());

    // die() twice is harmless; the second does nothing.
    dependent->die();
    dependent->die();
    EXPECT_TRUE(dependent->isDying());
    // die() already releases the dependencies, although the object is deleted only later by its
    // parent.
    EXPECT_TRUE(source->dependentSet().isEmpty());
}

TEST(Param, LocksBindToTransactions)
{
    auto root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
    Param* mid = nullptr;
    Param* bottom = nullptr;
    {
        Transaction guard;
        mid = new Param(root.get(), QStringLiteral("mid"));
        bottom = new Param(mid, QStringLiteral("bottom"));
        root->setLockState(Param::LOCKED);
        // mid has no lock state of its own, so the root's reaches bottom. An explicit state nearer
        // to the parameter wins, which is why UNLOCKED on mid frees bottom until it is set back to
        // NOT_SET.
        EXPECT_TRUE(bottom->isLocked());
        EXPECT_FALSE(bottom->isUiEnabled());
        mid->setLockState(Param::UNLOCKED);
        EXPECT_FALSE(bottom->isLocked());
        mid->setLockState(Param::NOT_SET);
        root->bindLockToCurrentTransaction();
        // Inside the transaction the lock is bound to, the branch counts as unlocked. That
        // transaction may still change it, while a later one finds it locked.
        EXPECT_FALSE(bottom->isLocked());
    }
    {
        Transaction guard;
        EXPECT_TRUE(bottom->isLocked()); // bound to the earlier transaction only
        root->setLockState(Param::LOCKED);
    }
    EXPECT_FALSE(bottom->isLocked()); // outside any transaction
    Transaction guard;
    root.reset();
}

TEST(Param, ValidationModeAndValidity)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* group = new Param(&root, QStringLiteral("group"));
    // The value is -5, and the minimum set next is 0, so the leaf is invalid from then on.
    auto* leaf = new TestLeaf(group, QStringLiteral("leaf"), -5);
    leaf->minimum = 0;
    QString reason(QLatin1String(""));
    // The check goes down the branch: root and group have nothing wrong themselves, and the reason
    // handed back is the leaf's.
    EXPECT_FALSE(root.isValid(reason));
    EXPECT_EQ(reason, QStringLiteral("leaf below minimum"));
    EXPECT_FALSE(root.property("isValid").toBool());
    group->putOnDeathRow();
    // A branch on death row is left out of the check. The leaf still holds -5, yet the root is
    // valid until the group returns.
    EXPECT_TRUE(root.isValid());
    group->leaveDeathRow();

    EXPECT_TRUE(leaf->isValidationEnabled());
    // The mode is inherited and the nearest setting wins: 2 at the root turns validation off for
    // the leaf, and 1 at the group turns it on again below.
    root.setValidationMode(2);
    EXPECT_FALSE(leaf->isValidationEnabled());
    group->setValidationMode(1);
    EXPECT_TRUE(leaf->isValidationEnabled());
}

TEST(Param, SignalsOncePerTransaction)
{
    auto root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
    TestLeaf* l1 = nullptr;
    TestLeaf* l2 = nullptr;
    Param* group = nullptr;
    {
        Transaction guard;
        group = new Param(root.get(), QStringLiteral("group"));
        l1 = new TestLeaf(group, QStringLiteral("l1"));
        l2 = new TestLeaf(group, QStringLiteral("l2"));
    }
    // The spies are attached after the transaction that made the tree, so its signals are not
    // counted.
    QSignalSpy rootRec(root.get(), &Param::affectedRecursive);
    QSignalSpy groupRec(group, &Param::affectedRecursive);
    QSignalSpy groupAff(group, &Param::affected);
    QSignalSpy l1Aff(l1, &Param::affected);
    QSignalSpy l2Aff(l2, &Param::affected);
    {
        Transaction guard;
        // Three changes to two leaves give one affected per leaf and one affectedRecursive for
        // each ancestor. The group's own affected stays at 0, because a change below it is
        // reported only through the recursive signal.
        l1->setValue(1);
        l2->setValue(2);
        l1->setValue(3);
    }
    EXPECT_EQ(rootRec.count(), 1);
    EXPECT_EQ(groupRec.count(), 1);
    EXPECT_EQ(groupAff.count(), 0);
    EXPECT_EQ(l1Aff.count(), 1);
    EXPECT_EQ(l2Aff.count(), 1);
    {
        Transaction guard;
        l2->setValue(5);
    }
    EXPECT_EQ(rootRec.count(), 2);
    EXPECT_EQ(l2Aff.count(), 2);

    // Queued, unique connections run after the transaction.
    QObject receiver;
    int calls = 0;
    QObject::connect(l1, &Param::affected, &receiver, [&] { ++calls; }, Qt::QueuedConnection);
    EXPECT_TRUE(l1->connectAffectedTo(root.get(), SLOT(deleteLater())));
    // The same receiver and slot are already connected, so the second attempt is refused and
    // returns false.
    EXPECT_FALSE(l1->connectAffectedTo(root.get(), SLOT(deleteLater())));
    Transaction guard;
    root.reset();
}

// A connection by slot or signal text reaches what Qt's own connect by text
// would, once per receiver and method, and refuses what it would refuse.
TEST(Param, ConnectionsByTextReachTheNamedMethodOnceAndRefuseTheRest)
{
    auto root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
    TestLeaf* leaf = nullptr;
    {
        Transaction guard;
        leaf = new TestLeaf(root.get(), QStringLiteral("leaf"));
    }
    // One timer for each connection that must succeed, since a started timer is the proof of
    // delivery. The refused attempts share one, which must not be started by any of them.
    QTimer ownSlot, spacedText, baseSignal, refused;
    // The receiver's method is itself a signal here. When the leaf is affected, baseSignal emits
    // destroyed() without being destroyed, and the spy counts it.
    QSignalSpy toldBySignal(&baseSignal, &QObject::destroyed);
    struct Case
    {
        QObject* receiver;
        const char* text;
        bool connects;
    };
    const Case cases[] = {
        { &ownSlot, SLOT(start()), true },
        { &spacedText, "1start( )", true }, // normalised as Qt does
        { &baseSignal, SIGNAL(destroyed()), true },
        { &refused, SLOT(start(int)), false }, // needs an argument the signal lacks
        { &refused, SLOT(noSuchSlot()), false },
        { &refused, "start()", false }, // neither a slot nor a signal text
        { nullptr, SLOT(start()), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leaf->connectAffectedTo(c.receiver, c.text), c.connects);
        if (c.connects) { // a second time: already there
            EXPECT_FALSE(leaf->connectAffectedTo(c.receiver, c.text));
        }
    }
    // The same slot on the timer refused so far, now on the root's recursive signal. If one of the
    // refused attempts had connected after all, this timer could not show it, so the return values
    // above carry that proof.
    EXPECT_TRUE(root->connectAffectedRecursiveTo(&refused, SLOT(start())));
    {
        Transaction guard;
        leaf->setValue(7);
    }
    // The connections are queued, so the slots run only when events are processed. The timers are
    // not single-shot and remain active even if they fire during this call.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ownSlot.isActive());
    EXPECT_TRUE(spacedText.isActive());
    EXPECT_TRUE(refused.isActive()); // by the recursive signal alone
    EXPECT_EQ(toldBySignal.count(), 1);
    // The same connection as by text: text takes it away again.
    EXPECT_TRUE(QObject::disconnect(leaf, SIGNAL(affected()), &baseSignal, SIGNAL(destroyed())));
    Transaction guard;
    root.reset();
}

// The commit signals are emitted only to parameters that may have
// receivers: every way of connecting must count, and no way of
// disconnecting may leave a receiver that is still connected unsignalled.
TEST(Param, CommitSignalsReachEveryReceiverHoweverItConnectedOrOthersLeft)
{
    auto root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
    TestLeaf* leaf = nullptr;
    {
        Transaction guard;
        leaf = new TestLeaf(root.get(), QStringLiteral("leaf"));
    }
    int value = 0;
    // Each call is a transaction of its own with a new value, so each is a real change. The guard
    // ends with the lambda, which is why the counts can be checked straight after a call.
    const auto change = [&] {
        Transaction guard;
        leaf->setValue(++value);
    };
    // Counts its calls through the functors connected below. It has no slots of its own, so the
    // connections by text use deleteLater(), inherited from QObject.
    struct Receiver : QObject
    {
        int calls = 0;
    };
    Receiver byFunctor, bySlotName, leaving, recursive;
    QTimer byMethod;
    QObject::connect(leaf, &Param::affected, &byFunctor, [&] { ++byFunctor.calls; });
    QObject::connect(root.get(), &Param::affectedRecursive, &recursive, [&] { ++recursive.calls; });
    // Disconnections that find nothing leave the one receiver counted.
    EXPECT_FALSE(QObject::disconnect(leaf, &Param::affected, &leaving, nullptr));
    // A null signal, as in the last of these attempts, stands for any signal. If such an attempt
    // lowered a count of receivers, the next change would no longer reach byFunctor.
    EXPECT_FALSE(QObject::disconnect(leaf, SIGNAL(affected()), &leaving, SLOT(deleteLater())));
    EXPECT_FALSE(QObject::disconnect(root.get(), &Param::affectedRecursive, &leaving, nullptr));
    EXPECT_FALSE(QObject::disconnect(leaf, nullptr, &leaving, nullptr));
    change();
    EXPECT_EQ(byFunctor.calls, 1);
    EXPECT_EQ(recursive.calls, 1);

    // This receiver lives on the stack, so deleteLater() must never be run on it. It is
    // disconnected before the next change.
    QObject::connect(leaf, SIGNAL(affected()), &bySlotName, SLOT(deleteLater()));
    QObject::connect(leaf, QMetaMethod::fromSignal(&Param::affected), &byMethod,
        QTimer::staticMetaObject.method(QTimer::staticMetaObject.indexOfMethod("start()")));
    auto* dying = new Receiver;
    // The receiver is also the context of the functor, so Qt removes the connection when it is
    // deleted and the functor never touches the dead object.
    QObject::connect(leaf, &Param::affected, dying, [dying] { ++dying->calls; });
    const QMetaObject::Connection leavingConnection
        = QObject::connect(leaf, &Param::affected, &leaving, [&] { ++leaving.calls; });
    // Receivers leave in every way Qt offers; the ones left are still told.
    delete dying;
    EXPECT_TRUE(QObject::disconnect(leavingConnection));
    // The handle is already used up, so this and the next attempt find nothing. Only the first may
    // count as a receiver leaving.
    EXPECT_FALSE(QObject::disconnect(leavingConnection));
    EXPECT_FALSE(QObject::disconnect(leaf, &Param::affected, &leaving, nullptr));
    // A null method removes whatever connects this signal to bySlotName, here the one connection
    // by text.
    QObject::disconnect(leaf, SIGNAL(affected()), &bySlotName, nullptr);
    change();
    EXPECT_EQ(byFunctor.calls, 2);
    EXPECT_TRUE(byMethod.isActive());
    EXPECT_EQ(leaving.calls, 0);
    EXPECT_EQ(recursive.calls, 2);

    // Everything gone at once, then a spy alone: it is told.
    QObject::disconnect(leaf, nullptr, nullptr, nullptr);
    QObject::disconnect(root.get(), nullptr, nullptr, nullptr);
    change();
    EXPECT_EQ(byFunctor.calls, 2);
    EXPECT_EQ(recursive.calls, 2);
    // Connecting again after nothing was left must switch the signals on once more, for the leaf
    // and the root alike.
    QSignalSpy spy(leaf, &Param::affected);
    QSignalSpy recursiveSpy(root.get(), &Param::affectedRecursive);
    change();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(recursiveSpy.count(), 1);
}

TEST(Param, ChangeStampsRiseAndBranchesTakeTheHighest)
{
    Transaction guard;
    const quint64 first = nextChangeStamp();
    EXPECT_GT(nextChangeStamp(), first);
    Param root(nullptr, QStringLiteral("root"));
    auto* plain = new Param(&root, QStringLiteral("plain"));
    auto* leaf = new TestLeaf(&root, QStringLiteral("leaf"));
    plain->setChangeStamp(nextChangeStamp());
    // The first argument takes in the children, the second counts storable parameters only. With
    // both set, the newer stamp of plain is passed over for the leaf's; the root alone, not being
    // storable, gives 0.
    EXPECT_EQ(root.lastChangeStamp(true, false), plain->changeStamp());
    EXPECT_EQ(root.lastChangeStamp(true, true), leaf->changeStamp()); // plain parameters are not storable
    EXPECT_EQ(root.lastChangeStamp(false, true), 0u);
}

// A kept subtree stamp must answer as the walk over the branch does for
// every new change, and never fall: an older stamp set below (a watcher
// acknowledging its input), a disabled watcher or a removed child leave it.
// A branch that does not keep it is walked; changes outside a kept branch
// do not reach it.
TEST(Param, AKeptSubtreeStampFollowsEveryNewChangeBelowAndNeverFalls)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* branch = new Param(&root, QStringLiteral("branch"));
    auto* leaf = new Param(branch, QStringLiteral("leaf"));
    auto* watcher = new Watcher(branch, QStringLiteral("watcher"));
    auto* outside = new Param(&root, QStringLiteral("outside"));
    // A disabled watcher carries DisabledStamp, a mark that outranks the real stamps in a plain
    // walk. The kept stamp must not take it over, or later changes could no longer raise it.
    watcher->disable();
    root.keepSubtreeStamp();
    branch->keepSubtreeStamp(); // nested: both follow
    // Keeping starts from what is already there: outside was made last, so its stamp is the
    // highest real one below the root.
    EXPECT_EQ(root.subtreeChangeStamp(), outside->changeStamp()); // the disabled mark does not count

    leaf->setChangeStamp(nextChangeStamp());
    EXPECT_EQ(branch->subtreeChangeStamp(), leaf->changeStamp());
    EXPECT_EQ(root.subtreeChangeStamp(), leaf->changeStamp());
    EXPECT_LT(outside->subtreeChangeStamp(), leaf->changeStamp());

    const quint64 high = root.subtreeChangeStamp();
    // 1 is below the stamp the leaf had, so the kept value stays at the old height although no
    // parameter need carry it any longer.
    leaf->setChangeStamp(1);
    EXPECT_EQ(root.subtreeChangeStamp(), high);
    EXPECT_EQ(root.lastChangeStamp(true, false), Watcher::DisabledStamp); // the walk takes the disabled mark

    // A parameter made elsewhere brings its newer stamps along, its
    // children's too, and changes below it reach the branch afterwards.
    auto* moved = new Param(nullptr, QStringLiteral("moved"));
    auto* movedChild = new Param(moved, QStringLiteral("child"));
    movedChild->setChangeStamp(nextChangeStamp());
    // Attaching has to do two things: take the highest stamp of the whole moved subtree into
    // branch and root, and link it so that later changes below it are passed up.
    moved->setParentParam(branch);
    EXPECT_EQ(root.subtreeChangeStamp(), movedChild->changeStamp());
    movedChild->setChangeStamp(nextChangeStamp());
    EXPECT_EQ(branch->subtreeChangeStamp(), movedChild->changeStamp());

    const quint64 withMoved = root.subtreeChangeStamp();
    // The deleted subtree held the highest stamp. The kept value outlives it, so a reader
    // comparing stamps never sees the branch become older.
    delete moved;
    EXPECT_EQ(root.subtreeChangeStamp(), withMoved);
    // The acknowledgement replaces the disabled mark with a fresh, real stamp, which now counts
    // like any other change.
    watcher->acknowledge(nextChangeStamp());
    EXPECT_EQ(root.subtreeChangeStamp(), watcher->changeStamp());

    // Not kept: the walk, as lastChangeStamp gives it.
    Param plain(nullptr, QStringLiteral("plain"));
    auto* below = new Param(&plain, QStringLiteral("below"));
    below->setChangeStamp(nextChangeStamp());
    EXPECT_EQ(plain.subtreeChangeStamp(), below->changeStamp());
}

namespace {

// Two children made only when first asked for, counted.
class Deferring : public Param
{
public:
    Deferring(Param* parent, const QString& name)
        : Param(parent, name)
    {
        // Made before the others are deferred, so it exists from the start and stays first: early
        // is #0, late #1 and lateLeaf #2 once all are made.
        new Param(this, QStringLiteral("early"));
        deferChildren();
    }
    // Has to happen in this destructor: once the base class destructor runs, the virtual call no
    // longer reaches this class's makeDeferredChildren().
    ~Deferring() override { dropDeferredChildren(); }
    // Atomic because the children may be asked for from two threads at once.
    std::atomic<int> makes { 0 };

protected:
    void makeDeferredChildren() override
    {
        ++makes;
        new Param(this, QStringLiteral("late"));
        new TestLeaf(this, QStringLiteral("lateLeaf"));
    }
};

// Asks for the children itself and so makes deferred ones. A test must check hasDeferredChildren()
// before calling it.
QStringList childNames(const Param* p)
{
    QStringList names;
    for (const Param* child : p->children())
        names << child->objectName();
    return names;
}

} // namespace

TEST_F(ParamTree, DeferredChildrenAreMadeOnceByWhateverAsksForTheChildren)
{
    struct Case
    {
        const char* asks;
        std::function<void(Deferring*)> ask;
    };
    // Each entry is a different way in, including two that start above the lazy parameter. "#2"
    // exists only after the deferred children are made, since just one child is there before.
    const Case cases[] = {
        { "children", [](Deferring* d) { EXPECT_EQ(d->children().size(), 3); } },
        { "childList", [](Deferring* d) { EXPECT_EQ(d->childList().size(), 3); } },
        { "operator[]", [](Deferring* d) { EXPECT_EQ((*d)[QStringLiteral("late")]->objectName(), "late"); } },
        { "findChild",
            [](Deferring* d) { EXPECT_NE(d->findChild(QStringLiteral("lateLeaf"), 0), nullptr); } },
        { "findChild from above",
            [this](Deferring*) { EXPECT_NE(files->findChild(QStringLiteral("late"), -1), nullptr); } },
        { "path",
            [](Deferring*) { EXPECT_NE(Param::fromPath(QStringLiteral("files/a/lazy/late")), nullptr); } },
        { "path by index",
            [](Deferring*) { EXPECT_NE(Param::fromPath(QStringLiteral("files/a/lazy/#2")), nullptr); } },
        { "debug document",
            [this](Deferring*) {
                const ParamDoc doc(a, ParamDoc::debug);
                EXPECT_TRUE(doc.toString().contains(QStringLiteral("<lateLeaf")))
                    << doc.toString().toStdString();
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asks);
        Transaction guard;
        auto* lazy = new Deferring(a, QStringLiteral("lazy"));
        EXPECT_TRUE(lazy->hasDeferredChildren());
        // Being made and attached to the tree must not count as asking.
        EXPECT_EQ(lazy->makes.load(), 0);
        c.ask(lazy);
        EXPECT_EQ(lazy->makes.load(), 1);
        EXPECT_FALSE(lazy->hasDeferredChildren());
        EXPECT_EQ(childNames(lazy), QStringList({ "early", "late", "lateLeaf" }));
        // Asks once more; the counter must stay at 1.
        childNames(lazy);
        EXPECT_EQ(lazy->makes.load(), 1);
        // Frees the name "lazy" under a, so the next case again finds only its own fresh parameter
        // there.
        delete lazy;
    }
}

TEST_F(ParamTree, DeferredChildrenAskedForByTwoThreadsAtOnceAreMadeOnce)
{
    Deferring* lazy = nullptr;
    {
        // The parameter is made in a transaction that is finished before the threads start, as
        // each of them opens one itself.
        Transaction guard;
        lazy = new Deferring(a, QStringLiteral("lazy"));
    }
    std::atomic<int> ready { 0 };
    auto ask = [&] {
        // Each thread reports in and spins until both have, so that they ask at nearly the same
        // moment and really compete.
        ++ready;
        while (ready.load() < 2) { }
        Transaction guard(true);
        // Both threads must see the full list of three: the one that does not make the children
        // may not get a half-made list either.
        EXPECT_EQ(lazy->children().size(), 3);
    };
    std::thread first(ask);
    std::thread second(ask);
    first.join();
    second.join();
    EXPECT_EQ(lazy->makes.load(), 1);
    Transaction guard;
    delete lazy;
}

TEST_F(ParamTree, AParameterDeletedBeforeItsDeferredChildrenWereAskedForMakesNone)
{
    Transaction guard;
    auto* lazy = new Deferring(a, QStringLiteral("lazy"));
    // Walks that need no deferred child do not make them.
    EXPECT_GT(lazy->lastChangeStamp(true, false), 0u);
    // Reading the stamps leaves the children deferred, so the deletion that follows really is that
    // of a parameter whose children were never made.
    EXPECT_TRUE(lazy->hasDeferredChildren());
    delete lazy;
    EXPECT_EQ(a->findChild(QStringLiteral("lazy"), 0), nullptr);
}

TEST(System, RootOfAbsolutePaths)
{
    EXPECT_FALSE(System::exists());
    // Without a System an absolute path has nowhere to start; the result is null, not an
    // exception.
    EXPECT_EQ(Param::fromPath(QStringLiteral("/files")), nullptr);
    System::init();
    ASSERT_TRUE(System::exists());
    System* sys = System::instance();
    EXPECT_EQ(sys->objectName(), QStringLiteral("System"));
    EXPECT_EQ(sys->className(), QStringLiteral("param::System"));
    EXPECT_EQ(sys->classTag(), QStringLiteral("[QObject][Param][param::System]"));
    EXPECT_EQ(Param::fromPath(QStringLiteral("/")), sys);
    try {
        sys->nearest(QStringLiteral("x"));
        FAIL();
    } catch (const zel::Exception& e) {
        // The System is the top of its tree, so the climb of nearest() fails at once, and the
        // message carries its object name.
        EXPECT_EQ(e.message(), QStringLiteral(".parent<>() System has no parent"));
    }
    EXPECT_EQ(sys->transform(nullptr).first(), System::nullTransform());
    System::deInit();
    EXPECT_FALSE(System::exists());
}
