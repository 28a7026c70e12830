#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>
#include <type_traits>

// The process-wide enumeration registry and the one way an enumeration is
// declared and registered, used alike by every subsystem that owns
// enumerations.
//
// Declaring, in a header (struct in any namespace, Q_DECLARE_METATYPE at
// global scope; the spelling given there is the stored type name):
//
//     struct Shape {
//         enum E : qint32 { Rectangular, Circular, Wheel };
//         ZEL_ENUMERATION
//     };
//     Q_DECLARE_METATYPE(zel::enums::Probe::Shape::E)
//
// Registering, in the owning library's source, once per enumeration:
//
//     ZEL_REGISTER_ENUMERATION(zel::enums::Probe::Shape, "Rectangular", "Circular", "Wheel")
//
// which defines the display texts, registers the metatype, its data-stream
// operators and the registry entry, before main runs. An enumeration nested
// in a class declares ZEL_ENUMERATION_STREAM_OPERATORS(TypeE) and its own
// static list there, and registers with ZEL_REGISTER_ENUMERATION_TABLE.

namespace zel::enums {

// Enters the display texts of the enumeration with this variant type id; a
// second entry for the same id replaces the first. Start-up only: afterwards
// the registry is read from any thread without a lock.
void registerStrings(int typeId, const QStringList* strings);

// The registered display texts of a type id, or null.
const QStringList* registeredStrings(int typeId);

bool isRegistered(int userType);
bool isRegistered(const QVariant& value);

// The five registration steps of one enumeration: its display texts, its
// metatype under the fixed name of its declaration, its data-stream
// operators and its registry entry. Returns the type id.
template <typename E> int registerEnumeration(QStringList& strings, std::initializer_list<const char*> texts)
{
    static_assert(std::is_same<std::underlying_type_t<E>, qint32>::value,
        "enumerations are signed 32-bit integers (declare them as enum E : qint32)");
    QStringList list;
    list.reserve(int(texts.size()));
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    strings = list;
    const int id = qMetaTypeId<E>();
    qRegisterMetaTypeStreamOperators<E>(QMetaType::typeName(id));
    registerStrings(id, &strings);
    return id;
}

} // namespace zel::enums

// Inside the class that declares the enumeration type: its stream form, one
// signed 32-bit integer written as is and read back without a range check.
// Hidden friends, so that the variant system finds them for the type
// wherever it is declared.
#define ZEL_ENUMERATION_STREAM_OPERATORS(Type)                                                               \
    friend QDataStream& operator<<(QDataStream& stream, Type value)                                          \
    {                                                                                                        \
        return stream << static_cast<qint32>(value);                                                         \
    }                                                                                                        \
    friend QDataStream& operator>>(QDataStream& stream, Type& value)                                         \
    {                                                                                                        \
        qint32 v = 0;                                                                                        \
        stream >> v;                                                                                         \
        value = static_cast<Type>(v);                                                                        \
        return stream;                                                                                       \
    }

// Inside the struct of an enumeration whose type E is already declared: the
// display-text list and the stream form.
#define ZEL_ENUMERATION                                                                                      \
    static QStringList strings;                                                                              \
    ZEL_ENUMERATION_STREAM_OPERATORS(E)

#define ZEL_ENUMERATION_CONCAT2(a, b) a##b
#define ZEL_ENUMERATION_CONCAT(a, b) ZEL_ENUMERATION_CONCAT2(a, b)

// At namespace scope of the owning library's source file: defines the
// declared display-text list and registers the enumeration type with the
// texts in value order. For types that are not the E of a ZEL_ENUMERATION
// struct (such as an enumeration nested in a class, with a list of its own).
#define ZEL_REGISTER_ENUMERATION_TABLE(Type, strings, ...)                                                   \
    QStringList strings;                                                                                     \
    [[maybe_unused]] static const int ZEL_ENUMERATION_CONCAT(zelEnumerationId, __LINE__)                     \
        = ::zel::enums::registerEnumeration<Type>(strings, { __VA_ARGS__ });

// The same for a ZEL_ENUMERATION struct, given by its fully qualified name.
#define ZEL_REGISTER_ENUMERATION(Name, ...)                                                                  \
    ZEL_REGISTER_ENUMERATION_TABLE(Name::E, Name::strings, __VA_ARGS__)
