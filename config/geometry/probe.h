#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/leafoutput.h"
#include "paramsys/paramlistt.h"
#include "paramsys/polymorphicparamgroup.h"

#include <QPointer>

// One ultrasonic probe of a configuration, an item of its "probes" list: its
// identity, element geometry, pulse, connector and active elements, its wedge
// and wedge position. Its concrete class (linear or matrix phased array,
// rectangular or round single element) follows the user type; changing it
// replaces the probe in its list under the same name.

namespace zel {
class PulseType;
class FlcProbeWedge3D;
namespace flc {
struct ProbeInput;
}
} // namespace zel

namespace zel::config {

class ProbeList;
class Wedge;
class WedgePosition;

using ProbeGroup = param::PolymorphicParamGroup<enums::Probe::Class::Value>;

class Probe : public ProbeGroup
{
public:
    class Frequency;
    class PulseWidth;
    class ElementSizeDim1;
    class ElementSizeDim2;
    class ElementOffset;
    class ElementOffsetDim1;
    class ElementOffsetDim2;
    class ElementPitch;
    class ElementPitchDim1;
    class ElementPitchDim2;
    class NbElementsDim;
    class NbElementsDim1;
    class NbElementsDim2;
    class NbElements;
    class FirstElement;
    class Extent;
    class Width;
    class Length;
    class Manufacturer;
    class Model;
    class Serial;
    class LastCalibration;
    class ElementLayout;
    class Name;
    class UserType;
    class Connector;
    class ElementActMask;
    class ItemSelection;

    // The most elements a phased-array connector, a mask and the calculator hold.
    static constexpr int MaxElements = 128;

    ~Probe() override = 0;

    // The plain probe's own value, "Probe"; each probe class answers its own.
    enums::Probe::Class::Value classEnum() const override { return enums::Probe::Class::Probe; }

    bool isMonoFlag() const { return mMono; }

    // The mounted wedge; severity 4 when the holder is empty.
    Wedge* wedge() const;
    param::ParamListT<Wedge>* wedgeHolder() const { return mWedgeHolder; }
    WedgePosition* wedgePos() const { return mWedgePos; }
    ProbeList* probeList() const;
    param::ParamList::LeafIndex* index() const { return mIndex; }

    param::LeafInput<BaseType<bool>>* isMonoDualCrystal() const { return mIsMonoDualCrystal; }
    param::LeafInput<enums::Probe::Shape::Value>* shape() const { return mShape; }
    UserType* userType() const { return mUserType; }
    Connector* connector() const { return mConnector; }
    param::LeafInput<BaseType<QString>>* manufacturer() const { return mManufacturer; }
    Frequency* frequency() const { return mFrequency; }
    param::LeafInput<BaseType<QString>>* model() const { return mModel; }
    param::LeafInput<BaseType<QString>>* serial() const { return mSerial; }
    param::LeafInput<BaseType<QString>>* lastCalibration() const { return mLastCalibration; }
    PulseType* pulseType() const { return mPulseType; }
    PulseWidth* pulseWidth() const { return mPulseWidth; }
    ElementSizeDim1* elementSizeDim1() const { return mElementSizeDim1; }
    ElementSizeDim2* elementSizeDim2() const { return mElementSizeDim2; }
    ElementOffset* elementOffsetDim1() const { return mElementOffsetDim1; }
    ElementOffset* elementOffsetDim2() const { return mElementOffsetDim2; }
    ElementPitch* elementPitchDim1() const { return mElementPitchDim1; }
    ElementPitch* elementPitchDim2() const { return mElementPitchDim2; }
    NbElementsDim* nbElementsDim1() const { return mNbElementsDim1; }
    NbElementsDim* nbElementsDim2() const { return mNbElementsDim2; }
    NbElements* nbElements() const { return mNbElements; }
    FirstElement* firstElement() const { return mFirstElement; }
    Extent* width() const { return mWidth; }
    Extent* length() const { return mLength; }
    ElementLayout* elementLayout() const { return mElementLayout; }
    ElementActMask* elementActMask() const { return mElementActMask; }
    FlcProbeWedge3D* flcProbeWedge3D() const { return mFlcProbeWedge3D; }
    Name* name() const { return mName; }

    // The calculator's description of this probe; false, leaving `record`
    // untouched, while a geometry leaf is invalid.
    virtual bool fillFlcProbe(flc::ProbeInput& record) const;
    // Whether a stored version is this class's own; the virtual order after
    // fillFlcProbe is part of the class's interface.
    virtual bool isXmlVersion(unsigned version) const { return version == xmlVersion(); }
    virtual bool isMono() const { return false; }
    // The placement chain of the probe's frame: its seat on the wedge, the
    // wedge, the wedge position and the encoders.
    param::TransformStack transform(const param::Transform* reference) const override;

    QString uiNameShort() const override;
    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    int checkValue(QString& reason) const override;
    unsigned xmlVersion() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    Probe(param::Param* parent, const QString& name, bool mono);
    // The closing step of every class constructor: "type" follows the class.
    void announceClass();

private:
    const bool mMono;
    param::ParamList::LeafIndex* mIndex = nullptr;
    ProbeGroup::LeafType* mType = nullptr;
    param::LeafInput<BaseType<bool>>* mIsMonoDualCrystal = nullptr;
    param::LeafInput<enums::Probe::Shape::Value>* mShape = nullptr;
    UserType* mUserType = nullptr;
    Connector* mConnector = nullptr;
    param::LeafInput<BaseType<QString>>* mManufacturer = nullptr;
    Frequency* mFrequency = nullptr;
    param::LeafInput<BaseType<QString>>* mModel = nullptr;
    param::LeafInput<BaseType<QString>>* mSerial = nullptr;
    param::LeafInput<BaseType<QString>>* mLastCalibration = nullptr;
    PulseType* mPulseType = nullptr;
    PulseWidth* mPulseWidth = nullptr;
    ElementSizeDim1* mElementSizeDim1 = nullptr;
    ElementSizeDim2* mElementSizeDim2 = nullptr;
    ElementOffset* mElementOffsetDim1 = nullptr;
    ElementOffset* mElementOffsetDim2 = nullptr;
    ElementPitch* mElementPitchDim1 = nullptr;
    ElementPitch* mElementPitchDim2 = nullptr;
    NbElementsDim* mNbElementsDim1 = nullptr;
    NbElementsDim* mNbElementsDim2 = nullptr;
    NbElements* mNbElements = nullptr;
    FirstElement* mFirstElement = nullptr;
    Extent* mWidth = nullptr;
    Extent* mLength = nullptr;
    ElementLayout* mElementLayout = nullptr;
    ElementActMask* mElementActMask = nullptr;
    WedgePosition* mWedgePos = nullptr;
    FlcProbeWedge3D* mFlcProbeWedge3D = nullptr;
    Name* mName = nullptr;
    param::ParamListT<Wedge>* mWedgeHolder = nullptr;
};

} // namespace zel::config
