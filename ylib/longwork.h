#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace zel {

// Work that may take long (copying a recording, recovering or opening a
// large file) runs here so that the window keeps painting and, past a short
// delay, shows a progress dialog. The work itself touches no widget and no
// parameter: it reads and writes files only.
class Q_DECL_EXPORT LongWork
{
public:
    // Tells how far the work is (done of total bytes, or any unit); answers
    // false once the user cancelled, and the work then stops and leaves
    // everything as it found it.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    using Work = std::function<bool(const Progress& progress)>;
    // Sees every report, on the thread doing the work; answering false
    // cancels as the dialog's button does. For tests.
    using Observer = std::function<bool(const QString& label, qint64 done, qint64 total)>;

    // Runs work on a worker thread while the calling GUI thread shows the
    // progress dialog under `label` (only once the work has taken half a
    // second) and goes on handling events; answers what work answered, and
    // whether it was cancelled in `cancelled`. An exception of the work is
    // thrown again here. Off the GUI thread, or without a widget
    // application, the work runs in place without a dialog.
    static bool run(const QString& label, bool cancellable, const Work& work, bool* cancelled = nullptr);

    static void setObserver(Observer observer);

    // The size of the pieces in which copies go, between two reports.
    static constexpr qint64 pieceSize = 1 << 20;
};

} // namespace zel
