#include "paramsys/framemaps.h"

#include "paramsys/transform.h"
#include "paramsys/transformstack.h"

namespace zel::param {

FrameMaps::FrameMaps(const TransformStack& stack)
{
    std::vector<const Transform*> links;
    for (const Transform* link = stack.first(); link; link = link->parentTransform(stack.reference()))
        links.push_back(link);
    // The outermost link is asked first, as the stack does when it maps from
    // the reference.
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        mFrom.push_back(Transform::inverseOrIdentity((*link)->value()));
    for (const Transform* link : links)
        mTo.push_back(link->value());
    mToBatch = batchChain(mTo);
    mFromBatch = batchChain(mFrom);
}

std::vector<Eigen::Matrix4d> FrameMaps::batchChain(const std::vector<Eigen::Matrix4d>& chain)
{
    if (chain.size() < 2)
        return chain;
    const Eigen::RowVector4d affine(0.0, 0.0, 0.0, 1.0);
    Eigen::Matrix4d product = Eigen::Matrix4d::Identity();
    for (const Eigen::Matrix4d& m : chain) {
        // A projective link divides by w: its points go link by link.
        if (m.row(3) != affine || !m.allFinite())
            return chain;
        product = m * product;
    }
    return {product};
}

} // namespace zel::param
