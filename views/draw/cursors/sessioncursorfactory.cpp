/*
 * Maps four class names to the session objects they stand for, with one test for a known name and
 * one function that makes the object.
 */
#include "views/draw/cursors/sessioncursorfactory.h"

#include "paramsys/paramlist.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/box.h"
#include "session/cursors/cursor.h"
#include "session/cursors/gate.h"

bool SessionCursorFactory::isSessionClass(const QString& className)
{
    // These names must match the branches of create: a name added to only one of the two would be
    // accepted but not made, or made but not accepted.
    return className == QLatin1String("Cursor") || className == QLatin1String("Gate")
        || className == QLatin1String("Box") || className == QLatin1String("AnnotationBox");
}

zel::session::Cursor* SessionCursorFactory::create(const QString& className, zel::param::ParamList* list,
    const QString& name, int layoutId, zel::enums::CursorType::E cursorType, const zel::cursor::AxisPair& axes,
    const QString& ownerView)
{
    using namespace zel::session;
    if (className == QLatin1String("Cursor"))
        return new Cursor(list, name, layoutId, cursorType, axes, ownerView);
    if (className == QLatin1String("Gate"))
        return new Gate(list, name, layoutId, cursorType, axes, ownerView);
    if (className == QLatin1String("Box"))
        return new Box(list, name, layoutId, cursorType, axes, ownerView);
    if (className == QLatin1String("AnnotationBox"))
        return new AnnotationBox(list, name, layoutId, cursorType, axes, ownerView);
    // Callers must be ready for null, which an unknown name gives without an exception.
    return nullptr;
}
