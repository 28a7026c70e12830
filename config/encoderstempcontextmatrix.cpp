/*
 * Supplies an encoder context matrix that shifts by a fixed x and y for as long as its
 * configuration exists.
 */
#include "config/encoderstempcontextmatrix.h"

#include "config/config.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::TempContextMatrix::TempContextMatrix(Config* config, double x, double y)
    : EncodersConfig::ContextMatrix(nullptr, QStringLiteral("tempContextMatrix"))
    , mConfig(config)
    , mX(x)
    , mY(y)
{
    // The cached translation must not outlive the configuration: the next
    // mapping recomputes it as the identity.
    if (config)
        QObject::connect(config, &QObject::destroyed, this, [this] { setDirty(true); });
}

EncodersConfig::TempContextMatrix::~TempContextMatrix() = default;

const ConfigContext* EncodersConfig::TempContextMatrix::contextConfig() const
{
    // The QPointer reads as null once the configuration is destroyed, so callers must expect null
    // here.
    return mConfig.data();
}

bool EncodersConfig::TempContextMatrix::recalculate() const
{
    // The explicit Matrix4d gives both branches one type, since Identity() alone is an Eigen
    // expression.
    storedValue() = mConfig ? translation(mX, mY, 0.0) : Eigen::Matrix4d(Eigen::Matrix4d::Identity());
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::TempContextMatrix, EncodersConfig::ContextMatrix)

} // namespace zel::config
