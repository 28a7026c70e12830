#pragma once

#include "session/views/viewoptions3dmodel.h"

#include "config/geometry/probeleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/leafinput.h"

// The option classes of a 3D view's option group: their texts, help pages,
// interface flags and limits, the rules that make the probe, scan and focal
// law applicable per display mode, and the half-skip count that every 3D
// view shares with the preference "halfSkip".

namespace zel::session {

namespace options3d {
using Flag = BaseType<bool>;
using Count = BaseType<unsigned int>;
template <class T> using Option = ViewOptions::LeafOption<T>;
} // namespace options3d

#define ZEL_VIEW3D_OPTION_COMMON(Class, BaseLeaf)                                                            \
public:                                                                                                      \
    using Base = BaseLeaf;                                                                                   \
    Class(param::Param* parent, const QString& name);                                                        \
    WidgetProps widgetProperties() const override;                                                           \
    ZEL_PARAM_VOCABULARY                                                                                     \
    ZEL_PARAM_CLASS_IDENTITY

#define ZEL_VIEW3D_FLAG(Class)                                                                               \
    class ViewOptions3dModel::Class : public options3d::Option<options3d::Flag>                              \
    {                                                                                                        \
        ZEL_VIEW3D_OPTION_COMMON(Class, options3d::Option<options3d::Flag>)                                  \
        options3d::Flag defaultValue() const override;                                                       \
    };

class ViewOptions3dModel::DisplayMode : public options3d::Option<enums::Model3D::DisplayMode::Value>
{
    ZEL_VIEW3D_OPTION_COMMON(DisplayMode, options3d::Option<enums::Model3D::DisplayMode::Value>)
};

class ViewOptions3dModel::ViewOrientation : public options3d::Option<enums::Model3D::ViewOrientation::Value>
{
    ZEL_VIEW3D_OPTION_COMMON(ViewOrientation, options3d::Option<enums::Model3D::ViewOrientation::Value>)
};

ZEL_VIEW3D_FLAG(PartDisplay)
ZEL_VIEW3D_FLAG(HazDisplay)
ZEL_VIEW3D_FLAG(WedgeDisplay)
ZEL_VIEW3D_FLAG(ElementDisplay)
ZEL_VIEW3D_FLAG(BeamDisplay)
ZEL_VIEW3D_FLAG(DimensionDisplay)

class ViewOptions3dModel::BeamDivergence
    : public options3d::Option<enums::Model3D::BeamDivergenceCoefficient::Value>
{
    ZEL_VIEW3D_OPTION_COMMON(BeamDivergence, options3d::Option<enums::Model3D::BeamDivergenceCoefficient::Value>)
};

// Shown in the interface only with a beam divergence other than "0 dB" (or
// while the divergence is switched off).
class ViewOptions3dModel::WindowDisplay : public options3d::Option<options3d::Flag>
{
    ZEL_VIEW3D_OPTION_COMMON(WindowDisplay, options3d::Option<options3d::Flag>)
    options3d::Flag defaultValue() const override;
    bool isUiEnabled() const override;
};

// Starts false; only a reset to the default gives true.
ZEL_VIEW3D_FLAG(WireDisplay)
ZEL_VIEW3D_FLAG(AxisDisplay)
ZEL_VIEW3D_FLAG(ScanAxisDisplay)

// The half-skips drawn, the same in every 3D view: a change goes to the
// preference "halfSkip", and a change of the preference comes back here.
class ViewOptions3dModel::OverlayNbSkips : public options3d::Option<options3d::Count>
{
    ZEL_VIEW3D_OPTION_COMMON(OverlayNbSkips, options3d::Option<options3d::Count>)
    using Base::setValue;
    bool setValue(const options3d::Count& value) override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    options3d::Count defaultValue() const override { return 1u; }
    options3d::Count min() const override { return 1u; }
    options3d::Count max() const override { return 50u; }
};

ZEL_VIEW3D_FLAG(LegendDisplay)
ZEL_VIEW3D_FLAG(PCSDisplay)

// The probe shown; falls back to the first probe when its probe goes.
class ViewOptions3dModel::ProbeSelection : public config::Probe::ItemSelection
{
public:
    using Base = config::Probe::ItemSelection;
    ProbeSelection(param::Param* parent, const QString& name);
    bool isApplicable(const param::Param* child = nullptr) const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    WidgetProps widgetProperties() const override;
    QString helpFile() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The scan shown; falls back to the first scan when its scan goes.
class ViewOptions3dModel::ScanSelection : public config::Scan::ItemSelection
{
public:
    using Base = config::Scan::ItemSelection;
    ScanSelection(param::Param* parent, const QString& name);
    bool isApplicable(const param::Param* child = nullptr) const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    WidgetProps widgetProperties() const override;
    QString helpFile() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The focal law shown, within the selected scan's beams.
class ViewOptions3dModel::BeamId : public options3d::Option<datatype::IntegerIndex>
{
    ZEL_VIEW3D_OPTION_COMMON(BeamId, options3d::Option<datatype::IntegerIndex>)
    ~BeamId() override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    datatype::IntegerIndex defaultValue() const override { return 0; }
    datatype::IntegerIndex min() const override { return 0; }
    datatype::IntegerIndex max() const override;
};

class ViewOptions3dModel::NearField : public options3d::Option<options3d::Flag>
{
    ZEL_VIEW3D_OPTION_COMMON(NearField, options3d::Option<options3d::Flag>)
    options3d::Flag defaultValue() const override;
    bool isUiEnabled() const override;
};

ZEL_VIEW3D_FLAG(Delay)
ZEL_VIEW3D_FLAG(StreamDirection)

#undef ZEL_VIEW3D_FLAG
#undef ZEL_VIEW3D_OPTION_COMMON

} // namespace zel::session
