#include "paramsys/system.h"

#include "paramsys/factory.h"
#include "paramsys/transaction.h"
#include "paramsys/transform.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>

namespace zel {
namespace param {

namespace {
// Change only during start-up and teardown, read from any thread.
std::atomic<System*> gInstance{nullptr};
std::atomic<Transform*> gNullTransform{nullptr};
std::atomic<System::ManagerThreadStopper> gStopper{nullptr};

Param* createBranch(Param* parent, const QString& name, const QString& className)
{
    return FactoryT<Param>::instance()->newInstance(parent, name, className);
}
} // namespace

const QString& System::devClassName()
{
    static const QString name = QStringLiteral("device::List");
    return name;
}

const QString& System::prefsClassName()
{
    static const QString name = QStringLiteral("config::Prefs");
    return name;
}

const QString& System::filesClassName()
{
    static const QString name = QStringLiteral("config::FileList");
    return name;
}

System::System() : Param(nullptr, QStringLiteral("System"))
{
    // The device branch first: creating it starts the device manager and runs
    // the first discovery, which the other branches may rely on.
    mDev = createBranch(this, QStringLiteral("dev"), devClassName());
    mPrefs = createBranch(this, QStringLiteral("prefs"), prefsClassName());
    mFiles = createBranch(this, QStringLiteral("files"), filesClassName());
}

System::~System()
{
    // Deferred deletions may still point into the tree.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The reverse of creation.
    delete mFiles;
    mFiles = nullptr;
    delete mPrefs;
    mPrefs = nullptr;
    delete mDev;
    mDev = nullptr;
}

void System::init()
{
    Transaction guard(false);
    if (gInstance.load())
        return;
    Transform* transform = new Transform(nullptr, QStringLiteral("systemNullTransform"));
    gNullTransform.store(transform);
    try {
        gInstance.store(new System);
    } catch (...) {
        gNullTransform.store(nullptr);
        delete transform;
        throw;
    }
}

void System::deInit()
{
    // Outside the transaction: the manager thread may need it to finish.
    if (ManagerThreadStopper stopper = gStopper.load())
        stopper();
    Transaction guard(false);
    delete gNullTransform.exchange(nullptr);
    delete gInstance.exchange(nullptr);
}

System* System::instance()
{
    return gInstance.load();
}

bool System::exists()
{
    return gInstance.load() != nullptr;
}

Param* System::defaultFile()
{
    System* system = gInstance.load();
    if (!system)
        throw Exception(QStringLiteral("there is no param::System instance!!"), Exception::SeverityFatal);
    if (!system->mFiles || system->mFiles->children().isEmpty())
        throw Exception(QStringLiteral("there is no defaultFile!!"), Exception::SeverityFatal);
    return system->mFiles->children().first();
}

const Transform* System::nullTransform()
{
    return gNullTransform.load();
}

void System::setManagerThreadStopper(ManagerThreadStopper stopper)
{
    gStopper.store(stopper);
}

TransformStack System::transform(const Transform*) const
{
    return TransformStack(gNullTransform.load(), nullptr);
}

QString System::className() const
{
    return staticClassName();
}

QString System::classTag() const
{
    return staticClassTag();
}

const QString& System::staticClassName()
{
    static const QString name = demangledName<System>();
    return name;
}

const QString& System::staticClassTag()
{
    static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
