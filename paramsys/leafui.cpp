// What the companion UI leaves share whatever their value type.
#include "paramsys/leafuiimpl.h"

namespace zel {
namespace param {
namespace leafui {

void logTravelFailure(const Param* uiLeaf, const char* ending)
{
    logger::error(uiLeaf->path() + QLatin1String(ending));
}

void logUnconvertible(const Param* uiLeaf, const QString& valueText)
{
    logger::error(uiLeaf->path() + QStringLiteral(".setValue(") + valueText
        + QStringLiteral(") refused: the value has no stored form"));
}

void logPointWrite()
{
    logger::error(QStringLiteral("LeafUI<datatype::Point3d>::setValue: operation not supported"));
}

} // namespace leafui
} // namespace param
} // namespace zel
