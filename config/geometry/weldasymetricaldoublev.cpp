#include "config/geometry/weldasymetricaldoublev.h"

#include "config/geometry/part.h"

#include <QtMath>

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;
using Length = datatype::Length;

namespace {

const Param::WidgetProps kWeldLeafProps = Weld::bevelLeafProperties();

// The text of a name with "%1" for the location of the leaf's bevel.
QString bevelName(const Param* leaf, const char* context, const char* text)
{
    const auto* bevel = dynamic_cast<const WeldAsymetricalDoubleV::Bevel*>(leaf->parent<Param>());
    const QString located = bevel ? bevel->locationText() : QString();
    return QCoreApplication::translate(context, text).arg(located, 0, QLatin1Char(' '));
}

double lengthOf(const param::LeafT<Length>* leaf)
{
    return leaf->value().value();
}

} // namespace

WeldAsymetricalDoubleV::WeldAsymetricalDoubleV(param::Param* parent, const QString& name)
    : Weld(parent, name)
{
    Transaction guard(false);
    mPart = partOf(this, "config::WeldAsymetricalDoubleV::WeldAsymetricalDoubleV");
    mRootGap = new RootGap(this, QStringLiteral("rootGap"));
    mTopLeft = new Bevel(this, QStringLiteral("topLeftBevel"), enums::Weld::BevelLocation::TopLeft);
    mTopRight = new Bevel(this, QStringLiteral("topRightBevel"), enums::Weld::BevelLocation::TopRight);
    mBottomLeft = new Bevel(this, QStringLiteral("bottomLeftBevel"), enums::Weld::BevelLocation::BottomLeft);
    mBottomRight = new Bevel(this, QStringLiteral("bottomRightBevel"), enums::Weld::BevelLocation::BottomRight);
    mFaceRight = new RootFaceRight(this, QStringLiteral("faceRight"));
    mFaceLeft = new RootFaceLeft(this, QStringLiteral("faceLeft"));
    mBottomWidth = new BottomBevelWidth(this, QStringLiteral("bottomWidth"));
    mTopWidth = new TopBevelWidth(this, QStringLiteral("topWidth"));
    announceClass();
}

WeldAsymetricalDoubleV::~WeldAsymetricalDoubleV() = default;

enums::Weld::Type::Value WeldAsymetricalDoubleV::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::CustomVBevel);
}

void WeldAsymetricalDoubleV::copyBevel(const Bevel* from, Bevel* to)
{
    Transaction guard(false);
    to->width()->setValue(from->width()->value());
    to->angle()->setValue(from->angle()->value());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV, Weld)

// --- root gap ---

WeldAsymetricalDoubleV::RootGap::RootGap(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(2.0), true)
{
}
Param::WidgetProps WeldAsymetricalDoubleV::RootGap::widgetProperties() const { return kWeldLeafProps; }
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleV::RootGap, param::LeafInput<Length>, "RootGap", "Root Gap",
                            "Root Gap", "help/en/part_weld_root_gap.html", "Root gap distance.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::RootGap, param::LeafInput<Length>)

// --- bevel ---

WeldAsymetricalDoubleV::Bevel::Bevel(param::Param* parent, const QString& name, int location)
    : param::Param(parent, name)
{
    Transaction guard(false);
    mLocation = new Location(this, QStringLiteral("location"), location);
    mWidth = new Width(this, QStringLiteral("width"));
    mAngle = new Angle(this, QStringLiteral("angle"));
    mHeight = new Height(this, QStringLiteral("height"));
    markAffected();
}

WeldAsymetricalDoubleV::Bevel::~Bevel() = default;

QString WeldAsymetricalDoubleV::Bevel::locationText() const
{
    Transaction guard(true);
    return mLocation->value().toUiString();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel, param::Param)

WeldAsymetricalDoubleV::Bevel::Location::Location(param::Param* parent, const QString& name, int location)
    : LeafInput(parent, name, enums::Weld::BevelLocation::Value(enums::Weld::BevelLocation::E(location)))
{
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Location, uiNameShort, "Location", "Location")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Location, uiNameLong, "Location", "Bevel Location")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Location, helpString, "Location", "Location of the bevel.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel::Location,
                                param::LeafInput<enums::Weld::BevelLocation::Value>)

WeldAsymetricalDoubleV::Bevel::Width::Width(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(5.0), true)
    , mRootGap(ownerOf<WeldAsymetricalDoubleV>(this, "config::WeldAsymetricalDoubleV::Bevel::Width::Width")->rootGap())
{
    Transaction guard(false);
    addDependency(mRootGap);
}
Length WeldAsymetricalDoubleV::Bevel::Width::min() const
{
    Transaction guard(true);
    return Length(lengthOf(mRootGap) / 2.0);
}
Param::WidgetProps WeldAsymetricalDoubleV::Bevel::Width::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleV::Bevel::Width::uiNameShort() const
{
    return bevelName(this, "Parameter::Width", "%1 Width");
}
QString WeldAsymetricalDoubleV::Bevel::Width::uiNameLong() const
{
    return bevelName(this, "Parameter::Width", "%1 Bevel Width");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Width, helpFile, "Width", "help/en/part_weld_width.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Width, helpString, "Width",
               "Length from root gap center to the weld side.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel::Width, param::LeafInput<Length>)

WeldAsymetricalDoubleV::Bevel::Angle::Angle(param::Param* parent, const QString& name)
    : LeafInput(parent, name, datatype::Angle(45.0), true)
{
}
Param::WidgetProps WeldAsymetricalDoubleV::Bevel::Angle::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleV::Bevel::Angle::uiNameShort() const
{
    return bevelName(this, "Parameter::Angle", "%1 Angle");
}
QString WeldAsymetricalDoubleV::Bevel::Angle::uiNameLong() const
{
    return bevelName(this, "Parameter::Angle", "%1 Bevel Angle");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Angle, helpFile, "Angle", "help/en/part_weld_angle.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Angle, helpString, "Angle", "Bevel angle calculated from root gap side.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel::Angle, param::LeafInput<datatype::Angle>)

WeldAsymetricalDoubleV::Bevel::Height::Height(param::Param* parent, const QString& name)
    : LeafOutput(parent, name, true)
    , mBevel(ownerOf<Bevel>(this, "config::WeldAsymetricalDoubleV::Bevel::Height::Height"))
    , mRootGap(ownerOf<WeldAsymetricalDoubleV>(this, "config::WeldAsymetricalDoubleV::Bevel::Height::Height")->rootGap())
{
    Transaction guard(false);
    addDependency(mBevel->angle());
    addDependency(mBevel->width());
    addDependency(mRootGap);
}
bool WeldAsymetricalDoubleV::Bevel::Height::recalculate()
{
    Transaction guard(true);
    const double w = lengthOf(mBevel->width());
    const double a = mBevel->angle()->value().value();
    const double g = lengthOf(mRootGap);
    mValue = Length((w - g / 2.0) * std::tan((90.0 - a) * M_PI / 180.0));
    return true;
}
Param::WidgetProps WeldAsymetricalDoubleV::Bevel::Height::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleV::Bevel::Height::uiNameShort() const
{
    return bevelName(this, "Parameter::Height", "%1 Height");
}
QString WeldAsymetricalDoubleV::Bevel::Height::uiNameLong() const
{
    return bevelName(this, "Parameter::Height", "%1 Bevel Height");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Height, helpFile, "Height", "help/en/part_weld_height.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Height, helpString, "Height",
               "Bevel height calculated from root to part surface.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel::Height, param::LeafOutput<Length>)

// --- root faces and groove widths ---

WeldAsymetricalDoubleV::RootFaceRight::RootFaceRight(param::Param* parent, const QString& name)
    : WeldRootFace(parent, name, Right, "config::WeldAsymetricalDoubleV::RootFaceRight::RootFaceRight")
{
}
int WeldAsymetricalDoubleV::RootFaceRight::checkValue(QString& reason) const
{
    return checkFace(reason, "WeldAsymetricalDoubleV::RootFaceRight",
        "Root face right cannot be smaller than 0. Increase Part Thickness or reduce Bottom/Top right "
        "bevel height.");
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleV::RootFaceRight, param::LeafOutput<Length>, "RootFaceRight",
                            "Face Right", "Root Face Right", "help/en/part_weld_root_face_left_right.html",
                            "Length of root face right.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::RootFaceRight, param::LeafOutput<Length>)

WeldAsymetricalDoubleV::RootFaceLeft::RootFaceLeft(param::Param* parent, const QString& name)
    : WeldRootFace(parent, name, Left, "config::WeldAsymetricalDoubleV::RootFaceLeft::RootFaceLeft")
{
}
int WeldAsymetricalDoubleV::RootFaceLeft::checkValue(QString& reason) const
{
    return checkFace(reason, "WeldAsymetricalDoubleV::RootFaceLeft",
        "Root face left cannot be smaller than 0. Increase Part Thickness or reduce Bottom/Top left "
        "bevel height.");
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleV::RootFaceLeft, param::LeafOutput<Length>, "RootFaceLeft",
                            "Face Left", "Root Face Left", "help/en/part_weld_root_face_left_right.html",
                            "Length of root face left.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::RootFaceLeft, param::LeafOutput<Length>)

WeldAsymetricalDoubleV::TopBevelWidth::TopBevelWidth(param::Param* parent, const QString& name)
    : WeldGrooveWidth(parent, name, Top, "config::WeldAsymetricalDoubleV::TopBevelWidth::TopBevelWidth")
{
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleV::TopBevelWidth, param::LeafOutput<Length>, "TopBevelWidth",
                            "Top Bevel Width", "Top Bevel Width", "help/en/part_weld_bevel_width.html",
                            "Length of top bevel from one side to the other, including the gap.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::TopBevelWidth, param::LeafOutput<Length>)

WeldAsymetricalDoubleV::BottomBevelWidth::BottomBevelWidth(param::Param* parent, const QString& name)
    : WeldGrooveWidth(
        parent, name, Bottom, "config::WeldAsymetricalDoubleV::BottomBevelWidth::BottomBevelWidth")
{
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleV::BottomBevelWidth, param::LeafOutput<Length>, "BottomBevelWidth",
                            "Bottom Bevel Width", "Bottom Bevel Width", "help/en/part_weld_bevel_width.html",
                            "Length of bottom bevel from one side to the other, including the gap.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::BottomBevelWidth, param::LeafOutput<Length>)

} // namespace zel::config
