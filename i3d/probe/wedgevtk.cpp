/*
 * Sets up five measurement entries, which subclasses address by index 0 to 4.
 */
#include "i3d/probe/wedgevtk.h"

namespace zel::i3d {

WedgeVTK::WedgeVTK() : MultiObjMeasureVTK(5) {}

WedgeVTK::~WedgeVTK() = default;

} // namespace zel::i3d
