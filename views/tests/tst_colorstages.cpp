/*
 * Checks the stages that turn 16-bit samples into colours, in a colour buffer or directly in an
 * image, and the grid helpers that fit slices onto pixels. A test sets state, properties and maps
 * on a StageFixture, runs a stage over a sample array or slice list, then compares entries or
 * pixels with the colours expected. Many expected colours go through sampleToColorIndex, which the
 * first test pins to literal numbers, so a failure there also explains failures further down. The
 * fixture's image starts at 0xFF123456, so that colour after a pass marks a pixel the stage left
 * alone. Several tests run the same fixture again to see what carries over between passes.
 */
#include "stagefixture.h"

#include "views/draw/gridfunctions.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"

using zel::datasource::Slice;
using zel::datasource::SliceList;

namespace {

// Samples keep the order of the list, so position i in the braces is sample i of the slice. The
// tests below rely on this when they work out combined indices.
Slice sliceOf(std::initializer_list<qint16> values)
{
    Slice slice(quint32(values.size()), 0, 0);
    quint32 i = 0;
    for (qint16 v : values)
        slice.setSample(i++, v);
    return slice;
}

} // namespace

// Zero and positive samples fit 4095 + sample / 8: 8 gives 4096 and 32752 gives 8189. The negative
// side ends one lower, so -32752 gives 4094 - 4094 = 0, and -32768 is held at 0 as well.
TEST(SampleColouring, ColourIndexOfSamplesAndFractions)
{
    // 32752 is 0x7FF0, the top of the amplitude scale. The three values just above it have entries
    // of their own, 8190 to 8192, while 0x7FFA and 0x7FFF fall back to the full-scale entry 8189.
    const struct {
        qint16 sample;
        int index;
    } samples[] = {{0, 4095}, {-1, 4093}, {-32752, 0}, {-32768, 0}, {32752, 8189}, {0x7FF1, 8190}, {0x7FF2, 8191},
        {0x7FF3, 8192}, {0x7FFA, 8189}, {0x7FFF, 8189}, {8, 4096}};
    for (const auto& c : samples) {
        SCOPED_TRACE(c.sample);
        EXPECT_EQ(sampleToColorIndex(c.sample), c.index);
    }
    // A fraction spans the 4094 steps from 4095 to 8189 and is cut, not rounded: 0.25 gives 4095 +
    // 1023.5, so 5118. Values outside 0 to 1 are held at the ends.
    const struct {
        double fraction;
        int index;
    } fractions[] = {{-0.5, 4095}, {0.0, 4095}, {1.0, 8189}, {2.0, 8189}, {0.5, 6142}, {0.25, 5118}};
    for (const auto& c : fractions) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(amplitudeFractionToColorIndex(c.fraction), c.index);
    }
    // NaN fails every ordered comparison, so a range check alone need not catch it; it has to end
    // at the zero entry, not at an arbitrary index.
    EXPECT_EQ(amplitudeFractionToColorIndex(std::nan("")), 4095);
}

// The sign of the threshold is ignored and the limit itself passes: with -100, both -100 and 100
// keep their colour and -99 is filtered. -32768, whose magnitude does not fit in 16 bits, counts
// as filtered.
TEST(SampleColouring, ThresholdByMagnitude)
{
    StageFixture f;
    f.state.setThreshold(-100);
    resizeColorBuffer(f.state, 4, 0);
    const qint16 samples[] = {-100, -99, 100, -32768};
    f.run(colorData16Bits, samples, 4);
    ASSERT_EQ(f.state.colorBuffer().size(), 4);
    EXPECT_EQ(f.state.colorBuffer()[0], entry(sampleToColorIndex(-100)));
    EXPECT_EQ(f.state.colorBuffer()[1], entry(kFilteredColorIndex));
    EXPECT_EQ(f.state.colorBuffer()[2], entry(sampleToColorIndex(100)));
    EXPECT_EQ(f.state.colorBuffer()[3], entry(kFilteredColorIndex));
}

TEST(SampleColouring, ColourBufferIsRecreatedWithTheFillColour)
{
    StageFixture f;
    resizeColorBuffer(f.state, 6, 0xFF0000AAu);
    // The resize only records the size and fill colour; the buffer itself appears in the next run.
    // Two samples then colour entries 0 and 1, and entries 2 to 5 keep the fill.
    EXPECT_TRUE(f.state.colorBuffer().isEmpty());
    const qint16 samples[] = {0, 0};
    const StageOutput out = f.run(colorData16Bits, samples, 2);
    EXPECT_EQ(out.samples, samples);
    ASSERT_EQ(f.state.colorBuffer().size(), 6);
    EXPECT_EQ(f.state.colorBuffer()[1], entry(4095));
    EXPECT_EQ(f.state.colorBuffer()[5], 0xFF0000AAu);
    // The buffer is shared by value: a stage writes its own copy.
    const QVector<QRgb> kept = f.state.colorBuffer();
    const qint16 more[] = {32752};
    f.run(colorData16Bits, more, 1);
    EXPECT_EQ(kept[0], entry(4095));
    EXPECT_EQ(f.state.colorBuffer()[0], entry(8189));
}

TEST(SampleColouring, StripeAndEncodedStagesColourTheStoredWindow)
{
    StageFixture f;
    f.state.setStripeCount(3);
    resizeColorBuffer(f.state, 9, 0);
    f.properties.mDirtyFirstLine = f.properties.mDirtyLastLine = 1;
    f.properties.mDirtyFirstSample = 0;
    f.properties.mDirtyLastSample = 2;
    const qint16 buffer[9] = {8, 8, 8, 16, 24, 32, 8, 8, 8};
    f.run(colorData16BitsForStripe, buffer, 9);
    EXPECT_EQ(f.state.colorBuffer()[0], f.state.fillColor());
    EXPECT_EQ(f.state.colorBuffer()[3], entry(sampleToColorIndex(16)));
    EXPECT_EQ(f.state.colorBuffer()[5], entry(sampleToColorIndex(32)));
    EXPECT_EQ(f.state.colorBuffer()[6], f.state.fillColor());

    // Encoded: the position just stored, read from the encoded buffer.
    StageFixture e;
    qint16 encoded[6] = {0, 0, 0, 32752, -32752, 0x7FF1};
    e.layout.setSamplesPerBeam(3);
    resizeColorBuffer(e.state, 6, 0);
    e.properties.mEncodedBuffer = encoded;
    e.properties.mEncodedBufferSize = 6;
    // Offset 3 is the start of the second position at three samples per beam, so entries 3 to 5
    // are coloured and entry 2 still shows the fill.
    e.properties.mCurrentOffset = 3;
    e.properties.mDirtyFirstLine = e.properties.mDirtyLastLine = 1;
    e.properties.mDirtyFirstSample = 0;
    e.properties.mDirtyLastSample = 2;
    // No run has happened since the first request, so this one decides the fill colour that entry
    // 2 shows.
    resizeColorBuffer(e.state, 6, 0xFF00FF00u);
    e.run(colorData16BitsForEncoded, encoded, 6);
    EXPECT_EQ(e.state.colorBuffer()[2], 0xFF00FF00u);
    EXPECT_EQ(e.state.colorBuffer()[3], entry(8189));
    EXPECT_EQ(e.state.colorBuffer()[4], entry(0));
    EXPECT_EQ(e.state.colorBuffer()[5], entry(8190));
    // A new index line starts the buffer again, filled with 0.
    e.layout.setEncoderPositions(5.0, e.layout.scanAxis().position, e.layout.thirdPosition());
    e.run(colorData16BitsForEncoded, encoded, 6);
    EXPECT_EQ(e.state.fillColor(), 0u);
    EXPECT_EQ(e.state.colorBuffer()[0], 0u);
}

TEST(SampleColouring, SliceThroughThePixelMap)
{
    StageFixture f(4, 1);
    f.state.setPixelSampleMap({0, kNoSample, 2, -5});
    const qint16 samples[] = {0, 100, 32752};
    const StageOutput out = f.run(colorAndDrawData16Bits, samples, 3);
    EXPECT_EQ(f.pixel(0, 0), entry(4095));
    // No sample, or a damaged entry: the pixel keeps its colour.
    EXPECT_EQ(f.pixel(1, 0), 0xFF123456u);
    EXPECT_EQ(f.pixel(2, 0), entry(8189));
    EXPECT_EQ(f.pixel(3, 0), 0xFF123456u);
    // The stage passes on the image's pixels as its output, but the count stays that of the
    // samples, 3, not of the 4 pixels.
    EXPECT_EQ(out.samples, f.drawer->image->constBits());
    EXPECT_EQ(out.count, 3u);
}

TEST(SampleColouring, RowsThatRepeatTheRowAbove)
{
    StageFixture f(3, 4);
    f.state.setPixelSampleMap({0, 1, 2, 0, 1, 2, 0, kNoSample, 2, 0, kNoSample, 2});
    // Rows 2 and 3 have equal map entries with a gap in column 1. The two different colours placed
    // there show up a wholesale copy: copying row 2 onto row 3 would turn 0xFF0000BB into
    // 0xFF0000AA.
    f.drawer->image->setPixel(1, 2, 0xFF0000AAu);
    f.drawer->image->setPixel(1, 3, 0xFF0000BBu);
    const qint16 samples[] = {0, 100, 32752, -32752};
    f.run(colorAndDrawData16Bits, samples, 4);
    for (int y : {0, 1, 2, 3}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(f.pixel(0, y), entry(4095));
        EXPECT_EQ(f.pixel(2, y), entry(8189));
    }
    EXPECT_EQ(f.pixel(1, 1), entry(sampleToColorIndex(100)));
    // A row with pixels left as they were is not a copy of the row above.
    EXPECT_EQ(f.pixel(1, 2), 0xFF0000AAu);
    EXPECT_EQ(f.pixel(1, 3), 0xFF0000BBu);

    // The map written in place, then fewer samples than it shows.
    f.state.writablePixelSampleMap()[4] = 3;
    f.run(colorAndDrawData16Bits, samples, 4);
    EXPECT_EQ(f.pixel(1, 0), entry(sampleToColorIndex(100)));
    EXPECT_EQ(f.pixel(1, 1), entry(0));
    f.clear(0xFF123456u);
    // The count sets the limit, not the array: with 2 samples, map entries 2 and 3 are out of
    // reach and their pixels stay as cleared.
    f.run(colorAndDrawData16Bits, samples, 2);
    EXPECT_EQ(f.pixel(1, 0), entry(sampleToColorIndex(100)));
    EXPECT_EQ(f.pixel(1, 1), 0xFF123456u);
    EXPECT_EQ(f.pixel(2, 1), 0xFF123456u);
}

TEST(SampleColouring, RowsThatMoveAnotherRowAlongTheSamples)
{
    // Rows 1 and 3 are row 0 moved along the samples, row 2 is not; row 3
    // reaches past the samples of the shorter slice, row 4 shows a gap.
    StageFixture f(3, 5);
    // Row 0 is 0, 2, 3; adding 4 gives row 1 and adding 8 gives row 3. Row 2 starts at 4 like row
    // 1 but continues 5, 7, so comparing only the first entry would mistake it for a moved row.
    f.state.setPixelSampleMap({0, 2, 3, 4, 6, 7, 4, 5, 7, 8, 10, 11, 1, kNoSample, 3});
    qint16 samples[12];
    // Steps of 5000 give each sample its own colour, so a pixel taken from the wrong sample cannot
    // pass by chance.
    for (int i = 0; i < 12; ++i)
        samples[i] = qint16(-30000 + 5000 * i);
    const auto check = [&](quint32 count) {
        for (int i = 0; i < f.state.pixelSampleMap().size(); ++i) {
            SCOPED_TRACE(i);
            const int m = f.state.pixelSampleMap()[i];
            const QRgb expected
                = m >= 0 && quint32(m) < count ? entry(sampleToColorIndex(samples[m])) : 0xFF123456u;
            EXPECT_EQ(f.pixel(i % 3, i / 3), expected);
        }
    };
    // With 10 samples, row 3 (8, 10, 11) colours only its first pixel, so a moved row must still
    // be limited pixel by pixel.
    for (quint32 count : {12u, 10u}) {
        SCOPED_TRACE(count);
        f.clear(0xFF123456u);
        f.run(colorAndDrawData16Bits, samples, count);
        check(count);
    }
    // The map written in place: row 1 no longer follows row 0.
    f.state.writablePixelSampleMap()[5] = 9;
    f.clear(0xFF123456u);
    f.run(colorAndDrawData16Bits, samples, 12);
    check(12);
}

// A map entry is slice x mSamplesPerLine + sample: with a stride of 2, entry 3 is sample 1 of
// slice 1, the value 16, and entry 4 would be slice 2. Here a kNoSample entry gets the no-data
// colour, whereas the single-slice stage leaves the pixel untouched.
TEST(SampleColouring, SliceListThroughTheCombinedIndex)
{
    // Two slices of two samples on four columns; columns 2 and 3 show slice 1.
    StageFixture f(4, 2);
    f.properties.mSamplesPerLine = 2;
    f.state.setPixelSampleMap({0, kNoSample, 2, 3, 1, 1, 3, 4});
    f.state.setLineSliceMap({0, 0, 1, 1});
    SliceList list;
    list.slices = {sliceOf({0, 32752}), sliceOf({-32752, 16})};
    // The list itself travels through the sample pointer and the count is 0, so the sizes have to
    // come from the slices.
    f.run(colorAndDrawStripeList16Bits, &list, 0);
    EXPECT_EQ(f.pixel(0, 0), entry(4095));
    EXPECT_EQ(f.pixel(1, 0), entry(kNoDataColorIndex));
    EXPECT_EQ(f.pixel(2, 0), entry(0));
    EXPECT_EQ(f.pixel(3, 0), entry(sampleToColorIndex(16)));
    EXPECT_EQ(f.pixel(1, 1), entry(8189));
    // Slice 2 does not exist.
    EXPECT_EQ(f.pixel(3, 1), entry(kNoDataColorIndex));

    // A stride of 0 or an empty line map leaves the image as it was.
    for (int attempt = 0; attempt < 2; ++attempt) {
        StageFixture g(4, 2);
        g.properties.mSamplesPerLine = attempt == 0 ? 0 : 2;
        g.state.setPixelSampleMap(f.state.pixelSampleMap());
        g.state.setLineSliceMap(attempt == 0 ? f.state.lineSliceMap() : QVector<quint32>());
        g.run(colorAndDrawStripeList16Bits, &list, 0);
        EXPECT_EQ(g.pixel(0, 0), 0xFF123456u);
    }
}

TEST(SampleColouring, AnEmptySliceBetweenPixelLinesMarksItsLine)
{
    // Six slices on three columns: column 1 shows slice 3 and stands for
    // slices 2 and 3; slice 2 is empty.
    StageFixture f(3, 1);
    f.properties.mSamplesPerLine = 1;
    f.state.setPixelSampleMap({1, 3, 5});
    f.state.setLineSliceMap({1, 3, 5});
    SliceList list;
    list.slices = {sliceOf({0}), sliceOf({0}), Slice(), sliceOf({0}), sliceOf({0}), sliceOf({0})};
    f.run(colorAndDrawStripeList16Bits, &list, 0);
    EXPECT_EQ(f.pixel(0, 0), entry(4095));
    EXPECT_EQ(f.pixel(1, 0), entry(kNoDataColorIndex));
    EXPECT_EQ(f.pixel(2, 0), entry(4095));
    // Slice 3, which column 1 shows, does hold a sample; the empty slice 2 alone makes the column
    // count as missing. Column 2 stands for slices 4 and 5, both filled.
    EXPECT_FALSE(areSlicesPresent(f.state, true, list, 0, 1, 3, 1));
    EXPECT_TRUE(areSlicesPresent(f.state, true, list, 0, 2, 3, 1));
}

// Neighbouring pixels of one map entry: a line that misses a slice shows no
// data even when its neighbour shows the same entry; a new threshold or a
// table changed in place colours the next pass anew.
TEST(SampleColouring, EqualEntriesOfNeighbouringLinesFollowTheirOwnLineAndTheLatestTable)
{
    // Eight slices on four columns; columns 1 and 2 both show slice 5, but
    // column 1 stands for slices 2 to 5, of which slice 3 is empty.
    StageFixture f(4, 1);
    f.properties.mSamplesPerLine = 1;
    f.state.setPixelSampleMap({1, 5, 5, 7});
    f.state.setLineSliceMap({1, 5, 5, 7});
    SliceList list;
    list.slices = {sliceOf({0}), sliceOf({50}), sliceOf({0}), Slice(), sliceOf({0}), sliceOf({50}), sliceOf({0}),
        sliceOf({-200})};
    f.run(colorAndDrawStripeList16Bits, &list, 0);
    EXPECT_EQ(f.pixel(0, 0), entry(sampleToColorIndex(50)));
    EXPECT_EQ(f.pixel(1, 0), entry(kNoDataColorIndex));
    EXPECT_EQ(f.pixel(2, 0), entry(sampleToColorIndex(50)));
    EXPECT_EQ(f.pixel(3, 0), entry(sampleToColorIndex(-200)));

    // The list and maps are unchanged, so colours remembered from the pass before would show here.
    // 50 lies under the threshold; -200 passes by magnitude.
    f.state.setThreshold(100);
    f.run(colorAndDrawStripeList16Bits, &list, 0);
    EXPECT_EQ(f.pixel(0, 0), entry(kFilteredColorIndex));
    EXPECT_EQ(f.pixel(2, 0), entry(kFilteredColorIndex));
    EXPECT_EQ(f.pixel(3, 0), entry(sampleToColorIndex(-200)));

    // The threshold goes back to 0 first, so that 50 is drawn from its own table entry again and
    // the changed colour can be seen.
    f.state.setThreshold(0);
    QVector<QRgb> table = f.state.colorTable();
    table[sampleToColorIndex(50)] = 0xFFABCDEFu;
    f.state.setColorTable(table);
    f.run(colorAndDrawStripeList16Bits, &list, 0);
    EXPECT_EQ(f.pixel(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(f.pixel(2, 0), 0xFFABCDEFu);
}

TEST(SampleColouring, EnvelopesAndBeamPeaks)
{
    StageFixture f;
    f.state.setEnvelopeShown(true);
    f.state.setEnvelope({ 0, 0, 0 }, { 0, 0, 0 });
    // Signed data rising everywhere: only the maximum moves.
    const qint16 rising[] = {10, 20, 30};
    f.run(accumulateEnvelope, rising, 3);
    EXPECT_EQ(f.state.envelopeMax(), (QVector<qint16> { 10, 20, 30 }));
    EXPECT_EQ(f.state.envelopeMin(), (QVector<qint16> { 0, 0, 0 }));
    // Each sample is compared with its own stored pair: -5 moves only the first minimum, 25 and 40
    // only the maxima.
    const qint16 falling[] = {-5, 25, 40};
    f.run(accumulateEnvelope, falling, 3);
    EXPECT_EQ(f.state.envelopeMax(), (QVector<qint16> { 10, 25, 40 }));
    EXPECT_EQ(f.state.envelopeMin(), (QVector<qint16> { -5, 0, 0 }));
    f.layout.setSignal(1, f.layout.dataResolution());
    f.run(accumulateEnvelope, falling, 3);
    EXPECT_EQ(f.state.envelopeMin(), (QVector<qint16> { -5, 0, 0 }));

    // Peaks: an equal amplitude later replaces the stored position.
    f.state.setBeamPeaks({ 0, 0 }, { 0, 0 });
    SliceInfo info;
    info.peakIndices = {11, 12};
    const qint16 first[] = {50, 60};
    f.run(accumulateBeamPeaks, first, 2, &info);
    info.peakIndices = {21, 22};
    const qint16 second[] = {50, 59};
    // Beam 0 ties at 50 and takes position 21; beam 1 has 59 against a stored 60 and keeps 12. The
    // stage then passes on the positions, not the amplitudes.
    const StageOutput out = f.run(accumulateBeamPeaks, second, 2, &info);
    EXPECT_EQ(f.state.peakPositions(), (QVector<quint32> { 21, 12 }));
    EXPECT_EQ(out.samples, f.state.peakPositions().constData());
    EXPECT_EQ(out.count, 2u);
}

TEST(SampleColouring, NullSamplesStopThePass)
{
    StageFixture f;
    const RenderStage stages[] = {colorData16Bits, colorData16BitsForStripe, colorData16BitsForEncoded,
        colorDataAsFiltered, colorAndDrawData16Bits, colorAndDrawStripeList16Bits, accumulateEnvelope,
        accumulateBeamPeaks};
    for (RenderStage stage : stages) {
        // The output starts as a non-null pointer and a count of 7, so a stage that returns early
        // without clearing both is caught.
        StageOutput out {reinterpret_cast<const void*>(1), 7};
        stage(f.layout, f.state, nullptr, 0, &out.samples, &out.count, nullptr);
        EXPECT_EQ(out.samples, nullptr);
        EXPECT_EQ(out.count, 0u);
    }
}

// Cells are centred on their positions and include the lower edge but not the upper: with origin
// 10 and step 1, 9.5 is in cell 0 and 10.5 in cell 1. A step of 0 gives -1.
TEST(GridFunctions, CellsAndBands)
{
    EXPECT_EQ(cellIndex(10 - 0.5, 10, 1), 0);
    EXPECT_EQ(cellIndex(10 + 0.5, 10, 1), 1);
    EXPECT_EQ(cellIndex(3, 0, 0), -1);
    EXPECT_TRUE(isInsideCells(-0.5, 0, 9, 1));
    EXPECT_FALSE(isInsideCells(9.5, 0, 9, 1));
    const QVector<int> boundaries = {0, 4, 4, 9};
    // A cell's width is the distance to the next boundary, the last one running to the total: 12 -
    // 9 = 3. Cell 1 starts and ends at 4 but is still given one pixel.
    EXPECT_EQ(cellPixelWidth(4, 12, boundaries, 0), 4);
    EXPECT_EQ(cellPixelWidth(4, 12, boundaries, 1), 1);
    EXPECT_EQ(cellPixelWidth(4, 12, boundaries, 3), 3);
    QVector<quint8> pending = {1, 1, 1, 1};
    // Slices 1 and 2 both start at pixel 4: the call for slice 1 returns false, and true comes
    // only with slice 2.
    EXPECT_TRUE(markSliceDrawn(0, boundaries, pending));
    EXPECT_FALSE(markSliceDrawn(1, boundaries, pending));
    EXPECT_TRUE(markSliceDrawn(2, boundaries, pending));
}
