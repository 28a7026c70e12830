#pragma once

#include "enums/viewenums.h"
#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/leafindex.h"
#include "paramsys/polymorphicparamgroup.h"

// The entry of one view in its session's "views" list: the parameter-tree
// side of the view (its kind, title, place in the list and the scan it
// shows). Its concrete class follows the view type: 2D data views and the
// 3D model view derive from it; a plain entry has type "No Type".

namespace zel::session {

using ViewGroup = param::PolymorphicParamGroup<enums::ViewType::Value>;

class View : public ViewGroup
{
public:
    class Type;

    View(param::Param* parent, const QString& name);
    ~View() override;

    Type* viewType() const { return mType; }
    param::LeafInput<BaseType<QString>>* title() const { return mTitle; }
    param::ParamList::LeafIndex* index() const { return mIndex; }
    param::LeafInput<BaseType<QString>>* scanRefId() const { return mScanRefId; }

    enums::ViewType::Value classEnum() const override;
    int polymorphicType() const { return classEnum().toInt(); }
    // Whether `other` takes its data through this view.
    virtual bool isUpstreamOf(const View* other) const;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The closing step of every constructor: the type leaf reports the most
    // derived class.
    void announceClass();

private:
    Type* mType;
    param::LeafInput<BaseType<QString>>* mTitle;
    param::ParamList::LeafIndex* mIndex;
    param::LeafInput<BaseType<QString>>* mScanRefId;
};

// The view type of the entry's class; locked from construction on.
class View::Type : public ViewGroup::LeafType
{
public:
    Type(param::Param* parent, const QString& name);
    ~Type() override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
