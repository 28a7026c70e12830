#pragma once

#include "ylib/demangledname.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <QString>

// The frame every parameter class of the configuration and device models
// states its identity and vocabulary in, so that each class spells only what
// differs: its base, its texts and its constants.

// Inside the class: the fixed class name and class tag.
#define ZEL_PARAM_CLASS_IDENTITY                                                                             \
    QString className() const override;                                                                      \
    QString classTag() const override;                                                                       \
    static const QString& staticClassName();                                                                 \
    static const QString& staticClassTag();

// In the source file: the name is the demangled type name without "zel::",
// the tag the base's tag followed by the bracketed name. Both are built on
// first use (function-local statics initialise once, thread-safely) and kept.
#define ZEL_PARAM_CLASS_IDENTITY_DEFINE(Class, Base)                                                         \
    QString Class::className() const { return staticClassName(); }                                          \
    QString Class::classTag() const { return staticClassTag(); }                                            \
    const QString& Class::staticClassName()                                                                  \
    {                                                                                                        \
        static const QString name = ::zel::demangledName<Class>();                                           \
        return name;                                                                                         \
    }                                                                                                        \
    const QString& Class::staticClassTag()                                                                   \
    {                                                                                                        \
        static const QString tag =                                                                           \
            Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');                \
        return tag;                                                                                          \
    }

// Inside the class: the display texts it overrides.
#define ZEL_PARAM_VOCABULARY                                                                                 \
    QString uiNameShort() const override;                                                                    \
    QString uiNameLong() const override;                                                                     \
    QString helpFile() const override;                                                                       \
    QString helpString() const override;

// One text of a class: the operation returns the translation of the text in
// the context "Parameter::" followed by the context name (a literal).
#define ZEL_PARAM_TEXT(Class, operation, contextName, text)                                                  \
    QString Class::operation() const { return QCoreApplication::translate("Parameter::" contextName, text); }

// The four texts of ZEL_PARAM_VOCABULARY in one context. An empty literal
// (a text the class does not state) answers what the base answers, as if the
// operation were not overridden.
#define ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Class, Base, operation, contextName, text)                         \
    QString Class::operation() const                                                                         \
    {                                                                                                        \
        return sizeof(text) > 1 ? QCoreApplication::translate("Parameter::" contextName, text)               \
                                : Base::operation();                                                         \
    }
#define ZEL_PARAM_VOCABULARY_DEFINE(Class, Base, contextName, shortName, longName, helpPage, description)     \
    ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Class, Base, uiNameShort, contextName, shortName)                      \
    ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Class, Base, uiNameLong, contextName, longName)                        \
    ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Class, Base, helpFile, contextName, helpPage)                          \
    ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Class, Base, helpString, contextName, description)
