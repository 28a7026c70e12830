#pragma once

// A parameter that owns the CurveHost its curve lists read. A list asks its
// parent for it at each use, so that a list outside such a parameter, or
// under one being destroyed, finds none.

namespace zel::config {

class CurveHost;

class CurveHostOwner
{
public:
    virtual const CurveHost& curveHost() const = 0;

protected:
    ~CurveHostOwner() = default;
};

} // namespace zel::config
