#pragma once

#include "config/scans/scanmono.h"

// The time-of-flight-diffraction scan, with the numbers the TOFD depth axes
// read.

namespace zel::config {

class TOFD : public ScanMono
{
public:
    TOFD(param::Param* parent, const QString& name);
    ~TOFD() override;
    enums::Scan::Type::Value classEnum() const override { return enums::Scan::Type::TOFD; }

    param::LeafT<datatype::Lapse>* startTime() const { return mStartTime; }
    param::LeafT<datatype::Lapse>* rangeTime() const { return mRangeTime; }
    param::LeafT<datatype::Lapse>* lateralWavePosition() const { return mLateralWavePosition; }
    param::LeafT<datatype::Lapse>* theoreticalTimeLateralWave() const { return mTheoreticalTimeLateralWave; }
    param::LeafT<datatype::Length>* probeCenterSpacing() const { return mProbeCenterSpacing; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafT<datatype::Lapse>* mStartTime;
    param::LeafT<datatype::Lapse>* mRangeTime;
    param::LeafT<datatype::Lapse>* mLateralWavePosition;
    param::LeafT<datatype::Lapse>* mTheoreticalTimeLateralWave;
    param::LeafT<datatype::Length>* mProbeCenterSpacing;
};

} // namespace zel::config
