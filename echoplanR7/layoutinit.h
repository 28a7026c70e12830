#pragma once

namespace Layout {

// Registers the program's layout items and containers with the two layout
// factories, which must be initialised: the 2D view frame, the measurement
// table, the summary page, the 3D model and the placeholder; the plain
// container, the frame and the 3D and 2D view containers; and the 3D item as
// the source of the report's 3D pictures. A second call
// throws the item factory's "already registered" error for "YViewFrame" and
// registers nothing further.
void Init();

} // namespace Layout

inline void registerLayoutClasses()
{
    Layout::Init();
}
