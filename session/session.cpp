#include "session/session.h"

#include "paramsys/factory.h"
#include "ylib/demangledname.h"

namespace zel::session {

Session::Session(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

Session::~Session() = default;

void Session::requestSyncState()
{
    ++mSyncRequests;
}

QString Session::className() const
{
    return staticClassName();
}

QString Session::classTag() const
{
    return staticClassTag();
}

const QString& Session::staticClassName()
{
    static const QString name = demangledName<Session>();
    return name;
}

const QString& Session::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
namespace {
// The file creates its "session" child by this name.
const bool gRegistered = [] {
    param::FactoryT<param::Param>::instance()->Register(Session::staticClassName(), &param::createParam<Session>);
    return true;
}();
} // namespace

} // namespace zel::session
