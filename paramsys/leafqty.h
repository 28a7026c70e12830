// The item count of a list as a computed leaf; setting it resizes the list.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/paramlist.h"

namespace zel {
namespace param {

class ParamList::LeafQty : public LeafOutput<BaseType<unsigned int>>
{
public:
    LeafQty(Param* parent, const QString& name, ParamList* list);
    ~LeafQty() override;

    QString uiNameShort() const override;
    bool isUiEnabled() const override;
    QString helpString() const override;
    QString className() const override;
    QString classTag() const override;
    using LeafOutput<BaseType<unsigned int>>::setValue;
    // Resizes the list; the new count reaches the value through the list's
    // notification.
    bool setValue(const BaseType<unsigned int>& qty) override;
    BaseType<unsigned int> max() const override;
    BaseType<unsigned int> min() const override;

    ParamList* list() const { return mList; }

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;

private:
    ParamList* mList;
};

} // namespace param
} // namespace zel
