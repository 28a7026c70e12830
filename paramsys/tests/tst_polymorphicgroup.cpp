// Polymorphic groups: the class value, the type leaf, replacement by class,
// the "class" attribute, IndexedParamListT and PolyParamHolder.
#include "testparams.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/indexedparamlistt.h"
#include "paramsys/polymorphicparamgroup.h"
#include "paramsys/polyparamholder.h"

#include "enums/catalogue.h"

#include <gmock/gmock.h>

using namespace zel::param;
using ::testing::HasSubstr;
using ShapeType = zel::enums::Weld::Type::Value;
using ShapeGroup = PolymorphicParamGroup<ShapeType>;

namespace test {

// A family over the weld shapes, shaped like the real one: Shape (0) and
// DoubleV (2), AsymSingleV (1, reached only by name) and SingleV (1) below
// DoubleV; Unfinished is an incomplete class.
class Shape : public ShapeGroup
{
public:
    // Both leaves take this group as parent, which makes them its children. Their object names
    // matter: "weldtype" turns up in the logged paths and "height" is the element name in the
    // documents.
    Shape(Param* parent, const QString& name)
        : ShapeGroup(parent, name), kind(this, QStringLiteral("weldtype")), height(this, QStringLiteral("height"))
    {
    }
    // This is the number the type leaf shows for the class. Each derived class has to override it
    // together with className(), or the leaf would show the value of its base.
    ShapeType classEnum() const override { return ShapeType(zel::enums::Weld::Type::None); }
    QString className() const override { return staticClassName(); }
    static const QString& staticClassName()
    {
        // A local static is built on the first call, so the name is ready even when
        // gShapesRegistered asks for it while globals are still being initialised. It also keeps
        // the returned reference valid.
        static const QString n = QStringLiteral("test::Shape");
        return n;
    }

    // Writing this leaf swaps the whole group for an object of another class. A pointer to the
    // group or to one of its leaves, taken before the write, no longer leads to what the list
    // holds.
    LeafType kind;
    TestLeaf height;
};

// Makes a class without leaves of its own, which differs from its base in name and value alone.
// #Class turns the argument into text, so AsymSingleV gets "test::AsymSingleV". The closing
// semicolon is part of the macro, hence none after its uses.
#define TEST_SHAPE(Class, Base, value)                                                                             \
    class Class : public Base                                                                                      \
    {                                                                                                              \
    public:                                                                                                        \
        Class(Param* parent, const QString& name) : Base(parent, name) {}                                         \
        ShapeType classEnum() const override { return ShapeType(value); }                                         \
        QString className() const override { return staticClassName(); }                                          \
        static const QString& staticClassName()                                                                    \
        {                                                                                                          \
            static const QString n = QStringLiteral("test::" #Class);                                             \
            return n;                                                                                              \
        }                                                                                                          \
    };

// Has one leaf more than Shape, so that a change from DoubleV to Shape has a child to drop.
class DoubleV : public Shape
{
public:
    // The initial 30 is how the tests recognise a newly made angle, as opposed to one whose value
    // was carried over.
    DoubleV(Param* parent, const QString& name) : Shape(parent, name), angle(this, QStringLiteral("angle"), 30) {}
    ShapeType classEnum() const override { return ShapeType(zel::enums::Weld::Type::DoubleV); }
    QString className() const override { return staticClassName(); }
    static const QString& staticClassName()
    {
        static const QString n = QStringLiteral("test::DoubleV");
        return n;
    }
    TestLeaf angle;
};
// Both classes report SingleV (1), but classNameOf() below turns 1 into SingleV. An AsymSingleV
// therefore shows 1, and cannot be got back by writing 1. Unfinished reports 7, for which
// classNameOf() has no case.
TEST_SHAPE(AsymSingleV, DoubleV, zel::enums::Weld::Type::SingleV)
TEST_SHAPE(SingleV, AsymSingleV, zel::enums::Weld::Type::SingleV)
TEST_SHAPE(Unfinished, Shape, 7)

} // namespace test

// The way back from a value to a class name, used when the type leaf is written. An explicit
// specialization has to be declared before the first use that would instantiate the template's own
// version.
template <>
const QString& ShapeGroup::classNameOf(const ShapeType& value)
{
    // The cases must agree with the classEnum() overrides: a class made for a value has to report
    // that same value. For example, 2 gives test::DoubleV, whose classEnum() is 2 again.
    switch (value.toInt()) {
    case zel::enums::Weld::Type::None:
        return test::Shape::staticClassName();
    case zel::enums::Weld::Type::SingleV:
        return test::SingleV::staticClassName();
    case zel::enums::Weld::Type::DoubleV:
        return test::DoubleV::staticClassName();
    default:
        // No return follows, so control must not come back from this call. Writing 7 ends here,
        // and RefusalsAndFailures finds the resulting text in the log.
        noClassDefined(Q_FUNC_INFO, value);
    }
}

namespace {

using namespace test;

// The constant exists for its initialiser, which fills the factory while the globals of this file
// are set up, before a test runs. Its value carries no information.
const bool gShapesRegistered = [] {
    // The factory must exist before the Register() calls go through the pointer. The derived
    // classes are entered here too, and not in factories of their own, because the lists under
    // test are lists of Shape.
    FactoryT<Shape>::sFactory = new FactoryT<Shape>(Shape::staticClassName());
    FactoryT<Shape>::sFactory->Register(Shape::staticClassName(), &createParam<Shape>);
    FactoryT<Shape>::sFactory->Register(DoubleV::staticClassName(), &createParam<DoubleV>);
    FactoryT<Shape>::sFactory->Register(AsymSingleV::staticClassName(), &createParam<AsymSingleV>);
    FactoryT<Shape>::sFactory->Register(SingleV::staticClassName(), &createParam<SingleV>);
    // Registered by name although classNameOf() does not know 7. A list can thus create an
    // Unfinished, while writing 7 to a type leaf still fails.
    FactoryT<Shape>::sFactory->Register(Unfinished::staticClassName(), &createParam<Unfinished>);
    return true;
}();

// Holds a list of two groups, a leaf that depends on the first group, and a leaf that can make a
// transaction fail.
class PolymorphicGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This transaction ends with SetUp(), so a rollback inside a test returns to the finished
        // tree and not to an empty one.
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        list = new ParamListT<Shape>(root, QStringLiteral("shapes"));
        // The class is given by name because the type value 1 would lead to SingleV. The order of
        // the two calls fixes the indexes: "first" is 0 and "second" is 1.
        list->addNamedChild(QStringLiteral("first"), AsymSingleV::staticClassName());
        list->addNamedChild(QStringLiteral("second"), Shape::staticClassName());
        watcher = new TestLeaf(root, QStringLiteral("watcher"));
        // The dependency refers to one particular leaf object. When the group is replaced it has
        // to move to the new group's height, which the tests check by address.
        watcher->addDependency(&shape(0)->height);
        // Starts valid at 20 with a minimum of 10. A test that wants its transaction rolled back
        // writes 0.
        blocker = new TestLeaf(root, QStringLiteral("blocker"), 20);
        blocker->minimum = 10;
    }
    void TearDown() override
    {
        Transaction guard;
        // The list and both leaves were created with root as parent and go with it. The guard is
        // declared first, so the transaction is still open during the deletion.
        delete root;
    }
    // Asks the list anew at each call, since a change of class puts another object at the same
    // index.
    Shape* shape(int i) const { return list->at(unsigned(i)); }
    // Passes on the result of setValue(): true when the class was replaced, false when the value
    // was already shown or was refused.
    bool setType(int i, int value) const { return shape(i)->kind.setValue(ShapeType(value)); }

    Param* root = nullptr;
    ParamListT<Shape>* list = nullptr;
    TestLeaf* watcher = nullptr;
    TestLeaf* blocker = nullptr;
};

} // namespace

TEST_F(PolymorphicGroupTest, TypeLeafFollowsTheClassAndReplacesIt)
{
    Transaction guard;
    EXPECT_EQ(shape(0)->kind.value().toInt(), 1);
    EXPECT_EQ(shape(0)->typeString(), QStringLiteral("Single V"));
    EXPECT_EQ(shape(0)->type(), Param::GROUP);
    // Value 1 maps to SingleV while the group is an AsymSingleV. Were the equal value not stopped
    // early, the class name checked below would change.
    EXPECT_FALSE(setType(0, 1)) << "the value it already shows";
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(shape(0)->className(), QStringLiteral("test::AsymSingleV"));

    // 2 gives DoubleV; then 1 gives SingleV, not the class it had first.
    EXPECT_TRUE(setType(0, 2));
    EXPECT_EQ(shape(0)->className(), QStringLiteral("test::DoubleV"));
    EXPECT_TRUE(setType(0, 1));
    EXPECT_EQ(shape(0)->className(), QStringLiteral("test::SingleV"));
    // Count and names together show that the new group took the old one's position. Removing and
    // appending would have left "second" at index 0.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(shape(0)->objectName(), QStringLiteral("first"));
    EXPECT_EQ(shape(1)->objectName(), QStringLiteral("second"));

    // Text and variant writes end in the same replacement.
    EXPECT_TRUE(shape(1)->kind.fromString(QStringLiteral("Double V")));
    EXPECT_EQ(shape(1)->className(), QStringLiteral("test::DoubleV"));
    // The variant holds the bare enumerator None, not a ShapeType, and still has to arrive as 0,
    // which gives Shape.
    EXPECT_TRUE(shape(1)->kind.setVariantValue(QVariant::fromValue(zel::enums::Weld::Type::None)));
    EXPECT_EQ(shape(1)->className(), QStringLiteral("test::Shape"));
}

TEST_F(PolymorphicGroupTest, ReplacementKeepsSettingsDependentsAndPlace)
{
    {
        // Committed separately, so that 42 and 45 are settled values before the replacement
        // starts. The cast to DoubleV holds because AsymSingleV derives from it.
        Transaction guard;
        shape(0)->height.setValue(42);
        static_cast<DoubleV*>(shape(0))->angle.setValue(45);
    }
    // Kept for comparing addresses; it is not dereferenced after the replacement.
    Shape* old = shape(0);
    {
        Transaction guard;
        ASSERT_TRUE(setType(0, 0));
        Shape* fresh = shape(0);
        EXPECT_NE(fresh, old);
        EXPECT_EQ(fresh->className(), QStringLiteral("test::Shape"));
        EXPECT_EQ(fresh->height.value(), 42);
        // SetUp() registered the height of the old group. Finding the new address here proves that
        // the dependency was moved along with the group.
        EXPECT_TRUE(watcher->dependencySet().contains(&fresh->height));
        EXPECT_EQ(fresh->kind.value().toInt(), 0);
        // Back to a class with an angle: the settings travel again.
        ASSERT_TRUE(setType(0, 2));
        // The angle was 45, but the Shape in between has no such leaf to carry it, so the second
        // DoubleV starts at 30 again. The height exists in both classes and passes through both
        // replacements as 42.
        EXPECT_EQ(static_cast<DoubleV*>(shape(0))->angle.value(), 30) << "the dropped child's value is gone";
        EXPECT_EQ(shape(0)->height.value(), 42);
    }
    // Repeats the checks in a new transaction, because the commit must not undo the replacement or
    // the moved dependency.
    Transaction guard;
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(shape(0)->className(), QStringLiteral("test::DoubleV"));
    EXPECT_TRUE(watcher->dependencySet().contains(&shape(0)->height));
}

TEST_F(PolymorphicGroupTest, RollbackRestoresTheOldGroupInPlace)
{
    // Unlike in the test above, this pointer is used again after the replacement: a rollback has
    // to bring back this very object.
    Shape* old = shape(0);
    {
        // The decision falls when the guard leaves this block. Until then two replacements have
        // succeeded, and the invalid blocker written last takes both of them back.
        Transaction guard;
        ASSERT_TRUE(setType(0, 2));
        ASSERT_TRUE(setType(0, 0)) << "the intermediate group dies at once";
        blocker->setValue(0); // invalid: the transaction rolls back
    }
    Transaction guard;
    EXPECT_EQ(list->count(), 2);
    // Compares addresses, not contents. An equal copy would fail here, and would leave pointers to
    // the old group without their object.
    EXPECT_EQ(shape(0), old);
    EXPECT_EQ(shape(0)->className(), QStringLiteral("test::AsymSingleV"));
    EXPECT_EQ(shape(1)->objectName(), QStringLiteral("second"));
    EXPECT_TRUE(watcher->dependencySet().contains(&old->height));
}

TEST_F(PolymorphicGroupTest, RefusalsAndFailures)
{
    using testing::internal::CaptureStderr;
    using testing::internal::GetCapturedStderr;
    Transaction guard;
    // A value without class: logged, nothing changes.
    CaptureStderr();
    // The failure is raised in classNameOf(), yet it must not leave setValue(): the caller gets
    // false and the reason goes to stderr.
    EXPECT_FALSE(setType(0, 7));
    std::string err = GetCapturedStderr();
    EXPECT_EQ(shape(0)->className(), QStringLiteral("test::AsymSingleV"));
    EXPECT_THAT(err, HasSubstr("/shapes/first/weldtype.setValue("));
    EXPECT_THAT(err, HasSubstr(" exception: "));
    EXPECT_THAT(err, HasSubstr("no class defined for enum value"));

    // A locked leaf refuses silently and shows disabled.
    shape(0)->kind.setLockState(Param::LOCKED);
    EXPECT_FALSE(shape(0)->kind.isUiEnabled());
    // Googletest allows one stderr capture at a time, so each has to be closed by
    // GetCapturedStderr() before the next begins.
    CaptureStderr();
    EXPECT_FALSE(setType(0, 2));
    EXPECT_EQ(GetCapturedStderr(), std::string());
    shape(0)->kind.setLockState(Param::UNLOCKED);

    // A group outside any list cannot change its class.
    Shape loose(nullptr, QStringLiteral("loose"));
    CaptureStderr();
    // The value 2 has a class, so the refusal comes from the missing parent and not from the
    // value.
    EXPECT_FALSE(loose.kind.setValue(ShapeType(2)));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("/weldtype.setValue(Double V exception: .parent<>() loose has no parent"));
    // This group has a parent, but root is a plain Param and not a list, which gives a different
    // message. It lives on the stack and must be destroyed before TearDown() deletes root, which
    // would otherwise delete it as a child.
    Shape held(root, QStringLiteral("held"));
    CaptureStderr();
    EXPECT_FALSE(held.kind.setValue(ShapeType(2)));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("is not held by a parameter list"));
}

TEST_F(PolymorphicGroupTest, IncompleteClassReadsAnewAndIsReplaced)
{
    Transaction guard;
    // Created by class name, because the type value 7 leads to no class.
    Shape* unfinished = static_cast<Shape*>(list->addNamedChild(QStringLiteral("third"), Unfinished::staticClassName()));
    EXPECT_EQ(unfinished->kind.value().toInt(), 7);
    EXPECT_TRUE(unfinished->kind.isDirty()) << "read anew at every call";
    EXPECT_EQ(unfinished->typeString(), QStringLiteral("Incomplete Class"));
    // The leaf's own group is replaced by this call, so the pointer is not used afterwards and the
    // result is looked up at index 2.
    EXPECT_TRUE(unfinished->kind.setValue(ShapeType(0)));
    EXPECT_EQ(shape(2)->className(), QStringLiteral("test::Shape"));
}

TEST_F(PolymorphicGroupTest, DocumentsRestoreTheClass)
{
    Transaction guard;
    // Makes the second item differ from the class SetUp() gave it, so the document has to record
    // the present class.
    ASSERT_TRUE(setType(1, 2));
    ParamDoc doc(list, ParamDoc::normal);
    const QDomElement first = doc.documentElement().firstChildElement(QStringLiteral("first"));
    // The type value would not be enough: both single V classes have 1, and 1 leads to SingleV.
    // The class name in the attribute is what keeps an AsymSingleV one.
    EXPECT_EQ(first.attribute(QStringLiteral("class")), QStringLiteral("test::AsymSingleV"));

    // A separate tree in which the list has the same name. It is declared before the list, so the
    // child is destroyed ahead of its parent.
    Param other(nullptr, QStringLiteral("other"));
    ParamListT<Shape> copy(&other, QStringLiteral("shapes"));
    doc.restore(&copy);
    // The copy started empty, so both items were created from the document. The assertion protects
    // the two index accesses below.
    ASSERT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.at(0)->className(), QStringLiteral("test::AsymSingleV"));
    EXPECT_EQ(copy.at(1)->className(), QStringLiteral("test::DoubleV"));
}

// --- IndexedParamListT and PolyParamHolder ---

namespace {

// Starts with items a, b and c of heights 0, 1 and 2, and loads elements whose tag names match
// none of them.
class IndexedListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        list = new IndexedParamListT<Shape>(root, QStringLiteral("points"));
        for (const char* n : {"a", "b", "c"})
            list->addNamedChild(QString::fromLatin1(n));
        for (int i = 0; i < 3; ++i)
            (*list)[unsigned(i)]->height.setValue(i);
    }
    void TearDown() override
    {
        Transaction guard;
        delete root;
    }
    // A document of `heights.size()` elements with unrelated tag names.
    // Elements from `classFrom` on name `className`.
    void load(const QList<int>& heights, const QString& className = QString(), int classFrom = 0)
    {
        // Counts elements only when a class name is given, since && skips the increment otherwise.
        // With five heights and classFrom 3, elements 0 to 2 stay without the attribute and 3 and
        // 4 get it.
        int index = 0;
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("points"));
        for (int h : heights) {
            QDomElement item = doc.createElement(QStringLiteral("x%1").arg(h));
            item.setAttribute(QStringLiteral("leafValue"), QString::number(h));
            if (!className.isNull() && index++ >= classFrom)
                item.setAttribute(QStringLiteral("class"), className);
            QDomElement height = doc.createElement(QStringLiteral("height"));
            height.setAttribute(QStringLiteral("leafValue"), QString::number(h));
            item.appendChild(height);
            e.appendChild(item);
        }
        doc.appendChild(e);
        original = e.cloneNode(true).toElement();
        list->loadXml(e);
        // A QDomElement is a handle to a shared node, so this member shows whatever loadXml() did
        // to the caller's tree.
        loaded = e;
    }
    // Reads the children in list order, so a comparison covers the sequence as well as the values.
    QList<int> heights() const
    {
        QList<int> out;
        for (Param* p : list->children())
            out << static_cast<Shape*>(p)->height.value();
        return out;
    }

    Param* root = nullptr;
    IndexedParamListT<Shape>* list = nullptr;
    QDomElement original;
    QDomElement loaded;
};

} // namespace

TEST_F(IndexedListTest, LoadsByPosition)
{
    Transaction guard;
    Shape* a = list->first();
    // Three elements meet three items: the objects and their names stay, and their heights become
    // 10, 11 and 12.
    load({10, 11, 12});
    EXPECT_EQ(list->first(), a);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(heights(), (QList<int>{10, 11, 12}));
    EXPECT_EQ(list->children().at(2)->objectName(), QStringLiteral("c"));
    EXPECT_EQ(loaded.firstChildElement().tagName(), QStringLiteral("x10")) << "the caller's document is unchanged";

    // The first three elements fill the existing items; for 23 and 24 new ones are created, of the
    // class named in the element. Their generated names start with the list's base class, not with
    // DoubleV or the tag "x24".
    load({20, 21, 22, 23, 24}, DoubleV::staticClassName(), 3);
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(heights(), (QList<int>{20, 21, 22, 23, 24}));
    EXPECT_TRUE(list->last()->objectName().startsWith(QStringLiteral("test_Shape")));
    EXPECT_EQ(list->last()->className(), QStringLiteral("test::DoubleV"));

    // A shorter document drops the surplus from the end, so the object at the front is still the
    // one from the start.
    load({30});
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->first(), a);
    EXPECT_EQ(heights(), (QList<int>{30}));

    load({});
    EXPECT_EQ(list->count(), 0);
}

TEST_F(IndexedListTest, PositionsOutOfRange)
{
    Transaction guard;
    EXPECT_EQ((*list)[2u]->objectName(), QStringLiteral("c"));
    EXPECT_THROW((*list)[3u], ChildNotFoundException);
    list->clear();
    try {
        // On an empty list the last position is 0 - 1, which wraps in unsigned arithmetic to
        // 4294967295. The range check catches it, and the message shows that number.
        list->last();
        FAIL() << "no exception";
    } catch (const ChildNotFoundException& e) {
        EXPECT_THAT(e.message().toStdString(), HasSubstr("/points.operator[4294967295] out of bounds"));
    }
    try {
        list->first();
        FAIL() << "no exception";
    } catch (const ChildNotFoundException& e) {
        EXPECT_THAT(e.message().toStdString(), HasSubstr("/points.operator[0] out of bounds"));
    }
}

TEST_F(IndexedListTest, UnregisteredSurplusClassFails)
{
    Transaction guard;
    // The list has three items, so the fourth element needs a new one, and "test::Ghost" is not
    // among the names entered in gShapesRegistered.
    EXPECT_THROW(load({1, 2, 3, 4}, QStringLiteral("test::Ghost")), zel::Exception);
}

TEST(PolyParamHolder, HoldsExactlyOneItemOfItsClass)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("part"));
    PolyParamHolder<Shape> holder(&root, QStringLiteral("weld"));
    // Nothing was added here: the holder creates its item itself, with the base class Shape.
    ASSERT_EQ(holder.count(), 1);
    EXPECT_EQ(holder.item()->className(), QStringLiteral("test::Shape"));
    EXPECT_TRUE(holder.className().startsWith(QStringLiteral("param::PolyParamHolder<")));
    QString reason = QStringLiteral("");
    EXPECT_TRUE(holder.isValid(reason)) << reason.toStdString();

    // Its item changes class in place.
    ASSERT_TRUE(holder.item()->kind.setValue(ShapeType(2)));
    // The holder counts as a list for the replacement, unlike the plain parent in
    // RefusalsAndFailures. item() has to be called again to reach the new object.
    EXPECT_EQ(holder.count(), 1);
    EXPECT_EQ(holder.item()->className(), QStringLiteral("test::DoubleV"));

    // The removal itself goes through; the breach shows in isValid(). The guard was declared
    // first, so the emptied holder is already destroyed when the transaction ends.
    holder.removeChild(holder.item());
    reason = QStringLiteral("");
    EXPECT_FALSE(holder.isValid(reason));
    EXPECT_THAT(reason.toStdString(), HasSubstr("Item quantity in list (0) out of range (min:1 max:1)."));
}

TEST(PolyParamHolder, IdentityTexts)
{
    // A class tag is the tag of the base followed by the class's own name in brackets.
    EXPECT_EQ(IndexedParamListT<Shape>::staticClassTag(),
              ParamListT<Shape>::staticClassTag() + QStringLiteral("[") + IndexedParamListT<Shape>::staticClassName() +
                  QStringLiteral("]"));
    EXPECT_EQ(IndexedParamListT<Shape>::staticClassName(), QStringLiteral("param::IndexedParamListT<test::Shape>"));
    EXPECT_EQ(ShapeGroup::LeafType::staticClassTag(),
              LeafOutput<ShapeType>::staticClassTag() + QStringLiteral("[") + ShapeGroup::LeafType::staticClassName() +
                  QStringLiteral("]"));
}
