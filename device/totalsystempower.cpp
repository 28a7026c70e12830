/*
 * Adds up the energy rates of the power supplies that share a list with this value's parent. It
 * depends on the list itself and on each supply's energy rate, so both a changed rate and a
 * changed list reach notifyDependencyAffected. That method looks for new supplies before the base
 * class handles the change, and recalculate then walks the list afresh instead of keeping a
 * running sum.
 */
#include "device/totalsystempower.h"
#include "device/powersupply.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

using namespace zel;

TotalSystemPower::TotalSystemPower(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Power>(parent, name)
{
    if (param::Param* list = supplyList())
        addDependency(list);
    watchSupplies();
}

TotalSystemPower::~TotalSystemPower() = default;

// Climbs two levels, from this value to its supply and on to the list; null when either level is
// absent, which callers must check.
param::Param* TotalSystemPower::supplyList() const
{
    const param::Param* line = parentParam();
    return line ? const_cast<param::Param*>(line->parentParam()) : nullptr;
}

void TotalSystemPower::watchSupplies()
{
    param::Param* list = supplyList();
    if (!list)
        return;
    // Rates already watched are skipped, so repeated calls do not add a dependency twice.
    const QList<param::Param*> present = dependencySet();
    for (param::Param* child : list->children()) {
        if (auto* supply = dynamic_cast<device::PowerSupply*>(child); supply && !present.contains(supply->energyRate()))
            addDependency(supply->energyRate());
    }
}

QString TotalSystemPower::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::PowerSupply", "Total Power");
}

bool TotalSystemPower::isShown() const
{
    param::Transaction guard(true);
    const param::Param* list = supplyList();
    return list && list->children().size() > 2;
}

void TotalSystemPower::notifyDependencyAffected(const param::Param* dependency)
{
    watchSupplies();
    param::LeafOutput<datatype::Power>::notifyDependencyAffected(dependency);
}

bool TotalSystemPower::recalculate()
{
    double sum = 0.0;
    param::Transaction guard(true);
    if (const param::Param* list = supplyList()) {
        for (const param::Param* child : list->children()) {
            // A supply on death row can still be among the children, but no longer counts.
            if (const auto* supply = dynamic_cast<const device::PowerSupply*>(child); supply && !supply->isOnDeathRow())
                sum += supply->energyRate()->value().value();
        }
    }
    mValue = sum;
    return true;
}

QString TotalSystemPower::className() const
{
    return staticClassName();
}

QString TotalSystemPower::classTag() const
{
    return staticClassTag();
}

const QString& TotalSystemPower::staticClassName()
{
    static const QString name = QStringLiteral("TotalSystemPower");
    return name;
}

const QString& TotalSystemPower::staticClassTag()
{
    static const QString tag = param::LeafOutput<datatype::Power>::staticClassTag() + QStringLiteral("[TotalSystemPower]");
    return tag;
}
