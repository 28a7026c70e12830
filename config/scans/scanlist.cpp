#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"

#include "ylib/demangledname.h"

namespace zel::config {

ScanList::ScanList(param::Param* parent, const QString& name)
    : param::ParamListT<Scan>(parent, name)
{
}

ScanList::~ScanList() = default;

QString ScanList::defaultItemClassName() const
{
    return SScan::staticClassName();
}

QString ScanList::className() const
{
    return staticClassName();
}

QString ScanList::classTag() const
{
    return staticClassTag();
}

const QString& ScanList::staticClassName()
{
    static const QString name = demangledName<ScanList>();
    return name;
}

const QString& ScanList::staticClassTag()
{
    static const QString tag = param::ParamListT<Scan>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
