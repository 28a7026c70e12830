/*
 * Finds the voltage limit of a front end for a pulse width and a set of feature choices. The
 * choices are joined into one key, the functions whose object name equals that key are evaluated,
 * and the smallest result wins, starting from voltageMax.
 */
#include "device/utpowermaxvoltagealgolist.h"
#include "device/utsubcircuit.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/itemselection.h"

#include <cmath>

namespace zel::device {

UT::Power::MaxVoltageAlgoList::MaxVoltageAlgoList(param::Param* parent, const QString& name)
    : param::ParamListT<UT::Power::MaxVoltageAlgo>(parent, name)
{
    // Runs while the front end is still being constructed, so its voltageMax and voltageStep must
    // have been created before its power branch.
    UT::SubCircuit* circuit = subCircuit();
    addDependency(circuit->voltageMax());
    addDependency(circuit->voltageStep());
}

UT::Power::MaxVoltageAlgoList::~MaxVoltageAlgoList() = default;

UT::SubCircuit* UT::Power::MaxVoltageAlgoList::subCircuit() const
{
    // The parent is the Power node, whose parent is the front end.
    return const_cast<MaxVoltageAlgoList*>(this)->parent<param::Param>()->parent<UT::SubCircuit>();
}

void UT::Power::MaxVoltageAlgoList::uncacheChild(param::Param* child)
{
    param::ParamListT<UT::Power::MaxVoltageAlgo>::uncacheChild(child);
    // Makes the list depend on each function handed in here; the test avoids adding one twice.
    if (child && !dependencySet().contains(child))
        addDependency(child);
}

double UT::Power::MaxVoltageAlgoList::maxVoltage(double widthUs, const param::ParamList* selections) const
{
    param::Transaction guard(true);
    QString key;
    // Name and value of each selection are joined in list order without a separator: "Mode" set to
    // "A", then "Range" set to "B", gives "ModeARangeB". A different order gives a different key.
    // Without selections the key stays empty and matches only functions with an empty name.
    if (selections) {
        for (const param::Param* item : selections->children()) {
            key += item->objectName();
            if (const auto* selection = dynamic_cast<const param::ParamList::ItemSelection*>(item))
                key += selection->value().value();
        }
    }
    // With voltageMax at 200 and matching functions giving 125 and no limit, the result is 125;
    // with no match it is 200.
    double limit = subCircuit()->voltageMax()->value().value();
    try {
        for (const param::Param* child : children()) {
            const auto* algo = dynamic_cast<const UT::Power::MaxVoltageAlgo*>(child);
            if (!algo || algo->isOnDeathRow() || algo->objectName() != key)
                continue;
            const double v = algo->evaluate(widthUs);
            if (!std::isnan(v))
                limit = std::min(limit, v);
        }
    } catch (const param::ChildNotFoundException&) {
        // The limit so far stands.
    }
    return limit;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::Power::MaxVoltageAlgoList, param::ParamListT<UT::Power::MaxVoltageAlgo>)

} // namespace zel::device
