#pragma once

#include <QtGlobal>

class QDataStream;
class QVariant;

namespace zel {

// Every stream of stored bytes (containers, ROM images, variants compared by
// their bytes) keeps the Qt 4.6 data-stream format of the files' first
// release; Qt 5's default would change the variant encodings.
Q_DECL_EXPORT void useStoredFormat(QDataStream& stream);

// Reads one variant of a stored file (a data stream of Qt 4.0 or later over
// a seekable device: containers use Qt 4.6, settings files Qt 4.0 and 5.6).
// Unlike QDataStream's own reader it judges the element counts of lists,
// string lists, maps and hashes against the bytes that remain, so a damaged
// count fails the stream instead of asking for gigabytes. Returns false,
// with the stream's status set, when the bytes do not hold a variant.
Q_DECL_EXPORT bool readStoredVariant(QDataStream& in, QVariant& value);

// True when value, and every value nested in its lists and maps, can be
// written to a data stream (Qt only warns and writes a broken variant).
Q_DECL_EXPORT bool isStorable(const QVariant& value);

} // namespace zel
