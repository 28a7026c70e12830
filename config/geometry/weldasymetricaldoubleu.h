#pragma once

#include "config/geometry/weld.h"
#include "config/geometry/weldgroovewidth.h"
#include "config/geometry/weldrootface.h"

#include "paramsys/leafoutput.h"

// A weld with curved bevel faces: four independent bevels (top left, top
// right, bottom left, bottom right) meeting at a root gap, each given by the
// radius of its curve, the height and X offsets of the curve's centre and its
// width. From these and the part thickness come each bevel's height, the root
// face of each side and the groove width at both surfaces. The single,
// symmetrical and custom U and J shapes derive from it.

namespace zel::config {

class WeldAsymetricalDoubleU : public Weld
{
public:
    class RootGap;
    class CurveBevel;
    class RootFaceRight;
    class RootFaceLeft;
    class TopBevelWidth;
    class BottomBevelWidth;

    WeldAsymetricalDoubleU(param::Param* parent, const QString& name);
    ~WeldAsymetricalDoubleU() override;

    RootGap* rootGap() const { return mRootGap; }
    CurveBevel* topLeftBevel() const { return mTopLeft; }
    CurveBevel* topRightBevel() const { return mTopRight; }
    CurveBevel* bottomLeftBevel() const { return mBottomLeft; }
    CurveBevel* bottomRightBevel() const { return mBottomRight; }
    RootFaceRight* faceRight() const { return mFaceRight; }
    RootFaceLeft* faceLeft() const { return mFaceLeft; }
    BottomBevelWidth* bottomWidth() const { return mBottomWidth; }
    TopBevelWidth* topWidth() const { return mTopWidth; }
    Part* part() const { return mPart; }

    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The copy of one bevel onto another, each through its ordinary setter.
    static void copyBevel(const CurveBevel* from, CurveBevel* to);

private:
    Part* mPart;
    RootGap* mRootGap;
    CurveBevel* mTopLeft;
    CurveBevel* mTopRight;
    CurveBevel* mBottomLeft;
    CurveBevel* mBottomRight;
    RootFaceRight* mFaceRight;
    RootFaceLeft* mFaceLeft;
    BottomBevelWidth* mBottomWidth;
    TopBevelWidth* mTopWidth;
};

class WeldAsymetricalDoubleU::RootGap : public param::LeafInput<datatype::Length>
{
public:
    RootGap(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 2.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 10000.0; }
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleU::CurveBevel : public param::Param
{
public:
    class Location;
    class Radius;
    class OffsetCenter;
    class OffsetCenterX;
    class Height;
    class Width;

    CurveBevel(param::Param* parent, const QString& name, int location);
    ~CurveBevel() override;

    Location* location() const { return mLocation; }
    Radius* radius() const { return mRadius; }
    OffsetCenter* offset() const { return mOffset; }
    OffsetCenterX* offsetX() const { return mOffsetX; }
    Height* height() const { return mHeight; }
    Width* width() const { return mWidth; }
    // The display text of the location, for the names of the leaves.
    QString locationText() const;
    ZEL_PARAM_CLASS_IDENTITY

private:
    Location* mLocation;
    Radius* mRadius;
    OffsetCenter* mOffset;
    OffsetCenterX* mOffsetX;
    Height* mHeight;
    Width* mWidth;
};

class WeldAsymetricalDoubleU::CurveBevel::Location : public param::LeafInput<enums::Weld::BevelLocation::Value>
{
public:
    Location(param::Param* parent, const QString& name, int location);
    bool isShown() const override { return false; }
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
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

// The thickness left between the bevel tips of one side; never below 0.
class WeldAsymetricalDoubleU::RootFaceRight : public WeldRootFace<WeldAsymetricalDoubleU>
{
public:
    RootFaceRight(param::Param* parent, const QString& name);
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleU::RootFaceLeft : public WeldRootFace<WeldAsymetricalDoubleU>
{
public:
    RootFaceLeft(param::Param* parent, const QString& name);
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleU::TopBevelWidth : public WeldGrooveWidth<WeldAsymetricalDoubleU>
{
public:
    TopBevelWidth(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleU::BottomBevelWidth : public WeldGrooveWidth<WeldAsymetricalDoubleU>
{
public:
    BottomBevelWidth(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
