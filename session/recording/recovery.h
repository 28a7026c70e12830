#pragma once

#include "dorvutils/storage.h"

#include <QString>
#include <QStringList>

// Recovery of a recording whose writer died: a leftover temporary
// recording with its crash journal becomes a data file beside it. The
// shell offers it for the leftovers it finds.

namespace zel::session {

struct RecoveredRecording
{
    QString path; // the data file made from the leftover
    Storage::RecoveryReport report;
};

// The temporary recordings in `folder` that have a journal beside them, and
// those without one that are complete (concluded, but never saved).
QStringList leftoverRecordings(const QString& folder);

// Completes the leftover at `tmpPath` from its journal (a complete one
// without a journal stays as it is) and renames it to
// its name without ".tmp" (with "_recovered", then a number, when that name
// is taken); the journal is removed only once the data file is in place.
// Throws Storage::Exception when the journal or the leftover cannot be read
// or written; both files are then left as they were found, or completed
// but not renamed. `progress` hears how far the journal's replay is; when
// it answers false, both files stay as they were found and the result has
// no path and a report that says it was cancelled.
RecoveredRecording recoverRecording(const QString& tmpPath, const Storage::RecoveryProgress& progress = {});

// The subfolder of a recording folder where leftovers the user did not
// recover are kept, out of the way of the search and of new recordings.
QString setAsideFolderOf(const QString& folder);
// Moves the leftover at `tmpPath` and its journal into setAsideFolderOf its
// folder (with a number added when the name is taken there) and answers
// the leftover's new path. Throws Storage::Exception when it cannot move
// them; nothing is deleted either way.
QString setAsideRecording(const QString& tmpPath);

} // namespace zel::session
