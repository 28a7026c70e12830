#include "config/scans/tofd.h"

#include "ylib/demangledname.h"

namespace zel::config {

using param::LeafT;

TOFD::TOFD(param::Param* parent, const QString& name)
    : Scan(parent, name)
    , mStartTime(new LeafT<datatype::Lapse>(this, QStringLiteral("startTime")))
    , mRangeTime(new LeafT<datatype::Lapse>(this, QStringLiteral("rangeTime")))
    , mLateralWavePosition(new LeafT<datatype::Lapse>(this, QStringLiteral("lateralWavePosition")))
    , mTheoreticalTimeLateralWave(new LeafT<datatype::Lapse>(this, QStringLiteral("theoreticalTimeLateralWave")))
    , mProbeCenterSpacing(new LeafT<datatype::Length>(this, QStringLiteral("probeCenterSpacing")))
{
}

TOFD::~TOFD() = default;

QString TOFD::className() const
{
    return staticClassName();
}

QString TOFD::classTag() const
{
    return staticClassTag();
}

const QString& TOFD::staticClassName()
{
    static const QString name = demangledName<TOFD>();
    return name;
}

const QString& TOFD::staticClassTag()
{
    static const QString tag = Scan::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
