#pragma once

#include <QHash>
#include <QtGlobal>

class QDataStream;
class QString;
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

// Reads one string of a stored file: its stated length is judged against
// the bytes that remain before a byte of it is read, so that a damaged
// length fails at once instead of reading to the end of the stream.
// Returns false, with the stream's status set, when it does not fit.
Q_DECL_EXPORT bool readStoredString(QDataStream& in, QString& text);

// Reads a count and that many pairs of a string key and a variant value
// (the values of a header), each judged as above; false at the first pair
// that does not read, with the pairs before it kept in `values`.
Q_DECL_EXPORT bool readStoredValues(QDataStream& in, QHash<QString, QVariant>* values);

// The bytes the readers above have taken from streams in this process, for
// tests that bound the work a reader does on hostile input.
Q_DECL_EXPORT quint64 storedBytesRead();

// True when value, and every value nested in its lists and maps, can be
// written to a data stream (Qt only warns and writes a broken variant).
Q_DECL_EXPORT bool isStorable(const QVariant& value);

} // namespace zel
