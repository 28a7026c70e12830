#pragma once

// One table check for a registered enumeration, shared by the test suites of
// every library that owns enumerations: its texts, its registration (type
// name, registry entry, stream form) and, when it has a zel::Enum value type,
// the conversions in both directions with the out-of-range rules.

#include "enums/enumregistry.h"
#include "enums/enumvalue.h"
#include "ylib/demangledname.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace enumtest {

template <typename S, typename = void> struct HasValue : std::false_type
{
};
template <typename S> struct HasValue<S, std::void_t<typename S::Value>> : std::true_type
{
};

inline QByteArray int32Bytes(qint32 v)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << v;
    return bytes;
}

// A variant as a stored stream carries it.
inline QByteArray variantBytes(const QVariant& variant)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << variant;
    return bytes;
}

inline QVariant readVariant(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    QVariant variant;
    in >> variant;
    return variant;
}

// Qt 4's user-type marker, the null flag, the name with its terminating
// zero, then the value.
inline QByteArray expectedVariantBytes(const char* typeName, qint32 value)
{
    const QByteArray name(typeName);
    return int32Bytes(127) + QByteArray(1, '\0') + int32Bytes(name.size() + 1) + name + QByteArray(1, '\0')
        + int32Bytes(value);
}

// What the check needs of one enumeration, with the typed parts behind
// functions, so that the body below is compiled once and not per enumeration.
struct EnumerationUnderTest
{
    const char* typeName = nullptr;
    int metaTypeId = 0;
    QString mangledName;
    const QStringList* strings = nullptr;
    // Plain function pointers: a std::function per enumeration and operation
    // made this header the slowest unit of the build.
    QVariant (*variantOf)(int) = nullptr;
    // Null for enumerations without a zel::Enum value type.
    int (*valueCount)() = nullptr;
    QString (*valueText)(int) = nullptr;
    bool (*valueFromText)(const QString&, int&) = nullptr;
};

inline void checkEnumerationTables(
    const EnumerationUnderTest& e, int count, std::initializer_list<const char*> texts)
{
    SCOPED_TRACE(e.typeName);
    const std::vector<QString> expected = [&] {
        std::vector<QString> v;
        for (const char* t : texts)
            v.push_back(QString::fromUtf8(t));
        return v;
    }();

    // Texts, exactly and in value order.
    ASSERT_EQ(e.strings->size(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(e.strings->at(i), expected[i]) << "value " << i;

    // Registration: the fixed type name (what the class-name helper gives with
    // the namespace kept), the registry entry.
    const int id = e.metaTypeId;
    EXPECT_STREQ(QMetaType::typeName(id), e.typeName);
    EXPECT_EQ(QMetaType::type(e.typeName), id);
    EXPECT_EQ(zel::demangledName(e.mangledName.toLatin1().constData(), true), QString::fromLatin1(e.typeName));
    EXPECT_EQ(zel::enums::registeredStrings(id), e.strings);

    // A variant yields its integer and text; it streams as Qt 4 did and reads
    // back as the same enumeration.
    for (int i = 0; i < int(expected.size()); ++i) {
        const QVariant variant = e.variantOf(i);
        const zel::enums::EnumValue value(variant);
        EXPECT_EQ(value.value, i);
        EXPECT_EQ(value.userType, id);
        EXPECT_TRUE(value.isValid());
        EXPECT_EQ(value.text(), expected[i]);
    }
    const int last = int(expected.size()) - 1;
    const QByteArray bytes = variantBytes(e.variantOf(last));
    EXPECT_EQ(bytes.toHex(), expectedVariantBytes(e.typeName, qint32(last)).toHex());
    const QVariant back = readVariant(bytes);
    EXPECT_EQ(back.userType(), id);
    EXPECT_EQ(zel::enums::EnumValue(back).value, last);

    if (!e.valueCount)
        return;
    EXPECT_EQ(e.valueCount(), count);
    const QString badName = QString::fromLatin1(e.typeName).remove(QStringLiteral("zel::"));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(e.valueText(i), expected[i]) << "value " << i;
    EXPECT_EQ(e.valueText(count), QStringLiteral("%1::%2(BAD)").arg(badName).arg(count));
    EXPECT_EQ(e.valueText(-1), badName + QStringLiteral("::-1(BAD)"));
    for (int i = 0; i < int(expected.size()); ++i) {
        // Of two equal texts the later value wins.
        int wanted = i;
        for (int j = i + 1; j < int(expected.size()); ++j) {
            if (expected[j] == expected[i])
                wanted = j;
        }
        int out = -7;
        EXPECT_TRUE(e.valueFromText(expected[i], out)) << "value " << i;
        EXPECT_EQ(out, wanted) << "value " << i;
    }
}

template <typename S>
void checkEnumeration(const char* typeName, int count, std::initializer_list<const char*> texts)
{
    using E = typename S::E;
    EnumerationUnderTest e;
    e.typeName = typeName;
    e.metaTypeId = qMetaTypeId<E>();
    e.mangledName = QString::fromLatin1(typeid(E).name());
    e.strings = &S::strings;
    e.variantOf = [](int i) { return QVariant::fromValue(static_cast<E>(i)); };
    if constexpr (HasValue<S>::value) {
        using V = typename S::Value;
        e.valueCount = [] { return V::count(); };
        e.valueText = [](int i) { return V(static_cast<E>(i)).toString(); };
        e.valueFromText = [](const QString& text, int& out) {
            E value = static_cast<E>(out);
            const bool ok = V::fromString(value, text);
            out = int(value);
            return ok;
        };
    }
    checkEnumerationTables(e, count, texts);
}

} // namespace enumtest
