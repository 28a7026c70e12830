/*
 * Declares the leaves of a wedge position in two groups: inputs a user sets, built on LeafInput,
 * LeafRTInput or an item selection, and results worked out by a recalculate method, built on
 * LeafOutput or Transform. Leaves that need their neighbours reach them through the WedgePosition
 * pointer handed to their constructor. Where leaves behave alike, one base class does the work and
 * thin subclasses pass it an axis number or a flag.
 */
#pragma once

#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeposition.h"

#include "paramsys/leafoutput.h"
#include "paramsys/leafrtinput.h"

#include <optional>

// The leaves of a wedge position: the master selection and spacing, the
// offsets and rotation the inspector sets, and the translations, tilts and
// matrices computed from them.

namespace zel::config {

// The probe this one follows; empty for none. A master is followed by at
// most one probe, and a followed probe follows no other.
class WedgePosition::MasterProbeName : public Probe::ItemSelection
{
public:
    MasterProbeName(WedgePosition* position, const QString& name);
    QString uiNameShort() const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    bool isShown() const override;
    QString helpFile() const override;
    QString helpString() const override;
    int checkValue(QString& reason) const override;
    ChoiceList choices(bool validOnly) const override;
    bool isSelectableItem(const Probe* probe) const override { return acceptsProbe(probe); }
    // By the rule above, once B follows A, a third probe C can follow neither A, which already has
    // a follower, nor B, which is itself a follower, and A can follow nobody. isSelectableItem
    // forwards here, so the list on offer and other callers apply the same test.
    bool acceptsProbe(const Probe* candidate) const;
    ZEL_PARAM_CLASS_IDENTITY
private:
    WedgePosition* mPosition;
};

class WedgePosition::SlavePositionMode : public param::LeafInput<enums::Probe::SlavePositionMode::Value>
{
public:
    SlavePositionMode(WedgePosition* position, const QString& name);
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    // Hidden without condition, unlike the spacing and the offsets, whose visibility is worked out
    // in the source.
    bool isShown() const override { return false; }
    ZEL_PARAM_CLASS_IDENTITY
};

// The distance of a follower from its master. It is an input, yet it also overrides
// notifyDependencyAffected, so it takes part when something it depends on changes and not just
// when a user enters a number.
class WedgePosition::ProbeCenterSpacing : public param::LeafRTInput<datatype::Length>
{
public:
    ProbeCenterSpacing(WedgePosition* position, const QString& name);
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_LIVE_UPDATED; }
    bool isShown() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    bool setValue(const datatype::Length& value) override;
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override;
    datatype::Length step() const override { return 0.5; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    // Where a spacing puts the follower: its index and scan offsets, each
    // only where the spacing decides it; false where no place follows.
    struct Placement
    {
        // An empty optional means that the spacing does not decide this offset, which differs from
        // 0.0, a real position. Test each one before reading it.
        std::optional<double> index;
        std::optional<double> scan;
    };
    // The answer comes in two parts: the return value tells whether there is a place at all, and
    // `out` tells which offsets it fixes. A true result can still carry an empty offset, so
    // callers look at both.
    bool placementFor(double spacing, Placement& out) const;
    // Whether the follower stands where the spacing puts it.
    bool standsAt(double spacing) const;

    WedgePosition* mPosition;
    bool mBusy = false;
};

// The index or the scan offset (one class each, one behaviour).
class WedgePositionOffset : public param::LeafInput<datatype::Position>
{
public:
    // `index` selects the leaf that this object plays: true for IndexOffset, false for ScanOffset.
    WedgePositionOffset(WedgePosition* position, const QString& name, bool index);
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_LIVE_UPDATED; }
    bool isShown() const override;
    datatype::Position defaultValue() const override { return 0.0; }
    datatype::Position max() const override;
    datatype::Position min() const override;
    datatype::Position step() const override { return 0.5; }
protected:
    WedgePosition* mPosition;
    bool mIndex;
};

// Adds no behaviour; a type of its own gives the leaf its class identity and lets WedgePosition
// hand it out through a typed accessor.
class WedgePosition::IndexOffset : public WedgePositionOffset
{
public:
    IndexOffset(WedgePosition* position, const QString& name) : WedgePositionOffset(position, name, true) {}
    ZEL_PARAM_CLASS_IDENTITY
};

class WedgePosition::ScanOffset : public WedgePositionOffset
{
public:
    ScanOffset(WedgePosition* position, const QString& name) : WedgePositionOffset(position, name, false) {}
    ZEL_PARAM_CLASS_IDENTITY
};

// A computed translation (axis 0, 1, 2) or tilt (axis 3 about X, 4 about Y).
class WedgePositionPlacement : public param::LeafOutput<datatype::Position>
{
public:
    // The subclasses below pass 0, 1 and 2; the tilts about X and Y have their own base,
    // WedgePositionTilt.
    WedgePositionPlacement(WedgePosition* position, const QString& name, int axis);
    QString uiNameShort() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override;
    datatype::Position defaultValue() const override { return 0.0; }
    datatype::Position max() const override { return 1000.0; }
    datatype::Position min() const override { return -1000.0; }
    datatype::Position step() const override { return 0.5; }
protected:
    bool recalculate() override;
    WedgePosition* mPosition;
    int mAxis;
};

class WedgePosition::TranslateX : public WedgePositionPlacement
{
public:
    TranslateX(WedgePosition* position, const QString& name) : WedgePositionPlacement(position, name, 0) {}
    ZEL_PARAM_CLASS_IDENTITY
};
class WedgePosition::TranslateY : public WedgePositionPlacement
{
public:
    TranslateY(WedgePosition* position, const QString& name) : WedgePositionPlacement(position, name, 1) {}
    ZEL_PARAM_CLASS_IDENTITY
};
class WedgePosition::TranslateZ : public WedgePositionPlacement
{
public:
    TranslateZ(WedgePosition* position, const QString& name) : WedgePositionPlacement(position, name, 2) {}
    ZEL_PARAM_CLASS_IDENTITY
};

// Kept apart from WedgePositionPlacement because the value is an Angle there and a Position here
// would not do: the data type is a template argument of the leaf's base class.
class WedgePositionTilt : public param::LeafOutput<datatype::Angle>
{
public:
    WedgePositionTilt(WedgePosition* position, const QString& name, bool aboutY);
    QString uiNameShort() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override { return WP_LIVE_UPDATED; }
protected:
    bool recalculate() override;
    WedgePosition* mPosition;
    // False for RotationX, true for RotationY.
    bool mAboutY;
};

class WedgePosition::RotationX : public WedgePositionTilt
{
public:
    RotationX(WedgePosition* position, const QString& name) : WedgePositionTilt(position, name, false) {}
    ZEL_PARAM_CLASS_IDENTITY
};
class WedgePosition::RotationY : public WedgePositionTilt
{
public:
    RotationY(WedgePosition* position, const QString& name) : WedgePositionTilt(position, name, true) {}
    ZEL_PARAM_CLASS_IDENTITY
};

// The turn about the vertical axis: free on a plate, in quarter or half
// turns on a curved surface.
class WedgePosition::RotationZ : public param::LeafInput<datatype::Angle>
{
public:
    RotationZ(WedgePosition* position, const QString& name);
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_LIVE_UPDATED; }
    int precision() const override { return 1; }
    bool isShown() const override;
    datatype::Angle defaultValue() const override;
    datatype::Angle max() const override;
    datatype::Angle min() const override;
    datatype::Angle step() const override;
    // The default, the limits, the step and this test are overridden together because the turns
    // allowed depend on the surface. They have to agree: in quarter turns, a step of 90 leads from
    // 0 to 90, and this test must accept both.
    bool isValidValue(const datatype::Angle& value) const override;
    // The master's turn, stored as the follower takes it: past the setter.
    void follow(double degrees);
    ZEL_PARAM_CLASS_IDENTITY
private:
    WedgePosition* mPosition;
};

// Unlike the leaves above, this is a Transform whose recalculate is const, so it cannot assign
// ordinary members of this class.
class WedgePosition::MatrixTranslate : public param::Transform
{
public:
    MatrixTranslate(WedgePosition* position, const QString& name);
    bool recalculate() const override;
    const param::Transform* parentTransform(const param::Transform* reference) const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    WedgePosition* mPosition;
};

// Separate from the translation, with its own parentTransform, because the order in the chain
// matters. Turning the point (10, 0) by 90 degrees and then shifting it by 10 along X gives (10,
// 10); shifting first and then turning gives (0, 20).
class WedgePosition::MatrixRot : public param::Transform
{
public:
    MatrixRot(WedgePosition* position, const QString& name);
    bool recalculate() const override;
    const param::Transform* parentTransform(const param::Transform* reference) const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    WedgePosition* mPosition;
};

} // namespace zel::config
