/*
 * Holds the interface's one non-pure virtual member, its destructor, out of line.
 */
#include "session/views/viewhandle.h"

namespace zel::session {

ViewHandle::~ViewHandle() = default;

} // namespace zel::session
