#include "config/scans/tofd.h"

namespace zel::config {

using param::LeafT;

TOFD::TOFD(param::Param* parent, const QString& name)
    : ScanMono(parent, name)
    , mStartTime(new LeafT<datatype::Lapse>(this, QStringLiteral("startTime")))
    , mRangeTime(new LeafT<datatype::Lapse>(this, QStringLiteral("rangeTime")))
    , mLateralWavePosition(new LeafT<datatype::Lapse>(this, QStringLiteral("lateralWavePosition")))
    , mTheoreticalTimeLateralWave(
          new LeafT<datatype::Lapse>(this, QStringLiteral("theoreticalTimeLateralWave")))
    , mProbeCenterSpacing(new LeafT<datatype::Length>(this, QStringLiteral("probeCenterSpacing")))
{
    announceClass();
}

TOFD::~TOFD() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD, ScanMono)

} // namespace zel::config
