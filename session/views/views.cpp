/*
 * Defines the 2D and 3D view entries with their option groups, and registers both views with the
 * View factory under their class names. Each view constructor creates its own children, the option
 * group among them, and then calls announceClass(). The option groups create no children here, so
 * their option accessors return the null defaults set in the headers.
 */
#include "session/encoderpos.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions2ddata.h"
#include "session/views/viewoptions3dmodel.h"

#include "paramsys/factory.h"
#include "paramsys/transaction.h"

#include <mutex>

namespace zel::session {

ViewOptions::ViewOptions(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

ViewOptions::~ViewOptions() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions, param::Param)

ViewOptions2dData::ViewOptions2dData(param::Param* parent, const QString& name)
    : ViewOptions(parent, name)
{
}

ViewOptions2dData::~ViewOptions2dData() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData, ViewOptions)

ViewOptions3dModel::ViewOptions3dModel(param::Param* parent, const QString& name)
    : ViewOptions(parent, name)
{
}

ViewOptions3dModel::~ViewOptions3dModel() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions3dModel, ViewOptions)

View2dData::View2dData(param::Param* parent, const QString& name)
    : View(parent, name)
{
    param::Transaction guard(false);
    mViewType = new param::LeafInput<enums::View2dType::Value>(this, QStringLiteral("viewType"));
    mOptions = new ViewOptions2dData(this, QStringLiteral("options"));
    mEncoderPos = new EncoderPos(this, QStringLiteral("encoderPos"));
    // Comes after the creations, so the children are in place when the class is announced.
    announceClass();
}

View2dData::~View2dData() = default;

// Each View2dData answers the general View; the finer View2dType sits in its viewType leaf.
enums::ViewType::Value View2dData::classEnum() const
{
    return enums::ViewType::Value(enums::ViewType::View);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData, View)

View3dModel::View3dModel(param::Param* parent, const QString& name)
    : View(parent, name)
{
    param::Transaction guard(false);
    mOptions = new ViewOptions3dModel(this, QStringLiteral("options"));
    announceClass();
}

View3dModel::~View3dModel() = default;

enums::ViewType::Value View3dModel::classEnum() const
{
    return enums::ViewType::Value(enums::ViewType::View3D);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View3dModel, View)

void registerViewClasses()
{
    // Repeated or concurrent calls register once: other callers wait for the running one to
    // finish, and if it throws, the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        param::FactoryT<View>* factory = param::FactoryT<View>::instance();
        // The option groups need no entry, as the view constructors create them directly.
        factory->Register(View2dData::staticClassName(), &param::createParam<View2dData>);
        factory->Register(View3dModel::staticClassName(), &param::createParam<View3dModel>);
    });
}

} // namespace zel::session
