#pragma once

#include "views/draw/viewkindproperties.h"

#include <array>

class ViewScanData;
class ViewRenderData;

// The scale ratios, placement and dirty window of the image views (the
// non-encoded, encoded and scrolling kinds): written by the ratio and
// placement processes, read by the pixel maps and the painting stages.
struct Q_DECL_EXPORT ViewProperties : ViewKindProperties
{
    using MapProcess = void (*)(const ViewScanData&, ViewRenderData&);

    int mFirstLine = 0;
    int mSamplesPerLine = 1024;
    int mLineCount = 1;
    int mVisibleLines = 0;
    int mDataLineCount = 0;
    int mSampleOrigin = 0;
    float mSamplesPerPixel = 1.0f;
    float mLinesPerPixel = 1.0f;
    float mPixelsPerLine = 1.0f;
    float mPixelsPerSample = 1.0f;
    int mWritePosition = 0;
    int mScrollBlock = 0;
    // The position just stored by an encoded view; -1 outside the axis.
    int mCurrentLine = 0;
    int mCurrentOffset = 0;
    int mPreviousLine = 0;
    // The window of the encoded buffer the last placement changed; -1 when none.
    int mDirtyFirstLine = -1;
    int mDirtyLastLine = -1;
    int mDirtyFirstSample = -1;
    int mDirtyLastSample = -1;
    // The samples of every position of an encoded view; not owned here.
    qint16* mEncodedBuffer = nullptr;
    int mEncodedBufferSize = 0;
    int mIndexAxisLine = 0;
    MapProcess mSampleMapProcess = nullptr;
    // Per thickness curve, its pixel at the previous position.
    std::array<int, 4> mPreviousThicknessPixels {};
};
