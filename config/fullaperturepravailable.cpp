/*
 * Keeps a boolean output in step with the unit that the inspection selects. The constructor
 * watches the value's path through the device reference and marks the output dirty, so that
 * recalculate() reads it from the unit anew.
 */
#include "config/fullaperturepravailable.h"

#include "config/inspection/inspection.h"

#include "paramsys/childnotfoundexception.h"

namespace zel::config {

FullAperturePrAvailable::FullAperturePrAvailable(param::Param* parent, const QString& name, Inspection* inspection)
    : param::LeafOutput<BaseType<bool>>(parent, name)
    , mInspection(inspection)
{
    param::Transaction guard(false);
    inspection->device()->watchItemPaths(&inputWatcher(), {QStringLiteral("pa/fullAperturePR")});
    markDirty();
}

FullAperturePrAvailable::~FullAperturePrAvailable() = default;

bool FullAperturePrAvailable::recalculate()
{
    // The unit is looked up on each run, never cached, since the selection can change. If the
    // unit, its "pa" child or the value is not found, the answer is false instead of an error.
    try {
        param::Param* unit = mInspection->device()->item();
        param::Param* pa = (*unit)[QStringLiteral("pa")];
        mValue = (*pa)[QStringLiteral("fullAperturePR")]->variantValue().toBool();
    } catch (const param::ChildNotFoundException&) {
        mValue = false;
    }
    return true;
}

QString FullAperturePrAvailable::className() const
{
    return staticClassName();
}

QString FullAperturePrAvailable::classTag() const
{
    return staticClassTag();
}

const QString& FullAperturePrAvailable::staticClassName()
{
    // Documents and drag data name this class without its namespace.
    static const QString name = QStringLiteral("FullAperturePrAvailable");
    return name;
}

const QString& FullAperturePrAvailable::staticClassTag()
{
    // The base tag followed by the class name in brackets, built once on first use.
    static const QString tag = param::LeafOutput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
