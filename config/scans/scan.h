#pragma once

#include "paramsys/leaft.h"

// One scan of a configuration, with the sound velocity it uses and the window
// of sound path it acquires. (The scan model grows with its own subsystem;
// these are the parameters that are already read.)

namespace zel::config {

class Scan : public param::Param
{
public:
    Scan(param::Param* parent, const QString& name);
    ~Scan() override;

    param::LeafT<datatype::Velocity>* velocity() const { return mVelocity; }
    param::LeafT<datatype::TravelLength>* startPath() const { return mStartPath; }
    param::LeafT<datatype::TravelLength>* rangePath() const { return mRangePath; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<datatype::Velocity>* mVelocity;
    param::LeafT<datatype::TravelLength>* mStartPath;
    param::LeafT<datatype::TravelLength>* mRangePath;
};

} // namespace zel::config
