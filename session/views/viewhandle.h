#pragma once

#include <QtGlobal>

// What the session model asks of the widget that shows a 2D view entry: the
// view implements it, the session reaches it through the entry's guarded
// pointer, so that the model never includes the view layer.

namespace zel::session {

class Q_DECL_EXPORT ViewHandle
{
public:
    virtual ~ViewHandle();
    // The origin of a frame-relative depth at a column (a fraction of the
    // scan's range); 0 for views that have no such origin.
    virtual double columnValue(int column) const = 0;
};

} // namespace zel::session
