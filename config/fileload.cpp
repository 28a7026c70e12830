// Loading a configuration or data file into a file object.
#include "config/config.h"
#include "config/configanalysis.h"
#include "config/file.h"
#include "config/fileprivate.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"

#include "device/device.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "vorl/vorl.h"
#include "ylib/versioncheckscope.h"
#include "ylib/versionexception.h"

#include <QDateTime>
#include <QFileInfo>

#include <climits>

namespace zel::config {

namespace {
// Narrows a stored 64-bit version for the version check. A plain cast would wrap: with a 32-bit
// unsigned, 4294967297 would turn into 1 and look like an old format, while the clamp gives
// 4294967295.
unsigned int clampedVersion(quint64 version)
{
    return version > UINT_MAX ? UINT_MAX : unsigned(version);
}

// A stored version, 1 when it is absent or empty.
QVariant storedVersion(const Storage& storage, const QString& key)
{
    const QVariant value = storage.value(key);
    return value.isValid() && !value.isNull() ? value : QVariant(1);
}
} // namespace

void File::load(const QString& path, bool readOnly)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // Both this test and the next come before the transaction, so a wrong suffix or a missing file
    // changes nothing. The suffix was lower-cased: "A.UTCFG" is accepted.
    if (suffix != QLatin1String("utcfg") && suffix != QLatin1String("utdata"))
        throw Exception(QStringLiteral("%1::load(%2) : Unsupported file type").arg(this->path(), path),
            Exception::SeverityMissing);
    if (!info.exists())
        throw Exception(QStringLiteral("%1::load(%2) : No such file").arg(this->path(), path),
            Exception::SeverityMissing);

    param::Transaction guard(false);
    QString appVersion;
    try {
        // Raised before the first change and lowered after the last loading step, so that code
        // called in between, such as a directly connected slot of openedFile, reads it as true.
        d->loadFailed.setValue(true);
        removeRecordedDevice();

        // Must come before close(): afterwards the path and mode to go back to could no longer be
        // read from the container.
        rememberStorageState();
        // Nothing but a save writes into the file (see ~File).
        d->storage.close(false);
        try {
            // An empty file (a copy that never began) holds no configuration
            // to parse: said so, not as a document that fails to parse.
            if (info.size() == 0)
                throw Exception(QStringLiteral("Error when loading '%1' : the file is empty").arg(path), Exception::SeverityMissing);
            // The container is opened by its real path, with symbolic links resolved, while the
            // file's value set below keeps the path as given. It is writable only if the disk
            // permits it and the caller did not ask for reading only.
            d->storage.open(info.canonicalFilePath(),
                            info.isWritable() && !readOnly ? Storage::ReadWrite : Storage::ReadOnly);
        } catch (...) {
            // The file open before stays usable whatever the caller does next.
            restoreStorageState();
            // The transaction is still open while the exception travels on, so the state is
            // remembered again for a rollback to use.
            rememberStorageState();
            throw;
        }
        // Read before the version checks, because the handler at the end puts it into their
        // exception.
        appVersion = d->storage.value(QStringLiteral("appVersion")).toString();
        setValue(info);
        emit openedFile(&d->storage);

        d->unitSerial.setVariantValue(d->storage.value(QStringLiteral("unitSerial")));
        mLayout->setValue(d->storage.value(QStringLiteral("layout")).toByteArray());
        mSessionLayout->setValue(d->storage.value(QStringLiteral("sessionLayout")).toByteArray());

        param::ParamDoc configDoc;
        try {
            const QByteArray bytes = d->storage.value(QStringLiteral("config")).toByteArray();
            if (bytes.isEmpty())
                throw Exception(QStringLiteral("empty configuration document"), Exception::SeverityMissing);
            configDoc.parse(bytes);
        } catch (const Exception&) {
            // An empty document and one that does not parse both end here, and the caller gets one
            // message that names the file.
            throw Exception(QStringLiteral("Error when loading '%1' : cannot parse the file").arg(path),
                Exception::SeverityMissing);
        }

        const quint64 configVersion = storedVersion(d->storage, QStringLiteral("configFileVersion")).toULongLong();
        // Checked before anything is restored into mConfig, so a version refused here leaves the
        // configuration's parameters unrestored.
        VersionException::check(tr("%1 file").arg(suffix), clampedVersion(configVersion),
                                unsigned(currentConfigFileVersion));

        Inspection* inspection = mConfig->inspection();
        if (suffix == QLatin1String("utcfg")) {
            // This object may have held a data file before, so the analysis flag, the recording
            // date and the frame unit's serial are reset.
            mConfig->analysis()->setValue(false);
            d->dateOfRecording.setValue(datatype::DateTime());
            d->frameDataUnitSerial.setValue(QString());
            configDoc.restore(mConfig);
            try {
                // Called only for its exception: when the device named by the document is not
                // found, the default one is selected instead.
                inspection->device()->item();
            } catch (const param::ChildNotFoundException&) {
                inspection->device()->setValue(inspection->device()->defaultValue());
            }
        } else {
            const uint frameVersion = storedVersion(d->storage, QStringLiteral("frameVersion")).toUInt();
            VersionException::check(tr("%1 file data frames").arg(suffix), frameVersion,
                                    unsigned(vorl::frameVersion()));
            mConfig->analysis()->setValue(true);
            d->dateOfRecording.setValue(
                datatype::DateTime(d->storage.value(QStringLiteral("dateOfRecording")).toDateTime()));
            d->frameDataUnitSerial.setVariantValue(d->storage.value(QStringLiteral("frameDataUnitSerial")));

            device::UtList* units = device::List::local()->ut();
            // A data file brings its recording unit along as a new entry in the local list. For an
            // object named "F1" the name is built from "file_F1_".
            auto* unit = static_cast<device::UT*>(
                units->addUniquelyNamedChild(QStringLiteral("file_") + objectName() + QLatin1Char('_')));
            {
                // The inner block ends this scope along with the device document, so it does not
                // extend to the configuration restored further down.
                VersionCheckScope acceptOlder(false);
                param::ParamDoc deviceDoc;
                deviceDoc.parse(d->storage.value(QStringLiteral("device")).toByteArray());
                deviceDoc.restore(unit);
            }
            // Has to follow the restore, which could otherwise put the recorded device type back.
            unit->deviceType()->setValue(enums::Device::Type::Offline);
            // Selected before the configuration is restored, so that the restore runs with the
            // file's own unit in place.
            inspection->device()->setValue(unit->objectName());
            configDoc.restore(mConfig);
            // The stored configuration names the unit that recorded; the file
            // is analysed on its offline entry.
            inspection->device()->setValue(unit->objectName());
            // The count comes from the frames in the container and replaces what the document
            // restored.
            if (inspection->frameQty()->isApplicable())
                inspection->frameQty()->setValue(unsigned(d->storage.frameQty()));
        }

        emit newConfigApplied(&d->storage, mConfig);

        d->layoutIsModified.setValue(false);
        markConfigModifiedForRecalculation();
        // Left until the new file is in place: a load that throws earlier does not reach this line
        // and does not discard the live recording here.
        discardTmpRecording();
        d->loadFailed.setValue(false);

        QString reason;
        // Only a state that validates becomes the new base for undo.
        if (param::Transaction::Validate(reason))
            resetUndoBase();
    } catch (VersionException& e) {
        // The version of the program that wrote the file goes to the user.
        e.setFileName(appVersion);
        // Rethrows the same exception object, so the name just set travels with it.
        throw;
    }
}

} // namespace zel::config
