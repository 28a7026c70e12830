#include "config/configmatrix.h"

#include "paramsys/classidentity.h"
#include "ylib/demangledname.h"

namespace zel::config {

Config::Matrix::Matrix(param::Param* parent, const QString& name)
    : param::Transform(parent, name)
{
}

Config::Matrix::~Matrix() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Config::Matrix, param::Transform)
} // namespace zel::config
