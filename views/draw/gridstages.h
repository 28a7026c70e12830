#pragma once

#include "views/draw/renderstage.h"

class QPainter;
class Y2dDrawer;
struct GridFlags;

// What lies over a view's data: the grid at the ruler ticks, the TOFD
// view's filled overlay polygons, and the zoom arrows a view paints at its
// edges in zoom mode.

Q_DECL_EXPORT void drawViewGrid(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void drawOverlayPolygons(RENDER_STAGE_ARGS);
// With a painter the grid is drawn with it, else into the drawer's image.
Q_DECL_EXPORT void drawGridLines(const GridFlags* flags, Y2dDrawer* drawer, const ViewRenderData* state,
    QPainter* painter);
// The arrows at the middle of the top and bottom edges, or of the left and
// right edges, of the painter's device.
Q_DECL_EXPORT void drawVerticalZoomArrows(QPainter* painter);
Q_DECL_EXPORT void drawHorizontalZoomArrows(QPainter* painter);
