#pragma once

// Keeps Mesa's driver loaded until the leak check at exit has run, so that
// its exit-time allocations are attributed and suppressible: a test that
// makes an OpenGL context calls it before the first one.

#include <dlfcn.h>

namespace testsupport {

inline void keepGlDriverLoaded()
{
    if (!dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE))
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

} // namespace testsupport
