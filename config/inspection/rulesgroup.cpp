/*
 * Combines rules into one value that is satisfied while all of them are, and lists those that are
 * not; an empty group is satisfied.
 */
#include "config/inspection/rulesgroup.h"

#include "paramsys/transaction.h"

namespace zel::config {

RulesGroup::RulesGroup(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
}

RulesGroup::~RulesGroup() = default;

void RulesGroup::addRule(Rule* rule)
{
    param::Transaction guard(false);
    // A change in the added rule makes the group's own value due for recalculation.
    addDependency(rule);
    mRules.append(rule);
}

QList<Rule*> RulesGroup::failingRules() const
{
    param::Transaction guard(true);
    QList<Rule*> failing;
    for (Rule* rule : mRules) {
        // A nested group appears as itself, not as its members.
        if (!rule->value().value())
            failing << rule;
    }
    return failing;
}

bool RulesGroup::recalculate()
{
    mValue = true;
    for (const Rule* rule : mRules) {
        if (!rule->value().value()) {
            mValue = false;
            break;
        }
    }
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(RulesGroup, Rule)

} // namespace zel::config
