// The links of a transform stack, asked for their matrices once.
//
// A frame that maps many points (the rays of a scan, 10^5 or more per
// rebuild) takes the matrices once instead of once per point. Points go
// through the same matrices in the same order as through the stack, so they
// map to the same values. Build it under the transaction guard; it is a plain
// value afterwards and needs no lock.
#pragma once

#include "enums/datatype.h"

#include <Eigen/Core>

#include <vector>

namespace zel::param {

class TransformStack;

class FrameMaps
{
public:
    // The identity.
    FrameMaps() = default;
    explicit FrameMaps(const TransformStack& stack);

    datatype::Point3d toReference(const datatype::Point3d& p) const { return map(mTo, p); }
    datatype::Point3d fromReference(const datatype::Point3d& p) const { return map(mFrom, p); }
    bool operator==(const FrameMaps& other) const { return mTo == other.mTo && mFrom == other.mFrom; }
    bool operator!=(const FrameMaps& other) const { return !(*this == other); }

private:
    static datatype::Point3d map(const std::vector<Eigen::Matrix4d>& chain, const datatype::Point3d& p);

    std::vector<Eigen::Matrix4d> mTo;
    std::vector<Eigen::Matrix4d> mFrom;
};

} // namespace zel::param
