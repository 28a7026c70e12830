#pragma once

#include "config/geometry/weldasymetricaldouble.h"

#include "paramsys/leafoutput.h"

// A weld with curved bevel faces: four independent bevels (top left, top
// right, bottom left, bottom right) meeting at a root gap, each given by the
// radius of its curve, the height and X offsets of the curve's centre and its
// width. From these and the part thickness come each bevel's height, the root
// face of each side and the groove width at both surfaces. The single,
// symmetrical and custom U and J shapes derive from it.

namespace zel::config {

class WeldAsymetricalDoubleU : public WeldAsymetricalDouble<WeldAsymetricalDoubleU>
{
public:
    class CurveBevel;
    using Bevel = CurveBevel;

    WeldAsymetricalDoubleU(param::Param* parent, const QString& name);
    ~WeldAsymetricalDoubleU() override;

    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The copy of one bevel onto another, each through its ordinary setter.
    static void copyBevel(const CurveBevel* from, CurveBevel* to);
};

class WeldAsymetricalDoubleU::CurveBevel : public BevelBase
{
public:
    class Radius;
    class OffsetCenter;
    class OffsetCenterX;
    class Height;
    class Width;

    CurveBevel(param::Param* parent, const QString& name, int location);
    ~CurveBevel() override;

    Radius* radius() const { return mRadius; }
    OffsetCenter* offset() const { return mOffset; }
    OffsetCenterX* offsetX() const { return mOffsetX; }
    Height* height() const { return mHeight; }
    Width* width() const { return mWidth; }
    ZEL_PARAM_CLASS_IDENTITY

private:
    Radius* mRadius;
    OffsetCenter* mOffset;
    OffsetCenterX* mOffsetX;
    Height* mHeight;
    Width* mWidth;
};

// Never below half the root gap.
class WeldAsymetricalDoubleU::CurveBevel::Radius : public param::LeafInput<datatype::Length>
{
public:
    Radius(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 5.0; }
    datatype::Length min() const override;
    datatype::Length max() const override { return 10000.0; }
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    RootGap* mRootGap;
};

// The height offset of the curve's centre: at most the thickness less the radius.
class WeldAsymetricalDoubleU::CurveBevel::OffsetCenter : public param::LeafInput<datatype::Length>
{
public:
    OffsetCenter(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return -4000.0; }
    datatype::Length max() const override;
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    CurveBevel* mBevel;
    Part* mPart;
};

// The X offset of the curve's centre: at most the radius.
class WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX : public param::LeafInput<datatype::Length>
{
public:
    OffsetCenterX(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return -4000.0; }
    datatype::Length max() const override;
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    CurveBevel* mBevel;
};

class WeldAsymetricalDoubleU::CurveBevel::Height : public param::LeafOutput<datatype::Length>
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
    CurveBevel* mBevel;
};

// Never below the radius plus the X offset.
class WeldAsymetricalDoubleU::CurveBevel::Width : public param::LeafInput<datatype::Length>
{
public:
    Width(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 5.0; }
    datatype::Length min() const override;
    datatype::Length max() const override { return 10000.0; }
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    CurveBevel* mBevel;
};

extern template class WeldAsymetricalDouble<WeldAsymetricalDoubleU>;

} // namespace zel::config
