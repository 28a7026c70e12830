/*
 * Ties each error code to its display text through one registered table, so that a bare integer
 * code can be turned into readable words.
 */
#include "flc/error.h"

// Texts are matched to enumerators by position alone: the eleventh, "Too many focal laws.",
// belongs to TooManyFocalLaws, value 10. A new enumerator needs its text at the same place here,
// or the later codes show the wrong message.
ZEL_REGISTER_ENUMERATION(zel::flc::Error, "OK", "No solution found.",
    "Wedge length must be smaller than the diameter.", "Wedge width must be smaller than the diameter.",
    "Probe spacing must be smaller than the diameter.", "Two wedges are incompatible.",
    "1D probe with 2D element.", "1D skew angle not supported.", "Angles not in same quadrant.",
    "Too many elements.", "Too many focal laws.", "Element outside wedge.", "Beam exit point outside wedge.",
    "1D rotation angle not supported.", "2D linear scanning not supported.", "All elements are de-activated.",
    "Convex limits reached.", "Mismatch between focus point and beam exit point.", "Linear element mismatch.",
    "Too many activated elements for linear scan.", "Too few activated elements for linear scan.",
    "Cut angle sides equal.", "Focus behind wedge offset.", "Invalid focalisation for scan.",
    "TOFD probes must be on wedges.", "Invalid scan type.", "No probes for scan.",
    "Function received invalid arguments.", "Beam reflected back into wedge.")

namespace zel::flc {

QString errorText(int code)
{
    return Error::Value(code).toString();
}

QString version()
{
    return QStringLiteral("Version 1.0");
}

} // namespace zel::flc
