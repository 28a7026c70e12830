#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class LayoutItem;
class QMutex;

// One class-name registry of layout items: a lock and a table from class name
// to creator, both absent before init() and after deInit(). The item and the
// container factories each keep one; their texts name the factory.
class Q_DECL_EXPORT LayoutClassRegistry
{
public:
    using Creator = LayoutItem* (*)();

    // registerName names the factory in the "already registered" text.
    explicit LayoutClassRegistry(const char* registerName);
    ~LayoutClassRegistry();
    LayoutClassRegistry(const LayoutClassRegistry&) = delete;
    LayoutClassRegistry& operator=(const LayoutClassRegistry&) = delete;

    // Throws (severity 5) when the registry exists already.
    void init();
    void deInit();
    // Throws (severity 3) for a name already registered, keeping the first.
    void add(const QString& className, Creator creator);
    // The creator's new object, made outside the lock; throws the "no such
    // class" error (severity 5) for a name not registered.
    LayoutItem* create(const QString& className) const;

private:
    const char* mRegisterName;
    QMutex* mLock = nullptr;
    QHash<QString, Creator>* mRegistry = nullptr;
};
