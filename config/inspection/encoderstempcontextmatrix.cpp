#include "config/inspection/encoderstempcontextmatrix.h"

#include "config/config.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::TempContextMatrix::TempContextMatrix(Config* config, double x, double y)
    : EncodersConfig::ContextMatrix(nullptr, QStringLiteral("tempContextMatrix"))
    , mConfig(config)
    , mX(x)
    , mY(y)
{
}

EncodersConfig::TempContextMatrix::~TempContextMatrix() = default;

Config* EncodersConfig::TempContextMatrix::contextConfig() const
{
    return mConfig.data();
}

bool EncodersConfig::TempContextMatrix::recalculate() const
{
    storedValue() = mConfig ? translation(mX, mY, 0.0) : Eigen::Matrix4d(Eigen::Matrix4d::Identity());
    return true;
}

QString EncodersConfig::TempContextMatrix::className() const
{
    return staticClassName();
}

QString EncodersConfig::TempContextMatrix::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::TempContextMatrix::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::TempContextMatrix>();
    return name;
}

const QString& EncodersConfig::TempContextMatrix::staticClassTag()
{
    static const QString tag = EncodersConfig::ContextMatrix::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
