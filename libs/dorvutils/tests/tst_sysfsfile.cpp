/*
 * Checks number and text reading through SysFsFile, and the CRC-32 functions, against known values
 * and zlib. The SysFsFile tests write small files into a temporary directory and open them through
 * the class, first for parsing, then for the open, watch and connect sequence. The CRC tests start
 * from fixed check values, go on to generated buffers compared with zlib's crc32, and end by
 * splitting and recombining sums.
 */
#include "dorvutils/crc32.h"
#include "dorvutils/sysfsfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <zlib.h>

using zel::SysFsFile;

namespace {

class SysFsFileTest : public ::testing::Test
{
protected:
    // Each call makes a new file (attr0, attr1, ...), so earlier readers keep their content. The
    // QFile closes on return, which flushes the bytes before a reader opens the path.
    QString attribute(const QByteArray& content)
    {
        const QString path = mDir.filePath(QStringLiteral("attr%1").arg(mCount++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir mDir;
    int mCount = 0;
};

} // namespace

TEST_F(SysFsFileTest, ReadsNumbersAndText)
{
    SysFsFile answer(attribute("42\n"), QIODevice::ReadOnly);
    EXPECT_EQ(answer.toInt(), 42);
    EXPECT_EQ(answer.toString(), QStringLiteral("42"));
    EXPECT_EQ(answer.toInt(), 42); // read from the start every time
    EXPECT_EQ(answer.pos(), answer.size());

    // The prefix picks the base: 0x1f is 1*16 + 15 = 31, and 010 after blanks is octal, 8.
    SysFsFile hex(attribute("0x1f\n"), QIODevice::ReadOnly);
    EXPECT_EQ(hex.toUInt(), 31u);
    SysFsFile octal(attribute("  010\n"), QIODevice::ReadOnly);
    EXPECT_EQ(octal.toULong(), 8ul);
    SysFsFile negative(attribute("-3\n"), QIODevice::ReadOnly);
    EXPECT_EQ(negative.toInt(), -3);
    SysFsFile big(attribute("123456789012\n"), QIODevice::ReadOnly);
    EXPECT_EQ(big.toULongLong(), Q_UINT64_C(123456789012));

    // Text that is no number gives 0, which a caller can't tell from a stored 0.
    SysFsFile text(attribute("abc"), QIODevice::ReadOnly);
    EXPECT_EQ(text.toInt(), 0);
    EXPECT_EQ(text.toUInt(), 0u);
    EXPECT_EQ(text.toULong(), 0ul);
    EXPECT_EQ(text.toULongLong(), 0u);

    // A lone byte without a newline gives an empty string.
    SysFsFile seven(attribute("7"), QIODevice::ReadOnly);
    EXPECT_EQ(seven.toString(), QString());
    // The explicit length 6 keeps the bytes behind the NUL in the file; the text still ends at the
    // NUL.
    SysFsFile nul(attribute(QByteArray("ab\0cd\n", 6)), QIODevice::ReadOnly);
    EXPECT_EQ(nul.toString(), QStringLiteral("ab"));
}

TEST_F(SysFsFileTest, OpenAndWatch)
{
    SysFsFile missing(mDir.filePath(QStringLiteral("none")), QIODevice::ReadOnly);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.toInt(), 0);
    missing.enableWatch(true); // closed: no watcher
    EXPECT_FALSE(missing.connectChangedTo(&missing, SLOT(ackChanged())));

    // Connecting succeeds only after a file is open and watching is enabled. The second open then
    // replaces the file while the watch is on.
    SysFsFile file;
    EXPECT_FALSE(file.connectChangedTo(&file, SLOT(ackChanged())));
    EXPECT_TRUE(file.open(attribute("5\n"), QIODevice::ReadOnly));
    EXPECT_EQ(file.toInt(), 5);
    file.enableWatch(true);
    EXPECT_TRUE(file.connectChangedTo(&file, SLOT(ackChanged())));
    EXPECT_TRUE(file.open(attribute("6\n"), QIODevice::ReadOnly));
    EXPECT_EQ(file.toInt(), 6);
}

TEST(Crc32, StandardCheckValues)
{
    EXPECT_EQ(zel::crc32(QByteArray("123456789")), 0xCBF43926u);
    EXPECT_EQ(zel::crc32(QByteArray(1, char(0xFF))), 0xFF000000u);
    EXPECT_EQ(zel::crc32(QByteArray()), 0u);
    EXPECT_EQ(zel::crc32(nullptr, 0), 0u);
    // The length decides, not the terminator: 9 of the 12 bytes are summed.
    EXPECT_EQ(zel::crc32("123456789xyz", 9), 0xCBF43926u);
}

// Long inputs are folded 64 bytes at a time where the processor can: every
// length and alignment around the block sizes gives zlib's table walk's value.
TEST(Crc32, FoldedInputsGiveTheTableWalksValue)
{
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    // The fixed seed makes a failure repeatable. The top byte is used because the low bits of such
    // a generator repeat quickly.
    quint32 noise = 1u;
    for (char& c : bytes) {
        noise = noise * 1103515245u + 12345u;
        c = char(noise >> 24);
    }
    const auto table = [&](int at, int length) {
        return quint32(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData() + at), uInt(length)));
    };
    // Lengths up to 399 span six whole 64-byte blocks plus a tail, from 16 consecutive start
    // offsets.
    for (int at = 0; at < 16; ++at) {
        for (int length = 0; length < 400; ++length)
            ASSERT_EQ(zel::crc32(bytes.constData() + at, length), table(at, length)) << at << " " << length;
    }
    // The longest length stops 16 bytes short of the buffer, leaving room for the offset of 3.
    for (int length : {4095, 4096, 65536, 126160, (1 << 20) - 16})
        EXPECT_EQ(zel::crc32(bytes.constData() + 3, length), table(3, length)) << length;
    const QByteArray ones(1000, char(0xFF));
    EXPECT_EQ(zel::crc32(ones), quint32(::crc32(0L, reinterpret_cast<const Bytef*>(ones.constData()), 1000)));
}

// A sum taken in pieces, and the sum of a stretch from the sums of what
// comes before it and of both: the values of the sum taken whole.
TEST(Crc32, PiecesAndStretchesGiveTheWholeSum)
{
    QByteArray bytes(100000, Qt::Uninitialized);
    // The shifted term changes every 128 bytes, so the pattern doesn't simply repeat every 256.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131) ^ (i >> 7));
    const struct
    {
        int from;
        int to;
    } stretches[] = {{0, 1}, {0, 100000}, {1, 2}, {7, 70}, {64, 4160}, {33333, 99999}, {50000, 50001}};
    for (const auto& s : stretches) {
        SCOPED_TRACE(testing::Message() << s.from << ".." << s.to);
        const quint32 whole = zel::crc32(bytes.constData() + s.from, s.to - s.from);
        EXPECT_EQ(zel::crc32Append(zel::crc32(bytes.constData(), s.from), bytes.constData() + s.from, s.to - s.from),
            zel::crc32(bytes.constData(), s.to));
        const quint32 before = zel::crc32(bytes.constData(), s.from);
        const quint32 upTo = zel::crc32(bytes.constData(), s.to);
        // Combining with 0 carries the earlier sum across the stretch's length; XOR with the sum
        // of both leaves the stretch's own. For {7, 70}, bytes 0 to 6 are cancelled out of 0 to
        // 69, leaving the 63 bytes from 7.
        EXPECT_EQ(zel::crc32Combine(before, 0, s.to - s.from) ^ upTo, whole);
        EXPECT_EQ(zel::crc32Combine(before, whole, s.to - s.from), upTo);
    }
    // The counter runs on across calls, so only the difference is compared.
    const quint64 summed = zel::crc32BytesSummed();
    zel::crc32(bytes);
    EXPECT_EQ(zel::crc32BytesSummed() - summed, quint64(bytes.size()));
}
