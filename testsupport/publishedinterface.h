// Checks of a class's published interface: the members peers call by name,
// the slots and signals they reach by meta-object index, and the virtual
// operations they reach by their place in the table. A clean-up that
// removes or moves one fails here, even where the program still compiles.
//
// A member is pinned by taking its address with the exact signature
// (`ZEL_PIN(Class, Ret, name, (Args...), const)`, or `pin<Type>(&C::name)`
// for a type spelled out whole): a removed or re-signatured member no longer
// compiles. A virtual's place is read from the member pointer: under the
// Itanium C++ ABI (GCC, Clang on Linux) a pointer to a virtual member
// function holds 1 + the byte offset of its slot in the table, and the
// adjustment to the sub-object whose table that is; a pointer to any other
// function holds an even address.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// `Ret (Class::*) Args qualifiers` taken from &Class::name; a return type
// with a comma needs an alias.
#define ZEL_PIN(Class, Ret, name, Args, ...) ::zel::test::pin<Ret (Class::*) Args __VA_ARGS__>(&Class::name)
#define ZEL_PIN_STATIC(Class, Ret, name, Args) ::zel::test::pin<Ret(*) Args>(&Class::name)
#define ZEL_VIRTUAL(Class, Ret, name, Args, ...) \
    ::zel::test::virtualOf(#name, ZEL_PIN(Class, Ret, name, Args, __VA_ARGS__))

namespace zel::test {

// The member of exactly this type: with an explicit `Member`, an overload
// set resolves to the one of that signature or fails to compile.
template <class Member> constexpr Member pin(Member member)
{
    return member;
}

// Counts the pinned members of one class (the arguments are only taken).
template <class... Members> constexpr int pinned(Members...)
{
    return int(sizeof...(Members));
}

struct VirtualEntry
{
    const char* name;
    // The slot index in the table; -1 for a function that is not virtual.
    std::ptrdiff_t slot;
    // Non-zero when the function lives in the table of a secondary base.
    std::ptrdiff_t adjustment;
};

template <class Member> VirtualEntry virtualOf(const char* name, Member member)
{
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t), "an Itanium member function pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    const std::ptrdiff_t slot = (words[0] & 1) ? (words[0] - 1) / std::ptrdiff_t(sizeof(void*)) : -1;
    return VirtualEntry { name, slot, words[1] };
}

enum class Spacing {
    Rising,  // each entry after the one before, others may stand between
    Adjacent // each entry right after the one before: nothing between
};

// Every entry is a virtual of the class's primary table, in this order.
inline void expectVirtualOrder(const std::vector<VirtualEntry>& entries, Spacing spacing = Spacing::Rising)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const VirtualEntry& e = entries[i];
        SCOPED_TRACE(e.name);
        EXPECT_GE(e.slot, 0) << "not virtual";
        EXPECT_EQ(e.adjustment, 0) << "not in the primary table";
        if (i == 0)
            continue;
        if (spacing == Spacing::Adjacent) {
            EXPECT_EQ(e.slot, entries[i - 1].slot + 1) << "does not follow " << entries[i - 1].name;
        } else {
            EXPECT_GT(e.slot, entries[i - 1].slot) << "does not follow " << entries[i - 1].name;
        }
    }
}

inline void expectVirtualOrder(const char* className, const std::vector<VirtualEntry>& entries,
                               Spacing spacing = Spacing::Rising)
{
    SCOPED_TRACE(className);
    expectVirtualOrder(entries, spacing);
}

// The slot that a class's first virtual of its own takes after the whole
// table of its primary base `Base` (Base's own bases included).
template <class Base> std::ptrdiff_t firstSlotAfter()
{
    struct Next : Base
    {
        virtual void nextSlot() {}
    };
    return virtualOf("nextSlot", &Next::nextSlot).slot;
}

// The entries take the places right after the table of `Base`, one after
// another with nothing between: a virtual added before or among them, or a
// change of their order, fails.
template <class Base>
void expectVirtualsRightAfter(const char* className, const std::vector<VirtualEntry>& entries)
{
    SCOPED_TRACE(className);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().slot, firstSlotAfter<Base>())
        << entries.front().name << " is not the first virtual after its base's";
    expectVirtualOrder(entries, Spacing::Adjacent);
}

enum class Kind { Any, Signal, Slot };
enum class Extent {
    Exactly, // the class's own methods of that kind are these and no other
    Leading  // they begin with these
};
// Qt adds a copy of a method for each default argument, right after it,
// at an index of its own: a table that counts indices lists them.
enum class Clones { LeftOut, Listed };

// The class's own methods of one kind, in meta-object order (signals
// first, as moc places them).
inline QList<QByteArray> ownMethods(const QMetaObject& meta, Kind kind, Clones clones = Clones::LeftOut)
{
    QList<QByteArray> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (kind == Kind::Signal && m.methodType() != QMetaMethod::Signal)
            continue;
        if (kind == Kind::Slot && m.methodType() != QMetaMethod::Slot)
            continue;
        if (clones == Clones::LeftOut && (m.attributes() & QMetaMethod::Cloned))
            continue;
        methods << m.methodSignature();
    }
    return methods;
}

// The class's own methods of that kind stand in this order (normalised, as
// moc writes them).
inline void expectMethods(const QMetaObject& meta, Kind kind, const std::vector<const char*>& signatures,
                          Extent extent = Extent::Exactly, Clones clones = Clones::LeftOut)
{
    SCOPED_TRACE(meta.className());
    QList<QByteArray> own = ownMethods(meta, kind, clones);
    if (extent == Extent::Leading && own.size() > int(signatures.size()))
        own = own.mid(0, int(signatures.size()));
    QList<QByteArray> expected;
    for (const char* signature : signatures) {
        // The meta-object's own spelling where it knows the method (moc
        // writes quint64 as qulonglong).
        const QByteArray normalized = QMetaObject::normalizedSignature(signature);
        const int index = meta.indexOfMethod(normalized.constData());
        expected << (index >= 0 ? meta.method(index).methodSignature() : normalized);
    }
    EXPECT_EQ(own.join('\n').toStdString(), expected.join('\n').toStdString());
}

// Every own method, whatever its kind, from the class's first index on.
inline void expectMethods(const QMetaObject& meta, const std::vector<const char*>& signatures,
                          Extent extent = Extent::Exactly, Clones clones = Clones::LeftOut)
{
    expectMethods(meta, Kind::Any, signatures, extent, clones);
}

inline void expectSignals(const QMetaObject& meta, const std::vector<const char*>& signatures,
                          Extent extent = Extent::Exactly, Clones clones = Clones::LeftOut)
{
    expectMethods(meta, Kind::Signal, signatures, extent, clones);
}

inline void expectSlots(const QMetaObject& meta, const std::vector<const char*>& signatures,
                        Extent extent = Extent::Exactly, Clones clones = Clones::LeftOut)
{
    expectMethods(meta, Kind::Slot, signatures, extent, clones);
}

} // namespace zel::test
