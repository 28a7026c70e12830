// The registries of this library and the classes registered in them: each is
// created by its class name, directly and when a document is loaded.
#include "paramsys/factory.h"
#include "paramsys/itemselection.h"
#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramlistt.h"
#include "paramsys/transaction.h"

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;
using ::testing::HasSubstr;

namespace {

// One row for a registry: the factory, the base name it must report, and the class names it must
// be able to create.
struct Registered
{
    Factory* registry;
    const char* registryName;
    QStringList names;
};

QList<Registered> registries()
{
    // The names are written by hand and not derived from the types, so a change in how a class
    // spells its name shows up. They leave out the zel namespace, and Param alone also goes
    // without the param prefix.
    return {
        {FactoryT<Param>::instance(), "Param", {"Param"}},
        {FactoryT<ParamList>::instance(), "param::ParamList", {"param::ParamList"}},
        {FactoryT<ParamList::ItemSelection>::instance(), "param::ParamList::ItemSelection",
         {"param::ParamList::ItemSelection"}},
        {FactoryT<LeafT<datatype::Temperature>>::instance(), "param::LeafT<datatype::Temperature>",
         {"param::LeafT<datatype::Temperature>"}},
        {FactoryT<LeafT<datatype::Frequency>>::instance(), "param::LeafT<datatype::Frequency>",
         {"param::LeafT<datatype::Frequency>"}},
        {FactoryT<LeafT<datatype::ElectricPotential>>::instance(), "param::LeafT<datatype::ElectricPotential>",
         {"param::LeafT<datatype::ElectricPotential>"}},
        {FactoryT<LeafT<datatype::RotationPerMinute>>::instance(), "param::LeafT<datatype::RotationPerMinute>",
         {"param::LeafT<datatype::RotationPerMinute>"}},
        {FactoryT<LeafT<datatype::Percent>>::instance(), "param::LeafT<datatype::Percent>",
         {"param::LeafT<datatype::Percent>"}},
    };
}

} // namespace

TEST(RegisteredClasses, EachIsCreatedByItsClassName)
{
    // Declared before root, so it is destroyed after it: the whole life of the parameters,
    // including their destruction, falls inside the transaction.
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    for (const Registered& r : registries()) {
        SCOPED_TRACE(r.registryName);
        ASSERT_NE(r.registry, nullptr);
        EXPECT_EQ(r.registry->baseName(), QString::fromLatin1(r.registryName));
        for (const QString& name : r.names) {
            Param* made = r.registry->newInstance(&root, QStringLiteral("made"), name);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->className(), name);
            EXPECT_EQ(made->parentParam(), &root);
            // Removed before the next round, which creates another child called "made" under the
            // same root.
            delete made;
        }
    }
    // The details of the creators that do more than (parent, name).
    auto* list = static_cast<ParamList*>(
        FactoryT<ParamList>::instance()->newInstance(&root, QStringLiteral("list"), QStringLiteral("param::ParamList")));
    EXPECT_EQ(list->minQty(), 0u);
    EXPECT_EQ(list->maxQty(), ParamList::NoLimit);
    Param* frequency = FactoryT<LeafT<datatype::Frequency>>::instance()->newInstance(
        &root, QStringLiteral("pulse"), QStringLiteral("param::LeafT<datatype::Frequency>"));
    // The frequency creator also makes a companion child, named after the parameter with "_ui"
    // added: pulse gets pulse_ui. This has to be an ASSERT, because first() needs a non-empty
    // list.
    ASSERT_EQ(frequency->children().size(), 1);
    EXPECT_EQ(frequency->children().first()->objectName(), QStringLiteral("pulse_ui"));
    Param* percent = FactoryT<LeafT<datatype::Percent>>::instance()->newInstance(
        &root, QStringLiteral("gain"), QStringLiteral("param::LeafT<datatype::Percent>"));
    EXPECT_TRUE(percent->children().isEmpty()) << "its own companion";
}

TEST(RegisteredClasses, UnknownNamesFailAndDuplicatesAreRefused)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    try {
        // "Param" is a registered name, but in another registry. The lookup stays within the
        // factory that is asked, and the message names that factory.
        FactoryT<LeafT<datatype::Percent>>::instance()->newInstance(&root, QStringLiteral("x"), QStringLiteral("Param"));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        EXPECT_THAT(e.message().toStdString(), HasSubstr("FactoryT<param::LeafT<datatype::Percent>>::newInstance"));
    }
    try {
        // Even the very creator that is already registered is refused, so the name alone decides.
        // The existing entry stays in use, as the lookup below shows.
        FactoryT<Param>::instance()->Register(QStringLiteral("Param"), &createParam<Param>);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), 3);
        EXPECT_EQ(e.message(), QStringLiteral("ParamFactory::Register<Param>(), class name already registered."));
    }
    EXPECT_EQ(FactoryT<Param>::instance()->creatorOf(QStringLiteral("Param")), &createParam<Param>);
}

// A round trip: the document writes the class name of each item, and restore uses it to create the
// item in a list that starts empty.
TEST(RegisteredClasses, DocumentsCreateItemsByClass)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    // Declared after root, its parent, and so destroyed before it.
    ParamListT<LeafT<datatype::Frequency>> pulses(&root, QStringLiteral("pulses"));
    pulses.addNamedChild(QStringLiteral("first"));
    ParamDoc doc(&pulses, ParamDoc::extended);
    EXPECT_EQ(doc.documentElement().firstChildElement().attribute(QStringLiteral("class")),
              QStringLiteral("param::LeafT<datatype::Frequency>"));

    Param other(nullptr, QStringLiteral("other"));
    // Has the same object name as the saved list but a different parent, so whatever it holds
    // afterwards came from the document.
    ParamListT<LeafT<datatype::Frequency>> copy(&other, QStringLiteral("pulses"));
    doc.restore(&copy);
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(copy.at(0)->objectName(), QStringLiteral("first"));
    EXPECT_EQ(copy.at(0)->className(), QStringLiteral("param::LeafT<datatype::Frequency>"));
}
