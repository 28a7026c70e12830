#include "ylib/versioncheckscope.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {
// The scopes alive in the calling thread, innermost last.
std::vector<const VersionCheckScope*>& scopeStack()
{
    static thread_local std::vector<const VersionCheckScope*> stack;
    return stack;
}
} // namespace

VersionCheckScope::VersionCheckScope(bool rejectOlder)
    : mRejectOlder(rejectOlder)
{
    scopeStack().push_back(this);
}

VersionCheckScope::~VersionCheckScope()
{
    // Block-scoped objects leave in reverse order, so this is normally the
    // top entry; removing this very scope also keeps the stack sound when a
    // scope outlives an inner one or ends in another thread.
    std::vector<const VersionCheckScope*>& stack = scopeStack();
    const auto it = std::find(stack.rbegin(), stack.rend(), this);
    if (it != stack.rend())
        stack.erase(std::next(it).base());
}

bool VersionCheckScope::rejectsOlder()
{
    const std::vector<const VersionCheckScope*>& stack = scopeStack();
    return !stack.empty() && stack.back()->rejectOlder();
}

} // namespace zel
