#pragma once

#include <QtGlobal>

// An echo's level against a reference: the scan's reference amplitude, or a
// sizing curve at the echo's sample. The gates, the sizing cursors and the
// measurement box read "%REF" and its dB through these two, so that one echo
// reads alike everywhere, however small it is.

namespace referencelevel {

// The percent (100 at the reference) of `sample` (screen codes, 16376 is
// 100 % of full-screen height) against `reference` (percent of full-screen
// height), at `gainOffset` dB over the reference gain. The quotient is taken
// as it is, never rounded to a whole code: a peak at the reference reads
// 100 %, and a peak below 1 % of it still has its figure. 0 without a
// reference above 0 %.
Q_DECL_EXPORT double percentOf(double sample, double reference, double gainOffset);
// The same with gainFactor(gainOffset) worked out already: a frame's
// readings at one gain offset take it once.
Q_DECL_EXPORT double gainFactor(double gainOffset);
Q_DECL_EXPORT double percentAt(double sample, double reference, double gainFactor);

// A level of percentOf in dB (0 dB at the reference); false for a level of
// 0, which has no figure.
Q_DECL_EXPORT bool decibelsOf(double percent, double& db);

} // namespace referencelevel
