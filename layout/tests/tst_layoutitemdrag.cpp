/*
 * Checks the byte stream of a LayoutItemDrag in three ways: against bytes put together by hand, by
 * reading a written record back, and by feeding in damaged copies. sampleDrag() supplies the
 * record for all three tests, and Bytes encodes values without QDataStream, so the expected bytes
 * do not depend on the code under test. The damage test also uses Bytes to locate and overwrite
 * length fields in a good payload, and threadCpuNs() to bound the time a refusal takes.
 */
#include "layouttestsupport.h"

#include "layout/layoutitemdrag.h"

#include <QDataStream>

#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

using namespace layouttest;

namespace {

// Only the difference of two readings taken on the same thread has a meaning. The seconds are
// widened first so that the product is computed in 64 bits: 2 s and 5 ns give 2000000005.
qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The stored encoding, written by hand: big-endian integers, one byte per
// bool, strings as a byte count and UTF-16 code units.
class Bytes
{
public:
    // Going through quint32 keeps the shift well defined for negative values. 258 is written as 00
    // 00 01 02, and -1 as four ff bytes.
    Bytes& i32(qint32 v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            mBytes.append(char((quint32(v) >> shift) & 0xff));
        return *this;
    }
    Bytes& flag(bool v)
    {
        mBytes.append(char(v ? 1 : 0));
        return *this;
    }
    // A null string is the length -1 with nothing after it, an empty one the length 0. The text
    // box becomes the length 6 followed by 00 62 00 6f 00 78.
    Bytes& text(const QString& s)
    {
        if (s.isNull())
            return i32(-1);
        i32(s.size() * 2);
        for (const QChar c : s) {
            mBytes.append(char(c.unicode() >> 8));
            mBytes.append(char(c.unicode() & 0xff));
        }
        return *this;
    }
    QByteArray bytes() const { return mBytes; }

private:
    QByteArray mBytes;
};

// With an empty xml the content stays a null document, which GoldenBytes expects to be written as
// a null string.
StCursorInfo* entry(int type, int id, const QString& xml)
{
    auto* e = new StCursorInfo;
    e->type = type;
    e->id = id;
    if (!xml.isEmpty())
        e->content.setContent(xml);
    return e;
}

// Neighbouring numbers get different values, so that two of them written in the wrong order would
// change the bytes. The options document stays unset, and GoldenBytes expects a null string in its
// place.
LayoutItemDrag sampleDrag()
{
    LayoutItemDrag drag;
    drag.sourceFile = QStringLiteral("file1");
    drag.className = QStringLiteral("LayoutItemModel3D");
    StViewInfo& v = drag.view;
    v.uuid = 7;
    v.scanId = 1;
    v.configId = 2;
    v.className = QStringLiteral("YViewFrame");
    v.subType = 6;
    v.noDataCursor = false;
    v.dataCursor = 11;
    v.referenceCursor = -1;
    v.cursors.append(entry(5, 21, QStringLiteral("<gate><start leafValue=\"1\"/></gate>")));
    v.cursors.append(entry(3, 22, QString()));
    v.annotations.append(entry(6, 23, QStringLiteral("<box/>")));
    drag.context.encoderSetup = 2;
    drag.context.live = false;
    drag.context.fileName = QStringLiteral("file1");
    return drag;
}

TEST(LayoutItemDrag, GoldenBytes)
{
    // QDomDocument indents by one space per level and ends each element with a newline, so this
    // text differs from the one given to entry().
    const QString gate = QStringLiteral("<gate>\n <start leafValue=\"1\"/>\n</gate>\n");
    // In the stream the id goes before the type, although entry() takes them the other way round.
    const QByteArray expected = Bytes()
                                    .text(QStringLiteral("file1"))
                                    .text(QStringLiteral("LayoutItemModel3D"))
                                    .i32(7).i32(1).i32(2)
                                    .text(QStringLiteral("YViewFrame"))
                                    .i32(6).flag(false).i32(11).i32(-1)
                                    .i32(2)
                                    .i32(21).i32(5).text(gate)
                                    .i32(22).i32(3).text(QString())
                                    .i32(1)
                                    .i32(23).i32(6).text(QStringLiteral("<box/>\n"))
                                    .text(QString())
                                    .i32(2).flag(false)
                                    .text(QStringLiteral("file1"))
                                    .text(QString())
                                    .text(QString())
                                    .bytes();
    // Hex text keeps a mismatch readable in the failure output.
    EXPECT_EQ(sampleDrag().toByteArray().toHex().toStdString(), expected.toHex().toStdString());
}

TEST(LayoutItemDrag, RecordsSurviveTheStream)
{
    const LayoutItemDrag drag = sampleDrag();
    LayoutItemDrag read;
    // The stream does not carry this field, so readFrom() has to leave the value set here alone.
    read.view.fileName = QStringLiteral("kept");
    ASSERT_TRUE(read.readFrom(drag.toByteArray()));
    EXPECT_EQ(read.sourceFile, drag.sourceFile);
    EXPECT_EQ(read.className, drag.className);
    EXPECT_EQ(read.context.encoderSetup, 2);
    EXPECT_FALSE(read.context.live);
    EXPECT_EQ(read.context.fileName, drag.context.fileName);
    EXPECT_TRUE(read.context.scanName.isEmpty());
    const StViewInfo& v = read.view;
    EXPECT_EQ(v.fileName, QStringLiteral("kept"));
    EXPECT_EQ(v.uuid, 7);
    EXPECT_EQ(v.scanId, 1);
    EXPECT_EQ(v.configId, 2);
    EXPECT_EQ(v.className, QStringLiteral("YViewFrame"));
    EXPECT_EQ(v.subType, 6);
    EXPECT_FALSE(v.noDataCursor);
    EXPECT_EQ(v.dataCursor, 11);
    EXPECT_EQ(v.referenceCursor, -1);
    ASSERT_EQ(v.cursors.size(), 2);
    ASSERT_EQ(v.annotations.size(), 1);
    EXPECT_EQ(v.cursors[0]->id, 21);
    EXPECT_EQ(v.cursors[0]->type, 5);
    const QDomElement gate = v.cursors[0]->content.documentElement();
    EXPECT_EQ(gate.tagName(), QStringLiteral("gate"));
    EXPECT_EQ(gate.firstChildElement(QStringLiteral("start")).attribute(QStringLiteral("leafValue")), QStringLiteral("1"));
    EXPECT_TRUE(v.cursors[1]->content.documentElement().isNull());
    EXPECT_EQ(v.annotations[0]->content.documentElement().tagName(), QStringLiteral("box"));
    // A null options document is an empty text and reads back as none.
    EXPECT_TRUE(v.options.documentElement().isNull());

    // The record operator appends to the lists it finds.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << drag.view;
    }
    // The second stream starts at the front of the same bytes, so the two cursors are read twice
    // into one list: 2 + 2 = 4. A caller that wants one record alone must start from empty lists.
    StViewInfo twice;
    QDataStream in(bytes);
    in >> twice;
    QDataStream again(bytes);
    again >> twice;
    EXPECT_EQ(twice.cursors.size(), 4);
    EXPECT_EQ(in.status(), QDataStream::Ok);
}

TEST(LayoutItemDrag, DamagedPayloadsAreRefusedWhole)
{
    const QByteArray good = sampleDrag().toByteArray();
    // The cursor count sits after the two strings and eight fields.
    const int countAt = Bytes().text(QStringLiteral("file1")).text(QStringLiteral("LayoutItemModel3D"))
                            .i32(0).i32(0).i32(0).text(QStringLiteral("YViewFrame")).i32(0).flag(false).i32(0).i32(0)
                            .bytes().size();
    // Only the field widths count for countAt: 14 and 38 bytes for the two strings, 12 for three
    // integers, 24 for the class name, then 4, 1 and 8 make 101. Each replacement swaps four bytes
    // for four, so everything behind it stays in place.
    QByteArray hugeCount = good;
    hugeCount.replace(countAt, 4, Bytes().i32(0x7fffffff).bytes());
    // 0x7ffffffe is even and so could be the byte count of UTF-16 text, but it is far more than
    // the data holds. The 3 below is odd and cannot be such a count at all.
    QByteArray longString = good;
    longString.replace(0, 4, Bytes().i32(0x7ffffffe).bytes());
    QByteArray oddString = good;
    oddString.replace(0, 4, Bytes().i32(3).bytes());
    std::vector<QByteArray> damaged = { hugeCount, longString, oddString };
    // Each proper prefix counts as damaged, from the empty payload to the one that lacks just the
    // last byte. The full length is left out because it is valid.
    for (int cut = 0; cut < good.size(); ++cut)
        damaged.push_back(good.left(cut));
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        LayoutItemDrag read;
        // A value set beforehand shows whether a refused read has touched the record.
        read.className = QStringLiteral("untouched");
        // The thread's own processor time, so other work on the machine does
        // not count; the best of three, so one-time costs do not either.
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const qint64 start = threadCpuNs();
            EXPECT_FALSE(read.readFrom(bytes));
            fastest = std::min(fastest, threadCpuNs() - start);
        }
        // Refused before reading what the damage claims: far below 1 ms.
        EXPECT_LT(fastest, 1000000);
        EXPECT_EQ(read.className, QStringLiteral("untouched"));
        EXPECT_TRUE(read.view.cursors.isEmpty());
        EXPECT_TRUE(read.view.annotations.isEmpty());
    }
}

} // namespace
