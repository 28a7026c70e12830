#pragma once

// What the part object knows of the part and hands to its skip and weld
// objects: thickness, the extrusion ends along the weld (the half size E of
// the drawn surface, 0 for a pipe's welds), the heat-affected zone, the pipe
// radius and flags.

namespace zel::i3d {

struct PartExtent
{
    double thickness = 0;
    double zMax = 0;
    double zMin = 0;
    double haz = 0;
    double radius = 0;
    bool insidePipe = false;
    bool upStream = false;
    bool axialWeld = false;
};

} // namespace zel::i3d
