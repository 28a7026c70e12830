/*
 * Packs a variant into an image of fixed header fields, a SHA-1 digest, an empty spare field and
 * the serialized payload, and reads it back. The path and byte-array variants all end in load() or
 * saveTo(), which must agree on field order and stream format. A bad image does not make load()
 * throw; isValid(), looksBlank() and isEmpty() tell afterwards what was found. setPayload() drops
 * the digest and saveTo() computes it again.
 */
#include "dorvutils/romstorage.h"

#include "dorvutils/exception.h"
#include "dorvutils/storedvariant.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

namespace {

constexpr qint64 kImageMagic = qint64(Q_UINT64_C(0x58F04ABFA766E411));
constexpr qint8 kImageVersion = 1;
// The bytes around the payload: magic 8, version 1, reserved 1, digest 4 + 20, empty spare 4 and
// the payload's length 4, together 42.
constexpr int kHeaderSize = 42;

zel::Exception deviceError(const QString& path, const QFile& file)
{
    return zel::Exception(path + QStringLiteral(": ") + file.errorString(), zel::Exception::SeverityError);
}

} // namespace

struct ROMStorage::Private
{
    // Of the reading and writing methods only load() sets these three; saveTo() writes the
    // constants and leaves them alone.
    qint64 magic = 0;
    qint8 version = 0;
    qint8 reserved = 0;
    QByteArray checksum;
    QByteArray payload;
};

ROMStorage::ROMStorage()
    : d(new Private)
{
}

ROMStorage::ROMStorage(const QString& path, int offset)
    : ROMStorage()
{
    loadPath(path, offset);
}

ROMStorage::ROMStorage(const QByteArray& image)
    : ROMStorage()
{
    fromByteArray(image);
}

ROMStorage::ROMStorage(QIODevice& device)
    : ROMStorage()
{
    load(device);
}

// Copies the state, not the pointer, so that two objects never share a payload.
ROMStorage::ROMStorage(const ROMStorage& other)
    : d(new Private(*other.d))
{
}

ROMStorage& ROMStorage::operator=(const ROMStorage& other)
{
    *d = *other.d;
    return *this;
}

ROMStorage::~ROMStorage() = default;

ROMStorage& ROMStorage::load(QIODevice& device)
{
    QDataStream in(&device);
    zel::useStoredFormat(in);
    in >> d->magic >> d->version >> d->reserved;
    // The length-prefixed fields are read only under a matching header, so that foreign or erased
    // bytes are not taken for lengths. The digest is not compared here; isValid() does that.
    if (in.status() == QDataStream::Ok && d->magic == kImageMagic && d->version == kImageVersion
        && d->reserved == 0) {
        QByteArray spare;
        in >> d->checksum >> spare >> d->payload;
        if (in.status() != QDataStream::Ok) {
            // A short image holds no payload worth judging.
            d->checksum = QByteArray();
            d->payload = QByteArray();
        }
    } else {
        // Drops what an earlier load left, which would otherwise pass for this image's content.
        d->checksum = QByteArray();
        d->payload = QByteArray();
    }
    return *this;
}

ROMStorage& ROMStorage::loadPath(const QString& path, int offset)
{
    QFile file(path);
    // Unbuffered keeps QFile from reading ahead into the memory behind the image.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw deviceError(path, file);
    if (!file.seek(offset))
        throw deviceError(path, file);
    return load(file);
}

ROMStorage& ROMStorage::fromByteArray(const QByteArray& image)
{
    QByteArray copy = image;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return load(buffer);
}

void ROMStorage::saveTo(QIODevice& device, int expectedSize)
{
    // Tested before the first byte is written. The limit is inclusive: a payload of 58 bytes makes
    // an image of 100, which passes with 100 and throws with 99.
    if (expectedSize > 0 && expectedSize < size())
        throw zel::Exception(QStringLiteral("Expected size (%1) too big (max:%2)").arg(size()).arg(expectedSize),
                             zel::Exception::SeverityError);
    d->checksum = QCryptographicHash::hash(d->payload, QCryptographicHash::Sha1);
    QDataStream out(&device);
    zel::useStoredFormat(out);
    out << kImageMagic << kImageVersion << qint8(0) << d->checksum << QByteArray() << d->payload;
    // A short write into the memory must not pass for a saved image.
    if (out.status() != QDataStream::Ok)
        throw zel::Exception(QStringLiteral("Could not write image: %1").arg(device.errorString()),
                             zel::Exception::SeverityError);
}

void ROMStorage::saveToPath(const QString& path, int offset, int expectedSize)
{
    // Read-write, not write-only: the image may sit at an offset inside a
    // larger memory whose other bytes must survive.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw deviceError(path, file);
    if (!file.seek(offset))
        throw deviceError(path, file);
    saveTo(file, expectedSize);
}

QByteArray ROMStorage::toByteArray()
{
    QByteArray image;
    QBuffer buffer(&image);
    buffer.open(QIODevice::WriteOnly);
    saveTo(buffer, 0);
    return image;
}

QVariant ROMStorage::payload() const
{
    // No payload and an undecodable one both give an invalid variant. The digest is not checked,
    // so ask isValid() first.
    if (d->payload.isNull())
        return QVariant();
    QByteArray bytes = d->payload;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    zel::useStoredFormat(in);
    QVariant value;
    return zel::readStoredVariant(in, value) ? value : QVariant();
}

ROMStorage& ROMStorage::setPayload(const QVariant& value)
{
    // Written over the old bytes without emptying them first, as images on
    // the instruments always were.
    QBuffer buffer(&d->payload);
    // ReadWrite does not truncate: 12 bytes written over a payload of 20 leave it at 20, and
    // size() and the next digest count the old tail too.
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    zel::useStoredFormat(out);
    out << value;
    d->checksum = QByteArray();
    return *this;
}

bool ROMStorage::isValid() const
{
    // The version needs no test: load() leaves the digest empty when version or reserved differ,
    // and an empty digest never equals a SHA-1 result.
    return d->magic == kImageMagic
        && QCryptographicHash::hash(d->payload, QCryptographicHash::Sha1) == d->checksum;
}

bool ROMStorage::looksBlank() const
{
    // Erased memory with all bits set reads as -1 in each signed field. A new object holds zeros
    // and is not blank.
    return d->magic == -1 && d->version == -1 && d->reserved == -1;
}

bool ROMStorage::isEmpty() const
{
    return d->payload.isNull();
}

int ROMStorage::size() const
{
    return d->payload.size() + kHeaderSize;
}
