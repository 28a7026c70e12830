// Creates parameters by class name.
//
// One registry per creatable base class: stored documents and user choices name
// the class (the "class" attribute), and the registry maps that name to a
// creator. Each registry has its own mutex and may be used from any thread;
// creators run outside it, so a creator may use the registry itself.
#pragma once

#include <QHash>
#include <QString>

#include <mutex>

namespace zel {
namespace param {

class Param;

class Factory
{
public:
    using Creator = Param* (*)(Param* parent, const QString& name);

    explicit Factory(const QString& baseName);
    virtual ~Factory();
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // Refuses a name already present (severity 3); the first creator stays.
    void Register(const QString& className, Creator creator);
    // Throws (severity 5) for a class that is not registered.
    Param* newInstance(Param* parent, const QString& name, const QString& className) const;
    Creator creatorOf(const QString& className) const;
    Creator findCreator(const QString& className) const { return creatorOf(className); }

    const QString& baseName() const { return mBaseName; }

private:
    mutable std::mutex mMutex;
    QHash<QString, Creator> mTable;
    QString mBaseName;
};

// The creator of class T: a new T with that parent and name.
template <class T>
Param* createParam(Param* parent, const QString& name)
{
    return new T(parent, name);
}

// The registry of the subclasses of Base; the source of Base creates the one
// object at start-up and stores it in sFactory.
template <class Base>
class FactoryT : public Factory
{
public:
    using Factory::Factory;

    static FactoryT* instance() { return sFactory; }

    Base* create(Param* parent, const QString& name, const QString& className) const
    {
        return static_cast<Base*>(newInstance(parent, name, className));
    }

    static FactoryT* sFactory;
};

template <class Base>
FactoryT<Base>* FactoryT<Base>::sFactory = nullptr;

} // namespace param
} // namespace zel
