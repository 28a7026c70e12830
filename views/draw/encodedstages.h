#pragma once

#include "views/draw/renderstage.h"

// The first stage of the encoded views: stores a slice in the row of the
// encoded table (ViewProperties::mEncodedBuffer, one row per scan-axis
// cell) that the current scan position falls in, and hands the whole table
// on. A position belongs to the half-open interval [start - step/2,
// end + step/2); outside it, with a step that is not positive or with a
// cell beyond the table, the slice is dropped and the update region's slice
// and offset become -1. A move to another index-axis cell clears the table.
//
// Two strides: the samples of the view's scan record (one beam's samples)
// and the view's stripe count (one value per stripe).
Q_DECL_EXPORT void placeSamplesAtScanPosition(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void placeStripesAtScanPosition(RENDER_STAGE_ARGS);
