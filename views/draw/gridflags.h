#pragma once

// Which grid a view draws over its data: lines at the horizontal ruler's
// ticks, lines at the vertical ruler's ticks, and crosses where they meet.
struct GridFlags
{
    bool vertical = false;
    bool horizontal = false;
    bool dots = false;

    bool any() const { return vertical || horizontal || dots; }
};
