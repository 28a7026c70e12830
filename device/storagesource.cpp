/*
 * Holds one process-wide source under a mutex: the first reader creates the system's, and setting
 * null makes the next reader create it again.
 */
#include "device/storagesource.h"
#include "device/systemstoragesource.h"

#include <mutex>

namespace zel::device {

namespace {
std::mutex gMutex;
std::unique_ptr<StorageSource> gSource;
} // namespace

StorageSource::~StorageSource() = default;

const StorageSource& StorageSource::current()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gSource)
        gSource = std::make_unique<SystemStorageSource>();
    // The lock ends here, so a caller's reference is good only until the next setCurrent.
    return *gSource;
}

void StorageSource::setCurrent(std::unique_ptr<StorageSource> source)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gSource = std::move(source);
}

} // namespace zel::device
