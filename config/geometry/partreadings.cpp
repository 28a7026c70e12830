/*
 * Reads the part's leaves as plain numbers that are defined even when something is missing. The
 * public readers pick a leaf, or null without a part, and hand it to numberOf() or enumOf(), which
 * supply the fallback. The fallbacks repeat the defaults declared in part.h.
 */
#include "config/geometry/partreadings.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include "config/geometry/weld.h"

#include "paramsys/leaft.h"
#include "paramsys/paramlist.h"
#include "paramsys/transaction.h"

#include <QVariant>

namespace zel::config {

namespace {

// Gives `missing` for a null leaf and also for a value that QVariant cannot turn into a number, so
// callers need no error path.
double numberOf(const param::Param* leaf, double missing)
{
    if (!leaf)
        return missing;
    param::Transaction guard(true);
    bool ok = false;
    const double v = leaf->variantValue().toDouble(&ok);
    return ok ? v : missing;
}

// Tries the typed leaf first and otherwise takes the number, cut to an int. A null leaf gives 0,
// which reads as a plate or as no weld direction.
template <class E>
int enumOf(const param::Param* leaf)
{
    if (!leaf)
        return 0;
    param::Transaction guard(true);
    if (auto* typed = dynamic_cast<const param::LeafT<E>*>(leaf))
        return typed->value().toInt();
    return int(numberOf(leaf, 0.0));
}

} // namespace

Part* PartReadings::partOf(const param::Param* inside)
{
    // Turns the exception of configPart() into null; other exception types pass through.
    try {
        return configPart(inside);
    } catch (const Exception&) {
        return nullptr;
    }
}

Part* PartReadings::configPart(const param::Param* inside)
{
    return ConfigContext::in(inside).part();
}

param::Param* PartReadings::leaf(const Part* part, const QString& name)
{
    return part ? part->findChild(name, 0) : nullptr;
}

param::Param* PartReadings::weldDirectionLeaf(const Part* part)
{
    // The count is tested before weld() is called, because weld() fails on an empty holder.
    if (!part || !part->weldHolder() || part->weldHolder()->count() == 0)
        return nullptr;
    return part->weld()->direction();
}

double PartReadings::longWaveVelocity(const Part* part)
{
    return numberOf(part ? part->longWaveVelocity() : nullptr, 5.89);
}

double PartReadings::shearWaveVelocity(const Part* part)
{
    return numberOf(part ? part->shearWaveVelocity() : nullptr, 3.24);
}

double PartReadings::thickness(const Part* part)
{
    return numberOf(part ? part->thickness() : nullptr, 10.0);
}

double PartReadings::radius(const Part* part)
{
    return numberOf(part ? part->radius() : nullptr, 100.0);
}

int PartReadings::geometry(const Part* part)
{
    return enumOf<enums::Part::Geometry::Value>(part ? part->geometry() : nullptr);
}

int PartReadings::weldDirection(const Part* part)
{
    return enumOf<enums::Weld::Direction::Value>(weldDirectionLeaf(part));
}

void PartReadings::addDependencyOn(param::Param* dependent, const Part* part, const QString& name)
{
    if (param::Param* p = leaf(part, name))
        dependent->addDependency(p);
}

} // namespace zel::config
