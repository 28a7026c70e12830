#pragma once

#include "paramsys/leaft.h"

// One scan of a configuration, with the sound velocity it uses, and its
// time-of-flight-diffraction kind with the numbers the TOFD depth axes read.
// (The scan model grows with its own subsystem; these are the parameters that
// are already read.)

namespace zel::config {

class Scan : public param::Param
{
public:
    Scan(param::Param* parent, const QString& name);
    ~Scan() override;

    param::LeafT<datatype::Velocity>* velocity() const { return mVelocity; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<datatype::Velocity>* mVelocity;
};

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
