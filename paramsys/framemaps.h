// The links of a transform stack, asked for their matrices once.
//
// A frame that maps many points (the rays of a scan, 10^5 or more per
// rebuild) takes the matrices once instead of once per point. One point goes
// through the same matrices in the same order as through the stack, with the
// same operations in the same order as Transform::apply, so it maps to the
// same values bit for bit; the products are inline, so that a loop over many
// points costs the arithmetic alone. Build it under the transaction guard;
// it is a plain value afterwards and needs no lock.
#pragma once

#include "enums/datatype.h"

#include <Eigen/Core>

#include <cstddef>
#include <vector>

namespace zel::param {

class TransformStack;

class FrameMaps
{
public:
    // The identity.
    FrameMaps() = default;
    explicit FrameMaps(const TransformStack& stack);

    Eigen::Vector3d toReference(const Eigen::Vector3d& p) const { return map(mTo, p); }
    Eigen::Vector3d fromReference(const Eigen::Vector3d& p) const { return map(mFrom, p); }
    datatype::Point3d toReference(const datatype::Point3d& p) const { return toPoint(map(mTo, toEigen(p))); }
    datatype::Point3d fromReference(const datatype::Point3d& p) const { return toPoint(map(mFrom, toEigen(p))); }
    // Many points in place. A stack of affine links maps them through the
    // one matrix of its product, a point for the cost of one link (the
    // values agree with the one-point forms to rounding); with a projective
    // link, link by link as the one-point forms do.
    void toReference(Eigen::Vector3d* points, std::size_t count) const { mapAll(mToBatch, points, count); }
    void fromReference(Eigen::Vector3d* points, std::size_t count) const { mapAll(mFromBatch, points, count); }
    bool operator==(const FrameMaps& other) const { return mTo == other.mTo && mFrom == other.mFrom; }
    bool operator!=(const FrameMaps& other) const { return !(*this == other); }

private:
    static Eigen::Vector3d toEigen(const datatype::Point3d& p) { return Eigen::Vector3d(p.x(), p.y(), p.z()); }
    static datatype::Point3d toPoint(const Eigen::Vector3d& p) { return datatype::Point3d(p.x(), p.y(), p.z()); }
    static Eigen::Vector3d map(const std::vector<Eigen::Matrix4d>& chain, const Eigen::Vector3d& p)
    {
        Eigen::Vector3d r = p;
        for (const Eigen::Matrix4d& m : chain)
            r = apply(m, r);
        return r;
    }
    static void mapAll(const std::vector<Eigen::Matrix4d>& chain, Eigen::Vector3d* points, std::size_t count)
    {
        for (const Eigen::Matrix4d& m : chain) {
            for (std::size_t i = 0; i < count; ++i)
                points[i] = apply(m, points[i]);
        }
    }
    // Transform::apply written out: each row summed from the first column
    // on, the last column added, divided by w unless w is 1. Column by
    // column, so that the rows are computed side by side.
    static EIGEN_ALWAYS_INLINE Eigen::Vector3d apply(const Eigen::Matrix4d& m, const Eigen::Vector3d& p)
    {
        const Eigen::Vector4d r = m.col(0) * p.x() + m.col(1) * p.y() + m.col(2) * p.z() + m.col(3);
        if (r.w() == 1.0)
            return r.head<3>();
        return r.head<3>() / r.w();
    }

    // The chain, or its product when every link is affine.
    static std::vector<Eigen::Matrix4d> batchChain(const std::vector<Eigen::Matrix4d>& chain);

    std::vector<Eigen::Matrix4d> mTo;
    std::vector<Eigen::Matrix4d> mFrom;
    std::vector<Eigen::Matrix4d> mToBatch;
    std::vector<Eigen::Matrix4d> mFromBatch;
};

} // namespace zel::param
