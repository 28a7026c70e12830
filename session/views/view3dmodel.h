#pragma once

#include "session/views/view.h"

// The session entry of the 3D model view: the common entry and its options.

namespace zel::session {

class ViewOptions3dModel;

class View3dModel : public View
{
public:
    View3dModel(param::Param* parent, const QString& name);
    ~View3dModel() override;

    ViewOptions3dModel* options() const { return mOptions; }

    enums::ViewType::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    ViewOptions3dModel* mOptions;
};

} // namespace zel::session
