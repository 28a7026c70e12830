#include "dorvutils/storedvariant.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QStringList>
#include <QVariant>
#include <QtEndian>

#include <atomic>
#include <new>

namespace zel {

void useStoredFormat(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
}

namespace {

// Deeper nesting than any file of ours has; also bounds the recursion.
constexpr int kMaxDepth = 64;

// The type Qt 5 creates for a type number of the Qt 4 stream format, before
// a user type's name is read (QVariant::load does the same renumbering).
int currentTypeId(quint32 stored)
{
    if (stored == 127)
        return QMetaType::User;
    if (stored >= 128 && stored != quint32(QMetaType::User))
        return int(stored - 97);
    if (stored == 75)
        return QMetaType::QSizePolicy;
    if (stored > 75 && stored <= 86)
        return int(stored - 1);
    return int(stored);
}

// The types a container may hold. The others (pens, brushes, images,
// regions, fonts, easing curves, CBOR trees...) never are values of ours,
// and several of Qt's readers for them trust their stored counts.
bool isHeldType(int type)
{
    // A variant keeps its type in 30 bits: a number that no type has would
    // be read as whatever type its low bits name.
    if (type >= QMetaType::User)
        return QMetaType::isRegistered(type);
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QBitArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QLocale:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QRegExp:
    case QMetaType::QVariantHash:
    case QMetaType::QUuid:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::SChar:
    case QMetaType::QVariant:
    case QMetaType::QRegularExpression:
    case QMetaType::QJsonValue:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
    case QMetaType::QJsonDocument:
    case QMetaType::QByteArrayList:
    case QMetaType::QColor:
    case QMetaType::QPolygon:
    case QMetaType::QPolygonF:
    case QMetaType::QMatrix:
    case QMetaType::QTransform:
    case QMetaType::QMatrix4x4:
    case QMetaType::QVector2D:
    case QMetaType::QVector3D:
    case QMetaType::QVector4D:
    case QMetaType::QQuaternion:
        return true;
    default:
        return false;
    }
}

// Array types that Qt reads by reserving the stored count up front (or, for
// polygons of reals, by looping on it without looking at the stream): the
// smallest stored size of one element.
qint64 arrayElementBytes(int type)
{
    switch (type) {
    case QMetaType::QByteArrayList:
        return 4;
    case QMetaType::QPolygon:
        return 8;
    case QMetaType::QPolygonF:
        return 16;
    default:
        return 0;
    }
}

bool fail(QDataStream& in)
{
    in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

std::atomic<quint64> sBytesRead { 0 };
// What lengthFits passed over unread on this thread.
thread_local qint64 tSkipped = 0;

// Counts what a reader took from the stream's device, however it ended,
// without what it passed over unread.
class CountedRead
{
public:
    explicit CountedRead(QDataStream& in)
        : mDevice(in.device())
        , mStart(mDevice ? mDevice->pos() : 0)
        , mSkipped(tSkipped)
    {
    }
    ~CountedRead()
    {
        const qint64 read = mDevice ? mDevice->pos() - mStart - (tSkipped - mSkipped) : 0;
        if (read > 0)
            sBytesRead.fetch_add(quint64(read), std::memory_order_relaxed);
    }
    CountedRead(const CountedRead&) = delete;
    CountedRead& operator=(const CountedRead&) = delete;

private:
    QIODevice* mDevice;
    qint64 mStart;
    qint64 mSkipped;
};

// Whether the length word ahead (of a string, `unit` bytes a character, or
// of a byte array) claims no more than the bytes after it; the null marker
// 0xFFFFFFFF claims none. The stream stays where it was; a claim beyond the
// end reads as a stream cut short, as Qt's own reader would have found it.
bool lengthFits(QDataStream& in, qint64 unit)
{
    QIODevice* device = in.device();
    if (in.status() != QDataStream::Ok || !device)
        return false;
    const QByteArray word = device->peek(4);
    if (word.size() < 4) {
        tSkipped += device->bytesAvailable();
        device->seek(device->size());
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const quint32 length = in.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(word.constData())
                                                                    : qFromLittleEndian<quint32>(word.constData());
    if (length == 0xFFFFFFFFu)
        return true;
    if (qint64(length) > device->bytesAvailable() - 4) {
        // Where Qt's reader would have stopped, without reading the way.
        tSkipped += device->bytesAvailable();
        device->seek(device->size());
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return length % unit == 0 || fail(in);
}

bool readString(QDataStream& in, QString& text)
{
    if (!lengthFits(in, 2))
        return false;
    in >> text;
    return in.status() == QDataStream::Ok;
}

// A count of elements that each take at least minBytes must fit the rest.
bool countFits(QDataStream& in, quint32 count, qint64 minBytes)
{
    return in.status() == QDataStream::Ok && qint64(count) * minBytes <= in.device()->bytesAvailable();
}

// The smallest stored variant: its type number, and from Qt 4.2 on its null flag.
qint64 variantBytes(const QDataStream& in)
{
    return in.version() >= QDataStream::Qt_4_2 ? 5 : 4;
}

bool readVariant(QDataStream& in, QVariant& value, int depth);

template <typename Container> bool readAssociative(QDataStream& in, Container& container, int depth)
{
    quint32 count = 0;
    in >> count;
    if (!countFits(in, count, 4 + variantBytes(in)))
        return fail(in);
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant item;
        if (!readString(in, key) || !readVariant(in, item, depth + 1))
            return fail(in);
        container.insert(key, item);
    }
    return true;
}

bool readList(QDataStream& in, QVariantList& list, int depth)
{
    quint32 count = 0;
    in >> count;
    if (!countFits(in, count, variantBytes(in)))
        return fail(in);
    for (quint32 i = 0; i < count; ++i) {
        QVariant item;
        if (!readVariant(in, item, depth + 1))
            return fail(in);
        list.append(item);
    }
    return true;
}

bool readStringList(QDataStream& in, QStringList& list)
{
    quint32 count = 0;
    in >> count;
    if (!countFits(in, count, 4))
        return fail(in);
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        if (!readString(in, text))
            return false;
        list.append(text);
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
    quint32 stored = 0;
    qint8 isNull = 0;
    in >> stored;
    if (in.version() >= QDataStream::Qt_4_2)
        in >> isNull;
    if (in.status() != QDataStream::Ok)
        return false;
    int type = in.version() < QDataStream::Qt_5_0 ? currentTypeId(stored) : int(stored);
    if (type == QMetaType::User) {
        // Qt looks the type up by its name: judge the type it will create.
        QByteArray name;
        in >> name;
        if (in.status() != QDataStream::Ok)
            return false;
        type = QMetaType::type(name.constData());
        if (type == QMetaType::UnknownType)
            return fail(in);
    }
    if (!isHeldType(type))
        return fail(in);

    switch (type) {
    case QMetaType::QVariantList: {
        QVariantList list;
        if (!readList(in, list, depth))
            return false;
        value = list;
        return true;
    }
    case QMetaType::QStringList: {
        QStringList list;
        if (!readStringList(in, list))
            return false;
        value = list;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readAssociative(in, map, depth))
            return false;
        value = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantHash hash;
        if (!readAssociative(in, hash, depth))
            return false;
        value = hash;
        return true;
    }
    case QMetaType::QVariant: {
        // A variant inside a variant: Qt's reader would not check its counts.
        QVariant inner;
        if (!readVariant(in, inner, depth + 1))
            return false;
        value = QVariant(QMetaType::QVariant, &inner);
        return true;
    }
    default:
        break;
    }
    // A string or byte array that claims more than is left fails here,
    // not after Qt has read to the end.
    if ((type == QMetaType::QString && !lengthFits(in, 2)) || (type == QMetaType::QByteArray && !lengthFits(in, 1)))
        return false;
    if (const qint64 elementBytes = arrayElementBytes(type)) {
        quint32 count = 0;
        in >> count;
        if (!countFits(in, count, elementBytes))
            return fail(in);
    }
    // Every other held type Qt reads safely: back to the type number.
    if (!device->seek(start))
        return fail(in);
    in >> value;
    return in.status() == QDataStream::Ok;
}

bool isStorableAt(const QVariant& value, int depth)
{
    if (depth > kMaxDepth)
        return false;
    const int type = value.userType();
    if (!isHeldType(type))
        return false;
    if (type == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        for (const QVariant& item : list) {
            if (!isStorableAt(item, depth + 1))
                return false;
        }
        return true;
    }
    if (type == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (const QVariant& item : map) {
            if (!isStorableAt(item, depth + 1))
                return false;
        }
        return true;
    }
    if (type == QMetaType::QVariantHash) {
        const QVariantHash hash = value.toHash();
        for (const QVariant& item : hash) {
            if (!isStorableAt(item, depth + 1))
                return false;
        }
        return true;
    }
    if (type == QMetaType::QVariant)
        return isStorableAt(*static_cast<const QVariant*>(value.constData()), depth + 1);
    if (type < QMetaType::User)
        return true;
    QByteArray scratch;
    QBuffer buffer(&scratch);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    useStoredFormat(out);
    return QMetaType::save(out, type, value.constData());
}

// A variant of a stored stream, the stream judged first.
bool readCheckedVariant(QDataStream& in, QVariant& value)
{
    // Qt 3's type numbers are of no file of ours.
    if (!in.device() || in.device()->isSequential() || in.version() < QDataStream::Qt_4_0)
        return fail(in);
    try {
        return readVariant(in, value, 0);
    } catch (const std::bad_alloc&) {
        value = QVariant();
        return fail(in);
    }
}

} // namespace

bool readStoredString(QDataStream& in, QString& text)
{
    const CountedRead counted(in);
    return readString(in, text);
}

bool readStoredValues(QDataStream& in, QHash<QString, QVariant>* values)
{
    const CountedRead counted(in);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        if (!readString(in, key) || !readCheckedVariant(in, value))
            return false;
        values->insert(key, value);
    }
    return in.status() == QDataStream::Ok;
}

quint64 storedBytesRead()
{
    return sBytesRead.load(std::memory_order_relaxed);
}

bool readStoredVariant(QDataStream& in, QVariant& value)
{
    const CountedRead counted(in);
    return readCheckedVariant(in, value);
}

bool isStorable(const QVariant& value)
{
    return isStorableAt(value, 0);
}

} // namespace zel
