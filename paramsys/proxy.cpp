#include "paramsys/proxy.h"

#include "paramsys/param.h"
#include "paramsys/transaction.h"

#include <QAbstractItemModel>
#include <QMetaObject>

namespace zel {
namespace param {

Proxy::Exception::Exception()
    : zel::Exception(QStringLiteral("zel::param::Proxy::target() the target parameter no longer exists"),
                     SeverityFatal),
      mBacktrace(getBackTrace(10))
{
}

// Out of line: QPointer needs the whole Param to hand it out.
Param* Proxy::targetPointer() const
{
    return mTarget.data();
}

Proxy::Proxy(Param* target, QObject* parent, QAbstractItemModel* model)
    : QObject(parent), mTarget(target), mModel(model)
{
    if (!target) {
        setObjectName(QStringLiteral("proxy with no target"));
        return;
    }
    setObjectName(target->objectName());
    target->connectAffectedTo(this, SLOT(update()));
}

Proxy::~Proxy()
{
    mTarget.clear();
}

Param* Proxy::target() const
{
    Param* target = mTarget.data();
    if (!target)
        throw Exception();
    return target;
}

void Proxy::createChildren()
{
    Transaction guard(true);
    Param* target = mTarget.data();
    if (!target)
        return;
    for (Param* child : target->children())
        new Proxy(child, this, mModel);
    mChildrenCreated = true;
}

void Proxy::deleteChildren()
{
    // Deleted one by one: each leaves children() as it goes.
    const QList<Proxy*> proxies = childProxies();
    for (Proxy* proxy : proxies)
        delete proxy;
    mChildrenCreated = false;
}

QList<Proxy*> Proxy::childProxies() const
{
    QList<Proxy*> proxies;
    for (QObject* child : children()) {
        if (auto* proxy = qobject_cast<Proxy*>(child))
            proxies << proxy;
    }
    return proxies;
}

bool Proxy::childrenMatchTarget() const
{
    if (!mChildrenCreated)
        return true;
    Transaction guard(true);
    const Param* target = mTarget.data();
    const QList<Proxy*> proxies = childProxies();
    if (!target)
        return proxies.isEmpty();
    const QList<Param*>& params = target->children();
    if (params.size() != proxies.size())
        return false;
    for (int i = 0; i < params.size(); ++i) {
        if (proxies.at(i)->targetPointer() != params.at(i))
            return false;
    }
    return true;
}

void Proxy::update()
{
    {
        // Waits for another thread's transaction to end.
        Transaction guard(true);
    }
    if (mModel)
        QMetaObject::invokeMethod(mModel, "proxyChanged", Qt::DirectConnection, Q_ARG(zel::param::Proxy*, this));
}

} // namespace param
} // namespace zel
