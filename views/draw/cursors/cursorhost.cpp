#include "views/draw/cursors/cursorhost.h"

CursorHost::~CursorHost() = default;
