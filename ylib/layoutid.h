#pragma once

#include <QtGlobal>

namespace zel {

// The next layout id of the process: 1 first, then each one greater, never
// reset or handed back. Session cursors, split nodes, sheet panes and layout
// documents being read all draw from this one counter; any thread.
Q_DECL_EXPORT int nextLayoutId();

} // namespace zel
