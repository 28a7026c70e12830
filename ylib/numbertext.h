#pragma once

#include <QString>
#include <QtGlobal>

// The one way a real value is written for the user: fixed decimals, a point,
// and no sign on a value that shows as zero ("0.00", never "-0.00"), on the
// panels, the view headers, the readings and the report alike.
namespace zel {
namespace datatype {

// `value` with `decimals` digits after the point (none when negative).
Q_DECL_EXPORT QString fixedText(double value, int decimals);

} // namespace datatype
} // namespace zel
