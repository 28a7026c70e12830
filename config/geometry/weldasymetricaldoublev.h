#pragma once

#include "config/geometry/weld.h"
#include "config/geometry/weldgroovewidth.h"
#include "config/geometry/weldrootface.h"

#include "paramsys/leafoutput.h"

// A weld with straight bevel faces: four independent bevels (top left, top
// right, bottom left, bottom right) rising from a root gap centred on the
// weld's centre line, each given by its width at the surface and its angle.
// From these and the part thickness come each bevel's height, the root face
// of each side and the groove width at both surfaces. The single and
// symmetrical V shapes derive from it and hide or tie bevels.

namespace zel::config {

class WeldAsymetricalDoubleV : public Weld
{
public:
    class RootGap;
    class Bevel;
    class RootFaceRight;
    class RootFaceLeft;
    class TopBevelWidth;
    class BottomBevelWidth;

    WeldAsymetricalDoubleV(param::Param* parent, const QString& name);
    ~WeldAsymetricalDoubleV() override;

    RootGap* rootGap() const { return mRootGap; }
    Bevel* topLeftBevel() const { return mTopLeft; }
    Bevel* topRightBevel() const { return mTopRight; }
    Bevel* bottomLeftBevel() const { return mBottomLeft; }
    Bevel* bottomRightBevel() const { return mBottomRight; }
    RootFaceRight* faceRight() const { return mFaceRight; }
    RootFaceLeft* faceLeft() const { return mFaceLeft; }
    BottomBevelWidth* bottomWidth() const { return mBottomWidth; }
    TopBevelWidth* topWidth() const { return mTopWidth; }
    Part* part() const { return mPart; }

    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The copy of one bevel onto another, each through its ordinary setter.
    static void copyBevel(const Bevel* from, Bevel* to);

private:
    Part* mPart;
    RootGap* mRootGap;
    Bevel* mTopLeft;
    Bevel* mTopRight;
    Bevel* mBottomLeft;
    Bevel* mBottomRight;
    RootFaceRight* mFaceRight;
    RootFaceLeft* mFaceLeft;
    BottomBevelWidth* mBottomWidth;
    TopBevelWidth* mTopWidth;
};

class WeldAsymetricalDoubleV::RootGap : public param::LeafInput<datatype::Length>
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

class WeldAsymetricalDoubleV::Bevel : public param::Param
{
public:
    class Location;
    class Width;
    class Angle;
    class Height;

    Bevel(param::Param* parent, const QString& name, int location);
    ~Bevel() override;

    Location* location() const { return mLocation; }
    Width* width() const { return mWidth; }
    Angle* angle() const { return mAngle; }
    Height* height() const { return mHeight; }
    // The display text of the location, for the names of the leaves.
    QString locationText() const;
    ZEL_PARAM_CLASS_IDENTITY

private:
    Location* mLocation;
    Width* mWidth;
    Angle* mAngle;
    Height* mHeight;
};

class WeldAsymetricalDoubleV::Bevel::Location : public param::LeafInput<enums::Weld::BevelLocation::Value>
{
public:
    Location(param::Param* parent, const QString& name, int location);
    bool isShown() const override { return false; }
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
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

// The thickness left between the bevel tips of one side; never below 0.
class WeldAsymetricalDoubleV::RootFaceRight : public WeldRootFace<WeldAsymetricalDoubleV>
{
public:
    RootFaceRight(param::Param* parent, const QString& name);
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleV::RootFaceLeft : public WeldRootFace<WeldAsymetricalDoubleV>
{
public:
    RootFaceLeft(param::Param* parent, const QString& name);
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleV::TopBevelWidth : public WeldGrooveWidth<WeldAsymetricalDoubleV>
{
public:
    TopBevelWidth(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class WeldAsymetricalDoubleV::BottomBevelWidth : public WeldGrooveWidth<WeldAsymetricalDoubleV>
{
public:
    BottomBevelWidth(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
