/*
 * Gives a class a readable name and a tag that spells out its line of bases. Building a tag first
 * calls the base's staticClassTag(), so the chain is right whatever order classes are first used
 * in: a base tag "[A]" and a class B give "[A][B]". The defining macro emits ordinary member
 * functions, so it belongs in one source file, with the declaring macro in the class body.
 */
#pragma once

#include "ylib/demangledname.h"

#include <QLatin1Char>
#include <QString>

// The class name and class tag of a device-model class, built once on first
// use: the tag is the base's tag followed by the bracketed class name.
#define ZEL_DEVICE_CLASS_IDENTITY(Class, Base)                                                               \
    QString Class::className() const { return staticClassName(); }                                          \
    QString Class::classTag() const { return staticClassTag(); }                                            \
    const QString& Class::staticClassName()                                                                  \
    {                                                                                                        \
        static const QString name = ::zel::demangledName<Class>();                                           \
        return name;                                                                                         \
    }                                                                                                        \
    const QString& Class::staticClassTag()                                                                   \
    {                                                                                                        \
        static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']'); \
        return tag;                                                                                          \
    }

// The two overrides need virtual functions of the same signature in a base. The static ones work
// without an object and must be accessible to derived classes, whose tags call them.
#define ZEL_DEVICE_CLASS_IDENTITY_DECL                                                                       \
    QString className() const override;                                                                      \
    QString classTag() const override;                                                                       \
    static const QString& staticClassName();                                                                 \
    static const QString& staticClassTag();
