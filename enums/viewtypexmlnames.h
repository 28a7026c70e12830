#pragma once

#include <QString>
#include <QtGlobal>

namespace zel::enums {

// The one name the layout writer gives each 2D view type and each 3D display
// mode: a key of viewTypeXmlKeys and model3dXmlKeys, fixed so that a written
// file never depends on a hash's order. Empty for a value without a name.
QString viewTypeXmlName(int viewType);
QString model3dXmlName(int displayMode);

} // namespace zel::enums
