/*
 * Maps class names to creator functions under a mutex. Register() fills the table, newInstance()
 * looks a creator up and calls it, and creatorOf() hands it out uncalled. A class must be
 * registered before it is first requested.
 */
#include "paramsys/factory.h"

#include "paramsys/param.h"

#include "dorvutils/exception.h"

namespace zel {
namespace param {

Factory::Factory(const QString& baseName) : mBaseName(baseName)
{
}

Factory::~Factory() = default;

void Factory::Register(const QString& className, Creator creator)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Checked under the same lock as the insert, so two threads cannot both register one name. The
    // throw releases the lock.
    if (mTable.contains(className))
        throw Exception(QStringLiteral("ParamFactory::Register<") + className
                + QStringLiteral(">(), class name already registered."),
            Exception::SeverityError);
    mTable.insert(className, creator);
}

Param* Factory::newInstance(Param* parent, const QString& name, const QString& className) const
{
    Creator creator = nullptr;
    {
        // Released before the creator runs: it may use this registry itself.
        std::lock_guard<std::mutex> lock(mMutex);
        creator = mTable.value(className, nullptr);
    }
    // A missing name and a name registered with a null creator both end here.
    if (!creator)
        throw Exception(
            QStringLiteral(
                "FactoryT<%4>::newInstance(parent:%1, new object name:%2, class: %3) no such class \"%3\"\n"
                "ERROR: Make sure class %3 is registered with the param factory during your module init "
                "(ex: Config::Init())")
                .arg(parent ? parent->objectName() : QStringLiteral("no parent"),
                    name.isNull() ? QStringLiteral("unnamed") : name, className, mBaseName),
            Exception::SeverityFatal);
    return creator(parent, name);
}

Factory::Creator Factory::creatorOf(const QString& className) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Unlike newInstance(), an unknown name gives null here, which the caller must test.
    return mTable.value(className, nullptr);
}

} // namespace param
} // namespace zel
