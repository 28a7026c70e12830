// The position of a list item in its list, as a computed leaf placed inside
// the item; -1 (as an unsigned index, all bits set) when the item is in no list.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/paramlist.h"

namespace zel {
namespace param {

class ParamList::LeafIndex : public LeafOutput<datatype::Index>
{
public:
    static constexpr unsigned NoIndex = ~0u;

    LeafIndex(Param* parent, const QString& name);
    ~LeafIndex() override;

    QString uiNameShort() const override;
    QString helpString() const override;
    QString className() const override;
    QString classTag() const override;
    // The item class of the list that holds the leaf's item; throws (severity
    // 3) when the leaf or its item has no parent.
    virtual QString listItemClassName() const;

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;
};

} // namespace param
} // namespace zel
