#include "device/device.h"
#include "device/storagelist.h"
#include "device/utlist.h"

#include "paramsys/childnotfoundexception.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace zel::device {

using param::LeafT;

Device::Device(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mSerial(new LeafT<BaseType<QString>>(this, QStringLiteral("serial")))
    , mUt(new UtList(this, QStringLiteral("ut")))
    , mStorage(new StorageList(this, QStringLiteral("storage")))
{
}

Device::~Device() = default;

QString Device::className() const
{
    return staticClassName();
}

QString Device::classTag() const
{
    return staticClassTag();
}

const QString& Device::staticClassName()
{
    static const QString name = demangledName<Device>();
    return name;
}

const QString& Device::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
Device::StorageList::StorageList(param::Param* parent, const QString& name)
    : param::ParamListT<Storage>(parent, name)
{
}

Device::StorageList::~StorageList() = default;

Storage* Device::StorageList::internal() const
{
    param::Transaction guard(true);
    for (param::Param* child : children()) {
        if (child->objectName() == QLatin1String("Internal") && !child->isOnDeathRow())
            return dynamic_cast<Storage*>(child);
    }
    return nullptr;
}

Storage* Device::StorageList::recordingStorage() const
{
    param::Transaction guard(true);
    if (Storage* storage = internal())
        return storage;
    for (param::Param* child : children()) {
        if (auto* storage = dynamic_cast<Storage*>(child); storage && !storage->isOnDeathRow())
            return storage;
    }
    throw param::ChildNotFoundException(this, QStringLiteral("recordingStorage"));
}

void Device::StorageList::addInternalStorage()
{
    param::Transaction guard(false);
    if (!internal()) {
        auto* storage = static_cast<Storage*>(addNamedChild(QStringLiteral("Internal")));
        storage->mountPoint()->setValue(userFolder());
        storage->refreshFromPlatform();
    }
    if (!mRefreshTimer) {
        mRefreshTimer = std::make_unique<QTimer>();
        mRefreshTimer->setInterval(5000);
        QObject::connect(mRefreshTimer.get(), &QTimer::timeout, [this] {
            // A timer callback: nothing may leave it.
            try {
                refresh();
            } catch (const Exception& e) {
                logger::warn(QStringLiteral("Storage refresh failed: %1").arg(e.message()));
            }
        });
        mRefreshTimer->start();
    }
}

void Device::StorageList::refresh()
{
    param::Transaction guard(false);
    for (param::Param* child : children()) {
        if (auto* storage = dynamic_cast<Storage*>(child); storage && !storage->isOnDeathRow())
            storage->refreshFromPlatform();
    }
}

QString Device::StorageList::userFolder()
{
    const QString configured = qApp ? qApp->property("MyFilesPath").toString() : QString();
    if (!configured.isEmpty())
        return QDir(configured).absolutePath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("My Echoplan Files"));
}

QString Device::StorageList::className() const
{
    return staticClassName();
}

QString Device::StorageList::classTag() const
{
    return staticClassTag();
}

const QString& Device::StorageList::staticClassName()
{
    static const QString name = demangledName<Device::StorageList>();
    return name;
}

const QString& Device::StorageList::staticClassTag()
{
    static const QString tag = param::ParamListT<Storage>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
namespace {
const bool gRegistered = [] {
    param::FactoryT<Device>::sFactory = new param::FactoryT<Device>(Device::staticClassName());
    param::FactoryT<Device>::sFactory->Register(Device::staticClassName(), &param::createParam<Device>);
    return true;
}();
} // namespace

} // namespace zel::device
