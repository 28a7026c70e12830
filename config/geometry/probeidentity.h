#pragma once

#include "ylib/demangledname.h"

// The identity functions of a probe class: its readable type name, and its
// base's tag followed by the bracketed name.
#define ZEL_PROBE_IDENTITY_DEFINE(Class, Base)                                                                \
    QString Class::className() const { return staticClassName(); }                                            \
    QString Class::classTag() const { return staticClassTag(); }                                              \
    const QString& Class::staticClassName()                                                                   \
    {                                                                                                         \
        static const QString name = demangledName<Class>();                                                   \
        return name;                                                                                          \
    }                                                                                                         \
    const QString& Class::staticClassTag()                                                                    \
    {                                                                                                         \
        static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']'); \
        return tag;                                                                                           \
    }
