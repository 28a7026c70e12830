/*
 * Maps class names to creator functions, guarded by a mutex that is made and deleted together with
 * the table. init() has to run before add() or create() can succeed, and after deInit() it may run
 * again.
 */
#include "layout/items/layoutclassregistry.h"

#include "dorvutils/exception.h"

#include <QMutex>
#include <QMutexLocker>

LayoutClassRegistry::LayoutClassRegistry(const char* registerName)
    : mRegisterName(registerName)
{
}

LayoutClassRegistry::~LayoutClassRegistry()
{
    deInit();
}

void LayoutClassRegistry::init()
{
    // Tested before anything is allocated, so a repeated call leaves the existing registrations
    // untouched.
    if (mLock || mRegistry)
        throw zel::Exception(QStringLiteral("LayoutItemFactory::Init() error: already initialized."),
            zel::Exception::SeverityFatal);
    mLock = new QMutex;
    mRegistry = new QHash<QString, Creator>;
}

void LayoutClassRegistry::deInit()
{
    // Deleting null does nothing, so this may run twice or without init(), as from the destructor.
    // It takes no lock: no other thread may be inside add() or create() at that moment.
    delete mRegistry;
    mRegistry = nullptr;
    delete mLock;
    mLock = nullptr;
}

void LayoutClassRegistry::add(const QString& className, Creator creator)
{
    // QMutexLocker accepts a null mutex and then locks nothing, so a call before init() gets as
    // far as the check below.
    QMutexLocker locker(mLock);
    // Outside the contract (before Init): refused rather than a crash.
    if (!mRegistry)
        throw zel::Exception(QStringLiteral("%1::Register<%2>(), the factory is not initialized.")
                                 .arg(QLatin1String(mRegisterName), className),
            zel::Exception::SeverityFatal);
    if (mRegistry->contains(className))
        throw zel::Exception(QStringLiteral("%1::Register<%2>(), class name already registered.")
                                 .arg(QLatin1String(mRegisterName), className),
            zel::Exception::SeverityError);
    mRegistry->insert(className, creator);
}

LayoutItem* LayoutClassRegistry::create(const QString& className) const
{
    Creator creator = nullptr;
    {
        QMutexLocker locker(mLock);
        // A missing table, an empty one and an unknown name all leave the creator null and end in
        // the same exception.
        if (mRegistry && !mRegistry->isEmpty())
            creator = mRegistry->value(className, nullptr);
    }
    // The creator runs unlocked: a constructor may use the factories itself.
    if (!creator)
        throw zel::Exception(
            QStringLiteral("LayoutItemFactory::createLayoutItem(class: %1) no such class \"%1\"\n"
                           "ERROR: Make sure class %1 is registered with the layout item factory during your "
                           "module init (ex: Layout::Init())")
                .arg(className),
            zel::Exception::SeverityFatal);
    return creator();
}
