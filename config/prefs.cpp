#include "config/prefs.h"

#include "paramsys/factory.h"
#include "ylib/demangledname.h"

namespace zel::config {

Prefs::Prefs(param::Param* parent, const QString& name)
    : param::Prefs(parent, name)
{
}

Prefs::~Prefs() = default;

QString Prefs::className() const
{
    return staticClassName();
}

QString Prefs::classTag() const
{
    return staticClassTag();
}

const QString& Prefs::staticClassName()
{
    static const QString name = demangledName<Prefs>();
    return name;
}

const QString& Prefs::staticClassTag()
{
    static const QString tag = param::Prefs::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
// The root creates its "prefs" branch by this name.
const bool gRegistered = [] {
    param::FactoryT<param::Param>::instance()->Register(Prefs::staticClassName(), &param::createParam<Prefs>);
    return true;
}();
} // namespace

} // namespace zel::config
