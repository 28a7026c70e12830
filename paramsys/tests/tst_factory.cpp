// Class factories: registration, creation by name, failures.
#include "testparams.h"

#include "paramsys/factory.h"

#include <gmock/gmock.h>

#include <memory>

using namespace zel::param;
using ::testing::HasSubstr;

namespace {

Factory* gNested = nullptr;

// A creator that creates its own child through the same registry.
Param* createWithChild(Param* parent, const QString& name)
{
    auto* p = new Param(parent, name);
    gNested->newInstance(p, QStringLiteral("child"), QStringLiteral("Param"));
    return p;
}

} // namespace

TEST(Factory, ParamRegistryExistsAtStartUp)
{
    FactoryT<Param>* registry = FactoryT<Param>::instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->baseName(), QStringLiteral("Param"));
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    Param* made = registry->create(&root, QStringLiteral("made"), QStringLiteral("Param"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentParam(), &root);
    EXPECT_EQ(made->objectName(), QStringLiteral("made"));
    EXPECT_EQ(made->className(), QStringLiteral("Param"));
}

TEST(Factory, UnknownClassesAndDuplicates)
{
    FactoryT<test::TestLeaf> registry(QStringLiteral("test::Base"));
    struct Case
    {
        Param* parent;
        QString name;
        const char* expected;
    };
    Transaction guard;
    Param parent(nullptr, QStringLiteral("owner"));
    const Case cases[] = {
        {nullptr, QString(),
         "FactoryT<test::Base>::newInstance(parent:no parent, new object name:unnamed, class: Ghost) no such class "
         "\"Ghost\"\nERROR: Make sure class Ghost is registered with the param factory during your module init "
         "(ex: Config::Init())"},
        {&parent, QStringLiteral("x"), "newInstance(parent:owner, new object name:x, class: Ghost)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        try {
            registry.newInstance(c.parent, c.name, QStringLiteral("Ghost"));
            ADD_FAILURE() << "no exception";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), 5);
            EXPECT_THAT(e.message().toStdString(), HasSubstr(c.expected));
        }
    }
    EXPECT_TRUE(parent.children().isEmpty());

    registry.Register(QStringLiteral("test::TestLeaf"), &createParam<test::TestLeaf>);
    registry.Register(QStringLiteral("alias"), &createParam<test::TestLeaf>);
    try {
        registry.Register(QStringLiteral("test::TestLeaf"), &createParam<Param>);
        FAIL();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 3);
        EXPECT_EQ(e.message(), QStringLiteral("ParamFactory::Register<test::TestLeaf>(), class name already registered."));
    }
    EXPECT_EQ(registry.creatorOf(QStringLiteral("test::TestLeaf")), &createParam<test::TestLeaf>);
    EXPECT_EQ(registry.creatorOf(QStringLiteral("test::TestLeaf")), registry.creatorOf(QStringLiteral("alias")));
    EXPECT_EQ(registry.creatorOf(QStringLiteral("Ghost")), nullptr);
    EXPECT_EQ(registry.findCreator(QStringLiteral("alias")), registry.creatorOf(QStringLiteral("alias")));
    EXPECT_EQ(registry.findCreator(QStringLiteral("Ghost")), nullptr);
    test::TestLeaf* leaf = registry.create(&parent, QStringLiteral("leaf"), QStringLiteral("alias"));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->value(), 0);
}

TEST(Factory, CreatorMayUseItsOwnRegistry)
{
    Factory registry(QStringLiteral("Param"));
    gNested = &registry;
    registry.Register(QStringLiteral("Param"), &createParam<Param>);
    registry.Register(QStringLiteral("WithChild"), &createWithChild);
    Transaction guard;
    std::unique_ptr<Param> made(registry.newInstance(nullptr, QStringLiteral("p"), QStringLiteral("WithChild")));
    ASSERT_EQ(made->children().size(), 1);
    EXPECT_EQ(made->children().first()->objectName(), QStringLiteral("child"));
}
