#include "echoplanR7/shell/recordingrecovery.h"

#include "dorvutils/catchall.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "config/config.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "device/device.h"
#include "device/list.h"
#include "device/storage.h"
#include "device/storagelist.h"
#include "paramsys/breaker.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/recording/recovery.h"
#include "ylib/logger.h"
#include "ylib/longwork.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <exception>

using zel::param::Transaction;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RecordingRecovery", text);
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The temporary recordings of the open files: theirs, not leftovers, even
// when a failed conclusion kept their journal.
QSet<QString> recordingsOfOpenFiles()
{
    QSet<QString> paths;
    Transaction guard(true);
    for (zel::param::Param* child : zel::param::System::instance()->files()->children()) {
        if (auto* file = dynamic_cast<zel::config::File*>(child)) {
            const QString own = file->tmpRecordingPath();
            if (!own.isEmpty())
                paths.insert(absolute(own));
        }
    }
    return paths;
}

// The recovered files by id, with the change stamp of the unsaved mark the
// recovery gave them: a save (or a load) resets the mark and so gives it a
// new stamp, and a file that reuses the id has a mark of its own.
QHash<QString, quint64>& recoveredMarks()
{
    static QHash<QString, quint64> marks;
    return marks;
}

// The recovered file, now open, has to be saved by the user like a recording.
void markUnsaved(const QString& path)
{
    Transaction guard;
    for (zel::param::Param* child : zel::param::System::instance()->files()->children()) {
        auto* file = dynamic_cast<zel::config::File*>(child);
        if (file && absolute(file->filePath()) == absolute(path)) {
            file->layoutIsModified()->setValue(true);
            recoveredMarks().insert(file->objectName(), file->layoutIsModified()->changeStamp());
        }
    }
}

// What the replay met, in words that tell damage from rewritten cells.
QString describe(const zel::Storage::RecoveryReport& report)
{
    QStringList parts {QStringLiteral("%1 frames").arg(report.frames)};
    if (report.framesSuperseded > 0)
        parts << QStringLiteral("%1 earlier versions of rewritten frames").arg(report.framesSuperseded);
    if (report.framesSkipped > 0)
        parts << QStringLiteral("%1 frames lost").arg(report.framesSkipped);
    if (report.damagedBytes > 0)
        parts << QStringLiteral("%1 damaged journal bytes passed over").arg(report.damagedBytes);
    if (report.headerDamaged)
        parts << QStringLiteral("journal header damaged");
    return parts.join(QStringLiteral(", "));
}

// A leftover the user did not recover, out of the way of the next offer.
void keepAside(const QString& leftover)
{
    const QString kept = zel::session::setAsideRecording(leftover);
    zel::logger::info(QStringLiteral("RecordingRecovery: %1 kept as %2").arg(leftover, kept));
}

// A leftover that cannot be recovered is said once and set aside, kept as
// it was found: asking again at every start would fail the same way.
void failed(const QString& leftover, const QString& why)
{
    zel::logger::error(QStringLiteral("RecordingRecovery: %1: %2").arg(leftover, why));
    QString keptIn;
    try {
        keptIn = zel::session::setAsideRecording(leftover);
        zel::logger::info(QStringLiteral("RecordingRecovery: %1 kept as %2").arg(leftover, keptIn));
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("RecordingRecovery: %1 stays where it is: %2").arg(leftover, e.message()));
    }
    // Where it could not be set aside either (a read-only folder), it stays
    // as it was found: the user is told the cause and where it lies.
    const QString text = keptIn.isEmpty()
        ? tr("The recording %1 could not be recovered and stays where it is: %2")
              .arg(QDir::toNativeSeparators(leftover), why)
        : tr("The recording %1 could not be recovered. It is kept as %2.")
              .arg(QDir::toNativeSeparators(leftover), QDir::toNativeSeparators(keptIn));
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, text, tr("Recover recording"), why);
}

} // namespace

QStringList RecordingRecovery::recordingFolders()
{
    QStringList folders;
    Transaction guard(true);
    zel::device::Device* local = zel::device::List::local();
    if (!local || !local->storage())
        return folders;
    for (zel::param::Param* child : local->storage()->children()) {
        auto* storage = dynamic_cast<zel::device::Storage*>(child);
        if (!storage || storage->isOnDeathRow())
            continue;
        const QString folder = storage->mountPoint()->value().value();
        const bool internal = storage == local->storage()->internal();
        if (!folder.isEmpty() && (internal || storage->isMounted()->value().value()) && !folders.contains(absolute(folder)))
            folders << absolute(folder);
    }
    return folders;
}

QString RecordingRecovery::recordingFolderOf(const QString& fileId)
{
    Transaction guard(true);
    zel::config::File* file = SaveFilesDialog::fileById(fileId);
    if (!file)
        return QString();
    auto* storage = dynamic_cast<zel::device::Storage*>(file->config()->inspection()->recordingDevice()->item());
    return storage ? absolute(storage->mountPoint()->value().value()) : QString();
}

bool RecordingRecovery::isRecoveredAndUnsaved(const QString& fileId)
{
    const auto mark = recoveredMarks().constFind(fileId);
    if (mark == recoveredMarks().constEnd())
        return false;
    Transaction guard(true);
    zel::config::File* file = SaveFilesDialog::fileById(fileId);
    return file && file->layoutIsModified()->value().value() && file->layoutIsModified()->changeStamp() == *mark;
}

QStringList RecordingRecovery::leftovers(const QStringList& folders)
{
    const QSet<QString> own = recordingsOfOpenFiles();
    QStringList found;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        for (const QString& path : zel::session::leftoverRecordings(folder)) {
            if (!own.contains(absolute(path)) && !found.contains(absolute(path)))
                found << absolute(path);
        }
    }
    return found;
}

int RecordingRecovery::offer(EchoplanMainWindow* window, const QStringList& folders)
{
    int recovered = 0;
    // The window may close while a question or a recovery is shown (the
    // program ends): what is left then waits for the next start.
    const QPointer<EchoplanMainWindow> target(window);
    const auto open = [&target] {
        return target && EchoplanMainWindowContainer::instance()->mainWindows().contains(target.data());
    };
    for (const QString& leftover : leftovers(folders)) {
        const QString aside = zel::session::setAsideFolderOf(QFileInfo(leftover).absolutePath());
        const auto answer = zel::gui::MessageBox::questionButtons(
            tr("A recording was interrupted before it was saved:\n%1\n\nRecover it? It opens as a new data file with "
               "every frame up to its last checkpoint. If not, it is kept in \"%2\".")
                .arg(QDir::toNativeSeparators(leftover), QDir::toNativeSeparators(aside)),
            tr("Recover recording"), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QString(), window);
        if (window && !open()) {
            zel::logger::info(
                QStringLiteral("RecordingRecovery: the window closed, %1 waits for the next start").arg(leftover));
            break;
        }
        try {
            if (answer != QMessageBox::Yes) {
                keepAside(leftover);
                continue;
            }
            // Reading a long journal takes long: off the GUI thread. The
            // recovery writes only once it has read everything, so a cancel
            // finds the leftover as it was, and it is kept aside as if the
            // user had declined.
            zel::session::RecoveredRecording result;
            zel::LongWork::run(tr("Recovering %1...").arg(QFileInfo(leftover).fileName()), true,
                               [&](const zel::LongWork::Progress& progress) {
                                   result = zel::session::recoverRecording(leftover, progress);
                                   return !result.report.cancelled;
                               });
            if (result.report.cancelled) {
                keepAside(leftover);
                continue;
            }
            zel::logger::info(QStringLiteral("RecordingRecovery: %1 recovered as %2 (%3)")
                                  .arg(leftover, result.path, describe(result.report)));
            if (open() && target->openFile(result.path)) {
                markUnsaved(result.path);
                ++recovered;
            }
        } catch (...) {
            zel::reportCaught([&](const QString& message) { failed(leftover, message); });
        }
    }
    return recovered;
}
