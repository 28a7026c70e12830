// Saving a file in place or under another name, and the temporary recording.
//
// A replaced file is never deleted first: the complete new file is written
// beside it and renamed over it in one step, so a failure at any point leaves
// the old target, the source and the open container as they were.
#include "config/config.h"
#include "config/file.h"
#include "config/fileprivate.h"
#include "config/inspection/inspection.h"
#include "config/legacyfilepatcher.h"

#include "device/device.h"
#include "device/list.h"
#include "device/storage.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/writefailure.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/paramdoc.h"
#include "ylib/logger.h"
#include "ylib/longwork.h"
#include "ylib/partialcopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace zel::config {

namespace {

// Each failure names the target the user chose and the cause the system
// gave, in the user's language; the disk is blamed only when no cause is
// known.
Exception copyFailure(const QString& path, const QString& cause = QString())
{
    if (!cause.isEmpty())
        return Exception(File::tr("Could not copy recording to %1: %2").arg(path, cause), Exception::SeverityMissing);
    return Exception(File::tr("Could not copy recording to %1. Disk might be write-protected or full.").arg(path), Exception::SeverityMissing);
}

Exception overwriteFailure(const QString& path, const QString& cause)
{
    return Exception(File::tr("Could not overwrite file %1: %2").arg(path, cause), Exception::SeverityMissing);
}

// A target that did not exist is not overwritten: it is not made.
Exception newFileFailure(const QString& path, const QString& cause)
{
    return Exception(File::tr("Could not save file %1: %2").arg(path, cause), Exception::SeverityMissing);
}

// A failure of the partial copy, which is hidden: said of the target the
// user knows.
Exception namingTarget(const Exception& failure, const QString& part, const QFileInfo& target)
{
    return Exception(failure.message().replace(part, target.filePath()), failure.severity());
}

Exception targetFailure(const QFileInfo& target, const QString& cause)
{
    return QFileInfo::exists(target.absoluteFilePath()) ? overwriteFailure(target.filePath(), cause)
                                                        : newFileFailure(target.filePath(), cause);
}

using partialcopy::besideTarget;
using partialcopy::renameOver;

// Copies the bytes of `source` into the new file `destination` and puts them
// on disk, telling `progress` after each piece; false on any failure, with
// its cause, and when `progress` answers false.
bool copyFile(const QString& source, const QString& destination, QString* cause,
              const LongWork::Progress& progress = {})
{
    QFile in(source);
    // Unbuffered: a write that fails records the system's error.
    QFile out(destination);
    if (!in.open(QIODevice::ReadOnly)) {
        *cause = in.errorString();
        return false;
    }
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *cause = writeFailureCause(out);
        return false;
    }
    const qint64 total = in.size();
    qint64 done = 0;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(LongWork::pieceSize);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
            *cause = in.errorString();
            return false;
        }
        if (!writeFully(out, buffer.constData(), buffer.size())) {
            *cause = writeFailureCause(out);
            return false;
        }
        done += buffer.size();
        if (progress && !progress(done, total))
            return false;
    }
    if (::fsync(out.handle()) != 0) {
        *cause = writeFailureCause(errno);
        return false;
    }
    if (in.error() != QFileDevice::NoError) {
        *cause = in.errorString();
        return false;
    }
    return true;
}

// Runs `copy` into `part` off the GUI thread under a progress dialog that
// may cancel it: then the partial copy goes and the exception says that the
// target is as it was.
bool copyShowingProgress(const QFileInfo& target, const QString& part, const LongWork::Work& copy)
{
    bool cancelled = false;
    const bool copied = LongWork::run(
        File::tr("Saving %1...").arg(target.fileName()), true, copy, &cancelled);
    if (cancelled) {
        partialcopy::discard(part);
        throw File::SaveCancelled(target.filePath());
    }
    return copied;
}

// A temporary recording goes with its journal: alone the journal could only
// mislead a recovery.
void removeTmpRecordingFile(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile::remove(path);
    QFile::remove(Storage::journalPathOf(path));
}

// A take's set-up is the one it was recorded with: what a data file lets
// the user change (the analysis work) is taken from `now`, all else stays
// as `taken` holds it. The shown inputs that differ and stay are added to
// `changed` by their names.
void keepRecordedSetUp(const param::Param* param, const QDomElement& now, QDomElement taken, QStringList* changed)
{
    const QString& leafValue = param::Leaf::leafValueAttribute();
    for (const param::Param* child : param->children()) {
        const QDomElement childNow = now.firstChildElement(child->objectName());
        const QDomElement childTaken = taken.firstChildElement(child->objectName());
        if (childNow.isNull() && childTaken.isNull())
            continue;
        if (child->widgetProperties().testFlag(param::Param::WP_ANALYSISMODE_ENABLED)) {
            if (childNow.isNull())
                continue;
            const QDomNode copy = taken.ownerDocument().importNode(childNow, true);
            if (childTaken.isNull())
                taken.appendChild(copy);
            else
                taken.replaceChild(copy, childTaken);
            continue;
        }
        if (childNow.isNull() || childTaken.isNull()) {
            // An item added or removed since (a scan, a probe).
            if (child->isShown())
                changed->append(child->uiNameShort());
            continue;
        }
        if (child->type() == param::Param::LEAF && child->isShown()
            && childNow.attribute(leafValue) != childTaken.attribute(leafValue))
            changed->append(child->uiNameShort());
        keepRecordedSetUp(child, childNow, childTaken, changed);
    }
}

} // namespace

File::SaveCancelled::SaveCancelled(const QString& path)
    : Exception(
        File::tr("Saving %1 was cancelled; the file is as it was.").arg(path), Exception::SeverityMinor)
{
}

void File::save()
{
    param::Transaction guard(false);
    const QFileInfo own = value();
    if (own.fileName().isEmpty())
        throw Exception(tr("Could not save file: file has no name"), Exception::SeverityFatal);
    // A flush would go to the open file wherever it is now, or nowhere.
    if (isMovedOrDeleted())
        throw Exception(tr("The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with "
                           "Save As.")
                            .arg(QDir::toNativeSeparators(own.filePath())), Exception::SeverityMissing);
    const QString readOnly = readOnlyCause();
    if (!readOnly.isEmpty())
        throw Exception(tr("The file %1 cannot be written: %2. Nothing was saved; save it under another name with "
                           "Save As.")
                            .arg(QDir::toNativeSeparators(own.filePath()), readOnly), Exception::SeverityMissing);
    if (!d->storage.isOpen() && !own.exists()) {
        // A new file (or one started over from a stored state): its
        // container comes into being now.
        rememberStorageState();
        writeHeaderToPath(own.absoluteFilePath());
        d->storage.open(own.absoluteFilePath(), Storage::ReadWriteNoCreate);
    }
    writeHeader(&d->storage);
    // A legacy index repaired at load reaches the file with this flush.
    if (auto* patcher = QObject::findChild<LegacyFilePatcher*>(QString(), Qt::FindDirectChildrenOnly))
        patcher->applyToSave(&d->storage);
    d->storage.flush();
    const QVariant serial = d->storage.value(QStringLiteral("unitSerial"));
    if (serial.canConvert<QString>())
        d->unitSerial.setValue(serial.toString());
    d->layoutIsModified.setValue(false);
    resetUndoBase();
    markConfigModifiedForRecalculation();
}

bool File::isMovedOrDeleted() const
{
    return d->storage.isOpen() && !d->storage.isAtItsPath();
}

QString File::readOnlyCause() const
{
    if (!d->storage.isOpen() || d->storage.isWritable())
        return QString();
    if (::access(QFile::encodeName(d->storage.filePath()).constData(), W_OK) != 0)
        return writeFailureCause(errno);
    return tr("it is open for reading only");
}

void File::saveAs(const QString& path, bool switchToTarget)
{
    param::Transaction guard(false);
    const QFileInfo target(QFileInfo(path).absoluteFilePath());
    const QFileInfo own = value();
    // A file deleted or renamed since it was opened may be saved under its
    // old name again: that is a new file there.
    const bool sameFile = !isMovedOrDeleted()
        && (target.absoluteFilePath() == own.absoluteFilePath()
            || (target.exists() && own.exists() && target.canonicalFilePath() == own.canonicalFilePath()));
    if (sameFile) {
        save();
        return;
    }
    const QString suffix = target.suffix().toLower();
    // A link is followed: the file it names is written and the link stays.
    const QFileInfo written = partialcopy::resolvedTarget(target);
    if (suffix == QLatin1String("utdata")) {
        if (isAnalysis())
            saveAsAnalysedData(written);
        else
            saveAsLiveRecording(written);
    } else if (suffix == QLatin1String("utcfg")) {
        // A set-up is written beside the recording, which stays the file's
        // own and unsaved: only a data file holds frames.
        if (switchToTarget && d->recording.isOpen())
            throw Exception(QStringLiteral("It seems the temp record file %1 is still in use")
                                .arg(d->recording.filePath()),
                Exception::SeverityMissing);
        saveAsConfiguration(written);
    } else {
        throw Exception(QStringLiteral("Unsupported file extension: %1")
                            .arg(suffix.isEmpty() ? QStringLiteral("none (use .utdata or .utcfg)") : suffix),
            Exception::SeverityMissing);
    }
    if (switchToTarget) {
        // Only now, with the target complete, does the open file let go.
        rememberStorageState();
        d->storage.close(false);
        // The load discards a temporary recording: one that no data file
        // took is kept out of its reach.
        const QString kept = d->recording.filePath();
        std::unique_ptr<FileHold> hold = std::move(d->recordingHold);
        d->recording.setFilePath(QString());
        const auto keepRecording = [&] {
            d->recording.setFilePath(kept);
            d->recordingHold = std::move(hold);
        };
        try {
            load(target.absoluteFilePath(), false);
        } catch (...) {
            keepRecording();
            restoreStorageState();
            rememberStorageState();
            throw;
        }
        keepRecording();
    }
}

void File::saveAsAnalysedData(const QFileInfo& target)
{
    const QString source = QFileInfo(d->storage.isOpen() ? d->storage.filePath() : value().absoluteFilePath())
                               .canonicalFilePath();
    const QString part = besideTarget(target);
    try {
        // From the open container: it reads also when its path was deleted
        // or renamed since.
        QString cause;
        const bool fromOpen = d->storage.isOpen();
        const Storage& open = d->storage;
        const bool copied = copyShowingProgress(target, part, [&](const LongWork::Progress& progress) {
            if (fromOpen)
                return open.copyTo(part, &cause, progress);
            return !source.isEmpty() && copyFile(source, part, &cause, progress);
        });
        if (!copied)
            throw copyFailure(target.filePath(), cause);
        try {
            Storage copy(part, Storage::ReadWriteNoCreate);
            // The copy holds the same frames at the same offsets: it takes
            // the repaired index before its current header.
            if (auto* patcher = QObject::findChild<LegacyFilePatcher*>(QString(), Qt::FindDirectChildrenOnly))
                patcher->applyToCopy(&copy);
            writeHeader(&copy);
            copy.close(true);
        } catch (const Storage::Exception& e) {
            throw namingTarget(e, part, target);
        }
        if (!renameOver(part, target.absoluteFilePath())) {
            const QString renameCause = writeFailureCause(errno);
            if (target.exists())
                throw overwriteFailure(target.filePath(), renameCause);
            throw copyFailure(target.filePath(), renameCause);
        }
    } catch (...) {
        partialcopy::discard(part);
        throw;
    }
}

void File::saveAsLiveRecording(const QFileInfo& target)
{
    const QString recording = d->recording.filePath();
    if (recording.isEmpty())
        throw Exception(QStringLiteral("There is no recording, nothing to save"), Exception::SeverityError);
    if (d->recording.isOpen())
        throw Exception(QStringLiteral("It seems the temp record file %1 is still in use").arg(recording),
            Exception::SeverityMissing);
    const QString destination = target.absoluteFilePath();
    // A journal beside it means the final flush failed (a full disk): the
    // container has no index yet, and the journal gives it one.
    const QString journal = Storage::journalPathOf(recording);
    if (QFileInfo::exists(journal)) {
        const Storage::RecoveryReport report = Storage::recoverJournal(recording, journal);
        logger::warn(QStringLiteral("%1 completed from its journal (%2 frames)").arg(recording).arg(report.frames));
    }
    // The header completes the recording where it lies; the move is one
    // rename. The frames were made with the set-up of the recording: a
    // change made since is not theirs.
    {
        Storage container(recording, Storage::ReadWriteNoCreate);
        const QByteArray recorded = container.value(QStringLiteral("config")).toByteArray();
        writeHeader(&container);
        const QByteArray kept = recordedSetUp(recorded, nullptr);
        if (!kept.isEmpty())
            container.setValue(QStringLiteral("config"), kept);
        container.close(true);
    }
    if (recording != destination && !renameOver(recording, destination)) {
        const int renameError = errno;
        if (renameError != EXDEV)
            throw copyFailure(target.filePath(), writeFailureCause(renameError));
        // Another file system: a complete copy beside the target first.
        const QString part = besideTarget(target);
        QString cause;
        const bool copied = copyShowingProgress(target, part, [&](const LongWork::Progress& progress) {
            return copyFile(recording, part, &cause, progress);
        });
        if (copied && !renameOver(part, destination))
            cause = writeFailureCause(errno);
        if (!copied || !cause.isEmpty()) {
            partialcopy::discard(part);
            throw copyFailure(target.filePath(), cause);
        }
        QFile::remove(recording);
    }
    // The recording now belongs to the target; the ones it replaced were
    // decided on with it.
    QFile::remove(journal);
    d->recording.setFilePath(QString());
    d->recordingHold.reset();
}

void File::saveAsConfiguration(const QFileInfo& target)
{
    const QString part = besideTarget(target);
    try {
        // An existing container keeps its other values; a new one starts
        // as an empty file, made here so that a folder that takes none is
        // said of the target.
        QString cause;
        if (target.isFile()) {
            if (!copyFile(target.absoluteFilePath(), part, &cause))
                throw overwriteFailure(target.filePath(), cause);
        } else {
            QFile created(part);
            if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                throw newFileFailure(target.filePath(), writeFailureCause(created));
        }
        try {
            Storage container(part, Storage::ReadWrite);
            // The sheets go with the configuration too: the gates, cursors
            // and curves placed on them are the inspector's work.
            writeHeader(&container);
            container.close(true);
        } catch (const Storage::Exception& e) {
            throw namingTarget(e, part, target);
        }
        if (!renameOver(part, target.absoluteFilePath()))
            throw targetFailure(target, writeFailureCause(errno));
    } catch (...) {
        partialcopy::discard(part);
        throw;
    }
}

QByteArray File::recordedSetUp(const QByteArray& recorded, QStringList* changed) const
{
    param::Transaction guard(true);
    QDomDocument taken;
    if (recorded.isEmpty() || !taken.setContent(recorded)) {
        logger::warn(QStringLiteral("%1: the recording holds no readable set-up; the current one is written")
                         .arg(d->recording.filePath()));
        return QByteArray();
    }
    const param::ParamDoc now(mConfig, param::ParamDoc::normal);
    QStringList names;
    keepRecordedSetUp(mConfig, now.documentElement(), taken.documentElement(), &names);
    if (changed) {
        names.removeDuplicates();
        *changed = names;
    }
    return taken.toByteArray(-1);
}

QStringList File::recordedSetUpChanges() const
{
    param::Transaction guard(true);
    const QString recording = d->recording.filePath();
    if (recording.isEmpty() || d->recording.isOpen() || isAnalysis() || !QFileInfo::exists(recording))
        return QStringList();
    QStringList changed;
    try {
        const Storage container(recording, Storage::ReadOnly);
        recordedSetUp(container.value(QStringLiteral("config")).toByteArray(), &changed);
    } catch (const Exception& e) {
        // Only a note depends on it; the save says what fails.
        logger::warn(QStringLiteral("%1: the recorded set-up cannot be read: %2").arg(recording, e.message()));
    }
    return changed;
}

int File::removeInterruptedCopies(const QString& folder)
{
    return partialcopy::removeInterruptedCopies(folder);
}

QString File::nextTmpRecordingPath(const QFileInfo& fileInfo) const
{
    param::Transaction guard(true);
    auto* storage = static_cast<device::Storage*>(mConfig->inspection()->recordingDevice()->item());
    const QDir folder(QDir(storage->mountPoint()->value().value()).absolutePath());
    // The user folder is created when it is first needed.
    if (!folder.exists())
        QDir().mkpath(folder.absolutePath());
    // A file without a path records under its own name, as its title shows it.
    const QString base = fileInfo.completeBaseName().isEmpty() ? objectName() : fileInfo.completeBaseName();
    for (int n = 0; n < 10000; ++n) {
        const QString candidate
            = folder.filePath(QStringLiteral("%1_%2.utdata").arg(base).arg(n, 4, 10, QLatin1Char('0')));
        // A leftover ".tmp" may be the only copy of a recording: never reuse it.
        if (!QFileInfo::exists(candidate) && !QFileInfo::exists(candidate + QStringLiteral(".tmp")))
            return QFileInfo(candidate).absoluteFilePath() + QStringLiteral(".tmp");
    }
    return QString();
}

Storage& File::beginTempRecording() const
{
    param::Transaction guard(false);
    if (!d->recording.filePath().isEmpty()) {
        // A take neither saved nor discarded is replaced by the new one:
        // re-takes would otherwise fill the recording disk with files the
        // program never shows.
        logger::warn(QStringLiteral("%1 discarding non-explicitely discarded TMP recording file %2")
                         .arg(QStringLiteral("zel::Storage& zel::config::File::beginTempRecording() const"),
                              d->recording.filePath()));
        discardTmpRecording();
    }
    try {
        const QString path = nextTmpRecordingPath(value());
        if (path.isEmpty())
            throw Storage::Exception(path, QStringLiteral("no free name for a temporary recording"));
        d->recordingHold = std::make_unique<FileHold>(path);
        d->recording.open(path, Storage::ReadWriteTruncate);
    } catch (...) {
        discardTmpRecording();
        throw;
    }
    return d->recording;
}

void File::concludeTmpRecording() const
{
    static const QString where = QStringLiteral("void zel::config::File::concludeTmpRecording() const");
    param::Transaction guard(false);
    writeHeader(&d->recording);
    device::UT* unit = nullptr;
    try {
        unit = static_cast<device::UT*>(mConfig->inspection()->device()->item());
    } catch (const param::ChildNotFoundException& e) {
        QString units;
        try {
            units = param::ParamDoc(device::List::local()->ut(), param::ParamDoc::normal).toString(1);
        } catch (const Exception&) {
            // The list of units only completes the message: without it the message says less.
        }
        logger::error(QStringLiteral("In %1, exception: %2\nInspection.device points to \"%3\", device::UT list XML:\n%4")
                          .arg(where, e.message(), mConfig->inspection()->device()->value().value(), units));
        throw Exception(
            tr("An unexpected software error occured. Logs about the error were recorded. Request support "
               "if the problem persists. (%1 from %2)")
                .arg(e.message(), where),
            Exception::SeverityFatal);
    }
    d->recording.setValue(QStringLiteral("frameVersion"), QVariant::fromValue<uint>(uint(unit->frameVersion()->value().value())));
    d->recording.setValue(QStringLiteral("device"), param::ParamDoc(unit, param::ParamDoc::extended).toByteArray(-1));
    d->recording.setValue(QStringLiteral("dateOfRecording"), QDateTime::currentDateTimeUtc());
    QString serial;
    try {
        serial = device::List::local()->serial()->value().value();
    } catch (const Exception&) {
        // A device without a serial number records an empty one.
    }
    d->recording.setValue(QStringLiteral("frameDataUnitSerial"), serial);
}

void File::discardTmpRecording() const
{
    if (d->recording.isOpen())
        d->recording.close(false);
    d->recording.endJournal(false);
    removeTmpRecordingFile(d->recording.filePath());
    d->recording.setFilePath(QString());
    d->recordingHold.reset();
}

} // namespace zel::config
