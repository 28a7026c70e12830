#pragma once

namespace zel::session {

// Registers the 2D and 3D view entries in the view factory; once, at
// start-up (later calls do nothing).
void registerViewClasses();

} // namespace zel::session
