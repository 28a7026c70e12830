#include "config/scans/scan.h"

#include "ylib/demangledname.h"

namespace zel::config {

using param::LeafT;

Scan::Scan(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mVelocity(new LeafT<datatype::Velocity>(this, QStringLiteral("velocity")))
    , mStartPath(new LeafT<datatype::TravelLength>(this, QStringLiteral("startPath")))
    , mRangePath(new LeafT<datatype::TravelLength>(this, QStringLiteral("rangePath"), 50.0))
    , mStopPath(new LeafT<datatype::TravelLength>(this, QStringLiteral("stopPath"), 50.0))
    , mType(new LeafT<enums::Scan::Type::Value>(this, QStringLiteral("type"), enums::Scan::Type::Sectorial))
    , mBeamQty(new LeafT<BaseType<unsigned int>>(this, QStringLiteral("beamQty"), 1u))
    , mBucketsPerBeam(new LeafT<BaseType<unsigned int>>(this, QStringLiteral("bucketsPerBeam"), 0u))
    , mSignalReprocessingQty(new LeafT<BaseType<unsigned int>>(this, QStringLiteral("signalReprocessingQty"), 1u))
    , mSignalRectification(new LeafT<enums::Scan::SignalRectification::Value>(
          this, QStringLiteral("signalRectification"), enums::Scan::SignalRectification::Full))
    , mDataSize(new LeafT<datatype::DataSize>(this, QStringLiteral("dataSize")))
    , mDuration(new LeafT<datatype::Lapse>(this, QStringLiteral("duration")))
{
}

Scan::~Scan() = default;

QString Scan::className() const
{
    return staticClassName();
}

QString Scan::classTag() const
{
    return staticClassTag();
}

const QString& Scan::staticClassName()
{
    static const QString name = demangledName<Scan>();
    return name;
}

const QString& Scan::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
