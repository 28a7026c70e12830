#pragma once

#include "views/draw/renderstage.h"

#include <QRgb>

class ScanAssembler;

// The A-scan trace: the signal drawn as a curve (min-max spans when there
// are more samples than pixels, else a polyline), the TOFD marks, the
// reference A-scan and the envelopes, and the trace pen chosen by the
// background. Pens come from the application setup (AppSetupValues).

// The A-scan's amplitude range in percent of full screen height (the
// preference: 100, 150 or 200); 100 without preferences.
Q_DECL_EXPORT double aScanPercentFsh();

Q_DECL_EXPORT void drawAScan(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawReferenceAScan(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawEnvelopeCurves(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void setCurvePenForBackground(RENDER_STAGE_ARGS);

// The two trace methods over samples first to last (both included), and the
// TOFD marks; called by drawAScan.
Q_DECL_EXPORT void drawAScanMinMax(ViewRenderData& state, const ScanAssembler& assembler, const qint16* samples,
    int first, int last);
Q_DECL_EXPORT void drawAScanPolyline(ViewRenderData& state, const ScanAssembler& assembler, const qint16* samples,
    int first, int last);
Q_DECL_EXPORT void drawAScanOverlays(ViewRenderData& state, const ScanAssembler& assembler);

// The pen colours of the application setup: the trace on black and on any
// other background, the envelope, and the grid.
Q_DECL_EXPORT QRgb curveColorFor(QRgb background);
