/*
 * Builds the parameter tree of one configuration file and manages the container it is stored in.
 * The constructor creates the branches and links layout changes to the modified flags; the
 * destructor takes them down and closes the container without writing. The header methods put the
 * configuration and layouts into a container. Around a transaction, rememberStorageState notes how
 * the container was open, rollback brings that back and commit forgets it. Changes to the device
 * set-up are passed on to the session by method name.
 */
#include "config/file.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/filelist.h"
#include "config/fileprivate.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/generalrulesgroup.h"
#include "config/inspection/inspection.h"
#include "config/legacyfilepatcher.h"

#include "device/device.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "paramsys/actionlist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramlist.h"
#include "paramsys/factory.h"
#include "paramsys/system.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QCoreApplication>

namespace zel::config {

namespace {
param::Param* createSession(param::Param* file)
{
    // The session library registers its class; without it the file still
    // has its "session" branch.
    const QString className = QStringLiteral("session::Session");
    param::Factory* factory = param::FactoryT<param::Param>::instance();
    if (factory && factory->creatorOf(className))
        return factory->newInstance(file, QStringLiteral("session"), className);
    return new param::Param(file, QStringLiteral("session"));
}
} // namespace

File::File(param::Param* parent, const QString& name, const QString& productId)
    : param::ParamT<QFileInfo>(parent, name)
{
    param::Transaction guard(false);
    // d must exist before the steps below that use its members. Its constructed flag is set at the
    // very end, so notifyDeviceSetupChanged ignores leaves that report while the tree is still
    // being built.
    d = std::make_unique<FilePrivate>(this);
    mMisc = new param::ParamList(this, QStringLiteral("misc"), 0, param::ParamList::NoLimit);
    mMeasurementsPool = new MeasurementsPool(this, QStringLiteral("measurementsPool"));
    mLayout = new param::ParamT<QByteArray>(this, QStringLiteral("layout"));
    mSessionLayout = new param::ParamT<QByteArray>(this, QStringLiteral("sessionLayout"));
    mConfig = new Config(this, QStringLiteral("config"), productId);
    mAction = new param::ActionList(this, QStringLiteral("action"));
    mSession = createSession(this);
    mGeneralRulesGroup = new GeneralRulesGroup(this, QStringLiteral("GeneralRulesGroup"));
    if (parent) {
        param::Transaction::enableUndoOnBranch(*mConfig);
        // SLOT() connects by name at run time, so renaming transactionUndoStackChanged would still
        // compile but break the connection.
        param::Transaction::connectStackChangedToSlot(*mConfig, this, SLOT(transactionUndoStackChanged()));
    }
    d->layoutIsModified.addDependency(mLayout);
    // The dependencies form a chain: a changed layout affects layoutIsModified, and through it
    // configIsModified.
    d->configIsModified.addDependency(&d->layoutIsModified);
    new LegacyFilePatcher(this);
    d->constructed = true;
}

File::~File()
{
    param::Transaction guard(false);
    // An exception leaving a destructor would end the program, so it is logged here. This block
    // uses mConfig and therefore has to run before the deletes.
    try {
        if (parentParam())
            param::Transaction::disableUndoOnBranch(*mConfig);
        else
            removeRecordedDevice();
    } catch (const Exception& e) {
        logger::warn(QStringLiteral("%1: %2").arg(path(), e.message()));
    }
    delete mSession;
    delete mConfig;
    delete mLayout;
    delete mSessionLayout;
    delete mMeasurementsPool;
    delete mMisc;
    delete mAction;
    delete mGeneralRulesGroup;
    // Only a save writes into the file: what a failed save or a repair at
    // load left in the container's memory is not written at closing.
    d->storage.close(false);
    d.reset();
}

File* File::fileOf(const QObject* object)
{
    // The cast is unchecked. An object that is not on a file is reported by NotOnFileException,
    // which notifyDeviceSetupChanged catches.
    return static_cast<File*>(FileContext::fileOf(object));
}

InspectionContext* File::configuration() const
{
    return mConfig;
}

param::ParamListT<param::Leaf>* File::measurementList() const
{
    return mMeasurementsPool;
}

param::Param* File::sessionOf(const QObject* object)
{
    return fileOf(object)->session();
}

namespace {

// Whether `p` lies on an item that a rollback of the open transaction would
// delete, up to `top`.
bool isOnNewItem(const param::Param* p, const param::Param* top)
{
    // Looks at each ancestor below `top`, because a leaf deep inside a new scan is not itself a
    // list item. `top` itself is not tested.
    for (; p && p != top; p = p->parentParam()) {
        const auto* list = qobject_cast<const param::ParamList*>(p->parentParam());
        if (list && list->isNewItem(p))
            return true;
    }
    return false;
}

} // namespace

void File::notifyDeviceSetupChanged(const param::Param* leaf)
{
    param::Transaction guard(false);
    File* file = nullptr;
    try {
        file = fileOf(leaf);
    } catch (const NotOnFileException&) {
        return;
    }
    const param::System* system = param::System::instance();
    // Just a fully built file that sits directly in the system's file list goes on; for others the
    // device is left alone.
    if (!file->d->constructed || !system || !system->files() || file->parentParam() != system->files())
        return;
    // Bringing the device in line waits for it to idle, which validates and
    // commits the open transaction. A rollback there would delete an item
    // that transaction made (a scan or probe being added, copied or given
    // another kind, the filter choices a scan rebuilds) under the leaf now
    // setting itself up. Such a leaf is no change of a set-up the device
    // has: the new item is judged when the transaction validates, and the
    // session's watchers bring the device in line once it commits.
    if (isOnNewItem(leaf, file))
        return;
    // The method is looked up by name, so this code needs no session type. An object without it
    // makes invokeMethod return false, which is ignored. The direct connection runs the call
    // before this method returns.
    QMetaObject::invokeMethod(file->mSession, "requestSyncState", Qt::DirectConnection);
}

Storage& File::storage() const
{
    // A const smart pointer does not make its target const, so a const File still hands out a
    // storage that can be changed.
    return d->storage;
}

QString File::tmpRecordingPath() const
{
    return d->recording.filePath();
}

File::ConfigIsModified* File::configIsModified() const
{
    return &d->configIsModified;
}

param::Breaker* File::layoutIsModified() const
{
    return &d->layoutIsModified;
}

File::IsModified* File::isModified() const
{
    return &d->isModified;
}

DateOfRecording* File::dateOfRecording() const
{
    return &d->dateOfRecording;
}

param::LeafRTInput<BaseType<QString>>* File::frameDataUnitSerial() const
{
    return &d->frameDataUnitSerial;
}

param::LeafRTInput<BaseType<QString>>* File::unitSerial() const
{
    return &d->unitSerial;
}

LoadFailed* File::loadFailed() const
{
    return &d->loadFailed;
}

QUuid File::uuid() const
{
    return d->uuid;
}

bool File::isAnalysis() const
{
    param::Transaction guard(true);
    return mConfig->analysis()->value().value();
}

QString File::filePath() const
{
    param::Transaction guard(true);
    return value().filePath();
}

namespace {
QString localSerial()
{
    try {
        return device::List::local()->serial()->value().value();
    } catch (const Exception&) {
        // Without a readable local device the header is still written, with an empty serial.
        return QString();
    }
}
} // namespace

void File::writeHeader(Storage* storage) const
{
    param::Transaction guard(true);
    // Uses the stored session layout; writeHeaderWith takes one from the caller without changing
    // the stored leaf.
    writeHeaderWith(storage, mSessionLayout->value());
}

void File::writeHeaderWith(Storage* storage, const QByteArray& sessionLayout) const
{
    param::Transaction guard(true);
    storage->setValue(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    storage->setValue(QStringLiteral("unitSerial"), localSerial());
    storage->setValue(QStringLiteral("configFileVersion"), QVariant::fromValue<quint64>(currentConfigFileVersion));
    // The open transaction covers the reads of the configuration and the layout that make up the
    // header.
    const param::ParamDoc doc(mConfig, param::ParamDoc::normal);
    storage->setValue(QStringLiteral("config"), doc.toByteArray(-1));
    storage->setValue(QStringLiteral("layout"), mLayout->value());
    storage->setValue(QStringLiteral("sessionLayout"), sessionLayout);
}

void File::writeHeaderToPath(const QString& path) const
{
    Storage container(path, Storage::ReadWrite);
    writeHeader(&container);
    // Closing with true writes the values out; with false, as in the destructor, they would stay
    // in memory and be lost.
    container.close(true);
}

bool File::hasCurrentConfigFileVersion() const
{
    if (!d->storage.isOpen())
        return false;
    // A container without the key counts as version 1 and so is not current. Version 7 gives
    // false, 8 gives true.
    return d->storage.value(QStringLiteral("configFileVersion"), 1).toULongLong() > 7;
}

void File::removeRecordedDevice()
{
    param::Transaction guard(false);
    try {
        // Just an analysis file whose device is of the Offline type has its device taken off the
        // local list; other devices stay there.
        if (!isAnalysis())
            return;
        auto* unit = static_cast<device::UT*>(mConfig->inspection()->device()->item());
        if (unit->deviceType()->value().value() != enums::Device::Type::Offline)
            return;
        device::List::local()->ut()->removeChild(unit);
    } catch (const Exception&) {
        // The failure ends here, so putOnDeathRow and the destructor can carry on.
        logger::warn(QStringLiteral("Unable to remove file from ut device list."));
    }
}

bool File::setValue(const QFileInfo& info)
{
    return param::ParamT<QFileInfo>::setValue(info);
}

QString File::uiNameShort() const
{
    return tr("Config File Name");
}

QVariant File::variantValue() const
{
    param::Transaction guard(true);
    // Gives the absolute path, whereas filePath() returns the path as it was set, which may be
    // relative.
    return value().absoluteFilePath();
}

void File::rememberStorageState()
{
    // The first call in a transaction wins. A later one would record a container that the
    // transaction has already changed.
    if (d->storageRemembered)
        return;
    d->storageRemembered = true;
    d->rememberedStoragePath = d->storage.filePath();
    d->rememberedOpen = d->storage.isOpen();
    d->rememberedWritable = d->storage.isWritable();
    // Affected, so that the transaction's rollback comes here.
    markAffected(true);
}

void File::restoreStorageState()
{
    if (!d->storageRemembered)
        return;
    d->storageRemembered = false;
    // Whether the container is writable matters only if it was open before; two closed states with
    // the same path are equal.
    const bool same = d->storage.isOpen() == d->rememberedOpen && d->storage.filePath() == d->rememberedStoragePath
                      && (!d->rememberedOpen || d->storage.isWritable() == d->rememberedWritable);
    if (same)
        return;
    try {
        // If the transaction switched from a read-only container to another one, the new one is
        // closed without writing and the old one opened read-only again. The NoCreate mode and the
        // exists() test keep a rollback from making a new container. A failure is logged, so that
        // rollback() still reaches the base class.
        if (d->storage.isOpen())
            d->storage.close(false);
        if (d->rememberedOpen && QFileInfo::exists(d->rememberedStoragePath))
            d->storage.open(d->rememberedStoragePath, d->rememberedWritable ? Storage::ReadWriteNoCreate : Storage::ReadOnly);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("%1: cannot open %2 again: %3").arg(path(), d->rememberedStoragePath, e.message()));
    }
}

void File::rollback()
{
    restoreStorageState();
    param::ParamT<QFileInfo>::rollback();
}

void File::commit()
{
    // Clearing the flag keeps the new container state and lets the next transaction remember its
    // own starting point.
    d->storageRemembered = false;
    param::ParamT<QFileInfo>::commit();
}

void File::putOnDeathRow()
{
    param::ParamT<QFileInfo>::putOnDeathRow();
    removeRecordedDevice();
}

void File::markConfigModifiedForRecalculation()
{
    d->configIsModified.markDirty();
}

void File::resetUndoBase()
{
    // Mirrors the constructor, which enables undo on the configuration just for a file with a
    // parent.
    if (parentParam())
        param::Transaction::resetUndoOnBranch(*mConfig);
}

void File::setSessionLayout(QByteArray layout)
{
    try {
        param::Transaction guard(false);
        mSessionLayout->setValue(layout);
    } catch (const Exception& e) {
        logger::error(e.message());
    }
}

void File::transactionUndoStackChanged()
{
    // Runs as a slot, and Qt does not support exceptions thrown through signal delivery, so they
    // are logged here.
    try {
        param::Transaction guard(false);
        markConfigModifiedForRecalculation();
    } catch (const Exception& e) {
        logger::error(e.message());
    }
}

QString File::className() const
{
    return staticClassName();
}

QString File::classTag() const
{
    return staticClassTag();
}

const QString& File::staticClassName()
{
    static const QString name = demangledName<File>();
    return name;
}

const QString& File::staticClassTag()
{
    // The tag appends this class's name in brackets to the base class's tag. It is built once, and
    // the returned reference stays valid because the string is static.
    static const QString tag = param::ParamT<QFileInfo>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
