#pragma once

#include "enums/catalogue.h"
#include "session/cursors/axis.h"

#include <QString>

namespace zel {
namespace param {
class ParamList;
}
namespace session {
class Cursor;
}
} // namespace zel

// The cursor factory of the view layer: makes the session object of a drawn
// cursor by its class name, as the session's cursor and annotation lists
// hold them. The caller brackets the call in the list's children change.
class Q_DECL_EXPORT SessionCursorFactory
{
public:
    // "Cursor", "Gate", "Box" or "AnnotationBox" (exact match).
    static bool isSessionClass(const QString& className);
    // Null for any other class name.
    static zel::session::Cursor* create(const QString& className, zel::param::ParamList* list, const QString& name,
        int layoutId, zel::enums::CursorType::E cursorType, const zel::cursor::AxisPair& axes,
        const QString& ownerView);
};
