#pragma once

namespace zel {
class Exception;
}

namespace zel::session {

class Cursor;

// The level at which to log a failure e of the work of `cursor` (may be
// null): `level`, unless e is the look-up of an owner view that the session's
// views lack. That broken link is logged here once per cursor and view name,
// as an error naming the cursor, its selection and the view (a warning for an
// annotation, which stays when its view is gone); the failures that only
// repeat it are debug lines.
int cursorFailureLevel(const Cursor* cursor, const Exception& e, int level);
// The same with the usual level: a look-up that finds nothing (a cursor of a
// view without a scan, or not yet given to a view) is information, any other
// failure an error.
int cursorFailureLevel(const Cursor* cursor, const Exception& e);
// Forgets what was logged for `cursor`, which is going: a cursor made later,
// at the same path or address, is another cause.
void forgetCursorFailures(const Cursor* cursor);

} // namespace zel::session
