#pragma once

#include "views/class/yslscan/genericscanitembrusher.h"

// The brusher of linear scans: the generic polygon with its start and end
// corners moved so that neighbouring beams meet on the horizontal lines of
// their start and end edges.
class Q_DECL_EXPORT LinearScanItemBrusher : public GenericScanItemBrusher
{
public:
    QPolygonF cellPolygon(const QPolygonF& cell) const override;
};
