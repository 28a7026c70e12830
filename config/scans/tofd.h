#pragma once

#include "config/scans/scan.h"

// The time-of-flight-diffraction scan, with the numbers the TOFD depth axes
// read.

namespace zel::config {

class TOFD : public Scan
{
public:
    TOFD(param::Param* parent, const QString& name);
    ~TOFD() override;

    param::LeafT<datatype::Lapse>* startTime() const { return mStartTime; }
    param::LeafT<datatype::Lapse>* rangeTime() const { return mRangeTime; }
    param::LeafT<datatype::Lapse>* lateralWavePosition() const { return mLateralWavePosition; }
    param::LeafT<datatype::Lapse>* theoreticalTimeLateralWave() const { return mTheoreticalTimeLateralWave; }
    param::LeafT<datatype::Length>* probeCenterSpacing() const { return mProbeCenterSpacing; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<datatype::Lapse>* mStartTime;
    param::LeafT<datatype::Lapse>* mRangeTime;
    param::LeafT<datatype::Lapse>* mLateralWavePosition;
    param::LeafT<datatype::Lapse>* mTheoreticalTimeLateralWave;
    param::LeafT<datatype::Length>* mProbeCenterSpacing;
};

} // namespace zel::config
