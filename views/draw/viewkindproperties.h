#pragma once

#include <QtGlobal>

// The base of the records a view kind hands its render stages and position
// processes (ViewRenderData::mProperties). A stage asks for the record it
// reads by type, so a view that carries another kind's record draws nothing
// instead of reading the wrong fields.
struct Q_DECL_EXPORT ViewKindProperties
{
    virtual ~ViewKindProperties();
};
