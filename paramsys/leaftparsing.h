// Text-to-value readers of the value leaves, with the results that stored
// parameter documents rely on.
//
// Integers and reals are read as a classic-locale input stream reads them
// (leading blanks skipped, the rest of the text ignored), but with fixed
// results where library streams differ: a signed number out of range gives 0,
// an unsigned one above the range its largest value, and "-1" is no unsigned
// number. Addresses are checked strictly, because QHostAddress also takes
// "127.1" and octal parts.
#pragma once

#include <QString>
#include <QtGlobal>

class QHostAddress;

namespace zel {
namespace param {

// One decimal integer from the start of the text ("+" or "-" allowed); 0 when
// no digit can be read or the number lies outside the 32-bit range. `ok` says
// whether a number within the range was read.
qint32 parseLeafInt(const QString& text, bool* ok);

// The same for an unsigned integer: only "+" is a sign (a text beginning with
// "-" reads no number and gives 0); a number above the range gives 4294967295.
quint32 parseLeafUInt(const QString& text, bool* ok);

// Whether the text begins, after blanks, with something that a stream reads
// as a number: an optional sign, then a digit or a "." followed by a digit.
bool startsWithLeafNumber(const QString& text);

// A dotted IPv4 address of four decimal parts 0 to 255 without leading zeros,
// or an IPv6 address (optionally with a scope), with nothing before or after.
bool parseLeafHostAddress(const QString& text, QHostAddress& out);

} // namespace param
} // namespace zel
