/*
 * Compares types first, then uses QVariant's own equality for types below QMetaType::User and the
 * serialized bytes for the rest.
 */
#include "ylib/variantdeepequal.h"

#include "dorvutils/storedvariant.h"

#include <QByteArray>
#include <QDataStream>

namespace zel {

namespace {
QByteArray streamed(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    useStoredFormat(stream);
    stream << value;
    return bytes;
}
} // namespace

bool variantDeepEqual(const QVariant& a, const QVariant& b)
{
    if (a.userType() != b.userType())
        return false;
    if (a.userType() < QMetaType::User)
        return a == b;
    // Both sides go through the same stream format, so differing bytes mean differing values.
    return streamed(a) == streamed(b);
}

} // namespace zel
