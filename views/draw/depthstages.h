#pragma once

#include "views/draw/renderstage.h"

#include <QString>

#include <vector>

// Depth colouring: in depth mode the C-scan, end and top views colour each
// sample by where its echo lies. The C-scan stages take the depth from the
// two gate positions the extractor stored per sample, the end and top stages
// from the scan's beam geometry; either gives a fraction of the depth colour
// scale that picks an entry of the positive half of the ramp.

// What a depth stage reads of the view's scan, copied in one short read
// transaction before it colours.
struct DepthScan
{
    // 0 Sectorial, 1 Linear, 2 Conventional, 3 TOFD.
    int type = -1;
    bool phasedArray = false;
    int samplesPerBeam = 0;
};

// Which coordinate of each beam's start- and stop-path points a stage reads.
enum class ExitCoordinate { None, Horizontal, Depth };

// Finds the view's scan (file mFileName, scan mScanName) and copies it, with
// per beam the chosen coordinate at the start and at the stop path into
// coordinates (two doubles per beam). False when there is no such scan; a
// zel::Exception of the beam geometry's recalculation goes to the caller.
using DepthScanReader = bool (*)(const ViewScanData& layout, ExitCoordinate coordinate, DepthScan& scan,
    std::vector<double>& coordinates);
// The reader the stages use: the parameter tree's by default. Returns the
// previous one.
Q_DECL_EXPORT DepthScanReader setDepthScanReader(DepthScanReader reader);
Q_DECL_EXPORT bool readDepthScanFromTree(const ViewScanData& layout, ExitCoordinate coordinate, DepthScan& scan,
    std::vector<double>& coordinates);

Q_DECL_EXPORT void colorAndDrawStripeListDepthCScan16Bits(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorData16BitsForDepthCScan(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorAndDrawStripeListDepthEnd16Bits(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorData16BitsForDepthEnd(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorAndDrawStripeListDepthTop16Bits(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorData16BitsForDepthTop(RENDER_STAGE_ARGS);
