#include "config/configmatrix.h"

#include "ylib/demangledname.h"

namespace zel::config {

Config::Matrix::Matrix(param::Param* parent, const QString& name)
    : param::Transform(parent, name)
{
}

Config::Matrix::~Matrix() = default;

QString Config::Matrix::className() const
{
    return staticClassName();
}

QString Config::Matrix::classTag() const
{
    return staticClassTag();
}

const QString& Config::Matrix::staticClassName()
{
    static const QString name = demangledName<Config::Matrix>();
    return name;
}

const QString& Config::Matrix::staticClassTag()
{
    static const QString tag = param::Transform::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
