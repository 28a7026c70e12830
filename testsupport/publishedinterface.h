// Checks of a class's published interface: the members peers call by name,
// the slots and signals they reach by meta-object index, and the virtual
// operations they reach by their place in the table.
//
// A member is pinned by taking its address with the exact signature
// (`member<R (C::*)(A...) const>(&C::name)`): a removed or re-signatured
// member no longer compiles. A virtual's place is read from the member
// pointer: under the Itanium C++ ABI (GCC, Clang on Linux) a pointer to a
// virtual member function holds 1 + the byte offset of its slot in the
// table, a pointer to any other function an even address.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

// `Ret (Class::*) Args qualifiers` taken from &Class::name; a return type
// with a comma needs an alias.
#define ZEL_PIN(Class, Ret, name, Args, ...) static_cast<Ret (Class::*) Args __VA_ARGS__>(&Class::name)
#define ZEL_PIN_STATIC(Class, Ret, name, Args) static_cast<Ret(*) Args>(&Class::name)
#define ZEL_VIRTUAL(Class, Ret, name, Args, ...)                                                              \
    ::zel::test::VirtualEntry { #name, ::zel::test::virtualSlot(ZEL_PIN(Class, Ret, name, Args, __VA_ARGS__)) }

namespace zel::test {

// Counts the pinned members of one class (the arguments are only taken).
template <class... Members> constexpr int pinned(Members...)
{
    return int(sizeof...(Members));
}

// The slot index of a virtual member function in its class's table; -1 for
// a function that is not virtual.
template <class Member> std::ptrdiff_t virtualSlot(Member member)
{
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t), "an Itanium member function pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    if ((words[0] & 1) == 0)
        return -1;
    return (words[0] - 1) / std::ptrdiff_t(sizeof(void*));
}

struct VirtualEntry
{
    const char* name;
    std::ptrdiff_t slot;
};

// Every entry is virtual and each stands after the one before it.
inline void expectVirtualOrder(const char* className, std::initializer_list<VirtualEntry> entries)
{
    SCOPED_TRACE(className);
    const VirtualEntry* previous = nullptr;
    for (const VirtualEntry& e : entries) {
        EXPECT_GE(e.slot, 0) << e.name << " is not virtual";
        if (previous) {
            EXPECT_GT(e.slot, previous->slot) << e.name << " does not follow " << previous->name;
        }
        previous = &e;
    }
}

// The class's own methods of one kind (slots or signals), in meta-object
// order.
inline QList<QByteArray> ownMethods(const QMetaObject& meta, QMetaMethod::MethodType type)
{
    QList<QByteArray> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == type)
            methods << m.methodSignature();
    }
    return methods;
}

// The class's own methods of that kind begin with the given signatures, in
// this order (normalised, as moc writes them).
inline void expectMethodsInOrder(const QMetaObject& meta, QMetaMethod::MethodType type,
                                 std::initializer_list<const char*> signatures)
{
    SCOPED_TRACE(meta.className());
    const QList<QByteArray> own = ownMethods(meta, type);
    int index = 0;
    for (const char* signature : signatures) {
        SCOPED_TRACE(signature);
        ASSERT_LT(index, own.size()) << "missing";
        EXPECT_EQ(own.at(index).toStdString(), QMetaObject::normalizedSignature(signature).toStdString());
        ++index;
    }
}

// The class's own methods, signals first as moc places them, are exactly
// the given ones from the first index on.
inline void expectMethodIndices(const QMetaObject& meta, std::initializer_list<const char*> signatures)
{
    SCOPED_TRACE(meta.className());
    int index = 0;
    for (const char* signature : signatures) {
        SCOPED_TRACE(signature);
        EXPECT_EQ(meta.indexOfMethod(QMetaObject::normalizedSignature(signature)), meta.methodOffset() + index);
        ++index;
    }
}

} // namespace zel::test
