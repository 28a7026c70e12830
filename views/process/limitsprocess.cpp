#include "views/process/limitsprocess.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/wedgedelaycurveproperties.h"

#include "config/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <cmath>

namespace {

bool isHorizontal(const ViewRenderData& state) { return quint32(state.mOrientation) <= 1; }
int lineSize(const ViewRenderData& state) { return isHorizontal(state) ? state.mWidth : state.mHeight; }
int sampleSize(const ViewRenderData& state) { return isHorizontal(state) ? state.mHeight : state.mWidth; }

// Stores numerator / divisor unless the divisor is 0.
template <class T>
void setRatio(T& ratio, double numerator, double divisor)
{
    if (divisor != 0.0)
        ratio = T(numerator / divisor);
}

int scanPositions(const ViewScanData& layout)
{
    const double n = (layout.mScanAxis.end - layout.mScanAxis.start) / layout.mScanAxis.step;
    return std::isfinite(n) ? int(qBound(-double(1 << 28), n, double(1 << 28))) + 1 : 1;
}

// The common core: lines L, samples S; s is the sample divisor (S - 1, or S
// for the sectorial scan). swapped: the samples run along the line extent.
void linesAndSamples(ViewRenderData& state, ViewProperties& p, int lines, int samples, int s, bool swapped,
    bool infiniteSamples)
{
    p.mLineCount = lines;
    p.mDataLineCount = lines;
    p.mFirstLine = 0;
    p.mSamplesPerLine = samples;
    p.mSampleOrigin = 0;
    if (state.mOrientation < 0 || state.mOrientation > 3)
        return;
    const int lineExtent = swapped ? sampleSize(state) : lineSize(state);
    const int sampleExtent = swapped ? lineSize(state) : sampleSize(state);
    if (lines == 0 || lineExtent == 0 || sampleExtent == 0)
        return;
    p.mLinesPerPixel = float(double(lines) / lineExtent);
    p.mPixelsPerLine = float(double(lineExtent) / lines);
    if (s != 0) {
        p.mSamplesPerPixel = float(double(s) / sampleExtent);
        p.mPixelsPerSample = float(double(sampleExtent) / s);
    } else if (infiniteSamples) {
        p.mSamplesPerPixel = 0.0f;
        p.mPixelsPerSample = INFINITY;
    }
}

} // namespace

void CalculateRatioLinesSamples(const ViewScanData& layout, ViewRenderData& state)
{
    if (auto* p = state.properties<ViewProperties>())
        linesAndSamples(state, *p, layout.mScanAxis.count, layout.mSamplesPerBeam, layout.mSamplesPerBeam - 1, false,
            false);
}

void CalculateRatioNCSScan(const ViewScanData& layout, ViewRenderData& state)
{
    if (auto* p = state.properties<ViewProperties>())
        linesAndSamples(state, *p, layout.mBeamCount, layout.mSamplesPerBeam, layout.mSamplesPerBeam, true, false);
}

void CalculateRatioCScan(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    linesAndSamples(state, *p, layout.mScanAxis.count, state.mStripeCount, state.mStripeCount - 1, false, false);
    p->mLineCount = scanPositions(layout);
    CalculateRatioStripe(layout, state);
}

void CalculateRatioEndViewEnc(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    linesAndSamples(state, *p, layout.mScanAxis.count, 1, 0, false, true);
    p->mLineCount = scanPositions(layout);
    CalculateRatioStripeSingleSample(layout, state);
}

void CalculateRatioEncoded(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    linesAndSamples(state, *p, layout.mScanAxis.count, layout.mSamplesPerBeam, layout.mSamplesPerBeam - 1, false,
        false);
    p->mLineCount = scanPositions(layout);
    CalculateRatioSampleWindow(layout, state);
}

void CalculateRatioSampleWindow(const ViewScanData&, ViewRenderData& state)
{
    if (auto* p = state.properties<ViewProperties>())
        setRatio(p->mSamplesPerPixel, state.mLastSample - state.mFirstSample, sampleSize(state));
}

void CalculateRatioStripe(const ViewScanData&, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    p->mWritePosition = 0;
    setRatio(p->mSamplesPerPixel, state.mStripeCount, sampleSize(state));
    p->mScrollBlock = int(lineSize(state) * 0.5);
}

void CalculateRatioStripeSingleSample(const ViewScanData&, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    p->mWritePosition = 0;
    setRatio(p->mSamplesPerPixel, 1, sampleSize(state));
    p->mScrollBlock = int(lineSize(state) * 0.5);
}

void CalculateRatioScrolling(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    const int extent = lineSize(state);
    p->mWritePosition = 0;
    p->mScrollBlock = int(extent * 0.5);
    setRatio(p->mSamplesPerPixel, state.mLastSample - state.mFirstSample, sampleSize(state));
    const unsigned positions = unsigned(qMax(layout.mScanAxis.count, 0));
    if (positions == 0 || extent <= 0)
        return;
    // Each line is a band of whole pixels, at least 3 wide.
    const unsigned third = unsigned(extent) / 3;
    if (positions >= third) {
        p->mVisibleLines = int(third);
        p->mPixelsPerLine = 3.0f;
        p->mLinesPerPixel = 0.33333334f;
    } else {
        const int width = int(std::ceil(double(extent) / positions));
        p->mPixelsPerLine = float(width);
        p->mVisibleLines = extent / width;
        p->mLinesPerPixel = 1.0f / float(width);
    }
}

void CalculateRatioCalibCurve(const ViewScanData&, ViewRenderData& state)
{
    if (auto* p = state.properties<CalibCurveProperties>()) {
        setRatio(p->mPixelsPerBeam, lineSize(state) - 1, state.mLastBeam - state.mFirstBeam);
        setRatio(p->mPixelsPerAmplitude, sampleSize(state) - 1, state.mAmplitudeMax - state.mAmplitudeMin);
    }
}

void CalculateRatioWedgeDelayCurve(const ViewScanData&, ViewRenderData& state)
{
    if (auto* p = state.properties<WedgeDelayCurveProperties>())
        setRatio(p->mPixelsPerBeam, lineSize(state) - 1, state.mLastBeam - state.mFirstBeam);
}

void CalculateRatioAScan(const ViewScanData&, ViewRenderData& state)
{
    auto* p = state.properties<AScanViewProperties>();
    if (!p)
        return;
    // Samples first to last span pixels 0 to lineSize - 1: the last sample
    // on the last pixel (a divisor one smaller put it just outside).
    setRatio(p->mPixelsPerSample, lineSize(state) - 1, state.mLastSample - state.mFirstSample);
    const double span = state.mAmplitudeMax - state.mAmplitudeMin;
    if (span != 0.0)
        p->mPixelsPerAmplitude = float(((sampleSize(state) - 1) / span) / (aScanPercentFsh() * 0.01));
}

double aScanPercentFsh()
{
    zel::param::Transaction read(true);
    zel::param::System* system = zel::param::System::instance();
    const auto* prefs = system ? dynamic_cast<const zel::config::Prefs*>(system->prefs()) : nullptr;
    return prefs ? prefs->aScanDisplayRange.percentFsh() : 100.0;
}
