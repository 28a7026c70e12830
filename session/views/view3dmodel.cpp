/*
 * Creates the entry's option group inside one transaction, announces the class only once that
 * child exists, and answers View3D when asked for its kind.
 */
#include "session/views/view3dmodel.h"

#include "session/views/viewoptions3dmodel.h"

#include "paramsys/transaction.h"

namespace zel::session {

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

} // namespace zel::session
