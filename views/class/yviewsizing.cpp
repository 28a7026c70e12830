/*
 * Turns a sizing kind into two numbers: how many values the feed should expect per slice and how
 * many entries the colour buffer holds. apply() reads the shape from the scan record, announces
 * the slice size to the feed, then sizes the buffer and, for most kinds, clears the display. The
 * stripe kinds also have the view recount its stripes between those two steps, so their order
 * matters.
 */
#include "views/class/yviewsizing.h"

#include "views/class/yview.h"
#include "views/class/yviewfeed.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

YViewSizing::YViewSizing(YView& view, YViewFeed& feed, ViewScanData& scan, ViewRenderData& data)
    : mView(view)
    , mFeed(feed)
    , mScan(scan)
    , mData(data)
{
}

void YViewSizing::expectSliceValues(qint64 values, const char* name)
{
    mFeed.expectSliceValues(values, mScan.dataResolution(), name);
}

void YViewSizing::resizeAndClear(qint64 values, QRgb fill, const char* name)
{
    // The buffer gets its new size before the display is cleared, so the clear works on the new
    // shape.
    YViewFeed::sizeColorBuffer(mData, values, fill, name);
    mView.clearDisplay();
}

bool YViewSizing::followsSamples() const
{
    return mKind == Kind::SampleByBeam || mKind == Kind::BeamBySample || mKind == Kind::LineBySample
        || mKind == Kind::FrameBySample;
}

bool YViewSizing::followsBeams() const
{
    return mKind == Kind::BeamBySample || mKind == Kind::FrameByBeam;
}

void YViewSizing::apply(Kind kind)
{
    // Held as qint64 so that the products below are computed in 64 bits and cannot overflow an
    // int.
    const qint64 beams = mScan.beamCount();
    const qint64 samples = mScan.samplesPerBeam();
    const qint64 frames = mScan.frameCount();
    switch (kind) {
    case Kind::None: break;
    case Kind::Curve: expectSliceValues(beams, "curve sizing"); break;
    case Kind::FrameByBeam:
        expectSliceValues(frames * beams, "frame by beam sizing");
        // Sized directly rather than through resizeAndClear(), so this kind does not clear the
        // display.
        YViewFeed::sizeColorBuffer(mData, frames * beams, 0, "frame by beam sizing");
        break;
    case Kind::LineBySample:
        expectSliceValues(qint64(mScan.lineCount()) * samples, "line by sample sizing");
        resizeAndClear(qint64(mScan.lineCount()) * samples, 0, "line by sample sizing");
        break;
    case Kind::FrameBySample:
        expectSliceValues(frames * samples, "frame by sample sizing");
        resizeAndClear(frames * samples, 0, "frame by sample sizing");
        break;
    case Kind::BeamBySample:
        expectSliceValues(beams * samples, "beam by sample sizing");
        resizeAndClear(beams * samples, 0, "beam by sample sizing");
        break;
    case Kind::SampleByBeam:
        // A slice carries one beam while the buffer holds the whole picture: 500 samples and 64
        // beams expect 500 values and size 32000.
        expectSliceValues(samples, "sample by beam sizing");
        resizeAndClear(samples * beams, 0, "sample by beam sizing");
        break;
    // The stripe sizings expect the stripes counted last, then count them
    // again for the buffer.
    case Kind::Stripes:
        expectSliceValues(mData.stripeCount(), "stripe sizing");
        mView.calculateNbBucketStripes();
        // The record's samples per beam now means stripes, so later readers of the record see the
        // picture's real height in values. The local samples still holds the earlier count.
        mScan.setSamplesPerBeam(mData.stripeCount());
        resizeAndClear(frames * mData.stripeCount(), 0, "stripe sizing");
        break;
    case Kind::ScrollingStripes:
        expectSliceValues(mData.stripeCount(), "scrolling stripe sizing");
        mView.calculateNbBucketStripes();
        // Here the stripes run along the beams, and the record's samples per beam is left alone.
        resizeAndClear(beams * mData.stripeCount(), 0, "scrolling stripe sizing");
        break;
    case Kind::StripeFrames:
        expectSliceValues(qint64(mData.stripeCount()) * frames, "stripe frame sizing");
        mView.calculateNbBucketStripes();
        mScan.setSamplesPerBeam(mData.stripeCount());
        resizeAndClear(frames * mData.stripeCount(), 0, "stripe frame sizing");
        break;
    case Kind::EncodedFrames:
        expectSliceValues(samples, "encoded frame sizing");
        // One slice fills one frame's samples, so frames that have not arrived keep the fill
        // colour.
        resizeAndClear(frames * samples, mView.emptyAreaColor(), "encoded frame sizing");
        break;
    }
}
