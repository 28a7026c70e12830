/*
 * Checks how slice handles share, borrow and take over sample memory. A slice either owns its
 * samples or points into a buffer held elsewhere, and copies share data until one of them is
 * written. The tests compare sample pointers as well as values, since an unwanted copy would leave
 * the values equal. Borrowed buffers are kept alive here for as long as a slice reads them.
 */
#include "datasourcetest.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"

#include <gtest/gtest.h>

#include <QMetaType>

#include <algorithm>

using namespace zel::datasource;

// A count of 0 makes the slice null even when positions are given, as in Slice(0, 5, 6).
TEST(Slice, CountZeroIsTheNullSlice)
{
    for (const Slice& s : { Slice(), Slice(0, 5, 6) }) {
        EXPECT_TRUE(s.isNull());
        EXPECT_EQ(s.sampleQty(), 0u);
        EXPECT_TRUE(s.peakIndices().isEmpty());
        EXPECT_TRUE(s.peakPositions().isEmpty());
        EXPECT_TRUE(s.firstGateIndices().isEmpty());
        EXPECT_TRUE(s.secondGateIndices().isEmpty());
        EXPECT_TRUE(s.auxIndices().isEmpty());
        EXPECT_TRUE(s.depthStats().missing);
        EXPECT_EQ(s.depthStats().minDepth, 0);
    }
    const Slice owned(4, 11, -22);
    EXPECT_FALSE(owned.isNull());
    EXPECT_TRUE(owned.ownsSamples());
    // Four samples of two bytes each.
    EXPECT_EQ(owned.byteSize(), 8);
    EXPECT_EQ(owned.scanPosition(), 11);
    EXPECT_EQ(owned.indexPosition(), -22);
    EXPECT_EQ(dstest::samplesOf(owned), QVector<qint16>({ 0, 0, 0, 0 }));
}

TEST(Slice, AWriteDetachesAndOwnsWhileTheOtherHandleKeepsTheFrame)
{
    // Two beams of three samples, so beam 1 reads 4, 5, 6 and the slice over the whole scan reads
    // all six.
    const QByteArray bytes = dstest::frameOf(2, { 1, 2, 3, 4, 5, 6 }, 100, 200);
    QVector<zel::vorl::FrameScan> scans;
    ASSERT_TRUE(dstest::view(bytes).scans(&scans));
    const Slice beam(scans[0], 1, 100, 200);
    EXPECT_FALSE(beam.ownsSamples());
    EXPECT_EQ(dstest::samplesOf(beam), QVector<qint16>({ 4, 5, 6 }));
    const Slice whole(scans[0], 100, 200);
    EXPECT_EQ(whole.sampleQty(), 6u);
    // Equal addresses show that the slice reads the frame in place.
    EXPECT_EQ(static_cast<const void*>(whole.samples()), static_cast<const void*>(scans[0].beamSamples(0)));

    Slice copy = beam;
    EXPECT_TRUE(copy.sharesDataWith(beam));
    copy.setSample(0, 99);
    EXPECT_FALSE(copy.sharesDataWith(beam));
    EXPECT_TRUE(copy.ownsSamples());
    EXPECT_EQ(dstest::samplesOf(copy), QVector<qint16>({ 99, 5, 6 }));
    EXPECT_EQ(dstest::samplesOf(beam), QVector<qint16>({ 4, 5, 6 }));
    // The last 6 steps over the first beam, three samples of two bytes, to the low byte of the
    // value 4. The length 2 is passed explicitly because the literal contains a zero byte.
    EXPECT_EQ(bytes.mid(256 + 32 + 6, 2), QByteArray("\x04\x00", 2)); // the frame is untouched

    // A sole borrowing handle owns on its first write too.
    Slice sole(scans[0], 0, 0, 0);
    sole.setSample(2, -7);
    EXPECT_TRUE(sole.ownsSamples());
    EXPECT_EQ(dstest::samplesOf(sole), QVector<qint16>({ 1, 2, -7 }));
    // A new slice on the same beam still reads 3 at index 2, so the -7 went into the handle's own
    // copy.
    EXPECT_EQ(dstest::samplesOf(Slice(scans[0], 0, 0, 0)), QVector<qint16>({ 1, 2, 3 }));
}

// A vector takes the sample count as its size on the first set, with zeros elsewhere. Beyond the
// count the setters differ: aux index 5 on three samples is dropped, while second gate index 4
// extends its vector to five entries.
TEST(Slice, ElementSettersSizeTheirVectorOnFirstUse)
{
    Slice s(3, 0, 0);
    s.setPeakIndex(1, 7);
    s.setPeakPosition(2, 10, 20);
    s.setAuxIndex(0, 4);
    s.setAuxIndex(5, 4); // outside: ignored
    s.setSecondGateIndex(4, 9); // grows
    EXPECT_EQ(s.peakIndices(), QVector<qint32>({ 0, 7, 0 }));
    EXPECT_EQ(s.peakPositions().size(), 3);
    EXPECT_EQ(s.peakPositions().at(2), qMakePair(10, 20));
    EXPECT_EQ(s.auxIndices(), QVector<qint32>({ 4, 0, 0 }));
    EXPECT_EQ(s.secondGateIndices(), QVector<qint32>({ 0, 0, 0, 0, 9 }));

    // The index vectors follow the same rule as the samples: a write through one handle must not
    // show in another.
    const Slice shared = s;
    s.setPeakIndex(0, 1);
    EXPECT_EQ(shared.peakIndices(), QVector<qint32>({ 0, 7, 0 }));
}

TEST(Slice, OwnSamplesCopiesOnlyBorrowedSamples)
{
    const QVector<qint16> buffer = { 3, 4 };
    Slice borrowed = Slice::borrowed(buffer.constData(), 2, 0, 0);
    borrowed.ownSamples();
    EXPECT_TRUE(borrowed.ownsSamples());
    EXPECT_NE(borrowed.samples(), buffer.constData());

    Slice owned = dstest::sliceOf({ 1, 2 });
    const qint16* before = owned.samples();
    const Slice other = owned;
    owned.ownSamples();
    // Owning does not mean being the only holder. Samples that are already owned stay where they
    // are and stay shared, so no copy is made.
    EXPECT_EQ(owned.samples(), before);
    EXPECT_TRUE(owned.sharesDataWith(other));
}

TEST(Slice, DataForOverwriteLeavesTheOldSamplesToTheOtherHandles)
{
    const QVector<qint16> frame = { 1, 2, 3 };
    Slice borrowed = Slice::borrowed(frame.constData(), 3, 4, 5);
    borrowed.setPeakIndex(1, 9);
    const Slice other = borrowed;
    // Only the samples are replaced; indices and positions carry over. The new buffer is read only
    // after all three samples have been filled, because the call is made for a full overwrite.
    qint16* out = borrowed.dataForOverwrite();
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out, frame.constData());
    EXPECT_FALSE(borrowed.sharesDataWith(other));
    EXPECT_TRUE(borrowed.ownsSamples());
    std::fill(out, out + 3, qint16(7));
    EXPECT_EQ(dstest::samplesOf(borrowed), QVector<qint16>({ 7, 7, 7 }));
    EXPECT_EQ(dstest::samplesOf(other), frame); // still the frame's
    EXPECT_EQ(borrowed.peakIndices(), other.peakIndices());
    EXPECT_EQ(borrowed.scanPosition(), 4);
    EXPECT_EQ(borrowed.indexPosition(), 5);
    // A sole owner writes over its own buffer; the null slice has none.
    EXPECT_EQ(borrowed.dataForOverwrite(), out);
    Slice alone = Slice::borrowed(frame.constData(), 3, 0, 0);
    // Being the only handle is not enough to write in place: the memory still belongs to the
    // frame.
    EXPECT_NE(alone.dataForOverwrite(), frame.constData());
    EXPECT_TRUE(alone.ownsSamples());
    Slice none;
    EXPECT_EQ(none.dataForOverwrite(), nullptr);
}

TEST(Slice, ReuseWritesOnlyABufferNoOtherHandleHolds)
{
    const QVector<qint16> frame = { 1, 2, 3 };
    Slice like = Slice::borrowed(frame.constData(), 3, 40, 50);
    like.setPeakIndex(2, 6);
    like.setAuxIndex(0, 8);

    // A sole owner of the count takes like's shape over its own buffer.
    Slice sole = dstest::sliceOf({ 9, 9, 9 }, 1, 2);
    // The model has no first gate indices, so this entry must be gone after the reuse rather than
    // survive from the old slice.
    sole.setFirstGateIndex(0, 5);
    const qint16* buffer = sole.samples();
    // Returns the slice's existing buffer for the caller to fill, or null when it cannot be
    // reused.
    EXPECT_EQ(sole.reuseAs(like), buffer);
    EXPECT_EQ(sole.sampleQty(), 3u);
    EXPECT_EQ(sole.scanPosition(), 40);
    EXPECT_EQ(sole.indexPosition(), 50);
    EXPECT_EQ(sole.peakIndices(), like.peakIndices());
    EXPECT_EQ(sole.auxIndices(), like.auxIndices());
    EXPECT_TRUE(sole.firstGateIndices().isEmpty());
    EXPECT_TRUE(sole.ownsSamples());
    EXPECT_EQ(dstest::samplesOf(like), frame);

    // A buffer another handle holds, a borrowed one or one of another count
    // is left as it is.
    Slice shared = dstest::sliceOf({ 4, 4, 4 }, 1, 2);
    // This second handle is what makes shared ineligible; without it, shared would be a sole owner
    // of the right count.
    const Slice holder = shared;
    Slice borrowed = Slice::borrowed(frame.constData(), 3, 1, 2);
    Slice longer = dstest::sliceOf({ 4, 4, 4, 4 }, 1, 2);
    Slice null;
    // Pointers keep the loop from copying the slices, since a copy would be another handle and
    // could cause the refusal by itself.
    for (Slice* refused : { &shared, &borrowed, &longer, &null }) {
        const QVector<qint16> before = dstest::samplesOf(*refused);
        EXPECT_EQ(refused->reuseAs(like), nullptr);
        EXPECT_EQ(dstest::samplesOf(*refused), before);
        // A refusal leaves the positions alone too: 1 as constructed, or 0 for the null slice, and
        // not the model's 40.
        EXPECT_EQ(refused->scanPosition(), refused->isNull() ? 0 : 1);
    }
    EXPECT_TRUE(holder.sharesDataWith(shared));
    // A null model is refused even by a sole owner.
    EXPECT_EQ(sole.reuseAs(Slice()), nullptr);
}

// The lookup goes by string and yields UnknownType for a name that was not registered, so the
// namespace has to be part of the registered name.
TEST(Slice, TypesTravelUnderTheirFullNames)
{
    for (const char* name : { "zel::datasource::Slice", "zel::datasource::SliceList", "zel::datasource::ReaderSettings",
             "zel::datasource::ExtractorSettings", "zel::datasource::TransformerSettings",
             "zel::datasource::CumulatorSettings" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType));
    }
}
