#pragma once

#include "views/draw/cursors/ycartesiancursor.h"

// The cross-hair that marks, on a view of analysed data, the position other
// views extract from. It links itself to the extraction cursors of the view
// that owns the master cursor, so that extraction cursors of several views
// move together.
class Q_DECL_EXPORT YCartExtractorCursor : public YCartesianCursor
{
    Q_OBJECT

public:
    YCartExtractorCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YCartExtractorCursor() override;

    void createDefaultLinks() override;
    // Grey side lines in Difference mode unless current, dark centre lines.
    void draw(QPainter* painter) override;
    // The middle of the view; encoder axes keep their value.
    void updateGeometry() override;

private:
    void linkExtractors();
};
