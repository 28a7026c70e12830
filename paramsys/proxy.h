// One row of the parameter item model: a small object that follows its
// parameter through a guarded pointer and mirrors the parameter's children,
// once asked, as child proxies in the same order.
//
// The target's affected() reaches update() as a queued call, so the refresh
// runs in the model's thread after the change has committed. The model
// receives it through its slot proxyChanged(zel::param::Proxy*); since the
// model lies above this class, it is reached by name.
#pragma once

#include "dorvutils/exception.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;

namespace zel {
namespace param {

class Param;

class Proxy : public QObject
{
    Q_OBJECT
public:
    // Thrown by target() once the parameter is gone; an ordinary error of the
    // interface (severity 5), carrying the backtrace of where it arose.
    class Exception : public zel::Exception
    {
    public:
        Exception();
        const QStringList& backtrace() const { return mBacktrace; }

    private:
        QStringList mBacktrace;
    };

    // Without target the proxy is named "proxy with no target", is told
    // nothing and never has children.
    Proxy(Param* target, QObject* parent, QAbstractItemModel* model);
    ~Proxy() override;

    bool hasTarget() const { return !mTarget.isNull(); }
    // Throws Proxy::Exception when the target is gone; ask hasTarget() first.
    Param* target() const;
    // The stored pointer without check: null once the target is gone.
    Param* targetPointer() const;
    QAbstractItemModel* model() const { return mModel; }

    // One child proxy per child parameter, in order (under a read guard).
    void createChildren();
    void deleteChildren();
    bool childrenCreated() const { return mChildrenCreated; }
    // The child proxies, in order.
    QList<Proxy*> childProxies() const;
    // Whether the child proxies still stand for the target's children one for
    // one in order; true while they are not created.
    bool childrenMatchTarget() const;

public slots:
    // Waits for a transaction of another thread to end, then asks the model to
    // refresh this proxy's rows.
    void update();

private:
    QPointer<Param> mTarget;
    QAbstractItemModel* mModel;
    bool mChildrenCreated = false;
};

} // namespace param
} // namespace zel
