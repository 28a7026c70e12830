#pragma once

#include "config/inspection/rule.h"

// Warns against interface triggering with beam steering, a shallow focus or an
// angular wedge.

namespace zel::config {

class InterfaceTriggering : public Rule
{
public:
    InterfaceTriggering(param::Param* parent, const QString& name);
    ~InterfaceTriggering() override;
    QString shortText() const override;
    QStringList scanMessages(const QString& scanName) const override;
    void notifyDependencyAffected(const Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    void follow();
};

} // namespace zel::config
