#pragma once

#include "config/geometry/wedge.h"

// The leaves of a wedge that carry behaviour of their own: Snell's law
// between the refracted and the cut angle, the critical angles, the limits
// that follow the contact surface, the x offset of a single-element wedge,
// and the wedge's centre and matrices. The widget flags a class fixes are
// answered by the class, so that an extended document cannot replace them.

namespace zel::config {

class Wedge::Type : public WedgeGroup::LeafType
{
public:
    Type(Wedge* wedge, const QString& name);
    enums::Wedge::Type::Value defaultValue() const override { return enums::Wedge::Type::Angular; }
    // "None" is invalid under a probe that a TOFD scan selects.
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Wedge::Manufacturer : public param::LeafInput<BaseType<QString>>
{
public:
    Manufacturer(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    BaseType<QString> defaultValue() const override { return QStringLiteral("Orvane"); }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Wedge::Model : public param::LeafInput<BaseType<QString>>
{
public:
    Model(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Wedge::Serial : public param::LeafInput<BaseType<QString>>
{
public:
    Serial(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    BaseType<QString> defaultValue() const override { return QString(); }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Wedge::LWVelocity : public param::LeafInput<datatype::Velocity>
{
public:
    LWVelocity(Wedge* wedge, const QString& name);
    datatype::Velocity defaultValue() const override { return 2.33; }
    datatype::Velocity min() const override { return 1.0; }
    datatype::Velocity max() const override { return 7.0; }
    datatype::Velocity step() const override { return 0.01; }
    int precision() const override { return 3; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Shear waves only on an angular wedge; a replacement document leaves it out.
class Wedge::WaveMode : public param::LeafInput<enums::WaveMode::Value>
{
public:
    WaveMode(Wedge* wedge, const QString& name, int initial);
    QDomElement saveXml(param::ParamDoc& doc) const override;
    bool isApplicable(const Param* child = nullptr) const override;
    enums::WaveMode::Value defaultValue() const override;
    bool isValidValue(const enums::WaveMode::Value& value) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

// The beam angle in the part; on a single-element probe setting it cuts the
// wedge by Snell's law, and the cut angle moving sets it back.
class Wedge::RefractedAngle : public param::LeafRTInput<datatype::Angle>
{
public:
    RefractedAngle(Wedge* wedge, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    bool setValue(const datatype::Angle& value) override;
    datatype::Angle defaultValue() const override { return 45.0; }
    datatype::Angle min() const override { return 0.0; }
    datatype::Angle max() const override { return 89.0; }
    datatype::Angle step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
    bool mBusy = false;
};

// The angle beyond which the part's wave of one mode is no longer refracted
// into it; 90 when the part is not faster than the wedge.
class Wedge::CriticalAngle : public param::LeafOutput<datatype::Angle>
{
public:
    CriticalAngle(Wedge* wedge, const QString& name, bool shear);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Wedge* mWedge;
    bool mShear;
};

class Wedge::ContactSurface : public param::LeafInput<enums::Wedge::ContactSurface::Value>
{
public:
    ContactSurface(Wedge* wedge, const QString& name);
    bool isUiEnabled() const override;
    bool isValidValue(const enums::Wedge::ContactSurface::Value& value) const override;
    // Tests of the stored value.
    int stored() const { return mValue.toInt(); }
    bool isPlanar() const { return stored() == 0; }
    bool isConvex() const { return stored() == 3 || stored() == 4; }
    bool isConcave() const { return stored() == 1 || stored() == 2; }
    bool isAxial() const { return stored() == 1 || stored() == 3; }
    bool isCircumferential() const { return stored() == 2 || stored() == 4; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

// The curvature of a curved contact surface, within 0.7 to 1.1 times the
// part radius it sits on (the inner radius for a convex surface).
class Wedge::Radius : public param::LeafInput<datatype::Length>
{
public:
    Radius(Wedge* wedge, const QString& name);
    bool isShown() const override;
    bool isUiEnabled() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    datatype::Length defaultValue() const override { return 100.0; }
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override { return 0.1; }
    // The part radius the surface sits on; 0 for a planar surface.
    double matchingPartRadius() const;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

class Wedge::Height : public param::LeafInput<datatype::Length>
{
public:
    Height(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    QString uiNameShort() const override;
    datatype::Length defaultValue() const override { return 26.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 500.0; }
    datatype::Length step() const override { return 0.1; }
    QString helpFile() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

class Wedge::Width : public param::LeafInput<datatype::Length>
{
public:
    Width(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    bool isShown() const override;
    datatype::Length defaultValue() const override { return 29.2; }
    datatype::Length max() const override { return 500.0; }
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

class Wedge::Length : public param::LeafInput<datatype::Length>
{
public:
    Length(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    bool isShown() const override;
    datatype::Length defaultValue() const override { return 52.3; }
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

class Wedge::BackHeight : public param::LeafInput<datatype::Length>
{
public:
    BackHeight(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    datatype::Length defaultValue() const override { return 4.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 500.0; }
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// On a single-element probe bounded by the critical angle of the wave mode,
// so that the refracted angle always has a value.
class Wedge::CutAngleInput : public param::LeafInput<datatype::Angle>
{
public:
    CutAngleInput(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    bool isShown() const override;
    datatype::Angle defaultValue() const override { return 35.0; }
    datatype::Angle min() const override;
    datatype::Angle max() const override;
    datatype::Angle step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

class Wedge::RoofAngle : public param::LeafInput<datatype::Angle>
{
public:
    RoofAngle(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    datatype::Angle defaultValue() const override { return 0.0; }
    datatype::Angle min() const override { return -45.0; }
    datatype::Angle max() const override { return 45.0; }
    datatype::Angle step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Centres the probe's element row across a wedge whose dimensions follow
// the probe.
class Wedge::ProbeSideDistance : public param::LeafInput<datatype::Length>
{
public:
    ProbeSideDistance(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    void notifyDependencyAffected(const Param* dependency) override;
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return -500.0; }
    datatype::Length max() const override { return 500.0; }
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

// The distance from the exit point to the wedge front of a single-element
// wedge: entering it sizes a wedge that follows the probe and moves the
// probe along the wedge; moving the probe changes it.
class Wedge::XOffset : public param::LeafRTInput<datatype::Length>
{
public:
    XOffset(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    void notifyDependencyAffected(const Param* dependency) override;
    bool setValue(const datatype::Length& value) override;
    datatype::Length defaultValue() const override { return 10.0; }
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    // The offset at which the wedge's dimensions put the probe centre.
    double offsetOfProbeCentre() const;
    Wedge* mWedge;
    bool mBusy = false;
};

class Wedge::ProbeInset : public param::LeafInput<datatype::Length>
{
public:
    ProbeInset(Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 100.0; }
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The wedge centre on the contact surface: the pivot of the placement.
class Wedge::Center : public param::LeafOutput<datatype::Point3d>
{
public:
    Center(Wedge* wedge, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Wedge* mWedge;
};

// From wedge coordinates to coordinates centred on the wedge centre.
class Wedge::Matrix : public param::Transform
{
public:
    Matrix(Wedge* wedge, const QString& name);
    bool recalculate() const override;
    const param::Transform* parentTransform(const param::Transform* reference) const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

// From probe coordinates to wedge coordinates: the seat, the cut and roof
// angles and the probe's place on the wedge.
class Wedge::ProbeMatrix : public param::Transform
{
public:
    ProbeMatrix(Wedge* wedge, const QString& name);
    bool recalculate() const override;
    const param::Transform* parentTransform(const param::Transform* reference) const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Wedge* mWedge;
};

class Wedge::ProbeCenter : public param::LeafOutput<datatype::Point3d>
{
public:
    ProbeCenter(Wedge* wedge, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Wedge* mWedge;
};

} // namespace zel::config

namespace zel {

// The wedge's dimensions are the inspector's (true) or follow the probe.
class CustomizeWedgeInput : public param::LeafInput<BaseType<bool>>
{
public:
    CustomizeWedgeInput(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// A phased-array probe's wedge is always described in full.
class CustomizeWedgeOutput : public param::LeafOutput<BaseType<bool>>
{
public:
    CustomizeWedgeOutput(param::Param* parent, const QString& name);
    bool isShown() const override { return false; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// From the back of the wedge to the centre of the probe's aperture.
class ProbeCenterFromBack : public param::LeafInput<datatype::Length>
{
public:
    ProbeCenterFromBack(config::Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    bool isShown() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 500.0; }
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    config::Wedge* mWedge;
};

// From the back of the wedge to the probe's first element edge, computed
// from the centre distance; entering it writes the centre distance.
class ProbeBackDistance : public param::LeafOutput<datatype::Length>
{
public:
    ProbeBackDistance(config::Wedge* wedge, const QString& name);
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
    bool isShown() const override;
    bool isUiEnabled() const override { return true; }
    bool setValue(const datatype::Length& value) override;
    datatype::Length defaultValue() const override { return 1.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 500.0; }
    datatype::Length step() const override { return 0.1; }
    // The offset from the probe's reference edge to its aperture centre.
    static double apertureCentre(const config::Probe* probe);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    config::Wedge* mWedge;
};

} // namespace zel
