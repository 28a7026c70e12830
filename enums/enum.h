#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <type_traits>

namespace zel {

// One value of an enumeration together with its value count and its
// display-text table: the value type of every enumeration-valued leaf. The
// untranslated display text is also the stored form of the value, so
// toString() and fromString() are part of the file formats.
//
// E must be an enumeration registered as a metatype (its fixed type name
// names the value in the out-of-range text); N is the number of valid values
// (0 to N-1); strings is the address of the enumeration's display texts.
template <typename E, E N, const QStringList* strings> class Enum
{
    static_assert(std::is_enum<E>::value, "zel::Enum wraps an enumeration");
    static_assert(std::is_same<std::underlying_type_t<E>, qint32>::value,
        "enumerations are signed 32-bit integers (declare them as enum E : qint32)");

public:
    Enum() = default;
    Enum(E value)
        : mValue(value)
    {
    }
    // No range check: an out-of-range value is kept and shows as such.
    explicit Enum(int value)
        : mValue(static_cast<E>(value))
    {
    }

    operator E() const { return mValue; }
    E value() const { return mValue; }
    int toInt() const { return static_cast<int>(mValue); }

    static constexpr int count() { return static_cast<int>(N); }

    // The display text of the value, untranslated; "<type>::<value>(BAD)"
    // for a value outside 0..N-1.
    QString toString() const
    {
        const int v = toInt();
        if (v >= 0 && v < count())
            return strings->at(v);
        return QStringLiteral("%1::%2(BAD)").arg(typeName()).arg(v);
    }

    // The display text translated for the user.
    QString toUiString() const
    {
        return QCoreApplication::translate("List_Member", toString().toUtf8().constData());
    }

    // Exact, case-sensitive look-up of a display text. Every text of the table
    // counts, also those at indexes >= N; of two equal texts the later wins.
    // On a miss out is left unchanged.
    static bool fromString(E& out, const QString& text)
    {
        const QHash<QString, int>& table = textTable();
        const auto it = table.constFind(text);
        if (it == table.constEnd())
            return false;
        out = static_cast<E>(it.value());
        return true;
    }

    friend bool operator==(Enum a, Enum b) { return a.toInt() == b.toInt(); }
    friend bool operator!=(Enum a, Enum b) { return a.toInt() != b.toInt(); }
    friend bool operator<(Enum a, Enum b) { return a.toInt() < b.toInt(); }
    friend bool operator<=(Enum a, Enum b) { return a.toInt() <= b.toInt(); }
    friend bool operator>(Enum a, Enum b) { return a.toInt() > b.toInt(); }
    friend bool operator>=(Enum a, Enum b) { return a.toInt() >= b.toInt(); }
    // Mixed forms, so that "value == E::X" is not ambiguous between the
    // converting constructor and the conversion to E.
    friend bool operator==(Enum a, E b) { return a.toInt() == static_cast<int>(b); }
    friend bool operator==(E a, Enum b) { return static_cast<int>(a) == b.toInt(); }
    friend bool operator!=(Enum a, E b) { return a.toInt() != static_cast<int>(b); }
    friend bool operator!=(E a, Enum b) { return static_cast<int>(a) != b.toInt(); }
    friend bool operator<(Enum a, E b) { return a.toInt() < static_cast<int>(b); }
    friend bool operator<(E a, Enum b) { return static_cast<int>(a) < b.toInt(); }
    friend bool operator<=(Enum a, E b) { return a.toInt() <= static_cast<int>(b); }
    friend bool operator<=(E a, Enum b) { return static_cast<int>(a) <= b.toInt(); }
    friend bool operator>(Enum a, E b) { return a.toInt() > static_cast<int>(b); }
    friend bool operator>(E a, Enum b) { return static_cast<int>(a) > b.toInt(); }
    friend bool operator>=(Enum a, E b) { return a.toInt() >= static_cast<int>(b); }
    friend bool operator>=(E a, Enum b) { return static_cast<int>(a) >= b.toInt(); }

private:
    // The enumeration's registered type name without "zel::", as in
    // "enums::CursorType::E".
    static QString typeName()
    {
        return QString::fromLatin1(QMetaType::typeName(qMetaTypeId<E>())).remove(QStringLiteral("zel::"));
    }

    // Built on the first text look-up, from the table as it stands then; a
    // failure while building leaves it unbuilt for the next call.
    static const QHash<QString, int>& textTable()
    {
        static const QHash<QString, int> table = [] {
            QHash<QString, int> t;
            t.reserve(strings->size());
            for (int i = 0; i < strings->size(); ++i)
                t.insert(strings->at(i), i);
            return t;
        }();
        return table;
    }

    E mValue = static_cast<E>(0);
};

} // namespace zel
