/*
 * Tests how an A-scan's trace, envelopes, reference curve and overlay marks reach the picture, and
 * where the horizontal and vertical assemblers put windows and bands. A view made for a given
 * sample count fills the layout and state, then builds the maps that turn amplitudes and sample
 * positions into pixels. Drawing functions are either run as stages through the fixture or called
 * directly with an assembler made from the same state and maps. Results are read back as recorded
 * spans, single pixels or whole images, so the drawing tests clear the picture first.
 */
#include "stagefixture.h"

#include "views/draw/ascanstages.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/horizontalscanassembler.h"
#include "views/draw/verticalscanassembler.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

namespace {

// An A-scan of `samples` samples on a width x height image, horizontal,
// rectified, maps built as the view builds them.
struct AScanView : StageFixture
{
    AScanView(int samples, int width, int height, int orientation = 0)
        : StageFixture(width, height)
    {
        state.setKindProperties(&ascan);
        state.setOrientation(orientation);
        layout.setSamplesPerBeam(samples);
        layout.setSignal(0, layout.dataResolution());
        state.setSampleRange(0, samples - 1);
        state.setAmplitudeRange(-16376, 16376);
        // One entry for each 16-bit pattern, so a negative amplitude is looked up through quint16:
        // -8000 is entry 57536. Indexing with the signed value would fall outside the vector.
        state.setAxisPixelMap(QVector<int>(65536, 0));
        state.setPixelSampleMap(QVector<int>(samples, 0));
        // Both calls take only the layout and the state, so the sample count, the ranges and the
        // map sizes must be in place before them.
        CalculateRatioAScan(layout, state);
        BuildPixelMapForAScan(layout, state);
    }

    // The state is given the address of this member, so a test can change a field after
    // construction and the next draw sees it. The view must therefore stay where it was built.
    AScanViewProperties ascan;
};

// Records the spans and points a trace method asks for.
class RecordingAssembler : public HorizontalScanAssembler
{
public:
    using HorizontalScanAssembler::HorizontalScanAssembler;
    // Notes the request and then forwards it, so the lines come out as the base class makes them.
    // The method is const, which is why the record is mutable.
    bool addSpan(QVector<QLine>& lines, qint16 minValue, qint16 maxValue, int samplePixel) const override
    {
        spans.append({minValue, maxValue, samplePixel});
        return HorizontalScanAssembler::addSpan(lines, minValue, maxValue, samplePixel);
    }
    bool addPoint(QVector<QPoint>& points, qint16 value, int samplePixel) const override
    {
        ++pointCount;
        return HorizontalScanAssembler::addPoint(points, value, samplePixel);
    }
    struct Span
    {
        int low, high, pixel;
        bool operator==(const Span& o) const { return low == o.low && high == o.high && pixel == o.pixel; }
    };
    mutable QVector<Span> spans;
    mutable int pointCount = 0;
};

} // namespace

TEST(AScanTrace, MinMaxSpansReachBackToThePreviousOne)
{
    AScanView v(3, 3, 101);
    // Replaces the map built by the constructor with one pixel for each sample, so the pixel
    // numbers in the expected spans are the sample indices.
    v.state.setPixelSampleMap({0, 1, 2});
    RecordingAssembler assembler(v.state, v.state.axisPixelMap(), v.state.pixelSampleMap());
    const qint16 samples[] = {0, 100, -100};
    drawAScanMinMax(v.state, assembler, samples, 0, 2);
    // Each span is stretched to touch the one before it. Sample 100 reaches down to 0 and gives 0
    // to 100; sample -100 then only has to reach the low end of that span, which gives -100 to 0.
    EXPECT_EQ(assembler.spans,
        (QVector<RecordingAssembler::Span>{{0, 0, 0}, {0, 100, 1}, {-100, 0, 2}}));

    // A special code inside the trace is skipped without breaking it.
    assembler.spans.clear();
    // 0x7FF2 is 32754 as an amplitude. Pixel 1 gets no span for it, and the span at pixel 2
    // reaches back to the 0 of pixel 0.
    const qint16 coded[] = {0, 0x7FF2, -100};
    drawAScanMinMax(v.state, assembler, coded, 0, 2);
    EXPECT_EQ(assembler.spans, (QVector<RecordingAssembler::Span>{{0, 0, 0}, {-100, 0, 2}}));
}

TEST(AScanTrace, MethodFollowsSamplesAgainstPixels)
{
    // 4000 samples alternating +-8000 on 500 pixels: min-max spans reach the
    // negative half, which a polyline of each pixel's largest never does.
    AScanView many(4000, 500, 101);
    many.clear(0xFF000000u);
    y2dSetPenSettings(many.drawer.get(), 0xFFFFFF, 1, false);
    QVector<qint16> data(4000);
    // Eight samples fall on each pixel, so every column holds both signs and its span covers the
    // row of -8000.
    for (int i = 0; i < data.size(); ++i)
        data[i] = (i % 2) ? 8000 : -8000;
    many.run(drawAScan, data.constData(), quint32(data.size()));
    const int negativeRow = many.state.axisPixelMap().at(quint16(qint16(-8000)));
    int inked = 0;
    // Columns 100 to 399 keep clear of both ends of the trace, and each of these 300 must be
    // inked.
    for (int x = 100; x < 400; ++x)
        inked += many.pixel(x, negativeRow) == 0xFFFFFFFFu ? 1 : 0;
    EXPECT_EQ(inked, 300);

    // 400 samples on 500 pixels: the polyline.
    AScanView few(400, 500, 101);
    AScanView polyline(400, 500, 101);
    for (AScanView* v : {&few, &polyline}) {
        v->clear(0xFF000000u);
        y2dSetPenSettings(v->drawer.get(), 0xFFFFFF, 1, false);
    }
    few.run(drawAScan, data.constData(), 400);
    HorizontalScanAssembler assembler(
        polyline.state, polyline.state.axisPixelMap(), polyline.state.pixelSampleMap());
    // The stage takes a sample count, 400, while the trace functions take the first and last
    // index, both included: 0 and 399.
    drawAScanPolyline(polyline.state, assembler, data.constData(), 0, 399);
    EXPECT_EQ(few.image(), polyline.image());
}

TEST(AScanTrace, TraceOfAnEcho)
{
    // An echo of 300 samples on 200 pixels (min-max), signed, on black.
    AScanView v(300, 200, 81);
    v.clear(0xFF000000u);
    v.run(setCurvePenForBackground, nullptr, 0);
    QVector<qint16> data(300);
    for (int i = 0; i < data.size(); ++i) {
        // The echo peaks at 14000 for i = 150 and swings to about -9470 at i = 165, so it uses
        // both halves within the amplitude range of 16376. At either end it has faded to 0.
        const double x = (i - 150) / 12.0;
        data[i] = qint16(14000 * std::exp(-x * x / 4) * std::cos(x * 2.5));
    }
    v.run(drawAScan, data.constData(), 300);
    v.expectGolden(QStringLiteral("ascan-trace"));
}

TEST(AScanTrace, TraceStopsAtTheLastSampleReceived)
{
    AScanView v(100, 100, 51);
    v.clear(0xFF000000u);
    y2dSetPenSettings(v.drawer.get(), 0xFFFFFF, 1, false);
    // Half of the 100 samples the view is laid out for. With about one pixel to a sample the trace
    // ends near pixel 49, so pixel 40 is inked and pixel 60 keeps the background.
    QVector<qint16> data(50, 0);
    v.run(drawAScan, data.constData(), 50);
    const int zero = v.state.axisPixelMap().at(0);
    EXPECT_EQ(v.pixel(40, zero), 0xFFFFFFFFu);
    EXPECT_EQ(v.pixel(60, zero), 0xFF000000u);
}

TEST(AScanTrace, TofdMarks)
{
    // A black background gives a white time-zero line, a light one a black
    // line; a marker at 1.0 lies at the last sample pixel, at 1.5 nowhere.
    for (QRgb background : {0xFF000000u, 0xFFFFFFFFu}) {
        AScanView v(101, 101, 21);
        v.clear(background);
        v.ascan.tofdMarks = true;
        v.ascan.surfaceFraction = 0.5;
        v.ascan.backWallFraction = 1.0;
        int* pixels = v.state.writablePixelSampleMap();
        // An identity map over 101 pixels makes fractions easy to place: 0.5 is pixel 50 and 1.0
        // is pixel 100, the last one.
        for (int i = 0; i < v.state.pixelSampleMap().size(); ++i)
            pixels[i] = i;
        HorizontalScanAssembler assembler(v.state, v.state.axisPixelMap(), v.state.pixelSampleMap());
        drawAScanOverlays(v.state, assembler);
        EXPECT_EQ(v.pixel(50, 3), background == 0xFF000000u ? 0xFFFFFFFFu : 0xFF000000u);
        EXPECT_EQ(v.pixel(100, 3), 0xFF0000FFu);
        // Without this the blue marker of the first drawing would still stand at column 100 and
        // the check after the second could not tell whether it was drawn again.
        v.clear(background);
        v.ascan.backWallFraction = 1.5;
        drawAScanOverlays(v.state, assembler);
        EXPECT_EQ(v.pixel(100, 3), background);
    }
}

TEST(AScanTrace, PenFollowsTheBackground)
{
    AScanView v(10, 10, 10);
    v.clear(0xFF000000u);
    // The pen is chosen from the background found when the stage runs, so each clear comes before
    // its run.
    v.run(setCurvePenForBackground, nullptr, 0);
    EXPECT_EQ(y2dPen(v.drawer.get()).color().rgba(), 0xFF00FF00u);
    v.clear(0xFFFFFFFFu);
    v.run(setCurvePenForBackground, nullptr, 0);
    EXPECT_EQ(y2dPen(v.drawer.get()).color().rgba(), 0xFF000000u);
}

TEST(AScanTrace, EnvelopesAndReferenceRunTheirStage)
{
    AScanView v(20, 20, 21);
    v.clear(0xFF000000u);
    v.state.setCurveStage(drawAScan);
    v.state.setReferenceStage(drawAScan);
    // The two envelopes lie at half the amplitude range on either side of 0, so their rows and the
    // zero row of the reference are apart and can be probed separately.
    v.state.setEnvelope(QVector<qint16>(20, 8188), QVector<qint16>(20, -8188));
    v.state.setReference(QVector<qint16>(20, 0));
    v.layout.setSignal(1, v.layout.dataResolution());
    v.run(drawEnvelopeCurves, nullptr, 0);
    const int top = v.state.axisPixelMap().at(8188);
    const int bottom = v.state.axisPixelMap().at(quint16(qint16(-8188)));
    EXPECT_EQ(v.pixel(10, top), 0xFFFF0000u);
    // Rectified data: only the maximum envelope.
    EXPECT_EQ(v.pixel(10, bottom), 0xFF000000u);
    // Only the signal kind changes and the maps are not rebuilt, so the rows looked up above still
    // hold.
    v.layout.setSignal(0, v.layout.dataResolution());
    v.run(drawEnvelopeCurves, nullptr, 0);
    EXPECT_EQ(v.pixel(10, bottom), 0xFFFF0000u);
    v.run(drawReferenceAScan, nullptr, 0);
    EXPECT_EQ(v.pixel(10, v.state.axisPixelMap().at(0)), 0xFF808080u);
}

TEST(ScanAssemblers, WindowAndBands)
{
    AScanView v(11, 40, 20);
    v.ascan.lwWindowStart = 0.0;
    v.ascan.lwWindowEnd = 1.0;
    v.ascan.lwPositivePolarity = true;
    HorizontalScanAssembler horizontal(v.state, v.state.axisPixelMap(), v.state.pixelSampleMap());
    VerticalScanAssembler vertical(v.state, v.state.axisPixelMap(), v.state.pixelSampleMap());
    int x1, x2, y1, y2;
    ASSERT_TRUE(horizontal.windowRectangle(x1, x2, y1, y2));
    // The window's fractions run along the sample map, so 0 and 1 give its first and last pixel
    // rather than the edges of the view.
    EXPECT_EQ(x1, v.state.pixelSampleMap().first());
    EXPECT_EQ(x2, v.state.pixelSampleMap().last());
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 10);
    ASSERT_TRUE(vertical.windowRectangle(x1, x2, y1, y2));
    // Positive amplitudes take the upper half of a horizontal view, rows 0 to 10 of 20, but the
    // right half of a vertical one, columns 20 to 40 of 40.
    EXPECT_EQ(x1, 20);
    EXPECT_EQ(x2, 40);
    v.ascan.lwPositivePolarity = false;
    v.ascan.lwWindowEnd = 0.0;
    // Start and end are both 0 here. A window without width is still a valid one and is returned
    // with equal x values.
    ASSERT_TRUE(horizontal.windowRectangle(x1, x2, y1, y2));
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(y2, 20);
    // A fraction outside [0, 1], or no sample map, skips the window.
    v.ascan.lwWindowEnd = 1.2;
    EXPECT_FALSE(horizontal.windowRectangle(x1, x2, y1, y2));
    // Every ordered comparison with NaN is false, so a check that only looks for values below 0 or
    // above 1 would let it through.
    v.ascan.lwWindowEnd = std::nan("");
    EXPECT_FALSE(horizontal.windowRectangle(x1, x2, y1, y2));
    EXPECT_EQ(horizontal.sampleBandPolygon(3, 7),
        QPolygonF({QPointF(3, 0), QPointF(7, 0), QPointF(7, 20), QPointF(3, 20)}));
    EXPECT_EQ(vertical.sampleBandPolygon(3, 7),
        QPolygonF({QPointF(0, 3), QPointF(40, 3), QPointF(40, 7), QPointF(0, 7)}));
    EXPECT_EQ(horizontal.sampleAxisLength(), 40);
    EXPECT_EQ(vertical.sampleAxisLength(), 20);
    QVector<int> none;
    HorizontalScanAssembler empty(v.state, v.state.axisPixelMap(), none);
    // Puts a valid fraction back after the NaN, so that the empty sample map alone is the reason
    // for the refusal.
    v.ascan.lwWindowEnd = 1.0;
    EXPECT_FALSE(empty.windowRectangle(x1, x2, y1, y2));
}
