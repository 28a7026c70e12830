#include "config/geometry/partreadings.h"

#include "config/config.h"
#include "config/geometry/part.h"

#include "paramsys/leaft.h"
#include "paramsys/paramlist.h"
#include "paramsys/transaction.h"

#include <QVariant>

namespace zel::config {

namespace {

double numberOf(const param::Param* leaf, double missing)
{
    if (!leaf)
        return missing;
    param::Transaction guard(true);
    bool ok = false;
    const double v = leaf->variantValue().toDouble(&ok);
    return ok ? v : missing;
}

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
    try {
        Config* config = Config::configOf(inside);
        return config ? config->part() : nullptr;
    } catch (const Exception&) {
        return nullptr;
    }
}

param::Param* PartReadings::leaf(const Part* part, const QString& name)
{
    return part ? part->findChild(name, 0) : nullptr;
}

param::Param* PartReadings::weldDirectionLeaf(const Part* part)
{
    param::Param* weld = leaf(part, QStringLiteral("weld"));
    if (!weld)
        return nullptr;
    // The weld lives in a holder list of one item.
    if (auto* holder = dynamic_cast<param::ParamList*>(weld)) {
        if (holder->count() == 0)
            return nullptr;
        weld = holder->children().first();
    }
    return weld ? weld->findChild(QStringLiteral("direction"), 0) : nullptr;
}

double PartReadings::longWaveVelocity(const Part* part)
{
    return numberOf(leaf(part, QStringLiteral("longWaveVelocity")), 5.89);
}

double PartReadings::shearWaveVelocity(const Part* part)
{
    return numberOf(leaf(part, QStringLiteral("shearWaveVelocity")), 3.24);
}

double PartReadings::thickness(const Part* part)
{
    return numberOf(leaf(part, QStringLiteral("thickness")), 10.0);
}

double PartReadings::radius(const Part* part)
{
    return numberOf(leaf(part, QStringLiteral("radius")), 100.0);
}

int PartReadings::geometry(const Part* part)
{
    param::Param* g = leaf(part, QStringLiteral("partGeometry"));
    if (!g)
        g = leaf(part, QStringLiteral("geometry"));
    return enumOf<enums::Part::Geometry::Value>(g);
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
