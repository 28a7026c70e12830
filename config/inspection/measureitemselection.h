// The choice of one measurement of a file's measurement pool, made by the
// measurement layout item; selecting nothing is allowed.
#pragma once

#include "paramsys/leaf.h"
#include "paramsys/paramlistt.h"

namespace zel::config {

class MeasureItemSelection : public param::ParamListT<param::Leaf>::ItemSelection
{
public:
    using Base = param::ParamListT<param::Leaf>::ItemSelection;
    // `parent` is the item's own holder, `pool` the file's measurement pool.
    MeasureItemSelection(param::Param* parent, const QString& name, param::ParamListT<param::Leaf>* pool);
    ~MeasureItemSelection() override;

    QString uiNameShort() const override;
    WidgetProps widgetProperties() const override;
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
