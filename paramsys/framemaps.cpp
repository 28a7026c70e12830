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
}

} // namespace zel::param
