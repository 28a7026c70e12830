/*
 * Holds the parameter's name; subclasses supply the value and its XML form.
 */
#include "ylib/yparameter.h"

YParameter::YParameter(const QString& name)
    : mName(name)
{
}

YParameter::~YParameter() = default;
