// A boolean that turns true ("breaks") when a parameter it depends on is
// affected, and is reset by its user. Views hold breakers over the parameters
// they draw from and refresh when a breaker's affected() arrives; a reset is
// silent, only breaking is signalled.
#pragma once

#include "paramsys/leafrtinput.h"

namespace zel {
namespace param {

class Breaker : public LeafRTInput<BaseType<bool>>
{
public:
    Breaker(Param* parent, const QString& name, const bool& value);
    ~Breaker() override;

    void notifyDependencyAffected(const Param* dependency) override;
    using LeafRTInput<BaseType<bool>>::setValue;
    bool setValue(const BaseType<bool>& value) override;
    void commit() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

// A breaker that breaks only when the text of a dependency really differs from
// the snapshot taken when it was reset.
class ValueChangedBreaker : public Breaker
{
public:
    ValueChangedBreaker(Param* parent, const QString& name);
    ~ValueChangedBreaker() override;

    void notifyDependencyAffected(const Param* dependency) override;
    bool setValue(const BaseType<bool>& value) override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    using Snapshot = QHash<const Param*, QString>;
    Snapshot snapshot() const;

    Snapshot mSnapshot;
};

} // namespace param
} // namespace zel
