#pragma once

#include "paramsys/leafinput.h"

// Where a probe sits on the part. (The placement model comes with the wedge
// position; until then it holds the probe's rotation about Z, 90 degrees:
// the probe frame aligned with the part's.)

namespace zel::config {

class WedgePosition : public param::Param
{
public:
    class RotationZ : public param::LeafInput<datatype::Angle>
    {
    public:
        RotationZ(param::Param* parent, const QString& name);
        datatype::Angle defaultValue() const override { return 90.0; }
    };

    WedgePosition(param::Param* parent, const QString& name);
    ~WedgePosition() override;

    RotationZ* rotationZ() const { return mRotationZ; }

    unsigned xmlVersion() const override { return 2; }
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    RotationZ* mRotationZ;
};

} // namespace zel::config
