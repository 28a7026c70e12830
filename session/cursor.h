#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/param.h"

// A cursor, gate or box of a session (only its class identity exists yet:
// the session lists "cursors" and "annotations" hold them).

namespace zel::session {

class Cursor : public param::Param
{
public:
    Cursor(param::Param* parent, const QString& name);
    ~Cursor() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
