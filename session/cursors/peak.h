#pragma once

#include "session/cursors/cursorpos.h"

// The peak point of a cursor: a cursor position with its own class (its
// rating, reference amplitude and reflector size come with the peaks).

namespace zel::session {

class Peak : public CursorPos
{
public:
    Peak(param::Param* parent, const QString& name);
    ~Peak() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
