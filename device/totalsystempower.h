#pragma once

#include "paramsys/leafoutput.h"

// The sum of the energy rates of every supply in the list that holds the
// line power supply; shown only with more than two supplies.

class TotalSystemPower : public zel::param::LeafOutput<zel::datatype::Power>
{
public:
    // `parent` is the line power supply, itself in its power-supply list.
    TotalSystemPower(zel::param::Param* parent, const QString& name);
    ~TotalSystemPower() override;

    QString uiNameShort() const override;
    bool isShown() const override;
    void notifyDependencyAffected(const zel::param::Param* dependency) override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;

private:
    zel::param::Param* supplyList() const;
    void watchSupplies();
};
