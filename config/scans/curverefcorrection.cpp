/*
 * Makes a switch follow another leaf: the activation leaf is registered as a dependency and read
 * afresh whenever applicability is asked.
 */
#include "config/scans/curverefcorrection.h"

#include "paramsys/transaction.h"

namespace zel {

CurveRefCorrection::CurveRefCorrection(
    param::Param* parent, const QString& name, param::LeafT<BaseType<bool>>* activation)
    : LeafInput(parent, name, false)
    , mActivation(activation)
{
    param::Transaction guard(false);
    addDependency(activation);
}

// The child argument plays no part. The activation leaf is dereferenced unchecked, so it must be
// non-null and outlive this switch.
bool CurveRefCorrection::isApplicable(const Param*) const
{
    param::Transaction read(true);
    return mActivation->value().value();
}

param::Param::WidgetProps CurveRefCorrection::widgetProperties() const
{
    // Every mode but the unlocked flag.
    return WidgetProps(WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED
        | WP_ANALYSISMODE_ENABLED);
}

} // namespace zel
