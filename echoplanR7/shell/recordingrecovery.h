#pragma once

#include <QString>
#include <QStringList>

class EchoplanMainWindow;

// Offers back the recordings a crash left behind: temporary recordings with
// their crash journal that no open file records into or keeps. The shell
// asks at start only, when no acquisition runs; a recovered recording opens
// as a data file with unsaved work, one the user declines is moved aside and
// never deleted.
class RecordingRecovery
{
public:
    // The folders recordings go to: the mount points of the local unit's
    // mounted storages.
    static QStringList recordingFolders();
    // The folder the file's next recording goes to; empty when it has none.
    static QString recordingFolderOf(const QString& fileId);
    // Whether the open file is a recording recovered by offer() and not
    // saved since: a new file, though nothing in it was edited.
    static bool isRecoveredAndUnsaved(const QString& fileId);
    // The leftovers in those folders, without the recordings of open files.
    static QStringList leftovers(const QStringList& folders);
    // Asks once per leftover whether to recover it; a recovered one opens
    // through `window` (in it when it shows no file, else in a new window).
    // Answers how many were recovered. Reports its own failures.
    static int offer(EchoplanMainWindow* window, const QStringList& folders);
};
