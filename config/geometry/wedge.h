#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafref.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/polymorphicparamgroup.h"
#include "paramsys/transform.h"

// The wedge under a probe, the one item of the probe's holder "wedge": its
// acoustic angles, block dimensions and contact surface, where the probe sits
// on it, the two matrices of the placement chain and the calculator's wedge
// record. Its kind (angular, flat, none) follows "type"; changing it
// replaces the wedge in its holder.

namespace zel {
class CustomizeWedgeInput;
class CustomizeWedgeOutput;
class ProbeCenterFromBack;
class ProbeBackDistance;
namespace flc {
struct WedgeInput;
}
} // namespace zel

namespace zel::config {

class Part;
class Probe;
class WedgePosition;

using WedgeGroup = param::PolymorphicParamGroup<enums::Wedge::Type::Value>;

// The curvature height of a contact surface under a block of the given
// length and width: 0 when planar, negative when concave.
double contactSagitta(int contactSurface, double radius, double length, double width);

class Wedge : public WedgeGroup
{
public:
    class Type;
    class Manufacturer;
    class Model;
    class Serial;
    class LWVelocity;
    class WaveMode;
    class RefractedAngle;
    class CriticalAngle;
    class ContactSurface;
    class Radius;
    class Height;
    class Width;
    class Length;
    class BackHeight;
    class CutAngleInput;
    class RoofAngle;
    class ProbeSideDistance;
    class XOffset;
    class ProbeInset;
    class Center;
    class Matrix;
    class ProbeMatrix;
    class ProbeCenter;

    // `type` is the kind being built; it only chooses the initial wave mode.
    Wedge(param::Param* parent, const QString& name, int type = enums::Wedge::Type::None);
    ~Wedge() override;

    Probe* probe() const { return mProbe; }
    WedgePosition* wedgePosition() const { return mWedgePos; }
    bool isMonoProbe() const;
    Part* part() const;

    Type* wedgeType() const { return mType; }
    Manufacturer* manufacturer() const { return mManufacturer; }
    Model* model() const { return mModel; }
    Serial* serial() const { return mSerial; }
    // An input on a single-element probe, always true on a phased array.
    param::LeafT<BaseType<bool>>* customizeWedge() const { return mCustomizeWedge; }
    bool isCustomized() const;
    LWVelocity* lwVelocity() const { return mLwVelocity; }
    WaveMode* waveMode() const { return mWaveMode; }
    RefractedAngle* refractedAngle() const { return mRefractedAngle; }
    CriticalAngle* criticalAngleLw() const { return mCriticalAngleLw; }
    CriticalAngle* criticalAngleSw() const { return mCriticalAngleSw; }
    ContactSurface* contactSurface() const { return mContactSurface; }
    Radius* radius() const { return mRadius; }
    Height* height() const { return mHeight; }
    Width* width() const { return mWidth; }
    Length* length() const { return mLength; }
    BackHeight* backHeight() const { return mBackHeight; }
    CutAngleInput* cutAngle() const { return mCutAngle; }
    RoofAngle* roofAngle() const { return mRoofAngle; }
    ProbeCenterFromBack* probeCenterFromBack() const { return mProbeCenterFromBack; }
    ProbeBackDistance* probeBackDistance() const { return mProbeBackDistance; }
    ProbeSideDistance* probeSideDistance() const { return mProbeSideDistance; }
    XOffset* xOffset() const { return mXOffset; }
    ProbeInset* probeInset() const { return mProbeInset; }
    Center* centerPrivate() const { return mCenterPrivate; }
    Matrix* matrix() const { return mMatrix; }
    param::LeafRef<datatype::Point3d>* center() const { return mCenter; }
    ProbeMatrix* matrixProbeTranslate() const { return mMatrixProbeTranslate; }
    ProbeCenter* probeCenter() const { return mProbeCenter; }

    // The kind's value: 1 angular, 2 flat, 0 none, 3 for the plain class.
    int classType() const { return classEnum().toInt(); }
    // The centre before the contact-surface correction; false on the plain class.
    virtual bool computeCenter(datatype::Point3d& out) const;
    // The wedge section of the calculator's record; false, with the fields
    // written so far kept, when a source leaf is invalid.
    virtual bool fillFlcRecord(flc::WedgeInput& record) const;
    virtual bool isXmlVersion(unsigned version) const { return version == xmlVersion(); }
    bool fillFlcWedge(flc::WedgeInput& record) const { return fillFlcRecord(record); }

    // The three values that Snell's law ties: the part velocity of the
    // current wave mode, and the stored wedge velocity.
    double partVelocityOfWaveMode() const;

    QString uiNameShort() const override;
    // A single-element probe's wedge that is not customized also keeps the
    // sizes it follows (width, heights): they apply to no page, yet an
    // entered x offset or the probe gave them, and a reopened file must
    // show the same wedge.
    QDomElement saveXml(param::ParamDoc& doc) const override;
    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    param::TransformStack transform(const param::Transform* reference) const override;
    unsigned xmlVersion() const override { return 3; }
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The kinds' closing step: "type" recalculates to the kind.
    void announceClass();

private:
    QList<param::LeafT<datatype::Length>*> followedSizes() const;
    bool keepsFollowedSizes() const;
    Probe* mProbe = nullptr;
    WedgePosition* mWedgePos = nullptr;
    param::ParamList::LeafIndex* mIndex = nullptr;
    Type* mType = nullptr;
    Manufacturer* mManufacturer = nullptr;
    Model* mModel = nullptr;
    Serial* mSerial = nullptr;
    param::LeafT<BaseType<bool>>* mCustomizeWedge = nullptr;
    LWVelocity* mLwVelocity = nullptr;
    WaveMode* mWaveMode = nullptr;
    RefractedAngle* mRefractedAngle = nullptr;
    CriticalAngle* mCriticalAngleLw = nullptr;
    CriticalAngle* mCriticalAngleSw = nullptr;
    ContactSurface* mContactSurface = nullptr;
    Radius* mRadius = nullptr;
    Height* mHeight = nullptr;
    Width* mWidth = nullptr;
    Length* mLength = nullptr;
    BackHeight* mBackHeight = nullptr;
    CutAngleInput* mCutAngle = nullptr;
    RoofAngle* mRoofAngle = nullptr;
    ProbeCenterFromBack* mProbeCenterFromBack = nullptr;
    ProbeBackDistance* mProbeBackDistance = nullptr;
    ProbeSideDistance* mProbeSideDistance = nullptr;
    XOffset* mXOffset = nullptr;
    ProbeInset* mProbeInset = nullptr;
    Center* mCenterPrivate = nullptr;
    Matrix* mMatrix = nullptr;
    param::LeafRef<datatype::Point3d>* mCenter = nullptr;
    ProbeMatrix* mMatrixProbeTranslate = nullptr;
    ProbeCenter* mProbeCenter = nullptr;
};

} // namespace zel::config
