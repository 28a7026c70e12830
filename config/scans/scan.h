#pragma once

#include "paramsys/leaft.h"

// One scan of a configuration, with the sound velocity it uses and the window
// of sound path it acquires. (The scan model grows with its own subsystem;
// these are the parameters that are already read: the window, the kind, the
// beams, the samples per beam, the data size of one frame's share and the
// time the scan needs.)

namespace zel::config {

class Scan : public param::Param
{
public:
    Scan(param::Param* parent, const QString& name);
    ~Scan() override;

    param::LeafT<datatype::Velocity>* velocity() const { return mVelocity; }
    param::LeafT<datatype::TravelLength>* startPath() const { return mStartPath; }
    param::LeafT<datatype::TravelLength>* rangePath() const { return mRangePath; }
    param::LeafT<datatype::TravelLength>* stopPath() const { return mStopPath; }
    param::LeafT<enums::Scan::Type::Value>* scanType() const { return mType; }
    param::LeafT<BaseType<unsigned int>>* beamQty() const { return mBeamQty; }
    param::LeafT<BaseType<unsigned int>>* bucketsPerBeam() const { return mBucketsPerBeam; }
    param::LeafT<BaseType<unsigned int>>* signalReprocessingQty() const { return mSignalReprocessingQty; }
    param::LeafT<enums::Scan::SignalRectification::Value>* signalRectification() const { return mSignalRectification; }
    param::LeafT<datatype::DataSize>* dataSize() const { return mDataSize; }
    param::LeafT<datatype::Lapse>* duration() const { return mDuration; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<datatype::Velocity>* mVelocity;
    param::LeafT<datatype::TravelLength>* mStartPath;
    param::LeafT<datatype::TravelLength>* mRangePath;
    param::LeafT<datatype::TravelLength>* mStopPath;
    param::LeafT<enums::Scan::Type::Value>* mType;
    param::LeafT<BaseType<unsigned int>>* mBeamQty;
    param::LeafT<BaseType<unsigned int>>* mBucketsPerBeam;
    param::LeafT<BaseType<unsigned int>>* mSignalReprocessingQty;
    param::LeafT<enums::Scan::SignalRectification::Value>* mSignalRectification;
    param::LeafT<datatype::DataSize>* mDataSize;
    param::LeafT<datatype::Lapse>* mDuration;
};

} // namespace zel::config
