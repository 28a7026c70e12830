// What a test's action writes on standard error (the logger's warnings and
// errors go there), and how often a text appears in it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

template <class F> std::string stderrOf(F&& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

inline int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace testsupport
