#include "config/geometry/weldasymetricaldoublev.h"

#include "config/geometry/part.h"
#include "config/geometry/weldasymetricaldouble_impl.h"

#include <QtMath>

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

WeldAsymetricalDoubleV::WeldAsymetricalDoubleV(param::Param* parent, const QString& name)
    : WeldAsymetricalDouble(parent, name)
{
    addLeaves();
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

// --- bevel ---

WeldAsymetricalDoubleV::Bevel::Bevel(param::Param* parent, const QString& name, int location)
    : BevelBase(parent, name)
{
    Transaction guard(false);
    addLocation(location);
    mWidth = new Width(this, QStringLiteral("width"));
    mAngle = new Angle(this, QStringLiteral("angle"));
    mHeight = new Height(this, QStringLiteral("height"));
    markAffected();
}

WeldAsymetricalDoubleV::Bevel::~Bevel() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel, param::Param)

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
    return locatedName(this, "Parameter::Width", "%1 Width");
}
QString WeldAsymetricalDoubleV::Bevel::Width::uiNameLong() const
{
    return locatedName(this, "Parameter::Width", "%1 Bevel Width");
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
    return locatedName(this, "Parameter::Angle", "%1 Angle");
}
QString WeldAsymetricalDoubleV::Bevel::Angle::uiNameLong() const
{
    return locatedName(this, "Parameter::Angle", "%1 Bevel Angle");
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
    return locatedName(this, "Parameter::Height", "%1 Height");
}
QString WeldAsymetricalDoubleV::Bevel::Height::uiNameLong() const
{
    return locatedName(this, "Parameter::Height", "%1 Bevel Height");
}
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Height, helpFile, "Height", "help/en/part_weld_height.html")
ZEL_PARAM_TEXT(WeldAsymetricalDoubleV::Bevel::Height, helpString, "Height",
               "Bevel height calculated from root to part surface.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalDoubleV::Bevel::Height, param::LeafOutput<Length>)

template class WeldAsymetricalDouble<WeldAsymetricalDoubleV>;

} // namespace zel::config
