#pragma once

#include "paramsys/param.h"

// The general warning rules of a file, its child "GeneralRulesGroup".
// (The rules come with the warning-rule model; the group is empty yet.)

namespace zel::config {

class GeneralRulesGroup : public param::Param
{
public:
    GeneralRulesGroup(param::Param* parent, const QString& name);
    ~GeneralRulesGroup() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
