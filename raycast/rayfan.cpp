/*
 * Joins neighbouring rays of a fan into quads, as far as the shorter ray of each pair reaches.
 */
#include "raycast/rayfan.h"

#include <algorithm>

namespace zel::i3d {

void RayFan::buildQuads()
{
    // Existing quads stay, so a second call appends the same ones again.
    for (int j = 1; j < rays.size(); ++j) {
        const int points = std::min(rays.at(j).size(), rays.at(j - 1).size());
        for (int k = 1; k < points; ++k)
            quads.append(Quad{{{j, k - 1}, {j - 1, k - 1}, {j - 1, k}, {j, k}}});
    }
}

} // namespace zel::i3d
