#pragma once

namespace zel::param {
class Param;
}

// One entry of a curve list: the curve of one focal law, edited by the user
// or interpolated between its nearest edited neighbours.

namespace zel::config {

template <class T> class CurveObj
{
public:
    CurveObj(bool interpolatedCurve, int focalLaw, param::Param* list)
        : curve(focalLaw, list)
        , interpolated(interpolatedCurve)
    {
    }
    virtual ~CurveObj() = default;

    void updateRatio()
    {
        ratio = (lower && upper && upper->focalLaw() != lower->focalLaw())
            ? double(curve.focalLaw() - lower->focalLaw()) / double(upper->focalLaw() - lower->focalLaw())
            : 1.0;
    }
    void blend() { curve.blend(lower, upper, ratio); }

    T curve;
    bool interpolated;
    T* lower = nullptr;
    T* upper = nullptr;
    double ratio = 1.0;
};

} // namespace zel::config
