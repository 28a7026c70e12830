#pragma once

#include <QString>
#include <QtGlobal>

class QFileDevice;

// Why a file could not be written, in the words a user reads: every writer
// of the system (containers, saves and copies, layouts, palettes, exports,
// recordings) names the cause of its failure through these, from the error
// the system gave, so that a full disk never reads as "Unknown error" or as
// a write-protected file.

namespace zel {

// The cause of a failed system call from its errno: no space left, no
// permission, a read-only disk, a name too long, a folder that is gone; any
// other error in the system's own text. Translated.
Q_DECL_EXPORT QString writeFailureCause(int error);
// The cause of a failed QFile or QSaveFile call, read from the error it
// recorded (its kind and the system's text).
Q_DECL_EXPORT QString writeFailureCause(const QFileDevice& file);
// Writes all `size` bytes at the file's position: a short write is followed
// by another, so that the one that fails records the system's error (Qt
// records none for a write cut short by a full disk). False on failure.
Q_DECL_EXPORT bool writeFully(QFileDevice& file, const char* data, qint64 size);

} // namespace zel
