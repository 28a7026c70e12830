// The chain of coordinate transforms that applies to a parameter.
//
// A small value naming the first link of the chain and the reference handed to
// every link; the transforms themselves are parameters owned by the tree.
#pragma once

namespace zel {
namespace param {

class Transform;

class TransformStack
{
public:
    TransformStack() = default;
    TransformStack(const Transform* first, const Transform* reference)
        : mFirst(first), mReference(reference)
    {
    }

    const Transform* first() const { return mFirst; }
    const Transform* reference() const { return mReference; }

private:
    const Transform* mFirst = nullptr;
    const Transform* mReference = nullptr;
};

} // namespace param
} // namespace zel
