/*
 * Builds, saves and reloads the small image that holds one checksummed variant in a device's
 * memory. A payload set on one object is turned into bytes, and a second object made from those
 * bytes, or from a file at an offset, must give the same payload. The other tests feed in blank,
 * cut, altered and newer images and make the writes fail. An image that does not hold up gives an
 * object without a usable payload, whereas a failed read or write raises an exception.
 */
#include "dorvutils/romstorage.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QByteArray kRomMagic = QByteArray::fromHex("58F04ABFA766E411");

// Gives back the whole message, so callers compare only its start where the system adds its own
// reason.
template <typename F> QString thrownText(F&& f)
{
    try {
        f();
    } catch (const zel::Exception& e) {
        return e.message();
    }
    ADD_FAILURE() << "nothing thrown";
    return QString();
}

} // namespace

TEST(ROMStorage, FreshObject)
{
    ROMStorage rom;
    EXPECT_TRUE(rom.isEmpty());
    // The image built below adds up to this: 8 bytes of magic, 6 bytes, a SHA-1 hash of 20 and 8
    // bytes of 0xff make 42.
    EXPECT_EQ(rom.size(), 42);
    EXPECT_FALSE(rom.isValid());
    EXPECT_FALSE(rom.looksBlank());
    EXPECT_FALSE(rom.payload().isValid());
    EXPECT_EQ(rom.toByteArray(),
        kRomMagic + QByteArray::fromHex("010000000014")
            + QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1)
            + QByteArray::fromHex("ffffffffffffffff"));
}

TEST(ROMStorage, RoundTripAndChecksum)
{
    ROMStorage rom;
    const QVariantMap value { { "serial", 4711u }, { "name", QByteArray("probe A") } };
    rom.setPayload(value);
    const QByteArray image = rom.toByteArray();
    EXPECT_EQ(image.size(), rom.size());
    EXPECT_EQ(image.left(8), kRomMagic);

    const ROMStorage loaded(image);
    EXPECT_TRUE(loaded.isValid());
    EXPECT_FALSE(loaded.isEmpty());
    EXPECT_EQ(loaded.payload().toMap(), value);

    QByteArray damaged = image;
    // A single flipped bit in the last byte must be enough for the checksum to fail.
    damaged[image.size() - 1] = char(damaged[image.size() - 1] ^ 0x01);
    EXPECT_FALSE(ROMStorage(damaged).isValid());
}

TEST(ROMStorage, BlankAndForeignImages)
{
    // Memory filled with 0xff counts as empty and blank, which a caller can tell apart from an
    // image it does not understand.
    const ROMStorage blank(QByteArray(42, char(0xFF)));
    EXPECT_TRUE(blank.looksBlank());
    EXPECT_TRUE(blank.isEmpty());
    EXPECT_FALSE(blank.isValid());

    ROMStorage source;
    source.setPayload(QStringLiteral("x"));
    QByteArray image = source.toByteArray();
    // The byte right behind the magic. A version that is not known leaves the object empty but not
    // blank, so the image is not mistaken for unused memory.
    image[8] = 2; // version
    const ROMStorage future(image);
    EXPECT_TRUE(future.isEmpty());
    EXPECT_FALSE(future.isValid());
    EXPECT_FALSE(future.looksBlank());

    // Short and damaged images never crash and hold no usable payload.
    const QByteArray good = source.toByteArray();
    // Goes through every cut from no bytes at all to one byte short. A cut image may pass one of
    // the two checks, but not both.
    for (int size = 0; size < good.size(); ++size) {
        const ROMStorage shortImage(good.left(size));
        EXPECT_FALSE(shortImage.isValid() && shortImage.payload().isValid()) << size;
    }
    QByteArray hostile = kRomMagic + QByteArray::fromHex("0100") + QByteArray::fromHex("00000000ffffffff")
        + QByteArray::fromHex("0000000d") + QByteArray::fromHex("0000000900ffffff");
    const ROMStorage bad(hostile);
    EXPECT_FALSE(bad.payload().isValid());
}

TEST(ROMStorage, SizeLimitAndShorterPayload)
{
    ROMStorage rom;
    rom.setPayload(QStringLiteral("a longer text payload"));
    const int size = rom.size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The limit is checked before anything is written, so the buffer is still empty afterwards. A
    // limit of 0 means no limit.
    EXPECT_EQ(thrownText([&] { rom.saveTo(buffer, 10); }),
        QStringLiteral("Expected size (%1) too big (max:10)").arg(size));
    EXPECT_EQ(buffer.size(), 0);
    rom.saveTo(buffer, 0);
    EXPECT_EQ(buffer.size(), size);

    rom.setPayload(1);
    EXPECT_EQ(rom.size(), size); // the old tail stays
    EXPECT_EQ(rom.payload().toInt(), 1);
    // Bytes of the longer text still follow the number 1, and the image must read back in spite of
    // them.
    EXPECT_EQ(ROMStorage(rom.toByteArray()).payload().toInt(), 1);
}

TEST(ROMStorage, SavesAtOffsetWithoutTruncating)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eeprom"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(512, char(0xFF)));
    }
    ROMStorage rom;
    rom.setPayload(QStringLiteral("calibrated"));
    // Writes at offset 100 with a limit of 256. The bytes before 100 and those behind the image
    // must stay 0xff and the file must keep its 512 bytes, since a memory device holds other data
    // around the image.
    rom.saveToPath(path, 100, 256);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 512);
    EXPECT_EQ(bytes.left(100), QByteArray(100, char(0xFF)));
    EXPECT_EQ(bytes.mid(100 + rom.size()), QByteArray(512 - 100 - rom.size(), char(0xFF)));

    const ROMStorage loaded(path, 100);
    EXPECT_TRUE(loaded.isValid());
    EXPECT_EQ(loaded.payload().toString(), QStringLiteral("calibrated"));
    EXPECT_TRUE(ROMStorage(path, 0).looksBlank());

    // The directory does not exist either, so saving cannot create the file and has to report the
    // path.
    const QString missing = dir.filePath(QStringLiteral("missing/eeprom"));
    EXPECT_TRUE(thrownText([&] { ROMStorage(missing, 0); }).startsWith(missing + QStringLiteral(": ")));
    EXPECT_TRUE(
        thrownText([&] { rom.saveToPath(missing, 0, 0); }).startsWith(missing + QStringLiteral(": ")));
    // A negative offset is refused with the path in the message, for reading and for writing.
    EXPECT_TRUE(thrownText([&] { ROMStorage(path, -5); }).startsWith(path + QStringLiteral(": ")));
    EXPECT_TRUE(thrownText([&] { rom.saveToPath(path, -5, 0); }).startsWith(path + QStringLiteral(": ")));
}

TEST(ROMStorage, FailedWriteIsReported)
{
    ROMStorage rom;
    rom.setPayload(QByteArray(100, 'p'));
    QFile full(QStringLiteral("/dev/full"));
    // Writing to this device fails as if the disk were full. Without a buffer the error comes from
    // the write itself and not from a later flush.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_TRUE(
        thrownText([&] { rom.saveTo(full, 0); }).startsWith(QStringLiteral("Could not write image: ")));
}
