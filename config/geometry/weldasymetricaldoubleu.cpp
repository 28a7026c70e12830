#include "config/geometry/weldasymetricaldoubleu.h"

#include "config/geometry/part.h"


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
    const auto* bevel = dynamic_cast<const WeldAsymetricalDoubleU::CurveBevel*>(leaf->parent<Param>());
    const QString located = bevel ? bevel->locationText() : QString();
    return QCoreApplication::translate(context, text).arg(located, 0, QLatin1Char(' '));
}

double lengthOf(const param::LeafT<Length>* leaf)
{
    return leaf->value().value();
}

} // namespace

WeldAsymetricalDoubleU::WeldAsymetricalDoubleU(param::Param* parent, const QString& name)
    : Weld(parent, name)
{
    Transaction guard(false);
    mPart = partOf(this, "config::WeldAsymetricalDoubleU::WeldAsymetricalDoubleU");
    mRootGap = new RootGap(this, QStringLiteral("rootGap"));
    mTopLeft = new CurveBevel(this, QStringLiteral("topLeftBevel"), enums::Weld::BevelLocation::TopLeft);
    mTopRight = new CurveBevel(this, QStringLiteral("topRightBevel"), enums::Weld::BevelLocation::TopRight);
    mBottomLeft = new CurveBevel(this, QStringLiteral("bottomLeftBevel"), enums::Weld::BevelLocation::BottomLeft);
    mBottomRight = new CurveBevel(this, QStringLiteral("bottomRightBevel"), enums::Weld::BevelLocation::BottomRight);
    mFaceRight = new RootFaceRight(this, QStringLiteral("faceRight"));
    mFaceLeft = new RootFaceLeft(this, QStringLiteral("faceLeft"));
    mBottomWidth = new BottomBevelWidth(this, QStringLiteral("bottomWidth"));
    mTopWidth = new TopBevelWidth(this, QStringLiteral("topWidth"));
    announceClass();
}

WeldAsymetricalDoubleU::~WeldAsymetricalDoubleU() = default;

enums::Weld::Type::Value WeldAsymetricalDoubleU::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::DoubleU);
}

void WeldAsymetricalDoubleU::copyBevel(const CurveBevel* from, CurveBevel* to)
{
    Transaction guard(false);
    to->width()->setValue(from->width()->value());
    to->offset()->setValue(from->offset()->value());
    to->offsetX()->setValue(from->offsetX()->value());
    to->radius()->setValue(from->radius()->value());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU, Weld)

// --- root gap ---

WeldAsymetricalDoubleU::RootGap::RootGap(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(2.0), true)
{
}
Param::WidgetProps WeldAsymetricalDoubleU::RootGap::widgetProperties() const { return kWeldLeafProps; }
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleU::RootGap, param::LeafInput<Length>, "RootGap", "Root Gap",
                            "Root Gap", "help/en/part_weld_root_gap.html", "Root gap distance.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::RootGap, param::LeafInput<Length>)

// --- bevel ---

WeldAsymetricalDoubleU::CurveBevel::CurveBevel(param::Param* parent, const QString& name, int location)
    : param::Param(parent, name)
{
    Transaction guard(false);
    mLocation = new Location(this, QStringLiteral("location"), location);
    mRadius = new Radius(this, QStringLiteral("radius"));
    mOffset = new OffsetCenter(this, QStringLiteral("offset"));
    mOffsetX = new OffsetCenterX(this, QStringLiteral("offsetX"));
    mHeight = new Height(this, QStringLiteral("height"));
    mWidth = new Width(this, QStringLiteral("width"));
    markAffected();
}

WeldAsymetricalDoubleU::CurveBevel::~CurveBevel() = default;

QString WeldAsymetricalDoubleU::CurveBevel::locationText() const
{
    Transaction guard(true);
    return mLocation->value().toUiString();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel, param::Param)

WeldAsymetricalDoubleU::CurveBevel::Location::Location(param::Param* parent, const QString& name, int location)
    : LeafInput(parent, name, enums::Weld::BevelLocation::Value(enums::Weld::BevelLocation::E(location)))
{
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Location, uiNameShort, "Location", "Location")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Location, uiNameLong, "Location", "Bevel Location")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Location, helpString, "Location", "Location of the bevel.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::Location,
                                param::LeafInput<enums::Weld::BevelLocation::Value>)

WeldAsymetricalDoubleU::CurveBevel::Radius::Radius(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(5.0), true)
    , mRootGap(ownerOf<WeldAsymetricalDoubleU>(this, "config::WeldAsymetricalDoubleU::CurveBevel::Radius::Radius")->rootGap())
{
    Transaction guard(false);
    addDependency(mRootGap);
}
Length WeldAsymetricalDoubleU::CurveBevel::Radius::min() const
{
    Transaction guard(true);
    return Length(lengthOf(mRootGap) / 2.0);
}
Param::WidgetProps WeldAsymetricalDoubleU::CurveBevel::Radius::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleU::CurveBevel::Radius::uiNameShort() const
{
    return bevelName(this, "Parameter::Radius", "%1 Radius");
}
QString WeldAsymetricalDoubleU::CurveBevel::Radius::uiNameLong() const
{
    return bevelName(this, "Parameter::Radius", "%1 Bevel Radius");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Radius, helpFile, "Radius", "help/en/part_weld_radius.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Radius, helpString, "Radius", "Radius of the bevel curve.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::Radius, param::LeafInput<Length>)

WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::OffsetCenter(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(0.0), true)
    , mBevel(ownerOf<CurveBevel>(this, "config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::OffsetCenter"))
    , mPart(partOf(this, "config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::OffsetCenter"))
{
    Transaction guard(false);
    addDependency(mPart->thickness());
    addDependency(mBevel->radius());
}
Length WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::max() const
{
    Transaction guard(true);
    return Length(lengthOf(mPart->thickness()) - lengthOf(mBevel->radius()));
}
Param::WidgetProps WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::uiNameShort() const
{
    return bevelName(this, "Parameter::OffsetCenter", "%1 Height Offset");
}
QString WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::uiNameLong() const
{
    return bevelName(this, "Parameter::OffsetCenter", "%1 Bevel Height Offset");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::OffsetCenter, helpFile, "OffsetCenter",
               "help/en/part_weld_height_offset.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::OffsetCenter, helpString, "OffsetCenter", "Bevel height offset.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::OffsetCenter, param::LeafInput<Length>)

WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::OffsetCenterX(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(0.0), true)
    , mBevel(ownerOf<CurveBevel>(this, "config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::OffsetCenterX"))
{
    Transaction guard(false);
    addDependency(mBevel->radius());
}
Length WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::max() const
{
    Transaction guard(true);
    return Length(lengthOf(mBevel->radius()));
}
Param::WidgetProps WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::uiNameShort() const
{
    return bevelName(this, "Parameter::OffsetCenterX", "%1 X Offset");
}
QString WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::uiNameLong() const
{
    return bevelName(this, "Parameter::OffsetCenterX", "%1 Bevel X Offset");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX, helpFile, "OffsetCenterX",
               "help/en/part_weld_x_offset.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX, helpString, "OffsetCenterX", "Bevel X offset.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX, param::LeafInput<Length>)

WeldAsymetricalDoubleU::CurveBevel::Height::Height(param::Param* parent, const QString& name)
    : LeafOutput(parent, name, true)
    , mBevel(ownerOf<CurveBevel>(this, "config::WeldAsymetricalDoubleU::CurveBevel::Height::Height"))
{
    Transaction guard(false);
    addDependency(mBevel->offset());
    addDependency(mBevel->radius());
    addDependency(ownerOf<WeldAsymetricalDoubleU>(this, "config::WeldAsymetricalDoubleU::CurveBevel::Height::Height")->rootGap());
}
bool WeldAsymetricalDoubleU::CurveBevel::Height::recalculate()
{
    Transaction guard(true);
    mValue = Length(lengthOf(mBevel->radius()) - lengthOf(mBevel->offset()));
    return true;
}
Param::WidgetProps WeldAsymetricalDoubleU::CurveBevel::Height::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleU::CurveBevel::Height::uiNameShort() const
{
    return bevelName(this, "Parameter::Height", "%1 Height");
}
QString WeldAsymetricalDoubleU::CurveBevel::Height::uiNameLong() const
{
    return bevelName(this, "Parameter::Height", "%1 Bevel Height");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Height, helpFile, "Height", "help/en/part_weld_height.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Height, helpString, "Height",
               "Bevel height calculated from root to part surface.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::Height, param::LeafOutput<Length>)

WeldAsymetricalDoubleU::CurveBevel::Width::Width(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Length(5.0), true)
    , mBevel(ownerOf<CurveBevel>(this, "config::WeldAsymetricalDoubleU::CurveBevel::Width::Width"))
{
    Transaction guard(false);
    addDependency(ownerOf<WeldAsymetricalDoubleU>(this, "config::WeldAsymetricalDoubleU::CurveBevel::Width::Width")->rootGap());
    addDependency(mBevel->radius());
    addDependency(mBevel->offset());
    addDependency(mBevel->offsetX());
}
Length WeldAsymetricalDoubleU::CurveBevel::Width::min() const
{
    Transaction guard(true);
    return Length(lengthOf(mBevel->radius()) + lengthOf(mBevel->offsetX()));
}
Param::WidgetProps WeldAsymetricalDoubleU::CurveBevel::Width::widgetProperties() const { return kWeldLeafProps; }
QString WeldAsymetricalDoubleU::CurveBevel::Width::uiNameShort() const
{
    return bevelName(this, "Parameter::Width", "%1 Width");
}
QString WeldAsymetricalDoubleU::CurveBevel::Width::uiNameLong() const
{
    return bevelName(this, "Parameter::Width", "%1 Bevel Width");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Width, helpFile, "Width", "help/en/part_weld_width.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Width, helpString, "Width",
               "Length from root gap center to the weld side.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::Width, param::LeafInput<Length>)

// --- root faces and groove widths ---

WeldAsymetricalDoubleU::RootFaceRight::RootFaceRight(param::Param* parent, const QString& name)
    : WeldRootFace(parent, name, Right, "config::WeldAsymetricalDoubleU::RootFaceRight::RootFaceRight")
{
}
int WeldAsymetricalDoubleU::RootFaceRight::checkValue(QString& reason) const
{
    return checkFace(reason, "WeldAsymetricalDoubleU::RootFaceRight",
        "Root face right cannot be smaller than 0. Increase Part Thickness or reduce Bottom/Top right "
        "bevel height.");
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleU::RootFaceRight, param::LeafOutput<Length>, "RootFaceRight",
                            "Face Right", "Root Face Right", "help/en/part_weld_root_face_left_right.html",
                            "Length of root face right.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::RootFaceRight, param::LeafOutput<Length>)

WeldAsymetricalDoubleU::RootFaceLeft::RootFaceLeft(param::Param* parent, const QString& name)
    : WeldRootFace(parent, name, Left, "config::WeldAsymetricalDoubleU::RootFaceLeft::RootFaceLeft")
{
}
int WeldAsymetricalDoubleU::RootFaceLeft::checkValue(QString& reason) const
{
    return checkFace(reason, "WeldAsymetricalDoubleU::RootFaceLeft",
        "Root face left cannot be smaller than 0. Increase Part Thickness or reduce Bottom/Top left "
        "bevel height.");
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleU::RootFaceLeft, param::LeafOutput<Length>, "RootFaceLeft",
                            "Face Left", "Root Face Left", "help/en/part_weld_root_face_left_right.html",
                            "Length of root face left.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::RootFaceLeft, param::LeafOutput<Length>)

WeldAsymetricalDoubleU::TopBevelWidth::TopBevelWidth(param::Param* parent, const QString& name)
    : WeldGrooveWidth(parent, name, Top, "config::WeldAsymetricalDoubleU::TopBevelWidth::TopBevelWidth")
{
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleU::TopBevelWidth, param::LeafOutput<Length>, "TopBevelWidth",
                            "Top Bevel Width", "Top Bevel Width", "help/en/part_weld_bevel_width.html",
                            "Length of top bevel from one side to the other, including the gap.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::TopBevelWidth, param::LeafOutput<Length>)

WeldAsymetricalDoubleU::BottomBevelWidth::BottomBevelWidth(param::Param* parent, const QString& name)
    : WeldGrooveWidth(
        parent, name, Bottom, "config::WeldAsymetricalDoubleU::BottomBevelWidth::BottomBevelWidth")
{
}
ZEL_PARAM_VOCABULARY_DEFINE(WeldAsymetricalDoubleU::BottomBevelWidth, param::LeafOutput<Length>, "BottomBevelWidth",
                            "Bottom Bevel Width", "Bottom Bevel Width", "help/en/part_weld_bevel_width.html",
                            "Length of bottom bevel from one side to the other, including the gap.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::BottomBevelWidth, param::LeafOutput<Length>)

} // namespace zel::config
