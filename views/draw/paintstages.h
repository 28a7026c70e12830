#pragma once

#include "views/draw/renderstage.h"

// The stages that paint the colour buffer into the image: encoded views by
// encoder position (a band of pixel lines per position), merged encoded
// C-scans inside the band of the index position, encoded views scrolling a
// window of positions, and scrolling views adding one pixel line per slice
// ("Stacking" moves the image back by half when it is full, "Smooth" shifts
// it by one line per slice).
//
// "Column" and "horizontal" variants lay the positions along x (the view's
// orientations 0 and 1); "row" and "vertical" ones along y. axis 0 is the
// scan axis, 1 the index axis.

Q_DECL_EXPORT void drawEncodedColumn(RENDER_STAGE_ARGS, int axis);
Q_DECL_EXPORT void drawEncodedRow(RENDER_STAGE_ARGS, int axis);
Q_DECL_EXPORT void drawEncodedColumnOnScanAxis(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawEncodedRowOnScanAxis(RENDER_STAGE_ARGS);

Q_DECL_EXPORT void drawMergedEncodedColumn(RENDER_STAGE_ARGS, bool block);
Q_DECL_EXPORT void drawMergedEncodedRow(RENDER_STAGE_ARGS, bool block);
Q_DECL_EXPORT void drawMergedEncodedColumnLines(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawMergedEncodedColumnBlock(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawMergedEncodedRowLines(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawMergedEncodedRowBlock(RENDER_STAGE_ARGS);

Q_DECL_EXPORT void scrollEncodedHorizontal(RENDER_STAGE_ARGS, int axis);
Q_DECL_EXPORT void scrollEncodedVertical(RENDER_STAGE_ARGS, int axis);
Q_DECL_EXPORT void scrollEncodedHorizontalOnScanAxis(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void scrollEncodedVerticalOnScanAxis(RENDER_STAGE_ARGS);

Q_DECL_EXPORT void scrollStackingHorizontal(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void scrollStackingVertical(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void scrollSmoothHorizontal(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void scrollSmoothVertical(RENDER_STAGE_ARGS);
