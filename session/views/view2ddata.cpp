#include "session/views/view2ddata.h"

#include "session/encoderpos.h"
#include "session/views/viewoptions2ddata.h"

#include "paramsys/transaction.h"

namespace zel::session {

View2dData::View2dData(param::Param* parent, const QString& name)
    : View(parent, name)
{
    param::Transaction guard(false);
    mViewType = new param::LeafInput<enums::View2dType::Value>(this, QStringLiteral("viewType"));
    mOptions = new ViewOptions2dData(this, QStringLiteral("options"));
    mEncoderPos = new EncoderPos(this, QStringLiteral("encoderPos"));
    announceClass();
}

View2dData::~View2dData() = default;

enums::ViewType::Value View2dData::classEnum() const
{
    return enums::ViewType::Value(enums::ViewType::View);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData, View)

} // namespace zel::session
