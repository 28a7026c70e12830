#include "paramsys/system.h"

#include "paramsys/transaction.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>

namespace zel {
namespace param {

namespace {
// Changes only during start-up and teardown, read from any thread.
std::atomic<System*> gInstance{nullptr};
} // namespace

System::System() : Param(nullptr, QStringLiteral("System"))
{
}

System::~System()
{
    // Deferred deletions may still point into the tree.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void System::init()
{
    Transaction guard(false);
    if (gInstance.load())
        return;
    gInstance.store(new System);
}

void System::deInit()
{
    Transaction guard(false);
    System* system = gInstance.exchange(nullptr);
    delete system;
}

System* System::instance()
{
    return gInstance.load();
}

bool System::exists()
{
    return gInstance.load() != nullptr;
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
