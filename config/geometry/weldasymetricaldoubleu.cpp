#include "config/geometry/weldasymetricaldoubleu.h"

#include "config/geometry/part.h"
#include "config/geometry/weldasymetricaldouble_impl.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;
using Length = datatype::Length;

namespace {

const Param::WidgetProps kWeldLeafProps = Weld::bevelLeafProperties();

double lengthOf(const param::LeafT<Length>* leaf)
{
    return leaf->value().value();
}

} // namespace

WeldAsymetricalDoubleU::WeldAsymetricalDoubleU(param::Param* parent, const QString& name)
    : WeldAsymetricalDouble(parent, name)
{
    addLeaves();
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

// --- bevel ---

WeldAsymetricalDoubleU::CurveBevel::CurveBevel(param::Param* parent, const QString& name, int location)
    : BevelBase(parent, name)
{
    Transaction guard(false);
    addLocation(location);
    mRadius = new Radius(this, QStringLiteral("radius"));
    mOffset = new OffsetCenter(this, QStringLiteral("offset"));
    mOffsetX = new OffsetCenterX(this, QStringLiteral("offsetX"));
    mHeight = new Height(this, QStringLiteral("height"));
    mWidth = new Width(this, QStringLiteral("width"));
    markAffected();
}

WeldAsymetricalDoubleU::CurveBevel::~CurveBevel() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel, param::Param)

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
    return locatedName(this, "Parameter::Radius", "%1 Radius");
}
QString WeldAsymetricalDoubleU::CurveBevel::Radius::uiNameLong() const
{
    return locatedName(this, "Parameter::Radius", "%1 Bevel Radius");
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
    return locatedName(this, "Parameter::OffsetCenter", "%1 Height Offset");
}
QString WeldAsymetricalDoubleU::CurveBevel::OffsetCenter::uiNameLong() const
{
    return locatedName(this, "Parameter::OffsetCenter", "%1 Bevel Height Offset");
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
    return locatedName(this, "Parameter::OffsetCenterX", "%1 X Offset");
}
QString WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX::uiNameLong() const
{
    return locatedName(this, "Parameter::OffsetCenterX", "%1 Bevel X Offset");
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
    return locatedName(this, "Parameter::Height", "%1 Height");
}
QString WeldAsymetricalDoubleU::CurveBevel::Height::uiNameLong() const
{
    return locatedName(this, "Parameter::Height", "%1 Bevel Height");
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
    return locatedName(this, "Parameter::Width", "%1 Width");
}
QString WeldAsymetricalDoubleU::CurveBevel::Width::uiNameLong() const
{
    return locatedName(this, "Parameter::Width", "%1 Bevel Width");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Width, helpFile, "Width", "help/en/part_weld_width.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleU::CurveBevel::Width, helpString, "Width",
               "Length from root gap center to the weld side.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleU::CurveBevel::Width, param::LeafInput<Length>)

template class WeldAsymetricalDouble<WeldAsymetricalDoubleU>;

} // namespace zel::config
