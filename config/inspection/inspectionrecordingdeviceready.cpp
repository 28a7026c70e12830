#include "config/inspection/inspectionrecordingdeviceready.h"

#include "config/inspection/inspectioncontext.h"

#include "device/storage.h"
#include "device/storagelowdiskspace.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zel::config {

Inspection::RecordingDeviceReady::RecordingDeviceReady(Inspection* inspection, const QString& name)
    : param::LeafOutput<BaseType<bool>>(inspection, name)
    , mSelection(inspection->recordingDevice())
{
    param::Transaction guard(false);
    mSelection->watchItemPaths(&inputWatcher(), {QStringLiteral("lowDiskSpace")});
    addDependency(InspectionContext::configOf(inspection)->userStateLeaf());
}

Inspection::RecordingDeviceReady::~RecordingDeviceReady()
{
    try {
        param::Transaction guard(false);
        if (mSelection)
            mSelection->unregisterWatcher(&inputWatcher());
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

bool Inspection::RecordingDeviceReady::recalculate()
{
    try {
        if (!mSelection)
            throw param::ChildNotFoundException(path() + QStringLiteral(" has no storage selection"));
        auto* storage = static_cast<device::Storage*>(mSelection->item());
        mValue = !storage->lowDiskSpace()->value().value();
        return true;
    } catch (const param::ChildNotFoundException&) {
        mValue = false;
        return false;
    }
}

int Inspection::RecordingDeviceReady::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    const InspectionContext* config = InspectionContext::configOf(this);
    const enums::UserState::E next = config->userStateLeaf()->value().value();
    if (next == config->committedUserState())
        return 2;
    if (value().value() || next != enums::UserState::Record)
        return param::LeafOutput<BaseType<bool>>::checkValue(reason);
    if (!reason.isNull())
        reason += unreadyReason();
    return 0;
}

// A folder that takes no file says so: a full disk is not its cause.
QString Inspection::RecordingDeviceReady::unreadyReason() const
{
    device::Storage* storage = nullptr;
    try {
        storage = mSelection ? dynamic_cast<device::Storage*>(mSelection->item()) : nullptr;
    } catch (const param::ChildNotFoundException&) {
        // No storage selected: the general text.
    }
    if (storage) {
        const QString folder = storage->mountPoint()->value().value();
        const QFileInfo info(folder);
        if (storage->isReadOnly()->value().value() || (info.isDir() && !info.isWritable()))
            return QCoreApplication::translate("Inspection::RecordingDeviceReady",
                                               "The recording folder %1 is read-only.")
                .arg(QDir::toNativeSeparators(folder));
    }
    return QCoreApplication::translate("Inspection::RecordingDeviceReady",
                                       "The recording device doesn't have enough free space to continue.");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::RecordingDeviceReady, param::LeafOutput<BaseType<bool>>)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::RecordingDeviceReady, param::LeafOutput<BaseType<bool>>,
                            "RecordingDeviceReady", "Rec. Dev. Ready", "Recording Device Ready", "",
                            "Is the currently selected device ready for recording?")

} // namespace zel::config
