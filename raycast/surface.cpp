/*
 * Holds the walls' inside flag and the infinity for a miss, which is greater than any finite hit
 * distance.
 */
#include "raycast/surface.h"

#include <limits>

namespace zel::i3d {

Surface::Surface(bool inside)
    : mInside(inside)
{
}

Surface::~Surface() = default;

float Surface::noHit()
{
    return std::numeric_limits<float>::infinity();
}

} // namespace zel::i3d
