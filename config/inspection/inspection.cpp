#include "config/inspection/inspection.h"

#include "paramsys/transaction.h"
#include "ylib/demangledname.h"

namespace zel::config {

Inspection::LockSetup::LockSetup(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

Inspection::ShortMenu::ShortMenu(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

Inspection::Inspection(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mLockSetup(new LockSetup(this, QStringLiteral("lockSetup")))
    , mShortMenu(new ShortMenu(this, QStringLiteral("shortMenu")))
{
}

Inspection::~Inspection() = default;

QString Inspection::className() const
{
    return staticClassName();
}

QString Inspection::classTag() const
{
    return staticClassTag();
}

const QString& Inspection::staticClassName()
{
    static const QString name = demangledName<Inspection>();
    return name;
}

const QString& Inspection::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
