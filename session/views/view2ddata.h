#pragma once

#include "session/views/view.h"

#include "paramsys/leafinput.h"

// The session entry of a two-dimensional data view: the common entry with
// the view's 2D type, its display options and its encoder position. (Only
// these children exist yet; the view's gate selections and cursors come
// with the views.)

namespace zel::session {

class EncoderPos;
class ViewOptions2dData;

class View2dData : public View
{
public:
    View2dData(param::Param* parent, const QString& name);
    ~View2dData() override;

    param::LeafInput<enums::View2dType::Value>* viewType2d() const { return mViewType; }
    ViewOptions2dData* options() const { return mOptions; }
    EncoderPos* encoderPos() const { return mEncoderPos; }

    enums::ViewType::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafInput<enums::View2dType::Value>* mViewType;
    ViewOptions2dData* mOptions;
    EncoderPos* mEncoderPos;
};

} // namespace zel::session
