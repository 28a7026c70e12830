// Checks of a class's published interface: the signals and slots of its
// meta-object in their order, and the order of its own virtual functions.
// Peers call slots by their meta-object index and virtuals by their place,
// so a member removed or moved breaks them even where the code compiles.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace interfacetable {

// The signatures of the methods of one kind that the class itself declares,
// in meta-object order. Qt's copies for default arguments are left out.
inline QStringList ownMethods(const QMetaObject& meta, QMetaMethod::MethodType type)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == type && !(method.attributes() & QMetaMethod::Cloned))
            signatures << QString::fromLatin1(method.methodSignature());
    }
    return signatures;
}

inline QStringList list(std::initializer_list<const char*> signatures)
{
    QStringList result;
    for (const char* signature : signatures)
        result << QString::fromLatin1(QMetaObject::normalizedSignature(signature));
    return result;
}

// Every own signal (slot) of the class, in this order and no other.
inline void expectSignals(const QMetaObject& meta, std::initializer_list<const char*> signatures)
{
    SCOPED_TRACE(meta.className());
    EXPECT_EQ(ownMethods(meta, QMetaMethod::Signal).join(QLatin1Char('\n')).toStdString(),
              list(signatures).join(QLatin1Char('\n')).toStdString());
}

inline void expectSlots(const QMetaObject& meta, std::initializer_list<const char*> signatures)
{
    SCOPED_TRACE(meta.className());
    EXPECT_EQ(ownMethods(meta, QMetaMethod::Slot).join(QLatin1Char('\n')).toStdString(),
              list(signatures).join(QLatin1Char('\n')).toStdString());
}

// The byte offset of a virtual function in its vtable, from a pointer to it
// (GCC's Itanium ABI: the pointer holds 1 + the offset); -1 when the
// function is not virtual.
template <class Pointer>
std::ptrdiff_t vtableOffset(Pointer pointer)
{
    static_assert(sizeof(Pointer) == 2 * sizeof(void*), "an Itanium pointer to member function");
    struct
    {
        std::uintptr_t ptr;
        std::ptrdiff_t adjustment;
    } raw;
    std::memcpy(&raw, &pointer, sizeof raw);
    return (raw.ptr & 1u) ? std::ptrdiff_t(raw.ptr - 1) : -1;
}

using Virtual = std::pair<const char*, std::ptrdiff_t>;

template <class Pointer>
Virtual virtualOf(const char* name, Pointer pointer)
{
    return { name, vtableOffset(pointer) };
}

// The virtuals stand in this order, each one slot after the one before:
// nothing between them, as a class that adds exactly these.
inline void expectVirtualOrder(const std::vector<Virtual>& virtuals)
{
    for (size_t i = 0; i < virtuals.size(); ++i) {
        SCOPED_TRACE(virtuals[i].first);
        ASSERT_GE(virtuals[i].second, 0) << "not virtual";
        if (i > 0) {
            EXPECT_EQ(virtuals[i].second, virtuals[i - 1].second + std::ptrdiff_t(sizeof(void*)))
                << "does not follow " << virtuals[i - 1].first;
        }
    }
}

// The virtuals stand in this order, with other slots possibly between them.
inline void expectVirtualsRise(const std::vector<Virtual>& virtuals)
{
    for (size_t i = 0; i < virtuals.size(); ++i) {
        SCOPED_TRACE(virtuals[i].first);
        ASSERT_GE(virtuals[i].second, 0) << "not virtual";
        if (i > 0) {
            EXPECT_GT(virtuals[i].second, virtuals[i - 1].second) << "stands before " << virtuals[i - 1].first;
        }
    }
}

} // namespace interfacetable
