#include "dorvutils/storedvariant.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QVariant>

#include <new>

namespace zel {

void useStoredFormat(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
}

namespace {

// Deeper nesting than any file of ours has; also bounds the recursion.
constexpr int kMaxDepth = 64;

// Type numbers of the Qt 4.6 stream format.
constexpr quint32 kMap = 8;
constexpr quint32 kList = 9;
constexpr quint32 kStringList = 11;
constexpr quint32 kHash = 28;

// Array types that Qt reads by reserving the stored count up front: the
// count is checked here first (Qt 4.6 numbers: QPolygon, QPolygonF, and
// QByteArrayList, which that format numbers 146).
struct ArrayType
{
    quint32 type;
    qint64 elementBytes;
};
constexpr ArrayType kArrayTypes[] = { { 71, 8 }, { 87, 16 }, { 146, 4 } };

bool fail(QDataStream& in)
{
    in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// A count of elements that each take at least minBytes must fit the rest.
bool countFits(QDataStream& in, quint32 count, qint64 minBytes)
{
    return in.status() == QDataStream::Ok && qint64(count) * minBytes <= in.device()->bytesAvailable();
}

bool readVariant(QDataStream& in, QVariant& value, int depth);

template <typename Container> bool readAssociative(QDataStream& in, Container& container, int depth)
{
    quint32 count = 0;
    in >> count;
    if (!countFits(in, count, 4 + 5))
        return fail(in);
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant item;
        in >> key;
        if (in.status() != QDataStream::Ok || !readVariant(in, item, depth + 1))
            return fail(in);
        container.insert(key, item);
    }
    return true;
}

bool readVariant(QDataStream& in, QVariant& value, int depth)
{
    value = QVariant();
    if (depth > kMaxDepth || in.status() != QDataStream::Ok)
        return fail(in);
    QIODevice* device = in.device();
    const qint64 start = device->pos();
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    if (in.status() != QDataStream::Ok)
        return false;

    switch (type) {
    case kList: {
        quint32 count = 0;
        in >> count;
        if (!countFits(in, count, 5))
            return fail(in);
        QVariantList list;
        for (quint32 i = 0; i < count; ++i) {
            QVariant item;
            if (!readVariant(in, item, depth + 1))
                return fail(in);
            list.append(item);
        }
        value = list;
        return true;
    }
    case kStringList: {
        quint32 count = 0;
        in >> count;
        if (!countFits(in, count, 4))
            return fail(in);
        QStringList list;
        for (quint32 i = 0; i < count; ++i) {
            QString text;
            in >> text;
            if (in.status() != QDataStream::Ok)
                return false;
            list.append(text);
        }
        value = list;
        return true;
    }
    case kMap: {
        QVariantMap map;
        if (!readAssociative(in, map, depth))
            return false;
        value = map;
        return true;
    }
    case kHash: {
        QVariantHash hash;
        if (!readAssociative(in, hash, depth))
            return false;
        value = hash;
        return true;
    }
    default:
        for (const ArrayType& array : kArrayTypes) {
            if (array.type != type)
                continue;
            quint32 count = 0;
            in >> count;
            if (!countFits(in, count, array.elementBytes))
                return fail(in);
        }
        // Every other type Qt reads safely: back to the type number.
        if (!device->seek(start))
            return fail(in);
        in >> value;
        return in.status() == QDataStream::Ok;
    }
}

} // namespace

bool readStoredVariant(QDataStream& in, QVariant& value)
{
    if (!in.device() || in.device()->isSequential())
        return fail(in);
    try {
        return readVariant(in, value, 0);
    } catch (const std::bad_alloc&) {
        value = QVariant();
        return fail(in);
    }
}

bool isStorable(const QVariant& value)
{
    const int type = value.userType();
    if (type == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        for (const QVariant& item : list) {
            if (!isStorable(item))
                return false;
        }
        return true;
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        const QVariantMap map = value.toMap();
        for (const QVariant& item : map) {
            if (!isStorable(item))
                return false;
        }
        const QVariantHash hash = value.toHash();
        for (const QVariant& item : hash) {
            if (!isStorable(item))
                return false;
        }
        return true;
    }
    if (type < QMetaType::User)
        return true;
    QByteArray scratch;
    QBuffer buffer(&scratch);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    useStoredFormat(out);
    return QMetaType::save(out, type, value.constData());
}

} // namespace zel
