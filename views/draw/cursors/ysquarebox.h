#pragma once

#include "views/draw/cursors/ybox.h"

#include <QPointF>

class YCursorNameDisplay;

// The rectangular measurement box of the 2D views, on whatever pair of axes
// the view gives it: the drawn side of a session "Box" (or, as an
// annotation, of an "AnnotationBox", one row of the annotation table). Its
// corners P0 and P3 define it; P1 and P2 follow them through axis links.
class Q_DECL_EXPORT YSquareBox : public YBox
{
public:
    YSquareBox(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, bool isAnnotation);
    ~YSquareBox() override;

    void createDefaultLinks() override;
    void draw(QPainter* painter) override;
    // Gives a never-positioned box its default place: Minimize for an
    // annotation, Maximize for any other box.
    void updateGeometry() override;
    void setPosFromData() override;
    // Takes the new axes and links the corners again for their kinds.
    void setMoveProperties(const zel::cursor::AxisPair& axes) override;
    // A plain box covers the scan's beams on X and Z axes; an annotation box
    // moves the view's cartesian extractor onto its peak.
    void Maximize(int x, int y) override;
    // A fifth of the view on both axes, in the middle unless another
    // annotation of the view lies there: then offset, inside the view.
    void Minimize() override;
    void LockOnPeak();

private:
    // The offset from the middle, as fractions of the view's ranges, of the
    // first place on a grid that no other annotation of the view takes.
    QPointF freeAnnotationOffset(double hLo, double hSpan, double vLo, double vSpan) const;

    YCursorNameDisplay* mNameDisplay = nullptr;
};
