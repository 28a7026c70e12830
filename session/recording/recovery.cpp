#include "session/recording/recovery.h"

#include "ylib/filehold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zel::session {

namespace {
const QString kTmpSuffix = QStringLiteral(".tmp");

QString freeTarget(const QString& tmpPath)
{
    QString base = tmpPath;
    if (base.endsWith(kTmpSuffix))
        base.chop(kTmpSuffix.size());
    if (!QFileInfo::exists(base))
        return base;
    const QFileInfo info(base);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("_recovered"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 0; n < 10000; ++n) {
        const QString candidate = n == 0 ? stem + suffix : QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate) && !QFileInfo::exists(candidate + kTmpSuffix))
            return candidate;
    }
    return QString();
}
// A recording that was concluded opens as any container; one that never got
// its final flush does not.
bool isComplete(const QString& path)
{
    try {
        Storage storage(path, Storage::ReadOnly);
        return storage.frameQty() > 0;
    } catch (const Storage::Exception&) {
        return false;
    }
}

} // namespace

QStringList leftoverRecordings(const QString& folder)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name)) {
        const QString path = dir.absoluteFilePath(name);
        // Another running instance still records into it, or has not yet
        // saved or discarded it: its own, not a leftover.
        if (FileHold::isHeldByAnyProcess(path))
            continue;
        if (QFileInfo::exists(Storage::journalPathOf(path)) || isComplete(path))
            found << path;
    }
    return found;
}

RecoveredRecording recoverRecording(const QString& tmpPath, const Storage::RecoveryProgress& progress)
{
    RecoveredRecording result;
    // Taken while a writer holds it, its frames would go on into the renamed
    // file and its journal be lost under it.
    const FileHold hold(tmpPath);
    if (!hold.isHeld() && FileHold::isHeldByAnyProcess(tmpPath))
        throw Storage::Exception(tmpPath, QStringLiteral("another running program still records into it"));
    const QString journal = Storage::journalPathOf(tmpPath);
    if (QFileInfo::exists(journal)) {
        result.report = Storage::recoverJournal(tmpPath, journal, progress);
        if (result.report.cancelled)
            return result;
    } else {
        // Concluded, but the program ended before it was saved.
        Storage complete(tmpPath, Storage::ReadOnly);
        result.report.frames = complete.frameQty();
    }
    result.path = freeTarget(tmpPath);
    if (result.path.isEmpty() || !QFile::rename(tmpPath, result.path))
        throw Storage::Exception(tmpPath, QStringLiteral("the recovered recording could not be renamed"));
    QFile::remove(journal);
    return result;
}

QString setAsideFolderOf(const QString& folder)
{
    // Named in the user's language: the user looks for it in a file dialog.
    const QString name = QCoreApplication::translate("RecordingRecovery", "Unrecovered recordings");
    return QDir(folder).absoluteFilePath(name);
}

QString setAsideRecording(const QString& tmpPath)
{
    const QFileInfo leftover(tmpPath);
    const QDir aside(setAsideFolderOf(leftover.absolutePath()));
    if (!aside.exists() && !QDir().mkpath(aside.absolutePath()))
        throw Storage::Exception(tmpPath, QStringLiteral("the folder %1 could not be made").arg(aside.absolutePath()));
    QString target = aside.absoluteFilePath(leftover.fileName());
    for (int n = 1; QFileInfo::exists(target) || QFileInfo::exists(Storage::journalPathOf(target)); ++n) {
        if (n == 10000)
            throw Storage::Exception(tmpPath, QStringLiteral("no free name in %1").arg(aside.absolutePath()));
        target = aside.absoluteFilePath(QStringLiteral("%1_%2").arg(n).arg(leftover.fileName()));
    }
    // The journal first, and back again when the leftover cannot follow:
    // the two stay together.
    const QString journal = Storage::journalPathOf(tmpPath);
    if (QFileInfo::exists(journal) && !QFile::rename(journal, Storage::journalPathOf(target)))
        throw Storage::Exception(tmpPath, QStringLiteral("the journal could not be moved to %1").arg(aside.absolutePath()));
    if (!QFile::rename(tmpPath, target)) {
        QFile::rename(Storage::journalPathOf(target), journal);
        throw Storage::Exception(tmpPath, QStringLiteral("the recording could not be moved to %1").arg(aside.absolutePath()));
    }
    return target;
}

} // namespace zel::session
