#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/transform.h"

#include <QPointF>

#include <array>

// Where a probe, seated on its wedge, stands on the part and how it is
// turned: the inspector's offsets and rotation, the translation and tilt that
// follow a pipe's surface, and the rotation and translation matrices of the
// placement chain. A probe may follow another one (its master) at a spacing,
// facing it or beside it.

namespace zel::config {

class Probe;

class WedgePosition : public param::Param
{
public:
    class MasterProbeName;
    class SlavePositionMode;
    class ProbeCenterSpacing;
    class IndexOffset;
    class ScanOffset;
    class TranslateX;
    class TranslateY;
    class TranslateZ;
    class RotationX;
    class RotationY;
    class RotationZ;
    class MatrixTranslate;
    class MatrixRot;

    WedgePosition(param::Param* parent, const QString& name);
    ~WedgePosition() override;

    Probe* probe() const { return mProbe; }
    MasterProbeName* masterProbeName() const { return mMasterProbeName; }
    SlavePositionMode* slavePositionMode() const { return mSlavePositionMode; }
    ProbeCenterSpacing* probeCenterSpacing() const { return mProbeCenterSpacing; }
    IndexOffset* indexOffset() const { return mIndexOffset; }
    ScanOffset* scanOffset() const { return mScanOffset; }
    TranslateX* translateX() const { return mTranslateX; }
    TranslateY* translateY() const { return mTranslateY; }
    TranslateZ* translateZ() const { return mTranslateZ; }
    RotationX* rotationX() const { return mRotationX; }
    RotationY* rotationY() const { return mRotationY; }
    RotationZ* rotationZ() const { return mRotationZ; }
    MatrixTranslate* translate() const { return mTranslate; }
    MatrixRot* rotate() const { return mRotate; }
    // The six leaves that follow the wedge's contact surface.
    std::array<param::Param*, 6> placementLeaves() const;

    // The master probe's position, or null without a master.
    WedgePosition* masterPosition() const;
    bool hasMaster() const;
    // Where this probe stands at `spacing` from its master, and how it turns.
    QPointF slavePosition(double spacing) const;
    double slaveRotationZ() const;

    // What the placement reads of the part and the wedge, under the lock.
    struct Surface
    {
        bool pipe = false;
        bool outside = false;
        bool axialWeld = false;
        int contact = 0;
        bool convex = false;
        bool axialContact = false;
        bool circumferentialContact = false;
        double thickness = 0;
        // The radius of the surface the wedge sits on.
        double radius = 0;
        bool match() const { return axialWeld == axialContact; }
    };
    Surface surface() const;

    void loadXml(const QDomElement& element) override;
    int checkValue(QString& reason) const override;
    param::TransformStack transform(const param::Transform* reference) const override;
    unsigned xmlVersion() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY

private:
    Probe* mProbe = nullptr;
    MasterProbeName* mMasterProbeName = nullptr;
    SlavePositionMode* mSlavePositionMode = nullptr;
    ProbeCenterSpacing* mProbeCenterSpacing = nullptr;
    IndexOffset* mIndexOffset = nullptr;
    ScanOffset* mScanOffset = nullptr;
    TranslateX* mTranslateX = nullptr;
    TranslateY* mTranslateY = nullptr;
    TranslateZ* mTranslateZ = nullptr;
    RotationX* mRotationX = nullptr;
    RotationY* mRotationY = nullptr;
    RotationZ* mRotationZ = nullptr;
    MatrixTranslate* mTranslate = nullptr;
    MatrixRot* mRotate = nullptr;
};

} // namespace zel::config
