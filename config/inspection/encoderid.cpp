/*
 * Turns the parent encoder's axis number into the enum value that names the axis. The number is
 * const in Encoder, so each recalculation gives the same result.
 */
#include "config/inspection/encoderid.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Id::Id(param::Param* parent, const QString& name)
    : param::LeafOutput<enums::Encoder::AxisId::Value>(parent, name)
{
}

EncodersConfig::Encoder::Id::~Id() = default;

bool EncodersConfig::Encoder::Id::recalculate()
{
    // Only axis 1 maps to Index; any other number falls to Scan, in line with isIndexAxis().
    mValue = enums::Encoder::AxisId::Value(parent<Encoder>()->isIndexAxis() ? enums::Encoder::AxisId::Index
                                                                            : enums::Encoder::AxisId::Scan);
    return true;
}

ZEL_PARAM_TEXT(EncodersConfig::Encoder::Id, uiNameShort, "Id", "Axis ID")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Id, uiNameLong, "Id", "Axis ID")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Id, helpString, "Id", "Index of the axis/encoder")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Id, param::LeafOutput<enums::Encoder::AxisId::Value>)

} // namespace zel::config
