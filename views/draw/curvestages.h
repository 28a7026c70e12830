#pragma once

#include "views/draw/renderstage.h"

// The calibration-curve views' curves (one point per beam, with target and
// tolerance lines) and the thickness curves of the thickness B-scans.

Q_DECL_EXPORT void setWedgeDelayCurvePen(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void setCalibrationCurvePen(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawWedgeDelayLimitLines(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawToleranceLines(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawPeakPositionCurve(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawPositionCurve(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawAmplitudeCurve(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawThicknessCurves(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawThicknessSegments(RENDER_STAGE_ARGS);

// A line from (x0, y0) to (x1, y1), drawn with x and y swapped in the
// vertical orientations.
Q_DECL_EXPORT void drawOrientedLine(ViewRenderData& state, int x0, int y0, int x1, int y1);
