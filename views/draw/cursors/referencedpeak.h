#pragma once

#include <QtGlobal>

namespace zel::config {
class Scan;
} // namespace zel::config

// Where a peak measured from a reference detection lies down its beam. The
// gap between the two detections is a count of samples: a length of that
// many of the digitiser's spacings. Only a position is a path, which takes
// the first sample's own path; a gap never does. The box and the cursors on
// a referenced C-scan place such a peak through this, so they agree.
namespace referencedpeak {

// How far along a beam's segment over the scan's window a gap of `samples`
// (its sign ignored) reaches: the gap's length over the range path; 0
// without a range. Inside a transaction.
Q_DECL_EXPORT double alongOf(const zel::config::Scan* scan, double samples);

} // namespace referencedpeak
