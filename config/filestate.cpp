// Storing the working state of a file in the settings store, and bringing it
// back after a restart.
#include "config/config.h"
#include "config/file.h"
#include "config/fileprivate.h"

#include "device/device.h"
#include "device/list.h"
#include "device/storagelist.h"
#include "paramsys/paramdoc.h"
#include "ylib/logger.h"
#include "ylib/versionexception.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <climits>

namespace zel::config {

namespace {
const QString kVer = QStringLiteral("state/ver");
const QString kFile = QStringLiteral("state/file");
const QString kConfig = QStringLiteral("state/config");
const QString kLayout = QStringLiteral("state/layout");
const QString kSessionLayout = QStringLiteral("state/sessionLayout");
} // namespace

// The file key alone decides: storeState() writes it for every named file, while the configuration
// and layout keys may be absent.
bool File::hasRestorableState()
{
    return QSettings().contains(kFile);
}

// Makes hasRestorableState() answer false. The session layout key stays in the store.
void File::clearState()
{
    QSettings settings;
    settings.remove(kVer);
    settings.remove(kFile);
    settings.remove(kConfig);
    settings.remove(kLayout);
}

// A file without a name returns early, so whatever was stored before stays. A failure is logged
// and not passed on to the caller.
void File::storeState()
{
    try {
        param::Transaction guard(false);
        const QFileInfo own = value();
        if (own.fileName().isEmpty())
            return;
        QSettings settings;
        settings.setValue(kVer, QVariant::fromValue<quint64>(currentConfigFileVersion));
        settings.setValue(kFile, own.absoluteFilePath());
        // Unmodified parts are removed rather than skipped: a value left from an earlier call
        // would otherwise be laid over the file by restoreState().
        if (d->configIsModified.value().value())
            settings.setValue(kConfig, param::ParamDoc(mConfig, param::ParamDoc::normal).toByteArray(-1));
        else
            settings.remove(kConfig);
        if (d->layoutIsModified.value().value())
            settings.setValue(kLayout, mLayout->value());
        else
            settings.remove(kLayout);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("%1: storing the state failed: %2").arg(path(), e.message()));
    }
}

// Brings back the file first and then lays the stored edits over it. The version and the file key
// are checked before anything in this object changes; failures reach the caller as exceptions.
void File::restoreState()
{
    QSettings settings;
    // A store without a version counts as version 1. The clamp below matters because a plain cast
    // keeps only the low 32 bits: 4294967297 would pass as 1, whereas here it becomes UINT_MAX.
    const quint64 version = settings.value(kVer, 1).toULongLong();
    VersionException::check(QStringLiteral("Session State"), version > UINT_MAX ? UINT_MAX : unsigned(version),
                            unsigned(currentConfigFileVersion));
    if (!settings.contains(kFile))
        throw Exception(tr("No session found"), Exception::SeverityMissing);
    const QFileInfo stored(settings.value(kFile).toString());

    param::Transaction guard(false);
    if (stored.exists()) {
        // The user's own settings store, not a file every user can write.
        settings.setValue(QStringLiteral("lastMediaBrowserDir"), stored.absolutePath());
        load(stored.absoluteFilePath(), false);
    } else if (stored.suffix().compare(QLatin1String("utdata"), Qt::CaseInsensitive) != 0
               && settings.contains(kConfig)) {
        // The file is gone, but its stored configuration can stand in for it; a missing .utdata
        // file is refused instead, as its frames are not in the settings. Only the name survives:
        // /a/b/x.utcfg becomes x.utcfg in the recording folder.
        const QString folder = device::List::local()->storage()->recordingStorage()->mountPoint()->value().value();
        QDir().mkpath(folder);
        startAsNewFile(QDir(folder).filePath(stored.fileName()));
    } else {
        throw Exception(
            tr("File not found") + QStringLiteral(": ") + stored.fileName(), Exception::SeverityMissing);
    }
    // This has to follow the load or the new start, which would otherwise replace the restored
    // edits. Without a stored value the loaded configuration stands.
    const QByteArray config = settings.value(kConfig).toByteArray();
    if (!config.isEmpty()) {
        param::ParamDoc doc;
        doc.parse(config);
        doc.restore(mConfig);
    }
    const QByteArray layout = settings.value(kLayout).toByteArray();
    if (!layout.isEmpty())
        mLayout->setValue(layout);
    const QByteArray sessionLayout = settings.value(kSessionLayout).toByteArray();
    if (!sessionLayout.isEmpty())
        mSessionLayout->setValue(sessionLayout);
}

// Only the path is set here; the container itself is created by the first save(), when none is
// open and nothing exists at that path. Any temporary recording is deleted.
void File::startAsNewFile(const QString& path)
{
    param::Transaction guard(false);
    removeRecordedDevice();
    rememberStorageState();
    d->storage.close(false);
    setValue(QFileInfo(path));
    d->layoutIsModified.setValue(false);
    markConfigModifiedForRecalculation();
    discardTmpRecording();
    param::Transaction::validateAndCommitOrCancel();
    resetUndoBase();
}

} // namespace zel::config
