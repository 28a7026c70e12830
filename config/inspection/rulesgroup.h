#pragma once

#include "config/inspection/rule.h"

// A rule that is the conjunction of the rules added to it; it does not own
// them.

namespace zel::config {

class RulesGroup : public Rule
{
public:
    RulesGroup(param::Param* parent, const QString& name);
    ~RulesGroup() override;

    // The group follows the rule and lists it last.
    void addRule(Rule* rule);
    const QList<Rule*>& rules() const { return mRules; }
    // The rules in warning, in list order.
    QList<Rule*> failingRules() const;

    bool isGroup() const override { return true; }

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    QList<Rule*> mRules;
};

} // namespace zel::config
