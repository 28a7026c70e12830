#pragma once

#include <functional>

// Visits every parameter below a root in every class its families can take:
// the tree as it is, then, for each polymorphic group (a probe, wedge, scan,
// weld ...), the group as each class its type leaf offers, nested families
// included. Tools and tests that must see every parameter the program can
// show (help pages, display names) use it. Each group is set back to its
// first class afterwards, though as a new object: pointers into the tree do
// not survive the walk.

namespace zel {
namespace param {

class Param;

void walkEveryClass(Param* root, const std::function<void(const Param*)>& visit);

} // namespace param
} // namespace zel
