#pragma once

#include "config/geometry/weldasymetricaldouble.h"

#include "paramsys/leafoutput.h"

// A weld with straight bevel faces: four independent bevels (top left, top
// right, bottom left, bottom right) rising from a root gap centred on the
// weld's centre line, each given by its width at the surface and its angle.
// From these and the part thickness come each bevel's height, the root face
// of each side and the groove width at both surfaces. The single and
// symmetrical V shapes derive from it and hide or tie bevels.

namespace zel::config {

class WeldAsymetricalDoubleV : public WeldAsymetricalDouble<WeldAsymetricalDoubleV>
{
public:
    class Bevel;

    WeldAsymetricalDoubleV(param::Param* parent, const QString& name);
    ~WeldAsymetricalDoubleV() override;

    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The copy of one bevel onto another, each through its ordinary setter.
    static void copyBevel(const Bevel* from, Bevel* to);
};

class WeldAsymetricalDoubleV::Bevel : public BevelBase
{
public:
    class Width;
    class Angle;
    class Height;

    Bevel(param::Param* parent, const QString& name, int location);
    ~Bevel() override;

    Width* width() const { return mWidth; }
    Angle* angle() const { return mAngle; }
    Height* height() const { return mHeight; }
    ZEL_PARAM_CLASS_IDENTITY

private:
    Width* mWidth;
    Angle* mAngle;
    Height* mHeight;
};

class WeldAsymetricalDoubleV::Bevel::Width : public param::LeafInput<datatype::Length>
{
public:
    Width(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 5.0; }
    // Half the root gap: the width at which the bevel has no height.
    datatype::Length min() const override;
    datatype::Length max() const override { return 10000.0; }
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    RootGap* mRootGap;
};

class WeldAsymetricalDoubleV::Bevel::Angle : public param::LeafInput<datatype::Angle>
{
public:
    Angle(param::Param* parent, const QString& name);
    datatype::Angle defaultValue() const override { return 45.0; }
    datatype::Angle min() const override { return 1.0; }
    datatype::Angle max() const override { return 89.0; }
    datatype::Angle step() const override { return 0.25; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleV::Bevel::Height : public param::LeafOutput<datatype::Length>
{
public:
    Height(param::Param* parent, const QString& name);
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Bevel* mBevel;
    RootGap* mRootGap;
};

extern template class WeldAsymetricalDouble<WeldAsymetricalDoubleV>;

} // namespace zel::config
