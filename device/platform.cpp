/*
 * Holds the one Platform in use behind a mutex: current() creates a SystemPlatform on first need,
 * and setCurrent() replaces it.
 */
#include "device/platform.h"
#include "device/systemplatform.h"

#include <mutex>

namespace zel::device {

namespace {
std::mutex gMutex;
std::unique_ptr<Platform> gPlatform;
} // namespace

Platform::~Platform() = default;

const Platform& Platform::current()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gPlatform)
        gPlatform = std::make_unique<SystemPlatform>();
    return *gPlatform;
}

void Platform::setCurrent(std::unique_ptr<Platform> platform)
{
    std::lock_guard<std::mutex> lock(gMutex);
    // After a null pointer the next current() creates a SystemPlatform again; references handed
    // out earlier end here.
    gPlatform = std::move(platform);
}

} // namespace zel::device
