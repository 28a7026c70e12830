#pragma once

#include "flc/error.h"

namespace zel::flc {

// The outcome of a calculation: an error code (0 on success) and which half
// or probe it concerns. Also thrown inside the calculator and returned by its
// entry points.
struct Result
{
    Result() = default;
    Result(int code, int probe = 0, int detail = 0)
        : code(code)
        , probe(probe)
        , detail(detail)
    {
    }

    bool ok() const { return code == Error::Ok; }

    int code = Error::Ok;
    // 0 transmission, 1 reception.
    int probe = 0;
    // Only "Convex limits reached." fills it: the limiting angle, whole degrees.
    int detail = 0;
};

} // namespace zel::flc
