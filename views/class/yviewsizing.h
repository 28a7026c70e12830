#pragma once

#include <QRgb>
#include <QtGlobal>

class YView;
class YViewFeed;
class ViewRenderData;
class ViewScanData;

// How a view kind sizes what its slices fill: the slice size the feed
// expects and the colour buffer, from the scan record's shape (beams,
// samples per beam, lines, frames) and the zone stripes. A kind chooses its
// sizing once, in its constructor; the view, its thread and the kinds'
// helpers run it when the shape changes. Under the data-feed lock, or
// before the thread renders.
class Q_DECL_EXPORT YViewSizing
{
public:
    enum class Kind {
        None,
        // One value per beam; no buffer of its own (the curve views).
        Curve,
        FrameByBeam,
        LineBySample,
        FrameBySample,
        BeamBySample,
        SampleByBeam,
        // The zone stripes along the frames, along the beams of a scrolling
        // view, or a slice of every frame's stripes.
        Stripes,
        ScrollingStripes,
        StripeFrames,
        // A slice per sample line, the positions never reached in the
        // view's no-data colour.
        EncodedFrames,
    };

    // The view gives the display clear, its no-data colour and the stripe
    // count; the records and the feed are the view's own.
    YViewSizing(YView& view, YViewFeed& feed, ViewScanData& scan, ViewRenderData& data);

    Kind kind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }
    // Sizes the slice and the buffer for the kind; nothing without one.
    void apply() { apply(mKind); }
    // The same for a given kind, whichever the view chose.
    void apply(Kind kind);
    // Whether a new count of samples per beam, or of beams, changes the size
    // (the stripe and frame sizings follow other changes).
    bool followsSamples() const;
    bool followsBeams() const;

private:
    void expectSliceValues(qint64 values, const char* name);
    void resizeAndClear(qint64 values, QRgb fill, const char* name);

    Kind mKind = Kind::None;
    YView& mView;
    YViewFeed& mFeed;
    ViewScanData& mScan;
    ViewRenderData& mData;
};
